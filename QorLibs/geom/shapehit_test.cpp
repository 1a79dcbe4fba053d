// Handles and hit tests of rectangles, ellipses and lines, as tables.
#include "shapehit.h"

#include <gtest/gtest.h>

#include "rectpt.h"

TEST(ShapeHit, HandleTablesStartWithTheGrownShape) {
  Rect t[Rect_Max_Handles + 1];
  Rect_Handle_Rects(Rect{10, 20, 31, 41}, 8, t);
  EXPECT_TRUE(Rect_Is_Equal(t[0], Rect{8, 18, 33, 43}));
  // midX = (10 + 31 - 1) / 2 = 20, midY = (20 + 41 - 1) / 2 = 30
  const Pt centres[] = {{10, 20}, {30, 20}, {10, 40}, {30, 40}, {10, 30}, {30, 30}, {20, 20}, {20, 40}};
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Rect_Is_Equal(t[i + 1], Handle_Rect(centres[i].x, centres[i].y))) << i;
  EXPECT_TRUE(Rect_Is_Equal(Handle_Rect(5, 5), Rect{3, 3, 8, 8}));

  Rect o[Oval_Max_Handles + 1];
  Oval_Handle_Rects(Rect{10, 20, 31, 41}, 4, o);
  const Pt ovalCentres[] = {{10, 30}, {20, 20}, {20, 40}, {30, 30}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Rect_Is_Equal(o[i + 1], Handle_Rect(ovalCentres[i].x, ovalCentres[i].y)));
}

TEST(ShapeHit, RectangleHandles) {
  const Rect r{10, 10, 50, 50};
  struct Case {
    Pt p;
    int16_t n;
    bool hit;
    int16_t handle;
  } cases[] = {
      {{30, 30}, 8, false, 0},   // the body
      {{9, 9}, 8, true, 1},      // one pixel outside the top-left corner
      {{51, 51}, 8, true, 4},    // bottom-right corner is (49, 49)
      {{50, 9}, 4, true, 2},
      {{8, 30}, 8, true, 5},     // left middle: midY = 29
      {{8, 30}, 4, true, 0},     // without middle handles: on the frame, no handle
      {{7, 30}, 8, false, 0},    // outside the grown rectangle
      {{29, 12}, 8, true, 7},
      {{20, 11}, 8, true, 0},    // between handles, near the edge
      {{9, 9}, 0, false, 0},
  };
  for (const Case &c : cases) {
    int16_t out = -1;
    EXPECT_EQ(Rect_Hit_Handle(c.p, r, c.n, &out), c.hit) << c.p.x << "," << c.p.y;
    EXPECT_EQ(out, c.handle) << c.p.x << "," << c.p.y;
  }
}

TEST(ShapeHit, EllipseRadiusInsideAndHandles) {
  const Rect r{0, 0, 100, 50};   // a = 50, b = 25, centre (50, 25)
  EXPECT_EQ(Oval_Radius_At(Pt{90, 25}, r), 50);
  EXPECT_EQ(Oval_Radius_At(Pt{50, 5}, r), 25);
  EXPECT_EQ(Oval_Radius_At(Pt{50, 25}, r), 25);   // at the centre the angle is a right angle
  EXPECT_EQ(Oval_Radius_At(Pt{0, 0}, Rect{5, 5, 5, 5}), 0);

  struct Case {
    Pt p;
    bool in;
  } inside[] = {{{50, 25}, true}, {{2, 25}, true}, {{98, 25}, true}, {{3, 3}, false},
                {{50, 1}, true},  {{50, 49}, true}, {{100, 25}, false}, {{90, 45}, false}};
  for (const Case &c : inside) EXPECT_EQ(Pt_In_Oval(c.p, r), c.in) << c.p.x << "," << c.p.y;

  struct Hit {
    Pt p;
    bool hit;
    int16_t handle;
  } hits[] = {
      {{49, 0}, true, 6},     // top handle (midX = 49): reported as 2 + 4
      {{0, 24}, true, 5},
      {{99, 25}, true, 8},
      {{49, 48}, true, 7},
      {{50, 25}, false, 0},   // inside the ellipse inset by 3
      {{-5, -5}, false, 0},   // outside the grown ellipse
      {{20, 4}, true, 0},     // on the rim, no handle
  };
  for (const Hit &c : hits) {
    int16_t out = -1;
    EXPECT_EQ(Oval_Hit_Handle(c.p, r, 4, &out), c.hit) << c.p.x << "," << c.p.y;
    EXPECT_EQ(out, c.handle) << c.p.x << "," << c.p.y;
  }
}

TEST(ShapeHit, LinesWithinToleranceOnlyInsideTheSegment) {
  struct Case {
    double x1, y1, x2, y2;
    Pt p;
    int16_t tol;
    bool hit;
  } cases[] = {
      {0, 0, 100, 50, {50, 27}, 2, true},    // 1.8 from the line rounds to 2
      {0, 0, 100, 50, {50, 27}, 1, false},
      {0, 0, 100, 100, {50, 50}, 0, true},
      {0, 0, 100, 100, {106, 106}, 3, false},   // on the extension, beyond the end
      {0, 0, 100, 100, {102, 102}, 3, true},    // within tolerance of the end
      {10, 0, 10, 100, {12, 50}, 2, true},      // vertical: plain x difference
      {10, 0, 10, 100, {13, 50}, 2, false},
      {0, 20, 100, 20, {50, 17}, 3, true},      // horizontal
      {0, 20, 100, 20, {50, 16}, 3, false},
      {100, 0, 0, 100, {50, 50}, 1, true},      // falling diagonal
      {100, 0, 0, 100, {55, 55}, 5, false},     // 7.07 away
  };
  for (const Case &c : cases)
    EXPECT_EQ(Line_Hit_Dist(c.x1, c.y1, c.x2, c.y2, c.p, c.tol), c.hit)
        << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " p " << c.p.x << "," << c.p.y;

  int16_t out = -1;
  EXPECT_TRUE(Line_Hit(10, 10, 90, 50, Pt{11, 9}, 2, &out));
  EXPECT_EQ(out, 1);
  EXPECT_TRUE(Line_Hit(10, 10, 90, 50, Pt{92, 52}, 2, &out));
  EXPECT_EQ(out, 2);
  EXPECT_TRUE(Line_Hit(10, 10, 90, 50, Pt{50, 30}, 2, &out));
  EXPECT_EQ(out, 0);
  EXPECT_FALSE(Line_Hit(10, 10, 90, 50, Pt{50, 40}, 2, &out));
  EXPECT_EQ(out, 0);
}

// Rectangles and points: emptiness, intersection, alignment, mapping and
// fitting, as tables of cases.
#include "rectpt.h"

#include <gtest/gtest.h>

namespace {
::testing::AssertionResult Rectpt_Same(const Rect &a, const Rect &b) {
  if (Rect_Is_Equal(a, b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.left << "," << a.top << "," << a.right << "," << a.bottom
                                       << ") != (" << b.left << "," << b.top << "," << b.right << "," << b.bottom
                                       << ")";
}
}  // namespace

TEST(RectPt, EmptinessNeedsBothAxesAndPointsExcludeRightAndBottom) {
  struct Case {
    Rect r;
    bool empty;
  } cases[] = {{{0, 0, 0, 10}, false}, {{0, 0, 10, 0}, false}, {{5, 5, 5, 5}, true},
               {{10, 10, 0, 0}, true}, {{0, 0, 1, 1}, false},  {{3, 3, 2, 4}, false}};
  for (const Case &c : cases) EXPECT_EQ(Rect_Is_Empty(c.r), c.empty) << c.r.left << "," << c.r.right;

  const Rect r{0, 0, 10, 10};
  EXPECT_FALSE(Pt_In_Rect(Pt{10, 10}, r));
  EXPECT_FALSE(Pt_In_Rect(Pt{10, 0}, r));
  EXPECT_FALSE(Pt_In_Rect(Pt{-1, 5}, r));
  EXPECT_TRUE(Pt_In_Rect(Pt{9, 9}, r));
  EXPECT_TRUE(Pt_In_Rect(Pt{0, 0}, r));
}

TEST(RectPt, IntersectionIsTheSystemsAndZeroWhenApart) {
  struct Case {
    Rect a, b;
    bool meet;
    Rect out;
    int32_t area;
  } cases[] = {
      {{0, 0, 10, 10}, {5, 5, 15, 15}, true, {5, 5, 10, 10}, 25},
      {{0, 0, 10, 10}, {10, 0, 20, 10}, false, {0, 0, 0, 0}, 0},      // touching edges do not meet
      {{0, 0, 10, 10}, {2, 2, 4, 4}, true, {2, 2, 4, 4}, 4},
      {{0, 0, 0, 10}, {0, 0, 10, 10}, false, {0, 0, 0, 0}, 0},        // no width: no area
      {{-20, -20, -10, -10}, {-15, -30, 0, -12}, true, {-15, -20, -10, -12}, 40},
  };
  for (const Case &c : cases) {
    Rect out{1, 1, 1, 1};
    EXPECT_EQ(Rect_Intersect(c.a, c.b, &out), c.meet);
    EXPECT_TRUE(Rectpt_Same(out, c.out));
    EXPECT_EQ(Rect_Intersect_Area(c.a, c.b, &out), c.area);
  }
}

TEST(RectPt, MovesInsetsAndCornersKeepTheSize) {
  Rect r{10, 20, 30, 60};
  Rect_Offset(&r, -5, 5);
  EXPECT_TRUE(Rectpt_Same(r, Rect{5, 25, 25, 65}));
  Rect_Inset(&r, 2, -3);
  EXPECT_TRUE(Rectpt_Same(r, Rect{7, 22, 23, 68}));
  Rect_Inset4(&r, 1, 2, 3, 4);
  EXPECT_TRUE(Rectpt_Same(r, Rect{8, 24, 20, 64}));
  Rect_Move_To(&r, 0, 0);
  EXPECT_TRUE(Rectpt_Same(r, Rect{0, 0, 12, 40}));
  Rect_Center_In(&r, Rect{0, 0, 101, 51});   // (101 - 12) / 2 = 44, (51 - 40) / 2 = 5
  EXPECT_TRUE(Rectpt_Same(r, Rect{44, 5, 56, 45}));
  Rect_Pin_TopLeft(&r, 50, 0);
  EXPECT_TRUE(Rectpt_Same(r, Rect{50, 5, 62, 45}));
  Rect_Pin_BottomRight(&r, 60, 100);
  EXPECT_TRUE(Rectpt_Same(r, Rect{48, 5, 60, 45}));
  Pt c = Rect_Center(Rect{-5, -5, 0, 0});   // division towards 0
  EXPECT_EQ(c.x, -2);
  EXPECT_EQ(c.y, -2);
  EXPECT_TRUE(Rectpt_Same(Rect_From_Pts(Pt{5, 8}, Pt{2, 3}), Rect{2, 3, 6, 9}));
  Pt p{3, 4};
  Pt_Offset(&p, -4, 6);
  EXPECT_TRUE(Pt_Is_Equal(p, Pt{-1, 10}));
}

TEST(RectPt, PointsWithinAndAlignment) {
  EXPECT_TRUE(Rect_Pts_Within({5, 5}, {8, 8}, {0, 0}, {10, 10}, true, true));
  EXPECT_FALSE(Rect_Pts_Within({5, 5}, {12, 8}, {0, 0}, {10, 10}, true, false));
  EXPECT_TRUE(Rect_Pts_Within({5, 5}, {12, 8}, {0, 0}, {10, 10}, false, true));
  EXPECT_FALSE(Rect_Pts_Within({5, -1}, {8, 8}, {0, 0}, {10, 10}, false, true));

  const Rect r{0, 0, 10, 4};
  struct Case {
    int16_t flags;
    Rect out;
  } cases[] = {{Align_Left | Align_Top, {100, 50, 110, 54}},     {Align_Right | Align_Bottom, {190, 96, 200, 100}},
               {Align_HCenter | Align_VCenter, {145, 73, 155, 77}}, {0, {0, 0, 10, 4}},
               {Align_Right, {190, 0, 200, 4}},                      {Align_VCenter, {0, 73, 10, 77}}};
  for (const Case &c : cases) EXPECT_TRUE(Rectpt_Same(Rect_Align({100, 50}, {200, 100}, r, c.flags), c.out)) << c.flags;
}

TEST(RectPt, MappingRoundsAndAnEmptySourceMapsToTheTargetsCorner) {
  struct Case {
    Pt p;
    Rect from, to;
    Pt out;
  } cases[] = {
      {{5, 5}, {0, 0, 10, 10}, {0, 0, 100, 100}, {50, 50}},
      {{1, 1}, {0, 0, 3, 3}, {0, 0, 10, 10}, {3, 3}},        // 10/3 rounds to 3
      {{2, 2}, {0, 0, 3, 3}, {0, 0, 10, 10}, {7, 7}},        // 20/3 rounds to 7
      {{1, 1}, {0, 0, 2, 2}, {0, 0, 3, 3}, {2, 2}},          // 1.5: a half rounds upwards
      {{-1, -1}, {0, 0, 2, 2}, {0, 0, 3, 3}, {-1, -1}},      // -1.5 rounds to -1
      {{7, 9}, {5, 5, 5, 5}, {10, 20, 30, 40}, {10, 20}},    // no width, no height
      {{7, 9}, {5, 0, 5, 10}, {10, 20, 30, 40}, {10, 38}},   // no width only
      {{30000, 30000}, {0, 0, 32767, 32767}, {0, 0, 32767, 32767}, {30000, 30000}},
  };
  for (const Case &c : cases) {
    Pt out{};
    Pt_Map_Rect(c.p, c.from, c.to, &out);
    EXPECT_TRUE(Pt_Is_Equal(out, c.out)) << c.p.x << " -> " << out.x << "," << out.y;
  }
  Rect out;
  Rect_Map_Rect(Rect{0, 0, 5, 5}, Rect{0, 0, 10, 10}, Rect{100, 100, 300, 200}, &out);
  EXPECT_TRUE(Rectpt_Same(out, Rect{100, 100, 200, 150}));
}

TEST(RectPt, FitKeepsProportionsAndGrowsOnlyWhenAsked) {
  struct Case {
    Pt q;
    Rect frame;
    bool enlarge;
    Rect out;
  } cases[] = {
      {{200, 100}, {0, 0, 100, 100}, false, {0, 25, 100, 75}},
      {{50, 50}, {0, 0, 100, 100}, false, {25, 25, 75, 75}},
      {{50, 50}, {0, 0, 100, 100}, true, {0, 0, 100, 100}},
      {{100, 100}, {0, 0, 100, 100}, true, {0, 0, 100, 100}},
      {{30, 90}, {10, 10, 70, 70}, false, {30, 10, 50, 70}},
      {{50, 50}, {0, 0, 0, 100}, true, {0, 0, 0, 0}},         // frame without area
      {{0, 0}, {0, 0, 100, 100}, true, {50, 50, 50, 50}},     // content without size
  };
  for (const Case &c : cases) EXPECT_TRUE(Rectpt_Same(Rect_Fit_In(Pt{0, 0}, c.q, c.frame, c.enlarge), c.out));
}

TEST(RectPt, DistanceRounds) {
  EXPECT_EQ(Pt_Distance(0, 0, 3, 4), 5);
  EXPECT_EQ(Pt_Distance(0, 0, 1, 1), 1);   // 1.41
  EXPECT_EQ(Pt_Distance(0, 0, 1, 2), 2);   // 2.24
  EXPECT_EQ(Pt_Distance(5, 5, 2, 3), 4);   // 3.61
  EXPECT_EQ(Pt_Distance(-3, -4, 0, 0), 5);
}

// Time bars drawn on an offscreen canvas: every shape kind inside its
// square, body fill and outline, labels beside their ends, the drag outline
// that a second drawing removes, and nothing drawn outside the clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "gr_testutil.h"
#include "grbardraw.h"
#include "grclip.h"
#include "str.h"

namespace {

uint32_t RGB_Of(int32_t aIndex) {
  COLORREF c = Gr_Index_To_Color(aIndex);
  return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

std::string Box(const RECT &r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

GrBarDraw Sample(int16_t aStartShape, int16_t aFinishShape) {
  GrBarShape_Init_Table();
  GrBarDraw d;
  GrBarDraw_Init(&d);
  d.StartShape = GrBarShape_Get(aStartShape, true, &d.StartData);
  d.FinishShape = GrBarShape_Get(aFinishShape, true, &d.FinishData);
  d.StartX = 20;
  d.FinishX = 60;
  d.CenterY = 20;
  d.BodyLook.Height = 0;
  return d;
}

TEST(GrBarPaint, EveryShapeInItsSquare) {
  // Shape, the ink of an 11-pixel point at (20, 20) with a black outline:
  // the square 15..25 (the system's ellipse may reach one pixel further).
  struct Case {
    int16_t shape;
    int slack, minInk, maxInk;
  } cases[] = {
      {1, 0, 25, 90},     // triangles: about half the square
      {2, 0, 25, 90},
      {3, 1, 70, 144},    // circle
      {4, 0, 30, 90},     // diamond
      {5, 0, 121, 121},   // square: every pixel
  };
  for (const Case &c : cases) {
    Canvas cv(80, 40);
    GrBarDraw d = Sample(c.shape, 0);
    d.StartLook.FillPat = 1;
    d.StartLook.FillColor = 0;
    GrBarDraw_Draw(d);
    RECT box = cv.Ink_Box();
    EXPECT_EQ(box.left, 15) << "shape " << c.shape;
    EXPECT_EQ(box.top, 15) << "shape " << c.shape;
    EXPECT_GE(box.right, 26) << "shape " << c.shape;
    EXPECT_LE(box.right, 26 + c.slack) << "shape " << c.shape;
    EXPECT_GE(box.bottom, 26) << "shape " << c.shape;
    EXPECT_LE(box.bottom, 26 + c.slack) << "shape " << c.shape;
    EXPECT_GE(cv.Count_Ink(), c.minInk) << "shape " << c.shape;
    EXPECT_LE(cv.Count_Ink(), c.maxInk) << "shape " << c.shape;
    EXPECT_TRUE(cv.Ink(20, 20)) << "shape " << c.shape;
  }
  // The apex of triangle 1 is at the top, of triangle 2 at the bottom.
  for (int16_t shape : {1, 2}) {
    Canvas cv(80, 40);
    GrBarDraw_Draw(Sample(shape, 0));
    int top = 0, bottom = 0;
    for (int x = 15; x < 26; ++x) {
      top += cv.Ink(x, 15);
      bottom += cv.Ink(x, 25);
    }
    EXPECT_EQ(top < bottom, shape == 1) << top << " " << bottom;
  }
  for (int16_t shape : {0, 6, -1}) {   // no shape, or none of the table's: nothing
    Canvas cv(80, 40);
    GrBarDraw_Draw(Sample(shape, shape));
    EXPECT_EQ(cv.Count_Ink(), 0) << shape;
  }
  Canvas cv(80, 40);
  GrBarDraw d = Sample(5, 5);
  d.StartLook.Size = d.FinishLook.Size = 0;   // size 0 draws no point
  GrBarDraw_Draw(d);
  EXPECT_EQ(cv.Count_Ink(), 0);
}

TEST(GrBarPaint, BodyFillAndOutline) {
  struct Case {
    int16_t width100, pat;
    bool framed;
  } cases[] = {{25, 1, true}, {100, 1, true}, {0, 1, false}, {25, 0, false}};
  for (const Case &c : cases) {
    Canvas cv(80, 40);
    GrBarDraw d = Sample(0, 0);
    d.BodyLook = GrBarLook{7, 1, 7, c.width100, c.pat, 0};   // yellow, outlined black
    GrBarDraw_Draw(d);
    EXPECT_EQ(Box(cv.Ink_Box()), "20,17,61,24") << c.width100 << "/" << c.pat;
    EXPECT_EQ(cv.At(40, 20), RGB_Of(7));
    EXPECT_EQ(cv.At(40, 17) == 0, c.framed) << c.width100 << "/" << c.pat;
    EXPECT_EQ(cv.At(20, 20) == 0, c.framed) << c.width100 << "/" << c.pat;
    EXPECT_EQ(cv.At(60, 23) == 0, c.framed) << c.width100 << "/" << c.pat;
  }
  // Equal ends: one pixel wide; reversed ends: drawn left to right.
  Canvas one(80, 40);
  GrBarDraw d = Sample(0, 0);
  d.BodyLook.Height = 5;
  d.StartX = d.FinishX = 30;
  GrBarDraw_Draw(d);
  EXPECT_EQ(Box(one.Ink_Box()), "30,18,31,23");
  Canvas rev(80, 40);
  d.StartX = 60;
  d.FinishX = 10;
  GrBarDraw_Draw(d);
  EXPECT_EQ(Box(rev.Ink_Box()), "10,18,61,23");
}

TEST(GrBarPaint, OutlinedPointsAndOffsets) {
  Canvas cv(80, 40);
  GrBarDraw d = Sample(5, 3);
  d.StartLook = GrBarPointLook{7, 1, 7, 25, 1, 0, 3, 4};   // yellow square, moved right 3, up 4
  d.FinishLook = GrBarPointLook{7, 1, 7, 0, 1, 0, 0, 0};   // no outline
  GrBarDraw_Draw(d);
  EXPECT_EQ(cv.At(20, 13), 0u);            // the square's top-left, outlined
  EXPECT_EQ(cv.At(23, 16), RGB_Of(7));     // its middle
  EXPECT_EQ(cv.At(60, 20), RGB_Of(7));
  for (int y = 17; y < 24; ++y)
    for (int x = 57; x < 64; ++x) EXPECT_NE(cv.At(x, y), 0u) << x << "," << y;   // nothing black
}

TEST(GrBarPaint, OutlineTwiceLeavesNothing) {
  Canvas cv(80, 40);
  Stripes(cv);
  std::vector<uint32_t> before = Pixels(cv);
  GrBarDraw d = Sample(4, 5);
  d.BodyLook.Height = 5;
  GrBarDraw_XOR_Outline(d);
  std::vector<uint32_t> shown = Pixels(cv);
  EXPECT_NE(shown, before);
  // Only the frames' pixels changed: inside the body nothing moved.
  EXPECT_EQ(shown[20 * 80 + 40], before[20 * 80 + 40]);
  EXPECT_NE(shown[18 * 80 + 40], before[18 * 80 + 40]);
  GrBarDraw_XOR_Outline(d);
  EXPECT_EQ(Pixels(cv), before);
}

TEST(GrBarPaint, NothingOutsideTheClip) {
  Canvas cv(80, 40);
  GrBarDraw d = Sample(4, 5);
  d.BodyLook = GrBarLook{7, 1, 7, 25, 1, 0};
  Gr_Set_Clip_Rect(Rect{50, 0, 80, 40}, false);
  GrBarDraw_Draw(d);
  RECT ink = cv.Ink_Box();
  EXPECT_GE(ink.left, 50);
  EXPECT_GT(cv.Count_Ink(), 0);
  Canvas none(80, 40);
  Gr_Set_Clip_Rect(Rect{0, 30, 80, 40}, false);   // below the bar
  GrBarDraw_Draw(d);
  cStr text;
  text.Str_Set_CStr("Start");
  GrBarLabel label;
  GrBarLabel_For_End(&label, GrBar_Start, d, TStyle{0, 9, 0, 0, 0, 0, 0, 0});
  GrBarLabel_Draw(label, d, &text);
  EXPECT_EQ(none.Count_Ink(), 0);
}

TEST(GrBarPaint, LabelsBesideTheirEnds) {
  Canvas cv(200, 40);
  GrBarDraw d = Sample(0, 0);
  d.StartX = 100;
  d.FinishX = 140;
  d.StartLook.Size = 11;
  d.FinishLook.Size = 7;
  cStr text;
  text.Str_Set_CStr("Mm");
  GrBarLabel label;
  GrBarLabel_For_End(&label, GrBar_Start, d, TStyle{0, 9, 0, 0, 0, 0, 0, 0});
  GrBarLabel_Draw(label, d, &text);
  RECT start = cv.Ink_Box();
  EXPECT_LE(start.right, 100 - 8 + 1);
  EXPECT_GE(start.right, 100 - 8 - 2);   // a glyph may end a pixel short of its advance
  EXPECT_LT(start.top, 20);
  EXPECT_GT(start.bottom, 20);
  cv.Clear(0xFFFFFF);
  GrBarLabel_For_End(&label, GrBar_Finish, d, TStyle{0, 9, 0, 0, 0, 0, 0, 0});
  GrBarLabel_Draw(label, d, &text);
  RECT finish = cv.Ink_Box();
  EXPECT_GE(finish.left, 140 + 6);
  EXPECT_LE(finish.left, 140 + 6 + 2);
}

}  // namespace

namespace {

// One screen of bars: 40 rows of three bars with shapes and both labels,
// drawn into an offscreen bitmap; the time goes to the test's log.
TEST(GrBarPaint, ScreenOfFortyRows) {
  Canvas cv(900, 40 * 60);
  cStr text;
  text.Str_Set_CStr("Pour");
  TStyle style{0, 9, 0, 0, 0, 0, 0, 0};
  double best = 1e9;
  for (int run = 0; run < 5; ++run) {
    cv.Clear(0xFFFFFF);
    LARGE_INTEGER f, a, b;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&a);
    for (int16_t row = 0; row < 40; ++row)
      for (int16_t k = 0; k < 3; ++k) {
        GrBarDraw d = Sample(4, 5);
        d.BodyLook = GrBarLook{5, 1, 7, 25, 1, 0};
        d.StartX = static_cast<int16_t>(150 + 40 * k + row);
        d.FinishX = static_cast<int16_t>(d.StartX + 300);
        d.CenterY = static_cast<int16_t>(row * 60 + 10 + 20 * k);
        GrBarDraw_Draw(d);
        GrBarLabel label;
        GrBarLabel_For_End(&label, GrBar_Start, d, style);
        GrBarLabel_Draw(label, d, &text);
        GrBarLabel_For_End(&label, GrBar_Finish, d, style);
        GrBarLabel_Draw(label, d, &text);
      }
    GdiFlush();
    QueryPerformanceCounter(&b);
    best = std::min(best, double(b.QuadPart - a.QuadPart) * 1000.0 / double(f.QuadPart));
  }
  EXPECT_TRUE(cv.Ink(150 + 150, 10));   // a body of the first row
  int label = 0;   // the last row's last finish label, right of x 575 on y 2390
  for (int y = 2383; y < 2398; ++y)
    for (int x = 575; x < 605; ++x) label += cv.Ink(x, y);
  EXPECT_GT(label, 5);
  RecordProperty("screen_ms", std::to_string(best));
  // The first three rows kept among the test's outputs (the working folder).
  if (FILE *f = fopen("bars_with_labels.ppm", "wb")) {
    fprintf(f, "P6\n%d %d\n255\n", 700, 180);
    for (int y = 0; y < 180; ++y)
      for (int x = 0; x < 700; ++x) {
        uint32_t p = cv.At(x, y);
        unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                static_cast<unsigned char>(p)};
        fwrite(rgb, 1, 3, f);
      }
    fclose(f);
  }
  printf("one screen of 40 rows, 120 bars with labels, offscreen: %.2f ms\n", best);
}

}  // namespace

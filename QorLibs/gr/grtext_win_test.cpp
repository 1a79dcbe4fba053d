// Measuring and drawing text on the port: widths agree with the system's
// for any part of a string, the drawn ink lies within the measured box,
// baselines and alignment follow the font's metrics. Only the system's own
// default GUI font is used.
#include "grtext.h"

#include <gtest/gtest.h>

#include "gr_testutil.h"
#include "grshape.h"
#include "str.h"
#include "swap.h"

namespace {
const char kSample[] = "Hamburgefonstiv Qjy";

int32_t System_Width(const char *aText, int32_t n) {
  SIZE size{};
  GetTextExtentPoint32A(GrPort.mDC, aText, n, &size);
  return size.cx;
}
}  // namespace

TEST(GrText, WidthsOfAnyPartOfAString) {
  Canvas c(200, 60);
  Gr_Set_Text_Font(-12, 12, 0, true);
  cStr wide(kSample);   // owned: 2-byte text
  cStr narrow;
  narrow.Str_Ref_Data(0, nullptr, 0, kSample, int32_t(sizeof kSample - 1));   // 1-byte text
  const int32_t n = int32_t(sizeof kSample - 1);
  struct Case {
    int32_t from, to, start, count;
  } cases[] = {{0, 0x7FFFFFFF, 0, n}, {0, n - 1, 0, n}, {3, 5, 3, 3}, {4, 4, 4, 1}, {10, 500, 10, n - 10},
               {5, 4, 0, 0},        {n, n + 3, 0, 0},  {-1, 3, 0, 0}};
  for (const Case &k : cases) {
    int32_t want = k.count ? System_Width(kSample + k.start, k.count) : 0;
    EXPECT_EQ(Str_Get_Width(&wide, k.from, k.to), want) << k.from << ".." << k.to;
    EXPECT_EQ(Str_Get_Width(&narrow, k.from, k.to), want) << "1-byte " << k.from << ".." << k.to;
  }
  EXPECT_GT(Str_Get_Width(&wide), 50);
  GrPort.mNarrowText = 1;   // through the code page: the same for this text
  EXPECT_EQ(Str_Get_Width(&wide), System_Width(kSample, n));
  GrPort.mNarrowText = 0;
  GrPort.mMetafile = 1;     // measured on a display context with the port's font
  EXPECT_EQ(Str_Get_Width(&wide), System_Width(kSample, n));
  GrPort.mMetafile = 0;
  cStr empty;
  EXPECT_EQ(Str_Get_Width(&empty), 0);
  EXPECT_EQ(Str_Get_Width(nullptr), 0);

  // Alignment by the measured width.
  int32_t w = Str_Get_Width(&wide);
  EXPECT_EQ(Str_Calc_Align_X(&wide, -1, 0, 100), 1);
  EXPECT_EQ(Str_Calc_Align_X(&wide, 1, 0, 100), 99 - w);
  EXPECT_EQ(Str_Calc_Align_X(&wide, 0, 0, 300), Div_Round(299 - w, 2));
  EXPECT_EQ(Str_Calc_Align_X(&wide, 5, 0, 300), 0);
}

TEST(GrText, DrawnInkLiesWithinTheMeasuredBox) {
  Canvas c(240, 80);
  for (uint8_t style : {uint8_t(0), uint8_t(1)}) {
    c.Clear(0xFFFFFF);
    Gr_Set_Text_Font(-12, 14, style, true);
    Gr_Set_Color_Index(2);
    GrFontInfo info;
    Gr_Get_Font_Info(&info);
    cStr text(kSample);
    int32_t w = Str_Get_Width(&text);
    Str_Draw(&text, 20, 40);
    RECT ink = c.Ink_Box();
    ASSERT_LT(ink.left, ink.right) << "something was drawn";
    EXPECT_GE(ink.left, 20) << "style " << int(style);
    EXPECT_LE(ink.right, 20 + w);
    EXPECT_GE(ink.top, 40 - info.mAscent);
    EXPECT_LE(ink.bottom, 40 + info.mDescent);
    EXPECT_GT(ink.bottom, 40) << "the descenders go below the baseline";
    EXPECT_LT(ink.top, 40 - info.mAscent / 2) << "capitals reach well above it";
    int red = 0;
    for (int y = ink.top; y < ink.bottom; ++y)
      for (int x = ink.left; x < ink.right; ++x) {
        uint32_t p = c.At(x, y);
        red += (p >> 16) > 0xC0 && (p & 0xFFFF) < 0x4040;
      }
    EXPECT_GT(red, 20) << "drawn in the port colour";
  }

  // A transparent background, a raised baseline, a part of the string.
  c.Clear(0x0000FF);
  cStr text(kSample);
  GrPort.mTextOffsetY = 10;
  Str_Draw(&text, 20, 40, 0, 3);
  GrPort.mTextOffsetY = 0;
  EXPECT_EQ(c.At(19, 30), 0x0000FFu);
  RECT ink{};
  int inked = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 240; ++x)
      if (c.At(x, y) != 0x0000FFu) {
        if (!inked++) ink = RECT{x, y, x + 1, y + 1};
        ink.left = std::min<LONG>(ink.left, x);
        ink.right = std::max<LONG>(ink.right, x + 1);
        ink.bottom = std::max<LONG>(ink.bottom, y + 1);
      }
  ASSERT_GT(inked, 0);
  EXPECT_LE(ink.bottom, 31) << "drawn 10 pixels higher";
  EXPECT_LE(ink.right, 20 + Str_Get_Width(&text, 0, 3));
}

TEST(GrText, BaselinesFollowTheFontsMetrics) {
  Canvas c(100, 100);
  Gr_Set_Text_Font(-12, 12, 0, true);
  GrFontInfo info;
  int16_t h = Gr_Get_Font_Info(&info);
  ASSERT_GT(h, 0);
  const Rect r{0, 10, 100, 70};
  // Kind 0: the line box of height h + 2 at the top of the rectangle.
  EXPECT_EQ(Str_Calc_Baseline(0, r), (10 + 10 + h + 2) / 2 - h / 2 + info.mAscent);
  // Kind 2: at the bottom; kind 1: centred.
  EXPECT_EQ(Str_Calc_Baseline(2, r), (70 - h - 2 + 70) / 2 - h / 2 + info.mAscent);
  int16_t top1 = int16_t((10 + 70) / 2 - (h + 2) / 2);
  EXPECT_EQ(Str_Calc_Baseline(1, r), (top1 + top1 + h + 2) / 2 - h / 2 + info.mAscent);
  EXPECT_EQ(Str_Calc_Line_Baseline(40), Str_Calc_Baseline(1, Rect{10, 39, 100, 42}));
  cStr text("Mid");
  int16_t x = 0, y = 0;
  Str_Calc_Center_Point(&text, r, &x, &y);
  EXPECT_EQ(x, Str_Calc_Align_X(&text, 0, 0, 100));
  EXPECT_EQ(y, Str_Calc_Baseline(1, r));

  // Without an open port a measuring port answers and is released again.
  Gr_Release_Port();
  int16_t b = Str_Calc_Baseline(0, r);
  EXPECT_GT(b, 10);
  EXPECT_EQ(GrPort.mDC, nullptr);
}

TEST(GrText, CentredTextOnlyWhenItFits) {
  Canvas c(200, 40);
  Gr_Set_Text_Font(-12, 12, 0, true);
  cStr text("Centre");
  int32_t w = Str_Get_Width(&text);
  EXPECT_EQ(Str_Draw_Centered(&text, 0, int16_t(w + 4), 0, 20, 4), w);
  EXPECT_EQ(c.Count_Ink(), 0) << "exactly the width plus margin does not fit";
  EXPECT_EQ(Str_Draw_Centered(&text, 0, 200, 0, 20, 4), w);
  RECT ink = c.Ink_Box();
  int16_t start = Str_Calc_Align_X(&text, 0, 0, 200);
  EXPECT_GE(ink.left, start);
  EXPECT_LE(ink.right, start + w);
  EXPECT_LE(std::abs((ink.left + ink.right) - 200), 6) << "centred";
}

// On a printer port the point and the font are scaled by hand: twice the
// resolution draws the same text twice as large at twice the place.
TEST(GrText, PrintedTextScalesWithThePort) {
  Canvas c(400, 160);
  cStr text("Hamburg");
  Gr_Set_Text_Font(-12, 12, 0, true);
  Str_Draw(&text, 20, 30);
  RECT screen = c.Ink_Box();
  Gr_Release_Port();
  c.Clear(0xFFFFFF);
  Gr_Set_Port_Printer(c.mDC, nullptr);
  GrPort.mScaleNum = 2 * wScreenPPI;
  Gr_Scale_For_Print();
  Gr_Set_Text_Font(-12, 12, 0, true);
  Str_Draw(&text, 20, 30);
  EXPECT_EQ(GrPort.mDevUnits, 0);
  EXPECT_EQ(GrPort.mPoints, 12) << "the recorded size is back";
  RECT printed = c.Ink_Box();
  EXPECT_NEAR(printed.left, 2 * screen.left, 3);
  EXPECT_NEAR(printed.bottom, 2 * screen.bottom, 4);
  EXPECT_NEAR(printed.right - printed.left, 2 * (screen.right - screen.left), 6);
  Gr_Release_Port();
}

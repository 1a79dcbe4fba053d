// The drawing state: what setters mark, the palette and menu maps, the
// fonts made from the state, and every fill pattern drawn from the
// program's resources against the rows it must draw.
#include "grstate.h"

#include <gtest/gtest.h>

#include "gr_testutil.h"
#include "grshape.h"
#include "grtext.h"
#include "swap.h"

TEST(GrState, SettersMarkOnlyWhatChanged) {
  Canvas c(8, 8);
  struct Case {
    const char *what;
    void (*set)();
    uint16_t marks;
  } cases[] = {
      {"same colour", [] { Gr_Set_Color(GrPort.mColor); }, GrFlag_Pen | GrFlag_Brush | GrFlag_TextColor},
      {"same pattern", [] { Gr_Set_Pat(GrPort.mPat); }, 0},
      {"new pattern", [] { Gr_Set_Pat(4); }, GrFlag_Brush},
      {"same pen", [] { Gr_Set_Pen_Size(GrPort.mPenNum); }, 0},
      {"pen from fraction to whole", [] { Gr_Set_Pen_Size_Frac(1, 4), GrPort.mFlags = 0, Gr_Set_Pen_Size(1); },
       GrFlag_Pen},
      {"same fraction", [] { Gr_Set_Pen_Size_Frac(GrPort.mPenNum, GrPort.mPenDenom); }, 0},
      {"same size", [] { Gr_Set_Font_Size(GrPort.mPoints); }, 0},
      {"same style", [] { Gr_Set_Font_Style(GrPort.mStyle); }, 0},
      {"new style", [] { Gr_Set_Font_Style(2); }, GrFlag_Font},
      {"same font id", [] { Gr_Set_Font_ID(3), GrPort.mFlags = 0, Gr_Set_Font_ID(3); }, 0},
      {"same font number", [] { Gr_Set_Font_ID(-12), GrPort.mFlags = 0, Gr_Set_Font_Num(12); }, 0},
  };
  for (const Case &k : cases) {
    GrPort.mFlags = 0;
    k.set();
    EXPECT_EQ(GrPort.mFlags, k.marks) << k.what;
  }
  Gr_Set_Font_ID(-12);
  EXPECT_EQ(GrPort.mFontID, NilShort);
  EXPECT_EQ(GrPort.mFontNum, 12);
  Gr_Set_Font_ID(5);
  EXPECT_EQ(GrPort.mFontID, 5);
  EXPECT_EQ(GrPort.mFontNum, NilShort);
}

TEST(GrState, ColoursPaletteAndMenuMaps) {
  Canvas c(8, 8);
  Gr_Set_RGB_Color(65535, 32768, 0, true);
  EXPECT_EQ(GrPort.mColor, RGB(255, 127, 0));
  Gr_Set_RGB_Color(0x1FF, 0x80, 0x2, false);   // low bytes only
  EXPECT_EQ(GrPort.mColor, RGB(255, 128, 2));
  const COLORREF palette[16] = {RGB(0, 0, 0),       RGB(255, 255, 255), RGB(255, 0, 0),     RGB(0, 255, 0),
                                RGB(0, 0, 255),     RGB(0, 255, 255),   RGB(255, 0, 255),   RGB(255, 255, 0),
                                RGB(192, 192, 192), RGB(160, 160, 164), RGB(128, 0, 0),     RGB(0, 128, 0),
                                RGB(0, 0, 128),     RGB(0, 128, 128),   RGB(128, 0, 128),   RGB(128, 128, 0)};
  for (int i = 0; i < 16; ++i) {
    Gr_Set_Color_Index(i);
    EXPECT_EQ(GrPort.mColor, palette[i]) << i;
    EXPECT_EQ(Gr_Color_To_MenuItem(i), i + 1);
    EXPECT_EQ(Gr_MenuItem_To_Color(int16_t(i + 1)), i);
  }
  for (int bad : {-1, 16, 1000}) {
    Gr_Set_Color_Index(bad);
    EXPECT_EQ(GrPort.mColor, 0u) << bad;
    EXPECT_EQ(Gr_Color_To_MenuItem(bad), 0);
  }
  EXPECT_EQ(Gr_MenuItem_To_Color(0), NilLong);
  EXPECT_EQ(Gr_MenuItem_To_Color(17), NilLong);

  EXPECT_EQ(Gr_Pat_To_MenuItem(0), 1);
  EXPECT_EQ(Gr_Pat_To_MenuItem(14), 56);
  EXPECT_EQ(Gr_Pat_To_MenuItem(39), 0);
  EXPECT_EQ(Gr_MenuItem_To_Pat(2), 13);
  EXPECT_EQ(Gr_MenuItem_To_Pat(15), 1);
  EXPECT_EQ(Gr_MenuItem_To_Pat(57), NilShort);

  Gr_Set_HStripe_Pat(-3);
  EXPECT_EQ(GrPort.mPat, 501);
  Gr_Set_HStripe_Pat(4);
  EXPECT_EQ(GrPort.mPat, 25);
  Gr_Set_VStripe_Pat(7);
  EXPECT_EQ(GrPort.mPat, 502);
  Gr_Set_VStripe_Pat(-2);
  EXPECT_EQ(GrPort.mPat, 6);
  Gr_Pen_Normal();
  EXPECT_TRUE(GrPort.mColor == 0 && GrPort.mPenNum == 1 && GrPort.mPenDenom == 0 && GrPort.mPat == 0);
}

namespace {
struct PatRows {
  int16_t pat;
  uint8_t rows[8];
};
// The rows each pattern must draw, top to bottom, most significant bit
// leftmost; a 1 bit shows the background.
const PatRows kPatterns[] = {
    {1, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},   {2, {0x00, 0x11, 0x00, 0x44, 0x00, 0x11, 0x00, 0x44}},
    {3, {0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44}},   {4, {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
    {5, {0x00, 0x55, 0x00, 0x55, 0x00, 0x55, 0x00, 0x55}},   {6, {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}},
    {7, {0x44, 0x88, 0x11, 0x22, 0x44, 0x88, 0x11, 0x22}},   {8, {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}},
    {9, {0x4E, 0xC9, 0xF9, 0x9F, 0x9C, 0xE4, 0xE7, 0x7E}},   {10, {0xEF, 0xFD, 0xBF, 0xF7, 0x7F, 0xFB, 0xDF, 0xFE}},
    {11, {0xDD, 0xDD, 0x00, 0xDD, 0xDD, 0xDD, 0x00, 0xDD}},  {12, {0xBF, 0xBF, 0xBF, 0x00, 0xFB, 0xFB, 0xFB, 0x00}},
    {13, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},  {14, {0xBF, 0x7F, 0xFE, 0xFF, 0xEF, 0xF7, 0xFB, 0xFF}},
    {15, {0x7F, 0x7F, 0x7F, 0xBE, 0xDD, 0x63, 0xDD, 0xBE}},  {16, {0xEE, 0x5C, 0x38, 0x74, 0xEE, 0x47, 0x83, 0xC5}},
    {17, {0x5F, 0xBF, 0xBF, 0xAA, 0xF5, 0xFB, 0xFB, 0xAA}},  {18, {0xBE, 0xDD, 0xDD, 0xDD, 0xDD, 0xEB, 0xF7, 0x7F}},
    {19, {0x08, 0xFF, 0x08, 0x08, 0xE9, 0xE9, 0xE9, 0xE9}},  {20, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {21, {0xBF, 0xFF, 0xFB, 0xFF, 0xBF, 0xFF, 0xFB, 0xFF}},  {22, {0xFF, 0xEE, 0xFF, 0xBB, 0xFF, 0xEE, 0xFF, 0xBB}},
    {23, {0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB}},  {24, {0xAA, 0xFF, 0xAA, 0xFF, 0xAA, 0xFF, 0xAA, 0xFF}},
    {25, {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF}},  {26, {0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77, 0xEE}},
    {27, {0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF}},  {28, {0xFB, 0xF7, 0xEF, 0xDF, 0xBF, 0x7F, 0xFE, 0xFD}},
    {29, {0xEF, 0xFF, 0xAA, 0xFF, 0xEF, 0xFF, 0xEE, 0xFF}},  {30, {0xEF, 0xEF, 0xEF, 0xEF, 0xEF, 0xEF, 0x00, 0xEF}},
    {31, {0xDF, 0x8F, 0x77, 0xF8, 0xFD, 0xFB, 0xF7, 0xEF}},  {32, {0x7D, 0xBB, 0xD7, 0xEE, 0xFF, 0xAA, 0xFF, 0xEE}},
    {33, {0xFF, 0xEF, 0xD7, 0xFF, 0xFF, 0xFE, 0x7D, 0xFF}},  {34, {0xF9, 0x7E, 0xBF, 0xDF, 0xDF, 0x9F, 0x6F, 0xF6}},
    {35, {0xFE, 0x7D, 0x83, 0xEF, 0xEF, 0xD7, 0x38, 0xFE}},  {36, {0xEF, 0xDF, 0xBF, 0x7F, 0xAE, 0x55, 0x00, 0xF7}},
    {37, {0x0E, 0x0E, 0x11, 0xEC, 0xE0, 0xE0, 0x11, 0xCE}},  {38, {0xAF, 0x57, 0xAA, 0x57, 0xAF, 0xDF, 0xFF, 0xDF}},
    {128, {0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33}}, {129, {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}},
    {130, {0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99}}, {131, {0x38, 0x70, 0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C}},
    {132, {0x99, 0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33}}, {133, {0x1C, 0x0E, 0x07, 0x83, 0xC1, 0xE0, 0x70, 0x38}},
    {134, {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF}}, {135, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
    {136, {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88}}, {137, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},
    {138, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}}, {139, {0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03}},
    {140, {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE}}, {141, {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}},
    {142, {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE}}, {143, {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {144, {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF}}, {501, {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00}},
    {502, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}}, {503, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}},
    {901, {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}},
};
}  // namespace

// Each pattern over a 16 x 16 square at the context's origin: its 0 bits in
// the colour, its 1 bits in the background, repeated every 8 pixels. Every
// pattern of the menu list has its rows here.
TEST(GrState, EveryPatternDrawsItsRows) {
  Canvas c(16, 16);
  for (const PatRows &p : kPatterns) {
    c.Clear(0x00FF00);
    Gr_Set_Color(RGB(0, 0, 255));
    Gr_Set_Pat(p.pat);
    Gr_Paint_Rect(Rect{0, 0, 16, 16});
    int wrong = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        bool background = (p.rows[y % 8] >> (7 - x % 8)) & 1;
        wrong += c.At(x, y) != (background ? 0xFFFFFFu : 0x0000FFu);
      }
    EXPECT_EQ(wrong, 0) << "pattern " << p.pat << "\n" << c.Picture(0, 0, 16, 8);
  }
  for (int item = 1; item <= 56; ++item) {
    int16_t pat = Gr_MenuItem_To_Pat(int16_t(item));
    bool listed = pat == 0;
    for (const PatRows &p : kPatterns) listed = listed || p.pat == pat;
    EXPECT_TRUE(listed) << "menu item " << item << " names pattern " << pat;
  }
}

// Pattern 0, and a pattern whose bitmap the program does not have, fill
// solid in the colour.
TEST(GrState, PatternsWithoutABitmapFillSolid) {
  Canvas c(8, 8);
  for (int16_t pat : {int16_t(0), int16_t(39), int16_t(-5), int16_t(900)}) {
    c.Clear(0xFFFFFF);
    Gr_Set_Color(RGB(10, 20, 30));
    Gr_Set_Pat(pat);
    Gr_Paint_Rect(Rect{0, 0, 8, 8});
    EXPECT_EQ(c.At(0, 0), 0x0A141Eu) << pat;
    EXPECT_EQ(c.At(7, 7), 0x0A141Eu) << pat;
  }
}

// Until a setter marks the font, text uses the context's own; the built-in
// font numbers draw the default GUI font at the port's size and style.
TEST(GrState, FontsComeFromTheStateWhenMarked) {
  Canvas c(8, 8);
  HGDIOBJ own = GetCurrentObject(c.mDC, OBJ_FONT);
  GrFontInfo info;
  Gr_Get_Font_Info(&info);
  EXPECT_EQ(GetCurrentObject(c.mDC, OBJ_FONT), own) << "a fresh port keeps the context's font";
  EXPECT_EQ(GrPort.mFontObj, nullptr);

  Gr_Set_Text_Font(-12, 12, 3, true);
  ASSERT_NE(GrPort.mFontObj, nullptr);
  LOGFONTW made{}, gui{};
  GetObjectW(GrPort.mFontObj, sizeof made, &made);
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
  EXPECT_EQ(made.lfHeight, -MulDiv(12, wScreenPPI, 72));
  EXPECT_EQ(made.lfWeight, FW_BOLD);
  EXPECT_TRUE(made.lfItalic);
  EXPECT_FALSE(made.lfUnderline);
  EXPECT_EQ(std::wstring(made.lfFaceName), std::wstring(gui.lfFaceName));
  EXPECT_EQ(GrPort.mLineHeight, Gr_Get_Font_Info(&info));
  EXPECT_GT(info.mHeight, 0);
  EXPECT_EQ(info.mHeight, info.mAscent + info.mDescent);

  // A system font id the font table does not know gives the stock
  // variable-pitch font, and nothing is made for it.
  Gr_Set_Text_Font(7, 12, 0, true);
  EXPECT_EQ(GrPort.mFontObj, nullptr);
  EXPECT_EQ(GetCurrentObject(c.mDC, OBJ_FONT), GetStockObject(ANSI_VAR_FONT));
  Gr_Release_Port();
  EXPECT_EQ(GetCurrentObject(c.mDC, OBJ_FONT), own);
}

// Bitmap and icon resources on the port: placement, stretching, the
// centred form, system resources and missing ones.
#include "grbitmap.h"

#include <gtest/gtest.h>

#include "gr_testutil.h"
#include "grstate.h"

namespace {
constexpr int32_t kChecker = Gr_Pat_Res_Base + 4;   // an 8 x 8 bitmap of the program
}

TEST(GrBitmap, ProgramBitmapsAtTheirPlace) {
  Canvas c(64, 64);
  Gr_Draw_Bitmap_At(kChecker, Pt{10, 20});
  EXPECT_EQ(c.Picture(9, 19, 10, 3), Rows({"..........", ".#.#.#.#..", "..#.#.#.#."}));
  RECT ink = c.Ink_Box();
  EXPECT_TRUE(ink.left == 10 && ink.top == 20 && ink.right == 18 && ink.bottom == 28);

  // Stretched to the rectangle less one column and row, ANDed: the black
  // pixels land on a blue background, the white ones leave it.
  c.Clear(0x0000FF);
  Gr_Draw_Bitmap_Res(kChecker, Rect{0, 0, 17, 17});
  EXPECT_EQ(c.At(0, 0), 0x000000u);
  EXPECT_EQ(c.At(2, 0), 0x0000FFu);
  EXPECT_EQ(c.At(15, 15), 0x000000u);
  EXPECT_EQ(c.At(16, 16), 0x0000FFu) << "the last column and row stay";

  // Centred: a 16 x 16 bitmap in (0, 0, 40, 40) goes to (12, 12); an 8 x 8
  // one to (16, 16).
  c.Clear(0x00FF00);
  Gr_Draw_Bitmap_Res_Centered(kChecker, Rect{0, 0, 40, 40}, true);
  EXPECT_EQ(c.At(15, 15), 0x00FF00u);
  EXPECT_EQ(c.At(16, 16), 0x000000u) << "the bitmap's first pixel";
  EXPECT_EQ(c.At(17, 16), 0xFFFFFFu) << "erased white under the white pixels";
  EXPECT_EQ(c.At(24, 24), 0x00FF00u) << "the erased square ends with the bitmap";
}

TEST(GrBitmap, SystemAndMissingResources) {
  Canvas c(64, 64);
  Gr_Draw_Bitmap_At(123, Pt{0, 0});         // the program has no such bitmap
  Gr_Draw_Bitmap_Res(123, Rect{0, 0, 30, 30});
  Gr_Plot_Icon(123, Pt{0, 0});              // nor such an icon
  EXPECT_EQ(c.Count_Ink(), 0);
  Gr_Draw_Bitmap_At(32754, Pt{2, 2});       // a system bitmap (the close box)
  EXPECT_GT(c.Count_Ink(), 0);

  c.Clear(0xFFFFFF);
  Gr_Draw_Icon(Rect{10, 10, 50, 50}, 0, 0, 32512);   // the system's application icon
  RECT ink = c.Ink_Box();
  EXPECT_GE(ink.left, 10);
  EXPECT_GE(ink.top, 10);
  EXPECT_LE(ink.right, 10 + GetSystemMetrics(SM_CXICON));
  c.Clear(0xFFFFFF);
  Gr_Draw_Icon(Rect{0, 0, 64, 64}, 0x303, 0, 32512);   // centred: (16, 16, 48, 48)
  ink = c.Ink_Box();
  EXPECT_GE(ink.left, 16);
  EXPECT_GE(ink.top, 16);
  EXPECT_LE(ink.right, 48);
  EXPECT_LE(ink.bottom, 48);
}

// The program's own icons (the help buttons'), small and large: the small
// picture exactly, in its square, the transparent parts left alone.
TEST(GrBitmap, ProgramIconsAtBothSizes) {
  Canvas c(64, 64);
  c.Clear(0xFFFFFF);
  Gr_Draw_Icon(Rect{0, 0, 20, 20}, 0x303, 16, 525);   // centred: (2, 2, 18, 18)
  RECT ink = c.Ink_Box();
  EXPECT_TRUE(ink.left >= 2 && ink.top >= 2 && ink.right <= 18 && ink.bottom <= 18)
      << ink.left << "," << ink.top << "," << ink.right << "," << ink.bottom;
  EXPECT_EQ(c.At(2, 2), 0xFFFFFFu) << "a transparent corner";
  EXPECT_EQ(c.At(2 + 7, 2 + 0), 0x000000u) << "the bubble's outline";
  EXPECT_EQ(c.At(2 + 7, 2 + 2), 0xFFFF00u) << "the bubble";
  EXPECT_EQ(c.At(2 + 6, 2 + 3), 0x000000u) << "the question mark";
  EXPECT_EQ(c.At(2 + 8, 2 + 15), 0x000000u) << "the bubble's point";

  c.Clear(0x00FF00);
  Gr_Draw_Icon(Rect{4, 4, 60, 60}, 0, 32, 526);
  EXPECT_EQ(c.At(4, 4), 0x00FF00u) << "a transparent corner";
  EXPECT_EQ(c.At(4 + 8, 4 + 6), 0x000080u) << "a line of the balloon's text, doubled";
  EXPECT_EQ(c.At(4 + 9, 4 + 7), 0x000080u);
  EXPECT_EQ(c.At(4 + 4, 4 + 4), 0xFFFFFFu) << "the balloon";
  EXPECT_EQ(c.At(4 + 30, 4 + 30), 0x00FF00u) << "below the balloon's tail";
  EXPECT_EQ(c.At(4 + 2, 4 + 28), 0x000000u) << "the tail";
}

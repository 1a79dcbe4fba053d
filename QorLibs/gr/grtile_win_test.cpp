// Pattern fills on a printer port: the pattern keeps its screen size,
// tiles are cut by the shape, and where no tiling applies the brush fills.
#include "grtile.h"

#include <gtest/gtest.h>

#include "gr_testutil.h"
#include "grgeom.h"
#include "grshape.h"
#include "swap.h"
#include "uapp.h"

namespace {
// A canvas standing in for a 600 pixel per inch printer.
struct Printer : Canvas {
  explicit Printer(int w, int h) : Canvas(w, h, false) {
    wScreenPPI = 96;
    Gr_Set_Port_Printer(mDC, nullptr);
    GrPort.mScaleNum = 600;
    Gr_Scale_For_Print();
    Gr_Set_Color_Index(0);
  }
};

class NoPrintPatterns : public UApp {
 public:
  bool UApp_Print_Patterns() override { return false; }
};
}  // namespace

// Pattern 4 (a 50 % checkerboard) over 16 x 16 screen pixels: 2 x 2 tiles
// of 50 x 50 printer pixels, each pattern pixel 6.25 printer pixels wide.
TEST(GrTile, PrintedPatternsKeepTheirScreenSize) {
  Printer p(120, 120);
  Gr_Set_Pat(4);
  EXPECT_TRUE(Gr_Use_Pattern_Tiling());
  Gr_Paint_Rect(Rect{0, 0, 16, 16});
  RECT ink = p.Ink_Box();
  EXPECT_TRUE(ink.left == 0 && ink.top == 0 && ink.right <= 100 && ink.right >= 99 && ink.bottom <= 100)
      << ink.right << "," << ink.bottom;
  // Row 0 of pattern 4 is 0x55: colour, background, colour ... from x = 0.
  struct Probe {
    int x, y;
    bool ink;
  } probes[] = {{2, 2, true}, {9, 2, false}, {15, 2, true}, {2, 9, false}, {9, 9, true},
                {52, 2, true}, {59, 2, false}, {52, 52, true}, {98, 98, true}, {101, 50, false}};
  for (const Probe &q : probes) EXPECT_EQ(p.Ink(q.x, q.y), q.ink) << q.x << "," << q.y;
  EXPECT_EQ(GrPort.mDevUnits, 0);
  HRGN clip = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetClipRgn(GrPort.mDC, clip), 0) << "the port has no clip again";
  DeleteObject(clip);
}

// A rectangle of 20 x 12 receives tiles at left, left + 8, left + 16 and
// top, top + 8; the last column and row are cut by the clip.
TEST(GrTile, TilesAreCutByTheShape) {
  Printer p(200, 120);
  Gr_Set_Pat(20 + 0);   // all background: no tiling, white
  EXPECT_FALSE(Gr_Use_Pattern_Tiling());
  Gr_Set_Pat(3);
  Gr_Paint_Rect(Rect{0, 0, 20, 12});
  RECT ink = p.Ink_Box();
  EXPECT_LE(ink.right, 125);
  EXPECT_LE(ink.bottom, 75);
  EXPECT_GE(ink.right, 120);
  EXPECT_GE(ink.bottom, 70);

  p.Clear(0xFFFFFF);
  Gr_Paint_Oval(Rect{0, 0, 16, 16});
  EXPECT_FALSE(p.Ink(1, 1)) << "an oval's corners are cut";
  EXPECT_FALSE(p.Ink(98, 98));
  EXPECT_TRUE(p.Ink(2, 52) || p.Ink(8, 52));

  p.Clear(0xFFFFFF);
  Hdl tri = Gr_Open_Poly(Pt{0, 0});
  tri = Gr_Add_Poly_Point(tri, Pt{16, 0});
  tri = Gr_Add_Poly_Point(tri, Pt{0, 16});
  Gr_Set_Pat(4);
  Gr_Paint_Poly(tri);
  EXPECT_TRUE(p.Ink(2, 2));
  EXPECT_FALSE(p.Ink(90, 90)) << "beyond the diagonal";
  Gr_Dispose_Poly(tri);
}

// Solid patterns, the screen, and an application that does not want its
// printed patterns tiled fill with the brush: an 8 x 8 pattern in device
// pixels.
TEST(GrTile, WhereTilingDoesNotApplyTheBrushFills) {
  {
    Printer p(60, 60);
    Gr_Set_Pat(1);
    EXPECT_FALSE(Gr_Use_Pattern_Tiling());
    Gr_Set_Pat(0);
    EXPECT_FALSE(Gr_Use_Pattern_Tiling());
    Gr_Set_Pat(39);   // no bitmap
    EXPECT_FALSE(Gr_Use_Pattern_Tiling());
    UApp *app = wApp;
    NoPrintPatterns no;
    wApp = &no;
    Gr_Set_Pat(4);
    EXPECT_FALSE(Gr_Use_Pattern_Tiling());
    Gr_Paint_Rect(Rect{0, 0, 8, 8});
    wApp = app;
    EXPECT_TRUE(p.Ink(0, 0));
    EXPECT_FALSE(p.Ink(1, 0)) << "the brush's own 8 x 8 device pattern";
  }
  Canvas screen(16, 16);
  Gr_Set_Pat(4);
  EXPECT_FALSE(Gr_Use_Pattern_Tiling()) << "on the screen no tiling happens";
}

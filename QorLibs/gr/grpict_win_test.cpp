// Pictures: a drawing recorded as a Windows and as an enhanced metafile and
// played back into a bitmap matches the same drawing made directly; the
// extents and bounds of picture-bits blocks; blocks that are not pictures;
// the clipboard forms.
#include "grpict.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gr_testutil.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "rectpt.h"
#include "swap.h"

namespace {
// The drawing under test, in the coordinates of the rectangle (10, 10, 106, 58).
void Draw_Sample() {
  Gr_Set_Color_Index(2);
  Gr_Paint_Rect(Rect{12, 14, 50, 30});
  Gr_Set_Color_Index(4);
  Gr_Set_Pen_Size(1);
  Gr_Frame_Rect(Rect{10, 10, 106, 58});
  Gr_Set_Color_Index(11);
  Gr_Paint_Rect(Rect{60, 20, 100, 50});
  Gr_Set_Color_Index(0);
  Gr_Draw_Line(20, 40, 90, 40);
  Gr_Draw_Line(55, 12, 55, 55);
}

int Differences(const Canvas &a, const Canvas &b) {
  int n = 0;
  for (int y = 0; y < a.mH; ++y)
    for (int x = 0; x < a.mW; ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

// A picture played on an offscreen port whose rectangle starts at (100, 50),
// against a canvas of the same size drawn directly: the pixels that differ,
// -1 when the port could not be made.
int Offscreen_Differences(Hdl aBits, bool aEnhanced, Rect aRect, const Canvas &aDirect) {
  GrOffscreen off;
  if (!Gr_Begin_Offscreen_Port(Rect{100, 50, int16_t(100 + aDirect.mW), int16_t(50 + aDirect.mH)}, &off, nullptr))
    return -1;
  Rect_Offset(&aRect, 100, 50);
  if (aEnhanced)
    Gr_Play_EMF_Bits(aBits, aRect);
  else
    Gr_Play_WMF_Bits(aBits, aRect);
  Hdl dib = Gr_End_Offscreen_Port(&off);
  if (!dib) return -1;
  int wrong = 0;
  for (int y = 0; y < aDirect.mH; ++y)
    for (int x = 0; x < aDirect.mW; ++x) wrong += Dib24_At(dib, aDirect.mW, aDirect.mH, x, y) != aDirect.At(x, y);
  Disp_Hdl(dib);
  return wrong;
}

METAFILEPICT Pict_Of(HGLOBAL aGlobal) {
  METAFILEPICT m{};
  const METAFILEPICT *p = static_cast<const METAFILEPICT *>(GlobalLock(aGlobal));
  if (p) m = *p;
  GlobalUnlock(aGlobal);
  return m;
}

void Free_Pict(HGLOBAL aGlobal) {
  METAFILEPICT m = Pict_Of(aGlobal);
  DeleteMetaFile(m.hMF);
  GlobalFree(aGlobal);
}
}  // namespace

// Played into a rectangle one pixel larger than the recorded one, the
// Windows metafile's viewport extent equals its window extent: every pixel
// matches the direct drawing.
TEST(GrPict, WindowsMetafilePlaysBackAsDrawn) {
  wScreenPPI = 96;
  Canvas direct(120, 70);
  Draw_Sample();

  ASSERT_EQ(Gr_Begin_WMF_Port(Rect{10, 10, 106, 58}, false, nullptr), 0);
  EXPECT_EQ(GrPort.mMetafile, 1);
  EXPECT_TRUE(GrPort.mFlags & GrFlag_NoPictures);
  Draw_Sample();
  Hdl bits = Gr_End_WMF_Port(Rect{10, 10, 106, 58});
  ASSERT_NE(bits, nullptr);
  EXPECT_EQ(GrPort.mDC, nullptr);
  Rect b = Gr_Bits_Bounds(bits);
  EXPECT_TRUE(b.left == 0 && b.top == 0 && b.right == 96 && b.bottom == 48) << "96 x 48 pixels: 2540 x 1270";

  Canvas played(120, 70);
  Gr_Play_WMF_Bits(bits, Rect{10, 10, 107, 59});
  EXPECT_EQ(Differences(direct, played), 0) << played.Picture(0, 0, 120, 70);

  // On an offscreen port the port's origin offset moves the viewport.
  EXPECT_EQ(Offscreen_Differences(bits, false, Rect{10, 10, 107, 59}, direct), 0);

  // Into (10, 10, 110, 60): the viewport extent is 99 x 49.
  Canvas full(130, 70);
  Gr_Begin_WMF_Port(Rect{0, 0, 100, 50}, false, nullptr);
  Gr_Paint_Rect(Rect{0, 0, 100, 50});
  Hdl block = Gr_End_WMF_Port(Rect{0, 0, 100, 50});
  Gr_Set_Port(nullptr, full.mDC);
  Gr_Play_WMF_Bits(block, Rect{10, 10, 110, 60});
  RECT ink = full.Ink_Box();
  EXPECT_TRUE(ink.left == 10 && ink.top == 10 && ink.right == 109 && ink.bottom == 59)
      << ink.left << "," << ink.top << "," << ink.right << "," << ink.bottom;
  Gr_Bits_Free(block);
  Gr_Bits_Free(bits);
}

TEST(GrPict, EnhancedMetafilePlaysBackAsDrawnOnAnyPort) {
  Canvas direct(120, 70);
  Draw_Sample();
  Gr_Release_Port();

  ASSERT_EQ(Gr_Begin_EMF_Port(Rect{10, 10, 106, 58}, nullptr, true), 0);
  Draw_Sample();
  Hdl bits = Gr_End_EMF_Port();
  ASSERT_NE(bits, nullptr);
  Rect b = Gr_Bits_Bounds(bits);   // the erased rectangle grown by one, inclusive
  EXPECT_TRUE(b.left == 9 && b.top == 9 && b.right == 106 && b.bottom == 58)
      << b.left << "," << b.top << "," << b.right << "," << b.bottom;

  // Played into its own bounds the picture lands where it was drawn.
  Canvas played(120, 70);
  Gr_Play_EMF_Bits(bits, b);
  EXPECT_EQ(Differences(direct, played), 0) << played.Picture(0, 0, 120, 70);
  Gr_Release_Port();

  // On an offscreen port of another origin the picture lands at the same
  // place of the port's own coordinates.
  EXPECT_EQ(Offscreen_Differences(bits, true, b, direct), 0);
  Gr_Bits_Free(bits);
}

// A picture recorded on a Windows-metafile port comes back the size it was
// recorded at, whatever the extents' HiMetric rounding, at the common
// screen resolutions; through the clipboard form and back as well.
TEST(GrPict, RecordedSizeSurvivesTheExtents) {
  const int16_t sizes[][2] = {{64, 48}, {1, 1}, {33, 17}, {97, 61}, {640, 480}, {1000, 700}};
  for (int32_t ppi : {96, 120, 144, 72}) {
    wScreenPPI = ppi;
    for (const auto &sz : sizes) {
      const Rect r{5, 7, int16_t(5 + sz[0]), int16_t(7 + sz[1])};
      ASSERT_EQ(Gr_Begin_WMF_Port(r, false, nullptr), 0);
      Gr_Paint_Rect(r);
      Hdl bits = Gr_End_WMF_Port(r);
      ASSERT_NE(bits, nullptr);
      Rect b = Gr_Bits_Bounds(bits);
      EXPECT_TRUE(b.left == 0 && b.top == 0 && b.right == sz[0] && b.bottom == sz[1])
          << ppi << " ppi " << sz[0] << "x" << sz[1] << ": " << b.right << "x" << b.bottom;
      HGLOBAL pict = Gr_Bits_To_MetaFilePict(bits);
      ASSERT_NE(pict, nullptr);
      Hdl again = Gr_WMF_To_Bits(pict);
      Free_Pict(pict);
      ASSERT_NE(again, nullptr);
      b = Gr_Bits_Bounds(again);
      EXPECT_TRUE(b.right == sz[0] && b.bottom == sz[1])
          << "clipboard " << ppi << " ppi " << sz[0] << "x" << sz[1] << ": " << b.right << "x" << b.bottom;
      Gr_Bits_Free(again);
      Gr_Bits_Free(bits);
    }
  }
  wScreenPPI = 96;
}

TEST(GrPict, ExtentsAndBoundsConvertBothWays) {
  wScreenPPI = 96;
  struct Case {
    LONG xExt, yExt;
    Rect bounds;
    LONG backX, backY;
  } cases[] = {{2540, 1270, {0, 0, 96, 48}, 2540, 1270},
               {0, 1270, {0, 0, 0, 0}, 0, 0},
               {1000, 1000, {0, 0, 38, 38}, 1005, 1005},   // 37.8 pixels, rounded
               {1693, 1270, {0, 0, 64, 48}, 1693, 1270},   // 63.99 pixels are 64
               {-2540, -1270, {0, 0, 0, 0}, 0, 0}};
  for (const Case &k : cases) {
    HDC rec = CreateMetaFileA(nullptr);
    Rectangle(rec, 0, 0, 10, 10);
    HMETAFILE mf = CloseMetaFile(rec);
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
    METAFILEPICT *m = static_cast<METAFILEPICT *>(GlobalLock(g));
    *m = METAFILEPICT{MM_ANISOTROPIC, k.xExt, k.yExt, mf};
    GlobalUnlock(g);
    Hdl bits = Gr_WMF_To_Bits(g);
    Free_Pict(g);
    ASSERT_NE(bits, nullptr);
    Rect b = Gr_Bits_Bounds(bits);
    EXPECT_TRUE(Rect_Is_Equal(b, k.bounds)) << k.xExt;
    HGLOBAL back = Gr_Bits_To_MetaFilePict(bits);
    ASSERT_NE(back, nullptr);
    METAFILEPICT p = Pict_Of(back);
    EXPECT_EQ(p.mm, MM_ANISOTROPIC);
    EXPECT_EQ(p.xExt, k.backX) << k.xExt;
    EXPECT_EQ(p.yExt, k.backY) << k.yExt;
    Free_Pict(back);
    Gr_Bits_Free(bits);
  }
  EXPECT_EQ(Gr_WMF_To_Bits(nullptr), nullptr);
  EXPECT_EQ(Gr_EMF_To_Bits(nullptr), nullptr);
}

// Blocks that are no picture give no handle and draw nothing.
TEST(GrPict, BlocksThatAreNoPictureDrawNothing) {
  Canvas c(40, 40);
  uint8_t junk[64];
  for (size_t i = 0; i < sizeof junk; ++i) junk[i] = uint8_t(i * 37 + 11);
  for (int32_t size : {0, 4, 8, 9, 30, 64}) {
    Hdl block = Hdl_New_From_Ptr(junk, size);
    Gr_Play_WMF_Bits(block, Rect{0, 0, 40, 40});
    Gr_Play_EMF_Bits(block, Rect{0, 0, 40, 40});
    EXPECT_EQ(Gr_Bits_To_EMF(block), nullptr) << size;
    Disp_Hdl(block);
  }
  Gr_Play_WMF_Bits(nullptr, Rect{0, 0, 40, 40});
  EXPECT_EQ(c.Count_Ink(), 0);
  EXPECT_TRUE(Rect_Is_Equal(Gr_Bits_Bounds(nullptr), Rect{0, 0, 0, 0}));
}

// A port that records a Windows metafile plays no picture into it; with
// frames asked for it outlines the picture's rectangle instead.
TEST(GrPict, NestedRecordingsFramePictures) {
  Gr_Begin_WMF_Port(Rect{0, 0, 20, 20}, false, nullptr);
  Gr_Paint_Rect(Rect{0, 0, 20, 20});
  Hdl inner = Gr_End_WMF_Port(Rect{0, 0, 20, 20});
  ASSERT_NE(inner, nullptr);

  for (bool frames : {false, true}) {
    Gr_Begin_WMF_Port(Rect{0, 0, 40, 40}, false, nullptr);
    if (frames) GrPort.mFlags |= GrFlag_PictureFrames;
    Gr_Play_WMF_Bits(inner, Rect{5, 5, 30, 30});
    Hdl outer = Gr_End_WMF_Port(Rect{0, 0, 40, 40});
    Canvas c(50, 50);
    Gr_Play_WMF_Bits(outer, Rect{0, 0, 41, 41});
    EXPECT_FALSE(c.Ink(15, 15)) << "the picture itself is not played";
    EXPECT_EQ(c.Ink(5, 5), frames);
    EXPECT_EQ(c.Ink(29, 29), frames);
    Gr_Bits_Free(outer);
  }
  Gr_Bits_Free(inner);
}

TEST(GrPict, ClipboardTakesEachForm) {
  Gr_Begin_WMF_Port(Rect{0, 0, 96, 48}, false, nullptr);
  Gr_Paint_Rect(Rect{0, 0, 10, 10});
  Hdl wmf = Gr_End_WMF_Port(Rect{0, 0, 96, 48});
  Gr_Begin_EMF_Port(Rect{0, 0, 96, 48}, nullptr, true);
  Gr_Paint_Rect(Rect{0, 0, 10, 10});
  Hdl emf = Gr_End_EMF_Port();
  Canvas c(8, 4, false);
  GrOffscreen off;
  Gr_Begin_Offscreen_Port(Rect{0, 0, 8, 4}, &off, nullptr);
  Hdl dib = Gr_End_Offscreen_Port(&off);
  ASSERT_TRUE(wmf && emf && dib);

  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  EXPECT_TRUE(Gr_Put_WMF_Scrap(wmf));
  EXPECT_TRUE(Gr_Put_EMF_Scrap(emf));
  EXPECT_TRUE(Gr_Put_DIB_Scrap(dib));
  CloseClipboard();
  ASSERT_TRUE(OpenClipboard(nullptr));
  HGLOBAL pict = GetClipboardData(CF_METAFILEPICT);
  ASSERT_NE(pict, nullptr);
  METAFILEPICT m = Pict_Of(pict);
  EXPECT_EQ(m.xExt, 2540);
  EXPECT_EQ(m.yExt, 1270);
  EXPECT_NE(GetClipboardData(CF_ENHMETAFILE), nullptr);
  HGLOBAL g = GetClipboardData(CF_DIB);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(memcmp(GlobalLock(g), dib, 40), 0);
  GlobalUnlock(g);
  EmptyClipboard();
  CloseClipboard();
  Gr_Bits_Free(wmf);
  Gr_Bits_Free(emf);
  Gr_DIB_Free(dib);
}

// Recording ports give back every object they made, like any port.
TEST(GrPict, RecordingPortsLeaveNoGdiObject) {
  for (bool enhanced : {false, true}) {
    if (enhanced)
      Gr_Begin_EMF_Port(Rect{0, 0, 50, 50}, nullptr, false);
    else
      Gr_Begin_WMF_Port(Rect{0, 0, 50, 50}, false, nullptr);
    Gr_Set_Color_Index(5);
    Gr_Set_Pat(7);
    Gr_Set_Pen_Size(2);
    Gr_Paint_Rect(Rect{0, 0, 20, 20});
    Gr_Frame_Rect(Rect{0, 0, 30, 30});
    Gr_Set_Text_Font(-12, 10, 0, true);
    HGDIOBJ made[] = {GrPort.mPenObj, GrPort.mBrushObj, GrPort.mFontObj, GrPort.mPatBitmap};
    for (HGDIOBJ o : made) ASSERT_TRUE(Gdi_Alive(o)) << enhanced;
    Hdl bits = enhanced ? Gr_End_EMF_Port() : Gr_End_WMF_Port(Rect{0, 0, 50, 50});
    ASSERT_NE(bits, nullptr);
    for (HGDIOBJ o : made) EXPECT_FALSE(Gdi_Alive(o)) << enhanced;
    Gr_Bits_Free(bits);
  }
}

// An enhanced metafile recorded for a rectangle taller than the screen, as
// a previewed page or an exported picture is, keeps what is drawn below the
// screen's height after Gr_Clip_To_Port, as printing on paper does.
TEST(GrPict, EnhancedRecordingClippedToItsPortKeepsAllOfItsRectangle) {
  HDC display = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  ASSERT_NE(display, nullptr);
  const int16_t screenH = int16_t(GetDeviceCaps(display, VERTRES));
  DeleteDC(display);
  const Rect page{0, 0, 30, int16_t(screenH + 30)};
  ASSERT_EQ(Gr_Begin_EMF_Port(page, nullptr, true), 0);
  Gr_Clip_To_Port();
  Gr_Set_Color_Index(0);
  Gr_Paint_Rect(Rect{5, int16_t(screenH - 10), 15, int16_t(screenH + 10)});
  Hdl bits = Gr_End_EMF_Port();
  ASSERT_NE(bits, nullptr);
  Canvas c(40, screenH + 40);
  Gr_Play_EMF_Bits(bits, Gr_Bits_Bounds(bits));
  EXPECT_TRUE(c.Ink(10, screenH - 5)) << "above the screen's height";
  EXPECT_TRUE(c.Ink(10, screenH + 5)) << "below the screen's height";
  Gr_Bits_Free(bits);
}

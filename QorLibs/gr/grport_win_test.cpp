// The drawing port: opening on windows and contexts, the state every port
// starts with, print scaling and device units, offscreen ports, saving and
// restoring, and GDI objects given back with the port.
#include "grport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gr_testutil.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "swap.h"

namespace {
// A window object over a real (hidden) window.
class TestOwner : public cGrOwner {
 public:
  FontMap *mMap = nullptr;
  TestOwner() {
    mHWnd = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 120, 80, nullptr, nullptr, nullptr, nullptr);
    mCreated = mHWnd != nullptr;
  }
  ~TestOwner() {
    if (GrPort.mOwner == this) Gr_Release_Port();
    DestroyWindow(mHWnd);
  }
  FontMap *GrOwner_FontMap() override { return mMap; }
};

DWORD Gdi_Count() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }
}  // namespace

TEST(GrPort, ScreenResolutionComesFromTheDisplay) {
  Gr_Init_Screen_Res();
  EXPECT_GT(wScreenPPI, 0);
  EXPECT_EQ(wScreenPPI_Dbl, double(wScreenPPI));
}

TEST(GrPort, AWindowPortStaysOpenForItsOwnerAndStartsInTheDefaultState) {
  TestOwner owner;
  ASSERT_NE(owner.mHWnd, nullptr);
  owner.mMap = reinterpret_cast<FontMap *>(&owner);   // any address: the port only keeps it
  Gr_Set_Port(&owner, nullptr);
  ASSERT_NE(GrPort.mDC, nullptr);
  EXPECT_EQ(GrPort.mKind, GrKind_Window);
  EXPECT_EQ(GrPort.mOwner, &owner);
  EXPECT_EQ(GrPort.mFontMap, owner.mMap);
  EXPECT_EQ(GrPort.mPortRect.right, 120);
  EXPECT_EQ(GrPort.mPortRect.bottom, 80);
  EXPECT_EQ(GrPort.mFlags, GrFlag_Brush) << "only the brush is marked";
  EXPECT_EQ(GrPort.mColor, 0u);
  EXPECT_EQ(GrPort.mPenNum, 1);
  EXPECT_EQ(GrPort.mPenDenom, 0);
  EXPECT_EQ(GrPort.mPat, 0);
  EXPECT_EQ(GrPort.mFontID, NilShort);
  EXPECT_EQ(GrPort.mFontNum, NilShort);
  EXPECT_EQ(GrPort.mPoints, 12);
  EXPECT_EQ(GrPort.mStyle, 0);
  EXPECT_EQ(GrPort.mLineHeight, 16);
  EXPECT_EQ(GrPort.mOriginX, NilShort);
  EXPECT_TRUE(GetTextAlign(GrPort.mDC) & TA_UPDATECP);

  // The same owner again, or no owner and no context: nothing changes.
  HDC dc = GrPort.mDC;
  Gr_Set_Color_Index(2);
  Gr_Set_Text_Font(-12, 9, 1, false);
  Gr_Set_Port(&owner, nullptr);
  Gr_Set_Port(nullptr, nullptr);
  EXPECT_EQ(GrPort.mDC, dc);
  EXPECT_EQ(GrPort.mColor, RGB(255, 0, 0));
  EXPECT_EQ(GrPort.mPoints, 9);

  Gr_Release_Port();
  EXPECT_EQ(GrPort.mDC, nullptr);
  EXPECT_EQ(GrPort.mOwner, nullptr);
  Gr_Release_Port();   // nothing open: nothing happens

  // A measuring port makes its own display context and deletes it.
  Gr_Set_Port_Measure();
  EXPECT_EQ(GrPort.mKind, GrKind_Display);
  HDC measure = GrPort.mDC;
  ASSERT_NE(measure, nullptr);
  Gr_Release_Port();
  EXPECT_EQ(GetObjectType(measure), 0u) << "the display context was deleted";
}

// A window that takes another document's fonts while its port is open
// (its view shows another report) has its port read font ids through the
// new map, the rest of the drawing state kept; another window's change
// leaves the port alone.
TEST(GrPort, AnOpenPortFollowsItsOwnersNewFontMap) {
  TestOwner owner, other;
  ASSERT_NE(owner.mHWnd, nullptr);
  FontMap *first = reinterpret_cast<FontMap *>(&owner), *second = reinterpret_cast<FontMap *>(&other);
  owner.mMap = first;
  Gr_Set_Port(&owner, nullptr);
  const HDC dc = GrPort.mDC;
  Gr_Set_Color_Index(2);
  Gr_Set_Text_Font(-12, 9, 1, true);
  ASSERT_EQ(GrPort.mFlags & GrFlag_Font, 0) << "the font was made";
  Gr_Owner_FontMap_Changed(&owner);
  EXPECT_EQ(GrPort.mFlags & GrFlag_Font, 0) << "the same map: the font stays";
  other.mMap = second;
  Gr_Owner_FontMap_Changed(&other);
  EXPECT_EQ(GrPort.mFontMap, first);
  owner.mMap = second;
  Gr_Owner_FontMap_Changed(&owner);
  EXPECT_EQ(GrPort.mFontMap, second);
  EXPECT_NE(GrPort.mFlags & GrFlag_Font, 0) << "the font is made again through the new map";
  EXPECT_EQ(GrPort.mDC, dc);
  EXPECT_EQ(GrPort.mColor, RGB(255, 0, 0));
  EXPECT_EQ(GrPort.mPoints, 9);
  Gr_Release_Port();
  Gr_Owner_FontMap_Changed(&owner);   // no port open: nothing happens
  EXPECT_EQ(GrPort.mOwner, nullptr);
}

// A 600 pixel per inch printer with a 96 pixel per inch screen: 96 screen
// pixels cover 600 printer pixels, and a pen of 1/4 draws 2 printer pixels.
TEST(GrPort, PrintScalingAndDeviceUnits) {
  Canvas page(640, 640, false);
  wScreenPPI = 96;
  Gr_Set_Port_Printer(page.mDC, nullptr);
  EXPECT_EQ(GrPort.mPrintScale, 1);
  EXPECT_TRUE(GrPort.mFlags & GrFlag_NotScreen);
  EXPECT_EQ(GrPort.mFlags & (GrFlag_Pen | GrFlag_Font), GrFlag_Pen | GrFlag_Font);
  GrPort.mScaleNum = 600;   // the canvas stands in for a 600 pixel per inch printer
  Gr_Scale_For_Print();

  Gr_Set_Color_Index(0);
  Gr_Paint_Rect(Rect{0, 0, 96, 96});
  EXPECT_EQ(GrPort.mDevUnits, 0) << "every fill leaves device units";
  RECT box = page.Ink_Box();
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, 600);
  EXPECT_EQ(box.bottom, 600);

  page.Clear(0xFFFFFF);
  Gr_Set_Pen_Size_Frac(1, 4);
  Gr_Draw_Line(10, 100, 20, 100);   // a horizontal line: its width is its height
  box = page.Ink_Box();
  EXPECT_EQ(box.bottom - box.top, 2) << "Div_Round(1 x 600, 4 x 96) = 2";
  EXPECT_TRUE(box.top == 624 || box.top == 625) << box.top;   // y 100 is printer row 625
  // x 10 .. 20 is printer 63 .. 125 (both ends drawn); a wide pen's round
  // caps may reach one pixel further.
  EXPECT_GE(box.left, 62);
  EXPECT_LE(box.left, 63);
  EXPECT_GE(box.right, 126);
  EXPECT_LE(box.right, 127);

  // Scaling by hand: rounded, half upwards.
  GrPort.mScaleDenom = 96;
  int16_t s[3] = {1, -1, 8};
  Gr_Scale_Shorts(s, 3);
  EXPECT_EQ(s[0], 6);    // 6.25
  EXPECT_EQ(s[1], -6);
  EXPECT_EQ(s[2], 50);
  int32_t l[2] = {100000, 3};
  Gr_Scale_Longs(l, 2);
  EXPECT_EQ(l[0], 625000);
  EXPECT_EQ(l[1], 19);   // 18.75
  Rect r{1, 2, 3, 4};
  Gr_Scale_Rect(&r);
  EXPECT_TRUE(r.left == 6 && r.top == 13 && r.right == 19 && r.bottom == 25);
  Gr_Release_Port();
}

TEST(GrPort, PenWidths) {
  Canvas c(40, 40);
  struct Case {
    int16_t num, denom, width;
  } cases[] = {{0, 0, 1}, {1, 0, 1}, {3, 0, 3}, {25, 100, 1}, {150, 100, 2}, {0, 100, 1}};
  for (const Case &k : cases) {
    Gr_Set_Pen_Size_Frac(k.num, k.denom);
    EXPECT_EQ(Gr_Pen_Width(true), k.width) << k.num << "/" << k.denom;
    EXPECT_EQ(GrPort.mDevUnits, 0) << "a screen port has no device units to enter";
  }
  // A whole pen of width 0 draws one pixel wide.
  Gr_Set_Pen_Size(0);
  Gr_Draw_Line(5, 10, 30, 10);
  EXPECT_EQ(c.Picture(4, 9, 3, 3), Rows({"...", ".##", "..."}));
}

TEST(GrPort, OffscreenPortDrawsInItsOwnCoordinatesAndPacksADib) {
  GrOffscreen off;
  ASSERT_TRUE(Gr_Begin_Offscreen_Port(Rect{100, 50, 130, 70}, &off, nullptr));
  EXPECT_EQ(GrPort.mOriginX, -100);
  EXPECT_EQ(GrPort.mOriginY, -50);
  Gr_Set_Color(RGB(255, 0, 0));
  Gr_Paint_Rect(Rect{100, 50, 110, 60});
  Hdl dib = Gr_End_Offscreen_Port(&off);
  ASSERT_NE(dib, nullptr);
  EXPECT_EQ(GrPort.mDC, nullptr);
  BITMAPINFOHEADER bi;
  memcpy(&bi, dib, sizeof bi);
  EXPECT_EQ(bi.biSize, 40u);
  EXPECT_EQ(bi.biWidth, 30);
  EXPECT_EQ(bi.biHeight, 20);
  ASSERT_EQ(bi.biBitCount, 24) << "a true-colour display gives 24-bit rows";
  EXPECT_EQ(bi.biClrUsed, 0u);
  EXPECT_EQ(Hdl_Size(dib), 40 + 92 * 20);   // rows of 90 bytes padded to 92
  auto px = [&](int x, int y) { return Dib24_At(dib, 30, 20, x, y); };
  EXPECT_EQ(px(0, 0), 0xFF0000u);
  EXPECT_EQ(px(9, 9), 0xFF0000u);
  EXPECT_EQ(px(10, 9), 0xFFFFFFu) << "the port's rectangle starts white";
  EXPECT_EQ(px(9, 10), 0xFFFFFFu);
  EXPECT_EQ(px(29, 19), 0xFFFFFFu);
  Disp_Hdl(dib);

  struct Depth {
    int32_t bits;
    int16_t depth;
  } depths[] = {{1, 1}, {2, 4}, {4, 4}, {5, 8}, {8, 8}, {15, 24}, {16, 24}, {24, 24}, {32, 24}};
  for (const Depth &d : depths) EXPECT_EQ(Gr_DIB_Depth(d.bits), d.depth) << d.bits;
}

TEST(GrPort, SavedPortComesBackWhateverWasOpenedInBetween) {
  Canvas first(20, 20);
  Gr_Set_Color_Index(4);
  Gr_Set_Pen_Size(3);
  GrPortRec saved;
  Gr_Save_Port(&saved);
  EXPECT_EQ(GrPort.mDC, nullptr);
  {
    Canvas second(20, 20);
    Gr_Set_Color_Index(2);
    Gr_Paint_Rect(Rect{0, 0, 5, 5});
    EXPECT_EQ(second.At(1, 1), 0xFF0000u);
    Gr_Restore_Port(&saved);
  }
  EXPECT_EQ(GrPort.mDC, first.mDC);
  EXPECT_EQ(GrPort.mColor, RGB(0, 0, 255));
  EXPECT_EQ(GrPort.mPenNum, 3);
  Gr_Paint_Rect(Rect{0, 0, 5, 5});
  EXPECT_EQ(first.At(1, 1), 0x0000FFu);
}

// Every pen, brush, font and pattern bitmap a port made is deleted when it
// is made again and when the port is released; none is left behind.
TEST(GrPort, NoGdiObjectOutlivesItsPort) {
  Canvas c(64, 64, false);
  DWORD before = Gdi_Count();
  for (int round = 0; round < 3; ++round) {
    Gr_Set_Port(nullptr, c.mDC);
    Gr_Set_Color_Index(2);
    Gr_Set_Pat(4);
    Gr_Paint_Rect(Rect{0, 0, 10, 10});
    HGDIOBJ brush = GrPort.mBrushObj, patBitmap = GrPort.mPatBitmap;
    ASSERT_TRUE(Gdi_Alive(brush));
    ASSERT_TRUE(Gdi_Alive(patBitmap));
    Gr_Set_Pat(0);
    Gr_Paint_Rect(Rect{0, 0, 10, 10});
    EXPECT_FALSE(Gdi_Alive(patBitmap)) << "the old pattern bitmap went with the old brush";
    Gr_Set_Pen_Size(2);
    Gr_Frame_Rect(Rect{0, 0, 20, 20});
    Gr_Set_Text_Font(-12, 10, 1, true);
    HGDIOBJ pen = GrPort.mPenObj, font = GrPort.mFontObj, brush2 = GrPort.mBrushObj;
    ASSERT_TRUE(Gdi_Alive(pen));
    ASSERT_TRUE(Gdi_Alive(font));
    Gr_Set_Color_Index(3);
    Gr_Frame_Rect(Rect{0, 0, 20, 20});
    EXPECT_FALSE(Gdi_Alive(pen)) << "a remade pen deletes the old one";
    HGDIOBJ pen2 = GrPort.mPenObj;
    Gr_Release_Port();
    EXPECT_FALSE(Gdi_Alive(pen2));
    EXPECT_FALSE(Gdi_Alive(brush2));
    EXPECT_FALSE(Gdi_Alive(font));
    EXPECT_TRUE(Gdi_Alive(GetStockObject(DEFAULT_GUI_FONT)));
    // The canvas context has its own objects back.
    EXPECT_EQ(GetCurrentObject(c.mDC, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(c.mDC, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  }
  EXPECT_EQ(Gdi_Count(), before);
}

namespace {
// What the offscreen port of aRect shows at its own coordinates, as ink or
// not, after aDraw: '#' ink, '.' white; empty when the port cannot be made.
template <class Draw> std::string Offscreen_Picture(const Rect &aRect, Draw aDraw) {
  GrOffscreen off;
  if (!Gr_Begin_Offscreen_Port(aRect, &off, nullptr)) return "";
  aDraw();
  Hdl dib = Gr_End_Offscreen_Port(&off);
  if (!dib) return "";
  const int w = aRect.right - aRect.left, h = aRect.bottom - aRect.top;
  std::string s;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) s += Dib24_At(dib, w, h, x, y) != 0xFFFFFFu ? '#' : '.';
    s += '\n';
  }
  Disp_Hdl(dib);
  return s;
}
}  // namespace

// Pattern fills and dotted lines drawn offscreen land on the same pixels of
// the rectangle's coordinates as on a port whose origin is the context's,
// whatever the parity of the rectangle's left and top: a window part drawn
// offscreen and then copied joins the rest of the window without a seam.
TEST(GrPort, OffscreenPatternsKeepTheScreensPhase) {
  auto draw = [] {
    Gr_Set_Color_Index(0);
    Gr_Set_Pat(4);   // a checkerboard
    Gr_Paint_Rect(Rect{101, 51, 113, 57});
    Gr_Set_Pen_Size(1);
    Gr_Set_HStripe_Pat(58);   // a vertical dotted line that starts with a dot at y 58
    Gr_Draw_Pat_Line(102, 58, 102, 63);
    Gr_Frame_Dotted_Rect(Rect{105, 58, 112, 63});
  };
  for (Rect r : {Rect{100, 50, 114, 64}, Rect{101, 51, 114, 64}, Rect{101, 50, 114, 64}, Rect{100, 51, 114, 64}}) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    Canvas screen(120, 70);
    draw();
    const std::string want = screen.Picture(r.left, r.top, w, h);
    Gr_Release_Port();
    EXPECT_EQ(Offscreen_Picture(r, draw), want) << "offscreen at " << r.left << "," << r.top;
  }
}

// After Gr_Clip_To_Port an offscreen port can draw on all of its bitmap, as
// a window port can on all of its client area, also where the bitmap reaches
// beyond the size of the screen.
TEST(GrPort, OffscreenPortClippedToItselfReachesBeyondTheScreen) {
  HDC display = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  ASSERT_NE(display, nullptr);
  const int16_t screenW = int16_t(GetDeviceCaps(display, HORZRES)), screenH = int16_t(GetDeviceCaps(display, VERTRES));
  DeleteDC(display);
  // A bitmap wider than the screen, one taller, and one beyond its corner.
  const Rect strips[] = {Rect{0, 0, int16_t(screenW + 20), 4}, Rect{0, 0, 4, int16_t(screenH + 20)},
                         Rect{screenW, screenH, int16_t(screenW + 8), int16_t(screenH + 8)}};
  for (const Rect &r : strips) {
    GrOffscreen off;
    ASSERT_TRUE(Gr_Begin_Offscreen_Port(r, &off, nullptr));
    Gr_Clip_To_Port();
    Gr_Set_Color_Index(0);
    Gr_Paint_Rect(r);
    Hdl dib = Gr_End_Offscreen_Port(&off);
    ASSERT_NE(dib, nullptr);
    const int w = r.right - r.left, h = r.bottom - r.top;
    int white = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) white += Dib24_At(dib, w, h, x, y) != 0;
    EXPECT_EQ(white, 0) << "pixels left out of " << w << " x " << h << " at " << r.left << "," << r.top;
    Disp_Hdl(dib);
  }
}

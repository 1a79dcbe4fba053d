// Handles drawn on real device contexts under Wine: DIB sections of 32, 24,
// 8, 4 and 1 bits read back pixel by pixel against the handle's own pixels
// (exact without scaling and at whole ratios, within one source pixel at
// uneven ones), band counts, transparency, tone tables, palettes, printing
// onto a metafile and a memory context, device-dependent bitmaps and their
// effects, merge, animation and the display while decoding.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "imgeffect.h"
#include "imgrender.h"
#include "imgset.h"
#include "imgshow_win.h"
#include "pixtest_file.h"
#include "pixtest_gif.h"
#include "pixtest_lzw.h"
#include "pixtest_util.h"

namespace imgshow_win_test {

using namespace pixtest;

namespace {

// A DIB section selected into a memory context, rows top-down.
struct DibDc {
  HDC mDc = nullptr;
  HBITMAP mBmp = nullptr;
  HGDIOBJ mOld = nullptr;
  uint8_t *mBits = nullptr;
  int32_t mW, mH, mBpp, mStride;
  std::vector<uint32_t> mTable;   // 0xRRGGBB

  DibDc(int32_t aW, int32_t aH, int32_t aBpp, std::vector<uint32_t> aTable = {})
      : mW(aW), mH(aH), mBpp(aBpp), mTable(std::move(aTable)) {
    std::vector<uint8_t> bi(sizeof(BITMAPINFOHEADER) + 256 * 4, 0);
    BITMAPINFOHEADER *h = reinterpret_cast<BITMAPINFOHEADER *>(bi.data());
    h->biSize = sizeof *h;
    h->biWidth = aW;
    h->biHeight = -aH;
    h->biPlanes = 1;
    h->biBitCount = WORD(aBpp);
    if (aBpp <= 8) {
      if (mTable.empty())
        for (int i = 0; i < (1 << aBpp); ++i) mTable.push_back(aBpp == 1 ? (i ? 0xFFFFFF : 0) : uint32_t(i) * 0x010101u);
      h->biClrUsed = DWORD(mTable.size());
      for (size_t i = 0; i < mTable.size(); ++i) {
        uint8_t *q = bi.data() + sizeof *h + 4 * i;
        q[0] = uint8_t(mTable[i]);
        q[1] = uint8_t(mTable[i] >> 8);
        q[2] = uint8_t(mTable[i] >> 16);
      }
    }
    void *bits = nullptr;
    mDc = CreateCompatibleDC(nullptr);
    mBmp = CreateDIBSection(mDc, reinterpret_cast<BITMAPINFO *>(bi.data()), DIB_RGB_COLORS, &bits, nullptr, 0);
    mBits = static_cast<uint8_t *>(bits);
    mOld = SelectObject(mDc, mBmp);
    mStride = ((aW * aBpp + 31) / 32) * 4;
  }
  ~DibDc() {
    SelectObject(mDc, mOld);
    DeleteObject(mBmp);
    DeleteDC(mDc);
  }
  void Fill(uint8_t aByte) {
    GdiFlush();
    memset(mBits, aByte, size_t(mStride) * size_t(mH));
  }
  uint32_t Index(int32_t x, int32_t y) {
    GdiFlush();
    const uint8_t *row = mBits + size_t(y) * size_t(mStride);
    switch (mBpp) {
      case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
      case 4: return (x & 1) ? row[x / 2] & 15 : row[x / 2] >> 4;
      case 8: return row[x];
      default: return 0;
    }
  }
  uint32_t Rgb(int32_t x, int32_t y) {
    GdiFlush();
    if (mBpp <= 8) return mTable[Index(x, y)];
    const uint8_t *p = mBits + size_t(y) * size_t(mStride) + size_t(x) * size_t(mBpp / 8);
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
  }
};

ImgHdl ImgshowWin_Handle_Of(const Pic &aP) {
  ImgHdl h = Decode(Make_Bmp(aP));
  EXPECT_GE(h, 0);
  IMG_set_gamma(h, 100);
  return h;
}

std::vector<uint32_t> Table_Of(const Pic &aP) { return aP.mTable; }

std::vector<uint32_t> Cube_332() {
  std::vector<uint32_t> t;
  for (uint32_t i = 0; i < 256; ++i)
    t.push_back(((i >> 5) * 255 / 7) << 16 | (((i >> 2) & 7) * 255 / 7) << 8 | (i & 3) * 255 / 3);
  return t;
}

std::vector<uint32_t> Dither_16() {
  std::vector<uint32_t> t;
  for (uint32_t k = 0; k < 16; ++k) {
    uint32_t v = k < 8 ? 200 : 255;
    t.push_back(((k & 1) ? v << 16 : 0) | ((k & 2) ? v << 8 : 0) | ((k & 4) ? v : 0));
  }
  return t;
}

struct Settings {
  Settings(int32_t aDither, int32_t aAuto) {
    IMGLOW_set_dithermode(aDither);
    IMGLOW_autocolor(aAuto);
  }
  ~Settings() {
    IMGLOW_set_dithermode(1);
    IMGLOW_autocolor(0);
    IMGLOW_set_dispfunc(nullptr, 0);
    IMG_set_statusbar(nullptr, nullptr, 0);
  }
};

// The handle drawn 1:1 at (3, 2) equals its own pixels, and nothing else
// on the device changed.
void Expect_Drawn_1to1(DibDc &aDc, ImgHdl aHdl, const Pic &aP, bool aByIndex) {
  aDc.Fill(0);
  uint32_t before = aDc.Rgb(0, 0);
  ASSERT_EQ(IMG_display_bitmap(aHdl, aDc.mDc, 3, 2, aP.mW, aP.mH), 0);
  for (int32_t y = 0; y < aP.mH; ++y)
    for (int32_t x = 0; x < aP.mW; ++x) {
      if (aByIndex) ASSERT_EQ(aDc.Index(x + 3, y + 2), aP.At(x, y)) << aDc.mBpp << " bpp at " << x << "," << y;
      else ASSERT_EQ(aDc.Rgb(x + 3, y + 2), Pic_Rgb(aP, x, y)) << aDc.mBpp << " bpp, " << aP.mBits << " bits at " << x << "," << y;
    }
  EXPECT_EQ(aDc.Rgb(0, 0), before);
  EXPECT_EQ(aDc.Rgb(aP.mW + 3, aP.mH + 2), before);
}

TEST(ImgShowWin, TrueColourDevicesShowEveryDepthExactly) {
  Settings s(1, 0);
  for (int32_t bpp : {32, 24}) {
    DibDc dc(64, 40, bpp);
    for (int32_t bits : {1, 4, 8, 24}) {
      Pic p = Make_Pic(33, 21, bits, uint32_t(bits + bpp));
      Guard g(ImgshowWin_Handle_Of(p));
      Expect_Drawn_1to1(dc, g.mH, p, false);
    }
  }
}

TEST(ImgShowWin, PaletteDevicesShowTheirOwnColoursExactly) {
  Settings s(0, 0);
  for (int32_t bits : {8, 4, 1}) {
    Pic p = Make_Pic(30, 17, bits, 9);
    DibDc dc(40, 24, bits, Table_Of(p));
    Guard g(ImgshowWin_Handle_Of(p));
    Expect_Drawn_1to1(dc, g.mH, p, true);
  }
}

TEST(ImgShowWin, ScaledDrawsSampleTheRightSourcePixel) {
  Settings s(1, 0);
  Pic p = Make_Pic(37, 23, 24, 4);
  Guard g(ImgshowWin_Handle_Of(p));
  DibDc dc(100, 60, 32);
  // A whole ratio is exact.
  ASSERT_EQ(IMG_display_bitmap(g.mH, dc.mDc, 0, 0, 74, 46), 0);
  for (int32_t y = 0; y < 46; ++y)
    for (int32_t x = 0; x < 74; ++x) ASSERT_EQ(dc.Rgb(x, y), Pic_Rgb(p, x / 2, y / 2));
  // An uneven one takes a pixel within one source pixel of the exact spot.
  ASSERT_EQ(IMG_display_bitmap(g.mH, dc.mDc, 0, 0, 50, 31), 0);
  for (int32_t y = 0; y < 31; ++y)
    for (int32_t x = 0; x < 50; ++x) {
      bool hit = false;
      int32_t ex = x * 37 / 50, ey = y * 23 / 31;
      for (int32_t dy = -1; dy <= 1 && !hit; ++dy)
        for (int32_t dx = -1; dx <= 1 && !hit; ++dx) {
          int32_t sx = ex + dx, sy = ey + dy;
          hit = sx >= 0 && sy >= 0 && sx < 37 && sy < 23 && dc.Rgb(x, y) == Pic_Rgb(p, sx, sy);
        }
      ASSERT_TRUE(hit) << x << "," << y;
    }
}

int32_t Count_Bands(const uint8_t *, intptr_t aArg) {
  ++*reinterpret_cast<int32_t *>(aArg);
  return 0;
}

TEST(ImgShowWin, BandsAndTheDisplayCallback) {
  Settings s(1, 0);
  Pic p = Make_Pic(100, 30, 24);
  Guard g(ImgshowWin_Handle_Of(p));
  DibDc dc(100, 1000, 32);
  int32_t bands = 0;
  IMGLOW_set_dispfunc(Count_Bands, reinterpret_cast<intptr_t>(&bands));
  ASSERT_EQ(IMG_display_bitmap(g.mH, dc.mDc, 0, 0, 100, 1000), 0);
  EXPECT_EQ(bands, 5);   // 4 x 204 rows and 184
  EXPECT_EQ(dc.Rgb(5, 999), Pic_Rgb(p, 5, 29));
  // A callback that refuses skips every band: nothing drawn.
  IMGLOW_set_dispfunc([](const uint8_t *, intptr_t) { return int32_t(-1); }, 0);
  dc.Fill(0x11);
  ASSERT_EQ(IMG_display_bitmap(g.mH, dc.mDc, 0, 0, 100, 1000), 0);
  EXPECT_EQ(dc.Rgb(50, 500), 0x111111u);
  EXPECT_EQ(IMG_display_bitmap(g.mH, dc.mDc, 0, 0, 0, 10), ImgErr_Empty_Rect);
  EXPECT_EQ(IMG_display_bitmap(-2, dc.mDc, 0, 0, 10, 10), ImgErr_Handle);
}

TEST(ImgShowWin, TrueColourOnPaletteDevicesIsDithered) {
  Pic p = Make_Pic(16, 8, 24);
  for (int32_t i = 0; i < 16 * 8; ++i) p.mPix[size_t(i)] = (i % 16) < 8 ? 0xFF0000 : 0xFFFFFF;
  Guard g(ImgshowWin_Handle_Of(p));
  for (int32_t dither : {0, 1, 2}) {
    Settings s(dither, 0);
    DibDc dc(16, 8, 8, Cube_332());
    ASSERT_EQ(IMG_display_bitmap(g.mH, dc.mDc, 0, 0, 16, 8), 0);
    for (int32_t y = 0; y < 8; ++y) {
      EXPECT_EQ(dc.Index(2, y), 0xE0u) << dither;
      EXPECT_EQ(dc.Index(12, y), 0xFFu) << dither;
    }
  }
  Settings s(1, 0);
  DibDc dc16(16, 8, 4, Dither_16());
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 16; ++x) p.At(x, y) = x < 8 ? 0 : 0xFFFFFF;
  Guard g2(ImgshowWin_Handle_Of(p));
  ASSERT_EQ(IMG_display_bitmap(g2.mH, dc16.mDc, 0, 0, 16, 8), 0);
  for (int32_t y = 0; y < 8; ++y) {
    EXPECT_EQ(dc16.Index(3, y), 0u);
    EXPECT_EQ(dc16.Index(11, y), 15u);
  }
}

// A colour between the cube's steps: a palette image on a 256-colour
// device is dithered to the cube only with automatic colour on.
TEST(ImgShowWin, AutomaticColourDithersPaletteImagesOn256Colours) {
  Pic p = Make_Pic(16, 16, 8);
  for (auto &v : p.mPix) v = 3;
  p.mTable[3] = 0x646464;
  Guard g(ImgshowWin_Handle_Of(p));
  for (int32_t autoColour : {0, 1}) {
    Settings s(0, autoColour);
    DibDc dc(16, 16, 8, Cube_332());
    ASSERT_EQ(IMG_display_bitmap(g.mH, dc.mDc, 0, 0, 16, 16), 0);
    std::vector<bool> used(256);
    int32_t kinds = 0;
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 16; ++x)
        if (!used[dc.Index(x, y)]) {
          used[dc.Index(x, y)] = true;
          ++kinds;
        }
    if (autoColour) EXPECT_GT(kinds, 1);
    else EXPECT_EQ(kinds, 1);   // the device maps the one colour
  }
}

TEST(ImgShowWin, MonochromeDevicesGetErrorDiffusion) {
  Settings s(1, 0);
  DibDc dc(64, 64, 1);
  for (uint32_t level : {0u, 255u, 128u}) {
    Pic p = Make_Pic(64, 64, 24);
    for (auto &v : p.mPix) v = level * 0x010101u;
    Guard g(ImgshowWin_Handle_Of(p));
    ASSERT_EQ(IMG_display_bitmap(g.mH, dc.mDc, 0, 0, 64, 64), 0);
    int32_t white = 0;
    for (int32_t y = 0; y < 64; ++y)
      for (int32_t x = 0; x < 64; ++x) white += dc.Index(x, y);
    EXPECT_NEAR(white / 4096.0, level / 255.0, 0.03) << level;
  }
}

TEST(ImgShowWin, TransparentColourLeavesTheDeviceShowing) {
  Settings s(1, 0);
  struct Case {
    int32_t bits;
    uint32_t transp;
  } cases[] = {{8, 7}, {4, 12}, {24, 0}, {1, 1}};
  for (const Case &c : cases) {
    Pic p = Make_Pic(12, 6, c.bits, 3);
    for (int32_t x = 0; x < 12; x += 3) p.At(x, 2) = c.bits == 24 ? 0x123456 : c.transp;
    int32_t colour = c.bits == 24 ? 0x563412 : int32_t(c.transp);   // a colour value has red in its low byte
    if (c.bits < 24) p.mTable[c.transp] = 0x010203;   // an entry no other one equals
    Guard g(ImgshowWin_Handle_Of(p));
    DibDc dc(12, 6, 32);
    dc.Fill(0x40);
    ASSERT_EQ(IMG_display_bitmap_transp(g.mH, dc.mDc, 0, 0, 12, 6, colour), 0);
    for (int32_t y = 0; y < 6; ++y)
      for (int32_t x = 0; x < 12; ++x) {
        bool clear = c.bits == 24 ? Pic_Rgb(p, x, y) == 0x123456 : p.At(x, y) == c.transp;
        ASSERT_EQ(dc.Rgb(x, y), clear ? 0x404040u : Pic_Rgb(p, x, y)) << c.bits << " at " << x << "," << y;
      }
    EXPECT_EQ(Img_Handle_Rec(g.mH)->mTranspColor, colour);   // the colour stays after the call
    EXPECT_EQ(Img_Handle_Rec(g.mH)->mTranspDraw, 0);
  }
}

TEST(ImgShowWin, ToneTableAppliesToTrueColourAndPalettes) {
  Settings s(1, 0);
  for (int32_t bits : {8, 24}) {
    Pic p = Make_Pic(4, 4, bits);
    for (auto &v : p.mPix) v = bits == 24 ? 0x808080 : 5;
    if (bits == 8) p.mTable[5] = 0x808080;
    Guard g(ImgshowWin_Handle_Of(p));
    DibDc dc(4, 4, 32);
    Img_Handle_Rec(g.mH)->mContrast = -128;   // every level becomes 128
    Img_Handle_Rec(g.mH)->mGamma = 300;
    ASSERT_EQ(IMG_display_bitmap(g.mH, dc.mDc, 0, 0, 4, 4), 0);
    EXPECT_EQ(dc.Rgb(1, 1), 0x808080u);
    Img_Handle_Rec(g.mH)->mContrast = 0;
    ASSERT_EQ(IMG_display_bitmap(g.mH, dc.mDc, 0, 0, 4, 4), 0);
    EXPECT_GT(dc.Rgb(1, 1) & 0xFF, 0x80u);   // a gamma above 100 lightens
  }
}

TEST(ImgShowWin, Palettes) {
  Settings s(1, 0);
  Pic p = Make_Pic(4, 4, 4);
  Guard g(ImgshowWin_Handle_Of(p));
  HPALETTE pal = IMG_get_bitmap_palette(g.mH);
  ASSERT_TRUE(pal);
  PALETTEENTRY e[256];
  EXPECT_EQ(GetPaletteEntries(pal, 0, 256, e), 16u);
  EXPECT_EQ(uint32_t(e[3].peRed) << 16 | uint32_t(e[3].peGreen) << 8 | e[3].peBlue, p.mTable[3]);
  DeleteObject(pal);
  IMGLOW_autocolor(1);
  pal = IMG_get_bitmap_palette(g.mH);
  ASSERT_TRUE(pal);
  EXPECT_EQ(GetPaletteEntries(pal, 0, 256, e), 256u);
  EXPECT_EQ(e[0xE0].peRed, 255);
  EXPECT_EQ(e[0xE0].peGreen, 0);
  DeleteObject(pal);
  IMGLOW_autocolor(0);
  DibDc dc(4, 4, 32);
  ASSERT_EQ(IMG_bitmap_palette(g.mH, dc.mDc), 0);
  EXPECT_NE(Img_Handle_Rec(g.mH)->mDispPalette, 0);
  ASSERT_EQ(IMG_display_bitmap(g.mH, dc.mDc, 0, 0, 4, 4), 0);
  EXPECT_EQ(Img_Handle_Rec(g.mH)->mDispPalette, 0);   // the draw cleaned it up
  EXPECT_EQ(IMG_get_bitmap_palette(99), nullptr);
}

// A handle on the caller's bitmap takes the display palette it made with
// it when it is freed.
TEST(ImgShowWin, KeepHandleDeletesItsDisplayPalette) {
  Settings s(1, 0);
  BmpOpts o;
  o.mFileHdr = false;
  Bytes dib = Make_Bmp(Make_Pic(6, 4, 8), o);
  ImgHdl h = IMG_create_handle_keep(dib.data(), dib.size(), 0);
  ASSERT_GE(h, 0);
  DibDc dc(4, 4, 32);
  ASSERT_EQ(IMG_bitmap_palette(h, dc.mDc), 0);
  HPALETTE pal = reinterpret_cast<HPALETTE>(Img_Handle_Rec(h)->mDispPalette);
  SelectPalette(dc.mDc, reinterpret_cast<HPALETTE>(Img_Handle_Rec(h)->mPrevPalette), FALSE);
  ASSERT_EQ(GetObjectType(pal), DWORD(OBJ_PAL));
  EXPECT_EQ(IMG_delete_bitmap_keep(h), 0);
  EXPECT_EQ(GetObjectType(pal), 0u) << "the palette outlives the handle";
}

TEST(ImgShowWin, LogicalUnitsAreMappedToDevicePixels) {
  Settings s(1, 0);
  Pic p = Make_Pic(10, 10, 24);
  Guard g(ImgshowWin_Handle_Of(p));
  DibDc dc(40, 40, 32);
  SetMapMode(dc.mDc, MM_ANISOTROPIC);
  SetWindowExtEx(dc.mDc, 1, 1, nullptr);
  SetViewportExtEx(dc.mDc, 2, 2, nullptr);
  ASSERT_EQ(IMG_display_bitmap(g.mH, dc.mDc, 5, 5, 10, 10), 0);
  EXPECT_EQ(GetMapMode(dc.mDc), MM_ANISOTROPIC);   // the context is as it was
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 20; ++x) ASSERT_EQ(dc.Rgb(10 + x, 10 + y), Pic_Rgb(p, x / 2, y / 2));
}

TEST(ImgShowWin, AspectAndFitDisplays) {
  Settings s(1, 0);
  Pic p = Make_Pic(400, 200, 24);
  Guard g(ImgshowWin_Handle_Of(p));
  DibDc dc(300, 300, 32);
  dc.Fill(0);
  HWND wnd = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(IMG_display_bitmap_aspect(g.mH, dc.mDc, wnd, 9, 9, 300, 300, 0), 0);
  EXPECT_EQ(dc.Rgb(150, 74), 0u);                     // above the picture
  EXPECT_EQ(dc.Rgb(0, 75), Pic_Rgb(p, 0, 1));         // its top-left corner (rows are met from the bottom)
  EXPECT_EQ(IMG_display_bitmap_aspect(g.mH, dc.mDc, wnd, 0, 0, 0, 300, 100), 0);   // nothing divided
  EXPECT_EQ(IMG_display_fit_to_width(g.mH, dc.mDc, wnd, 0, 0, 0, 0), 0);
  Pic q = Make_Pic(100, 50, 24);
  Guard g2(ImgshowWin_Handle_Of(q));
  EXPECT_EQ(IMG_display_fit_to_width(g2.mH, dc.mDc, wnd, 0, 0, 200, 300), 200);
  EXPECT_EQ(dc.Rgb(0, 100), Pic_Rgb(q, 0, 0));
  DestroyWindow(wnd);
}

int32_t Refuse_First(void *aCtx, int32_t aTotal) {
  int32_t *calls = static_cast<int32_t *>(aCtx);
  ++*calls;
  return aTotal > 0 ? ImgErr_Stopped : 0;
}
int32_t Count_Rows(void *aCtx, int32_t) {
  ++*static_cast<int32_t *>(aCtx);
  return 0;
}

TEST(ImgShowWin, PrintingOnAMemoryContextAndAMetafile) {
  Settings s(1, 0);
  Pic p = Make_Pic(50, 300, 24, 8);
  Guard g(ImgshowWin_Handle_Of(p));
  DibDc dc(60, 310, 32);
  int32_t rows = 0;
  IMG_set_statusbar(&rows, Count_Rows, 1);
  ASSERT_EQ(IMG_print_bitmap(g.mH, dc.mDc, 5, 5, 50, 300), 0);
  EXPECT_EQ(rows, 300);   // asked before each row
  for (int32_t y = 0; y < 300; y += 7)
    for (int32_t x = 0; x < 50; x += 3) ASSERT_EQ(dc.Rgb(x + 5, y + 5), Pic_Rgb(p, x, y));
  // The callback's stop is the answer, and nothing of the image is printed.
  int32_t calls = 0;
  IMG_set_statusbar(&calls, Refuse_First, 1);
  dc.Fill(0x22);
  EXPECT_EQ(IMG_print_bitmap(g.mH, dc.mDc, 5, 5, 50, 300), ImgErr_Stopped);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(dc.Rgb(20, 300), 0x222222u);
  IMG_set_statusbar(nullptr, nullptr, 0);
  EXPECT_EQ(IMG_print_bitmap(g.mH, dc.mDc, 5, 5, -1, 300), ImgErr_Empty_Rect);

  // The fast path: a header compression value from the file is drawn as
  // plain rows and kept.
  uint8_t *hdr = Img_Handle_Rec(g.mH)->mDib;
  Bytes_Put_U32(hdr + 16, 1, Byte_Little);
  IMG_set_croprect(g.mH, 10, 20, 30, 40);
  ASSERT_EQ(IMG_print_bitmap_fast(g.mH, dc.mDc, 0, 0, 30, 40), 0);
  EXPECT_EQ(Bytes_Get_U32(hdr + 16, Byte_Little), 1u);
  for (int32_t y = 0; y < 40; y += 3)
    for (int32_t x = 0; x < 30; x += 3) ASSERT_EQ(dc.Rgb(x, y), Pic_Rgb(p, x + 10, y + 20));
  Bytes_Put_U32(hdr + 16, 0, Byte_Little);
  // A crop left reaching past the bitmap is cut to it: nothing from outside.
  Img_Handle_Rec(g.mH)->mCropRect = ImgRect{40, 290, 100, 100};
  ASSERT_EQ(IMG_print_bitmap_fast(g.mH, dc.mDc, 0, 0, 50, 100), 0);
  for (int32_t y = 0; y < 100; y += 9)
    for (int32_t x = 0; x < 50; x += 7) ASSERT_EQ(dc.Rgb(x, y), Pic_Rgb(p, x, 200 + y));
  IMG_set_croprect(g.mH, 0, 0, 50, 300);

  // On a metafile the banded print leaves one stretched band per band.
  HDC emf = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(emf);
  ASSERT_EQ(IMG_print_bitmap(g.mH, emf, 0, 0, 200, 1200), 0);
  HENHMETAFILE mf = CloseEnhMetaFile(emf);
  int32_t stretches = 0;
  EnumEnhMetaFile(
      nullptr, mf,
      [](HDC, HANDLETABLE *, const ENHMETARECORD *aRec, int, LPARAM aArg) -> int {
        if (aRec->iType == EMR_STRETCHDIBITS) ++*reinterpret_cast<int32_t *>(aArg);
        return 1;
      },
      &stretches, nullptr);
  DeleteEnhMetaFile(mf);
  EXPECT_EQ(stretches, (1200 + 101) / 102);   // 200 pixels of 24 bits: 102 rows a band
}

TEST(ImgShowWin, DeviceDependentBitmapsAndEffects) {
  Settings s(1, 0);
  Pic p = Make_Pic(48, 32, 24, 6);
  Guard g(ImgshowWin_Handle_Of(p));
  intptr_t ddb = IMG_dib_to_ddb(g.mH, 48, 32);
  ASSERT_GT(ddb, 0);
  HBITMAP bmp = reinterpret_cast<HBITMAP>(ddb);
  DibDc plain(60, 40, 32), fx(60, 40, 32);
  ASSERT_EQ(IMG_display_ddb(bmp, plain.mDc, 4, 3), 0);
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 48; ++x) ASSERT_EQ(plain.Rgb(x + 4, y + 3), Pic_Rgb(p, x, y));
  IMGLOW_set_wipedelay(1);
  for (int32_t e = 0; e <= 11; ++e) {
    fx.Fill(0);
    ASSERT_EQ(IMG_display_ddb_effect(bmp, fx.mDc, 4, 3, e), 0) << e;
    for (int32_t y = 0; y < 32; y += 5)
      for (int32_t x = 0; x < 48; x += 5) ASSERT_EQ(fx.Rgb(x + 4, y + 3), Pic_Rgb(p, x, y)) << "effect " << e;
  }
  int32_t calls = 0;
  IMG_set_statusbar(&calls, Refuse_First, 1);
  fx.Fill(0);
  EXPECT_EQ(IMG_display_ddb_effect(bmp, fx.mDc, 0, 0, 4), ImgErr_Stopped);
  EXPECT_EQ(fx.Rgb(40, 10), 0u);   // the final copy was not made
  IMG_set_statusbar(nullptr, nullptr, 0);
  IMGLOW_set_wipedelay(0);   // measured again on the next effect
  EXPECT_EQ(IMG_display_ddb_effect(bmp, fx.mDc, 0, 0, 2), 0);
  EXPECT_GT(Img_Get_Wipedelay(), 0);
  DeleteObject(bmp);
  EXPECT_EQ(IMG_display_ddb(nullptr, plain.mDc, 0, 0), ImgErr_No_Bitmap);
  EXPECT_EQ(IMG_display_ddb(reinterpret_cast<HBITMAP>(plain.mDc), plain.mDc, 0, 0), ImgErr_No_Bitmap);
  EXPECT_EQ(IMG_dib_to_ddb(-1, 10, 10), ImgErr_Handle);
}

TEST(ImgShowWin, MergeWithRasterOperations) {
  Settings s(1, 0);
  TempDir dir;
  Pic a = Make_Pic(20, 10, 24, 1), b = Make_Pic(20, 10, 24, 2), white = Make_Pic(20, 10, 24);
  for (auto &v : white.mPix) v = 0xFFFFFF;
  std::string bPath = dir.Path("b.bmp"), wPath = dir.Path("w.bmp");
  Write_File(bPath, Make_Bmp(b));
  Write_File(wPath, Make_Bmp(white));
  Guard g(ImgshowWin_Handle_Of(a));
  struct Case {
    const std::string *path;
    uint32_t rop;
    int32_t x, y;
    const Pic *expect;
  } cases[] = {{&bPath, SRCCOPY, 0, 0, &b}, {&wPath, SRCAND, 0, 0, &a}, {&bPath, SRCCOPY, 500, 500, &a}};
  for (const Case &c : cases) {
    Guard m(IMG_merge_bitmap(g.mH, c.path->c_str(), c.rop, c.x, c.y));
    ASSERT_GE(m.mH, 0);
    EXPECT_EQ(Compare_Rgb(m.mH, *c.expect), "") << c.rop;
  }
  EXPECT_EQ(Compare_Rgb(g.mH, a), "");   // the first handle keeps its pixels
  EXPECT_EQ(IMG_merge_bitmap(g.mH, dir.Path("none.bmp").c_str(), SRCCOPY, 0, 0), ImgErr_Open);
  EXPECT_EQ(IMG_merge_bitmap(77, bPath.c_str(), SRCCOPY, 0, 0), ImgErr_Handle);
}

TEST(ImgShowWin, AnimationPlaysEveryFrameAtItsDelay) {
  Settings s(1, 0);
  LzwPlugin plugin;
  TempDir dir;
  std::vector<GifPic> frames;
  for (uint32_t i = 0; i < 3; ++i) {
    GifPic f = Gif_Pic(8, 6, 4, i + 1);
    f.mGce = true;
    f.mDelay = 10;
    frames.push_back(f);
  }
  std::string path = dir.Path("anim.gif");
  Write_File(path, Gif_File(Gif_Colours(4), frames));
  DibDc dc(16, 12, 32);
  DWORD start = GetTickCount();
  ASSERT_EQ(IMG_animate(dc.mDc, path.c_str(), 0, 0, 16, 12), 0);
  DWORD took = GetTickCount() - start;
  EXPECT_EQ(Img_Win_Animated_Frames(), 3);
  EXPECT_GE(took, 380u);   // three frames and the fourth wait, 100 ms each
  std::string bmp = dir.Path("still.bmp");
  Write_File(bmp, Make_Bmp(Make_Pic(4, 4, 8)));
  EXPECT_EQ(IMG_animate(dc.mDc, bmp.c_str(), 0, 0, 16, 12), ImgErr_Type);
  EXPECT_EQ(Img_Win_Animated_Frames(), 0);
}

TEST(ImgShowWin, DisplayWhileDecodingDrawsInStripes) {
  Settings s(1, 0);
  TempDir dir;
  struct Case {
    int32_t rows, destH, stripes;
  } cases[] = {{100, 100, 1}, {200, 200, 20}, {205, 213, 21}};
  for (const Case &c : cases) {
    DibDc dc(64, 220, 32);
    dc.Fill(0x5A);
    Pic p = Make_Pic(64, c.rows, 24, uint32_t(c.rows));
    std::string path = dir.Path("d.bmp");
    BmpOpts top;
    top.mTopDown = true;   // rows arrive from the top: drawn as they come
    Write_File(path, Make_Bmp(p, top));
    int32_t bands = 0;
    IMGLOW_set_dispfunc(Count_Bands, reinterpret_cast<intptr_t>(&bands));
    Guard g(IMG_decompress_bitmap_display(path.c_str(), dc.mDc, 0, 0, 64, c.destH, 0));
    IMGLOW_set_dispfunc(nullptr, 0);
    ASSERT_GE(g.mH, 0);
    EXPECT_EQ(bands, c.stripes) << c.rows;
    int32_t cx = -1, cy = -1, cw = 0, ch = 0;
    IMG_get_croprect(g.mH, &cx, &cy, &cw, &ch);
    EXPECT_EQ(cy, 0);
    EXPECT_EQ(ch, c.rows);
    // The stripes together are the picture a whole drawing gives (decoded
    // handles draw with their default gamma), down to the last row: exact
    // where the heights match, within a row where they do not.
    DibDc again(64, 220, 32);
    ASSERT_EQ(IMG_display_bitmap(g.mH, again.mDc, 0, 0, 64, c.destH), 0);
    for (int32_t y = 0; y < c.destH; ++y) {
      ASSERT_NE(dc.Rgb(7, y), 0x5A5A5Au) << c.rows << " row " << y << " not drawn";
      bool hit = false;
      for (int32_t d = -1; d <= 1 && !hit; ++d)
        hit = (d == 0 || c.rows != c.destH) && y + d >= 0 && y + d < c.destH && dc.Rgb(7, y) == again.Rgb(7, y + d);
      ASSERT_TRUE(hit) << c.rows << " row " << y;
    }
  }
  DibDc dc(8, 8, 32);
  EXPECT_EQ(IMG_decompress_bitmap_display(dir.Path("none").c_str(), dc.mDc, 0, 0, 10, 10, 0), ImgErr_Open);
}

// With the decode size limits in force the handle has fewer rows than the
// file: the display still ends with the whole squeezed picture drawn and
// the crop rectangle on the whole handle.
TEST(ImgShowWin, DisplayWhileDecodingASqueezedImage) {
  Settings s(1, 0);
  struct Limits {
    Limits() { IMGLOW_set_decompsize(32, 200); }
    ~Limits() { IMGLOW_set_decompsize(0, 0); }
  } limits;
  TempDir dir;
  Pic p = Make_Pic(64, 600, 24, 7);
  std::string path = dir.Path("s.bmp");
  BmpOpts top;
  top.mTopDown = true;
  Write_File(path, Make_Bmp(p, top));
  DibDc dc(32, 200, 32);
  dc.Fill(0x5A);
  Guard g(IMG_decompress_bitmap_display(path.c_str(), dc.mDc, 0, 0, 32, 200, 0));
  ASSERT_GE(g.mH, 0);
  ASSERT_EQ(Hdl_Hdr(g.mH).mHeight, 200);
  int32_t cx = -1, cy = -1, cw = 0, ch = 0;
  IMG_get_croprect(g.mH, &cx, &cy, &cw, &ch);
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(cy, 0);
  EXPECT_EQ(cw, 32);
  EXPECT_EQ(ch, 200);
  IMG_set_croprect(g.mH, 0, 0, 32, 200);
  DibDc again(32, 200, 32);
  ASSERT_EQ(IMG_display_bitmap(g.mH, again.mDc, 0, 0, 32, 200), 0);
  for (int32_t y = 0; y < 200; ++y) ASSERT_EQ(dc.Rgb(7, y), again.Rgb(7, y)) << "row " << y;
}

// A window whose procedure counts the size changes that reach it.
int32_t wSizes;
LRESULT CALLBACK Counting_Proc(HWND aWnd, UINT aMsg, WPARAM aWp, LPARAM aLp) {
  if (aMsg == WM_SIZE) ++wSizes;
  return DefWindowProcW(aWnd, aMsg, aWp, aLp);
}

HWND Counting_Window(int32_t aCw, int32_t aCh) {
  static bool registered;
  if (!registered) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Counting_Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PixvaneZoomTest";
    registered = RegisterClassW(&wc) != 0;
  }
  RECT r = {0, 0, aCw, aCh};
  AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
  return CreateWindowW(L"PixvaneZoomTest", L"zoom", WS_OVERLAPPEDWINDOW, 0, 0, r.right - r.left, r.bottom - r.top,
                       nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void Expect_Crop(ImgHdl aHdl, int32_t x, int32_t y, int32_t w, int32_t h) {
  int32_t cx, cy, cw, ch;
  IMG_get_croprect(aHdl, &cx, &cy, &cw, &ch);
  EXPECT_EQ(cx, x);
  EXPECT_EQ(cy, y);
  EXPECT_EQ(cw, w);
  EXPECT_EQ(ch, h);
}

int32_t Bar_Range(HWND aWnd, int aBar) {
  int lo = 0, hi = 0;
  GetScrollRange(aWnd, aBar, &lo, &hi);
  return hi - lo;
}

TEST(ImgShowWin, ZoomAndScrollSetTheCropAndTheBars) {
  Guard g(ImgshowWin_Handle_Of(Make_Pic(400, 300, 24)));
  HWND wnd = Counting_Window(200, 100);
  ASSERT_TRUE(wnd);
  ASSERT_EQ(IMG_zoom_bitmap(g.mH, wnd, 200), 0);   // the crop takes the window's proportions
  Expect_Crop(g.mH, 100, 100, 200, 100);
  EXPECT_EQ(Bar_Range(wnd, SB_HORZ), 200);
  EXPECT_EQ(Bar_Range(wnd, SB_VERT), 200);
  RECT rc;
  ASSERT_EQ(IMG_zoom_bitmap(g.mH, wnd, 50), 0);   // the whole image: the bars go
  Expect_Crop(g.mH, 0, 0, 400, 300);
  EXPECT_EQ(GetWindowLongW(wnd, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0);

  // One to one keeping the centre: the bars' comings and goings do not
  // reach the application's procedure, and it is back afterwards.
  wSizes = 0;
  int32_t shown = IMG_zoom_bitmap_1_to_1(g.mH, wnd, 100, 1);
  EXPECT_EQ(wSizes, 0);
  EXPECT_EQ(GetWindowLongPtrW(wnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(Counting_Proc));
  GetClientRect(wnd, &rc);
  EXPECT_EQ(shown & 0xFFFF, rc.right);
  EXPECT_EQ(shown >> 16, rc.bottom);
  int32_t cx, cy, w, h;
  IMG_get_croprect(g.mH, &cx, &cy, &w, &h);
  EXPECT_EQ(w, rc.right);
  EXPECT_EQ(h, rc.bottom);
  EXPECT_EQ(Bar_Range(wnd, SB_HORZ), 400 - w);

  // A line down on the vertical bar moves a sixteenth of the range.
  int32_t range = 300 - h, before = cy;
  SetScrollPos(wnd, SB_VERT, cy, FALSE);
  int32_t r = IMG_scroll_bitmap(g.mH, wnd, SB_LINEDOWN, 0, WM_VSCROLL);
  IMG_get_croprect(g.mH, &cx, &cy, &w, &h);
  EXPECT_EQ(cy, before + (range / 16 ? range / 16 : range / 4 ? range / 4 : range));
  EXPECT_EQ(r, 4);   // the contents moved up
  EXPECT_EQ(GetScrollPos(wnd, SB_VERT), cy);
  EXPECT_EQ(IMG_scroll_bitmap(g.mH, wnd, SB_LINEUP, 0, WM_VSCROLL), 3);
  SetScrollPos(wnd, SB_HORZ, 0, FALSE);
  IMG_set_croprect(g.mH, 0, cy, w, h);
  EXPECT_EQ(IMG_scroll_bitmap(g.mH, wnd, SB_LINEUP, 0, WM_HSCROLL), 0);   // already at the left edge

  // Zoom rectangles and crop rectangles with scroll bars.
  IMG_set_croprect(g.mH, 0, 0, rc.right, rc.bottom);
  int32_t in[4] = {0, 0, rc.right / 2, rc.bottom / 2};
  ASSERT_EQ(IMG_zoom_bitmap_rect(g.mH, wnd, in, nullptr, 0), 0);
  Expect_Crop(g.mH, 0, 0, rc.right / 2, rc.bottom / 2);
  int32_t img[4] = {350, 280, 100, 100};
  ASSERT_EQ(IMG_zoom_bitmap_rect(g.mH, wnd, nullptr, img, 1), 0);
  Expect_Crop(g.mH, 300, 200, 100, 100);
  GetClientRect(wnd, &rc);
  EXPECT_EQ(IMG_set_croprect_scroll(g.mH, wnd, 0, 0, 100, 50, 0), rc.right * 100 / 100);
  EXPECT_EQ(IMG_zoom_bitmap(-1, wnd, 100), ImgErr_Handle);
  EXPECT_EQ(IMG_scroll_bitmap(-1, wnd, 0, 0, WM_HSCROLL), ImgErr_Handle);
  DestroyWindow(wnd);
}

TEST(ImgShowWin, AspectDisplayRedrawsWhenItsBarsComeOrGo) {
  Settings s(1, 0);
  Guard g(ImgshowWin_Handle_Of(Make_Pic(400, 300, 24)));
  HWND wnd = Counting_Window(200, 150);
  DibDc dc(200, 150, 32);
  EXPECT_EQ(IMG_display_bitmap_aspect(g.mH, dc.mDc, wnd, 0, 0, 200, 150, 100), 1);   // bars appeared: redrawn
  EXPECT_NE(GetWindowLongW(wnd, GWL_STYLE) & WS_HSCROLL, 0);
  EXPECT_EQ(IMG_display_bitmap_aspect(g.mH, dc.mDc, wnd, 0, 0, 200, 150, 100), 0);   // nothing changed now
  EXPECT_EQ(IMG_display_bitmap_aspect(g.mH, dc.mDc, wnd, 0, 0, 200, 150, 0), 1);     // the whole image: bars go
  EXPECT_EQ(Img_Handle_Rec(g.mH)->mRedisplayGuard, 0);
  DestroyWindow(wnd);
}

}  // namespace


}  // namespace imgshow_win_test

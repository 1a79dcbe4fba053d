// The banded renderer without a device: bands are drawn onto a canvas in
// memory through their own colour tables, and compared with the handle's
// pixels (exact where the scale is a whole ratio), band by band geometry,
// tone tables, the choice of mode, scale-to-gray, diffusion to one bit,
// progress and hostile sizes.
#include "imgrender.h"

#include <gtest/gtest.h>

#include <vector>

#include "imgdec.h"
#include "imgset.h"
#include "pixtest_util.h"

namespace imgrender_test {

using namespace pixtest;

namespace {

// A device in memory: 0xRRGGBB per pixel, and the bands it was given.
struct Canvas {
  int32_t mW = 0, mH = 0;
  std::vector<uint32_t> mPix;
  std::vector<ImgRect> mBands;
  std::vector<int32_t> mBandBits;
};

void Canvas_Draw(void *aCtx, ImgHdl aBand) {
  Canvas *c = static_cast<Canvas *>(aCtx);
  ImgHdlRec *b = Img_Handle_Rec(aBand);
  c->mBands.push_back(b->mDispRect);
  DibHdr h = Hdl_Hdr(aBand);
  c->mBandBits.push_back(h.mBits);
  EXPECT_EQ(h.mHeight, b->mDispRect.mH);
  for (int32_t y = 0; y < b->mDispRect.mH; ++y)
    for (int32_t x = 0; x < b->mDispRect.mW; ++x) {
      int32_t dx = b->mDispRect.mX + x, dy = b->mDispRect.mY + y;
      if (dx >= 0 && dy >= 0 && dx < c->mW && dy < c->mH) c->mPix[size_t(dy) * size_t(c->mW) + size_t(dx)] = Hdl_Rgb(aBand, x, y);
    }
}

Canvas Render(ImgHdl aHdl, int32_t aW, int32_t aH, int32_t aMode = Img_Mode_Copy, int32_t *aResult = nullptr,
              bool aReport = false) {
  Canvas c;
  c.mW = aW;
  c.mH = aH;
  c.mPix.assign(size_t(aW) * size_t(aH), 0xABCDEF);
  uint8_t tone[256];
  if (aMode == Img_Mode_Mono) Img_Tone_Table_Mono(Img_Handle_Rec(aHdl), false, tone);
  else img_tone_table(aHdl, tone);
  int32_t r = Img_Render_Bands(aHdl, 0, 0, aW, aH, aMode, aReport, tone, Canvas_Draw, &c);
  if (aResult) *aResult = r;
  else EXPECT_EQ(r, 0);
  return c;
}

ImgHdl Imgrender_Handle_Of(const Pic &aP) {
  ImgHdl h = Decode(Make_Bmp(aP));
  EXPECT_GE(h, 0);
  IMG_set_gamma(h, 100);
  return h;
}

struct AliasOn {
  AliasOn() { IMGLOW_set_alias(1); }
  ~AliasOn() { IMGLOW_set_alias(0); }
};

TEST(ImgRender, BandRowsStayUnderTheBandBytesAndNeverReachZero) {
  struct Case {
    int32_t width, bits, rows;
  } cases[] = {
      {100, 24, 204},                       // (61440 - 40) / 300
      {100, 8, (61440 - 1024 - 40) / 100},  // the colour table counts too
      {1000, 1, (61440 - 8 - 40) / 128},
      {600000, 1, 1},                       // a row wider than a band: still one row
      {800000000, 24, 0},                   // row bytes beyond 31 bits
  };
  for (const Case &c : cases) EXPECT_EQ(Img_Band_Rows(c.width, c.bits), c.rows) << c.width << "x" << c.bits;
}

TEST(ImgRender, BandsGoFromTheBottomUpWithTheRemainderOnTop) {
  Pic p = Make_Pic(100, 40, 24);
  Guard g(Imgrender_Handle_Of(p));
  Canvas c = Render(g.mH, 100, 1000);
  ASSERT_EQ(c.mBands.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(c.mBands[size_t(i)].mH, 204);
    EXPECT_EQ(c.mBands[size_t(i)].mY, 1000 - 204 * (i + 1));
  }
  EXPECT_EQ(c.mBands[4].mY, 0);
  EXPECT_EQ(c.mBands[4].mH, 1000 - 4 * 204);
}

// Whole ratios (1:1, 2:1 and 1:2) sample exactly the pixel they name, for
// every depth and a crop that starts on an odd column.
TEST(ImgRender, CopyModeMatchesTheHandlesPixels) {
  for (int32_t bits : {1, 4, 8, 24}) {
    Pic p = Make_Pic(37, 23, bits, uint32_t(bits));
    Guard g(Imgrender_Handle_Of(p));
    struct Scale {
      int32_t cx, cy, cw, ch, w, h;
    } scales[] = {{0, 0, 37, 23, 37, 23}, {3, 5, 20, 10, 40, 20}, {5, 1, 30, 20, 15, 10}, {1, 0, 36, 23, 36, 23}};
    for (const Scale &s : scales) {
      IMG_set_croprect(g.mH, s.cx, s.cy, s.cw, s.ch);
      Canvas c = Render(g.mH, s.w, s.h);
      for (int32_t y = 0; y < s.h; ++y)
        for (int32_t x = 0; x < s.w; ++x) {
          int32_t sx = s.cx + x * s.cw / s.w, sy = s.cy + y * s.ch / s.h;
          // Rows are sampled from the bottom: with a shrink the rows met
          // are counted from the crop's bottom edge.
          if (s.h < s.ch) sy = s.cy + s.ch - 1 - (s.h - 1 - y) * s.ch / s.h;
          ASSERT_EQ(c.mPix[size_t(y) * size_t(s.w) + size_t(x)], Pic_Rgb(p, sx, sy))
              << bits << " bits, " << s.w << "x" << s.h << " at " << x << "," << y;
        }
    }
  }
}

TEST(ImgRender, CropOutsideTheBitmapIsCutToIt) {
  Pic p = Make_Pic(10, 10, 8);
  Guard g(Imgrender_Handle_Of(p));
  Img_Handle_Rec(g.mH)->mCropRect = ImgRect{50, -7, 1000, 1000};   // as a caller might leave it
  Canvas c = Render(g.mH, 4, 4);
  EXPECT_EQ(c.mPix[0], Pic_Rgb(p, 9, 2));   // the last column; rows sampled from the bottom
}

TEST(ImgRender, ToneTables) {
  Pic p = Make_Pic(4, 4, 24);
  Guard g(Imgrender_Handle_Of(p));
  ImgHdlRec *rec = Img_Handle_Rec(g.mH);
  uint8_t t[256];
  ASSERT_EQ(img_tone_table(g.mH, t), 0);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(t[i], i);
  rec->mContrast = -128;
  img_tone_table(g.mH, t);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(t[i], 128);
  rec->mContrast = 0;
  rec->mGamma = 200;   // brighter mid-tones, ends kept
  img_tone_table(g.mH, t);
  EXPECT_EQ(t[0], 0);
  EXPECT_GT(t[64], 64);
  EXPECT_EQ(t[255], 255);
  rec->mGamma = -5;    // a nonsense gamma is taken as neutral
  img_tone_table(g.mH, t);
  EXPECT_EQ(t[100], 100);
  Img_Tone_Table_Mono(rec, true, t);
  EXPECT_EQ(t[0], 24);
  EXPECT_EQ(t[128], 198);
  EXPECT_EQ(t[255], 255);
  EXPECT_EQ(img_tone_table(-1, t), ImgErr_Handle);
}

TEST(ImgRender, ModeByDeviceAndImage) {
  struct Case {
    int32_t colours;
    bool ps, alias;
    int32_t bits, mode;
  } cases[] = {
      {2, false, false, 24, Img_Mode_Mono}, {2, true, false, 24, Img_Mode_Copy}, {-1, false, false, 24, Img_Mode_Copy},
      {2, false, false, 1, Img_Mode_Copy},  {16, false, false, 8, Img_Mode_Copy}, {2, false, true, 1, Img_Mode_Gray},
      {-1, false, true, 8, Img_Mode_Copy},
  };
  for (const Case &c : cases) {
    IMGLOW_set_alias(c.alias);
    EXPECT_EQ(Img_Choose_Mode(c.colours, c.ps, c.bits), c.mode) << c.colours << " " << c.bits;
  }
  IMGLOW_set_alias(5);
  EXPECT_EQ(Img_Get_Alias(), 2);
  IMGLOW_set_alias(0);
  EXPECT_EQ(Img_Get_Alias(), 0);
}

// Scale-to-gray: a 1-bit image at half size, 3 x 3 boxes.
TEST(ImgRender, ScaleToGrayCountsBlackPixels) {
  AliasOn on;
  Pic p = Make_Pic(24, 24, 1);
  for (int32_t y = 0; y < 24; ++y)
    for (int32_t x = 0; x < 24; ++x) p.At(x, y) = x >= 12;   // left half black
  Guard g(Imgrender_Handle_Of(p));
  Canvas c = Render(g.mH, 12, 12, Img_Mode_Gray);
  ASSERT_EQ(c.mBandBits[0], 8);
  for (int32_t y = 0; y < 12; ++y) {
    EXPECT_EQ(c.mPix[size_t(y) * 12 + 2], 0x000000u) << y;
    EXPECT_EQ(c.mPix[size_t(y) * 12 + 9], 0xFFFFFFu) << y;
    uint32_t edge = c.mPix[size_t(y) * 12 + 6] & 0xFF;
    EXPECT_GT(edge, 0u);
    EXPECT_LT(edge, 255u);
  }
  // At its own size it is a plain copy.
  Canvas same = Render(g.mH, 24, 24, Img_Mode_Gray);
  EXPECT_EQ(same.mBandBits[0], 1);
}

TEST(ImgRender, DiffusionToOneBitKeepsTheShareOfWhite) {
  for (uint32_t level : {0u, 128u, 255u}) {
    Pic p = Make_Pic(64, 64, 24);
    for (auto &v : p.mPix) v = level * 0x010101u;
    Guard g(Imgrender_Handle_Of(p));
    Canvas c = Render(g.mH, 64, 64, Img_Mode_Mono);
    ASSERT_EQ(c.mBandBits[0], 1);
    size_t white = 0;
    for (uint32_t v : c.mPix) white += v == 0xFFFFFF;
    double share = double(white) / double(c.mPix.size());
    EXPECT_NEAR(share, level / 255.0, 0.03) << level;
  }
}

int32_t Imgrender_Stop_At(void *aCtx, int32_t) {
  int32_t *left = static_cast<int32_t *>(aCtx);
  return --*left < 0 ? ImgErr_Stopped : 0;
}

TEST(ImgRender, ProgressStopsTheRenderingWithItsAnswer) {
  Pic p = Make_Pic(100, 50, 24);
  Guard g(Imgrender_Handle_Of(p));
  int32_t left = 300;
  IMG_set_statusbar(&left, Imgrender_Stop_At, 1);
  int32_t r = 0;
  Canvas c = Render(g.mH, 100, 1000, Img_Mode_Copy, &r, true);
  EXPECT_EQ(r, ImgErr_Stopped);
  EXPECT_EQ(c.mBands.size(), 1u);   // the first band (204 rows) was drawn, the second stopped
  left = 0;
  Canvas quiet = Render(g.mH, 100, 1000, Img_Mode_Copy, &r, false);   // display does not report
  EXPECT_EQ(r, 0);
  IMG_set_statusbar(nullptr, nullptr, 0);
}

TEST(ImgRender, HostileSizesEndInCodes) {
  Pic p = Make_Pic(8, 8, 24);
  Guard g(Imgrender_Handle_Of(p));
  uint8_t t[256];
  img_tone_table(g.mH, t);
  EXPECT_EQ(Img_Render_Bands(g.mH, 0, 0, 0, 10, 0, false, t, Canvas_Draw, nullptr), ImgErr_Empty_Rect);
  EXPECT_EQ(Img_Render_Bands(g.mH, 0, 0, 10, -3, 0, false, t, Canvas_Draw, nullptr), ImgErr_Empty_Rect);
  EXPECT_EQ(Img_Render_Bands(g.mH, 0, 0, 900000000, 2, 0, false, t, Canvas_Draw, nullptr), ImgErr_Memory);
  EXPECT_EQ(Img_Render_Bands(-4, 0, 0, 10, 10, 0, false, t, Canvas_Draw, nullptr), ImgErr_Handle);
  // A destination whose far edge lies past the 32-bit range (found by fuzzing).
  EXPECT_EQ(Img_Render_Bands(g.mH, 0, INT32_MAX - 8, 10, 10, 0, false, t, Canvas_Draw, nullptr), ImgErr_Empty_Rect);
  EXPECT_EQ(Img_Render_Bands(g.mH, INT32_MAX, 0, 1, 10, 0, false, t, Canvas_Draw, nullptr), ImgErr_Empty_Rect);
  // A 1-bit row wider than a band is drawn one row per band.
  Pic wide = Make_Pic(8, 2, 1);
  Guard w(Imgrender_Handle_Of(wide));
  Canvas c;
  EXPECT_EQ(Img_Render_Bands(w.mH, 0, 0, 600000, 2, 0, false, t, [](void *aCtx, ImgHdl) { ++*static_cast<int *>(aCtx); },
                             &c.mW),
            0);
  EXPECT_EQ(c.mW, 2);
  // The band handles are gone again.
  EXPECT_EQ(Img_Handle_Slots(), w.mH + 1);
}

}  // namespace

}  // namespace imgrender_test

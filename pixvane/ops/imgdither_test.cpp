// Dithering to one bit and to the fixed palettes: the thresholds of the
// ordered dithers and the halftone screen, the diffusion weights, the
// palettes of the results, the width limits of the colour diffusions, and
// refusals and stops that leave the handle as it was.
#include "imgdither.h"

#include <gtest/gtest.h>

#include "pixtest_ops.h"

namespace imgdither_test {

using namespace pixtest;

namespace {

typedef int32_t (*DitherFn)(ImgHdl);
const DitherFn kAll[] = {IMG_bayer_mono, IMG_halftone_mono, IMG_diffusion_mono,
                         IMG_bayer_color, IMG_diffusion_color, IMG_mediancut_color};

// The set pixels of an 8 x 8 one-bit result by storage row (0 the bottom).
std::string Set_Cells(ImgHdl aHdl) {
  std::string s;
  for (int32_t sy = 0; sy < 8; ++sy)
    for (int32_t x = 0; x < 8; ++x)
      if (Hdl_Pixel(aHdl, x, 7 - sy)) s += "(" + std::to_string(x) + "," + std::to_string(sy) + ")";
  return s;
}

int32_t Count_Set(ImgHdl aHdl) {
  Pic p = Hdl_Pic(aHdl);
  int32_t n = 0;
  for (uint32_t v : p.mPix) n += v != 0;
  return n;
}

TEST(ImgDither, OrderedMonoThresholds) {
  struct Case {
    DitherFn mFn;
    uint32_t mLevel;
    int32_t mSet;          // set pixels in an 8 x 8 tile
    const char *mCells;    // which, when few
  } cases[] = {
      {IMG_bayer_mono, 255, 64, nullptr},
      {IMG_bayer_mono, 4, 0, ""},
      {IMG_bayer_mono, 5, 2, "(0,0)(4,4)"},   // the two cells of threshold 4
      {IMG_bayer_mono, 128, 32, nullptr},     // thresholds below 128
      {IMG_halftone_mono, 0, 0, ""},
      {IMG_halftone_mono, 1, 1, "(6,1)"},     // the one cell of threshold 0
      {IMG_halftone_mono, 128, 32, nullptr},
  };
  for (const Case &c : cases) {
    PicHdl h(Gray_Pic(8, 8, c.mLevel));
    ASSERT_EQ(0, c.mFn(h.mH));
    DibHdr d = Hdl_Hdr(h.mH);
    EXPECT_EQ(1, d.mBits);
    EXPECT_EQ(c.mSet, Count_Set(h.mH)) << c.mLevel;
    if (c.mCells) {
      EXPECT_EQ(c.mCells, Set_Cells(h.mH)) << c.mLevel;
    }
    Pic p = Hdl_Pic(h.mH);
    EXPECT_EQ(0u, p.mTable[0]);
    EXPECT_EQ(0xFFFFFFu, p.mTable[1]);
  }
}

TEST(ImgDither, BayerColourOfWhiteDependsOnTheLuminanceThreshold) {
  PicHdl h(Gray_Pic(9, 8, 255));   // odd width: the last byte's low half stands for nothing
  ASSERT_EQ(0, IMG_bayer_color(h.mH));
  EXPECT_EQ(4, Hdl_Hdr(h.mH).mBits);
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 9; ++x) {
      uint32_t want = img_dither_matrix[x & 7][(7 - y) & 7] < 213 ? 15 : 7;
      EXPECT_EQ(want, Hdl_Pixel(h.mH, x, y)) << x << "," << y;
    }
  Pic p = Hdl_Pic(h.mH);
  EXPECT_EQ(0xFFFFFFu, p.mTable[15]);   // the "pcx" colours
  EXPECT_EQ(0x808080u, p.mTable[7]);
  EXPECT_EQ(0x000080u, p.mTable[4]);
}

TEST(ImgDither, PaletteImagesAreReadThroughTheirColours) {
  // A reversed gray table: index 0 is white. Dithering follows the colours.
  std::vector<uint32_t> rev(256);
  for (uint32_t i = 0; i < 256; ++i) rev[i] = (255 - i) * 0x010101u;
  PicHdl h(Solid_Pic(8, 8, 8, 0, rev));
  ASSERT_EQ(0, IMG_bayer_mono(h.mH));
  EXPECT_EQ(64, Count_Set(h.mH));
  // A 4-bit image too.
  PicHdl f(Solid_Pic(8, 8, 4, 3, {0, 0, 0, 0xFFFFFF}));
  ASSERT_EQ(0, IMG_halftone_mono(f.mH));
  EXPECT_EQ(64, Count_Set(f.mH));
}

TEST(ImgDither, StuckiWeightsAndScanDirection) {
  // Rows of width 3 with two spare cells either side.
  int32_t buf[3][7] = {};
  int32_t *rows[3] = {buf[0] + 2, buf[1] + 2, buf[2] + 2};
  rows[0][0] = 100;   // black, error 100, running left to right
  uint8_t out[1] = {};
  img_stucki_row(out, rows, 1, 0);
  EXPECT_EQ(0, out[0]);
  EXPECT_EQ(19, buf[0][3]);   // 8e/42 to the next pixel
  EXPECT_EQ(9, buf[0][4]);    // 4e/42 to the one after
  EXPECT_EQ(19, buf[1][2]);   // below
  EXPECT_EQ(9, buf[1][1]);
  EXPECT_EQ(4, buf[1][0]);    // e/21 two to the left, a spare cell
  EXPECT_EQ(9, buf[2][2]);
  EXPECT_EQ(2, buf[2][4]);    // e/42 two rows below, two to the right
  // Odd rows run right to left: the error of the last pixel goes leftwards.
  int32_t b2[3][7] = {};
  int32_t *r2[3] = {b2[0] + 2, b2[1] + 2, b2[2] + 2};
  r2[0][2] = 200;   // white, error -55
  uint8_t o2[1] = {};
  img_stucki_row(o2, r2, 3, 1);
  EXPECT_EQ(0x20, o2[0] & 0x20);
  EXPECT_EQ(-55 * 8 / 42, b2[0][3]);
  EXPECT_EQ(0, b2[0][5]);
}

TEST(ImgDither, DiffusionKeepsTheMeanLevel) {
  for (uint32_t level : {32u, 128u, 200u}) {
    PicHdl h(Gray_Pic(64, 48, level));
    ASSERT_EQ(0, IMG_diffusion_mono(h.mH));
    double white = double(Count_Set(h.mH)) / (64 * 48);
    EXPECT_NEAR(level / 255.0, white, 0.03) << level;
  }
}

TEST(ImgDither, BurkesSharesAndPaletteChoice) {
  ImgBgrl cur[6] = {}, next[6] = {};
  cur[2] = {200, 0, 0, 0};   // blue 200: the "pcx" blue at 128, error 72
  uint8_t out[1] = {};
  uint8_t pcx[1064] = {};
  pcx[14] = 4;
  img_default_palette(pcx, "pcx");
  img_burkes_16_row(out, cur + 2, next + 2, 1, pcx + 40);
  EXPECT_EQ(0x40, out[0]);
  EXPECT_EQ(72 >> 2, cur[3].mB);
  EXPECT_EQ(72 >> 3, cur[4].mB);
  EXPECT_EQ(72 >> 4, next[0].mB);
  EXPECT_EQ(72 >> 3, next[1].mB);
  EXPECT_EQ(72 >> 2, next[2].mB);
  EXPECT_EQ(72 >> 4, next[4].mB);
}

TEST(ImgDither, MediancutKeepsColoursOfTheCube) {
  Pic p = Make_Pic(37, 23, 24, 5);
  for (auto &v : p.mPix) {   // snap every pixel to a 3-3-2 colour
    uint32_t r = ((v >> 16) & 255) >> 5, g = ((v >> 8) & 255) >> 5, b = (v & 255) >> 6;
    v = (r * 255 / 7) << 16 | (g * 255 / 7) << 8 | (b * 255 / 3);
  }
  PicHdl h(p);
  ASSERT_EQ(0, IMG_mediancut_color(h.mH));
  EXPECT_EQ(8, Hdl_Hdr(h.mH).mBits);
  EXPECT_EQ("", Compare_Rgb(h.mH, p));
}

TEST(ImgDither, ColourDiffusionsStopAtTheirWidthLimits) {
  struct Case {
    DitherFn mFn;
    int32_t mWidth;
    int32_t mWant;
  } cases[] = {
      {IMG_diffusion_color, 1324, 0}, {IMG_diffusion_color, 1325, ImgErr_Memory},
      {IMG_mediancut_color, 1980, 0}, {IMG_mediancut_color, 1981, ImgErr_Memory},
  };
  for (const Case &c : cases) {
    PicHdl h(Make_Pic(c.mWidth, 3, 24));
    EXPECT_EQ(c.mWant, c.mFn(h.mH)) << c.mWidth;
    EXPECT_EQ(c.mWant ? 24 : c.mFn == IMG_mediancut_color ? 8 : 4, Hdl_Hdr(h.mH).mBits);
  }
}

TEST(ImgDither, DiffusedColoursFollowTheImage) {
  // A colour ramp keeps its mean colour through both diffusions.
  Pic p = Solid_Pic(60, 40, 24, 0);
  for (int32_t y = 0; y < 40; ++y)
    for (int32_t x = 0; x < 60; ++x) p.At(x, y) = uint32_t(x * 4) << 16 | uint32_t(y * 6) << 8 | 0x60;
  for (DitherFn fn : {IMG_diffusion_color, IMG_mediancut_color}) {
    PicHdl h(p);
    ASSERT_EQ(0, fn(h.mH));
    double sum[3] = {}, want[3] = {};
    for (int32_t y = 0; y < 40; ++y)
      for (int32_t x = 0; x < 60; ++x)
        for (int c = 0; c < 3; ++c) {
          sum[c] += (Hdl_Rgb(h.mH, x, y) >> (8 * c)) & 255;
          want[c] += (p.At(x, y) >> (8 * c)) & 255;
        }
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(want[c] / 2400, sum[c] / 2400, 12) << c;
  }
}

TEST(ImgDither, RefusalsAndStopsLeaveTheHandle) {
  for (DitherFn fn : kAll) {
    EXPECT_EQ(ImgErr_Handle, fn(-1));
    EXPECT_EQ(ImgErr_Handle, fn(4000));
    PicHdl one(Make_Pic(9, 5, 1));
    Bytes before = Hdl_Bytes(one.mH);
    EXPECT_EQ(ImgErr_Type, fn(one.mH));
    EXPECT_EQ(before, Hdl_Bytes(one.mH));
    for (int32_t bits : {4, 8, 24}) {
      PicHdl h(Make_Pic(11, 7, bits));
      Bytes was = Hdl_Bytes(h.mH);
      {
        StopAfter stop(3);
        EXPECT_EQ(ImgErr_Stopped, fn(h.mH));
      }
      EXPECT_EQ(was, Hdl_Bytes(h.mH));
      EXPECT_EQ(0, fn(h.mH));
    }
  }
}

TEST(ImgDither, ResolutionAndOtherHeaderFieldsStay) {
  BmpOpts o;
  o.mXRes = 3780;   // 96 dots per inch
  o.mYRes = 2835;
  PicHdl h(Make_Pic(10, 10, 24), o);
  DibHdr was = Hdl_Hdr(h.mH);
  ASSERT_EQ(0, IMG_diffusion_color(h.mH));
  DibHdr d = Hdl_Hdr(h.mH);
  EXPECT_EQ(was.mXRes, d.mXRes);
  EXPECT_EQ(was.mYRes, d.mYRes);
  EXPECT_EQ(uint32_t(img_bytes_per_row(10, 4) * 10), d.mSizeImage);
  EXPECT_EQ(img_bytes_per_row(10, 4), Img_Handle_Rec(h.mH)->mRowBytes);
}

}  // namespace

}  // namespace imgdither_test

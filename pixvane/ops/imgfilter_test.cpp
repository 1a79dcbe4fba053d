// Sharpening, smoothing and convolution: the weights, which neighbour
// each kernel row weighs, the bottom and top rows, bands of a single row
// for very wide images, the depths refused, and stops that keep the rows
// already filtered.
#include "imgfilter.h"

#include <gtest/gtest.h>

#include "pixtest_ops.h"

namespace imgfilter_test {

using namespace pixtest;

namespace {

// A gray 8-bit picture from a function of (x, y), y from the top.
template <typename Fn>
Pic Gray8(int32_t aW, int32_t aH, Fn aLevel) {
  std::vector<uint32_t> ramp(256);
  for (uint32_t i = 0; i < 256; ++i) ramp[i] = i * 0x010101u;
  Pic p = Solid_Pic(aW, aH, 8, 0, ramp);
  for (int32_t y = 0; y < aH; ++y)
    for (int32_t x = 0; x < aW; ++x) p.At(x, y) = uint32_t(aLevel(x, y));
  return p;
}

TEST(ImgFilter, SmoothingWeightsTheCentre) {
  // One bright pixel in a 24-bit field, one row above the bottom; amount 0
  // smooths with weight 17: (17 v + the sum of the 8 neighbours) / 25.
  // Rows are filtered from the bottom up and left to right in place, so the
  // left neighbour is already smoothed (to (17 x 100 + 7 x 100 + 200) / 25
  // = 104) and the bottom row, stored as it was, is 100.
  Pic p = Gray_Pic(7, 7, 100);
  p.At(3, 5) = 0xC8C8C8;   // 200
  PicHdl h(p);
  ASSERT_EQ(0, IMG_sharpen_bitmap(h.mH, 0));
  EXPECT_EQ(uint32_t((17 * 200 + 104 + 7 * 100) / 25) * 0x010101u, Hdl_Rgb(h.mH, 3, 5));
  EXPECT_EQ(104u * 0x010101u, Hdl_Rgb(h.mH, 2, 5));
  EXPECT_LT(0x646464u, Hdl_Rgb(h.mH, 3, 4));   // above: sees the smoothed centre
  for (int32_t x = 0; x < 7; ++x) EXPECT_EQ(0x646464u, Hdl_Rgb(h.mH, x, 6));
}

TEST(ImgFilter, SharpeningRaisesContrastAndLeavesFlatAreas) {
  // Rows are smoothed in place left to right with truncating division, so
  // right of an edge the smoothed level settles one below the area's and
  // sharpening leaves it one above; left of it the area stays flat.
  Pic p = Gray8(32, 12, [](int32_t x, int32_t) { return x < 16 ? 80 : 160; });
  PicHdl h(p);
  ASSERT_EQ(0, IMG_sharpen_bitmap(h.mH, 100));
  for (int32_t y = 0; y < 11; ++y) {
    EXPECT_EQ(80u, Hdl_Pixel(h.mH, 3, y));
    EXPECT_EQ(161u, Hdl_Pixel(h.mH, 28, y));
    EXPECT_LT(Hdl_Pixel(h.mH, 15, y), 80u) << y;    // the edge overshoots on both sides
    EXPECT_GT(Hdl_Pixel(h.mH, 16, y), 160u) << y;
  }
  // Amounts past the accepted range act as its ends.
  PicHdl a(p), b(p);
  ASSERT_EQ(0, IMG_sharpen_bitmap(a.mH, 5000));
  ASSERT_EQ(0, IMG_sharpen_bitmap(b.mH, 143));
  EXPECT_EQ(Hdl_Bytes(b.mH), Hdl_Bytes(a.mH));
  ASSERT_EQ(0, IMG_sharpen_bitmap(a.mH, -5000));
}

TEST(ImgFilter, KernelRowsWeighBelowSelfAbove) {
  Pic p = Gray8(6, 5, [](int32_t x, int32_t y) { return 10 * y + x; });
  struct Case {
    int8_t mK[9];
    int32_t mDy;   // the output takes the row this far down (+1 below, -1 above)
  } cases[] = {
      {{0, 0, 0, 0, 1, 0, 0, 0, 0}, 0},
      {{0, 1, 0, 0, 0, 0, 0, 0, 0}, 1},
      {{0, 0, 0, 0, 0, 0, 0, 1, 0}, -1},
  };
  for (const Case &c : cases) {
    PicHdl h(p);
    ASSERT_EQ(0, IMG_process_bitmap(h.mH, 0, c.mK));
    for (int32_t y = 0; y < 5; ++y)
      for (int32_t x = 1; x < 5; ++x) {   // the inner columns
        int32_t from = y + c.mDy;
        if (from > 4) from = 4;   // the bottom row is its own lower neighbour
        if (from < 0) from = 0;   // and the top row its own upper one
        EXPECT_EQ(p.At(x, from), Hdl_Pixel(h.mH, x, y)) << x << "," << y << " dy " << c.mDy;
      }
  }
}

TEST(ImgFilter, BuiltInKernelsOnAFlatArea) {
  Pic flat = Gray8(9, 9, [](int32_t, int32_t) { return 90; });
  struct Case {
    int32_t mCode;
    uint32_t mWant;
  } cases[] = {{7, 90}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {9, 0}, {8, 255}};
  for (const Case &c : cases) {
    PicHdl h(flat);
    ASSERT_EQ(0, IMG_process_bitmap(h.mH, c.mCode, nullptr));
    EXPECT_EQ(c.mWant, Hdl_Pixel(h.mH, 4, 4)) << c.mCode;
    EXPECT_EQ(90u, Hdl_Pixel(h.mH, 0, 4)) << c.mCode;   // the outer columns keep their values
  }
}

TEST(ImgFilter, ColourEightBitImagesTurnGrayFirst) {
  Pic p = Make_Pic(8, 6, 8);
  PicHdl h(p);
  ASSERT_EQ(0, IMG_process_bitmap(h.mH, 7, nullptr));
  Pic q = Hdl_Pic(h.mH);
  for (int32_t i = 0; i < 256; ++i) EXPECT_EQ(uint32_t(i) * 0x010101u, q.mTable[size_t(i)]);
  // The outer columns keep their gray levels: the luminance of the colours.
  for (int32_t y = 0; y < 6; ++y) {
    uint32_t c = Pic_Rgb(p, 0, y);
    EXPECT_EQ((38 * (c >> 16 & 255) + 75 * (c >> 8 & 255) + 14 * (c & 255)) >> 7, Hdl_Pixel(h.mH, 0, y));
  }
}

TEST(ImgFilter, BandsOfOneRowForVeryWideImages) {
  // 24-bit rows of 63000 bytes: a band holds a single row.
  Pic p = Gray_Pic(21000, 4, 120);
  p.At(10000, 1) = 0xF0F0F0;
  PicHdl a(p), b(p);
  ASSERT_EQ(0, IMG_sharpen_bitmap(a.mH, 0));
  ASSERT_EQ(0, IMG_process_bitmap(b.mH, 7, nullptr));
  EXPECT_EQ(0x787878u, Hdl_Rgb(a.mH, 20, 0));   // the top row, with itself above
  EXPECT_NE(0xF0F0F0u, Hdl_Rgb(a.mH, 10000, 1));
  EXPECT_EQ(0xFFFFFFu, Hdl_Rgb(b.mH, 10000, 1));   // 5 x 240 - 4 x 120, clamped
  EXPECT_EQ(0u, Hdl_Rgb(b.mH, 10000, 0));   // 5 x 120 - 240 below - 3 x 120, itself above
}

TEST(ImgFilter, RefusalsAndStops) {
  EXPECT_EQ(ImgErr_Handle, IMG_sharpen_bitmap(-1, 0));
  EXPECT_EQ(ImgErr_Handle, IMG_process_bitmap(-1, 1, nullptr));
  PicHdl one(Make_Pic(8, 8, 1)), four(Make_Pic(8, 8, 4)), col8(Make_Pic(8, 8, 8));
  EXPECT_EQ(ImgErr_Depth, IMG_sharpen_bitmap(one.mH, 0));
  EXPECT_EQ(ImgErr_Type, IMG_sharpen_bitmap(four.mH, 0));
  EXPECT_EQ(ImgErr_Type, IMG_sharpen_bitmap(col8.mH, 0));
  EXPECT_EQ(ImgErr_Depth, IMG_process_bitmap(one.mH, 1, nullptr));
  EXPECT_EQ(ImgErr_Depth, IMG_process_bitmap(four.mH, 1, nullptr));
  EXPECT_EQ(ImgErr_Invalid, IMG_process_bitmap(col8.mH, 10, nullptr));
  EXPECT_EQ(ImgErr_Invalid, IMG_process_bitmap(col8.mH, 0, nullptr));
  // A gray 4-bit image is sharpened.
  std::vector<uint32_t> g4(16);
  for (uint32_t i = 0; i < 16; ++i) g4[i] = i * 0x111111u;
  Pic p4 = Solid_Pic(8, 8, 4, 3, g4);
  p4.At(4, 4) = 12;
  PicHdl gray4(p4);
  ASSERT_EQ(0, IMG_sharpen_bitmap(gray4.mH, 0));
  EXPECT_GT(12u, Hdl_Pixel(gray4.mH, 4, 4));
  // Stops keep the rows already stored.
  Pic p = Gray8(10, 10, [](int32_t x, int32_t y) { return (x * 37 + y * 91) & 255; });
  for (int op = 0; op < 2; ++op) {
    PicHdl h(p);
    StopAfter stop(3);
    EXPECT_EQ(ImgErr_Stopped, op ? IMG_process_bitmap(h.mH, 2, nullptr) : IMG_sharpen_bitmap(h.mH, 50));
    Pic q = Hdl_Pic(h.mH);
    for (int32_t y = 0; y < 8; ++y)
      for (int32_t x = 0; x < 10; ++x) EXPECT_EQ(p.At(x, y), q.At(x, y)) << op;
  }
}

}  // namespace

}  // namespace imgfilter_test

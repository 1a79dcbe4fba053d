// Popularity reduction, gray conversion and depth promotion: the chosen
// colours and their order, the mapping of pixels to them, counts past
// 65535, the gray levels, the tables and pixels of promoted images, and
// the depths each export refuses.
#include "imgdepth.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "pixtest_ops.h"

namespace imgdepth_test {

using namespace pixtest;

namespace {

TEST(ImgDepth, PopularityOfOneColour) {
  for (uint32_t c : {0x336699u, 0x000000u}) {
    PicHdl h(Solid_Pic(7, 5, 24, c));
    ASSERT_EQ(0, IMG_popularity_color(h.mH));
    Pic p = Hdl_Pic(h.mH);
    EXPECT_EQ(8, p.mBits);
    EXPECT_EQ(0u, p.mTable[0]);
    EXPECT_EQ(c & 0xF0F0F0u, p.mTable[1]);
    for (int32_t i = 2; i < 256; ++i) EXPECT_EQ(0xF0F0F0u, p.mTable[i]) << i;
    for (uint32_t v : p.mPix) EXPECT_EQ(c ? 1u : 0u, v);   // the lowest of equal entries
  }
}

TEST(ImgDepth, PopularityOrdersByCountThenByHighestColour) {
  // Two colours of equal count, a third more frequent; low bits ignored.
  Pic p = Solid_Pic(6, 2, 24, 0);
  const uint32_t cols[6] = {0x102030, 0x102030, 0x405060, 0x40506F, 0x808080, 0x808080};
  for (int32_t i = 0; i < 12; ++i) p.mPix[size_t(i)] = i < 6 ? cols[i] : 0x808080;
  PicHdl h(p);
  ASSERT_EQ(0, IMG_popularity_color(h.mH));
  Pic q = Hdl_Pic(h.mH);
  EXPECT_EQ(0x808080u, q.mTable[1]);
  EXPECT_EQ(0x405060u, q.mTable[2]);   // equal counts: the higher colour first
  EXPECT_EQ(0x102030u, q.mTable[3]);
  EXPECT_EQ(2u, q.At(3, 0));           // 0x40506F differs only in its low bits
  EXPECT_EQ(3u, q.At(0, 0));
}

TEST(ImgDepth, PopularityCountsPast65535) {
  // 70000 pixels of one colour and 10000 of another: a 16-bit counter
  // would wrap to 4464 and put the rarer colour first.
  Pic p = Solid_Pic(400, 200, 24, 0xA0A0A0);
  for (int32_t i = 0; i < 10000; ++i) p.mPix[size_t(i)] = 0x204060;
  PicHdl h(p);
  ASSERT_EQ(0, IMG_popularity_color(h.mH));
  Pic q = Hdl_Pic(h.mH);
  EXPECT_EQ(0xA0A0A0u, q.mTable[1]);
  EXPECT_EQ(0x204060u, q.mTable[2]);
}

TEST(ImgDepth, PopularityMapsToTheNearestChosenColour) {
  // 256 distinct colours of equal count: the lowest is left out and maps
  // to a chosen colour one step away.
  Pic p = Solid_Pic(256, 4, 24, 0);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 256; ++x) p.At(x, y) = uint32_t(x % 16) << 20 | uint32_t(x / 16) << 12 | (y < 3 || x < 200 ? 0x50 : 0x5F);
  PicHdl h(p);
  ASSERT_EQ(0, IMG_popularity_color(h.mH));
  for (int32_t x = 0; x < 256; ++x) {
    uint32_t got = Hdl_Rgb(h.mH, x, 3), want = p.At(x, 3) & 0xF0F0F0;
    for (int c = 0; c < 24; c += 8) EXPECT_LE(std::abs(int(got >> c & 255) - int(want >> c & 255)), 16) << x;
  }
}

TEST(ImgDepth, GrayLevels) {
  PicHdl white(Gray_Pic(5, 3, 255));
  ASSERT_EQ(0, IMG_color_gray(white.mH));
  Pic w = Hdl_Pic(white.mH);
  for (uint32_t v : w.mPix) EXPECT_EQ(253u, v);
  EXPECT_EQ(0x808080u, w.mTable[128]);
  // An 8-bit colour image: each pixel the luminance of its entry's colour.
  Pic p = Make_Pic(9, 4, 8);
  PicHdl h(p);
  ASSERT_EQ(0, IMG_color_gray(h.mH));
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 9; ++x) {
      uint32_t c = Pic_Rgb(p, x, y);
      uint32_t l = (38 * (c >> 16 & 255) + 75 * (c >> 8 & 255) + 14 * (c & 255)) >> 7;
      EXPECT_EQ(l, Hdl_Pixel(h.mH, x, y));
    }
}

TEST(ImgDepth, PromotionKeepsTheColours) {
  for (int32_t bits : {1, 4, 8}) {
    Pic p = Make_Pic(13, 6, bits);
    PicHdl a(p), b(p);
    ASSERT_EQ(0, IMG_promote_8(a.mH));
    ASSERT_EQ(0, IMG_promote_24(b.mH));
    EXPECT_EQ(8, Hdl_Hdr(a.mH).mBits);
    EXPECT_EQ(24, Hdl_Hdr(b.mH).mBits);
    EXPECT_EQ("", Compare_Rgb(a.mH, p)) << bits;
    EXPECT_EQ("", Compare_Rgb(b.mH, p)) << bits;
    Pic q = Hdl_Pic(a.mH);
    for (size_t i = 0; i < p.mPix.size(); ++i) EXPECT_EQ(p.mPix[i], q.mPix[i]);   // the same indices
    for (size_t i = p.mTable.size(); i < 256; ++i) EXPECT_EQ(0u, q.mTable[i]);
  }
  // An 8-bit handle comes through promote_8 unchanged.
  PicHdl e(Make_Pic(10, 3, 8));
  Bytes was = Hdl_Bytes(e.mH);
  ASSERT_EQ(0, IMG_promote_8(e.mH));
  EXPECT_EQ(was, Hdl_Bytes(e.mH));
}

TEST(ImgDepth, RefusedDepthsAndStops) {
  struct Case {
    int32_t (*mFn)(ImgHdl);
    int32_t mRefused;
  } cases[] = {
      {IMG_popularity_color, 1}, {IMG_popularity_color, 4}, {IMG_popularity_color, 8},
      {IMG_color_gray, 1}, {IMG_promote_8, 24}, {IMG_promote_24, 24},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(ImgErr_Handle, c.mFn(-1));
    PicHdl h(Make_Pic(6, 6, c.mRefused));
    Bytes was = Hdl_Bytes(h.mH);
    EXPECT_EQ(ImgErr_Type, c.mFn(h.mH)) << c.mRefused;
    EXPECT_EQ(was, Hdl_Bytes(h.mH));
  }
  for (auto fn : {IMG_popularity_color, IMG_color_gray}) {
    PicHdl h(Make_Pic(6, 6, 24));
    Bytes was = Hdl_Bytes(h.mH);
    StopAfter stop(2);
    EXPECT_EQ(ImgErr_Stopped, fn(h.mH));
    EXPECT_EQ(was, Hdl_Bytes(h.mH));
  }
}

}  // namespace

}  // namespace imgdepth_test

// Interpolated resize: linear steps along and between rows when growing,
// the 3x3 average with standing-out channels kept when shrinking, the
// depths and tables refused, and the output limit of enlargements.
#include "imgresize.h"

#include <gtest/gtest.h>

#include "imgset.h"
#include "pixtest_ops.h"

namespace imgresize_test {

using namespace pixtest;

namespace {

std::vector<uint32_t> Ramp() {
  std::vector<uint32_t> t(256);
  for (uint32_t i = 0; i < 256; ++i) t[i] = i * 0x010101u;
  return t;
}

TEST(ImgResize, RowsAndColumnsAreInterpolated) {
  Pic p = Solid_Pic(2, 1, 8, 0, Ramp());
  p.At(1, 0) = 100;
  PicHdl h(p);
  ASSERT_EQ(0, IMG_resize_bitmap_interp(h.mH, 4, 1));
  EXPECT_EQ((std::vector<uint32_t>{0, 50, 100, 100}), Hdl_Pic(h.mH).mPix);
  // Doubling the height of a 1 x 2 image: rows are counted from the bottom,
  // so the new bottom row is the old bottom row, the next one between the
  // two, and the last new row the last source row.
  Pic q = Solid_Pic(1, 2, 8, 0, Ramp());
  q.At(0, 0) = 200;   // top
  q.At(0, 1) = 40;    // bottom
  PicHdl v(q);
  ASSERT_EQ(0, IMG_resize_bitmap_interp(v.mH, 1, 4));
  EXPECT_EQ((std::vector<uint32_t>{200, 200, 120, 40}), Hdl_Pic(v.mH).mPix);
  // The row primitives on their own.
  uint8_t src[3] = {10, 70, 40}, out[8] = {};
  img_interp_row_8(src, out, 2 * 65536, 3, 6);
  EXPECT_EQ((std::vector<uint8_t>{10, 40, 70, 55, 40, 40}), std::vector<uint8_t>(out, out + 6));
  uint8_t rows[3 * 4] = {0, 0, 0, 0, 9, 9, 9, 9, 90, 30, 60, 0};   // 3 rows of 1 pixel at 24 bits
  img_interp_rows_24(rows, 1, 2);
  EXPECT_EQ(45, rows[4]);
  EXPECT_EQ(15, rows[5]);
  EXPECT_EQ(30, rows[6]);
}

TEST(ImgResize, GrowingEveryPixelLiesBetweenItsSources) {
  Pic p = Make_Pic(17, 9, 24, 3);
  PicHdl h(p);
  ASSERT_EQ(0, IMG_resize_bitmap_interp(h.mH, 50, 31));
  Pic q = Hdl_Pic(h.mH);
  ASSERT_EQ(50, q.mW);
  ASSERT_EQ(31, q.mH);
  // The corners keep the source's corners.
  EXPECT_EQ(p.At(16, 0), q.At(49, 0));
  EXPECT_EQ(p.At(0, 8), q.At(0, 30));
  EXPECT_EQ(p.At(16, 8), q.At(49, 30));
  int32_t crop[4];
  ASSERT_EQ(0, IMG_get_croprect(h.mH, &crop[0], &crop[1], &crop[2], &crop[3]));
  EXPECT_EQ(50, crop[2]);
  EXPECT_EQ(31, crop[3]);
}

TEST(ImgResize, ShrinkingAveragesAndKeepsStandingOutChannels) {
  // A 24-bit field of 150 with one pixel of 200: halved, the sample on that
  // pixel keeps 200 (200 - 155 > 40); elsewhere the 3x3 average.
  Pic p = Gray_Pic(8, 8, 150);
  p.At(2, 5) = 0xC8C8C8;
  PicHdl h(p);
  ASSERT_EQ(0, IMG_resize_bitmap_interp(h.mH, 4, 4));
  // Output (1, 2) samples source column 2 and storage row 2 (picture row 5).
  EXPECT_EQ(0xC8C8C8u, Hdl_Rgb(h.mH, 1, 2));
  EXPECT_EQ(0x969696u, Hdl_Rgb(h.mH, 3, 0));
  // At the left edge the neighbours outside are zeros: the average is
  // 6 x 150 / 9 = 100, from which 150 stands out and stays.
  EXPECT_EQ(0x969696u, Hdl_Rgb(h.mH, 0, 0));
  // An 8-bit gray image takes the plain average.
  Pic g = Solid_Pic(8, 8, 8, 150, Ramp());
  g.At(2, 5) = 200;
  PicHdl k(g);
  ASSERT_EQ(0, IMG_resize_bitmap_interp(k.mH, 4, 4));
  EXPECT_EQ(uint32_t((8 * 150 + 200) / 9), Hdl_Pixel(k.mH, 1, 2));
  EXPECT_EQ(100u, Hdl_Pixel(k.mH, 0, 0));
}

TEST(ImgResize, RefusalsLimitsAndStops) {
  EXPECT_EQ(ImgErr_Handle, IMG_resize_bitmap_interp(-1, 5, 5));
  PicHdl four(Make_Pic(8, 8, 4)), col8(Make_Pic(8, 8, 8)), one(Make_Pic(8, 8, 1));
  EXPECT_EQ(ImgErr_Type, IMG_resize_bitmap_interp(four.mH, 4, 4));
  EXPECT_EQ(ImgErr_Type, IMG_resize_bitmap_interp(col8.mH, 4, 4));
  EXPECT_EQ(ImgErr_Type, IMG_resize_bitmap_interp(one.mH, 4, 4));
  // 6000 pixels of 24 bits to four times the height: (4 + 2) x 18000 + 10
  // bytes of output rows pass 65535.
  PicHdl wide(Make_Pic(6000, 3, 24));
  Bytes was = Hdl_Bytes(wide.mH);
  EXPECT_EQ(ImgErr_Memory, IMG_resize_bitmap_interp(wide.mH, 6000, 12));
  EXPECT_EQ(was, Hdl_Bytes(wide.mH));
  EXPECT_EQ(ImgErr_Invalid, IMG_resize_bitmap_interp(wide.mH, 0, 12));
  for (int32_t nw : {40, 5}) {
    PicHdl h(Make_Pic(20, 20, 24));
    Bytes before = Hdl_Bytes(h.mH);
    StopAfter stop(5);
    EXPECT_EQ(ImgErr_Stopped, IMG_resize_bitmap_interp(h.mH, nw, 10));
    EXPECT_EQ(before, Hdl_Bytes(h.mH));
  }
}

}  // namespace

}  // namespace imgresize_test

// Row primitives against the results their contracts give.
#include "imgrow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

typedef std::vector<uint8_t> Row;

TEST(ImgRow, RunsToRow) {
  Row out(2);
  const uint16_t runs[] = {2, 5, 10, 10};
  img_runs_to_row(10, runs, out.data());
  EXPECT_EQ(out, (Row{0xC7, 0xFF}));
  const uint16_t none[] = {3, 3, 20, 0};
  img_runs_to_row(10, none, out.data());
  EXPECT_EQ(out, (Row{0xFF, 0xFF}));
  Row wide(4);
  const uint16_t span[] = {3, 29, 32, 0};
  img_runs_to_row(32, span, wide.data());
  EXPECT_EQ(wide, (Row{0xE0, 0x00, 0x00, 0x07}));
}

TEST(ImgRow, TranslateAndCountRuns) {
  uint8_t tbl[256];
  for (int i = 0; i < 256; ++i) tbl[i] = uint8_t(255 - i);
  Row b{0, 1, 2, 3, 4};
  img_xlat_bytes_w(b.data(), tbl, 5);
  EXPECT_EQ(b, (Row{255, 254, 253, 252, 4}));
  img_xlat_bytes(b.data(), tbl, 5);
  EXPECT_EQ(b, (Row{0, 1, 2, 3, 251}));
  Row black{0x7F, 0xAA};
  EXPECT_EQ(img_count_run(black.data(), 0, 0), 0);
  Row four{0xF0, 0xAA};
  EXPECT_EQ(img_count_run(four.data(), 0, 0), 4);
  EXPECT_EQ(img_count_run(four.data(), 4, 1), 4);
  Row whole{0xFF, 0xFF, 0x80, 0xAA};
  EXPECT_EQ(img_count_run(whole.data(), 0, 0), 17);
}

TEST(ImgRow, DitherPrimitives) {
  uint8_t th[8] = {4, 4, 4, 4, 4, 4, 4, 4};
  Row px{255, 255, 255, 0, 0, 0};
  Row out(2);
  img_rgb_to_332(px.data(), out.data(), 2, th);
  EXPECT_EQ(out, (Row{0xFF, 0x00}));
  img_rgb_to_332(px.data(), px.data(), 2, th);   // in place
  EXPECT_EQ(px[0], 0xFF);
  EXPECT_EQ(px[1], 0x00);
  uint8_t zero[8] = {}, full[8] = {255, 255, 255, 255, 255, 255, 255, 255};
  EXPECT_EQ(img_dither_irgb_pair(zero, th), 0x00);
  EXPECT_EQ(img_dither_irgb_pair(full, th), 0xFF);
  uint8_t blue_red[8] = {200, 0, 0, 0, 0, 0, 200, 0};
  EXPECT_EQ(img_dither_irgb_pair(blue_red, th), 0x41);
}

TEST(ImgRow, ScaleRows) {
  Row src{10, 11, 12, 13, 14, 15}, out(6);
  img_scale_row_8(src.data(), out.data(), 65536, 6);
  EXPECT_EQ(out, src);
  img_scale_row_8(src.data(), out.data(), 131072, 3);
  EXPECT_EQ(Row(out.begin(), out.begin() + 3), (Row{10, 12, 14}));
  img_scale_row_8(src.data(), out.data(), 32768, 4);
  EXPECT_EQ(Row(out.begin(), out.begin() + 4), (Row{10, 10, 11, 11}));
  Row bits{0x1F, 0x80}, b1(2);
  img_scale_row_1(bits.data(), b1.data(), 65536, 9, 3);
  EXPECT_EQ(b1, (Row{0xFC, 0x00}));
  Row nib{0x12, 0x34}, n4(2);
  img_scale_row_4(nib.data(), n4.data(), 65536 * 2, 2);
  EXPECT_EQ(n4[0], 0x13);
  Row rgb{1, 2, 3, 4, 5, 6}, o24(6);
  img_scale_row_24(rgb.data(), o24.data(), 32768, 2);
  EXPECT_EQ(o24, (Row{1, 2, 3, 1, 2, 3}));
}

TEST(ImgRow, MirrorRows) {
  Row in4{0x12, 0x30}, out4(3);
  img_mirror_row_4(out4.data(), in4.data(), 3);
  EXPECT_EQ(out4[0], 0x32);
  EXPECT_EQ(out4[1], 0x10);
  Row in1{0xC0, 0x80}, out1(3);
  img_mirror_row_1(out1.data(), in1.data(), 9);
  EXPECT_EQ(out1[0], 0x81);
  EXPECT_EQ(out1[1], 0x80);
  Row in8{1, 2, 3}, out8(4);
  img_mirror_row_8(out8.data(), in8.data(), 3);
  EXPECT_EQ(Row(out8.begin(), out8.begin() + 3), (Row{3, 2, 1}));
  Row in24{1, 2, 3, 4, 5, 6}, out24(7);
  img_mirror_row_24(out24.data(), in24.data(), 2);
  EXPECT_EQ(Row(out24.begin(), out24.begin() + 6), (Row{4, 5, 6, 1, 2, 3}));
}

TEST(ImgRow, BlurUnsharpAndBox) {
  Row blk{0, 0, 0, 0, 90, 0, 0, 0, 0};
  img_blur_8(blk.data(), 3, 3, 0);
  EXPECT_EQ(blk[4], 0);
  Row blk1{0, 0, 0, 0, 90, 0, 0, 0, 0};
  img_blur_8(blk1.data(), 3, 3, 1);
  EXPECT_EQ(blk1[4], 10);
  Row orig{200, 40}, blur{100, 100};
  img_unsharp_8(orig.data(), blur.data(), 2, 1);
  EXPECT_EQ(blur, (Row{255, 0}));
  Row o4{0xF1}, b4{0x13};
  img_unsharp_4(o4.data(), b4.data(), 1, 1);
  EXPECT_EQ(b4[0], 0xF0);
  // 3x3 pixels of one channel, 3 bytes apart; centre 200 over an average of 150.
  auto box = [](uint8_t centre, uint8_t ring) {
    Row img(27, 0);
    for (int i = 0; i < 9; ++i) img[size_t(3 * i)] = ring;
    img[12] = centre;
    uint8_t out = 0;
    img_box_row_24(img.data() + 12, &out, 65536, 1, 9);
    return out;
  };
  EXPECT_EQ(box(200, 144), 200);   // sum 1352 / 9 = 150, d = 50
  EXPECT_EQ(box(160, 149), 150);   // sum 1352 / 9 = 150, d = 10
  Row eight(9, 9);
  eight[4] = 18;
  uint8_t o8 = 0;
  img_box_row_8(eight.data() + 4, &o8, 65536, 1, 3);
  EXPECT_EQ(o8, 10);
}

TEST(ImgRow, Transposes) {
  Row src{1, 2, 3, 4, 5, 6}, dst(6);   // 2 rows of 3 bytes
  img_transpose_8(src.data(), dst.data(), 3, 2, 2);
  EXPECT_EQ(dst, (Row{1, 4, 2, 5, 3, 6}));
  Row bits{0x80, 0x40}, tb(16, 0);     // 2 rows of 1 byte -> 8 rows of 1 byte
  img_transpose_1(bits.data(), tb.data(), 1, 1, 2);
  EXPECT_EQ(tb[0], 0x80);
  EXPECT_EQ(tb[1], 0x40);
  Row n{0x12, 0x34}, tn(2, 0);         // rows {1,2} and {3,4}
  img_transpose_4(n.data(), tn.data(), 1, 1, 2);
  EXPECT_EQ(tn, (Row{0x13, 0x24}));
  Row px(8, 0), tp(6, 0);              // 2 rows of one pixel, padded to 4
  px[0] = 1; px[1] = 2; px[2] = 3; px[4] = 4; px[5] = 5; px[6] = 6;
  img_transpose_24(px.data(), tp.data(), 4, 6, 2);
  EXPECT_EQ(tp, (Row{1, 2, 3, 4, 5, 6}));
}

}  // namespace

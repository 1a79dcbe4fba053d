// BMP: round trips through every writer of the bitmap family (BMP, ICO and
// CLP), the stored variants the BMP reader takes, and the fixed answers of
// the writers.
#include "bmp.h"

#include <gtest/gtest.h>

#include "imgdec.h"
#include "imgsave.h"
#include "pixtest_util.h"

namespace bmp_test {

using namespace pixtest;

namespace {

TEST(Bmp, RoundTripEveryWriterAndDepth) {
  struct Case {
    int32_t type, bits, w, h;
  } cases[] = {
      {1, 1, 13, 5},  {1, 4, 7, 3},  {1, 8, 9, 4},  {1, 24, 5, 6},  {48, 1, 17, 2}, {48, 4, 3, 3},
      {48, 8, 1, 1},  {48, 24, 2, 7}, {12, 8, 301, 4}, {12, 4, 30, 5}, {12, 4, 7, 2}, {25, 1, 32, 32},
      {25, 4, 16, 16}, {27, 1, 9, 2}, {27, 4, 10, 3}, {27, 8, 11, 4}, {27, 24, 3, 3},
  };
  for (const Case &c : cases) {
    Pic p = Make_Pic(c.w, c.h, c.bits, uint32_t(c.w * 31 + c.bits));
    if (c.type == 12 && c.bits == 8)   // long equal runs and short literal runs
      for (int32_t x = 0; x < c.w; ++x) p.At(x, 1) = x < 280 ? 7 : uint32_t(x & 255);
    Guard src(Decode(Make_Bmp(p)));
    ASSERT_GE(src.mH, 0);
    int32_t err = 0;
    Bytes file = Save_Mem(src.mH, c.type, &err);
    ASSERT_EQ(err, 0) << "type " << c.type << " bits " << c.bits;
    Guard back(Decode(file));
    ASSERT_GE(back.mH, 0) << "type " << c.type << " bits " << c.bits;
    EXPECT_EQ(Compare_Rgb(back.mH, p), "") << "type " << c.type << " bits " << c.bits;
  }
}

TEST(Bmp, TopDownAndPackedDibMatchBottomUp) {
  for (int32_t bits : {1, 4, 8, 24}) {
    Pic p = Make_Pic(11, 6, bits, 7);
    BmpOpts td;
    td.mTopDown = true;
    BmpOpts dib;
    dib.mFileHdr = false;
    for (const BmpOpts &o : {td, dib}) {
      Guard h(Decode(Make_Bmp(p, o)));
      ASSERT_GE(h.mH, 0);
      EXPECT_EQ(Compare_Rgb(h.mH, p), "") << bits;
    }
  }
}

TEST(Bmp, WhiteFirstTableKeepsItsLook) {
  Pic p = Make_Pic(12, 3, 1, 3);
  p.mTable = {0xFFFFFF, 0x000000};
  Guard h(Decode(Make_Bmp(p)));
  ASSERT_GE(h.mH, 0);
  const uint8_t *t = Img_Handle_Rec(h.mH)->mDib + 40;
  EXPECT_EQ(t[0], 0);
  EXPECT_EQ(t[4], 255);
  EXPECT_EQ(Compare_Rgb(h.mH, p), "");
}

TEST(Bmp, ResolutionBecomesDpiAndBack) {
  Pic p = Make_Pic(2, 2, 24);
  BmpOpts o;
  o.mXRes = o.mYRes = 3780;
  Guard h(Decode(Make_Bmp(p, o)));
  EXPECT_EQ(Hdl_Hdr(h.mH).mXRes, 96);
  Bytes out = Save_Mem(h.mH, 1);
  EXPECT_EQ(Bytes_Get_U32(out.data() + 38, Byte_Little), 3780u);
}

// A 16-bit or 32-bit file with its rows written by hand.
Bytes Deep_Bmp(int32_t aW, int32_t aH, int32_t aBits, uint32_t aComp, const std::vector<uint32_t> &aMasks,
               const std::vector<uint32_t> &aPix) {
  int32_t rb = (aW * aBits + 31) / 32 * 4;
  uint32_t off = 54 + uint32_t(4 * aMasks.size());
  Bytes b(off + size_t(rb * aH));
  ByteWtr w(b.data(), b.size());
  w.Put_U8('B');
  w.Put_U8('M');
  w.Put_U32(uint32_t(b.size()));
  w.Put_U32(0);
  w.Put_U32(off);
  w.Put_U32(40);
  w.Put_I32(aW);
  w.Put_I32(aH);
  w.Put_U16(1);
  w.Put_U16(uint16_t(aBits));
  w.Put_U32(aComp);
  w.Put_Zeros(20);
  for (uint32_t m : aMasks) w.Put_U32(m);
  for (int32_t y = aH - 1; y >= 0; --y) {
    size_t at = off + size_t((aH - 1 - y) * rb);
    for (int32_t x = 0; x < aW; ++x)
      for (int32_t k = 0; k < aBits / 8; ++k) b[at + size_t(x * aBits / 8 + k)] = uint8_t(aPix[size_t(y * aW + x)] >> (8 * k));
  }
  return b;
}

TEST(Bmp, DeepPixelsBecome24Bits) {
  // 5-5-5: red 31, green 0, blue 31 -> (248, 0, 248); odd width.
  Guard a(Decode(Deep_Bmp(3, 1, 16, 0, {}, {0x7C1F, 0x03E0, 0x0001})));
  ASSERT_GE(a.mH, 0);
  EXPECT_EQ(Hdl_Hdr(a.mH).mBits, 24);
  EXPECT_EQ(Hdl_Pixel(a.mH, 0, 0), 0xF800F8u);
  EXPECT_EQ(Hdl_Pixel(a.mH, 1, 0), 0x00F800u);
  EXPECT_EQ(Hdl_Pixel(a.mH, 2, 0), 0x000008u);
  Guard b(Decode(Deep_Bmp(1, 1, 16, 3, {0xF800, 0x07E0, 0x001F}, {0x07E0})));
  EXPECT_EQ(Hdl_Pixel(b.mH, 0, 0), 0x00FC00u);
  Guard b5(Decode(Deep_Bmp(1, 1, 16, 3, {0x7C00, 0x03E0, 0x001F}, {0x03E0})));
  EXPECT_EQ(Hdl_Pixel(b5.mH, 0, 0), 0x00F800u);
  Guard f32(Decode(Deep_Bmp(1, 1, 32, 3, {0xFF0000, 0xFF00, 0xFF}, {0x123456})));
  EXPECT_EQ(Hdl_Pixel(f32.mH, 0, 0), 0x123456u);
  EXPECT_EQ(Decode(Deep_Bmp(1, 1, 32, 3, {0xFF, 0xFF00, 0xFF0000}, {0x123456})), ImgErr_Read);
  Guard c(Decode(Deep_Bmp(2, 2, 32, 0, {}, {0x80112233, 0x445566, 0x778899, 0xFFAABBCC})));
  EXPECT_EQ(Hdl_Pixel(c.mH, 0, 0), 0x112233u);
  EXPECT_EQ(Hdl_Pixel(c.mH, 1, 1), 0xAABBCCu);
}

TEST(Bmp, PackedDibPixelsFollowColoursUsed) {
  Pic p = Make_Pic(4, 2, 8, 5);
  BmpOpts o;
  o.mFileHdr = false;
  o.mClrUsed = 16;
  Bytes dib = Make_Bmp(p, o);
  // Stored as 16 entries: the pixels start at 40 + 64.
  Bytes cut(dib.begin(), dib.begin() + 40 + 64);
  cut.insert(cut.end(), dib.begin() + 40 + 1024, dib.end());
  Guard h(Decode(cut));
  ASSERT_GE(h.mH, 0);
  for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(Hdl_Pixel(h.mH, x, 0), p.At(x, 0));
}

// Run-length rows written by hand: codes, top row last.
Bytes Rle_Bmp(int32_t aW, int32_t aH, int32_t aBits, const Bytes &aCodes) {
  Pic p = Make_Pic(aW, aH, aBits);
  Bytes b = Make_Bmp(p);
  uint32_t off = Bytes_Get_U32(b.data() + 10, Byte_Little);
  b.resize(off);
  b.insert(b.end(), aCodes.begin(), aCodes.end());
  Bytes_Put_U32(b.data() + 30, aBits == 8 ? 1 : 2, Byte_Little);
  return b;
}

TEST(Bmp, RunLengthCodes) {
  // Row 3 (bottom) starts 5, 5; a delta of (0, 2) delivers it as rows 3
  // and 2; a literal 9, 8, 7 from column 2 drops its third pixel; the end
  // of the bitmap delivers row 1 and leaves row 0 empty.
  Guard a(Decode(Rle_Bmp(4, 4, 8, {2, 5, 0, 2, 0, 2, 0, 3, 9, 8, 7, 0, 0, 1})));
  ASSERT_GE(a.mH, 0);
  EXPECT_EQ(Hdl_Pixel(a.mH, 0, 3), 5u);
  EXPECT_EQ(Hdl_Pixel(a.mH, 1, 2), 5u);
  EXPECT_EQ(Hdl_Pixel(a.mH, 2, 1), 9u);
  EXPECT_EQ(Hdl_Pixel(a.mH, 3, 1), 8u);
  EXPECT_EQ(Hdl_Pixel(a.mH, 0, 0), 0u);
  // A delta past the top row and runs past the row end stay inside the image.
  Guard b(Decode(Rle_Bmp(2, 2, 8, {255, 1, 0, 2, 0, 200, 0, 255, 1, 2, 3, 0, 0, 1})));
  ASSERT_GE(b.mH, 0);
  EXPECT_EQ(Hdl_Pixel(b.mH, 1, 1), 1u);
  // 4 bits: 5 pixels alternating, a literal of 3 nibbles.
  Guard c(Decode(Rle_Bmp(5, 2, 4, {5, 0x12, 0, 0, 0, 3, 0xAB, 0xC0, 0, 1})));
  ASSERT_GE(c.mH, 0);
  EXPECT_EQ(Hdl_Pixel(c.mH, 4, 1), 1u);
  EXPECT_EQ(Hdl_Pixel(c.mH, 3, 1), 2u);
  EXPECT_EQ(Hdl_Pixel(c.mH, 2, 0), 12u);
  // The end of the data inside the rows keeps the rows so far.
  Guard d(Decode(Rle_Bmp(2, 3, 8, {2, 6, 0, 0, 2})));
  ASSERT_GE(d.mH, 0);
  EXPECT_EQ(Hdl_Pixel(d.mH, 1, 2), 6u);
}

int32_t wBmpRows;
int32_t Stop_Third_Row(void *, int32_t) { return ++wBmpRows == 3 ? -4 : 0; }

TEST(Bmp, CancelAtTheEndOfTheBitmapIsAnError) {
  IMG_set_statusbar(nullptr, Stop_Third_Row, 1);
  EXPECT_EQ(Decode(Rle_Bmp(4, 4, 8, {2, 5, 0, 2, 0, 2, 0, 1})), -4);
  IMG_set_statusbar(nullptr, nullptr, 0);
  EXPECT_EQ(Img_Handle_Slots(), 0);
}

TEST(Bmp, Rle8EncoderRuns) {
  uint8_t row[300];
  memset(row, 42, sizeof row);
  uint8_t out[64];
  img_mem_stream_open(out, sizeof out);
  ASSERT_EQ(img_rle8_row(Img_Mem_Fd, row, 300), 0);
  img_temp_free_all();
  EXPECT_EQ(img_mem_stream_pos(), 6u);
  const uint8_t want[6] = {255, 42, 45, 42, 0, 0};
  EXPECT_EQ(memcmp(out, want, 6), 0);
  const uint8_t mixed[5] = {1, 2, 3, 4, 4};
  img_mem_stream_open(out, sizeof out);
  ASSERT_EQ(img_rle8_row(Img_Mem_Fd, mixed, 5), 0);
  img_temp_free_all();
  const uint8_t want2[10] = {0, 3, 1, 2, 3, 0, 2, 4, 0, 0};
  EXPECT_EQ(img_mem_stream_pos(), 10u);
  EXPECT_EQ(memcmp(out, want2, 10), 0);
}

TEST(Bmp, WriterRefusals) {
  struct Case {
    int32_t type, bits, w, want;
  } cases[] = {{12, 1, 8, ImgErr_Depth}, {12, 24, 8, ImgErr_Depth}, {25, 8, 32, ImgErr_Depth},
               {25, 24, 32, ImgErr_Depth}, {25, 4, 48, ImgErr_Type}, {25, 1, 20, ImgErr_Type},
               {45, 8, 8, ImgErr_Type}};
  for (const Case &c : cases) {
    Guard h(Decode(Make_Bmp(Make_Pic(c.w, c.w, c.bits))));
    int32_t err = 0;
    Save_Mem(h.mH, c.type, &err);
    EXPECT_EQ(err, c.want) << "type " << c.type << " bits " << c.bits;
  }
}

TEST(Bmp, SubtypeAndGoldenHeader) {
  Pic p = Make_Pic(3, 2, 8);
  Guard h(Decode(Make_Bmp(p)));
  Bytes rle = Save_Mem(h.mH, 12);
  EXPECT_EQ(IMGLOW_get_filetype_mem(rle.data(), rle.size()), 12);
  Bytes plain = Save_Mem(h.mH, 1);
  EXPECT_EQ(IMGLOW_get_filetype_mem(plain.data(), plain.size()), 1);
  const uint8_t want[14] = {'B', 'M', 0x3E, 4, 0, 0, 0, 0, 0, 0, 0x36, 4, 0, 0};   // 1078 + 8
  EXPECT_EQ(memcmp(plain.data(), want, 14), 0);
  EXPECT_EQ(plain.size(), 1086u);
}

TEST(Bmp, Pages) {
  Bytes b = Make_Bmp(Make_Pic(4, 4, 8));
  Img_Mem_Stream_Open_Read(b.data(), b.size());
  ImgDecodeCtx ctx;
  EXPECT_EQ(IMGLOW_decompress_bitmap(Img_Mem_Fd, 0, 1, img_store_row, &ctx, img_make_bitmap), ImgErr_No_Page);
}

}  // namespace

}  // namespace bmp_test

// MacPaint: hand-made files with and without a MacBinary header, the row
// coding, and damaged input.
#include "macpaint.h"

#include <gtest/gtest.h>

#include "hostile_util.h"

namespace macpaint_test {

using namespace pixtest;

namespace {

// A MacPaint file of the picture (576 x 720, 1 bit, index 1 white), each
// row PackBits-coded: runs of equal bytes and literal runs.
Bytes Make_Mac(const Pic &aP, bool aMacBinary) {
  Bytes f(aMacBinary ? 128 : 0, 0);
  if (aMacBinary) memcpy(f.data() + 65, "PNTGMPNT", 8);
  f.resize(f.size() + 512, 0);
  for (int32_t y = 0; y < 720; ++y) {
    uint8_t row[72] = {};
    Pack_Row(aP, y, row);
    for (uint8_t &b : row) b = uint8_t(~b);
    for (int32_t i = 0; i < 72;) {
      int32_t n = 1;
      while (i + n < 72 && row[i + n] == row[i] && n < 128) ++n;
      if (n > 1) {
        f.push_back(uint8_t(257 - n));
        f.push_back(row[i]);
      } else {
        f.push_back(0);
        f.push_back(row[i]);
      }
      i += n;
    }
  }
  return f;
}

// White rows on top (the detector of bare files looks for two) and in the
// middle, fine detail elsewhere.
Pic Mac_Pic(uint32_t aSeed) {
  Pic p = Make_Pic(576, 720, 1, aSeed);
  for (int32_t y = 0; y < 300; ++y)
    for (int32_t x = 0; x < 576; ++x)
      if (y < 2 || y >= 100) p.At(x, y) = 1;
  return p;
}

TEST(MacPaint, WithAndWithoutMacBinaryHeader) {
  Pic p = Mac_Pic(5);
  for (bool binary : {false, true}) {
    Bytes f = Make_Mac(p, binary);
    EXPECT_EQ(IMGLOW_get_filetype_mem(f.data(), f.size()), 21) << binary;
    Guard h(Decode(f));
    ASSERT_GE(h.mH, 0) << binary;
    EXPECT_EQ(Hdl_Hdr(h.mH).mBits, 1);
    EXPECT_EQ(Compare_Rgb(h.mH, p), "") << binary;
  }
}

TEST(MacPaint, RowCodes) {
  // B9 00 is 72 zero bytes: a white row. 80 does nothing; 03 and four
  // bytes are literal; FF 00 two zero bytes; BE FF 67 bytes 0xFF, of which
  // the row takes 66.
  Bytes f(512, 0);
  f.insert(f.end(), {0xB9, 0x00, 0xB9, 0x00});
  f.insert(f.end(), {0x80, 0x03, 0xF0, 0x0F, 0xFF, 0x00, 0xFF, 0x00, 0xBE, 0xFF});
  for (int32_t y = 3; y < 720; ++y) f.insert(f.end(), {0xB9, 0x00});
  Guard h(Decode(f));
  ASSERT_GE(h.mH, 0);
  for (int32_t x = 0; x < 576; ++x) ASSERT_EQ(Hdl_Pixel(h.mH, x, 0), 1u) << x;
  const uint8_t *row2 = Img_Dib_Pixels(Img_Handle_Rec(h.mH)) + 717 * 72;
  EXPECT_EQ(Bytes(row2, row2 + 7), Bytes({0x0F, 0xF0, 0x00, 0xFF, 0xFF, 0xFF, 0x00}));
  EXPECT_EQ(row2[71], 0x00);
  EXPECT_EQ(Hdl_Pixel(h.mH, 0, 3), 1u) << "the row after the cut run starts afresh";
}

TEST(MacPaint, DamagedInput) {
  Bytes full = Make_Mac(Mac_Pic(3), false);
  EXPECT_EQ(Decode_Clean(Bytes(full.begin(), full.end() - 5), Damaged_Codes()), ImgErr_Read);
  Bytes noRows(full.begin(), full.begin() + 516);
  EXPECT_EQ(Decode_Clean(noRows, Damaged_Codes()), ImgErr_Read);
  // A small file: blank rows but for a few, with a MacBinary header.
  Bytes small(128 + 512, 0);
  memcpy(small.data() + 65, "PNTG", 4);
  for (int32_t y = 0; y < 720; ++y) {
    if (y % 240 == 1) small.insert(small.end(), {0x02, 0x12, 0x34, 0x56, 0xC4, 0x77, 0xF9, 0x00});
    else small.insert(small.end(), {0xB9, 0x00});
  }
  Hostile_Sweep(small, "macpaint", true, 16);
}

}  // namespace

}  // namespace macpaint_test

// Microsoft Paint: hand-made files of both versions, the version-2 row
// codes, and damaged input.
#include "msp.h"

#include <gtest/gtest.h>

#include "hostile_util.h"

namespace msp_test {

using namespace pixtest;

namespace {

Bytes Msp_Header(const char *aKey, int aW, int aH) {
  Bytes f(32, 0);
  memcpy(f.data(), aKey, 4);
  Bytes_Put_U16(f.data() + 4, uint16_t(aW), Byte_Little);
  Bytes_Put_U16(f.data() + 6, uint16_t(aH), Byte_Little);
  return f;
}

// Version 1: the rows as they are (1 white).
Bytes Make_Msp1(const Pic &aP) {
  Bytes f = Msp_Header("DanM", aP.mW, aP.mH);
  int32_t stride = (aP.mW + 7) / 8;
  for (int32_t y = 0; y < aP.mH; ++y) {
    Bytes row(size_t(stride), 0);
    Pack_Row(aP, y, row.data());
    f.insert(f.end(), row.begin(), row.end());
  }
  return f;
}

// Version 2: a row map of zeros, then each row as runs and literals.
Bytes Make_Msp2(const Pic &aP) {
  Bytes f = Msp_Header("LinS", aP.mW, aP.mH);
  f.resize(f.size() + 2 * size_t(aP.mH), 0);
  int32_t stride = (aP.mW + 7) / 8;
  for (int32_t y = 0; y < aP.mH; ++y) {
    Bytes row(size_t(stride), 0);
    Pack_Row(aP, y, row.data());
    for (int32_t i = 0; i < stride;) {
      int32_t n = 1;
      while (i + n < stride && row[size_t(i + n)] == row[size_t(i)] && n < 255) ++n;
      if (n > 2) {
        f.insert(f.end(), {0, uint8_t(n), row[size_t(i)]});
      } else {
        f.push_back(uint8_t(n));
        f.insert(f.end(), row.begin() + i, row.begin() + i + n);
      }
      i += n;
    }
  }
  return f;
}

Pic Msp_Pic(int32_t aW, int32_t aH) {
  Pic p = Make_Pic(aW, aH, 1, uint32_t(aW));
  for (int32_t x = 0; x < aW; ++x) p.At(x, 0) = 1;
  return p;
}

TEST(Msp, BothVersions) {
  for (int32_t w : {1, 13, 640}) {
    Pic p = Msp_Pic(w, 5);
    for (const Bytes &f : {Make_Msp1(p), Make_Msp2(p)}) {
      EXPECT_EQ(IMGLOW_get_filetype_mem(f.data(), f.size()), 30);
      Guard h(Decode(f));
      ASSERT_GE(h.mH, 0) << w;
      EXPECT_EQ(Compare_Rgb(h.mH, p), "") << w << " " << f[0];
      EXPECT_EQ(Hdl_Rgb(h.mH, 0, 0), 0xFFFFFFu) << "a 1 bit is white";
    }
  }
}

TEST(Msp, Version2RowCodes) {
  // 64 pixels, 8 bytes a row. Row 0: 00 05 FF then 03 41 42 43. Row 1:
  // 00 00 ends it early: it keeps the rest of row 0. Row 2: a run of 9
  // stops at the row's end, so 01 55 belongs to row 3.
  Bytes f = Msp_Header("LinS", 64, 4);
  f.resize(f.size() + 8, 0);
  f.insert(f.end(), {0, 5, 0xFF, 3, 0x41, 0x42, 0x43});
  f.insert(f.end(), {2, 0x11, 0x22, 0, 0});
  f.insert(f.end(), {0, 9, 0x66});
  f.insert(f.end(), {1, 0x55, 0, 7, 0x00});
  Guard h(Decode(f));
  ASSERT_GE(h.mH, 0);
  const uint8_t *px = Img_Dib_Pixels(Img_Handle_Rec(h.mH));
  auto row = [&](int y) { return Bytes(px + (3 - y) * 8, px + (3 - y) * 8 + 8); };
  EXPECT_EQ(row(0), Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x41, 0x42, 0x43}));
  EXPECT_EQ(row(1), Bytes({0x11, 0x22, 0xFF, 0xFF, 0xFF, 0x41, 0x42, 0x43}));
  EXPECT_EQ(row(2), Bytes(8, 0x66));
  EXPECT_EQ(row(3), Bytes({0x55, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Msp, DamagedInput) {
  Pic p = Msp_Pic(40, 6);
  Bytes plain = Make_Msp1(p), coded = Make_Msp2(p);
  struct Case {
    const char *what;
    Bytes file;
    int32_t want;
  } cases[] = {
      {"short header", Bytes(plain.begin(), plain.begin() + 20), ImgErr_Read},
      {"plain rows cut short", Bytes(plain.begin(), plain.end() - 1), ImgErr_Read},
      {"coded rows cut short", Bytes(coded.begin(), coded.end() - 1), ImgErr_Read},
      {"no row map", Msp_Header("LinS", 40, 6), ImgErr_Read},
      {"width 0", Msp_Header("DanM", 0, 6), ImgErr_Invalid},
      {"65535 x 65535", Msp_Header("DanM", 65535, 65535), ImgErr_Memory},
  };
  for (const Case &c : cases) EXPECT_EQ(Decode_Clean(c.file, Damaged_Codes()), c.want) << c.what;
  Hostile_Sweep(coded, "msp2", true);
  Hostile_Sweep(Make_Msp1(Msp_Pic(9, 3)), "msp1", true);
}

}  // namespace

}  // namespace msp_test

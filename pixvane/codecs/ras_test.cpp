// Sun raster: round trips at every depth, the header and map the writer
// stores, the stored variants the reader takes (byte encoding across rows,
// maps, 32-bit and RGB-type pixels) and hostile input.
#include "ras.h"

#include <gtest/gtest.h>

#include "pixtest_hostile.h"

namespace ras_test {

using namespace pixtest;

namespace {

struct RasSpec {
  uint32_t w = 1, h = 1, depth = 8, type = 1, mapType = 0, mapLen = 0;
};

Bytes Ras_File(const RasSpec &aS, const Bytes &aRest) {
  Bytes b(32);
  ByteWtr w(b.data(), b.size(), Byte_Big);
  for (uint32_t v : {0x59A66A95u, aS.w, aS.h, aS.depth, 0u, aS.type, aS.mapType, aS.mapLen}) w.Put_U32(v);
  b.insert(b.end(), aRest.begin(), aRest.end());
  return b;
}

TEST(Ras, RoundTripAndHeaders) {
  struct Case {
    int32_t bits, w, h;
    uint32_t depth, mapType, mapLen, fileRow;
  } cases[] = {{1, 13, 3, 1, 1, 6, 2},       {1, 17, 2, 1, 1, 6, 4},   {4, 5, 3, 8, 1, 768, 6},
               {8, 13, 2, 8, 1, 768, 14},    {8, 1, 1, 8, 1, 768, 2},  {24, 5, 3, 24, 0, 0, 16},
               {24, 2, 2, 24, 0, 0, 6}};
  for (const Case &c : cases) {
    Pic p = Make_Pic(c.w, c.h, c.bits, uint32_t(c.w + c.bits));
    if (c.bits == 1) p.mTable = {0, 0xFFFFFF};
    Guard src(Decode(Make_Bmp(p)));
    int32_t err = 0;
    Bytes f = Save_Mem(src.mH, 37, &err);
    ASSERT_EQ(err, 0);
    ByteRdr r(f.data(), f.size(), Byte_Big);
    EXPECT_EQ(r.Get_U32(), 0x59A66A95u);
    EXPECT_EQ(r.Get_U32(), uint32_t(c.w));
    EXPECT_EQ(r.Get_U32(), uint32_t(c.h));
    EXPECT_EQ(r.Get_U32(), c.depth);
    EXPECT_EQ(r.Get_U32(), c.fileRow * uint32_t(c.h));
    EXPECT_EQ(r.Get_U32(), 1u) << "the standard type";
    EXPECT_EQ(r.Get_U32(), c.mapType);
    EXPECT_EQ(r.Get_U32(), c.mapLen);
    EXPECT_EQ(f.size(), 32 + c.mapLen + c.fileRow * uint32_t(c.h));
    Guard back(Decode(f));
    ASSERT_GE(back.mH, 0);
    EXPECT_EQ(Hdl_Hdr(back.mH).mBits, int32_t(c.depth));
    EXPECT_EQ(Compare_Rgb(back.mH, p), "") << c.bits << " " << c.w;
  }
  // A 1-bit map is black and white whatever the palette.
  Pic q = Make_Pic(8, 1, 1);
  q.mTable = {0x102030, 0x405060};
  Guard h(Decode(Make_Bmp(q)));
  Bytes f = Save_Mem(h.mH, 37);
  EXPECT_EQ(Bytes(f.begin() + 32, f.begin() + 38), (Bytes{0, 255, 0, 255, 0, 255}));
}

TEST(Ras, ByteEncodingRunsAcrossRows) {
  RasSpec s;
  s.w = 4;
  s.h = 3;
  s.type = 2;
  // Row 0: 1, then a run of six 0x41 (three go to row 1), then 0x80 alone.
  Guard h(Decode(Ras_File(s, {1, 0x80, 5, 0x41, 0x80, 0, 9, 8, 7, 6, 5})));
  ASSERT_GE(h.mH, 0);
  uint32_t want[3][4] = {{1, 0x41, 0x41, 0x41}, {0x41, 0x41, 0x41, 0x80}, {9, 8, 7, 6}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Hdl_Pixel(h.mH, x, y), want[y][x]) << x << "," << y;
  // The data end inside a repeat.
  EXPECT_EQ(Decode(Ras_File(s, {0x80, 20})), ImgErr_Read);
}

TEST(Ras, MapsAndPixels) {
  struct Case {
    RasSpec s;
    Bytes rest;
    uint32_t rgb0, rgb1;   // of the first two pixels
  } cases[] = {
      // 1 bit: without a map 1 is black; with one the map decides.
      {{2, 1, 1, 1, 0, 0}, {0x80, 0}, 0x000000, 0xFFFFFF},
      {{2, 1, 1, 1, 1, 6}, {10, 20, 30, 40, 50, 60, 0x80, 0}, 0x14283C, 0x0A1E32},
      // 8 bits without a map are grey.
      {{2, 1, 8, 1, 0, 0}, {7, 200}, 0x070707, 0xC8C8C8},
      // 32-bit pixels lose their pad byte; the RGB type stores red first.
      {{2, 1, 32, 1, 0, 0}, {0, 1, 2, 3, 9, 4, 5, 6}, 0x030201, 0x060504},
      {{2, 1, 24, 3, 0, 0}, {1, 2, 3, 4, 5, 6, 0, 0}, 0x010203, 0x040506},
      {{2, 1, 32, 3, 0, 0}, {0, 1, 2, 3, 9, 4, 5, 6}, 0x010203, 0x040506},
      // A raw map is passed over.
      {{2, 1, 8, 1, 2, 3}, {1, 2, 3, 7, 9}, 0x070707, 0x090909},
      // A map too short for one colour counts as none: grey, and 1 as black.
      {{2, 1, 8, 1, 1, 0}, {7, 200}, 0x070707, 0xC8C8C8},
      {{2, 1, 8, 1, 1, 2}, {1, 2, 7, 200}, 0x070707, 0xC8C8C8},
      {{2, 1, 1, 1, 1, 0}, {0x80, 0}, 0x000000, 0xFFFFFF},
  };
  for (const Case &c : cases) {
    Guard h(Decode(Ras_File(c.s, c.rest)));
    ASSERT_GE(h.mH, 0) << c.s.depth << " " << c.s.type;
    EXPECT_EQ(Hdl_Rgb(h.mH, 0, 0), c.rgb0) << c.s.depth << " " << c.s.type;
    EXPECT_EQ(Hdl_Rgb(h.mH, 1, 0), c.rgb1) << c.s.depth << " " << c.s.type;
  }
  // A map of 300 colours: the first 256 are kept, the planes found by 300.
  RasSpec s{1, 1, 8, 1, 1, 900};
  Bytes map(900, 0);
  map[255] = 0x11;
  map[300 + 255] = 0x22;
  map[600 + 255] = 0x33;
  map.insert(map.end(), {255, 0});
  Guard h(Decode(Ras_File(s, map)));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Rgb(h.mH, 0, 0), 0x112233u);
}

TEST(Ras, RefusedFiles) {
  struct Case {
    RasSpec s;
    size_t data;
    int32_t want;
  } cases[] = {
      {{2, 2, 4, 1, 0, 0}, 16, ImgErr_Read},           // 4-bit rasters
      {{2, 2, 16, 1, 0, 0}, 16, ImgErr_Read},
      {{0, 2, 8, 1, 0, 0}, 16, ImgErr_Invalid},
      {{2, 2, 8, 1, 0, 0}, 3, ImgErr_Read},             // a byte short
      {{2, 2, 8, 1, 1, 0xFFFFFFF0}, 16, ImgErr_Read},   // a map larger than the file
      {{40000, 40000, 8, 1, 0, 0}, 16, ImgErr_Memory},
      {{4000, 4000, 8, 2, 0, 0}, 1000, ImgErr_Read},    // too little encoded data
  };
  for (const Case &c : cases) EXPECT_EQ(Decode(Ras_File(c.s, Bytes(c.data, 1))), c.want) << c.s.w;
  Bytes bad = Ras_File(RasSpec(), {0, 0});
  bad[3] = 0x96;
  EXPECT_EQ(img_ras_read(0, nullptr, nullptr, nullptr, (Img_Mem_Stream_Open_Read(bad.data(), bad.size()), Img_Mem_Fd)),
            ImgErr_Invalid);
}

class RasHostile : public HostileLimits {};

TEST_F(RasHostile, TruncatedAndFlippedFiles) {
  RasSpec enc{6, 3, 8, 2, 0, 0};
  Bytes encoded = Ras_File(enc, {1, 0x80, 9, 7, 0x80, 0, 2, 3, 0x80, 3, 4});
  Hostile_Truncations("encoded", encoded, true);
  Hostile_Flips(encoded);
  for (int32_t bits : {1, 8, 24}) {
    Bytes f = Written(Make_Pic(5, 3, bits, 4), 37);
    Hostile_Truncations("raw", f, true);
    Hostile_Flips(bits == 8 ? Bytes(f.begin(), f.begin() + 40) : f);
  }
}

}  // namespace

}  // namespace ras_test

// Targa: round trips through both writers, the headers they write, the
// stored variants the reader takes (row order, run-length packets across
// rows, 15/16/32-bit pixels and maps, JPEG streams) and hostile input.
#include "tga.h"

#include <gtest/gtest.h>

#include "pixtest_hostile.h"

namespace tga_test {

using namespace pixtest;

namespace {

struct TgaSpec {
  int idLen = 0, mapType = 0, type = 2, mapBits = 0, depth = 24, desc = 0;
  int mapLen = 0;
  int32_t w = 1, h = 1;
};

// An 18-byte header, the identification field (zeros), then aRest.
Bytes Tga_File(const TgaSpec &aS, const Bytes &aRest) {
  Bytes b(18 + size_t(aS.idLen), 0);
  b[0] = uint8_t(aS.idLen);
  b[1] = uint8_t(aS.mapType);
  b[2] = uint8_t(aS.type);
  Bytes_Put_U16(b.data() + 5, uint16_t(aS.mapLen), Byte_Little);
  b[7] = uint8_t(aS.mapBits);
  Bytes_Put_U16(b.data() + 12, uint16_t(aS.w), Byte_Little);
  Bytes_Put_U16(b.data() + 14, uint16_t(aS.h), Byte_Little);
  b[16] = uint8_t(aS.depth);
  b[17] = uint8_t(aS.desc);
  b.insert(b.end(), aRest.begin(), aRest.end());
  return b;
}

Pic Tga_Grey_Pic(int32_t aW, int32_t aH) {
  Pic p = Make_Pic(aW, aH, 8, 4);
  for (uint32_t i = 0; i < 256; ++i) p.mTable[i] = i * 0x010101u;
  return p;
}

TEST(Tga, RoundTripAndHeaders) {
  struct Case {
    Pic pic;
    int32_t type;
    int kind, mapType, depth;
    size_t map;
  } cases[] = {
      {Tga_Grey_Pic(5, 3), 3, 3, 0, 8, 0},          {Make_Pic(7, 4, 8, 2), 3, 1, 1, 8, 768},
      {Make_Pic(1, 1, 8, 3), 3, 1, 1, 8, 768},  {Make_Pic(9, 5, 24, 4), 3, 2, 0, 24, 0},
      {Make_Pic(300, 2, 24, 5), 3, 2, 0, 24, 0},
  };
  for (const Case &c : cases) {
    Guard src(Decode(Make_Bmp(c.pic)));
    int32_t err = 0;
    Bytes f = Save_Mem(src.mH, c.type, &err);
    ASSERT_EQ(err, 0);
    EXPECT_EQ(f[1], c.mapType);
    EXPECT_EQ(f[2], c.kind);
    EXPECT_EQ(f[16], c.depth);
    EXPECT_EQ(f[17], 0);
    EXPECT_EQ(Bytes_Get_U16(f.data() + 5, Byte_Little), c.map ? 256 : 0);
    EXPECT_EQ(f.size(), 18 + c.map + size_t(c.pic.mW * c.pic.mH * c.depth / 8));
    // The rows run from the bottom one up.
    uint32_t bottom = c.pic.At(0, c.pic.mH - 1);
    EXPECT_EQ(f[18 + c.map], c.depth == 8 ? uint8_t(bottom) : uint8_t(Pic_Rgb(c.pic, 0, c.pic.mH - 1)));
    Guard back(Decode(f));
    ASSERT_GE(back.mH, 0);
    EXPECT_EQ(Compare_Rgb(back.mH, c.pic), "") << c.kind << " " << c.pic.mW;
  }
  // A grey ramp with one entry changed has a colour map.
  Pic g = Tga_Grey_Pic(3, 2);
  g.mTable[200] = 0xC9C8C8;
  Guard h(Decode(Make_Bmp(g)));
  EXPECT_EQ(Save_Mem(h.mH, 3)[2], 1);
  // Images without a type-3 form.
  for (int32_t bits : {1, 4}) {
    int32_t err = 0;
    Written(Make_Pic(4, 4, bits), 3, &err);
    EXPECT_EQ(err, ImgErr_Depth) << bits;
  }
}

TEST(Tga, FifteenBitWriter) {
  Pic p = Make_Pic(6, 3, 24, 9);
  p.At(0, 2) = 0xFF0000;
  Guard h(Decode(Make_Bmp(p)));
  int32_t err = 0;
  Bytes f = Save_Mem(h.mH, 32, &err);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(f[2], 2);
  EXPECT_EQ(f[16], 15);
  EXPECT_EQ(f.size(), 18u + 6 * 3 * 2);
  EXPECT_EQ(Bytes_Get_U16(f.data() + 18, Byte_Little), 0x7C00);
  Guard back(Decode(f));
  ASSERT_GE(back.mH, 0);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(Hdl_Pixel(back.mH, x, y), p.At(x, y) & 0xF8F8F8u);
  Written(Make_Pic(2, 2, 8), 32, &err);
  EXPECT_EQ(err, ImgErr_Type);
}

TEST(Tga, RowOrderAndRunsAcrossRows) {
  // Two rows of 150 pixels: a run of 200 pixels of one colour, then a
  // literal packet of 100.
  TgaSpec s;
  s.type = 10;
  s.w = 150;
  s.h = 2;
  Bytes d = {0x80 | 127, 1, 2, 3, 0x80 | 71, 1, 2, 3, 99};
  for (int i = 0; i < 100; ++i) d.insert(d.end(), {uint8_t(i), 0, 0});
  for (int desc : {0, 0x20}) {
    s.desc = desc;
    Guard h(Decode(Tga_File(s, d)));
    ASSERT_GE(h.mH, 0);
    int32_t first = desc ? 0 : 1, second = 1 - first;   // the stored rows' places
    EXPECT_EQ(Hdl_Pixel(h.mH, 149, first), 0x030201u);
    EXPECT_EQ(Hdl_Pixel(h.mH, 49, second), 0x030201u);
    EXPECT_EQ(Hdl_Pixel(h.mH, 50, second), 0u);
    EXPECT_EQ(Hdl_Pixel(h.mH, 149, second), 99u);
  }
}

TEST(Tga, PixelAndMapDepths) {
  struct Case {
    TgaSpec s;
    Bytes rest;
    uint32_t rgb;   // of the one pixel
  } cases[] = {
      // 16-bit and 32-bit truecolour pixels.
      {{0, 0, 2, 0, 16, 0, 0, 1, 1}, {0xE0, 0x03}, 0x00F800},
      {{0, 0, 2, 0, 32, 0, 0, 1, 1}, {1, 2, 3, 4}, 0x030201},
      // Colour maps of 15, 24 and 32 bits; the pixel is index 1.
      {{0, 1, 1, 15, 8, 0, 2, 1, 1}, {0, 0, 0xE0, 0x03, 1}, 0x00F800},
      {{0, 1, 1, 24, 8, 0, 2, 1, 1}, {0, 0, 0, 7, 8, 9, 1}, 0x090807},
      {{0, 1, 9, 32, 8, 0, 2, 1, 1}, {0, 0, 0, 0, 7, 8, 9, 0, 0x80, 1}, 0x090807},
      // An identification field before the map; greyscale without a map.
      {{5, 1, 1, 24, 8, 0, 2, 1, 1}, {0, 0, 0, 7, 8, 9, 1}, 0x090807},
      {{0, 0, 11, 0, 8, 0, 0, 1, 1}, {0x80, 0x42}, 0x424242},
  };
  for (const Case &c : cases) {
    Guard h(Decode(Tga_File(c.s, c.rest)));
    ASSERT_GE(h.mH, 0) << c.s.type << " " << c.s.depth << " " << c.s.mapBits;
    EXPECT_EQ(Hdl_Rgb(h.mH, 0, 0), c.rgb) << c.s.type << " " << c.s.depth << " " << c.s.mapBits;
  }
  // A map of 300 entries: 256 are kept, the rest passed over.
  TgaSpec m{0, 1, 1, 24, 8, 0, 300, 2, 1};
  Bytes map(900, 0);
  map[3 * 255] = 0x55;
  map.insert(map.end(), {255, 0});
  Guard h(Decode(Tga_File(m, map)));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Rgb(h.mH, 0, 0), 0x55u);
}

TEST(Tga, JpegStreamAfterTheHeader) {
  Pic p = Make_Pic(16, 8, 24, 3);
  for (auto &v : p.mPix) v = 0x406080;
  Guard src(Decode(Make_Bmp(p)));
  Bytes jpg = Save_Mem(src.mH, 13);
  TgaSpec s;
  s.type = 156;
  s.idLen = 30;
  Guard h(Decode(Tga_File(s, jpg)));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Hdr(h.mH).mWidth, 16);
  uint32_t v = Hdl_Pixel(h.mH, 5, 5);
  EXPECT_NEAR(int(v >> 16), 0x40, 3);
  EXPECT_NEAR(int(v & 0xFF), 0x80, 3);
}

TEST(Tga, RefusedFiles) {
  struct Case {
    TgaSpec s;
    size_t data;
    int32_t want;
  } cases[] = {
      {{0, 0, 2, 0, 12, 0, 0, 2, 2}, 100, ImgErr_Invalid},   // 12-bit pixels
      {{0, 1, 1, 24, 16, 0, 2, 2, 2}, 100, ImgErr_Read},     // 16-bit indices
      {{0, 1, 1, 8, 8, 0, 2, 2, 2}, 100, ImgErr_Read},       // 8-bit map entries
      {{0, 0, 2, 0, 24, 0, 0, 2, 2}, 11, ImgErr_Read},       // a byte short
      {{0, 0, 10, 0, 24, 0, 0, 65535, 65535}, 4000, ImgErr_Memory},
      {{0, 0, 10, 0, 24, 0, 0, 4000, 4000}, 4000, ImgErr_Read},   // too few packets
      {{0, 0, 2, 0, 24, 0, 0, 0, 5}, 100, ImgErr_Invalid},
  };
  for (const Case &c : cases) EXPECT_EQ(Decode(Tga_File(c.s, Bytes(c.data, 0))), c.want) << c.s.w;
}

class TgaHostile : public HostileLimits {};

TEST_F(TgaHostile, TruncatedAndFlippedFiles) {
  Bytes rle = Tga_File({0, 0, 10, 0, 24, 0x20, 0, 5, 3}, {0x83, 1, 2, 3, 0x01, 4, 5, 6, 7, 8, 9, 0x89, 0, 0, 9});
  struct Fixture {
    const char *name;
    Bytes file;
    bool allRefused;
  } fixtures[] = {
      {"mapped", Written(Make_Pic(5, 3, 8, 2), 3), true},
      {"grey", Written(Tga_Grey_Pic(4, 3), 3), true},
      {"true", Written(Make_Pic(5, 3, 24, 2), 3), true},
      {"fifteen", Written(Make_Pic(5, 3, 24, 2), 32), true},
      {"rle", rle, true},
  };
  for (const Fixture &f : fixtures) {
    Hostile_Truncations(f.name, f.file, f.allRefused);
    Bytes small = f.file.size() > 200 ? Bytes(f.file.begin(), f.file.begin() + 40) : f.file;
    Hostile_Flips(small);
  }
}

}  // namespace

}  // namespace tga_test

// X window dumps: round trips and the header the writer stores, dumps of
// either byte and bit order, deep pixels through their masks, XY pixmaps,
// colour tables, refused headers and hostile input.
#include "xwd.h"

#include <gtest/gtest.h>

#include <string>

#include "pixtest_hostile.h"

namespace xwd_test {

using namespace pixtest;

namespace {

struct XwdSpec {
  uint32_t format = 2, depth = 8, w = 1, h = 1, byteOrder = 1, unit = 8, bitOrder = 1, bpp = 8, bpl = 1;
  uint32_t masks[3] = {0, 0, 0};
  std::string name = "x";
  std::vector<std::vector<uint32_t>> colours;   // pixel, red, green, blue (16 bits)
};

Bytes Xwd_File(const XwdSpec &aS, const Bytes &aRows) {
  uint32_t f[25] = {uint32_t(100 + aS.name.size()), 7, aS.format, aS.depth, aS.w, aS.h, 0, aS.byteOrder,
                    aS.unit, aS.bitOrder, 32, aS.bpp, aS.bpl, 3, aS.masks[0], aS.masks[1], aS.masks[2], 8,
                    uint32_t(aS.colours.size()), uint32_t(aS.colours.size()), aS.w, aS.h, 0, 0, 0};
  Bytes b(100);
  ByteWtr w(b.data(), b.size(), Byte_Big);
  for (uint32_t v : f) w.Put_U32(v);
  b.insert(b.end(), aS.name.begin(), aS.name.end());
  for (const auto &c : aS.colours) {
    Bytes e(12, 0);
    Bytes_Put_U32(e.data(), c[0], Byte_Big);
    for (int k = 0; k < 3; ++k) Bytes_Put_U16(e.data() + 4 + 2 * k, uint16_t(c[size_t(k) + 1]), Byte_Big);
    e[10] = 7;
    b.insert(b.end(), e.begin(), e.end());
  }
  b.insert(b.end(), aRows.begin(), aRows.end());
  return b;
}

TEST(Xwd, RoundTripAndHeader) {
  struct Case {
    int32_t bits, w, h;
    uint32_t format, bpp, bpl, vclass, colours;
  } cases[] = {{1, 13, 3, 1, 1, 4, 3, 2},    {1, 40, 2, 1, 1, 8, 3, 2},   {8, 5, 3, 2, 8, 8, 3, 256},
               {8, 1, 1, 2, 8, 4, 3, 256},   {24, 3, 2, 2, 32, 12, 4, 0}, {24, 7, 3, 2, 32, 28, 4, 0}};
  for (const Case &c : cases) {
    Pic p = Make_Pic(c.w, c.h, c.bits, uint32_t(c.w + c.bits));
    Guard src(Decode(Make_Bmp(p)));
    int32_t err = 0;
    Bytes f = Save_Mem(src.mH, 36, &err);
    ASSERT_EQ(err, 0);
    ByteRdr r(f.data(), f.size(), Byte_Big);
    uint32_t v[25];
    for (uint32_t &x : v) x = r.Get_U32();
    EXPECT_EQ(v[0], 136u);
    EXPECT_EQ(v[2], c.format);
    EXPECT_EQ(v[3], uint32_t(c.bits));
    EXPECT_EQ(v[11], c.bpp);
    EXPECT_EQ(v[12], c.bpl);
    EXPECT_EQ(v[13], c.vclass);
    EXPECT_EQ(v[14], c.bits == 24 ? 0xFF0000u : 0u);
    EXPECT_EQ(v[16], c.bits == 24 ? 0xFFu : 0u);
    EXPECT_EQ(v[19], c.colours);
    EXPECT_EQ(f[135], 0) << "the window name ends with a zero";
    EXPECT_EQ(f.size(), 136 + 12 * c.colours + c.bpl * uint32_t(c.h));
    if (c.colours) {
      uint32_t rgb = p.mTable[1];
      EXPECT_EQ(Bytes_Get_U32(f.data() + 148, Byte_Big), 1u);
      EXPECT_EQ(Bytes_Get_U16(f.data() + 152, Byte_Big), (rgb >> 16) * 257);
      EXPECT_EQ(f[158], 7);
    }
    Guard back(Decode(f));
    ASSERT_GE(back.mH, 0);
    EXPECT_EQ(Compare_Rgb(back.mH, p), "") << c.bits << " " << c.w;
  }
  int32_t err = 0;
  Written(Make_Pic(3, 3, 4), 36, &err);
  EXPECT_EQ(err, ImgErr_Type);
}

TEST(Xwd, NameAndColourTable) {
  XwdSpec s;
  s.w = 3;
  s.bpl = 3;
  s.name = std::string(30, 'n');
  s.colours = {{1, 0x1100, 0x2200, 0x3300}, {300, 0xFFFF, 0xFFFF, 0xFFFF}, {2, 0xAAFF, 0xBBFF, 0xCCFF}};
  Bytes f = Xwd_File(s, {1, 2, 7});
  EXPECT_EQ(Bytes_Get_U32(f.data(), Byte_Big), 130u);
  Guard h(Decode(f));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Rgb(h.mH, 0, 0), 0x112233u);
  EXPECT_EQ(Hdl_Rgb(h.mH, 1, 0), 0xAABBCCu);
  EXPECT_EQ(Hdl_Rgb(h.mH, 2, 0), 0x070707u) << "an entry left unset keeps its grey";
}

TEST(Xwd, ByteAndBitOrders) {
  struct Case {
    const char *what;
    XwdSpec s;
    Bytes rows;
    std::vector<uint32_t> px;   // 0xRRGGBB of the first pixels
  } cases[] = {
      {"bits, least significant bit first", {0, 1, 4, 1, 0, 8, 0, 1, 1, {}, "", {}}, {0x05},
       {0xFFFFFF, 0, 0xFFFFFF, 0}},
      {"bits, 16-bit units of the other byte order", {2, 1, 9, 1, 0, 16, 1, 1, 2, {}, "", {}}, {0x80, 0x40},
       {0, 0xFFFFFF, 0, 0, 0, 0, 0, 0, 0xFFFFFF}},
      {"bits, 32-bit units in order", {1, 1, 9, 1, 1, 32, 1, 1, 4, {}, "", {}}, {0x80, 0x80, 0, 0},
       {0xFFFFFF, 0, 0, 0, 0, 0, 0, 0, 0xFFFFFF}},
      {"nibbles, low first", {2, 4, 2, 1, 0, 8, 0, 4, 1, {}, "", {{1, 0xFFFF, 0, 0}, {2, 0, 0xFFFF, 0}}}, {0x21},
       {0xFF0000, 0x00FF00}},
      {"32-bit pixels, low byte first", {2, 24, 2, 1, 0, 32, 0, 32, 8, {0xFF0000, 0xFF00, 0xFF}, "", {}},
       {1, 2, 3, 0, 4, 5, 6, 0}, {0x030201, 0x060504}},
      {"24-bit pixels, high byte first", {2, 24, 2, 1, 1, 32, 1, 24, 6, {0xFF0000, 0xFF00, 0xFF}, "", {}},
       {1, 2, 3, 4, 5, 6}, {0x010203, 0x040506}},
      {"32-bit pixels without masks", {2, 24, 1, 1, 1, 32, 1, 32, 4, {}, "", {}}, {9, 1, 2, 3}, {0x010203}},
      {"5-6-5 pixels", {2, 16, 2, 1, 0, 16, 0, 16, 4, {0xF800, 0x07E0, 0x001F}, "", {}},
       {0x00, 0xF8, 0xE0, 0x07}, {0xFF0000, 0x00FF00}},
      {"rows of 4-byte pixels stored as 24 bits", {2, 24, 4, 1, 1, 32, 1, 24, 16, {}, "", {}},
       {0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12}, {0x010203, 0x040506, 0x070809, 0x0A0B0C}},
      // Three planes, the first the most significant bit.
      {"XY planes", {1, 3, 2, 1, 1, 8, 1, 1, 1, {}, "", {{5, 0xFFFF, 0, 0}, {6, 0, 0, 0xFFFF}}},
       {0xC0, 0x40, 0x80}, {0xFF0000, 0x0000FF}},
  };
  for (const Case &c : cases) {
    Guard h(Decode(Xwd_File(c.s, c.rows)));
    ASSERT_GE(h.mH, 0) << c.what;
    for (size_t x = 0; x < c.px.size(); ++x) EXPECT_EQ(Hdl_Rgb(h.mH, int32_t(x), 0), c.px[x]) << c.what << " " << x;
  }
}

TEST(Xwd, RefusedHeaders) {
  XwdSpec s;
  s.w = 4;
  s.h = 2;
  s.bpl = 4;
  struct Case {
    size_t at;
    uint32_t v;
    int32_t want;
  } cases[] = {
      {4, 6, ImgErr_Type},        // version 6 is not detected
      {0, 99, ImgErr_Invalid},    // header shorter than its fields
      {48, 3, ImgErr_Invalid},    // rows shorter than their pixels
      {12, 12, ImgErr_Read},      // 12 planes in bytes
      {8, 0, ImgErr_Read},        // an 8-bit bitmap
      {8, 1, ImgErr_Read},        // XY pixmap of 12 planes (with the depth below)
      {16, 0, ImgErr_Invalid},
      {76, 0x10000000, ImgErr_Read},   // more colours than the file holds
      {0, 0xFFF0, ImgErr_Read},        // a window name longer than the file
  };
  for (const Case &c : cases) {
    Bytes f = Xwd_File(s, Bytes(8, 0));
    Bytes_Put_U32(f.data() + c.at, c.v, Byte_Big);
    if (c.at == 8 && c.v == 1) Bytes_Put_U32(f.data() + 12, 12, Byte_Big);
    EXPECT_EQ(Decode(f), c.want) << c.at << " " << c.v;
  }
  s.w = s.h = 60000;
  s.bpl = 60000;
  EXPECT_EQ(Decode(Xwd_File(s, Bytes(8, 0))), ImgErr_Memory);
}

class XwdHostile : public HostileLimits {};

TEST_F(XwdHostile, TruncatedAndFlippedFiles) {
  XwdSpec xy{1, 3, 5, 2, 1, 8, 1, 1, 1, {}, "n", {{1, 0xFFFF, 0, 0}}};
  Bytes planes = Xwd_File(xy, {0x80, 0x40, 0xC0, 0x20, 0x10, 0x08});
  Hostile_Truncations("planes", planes, true);
  Hostile_Flips(planes);
  for (int32_t bits : {1, 8, 24}) {
    Bytes f = Written(Make_Pic(5, 3, bits, 6), 36);
    Hostile_Truncations("written", f, true);
    Hostile_Flips(bits == 8 ? Bytes(f.begin(), f.begin() + 200) : f);
  }
}

}  // namespace

}  // namespace xwd_test

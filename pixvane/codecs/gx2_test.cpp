// GX2: hand-made files of 8-bit chunky and 4- and 1-bit planar images,
// the run and change-row layers, the flags, refusals and damaged input.
#include "gx2.h"

#include <gtest/gtest.h>

#include "fixture_util.h"
#include "hostile_util.h"

namespace gx2_test {

using namespace pixtest;

namespace {

struct Gx2Doc {
  int bits = 8, w = 0, h = 0, flags = 0, flagsAt = 16;
  Bytes palette, data;
};

Bytes Make_Gx2(const Gx2Doc &d) {
  Bytes b = {'G', 'X', '2', 0};
  for (int v : {d.flagsAt}) b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)});
  b.push_back(uint8_t(d.bits));
  for (int v : {d.w, d.h, 72, 96}) b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)});
  b.push_back(0);
  b.resize(size_t(d.flagsAt), 0);
  b.push_back(uint8_t(d.flags));
  b.insert(b.end(), d.palette.begin(), d.palette.end());
  if (d.flags & 0x40) b.insert(b.end(), 16, 0xEE);
  b.insert(b.end(), d.data.begin(), d.data.end());
  return b;
}

// The change layer of plane rows (the first row as it is, then masks and
// changed bytes), then the run layer: repeat runs of three or more equal
// bytes and literal runs.
Bytes Gx2_Code(const std::vector<Bytes> &aRows) {
  Bytes c;
  for (size_t k = 0; k < aRows.size(); ++k) {
    const Bytes &r = aRows[k];
    if (k == 0) {
      c.insert(c.end(), r.begin(), r.end());
      continue;
    }
    Bytes mask((r.size() + 7) / 8, 0), vals;
    for (size_t i = 0; i < r.size(); ++i)
      if (r[i] != aRows[k - 1][i]) {
        mask[i / 8] |= uint8_t(0x80 >> (i % 8));
        vals.push_back(r[i]);
      }
    c.insert(c.end(), mask.begin(), mask.end());
    c.insert(c.end(), vals.begin(), vals.end());
  }
  Bytes out;
  for (size_t i = 0; i < c.size();) {
    size_t n = 1;
    while (i + n < c.size() && c[i + n] == c[i] && n < 127) ++n;
    if (n >= 3) {
      out.insert(out.end(), {uint8_t(0x80 | n), c[i]});
      i += n;
      continue;
    }
    size_t m = 0;
    while (i + m < c.size() && m < 127 && !(i + m + 2 < c.size() && c[i + m] == c[i + m + 1] && c[i + m] == c[i + m + 2]))
      ++m;
    out.push_back(uint8_t(m));
    out.insert(out.end(), c.begin() + long(i), c.begin() + long(i + m));
    i += m;
  }
  return out;
}

// A picture's rows as GX2 plane rows: bytes for 8 bits, bit planes else.
std::vector<Bytes> Plane_Rows(const Pic &aP) {
  std::vector<Bytes> rows;
  int planes = aP.mBits == 8 ? 1 : aP.mBits;
  for (int k = 0; k < planes; ++k)
    for (int32_t y = 0; y < aP.mH; ++y) {
      Bytes r(aP.mBits == 8 ? size_t(aP.mW) : size_t(aP.mW + 7) / 8, 0);
      for (int32_t x = 0; x < aP.mW; ++x) {
        uint32_t v = aP.At(x, y);
        if (aP.mBits == 8) r[size_t(x)] = uint8_t(v);
        else if ((v >> k) & 1) r[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
      }
      rows.push_back(r);
    }
  return rows;
}

Bytes Palette_Of(const Pic &aP) {
  Bytes b;
  for (uint32_t c : aP.mTable) b.insert(b.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
  return b;
}

TEST(Gx2, EveryLayout) {
  for (int32_t bits : {8, 4, 1})
    for (int32_t w : {1, 10, 77}) {
      Pic p = Make_Pic(w, 6, bits, uint32_t(w + bits));
      for (int32_t x = 0; x < w; ++x) p.At(x, 3) = p.At(x, 2);   // an unchanged row
      Gx2Doc d;
      d.bits = bits, d.w = w, d.h = 6, d.flags = (bits == 8 ? 0 : 0x80) | 2;
      d.palette = Palette_Of(p);
      d.data = Gx2_Code(Plane_Rows(p));
      Bytes f = Make_Gx2(d);
      EXPECT_EQ(IMGLOW_get_filetype_mem(f.data(), f.size()), 22);
      Guard h(Decode(f));
      ASSERT_GE(h.mH, 0) << bits << " " << w;
      EXPECT_EQ(Hdl_Hdr(h.mH).mBits, bits);
      EXPECT_EQ(Hdl_Hdr(h.mH).mXRes, 72);
      EXPECT_EQ(Hdl_Hdr(h.mH).mYRes, 96);
      EXPECT_EQ(Compare_Rgb(h.mH, p), "") << bits << " " << w;
    }
}

TEST(Gx2, LayersByHand) {
  // 4 bits, width 10: plane rows of 2 bytes, masks of 1 byte. Plane 0's
  // row comes from a run packet 0x82 0x80 (two bytes 0x80); planes 1 and
  // 2 change byte 0 only (mask 0x80 and the new byte, in a literal packet
  // of 4 bytes); plane 3 repeats plane 2 with a mask of 0. Byte 1 stays
  // 0x80 throughout.
  Gx2Doc d;
  d.bits = 4, d.w = 10, d.h = 1, d.flags = 0x80 | 0x40;
  d.data = {0x82, 0x80, 0x04, 0x80, 0x00, 0x80, 0x80, 0x01, 0x00};
  Guard h(Decode(Make_Gx2(d)));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Pixel(h.mH, 0, 0), 1u | 4u | 8u) << "planes 0, 2 and 3 set bit 7 of byte 0";
  EXPECT_EQ(Hdl_Pixel(h.mH, 8, 0), 15u);
  EXPECT_EQ(Hdl_Pixel(h.mH, 1, 0), 0u);
  EXPECT_EQ(Hdl_Rgb(h.mH, 0, 0), 0xD0D0D0u) << "no palette: a grey ramp";
}

TEST(Gx2, ARowCallbackStopsTheDecode) {
  Pic p = Make_Pic(9, 5, 8, 2);
  Gx2Doc d;
  d.w = 9, d.h = 5;
  d.data = Gx2_Code(Plane_Rows(p));
  Bytes f = Make_Gx2(d);
  Captured s;
  s.mStopAt = 2;
  EXPECT_EQ(Read_Direct(img_read_gx2, f, &s), ImgErr_Stopped);
  EXPECT_EQ(s.mRows, 2);
}

TEST(Gx2, RefusedFiles) {
  Gx2Doc ok;
  ok.w = 4, ok.h = 2, ok.flags = 0x42, ok.palette = Bytes(768, 1), ok.data = {0x84, 7, 0x01, 0x00};
  Bytes good = Make_Gx2(ok), far = good;
  far[4] = 0xB8, far[5] = 0x0B;   // the flags at 3000
  auto with = [&](auto aChange) {
    Gx2Doc d = ok;
    aChange(d);
    return Make_Gx2(d);
  };
  struct Case {
    const char *what;
    Bytes file;
    int32_t want;
  } cases[] = {
      {"short header", {'G', 'X', '2', 0, 16, 0, 8, 4, 0, 2}, ImgErr_Invalid},
      {"flags past the end", far, ImgErr_Invalid},
      {"short palette", Bytes(good.begin(), good.begin() + 17 + 700), ImgErr_Read},
      {"short extension", Bytes(good.begin(), good.begin() + 17 + 768 + 10), ImgErr_Invalid},
      {"rows cut short", Bytes(good.begin(), good.end() - 1), ImgErr_Read},
      {"24 bits", with([](Gx2Doc &d) { d.bits = 24, d.flags = 0x80, d.palette = {}; }), ImgErr_Read},
      {"4 bits chunky", with([](Gx2Doc &d) { d.bits = 4, d.flags = 0; }), ImgErr_Read},
      {"width 0", with([](Gx2Doc &d) { d.w = 0; }), ImgErr_Invalid},
  };
  ASSERT_GE(Decode_Clean(good), 0);
  for (const Case &c : cases) EXPECT_EQ(Decode_Clean(c.file, Damaged_Codes()), c.want) << c.what;
}

TEST(Gx2, HostileInput) {
  Pic p = Make_Pic(10, 4, 4, 6);
  Gx2Doc d;
  d.bits = 4, d.w = 10, d.h = 4, d.flags = 0x82;
  d.palette = Palette_Of(p);
  d.data = Gx2_Code(Plane_Rows(p));
  Hostile_Sweep(Make_Gx2(d), "gx2", true);
}


TEST(Gx2, FieldsAtTheirLimits) {
  // Widths of 65535 and one not a multiple of 8 (masks of 8192 and 1024
  // bytes), palettes of 256, 16 and 2 entries, the flags at 65535 behind
  // the header, and 65535 x 65535, which no decode limit takes.
  for (int32_t bits : {8, 4, 1})
    for (int32_t w : {65535, 65529}) {
      Pic p = Make_Pic(w, 3, bits, uint32_t(w + bits));
      Gx2Doc d;
      d.bits = bits, d.w = w, d.h = 3, d.flags = (bits == 8 ? 0 : 0x80) | 2;
      d.palette = Palette_Of(p);
      d.data = Gx2_Code(Plane_Rows(p));
      Guard h(Decode(Make_Gx2(d)));
      ASSERT_GE(h.mH, 0) << bits << " " << w;
      EXPECT_EQ(Compare_Rgb(h.mH, p), "") << bits << " " << w;
    }
  Pic p = Make_Pic(3, 2, 8, 4);
  Gx2Doc far;
  far.w = 3, far.h = 2, far.flagsAt = 65535, far.flags = 0x42, far.palette = Palette_Of(p);
  far.data = Gx2_Code(Plane_Rows(p));
  {
    Guard h(Decode(Make_Gx2(far)));
    ASSERT_GE(h.mH, 0);
    EXPECT_EQ(Compare_Rgb(h.mH, p), "");
  }
  Gx2Doc huge;
  huge.w = 65535, huge.h = 65535, huge.data = {0x80};
  EXPECT_EQ(Decode_Clean(Make_Gx2(huge), Damaged_Codes()), ImgErr_Memory);
}

}  // namespace

}  // namespace gx2_test

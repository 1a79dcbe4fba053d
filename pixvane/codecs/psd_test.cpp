// Photoshop: round trips through the writer and its stored layout,
// hand-made documents of every colour mode the reader takes, raw and
// run-length coded, the resolution block, refusals and damaged input.
#include "psd.h"

#include <gtest/gtest.h>

#include "fixture_util.h"
#include "hostile_util.h"
#include "labconv.h"
#include "pixtest_ops.h"

namespace psd_test {

using namespace pixtest;

namespace {

struct PsdDoc {
  int channels = 1, w = 0, h = 0, depth = 8, mode = 1;
  Bytes colors, resources, layers;
  int comp = 0;
  Bytes data;   // after the compression word
};

Bytes Make_Psd(const PsdDoc &d) {
  Bytes b = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0};
  Put_Be16(b, uint32_t(d.channels));
  Put_Be32(b, uint32_t(d.h));
  Put_Be32(b, uint32_t(d.w));
  Put_Be16(b, uint32_t(d.depth));
  Put_Be16(b, uint32_t(d.mode));
  for (const Bytes *s : {&d.colors, &d.resources, &d.layers}) {
    Put_Be32(b, uint32_t(s->size()));
    b.insert(b.end(), s->begin(), s->end());
  }
  Put_Be16(b, uint32_t(d.comp));
  b.insert(b.end(), d.data.begin(), d.data.end());
  return b;
}

// Run-length data: the count table, then each channel row as one literal
// run (rows of one repeated byte as a repeat run).
Bytes Rle_Channels(const std::vector<Bytes> &aRows) {
  Bytes table, rows;
  for (const Bytes &r : aRows) {
    Bytes c;
    bool same = r.size() > 1 && std::all_of(r.begin(), r.end(), [&](uint8_t v) { return v == r[0]; });
    if (same) {
      c = {uint8_t(257 - r.size()), r[0]};
    } else {
      c = {uint8_t(r.size() - 1)};
      c.insert(c.end(), r.begin(), r.end());
    }
    Put_Be16(table, uint32_t(c.size()));
    rows.insert(rows.end(), c.begin(), c.end());
  }
  table.insert(table.end(), rows.begin(), rows.end());
  return table;
}

Bytes Cat_Rows(const std::vector<Bytes> &aRows) {
  Bytes b;
  for (const Bytes &r : aRows) b.insert(b.end(), r.begin(), r.end());
  return b;
}

TEST(Psd, RoundTripEveryWrittenDepth) {
  for (int32_t bits : {1, 8, 24})
    for (int32_t w : {1, 13, 64}) {
      Pic p = Make_Pic(w, 5, bits, uint32_t(w + bits));
      if (bits == 1) p.mTable = {0x000000, 0xFFFFFF};
      Guard src(Decode(Make_Bmp(p)));
      int32_t err = 0;
      Bytes f = Save_Mem(src.mH, 41, &err);
      ASSERT_EQ(err, 0) << bits;
      EXPECT_EQ(IMGLOW_get_filetype_mem(f.data(), f.size()), 41);
      Guard back(Decode(f));
      ASSERT_GE(back.mH, 0) << bits << " " << w;
      EXPECT_EQ(Hdl_Hdr(back.mH).mBits, bits);
      EXPECT_EQ(Compare_Rgb(back.mH, p), "") << bits << " " << w;
    }
}

TEST(Psd, WrittenLayout) {
  Pic p = Make_Pic(10, 2, 8, 4);
  Guard h8(Decode(Make_Bmp(p)));
  Bytes f = Save_Mem(h8.mH, 41);
  const Bytes head = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 10, 0, 8, 0, 2,
                      0, 0, 3, 0};
  ASSERT_EQ(f.size(), 30 + 768 + 10 + 20u);
  EXPECT_EQ(Bytes(f.begin(), f.begin() + 30), head) << "an 8-bit image is an indexed document";
  EXPECT_EQ(f[30 + 5], uint8_t(p.mTable[5] >> 16)) << "reds first";
  EXPECT_EQ(f[30 + 256 + 5], uint8_t(p.mTable[5] >> 8));
  EXPECT_EQ(f[30 + 512 + 5], uint8_t(p.mTable[5]));
  EXPECT_EQ(Bytes(f.begin() + 798, f.begin() + 808), Bytes(10, 0));
  EXPECT_EQ(f[808 + 13], p.At(3, 1));
  // One bit: black stored as 1; 24 bits: the red, green and blue planes.
  Pic one = Make_Pic(8, 1, 1, 2);
  one.mTable = {0x000000, 0xFFFFFF};
  one.mPix = {0, 1, 1, 1, 1, 1, 1, 0};
  Guard h1(Decode(Make_Bmp(one)));
  Bytes f1 = Save_Mem(h1.mH, 41);
  EXPECT_EQ(f1.back(), 0x81);
  EXPECT_EQ(f1[25], 0) << "bitmap mode";
  Pic rgb = Make_Pic(2, 1, 24, 1);
  rgb.mPix = {0x112233, 0x445566};
  Guard h24(Decode(Make_Bmp(rgb)));
  Bytes f24 = Save_Mem(h24.mH, 41);
  EXPECT_EQ(Bytes(f24.end() - 6, f24.end()), Bytes({0x11, 0x44, 0x22, 0x55, 0x33, 0x66}));
}

TEST(Psd, ColourModes) {
  Bytes r0 = {10, 20, 30}, g0 = {40, 50, 60}, b0 = {70, 80, 90}, a0 = {1, 2, 3};
  PsdDoc rgb;
  rgb.channels = 4, rgb.w = 3, rgb.h = 1, rgb.mode = 3, rgb.comp = 1;
  rgb.data = Rle_Channels({r0, g0, b0, a0});
  Guard h(Decode(Make_Psd(rgb)));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Pixel(h.mH, 1, 0), 0x143250u) << "RGB with alpha, run-length";

  PsdDoc grey;
  grey.channels = 2, grey.w = 3, grey.h = 2, grey.mode = 1;
  grey.data = Cat_Rows({{5, 6, 7}, {8, 9, 10}, {0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF}});
  Guard g(Decode(Make_Psd(grey)));
  ASSERT_GE(g.mH, 0);
  EXPECT_EQ(Hdl_Hdr(g.mH).mBits, 8);
  EXPECT_EQ(Hdl_Pixel(g.mH, 2, 1), 10u) << "only the grey channel";
  EXPECT_EQ(Hdl_Rgb(g.mH, 2, 1), 0x0A0A0Au);

  PsdDoc idx;
  idx.w = 2, idx.h = 1, idx.mode = 2;
  idx.colors = Bytes(768, 0);
  idx.colors[7] = 0xAA, idx.colors[256 + 7] = 0xBB, idx.colors[512 + 7] = 0xCC;
  idx.data = {7, 0};
  Guard i(Decode(Make_Psd(idx)));
  ASSERT_GE(i.mH, 0);
  EXPECT_EQ(Hdl_Rgb(i.mH, 0, 0), 0xAABBCCu);

  // Lab: a and b stored with 128 as 0.
  PsdDoc lab;
  lab.channels = 3, lab.w = 2, lab.h = 1, lab.mode = 9;
  lab.data = {255, 0, 128, 128, 128, 128};
  Guard l(Decode(Make_Psd(lab)));
  ASSERT_GE(l.mH, 0);
  EXPECT_EQ(Hdl_Pixel(l.mH, 0, 0), 0xFFFEFFu);
  EXPECT_EQ(Hdl_Pixel(l.mH, 1, 0), 0x090909u);

  // CMYK: 255 is no ink.
  PsdDoc cmyk;
  cmyk.channels = 5, cmyk.w = 3, cmyk.h = 1, cmyk.mode = 4;
  cmyk.data = Cat_Rows({{255, 0, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 0}, {9, 9, 9}});
  Guard c(Decode(Make_Psd(cmyk)));
  ASSERT_GE(c.mH, 0);
  EXPECT_EQ(Hdl_Pixel(c.mH, 0, 0), 0xFFFFFFu);
  EXPECT_EQ(Hdl_Pixel(c.mH, 1, 0), 0x00FFFFu) << "full cyan";
  EXPECT_EQ(Hdl_Pixel(c.mH, 2, 0), 0x000000u) << "full black";
}

TEST(Psd, BitmapRawAndRunLength) {
  // 1 is black; control byte 128 makes nothing.
  PsdDoc raw;
  raw.w = 12, raw.h = 2, raw.depth = 1, raw.mode = 0;
  raw.data = {0xF0, 0x00, 0x0F, 0xF0};
  PsdDoc rle = raw;
  rle.comp = 1;
  rle.data = {0, 3, 0, 3, 0x80, 1, 0xF0, 0x00, 1, 0x0F, 0xF0};
  for (const PsdDoc &d : {raw, rle}) {
    Guard h(Decode(Make_Psd(d)));
    ASSERT_GE(h.mH, 0) << d.comp;
    EXPECT_EQ(Hdl_Hdr(h.mH).mBits, 1);
    EXPECT_EQ(Hdl_Rgb(h.mH, 0, 0), 0u) << d.comp;
    EXPECT_EQ(Hdl_Rgb(h.mH, 4, 0), 0xFFFFFFu) << d.comp;
    EXPECT_EQ(Hdl_Rgb(h.mH, 4, 1), 0u) << d.comp;
    EXPECT_EQ(Hdl_Rgb(h.mH, 0, 1), 0xFFFFFFu) << d.comp;
  }
}

TEST(Psd, OneBitTableInEitherOrder) {
  // Black is stored as 1 whichever entry of the image's table is black.
  Pic one = Make_Pic(13, 3, 1, 2);
  for (bool whiteFirst : {false, true}) {
    PicHdl h(one);
    if (whiteFirst) Hdl_Swap_Table(h.mH);
    ASSERT_EQ("", Compare_Rgb(h.mH, one));
    int32_t err = 0;
    Bytes f = Save_Mem(h.mH, 41, &err);
    ASSERT_EQ(err, 0);
    Guard back(Decode(f));
    ASSERT_GE(back.mH, 0) << whiteFirst;
    EXPECT_EQ(Compare_Rgb(back.mH, one), "") << whiteFirst;
    size_t at = f.size() - 3 * 2;   // rows of 2 bytes
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 13; ++x)
        EXPECT_EQ((f[at + size_t(2 * y + x / 8)] >> (7 - x % 8)) & 1, one.At(x, y) ? 0 : 1) << whiteFirst << " " << x << "," << y;
  }
}

TEST(Psd, ResolutionBlock) {
  Bytes other = {'8', 'B', 'I', 'M', 0x03, 0xED + 1, 3, 'a', 'b', 'c', 0, 0, 0, 3, 1, 2, 3, 0};
  Bytes res = {'8', 'B', 'I', 'M', 0x03, 0xED, 0, 0, 0, 0, 0, 16};
  Put_Be32(res, 300u << 16 | 0x8000);
  res.insert(res.end(), {0, 1, 0, 1});
  Put_Be32(res, 150u << 16);
  res.insert(res.end(), {0, 1, 0, 1});
  PsdDoc d;
  d.w = 1, d.h = 1, d.data = {1};
  for (bool with : {false, true}) {
    d.resources = other;
    if (with) d.resources.insert(d.resources.end(), res.begin(), res.end());
    Guard h(Decode(Make_Psd(d)));
    ASSERT_GE(h.mH, 0);
    EXPECT_EQ(Hdl_Hdr(h.mH).mXRes, with ? 300 : 0);
    EXPECT_EQ(Hdl_Hdr(h.mH).mYRes, with ? 150 : 0);
  }
}

TEST(Psd, LabConversion) {
  struct Case {
    uint8_t lab[3], bgr[3];
  } cases[] = {
      {{255, 0, 0}, {0xFF, 0xFE, 0xFF}}, {{0, 0, 0}, {9, 9, 9}}, {{128, 0, 0}, {0x64, 0x64, 0x64}},
      {{128, 127, 0}, {0x6A, 0x00, 0xEE}}, {{128, 0, 0x80}, {0xFF, 0x53, 0x00}},   // a, b signed
  };
  for (const Case &c : cases) {
    uint8_t out[3];
    img_lab_to_rgb(c.lab, out);
    EXPECT_EQ(Bytes(out, out + 3), Bytes(c.bgr, c.bgr + 3)) << int(c.lab[0]) << " " << int(c.lab[1]);
  }
}

TEST(Psd, RefusedDocuments) {
  PsdDoc base;
  base.w = 4, base.h = 2, base.data = Bytes(8, 1);
  auto with = [&](auto aChange) {
    PsdDoc d = base;
    aChange(d);
    return Make_Psd(d);
  };
  Bytes good = Make_Psd(base);
  struct Case {
    const char *what;
    Bytes file;
    int32_t want;
  } cases[] = {
      {"16-bit channels", with([](PsdDoc &d) { d.depth = 16, d.data = Bytes(16, 1); }), ImgErr_Read},
      {"zip data", with([](PsdDoc &d) { d.comp = 2; }), ImgErr_Read},
      {"bitmap of 8 bits", with([](PsdDoc &d) { d.mode = 0; }), ImgErr_Read},
      {"RGB of two channels", with([](PsdDoc &d) { d.mode = 3, d.channels = 2; }), ImgErr_Read},
      {"no channels", with([](PsdDoc &d) { d.channels = 0; }), ImgErr_Invalid},
      {"short indexed table", with([](PsdDoc &d) { d.mode = 2, d.colors = Bytes(767, 0); }), ImgErr_Read},
      {"rows cut short", Bytes(good.begin(), good.end() - 1), ImgErr_Read},
      {"short header", Bytes(good.begin(), good.begin() + 29), ImgErr_Read},
      {"no compression word", Bytes(good.begin(), good.begin() + 39), ImgErr_Read},
      {"width 0", with([](PsdDoc &d) { d.w = 0; }), ImgErr_Invalid},
      {"height 2^31", with([](PsdDoc &d) { d.h = int(0x80000000u); }), ImgErr_Invalid},
      {"RGB 15000 x 15000 in a few bytes", with([](PsdDoc &d) { d.mode = 3, d.channels = 3, d.w = d.h = 15000; }),
       ImgErr_Read},
      {"run-length 16000 x 16000 without its table",
       with([](PsdDoc &d) { d.comp = 1, d.w = d.h = 16000; }), ImgErr_Read},
      {"60000 x 60000", with([](PsdDoc &d) { d.w = d.h = 60000; }), ImgErr_Memory},
  };
  for (const Case &c : cases) EXPECT_EQ(Decode_Clean(c.file, Damaged_Codes()), c.want) << c.what;
  Guard rgb(Decode(Make_Bmp(Make_Pic(4, 4, 4))));
  int32_t err = 0;
  Save_Mem(rgb.mH, 41, &err);
  EXPECT_EQ(err, ImgErr_Depth);
}

TEST(Psd, HostileInput) {
  PsdDoc rle;
  rle.channels = 4, rle.w = 5, rle.h = 2, rle.mode = 3, rle.comp = 1;
  rle.data = Rle_Channels({{1, 2, 3, 4, 5}, {6, 6, 6, 6, 6}, {7, 8, 9, 10, 11}, {1, 1, 1, 1, 1}, {2, 3, 4, 5, 6},
                           {9, 9, 9, 9, 9}, {0, 0, 0, 0, 0}, {5, 4, 3, 2, 1}});
  Hostile_Sweep(Make_Psd(rle), "psd rgb run-length", false);
  ImgHdl h = Decode(Make_Bmp(Make_Pic(7, 3, 8, 2)));
  Bytes written = Save_Mem(h, 41);
  IMG_delete_bitmap(h);
  Hostile_Sweep(written, "psd indexed", true);
}

}  // namespace

}  // namespace psd_test

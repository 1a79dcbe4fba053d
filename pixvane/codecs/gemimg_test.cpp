// GEM images: hand-made files of 1, 4 and 8 planes, every record kind,
// the palettes, the header lengths, and damaged input.
#include "gemimg.h"

#include <gtest/gtest.h>

#include "hostile_util.h"

namespace gemimg_test {

using namespace pixtest;

namespace {

struct GemFile {
  Bytes mB;
  GemFile(int aPlanes, int aW, int aH, int aWords = 8, int aPatLen = 2, int aExtra = 0) {
    int v[9] = {1, aWords, aPlanes, aPatLen, 85, 85, aW, aH, aExtra};
    for (int i = 0; i < aWords; ++i) Put(v[i]);
  }
  void Put(int aWord) {
    mB.push_back(uint8_t(aWord >> 8));
    mB.push_back(uint8_t(aWord));
  }
  GemFile &Add(std::initializer_list<int> aBytes) {
    for (int b : aBytes) mB.push_back(uint8_t(b));
    return *this;
  }
};

// The picture's indices as GEM planes: plane k holds bit k of 15 - v (4
// planes) or bit 7 - k of 255 - v (8 planes); one plane holds ~v. Each
// plane row is one literal record.
Bytes Make_Gem(const Pic &aP) {
  int planes = aP.mBits;
  GemFile g(planes, aP.mW, aP.mH);
  int32_t stride = (aP.mW + 7) / 8;
  for (int32_t y = 0; y < aP.mH; ++y)
    for (int k = 0; k < planes; ++k) {
      g.Add({0x80, stride});
      for (int32_t i = 0; i < stride; ++i) {
        int byte = 0;
        for (int32_t x = 8 * i; x < 8 * i + 8 && x < aP.mW; ++x) {
          uint32_t v = aP.At(x, y);
          int bit = planes == 1 ? !v : planes == 4 ? ((15 - v) >> k) & 1 : ((255 - v) >> (7 - k)) & 1;
          byte |= bit << (7 - x % 8);
        }
        g.Add({byte});
      }
    }
  return g.mB;
}

TEST(Gem, EveryPlaneCount) {
  for (int32_t bits : {1, 4, 8})
    for (int32_t w : {1, 12, 70}) {
      Pic p = Make_Pic(w, 4, bits, uint32_t(w * bits));
      Bytes f = Make_Gem(p);
      EXPECT_EQ(IMGLOW_get_filetype_mem(f.data(), f.size()), 28);
      Guard h(Decode(f));
      ASSERT_GE(h.mH, 0) << bits << " " << w;
      EXPECT_EQ(Hdl_Hdr(h.mH).mBits, bits);
      bool same = true;
      for (int32_t y = 0; y < p.mH; ++y)
        for (int32_t x = 0; x < p.mW; ++x) same = same && Hdl_Pixel(h.mH, x, y) == p.At(x, y);
      EXPECT_TRUE(same) << bits << " " << w;
    }
}

TEST(Gem, Records) {
  // 16 pixels of one plane, 2 bytes a row, pattern length 2.
  GemFile g(1, 16, 6);
  g.Add({0, 0, 0xFF, 3, 0x81, 0x01});   // rows 0-2: FF 00 (ink, paper)
  g.Add({0x80, 2, 0xF0, 0x0F});          // row 3
  g.Add({0, 3, 0xAA, 0x55});             // row 4: pattern cut at the row's end
  g.Add({0x85, 0x00, 0x00, 0x00});       // row 5: a solid run cut, then a record of none
  Guard h(Decode(g.mB));
  ASSERT_GE(h.mH, 0);
  const uint8_t *px = Img_Dib_Pixels(Img_Handle_Rec(h.mH));
  auto row = [&](int y) { return Bytes(px + (5 - y) * 4, px + (5 - y) * 4 + 2); };
  for (int y = 0; y < 3; ++y) EXPECT_EQ(row(y), Bytes({0x00, 0xFF})) << y;
  EXPECT_EQ(row(3), Bytes({0x0F, 0xF0}));
  EXPECT_EQ(row(4), Bytes({0x55, 0xAA}));
  EXPECT_EQ(row(5), Bytes({0x00, 0x00}));
}

TEST(Gem, FourPlanePixelsAndPalettes) {
  // All plane bits 0 give 15, all 1 give 0; plane 0 is the lowest bit.
  Bytes rows = {0x80, 1, 0x40, 0x80, 1, 0x00, 0x80, 1, 0x00, 0x80, 1, 0xC0};
  GemFile plain(4, 3, 1);
  plain.mB.insert(plain.mB.end(), rows.begin(), rows.end());
  Guard h(Decode(plain.mB));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Pixel(h.mH, 0, 0), 15u - 8);
  EXPECT_EQ(Hdl_Pixel(h.mH, 1, 0), 15u - 9);
  EXPECT_EQ(Hdl_Pixel(h.mH, 2, 0), 15u);
  EXPECT_EQ(Hdl_Rgb(h.mH, 2, 0), 0xFFFFFFu);
  EXPECT_EQ(Hdl_Rgb(h.mH, 1, 0), 0x008080u) << "the 16-colour table";
  // A nine-word header with the extra word's 0x80 asks for greys.
  GemFile grey(4, 3, 1, 9, 2, 0x80);
  grey.mB.insert(grey.mB.end(), rows.begin(), rows.end());
  Guard g(Decode(grey.mB));
  ASSERT_GE(g.mH, 0);
  EXPECT_EQ(Hdl_Rgb(g.mH, 1, 0), 0x606060u);
}

TEST(Gem, DamagedInput) {
  Pic p = Make_Pic(20, 3, 4, 9);
  Bytes f = Make_Gem(p);
  struct Case {
    const char *what;
    Bytes file;
    int32_t want;
  } cases[] = {
      {"three planes", GemFile(3, 8, 1).Add({0x80, 3, 1, 2, 3}).mB, ImgErr_Invalid},
      {"short header", Bytes(f.begin(), f.begin() + 12), ImgErr_Read},
      {"no rows", Bytes(f.begin(), f.begin() + 16), ImgErr_Read},
      {"rows cut short", Bytes(f.begin(), f.end() - 1), ImgErr_Read},
      {"pattern cut short", GemFile(1, 16, 1, 8, 200).Add({0, 1, 1, 2}).mB, ImgErr_Read},
      {"bad replication", GemFile(1, 8, 1).Add({0, 0, 0xFE, 2, 0x81}).mB, ImgErr_Invalid},
      {"width 0", GemFile(1, 0, 1).Add({0x81}).mB, ImgErr_Invalid},
  };
  for (const Case &c : cases) EXPECT_EQ(Decode_Clean(c.file, Damaged_Codes()), c.want) << c.what;
  Hostile_Sweep(f, "gem4", true);
  Hostile_Sweep(GemFile(1, 16, 6).Add({0, 0, 0xFF, 3, 0x81, 0x01, 0x80, 2, 0xF0, 0x0F, 0, 2, 0xAA, 0x55, 0x85}).mB,
                "gem1", true);
}

}  // namespace

}  // namespace gemimg_test

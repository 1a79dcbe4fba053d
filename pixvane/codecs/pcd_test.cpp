// PhotoCD: hand-made packs for the three plain resolutions and for the two
// rebuilt from coded luma differences, the colour conversion, the
// orientation and page count, and refusals.
#include "pcd.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "hostile_util.h"
#include "imgset.h"

namespace pcd_test {

using namespace pixtest;

namespace {

typedef std::function<int(int32_t, int32_t)> Sample;   // (x, y) -> 0..255

// Plain samples of a w x h resolution at aAt: for each pair of rows their
// luma, then the pair's chroma-1 and chroma-2 samples.
void Put_Plain(Bytes &aB, size_t aAt, int32_t w, int32_t h, Sample aY, Sample aC1, Sample aC2) {
  size_t o = aAt;
  for (int32_t y = 0; y < h; y += 2) {
    for (int32_t r = 0; r < 2; ++r)
      for (int32_t x = 0; x < w; ++x) aB[o++] = uint8_t(aY(x, y + r));
    for (int32_t x = 0; x < w / 2; ++x) aB[o++] = uint8_t(aC1(x, y / 2));
    for (int32_t x = 0; x < w / 2; ++x) aB[o++] = uint8_t(aC2(x, y / 2));
  }
}

Bytes Pack(size_t aSize) {
  Bytes b(aSize, 0);
  for (int i = 0; i < 4; ++i) b[size_t(i)] = 0xFF;
  return b;
}

// Row y's expected pixels from its luma and its pair's chroma.
Bytes Expected_Row(int32_t w, int32_t y, Sample aY, Sample aC1, Sample aC2) {
  Bytes ys, c1, c2, out(size_t(3 * w));
  for (int32_t x = 0; x < w; ++x) ys.push_back(uint8_t(aY(x, y)));
  for (int32_t x = 0; x < w / 2; ++x) c1.push_back(uint8_t(aC1(x, y / 2))), c2.push_back(uint8_t(aC2(x, y / 2)));
  img_pcd_ycc_row(ys.data(), c1.data(), c2.data(), w, out.data());
  return out;
}

Bytes Hdl_Row(ImgHdl aHdl, int32_t y, int32_t aBytes) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  const uint8_t *row = Img_Dib_Pixels(rec) + size_t(rec->mHeight - 1 - y) * size_t(rec->mRowBytes);
  return Bytes(row, row + aBytes);
}

TEST(Pcd, ColourConversion) {
  // Luma 100 and 200 with chroma at its neutral points: greys 136 and 272,
  // limited to 255 (1.3584 x Y).
  const uint8_t y[2] = {100, 200}, c1 = 156, c2 = 137;
  uint8_t out[6];
  img_pcd_ycc_row(y, &c1, &c2, 2, out);
  EXPECT_EQ(Bytes(out, out + 6), Bytes({136, 136, 136, 255, 255, 255}));
  const uint8_t y2[3] = {50, 50, 50}, c1s[2] = {255, 0}, c2s[2] = {0, 255};
  uint8_t out2[9];
  img_pcd_ycc_row(y2, c1s, c2s, 3, out2);
  EXPECT_EQ(out2[0], 255) << "chroma 1 high: blue";
  EXPECT_EQ(out2[2], 0);
  EXPECT_EQ(out2[6], 0) << "the third pixel takes the second pair's chroma";
  EXPECT_EQ(out2[8], 255);
}

TEST(Pcd, PlainResolutions) {
  Sample y = [](int32_t x, int32_t r) { return (x * 3 + r * 7) & 255; };
  Sample c1 = [](int32_t x, int32_t r) { return 140 + (x + r) % 30; };
  Sample c2 = [](int32_t x, int32_t r) { return 120 + (x * 2 + r) % 40; };
  Bytes b = Pack(0x30000 + 768 * 512 * 3 / 2);
  Put_Plain(b, 0x2000, 192, 128, y, c1, c2);
  Put_Plain(b, 0xB800, 384, 256, y, c1, c2);
  Put_Plain(b, 0x30000, 768, 512, y, c1, c2);
  EXPECT_EQ(IMGLOW_get_filetype_mem(b.data(), b.size()), 39);
  const int32_t widths[3] = {768, 384, 192};
  for (int32_t page = 0; page < 3; ++page) {
    Guard h(IMG_decompress_bitmap_mem(b.data(), b.size(), page));
    ASSERT_GE(h.mH, 0) << page;
    int32_t w = widths[page];
    EXPECT_EQ(Hdl_Hdr(h.mH).mWidth, w);
    EXPECT_EQ(Hdl_Hdr(h.mH).mHeight, w * 2 / 3);
    EXPECT_EQ(Hdl_Hdr(h.mH).mBits, 24);
    for (int32_t r : {0, 1, 2, 77, w * 2 / 3 - 1}) EXPECT_EQ(Hdl_Row(h.mH, r, 3 * w), Expected_Row(w, r, y, c1, c2)) << page << " row " << r;
  }
}

// Bits most significant first, each row of differences led by 16 ones and
// a 24-bit header, and padded to a whole byte.
struct BitWriter {
  Bytes mB;
  uint32_t mAcc = 0;
  int mN = 0;
  void Put(uint32_t aBits, int aLen) {
    for (int i = aLen - 1; i >= 0; --i) {
      mAcc = (mAcc << 1) | ((aBits >> i) & 1);
      if (++mN == 8) mB.push_back(uint8_t(mAcc)), mN = 0, mAcc = 0;
    }
  }
  void Align() {
    if (mN) Put(0, 8 - mN);
  }
  // aCount samples of difference 0 (code "0"), but +5 (code "100") at
  // aPlus and -3 (code "101") at aMinus.
  void Row(int32_t aCount, int32_t aPlus = -1, int32_t aMinus = -1) {
    Put(0xFFFF, 16);
    Put(0x000000, 24);
    for (int32_t i = 0; i < aCount; ++i) {
      if (i == aPlus) Put(4, 3);
      else if (i == aMinus) Put(5, 3);
      else Put(0, 1);
    }
    Align();
  }
};

// A code table: "0" for 0 (the first entry), "100" for +5, "101" for -3.
void Put_Codes(Bytes &aB, size_t aAt) {
  const uint8_t t[] = {46, 0, 0, 0x00, 0x00, 0, 0, 2, 0, 0x80, 0x00, 5, 0, 2, 0, 0xA0, 0x00, 0xFD, 0, 12, 0, 0, 0, 0, 0};
  memcpy(aB.data() + aAt, t, sizeof t);
}

// The pixel a luma value gives with neutral chroma: a grey.
uint32_t Grey(int aY) {
  const uint8_t y[2] = {uint8_t(aY), uint8_t(aY)}, c1 = 156, c2 = 137;
  uint8_t out[6];
  img_pcd_ycc_row(y, &c1, &c2, 2, out);
  EXPECT_TRUE(out[0] == out[1] && out[1] == out[2]);
  return out[0] * 0x010101u;
}

// A pack whose Base is luma 100 with neutral chroma, the code tables at
// their places and the two sets of differences.
Bytes Grey_Pack(const BitWriter &a4, const BitWriter *a16) {
  const size_t at16 = (500 + 14) * 2048;
  Bytes b = Pack(a16 ? at16 + a16->mB.size() : 796672 + a4.mB.size());
  Sample grey = [](int32_t, int32_t) { return 100; }, c1 = [](int32_t, int32_t) { return 156; },
         c2 = [](int32_t, int32_t) { return 137; };
  Put_Plain(b, 0x30000, 768, 512, grey, c1, c2);
  Put_Codes(b, 0xC2000);
  memcpy(b.data() + 796672, a4.mB.data(), a4.mB.size());
  if (a16) {
    Put_Codes(b, at16 - 4096);
    b[3587] = 500 >> 8, b[3588] = 500 & 255;
    memcpy(b.data() + at16, a16->mB.data(), a16->mB.size());
  }
  return b;
}

TEST(Pcd, FourBase) {
  BitWriter d;
  for (int32_t r = 0; r < 1024; ++r) d.Row(1536, r == 0 ? 0 : r == 700 ? 9 : -1, r == 1 ? 1 : -1);
  Bytes b = Grey_Pack(d, nullptr);
  Guard h(IMG_decompress_bitmap_mem(b.data(), b.size(), 3));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Hdr(h.mH).mWidth, 1536);
  EXPECT_EQ(Hdl_Hdr(h.mH).mHeight, 1024);
  struct Px {
    int32_t x, y, luma;
  } px[] = {{0, 0, 105}, {1, 0, 100}, {1535, 0, 100}, {1, 1, 97}, {0, 1, 100}, {9, 700, 105}, {8, 700, 100},
            {0, 1023, 100}};
  for (const Px &p : px) EXPECT_EQ(Hdl_Pixel(h.mH, p.x, p.y), Grey(p.luma)) << p.x << "," << p.y;
}

TEST(Pcd, SixteenBase) {
  BitWriter d4, d16;
  for (int32_t r = 0; r < 1024; ++r) d4.Row(1536);
  for (int32_t r = 0; r < 2048; ++r) d16.Row(3072, r == 2 ? 5 : -1, r == 2047 ? 3071 : -1);
  Bytes b = Grey_Pack(d4, &d16);
  Guard h(IMG_decompress_bitmap_mem(b.data(), b.size(), 4));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Hdl_Hdr(h.mH).mWidth, 3072);
  EXPECT_EQ(Hdl_Hdr(h.mH).mHeight, 2048);
  struct Px {
    int32_t x, y, luma;
  } px[] = {{5, 2, 105}, {4, 2, 100}, {5, 3, 100}, {3071, 2047, 97}, {3070, 2047, 100}, {0, 1000, 100}};
  for (const Px &p : px) EXPECT_EQ(Hdl_Pixel(h.mH, p.x, p.y), Grey(p.luma)) << p.x << "," << p.y;
}

TEST(Pcd, OrientationAndPages) {
  std::string path = ::testing::TempDir() + "pixpcd_orient.pcd";
  struct Case {
    uint8_t byte;
    int32_t degrees;
  } cases[] = {{0x00, 0}, {0x01, 270}, {0x06, 180}, {0x03, 90}};
  for (const Case &c : cases) {
    Bytes b = Pack(4096);
    b[3586] = c.byte;
    FILE *f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    fwrite(b.data(), 1, b.size(), f);
    fclose(f);
    EXPECT_EQ(IMGLOW_get_image_orientation(path.c_str()), c.degrees) << int(c.byte);
    EXPECT_EQ(IMGLOW_get_pages(path.c_str()), 5);
  }
  EXPECT_EQ(remove(path.c_str()), 0);
}

TEST(Pcd, RefusedPacks) {
  BitWriter good;
  for (int32_t r = 0; r < 1024; ++r) good.Row(1536);
  Bytes full = Grey_Pack(good, nullptr);
  BitWriter noSync;
  noSync.mB.assign(200000, 0);
  Bytes unsynced = Grey_Pack(noSync, nullptr);
  Bytes base(full.begin(), full.begin() + 0x30000 + 768 * 512 * 3 / 2), far16 = full;
  far16[3587] = far16[3588] = 0xFF;   // 16Base data far past the end
  struct Case {
    const char *what;
    Bytes pack;
    int32_t page;
    int32_t want;
  } cases[] = {
      {"page 5", full, 5, ImgErr_No_Page},
      {"Base cut short", Bytes(full.begin(), full.begin() + 0x30000 + 1000), 0, ImgErr_Read},
      {"Base/16 cut short", Bytes(full.begin(), full.begin() + 0x2000 + 100), 2, ImgErr_Read},
      {"4Base without its code table", base, 3, ImgErr_Read},
      {"16Base without its code table", far16, 4, ImgErr_Read},
      {"16Base without its differences", full, 4, ImgErr_Invalid},
      {"differences without row starts", unsynced, 3, ImgErr_Invalid},
      {"differences cut short", Bytes(full.begin(), full.end() - 300), 3, ImgErr_Invalid},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(IMG_decompress_bitmap_mem(c.pack.data(), c.pack.size(), c.page), c.want) << c.what;
    EXPECT_EQ(Img_Handle_Slots(), 0);
    EXPECT_EQ(Img_Temp_Count(), 0);
  }
}

}  // namespace

}  // namespace pcd_test

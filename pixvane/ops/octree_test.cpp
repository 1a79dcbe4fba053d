// Octree reduction: exact colours when few, bounded palettes when many,
// supplied palettes, 4-bit packing, refusals that leave the image alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "octree.h"

namespace {

void Octree_Make(ImgDib *d, int w, int h, int bits) {
  d->mHdr = ImgHeader();
  d->mHdr.mWidth = w;
  d->mHdr.mHeight = h;
  d->mHdr.mBits = bits;
  d->mRowBytes = Img_Row_Bytes(w, bits);
  d->mPix.Alloc(d->mRowBytes * h, true);
}

void Colour(ImgDib *d, int x, int y, uint32_t bgr) {
  uint8_t *p = d->mPix.Data() + size_t(y) * d->mRowBytes + 3 * x;
  p[0] = uint8_t(bgr >> 16);
  p[1] = uint8_t(bgr >> 8);
  p[2] = uint8_t(bgr);
}

uint32_t Mapped(const ImgDib &d, int x, int y) {
  const uint8_t *row = d.mPix.Data() + size_t(y) * d.mRowBytes;
  int idx = d.mHdr.mBits == 8 ? row[x] : (row[x / 2] >> (x % 2 ? 0 : 4)) & 15;
  const uint8_t *e = d.mHdr.mPal[idx];
  return uint32_t(e[0]) << 16 | e[1] << 8 | e[2];
}

TEST(Octree, FewColoursAreKeptExactly) {
  const uint32_t cols[] = {0x000000, 0xFFFFFF, 0x123456, 0x654321, 0xFF0000, 0x00FF00, 0x0000FF,
                           0x808080, 0x7F7F7F, 0x010203};
  ImgDib d;
  Octree_Make(&d, 23, 11, 24);
  for (int y = 0; y < 11; y++)
    for (int x = 0; x < 23; x++) Colour(&d, x, y, cols[(x * 3 + y) % 10]);
  EXPECT_EQ(10, Oct_Color_Dib(&d, 8, nullptr, 256));
  EXPECT_EQ(8, d.mHdr.mBits);
  for (int y = 0; y < 11; y++)
    for (int x = 0; x < 23; x++) EXPECT_EQ(cols[(x * 3 + y) % 10], Mapped(d, x, y)) << x << "," << y;
  ImgDib one;
  Octree_Make(&one, 5, 5, 24);
  for (int i = 0; i < 25; i++) Colour(&one, i % 5, i / 5, 0x336699);
  EXPECT_EQ(1, Oct_Color_Dib(&one, 8, nullptr, 3));
  EXPECT_EQ(0x336699u, Mapped(one, 4, 4));
}

TEST(Octree, ManyColoursGiveABoundedPaletteCloseToTheImage) {
  struct Case {
    int mWant, mDepth, mMaxPal;
  } cases[] = {{256, 8, 256}, {1000, 8, 256}, {3, 8, 8}, {64, 8, 64}, {256, 4, 16}, {12, 4, 12}};
  for (auto &c : cases) {
    ImgDib d;
    Octree_Make(&d, 97, 61, 24);
    long sumOrig = 0;
    for (int y = 0; y < 61; y++)
      for (int x = 0; x < 97; x++) {
        uint32_t v = uint32_t(x * 2 + y) << 16 | uint32_t(255 - x * 2) << 8 | uint32_t(y * 4);
        Colour(&d, x, y, v);
        sumOrig += (v >> 8) & 255;
      }
    int32_t n = Oct_Color_Dib(&d, c.mDepth, nullptr, c.mWant);
    ASSERT_GT(n, 0);
    EXPECT_LE(n, c.mMaxPal) << c.mWant;
    EXPECT_EQ(c.mDepth, d.mHdr.mBits);
    long sumMapped = 0;   // diffusion keeps the average colour
    for (int y = 0; y < 61; y++)
      for (int x = 0; x < 97; x++) sumMapped += (Mapped(d, x, y) >> 8) & 255;
    EXPECT_NEAR(double(sumOrig) / (97 * 61), double(sumMapped) / (97 * 61), c.mMaxPal <= 8 ? 8.0 : 3.0)
        << c.mWant;
    if (c.mDepth == 4) {   // odd width: the last byte's low half is 0
      for (int y = 0; y < 61; y++) {
        EXPECT_EQ(0, d.mPix.Data()[y * d.mRowBytes + 48] & 15);
      }
    }
  }
}

TEST(Octree, WidelySpreadColoursNeverRunOutOfNodes) {
  ImgDib d;
  Octree_Make(&d, 64, 64, 24);
  uint32_t s = 1;
  for (int y = 0; y < 64; y++)
    for (int x = 0; x < 64; x++) {
      s = s * 1664525u + 1013904223u;
      Colour(&d, x, y, s >> 8);
    }
  int32_t n = Oct_Color_Dib(&d, 8, nullptr, 256);
  EXPECT_GT(n, 8);
  EXPECT_LE(n, 256);
}

TEST(Octree, SuppliedPaletteAndEightBitSources) {
  uint8_t pal[4][4] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 255, 0}, {255, 0, 0, 0}};
  ImgDib d;
  Octree_Make(&d, 30, 20, 24);
  for (int y = 0; y < 20; y++)
    for (int x = 0; x < 30; x++) Colour(&d, x, y, uint32_t(x * 8) << 16 | uint32_t(y * 12));
  EXPECT_EQ(4, Oct_Color_Dib(&d, 8, pal, 4));
  std::set<uint32_t> got;
  for (int i = 0; i < 4; i++) got.insert(uint32_t(d.mHdr.mPal[i][0]) << 16 | d.mHdr.mPal[i][1] << 8 | d.mHdr.mPal[i][2]);
  EXPECT_EQ((std::set<uint32_t>{0x000000, 0xFFFFFF, 0x0000FF, 0xFF0000}), got);
  // an 8-bit source is filed through its colour table
  ImgDib e;
  Octree_Make(&e, 16, 4, 8);
  for (int i = 0; i < 256; i++) e.mHdr.mPal[i][0] = uint8_t(i % 3 * 100);
  for (int i = 0; i < 64; i++) e.mPix.Data()[(i / 16) * e.mRowBytes + i % 16] = uint8_t(i);
  EXPECT_EQ(3, Oct_Color_Dib(&e, 8, nullptr, 256));
}

TEST(Octree, RefusalsLeaveTheImageAsItWas) {
  for (int bits : {1, 4}) {
    ImgDib d;
    Octree_Make(&d, 9, 9, bits);
    memset(d.mPix.Data(), 0x5A, d.mPix.Size());
    EXPECT_EQ(ImgErr_Type, Oct_Color_Dib(&d, 8, nullptr, 256));
    EXPECT_EQ(bits, d.mHdr.mBits);
    EXPECT_EQ(0x5A, d.mPix.Data()[0]);
  }
  struct Stop {
    int mCalls = 0;
    static int32_t Cb(void *c, int32_t aTotal) {
      Stop *s = static_cast<Stop *>(c);
      EXPECT_EQ(2 * 9, aTotal);
      return ++s->mCalls == 12 ? -5 : 0;   // during the mapping pass
    }
  } stop;
  ImgDib d;
  Octree_Make(&d, 9, 9, 24);
  memset(d.mPix.Data(), 0x77, d.mPix.Size());
  EXPECT_EQ(-5, Oct_Color_Dib(&d, 8, nullptr, 256, Stop::Cb, &stop));
  EXPECT_EQ(24, d.mHdr.mBits);
  EXPECT_EQ(0x77, d.mPix.Data()[d.mPix.Size() - 1]);
}

}  // namespace

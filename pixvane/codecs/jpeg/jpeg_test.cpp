// The JPEG writer and reader against each other, the writer's layout and
// quality tables, and hostile streams made by patching a valid one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "jpegdec.h"
#include "jpegenc.h"

namespace {

typedef std::vector<uint8_t> Jpeg_Bytes;

void Make_Dib(ImgDib *d, int w, int h, int bits, bool aHarsh = false) {
  d->mHdr = ImgHeader();
  d->mHdr.mWidth = w;
  d->mHdr.mHeight = h;
  d->mHdr.mBits = bits;
  d->mRowBytes = Img_Row_Bytes(w, bits);
  d->mPix.Alloc(d->mRowBytes * h, true);
  for (int i = 0; i < 256; i++) {   // a grey ramp for 8 bits
    d->mHdr.mPal[i][0] = d->mHdr.mPal[i][1] = d->mHdr.mPal[i][2] = uint8_t(i);
  }
  int bpp = bits / 8;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      for (int c = 0; c < bpp; c++)
        d->Row(y)[x * bpp + c] = aHarsh ? uint8_t(((x ^ y) & 1) * 255)
                                        : uint8_t(128 + 90 * std::sin(x / (6.0 + c)) * std::cos(y / (5.0 + c)));
}

Jpeg_Bytes Jpeg_Encode(const ImgDib &d) {
  ImgSink out;
  EXPECT_EQ(0, Jpg_Write_Mem(&d.mHdr, Img_Dib_Source, const_cast<ImgDib *>(&d), &out));
  return Jpeg_Bytes(out.Data(), out.Data() + out.Size());
}

double Mean_Diff(const ImgDib &a, const ImgDib &b) {
  long sum = 0, n = 0;
  size_t used = size_t(a.mHdr.mWidth) * (a.mHdr.mBits / 8);
  for (int y = 0; y < a.mHdr.mHeight; y++)
    for (size_t x = 0; x < used; x++, n++) sum += std::abs(a.Row(y)[x] - b.Row(y)[x]);
  return double(sum) / double(n);
}

size_t Find_Marker(const Jpeg_Bytes &f, uint8_t m) {
  for (size_t p = 2; p + 3 < f.size();) {
    if (f[p] != 0xFF) return 0;
    if (f[p + 1] == m) return p;
    if (f[p + 1] == 0xDA) return 0;
    p += 2 + (f[p + 2] << 8 | f[p + 3]);
  }
  return 0;
}

TEST(Jpeg, WrittenImagesReadBackClosely) {
  img_jpeg_set_quality(90);
  struct Case {
    int mW, mH, mBits;
  } cases[] = {{1, 1, 24}, {17, 9, 24}, {67, 45, 24}, {16, 8, 8}, {33, 70, 8}, {300, 17, 24}};
  for (auto &c : cases) {
    ImgDib src, back;
    Make_Dib(&src, c.mW, c.mH, c.mBits);
    Jpeg_Bytes f = Jpeg_Encode(src);
    ASSERT_EQ(0, Img_Dib_Decode(Jpg_Read_Mem, f.data(), f.size(), &back)) << c.mW;
    EXPECT_EQ(c.mBits, back.mHdr.mBits);
    // halved chroma taken from even columns costs about as much as the quantization
    EXPECT_LT(Mean_Diff(src, back), 3.5) << c.mW << "x" << c.mH << " " << c.mBits;
  }
}

TEST(Jpeg, PaletteImagesAreWrittenByTheirColours) {
  img_jpeg_set_quality(95);
  ImgDib src, back;
  Make_Dib(&src, 40, 24, 8);
  for (int i = 0; i < 256; i++) {   // a reversed grey table: index 0 is white
    src.mHdr.mPal[i][0] = src.mHdr.mPal[i][1] = src.mHdr.mPal[i][2] = uint8_t(255 - i);
  }
  Jpeg_Bytes f = Jpeg_Encode(src);
  ASSERT_EQ(0, Img_Dib_Decode(Jpg_Read_Mem, f.data(), f.size(), &back));
  ASSERT_EQ(8, back.mHdr.mBits);
  EXPECT_NEAR(255 - src.Row(5)[7], back.Row(5)[7], 4);
  for (int i = 0; i < 256; i++) src.mHdr.mPal[i][2] = uint8_t(i / 2 + 40);   // now a colour table
  f = Jpeg_Encode(src);
  ASSERT_EQ(0, Img_Dib_Decode(Jpg_Read_Mem, f.data(), f.size(), &back));
  ASSERT_EQ(24, back.mHdr.mBits);
  EXPECT_NEAR(src.Row(5)[7] / 2 + 40, back.Row(5)[3 * 7 + 2], 6);
  EXPECT_NEAR(255 - src.Row(5)[7], back.Row(5)[3 * 7], 6);
}

TEST(Jpeg, WriterLayoutQualityAndDepths) {
  ImgDib src;
  Make_Dib(&src, 20, 10, 24);
  img_jpeg_set_quality(75);
  Jpeg_Bytes f = Jpeg_Encode(src);
  size_t dqt = Find_Marker(f, 0xDB);
  ASSERT_NE(0u, dqt);
  const uint8_t want75[8] = {8, 6, 6, 5, 6, 7, 8, 12};   // zigzag start of 8 6 5 8 12 20 26 31 / 6 6 7 ...
  EXPECT_EQ(0, memcmp(f.data() + dqt + 5, want75, 3));
  EXPECT_EQ(8, f[dqt + 5]);
  size_t sof = Find_Marker(f, 0xC0);
  ASSERT_NE(0u, sof);
  EXPECT_EQ(0x21, f[sof + 11]);   // component 1 sampled 2 x 1
  EXPECT_EQ(0, memcmp(f.data() + 6, "JFIF", 4));
  EXPECT_EQ(0xFF, f[f.size() - 2]);
  EXPECT_EQ(0xD9, f[f.size() - 1]);
  // quality 0 acts as 1, 150 as 100
  img_jpeg_set_quality(0);
  Jpeg_Bytes q0 = Jpeg_Encode(src);
  img_jpeg_set_quality(1);
  EXPECT_EQ(q0, Jpeg_Encode(src));
  img_jpeg_set_quality(150);
  Jpeg_Bytes q150 = Jpeg_Encode(src);
  img_jpeg_set_quality(100);
  EXPECT_EQ(q150, Jpeg_Encode(src));
  dqt = Find_Marker(q150, 0xDB);
  for (int k = 0; k < 64; k++) EXPECT_EQ(1, q150[dqt + 5 + k]);
  // depths the writer does not take
  for (int bits : {1, 4, 16}) {
    ImgHeader h = src.mHdr;
    h.mBits = bits;
    ImgSink out;
    EXPECT_EQ(ImgErr_Depth, Jpg_Write_Mem(&h, Img_Dib_Source, &src, &out)) << bits;
    EXPECT_EQ(0u, out.Size());
  }
  // 32 bits: APP14 before APP0, four components
  ImgDib four;
  Make_Dib(&four, 9, 9, 32);
  Jpeg_Bytes f4 = Jpeg_Encode(four);
  EXPECT_EQ(0xEE, f4[3]);
  EXPECT_EQ(0, memcmp(f4.data() + 6, "Adobe", 5));
  sof = Find_Marker(f4, 0xC0);
  EXPECT_EQ(4, f4[sof + 9]);
  ImgDib back;
  EXPECT_EQ(0, Img_Dib_Decode(Jpg_Read_Mem, f4.data(), f4.size(), &back));
}

TEST(Jpeg, QualityNinetyNineCodesEveryCoefficientAndStuffsEveryFF) {
  img_jpeg_set_quality(99);
  ImgDib harsh, back;
  Make_Dib(&harsh, 64, 32, 24, true);   // a one-pixel checkerboard of black and white
  Jpeg_Bytes f = Jpeg_Encode(harsh);
  ASSERT_EQ(0, Img_Dib_Decode(Jpg_Read_Mem, f.data(), f.size(), &back));
  EXPECT_LT(Mean_Diff(harsh, back), 12.0);
  size_t sos = Find_Marker(f, 0xDA);
  ASSERT_NE(0u, sos);
  for (size_t p = sos + 2 + (f[sos + 2] << 8 | f[sos + 3]); p + 2 < f.size(); p++) {
    if (f[p] == 0xFF) {
      EXPECT_EQ(0, f[p + 1]) << p;
    }
  }
}

TEST(Jpeg, RowSourceAndFullSinkEndTheWrite) {
  img_jpeg_set_quality(90);
  ImgDib src;
  Make_Dib(&src, 200, 100, 24);
  struct Stop {
    static int32_t Src(void *, uint8_t *, int32_t aRow, int32_t) { return aRow == 5 ? ImgErr_Stopped : 0; }
  };
  ImgSink out;
  EXPECT_EQ(ImgErr_Stopped, Jpg_Write_Mem(&src.mHdr, Stop::Src, nullptr, &out));
  for (size_t cap : {size_t(0), size_t(100), size_t(700), size_t(3000)}) {
    ImgSink small;
    small.Set_Cap(cap);
    EXPECT_EQ(ImgErr_Write, Jpg_Write_Mem(&src.mHdr, Img_Dib_Source, &src, &small)) << cap;
  }
}

Jpeg_Bytes Good_File() {
  img_jpeg_set_quality(80);
  ImgDib src;
  Make_Dib(&src, 37, 21, 24);
  return Jpeg_Encode(src);
}

int32_t Jpeg_Decode(const Jpeg_Bytes &f, const ImgLimits *aLim = nullptr) {
  ImgDib d;
  return Img_Dib_Decode(Jpg_Read_Mem, f.data(), f.size(), &d, false, aLim);
}

TEST(Jpeg, HostileStreamsEndInCleanErrors) {
  const Jpeg_Bytes good = Good_File();
  ASSERT_EQ(0, Jpeg_Decode(good));
  size_t dqt = Find_Marker(good, 0xDB), sof = Find_Marker(good, 0xC0), dht = Find_Marker(good, 0xC4),
         sos = Find_Marker(good, 0xDA);
  ASSERT_TRUE(dqt && sof && dht && sos);
  struct Case {
    const char *mName;
    size_t mAt;
    std::vector<uint8_t> mBytes;
    int32_t mRc;
  } cases[] = {
      {"DQT precision 2", dqt + 4, {0x20}, ImgErr_Invalid},
      {"DQT table 4", dqt + 4, {0x04}, ImgErr_Invalid},
      {"12-bit precision", sof + 4, {12}, ImgErr_Read},
      {"height 0", sof + 5, {0, 0}, ImgErr_Invalid},
      {"width 0", sof + 7, {0, 0}, ImgErr_Invalid},
      {"2 components", sof + 9, {2}, ImgErr_Type},
      {"sampling 5", sof + 11, {0x51}, ImgErr_Read},
      {"sampling 0", sof + 11, {0x01}, ImgErr_Read},
      {"sampling 3 over 2", sof + 14, {0x31}, ImgErr_Read},   // 3 is no multiple of 2
      {"quant table 7", sof + 12, {7}, ImgErr_Invalid},
      {"duplicate component", sof + 13, {1}, ImgErr_Invalid},
      {"DHT class 2", dht + 4, {0x20}, ImgErr_Invalid},
      {"DHT over 256 symbols", dht + 5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255}, ImgErr_Invalid},
      {"DHT oversubscribed", dht + 5, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ImgErr_Invalid},
      {"SOS unknown component", sos + 5, {9}, ImgErr_Invalid},
      {"SOS table 5", sos + 6, {0x55}, ImgErr_Invalid},
      {"segment past the end", dqt + 2, {0xFF, 0xF0}, ImgErr_Invalid},
      {"no frame", sof + 1, {0xE5}, ImgErr_Type},
      {"arithmetic frame", sof + 1, {0xC9}, ImgErr_Type},
  };
  for (auto &c : cases) {
    Jpeg_Bytes f = good;
    ASSERT_LE(c.mAt + c.mBytes.size(), f.size());
    memcpy(f.data() + c.mAt, c.mBytes.data(), c.mBytes.size());
    EXPECT_EQ(c.mRc, Jpeg_Decode(f)) << c.mName;
  }
  // every truncation before the last entropy byte, and every flipped byte
  for (size_t n = 0; n + 3 < good.size(); n++) {
    Jpeg_Bytes f(good.begin(), good.begin() + long(n));
    EXPECT_LT(Jpeg_Decode(f), 0) << n;
  }
  for (size_t i = 0; i < good.size(); i++) {
    Jpeg_Bytes f = good;
    f[i] ^= 0xA5;
    Jpeg_Decode(f);   // any result, but no fault and no hang
  }
}

TEST(Jpeg, StartMarkerSearchAndLimits) {
  const Jpeg_Bytes good = Good_File();
  for (size_t lead : {size_t(1000), size_t(1001)}) {
    Jpeg_Bytes f(lead, 0x11);
    f.insert(f.end(), good.begin(), good.end());
    EXPECT_EQ(lead == 1000 ? 0 : ImgErr_Invalid, Jpeg_Decode(f)) << lead;
  }
  EXPECT_EQ(ImgErr_Read, Jpeg_Decode(Jpeg_Bytes{0xFF}));
  // a small file that claims a huge image is refused before the header is reported
  Jpeg_Bytes huge = good;
  size_t sof = Find_Marker(huge, 0xC0);
  huge[sof + 5] = huge[sof + 7] = 0x3E;   // 15900 x 15900
  struct Hdr {
    static int32_t Fn(const ImgHeader *, void *aCalled) {
      *static_cast<bool *>(aCalled) = true;
      return 1;
    }
    static int32_t Row(const uint8_t *, void *, int32_t, int32_t) { return 0; }
  };
  bool called = false;
  EXPECT_EQ(ImgErr_Read, Jpg_Read_Mem(huge.data(), huge.size(), Hdr::Row, &called, Hdr::Fn, nullptr));
  EXPECT_FALSE(called);
  ImgLimits lim;
  lim.mMaxPixels = 36 * 21;
  EXPECT_EQ(ImgErr_Memory, Jpeg_Decode(good, &lim));
  lim.mMaxPixels = 37 * 21;
  EXPECT_EQ(0, Jpeg_Decode(good, &lim));
}

TEST(Jpeg, DensitiesAndOrientation) {
  img_jpeg_set_quality(80);
  ImgDib src, back;
  Make_Dib(&src, 12, 12, 24);
  src.mHdr.mXRes = 300;
  src.mHdr.mYRes = 200;
  Jpeg_Bytes f = Jpeg_Encode(src);
  ASSERT_EQ(0, Img_Dib_Decode(Jpg_Read_Mem, f.data(), f.size(), &back));
  EXPECT_EQ(300, back.mHdr.mXRes);
  EXPECT_EQ(200, back.mHdr.mYRes);
  src.mHdr.mXRes = 0;   // none given: 96 by 96
  f = Jpeg_Encode(src);
  ASSERT_EQ(0, Img_Dib_Decode(Jpg_Read_Mem, f.data(), f.size(), &back));
  EXPECT_EQ(96, back.mHdr.mYRes);
  EXPECT_EQ(0, Jpg_Orientation_Mem(f.data(), f.size()));
  const struct {
    uint8_t mByte;
    int32_t mDegrees;
  } cases[] = {{3, 90}, {5, 180}, {7, 270}, {6, 0}, {1, 0}};
  for (auto &c : cases) {
    Jpeg_Bytes g = f;
    const uint8_t app1[14] = {0xFF, 0xE1, 0, 12, 'E', 'x', 'i', 'f', 0, 0, 'I', c.mByte, 0, 0};
    g.insert(g.begin() + 2, app1, app1 + 14);
    EXPECT_EQ(c.mDegrees, Jpg_Orientation_Mem(g.data(), g.size())) << int(c.mByte);
    ASSERT_EQ(0, Img_Dib_Decode(Jpg_Read_Mem, g.data(), g.size(), &back));
  }
  EXPECT_EQ(ImgErr_Invalid, Jpg_Orientation_Mem(Jpeg_Bytes(1200, 0).data(), 1200));
}

TEST(Jpeg, RowsComeInOrderAndARefusalStops) {
  const Jpeg_Bytes good = Good_File();
  struct Rows {
    int mNext = 0;
    bool mOrdered = true;
    static int32_t Hdr(const ImgHeader *, void *) { return 1; }
    static int32_t Row(const uint8_t *, void *c, int32_t aRow, int32_t) {
      Rows *r = static_cast<Rows *>(c);
      r->mOrdered = r->mOrdered && aRow == r->mNext++;
      return aRow == 6 ? ImgErr_Stopped : 0;
    }
  } rows;
  EXPECT_EQ(ImgErr_Stopped, Jpg_Read_Mem(good.data(), good.size(), Rows::Row, &rows, Rows::Hdr, nullptr));
  EXPECT_TRUE(rows.mOrdered);
  EXPECT_EQ(7, rows.mNext);
}

}  // namespace

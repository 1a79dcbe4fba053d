// The plug-in's coder on its own, over memory I/O: GIF and TIFF round trips
// of every code width through table resets and long runs, interlaced row
// order, transparent indices kept, row delivery and its stop, and code
// streams that name strings the table does not hold, start with a string
// or end early, all refused cleanly.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "imgerr.h"
#include "lzwcode.h"

namespace {

typedef std::vector<uint8_t> Bytes;

// One memory stream for reads and writes.
Bytes wData;
size_t wPos;
int32_t Mem_Read(intptr_t, void *aBuf, int32_t aCount) {
  size_t n = wData.size() - wPos < size_t(aCount) ? wData.size() - wPos : size_t(aCount);
  memcpy(aBuf, wData.data() + wPos, n);
  wPos += n;
  return int32_t(n);
}
int32_t Mem_Write(intptr_t, const void *aBuf, int32_t aCount) {
  const uint8_t *p = static_cast<const uint8_t *>(aBuf);
  wData.insert(wData.end(), p, p + aCount);
  return aCount;
}
int32_t Mem_Seek(intptr_t, int32_t aOff, int32_t) { return int32_t(wPos = size_t(aOff)); }

// Rows as the callbacks see them.
std::vector<Bytes> wRows;
std::vector<int32_t> wOrder;
int32_t wStopAt = -1;
int32_t Keep_Row(const uint8_t *aRow, void *, int32_t aNum, int32_t aBytes) {
  if (int32_t(wOrder.size()) == wStopAt) return ImgErr_Stopped;
  if (aNum >= int32_t(wRows.size())) wRows.resize(size_t(aNum) + 1);
  wRows[size_t(aNum)].assign(aRow, aRow + aBytes);
  wOrder.push_back(aNum);
  return 0;
}
int32_t Keep_Tiff_Row(uint8_t *aRow, void *aCtx, int32_t aNum, int32_t aBytes) { return Keep_Row(aRow, aCtx, aNum, aBytes); }

struct Image {
  int32_t mW, mH, mBits;
  std::vector<uint8_t> mHdr;   // 40 bytes and the table
  std::vector<Bytes> mRows;    // padded rows, top first
};

Image Make_Image(int32_t aW, int32_t aH, int32_t aBits, uint32_t aSeed, bool aRuns) {
  Image im{aW, aH, aBits, std::vector<uint8_t>(40 + (aBits <= 8 ? 4u << aBits : 0u)), {}};
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) im.mHdr[at + size_t(i)] = uint8_t(v >> (8 * i));
  };
  put32(0, 40);
  put32(4, uint32_t(aW));
  put32(8, uint32_t(aH));
  im.mHdr[12] = 1;
  im.mHdr[14] = uint8_t(aBits);
  for (size_t i = 40; i < im.mHdr.size(); ++i) im.mHdr[i] = uint8_t(i * 7);
  size_t rb = size_t((aW * aBits + 31) / 32 * 4), used = size_t((aW * aBits + 7) / 8);
  uint32_t s = aSeed;
  for (int32_t y = 0; y < aH; ++y) {
    Bytes r(rb, 0);
    for (size_t i = 0; i < used; ++i) {
      s = s * 1664525u + 1013904223u;
      r[i] = aRuns ? uint8_t((i / 37 + y / 5) * 13) : uint8_t(s >> 24);
    }
    if ((aW * aBits) % 8) r[used - 1] &= uint8_t(0xFF00 >> ((aW * aBits) % 8));
    im.mRows.push_back(r);
  }
  return im;
}

int32_t Src_Row(void *aCtx, uint8_t *aBuf, int32_t aNum, int32_t aBytes) {
  const Image *im = static_cast<const Image *>(aCtx);
  memcpy(aBuf, im->mRows[size_t(aNum)].data(), size_t(aBytes));
  return 0;
}

class Lzw : public ::testing::Test {
 protected:
  void SetUp() override {
    set_callbacks(Mem_Read, Mem_Write, Mem_Seek, Keep_Tiff_Row);
    wData.clear();
    wPos = 0;
    wRows.clear();
    wOrder.clear();
    wStopAt = -1;
  }
};

// Where a GIF written by encode_gif keeps its image data: after the
// minimum code size byte.
size_t Gif_Data_At(const Bytes &aGif, int32_t aBits, bool aTransp, int32_t *aCode) {
  size_t at = 13 + 3 * (size_t(1) << aBits) + (aTransp ? 8 : 0);
  *aCode = aGif[at + 9] | aGif[at + 10] << 8;
  return at + 11;
}

TEST_F(Lzw, GifRoundTripsOfEveryDepth) {
  struct Case {
    int32_t mW, mH, mBits;
    bool mRuns, mInterlaced;
  } cases[] = {
      {1, 1, 1, false, false},    {13, 7, 1, false, false}, {37, 29, 4, false, true},  {64, 64, 8, false, false},
      {300, 200, 8, false, true}, {300, 200, 8, true, false}, {1000, 3, 4, true, true}, {5, 300, 8, false, true},
  };
  for (const Case &c : cases) {
    SetUp();
    Image im = Make_Image(c.mW, c.mH, c.mBits, uint32_t(c.mW + c.mH), c.mRuns);
    ASSERT_EQ(0, (c.mInterlaced ? encode_gifi : encode_gif)(0, im.mHdr.data(), Src_Row, &im));
    Bytes gif = wData;
    ASSERT_EQ(0x3B, gif.back());
    int32_t code = 0;
    wPos = Gif_Data_At(gif, c.mBits, false, &code);
    EXPECT_EQ(c.mInterlaced ? 0x40 : 0, code & 0x40);
    EXPECT_EQ(c.mBits < 2 ? 2 : c.mBits, code >> 8);
    uint8_t work[Lzw_Gif_Work];
    ASSERT_EQ(0, decode_gif(0, work, im.mHdr.data(), Keep_Row, nullptr, code)) << c.mW << "x" << c.mH;
    ASSERT_EQ(size_t(c.mH), wRows.size());
    for (int32_t y = 0; y < c.mH; ++y) EXPECT_EQ(im.mRows[size_t(y)], wRows[size_t(y)]) << y;
    if (c.mInterlaced && c.mH >= 8) {   // passes: rows 0, 8, ..., then 4, 12, ...
      EXPECT_EQ(8, wOrder[1]);
      EXPECT_EQ(4, wOrder[size_t((c.mH + 7) / 8)]);
      EXPECT_EQ(c.mH - 1 - (c.mH % 2 == 0 ? 0 : 1), wOrder.back());
    }
  }
}

TEST_F(Lzw, GifHeaderTableAndTransparency) {
  Image im = Make_Image(3, 2, 4, 1, false);
  im.mHdr[32] = 0x05;   // biClrUsed: 0x1000 + 5
  im.mHdr[33] = 0x10;
  ASSERT_EQ(0, encode_gif(0, im.mHdr.data(), Src_Row, &im));
  EXPECT_EQ(0, memcmp(wData.data(), "GIF89a\x03\x00\x02\x00\xB3", 11));
  EXPECT_EQ(im.mHdr[42], wData[13]);   // red first
  EXPECT_EQ(im.mHdr[40], wData[15]);
  size_t gce = 13 + 48;
  EXPECT_EQ(0, memcmp(wData.data() + gce, "\x21\xF9\x04\x01\x00\x00\x05\x00", 8));
  // 24 bits has no GIF form; a header of no image is refused.
  Image deep = Make_Image(3, 2, 24, 1, false);
  EXPECT_EQ(ImgErr_Depth, encode_gif(0, deep.mHdr.data(), Src_Row, &deep));
  im.mHdr[4] = 0;
  im.mHdr[5] = 0;
  EXPECT_EQ(ImgErr_Invalid, encode_gif(0, im.mHdr.data(), Src_Row, &im));
}

TEST_F(Lzw, TiffRoundTripsThroughTableResets) {
  for (int32_t bits : {1, 8, 24}) {
    SetUp();
    Image im = Make_Image(bits == 1 ? 2000 : 700, 90, bits, 5, bits == 1);
    ASSERT_EQ(0, encode_tif(im.mHdr.data(), 0, 0, im.mW, im.mH, Src_Row, &im, 0));
    EXPECT_EQ(0x80, wData[0]);   // a clear code first, from the high bit
    wPos = 0;
    int32_t packed = (im.mW * bits + 7) / 8;
    uint8_t in[Lzw_Tif_In];
    std::vector<uint8_t> work(size_t(packed) * 4);
    ASSERT_EQ(0, decode_tif(0, in, 10, packed, work.data(), im.mH, nullptr)) << bits;
    ASSERT_EQ(size_t(im.mH + 10), wRows.size());
    for (int32_t y = 0; y < im.mH; ++y) {
      Bytes want(im.mRows[size_t(y)].begin(), im.mRows[size_t(y)].begin() + packed);
      if (bits == 24)
        for (int32_t x = 0; x < im.mW; ++x) std::swap(want[size_t(3 * x)], want[size_t(3 * x + 2)]);
      EXPECT_EQ(want, wRows[size_t(y + 10)]) << bits << " row " << y;
    }
  }
}

TEST_F(Lzw, HostileCodeStreams) {
  // GIF codes with their widths (minimum code size 2: clear 4, end 5,
  // first new string 6, 4 bits once the table reaches 8).
  typedef std::vector<std::pair<int, int>> Codes;
  auto gif = [](const Codes &aCodes) {
    Bytes b;
    uint32_t acc = 0;
    int have = 0;
    for (auto [c, width] : aCodes) {
      acc |= uint32_t(c) << have;
      have += width;
      while (have >= 8) {
        b.push_back(uint8_t(acc));
        acc >>= 8;
        have -= 8;
      }
    }
    if (have) b.push_back(uint8_t(acc));
    Bytes out{uint8_t(b.size())};
    out.insert(out.end(), b.begin(), b.end());
    out.push_back(0);
    return out;
  };
  const Codes whole = {{4, 3}, {1, 3}, {6, 3}, {7, 3}, {1, 4}, {2, 4}, {5, 4}};   // 1, 11, 111, 1, 2
  Image im = Make_Image(4, 2, 8, 1, false);
  struct Case {
    Codes mCodes;
    int32_t mWant;
  } cases[] = {
      {{{4, 3}, {1, 3}, {7, 3}}, ImgErr_Invalid},           // a code past the one being made
      {{{4, 3}, {6, 3}}, ImgErr_Invalid},                   // a string before any literal
      {{{4, 3}, {1, 3}, {2, 3}, {5, 3}}, ImgErr_Read},      // the end code before the last pixel
      {{{4, 3}, {1, 3}, {2, 3}, {3, 3}}, ImgErr_Read},      // the data run out
      {whole, 0},
  };
  uint8_t work[Lzw_Gif_Work];
  for (const Case &c : cases) {
    SetUp();
    wData = gif(c.mCodes);
    EXPECT_EQ(c.mWant, decode_gif(0, work, im.mHdr.data(), Keep_Row, nullptr, 2 << 8)) << c.mCodes.size();
  }
  EXPECT_EQ((Bytes{1, 1, 1, 1, 1, 1, 1, 2}), [] {
    Bytes all = wRows[0];
    all.insert(all.end(), wRows[1].begin(), wRows[1].end());
    return all;
  }());
  // Minimum code sizes past 8, and a stop asked by the row callback.
  SetUp();
  EXPECT_EQ(ImgErr_Invalid, decode_gif(0, work, im.mHdr.data(), Keep_Row, nullptr, 9 << 8));
  wData = gif(whole);
  wStopAt = 1;
  EXPECT_EQ(ImgErr_Stopped, decode_gif(0, work, im.mHdr.data(), Keep_Row, nullptr, 2 << 8));
  // A TIFF strip of 9-bit codes (clear, 0, 1, end) that ends before its row.
  SetUp();
  wData = {0x80, 0x00, 0x00, 0x30, 0x10};
  uint8_t in[Lzw_Tif_In], row[16];
  EXPECT_EQ(ImgErr_Read, decode_tif(0, in, 0, 8, row, 1, nullptr));
  EXPECT_EQ(ImgErr_Invalid, decode_tif(0, in, 0, 0, row, 1, nullptr));
}

}  // namespace

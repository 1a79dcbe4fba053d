// PNG writer and reader against each other, the inflater on hand-made
// streams, and hostile PNG files.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "inflate.h"
#include "pngread.h"
#include "pngwrite.h"

namespace {

std::vector<uint8_t> Zlib(const std::vector<uint8_t> &aRaw, int aLevel = 6) {
  uLongf n = compressBound(uLong(aRaw.size()));
  std::vector<uint8_t> out(n);
  compress2(out.data(), &n, aRaw.data(), uLong(aRaw.size()), aLevel);
  out.resize(n);
  return out;
}

int32_t Png_Collect(void *aCtx, const uint8_t *aData, size_t aLen) {
  auto *v = static_cast<std::vector<uint8_t> *>(aCtx);
  v->insert(v->end(), aData, aData + aLen);
  return 0;
}

// A stream handed to the inflater in pieces of the sizes given, in turn
// (0 an empty piece), the last piece holding whatever is left.
struct Pieces {
  const std::vector<uint8_t> *mData;
  std::vector<size_t> mSizes;
  size_t mAt = 0, mTurn = 0;
};

bool Next_Piece(void *aCtx, const uint8_t **aData, size_t *aLen) {
  Pieces &p = *static_cast<Pieces *>(aCtx);
  if (p.mAt == p.mData->size()) return false;
  size_t n = std::min(p.mSizes[p.mTurn++ % p.mSizes.size()], p.mData->size() - p.mAt);
  *aData = p.mData->data() + p.mAt;
  *aLen = n;
  p.mAt += n;
  return true;
}

// The sizes of the pieces that the stream tests cut their streams into:
// single bytes and empty pieces (codes, headers and stored blocks across
// every boundary), and pieces long enough for the fast loop.
const std::vector<std::vector<size_t>> kPieceSizes = {{1}, {0, 2, 0, 3, 7}, {17, 4096, 1}};

void Fill_Dib(ImgDib *d, int w, int h, int bits, uint32_t seed) {
  d->mHdr.mWidth = w;
  d->mHdr.mHeight = h;
  d->mHdr.mBits = bits;
  d->mRowBytes = Img_Row_Bytes(w, bits);
  d->mPix.Alloc(d->mRowBytes * h, true);
  for (int i = 0; i < 256; i++) {
    d->mHdr.mPal[i][0] = uint8_t(i * 7);
    d->mHdr.mPal[i][1] = uint8_t(i * 13);
    d->mHdr.mPal[i][2] = uint8_t(255 - i);
  }
  d->mHdr.mPalCount = bits <= 8 ? 1 << bits : 0;
  size_t used = (size_t(w) * bits + 7) / 8;
  for (int y = 0; y < h; y++)
    for (size_t x = 0; x < used; x++) {
      seed = seed * 1103515245u + 12345u;
      // smooth gradients with some noise, so that the compressor has work
      d->Row(y)[x] = uint8_t((x * 3 + y * 5) ^ ((seed >> 16) & 7));
    }
  if ((size_t(w) * bits) % 8)   // keep the bits past the last pixel clear
    for (int y = 0; y < h; y++) d->Row(y)[used - 1] &= uint8_t(0xFF << (8 - (size_t(w) * bits) % 8));
}

TEST(Inflate, StoredFixedAndDynamicBlocksMatchTheInput) {
  std::vector<uint8_t> raw(200000);
  for (size_t i = 0; i < raw.size(); i++) raw[i] = uint8_t((i * i) >> 7 ^ (i % 251));
  for (int level : {0, 1, 9}) {   // 0 gives stored blocks, 1 fixed and dynamic
    std::vector<uint8_t> z = Zlib(raw, level), got;
    ASSERT_EQ(0, Infl_Run_Zlib(z.data(), z.size(), Png_Collect, &got)) << level;
    EXPECT_EQ(raw, got) << level;
    for (const auto &sizes : kPieceSizes) {
      Pieces p{&z, sizes};
      got.clear();
      ASSERT_EQ(0, Infl_Run_Zlib_Pieces(Next_Piece, &p, Png_Collect, &got)) << level << " " << sizes[0];
      EXPECT_EQ(raw, got) << level << " " << sizes[0];
    }
  }
}

// Streams of every code shape against zlib's own output: long codes (a
// skewed alphabet makes 15-bit codes), matches at each copy distance class
// (1, below 8, below 16 and beyond, long and short), all strategies, and outputs several
// windows long so that the window slides mid-block.
TEST(Inflate, DecodesWhatZlibWritesForEveryCodeShape) {
  struct Case {
    const char *mName;
    int mLevel, mStrategy;
    size_t mLen;
  } cases[] = {
      {"noise", 6, Z_DEFAULT_STRATEGY, 700000},    {"skewed", 9, Z_HUFFMAN_ONLY, 400000},
      {"skewed", 6, Z_DEFAULT_STRATEGY, 400000},   {"runs", 6, Z_RLE, 900000},
      {"near", 9, Z_DEFAULT_STRATEGY, 900000},     {"near", 1, Z_FIXED, 300000},
      {"rows", 6, Z_FILTERED, 1200000},            {"periods", 6, Z_DEFAULT_STRATEGY, 400000},
      {"short", 6, Z_DEFAULT_STRATEGY, 37},
  };
  for (const Case &c : cases) {
    std::vector<uint8_t> raw(c.mLen);
    uint32_t seed = 99;
    std::string kind = c.mName;
    for (size_t i = 0; i < raw.size(); i++) {
      seed = seed * 1103515245u + 12345u;
      uint32_t r = seed >> 8;
      if (kind == "noise" || kind == "short") {
        raw[i] = uint8_t(r);
      } else if (kind == "skewed") {   // value k with odds about 2^-k
        raw[i] = uint8_t(__builtin_ctz(r | 0x80000));
        if (r % 97 == 0) raw[i] = uint8_t(r >> 3);
      } else if (kind == "runs") {
        raw[i] = i && r % 23 ? raw[i - 1] : uint8_t(r >> 5);
      } else if (kind == "near") {   // copies from 2 to 20 bytes back
        size_t d = 2 + (r >> 4) % 19;
        raw[i] = i >= d && r % 11 ? raw[i - d] : uint8_t(r >> 12);
      } else if (kind == "periods") {   // long repeats of every period from 1 to 40
        size_t d = 1 + i / 2000 % 40;
        raw[i] = i % 2000 >= d && r % 300 ? raw[i - d] : uint8_t(r >> 12);
      } else {   // rows of 3000 bytes much like the row above
        raw[i] = i >= 3000 && r % 5 ? raw[i - 3000] : uint8_t(r >> 7);
      }
    }
    z_stream z{};
    ASSERT_EQ(Z_OK, deflateInit2(&z, c.mLevel, Z_DEFLATED, 15, 8, c.mStrategy));
    std::vector<uint8_t> comp(deflateBound(&z, uLong(raw.size())));
    z.next_in = raw.data();
    z.avail_in = uInt(raw.size());
    z.next_out = comp.data();
    z.avail_out = uInt(comp.size());
    ASSERT_EQ(Z_STREAM_END, deflate(&z, Z_FINISH));
    comp.resize(comp.size() - z.avail_out);
    deflateEnd(&z);
    std::vector<uint8_t> got;
    ASSERT_EQ(0, Infl_Run_Zlib(comp.data(), comp.size(), Png_Collect, &got)) << c.mName << " " << c.mStrategy;
    EXPECT_TRUE(got == raw) << c.mName << " " << c.mStrategy;
    for (const auto &sizes : kPieceSizes) {
      Pieces p{&comp, sizes};
      got.clear();
      ASSERT_EQ(0, Infl_Run_Zlib_Pieces(Next_Piece, &p, Png_Collect, &got)) << c.mName << " " << sizes[0];
      EXPECT_TRUE(got == raw) << c.mName << " " << c.mStrategy << " " << sizes[0];
    }
  }
}

TEST(Inflate, HostileStreamsEndInCleanErrors) {
  struct Case {
    std::vector<uint8_t> mIn;
    int32_t mRc;
  } cases[] = {
      {{0x07}, ImgErr_Invalid},                                     // reserved block type 3
      {{0x01, 0x05, 0x00, 0xFA, 0xFE}, ImgErr_Invalid},             // stored, NLEN wrong
      {{0x01, 0x05, 0x00, 0xFA, 0xFF, 'a'}, ImgErr_Read},           // stored, short
      {{0x63, 0x00, 0x42, 0x00}, ImgErr_Invalid},   // fixed: distance 1 before any output... see below
      {{}, ImgErr_Read},
      {{0xFD, 0xFF}, ImgErr_Invalid},   // dynamic: HLIT 31 > 29
  };
  for (auto &c : cases) {
    std::vector<uint8_t> got;
    int32_t rc = Infl_Run(c.mIn.data(), c.mIn.size(), Png_Collect, &got);
    EXPECT_LT(rc, 0);
  }
  // A truncation of a real stream at every length is an error, never a read past the end.
  std::vector<uint8_t> raw(5000);
  for (size_t i = 0; i < raw.size(); i++) raw[i] = uint8_t(i * 31 / 7);
  std::vector<uint8_t> z = Zlib(raw, 9);
  for (size_t n = 2; n + 4 < z.size(); n++) {
    std::vector<uint8_t> cut(z.begin(), z.begin() + long(n)), got;
    EXPECT_EQ(ImgErr_Read, Infl_Run_Zlib(cut.data(), cut.size(), Png_Collect, &got)) << n;
    Pieces p{&cut, {0, 1}};
    EXPECT_EQ(ImgErr_Read, Infl_Run_Zlib_Pieces(Next_Piece, &p, Png_Collect, &got)) << n;
  }
  std::vector<uint8_t> none, got;   // no pieces, or empty ones alone: no header
  Pieces p{&none, {0}};
  EXPECT_EQ(ImgErr_Read, Infl_Run_Zlib_Pieces(Next_Piece, &p, Png_Collect, &got));
}

TEST(Inflate, BackReferenceBeforeTheStartIsRefused) {
  // fixed block: literal 'a', then length 3 distance 2 (only one byte written)
  // bits: BFINAL 1, BTYPE 01; 'a' = 0x61 -> code 0x30+0x61 (8 bits); len 3 = 257 -> 7-bit 0000001;
  // distance code 1 (dist 2) -> 5 bits 00001; then end 0000000.
  std::vector<int> bits = {1, 1, 0};
  auto put = [&](int code, int n) {
    for (int i = n - 1; i >= 0; i--) bits.push_back((code >> i) & 1);
  };
  put(0x30 + 0x61, 8);
  put(1, 7);
  put(1, 5);
  put(0, 7);
  std::vector<uint8_t> in((bits.size() + 7) / 8);
  for (size_t i = 0; i < bits.size(); i++) in[i / 8] |= uint8_t(bits[i] << (i % 8));
  std::vector<uint8_t> got;
  EXPECT_EQ(ImgErr_Invalid, Infl_Run(in.data(), in.size(), Png_Collect, &got));
  // the same with distance 1 is fine: "aaaa"
  bits.resize(3 + 8 + 7);
  put(0, 5);
  put(0, 7);
  std::fill(in.begin(), in.end(), 0);
  in.resize((bits.size() + 7) / 8);
  for (size_t i = 0; i < bits.size(); i++) in[i / 8] |= uint8_t(bits[i] << (i % 8));
  got.clear();
  ASSERT_EQ(0, Infl_Run(in.data(), in.size(), Png_Collect, &got));
  EXPECT_EQ(std::vector<uint8_t>({'a', 'a', 'a', 'a'}), got);
}

struct RoundCase {
  int mW, mH, mBits;
};

TEST(Png, WrittenImagesReadBackExactly) {
  const RoundCase cases[] = {{1, 1, 24}, {3, 2, 24}, {17, 9, 1}, {33, 7, 4}, {100, 61, 8},
                             {513, 300, 24}, {1, 300, 8}, {7, 1, 1}, {4097, 3, 24}};
  for (auto &c : cases) {
    ImgDib src, back;
    Fill_Dib(&src, c.mW, c.mH, c.mBits, 99);
    ImgSink out;
    ASSERT_EQ(0, Png_Write_Mem(&src.mHdr, Img_Dib_Source, &src, &out));
    ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, out.Data(), out.Size(), &back));
    EXPECT_EQ(c.mBits, back.mHdr.mBits);
    ASSERT_EQ(src.mPix.Size(), back.mPix.Size());
    EXPECT_EQ(0, memcmp(src.mPix.Data(), back.mPix.Data(), src.mPix.Size())) << c.mW << "x" << c.mH;
    if (c.mBits <= 8) {   // palettes survive, 1-bit ones included
      for (int i = 0; i < 1 << c.mBits; i++)
        EXPECT_EQ(0, memcmp(src.mHdr.mPal[i], back.mHdr.mPal[i], 3)) << i;
    }
  }
}

// The check value of the CRC-32 every chunk carries, whole and in pieces,
// and the fixed CRC of the empty IEND chunk at the end of a written file.
TEST(Png, ChunkCrcIsTheStandardOne) {
  const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(0xCBF43926u, img_png_crc(0xFFFFFFFFu, digits, 9) ^ 0xFFFFFFFFu);
  EXPECT_EQ(0xCBF43926u, img_png_crc(img_png_crc(0xFFFFFFFFu, digits, 4), digits + 4, 5) ^ 0xFFFFFFFFu);
  EXPECT_EQ(0xFFFFFFFFu, img_png_crc(0xFFFFFFFFu, nullptr, 0));
  ImgDib src;
  Fill_Dib(&src, 5, 3, 24, 1);
  ImgSink out;
  ASSERT_EQ(0, Png_Write_Mem(&src.mHdr, Img_Dib_Source, &src, &out));
  const uint8_t iend[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  ASSERT_GE(out.Size(), sizeof iend);
  EXPECT_EQ(0, memcmp(out.Data() + out.Size() - sizeof iend, iend, sizeof iend));
}

TEST(Png, WriterLayoutAndErrors) {
  ImgDib src;
  Fill_Dib(&src, 3, 2, 24, 1);
  ImgSink out;
  ASSERT_EQ(0, Png_Write_Mem(&src.mHdr, Img_Dib_Source, &src, &out));
  const uint8_t *p = out.Data();
  EXPECT_EQ(0, memcmp(p, "\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(0, memcmp(p + 12, "IHDR", 4));
  EXPECT_EQ(8, p[24]);   // depth
  EXPECT_EQ(2, p[25]);   // truecolour
  EXPECT_EQ(0, memcmp(out.Data() + out.Size() - 8, "IEND", 4));
  // CRC of IEND is the format's well-known AE 42 60 82
  EXPECT_EQ(0, memcmp(out.Data() + out.Size() - 4, "\xAE\x42\x60\x82", 4));

  // the PLTE has 2^bits entries whatever the count of used colours says
  for (int bits : {1, 4, 8}) {
    ImgDib pal;
    Fill_Dib(&pal, 5, 2, bits, 1);
    pal.mHdr.mPalCount = 2;
    ImgSink po;
    ASSERT_EQ(0, Png_Write_Mem(&pal.mHdr, Img_Dib_Source, &pal, &po));
    const uint8_t *q = po.Data() + 33;   // the chunk after IHDR
    EXPECT_EQ(0, memcmp(q + 4, "PLTE", 4)) << bits;
    EXPECT_EQ(uint32_t(3 << bits), uint32_t(q[0]) << 24 | q[1] << 16 | q[2] << 8 | q[3]) << bits;
    EXPECT_EQ(0, memcmp(q + 8 + 3 * ((1 << bits) - 1),
                        std::vector<uint8_t>{pal.mHdr.mPal[(1 << bits) - 1][2], pal.mHdr.mPal[(1 << bits) - 1][1],
                                             pal.mHdr.mPal[(1 << bits) - 1][0]}.data(), 3)) << bits;
  }

  ImgHeader bad = src.mHdr;
  bad.mBits = 16;
  ImgSink o2;
  EXPECT_EQ(ImgErr_Depth, Png_Write_Mem(&bad, Img_Dib_Source, &src, &o2));
  // a full disk is reported, not hidden
  ImgDib big;
  Fill_Dib(&big, 300, 300, 24, 5);
  for (size_t cap : {size_t(0), size_t(20), size_t(100), size_t(9000)}) {
    ImgSink o3;
    o3.Set_Cap(cap);
    EXPECT_EQ(ImgErr_Write, Png_Write_Mem(&big.mHdr, Img_Dib_Source, &big, &o3)) << cap;
  }
  // the row source's refusal ends the write with its code
  struct Stop {
    static int32_t Src(void *, uint8_t *, int32_t aRow, int32_t) { return aRow == 5 ? ImgErr_Stopped : 0; }
  };
  ImgSink o4;
  EXPECT_EQ(ImgErr_Stopped, Png_Write_Mem(&big.mHdr, Stop::Src, nullptr, &o4));
}

// A PNG file from raw chunks, for the hostile cases.
struct PngMaker {
  std::vector<uint8_t> mBytes;
  PngMaker() {
    static const uint8_t kSig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    mBytes.assign(kSig, kSig + 8);
  }
  void Chunk(const char *aType, const std::vector<uint8_t> &aData) {
    uint32_t n = uint32_t(aData.size());
    for (int i = 3; i >= 0; i--) mBytes.push_back(uint8_t(n >> (8 * i)));
    std::vector<uint8_t> td(aType, aType + 4);
    td.insert(td.end(), aData.begin(), aData.end());
    mBytes.insert(mBytes.end(), td.begin(), td.end());
    uint32_t crc = img_png_crc(0xFFFFFFFFu, td.data(), td.size()) ^ 0xFFFFFFFFu;
    for (int i = 3; i >= 0; i--) mBytes.push_back(uint8_t(crc >> (8 * i)));
  }
  void Ihdr(uint32_t w, uint32_t h, uint8_t depth, uint8_t type, uint8_t il = 0) {
    Chunk("IHDR", {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w),
                   uint8_t(h >> 24), uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h), depth, type, 0,
                   0, il});
  }
};

std::vector<uint8_t> Png_Rows(int w, int h, int bytesPerPixel, uint8_t aFilter = 0) {
  std::vector<uint8_t> raw;
  for (int y = 0; y < h; y++) {
    raw.push_back(aFilter);
    for (int x = 0; x < w * bytesPerPixel; x++) raw.push_back(uint8_t(x * 10 + y));
  }
  return raw;
}

TEST(Png, AlphaAndSixteenBitSamplesBecomeTheAnnouncedDepth) {
  PngMaker m;
  m.Ihdr(2, 1, 16, 6);   // 16-bit RGBA
  m.Chunk("IDAT", Zlib({0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xFF, 0xFF,
                        0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x00, 0x00}));
  m.Chunk("IEND", {});
  ImgDib d;
  ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, m.mBytes.data(), m.mBytes.size(), &d, true));
  EXPECT_EQ(24, d.mHdr.mBits);
  const uint8_t want[6] = {0x9A, 0x56, 0x12, 0x05, 0x03, 0x01};
  EXPECT_EQ(0, memcmp(d.Row(0), want, 6));

  PngMaker g;
  g.Ihdr(3, 1, 8, 4);   // grey + alpha
  g.Chunk("IDAT", Zlib({0, 10, 255, 20, 0, 30, 128}));
  g.Chunk("IEND", {});
  ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, g.mBytes.data(), g.mBytes.size(), &d, true));
  EXPECT_EQ(8, d.mHdr.mBits);
  EXPECT_EQ(0, memcmp(d.Row(0), "\x0a\x14\x1e", 3));
}

TEST(Png, ChunkDetailsPhysSplitIdatAndTwoBitGrey) {
  PngMaker m;
  m.Ihdr(4, 1, 2, 0);
  m.Chunk("pHYs", {0, 0, 0x0B, 0x13, 0, 0, 0x0B, 0x13, 1});
  m.Chunk("gAMA", {0, 0, 0xB1, 0x8F});
  std::vector<uint8_t> z = Zlib({0, 0x1B});   // samples 0, 1, 2, 3
  m.Chunk("IDAT", std::vector<uint8_t>(z.begin(), z.begin() + 3));
  m.Chunk("IDAT", std::vector<uint8_t>(z.begin() + 3, z.end()));
  m.Chunk("IEND", {});
  ImgDib d;
  ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, m.mBytes.data(), m.mBytes.size(), &d));
  EXPECT_EQ(8, d.mHdr.mBits);
  EXPECT_EQ(72, d.mHdr.mXRes);
  EXPECT_EQ(72, d.mHdr.mYRes);
  EXPECT_EQ(0, memcmp(d.Row(0), "\x00\x55\xAA\xFF", 4));

  PngMaker u;   // a unit other than the metre keeps the values as they are
  u.Ihdr(1, 1, 8, 0);
  u.Chunk("pHYs", {0, 0, 0, 1, 0, 0, 0, 2, 0});
  u.Chunk("IDAT", Zlib({0, 7}));
  u.Chunk("IEND", {});
  ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, u.mBytes.data(), u.mBytes.size(), &d));
  EXPECT_EQ(1, d.mHdr.mXRes);
  EXPECT_EQ(2, d.mHdr.mYRes);
}

// A PLTE of 1, 3 or 256 entries fills that many colour-table entries in
// order and leaves the rest black; the indices go out as they stand.
TEST(Png, PaletteEntriesFillTheColourTableInOrder) {
  for (int n : {1, 3, 256})
    for (uint8_t depth : {1, 8}) {
      if (n > 1 << depth) continue;
      PngMaker m;
      m.Ihdr(2, 1, depth, 3);
      std::vector<uint8_t> plte;
      for (int i = 0; i < n; i++) plte.insert(plte.end(), {uint8_t(i), uint8_t(i + 1), uint8_t(i + 2)});
      m.Chunk("PLTE", plte);
      int last = n - 1;   // pixels 0 and the last entry
      m.Chunk("IDAT", Zlib(depth == 8 ? std::vector<uint8_t>{0, 0, uint8_t(last)} : std::vector<uint8_t>{0, uint8_t(last << 6)}));
      m.Chunk("IEND", {});
      ImgDib d;
      ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, m.mBytes.data(), m.mBytes.size(), &d)) << n;
      ASSERT_EQ(depth, d.mHdr.mBits) << n;
      EXPECT_EQ(depth == 8 ? last : last << 6, d.Row(0)[depth == 8 ? 1 : 0]) << n;
      for (int i = 0; i < 1 << depth; i++) {
        const uint8_t want[3] = {uint8_t(i < n ? i + 2 : 0), uint8_t(i < n ? i + 1 : 0), uint8_t(i < n ? i : 0)};
        EXPECT_EQ(0, memcmp(d.mHdr.mPal[i], want, 3)) << n << " entry " << i;
      }
    }
}

// The largest sample of every greyscale depth is white and 0 is black,
// through the colour table for the depths that keep one.
TEST(Png, GreyRampsRunFromBlackToWhiteAtEveryDepth) {
  const struct {
    uint8_t mDepth;
    std::vector<uint8_t> mRow;   // samples 0 and the largest, then the largest and 0
  } cases[] = {
      {1, {0, 0x60}}, {2, {0, 0x3C}}, {4, {0, 0x0F, 0xF0}}, {8, {0, 0, 255, 255, 0}},
      {16, {0, 0, 0, 255, 255, 255, 255, 0, 0}},
  };
  for (auto &c : cases) {
    PngMaker m;
    m.Ihdr(4, 1, c.mDepth, 0);
    m.Chunk("IDAT", Zlib(c.mRow));
    m.Chunk("IEND", {});
    ImgDib d;
    ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, m.mBytes.data(), m.mBytes.size(), &d)) << int(c.mDepth);
    int bits = d.mHdr.mBits, per = 8 / bits;
    const int want[4] = {0, 255, 255, 0};
    for (int x = 0; x < 4; x++) {
      int v = (d.Row(0)[x / per] >> ((per - 1 - x % per) * bits)) & ((1 << bits) - 1);
      for (int k = 0; k < 3; k++)
        EXPECT_EQ(want[x], d.mHdr.mPal[v][k]) << "depth " << int(c.mDepth) << " pixel " << x;
    }
  }
}

// Chunks whose contents the reader does not use (tRNS, and the suggested
// palette of a truecolour image) and the chunks' CRCs never keep an image
// from decoding, however wrong they are: the image reads as without them.
TEST(Png, UnusedChunksAndCrcsNeverRefuseTheImage) {
  auto spoil_crcs = [](std::vector<uint8_t> aBytes) {
    for (size_t at = 8; at + 12 <= aBytes.size();) {
      size_t len = size_t(aBytes[at]) << 24 | aBytes[at + 1] << 16 | aBytes[at + 2] << 8 | aBytes[at + 3];
      aBytes[at + 8 + len] ^= 0xA5;
      at += 12 + len;
    }
    return aBytes;
  };
  const std::vector<uint8_t> plte = {255, 0, 0, 0, 255, 0}, rows = Zlib({0, 0, 1, 1, 0, 0, 1, 0, 0, 1});
  struct Case {
    const char *mName;
    uint8_t mType;
    std::vector<uint8_t> mIdat;
    void (*mBefore)(PngMaker &, const std::vector<uint8_t> &);   // chunks between IHDR and IDAT
    void (*mPlain)(PngMaker &, const std::vector<uint8_t> &);    // the same without the odd chunk
  } cases[] = {
      {"tRNS longer than PLTE", 3, rows,
       [](PngMaker &m, const std::vector<uint8_t> &p) { m.Chunk("PLTE", p); m.Chunk("tRNS", {0, 255, 128}); },
       [](PngMaker &m, const std::vector<uint8_t> &p) { m.Chunk("PLTE", p); }},
      {"tRNS before PLTE", 3, rows,
       [](PngMaker &m, const std::vector<uint8_t> &p) { m.Chunk("tRNS", {0}); m.Chunk("PLTE", p); },
       [](PngMaker &m, const std::vector<uint8_t> &p) { m.Chunk("PLTE", p); }},
      {"truecolour with a PLTE of 257 entries", 2, Zlib(Png_Rows(4, 2, 3)),
       [](PngMaker &m, const std::vector<uint8_t> &) { m.Chunk("PLTE", std::vector<uint8_t>(771, 9)); },
       [](PngMaker &, const std::vector<uint8_t> &) {}},
      {"truecolour with a PLTE of 4 bytes", 2, Zlib(Png_Rows(4, 2, 3)),
       [](PngMaker &m, const std::vector<uint8_t> &) { m.Chunk("PLTE", {1, 2, 3, 4}); },
       [](PngMaker &, const std::vector<uint8_t> &) {}},
  };
  for (const Case &c : cases) {
    PngMaker odd, plain;
    odd.Ihdr(4, 2, 8, c.mType);
    plain.Ihdr(4, 2, 8, c.mType);
    c.mBefore(odd, plte);
    c.mPlain(plain, plte);
    odd.Chunk("IDAT", c.mIdat);
    plain.Chunk("IDAT", c.mIdat);
    odd.Chunk("IEND", {});
    plain.Chunk("IEND", {});
    ImgDib want;
    ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, plain.mBytes.data(), plain.mBytes.size(), &want)) << c.mName;
    for (const auto &bytes : {odd.mBytes, spoil_crcs(odd.mBytes)}) {
      ImgDib got;
      ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, bytes.data(), bytes.size(), &got)) << c.mName;
      EXPECT_EQ(want.mHdr.mBits, got.mHdr.mBits) << c.mName;
      EXPECT_EQ(0, memcmp(want.mPix.Data(), got.mPix.Data(), want.mPix.Size())) << c.mName;
      EXPECT_EQ(0, memcmp(want.mHdr.mPal, got.mHdr.mPal, sizeof want.mHdr.mPal)) << c.mName;
    }
  }
}

TEST(Png, UndefinedFilterTypesReadAsNone) {
  ImgDib a, b;
  PngMaker m0, m7;
  m0.Ihdr(5, 3, 8, 2);
  m7.Ihdr(5, 3, 8, 2);
  m0.Chunk("IDAT", Zlib(Png_Rows(5, 3, 3, 0)));
  m7.Chunk("IDAT", Zlib(Png_Rows(5, 3, 3, 7)));
  m0.Chunk("IEND", {});
  m7.Chunk("IEND", {});
  ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, m0.mBytes.data(), m0.mBytes.size(), &a));
  ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, m7.mBytes.data(), m7.mBytes.size(), &b));
  EXPECT_EQ(0, memcmp(a.mPix.Data(), b.mPix.Data(), a.mPix.Size()));
  EXPECT_EQ(22, a.Row(2)[0]);   // blue of pixel 0 in row 2 is PNG byte 2: 2 x 10 + 2
}

TEST(Png, HostileFilesEndInCleanErrors) {
  auto file = [](auto build) {
    PngMaker m;
    build(m);
    return m.mBytes;
  };
  struct Case {
    const char *mName;
    std::vector<uint8_t> mBytes;
    int32_t mRc;
  } cases[] = {
      {"short signature", {137, 80, 78}, ImgErr_Read},
      {"no chunks", file([](PngMaker &) {}), ImgErr_Read},
      {"IDAT before IHDR", file([](PngMaker &m) { m.Chunk("IDAT", Zlib({0, 1})); }), ImgErr_Invalid},
      {"zero width", file([](PngMaker &m) { m.Ihdr(0, 1, 8, 0); m.Chunk("IDAT", Zlib({0})); }),
       ImgErr_Invalid},
      {"bad depth", file([](PngMaker &m) { m.Ihdr(1, 1, 3, 0); m.Chunk("IDAT", Zlib({0, 1})); }),
       ImgErr_Invalid},
      {"RGB 4-bit", file([](PngMaker &m) { m.Ihdr(1, 1, 4, 2); m.Chunk("IDAT", Zlib({0, 1})); }),
       ImgErr_Invalid},
      {"PLTE of 257", file([](PngMaker &m) {
         m.Ihdr(1, 1, 8, 3);
         m.Chunk("PLTE", std::vector<uint8_t>(771, 1));
         m.Chunk("IDAT", Zlib({0, 1}));
       }), ImgErr_Invalid},
      {"PLTE of 4 bytes", file([](PngMaker &m) {
         m.Ihdr(1, 1, 8, 3);
         m.Chunk("PLTE", {1, 2, 3, 4});
         m.Chunk("IDAT", Zlib({0, 0}));
       }), ImgErr_Invalid},
      {"chunk length past the end", file([](PngMaker &m) {
         m.Ihdr(1, 1, 8, 0);
         m.mBytes.insert(m.mBytes.end(), {0x7F, 0, 0, 0, 'I', 'D', 'A', 'T', 1, 2});
       }), ImgErr_Read},
      {"too few rows", file([](PngMaker &m) {
         m.Ihdr(4, 4, 8, 0);
         m.Chunk("IDAT", Zlib(Png_Rows(4, 3, 1)));
         m.Chunk("IEND", {});
       }), ImgErr_Read},
      {"huge image", file([](PngMaker &m) {
         m.Ihdr(0x7FFFFFFF, 0x7FFFFFFF, 8, 0);
         m.Chunk("IDAT", Zlib({0, 1}));
       }), ImgErr_Memory},
      {"data far too short for the size", file([](PngMaker &m) {
         m.Ihdr(15000, 15000, 8, 6);
         m.Chunk("IDAT", Zlib({0, 1, 2, 3}));
       }), ImgErr_Read},
      {"corrupt deflate", file([](PngMaker &m) {
         m.Ihdr(2, 2, 8, 0);
         m.Chunk("IDAT", {0x78, 0x9C, 0xFF, 0xFF, 0xFF});
       }), ImgErr_Invalid},
  };
  for (auto &c : cases) {
    ImgDib d;
    EXPECT_EQ(c.mRc, Img_Dib_Decode(Png_Read_Mem, c.mBytes.data(), c.mBytes.size(), &d))
        << c.mName;
  }
  // every truncation and every flipped byte of a real file ends cleanly
  ImgDib src;
  Fill_Dib(&src, 23, 11, 24, 3);
  ImgSink out;
  ASSERT_EQ(0, Png_Write_Mem(&src.mHdr, Img_Dib_Source, &src, &out));
  std::vector<uint8_t> good(out.Data(), out.Data() + out.Size());
  // the last 20 bytes are the zlib and chunk checks and IEND, which add no pixels
  for (size_t n = 0; n + 20 < good.size(); n++) {
    ImgDib d;
    EXPECT_LT(Img_Dib_Decode(Png_Read_Mem, good.data(), n, &d), 0) << n;
  }
  for (size_t i = 0; i < good.size(); i++) {
    std::vector<uint8_t> f = good;
    f[i] ^= 0x5A;
    ImgDib d;
    Img_Dib_Decode(Png_Read_Mem, f.data(), f.size(), &d);   // any result, no fault
  }
}

// Compressed data that go on past the last row (stored or compressed, far
// beyond the image) are left unread: the image decodes as without them.
TEST(Png, DataPastTheLastRowAreLeftUnread) {
  for (int level : {0, 6})
    for (uint8_t il : {0, 1}) {
      int w = il ? 1 : 5, h = il ? 1 : 3;   // one pixel: pass 1 alone, laid out as a plain row
      std::vector<uint8_t> rows = Png_Rows(w, h, 1), more = rows;
      for (size_t i = 0; i < 300000; i++) more.push_back(uint8_t(i % 7 ? 0 : i >> 3));
      ImgDib want, got;
      for (auto *v : {&rows, &more}) {
        PngMaker m;
        m.Ihdr(uint32_t(w), uint32_t(h), 8, 0, il);
        m.Chunk("IDAT", Zlib(*v, level));
        m.Chunk("IEND", {});
        ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, m.mBytes.data(), m.mBytes.size(), v == &rows ? &want : &got))
            << "level " << level << " il " << int(il) << (v == &rows ? " plain" : " with more data");
      }
      EXPECT_EQ(0, memcmp(want.mPix.Data(), got.mPix.Data(), want.mPix.Size())) << level << " " << int(il);
    }
}

TEST(Png, RowCallbackRefusalStopsAtOnce) {
  ImgDib src;
  Fill_Dib(&src, 10, 10, 8, 3);
  ImgSink out;
  ASSERT_EQ(0, Png_Write_Mem(&src.mHdr, Img_Dib_Source, &src, &out));
  struct Count {
    int mRows = 0;
    static int32_t Hdr(const ImgHeader *, void *) { return 1; }
    static int32_t Row(const uint8_t *, void *c, int32_t aRow, int32_t) {
      static_cast<Count *>(c)->mRows++;
      return aRow == 3 ? ImgErr_Stopped : 0;
    }
  } cnt;
  EXPECT_EQ(ImgErr_Stopped, Png_Read_Mem(out.Data(), out.Size(), Count::Row, &cnt, Count::Hdr, nullptr));
  EXPECT_EQ(4, cnt.mRows);
}

}  // namespace

namespace {

typedef std::vector<uint8_t> Png_Bytes;

// The IDAT chunks of a file: their lengths and their data run together.
void Idat_Of(const uint8_t *p, size_t n, std::vector<size_t> *aLens, Png_Bytes *aData) {
  for (size_t at = 8; at + 12 <= n;) {
    size_t len = size_t(p[at]) << 24 | p[at + 1] << 16 | p[at + 2] << 8 | p[at + 3];
    if (!memcmp(p + at + 4, "IDAT", 4)) {
      aLens->push_back(len);
      aData->insert(aData->end(), p + at + 8, p + at + 8 + len);
    }
    at += 12 + len;
  }
}

// The zlib stream of the image fed to deflate one PNG row at a time, as
// the writer's settings say (default level, window 15, memory level 8,
// filtered strategy for truecolour), rows 0 to aRows - 1.
Png_Bytes Row_By_Row_Stream(const ImgDib &d, int aRows) {
  int bits = d.mHdr.mBits, w = d.mHdr.mWidth;
  size_t rowBytes = (size_t(w) * (bits == 32 ? 32 : bits) + 7) / 8;
  z_stream z;
  memset(&z, 0, sizeof z);
  EXPECT_EQ(Z_OK, deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, bits >= 24 ? Z_FILTERED : Z_DEFAULT_STRATEGY));
  Png_Bytes out(size_t(d.mRowBytes + 64) * size_t(d.mHdr.mHeight) + 1024), row(rowBytes + 1);
  z.next_out = out.data();
  z.avail_out = uInt(out.size());
  for (int y = 0; y < aRows; y++) {
    const uint8_t *s = d.Row(y);
    row[0] = 0;
    for (size_t i = 0; i < rowBytes; i++) row[1 + i] = s[i];
    if (bits >= 24)
      for (int x = 0; x < w; x++) std::swap(row[1 + x * (bits / 8)], row[1 + x * (bits / 8) + 2]);
    z.next_in = row.data();
    z.avail_in = uInt(row.size());
    EXPECT_EQ(Z_OK, deflate(&z, Z_NO_FLUSH));
  }
  EXPECT_EQ(Z_STREAM_END, deflate(&z, Z_FINISH));
  out.resize(out.size() - z.avail_out);
  deflateEnd(&z);
  return out;
}

// The compressed data are those of feeding deflate row by row, cut into
// IDAT chunks of 8192 bytes and a last one of the rest: for images of one
// batch, of several, and of rows longer than a batch. A row source that
// stops at some row leaves only whole chunks of that same stream.
TEST(Png, IdatStreamIsTheRowByRowStream) {
  const RoundCase cases[] = {{600, 300, 24}, {300, 200, 32}, {1200, 90, 8}, {1500, 80, 4}, {5000, 40, 1},
                             {50000, 3, 24}, {97, 1000, 24}};
  for (const RoundCase &c : cases) {
    ImgDib src;
    Fill_Dib(&src, c.mW, c.mH, c.mBits, uint32_t(c.mW));
    ImgSink out;
    ASSERT_EQ(0, Png_Write_Mem(&src.mHdr, Img_Dib_Source, &src, &out));
    std::vector<size_t> lens;
    Png_Bytes data;
    Idat_Of(out.Data(), out.Size(), &lens, &data);
    EXPECT_EQ(Row_By_Row_Stream(src, c.mH), data) << c.mW << "x" << c.mH << "x" << c.mBits;
    ASSERT_FALSE(lens.empty());
    for (size_t i = 0; i + 1 < lens.size(); i++) EXPECT_EQ(8192u, lens[i]);
    EXPECT_TRUE(lens.back() >= 1 && lens.back() <= 8192);

    static int sStop;
    sStop = c.mH * 2 / 3;
    struct Stop {
      static int32_t Src(void *aCtx, uint8_t *aBuf, int32_t aRow, int32_t aBytes) {
        return aRow == sStop ? ImgErr_Stopped : Img_Dib_Source(aCtx, aBuf, aRow, aBytes);
      }
    };
    ImgSink part;
    ASSERT_EQ(ImgErr_Stopped, Png_Write_Mem(&src.mHdr, Stop::Src, &src, &part));
    std::vector<size_t> plens;
    Png_Bytes pdata;
    Idat_Of(part.Data(), part.Size(), &plens, &pdata);
    for (size_t len : plens) EXPECT_EQ(8192u, len);
    ASSERT_LE(pdata.size(), data.size());
    EXPECT_TRUE(std::equal(pdata.begin(), pdata.end(), data.begin())) << "stopped at row " << sStop;
  }
  // One row of noise, which the compressor stores: widths that put the
  // end of the data (and the Adler-32 after it) on and across a chunk
  // boundary.
  std::vector<size_t> lasts;
  for (int w = 8170; w <= 8190; w++) {
    ImgDib src;
    Fill_Dib(&src, w, 1, 8, 5);
    uint32_t seed = uint32_t(w);
    for (int x = 0; x < w; x++) {
      seed = seed * 1103515245u + 12345u;
      src.Row(0)[x] = uint8_t(seed >> 16);
    }
    ImgSink out;
    ASSERT_EQ(0, Png_Write_Mem(&src.mHdr, Img_Dib_Source, &src, &out));
    std::vector<size_t> lens;
    Png_Bytes data;
    Idat_Of(out.Data(), out.Size(), &lens, &data);
    EXPECT_EQ(Row_By_Row_Stream(src, 1), data) << w;
    for (size_t i = 0; i + 1 < lens.size(); i++) EXPECT_EQ(8192u, lens[i]) << w;
    EXPECT_NE(0u, lens.back()) << w;   // never an empty IDAT after a full one
    lasts.push_back(lens.size() == 2 ? lens.back() : lens.size() == 1 && lens[0] == 8192 ? 8192 : 0);
  }
  // data that end on the boundary (one chunk of exactly 8192 bytes), or 1 to 3 bytes past it
  for (size_t last : {8192, 1, 2, 3}) EXPECT_NE(lasts.end(), std::find(lasts.begin(), lasts.end(), last)) << last;
}

// The reader takes the compressed data where they lie, chunk after chunk:
// the same image with its IDAT data cut into chunks of one byte, of a few
// bytes between empty ones, and of a few kilobytes reads back the same,
// plain and interlaced, with a chunk after the run that is not read.
TEST(Png, IdatDataInChunksOfAnySizeReadAlike) {
  for (int interlace : {0, 1}) {
    ImgDib src;
    Fill_Dib(&src, 97, 61, 24, 3);
    std::vector<uint8_t> raw;
    for (int y = 0, pass = 0; y < 61 || (interlace && pass < 7);) {   // unfiltered rows; Adam7 passes in turn
      if (!interlace) {
        raw.push_back(0);
        for (int x = 0; x < 97; x++)
          for (int c = 2; c >= 0; c--) raw.push_back(src.Row(y)[3 * x + c]);
        y++;
        continue;
      }
      static const int kP[7][4] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                                   {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
      const int *q = kP[pass++];
      for (int py = q[2]; py < 61; py += q[3]) {
        if (q[0] >= 97) break;
        raw.push_back(0);
        for (int x = q[0]; x < 97; x += q[1])
          for (int c = 2; c >= 0; c--) raw.push_back(src.Row(py)[3 * x + c]);
      }
      y = 61;
    }
    std::vector<uint8_t> z = Zlib(raw, 6);
    for (const auto &sizes : kPieceSizes) {
      PngMaker m;
      m.Ihdr(97, 61, 8, 2, uint8_t(interlace));
      for (size_t at = 0, turn = 0; at < z.size(); turn++) {
        size_t n = std::min(sizes[turn % sizes.size()], z.size() - at);
        m.Chunk("IDAT", std::vector<uint8_t>(z.begin() + long(at), z.begin() + long(at + n)));
        at += n;
      }
      m.Chunk("tEXt", {'a', 0, 'b'});
      m.Chunk("IDAT", {0xFF, 0xFF});   // after the run: never read
      m.Chunk("IEND", {});
      ImgDib back;
      ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, m.mBytes.data(), m.mBytes.size(), &back))
          << interlace << " " << sizes[0];
      ASSERT_EQ(src.mPix.Size(), back.mPix.Size());
      EXPECT_EQ(0, memcmp(src.mPix.Data(), back.mPix.Data(), src.mPix.Size())) << interlace << " " << sizes[0];
    }
  }
}

}  // namespace

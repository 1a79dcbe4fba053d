// CCITT coding: the code tables, the coders' exact bits where the layout
// is fixed (EOL words, byte-aligned rows, the mode choice of T.6), every
// coding round-tripped through the decoders, the decoders' options, and
// damaged data ending in a clean error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ccitt.h"
#include "ccitttab.h"
#include "imghdl.h"
#include "imgio.h"
#include "packbits.h"

namespace {

typedef std::vector<uint8_t> Ccitt_Bytes;

// A 1-bit picture: rows of library rows (1 = white), padded to 4 bytes.
struct Bilevel {
  int32_t mW = 0, mH = 0, mRowBytes = 0;
  Ccitt_Bytes mRows;
  Bilevel(int32_t aW, int32_t aH) : mW(aW), mH(aH), mRowBytes(int32_t(Img_Row_Bytes(aW, 1))) {
    mRows.assign(size_t(mRowBytes) * size_t(aH), 0xFF);
  }
  void Set_Black(int32_t x, int32_t y) { mRows[size_t(y) * size_t(mRowBytes) + size_t(x / 8)] &= uint8_t(~(0x80 >> (x % 8))); }
  bool Black(int32_t x, int32_t y) const { return !((mRows[size_t(y) * size_t(mRowBytes) + size_t(x / 8)] >> (7 - x % 8)) & 1); }
  Ccitt_Bytes Header() const {
    Ccitt_Bytes h(Dib_Hdr_Block, 0);
    DibHdr d;
    d.mWidth = mW;
    d.mHeight = mH;
    d.mBits = 1;
    DibHdr_Write(d, h.data());
    h[44] = h[45] = h[46] = 255;
    return h;
  }
};

// Text drawn as blocks and lines, with long runs and single pixels.
Bilevel Ccitt_Page(int32_t aW, int32_t aH, uint32_t aSeed) {
  Bilevel b(aW, aH);
  uint32_t s = aSeed;
  for (int32_t y = 0; y < aH; ++y)
    for (int32_t x = 0; x < aW; ++x) {
      s = s * 1103515245u + 12345;
      bool ink = ((x / 7 + y / 5) % 4 == 0 && (s >> 20) % 3) || (y % 17 == 3 && x > aW / 3) || (s >> 16) % 97 == 0;
      if (ink) b.Set_Black(x, y);
    }
  return b;
}

int32_t Src_Rows(void *aCtx, uint8_t *aBuf, int32_t aRow, int32_t aBytes) {
  const Bilevel &b = *static_cast<const Bilevel *>(aCtx);
  if (aRow < 0 || aRow >= b.mH || aBytes < b.mRowBytes) return ImgErr_Invalid;
  memcpy(aBuf, b.mRows.data() + size_t(aRow) * size_t(b.mRowBytes), size_t(b.mRowBytes));
  return 0;
}

// The coder's output through the memory stream.
Ccitt_Bytes Ccitt_Encode(const Bilevel &aB, bool a2d, bool aReverse, int32_t aMode, int32_t *aErr = nullptr) {
  Ccitt_Bytes out(size_t(aB.mW) * size_t(aB.mH) + 4096), hdr = aB.Header();
  img_mem_stream_open(out.data(), out.size());
  int32_t r = a2d ? img_ccitt_encode_2d(Img_Mem_Fd, hdr.data(), Src_Rows, const_cast<Bilevel *>(&aB), aReverse, aMode)
                  : img_ccitt_encode_1d(Img_Mem_Fd, hdr.data(), Src_Rows, const_cast<Bilevel *>(&aB), aReverse, aMode);
  if (aErr) *aErr = r;
  out.resize(r < 0 ? 0 : img_mem_stream_pos());
  return out;
}

struct Sink {
  Bilevel mPic;
  int32_t mCalls = 0;
  Sink(int32_t aW, int32_t aH) : mPic(aW, aH) {}
};
int32_t Ccitt_Keep_Row(const uint8_t *aRow, void *aCtx, int32_t aRowNo, int32_t aBytes) {
  Sink &s = *static_cast<Sink *>(aCtx);
  ++s.mCalls;
  if (aRowNo < 0 || aRowNo >= s.mPic.mH || aBytes != s.mPic.mRowBytes) return ImgErr_Invalid;
  memcpy(s.mPic.mRows.data() + size_t(aRowNo) * size_t(aBytes), aRow, size_t(aBytes));
  return 0;
}

int32_t CcittTest_Decode(const Ccitt_Bytes &aData, Sink *aOut, int32_t aMode, int32_t aFill = 1, int32_t aPhoto = 1) {
  Img_Mem_Stream_Open_Read(aData.data(), aData.size());
  ImgIn in(Img_Mem_Fd, int64_t(aData.size()));
  CcittOpts o;
  o.mWidth = aOut->mPic.mW;
  o.mHeight = aOut->mPic.mH;
  o.mCompression = aMode;
  o.mFillOrder = aFill;
  o.mPhotometric = aPhoto;
  return Ccitt_Decode(in, aOut->mPic.mH, 0, o, Ccitt_Keep_Row, aOut);
}

std::string Bits_Of(const Ccitt_Bytes &aB) {
  std::string s;
  for (uint8_t b : aB)
    for (int k = 7; k >= 0; --k) s += char('0' + ((b >> k) & 1));
  return s;
}

// Bits as text into bytes, zero-filled to a whole byte.
Ccitt_Bytes Bytes_Of(std::string aBits) {
  while (aBits.size() % 8) aBits += '0';
  Ccitt_Bytes b;
  for (size_t i = 0; i < aBits.size(); i += 8) b.push_back(uint8_t(std::stoi(aBits.substr(i, 8), nullptr, 2)));
  return b;
}

std::string First_Diff(const Bilevel &a, const Bilevel &b) {
  for (int32_t y = 0; y < a.mH; ++y)
    for (int32_t x = 0; x < a.mW; ++x)
      if (a.Black(x, y) != b.Black(x, y)) return "pixel " + std::to_string(x) + "," + std::to_string(y);
  return "";
}

TEST(CcittTables, EveryRunCodeDecodesToItsRun) {
  for (int32_t colour : {Ccitt_White, Ccitt_Black}) {
    const uint16_t *tbl = Ccitt_Run_Table(colour);
    for (int32_t run = 0; run <= Ccitt_Max_Makeup; run = run < 63 ? run + 1 : (run == 63 ? 64 : run + 64)) {
      CcittCode c = Ccitt_Run_Code(colour, run);
      ASSERT_GT(c.mLen, 0) << colour << " " << run;
      uint16_t e = tbl[c.mBits << (Ccitt_Run_Peek - c.mLen)];
      EXPECT_EQ(e & 0xFFF, run) << colour;
      EXPECT_EQ(e >> 12, c.mLen) << colour << " " << run;
    }
  }
  // Spot checks against the printed table.
  EXPECT_EQ(Ccitt_Run_Code(Ccitt_White, 0).mBits, 0x35);
  EXPECT_EQ(Ccitt_Run_Code(Ccitt_Black, 1280).mLen, 13);
  EXPECT_EQ(Ccitt_Run_Table(Ccitt_White)[2], (12 << 12) | Ccitt_Eol_Run);   // 000000000001 and a bit
}

TEST(CcittEncode, OneDimensionalBitsAsTheRecommendationCodesThem) {
  struct Case {
    int32_t mW;
    std::vector<int32_t> mBlack;   // black pixels of the one row
    const char *mBits;             // Modified Huffman, fill bits included
  } cases[] = {
      // A row that begins black starts with the white run 0.
      {8, {0, 1, 2, 3, 4, 5, 6, 7}, "00110101" "000101" "00"},
      // 2560 white: the extended make-up code and the white 0.
      {2560, {}, "000000011111" "00110101" "0000"},
      // 3000 white: 2560, 384 and 56.
      {3000, {}, "000000011111" "00110111" "01011001" "0000"},
      // White 3, black 2, white 3.
      {8, {3, 4}, "1000" "11" "1000" "000000"},
  };
  for (const Case &c : cases) {
    Bilevel b(c.mW, 1);
    for (int32_t x : c.mBlack) b.Set_Black(x, 0);
    EXPECT_EQ(Bits_Of(Ccitt_Encode(b, false, false, Ccitt_Mode_Mh)), c.mBits) << c.mW;
  }
}

TEST(CcittEncode, T4PageOfTwoWhiteRowsHasItsEolWords) {
  Bilevel b(1728, 2);
  // Row: white make-up 1728 (010011011) and white 0 (00110101), 17 bits.
  std::string row = "010011011" "00110101";
  std::string fill = std::string(32 - row.size(), '0');
  std::string eol = "0000000000000001", zero(16, '0');
  std::string want = zero + eol + row + fill + eol + row + fill + eol;
  for (int k = 0; k < 4; ++k) want += zero + eol;
  want += zero;
  EXPECT_EQ(Bits_Of(Ccitt_Encode(b, false, false, Ccitt_Mode_T4)), want);
  Ccitt_Bytes rev = Ccitt_Encode(b, false, true, Ccitt_Mode_T4);
  EXPECT_EQ(rev[3], 0x80);   // 0x01 of the first EOL, bit-reversed
}

TEST(CcittEncode, T6ModesAsTheRecommendationChoosesThem) {
  // Two all-white rows: V0 each, then EOLs of which two reach the output.
  Ccitt_Bytes white = Ccitt_Encode(Bilevel(100, 2), true, false, Ccitt_Mode_G4);
  std::string eol = "000000000001";
  EXPECT_EQ(Bits_Of(white).substr(0, 2 + 2 * 12), "11" + eol + eol);
  EXPECT_EQ(white.size() % 2, 0u);
  // One black pixel at 40 under a white row: H, white 40, black 1, V0.
  Bilevel dot(100, 1);
  dot.Set_Black(40, 0);
  EXPECT_EQ(Bits_Of(Ccitt_Encode(dot, true, false, Ccitt_Mode_G4)).substr(0, 3 + 8 + 3 + 1), "001" "00101001" "010" "1");
  // A white row under a row with one black stretch: pass, then V0.
  Bilevel pass(100, 2);
  for (int32_t x = 30; x < 50; ++x) pass.Set_Black(x, 0);
  // Row 0: H, white 30, black 20, V0; row 1: pass, V0.
  std::string bits = Bits_Of(Ccitt_Encode(pass, true, false, Ccitt_Mode_G4));
  EXPECT_EQ(bits.substr(0, 28), "001" "00000011" "00001101000" "1" "0001" "1");
}

TEST(CcittEncode, ListsFromTheSourceCodeAsRowsDo) {
  Bilevel p = Ccitt_Page(333, 40, 5);
  Ccitt_Bytes rows = Ccitt_Encode(p, true, false, Ccitt_Mode_G4);
  Ccitt_Bytes hdr = p.Header();
  Bytes_Put_U32(hdr.data() + 16, Ccitt_Comp_Lists, Byte_Little);
  Ccitt_Bytes out(1 << 20);
  img_mem_stream_open(out.data(), out.size());
  auto lists = [](void *aCtx, uint8_t *aBuf, int32_t aRow, int32_t) -> int32_t {
    const Bilevel &b = *static_cast<const Bilevel *>(aCtx);
    return img_changing_elements(b.mRows.data() + size_t(aRow) * size_t(b.mRowBytes), reinterpret_cast<int32_t *>(aBuf),
                                 b.mW);
  };
  ASSERT_EQ(0, img_ccitt_encode_2d(Img_Mem_Fd, hdr.data(), lists, &p, false, Ccitt_Mode_G4));
  out.resize(img_mem_stream_pos());
  EXPECT_EQ(out, rows);
}

TEST(CcittRoundTrip, EveryCodingAndBitOrderGivesThePixelsBack) {
  for (int32_t w : {1, 7, 8, 33, 1728, 2600, 5000}) {
    Bilevel p = Ccitt_Page(w, 23, uint32_t(w));
    struct Mode {
      bool m2d;
      int32_t mMode;
    } modes[] = {{false, Ccitt_Mode_Mh}, {false, Ccitt_Mode_T4}, {true, Ccitt_Mode_G4}};
    for (const Mode &m : modes)
      for (bool rev : {false, true}) {
        if (m.mMode == Ccitt_Mode_Mh && rev) continue;
        int32_t err = 0;
        Ccitt_Bytes coded = Ccitt_Encode(p, m.m2d, rev, m.mMode, &err);
        ASSERT_EQ(err, 0);
        Sink s(w, p.mH);
        ASSERT_EQ(0, CcittTest_Decode(coded, &s, m.mMode, rev ? 2 : 1)) << w << " mode " << m.mMode;
        EXPECT_EQ(First_Diff(p, s.mPic), "") << w << " mode " << m.mMode << " rev " << rev;
      }
  }
}

TEST(CcittDecode, OptionsInvertAndReverse) {
  Ccitt_Bytes allWhite = Ccitt_Encode(Bilevel(64, 3), true, false, Ccitt_Mode_G4);
  Sink s(64, 3);
  ASSERT_EQ(0, CcittTest_Decode(allWhite, &s, Ccitt_Mode_G4));
  EXPECT_EQ(s.mPic.mRows, Ccitt_Bytes(s.mPic.mRows.size(), 0xFF));
  Sink inv(64, 3);
  ASSERT_EQ(0, CcittTest_Decode(allWhite, &inv, Ccitt_Mode_G4, 1, 0));
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t k = 0; k < 8; ++k) EXPECT_EQ(inv.mPic.mRows[size_t(y) * 8 + size_t(k)], 0x00);
  // Fill order 2 over reversed bytes is fill order 1 over the bytes.
  Bilevel p = Ccitt_Page(99, 12, 3);
  Ccitt_Bytes coded = Ccitt_Encode(p, true, false, Ccitt_Mode_G4), flipped = coded;
  for (uint8_t &b : flipped) b = img_reverse_bits(b);
  Sink a(99, 12);
  ASSERT_EQ(0, CcittTest_Decode(flipped, &a, Ccitt_Mode_G4, 2));
  EXPECT_EQ(First_Diff(p, a.mPic), "");
}

TEST(CcittDecode, T4PageEndedByItsRtcGivesWhiteRows) {
  Bilevel p = Ccitt_Page(200, 5, 9);
  Ccitt_Bytes coded = Ccitt_Encode(p, false, false, Ccitt_Mode_T4);
  Sink s(200, 9);   // four rows more than coded
  ASSERT_EQ(0, CcittTest_Decode(coded, &s, Ccitt_Mode_T4));
  EXPECT_EQ(s.mCalls, 9);
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 200; ++x) ASSERT_EQ(p.Black(x, y), s.mPic.Black(x, y));
  for (int32_t y = 5; y < 9; ++y)
    for (int32_t x = 0; x < 200; ++x) ASSERT_FALSE(s.mPic.Black(x, y));
}

TEST(CcittDecode, TwoDimensionalT4RowsAfterEolAndTag) {
  // Row 0 one-dimensional, row 1 two-dimensional against it, each after
  // an EOL (with fill bits before the first) and its tag bit.
  Bilevel p(64, 2);
  for (int32_t x = 10; x < 20; ++x) p.Set_Black(x, 0), p.Set_Black(x + 1, 1);
  std::string row0 = "00111" "0000100" "00101101";   // white 10, black 10, white 44
  std::string row1 = "011" "011" "1";                 // VR1, VR1, V0
  std::string eol = "000000000001";
  Ccitt_Bytes data = Bytes_Of("000" + eol + "1" + row0 + eol + "0" + row1 + eol + "1" + eol + "1");
  Sink s(64, 2);
  ASSERT_EQ(0, CcittTest_Decode(data, &s, Ccitt_Mode_T4_2d));
  EXPECT_EQ(First_Diff(p, s.mPic), "");
}

TEST(CcittDecode, RunsAtTheirLimits) {
  // A run of 3560 white: extended make-up 2560, make-up 960, terminating 40.
  std::string bits = "000000011111" "011010100" "00101001";
  Bilevel white(3560, 1);
  EXPECT_EQ(Bits_Of(Ccitt_Encode(white, false, false, Ccitt_Mode_Mh)).substr(0, bits.size()), bits);
  Sink s(3560, 1);
  s.mPic.mRows.assign(s.mPic.mRows.size(), 0);
  ASSERT_EQ(0, CcittTest_Decode(Bytes_Of(bits), &s, Ccitt_Mode_Mh));
  EXPECT_EQ(First_Diff(white, s.mPic), "");
  // A horizontal mode whose second run passes the width is cut there.
  Bilevel cut(64, 1);
  for (int32_t x = 10; x < 64; ++x) cut.Set_Black(x, 0);
  Sink c(64, 1);
  ASSERT_EQ(0, CcittTest_Decode(Bytes_Of("001" "00111" "0000001111" "000011010100"), &c, Ccitt_Mode_G4));
  EXPECT_EQ(First_Diff(cut, c.mPic), "");
}

TEST(CcittDecode, DamagedDataEndsCleanly) {
  Bilevel p = Ccitt_Page(300, 30, 11);
  for (int32_t mode : {Ccitt_Mode_Mh, Ccitt_Mode_T4, Ccitt_Mode_G4}) {
    Ccitt_Bytes coded = Ccitt_Encode(p, mode == Ccitt_Mode_G4, false, mode);
    // Cut short: the rows that are not there are an error, never a hang;
    // a T.4 page that ends after some rows has ended there, the rest white.
    for (size_t n : {size_t(0), size_t(1), coded.size() / 3, coded.size() / 2}) {
      Sink s(300, 30);
      int32_t r = CcittTest_Decode(Ccitt_Bytes(coded.begin(), coded.begin() + long(n)), &s, mode);
      if (mode == Ccitt_Mode_T4 && n > 1) {
        EXPECT_EQ(r, 0) << "cut " << n;
        EXPECT_EQ(s.mCalls, 30) << "cut " << n;
        for (int32_t x = 0; x < 300; ++x) ASSERT_EQ(p.Black(x, 0), s.mPic.Black(x, 0)) << "cut " << n;
        for (int32_t x = 0; x < 300; ++x) ASSERT_FALSE(s.mPic.Black(x, 29)) << "cut " << n;
        continue;
      }
      EXPECT_TRUE(r == ImgErr_Read || r == ImgErr_Invalid) << mode << " cut " << n << ": " << r;
    }
    // Flipped bits: any answer but a crash, and never a row past the height.
    for (size_t i = 0; i < coded.size(); i += 3) {
      Ccitt_Bytes b = coded;
      b[i] ^= uint8_t(1 << (i % 8));
      Sink s(300, 30);
      int32_t r = CcittTest_Decode(b, &s, mode);
      EXPECT_TRUE(r == 0 || r == ImgErr_Read || r == ImgErr_Invalid) << r;
      EXPECT_LE(s.mCalls, 30);
    }
  }
  // Noise in every mode.
  uint32_t seed = 1;
  for (int k = 0; k < 200; ++k) {
    Ccitt_Bytes noise(size_t(k * 7 % 300));
    for (uint8_t &b : noise) b = uint8_t((seed = seed * 1103515245u + 12345) >> 24);
    for (int32_t mode : {Ccitt_Mode_Mh, Ccitt_Mode_T4, Ccitt_Mode_G4, Ccitt_Mode_T4_2d, 0}) {
      Sink s(77, 9);
      CcittTest_Decode(noise, &s, mode);
      EXPECT_LE(s.mCalls, 9);
    }
  }
}

// A T.4 row damaged in transmission costs that row: decoding goes on at
// the next EOL, so the rows after it stay in their places. One bit flipped
// at a time, in one-dimensional pages of our own (every row after an EOL).
TEST(CcittDecode, DamagedT4RowCostsOnlyItself) {
  Bilevel p = Ccitt_Page(300, 20, 7);
  Ccitt_Bytes coded = Ccitt_Encode(p, false, false, Ccitt_Mode_T4);
  for (size_t at : {size_t(100), size_t(200), size_t(301), size_t(420)})
    for (int bit = 0; bit < 8; ++bit) {
      Ccitt_Bytes b = coded;
      b[at] ^= uint8_t(1 << bit);
      Sink s(300, 20);
      ASSERT_EQ(0, CcittTest_Decode(b, &s, Ccitt_Mode_T4)) << at << " bit " << bit;
      int32_t bad = 0;
      for (int32_t y = 0; y < 20; ++y) {
        bool differs = false;
        for (int32_t x = 0; x < 300 && !differs; ++x) differs = p.Black(x, y) != s.mPic.Black(x, y);
        bad += differs;
      }
      EXPECT_LE(bad, 1) << "byte " << at << " bit " << bit;
    }
}

TEST(PackBits, RowsCodeAsTheRuleSays) {
  struct Case {
    Ccitt_Bytes mRow, mCoded;
  } cases[] = {
      {{0x41, 0x42, 0x43, 0x43, 0x43, 0x44}, {0x01, 0x41, 0x42, 0xFE, 0x43, 0x00, 0x44}},
      {{0x58, 0x58, 0x58}, {0x00, 0x58, 0x01, 0x58, 0x58}},
      {Ccitt_Bytes(300, 0x58), {0x82, 0x58, 0x82, 0x58, 0xD3, 0x58}},
  };
  for (const Case &c : cases) {
    Ccitt_Bytes out(c.mRow.size() * 2 + 8);
    out.resize(Pbits_Encode(c.mRow.data(), c.mRow.size(), out.data()));
    EXPECT_EQ(out, c.mCoded);
  }
}

}  // namespace


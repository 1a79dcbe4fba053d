// PhotoCD reading. The three lower resolutions are plain samples at fixed
// places after the offset: for every two rows of width w, the two rows' w
// luma samples, then w / 2 chroma-1 and w / 2 chroma-2 samples serving
// both rows. 4Base doubles the Base and adds the luma differences coded
// from file position 796672 (code table at 794624); 16Base doubles 4Base
// and adds a second set, placed by the 16-bit value at byte 3587. Those
// positions are absolute, whatever the offset.
//
// A code table is a count byte (not used) and 46 entries of 6 bytes: code
// length - 1, a byte, the code (16 bits, big-endian, left-aligned), the
// difference (a signed byte), a byte. Each row of differences begins with
// 16 one bits and a 24-bit row header.
#include "pcd.h"

#include <cstring>
#include <initializer_list>
#include <new>

#include "bytes.h"
#include "codecio.h"
#include "imgerr.h"
#include "imghdl.h"

namespace {

constexpr int32_t Base_W = 768, Base_H = 512;
constexpr int64_t Codes_4Base = 0xC2000, Diffs_4Base = 796672, Pos_16Base = 3587, Pos_Orient = 3586;
constexpr int32_t Code_Entries = 46;

struct PcdRes {
  int32_t mWidth, mHeight;
  int64_t mAt;   // plain samples, from the offset
};
const PcdRes kRes[5] = {{768, 512, 0x30000},   {384, 256, 0xB800},  {192, 128, 0x2000},
                        {1536, 1024, 0x30000}, {3072, 2048, 0x30000}};

uint8_t Pcd_Limit(int32_t v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); }

// One code table: for each length L from 1 to 12 a slot for every L-bit
// code, empty or the difference it stands for.
struct PcdCodes {
  static constexpr int16_t Empty = INT16_MIN;
  int16_t mSlot[8190];
  int16_t &At(int aLen, uint32_t aCode) { return mSlot[(1 << aLen) - 2 + int(aCode)]; }
};

// The bits of one difference stream, most significant first, read through
// its own buffer from its own file position.
struct PcdBits {
  ImgFd mFd;
  int64_t mNext;
  int32_t mLen = 0, mPos = 0;
  uint32_t mAcc = 0;
  int mHave = 0;
  uint8_t mBuf[20000];

  bool More() {
    if (mPos == mLen) {
      if (img_seek(mFd, mNext, 0) != mNext) return false;
      int32_t n = img_read(mFd, mBuf, int32_t(sizeof mBuf));
      if (n <= 0) return false;
      mNext += n;
      mLen = n;
      mPos = 0;
    }
    mAcc = ((mAcc << 8) | mBuf[mPos++]) & 0xFFFFFF;
    mHave += 8;
    return true;
  }
  // The next 16 bits (zeros past the end) and whether they are all there.
  uint32_t Peek(bool *aWhole = nullptr) {
    while (mHave < 16 && More()) {
    }
    if (aWhole) *aWhole = mHave >= 16;
    return mHave >= 16 ? (mAcc >> (mHave - 16)) & 0xFFFF : (mAcc << (16 - mHave)) & 0xFFFF;
  }
  void Skip(int aBits) {
    for (; aBits > 0; aBits -= 8) {
      Peek();
      int n = aBits < 8 ? aBits : 8;
      mHave -= n < mHave ? n : mHave;
    }
  }
};

// Loads a code table at aAt.
int32_t img_pcd_read_codes(ImgFd aFd, int64_t aAt, PcdCodes *aCodes) {
  uint8_t b[1 + 6 * Code_Entries];
  if (img_seek(aFd, aAt, 0) != aAt || !Img_Read_All(aFd, b, int32_t(sizeof b))) return ImgErr_Read;
  for (int16_t &s : aCodes->mSlot) s = PcdCodes::Empty;
  ByteRdr r(b + 1, sizeof b - 1, Byte_Big);
  for (int i = 0; i < Code_Entries; ++i) {
    int lenByte = r.Get_U8();
    r.Skip(1);
    uint32_t code = r.Get_U16();
    int8_t value = r.Get_I8();
    r.Skip(1);
    if (lenByte > 11) break;
    code >>= 15 - lenByte;
    if (i == 0 && code == 0 && lenByte < 4) {
      aCodes->At(lenByte + 1, 0) = 0;   // stands for the difference 0
      continue;
    }
    if (lenByte == 0) break;
    aCodes->At(lenByte + 1, code) = value;
  }
  return 0;
}

// One difference: the shortest length whose slot for the leading bits is
// taken; lengths 1 and 2 stand for 0. No match: 0, and one bit used.
int img_pcd_decode(PcdBits *aBits, PcdCodes *aCodes) {
  uint32_t v = aBits->Peek();
  for (int len = 1; len <= 12; ++len) {
    int16_t s = aCodes->At(len, v >> (16 - len));
    if (s == PcdCodes::Empty) continue;
    aBits->Skip(len);
    return len <= 2 ? 0 : s;
  }
  aBits->Skip(1);
  return 0;
}

// Finds a row's start: 16 one bits, then a 24-bit row header, passed over.
bool img_pcd_sync(PcdBits *aBits) {
  for (;;) {
    bool whole = false;
    uint32_t v = aBits->Peek(&whole);
    if (!whole) return false;
    if (v == 0xFFFF) {
      aBits->Skip(16 + 24);
      return true;
    }
    aBits->Skip(1);
  }
}

// The differences of two rows of aCount samples each.
int32_t img_pcd_add_residuals(PcdBits *aBits, PcdCodes *aCodes, uint8_t *aRow0, uint8_t *aRow1, int32_t aCount) {
  for (uint8_t *row : {aRow0, aRow1}) {
    if (!img_pcd_sync(aBits)) return ImgErr_Invalid;
    for (int32_t i = 0; i < aCount; ++i) row[i] = Pcd_Limit(row[i] + img_pcd_decode(aBits, aCodes));
  }
  return 0;
}

// 2n samples from n: the samples and the rounded means of neighbours, the
// last sample twice.
void img_pcd_widen(const uint8_t *aIn, int32_t aCount, uint8_t *aOut) {
  for (int32_t i = 0; i < aCount; ++i) {
    aOut[2 * i] = aIn[i];
    aOut[2 * i + 1] = i + 1 < aCount ? uint8_t((aIn[i] + aIn[i + 1] + 1) / 2) : aIn[i];
  }
}

void img_pcd_mid_row(const uint8_t *aUp, const uint8_t *aDown, int32_t aCount, uint8_t *aOut) {
  for (int32_t i = 0; i < aCount; ++i) aOut[i] = uint8_t((aUp[i] + aDown[i] + 1) / 2);
}

// The samples of a plain resolution, whole.
uint8_t *Pcd_Read_Samples(ImgFd aFd, int64_t aAt, int32_t aWidth, int32_t aHeight, int32_t *aErr) {
  size_t n = size_t(aWidth) * size_t(aHeight) * 3 / 2;
  uint8_t *s = static_cast<uint8_t *>(img_temp_alloc(n));
  *aErr = !s ? ImgErr_Memory : img_seek(aFd, aAt, 0) != aAt || !Img_Read_All(aFd, s, int32_t(n)) ? ImgErr_Read : 0;
  return *aErr ? nullptr : s;
}

// Rows handed to the callback with their row bytes.
struct PcdOut {
  ImgRowFn mRowFn;
  void *mCtx;
  uint8_t *mRow;
  int32_t mRowBytes;
  int32_t Put(const uint8_t *aY, const uint8_t *aC1, const uint8_t *aC2, int32_t aW, int32_t aRowNo) {
    img_pcd_ycc_row(aY, aC1, aC2, aW, mRow);
    return mRowFn(mRow, mCtx, aRowNo, mRowBytes);
  }
};

// Pages 0 to 2.
int32_t img_pcd_base(ImgFd aFd, int64_t aOffset, const PcdRes &aR, PcdOut *aOut) {
  int32_t err = 0, w = aR.mWidth;
  uint8_t *s = Pcd_Read_Samples(aFd, aOffset + aR.mAt, w, aR.mHeight, &err);
  for (int32_t y = 0; !err && y < aR.mHeight; ++y) {
    const uint8_t *pair = s + size_t(y / 2) * size_t(3 * w);
    err = aOut->Put(pair + (y & 1) * w, pair + 2 * w, pair + 2 * w + w / 2, w, y);
  }
  img_temp_free(s);
  return err;
}

// The working rows of the higher resolutions.
struct PcdWork {
  uint8_t mA[1536], mM[1536], mNext[1536], mC1[768], mC2[768];
  uint8_t mRows[4][3072], mWide[3072], mC1x[1536], mC2x[1536];
  PcdBits mBits4, mBits16;
  PcdCodes mCodes4, mCodes16;
};

// The two 4Base luma rows of Base row k with their differences, the next
// Base row doubled, and the pair's chroma doubled.
int32_t Pcd_4Base_Rows(PcdWork *aW, const uint8_t *aBase, int32_t k) {
  const uint8_t *pair = aBase + size_t(k / 2) * 3 * Base_W;
  int32_t next = k + 1 < Base_H ? k + 1 : k;
  const uint8_t *nextPair = aBase + size_t(next / 2) * 3 * Base_W;
  img_pcd_widen(pair + (k & 1) * Base_W, Base_W, aW->mA);
  img_pcd_widen(nextPair + (next & 1) * Base_W, Base_W, aW->mNext);
  img_pcd_mid_row(aW->mA, aW->mNext, 2 * Base_W, aW->mM);
  img_pcd_widen(pair + 2 * Base_W, Base_W / 2, aW->mC1);
  img_pcd_widen(pair + 2 * Base_W + Base_W / 2, Base_W / 2, aW->mC2);
  return img_pcd_add_residuals(&aW->mBits4, &aW->mCodes4, aW->mA, aW->mM, 2 * Base_W);
}

// The four 16Base rows of Base row k, from its 4Base rows.
int32_t Pcd_16Base_Rows(PcdWork *aW, PcdOut *aOut, int32_t k) {
  const int32_t n = 4 * Base_W;
  img_pcd_widen(aW->mA, 2 * Base_W, aW->mRows[0]);
  img_pcd_widen(aW->mM, 2 * Base_W, aW->mRows[2]);
  img_pcd_widen(aW->mNext, 2 * Base_W, aW->mWide);
  img_pcd_mid_row(aW->mRows[0], aW->mRows[2], n, aW->mRows[1]);
  img_pcd_mid_row(aW->mRows[2], aW->mWide, n, aW->mRows[3]);
  int32_t r = img_pcd_add_residuals(&aW->mBits16, &aW->mCodes16, aW->mRows[0], aW->mRows[1], n);
  if (r == 0) r = img_pcd_add_residuals(&aW->mBits16, &aW->mCodes16, aW->mRows[2], aW->mRows[3], n);
  img_pcd_widen(aW->mC1, Base_W, aW->mC1x);
  img_pcd_widen(aW->mC2, Base_W, aW->mC2x);
  for (int i = 0; r == 0 && i < 4; ++i) r = aOut->Put(aW->mRows[i], aW->mC1x, aW->mC2x, n, 4 * k + i);
  return r;
}

// Loads the code tables and starts the difference streams.
int32_t Pcd_Start_Streams(ImgFd aFd, PcdWork *aW, bool a16) {
  aW->mBits4.mFd = aW->mBits16.mFd = aFd;
  aW->mBits4.mNext = Diffs_4Base;
  int32_t r = img_pcd_read_codes(aFd, Codes_4Base, &aW->mCodes4);
  if (r < 0 || !a16) return r;
  uint8_t b[2];
  if (img_seek(aFd, Pos_16Base, 0) != Pos_16Base || !Img_Read_All(aFd, b, 2)) return ImgErr_Read;
  int64_t diffs = (int64_t(Bytes_Get_U16(b, Byte_Big)) + 14) * 2048;
  aW->mBits16.mNext = diffs;
  return img_pcd_read_codes(aFd, diffs - 4096, &aW->mCodes16);
}

// Pages 3 and 4.
int32_t Pcd_Higher(ImgFd aFd, int64_t aOffset, bool a16, PcdOut *aOut) {
  PcdWork *w = static_cast<PcdWork *>(img_temp_alloc(sizeof(PcdWork)));
  if (!w) return ImgErr_Memory;
  new (&w->mBits4) PcdBits();
  new (&w->mBits16) PcdBits();
  int32_t r = Pcd_Start_Streams(aFd, w, a16);
  uint8_t *base = r < 0 ? nullptr : Pcd_Read_Samples(aFd, aOffset + kRes[0].mAt, Base_W, Base_H, &r);
  for (int32_t k = 0; r == 0 && k < Base_H; ++k) {
    if ((r = Pcd_4Base_Rows(w, base, k)) < 0) break;
    if (a16) {
      r = Pcd_16Base_Rows(w, aOut, k);
    } else if ((r = aOut->Put(w->mA, w->mC1, w->mC2, 2 * Base_W, 2 * k)) == 0) {
      r = aOut->Put(w->mM, w->mC1, w->mC2, 2 * Base_W, 2 * k + 1);
    }
  }
  img_temp_free(base);
  img_temp_free(w);
  return r;
}

}  // namespace

void img_pcd_ycc_row(const uint8_t *aY, const uint8_t *aC1, const uint8_t *aC2, int32_t aCount, uint8_t *aOut) {
  for (int32_t i = 0; i < aCount; ++i, aOut += 3) {
    int32_t c1 = aC1[i / 2], c2 = aC2[i / 2];
    int32_t l = 2048 + 5564 * aY[i];
    aOut[0] = Pcd_Limit((l - 1417185 + 9085 * c1) >> 12);
    aOut[1] = Pcd_Limit((l + 520268 - 3798 * c2 + 274934 - 1762 * c1) >> 12);
    aOut[2] = Pcd_Limit((l - 1022138 + 7461 * c2) >> 12);
  }
}

int32_t img_read_pcd(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  int32_t page = aStart < 0 ? aStart & 0xFFFF : 0;
  int64_t offset = aStart < 0 ? 0 : aStart;
  if (page > 4) return ImgErr_No_Page;
  const PcdRes &res = kRes[page];
  ImgHeader h;
  h.mWidth = res.mWidth;
  h.mHeight = res.mHeight;
  h.mBits = 24;
  int32_t r = Img_Check_Decode_Size(h.mWidth, h.mHeight, 24);
  uint8_t block[Dib_Hdr_Block];
  Img_Header_To_Dib(h, block);
  if (r < 0 || (r = aHdr(block, aCtx)) < 0) return r;
  int32_t rowBytes = img_bytes_per_row(h.mWidth, 24);
  uint8_t *row = static_cast<uint8_t *>(img_temp_alloc(size_t(rowBytes)));
  if (!row) return ImgErr_Memory;
  memset(row, 0, size_t(rowBytes));
  PcdOut out{aRow, aCtx, row, rowBytes};
  r = page < 3 ? img_pcd_base(aFd, offset, res, &out) : Pcd_Higher(aFd, offset, page == 4, &out);
  return r < 0 ? r : 0;
}

int32_t img_pcd_orientation(ImgFd aFd) {
  uint8_t b;
  if (img_seek(aFd, Pos_Orient, 0) != Pos_Orient || !Img_Read_All(aFd, &b, 1)) return 0;
  static const int32_t kDegrees[4] = {0, 270, 180, 90};
  return kDegrees[b & 3];
}

int32_t img_pcd_pages() { return 5; }

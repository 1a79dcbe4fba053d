// CCITT coding: Modified Huffman, one-dimensional T.4 with EOL codes and
// T.6, from 1-bit rows pulled from a row source. Codes are gathered into
// 16-bit words, most significant bit first; only whole words leave the
// writer, except that a Modified Huffman row ends on a byte boundary.
#include <cstring>

#include "ccitt.h"
#include "ccitttab.h"
#include "imghdl.h"

namespace {

constexpr size_t Enc_Out_Bytes = 32768;

class CcittBitWriter {
 public:
  CcittBitWriter(ImgFd aFd, bool aReverse) : mFd(aFd), mReverse(aReverse) {}
  bool Init() { return mOut.Alloc(Enc_Out_Bytes); }
  void Put(uint32_t aBits, int aLen) {
    mAcc = (mAcc << aLen) | aBits;
    mCnt += aLen;
    while (mCnt >= 16) {
      mCnt -= 16;
      Byte(uint8_t(mAcc >> (mCnt + 8)));
      Byte(uint8_t(mAcc >> mCnt));
    }
  }
  void Put(CcittCode c) { Put(c.mBits, c.mLen); }
  // EOL on a word of its own: the current word ends in fill bits, and an
  // empty one stays behind as a zero word.
  void Put_Eol() {
    Put(0, 16 - mCnt);
    Put(1, 16);
  }
  // The used part of the current word as whole bytes.
  void Flush_Bytes() {
    if (mCnt > 8) Put(0, 16 - mCnt);
    else if (mCnt > 0) {
      Byte(uint8_t(mAcc << (8 - mCnt)));
      mCnt = 0;
    }
  }
  void Drop_Partial() { mCnt = 0; }
  int32_t Flush() {
    if (mErr >= 0 && mPos) mErr = Img_Write_All(mFd, mOut.Data(), int32_t(mPos));
    mPos = 0;
    return mErr;
  }
  int32_t Error() const { return mErr; }

 private:
  void Byte(uint8_t b) {
    if (mPos == Enc_Out_Bytes) Flush();
    mOut.Data()[mPos++] = mReverse ? img_reverse_bits(b) : b;
  }
  ImgFd mFd;
  bool mReverse;
  ImgBuf mOut;
  size_t mPos = 0;
  uint64_t mAcc = 0;
  int mCnt = 0;
  int32_t mErr = 0;
};

void Enc_Put_Run(CcittBitWriter &aW, int32_t aColour, int32_t aRun) {
  while (aRun >= 64) {
    int32_t m = aRun > Ccitt_Max_Makeup ? Ccitt_Max_Makeup : aRun & ~63;
    aW.Put(Ccitt_Run_Code(aColour, m));
    aRun -= m;
  }
  aW.Put(Ccitt_Run_Code(aColour, aRun));
}

// The first position from aPos on whose pixel is not of aColour (white: a
// 1 bit), or aWidth.
int32_t Enc_Next_Change(const uint8_t *aRow, int32_t aPos, int32_t aWidth, int32_t aColour) {
  uint8_t skip = aColour == Ccitt_White ? 0xFF : 0x00;
  while (aPos < aWidth) {
    if ((aPos & 7) == 0) {
      int32_t b = aPos >> 3, end = aWidth >> 3;
      while (b < end && aRow[b] == skip) ++b;
      aPos = b << 3;
      if (aPos >= aWidth) break;
    }
    uint8_t v = uint8_t((aRow[aPos >> 3] ^ skip) << (aPos & 7));
    if (v) {
      aPos += __builtin_clz(uint32_t(v)) - 24;
      break;
    }
    aPos = (aPos | 7) + 1;
  }
  return aPos < aWidth ? aPos : aWidth;
}

// The changes of a row from aList[0] on, closed by four entries aWidth;
// the count of changes.
int32_t Enc_Changes(const uint8_t *aRow, int32_t aWidth, int32_t *aList) {
  int32_t n = 0, colour = Ccitt_White;
  for (int32_t p = 0; (p = Enc_Next_Change(aRow, p, aWidth, colour)) < aWidth; colour ^= 1) aList[n++] = p;
  for (int i = 0; i < 4; ++i) aList[n + i] = aWidth;
  return n;
}

struct EncJob {
  DibHdr mHdr;
  int32_t mW = 0, mH = 0, mRowBytes = 0;
  ImgBuf mRow, mLists;
};

int32_t Enc_Start(EncJob &aJ, const uint8_t *aHdr, CcittBitWriter &aOut) {
  DibHdr_Read(aHdr, &aJ.mHdr);
  aJ.mW = aJ.mHdr.mWidth;
  aJ.mH = aJ.mHdr.mHeight < 0 ? -aJ.mHdr.mHeight : aJ.mHdr.mHeight;
  size_t rb = Img_Row_Bytes(aJ.mW, 1), lists = 0;
  if (aJ.mW < 1 || !rb || aJ.mW > INT32_MAX / 8) return ImgErr_Invalid;
  if (!Chk_Mul_Size(size_t(aJ.mW) + 16, 3 * sizeof(int32_t), &lists)) return ImgErr_Memory;
  aJ.mRowBytes = int32_t(rb);
  if (!aOut.Init() || !aJ.mRow.Alloc(rb + 100) || !aJ.mLists.Alloc(lists)) return ImgErr_Memory;
  return 0;
}

// Row aY's changes into aList: from the row source's pixels, or its own
// list when the header's compression field asks for lists.
int32_t Enc_Fetch(EncJob &aJ, ImgSrcFn aSrc, void *aCtx, int32_t aY, int32_t *aList, int32_t *aN) {
  if (aJ.mHdr.mCompression != Ccitt_Comp_Lists) {
    int32_t r = aSrc(aCtx, aJ.mRow.Data(), aY, aJ.mRowBytes);
    if (r < 0) return r;
    *aN = Enc_Changes(aJ.mRow.Data(), aJ.mW, aList);
    return 0;
  }
  // The source's list is [0, c1, c2, ... W ...]: taken while it rises
  // inside the row and fits the room here.
  int32_t cap = aJ.mW + 8;
  int32_t r = aSrc(aCtx, reinterpret_cast<uint8_t *>(aList), aY, cap * int32_t(sizeof(int32_t)));
  if (r < 0) return r;
  int32_t len = r / int32_t(sizeof(int32_t)), n = 0, last = -1;
  for (int32_t i = 1; i < len && i < cap && aList[i] < aJ.mW && aList[i] > last; ++i) last = aList[n++] = aList[i];
  for (int i = 0; i < 4; ++i) aList[n + i] = aJ.mW;
  *aN = n;
  return 0;
}

// One row against the reference line.
void Enc_Row_2d(CcittBitWriter &aW, const int32_t *aRef, const int32_t *aCur, int32_t aWidth) {
  int32_t a0 = -1, colour = Ccitt_White, ai = 0, bi = 0;
  while (a0 < aWidth) {
    while (aRef[bi] <= a0 && aRef[bi] < aWidth) bi += 2;
    int32_t a1 = aCur[ai], b1 = aRef[bi], b2 = b1 < aWidth ? aRef[bi + 1] : aWidth;
    if (b2 < a1) {
      aW.Put(Ccitt_Mode_Code(Ccitt_Pass));
      a0 = b2;
      bi += 2;
    } else if (a1 - b1 >= -3 && a1 - b1 <= 3) {
      static const CcittMode kV[] = {Ccitt_VL3, Ccitt_VL2, Ccitt_VL1, Ccitt_V0, Ccitt_VR1, Ccitt_VR2, Ccitt_VR3};
      aW.Put(Ccitt_Mode_Code(kV[a1 - b1 + 3]));
      a0 = a1;
      colour ^= 1;
      ++ai;
      // b1 moves to the other colour: one back when that one lies beyond a0.
      bi = bi > 0 && aRef[bi - 1] > a0 ? bi - 1 : bi + 1;
    } else {
      int32_t a2 = aCur[ai + 1] < aWidth ? aCur[ai + 1] : aWidth;
      aW.Put(Ccitt_Mode_Code(Ccitt_Horiz));
      Enc_Put_Run(aW, colour, a1 - (a0 < 0 ? 0 : a0));
      Enc_Put_Run(aW, colour ^ 1, a2 - a1);
      a0 = a2;
      ai += 2;
    }
  }
}

}  // namespace

uint8_t img_reverse_bits(uint8_t aByte) {
  uint8_t b = aByte;
  b = uint8_t((b & 0xF0) >> 4 | (b & 0x0F) << 4);
  b = uint8_t((b & 0xCC) >> 2 | (b & 0x33) << 2);
  return uint8_t((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

int32_t img_changing_elements(const uint8_t *aRow, int32_t *aList, int32_t aWidth) {
  aList[0] = 0;
  int32_t n = Enc_Changes(aRow, aWidth, aList + 1) + 1;
  for (int i = 0; i < 3; ++i) aList[n + i] = aWidth;
  for (int i = 3; i < 6; ++i) aList[n + i] = aWidth + 2;
  return (n + 6) * int32_t(sizeof(int32_t));
}

int32_t img_ccitt_encode_1d(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx, bool aReverse, int32_t aMode) {
  bool t4 = aMode == Ccitt_Mode_T4;
  CcittBitWriter w(aFd, t4 && aReverse);
  EncJob j;
  int32_t r = Enc_Start(j, aHdr, w);
  if (r < 0) return r;
  int32_t *list = j.mLists.As<int32_t>();
  if (t4) w.Put_Eol();
  for (int32_t y = 0; y < j.mH; ++y) {
    int32_t n = 0;
    if ((r = Enc_Fetch(j, aSrc, aCtx, y, list, &n)) < 0) return r;
    int32_t prev = 0;
    for (int32_t i = 0; i <= n; ++i) {
      Enc_Put_Run(w, i & 1, list[i] - prev);
      prev = list[i];
    }
    if (!t4) w.Flush_Bytes();
    else
      for (int e = y + 1 < j.mH ? 1 : 5; e > 0; --e) w.Put_Eol();
    if ((r = w.Flush()) < 0) return r;
  }
  if (t4) w.Put(0, 16);
  return w.Flush();
}

int32_t img_ccitt_encode_2d(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx, bool aReverse, int32_t) {
  CcittBitWriter w(aFd, aReverse);
  EncJob j;
  int32_t r = Enc_Start(j, aHdr, w);
  if (r < 0) return r;
  int32_t *ref = j.mLists.As<int32_t>(), *cur = ref + j.mW + 16;
  for (int i = 0; i < 4; ++i) ref[i] = j.mW;
  for (int32_t y = 0; y < j.mH; ++y) {
    int32_t n = 0;
    if ((r = Enc_Fetch(j, aSrc, aCtx, y, cur, &n)) < 0) return r;
    Enc_Row_2d(w, ref, cur, j.mW);
    int32_t *t = ref;
    ref = cur;
    cur = t;
    if (w.Error() < 0) return w.Error();
  }
  // EOFB and two EOLs more; the bits of a last incomplete word are dropped.
  for (int e = 0; e < 4; ++e) w.Put(1, 12);
  w.Drop_Partial();
  return w.Flush();
}

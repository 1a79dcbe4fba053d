// The LZW string tables, code widths and buffered I/O of the plug-in.
#include "lzwcode.h"

#include <cstring>
#include <new>

#include "imgerr.h"

LzwIo wLzwIo;

bool LzwIn::Fill() {
  if (!wLzwIo.mRead) return false;
  int32_t n = wLzwIo.mRead(mFd, mBuf, mCap);
  mPos = 0;
  mLen = n > 0 ? n : 0;
  return mLen > 0;
}

int32_t LzwOut::Flush() {
  if (mLen > 0 && !mFailed) mFailed = !wLzwIo.mWrite || wLzwIo.mWrite(mFd, mBuf, mLen) != mLen;
  mLen = 0;
  return mFailed ? ImgErr_Write : 0;
}

void LzwDecoder::Start(int32_t aMinBits, int32_t aEarly) {
  mMinBits = aMinBits;
  mEarly = aEarly;
  mClear = 1 << aMinBits;
  for (int32_t c = 0; c < mClear; ++c) {
    mPrefix[c] = 0;
    mSuffix[c] = mFirst[c] = uint8_t(c);
    mLen[c] = 1;
  }
  Reset();
}

void LzwDecoder::Reset() {
  mNext = mClear + 2;
  mWidth = mMinBits + 1;
  mPrev = -1;
}

int32_t LzwDecoder::Step(int32_t aCode) {
  if (aCode == mClear) {
    Reset();
    return Lzw_Clear;
  }
  if (aCode == mClear + 1) return Lzw_End;
  if (mPrev < 0) {   // the first code after a clear names a literal
    if (aCode > mClear) return ImgErr_Invalid;
    mPrev = mCur = aCode;
    return Lzw_String;
  }
  if (aCode > mNext || (aCode == mNext && mNext == Lzw_Table)) return ImgErr_Invalid;
  if (mNext < Lzw_Table) {
    // The new string is the previous one and the first byte of this one
    // (of the previous one when this code is the string being made).
    mPrefix[mNext] = uint16_t(mPrev);
    mFirst[mNext] = mFirst[mPrev];
    mSuffix[mNext] = aCode == mNext ? mFirst[mPrev] : mFirst[aCode];
    mLen[mNext] = uint16_t(mLen[mPrev] + 1);
    ++mNext;
    if (mNext + mEarly >= (1 << mWidth) && mWidth < Lzw_Max_Bits) ++mWidth;
  }
  mPrev = mCur = aCode;
  return Lzw_String;
}

void LzwDecoder::Expand(uint8_t *aOut) const {
  int32_t c = mCur;
  for (int32_t i = mLen[c] - 1; i > 0; --i) {
    aOut[i] = mSuffix[c];
    c = mPrefix[c];
  }
  aOut[0] = mSuffix[c];
}

bool LzwRows::Alloc_Spill() { return (mSpill = new (std::nothrow) uint8_t[Lzw_Table]) != nullptr; }

int32_t LzwRows::Put(const LzwDecoder &aDec) {
  int32_t len = aDec.Length();
  if (mX + len <= mLen) {   // the whole string fits the row
    aDec.Expand(mRow + mX);
    mX += len;
    if (mX < mLen) return 0;
    mX = 0;
    int32_t r = Deliver();
    mDone = r > 0;
    return r;
  }
  aDec.Expand(mSpill);
  for (int32_t off = 0; off < len && !mDone;) {
    int32_t n = len - off < mLen - mX ? len - off : mLen - mX;
    memcpy(mRow + mX, mSpill + off, size_t(n));
    mX += n;
    off += n;
    if (mX == mLen) {
      mX = 0;
      int32_t r = Deliver();
      if (r < 0) return r;
      mDone = r > 0;
    }
  }
  return mDone ? 1 : 0;
}

LzwEncoder::LzwEncoder(LzwCodeSink *aSink, int32_t aMinBits, int32_t aEarly, int32_t aClearAt)
    : mSink(aSink), mMinBits(aMinBits), mEarly(aEarly), mClearAt(aClearAt), mClear(1 << aMinBits) {
  Reset();
  mSink->Code(mClear, mWidth);
}

void LzwEncoder::Reset() {
  memset(mKey, 0, sizeof mKey);
  mNext = mClear + 2;
  mWidth = mMinBits + 1;
}

void LzwEncoder::Put(uint8_t aByte) {
  aByte = uint8_t(aByte & (mClear - 1));
  if (mCur < 0) {
    mCur = aByte;
    return;
  }
  uint32_t key = (uint32_t(mCur) << 8 | aByte) + 1;
  uint32_t h = (key * 2654435761u) >> 19;   // 13 bits
  while (mKey[h]) {
    if (mKey[h] == key) {
      mCur = mCode[h];
      return;
    }
    h = (h + 1) & (Hash_Size - 1);
  }
  mSink->Code(mCur, mWidth);
  mKey[h] = key;
  mCode[h] = uint16_t(mNext++);
  if (mNext + mEarly > (1 << mWidth) && mWidth < Lzw_Max_Bits) ++mWidth;
  if (mNext >= mClearAt) {
    mSink->Code(mClear, mWidth);
    Reset();
  }
  mCur = aByte;
}

void LzwEncoder::Finish() {
  if (mCur >= 0) mSink->Code(mCur, mWidth);
  mSink->Code(mClear + 1, mWidth);
}

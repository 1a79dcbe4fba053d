// The LZW coder shared by the GIF and TIFF halves of the plug-in: the
// string table of the decoder, the hash table of the encoder, code widths
// of up to 12 bits with TIFF's early change as an option, and buffered
// input and output over the I/O routines handed to set_callbacks.
//
// The decoder checks every code against the table as it stands (a code
// may name an existing string or the one being made, nothing beyond), and
// stops adding strings when the table holds 4096.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imgerr.h"
#include "lzwplug.h"

constexpr int32_t Lzw_Max_Bits = 12;
constexpr int32_t Lzw_Table = 1 << Lzw_Max_Bits;

// The routines of set_callbacks.
struct LzwIo {
  LzwReadFn mRead = nullptr;
  LzwWriteFn mWrite = nullptr;
  LzwSeekFn mSeek = nullptr;
  LzwTiffRowFn mTiffRow = nullptr;
};
extern LzwIo wLzwIo;

// Bytes from the descriptor's position through the read routine.
class LzwIn {
 public:
  LzwIn(intptr_t aFd, uint8_t *aBuf, int32_t aCap) : mFd(aFd), mBuf(aBuf), mCap(aCap) {}
  int32_t Get() {   // a byte, or -1 when the input has ended
    if (mPos == mLen && !Fill()) return -1;
    return mBuf[mPos++];
  }

 private:
  bool Fill();
  intptr_t mFd;
  uint8_t *mBuf;
  int32_t mCap, mPos = 0, mLen = 0;
};

// Bytes to the descriptor through the write routine; a short write is
// remembered and answered by Flush.
class LzwOut {
 public:
  explicit LzwOut(intptr_t aFd) : mFd(aFd) {}
  void Put(uint8_t b) {
    mBuf[mLen++] = b;
    if (mLen == int32_t(sizeof mBuf)) Flush();
  }
  void Put(const uint8_t *aData, int32_t aLen) {
    for (int32_t i = 0; i < aLen; ++i) Put(aData[i]);
  }
  void Put_Le16(uint32_t v) {
    Put(uint8_t(v));
    Put(uint8_t(v >> 8));
  }
  int32_t Flush();   // 0, or ImgErr_Write once any write came up short

 private:
  intptr_t mFd;
  uint8_t mBuf[4096];
  int32_t mLen = 0;
  bool mFailed = false;
};

class LzwDecoder {
 public:
  // aMinBits: the literal codes' bits (clear = 1 << aMinBits); aEarly 1
  // widens codes one entry early (TIFF), 0 not (GIF).
  void Start(int32_t aMinBits, int32_t aEarly);
  int32_t Width() const { return mWidth; }
  // What a code gives: Lzw_Clear, Lzw_End, a string (its code is then in
  // String() and its length in Length()), or ImgErr_Invalid.
  enum : int32_t { Lzw_String = 0, Lzw_Clear = 1, Lzw_End = 2 };
  int32_t Step(int32_t aCode);
  int32_t String() const { return mCur; }
  int32_t Length() const { return mLen[mCur]; }
  // Writes the current string's Length() bytes to aOut.
  void Expand(uint8_t *aOut) const;

 private:
  void Reset();
  uint16_t mPrefix[Lzw_Table];
  uint8_t mSuffix[Lzw_Table];
  uint8_t mFirst[Lzw_Table];
  uint16_t mLen[Lzw_Table];
  int32_t mMinBits = 0, mEarly = 0, mClear = 0, mNext = 0, mWidth = 0, mPrev = -1, mCur = 0;
};

// Decoded strings gathered into rows of a fixed length; a full row goes to
// Deliver. A string that runs past a row's end is spread over the rows
// that follow through a spill buffer.
class LzwRows {
 public:
  LzwRows(uint8_t *aRow, int32_t aLen) : mRow(aRow), mLen(aLen) {}
  virtual ~LzwRows() { delete[] mSpill; }
  bool Alloc_Spill();
  // The decoder's current string: 1 when the last row is delivered, 0, or
  // Deliver's negative answer.
  int32_t Put(const LzwDecoder &aDec);

 protected:
  // Hands the full row on: 1 when it was the last, 0, or a negative code.
  virtual int32_t Deliver() = 0;
  uint8_t *mRow;
  int32_t mLen;

 private:
  int32_t mX = 0;
  bool mDone = false;
  uint8_t *mSpill = nullptr;
};

// Decodes codes from aNext(width) (a code, or -1 when the data has ended)
// into aRows until the last row: 0, ImgErr_Read when the data or the
// stream ends first, ImgErr_Invalid for a bad code, or a row's negative
// answer.
template <typename NextFn>
int32_t Lzw_Decode(LzwDecoder &aDec, NextFn aNext, LzwRows &aRows) {
  for (;;) {
    int32_t code = aNext(aDec.Width());
    if (code < 0) return ImgErr_Read;
    int32_t k = aDec.Step(code);
    if (k < 0) return k;
    if (k == LzwDecoder::Lzw_End) return ImgErr_Read;
    if (k == LzwDecoder::Lzw_Clear) continue;
    int32_t r = aRows.Put(aDec);
    if (r != 0) return r > 0 ? 0 : r;
  }
}

// The encoder's codes go to an LzwCodeSink: GIF packs them from the low
// bit into sub-blocks, TIFF from the high bit.
class LzwCodeSink {
 public:
  virtual ~LzwCodeSink() = default;
  virtual void Code(int32_t aCode, int32_t aWidth) = 0;
};

class LzwEncoder {
 public:
  // aClearAt: the table size at which a clear code starts it afresh.
  LzwEncoder(LzwCodeSink *aSink, int32_t aMinBits, int32_t aEarly, int32_t aClearAt);
  void Put(uint8_t aByte);
  void Finish();   // the pending string and the end code

 private:
  void Reset();
  LzwCodeSink *mSink;
  int32_t mMinBits, mEarly, mClearAt, mClear, mNext = 0, mWidth = 0, mCur = -1;
  static constexpr int32_t Hash_Size = 8192;
  uint32_t mKey[Hash_Size];     // (prefix << 8 | byte) + 1, 0 for empty
  uint16_t mCode[Hash_Size];
};

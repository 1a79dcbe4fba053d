// The small internal interface between pixvane's codecs and their callers.
//
// A decoder reads a whole file image from a bounded byte buffer, reports one
// ImgHeader through the header callback and then hands every bitmap row, top
// row first, to the row callback: pixels left to right, 1- and 4-bit pixels
// packed from the high bits, 8-bit grey or palette indices, 24-bit blue,
// green, red, each row padded to 4 bytes (Img_Row_Bytes). A negative answer
// from either callback ends the decode with that value. An encoder pulls rows
// top row first from a row source and appends its bytes to an ImgSink.
//
// Codecs keep no state between calls, take their limits from ImgLimits, and
// answer 0 or one of the negative ImgErr codes of imgerr.h; on error the caller
// discards whatever rows it was given.
#pragma once

#include "imgerr.h"
#include "qtypes.h"

struct ImgHeader {
  int32_t mWidth = 0;
  int32_t mHeight = 0;
  int32_t mBits = 0;            // 1, 4, 8 or 24
  int32_t mXRes = 0;            // dots per inch (or the file's own unit), 0 = unknown
  int32_t mYRes = 0;
  int32_t mPalCount = 0;        // entries used of mPal (2^bits for 1, 4 and 8 bits)
  uint8_t mPal[256][4] = {};    // blue, green, red, 0
};

// Decoders refuse images above these; the defaults suit a desktop program.
struct ImgLimits {
  uint64_t mMaxPixels = 1ull << 28;        // width x height
  size_t mMaxBytes = size_t(1) << 30;      // largest single working block
  uint32_t mMaxScans = 1000;               // JPEG scans
};

typedef int32_t (*ImgHdrFn)(const ImgHeader *aHdr, void *aCtx);
typedef int32_t (*ImgRowFn)(const uint8_t *aRow, void *aCtx, int32_t aRowNo, int32_t aBytes);
// Fills aBuf (aBytes long) with row aRowNo; a negative answer ends the encode.
typedef int32_t (*ImgSrcFn)(void *aCtx, uint8_t *aBuf, int32_t aRowNo, int32_t aBytes);
// Progress of a long operation: aTotal is the number of calls it will make;
// a negative answer stops it.
typedef int32_t (*ImgProgressFn)(void *aCtx, int32_t aTotal);

// v held within aLo..aHi.
inline int32_t Img_Clamp(int32_t v, int32_t aLo, int32_t aHi) { return v < aLo ? aLo : v > aHi ? aHi : v; }

// Bytes of one bitmap row of the given width and depth, padded to 4; 0 when
// the size does not fit.
size_t Img_Row_Bytes(int64_t aWidth, int32_t aBits);
// The grey ramp of 2^bits entries that grey images carry (entry k = k x 256/2^bits).
void Img_Grey_Palette(ImgHeader *aHdr);

// A heap block through the OS layer, released on scope exit.
class ImgBuf {
 public:
  ImgBuf() = default;
  ~ImgBuf() { Free(); }
  ImgBuf(const ImgBuf &) = delete;
  ImgBuf &operator=(const ImgBuf &) = delete;
  bool Alloc(size_t aSize, bool aZero = false);   // false when refused
  void Free();
  void Swap(ImgBuf &aOther) {
    uint8_t *d = mData;
    size_t n = mSize;
    mData = aOther.mData;
    mSize = aOther.mSize;
    aOther.mData = d;
    aOther.mSize = n;
  }
  uint8_t *Data() const { return mData; }
  size_t Size() const { return mSize; }
  template <class T> T *As() const { return reinterpret_cast<T *>(mData); }

 private:
  uint8_t *mData = nullptr;
  size_t mSize = 0;
};

// Hands on aLen bytes of encoder output (to a file, say); false when they
// could not all be written.
typedef bool (*ImgFlushFn)(void *aCtx, const uint8_t *aData, size_t aLen);

// Output of the encoders: held in memory, or with a flush function handed
// on in pieces of about the threshold, so that a writer never holds its
// whole file. Flush() hands on what is left; the encoders call it last.
class ImgSink {
 public:
  ~ImgSink() { Os_Free(); }
  void Set_Flush(ImgFlushFn aFn, void *aCtx, size_t aThreshold) {
    mFlush = aFn;
    mFlushCtx = aCtx;
    mThreshold = aThreshold;
  }
  bool Flush();
  bool Put(const void *aData, size_t aLen);   // false when memory runs out
  bool Reserve(size_t aCap);                  // room for aCap bytes in all
  bool Put_U8(uint8_t v) { return Put(&v, 1); }
  bool Put_BE16(uint16_t v);
  bool Put_BE32(uint32_t v);
  const uint8_t *Data() const { return mData; }
  size_t Size() const { return mSize; }
  void Clear() { mSize = 0; }
  // Tests make the sink refuse writes beyond this many bytes, as a full disk would.
  void Set_Cap(size_t aCap) { mCap = aCap; }

 private:
  void Os_Free();
  uint8_t *mData = nullptr;
  size_t mSize = 0;
  size_t mAlloc = 0;
  size_t mCap = SIZE_MAX;
  size_t mTotal = 0;   // bytes handed on by the flush function
  ImgFlushFn mFlush = nullptr;
  void *mFlushCtx = nullptr;
  size_t mThreshold = 0;
};

// A whole decoded image as a packed DIB body: rows bottom-up (or top-down),
// padded to 4 bytes, with its header. Img_Dib_Decode runs a decoder into it.
struct ImgDib {
  ImgHeader mHdr;
  size_t mRowBytes = 0;
  bool mTopDown = false;
  ImgBuf mPix;
  uint8_t *Row(int32_t aTopRow) const {   // by picture row, 0 = top
    int32_t r = mTopDown ? aTopRow : mHdr.mHeight - 1 - aTopRow;
    return mPix.Data() + size_t(r) * mRowBytes;
  }
};
typedef int32_t (*ImgDecodeFn)(const uint8_t *aData, size_t aLen, ImgRowFn aRow, void *aCtx,
                               ImgHdrFn aHdr, const ImgLimits *aLim);
int32_t Img_Dib_Decode(ImgDecodeFn aDec, const uint8_t *aData, size_t aLen, ImgDib *aDib,
                       bool aTopDown = false, const ImgLimits *aLim = nullptr);
// Row source over an ImgDib, for the encoders.
int32_t Img_Dib_Source(void *aDib, uint8_t *aBuf, int32_t aRowNo, int32_t aBytes);

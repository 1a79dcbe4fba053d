// Shared helpers of the codecs: row sizes, the grey ramp, heap blocks, the
// encoders' growable sink and the whole-image DIB collector.
#include "imgcodec.h"

#include <cstring>

#include "bytes.h"
#include "os.h"

size_t Img_Row_Bytes(int64_t aWidth, int32_t aBits) {
  if (aWidth < 0 || aBits < 1 || aBits > 32) return 0;
  size_t bits, padded;
  if (!Chk_Mul_Size(size_t(aWidth), size_t(aBits), &bits) || !Chk_Add_Size(bits, 31, &padded))
    return 0;
  return padded / 32 * 4;
}

void Img_Grey_Palette(ImgHeader *aHdr) {
  int n = aHdr->mBits <= 8 ? 1 << aHdr->mBits : 0;
  aHdr->mPalCount = n;
  for (int k = 0; k < n; k++) {
    uint8_t v = n == 2 ? uint8_t(k * 255) : uint8_t(k * (256 / n));
    aHdr->mPal[k][0] = aHdr->mPal[k][1] = aHdr->mPal[k][2] = v;
    aHdr->mPal[k][3] = 0;
  }
}

bool ImgBuf::Alloc(size_t aSize, bool aZero) {
  Free();
  mData = static_cast<uint8_t *>(Os_Heap_Alloc(aSize ? aSize : 1, aZero));
  if (!mData) return false;
  mSize = aSize;
  return true;
}

void ImgBuf::Free() {
  if (mData) Os_Heap_Free(mData);
  mData = nullptr;
  mSize = 0;
}

void ImgSink::Os_Free() {
  if (mData) Os_Heap_Free(mData);
  mData = nullptr;
}

bool ImgSink::Flush() {
  if (!mFlush || !mSize) return true;
  bool ok = mFlush(mFlushCtx, mData, mSize);
  mTotal += mSize;
  mSize = 0;
  return ok;
}

bool ImgSink::Put(const void *aData, size_t aLen) {
  size_t need, all;
  if (!Chk_Add_Size(mSize, aLen, &need) || !Chk_Add_Size(need, mTotal, &all) || all > mCap)
    return false;
  if (need > mAlloc) {
    size_t grow = mAlloc < 4096 ? 4096 : mAlloc;
    size_t cap;
    if (!Chk_Add_Size(mAlloc, grow, &cap)) return false;
    if (cap < need) cap = need;
    void *p = mData ? Os_Heap_Realloc(mData, cap) : Os_Heap_Alloc(cap, false);
    if (!p) return false;
    mData = static_cast<uint8_t *>(p);
    mAlloc = cap;
  }
  if (aLen) memcpy(mData + mSize, aData, aLen);
  mSize = need;
  return !mFlush || mSize < mThreshold || Flush();
}

bool ImgSink::Reserve(size_t aCap) {
  if (aCap <= mAlloc) return true;
  void *p = mData ? Os_Heap_Realloc(mData, aCap) : Os_Heap_Alloc(aCap, false);
  if (!p) return false;
  mData = static_cast<uint8_t *>(p);
  mAlloc = aCap;
  return true;
}

bool ImgSink::Put_BE16(uint16_t v) {
  uint8_t b[2] = {uint8_t(v >> 8), uint8_t(v)};
  return Put(b, 2);
}

bool ImgSink::Put_BE32(uint32_t v) {
  uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
  return Put(b, 4);
}

namespace {

int32_t Dib_Hdr(const ImgHeader *aHdr, void *aCtx) {
  ImgDib *d = static_cast<ImgDib *>(aCtx);
  if (aHdr->mWidth < 1 || aHdr->mHeight < 1) return ImgErr_Invalid;
  if (aHdr->mBits != 1 && aHdr->mBits != 4 && aHdr->mBits != 8 && aHdr->mBits != 24)
    return ImgErr_Invalid;
  d->mHdr = *aHdr;
  d->mRowBytes = Img_Row_Bytes(aHdr->mWidth, aHdr->mBits);
  size_t total;
  if (!d->mRowBytes || !Chk_Mul_Size(d->mRowBytes, size_t(aHdr->mHeight), &total))
    return ImgErr_Memory;
  return d->mPix.Alloc(total, true) ? 1 : ImgErr_Memory;
}

int32_t Dib_Row(const uint8_t *aRow, void *aCtx, int32_t aRowNo, int32_t aBytes) {
  ImgDib *d = static_cast<ImgDib *>(aCtx);
  if (aRowNo < 0 || aRowNo >= d->mHdr.mHeight || !d->mPix.Data()) return ImgErr_Invalid;
  size_t n = size_t(aBytes) < d->mRowBytes ? size_t(aBytes) : d->mRowBytes;
  memcpy(d->Row(aRowNo), aRow, n);
  return 0;
}

}  // namespace

int32_t Img_Dib_Decode(ImgDecodeFn aDec, const uint8_t *aData, size_t aLen, ImgDib *aDib,
                       bool aTopDown, const ImgLimits *aLim) {
  aDib->mPix.Free();
  aDib->mTopDown = aTopDown;
  int32_t rc = aDec(aData, aLen, Dib_Row, aDib, Dib_Hdr, aLim);
  if (rc < 0) aDib->mPix.Free();
  return rc;
}

int32_t Img_Dib_Source(void *aDib, uint8_t *aBuf, int32_t aRowNo, int32_t aBytes) {
  ImgDib *d = static_cast<ImgDib *>(aDib);
  if (aRowNo < 0 || aRowNo >= d->mHdr.mHeight) return ImgErr_Invalid;
  size_t n = size_t(aBytes) < d->mRowBytes ? size_t(aBytes) : d->mRowBytes;
  memcpy(aBuf, d->Row(aRowNo), n);
  return 0;
}

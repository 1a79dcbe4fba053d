// Buffered coded input and the PackBits row decoder.
#include "imgrun.h"

#include <cstring>
#include <new>

bool ImgBufIn::Fill() {
  if (mPos < mLen) return true;
  int32_t want = int32_t(sizeof mBuf);
  if (mLeft >= 0 && mLeft < want) want = int32_t(mLeft);
  int32_t n = want > 0 ? img_read(mFd, mBuf, want) : 0;
  mPos = 0;
  mLen = n > 0 ? n : 0;
  mUsed += mLen;
  if (mLeft >= 0) mLeft -= mLen;
  return mLen > 0;
}

void ImgBufIn::Start(ImgFd aFd, int64_t aLimit) {
  mFd = aFd;
  mLeft = aLimit;
  mUsed = 0;
  mPos = mLen = 0;
}

bool ImgBufIn::Take(uint8_t *aOut, int32_t aCount) {
  while (aCount > 0) {
    if (!Fill()) return false;
    int32_t n = mLen - mPos < aCount ? mLen - mPos : aCount;
    memcpy(aOut, mBuf + mPos, size_t(n));
    mPos += n;
    aOut += n;
    aCount -= n;
  }
  return true;
}

bool ImgBufIn::Skip(int64_t aCount) {
  while (aCount > 0) {
    if (!Fill()) return false;
    int64_t n = mLen - mPos < aCount ? mLen - mPos : aCount;
    mPos += int32_t(n);
    aCount -= n;
  }
  return true;
}

ImgBufIn *Img_Buf_In_New(ImgFd aFd, int64_t aLimit) {
  void *p = img_temp_alloc(sizeof(ImgBufIn));
  if (!p) return nullptr;
  ImgBufIn *in = new (p) ImgBufIn();
  in->Start(aFd, aLimit);
  return in;
}

bool Img_Unpack_Bits(ImgBufIn *aIn, uint8_t *aOut, int32_t aLen) {
  for (int32_t made = 0; made < aLen;) {
    int n = aIn->Get();
    if (n < 0) return false;
    if (n == 128) continue;
    if (n < 128) {
      for (int k = 0; k <= n; ++k) {
        int b = aIn->Get();
        if (b < 0) return false;
        if (made < aLen) aOut[made++] = uint8_t(b);
      }
      continue;
    }
    int b = aIn->Get();
    if (b < 0) return false;
    for (int k = 0; k < 257 - n && made < aLen; ++k) aOut[made++] = uint8_t(b);
  }
  return true;
}

void Img_Invert_Bytes(uint8_t *aBuf, int32_t aCount) {
  for (int32_t i = 0; i < aCount; ++i) aBuf[i] = uint8_t(~aBuf[i]);
}

// Buffered input of the stream readers.
#include "imgin.h"

#include <cstring>

void ImgIn::Start(ImgFd aFd, int64_t aLimit) {
  mFd = aFd;
  mLeft = aLimit;
  mUsed = 0;
  mPos = mLen = 0;
  mEnd = false;
}

bool ImgIn::Spend(uint64_t aLen) {
  mUsed += int64_t(aLen);
  if (mLeft < 0) return true;
  if (aLen > uint64_t(mLeft)) return false;
  mLeft -= int64_t(aLen);
  return true;
}

bool ImgIn::Refill() {
  if (mEnd) return false;
  mPos = 0;
  int32_t want = int32_t(sizeof mBuf);
  if (mLeft >= 0 && mLeft < want) want = int32_t(mLeft);
  int32_t n = want > 0 ? img_read(mFd, mBuf, want) : 0;
  mLen = n > 0 ? size_t(n) : 0;
  Spend(mLen);
  if (!mLen) mEnd = true;
  return mLen != 0;
}

int ImgIn::Refill_Get() { return Refill() ? mBuf[mPos++] : -1; }

size_t ImgIn::Avail(const uint8_t **aOut) {
  if (mPos == mLen) Refill();
  *aOut = mBuf + mPos;
  return mLen - mPos;
}

bool ImgIn::Read(void *aOut, size_t aLen) {
  uint8_t *out = static_cast<uint8_t *>(aOut);
  while (aLen) {
    if (mPos == mLen) {
      // Long reads go straight to the caller's buffer.
      if (aLen >= sizeof mBuf && !mEnd) {
        int32_t want = aLen > size_t(INT32_MAX) ? INT32_MAX : int32_t(aLen);
        if (mLeft >= 0 && mLeft < want) want = int32_t(mLeft);
        int32_t n = want > 0 ? img_read(mFd, out, want) : 0;
        if (n > 0) Spend(uint64_t(n));
        if (n <= 0) {
          mEnd = true;
          return false;
        }
        out += n;
        aLen -= size_t(n);
        continue;
      }
      if (!Refill()) return false;
    }
    size_t n = mLen - mPos < aLen ? mLen - mPos : aLen;
    memcpy(out, mBuf + mPos, n);
    mPos += n;
    out += n;
    aLen -= n;
  }
  return true;
}

bool ImgIn::Skip(uint64_t aLen) {
  size_t here = mLen - mPos;
  if (aLen <= here) {
    mPos += size_t(aLen);
    return true;
  }
  // Past the buffer: seek over the rest.
  mPos = mLen;
  uint64_t rest = aLen - here;
  if (mEnd || rest > uint64_t(INT64_MAX) || !Spend(rest) || img_seek(mFd, int64_t(rest), 1) < 0) {
    mEnd = true;
    return false;
  }
  return true;
}

int64_t ImgIn::Tell() const {
  int64_t at = img_seek(mFd, 0, 1);
  return at < 0 ? -1 : at - int64_t(mLen - mPos);
}

int32_t Img_Reader_Start(int32_t aStart, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;
  return img_seek(aFd, aStart, 0) == aStart ? 0 : ImgErr_Open;
}

bool Img_Data_Holds(ImgFd aFd, int64_t aFrom, uint64_t aNeed) {
  int64_t len = Img_Stream_Length(aFd);
  if (len < 0) return true;
  return aFrom >= 0 && aFrom <= len && uint64_t(len - aFrom) >= aNeed;
}

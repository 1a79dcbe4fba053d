// GEM image reading. The header is big-endian 16-bit words: version, header
// length in words, planes, pattern length, pixel width and height, width,
// height. A row holds each plane's (width + 7) / 8 bytes one after the
// other; a 1 bit is ink, so pixel values are inverted. Records:
//   0x80, n, n bytes          literal bytes
//   b (not 0 or 0x80)         b & 0x7F bytes of 0xFF (b & 0x80) or 0x00
//   0, n > 0, the pattern     the pattern repeated n times
//   0, 0, 0xFF, n             the next row delivered n times
// Every run stops at the end of the row. Plane counts other than 1, 4 and
// 8 are refused.
#include "gemimg.h"

#include <cstring>

#include "codecio.h"
#include "imgdec.h"
#include "imgerr.h"
#include "imghdl.h"
#include "imgrun.h"

namespace {

struct GemInfo {
  int32_t mPlanes = 0, mPatLen = 0, mWidth = 0, mHeight = 0;
  int64_t mData = 0;   // where the records start
  bool mGreyFour = false;
};

int32_t Gem_Read_Header(ImgFd aFd, int64_t aStart, GemInfo *aInfo) {
  uint8_t b[18];
  ByteRdr r = Img_Read_Fields(aFd, b, 16, Byte_Big);
  r.Skip(2);   // version
  int32_t words = r.Get_U16();
  aInfo->mPlanes = r.Get_U16();
  aInfo->mPatLen = r.Get_U16();
  r.Skip(4);   // pixel size
  aInfo->mWidth = r.Get_U16();
  aInfo->mHeight = r.Get_U16();
  if (r.Failed()) return ImgErr_Read;
  aInfo->mData = aStart + (words == 8 ? 16 : 18);
  if (words != 8) {
    ByteRdr x = Img_Read_Fields(aFd, b + 16, 2, Byte_Big);
    uint16_t extra = x.Get_U16();
    if (x.Failed()) return ImgErr_Read;
    aInfo->mGreyFour = (extra & 0x80) != 0;
  }
  if (aInfo->mPlanes != 1 && aInfo->mPlanes != 4 && aInfo->mPlanes != 8) return ImgErr_Invalid;
  return Img_Check_Decode_Size(aInfo->mWidth, aInfo->mHeight, aInfo->mPlanes);
}

// The palette by plane count: black and white; 16 colours, or 16 greys as
// the extra header word asks; 256 greys.
void Gem_Fill_Header(const GemInfo &aInfo, uint8_t *aBlock) {
  ImgHeader h;
  h.mWidth = aInfo.mWidth;
  h.mHeight = aInfo.mHeight;
  h.mBits = aInfo.mPlanes;
  Img_Grey_Palette(&h);
  Img_Header_To_Dib(h, aBlock);
  if (aInfo.mPlanes == 4 && !aInfo.mGreyFour) img_default_palette(aBlock, "pcx");
}

// Plane bytes into pixels: 4 planes give plane k as bit k of 15 - v, 8
// planes plane k as bit 7 - k of 255 - v.
void Gem_Combine(const GemInfo &aInfo, const uint8_t *aRaw, int32_t aStride, uint8_t *aOut) {
  if (aInfo.mPlanes == 1) {
    for (int32_t i = 0; i < aStride; ++i) aOut[i] = uint8_t(~aRaw[i]);
    return;
  }
  for (int32_t x = 0; x < aInfo.mWidth; ++x) {
    int32_t v = 0;
    for (int32_t k = 0; k < aInfo.mPlanes; ++k) {
      int bit = (aRaw[k * aStride + x / 8] >> (7 - x % 8)) & 1;
      v |= aInfo.mPlanes == 4 ? bit << k : bit << (7 - k);
    }
    if (aInfo.mPlanes == 8) {
      aOut[x] = uint8_t(255 - v);
    } else if (x & 1) {
      aOut[x / 2] = uint8_t(aOut[x / 2] | (15 - v));
    } else {
      aOut[x / 2] = uint8_t((15 - v) << 4);
    }
  }
}

struct GemRows {
  const GemInfo &mInfo;
  ImgIn *mIn;
  uint8_t *mRaw, *mPat, *mOut;
  int32_t mStride, mRawLen, mRowBytes;
  ImgRowFn mRowFn;
  void *mCtx;
  int32_t mY = 0, mCol = 0, mTimes = 1;

  void Put(int aV) {
    if (mCol < mRawLen) mRaw[mCol++] = uint8_t(aV);
  }
  int32_t Literal() {
    int n = mIn->Get();
    for (int k = 0; k < n; ++k) {
      int b = mIn->Get();
      if (b < 0) return ImgErr_Read;
      Put(b);
    }
    return n < 0 ? ImgErr_Read : 0;
  }
  int32_t Pattern(int aN) {
    if (!mIn->Read(mPat, size_t(mInfo.mPatLen))) return ImgErr_Read;
    for (int k = 0; k < aN && mCol < mRawLen; ++k)
      for (int32_t j = 0; j < mInfo.mPatLen; ++j) Put(mPat[j]);
    return 0;
  }
  int32_t Step() {
    int b = mIn->Get();
    if (b < 0) return ImgErr_Read;
    if (b == 0x80) return Literal();
    if (b != 0) {
      for (int k = 0; k < (b & 0x7F); ++k) Put((b & 0x80) ? 0xFF : 0);
      return 0;
    }
    int n = mIn->Get();
    if (n != 0) return n < 0 ? ImgErr_Read : Pattern(n);
    int mark = mIn->Get(), times = mIn->Get();
    if (times < 0) return ImgErr_Read;
    if (mark != 0xFF) return ImgErr_Invalid;
    mTimes = times > 0 ? times : 1;
    return 0;
  }
  int32_t Row() {
    for (mCol = 0; mCol < mRawLen;) {
      int32_t r = Step();
      if (r < 0) return r;
    }
    Gem_Combine(mInfo, mRaw, mStride, mOut);
    for (int32_t k = 0; k < mTimes && mY < mInfo.mHeight; ++k) {
      int32_t r = mRowFn(mOut, mCtx, mY++, mRowBytes);
      if (r < 0) return r;
    }
    mTimes = 1;
    return 0;
  }
  int32_t Decode() {
    return Img_Decode_Steps(mIn, [&] { return mY >= mInfo.mHeight; }, [&] { return Row(); });
  }
};

int32_t Gem_Decode_Rows(const GemInfo &aInfo, ImgFd aFd, ImgRowFn aRow, void *aCtx) {
  int32_t stride = (aInfo.mWidth + 7) / 8;
  int32_t rowBytes = img_bytes_per_row(aInfo.mWidth, aInfo.mPlanes);
  if (img_seek(aFd, aInfo.mData, 0) != aInfo.mData) return ImgErr_Read;
  ImgIn *in = Img_Buf_In_New(aFd);
  uint8_t *raw = static_cast<uint8_t *>(img_temp_alloc(size_t(stride) * size_t(aInfo.mPlanes)));
  uint8_t *pat = static_cast<uint8_t *>(img_temp_alloc(size_t(aInfo.mPatLen)));
  uint8_t *out = static_cast<uint8_t *>(img_temp_alloc(size_t(rowBytes)));
  if (!in || !raw || !pat || !out) return ImgErr_Memory;
  memset(out, 0, size_t(rowBytes));
  GemRows rows{aInfo, in, raw, pat, out, stride, stride * aInfo.mPlanes, rowBytes, aRow, aCtx};
  int32_t r = rows.Decode();
  img_temp_free(out);
  img_temp_free(pat);
  img_temp_free(raw);
  img_temp_free(in);
  return r;
}

}  // namespace

int32_t img_gem_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;   // a page asked of a one-image format
  if (img_seek(aFd, aStart, 0) != aStart) return ImgErr_Open;
  GemInfo info;
  int32_t r = Gem_Read_Header(aFd, aStart, &info);
  if (r < 0) return r;
  uint8_t block[Dib_Hdr_Block];
  Gem_Fill_Header(info, block);
  if ((r = aHdr(block, aCtx)) < 0) return r;
  r = Gem_Decode_Rows(info, aFd, aRow, aCtx);
  return r < 0 ? r : 0;
}

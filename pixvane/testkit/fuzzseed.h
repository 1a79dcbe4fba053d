// Shared by the decoder fuzz targets: a fuzz input either is a file itself
// or, when its first byte is odd, a list of (offset, xor) patches applied to
// a valid file that the target made with the library's own writer, which
// lets short runs reach deep into the decoders without a stored corpus.
#pragma once

#include <cstdint>
#include <vector>

#include "imgcodec.h"

inline std::vector<uint8_t> Fuzz_Input(const uint8_t *aData, size_t aLen,
                                       const std::vector<uint8_t> &aSeed) {
  if (!aLen || !(aData[0] & 1) || aSeed.empty()) return std::vector<uint8_t>(aData, aData + aLen);
  std::vector<uint8_t> f = aSeed;
  size_t cut = aLen > 1 ? aData[1] % 8 : 0;   // sometimes also truncate
  for (size_t i = 2; i + 2 < aLen; i += 3) {
    size_t at = (size_t(aData[i]) << 8 | aData[i + 1]) % f.size();
    f[at] ^= aData[i + 2];
  }
  if (cut == 7) f.resize(f.size() * aData[aLen - 1] / 256);
  return f;
}

inline void Fuzz_Picture(ImgDib *d, int w, int h, int bits) {
  d->mHdr.mWidth = w;
  d->mHdr.mHeight = h;
  d->mHdr.mBits = bits;
  Img_Grey_Palette(&d->mHdr);
  d->mRowBytes = Img_Row_Bytes(w, bits);
  d->mPix.Alloc(d->mRowBytes * h, true);
  for (size_t i = 0; i < d->mPix.Size(); i++) d->mPix.Data()[i] = uint8_t(i * 7 + (i >> 5));
}

inline ImgLimits Fuzz_Limits() {
  ImgLimits lim;
  lim.mMaxPixels = 1 << 22;
  lim.mMaxBytes = 64 << 20;
  lim.mMaxScans = 100;
  return lim;
}

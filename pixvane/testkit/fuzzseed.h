// Shared by the decoder fuzz targets: a fuzz input either is a file itself
// or, when its first byte is odd, a list of (offset, xor) patches applied to
// a valid file that the target made with the library's own writer, which
// lets short runs reach deep into the decoders without a stored corpus.
// An input that begins with the format's signature (the seed's first two
// bytes, or aOtherSig) is always a file, whatever its first byte, so that
// real files among the committed seeds are read as the files they are.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "imgcodec.h"

inline bool Fuzz_Is_File(const uint8_t *aData, size_t aLen, const std::vector<uint8_t> &aSeed,
                         const char *aOtherSig) {
  if (aLen < 2) return false;
  if (aSeed.size() >= 2 && memcmp(aData, aSeed.data(), 2) == 0) return true;
  return aOtherSig && memcmp(aData, aOtherSig, 2) == 0;
}

inline std::vector<uint8_t> Fuzz_Input(const uint8_t *aData, size_t aLen, const std::vector<uint8_t> &aSeed,
                                       const char *aOtherSig = nullptr) {
  if (!aLen || !(aData[0] & 1) || aSeed.empty() || Fuzz_Is_File(aData, aLen, aSeed, aOtherSig))
    return std::vector<uint8_t>(aData, aData + aLen);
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

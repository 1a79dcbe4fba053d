// The JPEG decoder's pixel stages: the inverse DCT of one dequantized block
// into 8-bit samples, and the conversion of one row of component samples
// into a bitmap row (grey, YCbCr to blue-green-red, YCCK).
#pragma once

#include <cstddef>
#include <cstdint>

// aBlk: 64 dequantized coefficients in natural order. Writes 8 rows of 8
// samples, each clamped to -127..127 and shifted up by 128.
void img_jpeg_idct(const int16_t *aBlk, uint8_t *aOut, size_t aStride);

// Per-pixel chroma terms and the clamp, made once per decode.
struct JpgColour {
  int mR[256], mGb[256], mGr[256], mB[256];
  uint8_t mRange[1024];   // value v at v + 384, clamped to 0..255
  uint8_t Range(int v) const { return mRange[(v + 384) & 1023]; }
  void Init();
};

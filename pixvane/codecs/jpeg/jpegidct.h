// The JPEG coder's pixel stages: the inverse DCT of one dequantized block
// into 8-bit samples, the forward DCT of one block of samples, and the
// colour terms of the decoder's conversion of component samples into a
// bitmap row (grey, YCbCr to blue-green-red, YCCK). These scalar stages are
// the reference that the vector kernels (jpegsimd.h) match bit for bit.
#pragma once

#include <cstddef>
#include <cstdint>

// aBlk: 64 dequantized coefficients in natural order. Writes 8 rows of 8
// samples, each clamped to -127..127 and shifted up by 128.
void img_jpeg_idct(const int16_t *aBlk, uint8_t *aOut, size_t aStride);

// aIn: 8 rows of 8 level-shifted samples, aStride samples apart. aOut: 8 x
// the transform, natural order.
void img_jpeg_fdct(const int16_t *aIn, size_t aStride, int32_t *aOut);

// Both transforms' multipliers: c(u)/2 cos((2y+1)u pi/16) in 11 fractional
// bits, [u][y] for y = 0..3 (the other half follows by symmetry).
typedef int JpgDctTable[8][4];
const JpgDctTable &Jpg_Dct_Table();

// Per-pixel chroma terms and the clamp, made once per decode.
struct JpgColour {
  int mR[256], mGb[256], mGr[256], mB[256];
  uint8_t mRange[1024];   // value v at v + 384, clamped to 0..255
  uint8_t Range(int v) const { return mRange[(v + 384) & 1023]; }
  void Init();
};

// Row primitives: the innermost loops shared by decoders, encoders, the
// renderer and the transforms. Each works on raw row buffers, keeps no
// state and allocates nothing; the caller guarantees every buffer is large
// enough for what the routine reads and writes (see each contract).
// Horizontal steps are 16.16 fixed point: output pixel i takes source
// pixel floor(i * step / 65536).
#pragma once

#include <cstdint>

// The palette index of pixel k of a 1-, 4- or 8-bit row.
inline int32_t Img_Pixel_Index(const uint8_t *aRow, int32_t aBits, int32_t k) {
  if (aBits == 8) return aRow[k];
  if (aBits == 4) return (k & 1) ? aRow[k >> 1] & 15 : aRow[k >> 1] >> 4;
  return (aRow[k >> 3] >> (7 - (k & 7))) & 1;
}
// Blue, green, red of pixel k: its own bytes at 24 bits, else its entry of
// the colour table aTbl.
inline const uint8_t *Img_Pixel_Bgr(const uint8_t *aRow, const uint8_t *aTbl, int32_t aBits, int32_t k) {
  return aBits == 24 ? aRow + 3 * k : aTbl + 4 * Img_Pixel_Index(aRow, aBits, k);
}

// Builds a 1-bit row of aWidth pixels from (start, end) pairs of zero
// pixels; the list ends with a pair whose start >= aWidth.
void img_runs_to_row(int32_t aWidth, const uint16_t *aRuns, uint8_t *aOut);
void img_xlat_bytes(uint8_t *aBuf, const uint8_t *aTbl, int32_t aCount);
// Two bytes a step; an odd last byte stays as it is.
void img_xlat_bytes_w(uint8_t *aBuf, const uint8_t *aTbl, int32_t aCount);
// A run from aPos: colour 0 a run of 1-bits, else of 0-bits. The row must
// end with a sentinel byte 0xAA.
uint16_t img_count_run(const uint8_t *aRow, int32_t aPos, int32_t aColor);
// 24 bits to 3-3-2 with one row of the ordered dither; aOut may be aSrc.
void img_rgb_to_332(const uint8_t *aSrc, uint8_t *aOut, int32_t aCount, const uint8_t *aThresh);
// aVals: blue, green, red, intensity of two pixels; one byte of two indices.
uint8_t img_dither_irgb_pair(const uint8_t *aVals, const uint8_t *aThresh);

void img_transpose_1(const uint8_t *aSrc, uint8_t *aDst, int32_t aSrcRowBytes, int32_t aStride, int32_t aRows);
void img_transpose_4(const uint8_t *aSrc, uint8_t *aDst, int32_t aSrcRowBytes, int32_t aStride, int32_t aRows);
void img_transpose_8(const uint8_t *aSrc, uint8_t *aDst, int32_t aSrcRowBytes, int32_t aStride, int32_t aRows);
void img_transpose_24(const uint8_t *aSrc, uint8_t *aDst, int32_t aSrcRowBytes, int32_t aStride, int32_t aRows);

void img_blur_4(uint8_t *aBlk, int32_t aStride, int32_t aRows, int32_t aWeight);
void img_blur_8(uint8_t *aBlk, int32_t aStride, int32_t aRows, int32_t aWeight);
void img_blur_24(uint8_t *aBlk, int32_t aStride, int32_t aRows, int32_t aWeight);
void img_unsharp_4(const uint8_t *aOrig, uint8_t *aBlur, int32_t aRowBytes, int32_t aRows);
void img_unsharp_8(const uint8_t *aOrig, uint8_t *aBlur, int32_t aRowBytes, int32_t aRows);

// The output has room for one byte more than the row.
void img_mirror_row_1(uint8_t *aOut, const uint8_t *aIn, int32_t aWidth);
void img_mirror_row_4(uint8_t *aOut, const uint8_t *aIn, int32_t aWidth);
void img_mirror_row_8(uint8_t *aOut, const uint8_t *aIn, int32_t aWidth);
void img_mirror_row_24(uint8_t *aOut, const uint8_t *aIn, int32_t aWidth);

void img_scale_row_1(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aCount, int32_t aStartBit);
void img_scale_row_4(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aCount);
void img_scale_row_8(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aCount);
void img_scale_row_24(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aCount);

// 3x3 box averages around each sample; the source pointer is the centre
// row, with one row above and below it at aStride.
void img_box_row_8(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aCount, int32_t aStride);
void img_box_row_24(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aCount, int32_t aStride);

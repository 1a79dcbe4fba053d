// Row primitives. Tight loops over bytes: no calls, no allocation, fixed
// point stepping in the scaling loops.
#include "imgrow.h"

#include <cstring>

#include "imgcodec.h"

namespace {
inline uint64_t Row_Src_Index(uint64_t aPos) { return aPos >> 16; }
}  // namespace

void img_runs_to_row(int32_t aWidth, const uint16_t *aRuns, uint8_t *aOut) {
  memset(aOut, 0xFF, size_t((aWidth + 7) / 8));
  for (;; aRuns += 2) {
    int32_t s = aRuns[0], e = aRuns[1];
    if (s >= aWidth) return;
    if (e <= s) continue;
    while (s < e && (s & 7)) {
      aOut[s >> 3] &= uint8_t(~(0x80 >> (s & 7)));
      ++s;
    }
    while (s + 8 <= e) {
      aOut[s >> 3] = 0;
      s += 8;
    }
    for (; s < e; ++s) aOut[s >> 3] &= uint8_t(~(0x80 >> (s & 7)));
  }
}

void img_xlat_bytes(uint8_t *aBuf, const uint8_t *aTbl, int32_t aCount) {
  for (int32_t i = 0; i < aCount; ++i) aBuf[i] = aTbl[aBuf[i]];
}

void img_xlat_bytes_w(uint8_t *aBuf, const uint8_t *aTbl, int32_t aCount) {
  int32_t n = aCount & ~1;
  for (int32_t i = 0; i < n; i += 2) {
    aBuf[i] = aTbl[aBuf[i]];
    aBuf[i + 1] = aTbl[aBuf[i + 1]];
  }
}

namespace {
// Moves past the pixels of value aV from aPos, whole bytes at a time.
int32_t Row_Skip_Bits(const uint8_t *aRow, int32_t aPos, int aV) {
  uint8_t whole = aV ? 0xFF : 0x00;
  for (;;) {
    if ((aPos & 7) == 0 && aRow[aPos >> 3] == whole) {
      aPos += 8;
      continue;
    }
    if (((aRow[aPos >> 3] >> (7 - (aPos & 7))) & 1) != aV) return aPos;
    ++aPos;
  }
}
}  // namespace

uint16_t img_count_run(const uint8_t *aRow, int32_t aPos, int32_t aColor) {
  int want = aColor == 0 ? 1 : 0;
  if (aColor == 0 && aPos == 0 && !(aRow[0] & 0x80)) return 0;
  int32_t p = Row_Skip_Bits(aRow, aPos, want ^ 1);
  p = Row_Skip_Bits(aRow, p, want);
  return uint16_t(p - aPos);
}

void img_rgb_to_332(const uint8_t *aSrc, uint8_t *aOut, int32_t aCount, const uint8_t *aThresh) {
  for (int32_t i = 0; i < aCount; ++i) {
    int32_t t = aThresh[(aCount - i) & 7] / 8;
    int32_t b = aSrc[3 * i] - t, g = aSrc[3 * i + 1] - t, r = aSrc[3 * i + 2] - t;
    b = b < 0 ? 0 : b;
    g = g < 0 ? 0 : g;
    r = r < 0 ? 0 : r;
    aOut[i] = uint8_t((r & 0xE0) | ((g >> 3) & 0x1C) | (b >> 6));
  }
}

uint8_t img_dither_irgb_pair(const uint8_t *aVals, const uint8_t *aThresh) {
  static const uint8_t kHigh[4] = {0x40, 0x20, 0x10, 0x80};
  uint8_t out = 0;
  for (int k = 0; k < 4; ++k) {
    if (aVals[k] >= aThresh[0]) out |= kHigh[k];
    if (aVals[4 + k] >= aThresh[1]) out |= uint8_t(kHigh[k] >> 4);
  }
  return out;
}

void img_transpose_1(const uint8_t *aSrc, uint8_t *aDst, int32_t aSrcRowBytes, int32_t aStride, int32_t aRows) {
  for (int32_t r = 0; r < aRows; ++r) {
    const uint8_t *row = aSrc + size_t(r) * size_t(aSrcRowBytes);
    uint8_t mask = uint8_t(0x80 >> (r & 7));
    for (int32_t j = 0; j < aSrcRowBytes; ++j) {
      if (!row[j]) continue;
      for (int b = 0; b < 8; ++b)
        if (row[j] & (0x80 >> b)) aDst[size_t(8 * j + b) * size_t(aStride) + size_t(r / 8)] |= mask;
    }
  }
}

void img_transpose_4(const uint8_t *aSrc, uint8_t *aDst, int32_t aSrcRowBytes, int32_t aStride, int32_t aRows) {
  for (int32_t k = 0; 2 * k < aRows; ++k) {
    const uint8_t *a = aSrc + size_t(2 * k) * size_t(aSrcRowBytes);
    const uint8_t *b = 2 * k + 1 < aRows ? a + aSrcRowBytes : nullptr;
    for (int32_t j = 0; j < aSrcRowBytes; ++j) {
      uint8_t bv = b ? b[j] : 0;
      aDst[size_t(2 * j) * size_t(aStride) + size_t(k)] = uint8_t((a[j] & 0xF0) | (bv >> 4));
      aDst[size_t(2 * j + 1) * size_t(aStride) + size_t(k)] = uint8_t((a[j] << 4) | (bv & 0x0F));
    }
  }
}

void img_transpose_8(const uint8_t *aSrc, uint8_t *aDst, int32_t aSrcRowBytes, int32_t aStride, int32_t aRows) {
  for (int32_t r = 0; r < aRows; ++r)
    for (int32_t j = 0; j < aSrcRowBytes; ++j)
      aDst[size_t(j) * size_t(aStride) + size_t(r)] = aSrc[size_t(r) * size_t(aSrcRowBytes) + size_t(j)];
}

void img_transpose_24(const uint8_t *aSrc, uint8_t *aDst, int32_t aSrcRowBytes, int32_t aStride, int32_t aRows) {
  int32_t px = aSrcRowBytes / 3;
  for (int32_t r = 0; r < aRows; ++r)
    for (int32_t j = 0; j < px; ++j)
      memcpy(aDst + size_t(j) * size_t(aStride) + size_t(3 * r),
             aSrc + size_t(r) * size_t(aSrcRowBytes) + size_t(3 * j), 3);
}

namespace {
// One pass of the weighted 3x3 average over samples aStep bytes apart; the
// first and last aStep bytes of each row are left alone.
void Row_Blur_Bytes(uint8_t *aBlk, int32_t aStride, int32_t aRows, int32_t aWeight, int32_t aStep) {
  for (int32_t r = 1; r + 1 < aRows; ++r) {
    uint8_t *row = aBlk + size_t(r) * size_t(aStride);
    for (int32_t x = aStep; x + aStep < aStride; ++x) {
      const uint8_t *up = row - aStride, *dn = row + aStride;
      int32_t sum = up[x - aStep] + up[x] + up[x + aStep] + row[x - aStep] + row[x + aStep] +
                    dn[x - aStep] + dn[x] + dn[x + aStep];
      row[x] = uint8_t((aWeight * row[x] + sum) / (8 + aWeight));
    }
  }
}
inline int32_t Row_Get_Nib(const uint8_t *aRow, int32_t n) { return (n & 1) ? aRow[n >> 1] & 0x0F : aRow[n >> 1] >> 4; }
inline void Row_Set_Nib(uint8_t *aRow, int32_t n, int32_t v) {
  aRow[n >> 1] = (n & 1) ? uint8_t((aRow[n >> 1] & 0xF0) | v) : uint8_t((aRow[n >> 1] & 0x0F) | (v << 4));
}
}  // namespace

void img_blur_8(uint8_t *aBlk, int32_t aStride, int32_t aRows, int32_t aWeight) {
  Row_Blur_Bytes(aBlk, aStride, aRows, aWeight, 1);
}

void img_blur_24(uint8_t *aBlk, int32_t aStride, int32_t aRows, int32_t aWeight) {
  Row_Blur_Bytes(aBlk, aStride, aRows, aWeight, 3);
}

void img_blur_4(uint8_t *aBlk, int32_t aStride, int32_t aRows, int32_t aWeight) {
  int32_t nibs = 2 * aStride;
  for (int32_t r = 1; r + 1 < aRows; ++r) {
    uint8_t *row = aBlk + size_t(r) * size_t(aStride);
    const uint8_t *up = row - aStride, *dn = row + aStride;
    for (int32_t n = 1; n + 1 < nibs; ++n) {
      int32_t sum = Row_Get_Nib(up, n - 1) + Row_Get_Nib(up, n) + Row_Get_Nib(up, n + 1) + Row_Get_Nib(row, n - 1) + Row_Get_Nib(row, n + 1) +
                    Row_Get_Nib(dn, n - 1) + Row_Get_Nib(dn, n) + Row_Get_Nib(dn, n + 1);
      Row_Set_Nib(row, n, (aWeight * Row_Get_Nib(row, n) + sum) / (8 + aWeight));
    }
  }
}

void img_unsharp_8(const uint8_t *aOrig, uint8_t *aBlur, int32_t aRowBytes, int32_t aRows) {
  size_t n = size_t(aRowBytes) * size_t(aRows);
  for (size_t i = 0; i < n; ++i) aBlur[i] = uint8_t(Img_Clamp(2 * aOrig[i] - aBlur[i], 0, 255));
}

void img_unsharp_4(const uint8_t *aOrig, uint8_t *aBlur, int32_t aRowBytes, int32_t aRows) {
  size_t n = size_t(aRowBytes) * size_t(aRows);
  for (size_t i = 0; i < n; ++i) {
    uint8_t hi = uint8_t(Img_Clamp(2 * (aOrig[i] >> 4) - (aBlur[i] >> 4), 0, 15));
    uint8_t lo = uint8_t(Img_Clamp(2 * (aOrig[i] & 15) - (aBlur[i] & 15), 0, 15));
    aBlur[i] = uint8_t((hi << 4) | lo);
  }
}

void img_mirror_row_1(uint8_t *aOut, const uint8_t *aIn, int32_t aWidth) {
  memset(aOut, 0, size_t((aWidth + 7) / 8));
  for (int32_t i = 0; i < aWidth; ++i) {
    int32_t s = aWidth - 1 - i;
    if (aIn[s >> 3] & (0x80 >> (s & 7))) aOut[i >> 3] |= uint8_t(0x80 >> (i & 7));
  }
}

void img_mirror_row_4(uint8_t *aOut, const uint8_t *aIn, int32_t aWidth) {
  memset(aOut, 0, size_t((aWidth + 1) / 2));
  for (int32_t i = 0; i < aWidth; ++i) Row_Set_Nib(aOut, i, Row_Get_Nib(aIn, aWidth - 1 - i));
}

void img_mirror_row_8(uint8_t *aOut, const uint8_t *aIn, int32_t aWidth) {
  for (int32_t i = 0; i < aWidth; ++i) aOut[i] = aIn[aWidth - 1 - i];
}

void img_mirror_row_24(uint8_t *aOut, const uint8_t *aIn, int32_t aWidth) {
  for (int32_t i = 0; i < aWidth; ++i) memcpy(aOut + 3 * i, aIn + 3 * (aWidth - 1 - i), 3);
}

void img_scale_row_1(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aCount, int32_t aStartBit) {
  memset(aOut, 0, size_t((aCount + 7) / 8));
  uint64_t pos = 0;
  for (int32_t i = 0; i < aCount; ++i, pos += aStep) {
    uint64_t s = uint64_t(aStartBit) + (pos >> 16);
    if (aSrc[s >> 3] & (0x80 >> (s & 7))) aOut[i >> 3] |= uint8_t(0x80 >> (i & 7));
  }
}

void img_scale_row_4(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aCount) {
  uint64_t pos = 0;
  for (int32_t i = 0; i < aCount; i += 2) {
    uint64_t a = Row_Src_Index(pos);
    pos += aStep;
    uint64_t b = Row_Src_Index(pos);
    pos += aStep;
    uint8_t hi = (a & 1) ? aSrc[a >> 1] & 0x0F : aSrc[a >> 1] >> 4;
    uint8_t lo = (b & 1) ? aSrc[b >> 1] & 0x0F : aSrc[b >> 1] >> 4;
    aOut[i >> 1] = uint8_t((hi << 4) | lo);
  }
}

void img_scale_row_8(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aCount) {
  uint64_t pos = 0;
  for (int32_t i = 0; i < aCount; ++i, pos += aStep) aOut[i] = aSrc[Row_Src_Index(pos)];
}

void img_scale_row_24(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aCount) {
  uint64_t pos = 0;
  for (int32_t i = 0; i < aCount; ++i, pos += aStep) {
    const uint8_t *s = aSrc + 3 * Row_Src_Index(pos);
    aOut[3 * i] = s[0];
    aOut[3 * i + 1] = s[1];
    aOut[3 * i + 2] = s[2];
  }
}

void img_box_row_8(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aCount, int32_t aStride) {
  uint64_t pos = 0;
  for (int32_t i = 0; i < aCount; ++i, pos += aStep) {
    const uint8_t *c = aSrc + Row_Src_Index(pos);
    int32_t sum = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) sum += c[dy * aStride + dx];
    aOut[i] = uint8_t(sum / 9);
  }
}

void img_box_row_24(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aCount, int32_t aStride) {
  uint64_t pos = 0;
  for (int32_t i = 0; i < aCount; ++i, pos += aStep) {
    const uint8_t *c = aSrc + 3 * Row_Src_Index(pos);
    int32_t sum = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) sum += c[dy * aStride + 3 * dx];
    int32_t avg = sum / 9;
    int8_t d = int8_t(uint8_t(c[0] - avg));
    aOut[3 * i] = d > 40 ? c[0] : uint8_t(avg);
  }
}

// PackBits coding and decoding.
#include "packbits.h"

#include <cstring>

#include "imgcodec.h"
#include "imgerr.h"

namespace {
constexpr size_t Pbits_Max_Run = 127;
}  // namespace

size_t Pbits_Encode(const uint8_t *aRow, size_t aLen, uint8_t *aOut) {
  size_t o = 0;
  for (size_t s = 0; s < aLen;) {
    uint8_t c = aRow[s];
    if (s + 3 < aLen && aRow[s + 1] == c && aRow[s + 2] == c) {
      size_t n = 3;
      while (s + n < aLen && aRow[s + n] == c && n < Pbits_Max_Run) ++n;
      aOut[o++] = uint8_t(1 - int(n));
      aOut[o++] = c;
      s += n;
      continue;
    }
    size_t n = 1;
    while (s + n < aLen && n < Pbits_Max_Run && !(s + n + 1 < aLen && aRow[s + n] == aRow[s + n + 1])) ++n;
    aOut[o++] = uint8_t(n - 1);
    memcpy(aOut + o, aRow + s, n);
    o += n;
    s += n;
  }
  return o;
}

int32_t img_packbits_row(ImgFd aFd, const uint8_t *aRow, int32_t aLen) {
  if (aLen <= 0) return 0;
  ImgBuf out;
  if (!out.Alloc(4 * size_t(aLen))) return ImgErr_Memory;
  size_t n = Pbits_Encode(aRow, size_t(aLen), out.Data());
  return Img_Write_All(aFd, out.Data(), int32_t(n));
}

int32_t Pbits_Decode_Row(ImgIn &aIn, uint8_t *aOut, size_t aLen) {
  for (size_t o = 0; o < aLen;) {
    int n = aIn.Get();
    if (n < 0) return ImgErr_Read;
    if (n == 128) continue;
    if (n < 128) {
      size_t k = size_t(n) + 1, keep = k < aLen - o ? k : aLen - o;
      if (!aIn.Read(aOut + o, keep) || !aIn.Skip(k - keep)) return ImgErr_Read;
      o += keep;
      continue;
    }
    int v = aIn.Get();
    if (v < 0) return ImgErr_Read;
    size_t k = size_t(257 - n), keep = k < aLen - o ? k : aLen - o;
    memset(aOut + o, v, keep);
    o += keep;
  }
  return 0;
}

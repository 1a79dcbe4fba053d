// SSE2 kernels of the JPEG coder (jpegsimd.h): the same integer arithmetic
// as the scalar stages, eight or sixteen samples at a time.
//
// The inverse DCT's first pass yields values of up to 18 bits; the second
// pass takes each as hi * 256 + lo (both 16-bit) so that every product is
// a 16 x 16-bit multiply-add. The first pass's clamp never acts while every
// coefficient is within +-6000 (bound below); other blocks, which only
// damaged or hostile streams hold, go to the scalar transform.
#include "jpegsimd.h"

#if defined(__x86_64__) || defined(_M_X64)

#include <emmintrin.h>

#include "jpegidct.h"
#include "jpegsimdcore.h"

namespace {

using namespace jpgsimd;

void Jpg_Sse2_Idct(const int16_t *aBlk, uint8_t *aOut, size_t aStride) { Jpg_Idct_Block(aBlk, aOut, aStride); }

void Jpg_Sse2_Fdct(const int16_t *aIn, size_t aStride, int32_t *aOut) {
  const JpgPairs &k = Jpg_Pairs();
  __m128i c[8];
  for (int y = 0; y < 8; y++) c[y] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(aIn + y * aStride));
  Jpg_Transpose8(c);   // c[x]: column x down the rows
  __m128i t[8];
  Jpg_Fdct_Pass(k, c, t);
  Jpg_Transpose8(t);   // t[y]: frequency u across
  __m128i o[8][2];
  Jpg_Fdct_Pass32(k, t, o);
  for (int v = 0; v < 8; v++) {
    _mm_storeu_si128(reinterpret_cast<__m128i *>(aOut + 8 * v), o[v][0]);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(aOut + 8 * v + 4), o[v][1]);
  }
}

uint32_t Jpg_Sse2_Ycc_Row(const uint8_t *aY, const uint8_t *aCb, const uint8_t *aCr, uint32_t aW, bool aHalf,
                          uint8_t *aOut) {
  const __m128i zero = _mm_setzero_si128();
  uint32_t x = 0;
  for (; x + 16 <= aW; x += 16) {
    __m128i b[2], g[2], rr[2];
    __m128i yv = _mm_loadu_si128(reinterpret_cast<const __m128i *>(aY + x));
    __m128i y0 = _mm_unpacklo_epi8(yv, zero), y1 = _mm_unpackhi_epi8(yv, zero);
    if (aHalf) {
      __m128i u = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(aCb + x / 2)), zero);
      __m128i v = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(aCr + x / 2)), zero);
      __m128i bt, gt, rt;
      Jpg_Chroma_Terms(u, v, &bt, &gt, &rt);
      b[0] = _mm_unpacklo_epi16(bt, bt), b[1] = _mm_unpackhi_epi16(bt, bt);
      g[0] = _mm_unpacklo_epi16(gt, gt), g[1] = _mm_unpackhi_epi16(gt, gt);
      rr[0] = _mm_unpacklo_epi16(rt, rt), rr[1] = _mm_unpackhi_epi16(rt, rt);
    } else {
      __m128i uv = _mm_loadu_si128(reinterpret_cast<const __m128i *>(aCb + x));
      __m128i vv = _mm_loadu_si128(reinterpret_cast<const __m128i *>(aCr + x));
      Jpg_Chroma_Terms(_mm_unpacklo_epi8(uv, zero), _mm_unpacklo_epi8(vv, zero), &b[0], &g[0], &rr[0]);
      Jpg_Chroma_Terms(_mm_unpackhi_epi8(uv, zero), _mm_unpackhi_epi8(vv, zero), &b[1], &g[1], &rr[1]);
    }
    __m128i bv = _mm_packus_epi16(_mm_add_epi16(y0, b[0]), _mm_add_epi16(y1, b[1]));
    __m128i gv = _mm_packus_epi16(_mm_add_epi16(y0, g[0]), _mm_add_epi16(y1, g[1]));
    __m128i rv = _mm_packus_epi16(_mm_add_epi16(y0, rr[0]), _mm_add_epi16(y1, rr[1]));
    Jpg_Store_Bgr16(bv, gv, rv, aOut + 3 * x);
  }
  return x;
}

uint32_t Jpg_Sse2_Bgr_Row(const uint8_t *aBgr, uint32_t aW, bool aHalf, int16_t *aY, int16_t *aCb, int16_t *aCr) {
  uint32_t x = 0;
  for (; x + 8 <= aW; x += 8) {
    __m128i b, g, r;
    Jpg_Load_Bgr8(aBgr + 3 * x, &b, &g, &r);
    Jpg_Bgr_To_Ycc(b, g, r, aHalf, aY + x, aHalf ? aCb + x / 2 : aCb + x, aHalf ? aCr + x / 2 : aCr + x);
  }
  return x;
}

uint64_t Jpg_Sse2_Quant(const int32_t *aF, const JpgQuantTab &aT, int16_t *aZz) { return Jpg_Quant_Block(aF, aT, aZz); }

}  // namespace

const JpgKernels kJpgSse2Kernels = {Jpg_Sse2_Idct, Jpg_Sse2_Ycc_Row, Jpg_Sse2_Fdct, Jpg_Sse2_Bgr_Row, Jpg_Sse2_Quant};

#else
const JpgKernels kJpgSse2Kernels = {};
#endif

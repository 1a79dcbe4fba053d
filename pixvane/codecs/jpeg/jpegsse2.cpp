// SSE2 kernels of the JPEG coder (jpegsimd.h): the same integer arithmetic
// as the scalar stages, eight or sixteen samples at a time; and the PNG
// coder's row byte swaps and Paeth reconstruction.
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

void Jpg_Sse2_Fdct(const int16_t *aIn, size_t aStride, int32_t *aOut) { Jpg_Fdct_Block(aIn, aStride, aOut); }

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

uint64_t Jpg_Sse2_Quant(const int32_t *aF, const JpgQuantTab &aT, int16_t *aQ) { return Jpg_Quant_Block(aF, aT, aQ); }

// The byte-swap masks of a 16-byte vector at aPhase bytes past a pixel's
// start: the bytes that take the byte two on (aFrom 2) or two back (-2).
__m128i Png_Swap_Mask(int aPhase, int aFrom) {
  alignas(16) uint8_t m[16];
  for (int i = 0; i < 16; i++) m[i] = (aPhase + i) % 3 == (aFrom > 0 ? 0 : 2) ? 0xFF : 0;
  return _mm_load_si128(reinterpret_cast<const __m128i *>(m));
}

// Three-byte pixels 48 bytes (16 pixels) a step: every output byte is the
// input byte two on, two back or its own, so three overlapping loads and
// masks do it. A step reads two bytes either side of its block but uses
// none of them, and loads all before it stores, so it works in place too.
void Png_Sse2_Swap3(const uint8_t *aIn, uint8_t *aOut, size_t aW) {
  __m128i on[3], back[3], stay[3];
  for (int j = 0; j < 3; j++) {
    on[j] = Png_Swap_Mask(16 * j, 2);
    back[j] = Png_Swap_Mask(16 * j, -2);
    stay[j] = _mm_andnot_si128(_mm_or_si128(on[j], back[j]), _mm_set1_epi8(-1));
  }
  img_swap_rb_row(aIn, aOut, aW ? 1 : 0, 3);
  size_t x = 1;
  for (; 3 * x + 50 <= 3 * aW; x += 16) {
    const uint8_t *p = aIn + 3 * x;
    __m128i o[3];
    for (int j = 0; j < 3; j++) {
      __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * j));
      __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * j + 2));
      __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * j - 2));
      o[j] = _mm_or_si128(_mm_and_si128(a, stay[j]), _mm_or_si128(_mm_and_si128(n, on[j]), _mm_and_si128(b, back[j])));
    }
    for (int j = 0; j < 3; j++) _mm_storeu_si128(reinterpret_cast<__m128i *>(aOut + 3 * x + 16 * j), o[j]);
  }
  if (x < aW) img_swap_rb_row(aIn + 3 * x, aOut + 3 * x, aW - x, 3);
}

void Png_Sse2_Swap_Row(const uint8_t *aIn, uint8_t *aOut, size_t aW, int aBytes) {
  if (aBytes == 3) return Png_Sse2_Swap3(aIn, aOut, aW);
  const __m128i keep = _mm_set1_epi32(int32_t(0xFF00FF00u)), low = _mm_set1_epi32(0xFF),
                third = _mm_set1_epi32(0xFF0000);
  size_t x = 0;
  for (; x + 4 <= aW; x += 4) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(aIn + 4 * x));
    __m128i s = _mm_or_si128(_mm_and_si128(_mm_srli_epi32(v, 16), low), _mm_and_si128(_mm_slli_epi32(v, 16), third));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(aOut + 4 * x), _mm_or_si128(_mm_and_si128(v, keep), s));
  }
  if (x < aW) img_swap_rb_row(aIn + 4 * x, aOut + 4 * x, aW - x, 4);
}

// One pixel of up to four bytes as 16-bit lanes; only whole bytes of the
// row are read.
inline __m128i Png_Load_Px(const uint8_t *p, int aBpp) {
  uint32_t v = p[0] | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
  if (aBpp == 4) v |= uint32_t(p[3]) << 24;
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int32_t(v)), _mm_setzero_si128());
}

inline __m128i Png_Abs16(__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); }

// Paeth for pixels of three or four bytes, one pixel a step with each
// byte in a 16-bit lane: the scalar choice made lane by lane. The
// distances from the row above come first, off the chain that runs from
// pixel to pixel.
void Png_Sse2_Paeth_Row(uint8_t *aRow, const uint8_t *aPrior, size_t aLen, int aBpp) {
  if ((aBpp != 3 && aBpp != 4) || aLen < size_t(aBpp) || aLen % size_t(aBpp))
    return img_png_paeth_row(aRow, aPrior, aLen, aBpp);
  const __m128i low = _mm_set1_epi16(0xFF);
  size_t n = aLen / size_t(aBpp);
  // The first pixel has no left neighbour: a and c are 0, so up wins.
  __m128i c = Png_Load_Px(aPrior, aBpp);
  __m128i a = _mm_and_si128(_mm_add_epi16(Png_Load_Px(aRow, aBpp), c), low);
  for (size_t x = 0;;) {
    __m128i packed = _mm_packus_epi16(a, a);
    uint32_t v = uint32_t(_mm_cvtsi128_si32(packed));
    uint8_t *o = aRow + x * size_t(aBpp);
    o[0] = uint8_t(v);
    o[1] = uint8_t(v >> 8);
    o[2] = uint8_t(v >> 16);
    if (aBpp == 4) o[3] = uint8_t(v >> 24);
    if (++x == n) break;
    __m128i up = Png_Load_Px(aPrior + x * size_t(aBpp), aBpp);
    __m128i raw = Png_Load_Px(aRow + x * size_t(aBpp), aBpp);
    __m128i bc = _mm_sub_epi16(up, c);
    __m128i pa = Png_Abs16(bc);
    __m128i ac = _mm_sub_epi16(a, c);
    __m128i pb = Png_Abs16(ac), pc = Png_Abs16(_mm_add_epi16(ac, bc));
    __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
    __m128i takeC = _mm_cmpgt_epi16(pb, pc);
    __m128i bOrC = _mm_or_si128(_mm_andnot_si128(takeC, up), _mm_and_si128(takeC, c));
    __m128i pred = _mm_or_si128(_mm_andnot_si128(notA, a), _mm_and_si128(notA, bOrC));
    a = _mm_and_si128(_mm_add_epi16(raw, pred), low);
    c = up;
  }
}

}  // namespace

// Adler-32 16 bytes a step. Over a run of k steps from sums (a, b), b gains
// 16 k a, 16 times the sum of the bytes of the steps before each step, and
// each step's bytes weighted 16 down to 1; a gains the bytes. The lanes
// keep those three parts apart until the run ends; a run is short enough
// that b, their total, stays within 32 bits.
uint32_t Png_Sse2_Adler(uint32_t aAdler, const uint8_t *aData, size_t aLen) {
  const __m128i zero = _mm_setzero_si128(), wFirst = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9),
                wLast = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
  uint32_t a = aAdler & 0xFFFF, b = aAdler >> 16;
  while (aLen >= 16) {
    size_t steps = aLen / 16;
    if (steps > kPngAdlerRun / 16) steps = kPngAdlerRun / 16;
    aLen -= steps * 16;
    __m128i sum = zero, before = zero, weighted = zero;
    for (size_t k = 0; k < steps; k++, aData += 16) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(aData));
      before = _mm_add_epi32(before, sum);
      sum = _mm_add_epi32(sum, _mm_sad_epu8(v, zero));
      weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), wFirst));
      weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), wLast));
    }
    alignas(16) uint32_t s[4], p[4], w[4];
    _mm_store_si128(reinterpret_cast<__m128i *>(s), sum);
    _mm_store_si128(reinterpret_cast<__m128i *>(p), before);
    _mm_store_si128(reinterpret_cast<__m128i *>(w), weighted);
    b += uint32_t(16 * steps) * a + 16 * (p[0] + p[1] + p[2] + p[3]) + (w[0] + w[1] + w[2] + w[3]);
    a += s[0] + s[2];
    a %= 65521;
    b %= 65521;
  }
  return img_png_adler(b << 16 | a, aData, aLen);
}

const JpgKernels kJpgSse2Kernels = {Jpg_Sse2_Idct,    Jpg_Sse2_Ycc_Row, Jpg_Sse2_Fdct,     Jpg_Sse2_Bgr_Row,
                                    Jpg_Sse2_Quant,   Png_Sse2_Swap_Row, Png_Sse2_Paeth_Row, Png_Sse2_Adler, nullptr, nullptr, nullptr,
                                    nullptr};

#else
const JpgKernels kJpgSse2Kernels = {};
#endif

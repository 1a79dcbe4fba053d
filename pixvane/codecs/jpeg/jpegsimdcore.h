// Building blocks of the JPEG coder's SSE2 kernels, shared by the SSE2 and
// the AVX2 unit. Each unit compiles its own copy (internal linkage) for its
// instruction set: the includer defines JPG_TARGET first (empty for SSE2,
// the AVX2 target attribute for AVX2), so no copy built for AVX2 can stand
// in for the SSE2 one.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

#include "jpegidct.h"
#include "jpegsimd.h"
#include "jpegtab.h"

#ifndef JPG_TARGET
#define JPG_TARGET
#endif

namespace jpgsimd {
namespace {

// The transforms' multipliers as pairs of 16-bit values, one pair per
// 32-bit lane, for the multiply-adds.
struct JpgPairs {
  __m128i mI02[4], mI46[4], mI13[4], mI57[4];   // inverse: (C[0][y], C[2][y]), ...
  __m128i mF01[8], mF23[8];                     // forward: (C[u][0], C[u][1]), (C[u][2], C[u][3])
};

JPG_TARGET inline __m128i Jpg_Pair(int aLo, int aHi) {
  return _mm_set1_epi32(int32_t(uint32_t(aLo) & 0xFFFF) | int32_t(uint32_t(aHi) << 16));
}

JPG_TARGET inline const JpgPairs &Jpg_Pairs() {
  static const JpgPairs p = [] {
    const JpgDctTable &c = Jpg_Dct_Table();
    JpgPairs q;
    for (int y = 0; y < 4; y++) {
      q.mI02[y] = Jpg_Pair(c[0][y], c[2][y]);
      q.mI46[y] = Jpg_Pair(c[4][y], c[6][y]);
      q.mI13[y] = Jpg_Pair(c[1][y], c[3][y]);
      q.mI57[y] = Jpg_Pair(c[5][y], c[7][y]);
    }
    for (int u = 0; u < 8; u++) {
      q.mF01[u] = Jpg_Pair(c[u][0], c[u][1]);
      q.mF23[u] = Jpg_Pair(c[u][2], c[u][3]);
    }
    return q;
  }();
  return p;
}

// In place: v[i] lane j becomes v[j] lane i (8 x 8 16-bit values).
JPG_TARGET inline void Jpg_Transpose8(__m128i *v) {
  __m128i t0 = _mm_unpacklo_epi16(v[0], v[1]), t1 = _mm_unpackhi_epi16(v[0], v[1]);
  __m128i t2 = _mm_unpacklo_epi16(v[2], v[3]), t3 = _mm_unpackhi_epi16(v[2], v[3]);
  __m128i t4 = _mm_unpacklo_epi16(v[4], v[5]), t5 = _mm_unpackhi_epi16(v[4], v[5]);
  __m128i t6 = _mm_unpacklo_epi16(v[6], v[7]), t7 = _mm_unpackhi_epi16(v[6], v[7]);
  __m128i u0 = _mm_unpacklo_epi32(t0, t2), u1 = _mm_unpackhi_epi32(t0, t2);
  __m128i u2 = _mm_unpacklo_epi32(t1, t3), u3 = _mm_unpackhi_epi32(t1, t3);
  __m128i u4 = _mm_unpacklo_epi32(t4, t6), u5 = _mm_unpackhi_epi32(t4, t6);
  __m128i u6 = _mm_unpacklo_epi32(t5, t7), u7 = _mm_unpackhi_epi32(t5, t7);
  v[0] = _mm_unpacklo_epi64(u0, u4);
  v[1] = _mm_unpackhi_epi64(u0, u4);
  v[2] = _mm_unpacklo_epi64(u1, u5);
  v[3] = _mm_unpackhi_epi64(u1, u5);
  v[4] = _mm_unpacklo_epi64(u2, u6);
  v[5] = _mm_unpackhi_epi64(u2, u6);
  v[6] = _mm_unpacklo_epi64(u3, u7);
  v[7] = _mm_unpackhi_epi64(u3, u7);
}

// True when every coefficient lies within +-6000: then the first pass's
// sums stay below 6000 x 5410 (the largest sum of multipliers), which
// shifted by 8 is below its clamp of 2^17.
JPG_TARGET inline bool Jpg_Small_Coefs(const __m128i *r) {
  __m128i mx = r[0], mn = r[0];
  for (int i = 1; i < 8; i++) {
    mx = _mm_max_epi16(mx, r[i]);
    mn = _mm_min_epi16(mn, r[i]);
  }
  __m128i big = _mm_or_si128(_mm_cmpgt_epi16(mx, _mm_set1_epi16(6000)), _mm_cmplt_epi16(mn, _mm_set1_epi16(-6000)));
  return _mm_movemask_epi8(big) == 0;
}

// (s + 128) >> 8 of eight sums, as hi * 256 + lo with lo in 0..255.
JPG_TARGET inline void Jpg_Split(__m128i aL, __m128i aH, __m128i *aHi, __m128i *aLo) {
  const __m128i rnd = _mm_set1_epi32(128), low = _mm_set1_epi32(255);
  __m128i tl = _mm_srai_epi32(_mm_add_epi32(aL, rnd), 8), th = _mm_srai_epi32(_mm_add_epi32(aH, rnd), 8);
  *aHi = _mm_packs_epi32(_mm_srai_epi32(tl, 8), _mm_srai_epi32(th, 8));
  *aLo = _mm_packs_epi32(_mm_and_si128(tl, low), _mm_and_si128(th, low));
}

// Inverse DCT, columns: r[u] holds coefficient row u (lanes: x); out row y
// as hi/lo (lanes: x). With H rows 4..7 are zero and left out.
template <bool H>
JPG_TARGET inline void Jpg_Idct_Pass1(const JpgPairs &k, const __m128i *r, __m128i *aHi, __m128i *aLo) {
  __m128i p02l = _mm_unpacklo_epi16(r[0], r[2]), p02h = _mm_unpackhi_epi16(r[0], r[2]);
  __m128i p13l = _mm_unpacklo_epi16(r[1], r[3]), p13h = _mm_unpackhi_epi16(r[1], r[3]);
  __m128i p46l, p46h, p57l, p57h;
  if (!H) {
    p46l = _mm_unpacklo_epi16(r[4], r[6]), p46h = _mm_unpackhi_epi16(r[4], r[6]);
    p57l = _mm_unpacklo_epi16(r[5], r[7]), p57h = _mm_unpackhi_epi16(r[5], r[7]);
  }
  for (int y = 0; y < 4; y++) {
    __m128i el = _mm_madd_epi16(p02l, k.mI02[y]), eh = _mm_madd_epi16(p02h, k.mI02[y]);
    __m128i ol = _mm_madd_epi16(p13l, k.mI13[y]), oh = _mm_madd_epi16(p13h, k.mI13[y]);
    if (!H) {
      el = _mm_add_epi32(el, _mm_madd_epi16(p46l, k.mI46[y]));
      eh = _mm_add_epi32(eh, _mm_madd_epi16(p46h, k.mI46[y]));
      ol = _mm_add_epi32(ol, _mm_madd_epi16(p57l, k.mI57[y]));
      oh = _mm_add_epi32(oh, _mm_madd_epi16(p57h, k.mI57[y]));
    }
    Jpg_Split(_mm_add_epi32(el, ol), _mm_add_epi32(eh, oh), &aHi[y], &aLo[y]);
    Jpg_Split(_mm_sub_epi32(el, ol), _mm_sub_epi32(eh, oh), &aHi[7 - y], &aLo[7 - y]);
  }
}

// The multiply-adds of hi and lo parts over frequencies (a, b) and
// (c, d), or (a, b) alone with H: hi * 256 + lo, lanes 0..3 and 4..7.
template <bool H>
JPG_TARGET inline void Jpg_Idct_Sum(const __m128i *hi, const __m128i *lo, int a, int b, int c, int d, __m128i aK0,
                                    __m128i aK1, __m128i *aL, __m128i *aH) {
  __m128i hl = _mm_madd_epi16(_mm_unpacklo_epi16(hi[a], hi[b]), aK0);
  __m128i hh = _mm_madd_epi16(_mm_unpackhi_epi16(hi[a], hi[b]), aK0);
  __m128i ll = _mm_madd_epi16(_mm_unpacklo_epi16(lo[a], lo[b]), aK0);
  __m128i lh = _mm_madd_epi16(_mm_unpackhi_epi16(lo[a], lo[b]), aK0);
  if (!H) {
    hl = _mm_add_epi32(hl, _mm_madd_epi16(_mm_unpacklo_epi16(hi[c], hi[d]), aK1));
    hh = _mm_add_epi32(hh, _mm_madd_epi16(_mm_unpackhi_epi16(hi[c], hi[d]), aK1));
    ll = _mm_add_epi32(ll, _mm_madd_epi16(_mm_unpacklo_epi16(lo[c], lo[d]), aK1));
    lh = _mm_add_epi32(lh, _mm_madd_epi16(_mm_unpackhi_epi16(lo[c], lo[d]), aK1));
  }
  *aL = _mm_add_epi32(_mm_slli_epi32(hl, 8), ll);
  *aH = _mm_add_epi32(_mm_slli_epi32(hh, 8), lh);
}

// (s + 8192) >> 14 clamped to -127..127, eight values as 16-bit.
JPG_TARGET inline __m128i Jpg_Sample(__m128i aL, __m128i aH) {
  const __m128i rnd = _mm_set1_epi32(8192);
  __m128i v = _mm_packs_epi32(_mm_srai_epi32(_mm_add_epi32(aL, rnd), 14), _mm_srai_epi32(_mm_add_epi32(aH, rnd), 14));
  return _mm_min_epi16(_mm_max_epi16(v, _mm_set1_epi16(-127)), _mm_set1_epi16(127));
}

// Inverse DCT, rows: hi[u], lo[u] hold frequency u (lanes: y); o[x] the
// samples of column x (lanes: y), -127..127. With H frequencies 4..7 are
// zero and left out.
template <bool H>
JPG_TARGET inline void Jpg_Idct_Pass2(const JpgPairs &k, const __m128i *hi, const __m128i *lo, __m128i *o) {
  for (int x = 0; x < 4; x++) {
    __m128i el, eh, ol, oh;
    Jpg_Idct_Sum<H>(hi, lo, 0, 2, 4, 6, k.mI02[x], k.mI46[x], &el, &eh);
    Jpg_Idct_Sum<H>(hi, lo, 1, 3, 5, 7, k.mI13[x], k.mI57[x], &ol, &oh);
    o[x] = Jpg_Sample(_mm_add_epi32(el, ol), _mm_add_epi32(eh, oh));
    o[7 - x] = Jpg_Sample(_mm_sub_epi32(el, ol), _mm_sub_epi32(eh, oh));
  }
}

// o[y]: row y of samples -127..127 (lanes: x), stored shifted up by 128.
JPG_TARGET inline void Jpg_Store_Samples(const __m128i *o, uint8_t *aOut, size_t aStride) {
  const __m128i flip = _mm_set1_epi8(char(0x80));
  for (int y = 0; y < 8; y += 2) {
    __m128i b = _mm_xor_si128(_mm_packs_epi16(o[y], o[y + 1]), flip);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(aOut + y * aStride), b);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(aOut + (y + 1) * aStride), _mm_srli_si128(b, 8));
  }
}

// The inverse DCT of one block as img_jpeg_idct: a block of DC alone is
// one level; blocks whose coefficient rows or columns 4..7 are all zero
// leave those products out; coefficients beyond +-6000 go to the scalar
// transform.
JPG_TARGET inline void Jpg_Idct_Block(const int16_t *aBlk, uint8_t *aOut, size_t aStride) {
  const JpgPairs &k = Jpg_Pairs();
  __m128i r[8];
  for (int u = 0; u < 8; u++) r[u] = _mm_load_si128(reinterpret_cast<const __m128i *>(aBlk + 8 * u));
  if (!Jpg_Small_Coefs(r)) return img_jpeg_idct(aBlk, aOut, aStride);
  const __m128i zero = _mm_setzero_si128();
  __m128i low = _mm_or_si128(_mm_or_si128(r[4], r[5]), _mm_or_si128(r[6], r[7]));
  __m128i rest = _mm_or_si128(_mm_or_si128(r[1], r[2]), _mm_or_si128(r[3], low));
  bool restZero = _mm_movemask_epi8(_mm_cmpeq_epi16(rest, zero)) == 0xFFFF;
  if (restZero && (_mm_movemask_epi8(_mm_cmpeq_epi16(r[0], zero)) & 0xFFFC) == 0xFFFC) {
    int v = (aBlk[0] * Jpg_Dct_Table()[0][0] + 128) >> 8;
    v = (v * Jpg_Dct_Table()[0][0] + (1 << 13)) >> 14;
    uint8_t s = uint8_t((v < -127 ? -127 : v > 127 ? 127 : v) + 128);
    for (int y = 0; y < 8; y++) memset(aOut + y * aStride, s, 8);
    return;
  }
  bool rows = _mm_movemask_epi8(_mm_cmpeq_epi16(low, zero)) == 0xFFFF;
  bool cols = (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_or_si128(rest, r[0]), zero)) & 0xFF00) == 0xFF00;
  __m128i hi[8], lo[8], o[8];
  if (rows) Jpg_Idct_Pass1<true>(k, r, hi, lo);
  else Jpg_Idct_Pass1<false>(k, r, hi, lo);
  Jpg_Transpose8(hi);
  Jpg_Transpose8(lo);
  if (cols) Jpg_Idct_Pass2<true>(k, hi, lo, o);
  else Jpg_Idct_Pass2<false>(k, hi, lo, o);
  Jpg_Transpose8(o);
  Jpg_Store_Samples(o, aOut, aStride);
}

// The butterflies of a 1-D forward DCT over eight lanes (c[x] the inputs at
// position x), interleaved in pairs for the products with the cosines.
struct JpgFdctPairs {
  __m128i s01l, s01h, s23l, s23h, d01l, d01h, d23l, d23h;
};

JPG_TARGET inline JpgFdctPairs Jpg_Fdct_Butterflies(const __m128i *c) {
  __m128i s[4], d[4];
  for (int x = 0; x < 4; x++) {
    s[x] = _mm_add_epi16(c[x], c[7 - x]);
    d[x] = _mm_sub_epi16(c[x], c[7 - x]);
  }
  return {_mm_unpacklo_epi16(s[0], s[1]), _mm_unpackhi_epi16(s[0], s[1]),
          _mm_unpacklo_epi16(s[2], s[3]), _mm_unpackhi_epi16(s[2], s[3]),
          _mm_unpacklo_epi16(d[0], d[1]), _mm_unpackhi_epi16(d[0], d[1]),
          _mm_unpacklo_epi16(d[2], d[3]), _mm_unpackhi_epi16(d[2], d[3])};
}

// Output u's sum plus aRnd, 32-bit: *aLo lanes 0..3, *aHi lanes 4..7.
JPG_TARGET inline void Jpg_Fdct_Sum(const JpgPairs &k, const JpgFdctPairs &p, int u, __m128i aRnd, __m128i *aLo,
                                    __m128i *aHi) {
  __m128i al = u & 1 ? p.d01l : p.s01l, ah = u & 1 ? p.d01h : p.s01h;
  __m128i bl = u & 1 ? p.d23l : p.s23l, bh = u & 1 ? p.d23h : p.s23h;
  *aLo = _mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(al, k.mF01[u]), _mm_madd_epi16(bl, k.mF23[u])), aRnd);
  *aHi = _mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(ah, k.mF01[u]), _mm_madd_epi16(bh, k.mF23[u])), aRnd);
}

// One 1-D pass of the forward DCT over eight lanes: t[u] = (sum + 128) >> 8,
// 16-bit.
JPG_TARGET inline void Jpg_Fdct_Pass(const JpgPairs &k, const __m128i *c, __m128i *t) {
  const __m128i rnd = _mm_set1_epi32(128);
  const JpgFdctPairs p = Jpg_Fdct_Butterflies(c);
  for (int u = 0; u < 8; u++) {
    __m128i l, h;
    Jpg_Fdct_Sum(k, p, u, rnd, &l, &h);
    t[u] = _mm_packs_epi32(_mm_srai_epi32(l, 8), _mm_srai_epi32(h, 8));
  }
}

// The second pass: (sum + 1024) >> 11 kept as 32-bit, o[v][0] lanes 0..3,
// o[v][1] lanes 4..7.
JPG_TARGET inline void Jpg_Fdct_Pass32(const JpgPairs &k, const __m128i *c, __m128i (*o)[2]) {
  const __m128i rnd = _mm_set1_epi32(1024);
  const JpgFdctPairs p = Jpg_Fdct_Butterflies(c);
  for (int v = 0; v < 8; v++) {
    __m128i l, h;
    Jpg_Fdct_Sum(k, p, v, rnd, &l, &h);
    o[v][0] = _mm_srai_epi32(l, 11);
    o[v][1] = _mm_srai_epi32(h, 11);
  }
}

// trunc(c x s) for s = chroma - 128, |s| <= 128: floor((|s| << k) x m / 2^16)
// with the sign put back. The (k, m) pairs give exactly the scalar tables'
// terms for every chroma value (checked by the tests for all 256).
JPG_TARGET inline __m128i Jpg_Term(__m128i aAbs, __m128i aSign, int aShift, int aMul) {
  __m128i t = _mm_mulhi_epi16(_mm_sll_epi16(aAbs, _mm_cvtsi32_si128(aShift)), _mm_set1_epi16(int16_t(aMul)));
  return _mm_sub_epi16(_mm_xor_si128(t, aSign), aSign);
}

// Chroma samples u (Cb), v (Cr) as 16-bit 0..255 into the blue, green and
// red terms added to luma.
JPG_TARGET inline void Jpg_Chroma_Terms(__m128i u, __m128i v, __m128i *aB, __m128i *aG, __m128i *aR) {
  const __m128i half = _mm_set1_epi16(128);
  __m128i su = _mm_sub_epi16(u, half), sv = _mm_sub_epi16(v, half);
  __m128i mu = _mm_srai_epi16(su, 15), mv = _mm_srai_epi16(sv, 15);
  __m128i au = _mm_sub_epi16(_mm_xor_si128(su, mu), mu), av = _mm_sub_epi16(_mm_xor_si128(sv, mv), mv);
  *aB = Jpg_Term(au, mu, 5, 3629);
  *aR = Jpg_Term(av, mv, 3, 11485);
  *aG = _mm_sub_epi16(_mm_sub_epi16(_mm_setzero_si128(), Jpg_Term(au, mu, 5, 705)), Jpg_Term(av, mv, 6, 731));
}

// Sixteen pixels of blue, green and red bytes stored as 48 bytes; writes up
// to 2 bytes beyond them.
JPG_TARGET inline void Jpg_Store_Bgr16(__m128i b, __m128i g, __m128i r, uint8_t *aOut) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i m1 = _mm_set_epi32(0, 0x00FFFFFF, 0, 0x00FFFFFF), m2 = _mm_set_epi32(0xFFFF, int32_t(0xFF000000), 0xFFFF, int32_t(0xFF000000));
  __m128i bgl = _mm_unpacklo_epi8(b, g), bgh = _mm_unpackhi_epi8(b, g);
  __m128i rl = _mm_unpacklo_epi8(r, zero), rh = _mm_unpackhi_epi8(r, zero);
  __m128i px[4] = {_mm_unpacklo_epi16(bgl, rl), _mm_unpackhi_epi16(bgl, rl), _mm_unpacklo_epi16(bgh, rh),
                   _mm_unpackhi_epi16(bgh, rh)};
  for (int i = 0; i < 4; i++) {
    __m128i p = _mm_or_si128(_mm_and_si128(px[i], m1), _mm_and_si128(_mm_srli_epi64(px[i], 8), m2));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(aOut + 12 * i), p);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(aOut + 12 * i + 6), _mm_srli_si128(p, 8));
  }
}

// Eight blue-green-red pixels as three vectors of 16-bit samples.
JPG_TARGET inline void Jpg_Load_Bgr8(const uint8_t *p, __m128i *aB, __m128i *aG, __m128i *aR) {
  alignas(16) int16_t b[8], g[8], r[8];
  for (int i = 0; i < 8; i++) {
    b[i] = p[3 * i];
    g[i] = p[3 * i + 1];
    r[i] = p[3 * i + 2];
  }
  *aB = _mm_load_si128(reinterpret_cast<const __m128i *>(b));
  *aG = _mm_load_si128(reinterpret_cast<const __m128i *>(g));
  *aR = _mm_load_si128(reinterpret_cast<const __m128i *>(r));
}

// ((p x b + q x g + s x r) >> 10) + aAdd for eight pixels, 32-bit halves.
JPG_TARGET inline void Jpg_Weigh(__m128i bgl, __m128i bgh, __m128i rl, __m128i rh, int p, int q, int s, int aAdd,
                                 __m128i *aL, __m128i *aH) {
  __m128i kbg = Jpg_Pair(p, q), kr = Jpg_Pair(s, 0), add = _mm_set1_epi32(aAdd);
  *aL = _mm_add_epi32(_mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(bgl, kbg), _mm_madd_epi16(rl, kr)), 10), add);
  *aH = _mm_add_epi32(_mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(bgh, kbg), _mm_madd_epi16(rh, kr)), 10), add);
}

// The even lanes of two halves of four: four 16-bit values stored.
JPG_TARGET inline void Jpg_Store_Even(__m128i aL, __m128i aH, int16_t *aOut) {
  __m128i l = _mm_shuffle_epi32(aL, _MM_SHUFFLE(3, 1, 2, 0)), h = _mm_shuffle_epi32(aH, _MM_SHUFFLE(3, 1, 2, 0));
  __m128i e = _mm_unpacklo_epi64(l, h);
  _mm_storel_epi64(reinterpret_cast<__m128i *>(aOut), _mm_packs_epi32(e, e));
}

// Eight pixels (16-bit blue, green, red) into luma and chroma samples as the
// encoder's scalar conversion; with aHalf chroma of the even pixels only.
JPG_TARGET inline void Jpg_Bgr_To_Ycc(__m128i b, __m128i g, __m128i r, bool aHalf, int16_t *aY, int16_t *aCb,
                                      int16_t *aCr) {
  const __m128i zero = _mm_setzero_si128();
  __m128i bgl = _mm_unpacklo_epi16(b, g), bgh = _mm_unpackhi_epi16(b, g);
  __m128i rl = _mm_unpacklo_epi16(r, zero), rh = _mm_unpackhi_epi16(r, zero);
  __m128i l, h;
  Jpg_Weigh(bgl, bgh, rl, rh, 117, 601, 306, -128, &l, &h);
  _mm_storeu_si128(reinterpret_cast<__m128i *>(aY), _mm_packs_epi32(l, h));
  Jpg_Weigh(bgl, bgh, rl, rh, 512, -339, -173, 0, &l, &h);
  if (aHalf) Jpg_Store_Even(l, h, aCb);
  else _mm_storeu_si128(reinterpret_cast<__m128i *>(aCb), _mm_packs_epi32(l, h));
  Jpg_Weigh(bgl, bgh, rl, rh, -83, -429, 512, 0, &l, &h);
  if (aHalf) Jpg_Store_Even(l, h, aCr);
  else _mm_storeu_si128(reinterpret_cast<__m128i *>(aCr), _mm_packs_epi32(l, h));
}

// High halves of four 32 x 32-bit unsigned products.
JPG_TARGET inline __m128i Jpg_Mulhi_U32(__m128i a, __m128i b) {
  __m128i even = _mm_srli_epi64(_mm_mul_epu32(a, b), 32);
  __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
  return _mm_or_si128(even, _mm_and_si128(odd, _mm_set_epi32(-1, 0, -1, 0)));
}

// The quantization of img_jpeg_quantize, eight coefficients at a time.
JPG_TARGET inline uint64_t Jpg_Quant_Block(const int32_t *aF, const JpgQuantTab &aT, int16_t *aQ) {
  const __m128i acLim = _mm_set1_epi16(1023), dcLim = _mm_set_epi16(1023, 1023, 1023, 1023, 1023, 1023, 1023, 32767);
  const __m128i z = _mm_setzero_si128();
  uint64_t zero = 0;
  for (int i = 0; i < 64; i += 8) {
    __m128i f0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(aF + i));
    __m128i f1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(aF + i + 4));
    __m128i s0 = _mm_srai_epi32(f0, 31), s1 = _mm_srai_epi32(f1, 31);
    __m128i a0 = _mm_sub_epi32(_mm_xor_si128(f0, s0), s0), a1 = _mm_sub_epi32(_mm_xor_si128(f1, s1), s1);
    a0 = _mm_add_epi32(a0, _mm_load_si128(reinterpret_cast<const __m128i *>(aT.mHalf + i)));
    a1 = _mm_add_epi32(a1, _mm_load_si128(reinterpret_cast<const __m128i *>(aT.mHalf + i + 4)));
    __m128i q0 = Jpg_Mulhi_U32(a0, _mm_load_si128(reinterpret_cast<const __m128i *>(aT.mRecip + i)));
    __m128i q1 = Jpg_Mulhi_U32(a1, _mm_load_si128(reinterpret_cast<const __m128i *>(aT.mRecip + i + 4)));
    __m128i v = _mm_min_epi16(_mm_packs_epi32(q0, q1), i ? acLim : dcLim);
    __m128i s = _mm_packs_epi32(s0, s1);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(aQ + i), _mm_sub_epi16(_mm_xor_si128(v, s), s));
    zero |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_packs_epi16(_mm_cmpeq_epi16(v, z), z))) & 0xFF) << i;
  }
  return Jpg_Zigzag_Mask(~zero);
}

}  // namespace
}  // namespace jpgsimd

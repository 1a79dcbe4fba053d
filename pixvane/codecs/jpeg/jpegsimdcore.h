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

// The vector operations the transforms and the transposes are written
// with: here on eight 16-bit (four 32-bit) lanes, one block; the
// AVX2 unit has the same on both 128-bit halves of its registers, a block
// in each, as every operation used keeps to its half.
struct JpgV128 {
  typedef __m128i V;
  JPG_TARGET static V Add16(V a, V b) { return _mm_add_epi16(a, b); }
  JPG_TARGET static V Sub16(V a, V b) { return _mm_sub_epi16(a, b); }
  JPG_TARGET static V Add32(V a, V b) { return _mm_add_epi32(a, b); }
  JPG_TARGET static V Sub32(V a, V b) { return _mm_sub_epi32(a, b); }
  JPG_TARGET static V Madd16(V a, V b) { return _mm_madd_epi16(a, b); }
  JPG_TARGET static V Lo16(V a, V b) { return _mm_unpacklo_epi16(a, b); }
  JPG_TARGET static V Hi16(V a, V b) { return _mm_unpackhi_epi16(a, b); }
  JPG_TARGET static V Lo32(V a, V b) { return _mm_unpacklo_epi32(a, b); }
  JPG_TARGET static V Hi32(V a, V b) { return _mm_unpackhi_epi32(a, b); }
  JPG_TARGET static V Lo64(V a, V b) { return _mm_unpacklo_epi64(a, b); }
  JPG_TARGET static V Hi64(V a, V b) { return _mm_unpackhi_epi64(a, b); }
  template <int N>
  JPG_TARGET static V Sra32(V a) {
    return _mm_srai_epi32(a, N);
  }
  template <int N>
  JPG_TARGET static V Sll32(V a) {
    return _mm_slli_epi32(a, N);
  }
  JPG_TARGET static V Packs32(V a, V b) { return _mm_packs_epi32(a, b); }
  JPG_TARGET static V And(V a, V b) { return _mm_and_si128(a, b); }
  JPG_TARGET static V Set32(int v) { return _mm_set1_epi32(v); }
  JPG_TARGET static V Set16(int v) { return _mm_set1_epi16(int16_t(v)); }
  JPG_TARGET static V Min16(V a, V b) { return _mm_min_epi16(a, b); }
  JPG_TARGET static V Max16(V a, V b) { return _mm_max_epi16(a, b); }
};

// In place: v[i] lane j becomes v[j] lane i (8 x 8 16-bit values, within
// each 128-bit half).
template <class T = JpgV128>
JPG_TARGET inline void Jpg_Transpose8(typename T::V *v) {
  typename T::V t[8], u[8];
  for (int i = 0; i < 8; i += 2) {
    t[i] = T::Lo16(v[i], v[i + 1]);
    t[i + 1] = T::Hi16(v[i], v[i + 1]);
  }
  for (int i = 0; i < 8; i += 4) {
    u[i] = T::Lo32(t[i], t[i + 2]);
    u[i + 1] = T::Hi32(t[i], t[i + 2]);
    u[i + 2] = T::Lo32(t[i + 1], t[i + 3]);
    u[i + 3] = T::Hi32(t[i + 1], t[i + 3]);
  }
  for (int i = 0; i < 4; i++) {
    v[2 * i] = T::Lo64(u[i], u[i + 4]);
    v[2 * i + 1] = T::Hi64(u[i], u[i + 4]);
  }
}

// The coefficients' magnitude class: 0 when all lie within +-kNarrowCoef,
// 1 within +-6000, 2 beyond. Within +-6000 the first pass's sums stay below
// 6000 x 5410 (the largest sum of multipliers), which shifted by 8 is below
// its clamp of 2^17; within +-kNarrowCoef they are at most 1550 x 5410 + 128
// < 2^23, so shifted by 8 they fit in 16 bits, and the second pass can
// multiply them whole.
constexpr int kNarrowCoef = 1550;
JPG_TARGET inline int Jpg_Coef_Class(const __m128i *r) {
  __m128i mx = r[0], mn = r[0];
  for (int i = 1; i < 8; i++) {
    mx = _mm_max_epi16(mx, r[i]);
    mn = _mm_min_epi16(mn, r[i]);
  }
  __m128i m = _mm_max_epi16(mx, _mm_subs_epi16(_mm_setzero_si128(), mn));   // -32768 saturates to 32767
  if (_mm_movemask_epi8(_mm_cmpgt_epi16(m, _mm_set1_epi16(6000)))) return 2;
  return _mm_movemask_epi8(_mm_cmpgt_epi16(m, _mm_set1_epi16(kNarrowCoef))) ? 1 : 0;
}

// (s + 128) >> 8 of eight sums, as hi * 256 + lo with lo in 0..255.
template <class T>
JPG_TARGET inline void Jpg_Split(typename T::V aL, typename T::V aH, typename T::V *aHi, typename T::V *aLo) {
  const typename T::V rnd = T::Set32(128), low = T::Set32(255);
  typename T::V tl = T::template Sra32<8>(T::Add32(aL, rnd)), th = T::template Sra32<8>(T::Add32(aH, rnd));
  *aHi = T::Packs32(T::template Sra32<8>(tl), T::template Sra32<8>(th));
  *aLo = T::Packs32(T::And(tl, low), T::And(th, low));
}

// The multiply-adds of hi and lo parts over frequencies (a, b) and
// (c, d), or (a, b) alone with H: hi * 256 + lo, lanes 0..3 and 4..7.
template <class T, bool H>
JPG_TARGET inline void Jpg_Idct_Sum(const typename T::V *hi, const typename T::V *lo, int a, int b, int c, int d,
                                    typename T::V aK0, typename T::V aK1, typename T::V *aL, typename T::V *aH) {
  typedef typename T::V V;
  V hl = T::Madd16(T::Lo16(hi[a], hi[b]), aK0);
  V hh = T::Madd16(T::Hi16(hi[a], hi[b]), aK0);
  V ll = T::Madd16(T::Lo16(lo[a], lo[b]), aK0);
  V lh = T::Madd16(T::Hi16(lo[a], lo[b]), aK0);
  if (!H) {
    hl = T::Add32(hl, T::Madd16(T::Lo16(hi[c], hi[d]), aK1));
    hh = T::Add32(hh, T::Madd16(T::Hi16(hi[c], hi[d]), aK1));
    ll = T::Add32(ll, T::Madd16(T::Lo16(lo[c], lo[d]), aK1));
    lh = T::Add32(lh, T::Madd16(T::Hi16(lo[c], lo[d]), aK1));
  }
  *aL = T::Add32(T::template Sll32<8>(hl), ll);
  *aH = T::Add32(T::template Sll32<8>(hh), lh);
}

// (s + 8192) >> 14 clamped to -127..127, eight values as 16-bit.
template <class T>
JPG_TARGET inline typename T::V Jpg_Sample(typename T::V aL, typename T::V aH) {
  const typename T::V rnd = T::Set32(8192);
  typename T::V v = T::Packs32(T::template Sra32<14>(T::Add32(aL, rnd)), T::template Sra32<14>(T::Add32(aH, rnd)));
  return T::Min16(T::Max16(v, T::Set16(-127)), T::Set16(127));
}

// Inverse DCT, rows: hi[u], lo[u] hold frequency u (lanes: y); o[x] the
// samples of column x (lanes: y), -127..127. With H frequencies 4..7 are
// zero and left out.
template <class T, bool H, class K>
JPG_TARGET inline void Jpg_Idct_Pass2(const K &k, const typename T::V *hi, const typename T::V *lo, typename T::V *o) {
  for (int x = 0; x < 4; x++) {
    typename T::V el, eh, ol, oh;
    Jpg_Idct_Sum<T, H>(hi, lo, 0, 2, 4, 6, k.mI02[x], k.mI46[x], &el, &eh);
    Jpg_Idct_Sum<T, H>(hi, lo, 1, 3, 5, 7, k.mI13[x], k.mI57[x], &ol, &oh);
    o[x] = Jpg_Sample<T>(T::Add32(el, ol), T::Add32(eh, oh));
    o[7 - x] = Jpg_Sample<T>(T::Sub32(el, ol), T::Sub32(eh, oh));
  }
}

// The butterfly of the inverse DCT's one-dimensional pass: r[u] holds
// input row u (lanes: the other axis); out rows 0..7 are the even sums
// plus and minus the odd ones. With H inputs 4..7 are zero and left out.
// How each pair of sums is written out:
//   JpgIdct_Split   (s + 128) >> 8 as high and low parts in aOut and aLo
//                   (the first pass of wide coefficients);
//   JpgIdct_Round8  (s + 128) >> 8 whole in 16-bit lanes (the first pass
//                   of coefficients within +-kNarrowCoef);
//   JpgIdct_Sample  the samples (the second pass on whole values).
// K: the multiplier pairs (mI02 ... mI57) in T's registers.
enum { JpgIdct_Split, JpgIdct_Round8, JpgIdct_Sample };

template <class T, bool H, int Out, class K>
JPG_TARGET inline void Jpg_Idct_Butterfly(const K &k, const typename T::V *r, typename T::V *aOut,
                                          typename T::V *aLo) {
  typedef typename T::V V;
  const V rnd = T::Set32(128);
  V p02l = T::Lo16(r[0], r[2]), p02h = T::Hi16(r[0], r[2]);
  V p13l = T::Lo16(r[1], r[3]), p13h = T::Hi16(r[1], r[3]);
  V p46l, p46h, p57l, p57h;
  if (!H) {
    p46l = T::Lo16(r[4], r[6]), p46h = T::Hi16(r[4], r[6]);
    p57l = T::Lo16(r[5], r[7]), p57h = T::Hi16(r[5], r[7]);
  }
  for (int i = 0; i < 4; i++) {
    V el = T::Madd16(p02l, k.mI02[i]), eh = T::Madd16(p02h, k.mI02[i]);
    if (Out == JpgIdct_Round8) el = T::Add32(el, rnd), eh = T::Add32(eh, rnd);
    V ol = T::Madd16(p13l, k.mI13[i]), oh = T::Madd16(p13h, k.mI13[i]);
    if (!H) {
      el = T::Add32(el, T::Madd16(p46l, k.mI46[i]));
      eh = T::Add32(eh, T::Madd16(p46h, k.mI46[i]));
      ol = T::Add32(ol, T::Madd16(p57l, k.mI57[i]));
      oh = T::Add32(oh, T::Madd16(p57h, k.mI57[i]));
    }
    if (Out == JpgIdct_Split) {
      Jpg_Split<T>(T::Add32(el, ol), T::Add32(eh, oh), &aOut[i], &aLo[i]);
      Jpg_Split<T>(T::Sub32(el, ol), T::Sub32(eh, oh), &aOut[7 - i], &aLo[7 - i]);
    } else if (Out == JpgIdct_Round8) {
      aOut[i] = T::Packs32(T::template Sra32<8>(T::Add32(el, ol)), T::template Sra32<8>(T::Add32(eh, oh)));
      aOut[7 - i] = T::Packs32(T::template Sra32<8>(T::Sub32(el, ol)), T::template Sra32<8>(T::Sub32(eh, oh)));
    } else {
      aOut[i] = Jpg_Sample<T>(T::Add32(el, ol), T::Add32(eh, oh));
      aOut[7 - i] = Jpg_Sample<T>(T::Sub32(el, ol), T::Sub32(eh, oh));
    }
  }
}

// Both passes and the transposes between them: r[u] coefficient row u in,
// o[y] sample row y out (-127..127). With aRows the rows 4..7 of r are
// zero, with aCols its columns 4..7, and their products are left out; with
// aNarrow (coefficients within +-kNarrowCoef) the second pass takes the
// first one's results whole, else as high and low parts.
template <class T, class K>
JPG_TARGET inline void Jpg_Idct_Rows(const K &k, const typename T::V *r, bool aRows, bool aCols, bool aNarrow,
                                     typename T::V *o) {
  if (aNarrow) {
    typename T::V t[8];
    if (aRows) Jpg_Idct_Butterfly<T, true, JpgIdct_Round8>(k, r, t, nullptr);
    else Jpg_Idct_Butterfly<T, false, JpgIdct_Round8>(k, r, t, nullptr);
    Jpg_Transpose8<T>(t);
    if (aCols) Jpg_Idct_Butterfly<T, true, JpgIdct_Sample>(k, t, o, nullptr);
    else Jpg_Idct_Butterfly<T, false, JpgIdct_Sample>(k, t, o, nullptr);
    Jpg_Transpose8<T>(o);
    return;
  }
  typename T::V hi[8], lo[8];
  if (aRows) Jpg_Idct_Butterfly<T, true, JpgIdct_Split>(k, r, hi, lo);
  else Jpg_Idct_Butterfly<T, false, JpgIdct_Split>(k, r, hi, lo);
  Jpg_Transpose8<T>(hi);
  Jpg_Transpose8<T>(lo);
  if (aCols) Jpg_Idct_Pass2<T, true>(k, hi, lo, o);
  else Jpg_Idct_Pass2<T, false>(k, hi, lo, o);
  Jpg_Transpose8<T>(o);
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
// transform, those within +-kNarrowCoef take the shorter second pass.
JPG_TARGET inline void Jpg_Idct_Block(const int16_t *aBlk, uint8_t *aOut, size_t aStride) {
  const JpgPairs &k = Jpg_Pairs();
  __m128i r[8];
  for (int u = 0; u < 8; u++) r[u] = _mm_load_si128(reinterpret_cast<const __m128i *>(aBlk + 8 * u));
  int cls = Jpg_Coef_Class(r);
  if (cls == 2) return img_jpeg_idct(aBlk, aOut, aStride);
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
  __m128i o[8];
  Jpg_Idct_Rows<JpgV128>(k, r, rows, cols, cls == 0, o);
  Jpg_Store_Samples(o, aOut, aStride);
}

// The butterflies of a 1-D forward DCT over eight lanes (c[x] the inputs at
// position x), interleaved in pairs for the products with the cosines:
// sd = s01l, s01h, s23l, s23h, d01l, d01h, d23l, d23h.
template <class T>
JPG_TARGET inline void Jpg_Fdct_Butterflies(const typename T::V *c, typename T::V *sd) {
  typename T::V s[4], d[4];
  for (int x = 0; x < 4; x++) {
    s[x] = T::Add16(c[x], c[7 - x]);
    d[x] = T::Sub16(c[x], c[7 - x]);
  }
  sd[0] = T::Lo16(s[0], s[1]), sd[1] = T::Hi16(s[0], s[1]);
  sd[2] = T::Lo16(s[2], s[3]), sd[3] = T::Hi16(s[2], s[3]);
  sd[4] = T::Lo16(d[0], d[1]), sd[5] = T::Hi16(d[0], d[1]);
  sd[6] = T::Lo16(d[2], d[3]), sd[7] = T::Hi16(d[2], d[3]);
}

// (Output u's sum + aRnd) >> N, 32-bit: *aLo lanes 0..3, *aHi lanes 4..7.
// K: the multiplier pairs (mF01, mF23) in T's registers.
template <class T, int N, class K>
JPG_TARGET inline void Jpg_Fdct_Sum(const K &k, const typename T::V *sd, int u, typename T::V aRnd,
                                    typename T::V *aLo, typename T::V *aHi) {
  const typename T::V *ab = u & 1 ? sd + 4 : sd;
  *aLo = T::template Sra32<N>(T::Add32(T::Add32(T::Madd16(ab[0], k.mF01[u]), T::Madd16(ab[2], k.mF23[u])), aRnd));
  *aHi = T::template Sra32<N>(T::Add32(T::Add32(T::Madd16(ab[1], k.mF01[u]), T::Madd16(ab[3], k.mF23[u])), aRnd));
}

// One 1-D pass of the forward DCT over eight lanes: t[u] = (sum + 128) >> 8,
// 16-bit.
template <class T, class K>
JPG_TARGET inline void Jpg_Fdct_Pass(const K &k, const typename T::V *c, typename T::V *t) {
  const typename T::V rnd = T::Set32(128);
  typename T::V sd[8];
  Jpg_Fdct_Butterflies<T>(c, sd);
  for (int u = 0; u < 8; u++) {
    typename T::V l, h;
    Jpg_Fdct_Sum<T, 8>(k, sd, u, rnd, &l, &h);
    t[u] = T::Packs32(l, h);
  }
}

// The forward DCT of one block as img_jpeg_fdct: the rows' pass, then the
// columns', whose 32-bit results are stored as they come.
JPG_TARGET inline void Jpg_Fdct_Block(const int16_t *aIn, size_t aStride, int32_t *aOut) {
  const JpgPairs &k = Jpg_Pairs();
  __m128i c[8], t[8], sd[8];
  for (int y = 0; y < 8; y++) c[y] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(aIn + y * aStride));
  Jpg_Transpose8(c);   // c[x]: column x down the rows
  Jpg_Fdct_Pass<JpgV128>(k, c, t);
  Jpg_Transpose8(t);   // t[y]: frequency u across
  Jpg_Fdct_Butterflies<JpgV128>(t, sd);
  const __m128i rnd = _mm_set1_epi32(1024);
  for (int v = 0; v < 8; v++) {
    __m128i l, h;
    Jpg_Fdct_Sum<JpgV128, 11>(k, sd, v, rnd, &l, &h);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(aOut + 8 * v), l);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(aOut + 8 * v + 4), h);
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

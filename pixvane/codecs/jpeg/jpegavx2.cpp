// AVX2 kernels of the JPEG coder (jpegsimd.h). Every function here carries
// the AVX2 target attribute, so this unit adds no AVX2 code that the rest of
// the library could reach on a processor without it; the switch calls these
// only after asking the processor. The colour conversions work on 32 (or
// 8) pixels a step with byte shuffles; the transforms and the quantization
// are the SSE2 building blocks compiled for the AVX2 encoding, and the
// two-block transforms the same building blocks on both halves of the wide
// registers (JpgV256). The PNG
// coder's row byte swaps and Adler-32 take 32 bytes a step; its CRC-32 uses the
// carry-less multiply that every processor with AVX2 has (the switch asks
// for both).
#include "jpegsimd.h"

#if defined(__x86_64__) || defined(_M_X64)

#include <immintrin.h>

#define JPG_TARGET __attribute__((target("avx2")))
#include "jpegsimdcore.h"

namespace {

using namespace jpgsimd;

// The multipliers as eight 32-bit lanes each: mK[u][y] = C[u][y], built
// without vector code.
struct JpgWide {
  alignas(32) int32_t mK[8][4][8];
};

const JpgWide &Jpg_Wide() {
  static const JpgWide w = [] {
    JpgWide v;
    const JpgDctTable &c = Jpg_Dct_Table();
    for (int u = 0; u < 8; u++)
      for (int y = 0; y < 4; y++)
        for (int i = 0; i < 8; i++) v.mK[u][y][i] = c[u][y];
    return v;
  }();
  return w;
}

JPG_TARGET inline __m256i Jpg_Mul(const JpgWide &k, const __m256i *in, int u, int y) {
  return _mm256_mullo_epi32(in[u], _mm256_load_si256(reinterpret_cast<const __m256i *>(k.mK[u][y])));
}

// In place: v[i] lane j becomes v[j] lane i (8 x 8 32-bit values).
JPG_TARGET inline void Jpg_Transpose8x32(__m256i *v) {
  __m256i t[8], u[8];
  for (int i = 0; i < 8; i += 2) {
    t[i] = _mm256_unpacklo_epi32(v[i], v[i + 1]);
    t[i + 1] = _mm256_unpackhi_epi32(v[i], v[i + 1]);
  }
  for (int i = 0; i < 8; i += 4) {
    u[i] = _mm256_unpacklo_epi64(t[i], t[i + 2]);
    u[i + 1] = _mm256_unpackhi_epi64(t[i], t[i + 2]);
    u[i + 2] = _mm256_unpacklo_epi64(t[i + 1], t[i + 3]);
    u[i + 3] = _mm256_unpackhi_epi64(t[i + 1], t[i + 3]);
  }
  for (int i = 0; i < 4; i++) {
    v[i] = _mm256_permute2x128_si256(u[i], u[i + 4], 0x20);
    v[i + 4] = _mm256_permute2x128_si256(u[i], u[i + 4], 0x31);
  }
}

// One 8-point inverse transform over eight lanes: in[u] frequency u; out
// aS[y] the sums for position y (before rounding). H: in[4..7] are zero.
template <bool H>
JPG_TARGET inline void Jpg_Idct_1d_Wide(const JpgWide &k, const __m256i *in, __m256i *aS) {
  for (int y = 0; y < 4; y++) {
    __m256i e = _mm256_add_epi32(Jpg_Mul(k, in, 0, y), Jpg_Mul(k, in, 2, y));
    __m256i o = _mm256_add_epi32(Jpg_Mul(k, in, 1, y), Jpg_Mul(k, in, 3, y));
    if (!H) {
      e = _mm256_add_epi32(e, _mm256_add_epi32(Jpg_Mul(k, in, 4, y), Jpg_Mul(k, in, 6, y)));
      o = _mm256_add_epi32(o, _mm256_add_epi32(Jpg_Mul(k, in, 5, y), Jpg_Mul(k, in, 7, y)));
    }
    aS[y] = _mm256_add_epi32(e, o);
    aS[7 - y] = _mm256_sub_epi32(e, o);
  }
}

// The same transform as Jpg_Idct_Block: coefficients within +-kNarrowCoef
// take its short second pass; larger ones both passes on 32-bit lanes, the
// columns' results (at most 18 bits for coefficients within +-6000) going
// to the rows whole.
JPG_TARGET void Jpg_Avx2_Idct(const int16_t *aBlk, uint8_t *aOut, size_t aStride) {
  __m128i r[8];
  for (int u = 0; u < 8; u++) r[u] = _mm_load_si128(reinterpret_cast<const __m128i *>(aBlk + 8 * u));
  int cls = Jpg_Coef_Class(r);
  if (cls == 2) return img_jpeg_idct(aBlk, aOut, aStride);
  if (cls == 0) return Jpg_Idct_Block(aBlk, aOut, aStride);   // the short second pass beats the wide lanes
  const __m128i zero = _mm_setzero_si128();
  __m128i low = _mm_or_si128(_mm_or_si128(r[4], r[5]), _mm_or_si128(r[6], r[7]));
  __m128i rest = _mm_or_si128(_mm_or_si128(r[1], r[2]), _mm_or_si128(r[3], low));
  if (_mm_movemask_epi8(_mm_cmpeq_epi16(rest, zero)) == 0xFFFF &&
      (_mm_movemask_epi8(_mm_cmpeq_epi16(r[0], zero)) & 0xFFFC) == 0xFFFC)
    return Jpg_Idct_Block(aBlk, aOut, aStride);   // DC alone: one level
  bool rows = _mm_movemask_epi8(_mm_cmpeq_epi16(low, zero)) == 0xFFFF;
  bool cols = (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_or_si128(rest, r[0]), zero)) & 0xFF00) == 0xFF00;
  const JpgWide &k = Jpg_Wide();
  __m256i in[8], s[8];
  for (int u = 0; u < 8; u++) in[u] = _mm256_cvtepi16_epi32(r[u]);
  if (rows) Jpg_Idct_1d_Wide<true>(k, in, s);
  else Jpg_Idct_1d_Wide<false>(k, in, s);
  const __m256i rnd1 = _mm256_set1_epi32(128), rnd2 = _mm256_set1_epi32(8192);
  for (int y = 0; y < 8; y++) in[y] = _mm256_srai_epi32(_mm256_add_epi32(s[y], rnd1), 8);
  Jpg_Transpose8x32(in);   // in[u]: frequency u down the rows
  if (cols) Jpg_Idct_1d_Wide<true>(k, in, s);
  else Jpg_Idct_1d_Wide<false>(k, in, s);
  __m128i o[8];   // o[x]: column x down the rows
  for (int x = 0; x < 8; x++) {
    __m256i v = _mm256_srai_epi32(_mm256_add_epi32(s[x], rnd2), 14);
    __m128i p = _mm_packs_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    o[x] = _mm_min_epi16(_mm_max_epi16(p, _mm_set1_epi16(-127)), _mm_set1_epi16(127));
  }
  Jpg_Transpose8(o);
  Jpg_Store_Samples(o, aOut, aStride);
}

JPG_TARGET void Jpg_Avx2_Fdct(const int16_t *aIn, size_t aStride, int32_t *aOut) { Jpg_Fdct_Block(aIn, aStride, aOut); }

// The forward DCT's multiplier pairs in both halves of a wide lane.
struct JpgPairs2 {
  __m256i mF01[8], mF23[8];
};

const JpgPairs2 &Jpg_Pairs2() {
  static const JpgPairs2 p = [] {
    const JpgDctTable &c = Jpg_Dct_Table();
    JpgPairs2 q;
    for (int u = 0; u < 8; u++) {
      alignas(32) uint32_t a[8], b[8];
      for (int i = 0; i < 8; i++) {
        a[i] = (uint32_t(c[u][0]) & 0xFFFF) | uint32_t(c[u][1]) << 16;
        b[i] = (uint32_t(c[u][2]) & 0xFFFF) | uint32_t(c[u][3]) << 16;
      }
      memcpy(&q.mF01[u], a, 32);
      memcpy(&q.mF23[u], b, 32);
    }
    return q;
  }();
  return p;
}

// The operations of JpgV128 on both halves of the wide registers: two
// blocks at once, one in each half.
struct JpgV256 {
  typedef __m256i V;
  JPG_TARGET static V Add16(V a, V b) { return _mm256_add_epi16(a, b); }
  JPG_TARGET static V Sub16(V a, V b) { return _mm256_sub_epi16(a, b); }
  JPG_TARGET static V Add32(V a, V b) { return _mm256_add_epi32(a, b); }
  JPG_TARGET static V Sub32(V a, V b) { return _mm256_sub_epi32(a, b); }
  JPG_TARGET static V Madd16(V a, V b) { return _mm256_madd_epi16(a, b); }
  JPG_TARGET static V Lo16(V a, V b) { return _mm256_unpacklo_epi16(a, b); }
  JPG_TARGET static V Hi16(V a, V b) { return _mm256_unpackhi_epi16(a, b); }
  JPG_TARGET static V Lo32(V a, V b) { return _mm256_unpacklo_epi32(a, b); }
  JPG_TARGET static V Hi32(V a, V b) { return _mm256_unpackhi_epi32(a, b); }
  JPG_TARGET static V Lo64(V a, V b) { return _mm256_unpacklo_epi64(a, b); }
  JPG_TARGET static V Hi64(V a, V b) { return _mm256_unpackhi_epi64(a, b); }
  template <int N>
  JPG_TARGET static V Sra32(V a) {
    return _mm256_srai_epi32(a, N);
  }
  template <int N>
  JPG_TARGET static V Sll32(V a) {
    return _mm256_slli_epi32(a, N);
  }
  JPG_TARGET static V Packs32(V a, V b) { return _mm256_packs_epi32(a, b); }
  JPG_TARGET static V And(V a, V b) { return _mm256_and_si256(a, b); }
  JPG_TARGET static V Set32(int v) { return _mm256_set1_epi32(v); }
  JPG_TARGET static V Set16(int v) { return _mm256_set1_epi16(int16_t(v)); }
  JPG_TARGET static V Min16(V a, V b) { return _mm256_min_epi16(a, b); }
  JPG_TARGET static V Max16(V a, V b) { return _mm256_max_epi16(a, b); }
};

// Two blocks at once, block aA in the low half of every wide lane and aB
// in the high half: the same steps as Jpg_Avx2_Fdct.
JPG_TARGET void Jpg_Avx2_Fdct2(const int16_t *aA, const int16_t *aB, size_t aStride, int32_t *aOutA,
                               int32_t *aOutB) {
  const JpgPairs2 &k = Jpg_Pairs2();
  __m256i c[8], t[8], sd[8];
  for (int y = 0; y < 8; y++)
    c[y] = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(aA + y * aStride))),
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(aB + y * aStride)), 1);
  Jpg_Transpose8<JpgV256>(c);
  Jpg_Fdct_Pass<JpgV256>(k, c, t);
  Jpg_Transpose8<JpgV256>(t);
  Jpg_Fdct_Butterflies<JpgV256>(t, sd);   // the second pass, each output stored as it comes
  const __m256i rnd = _mm256_set1_epi32(1024);
  for (int v = 0; v < 8; v++) {
    __m256i l, h;
    Jpg_Fdct_Sum<JpgV256, 11>(k, sd, v, rnd, &l, &h);
    // A row in one store: the quantization loads it whole, and a load that
    // spans two stores waits for both to reach the cache.
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(aOutA + 8 * v), _mm256_permute2x128_si256(l, h, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(aOutB + 8 * v), _mm256_permute2x128_si256(l, h, 0x31));
  }
}

// The inverse DCT's multiplier pairs in both halves of a wide lane.
struct JpgIPairs2 {
  __m256i mI02[4], mI46[4], mI13[4], mI57[4];
};

const JpgIPairs2 &Jpg_IPairs2() {
  static const JpgIPairs2 p = [] {
    const JpgDctTable &c = Jpg_Dct_Table();
    JpgIPairs2 q;
    auto pair = [](int aLo, int aHi, __m256i *aOut) {
      alignas(32) uint32_t a[8];
      for (int i = 0; i < 8; i++) a[i] = (uint32_t(aLo) & 0xFFFF) | uint32_t(aHi) << 16;
      memcpy(aOut, a, 32);
    };
    for (int y = 0; y < 4; y++) {
      pair(c[0][y], c[2][y], &q.mI02[y]);
      pair(c[4][y], c[6][y], &q.mI46[y]);
      pair(c[1][y], c[3][y], &q.mI13[y]);
      pair(c[5][y], c[7][y], &q.mI57[y]);
    }
    return q;
  }();
  return p;
}

// Two inverse DCTs at once, block aA in the low half of every wide lane and
// aB in the high half: the SSE2 kernel's steps on both halves (JpgV256);
// blocks with coefficients beyond +-6000 go one by one.
JPG_TARGET void Jpg_Avx2_Idct2(const int16_t *aA, const int16_t *aB, uint8_t *aOutA, uint8_t *aOutB, size_t aStride) {
  __m128i ra[8], rb[8];
  for (int u = 0; u < 8; u++) {
    ra[u] = _mm_load_si128(reinterpret_cast<const __m128i *>(aA + 8 * u));
    rb[u] = _mm_load_si128(reinterpret_cast<const __m128i *>(aB + 8 * u));
  }
  int ca = Jpg_Coef_Class(ra), cb = Jpg_Coef_Class(rb);
  if (ca == 2 || cb == 2) {
    Jpg_Avx2_Idct(aA, aOutA, aStride);
    Jpg_Avx2_Idct(aB, aOutB, aStride);
    return;
  }
  const JpgIPairs2 &k = Jpg_IPairs2();
  __m256i r[8];
  for (int u = 0; u < 8; u++) r[u] = _mm256_inserti128_si256(_mm256_castsi128_si256(ra[u]), rb[u], 1);
  const __m256i zero = _mm256_setzero_si256();
  __m256i low = _mm256_or_si256(_mm256_or_si256(r[4], r[5]), _mm256_or_si256(r[6], r[7]));
  __m256i rest = _mm256_or_si256(_mm256_or_si256(r[1], r[2]), _mm256_or_si256(r[3], low));
  bool rows = _mm256_movemask_epi8(_mm256_cmpeq_epi16(low, zero)) == -1;
  bool cols = (_mm256_movemask_epi8(_mm256_cmpeq_epi16(_mm256_or_si256(rest, r[0]), zero)) & 0xFF00FF00) == 0xFF00FF00;
  __m256i o[8];
  Jpg_Idct_Rows<JpgV256>(k, r, rows, cols, ca == 0 && cb == 0, o);
  const __m256i flip = _mm256_set1_epi8(char(0x80));
  for (int y = 0; y < 8; y += 2) {
    __m256i b = _mm256_xor_si256(_mm256_packs_epi16(o[y], o[y + 1]), flip);
    __m128i a0 = _mm256_castsi256_si128(b), b0 = _mm256_extracti128_si256(b, 1);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(aOutA + y * aStride), a0);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(aOutA + (y + 1) * aStride), _mm_srli_si128(a0, 8));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(aOutB + y * aStride), b0);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(aOutB + (y + 1) * aStride), _mm_srli_si128(b0, 8));
  }
}

// The byte shuffles that put sixteen natural positions' flags in zigzag
// order: mSel[j][i] takes, for zigzag positions 16j..16j+15, the flags
// that natural chunk i (positions 16i..16i+15) holds, and zero elsewhere.
struct JpgZzShuffles {
  alignas(16) uint8_t mSel[4][4][16];
  JpgZzShuffles() {
    for (int j = 0; j < 4; j++)
      for (int i = 0; i < 4; i++)
        for (int b = 0; b < 16; b++) {
          int z = kJpgZigzag[16 * j + b];
          mSel[j][i][b] = z / 16 == i ? uint8_t(z % 16) : 0x80;
        }
  }
};

// Eight table values (tables on heaps and stacks are aligned to 16 bytes).
JPG_TARGET inline __m256i Jpg_Ld8(const uint32_t *p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)); }

// The quotients of Jpg_Quant_Block, sixteen a step on 32-bit lanes by a
// multiply and a shift per lane (JpgQuantTab); the non-zero flags put in
// zigzag order by byte shuffles.
JPG_TARGET uint64_t Jpg_Avx2_Quant(const int32_t *aF, const JpgQuantTab &aT, int16_t *aQ) {
  static const JpgZzShuffles kSh;
  const __m256i acLim = _mm256_set1_epi16(1023);
  const __m256i dcLim = _mm256_setr_epi16(32767, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023,
                                          1023, 1023, 1023);
  __m128i flags[4];   // 0xFF where the natural position's quotient is zero
  for (int i = 0; i < 64; i += 16) {
    __m256i f0 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(aF + i));
    __m256i f1 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(aF + i + 8));
    __m256i m0 = _mm256_srli_epi32(_mm256_add_epi32(_mm256_abs_epi32(f0), Jpg_Ld8(aT.mHalf + i)), 3);
    __m256i m1 = _mm256_srli_epi32(_mm256_add_epi32(_mm256_abs_epi32(f1), Jpg_Ld8(aT.mHalf + i + 8)), 3);
    __m256i q0 = _mm256_srlv_epi32(_mm256_mullo_epi32(m0, Jpg_Ld8(aT.mMul + i)), Jpg_Ld8(aT.mShift + i));
    __m256i q1 = _mm256_srlv_epi32(_mm256_mullo_epi32(m1, Jpg_Ld8(aT.mMul + i + 8)), Jpg_Ld8(aT.mShift + i + 8));
    __m256i v = _mm256_permute4x64_epi64(_mm256_packs_epi32(q0, q1), _MM_SHUFFLE(3, 1, 2, 0));
    v = _mm256_min_epi16(v, i ? acLim : dcLim);
    __m256i s = _mm256_permute4x64_epi64(_mm256_packs_epi32(f0, f1), _MM_SHUFFLE(3, 1, 2, 0));
    v = _mm256_sign_epi16(v, s);
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(aQ + i), v);
    __m256i zf = _mm256_cmpeq_epi16(v, _mm256_setzero_si256());
    flags[i / 16] = _mm_packs_epi16(_mm256_castsi256_si128(zf), _mm256_extracti128_si256(zf, 1));
  }
  uint64_t zero = 0;
  for (int j = 0; j < 4; j++) {
    __m128i o = _mm_shuffle_epi8(flags[0], _mm_load_si128(reinterpret_cast<const __m128i *>(kSh.mSel[j][0])));
    for (int i = 1; i < 4; i++)
      o = _mm_or_si128(o, _mm_shuffle_epi8(flags[i], _mm_load_si128(reinterpret_cast<const __m128i *>(kSh.mSel[j][i]))));
    zero |= uint64_t(uint32_t(_mm_movemask_epi8(o))) << (16 * j);
  }
  return ~zero;
}

// The chroma terms of sixteen samples as Jpg_Term. With s = sample - 128
// and X = |s| 2^k c (c odd, |s| <= 128, k <= 6) never a multiple of 2^16,
// the high half of the signed product of s 2^k and c is floor(X / 2^16)
// for s >= 0 and one less than its negation for s < 0: adding one for a
// negative s (subtracting its sign mask) truncates towards zero as the
// tables do, with no absolute values.
JPG_TARGET inline void Jpg_Chroma_Terms16(__m256i u, __m256i v, __m256i *aB, __m256i *aG, __m256i *aR) {
  const __m256i half = _mm256_set1_epi16(128);
  __m256i su = _mm256_sub_epi16(u, half), sv = _mm256_sub_epi16(v, half);
  __m256i mu = _mm256_srai_epi16(su, 15), mv = _mm256_srai_epi16(sv, 15);
  __m256i su5 = _mm256_slli_epi16(su, 5);
  *aB = _mm256_sub_epi16(_mm256_mulhi_epi16(su5, _mm256_set1_epi16(3629)), mu);
  *aR = _mm256_sub_epi16(_mm256_mulhi_epi16(_mm256_slli_epi16(sv, 3), _mm256_set1_epi16(11485)), mv);
  __m256i gb = _mm256_mulhi_epi16(su5, _mm256_set1_epi16(705));
  __m256i gr = _mm256_mulhi_epi16(_mm256_slli_epi16(sv, 6), _mm256_set1_epi16(731));
  *aG = _mm256_sub_epi16(_mm256_add_epi16(mu, mv), _mm256_add_epi16(gb, gr));
}

// The byte shuffles and blend masks that interleave 32 pixels. The colour
// vectors hold, in each 16-byte half, the half's even pixels then its odd
// ones (so luma and chroma need no widening or duplication across the
// halves). A half's 48 output bytes are three chunks; in chunk c, byte j
// is colour (c + j) mod 3 (16 = 1 mod 3), so one shuffle per colour brings
// to byte j the pixel that whichever chunk takes that colour there needs,
// and two blends per chunk pick the colours.
struct JpgBgrInterleave {
  alignas(32) uint8_t mSh[3][32];   // per colour: in-half source byte for byte j
  alignas(32) uint8_t mSel[2][32];  // 0xFF where j mod 3 is 1, resp. 2
  constexpr JpgBgrInterleave() : mSh(), mSel() {
    for (int j = 0; j < 32; j++) {
      int k = j % 16;
      for (int ch = 0; ch < 3; ch++) {
        int c = ((ch - k) % 3 + 3) % 3, px = (16 * c + k) / 3;
        mSh[ch][j] = uint8_t(px % 2 ? 8 + px / 2 : px / 2);
      }
      mSel[0][j] = k % 3 == 1 ? 0xFF : 0;
      mSel[1][j] = k % 3 == 2 ? 0xFF : 0;
    }
  }
};
constexpr JpgBgrInterleave kJpgBgrInterleave;

// A table row; unaligned, as the cross-built program need not align its
// constant data to 32 bytes.
JPG_TARGET inline __m256i Jpg_Ld32(const uint8_t *p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)); }

// 32 pixels of blue, green and red bytes (halves of even-then-odd pixels,
// as JpgBgrInterleave) as exactly 96 bytes: three shuffles, six blends and
// the three stores, the crossing of halves done on whole stores.
JPG_TARGET inline void Jpg_Store_Bgr32(__m256i b, __m256i g, __m256i r, uint8_t *aOut) {
  const JpgBgrInterleave &k = kJpgBgrInterleave;
  const __m256i s1 = Jpg_Ld32(k.mSel[0]), s2 = Jpg_Ld32(k.mSel[1]);
  b = _mm256_shuffle_epi8(b, Jpg_Ld32(k.mSh[0]));
  g = _mm256_shuffle_epi8(g, Jpg_Ld32(k.mSh[1]));
  r = _mm256_shuffle_epi8(r, Jpg_Ld32(k.mSh[2]));
  __m256i p0 = _mm256_blendv_epi8(_mm256_blendv_epi8(b, g, s1), r, s2);
  __m256i p1 = _mm256_blendv_epi8(_mm256_blendv_epi8(g, r, s1), b, s2);
  __m256i p2 = _mm256_blendv_epi8(_mm256_blendv_epi8(r, b, s1), g, s2);
  _mm256_storeu_si256(reinterpret_cast<__m256i *>(aOut), _mm256_permute2x128_si256(p0, p1, 0x20));
  _mm256_storeu_si256(reinterpret_cast<__m256i *>(aOut + 32), _mm256_permute2x128_si256(p2, p0, 0x30));
  _mm256_storeu_si256(reinterpret_cast<__m256i *>(aOut + 64), _mm256_permute2x128_si256(p1, p2, 0x31));
}

// A 16-bit lane's low and high bytes: the even and the odd pixels of 32.
JPG_TARGET inline void Jpg_Split32(const uint8_t *p, __m256i *aEven, __m256i *aOdd) {
  __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
  *aEven = _mm256_and_si256(v, _mm256_set1_epi16(0xFF));
  *aOdd = _mm256_srli_epi16(v, 8);
}

// The chroma terms of 32 pixels, in the even and odd pixels' order of
// Jpg_Split32: b[0] the even pixels' blue terms, b[1] the odd ones', and so
// on. aHalf: sixteen chroma samples, each serving an even pixel and the odd
// one after it.
JPG_TARGET inline void Jpg_Terms32(const uint8_t *aCb, const uint8_t *aCr, bool aHalf, __m256i *b, __m256i *g,
                                   __m256i *r) {
  if (aHalf) {
    __m256i u = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(aCb)));
    __m256i v = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(aCr)));
    Jpg_Chroma_Terms16(u, v, &b[0], &g[0], &r[0]);
    b[1] = b[0], g[1] = g[0], r[1] = r[0];
    return;
  }
  __m256i u[2], v[2];
  Jpg_Split32(aCb, &u[0], &u[1]);
  Jpg_Split32(aCr, &v[0], &v[1]);
  for (int i = 0; i < 2; i++) Jpg_Chroma_Terms16(u[i], v[i], &b[i], &g[i], &r[i]);
}

// The even and odd pixels' sums of luma and a term, clamped to bytes.
JPG_TARGET inline __m256i Jpg_Pack_Sum(__m256i aEven, __m256i aOdd, const __m256i *t) {
  return _mm256_packus_epi16(_mm256_add_epi16(aEven, t[0]), _mm256_add_epi16(aOdd, t[1]));
}

// 32 pixels of luma aY with their chroma terms as blue-green-red bytes.
JPG_TARGET inline void Jpg_Ycc_Store32(const uint8_t *aY, const __m256i *b, const __m256i *g, const __m256i *r,
                                       uint8_t *aOut) {
  __m256i ye, yo;
  Jpg_Split32(aY, &ye, &yo);
  Jpg_Store_Bgr32(Jpg_Pack_Sum(ye, yo, b), Jpg_Pack_Sum(ye, yo, g), Jpg_Pack_Sum(ye, yo, r), aOut);
}

JPG_TARGET uint32_t Jpg_Avx2_Ycc_Row(const uint8_t *aY, const uint8_t *aCb, const uint8_t *aCr, uint32_t aW, bool aHalf,
                                     uint8_t *aOut) {
  uint32_t x = 0;
  for (; x + 32 <= aW; x += 32) {
    __m256i b[2], g[2], r[2];
    uint32_t cx = aHalf ? x / 2 : x;
    Jpg_Terms32(aCb + cx, aCr + cx, aHalf, b, g, r);
    Jpg_Ycc_Store32(aY + x, b, g, r, aOut + 3 * size_t(x));
  }
  return x;
}

// Two rows of luma over one row of chroma at half their width: the terms
// made once serve both.
JPG_TARGET uint32_t Jpg_Avx2_Ycc_Row2(const uint8_t *aY0, const uint8_t *aY1, const uint8_t *aCb, const uint8_t *aCr,
                                      uint32_t aW, uint8_t *aOut0, uint8_t *aOut1) {
  uint32_t x = 0;
  for (; x + 32 <= aW; x += 32) {
    __m256i b[2], g[2], r[2];
    Jpg_Terms32(aCb + x / 2, aCr + x / 2, true, b, g, r);
    Jpg_Ycc_Store32(aY0 + x, b, g, r, aOut0 + 3 * size_t(x));
    Jpg_Ycc_Store32(aY1 + x, b, g, r, aOut1 + 3 * size_t(x));
  }
  return x;
}

// Eight blue-green-red pixels (24 bytes) as three vectors of 16-bit samples.
JPG_TARGET inline void Jpg_Load_Bgr8_Shuffle(const uint8_t *p, __m128i *aB, __m128i *aG, __m128i *aR) {
  __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
  __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8));
  const char z = -1;
  *aB = _mm_or_si128(_mm_shuffle_epi8(v0, _mm_setr_epi8(0, z, 3, z, 6, z, 9, z, 12, z, 15, z, z, z, z, z)),
                     _mm_shuffle_epi8(v1, _mm_setr_epi8(z, z, z, z, z, z, z, z, z, z, z, z, 10, z, 13, z)));
  *aG = _mm_or_si128(_mm_shuffle_epi8(v0, _mm_setr_epi8(1, z, 4, z, 7, z, 10, z, 13, z, z, z, z, z, z, z)),
                     _mm_shuffle_epi8(v1, _mm_setr_epi8(z, z, z, z, z, z, z, z, z, z, 8, z, 11, z, 14, z)));
  *aR = _mm_or_si128(_mm_shuffle_epi8(v0, _mm_setr_epi8(2, z, 5, z, 8, z, 11, z, 14, z, z, z, z, z, z, z)),
                     _mm_shuffle_epi8(v1, _mm_setr_epi8(z, z, z, z, z, z, z, z, z, z, 9, z, 12, z, 15, z)));
}

// ((p x b + q x g + s x r) >> 10) + aAdd for sixteen pixels, 32-bit, as
// Jpg_Weigh in each half.
JPG_TARGET inline void Jpg_Weigh16(__m256i bgl, __m256i bgh, __m256i rl, __m256i rh, int p, int q, int s, int aAdd,
                                   __m256i *aL, __m256i *aH) {
  const __m256i kbg = _mm256_set1_epi32(int32_t((uint32_t(p) & 0xFFFF) | uint32_t(q) << 16));
  const __m256i kr = _mm256_set1_epi32(int32_t(uint32_t(s) & 0xFFFF)), add = _mm256_set1_epi32(aAdd);
  *aL = _mm256_add_epi32(_mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(bgl, kbg), _mm256_madd_epi16(rl, kr)), 10), add);
  *aH = _mm256_add_epi32(_mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(bgh, kbg), _mm256_madd_epi16(rh, kr)), 10), add);
}

// Sixteen 32-bit results (as halves of eight in *aL, *aH per wide half)
// stored as 16-bit, all of them or (aHalf) the even pixels' eight.
JPG_TARGET inline void Jpg_Store16(__m256i aL, __m256i aH, bool aHalf, int16_t *aOut) {
  if (!aHalf) {
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(aOut), _mm256_packs_epi32(aL, aH));
    return;
  }
  __m256i l = _mm256_shuffle_epi32(aL, _MM_SHUFFLE(3, 1, 2, 0)), h = _mm256_shuffle_epi32(aH, _MM_SHUFFLE(3, 1, 2, 0));
  __m256i e = _mm256_unpacklo_epi64(l, h);
  __m256i p = _mm256_permute4x64_epi64(_mm256_packs_epi32(e, e), _MM_SHUFFLE(3, 1, 2, 0));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(aOut), _mm256_castsi256_si128(p));
}

JPG_TARGET uint32_t Jpg_Avx2_Bgr_Row(const uint8_t *aBgr, uint32_t aW, bool aHalf, int16_t *aY, int16_t *aCb,
                                     int16_t *aCr) {
  uint32_t x = 0;
  const __m256i zero = _mm256_setzero_si256();
  for (; x + 16 <= aW; x += 16) {
    __m128i b0, g0, r0, b1, g1, r1;
    Jpg_Load_Bgr8_Shuffle(aBgr + 3 * x, &b0, &g0, &r0);
    Jpg_Load_Bgr8_Shuffle(aBgr + 3 * x + 24, &b1, &g1, &r1);
    __m256i b = _mm256_inserti128_si256(_mm256_castsi128_si256(b0), b1, 1);
    __m256i g = _mm256_inserti128_si256(_mm256_castsi128_si256(g0), g1, 1);
    __m256i r = _mm256_inserti128_si256(_mm256_castsi128_si256(r0), r1, 1);
    __m256i bgl = _mm256_unpacklo_epi16(b, g), bgh = _mm256_unpackhi_epi16(b, g);
    __m256i rl = _mm256_unpacklo_epi16(r, zero), rh = _mm256_unpackhi_epi16(r, zero);
    __m256i l, h;
    Jpg_Weigh16(bgl, bgh, rl, rh, 117, 601, 306, -128, &l, &h);
    Jpg_Store16(l, h, false, aY + x);
    Jpg_Weigh16(bgl, bgh, rl, rh, 512, -339, -173, 0, &l, &h);
    Jpg_Store16(l, h, aHalf, aHalf ? aCb + x / 2 : aCb + x);
    Jpg_Weigh16(bgl, bgh, rl, rh, -83, -429, 512, 0, &l, &h);
    Jpg_Store16(l, h, aHalf, aHalf ? aCr + x / 2 : aCr + x);
  }
  for (; x + 8 <= aW; x += 8) {
    __m128i b, g, r;
    Jpg_Load_Bgr8_Shuffle(aBgr + 3 * x, &b, &g, &r);
    Jpg_Bgr_To_Ycc(b, g, r, aHalf, aY + x, aHalf ? aCb + x / 2 : aCb + x, aHalf ? aCr + x / 2 : aCr + x);
  }
  return x;
}

// As the SSE2 swap (jpegsse2.cpp), 96 bytes (32 pixels) a step.
JPG_TARGET void Png_Avx2_Swap3(const uint8_t *aIn, uint8_t *aOut, size_t aW) {
  __m256i on[3], back[3], stay[3];
  for (int j = 0; j < 3; j++) {
    uint8_t m[2][32];
    for (int i = 0; i < 32; i++) {
      m[0][i] = (32 * j + i) % 3 == 0 ? 0xFF : 0;
      m[1][i] = (32 * j + i) % 3 == 2 ? 0xFF : 0;
    }
    on[j] = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(m[0]));
    back[j] = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(m[1]));
    stay[j] = _mm256_andnot_si256(_mm256_or_si256(on[j], back[j]), _mm256_set1_epi8(-1));
  }
  img_swap_rb_row(aIn, aOut, aW ? 1 : 0, 3);
  size_t x = 1;
  for (; 3 * x + 98 <= 3 * aW; x += 32) {
    const uint8_t *p = aIn + 3 * x;
    __m256i o[3];
    for (int j = 0; j < 3; j++) {
      __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32 * j));
      __m256i n = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32 * j + 2));
      __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32 * j - 2));
      o[j] = _mm256_or_si256(_mm256_and_si256(a, stay[j]),
                             _mm256_or_si256(_mm256_and_si256(n, on[j]), _mm256_and_si256(b, back[j])));
    }
    for (int j = 0; j < 3; j++) _mm256_storeu_si256(reinterpret_cast<__m256i *>(aOut + 3 * x + 32 * j), o[j]);
  }
  if (x < aW) img_swap_rb_row(aIn + 3 * x, aOut + 3 * x, aW - x, 3);
}

JPG_TARGET void Png_Avx2_Swap_Row(const uint8_t *aIn, uint8_t *aOut, size_t aW, int aBytes) {
  if (aBytes == 3) return Png_Avx2_Swap3(aIn, aOut, aW);
  const __m256i order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15,   //
                                         2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
  size_t x = 0;
  for (; x + 8 <= aW; x += 8) {
    __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(aIn + 4 * x));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(aOut + 4 * x), _mm256_shuffle_epi8(v, order));
  }
  if (x < aW) img_swap_rb_row(aIn + 4 * x, aOut + 4 * x, aW - x, 4);
}

JPG_TARGET inline uint32_t Png_Avx2_Total(__m256i v) {
  __m128i h = _mm_add_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
  h = _mm_add_epi32(h, _mm_shuffle_epi32(h, 0x4E));
  h = _mm_add_epi32(h, _mm_shuffle_epi32(h, 0xB1));
  return uint32_t(_mm_cvtsi128_si32(h));
}

// Adler-32 32 bytes a step, as the SSE2 kernel (jpegsse2.cpp): over a run
// of k steps from sums (a, b), b gains 32 k a, 32 times the sum of the
// bytes of the steps before each step, and each step's bytes weighted 32
// down to 1 (pairs of products below 2^15, so the byte multiply-add cannot
// saturate); a gains the bytes. The run is cut to whole steps within
// kPngAdlerRun bytes, so the parts, whose total is b's gain, each stay
// within 32 bits.
JPG_TARGET uint32_t Png_Avx2_Adler(uint32_t aAdler, const uint8_t *aData, size_t aLen) {
  const __m256i zero = _mm256_setzero_si256(), ones = _mm256_set1_epi16(1);
  const __m256i weights = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17,   //
                                           16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
  uint32_t a = aAdler & 0xFFFF, b = aAdler >> 16;
  while (aLen >= 32) {
    size_t steps = aLen / 32;
    if (steps > kPngAdlerRun / 32) steps = kPngAdlerRun / 32;
    aLen -= steps * 32;
    __m256i sum = zero, before = zero, weighted = zero;
    for (size_t k = 0; k < steps; k++, aData += 32) {
      __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(aData));
      before = _mm256_add_epi32(before, sum);
      sum = _mm256_add_epi32(sum, _mm256_sad_epu8(v, zero));
      weighted = _mm256_add_epi32(weighted, _mm256_madd_epi16(_mm256_maddubs_epi16(v, weights), ones));
    }
    b += uint32_t(32 * steps) * a + 32 * Png_Avx2_Total(before) + Png_Avx2_Total(weighted);
    a += Png_Avx2_Total(sum);
    a %= 65521;
    b %= 65521;
  }
  return img_png_adler(b << 16 | a, aData, aLen);
}

// CRC-32 by carry-less multiplication, 64 bytes a step in four lanes of 16
// bytes. A lane's 128 bits, the first byte's low bit the highest power,
// stand for A(x) at some place in the message; folding it F bits further
// on replaces it by a lane congruent to A(x) x^F modulo the polynomial,
// added into the data there. With the register's bit i standing for
// x^(63-i), the product of two such 64-bit halves read as a lane is x a(x)
// k(x), so the first half's constant is x^(F+63) and the second's x^(F-1)
// (mod P), each in the top 32 bits. The remainder of the message then is
// that of its last lane and the bytes after it, which the table code
// finishes from a cleared register.
constexpr uint64_t kCrcFold512[2] = {0x653d982200000000ull, 0xcad38e8f00000000ull};
constexpr uint64_t kCrcFold128[2] = {0x65673b4600000000ull, 0x9ba54c6f00000000ull};

__attribute__((target("avx2,pclmul"))) inline __m128i Png_Crc_Fold(__m128i aLane, __m128i aK, __m128i aData) {
  return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(aLane, aK, 0x00), _mm_clmulepi64_si128(aLane, aK, 0x11)),
                       aData);
}

__attribute__((target("avx2,pclmul"))) uint32_t Png_Clmul_Crc(uint32_t aCrc, const uint8_t *aData, size_t aLen) {
  if (aLen < 64) return img_png_crc32(aCrc, aData, aLen);
  const __m128i k512 = _mm_set_epi64x(int64_t(kCrcFold512[1]), int64_t(kCrcFold512[0]));
  const __m128i k128 = _mm_set_epi64x(int64_t(kCrcFold128[1]), int64_t(kCrcFold128[0]));
  auto load = [](const uint8_t *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); };
  // The register goes into the first four bytes; the rest runs from zero.
  __m128i x0 = _mm_xor_si128(load(aData), _mm_cvtsi32_si128(int32_t(~aCrc))), x1 = load(aData + 16),
          x2 = load(aData + 32), x3 = load(aData + 48);
  aData += 64;
  aLen -= 64;
  for (; aLen >= 64; aData += 64, aLen -= 64) {
    x0 = Png_Crc_Fold(x0, k512, load(aData));
    x1 = Png_Crc_Fold(x1, k512, load(aData + 16));
    x2 = Png_Crc_Fold(x2, k512, load(aData + 32));
    x3 = Png_Crc_Fold(x3, k512, load(aData + 48));
  }
  __m128i x = Png_Crc_Fold(Png_Crc_Fold(Png_Crc_Fold(x0, k128, x1), k128, x2), k128, x3);
  for (; aLen >= 16; aData += 16, aLen -= 16) x = Png_Crc_Fold(x, k128, load(aData));
  alignas(16) uint8_t last[16];
  _mm_store_si128(reinterpret_cast<__m128i *>(last), x);
  return img_png_crc32(img_png_crc32(0xFFFFFFFFu, last, 16), aData, aLen);
}

}  // namespace

// Paeth runs pixel after pixel: wider vectors add nothing, the SSE2 kernel
// serves.
const JpgKernels kJpgAvx2Kernels = {Jpg_Avx2_Idct,    Jpg_Avx2_Ycc_Row, Jpg_Avx2_Fdct,
                                    Jpg_Avx2_Bgr_Row, Jpg_Avx2_Quant,   Png_Avx2_Swap_Row, nullptr, Png_Avx2_Adler,
                                    Png_Clmul_Crc,    Jpg_Avx2_Fdct2,   Jpg_Avx2_Idct2,    Jpg_Avx2_Ycc_Row2};

#undef JPG_TARGET

#else
const JpgKernels kJpgAvx2Kernels = {};
#endif

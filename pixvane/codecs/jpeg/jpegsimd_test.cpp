// The image coders' vector paths against their scalar code: the kernels on
// random, edge and hostile blocks, on every chroma value and on rows of
// every width, and whole JPEG and PNG encodes and decodes compared byte for
// byte under each path the processor has.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "jpegdec.h"
#include "jpegenc.h"
#include "jpegidct.h"
#include "jpegsimd.h"
#include "pngread.h"
#include "pngwrite.h"

namespace {

typedef std::vector<uint8_t> Jpegsimd_Bytes;

// The vector paths this processor has (SSE2 always on x86-64).
std::vector<JpgSimdPath> Vector_Paths() {
  std::vector<JpgSimdPath> v;
  for (JpgSimdPath p : {JpgSimd_Sse2, JpgSimd_Avx2})
    if (p <= Jpg_Simd_Best()) v.push_back(p);
  return v;
}

// The scalar path and every vector path.
std::vector<JpgSimdPath> All_Paths() {
  std::vector<JpgSimdPath> v = Vector_Paths();
  v.insert(v.begin(), JpgSimd_Scalar);
  return v;
}

// Forces a path for one scope, then goes back to the best.
struct ForcePath {
  explicit ForcePath(JpgSimdPath aPath) { EXPECT_EQ(aPath, Jpg_Simd_Force(aPath)); }
  ~ForcePath() { Jpg_Simd_Force(Jpg_Simd_Best()); }
};

TEST(JpegSimd, SwitchTakesEveryPathAndNoneBeyondTheBest) {
  const char *names[] = {"scalar", "SSE2", "AVX2"};
  std::printf("vector paths tested up to %s\n", names[Jpg_Simd_Best()]);
  EXPECT_EQ(JpgSimd_Scalar, Jpg_Simd_Force(JpgSimd_Scalar));
  EXPECT_EQ(img_jpeg_idct, Jpg_Kernels().mIdct);
#if defined(__x86_64__) || defined(_M_X64)
  EXPECT_GE(Jpg_Simd_Best(), JpgSimd_Sse2);
  EXPECT_EQ(JpgSimd_Sse2, Jpg_Simd_Force(JpgSimd_Sse2));
  EXPECT_NE(img_jpeg_idct, Jpg_Kernels().mIdct);
#endif
  EXPECT_EQ(Jpg_Simd_Best(), Jpg_Simd_Force(JpgSimd_Avx2));
  Jpg_Simd_Force(Jpg_Simd_Best());
}

// The transforms' multipliers are constants in the code: each is the
// rounded c(u)/2 cos((2y+1)u pi/16) in 11 fractional bits.
TEST(JpegSimd, TransformMultipliersFollowTheirFormula) {
  const double pi = 3.14159265358979323846;
  for (int u = 0; u < 8; u++)
    for (int y = 0; y < 4; y++) {
      double cu = u == 0 ? std::sqrt(0.5) : 1.0;
      EXPECT_EQ(std::lround(cu / 2 * std::cos((2 * y + 1) * u * pi / 16) * 2048), Jpg_Dct_Table()[u][y]) << u << " " << y;
    }
}

// Coefficient blocks of every kind the kernels tell apart: DC alone, zero
// upper rows or columns, typical sparse blocks, full random ones, values
// around the bounds of the shorter transforms and the 16-bit extremes.
std::vector<std::vector<int16_t>> Idct_Blocks() {
  std::mt19937 rng(11);
  std::vector<std::vector<int16_t>> v;
  auto rnd = [&](int lo, int hi) { return int16_t(std::uniform_int_distribution<int>(lo, hi)(rng)); };
  for (int dc = -32768; dc <= 32767; dc += 97) {
    std::vector<int16_t> b(64, 0);
    b[0] = int16_t(dc);
    v.push_back(b);
  }
  for (int i = 0; i < 40000; i++) {
    std::vector<int16_t> b(64, 0);
    int kind = i % 8, mag = i % 3 == 0 ? 6000 : i % 3 == 1 ? 1500 : 32767;
    for (int k = 0; k < 64; k++) {
      int y = k / 8, x = k % 8;
      bool on = kind == 0   ? true
                : kind == 1 ? y < 4
                : kind == 2 ? x < 4
                : kind == 3 ? (x < 4 && y < 4)
                : kind == 4 ? rng() % 6 == 0
                : kind == 5 ? k < 3
                : kind == 6 ? (k == 0 || k == 63)
                            : rng() % 2 == 0;
      if (on) b[k] = rnd(-mag, mag);
    }
    if (kind == 7) b[rng() % 64] = int16_t(rng() % 2 ? 6001 : -6001);
    v.push_back(b);
  }
  // The largest first-pass sums at and just beyond the bound of the short
  // second pass (1550): every coefficient at the bound with the sign of its
  // multiplier for one output row, in both signs.
  for (int mag : {1549, 1550, 1551, 1700})
    for (int y = 0; y < 8; y++)
      for (int sign : {1, -1}) {
        std::vector<int16_t> b(64);
        for (int k = 0; k < 64; k++) {
          int u = k / 8, m = y < 4 ? Jpg_Dct_Table()[u][y] : (u % 2 ? -1 : 1) * Jpg_Dct_Table()[u][7 - y];
          b[k] = int16_t(sign * (m < 0 ? -mag : mag));
        }
        v.push_back(b);
      }
  // Horizontal frequencies alone (every column of DC alone, all rows alike)
  // and vertical ones alone.
  for (int i = 0; i < 2000; i++) {
    std::vector<int16_t> b(64, 0);
    int mag = i % 2 ? 32767 : 900;
    for (int k = 0; k < 8; k++) b[i % 4 < 2 ? k : 8 * k] = rnd(-mag, mag);
    v.push_back(b);
  }
  std::vector<int16_t> top(64, 32767), bottom(64, -32768), alt(64);
  for (int k = 0; k < 64; k++) alt[k] = int16_t(k % 2 ? 32767 : -32768);
  v.push_back(top);
  v.push_back(bottom);
  v.push_back(alt);
  return v;
}

// The scalar transform is the sums of the table's products, each pass
// rounded and clamped, whatever shortcuts it takes (shared products, DC
// alone, halves, rows alike): here those sums are made plainly.
TEST(JpegSimd, InverseDctIsTheTableSums) {
  auto m = [](int u, int y) { return y < 4 ? Jpg_Dct_Table()[u][y] : (u % 2 ? -1 : 1) * Jpg_Dct_Table()[u][7 - y]; };
  std::vector<std::vector<int16_t>> blocks = Idct_Blocks();
  for (size_t i = 0; i < blocks.size(); i++) {
    const int16_t *b = blocks[i].data();
    int tmp[64];
    for (int x = 0; x < 8; x++)
      for (int y = 0; y < 8; y++) {
        long s = 0;
        for (int u = 0; u < 8; u++) s += long(m(u, y)) * b[u * 8 + x];
        tmp[y * 8 + x] = int(std::clamp((s + 128) >> 8, -(1L << 17), 1L << 17));
      }
    uint8_t want[64], got[64];
    for (int y = 0; y < 8; y++)
      for (int x = 0; x < 8; x++) {
        long s = 0;
        for (int u = 0; u < 8; u++) s += long(m(u, x)) * tmp[y * 8 + u];
        want[y * 8 + x] = uint8_t(std::clamp((s + (1 << 13)) >> 14, -127L, 127L) + 128);
      }
    alignas(16) int16_t blk[64];
    memcpy(blk, b, sizeof blk);
    img_jpeg_idct(blk, got, 8);
    ASSERT_EQ(0, memcmp(want, got, sizeof want)) << "block " << i;
  }
}

TEST(JpegSimd, InverseDctMatchesScalarOnEveryBlockKind) {
  std::vector<std::vector<int16_t>> blocks = Idct_Blocks();
  for (JpgSimdPath p : Vector_Paths()) {
    ForcePath f(p);
    auto idct = Jpg_Kernels().mIdct;
    for (size_t i = 0; i < blocks.size(); i++) {
      alignas(16) int16_t blk[64];
      memcpy(blk, blocks[i].data(), sizeof blk);
      uint8_t want[8 * 24], got[8 * 24];
      memset(want, 0xA5, sizeof want);
      memset(got, 0xA5, sizeof got);
      img_jpeg_idct(blk, want + 3, 24);
      idct(blk, got + 3, 24);   // a stride wider than the block, an odd start
      ASSERT_EQ(0, memcmp(want, got, sizeof want)) << "path " << p << " block " << i;
      if (auto idct2 = Jpg_Kernels().mIdct2) {   // the pair: this block and the next (of another kind)
        alignas(16) int16_t next[64];
        memcpy(next, blocks[(i + 1) % blocks.size()].data(), sizeof next);
        uint8_t want2[8 * 24], gotA[8 * 24], gotB[8 * 24];
        memset(want2, 0xA5, sizeof want2);
        memset(gotA, 0xA5, sizeof gotA);
        memset(gotB, 0xA5, sizeof gotB);
        img_jpeg_idct(next, want2 + 3, 24);
        idct2(blk, next, gotA + 3, gotB + 3, 24);
        ASSERT_EQ(0, memcmp(want, gotA, sizeof want)) << "path " << p << " block " << i;
        ASSERT_EQ(0, memcmp(want2, gotB, sizeof want2)) << "path " << p << " block " << i;
      }
    }
  }
}

TEST(JpegSimd, ForwardDctMatchesScalarOnRandomAndExtremeBlocks) {
  std::mt19937 rng(5);
  for (JpgSimdPath p : Vector_Paths()) {
    ForcePath f(p);
    auto fdct = Jpg_Kernels().mFdct;
    for (int i = 0; i < 30000; i++) {
      int16_t in[8 * 20];
      for (int k = 0; k < 8 * 20; k++) {
        int v = int(rng() % 256) - 128;
        if (i % 4 == 1) v = (rng() % 2) ? 127 : -128;           // the extremes
        if (i % 4 == 2) v = int((k % 20) * 13 % 256) - 128;     // smooth
        in[k] = int16_t(v);
      }
      int32_t want[64], got[64];
      img_jpeg_fdct(in + 5, 20, want);
      fdct(in + 5, 20, got);
      ASSERT_EQ(0, memcmp(want, got, sizeof want)) << "path " << p << " block " << i;
      if (auto fdct2 = Jpg_Kernels().mFdct2) {   // the pair: this block and the one two samples on
        int32_t want2[64], gotA[64], gotB[64];
        img_jpeg_fdct(in + 7, 20, want2);
        fdct2(in + 5, in + 7, 20, gotA, gotB);
        ASSERT_EQ(0, memcmp(want, gotA, sizeof want)) << "path " << p << " block " << i;
        ASSERT_EQ(0, memcmp(want2, gotB, sizeof want2)) << "path " << p << " block " << i;
      }
    }
  }
}

// Transforms over the whole range the forward DCT gives (and beyond, up to
// 2^17), through tables from all ones to all 255: quotients, the AC limit
// of 1023 and the non-zero mask.
TEST(JpegSimd, QuantizationMatchesScalar) {
  std::mt19937 rng(3);
  for (JpgSimdPath p : Vector_Paths()) {
    ForcePath f(p);
    for (int i = 0; i < 20000; i++) {
      JpgQuantTab t;
      for (int z = 0; z < 64; z++)
        Jpg_Quant_Entry(t, z, i % 5 == 0 ? 1 : i % 5 == 1 ? 255 : i % 5 == 2 ? 1u << rng() % 8 : 1 + rng() % 255);
      alignas(16) int32_t coef[64];
      int range = i % 3 == 0 ? 1 << 17 : i % 3 == 1 ? 8192 : 64;
      for (int z = 0; z < 64; z++) coef[z] = rng() % 4 == 0 ? 0 : int32_t(rng() % (2 * range + 1)) - range;
      alignas(16) int16_t want[64], got[64];
      uint64_t wm = img_jpeg_quantize(coef, t, want), gm = Jpg_Kernels().mQuant(coef, t, got);
      ASSERT_EQ(wm, gm) << "path " << p << " block " << i;
      ASSERT_EQ(0, memcmp(want, got, sizeof want)) << "path " << p << " block " << i;
    }
  }
}

// The lanes' multiply and shift against the division, for every table
// entry and every magnitude up to 2^17, with the product kept in 32 bits.
TEST(JpegSimd, QuotientsByMultiplyAndShiftAreExactForEveryEntry) {
  JpgQuantTab t;
  for (uint32_t q = 1; q <= 255; q++) {
    Jpg_Quant_Entry(t, 0, q);
    for (uint32_t a = 0; a <= 1u << 17; a++) {
      uint32_t m = (a + t.mHalf[0]) >> 3;
      uint64_t prod = uint64_t(m) * t.mMul[0];
      ASSERT_LT(prod, uint64_t(1) << 32) << q << " " << a;
      ASSERT_EQ((a + 4 * q) / (8 * q), uint32_t(prod) >> t.mShift[0]) << q << " " << a;
    }
  }
}

// Every Cb and Cr value against every other, with luma sweeping its range:
// the kernels' arithmetic against the decoder's tables.
TEST(JpegSimd, ColourConversionMatchesTablesForEveryChromaValue) {
  JpgColour t;
  t.Init();
  for (JpgSimdPath p : Vector_Paths()) {
    ForcePath f(p);
    for (int half = 0; half < 2; half++) {
      uint32_t w = half ? 512 : 256;
      std::vector<uint8_t> y(w), cb(256), cr(256), got(3 * w + 64), want(3 * w);
      for (int v = 0; v < 256; v++) {
        for (uint32_t x = 0; x < 256; x++) {
          cb[x] = uint8_t(x);
          cr[x] = uint8_t(v);
        }
        for (uint32_t x = 0; x < w; x++) y[x] = uint8_t(x * 37 + v * 11);
        uint32_t done = Jpg_Kernels().mYccRow(y.data(), cb.data(), cr.data(), w, half, got.data());
        ASSERT_EQ(w, done);
        for (uint32_t x = 0; x < w; x++) {
          int u = cb[half ? x / 2 : x], l = y[x];
          want[3 * x] = t.Range(l + t.mB[u]);
          want[3 * x + 1] = t.Range(l - t.mGb[u] - t.mGr[v]);
          want[3 * x + 2] = t.Range(l + t.mR[v]);
        }
        // and the other way round: Cr sweeping, Cb fixed
        ASSERT_EQ(0, memcmp(want.data(), got.data(), want.size())) << "path " << p << " cr " << v;
        std::swap(cb, cr);
        Jpg_Kernels().mYccRow(y.data(), cb.data(), cr.data(), w, half, got.data());
        for (uint32_t x = 0; x < w; x++) {
          int u = cb[half ? x / 2 : x], vv = cr[half ? x / 2 : x], l = y[x];
          want[3 * x] = t.Range(l + t.mB[u]);
          want[3 * x + 1] = t.Range(l - t.mGb[u] - t.mGr[vv]);
          want[3 * x + 2] = t.Range(l + t.mR[vv]);
        }
        ASSERT_EQ(0, memcmp(want.data(), got.data(), want.size())) << "path " << p << " cb " << v;
        std::swap(cb, cr);
      }
    }
  }
}

// Two rows over one row of halved chroma at once, where a path has it: the
// same pixels, and as many, as each row alone, at widths around the step.
TEST(JpegSimd, PairedRowsAreEachRowAlone) {
  std::mt19937 rng(5);
  for (JpgSimdPath p : Vector_Paths()) {
    ForcePath f(p);
    auto row2 = Jpg_Kernels().mYccRow2;
    if (!row2) continue;
    for (uint32_t w : {0u, 1u, 31u, 32u, 33u, 63u, 64u, 65u, 100u, 257u}) {
      std::vector<uint8_t> y0(w + 32), y1(w + 32), cb(w / 2 + 32), cr(w / 2 + 32);
      for (auto *v : {&y0, &y1, &cb, &cr})
        for (uint8_t &b : *v) b = uint8_t(rng());
      std::vector<uint8_t> want0(3 * w + 64), want1(3 * w + 64), got0(3 * w + 64), got1(3 * w + 64);
      uint32_t n0 = Jpg_Kernels().mYccRow(y0.data(), cb.data(), cr.data(), w, true, want0.data());
      uint32_t n1 = Jpg_Kernels().mYccRow(y1.data(), cb.data(), cr.data(), w, true, want1.data());
      uint32_t n = row2(y0.data(), y1.data(), cb.data(), cr.data(), w, got0.data(), got1.data());
      ASSERT_EQ(n0, n) << "path " << p << " width " << w;
      ASSERT_EQ(n1, n) << "path " << p << " width " << w;
      ASSERT_TRUE(std::equal(want0.begin(), want0.begin() + 3 * n, got0.begin())) << "path " << p << " width " << w;
      ASSERT_TRUE(std::equal(want1.begin(), want1.begin() + 3 * n, got1.begin())) << "path " << p << " width " << w;
    }
  }
}

// Every value of each of blue, green and red against sweeps of the others,
// through the encoder's conversion; chroma of the even pixels when halved.
TEST(JpegSimd, EncoderConversionMatchesScalarForEveryChannelValue) {
  for (JpgSimdPath p : Vector_Paths()) {
    ForcePath f(p);
    for (int half = 0; half < 2; half++)
      for (int ch = 0; ch < 3; ch++)
        for (int other = 0; other < 256; other += 5) {
          const uint32_t w = 256;
          uint8_t bgr[3 * w];
          for (uint32_t x = 0; x < w; x++) {
            bgr[3 * x + ch] = uint8_t(x);
            bgr[3 * x + (ch + 1) % 3] = uint8_t(other);
            bgr[3 * x + (ch + 2) % 3] = uint8_t(255 - other + x);
          }
          int16_t y[w], cb[w], cr[w];
          ASSERT_EQ(w, Jpg_Kernels().mBgrRow(bgr, w, half, y, cb, cr));
          for (uint32_t x = 0; x < w; x++) {
            int b = bgr[3 * x], g = bgr[3 * x + 1], r = bgr[3 * x + 2];
            ASSERT_EQ(((117 * b + 601 * g + 306 * r) >> 10) - 128, y[x]) << x;
            if (half && (x & 1)) continue;
            uint32_t cx = half ? x / 2 : x;
            ASSERT_EQ((512 * b - 339 * g - 173 * r) >> 10, cb[cx]) << x;
            ASSERT_EQ((512 * r - 429 * g - 83 * b) >> 10, cr[cx]) << x;
          }
        }
  }
}

// Rows of every width up to several vector steps and a few long ones,
// pixels of three and four bytes, into a separate row and in place. The
// buffers are exactly the row's size, so a kernel reading or writing a
// byte outside the row fails under the address sanitizer.
TEST(JpegSimd, RowSwapMatchesScalarAtEveryWidth) {
  std::mt19937 rng(5);
  std::vector<size_t> widths;
  for (size_t w = 0; w <= 200; w++) widths.push_back(w);
  for (size_t w : {1000, 4000, 4001, 4002}) widths.push_back(w);
  for (JpgSimdPath p : Vector_Paths()) {
    ForcePath f(p);
    for (int bytes : {3, 4})
      for (size_t w : widths) {
        Jpegsimd_Bytes in(w * bytes);
        for (uint8_t &b : in) b = uint8_t(rng());
        Jpegsimd_Bytes want(in.size()), got(in.size()), inPlace = in;
        img_swap_rb_row(in.data(), want.data(), w, bytes);
        for (size_t x = 0; x < w; x++) {   // the reference itself, by definition
          ASSERT_EQ(in[x * bytes + 2], want[x * bytes]);
          ASSERT_EQ(in[x * bytes], want[x * bytes + 2]);
        }
        Jpg_Kernels().mSwapRow(in.data(), got.data(), w, bytes);
        ASSERT_EQ(want, got) << "path " << p << " width " << w << " bytes " << bytes;
        Jpg_Kernels().mSwapRow(inPlace.data(), inPlace.data(), w, bytes);
        ASSERT_EQ(want, inPlace) << "in place, path " << p << " width " << w << " bytes " << bytes;
      }
  }
}

// Rows of every filter distance the reader has, of random bytes, of few
// values (where the three distances tie often) and of extremes, in place
// as the reader calls it; the row above is the previous case's result, as
// in an image.
TEST(JpegSimd, PaethMatchesScalarOnEveryDistanceAndTie) {
  std::mt19937 rng(9);
  for (JpgSimdPath p : Vector_Paths()) {
    ForcePath f(p);
    for (int bpp : {1, 2, 3, 4, 6, 8})
      for (size_t len = 0; len <= 240; len++) {
        Jpegsimd_Bytes prior(len), row(len);
        for (int kind = 0; kind < 4; kind++) {
          for (size_t i = 0; i < len; i++) {
            uint32_t v = rng();
            row[i] = kind == 0 ? uint8_t(v) : kind == 1 ? uint8_t(v % 3) : kind == 2 ? uint8_t(v & 1 ? 255 : 0) : uint8_t(i);
          }
          Jpegsimd_Bytes want = row, got = row;
          img_png_paeth_row(want.data(), prior.data(), len, bpp);
          Jpg_Kernels().mPaethRow(got.data(), prior.data(), len, bpp);
          ASSERT_EQ(want, got) << "path " << p << " bpp " << bpp << " len " << len << " kind " << kind;
          prior = want;
        }
      }
  }
}

// Adler-32 against zlib's on every length up to a few vector runs, on long
// runs of 255 (where the sums grow fastest, so a reduction done too late
// overflows) and carried on from a previous checksum, on every path.
TEST(JpegSimd, AdlerMatchesZlibOnEveryPath) {
  std::mt19937 rng(3);
  Jpegsimd_Bytes data(3 * kPngAdlerRun + 100);
  for (uint8_t &b : data) b = uint8_t(rng());
  Jpegsimd_Bytes ones(100000, 255);
  std::vector<JpgSimdPath> paths = Vector_Paths();
  paths.insert(paths.begin(), JpgSimd_Scalar);
  for (JpgSimdPath p : paths) {
    ForcePath f(p);
    for (size_t len = 0; len <= data.size(); len += len < 300 ? 1 : 97) {
      uint32_t want = uint32_t(adler32(1, data.data(), uInt(len)));
      ASSERT_EQ(want, Jpg_Kernels().mAdler(1, data.data(), len)) << "path " << p << " len " << len;
    }
    for (size_t len : {kPngAdlerRun - 1, kPngAdlerRun, kPngAdlerRun + 16, ones.size()}) {
      uint32_t start = uint32_t(adler32(1, data.data(), 777));
      uint32_t want = uint32_t(adler32(start, ones.data(), uInt(len)));
      ASSERT_EQ(want, Jpg_Kernels().mAdler(start, ones.data(), len)) << "path " << p << " len " << len;
    }
  }
}

// CRC-32 against zlib's on every length up to a few hundred bytes and on
// long blocks, from several starting values and an unaligned start, on
// every path.
TEST(JpegSimd, CrcMatchesZlibOnEveryPath) {
  std::mt19937 rng(4);
  Jpegsimd_Bytes data(70000);
  for (uint8_t &b : data) b = uint8_t(rng());
  std::vector<JpgSimdPath> paths = Vector_Paths();
  paths.insert(paths.begin(), JpgSimd_Scalar);
  for (JpgSimdPath p : paths) {
    ForcePath f(p);
    for (uint32_t start : {0u, 0xFFFFFFFFu, 0x12345678u})
      for (size_t len = 0; len + 3 <= data.size(); len += len < 400 ? 1 : 4099) {
        uint32_t want = uint32_t(crc32(start, data.data() + 3, uInt(len)));
        ASSERT_EQ(want, Jpg_Kernels().mCrc(start, data.data() + 3, len))
            << "path " << p << " len " << len << " start " << start;
      }
  }
}

// The scalar predictor against the definition, on a grid of (left, above,
// upper-left) triples with every tie among them: a two-byte row whose
// first byte reconstructs to the left value.
TEST(JpegSimd, PaethReferenceFollowsTheDefinition) {
  for (int a = 0; a < 256; a += 5)
    for (int b = 0; b < 256; b += 3)
      for (int c = 0; c < 256; c += 1 + (a + b) % 7) {
        int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        int want = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        uint8_t row[2] = {uint8_t(a - c), 17}, prior[2] = {uint8_t(c), uint8_t(b)};
        img_png_paeth_row(row, prior, 2, 1);
        ASSERT_EQ(a, row[0]);
        ASSERT_EQ(uint8_t(want + 17), row[1]) << a << " " << b << " " << c;
      }
}

// Images whose widths leave every remainder of the vector steps, in every
// depth the writer takes, with noise among smooth areas.
void Jpegsimd_Make(ImgDib *d, int w, int h, int bits, uint32_t aSeed, bool aGreyTable) {
  d->mHdr = ImgHeader();
  d->mHdr.mWidth = w;
  d->mHdr.mHeight = h;
  d->mHdr.mBits = bits;
  d->mRowBytes = Img_Row_Bytes(w, bits);
  d->mPix.Alloc(d->mRowBytes * h, true);
  std::mt19937 rng(aSeed);
  for (int i = 0; i < 256; i++)
    for (int c = 0; c < 3; c++) d->mHdr.mPal[i][c] = aGreyTable ? uint8_t(i) : uint8_t(rng());
  int bpp = bits / 8;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      for (int c = 0; c < bpp; c++) {
        double s = 128 + 100 * std::sin(x / (3.0 + c) + aSeed) * std::cos(y / (4.0 + c));
        d->Row(y)[x * bpp + c] = (x / 9 + y / 7) % 5 == 0 ? uint8_t(rng()) : uint8_t(s);
      }
}

Jpegsimd_Bytes Jpegsimd_Encode(const ImgDib &d) {
  ImgSink out;
  EXPECT_EQ(0, Jpg_Write_Mem(&d.mHdr, Img_Dib_Source, const_cast<ImgDib *>(&d), &out));
  return Jpegsimd_Bytes(out.Data(), out.Data() + out.Size());
}

Jpegsimd_Bytes Jpegsimd_Decode(const Jpegsimd_Bytes &f) {
  ImgDib d;
  EXPECT_EQ(0, Img_Dib_Decode(Jpg_Read_Mem, f.data(), f.size(), &d));
  return Jpegsimd_Bytes(d.mPix.Data(), d.mPix.Data() + d.mRowBytes * size_t(d.mHdr.mHeight));
}

// At qualities from coarse to every table entry 1.
TEST(JpegSimd, WholeEncodesAndDecodesAreTheScalarBytes) {
  const int widths[] = {1, 7, 15, 16, 17, 31, 33, 64, 101};
  const int bits[] = {8, 8, 24, 32};
  const int qualities[] = {10, 75, 100};
  int n = 0;
  for (int q : qualities) {
    img_jpeg_set_quality(q);
    for (int w : widths)
      for (int bi = 0; bi < 4; bi++) {
        ImgDib d;
        Jpegsimd_Make(&d, w, 9 + w % 11, bits[bi], uint32_t(w * 7 + bi), bi == 0);
        Jpg_Simd_Force(JpgSimd_Scalar);
        Jpegsimd_Bytes file = Jpegsimd_Encode(d), pix = Jpegsimd_Decode(file);
        for (JpgSimdPath p : Vector_Paths()) {
          ForcePath f(p);
          ASSERT_EQ(file, Jpegsimd_Encode(d)) << "path " << p << " width " << w << " bits " << bits[bi] << " q " << q;
          ASSERT_EQ(pix, Jpegsimd_Decode(file)) << "path " << p << " width " << w << " bits " << bits[bi] << " q " << q;
        }
        n++;
      }
  }
  Jpg_Simd_Force(Jpg_Simd_Best());
  img_jpeg_set_quality(75);
  EXPECT_EQ(108, n);
}

// Pictures made with integers alone (the same on every system): a photo
// (gradients, noise, inverted patches) or a drawing (flat areas, thin
// lines), in every depth the writer takes.
void Make_Pinned(ImgDib *d, int w, int h, int bits, bool aPhoto) {
  d->mHdr = ImgHeader();
  d->mHdr.mWidth = w;
  d->mHdr.mHeight = h;
  d->mHdr.mBits = bits;
  d->mRowBytes = Img_Row_Bytes(w, bits);
  d->mPix.Alloc(d->mRowBytes * h, true);
  uint32_t s = 7;
  for (int i = 0; i < 256; i++)
    for (int c = 0; c < 3; c++) d->mHdr.mPal[i][c] = uint8_t(bits == 8 && !aPhoto ? i * (c + 1) : i);
  int bpp = bits / 8;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      for (int c = 0; c < bpp; c++) {
        s = s * 1664525u + 1013904223u;
        int v;
        if (aPhoto) {
          v = (x * (c + 1) * 255 / (w + 1) + y * (4 - c) * 255 / (h + 1)) / 2 + int((s >> 24) & 31) - 16;
          if ((x / 13 + y / 11) % 5 == 0) v = 255 - v;
        } else {
          v = ((x / 24 + y / 16) % 4) * 60 + c * 20;
          if (x % 29 == 0 || y % 23 == 0 || (x + y) % 41 == 0) v = 255;
        }
        d->Row(y)[x * bpp + c] = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
      }
}

// The files the writer makes are pinned by their CRC-32, and so are the
// pixels the reader makes of them: a change of any stored byte, on any
// path, shows here (the comparisons above only hold the paths together).
TEST(JpegSimd, StoredBytesAreThePinnedOnes) {
  struct Case {
    int mQuality, mBits;
    bool mPhoto;
    uint32_t mFile, mPixels;
  };
  const Case cases[] = {
      {10, 8, true, 0x7bf380fd, 0x6569473f},    {10, 24, true, 0xd6bae591, 0x5bfd1ff6},
      {10, 32, false, 0xd2bb41d4, 0x163469b6},  {75, 8, false, 0xe00d5dd8, 0x92c996fd},
      {75, 24, true, 0xf44e1278, 0x32b56fdb},   {75, 24, false, 0x346c841e, 0xbd2d9fef},
      {75, 32, true, 0x10832155, 0x311d1936},   {90, 24, true, 0x80f44b66, 0xdf4131fc},
      {90, 24, false, 0x12be1a2f, 0x782e5b60},  {100, 8, true, 0xa8064db4, 0x09ac6e84},
      {100, 24, true, 0xfac63050, 0x5651fa5d},  {100, 32, false, 0xeb75493a, 0x55c1d7c2},
  };
  const int widths[] = {1, 17, 131, 333};
  for (const Case &c : cases) {
    img_jpeg_set_quality(c.mQuality);
    uint32_t file = 0, pix = 0;
    for (int w : widths) {
      ImgDib d;
      Make_Pinned(&d, w, 5 + w % 43, c.mBits, c.mPhoto);
      const uint32_t file0 = file, pix0 = pix;
      for (JpgSimdPath p : All_Paths()) {
        ForcePath f(p);
        Jpegsimd_Bytes enc = Jpegsimd_Encode(d), dec = Jpegsimd_Decode(enc);
        uint32_t fc = uint32_t(crc32(file0, enc.data(), uInt(enc.size())));
        uint32_t pc = uint32_t(crc32(pix0, dec.data(), uInt(dec.size())));
        if (p == JpgSimd_Scalar) {
          file = fc;
          pix = pc;
        } else {
          ASSERT_EQ(file, fc) << "path " << p << " width " << w;
          ASSERT_EQ(pix, pc) << "path " << p << " width " << w;
        }
      }
    }
    EXPECT_EQ(c.mFile, file) << "quality " << c.mQuality << " bits " << c.mBits << " photo " << c.mPhoto;
    EXPECT_EQ(c.mPixels, pix) << "quality " << c.mQuality << " bits " << c.mBits << " photo " << c.mPhoto;
  }
  img_jpeg_set_quality(75);
}

// PNG files of truecolour images with and without alpha, widths on both
// sides of the swap kernels' steps, written and read under each path.
TEST(JpegSimd, WholePngWritesAndReadsAreTheScalarBytes) {
  const int widths[] = {1, 2, 16, 17, 18, 33, 34, 49, 50, 97, 100, 101, 1001};
  for (int w : widths)
    for (int bits : {24, 32}) {
      ImgDib d, back;
      Jpegsimd_Make(&d, w, 5 + w % 7, bits, uint32_t(w * 3 + bits), false);
      Jpg_Simd_Force(JpgSimd_Scalar);
      ImgSink ref;
      ASSERT_EQ(0, Png_Write_Mem(&d.mHdr, Img_Dib_Source, &d, &ref));
      Jpegsimd_Bytes file(ref.Data(), ref.Data() + ref.Size());
      ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, file.data(), file.size(), &back));
      Jpegsimd_Bytes pix(back.mPix.Data(), back.mPix.Data() + back.mPix.Size());
      for (JpgSimdPath p : Vector_Paths()) {
        ForcePath f(p);
        ImgSink out;
        ASSERT_EQ(0, Png_Write_Mem(&d.mHdr, Img_Dib_Source, &d, &out));
        ASSERT_EQ(file, Jpegsimd_Bytes(out.Data(), out.Data() + out.Size())) << "path " << p << " width " << w << " bits " << bits;
        ImgDib again;
        ASSERT_EQ(0, Img_Dib_Decode(Png_Read_Mem, file.data(), file.size(), &again));
        ASSERT_EQ(pix, Jpegsimd_Bytes(again.mPix.Data(), again.mPix.Data() + again.mPix.Size()))
            << "path " << p << " width " << w << " bits " << bits;
      }
      if (bits == 24) {
        EXPECT_EQ(0, memcmp(d.mPix.Data(), pix.data(), pix.size())) << w;
      }
    }
  Jpg_Simd_Force(Jpg_Simd_Best());
}

}  // namespace

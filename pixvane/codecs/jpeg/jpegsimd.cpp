// The switch among the image coders' kernel sets: chosen once from what the
// processor has, or forced by a test.
#include "jpegsimd.h"

#include <zlib.h>

#include "jpegidct.h"
#include "jpegtab.h"

namespace {

uint32_t Jpg_Scalar_Ycc_Row(const uint8_t *, const uint8_t *, const uint8_t *, uint32_t, bool, uint8_t *) {
  return 0;
}
uint32_t Jpg_Scalar_Bgr_Row(const uint8_t *, uint32_t, bool, int16_t *, int16_t *, int16_t *) { return 0; }

const JpgKernels kScalar = {img_jpeg_idct, Jpg_Scalar_Ycc_Row, img_jpeg_fdct, Jpg_Scalar_Bgr_Row, img_jpeg_quantize,
                           img_swap_rb_row, img_png_paeth_row, img_png_adler, img_png_crc32, nullptr, nullptr,
                           nullptr};

#if defined(__x86_64__) || defined(_M_X64)
constexpr bool kX64 = true;
bool Jpg_Has_Avx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("pclmul");
}
#else
constexpr bool kX64 = false;
bool Jpg_Has_Avx2() { return false; }
#endif

// A member a vector set lacks is taken from the set below it.
JpgKernels Jpg_Fill(const JpgKernels &aSet, const JpgKernels &aBelow) {
  JpgKernels k = aSet;
  if (!k.mIdct) k.mIdct = aBelow.mIdct;
  if (!k.mYccRow) k.mYccRow = aBelow.mYccRow;
  if (!k.mFdct) k.mFdct = aBelow.mFdct;
  if (!k.mBgrRow) k.mBgrRow = aBelow.mBgrRow;
  if (!k.mQuant) k.mQuant = aBelow.mQuant;
  if (!k.mSwapRow) k.mSwapRow = aBelow.mSwapRow;
  if (!k.mPaethRow) k.mPaethRow = aBelow.mPaethRow;
  if (!k.mAdler) k.mAdler = aBelow.mAdler;
  if (!k.mCrc) k.mCrc = aBelow.mCrc;
  if (!k.mFdct2) k.mFdct2 = aBelow.mFdct2;
  if (!k.mIdct2) k.mIdct2 = aBelow.mIdct2;
  if (!k.mYccRow2) k.mYccRow2 = aBelow.mYccRow2;
  return k;
}

struct JpgSwitch {
  JpgSimdPath mBest, mPath;
  JpgKernels mK;
  JpgSwitch() {
    mBest = !kX64 ? JpgSimd_Scalar : Jpg_Has_Avx2() ? JpgSimd_Avx2 : JpgSimd_Sse2;
    Set(mBest);
  }
  void Set(JpgSimdPath aPath) {
    mPath = aPath > mBest ? mBest : aPath;
    JpgKernels sse2 = Jpg_Fill(kJpgSse2Kernels, kScalar);
    mK = mPath == JpgSimd_Avx2 ? Jpg_Fill(kJpgAvx2Kernels, sse2) : mPath == JpgSimd_Sse2 ? sse2 : kScalar;
  }
};

JpgSwitch &Jpg_Switch() {
  static JpgSwitch s;
  return s;
}

}  // namespace

void Jpg_Quant_Entry(JpgQuantTab &aT, int aZ, uint32_t aEntry) {
  uint32_t div = 8 * aEntry, k = 16;
  while ((1u << (k - 16)) < aEntry) k++;
  aT.mHalf[aZ] = div / 2;
  aT.mRecip[aZ] = uint32_t(((uint64_t(1) << 32) + div - 1) / div);
  aT.mShift[aZ] = k;
  aT.mMul[aZ] = uint32_t(((uint64_t(1) << k) + aEntry - 1) / aEntry);
}

uint64_t img_jpeg_quantize(const int32_t *aF, const JpgQuantTab &aT, int16_t *aQ) {
  uint64_t nz = 0;
  for (int k = 0; k < 64; k++) {
    int z = kJpgZigzag[k];
    uint32_t a = uint32_t(aF[z] < 0 ? -aF[z] : aF[z]);
    int v = int((uint64_t(a + aT.mHalf[z]) * aT.mRecip[z]) >> 32);
    if (k && v > 1023) v = 1023;   // the AC tables end at magnitude 1023
    aQ[z] = int16_t(aF[z] < 0 ? -v : v);
    if (v) nz |= uint64_t(1) << k;
  }
  return nz;
}

namespace {

// kZzBits[b][v]: the zigzag bits of natural positions 8b..8b+7 set in v.
struct JpgZzBits {
  uint64_t mBits[8][256];
  JpgZzBits() {
    uint8_t zz[64];
    for (int k = 0; k < 64; k++) zz[kJpgZigzag[k]] = uint8_t(k);
    for (int b = 0; b < 8; b++)
      for (int v = 0; v < 256; v++) {
        uint64_t m = 0;
        for (int i = 0; i < 8; i++)
          if (v >> i & 1) m |= uint64_t(1) << zz[8 * b + i];
        mBits[b][v] = m;
      }
  }
};

}  // namespace

uint64_t Jpg_Zigzag_Mask(uint64_t aNatural) {
  static const JpgZzBits t;
  uint64_t m = 0;
  for (int b = 0; b < 8; b++) m |= t.mBits[b][(aNatural >> (8 * b)) & 255];
  return m;
}

void img_swap_rb_row(const uint8_t *aIn, uint8_t *aOut, size_t aW, int aBytes) {
  size_t step = size_t(aBytes);
  for (size_t x = 0; x < aW; x++, aIn += step, aOut += step) {
    uint8_t a = aIn[0], b = aIn[1], c = aIn[2];
    aOut[0] = c;
    aOut[1] = b;
    aOut[2] = a;
    if (step == 4) aOut[3] = aIn[3];
  }
}

// The predictor without branches: on photographs which neighbour wins is
// close to random, and a mispredicted branch per byte costs more than the
// selects.
void img_png_paeth_row(uint8_t *aRow, const uint8_t *aPrior, size_t aLen, int aBpp) {
  size_t b = size_t(aBpp);
  for (size_t i = 0; i < b && i < aLen; i++) aRow[i] = uint8_t(aRow[i] + aPrior[i]);
  for (size_t i = b; i < aLen; i++) {
    int a = aRow[i - b], up = aPrior[i], c = aPrior[i - b];
    int pa = up - c, pb = a - c, pc = pa + pb;
    pa = pa < 0 ? -pa : pa;
    pb = pb < 0 ? -pb : pb;
    pc = pc < 0 ? -pc : pc;
    int pred = pb <= pc ? up : c;
    pred = pa <= pb && pa <= pc ? a : pred;
    aRow[i] = uint8_t(aRow[i] + pred);
  }
}

uint32_t img_png_adler(uint32_t aAdler, const uint8_t *aData, size_t aLen) {
  uint32_t a = aAdler & 0xFFFF, b = aAdler >> 16;
  while (aLen) {
    size_t n = aLen < kPngAdlerRun ? aLen : kPngAdlerRun;
    aLen -= n;
    for (; n; n--) {
      a += *aData++;
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  return b << 16 | a;
}

uint32_t img_png_crc32(uint32_t aCrc, const uint8_t *aData, size_t aLen) {
  uLong c = aCrc;
  while (aLen) {
    uInt n = aLen > 0x40000000u ? 0x40000000u : uInt(aLen);
    c = crc32(c, aData, n);
    aData += n;
    aLen -= n;
  }
  return uint32_t(c);
}

const JpgKernels &Jpg_Kernels() { return Jpg_Switch().mK; }

JpgSimdPath Jpg_Simd_Force(JpgSimdPath aPath) {
  Jpg_Switch().Set(aPath);
  return Jpg_Switch().mPath;
}

JpgSimdPath Jpg_Simd_Best() { return Jpg_Switch().mBest; }

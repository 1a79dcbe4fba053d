// The image coders' vector paths (the JPEG coder's transforms and colour
// conversions, the PNG coder's row byte swaps, Paeth reconstruction and
// its compressed stream's Adler-32 and chunks' CRC-32) and
// the one switch that chooses among them. Every kernel gives exactly what
// the scalar code gives (the same samples, the same coefficients, the same
// bytes); the scalar code stays the reference and the path of processors
// without the instructions. SSE2 is always there on x86-64; the AVX2
// kernels are compiled for that set alone (jpegavx2.cpp) and are chosen at
// run time only where the processor and the system have it.
//
// A JPEG row kernel converts whole vector steps only and answers how many
// pixels it did; the caller finishes the row with the scalar code. The PNG
// row kernels do the whole row.
#pragma once

#include <cstddef>
#include <cstdint>

// A quantization table as the encoder divides by it, natural order: the
// divisor d = 8 x entry, d / 2 and ceil(2^32 / d), so that a quotient is
// ((|c| + d / 2) x recip) >> 32, exact for every transform value. The same
// quotient in 32-bit lanes: m = (|c| + d / 2) >> 3 (below 2^15 while |c| <
// 2^18 - 2^10, far beyond any transform value), then (m x mMul) >> mShift
// with mShift = 16 + ceil(log2 entry) and mMul = ceil(2^mShift / entry):
// exact as m x entry <= 2^mShift, and m x mMul stays below 2^32.
struct JpgQuantTab {
  alignas(16) uint32_t mHalf[64];
  alignas(16) uint32_t mRecip[64];
  alignas(16) uint32_t mMul[64];
  alignas(16) uint32_t mShift[64];
};
// Sets natural position aZ of the table for a table entry of 1..255.
void Jpg_Quant_Entry(JpgQuantTab &aT, int aZ, uint32_t aEntry);

enum JpgSimdPath { JpgSimd_Scalar = 0, JpgSimd_Sse2 = 1, JpgSimd_Avx2 = 2 };

struct JpgKernels {
  // Inverse DCT of one dequantized block (natural order) into 8 rows of 8
  // samples, as img_jpeg_idct.
  void (*mIdct)(const int16_t *aBlk, uint8_t *aOut, size_t aStride);
  // Luma with chroma at the same (aHalf false) or half horizontal
  // resolution into blue-green-red pixels; answers the pixels done.
  uint32_t (*mYccRow)(const uint8_t *aY, const uint8_t *aCb, const uint8_t *aCr, uint32_t aW, bool aHalf,
                      uint8_t *aOut);
  // Forward DCT of level-shifted samples (8 rows of aStride), 8 x the
  // transform in natural order, as the encoder's scalar transform.
  void (*mFdct)(const int16_t *aIn, size_t aStride, int32_t *aOut);
  // Blue-green-red pixels into luma and (aHalf: even columns only) chroma
  // samples, level-shifted; answers the pixels done.
  uint32_t (*mBgrRow)(const uint8_t *aBgr, uint32_t aW, bool aHalf, int16_t *aY, int16_t *aCb, int16_t *aCr);
  // Quantizes the transform aF into aQ, both in natural order, rounding
  // half away from zero, AC held within +-1023; answers the mask of the
  // non-zero zigzag positions (bit k for position k), the order in which
  // the entropy coder walks them.
  uint64_t (*mQuant)(const int32_t *aF, const JpgQuantTab &aT, int16_t *aQ);
  // Exchanges the first and third byte of each of aW pixels of aBytes (3
  // or 4) bytes: blue-green-red(-alpha) to red-green-blue(-alpha) and back.
  // The whole row; aOut is aIn itself or apart from it.
  void (*mSwapRow)(const uint8_t *aIn, uint8_t *aOut, size_t aW, int aBytes);
  // Undoes the PNG Paeth filter on a row of aLen bytes in place (the
  // filter byte not included), aPrior the row above unfiltered, aBpp the
  // filter distance in bytes. The whole row.
  void (*mPaethRow)(uint8_t *aRow, const uint8_t *aPrior, size_t aLen, int aBpp);
  // The Adler-32 checksum (RFC 1950) aAdler carried on over aLen bytes.
  uint32_t (*mAdler)(uint32_t aAdler, const uint8_t *aData, size_t aLen);
  // The CRC-32 of PNG chunks (and zlib), aCrc carried on over aLen bytes.
  uint32_t (*mCrc)(uint32_t aCrc, const uint8_t *aData, size_t aLen);
  // Two forward DCTs at once, as mFdct on aA into aOutA and on aB into
  // aOutB (blocks of one stride); null where a path has no gain from it.
  void (*mFdct2)(const int16_t *aA, const int16_t *aB, size_t aStride, int32_t *aOutA, int32_t *aOutB);
  // Two inverse DCTs at once, as mIdct on aA into aOutA and on aB into
  // aOutB (outputs of one stride); null where a path has no gain from it.
  void (*mIdct2)(const int16_t *aA, const int16_t *aB, uint8_t *aOutA, uint8_t *aOutB, size_t aStride);
  // Two rows of luma aY0, aY1 over one row of chroma at half their width
  // (chroma halved both ways), as mYccRow on each; answers the pixels done
  // in each row. Null where a path has no gain from it.
  uint32_t (*mYccRow2)(const uint8_t *aY0, const uint8_t *aY1, const uint8_t *aCb, const uint8_t *aCr, uint32_t aW,
                       uint8_t *aOut0, uint8_t *aOut1);
};

// The scalar quantization, the reference of the kernels.
uint64_t img_jpeg_quantize(const int32_t *aF, const JpgQuantTab &aT, int16_t *aQ);
// The mask of the non-zero zigzag positions from that of the natural ones.
uint64_t Jpg_Zigzag_Mask(uint64_t aNatural);
// The scalar byte swap, the reference of the swap kernels; the vector ones
// finish their rows with it.
void img_swap_rb_row(const uint8_t *aIn, uint8_t *aOut, size_t aW, int aBytes);
// The scalar Paeth reconstruction, the reference of its kernels.
void img_png_paeth_row(uint8_t *aRow, const uint8_t *aPrior, size_t aLen, int aBpp);
// The scalar Adler-32, the reference of its kernels; they finish with it.
uint32_t img_png_adler(uint32_t aAdler, const uint8_t *aData, size_t aLen);
// The compressor's CRC-32, the reference of its kernel, which finishes
// with it.
uint32_t img_png_crc32(uint32_t aCrc, const uint8_t *aData, size_t aLen);
// Bytes the sums of Adler-32 take before they must be reduced, so that the
// second one stays within 32 bits (255 n (n + 1) / 2 + (n + 1) 65520 < 2^32).
constexpr size_t kPngAdlerRun = 5552;

// The kernels of the path in force (the best the processor has, unless a
// test forced another).
const JpgKernels &Jpg_Kernels();
// Forces a path; answers the path in force afterwards (a path the processor
// lacks is not taken: the best one below it is).
JpgSimdPath Jpg_Simd_Force(JpgSimdPath aPath);
// The best path this processor has.
JpgSimdPath Jpg_Simd_Best();

// The kernel sets themselves, for the switch; null members fall back to
// the scalar code.
extern const JpgKernels kJpgSse2Kernels;
extern const JpgKernels kJpgAvx2Kernels;

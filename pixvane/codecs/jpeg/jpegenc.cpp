// JPEG encoding: colour conversion, a fixed-point forward DCT with the
// even/odd split, quantization with rounding half away from zero, and the
// entropy coder writing through a bounded output buffer.
#include "jpegenc.h"

#include <cstring>
#include <new>

#include "jpegidct.h"
#include "jpegsimd.h"
#include "jpegtab.h"
#include "os.h"

namespace {

// Chrominance table the quality scales from (differs from the working
// table that is in force until the quality is first set).
const uint8_t kBaseChrom[64] = {
    17, 18, 24, 46, 66, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 66, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
    66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

struct WorkTables {
  uint8_t mLum[64], mChrom[64];
  WorkTables() {
    memcpy(mLum, kJpgLumQuant, 64);
    memcpy(mChrom, kJpgChromQuant, 64);
  }
};
WorkTables gWork;   // the library-wide quality setting

// A symbol's code shifted up over the value bits that follow it (as many
// as its low four bits say, for DC and AC symbols alike), and the length of
// both; 0, 0 for a symbol without a code.
struct HuffEnt {
  uint32_t mCode, mLen;
};
struct HuffCode {
  HuffEnt mEnt[256];
};

void Jpg_Huff_Codes(const JpgHuffSpec &s, HuffCode *h) {
  memset(h, 0, sizeof *h);
  int code = 0, k = 0;
  for (int l = 1; l <= 16; l++) {
    for (int i = 0; i < s.mBits[l - 1]; i++, k++) {
      int sym = s.mVals[k], n = sym & 15;
      h->mEnt[sym] = {uint32_t(code++) << n, uint32_t(l + n)};
    }
    code <<= 1;
  }
}

struct Jpegenc_JpgComp {
  int mH;                 // horizontal factor (vertical is 1)
  int16_t *mPlane;        // 8 rows of the padded width / (2 / mH) samples
  size_t mStride;
  JpgQuantTab mQ;
  const HuffCode *mDc, *mAc;
  int mPred;
};

// The bit writer of the block coder, held in registers for a block: the
// bits gather in a 64-bit word that goes out whole, 8 bytes in one store,
// when the next code does not fit. A byte FF in the output is followed by
// 00: the words a block wrote are looked through for FF once, at its end
// (Stuff), and in the rare block that has one its bytes are spread.
struct JpgBitW {
  uint64_t mAcc;   // the pending bits are its low mBits
  int mBits;       // 0..63
  uint8_t *mP;

  // A code of up to 32 bits.
  __attribute__((always_inline)) void Put(uint32_t aCode, int aLen) {
    if (__builtin_expect(mBits + aLen < 64, 1)) {
      mAcc = (mAcc << aLen) | aCode;
      mBits += aLen;
      return;
    }
    int room = 64 - mBits, rest = aLen - room;   // room 1..32
    uint64_t w = (mAcc << room) | (aCode >> rest);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    memcpy(mP, &w, 8);
#else
    uint64_t be = __builtin_bswap64(w);
    memcpy(mP, &be, 8);
#endif
    mP += 8;
    mAcc = aCode;   // its low rest bits are the pending ones
    mBits = rest;
  }
  // A code of the table aH and the aN value bits of v after it (aN the low
  // four bits of aSym).
  __attribute__((always_inline)) void Put_Sym(const HuffCode &aH, int aSym, int v, int aN) {
    HuffEnt e = aH.mEnt[aSym];
    Put(e.mCode | (uint32_t(v + (v >> 31)) & ((1u << aN) - 1)), int(e.mLen));
  }
  // Puts a 00 after each FF among the bytes from aStart on, whole words.
  void Stuff(uint8_t *aStart) {
    bool any = false;
    for (const uint8_t *q = aStart; q < mP; q += 8) {
      uint64_t w;
      memcpy(&w, q, 8);
      uint64_t nw = ~w;
      any |= ((nw - 0x0101010101010101ull) & ~nw & 0x8080808080808080ull) != 0;
    }
    if (__builtin_expect(!any, 1)) return;
    size_t ff = 0;
    for (const uint8_t *q = aStart; q < mP; q++) ff += *q == 0xFF;
    uint8_t *src = mP, *dst = mP + ff;
    while (src > aStart) {
      uint8_t b = *--src;
      if (b == 0xFF) *--dst = 0;
      *--dst = b;
    }
    mP += ff;
  }
};

struct JpgEnc {
  ImgSink *mOut;
  bool mFail;
  uint8_t mBuf[22000];   // drained from 20000 on: room for two blocks
  size_t mN;
  uint64_t mAcc;
  int mBits;
  HuffCode mDcL, mAcL, mDcC, mAcC;
  int mNComp;
  Jpegenc_JpgComp mComp[4];
  ImgBuf mPlanes, mRow, mRgb;
  size_t mPadW;
  void (*mFdct)(const int16_t *aIn, size_t aStride, int32_t *aOut);
  uint32_t (*mBgrRow)(const uint8_t *aBgr, uint32_t aW, bool aHalf, int16_t *aY, int16_t *aCb, int16_t *aCr);
  uint64_t (*mQuant)(const int32_t *aF, const JpgQuantTab &aT, int16_t *aQ);
  void (*mFdct2)(const int16_t *aA, const int16_t *aB, size_t aStride, int32_t *aOutA, int32_t *aOutB);

  void Byte(uint8_t b) {
    mBuf[mN++] = b;
    if (b == 0xFF) mBuf[mN++] = 0;
  }
  // The pending bits (up to 63) as whole bytes, the last one filled with one
  // bits.
  void Finish() {
    while (mBits >= 8) {
      mBits -= 8;
      Byte(uint8_t(mAcc >> mBits));
    }
    if (mBits) {
      int pad = 8 - mBits;
      Byte(uint8_t((mAcc << pad) | ((1u << pad) - 1)));
      mBits = 0;
    }
  }
  void Drain() {
    if (mN >= 20000) {
      if (!mOut->Put(mBuf, mN)) mFail = true;
      mN = 0;
    }
  }
};

// Bits of |v|: the highest bit of 2|v| + 1, so 0 for 0.
inline int Jpg_Category(int v) {
  uint32_t a = uint32_t(v < 0 ? -v : v);
  return 31 - __builtin_clz(2 * a + 1);
}

// Each AC value -1023..1023 (at v + 1023): its category in the low four
// bits and its value bits above them, so that the block coder takes both
// with one load.
struct JpgAcBits {
  uint32_t mE[2047];
  JpgAcBits() {
    for (int v = -1023; v <= 1023; v++) {
      int n = Jpg_Category(v);
      mE[v + 1023] = (uint32_t(v + (v >> 31)) & ((1u << n) - 1)) << 4 | uint32_t(n);
    }
  }
};
const JpgAcBits gAcBits;

// Codes the transform aF of one block: the DC difference, then each
// non-zero AC coefficient with the run of zeros before it (a value's bits
// are its low bits, or those of v - 1 when negative).
void Jpg_Code_Block(JpgEnc &e, Jpegenc_JpgComp &c, const int32_t *aF) {
  alignas(16) int16_t q[64];   // natural order
  uint64_t nz = e.mQuant(aF, c.mQ, q);   // zigzag positions
  int diff = q[0] - c.mPred;
  c.mPred = q[0];
  int n = Jpg_Category(diff);
  JpgBitW w{e.mAcc, e.mBits, e.mBuf + e.mN};
  w.Put_Sym(*c.mDc, n, diff, n);
  const HuffCode &ac = *c.mAc;
  int prev = 0;
  for (uint64_t m = nz & ~uint64_t(1); m; m &= m - 1) {   // the non-zero AC positions in order
    int k = __builtin_ctzll(m), run = k - prev - 1;
    for (; __builtin_expect(run > 15, 0); run -= 16) w.Put_Sym(ac, 0xF0, 0, 0);
    uint32_t vb = gAcBits.mE[q[kJpgZigzag[k]] + 1023];
    HuffEnt h = ac.mEnt[run << 4 | (vb & 15)];
    w.Put(h.mCode | vb >> 4, int(h.mLen));
    prev = k;
  }
  if (prev < 63) w.Put_Sym(ac, 0, 0, 0);
  w.Stuff(e.mBuf + e.mN);
  e.mAcc = w.mAcc;
  e.mBits = w.mBits;
  e.mN = size_t(w.mP - e.mBuf);
}

void Jpg_Encode_Block(JpgEnc &e, Jpegenc_JpgComp &c, const int16_t *aSamples, size_t aStride) {
  alignas(16) int32_t f[64];
  e.mFdct(aSamples, aStride, f);
  Jpg_Code_Block(e, c, f);
}

// One MCU of Y, Y, Cb, Cr through the two-block transform.
void Jpg_Encode_Mcu2(JpgEnc &e, size_t mx) {
  alignas(16) int32_t f[4][64];
  Jpegenc_JpgComp *c = e.mComp;
  e.mFdct2(c[0].mPlane + mx * 16, c[0].mPlane + mx * 16 + 8, c[0].mStride, f[0], f[1]);
  e.mFdct2(c[1].mPlane + mx * 8, c[2].mPlane + mx * 8, c[1].mStride, f[2], f[3]);
  Jpg_Code_Block(e, c[0], f[0]);
  Jpg_Code_Block(e, c[0], f[1]);
  e.Drain();
  Jpg_Code_Block(e, c[1], f[2]);
  e.Drain();
  Jpg_Code_Block(e, c[2], f[3]);
  e.Drain();
}

bool Jpg_Grey_Table(const ImgHeader *h) {
  if (h->mBits != 8) return false;
  for (int i = 0; i < 256; i++)
    if (h->mPal[i][0] != h->mPal[i][1] || h->mPal[i][1] != h->mPal[i][2]) return false;
  return true;
}

bool Jpg_Headers(JpgEnc &e, const ImgHeader *h) {
  ImgSink &o = *e.mOut;
  bool ok = o.Put_BE16(0xFFD8);
  if (e.mNComp == 4) {
    static const uint8_t kAdobe[16] = {0xFF, 0xEE, 0, 14, 'A', 'd', 'o', 'b', 'e', 1, 0, 0x40, 0, 0, 0, 2};
    ok = ok && o.Put(kAdobe, 16);
  }
  uint16_t xd = h->mXRes ? uint16_t(h->mXRes) : 96, yd = h->mXRes ? uint16_t(h->mYRes) : 96;
  static const uint8_t kJfif[11] = {0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 0};
  ok = ok && o.Put(kJfif, 11) && o.Put_U8(1) && o.Put_BE16(xd) && o.Put_BE16(yd) && o.Put_BE16(0);
  ok = ok && o.Put_BE16(0xFFDB) && o.Put_BE16(132) && o.Put_U8(0);
  for (int k = 0; k < 64; k++) ok = ok && o.Put_U8(gWork.mLum[kJpgZigzag[k]]);
  ok = ok && o.Put_U8(1);
  for (int k = 0; k < 64; k++) ok = ok && o.Put_U8(gWork.mChrom[kJpgZigzag[k]]);
  ok = ok && o.Put_BE16(0xFFC0) && o.Put_BE16(uint16_t(8 + 3 * e.mNComp)) && o.Put_U8(8) &&
       o.Put_BE16(uint16_t(h->mHeight)) && o.Put_BE16(uint16_t(h->mWidth)) && o.Put_U8(uint8_t(e.mNComp));
  for (int i = 0; i < e.mNComp; i++)
    ok = ok && o.Put_U8(uint8_t(i + 1)) && o.Put_U8(uint8_t(e.mComp[i].mH << 4 | 1)) && o.Put_U8(i ? 1 : 0);
  const JpgHuffSpec *specs[4] = {&kJpgDcLum, &kJpgAcLum, &kJpgDcChrom, &kJpgAcChrom};
  const uint8_t ids[4] = {0x00, 0x10, 0x01, 0x11};
  for (int t = 0; t < (e.mNComp == 1 ? 2 : 4); t++) {
    ok = ok && o.Put_BE16(0xFFC4) && o.Put_BE16(uint16_t(3 + 16 + specs[t]->mCount)) &&
         o.Put_U8(ids[t]) && o.Put(specs[t]->mBits, 16) && o.Put(specs[t]->mVals, size_t(specs[t]->mCount));
  }
  ok = ok && o.Put_BE16(0xFFDA) && o.Put_BE16(uint16_t(6 + 2 * e.mNComp)) && o.Put_U8(uint8_t(e.mNComp));
  for (int i = 0; i < e.mNComp; i++) ok = ok && o.Put_U8(uint8_t(i + 1)) && o.Put_U8(i ? 0x11 : 0);
  return ok && o.Put_U8(0) && o.Put_U8(63) && o.Put_U8(0);
}

// One source row into the component planes at plane row aY, the last
// column repeated to the padded width.
void Jpg_Convert_Row(JpgEnc &e, const ImgHeader *h, const uint8_t *aRow, int aY) {
  size_t w = size_t(h->mWidth);
  int16_t *p[4];
  for (int i = 0; i < e.mNComp; i++) p[i] = e.mComp[i].mPlane + size_t(aY) * e.mComp[i].mStride;
  if (e.mNComp == 1) {
    for (size_t x = 0; x < w; x++) p[0][x] = int16_t(h->mPal[aRow[x]][0] - 128);
  } else {
    const uint8_t *src = aRow;
    if (h->mBits == 8) {   // through the colour table
      uint8_t *rgb = e.mRgb.Data();
      for (size_t x = 0; x < w; x++) memcpy(rgb + 3 * x, h->mPal[aRow[x]], 3);
      src = rgb;
    }
    size_t step = h->mBits == 32 ? 4 : 3;
    size_t x0 = step == 3 ? e.mBgrRow(src, uint32_t(w), e.mComp[1].mH == 1, p[0], p[1], p[2]) : 0;
    for (size_t x = x0; x < w; x++) {
      const uint8_t *s = src + step * x;
      int b = s[0], g = s[1], r = s[2];
      if (step == 4) {   // the bytes are taken as the first three components in order
        b = s[2];
        r = s[0];
        p[3][x] = int16_t(127 - s[3]);
      }
      p[0][x] = int16_t(((117 * b + 601 * g + 306 * r) >> 10) - 128);
      if (e.mComp[1].mH == 1 && (x & 1) && step == 3) continue;   // halved chroma: even columns
      size_t cx = step == 3 ? x >> 1 : x;
      p[1][cx] = int16_t((512 * b - 339 * g - 173 * r) >> 10);
      p[2][cx] = int16_t((512 * r - 429 * g - 83 * b) >> 10);
    }
  }
  for (int i = 0; i < e.mNComp; i++) {
    Jpegenc_JpgComp &c = e.mComp[i];
    size_t have = c.mH == 2 || e.mNComp != 3 ? w : (w + 1) / 2;
    for (size_t x = have; x < c.mStride; x++) p[i][x] = p[i][have - 1];
  }
}

int32_t Jpg_Encode(JpgEnc &e, const ImgHeader *h, ImgSrcFn aSrc, void *aCtx) {
  bool grey = Jpg_Grey_Table(h);
  e.mFdct = Jpg_Kernels().mFdct;
  e.mBgrRow = Jpg_Kernels().mBgrRow;
  e.mQuant = Jpg_Kernels().mQuant;
  e.mFdct2 = Jpg_Kernels().mFdct2;
  e.mNComp = grey ? 1 : h->mBits == 32 ? 4 : 3;
  Jpg_Huff_Codes(kJpgDcLum, &e.mDcL);
  Jpg_Huff_Codes(kJpgAcLum, &e.mAcL);
  Jpg_Huff_Codes(kJpgDcChrom, &e.mDcC);
  Jpg_Huff_Codes(kJpgAcChrom, &e.mAcC);
  int h1 = e.mNComp == 3 ? 2 : 1;
  e.mPadW = (size_t(h->mWidth) + 8 * h1 - 1) / (8 * h1) * (8 * h1);
  size_t rowBytes = Img_Row_Bytes(h->mWidth, h->mBits);
  if (!e.mPlanes.Alloc(e.mPadW * 8 * 4 * sizeof(int16_t)) || !e.mRow.Alloc(rowBytes + 100) ||
      !e.mRgb.Alloc(size_t(h->mWidth) * 3 + 16))
    return ImgErr_Memory;
  for (int i = 0; i < e.mNComp; i++) {
    Jpegenc_JpgComp &c = e.mComp[i];
    c.mH = i ? 1 : h1;
    c.mStride = i && h1 == 2 ? e.mPadW / 2 : e.mPadW;
    c.mPlane = e.mPlanes.As<int16_t>() + e.mPadW * 8 * i;
    const uint8_t *q = i ? gWork.mChrom : gWork.mLum;
    for (int z = 0; z < 64; z++) Jpg_Quant_Entry(c.mQ, z, q[z]);
    c.mDc = i ? &e.mDcC : &e.mDcL;
    c.mAc = i ? &e.mAcC : &e.mAcL;
    c.mPred = 0;
  }
  if (!Jpg_Headers(e, h)) return ImgErr_Write;
  int32_t y = 0;
  for (int32_t my = 0; my * 8 < h->mHeight; my++) {
    for (int r = 0; r < 8; r++, y++) {
      if (y < h->mHeight) {
        int32_t rc = aSrc(aCtx, e.mRow.Data(), y, int32_t(rowBytes));
        if (rc < 0) return rc;
        Jpg_Convert_Row(e, h, e.mRow.Data(), r);
      } else {   // below the image: the last row again
        for (int i = 0; i < e.mNComp; i++)
          memcpy(e.mComp[i].mPlane + r * e.mComp[i].mStride,
                 e.mComp[i].mPlane + (r - 1) * e.mComp[i].mStride, e.mComp[i].mStride * 2);
      }
    }
    for (size_t mx = 0; mx < e.mPadW / (8 * h1); mx++) {
      if (e.mFdct2 && h1 == 2) {
        Jpg_Encode_Mcu2(e, mx);
        if (e.mFail) return ImgErr_Write;
        continue;
      }
      for (int i = 0; i < e.mNComp; i++) {
        Jpegenc_JpgComp &c = e.mComp[i];
        for (int b = 0; b < c.mH; b++)
          Jpg_Encode_Block(e, c, c.mPlane + (mx * c.mH + b) * 8, c.mStride);
        e.Drain();
      }
      if (e.mFail) return ImgErr_Write;
    }
  }
  e.Finish();
  if (!e.mOut->Put(e.mBuf, e.mN) || !e.mOut->Put_BE16(0xFFD9) || !e.mOut->Flush())
    return ImgErr_Write;
  return 0;
}

}  // namespace

int32_t img_jpeg_set_quality(int32_t aQuality) {
  int q = aQuality < 1 ? 1 : aQuality > 100 ? 100 : aQuality;
  int scale = q < 50 ? 5000 / q : 200 - 2 * q;
  for (int k = 0; k < 64; k++) {
    int l = (kJpgLumQuant[k] * scale + 50) / 100, c = (kBaseChrom[k] * scale + 50) / 100;
    gWork.mLum[k] = uint8_t(l < 1 ? 1 : l > 255 ? 255 : l);
    gWork.mChrom[k] = uint8_t(c < 1 ? 1 : c > 255 ? 255 : c);
  }
  return 0;
}

bool Jpg_Writes_Grey(const ImgHeader *aHdr) { return Jpg_Grey_Table(aHdr); }

int32_t Jpg_Write_Mem(const ImgHeader *aHdr, ImgSrcFn aSrc, void *aCtx, ImgSink *aOut) {
  int bits = aHdr->mBits;
  if (bits != 8 && bits != 24 && bits != 32) return ImgErr_Depth;
  if (aHdr->mWidth < 1 || aHdr->mHeight < 1 || aHdr->mWidth > 65535 || aHdr->mHeight > 65535)
    return ImgErr_Invalid;
  JpgEnc *e = static_cast<JpgEnc *>(Os_Heap_Alloc(sizeof(JpgEnc), true));
  if (!e) return ImgErr_Memory;
  new (e) JpgEnc();
  e->mOut = aOut;
  int32_t rc = Jpg_Encode(*e, aHdr, aSrc, aCtx);
  e->~JpgEnc();
  Os_Heap_Free(e);
  return rc < 0 ? rc : 0;
}

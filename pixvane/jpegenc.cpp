// JPEG encoding: colour conversion, a fixed-point forward DCT with the
// even/odd split, quantization with rounding half away from zero, and the
// entropy coder writing through a bounded output buffer.
#include "jpegenc.h"

#include <cmath>
#include <cstring>
#include <new>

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

struct FdctTable {
  int mC[8][4];
  FdctTable() {
    const double pi = 3.14159265358979323846;
    for (int u = 0; u < 8; u++)
      for (int x = 0; x < 4; x++) {
        double cu = u == 0 ? std::sqrt(0.5) : 1.0;
        mC[u][x] = int(std::lround(cu / 2 * std::cos((2 * x + 1) * u * pi / 16) * 2048));
      }
  }
};
const FdctTable kF;

// Forward DCT of level-shifted samples; results are 8 x the transform.
void img_jpeg_fdct(const int16_t *aIn, int *aOut) {
  int tmp[64];
  for (int y = 0; y < 8; y++) {
    const int16_t *r = aIn + y * 8;
    int s[4], d[4];
    for (int x = 0; x < 4; x++) {
      s[x] = r[x] + r[7 - x];
      d[x] = r[x] - r[7 - x];
    }
    for (int u = 0; u < 8; u += 2)
      tmp[u * 8 + y] = (kF.mC[u][0] * s[0] + kF.mC[u][1] * s[1] + kF.mC[u][2] * s[2] + kF.mC[u][3] * s[3] + 128) >> 8;
    for (int u = 1; u < 8; u += 2)
      tmp[u * 8 + y] = (kF.mC[u][0] * d[0] + kF.mC[u][1] * d[1] + kF.mC[u][2] * d[2] + kF.mC[u][3] * d[3] + 128) >> 8;
  }
  for (int u = 0; u < 8; u++) {   // tmp row u holds column data of frequency u
    const int *r = tmp + u * 8;
    int s[4], d[4];
    for (int x = 0; x < 4; x++) {
      s[x] = r[x] + r[7 - x];
      d[x] = r[x] - r[7 - x];
    }
    for (int v = 0; v < 8; v += 2)
      aOut[v * 8 + u] = (kF.mC[v][0] * s[0] + kF.mC[v][1] * s[1] + kF.mC[v][2] * s[2] + kF.mC[v][3] * s[3] + 1024) >> 11;
    for (int v = 1; v < 8; v += 2)
      aOut[v * 8 + u] = (kF.mC[v][0] * d[0] + kF.mC[v][1] * d[1] + kF.mC[v][2] * d[2] + kF.mC[v][3] * d[3] + 1024) >> 11;
  }
}

struct HuffCode {
  uint16_t mCode[256];
  uint8_t mLen[256];
};

void Jpg_Huff_Codes(const JpgHuffSpec &s, HuffCode *h) {
  memset(h, 0, sizeof *h);
  int code = 0, k = 0;
  for (int l = 1; l <= 16; l++) {
    for (int i = 0; i < s.mBits[l - 1]; i++, k++) {
      h->mCode[s.mVals[k]] = uint16_t(code++);
      h->mLen[s.mVals[k]] = uint8_t(l);
    }
    code <<= 1;
  }
}

struct JpgComp {
  int mH;                 // horizontal factor (vertical is 1)
  int16_t *mPlane;        // 8 rows of the padded width / (2 / mH) samples
  size_t mStride;
  uint32_t mDiv[64];      // 8 x the table entry, zigzag order
  uint64_t mRecip[64];    // ceil(2^32 / mDiv): exact quotients for every DCT value
  const HuffCode *mDc, *mAc;
  int mPred;
};

struct JpgEnc {
  ImgSink *mOut;
  bool mFail;
  uint8_t mBuf[22000];
  size_t mN;
  uint64_t mAcc;
  int mBits;
  HuffCode mDcL, mAcL, mDcC, mAcC;
  int mNComp;
  JpgComp mComp[4];
  ImgBuf mPlanes, mRow, mRgb;
  size_t mPadW;

  void Byte(uint8_t b) {
    mBuf[mN++] = b;
    if (b == 0xFF) mBuf[mN++] = 0;
  }
  void Put(uint32_t aCode, int aLen) {
    mAcc = (mAcc << aLen) | aCode;
    mBits += aLen;
    while (mBits >= 8) {
      mBits -= 8;
      Byte(uint8_t(mAcc >> mBits));
    }
  }
  void Drain() {
    if (mN >= 20000) {
      if (!mOut->Put(mBuf, mN)) mFail = true;
      mN = 0;
    }
  }
};

int Jpg_Category(int v) {
  int a = v < 0 ? -v : v, n = 0;
  while (a) {
    n++;
    a >>= 1;
  }
  return n;
}

void Jpg_Put_Value(JpgEnc &e, int v, int n) {
  if (n) e.Put(uint32_t(v < 0 ? v - 1 : v) & ((1u << n) - 1), n);
}

void Jpg_Encode_Block(JpgEnc &e, JpgComp &c, const int16_t *aSamples, size_t aStride) {
  int16_t in[64];
  for (int y = 0; y < 8; y++) memcpy(in + y * 8, aSamples + y * aStride, 16);
  int f[64], q[64];
  img_jpeg_fdct(in, f);
  for (int k = 0; k < 64; k++) {   // quantize, in zigzag order
    int z = kJpgZigzag[k];
    uint32_t a = uint32_t(f[z] < 0 ? -f[z] : f[z]);
    int v = int((uint64_t(a + c.mDiv[k] / 2) * c.mRecip[k]) >> 32);
    if (k && v > 1023) v = 1023;   // the AC tables end at magnitude 1023
    q[k] = f[z] < 0 ? -v : v;
  }
  int diff = q[0] - c.mPred;
  c.mPred = q[0];
  int n = Jpg_Category(diff);
  e.Put(c.mDc->mCode[n], c.mDc->mLen[n]);
  Jpg_Put_Value(e, diff, n);
  int last = 63;
  while (last > 0 && !q[last]) last--;
  int run = 0;
  for (int k = 1; k <= last; k++) {
    if (!q[k]) {
      run++;
      continue;
    }
    while (run > 15) {
      e.Put(c.mAc->mCode[0xF0], c.mAc->mLen[0xF0]);
      run -= 16;
    }
    n = Jpg_Category(q[k]);
    int sym = run << 4 | n;
    e.Put(c.mAc->mCode[sym], c.mAc->mLen[sym]);
    Jpg_Put_Value(e, q[k], n);
    run = 0;
  }
  if (last < 63) e.Put(c.mAc->mCode[0], c.mAc->mLen[0]);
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
    for (size_t x = 0; x < w; x++) {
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
    JpgComp &c = e.mComp[i];
    size_t have = c.mH == 2 || e.mNComp != 3 ? w : (w + 1) / 2;
    for (size_t x = have; x < c.mStride; x++) p[i][x] = p[i][have - 1];
  }
}

int32_t Jpg_Encode(JpgEnc &e, const ImgHeader *h, ImgSrcFn aSrc, void *aCtx) {
  bool grey = Jpg_Grey_Table(h);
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
    JpgComp &c = e.mComp[i];
    c.mH = i ? 1 : h1;
    c.mStride = i && h1 == 2 ? e.mPadW / 2 : e.mPadW;
    c.mPlane = e.mPlanes.As<int16_t>() + e.mPadW * 8 * i;
    const uint8_t *q = i ? gWork.mChrom : gWork.mLum;
    for (int k = 0; k < 64; k++) {
      c.mDiv[k] = 8u * q[kJpgZigzag[k]];
      c.mRecip[k] = ((uint64_t(1) << 32) + c.mDiv[k] - 1) / c.mDiv[k];
    }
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
      for (int i = 0; i < e.mNComp; i++) {
        JpgComp &c = e.mComp[i];
        for (int b = 0; b < c.mH; b++)
          Jpg_Encode_Block(e, c, c.mPlane + (mx * c.mH + b) * 8, c.mStride);
        e.Drain();
      }
      if (e.mFail) return ImgErr_Write;
    }
  }
  if (e.mBits) e.Put((1u << (8 - e.mBits)) - 1, 8 - e.mBits);   // pad with one bits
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

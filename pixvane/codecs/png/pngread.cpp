// PNG reading: the chunk scan, then the IDAT chunks' data inflated where it
// lies, chunk after chunk, straight into row reconstruction. Plain images hand each row on as soon as it is
// complete; interlaced images are assembled in a whole frame first.
#include "pngread.h"

#include <cstring>

#include "bytes.h"
#include "inflate.h"
#include "jpegsimd.h"
#include "os.h"

#include <new>

namespace {

struct Pass {
  int mX0, mDx, mY0, mDy;
};
const Pass kAdam7[7] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                        {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};

struct PngReadState {
  ImgRowFn mRow;
  void *mCtx;
  const ImgHeader *mHdr;
  uint32_t mWidth, mHeight;
  uint8_t mDepth, mType, mInterlace;
  int mChannels;
  size_t mBmpRowBytes;
  size_t mPngRowBytes;     // filter byte included, current pass
  size_t mFill;            // bytes of the current PNG row received
  int mBpp;                // filter distance in bytes
  ImgBuf mCur, mPrior, mOut, mFrame;
  uint32_t mRowsDone;      // rows of the image (plain) or of the pass
  int mPass;               // 0..6, 7 = all done
  uint32_t mPassW, mPassH;
  bool mComplete;
};

// Reconstructs the row aIn (filter byte first) into aOut (at its byte 1):
// aIn is the compressed stream's output itself when a whole row lies there,
// so the row is not copied first, or aOut when it was gathered in pieces.
void Png_Unfilter(uint8_t *aOut, const uint8_t *aIn, const uint8_t *aPrior, size_t aLen, int aBpp) {
  uint8_t f = aIn[0];
  uint8_t *r = aOut + 1;
  const uint8_t *in = aIn + 1, *p = aPrior + 1;
  size_t b = size_t(aBpp), head = b < aLen ? b : aLen;
  switch (f) {
    case 1:
      for (size_t i = 0; i < head; i++) r[i] = in[i];
      for (size_t i = b; i < aLen; i++) r[i] = uint8_t(in[i] + r[i - b]);
      break;
    case 2:
      for (size_t i = 0; i < aLen; i++) r[i] = uint8_t(in[i] + p[i]);
      break;
    case 3:
      for (size_t i = 0; i < head; i++) r[i] = uint8_t(in[i] + (p[i] >> 1));
      for (size_t i = b; i < aLen; i++) r[i] = uint8_t(in[i] + ((r[i - b] + p[i]) >> 1));
      break;
    case 4:
      if (r != in) memcpy(r, in, aLen);
      Jpg_Kernels().mPaethRow(r, p, aLen, aBpp);
      break;
    default:   // 0, and the undefined types, as none
      if (r != in) memcpy(r, in, aLen);
      break;
  }
}

int Png_Out_Bits(uint8_t aType, uint8_t aDepth) {
  if (aType == 2 || aType == 6) return 24;
  if (aType == 4) return 8;
  return aDepth == 2 || aDepth == 16 ? 8 : aDepth;
}

// One reconstructed PNG row of aW pixels into bitmap layout.
void Png_Convert(const PngReadState &s, const uint8_t *aIn, uint32_t aW, uint8_t *aOut) {
  size_t n = aW;
  if (s.mType == 2 && s.mDepth == 8) {   // the common case
    Jpg_Kernels().mSwapRow(aIn, aOut, n, 3);
    return;
  }
  if (s.mType == 2 || s.mType == 6) {
    size_t step = size_t(s.mChannels) * (s.mDepth / 8);
    size_t hi = s.mDepth / 8;   // bytes per sample; the high byte comes first
    for (size_t x = 0; x < n; x++) {
      const uint8_t *p = aIn + x * step;
      aOut[3 * x] = p[2 * hi];
      aOut[3 * x + 1] = p[hi];
      aOut[3 * x + 2] = p[0];
    }
    return;
  }
  if (s.mDepth == 16 || s.mType == 4) {
    size_t step = size_t(s.mChannels) * (s.mDepth / 8);
    for (size_t x = 0; x < n; x++) aOut[x] = aIn[x * step];
    return;
  }
  if (s.mDepth == 2) {
    for (size_t x = 0; x < n; x++) {
      uint8_t v = (aIn[x >> 2] >> (6 - 2 * (x & 3))) & 3;
      aOut[x] = s.mType == 0 ? uint8_t(v * 85) : v;
    }
    return;
  }
  memcpy(aOut, aIn, (n * s.mDepth + 7) / 8);
  if (s.mDepth < 8 && (n * s.mDepth) % 8)   // clear the bits beyond the last pixel
    aOut[n * s.mDepth / 8] &= uint8_t(0xFF << (8 - (n * s.mDepth) % 8));
}

void Png_Put_Pixel(uint8_t *aRow, uint32_t aX, const uint8_t *aSrc, uint32_t aK, int aBits) {
  if (aBits == 24) {
    memcpy(aRow + 3 * size_t(aX), aSrc + 3 * size_t(aK), 3);
  } else if (aBits == 8) {
    aRow[aX] = aSrc[aK];
  } else {
    int per = 8 / aBits, mask = (1 << aBits) - 1;
    int v = (aSrc[aK / per] >> ((per - 1 - int(aK % per)) * aBits)) & mask;
    int sh = (per - 1 - int(aX % per)) * aBits;
    uint8_t &d = aRow[aX / per];
    d = uint8_t((d & ~(mask << sh)) | (v << sh));
  }
}

size_t Png_Row_Len(const PngReadState &s, uint32_t aW) {   // with the filter byte
  return (uint64_t(aW) * s.mChannels * s.mDepth + 7) / 8 + 1;
}

// Moves to the next pass that has pixels; false after the last.
bool Png_Next_Pass(PngReadState &s) {
  while (++s.mPass < 7) {
    const Pass &p = kAdam7[s.mPass];
    s.mPassW = s.mWidth > uint32_t(p.mX0) ? (s.mWidth - p.mX0 + p.mDx - 1) / p.mDx : 0;
    s.mPassH = s.mHeight > uint32_t(p.mY0) ? (s.mHeight - p.mY0 + p.mDy - 1) / p.mDy : 0;
    if (s.mPassW && s.mPassH) {
      s.mPngRowBytes = Png_Row_Len(s, s.mPassW);
      s.mRowsDone = 0;
      memset(s.mPrior.Data(), 0, s.mPrior.Size());
      return true;
    }
  }
  return false;
}

// aRow: the filtered row, in the stream's output or gathered in mCur.
int32_t Png_Row_Done(PngReadState &s, const uint8_t *aRow) {
  Png_Unfilter(s.mCur.Data(), aRow, s.mPrior.Data(), s.mPngRowBytes - 1, s.mBpp);
  s.mCur.Swap(s.mPrior);   // the row is the next one's prior; a new pass clears it
  const uint8_t *cur = s.mPrior.Data();
  int bits = s.mHdr->mBits;
  if (!s.mInterlace) {
    Png_Convert(s, cur + 1, s.mWidth, s.mOut.Data());
    int32_t rc = s.mRow(s.mOut.Data(), s.mCtx, int32_t(s.mRowsDone), int32_t(s.mBmpRowBytes));
    if (rc < 0) return rc;
    if (++s.mRowsDone == s.mHeight) s.mComplete = true;
  } else {
    const Pass &p = kAdam7[s.mPass];
    Png_Convert(s, cur + 1, s.mPassW, s.mOut.Data());
    uint8_t *dst = s.mFrame.Data() + size_t(p.mY0 + s.mRowsDone * p.mDy) * s.mBmpRowBytes;
    for (uint32_t k = 0; k < s.mPassW; k++)
      Png_Put_Pixel(dst, p.mX0 + k * p.mDx, s.mOut.Data(), k, bits);
    if (++s.mRowsDone == s.mPassH && !Png_Next_Pass(s)) s.mComplete = true;
  }
  return 0;
}

int32_t Png_Sink(void *aCtx, const uint8_t *aData, size_t aLen) {
  PngReadState &s = *static_cast<PngReadState *>(aCtx);
  while (aLen && !s.mComplete) {
    if (!s.mFill && aLen >= s.mPngRowBytes) {   // a whole row at hand
      size_t n = s.mPngRowBytes;
      int32_t rc = Png_Row_Done(s, aData);
      if (rc < 0) return rc;
      aData += n;
      aLen -= n;
      continue;
    }
    size_t n = s.mPngRowBytes - s.mFill;
    if (n > aLen) n = aLen;
    memcpy(s.mCur.Data() + s.mFill, aData, n);
    s.mFill += n;
    aData += n;
    aLen -= n;
    if (s.mFill == s.mPngRowBytes) {
      s.mFill = 0;
      int32_t rc = Png_Row_Done(s, s.mCur.Data());
      if (rc < 0) return rc;
    }
  }
  return s.mComplete ? 1 : 0;
}

struct PngChunks {
  ImgHeader mHdr;
  uint32_t mWidth = 0, mHeight = 0;
  uint8_t mDepth = 0, mType = 0, mInterlace = 0;
  bool mHaveIhdr = false;
  size_t mIdatStart = 0;   // the first IDAT chunk's length field
  size_t mIdatLen = 0;     // the data of the run of IDAT chunks, in all
};

// Hands the run of IDAT chunks' data to the inflater one chunk at a time.
struct PngIdatWalk {
  const uint8_t *mData;
  size_t mLen;
  size_t mPos;    // the next chunk's length field
  size_t mLeft;   // data bytes of the run not yet handed out
};

bool Png_Next_Idat(void *aCtx, const uint8_t **aData, size_t *aLen) {
  PngIdatWalk &w = *static_cast<PngIdatWalk *>(aCtx);
  if (!w.mLeft) return false;
  ByteRdr r(w.mData, w.mLen, Byte_Big);
  r.Seek(w.mPos);
  uint32_t len = r.Get_U32();
  // The scan has checked every chunk of the run; a failure here would be a fault.
  if (r.Failed() || len > w.mLeft || !Chk_Range(w.mPos + 8, len, w.mLen)) return false;
  *aData = w.mData + w.mPos + 8;
  *aLen = len;
  w.mLeft -= len;
  w.mPos += 12 + size_t(len);
  return true;
}

bool Png_Valid_Depth(uint8_t aType, uint8_t aDepth) {
  switch (aType) {
    case 0: return aDepth == 1 || aDepth == 2 || aDepth == 4 || aDepth == 8 || aDepth == 16;
    case 3: return aDepth == 1 || aDepth == 2 || aDepth == 4 || aDepth == 8;
    case 2: case 4: case 6: return aDepth == 8 || aDepth == 16;
    default: return false;
  }
}

int32_t Png_Read_Ihdr(ByteRdr &r, uint32_t aLen, PngChunks *c) {
  if (aLen < 13) return ImgErr_Invalid;
  c->mWidth = r.Get_U32();
  c->mHeight = r.Get_U32();
  c->mDepth = r.Get_U8();
  c->mType = r.Get_U8();
  r.Skip(2);   // compression and filter method
  c->mInterlace = r.Get_U8() != 0;
  r.Skip(aLen - 13);
  if (c->mWidth < 1 || c->mHeight < 1 || c->mWidth > 0x7FFFFFFF || c->mHeight > 0x7FFFFFFF)
    return ImgErr_Invalid;
  if (!Png_Valid_Depth(c->mType, c->mDepth)) return ImgErr_Invalid;
  c->mHaveIhdr = true;
  return 0;
}

int32_t Png_Read_Plte(ByteRdr &r, uint32_t aLen, PngChunks *c) {
  uint32_t n = aLen / 3;
  if (n > 256 || aLen % 3) {
    // Only a palette image needs its PLTE; a truecolour image's is a mere
    // suggestion that nothing here uses, so a bad one is passed over.
    if (c->mHaveIhdr && c->mType != 3) return 0;
    return ImgErr_Invalid;
  }
  memset(c->mHdr.mPal, 0, sizeof c->mHdr.mPal);
  for (uint32_t i = 0; i < n; i++) {
    c->mHdr.mPal[i][2] = r.Get_U8();
    c->mHdr.mPal[i][1] = r.Get_U8();
    c->mHdr.mPal[i][0] = r.Get_U8();
  }
  return 0;
}

void Png_Read_Phys(ByteRdr &r, uint32_t aLen, PngChunks *c) {
  if (aLen < 9) {
    r.Skip(aLen);
    return;
  }
  uint32_t x = r.Get_U32(), y = r.Get_U32();
  uint8_t unit = r.Get_U8();
  r.Skip(aLen - 9);
  if (unit == 1) {
    x = uint32_t(x * 0.0254 + 0.5);
    y = uint32_t(y * 0.0254 + 0.5);
  }
  c->mHdr.mXRes = int32_t(x & 0x7FFFFFFF);
  c->mHdr.mYRes = int32_t(y & 0x7FFFFFFF);
}

// Walks the chunks up to the end of the first run of IDAT chunks, joining
// their data.
int32_t Png_Scan(const uint8_t *aData, size_t aLen, PngChunks *c) {
  if (aLen < 8) return ImgErr_Read;
  ByteRdr r(aData, aLen, Byte_Big);
  r.Skip(8);
  size_t idatStart = 0, idatTotal = 0;
  bool inIdat = false;
  for (;;) {
    if (r.Left() < 8) {
      if (!inIdat) return ImgErr_Read;
      break;
    }
    uint32_t len = r.Get_U32();
    uint8_t type[4];
    r.Get_Bytes(type, 4);
    if (!Chk_Range(r.Offset(), len, aLen)) return ImgErr_Read;
    size_t end = r.Offset() + len;
    bool idat = !memcmp(type, "IDAT", 4);
    if (inIdat && !idat) break;
    int32_t rc = 0;
    if (idat) {
      if (!c->mHaveIhdr) return ImgErr_Invalid;
      if (!inIdat) idatStart = r.Offset() - 8;
      inIdat = true;
      idatTotal += len;
    } else if (!memcmp(type, "IHDR", 4)) {
      rc = Png_Read_Ihdr(r, len, c);
    } else if (!memcmp(type, "PLTE", 4)) {
      rc = Png_Read_Plte(r, len, c);
    } else if (!memcmp(type, "pHYs", 4)) {
      Png_Read_Phys(r, len, c);
    } else if (!memcmp(type, "IEND", 4)) {
      return ImgErr_Read;   // no image data
    }
    if (rc < 0) return rc;
    r.Seek(end);
    if (!r.Skip(4)) {   // the CRC
      if (!inIdat) return ImgErr_Read;
      break;
    }
  }
  c->mIdatStart = idatStart;
  c->mIdatLen = idatTotal;
  return 0;
}

int32_t Png_Make_Header(PngChunks &c, const ImgLimits &aLim) {
  ImgHeader &h = c.mHdr;
  h.mWidth = int32_t(c.mWidth);
  h.mHeight = int32_t(c.mHeight);
  h.mBits = Png_Out_Bits(c.mType, c.mDepth);
  size_t px;
  if (!Chk_Mul_Size(c.mWidth, c.mHeight, &px) || px > aLim.mMaxPixels) return ImgErr_Memory;
  // DEFLATE cannot expand beyond about 1032 to 1: data that cannot hold the
  // image are refused before anything is allocated for it.
  int channels = c.mType == 2 ? 3 : c.mType == 4 ? 2 : c.mType == 6 ? 4 : 1;
  uint64_t raw = uint64_t(px) / 8 * uint64_t(channels * c.mDepth);
  if (raw / 1032 > c.mIdatLen + 64) return ImgErr_Read;
  if (c.mType == 3) {
    h.mPalCount = 1 << h.mBits;
  } else if (h.mBits <= 8) {
    Img_Grey_Palette(&h);
    // The largest sample is white at every depth: 4-bit samples step by
    // 17, up to 255 (the 2-bit ones are widened by 85 in the rows).
    if (h.mBits == 4)
      for (int k = 0; k < 16; k++) h.mPal[k][0] = h.mPal[k][1] = h.mPal[k][2] = uint8_t(k * 17);
  } else {
    h.mPalCount = 0;
    memset(h.mPal, 0, sizeof h.mPal);
  }
  return 0;
}

int32_t Png_Decode(const uint8_t *aData, size_t aLen, PngChunks &c, ImgRowFn aRow, void *aCtx,
                   const ImgLimits &aLim) {
  PngReadState s{};
  s.mRow = aRow;
  s.mCtx = aCtx;
  s.mHdr = &c.mHdr;
  s.mWidth = c.mWidth;
  s.mHeight = c.mHeight;
  s.mDepth = c.mDepth;
  s.mType = c.mType;
  s.mInterlace = c.mInterlace;
  s.mChannels = c.mType == 2 ? 3 : c.mType == 4 ? 2 : c.mType == 6 ? 4 : 1;
  int pixBits = s.mChannels * s.mDepth;
  s.mBpp = pixBits < 8 ? 1 : pixBits / 8;
  s.mBmpRowBytes = Img_Row_Bytes(c.mWidth, c.mHdr.mBits);
  size_t full = Png_Row_Len(s, s.mWidth);
  size_t outLen = s.mBmpRowBytes > full ? s.mBmpRowBytes : full;
  if (!s.mBmpRowBytes || full > aLim.mMaxBytes || s.mBmpRowBytes > aLim.mMaxBytes)
    return ImgErr_Memory;
  if (!s.mCur.Alloc(full, true) || !s.mPrior.Alloc(full, true) || !s.mOut.Alloc(outLen, true))
    return ImgErr_Memory;
  uint64_t expect = uint64_t(full) * s.mHeight;
  if (s.mInterlace) {
    size_t frame;
    if (!Chk_Mul_Size(s.mBmpRowBytes, s.mHeight, &frame) || frame > aLim.mMaxBytes ||
        !s.mFrame.Alloc(frame, true))
      return ImgErr_Memory;
    s.mPass = -1;
    Png_Next_Pass(s);
    expect = 0;
    for (int p = 0; p < 7; p++) {
      const Pass &q = kAdam7[p];
      uint64_t w = s.mWidth > uint32_t(q.mX0) ? (s.mWidth - q.mX0 + q.mDx - 1) / q.mDx : 0;
      uint64_t hh = s.mHeight > uint32_t(q.mY0) ? (s.mHeight - q.mY0 + q.mDy - 1) / q.mDy : 0;
      if (w && hh) expect += Png_Row_Len(s, uint32_t(w)) * hh;
    }
  } else {
    s.mPngRowBytes = full;
  }
  // Output past the image is allowed (and ignored) up to a little slack.
  PngIdatWalk walk{aData, aLen, c.mIdatStart, c.mIdatLen};
  int32_t rc = Infl_Run_Zlib_Pieces(Png_Next_Idat, &walk, Png_Sink, &s, expect + 65536 + 258);
  if (rc < 0) return rc;
  if (!s.mComplete) return ImgErr_Read;
  if (s.mInterlace) {
    for (uint32_t y = 0; y < s.mHeight; y++) {
      rc = aRow(s.mFrame.Data() + size_t(y) * s.mBmpRowBytes, aCtx, int32_t(y),
                int32_t(s.mBmpRowBytes));
      if (rc < 0) return rc;
    }
  }
  return 0;
}

}  // namespace

bool img_detect_png(const uint8_t *aFirst, size_t aLen) {
  return aLen >= 4 && aFirst[1] == 'P' && aFirst[2] == 'N' && aFirst[3] == 'G';
}

int32_t Png_Read_Mem(const uint8_t *aData, size_t aLen, ImgRowFn aRow, void *aCtx,
                         ImgHdrFn aHdr, const ImgLimits *aLim) {
  ImgLimits lim = aLim ? *aLim : ImgLimits();
  PngChunks *c = static_cast<PngChunks *>(Os_Heap_Alloc(sizeof(PngChunks), false));
  if (!c) return ImgErr_Memory;
  new (c) PngChunks();
  int32_t rc = Png_Scan(aData, aLen, c);
  if (rc >= 0) rc = Png_Make_Header(*c, lim);
  if (rc >= 0) {
    rc = aHdr(&c->mHdr, aCtx);
    if (rc >= 0) rc = Png_Decode(aData, aLen, *c, aRow, aCtx, lim);
  }
  c->~PngChunks();
  Os_Heap_Free(c);
  return rc < 0 ? rc : 0;
}

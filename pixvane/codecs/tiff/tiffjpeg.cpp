// JPEG data inside TIFF, decoded by the library's JPEG decoder: each strip
// becomes one whole JPEG stream in memory. Compression 7 strips are
// streams already (their tables may stand in the JPEGTables tag, which is
// put in front); a JPEGInterchangeFormat stream is taken as it stands; the
// older compression 6 strips hold bare entropy-coded data whose tables are
// in tags, and get the markers that describe them (start, quantisation and
// Huffman tables, frame, scan) put around them. Every strip starts afresh,
// with DC predictions 0.
#include <cstring>

#include "jpegdec.h"
#include "tiffint.h"

namespace {

// A growing stream in memory, bounded by the decode limits.
struct JpgBuild {
  ImgBuf mBuf;
  size_t mLen = 0, mCap = 0;
  bool mFailed = false;
  bool Room(size_t aN) {
    if (mFailed) return false;
    if (mLen + aN <= mCap) return true;
    size_t cap = (mLen + aN) * 2 + 1024;
    ImgBuf b;
    if (!b.Alloc(cap)) return !(mFailed = true);
    if (mLen) memcpy(b.Data(), mBuf.Data(), mLen);
    mBuf.Swap(b);
    mCap = cap;
    return true;
  }
  void Put(const void *aP, size_t aN) {
    if (Room(aN)) {
      memcpy(mBuf.Data() + mLen, aP, aN);
      mLen += aN;
    }
  }
  void Put_U8(uint8_t v) { Put(&v, 1); }
  void Put_U16(uint16_t v) {
    uint8_t b[2] = {uint8_t(v >> 8), uint8_t(v)};
    Put(b, 2);
  }
  // aN bytes of the file at aOff; false when the file lacks them.
  bool Put_File(const TiffInfo &aI, uint64_t aOff, uint64_t aN) {
    if (aN > UINT32_MAX || !Room(size_t(aN))) return false;
    if (!Tiff_Read_At(aI, aOff, mBuf.Data() + mLen, uint32_t(aN))) return false;
    mLen += size_t(aN);
    return true;
  }
};

// The sampling of the first component: (horizontal, vertical); an absent
// tag, or a factor of 0 in it, is 1.
void Jpg_Sampling(const TiffInfo &aI, int32_t *aH, int32_t *aV) {
  *aH = aI.mHasSubsampling ? int32_t(aI.mSubsampling & 0xFFFF) : 1;
  *aV = aI.mHasSubsampling ? int32_t(aI.mSubsampling >> 16) : 1;
  *aH = *aH ? *aH : 1;
  *aV = *aV ? *aV : 1;
  if (aI.mSpp == 1) *aH = *aV = 1;
}

bool Jpg_Factor_Ok(int32_t f) { return f == 1 || f == 2 || f == 4; }

// Table k of a table tag: its offset, read from the tag's array.
bool Jpg_Table_At(const TiffInfo &aI, const TiffEntry &aE, uint32_t aK, uint32_t *aOff) {
  return aE.mCount > aK && Tiff_Entry_Value(aI, aE, aK, aOff);
}

// A Huffman table of the tags (16 counts, then the symbols) as a DHT body.
int32_t Jpg_Put_Huffman(JpgBuild &aB, const TiffInfo &aI, uint32_t aOff, uint8_t aClassId) {
  uint8_t counts[16];
  if (!Tiff_Read_At(aI, aOff, counts, 16)) return ImgErr_Invalid;
  uint32_t n = 0;
  for (uint8_t c : counts) n += c;
  if (n > 256) return ImgErr_Invalid;
  aB.Put_U8(aClassId);
  aB.Put(counts, 16);
  return aB.Put_File(aI, uint64_t(aOff) + 16, n) ? 0 : ImgErr_Invalid;
}

// The markers before the entropy-coded data of an old-style strip.
int32_t Jpg_Old_Head(JpgBuild &aB, const TiffInfo &aI, int32_t aRows) {
  int32_t spp = aI.mSpp, h1 = 1, v1 = 1;
  Jpg_Sampling(aI, &h1, &v1);
  if (aI.mWidth > 65535 || aRows > 65535) return ImgErr_Read;
  aB.Put_U16(0xFFD8);
  aB.Put_U16(0xFFDB);
  aB.Put_U16(uint16_t(2 + 65 * spp));
  for (int32_t k = 0; k < spp; ++k) {
    uint32_t off = 0;
    if (!Jpg_Table_At(aI, aI.mJpegQ, uint32_t(k), &off)) return ImgErr_Invalid;
    aB.Put_U8(uint8_t(k));
    if (!aB.Put_File(aI, off, 64)) return ImgErr_Invalid;
  }
  for (int32_t k = 0; k < spp; ++k)
    for (int cls = 0; cls < 2; ++cls) {
      uint32_t off = 0;
      if (!Jpg_Table_At(aI, cls ? aI.mJpegAc : aI.mJpegDc, uint32_t(k), &off)) return ImgErr_Invalid;
      size_t at = aB.mLen;
      aB.Put_U16(0xFFC4);
      aB.Put_U16(0);
      int32_t r = Jpg_Put_Huffman(aB, aI, off, uint8_t(cls << 4 | k));
      if (r < 0) return r;
      if (aB.mFailed) return ImgErr_Memory;
      size_t len = aB.mLen - at - 2;
      aB.mBuf.Data()[at + 2] = uint8_t(len >> 8);
      aB.mBuf.Data()[at + 3] = uint8_t(len);
    }
  aB.Put_U16(0xFFC0);
  aB.Put_U16(uint16_t(8 + 3 * spp));
  aB.Put_U8(8);
  aB.Put_U16(uint16_t(aRows));
  aB.Put_U16(uint16_t(aI.mWidth));
  aB.Put_U8(uint8_t(spp));
  for (int32_t k = 0; k < spp; ++k) {
    aB.Put_U8(uint8_t(k + 1));
    aB.Put_U8(uint8_t(k == 0 ? h1 << 4 | v1 : 0x11));
    aB.Put_U8(uint8_t(k));
  }
  aB.Put_U16(0xFFDA);
  aB.Put_U16(uint16_t(6 + 2 * spp));
  aB.Put_U8(uint8_t(spp));
  for (int32_t k = 0; k < spp; ++k) {
    aB.Put_U8(uint8_t(k + 1));
    aB.Put_U8(uint8_t(k << 4 | k));
  }
  aB.Put_U8(0);
  aB.Put_U8(63);
  aB.Put_U8(0);
  return 0;
}

struct JpgRows {
  ImgRowFn mRow;
  void *mCtx;
  int32_t mFirst, mRows, mWidth, mBits;
  ImgBuf *mSwap;   // RGB samples as coded: red and blue exchanged here
};

int32_t Jpg_Check_Hdr(const ImgHeader *aHdr, void *aCtx) {
  const JpgRows &j = *static_cast<const JpgRows *>(aCtx);
  return aHdr->mWidth == j.mWidth && aHdr->mBits == j.mBits ? 0 : ImgErr_Read;
}

int32_t Jpg_Pass_Row(const uint8_t *aRow, void *aCtx, int32_t aRowNo, int32_t aBytes) {
  const JpgRows &j = *static_cast<const JpgRows *>(aCtx);
  if (aRowNo >= j.mRows) return 0;
  if (j.mSwap && j.mBits == 24) {
    uint8_t *o = j.mSwap->Data();
    if (j.mSwap->Size() < size_t(aBytes)) return ImgErr_Invalid;
    memcpy(o, aRow, size_t(aBytes));
    for (int32_t x = 0; x < j.mWidth; ++x, o += 3) {
      uint8_t t = o[0];
      o[0] = o[2];
      o[2] = t;
    }
    aRow = j.mSwap->Data();
  }
  return j.mRow(aRow, j.mCtx, j.mFirst + aRowNo, aBytes);
}

// The stream of a compression 7 strip: the tables of the JPEGTables tag
// (without their end marker) and the strip (without its start marker).
bool Jpg_New_Stream(JpgBuild &aB, const TiffInfo &aI, uint64_t aOff, uint64_t aLen) {
  const TiffEntry &t = aI.mJpegTables;
  uint8_t head[2] = {};
  if (!Tiff_Read_At(aI, aOff, head, 2)) return false;
  if (t.mCount > 4 && (t.mType == 7 || t.mType == 1) && head[0] == 0xFF && head[1] == 0xD8) {
    if (!aB.Put_File(aI, Bytes_Get_U32(t.mField, aI.mOrder), t.mCount)) return false;
    if (aB.mLen >= 2 && aB.mBuf.Data()[aB.mLen - 2] == 0xFF && aB.mBuf.Data()[aB.mLen - 1] == 0xD9) aB.mLen -= 2;
    return aB.Put_File(aI, aOff + 2, aLen - 2);
  }
  return aB.Put_File(aI, aOff, aLen);
}

}  // namespace

int32_t Tiff_Jpeg_Check(const TiffInfo &aI) {
  int32_t h = 1, v = 1;
  Jpg_Sampling(aI, &h, &v);
  if ((aI.mSpp != 1 && aI.mSpp != 3) || !Jpg_Factor_Ok(h) || !Jpg_Factor_Ok(v)) return ImgErr_Read;
  return 0;
}

int32_t Tiff_Jpeg_Chunk(const TiffInfo &aI, uint64_t aOff, uint64_t aLen, int32_t aFirstRow, int32_t aRows,
                        ImgRowFn aRow, void *aCtx) {
  ImgLimits lim;
  Img_Get_Decode_Limits(&lim);
  if (aLen > lim.mMaxBytes || aLen < 2) return ImgErr_Read;
  JpgBuild b;
  bool old = aI.mCompression == 6 && !aI.mJpegIf;
  if (old) {
    int32_t r = Jpg_Old_Head(b, aI, aRows);
    if (r < 0) return r;
    if (!b.Put_File(aI, aOff, aLen)) return b.mFailed ? ImgErr_Memory : ImgErr_Read;
    b.Put_U16(0xFFD9);
  } else if (aI.mCompression == 7 ? !Jpg_New_Stream(b, aI, aOff, aLen) : !b.Put_File(aI, aOff, aLen)) {
    return b.mFailed ? ImgErr_Memory : ImgErr_Read;
  }
  if (b.mFailed) return ImgErr_Memory;
  // RGB samples of compression 7 are coded as they stand; the decoder
  // converts YCbCr only.
  bool raw = aI.mCompression == 7 && aI.mPhotometric == 2;
  ImgBuf swap;
  if (raw && !swap.Alloc(Img_Row_Bytes(aI.mWidth, 24))) return ImgErr_Memory;
  JpgRows j{aRow, aCtx, aFirstRow, aRows, aI.mWidth, aI.mSpp == 1 ? 8 : 24, raw ? &swap : nullptr};
  ImgDecodeFn dec = raw ? Jpg_Read_Mem_Raw : Jpg_Read_Mem;
  int32_t r = dec(b.mBuf.Data(), b.mLen, Jpg_Pass_Row, &j, Jpg_Check_Hdr, &lim);
  return r < 0 ? r : 0;
}

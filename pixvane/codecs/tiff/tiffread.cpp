// The TIFF reader: one page of strips or tiles into bitmap rows.
//
// Strips of one plane go row by row through the sample conversion as they
// are decoded. Tiles and separate planes are gathered into one image of
// source rows first (within the decode limits), then converted row by row.
// Every chunk (strip or tile) is read through an input bounded by its byte
// count, which itself is held inside the file.
#include <cstring>

#include "ccitt.h"
#include "codecio.h"
#include "imghdl.h"
#include "imgin.h"
#include "lzwbind.h"
#include "packbits.h"
#include "tiffconv.h"
#include "tiffint.h"

namespace {

bool Read_Is_Ccitt(int32_t aComp) { return aComp == 2 || aComp == 3 || aComp == 4 || aComp == Tiff_Comp_T4_2d; }

struct TiffRead {
  TiffInfo mI;
  ImgRowFn mRow = nullptr;
  void *mCtx = nullptr;
  uint8_t mBlock[Dib_Hdr_Block] = {};
  int32_t mOutBits = 0;
  TiffConv mConv;
  // The layout of the chunks.
  int32_t mPlanes = 1, mChunkW = 0, mChunkH = 0, mAcross = 1, mDown = 1;
  size_t mChunkRowBytes = 0, mPlaneRowBytes = 0;
  size_t mTileBytes = 0;   // pixel bytes of a chunk row, unpadded
  ImgBuf mOffs, mCnts;
  uint32_t mTableN = 0;
  bool mBuffered = false;
  ImgBuf mImage;
  // The chunk being decoded.
  int32_t mX0 = 0, mY0 = 0, mPlane = 0, mRows = 0;
  ImgBuf mChunkRow;
};

// Offsets or byte counts of the first aNeed chunks, from their field or
// from the file.
bool Read_Table(const TiffRead &aR, const TiffEntry &aE, uint32_t aNeed, ImgBuf *aOut) {
  const TiffInfo &i = aR.mI;
  uint32_t n = aE.mCount < aNeed ? aE.mCount : aNeed;
  uint32_t size = aE.mType == 3 ? 2 : aE.mType == 4 ? 4 : 0;
  if (!size || !aOut->Alloc(size_t(n) * 4 + 4)) return false;
  uint32_t *v = aOut->As<uint32_t>();
  if (uint64_t(aE.mCount) * size <= 4) {
    for (uint32_t k = 0; k < n; ++k)
      v[k] = size == 2 ? Bytes_Get_U16(aE.mField + 2 * k, i.mOrder) : Bytes_Get_U32(aE.mField, i.mOrder);
    return true;
  }
  ImgBuf raw;
  uint64_t bytes = uint64_t(n) * size;
  if (bytes > UINT32_MAX || !raw.Alloc(size_t(bytes) + 1)) return false;
  if (n && !Tiff_Read_At(i, Bytes_Get_U32(aE.mField, i.mOrder), raw.Data(), uint32_t(bytes))) return false;
  for (uint32_t k = 0; k < n; ++k)
    v[k] = size == 2 ? Bytes_Get_U16(raw.Data() + 2 * k, i.mOrder) : Bytes_Get_U32(raw.Data() + 4 * k, i.mOrder);
  return true;
}

// Chunk sizes and counts, and the tables.
int32_t Read_Layout(TiffRead &aR) {
  TiffInfo &i = aR.mI;
  aR.mPlanes = i.mPlanar == 2 ? i.mSpp : 1;
  if (i.mTiled) {
    if (i.mTileW < 1 || i.mTileH < 1) return ImgErr_Invalid;
    int32_t r = Img_Check_Decode_Size(i.mTileW, i.mTileH, 24);
    if (r < 0) return r;
    aR.mChunkW = i.mTileW;
    aR.mChunkH = i.mTileH;
    aR.mAcross = int32_t((int64_t(i.mWidth) + i.mTileW - 1) / i.mTileW);
  } else {
    uint32_t rps = i.mRowsPerStrip;
    if (rps == 0) return ImgErr_Invalid;
    aR.mChunkW = i.mWidth;
    aR.mChunkH = rps > uint32_t(i.mHeight) ? i.mHeight : int32_t(rps);
  }
  aR.mDown = int32_t((int64_t(i.mHeight) + aR.mChunkH - 1) / aR.mChunkH);
  int64_t need = int64_t(aR.mAcross) * aR.mDown * aR.mPlanes;
  if (need > UINT32_MAX) return ImgErr_Invalid;
  int32_t samples = i.mPlanar == 2 ? 1 : i.mSpp;
  aR.mChunkRowBytes = Tiff_Src_Row_Bytes(aR.mChunkW, samples, i.mBps);
  if (i.mPhotometric == 6 && i.mSubsampling == 0x00010002 && !i.mTiled)
    aR.mChunkRowBytes = size_t((int64_t(i.mWidth) + 1) / 2) * 4;
  aR.mPlaneRowBytes = Tiff_Src_Row_Bytes(i.mWidth, samples, i.mBps);
  aR.mTileBytes = aR.mChunkRowBytes;
  if (i.mTiled && (uint64_t(aR.mChunkW) * uint64_t(samples) * uint64_t(i.mBps)) % 8) return ImgErr_Read;
  if (!aR.mChunkRowBytes || aR.mChunkRowBytes > (size_t(1) << 30)) return ImgErr_Memory;
  if (!i.mOffsets.mCount) return ImgErr_Invalid;
  if (!Read_Table(aR, i.mOffsets, uint32_t(need), &aR.mOffs)) return ImgErr_Invalid;
  aR.mTableN = i.mOffsets.mCount < uint32_t(need) ? i.mOffsets.mCount : uint32_t(need);
  if (i.mHasCounts && !Read_Table(aR, i.mCounts, aR.mTableN, &aR.mCnts)) return ImgErr_Invalid;
  if (i.mHasCounts && i.mCounts.mCount < aR.mTableN) aR.mTableN = i.mCounts.mCount;
  return 0;
}

// Where chunk k lies in the file: its offset and a length held inside it.
int32_t Read_Chunk_Span(const TiffRead &aR, uint32_t aK, uint64_t *aOff, uint64_t *aLen) {
  if (aK >= aR.mTableN) return ImgErr_Read;
  const TiffInfo &i = aR.mI;
  uint64_t off = aR.mOffs.As<uint32_t>()[aK];
  int64_t end = i.mFileLen >= 0 ? i.mFileLen - i.mBase : -1;
  if (end >= 0 && off >= uint64_t(end)) return ImgErr_Read;
  uint64_t len = aR.mCnts.Data() ? aR.mCnts.As<uint32_t>()[aK] : uint64_t(aR.mChunkRowBytes) * uint64_t(aR.mChunkH);
  if (!aR.mCnts.Data() && i.mCompression != 1 && end >= 0) len = uint64_t(end) - off;
  if (end >= 0 && len > uint64_t(end) - off) len = uint64_t(end) - off;
  if (!len) return ImgErr_Read;
  *aOff = off;
  *aLen = len;
  return 0;
}

// One decoded row of the current chunk: predictor undone, then converted
// at once or placed into the gathered image.
int32_t Read_Chunk_Row(TiffRead &aR, uint8_t *aRow, int32_t aRowInChunk) {
  const TiffInfo &i = aR.mI;
  int32_t y = aR.mY0 + aRowInChunk;
  if (aRowInChunk < 0 || aRowInChunk >= aR.mRows || y >= i.mHeight) return 0;
  // Bilevel coded rows come whole from their decoder: no differencing.
  if (i.mPredictor == 2 && !Read_Is_Ccitt(i.mCompression))
    Tiff_Undo_Predictor(aRow, aR.mChunkRowBytes, aR.mChunkW, i.mPlanar == 2 ? 1 : i.mSpp, i.mBps, i.mOrder);
  if (!aR.mBuffered) return aR.mConv.Put(aRow, y);
  // Tiles are whole bytes wide, so a tile's column is a whole byte too.
  size_t at = size_t(aR.mX0 / aR.mChunkW) * aR.mTileBytes;
  if (at >= aR.mPlaneRowBytes) return 0;
  size_t n = aR.mPlaneRowBytes - at < aR.mTileBytes ? aR.mPlaneRowBytes - at : aR.mTileBytes;
  uint8_t *dst = aR.mImage.Data() + (size_t(aR.mPlane) * size_t(i.mHeight) + size_t(y)) * aR.mPlaneRowBytes + at;
  memcpy(dst, aRow, n);
  return 0;
}

int32_t Read_Ccitt_Row(const uint8_t *aRow, void *aCtx, int32_t aRowNo, int32_t aBytes) {
  TiffRead &r = *static_cast<TiffRead *>(aCtx);
  if (!r.mBuffered) return aRowNo < r.mI.mHeight ? r.mRow(aRow, r.mCtx, aRowNo, aBytes) : 0;
  memcpy(r.mChunkRow.Data(), aRow, r.mChunkRowBytes);
  return Read_Chunk_Row(r, r.mChunkRow.Data(), aRowNo - r.mY0);
}

TiffRead *wLzwRead;   // the decode the plug-in's rows belong to

int32_t Read_Lzw_Row(uint8_t *aRow, void *aCtx, int32_t aRowNo, int32_t) {
  TiffRead &r = *static_cast<TiffRead *>(aCtx);
  if (&r != wLzwRead) return ImgErr_Invalid;
  return Read_Chunk_Row(r, aRow, aRowNo);
}

int32_t Read_Chunk_Data(TiffRead &aR, uint64_t aOff, uint64_t aLen) {
  const TiffInfo &i = aR.mI;
  int64_t at = i.mBase + int64_t(aOff);
  if (img_seek(i.mFd, at, 0) != at) return ImgErr_Read;
  uint8_t *row = aR.mChunkRow.Data();
  switch (i.mCompression) {
    case 1:
    case 32773: {
      ImgIn in(i.mFd, int64_t(aLen));
      for (int32_t k = 0; k < aR.mRows; ++k) {
        bool ok = i.mCompression == 1 ? in.Read(row, aR.mChunkRowBytes)
                                       : Pbits_Decode_Row(in, row, aR.mChunkRowBytes) == 0;
        if (!ok) return ImgErr_Read;
        int32_t r = Read_Chunk_Row(aR, row, k);
        if (r < 0) return r;
      }
      return 0;
    }
    case 5: {
      ImgBuf in, work;
      size_t rows = i.mBps == 1 ? 10 : 4;
      if (!in.Alloc(Lzw_Tif_In) || !work.Alloc(aR.mChunkRowBytes * rows + 64)) return ImgErr_Memory;
      if (aR.mChunkRowBytes > INT32_MAX) return ImgErr_Memory;
      wLzwRead = &aR;
      Img_Lzw_Set_Tiff_Row(Read_Lzw_Row);
      int32_t r = img_lzw_decode_tif(i.mFd, in.Data(), 0, int32_t(aR.mChunkRowBytes), work.Data(), aR.mRows, &aR);
      Img_Lzw_Set_Tiff_Row(nullptr);
      wLzwRead = nullptr;
      return r < 0 ? r : 0;
    }
    default: {
      ImgIn in(i.mFd, int64_t(aLen));
      CcittOpts o;
      o.mHeight = i.mHeight;
      o.mWidth = aR.mChunkW;
      o.mCompression = i.mCompression;
      o.mPhotometric = i.mPhotometric == 0 ? 1 : 0;
      o.mFillOrder = i.mFillOrder;
      return Ccitt_Decode(in, aR.mRows, aR.mY0, o, Read_Ccitt_Row, &aR);
    }
  }
}

// Every chunk, plane after plane, tile rows top to bottom.
int32_t Read_Chunks(TiffRead &aR) {
  const TiffInfo &i = aR.mI;
  uint32_t k = 0;
  for (int32_t p = 0; p < aR.mPlanes; ++p)
    for (int32_t d = 0; d < aR.mDown; ++d)
      for (int32_t a = 0; a < aR.mAcross; ++a, ++k) {
        uint64_t off = 0, len = 0;
        int32_t r = Read_Chunk_Span(aR, k, &off, &len);
        if (r < 0) return r;
        aR.mPlane = p;
        aR.mX0 = a * aR.mChunkW;
        aR.mY0 = d * aR.mChunkH;
        aR.mRows = i.mTiled ? aR.mChunkH : (i.mHeight - aR.mY0 < aR.mChunkH ? i.mHeight - aR.mY0 : aR.mChunkH);
        if ((r = Read_Chunk_Data(aR, off, len)) < 0) return r;
      }
  return 0;
}

// The gathered image, converted row by row (planes interleaved first).
int32_t Read_Deliver(TiffRead &aR) {
  const TiffInfo &i = aR.mI;
  ImgBuf row;
  size_t full = Tiff_Src_Row_Bytes(i.mWidth, i.mSpp, i.mBps);
  if (!row.Alloc(full + 8)) return ImgErr_Memory;
  for (int32_t y = 0; y < i.mHeight; ++y) {
    const uint8_t *planes[5];
    for (int32_t p = 0; p < aR.mPlanes; ++p)
      planes[p] = aR.mImage.Data() + (size_t(p) * size_t(i.mHeight) + size_t(y)) * aR.mPlaneRowBytes;
    int32_t r;
    if (Read_Is_Ccitt(i.mCompression)) r = aR.mRow(planes[0], aR.mCtx, y, int32_t(Img_Row_Bytes(i.mWidth, 1)));
    else {
      if (aR.mPlanes > 1) Tiff_Interleave(planes, aR.mPlanes, i.mWidth, i.mBps, row.Data());
      else memcpy(row.Data(), planes[0], full);
      r = aR.mConv.Put(row.Data(), y);
    }
    if (r < 0) return r;
  }
  return 0;
}

int32_t Read_Gather_Alloc(TiffRead &aR) {
  const TiffInfo &i = aR.mI;
  ImgLimits lim;
  Img_Get_Decode_Limits(&lim);
  size_t rowBytes = Read_Is_Ccitt(i.mCompression) ? Img_Row_Bytes(i.mWidth, 1) : aR.mPlaneRowBytes;
  aR.mPlaneRowBytes = rowBytes;
  size_t total = 0;
  if (!Chk_Mul_Size(rowBytes, size_t(i.mHeight) * size_t(aR.mPlanes), &total) || total > lim.mMaxBytes)
    return ImgErr_Memory;
  return aR.mImage.Alloc(total, true) ? 0 : ImgErr_Memory;
}

int32_t Read_Strips(TiffRead &aR) {
  const TiffInfo &i = aR.mI;
  int32_t r = Read_Layout(aR);
  if (r < 0) return r;
  size_t chunkRow = Read_Is_Ccitt(i.mCompression) ? Img_Row_Bytes(aR.mChunkW, 1) : aR.mChunkRowBytes;
  if (Read_Is_Ccitt(i.mCompression)) {
    aR.mChunkRowBytes = chunkRow;
    aR.mTileBytes = size_t(aR.mChunkW + 7) / 8;
  }
  if (!aR.mChunkRow.Alloc(chunkRow + 64, true)) return ImgErr_Memory;
  if (!Read_Is_Ccitt(i.mCompression) && (r = aR.mConv.Start(i, aR.mOutBits, aR.mRow, aR.mCtx)) < 0) return r;
  aR.mBuffered = i.mTiled || aR.mPlanes > 1;
  if (aR.mBuffered && (r = Read_Gather_Alloc(aR)) < 0) return r;
  if ((r = Read_Chunks(aR)) < 0) return r;
  return aR.mBuffered ? Read_Deliver(aR) : 0;
}

bool Read_Has_Soi(const TiffInfo &aI, uint64_t aOff) {
  uint8_t m[2];
  return Tiff_Read_At(aI, aOff, m, 2) && m[0] == 0xFF && m[1] == 0xD8;
}

// A JPEGInterchangeFormat stream: at its pointer when a start of image
// stands there, else at the first strip when one stands there (writers
// have put the stream in the strip and the pointer elsewhere). The stored
// length belongs to the pointer; from the strip the stream runs on to the
// end of the file, where its end marker stops the decoder first.
int32_t Read_Jpeg_Interchange(const TiffRead &aR) {
  const TiffInfo &i = aR.mI;
  uint64_t at = i.mJpegIf, len = i.mJpegIfLen;
  uint32_t strip = 0;
  if (!Read_Has_Soi(i, at) && Tiff_Entry_Value(i, i.mOffsets, 0, &strip) && Read_Has_Soi(i, strip)) {
    at = strip;
    len = 0;
  }
  int64_t end = i.mFileLen >= 0 ? i.mFileLen - i.mBase : -1;
  if (end >= 0 && at >= uint64_t(end)) return ImgErr_Read;
  if (end >= 0 && (!len || len > uint64_t(end) - at)) len = uint64_t(end) - at;
  return Tiff_Jpeg_Chunk(i, at, len, 0, i.mHeight, aR.mRow, aR.mCtx);
}

int32_t Read_Jpeg(TiffRead &aR) {
  const TiffInfo &i = aR.mI;
  if (i.mCompression == 6 && i.mJpegIf) return Read_Jpeg_Interchange(aR);
  if (i.mTiled || i.mPlanar == 2) return ImgErr_Read;
  int32_t r = Read_Layout(aR);
  if (r < 0) return r;
  for (int32_t d = 0; d < aR.mDown; ++d) {
    uint64_t off = 0, len = 0;
    if ((r = Read_Chunk_Span(aR, uint32_t(d), &off, &len)) < 0) return r;
    int32_t y0 = d * aR.mChunkH, rows = i.mHeight - y0 < aR.mChunkH ? i.mHeight - y0 : aR.mChunkH;
    if ((r = Tiff_Jpeg_Chunk(i, off, len, y0, rows, aR.mRow, aR.mCtx)) < 0) return r;
  }
  return 0;
}

// The bitmap header of the directory; ImgErr_Read for what is not read.
int32_t Read_Header(TiffRead &aR) {
  const TiffInfo &i = aR.mI;
  if (i.mWidth < 1 || i.mHeight < 1) return ImgErr_Invalid;
  ImgHeader h;
  h.mWidth = i.mWidth;
  h.mHeight = i.mHeight;
  h.mXRes = i.mXRes;
  h.mYRes = i.mYRes;
  int32_t r = TiffConv::Check(i, &h);
  if (r < 0 || (r = Img_Check_Decode_Size(i.mWidth, i.mHeight, h.mBits)) < 0) return r;
  aR.mOutBits = h.mBits;
  Img_Header_To_Dib(h, aR.mBlock);
  return 0;
}

}  // namespace

int32_t img_read_tiff(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  int32_t page = 0;
  int64_t base = aStart;
  if (aStart < 0) {
    page = aStart & 0xFFFF;
    base = img_seek(aFd, 0, 1);
    if (base < 0) return ImgErr_Open;
  }
  TiffHeap<TiffRead> rdHeap;
  TiffHeap<TiffDir> dirHeap;
  TiffRead *rd = rdHeap.Get();
  TiffDir *dir = dirHeap.Get();
  int32_t r = rd && dir ? 0 : ImgErr_Memory;
  uint32_t first = 0;
  if (r == 0) r = Tiff_Open(&rd->mI, aFd, base, &first);
  if (r == 0) r = Tiff_Walk(&rd->mI, first, page, dir);
  if (r == 0) {
    Tiff_Parse(&rd->mI, *dir);
    rd->mRow = aRow;
    rd->mCtx = aCtx;
    int32_t comp = rd->mI.mCompression;
    bool jpeg = comp == 7 || comp == 6;
    if (comp == 32010 || comp == 32008) r = ImgErr_Compression;
    if (r == 0 && comp == 6 && !rd->mI.mJpegIf) r = Tiff_Jpeg_Check(rd->mI);
    if (r == 0) r = Read_Header(*rd);
    if (r == 0) r = aHdr(rd->mBlock, aCtx);
    bool known = jpeg || comp == 1 || comp == 32773 || comp == 5 || Read_Is_Ccitt(comp);
    if (r >= 0 && !known) r = ImgErr_Compression;
    if (r >= 0) r = jpeg ? Read_Jpeg(*rd) : Read_Strips(*rd);
  }
  return r < 0 ? r : 0;
}

// BMP files and packed DIBs: the reader and the writers of types 1, 12
// and 48, with the DIB reading and writing that the icon and clipboard
// units share (the row decoders among them).
//
// Readers deliver only the depths a handle holds: 16-bit pixels (5-5-5, or
// 5-6-5 by their bit fields) and 32-bit pixels become 24-bit rows; other
// depths answer -12. Every size is checked before anything is allocated,
// and an uncompressed file shorter than its rows claim is refused before a
// row is read. A 1-bit table stored white first is turned to black first
// with the pixel bits inverted, so the image keeps its look.
#include "bmp.h"

#include <cstring>
#include <new>

#include "bytes.h"
#include "codecio.h"
#include "imgerr.h"
#include "imghdl.h"
#include "imgrun.h"

namespace {

constexpr uint32_t Comp_None = 0, Comp_Rle8 = 1, Comp_Rle4 = 2, Comp_Fields = 3, Comp_Records = 99;
constexpr uint32_t Comp_Jpeg = 0x4745504A;

enum PixConv { Conv_None, Conv_555, Conv_565, Conv_32 };

// What a reader learnt from the stored header, and the header it delivers.
struct DibIn {
  int64_t mStart = 0;       // where the header block began (file header or DIB header)
  bool mFileHdr = false;
  uint32_t mPixOffset = 0;  // from the file header
  uint32_t mHdrSize = 0;
  int32_t mWidth = 0, mHeight = 0;
  int32_t mFileBits = 0;
  uint32_t mComp = 0;
  uint32_t mClrUsed = 0;
  bool mTopDown = false;
  bool mInvert = false;
  PixConv mConv = Conv_None;
  int32_t mFileRow = 0;     // bytes of one stored row
  bool mMetafile = false;   // run-length rows by the metafile rules (RleDec)
  uint8_t mBlock[Dib_Hdr_Block] = {};   // delivered header and colour table
};

int32_t Dib_Stored_Row_Bytes(int32_t aWidth, int32_t aBits) {
  size_t n = Img_Row_Bytes(aWidth, aBits);
  return n > INT32_MAX ? 0 : int32_t(n);
}

int32_t Dib_To_Dpi(int32_t aPpm, bool aRound) {
  double v = double(aPpm) * 0.0254 + (aRound ? 0.5 : 0.0);
  return v < 0 || v > INT32_MAX ? 0 : int32_t(v);
}

int32_t Dib_To_Ppm(int32_t aDpi, bool aRound) {
  double v = double(aDpi) * 39.37007874015748 + (aRound ? 0.5 : 0.0);
  return v < 0 || v > INT32_MAX ? 0 : int32_t(v);
}

// The header fields every reader delivers the same way.
void Dib_Fill_Delivered(DibIn *aIn, int32_t aXRes, int32_t aYRes) {
  DibHdr h;
  h.mWidth = aIn->mWidth;
  h.mHeight = aIn->mHeight;
  h.mBits = uint16_t(aIn->mConv == Conv_None ? aIn->mFileBits : 24);
  h.mSizeImage = uint32_t(img_bytes_per_row(h.mWidth, h.mBits)) * uint32_t(h.mHeight);
  h.mXRes = aXRes;
  h.mYRes = aYRes;
  DibHdr_Write(h, aIn->mBlock);
}

// Checks depth and size, picks the pixel conversion and the stored row size.
int32_t Dib_Check_Geometry(DibIn *aIn, const uint32_t *aMasks) {
  switch (aIn->mFileBits) {
    case 1: case 4: case 8: case 24: break;
    case 16:
      aIn->mConv = (aIn->mComp == Comp_Fields && !(aMasks && aMasks[1] == 0x3E0)) ? Conv_565 : Conv_555;
      break;
    case 32:
      // Bit fields other than blue, green, red bytes are not read.
      if (aIn->mComp == Comp_Fields && aMasks &&
          !(aMasks[0] == 0xFF0000 && aMasks[1] == 0xFF00 && aMasks[2] == 0xFF))
        return ImgErr_Read;
      aIn->mConv = Conv_32;
      break;
    default: return ImgErr_Read;
  }
  int32_t r = Img_Check_Decode_Size(aIn->mWidth, aIn->mHeight, aIn->mFileBits);
  if (r < 0) return r;
  aIn->mFileRow = Dib_Stored_Row_Bytes(aIn->mWidth, aIn->mFileBits);
  return aIn->mFileRow > 0 ? 0 : ImgErr_Invalid;
}

// Reads 2^bits table entries of aEntry bytes into the delivered block and
// makes a white-first 1-bit table black-first.
// Files stored white first are BMP files with a white, black table, and
// icons and clipboard files whose first entry is light in all three colours.
bool Dib_Read_Table(DibIn *aIn, ImgFd aFd, int32_t aEntries, int aEntry, bool aLightFirst = false) {
  uint8_t *t = aIn->mBlock + Dib_Hdr_Size;
  uint8_t e[4];
  for (int32_t i = 0; i < aEntries; ++i, t += 4) {
    if (!Img_Read_All(aFd, e, aEntry)) return false;
    t[0] = e[0];
    t[1] = e[1];
    t[2] = e[2];
    t[3] = 0;
  }
  if (aIn->mFileBits == 1) {
    uint8_t *p = aIn->mBlock + Dib_Hdr_Size;
    aIn->mInvert = aLightFirst ? (p[0] && p[1] && p[2])
                               : (p[0] == 255 && p[1] == 255 && p[2] == 255 && p[4] == 0 && p[5] == 0 && p[6] == 0);
    static const uint8_t kBw[8] = {0, 0, 0, 0, 255, 255, 255, 0};
    memcpy(p, kBw, 8);
  }
  return true;
}

// One stored row into the delivered form.
void Dib_Convert_Row(const DibIn &aIn, const uint8_t *aSrc, uint8_t *aOut) {
  int32_t w = aIn.mWidth;
  switch (aIn.mConv) {
    case Conv_None:
      if (aIn.mInvert)
        for (int32_t i = 0; i < aIn.mFileRow; ++i) aOut[i] = uint8_t(~aSrc[i]);
      else
        memcpy(aOut, aSrc, size_t(aIn.mFileRow));
      return;
    case Conv_555:
    case Conv_565:
      for (int32_t x = 0; x < w; ++x) {
        uint32_t v = Bytes_Get_U16(aSrc + 2 * x, Byte_Little);
        if (aIn.mConv == Conv_555) {
          aOut[3 * x] = uint8_t((v & 0x1F) << 3);
          aOut[3 * x + 1] = uint8_t(((v >> 5) & 0x1F) << 3);
          aOut[3 * x + 2] = uint8_t(((v >> 10) & 0x1F) << 3);
        } else {
          aOut[3 * x] = uint8_t((v << 3) & 0xF8);
          aOut[3 * x + 1] = uint8_t((v >> 3) & 0xFC);
          aOut[3 * x + 2] = uint8_t((v >> 8) & 0xF8);
        }
      }
      break;
    case Conv_32:
      for (int32_t x = 0; x < w; ++x) memcpy(aOut + 3 * x, aSrc + 4 * x, 3);
      break;
  }
  memset(aOut + 3 * size_t(w), 0, size_t(img_bytes_per_row(w, 24) - 3 * w));
}

// Uncompressed and bit-field rows, read in chunks, bottom row first unless
// the file is top-down. Answers 1, or a negative code.
int32_t img_bmp_rows(const DibIn &aIn, ImgFd aFd, ImgRowFn aRow, void *aCtx) {
  int32_t outBytes = aIn.mConv == Conv_None ? aIn.mFileRow : img_bytes_per_row(aIn.mWidth, 24);
  int32_t perChunk = 262144 / aIn.mFileRow;
  if (perChunk < 1) perChunk = 1;
  if (perChunk > aIn.mHeight) perChunk = aIn.mHeight;
  size_t chunk = size_t(perChunk) * size_t(aIn.mFileRow);
  uint8_t *buf = static_cast<uint8_t *>(img_temp_alloc(chunk));
  uint8_t *out = static_cast<uint8_t *>(img_temp_alloc(size_t(outBytes)));
  if (!buf || !out) return ImgErr_Memory;
  for (int32_t done = 0; done < aIn.mHeight;) {
    int32_t n = aIn.mHeight - done < perChunk ? aIn.mHeight - done : perChunk;
    if (!Img_Read_All(aFd, buf, n * aIn.mFileRow)) return ImgErr_Read;
    for (int32_t i = 0; i < n; ++i, ++done) {
      uint8_t *row = buf + size_t(i) * size_t(aIn.mFileRow);
      if (aIn.mConv != Conv_None || aIn.mInvert) {
        Dib_Convert_Row(aIn, row, out);
        row = out;
      }
      int32_t rowNum = aIn.mTopDown ? done : aIn.mHeight - 1 - done;
      int32_t r = aRow(row, aCtx, rowNum, outBytes);
      if (r < 0) return r;
    }
  }
  img_temp_free(buf);
  img_temp_free(out);
  return 1;
}

// The run-length decoders' state: the row being built, its number counted
// from the top and the column. Pixels past the row drop; deltas never move
// past the top row.
//
// Bitmap files keep the row between rows (zeroed once), and an 8-bit delta
// repeats the row for every row skipped, 4-bit rows deliver it once.
// Metafile DIBs clear the row after each end of line, deliver it once for
// a delta at either depth (the rows passed over stay as they are), and go
// on to the next row when the column reaches the width, passing over an
// end of line that follows at once.
struct RleDec {
  const DibIn *mIn;
  ImgIn *mSrc;
  uint8_t *mRow;
  bool mNibbles;
  ImgRowFn mRowFn;
  void *mCtx;
  int32_t mCur;
  int64_t mCol = 0;
  bool mWrapped = false;   // the column just reached the width (metafile rules)

  bool Meta() const { return mIn->mMetafile; }
  int32_t Deliver(int32_t aRowNum) { return mRowFn(mRow, mCtx, aRowNum, mIn->mFileRow); }
  // End of line: the row out, the next one begun.
  int32_t Next_Row() {
    int32_t r = Deliver(mCur--);
    mCol = 0;
    if (Meta()) memset(mRow, 0, size_t(mIn->mFileRow));
    return r;
  }
  int32_t Put(int aV) {
    if (Meta() && mCol >= mIn->mWidth) {   // a delta left the column at the edge
      int32_t r = Next_Row();
      if (r < 0) return r;
    }
    if (mCur < 0) return 0;
    int64_t c = mCol++;
    if (c < 0 || c >= mIn->mWidth) return 0;
    if (!mNibbles) {
      mRow[c] = uint8_t(aV);
    } else if (c & 1) {
      mRow[c >> 1] = uint8_t((mRow[c >> 1] & 0xF0) | (aV & 0x0F));
    } else {
      mRow[c >> 1] = uint8_t((aV & 0x0F) << 4);
    }
    if (Meta() && mCol == mIn->mWidth) {
      mWrapped = true;
      return Next_Row();
    }
    return 0;
  }
  int32_t Run(int aN, int aV) {
    for (int i = 0; i < aN; ++i) {
      int32_t r = Put(mNibbles ? ((i & 1) ? aV & 15 : aV >> 4) : aV);
      if (r < 0) return r;
    }
    return 0;
  }
  // 1 when the data ended inside the literal, else 0 or a negative code.
  int32_t Literal(int aN) {
    int32_t bytes = mNibbles ? (aN + 1) / 2 : aN;
    for (int32_t i = 0; i < bytes; ++i) {
      int b = mSrc->Get();
      if (b < 0) return 1;
      int32_t r = Put(mNibbles ? b >> 4 : b);
      if (r >= 0 && mNibbles && 2 * i + 1 < aN) r = Put(b & 15);
      if (r < 0) return r;
    }
    return !(bytes & 1) || mSrc->Get() >= 0 ? 0 : 1;
  }
  int32_t Delta(int aDx, int aDy) {
    mCol = mCol + aDx > mIn->mWidth ? mIn->mWidth : mCol + aDx;
    if (aDy == 0) return 0;
    int32_t times = mNibbles || Meta() ? 1 : aDy;
    for (int32_t k = 0; k < times && mCur - k >= 0; ++k) {
      int32_t r = Deliver(mCur - k);
      if (r < 0) return r;
    }
    mCur -= aDy;
    return 0;
  }
  // Answers 1 at the end of the bitmap or of the data, or a negative code.
  int32_t Decode() {
    while (mCur >= 0) {
      int n = mSrc->Get(), v = mSrc->Get();
      if (n < 0 || v < 0) return 1;
      bool wrapped = mWrapped;
      mWrapped = false;
      int32_t r = 0;
      if (n > 0) {
        r = Run(n, v);
      } else if (v == 0 && wrapped) {
        // the end of the row the column already ended
      } else if (v == 0 || v == 1) {
        r = Next_Row();
        if (v == 1) return r < 0 ? r : 1;
      } else if (v == 2) {
        int dx = mSrc->Get(), dy = mSrc->Get();
        if (dx < 0 || dy < 0) return 1;
        r = Delta(dx, dy);
      } else if ((r = Literal(v)) == 1) {
        return 1;
      }
      if (r < 0) return r;
    }
    return 1;
  }
};

int32_t Dib_Rle_Rows(const DibIn &aIn, ImgFd aFd, ImgRowFn aRow, void *aCtx, bool aNibbles) {
  ImgIn *in = Img_Buf_In_New(aFd);
  uint8_t *row = static_cast<uint8_t *>(img_temp_alloc(size_t(aIn.mFileRow)));
  if (!in || !row) return ImgErr_Memory;
  memset(row, 0, size_t(aIn.mFileRow));
  RleDec dec{&aIn, in, row, aNibbles, aRow, aCtx, aIn.mHeight - 1};
  return dec.Decode();
}

// 8-bit and 4-bit run-length rows. The end of the data ends the decode
// with the rows delivered so far.
int32_t img_bmp_rle8(const DibIn &aIn, ImgFd aFd, ImgRowFn aRow, void *aCtx) {
  return Dib_Rle_Rows(aIn, aFd, aRow, aCtx, false);
}
int32_t img_bmp_rle4(const DibIn &aIn, ImgFd aFd, ImgRowFn aRow, void *aCtx) {
  return Dib_Rle_Rows(aIn, aFd, aRow, aCtx, true);
}

// Compression 99: each row a 16-bit length (counting itself) and its bytes,
// top row first; records longer than the row buffer are cut.
int32_t img_bmp_records(const DibIn &aIn, ImgFd aFd, ImgRowFn aRow, void *aCtx) {
  size_t cap = size_t(aIn.mFileRow) + 4 * size_t(aIn.mWidth) + 200;
  uint8_t *buf = static_cast<uint8_t *>(img_temp_alloc(cap));
  if (!buf) return ImgErr_Memory;
  for (int32_t r = 0; r < aIn.mHeight; ++r) {
    memset(buf, 0, cap);
    ByteRdr f = Img_Read_Fields(aFd, buf, 2);
    uint32_t len = f.Get_U16();
    if (f.Failed()) return ImgErr_Read;
    if (len < 2) return ImgErr_Invalid;
    uint32_t keep = len > cap ? uint32_t(cap) : len;
    if (!Img_Read_All(aFd, buf + 2, int32_t(keep - 2))) return ImgErr_Read;
    for (uint32_t skip = len - keep; skip > 0; --skip) {
      uint8_t b;
      if (!Img_Read_All(aFd, &b, 1)) return ImgErr_Read;
    }
    int32_t res = aRow(buf, aCtx, r, int32_t(keep));
    if (res < 0) return res;
  }
  return 1;
}

// Rows by the stored compression, once the header was delivered.
int32_t Dib_Decode_Rows(const DibIn &aIn, ImgFd aFd, ImgRowFn aRow, void *aCtx) {
  if (aIn.mComp == Comp_Rle8 && aIn.mFileBits == 8) return img_bmp_rle8(aIn, aFd, aRow, aCtx);
  if (aIn.mComp == Comp_Rle4 && aIn.mFileBits == 4) return img_bmp_rle4(aIn, aFd, aRow, aCtx);
  if (aIn.mComp == Comp_Records) return img_bmp_records(aIn, aFd, aRow, aCtx);
  if (aIn.mComp == Comp_None || aIn.mComp == Comp_Fields) return img_bmp_rows(aIn, aFd, aRow, aCtx);
  return ImgErr_Read;
}

// Refuses uncompressed pixels that reach past the end of the input.
int32_t Dib_Check_Length(const DibIn &aIn, ImgFd aFd, int64_t aPixStart) {
  if (aIn.mComp != Comp_None && aIn.mComp != Comp_Fields) return 0;
  int64_t len = Img_Stream_Length(aFd);
  if (len < 0) return 0;
  size_t need = 0, end = 0;
  if (!Chk_Mul_Size(size_t(aIn.mFileRow), size_t(aIn.mHeight), &need) ||
      !Chk_Add_Size(size_t(aPixStart), need, &end) || end > uint64_t(len))
    return ImgErr_Read;
  return 0;
}

// Reads the DIB header at the descriptor's position (12, 40 or longer).
// Answers 0 and fills aIn, or a negative code. aMasks gets the bit fields.
// The position afterwards is left to the caller, which seeks to what it
// reads next.
int32_t Dib_Read_Info_Hdr(DibIn *aIn, ImgFd aFd, DibHdr *aStored, uint32_t aMasks[3]) {
  uint8_t b[52];
  ByteRdr r = Img_Read_Fields(aFd, b, int32_t(sizeof b));
  uint32_t size = r.Get_U32();
  if (r.Failed()) return ImgErr_Read;
  aIn->mHdrSize = size;
  if (size == 12) {
    *aStored = DibHdr();
    aStored->mSize = 12;
    aStored->mWidth = r.Get_U16();
    aStored->mHeight = r.Get_U16();
    r.Skip(2);   // planes
    aStored->mBits = r.Get_U16();
    return r.Failed() ? ImgErr_Read : 0;
  }
  if (size < 40 || size > 1024) return ImgErr_Invalid;
  r.Seek(0);
  DibHdr_Read(r, aStored);
  // The three bit-field masks: part of a longer header, or right after a
  // 40-byte header with bit fields.
  bool masks = size >= 52 || (size == 40 && aStored->mCompression == Comp_Fields);
  for (int i = 0; i < 3; ++i) aMasks[i] = masks ? r.Get_U32() : 0;
  return r.Failed() ? ImgErr_Read : 0;
}

// Shared by the three readers: geometry from the stored header.
int32_t Dib_Take_Geometry(DibIn *aIn, const DibHdr &aStored, const uint32_t *aMasks) {
  if (aStored.mHeight == INT32_MIN) return ImgErr_Invalid;
  aIn->mWidth = aStored.mWidth;
  aIn->mTopDown = aStored.mHeight < 0;
  aIn->mHeight = aIn->mTopDown ? -aStored.mHeight : aStored.mHeight;
  aIn->mFileBits = aStored.mBits;
  aIn->mComp = aStored.mCompression;
  aIn->mClrUsed = aStored.mClrUsed;
  if (aIn->mWidth < 1 || aIn->mHeight < 1) return ImgErr_Invalid;
  return Dib_Check_Geometry(aIn, aMasks);
}

int32_t Dib_Table_Entries(const DibIn &aIn) { return aIn.mFileBits <= 8 ? 1 << aIn.mFileBits : 0; }

}  // namespace

bool img_detect_bmp(const uint8_t *aFirst, ImgFd, int64_t) {
  return (aFirst[0] == 'B' && aFirst[1] == 'M') ||
         (aFirst[0] == 0x28 && aFirst[1] == 0 && aFirst[2] == 0 && aFirst[3] == 0);
}

int32_t img_bmp_subtype(ImgFd aFd) {
  int64_t base = img_seek(aFd, 0, 1);
  uint8_t b[54] = {};   // past the end of a short input the fields read as 0
  int32_t got = Img_Read_Upto(aFd, b, int32_t(sizeof b));
  img_seek(aFd, base, 0);
  if (got < 2) return ImgErr_Type;
  ByteRdr r(b, sizeof b);
  r.Seek(r.Get_U16() == Bmp_Magic ? 30 : 16);
  return r.Get_U32() ? 12 : 1;
}

namespace {

// The file header (when the data begin with "BM"), the information header
// and the image's geometry, from aStart on.
int32_t Bmp_Read_Headers(DibIn *aIn, int32_t aStart, ImgFd aFd, DibHdr *aSt) {
  uint8_t fh[14];
  aIn->mStart = aStart;
  if (img_seek(aFd, aStart, 0) != aStart) return ImgErr_Open;
  ByteRdr f = Img_Read_Fields(aFd, fh, int32_t(sizeof fh));
  uint16_t magic = f.Get_U16();
  f.Skip(8);   // file size, reserved
  uint32_t pixOffset = f.Get_U32();
  if (!f.Failed() && magic == Bmp_Magic) {
    aIn->mFileHdr = true;
    aIn->mPixOffset = pixOffset;
  } else if (img_seek(aFd, aStart, 0) != aStart) {
    return ImgErr_Open;
  }
  uint32_t masks[3] = {};
  int32_t r = Dib_Read_Info_Hdr(aIn, aFd, aSt, masks);
  return r < 0 ? r : Dib_Take_Geometry(aIn, *aSt, masks);
}

// The colour table and the header to deliver. A table shorter than 2^bits
// (colours used) ends there: reading further would take pixels, or bytes
// past the end of a packed DIB, for colours.
int32_t Bmp_Read_Table(DibIn *aIn, const DibHdr &aSt, ImgFd aFd) {
  int64_t hdrEnd = aIn->mStart + (aIn->mFileHdr ? 14 : 0) + int64_t(aIn->mHdrSize);
  bool fields = aIn->mComp == Comp_Fields && aIn->mHdrSize == 40;
  int32_t entries = Dib_Table_Entries(*aIn);
  if (aIn->mClrUsed && aIn->mClrUsed < uint32_t(entries)) entries = int32_t(aIn->mClrUsed);
  if (img_seek(aFd, hdrEnd + (fields ? 12 : 0), 0) < 0 ||
      !Dib_Read_Table(aIn, aFd, entries, aIn->mHdrSize == 12 ? 3 : 4))
    return ImgErr_Read;
  bool dpi = aSt.mXRes && aSt.mYRes && (aIn->mFileHdr || aSt.mXRes > 2000);
  Dib_Fill_Delivered(aIn, dpi ? Dib_To_Dpi(aSt.mXRes, true) : aSt.mXRes, dpi ? Dib_To_Dpi(aSt.mYRes, true) : aSt.mYRes);
  return 0;
}

// A JPEG stream in place of the rows goes to the JPEG reader, which
// reports its own header.
int32_t Bmp_Read_Jpeg(const DibIn &aIn, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  ImgReaderFn jpeg = Img_Reader_For_Type(13);
  int64_t at = aIn.mStart + int64_t(aIn.mPixOffset);
  if (!jpeg || !aIn.mFileHdr || at > INT32_MAX || img_seek(aFd, at, 0) != at) return ImgErr_Read;
  return jpeg(int32_t(at), aRow, aCtx, aHdr, aFd);
}

}  // namespace

int32_t img_bmp_orientation(ImgFd aFd) {
  int64_t base = img_seek(aFd, 0, 1);
  if (base < 0 || base > INT32_MAX) return ImgErr_Open;
  DibIn *in = static_cast<DibIn *>(img_temp_alloc(sizeof(DibIn)));
  if (!in) return ImgErr_Memory;
  new (in) DibIn();
  DibHdr st;
  int32_t r = Bmp_Read_Headers(in, int32_t(base), aFd, &st);
  if (r >= 0 && in->mComp == Comp_Jpeg) {
    int64_t at = base + int64_t(in->mPixOffset);
    r = in->mFileHdr && img_seek(aFd, at, 0) == at ? img_jpeg_orientation(aFd) : ImgErr_Read;
  } else if (r >= 0) {
    r = in->mTopDown ? 180 : 0;
  }
  img_temp_free(in);
  return r;
}

int32_t img_read_bmp(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;   // a page asked of a one-image format
  DibIn *in = static_cast<DibIn *>(img_temp_alloc(sizeof(DibIn)));
  if (!in) return ImgErr_Memory;
  new (in) DibIn();
  DibHdr st;
  int32_t r = Bmp_Read_Headers(in, aStart, aFd, &st);
  if (r < 0) return r;
  if (in->mComp == Comp_Jpeg) return Bmp_Read_Jpeg(*in, aRow, aCtx, aHdr, aFd);
  if ((r = Bmp_Read_Table(in, st, aFd)) < 0) return r;
  if (in->mClrUsed > 256 && !in->mFileHdr) return ImgErr_Invalid;
  int64_t pix = in->mFileHdr ? aStart + int64_t(in->mPixOffset)
                : in->mClrUsed ? aStart + 40 + 4 * int64_t(in->mClrUsed)
                               : img_seek(aFd, 0, 1);
  if ((r = Dib_Check_Length(*in, aFd, pix)) < 0 || (r = aHdr(in->mBlock, aCtx)) < 0) return r;
  if (img_seek(aFd, pix, 0) != pix) return ImgErr_Read;
  r = Dib_Decode_Rows(*in, aFd, aRow, aCtx);
  img_temp_free(in);
  return r < 0 ? r : 0;
}

int32_t Dib_Read_Embedded(int64_t aAt, bool aIcon, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd,
                          bool aMetafile) {
  DibIn *in = static_cast<DibIn *>(img_temp_alloc(sizeof(DibIn)));
  if (!in) return ImgErr_Memory;
  new (in) DibIn();
  in->mMetafile = aMetafile;
  if (img_seek(aFd, aAt, 0) != aAt) return ImgErr_Read;
  DibHdr st;
  uint32_t masks[3] = {};
  int32_t r = Dib_Read_Info_Hdr(in, aFd, &st, masks);
  if (r < 0) return r;
  if (in->mHdrSize != 40) return ImgErr_Invalid;
  // The stored height counts the mask rows, except in the square 1-bit
  // icons without a mask that earlier versions of this library wrote.
  if (aIcon && st.mHeight > 0 && !(st.mBits == 1 && st.mHeight == st.mWidth)) st.mHeight /= 2;
  if ((r = Dib_Take_Geometry(in, st, masks)) < 0) return r;
  if (in->mComp != Comp_None && !(in->mComp == Comp_Rle8 && in->mFileBits == 8) &&
      !(in->mComp == Comp_Rle4 && in->mFileBits == 4))
    return ImgErr_Invalid;
  // A clipboard DIB stores as many entries as it uses (at most 256); the
  // pixels follow them.
  int32_t entries = Dib_Table_Entries(*in);
  if (!aIcon && entries && in->mClrUsed) {
    if (in->mClrUsed > 256) return ImgErr_Invalid;
    entries = int32_t(in->mClrUsed);
  }
  if (img_seek(aFd, aAt + 40, 0) < 0 || !Dib_Read_Table(in, aFd, entries, 4, true)) return ImgErr_Read;
  bool res = st.mXRes && st.mYRes;
  Dib_Fill_Delivered(in, res ? Dib_To_Dpi(st.mXRes, false) : 0, res ? Dib_To_Dpi(st.mYRes, false) : 0);
  int64_t pix = img_seek(aFd, 0, 1);
  if ((r = Dib_Check_Length(*in, aFd, pix)) < 0) return r;
  if ((r = aHdr(in->mBlock, aCtx)) < 0) return r;
  r = Dib_Decode_Rows(*in, aFd, aRow, aCtx);
  img_temp_free(in);
  return r < 0 ? r : 0;
}

// ---- writers ----------------------------------------------------------------

int32_t Dib_Write_Info(ImgFd aFd, DibHdr aInfo, bool aRound, const uint8_t *aHdr, const DibWriteGeom &aG) {
  bool res = aInfo.mXRes && aInfo.mYRes;
  aInfo.mXRes = res ? Dib_To_Ppm(aInfo.mXRes, aRound) : 0;
  aInfo.mYRes = res ? Dib_To_Ppm(aInfo.mYRes, aRound) : 0;
  uint8_t b[Dib_Hdr_Size];
  DibHdr_Write(aInfo, b);
  int32_t r = Img_Write_All(aFd, b, int32_t(Dib_Hdr_Size));
  return r < 0 ? r : Img_Write_All(aFd, aHdr + Dib_Hdr_Size, aG.mTable);
}

int32_t Dib_Writer_Geometry(const uint8_t *aHdr, DibWriteGeom *aG) {
  DibHdr_Read(aHdr, &aG->mHdr);
  const DibHdr &h = aG->mHdr;
  if (!Img_Depth_Is_Held(h.mBits)) return ImgErr_Depth;
  size_t px = 0;
  if (!Img_Pixel_Bytes(h.mWidth, h.mHeight, h.mBits, &px) || px > UINT32_MAX - 2048) return ImgErr_Invalid;
  aG->mRowBytes = img_bytes_per_row(h.mWidth, h.mBits);
  aG->mTable = Img_Table_Size(h.mBits);
  aG->mPixBytes = uint32_t(px);
  return 0;
}

namespace {

int32_t Bmp_Write_File_Hdr(ImgFd aFd, const DibWriteGeom &aG) {
  uint8_t b[14];
  ByteWtr w(b, sizeof b);
  uint32_t off = 54 + uint32_t(aG.mTable);
  w.Put_U8('B');
  w.Put_U8('M');
  w.Put_U32(aG.mPixBytes + off);
  w.Put_U16(0);
  w.Put_U16(0);
  w.Put_U32(off);
  return Img_Write_All(aFd, b, 14);
}

// The information header and colour table of types 1, 12 and 48.
int32_t Bmp_Write_Info_Hdr(ImgFd aFd, const uint8_t *aHdr, const DibWriteGeom &aG, uint32_t aComp) {
  DibHdr h = aG.mHdr;
  h.mSize = 40;
  h.mPlanes = 1;
  h.mCompression = aComp;
  h.mSizeImage = aG.mPixBytes;
  h.mClrUsed = h.mClrImportant = 0;
  return Dib_Write_Info(aFd, h, true, aHdr, aG);
}

// Rows from the source, bottom row first, each through aPut.
template <typename PutFn>
int32_t Dib_Put_Rows(const DibWriteGeom &aG, ImgSrcFn aSrc, void *aCtx, PutFn aPut) {
  uint8_t *row = static_cast<uint8_t *>(img_temp_alloc(size_t(aG.mRowBytes) + 10));
  if (!row) return ImgErr_Memory;
  for (int32_t i = 0; i < aG.mHdr.mHeight; ++i) {
    int32_t r = aSrc(aCtx, row, aG.mHdr.mHeight - 1 - i, aG.mRowBytes);
    if (r < 0) return r;
    if ((r = aPut(row)) < 0) return r;
  }
  img_temp_free(row);
  return 0;
}

int32_t Bmp_Write_Plain(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx, bool aFileHdr) {
  DibWriteGeom g;
  int32_t r = Dib_Writer_Geometry(aHdr, &g);
  if (r == 0 && aFileHdr) r = Bmp_Write_File_Hdr(aFd, g);
  if (r == 0) r = Bmp_Write_Info_Hdr(aFd, aHdr, g, 0);
  if (r < 0) return r;
  return Dib_Write_Rows(aFd, g, aSrc, aCtx);
}

}  // namespace

int32_t Dib_Write_Rows(ImgFd aFd, const DibWriteGeom &aG, ImgSrcFn aSrc, void *aCtx) {
  return Dib_Put_Rows(aG, aSrc, aCtx, [&](const uint8_t *aRow) { return Img_Write_All(aFd, aRow, aG.mRowBytes); });
}

int32_t img_write_bmp(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Bmp_Write_Plain(aFd, aHdr, aSrc, aCtx, true);
}

int32_t img_write_dib(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Bmp_Write_Plain(aFd, aHdr, aSrc, aCtx, false);
}

namespace {

// Run-length coding of aCount units (pixels or bytes) with at most aMax
// units a run; aScale doubles the counts written for 4-bit rows.
int32_t Bmp_Rle_Row(ImgFd aFd, const uint8_t *aRow, int32_t aCount, int32_t aMax, int32_t aScale) {
  size_t cap = 4 * size_t(aCount) + 16;
  uint8_t *out = static_cast<uint8_t *>(img_temp_alloc(cap));
  if (!out) return ImgErr_Memory;
  size_t o = 0;
  for (int32_t i = 0; i < aCount;) {
    if (i + 1 < aCount && aRow[i + 1] != aRow[i] && i < aCount - 3) {
      int32_t n = 3;
      while (i + n + 1 < aCount && aRow[i + n] != aRow[i + n + 1] && n < aMax) ++n;
      out[o++] = 0;
      out[o++] = uint8_t(n * aScale);
      memcpy(out + o, aRow + i, size_t(n));
      o += size_t(n);
      if (n & 1) out[o++] = 0;
      i += n;
    } else {
      int32_t n = 1;
      while (i + n < aCount && aRow[i + n] == aRow[i] && n < aMax) ++n;
      out[o++] = uint8_t(n * aScale);
      out[o++] = aRow[i];
      i += n;
    }
  }
  out[o++] = 0;
  out[o++] = 0;
  int32_t r = Img_Write_All(aFd, out, int32_t(o));
  img_temp_free(out);
  return r;
}

// Readers check the file size against the file: once the rows are written,
// the file and image sizes become the compressed ones. An output that
// cannot seek back keeps the uncompressed sizes.
int32_t Bmp_Patch_Rle_Sizes(ImgFd aFd, int64_t aStart, uint32_t aPixOffset) {
  int64_t end = img_seek(aFd, 0, 1);
  if (aStart < 0 || end < aStart + aPixOffset || end - aStart > int64_t(UINT32_MAX)) return 0;
  uint8_t v[4];
  Bytes_Put_U32(v, uint32_t(end - aStart), Byte_Little);
  if (img_seek(aFd, aStart + 2, 0) != aStart + 2) return 0;
  int32_t r = Img_Write_All(aFd, v, 4);
  Bytes_Put_U32(v, uint32_t(end - aStart - aPixOffset), Byte_Little);
  if (r == 0 && img_seek(aFd, aStart + 34, 0) == aStart + 34) r = Img_Write_All(aFd, v, 4);
  img_seek(aFd, end, 0);
  return r;
}

}  // namespace

int32_t img_rle8_row(ImgFd aFd, const uint8_t *aRow, int32_t aCount) { return Bmp_Rle_Row(aFd, aRow, aCount, 255, 1); }

int32_t img_rle4_row(ImgFd aFd, const uint8_t *aRow, int32_t aCount) {
  return Bmp_Rle_Row(aFd, aRow, (aCount + 1) / 2, 127, 2);
}

int32_t img_write_bmp_rle(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibWriteGeom g;
  int32_t r = Dib_Writer_Geometry(aHdr, &g);
  if (r < 0) return r;
  if (g.mHdr.mBits == 1 || g.mHdr.mBits == 24) return ImgErr_Depth;
  bool four = g.mHdr.mBits == 4;
  int64_t start = img_seek(aFd, 0, 1);
  if ((r = Bmp_Write_File_Hdr(aFd, g)) < 0 || (r = Bmp_Write_Info_Hdr(aFd, aHdr, g, four ? 2 : 1)) < 0) return r;
  int32_t w = g.mHdr.mWidth;
  r = Dib_Put_Rows(g, aSrc, aCtx, [&](const uint8_t *aRow) {
    int32_t e = four ? img_rle4_row(aFd, aRow, w) : img_rle8_row(aFd, aRow, w);
    return e == ImgErr_Memory ? e : e < 0 ? ImgErr_Write : 0;
  });
  if (r < 0) return r;
  static const uint8_t kEnd[2] = {0, 1};
  if ((r = Img_Write_All(aFd, kEnd, 2)) < 0) return r;
  return Bmp_Patch_Rle_Sizes(aFd, start, 54 + uint32_t(g.mTable));
}

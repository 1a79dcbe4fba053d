// WPG reading and writing. Records are a type byte and a length of one
// byte, or 0xFF and a 16-bit length, or 0xFF and two 16-bit words when the
// first has its top bit set; numbers are little-endian.
//
// A bitmap's rows are read only from inside its record: a row run that
// reaches past the record's end ends the decode with -12, as does data
// that stops before the last row.
#include "wpg.h"

#include <cstring>

#include "bmp.h"
#include "bytes.h"
#include "codecio.h"
#include "imgerr.h"
#include "imgrun.h"

namespace {

constexpr int Rec_Bitmap1 = 11, Rec_ColorMap = 14, Rec_Start = 15, Rec_End = 16, Rec_Bitmap2 = 20;
constexpr int Rec_Other = 25;
constexpr int32_t Wpg_Dpi = 300;   // written bitmaps: 4 units of 1/1200 inch a pixel

struct WpgRec {
  int mType = 0;
  int64_t mData = 0;   // where the record's data begin
  int64_t mLen = 0;
};

struct WpgMap {
  int32_t mColors = 0;
  uint8_t mRgb[256][3] = {};
};

// What the walk learnt: the last bitmap, with the colour map that came
// before it.
struct WpgScan {
  bool mBitmap = false;
  int64_t mRows = 0, mRowsEnd = 0;   // the coded rows inside the record
  int32_t mWidth = 0, mHeight = 0, mBits = 0;
  WpgMap mMap;      // the last colour map read
  WpgMap mBmpMap;   // the one in force at the bitmap
};

int32_t Wpg_Read_Record(ImgFd aFd, int64_t aAt, WpgRec *aRec) {
  uint8_t b[6];
  if (img_seek(aFd, aAt, 0) != aAt) return ImgErr_Invalid;
  ByteRdr r = Img_Read_Fields(aFd, b, int32_t(sizeof b));
  aRec->mType = r.Get_U8();
  int64_t len = r.Get_U8();
  if (len == 0xFF) {
    len = r.Get_U16();
    if (len & 0x8000) len = ((len & 0x7FFF) << 16) | r.Get_U16();
  }
  aRec->mLen = len;
  aRec->mData = aAt + int64_t(r.Offset());
  return r.Failed() ? ImgErr_Invalid : 0;
}

// The fixed fields of a bitmap record: its size and the coded rows' place.
int32_t Wpg_Read_Bitmap(ImgFd aFd, const WpgRec &aRec, WpgScan *aScan) {
  int64_t fixed = aRec.mType == Rec_Bitmap1 ? 10 : 20;
  if (aRec.mLen < fixed) return ImgErr_Invalid;
  uint8_t b[20];
  if (img_seek(aFd, aRec.mData, 0) != aRec.mData) return ImgErr_Invalid;
  ByteRdr r = Img_Read_Fields(aFd, b, int32_t(fixed));
  r.Skip(size_t(fixed - 10));   // rotation and the placement box
  aScan->mWidth = r.Get_U16();
  aScan->mHeight = r.Get_U16();
  aScan->mBits = r.Get_U16();
  if (r.Failed()) return ImgErr_Invalid;
  aScan->mBitmap = true;
  aScan->mBmpMap = aScan->mMap;
  aScan->mRows = aRec.mData + fixed;
  aScan->mRowsEnd = aRec.mData + aRec.mLen;
  return 0;
}

// The colour map; its start index is not used: entries start at 0.
int32_t Wpg_Read_Map(ImgFd aFd, const WpgRec &aRec, WpgScan *aScan) {
  uint8_t b[4 + 3 * 256];
  int64_t keep = aRec.mLen < int64_t(sizeof b) ? aRec.mLen : int64_t(sizeof b);
  if (img_seek(aFd, aRec.mData, 0) != aRec.mData) return ImgErr_Invalid;
  ByteRdr r = Img_Read_Fields(aFd, b, int32_t(keep));
  r.Skip(2);
  uint32_t count = r.Get_U16();
  if (r.Failed()) return ImgErr_Invalid;
  WpgMap &m = aScan->mMap;
  for (m.mColors = 0; uint32_t(m.mColors) < count && m.mColors < 256 && r.Left() >= 3; ++m.mColors)
    r.Get_Bytes(m.mRgb[m.mColors], 3);
  return 0;
}

// Walks the records from aAt to the end record.
int32_t Wpg_Walk(ImgFd aFd, int64_t aAt, WpgScan *aScan) {
  for (;;) {
    WpgRec rec;
    int32_t r = Wpg_Read_Record(aFd, aAt, &rec);
    if (r < 0 || rec.mType == Rec_End) return r;
    if (rec.mType == Rec_Bitmap1 || rec.mType == Rec_Bitmap2) r = Wpg_Read_Bitmap(aFd, rec, aScan);
    else if (rec.mType == Rec_ColorMap) r = Wpg_Read_Map(aFd, rec, aScan);
    if (r < 0) return r;
    aAt = rec.mData + rec.mLen;
  }
}

void Wpg_Fill_Header(const WpgScan &aScan, ImgHeader *aHdr) {
  aHdr->mWidth = aScan.mWidth;
  aHdr->mHeight = aScan.mHeight;
  aHdr->mBits = aScan.mBits;
  Img_Grey_Palette(aHdr);
  const WpgMap &m = aScan.mBmpMap;
  if (aScan.mBits == 24 || m.mColors == 0) return;
  memset(aHdr->mPal, 0, sizeof aHdr->mPal);
  for (int32_t i = 0; i < m.mColors && i < aHdr->mPalCount; ++i) {
    aHdr->mPal[i][0] = m.mRgb[i][2];
    aHdr->mPal[i][1] = m.mRgb[i][1];
    aHdr->mPal[i][2] = m.mRgb[i][0];
  }
}

// The rows as one coded byte stream: each row is delivered as soon as its
// stored length is made, and a run goes on into the next row.
struct WpgRows {
  ImgIn *mIn;
  ImgRowSink mOut;

  int32_t Run(int32_t aN, uint8_t aV) {
    for (int32_t i = 0; i < aN && !mOut.Done(); ++i) {
      int32_t r = mOut.Put_Flow(aV);
      if (r < 0) return r;
    }
    return 0;
  }
  int32_t Literal(int32_t aN) {
    for (int32_t i = 0; i < aN; ++i) {
      int b = mIn->Get();
      if (b < 0) return ImgErr_Read;
      int32_t r = mOut.Done() ? 0 : mOut.Put_Flow(uint8_t(b));
      if (r < 0) return r;
    }
    return 0;
  }
  // The row buffer again, as it stands, aN times.
  int32_t Repeat(int32_t aN) {
    for (int32_t i = 0; i < aN; ++i) {
      int32_t r = mOut.Hand_On();
      if (r < 0) return r;
    }
    return 0;
  }
  // One coded item; ImgErr_Read when the data end inside it.
  int32_t Step() {
    int c = mIn->Get();
    if (c < 0) return ImgErr_Read;
    if (c > 0 && c < 0x80) return Literal(c);
    int n = mIn->Get();
    if (n < 0) return ImgErr_Read;
    return c > 0x80 ? Run(c - 0x80, uint8_t(n)) : c == 0x80 ? Run(n, 0xFF) : Repeat(n);
  }
};

int32_t Wpg_Decode_Rows(const WpgScan &aScan, ImgFd aFd, ImgRowFn aRow, void *aCtx) {
  int32_t rowBytes = img_bytes_per_row(aScan.mWidth, aScan.mBits);
  int32_t stored = aScan.mBits == 24 ? 3 * aScan.mWidth : (aScan.mWidth * aScan.mBits + 7) / 8;
  if (img_seek(aFd, aScan.mRows, 0) != aScan.mRows) return ImgErr_Read;
  ImgIn *in = Img_Buf_In_New(aFd, aScan.mRowsEnd - aScan.mRows);
  uint8_t *row = static_cast<uint8_t *>(img_temp_alloc(size_t(rowBytes)));
  if (!in || !row) return ImgErr_Memory;
  memset(row, 0, size_t(rowBytes));
  WpgRows rows{in, {aRow, aCtx, row, stored, rowBytes, aScan.mHeight}};
  int32_t r = Img_Decode_Steps(in, [&] { return rows.mOut.Done(); }, [&] { return rows.Step(); });
  img_temp_free(row);
  img_temp_free(in);
  return r;
}

}  // namespace

int32_t img_wpg_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;   // a page asked of a one-image format
  WpgScan *scan = static_cast<WpgScan *>(img_temp_alloc(sizeof(WpgScan)));
  if (!scan) return ImgErr_Memory;
  *scan = WpgScan();
  int32_t r = Wpg_Walk(aFd, int64_t(aStart) + 16, scan);
  if (r < 0) return r;
  if (!scan->mBitmap) return ImgErr_No_Bitmap;
  int32_t bits = scan->mBits;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return ImgErr_Invalid;
  if ((r = Img_Check_Decode_Size(scan->mWidth, scan->mHeight, bits)) < 0) return r;
  ImgHeader h;
  Wpg_Fill_Header(*scan, &h);
  uint8_t block[Dib_Hdr_Block];
  Img_Header_To_Dib(h, block);
  if ((r = aHdr(block, aCtx)) < 0) return r;
  r = Wpg_Decode_Rows(*scan, aFd, aRow, aCtx);
  img_temp_free(scan);
  return r < 0 ? r : 0;
}

int32_t img_wpg_pack_row(const uint8_t *aRow, int32_t aLen, uint8_t *aOut) {
  int32_t o = 0;
  for (int32_t i = 0; i < aLen;) {
    if (i + 1 < aLen && aRow[i + 1] == aRow[i]) {
      int32_t n = 2;
      while (i + n < aLen && aRow[i + n] == aRow[i] && n < 127) ++n;
      aOut[o++] = uint8_t(0x80 + n);
      aOut[o++] = aRow[i];
      i += n;
      continue;
    }
    int32_t start = i, n = 0;
    while (i < aLen && n < 127 && !(i + 1 < aLen && aRow[i + 1] == aRow[i])) ++i, ++n;
    aOut[o++] = uint8_t(n);
    memcpy(aOut + o, aRow + start, size_t(n));
    o += n;
  }
  return o;
}

namespace {

// A record head with the long length form: 0xFF and a 16-bit length.
void Wpg_Put_Head(ByteWtr &aW, int aType, uint16_t aLen) {
  aW.Put_U8(uint8_t(aType));
  aW.Put_U8(0xFF);
  aW.Put_U16(aLen);
}

// The file header, the start record, record 25 and the colour map.
int32_t Wpg_Write_Prologue(ImgFd aFd, const uint8_t *aHdr, const DibWriteGeom &aG) {
  uint8_t b[16 + 8 + 7 + 8 + 3 * 256];
  ByteWtr w(b, sizeof b);
  static const uint8_t kHead[16] = {0xFF, 'W', 'P', 'C', 16, 0, 0, 0, 1, 22, 1, 0, 0, 0, 0, 0};
  w.Put_Bytes(kHead, 16);
  w.Put_U8(Rec_Start);
  w.Put_U8(6);
  w.Put_U8(1);
  w.Put_U8(0);
  w.Put_U16(uint16_t(aG.mHdr.mWidth * 4));
  w.Put_U16(uint16_t(aG.mHdr.mHeight * 4));
  static const uint8_t kOther[7] = {Rec_Other, 5, 0, 2, 0, 15, 0};
  w.Put_Bytes(kOther, 7);
  int32_t colors = aG.mTable / 4;
  Wpg_Put_Head(w, Rec_ColorMap, uint16_t(3 * colors + 4));
  w.Put_U16(0);
  w.Put_U16(uint16_t(colors));
  for (int32_t i = 0; i < colors; ++i) {
    const uint8_t *e = aHdr + Dib_Hdr_Size + 4 * i;
    w.Put_U8(e[2]);
    w.Put_U8(e[1]);
    w.Put_U8(e[0]);
  }
  return Img_Write_All(aFd, b, int32_t(w.Offset()));
}

// The type-2 bitmap record up to its rows; its length comes last.
int32_t Wpg_Write_Bitmap_Head(ImgFd aFd, const DibWriteGeom &aG, int64_t *aLenAt) {
  uint8_t b[26];
  ByteWtr w(b, sizeof b);
  w.Put_U8(Rec_Bitmap2);
  w.Put_U8(0xFF);
  w.Put_U16(0x8000);   // the length, written when the rows are known
  w.Put_U16(0);
  const DibHdr &h = aG.mHdr;
  uint16_t fields[10] = {0, 0, 0, uint16_t(h.mWidth * 4), uint16_t(h.mHeight * 4), uint16_t(h.mWidth),
                         uint16_t(h.mHeight), uint16_t(h.mBits), Wpg_Dpi, Wpg_Dpi};
  for (uint16_t f : fields) w.Put_U16(f);
  *aLenAt = img_seek(aFd, 0, 1) + 2;
  return *aLenAt < 2 ? ImgErr_Write : Img_Write_All(aFd, b, int32_t(w.Offset()));
}

// Each row from the top, coded; answers the coded bytes or a negative code.
int64_t Wpg_Write_Rows(ImgFd aFd, const DibWriteGeom &aG, ImgSrcFn aSrc, void *aCtx) {
  int32_t stored = (aG.mHdr.mWidth * aG.mHdr.mBits + 7) / 8;
  uint8_t *row = static_cast<uint8_t *>(img_temp_alloc(size_t(aG.mRowBytes)));
  // A lone byte before a pair codes as 2 bytes: twice the row at most.
  uint8_t *out = static_cast<uint8_t *>(img_temp_alloc(2 * size_t(stored)));
  if (!row || !out) return ImgErr_Memory;
  int64_t total = 0;
  for (int32_t y = 0; y < aG.mHdr.mHeight; ++y) {
    int32_t r = aSrc(aCtx, row, y, aG.mRowBytes);
    if (r < 0) return r;
    int32_t n = img_wpg_pack_row(row, stored, out);
    if (Img_Write_All(aFd, out, n) < 0) return ImgErr_Write;
    total += n;
  }
  img_temp_free(row);
  img_temp_free(out);
  return total;
}

// The bitmap record's length as two 16-bit words, high word first.
int32_t Wpg_Patch_Length(ImgFd aFd, int64_t aAt, int64_t aLen) {
  if (aLen > 0x7FFFFFFF) return ImgErr_Write;
  int64_t end = img_seek(aFd, 0, 1);
  uint8_t b[4];
  Bytes_Put_U16(b, uint16_t(0x8000 | (aLen >> 16)), Byte_Little);
  Bytes_Put_U16(b + 2, uint16_t(aLen), Byte_Little);
  if (end < 0 || img_seek(aFd, aAt, 0) != aAt || Img_Write_All(aFd, b, 4) < 0) return ImgErr_Write;
  return img_seek(aFd, end, 0) == end ? 0 : ImgErr_Write;
}

}  // namespace

int32_t img_wpg_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibWriteGeom g;
  int32_t r = Dib_Writer_Geometry(aHdr, &g);
  if (r < 0) return r;
  if (g.mHdr.mBits == 24) return ImgErr_Depth;
  // The start and bitmap records hold the size in 1/1200 inch in 16 bits.
  if (g.mHdr.mWidth > 0x3FFF || g.mHdr.mHeight > 0x3FFF) return ImgErr_Invalid;
  int64_t lenAt = 0;
  if ((r = Wpg_Write_Prologue(aFd, aHdr, g)) < 0 || (r = Wpg_Write_Bitmap_Head(aFd, g, &lenAt)) < 0) return r;
  int64_t coded = Wpg_Write_Rows(aFd, g, aSrc, aCtx);
  if (coded < 0) return int32_t(coded);
  static const uint8_t kEnd[2] = {Rec_End, 0};
  if ((r = Img_Write_All(aFd, kEnd, 2)) < 0) return r;
  return Wpg_Patch_Length(aFd, lenAt, 20 + coded);
}

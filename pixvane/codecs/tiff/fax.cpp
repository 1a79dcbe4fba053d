// Fax raster files and raw CCITT streams: their headers, field by field,
// around the CCITT coders and decoders.
#include "fax.h"

#include <cstring>

#include "ccitt.h"
#include "codecio.h"
#include "imgdec.h"
#include "imghdl.h"
#include "imgin.h"

namespace {

constexpr int32_t Fax_Msb = 1, Fax_Lsb = 2;   // fill orders
constexpr int32_t Fax_Max_Rows = 2048;        // raw streams of unknown height

struct FaxImage {
  int32_t mW = 0, mH = 0, mXRes = 0, mYRes = 0;
  int32_t mMode = Ccitt_Mode_G4, mFill = Fax_Msb;
  int64_t mData = 0;   // where the coded data start
};

// The header, then the rows of the coded data.
int32_t Fax_Decode(const FaxImage &aF, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  ImgHeader h;
  h.mWidth = aF.mW;
  h.mHeight = aF.mH;
  h.mBits = 1;
  h.mXRes = aF.mXRes;
  h.mYRes = aF.mYRes;
  Img_Grey_Palette(&h);
  uint8_t block[Dib_Hdr_Block];
  Img_Header_To_Dib(h, block);
  int32_t r = aHdr(block, aCtx);
  if (r < 0) return r;
  if (img_seek(aFd, aF.mData, 0) != aF.mData) return ImgErr_Read;
  ImgIn in(aFd);
  CcittOpts o;
  o.mWidth = aF.mW;
  o.mHeight = aF.mH;
  o.mCompression = aF.mMode;
  o.mFillOrder = aF.mFill;
  o.mPhotometric = 1;
  return Ccitt_Decode(in, aF.mH, 0, o, aRow, aCtx);
}

// The fixed header of aLen bytes at the reader's start.
int32_t Fax_Header(int32_t aStart, ImgFd aFd, uint8_t *aBuf, int32_t aLen) {
  int32_t r = Img_Reader_Start(aStart, aFd);
  if (r < 0) return r;
  return Img_Read_All(aFd, aBuf, aLen) ? 0 : ImgErr_Read;
}

// A decimal number from aS, blanks passed over first; -1 when no digit.
// A header field may hold a run of digits as long as the field itself:
// the value stops growing at INT32_MAX, which no image size passes.
int32_t Fax_Number(const char *aS, size_t aLen, size_t *aAt) {
  size_t i = *aAt;
  while (i < aLen && aS[i] == ' ') ++i;
  int64_t v = -1;
  for (; i < aLen && aS[i] >= '0' && aS[i] <= '9'; ++i) {
    int64_t d = aS[i] - '0';
    v = v < 0 ? d : v > INT32_MAX ? v : v * 10 + d;
  }
  *aAt = i;
  return v > INT32_MAX ? INT32_MAX : int32_t(v);
}

// 30 bytes of a CALS header at aOff from the start.
bool Fax_Cals_Field(ImgFd aFd, int64_t aStart, int64_t aOff, char aOut[30]) {
  return img_seek(aFd, aStart + aOff, 0) == aStart + aOff && Img_Read_All(aFd, aOut, 30);
}

// The writers' common road: 1-bit images only, the header, then the coder.
int32_t Fax_Write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx, const uint8_t *aHead, int32_t aHeadLen,
                  bool aG4, bool aLsb) {
  DibHdr h;
  DibHdr_Read(aHdr, &h);
  if (h.mBits != 1) return ImgErr_Depth;
  if (aHeadLen && Img_Write_All(aFd, aHead, aHeadLen) < 0) return ImgErr_Write;
  return aG4 ? img_ccitt_encode_2d(aFd, aHdr, aSrc, aCtx, aLsb, Ccitt_Mode_G4)
             : img_ccitt_encode_1d(aFd, aHdr, aSrc, aCtx, aLsb, Ccitt_Mode_T4);
}

}  // namespace

int32_t img_cals_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  int32_t r = Img_Reader_Start(aStart, aFd);
  if (r < 0) return r;
  char f[30];
  const char *comma = nullptr;
  static const int64_t kCounts[] = {1033, 905};   // record 8 after its keyword, else record 7
  for (int64_t off : kCounts) {
    if (Fax_Cals_Field(aFd, aStart, off, f) && (comma = static_cast<const char *>(memchr(f, ',', 30)))) break;
  }
  if (!comma) return ImgErr_Invalid;
  FaxImage fx;
  size_t at = 0, after = size_t(comma - f) + 1;
  fx.mW = Fax_Number(f, size_t(comma - f), &at);
  fx.mH = Fax_Number(f, 30, &after);
  if (after >= 30 || fx.mW < 0 || fx.mH < 0) return ImgErr_Invalid;
  fx.mXRes = fx.mYRes = 0;
  if (Fax_Cals_Field(aFd, aStart, 1160, f)) {
    size_t d = 0;
    while (d < 30 && (f[d] < '0' || f[d] > '9')) ++d;
    size_t end = d + 4 < 30 ? d + 4 : 30;
    int32_t dens = Fax_Number(f, end, &d);
    fx.mXRes = fx.mYRes = dens < 0 ? 0 : dens;
  }
  fx.mData = int64_t(aStart) + 2048;
  return Fax_Decode(fx, aRow, aCtx, aHdr, aFd);
}

int32_t img_lsd_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  uint8_t b[512];
  int32_t r = Fax_Header(aStart, aFd, b, 512);
  if (r < 0) return r;
  FaxImage fx;
  fx.mH = Bytes_Get_U16(b + 6, Byte_Little);
  fx.mW = Bytes_Get_U16(b + 8, Byte_Little);
  fx.mMode = b[12] == 2 ? Ccitt_Mode_T4 : Ccitt_Mode_G4;
  fx.mFill = b[13] == 0 || b[13] == 2 ? Fax_Lsb : Fax_Msb;
  fx.mData = int64_t(aStart) + 512;
  return Fax_Decode(fx, aRow, aCtx, aHdr, aFd);
}

int32_t img_imt_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  uint8_t b[24];
  int32_t r = Fax_Header(aStart, aFd, b, 24);
  if (r < 0) return r;
  ByteRdr rd(b, 24);
  rd.Skip(4);
  if (rd.Get_U16() != 1) return ImgErr_Type;
  uint8_t coding = rd.Get_U8();
  rd.Skip(1);
  uint32_t h = rd.Get_U32(), rowBytes = rd.Get_U32();
  uint16_t res = rd.Get_U16();
  uint8_t order = rd.Get_U8();
  if (coding != 1 && coding != 3) return ImgErr_Read;
  if (h > INT32_MAX || rowBytes > INT32_MAX / 8) return ImgErr_Invalid;
  FaxImage fx;
  fx.mH = int32_t(h);
  fx.mW = int32_t(rowBytes * 8);
  fx.mXRes = fx.mYRes = res;
  fx.mMode = coding == 1 ? Ccitt_Mode_T4 : Ccitt_Mode_G4;
  fx.mFill = order == 1 ? Fax_Lsb : Fax_Msb;
  fx.mData = int64_t(aStart) + 24;
  return Fax_Decode(fx, aRow, aCtx, aHdr, aFd);
}

int32_t img_kfx_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  uint8_t b[22];
  int32_t r = Fax_Header(aStart, aFd, b, 22);
  if (r < 0) return r;
  FaxImage fx;
  fx.mW = 8 * Bytes_Get_U16(b + 12, Byte_Little);
  fx.mH = Bytes_Get_U16(b + 14, Byte_Little);
  fx.mFill = Fax_Lsb;
  fx.mData = int64_t(aStart) + 512;
  return Fax_Decode(fx, aRow, aCtx, aHdr, aFd);
}

int32_t img_btr_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  uint8_t b[128];
  int32_t r = Fax_Header(aStart, aFd, b, 128);
  if (r < 0) return r;
  FaxImage fx;
  fx.mXRes = Bytes_Get_U16(b + 4, Byte_Little);
  fx.mYRes = Bytes_Get_U16(b + 6, Byte_Little);
  fx.mW = Bytes_Get_U16(b + 9, Byte_Little);
  fx.mMode = b[11] == 1 ? Ccitt_Mode_T4 : Ccitt_Mode_G4;
  fx.mH = Bytes_Get_U16(b + 45, Byte_Little);
  fx.mData = int64_t(aStart) + 128;
  return Fax_Decode(fx, aRow, aCtx, aHdr, aFd);
}

int32_t img_fxs_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  uint8_t b[7];
  int32_t r = Fax_Header(aStart, aFd, b, 7);
  if (r < 0) return r;
  FaxImage fx;
  fx.mW = Bytes_Get_U16(b + 3, Byte_Little);
  fx.mH = Bytes_Get_U16(b + 5, Byte_Little);
  fx.mXRes = fx.mYRes = 200;
  fx.mMode = Ccitt_Mode_T4;
  fx.mFill = Fax_Lsb;
  fx.mData = int64_t(aStart) + 128;
  return Fax_Decode(fx, aRow, aCtx, aHdr, aFd);
}

int32_t img_cals_orientation(ImgFd aFd) {
  int64_t base = img_seek(aFd, 0, 1);
  char f[30];
  if (base < 0 || !Fax_Cals_Field(aFd, base, 905, f)) return ImgErr_Read;
  size_t at = 0;
  int32_t v = Fax_Number(f, 3, &at);
  if (v < 0) return ImgErr_Read;
  return v == 90 ? 270 : v == 270 ? 90 : v;
}

int32_t img_cals_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibHdr h;
  DibHdr_Read(aHdr, &h);
  if (h.mBits != 1) return ImgErr_Depth;
  static const char *const kRecords[] = {"srcdocid: NONE", "dstdocid: NONE", "txtfilid: NONE", "figid: NONE",
                                         "srcgph: NONE",   "doccls: NONE",   "rtype: 1",       "rorient: 000,270"};
  uint8_t head[2048];
  memset(head, ' ', sizeof head);
  for (int k = 0; k < 8; ++k) memcpy(head + 128 * k, kRecords[k], strlen(kRecords[k]));
  char t[64];
  int32_t n = img_sprintf(t, sizeof t, "rpelcnt: %06d,%06d", int(h.mWidth), int(h.mHeight));
  if (n > 0) memcpy(head + 128 * 8, t, size_t(n));
  n = img_sprintf(t, sizeof t, "rdensty: %04d", int(h.mXRes ? h.mXRes : 200));
  if (n > 0) memcpy(head + 128 * 9, t, size_t(n));
  memcpy(head + 128 * 10, "notes: NONE", 11);
  return Fax_Write(aFd, aHdr, aSrc, aCtx, head, int32_t(sizeof head), true, false);
}

namespace {

// IMT rows are whole bytes: the rows are coded that wide, white beyond the
// image.
struct FaxWiden {
  ImgSrcFn mSrc;
  void *mCtx;
  int32_t mWidth;
};

int32_t Fax_Widened_Row(void *aCtx, uint8_t *aBuf, int32_t aRow, int32_t aBytes) {
  const FaxWiden &f = *static_cast<const FaxWiden *>(aCtx);
  int32_t r = f.mSrc(f.mCtx, aBuf, aRow, aBytes);
  if (r >= 0 && (f.mWidth & 7)) aBuf[f.mWidth / 8] |= uint8_t(0xFF >> (f.mWidth & 7));
  return r;
}

}  // namespace

int32_t img_imt_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibHdr h;
  DibHdr_Read(aHdr, &h);
  if (h.mBits != 1) return ImgErr_Depth;
  uint8_t wide[Dib_Hdr_Block];
  memcpy(wide, aHdr, Dib_Hdr_Size + 8);
  DibHdr wh = h;
  wh.mWidth = int32_t((int64_t(h.mWidth) + 7) / 8 * 8);
  DibHdr_Write(wh, wide);
  FaxWiden fw{aSrc, aCtx, h.mWidth};
  uint8_t head[24];
  ByteWtr w(head, sizeof head);
  w.Put_Bytes("'C1", 4);
  w.Put_U16(1);
  w.Put_U8(3);
  w.Put_U8(0);
  w.Put_U32(uint32_t(h.mHeight));
  // Whole bytes of the row, so a width that is no multiple of 8 is kept.
  w.Put_U32(uint32_t((int64_t(h.mWidth) + 7) / 8));
  w.Put_U16(uint16_t(h.mXRes));
  w.Put_U8(1);
  w.Put_U8(0);
  w.Put_U8(1);
  w.Put_Zeros(3);
  return Fax_Write(aFd, wide, Fax_Widened_Row, &fw, head, 24, true, true);
}

int32_t img_btr_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibHdr h;
  DibHdr_Read(aHdr, &h);
  if (h.mBits != 1) return ImgErr_Depth;
  // The header holds the width and height in 16 bits: a larger image would
  // be written under a wrong size and read back cut or not at all.
  if (h.mWidth > 65535 || h.mHeight > 65535 || h.mHeight < -65535) return ImgErr_Invalid;
  uint8_t head[128] = {};
  ByteWtr w(head, sizeof head);
  w.Put_U8(0xBB);
  w.Put_U16(1);
  w.Put_U8(1);
  w.Put_U16(200);
  w.Put_U16(h.mYRes <= 100 ? 100 : 200);
  w.Put_U8(1);
  w.Put_U16(uint16_t(h.mWidth));
  w.Put_U8(1);
  w.Put_Zeros(33);
  w.Put_U16(uint16_t(h.mHeight));
  return Fax_Write(aFd, aHdr, aSrc, aCtx, head, 128, false, false);
}

int32_t img_g3_lsb_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Fax_Write(aFd, aHdr, aSrc, aCtx, nullptr, 0, false, true);
}
int32_t img_g4_lsb_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Fax_Write(aFd, aHdr, aSrc, aCtx, nullptr, 0, true, true);
}
int32_t img_g4_msb_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Fax_Write(aFd, aHdr, aSrc, aCtx, nullptr, 0, true, false);
}
int32_t img_g3_msb_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Fax_Write(aFd, aHdr, aSrc, aCtx, nullptr, 0, false, false);
}

namespace {

// The rows of a raw decode, kept until the height is known.
struct FaxRows {
  ImgBuf mBuf;
  int32_t mRowBytes = 0, mRows = 0, mCap = 0;
};

int32_t Fax_Keep_Row(const uint8_t *aRow, void *aCtx, int32_t aRowNo, int32_t aBytes) {
  FaxRows &f = *static_cast<FaxRows *>(aCtx);
  if (aRowNo < 0 || aRowNo >= f.mCap || aBytes != f.mRowBytes) return ImgErr_Invalid;
  memcpy(f.mBuf.Data() + size_t(aRowNo) * size_t(aBytes), aRow, size_t(aBytes));
  f.mRows = aRowNo + 1;
  return 0;
}

}  // namespace

int32_t IMG_decompress_fax(ImgFd aFd, int32_t aWidth, int32_t aHeight, int32_t aType, int32_t aFillOrder) {
  if (aWidth < 1 || aHeight < 0) return ImgErr_Invalid;
  int32_t rows = aHeight ? aHeight : Fax_Max_Rows;
  int32_t r = Img_Check_Decode_Size(aWidth, rows, 1);
  if (r < 0) return r;
  FaxRows f;
  f.mRowBytes = int32_t(Img_Row_Bytes(aWidth, 1));
  f.mCap = rows;
  size_t total = size_t(f.mRowBytes) * size_t(rows);
  if (!f.mBuf.Alloc(total, true)) return ImgErr_Memory;
  CcittOpts o;
  o.mWidth = aWidth;
  o.mHeight = rows;
  o.mCompression = aType == 2 ? Ccitt_Mode_T4_2d : aType;
  o.mFillOrder = aFillOrder;
  o.mPhotometric = 1;
  o.mStopAtPageEnd = !aHeight;
  {
    ImgIn in(aFd);
    r = Ccitt_Decode(in, rows, 0, o, Fax_Keep_Row, &f);
  }
  // Of a stream of unknown height, the rows that came are the image.
  if (r == ImgErr_Read && !aHeight && f.mRows > 0) r = 0;
  if (r < 0) return r;
  if (!aHeight) rows = f.mRows;
  if (rows < 1) return ImgErr_Read;
  // A 1-bit BMP of the rows, bottom row first, made into a handle.
  size_t pix = size_t(f.mRowBytes) * size_t(rows), len = 14 + 40 + 8 + pix;
  ImgBuf bmp;
  if (!bmp.Alloc(len, true)) return ImgErr_Memory;
  ByteWtr w(bmp.Data(), len);
  w.Put_Bytes("BM", 2);
  w.Put_U32(uint32_t(len));
  w.Put_U32(0);
  w.Put_U32(14 + 40 + 8);
  DibHdr d;
  d.mWidth = aWidth;
  d.mHeight = rows;
  d.mBits = 1;
  d.mSizeImage = uint32_t(pix);
  DibHdr_Write(d, bmp.Data() + 14);
  uint8_t *table = bmp.Data() + 54;
  table[4] = table[5] = table[6] = 255;
  for (int32_t y = 0; y < rows; ++y)
    memcpy(bmp.Data() + 62 + size_t(rows - 1 - y) * size_t(f.mRowBytes), f.mBuf.Data() + size_t(y) * size_t(f.mRowBytes),
           size_t(f.mRowBytes));
  return IMG_create_handle(bmp.Data(), len);
}

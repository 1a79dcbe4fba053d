// Reading PICT: the opcode walk, the bitmap and pixel map records and the
// rows of the bitmap opcodes.
//
// The first bitmap settles the image: its width and depth, and the height
// (the frame's, or the bitmap's when the frame is in another resolution);
// its header goes out then. Later bitmaps deliver their rows on from where
// the last one ended, starting again at the top past the last row; rows
// past the image are read over, and a later bitmap of another depth is read
// over too.
#include "pict.h"

#include <cstring>

#include "codecio.h"
#include "imgerr.h"
#include "imghdl.h"

namespace {

constexpr int32_t Pict_App_Header = 512;

// Data bytes of the opcodes below 0xF0 that are passed over by count.
int32_t Pict_Skip_Len(int32_t aOp) {
  static const uint8_t kLow[0x30] = {
      0, 10, 8, 2, 1, 2, 4, 4, 2, 8, 8, 4, 4, 2, 4, 4,   // 0x00-0x0F
      8, 1, 0, 0, 0, 2, 2, 0, 0, 0, 6, 6, 0, 6, 0, 6,    // 0x10-0x1F
      8, 4, 6, 2, 0, 0, 0, 0, 5, 2, 2, 3, 2, 2, 2, 2,    // 0x20-0x2F
  };
  if (aOp < 0x30) return kLow[aOp];
  if (aOp < 0x60) return (aOp & 0x0F) < 8 ? 8 : 0;
  if (aOp < 0x68) return 12;
  if (aOp < 0x70) return 4;
  if (aOp < 0x90) return (aOp & 0x0F) < 4 ? 10 : 0;
  if (aOp < 0xA0) return 4;   // 0x92-0x97, 0x9B-0x9F
  if (aOp == 0xA0) return 2;
  if (aOp < 0xD0) return 0;
  return 4;                   // 0xD0-0xEF
}

struct PictRead {
  ImgFd mFd;
  ImgRowFn mRow;
  void *mCtx;
  ImgDibHdrFn mHdrFn;
  uint8_t *mBlock = nullptr;    // the header and colour table
  int32_t mVersion = 1;
  int32_t mH = 0, mWidth = 0, mDepth = 0, mRowNum = 0;
  bool mSent = false;
  // The bitmap being read.
  int32_t mOp = 0, mRowLen = 0, mBand = 0, mBmpDepth = 0, mPixelSize = 0, mPackType = 0, mBmpWidth = 0;
  bool mDirect = false, mInvert = false;
};

bool Pict_Skip(ImgFd aFd, int64_t aCount) {
  if (aCount <= 0) return aCount == 0;
  int64_t here = img_seek(aFd, 0, 1), len = Img_Stream_Length(aFd);
  if (here < 0 || (len >= 0 && aCount > len - here)) return false;
  return img_seek(aFd, here + aCount, 0) == here + aCount;
}

// Passes over aCount data bytes, and in version 2 the pad byte that keeps
// the next opcode on an even position.
bool Pict_Skip_Data(const PictRead &aP, int64_t aCount) {
  return Pict_Skip(aP.mFd, aCount + (aP.mVersion == 2 ? aCount & 1 : 0));
}

// One opcode (a byte in version 1, a word in version 2); -1 at the end.
int32_t Pict_Opcode(const PictRead &aP) {
  uint8_t b[2];
  ByteRdr r = Img_Read_Fields(aP.mFd, b, aP.mVersion, Byte_Big);
  return aP.mVersion == 1 ? (r.Left() == 1 ? r.Get_U8() : -1) : (r.Left() == 2 ? r.Get_U16() : -1);
}

// A region: its size counts its own two bytes.
int32_t Pict_Skip_Region(const PictRead &aP) {
  uint8_t b[2];
  ByteRdr r = Img_Read_Fields(aP.mFd, b, 2, Byte_Big);
  uint16_t size = r.Get_U16();
  return !r.Failed() && size >= 2 && Pict_Skip(aP.mFd, size - 2) ? 0 : ImgErr_Invalid;
}

void Pict_Set_Entry(PictRead &aP, int32_t aIdx, uint8_t aR, uint8_t aG, uint8_t aB) {
  uint8_t *e = aP.mBlock + Dib_Hdr_Size + 4 * aIdx;
  e[0] = aB;
  e[1] = aG;
  e[2] = aR;
  e[3] = 0;
}

// The colour table of a pixel map: at most 2^pixel size entries are taken
// (into the header while it is not sent), the rest passed over.
int32_t Pict_Read_Table(PictRead &aP, uint16_t aSize) {
  int32_t n = int32_t(aSize) + 1, room = 1 << aP.mPixelSize, keep = n < room ? n : room;
  uint8_t e[8];
  for (int32_t i = 0; i < keep; ++i) {
    ByteRdr r = Img_Read_Fields(aP.mFd, e, 8, Byte_Big);
    r.Skip(2);   // the value field
    uint8_t red = uint8_t(r.Get_U16() >> 8), green = uint8_t(r.Get_U16() >> 8), blue = uint8_t(r.Get_U16() >> 8);
    if (r.Failed()) return ImgErr_Invalid;
    if (i == 0 && aP.mPixelSize == 1) aP.mInvert = red == 255 && green == 255 && blue == 255;
    if (!aP.mSent) Pict_Set_Entry(aP, i, red, green, blue);
  }
  if (!Pict_Skip(aP.mFd, int64_t(n - keep) * 8)) return ImgErr_Invalid;
  if (!aP.mSent && aP.mInvert) {   // white first: exchanged, the bits inverted
    uint8_t t[4];
    memcpy(t, aP.mBlock + Dib_Hdr_Size, 4);
    memcpy(aP.mBlock + Dib_Hdr_Size, aP.mBlock + Dib_Hdr_Size + 4, 4);
    memcpy(aP.mBlock + Dib_Hdr_Size + 4, t, 4);
  }
  return 0;
}

// The height a pixel map settles while the header is not out: the frame's
// when it matches, else the frame's in the map's resolution, else the map's.
void Pict_Settle_Height(PictRead &aP, uint32_t aVRes) {
  int32_t h = aP.mBand;
  if (h == aP.mH) return;
  int64_t scaled = int64_t(aVRes >> 16) * aP.mH / 72;
  aP.mH = scaled < 1 || scaled > INT32_MAX || h - scaled == 1 ? h : int32_t(scaled);
}

int32_t Pict_Pixel_Map(PictRead &aP) {
  uint8_t b[52];
  ByteRdr r = Img_Read_Fields(aP.mFd, b, 52, Byte_Big);
  int16_t top = r.Get_I16(), left = r.Get_I16(), bottom = r.Get_I16(), right = r.Get_I16();
  r.Skip(2);   // version
  aP.mPackType = r.Get_U16();
  r.Skip(8);   // pack size, horizontal resolution
  uint32_t vRes = r.Get_U32();
  r.Skip(2);   // pixel type
  aP.mPixelSize = r.Get_U16();
  r.Skip(22);  // component count and size, plane bytes, table, reserved, table seed, flags
  uint16_t tableSize = r.Get_U16();
  if (r.Failed()) return ImgErr_Invalid;
  aP.mBmpWidth = right - left;
  aP.mBand = bottom - top;
  if (aP.mDirect ? aP.mPixelSize != 16 && aP.mPixelSize != 24 && aP.mPixelSize != 32
                 : aP.mPixelSize != 1 && aP.mPixelSize != 2 && aP.mPixelSize != 4 && aP.mPixelSize != 8)
    return ImgErr_Invalid;
  aP.mBmpDepth = aP.mDirect ? 24 : aP.mPixelSize == 2 ? 4 : aP.mPixelSize;
  aP.mInvert = false;
  if (!aP.mSent) {
    aP.mWidth = aP.mBmpWidth;
    aP.mDepth = aP.mBmpDepth;
    if (aP.mRowLen < 8) aP.mH = aP.mBand;
    else Pict_Settle_Height(aP, vRes);
  }
  // A direct map has no colour table: the 8 bytes read as its header are
  // the rectangles'.
  int32_t s = aP.mDirect ? (img_seek(aP.mFd, -8, 1) < 0 ? ImgErr_Invalid : 0) : Pict_Read_Table(aP, tableSize);
  if (s < 0) return s;
  return Pict_Skip(aP.mFd, 18) ? 0 : ImgErr_Invalid;   // the rectangles and the mode
}

// A bit map record: one bit a pixel, 1 black.
int32_t Pict_Bit_Map(PictRead &aP) {
  uint8_t b[26];
  ByteRdr r = Img_Read_Fields(aP.mFd, b, 26, Byte_Big);
  int16_t top = r.Get_I16(), left = r.Get_I16(), bottom = r.Get_I16(), right = r.Get_I16();
  if (r.Left() < 18) return ImgErr_Invalid;
  aP.mBmpWidth = right - left;
  aP.mBand = bottom - top;
  aP.mBmpDepth = aP.mPixelSize = 1;
  aP.mPackType = 0;
  aP.mInvert = true;
  if (!aP.mSent) {
    aP.mWidth = aP.mBmpWidth;
    aP.mDepth = 1;
    Pict_Set_Entry(aP, 0, 0, 0, 0);
    Pict_Set_Entry(aP, 1, 255, 255, 255);
    if (aP.mBand > aP.mH) aP.mH = aP.mBand;
  }
  return 0;
}

int32_t Pict_Send_Header(PictRead &aP) {
  if (aP.mWidth < 1 || aP.mH < 1) return ImgErr_Invalid;
  int32_t r = Img_Check_Decode_Size(aP.mWidth, aP.mH, aP.mDepth);
  if (r < 0) return r;
  DibHdr h;
  h.mWidth = aP.mWidth;
  h.mHeight = aP.mH;
  h.mBits = uint16_t(aP.mDepth);
  h.mSizeImage = uint32_t(img_bytes_per_row(aP.mWidth, aP.mDepth)) * uint32_t(aP.mH);
  DibHdr_Write(h, aP.mBlock);
  aP.mSent = true;
  return aP.mHdrFn(aP.mBlock, aP.mCtx);
}

// Run decoding of aIn (aLen bytes) in units of aUnit bytes into aOut,
// which takes at most aCap bytes; the bytes made.
int32_t Pict_Unpack(const uint8_t *aIn, int32_t aLen, int32_t aUnit, uint8_t *aOut, int32_t aCap) {
  int32_t i = 0, o = 0;
  auto put = [&](const uint8_t *aUnitBytes) {
    for (int32_t k = 0; k < aUnit; ++k, ++o)
      if (o < aCap) aOut[o] = aUnitBytes[k];
  };
  while (i < aLen) {
    int32_t n = aIn[i++];
    if (n < 128) {
      int32_t k = 0;
      for (; k <= n && i + aUnit <= aLen; ++k, i += aUnit) put(aIn + i);
      if (k <= n) break;   // a run cut short by the row's count
    } else if (n > 128) {
      if (i + aUnit > aLen) break;
      for (int32_t k = 0; k < 257 - n; ++k) put(aIn + i);
      i += aUnit;
    }
  }
  return o < aCap ? o : aCap;
}

// One decoded row of a direct pixel map into 24-bit blue, green, red, at
// most aOutLen bytes of it: a direct map that follows an indexed one draws
// into the shallower row of the picture's first map.
void Pict_Direct_Row(const PictRead &aP, const uint8_t *aIn, int32_t aLen, uint8_t *aOut, int32_t aOutLen) {
  int32_t w = aP.mWidth < aP.mBmpWidth ? aP.mWidth : aP.mBmpWidth;
  if (w > aOutLen / 3) w = aOutLen / 3;
  bool packed = aP.mRowLen >= 8 && aP.mPackType != 1 && aP.mPackType != 0;
  for (int32_t x = 0; x < w; ++x) {
    uint8_t *o = aOut + 3 * x;
    if (aP.mPixelSize == 16 && (aP.mPackType == 3 || !packed)) {
      if (2 * x + 1 >= aLen) break;
      uint32_t v = uint32_t(aIn[2 * x]) << 8 | aIn[2 * x + 1];
      o[0] = uint8_t((v & 31) << 3);
      o[1] = uint8_t(((v >> 5) & 31) << 3);
      o[2] = uint8_t(((v >> 10) & 31) << 3);
    } else if (!packed) {   // unpacked 32-bit pixels: a pad byte, red, green, blue
      if (4 * x + 3 >= aLen) break;
      o[0] = aIn[4 * x + 3];
      o[1] = aIn[4 * x + 2];
      o[2] = aIn[4 * x + 1];
    } else if (aP.mPackType == 4) {
      int32_t bw = aP.mBmpWidth, first = aLen == 4 * bw ? bw : 0;   // four planes: alpha first
      if (first + 2 * bw + x >= aLen) break;
      o[2] = aIn[first + x];
      o[1] = aIn[first + bw + x];
      o[0] = aIn[first + 2 * bw + x];
    } else {
      if (3 * x + 2 >= aLen) break;
      o[0] = aIn[3 * x + 2];
      o[1] = aIn[3 * x + 1];
      o[2] = aIn[3 * x];
    }
  }
}

// One decoded row of an indexed map into the image's row.
void Pict_Index_Row(const PictRead &aP, const uint8_t *aIn, int32_t aLen, uint8_t *aOut, int32_t aOutLen, bool aPacked) {
  if (aP.mPixelSize == 2 || (aPacked && 2 * aP.mRowLen <= aOutLen)) {
    for (int32_t i = 0; i < aLen && 2 * i + 1 < aOutLen; ++i) {   // four 2-bit pixels as four nibbles
      uint8_t v = aIn[i];
      aOut[2 * i] = uint8_t((v >> 6) << 4 | ((v >> 4) & 3));
      aOut[2 * i + 1] = uint8_t(((v >> 2) & 3) << 4 | (v & 3));
    }
  } else {
    memcpy(aOut, aIn, size_t(aLen < aOutLen ? aLen : aOutLen));
  }
  if (aP.mInvert && aP.mBmpDepth == 1)
    for (int32_t i = 0; i < aOutLen; ++i) aOut[i] = uint8_t(~aOut[i]);
}

// Whether the rows' byte counts are words: past 250 bytes a row, else
// single bytes. Pictures made by the common tools take words already past
// 200 bytes, and single bytes for direct pixels whose three planes stay
// within 200 bytes; a first count that can only be of the other width
// settles the bitmap: a zero high byte where a byte was due (no packed row
// is empty), or a word longer than any packing of the row. 1, 0, or a
// negative code.
int32_t Pict_Word_Counts(const PictRead &aP) {
  int32_t word = aP.mRowLen > 250;
  int64_t here = img_seek(aP.mFd, 0, 1);
  if (here < 0) return word;
  uint8_t c[2];
  ByteRdr r = Img_Read_Fields(aP.mFd, c, 2, Byte_Big);
  uint16_t first = r.Get_U16();
  if (img_seek(aP.mFd, here, 0) != here) return ImgErr_Read;
  if (r.Failed()) return word;
  if (!word && aP.mRowLen > 200 && c[0] == 0) return 1;
  if (word && first > 2 * aP.mRowLen + 2) return 0;
  return word;
}

// The rows of the current bitmap; in version 2 the next opcode follows at
// an even distance from the start of the row data.
int32_t Pict_Rows(PictRead &aP) {
  int32_t outLen = img_bytes_per_row(aP.mWidth, aP.mDepth), rowLen = aP.mRowLen;
  bool packed = aP.mDirect ? rowLen >= 8 && aP.mPackType != 1 && aP.mPackType != 0 : rowLen >= 8;
  int32_t unit = !aP.mDirect ? 1 : aP.mPackType == 3 ? 2 : aP.mPackType == 2 ? 3 : 1;
  ImgBuf in, dec, out;
  if (!in.Alloc(65536 + 8) || !dec.Alloc(size_t(rowLen) + 8) || !out.Alloc(size_t(outLen) + 8)) return ImgErr_Memory;
  int64_t used = 0;
  bool deliver = aP.mBmpDepth == aP.mDepth;
  int32_t word = packed && aP.mBand > 0 ? Pict_Word_Counts(aP) : 0;
  if (word < 0) return word;
  for (int32_t k = 0; k < aP.mBand; ++k) {
    int32_t len = rowLen;
    if (packed) {
      uint8_t c[2];
      ByteRdr r = Img_Read_Fields(aP.mFd, c, word ? 2 : 1, Byte_Big);
      len = word ? r.Get_U16() : r.Get_U8();
      if (r.Failed()) return ImgErr_Read;
      used += word ? 2 : 1;
    }
    if (!Img_Read_All(aP.mFd, in.Data(), len)) return ImgErr_Read;
    used += len;
    memset(dec.Data(), 0, dec.Size());
    memset(out.Data(), 0, out.Size());
    int32_t got = packed ? Pict_Unpack(in.Data(), len, unit, dec.Data(), rowLen) : len;
    const uint8_t *row = packed ? dec.Data() : in.Data();
    if (aP.mDirect) Pict_Direct_Row(aP, row, got, out.Data(), outLen);
    else Pict_Index_Row(aP, row, got, out.Data(), outLen, packed);
    int32_t num = aP.mRowNum + k;
    if (deliver && num < aP.mH) {
      int32_t s = aP.mRow(out.Data(), aP.mCtx, num, outLen);
      if (s < 0) return s;
    }
  }
  return aP.mVersion == 2 && (used & 1) && !Pict_Skip(aP.mFd, 1) ? ImgErr_Read : 0;
}

// A bitmap opcode: its record, the header when it is the first, its rows.
int32_t Pict_Bitmap(PictRead &aP, int32_t aOp) {
  aP.mOp = aOp;
  aP.mDirect = aOp == 0x9A;
  if (aP.mDirect && !Pict_Skip(aP.mFd, 4)) return ImgErr_Invalid;   // the base address
  uint8_t w[2];
  ByteRdr r = Img_Read_Fields(aP.mFd, w, 2, Byte_Big);
  uint16_t rowWord = r.Get_U16();
  if (r.Failed()) return ImgErr_Invalid;
  aP.mRowLen = rowWord & 0x7FFF;
  int32_t s = rowWord & 0x8000 ? Pict_Pixel_Map(aP) : aP.mDirect ? ImgErr_Invalid : Pict_Bit_Map(aP);
  if (s < 0) return s;
  if ((aOp == 0x91 || aOp == 0x99) && (s = Pict_Skip_Region(aP)) < 0) return s;
  if (aP.mRowLen < 1 || aP.mBand < 0 || aP.mBmpWidth < 1) return ImgErr_Invalid;
  if (!aP.mSent && (s = Pict_Send_Header(aP)) < 0) return s;
  if (aP.mRowNum == aP.mH) aP.mRowNum = 0;
  if ((s = Pict_Rows(aP)) < 0) return s;
  aP.mRowNum += aP.mBand;
  return 0;
}

// The picture header after the application header: 0, or -3.
int32_t Pict_Read_Head(PictRead &aP, int64_t aStart) {
  uint8_t b[12];
  if (img_seek(aP.mFd, aStart + Pict_App_Header, 0) != aStart + Pict_App_Header) return ImgErr_Invalid;
  ByteRdr r = Img_Read_Fields(aP.mFd, b, 12, Byte_Big);
  r.Skip(2);   // the picture size
  int16_t top = r.Get_I16();
  r.Skip(2);
  int16_t bottom = r.Get_I16();
  r.Skip(2);
  uint16_t version = r.Get_U16();
  if (r.Failed()) return ImgErr_Invalid;
  aP.mH = bottom - top;
  if (version == 0x1101) return 0;
  if (version != 0x0011) return ImgErr_Invalid;
  aP.mVersion = 2;
  uint8_t v[28];
  ByteRdr h = Img_Read_Fields(aP.mFd, v, 28, Byte_Big);
  return h.Left() == 28 && v[0] == 0x02 && v[1] == 0xFF ? 0 : ImgErr_Invalid;
}

// A compressed QuickTime picture: the JPEG stream that follows.
int32_t Pict_Jpeg(PictRead &aP) {
  int64_t here = img_seek(aP.mFd, 0, 1);
  return here < 0 || here > INT32_MAX ? ImgErr_Invalid : img_jpeg_read(int32_t(here), aP.mRow, aP.mCtx, aP.mHdrFn, aP.mFd);
}

// The opcode walk: 0 when the picture ends, or a negative code. A
// compressed QuickTime picture is handed to the JPEG decoder, whose answer
// goes to *aJpeg.
int32_t Pict_Walk(PictRead &aP, int32_t *aJpeg) {
  for (;;) {
    int32_t op = Pict_Opcode(aP), s = 0;
    if (op < 0) return 0;
    if (op == 0x90 || op == 0x91 || op == 0x98 || op == 0x99 || op == 0x9A) {
      s = Pict_Bitmap(aP, op);
    } else if (op == 0xA1) {
      uint8_t c[4];
      ByteRdr r = Img_Read_Fields(aP.mFd, c, 4, Byte_Big);
      r.Skip(2);   // the kind
      uint16_t len = r.Get_U16();
      s = !r.Failed() && Pict_Skip_Data(aP, len) ? 0 : ImgErr_Invalid;
    } else if (op == 0x01) {
      s = Pict_Skip_Region(aP);
    } else if (op < 0xF0) {
      s = Pict_Skip_Data(aP, Pict_Skip_Len(op)) ? 0 : ImgErr_Invalid;
    } else if (op == 0x8200 && aP.mVersion == 2) {
      *aJpeg = Pict_Jpeg(aP);
      return 0;
    } else if (op != 0x0130 && op != 0x0142) {
      return 0;
    }
    // Opcode data cut short after the image is out ends the picture, as the
    // end opcode would; before it, the file is refused.
    if (s == ImgErr_Invalid && aP.mSent) return 0;
    if (s < 0) return s;
  }
}

}  // namespace

int32_t img_pict_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;
  PictRead p{aFd, aRow, aCtx, aHdr};
  int32_t r = Pict_Read_Head(p, aStart);
  if (r < 0) return r;
  if (!(p.mBlock = static_cast<uint8_t *>(img_temp_alloc(Dib_Hdr_Block)))) return ImgErr_Memory;
  memset(p.mBlock, 0, Dib_Hdr_Block);
  int32_t jpeg = 1;
  r = Pict_Walk(p, &jpeg);
  img_temp_free(p.mBlock);
  if (r < 0) return r;
  if (jpeg <= 0) return jpeg;
  return p.mSent ? 1 : ImgErr_No_Bitmap;
}

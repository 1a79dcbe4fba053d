// Targa reading and writing.
//
// The reader hands out 8-bit rows for 8-bit pixels and 24-bit rows for the
// rest. Run-length packets may run on into the next row. The colour map
// gives the first 256 table entries, from entry 0 whatever its first index
// says; longer maps are skipped. A file too short for the pixels it claims
// is refused before the header goes out.
#include "tga.h"

#include <cstring>

#include "bmp.h"
#include "codecio.h"
#include "imgerr.h"
#include "imgin.h"

namespace {

constexpr int Tga_Hdr_Size = 18;
constexpr int Tga_Jpeg = 156;
constexpr int Tga_Top_First = 0x20;

struct TgaIn {
  int mIdLen = 0, mMapType = 0, mType = 0, mMapBits = 0, mDepth = 0, mDesc = 0;
  uint32_t mMapLen = 0;
  int32_t mWidth = 0, mHeight = 0;
  int32_t mPixBytes = 0;
  bool mRle = false;
  ImgHeader mOut;
  uint8_t mBlock[Dib_Hdr_Block] = {};
};

int32_t Tga_Read_Header(TgaIn *aIn, ImgFd aFd) {
  uint8_t b[Tga_Hdr_Size];
  ByteRdr r = Img_Read_Fields(aFd, b, Tga_Hdr_Size);
  aIn->mIdLen = r.Get_U8();
  aIn->mMapType = r.Get_U8();
  aIn->mType = r.Get_U8();
  r.Skip(2);   // first map index: the map always fills the table from entry 0
  aIn->mMapLen = r.Get_U16();
  aIn->mMapBits = r.Get_U8();
  r.Skip(4);   // origin
  aIn->mWidth = r.Get_U16();
  aIn->mHeight = r.Get_U16();
  aIn->mDepth = r.Get_U8();
  aIn->mDesc = r.Get_U8();
  return r.Failed() ? ImgErr_Read : 0;
}

// The kinds of image read, and their pixel sizes.
int32_t Tga_Take_Layout(TgaIn *aIn) {
  int t = aIn->mType;
  aIn->mRle = t >= 9;
  if (t != 1 && t != 2 && t != 3 && t != 9 && t != 10 && t != 11) return ImgErr_Read;
  switch (aIn->mDepth) {
    case 8: aIn->mPixBytes = 1; break;
    case 15: case 16: aIn->mPixBytes = 2; break;
    case 24: aIn->mPixBytes = 3; break;
    case 32: aIn->mPixBytes = 4; break;
    default: return ImgErr_Invalid;
  }
  // Colour-mapped and greyscale pixels are bytes.
  if ((t == 1 || t == 9 || t == 3 || t == 11) && aIn->mDepth != 8) return ImgErr_Read;
  aIn->mOut.mWidth = aIn->mWidth;
  aIn->mOut.mHeight = aIn->mHeight;
  aIn->mOut.mBits = aIn->mDepth == 8 ? 8 : 24;
  return Img_Check_Decode_Size(aIn->mWidth, aIn->mHeight, aIn->mOut.mBits);
}

// A 15- or 16-bit word (blue in the low five bits) as blue, green, red.
inline void Tga_Widen_555(uint32_t aV, uint8_t *aOut) {
  aOut[0] = uint8_t((aV & 0x1F) << 3);
  aOut[1] = uint8_t((aV >> 2) & 0xF8);
  aOut[2] = uint8_t((aV >> 7) & 0xF8);
}

int Tga_Map_Entry_Bytes(int aBits) {
  switch (aBits) {
    case 15: case 16: return 2;
    case 24: return 3;
    case 32: return 4;
    default: return 0;
  }
}

// The identification field and the colour map, which fills up to 256
// entries of the table; an 8-bit image without one is grey.
int32_t Tga_Read_Map(TgaIn *aIn, ImgIn &aData) {
  ImgHeader &o = aIn->mOut;
  if (o.mBits == 8) Img_Grey_Palette(&o);
  if (!aData.Skip(uint64_t(aIn->mIdLen))) return ImgErr_Read;
  if (aIn->mMapType == 0) return 0;
  int eb = Tga_Map_Entry_Bytes(aIn->mMapBits);
  if (!eb) return ImgErr_Read;
  for (uint32_t i = 0; i < aIn->mMapLen; ++i) {
    uint8_t e[4] = {};
    if (!aData.Read(e, size_t(eb))) return ImgErr_Read;
    if (i >= 256 || o.mBits != 8) continue;
    if (eb == 2) Tga_Widen_555(Bytes_Get_U16(e, Byte_Little), o.mPal[i]);
    else memcpy(o.mPal[i], e, 3);
    o.mPal[i][3] = eb == 4 ? e[3] : 0;
  }
  return 0;
}

// Run-length packets: a header byte with bit 7 set repeats the next pixel
// (header & 127) + 1 times, otherwise as many pixels follow as they are.
// A packet carries on into the next row.
struct TgaRle {
  int32_t mLeft = 0;
  bool mRepeat = false;
  uint8_t mPix[4] = {};

  int32_t Row(ImgIn &aIn, uint8_t *aOut, int32_t aWidth, int32_t aBpp) {
    for (int32_t x = 0; x < aWidth;) {
      if (mLeft == 0) {
        int h = aIn.Get();
        if (h < 0) return ImgErr_Read;
        mLeft = (h & 127) + 1;
        mRepeat = (h & 128) != 0;
        if (mRepeat && !aIn.Read(mPix, size_t(aBpp))) return ImgErr_Read;
      }
      int32_t n = mLeft < aWidth - x ? mLeft : aWidth - x;
      uint8_t *at = aOut + size_t(x) * size_t(aBpp);
      if (!mRepeat) {
        if (!aIn.Read(at, size_t(n) * size_t(aBpp))) return ImgErr_Read;
      } else {
        for (int32_t i = 0; i < n; ++i) memcpy(at + size_t(i) * size_t(aBpp), mPix, size_t(aBpp));
      }
      mLeft -= n;
      x += n;
    }
    return 0;
  }
};

// A stored row into the delivered form.
void Tga_Convert_Row(const TgaIn &aIn, const uint8_t *aSrc, uint8_t *aOut) {
  int32_t w = aIn.mWidth;
  switch (aIn.mPixBytes) {
    case 2:
      for (int32_t x = 0; x < w; ++x) Tga_Widen_555(Bytes_Get_U16(aSrc + 2 * x, Byte_Little), aOut + 3 * x);
      break;
    case 4:
      for (int32_t x = 0; x < w; ++x) memcpy(aOut + 3 * x, aSrc + 4 * x, 3);
      break;
    default: memcpy(aOut, aSrc, size_t(w) * size_t(aIn.mPixBytes));
  }
}

int32_t Tga_Read_Rows(const TgaIn &aIn, ImgIn &aData, ImgRowFn aRow, void *aCtx) {
  size_t stored = size_t(aIn.mWidth) * size_t(aIn.mPixBytes);
  size_t outBytes = size_t(img_bytes_per_row(aIn.mWidth, aIn.mOut.mBits));
  ImgBuf row;
  if (!row.Alloc(stored)) return ImgErr_Memory;
  TgaRle rle;
  bool bottom = !(aIn.mDesc & Tga_Top_First);
  return Img_Deliver_Rows(aIn.mHeight, outBytes, aRow, aCtx, [&](int32_t, uint8_t *aOut) {
    int32_t r = 0;
    if (aIn.mRle) r = rle.Row(aData, row.Data(), aIn.mWidth, aIn.mPixBytes);
    else if (!aData.Read(row.Data(), stored)) r = ImgErr_Read;
    if (r == 0) Tga_Convert_Row(aIn, row.Data(), aOut);
    return r;
  }, bottom);
}

// The least the file must hold after the header: the identification field,
// the map, and the pixels (run-length: one packet of 1 + pixel bytes for
// every 128 pixels).
uint64_t Tga_Least_Data(const TgaIn &aIn) {
  uint64_t px = uint64_t(aIn.mWidth) * uint64_t(aIn.mHeight);
  uint64_t map = aIn.mMapType ? uint64_t(aIn.mMapLen) * uint64_t(Tga_Map_Entry_Bytes(aIn.mMapBits)) : 0;
  uint64_t pix = aIn.mRle ? (px + 127) / 128 * uint64_t(1 + aIn.mPixBytes) : px * uint64_t(aIn.mPixBytes);
  return uint64_t(aIn.mIdLen) + map + pix;
}

}  // namespace

int32_t img_read_tga(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  int32_t r = Img_Reader_Start(aStart, aFd);
  if (r < 0) return r;
  TgaIn in;
  r = Tga_Read_Header(&in, aFd);
  if (r < 0) return r;
  if (in.mType == Tga_Jpeg) {
    ImgReaderFn jpeg = Img_Reader_For_Type(13);
    int64_t at = int64_t(aStart) + Tga_Hdr_Size;
    if (!jpeg || at > INT32_MAX || img_seek(aFd, at, 0) != at) return ImgErr_Read;
    return jpeg(int32_t(at), aRow, aCtx, aHdr, aFd);
  }
  if ((r = Tga_Take_Layout(&in)) < 0) return r;
  if (!Img_Data_Holds(aFd, int64_t(aStart) + Tga_Hdr_Size, Tga_Least_Data(in))) return ImgErr_Read;
  ImgIn data(aFd);
  if ((r = Tga_Read_Map(&in, data)) < 0) return r;
  Img_Header_To_Dib(in.mOut, in.mBlock);
  if ((r = aHdr(in.mBlock, aCtx)) < 0) return r;
  return Tga_Read_Rows(in, data, aRow, aCtx);
}

// ---- writers ----------------------------------------------------------------

namespace {

int32_t Tga_Write_Header(ImgFd aFd, const DibHdr &aH, int aMapType, int aType, int aDepth) {
  uint8_t b[Tga_Hdr_Size] = {};
  b[1] = uint8_t(aMapType);
  b[2] = uint8_t(aType);
  if (aMapType) {
    Bytes_Put_U16(b + 5, 256, Byte_Little);
    b[7] = 24;
  }
  Bytes_Put_U16(b + 12, uint16_t(aH.mWidth), Byte_Little);
  Bytes_Put_U16(b + 14, uint16_t(aH.mHeight), Byte_Little);
  b[16] = uint8_t(aDepth);
  return Img_Write_All(aFd, b, Tga_Hdr_Size);
}

// A table is grey only when entry i is the grey level i.
bool Tga_Table_Is_Ramp(const uint8_t *aTable) {
  for (int i = 0; i < 256; ++i)
    if (aTable[4 * i] != i || aTable[4 * i + 1] != i || aTable[4 * i + 2] != i) return false;
  return true;
}

// Rows from the bottom one up, each turned into its stored bytes by aPut.
template <typename PutFn>
int32_t Tga_Write_Rows(ImgFd aFd, const DibWriteGeom &aG, size_t aStored, ImgSrcFn aSrc, void *aCtx, PutFn aPut) {
  ImgBuf row, out;
  if (!row.Alloc(size_t(aG.mRowBytes)) || !out.Alloc(aStored)) return ImgErr_Memory;
  for (int32_t i = aG.mHdr.mHeight - 1; i >= 0; --i) {
    int32_t r = aSrc(aCtx, row.Data(), i, aG.mRowBytes);
    if (r < 0) return r;
    aPut(row.Data(), out.Data());
    if ((r = Img_Write_All(aFd, out.Data(), int32_t(aStored))) < 0) return r;
  }
  return 0;
}

// The caller's header, checked; width and height are 16-bit fields.
int32_t Tga_Writer_Geometry(const uint8_t *aHdr, DibWriteGeom *aG) {
  int32_t r = Dib_Writer_Geometry(aHdr, aG);
  if (r < 0) return r;
  return aG->mHdr.mWidth > 65535 || aG->mHdr.mHeight > 65535 ? ImgErr_Invalid : 0;
}

}  // namespace

int32_t img_write_tga(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibWriteGeom g;
  int32_t r = Tga_Writer_Geometry(aHdr, &g);
  if (r < 0) return r;
  // Only 8- and 24-bit images have rows in a type-3 file.
  if (g.mHdr.mBits != 8 && g.mHdr.mBits != 24) return ImgErr_Depth;
  const uint8_t *table = aHdr + Dib_Hdr_Size;
  bool mapped = g.mHdr.mBits == 8 && !Tga_Table_Is_Ramp(table);
  r = Tga_Write_Header(aFd, g.mHdr, mapped, g.mHdr.mBits == 24 ? 2 : mapped ? 1 : 3, g.mHdr.mBits);
  if (r == 0 && mapped) {
    uint8_t map[768];
    for (int i = 0; i < 256; ++i) memcpy(map + 3 * i, table + 4 * i, 3);
    r = Img_Write_All(aFd, map, int32_t(sizeof map));
  }
  if (r < 0) return r;
  size_t stored = size_t(g.mHdr.mWidth) * (g.mHdr.mBits / 8);
  return Tga_Write_Rows(aFd, g, stored, aSrc, aCtx,
                        [&](const uint8_t *aRow, uint8_t *aOut) { memcpy(aOut, aRow, stored); });
}

int32_t img_write_tga16(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibWriteGeom g;
  int32_t r = Tga_Writer_Geometry(aHdr, &g);
  if (r < 0) return r;
  if (g.mHdr.mBits != 24) return ImgErr_Type;
  if ((r = Tga_Write_Header(aFd, g.mHdr, 0, 2, 15)) < 0) return r;
  int32_t w = g.mHdr.mWidth;
  return Tga_Write_Rows(aFd, g, 2 * size_t(w), aSrc, aCtx, [&](const uint8_t *aRow, uint8_t *aOut) {
    for (int32_t x = 0; x < w; ++x) {
      const uint8_t *p = aRow + 3 * x;
      Bytes_Put_U16(aOut + 2 * x, uint16_t((p[2] >> 3) << 10 | (p[1] >> 3) << 5 | (p[0] >> 3)), Byte_Little);
    }
  });
}

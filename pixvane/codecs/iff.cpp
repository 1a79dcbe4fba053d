// IFF ILBM reading and writing.
//
// Each body row holds one line of each plane (plane k is bit k of the pixel
// index; of 24 planes, 0-7 are red, 8-15 green, 16-23 blue), then the mask
// plane's line when the header says so; the mask is read and not used.
// Lines are (width + 15) / 16 × 2 bytes, coded one by one when the header
// says so. A half-bright map (half the colours of the planes) gives the
// upper half of the palette at half brightness. Without a colour map the
// planes are grey levels. A body too short for the rows the header claims
// is refused before the header goes out.
#include "iff.h"

#include <cstring>

#include "bmp.h"
#include "codecio.h"
#include "imgerr.h"
#include "imgin.h"
#include "packbits.h"
#include "planeout.h"

namespace {

constexpr int Iff_Bmhd_Size = 20;
constexpr int Iff_Map_Max = 768;

struct IffIn {
  int32_t mWidth = 0, mHeight = 0;
  int mPlanes = 0, mMasking = 0, mCompression = 0;
  bool mHeader = false;
  bool mMap = false;
  uint32_t mMapLen = 0;
  uint8_t mMapBytes[Iff_Map_Max] = {};
  size_t mLine = 0;   // bytes of one plane's line
  ImgHeader mOut;
  uint8_t mBlock[Dib_Hdr_Block] = {};
};

bool Iff_Id_Is(const uint8_t *aId, const char *aName, size_t aLen) { return memcmp(aId, aName, aLen) == 0; }

int32_t Iff_Read_Bmhd(IffIn *aIn, ImgIn &aData, uint32_t aSize) {
  uint8_t b[Iff_Bmhd_Size];
  if (aSize < Iff_Bmhd_Size) return ImgErr_Invalid;
  if (!aData.Read(b, sizeof b)) return ImgErr_Read;
  ByteRdr r(b, sizeof b, Byte_Big);
  aIn->mWidth = r.Get_U16();
  aIn->mHeight = r.Get_U16();
  r.Skip(4);   // position
  aIn->mPlanes = r.Get_U8();
  aIn->mMasking = r.Get_U8();
  aIn->mCompression = r.Get_U8();
  aIn->mHeader = true;
  return 0;
}

// The chunks up to the body: the bitmap header, the colour map (its first
// 768 bytes), the rest passed over with their pad bytes.
int32_t Iff_Read_Chunks(IffIn *aIn, ImgIn &aData) {
  uint8_t form[12];
  if (!aData.Read(form, sizeof form)) return ImgErr_Read;
  for (;;) {
    uint8_t h[8];
    if (!aData.Read(h, sizeof h)) return ImgErr_Read;
    uint32_t size = Bytes_Get_U32(h + 4, Byte_Big), used = 0;
    if (Iff_Id_Is(h, "BODY", 4)) return 0;
    int32_t r = 0;
    if (Iff_Id_Is(h, "BM", 2)) {
      r = Iff_Read_Bmhd(aIn, aData, size);
      used = Iff_Bmhd_Size;
    } else if (Iff_Id_Is(h, "CM", 2)) {
      used = size < Iff_Map_Max ? size : Iff_Map_Max;
      aIn->mMap = true;
      aIn->mMapLen = used;
      if (!aData.Read(aIn->mMapBytes, used)) r = ImgErr_Read;
    }
    if (r < 0) return r;
    if (!aData.Skip(uint64_t(size) - used + (size & 1))) return ImgErr_Read;
  }
}

void Iff_Set_Entry(ImgHeader *aOut, int aK, const uint8_t *aRgb, int aShift) {
  aOut->mPal[aK][0] = uint8_t(aRgb[2] >> aShift);
  aOut->mPal[aK][1] = uint8_t(aRgb[1] >> aShift);
  aOut->mPal[aK][2] = uint8_t(aRgb[0] >> aShift);
  aOut->mPal[aK][3] = 0;
}

bool Iff_Black(const uint8_t *aEntry) { return !aEntry[0] && !aEntry[1] && !aEntry[2]; }

// The palette from the map, with the half-bright half after the colours.
void Iff_Make_Palette(IffIn *aIn) {
  ImgHeader &o = aIn->mOut;
  int32_t n = 1 << aIn->mPlanes;
  o.mPalCount = 1 << o.mBits;
  if (!aIn->mMap) {
    for (int32_t k = 0; k < n; ++k) {
      uint8_t v = uint8_t(k * 255 / (n - 1)), rgb[3] = {v, v, v};
      Iff_Set_Entry(&o, k, rgb, 0);
    }
    return;
  }
  bool half = aIn->mMapLen == uint32_t(3 * n / 2);
  if (half) n /= 2;
  int32_t colours = int32_t(aIn->mMapLen / 3) < n ? int32_t(aIn->mMapLen / 3) : n;
  for (int32_t k = 0; k < colours; ++k) Iff_Set_Entry(&o, k, aIn->mMapBytes + 3 * k, 0);
  int32_t from = n;
  if (aIn->mPlanes == 8) {
    for (from = 32; from < 256 && Iff_Black(o.mPal[from]); ++from) {
    }
    if (from == 256) o.mPal[255][0] = 1;
    // The half-bright colours go after the map's own: a map of 128 colours
    // in an eight-plane picture keeps entries 32 to 127 as the map gives
    // them.
    if (from < n) from = n;
  }
  for (int32_t k = from, i = 0; half && k < 2 * n && k < 256 && i < colours; ++k, ++i)
    Iff_Set_Entry(&o, k, aIn->mMapBytes + 3 * i, 1);
}

int32_t Iff_Take_Layout(IffIn *aIn) {
  int p = aIn->mPlanes;
  if (!aIn->mHeader) return ImgErr_Invalid;
  if (p < 1 || (p > 8 && p != 24)) return ImgErr_Read;
  aIn->mOut.mWidth = aIn->mWidth;
  aIn->mOut.mHeight = aIn->mHeight;
  aIn->mOut.mBits = p == 1 || p == 4 || p == 24 ? p : 8;
  aIn->mLine = size_t(aIn->mWidth + 15) / 16 * 2;
  int32_t r = Img_Check_Decode_Size(aIn->mWidth, aIn->mHeight, aIn->mOut.mBits);
  if (r == 0 && p != 24) Iff_Make_Palette(aIn);
  return r;
}

// The planes of one row into pixels of the delivered depth.
void Iff_Planes_To_Row(const IffIn &aIn, const uint8_t *aPlanes, uint8_t *aOut, size_t aOutBytes) {
  int32_t w = aIn.mWidth;
  size_t line = aIn.mLine;
  auto bit = [&](int k, int32_t x) { return (aPlanes[size_t(k) * line + size_t(x >> 3)] >> (7 - (x & 7))) & 1; };
  memset(aOut, 0, aOutBytes);
  switch (aIn.mOut.mBits) {
    case 1: memcpy(aOut, aPlanes, size_t(w + 7) / 8); return;
    case 4:
      for (int32_t x = 0; x < w; ++x) {
        int v = bit(0, x) | bit(1, x) << 1 | bit(2, x) << 2 | bit(3, x) << 3;
        aOut[x >> 1] |= uint8_t((x & 1) ? v : v << 4);
      }
      return;
    case 8:
      for (int32_t x = 0; x < w; ++x) {
        int v = 0;
        for (int k = 0; k < aIn.mPlanes; ++k) v |= bit(k, x) << k;
        aOut[x] = uint8_t(v);
      }
      return;
    default:
      for (int32_t x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          int v = 0;
          for (int k = 0; k < 8; ++k) v |= bit(8 * c + k, x) << k;
          aOut[3 * x + 2 - c] = uint8_t(v);
        }
  }
}

int32_t Iff_Read_Rows(const IffIn &aIn, ImgIn &aData, ImgRowFn aRow, void *aCtx) {
  int lines = aIn.mPlanes + (aIn.mMasking == 1 ? 1 : 0);
  size_t outBytes = size_t(img_bytes_per_row(aIn.mWidth, aIn.mOut.mBits));
  ImgBuf planes;
  if (!planes.Alloc(size_t(lines) * aIn.mLine, true)) return ImgErr_Memory;
  return Img_Deliver_Rows(aIn.mHeight, outBytes, aRow, aCtx, [&](int32_t, uint8_t *aOut) {
    for (int k = 0; k < lines; ++k) {
      uint8_t *at = planes.Data() + size_t(k) * aIn.mLine;
      int32_t r = aIn.mCompression == 1 ? Pbits_Decode_Row(aData, at, aIn.mLine)
                  : aData.Read(at, aIn.mLine) ? 0 : ImgErr_Read;
      if (r < 0) return r;
    }
    Iff_Planes_To_Row(aIn, planes.Data(), aOut, outBytes);
    return 0;
  });
}

}  // namespace

int32_t img_iff_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  int32_t r = Img_Reader_Start(aStart, aFd);
  if (r < 0) return r;
  IffIn in;
  ImgIn data(aFd);
  r = Iff_Read_Chunks(&in, data);
  if (r < 0 || (r = Iff_Take_Layout(&in)) < 0) return r;
  // Two coded bytes give at most 128 bytes of the lines.
  uint64_t rows = uint64_t(in.mPlanes + (in.mMasking == 1)) * in.mLine * uint64_t(in.mHeight);
  if (!Img_Data_Holds(aFd, data.Tell(), in.mCompression == 1 ? (rows + 63) / 64 : rows)) return ImgErr_Read;
  Img_Header_To_Dib(in.mOut, in.mBlock);
  if ((r = aHdr(in.mBlock, aCtx)) < 0) return r;
  return Iff_Read_Rows(in, data, aRow, aCtx);
}

// ---- writers ----------------------------------------------------------------

namespace {

struct IffOut {
  DibWriteGeom mG;
  int mPlanes = 0;      // planes written
  int mMapColours = 0;  // colours in the map (0: none)
  size_t mLine = 0;
};

int32_t Iff_Write_Head(ImgFd aFd, const IffOut &aO, const uint8_t *aTable) {
  const DibHdr &h = aO.mG.mHdr;
  uint32_t mapSize = uint32_t(3 * aO.mMapColours + 3) / 4 * 4;
  uint8_t b[12 + 28 + 8 + Iff_Map_Max + 8] = {};
  ByteWtr w(b, sizeof b, Byte_Big);
  w.Put_Bytes("FORM0000ILBMBMHD", 16);
  w.Put_U32(Iff_Bmhd_Size);
  w.Put_U16(uint16_t(h.mWidth));
  w.Put_U16(uint16_t(h.mHeight));
  w.Put_U32(0);
  w.Put_U8(uint8_t(aO.mPlanes));
  w.Put_U8(0);
  w.Put_U8(1);
  w.Put_U8(0);
  w.Put_U16(0);
  w.Put_U8(uint8_t(h.mXRes));
  w.Put_U8(uint8_t(h.mYRes));
  w.Put_U16(uint16_t(h.mWidth));
  w.Put_U16(uint16_t(h.mHeight));
  if (aO.mMapColours) {
    w.Put_Bytes("CMAP", 4);
    w.Put_U32(mapSize);
    // Type 55 has 32 colours whatever the depth; those past the table are 0.
    int held = h.mBits <= 8 ? 1 << h.mBits : 0;
    for (int k = 0; k < aO.mMapColours; ++k)
      for (int c = 2; c >= 0; --c) w.Put_U8(k < held ? aTable[4 * k + c] : 0);
    w.Put_Zeros(mapSize - 3 * uint32_t(aO.mMapColours));
  }
  w.Put_Bytes("BODY", 4);
  w.Put_U32(0);
  return Img_Write_All(aFd, b, int32_t(w.Offset()));
}

// One row into its plane lines (bit k of each pixel index; red, green,
// blue bits for 24 bits).
void Iff_Row_To_Planes(const IffOut &aO, const uint8_t *aRow, uint8_t *aLines) {
  int32_t w = aO.mG.mHdr.mWidth, bits = aO.mG.mHdr.mBits;
  memset(aLines, 0, size_t(aO.mPlanes) * aO.mLine);
  if (bits == 1) {
    memcpy(aLines, aRow, size_t(w + 7) / 8);
    return;
  }
  for (int32_t x = 0; x < w; ++x) {
    uint32_t v = bits == 4   ? uint32_t((x & 1) ? aRow[x >> 1] & 15 : aRow[x >> 1] >> 4)
                 : bits == 8 ? aRow[x]
                             : uint32_t(aRow[3 * x + 2]) | uint32_t(aRow[3 * x + 1]) << 8 | uint32_t(aRow[3 * x]) << 16;
    for (int k = 0; k < aO.mPlanes; ++k)
      if (v >> k & 1) aLines[size_t(k) * aO.mLine + size_t(x >> 3)] |= uint8_t(0x80 >> (x & 7));
  }
}

// Pads the form to a multiple of 4 bytes and enters the form's and the
// body's sizes.
int32_t Iff_Finish(ImgFd aFd, int64_t aForm, uint64_t aHead, uint64_t aBody) {
  static const uint8_t kZero[4] = {};
  uint64_t pad = (4 - (aHead + aBody) % 4) % 4;
  int32_t r = Img_Write_All(aFd, kZero, int32_t(pad));
  uint64_t total = aHead + aBody + pad;
  if (r < 0) return r;
  if (total > UINT32_MAX) return ImgErr_Invalid;
  int64_t end = img_seek(aFd, 0, 1);
  uint8_t v[4];
  Bytes_Put_U32(v, uint32_t(total - 8), Byte_Big);
  if (img_seek(aFd, aForm + 4, 0) != aForm + 4 || (r = Img_Write_All(aFd, v, 4)) < 0) return ImgErr_Write;
  int64_t bodySize = aForm + int64_t(aHead) - 4;
  Bytes_Put_U32(v, uint32_t(aBody + pad), Byte_Big);
  if (img_seek(aFd, bodySize, 0) != bodySize || (r = Img_Write_All(aFd, v, 4)) < 0) return ImgErr_Write;
  return img_seek(aFd, end, 0) == end ? 0 : ImgErr_Write;
}

int32_t Iff_Write_With(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx, bool aFive) {
  IffOut o;
  int32_t r = Dib_Writer_Geometry(aHdr, &o.mG);
  if (r < 0) return r;
  const DibHdr &h = o.mG.mHdr;
  if (h.mWidth > 65535 || h.mHeight > 65535) return ImgErr_Invalid;
  if (aFive && h.mBits == 24) return ImgErr_Depth;
  o.mPlanes = aFive ? 5 : h.mBits;
  o.mMapColours = aFive ? 32 : h.mBits == 24 ? 0 : 1 << h.mBits;
  o.mLine = size_t(h.mWidth + 15) / 16 * 2;
  int64_t form = img_seek(aFd, 0, 1);
  if (form < 0) return ImgErr_Write;
  if ((r = Iff_Write_Head(aFd, o, aHdr + Dib_Hdr_Size)) < 0) return r;
  uint64_t head = uint64_t(img_seek(aFd, 0, 1) - form), body = 0;
  r = Img_Write_Plane_Rows(aFd, o.mG, o.mPlanes, o.mLine, aSrc, aCtx,
                           [&](const uint8_t *aRow, uint8_t *aLines) { Iff_Row_To_Planes(o, aRow, aLines); },
                           Pbits_Encode, &body);
  if (r < 0) return r;
  return Iff_Finish(aFd, form, head, body);
}

}  // namespace

int32_t img_iff_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Iff_Write_With(aFd, aHdr, aSrc, aCtx, false);
}

int32_t img_iff_write32(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Iff_Write_With(aFd, aHdr, aSrc, aCtx, true);
}

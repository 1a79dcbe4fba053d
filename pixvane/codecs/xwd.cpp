// X window dump reading and writing.
//
// The byte order, bitmap unit and bit order of the dump say where each
// pixel of a 1-bit row (or of one plane of an XY pixmap) lies; deep pixels
// are read as values in the dump's byte order and split by the colour masks
// (0xFF0000, 0xFF00, 0xFF when none is given). Dumps of 24 bits a pixel
// whose rows hold 4 bytes a pixel are taken as this library once wrote
// them: a pad byte, red, green, blue. Colour entries name the palette index
// they set; entries past the palette are passed over. A dump too short for
// what its header claims is refused before the header goes out.
#include "xwd.h"

#include <cstring>

#include "bmp.h"
#include "codecio.h"
#include "imgerr.h"
#include "imgin.h"

namespace {

constexpr int Xwd_Hdr_Size = 100;
constexpr uint32_t Xwd_Version = 7;
constexpr uint32_t Xwd_XY = 1, Xwd_Z = 2;
constexpr uint32_t Xwd_Msb = 1;
constexpr uint32_t Xwd_Pseudo_Colour = 3, Xwd_True_Colour = 4;
constexpr int Xwd_Entry_Size = 12;
constexpr char kXwdName[] = "Image saved by the pixvane library.";   // 35 characters

enum XwdKind { Kind_Bits, Xwd_Kind_Planes, Kind_Nibbles, Kind_Bytes, Kind_Deep };

struct XwdIn {
  uint32_t mHdrSize = 0, mFormat = 0, mDepth = 0, mByteOrder = 0, mUnit = 0, mBitOrder = 0;
  uint32_t mBpp = 0, mBpl = 0, mColours = 0;
  uint32_t mMask[3] = {};
  int32_t mWidth = 0, mHeight = 0;
  XwdKind mKind = Kind_Bits;
  int32_t mStride = 0;   // bytes of a deep pixel
  ImgHeader mOut;
  uint8_t mBlock[Dib_Hdr_Block] = {};
};

int32_t Xwd_Read_Header(XwdIn *aIn, ImgFd aFd) {
  uint8_t b[Xwd_Hdr_Size];
  ByteRdr r = Img_Read_Fields(aFd, b, Xwd_Hdr_Size, Byte_Big);
  uint32_t f[25];
  for (uint32_t &v : f) v = r.Get_U32();
  if (r.Failed()) return ImgErr_Read;
  if (f[0] < Xwd_Hdr_Size || f[1] != Xwd_Version) return ImgErr_Invalid;
  aIn->mHdrSize = f[0];
  aIn->mFormat = f[2];
  aIn->mDepth = f[3];
  if (f[4] < 1 || f[5] < 1 || f[4] > INT32_MAX || f[5] > INT32_MAX) return ImgErr_Invalid;
  aIn->mWidth = int32_t(f[4]);
  aIn->mHeight = int32_t(f[5]);
  aIn->mByteOrder = f[7];
  aIn->mUnit = f[8];
  aIn->mBitOrder = f[9];
  aIn->mBpp = f[11];
  aIn->mBpl = f[12];
  for (int c = 0; c < 3; ++c) aIn->mMask[c] = f[14 + c];
  aIn->mColours = f[19];
  return 0;
}

// The bytes a row needs for its pixels (bit rows by whole units).
uint64_t Xwd_Row_Need(const XwdIn &aIn) {
  uint64_t w = uint64_t(aIn.mWidth);
  if (aIn.mKind == Kind_Bits || aIn.mKind == Xwd_Kind_Planes) return (w + aIn.mUnit - 1) / aIn.mUnit * (aIn.mUnit / 8);
  if (aIn.mKind == Kind_Deep) return w * uint64_t(aIn.mStride);
  return (w * aIn.mBpp + 7) / 8;
}

int32_t Xwd_Take_Layout(XwdIn *aIn) {
  uint32_t d = aIn->mDepth, bpp = aIn->mBpp;
  if (aIn->mUnit != 8 && aIn->mUnit != 16 && aIn->mUnit != 32) aIn->mUnit = 8;
  if (d == 1 && (aIn->mFormat != Xwd_Z || bpp == 1)) aIn->mKind = Kind_Bits;
  else if (aIn->mFormat == Xwd_XY && d >= 2 && d <= 8) aIn->mKind = Xwd_Kind_Planes;
  else if (aIn->mFormat != Xwd_Z) return ImgErr_Read;
  else if (bpp == 4 && d >= 2 && d <= 4) aIn->mKind = Kind_Nibbles;
  else if (bpp == 8 && d >= 1 && d <= 8) aIn->mKind = Kind_Bytes;
  else if ((bpp == 16 || bpp == 24 || bpp == 32) && d >= 12 && d <= bpp) aIn->mKind = Kind_Deep;
  else return ImgErr_Read;
  aIn->mStride = int32_t(bpp / 8);
  // Rows of 24-bit pixels four bytes apart: the layout this library wrote.
  if (bpp == 24 && aIn->mWidth > 3 && uint64_t(aIn->mBpl) >= 4 * uint64_t(aIn->mWidth)) aIn->mStride = 4;
  ImgHeader &o = aIn->mOut;
  o.mWidth = aIn->mWidth;
  o.mHeight = aIn->mHeight;
  o.mBits = aIn->mKind == Kind_Bits ? 1 : aIn->mKind == Kind_Nibbles ? 4 : aIn->mKind == Kind_Deep ? 24 : 8;
  if (aIn->mBpl < Xwd_Row_Need(*aIn)) return ImgErr_Invalid;
  return Img_Check_Decode_Size(aIn->mWidth, aIn->mHeight, o.mBits);
}

// The palette: a grey ramp, then each colour entry at its pixel value.
int32_t Xwd_Read_Colours(XwdIn *aIn, ImgIn &aData) {
  ImgHeader &o = aIn->mOut;
  if (o.mBits <= 8) Img_Grey_Palette(&o);
  for (uint32_t i = 0; i < aIn->mColours; ++i) {
    uint8_t e[Xwd_Entry_Size];
    if (!aData.Read(e, sizeof e)) return ImgErr_Read;
    uint32_t px = Bytes_Get_U32(e, Byte_Big);
    if (px >= uint32_t(o.mPalCount)) continue;
    o.mPal[px][2] = e[4];
    o.mPal[px][1] = e[6];
    o.mPal[px][0] = e[8];
  }
  return 0;
}

// Bit x of a 1-bit row: the unit holding it, the bit within the unit by
// the bit order, the byte within the unit by the byte order.
inline int Xwd_Bit(const XwdIn &aIn, const uint8_t *aRow, int32_t x) {
  uint32_t unit = aIn.mUnit, k = uint32_t(x) % unit;
  uint32_t n = aIn.mBitOrder == Xwd_Msb ? unit - 1 - k : k;
  uint32_t s = n / 8;
  size_t at = size_t(uint32_t(x) / unit) * (unit / 8) + (aIn.mByteOrder == Xwd_Msb ? unit / 8 - 1 - s : s);
  return (aRow[at] >> (n % 8)) & 1;
}

inline uint32_t Xwd_Value(const uint8_t *p, int32_t aBytes, bool aMsb) {
  uint32_t v = 0;
  for (int32_t i = 0; i < aBytes; ++i) v |= uint32_t(p[i]) << (8 * (aMsb ? aBytes - 1 - i : i));
  return v;
}

// One colour of a deep pixel, widened or narrowed to 8 bits.
inline uint8_t Xwd_Channel(uint32_t aV, uint32_t aMask) {
  if (!aMask) return 0;
  int shift = 0, bits = 0;
  while (!((aMask >> shift) & 1)) ++shift;
  while (shift + bits < 32 && ((aMask >> (shift + bits)) & 1)) ++bits;
  uint32_t c = (aV & aMask) >> shift;
  if (bits >= 8) return uint8_t(c >> (bits - 8));
  uint32_t max = (1u << bits) - 1;
  return uint8_t((c * 255 + max / 2) / max);
}

void Xwd_Convert_Row(const XwdIn &aIn, const uint8_t *aSrc, uint8_t *aOut, size_t aOutBytes) {
  int32_t w = aIn.mWidth;
  bool msb = aIn.mByteOrder == Xwd_Msb;
  switch (aIn.mKind) {
    case Kind_Bits:
      memset(aOut, 0, aOutBytes);
      for (int32_t x = 0; x < w; ++x)
        if (Xwd_Bit(aIn, aSrc, x)) aOut[x >> 3] |= uint8_t(0x80 >> (x & 7));
      return;
    case Kind_Nibbles:
      for (size_t i = 0; i < size_t(w + 1) / 2; ++i) aOut[i] = msb ? aSrc[i] : uint8_t(aSrc[i] << 4 | aSrc[i] >> 4);
      return;
    case Kind_Bytes: memcpy(aOut, aSrc, size_t(w)); return;
    case Kind_Deep: {
      static const uint32_t kDefault[3] = {0xFF0000, 0xFF00, 0xFF};
      bool none = !aIn.mMask[0] && !aIn.mMask[1] && !aIn.mMask[2];
      const uint32_t *m = none ? kDefault : aIn.mMask;
      int32_t bytes = aIn.mStride == 4 && aIn.mBpp == 24 ? 4 : int32_t(aIn.mBpp / 8);
      for (int32_t x = 0; x < w; ++x) {
        uint32_t v = Xwd_Value(aSrc + size_t(x) * size_t(aIn.mStride), bytes, msb);
        for (int c = 0; c < 3; ++c) aOut[3 * x + 2 - c] = Xwd_Channel(v, m[c]);
      }
      return;
    }
    case Xwd_Kind_Planes: return;   // put together from the planes by the caller
  }
}

int32_t Xwd_Z_Rows(const XwdIn &aIn, ImgIn &aData, ImgRowFn aRow, void *aCtx) {
  size_t outBytes = size_t(img_bytes_per_row(aIn.mWidth, aIn.mOut.mBits));
  ImgBuf row;
  if (!row.Alloc(aIn.mBpl)) return ImgErr_Memory;
  return Img_Deliver_Rows(aIn.mHeight, outBytes, aRow, aCtx, [&](int32_t, uint8_t *aOut) {
    if (!aData.Read(row.Data(), aIn.mBpl)) return int32_t(ImgErr_Read);
    Xwd_Convert_Row(aIn, row.Data(), aOut, outBytes);
    return int32_t(0);
  });
}

// XY pixmaps: the planes lie one after the other, plane 0 the most
// significant bit of each pixel.
int32_t Xwd_Plane_Rows(const XwdIn &aIn, int64_t aData, ImgFd aFd, ImgRowFn aRow, void *aCtx) {
  size_t outBytes = size_t(img_bytes_per_row(aIn.mWidth, 8));
  ImgBuf row;
  if (!row.Alloc(aIn.mBpl)) return ImgErr_Memory;
  int64_t plane = int64_t(aIn.mBpl) * aIn.mHeight;
  return Img_Deliver_Rows(aIn.mHeight, outBytes, aRow, aCtx, [&](int32_t aY, uint8_t *aOut) {
    memset(aOut, 0, outBytes);
    for (uint32_t k = 0; k < aIn.mDepth; ++k) {
      int64_t at = aData + int64_t(k) * plane + int64_t(aY) * aIn.mBpl;
      if (img_seek(aFd, at, 0) != at || !Img_Read_All(aFd, row.Data(), int32_t(aIn.mBpl))) return int32_t(ImgErr_Read);
      for (int32_t x = 0; x < aIn.mWidth; ++x)
        aOut[x] |= uint8_t(Xwd_Bit(aIn, row.Data(), x) << (aIn.mDepth - 1 - k));
    }
    return int32_t(0);
  });
}

}  // namespace

int32_t img_xwd_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  int32_t r = Img_Reader_Start(aStart, aFd);
  if (r < 0) return r;
  XwdIn in;
  r = Xwd_Read_Header(&in, aFd);
  if (r < 0 || (r = Xwd_Take_Layout(&in)) < 0) return r;
  uint64_t planes = in.mKind == Xwd_Kind_Planes ? in.mDepth : 1;
  uint64_t colours = uint64_t(in.mColours) * Xwd_Entry_Size;
  uint64_t least = in.mHdrSize - Xwd_Hdr_Size + colours + uint64_t(in.mBpl) * uint64_t(in.mHeight) * planes;
  if (!Img_Data_Holds(aFd, int64_t(aStart) + Xwd_Hdr_Size, least)) return ImgErr_Read;
  ImgIn data(aFd);
  if (!data.Skip(in.mHdrSize - Xwd_Hdr_Size)) return ImgErr_Read;
  if ((r = Xwd_Read_Colours(&in, data)) < 0) return r;
  Img_Header_To_Dib(in.mOut, in.mBlock);
  if ((r = aHdr(in.mBlock, aCtx)) < 0) return r;
  if (in.mKind != Xwd_Kind_Planes) return Xwd_Z_Rows(in, data, aRow, aCtx);
  return Xwd_Plane_Rows(in, int64_t(aStart) + int64_t(in.mHdrSize) + int64_t(colours), aFd, aRow, aCtx);
}

// ---- writer -----------------------------------------------------------------

namespace {

int32_t Xwd_Write_Header(ImgFd aFd, const DibHdr &aH, uint32_t aBpl) {
  bool deep = aH.mBits == 24;
  uint32_t colours = deep ? 0 : 1u << aH.mBits;
  uint32_t masks[3] = {deep ? 0xFF0000u : 0, deep ? 0xFF00u : 0, deep ? 0xFFu : 0};
  // A 24-bit pixel takes 4 bytes: pad, red, green, blue, in 8 bits a colour.
  uint32_t f[25] = {uint32_t(Xwd_Hdr_Size + sizeof kXwdName), Xwd_Version, aH.mBits == 1 ? Xwd_XY : Xwd_Z,
                    aH.mBits, uint32_t(aH.mWidth), uint32_t(aH.mHeight), 0, Xwd_Msb, 32, Xwd_Msb, 32,
                    deep ? 32u : aH.mBits, aBpl, deep ? Xwd_True_Colour : Xwd_Pseudo_Colour,
                    masks[0], masks[1], masks[2], deep ? 8u : aH.mBits, colours, colours,
                    uint32_t(aH.mWidth), uint32_t(aH.mHeight), 0, 0, 0};
  uint8_t b[Xwd_Hdr_Size + sizeof kXwdName];
  ByteWtr w(b, sizeof b, Byte_Big);
  for (uint32_t v : f) w.Put_U32(v);
  w.Put_Bytes(kXwdName, sizeof kXwdName);
  return Img_Write_All(aFd, b, int32_t(sizeof b));
}

// An entry for each palette colour: its index, each colour in both bytes
// of its 16 bits (255 is 65535), all three colours in use.
int32_t Xwd_Write_Colours(ImgFd aFd, const DibHdr &aH, const uint8_t *aTable) {
  if (aH.mBits == 24) return 0;
  int32_t n = 1 << aH.mBits;
  uint8_t b[256 * Xwd_Entry_Size] = {};
  for (int32_t i = 0; i < n; ++i) {
    uint8_t *e = b + Xwd_Entry_Size * i;
    Bytes_Put_U32(e, uint32_t(i), Byte_Big);
    for (int c = 0; c < 3; ++c) e[4 + 2 * c] = e[5 + 2 * c] = aTable[4 * i + 2 - c];
    e[10] = 7;
  }
  return Img_Write_All(aFd, b, n * Xwd_Entry_Size);
}

}  // namespace

int32_t img_xwd_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  DibWriteGeom g;
  int32_t r = Dib_Writer_Geometry(aHdr, &g);
  if (r < 0) return r;
  const DibHdr &h = g.mHdr;
  if (h.mBits == 4) return ImgErr_Type;
  uint64_t bpl = h.mBits == 24 ? 4 * uint64_t(h.mWidth) : uint64_t(g.mRowBytes);
  if (bpl > INT32_MAX) return ImgErr_Invalid;
  if ((r = Xwd_Write_Header(aFd, h, uint32_t(bpl))) < 0 || (r = Xwd_Write_Colours(aFd, h, aHdr + Dib_Hdr_Size)) < 0)
    return r;
  ImgBuf row, out;
  if (!row.Alloc(size_t(g.mRowBytes)) || !out.Alloc(size_t(bpl), true)) return ImgErr_Memory;
  for (int32_t y = 0; y < h.mHeight; ++y) {
    if ((r = aSrc(aCtx, row.Data(), y, g.mRowBytes)) < 0) return r;
    const uint8_t *put = row.Data();
    if (h.mBits == 24) {
      for (int32_t x = 0; x < h.mWidth; ++x)
        for (int c = 0; c < 3; ++c) out.Data()[4 * x + 1 + c] = put[3 * x + 2 - c];
      put = out.Data();
    }
    if ((r = Img_Write_All(aFd, put, int32_t(bpl))) < 0) return r;
  }
  return 0;
}

// PCX reading and writing.
//
// Each row is one line of "bytes per line" bytes for each plane, all run
// coded: a byte of 0xC0 or more counts (its low six bits) the byte that
// follows; any other byte stands for itself. A run that passes the end of
// the row is cut there. 1-bit planes (two to four) are stacked into 4-bit
// pixels, plane 0 the lowest bit; one plane of 2-bit pixels is widened to
// 4 bits; three 8-bit planes are red, green and blue. A file whose data are
// too short for the rows it claims is refused before the header goes out.
#include "pcx.h"

#include <cstring>

#include "bmp.h"
#include "codecio.h"
#include "imgdec.h"
#include "imgerr.h"
#include "imgin.h"
#include "planeout.h"

namespace {

constexpr int Pcx_Hdr_Size = 128;
constexpr int Pcx_Pal_Size = 768;
constexpr int Pcx_Max_Run = 63;

enum PcxKind { Kind_Mono, Pcx_Kind_Planes, Kind_Packed2, Kind_Packed4, Kind_Byte, Kind_Rgb };

struct PcxIn {
  int mVersion = 0, mEncoding = 0, mBits = 0, mPlanes = 0, mPalInfo = 0;
  int32_t mWidth = 0, mHeight = 0;
  uint32_t mLineBytes = 0;
  PcxKind mKind = Kind_Mono;
  int32_t mColourBits = 0;   // bits of a pixel as stored
  int32_t mOutBits = 0;
  bool mInvert = false;
  uint8_t mMap[48] = {};
  ImgHeader mOut;
  uint8_t mBlock[Dib_Hdr_Block] = {};
};

int32_t Pcx_Read_Header(PcxIn *aIn, ImgFd aFd) {
  uint8_t b[Pcx_Hdr_Size];
  ByteRdr r = Img_Read_Fields(aFd, b, Pcx_Hdr_Size);
  if (r.Left() < size_t(Pcx_Hdr_Size)) return ImgErr_Open;
  r.Skip(1);   // manufacturer
  aIn->mVersion = r.Get_U8();
  aIn->mEncoding = r.Get_U8();
  aIn->mBits = r.Get_U8();
  int32_t x0 = r.Get_U16(), y0 = r.Get_U16(), x1 = r.Get_U16(), y1 = r.Get_U16();
  aIn->mOut.mXRes = r.Get_U16();
  aIn->mOut.mYRes = r.Get_U16();
  r.Get_Bytes(aIn->mMap, sizeof aIn->mMap);
  r.Skip(1);   // reserved
  aIn->mPlanes = r.Get_U8();
  aIn->mLineBytes = r.Get_U16();
  aIn->mPalInfo = r.Get_U16();
  if (x1 < x0 || y1 < y0) return ImgErr_Invalid;
  aIn->mWidth = x1 - x0 + 1;
  aIn->mHeight = y1 - y0 + 1;
  return 0;
}

// The stored layout from planes and bits, and the bytes a plane line needs.
int32_t Pcx_Take_Layout(PcxIn *aIn) {
  int p = aIn->mPlanes, b = aIn->mBits;
  if (p == 4 && b == 4) b = 1;
  if (b == 16) b = 4;
  aIn->mColourBits = (p == 3 && b == 1) ? 4 : b * p;
  uint64_t need = (uint64_t(b) * uint64_t(aIn->mWidth) + 7) / 8;
  if (b == 1 && p == 1) aIn->mKind = Kind_Mono;
  else if (b == 1 && p <= 4) aIn->mKind = Pcx_Kind_Planes;
  else if (b == 2 && p == 1) aIn->mKind = Kind_Packed2;
  else if (b == 4 && p == 1) aIn->mKind = Kind_Packed4;
  else if (b == 8 && p == 1) aIn->mKind = Kind_Byte;
  else if (b == 8 && p == 3) aIn->mKind = Kind_Rgb;
  else return ImgErr_Read;
  if (aIn->mEncoding != 1) return ImgErr_Read;
  aIn->mOutBits = aIn->mKind == Kind_Mono ? 1 : aIn->mKind == Kind_Byte ? 8 : aIn->mKind == Kind_Rgb ? 24 : 4;
  if (aIn->mLineBytes < need) return ImgErr_Invalid;
  return Img_Check_Decode_Size(aIn->mWidth, aIn->mHeight, aIn->mOutBits);
}

void Pcx_Set_Entry(ImgHeader *aOut, int aK, const uint8_t *aRgb) {
  aOut->mPal[aK][0] = aRgb[2];
  aOut->mPal[aK][1] = aRgb[1];
  aOut->mPal[aK][2] = aRgb[0];
  aOut->mPal[aK][3] = 0;
}

// A 1-bit table stored white-on-black becomes black, white with the bits
// inverted; two equal entries of black or white become black, white.
void Pcx_Fix_Mono(PcxIn *aIn) {
  uint8_t(*p)[4] = aIn->mOut.mPal;
  bool black1 = !p[1][0] && !p[1][1] && !p[1][2];
  bool black0 = !p[0][0] && !p[0][1] && !p[0][2];
  bool white0 = p[0][0] == 255 && p[0][1] == 255 && p[0][2] == 255;
  bool white1 = p[1][0] == 255 && p[1][1] == 255 && p[1][2] == 255;
  aIn->mInvert = black1 && p[0][0] && p[0][1] && p[0][2];
  if (aIn->mInvert || (black0 && black1) || (white0 && white1)) {
    memset(p, 0, 8);
    memset(p[1], 255, 3);
  }
}

// The colour table from the header's map, or for 8 bits from the 768
// bytes before aEnd.
int32_t Pcx_Read_Palette(PcxIn *aIn, ImgFd aFd, int64_t aAt, int64_t aEnd) {
  ImgHeader &o = aIn->mOut;
  o.mPalCount = aIn->mOutBits <= 8 ? 1 << aIn->mOutBits : 0;
  if (aIn->mOutBits == 8) {
    uint8_t pal[Pcx_Pal_Size];
    if (aEnd < aAt + Pcx_Hdr_Size + Pcx_Pal_Size || img_seek(aFd, aEnd - Pcx_Pal_Size, 0) != aEnd - Pcx_Pal_Size ||
        !Img_Read_All(aFd, pal, Pcx_Pal_Size))
      return ImgErr_Read;
    for (int k = 0; k < 256; ++k) Pcx_Set_Entry(&o, k, pal + 3 * k);
    return 0;
  }
  if (aIn->mOutBits == 24) return 0;
  int32_t n = 1 << aIn->mColourBits;
  if (aIn->mPalInfo == 2) {
    for (int32_t k = 0; k < n; ++k) {
      uint8_t v = uint8_t(n == 2 ? k * 255 : k * (256 / n));
      uint8_t rgb[3] = {v, v, v};
      Pcx_Set_Entry(&o, k, rgb);
    }
  } else if (aIn->mVersion != 0 && aIn->mVersion != 3) {
    for (int32_t k = 0; k < n && k < 16; ++k) Pcx_Set_Entry(&o, k, aIn->mMap + 3 * k);
  }
  if (aIn->mOutBits == 1) Pcx_Fix_Mono(aIn);
  return 0;
}

// A run of aCount bytes aValue at *aAt; cut at the end of the row, and
// refused when it would pass the row by more than the row's length.
inline int32_t Pcx_Put_Run(uint8_t *aLine, size_t aScan, size_t *aAt, size_t aCount, uint8_t aValue) {
  size_t room = aScan - *aAt;
  if (aCount > room) {
    if (aCount - room > aScan) return ImgErr_Invalid;
    aCount = room;
  }
  memset(aLine + *aAt, aValue, aCount);
  *aAt += aCount;
  return 0;
}

// Decodes one row's planes into aLine, straight from the input's buffer;
// only a run whose count and value the buffer splits goes byte by byte.
int32_t Pcx_Decode_Line(ImgIn &aIn, uint8_t *aLine, size_t aScan) {
  size_t o = 0;
  while (o < aScan) {
    const uint8_t *p = nullptr;
    size_t n = aIn.Avail(&p), i = 0;
    if (n == 0) return ImgErr_Read;
    for (; o < aScan && i < n; ++i) {
      uint8_t b = p[i];
      if (b < 0xC0) {
        aLine[o++] = b;
        continue;
      }
      if (i + 1 == n) break;
      int32_t r = Pcx_Put_Run(aLine, aScan, &o, b & 0x3F, p[++i]);
      if (r < 0) return r;
    }
    aIn.Take(i);
    if (o < aScan && i + 1 == n) {
      uint8_t b = p[i];
      aIn.Take(1);
      int v = aIn.Get();
      if (v < 0) return ImgErr_Read;
      int32_t r = Pcx_Put_Run(aLine, aScan, &o, b & 0x3F, uint8_t(v));
      if (r < 0) return r;
    }
  }
  return 0;
}

// One decoded row into the delivered form.
void Pcx_Convert_Row(const PcxIn &aIn, const uint8_t *aLine, uint8_t *aOut, size_t aOutBytes) {
  int32_t w = aIn.mWidth;
  size_t lb = aIn.mLineBytes;
  switch (aIn.mKind) {
    case Kind_Mono:
      for (size_t i = 0; i < size_t(w + 7) / 8; ++i) aOut[i] = aIn.mInvert ? uint8_t(~aLine[i]) : aLine[i];
      return;
    case Kind_Packed4: memcpy(aOut, aLine, size_t(w + 1) / 2); return;
    case Kind_Byte: memcpy(aOut, aLine, size_t(w)); return;
    case Kind_Rgb:
      for (int32_t x = 0; x < w; ++x) {
        aOut[3 * x] = aLine[2 * lb + size_t(x)];
        aOut[3 * x + 1] = aLine[lb + size_t(x)];
        aOut[3 * x + 2] = aLine[x];
      }
      return;
    case Kind_Packed2:
    case Pcx_Kind_Planes:
      memset(aOut, 0, aOutBytes);
      for (int32_t x = 0; x < w; ++x) {
        int v = 0;
        if (aIn.mKind == Kind_Packed2) {
          v = (aLine[x >> 2] >> (6 - 2 * (x & 3))) & 3;
        } else {
          for (int k = 0; k < aIn.mPlanes; ++k) v |= ((aLine[k * lb + size_t(x >> 3)] >> (7 - (x & 7))) & 1) << k;
        }
        aOut[x >> 1] |= uint8_t((x & 1) ? v : v << 4);
      }
      return;
  }
}

int32_t Pcx_Read_Rows(const PcxIn &aIn, ImgFd aFd, ImgRowFn aRow, void *aCtx) {
  size_t scan = size_t(aIn.mPlanes) * aIn.mLineBytes;
  size_t outBytes = size_t(img_bytes_per_row(aIn.mWidth, aIn.mOutBits));
  ImgBuf line;
  if (!line.Alloc(scan)) return ImgErr_Memory;
  ImgIn in(aFd);
  return Img_Deliver_Rows(aIn.mHeight, outBytes, aRow, aCtx, [&](int32_t, uint8_t *aOut) {
    int32_t r = Pcx_Decode_Line(in, line.Data(), scan);
    if (r == 0) Pcx_Convert_Row(aIn, line.Data(), aOut, outBytes);
    return r;
  });
}

}  // namespace

int32_t Pcx_Read_Image(int64_t aAt, int64_t aEnd, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aAt < 0 || img_seek(aFd, aAt, 0) != aAt) return ImgErr_Open;
  PcxIn in;
  int32_t r = Pcx_Read_Header(&in, aFd);
  if (r < 0 || (r = Pcx_Take_Layout(&in)) < 0) return r;
  if (aEnd < 0) aEnd = Img_Stream_Length(aFd);
  // Two stored bytes give at most 63 bytes of the rows.
  uint64_t rows = uint64_t(in.mPlanes) * in.mLineBytes * uint64_t(in.mHeight);
  uint64_t least = (2 * rows + Pcx_Max_Run - 1) / Pcx_Max_Run + (in.mOutBits == 8 ? Pcx_Pal_Size : 0);
  if (aEnd >= 0 && (aEnd < aAt + Pcx_Hdr_Size || uint64_t(aEnd - aAt - Pcx_Hdr_Size) < least)) return ImgErr_Read;
  if ((r = Pcx_Read_Palette(&in, aFd, aAt, aEnd)) < 0) return r;
  in.mOut.mWidth = in.mWidth;
  in.mOut.mHeight = in.mHeight;
  in.mOut.mBits = in.mOutBits;
  Img_Header_To_Dib(in.mOut, in.mBlock);
  bool fixed = (in.mVersion == 0 || in.mVersion == 3) && in.mPalInfo != 2;
  if (fixed && in.mOutBits == 4) img_default_palette(in.mBlock, "pcx");
  if (img_seek(aFd, aAt + Pcx_Hdr_Size, 0) != aAt + Pcx_Hdr_Size) return ImgErr_Read;
  if ((r = aHdr(in.mBlock, aCtx)) < 0) return r;
  return Pcx_Read_Rows(in, aFd, aRow, aCtx);
}

int32_t img_read_pcx(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  if (aStart < 0) return ImgErr_No_Page;   // a page asked of a one-image format
  return Pcx_Read_Image(aStart, -1, aRow, aCtx, aHdr, aFd);
}

// ---- writer -----------------------------------------------------------------

namespace {

// Runs of equal bytes, at most 63; a run of one below 0xC0 stands alone.
size_t Pcx_Encode_Line(const uint8_t *aIn, size_t aLen, uint8_t *aOut) {
  size_t o = 0;
  for (size_t i = 0; i < aLen;) {
    size_t n = 1;
    while (i + n < aLen && aIn[i + n] == aIn[i] && n < Pcx_Max_Run) ++n;
    if (n > 1 || aIn[i] >= 0xC0) aOut[o++] = uint8_t(0xC0 | n);
    aOut[o++] = aIn[i];
    i += n;
  }
  return o;
}

struct PcxOut {
  DibWriteGeom mG;
  int32_t mPlanes = 1, mBits = 1;
  uint32_t mLineBytes = 0;
};

int32_t Pcx_Write_Header(ImgFd aFd, const PcxOut &aO, const uint8_t *aHdr) {
  const DibHdr &h = aO.mG.mHdr;
  uint8_t b[Pcx_Hdr_Size] = {};
  ByteWtr w(b, sizeof b);
  w.Put_U8(10);
  w.Put_U8(h.mBits >= 8 ? 5 : 2);
  w.Put_U8(1);
  w.Put_U8(uint8_t(aO.mBits));
  w.Put_U16(0);
  w.Put_U16(0);
  w.Put_U16(uint16_t(h.mWidth - 1));
  w.Put_U16(uint16_t(h.mHeight - 1));
  w.Put_U16(uint16_t(h.mXRes));
  w.Put_U16(uint16_t(h.mYRes));
  int32_t n = h.mBits <= 4 ? 1 << h.mBits : 0;
  for (int32_t k = 0; k < 16; ++k) {
    const uint8_t *e = aHdr + Dib_Hdr_Size + 4 * k;
    uint8_t rgb[3] = {k < n ? e[2] : uint8_t(0), k < n ? e[1] : uint8_t(0), k < n ? e[0] : uint8_t(0)};
    w.Put_Bytes(rgb, 3);
  }
  w.Put_U8(0);
  w.Put_U8(uint8_t(aO.mPlanes));
  w.Put_U16(uint16_t(aO.mLineBytes));
  w.Put_U16(h.mBits == 24 ? 0 : 1);
  return Img_Write_All(aFd, b, Pcx_Hdr_Size);
}

// Splits one row into its planes' lines, one after the other.
void Pcx_Split_Row(const PcxOut &aO, const uint8_t *aRow, uint8_t *aLines) {
  int32_t w = aO.mG.mHdr.mWidth;
  size_t lb = aO.mLineBytes;
  switch (aO.mG.mHdr.mBits) {
    case 1:
    case 8: memcpy(aLines, aRow, lb); return;
    case 4:
      memset(aLines, 0, 4 * lb);
      for (int32_t x = 0; x < w; ++x) {
        int v = (x & 1) ? aRow[x >> 1] & 15 : aRow[x >> 1] >> 4;
        for (int k = 0; k < 4; ++k)
          if (v & (1 << k)) aLines[k * lb + size_t(x >> 3)] |= uint8_t(0x80 >> (x & 7));
      }
      return;
    default:
      for (int32_t x = 0; x < w; ++x) {
        aLines[x] = aRow[3 * x + 2];
        aLines[lb + size_t(x)] = aRow[3 * x + 1];
        aLines[2 * lb + size_t(x)] = aRow[3 * x];
      }
  }
}

// The byte 12 and the 256 colours, red, green, blue.
int32_t Pcx_Write_Palette(ImgFd aFd, const uint8_t *aHdr) {
  uint8_t b[1 + Pcx_Pal_Size];
  b[0] = 12;
  for (int k = 0; k < 256; ++k) {
    const uint8_t *e = aHdr + Dib_Hdr_Size + 4 * k;
    b[1 + 3 * k] = e[2];
    b[2 + 3 * k] = e[1];
    b[3 + 3 * k] = e[0];
  }
  return Img_Write_All(aFd, b, int32_t(sizeof b));
}

}  // namespace

int32_t img_write_pcx(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  PcxOut o;
  int32_t r = Dib_Writer_Geometry(aHdr, &o.mG);
  if (r < 0) return r;
  const DibHdr &h = o.mG.mHdr;
  o.mPlanes = h.mBits == 4 ? 4 : h.mBits == 24 ? 3 : 1;
  o.mBits = h.mBits == 8 || h.mBits == 24 ? 8 : 1;
  o.mLineBytes = uint32_t(h.mBits == 8 || h.mBits == 24 ? h.mWidth : (h.mWidth + 7) / 8);
  // The corners and the line length are 16-bit fields.
  if (h.mWidth > 65536 || h.mHeight > 65536 || o.mLineBytes > 65535) return ImgErr_Invalid;
  if ((r = Pcx_Write_Header(aFd, o, aHdr)) < 0) return r;
  r = Img_Write_Plane_Rows(aFd, o.mG, o.mPlanes, o.mLineBytes, aSrc, aCtx,
                           [&](const uint8_t *aRow, uint8_t *aLines) { Pcx_Split_Row(o, aRow, aLines); },
                           Pcx_Encode_Line);
  if (r < 0) return r;
  return h.mBits == 8 ? Pcx_Write_Palette(aFd, aHdr) : 0;
}

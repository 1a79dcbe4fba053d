// The TIFF writers: one page of one strip, little-endian. A page goes at
// the end of an output that holds a little-endian TIFF, and only when it
// is written whole (strip length patched) is the last page's next-IFD
// field pointed at it, so a failed page never becomes part of the chain.
// Any other output (and always the memory stream) gets a new file header
// at its position and the page at offset 8 behind it.
#include <cstring>

#include "ccitt.h"
#include "codecio.h"
#include "imghdl.h"
#include "jpegenc.h"
#include "lzwbind.h"
#include "packbits.h"
#include "tiffint.h"

namespace {

// Compression values of the writers; 4000 is T.6 with FillOrder 1.
constexpr uint32_t Wr_G4_Msb = 4000;
constexpr uint32_t Wr_Counts_Field = 142;   // the StripByteCounts value field, from the IFD

struct WrPage {
  ImgFd mFd;
  int64_t mBase = 0;      // where the file header stands
  uint32_t mIfd = 8;      // the new IFD, from the base
  int64_t mLink = -1;     // the last page's next-IFD field, or -1
  DibHdr mHdr;
  const uint8_t *mTable = nullptr;
};

// The chain of an existing TIFF: the position of its last next-IFD field.
// ImgErr_Invalid when the chain is cut short or comes back on itself.
int32_t Wr_Find_Last(ImgFd aFd, int64_t aBase, uint32_t aFirst, int64_t *aField) {
  uint32_t seen[Tiff_Max_Pages];
  uint32_t off = aFirst;
  for (int32_t p = 0; p < Tiff_Max_Pages; ++p) {
    for (int32_t k = 0; k < p; ++k)
      if (seen[k] == off) return ImgErr_Invalid;
    seen[p] = off;
    uint8_t b[4];
    if (img_seek(aFd, aBase + off, 0) != aBase + off || !Img_Read_All(aFd, b, 2)) return ImgErr_Invalid;
    int64_t field = aBase + off + 2 + 12 * int64_t(Bytes_Get_U16(b, Byte_Little));
    if (img_seek(aFd, field, 0) != field || !Img_Read_All(aFd, b, 4)) return ImgErr_Invalid;
    off = Bytes_Get_U32(b, Byte_Little);
    if (off == 0) {
      *aField = field;
      return 0;
    }
  }
  return ImgErr_Invalid;
}

// Where the page goes: behind an existing little-endian TIFF, or at offset
// 8 behind a new header written at the output's position.
int32_t Wr_Start(WrPage &aP) {
  aP.mBase = img_seek(aP.mFd, 0, 1);
  if (aP.mBase < 0) return ImgErr_Write;
  uint8_t h[8] = {};
  // A memory output is a place to write, not a file to add to.
  int32_t got = aP.mFd == Img_Mem_Fd ? 0 : Img_Read_Upto(aP.mFd, h, 8);
  if (got == 8 && h[0] == 'I' && h[1] == 'I' && Bytes_Get_U16(h + 2, Byte_Little) == 42) {
    int32_t r = Wr_Find_Last(aP.mFd, aP.mBase, Bytes_Get_U32(h + 4, Byte_Little), &aP.mLink);
    if (r < 0) return r;
    int64_t end = img_seek(aP.mFd, 0, 2);
    if (end < aP.mBase || end - aP.mBase > int64_t(UINT32_MAX) - (1 << 20)) return ImgErr_Invalid;
    aP.mIfd = uint32_t(end - aP.mBase);
    return 0;
  }
  static const uint8_t kHead[8] = {'I', 'I', 42, 0, 8, 0, 0, 0};
  if (img_seek(aP.mFd, aP.mBase, 0) != aP.mBase) return ImgErr_Write;
  return Img_Write_All(aP.mFd, kHead, 8);
}

bool Wr_Is_Ccitt(uint32_t aComp) { return aComp == 2 || aComp == 3 || aComp == 4 || aComp == Wr_G4_Msb; }

}  // namespace

bool img_tiff_needs_colormap(const uint8_t *aHdr) {
  DibHdr h;
  DibHdr_Read(aHdr, &h);
  if (h.mBits != 4 && h.mBits != 8) return h.mBits != 1 && h.mBits != 32;
  const uint8_t *t = aHdr + Dib_Hdr_Size;
  int32_t n = 1 << h.mBits, step = h.mBits == 4 ? 17 : 1;
  for (int32_t i = 0; i < n; ++i)
    if (t[4 * i] != i * step || t[4 * i + 1] != i * step || t[4 * i + 2] != i * step) return true;
  return false;
}

namespace {

// The IFD and the areas behind it, up to the strip, at the page's place.
int32_t img_tiff_write_ifd(const WrPage &aP, const uint8_t *aHdr, uint32_t aComp, int32_t aBitsAs) {
  const DibHdr &h = aP.mHdr;
  int32_t bits = aBitsAs;
  // A JPEG strip holds levels or colours, never indices.
  bool map = (bits == 4 || bits == 8) && aComp != 6 && img_tiff_needs_colormap(aHdr);
  uint32_t tagComp = aComp == Wr_G4_Msb ? 4 : aComp;
  uint32_t n = 18 + (map ? 1 : 0) + (tagComp == 3 || tagComp == 6 ? 1 : 0);
  uint32_t e = bits == 24 ? 6 : bits == 32 ? 8 : map ? 6u << bits : 0;
  uint32_t o = aP.mIfd, areas = o + 12 * n + 6, strip = o + 12 * n + 262 + e;
  uint32_t ph = bits == 24 ? 2 : bits == 32 ? (h.mCompression ? 2 : 5) : map ? 3 : Wr_Is_Ccitt(aComp) ? 0 : 1;
  uint32_t spp = bits == 24 ? 3 : bits == 32 ? 4 : 1;
  uint32_t count = uint32_t(uint64_t(h.mHeight) * ((uint64_t(h.mWidth) * uint64_t(bits) + 7) / 8));
  ImgBuf buf;
  size_t len = strip - o;
  if (!buf.Alloc(len)) return ImgErr_Memory;
  ByteWtr w(buf.Data(), len);
  w.Put_U16(uint16_t(n));
  auto tag = [&](uint16_t aTag, uint16_t aType, uint32_t aCount, uint32_t aValue) {
    w.Put_U16(aTag);
    w.Put_U16(aType);
    w.Put_U32(aCount);
    if (aType == 3 && aCount == 1) {
      w.Put_U16(uint16_t(aValue));
      w.Put_U16(0);
    } else {
      w.Put_U32(aValue);
    }
  };
  tag(254, 4, 1, 0);
  tag(256, 4, 1, uint32_t(h.mWidth));
  tag(257, 4, 1, uint32_t(h.mHeight));
  tag(258, 3, spp, spp > 1 ? areas + 16 : uint32_t(bits));
  tag(259, 3, 1, tagComp);
  tag(262, 3, 1, ph);
  tag(266, 3, 1, tagComp == 3 || aComp == 4 ? 2 : 1);
  tag(273, 4, 1, strip);
  tag(274, 3, 1, 1);
  tag(277, 3, 1, spp);
  tag(278, 4, 1, uint32_t(h.mHeight));
  tag(279, 4, 1, count);
  tag(282, 5, 1, areas);
  tag(283, 5, 1, areas + 8);
  tag(284, 3, 1, 1);
  if (tagComp == 3) tag(292, 4, 1, 4);
  tag(296, 3, 1, 2);
  tag(306, 2, 20, areas + 16 + e);
  tag(315, 2, Img_Artist_Size, areas + 56 + e);
  if (map) tag(320, 3, 3u << bits, areas + 16);
  if (tagComp == 6) tag(513, 4, 1, strip);
  w.Put_U32(0);
  bool both = h.mXRes && h.mYRes;
  uint32_t xr[2] = {uint32_t(h.mXRes), 1}, yr[2] = {uint32_t(h.mYRes), 1};
  if (!both) {
    bool fax = tagComp == 3 && !h.mXRes && !h.mYRes;
    xr[0] = fax ? 200 : 640, xr[1] = fax ? 1 : 9;
    yr[0] = fax ? 200 : 480, yr[1] = fax ? 1 : 7;
  }
  w.Put_U32(xr[0]);
  w.Put_U32(xr[1]);
  w.Put_U32(yr[0]);
  w.Put_U32(yr[1]);
  if (spp > 1)
    for (uint32_t k = 0; k < spp; ++k) w.Put_U16(8);
  if (map) {
    // Reds, greens, blues; the table is blue, green, red, 0. A map entry
    // spans 0 to 65535, so 8-bit v is stored as v * 257 (255 -> 65535);
    // v << 8 would leave full intensity at 65280, read as 254.
    int32_t entries = 1 << bits;
    for (int c = 2; c >= 0; --c)
      for (int32_t i = 0; i < entries; ++i) w.Put_U16(uint16_t(aP.mTable[4 * i + c] * 257u));
  }
  char artist[Img_Artist_Size], date[Img_Date_Size];
  IMGLOW_get_bitmap_name(artist, date);
  w.Put_Bytes(date, Img_Date_Size);
  w.Put_Bytes(artist, Img_Artist_Size);
  if (w.Failed() || w.Offset() != len) return ImgErr_Invalid;
  int64_t at = aP.mBase + o;
  if (img_seek(aP.mFd, at, 0) != at) return ImgErr_Write;
  return Img_Write_All(aP.mFd, buf.Data(), int32_t(len));
}

// The strip's real length into the IFD, then the previous page's link.
int32_t Wr_Finish(const WrPage &aP, int64_t aStripStart, bool aPatch) {
  int64_t end = img_seek(aP.mFd, 0, 1);
  if (end < aStripStart) return ImgErr_Write;
  uint8_t b[4];
  if (aPatch) {
    if (end - aStripStart > int64_t(UINT32_MAX)) return ImgErr_Write;
    Bytes_Put_U32(b, uint32_t(end - aStripStart), Byte_Little);
    int64_t field = aP.mBase + aP.mIfd + Wr_Counts_Field;
    if (img_seek(aP.mFd, field, 0) != field || Img_Write_All(aP.mFd, b, 4) < 0) return ImgErr_Write;
  }
  if (aP.mLink >= 0) {
    Bytes_Put_U32(b, aP.mIfd, Byte_Little);
    if (img_seek(aP.mFd, aP.mLink, 0) != aP.mLink || Img_Write_All(aP.mFd, b, 4) < 0) return ImgErr_Write;
  }
  return img_seek(aP.mFd, end, 0) == end ? 0 : ImgErr_Write;
}

// Uncompressed or PackBits rows, packed without padding.
int32_t Wr_Rows(const WrPage &aP, ImgSrcFn aSrc, void *aCtx, bool aPack) {
  const DibHdr &h = aP.mHdr;
  int32_t bytes = img_bytes_per_row(h.mWidth, h.mBits);
  int32_t packed = int32_t((int64_t(h.mWidth) * h.mBits + 7) / 8);
  ImgBuf row;
  if (bytes <= 0 || !row.Alloc(size_t(bytes) + 10)) return ImgErr_Memory;
  uint8_t *p = row.Data();
  for (int32_t y = 0; y < h.mHeight; ++y) {
    int32_t r = aSrc(aCtx, p, y, bytes);
    if (r < 0) return r;
    bool swap = h.mBits == 24 || (h.mBits == 32 && h.mCompression == Dib_Comp_Rgba);
    size_t step = h.mBits == 24 ? 3 : 4;
    if (swap)
      for (int32_t x = 0; x < h.mWidth; ++x) {
        uint8_t t = p[x * step];
        p[x * step] = p[x * step + 2];
        p[x * step + 2] = t;
      }
    r = aPack ? img_packbits_row(aP.mFd, p, packed) : Img_Write_All(aP.mFd, p, packed);
    if (r < 0) return r;
  }
  return 0;
}

// The common road of every writer.
int32_t Wr_Page(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx, uint32_t aComp) {
  WrPage p;
  p.mFd = aFd;
  DibHdr_Read(aHdr, &p.mHdr);
  p.mTable = aHdr + Dib_Hdr_Size;
  const DibHdr &h = p.mHdr;
  int32_t bits = h.mBits;
  bool bilevel = Wr_Is_Ccitt(aComp) || aComp == 32773;
  if (bilevel && bits != 1) return ImgErr_Depth;
  // Four-sample JPEG strips (alpha or ink) are read by no TIFF reader, ours
  // included: refused rather than written as a page nobody can open.
  if (aComp == 6 && bits != 8 && bits != 24) return ImgErr_Depth;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return ImgErr_Depth;
  if (h.mWidth < 1 || h.mHeight < 1) return ImgErr_Invalid;
  int32_t r = Wr_Start(p);
  if (r < 0) return r;
  // The IFD describes the JPEG stream: an 8-bit image goes in as one grey
  // sample when the encoder writes it grey (any all-grey table, its levels
  // in any order), else as three colour samples.
  int32_t bitsAs = bits;
  if (aComp == 6 && bits == 8) {
    ImgHeader jh;
    Img_Header_From_Dib(aHdr, &jh);
    bitsAs = Jpg_Writes_Grey(&jh) ? 8 : 24;
  }
  if ((r = img_tiff_write_ifd(p, aHdr, aComp, bitsAs)) < 0) return r;
  int64_t start = img_seek(aFd, 0, 1);
  switch (aComp) {
    case 1: r = Wr_Rows(p, aSrc, aCtx, false); break;
    case 32773: r = Wr_Rows(p, aSrc, aCtx, true); break;
    case 2: r = img_ccitt_encode_1d(aFd, aHdr, aSrc, aCtx, false, Ccitt_Mode_Mh); break;
    case 3: r = img_ccitt_encode_1d(aFd, aHdr, aSrc, aCtx, true, Ccitt_Mode_T4); break;
    case 4: r = img_ccitt_encode_2d(aFd, aHdr, aSrc, aCtx, true, Ccitt_Mode_G4); break;
    case Wr_G4_Msb: r = img_ccitt_encode_2d(aFd, aHdr, aSrc, aCtx, false, Ccitt_Mode_G4); break;
    case 5: r = img_lzw_encode_tif(aHdr, aFd, h.mWidth, h.mHeight, aSrc, aCtx) < 0 ? ImgErr_Write : 0; break;
    case 6: r = img_jpeg_write(aFd, aHdr, aSrc, aCtx); break;
    default: r = ImgErr_Type;
  }
  if (r < 0) return r;
  return Wr_Finish(p, start, aComp != 1);
}

}  // namespace

int32_t img_write_tiff_raw(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Wr_Page(aFd, aHdr, aSrc, aCtx, 1);
}
int32_t img_write_tiff_mh(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Wr_Page(aFd, aHdr, aSrc, aCtx, 2);
}
int32_t img_write_tiff_t4(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Wr_Page(aFd, aHdr, aSrc, aCtx, 3);
}
int32_t img_write_tiff_lzw(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Wr_Page(aFd, aHdr, aSrc, aCtx, 5);
}
int32_t img_write_tiff_g4(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Wr_Page(aFd, aHdr, aSrc, aCtx, 4);
}
int32_t img_write_tiff_packbits(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Wr_Page(aFd, aHdr, aSrc, aCtx, 32773);
}
int32_t img_write_tiff_jpeg(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Wr_Page(aFd, aHdr, aSrc, aCtx, 6);
}
int32_t img_write_tiff_g4_msb(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  return Wr_Page(aFd, aHdr, aSrc, aCtx, Wr_G4_Msb);
}

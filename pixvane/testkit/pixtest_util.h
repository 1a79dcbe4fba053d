// Test fixtures of the imaging library: BMP images built field by field in
// memory, and pixel access to decoded handles.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bytes.h"
#include "imgdec.h"
#include "imghdl.h"
#include "imgsave.h"

namespace pixtest {

typedef std::vector<uint8_t> Bytes;

// An image as the tests think of it: width x height values, top row first;
// palette indices for 1/4/8 bits, 0xRRGGBB for 24 bits.
struct Pic {
  int32_t mW = 0, mH = 0, mBits = 8;
  std::vector<uint32_t> mPix;
  std::vector<uint32_t> mTable;   // 0xRRGGBB entries, 2^bits of them
  uint32_t &At(int32_t x, int32_t y) { return mPix[size_t(y) * size_t(mW) + size_t(x)]; }
  uint32_t At(int32_t x, int32_t y) const { return mPix[size_t(y) * size_t(mW) + size_t(x)]; }
};

inline Pic Make_Pic(int32_t aW, int32_t aH, int32_t aBits, uint32_t aSeed = 1) {
  Pic p;
  p.mW = aW;
  p.mH = aH;
  p.mBits = aBits;
  p.mPix.resize(size_t(aW) * size_t(aH));
  uint32_t s = aSeed * 2654435761u + 12345;
  for (auto &v : p.mPix) {
    s = s * 1103515245u + 12345;
    v = aBits == 24 ? (s >> 8) & 0xFFFFFF : (s >> 16) % (1u << aBits);
  }
  if (aBits <= 8) {
    uint32_t n = 1u << aBits;
    for (uint32_t i = 0; i < n; ++i) {
      uint32_t k = i * 2654435761u;
      p.mTable.push_back(aBits == 1 ? (i ? 0xFFFFFF : 0) : ((k >> 8) & 0xFFFFFF));
    }
  }
  return p;
}

// Packs row y of the picture into its stored form (no padding added).
inline void Pack_Row(const Pic &aP, int32_t y, uint8_t *aOut) {
  for (int32_t x = 0; x < aP.mW; ++x) {
    uint32_t v = aP.At(x, y);
    switch (aP.mBits) {
      case 1: if (v) aOut[x / 8] |= uint8_t(0x80 >> (x % 8)); break;
      case 4: aOut[x / 2] |= uint8_t((x & 1) ? v : v << 4); break;
      case 8: aOut[x] = uint8_t(v); break;
      default:
        aOut[3 * x] = uint8_t(v);
        aOut[3 * x + 1] = uint8_t(v >> 8);
        aOut[3 * x + 2] = uint8_t(v >> 16);
    }
  }
}

struct BmpOpts {
  bool mFileHdr = true;
  bool mTopDown = false;
  int32_t mXRes = 0, mYRes = 0;
  uint32_t mClrUsed = 0;
};

// A BMP file (or packed DIB) of the picture, uncompressed.
inline Bytes Make_Bmp(const Pic &aP, const BmpOpts &aO = BmpOpts()) {
  int32_t rb = img_bytes_per_row(aP.mW, aP.mBits);
  int32_t tbl = aP.mBits <= 8 ? 4 << aP.mBits : 0;
  uint32_t off = (aO.mFileHdr ? 14 : 0) + 40 + uint32_t(tbl);
  Bytes b(off + size_t(rb) * size_t(aP.mH));
  ByteWtr w(b.data(), b.size());
  if (aO.mFileHdr) {
    w.Put_U8('B');
    w.Put_U8('M');
    w.Put_U32(uint32_t(b.size()));
    w.Put_U32(0);
    w.Put_U32(off);
  }
  w.Put_U32(40);
  w.Put_I32(aP.mW);
  w.Put_I32(aO.mTopDown ? -aP.mH : aP.mH);
  w.Put_U16(1);
  w.Put_U16(uint16_t(aP.mBits));
  w.Put_U32(0);
  w.Put_U32(uint32_t(rb * aP.mH));
  w.Put_I32(aO.mXRes);
  w.Put_I32(aO.mYRes);
  w.Put_U32(aO.mClrUsed);
  w.Put_U32(0);
  for (uint32_t c : aP.mTable) {
    w.Put_U8(uint8_t(c));
    w.Put_U8(uint8_t(c >> 8));
    w.Put_U8(uint8_t(c >> 16));
    w.Put_U8(0);
  }
  for (int32_t i = 0; i < aP.mH; ++i) {
    int32_t y = aO.mTopDown ? i : aP.mH - 1 - i;
    Pack_Row(aP, y, b.data() + off + size_t(i) * size_t(rb));
  }
  return b;
}

// Value of pixel (x, y), y from the top, of a handle's DIB: an index for
// palette depths, 0xRRGGBB for 24 bits.
inline uint32_t Hdl_Pixel(ImgHdl aHdl, int32_t x, int32_t y) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  DibHdr h;
  DibHdr_Read(rec->mDib, &h);
  const uint8_t *row = Img_Dib_Pixels(rec) + size_t(h.mHeight - 1 - y) * size_t(rec->mRowBytes);
  switch (h.mBits) {
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4: return (x & 1) ? row[x / 2] & 15 : row[x / 2] >> 4;
    case 8: return row[x];
    default: return uint32_t(row[3 * x]) | (uint32_t(row[3 * x + 1]) << 8) | (uint32_t(row[3 * x + 2]) << 16);
  }
}

// 0xRRGGBB of pixel (x, y) through the handle's colour table.
inline uint32_t Hdl_Rgb(ImgHdl aHdl, int32_t x, int32_t y) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  uint32_t v = Hdl_Pixel(aHdl, x, y);
  if (Bytes_Get_U16(rec->mDib + 14, Byte_Little) == 24) return v;
  const uint8_t *e = rec->mDib + 40 + 4 * v;
  return uint32_t(e[0]) | (uint32_t(e[1]) << 8) | (uint32_t(e[2]) << 16);
}

inline uint32_t Pic_Rgb(const Pic &aP, int32_t x, int32_t y) {
  uint32_t v = aP.At(x, y);
  return aP.mBits == 24 ? v : aP.mTable[v];
}

inline DibHdr Hdl_Hdr(ImgHdl aHdl) {
  DibHdr h;
  DibHdr_Read(Img_Handle_Rec(aHdl)->mDib, &h);
  return h;
}

// Every pixel of the handle equals the picture's, by colour.
inline std::string Compare_Rgb(ImgHdl aHdl, const Pic &aP) {
  DibHdr h = Hdl_Hdr(aHdl);
  if (h.mWidth != aP.mW || h.mHeight != aP.mH) return "size differs";
  for (int32_t y = 0; y < aP.mH; ++y)
    for (int32_t x = 0; x < aP.mW; ++x)
      if (Hdl_Rgb(aHdl, x, y) != Pic_Rgb(aP, x, y))
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
  return "";
}

// Saves a handle into memory by type.
inline Bytes Save_Mem(ImgHdl aHdl, int32_t aType, int32_t *aErr = nullptr) {
  Bytes out(4 << 20);
  int32_t n = IMG_save_bitmap_mem(aHdl, out.data(), out.size(), aType);
  if (aErr) *aErr = n < 0 ? n : 0;
  out.resize(n > 0 ? size_t(n) : 0);
  return out;
}

inline ImgHdl Decode(const Bytes &aB) { return IMG_create_handle(aB.data(), aB.size()); }

// Deletes the handle (when there is one) at the end of the scope.
struct Guard {
  ImgHdl mH;
  explicit Guard(ImgHdl h) : mH(h) {}
  ~Guard() {
    if (mH >= 0) IMG_delete_bitmap(mH);
  }
};

}  // namespace pixtest

// Test fixtures of the handle operations (transforms, depth conversions,
// dithers): handles made from pictures, whole-image comparisons and a
// progress callback that stops an operation at a chosen row.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "pixtest_util.h"

namespace pixtest {

// A picture of one value everywhere (0xRRGGBB at 24 bits, else an index of
// the given table).
inline Pic Solid_Pic(int32_t aW, int32_t aH, int32_t aBits, uint32_t aValue, std::vector<uint32_t> aTable = {}) {
  Pic p;
  p.mW = aW;
  p.mH = aH;
  p.mBits = aBits;
  p.mPix.assign(size_t(aW) * size_t(aH), aValue);
  p.mTable = aTable;
  if (aBits <= 8) p.mTable.resize(size_t(1) << aBits, 0);
  return p;
}

// A 24-bit gray picture of one level.
inline Pic Gray_Pic(int32_t aW, int32_t aH, uint32_t aLevel) {
  return Solid_Pic(aW, aH, 24, aLevel * 0x010101u);
}

// A handle holding the picture, deleted at the end of the scope.
struct PicHdl : Guard {
  explicit PicHdl(const Pic &aP, const BmpOpts &aO = BmpOpts()) : Guard(Decode(Make_Bmp(aP, aO))) {}
};

// Every pixel of the handle as the picture would hold it (indices or
// 0xRRGGBB), top row first, with the handle's table.
inline Pic Hdl_Pic(ImgHdl aHdl) {
  DibHdr h = Hdl_Hdr(aHdl);
  Pic p;
  p.mW = h.mWidth;
  p.mH = h.mHeight;
  p.mBits = h.mBits;
  for (int32_t y = 0; y < h.mHeight; ++y)
    for (int32_t x = 0; x < h.mWidth; ++x) p.mPix.push_back(Hdl_Pixel(aHdl, x, y));
  if (h.mBits <= 8) {
    const uint8_t *t = Img_Handle_Rec(aHdl)->mDib + 40;
    for (int32_t i = 0; i < (1 << h.mBits); ++i, t += 4)
      p.mTable.push_back(uint32_t(t[0]) | uint32_t(t[1]) << 8 | uint32_t(t[2]) << 16);
  }
  return p;
}

// Turns a 1-bit handle's table around (entry 1 first) with every pixel bit
// inverted: the same look, held as a reader of palette files (a PNG whose
// table lists white first) leaves it.
inline void Hdl_Swap_Table(ImgHdl aHdl) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  uint8_t *t = rec->mDib + 40;
  for (int k = 0; k < 4; ++k) std::swap(t[k], t[4 + k]);
  uint8_t *px = Img_Dib_Pixels(rec);
  for (size_t i = 0, n = size_t(Hdl_Hdr(aHdl).mHeight) * size_t(rec->mRowBytes); i < n; ++i) px[i] = uint8_t(~px[i]);
}

// Stops the running operation (answering ImgErr_Stopped) at call number
// wStopAt; wCalls counts the calls.
inline int32_t wCalls, wStopAt;
inline int32_t Stop_At(void *, int32_t) { return ++wCalls >= wStopAt ? ImgErr_Stopped : 0; }
struct StopAfter {
  explicit StopAfter(int32_t aCall) {
    wCalls = 0;
    wStopAt = aCall;
    IMG_set_statusbar(nullptr, Stop_At, 1);
  }
  ~StopAfter() { IMG_set_statusbar(nullptr, nullptr, 0); }
};

// The handle's bitmap bytes (header, table, rows), to show it unchanged.
inline Bytes Hdl_Bytes(ImgHdl aHdl) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  return Bytes(rec->mDib, rec->mDib + rec->mDibSize);
}

}  // namespace pixtest

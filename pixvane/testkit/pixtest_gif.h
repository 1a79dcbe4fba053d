// GIF files built field by field for the tests: screen header, tables,
// graphic control extensions, images with local tables and interlacing,
// their data coded with literal codes only (so any index stream can be
// written, with or without clear codes, up to the table's end and past).
#pragma once

#include <cstdint>
#include <vector>

#include "pixtest_util.h"

namespace pixtest {

struct GifPic {
  int32_t mW = 0, mH = 0;
  std::vector<uint8_t> mIdx;            // top row first, in display order
  std::vector<uint32_t> mLocal;         // 0xRRGGBB entries (2, 4, ... 256), or none
  int32_t mLocalField = -1;             // the size field without a table: -1 as the table says
  bool mInterlaced = false;
  int32_t mMinBits = 8;
  int32_t mClearEvery = 0;              // literal codes between clear codes; 0 never
  bool mGce = false, mTransp = false;
  uint8_t mTranspIdx = 0;
  uint16_t mDelay = 0;
};

inline void Gif_Put16(Bytes &b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}

inline void Gif_Put_Table(Bytes &b, const std::vector<uint32_t> &aT) {
  for (uint32_t c : aT) {
    b.push_back(uint8_t(c >> 16));
    b.push_back(uint8_t(c >> 8));
    b.push_back(uint8_t(c));
  }
}

inline int32_t Gif_Size_Field(size_t aEntries) {
  int32_t s = 0;
  while ((size_t(2) << s) < aEntries) ++s;
  return s;
}

// The index stream as literal codes with the widths a decoder expects,
// packed from the low bit, in sub-blocks, with the terminator.
inline Bytes Gif_Literal_Data(const std::vector<uint8_t> &aIdx, int32_t aMinBits, int32_t aClearEvery) {
  Bytes packed;
  uint32_t acc = 0;
  int32_t have = 0, clear = 1 << aMinBits, next = 0, width = 0, since = 0;
  auto code = [&](int32_t c) {
    acc |= uint32_t(c) << have;
    have += width;
    while (have >= 8) {
      packed.push_back(uint8_t(acc));
      acc >>= 8;
      have -= 8;
    }
  };
  auto reset = [&]() {
    // A clear code goes out at the width in use, then the width starts over.
    if (width == 0) width = aMinBits + 1;
    code(clear);
    width = aMinBits + 1;
    next = clear + 2;
    since = 0;
  };
  reset();
  for (uint8_t v : aIdx) {
    if (aClearEvery && since == aClearEvery) reset();
    code(v & (clear - 1));
    if (since++ > 0 && next < 4096 && ++next == (1 << width) && width < 12) ++width;
  }
  code(clear + 1);
  if (have) packed.push_back(uint8_t(acc));
  Bytes out;
  for (size_t at = 0; at < packed.size(); at += 255) {
    size_t n = packed.size() - at < 255 ? packed.size() - at : 255;
    out.push_back(uint8_t(n));
    out.insert(out.end(), packed.begin() + long(at), packed.begin() + long(at + n));
  }
  out.push_back(0);
  return out;
}

// Rows in file order for an interlaced image.
inline std::vector<uint8_t> Gif_Interlace(const GifPic &aP) {
  std::vector<uint8_t> out;
  const int32_t start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int32_t y = start[pass]; y < aP.mH; y += step[pass])
      out.insert(out.end(), aP.mIdx.begin() + long(y) * aP.mW, aP.mIdx.begin() + long(y + 1) * aP.mW);
  return out;
}

inline void Gif_Put_Image(Bytes &b, const GifPic &p) {
  if (p.mGce) {
    b.insert(b.end(), {0x21, 0xF9, 4, uint8_t(p.mTransp ? 1 : 0)});
    Gif_Put16(b, p.mDelay);
    b.push_back(p.mTranspIdx);
    b.push_back(0);
  }
  b.push_back(0x2C);
  Gif_Put16(b, 0);
  Gif_Put16(b, 0);
  Gif_Put16(b, uint32_t(p.mW));
  Gif_Put16(b, uint32_t(p.mH));
  uint8_t packed = uint8_t(p.mInterlaced ? 0x40 : 0);
  if (!p.mLocal.empty()) packed |= uint8_t(0x80 | Gif_Size_Field(p.mLocal.size()));
  else if (p.mLocalField >= 0) packed |= uint8_t(p.mLocalField);
  b.push_back(packed);
  Gif_Put_Table(b, p.mLocal);
  b.push_back(uint8_t(p.mMinBits));
  Bytes data = Gif_Literal_Data(p.mInterlaced ? Gif_Interlace(p) : p.mIdx, p.mMinBits, p.mClearEvery);
  b.insert(b.end(), data.begin(), data.end());
}

// A whole file: the global table (2, 4, ... 256 entries, or none), the
// images, the trailer.
inline Bytes Gif_File(const std::vector<uint32_t> &aGlobal, const std::vector<GifPic> &aPics,
                      const char *aVersion = "GIF89a") {
  Bytes b(aVersion, aVersion + 6);
  Gif_Put16(b, aPics.empty() ? 1 : uint32_t(aPics[0].mW));
  Gif_Put16(b, aPics.empty() ? 1 : uint32_t(aPics[0].mH));
  b.push_back(aGlobal.empty() ? 0 : uint8_t(0x80 | 0x70 | Gif_Size_Field(aGlobal.size())));
  b.push_back(0);
  b.push_back(0);
  Gif_Put_Table(b, aGlobal);
  for (const GifPic &p : aPics) Gif_Put_Image(b, p);
  b.push_back(0x3B);
  return b;
}

// A picture of indices below aColours.
inline GifPic Gif_Pic(int32_t aW, int32_t aH, int32_t aColours, uint32_t aSeed = 1) {
  GifPic p;
  p.mW = aW;
  p.mH = aH;
  uint32_t s = aSeed * 2654435761u + 7;
  for (int32_t i = 0; i < aW * aH; ++i) {
    s = s * 1103515245u + 12345;
    p.mIdx.push_back(uint8_t((s >> 16) % uint32_t(aColours)));
  }
  return p;
}

inline std::vector<uint32_t> Gif_Colours(size_t aN, uint32_t aSeed = 3) {
  std::vector<uint32_t> t;
  for (size_t i = 0; i < aN; ++i) t.push_back((uint32_t(i) * 2654435761u + aSeed * 40503u) & 0xFFFFFF);
  return t;
}

}  // namespace pixtest

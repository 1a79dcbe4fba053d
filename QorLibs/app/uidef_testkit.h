// Building definition resources for the tests: a writer that appends values
// in a chosen byte order, and the fixtures the tests and the fuzz seeds
// share. Fixture bytes are written field by field in the stored order; the
// control records and sectors are put at their fixed offsets instead, so
// that a reader that drifts from those offsets is caught.
#pragma once

#include <cstring>
#include <vector>

#include "uidef.h"

namespace uidefkit {

struct DefWtr {
  std::vector<uint8_t> mBytes;
  ByteOrder mOrder;
  explicit DefWtr(ByteOrder aOrder) : mOrder(aOrder) {}
  DefWtr &U8(uint8_t v) {
    mBytes.push_back(v);
    return *this;
  }
  DefWtr &U16(uint16_t v) {
    uint8_t b[2];
    Bytes_Put_U16(b, v, mOrder);
    mBytes.insert(mBytes.end(), b, b + 2);
    return *this;
  }
  DefWtr &U32(uint32_t v) {
    uint8_t b[4];
    Bytes_Put_U32(b, v, mOrder);
    mBytes.insert(mBytes.end(), b, b + 4);
    return *this;
  }
  DefWtr &R(int16_t l, int16_t t, int16_t r, int16_t b) {
    return U16(static_cast<uint16_t>(l)).U16(static_cast<uint16_t>(t)).U16(static_cast<uint16_t>(r)).U16(
        static_cast<uint16_t>(b));
  }
  DefWtr &Raw(const std::vector<uint8_t> &v) {
    mBytes.insert(mBytes.end(), v.begin(), v.end());
    return *this;
  }
  DefWtr &Block(const std::vector<uint8_t> &v) { return U32(static_cast<uint32_t>(v.size())).Raw(v); }
  UIDefBytes Bytes() const { return {mBytes.data(), static_cast<uint32_t>(mBytes.size()), mOrder}; }
};

// A record or sector of aSize zero bytes, filled at given offsets.
struct Rec {
  std::vector<uint8_t> mBytes;
  ByteOrder mOrder;
  Rec(size_t aSize, ByteOrder aOrder) : mBytes(aSize, 0), mOrder(aOrder) {}
  Rec &At8(size_t at, uint8_t v) {
    mBytes.at(at) = v;
    return *this;
  }
  Rec &At16(size_t at, int16_t v) {
    (void)mBytes.at(at + 1);
    Bytes_Put_U16(mBytes.data() + at, static_cast<uint16_t>(v), mOrder);
    return *this;
  }
  Rec &At32(size_t at, uint32_t v) {
    (void)mBytes.at(at + 3);
    Bytes_Put_U32(mBytes.data() + at, v, mOrder);
    return *this;
  }
  Rec &AtRect(size_t at, int16_t l, int16_t t, int16_t r, int16_t b) {
    return At16(at, l).At16(at + 2, t).At16(at + 4, r).At16(at + 6, b);
  }
};

// The utility fields of a panel: version 2, two rectangles, ResID 300,
// caption list kind 7, focus links 2 and -32767, visible, the given kind.
inline void Put_Util(DefWtr &w, int16_t aUtilKind) {
  w.U32(2).R(10, 20, 310, 220).R(10, 20, 310, 221).U16(300).U16(7).U16(2).U16(0x8001).U8(1).U16(
      static_cast<uint16_t>(aUtilKind));
}

// A control panel (tag 20, or 21 when the caller goes on with the pages)
// holding the given records, each type's records in the order given.
inline void Put_CPan(DefWtr &w, uint16_t aTag, const std::vector<std::pair<int16_t, Rec>> &aCtls) {
  w.U32(2).U16(aTag);
  Put_Util(w, 1);
  w.U32(4);
  int16_t counts[CPan_Num_CtlTypes] = {};
  std::vector<uint8_t> block;
  int16_t offsets[CPan_Num_CtlTypes] = {};
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) {
    offsets[t - 1] = static_cast<int16_t>(block.size());
    for (const auto &c : aCtls) {
      if (c.first != t) continue;
      ++counts[t - 1];
      block.insert(block.end(), c.second.mBytes.begin(), c.second.mBytes.end());
    }
  }
  for (int16_t n : counts) w.U16(static_cast<uint16_t>(n));
  for (int16_t o : offsets) w.U16(static_cast<uint16_t>(o));
  w.Block(block).U16(1).U16(0).U16(2);
}

// The utility window of the definitions' own example: utilities 250, 251
// and 252, flags 7, a 583 x 351 frame; 66 bytes.
inline DefWtr UWnd_Example(ByteOrder aOrder) {
  DefWtr w(aOrder);
  w.U32(2).U16(0);                                // header
  w.U16(1002).U16(1).U32(0);                      // version, empty title
  w.U16(3).U32(1).R(0, 0, 583, 351);              // kind, style, frame
  w.U16(1).U32(0).U8(1).U8(1);                    // position saving, floating, modal, dispose
  w.U16(250).U16(3).U16(0).U16(0).U16(0).U16(0).U16(1);   // ResID, title item, reference, mark
  w.U32(2).U16(3).U16(250).U16(251).U16(252).U32(7);
  return w;
}

}  // namespace uidefkit

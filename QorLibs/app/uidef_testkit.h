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

// The bytes a definition in the field form takes, from what its reader
// read, so that a test can tell that nothing follows the definition.
inline uint32_t Wnd_Len(const WndDef &w) {
  uint32_t title = w.mVersion >= 1002 ? 6 + 2 * static_cast<uint32_t>(w.mTitleLen) : 0;
  return 6 + 2 + title + 36;
}
inline uint32_t UWnd_Len(const UWndDef &u) { return Wnd_Len(u.mWnd) + 4 + 2 + u.mUtilIDs.mLen + 4; }
inline uint32_t CPan_Len(const CPanDef &c) { return 6 + 31 + 4 + 26 + 26 + 4 + c.mBlock.mLen + 6; }
inline uint32_t PnlCPan_Len(const PnlCPanDef &p) {
  return CPan_Len(p.mCPan) + 8 + (p.mNumPanels > 0 ? 4 + p.mPages.mLen : 0);
}
inline uint32_t Tabl_Len(const TablDef &t) { return 94 + (t.mNumSectors > 0 ? 4 + t.mSectors.mLen : 0); }

// Reads a kind 1, 2, 3, 4, 12 or 13 definition of the writer's order and
// answers its error; *aEnd gets the bytes it takes.
inline ErrCd Read_Any(int aKind, const uint8_t *aData, uint32_t aLen, uint32_t *aEnd) {
  UIDefBytes b = {aData, aLen, Byte_Little};
  *aEnd = 0;
  ErrCd err = UIDefErr_Form;
  if (aKind == 1) {
    WndDef w;
    if (!(err = UIDef_Read_Wnd(b, &w))) *aEnd = Wnd_Len(w);
  } else if (aKind == 2) {
    UWndDef u;
    if (!(err = UIDef_Read_UWnd(b, &u))) *aEnd = UWnd_Len(u);
  } else if (aKind == 3) {
    uint16_t tag = 0;
    if ((err = UIDef_Panel_Tag(b, &tag))) return err;
    if (tag == UIDefTag_CPan) {
      CPanDef c;
      if (!(err = UIDef_Read_CPan(b, &c))) *aEnd = CPan_Len(c);
    } else if (tag == UIDefTag_PnlCPan) {
      PnlCPanDef p;
      if (!(err = UIDef_Read_PnlCPan(b, &p))) *aEnd = PnlCPan_Len(p);
    } else if (tag == UIDefTag_Tabl) {
      TablDef t;
      if (!(err = UIDef_Read_Tabl(b, &t))) *aEnd = Tabl_Len(t);
    }
  } else if (aKind == 4) {
    if (aLen < 2) return UIDefErr_Short;
    *aEnd = 2 + 38 * static_cast<uint32_t>(Bytes_Get_U16(aData, Byte_Little));
    err = ErrNone;
  } else if (aKind == 12 || aKind == 13) {
    if (aLen < 2) return UIDefErr_Short;
    *aEnd = 2 + 6 * static_cast<uint32_t>(Bytes_Get_U16(aData, Byte_Little));
    err = ErrNone;
  }
  return err;
}

}  // namespace uidefkit

// The translator's panel definitions (see ubldpanel.h).
#include "ubldpanel.h"

#include <vector>

#include "bug.h"
#include "bytes.h"
#include "rectpt.h"
#include "uidef.h"

namespace {

// The largest control block whose offsets a 16-bit field holds.
constexpr int32_t kMaxBlock = 32767;
constexpr int16_t kPanelVersion = 4;
constexpr uint8_t kFace[CPan_Num_CtlTypes] = {1, 2, 0, 0, 0, 3, 4, 5, 6, 7, 0, 0, 0};

// Puts into the buffer, keeping the first failure.
struct Out {
  cRWBf *mBuf;
  ErrCd mErr = 0;
  void U8(int32_t v) {
    if (!mErr) mErr = mBuf->RWBf_Put_UChar(static_cast<uint8_t>(v));
  }
  void I16(int32_t v) {
    if (!mErr) mErr = mBuf->RWBf_Put_Short(static_cast<int16_t>(v));
  }
  void U32(uint32_t v) {
    if (!mErr) mErr = mBuf->RWBf_Put_ULong(v);
  }
  void R(const Rect &r) {
    if (!mErr) mErr = mBuf->RWBf_Put_Rect(r);
  }
  void Block(const std::vector<uint8_t> &b) {
    if (!mErr) mErr = mBuf->RWBf_Put_Block(nullptr, 0, b.data(), static_cast<int32_t>(b.size()));
  }
};

// Bytes built at their offsets, little-endian like every definition.
struct Bytes {
  std::vector<uint8_t> mB;
  explicit Bytes(size_t n = 0) : mB(n, 0) {}
  void U8(size_t at, int32_t v) { mB[at] = static_cast<uint8_t>(v); }
  void I16(size_t at, int32_t v) { Bytes_Put_U16(&mB[at], static_cast<uint16_t>(v), Byte_Little); }
  void R(size_t at, const Rect &r) {
    I16(at, r.left);
    I16(at + 2, r.top);
    I16(at + 4, r.right);
    I16(at + 6, r.bottom);
  }
  void Append_I16(int32_t v) {
    mB.resize(mB.size() + 2);
    I16(mB.size() - 2, v);
  }
};

// A count read as a 16-bit number: a value the stored signed field cannot
// hold is error 3.
int16_t Get_Count() {
  const int16_t n = UBld_Get_Short();
  if (n < 0) UBld_Set_Err(UBldErr_Short);
  return TransErrCode ? 0 : n;
}

// The head every panel starts with.
struct UtilHead {
  int16_t mResID;
  int16_t mCaptKind;
  Rect mRect;
  int16_t mFocus1, mFocus2;
};

void Read_Head(UtilHead *h) {
  h->mResID = UBld_Get_Short();
  Bug_Str_Long("ResID = ", h->mResID);
  h->mCaptKind = UBld_Get_Short();
  if (h->mCaptKind == 1) h->mCaptKind = UIDef_UlSL;
  h->mRect = UBld_Get_Rect();
  h->mFocus1 = UBld_Get_Short();
  h->mFocus2 = UBld_Get_Short();
}

void Put_Head(Out &o, uint16_t aTag, const UtilHead &h, int16_t aUtilKind) {
  o.U32(2);
  o.I16(aTag);
  o.U32(2);
  o.R(h.mRect);
  o.R(h.mRect);
  o.I16(h.mResID);
  o.I16(h.mCaptKind);
  o.I16(h.mFocus1);
  o.I16(h.mFocus2);
  o.U8(1);
  o.I16(aUtilKind);
}

// ---- control records ----

// The baseline of a caption line of aSize points whose middle lies at aMid,
// with the metrics of the 96-pixel screen the definitions are laid out on.
int16_t Caption_Baseline(int32_t aMid, int32_t aSize) {
  const int32_t px = (aSize * 4 + 1) / 3;
  const int32_t descent = (px + 2) / 4;
  return static_cast<int16_t>(aMid + (px - descent) - px / 2);
}

struct Caption {
  int16_t mItem = 0, mX = 0, mY = 0, mFont = 0, mSize = 0, mStyle = 0;
};

void Read_Caption(Caption *c) {
  c->mItem = UBld_Get_Short();
  if (c->mItem == 0) return;
  c->mX = UBld_Get_Short();
  c->mY = UBld_Get_Short();
  c->mFont = UBld_Get_Short();
  c->mSize = UBld_Get_Short();
  if (wUDTVersNum == 210) c->mSize = 9;
  c->mStyle = UBld_Get_Short();
}

// The record of one control while it is read.
struct Ctl {
  Bytes mRec;
  Rect mRect{};
  Caption mCapt;
  bool mEnabled = true;
  bool mButton[3] = {};   // Return, second default, Escape
};

// Each type's fields, in source order, into the record's body; the head's
// rectangle and caption are put once the body is read.
void Read_SText(Ctl &c) {
  Read_Caption(&c.mCapt);
  int16_t style = 0;
  bool own;
  if (wUDTVersNum == 210) {
    style = UBld_Get_Short();
    own = UBld_Get_Bool();
    if (own) c.mRect = UBld_Get_Rect();
  } else {
    own = UBld_Get_Bool();
    if (own) {
      c.mRect = UBld_Get_Rect();
      style = UBld_Get_Short();
    }
  }
  if (!own) c.mRect = Rect{};
  c.mRec.I16(26, style);
  c.mRec.U8(28, own ? 1 : 0);
  c.mEnabled = c.mCapt.mItem != 0;
}

void Read_Pic(Ctl &c) {
  c.mRect = UBld_Get_Rect();
  c.mRec.I16(26, UBld_Get_Short());
}

void Read_Icon(Ctl &c) {
  const int16_t icon = UBld_Get_Short();
  if (icon) c.mRect = UBld_Get_Rect();
  Read_Caption(&c.mCapt);
  c.mRec.I16(26, icon);
  c.mEnabled = icon != 0;
}

void Read_EText(Ctl &c, int16_t aPanelID) {
  c.mRect = UBld_Get_Rect();
  c.mRec.U8(26, UBld_Get_Bool());
  const int16_t second = UBld_Get_Short();
  c.mRec.U8(36, wUDTVersNum == 210 ? 0 : second == 1);
  Read_Caption(&c.mCapt);
  const int16_t list = UBld_Get_Short();
  c.mRec.I16(28, list ? list : aPanelID);
  for (size_t at = 30; at <= 34; at += 2) c.mRec.I16(at, UBld_Get_Short());
  c.mRec.I16(42, 1);
  if (c.mCapt.mItem && c.mCapt.mX == 0) {
    c.mCapt.mX = c.mRect.left;
    c.mCapt.mY = static_cast<int16_t>(c.mRect.top - 3);
  }
}

void Read_Butt(Ctl &c) {
  c.mRect = UBld_Get_Rect();
  for (bool &b : c.mButton) b = UBld_Get_Bool();
  Read_Caption(&c.mCapt);
  const int16_t pic = UBld_Get_Short();
  c.mRec.I16(26, pic);
  if (pic) c.mRec.R(28, UBld_Get_Rect());
  c.mEnabled = !Rect_Is_Empty(c.mRect);
}

void Read_PunchB(Ctl &c) {
  c.mRect = UBld_Get_Rect();
  Read_Caption(&c.mCapt);
  c.mRec.I16(26, UBld_Get_Short());
  c.mRec.U8(29, UBld_Get_Bool());
  c.mRec.U8(30, UBld_Get_Short());
}

void Read_InvButt(Ctl &c) {
  c.mRect = UBld_Get_Rect();
  const Rect second = UBld_Get_Rect();
  c.mRec.R(26, second);
  for (size_t at : {34, 35, 37, 38}) c.mRec.U8(at, UBld_Get_Bool());
  Read_Caption(&c.mCapt);
  const int16_t num = UBld_Get_Short();
  c.mRec.I16(40, num);
  if (num == 0) return;
  Rect third = UBld_Get_Rect();
  if (Rect_Is_Empty(third)) third = Rect_Is_Empty(second) ? c.mRect : second;
  c.mRec.R(42, third);
}

void Read_Check(Ctl &c) {
  c.mRect = UBld_Get_Rect();
  int16_t left = 0, top = 0;
  if (wUDTVersNum == 210) {
    left = UBld_Get_Short();
    top = UBld_Get_Short();
  }
  if (left == 0) left = static_cast<int16_t>(c.mRect.left + 1);
  if (top == 0) top = static_cast<int16_t>(c.mRect.top + 1);
  Read_Caption(&c.mCapt);
  c.mRec.R(26, Rect{left, top, static_cast<int16_t>(left + 12), static_cast<int16_t>(top + 12)});
  c.mRec.I16(34, 1);
  if (c.mCapt.mItem && c.mCapt.mX == 0) {
    c.mCapt.mX = static_cast<int16_t>(left + 16);
    c.mCapt.mY = Caption_Baseline(top + 6, c.mCapt.mSize);
  }
}

void Read_RButt(Ctl &c) {
  c.mRect = UBld_Get_Rect();
  int16_t cx = 0, cy = 0;
  if (wUDTVersNum == 210) {
    cx = UBld_Get_Short();
    cy = UBld_Get_Short();
  }
  if (cx == 0) cx = static_cast<int16_t>(c.mRect.left + 7);
  if (cy == 0) cy = static_cast<int16_t>(c.mRect.top + 7);
  c.mRec.I16(32, UBld_Get_Short());
  Read_Caption(&c.mCapt);
  c.mRec.I16(26, cx);
  c.mRec.I16(28, cy);
  c.mRec.I16(30, 1);
  c.mCapt.mX = static_cast<int16_t>(cx + 10);
  c.mCapt.mY = Caption_Baseline(cy, c.mCapt.mSize);
}

void Read_PUMenu(Ctl &c) {
  c.mRec.I16(26, UBld_Get_Short());
  c.mRec.I16(28, UBld_Get_Short());
  c.mRect = UBld_Get_Rect();
  Read_Caption(&c.mCapt);
  c.mRec.R(30, UBld_Get_Rect());
  c.mRec.R(38, c.mRect);
  c.mRec.I16(46, 1);
}

void Read_PUMatrix(Ctl &c) {
  c.mRect = UBld_Get_Rect();
  c.mRec.I16(36, UBld_Get_Short());
  c.mRec.I16(38, UBld_Get_Short());
  const int16_t size = UBld_Get_Short();
  c.mRec.I16(40, wUDTVersNum == 210 ? 9 : size);
  c.mRec.U8(42, UBld_Get_Short());
  c.mRec.U8(43, UBld_Get_Short());
  c.mRec.I16(44, UBld_Get_Short());
  c.mRec.I16(46, UBld_Get_Short());
  const int16_t w = UBld_Get_Short(), h = UBld_Get_Short();
  c.mRec.I16(48, w ? w : c.mRect.right - c.mRect.left - 1);
  c.mRec.I16(50, h ? h : c.mRect.bottom - c.mRect.top - 1);
  c.mRec.I16(52, 1);
  Read_Caption(&c.mCapt);
  c.mRec.R(26, UBld_Get_Rect());
  c.mRec.U8(54, UBld_Get_Short());
  c.mRec.U8(55, UBld_Get_Short());
  c.mRec.U8(57, UBld_Get_Bool());
  if (wUDTVersNum >= 211) c.mRec.U8(34, UBld_Get_Short());
}

void Read_Plain(Ctl &c) {
  c.mRect = UBld_Get_Rect();
  Read_Caption(&c.mCapt);
}

void Read_GFrame(Ctl &c) {
  Read_Plain(c);
  c.mCapt.mX = static_cast<int16_t>(c.mRect.left + 7);
  c.mCapt.mY = Caption_Baseline(c.mRect.top, c.mCapt.mSize);
}

// One control of a type: its body, then the 26-byte head. A caption item
// of 0 leaves the head's text reference 0.
void Read_Ctl(int16_t aType, const UtilHead &aHead, Ctl *c) {
  c->mRec = Bytes(static_cast<size_t>(Ctl_Rec_Size(aType)));
  switch (aType) {
    case CtlType_GFrame: Read_GFrame(*c); break;
    case CtlType_SText: Read_SText(*c); break;
    case CtlType_Pic: Read_Pic(*c); break;
    case CtlType_Icon: Read_Icon(*c); break;
    case CtlType_EText: Read_EText(*c, aHead.mResID); break;
    case CtlType_Butt: Read_Butt(*c); break;
    case CtlType_PunchB: Read_PunchB(*c); break;
    case CtlType_InvButt: Read_InvButt(*c); break;
    case CtlType_Check: Read_Check(*c); break;
    case CtlType_RButt: Read_RButt(*c); break;
    case CtlType_PUMenu: Read_PUMenu(*c); break;
    case CtlType_PUMatrix: Read_PUMatrix(*c); break;
    default: Read_Plain(*c); break;
  }
  Bytes &r = c->mRec;
  r.U8(0, c->mEnabled ? 1 : 0);
  r.U8(1, 1);
  r.U8(2, kFace[aType - 1]);
  r.R(18, c->mRect);
  const Caption &t = c->mCapt;
  if (t.mItem == 0) return;
  r.I16(4, t.mX);
  r.I16(6, t.mY);
  r.I16(8, t.mFont);
  r.I16(10, t.mSize);
  r.U8(12, t.mStyle);
  r.U8(13, aHead.mCaptKind);
  r.I16(14, aHead.mResID);
  r.I16(16, t.mItem);
}

// The control-panel fields: the counts (version-210 sources give no punch
// buttons), the records in type order, the block and the three buttons.
void Read_Controls(const UtilHead &aHead, Out &o) {
  int16_t count[CPan_Num_CtlTypes] = {};
  int32_t block = 0;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) {
    if (t == CtlType_PunchB && wUDTVersNum == 210) continue;
    count[t - 1] = Get_Count();
    block += count[t - 1] * Ctl_Rec_Size(t);
    if (block > kMaxBlock) UBld_Set_Err(UBldErr_Short);
    if (TransErrCode) return;
  }
  std::vector<uint8_t> recs;
  int16_t offset[CPan_Num_CtlTypes] = {}, buttons[3] = {};
  for (int16_t t = 1; t <= CPan_Num_CtlTypes && !TransErrCode; ++t) {
    offset[t - 1] = static_cast<int16_t>(recs.size());
    for (int16_t i = 1; i <= count[t - 1] && !TransErrCode; ++i) {
      Ctl c;
      Read_Ctl(t, aHead, &c);
      recs.insert(recs.end(), c.mRec.mB.begin(), c.mRec.mB.end());
      for (int b = 0; b < 3; ++b)
        if (c.mButton[b]) buttons[b] = i;
    }
  }
  if (TransErrCode) return;
  o.U32(kPanelVersion);
  for (int16_t n : count) o.I16(n);
  for (int16_t at : offset) o.I16(at);
  o.Block(recs);
  for (int16_t b : buttons) o.I16(b);
}

// The pages of a multi-page panel: their default help number and, per
// page, its utilities (help numbers only from version 212).
void Read_Pages(Out &o) {
  const int16_t numPanels = Get_Count();
  const int16_t help = wUDTVersNum >= 212 ? UBld_Get_Short() : 0;
  Bytes pages;
  for (int16_t p = 0; p < numPanels && !TransErrCode; ++p) {
    const int16_t n = Get_Count();
    pages.Append_I16(n);
    pages.Append_I16(wUDTVersNum >= 212 ? UBld_Get_Short() : 0);
    for (int16_t i = 0; i < n && !TransErrCode; ++i) pages.Append_I16(UBld_Get_Short());
  }
  if (TransErrCode) return;
  o.U32(1);
  o.I16(numPanels);
  o.I16(help);
  if (numPanels > 0) o.Block(pages.mB);
}

// ---- list/grid panels ----

void Read_Area(Out &o, int aNums) {
  o.R(UBld_Get_Rect());
  for (int i = 0; i < aNums; ++i) o.I16(UBld_Get_Short());
  o.U8(UBld_Get_Bool());
}

void Read_Sector(const UtilHead &aHead, Bytes *aOut) {
  Bytes s(TablSector_Size);
  const Rect area = UBld_Get_Rect();
  s.R(0, area);
  s.I16(8, UBld_Get_Short());
  s.I16(10, wUDTVersNum == 210 ? UBld_Get_Short() : area.right - area.left - 1);
  s.U8(12, UBld_Get_Bool());
  s.U8(13, UBld_Get_Bool());
  for (size_t at = 14; at <= 26; at += 2) {
    const int16_t v = UBld_Get_Short();
    s.I16(at, (at == 14 || at == 24) && v == 0 ? aHead.mResID : v);
  }
  s.U8(28, UBld_Get_Bool());
  s.U8(29, UBld_Get_Bool());
  const int16_t kind = UBld_Get_Short();
  s.I16(30, kind);
  if (kind == 2 || kind == 3) {
    s.I16(32, UBld_Get_Short());
    s.I16(34, UBld_Get_Short());
    s.U8(36, UBld_Get_Bool());
    s.U8(37, UBld_Get_Bool());
    s.R(38, UBld_Get_Rect());
  }
  aOut->mB.insert(aOut->mB.end(), s.mB.begin(), s.mB.end());
}

}  // namespace

bool UBld_Read_CPan(cUBldRWBf *aBuf, bool aPages) {
  UtilHead head{};
  Read_Head(&head);
  if (TransErrCode) return false;
  Out o{aBuf};
  Put_Head(o, aPages ? UIDefTag_PnlCPan : UIDefTag_CPan, head, 1);
  Read_Controls(head, o);
  if (aPages && !TransErrCode) Read_Pages(o);
  if (TransErrCode || o.mErr) return false;
  ResRWBf_Set_Res(aBuf, UIDef_Util, static_cast<uint16_t>(head.mResID));
  return true;
}

bool UBld_Read_Tabl(cUBldRWBf *aBuf) {
  UtilHead head{};
  Read_Head(&head);
  if (TransErrCode) return false;
  Out o{aBuf};
  Put_Head(o, UIDefTag_Tabl, head, 2);
  int16_t lineOpts = NilShort;
  if (UBld_Get_Bool()) {
    lineOpts = 0;
    for (int16_t bit : {1, 2, 4})
      if (UBld_Get_Bool()) lineOpts = static_cast<int16_t>(lineOpts | bit);
  }
  o.U32(2);
  o.I16(lineOpts);
  Read_Area(o, 1);
  Read_Area(o, 2);
  Read_Area(o, 1);
  for (int i = 0; i < 3; ++i) o.I16(UBld_Get_Short());
  o.I16(0);
  o.I16(1);
  for (int i = 0; i < 4; ++i) o.U8(UBld_Get_Bool());
  const int16_t numSectors = Get_Count();
  Bytes sectors;
  for (int16_t i = 0; i < numSectors && !TransErrCode; ++i) Read_Sector(head, &sectors);
  if (TransErrCode) return false;
  o.I16(numSectors);
  if (numSectors > 0) o.Block(sectors.mB);
  if (o.mErr) return false;
  ResRWBf_Set_Res(aBuf, UIDef_Util, static_cast<uint16_t>(head.mResID));
  return true;
}

// The translator's panel definitions (see ubldpanel.h).
#include "ubldpanel.h"

#include <cstring>
#include <vector>

#include "bug.h"
#include "rectpt.h"
#include "uidef.h"
#include "uidefput.h"

namespace {

// The largest control block whose offsets a 16-bit field holds.
constexpr int32_t kMaxBlock = 32767;
constexpr int16_t kPanelVersion = 4;

// The utility fields every panel starts with: its rectangle is also its
// default one; version 2, visible.
void Read_Head(UtilDef *h, int16_t aUtilKind) {
  h->mVersion = 2;
  h->mResID = UBld_Get_Short();
  Bug_Str_Long("ResID = ", h->mResID);
  h->mCaptListKind = UBld_Get_Short();
  if (h->mCaptListKind == 1) h->mCaptListKind = UIDef_UlSL;
  h->mRect = UBld_Get_Rect();
  h->mDefRect = h->mRect;
  h->mFocusLink1 = UBld_Get_Short();
  h->mFocusLink2 = UBld_Get_Short();
  h->mVisible = 1;
  h->mUtilKind = aUtilKind;
}

// ---- control records ----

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
  CtlRec mRec;
  Rect mRect{};
  Caption mCapt;
  bool mEnabled = true;
  bool mButton[3] = {};   // Return, second default, Escape
};

// Each type's fields, in source order, into the record's body; the head's
// rectangle and caption are set once the body is read.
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
  c.mRec.mSText.mStyleNum = style;
  c.mRec.mSText.mOwnRect = own ? 1 : 0;
  c.mEnabled = c.mCapt.mItem != 0;
}

void Read_Pic(Ctl &c) {
  c.mRect = UBld_Get_Rect();
  c.mRec.mPic.mPicID = UBld_Get_Short();
}

void Read_Icon(Ctl &c) {
  const int16_t icon = UBld_Get_Short();
  if (icon) c.mRect = UBld_Get_Rect();
  Read_Caption(&c.mCapt);
  c.mRec.mIcon.mIconID = icon;
  c.mEnabled = icon != 0;
}

void Read_EText(Ctl &c, int16_t aPanelID) {
  CtlEText &e = c.mRec.mEText;
  c.mRect = UBld_Get_Rect();
  e.mOption1 = UBld_Get_Bool();
  const int16_t second = UBld_Get_Short();
  e.mOption2 = wUDTVersNum == 210 ? 0 : second == 1;
  Read_Caption(&c.mCapt);
  const int16_t list = UBld_Get_Short();
  e.mTextList = list ? list : aPanelID;
  for (int16_t &v : e.mNum) v = UBld_Get_Short();
  e.mNum42 = 1;
  if (c.mCapt.mItem && c.mCapt.mX == 0) {
    c.mCapt.mX = c.mRect.left;
    c.mCapt.mY = static_cast<int16_t>(c.mRect.top - 3);
  }
}

void Read_Butt(Ctl &c) {
  c.mRect = UBld_Get_Rect();
  for (bool &b : c.mButton) b = UBld_Get_Bool();
  Read_Caption(&c.mCapt);
  c.mRec.mButt.mPicNum = UBld_Get_Short();
  if (c.mRec.mButt.mPicNum) c.mRec.mButt.mPicRect = UBld_Get_Rect();
  c.mEnabled = !Rect_Is_Empty(c.mRect);
}

void Read_PunchB(Ctl &c) {
  c.mRect = UBld_Get_Rect();
  Read_Caption(&c.mCapt);
  c.mRec.mPunchB.mNum = UBld_Get_Short();
  c.mRec.mPunchB.mOption = UBld_Get_Bool();
  c.mRec.mPunchB.mByteNum = static_cast<uint8_t>(UBld_Get_Short());
}

void Read_InvButt(Ctl &c) {
  CtlInvButt &b = c.mRec.mInvButt;
  c.mRect = UBld_Get_Rect();
  b.mRect2 = UBld_Get_Rect();
  for (uint8_t &o : b.mOption) o = UBld_Get_Bool();
  Read_Caption(&c.mCapt);
  b.mNum = UBld_Get_Short();
  if (b.mNum == 0) return;
  b.mRect3 = UBld_Get_Rect();
  if (Rect_Is_Empty(b.mRect3)) b.mRect3 = Rect_Is_Empty(b.mRect2) ? c.mRect : b.mRect2;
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
  c.mRec.mCheck.mBox = Rect{left, top, static_cast<int16_t>(left + 12), static_cast<int16_t>(top + 12)};
  c.mRec.mCheck.mNum34 = 1;
  if (c.mCapt.mItem && c.mCapt.mX == 0) {
    c.mCapt.mX = static_cast<int16_t>(left + 16);
    c.mCapt.mY = UIDef_Caption_Baseline(top + 6, c.mCapt.mSize);
  }
}

void Read_RButt(Ctl &c) {
  CtlRButt &b = c.mRec.mRButt;
  c.mRect = UBld_Get_Rect();
  int16_t cx = 0, cy = 0;
  if (wUDTVersNum == 210) {
    cx = UBld_Get_Short();
    cy = UBld_Get_Short();
  }
  if (cx == 0) cx = static_cast<int16_t>(c.mRect.left + 7);
  if (cy == 0) cy = static_cast<int16_t>(c.mRect.top + 7);
  b.mGroup = UBld_Get_Short();
  Read_Caption(&c.mCapt);
  b.mCentreX = cx;
  b.mCentreY = cy;
  b.mNum30 = 1;
  c.mCapt.mX = static_cast<int16_t>(cx + 10);
  c.mCapt.mY = UIDef_Caption_Baseline(cy, c.mCapt.mSize);
}

void Read_PUMenu(Ctl &c) {
  CtlPUMenu &m = c.mRec.mPUMenu;
  m.mList = UBld_Get_Short();
  m.mDigit = UBld_Get_Short();
  c.mRect = UBld_Get_Rect();
  Read_Caption(&c.mCapt);
  m.mRect2 = UBld_Get_Rect();
  m.mRectCopy = c.mRect;
  m.mCurItem = 1;
}

void Read_PUMatrix(Ctl &c) {
  CtlPUMatrix &m = c.mRec.mPUMatrix;
  c.mRect = UBld_Get_Rect();
  m.mNum36 = UBld_Get_Short();
  m.mNum38 = UBld_Get_Short();
  const int16_t size = UBld_Get_Short();
  m.mItemSize = wUDTVersNum == 210 ? 9 : size;
  m.mByte42 = static_cast<uint8_t>(UBld_Get_Short());
  m.mByte43 = static_cast<uint8_t>(UBld_Get_Short());
  m.mNum44 = UBld_Get_Short();
  m.mNum46 = UBld_Get_Short();
  const int16_t w = UBld_Get_Short(), h = UBld_Get_Short();
  m.mAreaWidth = static_cast<int16_t>(w ? w : c.mRect.right - c.mRect.left - 1);
  m.mAreaHeight = static_cast<int16_t>(h ? h : c.mRect.bottom - c.mRect.top - 1);
  m.mNum52 = 1;
  Read_Caption(&c.mCapt);
  m.mRect2 = UBld_Get_Rect();
  m.mByte54 = static_cast<uint8_t>(UBld_Get_Short());
  m.mByte55 = static_cast<uint8_t>(UBld_Get_Short());
  m.mOption57 = UBld_Get_Bool();
  if (wUDTVersNum >= 211) m.mByte34 = static_cast<uint8_t>(UBld_Get_Short());
}

void Read_Plain(Ctl &c) {
  c.mRect = UBld_Get_Rect();
  Read_Caption(&c.mCapt);
}

void Read_GFrame(Ctl &c) {
  Read_Plain(c);
  c.mCapt.mX = static_cast<int16_t>(c.mRect.left + 7);
  c.mCapt.mY = UIDef_Caption_Baseline(c.mRect.top, c.mCapt.mSize);
}

// One control of a type: its body, then the 26-byte head. A caption item
// of 0 leaves the head's text reference 0.
void Read_Ctl(int16_t aType, const UtilDef &aHead, Ctl *c) {
  memset(&c->mRec, 0, sizeof c->mRec);
  c->mRec.mType = aType;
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
  CtlHdr &h = c->mRec.mHdr;
  h.mEnabled = c->mEnabled ? 1 : 0;
  h.mShown = 1;
  h.mFaceStyle = UIDef_Ctl_Face(aType);
  h.mRect = c->mRect;
  const Caption &t = c->mCapt;
  if (t.mItem == 0) return;
  h.mCaptX = t.mX;
  h.mCaptY = t.mY;
  h.mCaptFont = t.mFont;
  h.mCaptSize = t.mSize;
  h.mCaptStyle = static_cast<uint8_t>(t.mStyle);
  h.mCaptSource = static_cast<uint8_t>(aHead.mCaptListKind);
  h.mCaptList = aHead.mResID;
  h.mCaptItem = t.mItem;
}

// The control-panel fields: the counts (version-210 sources give no punch
// buttons), the records in type order into aRecs, which the record's block
// refers to, and the three buttons.
void Read_Controls(const UtilDef &aHead, CPanDef *d, std::vector<uint8_t> *aRecs) {
  d->mUtil = aHead;
  d->mVersion = kPanelVersion;
  int32_t block = 0;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) {
    if (t == CtlType_PunchB && wUDTVersNum == 210) continue;
    d->mNumCtls[t - 1] = UBld_Get_Count();
    block += d->mNumCtls[t - 1] * Ctl_Rec_Size(t);
    if (block > kMaxBlock) UBld_Set_Err(UBldErr_Short);
    if (TransErrCode) return;
  }
  int16_t *buttons[3] = {&d->mReturnButt, &d->mOutlineButt, &d->mEscapeButt};
  for (int16_t t = 1; t <= CPan_Num_CtlTypes && !TransErrCode; ++t) {
    d->mCtlOffset[t - 1] = static_cast<int16_t>(aRecs->size());
    for (int16_t i = 1; i <= d->mNumCtls[t - 1] && !TransErrCode; ++i) {
      Ctl c;
      Read_Ctl(t, aHead, &c);
      UIDefWtr one;
      UIDef_Put_Ctl(one, c.mRec);
      aRecs->insert(aRecs->end(), one.mB.begin(), one.mB.end());
      for (int b = 0; b < 3; ++b)
        if (c.mButton[b]) *buttons[b] = i;
    }
  }
  d->mBlock = UIDefBytes{aRecs->data(), static_cast<uint32_t>(aRecs->size()), Byte_Little};
}

// The pages of a multi-page panel: their default help number and, per
// page, its utilities (help numbers only from version 212), into aPages,
// which the record refers to.
void Read_Pages(PnlCPanDef *d, UIDefWtr *aPages) {
  d->mVersion = 1;
  d->mNumPanels = UBld_Get_Count();
  d->mHelpNum = wUDTVersNum >= 212 ? UBld_Get_Short() : 0;
  for (int16_t p = 0; p < d->mNumPanels && !TransErrCode; ++p) {
    const int16_t n = UBld_Get_Count();
    aPages->U16(static_cast<uint16_t>(n));
    aPages->U16(static_cast<uint16_t>(wUDTVersNum >= 212 ? UBld_Get_Short() : 0));
    for (int16_t i = 0; i < n && !TransErrCode; ++i) aPages->U16(static_cast<uint16_t>(UBld_Get_Short()));
  }
  d->mPages = UIDefBytes{aPages->mB.data(), static_cast<uint32_t>(aPages->mB.size()), Byte_Little};
}

// ---- list/grid panels ----

void Read_Area(TablArea *a, int aNums) {
  a->mRect = UBld_Get_Rect();
  for (int i = 0; i < aNums; ++i) a->mNum[i] = UBld_Get_Short();
  a->mOption = UBld_Get_Bool();
}

TablSector Read_Sector(const UtilDef &aHead) {
  TablSector s{};
  s.mArea = UBld_Get_Rect();
  s.mNum8 = UBld_Get_Short();
  s.mColWidth = static_cast<int16_t>(wUDTVersNum == 210 ? UBld_Get_Short() : s.mArea.right - s.mArea.left - 1);
  s.mOption12 = UBld_Get_Bool();
  s.mOption13 = UBld_Get_Bool();
  // A list ResID of 0 is the table's own.
  auto list = [&aHead](int16_t v) { return v == 0 ? aHead.mResID : v; };
  s.mTitleList = list(UBld_Get_Short());
  for (int16_t &v : s.mNum16) v = UBld_Get_Short();
  s.mList24 = list(UBld_Get_Short());
  s.mNum26 = UBld_Get_Short();
  s.mOption28 = UBld_Get_Bool();
  s.mOption29 = UBld_Get_Bool();
  s.mSectorKind = UBld_Get_Short();
  if (s.mSectorKind == 2 || s.mSectorKind == 3) {
    s.mNum32 = UBld_Get_Short();
    s.mNum34 = UBld_Get_Short();
    s.mOption36 = UBld_Get_Bool();
    s.mOption37 = UBld_Get_Bool();
    s.mRect38 = UBld_Get_Rect();
  }
  return s;
}

}  // namespace

bool UBld_Read_CPan(UIDefWtr *aOut, int16_t *aResID, bool aPages) {
  PnlCPanDef d{};
  Read_Head(&d.mCPan.mUtil, 1);
  if (TransErrCode) return false;
  std::vector<uint8_t> recs;
  UIDefWtr pages;
  Read_Controls(d.mCPan.mUtil, &d.mCPan, &recs);
  if (aPages && !TransErrCode) Read_Pages(&d, &pages);
  if (TransErrCode) return false;
  if (aPages) UIDef_Put_PnlCPan(*aOut, d);
  else UIDef_Put_CPan(*aOut, d.mCPan);
  *aResID = d.mCPan.mUtil.mResID;
  return true;
}

bool UBld_Read_Tabl(UIDefWtr *aOut, int16_t *aResID) {
  TablDef d{};
  Read_Head(&d.mUtil, 2);
  if (TransErrCode) return false;
  d.mVersion = 2;
  d.mLineOpts = NilShort;
  if (UBld_Get_Bool()) {
    d.mLineOpts = 0;
    for (int16_t bit : {1, 2, 4})
      if (UBld_Get_Bool()) d.mLineOpts = static_cast<int16_t>(d.mLineOpts | bit);
  }
  Read_Area(&d.mArea[0], 1);
  Read_Area(&d.mArea[1], 2);
  Read_Area(&d.mArea[2], 1);
  for (int16_t &v : d.mNum) v = UBld_Get_Short();
  d.mWord[0] = 0;   // no lines yet, the first line 1
  d.mWord[1] = 1;
  for (uint8_t &v : d.mOption) v = UBld_Get_Bool();
  d.mNumSectors = UBld_Get_Count();
  std::vector<TablSector> sectors;
  for (int16_t i = 0; i < d.mNumSectors && !TransErrCode; ++i) sectors.push_back(Read_Sector(d.mUtil));
  if (TransErrCode) return false;
  UIDef_Put_Tabl(*aOut, d, sectors.data());
  *aResID = d.mUtil.mResID;
  return true;
}

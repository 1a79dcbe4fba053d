// The stored form of UI definitions, written (see uidefput.h).
#include "uidefput.h"

namespace {

constexpr uint16_t kWndVersion = 1002;
constexpr uint32_t kUWndVersion = 2;
constexpr uint32_t kUtilVersion = 2;
constexpr uint32_t kTablVersion = 2;
constexpr uint16_t kTipVersion = 2;

// A text in the string form: a 16-bit 1, its byte count, UTF-16.
void Put_Str(UIDefWtr &w, const UniChar *aText, int32_t aLen) {
  const int32_t n = aText && aLen > 0 ? aLen : 0;
  w.U16(1).U32(static_cast<uint32_t>(n) * 2);
  for (int32_t i = 0; i < n; ++i) w.U16(aText[i]);
}

// A record of fixed size filled at its offsets, in the writer's order.
class AtWtr {
 public:
  AtWtr(size_t aSize, ByteOrder aOrder) : mB(aSize, 0), mOrder(aOrder) {}
  std::vector<uint8_t> mB;
  void U8(size_t at, uint32_t v) {
    if (at < mB.size()) mB[at] = static_cast<uint8_t>(v);
  }
  void U16(size_t at, uint32_t v) {
    const bool le = mOrder == Byte_Little;
    U8(at, le ? v & 0xFF : (v >> 8) & 0xFF);
    U8(at + 1, le ? (v >> 8) & 0xFF : v & 0xFF);
  }
  void I16(size_t at, int16_t v) { U16(at, static_cast<uint16_t>(v)); }
  void U32(size_t at, uint32_t v) {
    const bool le = mOrder == Byte_Little;
    U16(at, le ? v & 0xFFFF : v >> 16);
    U16(at + 2, le ? v >> 16 : v & 0xFFFF);
  }
  void R(size_t at, const Rect &r) {
    I16(at, r.left);
    I16(at + 2, r.top);
    I16(at + 4, r.right);
    I16(at + 6, r.bottom);
  }

 private:
  ByteOrder mOrder;
};

void Put_Ctl_Hdr(AtWtr &r, const CtlHdr &h) {
  r.U8(0, h.mEnabled);
  r.U8(1, h.mShown);
  r.U8(2, h.mFaceStyle);
  r.I16(4, h.mCaptX);
  r.I16(6, h.mCaptY);
  r.I16(8, h.mCaptFont);
  r.I16(10, h.mCaptSize);
  r.U8(12, h.mCaptStyle);
  r.U8(13, h.mCaptSource);
  r.I16(14, h.mCaptList);
  r.I16(16, h.mCaptItem);
  r.R(18, h.mRect);
}

void Put_Ctl_Body(AtWtr &r, const CtlRec &c) {
  switch (c.mType) {
    case CtlType_SText:
      r.I16(26, c.mSText.mStyleNum);
      r.U8(28, c.mSText.mOwnRect);
      break;
    case CtlType_Pic: r.I16(26, c.mPic.mPicID); break;
    case CtlType_Icon: r.I16(26, c.mIcon.mIconID); break;
    case CtlType_EText: {
      const CtlEText &e = c.mEText;
      r.U8(26, e.mOption1);
      r.I16(28, e.mTextList);
      for (int i = 0; i < 3; ++i) r.I16(30 + 2 * size_t(i), e.mNum[i]);
      r.U8(36, e.mOption2);
      r.I16(42, e.mNum42);
      break;
    }
    case CtlType_Butt:
      r.I16(26, c.mButt.mPicNum);
      r.R(28, c.mButt.mPicRect);
      break;
    case CtlType_PunchB:
      r.I16(26, c.mPunchB.mNum);
      r.U8(29, c.mPunchB.mOption);
      r.U8(30, c.mPunchB.mByteNum);
      break;
    case CtlType_InvButt: {
      const CtlInvButt &b = c.mInvButt;
      r.R(26, b.mRect2);
      const size_t at[4] = {34, 35, 37, 38};
      for (int i = 0; i < 4; ++i) r.U8(at[i], b.mOption[i]);
      r.I16(40, b.mNum);
      r.R(42, b.mRect3);
      break;
    }
    case CtlType_Check:
      r.R(26, c.mCheck.mBox);
      r.I16(34, c.mCheck.mNum34);
      r.U8(36, c.mCheck.mChecked);
      break;
    case CtlType_RButt:
      r.I16(26, c.mRButt.mCentreX);
      r.I16(28, c.mRButt.mCentreY);
      r.I16(30, c.mRButt.mNum30);
      r.I16(32, c.mRButt.mGroup);
      r.U8(34, c.mRButt.mSelected);
      break;
    case CtlType_PUMenu: {
      const CtlPUMenu &m = c.mPUMenu;
      r.I16(26, m.mList);
      r.I16(28, m.mDigit);
      r.R(30, m.mRect2);
      r.R(38, m.mRectCopy);
      r.I16(46, m.mCurItem);
      r.U8(48, m.mByte48);
      r.U8(49, m.mByte49);
      r.U32(50, m.mLong50);
      break;
    }
    case CtlType_PUMatrix: {
      const CtlPUMatrix &m = c.mPUMatrix;
      r.R(26, m.mRect2);
      r.U8(34, m.mByte34);
      r.I16(36, m.mNum36);
      r.I16(38, m.mNum38);
      r.I16(40, m.mItemSize);
      r.U8(42, m.mByte42);
      r.U8(43, m.mByte43);
      r.I16(44, m.mNum44);
      r.I16(46, m.mNum46);
      r.I16(48, m.mAreaWidth);
      r.I16(50, m.mAreaHeight);
      r.I16(52, m.mNum52);
      r.U8(54, m.mByte54);
      r.U8(55, m.mByte55);
      r.U8(57, m.mOption57);
      for (int i = 0; i < 16; ++i) r.U32(58 + 4 * size_t(i), m.mTable58[i]);
      for (int i = 0; i < 16; ++i) r.U32(122 + 4 * size_t(i), m.mTable122[i]);
      break;
    }
    case CtlType_User: r.U32(26, c.mUser.mLong26); break;
    default: break;
  }
}

}  // namespace

UIDefWtr &UIDefWtr::U8(uint32_t v) {
  mB.push_back(static_cast<uint8_t>(v));
  return *this;
}

UIDefWtr &UIDefWtr::U16(uint32_t v) {
  return mOrder == Byte_Little ? U8(v & 0xFF).U8((v >> 8) & 0xFF) : U8((v >> 8) & 0xFF).U8(v & 0xFF);
}

UIDefWtr &UIDefWtr::U32(uint32_t v) {
  return mOrder == Byte_Little ? U16(v & 0xFFFF).U16(v >> 16) : U16(v >> 16).U16(v & 0xFFFF);
}

UIDefWtr &UIDefWtr::R(const Rect &r) {
  return U16(static_cast<uint16_t>(r.left))
      .U16(static_cast<uint16_t>(r.top))
      .U16(static_cast<uint16_t>(r.right))
      .U16(static_cast<uint16_t>(r.bottom));
}

UIDefWtr &UIDefWtr::Bytes(const uint8_t *aData, size_t aLen) {
  if (aData && aLen) mB.insert(mB.end(), aData, aData + aLen);
  return *this;
}

UIDefWtr &UIDefWtr::Block(const uint8_t *aData, size_t aLen) {
  return U32(static_cast<uint32_t>(aData ? aLen : 0)).Bytes(aData, aLen);
}

void UIDef_Put_Header(UIDefWtr &w, uint16_t aTag) { w.U32(2).U16(aTag); }

// ---- windows ----

void UIDef_Put_Wnd_Flds(UIDefWtr &w, const WndDef &d) {
  w.U16(kWndVersion);
  Put_Str(w, d.mTitle, d.mTitleLen > WndDef_Title_Max ? WndDef_Title_Max : d.mTitleLen);
  w.U16(static_cast<uint16_t>(d.mKind)).U32(d.mStyle).R(d.mRect).U16(static_cast<uint16_t>(d.mPosSaveType));
  w.U32(static_cast<uint32_t>(d.mFloating)).U8(d.mModal).U8(d.mDisposeOnClose);
  w.U16(static_cast<uint16_t>(d.mResID)).U16(static_cast<uint16_t>(d.mTitleItem)).U16(static_cast<uint16_t>(d.mRefNum));
  for (int16_t v : d.mSpare) w.U16(static_cast<uint16_t>(v));
  w.U16(static_cast<uint16_t>(d.mUWndMark));
}

void UIDef_Put_Wnd(UIDefWtr &w, const WndDef &d) {
  UIDef_Put_Header(w, UIDefTag_Wnd);
  UIDef_Put_Wnd_Flds(w, d);
}

void UIDef_Put_UWnd_Flds(UIDefWtr &w, const WndDef &d, const int16_t *aUtilIDs, int16_t aNumUtils,
                         uint32_t aFlags) {
  UIDef_Put_Wnd_Flds(w, d);
  const int16_t n = aUtilIDs && aNumUtils > 0 ? aNumUtils : 0;
  w.U32(kUWndVersion).U16(static_cast<uint16_t>(n));
  for (int16_t i = 0; i < n; ++i) w.U16(static_cast<uint16_t>(aUtilIDs[i]));
  w.U32(aFlags);
}

void UIDef_Put_UWnd(UIDefWtr &w, const WndDef &d, const int16_t *aUtilIDs, int16_t aNumUtils, uint32_t aFlags) {
  UIDef_Put_Header(w, UIDefTag_Wnd);
  UIDef_Put_UWnd_Flds(w, d, aUtilIDs, aNumUtils, aFlags);
}

// ---- panels ----

void UIDef_Put_Util_Flds(UIDefWtr &w, const UtilDef &u) {
  w.U32(kUtilVersion).R(u.mRect).R(u.mDefRect).U16(static_cast<uint16_t>(u.mResID));
  w.U16(static_cast<uint16_t>(u.mCaptListKind)).U16(static_cast<uint16_t>(u.mFocusLink1));
  w.U16(static_cast<uint16_t>(u.mFocusLink2)).U8(u.mVisible).U16(static_cast<uint16_t>(u.mUtilKind));
}

void UIDef_Put_CPan_Flds(UIDefWtr &w, const CPanDef &d) {
  w.U32(d.mVersion);
  for (int16_t n : d.mNumCtls) w.U16(static_cast<uint16_t>(n));
  for (int16_t at : d.mCtlOffset) w.U16(static_cast<uint16_t>(at));
  w.Block(d.mBlock.mData, d.mBlock.mLen);
  w.U16(static_cast<uint16_t>(d.mReturnButt)).U16(static_cast<uint16_t>(d.mOutlineButt));
  w.U16(static_cast<uint16_t>(d.mEscapeButt));
}

void UIDef_Put_Pages(UIDefWtr &w, const PnlCPanDef &d) {
  w.U32(d.mVersion).U16(static_cast<uint16_t>(d.mNumPanels)).U16(static_cast<uint16_t>(d.mHelpNum));
  if (d.mNumPanels > 0) w.Block(d.mPages.mData, d.mPages.mLen);
}

void UIDef_Put_CPan(UIDefWtr &w, const CPanDef &d) {
  UIDef_Put_Header(w, UIDefTag_CPan);
  UIDef_Put_Util_Flds(w, d.mUtil);
  UIDef_Put_CPan_Flds(w, d);
}

void UIDef_Put_PnlCPan(UIDefWtr &w, const PnlCPanDef &d) {
  UIDef_Put_Header(w, UIDefTag_PnlCPan);
  UIDef_Put_Util_Flds(w, d.mCPan.mUtil);
  UIDef_Put_CPan_Flds(w, d.mCPan);
  UIDef_Put_Pages(w, d);
}

uint8_t UIDef_Ctl_Face(int16_t aType) {
  static const uint8_t kFace[CPan_Num_CtlTypes] = {1, 2, 0, 0, 0, 3, 4, 5, 6, 7, 0, 0, 0};
  return aType >= 1 && aType <= CPan_Num_CtlTypes ? kFace[aType - 1] : 0;
}

int16_t UIDef_Caption_Baseline(int32_t aMid, int32_t aSize) {
  const int32_t px = (aSize * 4 + 1) / 3;
  const int32_t descent = (px + 2) / 4;
  return static_cast<int16_t>(aMid + (px - descent) - px / 2);
}

void UIDef_Put_Ctl(UIDefWtr &w, const CtlRec &c) {
  if (c.mType < 1 || c.mType > CPan_Num_CtlTypes) return;
  AtWtr r(static_cast<size_t>(Ctl_Rec_Size(c.mType)), w.mOrder);
  Put_Ctl_Hdr(r, c.mHdr);
  Put_Ctl_Body(r, c);
  w.Bytes(r.mB.data(), r.mB.size());
}

void UIDef_Put_Sector(UIDefWtr &w, const TablSector &s) {
  w.R(s.mArea).U16(static_cast<uint16_t>(s.mNum8)).U16(static_cast<uint16_t>(s.mColWidth));
  w.U8(s.mOption12).U8(s.mOption13).U16(static_cast<uint16_t>(s.mTitleList));
  for (int16_t v : s.mNum16) w.U16(static_cast<uint16_t>(v));
  w.U16(static_cast<uint16_t>(s.mList24)).U16(static_cast<uint16_t>(s.mNum26)).U8(s.mOption28).U8(s.mOption29);
  w.U16(static_cast<uint16_t>(s.mSectorKind)).U16(static_cast<uint16_t>(s.mNum32));
  w.U16(static_cast<uint16_t>(s.mNum34)).U8(s.mOption36).U8(s.mOption37).R(s.mRect38);
}

void UIDef_Put_Tabl_Flds(UIDefWtr &w, const TablDef &d, const TablSector *aSectors) {
  w.U32(kTablVersion).U16(static_cast<uint16_t>(d.mLineOpts));
  for (int a = 0; a < 3; ++a) {
    const TablArea &area = d.mArea[a];
    w.R(area.mRect).U16(static_cast<uint16_t>(area.mNum[0]));
    if (a == 1) w.U16(static_cast<uint16_t>(area.mNum[1]));
    w.U8(area.mOption);
  }
  for (int16_t v : d.mNum) w.U16(static_cast<uint16_t>(v));
  for (uint16_t v : d.mWord) w.U16(v);
  for (uint8_t v : d.mOption) w.U8(v);
  const int16_t n = aSectors && d.mNumSectors > 0 ? d.mNumSectors : 0;
  w.U16(static_cast<uint16_t>(n));
  if (n == 0) return;
  w.U32(static_cast<uint32_t>(n) * TablSector_Size);
  for (int16_t i = 0; i < n; ++i) UIDef_Put_Sector(w, aSectors[i]);
}

void UIDef_Put_Tabl(UIDefWtr &w, const TablDef &d, const TablSector *aSectors) {
  UIDef_Put_Header(w, UIDefTag_Tabl);
  UIDef_Put_Util_Flds(w, d.mUtil);
  UIDef_Put_Tabl_Flds(w, d, aSectors);
}

// ---- tips and lists ----

void UIDef_Put_Tip_Flds(UIDefWtr &w, const UIDefTip &t) {
  w.U16(kTipVersion);
  Put_Str(w, t.mTitle, t.mTitleLen);
  Put_Str(w, t.mText, t.mTextLen);
  w.U16(static_cast<uint16_t>(t.mIconID)).U16(static_cast<uint16_t>(t.mBitMapID));
  w.U16(static_cast<uint16_t>(t.mNumButtons));
}

void UIDef_Put_Tip(UIDefWtr &w, const UIDefTip &t) {
  UIDef_Put_Header(w, 0);
  UIDef_Put_Tip_Flds(w, t);
}

void UIDef_Put_TEIL(UIDefWtr &w, const TEILEntry *aEntries, int16_t aCount) {
  const int16_t n = aEntries && aCount > 0 ? aCount : 0;
  w.U16(static_cast<uint16_t>(n));
  for (int16_t i = 0; i < n; ++i) {
    const TEILEntry &e = aEntries[i];
    w.U16(static_cast<uint16_t>(e.mFont)).U16(static_cast<uint16_t>(e.mSize)).U8(e.mStyle).U8(e.mVAlign);
    w.U16(static_cast<uint16_t>(e.mAlign)).U16(static_cast<uint16_t>(e.mLeading)).U32(e.mColor);
    w.U16(static_cast<uint16_t>(e.mExtra)).U16(static_cast<uint16_t>(e.mInset));
    w.U16(static_cast<uint16_t>(e.mBaseline)).U16(static_cast<uint16_t>(e.mLSpacing)).R(e.mMargins);
    w.U16(static_cast<uint16_t>(e.mWrap)).U16(static_cast<uint16_t>(e.mGrow)).U16(static_cast<uint16_t>(e.mFilter));
    w.U16(static_cast<uint16_t>(e.mMaxLen));
  }
}

void UIDef_Put_Map(UIDefWtr &w, const UIDefMapEntry *aEntries, int16_t aCount) {
  const int16_t n = aEntries && aCount > 0 ? aCount : 0;
  w.U16(static_cast<uint16_t>(n));
  for (int16_t i = 0; i < n; ++i)
    w.U16(static_cast<uint16_t>(aEntries[i].mCtlType))
        .U16(static_cast<uint16_t>(aEntries[i].mCtlNum))
        .U16(static_cast<uint16_t>(aEntries[i].mItem));
}

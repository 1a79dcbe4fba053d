// Readers of the window, utility-window and panel definitions.
#include "uidef.h"

#include <cstring>

namespace {

constexpr uint32_t kOldWndImage = 60;    // a window image without its version and title
constexpr uint32_t kOldUWndImage = 74;   // and a utility window's own fields after it

ErrCd Rdr_Err(const ByteRdr &r) { return r.Failed() ? UIDefErr_Short : ErrNone; }

// A block: a 32-bit byte count and that many bytes, left in the resource.
ErrCd Get_Block(ByteRdr &r, UIDefBytes *aOut) {
  uint32_t n = r.Get_U32();
  if (r.Failed()) return UIDefErr_Short;
  if (n > r.Left()) return UIDefErr_Count;
  *aOut = {r.Here(), n, r.Order()};
  r.Skip(n);
  return ErrNone;
}

// The object header: a 32-bit length (2 for the field form, else the length
// of a flat image from the tag on) and the type tag.
ErrCd Get_Header(ByteRdr &r, uint32_t *aLen, uint16_t *aTag) {
  *aLen = r.Get_U32();
  *aTag = r.Get_U16();
  if (r.Failed()) return UIDefErr_Short;
  if (*aLen < 2) return UIDefErr_Form;
  if (*aLen - 2 > r.Left()) return UIDefErr_Count;
  return ErrNone;
}

// Version 1001 keeps the title as 1-byte text with its 0 behind a 32-bit
// count; 1002 as the string form: a 16-bit 1, a 32-bit byte count and
// UTF-16 characters.
ErrCd Get_Title(ByteRdr &r, WndDef *d) {
  if (d->mVersion < 1001) return ErrNone;
  bool narrow = d->mVersion == 1001;
  uint16_t marker = narrow ? 1 : r.Get_U16();
  uint32_t bytes = r.Get_U32();
  if (r.Failed()) return UIDefErr_Short;
  if (marker != 1) return UIDefErr_Form;
  if (bytes > r.Left()) return UIDefErr_Count;
  uint32_t chars = narrow ? bytes : bytes / 2;
  if ((!narrow && (bytes & 1)) || chars > (narrow ? WndDef_Title_Max + 1 : WndDef_Title_Max)) return UIDefErr_Value;
  bool ended = false;
  for (uint32_t i = 0; i < chars; ++i) {
    UniChar c = narrow ? r.Get_U8() : r.Get_U16();
    if (narrow && c == 0) ended = true;
    if (ended) continue;
    if (d->mTitleLen == WndDef_Title_Max) return UIDefErr_Value;
    d->mTitle[d->mTitleLen++] = c;
  }
  return Rdr_Err(r);
}

void Get_Wnd_Tail(ByteRdr &r, WndDef *d) {
  d->mResID = r.Get_I16();
  d->mTitleItem = r.Get_I16();
  d->mRefNum = r.Get_I16();
  for (int16_t &v : d->mSpare) v = r.Get_I16();
  d->mUWndMark = r.Get_I16();
}

// The window fields after the header. Versions 1 to 999 are the kinds of
// old images and never a field version.
ErrCd Get_Wnd_Flds(ByteRdr &r, WndDef *d) {
  d->mVersion = r.Get_U16();
  if (r.Failed()) return UIDefErr_Short;
  if ((d->mVersion >= 1 && d->mVersion < 1000) || d->mVersion > 1002) return UIDefErr_Form;
  if (ErrCd err = Get_Title(r, d)) return err;
  d->mKind = r.Get_I16();
  d->mStyle = r.Get_U32();
  d->mRect = r.Get_Rect();
  d->mPosSaveType = r.Get_I16();
  d->mFloating = r.Get_I32();
  d->mModal = r.Get_U8();
  d->mDisposeOnClose = r.Get_U8();
  Get_Wnd_Tail(r, d);
  return Rdr_Err(r);
}

// The flat window image of an old definition, from the error word after the
// tag: the run-time members it also holds (region, port attribute, disabled
// windows, window handle, the state bytes) are passed over.
ErrCd Get_Wnd_Image(ByteRdr &r, WndDef *d) {
  r.Skip(2);
  d->mKind = r.Get_I16();
  if (r.Failed()) return UIDefErr_Short;
  if (d->mKind < 1 || d->mKind > 999) return UIDefErr_Form;
  d->mStyle = r.Get_U32();
  d->mRect = r.Get_Rect();
  r.Skip(8);
  d->mPosSaveType = r.Get_I16();
  d->mFloating = r.Get_I32();
  r.Skip(8);
  d->mModal = r.Get_U8();
  r.Skip(1);
  d->mDisposeOnClose = r.Get_U8();
  r.Skip(3);
  Get_Wnd_Tail(r, d);
  d->mOldImage = true;
  return Rdr_Err(r);
}

// Either form of a window: the field form, or an image of at least aMinImage
// bytes read through a reader of its own that *aImage receives.
ErrCd Get_Wnd(ByteRdr &r, WndDef *d, uint32_t aMinImage, ByteRdr *aImage) {
  uint32_t len = 0;
  uint16_t tag = 0;
  if (ErrCd err = Get_Header(r, &len, &tag)) return err;
  if (tag != UIDefTag_Wnd) return UIDefErr_Form;
  if (len == 2) return Get_Wnd_Flds(r, d);
  if (len < aMinImage) return UIDefErr_Form;
  *aImage = ByteRdr(r.Here(), len - 2, r.Order());
  r.Skip(len - 2);
  return Get_Wnd_Image(*aImage, d);
}

ErrCd Get_Util_Flds(ByteRdr &r, UtilDef *d) {
  d->mVersion = r.Get_U32();
  if (r.Failed()) return UIDefErr_Short;
  if (d->mVersion != 2) return UIDefErr_Form;
  d->mRect = r.Get_Rect();
  d->mDefRect = r.Get_Rect();
  d->mResID = r.Get_I16();
  d->mCaptListKind = r.Get_I16();
  d->mFocusLink1 = r.Get_I16();
  d->mFocusLink2 = r.Get_I16();
  d->mVisible = r.Get_U8();
  d->mUtilKind = r.Get_I16();
  return Rdr_Err(r);
}

// A panel's header: the field form with the expected tag. Old flat panel
// images are refused outright rather than read by a guessed layout.
ErrCd Get_Panel_Header(ByteRdr &r, uint16_t aTag) {
  uint32_t len = 0;
  uint16_t tag = 0;
  if (ErrCd err = Get_Header(r, &len, &tag)) return err;
  if (tag != aTag) return UIDefErr_Form;
  return len == 2 ? ErrNone : UIDefErr_OldImage;
}

// Every type's records must lie inside the control block, both where the
// stored offsets put them and where the counts alone put them (the records
// of one type after all those of the types before it).
ErrCd Check_Ctl_Block(const CPanDef &d) {
  size_t derived = 0;
  for (int16_t t = 0; t < CPan_Num_CtlTypes; ++t) {
    size_t bytes = 0, end = 0;
    if (d.mNumCtls[t] < 0 || d.mCtlOffset[t] < 0) return UIDefErr_Count;
    size_t size = static_cast<size_t>(Ctl_Rec_Size_Ver(static_cast<int16_t>(t + 1), d.mVersion));
    if (!Chk_Mul_Size(static_cast<size_t>(d.mNumCtls[t]), size, &bytes) ||
        !Chk_Add_Size(static_cast<size_t>(d.mCtlOffset[t]), bytes, &end) || end > d.mBlock.mLen ||
        !Chk_Add_Size(derived, bytes, &derived) || derived > d.mBlock.mLen)
      return UIDefErr_Count;
  }
  return ErrNone;
}

ErrCd Get_CPan_Flds(ByteRdr &r, CPanDef *d) {
  if (ErrCd err = Get_Util_Flds(r, &d->mUtil)) return err;
  d->mVersion = r.Get_U32();
  if (r.Failed()) return UIDefErr_Short;
  if (d->mVersion > CPan_Def_Version) return UIDefErr_Form;
  for (int16_t &n : d->mNumCtls) n = r.Get_I16();
  for (int16_t &o : d->mCtlOffset) o = r.Get_I16();
  if (r.Failed()) return UIDefErr_Short;
  if (ErrCd err = Get_Block(r, &d->mBlock)) return err;
  if (ErrCd err = Check_Ctl_Block(*d)) return err;
  d->mReturnButt = r.Get_I16();
  d->mOutlineButt = r.Get_I16();
  d->mEscapeButt = r.Get_I16();
  return Rdr_Err(r);
}

// Walks the page table: every page's list inside the block.
ErrCd Check_Pages(const PnlCPanDef &d) {
  ByteRdr r(d.mPages.mData, d.mPages.mLen, d.mPages.mOrder);
  for (int16_t p = 0; p < d.mNumPanels; ++p) {
    int16_t n = r.Get_I16();
    r.Skip(2);
    if (r.Failed() || n < 0 || !r.Skip(static_cast<size_t>(n) * 2)) return UIDefErr_Count;
  }
  return ErrNone;
}

ErrCd Get_Tabl_Area(ByteRdr &r, TablArea *a, int aNums) {
  a->mRect = r.Get_Rect();
  for (int i = 0; i < aNums; ++i) a->mNum[i] = r.Get_I16();
  a->mOption = r.Get_U8();
  return Rdr_Err(r);
}

template <typename T>
ErrCd Refuse(T *aOut, ErrCd aErr) {
  if (aErr) memset(aOut, 0, sizeof *aOut);
  return aErr;
}

}  // namespace

int16_t Ctl_Rec_Size_Ver(int16_t aType, uint32_t aVersion) {
  if (aType == CtlType_EText && aVersion <= 1) return 44;
  if (aType == CtlType_PUMatrix && aVersion <= 3) return 66;
  return Ctl_Rec_Size(aType);
}

namespace {

void Get_Ctl_Hdr(ByteRdr &r, CtlHdr *h) {
  h->mEnabled = r.Get_U8();
  h->mShown = r.Get_U8();
  h->mFaceStyle = r.Get_U8();
  r.Skip(1);
  h->mCaptX = r.Get_I16();
  h->mCaptY = r.Get_I16();
  h->mCaptFont = r.Get_I16();
  h->mCaptSize = r.Get_I16();
  h->mCaptStyle = r.Get_U8();
  h->mCaptSource = r.Get_U8();
  h->mCaptList = r.Get_I16();
  h->mCaptItem = r.Get_I16();
  h->mRect = r.Get_Rect();
}

// Each type's fields at the offsets of its record; bytes between them are
// padding and not looked at.
void Get_Ctl_Body(ByteRdr &r, CtlRec *c) {
  switch (c->mType) {
    case CtlType_SText:
      c->mSText.mStyleNum = r.Get_I16();
      c->mSText.mOwnRect = r.Get_U8();
      break;
    case CtlType_Pic:
      c->mPic.mPicID = r.Get_I16();
      break;
    case CtlType_Icon:
      c->mIcon.mIconID = r.Get_I16();
      break;
    case CtlType_EText: {
      CtlEText &e = c->mEText;
      e.mOption1 = r.Get_U8();
      r.Seek(28);
      e.mTextList = r.Get_I16();
      for (int16_t &v : e.mNum) v = r.Get_I16();
      e.mOption2 = r.Get_U8();
      r.Seek(42);
      e.mNum42 = r.Get_I16();
      break;
    }
    case CtlType_Butt:
      c->mButt.mPicNum = r.Get_I16();
      c->mButt.mPicRect = r.Get_Rect();
      break;
    case CtlType_PunchB:
      c->mPunchB.mNum = r.Get_I16();
      r.Skip(1);
      c->mPunchB.mOption = r.Get_U8();
      c->mPunchB.mByteNum = r.Get_U8();
      break;
    case CtlType_InvButt: {
      CtlInvButt &b = c->mInvButt;
      b.mRect2 = r.Get_Rect();
      b.mOption[0] = r.Get_U8();
      b.mOption[1] = r.Get_U8();
      r.Skip(1);
      b.mOption[2] = r.Get_U8();
      b.mOption[3] = r.Get_U8();
      r.Seek(40);
      b.mNum = r.Get_I16();
      b.mRect3 = r.Get_Rect();
      break;
    }
    case CtlType_Check:
      c->mCheck.mBox = r.Get_Rect();
      c->mCheck.mNum34 = r.Get_I16();
      c->mCheck.mChecked = r.Get_U8();
      break;
    case CtlType_RButt:
      c->mRButt.mCentreX = r.Get_I16();
      c->mRButt.mCentreY = r.Get_I16();
      c->mRButt.mNum30 = r.Get_I16();
      c->mRButt.mGroup = r.Get_I16();
      c->mRButt.mSelected = r.Get_U8();
      break;
    case CtlType_PUMenu: {
      CtlPUMenu &m = c->mPUMenu;
      m.mList = r.Get_I16();
      m.mDigit = r.Get_I16();
      m.mRect2 = r.Get_Rect();
      m.mRectCopy = r.Get_Rect();
      m.mCurItem = r.Get_I16();
      m.mByte48 = r.Get_U8();
      m.mByte49 = r.Get_U8();
      m.mLong50 = r.Get_U32();
      break;
    }
    case CtlType_PUMatrix: {
      CtlPUMatrix &m = c->mPUMatrix;
      m.mRect2 = r.Get_Rect();
      m.mByte34 = r.Get_U8();
      r.Skip(1);
      m.mNum36 = r.Get_I16();
      m.mNum38 = r.Get_I16();
      m.mItemSize = r.Get_I16();
      m.mByte42 = r.Get_U8();
      m.mByte43 = r.Get_U8();
      m.mNum44 = r.Get_I16();
      m.mNum46 = r.Get_I16();
      m.mAreaWidth = r.Get_I16();
      m.mAreaHeight = r.Get_I16();
      m.mNum52 = r.Get_I16();
      m.mByte54 = r.Get_U8();
      m.mByte55 = r.Get_U8();
      r.Skip(1);
      m.mOption57 = r.Get_U8();
      for (uint32_t &v : m.mTable58) v = r.Get_U32();
      for (uint32_t &v : m.mTable122) v = r.Get_U32();
      break;
    }
    case CtlType_User:
      c->mUser.mLong26 = r.Get_U32();
      break;
    default:
      break;
  }
}

}  // namespace

ErrCd Ctl_Read(const UIDefBytes &aRec, int16_t aType, CtlRec *aOut) {
  memset(aOut, 0, sizeof *aOut);
  int16_t size = Ctl_Rec_Size(aType);
  if (size == 0) return UIDefErr_Form;
  if (aRec.mLen < static_cast<uint32_t>(size)) return UIDefErr_Short;
  ByteRdr r(aRec.mData, static_cast<size_t>(size), aRec.mOrder);
  aOut->mType = aType;
  Get_Ctl_Hdr(r, &aOut->mHdr);
  Get_Ctl_Body(r, aOut);
  return Refuse(aOut, Rdr_Err(r));
}

ErrCd UIDef_Read_Wnd(const UIDefBytes &aRes, WndDef *aOut) {
  memset(aOut, 0, sizeof *aOut);
  ByteRdr r(aRes.mData, aRes.mLen, aRes.mOrder);
  ByteRdr image(nullptr, 0);
  return Refuse(aOut, Get_Wnd(r, aOut, kOldWndImage, &image));
}

namespace {

ErrCd Get_UWnd(ByteRdr &r, UWndDef *d) {
  ByteRdr image(nullptr, 0);
  if (ErrCd err = Get_Wnd(r, &d->mWnd, kOldUWndImage, &image)) return err;
  bool old = d->mWnd.mOldImage;
  ByteRdr &f = old ? image : r;
  d->mVersion = f.Get_U32();
  d->mNumUtils = f.Get_I16();
  uint32_t table = old ? f.Get_U32() : 0;
  if (old) d->mFlags = f.Get_U32();
  if (f.Failed()) return UIDefErr_Short;
  if (!old && d->mVersion != 2) return UIDefErr_Form;
  if (d->mNumUtils < 0) return UIDefErr_Count;
  d->mStride = old ? 6 : 2;
  size_t bytes = static_cast<size_t>(d->mNumUtils) * d->mStride;
  if (old) {
    // The image's table pointer says whether the table's block follows.
    d->mVersion = 1;
    if (!table) {
      d->mNumUtils = 0;
      return ErrNone;
    }
    if (ErrCd err = Get_Block(r, &d->mUtilIDs)) return err;
    return d->mUtilIDs.mLen == bytes ? ErrNone : UIDefErr_Count;
  }
  if (bytes > r.Left()) return UIDefErr_Count;
  d->mUtilIDs = {r.Here(), static_cast<uint32_t>(bytes), r.Order()};
  r.Skip(bytes);
  d->mFlags = r.Get_U32();
  return Rdr_Err(r);
}

}  // namespace

ErrCd UIDef_Read_UWnd(const UIDefBytes &aRes, UWndDef *aOut) {
  memset(aOut, 0, sizeof *aOut);
  ByteRdr r(aRes.mData, aRes.mLen, aRes.mOrder);
  return Refuse(aOut, Get_UWnd(r, aOut));
}

ErrCd UIDef_Panel_Tag(const UIDefBytes &aRes, uint16_t *aTag) {
  ByteRdr r(aRes.mData, aRes.mLen, aRes.mOrder);
  uint32_t len = 0;
  *aTag = 0;
  ErrCd err = Get_Header(r, &len, aTag);
  if (err) *aTag = 0;
  return err;
}

ErrCd UIDef_Read_CPan(const UIDefBytes &aRes, CPanDef *aOut) {
  memset(aOut, 0, sizeof *aOut);
  ByteRdr r(aRes.mData, aRes.mLen, aRes.mOrder);
  ErrCd err = Get_Panel_Header(r, UIDefTag_CPan);
  if (!err) err = Get_CPan_Flds(r, aOut);
  return Refuse(aOut, err);
}

namespace {

ErrCd Get_PnlCPan(ByteRdr &r, PnlCPanDef *d) {
  if (ErrCd err = Get_Panel_Header(r, UIDefTag_PnlCPan)) return err;
  if (ErrCd err = Get_CPan_Flds(r, &d->mCPan)) return err;
  d->mVersion = r.Get_U32();
  d->mNumPanels = r.Get_I16();
  d->mHelpNum = r.Get_I16();
  if (r.Failed()) return UIDefErr_Short;
  if (d->mVersion != 1) return UIDefErr_Form;
  if (d->mNumPanels < 0) return UIDefErr_Count;
  if (d->mNumPanels == 0) return ErrNone;
  if (ErrCd err = Get_Block(r, &d->mPages)) return err;
  return Check_Pages(*d);
}

ErrCd Get_Tabl(ByteRdr &r, TablDef *d) {
  if (ErrCd err = Get_Panel_Header(r, UIDefTag_Tabl)) return err;
  if (ErrCd err = Get_Util_Flds(r, &d->mUtil)) return err;
  d->mVersion = r.Get_U32();
  if (r.Failed()) return UIDefErr_Short;
  if (d->mVersion != 2) return UIDefErr_Form;
  d->mLineOpts = r.Get_I16();
  Get_Tabl_Area(r, &d->mArea[0], 1);
  Get_Tabl_Area(r, &d->mArea[1], 2);
  Get_Tabl_Area(r, &d->mArea[2], 1);
  for (int16_t &v : d->mNum) v = r.Get_I16();
  for (uint16_t &v : d->mWord) v = r.Get_U16();
  for (uint8_t &v : d->mOption) v = r.Get_U8();
  d->mNumSectors = r.Get_I16();
  if (r.Failed()) return UIDefErr_Short;
  if (d->mNumSectors < 0) return UIDefErr_Count;
  if (d->mNumSectors == 0) return ErrNone;
  if (ErrCd err = Get_Block(r, &d->mSectors)) return err;
  return d->mSectors.mLen == static_cast<uint32_t>(d->mNumSectors) * TablSector_Size ? ErrNone : UIDefErr_Count;
}

}  // namespace

ErrCd UIDef_Read_PnlCPan(const UIDefBytes &aRes, PnlCPanDef *aOut) {
  memset(aOut, 0, sizeof *aOut);
  ByteRdr r(aRes.mData, aRes.mLen, aRes.mOrder);
  return Refuse(aOut, Get_PnlCPan(r, aOut));
}

ErrCd UIDef_Read_Tabl(const UIDefBytes &aRes, TablDef *aOut) {
  memset(aOut, 0, sizeof *aOut);
  ByteRdr r(aRes.mData, aRes.mLen, aRes.mOrder);
  return Refuse(aOut, Get_Tabl(r, aOut));
}

int16_t UWndDef_Util_ID(const UWndDef &aDef, int16_t i) {
  if (i < 1 || i > aDef.mNumUtils) return 0;
  ByteRdr r(aDef.mUtilIDs.mData, aDef.mUtilIDs.mLen, aDef.mUtilIDs.mOrder);
  r.Seek(static_cast<size_t>(i - 1) * aDef.mStride);
  return r.Get_I16();
}

ErrCd CPanDef_Get_Ctl(const CPanDef &aDef, int16_t aType, int16_t aNum, CtlRec *aOut) {
  memset(aOut, 0, sizeof *aOut);
  if (aType < 1 || aType > CPan_Num_CtlTypes || aNum < 1 || aNum > aDef.mNumCtls[aType - 1])
    return UIDefErr_Count;
  // The records of an older version are read once the panel widened them.
  if (Ctl_Rec_Size_Ver(aType, aDef.mVersion) != Ctl_Rec_Size(aType)) return UIDefErr_Form;
  size_t size = static_cast<size_t>(Ctl_Rec_Size(aType));
  size_t at = static_cast<size_t>(aDef.mCtlOffset[aType - 1]) + static_cast<size_t>(aNum - 1) * size;
  if (!Chk_Range(at, size, aDef.mBlock.mLen)) return UIDefErr_Count;
  return Ctl_Read({aDef.mBlock.mData + at, static_cast<uint32_t>(size), aDef.mBlock.mOrder}, aType, aOut);
}

ErrCd PnlCPanDef_Get_Page(const PnlCPanDef &aDef, int16_t aPage, PnlPage *aOut) {
  memset(aOut, 0, sizeof *aOut);
  if (aPage < 1 || aPage > aDef.mNumPanels) return UIDefErr_Count;
  ByteRdr r(aDef.mPages.mData, aDef.mPages.mLen, aDef.mPages.mOrder);
  for (int16_t p = 1;; ++p) {
    int16_t n = r.Get_I16();
    int16_t help = r.Get_I16();
    if (r.Failed() || n < 0 || static_cast<size_t>(n) * 2 > r.Left()) return UIDefErr_Count;
    if (p == aPage) {
      *aOut = {n, help, {r.Here(), static_cast<uint32_t>(n) * 2, r.Order()}};
      return ErrNone;
    }
    r.Skip(static_cast<size_t>(n) * 2);
  }
}

int16_t PnlPage_Util(const PnlPage &aPage, int16_t i) {
  if (i < 1 || i > aPage.mNumUtils) return 0;
  ByteRdr r(aPage.mUtils.mData, aPage.mUtils.mLen, aPage.mUtils.mOrder);
  r.Seek(static_cast<size_t>(i - 1) * 2);
  return r.Get_I16();
}

ErrCd TablDef_Get_Sector(const TablDef &aDef, int16_t aNum, TablSector *aOut) {
  memset(aOut, 0, sizeof *aOut);
  if (aNum < 1 || aNum > aDef.mNumSectors) return UIDefErr_Count;
  size_t at = static_cast<size_t>(aNum - 1) * TablSector_Size;
  if (!Chk_Range(at, TablSector_Size, aDef.mSectors.mLen)) return UIDefErr_Count;
  ByteRdr r(aDef.mSectors.mData + at, TablSector_Size, aDef.mSectors.mOrder);
  TablSector &s = *aOut;
  s.mArea = r.Get_Rect();
  s.mNum8 = r.Get_I16();
  s.mColWidth = r.Get_I16();
  s.mOption12 = r.Get_U8();
  s.mOption13 = r.Get_U8();
  s.mTitleList = r.Get_I16();
  for (int16_t &v : s.mNum16) v = r.Get_I16();
  s.mList24 = r.Get_I16();
  s.mNum26 = r.Get_I16();
  s.mOption28 = r.Get_U8();
  s.mOption29 = r.Get_U8();
  s.mSectorKind = r.Get_I16();
  s.mNum32 = r.Get_I16();
  s.mNum34 = r.Get_I16();
  s.mOption36 = r.Get_U8();
  s.mOption37 = r.Get_U8();
  s.mRect38 = r.Get_Rect();
  return Refuse(aOut, Rdr_Err(r));
}

// The utility base class: showing, hiding, activation, the keyboard
// defaults and the sample drawing panels use.
#include "util.h"

#include "choiclst.h"
#include "grclip.h"
#include "resrwbf.h"
#include "rwbf.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "msgloop.h"
#include "rectpt.h"
#include "tbxinput.h"
#include "te.h"
#include "uapp.h"
#include "uidefput.h"
#include "utilnav.h"
#include "uwnd.h"

namespace {
// The current text editor's pop-up choice list closes when a utility
// hides.
void UtilWin_Close_TE_ChoiceList() { ChoicLst_Close_Current(); }

bool TE_Claims_Key() { return CurTE && CurTE_Arrow_Code() != 0; }
}  // namespace

void cUtil::Obj_Init() { mVersion = Util_Version; }

void cUtil::Util_Reset() {
  mWnd = nullptr;
  mTE = nullptr;
  mShown = mActive = 0;
}

void cUtil::Obj_Dispose() {
  if (CurUtil == this) CurUtil = nullptr;
  Wnd_Forget_In_Modal_Lists(this);
  Wnd_Forget_In_Modal_Lists(mTE);
  Util_Dispose_TE();
  cObj::Obj_Dispose();
}

ErrCd cUtil::Obj_PutTo_RWBf(cRWBf *aBuf) { return Obj_PutFlds_RWBf(aBuf); }

ErrCd cUtil::Obj_GetFrom_RWBf(cRWBf *aBuf) { return Obj_GetFlds_RWBf(aBuf); }

ErrCd cUtil::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  if (ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf)) return err;
  UIDefWtr w;
  UIDef_Put_Util_Flds(w, Util_Get_Def());
  return mErr = aBuf->RWBf_Put_Bytes(nullptr, 0, w.mB.data(), static_cast<int32_t>(w.mB.size()));
}

ErrCd cUtil::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  cObj::Obj_GetFlds_RWBf(aBuf);
  uint32_t version = 0;
  if (ErrCd err = aBuf->RWBf_Get_ULong(&version)) return mErr = err;
  if (version != Util_Version) return mErr = UIDefErr_Form;
  ErrCd first = 0;
  auto keep = [&first](ErrCd e) {
    if (!first) first = e;
  };
  keep(aBuf->RWBf_Get_Rect(&mRect));
  keep(aBuf->RWBf_Get_Rect(&mDefRect));
  keep(aBuf->RWBf_Get_Short(&mResID));
  keep(aBuf->RWBf_Get_Short(&mCaptListKind));
  keep(aBuf->RWBf_Get_Short(&mFocusLink1));
  keep(aBuf->RWBf_Get_Short(&mFocusLink2));
  keep(aBuf->RWBf_Get_UChar(&mVisible));
  keep(aBuf->RWBf_Get_Short(&mUtilKind));
  return mErr = first;
}

UtilDef cUtil::Util_Get_Def() const {
  UtilDef d{};
  d.mVersion = Util_Version;
  d.mRect = mRect;
  d.mDefRect = mDefRect;
  d.mResID = mResID;
  d.mCaptListKind = mCaptListKind;
  d.mFocusLink1 = mFocusLink1;
  d.mFocusLink2 = mFocusLink2;
  d.mVisible = mVisible;
  d.mUtilKind = mUtilKind;
  return d;
}

void cUtil::Util_Set_Def(const UtilDef &d) {
  mVersion = Util_Version;
  mDefRect = d.mDefRect;
  mRect = d.mRect;
  mResID = d.mResID;
  mCaptListKind = d.mCaptListKind;
  mFocusLink1 = d.mFocusLink1;
  mFocusLink2 = d.mFocusLink2;
  mVisible = d.mVisible;
  mUtilKind = d.mUtilKind;
}

// Code 2 writes the definition into the resource buffer given as the data.
// Recording it in the edited-resource table (code 1) belongs to the
// developer tools, which are not built yet: that code does nothing.
void cUtil::Util_Notify(int16_t aCode, void *aData) {
  if (aCode == UtilNote_Write && aData)
    ResRWBf_Put_Obj(static_cast<cResRWBf *>(aData), UIDef_Util, static_cast<uint16_t>(mResID), this, false, false);
}

void cUtil::Util_Set_Rect(const Rect &aRect, int16_t, bool aInval) {
  if (Rect_Is_Equal(aRect, mRect)) return;
  const bool inval = aInval && mShown && mWnd;
  if (inval) {
    mWnd->Wnd_Set_Port();
    Wnd_Inval_Rect(mRect);
  }
  mRect = aRect;
  if (inval) Wnd_Inval_Rect(mRect);
}

void cUtil::Util_Set_Active(bool aActive) {
  if (!mShown || uint8_t(aActive) == mActive) return;
  mActive = aActive;
  Util_Draw_Active(aActive);
}

bool cUtil::Util_Cursor_At(Pt aPt) { return mShown && mActive && Pt_In_Rect(aPt, mRect) && Util_Set_Cursor(aPt); }

bool cUtil::Util_Click_At(Pt aPt) { return mShown && mActive && Pt_In_Rect(aPt, mRect) && Util_Click(aPt); }

int16_t cUtil::Util_Get_NavDir() {
  const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  return Nav_Dir_Of_Key(wKeyCode, shift, TE_Claims_Key(), CurTE && CurTE->mEInfo.BrkType > 0);
}

void cUtil::Util_Do_Char() {
  if (!mTE || mTE != CurTE) return;
  if (mTE->TE_Key_Char(static_cast<UniChar>(wKeyCode))) Util_Text_Changed();
}

bool cUtil::Util_Do_KeyDown() {
  if (!mTE || mTE != CurTE) return false;
  // Arrows, Home and End the editor moves by (its claim kept them from
  // moving the focus) move the caret or the selection. Shift and Ctrl are
  // those held with the key: on a busy machine Shift+Home is often let go
  // before its message is handled, and read from the keyboard then it
  // only moved the caret.
  if (mTE->TE_Arrow_Code(static_cast<int16_t>(wKeyCode)))
    return mTE->TE_Arrow_Key(static_cast<int16_t>(wKeyCode), Key_Is_Down_Evt(VK_SHIFT), Key_Is_Down_Evt(VK_CONTROL));
  bool changed = false;
  if (TE_Is_Delete_Key(static_cast<int16_t>(wKeyCode), true)) changed = mTE->TE_Key_Delete(static_cast<int16_t>(wKeyCode));
  if (!changed) return false;
  Util_Text_Changed();
  return true;
}

void cUtil::Util_Leave() {
  if (mShown && mTE) mTE->TE_Set_Active(false);
  wApp->UApp_Drop_Undo_Util(this);
}

bool cUtil::Util_Enable_EditItems() { return wApp->UApp_Enable_EditItems(); }
bool cUtil::Util_Enable_PasteItem() { return wApp->UApp_Enable_PasteItem(); }
bool cUtil::Util_Do_EditCmd(int16_t aCmd) { return wApp->UApp_Do_EditCmd(aCmd); }
bool cUtil::Util_Do_Paste() { return wApp->UApp_Do_Paste(); }

void cUtil::Util_Draw_All() {
  Util_Draw_Content();
  if (mOverlay) Util_Draw_Overlay();
}

bool cUtil::Util_Get_ZoomRect(Rect *aOut) {
  *aOut = Rect{0, 0, 0, 0};
  return false;
}

Rect *cUtil::Util_Fit_Rect(Rect *aOut, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) {
  *aOut = Rect{0, 0, 0, 0};
  return aOut;
}

bool cUtil::Util_Point_In_Rect(Pt aPt) { return Pt_In_Rect(aPt, mRect); }
int16_t cUtil::Util_Slot63(intptr_t) { return NilShort; }

// ---- showing and hiding ----

void cUtil::Util_Show(bool aDrawNow) {
  if (!mVisible || mShown || !Util_Wnd_Visible()) return;
  Util_Will_Show();
  Util_Shown_Changed(true);
  mShown = 1;
  mWnd->Wnd_Set_Port();
  Wnd_Inval_Rect(mRect);
  if (!aDrawNow) return;
  mWnd->Wnd_Draw_Update();
  Util_Set_Active(true);
}

void cUtil::Util_Hide() {
  if (!mShown) return;
  Util_Will_Hide();
  Util_Shown_Changed(false);
  UtilWin_Close_TE_ChoiceList();
  Util_Set_Active(false);
  mShown = 0;
  if (Util_Wnd_Visible()) {
    mWnd->Wnd_Set_Port();
    Wnd_Inval_Rect(mRect);
  }
}

void cUtil::Util_Set_Visible(bool aVisible, bool aDrawNow) {
  mVisible = aVisible;
  if (aVisible) Util_Show(aDrawNow);
  else Util_Hide();
}

void cUtil::Util_Draw() {
  if (!mShown || !mWnd) return;
  mWnd->Wnd_Set_Port();
  Util_Draw_All();
}

void cUtil::Util_Get_Text(cStr *aOut) {
  if (mTE) mTE->TE_Get_Text(aOut);
  else aOut->Str_Clear();
}

void cUtil::Util_Ref_Text(cStr *aOut) {
  if (mTE) mTE->TE_Copy_Text(aOut);
  else aOut->Str_Clear();
}

void cUtil::Util_Dispose_TE() {
  if (!mTE) return;
  Disp_Obj(mTE);
  mTE = nullptr;
}

int16_t cUtil::Util_Get_FocusLink(int16_t aDir) const {
  switch (Nav_Link_Of_Dir(aDir)) {
    case 1: return mFocusLink1;
    case 2: return mFocusLink2;
    default: return 0;
  }
}

bool cUtil::Util_Wnd_Visible() const { return mWnd && mWnd->Wnd_Is_Visible(); }

cUtil *Util_New(cUtil *aObj, const Rect &aRect, int16_t aUtilKind) {
  if (!aObj || !Obj_Finish_New(aObj)) return nullptr;
  aObj->mDefRect = aObj->mRect = aRect;
  aObj->mCaptListKind = 7;
  aObj->mVisible = 1;
  aObj->mUtilKind = aUtilKind;
  return aObj;
}

// ---- samples ----

bool Util_Draw_ColorSample(const Rect &aRect, int16_t aColor, bool aFlag) {
  if (!aFlag) return false;
  Gr_Set_Pat(0);
  Gr_Set_Color_Index(Gr_MenuItem_To_Color(aColor));
  Gr_Paint_Rect_Inset(aRect, 1, 1);
  return true;
}

void Util_Draw_PatSample(const Rect &aRect, int16_t aPat) {
  if (aPat != 0) {
    Gr_Set_Color_Index(0);
    Gr_Set_Pat(aPat);
    Gr_Paint_Rect(aRect);
    Gr_Set_Pat(0);
    return;
  }
  UniChar word[64];
  if (UApp_Load_Str(136, 7, word, 64) <= 0) return;
  cStr text(word);
  int16_t x = 0, y = 0;
  Str_Calc_Center_Point(&text, aRect, &x, &y);
  Str_Draw(&text, x, y);
}

void Util_Draw_PictSample(const Rect &aRect) {
  HBITMAP bm = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(10002));
  if (!bm || !GrPort.mDC) {
    if (bm) DeleteObject(bm);
    return;
  }
  BITMAP info = {};
  GetObjectW(bm, sizeof info, &info);
  HDC mem = CreateCompatibleDC(GrPort.mDC);
  HGDIOBJ old = SelectObject(mem, bm);
  const int x = aRect.left + 37 - info.bmWidth / 2;
  const int y = aRect.top + ((aRect.bottom - aRect.top) - info.bmHeight) / 2;
  BitBlt(GrPort.mDC, x, y, info.bmWidth, info.bmHeight, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteDC(mem);
  DeleteObject(bm);
}

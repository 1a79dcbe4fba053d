#include "stddlg.h"

#include "bug.h"
#include "datestl.h"
#include "datetime.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "look3d.h"
#include "msg.h"
#include "msgbox.h"
#include "msgloop.h"
#include "te.h"
#include "uapp.h"

cProgressDlg *wProgressDlg = nullptr;

namespace {

cUWnd *Dlg_Wnd(cStdDlg *aDlg) { return aDlg ? aDlg->mWnd : nullptr; }

// Closes the window and disposes it with its dialog.
void Dlg_Dispose(cUWnd *aWnd) {
  if (!aWnd) return;
  if (aWnd->mHWnd) Wnd_Close(aWnd);
  aWnd->Obj_Dispose();
}
// A definition without a title of its own gives the dialog the product's
// name, as the message boxes have.
void Title_Untitled(cUWnd *aWnd) {
  cStr title;
  aWnd->Wnd_Get_Title(&title);
  if (!title.Str_Is_Empty()) return;
  Msg_Get_Res_Text(0, Msg_List_Product, 2, &title);
  aWnd->Wnd_Set_Title(&title);
}
}  // namespace

// ---- the base --------------------------------------------------------------------------------

void cStdDlg::StdDlg_Run() {
  if (!mWnd) return;
  Wnd_Create(mWnd);
  Wnd_Run_Modal(mWnd);
}

void cStdDlg::CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  const uint8_t *r = mItems.Items_Get(aType, aNum);
  if (aType != CtlType_SText || mMsgKind <= 0 || !r) {
    cCPan::CPan_Get_Item_Text(aType, aNum, aOut);
    return;
  }
  aOut->Str_Clear();
  const int16_t item = mItems.Get_I16(r, CtlOff_StrNum);
  if (item > 0) aOut->Str_Get_StrList_Item(mMsgKind, mItems.Get_I16(r, CtlOff_StrList), item);
}

// A push button ends the dialog; its number stays in the modal result.
void cStdDlg::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_Butt && mWnd) Wnd_Close(mWnd);
}

cStdDlg *StdDlg_Make(cStdDlg *aDlg, int16_t aKind, int16_t aList, int16_t aItem) {
  if (!aDlg) return nullptr;
  cUtil *utils[1] = {aDlg};
  cUWnd *w = UWnd_Create_Res(new cStdDlgWnd, aDlg->StdDlg_Get_WndResID(), utils, 1);
  if (!w) {
    Obj_Free_Storage(aDlg);
    return nullptr;
  }
  w->mDisposeOnClose = 0;
  if (w->UWnd_Get_Util(1) != aDlg) {
    Obj_Free_Storage(aDlg);
    w->Obj_Dispose();
    return nullptr;
  }
  w->mFlags |= UWndFlag_OwnsUtils;
  Title_Untitled(w);
  if (!aDlg->mLoaded || aDlg->mErr || aDlg->mResID != aDlg->StdDlg_Get_PnlResID()) {
    Bug_Str_Long("StdDlg_Make: no panel ", aDlg->StdDlg_Get_PnlResID());
    w->Obj_Dispose();
    return nullptr;
  }
  for (int16_t n = 1; n <= aDlg->mItems.Items_Count(CtlType_Butt); ++n) {
    uint8_t *r = aDlg->mItems.Items_Get(CtlType_Butt, n);
    r[CtlOff_StrSource] = 0;
    aDlg->mItems.Set_I16(r, CtlOff_StrList, Msg_List_Buttons);
  }
  if (aKind > 0) aDlg->mMsgKind = aKind;
  if (uint8_t *msg = aDlg->mItems.Items_Get(CtlType_SText, 1)) {
    msg[CtlOff_StrSource] = 0;
    aDlg->mItems.Set_I16(msg, CtlOff_StrList, aList);
    aDlg->mItems.Set_I16(msg, CtlOff_StrNum, aItem);
    // The definition's message has no caption of its own, so it is stored hidden.
    msg[CtlOff_Visible] = aItem > 0 ? 1 : 0;
  }
  aDlg->StdDlg_Made();
  return aDlg;
}

bool StdDlg_Ask(cStdDlg *aDlg, int16_t aKind, int16_t aList, int16_t aItem) {
  cStdDlg *d = StdDlg_Make(aDlg, aKind, aList, aItem);
  if (!d) return false;
  cUWnd *w = Dlg_Wnd(d);
  wModalResult = 0;
  d->StdDlg_Run();
  const bool ok = wModalResult == 1;
  Dlg_Dispose(w);
  return ok;
}

bool Alert_Dlg(int16_t aKind, int16_t aList, int16_t aItem) {
  return StdDlg_Ask(new cAlertDlg, aKind, aList, aItem);
}

// ---- too many characters -------------------------------------------------------------------------

void cTooLongDlg::StdDlg_Made() { mLimit = CurTE ? CurTE->mEInfo.EMaxLen : 32000; }

void cTooLongDlg::CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  cAlertDlg::CPan_Get_Item_Text(aType, aNum, aOut);
  if (aType != CtlType_SText || aNum != 1) return;
  cStr limit;
  limit.Str_Set_Long(mLimit);
  Msg_Subst(aOut, &limit, true);
}

// ---- progress --------------------------------------------------------------------------------------

int32_t Prog_Fill_Right(int32_t aLeft, int32_t aWidth, int32_t aMin, int32_t aMax, int32_t aCur) {
  if (aMax <= aMin || aCur <= aMin) return aLeft;
  if (aCur > aMax) aCur = aMax;
  const int64_t part = int64_t(aWidth - 1) * (int64_t(aCur) - aMin) / (int64_t(aMax) - aMin);
  return aLeft + 1 + int32_t(part);
}

void cProgressDlg::StdDlg_Run() {
  if (mWnd) Wnd_Create(mWnd);
}

void cProgressDlg::CPan_Edit(int16_t aItemType, int16_t) {
  if (aItemType == CtlType_Butt) mCancelled = 1;
}

void cProgressDlg::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  if (aNum == 1) Prog_Draw_Bar();
  else cStdDlg::CPan_Draw_User(aRec, aNum);
}

void cProgressDlg::Prog_Draw_Bar() {
  const uint8_t *r = mItems.Items_Get(CtlType_User, 1);
  if (!r || mMin == NilLong || !r[CtlOff_Enabled] || !r[CtlOff_Visible] || !mShown || !mWnd || !mWnd->mHWnd) return;
  CPan_Set_Port();
  Rect box = mItems.Get_Rect(r, CtlOff_Rect);
  Gr_Set_Clip_Rect(box, true);
  Gr_Pen_Normal();
  Gr_Set_Color_Index(0);
  Gr_Paint_Rect_Inset(box, 1, 1);
  const bool look3d = wLook3D.m3D != 0;
  if (look3d) {
    Rect b = box;
    Look3D_Draw_Inset_Box(&b, false, false);
  } else {
    Gr_Set_Color(RGB(0, 0, 0));
    Gr_Frame_Rect(box);
  }
  if (mCur > mMin) {
    const int32_t right = Prog_Fill_Right(box.left, box.right - box.left, mMin, mMax, mCur);
    Gr_Set_Color_Index(look3d ? 4 : 15);
    if (!look3d) Gr_Set_Color(RGB(0, 0, 0));
    Gr_Paint_Rect_Inset(Rect{box.left, box.top, int16_t(right), box.bottom}, 1, 1);
  }
  Gr_Clip_To_Port();
}

namespace {
void Prog_Open_With(cProgressDlg *aDlg, int16_t aList, int16_t aItem, int32_t aMin, int32_t aMax, bool aCancel) {
  if (!wProgressDlg) {
    cProgressDlg *d = aDlg ? aDlg : new cProgressDlg;
    if (!StdDlg_Make(d, 0, aList == NilShort ? Msg_List_Info : aList, aItem)) return;
    d->mMin = aMin;
    d->mMax = aMax;
    d->mCur = 0;
    d->mCancelled = 0;
    if (aMin == NilLong) d->CPan_Show_Items(CtlType_User, 1, 1, 0, false);
    if (!aCancel) d->CPan_Show_Items(CtlType_Butt, 1, 1, 0, false);
    wProgressDlg = d;
  }
  wProgressDlg->StdDlg_Run();
}
}  // namespace

void Prog_Open_Cancel(cProgressDlg *aDlg, int16_t aList, int16_t aItem, int32_t aMin, int32_t aMax) {
  Prog_Open_With(aDlg, aList, aItem, aMin, aMax, true);
}

void Prog_Open(cProgressDlg *aDlg, int16_t aList, int16_t aItem, int32_t aMin, int32_t aMax) {
  Prog_Open_With(aDlg, aList, aItem, aMin, aMax, false);
}

void Prog_Set_Max(int32_t aMax, bool aRedraw) {
  cProgressDlg *d = wProgressDlg;
  if (!d || d->mMax == aMax) return;
  d->mMax = aMax;
  if (d->mCur > aMax) d->mCur = aMax;
  if (aRedraw) d->Prog_Draw_Bar();
}

bool Prog_Step(int32_t aValue) {
  cProgressDlg *d = wProgressDlg;
  if (!d) return false;
  if (aValue != NilLong) {
    d->mCur = aValue > d->mMax ? d->mMax : aValue;
    d->Prog_Draw_Bar();
  }
  if (!d->mCancelled) {
    const int16_t idle = wApp->mIdleFlags;
    wApp->UApp_Set_IdleFlags(Idle_Menu);
    UApp_Do_Msg(false);
    wApp->UApp_Set_IdleFlags(idle);
  }
  return wProgressDlg && wProgressDlg->mCancelled;
}

bool Prog_Step_By(int32_t aDelta) {
  if (!wProgressDlg) return false;
  return Prog_Step(wProgressDlg->mCur + aDelta);
}

bool Prog_Cancelled(bool aClose) {
  if (!wProgressDlg) return false;
  const bool cancelled = wProgressDlg->mCancelled != 0;
  if (cancelled && aClose) Prog_Close();
  return cancelled;
}

void Prog_Close() {
  cProgressDlg *d = wProgressDlg;
  if (!d) return;
  wProgressDlg = nullptr;
  Dlg_Dispose(Dlg_Wnd(d));
}

// ---- text entry ------------------------------------------------------------------------------------

void cAskTextDlg::StdDlg_Made() {
  if (mCallerStr) CPan_Set_EText(1, mCallerStr);
}

void cAskTextDlg::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt || !mWnd) return;
  if (aItemNum == 1) {
    if (!Util_Can_Leave()) {
      wModalResult = 0;
      return;
    }
    if (mCallerStr) CPan_Get_EText(1, mCallerStr);
  }
  Wnd_Close(mWnd);
}

bool Ask_Text(int16_t aKind, int16_t aList, int16_t aItem, cStr *aText) {
  auto *d = new cAskTextDlg;
  if (!d) return false;
  d->mCallerStr = aText;
  if (!StdDlg_Make(d, aKind, aList, aItem)) return false;
  cUWnd *w = Dlg_Wnd(d);
  wModalResult = 0;
  Wnd_Create(w);
  d->CPan_Focus_EText(1, 0, 32000);
  Wnd_Run_Modal(w);
  const bool ok = wModalResult == 1;
  Dlg_Dispose(w);
  return ok;
}

int32_t Ask_Date() {
  cStr text;
  Date_To_Str(DateTime_Get_Now().mDay, &text, 3, 1);
  int32_t day = NilLong;
  if (Ask_Text(NilShort, 0, 0, &text) && !Date_From_Str(&text, &day)) day = NilLong;
  return day;
}

// ---- the invalid-entry alert ------------------------------------------------------------------------

void Alert_Invalid_Entry(cTE *aTE, int16_t aEntryType) {
  if (!aTE) return;
  if (aEntryType == NilShort) aEntryType = aTE->mEInfo.EFilter;
  const int16_t item = Msg_Invalid_Entry_Item(aTE->mRefusal, aEntryType);
  if (item == 2) StdDlg_Ask(new cTooLongDlg, 0, Msg_List_Info, 2);
  else if (item) Alert_Str_Trace(item);
}

// The Find/Replace dialog: set-up from the program's find settings, the
// edited texts kept as the focus leaves them, and Find or Replace All.
#include "findrepcpan.h"

#include "applog.h"
#include "recformwnd.h"
#include "str.h"
#include "wnd.h"

namespace {

constexpr int16_t kMatchMx = 1;

// The settings go in before the window is gone; the search runs after, so
// that the found cell is drawn in the report's window, not under the
// dialog.
void FindrepcpanWin_On_Close(cRecFormWnd *aWnd) {
  auto *p = dynamic_cast<cFindRepCPan *>(aWnd->mCloseCtx);
  if (!p || aWnd->mCancelled || !p->mApplied) {
    AppLog_Line("find/replace cancelled");
    return;
  }
  FindRepPrefs_Set(p->mPrefs);
  AppLog_Line(p->mReplAll ? "find/replace: replace all" : "find/replace: find");
  if (p->mRun) p->mRun(p->mDB, p->mReplAll);
}

void Set_Text(cFindRepCPan *aPan, int16_t aNum, const cStr *aText) {
  cStr none;
  aPan->CPan_Set_EText(aNum, aText ? aText : &none);
}

}  // namespace

void cFindRepCPan::Obj_Dispose() {
  Disp_Obj(mPrefs);
  mPrefs = nullptr;
  cCPan::Obj_Dispose();
}

void cFindRepCPan::FindRepCPan_Setup(cDB *aDB, bool aGenOn, FindRepRunProc aRun) {
  mDB = aDB;
  mRun = aRun;
  mPrefs = FindRepPrefs_Clone(wFindRepPrefs, static_cast<cFindRepPrefs *>(Obj_Finish_New(new cFindRepPrefs)));
  if (!mPrefs) mPrefs = static_cast<cFindRepPrefs *>(Obj_Finish_New(new cFindRepPrefs));
  if (aGenOn) {
    CPan_Enable_Items(CtlType_EText, 2, 2, 0, false);
    CPan_Enable_Items(CtlType_Butt, FindRepButt_ReplAll, FindRepButt_ReplAll, 0, false);
  }
  CPan_Set_PUMatrix_Value(kMatchMx, int16_t(mPrefs->MatchKind), 4, 1);
  CPan_Set_Checked(CtlType_Check, 1, 1, 0, !mPrefs->MatchCase);
  CPan_Set_Checked(CtlType_Check, 2, 2, 0, mPrefs->WholeWord);
  CPan_Set_Checked(CtlType_Check, 3, 3, 0, mPrefs->WrapAround);
  CPan_Set_Checked(CtlType_Check, 4, 4, 0, mPrefs->SelColOnly);
  Set_Text(this, 1, mPrefs->FindText);
  Set_Text(this, 2, mPrefs->ReplText);
}

bool cFindRepCPan::CPan_VDate_EText(int16_t aNum) {
  if (!mPrefs || (aNum != 1 && aNum != 2)) return true;
  cStr *&target = aNum == 1 ? mPrefs->FindText : mPrefs->ReplText;
  if (!target) target = new cStr;
  CPan_Get_EText(aNum, target);
  return true;
}

void cFindRepCPan::FindRepCPan_Apply() {
  CPan_VDate_EText(1);
  CPan_VDate_EText(2);
  int16_t kind = CPan_Get_PUMatrix_Value(kMatchMx);
  mPrefs->MatchKind = uint16_t(kind >= 1 && kind <= 4 ? kind : FindRep_Contains);
  mPrefs->MatchCase = !CPan_Is_Checked(CtlType_Check, 1);
  mPrefs->WholeWord = CPan_Is_Checked(CtlType_Check, 2);
  mPrefs->WrapAround = CPan_Is_Checked(CtlType_Check, 3);
  mPrefs->SelColOnly = CPan_Is_Checked(CtlType_Check, 4);
  mApplied = true;
}

void cFindRepCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemNum == FindRepButt_ReplAll) mReplAll = true;
  if (aItemNum == FindRepButt_Find || aItemNum == FindRepButt_ReplAll) FindRepCPan_Apply();
  if (aItemNum >= FindRepButt_Find && aItemNum <= FindRepButt_ReplAll) RecForm_Post_Close(static_cast<cRecFormWnd *>(mWnd));
}

cRecFormWnd *FindRep_Show_Dialog(cDB *aDB, bool aGenOn, FindRepRunProc aRun) {
  if (!aDB || !wFindRepPrefs) return nullptr;
  auto *panel = new cFindRepCPan;
  cUtil *utils[1] = {panel};
  auto *w = RecForm_Create(FindRepDlg_Res, utils, 1);
  if (!w || w->UWnd_Get_Util(1) != panel) {
    if (w) w->Obj_Dispose();
    AppLog_Line("find/replace dialog not built");
    return nullptr;
  }
  w->mDB = aDB;
  w->mOnClose = FindrepcpanWin_On_Close;
  w->mCloseCtx = panel;
  RecForm_Register(w);
  panel->FindRepCPan_Setup(aDB, aGenOn, aRun);
  Wnd_Create(w);
  panel->CPan_Focus_EText(1, 0, 32000);
  AppLog_Line("find/replace open");
  return w;
}

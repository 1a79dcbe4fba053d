// The File Date and Time dialog: set-up from the document, entries checked
// as the focus leaves them, and OK.
#include "filedatecpan.h"

#include <windows.h>

#include "applog.h"
#include "datestl.h"
#include "datetime.h"
#include "imdb.h"
#include "stddlg.h"
#include "te.h"
#include "wnd.h"

namespace {
void FiledatecpanWin_On_Close(cRecFormWnd *aWnd) {
  auto *p = dynamic_cast<cFileDateCPan *>(aWnd->mCloseCtx);
  if (!p) return;
  if (aWnd->mCancelled) p->mEdit.mApplied = false;
  FileDate_Apply(p->mEdit, p->mDB);
  int32_t n[4] = {p->mEdit.mApplied, p->mDB ? p->mDB->mUpdtInterval : 0, p->mDB ? p->mDB->mCurDay : 0,
                  p->mDB ? p->mDB->mCurMins : 0};
  AppLog_Line_Nums("file date closed ", 4, n);
}
}  // namespace

void cFileDateCPan::FileDateCPan_Setup(cIMDB *aDB) {
  mDB = aDB;
  DateTime now = DateTime_Get_Now();
  FileDate_Setup(&mEdit, aDB, now.mDay, now.mMins);
  CPan_Set_Checked(CtlType_RButt, 1, 2, 0, false);
  CPan_Set_Checked(CtlType_RButt, mEdit.mRadio, mEdit.mRadio, 0, true);
  FileDateCPan_Show_Items();
  FileDateCPan_Enable();
}

void cFileDateCPan::FileDateCPan_Show_Items() {
  for (int16_t n = 1; n <= 7; ++n) {
    cStr text;
    FileDate_Item_Text(mEdit, n, &text);
    CPan_Set_EText(n, &text);
  }
  if (mShown) {
    CPan_Set_Port();
    Wnd_Inval_Rect(mRect);
  }
}

void cFileDateCPan::FileDateCPan_Enable() {
  bool automatic = mEdit.mRadio == FileDate_Auto;
  CPan_Enable_Items(CtlType_EText, 3, 3, 0, automatic);
  CPan_Enable_Items(CtlType_EText, 6, 7, 0, !automatic);
  CPan_Focus_EText(automatic ? 3 : 6, 0, 32000);
}

bool cFileDateCPan::CPan_VDate_EText(int16_t aNum) {
  cStr text;
  CPan_Get_EText(aNum, &text);
  bool ok = true;
  int16_t type = 0;
  if (aNum == 3) ok = FileDate_Check_Interval(&mEdit, &text), type = 3;
  else if (aNum == 6) ok = FileDate_Check_Date(&mEdit, &text), type = 5;
  else if (aNum == 7) ok = FileDate_Check_Time(&mEdit, &text), type = 6;
  else return true;
  if (!ok) {
    AppLog_Line("invalid entry");
    if (mTE) mTE->mRefusal = 0;
    Alert_Invalid_Entry(mTE, type);
    return false;
  }
  cStr shown;
  FileDate_Item_Text(mEdit, aNum, &shown);
  CPan_Set_EText(aNum, &shown);
  CPan_Set_Port();
  Wnd_Inval_Rect(mRect);
  return true;
}

void cFileDateCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_RButt && (aItemNum == 1 || aItemNum == 2)) {
    cCPan::CPan_Edit(aItemType, aItemNum);
    mEdit.mRadio = aItemNum;
    CPan_Set_Checked(CtlType_RButt, 1, 2, 0, false);
    CPan_Set_Checked(CtlType_RButt, aItemNum, aItemNum, 0, true);
    return FileDateCPan_Enable();
  }
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemNum == FileDateButt_OK) {
    if (CurUtil && !CurUtil->Util_Can_Leave()) return;
    mEdit.mApplied = true;
  }
  if (aItemNum == FileDateButt_OK || aItemNum == FileDateButt_Cancel) RecForm_Post_Close(static_cast<cRecFormWnd *>(mWnd));
}

cRecFormWnd *FileDate_Show(cDB *aDB) {
  cIMDB *db = IMDB_Of(aDB);
  if (!db) return nullptr;
  auto *panel = new cFileDateCPan;
  cUtil *utils[1] = {panel};
  auto *w = RecForm_Create(FileDateDlg_Res, utils, 1);
  if (!w || w->UWnd_Get_Util(1) != panel) {
    if (w) w->Obj_Dispose();
    AppLog_Line("file date dialog not built");
    return nullptr;
  }
  w->mDB = aDB;
  w->mOnClose = FiledatecpanWin_On_Close;
  w->mCloseCtx = panel;
  RecForm_Register(w);
  panel->FileDateCPan_Setup(db);
  Wnd_Create(w);
  panel->FileDateCPan_Enable();
  AppLog_Line("file date open");
  return w;
}

// The resource editor's table, folder and item windows (see editreswnd.h).
#include "editreswnd.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "applog.h"
#include "bug.h"

#include "editresedit.h"
#include "editresloc.h"
#include "filepkg.h"
#include "libbugmenu.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "str.h"
#include "strleditcpan.h"
#include "te.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

int16_t EditreswndWin_S16(int32_t v) { return static_cast<int16_t>(v); }

void Close(cCPan *aPan, int16_t aButton) {
  wModalResult = aButton;
  if (aPan->mWnd) aPan->mWnd->Wnd_Close_Cmd();
}

}  // namespace

void EditRes_Note(const char *aWhat, cUWnd *aWnd, int32_t a, int32_t b) {
  int32_t v[6] = {a, b, 0, 0, 0, 0};
  int n = 2;
  if (aWnd && aWnd->mHWnd) {
    // The client area on the screen: the windows' items are placed in it.
    RECT c;
    GetClientRect(static_cast<HWND>(aWnd->mHWnd), &c);
    const Rect r = aWnd->Wnd_Local_To_Screen_Rect(Rect{0, 0, EditreswndWin_S16(c.right), EditreswndWin_S16(c.bottom)});
    v[2] = r.left, v[3] = r.top, v[4] = r.right, v[5] = r.bottom;
    n = 6;
  }
  std::string label = std::string(aWhat) + " ";
  AppLog_Line_Nums(label.c_str(), n, v);
}

// ---- the edited-resource table window ---------------------------------------------

void cEditResCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemNum == 1) {
    if (!CurUtil_Can_Leave()) return;
    if (mList) EditRes_Commit(mList->mCopy);
    EditRes_Note("edited res table ok", mWnd, wResEditTbl ? wResEditTbl->mNumLines : -1, 0);
    Close(this, 1);
  } else if (aItemNum == 2) {
    Close(this, 2);
  }
}

void cEditResTabl::Obj_Dispose() {
  Disp_Obj(mCopy);
  mCopy = nullptr;
  cTablPnl::Obj_Dispose();
}

void cEditResTabl::Util_Will_Show() {
  cTablPnl::Util_Will_Show();
  if (!mCopy) mCopy = EditRes_Copy_Table(wResEditTbl);
  Tabl_Set_NumLines(static_cast<uint16_t>(mCopy ? mCopy->mNumLines : 0));
  Tabl_Sync_SBar(false);
}

// A cell being opened for editing starts with its text.
void cEditResTabl::Tabl_Get_Cell_Data(int16_t aSector, int16_t, int16_t aLine, const char **aData, int32_t *aLen) {
  EditRes_Cell_Text(mCopy, aLine, aSector, mCellText, sizeof mCellText);
  *aData = mCellText;
  *aLen = static_cast<int32_t>(strlen(mCellText));
}

void cEditResTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  EditRes_Cell_Text(mCopy, aLine, aSector, aOut, aSize);
}

// The text typed is applied to the copy here, where a refusal keeps the
// editor open; the list follows once the edit has been stored.
bool cEditResTabl::Tabl_VDate_Cell(int16_t aSector, int16_t, int16_t aLine) {
  mPending = -1;
  if (aSector > EditResCol_ID || !mTE) return true;
  cStr text;
  mTE->TE_Get_Text(&text);
  char buf[64];
  text.Str_To_ANSI(buf, sizeof buf);
  const int16_t result = EditRes_Apply_Cell(mCopy, aLine, aSector, buf);
  EditRes_Note("edited res cell", mWnd, aLine, result);
  if (result < 0 || result == EditRes_Refused) return false;
  mPending = result;
  return true;
}

void cEditResTabl::Tabl_Store_Cell_Text(int16_t, int16_t, int16_t aLine, const cStr *) {
  const int16_t result = mPending;
  mPending = -1;
  EditResTabl_Update(aLine, result);
}

void cEditResTabl::EditResTabl_Update(int32_t aLine, int16_t aResult) {
  if (!mCopy || aResult < 0) return;
  if (aResult == EditRes_Appended || aResult == EditRes_Deleted) {
    Tabl_Set_Lines(static_cast<uint16_t>(mCopy->mNumLines));
    if (aResult == EditRes_Deleted && mShown && !mCur.mKind && aLine <= Tabl_Last_Line())
      Tabl_Select_Cell(EditResCol_Type, 1, EditreswndWin_S16(aLine), false);
  } else if (aResult == EditRes_Stored) {
    for (int16_t s = 1; s <= Tabl_Num_Sectors(); ++s) Tabl_Draw_Cell(s, 1, EditreswndWin_S16(aLine));
  }
}

void cEditResTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  if (aSector != EditResCol_State || !EditRes_Toggle_State(mCopy, aLine)) return;
  Tabl_Draw_Cell(aSector, 1, aLine);
  EditRes_Note("edited res state", mWnd, aLine, 0);
}

cUWnd *EditRes_Show_Table() {
  Pnl_Init();
  auto *pan = new cEditResCPan;
  auto *list = new cEditResTabl;
  cUtil *utils[2] = {pan, list};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, EditRes_Table_ResID, utils, 2);
  if (!w) return nullptr;
  w->mDisposeOnClose = 1;
  pan->mList = list;
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  list->Tabl_Edit_Cell(EditResCol_Type, 1, 1);
  EditRes_Note("edited res table shown", w, list->mNumLines, 0);
  const Rect cell = w->Wnd_Local_To_Screen_Rect(list->Tabl_Get_Cell_Rect(EditResCol_Type, 1, 1, false));
  int32_t c[4] = {cell.left, cell.top, cell.right, cell.bottom};
  AppLog_Line_Nums("edited res first cell ", 4, c);
  return w;
}

// ---- Resource Directory ---------------------------------------------------------------

void cEditResLocCPan::CPan_Get_Custom_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  if (aType == CtlType_SText && aNum == 1 && mTbl && mTbl->mFolder) aOut->Str_Set_WStr(FileInfo_Get_Path(mTbl->mFolder));
}

void cEditResLocCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemNum == 1) {
    if (CurUtil_Can_Leave()) Close(this, 1);
  } else if (aItemNum == 2) {
    if (mTbl) mTbl->EditedResTbl_Set_Folder(nullptr);
    Close(this, 2);
  } else if (aItemNum == 3) {
    cFileInfo *picked = FilePkg_Ask_Open_FileInfo(1, true);
    if (!picked || !mTbl) {
      Disp_Obj(picked);
      return;
    }
    mTbl->EditedResTbl_Set_Folder(picked);
    if (mWnd) Wnd_Inval(mWnd);
  }
}

void EditRes_Show_Location(cEditedResTbl *aTbl) {
  auto *pan = new cEditResLocCPan;
  pan->mTbl = aTbl ? aTbl : wResEditTbl;
  cUWnd *w = PnlDlg_Open(EditRes_Dir_ResID, pan, 1);
  if (!w) return;
  EditRes_Note("resource directory shown", w, 0, 0);
  wModalResult = 0;
  Wnd_Run_Modal(w);
  const int16_t button = wModalResult;
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  EditRes_Note("resource directory closed", nullptr, button, 0);
}

// ---- Open Res Item ---------------------------------------------------------------

void cOpenResItemCPan::Util_Will_Show() {
  cCPan::Util_Will_Show();
  CPan_Set_PUMatrix_Value(1, 2, 0, 0);
  CPan_Set_Checked(CtlType_Check, 1, 1, 0, true);
  char num[16];
  snprintf(num, sizeof num, "%d", mResID);
  cStr text;
  text.Str_Set_CStr(num);
  CPan_Set_EText(1, &text);
}

void cOpenResItemCPan::CPan_Get_Custom_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  aOut->Str_Clear();
  char name[32];
  if (aNum == 1 && EditRes_Kind_Name(aCell, name, sizeof name)) aOut->Str_Set_CStr(name);
}

bool cOpenResItemCPan::CPan_VDate_EText(int16_t aNum) {
  if (aNum != 1) return true;
  cStr text;
  CPan_Get_EText(1, &text);
  char buf[64];
  text.Str_To_ANSI(buf, sizeof buf);
  if (EditRes_Read_ID(buf, &mResID)) return true;
  AppLog_Line("open res item id refused");
  Bug_Beep_Str("The ID is a whole number from -32768 to 32767.");
  return false;
}

void cOpenResItemCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemNum == 2) return Close(this, 2);
  if (aItemNum != 1 || !CurUtil_Can_Leave()) return;
  cStr text;
  CPan_Get_EText(1, &text);
  char buf[64];
  text.Str_To_ANSI(buf, sizeof buf);
  if (!EditRes_Read_ID(buf, &mResID)) return;
  const int16_t kind = CPan_Get_PUMatrix_Value(1);
  const bool useTable = CPan_Is_Checked(CtlType_Check, 1);
  EditRes_Note("open res item", mWnd, kind, mResID);
  Close(this, 1);
  EditRes_Open_Item(kind, mResID, useTable);
}

cUWnd *EditRes_Ask_Item() {
  Pnl_Init();
  auto *pan = new cOpenResItemCPan;
  cUtil *utils[1] = {pan};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, EditRes_Item_ResID, utils, 1);
  if (!w) return nullptr;
  w->mDisposeOnClose = 1;
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  pan->CPan_Focus_EText(1, 0, 32767);
  EditRes_Note("open res item shown", w, 0, 0);
  // Its captions come through the resource lookup: an edited list shows here.
  cStr caption;
  pan->CPan_Get_Item_Text(CtlType_EText, 1, &caption);
  UniChar text[64];
  caption.Str_Copy_To_Wide(text, 64, true);
  AppLog_Line_W("open res item caption ", text);
  return w;
}

// ---- installation ---------------------------------------------------------------

namespace {
void Bug_Menu_Cmd(int16_t aCmd) {
  if (aCmd == LibBugCmd_EditedResTbl) EditRes_Show_Table();
  else if (aCmd == LibBugCmd_OpenResItem) EditRes_Ask_Item();
}
void Open_StrList(int16_t aKind, uint16_t aId, bool) { StrLEdit_Open(aKind, aId); }
}  // namespace

void EditRes_Win_Install() {
  LibBug_Set_EditRes(Bug_Menu_Cmd);
  EditedResTbl_Install_DirWindow(EditRes_Show_Location);
  EditRes_Install_Editors(nullptr, Open_StrList);
}

#include "fldkindcpans.h"

#include <algorithm>

#include "applog.h"
#include "fldkindpage.h"
#include "fldsetup.h"
#include "fldstup.h"
#include "imdb.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "str.h"

namespace {

void FldkindcpansWin_Set_Cell(std::string *aCell, const cStr &aText, const char **aData, int32_t *aLen) {
  char buf[256];
  aText.Str_To_ANSI(buf, sizeof buf);
  *aCell = aText.Str_Is_Empty() ? " " : buf;
  *aData = aCell->c_str();
  *aLen = static_cast<int32_t>(aCell->size());
}
}  // namespace

// ---- the logs' pages ---------------------------------------------------------------------

void cFldLogPageCPan::Util_Will_Show() {
  cCPan::Util_Will_Show();
  FldLogPage_Show();
}

void cFldLogPageCPan::FldLogPage_Show() {
  if (!mSetup) return;
  const cFldKindPage &k = mSetup->mKind;
  CPan_Set_PUMatrix_Value(1, k.mUnits, 0, 0);
  CPan_Set_Checked(CtlType_RButt, 1, 2, 0, false);
  int16_t item = k.mFlag ? 2 : 1;
  CPan_Set_Checked(CtlType_RButt, item, item, 0, true);
}

void cFldLogPageCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (!mSetup) return cCPan::CPan_Edit(aItemType, aItemNum);
  cFldKindPage &k = mSetup->mKind;
  if (aItemType == CtlType_PUMatrix && aItemNum == 1) {
    int16_t unit = CPan_Get_PUMatrix_Value(1);
    if (unit >= 1 && unit <= 8) k.mUnits = unit;
  } else if (aItemType == CtlType_RButt) {
    k.mFlag = aItemNum == 2;
  } else if (aItemType == CtlType_Butt && aItemNum == ProjLogButt_Recalc && k.mPage == FldStupPage_ProjLog) {
    ProjLogPage_Edit_Modes();
  } else {
    return cCPan::CPan_Edit(aItemType, aItemNum);
  }
  int32_t n[4] = {aItemType, aItemNum, k.mUnits, k.mFlag};
  AppLog_Line_Nums("log page ", 4, n);
  FldLogPage_Show();
}

bool cFldLogPageCPan::ProjLogPage_Edit_Modes() {
  if (!mSetup || !FldStup_Can_Leave()) return false;
  cFldKindPage &k = mSetup->mKind;
  auto *rows = new cDTCalcCPan;
  std::copy(k.mModes, k.mModes + 4, rows->mModes);
  int8_t modes[4] = {};
  std::copy(k.mModes, k.mModes + 4, modes);
  // the rows' panel records each choice in its copy; the copy is read
  // back only when the dialog ends with OK
  cCPan *panels[2] = {nullptr, rows};
  cUWnd *w = PnlDlg_Open(DTCalc_ResID, panels, 2, 0);
  if (!w) return false;
  AppLog_Line("date/time calculation open");
  wModalResult = 0;
  Wnd_Run_Modal(w);
  bool ok = wModalResult == 1;
  if (ok) std::copy(rows->mModes + 1, rows->mModes + 4, modes + 1);
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  if (ok) std::copy(modes, modes + 4, k.mModes);
  int32_t n[4] = {ok, k.mModes[1], k.mModes[2], k.mModes[3]};
  AppLog_Line_Nums("date/time calculation ", 4, n);
  return ok;
}

// ---- the Full Address's include table -------------------------------------------------------

void cFldAddrTabl::FldAddrTabl_Show() {
  int32_t n = mSetup ? mSetup->mKind.Addr_Num() : 0;
  Tabl_Set_Lines(static_cast<uint16_t>(std::min<int32_t>(n, 65535)));
  Tabl_Inval_Cells();
}

void cFldAddrTabl::Tabl_Get_Cell_Data(int16_t aSector, int16_t, int16_t aLine, const char **aData, int32_t *aLen) {
  cStr text;
  if (mSetup) {
    const cFldKindPage &k = mSetup->mKind;
    if (aSector == 1 && k.Addr_Included(aLine)) text.Str_Set_CStr("X");
    if (aSector == 2 && k.mFld && k.mFld->mFile)
      if (cFld *fld = mSetup->mDB->DB_Get_Fld(k.mFld->mFile->mFileID, k.Addr_FldID(aLine))) text.Str_Set(&fld->mName);
  }
  FldkindcpansWin_Set_Cell(&mCell, text, aData, aLen);
}

// A click on a line's tick cell includes or leaves out its subfield.
void cFldAddrTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  if (!mSetup || aSector != 1) return;
  cFldKindPage &k = mSetup->mKind;
  k.Addr_Toggle(aLine);
  int32_t n[3] = {aLine, k.Addr_FldID(aLine), k.Addr_Included(aLine)};
  AppLog_Line_Nums("include ", 3, n);
  Tabl_Inval_Cells();
}

// ---- Date/Time Calculation ------------------------------------------------------------------

void cDTCalcCPan::Util_Will_Show() {
  cCPan::Util_Will_Show();
  for (int16_t row = 1; row <= 3; ++row) CPan_Set_PUMatrix_Value(row, ProjLogModes_Mode_To_Cell(row, mModes[row]), 0, 0);
}

void cDTCalcCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_PUMatrix || aItemNum < 1 || aItemNum > 3) return cCPan::CPan_Edit(aItemType, aItemNum);
  int8_t mode = ProjLogModes_Cell_To_Mode(aItemNum, CPan_Get_PUMatrix_Value(aItemNum));
  if (mode) mModes[aItemNum] = mode;
  int32_t n[2] = {aItemNum, mModes[aItemNum]};
  AppLog_Line_Nums("mode ", 2, n);
}

void cDTCalcCPan::CPan_Get_Custom_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  int8_t mode = ProjLogModes_Cell_To_Mode(aNum, aCell);
  if (mode) aOut->Str_Get_StrList_Item(UIDef_MxSL, DTCalc_ResID, mode);
}

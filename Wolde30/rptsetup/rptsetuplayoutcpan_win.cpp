// Report Setup's Layout page: the available fields, the report's columns
// with their drag handles and locks, Add, Remove, Clear, the summary
// checks and the report's name (see rptsetupdlg.h).
#include <windows.h>

#include <cstring>

#include "db.h"
#include "imdb.h"
#include "rptsetupdlg.h"
#include "str.h"
#include "tbxcalc.h"
#include "te.h"
#include "uwnd.h"

namespace {

enum : int16_t { kRptsetuplayoutcpanWinAddButt = 1, kRptsetuplayoutcpanWinRemoveButt, kRptsetuplayoutcpanWinClearButt };
enum : int16_t { kNameEText = 1 };
enum : int16_t { kHandleSect = 1, kNameSect, kLockSect };

void RptsetuplayoutcpanWin_Put_Text(const cStr &aText, char *aOut, int32_t aSize) {
  if (aSize > 0) aText.Str_To_ANSI(aOut, aSize);
}

// A field's full name, or the graph's text for the graph entry.
void RptsetuplayoutcpanWin_Fld_Name(cDB *aDB, uint16_t aFileID, uint16_t aFldID, char *aOut, int32_t aSize) {
  if (aFileID == 0 && aFldID == 0) {
    cStr t;
    if (!t.Str_Get_StrList_Item(7, 317, 4)) t.Str_Set_CStr("Timeline Graph");
    return RptsetuplayoutcpanWin_Put_Text(t, aOut, aSize);
  }
  cStr name;
  IMDB_Get_Fld_FullName(aDB, &name, aDB ? aDB->DB_Get_Fld(aFileID, aFldID) : nullptr, true, true, false);
  RptsetuplayoutcpanWin_Put_Text(name, aOut, aSize);
}

// Marks the model's current line in a list, or none: after a change the
// mark must not stay on a line that went or holds nothing.
void Mark_Line(cTablPnl *aTabl, int16_t aSector, int32_t aLine, size_t aCount) {
  if (!aTabl) return;
  if (aLine >= 1 && aLine <= int32_t(aCount)) {
    aTabl->Tabl_Set_Cur_Cell(TablCell_Selected, aSector, 1, int16_t(aLine), 0, 0);
    aTabl->Tabl_Scroll_Win(aLine);
  } else {
    aTabl->Tabl_Set_Cur_Cell(TablCell_None, 0, 0, 0, 0, 0);
  }
  aTabl->Tabl_Inval_Cells();
}

}  // namespace

// ---- the panel ---------------------------------------------------------------------

void cRptSetupLayoutCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cLayoutPage &p = mDlg->mModel.mLayout;
  if (aItemType == CtlType_Butt) {
    if (!CurUtil_Can_Leave()) return;
    if (aItemNum == kRptsetuplayoutcpanWinAddButt) p.LayoutPage_Add();
    else if (aItemNum == kRptsetuplayoutcpanWinRemoveButt) p.LayoutPage_Remove();
    else if (aItemNum == kRptsetuplayoutcpanWinClearButt) p.LayoutPage_Clear();
    mDlg->RptSetupPnl_Refresh();
    Mark_Line(mDlg->mFlds, 1, p.mCurAvail, p.mAvail.size());
    Mark_Line(mDlg->mCols, kNameSect, p.mCurCol, p.mCols.size());
    return;
  }
  if (aItemType == CtlType_Check) {
    p.LayoutPage_Set_Sum(aItemNum, CPan_Is_Checked(CtlType_Check, aItemNum));
    LayoutCPan_Show();
    return;
  }
  cCPan::CPan_Edit(aItemType, aItemNum);
}

bool cRptSetupLayoutCPan::CPan_VDate_EText(int16_t aNum) {
  if (aNum == kNameEText) CPan_Get_EText(aNum, &mDlg->mModel.mLayout.mName);
  return true;
}

// A name being typed reaches the model only as its box is left: the box
// keeps what is typed when a click on a summary check shows the page again.
void cRptSetupLayoutCPan::LayoutCPan_Show() {
  cLayoutPage &p = mDlg->mModel.mLayout;
  cStr shown;
  CPan_Get_EText(kNameEText, &shown);
  const bool typing = CPan_EText_Typing(kNameEText);
  if (!typing && shown.Str_Cmp(&p.mName) != 0) CPan_Set_EText(kNameEText, &p.mName);
  CPan_Enable_Items(CtlType_Butt, kRptsetuplayoutcpanWinAddButt, kRptsetuplayoutcpanWinAddButt, 0, p.mCurAvail >= 1);
  CPan_Enable_Items(CtlType_Butt, kRptsetuplayoutcpanWinRemoveButt, kRptsetuplayoutcpanWinRemoveButt, 0, p.mCurCol >= 1);
  bool data = p.mCurCol >= 1 && p.mCurCol <= int32_t(p.mCols.size()) &&
              p.mCols[size_t(p.mCurCol - 1)].ColID != LayoutCol_Graph;
  CPan_Enable_Items(CtlType_GFrame, 1, 1, 0, data);
  for (int16_t k = 1; k <= 5; ++k) {
    CPan_Enable_Items(CtlType_Check, k, k, 0, data && p.LayoutPage_Sum_Allowed(k));
    CPan_Set_Checked(CtlType_Check, k, k, 0, data && p.LayoutPage_Sum_On(k));
  }
}

// ---- the available fields --------------------------------------------------------------

void cRptSetupFldsTabl::Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  const cLayoutPage &p = mDlg->mModel.mLayout;
  if (aSize > 0) aOut[0] = 0;
  if (aLine < 1 || aLine > int32_t(p.mAvail.size())) return;
  const LayoutFld &f = p.mAvail[size_t(aLine - 1)];
  RptsetuplayoutcpanWin_Fld_Name(p.mDB, f.FileID, f.FldID, aOut, aSize);
}

void cRptSetupFldsTabl::Tabl_Get_Cell_TEInfo(int16_t aSector, int16_t aColumn, int16_t aLine, TEInfo *aOut) {
  cTablPnl::Tabl_Get_Cell_TEInfo(aSector, aColumn, aLine, aOut);
  const cLayoutPage &p = mDlg->mModel.mLayout;
  if (aLine >= 1 && aLine <= int32_t(p.mAvail.size()) && p.mAvail[size_t(aLine - 1)].FileID == 0 &&
      p.mAvail[size_t(aLine - 1)].FldID == 0)
    aOut->mTInfo.TStyle |= 1;
}

// A double click on a line adds it, as "Add >>" does.
void cRptSetupFldsTabl::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  cLayoutPage &p = mDlg->mModel.mLayout;
  if (aLine < 1 || aLine > int32_t(p.mAvail.size())) return;
  const bool again = aLine == p.mCurAvail && wClickCount >= 2;
  p.mCurAvail = aLine;
  mDlg->mLayout->LayoutCPan_Show();
  if (again && mDlg->mLayout->CPan_Is_Item_Enabled(CtlType_Butt, kRptsetuplayoutcpanWinAddButt))
    mDlg->mLayout->CPan_Edit(CtlType_Butt, kRptsetuplayoutcpanWinAddButt);
}

// Up and Down choose a field as a click does: "Add >>" adds the one reached.
bool cRptSetupFldsTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (!cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine)) return false;
  cLayoutPage &p = mDlg->mModel.mLayout;
  if (aLine < 1 || aLine > int32_t(p.mAvail.size())) return true;
  p.mCurAvail = aLine;
  mDlg->mLayout->LayoutCPan_Show();
  return true;
}

// ---- the report's columns ------------------------------------------------------------

bool cRptSetupColsTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  const cLayoutPage &p = mDlg->mModel.mLayout;
  if (aLine < 1 || aLine > int32_t(p.mCols.size())) return false;
  if (aSector == kLockSect && p.mCols[size_t(aLine - 1)].ColID == LayoutCol_Graph) return false;
  return cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

void cRptSetupColsTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  const cLayoutPage &p = mDlg->mModel.mLayout;
  if (aSize > 0) aOut[0] = 0;
  if (aLine < 1 || aLine > int32_t(p.mCols.size())) return;
  const LayoutCol &c = p.mCols[size_t(aLine - 1)];
  if (aSector == kHandleSect || aSector == kLockSect) return;   // drawn (Util_Draw_Content)
  RptsetuplayoutcpanWin_Fld_Name(p.mDB, c.ColID == LayoutCol_Graph ? 0 : c.FileID, c.ColID == LayoutCol_Graph ? 0 : c.FldID, aOut, aSize);
}

void cRptSetupColsTabl::Tabl_Get_Cell_TEInfo(int16_t aSector, int16_t aColumn, int16_t aLine, TEInfo *aOut) {
  cTablPnl::Tabl_Get_Cell_TEInfo(aSector, aColumn, aLine, aOut);
  const cLayoutPage &p = mDlg->mModel.mLayout;
  bool graph = aLine >= 1 && aLine <= int32_t(p.mCols.size()) && p.mCols[size_t(aLine - 1)].ColID == LayoutCol_Graph;
  if (graph || aSector == kLockSect) aOut->mTInfo.TStyle |= 1;
  if (aSector != kNameSect) aOut->mTInfo.TAlignment = 0;
}

// A double click on a column's name removes it, as "<< Remove" does. A
// click on a lock marks its line too, so that line is the chosen column.
void cRptSetupColsTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  cLayoutPage &p = mDlg->mModel.mLayout;
  if (aLine < 1 || aLine > int32_t(p.mCols.size())) return;
  const bool again = aSector == kNameSect && aLine == p.mCurCol && wClickCount >= 2;
  if (aSector == kLockSect) p.LayoutPage_Click_Lock(aLine);
  p.mCurCol = aLine;
  Tabl_Inval_Cells();
  mDlg->mLayout->LayoutCPan_Show();
  if (again) mDlg->mLayout->CPan_Edit(CtlType_Butt, kRptsetuplayoutcpanWinRemoveButt);
}

// The keys choose a column as a click on its name does ("<< Remove" and the
// sums then take the one reached); they toggle no lock.
bool cRptSetupColsTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (!cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine)) return false;
  cLayoutPage &p = mDlg->mModel.mLayout;
  if (aLine < 1 || aLine > int32_t(p.mCols.size())) return true;
  p.mCurCol = aLine;
  mDlg->mLayout->LayoutCPan_Show();
  return true;
}

void cRptSetupColsTabl::Util_Draw_Content() {
  cTablPnl::Util_Draw_Content();
  const cLayoutPage &p = mDlg->mModel.mLayout;
  const int32_t n = int32_t(p.mCols.size());
  RptSetupIcon_Over_Sector(this, kHandleSect, n, [](int32_t, const Rect &aCell) { RptSetupIcon_Handle(aCell); });
  RptSetupIcon_Over_Sector(this, kLockSect, n, [&p](int32_t aLine, const Rect &aCell) {
    const LayoutCol &c = p.mCols[size_t(aLine - 1)];
    if (c.ColID != LayoutCol_Graph) RptSetupIcon_Lock(aCell, c.Locked);
  });
}

// The model moves the line; the list shows it again with the moved line
// marked, as the column "<< Remove" and the summaries now act on.
bool cRptSetupColsTabl::Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) {
  cLayoutPage &p = mDlg->mModel.mLayout;
  p.LayoutPage_Move(aLine, aTarget);
  p.mCurCol = aTarget;
  Mark_Line(this, kNameSect, p.mCurCol, p.mCols.size());
  mDlg->mLayout->LayoutCPan_Show();
  return false;
}

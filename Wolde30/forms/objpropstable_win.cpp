// A table's Data page of the Object Properties dialog and its two lists
// (objpropspages.h): every choice goes into the model's working copy at
// once (objprops.h); Apply writes it into the table.
#include <windows.h>

#include <cstring>

#include "applog.h"
#include "objpropspages.h"
#include "qorform.h"
#include "str.h"
#include "te.h"
#include "tbxcalc.h"
#include "tbxinput.h"
#include "uwnd.h"

namespace {

enum : int16_t { kObjpropstableWinAddButt = 1, kObjpropstableWinRemoveButt = 2 };
enum : int16_t { kEditableCheck = 1, kFirstSumCheck = 2 };
enum : int16_t { kListFldMx = 1, kTabOrderET = 1 };
enum : int16_t { kObjpropstableWinSectHandle = 1, kSectCol = 2, kSectWidth = 3 };

int16_t ObjpropstableWin_S16(int32_t v) { return static_cast<int16_t>(v); }

void Put_CStr(const char *aText, char *aOut, int32_t aSize) {
  if (aSize < 1) return;
  strncpy(aOut, aText, size_t(aSize - 1));
  aOut[aSize - 1] = 0;
}

void Log_Cols(cObjProps *aProps) {
  cTableCtrl *t = aProps ? aProps->ObjProps_Table() : nullptr;
  if (!t) return;
  int32_t v[3] = {t->TableCtrl_Get_NumCols(), aProps->TableDataCPan_Cur_Col(),
                  t->TableCtrl_Get_Col_Width(aProps->TableDataCPan_Cur_Col())};
  AppLog_Line_Nums("table data columns ", 3, v);
}

}  // namespace

// ---- the page ---------------------------------------------------------------------------------

void cTableDataCPan::TableData_Set_Lists(cSubFldTabl *aSubFlds, cTableColTabl *aCols) {
  mSubFlds = aSubFlds;
  mCols = aCols;
  if (aSubFlds) aSubFlds->mPage = this;
  if (aCols) aCols->mPage = this;
}

void cTableDataCPan::ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) {
  cObjPropsPageCPan::ObjPage_Set_Dialog(aDlg);
  cObjProps *p = Props();
  cTableCtrl *t = p ? p->ObjProps_Table() : nullptr;
  if (!t) return;
  int16_t cell = 0;
  for (size_t i = 0; t->OneToManyFldID && i < p->ListFldList.size(); ++i)
    if (p->ListFldList[i].mFldID == t->OneToManyFldID) cell = ObjpropstableWin_S16(i + 1);
  if (t->OneToManyFldID && !cell && !p->ListFldList.empty()) cell = 1;
  const size_t rows = p->ListFldList.size() > 1 ? p->ListFldList.size() : 1;
  CPan_Set_PUMatrix_Value(kListFldMx, cell, ObjpropstableWin_S16(rows > 512 ? 512 : rows), 1);
  CPan_Enable_Items(CtlType_PUMatrix, kListFldMx, kListFldMx, 0, !p->ListFldList.empty());
  CPan_Set_Checked(CtlType_Check, kEditableCheck, kEditableCheck, 0, t->Editable != 0);
  cStr txt;
  CPan_Get_EText_Text(kTabOrderET, &txt);
  CPan_Set_EText(kTabOrderET, &txt);
  ObjPage_Refresh();
}

// The summary check boxes follow the current column: each is enabled when
// its kind is offered for the column's field, and shows the column's flag.
void cTableDataCPan::ObjPage_Refresh() {
  cObjProps *p = Props();
  cTableCtrl *t = p ? p->ObjProps_Table() : nullptr;
  if (!t) return;
  if (mCols) mCols->TableColTabl_Refresh(true);
  if (mSubFlds) mSubFlds->SubFldTabl_Refresh(true);
  const int32_t col = p->TableDataCPan_Cur_Col();
  TableCol c{};
  if (col && t->TableCtrl_Get_Col(col, &c))
    for (int16_t k = Sum_Count; k <= Sum_Max; ++k) {
      const int16_t item = ObjpropstableWin_S16(kFirstSumCheck + k - 1);
      CPan_Enable_Items(CtlType_Check, item, item, 0, p->TableData_Sum_Offered(col, k));
      CPan_Set_Checked(CtlType_Check, item, item, 0, c.Sums[k - 1] != 0);
    }
}

void cTableDataCPan::CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  cObjProps *p = Props();
  aOut->Str_Clear();
  if (aNum != kListFldMx || !p) return cCPan::CPan_Get_PUMatrix_Cell_Text(aNum, aCell, aOut);
  if (aCell < 1 || aCell > int16_t(p->ListFldList.size())) return;
  const ObjFld &f = p->ListFldList[size_t(aCell - 1)];
  p->ObjProps_Fld_Text(f.mFileID, f.mFldID, false, aOut);
}

void cTableDataCPan::TableDataCPan_Add_Col() {
  cObjProps *p = Props();
  if (!p || !CurUtil_Can_Leave()) return;
  CurUtil_Leave();
  if (p->TableDataCPan_Add_Col()) ObjPage_Refresh();
  Log_Cols(p);
}

void cTableDataCPan::TableDataCPan_Remove_Col() {
  cObjProps *p = Props();
  if (!p || !CurUtil_Can_Leave()) return;
  CurUtil_Leave();
  if (p->TableDataCPan_Remove_Col()) ObjPage_Refresh();
  Log_Cols(p);
}

void cTableDataCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cObjProps *p = Props();
  cTableCtrl *t = p ? p->ObjProps_Table() : nullptr;
  if (!t) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType == CtlType_Butt && aItemNum == kObjpropstableWinAddButt) return TableDataCPan_Add_Col();
  if (aItemType == CtlType_Butt && aItemNum == kObjpropstableWinRemoveButt) return TableDataCPan_Remove_Col();
  if (aItemType == CtlType_Check && aItemNum == kEditableCheck) {
    t->Editable = CPan_Is_Checked(CtlType_Check, kEditableCheck) ? 1 : 0;
  } else if (aItemType == CtlType_Check && aItemNum >= kFirstSumCheck && aItemNum < kFirstSumCheck + 5) {
    p->TableData_Set_Sum(ObjpropstableWin_S16(aItemNum - kFirstSumCheck + 1), CPan_Is_Checked(CtlType_Check, aItemNum));
  } else if (aItemType == CtlType_PUMatrix && aItemNum == kListFldMx) {
    const int16_t cell = CPan_Get_PUMatrix_Value(kListFldMx);
    if (cell < 1 || cell > int16_t(p->ListFldList.size())) return;
    p->TableData_Choose_ListFld(cell);
    ObjPage_Refresh();
    Log_Cols(p);
    return;
  } else {
    return cCPan::CPan_Edit(aItemType, aItemNum);
  }
  ObjPage_Refresh();
}

void cTableDataCPan::CPan_Get_EText_Text(int16_t aNum, cStr *aOut) {
  if (aNum != kTabOrderET || !Props()) return cCPan::CPan_Get_EText_Text(aNum, aOut);
  aOut->Str_Set_Long(Props()->TabOrder);
}

bool cTableDataCPan::CPan_VDate_EText(int16_t aNum) {
  if (aNum != kTabOrderET || !Props()) return true;
  cStr t;
  CPan_Get_EText(kTabOrderET, &t);
  Props()->TableData_Set_TabOrder(&t);
  return true;
}

bool cTableDataCPan::CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) {
  if (aNum != kTabOrderET || !Props()) return false;
  Props()->DataObj_Step_TabOrder(aDir);
  aText->Str_Set_Long(Props()->TabOrder);
  *aValue = Props()->TabOrder;
  return true;
}

// ---- the subfields ----------------------------------------------------------------------------

void cSubFldTabl::SubFldTabl_Refresh(bool aRedraw) {
  cObjProps *p = mPage ? mPage->Props() : nullptr;
  if (!p) return;
  const int32_t n = int32_t(p->SubFldList.size());
  if (mNumLines != n) Tabl_Set_Lines(uint16_t(n));
  if (p->CurSubFld >= 1 && p->CurSubFld <= n && (mCur.mLine != p->CurSubFld || !mCur.mKind) && CurUtil != this)
    Tabl_Select_Cell(1, 1, ObjpropstableWin_S16(p->CurSubFld), false);
  if (aRedraw && mShown) Tabl_Inval_Cells();
}

bool cSubFldTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  cObjProps *p = mPage ? mPage->Props() : nullptr;
  if (!p || aLine < 1 || aLine > int32_t(p->SubFldList.size())) return false;
  return cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

bool cSubFldTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  cObjProps *p = mPage ? mPage->Props() : nullptr;
  if (p && aLine >= 1 && aLine <= int32_t(p->SubFldList.size())) p->CurSubFld = aLine;
  return cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine);
}

void cSubFldTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  cObjProps *p = mPage ? mPage->Props() : nullptr;
  if (!p || aSector != 1 || aLine < 1 || aLine > int32_t(p->SubFldList.size())) return;
  const ObjFld &f = p->SubFldList[size_t(aLine - 1)];
  cStr name;
  p->ObjProps_Fld_Text(f.mFileID, f.mFldID, false, &name);
  name.Str_To_ANSI(aOut, aSize);
}

// A double click adds the subfield as a column.
void cSubFldTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  cObjProps *p = mPage ? mPage->Props() : nullptr;
  if (!p || !CurUtil_Can_Leave()) return;
  if (aLine >= 1 && aLine <= int32_t(p->SubFldList.size())) p->CurSubFld = aLine;
  if (aSector == 1 && wClickCount >= 2 && aLine >= 1) {
    Click_Reset();
    mPage->TableDataCPan_Add_Col();
  }
}

// ---- the columns ------------------------------------------------------------------------------

void cTableColTabl::TableColTabl_Refresh(bool aRedraw) {
  cObjProps *p = mPage ? mPage->Props() : nullptr;
  cTableCtrl *t = p ? p->ObjProps_Table() : nullptr;
  if (!t) return;
  const int32_t n = t->TableCtrl_Get_NumCols();
  if (mNumLines != n) Tabl_Set_Lines(uint16_t(n));
  // A width being typed keeps its cell; otherwise the model's column is chosen.
  const int32_t col = p->TableDataCPan_Cur_Col();
  if (col && mCur.mKind != TablCell_Text && (mCur.mLine != col || !mCur.mKind))
    Tabl_Select_Cell(kSectCol, 1, ObjpropstableWin_S16(col), false);
  if (aRedraw && mShown) Tabl_Inval_Cells();
}

bool cTableColTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  cObjProps *p = mPage ? mPage->Props() : nullptr;
  cTableCtrl *t = p ? p->ObjProps_Table() : nullptr;
  if (!t || aSector < kObjpropstableWinSectHandle || aSector > kSectWidth || aLine < 1 || aLine > t->TableCtrl_Get_NumCols())
    return false;
  return cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

// Choosing any cell of a line makes its column current; the summaries follow.
bool cTableColTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  cObjProps *p = mPage ? mPage->Props() : nullptr;
  const bool done = cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine);
  if (done && p && aLine >= 1) {
    p->CurCol = aLine;
    mPage->ObjPage_Refresh();
  }
  return done;
}

void cTableColTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  cObjProps *p = mPage ? mPage->Props() : nullptr;
  cTableCtrl *t = p ? p->ObjProps_Table() : nullptr;
  if (!t || aLine < 1 || aLine > t->TableCtrl_Get_NumCols()) return;
  if (aSector == kObjpropstableWinSectHandle) return Put_CStr("=", aOut, aSize);
  cStr text;
  if (aSector == kSectCol) t->TableCtrl_Get_Col_Label(aLine, &text);
  else if (aSector == kSectWidth) text.Str_Set_Long(t->TableCtrl_Get_Col_Width(aLine));
  text.Str_To_ANSI(aOut, aSize);
}

// A typed width: at least 30, and the table as wide as its columns.
void cTableColTabl::Tabl_Store_Cell_Text(int16_t aSector, int16_t, int16_t aLine, const cStr *aText) {
  cObjProps *p = mPage ? mPage->Props() : nullptr;
  if (!p || aSector != kSectWidth || aLine < 1) return;
  p->TableData_Set_Col_Width(aLine, aText);
  p->CurCol = aLine;
  // The cell still being edited shows the width taken.
  cTableCtrl *t = p->ObjProps_Table();
  if (mTE && t && mCur.mKind == TablCell_Text && mCur.mLine == aLine) {
    cStr w;
    w.Str_Set_Long(t->TableCtrl_Get_Col_Width(aLine));
    Tabl_Set_Port();
    mTE->TE_Set_Text(&w, 0, w.mLen);
  }
  Log_Cols(p);
  if (mShown) Tabl_Inval_Cells();
  mPage->cObjPropsPageCPan::ObjPage_Refresh();
}

// A double click on a column's subfield removes the column.
void cTableColTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  cObjProps *p = mPage ? mPage->Props() : nullptr;
  if (!p || !CurUtil_Can_Leave()) return;
  if (aSector == kSectCol && wClickCount >= 2 && aLine >= 1) {
    Click_Reset();
    p->CurCol = aLine;
    mPage->TableDataCPan_Remove_Col();
  }
}

// The table holds the order: the list's own move is not wanted.
bool cTableColTabl::Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) {
  cObjProps *p = mPage ? mPage->Props() : nullptr;
  cTableCtrl *t = p ? p->ObjProps_Table() : nullptr;
  if (!t || aLine < 1 || aTarget < 1) return false;
  const int32_t to = aTarget > t->TableCtrl_Get_NumCols() ? t->TableCtrl_Get_NumCols() : aTarget;
  t->TableCtrl_Move_Col(aLine, to);
  p->CurCol = to;
  Log_Cols(p);
  Tabl_Inval_Cells();
  mPage->ObjPage_Refresh();
  return false;
}

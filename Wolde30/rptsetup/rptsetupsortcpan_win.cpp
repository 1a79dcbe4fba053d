// Report Setup's Sort page: the keys with their drag handles and
// directions, the fields to sort by, and Clear (see rptsetupdlg.h).
#include <windows.h>

#include <cstring>

#include "msgloop.h"
#include "rptsetupdlg.h"
#include "str.h"

namespace {

enum : int16_t { kRptsetupsortcpanWinClearButt = 3 };

}  // namespace

void cRptSetupSortCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_Butt && aItemNum == kRptsetupsortcpanWinClearButt) {
    mDlg->mModel.mSort.SortPage_Clear();
    mDlg->mSortBy->Tabl_Scroll_To_Top(true);
    mDlg->RptSetupPnl_Refresh();
    return;
  }
  cCPan::CPan_Edit(aItemType, aItemNum);
}

bool cRptSetupSortByTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  const cSortPage &p = mDlg->mModel.mSort;
  if (aLine < 1 || aLine > p.SortPage_Num_Rows()) return false;
  SortLine l;
  if (aSector != SortSect_Fld && !(p.mSort->DBSort_Get_Line(aLine, &l) && l.FileID)) return false;
  return cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

bool cRptSetupSortByTabl::Tabl_Insert_Line(int16_t aLine, int16_t, int16_t, int16_t) {
  cSortPage &p = mDlg->mModel.mSort;
  const int32_t was = p.mSort ? p.mSort->DBSort_Num_Lines() : 0;
  p.SortPage_Insert_Line(aLine);
  return p.mSort && p.mSort->DBSort_Num_Lines() > was;
}

bool cRptSetupSortByTabl::Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) {
  const DBSort *sort = mDlg->mModel.mSort.mSort;
  const bool onKey = sort && aHit->mLine >= 1 && aHit->mLine <= sort->DBSort_Num_Lines();
  if (aHit->mSector == SortSect_Handle || GetKeyState(VK_SHIFT) < 0) {
    if (!onKey) return aHit->mSector != SortSect_Handle && cTablPnl::Tabl_Classify_Hit(aHit, aCursor);
    aHit->mKind = TablHit_DragLine;
    *aCursor = TablCur_Drag;
    return true;
  }
  return cTablPnl::Tabl_Classify_Hit(aHit, aCursor);
}

bool cRptSetupSortByTabl::Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) {
  mDlg->mModel.mSort.SortPage_Move(aLine, aTarget);
  Tabl_Inval_Cells();
  return false;
}

void cRptSetupSortByTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  const cSortPage &p = mDlg->mModel.mSort;
  if (aSize > 0) aOut[0] = 0;
  // the handle and direction are drawn (Util_Draw_Content)
  if (aSector == SortSect_Fld) {
    cStr t;
    p.SortPage_Cell_Text(aLine, &t);
    if (aSize > 0) t.Str_To_ANSI(aOut, aSize);
  }
}

// The field list takes the current line from the model: choosing there
// leaves this list, which forgets its current cell.
bool cRptSetupSortByTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (!cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine)) return false;
  mDlg->mModel.mSort.SortPage_Select(aLine, aSector);
  return true;
}

void cRptSetupSortByTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  cSortPage &p = mDlg->mModel.mSort;
  if (aSector == SortSect_Dir) p.SortPage_Click_Dir(aLine);
  p.SortPage_Select(aLine, aSector);
  Tabl_Inval_Cells();
}

bool cRptSetupSortByTabl::Util_Do_KeyDown() {
  cSortPage &p = mDlg->mModel.mSort;
  if ((wKeyCode == VK_DELETE || wKeyCode == VK_BACK) && mCur.mKind == TablCell_Selected &&
      mCur.mSector == SortSect_Fld) {
    p.SortPage_Select(mCur.mLine, SortSect_Fld);
    if (p.SortPage_Delete_Line()) mDlg->RptSetupPnl_Refresh();
    return true;
  }
  return cTablPnl::Util_Do_KeyDown();
}

void cRptSetupSortByTabl::Util_Draw_Content() {
  cTablPnl::Util_Draw_Content();
  DBSort *sort = mDlg->mModel.mSort.mSort;
  const int32_t n = sort ? sort->DBSort_Num_Lines() : 0;
  auto key = [sort](int32_t aLine, SortLine *aOut) { return sort->DBSort_Get_Line(aLine, aOut) && aOut->FileID; };
  RptSetupIcon_Over_Sector(this, SortSect_Handle, n, [&](int32_t aLine, const Rect &aCell) {
    SortLine l;
    if (key(aLine, &l)) RptSetupIcon_Handle(aCell);
  });
  RptSetupIcon_Over_Sector(this, SortSect_Dir, n, [&](int32_t aLine, const Rect &aCell) {
    SortLine l;
    if (key(aLine, &l)) RptSetupIcon_Arrow(aCell, l.SortDir == 2);
  });
}

void cRptSetupSortFldsTabl::Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  cStr t;
  mDlg->mModel.mSort.SortPage_List_Text(aLine, &t);
  if (aSize > 0) t.Str_To_ANSI(aOut, aSize);
}

// The chosen field goes to the key of the Sort By list's current line
// (the empty line after the keys appends one).
void cRptSetupSortFldsTabl::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  cSortPage &p = mDlg->mModel.mSort;
  cRptSetupSortByTabl *by = mDlg->mSortBy;
  if (by->mCur.mKind) p.SortPage_Select(by->mCur.mLine, SortSect_Fld);
  if (!p.SortPage_Choose_Fld(aLine)) return;
  by->Tabl_Set_Lines(uint16_t(p.SortPage_Num_Rows()));
  by->Tabl_Select_Cell(SortSect_Fld, 1, int16_t(p.mCurLine), false);
}

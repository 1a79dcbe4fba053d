// Report Setup's Search page: the criteria list, the chooser beside it
// that follows the current cell, Clear and the rule for fields with
// several lines (see rptsetupdlg.h).
#include <windows.h>

#include <cstring>

#include "applog.h"
#include "choiclmgr.h"
#include "fld.h"
#include "imdb.h"
#include "msgloop.h"
#include "popchoiclst.h"
#include "rptsetupdlg.h"
#include "uwnd.h"
#include "str.h"
#include "te.h"
#include "util.h"

namespace {

enum : int16_t { kRptsetupsearchcpanWinClearButt = 1 };
constexpr int16_t kChoiceCursor = 510;

void RptsetupsearchcpanWin_Put_Text(const cStr &aText, char *aOut, int32_t aSize) {
  if (aSize > 0) aText.Str_To_ANSI(aOut, aSize);
}

// The chooser list shows what its mode offers.
void RptsetupsearchcpanWin_Show_Chooser(cRptSetupSrchListTabl *aList, const cSearchPage &aPage) {
  aList->Tabl_Set_Sector_Title(1, aPage.mListMode);
  aList->Tabl_Set_Lines(uint16_t(aPage.SearchPage_Num_ListLines()));
}

}  // namespace

// ---- the panel ---------------------------------------------------------------------

void cRptSetupSearchCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cSearchPage &s = mDlg->mModel.mSearch;
  if (aItemType == CtlType_Butt && aItemNum == kRptsetupsearchcpanWinClearButt) {
    if (!CurUtil_Can_Leave()) return;
    CurUtil_Leave();
    s.SearchPage_Clear();
    mDlg->RptSetupPnl_Refresh();
    return;
  }
  if (aItemType == CtlType_RButt) {
    s.mRadio = aItemNum;
    SearchCPan_Show();
    return;
  }
  cCPan::CPan_Edit(aItemType, aItemNum);
}

void cRptSetupSearchCPan::SearchCPan_Show() {
  const cSearchPage &s = mDlg->mModel.mSearch;
  CPan_Set_Checked(CtlType_RButt, 1, 4, 0, false);
  if (s.mRadio >= 1 && s.mRadio <= 4) CPan_Set_Checked(CtlType_RButt, s.mRadio, s.mRadio, 0, true);
}

// ---- the criteria ----------------------------------------------------------------------

bool cRptSetupCritTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  const cSearchPage &s = mDlg->mModel.mSearch;
  if (aLine < 1 || aLine > s.SearchPage_Num_Rows()) return false;
  if (aSector != SrchSect_Fld) {
    SearchLine l;
    if (!s.mSrch->DBSearch_Get_Line(aLine, &l) || (!l.FileID && !l.FldID)) return false;
  }
  return cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

// A text cell opens through the model, which sets a comparer of "=" when
// the line had none. A cell reached by the keys that is not typed into (a
// bracket, a Field or an And/Or) becomes the search's current cell and the
// chooser offers the fields again, as a click there does; the keys toggle
// nothing.
bool cRptSetupCritTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  cSearchPage &s = mDlg->mModel.mSearch;
  const bool moved = !Tabl_Is_Cur_Cell(aKind, aSector, aColumn, aLine);
  if (aKind == TablCell_Text && moved) {
    if (!s.SearchPage_Click(aLine, aSector)) return false;
    RptsetupsearchcpanWin_Show_Chooser(mDlg->mSrchList, s);
  }
  if (!cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine)) return false;
  if (aKind == TablCell_Selected && moved) {
    s.mCurLine = aLine;
    s.mCurSect = aSector;
    s.mEditing = false;
    if (s.mListMode != SrchList_Flds) {
      s.mListMode = SrchList_Flds;
      RptsetupsearchcpanWin_Show_Chooser(mDlg->mSrchList, s);
    }
  }
  return true;
}

void cRptSetupCritTabl::Tabl_Editor_Made(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (aSector == SrchSect_Value) CritTabl_Offer_Choices(aColumn, aLine);
}

// A value of a field with ready-made values may be picked from them, in a
// list that drops under the cell.
void cRptSetupCritTabl::CritTabl_Offer_Choices(int16_t aColumn, int16_t aLine) {
  SearchLine l;
  if (!mTE || mTE->mChoicLst || !mWnd || !mDlg->mDB || !mDlg->mModel.mSearch.mSrch->DBSearch_Get_Line(aLine, &l)) return;
  cFld *f = mDlg->mDB->DB_Get_Fld(l.FileID, l.FldID);
  if (!f || !f->mChoicLMgr || ChoicLMgr_Num_Strs(f->mChoicLMgr) < 1 ||
      !PopChoicLst_New(new cPopChoicLst, mTE, mWnd, Tabl_Get_Cell_Rect(SrchSect_Value, aColumn, aLine, false),
                       f->mChoicLMgr->mStrs))
    return;
  int32_t v[3] = {aLine, l.FldID, ChoicLMgr_Num_Strs(f->mChoicLMgr)};
  AppLog_Line_Nums("criteria choices ", 3, v);
}

bool cRptSetupCritTabl::Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) {
  if (!cTablPnl::Tabl_Classify_Hit(aHit, aCursor)) return false;
  if (aHit->mSector == SrchSect_Comp && !Tabl_Is_Cur_Cell(TablCell_Text, aHit->mSector, aHit->mColumn, aHit->mLine))
    *aCursor = kChoiceCursor;
  // The log tells the pointer as it changes.
  static int16_t shown = 0;
  if (*aCursor != shown) {
    int32_t n[1] = {shown = *aCursor};
    AppLog_Line_Nums("criteria cursor ", 1, n);
  }
  return true;
}

bool cRptSetupCritTabl::Tabl_VDate_Cell(int16_t aSector, int16_t, int16_t aLine) {
  cSearchPage &s = mDlg->mModel.mSearch;
  if (!mTE) return true;
  cStr text;
  mTE->TE_Get_Text(&text);
  s.mCurLine = aLine;
  s.mCurSect = aSector;
  s.mEditing = true;
  bool ok = s.SearchPage_End_Edit(&text);
  if (!ok) MessageBeep(MB_ICONASTERISK);
  return ok;
}

void cRptSetupCritTabl::Util_Leave() {
  cTablPnl::Util_Leave();
  mDlg->mModel.mSearch.mEditing = false;
  Tabl_Inval_Cells();
}

bool cRptSetupCritTabl::Tabl_Insert_Line(int16_t aLine, int16_t, int16_t, int16_t) {
  cSearchPage &p = mDlg->mModel.mSearch;
  const int32_t was = p.SearchPage_Num_Rows();
  p.SearchPage_Insert_Line(aLine);
  return p.SearchPage_Num_Rows() > was;
}

void cRptSetupCritTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  cStr t;
  mDlg->mModel.mSearch.SearchPage_Cell_Text(aLine, aSector, &t);
  RptsetupsearchcpanWin_Put_Text(t, aOut, aSize);
}

void cRptSetupCritTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  cSearchPage &s = mDlg->mModel.mSearch;
  if (aSector == SrchSect_Comp || aSector == SrchSect_Value) {
    // The click opened the cell; the first one (not a click within the open
    // cell) makes it the search's current cell as Tab does: the chooser
    // offers comparers or values, and a line without comparer gets "=",
    // shown selected in the open cell.
    if (s.mEditing && s.mCurLine == aLine && s.mCurSect == aSector) return;
    if (!s.SearchPage_Click(aLine, aSector)) return;
    RptsetupsearchcpanWin_Show_Chooser(mDlg->mSrchList, s);
    if (aSector == SrchSect_Comp) Tabl_Reload_Cell_TE();
    return;
  }
  if (!s.SearchPage_Click(aLine, aSector)) return;
  RptsetupsearchcpanWin_Show_Chooser(mDlg->mSrchList, s);
  Tabl_Inval_Cells();
}

// Backspace or Delete on a Field cell takes the criterion out.
bool cRptSetupCritTabl::Util_Do_KeyDown() {
  cSearchPage &s = mDlg->mModel.mSearch;
  if ((wKeyCode == VK_DELETE || wKeyCode == VK_BACK) && mCur.mKind == TablCell_Selected &&
      mCur.mSector == SrchSect_Fld) {
    s.mCurLine = mCur.mLine;
    s.mCurSect = SrchSect_Fld;
    s.mEditing = false;
    if (s.SearchPage_Delete_Line()) mDlg->RptSetupPnl_Refresh();
    return true;
  }
  return cTablPnl::Util_Do_KeyDown();
}

void cRptSetupCritTabl::CritTabl_Show_Cur() {
  cSearchPage &s = mDlg->mModel.mSearch;
  bool editing = s.mEditing;
  int16_t sect = s.mCurSect;
  int32_t line = s.mCurLine;
  Tabl_Set_Lines(uint16_t(s.SearchPage_Num_Rows()));
  if (sect == SrchSect_Comp || sect == SrchSect_Value) Tabl_Edit_Cell(sect, 1, int16_t(line));
  else Tabl_Select_Cell(sect, 1, int16_t(line), false);
  s.mEditing = editing;
  Tabl_Inval_Cells();
}

// ---- the chooser list ------------------------------------------------------------------

void cRptSetupSrchListTabl::Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  cStr t;
  mDlg->mModel.mSearch.SearchPage_List_Text(aLine, &t);
  RptsetupsearchcpanWin_Put_Text(t, aOut, aSize);
}

// A choice goes into the criteria's current line; an open cell is ended
// first and must accept its text.
void cRptSetupSrchListTabl::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  cSearchPage &s = mDlg->mModel.mSearch;
  cRptSetupCritTabl *crit = mDlg->mCrit;
  int32_t line = crit->mCur.mKind ? crit->mCur.mLine : s.mCurLine;
  int16_t sect = crit->mCur.mKind ? crit->mCur.mSector : s.mCurSect;
  if (crit->mCur.mKind == TablCell_Text && !crit->Util_Can_Leave()) return;
  s.mCurLine = line;
  s.mCurSect = sect;
  s.mEditing = false;
  if (!s.SearchPage_List_Click(aLine)) MessageBeep(MB_ICONASTERISK);
  crit->Tabl_Set_Lines(uint16_t(s.SearchPage_Num_Rows()));
  crit->Tabl_Select_Cell(s.mCurSect, 1, int16_t(s.mCurLine), false);
  Tabl_Set_Sector_Title(1, s.mListMode);
  Tabl_Set_Lines(uint16_t(s.SearchPage_Num_ListLines()));
}

bool cRptSetupSrchListTabl::Util_Move_Focus(int16_t aDir) {
  const int16_t was = mCur.mKind ? mCur.mLine : 0;
  if (!cTablPnl::Util_Move_Focus(aDir)) return false;
  if (mCur.mKind == TablCell_Selected && mCur.mLine != was) Tabl_Cell_Clicked(1, 1, mCur.mLine);
  return true;
}

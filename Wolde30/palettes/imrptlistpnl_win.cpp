// The Reports and Views tabs' lists (see imrptlistpnl.h).
#include "imrptlistpnl.h"

#include <windows.h>

#include <cstring>

#include "applists.h"
#include "dockcalc.h"
#include "formmgr.h"
#include "imdb.h"
#include "imdocwnd.h"
#include "impaltabs.h"
#include "imsre.h"
#include "imsrpt.h"
#include "orgformsdlg.h"
#include "orgrptsdlg.h"
#include "pnllists.h"
#include "rectpt.h"
#include "uwnd.h"

namespace {

constexpr int16_t kRptIcon = 3568, kViewIcon = 3567;
constexpr int16_t kViewTipItem = 9, kRptTipItem = 10;   // of the tips (list 9 NavPnl_ResID): "View: ", "Report: "
constexpr char kIndent[] = "      ";   // room for the line's icon

void Put(const cStr &aText, bool aIndent, char *aOut, int32_t aSize) {
  if (aSize < 1) return;
  aOut[0] = 0;
  char buf[300] = {};
  aText.Str_To_ANSI(buf, sizeof buf);
  if (aIndent) strncat(aOut, kIndent, size_t(aSize - 1));
  strncat(aOut, buf, size_t(aSize - 1) - strlen(aOut));
}

void Put_Res(int16_t aItem, char *aOut, int32_t aSize) {
  cStr text;
  text.Str_Get_StrList_Item(6, NavPnl_ResID, aItem);
  Put(text, false, aOut, aSize);
}

cIMDB *ImrptlistpnlWin_Front_DB() {
  cIMDocWnd *w = PalTab_Front_Wnd();
  return w ? w->DocWnd_DB() : nullptr;
}

cFormMgr *Front_Forms() {
  cIMDB *db = ImrptlistpnlWin_Front_DB();
  return db ? dynamic_cast<cFormMgr *>(db->mFormMgr) : nullptr;
}

// The shown form's position in the front document's forms (0: none).
int32_t Shown_Form_Pos() {
  cIMDocWnd *w = PalTab_Front_Wnd();
  cIMSRpt *rpt = PalTab_Front_Rpt();
  cFormMgr *forms = Front_Forms();
  return w && w->mFormView && rpt && forms ? forms->FormMgr_Get_Pos(uint32_t(rpt->FormID)) : 0;
}

// A separator line of a pop-up matrix, as the menus write it.
void Sep_Text(cStr *aOut) {
  aOut->Str_Get_ResStr(PUMenu_Str_List, 3);
  if (aOut->Str_Is_Empty()) aOut->Str_Set_CStr("(-");
}

// The cell text of a report line as the pop-up shows it: the name, the
// menus' separator, or the Organize entry.
void Rpt_Cell_Text(uint16_t aID, cStr *aOut) {
  aOut->Str_Clear();
  if (aID == RptList_Sep) return Sep_Text(aOut);
  if (aID == RptList_Organize) {
    aOut->Str_Get_StrList_Item(6, NavPnl_ResID, 2);
    return;
  }
  cIMDB *db = ImrptlistpnlWin_Front_DB();
  if (cDBRpt *rpt = db ? db->DB_Get_Rpt(aID) : nullptr) rpt->DBRpt_Get_Name(aOut);
}

void View_Cell_Text(int32_t aLine, cStr *aOut) {
  aOut->Str_Clear();
  if (aLine == ViewList_Sep) return Sep_Text(aOut);
  if (aLine == ViewList_Organize || aLine == ViewList_Report) {
    aOut->Str_Get_StrList_Item(6, NavPnl_ResID, aLine == ViewList_Report ? 1 : 4);
    return;
  }
  cFormMgr *forms = Front_Forms();
  if (forms && aLine >= 1 && aLine <= forms->FormMgr_Get_NumForms()) forms->FormMgr_Get_Name_At_Pos(aLine, aOut);
}

}  // namespace

// ---- the Reports list ---------------------------------------------------------------

cIMRptList::cIMRptList()
    : cIMPalList({RptList_Sep, RptList_Organize, kRptIcon, 3, "reports list", kRptTipItem, false}) {}

void cIMRptList::Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  const int32_t id = PalList_Line(aLine);
  if (id == RptList_Sep) return;
  if (id == RptList_Organize) return Put_Res(2, aOut, aSize);
  cIMDB *db = ImrptlistpnlWin_Front_DB();
  cDBRpt *rpt = db ? db->DB_Get_Rpt(uint16_t(id)) : nullptr;
  if (!rpt) return;
  cStr name;
  rpt->DBRpt_Get_Name(&name);
  Put(name, true, aOut, aSize);
}

void cIMRptList::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  if (!PalTab_Front_Wnd() || aLine < 1 || size_t(aLine) > mLines.size()) return;
  PalList_Log_Chosen(aLine);
  RptList_Choose(PalList_Line(aLine));
}

void RptList_Choose(int32_t aID) {
  cIMDocWnd *w = PalTab_Front_Wnd();
  if (!w) return;
  if (aID == RptList_Organize) {
    OrgRpts_Open(w->DocWnd_DB());
    return;
  }
  cIMSRpt *front = PalTab_Front_Rpt();
  if (aID == RptList_Sep || (front && front->mRptID == aID) || !w->DocWnd_DB()->DB_Get_Rpt(uint16_t(aID))) return;
  if (!CurUtil_Can_Leave()) return;
  DocWnd_Show_Rpt(w, uint16_t(aID));
  PalTab_VDate(0);
}

void cIMRptList::RptsTab_VDate() {
  cIMDB *db = ImrptlistpnlWin_Front_DB();
  if (!db) return;
  cIMSRpt *front = PalTab_Front_Rpt();
  const uint16_t frontID = front ? front->mRptID : 0;
  const std::vector<uint16_t> ids = RptList_Build(db, frontID);
  PalList_Show(std::vector<int32_t>(ids.begin(), ids.end()), RptList_Line_Of(ids, frontID));
}

// ---- the Views list -----------------------------------------------------------------

cIMViewList::cIMViewList()
    : cIMPalList({ViewList_Sep, ViewList_Organize, kViewIcon, 2, "views list", kViewTipItem, true}) {}

void cIMViewList::Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  if (aLine < 1 || size_t(aLine) > mLines.size()) return;
  const int32_t v = PalList_Line(aLine);
  if (v == ViewList_Sep) return;
  if (v == ViewList_Organize) return Put_Res(4, aOut, aSize);
  cStr name;
  if (v == ViewList_Report) {
    name.Str_Get_StrList_Item(6, NavPnl_ResID, 1);
  } else {
    cFormMgr *forms = Front_Forms();
    if (!forms || v > forms->FormMgr_Get_NumForms()) return;
    forms->FormMgr_Get_Name_At_Pos(v, &name);
  }
  Put(name, true, aOut, aSize);
}

void ViewList_Choose(int32_t aLine) {
  cIMDocWnd *w = PalTab_Front_Wnd();
  cIMSRE *view = PalTab_Front_View();
  if (!w || !view || !CurUtil_Can_Leave()) return;
  if (aLine == ViewList_Report) {
    DocWnd_Close_FormView(w, true);
  } else if (aLine == ViewList_Organize) {
    OrgForms_Open(w->DocWnd_DB());
    return;
  } else if (aLine > 0) {
    cFormMgr *forms = Front_Forms();
    if (!forms || aLine > forms->FormMgr_Get_NumForms() || aLine == Shown_Form_Pos()) return;
    IMSRE_Show_Form(view, int32_t(forms->FormMgr_Get_FormID(aLine)));
  } else {
    return;
  }
  PalTab_VDate(0);
}

void cIMViewList::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  if (aLine < 1 || size_t(aLine) > mLines.size()) return;
  PalList_Log_Chosen(aLine);
  ViewList_Choose(PalList_Line(aLine));
}

void cIMViewList::ViewsTab_VDate() {
  if (!ImrptlistpnlWin_Front_DB()) return;
  cIMSRpt *rpt = PalTab_Front_Rpt();
  cIMDocWnd *w = PalTab_Front_Wnd();
  const uint32_t shownID = rpt && w && w->mFormView ? uint32_t(rpt->FormID) : 0;
  std::vector<int32_t> lines = ViewList_Build(Front_Forms(), shownID);
  const int32_t cur = ViewList_Line_Of(lines, Shown_Form_Pos());
  PalList_Show(std::move(lines), cur);
}

// ---- the pop-ups ---------------------------------------------------------------------

cIMRptPopPnl::cIMRptPopPnl() : cIMPalPopPnl({"reports pop-up", kRptTipItem}) {}

void cIMRptPopPnl::CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  if (aNum != PalPop_Matrix) return cIMPalPopPnl::CPan_Get_PUMatrix_Cell_Text(aNum, aCell, aOut);
  aOut->Str_Clear();
  if (aCell >= 1 && size_t(aCell) <= mLines.size()) Rpt_Cell_Text(mLines[size_t(aCell - 1)], aOut);
}

void cIMRptPopPnl::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                                           bool aOpen) {
  if (aOpen || aNum != PalPop_Matrix || aCellNum < 1)
    return cIMPalPopPnl::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aOpen);
  PalPop_Draw_Face(aRec, aCell, aCellNum, kRptIcon, 3);
}

bool cIMRptPopPnl::PalPop_Cell_Enabled(int16_t aCell) {
  return aCell >= 1 && size_t(aCell) <= mLines.size() && RptList_Selectable(mLines[size_t(aCell - 1)]);
}

void cIMRptPopPnl::PalPop_Choose(int16_t aCell) {
  if (aCell >= 1 && size_t(aCell) <= mLines.size()) RptList_Choose(mLines[size_t(aCell - 1)]);
}

void cIMRptPopPnl::RptPop_VDate() {
  cIMDB *db = ImrptlistpnlWin_Front_DB();
  if (!db) return;
  cIMSRpt *front = PalTab_Front_Rpt();
  const uint16_t frontID = front ? front->mRptID : 0;
  mLines = RptList_Build(db, frontID);
  PalPop_Set(int32_t(mLines.size()), RptList_Line_Of(mLines, frontID));
}

cIMViewPopPnl::cIMViewPopPnl() : cIMPalPopPnl({"views pop-up", kViewTipItem}) {}

void cIMViewPopPnl::CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  if (aNum != PalPop_Matrix) return cIMPalPopPnl::CPan_Get_PUMatrix_Cell_Text(aNum, aCell, aOut);
  aOut->Str_Clear();
  if (aCell >= 1 && size_t(aCell) <= mLines.size()) View_Cell_Text(mLines[size_t(aCell - 1)], aOut);
}

void cIMViewPopPnl::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell,
                                            int16_t aCellNum, bool aOpen) {
  if (aOpen || aNum != PalPop_Matrix || aCellNum < 1)
    return cIMPalPopPnl::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aOpen);
  const bool organize = size_t(aCellNum) <= mLines.size() && mLines[size_t(aCellNum - 1)] == ViewList_Organize;
  PalPop_Draw_Face(aRec, aCell, aCellNum, organize ? 0 : kViewIcon, 2);
}

bool cIMViewPopPnl::PalPop_Cell_Enabled(int16_t aCell) {
  return aCell >= 1 && size_t(aCell) <= mLines.size() && ViewList_Selectable(mLines[size_t(aCell - 1)]);
}

void cIMViewPopPnl::PalPop_Choose(int16_t aCell) {
  if (aCell >= 1 && size_t(aCell) <= mLines.size()) ViewList_Choose(mLines[size_t(aCell - 1)]);
}

void cIMViewPopPnl::ViewPop_VDate() {
  if (!ImrptlistpnlWin_Front_DB()) return;
  cIMSRpt *rpt = PalTab_Front_Rpt();
  cIMDocWnd *w = PalTab_Front_Wnd();
  const uint32_t shownID = rpt && w && w->mFormView ? uint32_t(rpt->FormID) : 0;
  mLines = ViewList_Build(Front_Forms(), shownID);
  PalPop_Set(int32_t(mLines.size()), ViewList_Line_Of(mLines, Shown_Form_Pos()));
}

// ---- the tabs -------------------------------------------------------------------------

bool cIMRptsTab::CtrlTab_Can_Size(int16_t aSide) { return aSide == Dock_Float || Dock_Is_Vert(aSide); }

void cIMRptsTab::CtrlTab_Make_Pnls() {
  cIMRptList *list = nullptr;
  cIMRptPopPnl *pop = nullptr;
  ListPop_Make_Pnls(&list, &pop);
  if (list) list->RptsTab_VDate();
  if (pop) pop->RptPop_VDate();
}

void cIMRptsTab::CtrlTab_VDate_Controls() {
  if (auto *list = dynamic_cast<cIMRptList *>(CtrlTab_Get_Pnl(int16_t(RptList_ResID)))) list->RptsTab_VDate();
  if (auto *pop = dynamic_cast<cIMRptPopPnl *>(CtrlTab_Get_Pnl(RptPop_ResID))) pop->RptPop_VDate();
}

bool cIMViewsTab::CtrlTab_Can_Size(int16_t aSide) { return aSide == Dock_Float || Dock_Is_Vert(aSide); }

void cIMViewsTab::CtrlTab_Make_Pnls() {
  cIMViewList *list = nullptr;
  cIMViewPopPnl *pop = nullptr;
  ListPop_Make_Pnls(&list, &pop);
  if (list) list->ViewsTab_VDate();
  if (pop) pop->ViewPop_VDate();
}

void cIMViewsTab::CtrlTab_VDate_Controls() {
  if (auto *list = dynamic_cast<cIMViewList *>(CtrlTab_Get_Pnl(int16_t(ViewList_ResID)))) list->ViewsTab_VDate();
  if (auto *pop = dynamic_cast<cIMViewPopPnl *>(CtrlTab_Get_Pnl(ViewPop_ResID))) pop->ViewPop_VDate();
}

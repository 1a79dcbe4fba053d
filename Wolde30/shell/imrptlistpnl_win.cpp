// The Reports and Views tabs' lists (see imrptlistpnl.h).
#include "imrptlistpnl.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "applog.h"
#include "dockcalc.h"
#include "formmgr.h"
#include "grbitmap.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "imdb.h"
#include "imdocwnd.h"
#include "impaltabs.h"
#include "imsre.h"
#include "imsrpt.h"
#include "orgformsdlg.h"
#include "orgrptsdlg.h"
#include "rectpt.h"
#include "uwnd.h"

namespace {

constexpr int16_t kTextList = 3550;   // kind 6: "Report View", "Organize Reports...", -, "Organize Forms..."
constexpr int16_t kRptIcon = 3568, kViewIcon = 3567;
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
  text.Str_Get_StrList_Item(6, kTextList, aItem);
  Put(text, false, aOut, aSize);
}

cIMDB *Front_DB() {
  cIMDocWnd *w = PalTab_Front_Wnd();
  return w ? w->DocWnd_DB() : nullptr;
}

cFormMgr *Front_Forms() {
  cIMDB *db = Front_DB();
  return db ? dynamic_cast<cFormMgr *>(db->mFormMgr) : nullptr;
}

// The shown form's position in the front document's forms (0: none).
int32_t Shown_Form_Pos() {
  cIMDocWnd *w = PalTab_Front_Wnd();
  cIMSRpt *rpt = PalTab_Front_Rpt();
  cFormMgr *forms = Front_Forms();
  return w && w->mFormView && rpt && forms ? forms->FormMgr_Get_Pos(uint32_t(rpt->FormID)) : 0;
}

// A list's place in the palette: its definition's size, stretched down a
// side dock that it may fill (never below that size).
Rect Fit(cTablPnl *aList, const Rect &aOffer, int16_t aSide, bool aFill) {
  Rect r = PalTab_Fit(aList, aOffer);
  if (aFill && Dock_Is_Vert(aSide) && aOffer.bottom > r.bottom)
    r.bottom = std::max(r.bottom, aList->Tabl_Fit_Bottom(aOffer.top, aOffer.bottom, true));
  return r;
}

// A separator line: a grey rule across the middle of its cell.
void Draw_Rule(const Rect &aCell) {
  const int16_t y = int16_t((aCell.top + aCell.bottom) / 2);
  Gr_Set_Color(RGB(128, 128, 128));
  Gr_Paint_Rect(Rect{int16_t(aCell.left + 2), y, int16_t(aCell.right - 2), int16_t(y + 1)});
}

void Draw_Icon_At(const Rect &aCell, int16_t dx, int16_t dy, int16_t aIcon) {
  Gr_Draw_Icon(Rect{int16_t(aCell.left + dx), int16_t(aCell.top + dy), int16_t(aCell.left + dx + 16),
                    int16_t(aCell.top + dy + 16)},
               Align_Left | Align_Top, 16, aIcon);
}

// Each shown line's cell, clipped to the cells.
template <class F>
void Over_Lines(cTablPnl *aList, int32_t aLines, F aDraw) {
  if (!aList->mShown) return;
  const int32_t last = std::min<int32_t>(aList->mFirstLine + aList->mVisLines - 1, aLines);
  for (int32_t l = aList->mFirstLine; l <= last; ++l) {
    Rect r = aList->Tabl_Get_Cell_Rect(1, 1, l, true), clip;
    if (!Rect_Intersect(aList->mCells, r, &clip)) continue;
    Gr_Set_Clip_Rect(clip, false);
    aDraw(l, r);
    Gr_Clip_To_Port();
  }
}

template <class T>
T *Make_List(cCtrlTab *aTab, int16_t aResID) {
  cUWnd *w = aTab->CtrlTab_Get_UWnd();
  if (!w || aTab->CtrlTab_Get_Pnl(aResID)) return nullptr;
  auto *list = static_cast<T *>(Util_New(new T, Rect{0, 0, 0, 0}, UtilKind_Tabl));
  if (!list) return nullptr;
  list->Util_Set_ResID(aResID);
  if (list->Tabl_Load_Res(aResID) || !w->UWnd_Insert_Util(list, aResID, 0)) {
    Disp_Obj(list);
    return nullptr;
  }
  if (aTab->CtrlTab_Num_Pnls() == 0) aTab->CtrlTab_Add_Pnl(list);
  return list;
}

void Log_Line(const char *aHead, int32_t aLine, const char *aText) {
  UniChar text[300];
  cStr s(aText);
  s.Str_Copy_To_Wide(text, 299, true);
  char head[64];
  snprintf(head, sizeof head, "%s%d: ", aHead, int(aLine));
  AppLog_Line_W(head, text);
}

}  // namespace

// ---- the Reports list ---------------------------------------------------------------

bool cIMRptList::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  return aLine >= 1 && size_t(aLine) <= mLines.size() && RptList_Selectable(mLines[size_t(aLine - 1)]) &&
         cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

void cIMRptList::Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  if (aLine < 1 || size_t(aLine) > mLines.size()) return;
  const uint16_t id = mLines[size_t(aLine - 1)];
  if (id == RptList_Sep) return;
  if (id == RptList_Organize) return Put_Res(2, aOut, aSize);
  cIMDB *db = Front_DB();
  cDBRpt *rpt = db ? db->DB_Get_Rpt(id) : nullptr;
  if (!rpt) return;
  cStr name;
  rpt->DBRpt_Get_Name(&name);
  Put(name, true, aOut, aSize);
}

void cIMRptList::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  cIMDocWnd *w = PalTab_Front_Wnd();
  if (!w || aLine < 1 || size_t(aLine) > mLines.size()) return;
  const uint16_t id = mLines[size_t(aLine - 1)];
  char text[300];
  Tabl_Get_Cell_Text(1, 1, aLine, text, sizeof text);
  Log_Line("reports list chosen ", aLine, text);
  if (id == RptList_Organize) {
    OrgRpts_Open(w->DocWnd_DB());
    return;
  }
  cIMSRpt *front = PalTab_Front_Rpt();
  if (id == RptList_Sep || (front && front->mRptID == id) || !w->DocWnd_DB()->DB_Get_Rpt(id)) return;
  if (!CurUtil_Can_Leave()) return;
  DocWnd_Show_Rpt(w, id);
  PalTab_VDate(0);
}

void cIMRptList::Util_Draw_Content() {
  cTablPnl::Util_Draw_Content();
  Over_Lines(this, int32_t(mLines.size()), [this](int32_t aLine, const Rect &aCell) {
    const uint16_t id = mLines[size_t(aLine - 1)];
    if (id == RptList_Sep) Draw_Rule(aCell);
    else if (id != RptList_Organize) Draw_Icon_At(aCell, 3, 1, kRptIcon);
  });
}

Rect *cIMRptList::Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t aSide, intptr_t aFill, intptr_t) {
  *aOut = Fit(this, *reinterpret_cast<const Rect *>(aOffer), int16_t(aSide), aFill != 0);
  return aOut;
}

void cIMRptList::RptsTab_VDate() {
  cIMDB *db = Front_DB();
  if (!db) return;
  cIMSRpt *front = PalTab_Front_Rpt();
  const uint16_t frontID = front ? front->mRptID : 0;
  mLines = RptList_Build(db, frontID);
  Tabl_Set_Lines(uint16_t(mLines.size()));
  const int32_t cur = RptList_Line_Of(mLines, frontID);
  {
    PalTab_Keep_CurUtil keep;
    Tabl_Select_Cell(1, 1, int16_t(cur), false);
  }
  Tabl_Inval_Cells();
  char text[300];
  for (size_t i = 1; i <= mLines.size(); ++i) {
    Tabl_Get_Cell_Text(1, 1, int16_t(i), text, sizeof text);
    Log_Line(int32_t(i) == cur ? "reports list line* " : "reports list line ", int32_t(i), text);
  }
  PalTab_Log_Place("reports list at ", this);
}

// ---- the Views list -----------------------------------------------------------------

bool cIMViewList::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  return aLine >= 1 && size_t(aLine) <= mLines.size() && ViewList_Selectable(mLines[size_t(aLine - 1)]) &&
         cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

void cIMViewList::Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  if (aLine < 1 || size_t(aLine) > mLines.size()) return;
  const int32_t v = mLines[size_t(aLine - 1)];
  if (v == ViewList_Sep) return;
  if (v == ViewList_Organize) return Put_Res(4, aOut, aSize);
  cStr name;
  if (v == ViewList_Report) {
    name.Str_Get_StrList_Item(6, kTextList, 1);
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
    DocWnd_Close_FormView(w, true, false);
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
  char text[300];
  Tabl_Get_Cell_Text(1, 1, aLine, text, sizeof text);
  Log_Line("views list chosen ", aLine, text);
  ViewList_Choose(mLines[size_t(aLine - 1)]);
}

void cIMViewList::Util_Draw_Content() {
  cTablPnl::Util_Draw_Content();
  Over_Lines(this, int32_t(mLines.size()), [this](int32_t aLine, const Rect &aCell) {
    const int32_t v = mLines[size_t(aLine - 1)];
    if (v == ViewList_Sep) Draw_Rule(aCell);
    else if (v != ViewList_Organize) Draw_Icon_At(aCell, 2, 1, kViewIcon);
  });
}

Rect *cIMViewList::Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t aSide, intptr_t aFill, intptr_t) {
  *aOut = Fit(this, *reinterpret_cast<const Rect *>(aOffer), int16_t(aSide), aFill != 0);
  return aOut;
}

void cIMViewList::ViewsTab_VDate() {
  if (!Front_DB()) return;
  cIMSRpt *rpt = PalTab_Front_Rpt();
  cIMDocWnd *w = PalTab_Front_Wnd();
  const uint32_t shownID = rpt && w && w->mFormView ? uint32_t(rpt->FormID) : 0;
  mLines = ViewList_Build(Front_Forms(), shownID);
  Tabl_Set_Lines(uint16_t(mLines.size()));
  const int32_t cur = ViewList_Line_Of(mLines, Shown_Form_Pos());
  {
    PalTab_Keep_CurUtil keep;
    Tabl_Select_Cell(1, 1, int16_t(cur), false);
  }
  Tabl_Inval_Cells();
  char text[300];
  for (size_t i = 1; i <= mLines.size(); ++i) {
    Tabl_Get_Cell_Text(1, 1, int16_t(i), text, sizeof text);
    Log_Line(int32_t(i) == cur ? "views list line* " : "views list line ", int32_t(i), text);
  }
  PalTab_Log_Place("views list at ", this);
}

void cIMRptList::Util_Set_Rect(const Rect &aRect, int16_t aUnused, bool aInval) {
  const bool moved = aRect.left != cUtil::mRect.left || aRect.top != cUtil::mRect.top;
  cTablPnl::Util_Set_Rect(aRect, aUnused, aInval);
  if (moved) PalTab_Log_Place("reports list at ", this);
}

void cIMViewList::Util_Set_Rect(const Rect &aRect, int16_t aUnused, bool aInval) {
  const bool moved = aRect.left != cUtil::mRect.left || aRect.top != cUtil::mRect.top;
  cTablPnl::Util_Set_Rect(aRect, aUnused, aInval);
  if (moved) PalTab_Log_Place("views list at ", this);
}

// ---- the tabs -------------------------------------------------------------------------

bool cIMRptsTab::CtrlTab_Can_Size(int16_t aSide) { return aSide == Dock_Float || Dock_Is_Vert(aSide); }

void cIMRptsTab::CtrlTab_Make_Pnls() {
  if (auto *list = Make_List<cIMRptList>(this, int16_t(RptList_ResID))) list->RptsTab_VDate();
}

void cIMRptsTab::CtrlTab_VDate_Controls() {
  if (auto *list = dynamic_cast<cIMRptList *>(CtrlTab_Get_Pnl(int16_t(RptList_ResID)))) list->RptsTab_VDate();
}

bool cIMViewsTab::CtrlTab_Can_Size(int16_t aSide) { return aSide == Dock_Float || Dock_Is_Vert(aSide); }

void cIMViewsTab::CtrlTab_Make_Pnls() {
  if (auto *list = Make_List<cIMViewList>(this, int16_t(ViewList_ResID))) list->ViewsTab_VDate();
}

void cIMViewsTab::CtrlTab_VDate_Controls() {
  if (auto *list = dynamic_cast<cIMViewList *>(CtrlTab_Get_Pnl(int16_t(ViewList_ResID)))) list->ViewsTab_VDate();
}

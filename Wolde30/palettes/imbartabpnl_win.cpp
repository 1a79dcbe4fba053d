// The Bars tab's list (see imbartabpnl.h).
#include "imbartabpnl.h"

#include <windows.h>

#include <algorithm>

#include "applog.h"
#include "bartab.h"
#include "grbardraw.h"
#include "grclip.h"
#include "grstate.h"
#include "imbarmenus.h"
#include "imdocwnd.h"
#include "impaltabs.h"
#include "imsrpt.h"
#include "rectpt.h"
#include "rptsetupdlg.h"
#include "tbxinput.h"
#include "uwnd.h"

void cBarPalTabl::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  cIMSRpt *rpt = PalTab_Front_Rpt();
  cIMDocWnd *w = PalTab_Front_Wnd();
  if (!rpt || !w || aLine < 1 || aLine > BarTab_Num_Lines(rpt)) return;
  IMSRpt_Set_CurBarDef(rpt, aLine);
  int32_t v[1] = {aLine};
  AppLog_Line_Nums("bars list chosen ", 1, v);
  if (Mouse_Click_Count() >= 2) RptSetup_Show_Bar(w->DocWnd_DB(), rpt, 0);
}

bool cBarPalTabl::Util_Context_Click(Pt aPt) {
  cIMSRpt *rpt = PalTab_Front_Rpt();
  int16_t sector = 0, column = 0, line = 0;
  if (!rpt || !CurUtil_Can_Leave() || !Tabl_Find_Cell(aPt, false, &sector, &column, &line) || line < 1 ||
      line > BarTab_Num_Lines(rpt))
    return true;
  Tabl_Select_Cell(sector, column, line, false);
  Tabl_Cell_Clicked(sector, column, line);
  Do_BarTab_ContextMenu(aPt, line);
  return true;
}

void cBarPalTabl::Util_Draw_Content() {
  cTablPnl::Util_Draw_Content();
  cIMSRpt *rpt = PalTab_Front_Rpt();
  if (!mShown || !rpt) return;
  const int32_t last = std::min<int32_t>(mFirstLine + mVisLines - 1, BarTab_Num_Lines(rpt));
  for (int32_t l = mFirstLine; l <= last; ++l) {
    Rect r = Tabl_Get_Cell_Rect(1, 1, l, true), clip;
    GrBarDraw bar;
    if (!Rect_Intersect(mCells, r, &clip) || !BarTab_Sample(rpt, l, r, &bar)) continue;
    Gr_Set_Clip_Rect(clip, false);
    GrBarDraw_Draw(bar);
    Gr_Clip_To_Port();
  }
}

Rect *cBarPalTabl::Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t, intptr_t) {
  *aOut = PalTab_Fit(this, *reinterpret_cast<const Rect *>(aOffer));
  return aOut;
}

void cBarPalTabl::BarTab_Update() {
  cIMSRpt *rpt = PalTab_Front_Rpt();
  const int32_t n = BarTab_Num_Lines(rpt), sel = BarTab_Selected(rpt);
  Tabl_Set_Lines(uint16_t(n));
  PalTab_Keep_CurUtil keep;
  Tabl_Set_Enabled(n > 0);
  if (sel > 0) Tabl_Select_Cell(1, 1, int16_t(sel), false);
  Tabl_Scroll_To_Line(1);
  Tabl_Inval_Cells();
  int32_t v[2] = {n, sel};
  AppLog_Line_Nums("bars list ", 2, v);
  PalTab_Log_Place("bars list at ", this);
}

cBarPalCPan::cBarPalCPan() : cIMPalPopPnl({"bars pop-up", 0}) {}

void cBarPalCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                                          bool aOpen) {
  cIMSRpt *rpt = PalTab_Front_Rpt();
  GrBarDraw bar;
  if (aNum != PalPop_Matrix || aCellNum < 1 || !rpt || !BarTab_Sample(rpt, aCellNum, aCell, &bar))
    return cIMPalPopPnl::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aOpen);
  Gr_Set_Clip_Rect(aCell, false);
  GrBarDraw_Draw(bar);
}

void cBarPalCPan::PalPop_Choose(int16_t aCell) {
  cIMSRpt *rpt = PalTab_Front_Rpt();
  if (!rpt || aCell < 1 || aCell > BarTab_Num_Lines(rpt)) return;
  IMSRpt_Set_CurBarDef(rpt, aCell);
  PalTab_VDate(0);
}

bool cBarPalCPan::Util_Context_Click(Pt aPt) {
  cIMSRpt *rpt = PalTab_Front_Rpt();
  const int16_t cell = CPan_Get_PUMatrix_Value(PalPop_Matrix);
  if (!rpt || cell < 1 || cell > BarTab_Num_Lines(rpt) || !CurUtil_Can_Leave()) return true;
  Do_BarTab_ContextMenu(aPt, cell);
  return true;
}

void cBarPalCPan::BarPop_Update() {
  cIMSRpt *rpt = PalTab_Front_Rpt();
  PalPop_Set(BarTab_Num_Lines(rpt), BarTab_Selected(rpt));
}

void cIMBarTab::CtrlTab_Make_Pnls() {
  cBarPalTabl *list = nullptr;
  cBarPalCPan *pop = nullptr;
  ListPop_Make_Pnls(&list, &pop);
  if (list) list->BarTab_Update();
  if (pop) pop->BarPop_Update();
}

void cIMBarTab::CtrlTab_VDate_Controls() {
  if (auto *list = dynamic_cast<cBarPalTabl *>(CtrlTab_Get_Pnl(BarTab_ResID))) list->BarTab_Update();
  if (auto *pop = dynamic_cast<cBarPalCPan *>(CtrlTab_Get_Pnl(BarPop_ResID))) pop->BarPop_Update();
}

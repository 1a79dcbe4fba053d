// The page editor and the File menu's printing commands (see impge.h).
#include "impge.h"

#include <windows.h>

#include <string>
#include <vector>

#include "applog.h"
#include "bug.h"
#include "dbfpkg.h"
#include "emfpages.h"
#include "formview.h"
#include "grport.h"
#include "imctx.h"
#include "imctxrun.h"
#include "imdocwnd.h"
#include "imformview.h"
#include "impalmgr.h"
#include "impalsetstate.h"
#include "impgeform.h"
#include "impgerpt.h"
#include "imsrpt.h"
#include "menucmds.h"
#include "msgloop.h"
#include "pageoptsdlg.h"
#include "printjob.h"
#include "printobj.h"
#include "printobjw.h"
#include "prstat.h"
#include "sre.h"
#include "sreprint.h"
#include "uwnd.h"

namespace {

cSRE *ImpgeWin_Front_View(cIMDocWnd *aWnd) { return aWnd ? dynamic_cast<cSRE *>(aWnd->mRptView) : nullptr; }

bool Page_Rects(cObj *aObj, Rect *aPaper, Rect *aUsable) {
  auto *po = dynamic_cast<cPrintObj *>(aObj);
  if (!po) return false;
  po->PrintObj_Get_Page_Rects(aPaper, aUsable);
  return true;
}

// The report's pages onto the printer after its Print dialog (or onto
// metafile pages when asked for them); the view is laid out again for the
// screen and its page editor rebuilt.
void Print_Rpt(cSRE *aView) {
  auto *rpt = dynamic_cast<cIMSRpt *>(aView->Rpt);
  Rect paper{}, usable{}, page{};
  if (!rpt || !rpt->SRpt_Get_Page_Rects(&paper, &usable, &page)) return;
  cSREPrint job(aView, paper, usable, page);
  int32_t n[2] = {0, -2};
  if (EmfPages_Wanted()) {
    n[1] = EmfPages_Run(&job, 0x7FFF, L"page", &n[0]);
  } else if (auto *po = dynamic_cast<cPrintObj *>(rpt->mPrintObj)) {
    n[1] = PrintObj_Print(po, &job, true) ? 0 : -1;
  }
  AppLog_Line_Nums("printed ", 2, n);
  aView->SRE_Dispose_PgBrkTbls();
  aView->SRE_Layout(true, true);
  PgE_Refresh(aView, true);
}

// The report view to print: the front window's, also behind its page editor.
cSRE *Print_Get_Rpt_View() { return ImpgeWin_Front_View(DocWnd_Find_Front()); }

void Print_Preview() {
  LARGE_INTEGER t0{}, t1{}, freq{};
  QueryPerformanceCounter(&t0);
  cIMDocWnd *w = DocWnd_Find_Front();
  cSRE *view = ImpgeWin_Front_View(w);
  if (!view || !CurUtil_Can_Leave()) return;
  auto *rpt = dynamic_cast<cIMSRpt *>(view->Rpt);
  if (!rpt) return;
  cIMPgE *pge = nullptr;
  if (w->mFormView) {
    auto *formView = dynamic_cast<cFormView *>(w->mFormView);
    if (!formView) return;
    CurUtil_Leave();
    pge = IMPgE_New_Form(formView);
  } else {
    if (IMPgE_Of_View(view)) return;
    CurUtil_Leave();
    pge = IMPgE_New_Rpt(view);
  }
  if (!pge) {
    AppLog_Line("print preview not made");
    return;
  }
  DocWnd_Show_Overlay(w, pge);
  // The first page on the screen, timed for the log.
  UpdateWindow(w->mHWnd);
  QueryPerformanceCounter(&t1);
  QueryPerformanceFrequency(&freq);
  int32_t ms[1] = {int32_t((t1.QuadPart - t0.QuadPart) * 1000 / (freq.QuadPart ? freq.QuadPart : 1))};
  AppLog_Line_Nums("pge first page ms ", 1, ms);
  // Where a user's clicks land, for the tests that drag.
  const Rect paper = pge->mGeom.mDestPaper, body = pge->PgView_Map(pge->SrcPage);
  const Rect map = pge->mPgMap.mGrid;
  POINT origin{0, 0};
  ClientToScreen(w->mHWnd, &origin);
  int32_t n[14] = {origin.x, origin.y, paper.left, paper.top, paper.right, paper.bottom, body.left,
                   body.top, body.right, body.bottom, map.left, map.top, map.right, map.bottom};
  AppLog_Line_Nums("pge shown ", 14, n);
}
}  // namespace

Rect cIMPgE::PgView_PgMapMaxRect() {
  Bug_Str("Get cIMPgE :: PgE_PgMapMaxRect()");
  return Rect{0, 0, 0, 0};
}

void cIMPgE::Obj_Init() {
  cPgView::Obj_Init();
  mTool = PgE_Tool_Zoom;
}

// Escape closes the editor as the document window's close does.
bool cIMPgE::Util_Do_KeyDown() {
  if (wKeyCode != VK_ESCAPE) return cPgView::Util_Do_KeyDown();
  cIMDocWnd *w = DocWnd_Find_Front();
  if (w && w->mOverlay == this) DocWnd_Close(w);
  return true;
}

void cIMPgE::Util_Draw_Active(bool aActive) {
  if (aActive && mWnd && mWnd->mActive) IMPalMgr_Activate(IMPalSet_Preview);
  cPgView::Util_Draw_Active(aActive);
}

bool cIMPgE::Util_Context_Click(Pt aPt) {
  if (!CurUtil_Can_Leave()) return true;
  IMCtxAt at;
  at.mPt = aPt;
  IMCtx_Show(IMCtx_Preview, at);
  return true;
}

bool cIMPgE::PgView_Hit_Test(Pt aPt, PgViewHit *aHit, int16_t *aCursor) {
  if (cPgView::PgView_Hit_Test(aPt, aHit, aCursor)) return true;
  if (!Pt_In_Rect(aPt, mGeom.mDestPaper) || !Pt_In_Rect(aPt, PgView_Map(SrcUseableRect))) return false;
  bool hit = true;
  if (mTool == PgE_Tool_Hand) {
    *aCursor = 503;
    if (mGeom.mMode != PgMode_Mag || mGeom.mMag != 100) *aHit = PgViewHit{1, PgZoom_Actual, 0, 0};
    else hit = PgView_Hit_Hand(aPt, aHit, aCursor, true);
  } else if (mTool == PgE_Tool_Zoom) {
    hit = PgView_Hit_Zoom(aPt, aHit, aCursor, true);
  } else {
    *aHit = PgViewHit{0, 0, 0, 0};
  }
  if (hit && *aCursor && *aCursor != mLoggedCursor) {
    mLoggedCursor = *aCursor;
    AppLog_Line_Nums("pge cursor ", 1, std::vector<int32_t>{*aCursor}.data());
  }
  return hit;
}

void cIMPgE::PgView_Zoom(Pt aPt, int16_t aCmd) {
  cPgView::PgView_Zoom(aPt, aCmd);
  AppLog_Line_Nums("pge zoom ", 1, std::vector<int32_t>{mGeom.mMode == PgMode_Mag ? mGeom.mMag : 0}.data());
}

void cIMPgE::PgE_Rebuild() {
  if (!CurUtil_Can_Leave() || !PgE_Setup_Pages()) return;
  PgView_Reset_Pages(true, false);
}

bool Print_Begin(bool aReportError) {
  if (PrStat_Begin()) return true;
  if (aReportError) AppLog_Line_Nums("Error opening printer: ", 1, std::vector<int32_t>{PrStat_Get_Status()}.data());
  return false;
}

cIMPgE *Print_Get_PgE() {
  cIMDocWnd *w = DocWnd_Find_Front();
  return w ? dynamic_cast<cIMPgE *>(w->mOverlay) : nullptr;
}

// File > Page Setup: the printer set-up of the form shown (or set up), else
// of the report's print object; the preview follows the new paper.
void Page_Setup_Cmd() {
  if (!CurUtil_Can_Leave()) return;
  cIMDocWnd *w = DocWnd_Find_Front();
  cSRE *view = ImpgeWin_Front_View(w);
  auto *rpt = view ? dynamic_cast<cIMSRpt *>(view->Rpt) : nullptr;
  if (!rpt || rpt->FormShown) {
    if (Form_Page_Setup_Cmd()) PgE_Refresh(nullptr, true);
    return;
  }
  if (!Print_Begin(true)) return;
  if (!rpt->mPrintObj) rpt->mPrintObj = rpt->SRpt_New_PrintObj();
  auto *po = dynamic_cast<cPrintObj *>(rpt->mPrintObj);
  const bool ok = po && PrintObj_Page_Setup(po);
  AppLog_Line_Nums("report page setup ", 1, std::vector<int32_t>{ok}.data());
  if (ok) {
    PgE_Refresh(view, true);
    DB_Set_Changed(rpt->mDB, true);
  }
  PrStat_End();
}

void PgE_Refresh(cUtil *aView, bool) {
  cIMPgE *pge = aView ? IMPgE_Of_View(dynamic_cast<cSRE *>(aView)) : Print_Get_PgE();
  if (pge && pge->mShown) pge->PgE_Rebuild();
}

bool IMPgE_Do_Cmd(int16_t aCmd) {
  switch (aCmd) {
    case MenuCmd_File_Preview: Print_Preview(); return true;
    case MenuCmd_File_PageOptions: {
      cSRE *view = Print_Get_Rpt_View();
      auto *rpt = view ? dynamic_cast<cIMSRpt *>(view->Rpt) : nullptr;
      // A form's page has no report formats to set: the print tab greys
      // the button, and the preview's own menu comes here.
      if (rpt && rpt->FormShown) {
        AppLog_Line("page options refused: a form is shown");
        return true;
      }
      if (!rpt || !Print_Begin(true)) return true;
      PrStat_End();
      PageOpts_Open(view);
      return true;
    }
    case MenuCmd_File_PageSetup: Page_Setup_Cmd(); return true;
    case MenuCmd_File_Print: {
      // A form shown in the report's place prints as the form, from the
      // menu and from the preview's print tab alike.
      cSRE *view = Print_Get_Rpt_View();
      auto *rpt = view ? dynamic_cast<cIMSRpt *>(view->Rpt) : nullptr;
      if (!rpt || rpt->FormShown) {
        IMForm_Do_Cmd(MenuCmd_File_Print);
        return true;
      }
      if (!CurUtil_Can_Leave() || !Print_Begin(true)) return true;
      Print_Rpt(view);
      PrStat_End();
      return true;
    }
    default: return false;
  }
}

void IMPgE_Install() { SRpt_Install_PageRects(Page_Rects); }

// The page editor of a report (see impgerpt.h).
#include "impgerpt.h"

#include <algorithm>
#include <string>
#include <vector>

#include "applog.h"
#include "dbfpkg.h"
#include "grport.h"
#include "hdrftr.h"
#include "imdocwnd.h"
#include "imgrphconv.h"
#include "imsrpt.h"
#include "printobj.h"
#include "rectpt.h"
#include "prstat.h"
#include "sre.h"
#include "sreprint.h"
#include "swap.h"

namespace {
std::vector<cIMRptPgE *> gEditors;

void ImpgerptWin_Log_Rect(const char *aHead, const Rect &r) {
  int32_t n[4] = {r.left, r.top, r.right, r.bottom};
  AppLog_Line_Nums(aHead, 4, n);
}

int16_t Clamp0(int16_t v) { return v < 0 ? 0 : v; }
}  // namespace

cIMRptPgE *IMPgE_Of_View(cSRE *aView) {
  for (cIMRptPgE *e : gEditors)
    if (e->mView == aView) return e;
  return nullptr;
}

cIMRptPgE *IMPgE_New_Rpt(cSRE *aView) {
  auto *rpt = aView ? dynamic_cast<cIMSRpt *>(aView->Rpt) : nullptr;
  if (!rpt || !Print_Begin(true)) return nullptr;
  cIMRptPgE *pge = nullptr;
  Rect paper{}, usable{}, page{};
  if (rpt->SRpt_Get_Page_Rects(&paper, &usable, &page) && !Rect_Is_Empty(paper)) {
    pge = static_cast<cIMRptPgE *>(PgView_New(new cIMRptPgE, paper, usable, page, PgE_ResID));
    if (pge) {
      pge->mDB = aView->DB;
      pge->mSrcView = aView;
      pge->mView = aView;
      pge->mRpt = rpt;
      pge->mShowToolbar = 0;
      pge->mPrint = new cSREPrint(aView, paper, usable, page);
      gEditors.push_back(pge);
      if (!pge->PgE_Setup_Pages()) {
        pge->Obj_Dispose();
        pge = nullptr;
      }
    }
  }
  PrStat_End();
  return pge;
}

bool cIMRptPgE::PgE_Setup_Pages() {
  if (!mRpt || !mView || !mPrint) return false;
  Rect paper{}, usable{}, page{};
  if (!mRpt->SRpt_Get_Page_Rects(&paper, &usable, &page)) return false;
  PrtFmt f;
  mRpt->SRpt_Get_CurPrtFmt(&f);
  const uint32_t flags = SREPrint_PgBrk_Flags(f.PrtFlags);
  if (!mView->SRE_Build_PgBrkTbls(&paper, &page, &usable, flags)) return false;
  mPrint->Paper = paper;
  mPrint->Usable = usable;
  mPrint->Page = page;
  mGeom.mSrcPaper = paper;
  SrcUseableRect = usable;
  SrcPage = page;
  if (auto *hf = dynamic_cast<cHdrFtr *>(mRpt->HdrFtr)) hf->HdrFtr_Get_Area(paper, usable, page, &mSrcHdrFtr);
  else mSrcHdrFtr = page;
  const int32_t across = mView->hPgBrkTbl ? mView->hPgBrkTbl->mNumLines : 1;
  const int32_t down = mView->vPgBrkTbl ? mView->vPgBrkTbl->mNumLines : 1;
  mPagesAcross = int16_t(std::clamp<int32_t>(across, 1, 0x7FFF));
  mPagesDown = int16_t(std::clamp<int32_t>(down, 1, 0x7FFF));
  int32_t n[3] = {mPagesAcross, mPagesDown, PgView_Get_NumPages()};
  AppLog_Line_Nums("pge pages ", 3, n);
  ImpgerptWin_Log_Rect("pge margins ", f.Margins);
  return true;
}

// The view draws the page as it prints it; then it is laid out for the
// screen again, with the recording's port kept aside meanwhile.
void cIMRptPgE::PgView_Draw_SrcPage() {
  if (!mPrint || !mView) return;
  mPrint->SRE_Print_Page(PageNum);
  GrPortRec saved;
  Gr_Save_Port(&saved);
  mView->SRE_Layout(false, false);
  Gr_Restore_Port(&saved);
}

void cIMRptPgE::PgView_Page_Changed(int16_t aPage) {
  int32_t n[2] = {aPage, PgView_Get_NumPages()};
  AppLog_Line_Nums("pge page ", 2, n);
}

void cIMRptPgE::PgView_Set_SrcRect(int16_t aKind, int16_t aSide, const Rect &aRect) {
  if (!mRpt || !mView) return;
  int16_t l = 0, r = 0, t = 0, b = 0;
  PrintObj_Calc_Margins(mGeom.mSrcPaper, aRect, mView->HRes, mView->VRes, &l, &r, &t, &b);
  const int16_t fmt = mRpt->CurPrtFmt >= 0 && mRpt->CurPrtFmt <= 2 ? mRpt->CurPrtFmt : 0;
  if (aKind == 5) {
    mRpt->PrtFmts[fmt].Margins = Rect{Clamp0(l), Clamp0(t), Clamp0(r), Clamp0(b)};
  } else if (aKind == 6) {
    if (auto *hf = dynamic_cast<cHdrFtr *>(mRpt->HdrFtr)) {
      if (aSide == 1) hf->mHeaderDist = Clamp0(t);
      if (aSide == 3) hf->mFooterDist = Clamp0(b);
    }
  }
  // The new margins belong to the document: closing it asks to save them.
  if (DBFPkg *pkg = DB_Get_Pkg(mDB)) pkg->FilePkg_Set_Changed(true);
  PgE_Rebuild();
}

void cIMRptPgE::PgE_Forget_Source() {
  gEditors.erase(std::remove(gEditors.begin(), gEditors.end(), this), gEditors.end());
}

// A document that closes takes its report view out of the window and
// disposes it before the window disposes the editor: the view is touched
// only while its window still shows it.
void cIMRptPgE::Obj_Dispose() {
  PgE_Forget_Source();
  cIMDocWnd *w = mDB ? DocWnd_Of_DB(mDB) : nullptr;
  if (!w || w->mRptView != mView) mView = nullptr;
  if (mView) {
    mView->SRE_Dispose_PgBrkTbls();
    mView->SRE_Layout(false, true);
  }
  delete mPrint;
  mPrint = nullptr;
  mView = nullptr;
  cIMPgE::Obj_Dispose();
}

bool IMPgE_Shown_Page(cSRE *aView, cFormView *aForm, IMGrphConvPage *aPage) {
  cIMPgE *pge = Print_Get_PgE();
  if (!pge || !pge->mShown) return false;
  aPage->mPaper = pge->mGeom.mSrcPaper;
  aPage->mPageNum = pge->PageNum;
  if (auto *r = dynamic_cast<cIMRptPgE *>(pge); r && !aForm) {
    aPage->mPrint = r->mPrint;
    return r->mView == aView && r->mPrint;
  }
  return aForm && pge->PgE_Source_Kind() == 1;
}

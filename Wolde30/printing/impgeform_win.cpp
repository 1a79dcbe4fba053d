// The page editor of a form (see impgeform.h).
#include "impgeform.h"

#include <string>

#include "applog.h"
#include "emfpages.h"
#include "formview.h"
#include "grport.h"
#include "imdocwnd.h"
#include "imformview.h"
#include "prstat.h"
#include "qorform.h"
#include "rectpt.h"

cIMFormPgE *IMPgE_New_Form(cFormView *aView) {
  cQorForm *form = aView ? aView->Form : nullptr;
  Rect paper{}, usable{}, page{};
  if (!form || !form->QorForm_Get_Page_Rects(&paper, &usable, &page) || Rect_Is_Empty(paper)) return nullptr;
  auto *pge = static_cast<cIMFormPgE *>(PgView_New(new cIMFormPgE, paper, usable, page, PgE_ResID));
  if (!pge) return nullptr;
  pge->mDB = form->QorForm_Get_DB();
  pge->mSrcView = aView;
  pge->mView = aView;
  pge->mShowToolbar = 0;
  pge->mFormByte = 0;
  if (!pge->PgE_Setup_Pages()) {
    pge->Obj_Dispose();
    return nullptr;
  }
  return pge;
}

bool cIMFormPgE::PgE_Setup_Pages() {
  cQorForm *form = mView ? mView->Form : nullptr;
  Rect paper{}, usable{}, page{};
  if (!form || !form->QorForm_Get_Page_Rects(&paper, &usable, &page)) return false;
  mGeom.mSrcPaper = paper;
  SrcUseableRect = usable;
  SrcPage = page;
  mSrcHdrFtr = page;
  mPagesAcross = mPagesDown = 1;
  int32_t n[3] = {mPagesAcross, mPagesDown, PgView_Get_NumPages()};
  AppLog_Line_Nums("pge pages ", 3, n);
  return true;
}

// Drawn as the form prints, then laid out for the screen again with the
// recording's port kept aside meanwhile.
void cIMFormPgE::PgView_Draw_SrcPage() {
  cIMDocWnd *w = mDB ? DocWnd_Of_DB(mDB) : nullptr;
  if (!mView || !w || w->mFormView != mView || !mDB) return;
  mView->Util_Print_Begin(0, 0, 0, 0);
  mView->Util_Print_Page(1, 0, 0);
  GrPortRec saved;
  Gr_Save_Port(&saved);
  mView->Util_Print_End();
  Gr_Restore_Port(&saved);
}

bool IMPgE_Print_Form_Metafiles(cIMFormView *aView, bool *aOk) {
  if (!EmfPages_Wanted()) return false;
  *aOk = false;
  if (!PrStat_Begin()) return true;
  cFormViewPrint job;
  job.mView = aView;
  int32_t pages = 0;
  const std::wstring name = L"rec" + std::to_wstring(aView->Form->mCurRecID) + L"-page";
  const int32_t err = EmfPages_Run(&job, 1, name.c_str(), &pages);
  aView->Util_Print_End();
  PrStat_End();
  int32_t logged[2] = {int32_t(aView->Form->mCurRecID), pages};
  AppLog_Line_Nums("form printed ", 2, logged);
  *aOk = err >= 0 && pages == 1;
  return true;
}

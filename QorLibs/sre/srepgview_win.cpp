// The report's pages in the page view (see srepgview.h).
#include "srepgview.h"

void cSREPgView::PgView_Draw_SrcPage() {
  if (Print) Print->SRE_Print_Page(PageNum);
}

cSREPgView *SREPgView_New(cSREPgView *aView, cSREPrint *aPrint, int16_t aResID) {
  if (!aPrint || !aPrint->View) return nullptr;
  auto *v = static_cast<cSREPgView *>(PgView_New(aView, aPrint->Paper, aPrint->Usable, aPrint->Page, aResID));
  if (!v) return nullptr;
  v->Print = aPrint;
  cSREDraw *d = aPrint->View;
  int32_t across = d->hPgBrkTbl ? d->hPgBrkTbl->mNumLines : 1, down = d->vPgBrkTbl ? d->vPgBrkTbl->mNumLines : 1;
  v->mPagesAcross = int16_t(across < 1 ? 1 : across > 0x7FFF ? 0x7FFF : across);
  v->mPagesDown = int16_t(down < 1 ? 1 : down > 0x7FFF ? 0x7FFF : down);
  return v;
}

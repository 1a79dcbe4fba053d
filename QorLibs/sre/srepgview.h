// The report's pages in the page view: the page view's page count is the
// report's pagination (across by down), and each page is drawn by the
// report's printable into the view's recording of the page.
//
// Contract: the printable (not owned) has built its page-break tables
// (Util_Get_Print_Job) before the view is shown; the view's paper, usable
// and page rectangles are the printable's.
#pragma once

#include "pgview.h"
#include "sreprint.h"

class cSREPgView : public cPgView {
 public:
  cSREPrint *Print = nullptr;   // not owned
  void PgView_Draw_SrcPage() override;
};

// A page view of the printable's pages; null when the view cannot be made.
cSREPgView *SREPgView_New(cSREPgView *aView, cSREPrint *aPrint, int16_t aResID);

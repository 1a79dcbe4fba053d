// The page editor of a report (see impge.h): pages from the report view's
// pagination of the current print format, drawn by the view into the
// page view's recording; a dragged body rectangle sets the format's
// margins and a dragged header or footer line the header/footer
// distances, in hundredths of an inch, and the pages are laid out again.
//
// Contract: the view's page-break tables belong to the editor while it is
// shown and are disposed with it; after each page is drawn, and when the
// editor goes, the view is laid out again for the screen.
#pragma once

#include "impge.h"

class cFormView;
class cIMSRpt;
class cSRE;
class cSREPrint;
struct IMGrphConvPage;

class cIMRptPgE : public cIMPgE {
 public:
  cIMSRpt *mRpt = nullptr;      // not owned
  cSRE *mView = nullptr;        // not owned
  cSREPrint *mPrint = nullptr;  // owned

  void Obj_Dispose() override;
  void PgView_Draw_SrcPage() override;
  void PgView_Set_SrcRect(int16_t aKind, int16_t aSide, const Rect &aRect) override;
  void PgView_Page_Changed(int16_t aPage) override;
  void PgE_Forget_Source() override;
  int16_t PgE_Source_Kind() override { return 0; }
  bool PgE_Setup_Pages() override;
};

// The page editor of a report view; null when the printer is refused, the
// report has no paper or pagination fails.
cIMRptPgE *IMPgE_New_Rpt(cSRE *aView);
// The report view's page editor while one is shown, else null.
cIMRptPgE *IMPgE_Of_View(cSRE *aView);
// The page the shown preview shows of the report view aView, or of the form
// view aForm shown in its place, for the picture export; false when no
// preview is shown or it shows something else.
bool IMPgE_Shown_Page(cSRE *aView, cFormView *aForm, IMGrphConvPage *aPage);

// The page editor of a form (see impge.h): one page, the form placed on its
// print object's paper and drawn as it prints; afterwards the form view is
// laid out for the screen again.
//
// Contract: the editor points at the document window's form view without
// owning it and draws nothing once the window no longer shows that view.
#pragma once

#include "impge.h"

class cFormView;
class cIMFormView;

class cIMFormPgE : public cIMPgE {
 public:
  cFormView *mView = nullptr;   // not owned

  void PgView_Draw_SrcPage() override;
  void PgE_Forget_Source() override {}
  int16_t PgE_Source_Kind() override { return 1; }
  bool PgE_Setup_Pages() override;
};

// The page editor of a form view; null without a form or paper.
cIMFormPgE *IMPgE_New_Form(cFormView *aView);
// The form view's record printed onto metafile pages when the program's
// printing device is metafiles (kept by record: "rec12-page1.emf"): *aOk
// tells whether its one page was made; false, and nothing done, when
// printing goes to the printer.
bool IMPgE_Print_Form_Metafiles(cIMFormView *aView, bool *aOk);

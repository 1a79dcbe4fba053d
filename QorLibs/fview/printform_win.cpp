// Printing a form for report lines (printform.h).
#include "printform.h"

#include "formentry.h"
#include "formview.h"
#include "qorform.h"

bool PrintForm_Print_Rec(cFormView *aView, int32_t aLine, bool aDialog) {
  if (!aView || !aView->Form) return false;
  if (aLine != 0) {
    const uint16_t rec = aView->FormView_Line_RecID(aLine);
    if (rec) aView->FormView_Set_CurRec(rec, false, false);
  }
  return aView->FormView_Print(aDialog);
}

namespace {
bool Print_Line(int32_t aLine, bool aDialog, void *aView) {
  return PrintForm_Print_Rec(static_cast<cFormView *>(aView), aLine, aDialog);
}
}  // namespace

int32_t PrintForm_Print_Range(cFormView *aView, int32_t aFirst, int32_t aLast, int32_t aNumRecs, bool aDialog) {
  if (!aView || !aView->Form) return 0;
  cQorForm *f = aView->Form;
  // Moving between records reads each into the form's buffer: what was
  // typed into the shown record is saved first (a new record gets its ID).
  if (!aView->FormView_Commit_Rec()) return -1;
  const uint16_t shown = f->NoRec ? Form_NoRec : f->mCurRecID;
  const int32_t n = PrintForm_Run_Range(aFirst, aLast, aNumRecs, aDialog, Print_Line, aView);
  aView->FormView_Set_CurRec(shown, false, false);
  return n;
}

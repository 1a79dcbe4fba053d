// The Print Form dialog (printformcpan.h).
#include "printformcpan.h"

#include <cmath>

#include "cpanrules.h"
#include "formentry.h"
#include "formview.h"
#include "lrbf.h"
#include "msgbox.h"
#include "msgloop.h"
#include "numfmt.h"
#include "pnldlg.h"
#include "printform.h"
#include "qorform.h"
#include "uwnd.h"
#include "wnd.h"

namespace {
// A new record typed into the form, not stored yet: it has no line, but
// printing a range stores it first, so it is counted with the lines.
bool Unstored_New_Rec(cFormView *aView) {
  cQorForm *f = aView ? aView->Form : nullptr;
  cLRBf *l = f && !f->NoRec ? f->mLRBf : nullptr;
  return l && l->mBaseRecID == 0 && l->LRBf_Is_Changed();
}
}  // namespace

void cPrintFormPnlCPan::PrintForm_Init(cFormView *aView) {
  FormView = aView;
  int32_t lines = 0, sel = 0;
  if (aView) aView->FormView_Report_Lines(&lines, &sel);
  if (lines >= 0 && Unstored_New_Rec(aView)) ++lines;
  ToLine = lines > 0 ? lines : 0;
  FromLine = ToLine > 0 && sel >= 1 && sel <= ToLine ? sel : 0;
  NumRecs = ToLine;
  CurLine = FromLine;
  CPan_Set_Checked(CtlType_RButt, PrintFormRadio_Current, PrintFormRadio_Current, 0, true);
  PrintForm_Enable_Fields();
  CPan_Draw_Item_Range(CtlType_RButt, PrintFormRadio_Current, PrintFormRadio_Range, 0);
}

int16_t cPrintFormPnlCPan::PrintForm_Choice() {
  for (int16_t n = PrintFormRadio_Current; n <= PrintFormRadio_Range; ++n)
    if (CPan_Is_Checked(CtlType_RButt, n)) return n;
  return PrintFormRadio_Current;
}

void cPrintFormPnlCPan::PrintForm_Enable_Fields() {
  CPan_Enable_Items(CtlType_EText, PrintFormField_Start, PrintFormField_End, 0,
                    PrintForm_Choice() == PrintFormRadio_Range);
  CPan_Draw_Item_Range(CtlType_EText, PrintFormField_Start, PrintFormField_End, 0);
}

void cPrintFormPnlCPan::CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  cPnlCPan::CPan_Get_Item_Text(aType, aNum, aOut);
  if (aType != CtlType_RButt) return;
  if (aNum == PrintFormRadio_Current) aOut->Str_Append_Long(CurLine);
  else if (aNum == PrintFormRadio_All) aOut->Str_Append_Long(NumRecs);
}

void cPrintFormPnlCPan::CPan_Get_EText_Text(int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  if (aNum == PrintFormField_Start) aOut->Str_Set_Long(FromLine);
  else if (aNum == PrintFormField_End) aOut->Str_Set_Long(ToLine);
}

int32_t cPrintFormPnlCPan::PrintForm_Limit(int16_t aNum, int32_t aValue) const {
  return aNum == PrintFormField_Start ? PrintForm_Clamp_Start(aValue, ToLine, NumRecs)
                                      : PrintForm_Clamp_End(aValue, FromLine, NumRecs);
}

bool cPrintFormPnlCPan::CPan_VDate_EText(int16_t aNum) {
  if (aNum != PrintFormField_Start && aNum != PrintFormField_End) return true;
  cStr t;
  CPan_Get_EText(aNum, &t);
  double v = 0;
  // An empty or unreadable field is the nil number, which the limits raise.
  int32_t n = NumFmt_Parse_Num(&t, &v) && std::isfinite(v) ? static_cast<int32_t>(std::lround(std::fmax(
                                                                   std::fmin(v, 2e9), -2e9)))
                                                             : INT32_MIN;
  n = PrintForm_Limit(aNum, n);
  (aNum == PrintFormField_Start ? FromLine : ToLine) = n;
  cStr shown;
  shown.Str_Set_Long(n);
  CPan_Set_EText(aNum, &shown);
  return true;
}

bool cPrintFormPnlCPan::CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) {
  if (aNum != PrintFormField_Start && aNum != PrintFormField_End) return false;
  const int32_t n = PrintForm_Limit(aNum, static_cast<int32_t>(*aValue) + (aDir == Step_Up ? 1 : -1));
  (aNum == PrintFormField_Start ? FromLine : ToLine) = n;
  *aValue = n;
  aText->Str_Set_Long(n);
  return true;
}

void cPrintFormPnlCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_RButt) {
    PrintForm_Enable_Fields();
    return;
  }
  if (aItemType == CtlType_Butt &&
      (aItemNum == PrintFormButt_SelectPrinter || aItemNum == PrintFormButt_Print)) {
    if (CurUtil && !CurUtil_Can_Leave()) return;
    if (CurUtil) CurUtil_Leave();
    mChosen = aItemNum;
    PnlCPan_Close();
    return;
  }
  cPnlCPan::CPan_Edit(aItemType, aItemNum);
}

void cPrintFormPnlCPan::PrintForm_Run() {
  if (!FormView || !mChosen) return;
  const bool dialog = mChosen == PrintFormButt_SelectPrinter;
  const int16_t choice = PrintForm_Choice();
  if (choice != PrintFormRadio_All && choice != PrintFormRadio_Range) {
    PrintForm_Print_Rec(FormView, 0, dialog);
    return;
  }
  // The shown record is stored before the lines are counted: a new record
  // typed into the form gets its line, which "All" prints too.
  if (!FormView->FormView_Commit_Rec()) return;
  int32_t lines = 0, sel = 0;
  FormView->FormView_Report_Lines(&lines, &sel);
  NumRecs = lines > 0 ? lines : 0;
  if (ToLine > NumRecs) ToLine = NumRecs;
  const int32_t first = choice == PrintFormRadio_All ? 1 : FromLine;
  const int32_t last = choice == PrintFormRadio_All ? NumRecs : ToLine;
  const int32_t printed = PrintForm_Print_Range(FormView, first, last, NumRecs, dialog);
  // A range that stopped short is told, unless the user cancelled the
  // print dialog before its first record.
  const bool range = NumRecs >= 1 && first <= last && last <= NumRecs;
  if (!range || printed < 0 || printed > last - first || (dialog && printed == 0)) return;
  cStr line;
  line.Str_Set_Long(first + printed);
  Alert_Str_Res_Subst(6, PrintForm_ResID, 1, &line);
}

cUWnd *PrintForm_Open(cFormView *aView, cPrintFormPnlCPan *aPanel) {
  if (!aView || !aPanel) return nullptr;
  cUWnd *w = PnlDlg_Open(PrintForm_ResID, aPanel, 0);
  if (!w) return nullptr;
  aPanel->PrintForm_Init(aView);
  return w;
}

void PrintForm_Finish(cUWnd *aWnd, cPrintFormPnlCPan *aPanel) {
  wModalResult = 0;
  Wnd_Run_Modal(aWnd);
  if (aWnd->mHWnd) Wnd_Close(aWnd);
  aPanel->PrintForm_Run();
  aWnd->Obj_Dispose();
}

bool PrintForm_Show(cFormView *aView) {
  if (!aView) return false;
  auto *panel = new cPrintFormPnlCPan;
  cUWnd *w = PrintForm_Open(aView, panel);
  if (!w) return false;
  PrintForm_Finish(w, panel);
  return true;
}

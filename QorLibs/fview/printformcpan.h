// The Print Form dialog (window and panel PrintForm_ResID): print the form for the
// record it shows, for every report line, or for a range of lines, on the
// default printer ("Print") or after the print dialog ("Select Printer
// ..."). Each record is its own one-page job (printform.h).
//
// Contract: the dialog is modal; printing starts only once its window has
// closed, and not at all when the current utility refuses to be left (the
// dialog then stays). A typed start is limited to 1 ... the end, a typed
// end to the start ... the number of lines; without report lines both are
// 0. A new record typed into the form and not stored yet counts as a line
// (printing a range stores it first), though it has no line number to be
// the current one. Cancel prints nothing. The panel never owns the view.
#pragma once

#include "fviewlists.h"
#include "pnlcpan.h"

class cFormView;
class cUWnd;

enum : int16_t { PrintFormRadio_Current = 1, PrintFormRadio_All = 2, PrintFormRadio_Range = 3 };
enum : int16_t { PrintFormField_Start = 1, PrintFormField_End = 2 };
enum : int16_t { PrintFormButt_Cancel = 1, PrintFormButt_SelectPrinter = 2, PrintFormButt_Print = 3 };

class cPrintFormPnlCPan : public cPnlCPan {
 public:
  cFormView *FormView = nullptr;   // not owned
  int32_t FromLine = 0, ToLine = 0, NumRecs = 0, CurLine = 0;
  int16_t mChosen = 0;             // the button that closed the dialog to print

  void CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Get_EText_Text(int16_t aNum, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  bool CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) override;

  virtual void PrintForm_Init(cFormView *aView);
  // The radio button that is on.
  int16_t PrintForm_Choice();
  // Prints by the radio buttons (after the window closed).
  void PrintForm_Run();

 private:
  void PrintForm_Enable_Fields();
  int32_t PrintForm_Limit(int16_t aNum, int32_t aValue) const;
};

// Opens the dialog for the view (null without a view or a window).
cUWnd *PrintForm_Open(cFormView *aView, cPrintFormPnlCPan *aPanel);
// Runs the dialog modally and prints as chosen; false without a view or
// when the window cannot be built.
bool PrintForm_Show(cFormView *aView);
// Runs an opened dialog to its end and prints as chosen.
void PrintForm_Finish(cUWnd *aWnd, cPrintFormPnlCPan *aPanel);

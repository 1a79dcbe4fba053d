// The print object's Windows side: the default printer, the common Print
// and Print Setup dialogs, the page rectangles from a printer context, the
// printer's job over a printable, and the sample page.
//
// Every printer context made here is deleted on every path. The PRINTDLGA
// records are the platform's own; the printer blocks are kept raw (ANSI
// DEVMODE and DEVNAMES).
#pragma once

#include <windows.h>
#include <commdlg.h>
#include <cderr.h>

#include "printjob.h"
#include "printobj.h"

bool PrintObj_Get_Default_Printer(cPrintObj *aObj, PRINTDLGA *aOut);
void Calc_Paper_Useable_Rects(cPrintObj *aObj, HDC aDC, bool aDelete);
void PrintObj_Update_From_DC(cPrintObj *aObj, bool aRecompute, HDC aDC, bool aDelete);
void PrintObj_VDate_From_PrDlg(cPrintObj *aObj, PRINTDLGA *aRec, HDC aDC);
void PrintObj_Fill_PrintDlg(cPrintObj *aObj, PRINTDLGA *aRec);
void PrintObj_Set_DevNames(cPrintObj *aObj, const DEVNAMES *aNames, int32_t aCap);
void PrintObj_Ensure_Printer(cPrintObj *aObj);
void PrintObj_Apply_Orientation(cPrintObj *aObj);
int16_t PrintObj_Get_Orientation(cPrintObj *aObj);
bool PrintObj_Do_PrintDlg(PRINTDLGA *aRec, cPrintObj *aObj, bool aSetup, bool aShow);
bool PrintObj_Page_Setup(cPrintObj *aObj);
// Runs the document's job after the print dialog (shown with aShow); false
// when the dialog was cancelled or the job failed or was cancelled.
bool PrintObj_Print(cPrintObj *aObj, cPrintable *aDoc, bool aShow);
bool PrintObj_Check_Printer(cPrintObj *aObj);
HDC DevNames_Create_DC(HGLOBAL aNames, bool aIC);
void PrintObj_Free_PrDlg_Blocks(PRINTDLGA *aRec);

// What printing asks of the windows above this layer: the windows' pending
// regions drawn once the Print dialog has gone, so that the screen behind it
// is whole before the job starts, and the status bar's progress shown and
// ended around the job (the printable advances it). The window layer
// installs them at start-up; without them nothing is drawn or shown.
struct PrintFrameOps {
  void (*mUpdate_All)();
  void (*mShow_Progress)(uint16_t aList, uint16_t aItem, int32_t aMax);
  void (*mEnd_Progress)();
};
void PrintObj_Install_Frame(const PrintFrameOps &aOps);

// The job on a printer context (the record's hDC); the context is deleted.
// Answers the job's error (PrintJob_Run), -1 without a context.
int32_t PrintObj_Run_Job(cPrintObj *aObj, PRINTDLGA *aRec, uint32_t aFlags, int16_t aUnits, uint16_t aList,
                      uint16_t aItem);

// A printer context as the job's device: the document "Qor PrDoc", the
// drawing port set on it with print scaling, and the context deleted at
// the end.
class cGdiPrintDevice : public cPrintDevice {
 public:
  HDC mDC = nullptr;
  FontMap *mFontMap = nullptr;
  int32_t PD_Start_Doc() override;
  void PD_Start_Page() override;
  int32_t PD_End_Page() override;
  void PD_End_Doc() override;
  void PD_Abort_Doc() override;
  void PD_Release() override;
  void PD_Progress(bool aShow, int32_t aMax, uint16_t aList, uint16_t aItem) override;
  void PD_Beep() override { MessageBeep(MB_ICONASTERISK); }
};

// The page the page view shows when no owner draws one.
void PrintObj_Draw_Sample_Page(int16_t aPage, const Rect &aPaper, const Rect &aBound);

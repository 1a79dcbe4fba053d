// The Import Data dialog (window ImportDlg_Res: the frame panel
// ImportDlg_Res with OK and Cancel over the page ImportPage_Res with the
// source and the options of a report's import settings) and the Import
// Monitor (window ImportMonitor_Res).
//
// Contract: the dialog edits a copy of the report's settings; OK puts the
// copy in place and, once the window is gone, runs the import through the
// hook given, on the report its document shows then. Cancel changes
// nothing. A path typed into the path field becomes the remembered file.
#pragma once

#include "applists.h"
#include "cpan.h"
#include "impexpdlg.h"

class cDB;
class cIMSRpt;
class cImpExpPrefs;
class cUWnd;

using ImportRunProc = void (*)(cDB *aDB);

class cImportPage : public cCPan {
 public:
  cImpExpPrefs *mPrefs = nullptr;   // not owned: the dialog's copy

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void ImportPage_Setup();
  void ImportPage_Apply();

 private:
  void Show_Path();
};

class cImportDlg : public cImpExpDlg {
 public:
  cImportPage *mPage = nullptr;   // the window's
  ImportRunProc mRun = nullptr;

  const char *ImpExpDlg_Name() const override { return "import"; }
  ImpExpHalf ImpExpDlg_Half() const override { return ImpExpHalf_Import; }

 protected:
  void ImpExpDlg_Apply_Page() override;
  void ImpExpDlg_Log_Applied() override;
  std::function<void()> ImpExpDlg_Runner() override;
};

// Opens the dialog on a report; null when its window cannot be built.
cUWnd *Import_Show_Dialog(cDB *aDB, cIMSRpt *aRpt, ImportRunProc aRun);
// The monitor's answer after a record: 1 next line, 2 all the rest, 3
// delete the last record, 4 stop, 0 closed without a button.
int16_t Import_Monitor_Ask();

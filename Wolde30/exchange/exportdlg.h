// The Export Data dialog (window ExportDlg_Res): the frame panel
// ExportDlg_Res with OK (Next in HTML mode) and Cancel over the page
// ExportPage_Res with the destination, the data options and the
// multiple-value options of a report's import and export settings.
//
// Contract: the dialog edits a copy of the report's settings; OK puts the
// copy in place and, once the window is gone, runs the export through the
// hook given, on the report its document shows then. Cancel changes
// nothing. A remembered file stays only when it fits the mode (its name
// holds "htm" in HTML mode, not in text mode); a path typed into the path
// field becomes the remembered file.
#pragma once

#include "cpan.h"
#include "applists.h"
#include "impexpdlg.h"

class cDB;
class cIMSRpt;
class cImpExpPrefs;
class cUWnd;

enum : int16_t { ExportMode_Text = 1, ExportMode_HTML = 2 };

using ExportRunProc = void (*)(cDB *aDB, int16_t aMode);

class cExportPage : public cCPan {
 public:
  cImpExpPrefs *mPrefs = nullptr;   // not owned: the dialog's copy
  int16_t mMode = ExportMode_Text;

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void ExportPage_Setup();
  void ExportPage_Apply();

 private:
  void Enable_Multi();
  void Show_Path();
};

class cExportDlg : public cImpExpDlg {
 public:
  cExportPage *mPage = nullptr;   // the window's
  int16_t mMode = ExportMode_Text;
  ExportRunProc mRun = nullptr;

  const char *ImpExpDlg_Name() const override { return "export"; }
  ImpExpHalf ImpExpDlg_Half() const override { return ImpExpHalf_Export; }

 protected:
  void ImpExpDlg_Apply_Page() override;
  void ImpExpDlg_Log_Applied() override;
  std::function<void()> ImpExpDlg_Runner() override;
};

// Opens the dialog on a report; null when its window cannot be built.
cUWnd *Export_Show_Dialog(cDB *aDB, cIMSRpt *aRpt, int16_t aMode, ExportRunProc aRun);

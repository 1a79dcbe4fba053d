// What the Import Data and Export Data dialogs share: each edits a copy of
// a report's import and export settings over a page of its own.
//
// Contract: OK checks the page into the copy, puts the dialog's own
// options (and the remembered file, see impexphalf.h) in place on
// the report, keeping what the other dialog applied meanwhile, and, once
// the window is gone, runs the dialog's work (the runner it gives, which
// holds no pointer into the dialog). Cancel changes nothing. A shown dialog watches its report and its document: when the
// report is deleted, the window shows another report or the document
// closes, it closes as Cancel does.
#pragma once

#include <functional>

#include "cpan.h"
#include "impexphalf.h"
#include "pnlcpan.h"

class cDB;
class cFileInfo;
class cIMSRpt;
class cImpExpPrefs;
class cUWnd;

class cImpExpDlg : public cPnlCPan {
 public:
  cDB *mDB = nullptr;               // not owned
  cIMSRpt *mRpt = nullptr;          // not owned
  cImpExpPrefs *mPrefs = nullptr;   // owned: the copy edited
  cFileInfo *mOpened = nullptr;     // owned: the remembered file as the dialog opened, or none
  bool mApplied = false;

  void Obj_Dispose() override;
  bool PnlCPan_Apply() override;
  void PnlCPan_Close() override;
  // "import" or "export", for the log.
  virtual const char *ImpExpDlg_Name() const = 0;
  // The options the dialog shows and applies.
  virtual ImpExpHalf ImpExpDlg_Half() const = 0;

 protected:
  // The page's settings into the copy, before it is put in place.
  virtual void ImpExpDlg_Apply_Page() = 0;
  // The log line of what was applied, for the user tests.
  virtual void ImpExpDlg_Log_Applied() = 0;
  // The work run once the window is gone (after OK).
  virtual std::function<void()> ImpExpDlg_Runner() = 0;
};

// The window of a dialog and its page (the window's utilities 1 and 2) on a
// report that has settings, the dialog's copy of them made; null when the
// window cannot be built.
cUWnd *ImpExpDlg_Build(cImpExpDlg *aDlg, cCPan *aPage, int16_t aRes, cDB *aDB, cIMSRpt *aRpt);
// Shows the built window and counts the dialog among the open ones; false
// (the window disposed) when the system's window cannot be made.
bool ImpExpDlg_Show(cImpExpDlg *aDlg, cUWnd *aWnd);
// The report's settings copied field by field (the file cloned).
void ImpExpPrefs_Copy(const cImpExpPrefs *aFrom, cImpExpPrefs *aTo);
// Radio buttons aFirst..aLast of a page off, then aOn on.
void ImpExpDlg_Radio(cCPan *aPan, int16_t aFirst, int16_t aLast, int16_t aOn);

// EmfPages, the program's printing device when asked for metafiles: each page is recorded through
// the printer port onto a metafile, measured for the log ("printed page n,
// bytes, records") and, when the environment names a folder in
// VARNEL_PRINT_DIR, kept there as pageN.emf (or under the name the job
// gives).
//
// Contract: the device context goes on every path (PD_Release); a page that
// cannot be closed ends the job with an error.
#pragma once

#include <windows.h>

#include <string>

#include "printjob.h"

struct FontMap;
class cPrintable;

struct EmfPages : cPrintDevice {
  HDC mDC = nullptr;
  FontMap *mFontMap = nullptr;   // not owned: the printable's
  int32_t mPages = 0;
  std::wstring mName = L"page";   // the kept files' names before their page numbers

  int32_t PD_Start_Doc() override { return 1; }
  void PD_Start_Page() override;
  int32_t PD_End_Page() override;
  void PD_End_Doc() override {}
  void PD_Abort_Doc() override {}
  void PD_Release() override;
  // The job's progress runs in the status bar as on a printer; the log
  // tells its range and the value it reached ("print progress shown 66",
  // "print progress ended 66").
  void PD_Progress(bool aShow, int32_t aMax, uint16_t aList, uint16_t aItem) override;
};

// True when VARNEL_PRINT_DIR names a folder: the program then prints onto
// metafile pages kept there instead of asking for a printer (the test runs
// have none).
bool EmfPages_Wanted();
// Runs a job's pages aFirst..aLast onto metafile pages named aName; the
// drawing port is kept. Answers the job's result (negative on failure) and
// the number of pages made in *aPages.
int32_t EmfPages_Run(cPrintable *aJob, int16_t aLast, const wchar_t *aName, int32_t *aPages);

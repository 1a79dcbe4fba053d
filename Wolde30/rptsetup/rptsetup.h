// Report Setup as a model: the Options, Layout, Search and Sort pages of
// one dialog over one report of a document (or a new report), their checks
// and the order in which OK and Apply write them into the report.
//
// Contract:
// - Every page's check (record heights, data columns, criteria) runs
//   before any page writes; a refused check leaves the report untouched and
//   answers false with its message told. So does a database that cannot
//   make the new report.
// - Pages are written in the order Options, Layout, Search, Sort, Graph;
//   then the report is marked for regeneration and regenerated through the
//   Generator (RptSetup_Regen below), and the Generator mode chosen on the
//   Options page is set last.
// - The Graph page (mGraph) is set up from the report, or the defaults,
//   by RptSetup_Graph_Init and written by RptSetup_Graph_Apply; its bar
//   list is a working copy until then.
// - The dialog keeps the document's database without owning it.
#pragma once

#include <cstdint>

#include "applists.h"
#include "graphpage.h"
#include "layoutpage.h"
#include "optionspage.h"
#include "searchpage.h"
#include "sortpage.h"

class cDB;
class cIMSRpt;
class cFormMgr;

enum : int16_t { RptSetupPage_Layout = 1, RptSetupPage_Options, RptSetupPage_Search, RptSetupPage_Sort,
                 RptSetupPage_Graph };

// Regenerates a report after Setup wrote it: aShow when the report is new or
// not the one shown (the document window shows it first). RptSetup_Regen,
// the one used unless another is installed, runs the Generator: the report
// the document shows is regenerated and redrawn where it stands; any other
// is handed to the installed show procedure (the document window shows
// it), then its line height is recomputed and it is generated.
typedef void (*RptSetupRegenProc)(cIMSRpt *aRpt, bool aShow);
void RptSetup_Install_Regen(RptSetupRegenProc aProc);
void RptSetup_Regen(cIMSRpt *aRpt, bool aShow);
// Shows a report in its document's window (installed by the program).
typedef void (*RptSetupShowProc)(cIMSRpt *aRpt);
void RptSetup_Install_Show(RptSetupShowProc aProc);
// The document window shows the report (nothing without a show procedure).
void RptSetup_Show_In_Window(cIMSRpt *aRpt);
// Duplicate: a copy of the report, named after it with " Copy", added at
// the end of its document's reports and shown; null (nothing added) when
// no copy could be made or added.
cIMSRpt *RptSetup_Duplicate(cIMSRpt *aRpt);

class cRptSetup {
 public:
  cDB *mDB = nullptr;          // not owned
  cIMSRpt *mRpt = nullptr;     // not owned; null until a new report is made
  uint16_t mRptID = 0;         // at opening, 0 for a new report
  int16_t mPage = RptSetupPage_Layout;
  int16_t mGenMode = 0;
  bool mApplied = false;
  bool mCreatedHere = false;
  cOptionsPage mOptions = {};
  cLayoutPage mLayout;
  cSearchPage mSearch;
  cSortPage mSort;
  GraphPage mGraph;

  // aRpt null: a new report; aFileID and aFldID select a column on Layout.
  void RptSetup_Init(cDB *aDB, cIMSRpt *aRpt, int16_t aPage, uint16_t aFileID = 0, uint16_t aFldID = 0);
  // Leaving the current page: its check; false keeps the page.
  bool RptSetup_VDate_Page(bool aTell);
  bool RptSetup_Select_Page(int16_t aPage);
  // OK (before closing) and Apply.
  bool RptSetup_Apply();
  // After OK, Cancel or the close box: a report made here and applied is
  // shown and generated now.
  void RptSetup_Close();

 private:
  bool Check_All();
  cFormMgr *Forms() const;
};

// After the Generator mode was set: a report still marked whose only
// views are of the framework's kind is generated (see rptsetup.cpp).
void RptSetup_Gen_Framework_View(cIMSRpt *aRpt);
void RptSetup_Graph_Init(cRptSetup *aDlg);
bool RptSetup_Graph_Apply(cRptSetup *aDlg, cIMSRpt *aRpt);
// The Generator mode through the report's own setter: a changed mode
// "always on" turns the Generator on (and regenerates), "always off" turns
// it off.
void RptSetup_Set_GenMode(cIMSRpt *aRpt, int16_t aMode);

// The message told when the database cannot make a report is item 2 of
// RptSetup_Msg_List.
constexpr int16_t RptSetup_Msg_NoCols = 1;
constexpr int16_t RptSetup_Msg_NoRpt = 2;

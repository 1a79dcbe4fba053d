// Report Setup's pages together: checks first, then the pages written in
// order, regeneration and the Generator mode; see rptsetup.h.
#include "rptsetup.h"

#include "bug.h"
#include "datetime.h"
#include "formmgr.h"
#include "imdb.h"
#include "imdoc.h"
#include "imsrpt.h"
#include "imsrptgen.h"

namespace {

RptSetupRegenProc gRegen = RptSetup_Regen;
RptSetupShowProc gShow = nullptr;

}  // namespace

void RptSetup_Install_Regen(RptSetupRegenProc aProc) { gRegen = aProc ? aProc : RptSetup_Regen; }
void RptSetup_Install_Show(RptSetupShowProc aProc) { gShow = aProc; }

void RptSetup_Show_In_Window(cIMSRpt *aRpt) {
  if (aRpt && gShow) gShow(aRpt);
}

cIMSRpt *RptSetup_Duplicate(cIMSRpt *aRpt) {
  cDB *db = aRpt ? aRpt->mDB : nullptr;
  cIMSRpt *copy = db ? IMSRpt_Duplicate(aRpt) : nullptr;
  if (!copy) return nullptr;
  if (!db->DB_Add_Rpt(copy, 0)) {
    Disp_Obj(copy);
    return nullptr;
  }
  copy->GenFlags |= NeedsGen;
  RptSetup_Show_In_Window(copy);
  RptSetup_Gen_Framework_View(copy);
  return copy;
}

// The report the document shows is regenerated where it stands; any other
// (a new one) is shown first. A report no view shows stays marked until a
// view shows it.
void RptSetup_Regen(cIMSRpt *aRpt, bool aShow) {
  cIMDB *db = IMDB_Of(aRpt->mDB);
  const bool shown = !aShow && db && db->mCurRptPos > 0 && db->DB_Get_RptID_At_Pos(db->mCurRptPos) == aRpt->mRptID;
  aRpt->SRpt_Schdl_Changed();   // the time scale after the Graph page, nothing redrawn
  if (!shown) RptSetup_Show_In_Window(aRpt);
  IMSRpt_Calc_Dflt_LineHth(aRpt, IMSRpt_Get_Open_SRE(aRpt));
  // the total width of the shown columns is summed from the columns each
  // time it is asked (SRpt_Get_TotWth), so the new widths are in it already
  IMSRpt_Set_Dirty(aRpt, true);
  IMSRpt_Gen_IfNecessary(aRpt, 1, shown ? 2 : 1, false);
  if (shown) aRpt->SRpt_Update_SREs(1, 1);
}

// The Generator reaches a report only through a view of the application's
// kind; a report shown by a view of the framework's kind alone would stay
// marked, and the window would keep the old lines. With the Generator on,
// such a report gets its records and heights from the Generator here.
void RptSetup_Gen_Framework_View(cIMSRpt *aRpt) {
  if (!(aRpt->GenFlags & NeedsGen) || (aRpt->GenFlags & GenOff)) return;
  if (IMSRpt_Get_Open_SRE(aRpt) || aRpt->SRpt_Num_SREs() == 0) return;
  IMSRpt_Gen_Recs(aRpt);
  IMSRpt_Gen_LineHths(aRpt, nullptr);
  aRpt->SRpt_Update_SREs(1, 1);
}

void RptSetup_Graph_Init(cRptSetup *aDlg) { GraphPage_Setup(&aDlg->mGraph, aDlg->mRpt, Date_Get_Today()); }

bool RptSetup_Graph_Apply(cRptSetup *aDlg, cIMSRpt *aRpt) {
  GraphPage_Apply(&aDlg->mGraph, aRpt);
  return true;
}

void RptSetup_Set_GenMode(cIMSRpt *aRpt, int16_t aMode) { IMSRpt_Set_GenMode(aRpt, aMode); }

cFormMgr *cRptSetup::Forms() const {
  cIMDB *db = IMDB_Of(mDB);
  return db ? dynamic_cast<cFormMgr *>(db->mFormMgr) : nullptr;
}

void cRptSetup::RptSetup_Init(cDB *aDB, cIMSRpt *aRpt, int16_t aPage, uint16_t aFileID, uint16_t aFldID) {
  mDB = aDB;
  mRpt = aRpt;
  mRptID = aRpt ? aRpt->mRptID : 0;
  mOptions.OptionsPage_Load(aRpt, Forms());
  mSearch.SearchPage_Init(aDB, aRpt);
  mSort.SortPage_Init(aDB, aRpt);
  mLayout.LayoutPage_Init(aDB, aRpt, aFileID, aFldID);
  RptSetup_Graph_Init(this);
  mPage = aPage;
}

bool cRptSetup::RptSetup_VDate_Page(bool aTell) {
  if (mPage == RptSetupPage_Options) return mOptions.OptionsPage_VDate(aTell);
  if (mPage == RptSetupPage_Search) return mSearch.SearchPage_VDate(false, aTell);
  return true;
}

bool cRptSetup::RptSetup_Select_Page(int16_t aPage) {
  if (aPage == mPage) return true;
  if (!RptSetup_VDate_Page(true)) return false;
  mPage = aPage;
  return true;
}

bool cRptSetup::Check_All() {
  if (!mOptions.OptionsPage_VDate(true)) {
    mPage = RptSetupPage_Options;
    return false;
  }
  if (!mLayout.LayoutPage_Has_DataCols()) {
    Bug_Str("No Columns");
    Doc_Tell_Message(RptSetup_Msg_List, RptSetup_Msg_NoCols);
    return false;
  }
  if (!mSearch.SearchPage_VDate(false, true)) {
    mPage = RptSetupPage_Search;
    return false;
  }
  return true;
}

bool cRptSetup::RptSetup_Apply() {
  if (!Check_All()) return false;
  // Typing left open in the report is stored before its columns change.
  if (mRpt && !IMSRpt_Leave_SREs(mRpt, 1)) return false;
  if (!mRpt) {
    mRpt = IMSRpt_New(mDB, mLayout.mBaseFileID);
    if (!mRpt) {
      Doc_Tell_Message(RptSetup_Msg_List, RptSetup_Msg_NoRpt);
      return false;
    }
    mCreatedHere = true;
  }
  mGenMode = mOptions.OptionsPage_GenMode();
  mOptions.OptionsPage_Apply(mRpt, Forms());
  if (!mLayout.LayoutPage_Apply(mRpt) || !mSearch.SearchPage_Apply(mRpt) || !mSort.SortPage_Apply(mRpt) ||
      !RptSetup_Graph_Apply(this, mRpt))
    return false;
  mApplied = true;
  if (!mCreatedHere) {
    mRpt->GenFlags |= NeedsGen;
    gRegen(mRpt, false);
    RptSetup_Set_GenMode(mRpt, mGenMode);
    RptSetup_Gen_Framework_View(mRpt);
  }
  return true;
}

void cRptSetup::RptSetup_Close() {
  if (!mCreatedHere || !mApplied || !mRpt) return;
  mRpt->GenFlags |= NeedsGen;
  gRegen(mRpt, true);
  RptSetup_Set_GenMode(mRpt, mGenMode);
  RptSetup_Gen_Framework_View(mRpt);
}

// Report Setup's dialog panel: the page checks, OK and Apply through the
// model, closing, and opening the window over a document (see
// rptsetupdlg.h).
#include <windows.h>

#include "applog.h"
#include "imdb.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "objsrv.h"
#include "orgrptsdlg.h"
#include "os.h"
#include "pnldlg.h"
#include "rptsetupdlg.h"
#include "uwnd.h"
#include "watch.h"
#include "wnd.h"

namespace {

cRptSetupPnlCPan *gRptsetuppnlcpanWinOpen = nullptr;
void (*gRptsetuppnlcpanWinChildCloser)() = nullptr;   // Bar Setup's, once it opened
RptSetupGraphHooks gRptsetuppnlcpanWinGraph;   // the Graph page's, as installed

void Close_Child() {
  if (gRptsetuppnlcpanWinChildCloser) gRptsetuppnlcpanWinChildCloser();
}

// The document or the report being set up goes: the dialog goes first, as
// by Cancel.
void RptsetuppnlcpanWin_Setup_Gone(void *aDlg, const void *, uint32_t, int16_t aEvt) {
  if (aEvt == WatchEvt_Gone) RptSetup_Close_For(static_cast<cRptSetupPnlCPan *>(aDlg)->mDB);
}

int16_t RptsetuppnlcpanWin_S16(int32_t v) { return static_cast<int16_t>(v); }

// The lines the report shows after a regeneration, for the log: their
// count, then the first 20 records in order.
void Log_Lines(cIMSRpt *aRpt) {
  if (!aRpt || (aRpt->GenFlags & NeedsGen)) return;
  int32_t n[21] = {aRpt->SRpt_Get_NumLines()};
  int count = 1;
  for (int32_t i = 1; i <= n[0] && count < 21; ++i) n[count++] = aRpt->SRpt_Get_RecID(i);
  AppLog_Line_Nums("report setup lines ", count, n);
}

}  // namespace

int16_t cRptSetupPnlCPan::PnlCPan_Get_HlpID(int16_t aPage) {
  switch (aPage) {
    case RptSetupPage_Layout: return 2567;
    case RptSetupPage_Search: return 2572;
    case RptSetupPage_Sort: return 2580;
    case RptSetupPage_Graph: return 2088;
    default: return 2563;
  }
}

// The page being left: the open edit first, then the page's own check; a
// refused check keeps the page with the faulty item shown.
bool cRptSetupPnlCPan::PnlCPan_VDate_Alert(int16_t aAlert) {
  if (!cPnlCPan::PnlCPan_VDate_Alert(aAlert)) return false;
  mModel.mPage = mPnlNum;
  if (mModel.RptSetup_VDate_Page(true)) return true;
  int32_t page[1] = {mPnlNum};
  AppLog_Line_Nums("report setup page refused ", 1, page);
  if (mPnlNum == RptSetupPage_Search && mCrit) mCrit->CritTabl_Show_Cur();
  // Only the maximum can be refused here: it is put in front for retyping.
  if (mPnlNum == RptSetupPage_Options && mOptions) mOptions->CPan_Select_EText(2, false);
  PnlCPan_Hilite_Page_Button();
  return false;
}

bool cRptSetupPnlCPan::PnlCPan_Select_Page_Checked(int16_t aPage) {
  if (!PnlCPan_Select_Page(aPage)) return false;
  mModel.mPage = aPage;
  RptSetupPnl_Refresh();
  // The record heights are ready to be typed over.
  if (aPage == RptSetupPage_Options && mOptions) mOptions->CPan_Select_EText(1, false);
  return true;
}

void cRptSetupPnlCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_PunchB && aItemNum >= PnlPunch_FirstPage) {
    PnlCPan_Select_Page_Checked(RptsetuppnlcpanWin_S16(aItemNum - 2));
    return;
  }
  cPnlCPan::CPan_Edit(aItemType, aItemNum);
}

// Every page's check runs in the model before anything is written; a
// refusal shows the page it came from.
bool cRptSetupPnlCPan::PnlCPan_Apply() {
  const uint64_t t0 = Os_Micro_Count();
  if (!PnlCPan_VDate_Alert(0)) return false;
  bool ok = mModel.RptSetup_Apply();
  int32_t n[2] = {ok, mModel.mRpt ? mModel.mRpt->mRptID : 0};
  AppLog_Line_Nums("report setup apply ", 2, n);
  // The report as the new settings make it, on the screen.
  if (ok) Wnd_Log_Drawn("report setup", t0);
  if (ok && !mModel.mCreatedHere) Log_Lines(mModel.mRpt);
  if (!ok && mModel.mPage != mPnlNum) {
    int16_t page = mModel.mPage;
    mPnlNum = 0;
    PnlCPan_Select_Page(page);
    if (page == RptSetupPage_Search && mCrit) mCrit->CritTabl_Show_Cur();
  }
  RptSetupPnl_Refresh();
  return ok;
}

// Organize Reports comes back over the document at once: the report's view
// is painted first, so that the list is not shown over the old lines.
void cRptSetupPnlCPan::PnlCPan_Close() {
  Watch_Drop(this);   // a report made here and cancelled is deleted below
  Close_Child();   // it edits this dialog's bar list
  mModel.RptSetup_Close();
  if (mModel.mRpt && mModel.mCreatedHere && mModel.mApplied) {
    mDB->mCurRptPos = uint16_t(mDB->mRptSrv->ObjSrv_Get_Pos_Of_ID(mModel.mRpt->mRptID));
    Log_Lines(mModel.mRpt);
  }
  if (gRptsetuppnlcpanWinOpen == this) gRptsetuppnlcpanWinOpen = nullptr;
  cIMDB *db = mDB;
  bool reopen = mReopenOrg;
  if (reopen && mModel.mRpt)
    if (cIMRptView *view = IMSRpt_Get_Open_SRE(mModel.mRpt)) view->IMRptView_Draw_Now();
  cPnlCPan::PnlCPan_Close();
  if (reopen) OrgRpts_Open(db);
}

void cRptSetupPnlCPan::RptSetupPnl_Refresh() {
  if (mFlds) mFlds->Tabl_Set_Lines(uint16_t(mModel.mLayout.mAvail.size()));
  if (mCols) mCols->Tabl_Set_Lines(uint16_t(mModel.mLayout.mCols.size()));
  if (mLayout) mLayout->LayoutCPan_Show();
  if (mOptions) mOptions->OptionsCPan_Show();
  if (mCrit) mCrit->Tabl_Set_Lines(uint16_t(mModel.mSearch.SearchPage_Num_Rows()));
  if (mSrchList) {
    mSrchList->Tabl_Set_Sector_Title(1, mModel.mSearch.mListMode);
    mSrchList->Tabl_Set_Lines(uint16_t(mModel.mSearch.SearchPage_Num_ListLines()));
  }
  if (mSearch) mSearch->SearchCPan_Show();
  if (gRptsetuppnlcpanWinGraph.mShow) gRptsetuppnlcpanWinGraph.mShow(this);
  if (mSortBy) mSortBy->Tabl_Set_Lines(uint16_t(mModel.mSort.SortPage_Num_Rows()));
  if (mSortFlds) mSortFlds->Tabl_Set_Lines(uint16_t(mModel.mSort.mFlds.size()));
  if (mWnd) Wnd_Inval(mWnd);
}

// ---- opening --------------------------------------------------------------------

cUWnd *RptSetup_Open(cIMDB *aDB, cIMSRpt *aRpt, int16_t aPage, bool aReopenOrg, uint16_t aFileID, uint16_t aFldID) {
  if (!aDB || gRptsetuppnlcpanWinOpen || !CurUtil_Can_Leave()) return nullptr;
  auto *dlg = new cRptSetupPnlCPan;
  auto *layout = new cRptSetupLayoutCPan;
  auto *flds = new cRptSetupFldsTabl;
  auto *cols = new cRptSetupColsTabl;
  auto *options = new cRptSetupOptionsCPan;
  auto *search = new cRptSetupSearchCPan;
  auto *crit = new cRptSetupCritTabl;
  auto *list = new cRptSetupSrchListTabl;
  auto *sort = new cRptSetupSortCPan;
  auto *sortBy = new cRptSetupSortByTabl;
  auto *sortFlds = new cRptSetupSortFldsTabl;
  dlg->mDB = aDB;
  dlg->mReopenOrg = aReopenOrg;
  dlg->mModel.RptSetup_Init(aDB, aRpt, aPage, aFileID, aFldID);
  dlg->mLayout = layout, dlg->mFlds = flds, dlg->mCols = cols, dlg->mOptions = options;
  dlg->mSearch = search, dlg->mCrit = crit, dlg->mSrchList = list;
  dlg->mSort = sort, dlg->mSortBy = sortBy, dlg->mSortFlds = sortFlds;
  cUtil *graph = nullptr, *bars = nullptr;
  if (gRptsetuppnlcpanWinGraph.mMake) gRptsetuppnlcpanWinGraph.mMake(dlg, &graph, &bars);
  if (!graph) graph = new cCPan;
  if (!bars) bars = new cTablPnl;
  layout->mDlg = dlg, flds->mDlg = dlg, cols->mDlg = dlg, options->mDlg = dlg, search->mDlg = dlg;
  crit->mDlg = dlg, list->mDlg = dlg, sort->mDlg = dlg, sortBy->mDlg = dlg, sortFlds->mDlg = dlg;
  // The window's utilities in their definition's order.
  cUWnd *w = nullptr;
  {
    Pnl_Init();
    cUtil *utils[13] = {dlg, layout, flds, cols, options, search, crit, list, sort, sortBy, sortFlds, graph, bars};
    w = UWnd_Create_Res_Whole(new cUWnd, RptSetup_ResID, utils, 13);
    if (!w) return nullptr;
  }
  w->mDisposeOnClose = 1;
  for (int16_t i = 2; i <= w->mNumUtils; ++i)
    if (cUtil *u = w->UWnd_Get_Util(i)) u->mVisible = 0;
  // Apply is offered only for a report that exists.
  if (!aRpt) dlg->CPan_Show_Items(CtlType_Butt, PnlButt_Apply, PnlButt_Apply, 0, false);
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  gRptsetuppnlcpanWinOpen = dlg;
  Watch_Add(dlg, aDB, 0, RptsetuppnlcpanWin_Setup_Gone);
  if (aRpt) Watch_Add(dlg, aRpt, 0, RptsetuppnlcpanWin_Setup_Gone);
  dlg->PnlCPan_Select_Page(aPage > 0 ? aPage : 1);
  dlg->RptSetupPnl_Refresh();
  if (dlg->mModel.mLayout.mCurCol >= 1) cols->Tabl_Select_Cell(2, 1, RptsetuppnlcpanWin_S16(dlg->mModel.mLayout.mCurCol), false);
  return w;
}

cUWnd *RptSetup_Show(cIMDB *aDB, bool aReopenOrg) {
  return RptSetup_Open(aDB, nullptr, RptSetupPage_Layout, aReopenOrg);
}

cUWnd *RptSetup_Show_Front(cIMDB *aDB, cIMSRpt *aRpt, bool aReopenOrg) {
  return aRpt ? RptSetup_Open(aDB, aRpt, RptSetupPage_Layout, aReopenOrg) : nullptr;
}

cUWnd *RptSetup_Show_Col(cIMDB *aDB, cIMSRpt *aRpt, uint16_t aFileID, uint16_t aFldID) {
  int32_t ids[2] = {aFileID, aFldID};
  AppLog_Line_Nums("Sel FileID, FldID = ", 2, ids);
  return aRpt ? RptSetup_Open(aDB, aRpt, RptSetupPage_Layout, false, aFileID, aFldID) : nullptr;
}

cUWnd *RptSetup_Show_Graph(cIMDB *aDB, cIMSRpt *aRpt) {
  return aRpt ? RptSetup_Open(aDB, aRpt, RptSetupPage_Graph) : nullptr;
}

// The definition (below 1: the report's current one) is selected and Bar
// Setup opens on it; without such a definition nothing opens.
cUWnd *RptSetup_Show_Bar(cIMDB *aDB, cIMSRpt *aRpt, int32_t aBarNum) {
  int32_t bar = aBarNum;
  if (!aRpt || (bar < 1 && !IMSRpt_Get_CurBarDef(aRpt, &bar))) return nullptr;
  if (!aRpt->BarDefTbl || bar < 1 || bar > aRpt->BarDefTbl->mNumLines) return nullptr;
  cUWnd *w = RptSetup_Open(aDB, aRpt, RptSetupPage_Graph);
  cRptSetupPnlCPan *dlg = w ? RptSetup_Open_Panel() : nullptr;
  if (dlg && gRptsetuppnlcpanWinGraph.mOpen_Bar) gRptsetuppnlcpanWinGraph.mOpen_Bar(dlg, bar);
  return w;
}

cRptSetupPnlCPan *RptSetup_Open_Panel() { return gRptsetuppnlcpanWinOpen; }

void RptSetup_Set_Child_Closer(void (*aClose)()) { gRptsetuppnlcpanWinChildCloser = aClose; }

void RptSetup_Install_Graph(const RptSetupGraphHooks &aHooks) { gRptsetuppnlcpanWinGraph = aHooks; }

const RptSetupGraphHooks &RptSetup_Get_Graph() { return gRptsetuppnlcpanWinGraph; }

void RptSetup_Close_For(cIMDB *aDB) {
  if (!gRptsetuppnlcpanWinOpen || gRptsetuppnlcpanWinOpen->mDB != aDB) return;
  cRptSetupPnlCPan *dlg = gRptsetuppnlcpanWinOpen;
  gRptsetuppnlcpanWinOpen = nullptr;
  Watch_Drop(dlg);
  Close_Child();
  if (dlg->mWnd) dlg->cPnlCPan::PnlCPan_Close();
}

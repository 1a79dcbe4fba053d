// What the Import Data and Export Data dialogs share (see impexpdlg.h).
#include "impexpdlg.h"

#include <string>

#include "applog.h"
#include "filepkg.h"
#include "imimpexp.h"
#include "imsrpt.h"
#include "uwnd.h"
#include "watch.h"
#include "wnd.h"

namespace {
// The dialog's report was deleted, its document closed, or the window shows
// another report now: the settings would go to one report and the work run
// on another, so the dialog closes as by Cancel.
void ImpexpdlgWin_Rpt_Left(void *aDlg, const void *aObj, uint32_t, int16_t aEvt) {
  auto *d = static_cast<cImpExpDlg *>(aDlg);
  const bool gone = aEvt == WatchEvt_Gone;
  const std::string line = std::string(d->ImpExpDlg_Name()) +
                           (aObj == d->mDB ? " dialog closing: its document closes"
                            : gone         ? " dialog closing: its report was deleted"
                                           : " dialog closing: its report is no longer shown");
  AppLog_Line(line.c_str());
  Watch_Drop(d);
  d->mRpt = nullptr;
  d->mApplied = false;
  if (d->mWnd) d->mWnd->Wnd_Close_Cmd();
}
}  // namespace

void ImpExpPrefs_Copy(const cImpExpPrefs *aFrom, cImpExpPrefs *aTo) {
  cFileInfo *old = aTo->File;
  aTo->ImpSource = aFrom->ImpSource, aTo->ImpSeparator = aFrom->ImpSeparator;
  aTo->MonitorRecs = aFrom->MonitorRecs, aTo->AddAtEnd = aFrom->AddAtEnd, aTo->ImpQuotes = aFrom->ImpQuotes;
  aTo->ImpFirstItem = aFrom->ImpFirstItem, aTo->MatchFldNames = aFrom->MatchFldNames;
  aTo->ExpDest = aFrom->ExpDest, aTo->ExpSeparator = aFrom->ExpSeparator, aTo->ExpQuotes = aFrom->ExpQuotes;
  aTo->ExpColNames = aFrom->ExpColNames, aTo->ExpSums = aFrom->ExpSums, aTo->WideText = aFrom->WideText;
  aTo->OneRecord = aFrom->OneRecord, aTo->RepeatSingle = aFrom->RepeatSingle, aTo->MultiValSep = aFrom->MultiValSep;
  aTo->File = aFrom->File ? FileInfo_Clone(aFrom->File) : nullptr;
  if (old) Disp_Obj(old);
}

void ImpExpDlg_Radio(cCPan *aPan, int16_t aFirst, int16_t aLast, int16_t aOn) {
  aPan->CPan_Set_Checked(CtlType_RButt, aFirst, aLast, 0, false);
  aPan->CPan_Set_Checked(CtlType_RButt, aOn, aOn, 0, true);
}

void cImpExpDlg::Obj_Dispose() {
  Watch_Drop(this);
  Disp_Obj(mPrefs);
  mPrefs = nullptr;
  Disp_Obj(mOpened);
  mOpened = nullptr;
  cPnlCPan::Obj_Dispose();
}

bool cImpExpDlg::PnlCPan_Apply() {
  if (!cPnlCPan::PnlCPan_Apply() || !mPrefs || !mRpt || !mRpt->ImpExpPrefs) return false;
  ImpExpDlg_Apply_Page();
  ImpExpPrefs_Put_Half(mPrefs, mRpt->ImpExpPrefs, ImpExpDlg_Half(), mOpened);
  mApplied = true;
  ImpExpDlg_Log_Applied();
  return true;
}

// The work runs once the window is gone, so that a Save As, a question or
// the import's monitor stands over the report, not over the dialog.
void cImpExpDlg::PnlCPan_Close() {
  std::function<void()> run = mApplied ? ImpExpDlg_Runner() : nullptr;
  const std::string line = std::string(ImpExpDlg_Name()) + (mApplied ? " dialog closed: ok" : " dialog closed: cancel");
  AppLog_Line(line.c_str());
  cPnlCPan::PnlCPan_Close();
  if (run) run();
}

cUWnd *ImpExpDlg_Build(cImpExpDlg *aDlg, cCPan *aPage, int16_t aRes, cDB *aDB, cIMSRpt *aRpt) {
  Pnl_Init();
  cUtil *utils[2] = {aDlg, aPage};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, aRes, utils, 2);
  if (!w || w->UWnd_Get_Util(1) != aDlg || w->UWnd_Get_Util(2) != aPage) {
    if (w) w->Obj_Dispose();
    const std::string line = std::string(aDlg->ImpExpDlg_Name()) + " dialog not built";
    AppLog_Line(line.c_str());
    return nullptr;
  }
  w->mDisposeOnClose = 1;
  aDlg->mDB = aDB, aDlg->mRpt = aRpt;
  aDlg->mPrefs = ImpExpPrefs_New();
  if (!aDlg->mPrefs) {
    w->Obj_Dispose();
    return nullptr;
  }
  ImpExpPrefs_Copy(aRpt->ImpExpPrefs, aDlg->mPrefs);
  if (aRpt->ImpExpPrefs->File) aDlg->mOpened = FileInfo_Clone(aRpt->ImpExpPrefs->File);
  return w;
}

bool ImpExpDlg_Show(cImpExpDlg *aDlg, cUWnd *aWnd) {
  Wnd_Create(aWnd);
  if (!aWnd->mHWnd) {
    aWnd->Obj_Dispose();
    return false;
  }
  Watch_Add(aDlg, aDlg->mDB, 0, ImpexpdlgWin_Rpt_Left);
  Watch_Add(aDlg, aDlg->mRpt, 0, ImpexpdlgWin_Rpt_Left);
  return true;
}

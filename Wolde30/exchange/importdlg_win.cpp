// The Import Data dialog and the Import Monitor (see importdlg.h).
#include "importdlg.h"

#include <algorithm>
#include <vector>

#include "applog.h"
#include "exportdlg.h"
#include "filepkg.h"
#include "imimpexp.h"
#include "imsrpt.h"
#include "msgloop.h"
#include "str.h"
#include "uidef.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

enum : int16_t { kImportdlgWinFile = 1, kImportdlgWinClip, kImportdlgWinTabs, kImportdlgWinCommas, kAtEnd, kOver };
enum : int16_t { kMonitor = 1, kFirstItem, kMatch, kImportdlgWinQuotes };
constexpr int16_t kImportdlgWinBrowse = 1, kImportdlgWinPath = 1, kNote = 3;
constexpr uint16_t kImportdlgWinKindImpExp = 3;

// The monitor's panel: a button, already the answer (wModalResult), ends
// the modal run.
class cMonitorCPan : public cCPan {
 public:
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override {
    cCPan::CPan_Edit(aItemType, aItemNum);
    if (aItemType == CtlType_Butt && mWnd) mWnd->mDone = 1;
  }
};

}  // namespace

// ---- the page ----

void cImportPage::ImportPage_Setup() {
  ImpExpDlg_Radio(this, kImportdlgWinFile, kImportdlgWinClip, mPrefs->ImpSource == 1 ? kImportdlgWinFile : kImportdlgWinClip);
  CPan_Enable_Items(CtlType_Butt, kImportdlgWinBrowse, kImportdlgWinBrowse, 0, mPrefs->ImpSource == 1);
  CPan_Set_Checked(CtlType_Check, kMonitor, kMonitor, 0, mPrefs->MonitorRecs);
  CPan_Set_Checked(CtlType_Check, kFirstItem, kFirstItem, 0, mPrefs->ImpFirstItem);
  CPan_Set_Checked(CtlType_Check, kMatch, kMatch, 0, mPrefs->ImpFirstItem && mPrefs->MatchFldNames);
  CPan_Enable_Items(CtlType_Check, kMatch, kMatch, 0, mPrefs->ImpFirstItem);
  CPan_Set_Checked(CtlType_Check, kImportdlgWinQuotes, kImportdlgWinQuotes, 0, mPrefs->ImpQuotes);
  ImpExpDlg_Radio(this, kImportdlgWinTabs, kImportdlgWinCommas, mPrefs->ImpSeparator == 2 ? kImportdlgWinCommas : kImportdlgWinTabs);
  ImpExpDlg_Radio(this, kAtEnd, kOver, mPrefs->AddAtEnd ? kAtEnd : kOver);
  CPan_Show_Items(CtlType_SText, kNote, kNote, 0, false);
  Show_Path();
}

void cImportPage::Show_Path() {
  cStr path;
  if (mPrefs->File) path.Str_Set_WStr(FileInfo_Get_Path(mPrefs->File));
  CPan_Set_EText(kImportdlgWinPath, &path);
}

void cImportPage::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType == CtlType_RButt) {
    if (aItemNum <= kImportdlgWinClip) {
      ImpExpDlg_Radio(this, kImportdlgWinFile, kImportdlgWinClip, aItemNum);
      CPan_Enable_Items(CtlType_Butt, kImportdlgWinBrowse, kImportdlgWinBrowse, 0, aItemNum == kImportdlgWinFile);
    } else if (aItemNum <= kImportdlgWinCommas) {
      ImpExpDlg_Radio(this, kImportdlgWinTabs, kImportdlgWinCommas, aItemNum);
    } else {
      ImpExpDlg_Radio(this, kAtEnd, kOver, aItemNum);
    }
  } else if (aItemType == CtlType_Check && aItemNum == kFirstItem) {
    const bool first = CPan_Is_Checked(CtlType_Check, kFirstItem);
    if (!first) CPan_Set_Checked(CtlType_Check, kMatch, kMatch, 0, false);
    CPan_Enable_Items(CtlType_Check, kMatch, kMatch, 0, first);
  } else if (aItemType == CtlType_Butt && aItemNum == kImportdlgWinBrowse) {
    cFileInfo *chosen = FilePkg_Ask_Open_FileInfo(kImportdlgWinKindImpExp, false);
    if (mPrefs->File) Disp_Obj(mPrefs->File);
    mPrefs->File = chosen;
    Show_Path();
    AppLog_Line(chosen ? "import file chosen" : "import file not chosen");
  }
}

// A path typed in becomes the remembered file; an emptied field forgets it.
bool cImportPage::CPan_VDate_EText(int16_t aNum) {
  if (aNum != kImportdlgWinPath || !mPrefs) return true;
  cStr text;
  CPan_Get_EText(kImportdlgWinPath, &text);
  if (mPrefs->File && cStr(FileInfo_Get_Path(mPrefs->File)).Str_Cmp(&text) == 0) return true;
  UniChar path[FilePkg_Name_Max + 1] = {};
  text.Str_Copy_To_Wide(path, FilePkg_Name_Max, true);
  if (mPrefs->File) Disp_Obj(mPrefs->File);
  mPrefs->File = text.Str_Is_Empty() ? nullptr : FileInfo_New(path);
  return true;
}

void cImportPage::ImportPage_Apply() {
  CPan_VDate_EText(kImportdlgWinPath);
  mPrefs->ImpSource = CPan_Is_Checked(CtlType_RButt, kImportdlgWinFile) ? 1 : 2;
  mPrefs->MonitorRecs = CPan_Is_Checked(CtlType_Check, kMonitor);
  mPrefs->ImpFirstItem = CPan_Is_Checked(CtlType_Check, kFirstItem);
  mPrefs->MatchFldNames = mPrefs->ImpFirstItem && CPan_Is_Checked(CtlType_Check, kMatch);
  mPrefs->ImpSeparator = CPan_Is_Checked(CtlType_RButt, kImportdlgWinCommas) ? 2 : 1;
  mPrefs->ImpQuotes = CPan_Is_Checked(CtlType_Check, kImportdlgWinQuotes);
  mPrefs->AddAtEnd = CPan_Is_Checked(CtlType_RButt, kAtEnd);
}

// ---- the dialog ----

void cImportDlg::ImpExpDlg_Apply_Page() {
  if (mPage) mPage->ImportPage_Apply();
}

void cImportDlg::ImpExpDlg_Log_Applied() {
  int32_t v[7] = {mPrefs->ImpSource,    mPrefs->MonitorRecs, mPrefs->ImpFirstItem, mPrefs->MatchFldNames,
                  mPrefs->ImpSeparator, mPrefs->ImpQuotes,   mPrefs->AddAtEnd};
  AppLog_Line_Nums("import applied ", 7, v);
}

std::function<void()> cImportDlg::ImpExpDlg_Runner() {
  ImportRunProc proc = mRun;
  cDB *db = mDB;
  return proc ? std::function<void()>([proc, db] { proc(db); }) : nullptr;
}

cUWnd *Import_Show_Dialog(cDB *aDB, cIMSRpt *aRpt, ImportRunProc aRun) {
  if (!aDB || !aRpt || !aRpt->ImpExpPrefs) return nullptr;
  auto *dlg = new cImportDlg;
  auto *page = new cImportPage;
  cUWnd *w = ImpExpDlg_Build(dlg, page, ImportDlg_Res, aDB, aRpt);
  if (!w) return nullptr;
  dlg->mRun = aRun, dlg->mPage = page;
  page->mPrefs = dlg->mPrefs;
  page->ImportPage_Setup();
  if (!ImpExpDlg_Show(dlg, w)) return nullptr;
  int32_t v[1] = {dlg->mPrefs->ImpSource};
  AppLog_Line_Nums("import dialog open ", 1, v);
  return w;
}

// ---- the monitor ----

int16_t Import_Monitor_Ask() {
  auto *panel = new cMonitorCPan;
  cUtil *utils[1] = {panel};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, ImportMonitor_Res, utils, 1);
  if (!w) {
    AppLog_Line("import monitor not built");
    return 4;   // nothing asked, nothing more imported
  }
  w->mDisposeOnClose = 0;   // disposed here once the answer is read
  Wnd_Create(w);
  AppLog_Line("import monitor open");
  wModalResult = 0;
  Wnd_Run_Modal(w);
  const int16_t answer = int16_t(wModalResult >= 1 && wModalResult <= 4 ? wModalResult : 0);
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  int32_t v[1] = {answer};
  AppLog_Line_Nums("import monitor answer ", 1, v);
  return answer;
}

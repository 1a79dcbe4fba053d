// The Export Data dialog (see exportdlg.h).
#include "exportdlg.h"

#include <algorithm>
#include <vector>

#include "applog.h"
#include "filepkg.h"
#include "imimpexp.h"
#include "imsrpt.h"
#include "str.h"
#include "uidef.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

enum : int16_t { kFile = 1, kClip, kTabs, kCommas, kOneRec, kMultiRecs, kLinefeeds, kSpreadsheet };
enum : int16_t { kColNames = 1, kSums, kQuotes, kRepeat };
constexpr int16_t kBrowse = 1, kPath = 1, kNextCaption = 3;
constexpr uint16_t kKindImpExp = 3, kKindHTML = 4;

void Radio(cCPan *aPan, int16_t aFirst, int16_t aLast, int16_t aOn) {
  aPan->CPan_Set_Checked(CtlType_RButt, aFirst, aLast, 0, false);
  aPan->CPan_Set_Checked(CtlType_RButt, aOn, aOn, 0, true);
}

// Whether a file's name holds "htm" in any case.
bool Is_HTML_Name(const cFileInfo *aFile) {
  cStr path(FileInfo_Get_Path(aFile)), htm;
  htm.Str_Set_CStr("htm");
  return path.Str_Find_Str_NoCase(&htm) >= 0;
}

// The dialogs open now, each closed with its document.
std::vector<cExportDlg *> gOpen;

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

// ---- the page ----

void cExportPage::ExportPage_Setup() {
  if (mPrefs->File && Is_HTML_Name(mPrefs->File) != (mMode == ExportMode_HTML)) {
    Disp_Obj(mPrefs->File);
    mPrefs->File = nullptr;
  }
  Radio(this, kFile, kClip, mPrefs->ExpDest == 2 ? kClip : kFile);
  CPan_Enable_Items(CtlType_Butt, kBrowse, kBrowse, 0, mPrefs->ExpDest != 2);
  CPan_Set_Checked(CtlType_Check, kColNames, kColNames, 0, mPrefs->ExpColNames);
  CPan_Set_Checked(CtlType_Check, kSums, kSums, 0, mPrefs->ExpSums);
  CPan_Set_Checked(CtlType_Check, kQuotes, kQuotes, 0, mPrefs->ExpQuotes);
  Radio(this, kTabs, kCommas, mPrefs->ExpSeparator == 2 ? kCommas : kTabs);
  Radio(this, kOneRec, kMultiRecs, mPrefs->OneRecord ? kOneRec : kMultiRecs);
  Radio(this, kLinefeeds, kSpreadsheet, mPrefs->MultiValSep == 1 ? kSpreadsheet : kLinefeeds);
  CPan_Set_Checked(CtlType_Check, kRepeat, kRepeat, 0, mPrefs->RepeatSingle);
  Enable_Multi();
  Show_Path();
}

void cExportPage::Enable_Multi() {
  const bool one = CPan_Is_Checked(CtlType_RButt, kOneRec);
  CPan_Enable_Items(CtlType_RButt, kLinefeeds, kSpreadsheet, 0, one);
  CPan_Enable_Items(CtlType_Check, kRepeat, kRepeat, 0, !one);
}

void cExportPage::Show_Path() {
  cStr path;
  if (mPrefs->File) path.Str_Set_WStr(FileInfo_Get_Path(mPrefs->File));
  CPan_Set_EText(kPath, &path);
}

void cExportPage::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType == CtlType_RButt) {
    if (aItemNum <= kClip) {
      Radio(this, kFile, kClip, aItemNum);
      CPan_Enable_Items(CtlType_Butt, kBrowse, kBrowse, 0, aItemNum == kFile);
    } else if (aItemNum <= kCommas) {
      Radio(this, kTabs, kCommas, aItemNum);
    } else if (aItemNum <= kMultiRecs) {
      Radio(this, kOneRec, kMultiRecs, aItemNum);
      CPan_Set_Checked(CtlType_Check, kRepeat, kRepeat, 0, aItemNum == kMultiRecs);
      Enable_Multi();
    } else {
      Radio(this, kLinefeeds, kSpreadsheet, aItemNum);
    }
  } else if (aItemType == CtlType_Butt && aItemNum == kBrowse) {
    cFileInfo *chosen = FilePkg_Ask_Save_FileInfo(mMode == ExportMode_HTML ? kKindHTML : kKindImpExp, nullptr);
    if (mPrefs->File) Disp_Obj(mPrefs->File);
    mPrefs->File = chosen;
    Show_Path();
    AppLog_Line(chosen ? "export file chosen" : "export file not chosen");
  }
}

// A path typed in becomes the remembered file; an emptied field forgets it.
bool cExportPage::CPan_VDate_EText(int16_t aNum) {
  if (aNum != kPath || !mPrefs) return true;
  cStr text;
  CPan_Get_EText(kPath, &text);
  UniChar path[FilePkg_Name_Max + 1] = {};
  text.Str_Copy_To_Wide(path, FilePkg_Name_Max, true);
  if (mPrefs->File && cStr(FileInfo_Get_Path(mPrefs->File)).Str_Cmp(&text) == 0) return true;
  if (mPrefs->File) Disp_Obj(mPrefs->File);
  mPrefs->File = text.Str_Is_Empty() ? nullptr : FileInfo_New(path);
  return true;
}

void cExportPage::ExportPage_Apply() {
  CPan_VDate_EText(kPath);
  const bool toFile = CPan_Is_Checked(CtlType_RButt, kFile);
  mPrefs->ExpDest = !toFile ? 2 : mMode == ExportMode_HTML ? 3 : 1;
  mPrefs->ExpColNames = CPan_Is_Checked(CtlType_Check, kColNames);
  mPrefs->ExpSums = CPan_Is_Checked(CtlType_Check, kSums);
  mPrefs->ExpSeparator = CPan_Is_Checked(CtlType_RButt, kCommas) ? 2 : 1;
  mPrefs->ExpQuotes = CPan_Is_Checked(CtlType_Check, kQuotes);
  mPrefs->OneRecord = CPan_Is_Checked(CtlType_RButt, kOneRec);
  if (mPrefs->OneRecord) {
    mPrefs->MultiValSep = CPan_Is_Checked(CtlType_RButt, kSpreadsheet) ? 1 : 2;
    mPrefs->RepeatSingle = 0;
  } else {
    mPrefs->RepeatSingle = CPan_Is_Checked(CtlType_Check, kRepeat);
  }
}

// ---- the dialog ----

void cExportDlg::Obj_Dispose() {
  gOpen.erase(std::remove(gOpen.begin(), gOpen.end(), this), gOpen.end());
  Disp_Obj(mPrefs);
  mPrefs = nullptr;
  cPnlCPan::Obj_Dispose();
}

bool cExportDlg::PnlCPan_Apply() {
  if (!cPnlCPan::PnlCPan_Apply() || !mPage || !mRpt || !mRpt->ImpExpPrefs) return false;
  mPage->ExportPage_Apply();
  ImpExpPrefs_Copy(mPrefs, mRpt->ImpExpPrefs);
  mApplied = true;
  int32_t v[6] = {mPrefs->ExpDest, mPrefs->ExpSeparator, mPrefs->ExpColNames, mPrefs->ExpQuotes, mPrefs->OneRecord,
                  mPrefs->RepeatSingle};
  AppLog_Line_Nums("export applied ", 6, v);
  return true;
}

// The export runs once the window is gone, so that a Save As or a question
// stands over the report, not over the dialog.
void cExportDlg::PnlCPan_Close() {
  const bool run = mApplied;
  ExportRunProc proc = mRun;
  cDB *db = mDB;
  const int16_t mode = mMode;
  AppLog_Line(run ? "export dialog closed: ok" : "export dialog closed: cancel");
  cPnlCPan::PnlCPan_Close();
  if (run && proc) proc(db, mode);
}

cUWnd *Export_Show_Dialog(cDB *aDB, cIMSRpt *aRpt, int16_t aMode, ExportRunProc aRun) {
  if (!aDB || !aRpt || !aRpt->ImpExpPrefs) return nullptr;
  Pnl_Init();
  auto *dlg = new cExportDlg;
  auto *page = new cExportPage;
  cUtil *utils[2] = {dlg, page};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, ExportDlg_Res, utils, 2);
  if (!w || w->UWnd_Get_Util(1) != dlg || w->UWnd_Get_Util(2) != page) {
    if (w) w->Obj_Dispose();
    AppLog_Line("export dialog not built");
    return nullptr;
  }
  w->mDisposeOnClose = 1;
  dlg->mDB = aDB, dlg->mRpt = aRpt, dlg->mMode = aMode, dlg->mRun = aRun, dlg->mPage = page;
  dlg->mPrefs = ImpExpPrefs_New();
  if (dlg->mPrefs) ImpExpPrefs_Copy(aRpt->ImpExpPrefs, dlg->mPrefs);
  if (!dlg->mPrefs) {
    w->Obj_Dispose();
    return nullptr;
  }
  page->mPrefs = dlg->mPrefs, page->mMode = aMode;
  if (aMode == ExportMode_HTML) dlg->CPan_Set_Item_StrNum(CtlType_Butt, 1, kNextCaption);
  page->ExportPage_Setup();
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  gOpen.push_back(dlg);
  int32_t v[2] = {aMode, dlg->mPrefs->ExpDest};
  AppLog_Line_Nums("export dialog open ", 2, v);
  return w;
}

void Export_Close_For(cDB *aDB) {
  for (cExportDlg *d : std::vector<cExportDlg *>(gOpen))
    if (d->mDB == aDB && d->mWnd) {
      d->mApplied = false;
      d->mWnd->Wnd_Close_Cmd();
    }
}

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

enum : int16_t { kExportdlgWinFile = 1, kExportdlgWinClip, kExportdlgWinTabs, kExportdlgWinCommas, kOneRec, kMultiRecs, kLinefeeds, kSpreadsheet };
enum : int16_t { kColNames = 1, kSums, kExportdlgWinQuotes, kRepeat };
constexpr int16_t kExportdlgWinBrowse = 1, kExportdlgWinPath = 1, kNextCaption = 3;
constexpr uint16_t kExportdlgWinKindImpExp = 3, kExportdlgWinKindHTML = 4;

// Whether a file's name holds "htm" in any case.
bool Is_HTML_Name(const cFileInfo *aFile) {
  cStr path(FileInfo_Get_Path(aFile)), htm;
  htm.Str_Set_CStr("htm");
  return path.Str_Find_Str_NoCase(&htm) >= 0;
}

}  // namespace

// ---- the page ----

void cExportPage::ExportPage_Setup() {
  if (mPrefs->File && Is_HTML_Name(mPrefs->File) != (mMode == ExportMode_HTML)) {
    Disp_Obj(mPrefs->File);
    mPrefs->File = nullptr;
  }
  ImpExpDlg_Radio(this, kExportdlgWinFile, kExportdlgWinClip, mPrefs->ExpDest == 2 ? kExportdlgWinClip : kExportdlgWinFile);
  CPan_Enable_Items(CtlType_Butt, kExportdlgWinBrowse, kExportdlgWinBrowse, 0, mPrefs->ExpDest != 2);
  CPan_Set_Checked(CtlType_Check, kColNames, kColNames, 0, mPrefs->ExpColNames);
  CPan_Set_Checked(CtlType_Check, kSums, kSums, 0, mPrefs->ExpSums);
  CPan_Set_Checked(CtlType_Check, kExportdlgWinQuotes, kExportdlgWinQuotes, 0, mPrefs->ExpQuotes);
  ImpExpDlg_Radio(this, kExportdlgWinTabs, kExportdlgWinCommas, mPrefs->ExpSeparator == 2 ? kExportdlgWinCommas : kExportdlgWinTabs);
  ImpExpDlg_Radio(this, kOneRec, kMultiRecs, mPrefs->OneRecord ? kOneRec : kMultiRecs);
  ImpExpDlg_Radio(this, kLinefeeds, kSpreadsheet, mPrefs->MultiValSep == 1 ? kSpreadsheet : kLinefeeds);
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
  CPan_Set_EText(kExportdlgWinPath, &path);
}

void cExportPage::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType == CtlType_RButt) {
    if (aItemNum <= kExportdlgWinClip) {
      ImpExpDlg_Radio(this, kExportdlgWinFile, kExportdlgWinClip, aItemNum);
      CPan_Enable_Items(CtlType_Butt, kExportdlgWinBrowse, kExportdlgWinBrowse, 0, aItemNum == kExportdlgWinFile);
    } else if (aItemNum <= kExportdlgWinCommas) {
      ImpExpDlg_Radio(this, kExportdlgWinTabs, kExportdlgWinCommas, aItemNum);
    } else if (aItemNum <= kMultiRecs) {
      ImpExpDlg_Radio(this, kOneRec, kMultiRecs, aItemNum);
      CPan_Set_Checked(CtlType_Check, kRepeat, kRepeat, 0, aItemNum == kMultiRecs);
      Enable_Multi();
    } else {
      ImpExpDlg_Radio(this, kLinefeeds, kSpreadsheet, aItemNum);
    }
  } else if (aItemType == CtlType_Butt && aItemNum == kExportdlgWinBrowse) {
    cFileInfo *chosen = FilePkg_Ask_Save_FileInfo(mMode == ExportMode_HTML ? kExportdlgWinKindHTML : kExportdlgWinKindImpExp, nullptr);
    if (mPrefs->File) Disp_Obj(mPrefs->File);
    mPrefs->File = chosen;
    Show_Path();
    AppLog_Line(chosen ? "export file chosen" : "export file not chosen");
  }
}

// A path typed in becomes the remembered file; an emptied field forgets it.
bool cExportPage::CPan_VDate_EText(int16_t aNum) {
  if (aNum != kExportdlgWinPath || !mPrefs) return true;
  cStr text;
  CPan_Get_EText(kExportdlgWinPath, &text);
  UniChar path[FilePkg_Name_Max + 1] = {};
  text.Str_Copy_To_Wide(path, FilePkg_Name_Max, true);
  if (mPrefs->File && cStr(FileInfo_Get_Path(mPrefs->File)).Str_Cmp(&text) == 0) return true;
  if (mPrefs->File) Disp_Obj(mPrefs->File);
  mPrefs->File = text.Str_Is_Empty() ? nullptr : FileInfo_New(path);
  return true;
}

void cExportPage::ExportPage_Apply() {
  CPan_VDate_EText(kExportdlgWinPath);
  const bool toFile = CPan_Is_Checked(CtlType_RButt, kExportdlgWinFile);
  mPrefs->ExpDest = !toFile ? 2 : mMode == ExportMode_HTML ? 3 : 1;
  mPrefs->ExpColNames = CPan_Is_Checked(CtlType_Check, kColNames);
  mPrefs->ExpSums = CPan_Is_Checked(CtlType_Check, kSums);
  mPrefs->ExpSeparator = CPan_Is_Checked(CtlType_RButt, kExportdlgWinCommas) ? 2 : 1;
  mPrefs->ExpQuotes = CPan_Is_Checked(CtlType_Check, kExportdlgWinQuotes);
  mPrefs->OneRecord = CPan_Is_Checked(CtlType_RButt, kOneRec);
  if (mPrefs->OneRecord) {
    mPrefs->MultiValSep = CPan_Is_Checked(CtlType_RButt, kSpreadsheet) ? 1 : 2;
    mPrefs->RepeatSingle = 0;
  } else {
    mPrefs->RepeatSingle = CPan_Is_Checked(CtlType_Check, kRepeat);
  }
}

// ---- the dialog ----

void cExportDlg::ImpExpDlg_Apply_Page() {
  if (mPage) mPage->ExportPage_Apply();
}

void cExportDlg::ImpExpDlg_Log_Applied() {
  int32_t v[6] = {mPrefs->ExpDest, mPrefs->ExpSeparator, mPrefs->ExpColNames, mPrefs->ExpQuotes, mPrefs->OneRecord,
                  mPrefs->RepeatSingle};
  AppLog_Line_Nums("export applied ", 6, v);
}

std::function<void()> cExportDlg::ImpExpDlg_Runner() {
  ExportRunProc proc = mRun;
  cDB *db = mDB;
  const int16_t mode = mMode;
  return proc ? std::function<void()>([proc, db, mode] { proc(db, mode); }) : nullptr;
}

cUWnd *Export_Show_Dialog(cDB *aDB, cIMSRpt *aRpt, int16_t aMode, ExportRunProc aRun) {
  if (!aDB || !aRpt || !aRpt->ImpExpPrefs) return nullptr;
  auto *dlg = new cExportDlg;
  auto *page = new cExportPage;
  cUWnd *w = ImpExpDlg_Build(dlg, page, ExportDlg_Res, aDB, aRpt);
  if (!w) return nullptr;
  dlg->mMode = aMode, dlg->mRun = aRun, dlg->mPage = page;
  page->mPrefs = dlg->mPrefs, page->mMode = aMode;
  if (aMode == ExportMode_HTML) dlg->CPan_Set_Item_StrNum(CtlType_Butt, 1, kNextCaption);
  page->ExportPage_Setup();
  if (!ImpExpDlg_Show(dlg, w)) return nullptr;
  int32_t v[2] = {aMode, dlg->mPrefs->ExpDest};
  AppLog_Line_Nums("export dialog open ", 2, v);
  return w;
}

#include "fldstuppnl.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "applog.h"
#include "db.h"
#include "deffldscpan.h"
#include "dispcpan.h"
#include "fldstupcpans.h"
#include "imdb.h"
#include "uwnd.h"
#include "wnd.h"

namespace {
std::vector<cFldStupPnl *> gOpen;

cFldStupPnl *Holder_Of(cDB *aDB) {
  for (cFldStupPnl *p : gOpen)
    if (p->mSetup.mDB == aDB) return p;
  return nullptr;
}

void Close_With_Doc(cIMDB *aDB) { FldStup_Close(aDB); }
}  // namespace

void cFldStupPnl::Obj_Dispose() {
  gOpen.erase(std::remove(gOpen.begin(), gOpen.end(), this), gOpen.end());
  cPnlCPan::Obj_Dispose();
}

void cFldStupPnl::Util_Will_Show() {
  cPnlCPan::Util_Will_Show();
  CPan_Show_Items(CtlType_Butt, FldStupButt_DefFlds, FldStupButt_DefFlds, 0, mDefFldsAllowed);
  // a field without presets has neither the Presets nor the Default Values page
  CPan_Enable_Items(CtlType_PunchB, PnlPunch_FirstPage + 1, PnlPunch_FirstPage + 2, 0, mSetup.mPresetFld != nullptr);
}

int16_t cFldStupPnl::PnlCPan_Get_HlpID(int16_t aPage) {
  switch (aPage) {
    case FldStupPage_Options: return 707;
    case FldStupPage_Presets: return 44;
    case FldStupPage_Dflts: return 141;
    default: return cPnlCPan::PnlCPan_Get_HlpID(aPage);
  }
}

bool cFldStupPnl::PnlCPan_Apply() {
  if (!cPnlCPan::PnlCPan_Apply()) return false;
  if (mOpt) mOpt->FldStupOpt_Read();
  if (mPresets && mPresets->mTabl) mPresets->mTabl->Tabl_Commit_Edit();
  if (mDflt) mDflt->FldDflt_Read();
  bool ok = mSetup.FldSetup_Apply();
  int32_t n[1] = {ok};
  AppLog_Line_Nums("field setup applied ", 1, n);
  return ok;
}

void cFldStupPnl::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_Butt && aItemNum == FldStupButt_DefFlds) {
    if (!mDefFldsAllowed || !PnlCPan_Apply()) return;
    cDB *db = mSetup.mDB;
    cFld *fld = mSetup.mFld;
    if (mWnd && mWnd->mHWnd) PostMessageW(mWnd->mHWnd, WM_CLOSE, 0, 0);
    DefFlds_Show(db, fld);
    return;
  }
  if (aItemType == CtlType_Butt && aItemNum == PnlButt_Cancel) AppLog_Line("field setup cancelled");
  cPnlCPan::CPan_Edit(aItemType, aItemNum);
}

cUWnd *FldStup_Show(cDB *aDB, cFld *aFld, bool aDefFlds) {
  if (!aDB || !aFld) {
    AppLog_Line("aFld is NIL");
    return nullptr;
  }
  IMDB_Add_Dispose_Hook(Close_With_Doc);
  auto *main = new cFldStupPnl;
  auto *opt = new cFldStupOptCPan;
  auto *disp = new cDispCPan;
  auto *presets = new cFldPresetsCPan;
  auto *tabl = new cFldPresetsTabl;
  auto *dflt = new cFldDfltCPan;
  cUtil *utils[6] = {main, opt, disp, presets, tabl, dflt};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, FldStup_ResID, utils, 6);
  if (!w) return nullptr;
  if (!main->mSetup.FldSetup_Init(aDB, aFld)) {
    w->Obj_Dispose();
    return nullptr;
  }
  main->mDefFldsAllowed = aDefFlds;
  main->mOpt = opt;
  main->mPresets = presets;
  main->mDflt = dflt;
  opt->mSetup = presets->mSetup = tabl->mSetup = dflt->mSetup = &main->mSetup;
  presets->mTabl = tabl;
  disp->mDisp = &main->mSetup.mDisp;
  w->mDisposeOnClose = 1;
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  gOpen.push_back(main);
  main->PnlCPan_Select_Page(FldStupPage_Options);
  AppLog_Line("field setup open");
  return w;
}

bool FldStup_Is_Open(cDB *aDB) { return aDB && Holder_Of(aDB); }

cUWnd *FldStup_Get_Wnd(cDB *aDB) {
  cFldStupPnl *p = aDB ? Holder_Of(aDB) : nullptr;
  return p ? p->mWnd : nullptr;
}

void FldStup_Close(cDB *aDB) {
  while (cFldStupPnl *p = Holder_Of(aDB)) {
    cUWnd *w = p->mWnd;
    AppLog_Line("field setup closed with its document");
    gOpen.erase(std::remove(gOpen.begin(), gOpen.end(), p), gOpen.end());
    if (w && w->mHWnd) Wnd_Close(w);
  }
}

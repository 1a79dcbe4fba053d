#include "fldstuppnl.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "applog.h"
#include "db.h"
#include "deffldscpan.h"
#include "dispcpan.h"
#include "flddefcpan.h"
#include "fldkindcpans.h"
#include "fldstupcpans.h"
#include "imdb.h"
#include "uwnd.h"
#include "wnd.h"

namespace {
std::vector<cFldStupPnl *> gFldstuppnlWinOpen;

cFldStupPnl *FldstuppnlWin_Holder_Of(cDB *aDB) {
  for (cFldStupPnl *p : gFldstuppnlWinOpen)
    if (p->mSetup.mDB == aDB) return p;
  return nullptr;
}

// The field or the document went under the dialog: it closes as by
// Cancel, at once with its document, else once the command that deleted or
// replaced the field is over (that command may be this dialog's own). It
// shows Define Fields again for no field that is gone.
void FldstuppnlWin_Setup_Gone(void *aHost, bool aDocGone) {
  auto *p = static_cast<cFldStupPnl *>(aHost);
  gFldstuppnlWinOpen.erase(std::remove(gFldstuppnlWinOpen.begin(), gFldstuppnlWinOpen.end(), p), gFldstuppnlWinOpen.end());
  AppLog_Line(aDocGone ? "field setup closed with its document" : "field setup closed: its field went");
  cUWnd *w = p->mWnd;
  if (!w || !w->mHWnd) return;
  if (aDocGone) Wnd_Close(w);
  else PostMessageW(w->mHWnd, WM_CLOSE, 0, 0);
}

// The field definition panels of the document (Define Fields, and the
// Subfield Definition of another Field Setup still open) show their
// selected fields as they now are: this dialog may have renamed one.
void FldstuppnlWin_Show_Defs_Again(cDB *aDB) {
  DefFlds_Show_Again(aDB);
  for (cFldStupPnl *p : gFldstuppnlWinOpen) {
    cFldDef &sub = p->mSetup.mSubDef;
    if (p->mSetup.mDB != aDB || !p->mSetup.mSpecial || !sub.mDB || !p->mSub) continue;
    sub.FldDef_Build_Lines();
    p->mSub->FldDefCPan_Show();
  }
}
}  // namespace

// The window disposes this panel before its pages: they let go of the
// model they show (this panel's member) first.
void cFldStupPnl::Obj_Dispose() {
  bool open = std::find(gFldstuppnlWinOpen.begin(), gFldstuppnlWinOpen.end(), this) != gFldstuppnlWinOpen.end();
  gFldstuppnlWinOpen.erase(std::remove(gFldstuppnlWinOpen.begin(), gFldstuppnlWinOpen.end(), this), gFldstuppnlWinOpen.end());
  if (open) FldstuppnlWin_Show_Defs_Again(mSetup.mDB);
  for (int16_t i = 2; mWnd && i <= mWnd->mNumUtils; ++i) {
    cUtil *u = mWnd->UWnd_Get_Util(i);
    if (auto *p = dynamic_cast<cFldStupOptCPan *>(u)) p->mSetup = nullptr;
    if (auto *p = dynamic_cast<cFldPresetsCPan *>(u)) p->mSetup = nullptr;
    if (auto *p = dynamic_cast<cFldPresetsTabl *>(u)) p->mSetup = nullptr;
    if (auto *p = dynamic_cast<cFldDfltCPan *>(u)) p->mSetup = nullptr;
    if (auto *p = dynamic_cast<cFldLogPageCPan *>(u)) p->mSetup = nullptr;
    if (auto *p = dynamic_cast<cFldAddrTabl *>(u)) p->mSetup = nullptr;
    if (auto *p = dynamic_cast<cDispCPan *>(u)) p->mDisp = nullptr;
    if (auto *p = dynamic_cast<cFldDefCPan *>(u)) p->FldDefCPan_Attach(p->mTabl, nullptr);
  }
  mOpt = nullptr;
  mPresets = nullptr;
  mDflt = nullptr;
  mSub = nullptr;
  cPnlCPan::Obj_Dispose();
}

void cFldStupPnl::Util_Will_Show() {
  cPnlCPan::Util_Will_Show();
  CPan_Show_Items(CtlType_Butt, FldStupButt_DefFlds, FldStupButt_DefFlds, 0, mDefFldsAllowed);
  // a field without presets has neither the Presets nor the Default Values page
  CPan_Enable_Items(CtlType_PunchB, PnlPunch_FirstPage + 1, PnlPunch_FirstPage + 2, 0, mSetup.mPresetFld != nullptr);
}

namespace {
// Where a driver finds a button (or another item): its centre on the screen.
void Log_Button(cUWnd *aWnd, cCPan *aPanel, int16_t aNum, const char *aWhat, int16_t aType = CtlType_Butt) {
  const Rect r = aWnd->Wnd_Local_To_Screen_Rect(aPanel->mItems.Item_Rect(aType, aNum));
  int32_t v[2] = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  AppLog_Line_Nums(aWhat, 2, v);
}

constexpr int16_t kNarrowWidth = 480;   // the window without the Subfield Definition

// The utilities of the Options page for a field: the page, the Display
// page or the kind's own, the Subfield Definition of a special field.
int16_t Options_Utils(const cFldSetup &aSetup, int16_t *aOut) {
  int16_t n = 0;
  aOut[n++] = FldStup_Opt_ResID;
  switch (aSetup.mKind.mPage) {
    case FldStupPage_ProjLog: aOut[n++] = FldStup_ProjLog_ResID; break;
    case FldStupPage_SubLog: aOut[n++] = FldStup_SubLog_ResID; break;
    case FldStupPage_FullAddr:
      aOut[n++] = FldStup_FullAddr_ResID;
      aOut[n++] = FldStup_FullAddr_Tabl_ResID;
      break;
    default: aOut[n++] = FldStup_Disp_ResID; break;
  }
  if (aSetup.mSpecial) {
    aOut[n++] = FldStup_Sub_ResID;
    aOut[n++] = FldStup_Sub_Tabl_ResID;
  }
  return n;
}
}  // namespace

int16_t cFldStupPnl::PnlCPan_Get_NumUtils(int16_t aPage) {
  if (aPage != FldStupPage_Options) return cPnlCPan::PnlCPan_Get_NumUtils(aPage);
  int16_t ids[6];
  return Options_Utils(mSetup, ids);
}

int16_t cFldStupPnl::PnlCPan_Get_Page_Util(int16_t aPage, int16_t k) {
  if (aPage != FldStupPage_Options) return cPnlCPan::PnlCPan_Get_Page_Util(aPage, k);
  int16_t ids[6];
  int16_t n = Options_Utils(mSetup, ids);
  return k >= 1 && k <= n ? ids[k - 1] : 0;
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
  // the Subfield Definition enters its pending edits first (it may ask)
  if (mSetup.mSpecial && mSub && !mSub->FldDefCPan_Enter(true)) {
    PnlCPan_Select_Page(FldStupPage_Options);
    return false;
  }
  if (mOpt) mOpt->FldStupOpt_Read();
  if (mPresets && mPresets->mTabl) mPresets->mTabl->Tabl_Commit_Edit();
  if (mDflt) mDflt->FldDflt_Read();
  if (mSetup.mTargetGone) return false;
  bool ok = mSetup.FldStup_Apply();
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
  auto *main = new cFldStupPnl;
  auto *opt = new cFldStupOptCPan;
  auto *disp = new cDispCPan;
  auto *presets = new cFldPresetsCPan;
  auto *tabl = new cFldPresetsTabl;
  auto *dflt = new cFldDfltCPan;
  auto *projLog = new cFldLogPageCPan;
  auto *subLog = new cFldLogPageCPan;
  auto *sub = new cFldDefCPan;
  auto *subTabl = new cFldDefTabl;
  auto *addrCapt = new cCPan;
  auto *addr = new cFldAddrTabl;
  cUtil *utils[12] = {main, opt, disp, presets, tabl, projLog, subLog, sub, subTabl, addrCapt, addr, dflt};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, FldStup_ResID, utils, 12);
  if (!w) return nullptr;
  if (!main->mSetup.FldStup_Init(aDB, aFld)) {
    w->Obj_Dispose();
    return nullptr;
  }
  cFldSetup &setup = main->mSetup;
  setup.mOnGone = FldstuppnlWin_Setup_Gone;
  setup.mHost = main;
  projLog->mSetup = subLog->mSetup = addr->mSetup = &setup;
  main->mSub = sub;
  sub->FldDefCPan_Attach(subTabl, &setup.mSubDef);
  if (setup.mSpecial) setup.mSubDef.FldDef_Select(1);
  addr->FldAddrTabl_Show();
  if (!setup.mSpecial) w->mRect.right = static_cast<int16_t>(w->mRect.left + kNarrowWidth);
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
  gFldstuppnlWinOpen.push_back(main);
  main->PnlCPan_Select_Page(FldStupPage_Options);
  // The name is typed over at once; a special field's subfields take the
  // keys instead.
  if (!setup.mSpecial && setup.mValFld) opt->CPan_Focus_EText(1, 0, 32000);
  AppLog_Line("field setup open");
  Log_Button(w, main, PnlButt_OK, "field setup ok at ");
  if (aDefFlds) Log_Button(w, main, FldStupButt_DefFlds, "field setup define fields at ");
  Log_Button(w, disp, 1, "field setup decimals at ", CtlType_EText);
  Log_Button(w, disp, 3, "field setup day only at ", CtlType_RButt);
  return w;
}

bool FldStup_Is_Open(cDB *aDB) { return aDB && FldstuppnlWin_Holder_Of(aDB); }

cUWnd *FldStup_Get_Wnd(cDB *aDB) {
  cFldStupPnl *p = aDB ? FldstuppnlWin_Holder_Of(aDB) : nullptr;
  return p ? p->mWnd : nullptr;
}

void FldStup_Close(cDB *aDB) {
  while (cFldStupPnl *p = FldstuppnlWin_Holder_Of(aDB)) {
    cUWnd *w = p->mWnd;
    AppLog_Line("field setup closed with its document");
    gFldstuppnlWinOpen.erase(std::remove(gFldstuppnlWinOpen.begin(), gFldstuppnlWinOpen.end(), p), gFldstuppnlWinOpen.end());
    if (w && w->mHWnd) Wnd_Close(w);
  }
}

// The Options dialog (see optionsdlg.h).
#include "optionsdlg.h"

#include <windows.h>

#include "appl.h"
#include "applog.h"
#include "applprefs.h"
#include "datestl.h"
#include "numfmt.h"
#include "options.h"
#include "recentfiles.h"
#include "str.h"
#include "uwnd.h"
#include "wnd.h"

namespace {
cIMApp *App() { return dynamic_cast<cIMApp *>(wApp); }

void Radios(cCPan *aPan, int16_t aLast, int16_t aOn) {
  aPan->CPan_Set_Checked(CtlType_RButt, 1, aLast, 0, false);
  if (aOn >= 1 && aOn <= aLast) aPan->CPan_Set_Checked(CtlType_RButt, aOn, aOn, 0, true);
}

BOOL CALLBACK Inval_Wnd(HWND aWnd, LPARAM) {
  InvalidateRect(aWnd, nullptr, TRUE);
  EnumChildWindows(aWnd, Inval_Wnd, 0);
  return TRUE;
}
}  // namespace

// ---- General ----

void cIMOptGenPnl::OptGen_Setup() {
  cIMApp *app = App();
  const uint32_t opts = app ? app->mPrefs.mStartOpts : IMApp_Start_NewFile;
  mRadio = Options_Startup_Radio(opts);
  Radios(this, 5, mRadio);
  mRecent = RecentFiles_Get_Max();
  cStr n;
  n.Str_Append_Long(mRecent);
  CPan_Set_EText(1, &n);
  CPan_Set_Checked(CtlType_Check, 1, 1, 0, app && app->mPrefs.mHiResPrint);
  CPan_Set_Checked(CtlType_Check, 2, 2, 0, app && app->mPrefs.mOffscreen);
}

void cIMOptGenPnl::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType == CtlType_Butt && aItemNum == 1) {
    RecentFiles_Clear();
    AppLog_Line("options recent files cleared");
  } else if (aItemType == CtlType_RButt) {
    mRadio = aItemNum;
    Radios(this, 5, mRadio);
  }
}

bool cIMOptGenPnl::CPan_VDate_EText(int16_t aNum) {
  if (aNum != 1) return true;
  cStr text;
  CPan_Get_EText(1, &text);
  char buf[32] = {};
  text.Str_To_ANSI(buf, sizeof buf);
  if (!Options_Read_Recent(buf, &mRecent)) {
    AppLog_Line("options recent files refused");
    return false;
  }
  int32_t n[1] = {mRecent};
  AppLog_Line_Nums("Recent files = ", 1, n);
  return true;
}

void cIMOptGenPnl::OptGen_Apply() {
  cIMApp *app = App();
  if (!app) return;
  app->mPrefs.mStartOpts = Options_Startup_Apply(app->mPrefs.mStartOpts, mRadio);
  app->mPrefs.mHiResPrint = CPan_Is_Checked(CtlType_Check, 1);
  app->mPrefs.mOffscreen = CPan_Is_Checked(CtlType_Check, 2);
  RecentFiles_Set_Max(mRecent);
}

// ---- Dates ----

void cIMOptDatePnl::OptDate_Setup() {
  mOrder = int16_t(wDateOrder <= 2 ? wDateOrder : 0);
  Radios(this, 3, int16_t(mOrder + 1));
}

void cIMOptDatePnl::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType != CtlType_RButt) return;
  mOrder = int16_t(aItemNum - 1);
  Radios(this, 3, aItemNum);
}

// A separator whose part is not shown becomes a space, so that the
// styles' texts never run two parts together.
void cIMOptDatePnl::OptDate_Apply() {
  wDateOrder = uint16_t(mOrder);
  for (DateStl &s : wDateStl) {
    const uint8_t shown[3] = {s.mWeekday, s.mMonth, s.mDay};
    for (int i = 0; i < 3; ++i)
      if (!shown[i]) s.mSep[i][0] = ' ', s.mSep[i][1] = 0, s.mSep[i][2] = 0;
    s.mOrder = uint16_t(mOrder);
  }
}

// ---- Times ----

void cIMOptTimePnl::OptTime_Setup() {
  mClock = wTimeStl.mClock == Clock_24 ? Clock_24 : Clock_12;
  Radios(this, 2, int16_t(mClock));
}

void cIMOptTimePnl::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType != CtlType_RButt) return;
  mClock = uint16_t(aItemNum);
  Radios(this, 2, aItemNum);
}

void cIMOptTimePnl::OptTime_Apply() { wTimeStl.mClock = mClock; }

// ---- the dialog ----

bool cIMOptPnl::PnlCPan_Apply() {
  if (!cPnlCPan::PnlCPan_Apply()) return false;
  if (mGen) mGen->OptGen_Apply();
  if (mDate) mDate->OptDate_Apply();
  if (mTime) mTime->OptTime_Apply();
  Options_Save();
  EnumThreadWindows(GetCurrentThreadId(), Inval_Wnd, 0);
  int32_t n[3] = {wDateOrder, RecentFiles_Get_Max(), App() ? int32_t(App()->mPrefs.mStartOpts & IMApp_Start_Mask) : 0};
  AppLog_Line_Nums("options applied ", 3, n);
  return true;
}

void Options_Save() {
  if (cIMApp *app = App()) IMApp_Write_Prefs(&app->mPrefs);
  DateTime_Save_Stls();
  NumFmt_Save_Syms();
}

void Options_Show() {
  if (!CurUtil_Can_Leave()) return;
  CurUtil_Leave();
  Pnl_Init();
  auto *frame = new cIMOptPnl;
  auto *gen = new cIMOptGenPnl;
  auto *date = new cIMOptDatePnl;
  auto *time = new cIMOptTimePnl;
  auto *nums = new cCPan;
  frame->mGen = gen, frame->mDate = date, frame->mTime = time;
  cUtil *utils[5] = {frame, gen, date, time, nums};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, Options_WndID, utils, 5);
  if (!w) {
    AppLog_Line("options not built");
    return;
  }
  w->mDisposeOnClose = 1;
  for (int16_t i = 2; i <= w->mNumUtils; ++i)
    if (cUtil *u = w->UWnd_Get_Util(i)) u->mVisible = 0;
  gen->OptGen_Setup();
  date->OptDate_Setup();
  time->OptTime_Setup();
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return;
  }
  frame->PnlCPan_Select_Page(1);
  const Rect r = w->Wnd_Local_To_Screen_Rect(frame->mRect);
  int32_t n[7] = {r.left, r.top, r.right, r.bottom, wDateOrder, RecentFiles_Get_Max(), gen->mRadio};
  AppLog_Line_Nums("options shown ", 7, n);
}

// The Options dialog (see optionsdlg.h).
#include "optionsdlg.h"

#include <windows.h>

#include <cstdio>

#include "appl.h"
#include "applog.h"
#include "applprefs.h"
#include "datestl.h"
#include "datetime.h"
#include "msgbox.h"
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

std::u16string U16(const cStr &aText) {
  std::u16string u(static_cast<size_t>(aText.mLen > 0 ? aText.mLen : 0) + 1, u'\0');
  aText.Str_Copy_To_Wide(u.data(), int32_t(u.size()), true);
  u.resize(std::char_traits<char16_t>::length(u.c_str()));
  return u;
}

void Set_Str(cStr *aOut, const std::u16string &aText) { aOut->Str_Set_WChars(aText.data(), int32_t(aText.size())); }

// A style cell's text: its own ("Short:  ") followed by the sample. The
// text is logged each time it changes, for the drivers of the dialog.
void Sample_Cell(cCPan *aPan, int16_t aNum, int16_t aCell, const cStr &aSample, std::u16string *aLogged,
                 cStr *aOut) {
  aOut->Str_Append(&aSample);
  const std::u16string text = U16(*aOut);
  if (text == *aLogged) return;
  *aLogged = text;
  char head[48];
  snprintf(head, sizeof head, "options sample %d %d %d ", aPan->mResID, aNum, aCell);
  AppLog_Line_W(head, reinterpret_cast<const UniChar *>(text.c_str()));
}

BOOL CALLBACK Inval_Wnd(HWND aWnd, LPARAM) {
  InvalidateRect(aWnd, nullptr, TRUE);
  EnumChildWindows(aWnd, Inval_Wnd, 0);
  return TRUE;
}
}  // namespace

// ---- General ----

namespace {
constexpr int16_t kRecentRefused = 11;   // the message, item 11 of the page's texts
}  // namespace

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
    cStr most;
    most.Str_Append_Long(Options_Recent_Max());
    Alert_Str_Res_Subst(7, Options_GenPage, kRecentRefused, &most);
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

namespace {
// The date style panel hands each edit to its page.
class cIMOptDStl : public DStlCPan {
 public:
  cIMOptDatePnl *mPage = nullptr;
  void DStlCPan_Send_DateStl() override {
    DStlCPan::DStlCPan_Send_DateStl();
    if (mPage) mPage->OptDate_Style_Sent(mDateStl);
  }
};

class cIMOptTStl : public TStlCPan {
 public:
  cIMOptTimePnl *mPage = nullptr;
  void TStlCPan_Send_TimeStl() override {
    TStlCPan::TStlCPan_Send_TimeStl();
    if (mPage) mPage->CPan_Draw_Items(CtlType_PUMatrix, 1, 1, 0);
  }
};

void Log_Style(const char *aHead, int32_t aIndex, const DateStl &s) {
  int32_t n[6] = {aIndex, s.mOrder, s.mWeekday, s.mMonth, s.mDay, s.mYear};
  AppLog_Line_Nums(aHead, 6, n);
}
}  // namespace

void cIMOptDatePnl::OptDate_Setup() {
  mOrder = int16_t(wDateOrder <= 2 ? wDateOrder : 0);
  for (int i = 0; i < 3; ++i) mStls[i] = wDateStl[i];
  mStyle = 0;
  CPan_Set_PUMatrix_Value(1, int16_t(mOrder + 1), 0, 0);
  CPan_Set_PUMatrix_Value(2, 1, 0, 0);
  if (mStlPan) mStlPan->DStlCPan_Set_DateStl(mStls[0]);
}

void cIMOptDatePnl::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType != CtlType_PUMatrix) return;
  const int16_t cell = CPan_Get_PUMatrix_Value(aItemNum);
  if (cell < 1 || cell > 3) return;
  if (aItemNum == 1 && cell - 1 != mOrder) {
    // The order belongs to all three styles.
    mOrder = int16_t(cell - 1);
    for (DateStl &d : mStls) d.mOrder = uint16_t(mOrder);
    if (mStlPan) mStlPan->DStlCPan_Set_DateStl(mStls[mStyle]);
    CPan_Draw_Items(CtlType_PUMatrix, 2, 2, 0);
  } else if (aItemNum == 2 && cell - 1 != mStyle) {
    mStyle = int16_t(cell - 1);
    if (mStlPan) mStlPan->DStlCPan_Set_DateStl(mStls[mStyle]);
  } else {
    return;
  }
  Log_Style("options date style ", mStyle, mStls[mStyle]);
}

void cIMOptDatePnl::CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  cCPan::CPan_Get_PUMatrix_Cell_Text(aNum, aCell, aOut);
  if (aNum != 2 || aCell < 1 || aCell > 3) return;
  cStr sample;
  DateStl_Format_Date(Date_Get_Today(), mStls[aCell - 1], &sample);
  Sample_Cell(this, aNum, aCell, sample, &mLoggedCells[aCell - 1], aOut);
}

void cIMOptDatePnl::OptDate_Style_Sent(const DateStl &aStl) {
  mStls[mStyle] = aStl;
  CPan_Draw_Items(CtlType_PUMatrix, 2, 2, 0);
  Log_Style("options date style ", mStyle, aStl);
}

// A separator whose part is not shown becomes a space, so that the
// styles' texts never run two parts together.
void cIMOptDatePnl::OptDate_Apply() {
  wDateOrder = uint16_t(mOrder);
  for (int k = 0; k < 3; ++k) {
    DateStl &s = wDateStl[k];
    s = mStls[k];
    const uint8_t shown[3] = {s.mWeekday, s.mMonth, s.mDay};
    for (int i = 0; i < 3; ++i)
      if (!shown[i]) s.mSep[i][0] = ' ', s.mSep[i][1] = 0, s.mSep[i][2] = 0;
    s.mOrder = uint16_t(mOrder);
  }
}

// ---- Times ----

void cIMOptTimePnl::OptTime_Setup() {
  mClock = wTimeStl.mClock == Clock_24 ? Clock_24 : Clock_12;
  CPan_Set_PUMatrix_Value(1, int16_t(mClock), 0, 0);
  if (mStlPan) {
    mStlPan->TStlCPan_Set_TimeStl(wTimeStl);
    mStlPan->TStlCPan_Set_Clock(mClock);
  }
}

void cIMOptTimePnl::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType != CtlType_PUMatrix || aItemNum != 1) return;
  const int16_t cell = CPan_Get_PUMatrix_Value(1);
  if (cell != Clock_12 && cell != Clock_24) return;
  mClock = uint16_t(cell);
  if (mStlPan) mStlPan->TStlCPan_Set_Clock(mClock);
}

void cIMOptTimePnl::CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  cCPan::CPan_Get_PUMatrix_Cell_Text(aNum, aCell, aOut);
  if (aNum != 1 || (aCell != Clock_12 && aCell != Clock_24)) return;
  TimeStl stl = mStlPan ? mStlPan->mTimeStl : wTimeStl;
  stl.mClock = uint16_t(aCell);
  cStr sample;
  TimeStl_Format_Time(Time_Get_Now_Mins(), stl, &sample);
  Sample_Cell(this, aNum, aCell, sample, &mLoggedCells[aCell - 1], aOut);
}

void cIMOptTimePnl::OptTime_Apply() {
  if (mStlPan) wTimeStl = mStlPan->mTimeStl;
  wTimeStl.mClock = mClock;
}

// ---- Numbers ----

namespace {
constexpr int16_t kSymsRefused = 7;   // the message, item 7 of the page's texts

void Log_Syms(const char *aHead, const OptNumSyms &aSyms) {
  std::u16string line;
  for (const std::u16string *s : {&aSyms.mDecPt, &aSyms.mThouSep, &aSyms.mListSep, &aSyms.mCurSym})
    line += u"[" + *s + u"]";
  AppLog_Line_W(aHead, reinterpret_cast<const UniChar *>(line.c_str()));
}
}  // namespace

void cIMOptNumPnl::OptNum_Setup() {
  mSyms = {U16(mDecPt), U16(mThouSep), U16(mListSep), U16(mCurSep[0])};
  const std::u16string *syms[4] = {&mSyms.mDecPt, &mSyms.mThouSep, &mSyms.mListSep, &mSyms.mCurSym};
  for (int16_t i = 0; i < 4; ++i) {
    cStr text;
    Set_Str(&text, *syms[i]);
    CPan_Set_EText(int16_t(i + 1), &text);
  }
  Log_Syms("options number symbols ", mSyms);
}

// The example follows the field being typed into, before it is left and
// checked; the other fields give the symbols they were left with.
void cIMOptNumPnl::CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  cCPan::CPan_Get_Item_Text(aType, aNum, aOut);
  if (aType != CtlType_SText || aNum != 1) return;
  OptNumSyms shown = mSyms;
  std::u16string *syms[4] = {&shown.mDecPt, &shown.mThouSep, &shown.mListSep, &shown.mCurSym};
  if (mFocusEText >= OptNum_DecPt && mFocusEText <= OptNum_CurSym) {
    cStr typed;
    CPan_Get_EText(mFocusEText, &typed);
    *syms[mFocusEText - 1] = U16(typed);
  }
  const std::u16string example = Options_Num_Example(shown);
  if (example != mLoggedExample) {
    mLoggedExample = example;
    AppLog_Line_W("options number example ", reinterpret_cast<const UniChar *>(example.c_str()));
  }
  cStr text;
  Set_Str(&text, u"  " + example);
  aOut->Str_Append(&text);
}

void cIMOptNumPnl::CPan_EText_Changed(int16_t aNum) {
  if (aNum < OptNum_DecPt || aNum > OptNum_CurSym || !mShown) return;
  // The field's editor may hold the port, clipped to the field.
  CPan_Set_Port();
  CPan_Draw_Items(CtlType_SText, 1, 1, 0);
}

// A field is refused for its own shape alone, so that symbols may be
// swapped one field at a time; that they agree is asked at Apply.
bool cIMOptNumPnl::CPan_VDate_EText(int16_t aNum) {
  std::u16string *syms[4] = {&mSyms.mDecPt, &mSyms.mThouSep, &mSyms.mListSep, &mSyms.mCurSym};
  if (aNum < OptNum_DecPt || aNum > OptNum_CurSym) return true;
  cStr text;
  CPan_Get_EText(aNum, &text);
  const std::u16string typed = U16(text);
  if (!Options_Num_Sym_Valid(aNum, typed)) return OptNum_Refuse(aNum, aNum);
  *syms[aNum - 1] = typed;
  CPan_Draw_Items(CtlType_SText, 1, 1, 0);
  return true;
}

bool cIMOptNumPnl::OptNum_Refuse(int16_t aLeft, int16_t aField) {
  int32_t n[2] = {aLeft, aField};
  AppLog_Line_Nums("options number symbols refused ", 2, n);
  Alert_UtilStr(mResID, kSymsRefused);
  return false;
}

bool cIMOptNumPnl::OptNum_Can_Apply() {
  const int16_t refused = Options_Num_Syms_Refused(mSyms);
  return !refused || OptNum_Refuse(0, refused);
}

void cIMOptNumPnl::OptNum_Apply() {
  Set_Str(&mDecPt, mSyms.mDecPt);
  mDecSep.Str_Set(&mDecPt);
  Set_Str(&mThouSep, mSyms.mThouSep);
  Set_Str(&mListSep, mSyms.mListSep);
  Set_Str(&mCurSep[0], mSyms.mCurSym);
  Log_Syms("options number symbols applied ", mSyms);
}

// ---- the dialog ----

int16_t cIMOptPnl::PnlCPan_Get_HlpID(int16_t aPage) {
  static const int16_t kTopics[4] = {85, 86, 87, 88};
  if (aPage >= 1 && aPage <= 4) return kTopics[aPage - 1];
  return cPnlCPan::PnlCPan_Get_HlpID(aPage);
}

bool cIMOptPnl::PnlCPan_VDate_Alert(int16_t aAlert) {
  int32_t page[1] = {mPnlNum};
  AppLog_Line_Nums("CurPanel = ", 1, page);
  const bool ok = cPnlCPan::PnlCPan_VDate_Alert(aAlert);
  page[0] = mPnlNum;
  AppLog_Line_Nums("CurPanel = ", 1, page);
  return ok;
}

bool cIMOptPnl::PnlCPan_Apply() {
  if (!cPnlCPan::PnlCPan_Apply()) return false;
  // Nothing is written while the number symbols disagree.
  if (mNum && !mNum->OptNum_Can_Apply()) return false;
  if (mGen) mGen->OptGen_Apply();
  if (mDate) mDate->OptDate_Apply();
  if (mTime) mTime->OptTime_Apply();
  if (mNum) mNum->OptNum_Apply();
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
  auto *dstl = new cIMOptDStl;
  auto *time = new cIMOptTimePnl;
  auto *tstl = new cIMOptTStl;
  auto *nums = new cIMOptNumPnl;
  frame->mGen = gen, frame->mDate = date, frame->mTime = time, frame->mNum = nums;
  date->mStlPan = dstl, dstl->mPage = date;
  time->mStlPan = tstl, tstl->mPage = time;
  cUtil *utils[7] = {frame, gen, date, dstl, time, tstl, nums};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, Options_WndID, utils, 7);
  if (!w) {
    AppLog_Line("options not built");
    return;
  }
  w->mDisposeOnClose = 1;
  for (int16_t i = 2; i <= w->mNumUtils; ++i)
    if (cUtil *u = w->UWnd_Get_Util(i)) u->mVisible = 0;
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return;
  }
  gen->OptGen_Setup();
  date->OptDate_Setup();
  time->OptTime_Setup();
  nums->OptNum_Setup();
  frame->PnlCPan_Select_Page(1);
  // Where the pop-ups lie, for the tests: the first of each page, then the
  // date styles'.
  for (cCPan *p : {static_cast<cCPan *>(date), static_cast<cCPan *>(time)}) {
    const Rect m = w->Wnd_Local_To_Screen_Rect(p->mItems.Item_Rect(CtlType_PUMatrix, 1));
    int32_t c[3] = {p->mResID, (m.left + m.right) / 2, (m.top + m.bottom) / 2};
    AppLog_Line_Nums("options pop-up at ", 3, c);
  }
  const Rect m = w->Wnd_Local_To_Screen_Rect(date->mItems.Item_Rect(CtlType_PUMatrix, 2));
  int32_t c[2] = {(m.left + m.right) / 2, (m.top + m.bottom) / 2};
  AppLog_Line_Nums("options styles pop-up at ", 2, c);
  const Rect r = w->Wnd_Local_To_Screen_Rect(frame->mRect);
  int32_t n[8] = {r.left, r.top, r.right, r.bottom, wDateOrder, RecentFiles_Get_Max(), gen->mRadio, wTimeStl.mClock};
  AppLog_Line_Nums("options shown ", 8, n);
}

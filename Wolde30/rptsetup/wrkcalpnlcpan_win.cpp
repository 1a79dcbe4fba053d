// The Work Calendar dialog (see wrkcaldlg.h).
#include <windows.h>

#include <cstdio>
#include <vector>

#include "applog.h"
#include "datetime.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "imdb.h"
#include "str.h"
#include "tbxinput.h"
#include "tbxscrap.h"
#include "te.h"
#include "uapp.h"
#include "uwnd.h"
#include "watch.h"
#include "wnd.h"
#include "wrkcaldlg.h"

namespace {

cWrkCalPnlCPan *gWrkcalpnlcpanWinOpen = nullptr;

// The document goes: the dialog goes first, as by Cancel.
void WrkcalpnlcpanWin_Doc_Gone(void *aDlg, const void *, uint32_t, int16_t aEvt) {
  if (aEvt == WatchEvt_Gone) WrkCal_Close_For(static_cast<cWrkCalPnlCPan *>(aDlg)->mDB);
}

enum : int16_t { kYearEText = 1 };
enum : int16_t { kCopyButt = 1, kRevertButt, kPasteButt, kTypicalButt, kWrkcalpnlcpanWinClearButt };
enum : int16_t { kModeMx = 1, kMonthMx };
enum : int16_t { kHeaderUser = 1, kMonthUser, kStripUser };
constexpr int16_t kCellW = 37, kCellH = 24;
constexpr int16_t kScrapWrkCal = 9;
const char *const kDays[8] = {"", "Sun", "Mon", "Tues", "Wed", "Thur", "Fri", "Sat"};

int16_t WrkcalpnlcpanWin_S16(int32_t v) { return static_cast<int16_t>(v); }

// The program's "WrkC" clipboard format, registered on first use when the
// application object has not done it.
bool Scrap_Ready() {
  if (!wApp) return false;
  if (!wApp->mScrapFmts[kScrapWrkCal]) wApp->mScrapFmts[kScrapWrkCal] = RegisterClipboardFormatW(L"WrkC");
  return wApp->mScrapFmts[kScrapWrkCal] != 0;
}

int32_t Today_Of(cIMDB *aDB) {
  int32_t day = NilLong;
  int16_t mins = NilShort;
  if (aDB) aDB->DB_Get_CurDate(&day, &mins);
  return day == NilLong ? Date_Get_Today() : day;
}

void Centered(const std::string &aText, const Rect &r) {
  cStr s(aText.c_str());
  int16_t x, y;
  Str_Calc_Center_Point(&s, r, &x, &y);
  Str_Draw(&s, x, y);
}

Rect Cell_Of(const Rect &aItem, int16_t aCol, int16_t aRow) {
  Rect c{WrkcalpnlcpanWin_S16(aItem.left + (aCol - 1) * kCellW), WrkcalpnlcpanWin_S16(aItem.top + (aRow - 1) * kCellH), 0, 0};
  c.right = WrkcalpnlcpanWin_S16(c.left + kCellW + 1);
  c.bottom = WrkcalpnlcpanWin_S16(c.top + kCellH + 1);
  return c;
}

bool Copy_To_Scrap(const cWrkCalPage &aPage) {
  std::vector<uint8_t> bytes;
  if (!Scrap_Ready() || !aPage.WrkCalPage_Copy_Bytes(&bytes) || !Scrap_Open()) return false;
  Scrap_Empty();
  bool ok = Scrap_Put(kScrapWrkCal, nullptr, 0, bytes.data(), int32_t(bytes.size()), false);
  Scrap_Close();
  return ok;
}

bool Paste_From_Scrap(cWrkCalPage *aPage, int32_t aToday) {
  if (!Scrap_Ready() || !Scrap_Open()) return false;
  Hdl data = nullptr;
  int32_t size = 0;
  bool got = Scrap_Has_Type(kScrapWrkCal) && Scrap_Get(kScrapWrkCal, &data, &size);
  Scrap_Close();
  bool ok = got && data && size > 0 && aPage->WrkCalPage_Paste_Bytes(data, size_t(size), aToday);
  Disp_Hdl(data);
  return ok;
}

}  // namespace

// ---- the dialog panel -------------------------------------------------------------

bool cWrkCalPnlCPan::PnlCPan_Apply() {
  if (!PnlCPan_VDate_Alert(0)) return false;
  if (!mModel.WrkCalPage_OK(mDB)) {
    WrkCalPnl_Show_Fault();
    return false;
  }
  mApplied = 1;
  int32_t n[1] = {mModel.mChanged};
  AppLog_Line_Nums("work calendar applied ", 1, n);
  return true;
}

void cWrkCalPnlCPan::PnlCPan_Close() {
  Watch_Drop(this);
  if (gWrkcalpnlcpanWinOpen == this) gWrkcalpnlcpanWinOpen = nullptr;
  cPnlCPan::PnlCPan_Close();
}

void cWrkCalPnlCPan::WrkCalPnl_Show_Fault() {
  MessageBeep(MB_ICONASTERISK);
  if (mHours) mHours->Tabl_Edit_Cell(mModel.mCurCol, 1, WrkcalpnlcpanWin_S16(mModel.mCurLine));
  WrkCalPnl_Refresh();
}

void cWrkCalPnlCPan::WrkCalPnl_Refresh() {
  if (mCal) mCal->WrkCalCPan_Show();
  if (mHours) mHours->Tabl_Inval_Cells();
  if (mWnd) Wnd_Inval(mWnd);
}

// ---- the day chooser ----------------------------------------------------------------

void cWrkCalCPan::WrkCalCPan_Show() {
  const cWrkCalPage &m = mDlg->mModel;
  const bool date = m.mMode == WrkCalMode_Date, week = m.mMode == WrkCalMode_WeekDay;
  const bool base = m.mMode == WrkCalMode_Base;
  CPan_Show_Enable_Items(CtlType_GFrame, 1, 1, 0, date);
  CPan_Show_Enable_Items(CtlType_GFrame, 3, 3, 0, week);
  CPan_Show_Enable_Items(CtlType_GFrame, 4, 4, 0, base);
  CPan_Show_Enable_Items(CtlType_EText, kYearEText, kYearEText, 0, date);
  CPan_Show_Enable_Items(CtlType_PUMatrix, kMonthMx, kMonthMx, 0, date);
  CPan_Show_Enable_Items(CtlType_User, kHeaderUser, kMonthUser, 0, date);
  CPan_Show_Enable_Items(CtlType_User, kStripUser, kStripUser, 0, week);
  CPan_Show_Enable_Items(CtlType_RButt, 1, 2, 0, base);
  CPan_Set_Checked(CtlType_RButt, 1, 2, 0, false);
  int16_t r = m.mApplyTypical ? 2 : 1;
  CPan_Set_Checked(CtlType_RButt, r, r, 0, true);
  CPan_Set_PUMatrix_Value(kModeMx, m.mMode, 1, 3);
  if (m.mMonth) CPan_Set_PUMatrix_Value(kMonthMx, m.mMonth, 3, 4);
  cStr year, shown;
  if (m.mYear) year.Str_Append_Long(m.mYear);
  CPan_Get_EText(kYearEText, &shown);
  if (shown.Str_Cmp(&year) != 0 && mFocusEText != kYearEText) CPan_Set_EText(kYearEText, &year);
  CPan_Enable_Items(CtlType_Butt, kTypicalButt, kTypicalButt, 0, date && m.mWeekDay == NilShort);
  CPan_Enable_Items(CtlType_Butt, kPasteButt, kPasteButt, 0,
                    Scrap_Ready() && IsClipboardFormatAvailable(wApp->mScrapFmts[kScrapWrkCal]));
}

void cWrkCalCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cWrkCalPage &m = mDlg->mModel;
  bool ok = true;
  if (aItemType == CtlType_Butt || aItemType == CtlType_User || aItemType == CtlType_PUMatrix) {
    if (!CurUtil_Can_Leave()) return;
    if (CurUtil && CurUtil != this) CurUtil_Leave();
  }
  const int32_t today = Today_Of(mDlg->mDB);
  if (aItemType == CtlType_Butt) {
    switch (aItemNum) {
      case kCopyButt:
        if (!Copy_To_Scrap(m)) MessageBeep(MB_ICONASTERISK);
        AppLog_Line("work calendar copied");
        break;
      case kRevertButt: m.WrkCalPage_Revert(today); break;
      case kPasteButt:
        ok = Paste_From_Scrap(&m, today);
        AppLog_Line(ok ? "work calendar pasted" : "work calendar not pasted");
        break;
      case kTypicalButt: ok = m.WrkCalPage_Use_Typical(); break;
      case kWrkcalpnlcpanWinClearButt: ok = m.WrkCalPage_Clear_Day(); break;
      default: break;
    }
  } else if (aItemType == CtlType_PUMatrix) {
    int16_t v = CPan_Get_PUMatrix_Value(aItemNum);
    ok = aItemNum == kModeMx ? m.WrkCalPage_Set_Mode(v) : m.WrkCalPage_Set_Month(v);
  } else if (aItemType == CtlType_RButt) {
    m.mApplyTypical = aItemNum == 2;
  } else if (aItemType == CtlType_User) {
    Pt p{};
    Mouse_Get_Pos(&p);
    Rect item = mItems.Item_Rect(CtlType_User, aItemNum);
    int16_t col = WrkcalpnlcpanWin_S16((p.x - item.left) / kCellW + 1), row = WrkcalpnlcpanWin_S16((p.y - item.top) / kCellH + 1);
    if (aItemNum == kMonthUser) {
      int32_t day = m.WrkCalPage_Cell_Day(col, row);
      if (day != NilLong) ok = m.WrkCalPage_Choose_Date(day);
    } else if (aItemNum == kStripUser && col >= 1 && col <= 7) {
      ok = m.WrkCalPage_Choose_WeekDay(col);
    }
  } else {
    return cCPan::CPan_Edit(aItemType, aItemNum);
  }
  if (!ok) mDlg->WrkCalPnl_Show_Fault();
  mDlg->WrkCalPnl_Refresh();
}

void cWrkCalCPan::CPan_EText_Changed(int16_t aNum) {
  if (aNum != kYearEText) return;
  cStr t;
  CPan_Get_EText(aNum, &t);
  if (mDlg->mModel.WrkCalPage_Type_Year(&t)) mDlg->WrkCalPnl_Refresh();
}

void cWrkCalCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  const cWrkCalPage &m = mDlg->mModel;
  (void)aRec;
  Rect item = mItems.Item_Rect(CtlType_User, aNum);
  Gr_Pen_Normal();
  Gr_Set_Text_Font(12, 9, 0, false);
  if (aNum == kHeaderUser || aNum == kStripUser) {
    for (int16_t c = 1; c <= 7; ++c) {
      Rect cell = Cell_Of(item, c, 1);
      cell.bottom = item.bottom;
      Gr_Set_Color_Index(0);
      if (aNum == kStripUser) Gr_Frame_Rect(cell);
      Centered(kDays[c], cell);
      if (aNum == kStripUser && m.mWeekDay == c) Gr_Invert_Rect_Inset(cell, 1, 1);
    }
    return;
  }
  for (int16_t r = 1; r <= 6; ++r)
    for (int16_t c = 1; c <= 7; ++c) {
      Rect cell = Cell_Of(item, c, r);
      int32_t day = m.WrkCalPage_Cell_Day(c, r);
      Gr_Set_Color_Index(0);
      Gr_Frame_Rect(cell);
      if (day == NilLong) {
        Gr_Set_Color(RGB(200, 200, 200));
        Gr_Paint_Rect_Inset(cell, 1, 1);
        continue;
      }
      int16_t month, dom;
      int32_t year;
      Date_DayNum_To_MDY(day, &month, &dom, &year);
      cStr n;
      n.Str_Append_Long(dom);
      Str_Draw(&n, WrkcalpnlcpanWin_S16(cell.left + 3), WrkcalpnlcpanWin_S16(cell.top + 11));
      cStr hours;
      m.WrkCalPage_Day_Hours(day, &hours);
      char buf[16];
      hours.Str_To_ANSI(buf, sizeof buf);
      Centered(buf, Rect{cell.left, WrkcalpnlcpanWin_S16(cell.top + 11), cell.right, cell.bottom});
      if (day == m.mChosen && m.mWeekDay == NilShort) Gr_Invert_Rect_Inset(cell, 1, 1);
    }
}

// ---- the hours ------------------------------------------------------------------------

void cWrkCalHoursTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  cStr t;
  mDlg->mModel.WrkCalPage_Cell_Text(aLine, aSector, &t);
  if (aSize > 0) t.Str_To_ANSI(aOut, aSize);
}

bool cWrkCalHoursTabl::Tabl_VDate_Cell(int16_t aSector, int16_t, int16_t aLine) {
  if (!mTE) return true;
  cStr text;
  mTE->TE_Get_Text(&text);
  bool ok = mDlg->mModel.WrkCalPage_End_Edit(aLine, aSector, &text);
  if (!ok) MessageBeep(MB_ICONASTERISK);
  mDlg->WrkCalPnl_Refresh();
  return ok;
}

// ---- opening --------------------------------------------------------------------------

cUWnd *WrkCal_Open(cIMDB *aDB) {
  if (!aDB || !aDB->mWrkCal || gWrkcalpnlcpanWinOpen || !CurUtil_Can_Leave()) return nullptr;
  Pnl_Init();
  auto *dlg = new cWrkCalPnlCPan;
  auto *cal = new cWrkCalCPan;
  auto *hours = new cWrkCalHoursTabl;
  cUtil *utils[3] = {dlg, cal, hours};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, WrkCalDlg_ResID, utils, 3);
  if (!w) return nullptr;
  w->mDisposeOnClose = 1;
  dlg->mDB = aDB;
  dlg->mCal = cal;
  dlg->mHours = hours;
  cal->mDlg = dlg;
  hours->mDlg = dlg;
  if (!dlg->mModel.WrkCalPage_Init(aDB->mWrkCal, Today_Of(aDB))) {
    w->Obj_Dispose();
    return nullptr;
  }
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  gWrkcalpnlcpanWinOpen = dlg;
  Watch_Add(dlg, aDB, 0, WrkcalpnlcpanWin_Doc_Gone);
  hours->Tabl_Set_Lines(WrkCal_Intervals);
  dlg->WrkCalPnl_Refresh();
  return w;
}

cWrkCalPnlCPan *WrkCal_Open_Panel() { return gWrkcalpnlcpanWinOpen; }

void WrkCal_Close_For(cIMDB *aDB) {
  if (!gWrkcalpnlcpanWinOpen || gWrkcalpnlcpanWinOpen->mDB != aDB) return;
  cWrkCalPnlCPan *dlg = gWrkcalpnlcpanWinOpen;
  gWrkcalpnlcpanWinOpen = nullptr;
  Watch_Drop(dlg);
  if (dlg->mWnd) dlg->cPnlCPan::PnlCPan_Close();
}

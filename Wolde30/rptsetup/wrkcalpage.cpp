// The Work Calendar dialog's working copy, hours table, choices and
// clipboard bytes; see wrkcalpage.h.
#include "wrkcalpage.h"

#include <cstdio>

#include "datestl.h"
#include "imdb.h"
#include "imdoc.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "rwbf.h"
#include "str.h"

namespace {

cWrkCal *Copy_Of(cWrkCal *aCal) {
  cWrkCal *copy = aCal ? WrkCal_New(new cWrkCal) : nullptr;
  if (copy && !aCal->WrkCal_Copy(copy)) {
    Disp_Obj(copy);
    return nullptr;
  }
  return copy;
}

bool Used(int16_t aMins) { return aMins != NilShort; }

WrkDay Empty_Day() {
  WrkDay e;
  e.mMins = 0;
  for (WrkIntv &iv : e.mIntv) iv.mStart = iv.mEnd = NilShort;
  return e;
}

}  // namespace

cWrkCalPage::~cWrkCalPage() { Disp_Obj(mWork); }

bool cWrkCalPage::WrkCalPage_Init(cWrkCal *aCal, int32_t aToday) {
  mOpened = aCal;
  Disp_Obj(mWork);
  mWork = Copy_Of(aCal);
  if (!mWork) return false;
  mChanged = false;
  Reset_To(aToday);
  return true;
}

void cWrkCalPage::Reset_To(int32_t aToday) {
  mChosen = NilLong;
  mWeekDay = NilShort;
  mYear = 0;
  mMonth = mDayOfMonth = 0;
  mMode = WrkCalMode_Date;
  mBasePending = mModeJustChanged = mTblChanged = false;
  mApplyTypical = false;
  WrkCalPage_Choose_Date(aToday);
}

void cWrkCalPage::Load(const WrkDay &aEntry) {
  mEntry = aEntry;
  mTblChanged = false;
}

// ---- the hours table ----------------------------------------------------------------

void cWrkCalPage::WrkCalPage_Cell_Text(int32_t aLine, int16_t aCol, cStr *aOut) const {
  aOut->Str_Clear();
  if (aLine < 1 || aLine > WrkCal_Intervals) return;
  const WrkIntv &iv = mEntry.mIntv[aLine - 1];
  int16_t mins = aCol == WrkCalCol_From ? iv.mStart : iv.mEnd;
  if (Used(mins)) Time_To_Str(mins, aOut, 0);
}

bool cWrkCalPage::WrkCalPage_End_Edit(int32_t aLine, int16_t aCol, const cStr *aText) {
  if (aLine < 1 || aLine > WrkCal_Intervals) return false;
  int16_t mins = NilShort;
  if (!Time_From_Str(aText, &mins, 0) || (Used(mins) && (mins < 0 || mins > 1440))) {
    Doc_Tell_Message(Msg_List_Info, 5);   // the invalid-entry alert for a time
    return false;
  }
  WrkIntv &iv = mEntry.mIntv[aLine - 1];
  (aCol == WrkCalCol_From ? iv.mStart : iv.mEnd) = mins;
  mTblChanged = true;
  WrkCalPage_Check(false, false);
  if (mMode == WrkCalMode_Base) {
    mBasePending = true;
    return WrkCalPage_Commit(true) || true;
  }
  return true;
}

int16_t cWrkCalPage::WrkCalPage_Check(bool aTell, bool aCompact) {
  if (!mTblChanged) return 0;
  int32_t prev = -1;
  int16_t fault = 0;
  int32_t line = 0;
  for (int i = 0; i < WrkCal_Intervals && !fault; ++i) {
    const WrkIntv &iv = mEntry.mIntv[i];
    line = i + 1;
    if (Used(iv.mStart) && !Used(iv.mEnd)) fault = WrkCalFault_NoFinish;
    else if (!Used(iv.mStart) && Used(iv.mEnd)) fault = WrkCalFault_NoStart;
    else if (!Used(iv.mStart)) continue;
    else if (iv.mStart <= prev) fault = WrkCalFault_StartBefore;
    else if (iv.mEnd <= iv.mStart) fault = WrkCalFault_FinishBefore;
    else prev = iv.mEnd;
  }
  if (fault) {
    mEntry.mMins = NilShort;
    if (aTell) {
      Doc_Tell_Message(WrkCal_Msg_List, fault);
      mCurLine = line;
      mCurCol = fault == WrkCalFault_NoFinish || fault == WrkCalFault_FinishBefore ? WrkCalCol_To : WrkCalCol_From;
    }
    return fault;
  }
  if (aCompact) {
    WrkDay packed = Empty_Day();
    int k = 0;
    for (const WrkIntv &iv : mEntry.mIntv)
      if (Used(iv.mStart)) packed.mIntv[k++] = iv;
    for (int i = 0; i < WrkCal_Intervals; ++i) mEntry.mIntv[i] = packed.mIntv[i];
  }
  mEntry.mMins = cWrkCal::WrkCal_Get_Day_Mins(mEntry, 0, 1440);
  return 0;
}

bool cWrkCalPage::WrkCalPage_Commit(bool aTell) {
  if (WrkCalPage_Check(aTell, true)) return false;
  if (mApplyTypical || (mMode == WrkCalMode_Base && mTblChanged)) mBasePending = true;
  if (!mTblChanged && !mBasePending) return true;
  bool changed = false;
  if (mBasePending) {
    changed = mWork->WrkCal_Set_TypDay(0, mEntry, false);
    if (mApplyTypical)
      for (int16_t wd = 2; wd <= 6; ++wd) changed = mWork->WrkCal_Set_TypDay(wd, mEntry, true) || changed;
    if (mMode == WrkCalMode_Base) Load(mWork->mDays[0]);
    else if (mWeekDay != NilShort) Load(mWork->mDays[mWeekDay]);
    else if (mChosen != NilLong) Load(mWork->WrkCal_Get_Day(mChosen));
    if (mMode != WrkCalMode_Base) mApplyTypical = false;
    mBasePending = false;
  } else if (mWeekDay == NilShort) {
    WrkDay before = mWork->WrkCal_Get_Day(mChosen);
    changed = mWork->WrkCal_Set_Day(mChosen, mEntry) && !cWrkCal::WrkCal_Entries_Equal(before, mEntry);
  } else {
    changed = mWork->WrkCal_Set_TypDay(mWeekDay, mEntry, true);
  }
  mChanged = mChanged || changed;
  mTblChanged = false;
  mModeJustChanged = false;
  return true;
}

// ---- choices ------------------------------------------------------------------------

bool cWrkCalPage::WrkCalPage_Choose_Date(int32_t aDay) {
  if (aDay == NilLong || !Day_Fits(aDay)) return false;
  if (aDay == mChosen && mWeekDay == NilShort && !mModeJustChanged) return true;
  if ((mChosen != NilLong || mWeekDay != NilShort || mBasePending) && !WrkCalPage_Commit(true)) return false;
  mModeJustChanged = false;
  mWeekDay = NilShort;
  mChosen = aDay;
  Load(mWork->WrkCal_Get_Day(aDay));
  Date_DayNum_To_MDY(aDay, &mMonth, &mDayOfMonth, &mYear);
  return true;
}

bool cWrkCalPage::WrkCalPage_Choose_WeekDay(int16_t aWeekDay) {
  if (aWeekDay < 1 || aWeekDay > 7) return false;
  if (aWeekDay == mWeekDay && !mModeJustChanged) return true;
  if (!WrkCalPage_Commit(true)) return false;
  mModeJustChanged = false;
  mWeekDay = aWeekDay;
  Load(mWork->mDays[aWeekDay]);
  return true;
}

bool cWrkCalPage::WrkCalPage_Set_Mode(int16_t aMode) {
  if (aMode < WrkCalMode_Date || aMode > WrkCalMode_Base) return false;
  if (WrkCalPage_Check(true, true)) return false;
  // The base day goes out while "Apply to Typical Days" still says where.
  if (mMode == WrkCalMode_Base && aMode != WrkCalMode_Base && !WrkCalPage_Commit(true)) return false;
  mModeJustChanged = true;
  int16_t was = mMode;
  if (aMode == WrkCalMode_Date) {
    mMode = aMode;
    mApplyTypical = false;
    return WrkCalPage_Choose_Date(mChosen) || (mMode = was, false);
  }
  if (aMode == WrkCalMode_WeekDay) {
    mMode = aMode;
    mApplyTypical = false;
    return WrkCalPage_Choose_WeekDay(mWeekDay != NilShort ? mWeekDay : 2) || (mMode = was, false);
  }
  if (!WrkCalPage_Commit(true)) return false;
  mMode = aMode;
  mApplyTypical = false;
  mModeJustChanged = false;
  Load(mWork->mDays[0]);
  return true;
}

bool cWrkCalPage::WrkCalPage_Set_Month(int16_t aMonth) {
  if (aMonth < 1 || aMonth > 12 || WrkCalPage_Check(true, true)) return false;
  return WrkCalPage_Choose_Date(Date_MDY_To_DayNum(aMonth, 1, mYear));
}

bool cWrkCalPage::WrkCalPage_Type_Year(const cStr *aText) {
  if (!aText || aText->mLen < 4) return false;
  int32_t year = 0, points = 0;
  for (int32_t i = 0; i < aText->mLen; ++i) {
    UniChar c = aText->Str_Get_Char(i);
    if (c == '.' && ++points <= 1) continue;
    if (c < '0' || c > '9' || points) return false;
    year = year * 10 + (c - '0');
    if (year > 32767) {
      Doc_Tell_Message(Msg_List_Info, 4);   // the invalid-entry alert for a date
      return false;
    }
  }
  if (year < 1) return false;
  return WrkCalPage_Choose_Date(Date_MDY_To_DayNum(mMonth ? mMonth : 1, 1, year));
}

bool cWrkCalPage::WrkCalPage_Use_Typical() {
  if (mMode != WrkCalMode_Date || mWeekDay != NilShort || mChosen == NilLong) return false;
  mEntry = mWork->mDays[Date_Day_Of_Week(mChosen)];
  mTblChanged = true;
  mCurLine = 1;
  mCurCol = WrkCalCol_From;
  return true;
}

bool cWrkCalPage::WrkCalPage_Clear_Day() {
  mEntry = Empty_Day();
  mTblChanged = true;
  mCurLine = 1;
  mCurCol = WrkCalCol_From;
  return mMode == WrkCalMode_Date || WrkCalPage_Commit(true);
}

void cWrkCalPage::WrkCalPage_Revert(int32_t aToday) {
  cWrkCal *fresh = Copy_Of(mOpened);
  if (!fresh) return;
  Disp_Obj(mWork);
  mWork = fresh;
  mChanged = false;
  Reset_To(aToday);
}

// ---- the month view -------------------------------------------------------------------

int16_t cWrkCalPage::WrkCalPage_First_WeekDay() const {
  return mYear ? Date_Day_Of_Week(Date_MDY_To_DayNum(mMonth, 1, mYear)) : 1;
}

int32_t cWrkCalPage::WrkCalPage_Cell_Day(int16_t aCol, int16_t aRow) const {
  if (!mYear || aCol < 1 || aCol > 7 || aRow < 1 || aRow > 6) return NilLong;
  int32_t d = aCol + 7 * (aRow - 1) + 1 - WrkCalPage_First_WeekDay();
  if (d < 1 || d > Date_Days_In_Month(mMonth, mYear)) return NilLong;
  return Date_MDY_To_DayNum(mMonth, int16_t(d), mYear);
}

void cWrkCalPage::WrkCalPage_Day_Hours(int32_t aDay, cStr *aOut) const {
  int16_t mins;
  bool ofWeekDay = mMode == WrkCalMode_WeekDay && mWeekDay != NilShort && Date_Day_Of_Week(aDay) == mWeekDay &&
                   cWrkCal::WrkCal_Entries_Equal(mWork->WrkCal_Get_Day(aDay), mWork->mDays[mWeekDay]);
  if ((aDay == mChosen && mWeekDay == NilShort) || ofWeekDay) mins = mEntry.mMins;
  else mins = mWork->WrkCal_Get_Day(aDay).mMins;
  if (!Used(mins)) {
    aOut->Str_Set_CStr("---");
    return;
  }
  char buf[16];
  snprintf(buf, sizeof buf, "%.2f", mins / 60.0);
  aOut->Str_Set_CStr(buf);
}

// ---- clipboard ------------------------------------------------------------------------

bool cWrkCalPage::WrkCalPage_Copy_Bytes(std::vector<uint8_t> *aOut) const {
  cMemRWBf *buf = MemRWBf_Make(512, true);
  if (!buf) return false;
  bool ok = Put_Obj(mWork, buf) == 0 && !buf->mErr;
  if (ok) aOut->assign(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  return ok;
}

cWrkCal *WrkCal_From_Scrap_Bytes(const uint8_t *aData, size_t aSize) {
  if (!aData || aSize < 6 || aSize > size_t(MaxLong)) return nullptr;
  // The tag block of a calendar written field by field: 2 bytes, type 0.
  if (aData[0] != 2 || aData[1] || aData[2] || aData[3] || aData[4] || aData[5]) return nullptr;
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, int32_t(aSize));
  if (!buf) return nullptr;
  buf->RWBf_Set_Fmt(StrmFmt_Own());
  cWrkCal *cal = static_cast<cWrkCal *>(buf->RWBf_Get_Obj(WrkCal_New(new cWrkCal)));
  if (cal && (buf->mErr || buf->RWBf_Left() != 0)) {
    Disp_Obj(cal);
    cal = nullptr;
  }
  Disp_Obj(buf);
  return cal;
}

bool cWrkCalPage::WrkCalPage_Paste_Bytes(const uint8_t *aData, size_t aSize, int32_t aToday) {
  cWrkCal *cal = WrkCal_From_Scrap_Bytes(aData, aSize);
  if (!cal) return false;
  Disp_Obj(mWork);
  mWork = cal;
  mChanged = true;
  Reset_To(aToday);
  return true;
}

namespace {

// The document's current report after its durations changed: generated
// when that made it dirty, and its views laid out and redrawn.
void Regen_Cur_Rpt(cIMDB *aDB) {
  uint16_t id = aDB->mCurRptPos ? aDB->DB_Get_RptID_At_Pos(aDB->mCurRptPos) : 0;
  cIMSRpt *rpt = id ? dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(id)) : nullptr;
  if (!rpt) return;
  IMSRpt_Gen_IfNecessary(rpt, 1, 2, false);
  rpt->SRpt_Update_SREs(1, 2);
}

}  // namespace

bool cWrkCalPage::WrkCalPage_OK(cIMDB *aDB) {
  if (!WrkCalPage_Commit(true)) return false;
  if (!mChanged || !aDB || !aDB->mWrkCal) return true;
  mWork->WrkCal_Copy(aDB->mWrkCal);
  mChanged = false;
  IMDB_Refresh_Time_Flds(aDB);
  Regen_Cur_Rpt(aDB);
  return true;
}

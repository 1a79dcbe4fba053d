// The time scale: conversions between date-times, schedule columns, periods
// of any unit and pixel offsets; rounding and snapping; the working-time
// mode of the hour and day scales; the schedule's origin and column count;
// band heights; the default scale lines.
//
// Columns and periods are numbered 1, 2, ... from the origin and -1, -2, ...
// before it, never 0. Both directions floor toward minus infinity, so a
// date before the origin lands in the period whose start maps back to it.
#include <cstring>

#include "colsum.h"
#include "datestl.h"
#include "scaleln.h"
#include "srpt.h"

namespace {

int64_t Floor_Div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t Floor_Mod(int64_t a, int64_t b) { return a - Floor_Div(a, b) * b; }

// Months as one running index: astronomical year × 12 + month − 1.
int64_t Month_Index(int32_t aDay) {
  int16_t m, d;
  int32_t y;
  Date_DayNum_To_MDY(aDay, &m, &d, &y);
  int64_t ay = y < 0 ? static_cast<int64_t>(y) + 1 : y;
  return ay * 12 + (m - 1);
}

int32_t First_Of_Month_Index(int64_t aIdx) {
  int64_t ay = Floor_Div(aIdx, 12);
  int16_t m = static_cast<int16_t>(Floor_Mod(aIdx, 12) + 1);
  int64_t y = ay <= 0 ? ay - 1 : ay;
  if (y > MaxLong || y < -MaxLong) return NilLong;
  return Date_MDY_To_DayNum(m, 1, static_cast<int32_t>(y));
}

int16_t Month_Of(int32_t aDay) {
  int16_t m, d;
  int32_t y;
  Date_DayNum_To_MDY(aDay, &m, &d, &y);
  return m;
}

DateTime Add_Mins(const DateTime &aDT, int64_t aMins) {
  return Mins64_To_DateTime(DateTime_To_Mins64(aDT) + aMins);
}

int64_t Mins_Between(const DateTime &a, const DateTime &b) {
  return DateTime_To_Mins64(a) - DateTime_To_Mins64(b);
}

// Nominal lengths of the snapping units.
int64_t Nominal_Mins(int16_t aUnits) {
  static const int64_t kLen[10] = {0, 60, 1440, 10080, 43830, 131490, 525960, 0, 0, 1};
  return aUnits >= 0 && aUnits <= 9 ? kLen[aUnits] : 0;
}

int32_t Clamp32(int64_t v) {
  if (v > MaxLong) return MaxLong;
  if (v < -MaxLong) return -MaxLong;
  return static_cast<int32_t>(v);
}

// A zero-based index as a column or period number, and back.
int32_t Num_Of(int64_t aIdx) { return Clamp32(aIdx >= 0 ? aIdx + 1 : aIdx); }
int64_t Idx_Of(int32_t aNum) { return aNum >= 1 ? static_cast<int64_t>(aNum) - 1 : aNum; }

}  // namespace

int16_t cSRpt::SRpt_Get_UnitWth() const {
  int16_t w = BaseUnits >= 1 && BaseUnits <= 6 ? UnitWth[BaseUnits] : 0;
  return w >= 1 ? w : 1;
}

int16_t cSRpt::SRpt_Get_WeekStart() const {
  if (WeekNaming == 1) return WeekDay;
  return static_cast<int16_t>(WeekDay >= 7 ? 1 : WeekDay + 1);
}

bool cSRpt::SRpt_In_WorkTime_Mode(int16_t aUnits) const {
  return WorkTimeOnly && BaseUnits <= 2 && (aUnits == 1 || aUnits == 2) && WorkWeek[WW_NumWorkDays] > 0 &&
         WorkWeek[WW_WorkHours] > 0;
}

// ---- rounding and lengths --------------------------------------------------------

void cSRpt::SRpt_Round_DateTime(int16_t aUnits, DateTime *aDT, bool aNearest, int16_t aStartMonth,
                                int32_t *aPerNum) {
  if (DateTime_Is_Nil(*aDT)) return;
  int16_t units = aUnits == NilShort ? BaseUnits : aUnits;
  int16_t sm = aStartMonth >= 1 && aStartMonth <= 12 ? aStartMonth : 1;
  DateTime &d = *aDT;
  switch (units) {
    case 1:
      if (aNearest && d.mMins % 60 > 30) d.mMins = static_cast<int16_t>(d.mMins + 60);
      d.mMins = static_cast<int16_t>(d.mMins - d.mMins % 60);
      return;
    case 2:
      if (aNearest && d.mMins > 720) ++d.mDay;
      d.mMins = 0;
      return;
    case 3: {
      int32_t first = Date_Week_Start(SRpt_Get_WeekStart(), d.mDay);
      bool later = aNearest && static_cast<int64_t>(d.mDay - first) * 1440 + d.mMins > 5040;
      d = DateTime{first + (later ? 7 : 0), 0};
      return;
    }
    case 4: d = DateTime{Date_First_Of_Month(d.mDay), 0}; return;
    case 5: d = DateTime{Date_First_Of_Quarter(1, d.mDay), 0}; return;
    case 6: d = DateTime{Date_First_Of_Year(d.mDay), 0}; return;
    case 7:
      if (aPerNum) *aPerNum = Date_Quarter_Of(sm, Month_Of(d.mDay));
      d = DateTime{Date_First_Of_Quarter(sm, d.mDay), 0};
      return;
    case 8: {
      int64_t idx = Month_Index(d.mDay);
      int64_t first = idx - Floor_Mod(idx - (sm - 1), 12);
      d = DateTime{First_Of_Month_Index(first), 0};
      if (aPerNum) *aPerNum = Clamp32(Floor_Div(first, 12) + 1);
      return;
    }
    default: return;
  }
}

int32_t cSRpt::SRpt_Get_Units_Minutes(const DateTime &aStart, int16_t aUnits, int16_t aStartMonth) {
  int16_t units = aUnits == NilShort ? BaseUnits : aUnits;
  int16_t sm = aStartMonth >= 1 && aStartMonth <= 12 ? aStartMonth : 1;
  if (aStart.mDay == NilLong && units >= 4) return 0;
  switch (units) {
    case 1: return 60;
    case 2: return 1440;
    case 3: return 10080;
    case 4: return 1440 * Date_Days_In_Month_Of(aStart.mDay);
    case 5: return 1440 * Date_Days_In_Quarter_Of(1, aStart.mDay);
    case 6: return 1440 * Date_Days_In_Year_Of(aStart.mDay);
    case 7: return 1440 * Date_Days_In_Quarter_Of(sm, aStart.mDay);
    case 8: return 1440 * Date_Days_In_12Months_Of(aStart.mDay);
    default: return 0;
  }
}

// ---- working time ------------------------------------------------------------------

void cSRpt::SRpt_Get_Day_Bounds(int16_t *aFrom, int16_t *aTo) {
  bool work = WorkTimeOnly && BaseUnits <= 2;
  *aFrom = work ? WorkWeek[WW_DayStart] : 0;
  *aTo = work ? WorkWeek[WW_DayEnd] : 1440;
}

static bool Is_WorkDay(const int16_t aWW[8], int32_t aDay) {
  int16_t wd = Date_Day_Of_Week(aDay);
  return wd >= aWW[WW_FirstWorkDay] && wd <= aWW[WW_LastWorkDay];
}

int32_t cSRpt::SRpt_Get_Next_OffDay(int32_t aDay) {
  if (!SRpt_In_WorkTime_Mode(BaseUnits)) return MaxLong;
  if (!Is_WorkDay(WorkWeek, aDay)) return aDay;
  return Date_Week_Start(WorkWeek[WW_FirstWorkDay], aDay) + WorkWeek[WW_NumWorkDays];
}

int32_t cSRpt::SRpt_Next_WorkDay(int32_t aDay, int32_t *aNextOff) {
  int32_t next = aDay + 1;
  if (next < *aNextOff) return next;
  next += 7 - WorkWeek[WW_NumWorkDays];
  *aNextOff = SRpt_Get_Next_OffDay(next);
  return next;
}

void cSRpt::SRpt_Move_Into_WorkTime(DateTime *aDT) {
  if (!WorkTimeOnly || BaseUnits > 2 || DateTime_Is_Nil(*aDT) || WorkWeek[WW_NumWorkDays] <= 0) return;
  int16_t wd = Date_Day_Of_Week(aDT->mDay);
  int16_t first = WorkWeek[WW_FirstWorkDay], last = WorkWeek[WW_LastWorkDay];
  bool hours = BaseUnits == 1;
  if (wd < first) {
    *aDT = DateTime{aDT->mDay + (first - wd), 0};
  } else if (wd > last) {
    *aDT = DateTime{aDT->mDay + (7 - wd) + first, 0};
  }
  if (!hours) return;
  if (aDT->mMins < WorkWeek[WW_DayStart]) {
    aDT->mMins = WorkWeek[WW_DayStart];
  } else if (aDT->mMins >= WorkWeek[WW_DayEnd]) {
    *aDT = DateTime{aDT->mDay + 1, 0};
    SRpt_Move_Into_WorkTime(aDT);
    aDT->mMins = WorkWeek[WW_DayStart];
  }
}

// Working minutes of one day between two minute marks.
static int32_t Day_Work(const int16_t aWW[8], int32_t aDay, int32_t aFrom, int32_t aTo, int16_t aUnit) {
  if (!Is_WorkDay(aWW, aDay)) return 0;
  if (aUnit == 2) return aFrom < 1440 && aTo > 0 ? 1440 : 0;
  int32_t end = aWW[WW_DayEnd];
  end = (end + 59) / 60 * 60;
  int32_t a = aFrom > aWW[WW_DayStart] ? aFrom : aWW[WW_DayStart];
  int32_t b = aTo < end ? aTo : end;
  return b > a ? b - a : 0;
}

int32_t cSRpt::SRpt_Count_WorkTime(const DateTime &aFrom, const DateTime &aTo, int16_t aUnit) {
  if (DateTime_Is_Nil(aFrom) || DateTime_Is_Nil(aTo) || aTo.mDay < aFrom.mDay) return 0;
  // The report's own working week, as its working-time columns are laid
  // out: a count of columns must agree with them.
  int64_t mins;
  if (aFrom.mDay == aTo.mDay) {
    mins = Day_Work(WorkWeek, aFrom.mDay, aFrom.mMins, aTo.mMins, aUnit);
  } else {
    mins = Day_Work(WorkWeek, aFrom.mDay, aFrom.mMins, 1440, aUnit) + Day_Work(WorkWeek, aTo.mDay, 0, aTo.mMins, aUnit);
    int64_t between = static_cast<int64_t>(aTo.mDay) - aFrom.mDay - 1;
    int64_t week = 0;
    for (int32_t i = 0; i < 7; ++i) week += Day_Work(WorkWeek, aFrom.mDay + 1 + i, 0, 1440, aUnit);
    mins += (between / 7) * week;
    for (int64_t i = between / 7 * 7; i < between; ++i)
      mins += Day_Work(WorkWeek, static_cast<int32_t>(aFrom.mDay + 1 + i), 0, 1440, aUnit);
  }
  return Clamp32(mins / (aUnit == 1 ? 60 : 1440));
}

// The working-time columns: days of the working week counted from the
// start of the origin's working week, hours of the working day.
static DateTime Work_Col_To_DateTime(const cSRpt *aRpt, int64_t aIdx, bool aHours) {
  const int16_t *ww = aRpt->WorkWeek;
  int64_t nwd = ww[WW_NumWorkDays], wh = ww[WW_WorkHours];
  int64_t dayIdx = aIdx, h = 0;
  if (aHours) {
    int64_t idx = aIdx + ww[WW_HourOffset];
    dayIdx = Floor_Div(idx, wh);
    h = Floor_Mod(idx, wh);
  }
  int64_t k = dayIdx + ww[WW_DayOffset];
  int64_t day = static_cast<int64_t>(aRpt->SchdlOrigin.mDay) - ww[WW_DayOffset] + 7 * Floor_Div(k, nwd) + Floor_Mod(k, nwd);
  if (!Day_Fits(day)) return Nil_DateTime();
  return DateTime{static_cast<int32_t>(day), static_cast<int16_t>(aHours ? ww[WW_DayStart] + 60 * h : 0)};
}

static int64_t Work_DateTime_To_Idx(cSRpt *aRpt, DateTime aDT, bool aHours, int32_t *aRem) {
  const int16_t *ww = aRpt->WorkWeek;
  DateTime d = aDT;
  if (!Is_WorkDay(ww, d.mDay)) {
    d.mMins = 0;
    aRpt->SRpt_Move_Into_WorkTime(&d);
  }
  if (aHours && d.mMins < ww[WW_DayStart]) d.mMins = ww[WW_DayStart];
  if (aHours && d.mMins >= ww[WW_DayEnd]) {
    d = DateTime{d.mDay + 1, 0};
    aRpt->SRpt_Move_Into_WorkTime(&d);
    d.mMins = ww[WW_DayStart];
  }
  int64_t base = static_cast<int64_t>(aRpt->SchdlOrigin.mDay) - ww[WW_DayOffset];
  int64_t diff = d.mDay - base;
  int64_t dayIdx = Floor_Div(diff, 7) * ww[WW_NumWorkDays] + Floor_Mod(diff, 7) - ww[WW_DayOffset];
  if (!aHours) {
    *aRem = d.mMins;
    return dayIdx;
  }
  int32_t into = d.mMins - ww[WW_DayStart];
  *aRem = into % 60;
  return dayIdx * ww[WW_WorkHours] + into / 60 - ww[WW_HourOffset];
}

// ---- columns and periods --------------------------------------------------------------

// The start of period k (zero-based) of a unit counted from a start.
static DateTime Step_From(const DateTime &aFrom, int16_t aUnits, int64_t k) {
  switch (aUnits) {
    case 1: return Add_Mins(aFrom, k * 60);
    case 2: return Add_Mins(aFrom, k * 1440);
    case 3: return Add_Mins(aFrom, k * 10080);
    case 4: return DateTime{First_Of_Month_Index(Month_Index(aFrom.mDay) + k), 0};
    case 5: case 7: return DateTime{First_Of_Month_Index(Month_Index(aFrom.mDay) + 3 * k), 0};
    case 6: case 8: return DateTime{First_Of_Month_Index(Month_Index(aFrom.mDay) + 12 * k), 0};
    case 9: return Add_Mins(aFrom, k);
    default: return Nil_DateTime();
  }
}

// The zero-based period of a unit holding a date-time, counted from a
// start that begins such a period, and the minutes into it.
static int64_t Index_From(const DateTime &aFrom, const DateTime &aDT, int16_t aUnits, int64_t *aRem) {
  int64_t mins = Mins_Between(aDT, aFrom);
  int64_t months = Month_Index(aDT.mDay) - Month_Index(aFrom.mDay);
  int64_t idx;
  switch (aUnits) {
    case 1: idx = Floor_Div(mins, 60); break;
    case 2: idx = Floor_Div(mins, 1440); break;
    case 3: idx = Floor_Div(mins, 10080); break;
    case 4: idx = months; break;
    case 5: case 7: idx = Floor_Div(months, 3); break;
    case 6: case 8: idx = Floor_Div(months, 12); break;
    case 9: idx = mins; break;
    default: idx = 0; break;
  }
  if (aRem) *aRem = Mins_Between(aDT, Step_From(aFrom, aUnits, idx));
  return idx;
}

DateTime cSRpt::SRpt_SchdlCol_To_DateTime(int32_t aCol) {
  if (!SRpt_Has_Schdl() || aCol == NilLong || DateTime_Is_Nil(SchdlOrigin)) return Nil_DateTime();
  if (SRpt_In_WorkTime_Mode(BaseUnits)) return Work_Col_To_DateTime(this, Idx_Of(aCol), BaseUnits == 1);
  return Step_From(SchdlOrigin, BaseUnits, Idx_Of(aCol));
}

int32_t cSRpt::SRpt_DateTime_To_SchdlCol(const DateTime &aDT, int32_t *aRem) {
  if (aRem) *aRem = NilLong;
  if (!SRpt_Has_Schdl() || DateTime_Is_Nil(aDT) || DateTime_Is_Nil(SchdlOrigin)) return NilLong;
  if (SRpt_In_WorkTime_Mode(BaseUnits)) {
    int32_t rem = 0;
    int64_t idx = Work_DateTime_To_Idx(this, aDT, BaseUnits == 1, &rem);
    if (aRem) *aRem = rem;
    return Num_Of(idx);
  }
  int64_t rem = 0;
  int64_t idx = Index_From(SchdlOrigin, aDT, BaseUnits, &rem);
  if (aRem) *aRem = Clamp32(rem);
  return Num_Of(idx);
}

static DateTime Period_Origin(cSRpt *aRpt, int16_t aUnits, int16_t aStartMonth) {
  DateTime o = aRpt->SchdlOrigin;
  aRpt->SRpt_Round_DateTime(aUnits == 9 ? static_cast<int16_t>(0) : aUnits, &o, false, aStartMonth, nullptr);
  return o;
}

DateTime cSRpt::SRpt_Period_To_DateTime(int16_t aUnits, int32_t aN, int16_t aStartMonth) {
  if (!SRpt_Has_Schdl() || aN == NilLong || DateTime_Is_Nil(SchdlOrigin)) return Nil_DateTime();
  int16_t units = aUnits == NilShort ? BaseUnits : aUnits;
  if (units == BaseUnits && SRpt_In_WorkTime_Mode(units)) return SRpt_SchdlCol_To_DateTime(aN);
  if (units == 2 && SRpt_In_WorkTime_Mode(2)) return Work_Col_To_DateTime(this, Idx_Of(aN), false);
  return Step_From(Period_Origin(this, units, aStartMonth), units, Idx_Of(aN));
}

int32_t cSRpt::SRpt_DateTime_To_Period(int16_t aUnits, const DateTime &aDT, bool aNearest, int16_t aStartMonth) {
  if (!SRpt_Has_Schdl() || DateTime_Is_Nil(aDT) || DateTime_Is_Nil(SchdlOrigin)) return NilLong;
  int16_t units = aUnits == NilShort ? BaseUnits : aUnits;
  DateTime d = aDT;
  if (aNearest) SRpt_Round_DateTime(units, &d, true, aStartMonth, nullptr);
  if (units == BaseUnits && SRpt_In_WorkTime_Mode(units)) return SRpt_DateTime_To_SchdlCol(d, nullptr);
  if (units == 2 && SRpt_In_WorkTime_Mode(2)) {
    int32_t rem = 0;
    return Num_Of(Work_DateTime_To_Idx(this, d, false, &rem));
  }
  return Num_Of(Index_From(Period_Origin(this, units, aStartMonth), d, units, nullptr));
}

int32_t cSRpt::SRpt_Get_NumPeriods(int16_t aUnits, int16_t aStartMonth) {
  DateTime start = SRpt_SchdlCol_To_DateTime(NumSchdlCols < 1 ? 1 : NumSchdlCols);
  if (DateTime_Is_Nil(start)) return NilLong;
  int32_t len = SRpt_In_WorkTime_Mode(BaseUnits) ? (BaseUnits == 1 ? 60 : 1440)
                                                  : SRpt_Get_Units_Minutes(start, BaseUnits, 1);
  return SRpt_DateTime_To_Period(aUnits, Add_Mins(start, len - 1), false, aStartMonth);
}

void cSRpt::SRpt_Get_Period_Range(int16_t aUnits, int32_t aN, DateTime *aStart, DateTime *aEnd,
                                  int16_t aStartMonth) {
  *aStart = SRpt_Period_To_DateTime(aUnits, aN, aStartMonth);
  *aEnd = DateTime_Is_Nil(*aStart) ? *aStart : Add_Mins(*aStart, SRpt_Get_Units_Minutes(*aStart, aUnits, aStartMonth));
}

// ---- pixels ------------------------------------------------------------------------------

int32_t cSRpt::SRpt_X_To_SchdlCol(int32_t aFirstCol, int16_t aX) {
  if (!SRpt_Has_Schdl() || aX == NilShort) return NilLong;
  int32_t w = SRpt_Get_UnitWth();
  if (aX >= 0) return aX / w + aFirstCol;
  int64_t c = aFirstCol + Floor_Div(aX, w);
  if (c <= 0) --c;
  return Clamp32(c);
}

static int64_t Col_Left(int32_t aCol, int32_t aFirstCol, int32_t aW) {
  return (aCol > 0 ? static_cast<int64_t>(aCol) - aFirstCol : 1 - static_cast<int64_t>(aFirstCol) + aCol) * aW;
}

static int32_t Col_Minutes(cSRpt *aRpt, const DateTime &aStart) {
  if (aRpt->SRpt_In_WorkTime_Mode(aRpt->BaseUnits)) return aRpt->BaseUnits == 1 ? 60 : 1440;
  return aRpt->SRpt_Get_Units_Minutes(aStart, aRpt->BaseUnits, 1);
}

int16_t cSRpt::SRpt_DateTime_To_X(int32_t aFirstCol, const DateTime &aDT) {
  int32_t rem = 0;
  int32_t col = SRpt_DateTime_To_SchdlCol(aDT, &rem);
  if (col == NilLong) return NilShort;
  int32_t w = SRpt_Get_UnitWth();
  int64_t x = Col_Left(col, aFirstCol, w);
  int32_t len = Col_Minutes(this, SRpt_SchdlCol_To_DateTime(col));
  if (len > 0) {
    int64_t num = static_cast<int64_t>(rem) * w;
    int64_t q = num / len, r = num % len;
    x += q + (2 * r > len ? 1 : 0);
  }
  // A date with a place keeps one beyond either edge: the nil x stays for
  // a date the scale cannot place.
  if (x > MaxShort) return MaxShort;
  if (x <= NilShort) return NilShort + 1;
  return static_cast<int16_t>(x);
}

DateTime cSRpt::SRpt_X_To_DateTime(int32_t aFirstCol, int16_t aX) {
  int32_t col = SRpt_X_To_SchdlCol(aFirstCol, aX);
  if (col == NilLong) return Nil_DateTime();
  DateTime start = SRpt_SchdlCol_To_DateTime(col);
  if (DateTime_Is_Nil(start)) return start;
  int32_t w = SRpt_Get_UnitWth();
  int64_t into = aX - Col_Left(col, aFirstCol, w);
  return Add_Mins(start, into * Col_Minutes(this, start) / w);
}

DateTime cSRpt::SRpt_Snap_DateTime(const DateTime &aDT) {
  if (!SnapOn || BaseUnits < 1 || BaseUnits > 6 || SnapCount[BaseUnits] <= 0 || DateTime_Is_Nil(aDT)) return aDT;
  int16_t u = SnapUnits[BaseUnits];
  int64_t count = SnapCount[BaseUnits];
  int64_t step = count * Nominal_Mins(u);
  int32_t p = SRpt_DateTime_To_Period(u, aDT, false, 1);
  if (p == NilLong || step <= 0) return aDT;
  int64_t g = Floor_Div(Idx_Of(p), count) * count;
  DateTime start = SRpt_Period_To_DateTime(u, Num_Of(g), 1);
  if (Mins_Between(aDT, start) > step / 2) start = SRpt_Period_To_DateTime(u, Num_Of(g + count), 1);
  return start;
}

// ---- the schedule ---------------------------------------------------------------------------

// Stored values that would divide by 0 or stop a walk become the defaults.
void cSRpt::SRpt_Sanitize_Schdl() {
  static const int16_t kUnitWth[7] = {0, 72, 24, 28, 42, 42, 72};
  if (BaseUnits < 1 || BaseUnits > 6) BaseUnits = 3;
  for (int s = 1; s <= 6; ++s) {
    if (UnitWth[s] < 1) UnitWth[s] = kUnitWth[s];
    if (SnapUnits[s] < 1 || SnapUnits[s] > 9 || SnapUnits[s] == 7 || SnapUnits[s] == 8) SnapUnits[s] = static_cast<int16_t>(s == 1 ? 9 : s - 1);
    if (SnapCount[s] < 0) SnapCount[s] = static_cast<int16_t>(s == 1 ? 15 : 1);
  }
  const int16_t *ww = WorkWeek;
  bool bad = ww[WW_FirstWorkDay] < 1 || ww[WW_FirstWorkDay] > 7 || ww[WW_LastWorkDay] < ww[WW_FirstWorkDay] ||
             ww[WW_LastWorkDay] > 7 || ww[WW_DayStart] < 0 || ww[WW_DayEnd] <= ww[WW_DayStart] ||
             ww[WW_DayEnd] > 1440;
  if (bad) SRpt_Get_Dflt_WorkWeek(WorkWeek);
  if (GridsPerUnit < 1) GridsPerUnit = 1;
  if (WeekDay < 1 || WeekDay > 7) WeekDay = 1;
  if (NumSchdlCols != NilLong && NumSchdlCols < 1) NumSchdlCols = 1;
  if (NumSchdlCols > SRpt_Max_SchdlCols) NumSchdlCols = SRpt_Max_SchdlCols;
}

void cSRpt::SRpt_Schdl_Changed() {
  SRpt_Sanitize_Schdl();
  SRpt_Calc_SchdlOrigin();
  SRpt_Calc_WorkWeek();
  SRpt_Calc_TopScaleHth();
  SRpt_Calc_BotScaleHth();
}

void cSRpt::SRpt_Calc_SchdlOrigin() {
  if (DateTime_Is_Nil(SchdlStart)) SchdlStart = DateTime{Date_Get_Today() - 31, 0};
  DateTime o = SchdlStart;
  bool work = WorkTimeOnly && BaseUnits <= 2;
  switch (BaseUnits) {
    case 1:
      o.mMins = work ? WorkWeek[WW_DayStart] : static_cast<int16_t>(o.mMins - o.mMins % 60);
      break;
    case 3: o = DateTime{Date_Week_Start(SRpt_Get_WeekStart(), o.mDay), 0}; break;
    default: SRpt_Round_DateTime(BaseUnits, &o, false, 1, nullptr); break;
  }
  SRpt_Move_Into_WorkTime(&o);
  SchdlOrigin = o;
  if (NumSchdlCols != NilLong) return;
  if (DateTime_Is_Nil(SchdlEnd)) {
    NumSchdlCols = 26;
    return;
  }
  DateTime e = SchdlEnd;
  int64_t n;
  switch (BaseUnits) {
    case 1:
      e.mMins = 1439;
      SRpt_Move_Into_WorkTime(&e);
      n = work ? SRpt_Count_WorkTime(o, e, 1)
               : (static_cast<int64_t>(e.mDay) - o.mDay) * 24 + 1 + (e.mMins - o.mMins) / 60;
      break;
    case 2:
      e = DateTime{e.mDay + (e.mMins > 0 ? 1 : 0), 0};
      SRpt_Move_Into_WorkTime(&e);
      n = work ? SRpt_Count_WorkTime(o, e, 2) + 1 : static_cast<int64_t>(e.mDay) - o.mDay + 1;
      break;
    case 3: n = Floor_Div(static_cast<int64_t>(Date_Week_Start(SRpt_Get_WeekStart(), e.mDay)) - o.mDay, 7) + 1; break;
    case 4: n = Month_Index(e.mDay) - Month_Index(o.mDay) + 1; break;
    case 5: n = Floor_Div(Month_Index(Date_First_Of_Quarter(1, e.mDay)) - Month_Index(o.mDay), 3) + 1; break;
    default: n = Floor_Div(Month_Index(e.mDay), 12) - Floor_Div(Month_Index(o.mDay), 12) + 1; break;
  }
  NumSchdlCols = n < 1 ? 1 : (n > SRpt_Max_SchdlCols ? SRpt_Max_SchdlCols : static_cast<int32_t>(n));
}

void cSRpt::SRpt_Calc_WorkWeek() {
  int16_t *ww = WorkWeek;
  ww[WW_NumWorkDays] = static_cast<int16_t>(ww[WW_LastWorkDay] - ww[WW_FirstWorkDay] + 1);
  ww[WW_DayOffset] = DateTime_Is_Nil(SchdlOrigin)
                         ? 0
                         : static_cast<int16_t>(SchdlOrigin.mDay - Date_Week_Start(ww[WW_FirstWorkDay], SchdlOrigin.mDay));
  int32_t end = (ww[WW_DayEnd] + 59) / 60 * 60;
  ww[WW_WorkHours] = static_cast<int16_t>((end - ww[WW_DayStart]) / 60);
  int32_t mins = DateTime_Is_Nil(SchdlOrigin) ? 0 : SchdlOrigin.mMins;
  ww[WW_HourOffset] = static_cast<int16_t>((mins + 59) / 60 - ww[WW_DayStart] / 60);
  if (ww[WW_WorkHours] < 1) ww[WW_WorkHours] = 1;
}

void cSRpt::SRpt_Calc_TopScaleHth() {
  cScaleLineTbl *t = SRpt_Get_TopLineTbl();
  TopScaleHth = t ? t->ScaleLineTbl_Get_TotHth() : 0;
}

void cSRpt::SRpt_Calc_BotScaleHth() {
  cScaleLineTbl *t = SRpt_Get_BotLineTbl();
  int16_t lines = t ? t->ScaleLineTbl_Get_TotHth() : 0;
  int16_t sums = SRpt_Get_ColSums_Hth();
  BotScaleHth = lines > sums ? lines : sums;
  SRpt_Fit_BotScale_Lines();
}

void cSRpt::SRpt_Fit_TopScale_Lines() {
  cScaleLineTbl *t = SRpt_Get_TopLineTbl();
  if (t) t->ScaleLineTbl_Fit_Hth(TopScaleHth);
}

void cSRpt::SRpt_Fit_BotScale_Lines() {
  cScaleLineTbl *t = BotScaleSameAsTop ? nullptr : SRpt_Get_BotLineTbl();
  if (t) t->ScaleLineTbl_Fit_Hth(BotScaleHth);
}

// ---- default scale lines ------------------------------------------------------------------

static DateStl Date_Stl(uint8_t aWeekday, uint8_t aMonth, uint8_t aDay, uint8_t aYear, const char *aSep2) {
  DateStl s;
  cStr seps[3];
  seps[1].Str_Set_CStr(aSep2);
  DateStl_Set(&s, wDateOrder, aWeekday, aMonth, aDay, aYear, seps);
  return s;
}

ScaleLine cSRpt::SRpt_Get_Dflt_ScaleLine(int16_t aUnits) {
  ScaleLine l;
  memset(&l, 0, sizeof l);
  l.Units = aUnits;
  l.Hth = 16;
  l.LabelTInfo = RptStl_Make(0, 9, 0, 0, 1, 0);
  l.GridKind = NilShort;
  l.GridColor = static_cast<uint32_t>(NilLong);
  l.GridWth = NilShort;
  l.ShowSep = 1;
  LabelStl &s = l.Label;
  s.LimitNum = s.RestartNum = NilShort;
  s.StartNum = s.StepNum = 1;
  switch (aUnits) {
    case 1: s.Time = wTimeStl; break;
    case 2: case 3: s.Date = Date_Stl(0, 0, 1, 0, ""); break;
    case 4: s.Date = Date_Stl(0, 5, 0, 0, ""); break;
    case 5: s.Quarter = QuarterLblStl{3, 2}; break;
    case 6: s.Date = Date_Stl(0, 0, 0, 2, ""); break;
    case 7: s.Quarter = QuarterLblStl{3, 2}; s.StartMonth = 4; break;
    case 8: s.FYear = FYearLblStl{2, 2}; s.StartMonth = 4; break;
    default: break;
  }
  return l;
}

void cSRpt::SRpt_Build_ScaleTbls() {
  ScaleTbl = ObjVLT_New(new cObjVLT);
  BotScaleTbl = ObjVLT_New(new cObjVLT);
  for (int16_t s = 1; s <= 6 && ScaleTbl && BotScaleTbl; ++s) {
    cScaleLineTbl *top = ScaleLineTbl_New(new cScaleLineTbl, s);
    cScaleLineTbl *bot = ScaleLineTbl_New(new cScaleLineTbl, s);
    if (!top || !bot) {
      Disp_Obj(top);
      Disp_Obj(bot);
      break;
    }
    ScaleLine base = SRpt_Get_Dflt_ScaleLine(s);
    base.ShowGrid = base.IsBaseLine = 1;
    top->ScaleLineTbl_Set_Line(1, base);
    ScaleLine more[2];
    int n = 0;
    switch (s) {
      case 1:
        more[n] = SRpt_Get_Dflt_ScaleLine(2);
        more[n++].Label.Date = Date_Code_Stl(3, 1);
        break;
      case 2:
        more[n] = SRpt_Get_Dflt_ScaleLine(2);
        more[n++].Label.Date = Date_Stl(3, 0, 0, 0, "");
        more[n] = SRpt_Get_Dflt_ScaleLine(4);
        more[n++].Label.Date = Date_Stl(0, 4, 0, 1, " *");
        break;
      case 3:
        more[n] = SRpt_Get_Dflt_ScaleLine(4);
        more[n++].Label.Date = Date_Stl(0, 4, 0, 1, " '");
        break;
      case 4: case 5:
        more[n++] = SRpt_Get_Dflt_ScaleLine(6);
        break;
      default: break;
    }
    for (int i = 0; i < n; ++i) top->ScaleLineTbl_Set_Line(i + 2, more[i]);
    base.ShowGrid = 0;
    bot->ScaleLineTbl_Set_Line(1, base);
    ScaleTbl->ObjVLT_Set_Obj(s, top);
    BotScaleTbl->ObjVLT_Set_Obj(s, bot);
  }
  if (ScaleTbl && BotScaleTbl && ScaleTbl->mNumLines == 6 && BotScaleTbl->mNumLines == 6) return;
  Disp_Obj(ScaleTbl);
  Disp_Obj(BotScaleTbl);
  ScaleTbl = BotScaleTbl = nullptr;
}

// Calendar arithmetic: day numbers, date-times and durations.
#include "datetime.h"

#include <cmath>
#include <cstdio>

#include "bug.h"
#include "os.h"

namespace {
// The day of 15 October 1582, the first Gregorian day.
constexpr int32_t kFirstGregorian = -145078;
// The same date when first counted as a Julian date (ten days later).
constexpr int64_t kFirstGregorianAsJulian = -145068;
constexpr int64_t kJulianDayOffset = 2444239;

int64_t Floor_Div(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int64_t Floor_Mod(int64_t a, int64_t b) { return a - Floor_Div(a, b) * b; }

// The day count between two first days; nil when either is nil.
int32_t Days_Between(int32_t aFrom, int32_t aTo) {
  if (aFrom == NilLong || aTo == NilLong) return NilLong;
  return aTo - aFrom;   // both day numbers lie within one calendar era, no overflow
}

// The first month of the quarter holding (month, year) in a year that starts
// in aStartMonth, and that month's calendar year.
void Quarter_First(int16_t aStartMonth, int16_t aMonth, int32_t aYear, int16_t *aFirst,
                   int32_t *aFirstYear) {
  if (aStartMonth < 1 || aStartMonth > 12) aStartMonth = 1;
  int16_t first = static_cast<int16_t>(aStartMonth + 3 * (Date_Quarter_Of(aStartMonth, aMonth) - 1));
  *aFirstYear = aYear;
  if (first > 12)
    first = static_cast<int16_t>(first - 12);
  else if (first > aMonth)
    *aFirstYear = Date_Year_Step(aYear, -1);
  *aFirst = first;
}

}  // namespace

// ---- minutes in 64 bits ---------------------------------------------------

DateTime Nil_DateTime() { return DateTime{NilLong, NilShort}; }

bool Day_Fits(int64_t aDay) { return aDay > NilLong && aDay <= MaxLong; }

DateTime Mins64_To_DateTime(int64_t aTotal) {
  int64_t day = Floor_Div(aTotal, MinsPerDay);
  if (!Day_Fits(day)) return Nil_DateTime();
  return DateTime{static_cast<int32_t>(day), static_cast<int16_t>(aTotal - day * MinsPerDay)};
}

int64_t DateTime_To_Mins64(const DateTime &aDT) {
  return static_cast<int64_t>(aDT.mDay) * MinsPerDay + aDT.mMins;
}


// ---- calendar ---------------------------------------------------------------

void Date_DayNum_To_MDY(int32_t aDay, int16_t *aMonth, int16_t *aDayOfMonth, int32_t *aYear) {
  if (aDay == NilLong) {
    *aMonth = *aDayOfMonth = NilShort;
    *aYear = NilLong;
    return;
  }
  int64_t z = static_cast<int64_t>(aDay) + kJulianDayOffset;
  int64_t a = z;
  if (aDay >= kFirstGregorian) {
    int64_t alpha = Floor_Div(100 * z - 186721625, 3652425);
    a = z + 1 + alpha - Floor_Div(alpha, 4);
  }
  int64_t b = a + 1524;
  int64_t c = (100 * b - 12210) / 36525;
  int64_t d = (36525 * c) / 100;
  int64_t e10 = (100 * (b - d)) / 306;
  int64_t e = e10 / 10;
  int64_t dom = b - d - (3060 * e) / 100;
  int64_t month = e10 < 136 ? e - 1 : e - 13;
  if (month < 1) month = 12;
  int64_t year = month <= 2 ? c - 4715 : c - 4716;
  if (year < 1) --year;
  if (dom == 0) {   // the divisor 30.6 lands exactly on the first of a month
    dom = 31;
    if (--month < 1) {
      month = 12;
      year = Date_Year_Step(static_cast<int32_t>(year), -1);
    }
  }
  *aMonth = static_cast<int16_t>(month);
  *aDayOfMonth = static_cast<int16_t>(dom);
  *aYear = static_cast<int32_t>(year);
}

int32_t Date_MDY_To_DayNum(int16_t aMonth, int16_t aDay, int32_t aYear) {
  int64_t y = aYear < 0 ? static_cast<int64_t>(aYear) + 1 : aYear;
  int64_t m = aMonth;
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  int64_t n = Floor_Div(36525 * y, 100) + (30600 * (m + 1)) / 1000 - 63 + aDay - 723181;
  if (n >= kFirstGregorianAsJulian) {
    int64_t a = Floor_Div(y, 100);
    n += 2 - a + Floor_Div(a, 4);
  }
  return Day_Fits(n) ? static_cast<int32_t>(n) : NilLong;
}

// Leap years follow the astronomical numbering (year -1 is year 0 there), as
// the day numbers do: 29 February of year -1 exists.
bool Date_Is_Leap_Year(int32_t aYear) {
  int64_t y = aYear < 0 ? static_cast<int64_t>(aYear) + 1 : aYear;
  if (Floor_Mod(y, 4) != 0) return false;
  if (aYear <= 1582) return true;
  return y % 100 != 0 || y % 400 == 0;
}

bool Date_Is_Valid(int16_t aMonth, int16_t aDay, int32_t aYear) {
  if (aMonth < 1 || aMonth > 12 || aYear == 0 || aYear < -4713 || aDay < 1 || aDay > 31) return false;
  if (aMonth == 4 || aMonth == 6 || aMonth == 9 || aMonth == 11) {
    if (aDay > 30) return false;
  } else if (aMonth == 2) {
    if (aDay > (Date_Is_Leap_Year(aYear) ? 29 : 28)) return false;
  }
  return Date_MDY_To_DayNum(aMonth, aDay, aYear) != NilLong;
}

int32_t Date_Year_Step(int32_t aYear, int32_t aDelta) {
  int64_t y = (aYear < 0 ? static_cast<int64_t>(aYear) + 1 : aYear) + aDelta;
  if (y <= 0) --y;
  if (y > MaxLong || y < -MaxLong) return aYear;
  return static_cast<int32_t>(y);
}

int16_t Date_Day_Of_Week(int32_t aDay) {
  return static_cast<int16_t>(Floor_Mod(static_cast<int64_t>(aDay) + 7000001, 7) + 1);
}

int32_t Date_Days_In_Month(int16_t aMonth, int32_t aYear) {
  int16_t next = static_cast<int16_t>(aMonth + 1);
  int32_t nextYear = aYear;
  if (next > 12) {
    next = 1;
    nextYear = Date_Year_Step(aYear, 1);
  }
  return Days_Between(Date_MDY_To_DayNum(aMonth, 1, aYear), Date_MDY_To_DayNum(next, 1, nextYear));
}

int32_t Date_Days_In_Quarter(int16_t aFirstMonth, int32_t aYear) {
  int16_t next = static_cast<int16_t>(aFirstMonth + 3);
  int32_t nextYear = aYear;
  if (next > 12) {
    next = static_cast<int16_t>(next - 12);
    nextYear = Date_Year_Step(aYear, 1);
  }
  return Days_Between(Date_MDY_To_DayNum(aFirstMonth, 1, aYear), Date_MDY_To_DayNum(next, 1, nextYear));
}

int32_t Date_Days_In_Year(int32_t aYear) {
  return Days_Between(Date_MDY_To_DayNum(1, 1, aYear), Date_MDY_To_DayNum(1, 1, Date_Year_Step(aYear, 1)));
}

int32_t Date_Days_In_Month_Of(int32_t aDay) {
  if (aDay == NilLong) return NilLong;
  int16_t m, d;
  int32_t y;
  Date_DayNum_To_MDY(aDay, &m, &d, &y);
  return Date_Days_In_Month(m, y);
}

int32_t Date_Days_In_Year_Of(int32_t aDay) {
  if (aDay == NilLong) return NilLong;
  int16_t m, d;
  int32_t y;
  Date_DayNum_To_MDY(aDay, &m, &d, &y);
  return Date_Days_In_Year(y);
}

int32_t Date_Days_In_12Months_Of(int32_t aDay) {
  if (aDay == NilLong) return NilLong;
  int16_t m, d;
  int32_t y;
  Date_DayNum_To_MDY(aDay, &m, &d, &y);
  return Days_Between(Date_MDY_To_DayNum(m, 1, y), Date_MDY_To_DayNum(m, 1, Date_Year_Step(y, 1)));
}

int32_t Date_Days_In_Quarter_Of(int16_t aStartMonth, int32_t aDay) {
  if (aDay == NilLong) return NilLong;
  int16_t m, d, first;
  int32_t y, firstYear;
  Date_DayNum_To_MDY(aDay, &m, &d, &y);
  Quarter_First(aStartMonth, m, y, &first, &firstYear);
  return Date_Days_In_Quarter(first, firstYear);
}

int32_t Date_First_Of_Month(int32_t aDay) {
  if (aDay == NilLong) return NilLong;
  int16_t m, d;
  int32_t y;
  Date_DayNum_To_MDY(aDay, &m, &d, &y);
  return Date_MDY_To_DayNum(m, 1, y);
}

int32_t Date_First_Of_Year(int32_t aDay) {
  if (aDay == NilLong) return NilLong;
  int16_t m, d;
  int32_t y;
  Date_DayNum_To_MDY(aDay, &m, &d, &y);
  return Date_MDY_To_DayNum(1, 1, y);
}

int32_t Date_First_Of_Quarter(int16_t aStartMonth, int32_t aDay) {
  if (aDay == NilLong) return NilLong;
  int16_t m, d, first;
  int32_t y, firstYear;
  Date_DayNum_To_MDY(aDay, &m, &d, &y);
  Quarter_First(aStartMonth, m, y, &first, &firstYear);
  return Date_MDY_To_DayNum(first, 1, firstYear);
}

int16_t Date_Quarter_Of(int16_t aStartMonth, int16_t aMonth) {
  return static_cast<int16_t>(Floor_Mod(static_cast<int64_t>(aMonth) - aStartMonth + 12, 12) / 3 + 1);
}

void Date_Step_MDY(int16_t *aMonth, int16_t *aDay, int32_t *aYear, int32_t aDaysInMonth) {
  bool nextMonth = true;
  if (aDay) {
    nextMonth = *aDay + 1 > aDaysInMonth;
    *aDay = nextMonth ? 1 : static_cast<int16_t>(*aDay + 1);
  }
  if (!nextMonth) return;
  if (*aMonth >= 12) {
    *aMonth = 1;
    *aYear = Date_Year_Step(*aYear, 1);
  } else {
    ++*aMonth;
  }
}

int32_t Date_Week_Start(int16_t aFirstWeekDay, int32_t aDay) {
  if (aDay == NilLong) return NilLong;
  int64_t back = Floor_Mod(static_cast<int64_t>(Date_Day_Of_Week(aDay)) - aFirstWeekDay, 7);
  int64_t start = static_cast<int64_t>(aDay) - back;
  return Day_Fits(start) ? static_cast<int32_t>(start) : NilLong;
}

int32_t Date_Week_Number(int32_t aDay, int16_t aFirstWeekDay) {
  if (aDay == NilLong) return NilLong;
  int16_t m, d;
  int32_t y;
  Date_DayNum_To_MDY(aDay, &m, &d, &y);
  if (m == 12 && d >= 29) y = Date_Year_Step(y, 1);
  int16_t first = static_cast<int16_t>(Floor_Mod(aFirstWeekDay - 1, 7) + 1);
  int16_t fourth = static_cast<int16_t>(Floor_Mod(first + 2, 7) + 1);
  int32_t jan1 = Date_MDY_To_DayNum(1, 1, y);
  if (jan1 == NilLong) return NilLong;
  int64_t firstFourth = jan1 + Floor_Mod(fourth - Date_Day_Of_Week(jan1), 7);
  int64_t week1 = firstFourth - 3;
  return static_cast<int32_t>((static_cast<int64_t>(aDay) - week1) / 7 + 1);
}

int32_t Date_Get_Today() {
  OsTime t;
  Os_Local_Time(&t);
  return Date_MDY_To_DayNum(t.mMonth, t.mDay, t.mYear);
}

DateTime DateTime_Get_Now() {
  OsTime t;
  Os_Local_Time(&t);
  return DateTime{Date_MDY_To_DayNum(t.mMonth, t.mDay, t.mYear), static_cast<int16_t>(t.mHour * 60 + t.mMinute)};
}

int32_t Date_Get_This_Year() {
  OsTime t;
  Os_Local_Time(&t);
  return t.mYear;
}

// ---- date-times -------------------------------------------------------------

DateTime DateTime_Set(int32_t aDay, int16_t aMins) { return DateTime{aDay, aMins}; }

bool DateTime_Is_Nil(const DateTime &aDT) { return aDT.mDay == NilLong || aDT.mMins == NilShort; }

int DateTime_Compare(const DateTime &a, const DateTime &b) {
  int64_t da = a.mDay, db = b.mDay;
  int32_t ma = a.mMins, mb = b.mMins;
  if (ma == MinsPerDay) {
    ++da;
    ma = 0;
  }
  if (mb == MinsPerDay) {
    ++db;
    mb = 0;
  }
  if (da != db) return da < db ? -1 : 1;
  if (ma != mb) return ma < mb ? -1 : 1;
  return 0;
}

bool DateTime_Equal(const DateTime &a, const DateTime &b) { return DateTime_Compare(a, b) == 0; }

DateTime DateTime_Add(int32_t aDay1, int16_t aMins1, int32_t aDay2, int16_t aMins2) {
  if (aDay1 == NilLong || aDay2 == NilLong || aMins1 == NilShort || aMins2 == NilShort)
    return Nil_DateTime();
  int64_t mins = static_cast<int64_t>(aMins1) + aMins2;
  int64_t carry = Floor_Div(mins, MinsPerDay);
  int64_t day = static_cast<int64_t>(aDay1) + aDay2 + carry;
  if (!Day_Fits(day)) return Nil_DateTime();
  return DateTime{static_cast<int32_t>(day), static_cast<int16_t>(mins - carry * MinsPerDay)};
}

void DateTime_Diff(int32_t aDay1, int16_t aMins1, int32_t aDay2, int16_t aMins2, int32_t *aDays,
                   int16_t *aMins) {
  *aDays = NilLong;
  *aMins = NilShort;
  if (aDay1 == NilLong || aDay2 == NilLong || aMins1 == NilShort || aMins2 == NilShort) return;
  int64_t days = static_cast<int64_t>(aDay1) - aDay2;
  int32_t mins = 0;
  if (aMins2 >= 1) {
    --days;
    mins = MinsPerDay - aMins2;
  }
  mins += aMins1;
  if (mins >= MinsPerDay) {
    ++days;
    mins -= MinsPerDay;
  }
  if (!Day_Fits(days)) return;
  *aDays = static_cast<int32_t>(days);
  *aMins = static_cast<int16_t>(mins);
}

int32_t DateTime_To_Mins(int32_t aDay, int16_t aMins) {
  if (aDay == NilLong || aMins == NilShort) return NilLong;
  int64_t total = static_cast<int64_t>(aDay) * MinsPerDay + aMins;
  return Day_Fits(total) ? static_cast<int32_t>(total) : NilLong;
}

DateTime Mins_To_DateTime(int32_t aTotal) {
  if (aTotal == NilLong) return Nil_DateTime();
  return Mins64_To_DateTime(aTotal);
}

DateTime DateTime_Add_Mins(int32_t aDay, int16_t aMins, int32_t aDelta) {
  if (aDelta == NilLong) return Nil_DateTime();
  return DateTime_Add(aDay, aMins, aDelta / MinsPerDay, static_cast<int16_t>(aDelta % MinsPerDay));
}

void DateTime_Trace(int32_t aDay, int16_t aMins) {
  char line[80];
  if (aDay == NilLong || aMins == NilShort) {
    Bug_Str("DateTime: NIL");
    return;
  }
  int16_t m, d;
  int32_t y;
  Date_DayNum_To_MDY(aDay, &m, &d, &y);
  snprintf(line, sizeof line, "%d/%d/%ld * %02d:%02d", m, d, static_cast<long>(y), aMins / 60, aMins % 60);
  Bug_Str(line);
}

// ---- durations --------------------------------------------------------------

bool Dur_Is_Nil(double aValue) { return aValue > 0 && aValue < 1e-31; }


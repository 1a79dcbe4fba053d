// Calendar arithmetic against an independent day count written out here:
// proleptic Gregorian and Julian ordinals and Julian Day Numbers.
#include "datetime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

int64_t FloorDiv(int64_t a, int64_t b) { return (a - ((a % b + b) % b)) / b; }

// ---- the oracle: day counts by the calendar rules, nothing shared with the code

bool Greg_Leap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
bool Jul_Leap(int64_t astro) { return ((astro % 4) + 4) % 4 == 0; }

const int kMonthLen[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int Month_Len(int m, bool leap) { return m == 2 && leap ? 29 : kMonthLen[m]; }

int64_t Days_Before_Month(int m, bool leap) {
  int64_t n = 0;
  for (int i = 1; i < m; ++i) n += Month_Len(i, leap);
  return n;
}

// Julian Day Number of a proleptic Gregorian date (year >= 1).
int64_t Greg_JDN(int64_t y, int m, int d) {
  int64_t ordinal = 365 * (y - 1) + (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400 +
                    Days_Before_Month(m, Greg_Leap(y)) + d;   // 1 January 1 = 1
  return ordinal + 1721425;
}

// Julian Day Number of a Julian date; historical years (no year 0).
int64_t Jul_JDN(int64_t year, int m, int d) {
  int64_t a = year < 0 ? year + 1 : year;   // astronomical numbering
  int64_t ordinal = 365 * (a - 1) + FloorDiv(a - 1, 4) + Days_Before_Month(m, Jul_Leap(a)) + d;
  return ordinal + 1721423;
}

constexpr int64_t kJDNOfDay0 = 2444239;

int16_t Oracle_Weekday(int64_t jdn) { return static_cast<int16_t>((jdn + 1) % 7 + 1); }

// Checks one date both ways, its weekday and its validity.
void Expect_Date(int64_t year, int m, int d, int64_t jdn) {
  int32_t day = static_cast<int32_t>(jdn - kJDNOfDay0);
  ASSERT_EQ(Date_MDY_To_DayNum(m, d, static_cast<int32_t>(year)), day) << year << "-" << m << "-" << d;
  int16_t om, od;
  int32_t oy;
  Date_DayNum_To_MDY(day, &om, &od, &oy);
  ASSERT_EQ(om, m) << day;
  ASSERT_EQ(od, d) << day;
  ASSERT_EQ(oy, year) << day;
  ASSERT_TRUE(Date_Is_Valid(m, d, static_cast<int32_t>(year))) << year << "-" << m << "-" << d;
  ASSERT_EQ(Date_Day_Of_Week(day), Oracle_Weekday(jdn)) << day;
}

TEST(DateTimeCalendar, OracleAnchors) {
  // Fixed points of the Julian Day Number, as published.
  EXPECT_EQ(Greg_JDN(2000, 1, 1), 2451545);
  EXPECT_EQ(Greg_JDN(1582, 10, 15), 2299161);
  EXPECT_EQ(Jul_JDN(1582, 10, 4), 2299160);
  EXPECT_EQ(Jul_JDN(-4713, 1, 1), 0);
  EXPECT_EQ(Greg_JDN(1980, 1, 1) - kJDNOfDay0, 1);
}

TEST(DateTimeCalendar, EveryGregorianDayFrom1583To2100) {
  int64_t jdn = Greg_JDN(1583, 1, 1);
  for (int64_t y = 1583; y <= 2100; ++y)
    for (int m = 1; m <= 12; ++m) {
      int len = Month_Len(m, Greg_Leap(y));
      for (int d = 1; d <= len; ++d, ++jdn) {
        ASSERT_EQ(jdn, Greg_JDN(y, m, d));
        Expect_Date(y, m, d, jdn);
      }
      ASSERT_FALSE(Date_Is_Valid(m, len + 1, static_cast<int32_t>(y))) << y << "-" << m;
      ASSERT_EQ(Date_Days_In_Month(m, static_cast<int32_t>(y)), len);
    }
}

TEST(DateTimeCalendar, EveryJulianDayFromFirstYearToTheChange) {
  int64_t jdn = 0;
  for (int64_t y = -4713; y <= 1582; ++y) {
    if (y == 0) continue;
    for (int m = 1; m <= 12; ++m) {
      int len = Month_Len(m, Jul_Leap(y < 0 ? y + 1 : y));
      for (int d = 1; d <= len; ++d, ++jdn) {
        if (y == 1582 && m == 10 && d == 5) return;
        ASSERT_EQ(jdn, Jul_JDN(y, m, d));
        Expect_Date(y, m, d, jdn);
      }
    }
  }
}

TEST(DateTimeCalendar, TheChangeOver1582) {
  EXPECT_EQ(Date_MDY_To_DayNum(10, 15, 1582), -145078);
  EXPECT_EQ(Date_MDY_To_DayNum(10, 4, 1582), -145079);
  int16_t m, d;
  int32_t y;
  Date_DayNum_To_MDY(-145079, &m, &d, &y);
  EXPECT_EQ((m * 100 + d), 1004);
  // 5 to 14 October pass the check and land on 15 to 24 October.
  for (int16_t day = 5; day <= 14; ++day) {
    EXPECT_TRUE(Date_Is_Valid(10, day, 1582));
    EXPECT_EQ(Date_MDY_To_DayNum(10, day, 1582), Date_MDY_To_DayNum(10, day + 10, 1582));
  }
  EXPECT_EQ(Date_Days_In_Month(10, 1582), 21);
  EXPECT_EQ(Date_Days_In_Year(1582), 355);
  EXPECT_EQ(Date_Days_In_Quarter(10, 1582), 21 + 30 + 31);
}

TEST(DateTimeCalendar, ValidityTable) {
  struct Case {
    int16_t m, d;
    int32_t y;
    bool valid;
  } cases[] = {
      {2, 29, 1900, false}, {2, 29, 2000, true},  {2, 29, 1500, true},  {2, 29, 1700, false},
      {2, 29, 1600, true},  {2, 30, 2000, false}, {4, 31, 2001, false}, {12, 31, 2001, true},
      {1, 1, 0, false},     {1, 1, -4713, true},  {12, 31, -4714, false}, {0, 1, 2000, false},
      {13, 1, 2000, false}, {1, 0, 2000, false},  {1, 32, 2000, false},
      // Year -1 is the astronomical year 0, a Julian leap year, as the day numbers have it.
      {2, 29, -1, true},    {2, 29, -5, true},    {2, 29, -4, false},
  };
  for (const Case &c : cases) EXPECT_EQ(Date_Is_Valid(c.m, c.d, c.y), c.valid) << c.y << "-" << c.m << "-" << c.d;
  // Every valid day of year -1 maps to a distinct day number, 366 of them.
  EXPECT_EQ(Date_Days_In_Year(-1), 366);
  EXPECT_EQ(Date_MDY_To_DayNum(1, 1, 1) - Date_MDY_To_DayNum(12, 31, -1), 1);
}

TEST(DateTimeCalendar, FixedDays) {
  EXPECT_EQ(Date_MDY_To_DayNum(1, 1, 1980), 1);
  EXPECT_EQ(Date_Day_Of_Week(1), 3);   // Tuesday
  EXPECT_EQ(Date_MDY_To_DayNum(12, 31, 1979), 0);
  EXPECT_EQ(Date_MDY_To_DayNum(0, 1, 1980), Date_MDY_To_DayNum(12, 1, 1979));   // month 0
  EXPECT_EQ(Date_MDY_To_DayNum(13, 1, 1980), Date_MDY_To_DayNum(1, 1, 1981));
  // Far days still convert without overflow.
  EXPECT_EQ(Date_Day_Of_Week(MaxLong), Oracle_Weekday(static_cast<int64_t>(MaxLong) + kJDNOfDay0));
  EXPECT_EQ(Date_Day_Of_Week(-2444239), Oracle_Weekday(0));
  EXPECT_EQ(Date_MDY_To_DayNum(1, 1, 10000000), NilLong);
  EXPECT_FALSE(Date_Is_Valid(1, 1, 10000000));
}

TEST(DateTimeCalendar, PeriodsAndQuarters) {
  int32_t d = Date_MDY_To_DayNum(2, 10, 2020);
  EXPECT_EQ(Date_Days_In_Month_Of(d), 29);
  EXPECT_EQ(Date_Days_In_Year_Of(d), 366);
  EXPECT_EQ(Date_Days_In_12Months_Of(d), 366);   // 1 Feb 2020 .. 1 Feb 2021
  EXPECT_EQ(Date_Days_In_12Months_Of(Date_MDY_To_DayNum(3, 5, 2020)), 365);
  EXPECT_EQ(Date_First_Of_Month(d), Date_MDY_To_DayNum(2, 1, 2020));
  EXPECT_EQ(Date_First_Of_Year(d), Date_MDY_To_DayNum(1, 1, 2020));
  EXPECT_EQ(Date_Days_In_Quarter(11, 2023), 30 + 31 + 31);

  struct Case {
    int16_t start, month;
    int32_t year;
    int16_t quarter;
    int16_t firstMonth;
    int32_t firstYear;
  } cases[] = {
      {1, 2, 2020, 1, 1, 2020},   {1, 12, 2020, 4, 10, 2020}, {10, 2, 2020, 2, 1, 2020},
      {10, 11, 2020, 1, 10, 2020}, {11, 1, 2020, 1, 11, 2019}, {11, 3, 2020, 2, 2, 2020},
      {4, 3, 2020, 4, 1, 2020},   {4, 4, 2020, 1, 4, 2020},   {11, 1, 1, 1, 11, -1},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Date_Quarter_Of(c.start, c.month), c.quarter) << c.start << " " << c.month;
    int32_t day = Date_MDY_To_DayNum(c.month, 15, c.year);
    int32_t first = Date_MDY_To_DayNum(c.firstMonth, 1, c.firstYear);
    EXPECT_EQ(Date_First_Of_Quarter(c.start, day), first) << c.start << " " << c.month;
    EXPECT_EQ(Date_Days_In_Quarter_Of(c.start, day), Date_Days_In_Quarter(c.firstMonth, c.firstYear));
    EXPECT_GE(day, first);
    EXPECT_LT(day, first + Date_Days_In_Quarter(c.firstMonth, c.firstYear));
  }
}

TEST(DateTimeCalendar, StepMDY) {
  int16_t m = 12, d = 31;
  int32_t y = -1;
  Date_Step_MDY(&m, &d, &y, 31);
  EXPECT_EQ(m * 100 + d, 101);
  EXPECT_EQ(y, 1);   // no year 0
  m = 2, d = 28, y = 2000;
  Date_Step_MDY(&m, &d, &y, 29);
  EXPECT_EQ(m * 100 + d, 229);
  Date_Step_MDY(&m, nullptr, &y, 29);
  EXPECT_EQ(m, 3);
  EXPECT_EQ(d, 29);
}

// ISO weeks computed the usual way, independently: Monday first, week 1 holds
// the first Thursday.
int Iso_Week(int64_t y, int m, int d, int64_t jdn) {
  int doy = static_cast<int>(Days_Before_Month(m, Greg_Leap(y)) + d);
  int isoWeekday = static_cast<int>(jdn % 7) + 1;   // JDN 0 was a Monday
  return (doy - isoWeekday + 10) / 7;
}

TEST(DateTimeCalendar, WeekNumbersAgainstIsoWeeks) {
  for (int64_t y = 1583; y <= 2100; ++y) {
    int32_t dec31 = static_cast<int32_t>(Greg_JDN(y, 12, 31) - kJDNOfDay0);
    for (int16_t first = 1; first <= 7; ++first) ASSERT_EQ(Date_Week_Number(dec31, first), 1) << y;
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= Month_Len(m, Greg_Leap(y)); ++d) {
        int64_t jdn = Greg_JDN(y, m, d);
        int iso = Iso_Week(y, m, d, jdn);
        int32_t day = static_cast<int32_t>(jdn - kJDNOfDay0);
        int32_t ours = Date_Week_Number(day, 2);
        if (m == 12 && d >= 29) continue;
        if (iso < 1)
          ASSERT_EQ(ours, 1) << y << "-" << m << "-" << d;   // before week 1 still counts as 1
        else
          ASSERT_EQ(ours, iso) << y << "-" << m << "-" << d;
      }
  }
  // A year starting on a Friday: 1 to 3 January give 1 with Monday first.
  ASSERT_EQ(Date_Day_Of_Week(Date_MDY_To_DayNum(1, 1, 2021)), 6);
  for (int16_t d = 1; d <= 3; ++d) EXPECT_EQ(Date_Week_Number(Date_MDY_To_DayNum(1, d, 2021), 2), 1);
  EXPECT_EQ(Date_Week_Number(Date_MDY_To_DayNum(1, 4, 2021), 2), 1);
  EXPECT_EQ(Date_Week_Number(Date_MDY_To_DayNum(1, 11, 2021), 2), 2);
}

TEST(DateTimeCalendar, WeekStart) {
  int32_t tue = 1;   // 1 January 1980
  EXPECT_EQ(Date_Week_Start(3, tue), 1);
  EXPECT_EQ(Date_Week_Start(1, tue), -1);   // Sunday before
  EXPECT_EQ(Date_Week_Start(4, tue), -5);   // Wednesday a week before
  EXPECT_EQ(Date_Week_Start(1, NilLong), NilLong);
}

TEST(DateTimeCalendar, TodayIsAValidDate) {
  int32_t today = Date_Get_Today();
  int16_t m, d;
  int32_t y;
  Date_DayNum_To_MDY(today, &m, &d, &y);
  EXPECT_TRUE(Date_Is_Valid(m, d, y));
  EXPECT_EQ(y, Date_Get_This_Year());
  DateTime now = DateTime_Get_Now();
  EXPECT_GE(now.mMins, 0);
  EXPECT_LT(now.mMins, 1440);
}

// ---- date-times -------------------------------------------------------------

TEST(DateTimeArith, CompareAndAdd) {
  EXPECT_EQ(DateTime_Compare({5, 1440}, {6, 0}), 0);
  EXPECT_TRUE(DateTime_Equal({6, 0}, {5, 1440}));
  EXPECT_EQ(DateTime_Compare({5, 1439}, {6, 0}), -1);
  EXPECT_EQ(DateTime_Compare({6, 1}, {5, 1440}), 1);
  EXPECT_EQ(DateTime_Compare({MaxLong, 1440}, {MaxLong, 0}), 1);

  struct Case {
    int32_t d1;
    int16_t m1;
    int32_t d2;
    int16_t m2;
    int32_t day;
    int16_t mins;
  } cases[] = {
      {5, 1000, 1, 500, 7, 60},     {5, 100, 0, -200, 4, 1340}, {5, 1440, 0, 0, 6, 0},
      {5, 0, -1, 1440, 5, 0},       {NilLong, 0, 1, 0, NilLong, NilShort},
      {1, NilShort, 1, 0, NilLong, NilShort}, {MaxLong, 1000, 0, 500, NilLong, NilShort},
  };
  for (const Case &c : cases) {
    DateTime r = DateTime_Add(c.d1, c.m1, c.d2, c.m2);
    EXPECT_EQ(r.mDay, c.day) << c.d1 << " " << c.m1;
    EXPECT_EQ(r.mMins, c.mins) << c.d1 << " " << c.m1;
  }
}

TEST(DateTimeArith, Diff) {
  struct Case {
    int32_t d1;
    int16_t m1;
    int32_t d2;
    int16_t m2;
    int32_t days;
    int16_t mins;
  } cases[] = {
      {10, 600, 8, 300, 2, 300}, {10, 300, 8, 600, 1, 1140}, {10, 0, 10, 0, 0, 0},
      {8, 0, 10, 60, -3, 1380},  {NilLong, 0, 1, 0, NilLong, NilShort},
  };
  for (const Case &c : cases) {
    int32_t days;
    int16_t mins;
    DateTime_Diff(c.d1, c.m1, c.d2, c.m2, &days, &mins);
    EXPECT_EQ(days, c.days);
    EXPECT_EQ(mins, c.mins);
  }
}

TEST(DateTimeArith, MinuteTotals) {
  EXPECT_EQ(DateTime_To_Mins(1, 60), 1500);
  EXPECT_EQ(DateTime_To_Mins(NilLong, 0), NilLong);
  // The earliest valid day (1 January -4713) and far future days do not fit
  // 32 bits of minutes: nil, not a wrapped number.
  EXPECT_EQ(DateTime_To_Mins(Date_MDY_To_DayNum(1, 1, -4713), 0), NilLong);
  EXPECT_EQ(DateTime_To_Mins(Date_MDY_To_DayNum(1, 1, 6100), 0), NilLong);
  EXPECT_EQ(DateTime_To_Mins(1491308, 0), 2147483520);
  EXPECT_EQ(DateTime_To_Mins(-1491308, 0), -2147483520);

  DateTime r = Mins_To_DateTime(-100);
  EXPECT_EQ(r.mDay, -1);
  EXPECT_EQ(r.mMins, 1340);
  r = Mins_To_DateTime(NilLong);
  EXPECT_TRUE(DateTime_Is_Nil(r));
  for (int32_t t : {0, 1, 1439, 1440, -1, -1440, -1441, MaxLong, NilLong + 1}) {
    r = Mins_To_DateTime(t);
    EXPECT_EQ(DateTime_To_Mins(r.mDay, r.mMins), t);
    EXPECT_GE(r.mMins, 0);
    EXPECT_LT(r.mMins, 1440);
  }
}

TEST(DateTimeArith, AddMins) {
  struct Case {
    int32_t day;
    int16_t mins;
    int32_t delta;
    int32_t rDay;
    int16_t rMins;
  } cases[] = {
      {10, 600, 100, 10, 700},   {10, 600, -700, 9, 1340}, {10, 600, 3000, 12, 720},
      {10, 600, -3000, 8, 480},  {10, 600, NilLong, NilLong, NilShort},
      {NilLong, 0, 5, NilLong, NilShort}, {MaxLong, 0, 1440, NilLong, NilShort},
      {-2444239, 0, MaxLong, -2444239 + 1491308, 127},
  };
  for (const Case &c : cases) {
    DateTime r = DateTime_Add_Mins(c.day, c.mins, c.delta);
    EXPECT_EQ(r.mDay, c.rDay) << c.delta;
    EXPECT_EQ(r.mMins, c.rMins) << c.delta;
  }
}

// ---- durations --------------------------------------------------------------

}  // namespace

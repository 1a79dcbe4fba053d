// Calendar arithmetic: day numbers and calendar dates, date-times, the
// lengths of months, quarters and years, week numbers, and durations in the
// units of Duration fields.
//
// A day number is a signed 32-bit count with day 1 = 1 January 1980 (day n is
// Julian Day Number n + 2444239); the Gregorian calendar holds from
// 15 October 1582, the Julian calendar before it, and there is no year 0
// (year -1 is the year before year 1). A time is minutes after midnight,
// 0..1440, where 1440 is the end of the day. A date-time is nil when either
// part is nil (NilLong, NilShort); conversions and date-time arithmetic
// answer nil for nil input. Results that do not fit their 32-bit form are
// nil too, never a wrapped value.
//
// Durations in the work units (Work Hours, Work Days) are counted by the
// document's work calendar when one is given; without one they are plain
// minutes.
#pragma once

#include "qtypes.h"


struct DateTime {
  int32_t mDay;    // day number
  int16_t mMins;   // minutes after midnight, 0..1440
};

constexpr int16_t MinsPerDay = 1440;

// Duration units, the Duration field's unit code.
enum : int16_t {
  DurUnit_Generic = 0,
  DurUnit_Hours = 1,
  DurUnit_WorkHours = 2,
  DurUnit_Days = 3,
  DurUnit_WorkDays = 4,
  DurUnit_Weeks = 5,
  DurUnit_Months = 6,
  DurUnit_Quarters = 7,
  DurUnit_Years = 8,
};

// ---- calendar ---------------------------------------------------------------
void Date_DayNum_To_MDY(int32_t aDay, int16_t *aMonth, int16_t *aDayOfMonth, int32_t *aYear);
// Month 0 is December of the year before, month 13 January of the next.
int32_t Date_MDY_To_DayNum(int16_t aMonth, int16_t aDay, int32_t aYear);
bool Date_Is_Valid(int16_t aMonth, int16_t aDay, int32_t aYear);
bool Date_Is_Leap_Year(int32_t aYear);
int32_t Date_Year_Step(int32_t aYear, int32_t aDelta);   // skips year 0
int16_t Date_Day_Of_Week(int32_t aDay);                   // 1 Sunday .. 7 Saturday

int32_t Date_Days_In_Month(int16_t aMonth, int32_t aYear);
int32_t Date_Days_In_Quarter(int16_t aFirstMonth, int32_t aYear);
int32_t Date_Days_In_Year(int32_t aYear);
int32_t Date_Days_In_Month_Of(int32_t aDay);
int32_t Date_Days_In_Year_Of(int32_t aDay);
int32_t Date_Days_In_12Months_Of(int32_t aDay);
int32_t Date_Days_In_Quarter_Of(int16_t aStartMonth, int32_t aDay);
int32_t Date_First_Of_Month(int32_t aDay);
int32_t Date_First_Of_Year(int32_t aDay);
int32_t Date_First_Of_Quarter(int16_t aStartMonth, int32_t aDay);
// The quarter 1..4 of a month in a year that starts in aStartMonth.
int16_t Date_Quarter_Of(int16_t aStartMonth, int16_t aMonth);
// The next day, or the next month when aDay is null.
void Date_Step_MDY(int16_t *aMonth, int16_t *aDay, int32_t *aYear, int32_t aDaysInMonth);
int32_t Date_Week_Start(int16_t aFirstWeekDay, int32_t aDay);
int32_t Date_Week_Number(int32_t aDay, int16_t aFirstWeekDay);

int32_t Date_Get_Today();
DateTime DateTime_Get_Now();
int32_t Date_Get_This_Year();

// ---- date-times -------------------------------------------------------------
DateTime DateTime_Set(int32_t aDay, int16_t aMins);
bool DateTime_Is_Nil(const DateTime &aDT);
int DateTime_Compare(const DateTime &a, const DateTime &b);   // -1, 0, 1
bool DateTime_Equal(const DateTime &a, const DateTime &b);
DateTime DateTime_Add(int32_t aDay1, int16_t aMins1, int32_t aDay2, int16_t aMins2);
void DateTime_Diff(int32_t aDay1, int16_t aMins1, int32_t aDay2, int16_t aMins2, int32_t *aDays,
                   int16_t *aMins);
int32_t DateTime_To_Mins(int32_t aDay, int16_t aMins);
DateTime Mins_To_DateTime(int32_t aTotal);
DateTime DateTime_Add_Mins(int32_t aDay, int16_t aMins, int32_t aDelta);
void DateTime_Trace(int32_t aDay, int16_t aMins);

// ---- minutes in 64 bits -----------------------------------------------------
// A day number that can be stored: inside 32 bits and not the nil value.
bool Day_Fits(int64_t aDay);
DateTime Nil_DateTime();
// A count of minutes from day 0 as a date-time, nil when the day does not fit.
DateTime Mins64_To_DateTime(int64_t aTotal);
int64_t DateTime_To_Mins64(const DateTime &aDT);

// ---- durations --------------------------------------------------------------
// Conversions that may go through a work calendar are in wrkcal.h.
bool Dur_Is_Nil(double aValue);

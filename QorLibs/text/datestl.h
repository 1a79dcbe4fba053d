// Date and time styles: the user's date order, three date styles and the
// time style; the display of dates, times and month-and-year texts by style;
// the parsing of typed dates and times; and the styles' application-data
// file.
//
// Contract: the nil date (NilLong) and the nil time (NilShort) show as empty
// text; parsing answers false and leaves its output untouched when the text
// is not a date or time, and answers true with the nil value for empty text.
// Separators keep at most 2 characters, time texts at most 5, however long
// the text given or stored.
#pragma once

#include "qtypes.h"
#include "str.h"
#include "textlists.h"

class cRWBf;

struct DateStl {
  uint16_t mOrder;     // 0 month-day-year, 1 day-month-year, 2 year-month-day
  uint8_t mWeekday;    // 0 none, 1 initial, 2 short, 3 full name
  uint8_t mMonth;      // 0 none, 1 number, 2 two digits, 3 initial, 4 short, 5 full name
  uint8_t mDay;        // 0 none, 1 number, 2 two digits
  uint8_t mYear;       // 0 none, 1 two digits, 2+ full year
  UniChar mSep[3][3];  // separator k follows the part in position k
};

enum : int16_t { TStl_HrMinSep = 0, TStl_MorningStr, TStl_AfterNoonStr, TStl_MidnightStr, TStl_Int24Hr };
constexpr uint16_t Clock_12 = 1;
constexpr uint16_t Clock_24 = 2;

struct TimeStl {
  uint16_t mClock;        // Clock_12 or Clock_24
  uint16_t mHourDigits;   // 2 = leading zero
  uint16_t mMinsKind;     // 0 none, 1 minutes, 2 two-digit minutes
  uint16_t mFourth;       // kept with the style
  UniChar mText[5][6];    // TStl_HrMinSep .. TStl_Int24Hr
};

extern uint16_t wDateOrder;
extern DateStl wDateStl[3];   // date styles 1..3 at 0..2
extern TimeStl wTimeStl;

// ---- styles and their file --------------------------------------------------
void DateStl_Set(DateStl *aStl, uint16_t aOrder, uint8_t aWeekday, uint8_t aMonth, uint8_t aDay,
                 uint8_t aYear, const cStr aSeps[3]);
void TimeStl_Set(TimeStl *aStl, uint16_t aClock, uint16_t aHourDigits, uint16_t aMinsKind,
                 uint16_t aFourth, const cStr aTexts[5]);
void TimeStl_Get_Text(const TimeStl &aStl, int16_t aWhich, cStr *aOut);
void TimeStl_Dump(const TimeStl &aStl);
void DateTime_Set_Dflts();
bool DateTime_Load_Stls();
bool DateTime_Save_Stls();
void Dates_Init();
// The file's content to and from a memory buffer, field by field.
ErrCd DateTime_Put_Stls(cRWBf *aBuf);
ErrCd DateTime_Get_Stls(cRWBf *aBuf);

ErrCd ShortFmt_Put_RWBf(cRWBf *aBuf, int16_t aFirst, int16_t aSecond);
ErrCd ShortFmt_Get_RWBf(cRWBf *aBuf, int16_t *aFirst, int16_t *aSecond);

// ---- display ----------------------------------------------------------------
// Item n of a date-name table (DateName_*, textlists.h).
void Date_Get_Name(int16_t aItem, int16_t aList, cStr *aOut);
void Date_Get_Weekday_Name(int32_t aDay, int16_t aList, cStr *aOut);
void DateStl_Format_Date(int32_t aDay, const DateStl &aStl, cStr *aOut);
DateStl Date_Code_Stl(int16_t aMask, int16_t aCode);
void Date_To_Str(int32_t aDay, cStr *aOut, int16_t aMask, int16_t aCode);
void Date_To_Str_By_Fmt(int32_t aDay, cStr *aOut, int16_t aFmt, bool aFourDigitYear);
void Date_Today_To_Str(cStr *aOut, int16_t aMask, int16_t aCode);
void Date_Month_Year_To_Str(int32_t aDay, int16_t aCode, cStr *aOut);
void TimeStl_Format_Time(int16_t aMins, const TimeStl &aStl, cStr *aOut);
void Time_To_Str(int16_t aMins, cStr *aOut, int16_t aClock);
void Time_Now_To_Str(cStr *aOut, int16_t aClock);
int16_t Time_Get_Now_Mins();

// Time-scale labels.
struct WeekLblStl {
  int16_t mPrefix;     // 0 none, 1 "W", 2 "Wk", 3 "Week"
  int16_t mNumStyle;   // 1 plain, 2 two digits, 3 ordinal; 4..6 the same with " of 52"
  int16_t mYearKind;   // 0 none, 1 two digits, 2 full year
  UniChar mSep1[3];    // after the prefix
  UniChar mSep2[3];    // before the year
};
struct QuarterLblStl {
  int16_t mNumStyle;   // 1 number, 2 "1st", 3 "First"
  int16_t mPrefix;     // 0 none, 1 short, 2 long
};
struct FYearLblStl {
  int16_t mPrefix;     // 0 none, 1 "FY", 2 "Fiscal Year"
  int16_t mYearKind;   // 0 none, 1 two digits, 2 full year
};
void Date_Week_Label(int32_t aWeek, int32_t aDay, const WeekLblStl &aStl, cStr *aOut);
void Date_Quarter_Num_Label(int16_t aQuarter, int16_t aStyle, cStr *aOut);
void Date_Quarter_Label(int16_t aQuarter, const QuarterLblStl &aStl, cStr *aOut);
void Date_FiscalQuarter_Label(int16_t aQuarter, const QuarterLblStl &aStl, cStr *aOut);
void Date_FiscalYear_Label(int32_t aYear, const FYearLblStl &aStl, cStr *aOut);

// 8-bit versions into a caller's buffer of 256 bytes (255 characters).
constexpr size_t DateStl_CStr_Cap = 256;
void Date_To_CStr(int32_t aDay, char *aOut, int16_t aMask, int16_t aCode);
void Date_To_CStr_By_Fmt(int32_t aDay, char *aOut, int16_t aFmt, bool aFourDigitYear);
void Date_Today_To_CStr(char *aOut, int16_t aMask, int16_t aCode);
void Time_To_CStr(int16_t aMins, char *aOut, int16_t aClock);
void Time_Now_To_CStr(char *aOut, int16_t aClock);

// ---- parsing ----------------------------------------------------------------
bool Date_From_Str(const cStr *aText, int32_t *aDay);
bool Time_From_Str(const cStr *aText, int16_t *aMins, int16_t aClock);
bool Date_From_CStr(const char *aText, int32_t *aDay);
bool Time_From_CStr(const char *aText, int16_t *aMins, int16_t aClock);
int32_t Date_Expand_Year(int32_t aYear);

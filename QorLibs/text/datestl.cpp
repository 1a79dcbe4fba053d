// Date and time styles, their display and parsing, and their file.
#include "datestl.h"

#include <cstdio>
#include <cstring>

#include "appdata.h"
#include "bug.h"
#include "datetime.h"
#include "mem.h"
#include "os.h"
#include "reslook.h"
#include "rwbf.h"
#include "swap.h"
#include "txtscan.h"

uint16_t wDateOrder = 0;
DateStl wDateStl[3];
TimeStl wTimeStl;


// ---- name lists --------------------------------------------------------------
// The date names live in the resources (the string tables of textlists.h), so
// that a translated resource library takes their place.

void Date_Get_Name(int16_t aItem, int16_t aList, cStr *aOut) {
  if (aItem < 1 || !aOut->Str_Get_ResStr(aList, aItem)) aOut->Str_Clear();
}

void Date_Get_Weekday_Name(int32_t aDay, int16_t aList, cStr *aOut) {
  Date_Get_Name(Date_Day_Of_Week(aDay), aList, aOut);
}

// ---- styles ------------------------------------------------------------------

static void Stl_Copy_Text(UniChar *aOut, int32_t aRoom, const cStr *aText) {
  for (int32_t i = 0; i < aRoom; ++i) aOut[i] = 0;
  int32_t n = aText->mLen < aRoom - 1 ? aText->mLen : aRoom - 1;
  for (int32_t i = 0; i < n; ++i) aOut[i] = aText->Str_Get_Char(i);
}

static int32_t Stl_Text_Len(const UniChar *aText, int32_t aRoom) {
  int32_t n = 0;
  while (n < aRoom && aText[n]) ++n;
  return n;
}

static void Stl_Append_Text(cStr *aOut, const UniChar *aText, int32_t aRoom) {
  cStr t;
  t.Str_Set_WChars(aText, Stl_Text_Len(aText, aRoom));
  aOut->Str_Append(&t);
}

void DateStl_Set(DateStl *aStl, uint16_t aOrder, uint8_t aWeekday, uint8_t aMonth, uint8_t aDay,
                 uint8_t aYear, const cStr aSeps[3]) {
  aStl->mOrder = aOrder;
  aStl->mWeekday = aWeekday;
  aStl->mMonth = aMonth;
  aStl->mDay = aDay;
  aStl->mYear = aYear;
  for (int k = 0; k < 3; ++k) Stl_Copy_Text(aStl->mSep[k], 3, &aSeps[k]);
}

void TimeStl_Set(TimeStl *aStl, uint16_t aClock, uint16_t aHourDigits, uint16_t aMinsKind,
                 uint16_t aFourth, const cStr aTexts[5]) {
  aStl->mClock = aClock;
  aStl->mHourDigits = aHourDigits;
  aStl->mMinsKind = aMinsKind;
  aStl->mFourth = aFourth;
  for (int k = 0; k < 5; ++k) Stl_Copy_Text(aStl->mText[k], 6, &aTexts[k]);
}

void TimeStl_Get_Text(const TimeStl &aStl, int16_t aWhich, cStr *aOut) {
  aOut->Str_Clear();
  if (aWhich >= 0 && aWhich <= 4) aOut->Str_Set_WChars(aStl.mText[aWhich], Stl_Text_Len(aStl.mText[aWhich], 6));
}

void TimeStl_Dump(const TimeStl &aStl) {
  static const char *const kLabels[] = {"TStl_HrMinSep: ", "TStl_MorningStr: ", "TStl_AfterNoonStr: ",
                                        "TStl_MidnightStr: ", "TStl_Int24Hr: "};
  for (int16_t k = 0; k < 5; ++k) {
    cStr t;
    TimeStl_Get_Text(aStl, k, &t);
    char text[16];
    t.Str_To_ANSI(text, sizeof text);
    char line[64];
    snprintf(line, sizeof line, "%s%s", kLabels[k], text);
    Bug_Str(line);
  }
}

void DateTime_Set_Dflts() {
  wDateOrder = 0;
  static const char *const kSeps[3][3] = {{"", "/", "/"}, {"", " ", ", "}, {", ", " ", ", "}};
  static const uint8_t kKinds[3][4] = {{0, 1, 1, 1}, {0, 5, 1, 2}, {3, 5, 2, 2}};
  for (int i = 0; i < 3; ++i) {
    cStr seps[3];
    for (int k = 0; k < 3; ++k) seps[k].Str_Set_CStr(kSeps[i][k]);
    DateStl_Set(&wDateStl[i], 0, kKinds[i][0], kKinds[i][1], kKinds[i][2], kKinds[i][3], seps);
  }
  cStr texts[5];
  for (int16_t k = 0; k < 5; ++k) Date_Get_Name(static_cast<int16_t>(k + 1), DateName_Time, &texts[k]);
  TimeStl_Set(&wTimeStl, Clock_12, 1, 2, 0, texts);
}

// ---- the styles file ---------------------------------------------------------

static ErrCd Stl_Put_Text(cRWBf *aBuf, const UniChar *aText, int32_t aRoom) {
  cStr t;
  t.Str_Set_WChars(aText, Stl_Text_Len(aText, aRoom));
  return t.Str_PutTo_RWBf(aBuf);
}

ErrCd DateTime_Put_Stls(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Put_UShort(1);
  if (!err) err = aBuf->RWBf_Put_UShort(wDateOrder);
  for (const DateStl &s : wDateStl) {
    if (!err) err = aBuf->RWBf_Put_UShort(1);
    if (!err) err = aBuf->RWBf_Put_UShort(s.mOrder);
    const uint8_t kinds[4] = {s.mWeekday, s.mMonth, s.mDay, s.mYear};
    for (uint8_t k : kinds)
      if (!err) err = aBuf->RWBf_Put_UChar(k);
    for (int k = 0; k < 3 && !err; ++k) err = Stl_Put_Text(aBuf, s.mSep[k], 3);
  }
  if (!err) err = aBuf->RWBf_Put_UShort(1);
  const uint16_t words[4] = {wTimeStl.mClock, wTimeStl.mHourDigits, wTimeStl.mMinsKind, wTimeStl.mFourth};
  for (uint16_t w : words)
    if (!err) err = aBuf->RWBf_Put_UShort(w);
  for (int k = 0; k < 5 && !err; ++k) err = Stl_Put_Text(aBuf, wTimeStl.mText[k], 6);
  return err;
}

// Reads everything into copies first, so a broken file changes nothing.
ErrCd DateTime_Get_Stls(cRWBf *aBuf) {
  uint16_t version = 0, order = 0;
  DateStl dates[3];
  TimeStl time;
  ErrCd err = aBuf->RWBf_Get_UShort(&version);
  if (!err) err = aBuf->RWBf_Get_UShort(&order);
  for (DateStl &s : dates) {
    uint8_t kinds[4] = {};
    cStr seps[3];
    uint16_t sOrder = 0;
    if (!err) err = aBuf->RWBf_Get_UShort(&version);
    if (!err) err = aBuf->RWBf_Get_UShort(&sOrder);
    for (uint8_t &k : kinds)
      if (!err) err = aBuf->RWBf_Get_UChar(&k);
    for (int k = 0; k < 3 && !err; ++k) err = seps[k].Str_GetFrom_RWBf(aBuf);
    if (!err) DateStl_Set(&s, sOrder, kinds[0], kinds[1], kinds[2], kinds[3], seps);
  }
  uint16_t words[4] = {};
  cStr texts[5];
  if (!err) err = aBuf->RWBf_Get_UShort(&version);
  for (uint16_t &w : words)
    if (!err) err = aBuf->RWBf_Get_UShort(&w);
  for (int k = 0; k < 5 && !err; ++k) err = texts[k].Str_GetFrom_RWBf(aBuf);
  if (err) return err;
  TimeStl_Set(&time, words[0], words[1], words[2], words[3], texts);
  wDateOrder = order;
  memcpy(wDateStl, dates, sizeof dates);
  wTimeStl = time;
  return 0;
}

// The styles file: folder 1, type 4 ("DNFM^.ApD"), number 1010.
constexpr int16_t kStlsDir = 1, kStlsType = 4, kStlsNumber = 1010;

bool DateTime_Load_Stls() {
  cAppDataRWBf *buf = AppDataRWBf_New(kStlsDir, kStlsType, kStlsNumber);
  if (!buf) return false;
  bool ok = false;
  if (AppDataRWBf_Set_Keys(buf, kStlsDir, kStlsType, kStlsNumber, true) == 0) {
    ok = DateTime_Get_Stls(buf) == 0;
  }
  Disp_Obj(buf);
  return ok;
}

bool DateTime_Save_Stls() {
  cAppDataRWBf *buf = AppDataRWBf_New(kStlsDir, kStlsType, kStlsNumber);
  if (!buf) return false;
  bool ok = buf->RWBf_Alloc_Data() == 0 && DateTime_Put_Stls(buf) == 0 && AppDataRWBf_Save(buf);
  Disp_Obj(buf);
  return ok;
}

void Dates_Init() {
  if (DateTime_Load_Stls()) return;
  DateTime_Set_Dflts();
  DateTime_Save_Stls();
}

ErrCd ShortFmt_Put_RWBf(cRWBf *aBuf, int16_t aFirst, int16_t aSecond) {
  ErrCd err = aBuf->RWBf_Put_UShort(1);
  if (!err) err = aBuf->RWBf_Put_Short(aFirst);
  if (!err) err = aBuf->RWBf_Put_Short(aSecond);
  return err;
}

ErrCd ShortFmt_Get_RWBf(cRWBf *aBuf, int16_t *aFirst, int16_t *aSecond) {
  uint16_t version = 0;
  ErrCd err = aBuf->RWBf_Get_UShort(&version);
  if (!err) err = aBuf->RWBf_Get_Short(aFirst);
  if (!err) err = aBuf->RWBf_Get_Short(aSecond);
  return err;
}

// ---- display -----------------------------------------------------------------

static void Append_Num(cStr *aOut, int32_t aValue, int aMinDigits) {
  char text[16];
  snprintf(text, sizeof text, "%0*ld", aMinDigits, static_cast<long>(aValue));
  aOut->Str_Append_CStr(text);
}

static void Append_Name(cStr *aOut, int16_t aItem, int16_t aList) {
  cStr name;
  Date_Get_Name(aItem, aList, &name);
  aOut->Str_Append(&name);
}

// Kinds above the largest one (a styles file of another program) show as
// the largest, never as another name list.
static void Append_Date_Part(cStr *aOut, int aPart, const DateStl &aStl, int32_t aDay, int16_t aMonth,
                             int16_t aDom, int32_t aYear) {
  int16_t weekday = aStl.mWeekday > 3 ? 3 : aStl.mWeekday;
  int16_t month = aStl.mMonth > 5 ? 5 : aStl.mMonth;
  switch (aPart) {
    case 0: Append_Name(aOut, Date_Day_Of_Week(aDay), static_cast<int16_t>(DateName_Day_Initial - 1 + weekday)); break;
    case 1:
      if (month <= 2) Append_Num(aOut, aMonth, month == 2 ? 2 : 1);
      else Append_Name(aOut, aMonth, static_cast<int16_t>(DateName_Month_Initial - 3 + month));
      break;
    case 2: Append_Num(aOut, aDom, aStl.mDay == 2 ? 2 : 1); break;
    default:
      if (aStl.mYear == 1) Append_Num(aOut, ((aYear % 100) + 100) % 100, 2);
      else Append_Num(aOut, aYear, aYear >= 0 ? 4 : 1);
      break;
  }
}

void DateStl_Format_Date(int32_t aDay, const DateStl &aStl, cStr *aOut) {
  aOut->Str_Clear();
  if (aDay == NilLong) return;
  int16_t month = 0, dom = 0;
  int32_t year = 0;
  Date_DayNum_To_MDY(aDay, &month, &dom, &year);
  static const int kOrders[3][3] = {{1, 2, 3}, {2, 1, 3}, {3, 1, 2}};
  const int *order = kOrders[aStl.mOrder <= 2 ? aStl.mOrder : 0];
  const uint8_t kinds[4] = {aStl.mWeekday, aStl.mMonth, aStl.mDay, aStl.mYear};
  int lastPos = -1;
  for (int pos = 0; pos < 4; ++pos) {
    int part = pos == 0 ? 0 : order[pos - 1];
    if (kinds[part] == 0) continue;
    if (lastPos >= 0 && lastPos < 3) Stl_Append_Text(aOut, aStl.mSep[lastPos], 3);
    Append_Date_Part(aOut, part, aStl, aDay, month, dom, year);
    lastPos = pos;
  }
}

DateStl Date_Code_Stl(int16_t aMask, int16_t aCode) {
  DateStl stl;
  switch (aCode) {
    case 0:
    case 2: stl = wDateStl[1]; stl.mMonth = 4; break;
    case 3: stl = wDateStl[1]; break;
    case 4: stl = wDateStl[2]; stl.mMonth = 4; stl.mWeekday = 2; break;
    case 5: stl = wDateStl[2]; break;
    default: stl = wDateStl[0]; break;
  }
  stl.mOrder = wDateOrder;
  if (aMask == 1) stl.mMonth = stl.mYear = 0;
  if (aMask == 2) stl.mYear = 0;
  return stl;
}

void Date_To_Str(int32_t aDay, cStr *aOut, int16_t aMask, int16_t aCode) {
  DateStl_Format_Date(aDay, Date_Code_Stl(aMask, aCode), aOut);
}

void Date_To_Str_By_Fmt(int32_t aDay, cStr *aOut, int16_t aFmt, bool aFourDigitYear) {
  DateStl stl = aFmt >= 4 ? wDateStl[2] : aFmt >= 2 ? wDateStl[1] : wDateStl[0];
  if (aFmt >= 2) stl.mMonth = 4;
  if (aFmt >= 4) stl.mWeekday = 2;
  if (aFourDigitYear) stl.mYear = 2;
  stl.mOrder = wDateOrder;
  DateStl_Format_Date(aDay, stl, aOut);
}

void Date_Today_To_Str(cStr *aOut, int16_t aMask, int16_t aCode) {
  Date_To_Str(Date_Get_Today(), aOut, aMask, aCode);
}

void Date_Month_Year_To_Str(int32_t aDay, int16_t aCode, cStr *aOut) {
  aOut->Str_Clear();
  if (aDay == NilLong) return;
  int16_t month = 0, dom = 0;
  int32_t year = 0;
  Date_DayNum_To_MDY(aDay, &month, &dom, &year);
  if (aCode <= 1) {
    Append_Num(aOut, month, 1);
    Stl_Append_Text(aOut, wDateStl[0].mSep[2], 3);
  } else {
    Append_Name(aOut, month, aCode <= 3 ? DateName_Month_Short : DateName_Month_Full);
    aOut->Str_Append_CStr(aCode <= 3 ? " '" : " ");
  }
  Append_Num(aOut, year, 1);
}

void TimeStl_Format_Time(int16_t aMins, const TimeStl &aStl, cStr *aOut) {
  aOut->Str_Clear();
  if (aMins == NilShort || aMins < 0 || aMins > MinsPerDay) return;
  int hour = aMins / 60;
  int16_t suffix = TStl_Int24Hr;
  if (aStl.mClock != Clock_24) {
    if (hour == 24) hour = 12, suffix = TStl_MidnightStr;
    else if (hour == 12) suffix = TStl_AfterNoonStr;
    else if (hour < 12) hour = hour == 0 ? 12 : hour, suffix = TStl_MorningStr;
    else hour -= 12, suffix = TStl_AfterNoonStr;
  }
  Append_Num(aOut, hour, aStl.mHourDigits == 2 ? 2 : 1);
  if (aStl.mMinsKind != 0) {
    Stl_Append_Text(aOut, aStl.mText[TStl_HrMinSep], 6);
    Append_Num(aOut, aMins % 60, aStl.mMinsKind == 2 ? 2 : 1);
  }
  Stl_Append_Text(aOut, aStl.mText[suffix], 6);
}

void Time_To_Str(int16_t aMins, cStr *aOut, int16_t aClock) {
  TimeStl stl = wTimeStl;
  if (aClock > 0) stl.mClock = static_cast<uint16_t>(aClock);
  TimeStl_Format_Time(aMins, stl, aOut);
}

int16_t Time_Get_Now_Mins() { return DateTime_Get_Now().mMins; }
void Time_Now_To_Str(cStr *aOut, int16_t aClock) { Time_To_Str(Time_Get_Now_Mins(), aOut, aClock); }

// ---- time-scale labels --------------------------------------------------------

static void Append_Year(cStr *aOut, int32_t aYear, int16_t aKind) {
  if (aKind == 1) Append_Num(aOut, ((aYear % 100) + 100) % 100, 2);
  else Append_Num(aOut, aYear, 1);
}

// The ordinal suffix: "st", "nd", "rd" for 1, 2, 3 at the end, except 11 to 13.
static int16_t Ordinal_Item(int32_t aNum) {
  int32_t tens = aNum % 100, last = aNum % 10;
  if (tens >= 11 && tens <= 13) return 7;
  return last >= 1 && last <= 3 ? static_cast<int16_t>(3 + last) : 7;
}

void Date_Week_Label(int32_t aWeek, int32_t aDay, const WeekLblStl &aStl, cStr *aOut) {
  aOut->Str_Clear();
  if (aStl.mPrefix >= 1 && aStl.mPrefix <= 3) Append_Name(aOut, aStl.mPrefix, DateName_Week);
  Stl_Append_Text(aOut, aStl.mSep1, 3);
  int16_t style = aStl.mNumStyle > 3 ? static_cast<int16_t>(aStl.mNumStyle - 3) : aStl.mNumStyle;
  Append_Num(aOut, aWeek, style == 2 ? 2 : 1);
  if (style == 3) Append_Name(aOut, Ordinal_Item(aWeek), DateName_Week);
  if (aStl.mNumStyle >= 4 && aStl.mNumStyle <= 6) Append_Name(aOut, 8, DateName_Week);
  Stl_Append_Text(aOut, aStl.mSep2, 3);
  if (aStl.mYearKind == 0 || aDay == NilLong) return;
  int16_t month = 0, dom = 0;
  int32_t year = 0;
  Date_DayNum_To_MDY(aDay, &month, &dom, &year);
  if (month == 12 && dom >= 29) year = Date_Year_Step(year, 1);
  Append_Year(aOut, year, aStl.mYearKind);
}

void Date_Quarter_Num_Label(int16_t aQuarter, int16_t aStyle, cStr *aOut) {
  aOut->Str_Clear();
  if (aQuarter < 1) return;
  if (aStyle == 2 || aStyle == 3) Date_Get_Name(aQuarter, aStyle == 2 ? DateName_Ordinal : DateName_Ordinal_Word, aOut);
  else Append_Num(aOut, aQuarter, 1);
}

static void Quarter_Label(int16_t aQuarter, const QuarterLblStl &aStl, int16_t aList, int16_t aFirstItem,
                          cStr *aOut) {
  cStr prefix, num;
  if (aStl.mPrefix == 1 || aStl.mPrefix == 2) Date_Get_Name(static_cast<int16_t>(aFirstItem + aStl.mPrefix - 1), aList, &prefix);
  Date_Quarter_Num_Label(aQuarter, aStl.mNumStyle, &num);
  aOut->Str_Clear();
  if (aStl.mNumStyle <= 1) {
    aOut->Str_Append(&prefix);
    if (!prefix.Str_Is_Empty()) aOut->Str_Append_CStr(" ");
    aOut->Str_Append(&num);
    return;
  }
  aOut->Str_Append(&num);
  if (prefix.Str_Is_Empty()) return;
  aOut->Str_Append_CStr(" ");
  aOut->Str_Append(&prefix);
}

void Date_Quarter_Label(int16_t aQuarter, const QuarterLblStl &aStl, cStr *aOut) {
  Quarter_Label(aQuarter, aStl, DateName_Ordinal_Word, 5, aOut);
}

void Date_FiscalQuarter_Label(int16_t aQuarter, const QuarterLblStl &aStl, cStr *aOut) {
  Quarter_Label(aQuarter, aStl, DateName_Fiscal_Quarter, 1, aOut);
}

void Date_FiscalYear_Label(int32_t aYear, const FYearLblStl &aStl, cStr *aOut) {
  aOut->Str_Clear();
  if (aStl.mPrefix == 1 || aStl.mPrefix == 2) {
    Append_Name(aOut, aStl.mPrefix, DateName_Fiscal_Year);
    aOut->Str_Append_CStr(" ");
  }
  if (aStl.mYearKind != 0) Append_Year(aOut, aYear, aStl.mYearKind);
}

void Date_To_CStr(int32_t aDay, char *aOut, int16_t aMask, int16_t aCode) {
  cStr t;
  Date_To_Str(aDay, &t, aMask, aCode);
  t.Str_To_ANSI(aOut, DateStl_CStr_Cap);
}

void Date_To_CStr_By_Fmt(int32_t aDay, char *aOut, int16_t aFmt, bool aFourDigitYear) {
  cStr t;
  Date_To_Str_By_Fmt(aDay, &t, aFmt, aFourDigitYear);
  t.Str_To_ANSI(aOut, DateStl_CStr_Cap);
}

void Date_Today_To_CStr(char *aOut, int16_t aMask, int16_t aCode) {
  cStr t;
  Date_Today_To_Str(&t, aMask, aCode);
  t.Str_To_ANSI(aOut, DateStl_CStr_Cap);
}

void Time_To_CStr(int16_t aMins, char *aOut, int16_t aClock) {
  cStr t;
  Time_To_Str(aMins, &t, aClock);
  t.Str_To_ANSI(aOut, DateStl_CStr_Cap);
}

void Time_Now_To_CStr(char *aOut, int16_t aClock) {
  cStr t;
  Time_Now_To_Str(&t, aClock);
  t.Str_To_ANSI(aOut, DateStl_CStr_Cap);
}

// ---- parsing -----------------------------------------------------------------

namespace {
// One number (a run of digits) or word (a run of letters) of a typed text,
// cut by the string class's number-or-word scanner.
struct Token {
  bool mIsNum;
  int32_t mDigits;   // digits of a number; more than 9 keep the value at 999999999
  int32_t mValue;
  cStr mWord;
};

bool Next_Token(const cStr *aText, int32_t *aPos, Token *aTok) {
  int16_t r = Str_Next_Token(aText, aPos, 4, false, false, false, false, &aTok->mWord);
  if (r == Tok_None || aTok->mWord.Str_Is_Empty()) return false;
  aTok->mIsNum = Char_Is_Digit(aTok->mWord.Str_Get_Char(0));
  aTok->mDigits = aTok->mIsNum ? aTok->mWord.mLen : 0;
  aTok->mValue = 0;
  for (int32_t i = 0; i < aTok->mDigits; ++i)
    aTok->mValue = i >= 9 ? 999999999 : aTok->mValue * 10 + (aTok->mWord.Str_Get_Char(i) - u'0');
  return true;
}

bool Datestl_Is_Blank(const cStr *aText) {
  for (int32_t i = 0; aText && i < aText->mLen; ++i)
    if (aText->Str_Get_Char(i) != u' ') return false;
  return true;
}

// The word matches the name, blanks trimmed, on their first aCount characters.
bool Word_Matches(const cStr *aWord, const cStr *aName, int32_t aCount) {
  int32_t a = 0;
  while (a < aName->mLen && aName->Str_Get_Char(a) == u' ') ++a;
  if (aWord->mLen < aCount || aName->mLen - a < aCount) return false;
  cStr trimmed;
  aName->Str_Get_Substr(&trimmed, a, Str_End);
  return aWord->Str_CmpN_NoCase(&trimmed, aCount) == 0;
}

int16_t Find_Name(const cStr *aWord, int16_t aList, int16_t aCount, int32_t aChars) {
  for (int16_t n = 1; n <= aCount; ++n) {
    cStr name;
    Date_Get_Name(n, aList, &name);
    if (Word_Matches(aWord, &name, aChars)) return n;
  }
  return 0;
}

struct DateParts {
  int32_t mMonth = 0, mDay = 0;   // 0 = not read yet
  int32_t mYear = NilLong;         // year 0 can be typed (and is refused later)
  bool mMonthIsNum = false;
};

bool Take_Year(DateParts *aP, int32_t aYear) {
  if (aP->mYear != NilLong) return false;
  aP->mYear = aYear;
  return true;
}

bool Take_Short_Number(DateParts *aP, int32_t v, bool *aFirstOrder2) {
  switch (wDateOrder) {
    case 1:
      if (!aP->mDay && v <= 31) return aP->mDay = v, true;
      if (!aP->mMonth && v <= 12) return aP->mMonth = v, aP->mMonthIsNum = true, true;
      if (!aP->mMonth && v <= 31 && aP->mDay <= 12) {
        aP->mMonth = aP->mDay, aP->mMonthIsNum = true, aP->mDay = v;
        return true;
      }
      return Take_Year(aP, Date_Expand_Year(v));
    case 2:
      // A full year written first has taken the year's place already.
      if (*aFirstOrder2 && aP->mYear == NilLong) return *aFirstOrder2 = false, Take_Year(aP, Date_Expand_Year(v));
      *aFirstOrder2 = false;
      if (!aP->mMonth && v <= 12) return aP->mMonth = v, aP->mMonthIsNum = true, true;
      if (!aP->mDay && v <= 31) return aP->mDay = v, true;
      return false;
    default:
      if (!aP->mMonth && v <= 12) return aP->mMonth = v, aP->mMonthIsNum = true, true;
      if (!aP->mDay && v <= 31) return aP->mDay = v, true;
      return Take_Year(aP, Date_Expand_Year(v));
  }
}

bool Take_Date_Word(DateParts *aP, const cStr *aWord) {
  int16_t month = Find_Name(aWord, DateName_Month_Short, 12, 3);
  if (month) {
    if (aP->mMonth && aP->mDay) return false;
    if (aP->mMonth && aP->mMonthIsNum) aP->mDay = aP->mMonth;
    aP->mMonth = month;
    aP->mMonthIsNum = false;
    return true;
  }
  return Find_Name(aWord, DateName_Day_Short, 7, 3) || Find_Name(aWord, DateName_Day_Short, 7, 1);
}
}  // namespace

int32_t Date_Expand_Year(int32_t aYear) {
  if (aYear >= 100) return aYear;
  return aYear < 75 ? 2000 + aYear : 1900 + aYear;
}

bool Date_From_Str(const cStr *aText, int32_t *aDay) {
  if (Datestl_Is_Blank(aText)) return *aDay = NilLong, true;
  DateParts p;
  bool firstOrder2 = true;
  int32_t pos = 0;
  Token tok;
  while (Next_Token(aText, &pos, &tok)) {
    bool ok;
    if (!tok.mIsNum) ok = Take_Date_Word(&p, &tok.mWord);
    else if (tok.mDigits >= 3) ok = Take_Year(&p, tok.mValue);
    else ok = Take_Short_Number(&p, tok.mValue, &firstOrder2);
    if (!ok) return false;
  }
  if (!p.mMonth || !p.mDay) return false;
  if (p.mYear == NilLong) p.mYear = Date_Get_This_Year();
  if (!Date_Is_Valid(static_cast<int16_t>(p.mMonth), static_cast<int16_t>(p.mDay), p.mYear)) return false;
  *aDay = Date_MDY_To_DayNum(static_cast<int16_t>(p.mMonth), static_cast<int16_t>(p.mDay), p.mYear);
  return true;
}

namespace {
bool Take_Time_Word(const cStr *aWord, uint16_t aClock, int16_t *aSuffix) {
  cStr text;
  if (aClock == Clock_24) {
    TimeStl_Get_Text(wTimeStl, TStl_Int24Hr, &text);
    return Word_Matches(aWord, &text, 1);
  }
  static const int16_t kSuffixes[3] = {TStl_MorningStr, TStl_AfterNoonStr, TStl_MidnightStr};
  for (int16_t s : kSuffixes) {
    TimeStl_Get_Text(wTimeStl, s, &text);
    if (!Word_Matches(aWord, &text, 1)) continue;
    if (*aSuffix >= 0) return false;
    *aSuffix = s;
    return true;
  }
  return false;
}

bool Take_Time_Number(const Token &aTok, uint16_t aClock, int32_t *aHour, int32_t *aMinute) {
  if (aTok.mDigits > 2 || *aMinute >= 0) return false;
  if (*aHour < 0) {
    if (aTok.mValue > (aClock == Clock_24 ? 24 : 12)) return false;
    *aHour = aTok.mValue;
    return true;
  }
  if (aTok.mValue > 60 || (aTok.mValue > 0 && *aHour == 24)) return false;
  *aMinute = aTok.mValue;
  return true;
}
}  // namespace

bool Time_From_Str(const cStr *aText, int16_t *aMins, int16_t aClock) {
  if (Datestl_Is_Blank(aText)) return *aMins = NilShort, true;
  uint16_t clock = aClock == NilShort || aClock <= 0 ? wTimeStl.mClock : static_cast<uint16_t>(aClock);
  int32_t hour = -1, minute = -1;
  int16_t suffix = -1;
  int32_t pos = 0;
  Token tok;
  while (Next_Token(aText, &pos, &tok)) {
    bool ok = tok.mIsNum ? Take_Time_Number(tok, clock, &hour, &minute)
                         : Take_Time_Word(&tok.mWord, clock, &suffix);
    if (!ok) return false;
  }
  if (hour < 0) return false;
  if (minute < 0) minute = 0;
  if (clock != Clock_24) {
    if (suffix < 0 && hour < 6) hour += 12;
    else if (suffix == TStl_MidnightStr) hour = 24, minute = 0;
    else if (suffix == TStl_AfterNoonStr && hour < 12) hour += 12;
    else if (suffix == TStl_MorningStr && hour == 12) hour = 0;
  }
  *aMins = static_cast<int16_t>(hour * 60 + minute);
  return true;
}

bool Date_From_CStr(const char *aText, int32_t *aDay) {
  cStr t;
  t.Str_Set_ANSI(aText);
  return Date_From_Str(&t, aDay);
}

bool Time_From_CStr(const char *aText, int16_t *aMins, int16_t aClock) {
  cStr t;
  t.Str_Set_ANSI(aText);
  return Time_From_Str(&t, aMins, aClock);
}

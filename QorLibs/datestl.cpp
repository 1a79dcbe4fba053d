// Date and time styles, their display and parsing, and their file.
#include "datestl.h"

#include <cstring>

#include "bug.h"
#include "datetime.h"
#include "mem.h"
#include "os.h"
#include "rwbf.h"
#include "swap.h"

uint16_t wDateOrder = 0;
DateStl wDateStl[3];
TimeStl wTimeStl;

static UText gStlsPath;

// ---- name lists --------------------------------------------------------------
// The date-name lists as the base resources hold them; looked up by list and
// item so that a translated resource can take their place.

namespace {
struct NameList {
  int16_t mList;
  const char *const *mItems;
  int16_t mCount;
};

const char *const kMonthInit[] = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
const char *const kMonthShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char *const kMonthFull[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
const char *const kDayInit[] = {"S", "M", "T", "W", "T", "F", "S"};
const char *const kDayShort[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char *const kDayFull[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char *const kOrd[] = {"1st", "2nd", "3rd", "4th"};
const char *const kOrdWord[] = {"First", "Second", "Third", "Fourth", "Q", "Quarter"};
const char *const kUnits[] = {"Generic", "Hours",  "Work Hours", "Days", "Work Days",
                              "Weeks",   "Months", "Quarters",   "Years"};
const char *const kWeek[] = {"W", "Wk", "Week", "st", "nd", "rd", "th"};
const char *const kTime[] = {":", " AM", " PM", " Mid", " hr"};

const NameList kLists[] = {
    {1005, kMonthInit, 12}, {1006, kMonthShort, 12}, {1007, kMonthFull, 12}, {1008, kDayInit, 7},
    {1009, kDayShort, 7},   {1010, kDayFull, 7},     {1011, kOrd, 4},        {1012, kOrdWord, 6},
    {1014, kUnits, 9},      {1017, kWeek, 7},        {1018, kTime, 5},
};
}  // namespace

UText Date_Get_Name(int16_t aItem, int16_t aList) {
  for (const NameList &l : kLists)
    if (l.mList == aList) return aItem >= 1 && aItem <= l.mCount ? UText_From_Ascii(l.mItems[aItem - 1]) : UText();
  return UText();
}

UText Date_Get_Weekday_Name(int32_t aDay, int16_t aList) {
  return Date_Get_Name(Date_Day_Of_Week(aDay), aList);
}

// ---- styles ------------------------------------------------------------------

static void Stl_Copy_Text(UniChar *aOut, size_t aRoom, const UText &aText) {
  size_t n = aText.size() < aRoom - 1 ? aText.size() : aRoom - 1;
  for (size_t i = 0; i < aRoom; ++i) aOut[i] = i < n ? aText[i] : 0;
}

static UText Stl_Text(const UniChar *aText, size_t aRoom) {
  size_t n = 0;
  while (n < aRoom && aText[n]) ++n;
  return UText(aText, n);
}

void DateStl_Set(DateStl *aStl, uint16_t aOrder, uint8_t aWeekday, uint8_t aMonth, uint8_t aDay,
                 uint8_t aYear, const UText aSeps[3]) {
  aStl->mOrder = aOrder;
  aStl->mWeekday = aWeekday;
  aStl->mMonth = aMonth;
  aStl->mDay = aDay;
  aStl->mYear = aYear;
  for (int k = 0; k < 3; ++k) Stl_Copy_Text(aStl->mSep[k], 3, aSeps[k]);
}

void TimeStl_Set(TimeStl *aStl, uint16_t aClock, uint16_t aHourDigits, uint16_t aMinsKind,
                 uint16_t aFourth, const UText aTexts[5]) {
  aStl->mClock = aClock;
  aStl->mHourDigits = aHourDigits;
  aStl->mMinsKind = aMinsKind;
  aStl->mFourth = aFourth;
  for (int k = 0; k < 5; ++k) Stl_Copy_Text(aStl->mText[k], 6, aTexts[k]);
}

UText TimeStl_Get_Text(const TimeStl &aStl, int16_t aWhich) {
  if (aWhich < 0 || aWhich > 4) return UText();
  return Stl_Text(aStl.mText[aWhich], 6);
}

void TimeStl_Dump(const TimeStl &aStl) {
  static const char *const kLabels[] = {"TStl_HrMinSep: ", "TStl_MorningStr: ", "TStl_AfterNoonStr: ",
                                        "TStl_MidnightStr: ", "TStl_Int24Hr: "};
  for (int16_t k = 0; k < 5; ++k) {
    char text[16];
    UText_To_CStr(TimeStl_Get_Text(aStl, k), text, sizeof text);
    char line[64];
    snprintf(line, sizeof line, "%s%s", kLabels[k], text);
    Bug_Str(line);
  }
}

void DateTime_Set_Dflts() {
  wDateOrder = 0;
  const UText s1[3] = {UText(), u"/", u"/"};
  const UText s2[3] = {UText(), u" ", u", "};
  const UText s3[3] = {u", ", u" ", u", "};
  DateStl_Set(&wDateStl[0], 0, 0, 1, 1, 1, s1);
  DateStl_Set(&wDateStl[1], 0, 0, 5, 1, 2, s2);
  DateStl_Set(&wDateStl[2], 0, 3, 5, 2, 2, s3);
  UText texts[5];
  for (int16_t k = 0; k < 5; ++k) texts[k] = Date_Get_Name(k + 1, 1018);
  TimeStl_Set(&wTimeStl, Clock_12, 1, 2, 0, texts);
}

// ---- the styles file ---------------------------------------------------------

ErrCd DateTime_Put_Stls(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Put_UShort(1);
  if (!err) err = aBuf->RWBf_Put_UShort(wDateOrder);
  for (const DateStl &s : wDateStl) {
    if (!err) err = aBuf->RWBf_Put_UShort(1);
    if (!err) err = aBuf->RWBf_Put_UShort(s.mOrder);
    const uint8_t kinds[4] = {s.mWeekday, s.mMonth, s.mDay, s.mYear};
    for (uint8_t k : kinds)
      if (!err) err = aBuf->RWBf_Put_UChar(k);
    for (int k = 0; k < 3 && !err; ++k) err = UText_Put_RWBf(aBuf, Stl_Text(s.mSep[k], 3));
  }
  if (!err) err = aBuf->RWBf_Put_UShort(1);
  const uint16_t words[4] = {wTimeStl.mClock, wTimeStl.mHourDigits, wTimeStl.mMinsKind, wTimeStl.mFourth};
  for (uint16_t w : words)
    if (!err) err = aBuf->RWBf_Put_UShort(w);
  for (int16_t k = 0; k < 5 && !err; ++k) err = UText_Put_RWBf(aBuf, TimeStl_Get_Text(wTimeStl, k));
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
    UText seps[3];
    uint16_t sOrder = 0;
    if (!err) err = aBuf->RWBf_Get_UShort(&version);
    if (!err) err = aBuf->RWBf_Get_UShort(&sOrder);
    for (uint8_t &k : kinds)
      if (!err) err = aBuf->RWBf_Get_UChar(&k);
    for (int k = 0; k < 3 && !err; ++k) err = UText_Get_RWBf(aBuf, &seps[k], 2);
    if (!err) DateStl_Set(&s, sOrder, kinds[0], kinds[1], kinds[2], kinds[3], seps);
  }
  uint16_t words[4] = {};
  UText texts[5];
  if (!err) err = aBuf->RWBf_Get_UShort(&version);
  for (uint16_t &w : words)
    if (!err) err = aBuf->RWBf_Get_UShort(&w);
  for (int k = 0; k < 5 && !err; ++k) err = UText_Get_RWBf(aBuf, &texts[k], 5);
  if (err) return err;
  TimeStl_Set(&time, words[0], words[1], words[2], words[3], texts);
  wDateOrder = order;
  memcpy(wDateStl, dates, sizeof dates);
  wTimeStl = time;
  return 0;
}

void DateTime_Set_Stls_Path(const UText &aPath) { gStlsPath = aPath; }

// The whole file into a new block; the one place that touches the file.
static Hdl Stls_File_Read(int32_t *aSize) {
  *aSize = 0;
  if (gStlsPath.empty()) return nullptr;
  OsFile file = nullptr;
  if (Os_File_Open(gStlsPath.c_str(), Os_Open_Read, Os_Share_Read, &file)) return nullptr;
  int64_t size = 0;
  Hdl data = nullptr;
  if (!Os_File_Size(file, &size) && size > 0 && size < 65536) {
    data = Hdl_New(static_cast<int32_t>(size));
    size_t got = 0;
    if (data && (Os_File_Read(file, data, static_cast<size_t>(size), &got) || got != static_cast<size_t>(size))) {
      Disp_Hdl(data);
      data = nullptr;
    }
  }
  Os_File_Close(file);
  if (data) *aSize = static_cast<int32_t>(size);
  return data;
}

static bool Stls_File_Write(const uint8_t *aData, int32_t aSize) {
  if (gStlsPath.empty()) return false;
  OsFile file = nullptr;
  if (Os_File_Open(gStlsPath.c_str(), Os_Open_Create, Os_Share_None, &file)) return false;
  size_t put = 0;
  int err = Os_File_Write(file, aData, static_cast<size_t>(aSize), &put);
  if (!err) err = Os_File_Flush(file);
  int closeErr = Os_File_Close(file);
  return !err && !closeErr && put == static_cast<size_t>(aSize);
}

bool DateTime_Load_Stls() {
  int32_t size = 0;
  Hdl data = Stls_File_Read(&size);
  if (!data) return false;
  cMemRWBf *buf = MemRWBf_Make(64, false);
  if (!buf) {
    Disp_Hdl(data);
    return false;
  }
  buf->RWBf_Attach_Data(data, size);
  uint8_t swap = wSwap;
  wSwap = 0;   // the file is always this machine's own
  ErrCd err = DateTime_Get_Stls(buf);
  wSwap = swap;
  Disp_Obj(buf);
  return err == 0;
}

bool DateTime_Save_Stls() {
  cMemRWBf *buf = MemRWBf_Make(256, true);
  if (!buf) return false;
  bool ok = DateTime_Put_Stls(buf) == 0 && Stls_File_Write(buf->mData, buf->mEnd);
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

static UText Num_Text(int32_t aValue, int aMinDigits) {
  char text[16];
  snprintf(text, sizeof text, "%0*ld", aMinDigits, static_cast<long>(aValue));
  return UText_From_Ascii(text);
}

static UText Date_Part_Text(int aPart, const DateStl &aStl, int32_t aDay, int16_t aMonth,
                            int16_t aDom, int32_t aYear) {
  switch (aPart) {
    case 0: return Date_Get_Weekday_Name(aDay, static_cast<int16_t>(1007 + aStl.mWeekday));
    case 1:
      if (aStl.mMonth <= 2) return Num_Text(aMonth, aStl.mMonth == 2 ? 2 : 1);
      return Date_Get_Name(aMonth, static_cast<int16_t>(1002 + aStl.mMonth));
    case 2: return Num_Text(aDom, aStl.mDay == 2 ? 2 : 1);
    default:
      if (aStl.mYear == 1) return Num_Text(((aYear % 100) + 100) % 100, 2);
      return aYear >= 0 ? Num_Text(aYear, 4) : Num_Text(aYear, 1);
  }
}

UText DateStl_Format_Date(int32_t aDay, const DateStl &aStl) {
  if (aDay == NilLong) return UText();
  int16_t month = 0, dom = 0;
  int32_t year = 0;
  Date_DayNum_To_MDY(aDay, &month, &dom, &year);
  static const int kOrders[3][3] = {{1, 2, 3}, {2, 1, 3}, {3, 1, 2}};
  const int *order = kOrders[aStl.mOrder <= 2 ? aStl.mOrder : 0];
  const uint8_t kinds[4] = {aStl.mWeekday, aStl.mMonth, aStl.mDay, aStl.mYear};
  UText out;
  int lastPos = -1;
  for (int pos = 0; pos < 4; ++pos) {
    int part = pos == 0 ? 0 : order[pos - 1];
    if (kinds[part] == 0) continue;
    if (lastPos >= 0 && lastPos < 3) out += Stl_Text(aStl.mSep[lastPos], 3);
    out += Date_Part_Text(part, aStl, aDay, month, dom, year);
    lastPos = pos;
  }
  return out;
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

UText Date_To_Str(int32_t aDay, int16_t aMask, int16_t aCode) {
  return DateStl_Format_Date(aDay, Date_Code_Stl(aMask, aCode));
}

UText Date_To_Str_By_Fmt(int32_t aDay, int16_t aFmt, bool aFourDigitYear) {
  DateStl stl = aFmt >= 4 ? wDateStl[2] : aFmt >= 2 ? wDateStl[1] : wDateStl[0];
  if (aFmt >= 2) stl.mMonth = 4;
  if (aFmt >= 4) stl.mWeekday = 2;
  if (aFourDigitYear) stl.mYear = 2;
  stl.mOrder = wDateOrder;
  return DateStl_Format_Date(aDay, stl);
}

UText Date_Today_To_Str(int16_t aMask, int16_t aCode) { return Date_To_Str(Date_Get_Today(), aMask, aCode); }

UText Date_Month_Year_To_Str(int32_t aDay, int16_t aCode) {
  if (aDay == NilLong) return UText();
  int16_t month = 0, dom = 0;
  int32_t year = 0;
  Date_DayNum_To_MDY(aDay, &month, &dom, &year);
  if (aCode <= 1) return Num_Text(month, 1) + Stl_Text(wDateStl[0].mSep[2], 3) + Num_Text(year, 1);
  if (aCode <= 3) return Date_Get_Name(month, 1006) + u" '" + Num_Text(year, 1);
  return Date_Get_Name(month, 1007) + u" " + Num_Text(year, 1);
}

UText TimeStl_Format_Time(int16_t aMins, const TimeStl &aStl) {
  if (aMins == NilShort || aMins < 0 || aMins > MinsPerDay) return UText();
  int hour = aMins / 60;
  int16_t suffix = TStl_Int24Hr;
  if (aStl.mClock != Clock_24) {
    if (hour == 24) hour = 12, suffix = TStl_MidnightStr;
    else if (hour == 12) suffix = TStl_AfterNoonStr;
    else if (hour < 12) hour = hour == 0 ? 12 : hour, suffix = TStl_MorningStr;
    else hour -= 12, suffix = TStl_AfterNoonStr;
  }
  UText out = Num_Text(hour, aStl.mHourDigits == 2 ? 2 : 1);
  if (aStl.mMinsKind != 0) {
    out += TimeStl_Get_Text(aStl, TStl_HrMinSep);
    out += Num_Text(aMins % 60, aStl.mMinsKind == 2 ? 2 : 1);
  }
  return out + TimeStl_Get_Text(aStl, suffix);
}

UText Time_To_Str(int16_t aMins, int16_t aClock) {
  TimeStl stl = wTimeStl;
  if (aClock > 0) stl.mClock = static_cast<uint16_t>(aClock);
  return TimeStl_Format_Time(aMins, stl);
}

int16_t Time_Get_Now_Mins() { return DateTime_Get_Now().mMins; }
UText Time_Now_To_Str(int16_t aClock) { return Time_To_Str(Time_Get_Now_Mins(), aClock); }

void Date_To_CStr(int32_t aDay, char *aOut, int16_t aMask, int16_t aCode) {
  UText_To_CStr(Date_To_Str(aDay, aMask, aCode), aOut, DateStl_CStr_Cap);
}

void Time_To_CStr(int16_t aMins, char *aOut, int16_t aClock) {
  UText_To_CStr(Time_To_Str(aMins, aClock), aOut, DateStl_CStr_Cap);
}

// ---- parsing -----------------------------------------------------------------

namespace {
// One number (a run of digits) or word (a run of letters) of a typed text.
struct Token {
  bool mIsNum;
  int mDigits;      // digits of a number; more than 9 keep the value at 999999999
  int32_t mValue;
  UText mWord;
};

bool Is_Digit(UniChar c) { return c >= u'0' && c <= u'9'; }
bool Is_Letter(UniChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c >= 0xC0; }
UniChar Lower(UniChar c) { return c >= u'A' && c <= u'Z' ? static_cast<UniChar>(c + 32) : c; }

// The next token from aPos on; false at the end of the text.
bool Next_Token(const UText &aText, size_t *aPos, Token *aTok) {
  size_t i = *aPos;
  while (i < aText.size() && !Is_Digit(aText[i]) && !Is_Letter(aText[i])) ++i;
  if (i >= aText.size()) return false;
  aTok->mIsNum = Is_Digit(aText[i]);
  aTok->mDigits = 0;
  aTok->mValue = 0;
  aTok->mWord.clear();
  while (i < aText.size() && (aTok->mIsNum ? Is_Digit(aText[i]) : Is_Letter(aText[i]))) {
    if (aTok->mIsNum) {
      ++aTok->mDigits;
      aTok->mValue = aTok->mDigits > 9 ? 999999999 : aTok->mValue * 10 + (aText[i] - u'0');
    } else {
      aTok->mWord.push_back(aText[i]);
    }
    ++i;
  }
  *aPos = i;
  return true;
}

UText Trim_Blanks(const UText &aText) {
  size_t a = 0, b = aText.size();
  while (a < b && aText[a] == u' ') ++a;
  while (b > a && aText[b - 1] == u' ') --b;
  return aText.substr(a, b - a);
}

// The word matches the name on its first aCount characters, ignoring case.
bool Word_Matches(const UText &aWord, const UText &aName, size_t aCount) {
  if (aWord.size() < aCount || aName.size() < aCount) return false;
  for (size_t i = 0; i < aCount; ++i)
    if (Lower(aWord[i]) != Lower(aName[i])) return false;
  return true;
}

int16_t Find_Name(const UText &aWord, int16_t aList, int16_t aCount, size_t aChars) {
  for (int16_t n = 1; n <= aCount; ++n)
    if (Word_Matches(aWord, Trim_Blanks(Date_Get_Name(n, aList)), aChars)) return n;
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

bool Take_Date_Word(DateParts *aP, const UText &aWord) {
  int16_t month = Find_Name(aWord, 1006, 12, 3);
  if (month) {
    if (aP->mMonth && aP->mDay) return false;
    if (aP->mMonth && aP->mMonthIsNum) aP->mDay = aP->mMonth;
    aP->mMonth = month;
    aP->mMonthIsNum = false;
    return true;
  }
  return Find_Name(aWord, 1009, 7, 3) || Find_Name(aWord, 1009, 7, 1);
}
}  // namespace

int32_t Date_Expand_Year(int32_t aYear) {
  if (aYear >= 100) return aYear;
  return aYear < 75 ? 2000 + aYear : 1900 + aYear;
}

bool Date_From_Str(const UText &aText, int32_t *aDay) {
  DateParts p;
  bool firstOrder2 = true;
  size_t pos = 0;
  Token tok;
  bool any = false;
  while (Next_Token(aText, &pos, &tok)) {
    any = true;
    bool ok;
    if (!tok.mIsNum) ok = Take_Date_Word(&p, tok.mWord);
    else if (tok.mDigits >= 3) ok = Take_Year(&p, tok.mValue);
    else ok = Take_Short_Number(&p, tok.mValue, &firstOrder2);
    if (!ok) return false;
  }
  if (!any && Trim_Blanks(aText).empty()) return *aDay = NilLong, true;
  if (!p.mMonth || !p.mDay) return false;
  if (p.mYear == NilLong) p.mYear = Date_Get_This_Year();
  if (!Date_Is_Valid(static_cast<int16_t>(p.mMonth), static_cast<int16_t>(p.mDay), p.mYear)) return false;
  *aDay = Date_MDY_To_DayNum(static_cast<int16_t>(p.mMonth), static_cast<int16_t>(p.mDay), p.mYear);
  return true;
}

namespace {
bool Take_Time_Word(const UText &aWord, uint16_t aClock, int16_t *aSuffix) {
  if (aClock == Clock_24) return Word_Matches(aWord, Trim_Blanks(TimeStl_Get_Text(wTimeStl, TStl_Int24Hr)), 1);
  static const int16_t kSuffixes[3] = {TStl_MorningStr, TStl_AfterNoonStr, TStl_MidnightStr};
  for (int16_t s : kSuffixes) {
    if (!Word_Matches(aWord, Trim_Blanks(TimeStl_Get_Text(wTimeStl, s)), 1)) continue;
    if (*aSuffix >= 0) return false;
    *aSuffix = s;
    return true;
  }
  return false;
}
}  // namespace

bool Time_From_Str(const UText &aText, int16_t *aMins, int16_t aClock) {
  uint16_t clock = aClock == NilShort || aClock <= 0 ? wTimeStl.mClock : static_cast<uint16_t>(aClock);
  int32_t hour = -1, minute = -1;
  int16_t suffix = -1;
  size_t pos = 0;
  Token tok;
  bool any = false;
  while (Next_Token(aText, &pos, &tok)) {
    any = true;
    if (!tok.mIsNum) {
      if (!Take_Time_Word(tok.mWord, clock, &suffix)) return false;
    } else if (tok.mDigits > 2 || minute >= 0) {
      return false;
    } else if (hour < 0) {
      if (tok.mValue > (clock == Clock_24 ? 24 : 12)) return false;
      hour = tok.mValue;
    } else {
      if (tok.mValue > 60 || (tok.mValue > 0 && hour == 24)) return false;
      minute = tok.mValue;
    }
  }
  if (!any && Trim_Blanks(aText).empty()) return *aMins = NilShort, true;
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
  return Date_From_Str(UText_From_CStr(aText, DateStl_CStr_Cap - 1), aDay);
}

bool Time_From_CStr(const char *aText, int16_t *aMins, int16_t aClock) {
  return Time_From_Str(UText_From_CStr(aText, DateStl_CStr_Cap - 1), aMins, aClock);
}

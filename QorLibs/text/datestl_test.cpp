// Date and time styles: display, parsing with its tie-breaks, round trips
// and the styles file.
#include "datestl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "appdata.h"
#include "datetime.h"
#include "fs_testutil.h"
#include "os.h"
#include "rwbf.h"
#include "vlt_testutil.h"

namespace {

struct Styles : ::testing::Test {
  void SetUp() override { DateTime_Set_Dflts(); }
  void TearDown() override { DateTime_Set_Dflts(); }
};

std::string Datestl_Narrow(const cStr &t) {
  char buf[DateStl_CStr_Cap];
  t.Str_To_ANSI(buf, sizeof buf);
  return buf;
}

std::string Datestl_Narrow(const char16_t *t) {
  cStr s(reinterpret_cast<const UniChar *>(t));
  return Datestl_Narrow(s);
}

std::string DateText(int32_t aDay, int16_t aMask, int16_t aCode) {
  cStr s;
  Date_To_Str(aDay, &s, aMask, aCode);
  return Datestl_Narrow(s);
}

std::string TimeText(int16_t aMins, int16_t aClock) {
  cStr s;
  Time_To_Str(aMins, &s, aClock);
  return Datestl_Narrow(s);
}

std::string StlText(int32_t aDay, const DateStl &aStl) {
  cStr s;
  DateStl_Format_Date(aDay, aStl, &s);
  return Datestl_Narrow(s);
}

std::string MonthYear(int32_t aDay, int16_t aCode) {
  cStr s;
  Date_Month_Year_To_Str(aDay, aCode, &s);
  return Datestl_Narrow(s);
}

bool ParseDate(const char16_t *aText, int32_t *aDay) {
  cStr s(reinterpret_cast<const UniChar *>(aText));
  return Date_From_Str(&s, aDay);
}

bool ParseTime(const char16_t *aText, int16_t *aMins, int16_t aClock) {
  cStr s(reinterpret_cast<const UniChar *>(aText));
  return Time_From_Str(&s, aMins, aClock);
}

int32_t Day(int16_t m, int16_t d, int32_t y) { return Date_MDY_To_DayNum(m, d, y); }

TEST_F(Styles, DateDisplayByCodeAndMask) {
  int32_t jan5 = Day(1, 5, 1998);
  struct Case { int16_t mask, code; const char *want; } cases[] = {
      {3, 1, "1/5/98"},
      {3, 3, "January 5, 1998"},
      {3, 2, "Jan 5, 1998"},
      {3, 5, "Monday, January 05, 1998"},
      {3, 4, "Mon, Jan 05, 1998"},
      {2, 1, "1/5"},
      {1, 3, "5"},
  };
  for (const Case &c : cases) EXPECT_EQ(DateText(jan5, c.mask, c.code), c.want) << c.code;
  EXPECT_EQ(DateText(NilLong, 3, 1), "");
  wDateOrder = 1;
  EXPECT_EQ(DateText(jan5, 3, 1), "5/1/98");
  wDateOrder = 2;
  EXPECT_EQ(DateText(jan5, 3, 1), "98/1/5");
}

TEST_F(Styles, YearsArePaddedToFourDigits) {
  DateStl s = wDateStl[0];
  s.mYear = 2;
  EXPECT_EQ(StlText(Day(3, 1, 98), s), "3/1/0098");
  EXPECT_EQ(StlText(Day(3, 1, 5), s), "3/1/0005");
  s.mYear = 1;
  EXPECT_EQ(StlText(Day(3, 1, 2005), s), "3/1/05");
  s.mMonth = 9;
  s.mWeekday = 7;
  EXPECT_EQ(StlText(Day(3, 1, 2005), s), "TuesdayMarch/1/05");
  EXPECT_EQ(MonthYear(Day(3, 1, 2005), 1), "3/2005");
  EXPECT_EQ(MonthYear(Day(3, 1, 2005), 2), "Mar '2005");
  EXPECT_EQ(MonthYear(Day(3, 1, 2005), 4), "March 2005");
}

TEST_F(Styles, TimeDisplay) {
  struct Case { int16_t mins, clock; const char *want; } cases[] = {
      {0, 0, "12:00 AM"},   {720, 0, "12:00 PM"}, {1440, 0, "12:00 Mid"}, {930, 0, "3:30 PM"},
      {65, 0, "1:05 AM"},   {1440, 2, "24:00 hr"}, {930, 2, "15:30 hr"},  {NilShort, 0, ""},
  };
  for (const Case &c : cases) EXPECT_EQ(TimeText(c.mins, c.clock), c.want) << c.mins;
  TimeStl s = wTimeStl;
  s.mHourDigits = 2;
  s.mMinsKind = 0;
  cStr out;
  TimeStl_Format_Time(65, s, &out);
  EXPECT_EQ(Datestl_Narrow(out), "01 AM");
}

TEST_F(Styles, DateParsingTieBreaks) {
  int32_t y = Date_Get_This_Year();
  struct Case { uint16_t order; const char16_t *text; bool ok; int32_t day; } cases[] = {
      {0, u"5/6", true, Day(5, 6, y)},
      {1, u"5/6", true, Day(6, 5, y)},
      {1, u"5 20", true, Day(5, 20, y)},
      {2, u"98/1/5", true, Day(1, 5, 1998)},
      {0, u"5 jan 98", true, Day(1, 5, 1998)},
      {0, u"Jan 5, 1998", true, Day(1, 5, 1998)},
      {0, u"Monday January 5 1998", true, Day(1, 5, 1998)},
      {1, u"5 jan 98", true, Day(1, 5, 1998)},
      {0, u"1/5/74", true, Day(1, 5, 2074)},
      {0, u"1/5/75", true, Day(1, 5, 1975)},
      {0, u"1/5/098", true, Day(1, 5, 98)},
      {0, u"2/30/2000", false, 0},
      {0, u"2/29/1900", false, 0},
      {0, u"2/29/1500", true, Day(2, 29, 1500)},
      {0, u"1/5/98/7", false, 0},
      {0, u"Jan Feb 5", true, Day(2, 5, y)},
      {0, u"1 5 Feb", false, 0},
      {0, u"xyz 5", false, 0},
      {0, u"5", false, 0},
      {0, u"1/5/99999999999", false, 0},
      {0, u"1/5/0", true, Day(1, 5, 2000)},
      {0, u"1/5/000", false, 0},
      {2, u"1998 Jan 5", true, Day(1, 5, 1998)},
  };
  for (const Case &c : cases) {
    wDateOrder = c.order;
    int32_t day = 12345;
    EXPECT_EQ(ParseDate(c.text, &day), c.ok) << Datestl_Narrow(c.text);
    EXPECT_EQ(day, c.ok ? c.day : 12345) << Datestl_Narrow(c.text);
  }
  int32_t day = 0;
  EXPECT_TRUE(ParseDate(u"", &day));
  EXPECT_EQ(day, NilLong);
}

TEST_F(Styles, TimeParsing) {
  struct Case { int16_t clock; const char16_t *text; bool ok; int16_t mins; } cases[] = {
      {1, u"3:30", true, 930},   {1, u"3:30 a", true, 210}, {1, u"12 a", true, 0},
      {1, u"12 m", true, 1440},  {1, u"10:60", true, 660},  {1, u"930", false, 0},
      {1, u"13:00", false, 0},   {1, u"7", true, 420},      {1, u"7 p", true, 1140},
      {1, u"3 a p", false, 0},   {1, u"3 x", false, 0},     {1, u"1:2:3", false, 0},
      {2, u"24:00", true, 1440}, {2, u"24:01", false, 0},   {2, u"15:30 hr", true, 930},
      {2, u"15 am", false, 0},   {2, u"25", false, 0},      {1, u":", false, 0},
  };
  for (const Case &c : cases) {
    int16_t mins = 777;
    EXPECT_EQ(ParseTime(c.text, &mins, c.clock), c.ok) << Datestl_Narrow(c.text);
    EXPECT_EQ(mins, c.ok ? c.mins : 777) << Datestl_Narrow(c.text);
  }
  int16_t mins = 0;
  EXPECT_TRUE(ParseTime(u" ", &mins, NilShort));
  EXPECT_EQ(mins, NilShort);
}

// Every style shown and parsed back gives the same day, in every order.
TEST_F(Styles, DatesRoundTripThroughEveryCode) {
  for (uint16_t order = 0; order < 3; ++order) {
    wDateOrder = order;
    for (int16_t code = 1; code <= 5; ++code) {
      for (int32_t d = Day(1, 1, 1975); d <= Day(12, 31, 2074); d += 37) {
        int32_t back = 0;
        cStr shown;
        Date_To_Str(d, &shown, 3, code);
        ASSERT_TRUE(Date_From_Str(&shown, &back)) << Datestl_Narrow(shown);
        ASSERT_EQ(back, d) << Datestl_Narrow(shown) << " order " << order;
      }
    }
  }
}

TEST_F(Styles, TimesRoundTripOnBothClocks) {
  for (int16_t clock = 1; clock <= 2; ++clock)
    for (int16_t m = 0; m <= 1440; ++m) {
      if (clock == 1 && m == 0) continue;   // 12:00 AM parses as 0, shown the same
      int16_t back = -1;
      cStr shown;
      Time_To_Str(m, &shown, clock);
      ASSERT_TRUE(Time_From_Str(&shown, &back, clock)) << Datestl_Narrow(shown);
      ASSERT_EQ(back, m) << Datestl_Narrow(shown);
    }
}

TEST_F(Styles, SeparatorsAndTextsAreCutToTheirRoom) {
  DateStl d = {};
  cStr seps[3];
  seps[0].Str_Set_CStr("abcdef");
  seps[1].Str_Set_CStr("-");
  DateStl_Set(&d, 0, 0, 1, 1, 2, seps);
  EXPECT_EQ(d.mSep[0][1], u'b');
  EXPECT_EQ(d.mSep[0][2], 0);
  EXPECT_EQ(StlText(Day(1, 5, 1998), d), "1-51998");
  TimeStl t;
  cStr texts[5];
  texts[0].Str_Set_CStr("::::::::");
  TimeStl_Set(&t, 1, 1, 1, 0, texts);
  cStr sep;
  TimeStl_Get_Text(t, TStl_HrMinSep, &sep);
  EXPECT_EQ(Datestl_Narrow(sep), ":::::");
}

Bytes Stls_Bytes() {
  cMemRWBf *buf = MemRWBf_Make(64, true);
  EXPECT_EQ(DateTime_Put_Stls(buf), 0);
  Bytes out(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  return out;
}

TEST_F(Styles, StylesStreamLayoutAndRoundTrip) {
  Bytes b = Stls_Bytes();
  // u16 1, order 0, style 1 {1, 0, kinds 0 1 1 1, "" "/" "/"}
  Bytes head = {1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0, '/', 0};
  ASSERT_GE(b.size(), head.size());
  EXPECT_EQ(Bytes(b.begin(), b.begin() + head.size()), head);
  wDateOrder = 2;
  wTimeStl.mClock = Clock_24;
  wDateStl[2].mSep[1][0] = u'#';
  Bytes changed = Stls_Bytes();
  DateTime_Set_Dflts();
  cMemRWBf *r = Reader_Of(changed);
  EXPECT_EQ(DateTime_Get_Stls(r), 0);
  Disp_Obj(r);
  EXPECT_EQ(wDateOrder, 2);
  EXPECT_EQ(wTimeStl.mClock, Clock_24);
  EXPECT_EQ(wDateStl[2].mSep[1][0], u'#');
  EXPECT_EQ(Stls_Bytes(), changed);
}

TEST_F(Styles, TruncatedStylesChangeNothing) {
  wDateOrder = 1;
  Bytes b = Stls_Bytes();
  DateTime_Set_Dflts();
  for (size_t n = 0; n < b.size(); ++n) {
    cMemRWBf *r = Reader_Of(Bytes(b.begin(), b.begin() + n));
    EXPECT_NE(DateTime_Get_Stls(r), 0) << n;
    Disp_Obj(r);
    EXPECT_EQ(wDateOrder, 0) << n;
  }
}

// The styles file in a user folder of the test's own. Where the build has
// no resource strings the file cannot be named: loading then fails and the
// defaults hold.
TEST_F(Styles, StylesFileMissingThenSavedAndLoaded) {
  fstest::Scratch dir("styles");
  cFileInfo *saved = wAppDataDirTbl[AppDir_User];
  wAppDataDirTbl[AppDir_User] = FileInfo_New(dir.Dir().c_str());
  UniChar path[512];
  bool named = PATH_AppData(AppDir_User, 4, 1010, path, 512);
  wDateOrder = 2;
  wTimeStl.mClock = Clock_24;
  Dates_Init();
  EXPECT_EQ(wDateOrder, 0);
  EXPECT_EQ(wTimeStl.mClock, Clock_12);
  if (named) {
    EXPECT_TRUE(Os_File_Exists(path));
    wDateOrder = 1;
    EXPECT_TRUE(DateTime_Save_Stls());
    wDateOrder = 0;
    EXPECT_TRUE(DateTime_Load_Stls());
    EXPECT_EQ(wDateOrder, 1);
    EXPECT_TRUE(fstest::Write_File(path, {1, 0, 2}));   // cut short: refused, nothing changes
    EXPECT_FALSE(DateTime_Load_Stls());
    EXPECT_EQ(wDateOrder, 1);
  } else {
    EXPECT_FALSE(DateTime_Load_Stls());
  }
  Disp_Obj(wAppDataDirTbl[AppDir_User]);
  wAppDataDirTbl[AppDir_User] = saved;
}

TEST_F(Styles, CStrVersionsStayInsideTheirBuffer) {
  char out[DateStl_CStr_Cap + 8];
  memset(out, 'x', sizeof out);
  Date_To_CStr(Day(1, 5, 1998), out, 3, 5);
  EXPECT_STREQ(out, "Monday, January 05, 1998");
  EXPECT_EQ(out[DateStl_CStr_Cap], 'x');
  int32_t day = 0;
  EXPECT_TRUE(Date_From_CStr("1/5/98", &day));
  EXPECT_EQ(day, Day(1, 5, 1998));
  std::string longText(1000, '1');
  EXPECT_FALSE(Date_From_CStr(longText.c_str(), &day));
}

// The 8-bit forms by format, of today and of now give the wide forms' texts.
TEST_F(Styles, CStrFormsByFormatTodayAndNow) {
  char out[DateStl_CStr_Cap];
  const struct {
    int16_t mFmt;
    bool mFourDigits;
    const char *mWant;
  } kRows[] = {{1, false, "1/5/98"}, {1, true, "1/5/1998"}, {3, false, "Jan 5, 1998"}, {5, true, "Mon, Jan 05, 1998"}};
  for (const auto &r : kRows) {
    Date_To_CStr_By_Fmt(Day(1, 5, 1998), out, r.mFmt, r.mFourDigits);
    EXPECT_STREQ(out, r.mWant) << r.mFmt;
  }
  Date_To_CStr_By_Fmt(NilLong, out, 5, true);
  EXPECT_STREQ(out, "");
  // Between two readings of the wide form, so that a new day or minute in
  // between cannot fail the comparison.
  cStr before, after;
  Date_Today_To_Str(&before, 3, 5);
  Date_Today_To_CStr(out, 3, 5);
  Date_Today_To_Str(&after, 3, 5);
  EXPECT_TRUE(out == Datestl_Narrow(before) || out == Datestl_Narrow(after)) << out;
  EXPECT_NE(out[0], 0);
  Time_Now_To_Str(&before, Clock_24);
  Time_Now_To_CStr(out, Clock_24);
  Time_Now_To_Str(&after, Clock_24);
  EXPECT_TRUE(out == Datestl_Narrow(before) || out == Datestl_Narrow(after)) << out;
  EXPECT_NE(strstr(out, " hr"), nullptr) << out;
}

TEST_F(Styles, TimeScaleLabels) {
  int32_t dec30 = Day(12, 30, 2003), jun1 = Day(6, 1, 2003);
  struct WeekCase { WeekLblStl stl; int32_t week, day; const char *want; } weeks[] = {
      {{1, 1, 0, {0}, {0}}, 5, jun1, "W5"},
      {{3, 2, 2, {u' '}, {u' '}}, 5, jun1, "Week 05 2003"},
      {{2, 3, 1, {u' '}, {u','}}, 1, dec30, "Wk 1st,04"},
      {{0, 3, 0, {0}, {0}}, 12, jun1, "12th"},
      {{0, 6, 0, {0}, {0}}, 22, jun1, "22nd of 52"},
      {{0, 4, 0, {0}, {0}}, 13, jun1, "13 of 52"},
  };
  for (const WeekCase &c : weeks) {
    cStr s;
    Date_Week_Label(c.week, c.day, c.stl, &s);
    EXPECT_EQ(Datestl_Narrow(s), c.want);
  }
  struct QCase { int16_t q, num, prefix; bool fiscal; const char *want; } quarters[] = {
      {1, 1, 1, false, "Q 1"},        {1, 1, 2, false, "Quarter 1"}, {1, 1, 0, false, "1"},
      {1, 2, 2, false, "1st Quarter"}, {1, 3, 1, false, "First Q"},  {3, 2, 1, true, "3rd FQ"},
      {4, 1, 2, true, "Fiscal Quarter 4"}, {0, 1, 1, false, "Q "},
  };
  for (const QCase &c : quarters) {
    cStr s;
    QuarterLblStl stl = {c.num, c.prefix};
    if (c.fiscal) Date_FiscalQuarter_Label(c.q, stl, &s);
    else Date_Quarter_Label(c.q, stl, &s);
    EXPECT_EQ(Datestl_Narrow(s), c.want);
  }
  cStr s;
  Date_FiscalYear_Label(2005, FYearLblStl{1, 1}, &s);
  EXPECT_EQ(Datestl_Narrow(s), "FY 05");
  Date_FiscalYear_Label(2000, FYearLblStl{2, 2}, &s);
  EXPECT_EQ(Datestl_Narrow(s), "Fiscal Year 2000");
  Date_FiscalYear_Label(2000, FYearLblStl{0, 0}, &s);
  EXPECT_EQ(Datestl_Narrow(s), "");
}

}  // namespace

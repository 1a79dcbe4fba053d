// Time-scale labels: one period of each unit written by the default label
// styles, weeks named by their last day, fiscal quarters and years from
// their start month, and custom running numbers that wrap at their limit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rpt_testkit.h"
#include "scalelbl.h"
#include "scaleln.h"

namespace {

std::string Text(const cStr &s) {
  std::string o;
  for (int32_t i = 0; i < s.mLen; ++i) o += char(s.Str_Get_Char(i));
  return o;
}

TEST(ScaleLabel, EveryUnitByItsDefaultStyle) {
  cTestRpt *r = New_Rpt();
  int32_t day = Date_MDY_To_DayNum(9, 24, 1980);   // a Wednesday
  struct Case {
    int16_t units;
    int16_t mins;
    int16_t weekNaming;
    const char *text;
  } cases[] = {
      {2, 0, 1, "24"},
      {3, 0, 1, "24"},
      {3, 0, 2, "30"},          // named by the week's last day
      {4, 0, 1, "September"},
      {5, 0, 1, "Third Quarter"},
      {6, 0, 1, "1980"},
      {7, 0, 1, "Second Fiscal Quarter"},   // the fiscal year starts in April
      {8, 0, 1, "Fiscal Year 1981"},
  };
  for (const Case &c : cases) {
    r->WeekNaming = c.weekNaming;
    ScaleLine l = r->SRpt_Get_Dflt_ScaleLine(c.units);
    cStr out;
    ScaleLine_Format_Label(r, l, DateTime{day, c.mins}, 1, &out);
    EXPECT_EQ(Text(out), c.text) << c.units << "/" << c.weekNaming;
  }
  ScaleLine hours = r->SRpt_Get_Dflt_ScaleLine(1);
  cStr noon, none;
  ScaleLine_Format_Label(r, hours, DateTime{day, 12 * 60}, 1, &noon);
  EXPECT_NE(Text(noon).find("12"), std::string::npos) << Text(noon);
  ScaleLine_Format_Label(r, hours, DateTime{NilLong, NilShort}, 1, &none);
  EXPECT_EQ(none.mLen, 0) << "a nil start has no label";
  Disp_Obj(r);
}

// A week line that asks for week numbers holds its week-label style in the
// bytes of its date style, as a document brings it.
TEST(ScaleLabel, NumberedWeeksShowTheirWeekLabel) {
  cTestRpt *r = New_Rpt();
  struct Case {
    int16_t prefix, numStyle, yearKind;
    const char *sep1, *sep2;
    int16_t weekDay;
    int16_t month, day;
    int32_t year;
    const char *text;
  } cases[] = {
      {3, 1, 0, " ", "", 1, 9, 24, 1980, "Week 39"},
      {1, 2, 1, "", "/", 1, 12, 30, 1980, "W01/81"},   // late December counts toward the next year
      {2, 3, 2, " ", " ", 2, 1, 9, 2026, "Wk 2nd 2026"},   // weeks from Monday
      {0, 4, 0, "", "", 1, 9, 24, 1980, "39 of 52"},
  };
  for (const Case &c : cases) {
    r->WeekNaming = 1;
    r->WeekDay = c.weekDay;
    ScaleLine l = r->SRpt_Get_Dflt_ScaleLine(3);
    WeekLblStl w{};
    w.mPrefix = c.prefix;
    w.mNumStyle = c.numStyle;
    w.mYearKind = c.yearKind;
    for (int k = 0; k < 2 && c.sep1[k]; ++k) w.mSep1[k] = UniChar(c.sep1[k]);
    for (int k = 0; k < 2 && c.sep2[k]; ++k) w.mSep2[k] = UniChar(c.sep2[k]);
    memset(&l.Label.Date, 0, sizeof l.Label.Date);
    memcpy(&l.Label.Date, &w, sizeof w);
    l.Label.WeekNum = 1;
    cStr out;
    ScaleLine_Format_Label(r, l, DateTime{Date_MDY_To_DayNum(c.month, c.day, c.year), 0}, 1, &out);
    EXPECT_EQ(Text(out), c.text);
    l.Label.WeekNum = 0;   // the same bytes read as a date style give no week label
    cStr dated;
    ScaleLine_Format_Label(r, l, DateTime{Date_MDY_To_DayNum(c.month, c.day, c.year), 0}, 1, &dated);
    EXPECT_NE(Text(dated), c.text);
  }
  Disp_Obj(r);
}

TEST(ScaleLabel, CustomNumbersWrapAtTheirLimit) {
  cTestRpt *r = New_Rpt();
  ScaleLine l = r->SRpt_Get_Dflt_ScaleLine(2);
  Disp_Obj(r);
  l.Custom = 1;
  l.Label.StartNum = 1;
  l.Label.StepNum = 1;
  l.Label.LimitNum = 4;
  l.Label.RestartNum = 1;
  const UniChar pre[] = {'S', 'p', ' ', 0}, suf[] = {'!', 0};
  memcpy(l.Label.PrefixText, pre, sizeof pre);
  memcpy(l.Label.SuffixText, suf, sizeof suf);
  std::string got;
  for (int32_t i = 1; i <= 6; ++i) {
    cStr out;
    ScaleLine_Format_Label(nullptr, l, DateTime{NilLong, NilShort}, i, &out);
    got += Text(out) + ",";
  }
  EXPECT_EQ(got, "Sp 1!,Sp 2!,Sp 3!,Sp 4!,Sp 1!,Sp 2!,");
}

}  // namespace

namespace {

int32_t Seven_Each(const cStr &aText, void *) { return 7 * aText.mLen; }

// Shortening to a width: the labels it leaves, and false when nothing more
// can go.
TEST(ScaleLabel, StylesShortenToFit) {
  cTestRpt *r = New_Rpt();
  int32_t day = Date_MDY_To_DayNum(9, 24, 1980);
  struct Case {
    int16_t units;
    uint8_t weekday, month, dayKind, year;
    int32_t wth;
    bool fits;
    const char *text;
  } cases[] = {
      {2, 3, 0, 1, 0, 200, true, "Wednesday24"},    // fits as it is
      {2, 3, 0, 1, 0, 70, true, "Wednesday"},       // the day drops first, the weekday stays
      {2, 3, 0, 1, 0, 60, true, "Wed"},             // then the weekday is lowered
      {2, 3, 0, 0, 0, 30, true, "Wed"},
      {2, 3, 0, 0, 0, 10, true, "W"},
      {2, 3, 0, 0, 0, 5, false, "W"},                // one part of kind 1 is left
      {4, 0, 5, 0, 0, 40, true, "Sep"},
      {6, 0, 0, 0, 2, 20, true, "80"},
      {5, 0, 0, 0, 0, 40, true, "3rd"},              // sized by "Fourth": the widest quarter
      {8, 0, 0, 0, 0, 1, true, "Fiscal Year 1981"},  // fiscal years always fit
  };
  for (const Case &c : cases) {
    ScaleLine l = r->SRpt_Get_Dflt_ScaleLine(c.units);
    if (c.units == 2 || c.units == 4 || c.units == 6) {
      l.Label.Date.mWeekday = c.weekday;
      l.Label.Date.mMonth = c.month;
      l.Label.Date.mDay = c.dayKind;
      l.Label.Date.mYear = c.year;
    }
    std::string what = std::to_string(c.units) + "/" + std::to_string(c.wth);
    EXPECT_EQ(ScaleLine_Label_Fits(&l, c.wth, Seven_Each, nullptr), c.fits) << what;
    cStr out;
    ScaleLine_Format_Label(r, l, DateTime{day, 0}, 1, &out);
    EXPECT_EQ(Text(out), c.text) << what;
  }
  // Numbered weeks are sized by week 50: a lower number style first, then
  // the prefix one kind shorter, then the year, each from the style as it was.
  struct WeekCase {
    int16_t prefix, numStyle, yearKind;
    int32_t wth;
    bool fits;
    const char *text;
  } weeks[] = {
      {3, 2, 2, 200, true, "Week 39 1980"},
      {3, 2, 2, 80, true, "Wk 39 1980"},     // two digits as one: the prefix goes a kind down
      {3, 2, 2, 70, false, "Week 39 80"},    // nothing fits: the last tried is kept
      {0, 6, 0, 60, true, "39 of 52"},       // the ordinal drops first
      {0, 6, 0, 20, true, "39"},
  };
  for (const WeekCase &c : weeks) {
    ScaleLine l = r->SRpt_Get_Dflt_ScaleLine(3);
    WeekLblStl w{};
    w.mPrefix = c.prefix;
    w.mNumStyle = c.numStyle;
    w.mYearKind = c.yearKind;
    w.mSep1[0] = w.mSep2[0] = UniChar(' ');
    if (!c.prefix) w.mSep1[0] = 0;
    if (!c.yearKind) w.mSep2[0] = 0;
    memset(&l.Label.Date, 0, sizeof l.Label.Date);
    memcpy(&l.Label.Date, &w, sizeof w);
    l.Label.WeekNum = 1;
    std::string what = "week " + std::to_string(c.numStyle) + "/" + std::to_string(c.wth);
    EXPECT_EQ(ScaleLine_Label_Fits(&l, c.wth, Seven_Each, nullptr), c.fits) << what;
    cStr out;
    ScaleLine_Format_Label(r, l, DateTime{day, 0}, 1, &out);
    EXPECT_EQ(Text(out), c.text) << what;
  }
  // Hours lose their minutes, then their morning and afternoon texts.
  ScaleLine h = r->SRpt_Get_Dflt_ScaleLine(1);
  h.Label.Time.mClock = Clock_12;
  h.Label.Time.mMinsKind = 2;
  EXPECT_TRUE(ScaleLine_Label_Fits(&h, 20, Seven_Each, nullptr));
  EXPECT_EQ(h.Label.Time.mMinsKind, 0);
  // A custom label empties its wider text first, then the other.
  ScaleLine cu = r->SRpt_Get_Dflt_ScaleLine(2);
  cu.Custom = 1;
  const UniChar pre[] = {'S', 'p', 'r', 'i', 'n', 't', ' ', 0}, suf[] = {'!', 0};
  memcpy(cu.Label.PrefixText, pre, sizeof pre);
  memcpy(cu.Label.SuffixText, suf, sizeof suf);
  EXPECT_TRUE(ScaleLine_Label_Fits(&cu, 30, Seven_Each, nullptr));
  EXPECT_EQ(cu.Label.PrefixText[0], 0);
  EXPECT_EQ(cu.Label.SuffixText[0], '!');
  EXPECT_EQ(cu.Label.StartNum, 1) << "the numbering is kept";
  EXPECT_FALSE(ScaleLine_Label_Fits(&cu, 10, Seven_Each, nullptr));
  Disp_Obj(r);
}

}  // namespace

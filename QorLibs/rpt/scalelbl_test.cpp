// Time-scale labels: one period of each unit written by the default label
// styles, weeks named by their last day, fiscal quarters and years from
// their start month, and custom running numbers that wrap at their limit.
#include <gtest/gtest.h>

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

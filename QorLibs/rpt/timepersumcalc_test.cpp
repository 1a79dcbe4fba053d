// Time-period sums computed from records: spans over several periods,
// spans reaching outside the schedule, milestones, one-ended and reversed
// spans, empty periods, several rows and items, number fields summed and
// other fields counted, items without a field, and recomputation after a
// change unless held.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <map>

#include "rpt_testkit.h"
#include "timepersum.h"

namespace {

bool Nil_Val(double v) { return v == NilDouble; }

// A report whose lines carry spans given by the test.
class cSpanRpt : public cTestRpt {
 public:
  std::map<int32_t, std::pair<DateTime, DateTime>> mSpans;
  bool SRpt_Get_Line_Span(int32_t aLine, DateTime *aStart, DateTime *aFinish) override {
    auto it = mSpans.find(aLine);
    if (it == mSpans.end()) return false;
    *aStart = it->second.first;
    *aFinish = it->second.second;
    return true;
  }
};

DateTime Timepersumcalc_D(int16_t m, int16_t d, int32_t y, int16_t aMins = 0) { return DateTime{Date_MDY_To_DayNum(m, d, y), aMins}; }
const DateTime kNone = {NilLong, NilShort};

struct Rec {
  double hours;   // nan: no value
  const char *name;
  DateTime start, finish;
  bool span;
};

// File "Jobs" (Hours, Name) and a report by months from January 2024 (26
// schedule columns) with a row of months (Hours, then the count of Names)
// and a row of years (Hours).
struct Jobs {
  cDB *db = nullptr;
  cSpanRpt *rpt = nullptr;
  uint16_t hours = 0, name = 0;
  explicit Jobs(const std::vector<Rec> &aRecs) {
    NumFmt_Set_Dflt_Syms();
    db = DB_Init_New(new cDB, nullptr, nullptr);
    cStr file("Jobs");
    db->DB_Add_File(0, new cDBFile, &file, true, true);
    hours = Add_Fld(db, 1, FldType_Number, "Hours")->mFldID;
    name = Add_Fld(db, 1, FldType_Text, "Name")->mFldID;
    cStr title("Schedule");
    rpt = static_cast<cSpanRpt *>(SRpt_Finish_New(new cSpanRpt, &title, db, 1));
    rpt->BaseUnits = 4;
    rpt->SchdlStart = Timepersumcalc_D(1, 1, 2024);
    rpt->SRpt_Schdl_Changed();
    rpt->TimePerSum = TimePerSum_New(new cTimePerSum, rpt);
    rpt->ShowTimePerSums = 1;
    cTimePerSum *s = rpt->TimePerSum;
    s->TimePerSum_Add_New_Row(int32_t(MaxLong), 4);
    s->TimePerSum_Add_New_Row(int32_t(MaxLong), 6);
    Months()->TimePerSumRow_Get_Item(1)->FileID = 1;
    Months()->TimePerSumRow_Get_Item(1)->FldID = hours;
    Months()->TimePerSumRow_Add_Item(2, 1, name, 0, 0);
    Years()->TimePerSumRow_Get_Item(1)->FileID = 1;
    Years()->TimePerSumRow_Get_Item(1)->FldID = hours;
    for (size_t i = 0; i < aRecs.size(); ++i) {
      uint16_t r = New_Rec(db, 1);
      char text[64];
      snprintf(text, sizeof text, "%.17g", aRecs[i].hours);
      if (!std::isnan(aRecs[i].hours)) Put_Text(db, 1, hours, r, text);
      if (aRecs[i].name) Put_Text(db, 1, name, r, aRecs[i].name);
      int32_t line = int32_t(i) + 1;
      rpt->SRpt_Set_RecID(r, line, false, false);
      if (aRecs[i].span) rpt->mSpans[line] = {aRecs[i].start, aRecs[i].finish};
    }
  }
  ~Jobs() {
    Disp_Obj(rpt);
    Disp_Obj(db);
  }
  TimePerSumRow *Months() { return rpt->TimePerSum->TimePerSum_Get_Row(1); }
  TimePerSumRow *Years() { return rpt->TimePerSum->TimePerSum_Get_Row(2); }
  // The values of an item's first aNum periods (all when 0), "-" for nil.
  static std::string Values(TimePerSumRow *aRow, int32_t aItem, int32_t aNum = 0) {
    std::string out;
    int32_t n = aRow->TimePerSumRow_Get_NumPeriods();
    for (int32_t p = 1; p <= (aNum ? aNum : n); ++p) {
      double v = aRow->TimePerSumRow_Get_Value(aItem, p);
      char text[32];
      snprintf(text, sizeof text, "%g", v);
      out += (p > 1 ? " " : "") + (Nil_Val(v) ? std::string("-") : std::string(text));
    }
    return out;
  }
};

TEST(TimePerSumCalc, EachRecordCountsInEveryPeriodItsSpanTouches) {
  struct Case {
    const char *what;
    Rec rec;
    const char *months;   // the Hours item by month (first 8 of 26)
    const char *years;
  } cases[] = {
      {"three months", {10, "a", Timepersumcalc_D(1, 15, 2024), Timepersumcalc_D(3, 10, 2024), true}, "10 10 10 - - - - -", "10 - -"},
      {"a finish on a month's first minute ends the month before",
       {5, "a", Timepersumcalc_D(3, 1, 2024), Timepersumcalc_D(4, 1, 2024), true}, "- - 5 - - - - -", "5 - -"},
      {"one minute into April reaches it", {5, "a", Timepersumcalc_D(3, 1, 2024), Timepersumcalc_D(4, 1, 2024, 1), true}, "- - 5 5 - - - -", "5 - -"},
      {"a milestone", {2, "a", Timepersumcalc_D(6, 5, 2024, 600), Timepersumcalc_D(6, 5, 2024, 600), true}, "- - - - - 2 - -", "2 - -"},
      {"no finish", {2, "a", Timepersumcalc_D(2, 29, 2024), kNone, true}, "- 2 - - - - - -", "2 - -"},
      {"no start", {2, "a", kNone, Timepersumcalc_D(7, 31, 2024), true}, "- - - - - - 2 -", "2 - -"},
      {"reversed", {4, "a", Timepersumcalc_D(3, 20, 2024), Timepersumcalc_D(1, 20, 2024), true}, "4 4 4 - - - - -", "4 - -"},
      {"from before the schedule", {7, "a", Timepersumcalc_D(11, 1, 2023), Timepersumcalc_D(2, 2, 2024), true}, "7 7 - - - - - -", "7 - -"},
      {"across years", {3, "a", Timepersumcalc_D(12, 1, 2024), Timepersumcalc_D(1, 15, 2025), true}, "- - - - - - - -", "3 3 -"},
      {"wholly before", {3, "a", Timepersumcalc_D(1, 1, 2020), Timepersumcalc_D(3, 1, 2020), true}, "- - - - - - - -", "- - -"},
      {"no span", {3, "a", kNone, kNone, false}, "- - - - - - - -", "- - -"},
      {"both ends nil", {3, "a", kNone, kNone, true}, "- - - - - - - -", "- - -"},
  };
  for (const Case &c : cases) {
    Jobs j({c.rec});
    j.rpt->SRpt_Regenerate_Sums(false);
    EXPECT_EQ(Jobs::Values(j.Months(), 1, 8), c.months) << c.what;
    EXPECT_EQ(Jobs::Values(j.Years(), 1), c.years) << c.what;
  }
}

TEST(TimePerSumCalc, RecordsAddUpNumbersSumAndOtherFieldsCount) {
  Jobs j({
      {10, "a", Timepersumcalc_D(1, 15, 2024), Timepersumcalc_D(3, 10, 2024), true},
      {2.5, "b", Timepersumcalc_D(2, 1, 2024), Timepersumcalc_D(2, 20, 2024), true},
      {NAN, "c", Timepersumcalc_D(3, 5, 2024), Timepersumcalc_D(3, 6, 2024), true},       // no hours: counted by Name only
      {-4, nullptr, Timepersumcalc_D(3, 1, 2024), Timepersumcalc_D(3, 2, 2024), true},   // no name
      {100, "e", kNone, kNone, false},                     // not scheduled
      {1, "f", Timepersumcalc_D(12, 31, 2026), Timepersumcalc_D(6, 1, 2027), true},      // past the last column (February 2026)
  });
  j.rpt->SRpt_Regenerate_Sums(false);
  std::string empty23;   // the 23 months after March: nothing, not even the unscheduled 100
  for (int i = 0; i < 23; ++i) empty23 += " -";
  EXPECT_EQ(Jobs::Values(j.Months(), 1), "10 12.5 6" + empty23);
  EXPECT_EQ(Jobs::Values(j.Months(), 2, 5), "1 2 2 - -");
  EXPECT_EQ(j.Months()->TimePerSumRow_Get_NumPeriods(), 26);
  EXPECT_EQ(Jobs::Values(j.Years(), 1), "8.5 - 1");
  // The month row's value lines are the schedule's columns.
  EXPECT_EQ(j.rpt->SRpt_DateTime_To_SchdlCol(Timepersumcalc_D(3, 1, 2024), nullptr), 3);

  // An item without a field, one of a gone field and one of another file
  // with no column of it give none; regeneration forgets MaxVal.
  TimePerSumRow *y = j.Years();
  y->TimePerSumRow_Add_Item(2, 0, 0, 0, 0);
  y->TimePerSumRow_Add_Item(3, 1, j.hours, 1, 0);
  y->TimePerSumRow_Add_Item(4, 2, 1, 0, 0);
  y->MaxVal = 3;
  j.rpt->SRpt_Regenerate_Sums(false);
  for (int32_t i = 2; i <= 4; ++i) EXPECT_EQ(Jobs::Values(y, i), "- - -") << i;
  EXPECT_EQ(Jobs::Values(y, 1), "8.5 - 1");
  EXPECT_EQ(y->MaxVal, NilDouble);
}

TEST(TimePerSumCalc, ChangedRecordsRecomputeUnlessHeldOrHidden) {
  Jobs j({{10, "a", Timepersumcalc_D(1, 15, 2024), Timepersumcalc_D(1, 20, 2024), true}});
  FakeView view;
  j.rpt->SRpt_Add_SRE(&view);
  j.rpt->SRpt_Regenerate_Sums(false);
  Put_Text(j.db, 1, j.hours, j.rpt->SRpt_Get_RecID(1), "30");
  cTimePerSum *s = j.rpt->TimePerSum;
  s->TimePerSum_Set_Hold(true, false, false);
  s->TimePerSum_Records_Changed();
  EXPECT_EQ(Jobs::Values(j.Months(), 1, 2), "10 -");
  s->TimePerSum_Set_Hold(false, false, false);
  j.rpt->ShowTimePerSums = 0;
  s->TimePerSum_Records_Changed();
  EXPECT_EQ(Jobs::Values(j.Months(), 1, 2), "10 -");
  j.rpt->ShowTimePerSums = 1;
  view.mCalls.clear();
  s->TimePerSum_Records_Changed();
  EXPECT_EQ(Jobs::Values(j.Months(), 1, 2), "30 -");
  EXPECT_NE(std::find(view.mCalls.begin(), view.mCalls.end(), "inval 6"), view.mCalls.end());
  j.rpt->SRpt_Remove_SRE(&view);
}

}  // namespace

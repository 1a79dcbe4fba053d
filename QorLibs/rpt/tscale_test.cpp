// The time scale as tables of cases: rounding, lengths, columns and periods
// both ways (no column 0), pixels, snapping, working time, the origin and
// column count, band heights, the default scale lines, custom numbering,
// the period walk and the scale-line stream.
#include <gtest/gtest.h>

#include "rpt_testkit.h"
#include "scaleitr.h"
#include "wrkcal.h"

namespace {

int32_t Tscale_D(int16_t m, int16_t d, int32_t y) { return Date_MDY_To_DayNum(m, d, y); }
DateTime DT(int16_t m, int16_t d, int32_t y, int16_t mins = 0) { return DateTime{Tscale_D(m, d, y), mins}; }

// A report whose schedule starts at aStart on scale aUnits.
cTestRpt *Sched(int16_t aUnits, DateTime aStart, bool aWork = false) {
  cTestRpt *r = New_Rpt();
  r->BaseUnits = aUnits;
  r->SchdlStart = aStart;
  r->WorkTimeOnly = aWork;
  r->SRpt_Schdl_Changed();
  return r;
}

std::string Tscale_S(const DateTime &d) {
  int16_t m = 0, dd = 0;
  int32_t y = 0;
  if (d.mDay == NilLong) return "nil";
  Date_DayNum_To_MDY(d.mDay, &m, &dd, &y);
  char buf[48];
  snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", int(y), m, dd, d.mMins / 60, d.mMins % 60);
  return buf;
}

TEST(TimeScale, Rounding) {
  // 1 January 2024 is a Monday; weeks start on Sunday (the defaults).
  struct Case {
    int16_t units;
    DateTime in;
    bool nearest;
    int16_t startMonth;
    const char *out;
    int32_t perNum;
  } cases[] = {
      {1, DT(1, 3, 2024, 630), true, 1, "2024-01-03 10:00", 0},
      {1, DT(1, 3, 2024, 631), true, 1, "2024-01-03 11:00", 0},
      {1, DT(1, 3, 2024, 1425), true, 1, "2024-01-03 24:00", 0},
      {1, DT(1, 3, 2024, 659), false, 1, "2024-01-03 10:00", 0},
      {2, DT(1, 3, 2024, 720), true, 1, "2024-01-03 00:00", 0},
      {2, DT(1, 3, 2024, 721), true, 1, "2024-01-04 00:00", 0},
      {3, DT(1, 3, 2024, 720), true, 1, "2023-12-31 00:00", 0},   // 3.5 days in: stays
      {3, DT(1, 3, 2024, 721), true, 1, "2024-01-07 00:00", 0},
      {4, DT(1, 31, 2024, 721), true, 1, "2024-01-01 00:00", 0},
      {5, DT(5, 20, 2024), false, 1, "2024-04-01 00:00", 0},
      {6, DT(5, 20, 2024), false, 1, "2024-01-01 00:00", 0},
      {7, DT(1, 15, 2024), false, 12, "2023-12-01 00:00", 1},
      {7, DT(3, 1, 2024), false, 12, "2024-03-01 00:00", 2},
      {7, DT(11, 30, 2024), false, 12, "2024-09-01 00:00", 4},
      {8, DT(2, 10, 2024), false, 4, "2023-04-01 00:00", 2024},
      {8, DT(4, 1, 2024), false, 4, "2024-04-01 00:00", 2025},
  };
  cTestRpt *r = Sched(3, DT(1, 1, 2024));
  for (const Case &c : cases) {
    DateTime d = c.in;
    int32_t per = 0;
    r->SRpt_Round_DateTime(c.units, &d, c.nearest, c.startMonth, &per);
    EXPECT_EQ(Tscale_S(d), c.out) << c.units << " " << Tscale_S(c.in);
    if (c.perNum) {
      EXPECT_EQ(per, c.perNum) << c.units << " " << Tscale_S(c.in);
    }
  }
  Disp_Obj(r);
}

TEST(TimeScale, ColumnsCountFromTheOriginWithNoColumnZero) {
  struct Case {
    int16_t scale;
    DateTime start;
    int32_t col;
    const char *colStart;
  } cases[] = {
      {4, DT(11, 14, 2023), 1, "2023-11-01 00:00"},
      {4, DT(11, 14, 2023), 3, "2024-01-01 00:00"},
      {4, DT(11, 14, 2023), -1, "2023-10-01 00:00"},
      {4, DT(11, 14, 2023), -13, "2022-10-01 00:00"},
      {1, DT(1, 3, 2024, 545), 1, "2024-01-03 09:00"},
      {1, DT(1, 3, 2024, 545), -1, "2024-01-03 08:00"},
      {1, DT(1, 3, 2024, 545), 17, "2024-01-04 01:00"},
      {2, DT(1, 3, 2024, 545), -2, "2024-01-01 00:00"},
      {3, DT(1, 3, 2024), 2, "2024-01-07 00:00"},
      {5, DT(5, 3, 2024), -1, "2024-01-01 00:00"},
      {5, DT(5, 3, 2024), 4, "2025-01-01 00:00"},
      {6, DT(5, 3, 2024), -2, "2022-01-01 00:00"},
  };
  for (const Case &c : cases) {
    cTestRpt *r = Sched(c.scale, c.start);
    DateTime d = r->SRpt_SchdlCol_To_DateTime(c.col);
    EXPECT_EQ(Tscale_S(d), c.colStart) << c.scale << " col " << c.col;
    int32_t rem = -1;
    EXPECT_EQ(r->SRpt_DateTime_To_SchdlCol(d, &rem), c.col) << c.scale << " col " << c.col;
    EXPECT_EQ(rem, 0);
    DateTime later = DateTime_Add_Mins(d.mDay, d.mMins, 10);
    EXPECT_EQ(r->SRpt_DateTime_To_SchdlCol(later, &rem), c.col);
    EXPECT_EQ(rem, 10);
    DateTime before = DateTime_Add_Mins(d.mDay, d.mMins, -1);
    int32_t prev = r->SRpt_DateTime_To_SchdlCol(before, &rem);
    EXPECT_EQ(prev, c.col == 1 ? -1 : c.col - 1) << c.scale << " col " << c.col;
    Disp_Obj(r);
  }
}

TEST(TimeScale, PeriodsOfOtherUnits) {
  cTestRpt *r = Sched(4, DT(1, 15, 2024));   // origin 1 January 2024
  struct Case {
    int16_t units, startMonth;
    int32_t n;
    const char *start;
  } cases[] = {
      {7, 12, 1, "2023-12-01 00:00"}, {7, 12, 2, "2024-03-01 00:00"}, {7, 12, 3, "2024-06-01 00:00"},
      {7, 12, 4, "2024-09-01 00:00"}, {7, 12, -1, "2023-09-01 00:00"}, {8, 4, 1, "2023-04-01 00:00"},
      {8, 4, 2, "2024-04-01 00:00"},  {2, 1, 32, "2024-02-01 00:00"},   {2, 1, -1, "2023-12-31 00:00"},
      {9, 1, 61, "2024-01-01 01:00"}, {3, 1, 1, "2023-12-31 00:00"},
  };
  for (const Case &c : cases) {
    DateTime d = r->SRpt_Period_To_DateTime(c.units, c.n, c.startMonth);
    EXPECT_EQ(Tscale_S(d), c.start) << c.units << " " << c.n;
    EXPECT_EQ(r->SRpt_DateTime_To_Period(c.units, d, false, c.startMonth), c.n) << c.units << " " << c.n;
  }
  EXPECT_EQ(r->SRpt_Get_Units_Minutes(DT(2, 5, 2024), 4, 1), 29 * 1440);
  EXPECT_EQ(r->SRpt_Get_Units_Minutes(DT(2, 5, 2024), 7, 12), (31 + 29 + 31) * 1440 - 31 * 1440 + 31 * 1440);
  EXPECT_EQ(r->SRpt_Get_Units_Minutes(DT(2, 5, 2024), 6, 1), 366 * 1440);
  EXPECT_EQ(r->SRpt_Get_Units_Minutes(DT(2, 5, 2024), 11, 1), 0);
  // 26 month columns: 2024 and two months of 2025.
  EXPECT_EQ(r->SRpt_Get_NumPeriods(6, 1), 3);
  EXPECT_EQ(r->SRpt_Get_NumPeriods(4, 1), 26);
  Disp_Obj(r);
}

TEST(TimeScale, PixelsAndSnapping) {
  cTestRpt *r = Sched(3, DT(1, 3, 2024));   // week columns of 28 pixels from Sunday 31 December
  DateTime o = r->SchdlOrigin;
  struct Case {
    int32_t mins;
    int16_t x;
  } toX[] = {{5040, 14}, {180, 0}, {181, 1}, {10080, 28}, {-1, 0}, {-181, -1}, {-10080, -28}, {20160 + 360, 57},
             // 1200 weeks either way lie beyond the pixels, still off the edge and never nil
             {-10080 * 1200, NilShort + 1}, {10080 * 1200, MaxShort}};
  for (const auto &c : toX)
    EXPECT_EQ(r->SRpt_DateTime_To_X(1, DateTime_Add_Mins(o.mDay, o.mMins, c.mins)), c.x) << c.mins;
  struct ColCase {
    int32_t first;
    int16_t x;
    int32_t col;
  } toCol[] = {{1, 0, 1}, {1, 27, 1}, {1, 28, 2}, {1, -1, -1}, {1, -28, -1}, {1, -29, -2},
               {3, -28, 2}, {3, -56, 1}, {3, -57, -1}, {1, NilShort, NilLong}};
  for (const auto &c : toCol) EXPECT_EQ(r->SRpt_X_To_SchdlCol(c.first, c.x), c.col) << c.first << " " << c.x;
  EXPECT_EQ(Tscale_S(r->SRpt_X_To_DateTime(1, 14)), "2024-01-03 12:00");
  EXPECT_EQ(Tscale_S(r->SRpt_X_To_DateTime(2, -28)), "2023-12-31 00:00");
  Disp_Obj(r);

  cTestRpt *h = Sched(1, DT(1, 3, 2024, 480));   // hours from 8:00, snapping to 15 minutes
  struct SnapCase {
    int16_t mins;
    const char *out;
  } snaps[] = {{607, "2024-01-03 10:00"}, {608, "2024-01-03 10:15"}, {622, "2024-01-03 10:15"},
               {623, "2024-01-03 10:30"}, {470, "2024-01-03 07:45"}};
  for (const auto &c : snaps) EXPECT_EQ(Tscale_S(h->SRpt_Snap_DateTime(DT(1, 3, 2024, c.mins))), c.out) << c.mins;
  h->SnapOn = 0;
  EXPECT_EQ(Tscale_S(h->SRpt_Snap_DateTime(DT(1, 3, 2024, 607))), "2024-01-03 10:07");
  h->SchdlBeforeRptCol = 0;   // no schedule: every conversion is nil
  EXPECT_EQ(h->SRpt_DateTime_To_SchdlCol(DT(1, 3, 2024), nullptr), NilLong);
  EXPECT_EQ(h->SRpt_DateTime_To_X(1, DT(1, 3, 2024)), NilShort);
  EXPECT_TRUE(DateTime_Is_Nil(h->SRpt_SchdlCol_To_DateTime(2)));
  Disp_Obj(h);
}

TEST(TimeScale, WorkingTimeSkipsWeekendsAndNightHours) {
  cTestRpt *d = Sched(2, DT(1, 1, 2024), true);   // Monday
  const char *days[] = {"2024-01-01", "2024-01-02", "2024-01-03", "2024-01-04", "2024-01-05", "2024-01-08"};
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(Tscale_S(d->SRpt_SchdlCol_To_DateTime(c)).substr(0, 10), days[c - 1]) << c;
  EXPECT_EQ(Tscale_S(d->SRpt_SchdlCol_To_DateTime(-1)).substr(0, 10), "2023-12-29");
  EXPECT_EQ(d->SRpt_DateTime_To_SchdlCol(DT(1, 6, 2024, 600), nullptr), 6);   // Saturday: next Monday
  EXPECT_EQ(d->SRpt_DateTime_To_SchdlCol(DT(12, 29, 2023), nullptr), -1);
  Disp_Obj(d);

  cTestRpt *h = Sched(1, DT(1, 1, 2024, 540), true);   // Monday 9:00, 8 working hours a day
  EXPECT_EQ(h->WorkWeek[WW_WorkHours], 8);
  struct Case {
    int32_t col;
    const char *at;
  } cases[] = {{1, "2024-01-01 09:00"}, {8, "2024-01-01 16:00"}, {9, "2024-01-02 09:00"},
               {41, "2024-01-08 09:00"}, {-1, "2023-12-29 16:00"}};
  for (const auto &c : cases) {
    EXPECT_EQ(Tscale_S(h->SRpt_SchdlCol_To_DateTime(c.col)), c.at) << c.col;
    EXPECT_EQ(h->SRpt_DateTime_To_SchdlCol(h->SRpt_SchdlCol_To_DateTime(c.col), nullptr), c.col);
  }
  EXPECT_EQ(h->SRpt_DateTime_To_SchdlCol(DT(1, 1, 2024, 1100), nullptr), 9);   // after hours: next morning
  EXPECT_EQ(h->SRpt_Count_WorkTime(DT(1, 1, 2024, 540), DT(1, 8, 2024, 600), 1), 41);
  DateTime sat = DT(1, 6, 2024, 600);
  h->SRpt_Move_Into_WorkTime(&sat);
  EXPECT_EQ(Tscale_S(sat), "2024-01-08 09:00");
  Disp_Obj(h);
}

// A database with a work calendar: Monday to Friday 8-12 and 13-17.
class cTscaleCalDB : public cDB {
 public:
  cWrkCal *mCal = nullptr;
  cWrkCal *DB_Get_WrkCal() override { return mCal; }
  void Obj_Dispose() override {
    Disp_Obj(mCal);
    cDB::Obj_Dispose();
  }
};

// Working time is counted by the report's own week (9:00-17:00, Monday to
// Friday), as its working-time columns are laid out: a work calendar, with
// other hours and a holiday, changes no count.
TEST(TimeScale, WorkingTimeCountsTheReportsOwnWeek) {
  cTscaleCalDB *db = static_cast<cTscaleCalDB *>(DB_Init_New(new cTscaleCalDB, nullptr, nullptr));
  ASSERT_NE(db, nullptr);
  cTestRpt *r = New_Rpt(db, 1);
  r->BaseUnits = 1;
  r->WorkTimeOnly = 1;
  r->SRpt_Schdl_Changed();
  DateTime from = DT(1, 1, 2024, 540), to = DT(1, 8, 2024, 600);
  EXPECT_EQ(r->SRpt_Count_WorkTime(from, to, 1), 41);
  EXPECT_EQ(r->SRpt_Count_WorkTime(from, to, 2), 6);
  db->mCal = WrkCal_New(new cWrkCal);
  WrkDay holiday = {};
  for (WrkIntv &i : holiday.mIntv) i = WrkIntv{NilShort, NilShort};
  ASSERT_TRUE(db->mCal->WrkCal_Set_Day(Tscale_D(1, 3, 2024), holiday));
  EXPECT_EQ(r->SRpt_Count_WorkTime(from, to, 1), 41);
  EXPECT_EQ(r->SRpt_Count_WorkTime(from, to, 2), 6);
  Disp_Obj(r);
  Disp_Obj(db);
}

// The columns of the working-time scales are the report's working week, so
// a schedule ending on Friday has its last column on Friday whatever the
// work calendar holds (here Wednesday off).
TEST(TimeScale, WorkingTimeColumnsReachTheEndThroughACalendarHoliday) {
  cTscaleCalDB *db = static_cast<cTscaleCalDB *>(DB_Init_New(new cTscaleCalDB, nullptr, nullptr));
  ASSERT_NE(db, nullptr);
  db->mCal = WrkCal_New(new cWrkCal);
  WrkDay holiday = {};
  for (WrkIntv &i : holiday.mIntv) i = WrkIntv{NilShort, NilShort};
  ASSERT_TRUE(db->mCal->WrkCal_Set_Day(Tscale_D(1, 3, 2024), holiday));
  struct Case {
    int16_t scale;
    const char *last;
  } cases[] = {{1, "2024-01-05 16:00"}, {2, "2024-01-05 00:00"}};
  for (const Case &c : cases) {
    cTestRpt *r = New_Rpt(db, 1);
    r->BaseUnits = c.scale;
    r->WorkTimeOnly = 1;
    r->SchdlStart = DT(1, 1, 2024, 540);
    r->SchdlEnd = DT(1, 5, 2024);
    r->NumSchdlCols = NilLong;
    r->SRpt_Schdl_Changed();
    EXPECT_EQ(Tscale_S(r->SRpt_SchdlCol_To_DateTime(r->NumSchdlCols)), c.last) << c.scale;
    Disp_Obj(r);
  }
  Disp_Obj(db);
}

TEST(TimeScale, OriginAndColumnCountFollowTheEnd) {
  struct Case {
    int16_t scale;
    DateTime start, end;
    const char *origin;
    int32_t cols;
  } cases[] = {
      {1, DT(1, 3, 2024, 545), DT(1, 3, 2024, 600), "2024-01-03 09:00", 15},
      {2, DT(1, 3, 2024, 545), DT(1, 9, 2024, 1), "2024-01-03 00:00", 8},
      {3, DT(1, 3, 2024), DT(1, 20, 2024), "2023-12-31 00:00", 3},
      {4, DT(11, 14, 2023), DT(2, 1, 2024), "2023-11-01 00:00", 4},
      {5, DT(5, 3, 2024), DT(1, 1, 2025), "2024-04-01 00:00", 4},
      {6, DT(5, 3, 2024), DT(1, 1, 2026), "2024-01-01 00:00", 3},
  };
  for (const Case &c : cases) {
    cTestRpt *r = New_Rpt();
    r->BaseUnits = c.scale;
    r->SchdlStart = c.start;
    r->SchdlEnd = c.end;
    r->NumSchdlCols = NilLong;
    r->SRpt_Schdl_Changed();
    EXPECT_EQ(Tscale_S(r->SchdlOrigin), c.origin) << c.scale;
    EXPECT_EQ(r->NumSchdlCols, c.cols) << c.scale;
    Disp_Obj(r);
  }
}

TEST(TimeScale, DefaultScaleLinesAndBandHeights) {
  cTestRpt *r = New_Rpt();
  const int32_t lines[7] = {0, 2, 3, 2, 2, 2, 1};
  const int16_t units2[7] = {0, 2, 2, 4, 6, 6, 0};
  for (int16_t s = 1; s <= 6; ++s) {
    cScaleLineTbl *top = cSRpt::SRpt_Get_ScaleLineTbl(r->ScaleTbl, s);
    cScaleLineTbl *bot = cSRpt::SRpt_Get_ScaleLineTbl(r->BotScaleTbl, s);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(top->ScaleLineTbl_Get_NumLines(), lines[s]) << s;
    EXPECT_EQ(top->ScaleLineTbl_Get_BaseLine(), 1);
    EXPECT_EQ(top->ScaleLineTbl_Get_Line(1)->Units, s);
    EXPECT_EQ(top->ScaleLineTbl_Get_Line(1)->ShowGrid, 1);
    if (lines[s] > 1) {
      EXPECT_EQ(top->ScaleLineTbl_Get_Line(2)->Units, units2[s]) << s;
      EXPECT_EQ(top->ScaleLineTbl_Get_Line(2)->ShowGrid, 0);
    }
    EXPECT_EQ(bot->ScaleLineTbl_Get_NumLines(), 1);
    EXPECT_EQ(bot->ScaleLineTbl_Get_Line(1)->ShowGrid, 0);
  }
  EXPECT_EQ(r->TopScaleHth, 32);   // the week scale's two lines of 16
  cScaleLineTbl *top = r->SRpt_Get_TopLineTbl();
  top->ScaleLineTbl_Fit_Hth(20);
  EXPECT_EQ(top->ScaleLineTbl_Get_Line(2)->Hth, 16);
  EXPECT_EQ(top->ScaleLineTbl_Get_Line(1)->Hth, 4);
  top->ScaleLineTbl_Get_Line(1)->Hth = 16;
  top->ScaleLineTbl_Fit_Hth(40);
  EXPECT_EQ(top->ScaleLineTbl_Get_Line(1)->Hth, 24);
  top->ScaleLineTbl_Delete_Line(1);   // the base line stays
  EXPECT_EQ(top->ScaleLineTbl_Get_NumLines(), 2);
  EXPECT_FALSE(top->ScaleLineTbl_Move_Line(1, 2));
  EXPECT_TRUE(top->ScaleLineTbl_Move_Line(1, 3));
  EXPECT_EQ(top->ScaleLineTbl_Get_BaseLine(), 2);
  EXPECT_FALSE(top->ScaleLineTbl_Move_Line(5, 1));
  Disp_Obj(r);
}

TEST(TimeScale, CustomNumbering) {
  struct Case {
    int16_t start, step, limit, restart;
    std::vector<int32_t> nums;
  } cases[] = {
      {1, 1, 4, 1, {1, 2, 3, 4, 1, 2, 3, 4, 1}},
      {1, 1, NilShort, NilShort, {1, 2, 3, 4, 5, 6}},
      {7, 0, 9, 1, {7, 7, 7, 7}},
      {10, -2, 4, 10, {10, 8, 6, 4, 10, 8, 6, 4}},
      {1, 2, 50, 1, {1, 3, 5, 7}},
      {1, 1, 3, 5, {1, 2, 3, 5, 6, 7}},   // a restart beyond the limit counts on
      {5, 1, 2, 1, {5, 6, 7, 8}},         // stepping away from the limit never wraps
  };
  for (const Case &c : cases) {
    LabelStl s = {};
    s.StartNum = c.start;
    s.StepNum = c.step;
    s.LimitNum = c.limit;
    s.RestartNum = c.restart;
    std::vector<int32_t> got;
    for (size_t i = 1; i <= c.nums.size(); ++i) got.push_back(ScaleLine_Custom_Num(s, int32_t(i)));
    EXPECT_EQ(got, c.nums) << c.start << " " << c.step << " " << c.limit << " " << c.restart;
  }
}

struct Walked {
  std::vector<std::pair<int, int>> edges;
  std::vector<std::string> starts;
};

bool Collect(cScaleLineTbl *, int32_t, const Rect &aPer, const Rect &, const DateTime &aStart, void *aArg) {
  Walked *w = static_cast<Walked *>(aArg);
  w->edges.push_back({aPer.left, aPer.right});
  w->starts.push_back(Tscale_S(aStart).substr(0, 10));
  return true;
}

TEST(TimeScale, ThePeriodWalkSharesBoundaryPixels) {
  cTestRpt *r = Sched(3, DT(1, 3, 2024));   // weeks of 28 from 31 December 2023
  cScaleLineTbl *top = r->SRpt_Get_TopLineTbl();
  Walked base, months;
  Rect band{100, 0, 200, 16};
  ScaleLineTbl_Walk_Line(r, top, 1, band, band, 1, true, Collect, &base);
  EXPECT_EQ(base.edges, (std::vector<std::pair<int, int>>{{100, 129}, {128, 157}, {156, 185}, {184, 213}}));
  EXPECT_EQ(base.starts.front(), "2023-12-31");
  EXPECT_EQ(base.starts[1], "2024-01-07");
  ScaleLineTbl_Walk_Line(r, top, 2, band, band, 1, false, Collect, &months);
  ASSERT_GE(months.edges.size(), 2u);
  EXPECT_EQ(months.starts[0], "2023-12-01");
  EXPECT_EQ(months.starts[1], "2024-01-01");
  // The month line's first boundary: 1 January lies a day after the origin.
  EXPECT_EQ(months.edges[0].second, 100 + 4 + 1);
  r->UnitWth[3] = 0;   // a broken width ends the walk instead of looping
  Walked none;
  ScaleLineTbl_Walk_Line(r, top, 1, band, band, 1, true, Collect, &none);
  EXPECT_LE(none.edges.size(), 101u);
  Disp_Obj(r);
}

void Band_Line(cScaleLineTbl *, int32_t aLine, const Rect &aRect, const Rect &aClip, void *aArg, int32_t) {
  auto *out = static_cast<std::vector<std::vector<int>> *>(aArg);
  out->push_back({aLine, aRect.left, aRect.top, aRect.right, aRect.bottom, aClip.top, aClip.bottom});
}

// The top band stacks upward from its bottom, the bottom band downward from
// its top; neighbouring lines share their boundary row.
TEST(TimeScale, BandsStackTheirLines) {
  cTestRpt *r = New_Rpt();   // weeks: top lines 16 and 16, bottom line 16
  std::vector<std::vector<int>> top, bot, scrolled;
  Rect band{0, 100, 300, 133};
  r->SRpt_Walk_TopScale(Band_Line, band, &top, 0, 0, 0);
  EXPECT_EQ(top, (std::vector<std::vector<int>>{{1, 0, 116, 300, 133, 116, 133}, {2, 0, 100, 300, 117, 100, 117}}));
  Rect l2 = r->SRpt_Get_TopScaleLine_Rect(band, 0, 2);
  EXPECT_EQ(l2.top, 100);
  EXPECT_EQ(l2.bottom, 117);
  r->SRpt_Walk_TopScale(Band_Line, band, &scrolled, 10, 5, 0);
  EXPECT_EQ(scrolled[1], (std::vector<int>{2, -10, 95, 290, 112, 100, 112}));
  Rect low{0, 400, 300, 420};
  r->SRpt_Walk_BotScale(Band_Line, low, &bot, 0, 0, 0);
  EXPECT_EQ(bot, (std::vector<std::vector<int>>{{1, 0, 400, 300, 417, 400, 417}}));
  EXPECT_EQ(r->SRpt_Get_BotScaleLine_Rect(low, 0, 1).bottom, 417);
  EXPECT_EQ(r->SRpt_Get_BotScaleLine_Rect(low, 0, 2).bottom, 0);
  Disp_Obj(r);
}

TEST(TimeScale, ScaleLineTablesRoundTripWithEveryLabelKind) {
  cTestRpt *r = New_Rpt();
  cScaleLineTbl *t = ScaleLineTbl_New(new cScaleLineTbl, 2);
  for (int16_t u = 1; u <= 8; ++u) t->ScaleLineTbl_Set_Line(u, r->SRpt_Get_Dflt_ScaleLine(u));
  ScaleLine custom = r->SRpt_Get_Dflt_ScaleLine(2);
  custom.Custom = 1;
  custom.Label.StartNum = 3;
  custom.Label.LimitNum = 9;
  const char16_t *longText = u"ABCDEFGHIJKLMN";
  for (int i = 0; i < 14; ++i) custom.Label.PrefixText[i] = longText[i];
  t->ScaleLineTbl_Set_Line(9, custom);
  t->ScaleLineTbl_Get_Line(3)->Label.WeekNum = 1;
  Bytes b = Stream_Of(t);
  {
    DocState doc;
    cMemRWBf *buf = Reader_Of(b);
    cScaleLineTbl *back = static_cast<cScaleLineTbl *>(buf->RWBf_Get_Obj(new cScaleLineTbl));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ScaleLineTbl_Get_NumLines(), 9);
    EXPECT_EQ(Stream_Of(back), b);
    EXPECT_EQ(back->ScaleLineTbl_Get_Line(3)->Label.WeekNum, 1);
    EXPECT_EQ(back->ScaleLineTbl_Get_Line(9)->Label.PrefixText[13], u'N');
    EXPECT_EQ(back->ScaleLineTbl_Get_Line(9)->Label.PrefixText[14], 0);
    for (size_t n = 0; n < b.size(); ++n) {
      cMemRWBf *cut = Reader_Of(Bytes(b.begin(), b.begin() + long(n)));
      EXPECT_EQ(cut->RWBf_Get_Obj(new cScaleLineTbl), nullptr) << n;
      Disp_Obj(cut);
    }
    Disp_Obj(back);
    Disp_Obj(buf);
  }
  // A stored prefix of 20 characters comes back as its first 14; a unit
  // outside 1..8 becomes the table's scale.
  RptFix f(false);
  f.Tag(ScaleLineTbl_Type).U16(101).I16(4).U32(1);
  f.I16(40).Coord(16).Stl(0, 9, 0, 1, 0, 0, 0).U8(1).I16(1).I16(1).I16(NilShort).I16(NilShort);
  f.Str(u"ABCDEFGHIJKLMNOPQRST").Str(u"");
  f.I16(NilShort).U32(uint32_t(NilLong)).I16(NilShort).U8(1).U8(1).U8(1);
  DocState doc;
  cMemRWBf *buf = Reader_Of(f.mB);
  cScaleLineTbl *back = static_cast<cScaleLineTbl *>(buf->RWBf_Get_Obj(new cScaleLineTbl));
  ASSERT_NE(back, nullptr);
  ScaleLine *l = back->ScaleLineTbl_Get_Line(1);
  EXPECT_EQ(l->Units, 4);
  EXPECT_EQ(l->Label.PrefixText[13], u'N');
  EXPECT_EQ(l->Label.PrefixText[14], 0);
  Disp_Obj(back);
  Disp_Obj(buf);
  Disp_Obj(t);
  Disp_Obj(r);
}

}  // namespace

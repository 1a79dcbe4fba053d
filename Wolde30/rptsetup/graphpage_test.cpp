// The Graph page model: a new report's defaults, setup from a report and
// apply back, the finish date and the duration ending the period in turn,
// the size entries' floors and refusals, the non-work choices per unit, and
// the working list that reaches the report only on apply.
#include <gtest/gtest.h>

#include "graphpage.h"
#include "imsrpt_testkit.h"
#include "numfmt.h"
#include "rptsetup.h"
#include "rptsetup_testkit.h"

namespace {

GrBarLine Def(int16_t aGraphLine) {
  GrBarLine d;
  GrBarLine_Clear(&d);
  d.GraphLine = aGraphLine;
  return d;
}

TEST(GraphPage, DefaultsWithoutAReport) {
  GraphPage p;
  GraphPage_Setup(&p, nullptr, 20000);
  EXPECT_EQ(p.Units, 3);
  EXPECT_EQ(p.Start.mDay, 20000 - 31);
  EXPECT_EQ(p.Start.mMins, 0);
  EXPECT_EQ(p.Finish.mDay, NilLong);
  EXPECT_EQ(p.Duration, 26);
  EXPECT_TRUE(p.HorzGrid && p.VertGrid && p.CurDateLine);
  EXPECT_EQ(p.LineSize, 3);
  EXPECT_EQ(p.LinePat, 0);
  EXPECT_EQ(p.LineColor, 4u);
  EXPECT_EQ(p.BarLineHth, 20);
  EXPECT_EQ(p.NonWork, 1);
  ASSERT_NE(p.Bars, nullptr);
  EXPECT_EQ(p.Bars->mNumLines, 0);
}

TEST(GraphPage, FinishAndDurationTakeTurnsAndSizesAreFloored) {
  NumFmt_Set_Dflt_Syms();
  GraphPage p;
  GraphPage_Setup(&p, nullptr, 20000);
  GraphPage_Type_Finish(&p, 20100);
  EXPECT_EQ(p.Duration, NilLong);
  EXPECT_EQ(p.Finish.mDay, 20100);
  GraphPage_Type_Duration(&p, 10);
  EXPECT_EQ(p.Finish.mDay, NilLong);
  EXPECT_EQ(p.Duration, 10);
  struct Case {
    const char *text;
    GraphEntry entry;
    int16_t size, hth;
  } cases[] = {
      {"5", GraphEntry_Taken, 5, 5},
      {"0", GraphEntry_Taken, 1, 20},       // below 1: the line 1, the bar line 20
      {"-3", GraphEntry_Taken, 1, 20},
      {"32767", GraphEntry_Taken, 32767, 32767},
      {"32768", GraphEntry_Invalid, 32767, 32767},   // refused, not wrapped: the last value stays
      {"70000", GraphEntry_Invalid, 32767, 32767},
      {"tall", GraphEntry_Invalid, 32767, 32767},
  };
  for (const Case &c : cases) {
    cStr t(c.text);
    EXPECT_EQ(GraphPage_Type_LineSize(&p, &t), c.entry) << c.text;
    EXPECT_EQ(GraphPage_Type_BarLineHth(&p, &t), c.entry) << c.text;
    EXPECT_EQ(p.LineSize, c.size) << c.text;
    EXPECT_EQ(p.BarLineHth, c.hth) << c.text;
  }
  // Hide/shade (choice 2) for hours and days, shade all (3) for days only.
  const char *enabled[] = {"AA", "AA", "..", "..", "..", ".."};
  for (int16_t u = 1; u <= 6; ++u) {
    std::string got;
    got += GraphPage_NonWork_Enabled(u, 2) ? 'A' : '.';
    got += GraphPage_NonWork_Enabled(u, 3) ? 'A' : '.';
    EXPECT_EQ(got, u == 1 ? std::string("A.") : std::string(enabled[u - 1])) << u;
  }
}

TEST(GraphPage, WorkingListReachesTheReportOnlyOnApply) {
  DBDocState state;
  cDB *db = Sample_DB();
  cIMSRpt *rpt = IMSRpt_New(db, kTasks);
  IMSRpt_Make_BarDefTbl(rpt);
  rpt->BarDefTbl->GrBarLineTL_Insert_New(Def(1), 0);
  rpt->BarDefTbl->GrBarLineTL_Insert_New(Def(2), 0);
  rpt->BarRowHth = 24;
  rpt->ShadeAllNonWork = 1;
  rpt->SchdlEnd = DateTime{17000, 0};
  GraphPage p;
  GraphPage_Setup(&p, rpt, 20000);
  EXPECT_EQ(p.BarLineHth, 24);
  EXPECT_EQ(p.NonWork, 3);
  EXPECT_EQ(p.Duration, NilLong);
  ASSERT_EQ(p.Bars->mNumLines, 2);
  p.Bars->GrBarLineTL_Delete_Line(1);
  EXPECT_EQ(rpt->BarDefTbl->mNumLines, 2);   // the report's list is untouched
  p.BarLineHth = 30;
  p.NonWork = 2;
  GraphPage_Apply(&p, rpt);
  EXPECT_EQ(rpt->BarRowHth, 30);
  EXPECT_TRUE(rpt->WorkTimeOnly);
  EXPECT_FALSE(rpt->ShadeAllNonWork);
  ASSERT_NE(rpt->BarDefTbl, nullptr);
  ASSERT_EQ(rpt->BarDefTbl->mNumLines, 1);
  EXPECT_EQ(rpt->BarDefTbl->GrBarLineTL_Entry(1)->Line.GraphLine, 2);
  EXPECT_NE(rpt->BarDefTbl, p.Bars);   // a duplicate, not the page's own
  p.Bars->GrBarLineTL_Clear();
  GraphPage_Apply(&p, rpt);
  EXPECT_EQ(rpt->BarDefTbl, nullptr);   // every definition deleted: no list
  Disp_Obj(db);
}

// A finish date typed on the page ends the schedule there, in every unit:
// the report's last column holds the finish once the time scale is worked
// out again (as Report Setup's regeneration does); a duration typed after
// it counts the columns again.
TEST(GraphPage, AFinishDateEndsTheScheduleThere) {
  DBDocState state;
  cDB *db = Sample_DB();
  cIMSRpt *rpt = IMSRpt_New(db, kTasks);
  const int32_t start = Date_MDY_To_DayNum(1, 3, 2024), finish = Date_MDY_To_DayNum(3, 13, 2024);
  for (int16_t units = 2; units <= 4; ++units) {
    GraphPage p;
    GraphPage_Setup(&p, rpt, start + 31);
    p.Units = units;
    p.Start = DateTime{start, 0};
    GraphPage_Type_Finish(&p, finish);
    GraphPage_Apply(&p, rpt);
    rpt->SRpt_Schdl_Changed();
    EXPECT_EQ(rpt->SRpt_DateTime_To_SchdlCol(DateTime{finish, 0}, nullptr), rpt->NumSchdlCols) << units;
    GraphPage_Setup(&p, rpt, start + 31);
    EXPECT_EQ(p.Finish.mDay, finish) << units;
    GraphPage_Type_Duration(&p, 7);
    GraphPage_Apply(&p, rpt);
    rpt->SRpt_Schdl_Changed();
    EXPECT_EQ(rpt->NumSchdlCols, 7) << units;
  }
  Disp_Obj(db);
}

}  // namespace

// Report Setup carries the Graph page: its working list and timeline reach
// the report on Apply, and a dialog closed without Apply leaves them.
TEST(GraphPage, ReportSetupAppliesItOnlyOnApply) {
  cIMDB *db = Jobs_DB(3);
  cIMSRpt *rpt = IMSRpt_New(db, 1);
  rpt->SRpt_Add_FldCol(1, Job_Name, 1);
  RptSetup_Install_Regen([](cIMSRpt *, bool) {});
  {
    cRptSetup d;
    d.RptSetup_Init(db, rpt, RptSetupPage_Graph);
    ASSERT_NE(d.mGraph.Bars, nullptr);
    EXPECT_EQ(d.mGraph.Bars->mNumLines, 0);
    d.mGraph.Bars->GrBarLineTL_Insert_New(Def(2), 1);
    cStr hth("30");
    ASSERT_EQ(GraphPage_Type_BarLineHth(&d.mGraph, &hth), GraphEntry_Taken);
    d.RptSetup_Close();
  }
  EXPECT_EQ(rpt->BarDefTbl, nullptr);
  EXPECT_EQ(rpt->BarRowHth, 20);
  {
    cRptSetup d;
    d.RptSetup_Init(db, rpt, RptSetupPage_Graph);
    d.mGraph.Bars->GrBarLineTL_Insert_New(Def(2), 1);
    cStr hth("30");
    ASSERT_EQ(GraphPage_Type_BarLineHth(&d.mGraph, &hth), GraphEntry_Taken);
    ASSERT_TRUE(d.RptSetup_Apply());
    ASSERT_NE(rpt->BarDefTbl, nullptr);
    EXPECT_NE(rpt->BarDefTbl, d.mGraph.Bars) << "the report takes a duplicate";
    ASSERT_EQ(rpt->BarDefTbl->mNumLines, 1);
    EXPECT_EQ(rpt->BarDefTbl->GrBarLineTL_Entry(1)->Line.GraphLine, 2);
    EXPECT_EQ(rpt->BarRowHth, 30);
  }
  // Opened again, the page shows the report's list; emptied and applied,
  // the report keeps none.
  {
    cRptSetup d;
    d.RptSetup_Init(db, rpt, RptSetupPage_Graph);
    ASSERT_EQ(d.mGraph.Bars->mNumLines, 1);
    d.mGraph.Bars->GrBarLineTL_Clear();
    ASSERT_TRUE(d.RptSetup_Apply());
    EXPECT_EQ(rpt->BarDefTbl, nullptr);
  }
  RptSetup_Install_Regen(nullptr);
  Disp_Obj(db);
}

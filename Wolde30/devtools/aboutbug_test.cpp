// The debug menu's report commands, read through a trace sink.
#include "aboutbug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bug.h"
#include "imsrpt_testkit.h"

namespace {
std::vector<std::string> gLines;
void Sink(const char *aLine) { gLines.emplace_back(aLine); }

// The lines of one command with the debug mode on (and it off again after).
std::vector<std::string> Aboutbug_Lines_Of(int16_t aCmd, cIMSRpt *aRpt, bool aMain) {
  gLines.clear();
  const uint8_t was = wBugMode;
  wBugMode = 1;
  BugMon_Set_Sink(Sink);
  if (aMain) AppBug_Main_Cmd(aCmd, aRpt);
  else AppBug_IMSRpt_Cmd(aCmd, aRpt);
  BugMon_Set_Sink(nullptr);
  wBugMode = was;
  return gLines;
}

bool Aboutbug_Has(const std::vector<std::string> &aLines, const std::string &aText) {
  for (const std::string &l : aLines)
    if (l.find(aText) != std::string::npos) return true;
  return false;
}
}  // namespace

TEST(AppBug, ReportCommandsTrace) {
  RptDoc doc(false);
  cIMSRpt *rpt = Read_IMRpt(IMRpt_Fixture(false));
  ASSERT_NE(rpt, nullptr);
  struct Case {
    int16_t cmd;
    bool main;
    const char *text;
  } cases[] = {
      {2200, true, "Dump IMSRpt, IMSRE"},
      {2201, true, "Do_AppBug_Main_BugMenu - "},
      {2250, false, "Dump Front IMSRpt:"},
      {2251, false, "LineHthTbl"},
      {2252, false, "Dump DBSearch"},
      {2253, false, "Dump DBSort"},
      {2206, false, "Do_AppBug_IMSRpt_BugMenu - "},
  };
  for (const Case &c : cases) EXPECT_TRUE(Aboutbug_Has(Aboutbug_Lines_Of(c.cmd, rpt, c.main), c.text)) << c.cmd;
  // The table has a row per line of the report.
  const std::vector<std::string> table = Aboutbug_Lines_Of(2251, rpt, false);
  EXPECT_GE(int32_t(table.size()), 2 + rpt->SRpt_Get_NumLines());
  // A report without its search and sort says so.
  DBSearch *srch = rpt->DBSrch;
  DBSort *sort = rpt->mDBSort;
  rpt->DBSrch = nullptr;
  rpt->mDBSort = nullptr;
  EXPECT_TRUE(Aboutbug_Has(Aboutbug_Lines_Of(2252, rpt, false), "DBSrch is NIL"));
  EXPECT_TRUE(Aboutbug_Has(Aboutbug_Lines_Of(2253, rpt, false), "DBSort is NIL"));
  rpt->DBSrch = srch;
  rpt->mDBSort = sort;
  // Without a report nothing is traced; with the mode off nothing is built.
  EXPECT_TRUE(Aboutbug_Lines_Of(2250, nullptr, false).empty());
  EXPECT_TRUE(Aboutbug_Lines_Of(2200, nullptr, true).empty());
  gLines.clear();
  BugMon_Set_Sink(Sink);
  AppBug_IMSRpt_Cmd(2250, rpt);
  BugMon_Set_Sink(nullptr);
  EXPECT_TRUE(gLines.empty());
  Disp_Obj(rpt);
}

// The report commands of the debug menu write what they name, and nothing
// at all with the developer debug mode off.
#include <gtest/gtest.h>

#include "rpt_testkit.h"
#include "srptdump.h"

namespace {

TEST(SRptDump, CommandsWriteTheirTables) {
  cTestRpt *r = New_Rpt();
  r->SRpt_Add_FldCol(1, 0, int32_t(MaxLong));
  r->SRpt_Set_RecID(7, 2, false, false);
  struct Case {
    int16_t cmd;
    std::vector<std::string> first;
  } cases[] = {
      {2152, {"ColDisTbl"}},
      {2158, {"RecDisTbl"}},
      {2151, {"ColTbl"}},
      {2156, {"mPrintObj = NIL"}},
      {2161, {"TimePerSum is NIL"}},
      {2165, {"Header is NIL"}},
      {2157, {"Do_SRpt_BugMenu - 2157"}},
      {2101, {}},
  };
  for (const Case &c : cases) {
    TraceCapture trace;
    EXPECT_TRUE(Do_SRpt_BugMenu(c.cmd, r)) << c.cmd;
    std::vector<std::string> lines = trace.Lines();
    if (c.first.empty()) {
      EXPECT_TRUE(lines.empty()) << c.cmd;
    } else {
      ASSERT_FALSE(lines.empty()) << c.cmd;
    }
    if (!c.first.empty()) {
      EXPECT_EQ(lines.front(), c.first.front()) << c.cmd;
    }
  }
  {
    TraceCapture trace;
    Do_SRpt_BugMenu(2158, r);
    std::vector<std::string> lines = trace.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "RecID");
  }
  {
    TraceCapture trace;
    Do_SRpt_BugMenu(2150, r);
    bool found = false;
    for (const std::string &l : trace.Lines()) found |= l.rfind("SchdlBeforeRptCol, NumLLckCols, NumRLckCols = ", 0) == 0;
    EXPECT_TRUE(found);
  }
  EXPECT_FALSE(Do_SRpt_BugMenu(2099, r));
  EXPECT_FALSE(Do_SRpt_BugMenu(2167, r));
  EXPECT_TRUE(Do_SRpt_BugMenu(2152, nullptr));
  uint8_t mode = wBugMode;
  wBugMode = 0;
  {
    TraceCapture trace;
    wBugMode = 0;
    Do_SRpt_BugMenu(2151, r);
    EXPECT_TRUE(trace.Lines().empty());
  }
  wBugMode = mode;
  Disp_Obj(r);
}

}  // namespace

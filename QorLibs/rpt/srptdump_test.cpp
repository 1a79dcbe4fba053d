// The report commands of the debug menu write what they name, and nothing
// at all with the developer debug mode off.
#include <gtest/gtest.h>

#include <cstring>

#include "printobj.h"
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
      {SRptBugCmd_ColDisTbl, {"ColDisTbl"}},
      {SRptBugCmd_RecDisTbl, {"RecDisTbl"}},
      {SRptBugCmd_ColTbl, {"ColTbl"}},
      {SRptBugCmd_PrHdl, {"mPrintObj = NIL"}},
      {SRptBugCmd_TimePerSum, {"TimePerSum is NIL"}},
      {SRptBugCmd_Header, {"Header is NIL"}},
      {2157, {"Do_SRpt_BugMenu - 2157"}},
      {SRptBugCmd_BFrontSRpt + 1, {}},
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
    Do_SRpt_BugMenu(SRptBugCmd_RecDisTbl, r);
    std::vector<std::string> lines = trace.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "RecID");
  }
  {
    TraceCapture trace;
    Do_SRpt_BugMenu(SRptBugCmd_FrontSRpt, r);
    bool found = false;
    for (const std::string &l : trace.Lines()) found |= l.rfind("SchdlBeforeRptCol, NumLLckCols, NumRLckCols = ", 0) == 0;
    EXPECT_TRUE(found);
  }
  EXPECT_FALSE(Do_SRpt_BugMenu(2099, r));
  EXPECT_FALSE(Do_SRpt_BugMenu(SREBugCmd_FrontSRE, r));
  EXPECT_TRUE(Do_SRpt_BugMenu(SRptBugCmd_ColDisTbl, nullptr));
  uint8_t mode = wBugMode;
  wBugMode = 0;
  {
    TraceCapture trace;
    wBugMode = 0;
    Do_SRpt_BugMenu(SRptBugCmd_ColTbl, r);
    EXPECT_TRUE(trace.Lines().empty());
  }
  wBugMode = mode;
  Disp_Obj(r);
}

// Record IDs run to 65,535: the report's line tables show them as stored.
TEST(SRptDump, RecordIDsAboveHalfTheRangeAreWrittenAsStored) {
  cTestRpt *r = New_Rpt();
  r->SRpt_Set_RecID(40000, 1, false, false);
  r->SRpt_Set_RecID(65535, 2, false, false);
  for (int16_t cmd : {int16_t(SRptBugCmd_RecDisTbl), int16_t(SRptBugCmd_MstrRecDisTbl)}) {
    TraceCapture trace;
    Do_SRpt_BugMenu(cmd, r);
    std::vector<std::string> lines = trace.Lines();
    ASSERT_EQ(lines.size(), 5u) << cmd;
    EXPECT_NE(lines[3].find("40000"), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find("65535"), std::string::npos) << lines[4];
    EXPECT_EQ(lines[4].find('-'), std::string::npos) << lines[4];
  }
  Disp_Obj(r);
}

// A block of aSize bytes with the given bytes at their offsets.
Hdl Block(int32_t aSize, std::initializer_list<std::pair<int32_t, std::string>> aParts) {
  Hdl h = Hdl_New(aSize);
  memset(h, 0, size_t(aSize));
  for (const auto &p : aParts) memcpy(h + p.first, p.second.data(), p.second.size());
  return h;
}

std::string U16s(std::initializer_list<uint16_t> aVals) {
  std::string out;
  for (uint16_t v : aVals) out += {char(v & 0xFF), char(v >> 8)};
  return out;
}

std::vector<std::string> Dump_Of(int16_t aCmd, cSRpt *r) {
  TraceCapture trace;
  Do_SRpt_BugMenu(aCmd, r);
  return trace.Lines();
}

TEST(SRptDump, PrintObjectByItsKind) {
  cTestRpt *r = New_Rpt();
  auto *p = static_cast<cPrintObj *>(Obj_Finish_New(new cPrintObj));
  r->mPrintObj = p;
  p->PrintObj_Clear();
  p->PaperRect = {-25, -25, 825, 1075};
  p->UseableRect = {0, 0, 800, 1050};
  p->DevmodeType = 1;
  p->mDevModeSize = 60;
  p->DevMode = Block(60, {{0, "Office Laser"}, {36, U16s({56, 4})}, {44, U16s({2, 9})}, {52, U16s({75})}});
  p->DevNamesSize = 40;
  EXPECT_EQ(Dump_Of(SRptBugCmd_PrHdl, r), (std::vector<std::string>{"PaperRect = -25, -25, 825, 1075", "UseableRect = 0, 0, 800, 1050",
                                                        "DevNamesSize = 40", "<Office Laser>", "Size, DriverExtra = 56, 4",
                                                        "Orientation, paperSz, Scale = 2, 9, 75"}));
  // A settings block shorter than its fields reads zeros past its end.
  p->mDevModeSize = 46;
  EXPECT_EQ(Dump_Of(SRptBugCmd_PrHdl, r).back(), "Orientation, paperSz, Scale = 2, 0, 0");
  p->DevmodeType = 2;
  p->DevNamesSize = 24;
  p->DevNames = Block(24, {{0, U16s({8, 12, 19, 1})}, {8, "drv"}, {12, "Laser"}, {19, "LPT1:"}});
  std::vector<std::string> names = Dump_Of(SRptBugCmd_PrHdl, r);
  names.erase(names.begin(), names.begin() + 3);
  EXPECT_EQ(names, (std::vector<std::string>{"Offsets, wDefault = 8, 12, 19, 1", "<drv>", "<Laser>", "<LPT1:>"}));
  p->DevmodeType = NilShort;
  EXPECT_EQ(Dump_Of(SRptBugCmd_PrHdl, r).back(), "DevmodeType = " + std::to_string(NilShort));
  Disp_Obj(r);
}

TEST(SRptDump, HeaderAndFooterRows) {
  cTestRpt *r = New_Rpt();
  cHdrFtr *h = HdrFtr_Finish_New(new cHdrFtr(r));
  r->HdrFtr = h;
  h->HdrFtr_Set_Item_At(HdrFtr_Make_Item(0, HFItem_Static, nullptr), 1, false, new cStr("Plan"));
  h->HdrFtr_Set_Item_At(HdrFtr_Make_Item(2, HFItem_Static, nullptr), 2, false, new cStr("Draft"));
  h->HdrFtr_Set_Item_At(HdrFtr_Make_Item(1, HFItem_Static, nullptr), 1, true, new cStr("= Page 1"));
  EXPECT_EQ(Dump_Of(SRptBugCmd_Header, r), (std::vector<std::string>{
                                  "      Header Column: 0", "      Num Rows: 1", "<Row,Col,Type,Index,Option> 1, 0, 0, 1, 0",
                                  "Data: <Plan>", "      Header Column: 1", "      Num Rows: 0", "      Header Column: 2",
                                  "      Num Rows: 2", "<Row,Col,Type,Index,Option> 1, 2, 1, 0, 0",
                                  "<Row,Col,Type,Index,Option> 2, 2, 0, 2, 0", "Data: <Draft>"}));
  std::vector<std::string> foot = Dump_Of(SRptBugCmd_Footer, r);
  ASSERT_EQ(foot.size(), 8u);
  EXPECT_EQ(foot[0], "     Footer Column: 0");
  EXPECT_EQ(foot[2], "     Footer Column: 1");
  EXPECT_EQ(foot[3], "      Num Rows: 1");
  EXPECT_EQ(foot[4], "<Row,Col,Type,Index,Option> 1, 1, 2, 3, 0");
  EXPECT_EQ(foot[5], "Data: <Page 1>");
  uint8_t mode = wBugMode;
  wBugMode = 0;
  {
    TraceCapture trace;
    wBugMode = 0;
    Do_SRpt_BugMenu(SRptBugCmd_Header, r);
    Do_SRpt_BugMenu(SRptBugCmd_PrHdl, r);
    EXPECT_TRUE(trace.Lines().empty());
  }
  wBugMode = mode;
  Disp_Obj(r);
}

}  // namespace

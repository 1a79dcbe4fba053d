// The Layout page of Report Setup: the lists filled from a report, the
// add position, the lock rule with and without an anchor, summaries by
// value kind, and the columns written into the report.
#include "layoutpage.h"

#include <gtest/gtest.h>

#include "colsum.h"
#include "fontmap.h"
#include "rptsetup_testkit.h"

namespace {

// The columns list as text: field IDs, "g" for the graph, "*" after a
// locked line.
std::string Shape(const cLayoutPage &aPage) {
  std::string s;
  for (const LayoutCol &c : aPage.mCols) {
    if (!s.empty()) s += ' ';
    s += c.ColID == LayoutCol_Graph ? std::string("g") : std::to_string(c.FldID);
    if (c.Locked) s += '*';
  }
  return s;
}

std::string Avail(const cLayoutPage &aPage) {
  std::string s;
  for (const LayoutFld &f : aPage.mAvail) {
    if (!s.empty()) s += ' ';
    s += f.FileID == 0 && f.FldID == 0 ? std::string("g") : std::to_string(f.FldID);
  }
  return s;
}

// Adds the available line of a field (0: the graph) after the current column.
void Add(cLayoutPage &aPage, uint16_t aFld) {
  for (size_t i = 0; i < aPage.mAvail.size(); ++i)
    if (aPage.mAvail[i].FldID == aFld) aPage.mCurAvail = int32_t(i + 1);
  ASSERT_TRUE(aPage.LayoutPage_Add());
}

struct PageWorld {
  cIMDB *mDB = Jobs_DB(5);
  cLayoutPage mPage;
  PageWorld() { mPage.LayoutPage_Init(mDB, nullptr, 0, 0); }
  ~PageWorld() { Disp_Obj(mDB); }
};

TEST(LayoutPage, NewReportAndTheAddPosition) {
  PageWorld w;
  cLayoutPage &p = w.mPage;
  EXPECT_EQ(Shape(p), "");
  EXPECT_EQ(Avail(p), "g 1 2 3 4");
  EXPECT_EQ(Text_Of(p.mName), "Report #1");
  Add(p, 0);
  EXPECT_FALSE(p.LayoutPage_Has_DataCols());
  EXPECT_EQ(Avail(p), "1 2 3 4");
  // No current column: in front of the graph, so on its left.
  Add(p, 2);
  Add(p, 4);
  EXPECT_EQ(Shape(p), "2 4 g");
  EXPECT_TRUE(p.LayoutPage_Has_DataCols());
  // A current column: right after it.
  p.mCurCol = 1;
  Add(p, 3);
  EXPECT_EQ(Shape(p), "2 3 4 g");
  EXPECT_EQ(p.mCurCol, 2);
  // Removing returns the field in the file's order.
  p.mCurCol = 1;
  ASSERT_TRUE(p.LayoutPage_Remove());
  EXPECT_EQ(Avail(p), "1 2");
  EXPECT_EQ(p.mCurCol, 1);
  p.LayoutPage_Clear();
  EXPECT_EQ(Shape(p), "");
  EXPECT_EQ(Avail(p), "g 1 2 3 4");
}

TEST(LayoutPage, LockRule) {
  struct Step {
    char mOp;   // a add, r remove line, m move from-to, k click lock, c clear
    int mA, mB;
    const char *mShape;
  };
  struct Case {
    const char *mName;
    std::vector<Step> mSteps;
  } cases[] = {
      {"a dot locks the run above, removing keeps it",
       {{'a', 0, 0, "g"}, {'a', 1, 0, "1 g"}, {'a', 2, 1, "1 2 g"}, {'k', 2, 0, "1* 2* g"}, {'r', 1, 0, "2* g"}}},
      {"the anchor unlocks below it before the graph",
       {{'a', 0, 0, "g"}, {'a', 1, 0, "1 g"}, {'a', 2, 1, "1 2 g"}, {'a', 3, 2, "1 2 3 g"},
        {'k', 3, 0, "1* 2* 3* g"}, {'k', 1, 0, "1 2 3 g"}, {'k', 2, 0, "1* 2* 3 g"}}},
      {"behind the graph: locked; a click unlocks before the anchor until the next edit",
       {{'a', 0, 0, "g"}, {'a', 1, 1, "g 1*"}, {'a', 2, 2, "g 1* 2*"}, {'k', 2, 0, "g 1 2*"},
        {'a', 3, 3, "g 1* 2* 3*"}}},
      {"moving behind the graph locks every column there",
       {{'a', 0, 0, "g"}, {'a', 1, 0, "1 g"}, {'a', 2, 1, "1 2 g"}, {'m', 1, 3, "2 g 1*"},
        {'k', 1, 0, "2* g 1*"}, {'m', 3, 1, "1* 2* g"}}},
      {"without a graph only the leading run stays",
       {{'a', 1, 0, "1"}, {'a', 2, 1, "1 2"}, {'a', 3, 2, "1 2 3"}, {'k', 2, 0, "1* 2* 3"}, {'m', 1, 3, "2* 3 1"},
        {'c', 0, 0, ""}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mName);
    PageWorld w;
    cLayoutPage &p = w.mPage;
    for (const Step &s : c.mSteps) {
      SCOPED_TRACE(testing::Message() << s.mOp << " " << s.mA);
      switch (s.mOp) {
        case 'a':   // field mA (0 the graph) after line mB (0 none current)
          p.mCurCol = s.mB;
          Add(p, uint16_t(s.mA));
          break;
        case 'r': p.mCurCol = s.mA; p.LayoutPage_Remove(); break;
        case 'm': p.LayoutPage_Move(s.mA, s.mB); break;
        case 'k': p.LayoutPage_Click_Lock(s.mA); break;
        case 'c': p.LayoutPage_Clear(); break;
      }
      EXPECT_EQ(Shape(p), s.mShape);
    }
  }
}

TEST(LayoutPage, GraphLockCellIsRefused) {
  PageWorld w;
  Add(w.mPage, 0);
  EXPECT_FALSE(w.mPage.LayoutPage_Click_Lock(1));
  EXPECT_EQ(Shape(w.mPage), "g");
}

TEST(LayoutPage, SummariesByValueKind) {
  PageWorld w;
  cLayoutPage &p = w.mPage;
  for (uint16_t f : {1, 2, 3}) {
    p.mCurCol = int32_t(p.mCols.size());
    Add(p, f);
  }
  struct Case {
    int32_t mLine;
    const char *mAllowed;   // kinds 1..5
  } cases[] = {{1, "10000"}, {2, "11111"}, {3, "10111"}};
  for (const Case &c : cases) {
    p.mCurCol = c.mLine;
    std::string got;
    for (int16_t k = 1; k <= 5; ++k) got += p.LayoutPage_Sum_Allowed(k) ? '1' : '0';
    EXPECT_EQ(got, c.mAllowed) << c.mLine;
  }
  p.mCurCol = 3;
  p.LayoutPage_Set_Sum(2, true);   // a date has no total
  EXPECT_FALSE(p.LayoutPage_Sum_On(2));
  p.mCurCol = 0;
  EXPECT_FALSE(p.LayoutPage_Sum_Allowed(1));
}

TEST(LayoutPage, AppliedColumnsAndReadBack) {
  cIMDB *db = Jobs_DB(3);
  cIMSRpt *rpt = IMSRpt_New(db, 1);
  ASSERT_NE(rpt, nullptr);
  cLayoutPage p;
  p.LayoutPage_Init(db, rpt, 0, 0);
  p.LayoutPage_Clear();
  // Name locked, Cost, graph, Due behind it: locked.
  for (uint16_t f : {1, 2}) {
    p.mCurCol = int32_t(p.mCols.size());
    Add(p, f);
  }
  p.LayoutPage_Click_Lock(1);
  p.mCurCol = 2;
  Add(p, 0);
  Add(p, 3);
  ASSERT_EQ(Shape(p), "1* 2 g 3*");
  p.mCurCol = 2;
  p.LayoutPage_Set_Sum(Stat_Total, true);
  p.LayoutPage_Set_Sum(Stat_MaxVal, true);
  p.mName.Str_Set_CStr("Costs");
  ASSERT_TRUE(p.LayoutPage_Apply(rpt));
  EXPECT_EQ(Cols_Of(rpt), (std::vector<int>{1, 2, 0, 3}));
  EXPECT_EQ(rpt->SchdlBeforeRptCol, 3);
  EXPECT_EQ(rpt->NumLLckCols, 1);
  EXPECT_EQ(rpt->NumRLckCols, 1);
  EXPECT_EQ(Text_Of(rpt->mName), "Costs");
  uint16_t costCol = rpt->SRpt_Get_ColID(2);
  EXPECT_TRUE(rpt->ColSum->ColSum_Is_Shown(costCol, Stat_Total));
  EXPECT_TRUE(rpt->ColSum->ColSum_Is_Shown(costCol, Stat_MaxVal));
  EXPECT_FALSE(rpt->ColSum->ColSum_Is_Shown(costCol, Stat_Count));

  // The report read back into a new page shows the same list.
  cLayoutPage again;
  again.LayoutPage_Init(db, rpt, 1, 2);
  EXPECT_EQ(Shape(again), "1* 2 g 3*");
  EXPECT_EQ(again.mCurCol, 2);
  EXPECT_TRUE(again.LayoutPage_Sum_On(Stat_Total));
  EXPECT_EQ(Avail(again), "4");

  // A column removed and added back is a new column with the first
  // column's styles; the others keep theirs.
  ColRec *first = rpt->SRpt_Get_Col(1);
  first->DataTInfo.mSize = 14;
  first->HdgTInfo.mSize = 18;
  uint16_t nameCol = rpt->SRpt_Get_ColID(1);
  again.mCurCol = 2;
  again.LayoutPage_Remove();
  again.mCurCol = 1;
  Add(again, 2);
  ASSERT_EQ(Shape(again), "1* 2 g 3*");
  ASSERT_TRUE(again.LayoutPage_Apply(rpt));
  EXPECT_EQ(rpt->SRpt_Get_ColID(1), nameCol);
  uint16_t newCost = rpt->SRpt_Get_ColID(2);
  EXPECT_EQ(rpt->SRpt_Get_Col(2)->DataTInfo.mSize, 14);
  EXPECT_EQ(rpt->SRpt_Get_Col(2)->HdgTInfo.mSize, 18);
  EXPECT_FALSE(rpt->ColSum->ColSum_Has_Entry(newCost));
  EXPECT_EQ(rpt->SRpt_Get_Col(3)->DataTInfo.mSize, 9);   // Due kept its own

  // Without the graph: no schedule, only left locks.
  again.mCurCol = 3;
  again.LayoutPage_Remove();
  ASSERT_EQ(Shape(again), "1* 2 3");
  ASSERT_TRUE(again.LayoutPage_Apply(rpt));
  EXPECT_EQ(rpt->SchdlBeforeRptCol, NilShort);
  EXPECT_EQ(rpt->NumLLckCols, 1);
  EXPECT_EQ(rpt->NumRLckCols, 0);
  Disp_Obj(db);
}

// Columns without a field (the report view's Insert on a column makes them)
// are each their own line: OK with nothing changed keeps every one of
// them, with its width, as the report column it was.
TEST(LayoutPage, ColumnsWithoutFieldStayTheirOwnColumns) {
  cIMDB *db = Jobs_DB(3);
  cIMSRpt *rpt = IMSRpt_New(db, 1);
  ASSERT_NE(rpt, nullptr);
  cLayoutPage p;
  p.LayoutPage_Init(db, rpt, 0, 0);
  p.LayoutPage_Clear();
  Add(p, Job_Name);
  ASSERT_TRUE(p.LayoutPage_Apply(rpt));
  for (int i = 0; i < 2; ++i) ASSERT_NE(rpt->SRpt_Add_FldCol(1, 0, rpt->SRpt_Num_DisCols() + 1), 0);
  rpt->SRpt_Set_ColWth(2, 81, false, false);
  rpt->SRpt_Set_ColWth(3, 123, false, false);
  const uint16_t ids[3] = {rpt->SRpt_Get_ColID(1), rpt->SRpt_Get_ColID(2), rpt->SRpt_Get_ColID(3)};

  cLayoutPage again;
  again.LayoutPage_Init(db, rpt, 0, 0);
  ASSERT_EQ(Shape(again), "1 0 0");
  again.mName.Str_Set_CStr("Renamed");
  ASSERT_TRUE(again.LayoutPage_Apply(rpt));
  ASSERT_EQ(rpt->SRpt_Num_DisCols(), 3);
  for (int32_t pos = 1; pos <= 3; ++pos) EXPECT_EQ(rpt->SRpt_Get_ColID(pos), ids[pos - 1]) << "column " << pos;
  EXPECT_EQ(rpt->SRpt_Get_ColWth(2), 81);
  EXPECT_EQ(rpt->SRpt_Get_ColWth(3), 123) << "the second column without a field was made anew";
  Disp_Obj(db);
}

// The first column's fonts pass to new columns and summary cells with a use
// each, also when that column goes in the same Apply; once no style names
// a font, its entry is freed.
TEST(LayoutPage, NewColumnsTakeUsesOfTheFirstColumnsFonts) {
  cIMDB *db = Jobs_DB(3);
  cIMSRpt *rpt = IMSRpt_New(db, 1);
  ASSERT_NE(rpt, nullptr);
  FontMap *map = rpt->mFontMap;
  ASSERT_NE(map, nullptr);
  auto uses = [map](int16_t aIndex) {
    FontMapEntry *e = map->FontMap_Entry(aIndex);
    return e && e->mName ? int(e->mCount) : 0;
  };
  cLayoutPage p;
  p.LayoutPage_Init(db, rpt, 0, 0);
  p.LayoutPage_Clear();
  for (uint16_t f : {1, 2}) {
    p.mCurCol = int32_t(p.mCols.size());
    Add(p, f);
  }
  p.mCurCol = 2;
  p.LayoutPage_Set_Sum(Stat_Total, true);
  ASSERT_TRUE(p.LayoutPage_Apply(rpt));
  // Name's cells in font 1, its heading in font 2: one use each.
  ASSERT_EQ(map->FontMap_Add_Ref(1, 3), 1);
  ASSERT_EQ(map->FontMap_Add_Ref(2, 4), 1);
  rpt->SRpt_Get_Col(1)->DataTInfo.mFont = 1;
  rpt->SRpt_Get_Col(1)->HdgTInfo.mFont = 2;

  // Name out and Due in, in one Apply.
  cLayoutPage again;
  again.LayoutPage_Init(db, rpt, 0, 0);
  again.mCurCol = 1;
  again.LayoutPage_Remove();
  again.mCurCol = 1;
  Add(again, 3);
  ASSERT_EQ(Shape(again), "2 3");
  ASSERT_TRUE(again.LayoutPage_Apply(rpt));
  ColRec *due = rpt->SRpt_Get_Col(2);
  EXPECT_EQ(due->DataTInfo.mFont, 1);
  EXPECT_EQ(due->HdgTInfo.mFont, 2);
  ColSumBlk blk;
  ASSERT_TRUE(rpt->ColSum->ColSum_Get_Blk(rpt->SRpt_Get_ColID(1), false, &blk));
  EXPECT_EQ(blk.SumTInfo.mFont, 1) << "Cost's summary cells take the cell style";
  EXPECT_EQ(uses(1), 2) << "Due's cells and Cost's summary";
  EXPECT_EQ(uses(2), 1) << "Due's heading";
  EXPECT_EQ(map->FontMap_Get_FontID(1), 3);

  // Due out: Cost, now first, passes its default font to its summary, and
  // nothing names fonts 1 and 2 any more.
  cLayoutPage last;
  last.LayoutPage_Init(db, rpt, 0, 0);
  last.mCurCol = 2;
  last.LayoutPage_Remove();
  ASSERT_EQ(Shape(last), "2");
  ASSERT_TRUE(last.LayoutPage_Apply(rpt));
  EXPECT_EQ(uses(1), 0);
  EXPECT_EQ(uses(2), 0);
  Disp_Obj(db);
}

}  // namespace

// The report view's selection table: its order per type, finding entries,
// the first selection, and the four click modes with double clicks, changes
// of type and the highlights they draw or remove.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sresel.h"

namespace {

// Logs the highlights toggled and the hooks called.
class cLogSel : public cSRESel {
 public:
  std::vector<std::string> mLog;
  bool mMayLeave = true;
  static std::string E(const SelEntry &e) { return std::to_string(e.LineNum) + ":" + std::to_string(e.ColNum); }
  void SRE_Invert_Sel_Tbl_Line(const SelEntry &e) override { mLog.push_back("inv " + E(e)); }
  void SRE_Sel_Double_Click(int32_t aLine, int32_t aCol) override {
    mLog.push_back("double " + std::to_string(aLine) + ":" + std::to_string(aCol));
  }
  bool SRE_Can_Leave_Cur() override { return mMayLeave; }
  void SRE_Open_Editor(int16_t aType, const SelEntry &e, int32_t, int32_t) override {
    mLog.push_back("edit " + std::to_string(aType) + " " + E(e));
  }
  int32_t SRE_Clamp_CellLine(int32_t, int32_t, int32_t aCellLine) override { return aCellLine > 3 ? 3 : aCellLine; }
  int32_t SRE_Col_DisPos(int32_t aCol) override { return aCol - 10; }
  std::string Entries() const {
    std::string s;
    for (int32_t i = 1; i <= SRE_Num_Sel(); ++i) s += (i > 1 ? " " : "") + E(SRE_Get_Sel(i));
    return s;
  }
  std::string Log() {
    std::string s;
    for (const std::string &l : mLog) s += (s.empty() ? "" : ", ") + l;
    mLog.clear();
    return s;
  }
};

TEST(SRESel, OrderPerType) {
  cLogSel s;
  // Cells by line, then column; the same cell twice stays one entry.
  for (auto e : {SelEntry{5, 2}, SelEntry{1, 9}, SelEntry{5, 1}, SelEntry{3, 4}, SelEntry{5, 2}, SelEntry{1, 3}})
    s.SRE_Select(6, true, false, e);
  EXPECT_EQ(s.SelType, 6);
  EXPECT_EQ(s.Entries(), "1:3 1:9 3:4 5:1 5:2");
  int32_t at;
  EXPECT_TRUE(s.SRE_Find_Sel(6, &at, {3, 4}));
  EXPECT_EQ(at, 3);
  EXPECT_FALSE(s.SRE_Find_Sel(6, &at, {3, 5}));
  EXPECT_FALSE(s.SRE_Find_Sel(5, &at, {3, 4})) << "another type finds nothing";
  // Items by line alone, each kept beside an equal one; found by item
  // whatever the line.
  s.SRE_Set_SelType(8);
  for (auto e : {SRE_Make_Item(4, 1, 7), SRE_Make_Item(2, 1, 8), SRE_Make_Item(4, 2, 1), SRE_Make_Item(2, 1, 8)})
    s.SRE_Insert_Sel(e);
  ASSERT_EQ(s.SRE_Num_Sel(), 4);
  EXPECT_EQ(s.SRE_Get_Sel(1).LineNum, 2);
  EXPECT_EQ(s.SRE_Get_Sel(2).LineNum, 2);
  EXPECT_EQ(SelEntry_Lo(s.SRE_Get_Sel(3)), 1);
  EXPECT_EQ(SelEntry_Hi(s.SRE_Get_Sel(3)), 7) << "an equal line goes after its equal";
  EXPECT_TRUE(s.SRE_Find_Sel(8, &at, SRE_Make_Item(99, 2, 1)));
  EXPECT_EQ(at, 4);
  // Links by line, then link number.
  s.SRE_Set_SelType(9);
  for (auto e : {SRE_Make_Item(3, 1, 5), SRE_Make_Item(3, 2, 2), SRE_Make_Item(1, 9, 9)}) s.SRE_Insert_Sel(e);
  EXPECT_EQ(SelEntry_Hi(s.SRE_Get_Sel(2)), 2);
  EXPECT_EQ(SelEntry_Hi(s.SRE_Get_Sel(3)), 5);
  EXPECT_FALSE(s.SRE_Find_Sel(9, &at, SRE_Make_Item(2, 1, 5))) << "links match on the line too";
  EXPECT_TRUE(s.SRE_Find_Sel(9, &at, SRE_Make_Item(3, 1, 5)));
}

TEST(SRESel, FirstAndOnlySelection) {
  cLogSel s;
  int32_t l, c;
  EXPECT_FALSE(s.SRE_Get_First_Sel(0, 1, &l, &c));
  s.SRE_Select(5, true, false, {7, 0});
  EXPECT_TRUE(s.SRE_Get_First_Sel(5, 1, &l, &c));
  EXPECT_EQ(l, 7);
  EXPECT_TRUE(s.SRE_Get_First_Sel(0, 1, &l, &c)) << "any type";
  EXPECT_FALSE(s.SRE_Get_First_Sel(6, 1, &l, &c));
  EXPECT_TRUE(s.SRE_Is_Only_Sel(5, {7, 0}));
  s.SRE_Select(5, true, false, {9, 0});
  EXPECT_FALSE(s.SRE_Get_First_Sel(5, 1, &l, &c)) << "two lines are not one";
  EXPECT_TRUE(s.SRE_Get_First_Sel(5, 2, &l, &c));
  EXPECT_FALSE(s.SRE_Is_Only_Sel(5, {7, 0}));
  // A cell being edited: its one entry, its display position and clamped
  // cell line; the cell line is part of being the only selection.
  SelEntry cell = {4, 12};
  s.SRE_Set_SelType(7, 0, 5, &cell, 8);
  EXPECT_EQ(s.Log(), "edit 7 4:12");
  EXPECT_EQ(s.Entries(), "4:12");
  EXPECT_EQ(s.SelActCNum, 2);
  EXPECT_EQ(s.SelCellLNum, 3);
  EXPECT_TRUE(s.SRE_Is_Only_Sel(7, cell, 3));
  EXPECT_FALSE(s.SRE_Is_Only_Sel(7, cell, 1));
}

TEST(SRESel, ClickModes) {
  struct Case {
    const char *what;
    int16_t type, mode, clicks;
    SelEntry e;
    bool mayLeave, answer;
    const char *entries, *log;
  } cases[] = {
      {"replace on a selected cell keeps the rest", 6, 0, 1, {2, 2}, true, true, "2:2 4:4", ""},
      {"replace elsewhere", 6, 0, 1, {3, 3}, true, true, "3:3", "inv 2:2, inv 4:4, inv 3:3"},
      {"toggle off", 6, 1, 1, {2, 2}, true, true, "4:4", "inv 2:2"},
      {"toggle on", 6, 1, 1, {3, 3}, true, true, "2:2 3:3 4:4", "inv 3:3"},
      {"add a selected cell", 6, 2, 1, {4, 4}, true, true, "2:2 4:4", ""},
      {"add", 6, 2, 1, {5, 1}, true, true, "2:2 4:4 5:1", "inv 5:1"},
      {"remove", 6, 3, 1, {4, 4}, true, true, "2:2", "inv 4:4"},
      {"remove an unselected cell", 6, 3, 1, {3, 3}, true, true, "2:2 4:4", ""},
      {"double click on the selection", 6, 0, 2, {4, 4}, true, true, "2:2 4:4", "double 4:4"},
      {"double click elsewhere selects", 6, 0, 2, {3, 3}, true, true, "3:3", "inv 2:2, inv 4:4, inv 3:3"},
      {"double click toggling", 6, 1, 2, {4, 4}, true, true, "2:2", "inv 4:4"},
      {"another type leaves first", 5, 1, 1, {3, 0}, true, true, "3:0", "inv 2:2, inv 4:4, inv 3:0"},
      {"another type that may not leave", 5, 0, 1, {3, 0}, false, false, "2:2 4:4", ""},
  };
  for (const Case &c : cases) {
    cLogSel s;
    s.SRE_Select(6, true, false, {4, 4});
    s.SRE_Select(6, true, false, {2, 2});
    s.mMayLeave = c.mayLeave;
    EXPECT_EQ(s.SRE_Click_Sel(c.type, c.mode, c.e, c.clicks), c.answer) << c.what;
    EXPECT_EQ(s.Entries(), c.entries) << c.what;
    EXPECT_EQ(s.Log(), c.log) << c.what;
    EXPECT_EQ(s.SelType, s.SRE_Num_Sel() ? (c.answer ? c.type : 6) : 0) << c.what;
  }
}

TEST(SRESel, LastEntryEndsTheSelection) {
  cLogSel s;
  s.SelActive = true;
  s.SRE_Select(13, true, true, {0, 5});
  EXPECT_TRUE(s.SelCurrent);
  EXPECT_TRUE(s.SelFocus);
  s.SRE_Select(13, true, true, {0, 5});
  EXPECT_EQ(s.Log(), "inv 0:5") << "selecting it again draws nothing";
  s.SRE_Click_Sel(13, SelClick_Toggle, {0, 5});
  EXPECT_EQ(s.SelType, 0);
  EXPECT_EQ(s.SRE_Num_Sel(), 0);
  EXPECT_FALSE(s.SelCurrent);
  EXPECT_FALSE(s.SelFocus);
  // A hidden view keeps its table without drawing.
  s.SelShown = false;
  s.SRE_Select(1, true, true, {0, 2});
  EXPECT_EQ(s.Log(), "inv 0:5");
  EXPECT_EQ(s.Entries(), "0:2");
}

}  // namespace

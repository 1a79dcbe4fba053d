// The report view's keyboard walk and rectangle drag: the next position by
// direction (cell lines of linked values while editing, wraps within a
// group, nothing past the last line), the walk over a laid-out report with
// locked columns, a walk that cannot move, and rectangle drags over random
// paths checked against a model rebuilt from the saved selection.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "rpt_testkit.h"
#include "srenav.h"

namespace {

// A selection whose cells have as many cell lines as the map says (1 else),
// recording the cells it repaints.
struct TestSel : cSRESel {
  std::map<int32_t, int32_t> cellLines;   // by view column
  std::vector<std::pair<int32_t, int32_t>> inverted;
  int32_t SRE_Clamp_CellLine(int32_t, int32_t aCol, int32_t aCellLine) override {
    auto it = cellLines.find(aCol);
    int32_t n = it == cellLines.end() ? 1 : it->second;
    return aCellLine < 1 ? 1 : aCellLine > n ? n : aCellLine;
  }
  void SRE_Invert_Sel_Tbl_Line(const SelEntry &e) override { inverted.push_back({e.LineNum, e.ColNum}); }
};

struct Pos {
  int32_t line, pos, cell;
  bool operator==(const Pos &o) const { return line == o.line && pos == o.pos && cell == o.cell; }
};

std::ostream &operator<<(std::ostream &os, const Pos &p) {
  return os << "(" << p.line << "," << p.pos << "," << p.cell << ")";
}

TEST(SRENav, NextPosByDirection) {
  struct Case {
    const char *name;
    int16_t type, dir;
    Pos from;
    bool ok;
    Pos to;
  } cases[] = {
      {"down through cell lines", 7, Nav_Down, {1, 2, 1}, true, {1, 2, 2}},
      {"down to the blank cell line", 7, Nav_Down, {1, 2, 3}, true, {1, 2, 4}},
      {"down from the blank cell line", 7, Nav_Down, {1, 2, 4}, true, {2, 2, 1}},
      {"up into the previous line's last", 7, Nav_Up, {2, 2, 1}, true, {1, 2, 4}},
      {"up within the cell", 7, Nav_Up, {2, 2, 3}, true, {2, 2, 2}},
      {"tab at the group's end", 6, Nav_Fwd, {1, 3, 0}, true, {2, 1, 0}},
      {"shift+tab at its start", 6, Nav_Back, {2, 1, 0}, true, {1, 3, 0}},
      {"tab within", 6, Nav_Fwd, {1, 1, 0}, true, {1, 2, 0}},
      {"editing tab wraps to the next cell line", 7, Nav_Fwd, {1, 3, 1}, true, {1, 1, 2}},
      {"not past the wrapped cell's lines", 7, Nav_Fwd, {1, 3, 2}, true, {2, 1, 1}},
      {"editing shift+tab wraps up a cell line", 7, Nav_Back, {1, 1, 2}, true, {1, 3, 1}},
      {"lines selected: forward is down", 5, Nav_Fwd, {2, 0, 0}, true, {3, 0, 0}},
      {"lines selected: back is up", 5, Nav_Back, {2, 0, 0}, true, {1, 0, 0}},
      {"return", 6, Nav_Return, {4, 2, 0}, true, {5, 2, 0}},
      {"nothing past the last line", 6, Nav_Down, {5, 2, 0}, false, {}},
      {"nor by tab", 6, Nav_Fwd, {5, 3, 0}, false, {}},
      {"nor by return while editing", 7, Nav_Return, {5, 2, 1}, false, {}},
      {"nothing above line 1", 6, Nav_Up, {1, 2, 0}, false, {}},
      {"nor by shift+tab", 6, Nav_Back, {1, 1, 0}, false, {}},
      {"another direction stays", 6, 9, {3, 2, 0}, true, {3, 2, 0}},
  };
  for (const Case &c : cases) {
    TestSel sel;
    sel.cellLines = {{1, 2}, {2, 4}, {3, 3}};
    sel.SelType = c.type;
    NavRange range = {1, 3, c.type == 7 ? sel.SRE_Clamp_CellLine(0, c.from.pos, SRE_CellLine_Past) : 1, 5};
    Pos p = c.from;
    EXPECT_EQ(SRE_Next_Pos(&sel, nullptr, range, c.dir, &p.line, &p.pos, &p.cell), c.ok) << c.name;
    if (c.ok) EXPECT_EQ(p, c.to) << c.name;
  }
}

// A host that takes every cell, or skips every cell.
struct Srenav_RecHost : cSRENavHost {
  bool skipAll = false;
  int32_t asked = 0;
  std::vector<Pos> moved;
  bool Nav_Can_Move_Sel_To(int16_t, int32_t, int32_t, int32_t, bool *aSkip) override {
    ++asked;
    *aSkip = skipAll;
    return !skipAll;
  }
  void Nav_Sel_Cell(int32_t aLine, int32_t aViewCol) override { moved.push_back({aLine, aViewCol, 0}); }
  void Nav_Edit_Cell_At(int32_t aLine, int32_t aViewCol, int32_t aCell) override {
    moved.push_back({aLine, aViewCol, aCell});
  }
};

// Four report columns, the first locked, and three lines (13 view lines).
struct Walk {
  cTestRpt *r = New_Rpt();
  cSREHit v;
  TestSel sel;
  Srenav_RecHost host;
  Walk() {
    LayoutShape s;
    s.cols = {40, 40, 40, 40};
    s.lines = {0, 0, 0};
    s.llck = 1;
    Fix_Layout(r, s);
    v.Rpt = r;
    v.SRE_Layout_View({0, 0, 400, 300});
  }
  ~Walk() { Disp_Obj(r); }
  void Select(int32_t aLine, int32_t aPos) {
    sel.SRE_Click_Sel(6, SelClick_Replace, SRE_Make_LineCol(aLine, r->SRpt_Get_ViewColNum(aPos)));
  }
};

TEST(SRENav, WalkKeepsToTheGroup) {
  Walk w;
  ASSERT_EQ(w.v.NumViewLines, 13);
  // Tab from the scrolling group's last column goes to its first of the
  // next line, never into the locked column.
  w.Select(1, 4);
  SRE_Move_Sel(&w.v, &w.sel, &w.host, Nav_Fwd, 1, 4, 0);
  ASSERT_EQ(w.host.moved.size(), 1u);
  EXPECT_EQ(w.host.moved[0], (Pos{2, w.r->SRpt_Get_ViewColNum(2), 0}));
  // Shift+Tab in the locked group stays in its one column.
  w.host.moved.clear();
  w.Select(2, 1);
  SRE_Move_Sel(&w.v, &w.sel, &w.host, Nav_Back, 2, 1, 0);
  ASSERT_EQ(w.host.moved.size(), 1u);
  EXPECT_EQ(w.host.moved[0], (Pos{1, w.r->SRpt_Get_ViewColNum(1), 0}));
  // Nothing past the last view line.
  w.host.moved.clear();
  w.Select(13, 3);
  SRE_Move_Sel(&w.v, &w.sel, &w.host, Nav_Down, 13, 3, 0);
  EXPECT_TRUE(w.host.moved.empty());
}

TEST(SRENav, AWalkThatCannotMoveEnds) {
  Walk w;
  w.host.skipAll = true;
  w.Select(3, 2);
  // Every cell skipped: the walk goes down to the last line and stops.
  SRE_Move_Sel(&w.v, &w.sel, &w.host, Nav_Down, 3, 2, 0);
  EXPECT_EQ(w.host.asked, 10);
  // A direction that moves nothing is asked about no cell and ends.
  w.host.asked = 0;
  SRE_Move_Sel(&w.v, &w.sel, &w.host, 0, 3, 2, 0);
  SRE_Move_Sel(&w.v, &w.sel, &w.host, 6, 3, 2, 0);
  EXPECT_EQ(w.host.asked, 0);
}

TEST(SRENav, TakeFocusLandsOnTheFirstCellMet) {
  Walk w;
  w.Select(2, 3);
  int32_t col = w.r->SRpt_Get_ViewColNum(3);
  struct Case {
    int16_t dir;
    Pos to;
  } cases[] = {
      {Nav_Up, {13, 4, 0}}, {Nav_Down, {1, 2, 0}}, {Nav_Return, {1, 2, 0}}, {Nav_Fwd, {1, 2, 0}}, {Nav_Back, {13, 4, 0}}};
  for (const Case &c : cases) {
    Pos p;
    SRE_Take_Focus_Start(&w.v, c.dir, col, &p.line, &p.pos, &p.cell);
    NavRange range = {2, 4, 1, w.v.NumViewLines};
    ASSERT_TRUE(SRE_Next_Pos(&w.sel, w.r, range, c.dir, &p.line, &p.pos, &p.cell)) << c.dir;
    EXPECT_EQ(p, c.to) << c.dir;
  }
}

// ---- rectangle drags -------------------------------------------------------------------------

using Cells = std::set<std::pair<int32_t, int32_t>>;

Cells Cells_Of(cVLT *aTbl) {
  Cells out;
  for (int32_t i = 1; aTbl && i <= aTbl->mNumLines; ++i) {
    SelEntry e;
    aTbl->VLT_Get_Line(i, &e);
    out.insert({e.LineNum, e.ColNum});
  }
  return out;
}

TEST(SRENav, RectDragsMatchTheModelOverRandomPaths) {
  std::mt19937 rng(142);
  auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  const int kLines = 12, kCols = 10, kExFirst = 4, kExLast = 6;
  for (int iter = 0; iter < 300; ++iter) {
    bool lines = iter % 3 == 2;
    int16_t mode = (iter % 2) ? SelClick_Remove : SelClick_Add;
    int16_t type = lines ? 5 : 6;
    TestSel sel;
    // A random selection before the drag.
    for (int k = pick(0, 25); k > 0; --k) {
      int32_t c = lines ? 0 : pick(1, kCols);
      sel.SRE_Select(type, true, false, SRE_Make_LineCol(pick(1, kLines), c));
    }
    int32_t aLine = pick(1, kLines), aCol = 0;
    if (!lines) do aCol = pick(1, kCols); while (aCol >= kExFirst && aCol <= kExLast);
    int32_t at;
    bool anchorOn = sel.SRE_Find_Sel(type, &at, SRE_Make_LineCol(aLine, aCol));
    if ((mode == SelClick_Remove) != anchorOn) sel.SRE_Select(type, !anchorOn, false, SRE_Make_LineCol(aLine, aCol));
    // The anchor clicked with Shift (toggle): added in mode 2, removed in 3.
    sel.SRE_Click_Sel(type, SelClick_Toggle, SRE_Make_LineCol(aLine, aCol));
    cVLT *saved = sel.SelTbl->VLT_Clone(new cVLT);
    Cells before = Cells_Of(saved);
    int32_t pl = aLine, pc = aCol;
    for (int step = 0; step < 12; ++step) {
      int32_t nl = pick(1, kLines), nc = lines ? 0 : pick(1, kCols);
      if (pick(0, 2) == 0) nl = pl;   // moves along one axis too
      Cells was = Cells_Of(sel.SelTbl);
      sel.inverted.clear();
      SRE_Track_Rect_Sel(&sel, mode, aLine, aCol, nl, nc, pl, pc, lines ? 0 : kExFirst, lines ? -1 : kExLast, saved);
      Cells want;
      for (int32_t l = 1; l <= kLines; ++l)
        for (int32_t c = lines ? 0 : 1; c <= (lines ? 0 : kCols); ++c) {
          bool inRect = l >= std::min(aLine, nl) && l <= std::max(aLine, nl) && c >= std::min(aCol, nc) &&
                        c <= std::max(aCol, nc) && !(!lines && c >= kExFirst && c <= kExLast);
          bool on = inRect ? mode == SelClick_Add : before.count({l, c}) > 0;
          if (on) want.insert({l, c});
        }
      Cells got = Cells_Of(sel.SelTbl);
      ASSERT_EQ(got, want) << "iter " << iter << " step " << step;
      // Only the cells that changed were repainted, each once.
      Cells changed;
      for (auto &x : want)
        if (!was.count(x)) changed.insert(x);
      for (auto &x : was)
        if (!want.count(x)) changed.insert(x);
      Cells inv(sel.inverted.begin(), sel.inverted.end());
      EXPECT_EQ(inv, changed) << "iter " << iter << " step " << step;
      EXPECT_EQ(sel.inverted.size(), changed.size()) << "iter " << iter << " step " << step;
      pl = nl, pc = nc;
    }
    Disp_Obj(saved);
  }
}

}  // namespace

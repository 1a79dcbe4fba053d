// Sums on screen: the time-period sums' rectangles from a laid-out view,
// their hit kinds by point, keys and button, a new row inserted, the walk
// of a row's periods (across the schedule origin too) and the stacking of
// text values; the column summaries' cells, hit parts and label levels.
#include <gtest/gtest.h>

#include <set>

#include "rpt_testkit.h"
#include "srehit.h"

namespace {

// A locked column, a schedule of 30 week columns, a report column and a
// right-locked one; two sum rows (weeks, 30 high; months, 24 high) and a
// total under the first column.
struct SumScene {
  cTestRpt *r = New_Rpt();
  cSREHit v;
  cTimePerSum *ts = nullptr;
  SumScene() {
    LayoutShape s;
    s.cols = {60, 60, 60};
    s.lines = {0, 0, 0};
    s.schdlBefore = 2;
    s.numSchdl = 30;
    s.unitWth = 10;
    s.llck = 1;
    s.rlck = 1;
    Fix_Layout(r, s);
    r->SchdlStart = DateTime{Date_MDY_To_DayNum(1, 1, 2024), 0};
    r->ShowTopScale = 0;
    r->ShowColSums = 1;
    r->BotScaleHth = 40;
    r->ColSum->ColSum_Set_Shown(r->SRpt_Get_ColID(1), Stat_Total, true);
    ts = r->TimePerSum = TimePerSum_New(new cTimePerSum, r);
    r->ShowTimePerSums = 1;
    ts->TimePerSum_Add_New_Row(MaxLong, 3);
    ts->TimePerSum_Add_New_Row(MaxLong, 4);
    ts->TimePerSum_Get_Row(1)->Hth = 30;
    ts->TimePerSum_Get_Row(2)->Hth = 24;
    v.Rpt = r;
    v.SRE_Layout_View({0, 0, 600, 400});
    ts->TimePerSum_Set_Rects(v);
  }
  ~SumScene() { Disp_Obj(r); }
};

TEST(TimePerSumGeom, RectsAndSpansFromTheView) {
  SumScene s;
  const cTimePerSum &t = *s.ts;
  EXPECT_TRUE(Rect_Is_Equal(t.EnclR, s.v.HdgRect[2]));
  EXPECT_FALSE(Rect_Is_Empty(t.EnclR));
  EXPECT_EQ(t.SumEnclR.left, s.v.SchdlRect[1].left);
  EXPECT_EQ(t.SumEnclR.right, s.v.SchdlRect[1].right);
  EXPECT_EQ(t.SumEnclR.top, t.EnclR.top);
  EXPECT_EQ(t.ColR[0].right, s.v.ColRect[0].right);
  EXPECT_EQ(t.ColR[2].left, s.v.ColRect[2].left);
  int32_t top, bot;
  ASSERT_TRUE(s.ts->TimePerSum_Get_Row_Span(1, &top, &bot));
  EXPECT_EQ(top, t.EnclR.top);
  EXPECT_EQ(bot, t.EnclR.top + 31);
  ASSERT_TRUE(s.ts->TimePerSum_Get_Row_Span(2, &top, &bot));
  EXPECT_EQ(top, t.EnclR.top + 30);
  EXPECT_EQ(bot, t.EnclR.top + 55);
  EXPECT_FALSE(s.ts->TimePerSum_Get_Row_Span(3, &top, &bot));
  Rect part;
  ASSERT_TRUE(s.ts->TimePerSum_Get_Part_Rect(11, 2, 0, true, &part));
  EXPECT_TRUE(Rect_Is_Equal(part, Rect{int16_t(t.SumEnclR.left + 1), int16_t(t.EnclR.top + 31),
                                       int16_t(t.SumEnclR.right - 1), int16_t(t.EnclR.top + 54)}));
  ASSERT_TRUE(s.ts->TimePerSum_Get_Part_Rect(12, 1, 3, false, &part));
  EXPECT_EQ(part.left, t.ColR[2].left);
  EXPECT_FALSE(s.ts->TimePerSum_Get_Part_Rect(13, 1, 0, false, &part));
}

TEST(TimePerSumGeom, HitKindsByPointKeysAndButton) {
  SumScene s;
  const cTimePerSum &t = *s.ts;
  int32_t top = t.EnclR.top;
  int32_t x0 = t.SumEnclR.left - t.SchdlOffset;   // the first visible column's left edge
  int32_t mid = x0 + 35;                          // inside a period, off its borders
  struct Case {
    const char *name;
    int32_t x, y;
    uint16_t mods;
    bool right;
    bool hit;
    int16_t kind, cursor;
    int32_t row, col;
  } cases[] = {
      {"ctrl, upper half of row 1", mid, top + 8, 2, false, true, SumHit_Insert, 508, 1, 0},
      {"ctrl, lower half of row 1", mid, top + 25, 2, false, true, SumHit_Insert, 508, 2, 0},
      {"ctrl comes before shift", mid, top + 8, 6, false, true, SumHit_Insert, 508, 1, 0},
      {"shift on row 2", mid, top + 40, 4, false, true, SumHit_Move, 515, 2, 0},
      {"the band's top edge", mid, top, 0, false, true, SumHit_Border, 502, 1, 0},
      {"row 2's top border, 2 below", mid, top + 32, 0, false, true, SumHit_Border, 502, 2, 0},
      {"row 2's top border, 2 above", mid, top + 28, 0, false, true, SumHit_Border, 502, 2, 0},
      {"no border on a context click", mid, top + 31, 0, true, true, SumHit_Strip, 509, 2, 0},
      {"a period border of the base row", x0 + 30, top + 15, 0, false, true, SumHit_Period, 501, 1,
       s.r->SRpt_Get_SchdlViewCol(3)},
      {"its band's right end", x0 + 32, top + 15, 0, false, true, SumHit_Period, 501, 1,
       s.r->SRpt_Get_SchdlViewCol(3)},
      {"no period border on a context click", x0 + 30, top + 15, 0, true, true, SumHit_Strip, 509, 1, 0},
      {"no period borders in a month row", x0 + 30, top + 45, 0, false, true, SumHit_Strip, 509, 2, 0},
      {"title 1 under the left-locked column", t.ColR[0].left + 5, top + 15, 0, false, true, SumHit_Title, 32513, 1,
       0},
      {"no title 3", t.ColR[2].left + 5, top + 15, 0, false, false, 0, 0, 0, 0},
      {"above the band", mid, top - 3, 0, false, false, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    TimePerSumHit hit;
    EXPECT_EQ(s.ts->TimePerSum_Hit_Test({int16_t(c.x), int16_t(c.y)}, 2, c.mods, c.right, &hit), c.hit) << c.name;
    EXPECT_EQ(hit.Kind, c.kind) << c.name;
    EXPECT_EQ(hit.Cursor, c.cursor) << c.name;
    EXPECT_EQ(hit.Row, c.row) << c.name;
    EXPECT_EQ(hit.Col, c.col) << c.name;
    EXPECT_EQ(hit.Mods, c.mods) << c.name;
    EXPECT_EQ(hit.Stage, 2) << c.name;
  }
}

struct LeaveHost : cSumsHost {
  bool may = true;
  bool Sums_Leave_Editing() override { return may; }
};

// A host whose drags end where the test says, recording what it is asked.
struct DragHost : cSumsHost {
  std::vector<std::string> calls;
  int16_t dragTo = NilShort;
  Pt dropAt = {0, 0};
  std::set<int32_t> selected;
  void Sums_Set_Cursor(int32_t aCursor) override { calls.push_back("cursor " + std::to_string(aCursor)); }
  // Held within the limits, as the view's drag holds the line.
  int16_t Sums_Drag_HLine(Pt, int16_t aMinY, int16_t aMaxY) override {
    return dragTo == NilShort ? dragTo : dragTo < aMinY ? aMinY : dragTo > aMaxY ? aMaxY : dragTo;
  }
  int16_t Sums_Drag_VLine(Pt, int16_t aMinX, int16_t) override {
    calls.push_back("vline min " + std::to_string(aMinX));
    return dragTo < aMinX ? aMinX : dragTo;
  }
  bool Sums_Drag_Rect(Pt, const Rect &, const Rect &, Pt *aDrop) override {
    *aDrop = dropAt;
    return true;
  }
  void Sums_Track_Sel(Pt, int16_t aType, int32_t aElem) override {
    calls.push_back("sel " + std::to_string(aType) + " " + std::to_string(aElem));
  }
  bool Sums_Row_Selected(int32_t aPos) override { return selected.count(aPos) > 0; }
  void Sums_Edit_Title(int32_t aPos, int16_t aN, const Rect &, Pt, bool) override {
    calls.push_back("title " + std::to_string(aPos) + " " + std::to_string(aN));
  }
  void Sums_Track_ColWth(Pt, int32_t aViewCol) override { calls.push_back("colwth " + std::to_string(aViewCol)); }
};

TEST(TimePerSumGeom, ClicksActThroughTheHost) {
  SumScene s;
  DragHost host;
  cTimePerSum *t = s.ts;
  t->Host = &host;
  int16_t top = t->EnclR.top, x0 = int16_t(t->SumEnclR.left - t->SchdlOffset), mid = int16_t(x0 + 35);
  EXPECT_TRUE(t->TimePerSum_Click({mid, int16_t(top + 15)}, 1, 0, false));
  EXPECT_FALSE(t->TimePerSum_Click({mid, int16_t(top - 5)}, 2, 0, false));
  t->TimePerSum_Click({mid, int16_t(top + 15)}, 2, 0, false);
  t->TimePerSum_Click({int16_t(t->ColR[0].left + 4), int16_t(top + 15)}, 2, 0, false);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"cursor 509", "sel 11 1", "title 1 1"}));
  // Row 2's top border dragged up by 10: its bottom stays.
  host.dragTo = int16_t(top + 20);
  t->TimePerSum_Click({mid, int16_t(top + 30)}, 2, 0, false);
  EXPECT_EQ(t->TimePerSum_Get_Row_Hth(2), 34);
  EXPECT_EQ(t->TimePerSum_Get_Row_Hth(1), 30);
  // With both rows selected, both take the new height; row 1's top border
  // is the band's top edge and rises into the lines.
  host.selected = {1, 2};
  host.dragTo = int16_t(top - 5);
  t->TimePerSum_Click({mid, int16_t(top + 1)}, 2, 0, false);
  EXPECT_EQ(t->TimePerSum_Get_Row_Hth(1), 35);
  EXPECT_EQ(t->TimePerSum_Get_Row_Hth(2), 35);
  // Released in place: nothing changes.
  host.dragTo = NilShort;
  t->TimePerSum_Click({mid, int16_t(top + 1)}, 2, 0, false);
  EXPECT_EQ(t->TimePerSum_Get_Row_Hth(1), 35);
  // A period border of the base row: the unit width follows, at least 10.
  host.calls.clear();
  host.dragTo = int16_t(x0 + 20 + 14);
  t->TimePerSum_Click({int16_t(x0 + 30), int16_t(top + 15)}, 2, 0, false);
  EXPECT_EQ(s.r->SRpt_Get_UnitWth(), 14);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"vline min " + std::to_string(x0 + 30)}));
  // The view lays out again for the new heights.
  s.v.SRE_Layout_View({0, 0, 600, 400});
  t->TimePerSum_Set_Rects(s.v);
  top = t->EnclR.top;
  // Shift-drag row 1 below the middle of row 2: the order is 2, 1.
  uint16_t id1 = t->TimePerSum_Get_RowID(1), id2 = t->TimePerSum_Get_RowID(2);
  int32_t t2, b2;
  t->TimePerSum_Get_Row_Span(2, &t2, &b2);
  host.dropAt = {mid, int16_t(b2 - 3)};
  t->TimePerSum_Click({mid, int16_t(top + 15)}, 2, 4, false);
  EXPECT_EQ(t->TimePerSum_Get_RowID(1), id2);
  EXPECT_EQ(t->TimePerSum_Get_RowID(2), id1);
  // Ctrl in the lower half of row 1: a new row at position 2.
  t->TimePerSum_Click({mid, int16_t(top + 30)}, 2, 2, false);
  ASSERT_EQ(t->TimePerSum_Get_NumRows(), 3);
  EXPECT_NE(t->TimePerSum_Get_RowID(2), id1);
  EXPECT_NE(t->TimePerSum_Get_RowID(2), id2);
}

TEST(TimePerSumGeom, InsertNewRowLeavesTheEditingFirst) {
  SumScene s;
  LeaveHost host;
  s.ts->Host = &host;
  host.may = false;
  EXPECT_EQ(s.ts->TimePerSum_Insert_New_Row(1), 0);
  EXPECT_EQ(s.ts->TimePerSum_Get_NumRows(), 2);
  host.may = true;
  uint16_t id = s.ts->TimePerSum_Insert_New_Row(1);
  ASSERT_NE(id, 0);
  EXPECT_EQ(s.ts->TimePerSum_Get_RowID(1), id);
  EXPECT_EQ(s.ts->TimePerSum_Get_Row_Units(1), s.r->BaseUnits);
  uint16_t last = s.ts->TimePerSum_Insert_New_Row(-1);
  EXPECT_EQ(s.ts->TimePerSum_Get_RowID(4), last);
}

struct PerLog : c_TimePerSumItr {
  std::vector<std::pair<int32_t, int32_t>> seen;   // left edge, period
  bool Iterator_Do() override {
    seen.push_back({PerRect.left, Period});
    return true;
  }
};

TEST(TimePerSumGeom, WalksPeriodsAcrossTheStrip) {
  SumScene s;
  PerLog weeks;
  ASSERT_TRUE(s.ts->TimePerSum_Walk_Row(1, &weeks));
  int32_t x0 = s.ts->SumEnclR.left - s.ts->SchdlOffset;
  int32_t n = (s.ts->SumEnclR.right - 1 - x0 + 9) / 10;   // the last pixel is a shared border
  ASSERT_EQ(int32_t(weeks.seen.size()), n);
  for (int32_t k = 0; k < n; ++k) {
    EXPECT_EQ(weeks.seen[k].first, k == 0 ? x0 : x0 + 10 * k) << k;
    EXPECT_EQ(weeks.seen[k].second, k + 1) << k;
  }
  EXPECT_EQ(weeks.MaxVal, 0) << "no values yet: no scale";
  // Months: consecutive periods, each wider than a week column.
  PerLog months;
  ASSERT_TRUE(s.ts->TimePerSum_Walk_Row(2, &months));
  ASSERT_GE(months.seen.size(), 2u);
  for (size_t k = 1; k < months.seen.size(); ++k) {
    EXPECT_EQ(months.seen[k].second, months.seen[k - 1].second + 1);
    EXPECT_GT(months.seen[k].first - months.seen[k - 1].first, 10);
  }
  // Scrolled before the schedule's origin: there is no column 0.
  s.ts->SchdlCol = -2;
  PerLog before;
  s.ts->TimePerSum_Walk_Row(1, &before);
  ASSERT_GE(before.seen.size(), 4u);
  EXPECT_EQ(before.seen[0].second, -2);
  EXPECT_EQ(before.seen[1].second, -1);
  EXPECT_EQ(before.seen[2].second, 1);
  EXPECT_EQ(before.seen[3].second, 2);
}

TEST(TimePerSumGeom, TextValuesStackAroundTheBaseline) {
  struct Case {
    int16_t valign;
    int32_t n;
    std::vector<int32_t> want;
  } cases[] = {
      {0, 3, {100, 112, 124}}, {2, 3, {76, 88, 100}}, {1, 3, {88, 100, 112}},
      {1, 2, {94, 106}},       {1, 4, {82, 94, 106, 118}}, {1, 1, {100}},
  };
  for (const Case &c : cases)
    for (int32_t i = 1; i <= c.n; ++i)
      EXPECT_EQ(TimePerSum_Stack_Baseline(c.valign, 100, 10, i, c.n), c.want[i - 1]) << c.valign << " " << c.n << " " << i;
}

TEST(ColSumGeom, CellsAndHitParts) {
  SumScene s;
  uint16_t id = s.r->SRpt_Get_ColID(1);
  Rect cell;
  ASSERT_TRUE(s.r->ColSum->ColSum_Get_Cell_Rect(s.v, id, false, &cell));
  int32_t l, r;
  ASSERT_TRUE(s.v.SRE_Get_Col_XRange(s.r->SRpt_Get_ViewColNum(1), 0, true, &l, &r));
  EXPECT_EQ(cell.left, l);
  EXPECT_EQ(cell.right, r);
  EXPECT_EQ(cell.top, s.v.HdgRect[1].top);
  int16_t mid = int16_t((cell.left + cell.right) / 2), y = int16_t(cell.top + 15), edge = int16_t(cell.right - 1);
  struct Case {
    const char *name;
    int16_t x, y;
    bool right;
    bool hit;
    int16_t part;
    int32_t cursor;
  } cases[] = {
      {"the cell", mid, y, false, true, 1, Cur_SelCell},
      {"its right edge", edge, y, false, true, 3, Cur_ColWth},
      {"2 left of it", int16_t(edge - 2), y, false, true, 3, Cur_ColWth},
      {"the band's top", mid, cell.top, false, true, 2, Cur_LineHth},
      {"2 above it", mid, int16_t(cell.top - 2), false, true, 2, Cur_LineHth},
      {"a context click takes no edge", edge, y, true, true, 1, Cur_SelCell},
      {"nor the top", mid, cell.top, true, true, 1, Cur_SelCell},
      {"3 above the band", mid, int16_t(cell.top - 3), false, false, 0, 0},
  };
  for (const Case &c : cases) {
    uint16_t got = 0;
    int16_t part = 0;
    int32_t cursor = 0;
    EXPECT_EQ(s.r->ColSum->ColSum_Hit_Test(s.v, {c.x, c.y}, c.right, &got, &part, &cursor), c.hit) << c.name;
    EXPECT_EQ(part, c.part) << c.name;
    if (c.hit) {
      EXPECT_EQ(got, id) << c.name;
      EXPECT_EQ(cursor, c.cursor) << c.name;
    }
  }
}

TEST(ColSumGeom, ClicksActThroughTheHost) {
  SumScene s;
  DragHost host;
  uint16_t id = s.r->SRpt_Get_ColID(1);
  int32_t viewCol = s.r->SRpt_Get_ViewColNum(1);
  Rect cell;
  ASSERT_TRUE(s.r->ColSum->ColSum_Get_Cell_Rect(s.v, id, false, &cell));
  int16_t mid = int16_t((cell.left + cell.right) / 2);
  cColSum *cs = s.r->ColSum;
  cs->ColSum_Click(s.v, &host, {mid, int16_t(cell.top + 10)}, 1, false);
  cs->ColSum_Click(s.v, &host, {mid, int16_t(cell.top + 10)}, 2, false);
  cs->ColSum_Click(s.v, &host, {int16_t(cell.right - 1), int16_t(cell.top + 10)}, 2, false);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"cursor 510", "sel 13 " + std::to_string(viewCol),
                                                  "colwth " + std::to_string(viewCol)}));
  // The band's top dragged up by 12: the band is 12 higher.
  int16_t bottom = s.v.HdgRect[1].bottom;
  host.dragTo = int16_t(cell.top - 12);
  cs->ColSum_Click(s.v, &host, {mid, cell.top}, 2, false);
  EXPECT_EQ(s.r->BotScaleHth, bottom - cell.top + 12);
}

// The summaries' band dragged taller changes the report as the bottom
// heading's own edge does: the band's height is the one the band shows
// (the top band's when the bottom shows the top's lines), and the document
// is marked changed, so that closing it asks to save the new height.
TEST(ColSumGeom, ABandDragChangesTheDocument) {
  for (const bool sameAsTop : {false, true}) {
    const std::string what = sameAsTop ? "bottom same as top" : "own bottom lines";
    cDB *db = Sample_DB();
    DBFPkg *pkg = DBFPkg_New(new DBFPkg);   // the changed flag is the package's
    db->mPkg = pkg;
    pkg->mRoot = db;
    cTestRpt *r = New_Rpt(db, kProjects);
    LayoutShape shape;
    shape.cols = {60, 60};
    shape.lines = {0, 0};
    Fix_Layout(r, shape);
    r->ShowTopScale = 0;
    r->ShowColSums = 1;
    r->BotScaleSameAsTop = sameAsTop;
    r->TopScaleHth = r->BotScaleHth = 40;
    uint16_t id = r->SRpt_Get_ColID(1);
    r->ColSum->ColSum_Set_Shown(id, Stat_Total, true);
    cSREHit v;
    v.Rpt = r;
    v.ColOrigin = 1;   // the first column in view, not scrolled off
    v.SRE_Layout_View({0, 0, 600, 400});
    Rect cell;
    ASSERT_TRUE(r->ColSum->ColSum_Get_Cell_Rect(v, id, false, &cell)) << what;
    const int16_t bottom = v.HdgRect[1].bottom, mid = int16_t((cell.left + cell.right) / 2);
    DB_Set_Changed(db, false);
    DragHost host;
    host.dragTo = int16_t(cell.top - 12);
    EXPECT_TRUE(r->ColSum->ColSum_Click(v, &host, {mid, cell.top}, 2, false)) << what;
    EXPECT_EQ(r->SRpt_Get_BotBandHth(), bottom - cell.top + 12) << what << ": the band is 12 taller";
    EXPECT_EQ(r->BotScaleHth, sameAsTop ? 40 : bottom - cell.top + 12) << what;
    EXPECT_TRUE(db->DB_Is_Changed()) << what << ": the new height is a change of the document";
    Disp_Obj(r);
    Disp_Obj(db);
  }
}

TEST(ColSumGeom, LabelLevelsByWidth) {
  const int32_t labels[3] = {50, 30, 20};
  struct Case {
    int16_t mode;
    int32_t room;
    int16_t level;
  } cases[] = {
      {1, 100, 1}, {1, 80, 2}, {1, 65, 3}, {1, 59, 0}, {2, 100, 2}, {3, 100, 3}, {3, 60, 3}, {0, 100, 0}, {4, 100, 0},
  };
  for (const Case &c : cases) EXPECT_EQ(ColSum_Label_Level(c.mode, c.room, 40, labels), c.level) << c.mode << " " << c.room;
}

}  // namespace

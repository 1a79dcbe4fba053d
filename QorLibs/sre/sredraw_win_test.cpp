// The report view's drawing on offscreen bitmaps: the gridline pens and
// their dotted phase, a border of 2.5 pixels, snap guides, weekends shaded,
// a highlight drawn twice, titles over the cells, light grey gridlines, the
// left-locked columns that stay while the rest scrolls; a fixture report
// kept as a PNG among the test outputs, and the whole report drawn into a
// metafile that plays back as the bitmap shows it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bug.h"
#include "colsum.h"
#include "db_testkit.h"
#include "gr_testutil.h"
#include "grpict.h"
#include "hdrftr.h"
#include "imgcodec.h"
#include "pngwrite.h"
#include "rpt_testkit.h"
#include "scaleln.h"
#include "sre_testkit.h"
#include "sredraw.h"
#include "te.h"

namespace {

uint32_t Rgb_Of(int32_t aIndex) {
  COLORREF c = Gr_Index_To_Color(aIndex);
  return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

// The fixture: tasks Piers, Deck and Bore of the database sample with their
// hours and linked notes (sre_testkit.h).
cTestRpt *Fixture_Rpt(cDB *aDB) {
  cTestRpt *r = New_Rpt(aDB, kTasks);
  Fix_Sample_Rpt(r, aDB);
  return r;
}

class SREDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    Gr_Init_Screen_Res();
    TE_Win_Init();
    cSREDraw::SRE_SysFlags = 1u << 5;
  }
};

// Which pattern, colour and pen width a pen record makes current.
TEST_F(SREDraw, PensReplaceWhatIsNotSet) {
  cSREDraw v;
  cTestRpt *r = New_Rpt(nullptr, 1);
  v.Rpt = r;
  Canvas c(20, 20);
  struct Case {
    LineStyle pen;
    int16_t rptKind;
    uint32_t drawFlags;
    uint16_t sysFlags;
    int16_t phase, orient;
    int16_t pat;
    int32_t color;
    int16_t penNum, penDenom;
  } cases[] = {
      {{NilShort, 0, 0}, NilShort, 0, 1u << 5, 0, 1, 1, 8, 1, 0},                 // screen: light grey
      {{NilShort, 0, 0}, NilShort, 0x800, 1u << 5, 0, 1, 1, 0, 15, 100},          // printing: hairline
      {{NilShort, 0, 0}, NilShort, 0, 0, 0, 1, 6, 0, 1, 0},                        // no colour screen: dotted
      {{NilShort, 0, 0}, NilShort, 0, 0, 1, 1, 502, 0, 1, 0},                      // ... odd phase
      {{NilShort, 0, 0}, NilShort, 0, 0, 4, 2, 25, 0, 1, 0},                       // vertical, even
      {{NilShort, 0, 0}, NilShort, 0, 0, 3, 2, 501, 0, 1, 0},                      // vertical, odd
      {{NilShort, 0, 0}, 1, 0, 1u << 5, 0, 1, 1, 3, 2, 0},                         // the report's pen
      {{2, 5, -1}, 1, 0, 1u << 5, 0, 1, 6, 5, 15, 100},                            // the line's own
      {{1, 2, 3}, NilShort, 0x800, 1u << 5, 0, 2, 1, 2, 3, 0},                     // solid, wide
  };
  for (const Case &k : cases) {
    r->GridKind = k.rptKind;
    r->GridColor = 3;
    r->GridWth = 2;
    v.DrawFlags = k.drawFlags;
    cSREDraw::SRE_SysFlags = k.sysFlags;
    v.SRE_Set_LineStyle(k.pen, k.phase, k.orient);
    std::string what = std::to_string(&k - cases);
    EXPECT_EQ(GrPort.mPat, k.pat) << what;
    EXPECT_EQ(GrPort.mColor, Gr_Index_To_Color(k.color)) << what;
    EXPECT_EQ(GrPort.mPenNum, k.penNum) << what;
    EXPECT_EQ(GrPort.mPenDenom, k.penDenom) << what;
  }
  v.Rpt = nullptr;
  Disp_Obj(r);
}

// A border drawn alone: a pen of BordLineSize / 100 pixels on the outer
// edge of each band, inside it by the pen's width on the right and at the
// bottom.
TEST_F(SREDraw, BorderOfTwoAndAHalfPixels) {
  struct Case {
    int16_t size;
    int top, bottom, left, right, wth;   // first pixel of each line
  } cases[] = {{250, 10, 48, 10, 58, 2}, {100, 10, 49, 10, 59, 1}, {399, 10, 47, 10, 57, 3}};
  for (const Case &k : cases) {
    Canvas c(80, 70);
    cSREDraw v;
    v.ViewRect = {0, 0, 80, 70};
    v.BordRect = {10, 10, 60, 50};
    v.BordLineSize = k.size;
    v.vView.BordBefore.Shown = v.vView.BordAfter.Shown = 1;
    v.hView.BordBefore.Shown = v.hView.BordAfter.Shown = 1;
    v.SRE_Draw(nullptr);
    std::string what = std::to_string(k.size);
    for (int d = 0; d < k.wth; ++d) {
      EXPECT_TRUE(c.Ink(30, k.top + d)) << what;
      EXPECT_TRUE(c.Ink(30, k.bottom + d)) << what;
      EXPECT_TRUE(c.Ink(k.left + d, 30)) << what;
      EXPECT_TRUE(c.Ink(k.right + d, 30)) << what;
    }
    EXPECT_FALSE(c.Ink(30, k.top + k.wth)) << what;
    EXPECT_FALSE(c.Ink(30, k.bottom - 1)) << what;
    EXPECT_FALSE(c.Ink(k.right - 1, 30)) << what;
    RECT box = c.Ink_Box();
    EXPECT_EQ(box.right, 60) << what << ": nothing outside BordRect";
    EXPECT_EQ(box.bottom, 50) << what;
    // Without its band shown a side has no line.
    v.vView.BordAfter.Shown = 0;
    c.Clear(0xFFFFFF);
    v.SRE_Draw(nullptr);
    EXPECT_FALSE(c.Ink(30, k.bottom)) << what;
  }
}

std::vector<std::string> gTrace;
void Trace_Sink(const char *aLine) { gTrace.push_back(aLine); }

// In the developer's debug mode the view's rectangle is outlined in red and
// a report cut at its bottom traces the edges it draws; at level 5 the draw
// is timed.
TEST_F(SREDraw, DebugModeOutlinesAndTraces) {
  uint8_t mode = wBugMode, lev = wBugLev[4];
  wBugMode = 1;
  wBugLev[4] = 1;
  gTrace.clear();
  BugMon_Set_Sink(Trace_Sink);
  Canvas c(60, 50);
  cSREDraw v;
  v.ViewRect = {0, 0, 60, 50};
  v.RptRect = {5, 5, 55, 45};
  v.vView.StartEdge = 1;
  v.hView.StartEdge = v.hView.EndEdge = 1;
  v.SRE_Draw(nullptr);
  BugMon_Set_Sink(nullptr);
  wBugMode = mode;
  wBugLev[4] = lev;
  int red = 0;
  for (int x = 0; x < 60; ++x) red += c.At(x, 0) == Rgb_Of(2);
  EXPECT_GT(red, 5);
  EXPECT_EQ(c.At(30, 5), 0u) << "the top edge";
  EXPECT_FALSE(c.Ink(30, 44)) << "no bottom edge";
  ASSERT_EQ(gTrace.size(), 2u);
  EXPECT_EQ(gTrace[0].rfind("Drawing Lines - Bot = 0", 0), 0u) << gTrace[0];
  EXPECT_EQ(gTrace[1].rfind("DrawTime = ", 0), 0u) << gTrace[1];
}

// The fixture laid out in a window and drawn; the canvas stays the port.
struct Drawn {
  cDB *db;
  cTestRpt *rpt;
  cSREDraw view;
  Canvas canvas;
  Drawn(int w, int h, cDB *aDB = nullptr) : db(aDB ? aDB : Sample_DB()), canvas(w, h) {
    rpt = Fixture_Rpt(db);
    view.Rpt = rpt;
  }
  ~Drawn() {
    view.Rpt = nullptr;
    Disp_Obj(rpt);
    Disp_Obj(db);
  }
  // The window's layout, then the draw with more DrawFlags bits.
  void Draw(const Rect &aView, uint32_t aFlags = 0) {
    Gr_Set_Port(nullptr, canvas.mDC);
    canvas.Clear(0xFFFFFF);
    view.SRE_Layout_View(aView);
    view.DrawFlags |= aFlags;
    view.SRE_Draw(nullptr);
  }
};

TEST_F(SREDraw, TitlesOverCellsLightGreyGridlinesAndBlankRows) {
  Drawn d(480, 240);
  d.Draw({0, 0, 480, 240});
  cSREDraw &v = d.view;
  ASSERT_TRUE(v.vView.Top.Shown);
  ASSERT_GE(v.vView.Lines.LastLine, 5) << "blank rows fill the window";
  // The titles: ink in each report column's heading cell.
  for (int32_t pos = 1; pos <= 3; ++pos) {
    Rect cell = v.SRE_Get_Cell_Rect(1, d.rpt->SRpt_Get_ViewColNum(pos));
    ASSERT_LT(cell.left, cell.right) << pos;
    int ink = 0;
    for (int y = v.HdgRect[0].top + 2; y < v.HdgRect[0].bottom - 2; ++y)
      for (int x = cell.left + 2; x < cell.right - 2; ++x) ink += d.canvas.Ink(x, y);
    EXPECT_GT(ink, 8) << "title of column " << pos;
  }
  // The time scale's labels: ink inside each day of the scrolling schedule's
  // lowest scale line.
  const Rect &sr = v.SchdlRect[1];
  SchdlGridline first;
  ASSERT_TRUE(v.ScalevGridlineTbl[1] && v.ScalevGridlineTbl[1]->VLT_Get_Line(1, &first));
  for (int x0 = first.xCoord; x0 + 16 < sr.right; x0 += 16) {
    int ink = 0;
    for (int y = v.HdgRect[0].bottom - 14; y < v.HdgRect[0].bottom - 2; ++y)
      for (int x = x0 + 2; x < x0 + 15; ++x) ink += d.canvas.Ink(x, y);
    EXPECT_GT(ink, 3) << "the label of the day from " << x0;
  }
  // The values of the three records, none in the blank rows.
  auto inkIn = [&](int32_t line, int32_t viewCol) {
    Rect r = v.SRE_Get_Cell_Rect(line, viewCol);
    int ink = 0;
    for (int y = r.top + 2; y < r.bottom - 2; ++y)
      for (int x = r.left + 2; x < r.right - 2; ++x) ink += d.canvas.Ink(x, y);
    return ink;
  };
  for (int32_t line = 1; line <= 3; ++line) EXPECT_GT(inkIn(line, 1), 8) << line;
  EXPECT_GT(inkIn(1, d.rpt->SRpt_Get_ViewColNum(3)), 8) << "the linked notes";
  EXPECT_EQ(inkIn(3, d.rpt->SRpt_Get_ViewColNum(3)), 0) << "Bore has no note";
  for (int32_t line = 4; line <= 5; ++line) EXPECT_EQ(inkIn(line, 1), 0) << line;
  // The horizontal gridline under line 1 is light grey across the title
  // column, and the blank rows have theirs.
  int16_t under1 = v.SRE_Get_LineTop(2), under4 = v.SRE_Get_LineTop(5);
  EXPECT_EQ(d.canvas.At(40, under1), Rgb_Of(8));
  EXPECT_EQ(d.canvas.At(40, under4), Rgb_Of(8));
  EXPECT_EQ(d.canvas.At(40, under1 + 3), 0xFFFFFFu);
  // The lock line through the top heading at the locked column's right edge.
  int16_t lockX = v.ColRect[0].right - 1, hy = v.HdgRect[0].top + 3;
  EXPECT_NE(d.canvas.At(lockX, hy), 0u) << "a light grey gridline before";
  v.SRE_Draw_Lock_Lines();
  EXPECT_EQ(d.canvas.At(lockX, hy), 0u);
  EXPECT_NE(d.canvas.At(lockX, v.SRE_Get_LineTop(1) + 5), 0u) << "not through the lines";
  // The report frame and the heading's double separator are black.
  EXPECT_EQ(d.canvas.At(v.RptRect.left, 100), 0u);
  EXPECT_EQ(d.canvas.At(40, v.HdgRect[0].bottom - 1), 0u);
  EXPECT_EQ(d.canvas.At(40, v.HdgRect[0].bottom + 1), 0u);
}

// Which vertical gridlines stand, in the middle of line 2: between the two
// report columns, at the schedule's left and right edges and between its
// days; and the current-date line in its colour over them.
TEST_F(SREDraw, VerticalGridFlagsAndCurrentDate) {
  Drawn d(480, 240);
  cSREDraw &v = d.view;
  struct Case {
    uint8_t vert, schdlVert;
    bool between, schdlLeft, schdlRight, days;
  } cases[] = {{1, 1, true, true, true, true},
               {0, 1, false, true, true, true},
               {1, 0, true, true, true, false},
               {0, 0, false, false, false, false}};
  for (const Case &k : cases) {
    d.rpt->ShowVertGrid = k.vert;
    d.rpt->ShowSchdlVertGrid = k.schdlVert;
    d.Draw({0, 0, 480, 240});
    int16_t y = v.SRE_Get_LineTop(2) + 10;
    ColEdges task;
    v.ColsTbl->VLT_Get_Line(1, &task);
    const Rect &s = v.SchdlRect[1];
    std::string what = std::to_string(k.vert) + std::to_string(k.schdlVert);
    EXPECT_EQ(d.canvas.Ink(task.Right - 1, y), k.between) << what;
    EXPECT_EQ(d.canvas.Ink(s.left, y), k.schdlLeft) << what;
    EXPECT_EQ(d.canvas.Ink(s.right - 1, y), k.schdlRight) << what;
    ASSERT_NE(v.ScalevGridlineTbl[1], nullptr);
    SchdlGridline day;
    ASSERT_TRUE(v.ScalevGridlineTbl[1]->VLT_Get_Line(2, &day));
    ASSERT_GT(day.xCoord, s.left + 1);
    EXPECT_EQ(d.canvas.Ink(day.xCoord, y), k.days) << what;
    EXPECT_FALSE(d.canvas.Ink(day.xCoord - 2, y)) << what;
    EXPECT_FALSE(d.canvas.Ink(task.Right - 3, y)) << what;
  }
  d.rpt->ShowCurDate = 1;
  d.rpt->CurDateWth = 3;
  d.rpt->CurDatePat = 1;
  d.rpt->CurDateColor = 4;
  d.rpt->CurDate = d.rpt->SRpt_SchdlCol_To_DateTime(3);
  d.rpt->CurDate.mMins = 12 * 60;
  d.Draw({0, 0, 480, 240});
  Rect cur = v.SRE_Get_CurDate_Rect();
  ASSERT_EQ(cur.right - cur.left, 3);
  int16_t y = v.SRE_Get_LineTop(2) + 10;
  for (int x = cur.left; x < cur.right; ++x) EXPECT_EQ(d.canvas.At(x, y), Rgb_Of(4)) << x;
  EXPECT_NE(d.canvas.At(cur.left - 1, y), Rgb_Of(4));
  EXPECT_NE(d.canvas.At(cur.right, y), Rgb_Of(4));
  EXPECT_NE(d.canvas.At(cur.left + 1, v.HdgRect[0].top + 5), Rgb_Of(4)) << "not in the heading";
}

// A schedule among the left-locked columns keeps its days' gridlines,
// drawn inside its own schedule rectangle.
TEST_F(SREDraw, LockedScheduleKeepsItsGridlines) {
  Drawn d(480, 240);
  cSREDraw &v = d.view;
  d.rpt->SchdlBeforeRptCol = 1;
  d.rpt->NumSchdlCols = 5;
  d.rpt->NumLLckCols = 5;
  d.Draw({0, 0, 480, 240});
  const Rect &s = v.SchdlRect[0];
  ASSERT_LT(s.left, s.right);
  ASSERT_NE(v.ScalevGridlineTbl[0], nullptr);
  int16_t y = v.SRE_Get_LineTop(2) + 10;
  int drawn = 0;
  for (int32_t i = 1; i <= v.ScalevGridlineTbl[0]->mNumLines; ++i) {
    SchdlGridline g;
    v.ScalevGridlineTbl[0]->VLT_Get_Line(i, &g);
    if (g.xCoord <= s.left || g.xCoord >= s.right - 1) continue;
    EXPECT_TRUE(d.canvas.Ink(g.xCoord, y)) << g.xCoord;
    EXPECT_FALSE(d.canvas.Ink(g.xCoord - 2, y)) << g.xCoord;
    ++drawn;
  }
  EXPECT_GE(drawn, 3);
}

// The column summaries in the bottom heading: with a label mode the label at
// the cell's left and the value at its right; without one the value alone,
// placed by the column's summary style.
TEST_F(SREDraw, ColumnSummariesInTheBottomHeading) {
  Drawn d(480, 260);
  cTestRpt *r = d.rpt;
  if (!r->ColSum) r->ColSum = r->SRpt_Make_ColSum();
  ASSERT_NE(r->ColSum, nullptr);
  uint16_t hours = r->SRpt_Get_ColID(2);
  r->SRpt_Get_ColRec(hours)->ColWth = 90;
  r->ColSum->ColSum_Set_Shown(hours, Stat_Total, true);
  r->ColSum->ColSum_Set_Shown(hours, Stat_Count, true);
  r->ShowColSums = 1;
  r->SRpt_Regenerate_Sums(false);
  ASSERT_EQ(r->ColSum->ColSum_Get_Value(hours, Stat_Total), 460);
  r->BotScaleHth = 34;
  auto thirds = [&](int *aLeft, int *aMid, int *aRight) {
    Rect cell = d.view.SRE_Get_Cell_Rect(1, 2);
    const Rect &b = d.view.HdgRect[1];
    int w = (cell.right - cell.left) / 3;
    *aLeft = *aMid = *aRight = 0;
    for (int y = b.top + 2; y < b.bottom - 2; ++y)
      for (int x = cell.left + 2; x < cell.right - 2; ++x)
        (x < cell.left + w ? *aLeft : x < cell.left + 2 * w ? *aMid : *aRight) += d.canvas.Ink(x, y);
  };
  r->ColSum->ColSum_Set_LabelMode(hours, 1);
  d.Draw({0, 0, 480, 260});
  ASSERT_TRUE(d.view.vView.Bot.Shown);
  int left, mid, right;
  thirds(&left, &mid, &right);
  EXPECT_GT(left, 10) << "the labels";
  EXPECT_GT(right, 10) << "the values";
  r->ColSum->ColSum_Set_LabelMode(hours, 0);
  ColSumBlk blk;
  ASSERT_TRUE(r->ColSum->ColSum_Get_Blk(hours, false, &blk));
  blk.SumTInfo = RptStl_Make(0, 9, 0, 1, 0, 0);   // right-aligned
  ASSERT_TRUE(r->ColSum->ColSum_Put_Blk(hours, blk));
  d.Draw({0, 0, 480, 260});
  thirds(&left, &mid, &right);
  EXPECT_EQ(left + mid, 0) << "no labels";
  EXPECT_GT(right, 10) << "the values alone, by the style's alignment";
  // The first column has no summaries: its bottom cell stays empty.
  Rect first = d.view.SRE_Get_Cell_Rect(1, 1);
  int ink = 0;
  for (int y = d.view.HdgRect[1].top + 2; y < d.view.HdgRect[1].bottom - 2; ++y)
    for (int x = first.left + 2; x < first.right - 2; ++x) ink += d.canvas.Ink(x, y);
  EXPECT_EQ(ink, 0);
}

// A bottom heading that shows the top's scale lines is as tall as the top
// heading, whatever height the report keeps for a bottom of its own: its
// summaries are drawn in the whole band, as in a band of its own of that
// height (the own height here a stale 14 pixels, and none at all).
TEST_F(SREDraw, SummariesFillABottomThatShowsTheTopLines) {
  auto summaries = [](bool aSameAsTop, int16_t aOwnHth) {
    Drawn d(480, 260);
    cTestRpt *r = d.rpt;
    if (!r->ColSum) r->ColSum = r->SRpt_Make_ColSum();
    uint16_t hours = r->SRpt_Get_ColID(2);
    r->SRpt_Get_ColRec(hours)->ColWth = 90;
    r->ColSum->ColSum_Set_Shown(hours, Stat_Total, true);
    r->ColSum->ColSum_Set_Shown(hours, Stat_Count, true);
    r->ShowColSums = 1;
    r->SRpt_Regenerate_Sums(false);
    r->TopScaleHth = 40;
    r->BotScaleSameAsTop = aSameAsTop;
    r->BotScaleHth = aOwnHth;
    d.Draw({0, 0, 480, 260});
    std::vector<uint32_t> px;
    Rect cell = d.view.SRE_Get_Cell_Rect(1, 2);
    const Rect &b = d.view.HdgRect[1];
    EXPECT_EQ(b.bottom - b.top, 41) << "the band is the top heading's height";
    int lower = 0;
    for (int y = b.top; y < b.bottom; ++y)
      for (int x = cell.left; x < cell.right; ++x) {
        px.push_back(d.canvas.At(x, y));
        if (y >= b.top + 16 && y < b.bottom - 2 && x >= cell.left + 2 && x < cell.right - 2)
          lower += d.canvas.Ink(x, y);
      }
    return std::make_pair(px, lower);
  };
  auto own = summaries(false, 40);
  ASSERT_GT(own.second, 10) << "the second summary, below the first";
  for (int16_t stale : {14, 0}) {
    auto same = summaries(true, stale);
    EXPECT_GT(same.second, 10) << "own height " << stale << ": the second summary";
    ASSERT_EQ(same.first.size(), own.first.size()) << "own height " << stale;
    int differ = 0;
    for (size_t i = 0; i < own.first.size(); ++i) differ += same.first[i] != own.first[i];
    EXPECT_EQ(differ, 0) << "own height " << stale << ": pixels of the summaries' cell";
  }
}

// A gridline pen 3 pixels wide: the cells move in by the grid's inset, so
// their texts start 2 pixels further right, and the gridlines are 3 pixels
// thick.
TEST_F(SREDraw, WideGridlinesInsetTheCells) {
  Drawn d(480, 240);
  auto textBox = [&] {
    Rect cell = d.view.SRE_Get_Cell_Rect(1, 1);
    RECT box{999, 999, 0, 0};
    for (int y = cell.top + 3; y < d.view.SRE_Get_LineTop(2); ++y)
      for (int x = cell.left + 3; x < cell.right - 4; ++x)
        if (d.canvas.Ink(x, y)) {
          box.left = x < box.left ? x : box.left;
          box.top = y < box.top ? y : box.top;
        }
    return box;
  };
  d.rpt->GridKind = 1;
  d.rpt->GridColor = 0;
  d.rpt->GridWth = 1;
  d.Draw({0, 0, 480, 240});
  ASSERT_EQ(d.view.GridInset, 0);
  RECT thin = textBox();
  d.rpt->GridWth = 3;
  d.Draw({0, 0, 480, 240});
  ASSERT_EQ(d.view.GridInset, 2);
  RECT wide = textBox();
  EXPECT_EQ(wide.left - thin.left, 2);
  int16_t y = d.view.SRE_Get_LineTop(2);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(d.canvas.At(40, y + k), 0u) << k;
  EXPECT_EQ(d.canvas.At(40, y + 3), 0xFFFFFFu);
}

// The dots of a dotted gridline keep their place relative to the lines:
// moving the whole view one pixel right moves every dot with it, and the
// dots of two gridlines line up.
TEST_F(SREDraw, DottedGridlinesKeepTheirPhase) {
  cSREDraw::SRE_SysFlags = 0;
  Drawn a(482, 240), b(482, 240);
  a.Draw({0, 0, 480, 240});
  b.Draw({1, 0, 481, 240});
  ASSERT_EQ(b.view.RptRect.left, a.view.RptRect.left + 1);
  int16_t y1 = a.view.SRE_Get_LineTop(2), y2 = a.view.SRE_Get_LineTop(3);
  ASSERT_EQ(y1, b.view.SRE_Get_LineTop(2));
  int dots = 0, gaps = 0;
  for (int x = 10; x < 80; ++x) {
    EXPECT_EQ(a.canvas.Ink(x, y1), b.canvas.Ink(x + 1, y1)) << x;
    EXPECT_EQ(a.canvas.Ink(x, y1), a.canvas.Ink(x, y2)) << x;
    dots += a.canvas.Ink(x, y1);
    gaps += !a.canvas.Ink(x, y1);
  }
  EXPECT_GT(dots, 20);
  EXPECT_GT(gaps, 20) << "dotted, not solid";
}

TEST_F(SREDraw, LeftLockedColumnsStayWhileTheRestScrolls) {
  Drawn d(300, 200);
  d.Draw({0, 0, 300, 200});
  int16_t lockRight = d.view.ColRect[0].right;
  ASSERT_GT(lockRight, 50);
  std::vector<uint32_t> before = Pixels(d.canvas);
  d.view.ColOrigin = 4;   // three days further
  d.Draw({0, 0, 300, 200});
  std::vector<uint32_t> after = Pixels(d.canvas);
  int locked = 0, moved = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      bool same = before[y * 300 + x] == after[y * 300 + x];
      if (x < lockRight - 1) locked += !same;
      else moved += !same;
    }
  EXPECT_EQ(locked, 0) << "the locked title column is unchanged";
  EXPECT_GT(moved, 50) << "the scrolling part moved";
}

// Snap guides in red dots across the scrolling schedule: one in the middle
// of each line for -1, every n pixels for n; none on a printed page.
TEST_F(SREDraw, SnapGuides) {
  Drawn d(480, 240);
  d.rpt->AuxFlagB = 1;
  d.rpt->ShowSchdlHorzGrid = 0;
  d.rpt->ShowSchdlVertGrid = 0;
  struct Case {
    int16_t snap;
    uint32_t flags;
    std::vector<int> rows;   // below the line's top
  } cases[] = {{-1, 0, {10}}, {5, 0, {5, 10, 15}}, {7, 0, {7, 14}}, {5, 0x400, {}}, {0, 0, {}}};
  for (const Case &k : cases) {
    d.rpt->SnapPixels = k.snap;
    d.Draw({0, 0, 480, 240}, k.flags);
    const Rect &s = d.view.SchdlRect[1];
    ASSERT_LT(s.left, s.right);
    int16_t top = d.view.SRE_Get_LineTop(2);
    std::vector<int> rows;
    for (int dy = 1; dy < 20; ++dy) {
      int red = 0;
      for (int x = s.left + 2; x < s.right - 2; ++x) red += d.canvas.At(x, top + dy) == Rgb_Of(2);
      if (red) {
        rows.push_back(dy);
        EXPECT_LT(red, s.right - s.left - 4) << "dotted";
      }
    }
    EXPECT_EQ(rows, k.rows) << k.snap << " " << k.flags;
  }
}

// Weekends of the default calendar shaded in the schedule's colour, only
// inside the lines and only on the days the calendar gives no work.
TEST_F(SREDraw, WeekendsShaded) {
  Drawn d(480, 240, Cal_Sample_DB());
  d.rpt->ShadePat = 1;
  d.rpt->ShadeColor = 4;
  d.rpt->ShadeAllNonWork = 1;
  d.rpt->ShowSchdlVertGrid = 0;
  d.rpt->ShowSchdlHorzGrid = 0;
  d.Draw({0, 0, 480, 240});
  cSREDraw &v = d.view;
  ASSERT_NE(v.NonWorkTbl, nullptr);
  const Rect &s = v.SchdlRect[1];
  int32_t day0 = d.rpt->SRpt_SchdlCol_To_DateTime(v.SchdlCol[1]).mDay;
  int16_t y = v.SRE_Get_LineTop(1) + 8;
  int shaded = 0;
  for (int32_t k = 0; s.left + 16 * k + 8 < s.right - 1; ++k) {
    int x = s.left - v.SchdlOffset[1] + 16 * k + 8;
    int16_t wd = Date_Day_Of_Week(day0 + k);
    bool weekend = wd == 1 || wd == 7;
    EXPECT_EQ(d.canvas.At(x, y) == Rgb_Of(4), weekend) << k;
    shaded += weekend;
  }
  EXPECT_GE(shaded, 2);
  for (int x = s.left; x < s.right; ++x) ASSERT_NE(d.canvas.At(x, v.HdgRect[0].top + 2), Rgb_Of(4)) << x;
}

// Each selection type's highlight by inversion: headings and scale lines
// filled, lines and cells framed inside their gridlines; drawn a second
// time it leaves the bitmap as it was.
TEST_F(SREDraw, HighlightDrawnTwiceLeavesNothing) {
  struct Case {
    int16_t type;
    std::vector<SelEntry> entries;
    int minChanged;
  } cases[] = {
      {1, {{0, 2}}, 200},                      // the Hours title
      {3, {{1, 0}}, 200},                      // the top scale's base line
      {5, {{2, 0}}, 300},                      // line 2, framed
      {6, {{1, 1}, {2, 2}, {3, 99}}, 150},     // two cells; no column 99
  };
  for (const Case &k : cases) {
    Drawn d(400, 200);
    d.Draw({0, 0, 400, 200});
    std::vector<uint32_t> before = Pixels(d.canvas);
    std::string what = "type " + std::to_string(k.type);
    for (const SelEntry &e : k.entries) d.view.SRE_Select(k.type, true, false, e);
    ASSERT_EQ(d.view.SelType, k.type) << what;
    d.view.SRE_Draw_Sel();
    std::vector<uint32_t> once = Pixels(d.canvas);
    int changed = 0;
    for (size_t i = 0; i < once.size(); ++i) changed += once[i] != before[i];
    EXPECT_GT(changed, k.minChanged) << what;
    if (k.type == 6) {
      // The frame lies one pixel inside the cell: its gridlines and its
      // middle are left as they were.
      Rect r = d.view.SRE_Get_Sel_Rect(6, 0, 2, 2, 0, Rect{}, true, true, false);
      int y = (r.top + r.bottom) / 2;
      EXPECT_NE(d.canvas.At(r.left + 1, y), before[y * 400 + r.left + 1]) << what;
      EXPECT_EQ(d.canvas.At(r.left, y), before[y * 400 + r.left]) << what;
      EXPECT_EQ(d.canvas.At(r.left + 5, y), before[y * 400 + r.left + 5]) << what;
    }
    d.view.SRE_Draw_Sel();
    EXPECT_EQ(Pixels(d.canvas), before) << what;
  }
}

// The cell under the open cell editor: left out on screen, drawn in print.
TEST_F(SREDraw, EditedCellIsLeftToTheEditorOnScreenOnly) {
  Drawn d(400, 200);
  SelEntry e = SRE_Make_LineCol(1, 1);
  d.view.SRE_Set_SelType(7, 0, 0, &e);
  d.Draw({0, 0, 400, 200});
  Rect cell = d.view.SRE_Get_Cell_Rect(1, 1);
  auto ink = [&] {
    int n = 0;
    for (int y = cell.top + 2; y < cell.bottom - 2; ++y)
      for (int x = cell.left + 2; x < cell.right - 2; ++x) n += d.canvas.Ink(x, y);
    return n;
  };
  EXPECT_EQ(ink(), 0);
  d.Draw({0, 0, 400, 200}, 0x200);
  EXPECT_GT(ink(), 8);
}

// A shown window whose port the drawing uses, read back from the screen.
class ShownWindow : public cGrOwner {
 public:
  ShownWindow(int w, int h) {
    mHWnd = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, w, h, nullptr, nullptr,
                            nullptr, nullptr);
    mCreated = mHWnd != nullptr;
    MSG m;
    for (int i = 0; i < 50; ++i)
      while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  }
  ~ShownWindow() {
    if (GrPort.mOwner == this) Gr_Release_Port();
    DestroyWindow(mHWnd);
  }
};

// The window target: the same layout drawn on a window's port shows the
// pixels the offscreen bitmap holds.
TEST_F(SREDraw, WindowShowsWhatTheBitmapShows) {
  Drawn d(400, 200);
  d.Draw({0, 0, 400, 200});
  std::vector<uint32_t> offscreen = Pixels(d.canvas);
  ShownWindow wnd(400, 200);
  ASSERT_NE(wnd.mHWnd, nullptr);
  Gr_Set_Port(&wnd, nullptr);
  ASSERT_NE(GrPort.mDC, nullptr);
  RECT all{0, 0, 400, 200};
  FillRect(GrPort.mDC, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  d.view.SRE_Layout_View({0, 0, 400, 200});
  d.view.SRE_Draw(nullptr);
  GdiFlush();
  Canvas back(400, 200, false);
  ASSERT_TRUE(BitBlt(back.mDC, 0, 0, 400, 200, GrPort.mDC, 0, 0, SRCCOPY));
  Gr_Release_Port();
  int differ = 0;
  std::vector<uint32_t> shown = Pixels(back);
  for (size_t i = 0; i < shown.size(); ++i) differ += (shown[i] & 0xFFFFFF) != (offscreen[i] & 0xFFFFFF);
  EXPECT_EQ(differ, 0);
  EXPECT_GT(back.Count_Ink(), 1000);
}

// ---- the fixture as a picture and a metafile --------------------------------------------

int32_t SredrawWin_Row_Of(void *aCtx, uint8_t *aBuf, int32_t aRow, int32_t aBytes) {
  auto *c = static_cast<Canvas *>(aCtx);
  for (int x = 0; x < c->mW && 3 * x + 2 < aBytes; ++x) {
    uint32_t p = c->At(x, aRow);
    aBuf[3 * x] = uint8_t(p);
    aBuf[3 * x + 1] = uint8_t(p >> 8);
    aBuf[3 * x + 2] = uint8_t(p >> 16);
  }
  return 0;
}

void SredrawWin_Save_Png(Canvas &aCanvas, const char *aName) {
  ImgHeader hdr;
  hdr.mWidth = aCanvas.mW;
  hdr.mHeight = aCanvas.mH;
  hdr.mBits = 24;
  hdr.mXRes = hdr.mYRes = 96;
  ImgSink out;
  ASSERT_EQ(Png_Write_Mem(&hdr, SredrawWin_Row_Of, &aCanvas, &out), 0);
  const char *dir = getenv("VARNEL_TEST_OUT");
  std::string path = (dir && *dir ? std::string(dir) + "/" : std::string()) + aName;
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  EXPECT_EQ(fwrite(out.Data(), 1, out.Size(), f), out.Size());
  fclose(f);
}

// Printed sheets in the print job's order: each page laid out from the
// page-break tables, drawn with the job's counter, then its footer "Page n
// of m". Row numbers run on into the blank rows that fill the page, the
// gridlines are black, and the footer differs from page to page.
TEST_F(SREDraw, PrintedPagesWithRowNumbersAndFooter) {
  Drawn d(1, 1, Cal_Sample_DB());
  cTestRpt *r = d.rpt;
  cSREDraw &v = d.view;
  r->SRpt_Add_SRE(&v);
  cHdrFtr *h = HdrFtr_Finish_New(new cHdrFtr(r));
  ASSERT_NE(h, nullptr);
  h->mShowHeader = 0;
  HdrFtrItem page = HdrFtr_Make_Item(1, HFItem_Var, nullptr);
  ASSERT_TRUE(h->HdrFtr_Set_Item_At(page, 1, true, new cStr("\"Page \" + [Page Number] + \" of \" + [Total Pages]")));
  r->HdrFtr = h;
  r->CurPrtFmt = 0;
  PrtFmt &f = r->PrtFmts[0];
  f = {};
  f.PrtFlags = 0x2000;   // Print Row Numbers
  f.Margins = {20, 20, 20, 90};
  f.FillPage = 1;
  f.BlankRecsMax = 30;
  f.RepeatLLckCols = 1;
  Rect paper = {0, 0, 360, 300}, sheet = paper, usable = paper;
  ASSERT_TRUE(v.SRE_Build_PgBrkTbls(&paper, &sheet, &usable, 0));
  int32_t n = v.SRE_Get_NumPrintPages();
  ASSERT_GE(n, 2);
  EXPECT_EQ(v.SRptView_Get_NumPrintPages(), n);
  std::vector<std::vector<uint32_t>> footers;
  for (int16_t pg = 1; pg <= n; ++pg) {
    Canvas c(paper.right, paper.bottom);
    Rect vr;
    v.SRE_Setup_Print_Page(paper, &vr, 0x800 | 0x100, pg);
    EXPECT_EQ(v.SRptView_Get_PrintPage(), pg);
    int32_t counter = 0;
    EXPECT_TRUE(v.SRE_Draw(&counter));
    EXPECT_EQ(counter, 11);
    v.SRE_Draw_HeaderFooter(v.PaperRect, v.UseableRect, v.PrtPageRect);
    std::string what = "page " + std::to_string(pg);
    ASSERT_TRUE(v.hView.RowNums) << what;
    // A number in each row of the row-number column, the blank rows too.
    int16_t w = v.SRE_Get_RowNumWth(), left = v.RptRect.left - w;
    ASSERT_GT(v.vView.Lines.LastLine, 5) << what;
    for (int32_t line = 1; line <= 6; ++line) {
      int16_t top = v.SRE_Get_LineTop(line), next = v.SRE_Get_LineTop(line + 1);
      int ink = 0;
      for (int y = top + 2; y < next - 1; ++y)
        for (int x = left + 2; x < left + w - 2; ++x) ink += c.Ink(x, y);
      EXPECT_GT(ink, 4) << what << " row " << line;
    }
    // Printer pens: the gridline under line 1 is black, not light grey.
    EXPECT_EQ(c.At(v.LinesRect.left + 30, v.SRE_Get_LineTop(2)), 0u) << what;
    // The footer below the report's page.
    std::vector<uint32_t> foot;
    for (int y = v.PrtPageRect.bottom + 1; y < paper.bottom; ++y)
      for (int x = 0; x < paper.right; ++x) foot.push_back(c.At(x, y));
    int ink = 0;
    for (uint32_t p : foot) ink += p != 0xFFFFFF;
    EXPECT_GT(ink, 20) << what;
    footers.push_back(foot);
    if (pg == 1) SredrawWin_Save_Png(c, "sre_page1.png");
  }
  EXPECT_NE(footers[0], footers[1]) << "the page number changes";
  v.SRE_Dispose_PgBrkTbls();
  r->SRpt_Remove_SRE(&v);
}

// A printed sheet with row numbers inside a border: the row-number column's
// frame continues the report's double separators only where the report has
// them; with no top heading and no bottom heading nothing is drawn in the
// border band above or below the column.
TEST_F(SREDraw, RowNumbersDrawNothingInTheBorderBand) {
  Drawn d(1, 1);
  cTestRpt *r = d.rpt;
  cSREDraw &v = d.view;
  r->ShowTopScale = 0;
  r->ShowColSums = 0;
  r->CurPrtFmt = 0;
  PrtFmt &f = r->PrtFmts[0];
  f = {};
  f.PrtFlags = 0x2000;   // Print Row Numbers
  f.ShowBorder = 1;
  f.BorderLineSize = 100;
  f.BorderOffsets = {20, 20, 20, 20};
  Rect paper = {0, 0, 640, 400}, sheet = paper, usable = paper;
  ASSERT_TRUE(v.SRE_Build_PgBrkTbls(&paper, &sheet, &usable, 0));
  ASSERT_EQ(v.SRE_Get_NumPrintPages(), 1);
  Canvas c(paper.right, paper.bottom);
  Rect vr;
  v.SRE_Setup_Print_Page(paper, &vr, 0x800 | 0x100, 1);
  v.SRE_Draw(nullptr);
  ASSERT_TRUE(v.hView.RowNums && v.vView.Lines.Shown);
  ASSERT_TRUE(v.vView.BordBefore.Shown && v.vView.BordAfter.Shown);
  const int16_t w = v.SRE_Get_RowNumWth(), left = v.RptRect.left - w;
  // Between the border's lines and the report's frame, over the column.
  auto band = [&](int y0, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = left + 2; x < v.RptRect.left - 2; ++x) ink += c.Ink(x, y);
    return ink;
  };
  EXPECT_EQ(band(v.BordRect.top + 2, v.RptRect.top), 0) << "above the column";
  EXPECT_EQ(band(v.RptRect.bottom, v.BordRect.bottom - 3), 0) << "below the column";
  EXPECT_GT(band(v.RptRect.top, v.RptRect.top + 1), 10) << "the column's frame";
  v.SRE_Dispose_PgBrkTbls();
}

TEST_F(SREDraw, FixtureReportKeptAsPicture) {
  Drawn d(560, 260, Cal_Sample_DB());
  d.rpt->ShadePat = 22;
  d.rpt->ShadeAllNonWork = 1;
  d.Draw({0, 0, 560, 260});
  SredrawWin_Save_Png(d.canvas, "sre_window.png");
}

// The whole report laid out at full size and drawn into a metafile plays
// back as the same drawing on a bitmap does.
TEST_F(SREDraw, WholeReportIntoMetafile) {
  Drawn d(1, 1);
  cSREDraw &v = d.view;
  v.SRE_Layout_Full();
  Rect all = v.ViewRect;
  int w = all.right - all.left, h = all.bottom - all.top;
  ASSERT_GT(w, 300);
  ASSERT_GT(h, 90);
  Canvas direct(w, h);
  v.SRE_Draw(nullptr);
  ASSERT_EQ(Gr_Begin_EMF_Port(all, nullptr, true), 0);
  v.SRE_Draw(nullptr);
  Hdl bits = Gr_End_EMF_Port();
  ASSERT_NE(bits, nullptr);
  Canvas played(w, h);
  Gr_Play_EMF_Bits(bits, Gr_Bits_Bounds(bits));
  Gr_Bits_Free(bits);
  RECT a = direct.Ink_Box(), b = played.Ink_Box();
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.top, b.top);
  EXPECT_EQ(a.right, b.right);
  EXPECT_EQ(a.bottom, b.bottom);
  // Every line and the whole frame: the full size shows every record and no
  // blank row beyond them.
  EXPECT_EQ(v.vView.Lines.BotLine, 3);
  EXPECT_TRUE(v.vView.StartEdge && v.vView.EndEdge && v.hView.StartEdge && v.hView.EndEdge);
  int same = 0, differ = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) (direct.Ink(x, y) == played.Ink(x, y) ? same : differ) += 1;
  EXPECT_LT(differ, same / 50) << "the metafile holds the same drawing";
  EXPECT_EQ(played.At(all.left, h / 2), 0u) << "the frame's left edge";
}

}  // namespace

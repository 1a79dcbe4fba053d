// The report view's scrolling and hit testing: the walks from a bar's
// position to the origins against a pixel-by-pixel walk over random reports
// in windows down to one pixel, scrolling a cell into view, and the hit
// kinds of a small report as points by keys by mouse button, with the hit
// mask, the edge bands and the pixels two neighbours share.
#include <gtest/gtest.h>

#include <random>

#include "rpt_testkit.h"
#include "scaleln.h"
#include "srehit.h"

namespace {

struct Srehit_Shape : LayoutShape {
  bool top = false, bot = false;
};

cTestRpt *Srehit_Make_Rpt(const Srehit_Shape &s) {
  cTestRpt *r = New_Rpt();
  Fix_Layout(r, s);
  r->ShowTopScale = s.top;
  r->ShowColSums = s.bot;
  r->SRpt_Calc_TopScaleHth();
  r->SRpt_Calc_BotScaleHth();
  return r;
}

std::string Srehit_R(const Rect &r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// What a pixel-by-pixel walk says of a position: the line (column) whose
// rows (pixels) hold it and how far into it; past the end, the last one cut
// as far as it can be.
struct PixelWalk {
  std::vector<std::pair<int32_t, int32_t>> at;   // position -> (line or column, offset)
  int32_t last = 0, lastTop = 0, lastSize = 0;
  void Add(int32_t aWhat, int32_t aSize) {
    lastTop = int32_t(at.size());
    for (int32_t k = 0; k < aSize; ++k) at.push_back({aWhat, k});
    last = aWhat;
    lastSize = aSize;
  }
  std::pair<int32_t, int32_t> Of(int32_t aPos) const {
    if (aPos < int32_t(at.size())) return at[aPos];
    return {last, std::min(aPos - lastTop, std::max(0, lastSize - 1))};
  }
  int32_t Top(int32_t aWhat) const {
    for (size_t p = 0; p < at.size(); ++p)
      if (at[p].first >= aWhat) return int32_t(p);
    return int32_t(at.size());
  }
};

PixelWalk Line_Walk(cSREHit &v) {
  PixelWalk w;
  for (int32_t l = 1; l <= v.SRE_Num_RecLines() + 10; ++l) w.Add(l, v.SRE_Get_LineHth(l));
  return w;
}

PixelWalk Col_Walk(cSRpt *r) {
  PixelWalk w;
  int32_t n = r->SRpt_Get_NumViewCols();
  for (int32_t c = r->NumLLckCols + 1; c <= n - r->NumRLckCols; ++c)
    w.Add(c, std::max<int16_t>(0, r->SRpt_Get_ViewColWth(c)));
  return w;
}

TEST(SREScroll, RandomWalksAgreeWithPixelWalk) {
  std::mt19937 rng(141);
  auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  for (int iter = 0; iter < 200; ++iter) {
    Srehit_Shape s;
    for (int i = pick(1, 6); i > 0; --i) s.cols.push_back(int16_t(pick(0, 4) ? pick(1, 200) : 0));
    for (int i = pick(0, 40); i > 0; --i) s.lines.push_back(int16_t(pick(0, 4) ? pick(1, 300) : 0));
    if (pick(0, 1)) {
      s.schdlBefore = int16_t(pick(1, int(s.cols.size()) + 1));
      s.numSchdl = pick(1, 400);
      s.unitWth = int16_t(pick(1, 60));
    }
    int32_t nv = int32_t(s.cols.size()) + (s.schdlBefore ? s.numSchdl : 0);
    s.llck = int16_t(pick(0, std::min(2, nv - 1)));
    s.rlck = int16_t(pick(0, std::min(2, nv - 1 - s.llck)));
    s.top = pick(0, 1);
    s.bot = pick(0, 1);
    cTestRpt *r = Srehit_Make_Rpt(s);
    r->GridWth = int16_t(pick(0, 3));
    cSREHit v;
    v.Rpt = r;
    v.ColOrigin = s.llck + 1;
    Rect view = {int16_t(pick(-50, 50)), int16_t(pick(-50, 50)), 0, 0};
    view.right = int16_t(view.left + (pick(0, 3) ? pick(1, 900) : pick(1, 3)));
    view.bottom = int16_t(view.top + (pick(0, 3) ? pick(1, 900) : pick(1, 3)));
    v.SRE_Layout_View(view);
    PixelWalk lines = Line_Walk(v), cols = Col_Walk(r);
    SCOPED_TRACE("case " + std::to_string(iter) + " view " + Srehit_R(view));
    // Arrows, pages, the wheel and the thumb anywhere, through the bars.
    for (int step = 0; step < 60; ++step) {
      int16_t orient = int16_t(pick(1, 2));
      int32_t vVis, vTot, hVis, hTot;
      v.SRE_Get_SBar_Sizes(&vVis, &vTot, &hVis, &hTot);
      switch (pick(0, 3)) {
        case 0: v.SRE_Bar_Scroll_By(orient, v.SRE_Bar_Step(orient, int16_t(pick(1, 4)))); break;
        case 1: v.SRE_MouseWheel(int16_t(pick(0, 1) ? 1 : 3)); break;
        default: v.SRE_Bar_Scroll_To(orient, pick(-10, (orient == 1 ? hTot : vTot) + 10)); break;
      }
      ASSERT_GE(v.VBarPos, 0);
      ASSERT_GE(v.HBarPos, 0);
      // The origin's top (left edge) and offset name the bar's position
      // (a line or column of no size at the start may stand for the next).
      ASSERT_EQ(lines.Top(v.LineOrigin) + v.LineOffset, v.VBarPos) << v.LineOrigin << "/" << v.LineOffset;
      ASSERT_LT(v.LineOffset, std::max<int32_t>(1, v.SRE_Get_LineHth(v.LineOrigin)));
      if (hTot > 0) {
        ASSERT_EQ(cols.Top(v.ColOrigin) + v.ColOffset, v.HBarPos) << v.ColOrigin << "/" << v.ColOffset;
        ASSERT_LT(v.ColOffset, std::max<int32_t>(1, r->SRpt_Get_ViewColWth(v.ColOrigin)));
      }
    }
    // The walks themselves from every kind of start to every kind of
    // target, beyond the bars' ranges too.
    for (int step = 0; step < 40 && !lines.at.empty(); ++step) {
      int32_t from = pick(0, int(lines.at.size()) - 1), to = pick(0, int(lines.at.size()) + 30);
      v.LineOrigin = lines.Of(from).first;
      v.LineOffset = int16_t(lines.Of(from).second);
      v.SRE_Scroll_Lines_By(from, to - from);
      ASSERT_EQ(std::make_pair(v.LineOrigin, int32_t(v.LineOffset)), lines.Of(to)) << from << " to " << to;
    }
    for (int step = 0; step < 40 && !cols.at.empty(); ++step) {
      int32_t from = pick(0, int(cols.at.size()) - 1), to = pick(0, int(cols.at.size()) + 30);
      v.ColOrigin = cols.Of(from).first;
      v.ColOffset = int16_t(cols.Of(from).second);
      v.SRE_Scroll_Cols_By(from, to - from);
      ASSERT_EQ(std::make_pair(v.ColOrigin, int32_t(v.ColOffset)), cols.Of(to)) << from << " to " << to;
    }
    // The bar that the origins give: the origin's left edge (top).
    v.SRE_Layout_View(view);
    if (v.hView.Scrl.Shown && !cols.at.empty()) {
      int32_t c = pick(s.llck + 1, nv - s.rlck);
      v.SRE_Set_ColOrigin(c);
      EXPECT_EQ(v.HBarPos, cols.Top(c)) << "column " << c;
      EXPECT_EQ(v.ColOffset, 0);
    }
    if (v.vView.Lines.Shown) {
      v.LineOrigin = pick(1, v.NumViewLines);
      v.LineOffset = 1;
      v.SRE_Sync_VBar(v.LineOrigin + 1);
      EXPECT_EQ(v.LineOffset, 1) << "a change below the top line leaves the bar";
      v.SRE_Sync_VBar(v.LineOrigin);
      EXPECT_EQ(v.VBarPos, lines.Top(v.LineOrigin));
      EXPECT_EQ(v.LineOffset, 0);
    }
    v.Rpt = nullptr;
    Disp_Obj(r);
  }
}

// A report column of 50 locked at the left, then a column of 40, ten
// schedule columns of 10 and columns of 60 and 70; thirty lines of 20, a top
// scale of two lines of 16 and a bottom scale of one, in a 300 x 200 view:
//   columns   1: 0..50 | 2: 50..90 | schedule 3..12: 90..190 | 13: 190..250 | 14: 250..
//   rows      heading 0..32 (scale lines 16..32 and 0..16) | lines from 34 by 20
//             | bottom heading 183..199
class cBarView : public cSREHit {
 public:
  bool SRE_Point_In_SBar(int16_t aOrient, Pt aPt) override {
    return aOrient == 2 ? aPt.x >= 300 && aPt.x < 317 && aPt.y < 217 : aPt.y >= 200 && aPt.y < 217 && aPt.x < 317;
  }
};

Srehit_Shape Hit_Shape() {
  Srehit_Shape s;
  s.cols = {50, 40, 60, 70};
  s.lines = std::vector<int16_t>(30, 0);
  s.schdlBefore = 3;
  s.numSchdl = 10;
  s.llck = 1;
  s.top = s.bot = true;
  return s;
}

TEST(SREHit, KindsByPointKeysAndButton) {
  cTestRpt *r = Srehit_Make_Rpt(Hit_Shape());
  cBarView v;
  v.Rpt = r;
  v.SRE_Layout_View({0, 0, 300, 200});
  ASSERT_EQ(Srehit_R(v.LinesRect), "0,34,300,182");
  ASSERT_EQ(Srehit_R(v.SchdlRect[1]), "90,0,191,200");
  const uint16_t A = HitMod_Alt, C = HitMod_Ctrl;
  struct Case {
    int16_t x, y;
    uint16_t mods;
    bool right;
    int16_t kind, sect;
    int32_t n1, n2, n3, cursor;
  } cases[] = {
      // Titles, column edges and insertion among columns; an edge's band
      // reaches 2 pixels into the next group; a right click finds no edge.
      {20, 10, 0, false, 13, 1, 0, 1, 0, 510},
      {20, 10, C, false, 14, 1, 0, 1, 1, 507},
      {40, 10, C, false, 14, 1, 0, 2, 1, 507},
      {20, 10, C, true, 13, 1, 0, 1, 0, 510},
      {49, 10, 0, false, 5, 1, 0, 1, 1, 501},
      {52, 10, 0, false, 5, 2, 0, 1, 1, 501},
      {53, 10, 0, false, 13, 2, 0, 2, 0, 510},
      {49, 10, 0, true, 13, 1, 0, 1, 0, 510},
      {88, 10, 0, false, 5, 2, 0, 2, 2, 501},
      {192, 10, 0, false, 13, 2, 0, 13, 0, 510},
      {252, 10, 0, false, 5, 2, 0, 13, 3, 501},
      // The heading's lower edge, 2 pixels into the lines; the separator row
      // between them is no sector.
      {20, 30, 0, false, 3, 1, 0, 0, 0, 502},
      {20, 34, 0, false, 3, 1, 0, 0, 0, 502},
      {20, 35, 0, false, 23, 1, 1, 1, 0, 32513},
      {20, 34, 0, true, 23, 1, 1, 1, 0, 32513},
      {20, 33, 0, false, 0, 1, 0, 0, 0, 0},
      // The top scale over the schedule: line edges, insertion, schedule
      // column edges in the base line only, the lines; the row two lines
      // share belongs to the lower one.
      {95, 10, 0, false, 11, 2, 2, 0, 0, 509},
      {95, 10, C, false, 9, 2, 2, 0, 0, 508},
      {95, 5, C, false, 9, 2, 3, 0, 0, 508},
      {95, 10, C, true, 11, 2, 2, 0, 0, 509},
      {100, 25, 0, false, 6, 2, 0, 3, 1, 501},
      {102, 25, 0, false, 6, 2, 0, 3, 1, 501},
      {103, 25, 0, false, 11, 2, 1, 0, 0, 509},
      {100, 25, 0, true, 11, 2, 1, 0, 0, 509},
      {100, 10, 0, false, 11, 2, 2, 0, 0, 509},
      {105, 31, 0, false, 7, 2, 1, 0, 0, 502},
      {105, 16, 0, false, 7, 2, 2, 0, 0, 502},
      {105, 16, 0, true, 11, 2, 1, 0, 0, 509},
      {92, 25, 0, false, 5, 2, 0, 2, 2, 501},
      // Lines: the lower edge (upper line on the shared row), the cell, the
      // whole line, a cell without editing, insertion.
      {20, 40, 0, false, 23, 1, 1, 1, 0, 32513},
      {20, 40, A, false, 20, 1, 1, 0, 0, 509},
      {20, 40, A | C, false, 21, 1, 1, 1, 0, 510},
      {20, 40, C, false, 19, 1, 1, 0, 0, 508},
      {20, 50, C, false, 19, 1, 2, 0, 0, 508},
      {20, 40, C, true, 0, 1, 0, 0, 0, 0},
      {20, 54, 0, false, 18, 1, 1, 0, 0, 502},
      {20, 56, 0, false, 18, 1, 1, 0, 0, 502},
      {20, 54, 0, true, 23, 1, 1, 1, 0, 32513},
      {20, 54, C, false, 19, 1, 2, 0, 0, 508},
      {50, 60, 0, false, 23, 1, 2, 1, 0, 32513},
      {51, 60, 0, false, 23, 2, 2, 2, 0, 32513},
      {120, 60, 0, false, 15, 2, 0, 0, 0, 511},
      {120, 60, A | C, true, 15, 2, 0, 0, 0, 511},
      // The bottom heading: its upper edge, and over the schedule the scale
      // line's edge, insertion, a schedule column's edge and the line.
      {20, 185, 0, false, 4, 1, 0, 0, 0, 502},
      {20, 181, 0, false, 23, 1, 8, 1, 0, 32513},
      {20, 190, 0, false, 0, 1, 0, 0, 0, 0},
      {20, 185, 0, true, 0, 1, 0, 0, 0, 0},
      {115, 190, 0, false, 12, 2, 1, 0, 0, 509},
      {115, 184, 0, false, 8, 2, 1, 0, 0, 502},
      {115, 190, C, false, 10, 2, 1, 0, 0, 508},
      {115, 195, C, false, 10, 2, 2, 0, 0, 508},
      {120, 190, 0, false, 6, 2, 0, 5, 3, 501},
      // The scroll bars, the vertical one first where they meet.
      {305, 50, 0, false, 2, 0, 0, 0, 0, 0},
      {50, 205, 0, false, 1, 0, 0, 0, 0, 0},
      {310, 205, 0, false, 2, 0, 0, 0, 0, 0},
      {330, 50, 0, false, 0, 0, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    HitRec h;
    int32_t cur = -1;
    bool hit = v.SRE_Hit_Test({c.x, c.y}, 2, c.mods, c.right, &h, &cur);
    SCOPED_TRACE("(" + std::to_string(c.x) + "," + std::to_string(c.y) + ") keys " + std::to_string(c.mods) +
                 (c.right ? " right" : ""));
    EXPECT_EQ(hit, c.kind != 0);
    EXPECT_EQ(h.Type, c.kind);
    EXPECT_EQ(h.ColSectNum, c.sect);
    EXPECT_EQ(h.Num1, c.n1);
    EXPECT_EQ(h.Num2, c.n2);
    EXPECT_EQ(h.Num3, c.n3);
    EXPECT_EQ(cur, c.cursor);
    EXPECT_EQ(h.Mode, 2);
    EXPECT_EQ(h.Mods, c.mods);
  }
  // The keys count only for the mouse's own modes.
  HitRec h;
  int32_t cur;
  v.SRE_Hit_Test({20, 40}, 3, A | C | 8, false, &h, &cur);
  EXPECT_EQ(h.Mods, 0);
  EXPECT_EQ(h.Type, 23);
  v.SRE_Hit_Test({20, 40}, 1, C | HitMod_Shift | 8, false, &h, &cur);
  EXPECT_EQ(h.Mods, C | HitMod_Shift);
  v.Rpt = nullptr;
  Disp_Obj(r);
}

TEST(SREHit, MaskedKindsPassThePointOn) {
  cTestRpt *r = Srehit_Make_Rpt(Hit_Shape());
  cBarView v;
  v.Rpt = r;
  v.SRE_Layout_View({0, 0, 300, 200});
  auto kind = [&](int16_t x, int16_t y, uint16_t mods = 0) {
    HitRec h;
    int32_t cur;
    v.SRE_Hit_Test({x, y}, 2, mods, false, &h, &cur);
    return h.Type;
  };
  struct Case {
    int16_t off, x, y;
    uint16_t mods;
    int16_t kind;
  } cases[] = {
      {18, 20, 54, 0, 23}, {5, 49, 10, 0, 13},  {3, 20, 34, 0, 23},   {13, 20, 10, 0, 0},   {23, 20, 40, 0, 0},
      {19, 20, 40, HitMod_Ctrl, 0}, {14, 20, 10, HitMod_Ctrl, 13}, {7, 105, 31, 0, 11}, {6, 100, 25, 0, 11},
      {15, 120, 60, 0, 15}, {2, 305, 50, 0, 2}, {1, 50, 205, 0, 1}, {4, 20, 185, 0, 0}, {12, 115, 190, 0, 0},
  };
  for (const Case &c : cases) {
    v.SRE_Enable_Hit(0);
    v.SRE_Disable_Hit(c.off);
    EXPECT_EQ(kind(c.x, c.y, c.mods), c.kind) << "kind " << c.off << " off";
  }
  for (int16_t k : {3, 5, 18, 23}) v.SRE_Disable_Hit(k);
  EXPECT_EQ(kind(20, 54), 0);
  v.SRE_Enable_Hit(18);
  EXPECT_EQ(kind(20, 54), 18);
  v.SRE_Enable_Hit(0);
  EXPECT_EQ(v.HitMask, 0u);
  EXPECT_EQ(kind(49, 10), 5);
  v.Rpt = nullptr;
  Disp_Obj(r);
}

// Column 2's field acts on clicks, with a cursor of its own.
class cHotView : public cSREHit {
 public:
  bool SRE_Hot_Cell_Test(Pt, int32_t, int32_t aViewCol, int32_t *aCursor) override {
    *aCursor = 777;
    return aViewCol == 2;
  }
};

TEST(SREHit, HotCellsComeBeforeLinesAndCells) {
  cTestRpt *r = Srehit_Make_Rpt(Hit_Shape());
  cHotView v;
  v.Rpt = r;
  v.SRE_Layout_View({0, 0, 300, 200});
  struct Case {
    int16_t x, y;
    uint16_t mods;
    int16_t kind;
    int32_t cursor;
  } cases[] = {
      {60, 40, 0, 24, 777},           {60, 40, HitMod_Alt, 24, 777}, {60, 40, HitMod_Ctrl, 24, 777},
      {60, 54, 0, 18, 502},           {20, 40, 0, 23, 32513},        {60, 20, 0, 13, 510},
  };
  v.SRE_Disable_Hit(24);   // not a kind the mask reaches
  for (const Case &c : cases) {
    HitRec h;
    int32_t cur;
    v.SRE_Hit_Test({c.x, c.y}, 1, c.mods, false, &h, &cur);
    EXPECT_EQ(h.Type, c.kind) << c.x << "," << c.y << " keys " << c.mods;
    EXPECT_EQ(cur, c.cursor) << c.x << "," << c.y;
    if (c.kind == 24) EXPECT_EQ(h.Num2, 2);
  }
  v.Rpt = nullptr;
  Disp_Obj(r);
}

TEST(SREHit, BottomScaleSameAsTopSelectsTopLines) {
  cTestRpt *r = Srehit_Make_Rpt(Hit_Shape());
  r->BotScaleSameAsTop = 1;
  cBarView v;
  v.Rpt = r;
  v.SRE_Layout_View({0, 0, 300, 200});
  // The bottom band now holds the top's two lines, line 1 the highest.
  int16_t top = v.HdgRect[1].top;
  HitRec h;
  int32_t cur;
  v.SRE_Hit_Test({115, int16_t(top + 8)}, 2, 0, false, &h, &cur);
  EXPECT_EQ(h.Type, 11);
  EXPECT_EQ(h.Num1, 1);
  v.SRE_Hit_Test({115, int16_t(top + 25)}, 2, 0, false, &h, &cur);
  EXPECT_EQ(h.Type, 11);
  EXPECT_EQ(h.Num1, 2);
  v.Rpt = nullptr;
  Disp_Obj(r);
}

TEST(SREScroll, ScrollToCell) {
  Srehit_Shape s = Hit_Shape();
  s.cols.push_back(80);
  s.cols.push_back(90);
  s.lines = std::vector<int16_t>(100, 0);
  s.lines[59] = 37;   // an odd height makes odd distances
  cTestRpt *r = Srehit_Make_Rpt(s);
  cSREHit v;
  v.Rpt = r;
  v.ViewRect = {0, 0, 300, 200};
  v.SRE_Layout_View(v.ViewRect);
  int32_t T = v.LinesRect.top, B = v.LinesRect.bottom, third = T + (B - T) / 3;
  auto range = [&](int32_t aLine) {
    int32_t t, b;
    EXPECT_TRUE(v.SRE_Get_Line_YRange_Summed(aLine, &t, &b));
    return std::make_pair(t, b);
  };
  // A visible line does not move; a line below ends with its bottom a third
  // down the band (an odd distance rounded up to even); a line above with
  // its top there.
  int32_t dx, dy;
  v.SRE_Get_Scroll_To_Cell(3, 0, 0, &dx, &dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  v.SRE_Get_Scroll_To_Cell(60, 0, 0, &dx, &dy);
  EXPECT_EQ(dy % 2, 0);
  EXPECT_EQ(dy, range(60).second - third + ((range(60).second - third) & 1));
  v.SRE_Scroll_To_Cell(60, 0, 0);
  EXPECT_GE(range(60).second, third - 1);
  EXPECT_LE(range(60).second, third);
  v.SRE_Scroll_To_Cell(20, 0, 0);
  EXPECT_GE(range(20).first, third - 1);
  EXPECT_LE(range(20).first, third);
  // Past the last line: the last view line, a blank one.
  v.SRE_Scroll_To_Cell(5000, 0, 0);
  EXPECT_EQ(v.vView.Lines.LastLine, v.NumViewLines);
  EXPECT_LE(range(v.NumViewLines).second, B);
  // Columns: just far enough, to the right and back to the left, including
  // one hidden behind the locked column.
  v.SRE_Scroll_To_Cell(0, 14, 0);
  int32_t l, rr;
  ASSERT_TRUE(v.SRE_Get_Col_XRange(14, 0, false, &l, &rr));
  EXPECT_GE(rr, v.ColRect[1].right - 1);
  EXPECT_LE(rr, v.ColRect[1].right);
  v.SRE_Bar_Scroll_To(1, 150);
  v.SRE_Scroll_To_Cell(0, 3, 0);
  ASSERT_TRUE(v.SRE_Get_Col_XRange(3, 0, false, &l, &rr));
  EXPECT_GE(l, v.ColRect[1].left);
  EXPECT_LE(l, v.ColRect[1].left + 1);
  v.SRE_Scroll_To_Cell(0, 2, 0);
  EXPECT_EQ(v.ColOrigin, 2);
  EXPECT_EQ(v.HBarPos, 0);
  // A locked column never scrolls the bar.
  v.SRE_Get_Scroll_To_Cell(0, 1, 0, &dx, &dy);
  EXPECT_EQ(dx, 0);
  // Out of range: nothing is found, nothing moves.
  EXPECT_FALSE(v.SRE_Get_Line_YRange_Summed(0, &l, &rr));
  EXPECT_FALSE(v.SRE_Get_Line_YRange_Summed(v.NumViewLines + 1, &l, &rr));
  EXPECT_FALSE(v.SRE_Get_Col_XRange(99, 0, false, &l, &rr));
  v.Rpt = nullptr;
  Disp_Obj(r);
}

TEST(SREScroll, RangesFromTablesMatchTheSums) {
  cTestRpt *r = Srehit_Make_Rpt(Hit_Shape());
  cSREHit v;
  v.Rpt = r;
  v.LineOrigin = 3;
  v.LineOffset = 7;
  v.ColOrigin = 4;
  v.ColOffset = 3;
  v.SRE_Layout_View({0, 0, 300, 200});
  // A visible line from the table is the summed one less the grid inset.
  for (int32_t l = v.vView.Lines.TopLine; l <= v.vView.Lines.LastLine; ++l) {
    int32_t t1, b1, t2, b2;
    ASSERT_TRUE(v.SRE_Get_Line_YRange(l, &t1, &b1));
    ASSERT_TRUE(v.SRE_Get_Line_YRange_Summed(l, &t2, &b2));
    EXPECT_EQ(t1 + v.GridInset, t2) << l;
    EXPECT_EQ(b1, b2) << l;
  }
  // Line 1 lies above the band: 2 lines and 7 pixels up.
  int32_t t, b;
  ASSERT_TRUE(v.SRE_Get_Line_YRange(1, &t, &b));
  EXPECT_EQ(t, v.LinesRect.top - 7 - 40);
  EXPECT_EQ(b, t + 21);
  // Columns 2 and 3 scrolled out at the left, summed back from column 4
  // (the narrow report stands centred in the view).
  int32_t l, rr, L = v.ColRect[1].left;
  ASSERT_TRUE(v.SRE_Get_Col_XRange(3, 0, false, &l, &rr));
  EXPECT_EQ(l, L - 3 - 10);
  EXPECT_EQ(rr, l + 11);
  ASSERT_TRUE(v.SRE_Get_Col_XRange(2, 0, false, &l, &rr));
  EXPECT_EQ(l, L - 3 - 10 - 40);
  EXPECT_FALSE(v.SRE_Get_Col_XRange(2, 0, true, &l, &rr)) << "clipped to its group it is gone";
  ASSERT_TRUE(v.SRE_Get_Col_XRange(4, 0, true, &l, &rr));
  EXPECT_EQ(l, L);
  EXPECT_EQ(rr, L - 3 + 11);
  v.Rpt = nullptr;
  Disp_Obj(r);
}

// A column of a linked file shows three values, one per 14-pixel text line
// of the fixed measurer, in lines of 60.
class cLinkView : public cSREHit {
 public:
  bool mNewValue = false;   // an editor open on a value still to be made
  int32_t SRE_Get_NumCellLines(int32_t aLine, int32_t aPos) override { return aPos == 2 ? 3 : 0; }
  bool SRE_Edits_New_Value(int32_t, int32_t aViewCol) override { return mNewValue && aViewCol == 2; }
};

TEST(SREHit, CellLinesOfLinkedValues) {
  Srehit_Shape s;
  s.cols = {50, 80};
  s.lines = std::vector<int16_t>(40, 60);
  cTestRpt *r = Srehit_Make_Rpt(s);
  r->SRpt_Get_Col(2)->FileID = 2;
  r->SRpt_Get_Col(2)->FldID = 3;
  cLinkView v;
  v.Rpt = r;
  v.ColOrigin = 1;
  v.ViewRect = {0, 0, 131, 200};
  v.SRE_Layout_View(v.ViewRect);
  ASSERT_EQ(v.LinesRect.top, 0);
  auto hit = [&](int16_t x, int16_t y) {
    HitRec h;
    int32_t cur;
    v.SRE_Hit_Test({x, y}, 2, 0, false, &h, &cur);
    EXPECT_EQ(h.Type, 23) << x << "," << y;
    return h.Num3;
  };
  struct Case {
    int16_t valign, x, y;
    int32_t cellLine;
  } cases[] = {
      {0, 20, 5, 0},  {0, 60, 5, 1},  {0, 60, 14, 2},  {0, 60, 41, 3},  {0, 60, 42, SRE_CellLine_Past},
      {2, 60, 10, SRE_CellLine_Past}, {2, 60, 18, 1},  {2, 60, 57, 3},  {1, 60, 8, 0x7FFFFFFF}, {1, 60, 9, 1},
  };
  for (const Case &c : cases) {
    r->SRpt_Get_Col(2)->DataTInfo.mVAlign = c.valign;
    EXPECT_EQ(hit(c.x, c.y), c.cellLine) << "align " << c.valign << " y " << c.y;
  }
  // A cell line far down comes into view by its own rows, not its line's.
  r->SRpt_Get_Col(2)->DataTInfo.mVAlign = 0;
  v.SRE_Scroll_To_Cell(30, 2, 3);
  int32_t t, b, third = v.LinesRect.top + (v.LinesRect.bottom - v.LinesRect.top) / 3;
  ASSERT_TRUE(v.SRE_Get_Line_YRange_Summed(30, &t, &b));
  v.SRE_Get_CellLine_YRange(30, 2, 3, false, &t, &b);
  EXPECT_GE(b, third - 1);
  EXPECT_LE(b, third);
  v.Rpt = nullptr;
  Disp_Obj(r);
}

// While a new value is typed the block holds one line more: a middle- or
// bottom-aligned block moves up by half a line or a line, and the new
// value's line ends where the last value ended.
TEST(SREHit, ANewLinkedValueMovesTheBlockOfValues) {
  Srehit_Shape s;
  s.cols = {50, 80};
  s.lines = std::vector<int16_t>(4, 80);
  cTestRpt *r = Srehit_Make_Rpt(s);
  r->SRpt_Get_Col(2)->FileID = 2;
  r->SRpt_Get_Col(2)->FldID = 3;
  cLinkView v;
  v.Rpt = r;
  v.ColOrigin = 1;
  v.ViewRect = {0, 0, 131, 300};
  v.SRE_Layout_View(v.ViewRect);
  auto range = [&](int32_t aCellLine, int32_t *aTop, int32_t *aBot) {
    ASSERT_TRUE(v.SRE_Get_Line_YRange(2, aTop, aBot));
    v.SRE_Get_CellLine_YRange(2, 2, aCellLine, false, aTop, aBot);
  };
  struct Case {
    int16_t valign;
    int32_t moved;
  } cases[] = {{0, 0}, {1, 7}, {2, 14}};
  for (const Case &c : cases) {
    r->SRpt_Get_Col(2)->DataTInfo.mVAlign = c.valign;
    int32_t t0, b0, t1, b1, tn, bn, tl, bl;
    v.mNewValue = false;
    range(1, &t0, &b0);
    range(3, &tl, &bl);
    v.mNewValue = true;
    range(1, &t1, &b1);
    range(4, &tn, &bn);
    EXPECT_EQ(t0 - t1, c.moved) << "align " << c.valign;
    if (c.valign == 2) EXPECT_EQ(bn, bl) << "the new value's line ends where the last value did";
    else EXPECT_EQ(tn, t1 + 3 * 14);
  }
  v.Rpt = nullptr;
  Disp_Obj(r);
}

TEST(SREScroll, DragScrollAndLowDefaultHeights) {
  Srehit_Shape s = Hit_Shape();
  s.cols.push_back(300);
  cTestRpt *r = Srehit_Make_Rpt(s);
  cSREHit v;
  v.Rpt = r;
  v.ViewRect = {0, 0, 300, 200};
  v.SRE_Layout_View(v.ViewRect);
  int32_t dx, dy;
  EXPECT_FALSE(v.SRE_Get_Drag_Scroll({100, 100}, true, true, &dx, &dy));
  EXPECT_FALSE(v.SRE_Get_Drag_Scroll({20, 100}, true, true, &dx, &dy)) << "nothing lies left of the start";
  EXPECT_TRUE(v.SRE_Get_Drag_Scroll({330, 200}, true, true, &dx, &dy));
  EXPECT_EQ(dx, 330 - 299);
  EXPECT_EQ(dy, 200 - (v.LinesRect.bottom - 1));
  EXPECT_TRUE(v.SRE_Get_Drag_Scroll({330, 200}, true, false, &dx, &dy));
  EXPECT_EQ(dy, 0);
  // The blank rows take the default height when the stored one is not
  // a height; the last line is the last the walks reach.
  for (int16_t dflt : {int16_t(0), int16_t(-4), NilShort}) {
    r->DefLineHth = dflt;
    r->TotHthLines = 30 * std::max<int16_t>(dflt, 0);
    v.LineOrigin = 1, v.LineOffset = 0, v.VBarPos = 0;
    v.SRE_Layout_View(v.ViewRect);
    v.SRE_Bar_Scroll_To(2, 1 << 30);
    EXPECT_GT(v.LineOrigin, 30) << dflt;
    EXPECT_EQ(v.vView.Lines.LastLine, v.NumViewLines) << dflt;
    EXPECT_LT(v.LineOffset, 20) << dflt;
    v.SRE_Scroll_Lines_By(v.VBarPos, 1 << 30);
    EXPECT_EQ(v.LineOrigin, v.NumViewLines) << dflt;
    int32_t line;
    EXPECT_FALSE(v.SRE_Get_Line_At_Y(30000, v.LinesRect.top, 1, 0x7FFFFFFF, &line));
  }
  v.Rpt = nullptr;
  Disp_Obj(r);
}

TEST(SREScroll, SelectionRects) {
  cTestRpt *r = Srehit_Make_Rpt(Hit_Shape());
  cSREHit v;
  v.Rpt = r;
  v.SRE_Layout_View({0, 0, 300, 200});
  const Rect none = {};
  struct Case {
    int16_t type, group;
    int32_t line, col;
    Rect clip;
    bool inset;
    const char *rect;
  } cases[] = {
      {5, 0, 2, 0, none, false, "0,54,300,75"},     {5, 0, 2, 0, none, true, "1,55,299,74"},
      {6, 0, 2, 2, none, false, "50,54,91,75"},     {7, 0, 2, 2, none, false, "50,54,91,75"},
      {1, 0, 0, 13, none, false, "190,0,251,33"},   {3, 2, 1, 0, none, false, "90,16,191,33"},
      {3, 0, 2, 0, none, false, "90,0,191,17"},     {4, 2, 1, 0, none, false, "90,183,191,200"},
      {3, 2, 3, 0, none, false, "0,0,0,0"},         {3, 1, 1, 0, none, false, "0,0,0,0"},
      {11, 0, 1, 1, none, false, "0,0,0,0"},        {13, 0, 0, 2, none, false, "0,0,0,0"},
      {5, 0, 99, 0, none, false, "0,0,0,0"},        {5, 0, 1, 0, {0, 40, 300, 182}, false, "0,40,300,55"},
      {6, 1, 2, 2, none, false, "0,0,0,0"},         {5, 0, 1, 0, {0, 100, 300, 182}, false, "0,0,0,0"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Srehit_R(v.SRE_Get_Sel_Rect(c.type, c.group, c.line, c.col, 0, c.clip, true, true, c.inset)), c.rect)
        << "type " << c.type << " line " << c.line << " col " << c.col;
  EXPECT_EQ(Srehit_R(v.SRE_Get_CellTE_Clip(1, 13)), "190,34,251,55");
  v.Rpt = nullptr;
  Disp_Obj(r);
}

// Asked for no group, the column query takes the group under the point, in
// the headings as in the lines: a drag's mouse crosses from the locked
// column into the scrolling ones and past the schedule.
TEST(SREScroll, ColumnUnderThePointInAnyGroup) {
  cTestRpt *r = Srehit_Make_Rpt(Hit_Shape());
  cSREHit v;
  v.Rpt = r;
  v.SRE_Layout_View({0, 0, 300, 200});
  struct Case {
    int16_t x, y, group;
    int32_t col;   // 0: none
  } cases[] = {
      {20, 10, 0, 1},  {20, 100, 0, 1},  {60, 10, 0, 2},   {60, 190, 0, 2},  {150, 10, 0, 0},
      {220, 10, 0, 13}, {220, 100, NilShort, 13}, {20, 100, 2, 0}, {60, 100, 2, 2}, {60, 250, 0, 0},
  };
  for (const Case &c : cases) {
    int32_t col = -1;
    EXPECT_EQ(v.SRE_Get_Col_At({c.x, c.y}, c.group, &col), c.col != 0) << c.x << "," << c.y << " group " << c.group;
    EXPECT_EQ(col, c.col) << c.x << "," << c.y << " group " << c.group;
  }
  v.Rpt = nullptr;
  Disp_Obj(r);
}

TEST(SREScroll, StepsOfTheBarsAndTheLineAbove) {
  Srehit_Shape s = Hit_Shape();
  s.cols.push_back(300);
  cTestRpt *r = Srehit_Make_Rpt(s);
  cSREHit v;
  v.Rpt = r;
  v.ViewRect = {0, 0, 300, 200};
  v.SRE_Layout_View(v.ViewRect);
  int32_t vVis, vTot, hVis, hTot;
  v.SRE_Get_SBar_Sizes(&vVis, &vTot, &hVis, &hTot);
  // The wheel and arrows move 20 pixels, the page areas what is visible; a
  // step back from the start moves nothing.
  EXPECT_TRUE(v.SRE_MouseWheel(3));
  EXPECT_EQ(v.VBarPos, 20);
  EXPECT_EQ(v.LineOrigin, 2);
  EXPECT_TRUE(v.SRE_Bar_Scroll_By(2, v.SRE_Bar_Step(2, 3)));
  EXPECT_EQ(v.VBarPos, 20 + vVis);
  EXPECT_EQ(v.SRE_Bar_Step(2, 2), -vVis);
  EXPECT_EQ(v.SRE_Bar_Step(1, 1), -20);
  EXPECT_TRUE(v.SRE_Bar_Scroll_By(1, v.SRE_Bar_Step(1, 4)));
  EXPECT_EQ(v.HBarPos, 20);
  EXPECT_EQ(v.ColOrigin, 2);
  EXPECT_EQ(v.ColOffset, 20);
  EXPECT_TRUE(v.SRE_Bar_Scroll_By(1, v.SRE_Bar_Step(1, 4)));
  EXPECT_EQ(v.ColOrigin, 3) << "past column 2 (40) onto the schedule";
  EXPECT_EQ(v.ColOffset, 0);
  EXPECT_TRUE(v.SRE_Bar_Scroll_By(1, v.SRE_Bar_Step(1, 4)));
  EXPECT_EQ(v.ColOrigin, 5) << "two schedule columns of 10 on";
  v.SRE_Bar_Scroll_To(1, 0);
  EXPECT_FALSE(v.SRE_Bar_Scroll_By(1, -20));
  v.HasVBar = false;
  EXPECT_FALSE(v.SRE_MouseWheel(3));
  EXPECT_FALSE(v.SRE_Bar_Scroll_By(2, 20));
  // The line some pixels above the band, from the top line up.
  v.HasVBar = true;
  v.SRE_Bar_Scroll_To(2, 80);
  ASSERT_EQ(v.vView.Lines.TopLine, 5);
  EXPECT_EQ(v.SRE_Get_Line_Above(0), 5);
  EXPECT_EQ(v.SRE_Get_Line_Above(1), 4);
  EXPECT_EQ(v.SRE_Get_Line_Above(20), 4);
  EXPECT_EQ(v.SRE_Get_Line_Above(21), 3);
  EXPECT_EQ(v.SRE_Get_Line_Above(5000), 1);
  v.Rpt = nullptr;
  Disp_Obj(r);
}

}  // namespace

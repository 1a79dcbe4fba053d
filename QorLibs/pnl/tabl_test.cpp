// The list/grid model without a window: layout, geometry, hits, navigation,
// inserting and dragging lines, the scroll range and the stored form.
#include "tabl.h"

#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "reslook.h"
#include "str.h"
#include "tbxcalc.h"
#include "uidefput.h"

#ifndef _WIN32
extern const OsResItem gOsResTable[];   // the native build's resource table
extern const uint32_t gOsResCount;
#endif

namespace {

int16_t S(int v) { return static_cast<int16_t>(v); }

bool Same(const Rect &a, int l, int t, int r, int b) {
  return a.left == l && a.top == t && a.right == r && a.bottom == b;
}
#define EXPECT_RECT(x, l, t, r, b) \
  EXPECT_TRUE(Same(x, l, t, r, b)) << x.left << "," << x.top << "," << x.right << "," << x.bottom

TablSec Sector(int16_t aWidth, int16_t aKind, int16_t aMode = 0, int16_t aColumns = 1) {
  int16_t n = 0;
  TablSec s = cTabl().Tabl_New_Sector(&n);
  s.mRect = {0, 0, aWidth, 0};
  s.mKind = aKind;
  s.mClickMode = aMode;
  s.mColumns = aColumns;
  return s;
}

// A panel with cells from (0, 0): no title row, no scroll bar unless asked,
// the given sectors and lines.
struct Grid : cTabl {
  Grid(std::vector<TablSec> aSecs, uint16_t aLines, bool aSBar = false, int16_t aHeight = 180) {
    mSBarFlags = aSBar ? int16_t{4} : Tabl_Nil;
    mTitleRect = {0, 0, 0, 0};
    mSectors = aSecs;
    int16_t right = aSBar ? 316 : 301;
    mRect = {-1, -1, right, static_cast<int16_t>(aHeight + 1)};
    Tabl_Calc_Layout();
    Tabl_Set_NumLines(aLines);
  }
  std::vector<int> mRefusedLines;   // lines whose cells refuse the focus
  bool Tabl_Can_Focus_Cell(int16_t s, int16_t c, int16_t l) override {
    for (int x : mRefusedLines)
      if (x == l) return false;
    return cTabl::Tabl_Can_Focus_Cell(s, c, l);
  }
  int moves = 0;
  bool refuseMove = false;
  bool Tabl_Move_Line(int16_t, int16_t, int16_t, int16_t) override {
    ++moves;
    return !refuseMove;
  }
};

}  // namespace

TEST(Tabl, NewPanelHasOneTextSectorAndATitleRow) {
  cTabl t;
  ASSERT_EQ(t.Tabl_Num_Sectors(), 1);
  const TablSec &s = *t.Tabl_Get_Sector(1);
  EXPECT_EQ(s.mKind, TablKind_Text);
  EXPECT_EQ(s.mColumns, 1);
  EXPECT_EQ(s.mCellList, 131);
  EXPECT_EQ(s.mMaxLen, 32000);
  EXPECT_EQ(s.mTitleSep, 1);
  t.Tabl_Set_Rect({10, 10, 210, 210});
  EXPECT_RECT(t.mInner, 11, 11, 209, 209);
  EXPECT_RECT(t.mTitleRect, 11, 11, 209, 34);   // 23 pixels high
  EXPECT_RECT(t.mCells, 11, 33, 194, 209);      // shares the title's bottom line; a 16-pixel bar
  EXPECT_EQ(t.mVisLines, (209 - 33) / 18);
  EXPECT_EQ(t.mPageLines, t.mVisLines);
  EXPECT_EQ(t.mTitleStyle, 3);
  EXPECT_EQ(t.mFirstLine, 1);
  EXPECT_TRUE(t.mEnabled);
}

TEST(Tabl, LayoutPlacesSectorsAndLeavesRoomForTheRest) {
  // Three 100-pixel sectors in 150 pixels: the first keeps its width, the
  // second is cut 4 pixels before the end, the last takes what is left.
  Grid g({Sector(100, 1), Sector(100, 1), Sector(100, 1)}, 5);
  g.mRect = {-1, -1, 151, 101};
  g.Tabl_Calc_Layout();
  EXPECT_RECT(g.mCells, 0, 0, 150, 100);
  EXPECT_EQ(g.mTitleStyle, 0) << "no title row";
  EXPECT_EQ(g.mTitleWord, 0);
  EXPECT_RECT(g.Tabl_Get_Sector(1)->mRect, 0, 0, 100, 100);
  EXPECT_RECT(g.Tabl_Get_Sector(2)->mRect, 99, 0, 146, 100);
  EXPECT_RECT(g.Tabl_Get_Sector(3)->mRect, 145, 0, 150, 100);
  EXPECT_EQ(g.Tabl_Get_Sector(2)->mStep, 46);

  // The cells' right edge by the scroll-bar flags.
  const struct {
    int16_t flags;
    int right;
  } bars[] = {{Tabl_Nil, 199}, {6, 199 - 16 + 1}, {4, 199 - 16 + 1}, {2, 199 - 17 + 1}, {0, 199 - 17 + 1}};
  for (const auto &b : bars) {
    cTabl t;
    t.mSBarFlags = b.flags;
    t.Tabl_Set_Rect({0, 0, 200, 100});
    EXPECT_EQ(t.mCells.right, b.right) << b.flags;
  }
}

TEST(Tabl, CellRectanglesAndFindingCells) {
  TablSec sel = Sector(100, 2, 0);
  sel.mInsets = {1, 2, 3, 4};
  Grid g({Sector(120, 1), sel, Sector(50, 3)}, 20);   // 10 lines of 18 shown
  EXPECT_EQ(g.mVisLines, 10);
  EXPECT_RECT(g.Tabl_Get_Cell_Rect(1, 1, 1, false), 0, 0, 120, 19);
  EXPECT_RECT(g.Tabl_Get_Cell_Rect(1, 1, 3, false), 0, 36, 120, 55);
  EXPECT_RECT(g.Tabl_Get_Cell_Rect(2, 1, 2, false), 119, 18, 219, 37);
  EXPECT_RECT(g.Tabl_Get_Cell_Rect(2, 1, 2, true), 121, 21, 215, 32) << "kind 2 inset by each inset + 1";
  EXPECT_RECT(g.Tabl_Get_Cell_Rect(1, 1, 2, true), 0, 18, 120, 37) << "text cells are not inset";
  for (int16_t s : {0, 4, -1}) {
    EXPECT_RECT(g.Tabl_Get_Cell_Rect(s, 1, 1, false), 0, 0, 0, 0);
    EXPECT_EQ(g.Tabl_Get_Sector(s), nullptr);
  }
  EXPECT_RECT(g.Tabl_Get_Cell_Rect(Tabl_Nil, 0, 2, false), 0, 18, 300, 37);
  g.mFirstLine = 5;
  EXPECT_RECT(g.Tabl_Get_Cell_Rect(1, 1, 6, false), 0, 18, 120, 37);

  const struct {
    Pt p;
    bool found;
    int16_t s, c, l;
  } finds[] = {
      {{0, 0}, true, 1, 1, 5},     {{119, 18}, true, 1, 1, 5}, {{119, 19}, true, 1, 1, 6},   // shared borders go first
      {{120, 19}, true, 2, 1, 6},  {{299, 179}, true, 3, 1, 14}, {{300, 10}, false, 0, 0, 0},
      {{10, 180}, false, 0, 0, 0},
  };
  for (const auto &f : finds) {
    int16_t s, c, l;
    EXPECT_EQ(g.Tabl_Find_Cell(f.p, false, &s, &c, &l), f.found) << f.p.x << "," << f.p.y;
    EXPECT_EQ(s, f.s);
    EXPECT_EQ(c, f.c);
    EXPECT_EQ(l, f.l) << f.p.x << "," << f.p.y;
  }
  g.mFirstLine = 15;   // lines 15..24 shown, 20 exist
  int16_t s, c, l;
  EXPECT_FALSE(g.Tabl_Find_Cell({5, 120}, true, &s, &c, &l)) << "line 21 is not a cell";
  EXPECT_EQ(s + c + l, 0);
  EXPECT_TRUE(g.Tabl_Find_Cell({5, 120}, false, &s, &c, &l));
  EXPECT_EQ(l, 21);
}

TEST(Tabl, ExtraLineAndScrollRange) {
  Grid g({Sector(100, 1)}, 10, true);   // 10 lines per page
  EXPECT_EQ(g.mPageLines, 10);
  EXPECT_EQ(g.mSBarMax, 1);
  g.mExtraLine = 1;
  g.Tabl_Update_SBar();
  EXPECT_EQ(g.mSBarMax, 2) << "the range covers 11 lines";
  EXPECT_TRUE(g.Tabl_Is_Cell_Valid(1, 1, 11));
  EXPECT_FALSE(g.Tabl_Is_Cell_Valid(1, 1, 12));
  EXPECT_FALSE(g.Tabl_Is_Cell_Valid(1, 1, 0));

  g.Tabl_Set_NumLines(100);
  EXPECT_EQ(g.mSBarMax, 92);
  g.Tabl_Scroll_To_Line(60);
  EXPECT_EQ(g.mFirstLine, 51) << "line 60 at the bottom of the page";
  g.Tabl_Scroll_To_Line(55);
  EXPECT_EQ(g.mFirstLine, 51) << "shown already";
  g.Tabl_Scroll_To_Line(20);
  EXPECT_EQ(g.mFirstLine, 20);
  g.Tabl_Scroll_To_Line(500);
  EXPECT_EQ(g.mFirstLine, 92) << "lowered to the last line";
  g.Tabl_Set_NumLines(30);   // the first line follows the shorter range
  EXPECT_EQ(g.mFirstLine, 22);
  g.Tabl_Set_NumLines(3);
  EXPECT_EQ(g.mFirstLine, 1);

  Grid none({Sector(100, 1)}, 100);
  none.mFirstLine = 7;
  none.Tabl_Scroll_To_Line(50);
  EXPECT_EQ(none.mFirstLine, 7) << "no scroll bar, no scrolling";
}

TEST(Tabl, FitRectangle) {
  cTabl t;
  t.Tabl_Set_Rect({0, 0, 200, 100});
  const struct {
    int16_t top, bottom;
    bool a;
    int16_t want;
  } cases[] = {
      {0, 40, true, 57},        {0, 20000, true, 18003}, {0, 0x7FFF, true, 57},
      {0, 30000, true, 18003},  // capped at 1000 lines
      {50, 10, true, 107},      // bottom above the top
      {0, 50, false, 75},       // not taller: the visible lines (4)
  };
  for (const auto &c : cases) EXPECT_EQ(t.Tabl_Fit_Bottom(c.top, c.bottom, c.a), c.want) << c.bottom;
  EXPECT_EQ(t.Tabl_Fit_Bottom(0, 100, false), 0 + t.mVisLines * 18 + 3);
}

TEST(Tabl, HitTests) {
  std::vector<TablSec> secs = {Sector(60, 1), Sector(60, 2, 0), Sector(60, 2, 2), Sector(60, 2, 3),
                               Sector(30, 2, 100), Sector(30, 3)};
  Grid g(secs, 4, true);
  g.mInsertOK = 1;
  const struct {
    Pt p;
    bool ctrl, sbar;
    int16_t kind, sector, line, cursor;
  } cases[] = {
      {{10, 5}, false, false, TablHit_Text, 1, 1, TablCur_IBeam},
      {{70, 5}, false, false, TablHit_Click, 2, 1, TablCur_Select},
      {{130, 5}, false, false, TablHit_TrackCell, 3, 1, TablCur_Select},
      {{190, 5}, false, false, TablHit_TrackSector, 4, 1, TablCur_Select},
      {{250, 5}, false, false, TablHit_DragLine, 5, 1, TablCur_Drag},
      {{290, 5}, false, false, 0, 0, 0, 0},                  // kind 3 cells are not hit
      {{10, 80}, false, false, 0, 0, 0, 0},                  // line 5 does not exist
      {{10, 185}, false, false, 0, 0, 0, 0},                 // below the cells
      {{305, 5}, false, true, TablHit_SBar, 0, 0, 0},
      {{10, 20}, true, false, TablHit_Insert, 1, 2, TablCur_Insert},   // before a line that is not last
      {{10, 56}, true, false, TablHit_Insert, 1, 4, TablCur_Insert},   // upper half of the last line
      {{10, 64}, true, false, 0, 0, 0, 0},                              // lower half of the last line
  };
  for (const auto &c : cases) {
    TablCell hit;
    int16_t cursor = -1;
    EXPECT_EQ(g.Tabl_Hit_Test(c.p, c.ctrl, c.sbar, &hit, &cursor), c.kind != 0) << c.p.x << "," << c.p.y;
    EXPECT_EQ(hit.mKind, c.kind) << c.p.x << "," << c.p.y;
    EXPECT_EQ(hit.mSector, c.sector);
    EXPECT_EQ(hit.mLine, c.line);
    EXPECT_EQ(cursor, c.cursor) << c.p.x << "," << c.p.y;
  }
  g.mInsertOK = 0;
  TablCell hit;
  int16_t cursor;
  EXPECT_TRUE(g.Tabl_Hit_Test({10, 64}, true, false, &hit, &cursor));
  EXPECT_EQ(hit.mKind, TablHit_Text) << "Ctrl means nothing without inserting";
  g.mEnabled = 0;
  EXPECT_FALSE(g.Tabl_Hit_Test({10, 5}, false, false, &hit, &cursor));
  EXPECT_FALSE(g.Tabl_Hit_Test({305, 5}, false, true, &hit, &cursor)) << "a disabled panel hits nothing";
  EXPECT_EQ(cursor, 0);
}

TEST(Tabl, KeyboardNavigation) {
  // Sectors: text (2 columns), momentary select (skipped), inert (skipped),
  // select; 3 lines.
  TablSec mom = Sector(40, 2, 0);
  mom.mMomentary = 1;
  std::vector<TablSec> secs = {Sector(100, 1, 0, 2), mom, Sector(40, 3), Sector(60, 2, 0)};
  Grid g(secs, 3);
  const struct {
    int16_t dir, s, c, l;
    bool ok;
    int16_t ws, wc, wl;
  } steps[] = {
      {TablDir_Down, 1, 1, 2, true, 1, 1, 3},    {TablDir_Down, 1, 1, 3, true, 1, 2, 1},   // next column
      {TablDir_Down, 1, 2, 3, true, 4, 1, 1},                                              // next visitable sector
      {TablDir_Down, 4, 1, 3, false, 0, 0, 0},   {TablDir_Up, 4, 1, 1, true, 1, 2, 3},
      {TablDir_Up, 1, 2, 1, true, 1, 1, 3},      {TablDir_Up, 1, 1, 1, false, 0, 0, 0},
      {TablDir_Forward, 1, 1, 1, true, 1, 2, 1}, {TablDir_Forward, 1, 2, 1, true, 4, 1, 1},
      {TablDir_Forward, 4, 1, 1, true, 1, 1, 2},   // first cell of the next line
      {TablDir_Forward, 4, 1, 3, false, 0, 0, 0},  {TablDir_Back, 4, 1, 2, true, 1, 2, 2},
      {TablDir_Back, 1, 1, 2, true, 4, 1, 1},      // last sector of the line before
      {TablDir_Back, 1, 1, 1, false, 0, 0, 0},     {5, 1, 1, 1, false, 0, 0, 0},
  };
  for (const auto &st : steps) {
    int16_t s = st.s, c = st.c, l = st.l;
    bool ok = g.Tabl_Step_Cell(st.dir, &s, &c, &l);
    EXPECT_EQ(ok, st.ok) << st.dir << " from " << st.s << "," << st.c << "," << st.l;
    if (ok && st.ok) {
      EXPECT_EQ(s, st.ws) << st.dir << " from " << st.s << "," << st.c << "," << st.l;
      EXPECT_EQ(c, st.wc);
      EXPECT_EQ(l, st.wl);
    }
  }

  // Arriving from outside, and walking with cells that refuse.
  const struct {
    int16_t dir;
    int16_t kind, s, c, l;
  } arrivals[] = {
      {TablDir_Forward, TablCell_Text, 1, 1, 1},   {TablDir_Down, TablCell_Text, 1, 1, 1},
      {TablDir_Up, TablCell_Selected, 4, 1, 3},    {TablDir_Back, TablCell_Selected, 4, 1, 3},
  };
  for (const auto &a : arrivals) {
    g.mCur = {};
    ASSERT_TRUE(g.Tabl_Take_Focus(a.dir)) << a.dir;
    EXPECT_TRUE(g.Tabl_Is_Cur_Cell(a.kind, a.s, a.c, a.l)) << a.dir << ": " << g.mCur.mKind << " " << g.mCur.mSector
                                                           << "," << g.mCur.mColumn << "," << g.mCur.mLine;
  }
  g.mRefusedLines = {2};
  ASSERT_TRUE(g.Tabl_Activate_Cell(TablCell_Text, 1, 1, 1));
  ASSERT_TRUE(g.Tabl_Move_Focus_Cell(TablDir_Down, 1, 1, 1));
  EXPECT_TRUE(g.Tabl_Is_Cur_Cell(TablCell_Text, 1, 1, 3)) << "line 2 refuses the focus";
  g.mRefusedLines = {1, 2, 3};
  EXPECT_FALSE(g.Tabl_Move_Focus_Cell(TablDir_Down, 1, 1, 1)) << "nothing takes it: the focus leaves";
  EXPECT_FALSE(g.Tabl_Take_Focus(TablDir_Forward));

  // A line-drag sector takes no focus.
  Grid d({Sector(100, 2, 100)}, 3);
  EXPECT_FALSE(d.Tabl_Take_Focus(TablDir_Forward));
}

TEST(Tabl, ExtraLineFollowsTyping) {
  Grid g({Sector(100, 1)}, 2);
  g.mExtraLine = 1;
  g.mCur = {TablCell_Text, 1, 1, 3};   // the extra line
  g.Tabl_Update_Extra_Line(true);
  EXPECT_EQ(g.mNumLines, 2) << "nothing typed";
  g.Tabl_Update_Extra_Line(false);
  EXPECT_EQ(g.mNumLines, 3) << "typing makes it a line";
  g.Tabl_Update_Extra_Line(false);
  EXPECT_EQ(g.mNumLines, 3);
  g.Tabl_Update_Extra_Line(true);
  EXPECT_EQ(g.mNumLines, 2) << "emptying the last line gives it back";
  g.mCur = {TablCell_Text, 1, 1, 1};
  g.Tabl_Update_Extra_Line(true);
  EXPECT_EQ(g.mNumLines, 2) << "an empty line above the last stays";
}

TEST(Tabl, InsertAndDropLines) {
  Grid g({Sector(100, 1), Sector(100, 2, 100)}, 6);
  g.mInsertOK = 1;
  EXPECT_EQ(g.Tabl_Insert_Line_At({10, 20}, 1, 1, 2), 2) << "upper half: before the line";
  EXPECT_EQ(g.mNumLines, 7);
  EXPECT_EQ(g.Tabl_Insert_Line_At({10, 30}, 1, 1, 2), 3) << "lower half: after it";
  EXPECT_EQ(g.mNumLines, 8);

  // Dragging line 2 (y 18..36) and releasing at y.
  const struct {
    int16_t y;
    int32_t target;
  } drops[] = {
      {20, 0},    // onto itself
      {44, 0},    // upper half of the line below: stays
      {60, 3},    // lower half of line 4 → between 4 and 5, which is line 4 after removing 2
      {0, 1},     // to the top
      {-50, 1},   // above the cells: clamped to the top
      {179, 8},   // past the last line: clamped to it
  };
  for (const auto &d : drops) EXPECT_EQ(g.Tabl_Drop_Line({150, d.y}, 2, 1, 2), d.target) << d.y;
  EXPECT_EQ(g.Tabl_Drop_Line({150, 60}, Tabl_Nil, 0, 2), 3) << "a whole line";
  g.refuseMove = true;
  EXPECT_EQ(g.Tabl_Drop_Line({150, 0}, 2, 1, 2), 0) << "the subclass refuses";
}

// A list taller than 32,767 pixels: the last line lies far below the cells,
// yet a line dragged within the shown page lands where it was let go; and
// a line far off the page keeps a place off it, for the highlight and the
// editor placed on it.
TEST(Tabl, ListsTallerThanAShortCoordinate) {
  Grid g({Sector(100, 1), Sector(100, 2, 100)}, 2500, true);   // 18-pixel lines: 45,000 pixels
  const int16_t top = g.mCells.top;
  const struct {
    uint16_t first;
    int16_t line;
    int16_t y;   // in the cells
    int32_t target;
  } cases[] = {
      {1, 2, 60, 3},              // below the middle of line 4: between 4 and 5
      {1, 4, 5, 1},               // to the top
      {100, 101, 60, 102},        // further down, the end still 43,000 pixels away
      {1000, 1001, 60, 1002},     // the end 27,000 pixels away
      {2491, 2492, 179, 2500},    // past the last line: onto it
  };
  for (const auto &k : cases) {
    g.mFirstLine = k.first;
    EXPECT_EQ(g.Tabl_Drop_Line({150, S(top + k.y)}, 2, 1, k.line), k.target) << k.first << " y=" << k.y;
  }

  Grid distant({Sector(100, 1), Sector(100, 2, 100)}, 4000, true);   // 72,000 pixels
  const struct {
    uint16_t first;
    int32_t line;
  } lines[] = {{3642, 1}, {1, 3642}, {1, 4000}, {3991, 1}};
  for (const auto &k : lines) {
    distant.mFirstLine = k.first;
    for (int16_t sector : {int16_t{1}, int16_t{2}, Tabl_Nil}) {
      const Rect r = distant.Tabl_Get_Cell_Rect(sector, 1, k.line, false);
      EXPECT_TRUE(k.line < k.first ? r.bottom <= distant.mCells.top : r.top >= distant.mCells.bottom)
          << "line " << k.line << " from " << k.first << " sector " << sector << ": " << r.top << ".." << r.bottom;
    }
  }
  distant.mFirstLine = 100;
  EXPECT_RECT(distant.Tabl_Get_Cell_Rect(1, 1, 104, false), 0, 72, 100, 91) << "a shown line keeps its place";
  EXPECT_RECT(distant.Tabl_Get_Cell_Rect(1, 1, 99, false), 0, -18, 100, 1) << "so does the one just above";
}

TEST(Tabl, SectorTitlesAndNewSectors) {
  Grid g({Sector(50, 1), Sector(50, 1), Sector(50, 1)}, 0);
  g.mSectors[0].mTitle = 1;
  g.mSectors[2].mTitle = 2;
  EXPECT_EQ(g.Tabl_Get_TitlePos(1), 1);
  EXPECT_EQ(g.Tabl_Get_TitlePos(2), 1);
  EXPECT_EQ(g.Tabl_Get_TitlePos(3), 2);
  EXPECT_EQ(g.Tabl_Get_TitlePos(4), 3);
  g.Tabl_Shift_TitleStrIDs(2, true);
  EXPECT_EQ(g.mSectors[0].mTitle, 1);
  EXPECT_EQ(g.mSectors[2].mTitle, 3);
  g.Tabl_Shift_TitleStrIDs(1, false);
  EXPECT_EQ(g.mSectors[0].mTitle, 1);
  EXPECT_EQ(g.mSectors[2].mTitle, 2);
  g.Tabl_Shift_TitleStrIDs(0, true);
  EXPECT_EQ(g.mSectors[2].mTitle, 2);

  int16_t n = 3;
  char name[32];
  TablSec s = g.Tabl_New_Sector(&n, name, sizeof name);
  EXPECT_EQ(n, 4);
  EXPECT_STREQ(name, "Sector #4");
  EXPECT_EQ(s.mTitle, 0);
  EXPECT_EQ(s.mRect.right - s.mRect.left, g.mSectors[2].mRect.right - g.mSectors[2].mRect.left);
  g.Tabl_Insert_Sector(2, s);
  EXPECT_EQ(g.Tabl_Num_Sectors(), 4);
  g.Tabl_Delete_Sector(9);
  EXPECT_EQ(g.Tabl_Num_Sectors(), 4);
  g.Tabl_Delete_Sector(4);
  EXPECT_EQ(g.Tabl_Num_Sectors(), 3);
  EXPECT_EQ(g.mSectors[2].mRect.right, g.mCells.right) << "laid out again";
}

TEST(Tabl, CellTextFallsBackToTheLineNumber) {
  struct Named : Grid {
    Named() : Grid({Sector(100, 1)}, 3) {}
    void Tabl_Get_Cell_Data(int16_t, int16_t, int16_t l, const char **d, int32_t *n) override {
      *d = l == 2 ? "Budget" : nullptr;
      *n = l == 2 ? 6 : 0;
    }
  } g;
  char buf[8];
  g.Tabl_Get_Cell_Text(1, 1, 1, buf, sizeof buf);
  EXPECT_STREQ(buf, "1");
  g.Tabl_Get_Cell_Text(1, 1, 2, buf, sizeof buf);
  EXPECT_STREQ(buf, "Budget");
  g.Tabl_Get_Cell_Text(1, 1, 2, buf, 4);
  EXPECT_STREQ(buf, "Bud");
}

TEST(Tabl, DoubleClicksOnlyInsideTheRememberedCell) {
  Grid g({Sector(100, 2, 1, 2), Sector(100, 2)}, 6);
  g.mSectors[0].mStep = 50;   // two columns of 50
  const Rect c = g.Tabl_Get_Cell_Rect(1, 2, 3, true);
  const Rect n = g.Tabl_Get_Cell_Rect(2, 1, 3, true);
  const Pt inside{S(c.left + 1), S(c.bottom - 1)};
  const struct {
    Pt second;
    int16_t count;
  } cases[] = {
      {inside, 2},
      {{S(c.left - 1), inside.y}, 1},    // the column before, same line
      {{inside.x, c.bottom}, 1},         // the line below
      {{S(n.left + 2), S(n.top + 2)}, 1},  // the next sector
  };
  for (const auto &k : cases) {
    Click_Reset_At(1000, 500);
    ASSERT_EQ(Click_Count_Event(1100, inside, 500), 1);
    g.Tabl_Remember_Cell_Rect(1, 2, 3);
    EXPECT_EQ(Click_Count_Event(1200, k.second, 500), k.count) << k.second.x << "," << k.second.y;
  }
  Click_Reset_At(1000, 500);
  Click_Count_Event(1100, inside, 500);
  g.Tabl_Remember_Cell_Rect(3, 1, 1);   // no such sector
  EXPECT_EQ(Click_Count_Event(1200, inside, 500), 1);
  Click_Reset_At(0, 500);
}

TEST(Tabl, AutoScrollWhileDraggingPastTheCells) {
  Grid g({Sector(100, 2, 100)}, 40, true);   // 10 lines a page, the bar's range 1..31
  ASSERT_EQ(g.mSBarMax, 31);
  const int16_t top = g.mCells.top, bottom = g.mCells.bottom;
  const struct {
    uint16_t first;
    int16_t y, step;
  } cases[] = {
      {1, S(top + 1), 0},       {1, S(bottom - 1), 0},  {1, bottom, 1},      {1, S(bottom + 40), 1},
      {1, S(top - 1), 0},       // at the top already
      {5, S(top - 1), -1},      {31, bottom, 0},         // at the end already
      {31, S(top - 30), -1},
  };
  for (const auto &k : cases) {
    g.mFirstLine = k.first;
    EXPECT_EQ(g.Tabl_AutoScroll_Step(k.y), k.step) << k.first << " y=" << k.y;
  }
  Grid plain({Sector(100, 2, 100)}, 40);
  EXPECT_EQ(plain.Tabl_AutoScroll_Step(plain.mCells.bottom), 0) << "no scroll bar";
}

TEST(Tabl, CellHintsFromTheHookOrTheMap) {
  // Entries (type, number, text item): sectors 2 and 3, sector 2 twice.
  const uint8_t map[] = {3, 0, 1, 0, 2, 0, 7, 0, 1, 0, 3, 0, 8, 0, 1, 0, 2, 0, 9, 0};
  const TablMap m{map, sizeof map};
  EXPECT_EQ(Tabl_Map_Sector_Item(m, 2), 7) << "the first entry of the sector";
  EXPECT_EQ(Tabl_Map_Sector_Item(m, 3), 8);
  EXPECT_EQ(Tabl_Map_Sector_Item(m, 1), 0);
  EXPECT_EQ(Tabl_Map_Sector_Item(TablMap{map, 19}, 2), 0) << "a count beyond the bytes";
  EXPECT_EQ(Tabl_Map_Sector_Item(TablMap{map, 1}, 2), 0);
  EXPECT_EQ(Tabl_Map_Sector_Item(TablMap{nullptr, 0}, 2), 0);

  struct Hinted : Grid {
    Hinted() : Grid({Sector(100, 1), Sector(100, 1)}, 3) {}
    bool Tabl_Get_Cell_Hint(char *b, int16_t s, int16_t, int16_t l, const TablMap &, int16_t, cZeppelinWnd *) override {
      if (s == 2) memset(b, 'x', Tabl_Hint_Bytes);   // fills the whole buffer
      else if (l == 2) strcpy(b, "Budget line");
      else b[0] = 0;
      return l != 3;
    }
  } g;
  cStr text;
  EXPECT_TRUE(g.Tabl_Get_Custom_Cell_Text(&text, 1, 1, 2, m, 5, nullptr));
  char got[32];
  text.Str_To_ANSI(got, sizeof got);
  EXPECT_STREQ(got, "Budget line");
  EXPECT_FALSE(g.Tabl_Get_Custom_Cell_Text(&text, 1, 1, 1, m, 5, nullptr));
  EXPECT_TRUE(text.Str_Is_Empty());
  EXPECT_TRUE(g.Tabl_Get_Custom_Cell_Text(&text, 2, 1, 1, m, 5, nullptr));
  EXPECT_EQ(text.mLen, Tabl_Hint_Bytes - 1) << "kept within the buffer";
  Grid base({Sector(100, 1)}, 3);
  text.Str_Set_CStr("old");
  EXPECT_FALSE(base.Tabl_Get_Custom_Cell_Text(&text, 1, 1, 1, m, 5, nullptr));
  EXPECT_TRUE(text.Str_Is_Empty());
}

// ---- stored form ----------------------------------------------------------

namespace {
std::vector<uint8_t> Put(const cTabl &t, ByteOrder o) {
  UIDefWtr w;
  w.mOrder = o;
  t.Tabl_Put_Flds(w);
  return w.mB;
}
}  // namespace

TEST(TablStream, FieldsRoundTripInBothOrdersAndTheSectorBlockIsSwapped) {
  TablSec sel = Sector(90, 2, 100);
  sel.mInsets = {1, 2, 3, 4};
  sel.mHilite = 3;
  sel.mFilter = 0x0102;
  Grid g({Sector(120, 1, 0, 2), sel}, 300, true);
  g.mExtraLine = 1;
  g.mKeepSel = 1;
  g.mFirstLine = 7;
  for (ByteOrder o : {Byte_Little, Byte_Big}) {
    std::vector<uint8_t> b = Put(g, o);
    ASSERT_EQ(b.size(), 57u + 4 + 2 * 46);
    // The sector block: its length, then each record at its fixed offsets.
    const uint8_t *sec = b.data() + 61;
    EXPECT_EQ(Bytes_Get_U32(b.data() + 57, o), 92u);
    EXPECT_EQ(static_cast<int16_t>(Bytes_Get_U16(sec + 8, o)), 2) << "columns";
    const uint8_t *s2 = sec + 46;
    EXPECT_EQ(Bytes_Get_U16(s2 + 18, o), 0x0102) << "EFilter";
    EXPECT_EQ(Bytes_Get_U16(s2 + 30, o), 2) << "cell kind";
    EXPECT_EQ(Bytes_Get_U16(s2 + 32, o), 100) << "click mode";
    EXPECT_EQ(Bytes_Get_U16(s2 + 34, o), 3) << "highlight";
    EXPECT_EQ(Bytes_Get_U16(s2 + 44, o), 4) << "last inset";
    EXPECT_EQ(Bytes_Get_U16(b.data() + 49, o), 7) << "first visible line";

    cTabl t;
    ByteRdr r(b.data(), b.size(), o);
    ASSERT_EQ(t.Tabl_Get_Flds(r), ErrNone);
    EXPECT_EQ(r.Left(), 0u);
    EXPECT_EQ(t.mNumLines, 300);
    EXPECT_EQ(t.mFirstLine, 7);
    EXPECT_EQ(t.mExtraLine, 1);
    EXPECT_EQ(t.mKeepSel, 1);
    ASSERT_EQ(t.Tabl_Num_Sectors(), 2);
    EXPECT_EQ(memcmp(&t.mSectors[1], &g.mSectors[1], sizeof(TablSec)), 0);
    EXPECT_EQ(Put(t, o), b) << "written again, the same bytes";

    // Every cut is refused and leaves the panel as it was.
    for (size_t n = 0; n < b.size(); ++n) {
      cTabl u;
      ByteRdr c(b.data(), n, o);
      EXPECT_NE(u.Tabl_Get_Flds(c), ErrNone) << n;
      EXPECT_EQ(u.Tabl_Num_Sectors(), 1) << n;
      EXPECT_EQ(u.mNumLines, 0) << n;
    }
  }
  // A block length that disagrees with the count, a negative count, another version.
  std::vector<uint8_t> b = Put(g, Byte_Little);
  const struct {
    size_t at;
    uint8_t v;
    ErrCd err;
  } bad[] = {{57, 91, TablErr_Count}, {55, 0xFF, TablErr_Count}, {0, 3, TablErr_Form}};
  for (const auto &x : bad) {
    std::vector<uint8_t> c = b;
    c[x.at] = x.v;
    if (x.at == 55) c[56] = 0xFF;
    cTabl u;
    ByteRdr r(c.data(), c.size(), Byte_Little);
    EXPECT_EQ(u.Tabl_Get_Flds(r), x.err) << x.at;
  }
}

#ifndef _WIN32
TEST(TablStream, ShippedDefinitionsReadIntoPanels) {
  int seen = 0;
  for (uint32_t i = 0; i < gOsResCount; ++i) {
    const OsResItem &r = gOsResTable[i];
    if (r.mType != 1003) continue;
    UIDefBytes bytes{r.mData, r.mSize, Byte_Little};
    uint16_t tag = 0;
    if (UIDef_Panel_Tag(bytes, &tag) || tag != UIDefTag_Tabl) continue;
    TablDef d;
    ASSERT_EQ(UIDef_Read_Tabl(bytes, &d), ErrNone) << r.mId;
    cTabl t;
    ASSERT_EQ(t.Tabl_Set_From_Def(d), ErrNone) << r.mId;
    ++seen;
    EXPECT_EQ(t.Tabl_Num_Sectors(), d.mNumSectors);
    EXPECT_EQ(t.mFirstLine, 1);
    EXPECT_EQ(t.Tabl_Get_Sector(t.Tabl_Num_Sectors())->mRect.right, t.mCells.right) << r.mId;
    EXPECT_GT(t.mVisLines, 0) << r.mId;
    if (r.mId == 5071) {
      // Two line-drag sectors and a selected one.
      EXPECT_EQ(t.Tabl_Get_Sector(1)->mClickMode, TablMode_DragLine);
      EXPECT_EQ(t.Tabl_Get_Sector(3)->mKind, TablKind_Select);
      EXPECT_RECT(t.mCells, 13, 35, 332, 303);
      EXPECT_EQ(t.Tabl_Get_Sector(2)->mRect.left, 13 + 24 - 1);
    }
  }
  EXPECT_GE(seen, 5);
}
#endif

#undef EXPECT_RECT

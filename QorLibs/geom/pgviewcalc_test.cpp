// The page view's geometry: zoom steps, the paper on the desk with the
// origin's slack, handles and the page map, as tables.
#include "pgviewcalc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

std::vector<int32_t> V(const Rect &r) { return {r.left, r.top, r.right, r.bottom}; }

TEST(PgViewZoom, Steps) {
  struct Case {
    int32_t level;
    int16_t cmd;
    int32_t want;
  } cases[] = {
      {NilLong, PgZoom_In, 100}, {100, PgZoom_In, 200},    {200, PgZoom_In, 250},     {250, PgZoom_In, 300},
      {50, PgZoom_In, 100},      {NilLong, PgZoom_Out, 100}, {300, PgZoom_Out, 250}, {250, PgZoom_Out, 200},
      {200, PgZoom_Out, 100},    {150, PgZoom_Out, 75},    {12, PgZoom_Out, 6},       {3, PgZoom_Out, NilLong},
      {2, PgZoom_Out, NilLong},  {400, PgZoom_Whole, NilLong}, {NilLong, PgZoom_Actual, 100},
  };
  for (const Case &c : cases) EXPECT_EQ(PgView_Zoom_Level(c.level, c.cmd), c.want) << c.level << " cmd " << c.cmd;
  // Zooming out from 300 runs down to the whole page.
  std::vector<int32_t> run;
  for (int32_t l = 300; l != NilLong; l = PgView_Zoom_Level(l, PgZoom_Out)) run.push_back(l);
  EXPECT_EQ(run, (std::vector<int32_t>{300, 250, 200, 100, 50, 25, 12, 6, 3}));
}

PgViewGeom Geom(int16_t aMode, int32_t aMag, Pt aOrigin) {
  return PgViewGeom{{2, 2, 602, 502}, {-24, -24, 792, 1032}, aMode, aMag, aOrigin, {0, 0, 0, 0}};
}

TEST(PgViewLayout, WholePageFitsAndCentres) {
  PgViewGeom g = Geom(PgMode_Whole, NilLong, Pt{40, 40});
  PgView_Calc_Layout(&g);
  EXPECT_EQ(g.mOrigin.x, 0);
  EXPECT_EQ(g.mOrigin.y, 0);
  const Rect &p = g.mDestPaper;
  EXPECT_EQ(p.top, 22);
  EXPECT_EQ(p.bottom, 482);
  EXPECT_NEAR((p.left + p.right) / 2, 302, 1);
  EXPECT_FALSE(PgView_Can_Hand_Scroll(g));
}

TEST(PgViewLayout, MagnifiedOriginHeldWithinItsSlack) {
  struct Case {
    int32_t mag;
    Pt origin, want;
  } cases[] = {
      {100, {0, 0}, {0, 0}},
      {100, {-500, -500}, {-100, -100}},       // at most 100 beyond the top-left edges
      {100, {5000, 5000}, {316, 656}},         // ... and beyond the bottom-right: 816 - 600 + 100, 1056 - 500 + 100
      {25, {50, -50}, {-198, -118}},           // 204 x 264 fits the desk inset by 100: held centred
  };
  for (const Case &c : cases) {
    PgViewGeom g = Geom(PgMode_Mag, c.mag, c.origin);
    PgView_Calc_Layout(&g);
    EXPECT_EQ(g.mOrigin.x, c.want.x) << c.mag;
    EXPECT_EQ(g.mOrigin.y, c.want.y) << c.mag;
    EXPECT_EQ(g.mDestPaper.left, 2 - g.mOrigin.x);
    EXPECT_EQ(g.mDestPaper.right - g.mDestPaper.left, 816 * c.mag / 100);
    EXPECT_EQ(PgView_Can_Hand_Scroll(g), c.mag == 100);
  }
}

TEST(PgViewLayout, ZoomBringsTheClickedPointToTheCentre) {
  PgViewGeom g = Geom(PgMode_Whole, NilLong, Pt{0, 0});
  PgView_Calc_Layout(&g);
  // The paper's centre clicked: at 200 % it lands mid-desk.
  Pt mid{int16_t((g.mDestPaper.left + g.mDestPaper.right) / 2), int16_t((g.mDestPaper.top + g.mDestPaper.bottom) / 2)};
  Pt o = PgView_Zoom_Origin(g, mid, 200);
  g.mMode = PgMode_Mag;
  g.mMag = 200;
  g.mOrigin = o;
  PgView_Calc_Layout(&g);
  EXPECT_NEAR((g.mDestPaper.left + g.mDestPaper.right) / 2, 302, 2);
  EXPECT_NEAR((g.mDestPaper.top + g.mDestPaper.bottom) / 2, 252, 2);
}

TEST(PgViewHandles, TwoPerLineAtThePaperEdges) {
  Rect paper{10, 20, 410, 520};
  EXPECT_EQ(V(PgView_Handle_Rect(paper, PgSide_Top, 100, 0)), (std::vector<int32_t>{11, 98, 18, 103}));
  EXPECT_EQ(V(PgView_Handle_Rect(paper, PgSide_Bottom, 400, 1)), (std::vector<int32_t>{402, 398, 409, 403}));
  EXPECT_EQ(V(PgView_Handle_Rect(paper, PgSide_Left, 60, 0)), (std::vector<int32_t>{58, 21, 63, 28}));
  EXPECT_EQ(V(PgView_Handle_Rect(paper, PgSide_Right, 350, 1)), (std::vector<int32_t>{348, 512, 353, 519}));
}

TEST(PgViewDrag, SidesHeldInsideTheUsableAreaAndApart) {
  const Rect paper{-24, -24, 792, 1032}, usable{0, 0, 768, 1008}, page{72, 72, 696, 936};
  struct Case {
    int16_t side, pos;
    std::vector<int32_t> edit;
    int16_t margin;
  } cases[] = {
      {PgSide_Top, 120, {72, 120, 696, 936}, 150},
      {PgSide_Top, -50, {72, 0, 696, 936}, 25},          // inside the printable area
      {PgSide_Top, 900, {72, 735, 696, 936}, 790},       // 200 from the bottom line at 935
      {PgSide_Bottom, 839, {72, 72, 696, 840}, 200},
      {PgSide_Bottom, 100, {72, 72, 696, 273}, 790},     // 200 below the top line
      {PgSide_Left, -10, {0, 72, 696, 936}, 25},
      {PgSide_Right, 2000, {72, 72, 768, 936}, 25},
  };
  for (const Case &c : cases) {
    Rect e = page;
    EXPECT_EQ(PgView_Drag_Side(&e, c.side, c.pos, paper, usable, 96), c.margin) << c.side << " " << c.pos;
    EXPECT_EQ(V(e), c.edit) << c.side << " " << c.pos;
  }
}

TEST(PgMapGrid, CellsAndPages) {
  PgMapGrid one = PgMap_Calc_Grid(Pt{816, 1056}, 1, 1, Rect{5, 35, 134, 139});
  EXPECT_EQ(one.mGrid.right - one.mGrid.left, 0) << "no map for one page";
  PgMapGrid g = PgMap_Calc_Grid(Pt{816, 1056}, 3, 2, Rect{5, 35, 134, 139});
  ASSERT_GE(g.mCellW, 3);
  EXPECT_EQ(g.mGrid.right - g.mGrid.left, g.mCellW * 3 + 1);
  EXPECT_EQ(g.mGrid.bottom - g.mGrid.top, g.mCellH * 2 + 1);
  struct Case {
    int dx, dy;
    int16_t page;
  } cases[] = {{1, 1, 1}, {1 + 2 * g.mCellW, 1, 3}, {1, 1 + g.mCellH, 4}, {1 + 2 * g.mCellW, 1 + g.mCellH, 6}, {-1, 1, 0}};
  for (const Case &c : cases)
    EXPECT_EQ(PgMap_Page_At(g, 3, 2, Pt{int16_t(g.mGrid.left + c.dx), int16_t(g.mGrid.top + c.dy)}), c.page);
  PgMapGrid tiny = PgMap_Calc_Grid(Pt{816, 1056}, 60, 60, Rect{5, 35, 134, 139});
  EXPECT_EQ(tiny.mCellW, 0) << "fewer than 3 pixels a cell: no map";
}

// Asked for, a single page is one cell of the paper's shape, centred, and
// every point inside it is page 1.
TEST(PgMapGrid, OnePageCell) {
  const Rect max{5, 35, 134, 139};
  PgMapGrid g = PgMap_Calc_Grid(Pt{816, 1056}, 1, 1, max, true);
  ASSERT_GE(g.mCellW, 3);
  EXPECT_EQ(g.mGrid.right - g.mGrid.left, g.mCellW + 1);
  EXPECT_EQ(g.mGrid.bottom - g.mGrid.top, g.mCellH + 1);
  EXPECT_EQ(g.mCellH, 103) << "the paper fills the height";
  EXPECT_EQ(g.mCellW, 79) << "816 x 1056 kept in proportion";
  EXPECT_LE(std::abs((g.mGrid.left - max.left) - (max.right - g.mGrid.right)), 1) << "centred across";
  EXPECT_EQ(PgMap_Page_At(g, 1, 1, Pt{int16_t(g.mGrid.left + 1), int16_t(g.mGrid.top + 1)}), 1);
  EXPECT_EQ(PgMap_Page_At(g, 1, 1, Pt{int16_t(g.mGrid.left - 1), int16_t(g.mGrid.top + 1)}), 0);
  EXPECT_EQ(PgMap_Calc_Grid(Pt{816, 1056}, 1, 1, Rect{5, 35, 7, 37}, true).mCellW, 0) << "too small: no cell";
  EXPECT_EQ(PgMap_Calc_Grid(Pt{816, 1056}, 0, 1, max, true).mCellW, 0) << "no columns: no cell";
}

}  // namespace

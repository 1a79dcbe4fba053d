// The ruler's and the layout grid's lines on an offscreen canvas: dotted
// lines start on an inked pixel and alternate, solid ones are whole; the
// examples of the Rulers and Grids dialog put their lines where the
// settings say and stay inside their box; the swatches and cell numbers of
// the dialog's colour and pattern matrices.
#include "rulerdraw.h"

#include <gtest/gtest.h>

#include "gr_testutil.h"
#include "laygriddlg.h"

namespace {

constexpr uint32_t kBlue = 0x0000FF, kRed = 0xFF0000, kWhite = 0xFFFFFF, kRulerdrawWinBlack = 0;

// The pixels of column x (rows y0 to y1) or row y as '#' and '.'.
std::string Column(const Canvas &c, int x, int y0, int y1) { return c.Picture(x, y0, 1, y1 - y0 + 1); }
std::string Row(const Canvas &c, int y, int x0, int x1) { return c.Picture(x0, y, x1 - x0 + 1, 1); }
std::string Dots(int n, bool aFirstInked) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i % 2 == 0) == aFirstInked ? '#' : '.';
  return s;
}
std::string Solid(int n) { return std::string(size_t(n), '#'); }
std::string Vertical(const std::string &aRow) {
  std::string s;
  for (char ch : aRow) (s += ch) += '\n';
  return s;
}

}  // namespace

TEST(RulerExample, GuidesInTheirColourSolidOrDotted) {
  struct Case {
    int16_t pat;
    bool dotted;
  } cases[] = {{0, false}, {13, true}, {501, true}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.pat);
    Canvas c(120, 100);
    cRuler r;
    r.mGuideColor = 4;
    r.mGuidePat = k.pat;
    Ruler_Draw_Example(r, Rect{10, 10, 110, 90});
    // Inside the box inset by 5 (15,15 .. 105,85): x = 25 and y = 25.
    if (k.dotted) {
      EXPECT_EQ(Column(c, 25, 15, 84), Vertical(Dots(70, true)));
      EXPECT_EQ(Row(c, 25, 15, 104), Dots(90, true) + "\n");
    } else {
      EXPECT_EQ(Column(c, 25, 15, 84), Vertical(Solid(70)));
      EXPECT_EQ(Row(c, 25, 15, 104), Solid(90) + "\n");
    }
    EXPECT_EQ(c.At(25, 15), kBlue);
    RECT ink = c.Ink_Box();
    EXPECT_EQ(ink.left, 15);
    EXPECT_EQ(ink.top, 15);
    EXPECT_LE(ink.right, 105);
    EXPECT_LE(ink.bottom, 85);
  }
}

TEST(RulerExample, NothingWhileGuidesAreHidden) {
  Canvas c(120, 100);
  cRuler r;
  r.mShowGuides = 0;
  Ruler_Draw_Example(r, Rect{10, 10, 110, 90});
  EXPECT_EQ(c.Count_Ink(), 0);
}

TEST(GridExample, LinesAnEighthOfTheIncrementFromTheCentre) {
  // Box 0,0 .. 100,80: inside 5,5 .. 95,75, centre 50,40.
  struct Case {
    int16_t vinc, hinc;
    uint8_t showV, showH;
    std::vector<int> xs, ys;   // where the lines are
  } cases[] = {
      {48, 48, 1, 1, {44, 56}, {34, 46}},
      {96, 16, 1, 1, {38, 62}, {38, 42}},
      {0, 0, 1, 1, {50}, {40}},            // an increment of 0 puts both on the centre
      {2000, 2000, 1, 1, {5}, {5}},        // at most half the box away; the far ones fall outside
      {48, 48, 0, 1, {}, {34, 46}},
      {48, 48, 1, 0, {44, 56}, {}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(std::to_string(k.vinc) + " " + std::to_string(k.hinc));
    Canvas c(100, 80);
    cLayGrid g;
    g.mVInc = k.vinc;
    g.mHInc = k.hinc;
    g.mShowV = k.showV;
    g.mShowH = k.showH;
    g.mVPat = 0;
    g.mHPat = 0;
    g.mVColor = 4;
    g.mHColor = 2;
    LayGrid_Draw_Example(g, Rect{0, 0, 100, 80});
    std::vector<int> xs, ys;
    for (int x = 0; x < 100; ++x)
      if (c.At(x, 60) == kBlue) xs.push_back(x);
    for (int y = 0; y < 80; ++y)
      if (c.At(20, y) == kRed) ys.push_back(y);
    EXPECT_EQ(xs, k.xs);
    EXPECT_EQ(ys, k.ys);
    RECT ink = c.Ink_Box();
    if (ink.right > ink.left) {
      EXPECT_GE(ink.left, 5);
      EXPECT_GE(ink.top, 5);
      EXPECT_LE(ink.right, 95);
      EXPECT_LE(ink.bottom, 75);
    }
  }
}

TEST(GridExample, DottedLinesFollowTheirPatterns) {
  Canvas c(100, 80);
  cLayGrid g;
  g.mVInc = g.mHInc = 48;
  g.mVColor = g.mHColor = 0;
  LayGrid_Draw_Example(g, Rect{0, 0, 100, 80});
  // Both directions dotted from their first pixel: x = 44 from y = 5, y = 34 from x = 5.
  EXPECT_EQ(Column(c, 44, 5, 74), Vertical(Dots(70, true)));
  EXPECT_EQ(Row(c, 46, 5, 94), Dots(90, true) + "\n");
}

TEST(RulerDraw, GridLinesAndGuidesDottedFromTheirFirstPixel) {
  Canvas c(120, 120);
  cLayGrid g;
  g.mVInc = g.mHInc = 48;
  g.LayGrid_Set_Rects(Rect{0, 0, 100, 100}, Rect{0, 0, 100, 100});
  LayGrid_Draw(g);
  // Vertical line at x = 48 from y = 1, horizontal at y = 48 from x = 1;
  // where they cross the vertical line's dot is inked.
  EXPECT_EQ(Column(c, 48, 1, 10), Vertical(Dots(10, true)));
  EXPECT_EQ(Row(c, 48, 1, 10), Dots(10, true) + "\n");
  c.Clear(kWhite);
  g.mVPat = g.mHPat = 0;
  LayGrid_Draw(g);
  EXPECT_EQ(Column(c, 48, 1, 98), Vertical(Solid(98)));
  EXPECT_EQ(Row(c, 96, 1, 98), Solid(98) + "\n");

  c.Clear(kWhite);
  cRuler r;
  r.Ruler_Set_ViewRect(Rect{0, 0, 120, 120});
  r.Ruler_Add_Guide(Guide_Horizontal, 60);
  r.mGuidePat = 13;
  Ruler_Draw_Guides(r);
  // From just right of the vertical ruler (x = 20) to the view's right edge.
  EXPECT_EQ(Row(c, 60, 20, 119), Dots(100, true) + "\n");
  EXPECT_EQ(c.At(20, 60), kRed);
  EXPECT_FALSE(c.Ink(19, 60));
}

// A ruler over the whole of a 120 x 100 canvas: the strips are 20 thick.
struct Marks_Ruler : cRuler {
  Marks_Ruler() { Ruler_Set_ViewRect(Rect{0, 0, 120, 100}); }
};

TEST(RulerMarks, ALineAcrossEachRulerWithAnArrowHeadTowardsThePage) {
  Canvas c(120, 100);
  Marks_Ruler r;
  Ruler_Track(&r, Pt{60, 50});
  EXPECT_EQ(r.mTrackPt.x, 60);
  EXPECT_EQ(r.mTrackPt.y, 50);
  // The top ruler at x = 60, rows 0 .. 19: the head ends 4 pixels short of
  // the inner edge.
  EXPECT_EQ(c.Picture(56, 0, 9, 20), Rows({"....#....", "....#....", "....#....", "....#....", "....#....",
                                           "....#....", "....#....", "....#....", "....#....", "....#....",
                                           "....#....", "....#....", ".#######.", "..#####..", "..#####..",
                                           "...###...", "...###...", "....#....", "....#....", "....#...."}));
  // The left ruler at y = 50, columns 0 .. 19, the same turned.
  EXPECT_EQ(c.Picture(0, 46, 20, 9), Rows({"....................", "............#.......", "............###.....",
                                           "............#####...", "####################", "............#####...",
                                           "............###.....", "............#.......", "...................."}));
  EXPECT_EQ(c.Count_Ink(), 2 * (20 + 2 * (5 + 3 + 1)));   // nothing on the page or the corner
  EXPECT_EQ(c.At(60, 0), kRulerdrawWinBlack);
}

TEST(RulerMarks, DrawnTwiceTheyLeaveTheRulersExactly) {
  Canvas c(120, 100);
  Marks_Ruler r;
  Ruler_Draw(r);
  const std::vector<uint32_t> plain = Pixels(c);
  Ruler_Track(&r, Pt{70, 60});
  EXPECT_NE(Pixels(c), plain);
  Ruler_Track(&r, Pt{70, 60});   // the same point draws nothing more
  Ruler_Track(&r, Pt{21, 21});   // moved: the old marks are gone
  const std::vector<uint32_t> moved = Pixels(c);
  Ruler_Track(&r, Pt{500, 60});   // out of the view: erased
  EXPECT_EQ(Pixels(c), plain);
  EXPECT_EQ(r.mTrackPt.x, Ruler_Nil);

  // Marks drawn with the rulers are the ones the next move erases.
  c.Clear(kWhite);
  r.mTrackPt = Pt{21, 21};
  Ruler_Draw(r);
  EXPECT_EQ(Pixels(c), moved);
  Ruler_Track(&r, Pt{10, 60});   // onto the left ruler: erased
  EXPECT_EQ(Pixels(c), plain);

  // Hiding the rulers takes the marks away first.
  Ruler_Track(&r, Pt{70, 60});
  Ruler_Show(&r, false, false, nullptr);
  EXPECT_EQ(Pixels(c), plain);
  EXPECT_EQ(r.mShowRulers, 0);
  EXPECT_EQ(r.mTrackPt.x, Ruler_Nil);
}

TEST(RulerMarks, NoMarksOutsideThePageSideOfTheView) {
  struct Case {
    const char *what;
    Pt pt;
    bool shown;
  } cases[] = {
      {"corner", {5, 5}, true},         {"top ruler", {60, 19}, true}, {"left ruler", {19, 60}, true},
      {"right of the view", {120, 60}, true}, {"below the view", {60, 100}, true}, {"left of the view", {-1, 60}, true},
      {"rulers hidden", {60, 60}, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    Canvas c(130, 110);
    Marks_Ruler r;
    r.mShowRulers = k.shown;
    Ruler_Track(&r, k.pt);
    EXPECT_EQ(c.Count_Ink(), 0);
    EXPECT_EQ(r.mTrackPt.x, Ruler_Nil);
  }
}

TEST(GridDlgCells, ColoursAndPatternsToCellsAndBack) {
  EXPECT_EQ(GridDlg_Color_Cell(2), 3);
  EXPECT_EQ(GridDlg_Color_Cell(15), 16);
  EXPECT_EQ(GridDlg_Cell_Color(5), 4u);
  EXPECT_EQ(GridDlg_Cell_Color(1), 0u);
  // Pattern cells are the pattern menus' items; the dotted patterns of the
  // lines show as the stripes that look like them.
  EXPECT_EQ(GridDlg_Pat_Cell(0, 25), 1);
  EXPECT_EQ(GridDlg_Pat_Cell(13, 25), 2);
  EXPECT_EQ(GridDlg_Pat_Cell(501, 25), 30);
  EXPECT_EQ(GridDlg_Pat_Cell(502, 6), 16);
}

TEST(GridDlgCells, SwatchesShowTheColourOrPattern) {
  Canvas c(40, 20);
  GridDlg_Draw_Color_Cell(Rect{0, 0, 15, 15}, 5);
  EXPECT_EQ(c.At(7, 7), kBlue);
  EXPECT_EQ(c.At(2, 2), kRulerdrawWinBlack);   // the frame, the cell inset by 2
  EXPECT_FALSE(c.Ink(1, 1));
  GridDlg_Draw_Pat_Cell(Rect{20, 0, 35, 15}, 1);   // pattern 0: solid
  EXPECT_EQ(c.Picture(23, 3, 9, 1), "#########\n");
  c.Clear(kWhite);
  GridDlg_Draw_Pat_Cell(Rect{20, 0, 35, 15}, 16);  // pattern 6: vertical stripes on even columns
  EXPECT_EQ(c.Picture(23, 5, 8, 1), ".#.#.#.#\n");
  EXPECT_EQ(c.Picture(24, 3, 1, 8), Vertical(Solid(8)));
}

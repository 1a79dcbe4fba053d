// The dock arithmetic: the frame's layout with and without docks, the row
// layout of a dock, the docking zones, a drag's counts and a palette's
// decorations and parts.
#include <gtest/gtest.h>

#include <vector>

#include "dockcalc.h"

namespace {

::testing::AssertionResult Dockcalc_Same(const Rect &a, const Rect &b) {
  if (a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.left << "," << a.top << "," << a.right << "," << a.bottom
                                       << ") != (" << b.left << "," << b.top << "," << b.right << "," << b.bottom
                                       << ")";
}

TEST(DockCalc, FrameLayout) {
  Rect client = {0, 0, 800, 600};
  Rect free = Dock_Free_Rect(client, 30, 580);
  EXPECT_TRUE(Dockcalc_Same(free, {0, 30, 800, 580}));
  EXPECT_TRUE(Dockcalc_Same(Dock_Free_Rect(client, NilShort, NilShort), client));

  struct Case {
    bool has[4];
    Rect sides[4];
    Rect docks[4];
    Rect mdi;
  } cases[] = {
      // no docks: the MDI client fills the area between toolbar and status bar
      {{false, false, false, false}, {}, {}, {0, 30, 800, 580}},
      // a top dock 40 high and a left dock 60 wide
      {{true, false, true, false},
       {{0, 0, 100, 40}, {}, {0, 0, 60, 100}, {}},
       {{0, 30, 800, 70}, {}, {0, 70, 60, 580}, {}},
       {60, 70, 800, 580}},
      // all four: top and bottom span the width, left and right fit between
      {{true, true, true, true},
       {{0, 0, 1, 10}, {0, 0, 1, 20}, {0, 0, 30, 1}, {0, 0, 40, 1}},
       {{0, 30, 800, 40}, {0, 560, 800, 580}, {0, 40, 30, 560}, {760, 40, 800, 560}},
       {30, 40, 760, 560}},
  };
  for (const Case &c : cases) {
    Rect docks[4];
    Rect mdi = Dock_Layout(free, c.sides, c.has, docks);
    EXPECT_TRUE(Dockcalc_Same(mdi, c.mdi));
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(Dockcalc_Same(docks[s], c.docks[s])) << s;
  }
}

TEST(DockCalc, SetSizeKeepsTheOuterEdge) {
  struct Case {
    int16_t side;
    Rect want;
  } cases[] = {{Dock_Top, {0, 0, 100, 55}}, {Dock_Bottom, {0, 45, 100, 100}},
               {Dock_Left, {0, 0, 70, 100}}, {Dock_Right, {30, 0, 100, 100}}};
  for (const Case &c : cases) {
    Rect r = {0, 0, 100, 100};
    Dock_Set_Size(&r, c.side, 55, 70);
    EXPECT_TRUE(Dockcalc_Same(r, c.want)) << c.side;
  }
}

TEST(DockCalc, RowLayout) {
  // A 40 x 30, B 50 x 20, break, C 60 x 25 (width x height)
  DockRowItem items[] = {{false, 30, 40}, {false, 20, 50}, {true, 0, 0}, {false, 25, 60}};
  Rect out[4];
  Pt ext = Dock_Layout_Rows(Dock_Top, items, 4, out);
  EXPECT_TRUE(Dockcalc_Same(out[0], {0, 0, 40, 30}));
  EXPECT_TRUE(Dockcalc_Same(out[1], {40, 0, 90, 20}));
  EXPECT_TRUE(Dockcalc_Same(out[3], {0, 30, 60, 55}));
  EXPECT_EQ(ext.y, 55);
  EXPECT_EQ(ext.x, 90);

  // the same in a left dock: columns
  ext = Dock_Layout_Rows(Dock_Left, items, 4, out);
  EXPECT_TRUE(Dockcalc_Same(out[0], {0, 0, 40, 30}));
  EXPECT_TRUE(Dockcalc_Same(out[1], {0, 30, 50, 50}));
  EXPECT_TRUE(Dockcalc_Same(out[3], {50, 0, 110, 25}));
  EXPECT_EQ(ext.x, 110);
  EXPECT_EQ(ext.y, 50);
}

TEST(DockCalc, DockingZones) {
  // top dock at screen (0, 50, 800, 90); the others are edge lines
  Rect sides[4] = {{0, 50, 800, 90}, {0, 600, 800, 600}, {0, 90, 0, 600}, {800, 90, 800, 600}};
  struct Case {
    Pt pt;
    int16_t code, side;
  } cases[] = {
      {{100, 95}, 4, Dock_Top},   {{100, 35}, 3, Dock_Top},    {{100, 70}, 0, Dock_Float},
      {{100, 110}, 0, Dock_Float}, {{100, 590}, 3, Dock_Bottom}, {{100, 605}, 4, Dock_Bottom},
      {{5, 300}, 1, Dock_Left},   {{795, 300}, 2, Dock_Right}, {{400, 300}, 0, Dock_Float},
  };
  for (const Case &c : cases) {
    int16_t side = 99;
    EXPECT_EQ(Dock_Zone_Hit(sides, c.pt, &side), c.code) << c.pt.x << "," << c.pt.y;
    EXPECT_EQ(side, c.side) << c.pt.x << "," << c.pt.y;
  }
  EXPECT_TRUE(Dock_In_Zones(sides[0], Dock_Top, {100, 70}));
  EXPECT_TRUE(Dock_In_Zones(sides[2], Dock_Left, {15, 300}));
  EXPECT_FALSE(Dock_In_Zones(sides[2], Dock_Left, {25, 300}));
}

TEST(DockCalc, DragCounts) {
  Rect pal = {0, 0, 100, 30};   // a palette 100 long and 30 thick in a top dock
  DockDragCount c = {};
  Dock_Drag_Step(&c, Dock_Top, pal, 49, 0);
  EXPECT_EQ(c.mSlots, 0);
  Dock_Drag_Step(&c, Dock_Top, pal, 1, 0);
  EXPECT_EQ(c.mSlots, 1) << "half its length swaps it with its neighbour";
  Dock_Drag_Step(&c, Dock_Top, pal, 0, -30);
  EXPECT_EQ(c.mRows, -1);
  c = {};
  Dock_Drag_Step(&c, Dock_Left, pal, 31, 15);
  EXPECT_EQ(c.mRows, 0) << "across a vertical dock is its width";
  EXPECT_EQ(c.mSlots, 1);
  c = {};
  Rect thin = {0, 0, 1, 0};   // no division by zero
  Dock_Drag_Step(&c, Dock_Top, thin, 3, 2);
  EXPECT_EQ(c.mSlots, 3);
  EXPECT_EQ(c.mRows, 2);
}

TEST(DockCalc, ResizeFollowsThePointer) {
  const Rect c = {20, 5, 150, 45};
  struct Case {
    int16_t mSide;
    Pt mPt;
    int16_t mGrab;
    Rect mWant;
    const char *mWhy;
  } cases[] = {
      {Dock_Top, {100, 300}, 0, {20, 5, 100, 45}, "the right edge goes to the pointer; across is ignored"},
      {Dock_Bottom, {203, 0}, 3, {20, 5, 200, 45}, "less the offset the strip was grabbed at"},
      {Dock_Top, {153, 20}, 3, c, "a press without movement changes nothing"},
      {Dock_Top, {25, 20}, 0, {20, 5, 31, 45}, "never narrower than the margins"},
      {Dock_Top, {-32000, 20}, 0, {20, 5, 31, 45}, "far past the left edge"},
      {Dock_Left, {400, 80}, 0, {20, 5, 150, 80}, "the bottom edge in a vertical dock"},
      {Dock_Right, {0, 2}, 0, {20, 5, 150, 16}, "never lower than the margins"},
      {Dock_Right, {0, 32767}, -5, {20, 5, 150, 32767}, "never past the largest coordinate"},
      {Dock_Float, {400, 400}, 0, c, "a floating palette is sized by its window"},
  };
  for (const Case &k : cases) {
    Rect r = PalShape_Resize_Content(k.mSide, c, k.mPt, k.mGrab);
    EXPECT_TRUE(r.left == k.mWant.left && r.top == k.mWant.top && r.right == k.mWant.right &&
                r.bottom == k.mWant.bottom)
        << k.mWhy << ": " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
}

TEST(DockCalc, TabInsertionMarks) {
  // three tabs 40 wide side by side in a strip 18 high
  const Rect tabs[3] = {{10, 0, 50, 18}, {50, 0, 90, 18}, {90, 0, 127, 18}};
  struct Case {
    int16_t mFrom, mX, mPos;
    bool mMark;
    Rect mWant;
    const char *mWhy;
  } cases[] = {
      {3, 30, 1, true, {12, 3, 30, 19}, "before the dragged tab: over the first tab's left edge, which it keeps"},
      {3, 70, 2, true, {34, 3, 70, 19}, "before: straddles the gap left of the tab"},
      {1, 70, 2, true, {70, 3, 106, 19}, "after: straddles the gap right of the tab"},
      {1, 100, 3, true, {108, 3, 125, 19}, "after, over the last tab: keeps its right edge"},
      {2, 70, 2, false, {}, "over the dragged tab itself"},
      {1, 50, 0, false, {}, "on the border between two tabs"},
      {1, 200, 0, false, {}, "beyond the last tab: dropped at the end, no mark"},
  };
  for (const Case &k : cases) {
    EXPECT_EQ(PalTab_Drop_Pos(tabs, 3, k.mX), k.mPos) << k.mWhy;
    Rect m = {};
    ASSERT_EQ(PalTab_Insert_Mark(tabs, 3, k.mFrom, k.mX, &m), k.mMark) << k.mWhy;
    if (k.mMark)
      EXPECT_TRUE(m.left == k.mWant.left && m.top == k.mWant.top && m.right == k.mWant.right &&
                  m.bottom == k.mWant.bottom)
          << k.mWhy << ": " << m.left << "," << m.top << "," << m.right << "," << m.bottom;
  }
}

TEST(DockCalc, DecorationsRoundTrip) {
  Rect c = {100, 100, 200, 150};
  struct Case {
    PalShape shape;
    Rect pal;
  } cases[] = {
      {{Dock_Float, 2, false}, {100, 82, 200, 150}},
      {{Dock_Top, 1, false}, {77, 100, 200, 150}},
      {{Dock_Top, 1, true}, {77, 100, 206, 150}},
      {{Dock_Bottom, 3, false}, {87, 82, 200, 150}},
      {{Dock_Left, 1, false}, {100, 77, 200, 151}},
      {{Dock_Right, 2, true}, {94, 69, 200, 156}},
  };
  for (const Case &k : cases) {
    Rect p = PalShape_Decorate(k.shape, c);
    EXPECT_TRUE(Dockcalc_Same(p, k.pal)) << k.shape.mSide << "/" << k.shape.mTabs;
    EXPECT_TRUE(Dockcalc_Same(PalShape_Content(k.shape, p), c));
  }
}

// The natural rectangle decorates the union of the tabs' bounds; a tab
// without panels has no bounds and does not pull the union to the origin.
TEST(DockCalc, NaturalRectangle) {
  const Rect none = {0, 0, 0, 0};
  struct Case {
    PalShape shape;
    std::vector<Rect> bounds;
    Rect want;
    const char *why;
  } cases[] = {
      {{Dock_Float, 2, false}, {{10, 20, 110, 70}, {0, 30, 50, 100}}, {0, 2, 110, 100}, "floating, union of two"},
      {{Dock_Top, 1, false}, {{10, 20, 110, 70}, none}, {-13, 20, 110, 70}, "an empty bound is left out"},
      {{Dock_Bottom, 2, true}, {{10, 20, 110, 70}, {10, 20, 60, 40}}, {-3, 2, 116, 70}, "resizable, several tabs"},
      {{Dock_Left, 1, true}, {{0, 31, 40, 91}}, {0, 8, 40, 97}, "vertical, one resizable tab"},
      {{Dock_Right, 3, false}, {none, none}, none, "no tab has bounds"},
      {{Dock_Float, 0, false}, {}, none, "no tabs"},
  };
  for (const Case &k : cases) {
    Rect r = PalShape_Natural(k.shape, k.bounds.data(), static_cast<int16_t>(k.bounds.size()));
    EXPECT_TRUE(Dockcalc_Same(r, k.want)) << k.why << ": " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
}

// A floating palette laid out in the target of its floating rectangle gets
// that rectangle's size back, wherever the rectangle lies.
TEST(DockCalc, FloatTargetKeepsTheSize) {
  const PalShape floating{Dock_Float, 2, false};
  for (Rect f : {Rect{0, 0, 120, 90}, Rect{300, 200, 420, 290}, Rect{-40, -20, 60, 38}}) {
    Rect t = PalShape_Float_Target(f);
    EXPECT_TRUE(Dockcalc_Same(t, Rect{0, PalTab_Strip, int16_t(f.right - f.left), int16_t(f.bottom - f.top)}));
    Rect p = PalShape_Decorate(floating, t);
    EXPECT_EQ(p.right - p.left, f.right - f.left);
    EXPECT_EQ(p.bottom - p.top, f.bottom - f.top);
    EXPECT_EQ(p.top, 0);
  }
}

TEST(DockCalc, PartsAndHits) {
  PalShape sized = {Dock_Top, 2, true};
  Rect p = {0, 0, 200, 60};
  EXPECT_TRUE(Dockcalc_Same(PalShape_Part(sized, p, PalPart_Tabs), {13, 2, 194, 18}));
  EXPECT_TRUE(Dockcalc_Same(PalShape_Part(sized, p, PalPart_HSize), {194, 0, 200, 60}));
  EXPECT_EQ(PalShape_Hit(sized, p, {20, 5}), PalPart_Tabs);
  EXPECT_EQ(PalShape_Hit(sized, p, {197, 30}), PalPart_HSize);
  EXPECT_EQ(PalShape_Hit(sized, p, {5, 30}), PalPart_Body);
  EXPECT_EQ(PalShape_Hit(sized, p, {250, 30}), PalPart_None);
  PalShape tall = {Dock_Left, 1, true};
  EXPECT_TRUE(Dockcalc_Same(PalShape_Part(tall, p, PalPart_Tabs), {0, 13, 200, 23}));
  EXPECT_EQ(PalShape_Hit(tall, p, {50, 57}), PalPart_VSize);
  PalShape floating = {Dock_Float, 1, true};
  EXPECT_TRUE(Dockcalc_Same(PalShape_Part(floating, p, PalPart_HSize), {0, 0, 0, 0}));
  EXPECT_EQ(PalShape_Hit(floating, p, {5, 5}), PalPart_Tabs);
}

TEST(DockCalc, TabRectangles) {
  int16_t labels[3] = {30, 40, 50};
  Rect out[3];
  PalShape floating = {Dock_Float, 3, false};
  PalShape_Tab_Rects(floating, {0, 0, 200, 80}, labels, out);
  EXPECT_TRUE(Dockcalc_Same(out[0], {1, 0, 41, 18}));
  EXPECT_TRUE(Dockcalc_Same(out[1], {41, 0, 91, 18}));
  EXPECT_TRUE(Dockcalc_Same(out[2], {91, 0, 148, 18})) << "the last tab is 3 pixels narrower";
  // labels that do not fit share the strip equally
  PalShape_Tab_Rects(floating, {0, 0, 100, 80}, labels, out);
  EXPECT_TRUE(Dockcalc_Same(out[0], {1, 0, 34, 18}));
  EXPECT_TRUE(Dockcalc_Same(out[2], {67, 0, 97, 18}));
  // a docked palette with one tab: the stub
  PalShape one = {Dock_Top, 1, false};
  PalShape_Tab_Rects(one, {0, 0, 100, 40}, labels, out);
  EXPECT_TRUE(Dockcalc_Same(out[0], {15, 2, 23, 36}));
}

TEST(DockCalc, PagedTabChoosesItsPage) {
  const int16_t wide = 201, tall = 202;
  struct Case {
    int16_t side;
    Rect offer;
    int16_t floatPage, page;
    bool current;
    int16_t want;
    bool chosen;
  } cases[] = {
      {Dock_Top, {0, 0, 10, 10}, tall, tall, false, wide, false},
      {Dock_Right, {0, 0, 10, 10}, wide, wide, false, tall, false},
      {Dock_Float, {0, 0, 0, 0}, tall, wide, true, tall, false},      // no rectangle: the floating page
      {Dock_Float, {0, 0, 300, 40}, tall, tall, true, wide, true},    // low, current: wide
      {Dock_Float, {0, 0, 300, 40}, tall, wide, false, wide, true},   // low, already wide
      {Dock_Float, {0, 0, 300, 40}, tall, tall, false, tall, false},  // low, neither: unchanged
      {Dock_Float, {0, 0, 300, 50}, wide, wide, true, tall, true},    // 50 or more: tall
  };
  for (const Case &c : cases) {
    bool chosen = !c.chosen;
    EXPECT_EQ(PalTab_Choose_Page(c.side, c.offer, wide, tall, c.floatPage, c.page, c.current, &chosen), c.want);
    EXPECT_EQ(chosen, c.chosen);
  }
}

}  // namespace

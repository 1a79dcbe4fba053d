// The form editor's arithmetic: align, centres, spacing, equal size, nudge,
// order, label corners, snapping, the rubber band, handles and the form
// frame's placements.
#include <gtest/gtest.h>

#include "formeditcalc.h"
#include "laygrid.h"
#include "ruler.h"

namespace {

bool Formeditcalc_Same(const Rect &a, const Rect &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

::testing::AssertionResult Rects_Are(const std::vector<Rect> &aGot, const std::vector<Rect> &aWant) {
  if (aGot.size() != aWant.size()) return ::testing::AssertionFailure() << "count " << aGot.size();
  for (size_t n = 0; n < aGot.size(); ++n)
    if (!Formeditcalc_Same(aGot[n], aWant[n]))
      return ::testing::AssertionFailure() << "item " << n << ": " << aGot[n].left << "," << aGot[n].top << ","
                                           << aGot[n].right << "," << aGot[n].bottom;
  return ::testing::AssertionSuccess();
}

// Three objects; the middle one locked.
const std::vector<FormEditItem> kThree = {
    {{40, 50, 60, 70}, false},
    {{10, 30, 50, 45}, true},
    {{70, 20, 80, 90}, false},
};

TEST(FormEditCalc, AlignEdgesAndCentersKeepLockedAndSize) {
  struct Case {
    const char *mName;
    std::vector<Rect> mGot;
    std::vector<Rect> mWant;
  } cases[] = {
      // The locked object lies furthest left: the others align to its edge.
      {"left", FormEdit_Calc_Align(kThree, FormEdit_Edge_Left),
       {{10, 50, 30, 70}, {10, 30, 50, 45}, {10, 20, 20, 90}}},
      {"top", FormEdit_Calc_Align(kThree, FormEdit_Edge_Top), {{40, 20, 60, 40}, {10, 30, 50, 45}, {70, 20, 80, 90}}},
      {"right", FormEdit_Calc_Align(kThree, FormEdit_Edge_Right),
       {{60, 50, 80, 70}, {10, 30, 50, 45}, {70, 20, 80, 90}}},
      {"bottom", FormEdit_Calc_Align(kThree, FormEdit_Edge_Bottom),
       {{40, 70, 60, 90}, {10, 30, 50, 45}, {70, 20, 80, 90}}},
      // Bounds 10..80 x 20..90: centre x 45, centre y 55.
      {"hcenter", FormEdit_Calc_Align_Centers(kThree, 3), {{35, 50, 55, 70}, {10, 30, 50, 45}, {40, 20, 50, 90}}},
      {"vcenter", FormEdit_Calc_Align_Centers(kThree, 0x300),
       {{40, 45, 60, 65}, {10, 30, 50, 45}, {70, 20, 80, 90}}},
      // Bounds 70x70 in a frame 0..200 x 0..100 centred at (65, 15): moved by (55, -5).
      {"center both", FormEdit_Calc_Center(kThree, Rect{0, 0, 200, 100}, 0),
       {{95, 45, 115, 65}, {10, 30, 50, 45}, {125, 15, 135, 85}}},
      {"center x", FormEdit_Calc_Center(kThree, Rect{0, 0, 200, 100}, 3),
       {{95, 50, 115, 70}, {10, 30, 50, 45}, {125, 20, 135, 90}}},
      {"center y", FormEdit_Calc_Center(kThree, Rect{0, 0, 200, 100}, 768),
       {{40, 45, 60, 65}, {10, 30, 50, 45}, {70, 15, 80, 85}}},
  };
  for (const Case &c : cases) EXPECT_TRUE(Rects_Are(c.mGot, c.mWant)) << c.mName;
}

TEST(FormEditCalc, EqualSizeTakesTheFirstAsModelEvenWhenLocked) {
  std::vector<FormEditItem> items = {{{0, 0, 30, 12}, true}, {{50, 50, 60, 55}, false}, {{5, 80, 9, 99}, true}};
  EXPECT_TRUE(Rects_Are(FormEdit_Calc_Equal_Size(items, FormEdit_NilShort),
                        {{0, 0, 30, 12}, {50, 50, 80, 62}, {5, 80, 9, 99}}));
  EXPECT_TRUE(Rects_Are(FormEdit_Calc_Equal_Size(items, 1), {{0, 0, 30, 12}, {50, 50, 80, 55}, {5, 80, 9, 99}}));
  EXPECT_TRUE(Rects_Are(FormEdit_Calc_Equal_Size(items, 2), {{0, 0, 30, 12}, {50, 50, 60, 62}, {5, 80, 9, 99}}));
}

TEST(FormEditCalc, EqualSpacingSharesTheSpanInNGaps) {
  auto Row = [](std::vector<std::pair<int16_t, int16_t>> aSpans, bool aLockFirst = false) {
    std::vector<FormEditItem> out;
    for (auto [a, b] : aSpans) out.push_back({{a, 5, b, 15}, aLockFirst && out.empty()});
    return out;
  };
  // Selection order is not left-to-right: the sort is by left edge.
  EXPECT_TRUE(Rects_Are(FormEdit_Calc_Equal_Spacing(Row({{90, 100}, {0, 10}, {20, 30}}), 1),
                        {{66, 5, 76, 15}, {0, 5, 10, 15}, {33, 5, 43, 15}}));
  // Two objects, already even spacing, zero widths: unchanged.
  for (auto spans : {std::vector<std::pair<int16_t, int16_t>>{{0, 10}, {50, 60}},
                     std::vector<std::pair<int16_t, int16_t>>{{0, 10}, {20, 30}, {40, 50}},
                     std::vector<std::pair<int16_t, int16_t>>{{0, 0}, {20, 20}, {90, 90}}}) {
    auto items = Row(spans);
    std::vector<Rect> same;
    for (auto &i : items) same.push_back(i.mRect);
    EXPECT_TRUE(Rects_Are(FormEdit_Calc_Equal_Spacing(items, 1), same));
  }
  // A locked object counts in the bounds only; two unlocked are too few.
  auto locked = Row({{0, 10}, {20, 30}, {90, 100}}, true);
  EXPECT_TRUE(Rects_Are(FormEdit_Calc_Equal_Spacing(locked, 1), {{0, 5, 10, 15}, {20, 5, 30, 15}, {90, 5, 100, 15}}));
  // Vertically the same rule on tops and bottoms.
  std::vector<FormEditItem> col = {{{0, 0, 5, 10}, false}, {{0, 20, 5, 30}, false}, {{0, 90, 5, 100}, false}};
  EXPECT_TRUE(Rects_Are(FormEdit_Calc_Equal_Spacing(col, 2), {{0, 0, 5, 10}, {0, 33, 5, 43}, {0, 66, 5, 76}}));
}

TEST(FormEditCalc, NudgeStopsAtTheInnerRectangleAndSkipsLocked) {
  const Rect inner{10, 10, 100, 100};
  std::vector<FormEditItem> items = {{{12, 40, 20, 50}, false}, {{30, 10, 40, 20}, true}};
  struct Case {
    int16_t mDir;
    std::vector<Rect> mWant;
  } cases[] = {
      {FormEdit_Nudge_Up, {{12, 40, 20, 50}, {30, 10, 40, 20}}},     // the locked one touches the top
      {FormEdit_Nudge_Left, {{11, 40, 19, 50}, {30, 10, 40, 20}}},
      {FormEdit_Nudge_Down, {{12, 41, 20, 51}, {30, 10, 40, 20}}},
      {FormEdit_Nudge_Right, {{13, 40, 21, 50}, {30, 10, 40, 20}}},
  };
  for (const Case &c : cases) EXPECT_TRUE(Rects_Are(FormEdit_Calc_Nudge(items, inner, c.mDir, 1), c.mWant)) << c.mDir;
  // Three pixels from 12 with the edge at 10: one step passes it, the next stops.
  auto once = FormEdit_Calc_Nudge(items, inner, FormEdit_Nudge_Left, 3);
  EXPECT_EQ(once[0].left, 9);
  items[0].mRect = once[0];
  EXPECT_EQ(FormEdit_Calc_Nudge(items, inner, FormEdit_Nudge_Left, 3)[0].left, 9);
}

TEST(FormEditCalc, OrderModesMoveFromTheRecordedPositions) {
  const std::vector<uint32_t> ids = {11, 12, 13, 14, 15};
  struct Case {
    int16_t mMode;
    std::vector<int32_t> mSel;
    std::vector<uint32_t> mWant;
  } cases[] = {
      {FormEdit_Order_Back, {3}, {13, 11, 12, 14, 15}},
      {FormEdit_Order_Back, {3, 5}, {15, 13, 11, 12, 14}},
      {FormEdit_Order_Front, {2, 4}, {11, 13, 15, 14, 12}},
      {FormEdit_Order_Forward, {2, 3}, {11, 14, 12, 13, 15}},
      {FormEdit_Order_Forward, {5}, {11, 12, 13, 14, 15}},
      {FormEdit_Order_Backward, {1, 3}, {11, 13, 12, 14, 15}},
      {FormEdit_Order_Backward, {2, 3}, {12, 13, 11, 14, 15}},
      {9, {2}, {11, 12, 13, 14, 15}},
  };
  for (const Case &c : cases) EXPECT_EQ(FormEdit_Apply_Order(ids, c.mSel, c.mMode), c.mWant) << c.mMode;
}

TEST(FormEditCalc, LabelTakesTheFirstCornerInsideTheFrame) {
  const Rect frame{0, 0, 300, 200};
  struct Case {
    Rect mData;
    int16_t mWant;
    Rect mRect;
    int16_t mAlign;
  } cases[] = {
      {{100, 50, 180, 66}, 1, {55, 50, 95, 66}, 1},     // to the left
      {{20, 50, 100, 66}, 2, {20, 29, 60, 45}, -1},     // near the left edge: above
      {{20, 10, 100, 26}, 3, {20, 31, 60, 47}, -1},     // near the top too: below
      {{20, 10, 100, 196}, 4, {105, 10, 145, 26}, 1},   // left, above and below are out
      {{20, 10, 299, 196}, 0, {0, 0, 0, 0}, 0},        // no corner inside
  };
  for (const Case &c : cases) {
    Rect r{0, 0, 0, 0};
    int16_t align = 0;
    EXPECT_EQ(FormEdit_Calc_Label(c.mData, 40, frame, &r, &align), c.mWant) << c.mData.left << "," << c.mData.top;
    if (c.mWant) {
      EXPECT_TRUE(Formeditcalc_Same(r, c.mRect)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
      EXPECT_EQ(align, c.mAlign);
    }
  }
}

struct SnapKit {
  cRuler *ruler = Ruler_New(nullptr, 1);
  cLayGrid *grid = LayGrid_New(nullptr, 1);
  SnapKit() {
    grid->mPageRect = Rect{0, 0, 1000, 1000};
    grid->mVInc = grid->mHInc = 50;
    grid->mVSnap = grid->mHSnap = 4;
    grid->mSnap = 1;
    ruler->mOrgX = ruler->mOrgY = 0;
    ruler->mSnapDist = 4;
    ruler->mGuides = {{102, Guide_Vertical}, {203, Guide_Horizontal}};
  }
  ~SnapKit() {
    Disp_Obj(ruler);
    Disp_Obj(grid);
  }
};

TEST(FormEditCalc, SnappingPrefersGuidesThenGridAndTheFarEdge) {
  SnapKit k;
  struct Case {
    Pt mIn;
    int16_t mAxes;
    Pt mWant;
  } cases[] = {
      {{99, 201}, FormEdit_Axes_Both, {102, 203}},   // guides on both axes (grid line 100/200 nearer too)
      {{52, 148}, FormEdit_Axes_Both, {50, 150}},    // grid only
      {{52, 148}, FormEdit_Axes_X, {50, 148}},
      {{52, 148}, FormEdit_Axes_Y, {52, 150}},
      {{75, 175}, FormEdit_Axes_Both, {75, 175}},    // nothing within reach
  };
  for (const Case &c : cases) {
    Pt p = c.mIn;
    FormEdit_Snap_Coords(k.ruler, k.grid, &p, c.mAxes);
    EXPECT_EQ(p.x, c.mWant.x) << c.mIn.x;
    EXPECT_EQ(p.y, c.mWant.y) << c.mIn.y;
  }
  // Without snapping on the grid only guides act.
  k.grid->mSnap = 0;
  Pt p{52, 201};
  FormEdit_Snap_Coords(k.ruler, k.grid, &p, FormEdit_Axes_Both);
  EXPECT_EQ(p.x, 52);
  EXPECT_EQ(p.y, 203);
  k.grid->mSnap = 1;
  // The near edge at 70 snaps to nothing; the far edge at 70 + 31 = 101
  // snaps to the guide at 102 and the last pixel lands on it.
  Pt d = FormEdit_Calc_Move_Snap(k.ruler, k.grid, Pt{70, 52}, 31, 20);
  EXPECT_EQ(d.x, 2);
  EXPECT_EQ(d.y, -2);   // the near edge wins on y
  d = FormEdit_Calc_Move_Snap(k.ruler, k.grid, Pt{70, 70}, 10, 10);
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
  d = FormEdit_Calc_Move_Snap(nullptr, nullptr, Pt{52, 52}, 10, 10);
  EXPECT_EQ(d.x, 0);
}

TEST(FormEditCalc, RubberBandNeedsTwoCorners) {
  const Rect band{100, 100, 200, 200};
  struct Case {
    Rect mRect;
    bool mTaken;
  } cases[] = {
      {{120, 120, 150, 150}, true},     // all four
      {{150, 150, 250, 160}, true},     // two on the left
      {{150, 150, 250, 250}, false},    // one
      {{50, 50, 250, 250}, false},      // around it: none
      {{100, 100, 200, 200}, false},    // right and bottom are outside: one
      {{100, 100, 199, 199}, true},
  };
  for (const Case &c : cases) EXPECT_EQ(FormEdit_Band_Takes(band, c.mRect), c.mTaken) << c.mRect.left;
}

TEST(FormEditCalc, HandlesCursorsAndFrameDrags) {
  const Rect r{10, 20, 31, 41};
  struct Case {
    int16_t mHandle;
    Pt mCenter;
    int16_t mCursor, mCorner, mConstraint;
  } cases[] = {
      {1, {10, 20}, 527, 1, 0}, {2, {30, 20}, 526, 2, 0}, {3, {10, 40}, 526, 3, 0}, {4, {30, 40}, 527, 4, 0},
      {5, {10, 30}, 528, 3, 1}, {6, {30, 30}, 528, 4, 1}, {7, {20, 20}, 529, 2, 2}, {8, {20, 40}, 529, 4, 2},
  };
  for (const Case &c : cases) {
    Pt p = FormEdit_Handle_Pt(r, c.mHandle);
    EXPECT_EQ(p.x, c.mCenter.x) << c.mHandle;
    EXPECT_EQ(p.y, c.mCenter.y) << c.mHandle;
    Rect h = FormEdit_Handle_Rect(r, c.mHandle);
    EXPECT_TRUE(Formeditcalc_Same(h, Rect{int16_t(p.x - 2), int16_t(p.y - 2), int16_t(p.x + 3), int16_t(p.y + 3)}));
    EXPECT_EQ(FormEdit_Frame_Cursor(c.mHandle), c.mCursor);
    int16_t corner = 0, constraint = 0;
    FormEdit_Frame_Drag(c.mHandle, &corner, &constraint);
    EXPECT_EQ(corner, c.mCorner) << c.mHandle;
    EXPECT_EQ(constraint, c.mConstraint) << c.mHandle;
  }
  EXPECT_EQ(FormEdit_Frame_Cursor(0), 530);
}

TEST(FormEditCalc, LocateKeepInsideShiftAndAutoscroll) {
  const Rect usable{20, 30, 520, 730}, frame{100, 100, 300, 200};
  struct Case {
    int16_t mMode;
    Rect mWant;
  } cases[] = {
      {1, {170, 330, 370, 430}}, {2, {20, 30, 520, 730}}, {3, {20, 100, 220, 200}},
      {4, {320, 100, 520, 200}}, {5, {100, 30, 300, 130}}, {6, {100, 630, 300, 730}},
  };
  for (const Case &c : cases) EXPECT_TRUE(Formeditcalc_Same(FormEdit_Calc_Locate(frame, usable, c.mMode), c.mWant)) << c.mMode;

  Pt d = FormEdit_Calc_Keep_Inside(Rect{5, 50, 25, 60}, Rect{10, 10, 100, 55});
  EXPECT_EQ(d.x, 5);
  EXPECT_EQ(d.y, -5);
  Pt s = FormEdit_Calc_Shift_Pt(Pt{90, 52}, Pt{40, 40}, Pt{50, 50});
  EXPECT_EQ(s.x, 90);
  EXPECT_EQ(s.y, 40);
  s = FormEdit_Calc_Shift_Pt(Pt{52, 90}, Pt{40, 40}, Pt{50, 50});
  EXPECT_EQ(s.x, 40);
  EXPECT_EQ(s.y, 90);

  const Rect view{0, 0, 100, 100};
  Pt a = FormEdit_Calc_Autoscroll(Pt{50, 50}, view, true, true);
  EXPECT_EQ(a.x | a.y, 0);
  a = FormEdit_Calc_Autoscroll(Pt{130, -7}, view, true, true);
  EXPECT_EQ(a.x, 30);
  EXPECT_EQ(a.y, -7);
  a = FormEdit_Calc_Autoscroll(Pt{130, -7}, view, false, true);
  EXPECT_EQ(a.x, 0);
}

}  // namespace

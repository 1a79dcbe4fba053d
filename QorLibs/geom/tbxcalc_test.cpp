// The toolbox's arithmetic, grids, bits, click counter and drag geometry.
#include "tbxcalc.h"

#include <gtest/gtest.h>

#include "rectpt.h"

TEST(TbxCalc, RoundingToSteps) {
  struct Case {
    int32_t v, step;
    int16_t mode;
    int32_t out;
  } cases[] = {{17, 5, 1, 15}, {16, 5, 2, 15}, {17, 5, 2, 20}, {15, 5, 3, 20}, {16, 5, 3, 20}, {7, 0, 2, 7}};
  for (const Case &c : cases) EXPECT_EQ(Round_To_Step(c.v, c.step, c.mode), c.out) << c.v << " " << c.mode;
  EXPECT_EQ(Round_Nearest_Multiple(12, 5), 10);
  EXPECT_EQ(Round_Nearest_Multiple(13, 5), 15);
  EXPECT_EQ(Round_Nearest_Multiple(15, 10), 20);   // a tie gives the upper
  EXPECT_EQ(Round_Nearest_Multiple(9, 0), 9);
  EXPECT_EQ(Abs_Long(-5), 5);
  int32_t s = -1;
  EXPECT_EQ(Int_Sqrt_Square(50, &s), 49);
  EXPECT_EQ(s, 7);
  EXPECT_EQ(Int_Sqrt_Square(2147395600, &s), 2147395600);
  EXPECT_EQ(s, 46340);
  EXPECT_EQ(Int_Sqrt_Square(-4, &s), 0);
  EXPECT_EQ(s, 0);
}

TEST(TbxCalc, GridCellsBothOrders) {
  EXPECT_EQ(Grid_Cell_Index(2, 3, 4, 5, 1), 10);
  EXPECT_EQ(Grid_Cell_Index(2, 3, 4, 5, 2), 8);
  struct Case {
    int32_t index;
    int16_t order;
    int32_t column, row;
  } cases[] = {{10, 1, 2, 3}, {8, 1, 4, 2}, {1, 1, 1, 1}, {20, 1, 4, 5}, {8, 2, 2, 3}, {5, 2, 1, 5}, {6, 2, 2, 1}};
  for (const Case &c : cases) {
    int32_t col = -1, row = -1;
    Grid_Cell_Pos(c.index, 4, 5, &col, &row, c.order);
    EXPECT_EQ(col, c.column) << c.index << " order " << c.order;
    EXPECT_EQ(row, c.row) << c.index << " order " << c.order;
    EXPECT_EQ(Grid_Cell_Index(col, row, 4, 5, c.order), c.index);
  }
  int32_t col, row;
  Grid_Cell_Pos(3, 0, 0, &col, &row, 1);
  EXPECT_EQ(col, 0);

  const Rect grid{10, 10, 91, 51};   // 4 x 2 cells of 20, sharing borders
  struct Hit {
    Pt p;
    bool in;
    int32_t column, row;
  } hits[] = {{{10, 10}, true, 1, 1}, {{30, 30}, true, 1, 1}, {{31, 31}, true, 2, 2}, {{90, 50}, true, 4, 2},
              {{91, 20}, false, 0, 0}};
  for (const Hit &h : hits) {
    EXPECT_EQ(Grid_Hit_Cell(h.p, grid, 20, 20, &col, &row), h.in);
    EXPECT_EQ(col, h.column);
    EXPECT_EQ(row, h.row);
  }
  EXPECT_FALSE(Grid_Hit_Cell(Pt{20, 20}, grid, 0, 20, &col, &row));
  EXPECT_TRUE(Rect_Is_Equal(Grid_Cell_Rect(Pt{10, 10}, 20, 20, 2, 1, false), Rect{30, 10, 51, 31}));
  EXPECT_TRUE(Rect_Is_Equal(Grid_Cell_Rect(Pt{10, 10}, 20, 20, 2, 1, true), Rect{31, 11, 50, 30}));
  EXPECT_EQ(Grid_Count_Rows(Pt{0, 0}, Pt{0, 101}, 20, false), 5);
  EXPECT_EQ(Grid_Count_Rows(Pt{0, 0}, Pt{0, 105}, 20, false), 5);
  EXPECT_EQ(Grid_Count_Rows(Pt{0, 0}, Pt{0, 105}, 20, true), 6);
  EXPECT_EQ(Grid_Count_Rows(Pt{0, 0}, Pt{0, 105}, 0, true), 0);
  EXPECT_TRUE(Rect_Is_Equal(Rect_Split(Rect{0, 0, 100, 30}, 4, 2, 1), Rect{25, 0, 50, 30}));
  EXPECT_TRUE(Rect_Is_Equal(Rect_Split(Rect{0, 0, 100, 30}, 3, 3, 2), Rect{0, 20, 100, 30}));
}

TEST(TbxCalc, BitsCountFromTheTopBit) {
  uint8_t bytes[3] = {};
  Bit_Set(bytes, 9, true);
  EXPECT_EQ(bytes[1], 0x40);
  EXPECT_TRUE(Bit_Test(bytes, 9));
  EXPECT_FALSE(Bit_Test(bytes, 8));
  Bit_Set(bytes, 0, true);
  EXPECT_EQ(bytes[0], 0x80);
  Bit_Set(bytes, 9, false);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_TRUE(Mem_Is_Zero(bytes + 1, 2));
  EXPECT_FALSE(Mem_Is_Zero(bytes, 3));
  EXPECT_FALSE(Mem_Is_Zero(nullptr, 3));
  Mem_Clear(bytes, 3);
  EXPECT_TRUE(Mem_Is_Zero(bytes, 3));
  Mem_Clear(nullptr, 3);
}

TEST(TbxCalc, ClickCountingStopsAtThreeAndRespectsTheClickRect) {
  const uint32_t dbl = 500;
  Click_Reset_At(10000, dbl);
  struct Step {
    uint32_t t;
    Pt p;
    int16_t count;
  } steps[] = {{10050, {5, 5}, 1}, {10150, {5, 5}, 2}, {10250, {5, 5}, 3}, {10350, {5, 5}, 3},
               {10950, {5, 5}, 1}, {11000, {5, 5}, 2}};
  for (const Step &s : steps) EXPECT_EQ(Click_Count_Event(s.t, s.p, dbl), s.count) << s.t;

  // A handler narrows the rectangle to the clicked cell: a click outside it
  // within the time is a first click again.
  Click_Reset_At(20000, dbl);
  EXPECT_EQ(Click_Count_Event(20100, Pt{5, 5}, dbl), 1);
  wClickRect = Rect{0, 0, 10, 10};
  EXPECT_EQ(Click_Count_Event(20200, Pt{15, 5}, dbl), 1);
  EXPECT_TRUE(Rect_Is_Equal(wClickRect, Click_WideOpen_Rect));
  // After a reset the next click is a first one, whenever it comes.
  Click_Reset_At(20210, dbl);
  EXPECT_EQ(Click_Count_Event(20220, Pt{15, 5}, dbl), 1);
  // The message clock wraps around.
  Click_Reset_At(0xFFFFFF00u, dbl);
  EXPECT_EQ(Click_Count_Event(0xFFFFFFF0u, Pt{0, 0}, dbl), 1);
  EXPECT_EQ(Click_Count_Event(0x00000050u, Pt{0, 0}, dbl), 2);
}

TEST(TbxCalc, DragGeometry) {
  const Rect r{0, 0, 100, 50};
  struct Case {
    int16_t mode;
    Pt fixed, moving;
  } cases[] = {{0, {0, 0}, {99, 49}}, {1, {99, 49}, {0, 0}}, {2, {0, 49}, {99, 0}},
               {3, {99, 0}, {0, 49}}, {4, {0, 0}, {99, 49}}};
  for (const Case &c : cases) {
    Pt a, m;
    Drag_Mode_Corners(r, c.mode, &a, &m);
    EXPECT_TRUE(Pt_Is_Equal(a, c.fixed)) << c.mode;
    EXPECT_TRUE(Pt_Is_Equal(m, c.moving)) << c.mode;
  }
  EXPECT_TRUE(Rect_Is_Equal(Drag_Span_Rect(Pt{99, 49}, Pt{10, 5}), Rect{10, 5, 100, 50}));

  // A 100 x 50 rectangle resized proportionally to dx = 60, dy = 10 is 30 high.
  Pt a, m;
  Drag_Mode_Corners(r, 4, &a, &m);
  Pt p{60, 10};
  Drag_Keep_Proportion(a, m.x - a.x, m.y - a.y, &p);
  EXPECT_EQ(Drag_Span_Rect(a, p).bottom - Drag_Span_Rect(a, p).top, 30);
  Pt q{10, 45};   // taller than the proportions: x follows y
  Drag_Keep_Proportion(a, 99, 49, &q);
  EXPECT_EQ(q.x, 45 * 99 / 49);
  Pt left{-60, 10};   // on the other side of the fixed corner
  Drag_Keep_Proportion(a, 99, 49, &left);
  EXPECT_EQ(left.y, 29);
  Pt flat{60, 10};
  Drag_Keep_Proportion(a, 0, 49, &flat);   // no width: nothing is kept
  EXPECT_EQ(flat.y, 10);

  struct Clamp {
    Pt pos;
    int16_t axis, minimum;
    bool even;
    int16_t size;
    Pt out;
  } clamps[] = {
      {{150, 7}, 1, 5, false, 100, {150, 7}},   // beyond the limit of 150? at it
      {{170, 7}, 1, 5, false, 100, {150, 7}},
      {{83, 7}, 1, 5, true, 32, {82, 7}},       // odd size made even
      {{52, 7}, 1, 5, false, 5, {55, 7}},       // below the minimum
      {{60, 90}, 2, 5, false, 40, {60, 90}},
      {{60, 300}, 2, 5, false, 70, {60, 120}},
  };
  for (const Clamp &c : clamps) {
    Pt pos = c.pos;
    EXPECT_EQ(Drag_Clamp_Size(Pt{50, 50}, Pt{150, 120}, c.minimum, c.axis, c.even, &pos), c.size);
    EXPECT_TRUE(Pt_Is_Equal(pos, c.out)) << pos.x << "," << pos.y;
  }

  EXPECT_EQ(Drag_Direction(Pt{0, 0}, Pt{3, 3}, 3), 0);
  EXPECT_EQ(Drag_Direction(Pt{0, 0}, Pt{4, 4}, 3), 1);   // a tie is horizontal
  EXPECT_EQ(Drag_Direction(Pt{0, 0}, Pt{1, -4}, 3), 2);
  EXPECT_EQ(Drag_Direction(Pt{10, 10}, Pt{5, 11}, 3), 1);
}

// Control-panel rules as tables: clicks on check boxes and radio buttons,
// steppers, pop-up matrix cells and keys, palettes, reading order and flow
// arrangement, and the page table of multi-page panels.
#include "cpanrules.h"

#include <gtest/gtest.h>

#include "uidef_testkit.h"

TEST(CPanRules, ClicksOnBoxesAndRadioButtons) {
  struct {
    int16_t state;
    bool three;
    int16_t check;   // what a check box becomes
    bool rTaken;     // whether a radio button takes the click
    int16_t radio;
  } cases[] = {
      {Check_Off, false, Check_On, true, Check_On},
      {Check_On, false, Check_Off, false, 0},
      {Check_Mixed, false, Check_On, true, Check_On},
      {Check_Off, true, Check_Mixed, true, Check_On},
      {Check_On, true, Check_Off, true, Check_Mixed},
      {Check_Mixed, true, Check_On, true, Check_On},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(Check_Click_State(c.state, c.three), c.check) << c.state << c.three;
    int16_t r = 0;
    EXPECT_EQ(RButt_Click_State(c.state, c.three, &r), c.rTaken) << c.state << c.three;
    if (c.rTaken) EXPECT_EQ(r, c.radio) << c.state << c.three;
  }
  // A three-state box: mixed, then clicks go on, off, mixed.
  int16_t s = Check_Mixed;
  std::string seq;
  for (int i = 0; i < 3; ++i) seq += std::to_string(s = Check_Click_State(s, true));
  EXPECT_EQ(seq, "213");
}

TEST(CPanRules, SteppingWholeAndDecimalValues) {
  struct {
    int16_t filter, dir;
    bool empty;
    int32_t in, out;
    bool ok;
  } whole[] = {
      {1, Step_Down, false, 0, 0, false},      {1, Step_Up, true, 0, 1, true},
      {1, Step_Up, false, 41, 42, true},       {1, Step_Up, false, 0x7FFFFFFE, 0x7FFFFFFE, false},
      {2, Step_Down, false, 0, -1, true},      {2, Step_Down, true, 0, -1, true},
  };
  for (const auto &c : whole) {
    int32_t v = c.in;
    EXPECT_EQ(Step_Whole(c.filter, c.dir, c.empty, &v), c.ok) << c.filter << " " << c.in;
    EXPECT_EQ(v, c.out) << c.filter << " " << c.in;
  }
  struct {
    double in;
    int16_t dir;
    double out;
  } dec[] = {{0.6, Step_Up, 0.75},   {0.75, Step_Up, 1},   {1, Step_Up, 2},      {2, Step_Down, 1},
             {1, Step_Down, 0.75},   {0.1, Step_Down, 0},  {0, Step_Down, 0},    {0, Step_Up, 0.25},
             {1.5, Step_Down, 1},    {-1.5, Step_Down, -2}, {-1.5, Step_Up, -1}, {0.25, Step_Down, 0}};
  for (const auto &c : dec) EXPECT_DOUBLE_EQ(Step_Decimal(c.dir, c.in), c.out) << c.in << " " << c.dir;
}

namespace {
bool Disabled_5_6(int16_t aCell, void *) { return aCell == 5 || aCell == 6; }
}  // namespace

TEST(CPanRules, MatrixCellsAndKeys) {
  const PUMxGrid plain{3, 4, false}, cancel{3, 4, true};
  struct {
    PUMxGrid g;
    int16_t col, row, cell;
  } idx[] = {{plain, 1, 1, 1}, {plain, 1, 4, 4}, {plain, 2, 1, 5}, {plain, 3, 4, 12},
             {cancel, 1, 1, 0}, {cancel, 3, 1, 0}, {cancel, 1, 2, 1}, {cancel, 2, 5, 8}};
  for (const auto &c : idx) {
    EXPECT_EQ(PUMx_Cell_Index(c.g, c.col, c.row), c.cell) << c.col << "," << c.row;
    if (c.cell == 0 && c.col != 1) continue;
    int16_t col = 0, row = 0, rows = 0;
    PUMx_Cell_Pos(c.g, c.cell, &col, &row, &rows);
    EXPECT_EQ(col, c.col);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(rows, c.g.mCancelRow ? 5 : 4);
  }
  struct {
    PUMxGrid g;
    int16_t from, key, to;
    bool ok, done;
  } keys[] = {
      {plain, 1, 40, 2, true, false},    // down
      {plain, 4, 40, 4, true, false},    // down at the bottom: stays
      {plain, 1, 39, 9, true, false},    // right skips the disabled 5
      {plain, 2, 39, 10, true, false},   // 6 disabled as well
      {plain, 1, 37, 1, true, false},    // left at the edge
      {plain, 3, 13, 3, true, true},     // Return chooses
      {plain, 3, 'A', 3, true, true},    // so does a letter
      {plain, 3, 27, 3, false, false},   // Escape cancels
      {cancel, 1, 38, 0, true, false},   // up into the Cancel cell
      {cancel, 0, 39, 0, true, false},   // the Cancel row has one cell
      {cancel, 0, 40, 1, true, false},
  };
  for (const auto &c : keys) {
    int16_t cell = c.from;
    bool done = false;
    EXPECT_EQ(PUMx_Key_Move(c.g, c.key, &cell, &done, Disabled_5_6, nullptr), c.ok) << c.from << " key " << c.key;
    EXPECT_EQ(cell, c.to) << c.from << " key " << c.key;
    EXPECT_EQ(done, c.done) << c.from << " key " << c.key;
  }
  struct {
    int16_t n, cols, rows;
  } pal[] = {{20, 2, 11}, {14, 1, 14}, {28, 2, 14}, {29, 3, 10}, {1, 1, 1}};
  for (const auto &c : pal) {
    int16_t cols = 0, rows = 0;
    PUMx_Palette_Size(c.n, &cols, &rows);
    EXPECT_EQ(cols, c.cols) << c.n;
    EXPECT_EQ(rows, c.rows) << c.n;
  }
}

namespace {
// Items given as (type, rectangle) in block order.
CPanItems Items_Of(const std::vector<std::pair<int16_t, Rect>> &aList) {
  CPanItems it;
  for (const auto &p : aList) {
    std::vector<uint8_t> rec;
    it.Items_Default_Rec(p.first, Rect{0, 0, 400, 400}, 0, 0, &rec);
    it.Set_Rect(rec.data(), CtlOff_Rect, p.second);
    it.Set_I16(rec.data(), CtlOff_StrNum, 0);
    it.Items_Insert(p.first, static_cast<int16_t>(it.Items_Count(p.first) + 1), rec.data());
  }
  return it;
}
std::string Order_Text(const CtlList &l) {
  std::string s;
  for (const CtlRef &r : l) s += r.mType == Ctl_Order_Sep ? "| " : std::to_string(r.mType) + "." + std::to_string(r.mNum) + " ";
  return s;
}
}  // namespace

TEST(CPanRules, ReadingOrderAndFlowArrangement) {
  // Two touching buttons, a check box apart from them, a second row.
  CPanItems it = Items_Of({{CtlType_Butt, Rect{0, 0, 30, 20}},
                           {CtlType_Butt, Rect{29, 0, 60, 20}},
                           {CtlType_Check, Rect{100, 0, 140, 20}},
                           {CtlType_RButt, Rect{0, 40, 50, 54}}});
  CtlList order;
  CPan_Order_Items(it, &order);
  EXPECT_EQ(Order_Text(order), "6.1 6.2 | 9.1 | 10.1 ");
  // Wide enough: one row, groups 7 pixels apart.
  Rect u = CPan_Arrange_Items(&it, Rect{10, 10, 500, 300}, 2, nullptr);
  EXPECT_EQ(it.Item_Rect(CtlType_Butt, 2).left, 39);
  EXPECT_EQ(it.Item_Rect(CtlType_Check, 1).left, 39 + 30 + 7);
  EXPECT_EQ(it.Item_Rect(CtlType_RButt, 1).top, 10);
  EXPECT_EQ(u.top, 10);
  // Narrow: mode 2 moves a group that does not fit to a new row as a whole.
  CPanItems narrow = Items_Of({{CtlType_Butt, Rect{0, 0, 30, 20}},
                               {CtlType_Butt, Rect{29, 0, 60, 20}},
                               {CtlType_Check, Rect{100, 0, 140, 20}},
                               {CtlType_Check, Rect{139, 0, 179, 20}}});
  CPan_Arrange_Items(&narrow, Rect{0, 0, 100, 300}, 2, nullptr);
  EXPECT_EQ(narrow.Item_Rect(CtlType_Check, 1).left, 0);
  EXPECT_EQ(narrow.Item_Rect(CtlType_Check, 1).top, 19 + 7) << "below the row's lowest bottom + 7";
  EXPECT_EQ(narrow.Item_Rect(CtlType_Check, 2).top, 26);
  // Mode 0 places it anyway.
  CPanItems keep = Items_Of({{CtlType_Butt, Rect{0, 0, 60, 20}}, {CtlType_Check, Rect{100, 0, 160, 20}}});
  CPan_Arrange_Items(&keep, Rect{0, 0, 100, 300}, 0, nullptr);
  EXPECT_EQ(keep.Item_Rect(CtlType_Check, 1).top, 0);
}

TEST(CPanRules, PageTable) {
  using uidefkit::DefWtr;
  DefWtr w(Byte_Little);
  uidefkit::Put_CPan(w, UIDefTag_PnlCPan, {});
  std::vector<uint8_t> pages;
  DefWtr t(Byte_Little);
  t.U16(2).U16(77).U16(501).U16(502).U16(0).U16(78);
  w.U32(1).U16(2).U16(9).Block(t.mBytes);
  PnlCPanDef d;
  ASSERT_EQ(UIDef_Read_PnlCPan(w.Bytes(), &d), ErrNone);
  PnlPages p;
  ASSERT_EQ(p.Pages_Load(d), ErrNone);
  EXPECT_EQ(p.mNumPanels, 2);
  EXPECT_EQ(p.Pages_NumUtils(1), 2);
  EXPECT_EQ(p.Pages_Util(1, 2), 502);
  EXPECT_EQ(p.Pages_Util(1, 3), 0);
  EXPECT_EQ(p.Pages_NumUtils(2), 0);
  EXPECT_EQ(p.Pages_NumUtils(3), 0);
  EXPECT_EQ(p.Pages_HlpID(2, 9), 78);
  EXPECT_EQ(p.Pages_HlpID(0, 9), 9) << "no page: the default help";
  EXPECT_EQ(p.Pages_HlpID(3, 9), 0);
  p.Pages_Insert(1);
  p.Pages_Add_Util(1, 600);
  p.Pages_Add_Util(3, 601);
  EXPECT_EQ(p.mWords, (std::vector<int16_t>{1, 0, 600, 2, 77, 501, 502, 1, 78, 601}));
  p.Pages_Remove_Util(2, 1);
  p.Pages_Delete(1);
  p.Pages_Delete(7);
  EXPECT_EQ(p.mWords, (std::vector<int16_t>{1, 77, 502, 1, 78, 601}));
  EXPECT_EQ(p.mNumPanels, 2);
  EXPECT_NE(p.Pages_Dump().find("PnlNum, NumUtils = 2, 1"), std::string::npos);
}

// A panel worksheet's item rules: selection order, hit test, what a drag
// moves, matrix sizes, texts kept consistent by inserts and deletes, and
// the item clipboard record read back or refused.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "itemscrapvlt.h"
#include "rectpt.h"
#include "wrkshtitems.h"

namespace {

// The panel's string list as a vector, positions from 1.
class Texts : public WrkShtItemTexts {
 public:
  std::vector<std::u16string> mStrs;
  bool mRefuse = false;
  bool Texts_Insert(int16_t aPos, const std::u16string &aText) override {
    if (mRefuse || aPos < 1 || static_cast<size_t>(aPos) > mStrs.size() + 1) return false;
    mStrs.insert(mStrs.begin() + (aPos - 1), aText);
    return true;
  }
  void Texts_Delete(int16_t aPos) override {
    if (aPos >= 1 && static_cast<size_t>(aPos) <= mStrs.size()) mStrs.erase(mStrs.begin() + (aPos - 1));
  }
};

std::vector<uint8_t> Wrkshtitems_Rec(const CPanItems &aItems, int16_t aType, Rect aRect) {
  std::vector<uint8_t> r;
  aItems.Items_Default_Rec(aType, Rect{0, 0, 400, 300}, 7, 900, &r);
  CPanItems o;
  o.mOrder = aItems.mOrder;
  o.Set_Rect(r.data(), CtlOff_Rect, aRect);
  return r;
}

int16_t Add(CPanItems *aItems, Texts *aTexts, int16_t aType, Rect aRect, const char16_t *aText, int16_t aNum = 0) {
  std::vector<uint8_t> r = Wrkshtitems_Rec(*aItems, aType, aRect);
  EXPECT_TRUE(WrkSht_Insert_Item(aItems, aTexts, aType, &aNum, r.data(), aText ? aText : u"", 7, 900));
  return aNum;
}

// Every item's text is the string its number names, and each text once.
void Expect_Consistent(const CPanItems &aItems, const Texts &aTexts) {
  std::vector<int16_t> seen;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t)
    for (int16_t n = 1; n <= aItems.Items_Count(t); ++n)
      if (int16_t s = aItems.Item_I16(t, n, CtlOff_StrNum)) seen.push_back(s);
  ASSERT_EQ(seen.size(), aTexts.mStrs.size());
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], static_cast<int16_t>(i + 1)) << "in item order";
}

std::u16string Text_Of(const CPanItems &aItems, const Texts &aTexts, int16_t aType, int16_t aNum) {
  const int16_t s = aItems.Item_I16(aType, aNum, CtlOff_StrNum);
  return s ? aTexts.mStrs.at(static_cast<size_t>(s - 1)) : u"";
}

}  // namespace

TEST(WrkShtItems, SelectionRecordsStayInTypeAndNumberOrder) {
  cWrkShtSel s;
  const int16_t order[][2] = {{9, 2}, {2, 7}, {9, 1}, {12, 1}, {2, 3}, {5, 300}};
  for (const auto &o : order) {
    uint8_t rec[4];
    WrkSht_Item_Rec(o[0], o[1], rec);
    ASSERT_TRUE(s.Insert(WrkSht_Item_Sel_Pos(s, o[0], o[1]), rec, 4));
  }
  const int16_t want[][2] = {{2, 3}, {2, 7}, {5, 300}, {9, 1}, {9, 2}, {12, 1}};
  ASSERT_EQ(s.Count(), 6);
  for (int32_t i = 0; i < 6; ++i) {
    int16_t t = 0, n = 0;
    ASSERT_TRUE(WrkSht_Sel_Item(s, i, &t, &n));
    EXPECT_EQ(t, want[i][0]);
    EXPECT_EQ(n, want[i][1]);
  }
  // Type low byte first, then number: the record compares byte for byte.
  uint8_t rec[4];
  WrkSht_Item_Rec(5, 300, rec);
  EXPECT_EQ(rec[0], 5);
  EXPECT_EQ(rec[2], 300 & 0xFF);
  EXPECT_EQ(rec[3], 1);
  int16_t t = 0, n = 0;
  EXPECT_FALSE(WrkSht_Item_Of_Rec(WrkSht_UtilRec, WrkSht_UtilRec_Len, &t, &n)) << "the utility's own record";
}

TEST(WrkShtItems, RectanglesAndLabelsByType) {
  CPanItems it;
  Texts tx;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) Add(&it, &tx, t, Rect{10, 10, 60, 40}, nullptr);
  std::vector<uint8_t> box = Wrkshtitems_Rec(it, CtlType_SText, Rect{10, 10, 60, 40});
  box[STextOff_Wrapped] = 1;
  int16_t boxNum = 0;
  ASSERT_TRUE(WrkSht_Insert_Item(&it, &tx, CtlType_SText, &boxNum, box.data(), u"", 7, 900));
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) {
    const bool noLabel = t >= CtlType_Butt && t <= CtlType_RButt;
    EXPECT_EQ(WrkSht_Item_Has_Label(it, t, 1), !noLabel) << t;
    EXPECT_EQ(WrkSht_Item_Has_Rect(it, t, 1), t != CtlType_SText) << t;
  }
  EXPECT_TRUE(WrkSht_Item_Has_Rect(it, CtlType_SText, boxNum)) << "a text box";
  EXPECT_FALSE(WrkSht_Item_Has_Label(it, CtlType_SText, boxNum));
  EXPECT_FALSE(WrkSht_Item_Has_Rect(it, CtlType_Butt, 2)) << "no such item";
}

TEST(WrkShtItems, HitTestOrderLabelsFramesAndHandles) {
  CPanItems it;
  Texts tx;
  // A group frame around two edit texts that overlap, and a hidden button
  // over the second.
  Add(&it, &tx, CtlType_GFrame, Rect{0, 0, 200, 150}, u"Frame");
  Add(&it, &tx, CtlType_EText, Rect{20, 20, 120, 60}, u"One");
  Add(&it, &tx, CtlType_EText, Rect{80, 40, 180, 80}, u"Two");
  Add(&it, &tx, CtlType_Butt, Rect{90, 45, 170, 75}, u"Hidden");
  it.Items_Get(CtlType_Butt, 1)[CtlOff_Visible] = 0;
  // Labels as drawn: 30 wide, 10 high, at the label point.
  const WrkShtLabelRect label = [&](int16_t t, int16_t n) {
    const int16_t x = it.Item_I16(t, n, CtlOff_TextH), y = it.Item_I16(t, n, CtlOff_TextV);
    return Rect{x, static_cast<int16_t>(y - 10), static_cast<int16_t>(x + 30), y};
  };
  it.Set_I16(it.Items_Get(CtlType_GFrame, 1), CtlOff_TextH, 10);
  it.Set_I16(it.Items_Get(CtlType_GFrame, 1), CtlOff_TextV, 10);
  it.Set_I16(it.Items_Get(CtlType_EText, 2), CtlOff_TextH, 130);
  it.Set_I16(it.Items_Get(CtlType_EText, 2), CtlOff_TextV, 120);
  cWrkShtSel none, first;
  uint8_t rec[4];
  WrkSht_Item_Rec(CtlType_EText, 1, rec);
  first.Add(rec, 4);
  const struct {
    const cWrkShtSel *sel;
    Pt p;
    int16_t type, num, handle;
  } cases[] = {
      {&none, {100, 50}, CtlType_EText, 2, 0},     // the later item over the earlier one
      {&first, {100, 50}, CtlType_EText, 1, 0},    // a selected item first
      {&none, {50, 30}, CtlType_EText, 1, 0},      // only under the first
      {&none, {135, 115}, CtlType_EText, 2, -1},   // its label
      {&none, {20, 5}, CtlType_GFrame, 1, 0},      // a group frame's label keeps handle 0
      {&none, {1, 100}, CtlType_GFrame, 1, 0},     // on the frame's border
      {&none, {1, 1}, CtlType_GFrame, 1, 1},       // its top-left handle
      {&none, {197, 147}, CtlType_GFrame, 1, 4},   // its bottom-right handle
      {&none, {50, 120}, 0, 0, 0},                 // inside the frame, under nothing
      {&none, {176, 60}, CtlType_EText, 2, 6},     // the right handle
      {&none, {300, 300}, 0, 0, 0},
  };
  for (const auto &c : cases) {
    int16_t t = -9, n = -9, h = -9;
    EXPECT_EQ(WrkSht_Item_Hit(it, *c.sel, c.p, label, &t, &n, &h), c.type != 0) << c.p.x << "," << c.p.y;
    EXPECT_EQ(t, c.type) << c.p.x << "," << c.p.y;
    EXPECT_EQ(n, c.num) << c.p.x << "," << c.p.y;
    EXPECT_EQ(h, c.handle) << c.p.x << "," << c.p.y;
  }
}

TEST(WrkShtItems, WhatADragMoves) {
  const struct {
    bool hasRect, hasLabel, labelHit, alt;
    bool rect, label;
    int16_t kind;
  } cases[] = {
      {true, true, false, false, true, true, WrkShtMove_Both},     // an edit text by its body
      {true, true, true, false, false, true, WrkShtMove_Labels},   // by its label
      {true, true, false, true, true, false, WrkShtMove_Rects},    // Alt: the rectangle alone
      {true, true, true, true, false, true, WrkShtMove_Labels},    // Alt on a label: still the label
      {true, false, false, true, true, false, WrkShtMove_Both},    // a button: its rectangle is all
      {false, true, false, false, false, true, WrkShtMove_Labels}, // a static text
  };
  for (const auto &c : cases) {
    const WrkShtDragParts p = WrkSht_Drag_Parts(c.hasRect, c.hasLabel, c.labelHit, c.alt);
    EXPECT_EQ(p.mRect, c.rect);
    EXPECT_EQ(p.mLabel, c.label);
    EXPECT_EQ(WrkSht_Move_Kind(c.hasLabel, p), c.kind);
  }
}

TEST(WrkShtItems, MatrixLeastSizes) {
  CPanItems it;
  Texts tx;
  Add(&it, &tx, CtlType_PUMatrix, Rect{10, 10, 110, 30}, nullptr);
  Add(&it, &tx, CtlType_PUMatrix, Rect{10, 40, 110, 60}, nullptr);
  it.Items_Get(CtlType_PUMatrix, 2)[PUMxOff_Style] = 3;
  const struct {
    int16_t num;
    Rect in, out;
  } cases[] = {
      {1, {10, 10, 12, 15}, {10, 10, 12, 30}},   // any other type: 20 high, any width
      {1, {10, 10, 50, 30}, {10, 10, 50, 30}},
      {2, {10, 10, 15, 15}, {10, 10, 32, 32}},   // type 3: 22 x 22
      {2, {10, 10, 31, 40}, {10, 10, 32, 40}},
      {2, {10, 10, 40, 40}, {10, 10, 40, 40}},
  };
  for (const auto &c : cases) {
    const Rect r = WrkSht_Item_Fit_Rect(it, CtlType_PUMatrix, c.num, c.in);
    EXPECT_TRUE(r.left == c.out.left && r.top == c.out.top && r.right == c.out.right && r.bottom == c.out.bottom)
        << c.num << ": " << r.right << "," << r.bottom;
  }
  const Rect small{0, 0, 5, 5};
  const Rect e = WrkSht_Item_Fit_Rect(it, CtlType_EText, 1, small);
  EXPECT_EQ(e.bottom, 5) << "other types are left alone";
}

TEST(WrkShtItems, DeletingItemsTwoAndThreeKeepsTextsConsistent) {
  CPanItems it;
  Texts tx;
  Add(&it, &tx, CtlType_SText, Rect{0, 0, 50, 10}, u"Title");
  for (const char16_t *s : {u"A", u"B", u"C", u"D"}) Add(&it, &tx, CtlType_Check, Rect{0, 20, 50, 34}, s);
  Add(&it, &tx, CtlType_PUMenu, Rect{0, 40, 50, 60}, u"Menu");
  ASSERT_EQ(tx.mStrs.size(), 6u);
  // From the last selected to the first, so the numbers still to go hold.
  ASSERT_TRUE(WrkSht_Delete_Item(&it, &tx, CtlType_Check, 3, 7, 900));
  ASSERT_TRUE(WrkSht_Delete_Item(&it, &tx, CtlType_Check, 2, 7, 900));
  ASSERT_EQ(it.Items_Count(CtlType_Check), 2);
  EXPECT_EQ(Text_Of(it, tx, CtlType_Check, 1), u"A");
  EXPECT_EQ(Text_Of(it, tx, CtlType_Check, 2), u"D");
  EXPECT_EQ(Text_Of(it, tx, CtlType_PUMenu, 1), u"Menu");
  EXPECT_EQ(Text_Of(it, tx, CtlType_SText, 1), u"Title");
  Expect_Consistent(it, tx);
  EXPECT_FALSE(WrkSht_Delete_Item(&it, &tx, CtlType_Check, 3, 7, 900));
}

// A panel whose buttons show items 1 and 2 of a list other panels share
// (the string table's list 190, as the attribute window's OK and Cancel
// do), beside two items with texts of its own: deleting or moving a shared
// caption leaves every other caption as it was, and the panel's own list
// loses or gains nothing for it.
TEST(WrkShtItems, CaptionsFromASharedListStayPut) {
  struct Shared {
    uint8_t mSource;
    int16_t mList;
  } shared[] = {{0, 190}, {7, 190}, {6, 900}};
  for (const Shared &sh : shared) {
    CPanItems it;
    Texts tx;
    Add(&it, &tx, CtlType_SText, Rect{0, 0, 50, 10}, u"Title");
    for (int16_t k = 1; k <= 2; ++k) {
      std::vector<uint8_t> r;
      it.Items_Default_Rec(CtlType_Butt, Rect{0, 0, 400, 300}, sh.mSource, sh.mList, &r);
      it.Set_I16(r.data(), CtlOff_StrNum, k);
      ASSERT_TRUE(it.Items_Insert(CtlType_Butt, k, r.data()));
    }
    Add(&it, &tx, CtlType_PUMenu, Rect{0, 40, 50, 60}, u"Menu");
    ASSERT_EQ(it.Item_I16(CtlType_PUMenu, 1, CtlOff_StrNum), 2) << "the shared captions take no place in the list";
    const std::vector<std::u16string> own = tx.mStrs;
    ASSERT_TRUE(WrkSht_Move_Item(&it, &tx, CtlType_Butt, 1, 2, u"OK", 7, 900));
    EXPECT_EQ(it.Item_I16(CtlType_Butt, 1, CtlOff_StrNum), 2) << sh.mSource << "/" << sh.mList;
    EXPECT_EQ(it.Item_I16(CtlType_Butt, 2, CtlOff_StrNum), 1);
    ASSERT_TRUE(WrkSht_Delete_Item(&it, &tx, CtlType_Butt, 2, 7, 900));
    ASSERT_EQ(it.Items_Count(CtlType_Butt), 1);
    EXPECT_EQ(it.Item_I16(CtlType_Butt, 1, CtlOff_StrNum), 2) << "Cancel keeps its caption";
    EXPECT_EQ(it.Item_U8(CtlType_Butt, 1, CtlOff_StrSource), sh.mSource);
    EXPECT_EQ(it.Item_I16(CtlType_Butt, 1, CtlOff_StrList), sh.mList);
    EXPECT_EQ(tx.mStrs, own);
    EXPECT_EQ(Text_Of(it, tx, CtlType_SText, 1), u"Title");
    EXPECT_EQ(Text_Of(it, tx, CtlType_PUMenu, 1), u"Menu");
    // The panel's own texts still follow an own item's delete.
    ASSERT_TRUE(WrkSht_Delete_Item(&it, &tx, CtlType_SText, 1, 7, 900));
    EXPECT_EQ(Text_Of(it, tx, CtlType_PUMenu, 1), u"Menu");
    EXPECT_EQ(it.Item_I16(CtlType_Butt, 1, CtlOff_StrNum), 2);
  }
}

TEST(WrkShtItems, InsertingTextsBetweenOthersShiftsTheLaterOnes) {
  CPanItems it;
  Texts tx;
  Add(&it, &tx, CtlType_EText, Rect{0, 0, 50, 20}, u"E1");
  Add(&it, &tx, CtlType_EText, Rect{0, 30, 50, 50}, u"E2");
  Add(&it, &tx, CtlType_Butt, Rect{0, 60, 50, 80}, u"OK");
  // Between the two edit texts, with a text: later texts move on.
  EXPECT_EQ(Add(&it, &tx, CtlType_EText, Rect{0, 90, 50, 110}, u"New", 2), 2);
  EXPECT_EQ(it.Item_I16(CtlType_EText, 2, CtlOff_StrNum), 2);
  EXPECT_EQ(Text_Of(it, tx, CtlType_EText, 3), u"E2");
  EXPECT_EQ(Text_Of(it, tx, CtlType_Butt, 1), u"OK");
  EXPECT_EQ(it.Item_U8(CtlType_EText, 2, CtlOff_StrSource), 7);
  EXPECT_EQ(it.Item_I16(CtlType_EText, 2, CtlOff_StrList), 900);
  Expect_Consistent(it, tx);
  // Without a text: the list is left alone and the item names no string,
  // even when its record came with a number.
  std::vector<uint8_t> r = Wrkshtitems_Rec(it, CtlType_EText, Rect{0, 0, 9, 9});
  it.Set_I16(r.data(), CtlOff_StrNum, 2);
  int16_t n = 1;
  ASSERT_TRUE(WrkSht_Insert_Item(&it, &tx, CtlType_EText, &n, r.data(), u"", 7, 900));
  EXPECT_EQ(it.Item_I16(CtlType_EText, 1, CtlOff_StrNum), 0);
  EXPECT_EQ(tx.mStrs.size(), 4u);
  Expect_Consistent(it, tx);
  // A list that refuses the text leaves the items as they were.
  tx.mRefuse = true;
  const int32_t total = it.Items_Total();
  n = 0;
  EXPECT_FALSE(WrkSht_Insert_Item(&it, &tx, CtlType_Butt, &n, Wrkshtitems_Rec(it, CtlType_Butt, Rect{}).data(), u"X", 7, 900));
  EXPECT_EQ(it.Items_Total(), total);
  n = 9;
  EXPECT_FALSE(WrkSht_Insert_Item(&it, &tx, CtlType_Butt, &n, Wrkshtitems_Rec(it, CtlType_Butt, Rect{}).data(), u"", 7, 900));
}

namespace {

// Check boxes one below the other with these texts (null: none), then a
// pop-up menu "Menu" after them in type order.
void Checks_And_Menu(CPanItems *aItems, Texts *aTexts, std::initializer_list<const char16_t *> aChecks) {
  int16_t y = 20;
  for (const char16_t *text : aChecks) {
    Add(aItems, aTexts, CtlType_Check, Rect{0, y, 50, static_cast<int16_t>(y + 14)}, text);
    y = static_cast<int16_t>(y + 20);
  }
  Add(aItems, aTexts, CtlType_PUMenu, Rect{0, 100, 50, 120}, u"Menu");
}

}  // namespace

// A line of the item list dropped on another of its type: the record moves
// whole, the items between move by one, and each item keeps its text with
// the panel's list still in item order.
TEST(WrkShtItems, MovingAnItemWithinItsTypeKeepsEveryText) {
  struct Case {
    int16_t from, to;
    const char16_t *order;   // the check boxes' texts after it, "-" for none
  } cases[] = {
      {1, 4, u"-CDA"}, {4, 1, u"DA-C"}, {2, 3, u"AC-D"}, {3, 2, u"AC-D"},
      {1, 2, u"-ACD"}, {3, 4, u"A-DC"},
  };
  for (const Case &c : cases) {
    CPanItems it;
    Texts tx;
    Add(&it, &tx, CtlType_SText, Rect{0, 0, 50, 10}, u"Title");
    Checks_And_Menu(&it, &tx, {u"A", nullptr, u"C", u"D"});
    const Rect moved = it.Item_Rect(CtlType_Check, c.from);
    ASSERT_TRUE(WrkSht_Move_Item(&it, &tx, CtlType_Check, c.from, c.to, Text_Of(it, tx, CtlType_Check, c.from), 7, 900))
        << c.from << "->" << c.to;
    EXPECT_TRUE(Rect_Is_Equal(it.Item_Rect(CtlType_Check, c.to), moved)) << "the record moved whole";
    std::u16string order;
    for (int16_t n = 1; n <= 4; ++n) {
      const std::u16string t = Text_Of(it, tx, CtlType_Check, n);
      order += t.empty() ? u"-" : t;
    }
    EXPECT_EQ(order, c.order) << c.from << "->" << c.to;
    EXPECT_EQ(Text_Of(it, tx, CtlType_SText, 1), u"Title");
    EXPECT_EQ(Text_Of(it, tx, CtlType_PUMenu, 1), u"Menu");
    EXPECT_EQ(it.Items_Count(CtlType_Check), 4);
    Expect_Consistent(it, tx);
  }
}

TEST(WrkShtItems, MovesOutsideTheTypeOrRefusedByTheListChangeNothing) {
  CPanItems it;
  Texts tx;
  Checks_And_Menu(&it, &tx, {u"A", u"B"});
  const std::vector<uint8_t> block = it.mBlock;
  const int16_t refused[][2] = {{1, 1}, {1, 3}, {0, 1}, {3, 1}, {1, 0}, {-1, 2}};
  for (const auto &r : refused)
    EXPECT_FALSE(WrkSht_Move_Item(&it, &tx, CtlType_Check, r[0], r[1], u"A", 7, 900)) << r[0] << "->" << r[1];
  EXPECT_FALSE(WrkSht_Move_Item(&it, &tx, CtlType_GFrame, 1, 2, u"", 7, 900)) << "a type without items";
  tx.mRefuse = true;
  EXPECT_FALSE(WrkSht_Move_Item(&it, &tx, CtlType_Check, 1, 2, u"A", 7, 900)) << "the list refuses the text";
  EXPECT_EQ(it.mBlock, block);
  EXPECT_EQ(tx.mStrs, (std::vector<std::u16string>{u"A", u"B", u"Menu"}));
  std::vector<uint8_t> rec;
  EXPECT_FALSE(it.Items_Copy(CtlType_Check, 3, &rec));
  EXPECT_TRUE(rec.empty());
}

// ---- the item clipboard record ----

namespace {

struct Clip {
  CPanItems items;
  Texts texts;
  cItemScrapVLT scrap;
  ItemClipHdr hdr{{100, 50, 400, 350}, {110, 60, 260, 140}};
};

// Two items with texts and one without, of three types.
void Fill(Clip *c) {
  Add(&c->items, &c->texts, CtlType_EText, Rect{110, 60, 210, 80}, u"Name:");
  Add(&c->items, &c->texts, CtlType_Butt, Rect{110, 100, 160, 120}, nullptr);
  Add(&c->items, &c->texts, CtlType_PUMatrix, Rect{200, 110, 260, 140}, u"M\u00e9nu");
  const int16_t refs[][2] = {{CtlType_EText, 1}, {CtlType_Butt, 1}, {CtlType_PUMatrix, 1}};
  for (const auto &r : refs)
    ASSERT_TRUE(c->scrap.Scrap_Add(c->items, r[0], r[1], Text_Of(c->items, c->texts, r[0], r[1])));
}

void Put32(std::vector<uint8_t> *b, size_t at, uint32_t v) { Bytes_Put_U32(b->data() + at, v, Byte_Little); }

}  // namespace

TEST(ItemScrap, GoldenBytesAndRoundTrip) {
  Clip c;
  Add(&c.items, &c.texts, CtlType_Butt, Rect{1, 2, 3, 4}, u"Go");
  ASSERT_TRUE(c.scrap.Scrap_Add(c.items, CtlType_Butt, 1, u"Go"));
  const std::vector<uint8_t> b = ItemClip_Write(c.hdr, c.scrap);
  // Header, table, one record block of 36 bytes, one text block.
  const uint8_t head[] = {100, 0, 50, 0, 0x90, 1, 0x5E, 1,   // panel 100,50,400,350
                          110, 0, 60, 0, 4,    1, 140, 0,    // bounds 110,60,260,140
                          1,   0, 0,  0, 4,    0, 0,   0,    // 1 line of 4 bytes, little-endian records
                          6,   0, 1,  0,                      // button 1
                          1,   0, 0,  0, 36,   0, 0,   0};   // one record block of 36 bytes
  ASSERT_EQ(b.size(), sizeof head + 36 + 4 + 4 + 6);
  EXPECT_EQ(memcmp(b.data(), head, sizeof head), 0);
  EXPECT_EQ(memcmp(b.data() + sizeof head, c.items.Items_Get(CtlType_Butt, 1), 36), 0);
  const uint8_t tail[] = {1, 0, 0, 0, 6, 0, 0, 0, 'G', 0, 'o', 0, 0, 0};
  EXPECT_EQ(memcmp(b.data() + sizeof head + 36, tail, sizeof tail), 0);

  Clip d;
  Fill(&d);
  const std::vector<uint8_t> all = ItemClip_Write(d.hdr, d.scrap);
  ItemClipHdr h;
  cItemScrapVLT back;
  std::vector<uint8_t> padded = all;
  padded.resize(all.size() + 13, 0xEE);   // a clipboard block rounded up
  ASSERT_TRUE(ItemClip_Read(padded.data(), padded.size(), &h, &back));
  EXPECT_EQ(h.mPanel.right, 400);
  EXPECT_EQ(h.mBounds.bottom, 140);
  ASSERT_EQ(back.Count(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back.mLines[i].mType, d.scrap.mLines[i].mType);
    EXPECT_EQ(back.mLines[i].mNum, 1);
    EXPECT_EQ(back.mLines[i].mRec, d.scrap.mLines[i].mRec);
    EXPECT_EQ(back.mLines[i].mText, d.scrap.mLines[i].mText);
  }
  EXPECT_EQ(back.mLines[2].mText, u"M\u00e9nu");
  EXPECT_TRUE(back.mLines[1].mText.empty());
  // An empty table is a record too.
  cItemScrapVLT none;
  const std::vector<uint8_t> e = ItemClip_Write(ItemClipHdr{}, none);
  EXPECT_EQ(e.size(), 16u + 8 + 4 + 4);
  EXPECT_TRUE(ItemClip_Read(e.data(), e.size(), &h, &back));
  EXPECT_EQ(back.Count(), 0);
}

TEST(ItemScrap, EveryTruncationIsRefused) {
  Clip c;
  Fill(&c);
  const std::vector<uint8_t> b = ItemClip_Write(c.hdr, c.scrap);
  for (size_t n = 0; n < b.size(); ++n) {
    std::vector<uint8_t> cut(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
    ItemClipHdr h;
    cItemScrapVLT s;
    s.mLines.resize(2);
    EXPECT_FALSE(ItemClip_Read(cut.data(), cut.size(), &h, &s)) << n;
    EXPECT_EQ(s.Count(), 0) << n;
  }
}

TEST(ItemScrap, HostileFieldsAreRefused) {
  Clip c;
  Fill(&c);
  const std::vector<uint8_t> good = ItemClip_Write(c.hdr, c.scrap);
  // Offsets in the record of three items: table at 16, lines at 24.
  const size_t recs = 24 + 3 * 4, rec1 = recs + 4;
  const size_t rec2 = rec1 + 4 + 48, rec3 = rec2 + 4 + 36, texts = rec3 + 4 + 186;
  ASSERT_EQ(good.size(), texts + 4 + (4 + 12) + 4 + (4 + 10));
  const struct {
    const char *what;
    std::function<void(std::vector<uint8_t> *)> spoil;
  } cases[] = {
      {"a huge line count", [](std::vector<uint8_t> *b) { Put32(b, 16, 0x40000000); }},
      {"a count the bytes cannot hold", [](std::vector<uint8_t> *b) { Put32(b, 16, 40); }},
      {"lines of another size", [](std::vector<uint8_t> *b) { (*b)[20] = 6; }},
      {"an unknown byte order", [](std::vector<uint8_t> *b) { (*b)[22] = 2; }},
      {"type 0", [](std::vector<uint8_t> *b) { (*b)[24] = 0; }},
      {"type 14", [](std::vector<uint8_t> *b) { (*b)[24] = 14; }},
      {"number 0", [](std::vector<uint8_t> *b) { (*b)[26] = 0; }},
      {"a negative number", [](std::vector<uint8_t> *b) { (*b)[27] = 0x80; }},
      {"fewer record blocks", [=](std::vector<uint8_t> *b) { Put32(b, recs, 2); }},
      {"a record of another type's size", [=](std::vector<uint8_t> *b) { Put32(b, rec1, 34); }},
      {"a record length past the end", [=](std::vector<uint8_t> *b) { Put32(b, rec3, 0xFFFFFFF0); }},
      {"more text blocks", [=](std::vector<uint8_t> *b) { Put32(b, texts, 4); }},
      {"an odd text", [=](std::vector<uint8_t> *b) { Put32(b, texts + 4, 11); }},
      {"a text without its end", [=](std::vector<uint8_t> *b) { (*b)[texts + 8 + 10] = 'x'; }},
      {"a 0 inside a text", [=](std::vector<uint8_t> *b) { (*b)[texts + 8 + 2] = 0; }},
      {"a text length past the end", [=](std::vector<uint8_t> *b) { Put32(b, texts + 4, 0x7FFFFFFE); }},
  };
  for (const auto &c2 : cases) {
    std::vector<uint8_t> b = good;
    c2.spoil(&b);
    ItemClipHdr h;
    cItemScrapVLT s;
    EXPECT_FALSE(ItemClip_Read(b.data(), b.size(), &h, &s)) << c2.what;
    EXPECT_EQ(s.Count(), 0) << c2.what;
  }
  // A text over the string list's limit.
  Clip big;
  Add(&big.items, &big.texts, CtlType_SText, Rect{}, u"x");
  std::u16string longText(ItemScrap_Max_Text + 5, u'a');
  ASSERT_TRUE(big.scrap.Scrap_Add(big.items, CtlType_SText, 1, longText));
  EXPECT_EQ(big.scrap.mLines[0].mText.size(), static_cast<size_t>(ItemScrap_Max_Text)) << "cut when taken";
  std::vector<uint8_t> b = ItemClip_Write(big.hdr, big.scrap);
  ItemClipHdr h;
  cItemScrapVLT s;
  EXPECT_TRUE(ItemClip_Read(b.data(), b.size(), &h, &s));
  const size_t t = 24 + 4 + 4 + 4 + 30 + 4;
  Put32(&b, t, (ItemScrap_Max_Text + 2) * 2);
  b.insert(b.begin() + static_cast<std::ptrdiff_t>(t + 4), {'a', 0});
  EXPECT_FALSE(ItemClip_Read(b.data(), b.size(), &h, &s)) << "a text over 65535 characters";
}

TEST(ItemScrap, ItemsOfAnotherByteOrderAreNotMixed) {
  CPanItems little, big;
  Texts tx;
  big.mOrder = Byte_Big;
  Add(&little, &tx, CtlType_Butt, Rect{0, 0, 9, 9}, nullptr);
  Add(&big, &tx, CtlType_Butt, Rect{0, 0, 9, 9}, nullptr);
  cItemScrapVLT s;
  ASSERT_TRUE(s.Scrap_Add(big, CtlType_Butt, 1, u""));
  EXPECT_FALSE(s.Scrap_Add(little, CtlType_Butt, 1, u""));
  EXPECT_FALSE(s.Scrap_Add(big, CtlType_Butt, 2, u"")) << "no such item";
  std::vector<uint8_t> b = ItemClip_Write(ItemClipHdr{}, s);
  ItemClipHdr h;
  cItemScrapVLT back;
  ASSERT_TRUE(ItemClip_Read(b.data(), b.size(), &h, &back));
  EXPECT_EQ(back.mOrder, Byte_Big);
}

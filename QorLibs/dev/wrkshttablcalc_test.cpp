// The list/grid panel worksheet: the in-place hit strips, the drags and the
// fitting to whole lines, sectors added, deleted and moved with their
// titles, the attribute mappings, and the definition written back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wrkshtcalc.h"
#include "wrkshttablcalc.h"

namespace {

std::string Wrkshttablcalc_Str(const Rect &r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// A table at (0, 0, 300, 200) with sectors of the given widths and titles,
// a 24-pixel title area and the default scroll bar.
cTabl Make(std::vector<int16_t> aWidths, std::vector<int16_t> aTitles) {
  cTabl t;
  t.mSectors.clear();
  for (size_t i = 0; i < aWidths.size(); ++i) {
    int16_t none = 0;
    TablSec s = t.Tabl_New_Sector(&none);
    s.mRect = Rect{0, 0, aWidths[i], 0};
    s.mTitle = i < aTitles.size() ? aTitles[i] : 0;
    t.mSectors.push_back(s);
  }
  t.mTitleRect = Rect{0, 0, 0, 24};
  t.Tabl_Set_Rect(Rect{0, 0, 300, 200});
  return t;
}

std::vector<int16_t> Titles(const cTabl &t) {
  std::vector<int16_t> v;
  for (const TablSec &s : t.mSectors) v.push_back(s.mTitle);
  return v;
}

// The table's string list, 1-based as the resources number it.
struct List {
  std::vector<std::string> items;
  WrkShtTitle_Insert Insert() {
    return [this](int32_t aPos, const char *aText) {
      if (aPos < 1 || aPos > int32_t(items.size()) + 1) aPos = int32_t(items.size()) + 1;
      items.insert(items.begin() + (aPos - 1), aText);
      return aPos;
    };
  }
  WrkShtTitle_Delete Delete() {
    return [this](int32_t aItem) {
      if (aItem >= 1 && aItem <= int32_t(items.size())) items.erase(items.begin() + (aItem - 1));
    };
  }
  // Each sector's title text ("" untitled), so that a test sees titles
  // staying with their sectors whatever the numbers became.
  std::vector<std::string> Labels(const cTabl &t) const {
    std::vector<std::string> v;
    for (const TablSec &s : t.mSectors)
      v.push_back(s.mTitle >= 1 && s.mTitle <= int16_t(items.size()) ? items[size_t(s.mTitle - 1)] : "");
    return v;
  }
};

TEST(WrkShtTabl, HitStripsAtEdgesLineAndTitle) {
  cTabl t = Make({60, 80, 60}, {1, 2, 3});
  const Rect c = t.mCells;
  const int16_t r1 = t.Tabl_Get_Sector(1)->mRect.right, r2 = t.Tabl_Get_Sector(2)->mRect.right;
  const int16_t r3 = t.Tabl_Get_Sector(3)->mRect.right;
  const int16_t mid = int16_t(c.top + 60);   // below the line strip
  const int16_t line = int16_t(c.top + t.mLineHeight);
  const int16_t title = t.mTitleRect.bottom;
  struct Case {
    int16_t x, y, kind, sector, cursor;
  } cases[] = {
      {int16_t(r1 - 4), mid, 0, 0, 0},
      {int16_t(r1 - 3), mid, 2, 1, 501},
      {int16_t(r1 + 1), mid, 2, 1, 501},
      {int16_t(r1 + 2), mid, 0, 0, 0},
      {int16_t(r2 - 3), mid, 2, 2, 501},
      {int16_t(r2 + 1), mid, 2, 2, 501},
      {int16_t(r3 - 3), mid, 0, 0, 0},   // the last sector's edge is the cells' edge
      {int16_t(r1 - 2), int16_t(c.bottom), 0, 0, 0},   // below the cells
      {100, int16_t(line - 3), 0, 0, 0},
      {100, int16_t(line - 2), 3, 0, 502},
      {100, int16_t(line + 2), 3, 0, 502},
      {100, int16_t(line + 3), 0, 0, 0},
      {int16_t(r1), int16_t(line), 2, 1, 501},   // an edge wins over the line strip
      {100, int16_t(title - 4), 0, 0, 0},
      {100, int16_t(title - 3), 4, 0, 502},
      {100, int16_t(title + 1), 4, 0, 502},
      {100, int16_t(title + 2), 0, 0, 0},
  };
  for (const Case &k : cases) {
    int16_t sector = -1, cursor = -1;
    EXPECT_EQ(WrkShtTabl_Hit(t, Pt{k.x, k.y}, &sector, &cursor), k.kind) << k.x << "," << k.y;
    EXPECT_EQ(sector, k.sector) << k.x << "," << k.y;
    EXPECT_EQ(cursor, k.cursor) << k.x << "," << k.y;
  }
}

TEST(WrkShtTabl, DragSizeIsEvenWithinItsLimit) {
  struct Case {
    int32_t anchor, mouse, limit, size;
  } cases[] = {{10, 25, 100, 14}, {10, 24, 100, 14}, {10, 10, 100, 0},
               {10, 5, 100, 0},   {10, 200, 51, 40}, {10, 200, 50, 40}};
  for (const Case &k : cases)
    EXPECT_EQ(WrkShtTabl_Drag_Size(k.anchor, k.mouse, k.limit), k.size) << k.anchor << " " << k.mouse;
}

TEST(WrkShtTabl, EdgeDragWidensItsSectorAndTheOthersFollow) {
  cTabl t = Make({60, 80, 60}, {});
  const int16_t left1 = t.Tabl_Get_Sector(1)->mRect.left;
  const Rect track = WrkShtTabl_Edge_Track(t, 1);
  EXPECT_EQ(Wrkshttablcalc_Str(track), std::to_string(left1) + "," + std::to_string(t.mCells.top) + "," +
                            std::to_string(t.mCells.right) + "," + std::to_string(t.mCells.bottom));
  const int16_t size = WrkShtTabl_Drag_Size(track.left, track.left + 91, track.right);
  ASSERT_TRUE(WrkShtTabl_Set_Sector_Right(&t, 1, size));
  const TablSec *s1 = t.Tabl_Get_Sector(1), *s2 = t.Tabl_Get_Sector(2), *s3 = t.Tabl_Get_Sector(3);
  EXPECT_EQ(s1->mRect.right - s1->mRect.left, 91);   // even size + 1: odd
  EXPECT_EQ(s2->mRect.left, s1->mRect.right - 1);
  EXPECT_EQ(s2->mRect.right - s2->mRect.left, 80);   // moved, not resized
  EXPECT_EQ(s3->mRect.right, t.mCells.right);
  EXPECT_FALSE(WrkShtTabl_Set_Sector_Right(&t, 1, size));   // no change, no layout
  EXPECT_FALSE(WrkShtTabl_Set_Sector_Right(&t, 4, size));

  // Dragged to the far right, the sector is narrowed to leave the others
  // room; they keep what room remains.
  const int16_t farRight = WrkShtTabl_Drag_Size(track.left, 1000, WrkShtTabl_Edge_Track(t, 1).right);
  ASSERT_TRUE(WrkShtTabl_Set_Sector_Right(&t, 1, farRight));
  EXPECT_LT(t.Tabl_Get_Sector(1)->mRect.right, t.mCells.right);
  EXPECT_LE(t.Tabl_Get_Sector(3)->mRect.left, t.mCells.right);
}

TEST(WrkShtTabl, AnyHeightFitsWholeLines) {
  // The fitting as the worksheet does it: the bottom pulled up by the
  // excess, then the table laid out again, which then finds none.
  for (int16_t h : {1, 2, 7, 16, 17, 18, 32}) {
    for (int16_t bottom = 30; bottom < 140; ++bottom) {
      cTabl t = Make({60, 80}, {});
      t.mLineHeight = h;
      t.Tabl_Set_Rect(Rect{0, 0, 300, bottom});
      t.Tabl_Set_Rect(WrkShtTabl_Fit_Rect(t, t.mRect));
      EXPECT_EQ(WrkShtTabl_Fit_Excess(t), 0) << h << " " << bottom;
      const int32_t cells = t.mCells.bottom - t.mCells.top - 1;
      if (cells > 0) EXPECT_EQ(cells % h, 0) << h << " " << bottom;
    }
  }
}

TEST(WrkShtTabl, LineHeightStaysAtLeastOne) {
  cTabl t = Make({60, 80}, {});
  const Rect track = WrkShtTabl_Line_Track(t, 480);
  EXPECT_EQ(track.bottom, 480);
  EXPECT_EQ(track.top, t.mCells.top);
  ASSERT_TRUE(WrkShtTabl_Set_Line_Height(&t, WrkShtTabl_Drag_Size(track.top, track.top + 27, track.bottom)));
  EXPECT_EQ(t.mLineHeight, 26);
  // A drag to the top gives 0: the height becomes 1, and the fitting that
  // divides by it still works.
  ASSERT_TRUE(WrkShtTabl_Set_Line_Height(&t, WrkShtTabl_Drag_Size(track.top, track.top - 5, track.bottom)));
  EXPECT_EQ(t.mLineHeight, 1);
  EXPECT_EQ(WrkShtTabl_Fit_Excess(t), 0);
  EXPECT_FALSE(WrkShtTabl_Set_Line_Height(&t, 0));
  // A height of 0 read from elsewhere does not divide by 0 either.
  t.mLineHeight = 0;
  EXPECT_EQ(WrkShtTabl_Fit_Excess(t), 0);
}

TEST(WrkShtTabl, TitleHeightDragMovesTheCells) {
  cTabl t = Make({60, 80}, {1, 2});
  EXPECT_EQ(WrkShtTabl_Title_Track(t).bottom, 32000);
  ASSERT_TRUE(WrkShtTabl_Set_Title_Height(&t, 40));
  EXPECT_EQ(t.mTitleRect.bottom - t.mTitleRect.top, 40);
  EXPECT_EQ(t.mCells.top, t.mTitleRect.bottom - 1);
  EXPECT_EQ(t.Tabl_Get_Sector(1)->mRect.top, t.mCells.top);
  EXPECT_FALSE(WrkShtTabl_Set_Title_Height(&t, 40));
  // No title row: the cells start at the inner top and the title styles go.
  ASSERT_TRUE(WrkShtTabl_Set_Title_Height(&t, 0));
  EXPECT_EQ(t.mCells.top, t.mInner.top);
  EXPECT_EQ(t.mTitleStyle, 0);
  EXPECT_EQ(t.mTitleWord, 0);
}

TEST(WrkShtTabl, NewSectorTakesItsTitlePlace) {
  struct Case {
    const char *name;
    std::vector<int16_t> titles;
    std::vector<std::string> list;
    std::vector<int16_t> titlesAfter;
    std::vector<std::string> listAfter;
  } cases[] = {
      {"two titled", {1, 2}, {"A", "B"}, {1, 2, 3}, {"A", "B", "Sector #3"}},
      {"untitled between", {1, 0}, {"A"}, {1, 0, 2}, {"A", "Sector #3"}},
      // The list holds more than the titles: the new title goes after the
      // titles before it and the later title is renumbered.
      {"later item", {1, 0, 3}, {"A", "x", "C"}, {1, 0, 4, 3}, {"A", "x", "Sector #4", "C"}},
      {"no titles", {}, {}, {1}, {"Sector #1"}},
  };
  for (const Case &k : cases) {
    std::vector<int16_t> widths(k.titles.size(), 50);
    cTabl t = Make(widths, k.titles);
    List l{k.list};
    const std::vector<std::string> before = l.Labels(t);
    const int16_t n = WrkShtTabl_Add_Sector(&t, l.Insert());
    EXPECT_EQ(n, int16_t(k.titles.size() + 1)) << k.name;
    EXPECT_EQ(Titles(t), k.titlesAfter) << k.name;
    EXPECT_EQ(l.items, k.listAfter) << k.name;
    std::vector<std::string> labels = l.Labels(t);
    ASSERT_EQ(labels.size(), before.size() + 1) << k.name;
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.end() - 1), before) << k.name;
    EXPECT_EQ(t.Tabl_Get_Sector(n)->mRect.right, t.mCells.right) << k.name;
  }
  // A title that could not be stored leaves the new sector untitled.
  cTabl t = Make({50}, {1});
  EXPECT_EQ(WrkShtTabl_Add_Sector(&t, [](int32_t, const char *) { return 0; }), 2);
  EXPECT_EQ(Titles(t), (std::vector<int16_t>{1, 0}));
}

TEST(WrkShtTabl, DeletedSectorTakesItsTitleAlong) {
  struct Case {
    const char *name;
    std::vector<int16_t> titles;
    int16_t sector;
    bool done;
    std::vector<int16_t> titlesAfter;
    std::vector<std::string> listAfter;
  } cases[] = {
      {"titled middle", {1, 2, 3}, 2, true, {1, 2}, {"A", "C"}},
      {"titled first", {1, 2, 3}, 1, true, {1, 2}, {"B", "C"}},
      {"untitled", {1, 0, 2}, 2, true, {1, 2}, {"A", "B", "C"}},
      {"bitmap title", {1, -5, 2}, 2, true, {1, 2}, {"A", "B", "C"}},
      {"no such sector", {1, 2, 3}, 4, false, {1, 2, 3}, {"A", "B", "C"}},
      {"sector 0", {1, 2, 3}, 0, false, {1, 2, 3}, {"A", "B", "C"}},
  };
  for (const Case &k : cases) {
    cTabl t = Make({50, 50, 50}, k.titles);
    List l{{"A", "B", "C"}};
    EXPECT_EQ(WrkShtTabl_Delete_Sector(&t, k.sector, l.Delete()), k.done) << k.name;
    EXPECT_EQ(Titles(t), k.titlesAfter) << k.name;
    EXPECT_EQ(l.items, k.listAfter) << k.name;
  }
}

TEST(WrkShtTabl, MovedSectorKeepsItsTitleAndNumbersFollow) {
  // Every drop the list can make on four sectors: the sector moved lands
  // where asked, each keeps its title, and the renumbering an open sector
  // sheet follows names the sector it named before.
  for (int16_t d = 1; d <= 4; ++d) {
    for (int16_t target = 0; target <= 5; ++target) {
      cTabl t = Make({40, 50, 60, 70}, {1, 2, 3, 4});
      List l{{"A", "B", "C", "D"}};
      const std::vector<std::string> before = l.Labels(t);
      ASSERT_TRUE(WrkShtTabl_Move_Sector(&t, target, d));
      const std::vector<std::string> after = l.Labels(t);
      EXPECT_EQ(l.items, (std::vector<std::string>{"A", "B", "C", "D"}));
      const int16_t landed = target < 1 || target > 3 ? 4 : target;
      EXPECT_EQ(after[size_t(landed - 1)], before[size_t(d - 1)]) << d << "->" << target;
      for (int16_t s = 1; s <= 4; ++s) {
        const int16_t now = WrkShtTabl_Sector_After_Move(s, target, d, 4);
        if (s == d) {
          EXPECT_EQ(now, 0);
          continue;
        }
        ASSERT_GE(now, 1);
        EXPECT_EQ(after[size_t(now - 1)], before[size_t(s - 1)]) << s << " " << d << "->" << target;
      }
    }
  }
  cTabl t = Make({40, 50}, {1, 2});
  EXPECT_FALSE(WrkShtTabl_Move_Sector(&t, 1, 3));
  EXPECT_EQ(WrkShtTabl_Sector_After_Delete(3, 2), 2);
  EXPECT_EQ(WrkShtTabl_Sector_After_Delete(1, 2), 1);
  EXPECT_EQ(WrkShtTabl_Sector_After_Delete(2, 2), 0);
}

TEST(WrkShtTabl, TableAttributesShowAndStore) {
  cTabl t = Make({60, 80}, {});
  int16_t next = 7, prev = -32767;
  const TablAttrs a{&t, &next, &prev};
  EXPECT_EQ(TablAttr_Get(a, 1), 7);
  EXPECT_EQ(TablAttr_Get(a, 2), Tabl_Nil);
  EXPECT_EQ(TablAttr_Get(a, 3), 1);
  // The default bar is live and 16 wide, not proportional.
  EXPECT_EQ(TablAttr_Get(a, 4), 0);
  EXPECT_EQ(TablAttr_Get(a, 5), 1);
  EXPECT_EQ(TablAttr_Get(a, 6), 1);
  EXPECT_EQ(TablAttr_Get(a, 19), Tabl_Nil);
  EXPECT_EQ(TablAttr_Get(a, 0), Tabl_Nil);

  struct Case {
    int16_t line, value, shown;
  } cases[] = {
      {1, 12, 12},   {2, -3, -3},   {7, 2, 2},    {8, 0, 0},     {8, 0x1FF, -1}, {9, 4, 4},
      {10, 2, 2},    {11, -1, -1},  {12, 3, 3},   {13, 0x80, -128}, {14, 20, 20}, {14, 0, 1},
      {14, Tabl_Nil, 1}, {15, 1, 1}, {16, 1, 1},  {17, 1, 1},    {18, 1, 1},     {4, 1, 1},
      {4, 0, 0},     {6, -2, 0},
  };
  for (const Case &k : cases) {
    TablAttr_Set(a, k.line, k.value);
    EXPECT_EQ(TablAttr_Get(a, k.line), k.shown) << k.line << " " << k.value;
  }
  // No bar: lines 4 to 6 show empty, take no entry and store nothing.
  TablAttr_Set(a, 3, 0);
  EXPECT_EQ(t.mSBarFlags, Tabl_Nil);
  for (int16_t line = 4; line <= 6; ++line) {
    EXPECT_EQ(TablAttr_Get(a, line), Tabl_Nil);
    EXPECT_FALSE(TablAttr_Is_Valid(t, line));
    TablAttr_Set(a, line, 1);
  }
  EXPECT_EQ(t.mSBarFlags, Tabl_Nil);
  EXPECT_TRUE(TablAttr_Is_Valid(t, 3));
  // An empty entry reads as the nil short and also takes the bar away.
  TablAttr_Set(a, 3, 1);
  EXPECT_EQ(TablAttr_Get(a, 4), 0);
  EXPECT_EQ(TablAttr_Get(a, 5), 1);
  EXPECT_EQ(TablAttr_Get(a, 6), 1);
  EXPECT_TRUE(TablAttr_Is_Valid(t, 4));
  TablAttr_Set(a, 3, Tabl_Nil);
  EXPECT_FALSE(t.Tabl_Has_SBar());
}

namespace {

// The table as its definition (resource aID) written and read back gives it.
void Written_Back(const cTabl &t, int16_t aID, TablDef *aDef, cTabl *aBack) {
  UtilDef u{};
  u.mVersion = 2;
  u.mRect = u.mDefRect = t.mRect;
  u.mResID = aID;
  u.mCaptListKind = 7;
  u.mVisible = 1;
  u.mUtilKind = 2;
  const std::vector<uint8_t> d = WrkSht_Tabl_Def(u, t);
  ASSERT_EQ(UIDef_Read_Tabl(UIDefBytes{d.data(), uint32_t(d.size()), Byte_Little}, aDef), ErrNone);
  ASSERT_EQ(aBack->Tabl_Set_From_Def(*aDef), ErrNone);
}

}  // namespace

TEST(WrkShtTabl, SectorAttributesSurviveTheDefinitionWrittenBack) {
  cTabl t = Make({60, 80}, {1, 2});
  TablSec *s = t.Tabl_Get_Sector(2);
  // Distinct values on every line; the 8-bit lines keep their low byte.
  for (int16_t line = 1; line <= SectorAttr_Count; ++line) SectorAttr_Set(s, line, int16_t(0x100 * line + 40 + line));
  SectorAttr_Set(s, 22, 5);   // beyond the last: nothing
  t.Tabl_Calc_Layout();
  cTabl back;
  TablDef def;
  ASSERT_NO_FATAL_FAILURE(Written_Back(t, 501, &def, &back));
  ASSERT_EQ(back.Tabl_Num_Sectors(), 2);
  for (int16_t line = 1; line <= SectorAttr_Count; ++line) {
    const int16_t want = int16_t(0x100 * line + 40 + line);
    const bool byte = line == 2 || line == 3 || line == 11 || line == 12 || line == 16 || line == 17;
    EXPECT_EQ(SectorAttr_Get(*back.Tabl_Get_Sector(2), line), byte ? int16_t(int8_t(want & 0xFF)) : want) << line;
  }
  EXPECT_EQ(SectorAttr_Get(*back.Tabl_Get_Sector(2), 22), Tabl_Nil);
}

TEST(WrkShtTabl, DragsAndNewSectorReadBackFromTheDefinition) {
  cTabl t = Make({60, 80}, {1, 2});
  List l{{"A", "B"}};
  ASSERT_TRUE(WrkShtTabl_Set_Sector_Right(&t, 1, 70));
  ASSERT_TRUE(WrkShtTabl_Set_Line_Height(&t, 22));
  ASSERT_TRUE(WrkShtTabl_Set_Title_Height(&t, 30));
  ASSERT_EQ(WrkShtTabl_Add_Sector(&t, l.Insert()), 3);
  int16_t next = 0, prev = 0;
  TablAttr_Set(TablAttrs{&t, &next, &prev}, 3, 0);   // no scroll bar
  t.Tabl_Set_Rect(WrkShtTabl_Fit_Rect(t, t.mRect));
  cTabl back;
  TablDef def;
  ASSERT_NO_FATAL_FAILURE(Written_Back(t, 502, &def, &back));
  back.Tabl_Set_Rect(def.mUtil.mRect);
  EXPECT_EQ(back.mLineHeight, 22);
  EXPECT_EQ(back.mTitleRect.bottom - back.mTitleRect.top, 30);
  EXPECT_FALSE(back.Tabl_Has_SBar());
  EXPECT_EQ(Titles(back), (std::vector<int16_t>{1, 2, 3}));
  ASSERT_EQ(back.Tabl_Num_Sectors(), 3);
  EXPECT_EQ(back.Tabl_Get_Sector(1)->mRect.right - back.Tabl_Get_Sector(1)->mRect.left, 71);
  // The sector that was last had filled the cells and keeps that width.
  for (int16_t i = 2; i <= 3; ++i)
    EXPECT_EQ(Wrkshttablcalc_Str(back.Tabl_Get_Sector(i)->mRect), Wrkshttablcalc_Str(t.Tabl_Get_Sector(i)->mRect)) << i;
  EXPECT_EQ(Wrkshttablcalc_Str(back.mCells), Wrkshttablcalc_Str(t.mCells));
  EXPECT_EQ(WrkShtTabl_Fit_Excess(back), 0);
}

}  // namespace

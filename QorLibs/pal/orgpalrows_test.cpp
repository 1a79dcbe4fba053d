// The Organize Palettes rows: their order and texts, the drop row, tab moves
// and their refusals, visibility toggles, and the copy dropped without
// touching the set in force or its tab objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orgpalrows.h"
#include "str.h"

namespace {

class cCountedTab : public cObj {
 public:
  static int &Disposed() {
    static int n = 0;
    return n;
  }
  void Obj_Dispose() override {
    ++Disposed();
    cObj::Obj_Dispose();
  }
};

void Orgpalrows_Names(uint16_t aTabID, cStr *aOut, void *) {
  const char *n = aTabID == 11 ? "Format" : aTabID == 12 ? "Style" : aTabID == 13 ? "Tools" : "?";
  aOut->Str_Set_CStr(n);
}

std::string Orgpalrows_Text(const cOrgPalRows &r, int16_t aLine) {
  cStr s;
  r.OrgPalRows_Text(aLine, Orgpalrows_Names, nullptr, &s);
  char buf[128] = {};
  s.Str_To_ANSI(buf, sizeof buf);
  return buf;
}

std::vector<std::string> Texts(const cOrgPalRows &r) {
  std::vector<std::string> out;
  for (int16_t i = 1; i <= r.OrgPalRows_Count(); ++i) out.push_back(Orgpalrows_Text(r, i));
  return out;
}

// Palette A (tabs 11 and 12) docked at the top, palette B (tab 13) on the left.
cCtrlPalSet *Two_Palettes(cObj *aTabs[3]) {
  cCtrlPalSet *s = PalSet_New(new cCtrlPalSet);
  int32_t a = s->PalSet_New_Palette(11, 0, false, aTabs ? aTabs[0] : nullptr);
  s->PalSet_Move_Tab(12, a, 0, aTabs ? aTabs[1] : nullptr);
  s->PalSet_New_Palette(13, 2, false, aTabs ? aTabs[2] : nullptr);
  return s;
}

const std::vector<std::string> kStart = {"Control Palette", "     Format Tab", "     Style Tab", "Control Palette",
                                         "     Tools Tab", "Drop Tab Here to Create New Palette"};

TEST(OrgPalRows, RowsAndTexts) {
  cOrgPalRows r;
  ASSERT_TRUE(r.OrgPalRows_Set_PalSet(Two_Palettes(nullptr)));
  EXPECT_EQ(Texts(r), kStart);
  EXPECT_EQ(r.mPalCount, 2);
  EXPECT_EQ(r.mTabCount, 3);
  EXPECT_EQ(r.mIconID, 5070);
  const int16_t kinds[] = {OrgPalRow_Pal, OrgPalRow_Tab, OrgPalRow_Tab, OrgPalRow_Pal, OrgPalRow_Tab, OrgPalRow_Drop};
  for (int16_t i = 1; i <= 6; ++i) {
    EXPECT_EQ(r.OrgPalRows_Kind(i), kinds[i - 1]) << "line " << i;
    EXPECT_EQ(r.OrgPalRows_Is_Bold(i), kinds[i - 1] != OrgPalRow_Tab) << "line " << i;
  }
  EXPECT_EQ(r.OrgPalRows_Kind(0), OrgPalRow_None);
  EXPECT_EQ(r.OrgPalRows_Kind(7), OrgPalRow_None);
  EXPECT_EQ(Orgpalrows_Text(r, 7), "");
}

TEST(OrgPalRows, DragOntoDropRowMakesNewTopPalette) {
  cOrgPalRows r;
  ASSERT_TRUE(r.OrgPalRows_Set_PalSet(Two_Palettes(nullptr)));
  ASSERT_TRUE(r.OrgPalRows_Move(3, 6));   // the Style tab onto the drop row
  EXPECT_EQ(Texts(r), (std::vector<std::string>{"Control Palette", "     Format Tab", "Control Palette",
                                                "     Tools Tab", "Control Palette", "     Style Tab"}))
      << "one tab per palette: no drop row";
  CtrlPalRec rec;
  int32_t n = r.mSet->PalSet_Find_Rec_Of_Tab(12, &rec);
  EXPECT_EQ(rec.mSide, 0);
  EXPECT_TRUE(rec.mShown);
  EXPECT_EQ(r.mSet->PalSet_Side_Entry(0, r.mSet->PalSet_Side_Count(0)), static_cast<uint32_t>(n))
      << "the new palette ends the top side";
  EXPECT_EQ(r.mSet->PalSet_Side_Entry(0, r.mSet->PalSet_Side_Count(0) - 1), PalSet_Break) << "in a row of its own";
}

TEST(OrgPalRows, DragIntoOtherPaletteAppends) {
  cOrgPalRows r;
  ASSERT_TRUE(r.OrgPalRows_Set_PalSet(Two_Palettes(nullptr)));
  ASSERT_TRUE(r.OrgPalRows_Move(5, 2));   // Tools onto a row of palette A
  EXPECT_EQ(Texts(r), (std::vector<std::string>{"Control Palette", "     Format Tab", "     Style Tab",
                                                "     Tools Tab", "Drop Tab Here to Create New Palette"}))
      << "the emptied palette has no row; the tab is A's last";
  EXPECT_EQ(r.mPalCount, 1);
}

TEST(OrgPalRows, RefusedMoves) {
  struct Case {
    int16_t from, to;
    const char *why;
  } cases[] = {
      {1, 4, "a palette row"},          {6, 1, "the drop row"},       {2, 3, "within its own palette"},
      {3, 1, "onto its own palette"},   {2, 0, "no row"},             {2, 9, "past the rows"},
      {9, 1, "from past the rows"},
  };
  for (const Case &c : cases) {
    cOrgPalRows r;
    ASSERT_TRUE(r.OrgPalRows_Set_PalSet(Two_Palettes(nullptr)));
    EXPECT_FALSE(r.OrgPalRows_Move(c.from, c.to)) << c.why;
    EXPECT_EQ(Texts(r), kStart) << c.why;
  }
}

TEST(OrgPalRows, StaleTabRowIsRefused) {
  cOrgPalRows r;
  ASSERT_TRUE(r.OrgPalRows_Set_PalSet(Two_Palettes(nullptr)));
  r.mSet->PalSet_Remove_Tab(12);   // the copy changed behind the rows
  EXPECT_FALSE(r.OrgPalRows_Move(3, 4));
}

TEST(OrgPalRows, ToggleVisibility) {
  cOrgPalRows r;
  ASSERT_TRUE(r.OrgPalRows_Set_PalSet(Two_Palettes(nullptr)));
  EXPECT_TRUE(r.OrgPalRows_Shown(4));
  ASSERT_TRUE(r.OrgPalRows_Toggle(4));
  EXPECT_FALSE(r.OrgPalRows_Shown(4));
  EXPECT_EQ(r.mSet->PalSet_Side_Count(2), 0) << "hidden: off its side";
  ASSERT_TRUE(r.OrgPalRows_Toggle(4));
  EXPECT_TRUE(r.OrgPalRows_Shown(4));
  EXPECT_EQ(r.mSet->PalSet_Side_Count(2), 1);
  for (int16_t line : {2, 5, 6, 0, 7}) {
    EXPECT_FALSE(r.OrgPalRows_Toggle(line)) << "line " << line;
    EXPECT_FALSE(r.OrgPalRows_Shown(line)) << "line " << line;
  }
  EXPECT_EQ(Texts(r), kStart);
}

TEST(OrgPalRows, DroppedCopyLeavesSetAndTabsAlone) {
  cObj *tabs[3] = {new cCountedTab, new cCountedTab, new cCountedTab};
  cCtrlPalSet *live = Two_Palettes(tabs);
  int before = cCountedTab::Disposed();
  {
    cOrgPalRows r;
    ASSERT_TRUE(r.OrgPalRows_Set_PalSet(PalSet_Clone(live, PalSet_New(new cCtrlPalSet))));
    ASSERT_TRUE(r.OrgPalRows_Move(3, 6));
    ASSERT_TRUE(r.OrgPalRows_Toggle(1));
    EXPECT_EQ(r.mSet->PalSet_Find_Tab(12, nullptr), tabs[1]) << "the copy shares the tab objects";
  }
  EXPECT_EQ(cCountedTab::Disposed(), before) << "no tab object disposed with the copy";
  cOrgPalRows again;
  ASSERT_TRUE(again.OrgPalRows_Set_PalSet(PalSet_Clone(live, PalSet_New(new cCtrlPalSet))));
  EXPECT_EQ(Texts(again), kStart) << "the set in force is untouched";
  EXPECT_TRUE(again.OrgPalRows_Shown(1));
  again.OrgPalRows_Drop_Set();
  Disp_Obj(live);
  EXPECT_EQ(cCountedTab::Disposed(), before + 3) << "the set in force owns its tabs";
}

TEST(OrgPalRows, TakenCopyIsNotDisposed) {
  cOrgPalRows *r = new cOrgPalRows;
  ASSERT_TRUE(r->OrgPalRows_Set_PalSet(Two_Palettes(nullptr)));
  cCtrlPalSet *s = r->OrgPalRows_Take_Set();
  delete r;
  EXPECT_EQ(s->PalSet_Find_Rec_Of_Tab(13, nullptr), 2);
  Disp_Obj(s);
}

TEST(OrgPalRows, NoDropRowWhenEveryPaletteHoldsOneTab) {
  cCtrlPalSet *s = PalSet_New(new cCtrlPalSet);
  s->PalSet_New_Palette(11, 0, false, nullptr);
  s->PalSet_New_Palette(13, -1, true, nullptr);
  cOrgPalRows r;
  ASSERT_TRUE(r.OrgPalRows_Set_PalSet(s));
  EXPECT_EQ(Texts(r), (std::vector<std::string>{"Control Palette", "     Format Tab", "Control Palette",
                                                "     Tools Tab"}));
  ASSERT_TRUE(r.OrgPalRows_Move(2, 3)) << "onto the other palette's own row";
  EXPECT_EQ(Texts(r), (std::vector<std::string>{"Control Palette", "     Tools Tab", "     Format Tab",
                                                "Drop Tab Here to Create New Palette"}));
}

}  // namespace

// The format lists: commands and matrix cells to lists and items, each
// list's change of the style and its marks, the "Other ..." dialogs
// answered or cancelled, merging several styles and showing the result.
#include "fmtmenu.h"
#include "recentfonts.h"
#include "sysfonttbl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Fmtmenu_Asked {
  int16_t mMode;
  int16_t mBasis;
};
std::vector<Fmtmenu_Asked> gAsked;
bool gAnswer = false;
int16_t gValue = 0;
std::vector<int16_t> gMarkedCmds;

bool Ask_Number(int16_t aMode, int16_t *aValue) {
  gAsked.push_back({aMode, *aValue});
  if (gAnswer) *aValue = gValue;
  return gAnswer;
}
bool Ask_Font(int16_t *aID) {
  gAsked.push_back({0, *aID});
  if (gAnswer) *aID = gValue;
  return gAnswer;
}
void Mark_Cmd(int16_t aCmd, bool aMarked) {
  if (aMarked) gMarkedCmds.push_back(aCmd);
}

class FmtMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    gAsked.clear();
    gMarkedCmds.clear();
    gAnswer = false;
    FmtMenu_Install_Hooks({Mark_Cmd, Ask_Number, Ask_Font});
    mMenu = FmtMenu_Create(new cFmtMenu);
    ASSERT_NE(mMenu, nullptr);
    // Menus of the application: fonts from 100, sizes from 200, and so on.
    for (int16_t l = 0; l < FmtList_Count; ++l) mMenu->mFirstItems[l] = int16_t(100 * (l + 1));
    mMenu->mFontItemCount = 6;
  }
  void TearDown() override {
    mMenu->Obj_Dispose();
    FmtMenu_Install_Hooks({});
  }
  // The marked items of a list, as a string of item numbers.
  std::string Marks(int16_t aList) {
    std::string s;
    for (int16_t i = 1; i <= FmtMenu_Max_Items; ++i)
      if (mMenu->FmtMenu_Is_Marked(aList, i)) s += (s.empty() ? "" : ",") + std::to_string(i);
    return s;
  }
  cFmtMenu *mMenu = nullptr;
};

TInfo Style(int16_t aSize, int8_t aStyle, int16_t aAlign, int16_t aLeading, int32_t aColor) {
  TInfo t = TInfo_Make_Keep();
  t.TFont = 2;
  t.TSize = aSize;
  t.TStyle = aStyle;
  t.TAlignment = aAlign;
  t.TVAlign = 0;
  t.TLeading = aLeading;
  t.TColor = aColor;
  return t;
}

}  // namespace

TEST_F(FmtMenu, CommandsNameListsAndItems) {
  struct Case {
    int16_t mCmd;
    bool mFound;
    int16_t mList, mItem;
  } cases[] = {
      {99, false, 0, 0},  // below the font list's first command
      {100, true, FmtList_Font, 1},   {105, true, FmtList_Font, 6},   {106, false, 0, 0},
      {200, true, FmtList_Size, 1},   {209, true, FmtList_Size, 10},  {210, false, 0, 0},
      {303, true, FmtList_Style, 4},  {402, true, FmtList_Align, 3},  {502, true, FmtList_VAlign, 3},
      {603, true, FmtList_Leading, 4}, {715, true, FmtList_Color, 16}, {716, false, 0, 0},
  };
  for (const Case &c : cases) {
    int16_t list = -1, item = -1;
    EXPECT_EQ(mMenu->FmtMenu_Cmd_To_Item(c.mCmd, 0, &list, &item), c.mFound) << c.mCmd;
    if (c.mFound) {
      EXPECT_EQ(list, c.mList) << c.mCmd;
      EXPECT_EQ(item, c.mItem) << c.mCmd;
      EXPECT_EQ(mMenu->FmtMenu_Item_To_Cmd(list, item, nullptr), c.mCmd);
    }
  }
  EXPECT_FALSE(mMenu->FmtMenu_Do_Cmd(99, 0));
  mMenu->mFirstItems[FmtList_Color] = 0;   // an absent list
  int16_t list, item;
  EXPECT_FALSE(mMenu->FmtMenu_Cmd_To_Item(700, 0, &list, &item));
}

TEST_F(FmtMenu, StyleBitsToggleAndPlainClears) {
  mMenu->FmtMenu_Style(1, false, false);
  mMenu->FmtMenu_Style(2, false, false);   // bold
  EXPECT_EQ(mMenu->mStyle.TStyle, 1);
  EXPECT_EQ(Marks(FmtList_Style), "2");
  mMenu->FmtMenu_Style(3, false, false);   // italic on
  mMenu->FmtMenu_Style(3, false, false);   // and off again
  EXPECT_EQ(mMenu->mStyle.TStyle, 1);
  EXPECT_EQ(Marks(FmtList_Style), "2");
  mMenu->FmtMenu_Style(4, false, false);
  EXPECT_EQ(mMenu->mStyle.TStyle, 5);
  EXPECT_EQ(Marks(FmtList_Style), "2,4");
  mMenu->FmtMenu_Style(1, false, false);
  EXPECT_EQ(mMenu->mStyle.TStyle, 0);
  EXPECT_EQ(Marks(FmtList_Style), "1");
  mMenu->FmtMenu_Style(2, false, false);
  mMenu->FmtMenu_Style(2, false, false);
  EXPECT_EQ(Marks(FmtList_Style), "1") << "no bit left: plain is marked again";
  mMenu->FmtMenu_Style(0, false, false);
  EXPECT_EQ(mMenu->mStyle.TStyle, TIKeep_Style);
  EXPECT_EQ(Marks(FmtList_Style), "");
}

TEST_F(FmtMenu, ValuesMarkTheirItems) {
  struct Case {
    int16_t mList;
    int32_t mValue;
    const char *mMarks;
  } cases[] = {
      {FmtList_Size, 12, "5"},     {FmtList_Size, 11, "10"},     {FmtList_Size, NilShort, ""},
      {FmtList_Leading, 0, "1"},   {FmtList_Leading, -2, "3"},   {FmtList_Leading, 3, "4"},
      {FmtList_Leading, NilShort, ""},
      {FmtList_Align, -1, "1"},    {FmtList_Align, 1, "3"},      {FmtList_Align, 5, ""},
      {FmtList_VAlign, 2, "3"},    {FmtList_VAlign, 127, ""},
      {FmtList_Color, 0, "1"},     {FmtList_Color, 15, "16"},    {FmtList_Color, 16, ""},
      {FmtList_Color, -1, ""},     {FmtList_Color, TIKeep_Color, ""},
      {FmtList_Style, 0, "1"},     {FmtList_Style, 6, "3,4"},    {FmtList_Style, TIKeep_Style, ""},
  };
  for (const Case &c : cases) {
    mMenu->FmtMenu_Clear_Marks();
    mMenu->FmtMenu_Select_Value(c.mList, c.mValue);
    EXPECT_EQ(Marks(c.mList), c.mMarks) << c.mList << " " << c.mValue;
  }
}

TEST_F(FmtMenu, ItemsChangeTheStyleAndTheMenuMarks) {
  EXPECT_TRUE(mMenu->FmtMenu_Do_Cmd(204, 0));    // 12 points
  EXPECT_TRUE(mMenu->FmtMenu_Do_Cmd(402, 0));    // right
  EXPECT_TRUE(mMenu->FmtMenu_Do_Cmd(501, 0));    // vertically centred
  EXPECT_TRUE(mMenu->FmtMenu_Do_Cmd(601, 0));    // one and a half
  EXPECT_TRUE(mMenu->FmtMenu_Do_Cmd(703, 0));    // colour 3
  EXPECT_TRUE(mMenu->FmtMenu_Do_Cmd(102, 0));    // the third font
  const TInfo &s = mMenu->mStyle;
  EXPECT_EQ(s.TSize, 12);
  EXPECT_EQ(s.TAlignment, 1);
  EXPECT_EQ(s.TVAlign, 1);
  EXPECT_EQ(s.TLeading, -1);
  EXPECT_EQ(s.TColor, 3);
  EXPECT_EQ(s.TFont, 3);
  EXPECT_EQ(s.TStyle, TIKeep_Style) << "untouched fields keep";
  EXPECT_EQ(gMarkedCmds, (std::vector<int16_t>{204, 402, 501, 601, 703, 102}));
  EXPECT_EQ(Marks(FmtList_Size), "5");
  mMenu->FmtMenu_Do_Cmd(201, 0);
  EXPECT_EQ(Marks(FmtList_Size), "2") << "one size marked at a time";
}

TEST_F(FmtMenu, OtherSizeAndSpacingAskForANumber) {
  // Merging 10 and 12 points leaves the size to keep: no size marked, and
  // "Other ..." asks with an empty basis; Cancel keeps it.
  mMenu->FmtMenu_Merge(Style(10, 0, -1, 0, 0), nullptr, false);
  mMenu->FmtMenu_Merge(Style(12, 0, -1, 0, 0), nullptr, true);
  EXPECT_EQ(mMenu->mStyle.TSize, TIKeep_Size);
  EXPECT_EQ(Marks(FmtList_Size), "");
  EXPECT_EQ(Marks(FmtList_Style), "1");
  EXPECT_EQ(Marks(FmtList_Align), "1");
  mMenu->FmtMenu_Size(FmtMenu_Size_Other, true, true);
  ASSERT_EQ(gAsked.size(), 1u);
  EXPECT_EQ(gAsked[0].mMode, 1);
  EXPECT_EQ(gAsked[0].mBasis, NilShort);
  EXPECT_EQ(mMenu->mStyle.TSize, TIKeep_Size);
  EXPECT_EQ(Marks(FmtList_Size), "");

  gAnswer = true;
  gValue = 11;
  mMenu->FmtMenu_Size(FmtMenu_Size_Other, true, true);
  EXPECT_EQ(mMenu->mStyle.TSize, 11);
  EXPECT_EQ(Marks(FmtList_Size), "10");
  gValue = 24;   // an answer with an item of its own marks that item
  mMenu->FmtMenu_Size(FmtMenu_Size_Other, true, true);
  EXPECT_EQ(Marks(FmtList_Size), "8");
  gValue = 0;    // below 1: refused
  mMenu->FmtMenu_Size(FmtMenu_Size_Other, true, true);
  EXPECT_EQ(mMenu->mStyle.TSize, 24);

  // Spacing: a negative leading asks with an empty basis.
  mMenu->FmtMenu_Leading(2, false, false);
  gValue = 3;
  mMenu->FmtMenu_Leading(FmtMenu_Leading_Other, true, true);
  EXPECT_EQ(gAsked.back().mMode, 2);
  EXPECT_EQ(gAsked.back().mBasis, NilShort);
  EXPECT_EQ(mMenu->mStyle.TLeading, 3);
  EXPECT_EQ(Marks(FmtList_Leading), "4");
  gValue = 5;
  mMenu->FmtMenu_Leading(FmtMenu_Leading_Other, true, true);
  EXPECT_EQ(gAsked.back().mBasis, 3);
  gValue = -4;   // a negative answer keeps the old value
  mMenu->FmtMenu_Leading(FmtMenu_Leading_Other, true, true);
  EXPECT_EQ(mMenu->mStyle.TLeading, 5);
  gAnswer = false;
  mMenu->FmtMenu_Leading(FmtMenu_Leading_Other, true, true);
  EXPECT_EQ(mMenu->mStyle.TLeading, 5);
  EXPECT_EQ(Marks(FmtList_Leading), "4");
}

TEST_F(FmtMenu, OtherFontTakesItsOwnItemWhenListed) {
  gAnswer = true;
  gValue = 2;   // a font the list shows as item 2
  mMenu->FmtMenu_Font(mMenu->mFontItemCount, true, true);
  EXPECT_EQ(mMenu->mStyle.TFont, 2);
  EXPECT_EQ(Marks(FmtList_Font), "2");
  gValue = 40;  // beyond the listed fonts: "Other ..." stays marked
  mMenu->FmtMenu_Font(mMenu->mFontItemCount, true, true);
  EXPECT_EQ(mMenu->mStyle.TFont, 40);
  EXPECT_EQ(Marks(FmtList_Font), "6");
  gAnswer = false;
  mMenu->FmtMenu_Font(mMenu->mFontItemCount, true, true);
  EXPECT_EQ(mMenu->mStyle.TFont, 40) << "cancelled";
}

TEST_F(FmtMenu, MergeKeepsWhatAgreesAndResetForgets) {
  mMenu->FmtMenu_Merge(Style(10, 1, 0, 0, 4), nullptr, false);
  mMenu->FmtMenu_Merge(Style(10, 2, 0, -1, 4), nullptr, true);
  const TInfo &s = mMenu->mStyle;
  EXPECT_EQ(s.TSize, 10);
  EXPECT_EQ(s.TStyle, TIKeep_Style);
  EXPECT_EQ(s.TAlignment, 0);
  EXPECT_EQ(s.TLeading, TIKeep_Leading);
  EXPECT_EQ(s.TColor, 4);
  EXPECT_EQ(Marks(FmtList_Size), "4");
  EXPECT_EQ(Marks(FmtList_Style), "");
  EXPECT_EQ(Marks(FmtList_Leading), "");
  EXPECT_EQ(Marks(FmtList_Color), "5");
  mMenu->FmtMenu_Reset();
  EXPECT_EQ(mMenu->mHasValue, 0);
  EXPECT_TRUE(TInfo_Is_Equal(mMenu->mStyle, TInfo_Make_Keep()));
  mMenu->FmtMenu_Merge(Style(14, 2, 1, 0, 1), nullptr, true);
  EXPECT_EQ(mMenu->mStyle.TSize, 14) << "after a reset the first style is taken whole";
}

TEST(FmtPalMenu, MatrixCellsToListsAndMarks) {
  auto *pal = static_cast<cFmtPalMenu *>(FmtMenu_Create(new cFmtPalMenu));
  ASSERT_NE(pal, nullptr);
  EXPECT_EQ(pal->mFontItemCount, FmtPal_Font_Items);
  struct Case {
    int16_t mMatrix, mCell;
    bool mFound;
    int16_t mList, mItem;
  } cases[] = {
      {1, 3, true, FmtList_Font, 3},   {2, 10, true, FmtList_Size, 10}, {3, 2, true, FmtList_Style, 2},
      {4, 3, true, FmtList_Align, 3},  {4, 5, true, FmtList_VAlign, 1}, {4, 7, true, FmtList_VAlign, 3},
      {5, 4, true, FmtList_Leading, 4}, {6, 16, true, FmtList_Color, 16},
      {4, 0, true, FmtList_VAlign, 0},  // cell 0 matches the highest list of the matrix
      {7, 1, false, 0, 0},
  };
  for (const Case &c : cases) {
    int16_t list = -1, item = -1;
    EXPECT_EQ(pal->FmtMenu_Cmd_To_Item(c.mMatrix, c.mCell, &list, &item), c.mFound) << c.mMatrix << "/" << c.mCell;
    if (!c.mFound) continue;
    EXPECT_EQ(list, c.mList) << c.mMatrix << "/" << c.mCell;
    EXPECT_EQ(item, c.mItem) << c.mMatrix << "/" << c.mCell;
    int16_t cell = -1;
    EXPECT_EQ(pal->FmtMenu_Item_To_Cmd(list, item, &cell), c.mMatrix);
    EXPECT_EQ(cell, c.mCell);
  }
  // Leading choices mark the leading matrix (5), never the colour matrix.
  static std::vector<std::pair<int16_t, int16_t>> marked;
  marked.clear();
  int panel = 0;
  pal->mPanel = &panel;
  pal->mHooks.mMark_Cell = [](void *, int16_t m, int16_t c, bool on) {
    if (on) marked.push_back({m, c});
  };
  pal->FmtMenu_Do_Cmd(5, 3);
  pal->FmtMenu_Do_Cmd(4, 6);
  EXPECT_EQ(marked, (std::vector<std::pair<int16_t, int16_t>>{{5, 3}, {4, 6}}));
  EXPECT_EQ(pal->mStyle.TLeading, -2);
  EXPECT_EQ(pal->mStyle.TVAlign, 1);
  pal->Obj_Dispose();
}

// Any choice adds the style's font to the recently used fonts, which head
// the font list: the item marked and shown as the current font must still
// name the style's font afterwards.
TEST(FmtPalMenu, TheCurrentFontItemFollowsTheRecentFontsAheadOfIt) {
  ASSERT_NE(Font_New_Table(true), nullptr);
  for (const char *n : {"Alpha", "Beta", "Delta", "Epsilon", "Gamma", "Zeta"}) {
    cStr name(n), script("Western");
    uint8_t lf[Font_LogFont_Wide] = {};
    ASSERT_TRUE(Font_Add_Family(&name, &script, lf, sizeof lf, 4));
  }
  auto *pal = static_cast<cFmtPalMenu *>(FmtMenu_Create(new cFmtPalMenu));
  ASSERT_NE(pal, nullptr);
  TInfo style = TInfo_Default();
  style.TFont = 4;   // Epsilon
  pal->FmtMenu_Merge(style, nullptr, true);
  ASSERT_EQ(FontMenu_Item_To_Font(pal->mCurFontItem), 4);
  struct Choice {
    int16_t mMatrix, mCell;
  } const choices[] = {{2, 5}, {3, 2}};   // 12 points, then bold
  for (const Choice &c : choices) {
    pal->FmtMenu_Do_Cmd(c.mMatrix, c.mCell);
    EXPECT_EQ(pal->mStyle.TFont, 4);
    EXPECT_EQ(FontMenu_Item_To_Font(pal->mCurFontItem), 4)
        << "after matrix " << c.mMatrix << " cell " << c.mCell << ": item " << pal->mCurFontItem;
    EXPECT_TRUE(pal->FmtMenu_Is_Marked(FmtList_Font, pal->mCurFontItem));
  }
  pal->Obj_Dispose();
  Font_Free_Table();
}

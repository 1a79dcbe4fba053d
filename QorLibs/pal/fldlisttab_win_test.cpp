// The field list panel and its palette tab without a palette: the panel
// reads its definition, the first sector's cursor, texts and hints without
// lines, and the sides on which the tab may be resized.
#include "fldlisttab.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dockcalc.h"
#include "rectpt.h"

namespace {

TEST(FldListTab, ResizableOnlyFloatingAndAtTheSides) {
  cFldListTab tab;
  const struct { int16_t side; bool ok; } cases[] = {
      {Dock_Float, true}, {Dock_Top, false}, {Dock_Bottom, false}, {Dock_Left, true}, {Dock_Right, true}, {4, false}};
  for (const auto &c : cases) EXPECT_EQ(tab.CtrlTab_Can_Size(c.side), c.ok) << c.side;
}

TEST(FldListTabl, ReadsItsDefinitionAndAnswersForItsFirstSector) {
  cFldListTabl *t = FldList_Construct(nullptr);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->mResID, FldList_ResID);
  EXPECT_EQ(t->mErr, 0);
  ASSERT_EQ(t->Tabl_Num_Sectors(), 1);
  EXPECT_EQ(t->Tabl_Get_Sector(1)->mKind, TablKind_Select);
  EXPECT_NE(t->mLines, nullptr);
  EXPECT_EQ(t->FldList_Num_Lines(), 0);

  int16_t cursor = 0;
  t->Tabl_Set_Cell_Cursor(Pt{5, 5}, 1, 1, 1, &cursor);
  EXPECT_EQ(cursor, FldCur_Hand);
  cursor = 7;
  t->Tabl_Set_Cell_Cursor(Pt{5, 5}, 2, 1, 1, &cursor);
  EXPECT_EQ(cursor, 7);

  char text[16];
  memset(text, 'x', sizeof text);
  t->Tabl_Get_Cell_Text(1, 1, 1, text, sizeof text);   // no line: nothing, not its number
  EXPECT_STREQ(text, "");

  uint16_t file = 9, fld = 9;
  EXPECT_FALSE(t->FldList_Get_Cur_Field(&file, &fld));
  cStr hint("stale");
  EXPECT_TRUE(t->FldList_Get_Custom_Cell_Text(&hint, 1, 1, 1, FldList_HintMap, FldList_ResID, nullptr));
  EXPECT_TRUE(hint.Str_Is_Empty());
  EXPECT_FALSE(t->FldList_Get_Custom_Cell_Text(&hint, 2, 1, 1, FldList_HintMap, FldList_ResID, nullptr));
  EXPECT_FALSE(t->FldList_Get_Custom_Cell_Text(&hint, 1, 1, 1, 13, FldList_ResID, nullptr));

  // The base has no target: its rectangle is empty.
  Rect target{1, 2, 3, 4};
  t->FldList_Get_Target_Rect(&target);
  EXPECT_TRUE(Rect_Is_Empty(target));
  Disp_Obj(t);
}

}  // namespace

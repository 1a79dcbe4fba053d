// A header/footer cell's style as the Cell Attributes window reads and sets
// it: existing cells keep their type, text and option and change only the
// fields the change sets; a line past a column's rows reads as the style a
// new cell gets (its font taken through the report's font map) without
// making a row, and setting it makes the rows up to it; bad cells are refused.
#include "hdrftrattr.h"

#include <gtest/gtest.h>

#include <string>

#include "fontmap.h"
#include "rpt_testkit.h"

namespace {

std::string Text_Of(cHdrFtr *aHF, int32_t aRow, int16_t aCol, bool aFooter) {
  cStr t;
  aHF->HdrFtr_Get_Item_Text(aRow, aCol, aFooter, &t);
  char buf[256];
  t.Str_To_ANSI(buf, sizeof buf);
  return buf;
}

HdrFtrItem Item_Of(cHdrFtr *aHF, int32_t aRow, int16_t aCol, bool aFooter) {
  HdrFtrItem it{};
  const cStr *text = nullptr;
  EXPECT_TRUE(aHF->HdrFtr_Get_Item(aRow, aCol, aFooter, &it, &text)) << aRow << " " << aCol;
  return it;
}

class HdrFtrAttr : public ::testing::Test {
 protected:
  cTestRpt *mRpt = nullptr;
  cHdrFtr *mHF = nullptr;
  static constexpr int16_t kDefaultFont = 7;   // the font map's default system font

  void SetUp() override {
    mRpt = New_Rpt();
    ASSERT_NE(mRpt->mFontMap, nullptr);
    mRpt->mFontMap->mDefID = kDefaultFont;
    mHF = HdrFtr_Finish_New(new cHdrFtr(mRpt));
    ASSERT_NE(mHF, nullptr);
    TInfo plain = TInfo_Make(3, 9, 0, -1, 0, 0);
    HdrFtrItem head = HdrFtr_Make_Item(0, HFItem_Static, &plain);
    head.Option = HFOpt_First;
    mHF->HdrFtr_Set_Item_At(head, 1, false, new cStr("Schedule"));
    mHF->HdrFtr_Set_Item_At(HdrFtr_Make_Item(1, HFItem_Var, &plain), 1, true, new cStr("=[Page Number]"));
    mRpt->HdrFtr = mHF;
  }
  void TearDown() override { Disp_Obj(mRpt); }   // disposes its header/footer
};

TEST_F(HdrFtrAttr, ExistingCellsChangeOnlyTheSetFields) {
  struct Case {
    int16_t mCol;
    bool mFooter;
    const char *mText;
  } cases[] = {{0, false, "Schedule"}, {1, true, "= [Page Number]"}};
  for (const Case &c : cases) {
    TInfo before{};
    ASSERT_TRUE(HdrFtrAttr_Get_Style(mHF, c.mCol, 1, c.mFooter, &before));
    EXPECT_EQ(before.TFont, 3);
    EXPECT_EQ(before.TSize, 9);
    const HdrFtrItem old = Item_Of(mHF, 1, c.mCol, c.mFooter);
    TInfo change = TInfo_Make_Keep();
    change.TSize = 18;
    change.TStyle = 1;
    ASSERT_TRUE(HdrFtrAttr_Set_Style(mHF, c.mCol, 1, c.mFooter, change));
    const HdrFtrItem now = Item_Of(mHF, 1, c.mCol, c.mFooter);
    EXPECT_EQ(now.mTInfo.TSize, 18);
    EXPECT_EQ(now.mTInfo.TStyle, 1);
    EXPECT_EQ(now.mTInfo.TFont, 3) << "a kept field stays";
    EXPECT_EQ(now.mTInfo.TAlignment, old.mTInfo.TAlignment);
    EXPECT_EQ(now.Type, old.Type);
    EXPECT_EQ(now.Option, old.Option);
    EXPECT_EQ(Text_Of(mHF, 1, c.mCol, c.mFooter), c.mText);
    EXPECT_EQ(mHF->HdrFtr_Num_Rows(c.mCol, c.mFooter), 1);
  }
}

TEST_F(HdrFtrAttr, ALinePastTheRowsIsMadeOnlyBySetting) {
  TInfo shown{};
  ASSERT_TRUE(HdrFtrAttr_Get_Style(mHF, 2, 3, false, &shown));
  EXPECT_EQ(shown.TFont, kDefaultFont) << "a new cell's font is a system font";
  EXPECT_EQ(shown.TAlignment, 1) << "the right column's cells align right";
  EXPECT_EQ(mHF->HdrFtr_Num_Rows(2, false), 0) << "reading makes no row";

  TInfo change = TInfo_Make_Keep();
  change.TSize = 24;
  ASSERT_TRUE(HdrFtrAttr_Set_Style(mHF, 2, 3, false, change));
  ASSERT_EQ(mHF->HdrFtr_Num_Rows(2, false), 3);
  for (int32_t r = 1; r <= 3; ++r) EXPECT_EQ(Item_Of(mHF, r, 2, false).Type, HFItem_Blank) << r;
  const HdrFtrItem made = Item_Of(mHF, 3, 2, false);
  EXPECT_EQ(made.mTInfo.TSize, 24);
  EXPECT_EQ(made.mTInfo.TFont, kDefaultFont);
  EXPECT_EQ(Item_Of(mHF, 2, 2, false).mTInfo.TSize, shown.TSize) << "the rows between keep the default";
}

TEST_F(HdrFtrAttr, CellsOutsideTheColumnsAreRefused) {
  TInfo t = TInfo_Make_Keep();
  t.TSize = 12;
  struct Case {
    cHdrFtr *mHF;
    int16_t mCol;
    int32_t mRow;
  } cases[] = {{mHF, -1, 1}, {mHF, 3, 1}, {mHF, 0, 0}, {mHF, 0, -5}, {nullptr, 0, 1}};
  for (const Case &c : cases) {
    TInfo out = TInfo_Make_Keep();
    EXPECT_FALSE(HdrFtrAttr_Get_Style(c.mHF, c.mCol, c.mRow, false, &out)) << c.mCol << " " << c.mRow;
    EXPECT_FALSE(HdrFtrAttr_Set_Style(c.mHF, c.mCol, c.mRow, false, t)) << c.mCol << " " << c.mRow;
  }
  EXPECT_EQ(Item_Of(mHF, 1, 0, false).mTInfo.TSize, 9);
  EXPECT_EQ(mHF->HdrFtr_Num_Rows(0, false), 1);
}

}  // namespace

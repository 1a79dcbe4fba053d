// The function table and the function names: registration, grouping by
// category, sorting by name and what the editor selects after inserting.
#include <gtest/gtest.h>

#include "calc_testkit.h"
#include "strlist.h"

namespace {

class CalcFunctTbl : public ::testing::Test {
 protected:
  void SetUp() override {
    Calc_Test_Init_Styles();
    mCalc = Calc_Finish_New(new cCalculation);
    mTbl = Calc_New_FunctTbl();
    mCalc->Calc_Register_Functs(mTbl);
  }
  void TearDown() override {
    Disp_Obj(mTbl);
    Disp_Obj(mCalc);
  }
  std::string Sig(cVLT *aTbl, int32_t aLine) {
    cStr s;
    Calc_Get_FunctEntry(aTbl, aLine, &s);
    return Calc_Test_Ascii(&s);
  }
  cCalculation *mCalc = nullptr;
  cVLT *mTbl = nullptr;
};

TEST_F(CalcFunctTbl, RegisteredInListOrder) {
  ASSERT_EQ(mTbl->mNumLines, Calc_NumFuncts);
  CalcFunctEntry e;
  ASSERT_TRUE(Calc_Get_FunctLine(mTbl, 1, &e));
  EXPECT_EQ(e.mCateg, 3);
  EXPECT_EQ(e.mSigList, CalcRes_FunctSigs);
  EXPECT_EQ(e.mDescList, CalcRes_FunctDescs);
  EXPECT_EQ(e.mItem, 1);
  EXPECT_EQ(e.mArgCode, 2);
  EXPECT_EQ(Sig(mTbl, 3), "If(Cond, Result1, Result2)");
  EXPECT_EQ(Sig(mTbl, 66), "Trunc(Number)");
  // The descriptions come from the resource library only.
  bool descs = StrList_Get_Res_Count(6, CalcRes_FunctDescs) == Calc_NumFuncts;
  bool seen[Calc_NumFuncts + 1] = {};
  for (int32_t i = 1; i <= mTbl->mNumLines; i++) {
    Calc_Get_FunctLine(mTbl, i, &e);
    ASSERT_GE(e.mItem, 1);
    ASSERT_LE(e.mItem, Calc_NumFuncts);
    EXPECT_FALSE(seen[e.mItem]) << e.mItem;
    seen[e.mItem] = true;
    cStr d;
    EXPECT_EQ(Calc_Get_FunctDesc(mTbl, i, &d), descs);
    EXPECT_EQ(d.mLen > 0, descs);
  }
}

// Every name resolves to its id, ignoring case; both Duration signatures
// share one name, which gives the first id.
TEST_F(CalcFunctTbl, NamesAndIds) {
  cStr name;
  for (int16_t id = 1; id <= Calc_NumFuncts; id++) {
    ASSERT_TRUE(mCalc->Calc_Get_FunctName(id, &name)) << id;
    EXPECT_EQ(name.Str_Get_Char(name.mLen - 1), '(') << id;
    EXPECT_EQ(mCalc->Calc_Get_FunctId(&name), id == 63 ? 43 : id) << Calc_Test_Ascii(&name);
  }
  cStr lower("fileDATE("), none("Nope("), bare("Min");
  EXPECT_EQ(mCalc->Calc_Get_FunctId(&lower), 59);
  EXPECT_EQ(mCalc->Calc_Get_FunctId(&none), 0);
  EXPECT_EQ(mCalc->Calc_Get_FunctId(&bare), 0);
  EXPECT_FALSE(mCalc->Calc_Get_FunctSig(67, &name));
  EXPECT_TRUE(mCalc->Calc_Get_CategName(5, &name));
  EXPECT_EQ(Calc_Test_Ascii(&name), "Date and Time Functions");
}

// The built-in copy that formulas fall back on holds the resource
// library's texts, item for item.
TEST_F(CalcFunctTbl, BuiltInListsMatchTheResources) {
  const struct { int16_t mList, mCount; } kLists[] = {{CalcRes_Keywords, 5}, {CalcRes_FunctSigs, Calc_NumFuncts},
                                                      {CalcRes_Categories, 5}};
  if (StrList_Get_Res_Count(6, CalcRes_FunctSigs) == 0) GTEST_SKIP() << "no resource library in this tree";
  for (const auto &l : kLists) {
    EXPECT_EQ(StrList_Get_Res_Count(6, static_cast<uint16_t>(l.mList)), l.mCount);
    for (int16_t i = 1; i <= l.mCount; i++) {
      UniChar text[Calc_ListItem_Max];
      StrList_Get_Res_Str(text, Calc_ListItem_Max, 6, static_cast<uint16_t>(l.mList), i);
      cStr res(text), own(Calc_Get_ListItem_Ascii(l.mList, i));
      EXPECT_EQ(res.Str_Cmp(&own), 0) << l.mList << " item " << i;
    }
  }
}

TEST_F(CalcFunctTbl, ByCategoryGroupAndSort) {
  cVLT *texts = Calc_FunctTbl_By_Categ(mTbl, 2);
  ASSERT_NE(texts, nullptr);
  EXPECT_EQ(texts->mNumLines, 21);
  EXPECT_EQ(Sig(texts, 1), "NumChars(Text)");
  Disp_Obj(texts);

  ASSERT_TRUE(Calc_FunctTbl_Group(mTbl));
  EXPECT_EQ(mTbl->mNumLines, Calc_NumFuncts + 5);
  CalcFunctEntry e;
  const uint16_t kHeads[] = {3, 4, 1, 2, 5};   // in the order the categories first appear
  int heads = 0;
  uint16_t categ = 0;
  for (int32_t i = 1; i <= mTbl->mNumLines; i++) {
    Calc_Get_FunctLine(mTbl, i, &e);
    if (e.mCateg == 0) {
      EXPECT_EQ(e.mItem, kHeads[heads++]);
      categ = e.mItem;
      EXPECT_EQ(e.mSigList, CalcRes_Categories);
    } else {
      EXPECT_EQ(e.mCateg, categ) << "line " << i;
    }
  }
  EXPECT_EQ(heads, 5);
  EXPECT_EQ(Sig(mTbl, 1), "Statistical Functions");

  ASSERT_TRUE(Calc_FunctTbl_Sort(mTbl));
  ASSERT_EQ(mTbl->mNumLines, Calc_NumFuncts);
  EXPECT_EQ(Sig(mTbl, 1), "Abs(Number)");
  for (int32_t i = 2; i <= mTbl->mNumLines; i++) {
    cStr a, b;
    Calc_Get_FunctEntry(mTbl, i - 1, &a);
    Calc_Get_FunctEntry(mTbl, i, &b);
    EXPECT_LE(a.Str_Cmp(&b), 0) << Calc_Test_Ascii(&a) << " / " << Calc_Test_Ascii(&b);
  }
  // The two Duration entries compare by their whole signatures.
  int32_t first = 0;
  for (int32_t i = 1; i <= mTbl->mNumLines; i++)
    if (Sig(mTbl, i).rfind("Duration(", 0) == 0 && !first) first = i;
  EXPECT_EQ(Sig(mTbl, first), "Duration(Date1, Date2, opt_Units)");
}

TEST_F(CalcFunctTbl, Selection) {
  const struct { int32_t mLine; bool mSelect; int32_t mStart, mLen; } kRows[] = {
      {1, true, 0, 15},   // Min: code 2, all between the parentheses
      {3, true, 0, 4},    // If: code 1, the first argument
      {57, false, 0, 0},  // NullNum: code 0
  };
  for (const auto &r : kRows) {
    cStr s;
    bool sel = false;
    int32_t start = -1, len = -1;
    ASSERT_TRUE(Calc_Get_FunctSel(mTbl, r.mLine, &s, &sel, &start, &len));
    EXPECT_EQ(sel, r.mSelect) << r.mLine;
    EXPECT_EQ(start, r.mStart) << r.mLine;
    EXPECT_EQ(len, r.mLen) << r.mLine;
  }
  cStr s;
  bool sel = true;
  int32_t start = -1, len = -1;
  EXPECT_FALSE(Calc_Get_FunctSel(mTbl, 999, &s, &sel, &start, &len));
  EXPECT_FALSE(sel);
}

}  // namespace

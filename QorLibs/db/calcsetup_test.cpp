// The Calculation Setup rules: a working text is checked with its first
// error's code and range while the field's own formula stays as it was;
// the field itself and the calculated fields that use it cannot be pasted;
// codes map to their messages, unknown ones to "Unknown Error".
#include <gtest/gtest.h>

#include <string>

#include "calcsetup.h"
#include "db_testkit.h"

namespace {

struct Items {
  cDB *mDB = nullptr;
  cFld *mCost = nullptr;
  cCalculationFld *mA = nullptr, *mB = nullptr, *mC = nullptr, *mD = nullptr;
};

// One file "Items": Number "Cost", A = [Cost] * 2, B = [A] + 1, C = [B] * 10
// and D = [Cost] - 1, which uses no other calculated field.
Items Make_Items() {
  NumFmt_Set_Dflt_Syms();
  Items it;
  it.mDB = DB_Init_New(new cDB, nullptr, nullptr);
  cStr name("Items");
  it.mDB->DB_Add_File(0, new cDBFile, &name, true, true);
  it.mCost = Add_Fld(it.mDB, 1, FldType_Number, "Cost");
  it.mA = Add_Calc(it.mDB, 1, "A", "[Cost] * 2");
  it.mB = Add_Calc(it.mDB, 1, "B", "[A] + 1");
  it.mC = Add_Calc(it.mDB, 1, "C", "[B] * 10");
  it.mD = Add_Calc(it.mDB, 1, "D", "[Cost] - 1");
  return it;
}

std::string Formula_Of(cCalculationFld *aFld) {
  cStr s;
  aFld->mFormula->Calc_Get_Formula(&s);
  return Text_Of(s);
}

TEST(CalcSetup, WorkingTextIsCheckedWithoutChangingTheField) {
  Items it = Make_Items();
  ASSERT_TRUE(it.mA && it.mB && it.mC && it.mD);
  struct Case {
    const char *mText;
    int16_t mCode;
    int32_t mStart, mEnd;   // the error range; 0, 0 for none
    uint16_t mType;
  } cases[] = {
      {"[Cost] * 3", 0, 0, 0, DTyp_Double},
      {"\"abc\"", 0, 0, 0, DTyp_Text},
      {"[Nope] * 2", cCalculation::VarConv, 1, 5, 0},   // the name inside its brackets,
      {"1 + {note", Lex_CommentErr, 0, 0, 0},
      {"\"abc", Lex_QuoteErr, 0, 0, 0},
      {"[Cost] * \"x\"", cCalculation::TypeMismatch, 0, 12, 0},
      {"[Cost] +", cCalculation::UnexpectedTok, 0, 0, 0},
  };
  for (const Case &c : cases) {
    cStr text(c.mText);
    CalcCheck res;
    int16_t code = CalcSetup_Check_Text(it.mA, &text, &res);
    EXPECT_EQ(code, c.mCode) << c.mText;
    EXPECT_EQ(res.mCode, c.mCode) << c.mText;
    EXPECT_EQ(res.mType, c.mType) << c.mText;
    if (c.mEnd) {
      EXPECT_TRUE(res.mHasRange) << c.mText;
      EXPECT_EQ(res.mStart, c.mStart) << c.mText;
      EXPECT_EQ(res.mEnd, c.mEnd) << c.mText;
    }
    EXPECT_EQ(Formula_Of(it.mA), "[Cost] * 2") << c.mText;
    EXPECT_EQ(it.mA->Fld_Get_DTyp(), DTyp_Double) << c.mText;
  }
  Disp_Obj(it.mDB);
}

TEST(CalcSetup, TheFieldAndItsDependentsAreUnavailable) {
  Items it = Make_Items();
  cVLT *deps = CalcSetup_New_Dependents(it.mA);
  ASSERT_NE(deps, nullptr);
  EXPECT_EQ(deps->mNumLines, 2);
  struct Case {
    cFld *mFld;
    bool mUnavail;
  } cases[] = {{it.mCost, false}, {it.mA, true}, {it.mB, true}, {it.mC, true}, {it.mD, false}};
  for (const Case &c : cases)
    EXPECT_EQ(CalcSetup_Is_Unavail(it.mA, deps, 1, c.mFld->mFldID), c.mUnavail) << c.mFld->mFldID;
  // The same FldID in another file is another field.
  EXPECT_FALSE(CalcSetup_Is_Unavail(it.mA, deps, 2, it.mB->mFldID));
  Disp_Obj(deps);

  // The end of the chain has no dependents: only itself is refused.
  EXPECT_EQ(CalcSetup_New_Dependents(it.mC), nullptr);
  EXPECT_TRUE(CalcSetup_Is_Unavail(it.mC, nullptr, 1, it.mC->mFldID));
  EXPECT_FALSE(CalcSetup_Is_Unavail(it.mC, nullptr, 1, it.mA->mFldID));

  // A dependent pasted into the formula anyway is a circular reference.
  cStr text("[B] * 2");
  CalcCheck res;
  EXPECT_NE(CalcSetup_Check_Text(it.mA, &text, &res), 0);
  EXPECT_EQ(Formula_Of(it.mA), "[Cost] * 2");
  Disp_Obj(it.mDB);
}

TEST(CalcSetup, CodesTypesAndButtonsNameTheirItems) {
  struct { int16_t mCode, mItem; } msgs[] = {
      {cCalculation::InvalType, 2}, {cCalculation::UnexpectedTok, 6}, {cCalculation::CircularErr, 13},
      {0, 14}, {Lex_QuoteErr, 15}, {Lex_CommentErr, 16}, {CalcSetup_BadType, 21},
      {cCalculation::InternalErr, CalcSetup_Msg_Unknown}, {8, CalcSetup_Msg_Unknown}};
  for (auto &m : msgs) EXPECT_EQ(CalcSetup_Msg_Item(m.mCode), m.mItem) << m.mCode;

  struct { int16_t mDTyp, mFldItem, mResultItem; } types[] = {
      {0, 3, 0}, {DTyp_Text, 4, 2}, {DTyp_Double, 5, 1}, {DTyp_UShort, 8, 0},
      {DTyp_Bool, 9, 0}, {DTyp_Date, 10, 3}, {DTyp_Time, 11, 4}, {9, 3, 0}, {-1, 3, 0}};
  for (auto &t : types) {
    EXPECT_EQ(CalcSetup_Type_Item(t.mDTyp), t.mFldItem) << t.mDTyp;
    EXPECT_EQ(CalcSetup_Result_Item(t.mDTyp), t.mResultItem) << t.mDTyp;
  }

  struct { int16_t mButton; const char *mText; int32_t mCaret; } ops[] = {
      {1, " + ", -1}, {4, " / ", -1}, {5, "\"\"", 1}, {6, "()", 1}};
  for (auto &o : ops) {
    const char *text = nullptr;
    int32_t caret = 0;
    ASSERT_TRUE(CalcSetup_Op_Button(o.mButton, &text, &caret));
    EXPECT_STREQ(text, o.mText);
    EXPECT_EQ(caret, o.mCaret);
  }
  const char *text = nullptr;
  int32_t caret = 0;
  EXPECT_FALSE(CalcSetup_Op_Button(0, &text, &caret));
  EXPECT_FALSE(CalcSetup_Op_Button(7, &text, &caret));
}

}  // namespace

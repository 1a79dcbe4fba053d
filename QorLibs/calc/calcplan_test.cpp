// A formula run from its plan against the same formula walked token by
// token: the same value, or, where the plan gives the formula back, the
// walker's own error and range; and the plan made again when the tokens
// change.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc_testkit.h"
#include "calcplan.h"

namespace {

// Counts every value asked for, given or not.
class cCountingCalc : public cTestCalc {
 public:
  int32_t mAsks = 0;
  bool Calc_Get_VarVal(const CalcToken &aTok, int32_t aTokNum, CalcAtom *a) override {
    if (!mSyntaxOnly) ++mAsks;
    return cTestCalc::Calc_Get_VarVal(aTok, aTokNum, a);
  }
};

struct Outcome {
  bool mOk = false;
  CalcOutcome mRes;
  int32_t mAsks = 0;
};

Outcome Eval_One_Way(cCountingCalc *c, bool aPlan) {
  Outcome o;
  CalcAtom a = c->Calc_New_Atom();
  c->Calc_Reset_Eval();
  c->mAsks = 0;
  if (aPlan) {
    o.mOk = c->Calc_Eval_Formula(&a);
  } else {
    CalcRange r;
    o.mOk = c->Calc_Eval_Expr(&a, &r) && c->Calc_Get_EvalErrCd() == 0;
  }
  o.mAsks = c->mAsks;
  o.mRes.mErr = c->Calc_Get_EvalErrCd();
  c->Calc_Get_ErrPos(&o.mRes.mStart, &o.mRes.mEnd);
  o.mRes.mType = a.DTyp;
  o.mRes.mVal = a.mVal;
  if (a.DTyp == DTyp_Text) o.mRes.mText = Calc_Test_Ascii(a.mStr);
  CalcAtom_Disp(&a);
  return o;
}

bool Same_Value(double a, double b) { return a == b || (a != a && b != b); }

class CalcPlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calc_Test_Init_Styles();
    mCalc = static_cast<cCountingCalc *>(Calc_Finish_New(new cCountingCalc));
    ASSERT_NE(mCalc, nullptr);
  }
  void TearDown() override { Disp_Obj(mCalc); }
  void Set(const std::string &aFormula) {
    Calc_Test_Set(mCalc, aFormula);
    ASSERT_EQ(mCalc->_Build_TokenTbl(), 0) << aFormula;
  }
  cCountingCalc *mCalc = nullptr;
};

std::string Long_Sum(int aTerms) {
  std::string s = "[N]";
  for (int i = 1; i < aTerms; ++i) s += " + 1";
  return s;
}

// Plan: whether the formula runs from a plan to the end on every record
// below (each of its variables then asked for once).
struct Case {
  std::string mFormula;
  bool mPlan;
};

TEST_F(CalcPlanTest, SameOutcomeAsTheWalker) {
  const Case cases[] = {
      {"[N] * [M] + 2", true},
      {"[N] - [M] - 1", true},           // left to right
      {"-[N] + 3", true},                // the minus takes the whole expression
      {"2 + -[N] * 2", true},
      {"([N] + 1) * ([M] - 1) / 4", true},
      {"[N] > [M] Or [B]", true},
      {"Not [B] And [N] <= [M]", true},
      {"[N] = [M]", true},
      {"[N] <> [M]", true},
      {"[E] * 2 + [N]", true},           // a blank operand
      {"[N] / 0", true},                 // not finite: the blank
      {"[D] + [N]", true},
      {"[D] - [F]", true},
      {"[T] + 30", true},
      {"[Z] Or [B]", true},
      {"(((((((([N]))))))))", false},    // nested deeper than a plan holds
      {Long_Sum(16), true},
      {Long_Sum(17), false},             // more tokens than a plan holds
      {"[S] + 1", false},                // texts are the walker's
      {"[R] + \"!\"", false},
      {"[N] + \"x\"", false},
      {"\"a\" = [S]", false},
      {"[N] * [B]", false},              // refused types: the walker's error and range
      {"[V] + 1", false},                // a value that cannot be given
      {"[N] + (1", false},               // no closing parenthesis
      {"[N] +", false},
      {"Abs([N]) + 1", false},           // functions read their own arguments
      {"1 + Abs(-[N])", false},
  };
  const CalcTestRec recs[] = {
      {4, 2.5, "Hello", 7305, 600, true},
      {-3, 0, "", 0, 0, false},
      {1e308, 1e308, "x", -1, 1439, true},
  };
  for (const Case &c : cases) {
    Set(c.mFormula);
    for (const CalcTestRec &rec : recs) {
      mCalc->mRec = rec;
      Outcome walked = Eval_One_Way(mCalc, false), planned = Eval_One_Way(mCalc, true);
      SCOPED_TRACE(c.mFormula + " with N = " + std::to_string(rec.mN));
      EXPECT_EQ(planned.mOk, walked.mOk);
      EXPECT_EQ(planned.mRes.mErr, walked.mRes.mErr);
      EXPECT_EQ(planned.mRes.mStart, walked.mRes.mStart);
      EXPECT_EQ(planned.mRes.mEnd, walked.mRes.mEnd);
      EXPECT_EQ(planned.mRes.mType, walked.mRes.mType);
      EXPECT_TRUE(Same_Value(planned.mRes.mVal, walked.mRes.mVal)) << planned.mRes.mVal << " " << walked.mRes.mVal;
      EXPECT_EQ(planned.mRes.mText, walked.mRes.mText);
      EXPECT_EQ(mCalc->mPlan.mState == CalcPlan_Ready && planned.mAsks == walked.mAsks, c.mPlan)
          << "plan state " << int(mCalc->mPlan.mState) << ", reads " << planned.mAsks << " against "
          << walked.mAsks;
    }
  }
}

// The plan keeps token numbers, not values: a formula replaced by another
// of the same tokens, by one of other operators, or by a longer one, runs
// as the new formula on its first evaluation, also when the plan of the
// formula before was held (checked once for a run of evaluations).
TEST_F(CalcPlanTest, MadeAgainWhenTheTokensChange) {
  mCalc->mRec = {4, 2.5, "", 0, 0, false};
  const struct {
    const char *mFormula;
    double mValue;
  } steps[] = {
      {"[N] + 1", 5}, {"[N] + 2", 6}, {"[M] + 2", 4.5}, {"[M] * 2", 5}, {"[M] * 2 - [N]", 1}, {"[N]", 4},
  };
  for (bool held : {false, true}) {
    for (const auto &s : steps) {
      SCOPED_TRACE(std::string(s.mFormula) + (held ? ", the plan before held" : ""));
      Set(s.mFormula);
      for (int run = 0; run < 2; ++run) {
        Outcome o = Eval_One_Way(mCalc, true);
        EXPECT_TRUE(o.mOk);
        EXPECT_EQ(o.mRes.mVal, s.mValue);
        EXPECT_EQ(mCalc->mPlan.mState, CalcPlan_Ready);
      }
      mCalc->Calc_Hold_Plan(held);
    }
    mCalc->Calc_Hold_Plan(false);
  }
}

// Syntax-only evaluation settles a type and reads no value: it never runs
// from a plan, nor does an evaluation that has already begun.
TEST_F(CalcPlanTest, OnlyAFreshValueEvaluationRunsFromThePlan) {
  Set("[N] * 2");
  mCalc->mRec = {4, 0, "", 0, 0, false};
  CalcAtom a = mCalc->Calc_New_Atom();
  mCalc->Calc_Reset_Eval();
  mCalc->Calc_Set_SyntaxOnly(true);
  CalcAtom_Init(&a, true);
  EXPECT_TRUE(mCalc->Calc_Eval_Formula(&a));
  EXPECT_EQ(a.DTyp, DTyp_Double);
  EXPECT_EQ(mCalc->mAsks, 0);
  EXPECT_EQ(mCalc->mPlan.mState, CalcPlan_None);
  CalcAtom_Disp(&a);
}

}  // namespace

// Formulas end to end: tokenizing, the syntax check and the evaluation
// against the test owner's record, as one table of formulas with their
// results or their error codes and ranges.
#include <gtest/gtest.h>

#include <cmath>

#include "calc_testkit.h"
#include "calclex.h"
#include "datetime.h"
#include "os.h"
#include "rwbf.h"

namespace {

constexpr double kBlank = NilDouble;

struct Row {
  const char *mFormula;
  int16_t mType;      // result type
  double mNum;        // value of every type but Text
  const char *mText;  // value of Text
};

class CalcFormula : public ::testing::Test {
 protected:
  void SetUp() override {
    Calc_Test_Init_Styles();
    mCalc = static_cast<cTestCalc *>(Calc_Finish_New(new cTestCalc));
    ASSERT_NE(mCalc, nullptr);
    mCalc->mRec = {4, 2.5, "Hello World", 7305, 600, true};
  }
  void TearDown() override { Disp_Obj(mCalc); }
  cTestCalc *mCalc = nullptr;
};

void Expect_Row(cTestCalc *c, const Row &r) {
  CalcOutcome o = Calc_Test_Run(c, r.mFormula);
  ASSERT_EQ(o.mErr, 0) << r.mFormula << " range " << o.mStart << ".." << o.mEnd;
  EXPECT_EQ(o.mType, r.mType) << r.mFormula;
  EXPECT_EQ(o.mSynType, r.mType) << r.mFormula << " (syntax-only type)";
  if (r.mType == DTyp_Text) EXPECT_EQ(o.mText, r.mText) << r.mFormula;
  else if (r.mNum == kBlank) EXPECT_TRUE(o.mVal == kBlank || o.mVal == NilShort || o.mVal == NilLong) << r.mFormula << " = " << o.mVal;
  else EXPECT_NEAR(o.mVal, r.mNum, 1e-9 * (1 + std::fabs(r.mNum))) << r.mFormula;
}

// Every operator, the precedence rules and the blank rules of the atom.
TEST_F(CalcFormula, Operators) {
  static const Row kRows[] = {
      {"1 + 2 * 3", DTyp_Double, 7, ""},
      {"(1 + 2) * 3", DTyp_Double, 9, ""},
      {"10 - 2 - 3", DTyp_Double, 5, ""},
      {"8 / 2 / 2", DTyp_Double, 2, ""},
      {"-2 + 3", DTyp_Double, -5, ""},
      {"3 + -2", DTyp_Double, 1, ""},
      {"-(2) + 3", DTyp_Double, -5, ""},
      {"3 * -2", DTyp_Double, -6, ""},
      {"1 -2", DTyp_Double, -1, ""},
      {"1 2", DTyp_Double, 1, ""},
      {"True Or False And False", DTyp_Bool, 0, ""},
      {"True | False & True", DTyp_Bool, 1, ""},
      {"1 < 2 = True", DTyp_Bool, 1, ""},
      {"Not True Or True", DTyp_Bool, 0, ""},
      {"!False", DTyp_Bool, 1, ""},
      {"Not 1", DTyp_Double, -1, ""},
      {"2 = 2", DTyp_Bool, 1, ""},
      {"2 <> 2", DTyp_Bool, 0, ""},
      {"2 != 3", DTyp_Bool, 1, ""},
      {"2 >< 3", DTyp_Bool, 1, ""},
      {"3 > 2", DTyp_Bool, 1, ""},
      {"2 >= 2", DTyp_Bool, 1, ""},
      {"2 => 3", DTyp_Bool, 0, ""},
      {"2 < 3", DTyp_Bool, 1, ""},
      {"3 <= 2", DTyp_Bool, 0, ""},
      {"3 =< 3", DTyp_Bool, 1, ""},
      {"10 / 0", DTyp_Double, kBlank, ""},
      {"0 / 10", DTyp_Double, 0, ""},
      {"[E] + 5", DTyp_Double, 5, ""},
      {"[E] * 3", DTyp_Double, 0, ""},
      {"[F] + 5", DTyp_Date, kBlank, ""},
      {"5 + [F]", DTyp_Date, kBlank, ""},
      {"[F] - 5", DTyp_Date, kBlank, ""},
      {"[D] + 1", DTyp_Date, 7306, ""},
      {"1 + [D]", DTyp_Date, 7306, ""},
      {"[D] - 5", DTyp_Date, 7300, ""},
      {"[D] - Date(1, 1, 1999)", DTyp_Double, 364, ""},
      {"[D] - [F]", DTyp_Double, kBlank, ""},
      {"[T] + 30", DTyp_Time, 630, ""},
      {"[T] - 30", DTyp_Time, 570, ""},
      {"[T] - Time(9, 0)", DTyp_Double, 60, ""},
      {"\"abc\" = \"ABC\"", DTyp_Bool, 1, ""},
      {"\"abc\" < \"abd\"", DTyp_Bool, 1, ""},
      {"\"abc\" + 2.5", DTyp_Text, 0, "abc2.50"},
      {"2.5 + \"x\"", DTyp_Text, 0, "2.50x"},
      {"True + \"x\"", DTyp_Text, 0, "Truex"},
      {"\"n\" + [E]", DTyp_Text, 0, "n"},
      {"[S] + [D]", DTyp_Text, 0, "Hello World12/31/99"},
      {"[S] + [T]", DTyp_Text, 0, "Hello World10:00 AM"},
      {"[N] * [M] + [S]", DTyp_Text, 0, "10.00Hello World"},
      {"[R] + \"!\"", DTyp_Text, 0, "Hello World!"},
      {"[R] = [S]", DTyp_Bool, 1, ""},
      {"[E] < 1", DTyp_Bool, 1, ""},
      {"[E] > -1", DTyp_Bool, 0, ""},
      {"[E] = [E]", DTyp_Bool, 1, ""},
      {"[E] = 0", DTyp_Bool, 0, ""},
      {"[E] >= 1", DTyp_Bool, 0, ""},
      {"[D] > Date(1, 1, 1999)", DTyp_Bool, 1, ""},
      {"[T] < Time(9, 0)", DTyp_Bool, 0, ""},
      {"True > False", DTyp_Bool, 1, ""},
      {"False >= True", DTyp_Bool, 0, ""},
      {"Not [Z]", DTyp_Bool, 1, ""},
      // A blank Bool counts as false in Or and And, as it does for Not.
      {"[Z] Or False", DTyp_Bool, 0, ""},
      {"[Z] Or True", DTyp_Bool, 1, ""},
      {"[Z] And True", DTyp_Bool, 0, ""},
      {"[B] And True", DTyp_Bool, 1, ""},
      {"(1 + 2) * (3 + 4) - 5 / (1 + 1)", DTyp_Double, 18.5, ""},
      {"{note} 1 /* two */ + // three\n 2", DTyp_Double, 3, ""},
  };
  for (const Row &r : kRows) Expect_Row(mCalc, r);
}

// All 66 functions, with the edge cases their rules name.
TEST_F(CalcFormula, Functions) {
  static const Row kRows[] = {
      {"Min(3, 1, 2)", DTyp_Double, 1, ""},
      {"Min(1, -2)", DTyp_Double, -2, ""},
      {"Min(NullNum(), 4, NullNum(), 2)", DTyp_Double, 2, ""},
      {"Max(\"ab\", \"AB\")", DTyp_Text, 0, "ab"},
      {"Min(\"b\", \"a\", \"c\")", DTyp_Text, 0, "a"},
      {"Max(Date(1, 1, 2000), Date(1, 1, 1999))", DTyp_Date, 7306, ""},
      {"Ave(2, NullNum(), 4)", DTyp_Double, 3, ""},
      {"Ave(NullNum(), 4)", DTyp_Double, 2, ""},
      {"Ave(NullNum(), NullNum())", DTyp_Double, kBlank, ""},
      {"AveDev(1, 2, 3, NullNum())", DTyp_Double, 2.0 / 3, ""},
      {"AveDev(NullNum(), 2)", DTyp_Double, kBlank, ""},
      {"StdDev(2, 4, 4, 4, 5, 5, 7, 9)", DTyp_Double, 2.1380899353, ""},
      // Fewer than two values have no sample deviation.
      {"StdDev(1, NullNum())", DTyp_Double, kBlank, ""},
      {"StdDev(NullNum(), 1, 2)", DTyp_Double, kBlank, ""},
      {"If(1 > 2, 1, 2)", DTyp_Double, 2, ""},
      {"If(True, \"a\", \"b\")", DTyp_Text, 0, "a"},
      {"If([Z], 1, 2)", DTyp_Double, kBlank, ""},
      // The branch not taken is only checked, so its division never runs.
      {"If(True, 1, Div(1, 0))", DTyp_Double, 1, ""},
      {"Abs(-3)", DTyp_Double, 3, ""},
      {"Abs(NullNum())", DTyp_Double, kBlank, ""},
      {"NumChars(\"abc\")", DTyp_Double, 3, ""},
      {"NumChars([R])", DTyp_Double, 11, ""},
      {"ToUpper([R])", DTyp_Text, 0, "HELLO WORLD"},
      {"Mid([R], 7, 3)", DTyp_Text, 0, "Wor"},
      {"Even(3, False)", DTyp_Double, 2, ""},
      {"Even(3, True)", DTyp_Double, 4, ""},
      {"Even(-3, False)", DTyp_Double, -4, ""},
      {"Odd(4, True)", DTyp_Double, 5, ""},
      {"Odd(4, False)", DTyp_Double, 3, ""},
      {"Odd(4, [Z])", DTyp_Double, kBlank, ""},
      {"IsEven(4)", DTyp_Bool, 1, ""},
      {"IsOdd(4)", DTyp_Bool, 0, ""},
      {"IsEven(NullNum())", DTyp_Bool, 0, ""},
      {"Div(7, 2)", DTyp_Double, 3, ""},
      {"Div(-7, 2)", DTyp_Double, -3, ""},
      {"Mod(-7, 2)", DTyp_Double, -1, ""},
      {"Div(7.5, 2)", DTyp_Double, kBlank, ""},
      {"Div(5, NullNum())", DTyp_Double, 5, ""},
      {"Div(NullNum(), 5)", DTyp_Double, kBlank, ""},
      // No integer division ever traps.
      {"Div(1, 0)", DTyp_Double, kBlank, ""},
      {"Mod(7, 0)", DTyp_Double, kBlank, ""},
      {"Div(-2147483648, -1)", DTyp_Double, kBlank, ""},
      {"Mod(-2147483648, -1)", DTyp_Double, kBlank, ""},
      {"Div(10000000000, 3)", DTyp_Double, kBlank, ""},
      {"IsInt(2.5)", DTyp_Bool, 0, ""},
      {"IsInt(3)", DTyp_Bool, 1, ""},
      {"ToLower(\"AbC\")", DTyp_Text, 0, "abc"},
      {"ToUpper(\"AbC\")", DTyp_Text, 0, "ABC"},
      {"Proper(\"hello big world\")", DTyp_Text, 0, "Hello Big World"},
      {"Right(\"abcdef\", 2)", DTyp_Text, 0, "ef"},
      {"Right(\"abc\", 99)", DTyp_Text, 0, "abc"},
      {"Left(\"abcdef\", 2)", DTyp_Text, 0, "ab"},
      {"Left(\"abc\", -1)", DTyp_Text, 0, ""},
      {"RightWords(\"one two three four\", 2)", DTyp_Text, 0, "three four"},
      {"LeftWords(\"one two three four\", 2)", DTyp_Text, 0, "one two"},
      {"LeftWords(\"one two\", 9)", DTyp_Text, 0, "one two"},
      // LeftWords runs from the start of the text, RightWords to its end.
      {"LeftWords(\"  hello world\", 1)", DTyp_Text, 0, "  hello"},
      {"LeftWords(\"  hello world\", 0)", DTyp_Text, 0, ""},
      {"RightWords(\"hello world  \", 1)", DTyp_Text, 0, "world  "},
      {"Mid(\"abcdef\", 2, 3)", DTyp_Text, 0, "bcd"},
      {"Mid(\"abc\", 0, 99)", DTyp_Text, 0, "abc"},
      {"MidWords(\"one two three four\", 2, 2)", DTyp_Text, 0, "two three"},
      {"MidWords(\"one two\", 3, 1)", DTyp_Text, 0, ""},
      {"Trim(\"  ab c  \")", DTyp_Text, 0, "ab c"},
      {"Find(\"Hello\", \"LL\", 1)", DTyp_Bool, 1, ""},
      {"Find(\"Hello\", \"x\", 1)", DTyp_Bool, 0, ""},
      {"NumWords(\"it's a well-known fact\")", DTyp_Double, 4, ""},
      {"NumWords(\"one two\" + \"\r\" + \"three\")", DTyp_Double, 2, ""},
      {"Replace(\"abcdef\", 1, 2, \"XY\")", DTyp_Text, 0, "aXYdef"},
      {"Replace(\"ab\", -5, 100, \"X\")", DTyp_Text, 0, "X"},
      {"Replace(\"ab\", NullNum(), 1, \"X\")", DTyp_Text, 0, ""},
      {"Sin(0)", DTyp_Double, 0, ""},
      {"Cos(0)", DTyp_Double, 1, ""},
      {"Tan(0)", DTyp_Double, 0, ""},
      {"Exp(0)", DTyp_Double, 1, ""},
      {"Exp(1000)", DTyp_Double, kBlank, ""},
      {"Ln(1)", DTyp_Double, 0, ""},
      {"Ln(0)", DTyp_Double, kBlank, ""},
      {"Log(100)", DTyp_Double, 2, ""},
      {"Log(-1)", DTyp_Double, kBlank, ""},
      {"Sqrt(9)", DTyp_Double, 3, ""},
      {"Sqrt(-1)", DTyp_Double, kBlank, ""},
      {"Fact(5)", DTyp_Double, 120, ""},
      {"Fact(0)", DTyp_Double, 1, ""},
      {"Fact(171)", DTyp_Double, kBlank, ""},
      {"Month(Date(5, 3, 2000))", DTyp_Double, 3, ""},
      {"Month([F])", DTyp_Double, kBlank, ""},
      {"MonthName(Date(5, 3, 2000))", DTyp_Text, 0, "March"},
      {"MonthName(Date(5, 3, 2000), 1)", DTyp_Text, 0, "M"},
      {"MonthName(Date(5, 3, 2000), 2)", DTyp_Text, 0, "Mar"},
      {"MonthName([F])", DTyp_Text, 0, ""},
      {"Day(Date(5, 3, 2000))", DTyp_Double, 5, ""},
      {"DayOfWeek(Date(5, 3, 2000))", DTyp_Double, 1, ""},
      {"DayOfWeekName(Date(6, 3, 2000))", DTyp_Text, 0, "Monday"},
      {"DayOfWeekName(Date(6, 3, 2000), 1)", DTyp_Text, 0, "M"},
      {"Year(Date(5, 3, 2000))", DTyp_Double, 2000, ""},
      {"Year(Date(5, 3, 1999), 1)", DTyp_Double, 99, ""},
      {"Date(31, 12, 99)", DTyp_Date, 7305, ""},
      {"Date(1, 1, 5)", DTyp_Date, 9133, ""},
      {"Date(1, 13, 2000)", DTyp_Date, kBlank, ""},
      {"Date(NullNum(), 1, 2000)", DTyp_Date, kBlank, ""},
      {"Duration(Date(1, 1, 2000), Date(3, 1, 2000))", DTyp_Double, 2, ""},
      {"TextToDate(\"3/5/2000\")", DTyp_Date, 7370, ""},
      {"TextToDate(\"x\")", DTyp_Date, kBlank, ""},
      {"TextToNum(\"1,234.5\")", DTyp_Double, 1234.5, ""},
      {"TextToNum(\"abc\")", DTyp_Double, kBlank, ""},
      {"TextToTime(\"1:30 PM\")", DTyp_Time, 810, ""},
      {"DateToText(Date(5, 3, 2000))", DTyp_Text, 0, "Mar 5, 2000"},
      {"DateToText(Date(5, 3, 2000), 1)", DTyp_Text, 0, "3/5/00"},
      {"DateToText(Date(5, 3, 2000), 2)", DTyp_Text, 0, "March 5, 2000"},
      {"DateToText(Date(5, 3, 2000), 3)", DTyp_Text, 0, "Sunday, March 05, 2000"},
      {"DateToText([F])", DTyp_Text, 0, ""},
      {"NumToText(1234.5)", DTyp_Text, 0, "1,234.50"},
      {"NumToText(-1234.5, 1, False, True, True, True)", DTyp_Text, 0, "($1,234.5)"},
      {"NumToText(25, 0, True, False, False, False)", DTyp_Text, 0, "25%"},
      {"NumToText(NullNum())", DTyp_Text, 0, ""},
      {"NumToText(1, 2, [Z], False, False, False)", DTyp_Text, 0, ""},
      {"TimeToText(Time(13, 5))", DTyp_Text, 0, "1:05 PM"},
      {"TimeToText(Time(13, 5), False)", DTyp_Text, 0, "13:05 hr"},
      {"TextIsDate(\"3/5/2000\")", DTyp_Bool, 1, ""},
      {"TextIsNum(\"12\")", DTyp_Bool, 1, ""},
      {"TextIsTime(\"25:00\")", DTyp_Bool, 0, ""},
      {"NullNum()", DTyp_Double, kBlank, ""},
      {"IsNull(NullNum())", DTyp_Bool, 1, ""},
      {"IsNull(\"\")", DTyp_Bool, 0, ""},
      {"IsNull([F])", DTyp_Bool, 1, ""},
      {"Time(12, 30, True)", DTyp_Time, 30, ""},
      {"Time(1, 30, False)", DTyp_Time, 810, ""},
      {"Time(13, 0, False)", DTyp_Time, kBlank, ""},
      {"Time(24, 0)", DTyp_Time, 1440, ""},
      {"Time(10, 60)", DTyp_Time, kBlank, ""},
      {"Time(10, 30, [Z])", DTyp_Time, kBlank, ""},
      {"TimeToText(Time(13, 5), [Z])", DTyp_Text, 0, ""},
      {"Year(Date(5, 3, 2000), NullNum())", DTyp_Double, kBlank, ""},
      {"PV(0, 10, -100, 0, False)", DTyp_Double, 1000, ""},
      {"PV(0.1, 2, -100, 0, False)", DTyp_Double, 173.553719008, ""},
      {"FV(0, 10, -100, 0, False)", DTyp_Double, 1000, ""},
      {"FV(0.1, 2, -100, 0, True)", DTyp_Double, 231, ""},
      {"Pmt(0.1, 2, 100, 0, False)", DTyp_Double, -57.619047619, ""},
      {"Pmt(0, 0, 100, 0, False)", DTyp_Double, kBlank, ""},
      {"PV(0.1, 2, NullNum(), 0, False)", DTyp_Double, kBlank, ""},
      {"FileDate()", DTyp_Date, 9862, ""},
      {"FileTime()", DTyp_Time, 615, ""},
      {"FindPos(\"abcabc\", \"C\", 3)", DTyp_Double, 3, ""},
      {"FindPos(\"abcabc\", \"C\", 4)", DTyp_Double, 6, ""},
      {"FindPos(\"abcabc\", \"C\", 7)", DTyp_Double, 0, ""},
      {"Duration(Date(1, 1, 2000), Date(1, 1, 2001))", DTyp_Double, 366, ""},
      {"Round(2.5)", DTyp_Double, 3, ""},
      {"Round(-2.5)", DTyp_Double, -3, ""},
      {"Trunc(-2.7)", DTyp_Double, -2, ""},
      {"Power(2, 10)", DTyp_Double, 1024, ""},
      {"Power(2, NullNum())", DTyp_Double, kBlank, ""},
      {"Power(-8, 0.5)", DTyp_Double, kBlank, ""},
  };
  for (const Row &r : kRows) Expect_Row(mCalc, r);
}

struct ErrRow {
  const char *mFormula;
  int16_t mErr;
  int32_t mStart, mEnd;
};

// Every error code the engine sets, with the range of the first error.
TEST_F(CalcFormula, Errors) {
  static const ErrRow kRows[] = {
      {"\"abc", Lex_QuoteErr, 0, 4},
      {"1 + {abc", Lex_CommentErr, 4, 8},
      {"1 /* x", Lex_CommentErr, 2, 6},
      {"[abc", Lex_VarErr, 0, 4},
      {"Andy", Lex_VarErr, 0, 4},
      {"1.2.3", Lex_VarErr, 0, 5},
      {"1e5", Lex_VarErr, 0, 3},
      {"Abs (1)", Lex_VarErr, 0, 3},
      {"[Q]", Lex_VarErr, 1, 2},
      {"1 # 2", Lex_InvalChar, 2, 3},
      {"Foo(1)", Lex_InvalChar, 0, 4},
      {".", Lex_UnknownErr, 0, 1},
      {"1 + \"a\" - 1", cCalculation::TypeMismatch, 0, 11},
      {"\"a\" - 1", cCalculation::TypeMismatch, 0, 7},
      {"5 - [D]", cCalculation::TypeMismatch, 0, 7},
      {"\"x\" + True", cCalculation::TypeMismatch, 0, 10},
      {"2 * (1 = 1)", cCalculation::TypeMismatch, 0, 11},
      {"1 And True", cCalculation::TypeMismatch, 0, 10},
      {"1 = \"1\"", cCalculation::TypeMismatch, 0, 7},
      {"- \"a\"", cCalculation::TypeMismatch, 0, 5},
      {"Min(1, \"a\")", cCalculation::TypeMismatch, 7, 10},
      {"If(True, 1, \"a\")", cCalculation::TypeMismatch, 0, 15},
      {"(1", cCalculation::CloseParen, 0, 2},
      {"Abs(1", cCalculation::CloseParen, 0, 5},
      {"Abs(1 2)", cCalculation::CloseParen, 0, 5},
      {"Month(Date(5, 3, 2000), 1)", cCalculation::CloseParen, 0, 22},
      // a closing parenthesis with no opening one is refused where it stands
      {"1)", cCalculation::CloseParen, 1, 2},
      {"(1))", cCalculation::CloseParen, 3, 4},
      {"Abs(1)) + 2", cCalculation::CloseParen, 6, 7},
      {"1 2)", cCalculation::CloseParen, 3, 4},
      {"", cCalculation::UnexpectedTok, -1, -1},
      {"(", cCalculation::UnexpectedTok, -1, -1},
      {"1 +", cCalculation::UnexpectedTok, -1, -1},
      {"* 2", cCalculation::UnexpectedTok, 0, 1},
      {"Min(1)", cCalculation::UnexpectedTok, 5, 6},
      {"If(True, 1 > 2, False)", cCalculation::UnexpectedTok, 11, 12},
      {"Abs(\"a\")", cCalculation::InvalType, 4, 7},
      {"Min(True, False)", cCalculation::InvalType, 4, 8},
      {"If(1, 2, 3)", cCalculation::InvalType, 3, 4},
      {"Left(\"a\", \"b\")", cCalculation::InvalType, 10, 13},
      {"[V]", cCalculation::VarConv, 0, 3},
      {"Duration(1, 2)", cCalculation::FunctErr, 0, 9},
  };
  for (const ErrRow &r : kRows) {
    CalcOutcome o = Calc_Test_Run(mCalc, r.mFormula);
    EXPECT_EQ(o.mErr, r.mErr) << r.mFormula;
    EXPECT_EQ(o.mStart, r.mStart) << r.mFormula;
    EXPECT_EQ(o.mEnd, r.mEnd) << r.mFormula;
    EXPECT_EQ(mCalc->Calc_Get_ResultType(), 0) << r.mFormula;
  }
}

// Month, Day and DayOfWeek take no format: a second argument fails the call
// with CloseParen, yet the function has still computed its value.
TEST_F(CalcFormula, DatePartsComputeBesideAStrayArgument) {
  const struct {
    const char *mFormula;
    int16_t mId;
    double mVal;
  } kRows[] = {{"Month([D], 1)", 36, 12}, {"Day([D], 1)", 38, 31}, {"DayOfWeek([D], 1)", 39, 6}};
  for (const auto &r : kRows) {
    Calc_Test_Set(mCalc, r.mFormula);
    ASSERT_EQ(mCalc->_Build_TokenTbl(), 0) << r.mFormula;
    mCalc->Calc_Reset_Eval();
    ASSERT_TRUE(mCalc->Calc_Next_Token());   // the function token
    CalcAtom a;
    CalcAtom_Init(&a, false);
    EXPECT_FALSE(mCalc->Calc_Dispatch_Funct(r.mId, &a)) << r.mFormula;
    EXPECT_EQ(mCalc->Calc_Get_EvalErrCd(), cCalculation::CloseParen) << r.mFormula;
    EXPECT_EQ(a.DTyp, DTyp_Double) << r.mFormula;
    EXPECT_EQ(a.mVal, r.mVal) << r.mFormula;
    CalcAtom_Disp(&a);
  }
}

// The base formula binds no names and offers neither Duration nor FileDate.
TEST(CalcBase, OwnerlessErrors) {
  cCalculation *c = Calc_Finish_New(new cCalculation);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->_Build_TokenTbl(), Lex_UnknownErr);   // never given a text
  const ErrRow kRows[] = {
      {"[N] + 1", Lex_UnknownErr, 1, 2},
      {"FileDate()", cCalculation::InternalErr, 0, 0},
      {"Duration(Date(1, 1, 2000), 1)", cCalculation::FunctErr, 0, 9},
  };
  for (const ErrRow &r : kRows) {
    CalcOutcome o = Calc_Test_Run(c, r.mFormula);
    EXPECT_EQ(o.mErr, r.mErr) << r.mFormula;
    EXPECT_EQ(c->mErrStart, r.mStart) << r.mFormula;
    EXPECT_EQ(c->mErrEnd, r.mEnd) << r.mFormula;
  }
  cStr name;
  Calc_Get_ErrName(cCalculation::InternalErr, &name);
  EXPECT_EQ(Calc_Test_Ascii(&name), "InternalErr");
  Calc_Get_ErrName(-13, &name);
  EXPECT_EQ(Calc_Test_Ascii(&name), "Unknown");
  Disp_Obj(c);
}

// What the base offers an owner: the stale text, the current date and time
// for FileDate and FileTime, and the weekday from Sunday.
TEST(CalcBase, OwnerServices) {
  cCalculation *c = Calc_Finish_New(new cCalculation);
  CalcAtom a;
  CalcAtom_Init(&a, false);
  EXPECT_TRUE(c->Calc_Set_StaleText(&a));
  EXPECT_EQ(Calc_Test_Ascii(a.mStr), "---");
  ASSERT_TRUE(c->Calc_Eval_NowDateTime(&a, 59));
  EXPECT_EQ(a.DTyp, DTyp_Date);
  EXPECT_EQ(a.mStr, nullptr);
  EXPECT_NEAR(a.mVal, Date_Get_Today(), 1);
  ASSERT_TRUE(c->Calc_Eval_NowDateTime(&a, 60));
  EXPECT_EQ(a.DTyp, DTyp_Time);
  EXPECT_GE(a.mVal, 0);
  EXPECT_LE(a.mVal, 1440);
  EXPECT_EQ(c->Calc_Get_DayOfWeek(Date_MDY_To_DayNum(3, 5, 2000)), 1);
  EXPECT_FALSE(c->Calc_Set_SyntaxOnly(true));
  EXPECT_TRUE(c->Calc_Set_SyntaxOnly(false));
  CalcAtom_Disp(&a);
  Disp_Obj(c);
}

// Errors that no formula text reaches: a constant without its value, an
// unknown function id and a read past the end (a damaged token table or an
// owner that reads too far).
TEST(CalcBase, DamagedTokenTable) {
  cCalculation *c = Calc_Finish_New(new cCalculation);
  CalcAtom a;
  CalcAtom_Init(&a, false);
  CalcRange r;
  c->Calc_Add_Token({Tok_Const, Const_Num}, -1, -1);
  c->Calc_Reset_Eval();
  EXPECT_FALSE(c->Calc_Eval_Expr(&a, &r));
  EXPECT_EQ(c->Calc_Get_EvalErrCd(), cCalculation::ValConv);
  c->Calc_Clear_Tokens();
  c->Calc_Add_Token({Tok_Funct, 67}, -1, -1);
  c->Calc_Reset_Eval();
  EXPECT_FALSE(c->Calc_Eval_Expr(&a, &r));
  EXPECT_EQ(c->Calc_Get_EvalErrCd(), cCalculation::FunctErr);
  c->Calc_Reset_Eval();
  EXPECT_TRUE(c->Calc_Next_Token());    // token 1
  EXPECT_TRUE(c->Calc_Next_Token());    // one past the end
  EXPECT_EQ(c->mCurType, 0);
  EXPECT_FALSE(c->Calc_Next_Token());
  EXPECT_EQ(c->Calc_Get_EvalErrCd(), cCalculation::OutOfToks);
  CalcAtom_Disp(&a);
  Disp_Obj(c);
}

// Nesting deeper than the limit is refused with ExpErr, not a stack overflow.
TEST_F(CalcFormula, DeepNestingIsRefused) {
  const std::pair<std::string, std::string> kShapes[] = {{"(", ")"}, {"-", ""}, {"Abs(", ")"}, {"Not ", ""}};
  for (const auto &s : kShapes) {
    std::string ok, deep;
    for (int i = 0; i < 150; i++) ok += s.first;
    ok += "1";
    for (int i = 0; i < 150; i++) ok += s.second;
    CalcOutcome o = Calc_Test_Run(mCalc, ok);
    EXPECT_EQ(o.mErr, 0) << s.first;
    for (int i = 0; i < 5000; i++) deep += s.first;
    deep += "1";
    for (int i = 0; i < 5000; i++) deep += s.second;
    o = Calc_Test_Run(mCalc, deep);
    EXPECT_EQ(o.mErr, cCalculation::ExpErr) << s.first;
  }
}

// Syntax-only mode reads no field value and only settles the type.
TEST_F(CalcFormula, SyntaxOnlyReadsNoValues) {
  Calc_Test_Set(mCalc, "[N] / [M] + [D] - [D]");
  ASSERT_EQ(mCalc->_Build_TokenTbl(), 0);
  ASSERT_TRUE(mCalc->Calc_Evaluate());
  EXPECT_EQ(mCalc->Calc_Get_ResultType(), DTyp_Double);
  EXPECT_EQ(mCalc->mVarReads, 0);
}

// Text constants and results keep their real length, past 255 characters.
TEST_F(CalcFormula, LongTexts) {
  std::string big(300, 'x');
  CalcOutcome o = Calc_Test_Run(mCalc, "\"" + big + "\"");
  EXPECT_EQ(o.mText, big);
  o = Calc_Test_Run(mCalc, "Replace(\"" + big + "\", 0, 1, \"" + big + "\")");
  EXPECT_EQ(o.mText.size(), 599u);
  o = Calc_Test_Run(mCalc, "NumChars(\"" + big + "\" + \"" + big + "\")");
  EXPECT_EQ(o.mVal, 600);
}

// The longest formulas: a token table one short of 32767 tokens evaluates,
// one more token is refused while tokenizing.
TEST_F(CalcFormula, LongestFormulas) {
  std::string most = "1";
  while (most.size() + 2 <= static_cast<size_t>(Calc_MaxTokens)) most += "+1";
  CalcOutcome o = Calc_Test_Run(mCalc, most);
  EXPECT_EQ(o.mErr, 0);
  EXPECT_EQ(o.mVal, static_cast<double>(most.size() + 1) / 2);
  o = Calc_Test_Run(mCalc, most + "+1");
  EXPECT_EQ(o.mErr, Lex_UnknownErr);
  o = Calc_Test_Run(mCalc, std::string(40000, ' ') + "1");
  EXPECT_EQ(o.mErr, Lex_UnknownErr);
}

TEST_F(CalcFormula, TextConstantEscapes) {
  const std::pair<const char *, const char *> kRows[] = {
      {"\"ab\"\"c\"", "ab\"c"},
      {"\"\"\"\"\"\"", "\"\""},
      {"\"a\\\"b\"", "a\\\"b"},
      {"\"\"", ""},
  };
  for (const auto &r : kRows) {
    CalcOutcome o = Calc_Test_Run(mCalc, r.first);
    EXPECT_EQ(o.mErr, 0) << r.first;
    EXPECT_EQ(o.mText, r.second) << r.first;
  }
}

// The token table: kinds of minus, constants and recorded positions.
TEST_F(CalcFormula, TokenTable) {
  struct TokRow {
    const char *mFormula;
    std::vector<CalcToken> mToks;
  };
  const TokRow kRows[] = {
      {"Min(1, -2)", {{Tok_Funct, 1}, {Tok_Const, 0}, {Tok_Minus, 1}, {Tok_Const, 0}, {Tok_CloseParen, 0}}},
      {"1 -2", {{Tok_Const, 0}, {Tok_Minus, 0}, {Tok_Const, 0}}},
      {"-1", {{Tok_Minus, 1}, {Tok_Const, 0}}},
      {"\"a\" & True Or [N]", {{Tok_Const, 1}, {Tok_And, 0}, {Tok_Const, 2}, {Tok_Or, 0}, {Tok_Var, 0}}},
      {"duration(", {{Tok_Funct, 43}}},
      {"", {}},
  };
  for (const TokRow &r : kRows) {
    Calc_Test_Set(mCalc, r.mFormula);
    ASSERT_EQ(mCalc->_Build_TokenTbl(), 0) << r.mFormula;
    ASSERT_EQ(mCalc->Calc_Num_Tokens(), static_cast<int32_t>(r.mToks.size())) << r.mFormula;
    for (size_t i = 0; i < r.mToks.size(); i++) {
      CalcToken t;
      mCalc->Calc_Get_Token(static_cast<int32_t>(i + 1), &t);
      EXPECT_EQ(t.mType, r.mToks[i].mType) << r.mFormula << " token " << i + 1;
      EXPECT_EQ(t.mKind, r.mToks[i].mKind) << r.mFormula << " token " << i + 1;
    }
  }
  // A text constant's position takes in both quotes.
  Calc_Test_Set(mCalc, "1 + \"ab\"");
  ASSERT_EQ(mCalc->_Build_TokenTbl(), 0);
  mCalc->Calc_Reset_Eval();
  for (int i = 0; i < 3; i++) mCalc->Calc_Next_Token();
  EXPECT_EQ(mCalc->mCurStart, 4);
  EXPECT_EQ(mCalc->mCurLen, 4);
}

TEST_F(CalcFormula, ReplaceText) {
  std::string far(400, ' ');
  Calc_Test_Set(mCalc, "[N] + [N]" + far + "+ [B]");
  cStr from("[N]"), to("[Mx]"), none("[Q]"), last("[B]"), t;
  EXPECT_TRUE(mCalc->Calc_Replace_Text(&from, &to));
  mCalc->Calc_Get_Formula(&t);
  EXPECT_EQ(Calc_Test_Ascii(&t), "[Mx] + [N]" + far + "+ [B]");
  EXPECT_TRUE(mCalc->Calc_Replace_Text(&last, &to));
  mCalc->Calc_Get_Formula(&t);
  EXPECT_EQ(Calc_Test_Ascii(&t), "[Mx] + [N]" + far + "+ [Mx]");
  EXPECT_FALSE(mCalc->Calc_Replace_Text(&none, &to));
}

}  // namespace

namespace {

// The heap refusing at any point of tokenizing, checking, evaluating or
// writing and reading a formula ends in an error or a result, never a crash
// or a leak (the sanitizers watch).
TEST(CalcFaults, EveryAllocationMayFail) {
  Calc_Test_Init_Styles();
  const std::string kFormula = "If([B], Left([S] + \"xyz\", 4), NumToText(Ave(1, [N], 3)))";
  long n = 1;
  for (; n < 2000; n++) {
    cTestCalc *c = static_cast<cTestCalc *>(Calc_Finish_New(new cTestCalc));
    ASSERT_NE(c, nullptr);
    c->mRec = {4, 2.5, "Hello", 7305, 600, true};
    long before = Os_Fault_Calls(Os_Fault_Alloc);
    Os_Fault_Set(Os_Fault_Alloc, n);
    CalcOutcome o = Calc_Test_Run(c, kFormula);
    cMemRWBf *buf = MemRWBf_Make(64, true);
    if (buf) {
      Put_Obj(c, buf);
      buf->mPos = 0;
      cObj *back = buf->RWBf_Get_Obj(Calc_Finish_New(new cTestCalc));
      Disp_Obj(back);
      Disp_Obj(buf);
    }
    bool hit = Os_Fault_Calls(Os_Fault_Alloc) - before >= n;
    Os_Fault_Clear();
    if (o.mErr == 0) {
      EXPECT_EQ(o.mText, "Hell") << "fault " << n;
    }
    Disp_Obj(c);
    if (!hit) break;
  }
  EXPECT_GT(n, 100);   // every allocation of the whole run was refused once
  EXPECT_LT(n, 2000);
}

}  // namespace

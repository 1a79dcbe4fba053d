// The value atom: its type tables for every operator, blank rules, the
// syntax-only mode, the stored forms and the text invariant.
#include <gtest/gtest.h>

#include <cstring>

#include "calc_testkit.h"
#include "calcatom.h"

namespace {

constexpr int16_t T = DTyp_Text, N = DTyp_Double, B = DTyp_Bool, D = DTyp_Date, M = DTyp_Time;

// An atom of a type holding a plain value (text "t" for Text).
CalcAtom Make(int16_t aType, double v, bool aSyntax = false) {
  CalcAtom a;
  CalcAtom_Init(&a, aSyntax);
  CalcAtom_Set_Type(&a, aType);
  if (aType == T) a.mStr->Str_Set_CStr("t");
  else a.mVal = v;
  return a;
}

enum Op { Add, Sub, Mul, Div, Eq, Gt, Lt, Or, And };

bool Apply(Op op, CalcAtom *a, CalcAtom *b) {
  switch (op) {
    case Add: return CalcAtom_Add(a, b);
    case Sub: return CalcAtom_Sub(a, b);
    case Mul: return CalcAtom_Mul(a, b);
    case Div: return CalcAtom_Div(a, b);
    case Eq: return CalcAtom_Equal(a, b);
    case Gt: return CalcAtom_Greater(a, b);
    case Lt: return CalcAtom_Less(a, b);
    case Or: return CalcAtom_Or(a, b);
    default: return CalcAtom_And(a, b);
  }
}

// The accepted combinations and their result types, for every operator and
// every pair of the five types (0 = refused). Checked in syntax-only mode,
// where the values must stay as they were, and in value mode.
TEST(CalcAtom, TypeTables) {
  const int16_t kTypes[] = {T, N, B, D, M};
  struct OpTable {
    Op mOp;
    int16_t mResult[5][5];   // left by right, in kTypes order
  };
  const OpTable kTables[] = {
      {Add, {{T, T, 0, T, T}, {T, N, 0, D, M}, {T, 0, 0, 0, 0}, {T, D, 0, 0, 0}, {T, M, 0, 0, 0}}},
      {Sub, {{0, 0, 0, 0, 0}, {0, N, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, D, 0, N, 0}, {0, M, 0, 0, N}}},
      {Mul, {{0, 0, 0, 0, 0}, {0, N, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
      {Div, {{0, 0, 0, 0, 0}, {0, N, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
      {Eq, {{B, 0, 0, 0, 0}, {0, B, 0, 0, 0}, {0, 0, B, 0, 0}, {0, 0, 0, B, 0}, {0, 0, 0, 0, B}}},
      {Gt, {{B, 0, 0, 0, 0}, {0, B, 0, 0, 0}, {0, 0, B, 0, 0}, {0, 0, 0, B, 0}, {0, 0, 0, 0, B}}},
      {Lt, {{B, 0, 0, 0, 0}, {0, B, 0, 0, 0}, {0, 0, B, 0, 0}, {0, 0, 0, B, 0}, {0, 0, 0, 0, B}}},
      {Or, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, B, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
      {And, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, B, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
  };
  for (const OpTable &t : kTables)
    for (int l = 0; l < 5; l++)
      for (int r = 0; r < 5; r++)
        for (bool syntax : {true, false}) {
          CalcAtom a = Make(kTypes[l], 3, syntax), b = Make(kTypes[r], 1, syntax);
          bool ok = Apply(t.mOp, &a, &b);
          int16_t want = t.mResult[l][r];
          EXPECT_EQ(ok, want != 0) << "op " << t.mOp << " " << kTypes[l] << "," << kTypes[r];
          EXPECT_EQ(a.DTyp, want ? want : kTypes[l]) << "op " << t.mOp << " " << kTypes[l] << "," << kTypes[r];
          EXPECT_EQ(a.mStr != nullptr, a.DTyp == T);
          if (syntax && want != T && kTypes[l] != T) {
            EXPECT_EQ(a.mVal, 3) << "syntax-only changed a value";
          }
          CalcAtom_Disp(&a);
          CalcAtom_Disp(&b);
        }
}

// The integer types and type 0 take part in no operation.
TEST(CalcAtom, OtherTypesAreRefused) {
  for (int16_t other : {int16_t(0), int16_t(DTyp_Long), int16_t(DTyp_Short), int16_t(DTyp_UShort)})
    for (Op op : {Add, Sub, Mul, Div, Eq, Gt, Lt, Or, And}) {
      CalcAtom a = Make(other, 5), b = Make(other, 5), n = Make(N, 5);
      EXPECT_FALSE(Apply(op, &a, &b));
      EXPECT_FALSE(Apply(op, &n, &a));
      EXPECT_FALSE(CalcAtom_Negate(&a));
      EXPECT_EQ(a.mVal, 5);
      EXPECT_EQ(n.DTyp, N);
      CalcAtom_Disp(&n);
    }
}

struct ValRow {
  Op mOp;
  int16_t mL;
  double mLv;
  int16_t mR;
  double mRv;
  double mWant;
};

// Values and blanks: blanks count as 0 in numbers, keep a date or time
// blank, and have their own comparison rules.
TEST(CalcAtom, Values) {
  const double E = NilDouble, ED = NilLong, ET = NilShort, EB = NilShort;
  const ValRow kRows[] = {
      {Add, N, 2, N, 3, 5},       {Add, N, E, N, 5, 5},        {Add, D, ED, N, 5, ED},
      {Add, N, 5, D, ED, ED},     {Add, N, E, D, 100, 100},    {Add, D, 100, N, E, 100},
      {Add, D, 100, N, 1.5, 101.5}, {Add, N, 1.5, D, 100.7, 101.5}, {Add, M, 60, N, 30, 90},
      {Add, N, 1e308, N, 1e308, E},
      {Sub, N, 5, N, E, 5},       {Sub, D, 100, D, 40, 60},    {Sub, D, 100, D, ED, E},
      {Sub, M, 600, M, 540, 60},  {Sub, M, ET, M, 60, E},      {Sub, D, ED, N, 3, ED},
      {Mul, N, 2, N, E, 0},       {Mul, N, 1e200, N, 1e200, E},
      {Div, N, 10, N, 0, E},      {Div, N, 0, N, 10, 0},       {Div, N, 10, N, E, E},
      {Eq, N, E, N, E, 1},        {Eq, N, E, N, 0, 0},         {Eq, D, 5.2, D, 5.9, 1},
      {Gt, N, E, N, -1, 0},       {Gt, N, 1, N, E, 1},         {Lt, N, E, N, 1, 1},
      {Lt, N, E, N, E, 0},        {Gt, D, 10, D, 9, 1},        {Lt, M, 10, M, 9, 0},
      {Gt, B, 1, B, 0, 1},        {Lt, B, 1, B, 0, 0},         {Eq, B, 1, B, 0, 0},
      // A blank Bool counts as false in Or and And.
      {Or, B, EB, B, 0, 0},       {Or, B, EB, B, 1, 1},        {And, B, EB, B, 1, 0},
      {Or, B, 1, B, 0, 1},        {And, B, 1, B, 0, 0},        {And, B, 1, B, 1, 1},
  };
  for (const ValRow &r : kRows) {
    CalcAtom a = Make(r.mL, r.mLv), b = Make(r.mR, r.mRv);
    ASSERT_TRUE(Apply(r.mOp, &a, &b)) << "op " << r.mOp << " " << r.mLv << "," << r.mRv;
    EXPECT_EQ(a.mVal, r.mWant) << "op " << r.mOp << " " << r.mLv << "," << r.mRv;
    CalcAtom_Disp(&a);
    CalcAtom_Disp(&b);
  }
}

TEST(CalcAtom, Negate) {
  const struct { int16_t mType; double mIn, mOut; } kRows[] = {
      {N, 2, -2}, {N, NilDouble, 0}, {B, 1, 0}, {B, 0, 1}, {B, NilShort, 1}};
  for (const auto &r : kRows) {
    CalcAtom a = Make(r.mType, r.mIn);
    ASSERT_TRUE(CalcAtom_Negate(&a));
    EXPECT_EQ(a.mVal, r.mOut);
    CalcAtom_Disp(&a);
  }
  for (int16_t t : {T, D, M}) {
    CalcAtom a = Make(t, 7);
    EXPECT_FALSE(CalcAtom_Negate(&a));
    CalcAtom_Disp(&a);
  }
}

// Every type change keeps the text invariant: a Text atom has its text and
// no other atom has one, also through Set_Blank.
TEST(CalcAtom, BlankKeepsTheTextInvariant) {
  CalcAtom a;
  CalcAtom_Init(&a, false);
  CalcAtom_Set_Blank(&a, T);
  ASSERT_NE(a.mStr, nullptr);
  EXPECT_FALSE(CalcAtom_Is_Blank(&a, false));
  CalcAtom_Set_Blank(&a, N);
  EXPECT_EQ(a.mStr, nullptr);
  EXPECT_TRUE(CalcAtom_Is_Blank(&a, true));
  EXPECT_EQ(a.mVal, 0);
  for (int16_t t : {B, D, M}) {
    CalcAtom_Set_Blank(&a, t);
    EXPECT_TRUE(CalcAtom_Is_Blank(&a, false)) << t;
  }
  CalcAtom_Set_Blank(&a, NilShort);   // keeps the Time type
  EXPECT_EQ(a.DTyp, M);
  CalcAtom_Set_Text(&a, u"x", 1);
  CalcAtom_Set_Blank(&a, NilShort);
  EXPECT_EQ(a.DTyp, T);
  ASSERT_NE(a.mStr, nullptr);
  CalcAtom b;
  CalcAtom_Init(&b, false);
  CalcAtom_Copy(&a, &b);
  EXPECT_NE(b.mStr, a.mStr);
  CalcAtom_Set_Double(&b, 1);
  EXPECT_EQ(b.mStr, nullptr);
  CalcAtom_Disp(&a);
  CalcAtom_Disp(&b);
}

TEST(CalcAtom, StoredForms) {
  const uint8_t kDouble[8] = {0, 0, 0, 0, 0, 0, 0x04, 0x40};   // 2.5
  const uint8_t kLong[4] = {0xFE, 0xFF, 0xFF, 0xFF};             // -2
  const uint8_t kShort[2] = {0x2C, 0x01};                        // 300
  const uint8_t kText[4] = {'h', 0, 'i', 0};
  const uint8_t kBool[1] = {1};
  const uint8_t kNegDouble[8] = {0, 0, 0, 0, 0, 0, 0x04, 0xC0};   // -2.5
  const uint8_t kNegShort[2] = {0xFE, 0xFF};
  const uint8_t kMixed[4] = {0x01, 0x02, 0x03, 0x84};
  const struct { int16_t mType; const uint8_t *mData; int32_t mLen; double mWant; int32_t mSize; } kRows[] = {
      {N, kDouble, 8, 2.5, 8},         {N, nullptr, 0, NilDouble, 8},  {D, kLong, 4, -2, 4},
      {D, nullptr, 0, NilLong, 4},     {DTyp_Long, kLong, 4, -2, 4},   {M, kShort, 2, 300, 2},
      {M, nullptr, 0, NilShort, 2},    {DTyp_Short, kShort, 2, 300, 2}, {DTyp_UShort, kShort, 2, 300, 2},
      {B, kBool, 1, 1, 1},             {B, nullptr, 0, NilShort, 1},   {N, kDouble, 3, NilDouble, 8},
      {N, kNegDouble, 8, -2.5, 8},     {DTyp_Short, kNegShort, 2, -2, 2}, {DTyp_UShort, kNegShort, 2, 65534, 2},
      {DTyp_Long, kMixed, 4, static_cast<int32_t>(0x84030201u), 4},     {M, kLong, 1, NilShort, 2},
  };
  for (const auto &r : kRows) {
    CalcAtom a;
    CalcAtom_Init(&a, false);
    ASSERT_TRUE(CalcAtom_Set_Data(&a, r.mType, r.mData, r.mLen));
    EXPECT_EQ(a.mVal, r.mWant) << r.mType << " len " << r.mLen;
    EXPECT_EQ(CalcAtom_Get_DataSize(&a), r.mSize);
    CalcAtom_Disp(&a);
  }
  CalcAtom a;
  CalcAtom_Init(&a, false);
  ASSERT_TRUE(CalcAtom_Set_Data(&a, T, kText, 4));
  EXPECT_EQ(Calc_Test_Ascii(a.mStr), "hi");
  EXPECT_EQ(CalcAtom_Get_DataSize(&a), 4);
  ASSERT_TRUE(CalcAtom_Set_Data(&a, T, nullptr, 0));
  EXPECT_EQ(a.mStr->mLen, 0);
  CalcAtom_Disp(&a);
}

TEST(CalcAtom, Texts) {
  Calc_Test_Init_Styles();
  const struct { int16_t mType; double mVal; const char *mWant; } kRows[] = {
      {N, 1234.5, "1,234.50"}, {N, NilDouble, ""},    {N, -2, "-2.00"},     {B, 1, "True"},
      {B, 0, "False"},         {B, NilShort, ""},     {D, 7305, "12/31/99"}, {D, NilLong, ""},
      {M, 615, "10:15 AM"},    {M, NilShort, ""},     {DTyp_Long, 5, ""},
  };
  cStr s;
  for (const auto &r : kRows) {
    CalcAtom a = Make(r.mType, r.mVal);
    CalcAtom_Get_Str(&a, &s);
    EXPECT_EQ(Calc_Test_Ascii(&s), r.mWant) << r.mType << " " << r.mVal;
    CalcAtom_Disp(&a);
  }
  CalcAtom a = Make(D, 1, true);
  CalcAtom_Dump_Str(&a, &s);
  EXPECT_EQ(Calc_Test_Ascii(&s), "EvalSyntaxOnly - DTyp_Date");
  CalcAtom_Disp(&a);
  CalcAtom n;
  CalcAtom_Init(&n, false);
  cStr src("x");
  EXPECT_FALSE(CalcAtom_Set_Str(&n, &src));   // no text to copy into: refused, unchanged
  EXPECT_EQ(n.DTyp, 0);
}

TEST(CalcAtom, SaturatingConversions) {
  EXPECT_EQ(Calc_Trunc32(1e300), MaxLong);
  EXPECT_EQ(Calc_Trunc32(-1e300), -MaxLong - 1);
  EXPECT_EQ(Calc_Trunc32(-2.7), -2);
  EXPECT_EQ(Calc_Trunc32(0.0 / 0.0 * 0), 0);
  EXPECT_EQ(Calc_Trunc16(65537), 1);
  EXPECT_EQ(Calc_Round32(2.5), 3);
}

}  // namespace

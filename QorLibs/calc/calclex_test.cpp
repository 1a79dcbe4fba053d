// The formula lexer: codes, positions and errors for a table of texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_testkit.h"
#include "calclex.h"

namespace {

struct Lexeme {
  int16_t mCode, mStart, mLen;
};

// Every lexeme of a text, then the final answer (6 at the end, or an error
// with its start and length).
std::vector<Lexeme> Lex_All(const std::string &aText, int16_t *aLast, int16_t *aErrStart = nullptr) {
  cStr text;
  Calc_Test_Str(&text, aText);
  cCalcLex *lex = CalcLex_New();
  lex->Lex_Set_Text(&text);
  std::vector<Lexeme> out;
  int16_t start = -1, len = -1, code = -1, res;
  while ((res = lex->Lex_Next(&start, &len, &code)) == Lex_Ok) out.push_back({code, start, len});
  *aLast = res;
  if (aErrStart) *aErrStart = start;
  Disp_Obj(lex);
  return out;
}

struct LexRow {
  const char *mText;
  std::vector<Lexeme> mWant;
  int16_t mLast;
};

TEST(CalcLex, Table) {
  const LexRow kRows[] = {
      {"a<>b", {}, Lex_VarErr},
      {"1<>2", {{LexCd_Number, 0, 1}, {LexCd_Ne, 1, 2}, {LexCd_Number, 3, 1}}, Lex_End},
      {"1!=2", {{LexCd_Number, 0, 1}, {LexCd_Ne, 1, 2}, {LexCd_Number, 3, 1}}, Lex_End},
      {"1><2", {{LexCd_Number, 0, 1}, {LexCd_Ne, 1, 2}, {LexCd_Number, 3, 1}}, Lex_End},
      {"=< => >= <= = < > !", {{LexCd_Le, 0, 2}, {LexCd_Ge, 3, 2}, {LexCd_Ge, 6, 2}, {LexCd_Le, 9, 2},
                               {LexCd_Eq, 12, 1}, {LexCd_Lt, 14, 1}, {LexCd_Gt, 16, 1}, {LexCd_Not, 18, 1}}, Lex_End},
      {"()+-*/|&,", {{LexCd_OpenParen, 0, 1}, {LexCd_CloseParen, 1, 1}, {LexCd_Plus, 2, 1}, {LexCd_Minus, 3, 1},
                     {LexCd_Mul, 4, 1}, {LexCd_Div, 5, 1}, {LexCd_Or, 6, 1}, {LexCd_And, 7, 1},
                     {LexCd_Comma, 8, 1}}, Lex_End},
      {"AND and Or NOT true False", {{LexCd_And, 0, 3}, {LexCd_And, 4, 3}, {LexCd_Or, 8, 2}, {LexCd_Not, 11, 3},
                                     {LexCd_True, 15, 4}, {LexCd_False, 20, 5}}, Lex_End},
      {"Andy", {}, Lex_VarErr},
      {"12.5", {{LexCd_Number, 0, 4}}, Lex_End},
      {"1.2.3", {}, Lex_VarErr},
      {"1e5", {}, Lex_VarErr},
      {"-5", {{LexCd_Minus, 0, 1}, {LexCd_Number, 1, 1}}, Lex_End},
      {"Min(", {{LexCd_Funct, 0, 4}}, Lex_End},
      {"Min (", {}, Lex_VarErr},
      {"{c}1", {{LexCd_Number, 3, 1}}, Lex_End},
      {"/* c */1", {{LexCd_Number, 7, 1}}, Lex_End},
      {"// c\n1", {{LexCd_Number, 5, 1}}, Lex_End},
      {"//\n1", {{LexCd_Number, 3, 1}}, Lex_End},
      {"1 // to the end", {{LexCd_Number, 0, 1}}, Lex_End},
      {"1/2", {{LexCd_Number, 0, 1}, {LexCd_Div, 1, 1}, {LexCd_Number, 2, 1}}, Lex_End},
      {"1/", {{LexCd_Number, 0, 1}, {LexCd_Div, 1, 1}}, Lex_End},
      {"", {}, Lex_End},
      {"  {a} /*b*/ // c", {}, Lex_End},
      {"\t\r\n 1", {{LexCd_Number, 4, 1}}, Lex_End},
      {"{ never closed", {}, Lex_CommentErr},
      {"/* never closed", {}, Lex_CommentErr},
      {"/* ends in *", {}, Lex_CommentErr},
      {"[a\\]b]", {{LexCd_Var, 1, 4}}, Lex_End},
      {"[a", {}, Lex_VarErr},
      {"[a\\]", {}, Lex_VarErr},
      {"\"a\"\"b\"", {{LexCd_Text, 1, 4}}, Lex_End},
      {"\"a\\\"b\"", {{LexCd_Text, 1, 4}}, Lex_End},
      {"\"\"", {{LexCd_Text, 1, 0}}, Lex_End},
      {"\"abc", {}, Lex_QuoteErr},
      {"\"ab\"\"", {}, Lex_QuoteErr},
      {"#", {}, Lex_InvalChar},
      {"1 $", {{LexCd_Number, 0, 1}}, Lex_InvalChar},
      {"_ x", {}, Lex_InvalChar},
      {"]", {}, Lex_InvalChar},
  };
  for (const LexRow &r : kRows) {
    int16_t last = 0;
    std::vector<Lexeme> got = Lex_All(r.mText, &last);
    EXPECT_EQ(last, r.mLast) << r.mText;
    ASSERT_EQ(got.size(), r.mWant.size()) << r.mText;
    for (size_t i = 0; i < got.size(); i++) {
      EXPECT_EQ(got[i].mCode, r.mWant[i].mCode) << r.mText << " #" << i;
      EXPECT_EQ(got[i].mStart, r.mWant[i].mStart) << r.mText << " #" << i;
      EXPECT_EQ(got[i].mLen, r.mWant[i].mLen) << r.mText << " #" << i;
    }
  }
}

// The start of an error is the start of the offending item.
TEST(CalcLex, ErrorStarts) {
  const struct { const char *mText; int16_t mErr, mStart; } kRows[] = {
      {"1 + { open", Lex_CommentErr, 4}, {"1 /* open", Lex_CommentErr, 2}, {"1 \"open", Lex_QuoteErr, 2},
      {"1 [open", Lex_VarErr, 2},        {"1 # 2", Lex_InvalChar, 2},      {"1 + Bad", Lex_VarErr, 4},
  };
  for (const auto &r : kRows) {
    int16_t last = 0, start = -1;
    Lex_All(r.mText, &last, &start);
    EXPECT_EQ(last, r.mErr) << r.mText;
    EXPECT_EQ(start, r.mStart) << r.mText;
  }
}

TEST(CalcLex, NoTextAndOverlongText) {
  cCalcLex *lex = CalcLex_New();
  int16_t s, l, c;
  EXPECT_EQ(lex->Lex_Next(&s, &l, &c), Lex_UnknownErr);
  cStr big;
  Calc_Test_Str(&big, std::string(Lex_MaxLen + 1, '1'));
  lex->Lex_Set_Text(&big);
  EXPECT_EQ(lex->Lex_Next(&s, &l, &c), Lex_UnknownErr);
  cStr most;
  Calc_Test_Str(&most, std::string(Lex_MaxLen, '1'));
  lex->Lex_Set_Text(&most);
  EXPECT_EQ(lex->Lex_Next(&s, &l, &c), Lex_Ok);
  EXPECT_EQ(l, Lex_MaxLen);
  EXPECT_EQ(lex->Lex_Next(&s, &l, &c), Lex_End);
  Disp_Obj(lex);
}

}  // namespace

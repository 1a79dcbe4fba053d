// The formula lexer: cuts a formula text into operators, keywords, numbers,
// text constants, bracketed names and function names, skipping blanks and
// "{...}", "/*...*/" and "//" comments.
//
// Contract: the lexer reads a text it is lent (Lex_Set_Text) and never
// changes it. Lex_Next answers 0 with the token's code, start and length, an
// error 1..5 with the start of the offending item, or 6 at the end. Positions
// are 16-bit: a text longer than Lex_MaxLen characters answers
// Lex_UnknownErr at once. Every call moves forward or ends, so reading until
// a non-zero answer always terminates.
#pragma once

#include "calcatom.h"
#include "obj.h"

constexpr int32_t Lex_MaxLen = 32767;

enum : int16_t {
  Lex_Ok = 0,
  Lex_QuoteErr = 1,
  Lex_CommentErr = 2,
  Lex_VarErr = 3,
  Lex_InvalChar = 4,
  Lex_UnknownErr = 5,
  Lex_End = 6,
};

enum : int16_t {
  LexCd_OpenParen = 0, LexCd_CloseParen, LexCd_Plus, LexCd_Minus, LexCd_Div, LexCd_Mul,
  LexCd_Not, LexCd_Or, LexCd_And, LexCd_Eq, LexCd_Ne, LexCd_Gt, LexCd_Ge, LexCd_Lt, LexCd_Le,
  LexCd_Comma, LexCd_Var, LexCd_Funct, LexCd_True, LexCd_False, LexCd_Number, LexCd_Text,
};

class cCalcLex : public cObj {
 public:
  const cStr *mText = nullptr;
  int16_t mBase = 0;
  int16_t mPos = 0;
  uint8_t mOwnsText = 0;
  cStr mKeywords[5];   // list 850, read when a text is set

  void Obj_Init() override;      // Lex_Init
  void Obj_Dispose() override;   // Lex_Dispose

  void Lex_Set_Text(const cStr *aText);
  int16_t Lex_Next(int16_t *aStart, int16_t *aLen, int16_t *aCode);

 private:
  bool Lex_Skip_Blanks(int16_t *aCommentStart);
  bool Lex_Scan_Str();
  bool Lex_Scan_Var();
  bool Lex_Is_Delim(int32_t aPos) const;
  UniChar At(int32_t aPos) const { return mText->Str_Get_Char(aPos); }
  int32_t Len() const { return mText->mLen; }
};

cCalcLex *CalcLex_New();

// The formula lexer.
#include "calclex.h"

#include "calcres.h"
#include "strlist.h"
#include "txtscan.h"

cCalcLex *CalcLex_New() { return static_cast<cCalcLex *>(Obj_Finish_New(new cCalcLex)); }

void cCalcLex::Obj_Init() {
  mText = nullptr;
  mOwnsText = 0;
}

void cCalcLex::Obj_Dispose() {
  if (mOwnsText) delete mText;
  mText = nullptr;
  cObj::Obj_Dispose();
}

void cCalcLex::Lex_Set_Text(const cStr *aText) {
  if (mOwnsText) delete mText;
  mText = aText;
  mOwnsText = 0;
  mBase = 0;
  mPos = 0;
  cStrList *words = Calc_Get_List(CalcRes_Keywords);
  for (int16_t k = 0; k < 5; k++) {
    int32_t len = 0;
    const UniChar *w = StrList_Get_StrPtr(words, k + 1, &len);
    mKeywords[k].Str_Set_WChars(w, len);
  }
  Disp_Obj(words);
}

static bool Is_Word_Char(UniChar c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
}

bool cCalcLex::Lex_Is_Delim(int32_t aPos) const { return aPos >= Len() || !Is_Word_Char(At(aPos)); }

// Control characters and every character whose low byte is 128 or more count
// as blanks, as the formula texts of older documents were written.
static bool Is_Blank(UniChar c) { return static_cast<int8_t>(c & 0xFF) <= 32; }

bool cCalcLex::Lex_Skip_Blanks(int16_t *aCommentStart) {
  enum { None, Line, Block, Brace } in = None;
  int32_t p = mPos;
  for (;; p++) {
    if (p >= Len()) {
      mPos = static_cast<int16_t>(p);
      if (in == Block || in == Brace) {
        mPos = *aCommentStart;
        return false;
      }
      return true;
    }
    UniChar c = At(p);
    if (in == Brace) {
      if (c == '}') in = None;
    } else if (in == Line) {
      if (c == '\n') in = None;
    } else if (in == Block) {
      if (c == '*') {
        if (p + 1 >= Len()) {
          mPos = *aCommentStart;
          return false;
        }
        if (At(p + 1) == '/') in = None, p++;
      }
    } else if (c == '/') {
      UniChar n = p + 1 < Len() ? At(p + 1) : 0;
      if (n != '/' && n != '*') break;
      *aCommentStart = static_cast<int16_t>(p);
      in = n == '/' ? Line : Block;
      p++;
    } else if (c == '{') {
      *aCommentStart = static_cast<int16_t>(p);
      in = Brace;
    } else if (!Is_Blank(c)) {
      break;
    }
  }
  mPos = static_cast<int16_t>(p);
  return true;
}

bool cCalcLex::Lex_Scan_Str() {
  int32_t p = mPos;
  while (p < Len()) {
    UniChar c = At(p);
    bool pair = p + 1 < Len() && At(p + 1) == '"' && (c == '"' || c == '\\');
    if (pair) {
      p += 2;
    } else if (c == '"') {
      mPos = static_cast<int16_t>(p + 1);
      return true;
    } else {
      p++;
    }
  }
  return false;
}

bool cCalcLex::Lex_Scan_Var() {
  int32_t p = mPos;
  while (p < Len()) {
    UniChar c = At(p);
    if (c == '\\' && p + 1 < Len() && At(p + 1) == ']') {
      p += 2;
    } else if (c == ']') {
      mPos = static_cast<int16_t>(p + 1);
      return true;
    } else {
      p++;
    }
  }
  return false;
}

static bool Keyword_Is(const cStr &aWord, const cStr &aKeyword) {
  return aWord.mLen == aKeyword.mLen && aWord.mLen > 0 && aWord.Str_CmpN_NoCase(&aKeyword, aWord.mLen) == 0;
}

// Operators of one and two characters: the code, and the length taken.
static int16_t Operator_Code(UniChar c, UniChar n, int16_t *aLen) {
  *aLen = 1;
  switch (c) {
    case '!': if (n == '=') { *aLen = 2; return LexCd_Ne; } return LexCd_Not;
    case '&': return LexCd_And;
    case '(': return LexCd_OpenParen;
    case ')': return LexCd_CloseParen;
    case '*': return LexCd_Mul;
    case '+': return LexCd_Plus;
    case ',': return LexCd_Comma;
    case '-': return LexCd_Minus;
    case '/': return LexCd_Div;
    case '|': return LexCd_Or;
    case '<':
      if (n == '=' || n == '>') { *aLen = 2; return n == '=' ? LexCd_Le : LexCd_Ne; }
      return LexCd_Lt;
    case '=':
      if (n == '<' || n == '>') { *aLen = 2; return n == '<' ? LexCd_Le : LexCd_Ge; }
      return LexCd_Eq;
    case '>':
      if (n == '=' || n == '<') { *aLen = 2; return n == '=' ? LexCd_Ge : LexCd_Ne; }
      return LexCd_Gt;
    default: return -1;
  }
}

int16_t cCalcLex::Lex_Next(int16_t *aStart, int16_t *aLen, int16_t *aCode) {
  if (!mText || Len() > Lex_MaxLen) return Lex_UnknownErr;
  if (mPos >= Len()) return Lex_End;
  int16_t comment = mPos;
  if (!Lex_Skip_Blanks(&comment)) {
    *aStart = comment;
    *aLen = static_cast<int16_t>(Len() - comment);
    return Lex_CommentErr;
  }
  if (mPos >= Len()) return Lex_End;
  int16_t start = mPos;
  UniChar c = At(start);
  *aStart = start;
  int16_t opLen = 0;
  int16_t op = Operator_Code(c, start + 1 < Len() ? At(start + 1) : 0, &opLen);
  if (op >= 0) {
    mPos = static_cast<int16_t>(start + opLen);
    *aLen = opLen;
    *aCode = op;
    return Lex_Ok;
  }
  if (c == '"' || c == '[') {
    mPos = static_cast<int16_t>(start + 1);
    bool ok = c == '"' ? Lex_Scan_Str() : Lex_Scan_Var();
    if (!ok) {
      *aLen = static_cast<int16_t>(Len() - start);
      mPos = static_cast<int16_t>(Len());
      return c == '"' ? Lex_QuoteErr : Lex_VarErr;
    }
    *aStart = static_cast<int16_t>(start + 1);
    *aLen = static_cast<int16_t>(mPos - start - 2);
    *aCode = c == '"' ? LexCd_Text : LexCd_Var;
    return Lex_Ok;
  }
  if (Lex_Is_Delim(start)) {
    *aLen = 1;
    mPos = static_cast<int16_t>(start + 1);
    return Lex_InvalChar;
  }
  int32_t end = start;
  while (!Lex_Is_Delim(end)) end++;
  cStr word;
  mText->Str_Get_Substr(&word, start, end - 1);
  static const int16_t kKwCodes[] = {LexCd_True, LexCd_False, LexCd_And, LexCd_Or, LexCd_Not};
  *aCode = -1;
  for (int16_t k = 0; k < 5 && *aCode < 0; k++)
    if (Keyword_Is(word, mKeywords[k])) *aCode = kKwCodes[k];
  if (*aCode < 0 && Str_Is_Decimal(&word)) *aCode = LexCd_Number;
  if (*aCode < 0 && end < Len() && At(end) == '(') *aCode = LexCd_Funct, end++;
  mPos = static_cast<int16_t>(end);
  *aLen = static_cast<int16_t>(end - start);
  return *aCode < 0 ? Lex_VarErr : Lex_Ok;
}

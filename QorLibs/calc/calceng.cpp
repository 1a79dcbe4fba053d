// The formula object: text, token table, constants, binding and the stream.
#include "calceng.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "bug.h"
#include "bytes.h"
#include "calclex.h"
#include "datetime.h"
#include "rwbf.h"
#include "strlist.h"
#include "swap.h"
#include "txtscan.h"

cCalculation *Calc_Finish_New(cCalculation *aCalc) {
  return static_cast<cCalculation *>(Obj_Finish_New(aCalc));
}

bool cCalculation::Ensure_Tables() {
  if (!TokenTbl) TokenTbl = VLT_New(new cVLT, 4);
  if (!mValTbl) mValTbl = BlkTbl_New(new cBlkTbl);
  return TokenTbl && mValTbl;
}

void cCalculation::Obj_Init() {
  VersNum = Calc_VersNum;
  if (!Ensure_Tables()) mErr = ErrStream;
}

void cCalculation::Obj_Dispose() {
  Calc_Str_Disp(mFormula);
  mFormula = nullptr;
  Disp_Obj(TokenTbl);
  Disp_Obj(mValTbl);
  Disp_Obj(mPosTbl);
  TokenTbl = nullptr;
  mValTbl = nullptr;
  mPosTbl = nullptr;
  cObj::Obj_Dispose();
}

int32_t cCalculation::Obj_Size() {
  Bug_Str("cCalculation :: Obj_Size() - Should not be called!");
  return 48;
}

void cCalculation::Obj_Swap() {
  Bug_Str("cCalculation :: Obj_Swap() - Should not be called!");
  cObj::Obj_Swap();
}

// ---- text --------------------------------------------------------------------

bool cCalculation::Calc_Set_Formula(const cStr *aText) {
  if (!mFormula) mFormula = Calc_Str_New();
  if (!mFormula) return false;
  mFormula->Str_Set(aText);
  return true;
}

bool cCalculation::Calc_Get_Formula(cStr *aOut) {
  if (!mFormula) mFormula = Calc_Str_New();
  if (!mFormula) return false;
  aOut->Str_Set(mFormula);
  return true;
}

// Searches the whole formula, not only the 255 characters that string
// comparisons look at, so that a rename reaches names far into the text.
bool cCalculation::Calc_Replace_Text(const cStr *aOld, const cStr *aNew) {
  if (!mFormula || aOld->mLen <= 0 || aOld->mLen > mFormula->mLen) return false;
  for (int32_t i = 0; i + aOld->mLen <= mFormula->mLen; i++) {
    int32_t k = 0;
    while (k < aOld->mLen && mFormula->Str_Get_Char(i + k) == aOld->Str_Get_Char(k)) k++;
    if (k < aOld->mLen) continue;
    mFormula->Str_Delete(i, i + aOld->mLen - 1);
    mFormula->Str_Insert(aNew, i);
    return true;
  }
  return false;
}

// ---- token table -------------------------------------------------------------

// Read for every token of every record a formula is evaluated on: one look
// at the line, copied in fixed sizes the compiler keeps inline.
bool cCalculation::Calc_Get_Token(int32_t aTokNum, CalcToken *aTok) const {
  if (!TokenTbl || !TokenTbl->VLT_Line_Valid(aTokNum) || TokenTbl->mSizeLine < 4) return false;
  const uint8_t *line = TokenTbl->VLT_LinePtr_NoCheck(aTokNum);
  memcpy(&aTok->mType, line, 2);
  memcpy(&aTok->mKind, line + 2, 2);
  return true;
}

bool cCalculation::Calc_Add_Token(const CalcToken &aTok, int32_t aStart, int16_t aLen) {
  if (!Ensure_Tables() || TokenTbl->mNumLines >= Calc_MaxTokens) return false;
  mPlanHeld = 0;   // a held plan no longer matches
  uint8_t line[4];
  memcpy(line, &aTok.mType, 2);
  memcpy(line + 2, &aTok.mKind, 2);
  if (!TokenTbl->VLT_Insert_Line(TokenTbl->mNumLines + 1, line)) return false;
  if (!mPosTbl) return true;
  uint8_t pos[6];
  memcpy(pos, &aStart, 4);
  memcpy(pos + 4, &aLen, 2);
  if (mPosTbl->VLT_Insert_Line(mPosTbl->mNumLines + 1, pos)) return true;
  TokenTbl->VLT_Delete_Line(TokenTbl->mNumLines);
  return false;
}

bool cCalculation::Calc_Set_TokenVal(const void *aData, int32_t aLen) {
  if (!Ensure_Tables() || TokenTbl->mNumLines < 1) return false;
  if (aLen <= 0) return true;
  return mValTbl->BlkTbl_Set_Blk(TokenTbl->mNumLines, false, nullptr, 0, aData, aLen);
}

void cCalculation::Calc_Clear_Tokens() {
  mPlanHeld = 0;
  if (TokenTbl) TokenTbl->VLT_Set_NumLines(0);
  if (mValTbl) mValTbl->BlkTbl_Clear();
  if (mPosTbl) mPosTbl->VLT_Set_NumLines(0);
  EvalErrCd = 0;
  mErrStart = mErrEnd = 0;
}

void cCalculation::Calc_Reset_Eval() {
  EvalErrCd = 0;
  mTrace = 0;
  mSyntaxOnly = 0;
  mCurTok = 0;
  mCurType = mCurKind = 0;
  mCurStart = -1;
  mCurLen = -1;
  mDepth = 0;
}

bool cCalculation::Calc_Set_SyntaxOnly(bool aFlag) {
  bool was = mSyntaxOnly != 0;
  mSyntaxOnly = aFlag ? 1 : 0;
  return was;
}

bool cCalculation::Calc_Get_ErrPos(int32_t *aStart, int32_t *aEnd) const {
  *aStart = mErrStart;
  *aEnd = mErrEnd;
  return EvalErrCd != 0 && mErrEnd != 0;
}

// Constants are kept in their blocks as stored values are held in memory:
// 8-byte doubles, 2-byte characters and 1-byte bools, little-endian.
bool cCalculation::Calc_Get_TokenVal(const CalcToken &aTok, int32_t aTokNum, CalcAtom *aAtom) {
  uint8_t *p = nullptr;
  int32_t len = 0;
  bool has = mValTbl && mValTbl->BlkTbl_Get_Blk(aTokNum, false, nullptr, &p, &len);
  if (aTok.mType == Tok_Const && aTok.mKind == Const_Text)
    return CalcAtom_Set_Data(aAtom, DTyp_Text, has ? p : nullptr, has ? len : 0);
  bool ok = has && aTok.mType == Tok_Const &&
            ((aTok.mKind == Const_Num && len == 8) || (aTok.mKind == Const_Bool && len == 1));
  if (!ok) {
    CalcAtom_Set_Type(aAtom, 0);
    return false;
  }
  return CalcAtom_Set_Data(aAtom, aTok.mKind == Const_Num ? DTyp_Double : DTyp_Bool, p, len);
}

// ---- virtual operations of the base ----------------------------------------------

bool cCalculation::Calc_Get_VarVal(const CalcToken &, int32_t, CalcAtom *) { return false; }

bool cCalculation::Calc_Get_FunctSig(int16_t aId, cStr *aText) {
  return Calc_Get_ListItem(CalcRes_FunctSigs, aId, aText) && aText->mLen > 0;
}

bool cCalculation::Calc_Get_FunctName(int16_t aId, cStr *aText) {
  if (!Calc_Get_FunctSig(aId, aText)) return false;
  aText->Str_Cut_At_Char('(', false, false);
  return true;
}

bool cCalculation::Calc_Get_CategName(int16_t aCateg, cStr *aText) {
  return Calc_Get_ListItem(CalcRes_Categories, aCateg, aText);
}

// Reads list 851 once and compares each signature's name (up to and with
// its "(") with the text.
int16_t cCalculation::Calc_Get_FunctId(const cStr *aName) {
  cStrList *sigs = Calc_Get_List(CalcRes_FunctSigs);
  int16_t found = 0;
  cStr name;
  for (int16_t id = 1; id <= Calc_NumFuncts && sigs && !found; id++) {
    int32_t len = 0;
    const UniChar *sig = StrList_Get_StrPtr(sigs, id, &len);
    if (len <= 0) break;
    int32_t n = 0;
    while (n < len && sig[n] != '(') n++;
    if (n < len) n++;
    name.Str_Set_WChars(sig, n);
    if (name.mLen == aName->mLen && name.Str_CmpN_NoCase(aName, name.mLen) == 0) found = id;
  }
  Disp_Obj(sigs);
  return found;
}

int16_t cCalculation::Calc_Bind_Var(const cStr *, int32_t, int16_t) { return Lex_UnknownErr; }

int16_t cCalculation::Calc_Get_DayOfWeek(int32_t aDay) { return Date_Day_Of_Week(aDay); }

bool cCalculation::Calc_Eval_Duration(CalcAtom *) { return false; }

bool cCalculation::Calc_Eval_NowDateTime(CalcAtom *aAtom, int16_t aId) {
  DateTime now = DateTime_Get_Now();
  CalcAtom_Set_Type(aAtom, aId == 59 ? DTyp_Date : DTyp_Time);
  if (!aAtom->EvalSyntaxOnly) aAtom->mVal = aId == 59 ? now.mDay : now.mMins;
  return true;
}

bool cCalculation::Calc_Eval_FileDateTime(CalcAtom *, int16_t) {
  return _Set_EvalErrCd(cCalculation::InternalErr);
}

// ---- tokenizing ------------------------------------------------------------------

// A formula's numbers are written with "." whatever the user's symbols, so
// that a stored formula reads the same everywhere.
static bool Text_To_Double(const cStr *aWord, double *aOut) {
  int digits = 0;
  for (int32_t i = 0; i < aWord->mLen; i++) digits += Char_Is_Digit(aWord->Str_Get_Char(i));
  if (digits == 0) return false;
  char *buf = static_cast<char *>(Os_Heap_Alloc(static_cast<size_t>(aWord->mLen) + 1, false));
  if (!buf) return false;
  for (int32_t i = 0; i < aWord->mLen; i++) buf[i] = static_cast<char>(aWord->Str_Get_Char(i));
  buf[aWord->mLen] = 0;
  *aOut = strtod(buf, nullptr);
  Os_Heap_Free(buf);
  return std::isfinite(*aOut);
}

// One lexeme into the token table: 0, or the code that stops tokenizing.
int16_t cCalculation::Build_Add_Lexeme(int16_t aCode, int16_t aPrev, int16_t aStart, int16_t aLen) {
  static const uint16_t kOpTypes[] = {Tok_OpenParen, Tok_CloseParen, Tok_Plus, Tok_Minus, Tok_Div,
                                      Tok_Mul,       Tok_Not,        Tok_Or,   Tok_And,   Tok_Eq,
                                      Tok_Ne,        Tok_Gt,         Tok_Ge,   Tok_Lt,    Tok_Le};
  cStr text;
  mFormula->Str_Get_Substr(&text, aStart, aStart + aLen - 1);
  if (text.mLen != aLen) return Lex_UnknownErr;   // no room for the copy
  CalcToken tok = {0, 0};
  if (aCode <= LexCd_Le) {
    tok.mType = kOpTypes[aCode];
    tok.mKind = aCode == LexCd_Minus && aPrev == LexCd_Comma ? 1 : 0;
    return Calc_Add_Token(tok, aStart, aLen) ? 0 : Lex_UnknownErr;
  }
  switch (aCode) {
    case LexCd_Comma: return 0;
    case LexCd_Var: {
      int16_t err = Calc_Bind_Var(&text, aStart, aLen);
      if (err) Bug_Str_2Long("EvalErrCd, aErr", EvalErrCd, err);
      return err;
    }
    case LexCd_Funct: {
      tok = {Tok_Funct, static_cast<uint16_t>(Calc_Get_FunctId(&text))};
      if (tok.mKind == 0) return Lex_InvalChar;
      return Calc_Add_Token(tok, aStart, aLen) ? 0 : Lex_UnknownErr;
    }
    case LexCd_True: case LexCd_False: {
      uint8_t v = aCode == LexCd_True;
      tok = {Tok_Const, Const_Bool};
      return Calc_Add_Token(tok, aStart, aLen) && Calc_Set_TokenVal(&v, 1) ? 0 : Lex_UnknownErr;
    }
    case LexCd_Number: {
      double d = 0;
      if (!Text_To_Double(&text, &d)) return Lex_UnknownErr;
      uint8_t b[8];
      ByteWtr w(b, 8, Byte_Little);
      w.Put_F64(d);
      tok = {Tok_Const, Const_Num};
      return Calc_Add_Token(tok, aStart, aLen) && Calc_Set_TokenVal(b, 8) ? 0 : Lex_UnknownErr;
    }
    default: break;
  }
  // A text constant: doubled quotes become one; its whole length is kept.
  Hdl val = Hdl_New_Array(int64_t{aLen} + 1, 2);
  if (!val) return Lex_UnknownErr;
  int32_t n = 0;
  for (int32_t i = 0; i < aLen; i++, n++) {
    UniChar c = text.Str_Get_Char(i);
    if (c == '"' && text.Str_Get_Char(i + 1) == '"') i++;
    Bytes_Put_U16(val + 2 * n, c, Byte_Little);
  }
  tok = {Tok_Const, Const_Text};
  bool ok = Calc_Add_Token(tok, aStart - 1, static_cast<int16_t>(aLen + 2)) && Calc_Set_TokenVal(val, 2 * n);
  Disp_Hdl(val);
  return ok ? 0 : Lex_UnknownErr;
}

int16_t cCalculation::_Build_TokenTbl() {
  cCalcLex *lex = CalcLex_New();
  if (!lex) return cCalculation::OutOfToks;
  lex->Lex_Set_Text(mFormula);
  Disp_Obj(mPosTbl);
  mPosTbl = VLT_New(new cVLT, 6);
  Calc_Clear_Tokens();
  int16_t prev = LexCd_Comma, start = 0, len = 0, code = 0, res;
  while ((res = lex->Lex_Next(&start, &len, &code)) == Lex_Ok) {
    res = mPosTbl && Ensure_Tables() ? Build_Add_Lexeme(code, prev, start, len) : static_cast<int16_t>(Lex_UnknownErr);
    if (res) break;
    prev = code;
  }
  if (res == Lex_End) res = 0;
  if (res) {
    CalcRange r = {start, start + len};
    _Set_EvalErrCd(res, &r);
  }
  Disp_Obj(lex);
  return res;
}

// ---- stream ----------------------------------------------------------------------

ErrCd cCalculation::Calc_Put_TokenVal(int32_t aTok, cRWBf *aBuf) {
  CalcToken tok;
  if (!Calc_Get_Token(aTok, &tok) || tok.mType != Tok_Const) return 0;
  CalcAtom a;
  CalcAtom_Init(&a, false);
  ErrCd err = 0;
  if (!Calc_Get_TokenVal(tok, aTok, &a)) err = tok.mKind <= Const_Bool ? ErrStream : 0;
  else if (tok.mKind == Const_Num) err = aBuf->RWBf_Put_Double(a.mVal);
  else if (tok.mKind == Const_Text) err = a.mStr->Str_PutTo_RWBf(aBuf);
  else err = aBuf->RWBf_Put_UChar(static_cast<uint8_t>(a.mVal));
  CalcAtom_Disp(&a);
  return err;
}

ErrCd cCalculation::Calc_Get_TokenVal_RWBf(int32_t aTok, cRWBf *aBuf) {
  CalcToken tok;
  if (!Calc_Get_Token(aTok, &tok) || tok.mType != Tok_Const) return 0;
  ErrCd err = 0;
  uint8_t b[8];
  if (tok.mKind == Const_Num) {
    double d = 0;
    err = aBuf->RWBf_Get_Double(&d);
    ByteWtr w(b, 8, Byte_Little);
    w.Put_F64(d);
    if (!err && !mValTbl->BlkTbl_Set_Blk(aTok, false, nullptr, 0, b, 8)) err = ErrStream;
  } else if (tok.mKind == Const_Bool) {
    err = aBuf->RWBf_Get_UChar(b);
    if (!err && !mValTbl->BlkTbl_Set_Blk(aTok, false, nullptr, 0, b, 1)) err = ErrStream;
  } else if (tok.mKind == Const_Text) {
    cStr t;
    err = t.Str_GetFrom_RWBf(aBuf);
    if (!err && t.mLen > 0 && !mValTbl->BlkTbl_Set_Blk(aTok, false, nullptr, 0, Calc_Str_Chars(&t), t.mLen * 2))
      err = ErrStream;
  }
  return err;
}

// The blocks are held in one order already (constants are converted as they
// are read), so there is nothing left to swap in memory.
void cCalculation::Calc_Swap_Vals() {}

ErrCd cCalculation::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(Calc_VersNum);
  if (!err) err = aBuf->RWBf_Put_Ptr(mFormula);
  if (!err && mFormula) err = mFormula->Str_PutTo_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(1);
  if (!err) err = aBuf->RWBf_Put_Ptr(TokenTbl);
  int32_t n = Calc_Num_Tokens();
  if (!err && TokenTbl) err = aBuf->RWBf_Put_Long(n);
  CalcToken tok = {0, 0};
  for (int32_t i = 1; i <= n && !err && TokenTbl; i++) {
    Calc_Get_Token(i, &tok);
    err = aBuf->RWBf_Put_UShort(tok.mType);
    if (!err) err = aBuf->RWBf_Put_UShort(tok.mKind);
  }
  if (!err) err = aBuf->RWBf_Put_UShort(1);
  if (!err) err = aBuf->RWBf_Put_Ptr(mValTbl);
  int32_t blocks = mValTbl ? mValTbl->mNumBlks : 0;
  if (!err && mValTbl) err = aBuf->RWBf_Put_Long(blocks);
  for (int32_t i = 1; i <= blocks && !err; i++) err = Calc_Put_TokenVal(i, aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(mResultType);
  return mErr = err;
}

// A stored count of items of aSize bytes that the buffer cannot hold, or
// more than aMax, is refused before anything is read.
static ErrCd Check_Count(cRWBf *aBuf, int32_t aCount, int32_t aMax, size_t aSize) {
  size_t bytes = 0;
  if (aCount < 0 || aCount > aMax || !Chk_Mul_Size(static_cast<size_t>(aCount), aSize, &bytes) ||
      static_cast<int64_t>(bytes) > aBuf->RWBf_Bytes_Left())
    return ErrStream;
  return 0;
}

ErrCd cCalculation::Get_Tokens(cRWBf *aBuf) {
  uint16_t one = 0;
  uint32_t present = 0;
  int32_t n = 0;
  ErrCd err = aBuf->RWBf_Get_UShort(&one);
  if (!err) err = aBuf->RWBf_Get_Ptr(&present);
  if (!err) Calc_Clear_Tokens();
  if (!err && present) err = aBuf->RWBf_Get_Long(&n);
  if (!err) err = Check_Count(aBuf, n, Calc_MaxTokens, 4);
  for (int32_t i = 0; i < n && !err; i++) {
    CalcToken tok;
    err = aBuf->RWBf_Get_UShort(&tok.mType);
    if (!err) err = aBuf->RWBf_Get_UShort(&tok.mKind);
    if (!err && !Calc_Add_Token(tok, -1, -1)) err = ErrStream;
  }
  return err;
}

ErrCd cCalculation::Get_Values(cRWBf *aBuf) {
  uint16_t one = 0;
  uint32_t present = 0;
  int32_t blocks = 0;
  ErrCd err = aBuf->RWBf_Get_UShort(&one);
  if (!err) err = aBuf->RWBf_Get_Ptr(&present);
  if (!err && present) err = aBuf->RWBf_Get_Long(&blocks);
  if (!err) err = Check_Count(aBuf, blocks, Calc_Num_Tokens(), 0);
  for (int32_t i = 1; i <= blocks && !err; i++) err = Calc_Get_TokenVal_RWBf(i, aBuf);
  return err;
}

ErrCd cCalculation::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  cObj::Obj_GetFlds_RWBf(aBuf);
  uint32_t present = 0;
  ErrCd err = aBuf->RWBf_Get_UShort(&VersNum);
  mVersRead = VersNum;
  if (!err && VersNum <= 1) {
    err = Get_Flds_V1(aBuf);
  } else {
    if (!err) err = aBuf->RWBf_Get_Ptr(&present);
    if (!err && present) {
      if (!mFormula) mFormula = Calc_Str_New();
      err = mFormula ? mFormula->Str_GetFrom_RWBf(aBuf) : ErrStream;
    }
    if (!err) err = Get_Tokens(aBuf);
    if (!err) err = Get_Values(aBuf);
  }
  if (!err) err = aBuf->RWBf_Get_UShort(&mResultType);
  VersNum = Calc_VersNum;
  Calc_Reset_Eval();
  return mErr = err;
}

// ---- version 1 -------------------------------------------------------------------
// The formula as 1-byte text, then the token table and the old value table as
// nested objects, whose blocks are converted here; the result type follows.

ErrCd cCalculation::Get_Formula_V1(cRWBf *aBuf) {
  int32_t len = 0;
  ErrCd err = aBuf->RWBf_Get_Long(&len);
  if (err || len <= 0) return err;
  int32_t got = 0;
  Hdl text = aBuf->RWBf_Get_Block(&got);
  if (!text) return aBuf->mErr ? aBuf->mErr : ErrStream;
  if (!mFormula) mFormula = Calc_Str_New();
  if (mFormula) mFormula->Str_Set_Data(text, 0, nullptr, got, 0);
  Disp_Hdl(text);
  return !mFormula || (got > 0 && mFormula->mLen == 0) ? ErrStream : 0;
}

ErrCd cCalculation::Get_Tokens_V1(cRWBf *aBuf) {
  cObj *obj = aBuf->RWBf_Get_New_Obj();
  cVLT *old = obj && obj->mType == VLT_Type ? static_cast<cVLT *>(obj) : nullptr;
  ErrCd err = !old || old->mSizeLine != 4 || old->mNumLines > Calc_MaxTokens ? ErrStream : 0;
  if (!err) Calc_Clear_Tokens();
  ByteOrder order = aBuf->RWBf_Order();
  for (int32_t i = 1; !err && i <= old->mNumLines; i++) {
    const uint8_t *p = old->VLT_Get_LinePtr(i);
    CalcToken tok = {Bytes_Get_U16(p, order), Bytes_Get_U16(p + 2, order)};
    if (!Calc_Add_Token(tok, -1, -1)) err = ErrStream;
  }
  Disp_Obj(obj);
  return err;
}

// One old value block into the value table in today's form.
bool cCalculation::Convert_Value_V1(int32_t aTok, const uint8_t *p, int32_t n, ByteOrder aOrder) {
  CalcToken tok = {0, 0};
  Calc_Get_Token(aTok, &tok);
  ByteRdr r(p, static_cast<size_t>(n), aOrder);
  uint8_t b[8];
  ByteWtr w(b, 8, Byte_Little);
  if (tok.mType == Tok_Const && tok.mKind == Const_Num && n >= 8) {
    w.Put_F64(r.Get_F64());
    return mValTbl->BlkTbl_Set_Blk(aTok, false, nullptr, 0, b, 8);
  }
  if (tok.mType == Tok_Const && tok.mKind == Const_Text) {
    Hdl wide = Hdl_New_Array(n, 2);
    for (int32_t k = 0; wide && k < n; k++) Bytes_Put_U16(wide + 2 * k, p[k], Byte_Little);
    bool ok = wide && mValTbl->BlkTbl_Set_Blk(aTok, false, nullptr, 0, wide, 2 * n);
    Disp_Hdl(wide);
    return ok;
  }
  if (tok.mType == Tok_Const && tok.mKind == Const_Bool) return mValTbl->BlkTbl_Set_Blk(aTok, false, nullptr, 0, p, 1);
  if (tok.mType == Tok_Var && tok.mKind == 0 && n >= 4) {
    w.Put_U16(r.Get_U16());
    w.Put_U16(r.Get_U16());
    return mValTbl->BlkTbl_Set_Blk(aTok, false, nullptr, 0, b, 4);
  }
  return true;
}

ErrCd cCalculation::Get_Flds_V1(cRWBf *aBuf) {
  ErrCd err = Get_Formula_V1(aBuf);
  if (!err) err = Get_Tokens_V1(aBuf);
  if (err) return err;
  cBlkTbl *vals = static_cast<cBlkTbl *>(aBuf->RWBf_Get_Obj(BlkTbl_New(new cBlkTbl)));
  if (!vals) return ErrStream;
  for (int32_t i = 1; i <= vals->mNumBlks && i <= Calc_Num_Tokens() && !err; i++) {
    uint8_t *p = nullptr;
    int32_t n = 0;
    if (vals->BlkTbl_Get_Blk(i, false, nullptr, &p, &n) && !Convert_Value_V1(i, p, n, aBuf->RWBf_Order())) err = ErrStream;
  }
  Disp_Obj(vals);
  return err;
}

// ---- error names --------------------------------------------------------------

void Calc_Get_ErrName(int16_t aCode, cStr *aOut) {
  static const struct { int16_t mCode; const char *mName; } kNames[] = {
      {cCalculation::InternalErr, "InternalErr"}, {cCalculation::InvalType, "InvalType"},     {cCalculation::OpErr, "OpErr"},
      {cCalculation::VarConv, "VarConv"},         {cCalculation::ValConv, "ValConv"},         {cCalculation::UnexpectedTok, "UnexpectedTok"},
      {cCalculation::ExpErr, "ExpErr"},           {cCalculation::FunctErr, "FunctErr"},       {cCalculation::CloseParen, "CloseParen"},
      {cCalculation::TypeMismatch, "TypeMismatch"}, {cCalculation::OutOfToks, "OutOfToks"},   {cCalculation::Int_Expected, "Int_Expected"},
      {Lex_QuoteErr, "Lex_QuoteErr"},    {Lex_CommentErr, "Lex_CommentErr"}, {Lex_VarErr, "Lex_VarErr"},
      {Lex_InvalChar, "Lex_InvalChar"},  {Lex_UnknownErr, "Lex_UnknownErr"},
  };
  for (const auto &n : kNames)
    if (n.mCode == aCode) {
      aOut->Str_Set_CStr(n.mName);
      return;
    }
  aOut->Str_Set_CStr("Unknown");
}

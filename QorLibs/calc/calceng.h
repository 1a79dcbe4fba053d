// The formula object cCalculation: its text, the token table cut from it with
// the constants' values and the tokens' text positions, the result type, and
// the first error met while tokenizing, checking or evaluating.
//
// Names in brackets bind through the owner: a subclass overrides
// Calc_Bind_Var to store a variable token (and its value block) and
// Calc_Get_VarVal to give that variable's value for the current record; the
// base binds nothing. A subclass that offers Duration, FileDate or FileTime
// overrides Calc_Eval_Duration and Calc_Eval_FileDateTime.
//
// Evaluation is one recursive-descent pass over the token table. In
// syntax-only mode it settles the result type without reading values
// (Calc_Evaluate); otherwise it computes the value (Calc_Reset_Eval, then
// Calc_Eval_Expr). The first error code wins and keeps its text range.
// Nesting deeper than Calc_MaxDepth is refused with ExpErr, so no formula
// can exhaust the stack.
//
// Stream (version 2): VersNum, the formula behind a presence word, the token
// table, the constants' values, the result type. Version 1 is read only.
// Text constants keep their whole length in memory and in the stream.
#pragma once

#include "blktbl.h"
#include "bytes.h"
#include "calcatom.h"
#include "calcplan.h"
#include "calcres.h"
#include "vlt.h"

constexpr uint16_t Calc_VersNum = 2;
constexpr int16_t Calc_MaxDepth = 200;
// The evaluator steps one token past the last, and token numbers are 16-bit.
constexpr int32_t Calc_MaxTokens = 32766;

enum : uint16_t {
  Tok_OpenParen = 1, Tok_CloseParen, Tok_Plus, Tok_Minus, Tok_Mul, Tok_Div, Tok_Not, Tok_Or,
  Tok_And, Tok_Eq, Tok_Ne, Tok_Gt, Tok_Ge, Tok_Lt, Tok_Le, Tok_Const, Tok_Funct, Tok_Var,
};
enum : uint16_t { Const_Num = 0, Const_Text = 1, Const_Bool = 2 };


struct CalcToken {
  uint16_t mType;
  uint16_t mKind;
};

struct CalcRange {
  int32_t mStart;
  int32_t mEnd;
};

class cCalculation : public cObj {
 public:
  // Error codes of the evaluator and the functions (EvalErrCd); the lexer's
  // are 1 to 5 (calclex.h); a circular reference is the owner's -1.
  enum : int16_t {
    CircularErr = -1,
    Int_Expected = -2,   // named only; never set
    OutOfToks = -3,
    TypeMismatch = -4,
    CloseParen = -5,
    FunctErr = -6,
    ExpErr = -7,
    UnexpectedTok = -8,
    ValConv = -9,
    VarConv = -10,
    OpErr = -11,   // always follows TypeMismatch, so never the code kept
    InvalType = -12,
    InternalErr = -14,
  };

  uint16_t VersNum = Calc_VersNum;
  uint16_t mVersRead = 0;   // the version word of the stream read last; VersNum is what is written
  cStr *mFormula = nullptr;
  cVLT *TokenTbl = nullptr;
  cVLT *mPosTbl = nullptr;
  cBlkTbl *mValTbl = nullptr;
  uint16_t mResultType = 0;
  int16_t EvalErrCd = 0;
  uint8_t mTrace = 0;
  uint8_t mSyntaxOnly = 0;
  int16_t mCurTok = 0;
  uint16_t mCurType = 0, mCurKind = 0;
  int32_t mCurStart = -1;
  int16_t mCurLen = -1;
  int32_t mErrStart = 0, mErrEnd = 0;
  int16_t mDepth = 0;
  CalcPlan mPlan;
  uint8_t mPlanHeld = 0;   // see Calc_Hold_Plan

  void Obj_Init() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override;
  void Obj_Swap() override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  virtual ErrCd Calc_Put_TokenVal(int32_t aTok, cRWBf *aBuf);
  virtual ErrCd Calc_Get_TokenVal_RWBf(int32_t aTok, cRWBf *aBuf);
  virtual void Calc_Swap_Vals();
  virtual bool Calc_Get_VarVal(const CalcToken &aTok, int32_t aTokNum, CalcAtom *aAtom);
  virtual bool Calc_Get_FunctSig(int16_t aId, cStr *aText);
  virtual bool Calc_Get_FunctName(int16_t aId, cStr *aText);
  virtual bool Calc_Get_CategName(int16_t aCateg, cStr *aText);
  virtual int16_t Calc_Get_FunctId(const cStr *aName);
  virtual void Calc_Register_Functs(cVLT *aTbl);
  // aName: the text between the brackets, at aStart with aLen characters.
  virtual int16_t Calc_Bind_Var(const cStr *aName, int32_t aStart, int16_t aLen);
  virtual int16_t Calc_Get_DayOfWeek(int32_t aDay);
  virtual bool Calc_Eval_Duration(CalcAtom *aAtom);
  virtual bool Calc_Eval_NowDateTime(CalcAtom *aAtom, int16_t aId);
  virtual bool Calc_Eval_FileDateTime(CalcAtom *aAtom, int16_t aId);

  // ---- the object and its token table ----
  bool Calc_Set_Formula(const cStr *aText);
  bool Calc_Get_Formula(cStr *aOut);
  bool Calc_Replace_Text(const cStr *aOld, const cStr *aNew);
  int16_t _Build_TokenTbl();
  int16_t Calc_Get_EvalErrCd() const { return EvalErrCd; }
  bool Calc_Get_ErrPos(int32_t *aStart, int32_t *aEnd) const;
  bool Calc_Get_TokenVal(const CalcToken &aTok, int32_t aTokNum, CalcAtom *aAtom);
  bool Calc_Add_Token(const CalcToken &aTok, int32_t aStart, int16_t aLen);
  bool Calc_Set_TokenVal(const void *aData, int32_t aLen);
  void Calc_Clear_Tokens();
  void Calc_Reset_Eval();
  bool Calc_Set_SyntaxOnly(bool aFlag);
  int32_t Calc_Num_Tokens() const { return TokenTbl ? TokenTbl->mNumLines : 0; }
  bool Calc_Get_Token(int32_t aTokNum, CalcToken *aTok) const;

  // ---- parser and evaluator ----
  bool Calc_Evaluate();
  // The whole formula's value for the current record, after Calc_Reset_Eval:
  // Calc_Eval_Expr's, and true only when no error was met. Formulas of
  // operators and operands run from their plan (calcplan.h).
  bool Calc_Eval_Formula(CalcAtom *aRes);
  // For a run of evaluations that cannot change the token table (a column
  // recalculated record by record), the plan is checked against the tokens
  // once, when held, instead of on every evaluation.
  void Calc_Hold_Plan(bool aHold);
  bool Calc_Eval_Expr(CalcAtom *aRes, CalcRange *aRng);
  bool Calc_Eval_Compare(CalcAtom *aRes, CalcRange *aRng);
  bool Calc_Eval_Add(CalcAtom *aRes, CalcRange *aRng);
  bool Calc_Eval_Mul(CalcAtom *aRes, CalcRange *aRng);
  bool Calc_Eval_Primary(CalcAtom *aRes, CalcRange *aRng);
  bool Calc_Next_Token();
  void Calc_Prev_Token();
  bool Eval_At_End();
  bool _Set_EvalErrCd(int16_t aCode);
  bool _Set_EvalErrCd(int16_t aCode, const CalcRange *aRng);
  void Calc_Set_ErrPos(const CalcRange &aRng);
  uint16_t Calc_Get_ResultType() const { return mResultType; }
  bool Calc_Set_StaleText(CalcAtom *aAtom);
  // Runs function aId (1 to 66) right after its token: it reads its own
  // arguments and ")"; false for any other id or when the call fails.
  bool Calc_Dispatch_Funct(int16_t aId, CalcAtom *aRes);
  CalcAtom Calc_New_Atom() const;   // initialised with the formula's syntax-only flag
  CalcRange Calc_Cur_Range() const;  // the current token's text range

 private:
  bool Eval_Level(int aLevel, CalcAtom *aRes, CalcRange *aRng);
  bool Eval_Operand(int aLevel, CalcAtom *aRes, CalcRange *aRng);
  bool Eval_Primary_Token(CalcAtom *aRes, CalcRange *aRng);
  bool Eval_Paren(CalcAtom *aRes, CalcRange *aRng);
  bool Eval_Unary(CalcAtom *aRes, CalcRange *aRng);
  bool Run_Plan(CalcAtom *aRes);
  void Load_Cur_Token();
  int16_t Build_Add_Lexeme(int16_t aCode, int16_t aPrev, int16_t aStart, int16_t aLen);
  ErrCd Get_Tokens(cRWBf *aBuf);
  ErrCd Get_Values(cRWBf *aBuf);
  ErrCd Get_Flds_V1(cRWBf *aBuf);
  ErrCd Get_Formula_V1(cRWBf *aBuf);
  ErrCd Get_Tokens_V1(cRWBf *aBuf);
  bool Convert_Value_V1(int32_t aTok, const uint8_t *aData, int32_t aLen, ByteOrder aOrder);
  bool Ensure_Tables();
};

cCalculation *Calc_Finish_New(cCalculation *aCalc);
void Calc_Get_ErrName(int16_t aCode, cStr *aOut);

// ---- function library ----
constexpr int16_t FunctTbl_LineSize = 14;
struct CalcFunctEntry {
  uint16_t mCateg, mSigKind, mSigList, mDescKind, mDescList, mItem, mArgCode;
};
cVLT *Calc_New_FunctTbl();
bool Calc_Add_FunctEntry(cVLT *aTbl, uint16_t aCateg, uint16_t aSigKind, uint16_t aSigList, uint16_t aItem,
                         uint16_t aDescKind, uint16_t aDescList, uint16_t aArgCode);
bool Calc_Get_FunctLine(cVLT *aTbl, int32_t aLine, CalcFunctEntry *aEntry);
int16_t Calc_Get_FunctEntry(cVLT *aTbl, int32_t aLine, cStr *aText);
bool Calc_Get_FunctDesc(cVLT *aTbl, int32_t aLine, cStr *aText);
bool Calc_Get_FunctSel(cVLT *aTbl, int32_t aLine, cStr *aText, bool *aSelect, int32_t *aStart,
                       int32_t *aLen);
cVLT *Calc_FunctTbl_By_Categ(cVLT *aTbl, uint16_t aCateg);
bool Calc_FunctTbl_Group(cVLT *aTbl);
bool Calc_FunctTbl_Sort(cVLT *aTbl);

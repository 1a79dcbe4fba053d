// The parser and evaluator: one recursive-descent pass over the token table.
//
// Levels, lowest first: Or/And, comparisons, + and -, * and /, operands.
// Each level reads an operand of the next level, then applies its operators
// left to right. A unary "-" or Not takes a whole expression as its operand,
// so -2 + 3 is -5. A minus of kind 1 (after a comma or at the start) ends an
// additive expression, which keeps function arguments apart.
#include <cstring>

#include "bug.h"
#include "calceng.h"
#include "calcplan.h"

CalcAtom cCalculation::Calc_New_Atom() const {
  CalcAtom a;
  CalcAtom_Init(&a, mSyntaxOnly != 0);
  return a;
}

CalcRange cCalculation::Calc_Cur_Range() const {
  return {mCurStart, mCurStart < 0 ? mCurStart : mCurStart + mCurLen};
}

// Runs for every token of every record a formula is evaluated on, often
// twice (a level looks at the next token and steps back): the token and its
// place are read in place, without a call.
void cCalculation::Load_Cur_Token() {
  if (!TokenTbl || !TokenTbl->VLT_Line_Valid(mCurTok) || TokenTbl->mSizeLine < 4) {
    mCurType = mCurKind = 0;
    mCurStart = -1;
    mCurLen = -1;
    return;
  }
  const uint8_t *tok = TokenTbl->VLT_LinePtr_NoCheck(mCurTok);
  memcpy(&mCurType, tok, 2);
  memcpy(&mCurKind, tok + 2, 2);
  if (!mPosTbl) return;
  if (mPosTbl->mSizeLine >= 6 && mPosTbl->VLT_Line_Valid(mCurTok)) {
    const uint8_t *line = mPosTbl->VLT_LinePtr_NoCheck(mCurTok);
    memcpy(&mCurStart, line, 4);
    memcpy(&mCurLen, line + 4, 2);
    return;
  }
  mPosTbl->VLT_Get_Line_Bytes(mCurTok, 0, &mCurStart, 4);
  mPosTbl->VLT_Get_Line_Bytes(mCurTok, 4, &mCurLen, 2);
}

bool cCalculation::Calc_Next_Token() {
  if (mCurTok > Calc_Num_Tokens()) return _Set_EvalErrCd(OutOfToks);
  mCurTok++;
  Load_Cur_Token();
  return true;
}

void cCalculation::Calc_Prev_Token() {
  if (mCurTok > 0) mCurTok--;
  Load_Cur_Token();
}

bool cCalculation::_Set_EvalErrCd(int16_t aCode) {
  if (EvalErrCd == 0) {
    EvalErrCd = aCode;
    if (mTrace) Bug_Str_Long("BugMon: _Set_EvalErrCd = ", aCode);
  }
  return false;
}

bool cCalculation::_Set_EvalErrCd(int16_t aCode, const CalcRange *aRng) {
  if (EvalErrCd == 0) {
    mErrStart = aRng ? aRng->mStart : 0;
    mErrEnd = aRng ? aRng->mEnd : 0;
  }
  return _Set_EvalErrCd(aCode);
}

void cCalculation::Calc_Set_ErrPos(const CalcRange &aRng) {
  if (EvalErrCd != 0) return;
  mErrStart = aRng.mStart;
  mErrEnd = aRng.mEnd;
}

bool cCalculation::Calc_Set_StaleText(CalcAtom *aAtom) {
  static const UniChar kStale[] = {'-', '-', '-'};
  return CalcAtom_Set_Text(aAtom, kStale, 3) || true;
}

// ---- levels ------------------------------------------------------------------

static bool Apply_Op(uint16_t aOp, CalcAtom *a, CalcAtom *b);

// Whether the operator takes the two atoms' types: the same operation on
// syntax-only atoms, which touches no value and needs no room for text.
static bool Types_Accepted(uint16_t aOp, const CalcAtom *a, const CalcAtom *b) {
  CalcAtom x, y;
  CalcAtom_Init(&x, true);
  CalcAtom_Init(&y, true);
  x.DTyp = a->DTyp;
  y.DTyp = b->DTyp;
  bool ok = Apply_Op(aOp, &x, &y);
  CalcAtom_Disp(&x);
  return ok;
}

static bool Apply_Op(uint16_t aOp, CalcAtom *a, CalcAtom *b) {
  switch (aOp) {
    case Tok_Or: return CalcAtom_Or(a, b);
    case Tok_And: return CalcAtom_And(a, b);
    case Tok_Eq: return CalcAtom_Equal(a, b);
    case Tok_Ne: return CalcAtom_Equal(a, b) && CalcAtom_Negate(a);
    case Tok_Gt: return CalcAtom_Greater(a, b);
    case Tok_Ge: return CalcAtom_Less(a, b) && CalcAtom_Negate(a);
    case Tok_Lt: return CalcAtom_Less(a, b);
    case Tok_Le: return CalcAtom_Greater(a, b) && CalcAtom_Negate(a);
    case Tok_Plus: return CalcAtom_Add(a, b);
    case Tok_Minus: return CalcAtom_Sub(a, b);
    case Tok_Mul: return CalcAtom_Mul(a, b);
    case Tok_Div: return CalcAtom_Div(a, b);
    default: return false;
  }
}

bool cCalculation::Eval_Operand(int aLevel, CalcAtom *aRes, CalcRange *aRng) {
  switch (aLevel + 1) {
    case Calc_Lvl_Compare: return Calc_Eval_Compare(aRes, aRng);
    case Calc_Lvl_Add: return Calc_Eval_Add(aRes, aRng);
    case Calc_Lvl_Mul: return Calc_Eval_Mul(aRes, aRng);
    default: return Calc_Eval_Primary(aRes, aRng);
  }
}

bool cCalculation::Eval_Level(int aLevel, CalcAtom *aRes, CalcRange *aRng) {
  CalcAtom acc = Calc_New_Atom();
  CalcRange rng = {mCurStart, mCurStart};
  bool ok = Eval_Operand(aLevel, &acc, &rng);
  if (!ok) _Set_EvalErrCd(ExpErr, &rng);
  while (ok) {
    // The token a look at the next one steps back to is put back as it was
    // read, not read again: every level looks once per operand.
    const int16_t tok = mCurTok;
    const uint16_t type = mCurType, kind = mCurKind;
    const int32_t start = mCurStart;
    const int16_t len = mCurLen;
    if (!(ok = Calc_Next_Token())) break;
    uint16_t op = mCurType;
    if (!Calc_Is_Level_Op(aLevel, op, mCurKind)) {
      mCurTok = tok;
      mCurType = type;
      mCurKind = kind;
      mCurStart = start;
      mCurLen = len;
      ok = CalcAtom_Copy(&acc, aRes) || _Set_EvalErrCd(InternalErr, &rng);
      break;
    }
    CalcAtom right = Calc_New_Atom();
    CalcRange rr = {mCurStart, mCurStart};
    ok = Eval_Operand(aLevel, &right, &rr);
    if (!ok) {
      _Set_EvalErrCd(ExpErr, &rr);
    } else {
      rng.mEnd = rr.mEnd;
      Calc_Set_ErrPos(rng);
      ok = Apply_Op(op, &acc, &right);
      // Accepted types that still failed ran out of memory for a text.
      if (!ok && Types_Accepted(op, &acc, &right)) {
        _Set_EvalErrCd(InternalErr);
      } else if (!ok) {
        _Set_EvalErrCd(TypeMismatch);
        _Set_EvalErrCd(OpErr);
      }
    }
    CalcAtom_Disp(&right);
  }
  *aRng = rng;
  CalcAtom_Disp(&acc);
  return ok;
}

bool cCalculation::Calc_Eval_Expr(CalcAtom *aRes, CalcRange *aRng) { return Eval_Level(Calc_Lvl_Expr, aRes, aRng); }

bool cCalculation::Calc_Eval_Compare(CalcAtom *aRes, CalcRange *aRng) {
  return Eval_Level(Calc_Lvl_Compare, aRes, aRng);
}
bool cCalculation::Calc_Eval_Add(CalcAtom *aRes, CalcRange *aRng) { return Eval_Level(Calc_Lvl_Add, aRes, aRng); }
bool cCalculation::Calc_Eval_Mul(CalcAtom *aRes, CalcRange *aRng) { return Eval_Level(Calc_Lvl_Mul, aRes, aRng); }

bool cCalculation::Eval_Paren(CalcAtom *aRes, CalcRange *aRng) {
  CalcRange inner;
  if (!Calc_Eval_Expr(aRes, &inner)) {
    aRng->mEnd = inner.mEnd;
    return false;
  }
  if (!Calc_Next_Token()) return false;
  if (mCurType != Tok_CloseParen) {
    CalcRange r = {aRng->mStart, inner.mEnd};
    *aRng = r;
    return _Set_EvalErrCd(CloseParen, &r);
  }
  aRng->mEnd = mCurStart + mCurLen;
  return true;
}

bool cCalculation::Eval_Unary(CalcAtom *aRes, CalcRange *aRng) {
  CalcRange inner;
  bool ok = Calc_Eval_Expr(aRes, &inner);
  aRng->mEnd = inner.mEnd;
  if (!ok) return _Set_EvalErrCd(ExpErr, &inner);
  if (CalcAtom_Negate(aRes)) return true;
  Calc_Set_ErrPos(*aRng);
  return _Set_EvalErrCd(TypeMismatch);
}

// Every nesting (parentheses, unary operators, function arguments) passes
// through here, so the depth is counted here.
bool cCalculation::Calc_Eval_Primary(CalcAtom *aRes, CalcRange *aRng) {
  if (mDepth >= Calc_MaxDepth) {
    *aRng = Calc_Cur_Range();
    return _Set_EvalErrCd(ExpErr, aRng);
  }
  mDepth++;
  bool ok = Eval_Primary_Token(aRes, aRng);
  mDepth--;
  return ok;
}

bool cCalculation::Eval_Primary_Token(CalcAtom *aRes, CalcRange *aRng) {
  if (!Calc_Next_Token()) return false;
  CalcToken tok = {mCurType, mCurKind};
  int32_t num = mCurTok;
  *aRng = Calc_Cur_Range();
  switch (tok.mType) {
    case Tok_OpenParen: return Eval_Paren(aRes, aRng);
    case Tok_Minus: case Tok_Not: return Eval_Unary(aRes, aRng);
    case Tok_Const:
      if (Calc_Get_TokenVal(tok, num, aRes)) return true;
      return _Set_EvalErrCd(ValConv, aRng);
    case Tok_Funct:
      if (Calc_Dispatch_Funct(static_cast<int16_t>(tok.mKind), aRes)) {
        aRng->mEnd = mCurStart + mCurLen;
        return true;
      }
      return _Set_EvalErrCd(FunctErr, aRng);
    case Tok_Var:
      if (Calc_Get_VarVal(tok, num, aRes)) return true;
      return _Set_EvalErrCd(VarConv, aRng);
    default: return _Set_EvalErrCd(UnexpectedTok, aRng);
  }
}

// A closing parenthesis left over after the whole expression, with no
// opening one among what is left, is refused where it stands. (Other
// tokens after a whole expression are ignored, as they always were.)
bool cCalculation::Eval_At_End() {
  int32_t depth = 0;
  CalcToken tok;
  for (int32_t n = mCurTok + 1; n <= Calc_Num_Tokens() && Calc_Get_Token(n, &tok); ++n) {
    if (tok.mType == Tok_OpenParen) ++depth;
    if (tok.mType != Tok_CloseParen || depth-- > 0) continue;
    while (mCurTok < n && Calc_Next_Token()) {}
    CalcRange r = Calc_Cur_Range();
    return _Set_EvalErrCd(CloseParen, &r);
  }
  return true;
}

bool cCalculation::Calc_Evaluate() {
  Calc_Reset_Eval();
  mSyntaxOnly = 1;
  CalcAtom res = Calc_New_Atom();
  CalcRange rng;
  if (Calc_Eval_Expr(&res, &rng) && Eval_At_End()) {
    mResultType = static_cast<uint16_t>(res.DTyp);
    Bug_Str_Long("Eval CalcAtm: ", res.DTyp);
  } else {
    mResultType = 0;
    cStr name;
    Calc_Get_ErrName(EvalErrCd, &name);
    Bug_Str_WText("Calc Failed: ", Calc_Str_Chars(&name), static_cast<size_t>(name.mLen));
    Bug_Str_2Long("Calc Failed @ ", mErrStart, mErrEnd);
  }
  CalcAtom_Disp(&res);
  return EvalErrCd == 0;
}

// ---- a formula evaluated record after record ---------------------------------

static bool Tokens_Planned(const cVLT *aToks) { return aToks && aToks->mSizeLine == 4; }

static void Plan_Check(CalcPlan *aPlan, const cVLT *aToks) {
  if (!CalcPlan_Matches(aPlan, aToks->mData, aToks->mNumLines)) CalcPlan_Make(aPlan, aToks->mData, aToks->mNumLines);
}

void cCalculation::Calc_Hold_Plan(bool aHold) {
  mPlanHeld = 0;
  if (!aHold || !Tokens_Planned(TokenTbl)) return;
  Plan_Check(&mPlan, TokenTbl);
  mPlanHeld = 1;
}

bool cCalculation::Calc_Eval_Formula(CalcAtom *aRes) {
  if (!mSyntaxOnly && !aRes->EvalSyntaxOnly && mCurTok == 0 && EvalErrCd == 0 && Tokens_Planned(TokenTbl)) {
    if (!mPlanHeld) Plan_Check(&mPlan, TokenTbl);
    if (mPlan.mState == CalcPlan_Ready && Run_Plan(aRes)) return true;
  }
  CalcRange r;
  return Calc_Eval_Expr(aRes, &r) && EvalErrCd == 0;
}

// Touches nothing but its own atoms until it succeeds, so that a formula it
// gives back is walked as if it had never run. Its atoms are made in place:
// one built aside and copied in stalls the processor on every step.
bool cCalculation::Run_Plan(CalcAtom *aRes) {
  CalcAtom stack[CalcPlan_MaxStack];
  int32_t top = 0;
  bool ok = true;
  const bool syntaxOnly = mSyntaxOnly != 0;
  for (int32_t i = 0; ok && i < mPlan.mNumSteps; ++i) {
    const CalcPlanStep &s = mPlan.mSteps[i];
    const CalcToken tok = {s.mType, s.mKind};
    switch (s.mStep) {
      case CalcStep_Const:
      case CalcStep_Var: {
        ok = top < CalcPlan_MaxStack;
        if (!ok) break;
        CalcAtom *a = &stack[top++];
        CalcAtom_Init(a, syntaxOnly);
        ok = s.mStep == CalcStep_Const ? Calc_Get_TokenVal(tok, s.mTok, a) : Calc_Get_VarVal(tok, s.mTok, a);
        break;
      }
      case CalcStep_Negate: ok = top >= 1 && CalcAtom_Negate(&stack[top - 1]); break;
      case CalcStep_Op:
        ok = top >= 2 && Apply_Op(s.mType, &stack[top - 2], &stack[top - 1]);
        if (top >= 1) CalcAtom_Disp(&stack[--top]);
        break;
      default: ok = false; break;
    }
    // Texts are left to the walker, which copies them between its levels.
    ok = ok && top >= 1 && stack[top - 1].DTyp != DTyp_Text;
  }
  ok = ok && top == 1 && CalcAtom_Copy(&stack[0], aRes);
  while (top > 0) CalcAtom_Disp(&stack[--top]);
  return ok;
}

// Making a formula's plan: the walker's levels, run over the tokens once.
#include "calcplan.h"

#include <cstring>

#include "calceng.h"

bool Calc_Is_Level_Op(int aLevel, uint16_t aType, uint16_t aKind) {
  switch (aLevel) {
    case Calc_Lvl_Expr: return aType == Tok_Or || aType == Tok_And;
    case Calc_Lvl_Compare: return aType >= Tok_Eq && aType <= Tok_Le;
    case Calc_Lvl_Add: return aType == Tok_Plus || (aType == Tok_Minus && aKind == 0);
    case Calc_Lvl_Mul: return aType == Tok_Mul || aType == Tok_Div;
    default: return false;
  }
}

namespace {

// Follows the walker token by token: where the walker would fail, or meets
// what a plan does not hold, the maker gives up.
class PlanMaker {
 public:
  PlanMaker(CalcPlan *aPlan, const uint8_t *aToks, int32_t aNumToks)
      : mPlan(aPlan), mToks(aToks), mNumToks(aNumToks) {}

  bool Make() { return Level(Calc_Lvl_Expr); }

 private:
  CalcToken Token(int32_t aNum) const {
    CalcToken t = {0, 0};
    if (aNum >= 1 && aNum <= mNumToks) {
      memcpy(&t.mType, mToks + (aNum - 1) * 4, 2);
      memcpy(&t.mKind, mToks + (aNum - 1) * 4 + 2, 2);
    }
    return t;
  }

  bool Emit(uint8_t aStep, const CalcToken &aTok, int32_t aNum, int aPush) {
    if (mPlan->mNumSteps >= CalcPlan_MaxTokens) return false;
    mPlan->mSteps[mPlan->mNumSteps++] = {aStep, aTok.mType, aTok.mKind, static_cast<int16_t>(aNum)};
    mDepth += aPush;
    return mDepth <= CalcPlan_MaxStack;
  }

  bool Operand(int aLevel) { return aLevel + 1 < Calc_Lvl_Primary ? Level(aLevel + 1) : Primary(); }

  bool Level(int aLevel) {
    if (!Operand(aLevel)) return false;
    for (;;) {
      CalcToken op = Token(mCur + 1);   // past the last token: type 0, no operator
      if (!Calc_Is_Level_Op(aLevel, op.mType, op.mKind)) return true;
      ++mCur;
      if (!Operand(aLevel) || !Emit(CalcStep_Op, op, mCur, -1)) return false;
    }
  }

  bool Primary() {
    if (++mCur > mNumToks || ++mNest > CalcPlan_MaxStack) return false;
    CalcToken tok = Token(mCur);
    bool ok = false;
    switch (tok.mType) {
      case Tok_OpenParen:
        ok = Level(Calc_Lvl_Expr) && ++mCur <= mNumToks && Token(mCur).mType == Tok_CloseParen;
        break;
      case Tok_Minus: case Tok_Not: ok = Level(Calc_Lvl_Expr) && Emit(CalcStep_Negate, tok, mCur, 0); break;
      case Tok_Const: ok = tok.mKind != Const_Text && Emit(CalcStep_Const, tok, mCur, 1); break;
      case Tok_Var: ok = Emit(CalcStep_Var, tok, mCur, 1); break;
      default: break;   // functions read their own arguments
    }
    --mNest;
    return ok;
  }

  CalcPlan *mPlan;
  const uint8_t *mToks;
  int32_t mNumToks;
  int32_t mCur = 0;    // the last token read
  int32_t mDepth = 0;  // values the steps so far leave
  int32_t mNest = 0;
};

}  // namespace

void CalcPlan_Make(CalcPlan *aPlan, const uint8_t *aToks, int32_t aNumToks) {
  aPlan->mState = CalcPlan_Refused;
  aPlan->mNumSteps = 0;
  aPlan->mNumToks = -1;
  if (aNumToks < 0 || aNumToks > CalcPlan_MaxTokens || (aNumToks > 0 && !aToks)) return;
  if (aNumToks > 0) memcpy(aPlan->mToks, aToks, static_cast<size_t>(aNumToks) * 4);
  aPlan->mNumToks = static_cast<int16_t>(aNumToks);
  if (aNumToks > 0 && PlanMaker(aPlan, aToks, aNumToks).Make()) aPlan->mState = CalcPlan_Ready;
  else aPlan->mNumSteps = 0;
}

// Asked for every record a formula is evaluated on: a few tokens compared
// in place, without a call.
bool CalcPlan_Matches(const CalcPlan *aPlan, const uint8_t *aToks, int32_t aNumToks) {
  if (aPlan->mState == CalcPlan_None || aPlan->mNumToks != aNumToks) return false;
  for (int32_t i = 0; i < aNumToks * 4; i += 4) {
    uint32_t had = 0, now = 0;
    memcpy(&had, aPlan->mToks + i, 4);
    memcpy(&now, aToks + i, 4);
    if (had != now) return false;
  }
  return true;
}

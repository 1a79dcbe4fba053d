// The order of a formula's steps, kept so that a formula evaluated for
// record after record is not parsed from its token table each time.
//
// Only formulas of operators, parentheses, constants and variables have a
// plan, of at most CalcPlan_MaxTokens tokens; the others are always walked
// token by token. A plan is made by the walker's own rules (the same levels,
// the same operators, the same place where an expression ends), so running
// it applies the same operations to the same values in the same order. A
// plan remembers the tokens it was made from and is made again when they
// change. Text values never run from a plan, and any step that fails gives
// the formula back to the walker, which then sets the error and its place.
#pragma once

#include <cstdint>

constexpr int32_t CalcPlan_MaxTokens = 32;
constexpr int32_t CalcPlan_MaxStack = 8;

// The walker's levels, lowest first: Or/And, comparisons, + and -, * and
// /, operands.
enum : int { Calc_Lvl_Expr = 1, Calc_Lvl_Compare, Calc_Lvl_Add, Calc_Lvl_Mul, Calc_Lvl_Primary };
bool Calc_Is_Level_Op(int aLevel, uint16_t aType, uint16_t aKind);

enum : uint8_t { CalcPlan_None = 0, CalcPlan_Ready, CalcPlan_Refused };
enum : uint8_t { CalcStep_Const = 1, CalcStep_Var, CalcStep_Op, CalcStep_Negate };

struct CalcPlanStep {
  uint8_t mStep;
  uint16_t mType, mKind;   // the token's, or the operator's type
  int16_t mTok;
};

struct CalcPlan {
  uint8_t mState = CalcPlan_None;
  int16_t mNumToks = 0;   // of the tokens below, as they were when made
  int16_t mNumSteps = 0;
  uint8_t mToks[CalcPlan_MaxTokens * 4] = {};
  CalcPlanStep mSteps[CalcPlan_MaxTokens] = {};
};

// Makes aPlan from aNumToks tokens of 4 bytes each (type, kind); a formula
// beyond the plan's reach leaves it Refused.
void CalcPlan_Make(CalcPlan *aPlan, const uint8_t *aToks, int32_t aNumToks);
// Whether aPlan was made from these tokens.
bool CalcPlan_Matches(const CalcPlan *aPlan, const uint8_t *aToks, int32_t aNumToks);

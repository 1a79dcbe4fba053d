// A formula owner for the tests, fuzz target and benchmark: it binds
// bracketed names to slots of its own record, gives their values as atoms,
// and offers Duration, FileDate and FileTime. Names are fixed:
//   [N] number, [M] a second number, [E] the blank number, [S] text,
//   [D] date, [F] the blank date, [T] time, [B] bool, [Z] the blank bool,
//   [V] a name that binds but whose value cannot be given,
//   [R] the text as a 1-byte reference to the record's own text.
// Any other name is refused with Lex_VarErr.
#pragma once

#include <cstring>
#include <string>

#include "calceng.h"
#include "datestl.h"
#include "numfmt.h"
#include "vlt.h"

// The table makers that old formula streams need, the program's default
// number symbols and date and time styles, as start-up sets them when no
// saved ones exist.
inline void Calc_Test_Init_Styles() {
  VLT_Register_Makers();
  NumFmt_Set_Dflt_Syms();
  mPctSym.Str_Set_CStr("%");
  mNegOpen.Str_Set_CStr("(");
  mNegClose.Str_Set_CStr(")");
  mScale = 1.0;
  DateTime_Set_Dflts();
}

struct CalcTestRec {
  double mN = 0, mM = 0;
  const char *mS = "";
  int32_t mD = 0;
  int16_t mT = 0;
  bool mB = false;
};

class cTestCalc : public cCalculation {
 public:
  CalcTestRec mRec;
  int32_t mVarReads = 0;

  int16_t Calc_Bind_Var(const cStr *aName, int32_t aStart, int16_t aLen) override {
    static const char kNames[] = "NMESDFTBZVR";
    UniChar c = aName->Str_Get_Char(0);
    const char *at = aName->mLen == 1 && c > 0 && c < 128 ? strchr(kNames, static_cast<char>(c)) : nullptr;
    if (!at) return 3;
    CalcToken tok = {Tok_Var, static_cast<uint16_t>(at - kNames)};
    return Calc_Add_Token(tok, aStart - 1, static_cast<int16_t>(aLen + 2)) ? 0 : 5;
  }

  bool Calc_Get_VarVal(const CalcToken &aTok, int32_t, CalcAtom *a) override {
    static const int16_t kTypes[] = {DTyp_Double, DTyp_Double, DTyp_Double, DTyp_Text, DTyp_Date, DTyp_Date,
                                     DTyp_Time,   DTyp_Bool,   DTyp_Bool,   0,         DTyp_Text};
    if (aTok.mKind > 10 || aTok.mKind == 9) return false;
    CalcAtom_Set_Type(a, kTypes[aTok.mKind]);
    if (mSyntaxOnly) return true;
    mVarReads++;
    switch (aTok.mKind) {
      case 0: a->mVal = mRec.mN; break;
      case 1: a->mVal = mRec.mM; break;
      case 3:
        a->mStr->Str_Set_CStr(mRec.mS);
        return a->mStr->mLen == static_cast<int32_t>(strlen(mRec.mS));
      case 4: a->mVal = mRec.mD; break;
      case 6: a->mVal = mRec.mT; break;
      case 7: a->mVal = mRec.mB; break;
      case 10: a->mStr->Str_Ref_Data(0, nullptr, 0, mRec.mS, static_cast<int32_t>(strlen(mRec.mS))); break;
      default: CalcAtom_Set_Blank(a, NilShort); break;
    }
    return true;
  }

  // Duration(Date1, Date2): the days between, read as the owner sees fit.
  bool Calc_Eval_Duration(CalcAtom *aAtom) override {
    CalcAtom d1 = Calc_New_Atom(), d2 = Calc_New_Atom();
    CalcRange r;
    bool ok = Calc_Eval_Add(&d1, &r) && Calc_Eval_Add(&d2, &r) && Calc_Next_Token() &&
              mCurType == Tok_CloseParen && d1.DTyp == DTyp_Date && d2.DTyp == DTyp_Date;
    if (ok) {
      CalcAtom_Set_Type(aAtom, DTyp_Double);
      if (!mSyntaxOnly) aAtom->mVal = d2.mVal - d1.mVal;
    }
    CalcAtom_Disp(&d1);
    CalcAtom_Disp(&d2);
    return ok;
  }

  bool Calc_Eval_FileDateTime(CalcAtom *aAtom, int16_t aId) override {
    CalcAtom_Set_Type(aAtom, aId == 59 ? DTyp_Date : DTyp_Time);
    if (!mSyntaxOnly) aAtom->mVal = aId == 59 ? 9862 : 615;
    return true;
  }
};

inline std::string Calc_Test_Ascii(const cStr *t) {
  std::string s;
  for (int32_t i = 0; t && i < t->mLen; i++) {
    UniChar c = t->Str_Get_Char(i);
    s += c < 128 ? static_cast<char>(c) : '?';
  }
  return s;
}

inline void Calc_Test_Str(cStr *aOut, const std::string &aText) {
  std::u16string w(aText.begin(), aText.end());
  aOut->Str_Set_WChars(w.data(), static_cast<int32_t>(w.size()));
}

inline bool Calc_Test_Set(cCalculation *c, const std::string &aText) {
  cStr s;
  Calc_Test_Str(&s, aText);
  return c->Calc_Set_Formula(&s);
}

// Outcome of one formula: the error with its range, or the type and value.
struct CalcOutcome {
  int16_t mErr = 0;
  int32_t mStart = 0, mEnd = 0;
  int16_t mSynType = 0, mType = 0;
  double mVal = 0;
  std::string mText;
};

// Tokenizes, checks (syntax-only) and evaluates against the owner's record.
inline CalcOutcome Calc_Test_Run(cCalculation *c, const std::string &aText) {
  CalcOutcome o;
  Calc_Test_Set(c, aText);
  o.mErr = c->_Build_TokenTbl();
  if (o.mErr == 0) {
    c->Calc_Evaluate();
    o.mErr = c->Calc_Get_EvalErrCd();
    o.mSynType = static_cast<int16_t>(c->Calc_Get_ResultType());
  }
  if (o.mErr == 0) {
    c->Calc_Reset_Eval();
    CalcAtom a;
    CalcAtom_Init(&a, false);
    CalcRange r;
    c->Calc_Eval_Expr(&a, &r);
    o.mErr = c->Calc_Get_EvalErrCd();
    o.mType = a.DTyp;
    o.mVal = a.mVal;
    if (a.DTyp == DTyp_Text) o.mText = Calc_Test_Ascii(a.mStr);
    CalcAtom_Disp(&a);
  }
  c->Calc_Get_ErrPos(&o.mStart, &o.mEnd);
  return o;
}

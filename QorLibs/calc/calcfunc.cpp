// The function library: the 66 functions, their dispatcher and argument
// rules. Each routine is called right after its function token, reads its own
// arguments (additive expressions unless marked full) and the closing ")",
// and leaves its result in the result atom. In syntax-only mode it only sets
// the result type. Blank arguments give the blank result of the function's
// type unless the rule says otherwise; no input ever traps: divisions are
// guarded, and results that are not finite numbers are the blank number.
#include <cmath>

#include "calceng.h"
#include "datestl.h"
#include "datetime.h"
#include "mem.h"
#include "numfmt.h"

namespace {

constexpr unsigned M_Text = 1u << DTyp_Text, M_Num = 1u << DTyp_Double, M_Bool = 1u << DTyp_Bool,
                   M_Date = 1u << DTyp_Date, M_Time = 1u << DTyp_Time, M_Any = 0;

// One call in progress.
struct Fn {
  cCalculation *c;
  CalcAtom *res;
  CalcRange call;
  bool syn;
};

// An atom that frees its text when the routine ends.
struct Arg {
  CalcAtom a;
  explicit Arg(const cCalculation *aCalc) { a = aCalc->Calc_New_Atom(); }
  ~Arg() { CalcAtom_Disp(&a); }
  Arg(const Arg &) = delete;
  Arg &operator=(const Arg &) = delete;
  bool Blank() { return CalcAtom_Is_Blank(&a, false); }
  double V() const { return a.mVal; }
  const cStr *T() const { return a.mStr; }
  const UniChar *C() const { return Calc_Str_Chars(a.mStr); }
  int32_t L() const { return a.mStr->mLen; }
};

bool Read_Arg(Fn &f, Arg &aArg, bool aFull, unsigned aMask, CalcRange *aRng = nullptr) {
  CalcRange tmp = {f.c->mCurStart, f.c->mCurStart};
  CalcRange &r = aRng ? *aRng : tmp;
  bool ok = aFull ? f.c->Calc_Eval_Expr(&aArg.a, &r) : f.c->Calc_Eval_Add(&aArg.a, &r);
  if (!ok) return f.c->_Set_EvalErrCd(cCalculation::ExpErr, &r);
  if (!CalcAtom_Own_Text(&aArg.a)) return f.c->_Set_EvalErrCd(cCalculation::FunctErr, &r);
  if (r.mEnd > f.call.mEnd) f.call.mEnd = r.mEnd;
  if (aMask && !(aMask & (1u << aArg.a.DTyp))) return f.c->_Set_EvalErrCd(cCalculation::InvalType, &r);
  return true;
}

// Whether the next token is ")", without taking it.
bool Next_Is_Close(Fn &f) {
  if (!f.c->Calc_Next_Token()) return false;
  bool close = f.c->mCurType == Tok_CloseParen;
  f.c->Calc_Prev_Token();
  return close;
}

bool Close(Fn &f) {
  if (!f.c->Calc_Next_Token()) return false;
  if (f.c->mCurType != Tok_CloseParen) return f.c->_Set_EvalErrCd(cCalculation::CloseParen, &f.call);
  return true;
}

bool Res_Type(Fn &f, int16_t aType) {
  return CalcAtom_Set_Type(f.res, aType) || f.c->_Set_EvalErrCd(cCalculation::FunctErr, &f.call);
}

bool Res_Blank(Fn &f, int16_t aType) {
  CalcAtom_Set_Blank(f.res, aType);
  return true;
}

bool Res_Num(Fn &f, double v) {
  CalcAtom_Set_Double(f.res, std::isfinite(v) ? v : NilDouble);
  return true;
}

bool Res_Bool(Fn &f, bool v) {
  CalcAtom_Set_Bool(f.res, v);
  return true;
}

bool Res_Text(Fn &f, const UniChar *aChars, int32_t aLen) {
  return CalcAtom_Set_Text(f.res, aChars, aLen) || f.c->_Set_EvalErrCd(cCalculation::FunctErr, &f.call);
}

// Takes the text over without copying it.
bool Res_Text(Fn &f, cStr *aText) {
  if (!CalcAtom_Set_Type(f.res, DTyp_Text)) return f.c->_Set_EvalErrCd(cCalculation::FunctErr, &f.call);
  f.res->mStr->Str_Exchange(aText);
  return true;
}

bool Bool_Of(const Arg &aArg) { return aArg.a.mVal != 0 && Calc_Trunc16(aArg.a.mVal) != NilShort; }

// ---- number functions ------------------------------------------------------

double Round_Half_Away(double x) { return x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5); }

bool F_Math1(Fn &f, int16_t aId) {
  Arg x(f.c);
  if (!Read_Arg(f, x, false, M_Num) || !Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Double);
  if (x.Blank()) return Res_Blank(f, DTyp_Double);
  double v = x.V();
  switch (aId) {
    case 6: return Res_Num(f, std::fabs(v));
    case 28: return Res_Num(f, std::sin(v));
    case 29: return Res_Num(f, std::cos(v));
    case 30: return Res_Num(f, std::tan(v));
    case 31: return Res_Num(f, std::exp(v));
    case 32: return v <= 0 ? Res_Blank(f, DTyp_Double) : Res_Num(f, std::log(v));
    case 33: return v <= 0 ? Res_Blank(f, DTyp_Double) : Res_Num(f, std::log10(v));
    case 34: return v < 0 ? Res_Blank(f, DTyp_Double) : Res_Num(f, std::sqrt(v));
    case 35: {
      double n = std::trunc(v + 0.5), p = 1;
      if (n > 170) return Res_Blank(f, DTyp_Double);
      for (int i = 2; i <= n; i++) p *= i;
      return Res_Num(f, p);
    }
    case 64: return Res_Num(f, Round_Half_Away(v));
    default: return Res_Num(f, std::trunc(v));
  }
}

bool F_Even_Odd(Fn &f, bool aOdd) {
  Arg x(f.c), up(f.c);
  if (!Read_Arg(f, x, false, M_Num) || !Read_Arg(f, up, true, M_Bool) || !Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Double);
  if (x.Blank() || up.Blank()) return Res_Blank(f, DTyp_Double);
  double n = std::trunc(x.V());
  bool odd = std::fmod(n, 2) != 0;
  if (odd != aOdd) n += Bool_Of(up) ? 1 : -1;
  return Res_Num(f, n);
}

// Whole numbers that fit 32 bits, or false.
bool Whole32(double x, int32_t *aOut) {
  if (x != std::trunc(x) || x < -2147483648.0 || x > 2147483647.0) return false;
  *aOut = static_cast<int32_t>(x);
  return true;
}

bool F_Div_Mod(Fn &f, bool aMod) {
  Arg x(f.c), d(f.c);
  if (!Read_Arg(f, x, false, M_Num) || !Read_Arg(f, d, false, M_Num) || !Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Double);
  if (x.Blank()) return Res_Blank(f, DTyp_Double);
  if (d.Blank()) return Res_Num(f, x.V());
  int32_t a = 0, b = 0;
  // A zero divisor and the one quotient that overflows have no result.
  if (!Whole32(x.V(), &a) || !Whole32(d.V(), &b) || b == 0 || (a == -MaxLong - 1 && b == -1))
    return Res_Blank(f, DTyp_Double);
  return Res_Num(f, aMod ? a % b : a / b);
}

bool F_Power(Fn &f) {
  Arg x(f.c), p(f.c);
  if (!Read_Arg(f, x, false, M_Num) || !Read_Arg(f, p, false, M_Num) || !Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Double);
  if (x.Blank() || p.Blank()) return Res_Blank(f, DTyp_Double);
  return Res_Num(f, std::pow(x.V(), p.V()));
}

bool F_NullNum(Fn &f) {
  if (!Close(f)) return false;
  return f.syn ? Res_Type(f, DTyp_Double) : Res_Blank(f, DTyp_Double);
}

// PV 56, FV 57, Pmt 58: (Rate, NPer, a, b, Type).
bool F_Finance(Fn &f, int16_t aId) {
  Arg r(f.c), n(f.c), a(f.c), b(f.c), t(f.c);
  if (!Read_Arg(f, r, false, M_Num) || !Read_Arg(f, n, false, M_Num) || !Read_Arg(f, a, false, M_Num) ||
      !Read_Arg(f, b, false, M_Num) || !Read_Arg(f, t, false, M_Bool) || !Close(f))
    return false;
  if (f.syn) return Res_Type(f, DTyp_Double);
  if (r.Blank() || n.Blank() || a.Blank() || b.Blank() || t.Blank()) return Res_Blank(f, DTyp_Double);
  double rate = r.V(), per = n.V(), x = a.V(), y = b.V();
  double q = std::pow(1 + rate, per);
  double k = rate == 0 ? 0 : ((q - 1) / rate) * (1 + rate * (Bool_Of(t) ? 1 : 0));
  switch (aId) {
    case 56: return Res_Num(f, rate == 0 ? -(x * per) - y : (-(k * x) - y) / q);
    case 57: return Res_Num(f, rate == 0 ? -(x * per + y) : -(k * x + q * y));
    default: return Res_Num(f, rate == 0 ? (-x - y) / per : (-(q * x) - y) / k);
  }
}

// ---- text functions ---------------------------------------------------------

// Word number aWord (from 1) of a text: its start and end; counting stops at
// the first line end. Answers the number of words when aWord is 0.
int32_t Find_Word(const cStr *aText, int32_t aWord, int32_t *aStart, int32_t *aEnd) {
  int32_t count = 0, i = 0, n = aText->mLen;
  const UniChar *s = Calc_Str_Chars(aText);
  while (i < n && s[i] != '\r' && s[i] != '\n') {
    if (!Char_Is_NameChar(s[i])) {
      i++;
      continue;
    }
    int32_t b = i;
    while (i < n && Char_Is_NameChar(s[i])) i++;
    if (++count == aWord) {
      *aStart = b;
      *aEnd = i;
      return count;
    }
  }
  return count;
}

bool F_Text_Count(Fn &f, bool aWords) {
  Arg t(f.c);
  if (!Read_Arg(f, t, false, M_Text) || !Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Double);
  int32_t s = 0, e = 0;
  return Res_Num(f, aWords ? Find_Word(t.T(), 0, &s, &e) : t.L());
}

bool Is_Blank_Char(UniChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// ToLower 15, ToUpper 16, Proper 17, Trim 24.
bool F_Text_Map(Fn &f, int16_t aId) {
  Arg t(f.c);
  if (!Read_Arg(f, t, false, M_Text) || !Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Text);
  cStr *s = t.a.mStr;
  if (aId == 24) return Res_Text(f, s->Str_Trim_Char(' '));
  for (int32_t i = 0; i < s->mLen; i++) {
    UniChar c = s->Str_Get_Char(i);
    if (aId == 15) c = Calc_Lower(c);
    else if (aId == 16 || i == 0 || Is_Blank_Char(s->Str_Get_Char(i - 1))) c = Calc_Upper(c);
    s->Str_Set_Char(i, c);
  }
  return Res_Text(f, s);
}

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Right 18, Left 19.
bool F_Left_Right(Fn &f, bool aLeft) {
  Arg t(f.c), n(f.c);
  if (!Read_Arg(f, t, false, M_Text) || !Read_Arg(f, n, false, M_Num) || !Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Text);
  if (n.Blank()) return Res_Type(f, DTyp_Text);
  int32_t len = t.L();
  double count = n.V() > len ? len : n.V();
  if (aLeft) return Res_Text(f, t.C(), Clamp(Calc_Round32(count), 0, len));
  int32_t start = Clamp(Calc_Round32(len - count), 0, len);
  return Res_Text(f, t.C() + start, len - start);
}

// RightWords 20, LeftWords 21, MidWords 23: the text from the start of one
// word to the end of another (LeftWords: the start of the text to word N, so
// leading blanks stay; RightWords: the last N words to the end of the text;
// MidWords: word S to word S + N - 1).
bool F_Words(Fn &f, int16_t aId) {
  Arg t(f.c), a(f.c), b(f.c);
  if (!Read_Arg(f, t, false, M_Text) || !Read_Arg(f, a, false, M_Num)) return false;
  if (aId == 23 && !Read_Arg(f, b, false, M_Num)) return false;
  if (!Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Text);
  if (a.Blank() || (aId == 23 && b.Blank())) return Res_Type(f, DTyp_Text);
  const cStr *s = t.T();
  int32_t s0 = 0, e0 = 0, s1 = 0, e1 = 0;
  int32_t words = Find_Word(s, 0, &s0, &e0);
  int32_t first = 1, last = 0;
  if (aId == 21) last = Clamp(Calc_Round32(a.V()), 0, words);
  else if (aId == 20) first = words - Clamp(Calc_Round32(a.V()), 0, words) + 1, last = words;
  else {
    first = Clamp(Calc_Round32(a.V()), 1, MaxLong);
    int32_t n = Clamp(Calc_Round32(b.V()), 0, MaxLong);
    last = n > words - first ? words : first + n - 1;
  }
  if (first > last || first > words) return Res_Type(f, DTyp_Text);
  Find_Word(s, first, &s0, &e0);
  Find_Word(s, last, &s1, &e1);
  int32_t begin = aId == 21 ? 0 : s0, end = aId == 20 ? s->mLen : e1;
  return Res_Text(f, t.C() + begin, end - begin);
}

bool F_Mid(Fn &f) {
  Arg t(f.c), st(f.c), n(f.c);
  if (!Read_Arg(f, t, false, M_Text) || !Read_Arg(f, st, false, M_Num) || !Read_Arg(f, n, false, M_Num) ||
      !Close(f))
    return false;
  if (f.syn) return Res_Type(f, DTyp_Text);
  if (st.Blank() || n.Blank()) return Res_Type(f, DTyp_Text);
  int32_t len = t.L();
  if (len == 0) return Res_Type(f, DTyp_Text);
  int32_t start = Clamp(Calc_Round32(st.V()), 1, len);
  int32_t count = Clamp(Calc_Trunc32(n.V()), 0, len - start + 1);
  return Res_Text(f, t.C() + start - 1, count);
}

// Find 25 (Bool), FindPos 61 (Double).
bool F_Find(Fn &f, bool aPos) {
  Arg t(f.c), p(f.c), st(f.c);
  if (!Read_Arg(f, t, false, M_Text) || !Read_Arg(f, p, false, M_Text) || !Read_Arg(f, st, false, M_Num) ||
      !Close(f))
    return false;
  int16_t type = aPos ? DTyp_Double : DTyp_Bool;
  if (f.syn) return Res_Type(f, type);
  if (st.Blank()) return Res_Blank(f, type);
  const cStr *s = t.T(), *pat = p.T();
  int32_t found = 0;
  cStr at;
  for (int32_t i = Clamp(Calc_Trunc32(st.V() - 1), 0, MaxLong); !found && i <= s->mLen - pat->mLen; i++) {
    at.Str_Ref_Data(2, nullptr, 0, t.C() + i, pat->mLen * 2);
    if (at.Str_CmpN_NoCase(pat, pat->mLen) == 0) found = i + 1;
  }
  return aPos ? Res_Num(f, found) : Res_Bool(f, found != 0);
}

bool F_Replace(Fn &f) {
  Arg old(f.c), st(f.c), n(f.c), nw(f.c);
  if (!Read_Arg(f, old, false, M_Text) || !Read_Arg(f, st, false, M_Num) || !Read_Arg(f, n, false, M_Num) ||
      !Read_Arg(f, nw, false, M_Text) || !Close(f))
    return false;
  if (f.syn) return Res_Type(f, DTyp_Text);
  if (st.Blank() || n.Blank()) return Res_Type(f, DTyp_Text);
  cStr *s = old.a.mStr;
  int32_t start = Clamp(Calc_Round32(st.V()), 0, s->mLen);
  int32_t count = Clamp(Calc_Round32(n.V()), 0, s->mLen);
  int32_t end = count > s->mLen - start ? s->mLen : start + count;
  int32_t want = s->mLen - (end - start) + nw.L();
  s->Str_Delete(start, end - 1);
  s->Str_Insert(nw.T(), start);
  return s->mLen == want ? Res_Text(f, s) : f.c->_Set_EvalErrCd(cCalculation::FunctErr, &f.call);
}

// TextToDate 44, TextToNum 45, TextToTime 46; TextIsDate 50, TextIsNum 51, TextIsTime 52.
bool F_Text_Parse(Fn &f, int16_t aId) {
  Arg t(f.c);
  if (!Read_Arg(f, t, false, M_Text) || !Close(f)) return false;
  bool is = aId >= 50;
  int16_t kind = static_cast<int16_t>(is ? aId - 50 : aId - 44);
  static const int16_t kTypes[] = {DTyp_Date, DTyp_Double, DTyp_Time};
  if (f.syn) return Res_Type(f, is ? static_cast<int16_t>(DTyp_Bool) : kTypes[kind]);
  int32_t day = 0;
  int16_t mins = 0;
  double num = 0;
  bool ok = kind == 0 ? Date_From_Str(t.T(), &day)
                      : (kind == 1 ? NumFmt_Parse_Num(t.T(), &num) : Time_From_Str(t.T(), &mins, NilShort));
  if (is) return Res_Bool(f, ok);
  if (!ok) return Res_Blank(f, kTypes[kind]);
  CalcAtom_Set_Type(f.res, kTypes[kind]);
  f.res->mVal = kind == 0 ? day : (kind == 1 ? num : mins);
  return true;
}

bool F_DateToText(Fn &f) {
  Arg d(f.c), fm(f.c);
  if (!Read_Arg(f, d, false, M_Date)) return false;
  bool opt = !Next_Is_Close(f);
  if ((opt && !Read_Arg(f, fm, false, M_Num)) || !Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Text);
  if (d.Blank() || (opt && fm.Blank())) return Res_Type(f, DTyp_Text);
  int32_t k = opt ? Calc_Round32(fm.V()) : 0;
  int16_t code = k == 1 ? 1 : (k == 2 ? 3 : (k == 3 ? 5 : 0));
  cStr out;
  Date_To_Str(Calc_Trunc32(d.V()), &out, 0, code);
  return Res_Text(f, &out);
}

bool F_NumToText(Fn &f) {
  Arg x(f.c), dec(f.c), fl[4] = {Arg(f.c), Arg(f.c), Arg(f.c), Arg(f.c)};
  if (!Read_Arg(f, x, false, M_Num)) return false;
  bool opt = !Next_Is_Close(f);
  if (opt) {
    if (!Read_Arg(f, dec, false, M_Num)) return false;
    for (Arg &a : fl)
      if (!Read_Arg(f, a, true, M_Bool)) return false;
  }
  if (!Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Text);
  if (x.Blank() || (opt && (dec.Blank() || fl[0].Blank() || fl[1].Blank() || fl[2].Blank() || fl[3].Blank())))
    return Res_Type(f, DTyp_Text);
  NumFmt fmt;
  NumFmt_Init_Dflt(&fmt, 2);
  if (opt) {
    fmt.decimals = static_cast<int16_t>(Clamp(Calc_Round32(dec.V()), 0, 15));
    fmt.percent = Bool_Of(fl[0]);
    fmt.currency = Bool_Of(fl[1]);
    fmt.thousands = Bool_Of(fl[2]);
    fmt.negParen = Bool_Of(fl[3]);
  }
  cStr out;
  NumFmt_Format_Num(x.V(), fmt, true, &out);
  if (out.mLen == 0 && std::isfinite(x.V())) return f.c->_Set_EvalErrCd(cCalculation::FunctErr, &f.call);
  return Res_Text(f, &out);
}

bool F_TimeToText(Fn &f) {
  Arg t(f.c), h12(f.c);
  if (!Read_Arg(f, t, false, M_Time)) return false;
  bool opt = !Next_Is_Close(f);
  if ((opt && !Read_Arg(f, h12, true, M_Bool)) || !Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Text);
  if (t.Blank() || (opt && h12.Blank())) return Res_Type(f, DTyp_Text);
  int16_t clock = !opt || Bool_Of(h12) ? 1 : 2;
  cStr out;
  Time_To_Str(Calc_Trunc16(t.V()), &out, clock);
  return Res_Text(f, &out);
}


// ---- statistical functions ---------------------------------------------------

// A growable list of the numbers of one call; its size is bounded by the
// number of tokens, each argument taking at least one.
struct NumList {
  double *v = nullptr;
  int32_t n = 0, cap = 0;
  ~NumList() { Disp_Hdl(reinterpret_cast<Hdl>(v)); }
  bool Add(double x) {
    if (n == cap) {
      int32_t c = cap ? cap * 2 : 16;
      Hdl p = Hdl_Resize_Array(reinterpret_cast<Hdl>(v), c, sizeof(double));
      if (!p) return false;
      v = reinterpret_cast<double *>(p);
      cap = c;
    }
    v[n++] = x;
    return true;
  }
};

// Min 1, Max 2: texts, numbers or dates of one type.
bool F_Min_Max(Fn &f, bool aMax) {
  Arg acc(f.c);
  if (!Read_Arg(f, acc, false, M_Text | M_Num | M_Date)) return false;
  for (int i = 0; i == 0 || !Next_Is_Close(f); i++) {
    if (f.c->EvalErrCd) return false;
    Arg x(f.c);
    CalcRange r;
    if (!Read_Arg(f, x, false, M_Any, &r)) return false;
    if (x.a.DTyp != acc.a.DTyp) return f.c->_Set_EvalErrCd(cCalculation::TypeMismatch, &r);
    if (f.syn || x.Blank()) continue;
    bool take = acc.Blank();
    if (!take) {
      int c;
      if (acc.a.DTyp == DTyp_Text) {
        int32_t n = acc.L() < x.L() ? acc.L() : x.L();
        c = x.T()->Str_CmpN_NoCase(acc.T(), n);
      } else if (acc.a.DTyp == DTyp_Date) {
        int32_t p = Calc_Trunc32(x.V()), q = Calc_Trunc32(acc.V());
        c = p < q ? -1 : p > q;
      } else {
        c = x.V() < acc.V() ? -1 : x.V() > acc.V();
      }
      take = aMax ? c > 0 : c < 0;
    }
    if (take && !CalcAtom_Copy(&x.a, &acc.a)) return f.c->_Set_EvalErrCd(cCalculation::FunctErr, &f.call);
  }
  if (f.c->EvalErrCd || !Close(f)) return false;
  if (f.syn) return Res_Type(f, acc.a.DTyp);
  return CalcAtom_Copy(&acc.a, f.res) || f.c->_Set_EvalErrCd(cCalculation::FunctErr, &f.call);
}

// Ave 3, AveDev 4, StdDev 62: numbers only; the first argument always counts.
bool F_Average(Fn &f, int16_t aId) {
  NumList list;
  bool firstBlank = false;
  for (int i = 0; i < 2 || !Next_Is_Close(f); i++) {
    if (f.c->EvalErrCd) return false;
    Arg x(f.c);
    if (!Read_Arg(f, x, false, M_Num)) return false;
    if (f.syn) continue;
    if (i == 0) firstBlank = x.Blank();
    else if (x.Blank()) continue;
    if (!list.Add(i == 0 && firstBlank ? 0 : x.V())) return f.c->_Set_EvalErrCd(cCalculation::FunctErr, &f.call);
  }
  if (f.c->EvalErrCd || !Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Double);
  double sum = 0, sq = 0;
  for (int32_t i = 0; i < list.n; i++) sum += list.v[i], sq += list.v[i] * list.v[i];
  if (firstBlank && (aId != 3 || list.n == 1)) return Res_Blank(f, DTyp_Double);
  double mean = sum / list.n;
  if (aId == 3) return Res_Num(f, mean);
  if (aId == 4) {
    double dev = 0;
    for (int32_t i = 0; i < list.n; i++) dev += std::fabs(mean - list.v[i]);
    return Res_Num(f, dev / list.n);
  }
  // A sample deviation needs two values; fewer give the blank number.
  if (list.n < 2) return Res_Blank(f, DTyp_Double);
  double var = (list.n * sq - sum * sum) / (static_cast<double>(list.n) * (list.n - 1));
  return Res_Num(f, var <= 0 ? 0 : std::sqrt(var));
}

// ---- logical functions ---------------------------------------------------------

// Reads an argument in syntax-only mode when aSkip, so that the branch that
// is not taken reads no value and cannot fail at run time.
bool Read_Branch(Fn &f, Arg &aArg, bool aFull, bool aSkip) {
  bool was = f.c->Calc_Set_SyntaxOnly(aSkip || f.syn);
  aArg.a.EvalSyntaxOnly = aSkip || f.syn;
  bool ok = Read_Arg(f, aArg, aFull, M_Any);
  f.c->Calc_Set_SyntaxOnly(was);
  return ok;
}

bool F_If(Fn &f) {
  Arg cond(f.c), r1(f.c), r2(f.c);
  if (!Read_Arg(f, cond, true, M_Bool)) return false;
  bool blank = !f.syn && cond.Blank();
  bool pick1 = !f.syn && !blank && Bool_Of(cond);
  if (!Read_Branch(f, r1, false, !pick1) || !Read_Branch(f, r2, true, pick1 || blank)) return false;
  if (r1.a.DTyp != r2.a.DTyp) return f.c->_Set_EvalErrCd(cCalculation::TypeMismatch, &f.call);
  if (!Close(f)) return false;
  if (f.syn) return Res_Type(f, r1.a.DTyp);
  if (blank) return Res_Blank(f, r1.a.DTyp);
  return CalcAtom_Copy(pick1 ? &r1.a : &r2.a, f.res) || f.c->_Set_EvalErrCd(cCalculation::FunctErr, &f.call);
}

// IsEven 10, IsOdd 11, IsInt 14.
bool F_Is_Num(Fn &f, int16_t aId) {
  Arg x(f.c);
  if (!Read_Arg(f, x, false, M_Num) || !Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Bool);
  if (x.Blank()) return Res_Bool(f, false);
  double t = std::trunc(x.V());
  if (aId == 14) return Res_Bool(f, t == x.V());
  bool odd = std::fmod(t, 2) != 0;
  return Res_Bool(f, aId == 11 ? odd : !odd);
}

bool F_IsNull(Fn &f) {
  Arg x(f.c);
  if (!Read_Arg(f, x, false, M_Any) || !Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Bool);
  return Res_Bool(f, x.Blank());
}

// ---- date and time functions ---------------------------------------------------

// The value of a date part from its date and its format (none when absent).
bool Date_Part_Value(Fn &f, int16_t aId, Arg &d, Arg *aFmt) {
  bool name = aId == 37 || aId == 40;
  int16_t type = name ? DTyp_Text : DTyp_Double;
  if (f.syn) return Res_Type(f, type);
  if (d.Blank() || (aFmt && aFmt->Blank())) return name ? Res_Type(f, DTyp_Text) : Res_Blank(f, DTyp_Double);
  int32_t day = Calc_Trunc32(d.V()), year = 0;
  int16_t m = 0, dd = 0;
  Date_DayNum_To_MDY(day, &m, &dd, &year);
  int32_t k = aFmt ? Calc_Round32(aFmt->V()) : 0;
  switch (aId) {
    case 36: return Res_Num(f, m);
    case 38: return Res_Num(f, dd);
    case 39: return Res_Num(f, f.c->Calc_Get_DayOfWeek(day));
    case 41: return Res_Num(f, k == 1 ? year % 100 : year);
    default: break;
  }
  // Style 1 the initials, 2 the short names, else the full ones.
  const int16_t style = k == 1 ? 0 : k == 2 ? 1 : 2;
  int16_t list = static_cast<int16_t>((aId == 37 ? DateName_Month_Initial : DateName_Day_Initial) + style);
  int16_t index = aId == 37 ? m : Date_Day_Of_Week(day);
  cStr out;
  Date_Get_Name(index, list, &out);
  return Res_Text(f, &out);
}

// Month 36, Day 38, DayOfWeek 39, Year 41, MonthName 37, DayOfWeekName 40.
// The three without a format still give their value when a stray argument
// follows the date, though the call fails on the missing ")".
bool F_Date_Part(Fn &f, int16_t aId) {
  Arg d(f.c), fm(f.c);
  if (!Read_Arg(f, d, false, M_Date)) return false;
  bool takesFmt = aId == 37 || aId == 40 || aId == 41;
  bool opt = takesFmt && !Next_Is_Close(f);
  if (opt && !Read_Arg(f, fm, false, M_Num)) return false;
  bool closed = Close(f);
  if (!closed && takesFmt) return false;
  return Date_Part_Value(f, aId, d, opt ? &fm : nullptr) && closed;
}

bool F_Date(Fn &f) {
  Arg d(f.c), m(f.c), y(f.c);
  if (!Read_Arg(f, d, false, M_Num) || !Read_Arg(f, m, false, M_Num) || !Read_Arg(f, y, false, M_Num) ||
      !Close(f))
    return false;
  if (f.syn) return Res_Type(f, DTyp_Date);
  if (d.Blank() || m.Blank() || y.Blank()) return Res_Blank(f, DTyp_Date);
  int32_t day = Calc_Round32(d.V()), month = Calc_Round32(m.V()), year = Calc_Round32(y.V());
  if (year < 100) year += year < 75 ? 2000 : 1900;
  // A month or day outside the calendar has no day number.
  if (month < 1 || month > 12 || day < 1 || day > 31 || year == 0) return Res_Blank(f, DTyp_Date);
  int32_t n = Date_MDY_To_DayNum(static_cast<int16_t>(month), static_cast<int16_t>(day), year);
  if (n == NilLong) return Res_Blank(f, DTyp_Date);
  CalcAtom_Set_Type(f.res, DTyp_Date);
  f.res->mVal = n;
  return true;
}

bool F_Time(Fn &f) {
  Arg h(f.c), mi(f.c), am(f.c);
  if (!Read_Arg(f, h, false, M_Num) || !Read_Arg(f, mi, false, M_Num)) return false;
  bool opt = !Next_Is_Close(f);
  if ((opt && !Read_Arg(f, am, false, M_Bool)) || !Close(f)) return false;
  if (f.syn) return Res_Type(f, DTyp_Time);
  if (h.Blank() || mi.Blank() || (opt && am.Blank())) return Res_Blank(f, DTyp_Time);
  int32_t hour = Calc_Round32(h.V()), mins = Calc_Round32(mi.V());
  if (hour < 0 || hour > (opt ? 12 : 24) || mins < 0 || mi.V() >= 60) return Res_Blank(f, DTyp_Time);
  if (opt) {
    if (hour == 12 && Bool_Of(am)) hour = 0;
    else if (hour < 12 && !Bool_Of(am)) hour += 12;
  }
  int32_t total = hour * 60 + mins;
  if (total > MinsPerDay) return Res_Blank(f, DTyp_Time);
  CalcAtom_Set_Type(f.res, DTyp_Time);
  f.res->mVal = total;
  return true;
}

bool F_FileDateTime(Fn &f, int16_t aId) {
  if (!Close(f)) return false;
  return f.c->Calc_Eval_FileDateTime(f.res, aId);
}

}  // namespace


bool cCalculation::Calc_Dispatch_Funct(int16_t aId, CalcAtom *aRes) {
  if (aId < 1 || aId > Calc_NumFuncts) return false;
  Fn f = {this, aRes, Calc_Cur_Range(), mSyntaxOnly != 0};
  switch (aId) {
    case 6: case 28: case 29: case 30: case 31: case 32: case 33: case 34: case 35: case 64: case 65:
      return F_Math1(f, aId);
    case 8: case 9: return F_Even_Odd(f, aId == 9);
    case 12: case 13: return F_Div_Mod(f, aId == 13);
    case 66: return F_Power(f);
    case 53: return F_NullNum(f);
    case 56: case 57: case 58: return F_Finance(f, aId);
    case 7: case 26: return F_Text_Count(f, aId == 26);
    case 15: case 16: case 17: case 24: return F_Text_Map(f, aId);
    case 18: case 19: return F_Left_Right(f, aId == 19);
    case 20: case 21: case 23: return F_Words(f, aId);
    case 22: return F_Mid(f);
    case 25: case 61: return F_Find(f, aId == 61);
    case 27: return F_Replace(f);
    case 44: case 45: case 46: case 50: case 51: case 52: return F_Text_Parse(f, aId);
    case 47: return F_DateToText(f);
    case 48: return F_NumToText(f);
    case 49: return F_TimeToText(f);
    case 1: case 2: return F_Min_Max(f, aId == 2);
    case 3: case 4: case 62: return F_Average(f, aId);
    case 5: return F_If(f);
    case 10: case 11: case 14: return F_Is_Num(f, aId);
    case 54: return F_IsNull(f);
    case 36: case 37: case 38: case 39: case 40: case 41: return F_Date_Part(f, aId);
    case 42: return F_Date(f);
    case 55: return F_Time(f);
    case 59: case 60: return F_FileDateTime(f, aId);
    default: return Calc_Eval_Duration(aRes);   // 43 and 63: the owner reads its arguments
  }
}

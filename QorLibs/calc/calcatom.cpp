// The value atom: typed values, their arithmetic, comparisons and logic, and
// the text type the formula engine computes with.
#include "calcatom.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <new>

#include "bug.h"
#include "datestl.h"
#include "numfmt.h"

// ---- text ------------------------------------------------------------------

cStr *Calc_Str_New() { return new (std::nothrow) cStr; }

void Calc_Str_Disp(cStr *aStr) { delete aStr; }

UniChar Calc_Lower(UniChar c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<UniChar>(c + 32);
  return c;
}

UniChar Calc_Upper(UniChar c) {
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<UniChar>(c - 32);
  return c;
}

// ---- conversions -------------------------------------------------------------

int32_t Calc_Trunc32(double x) {
  if (!(x == x)) return 0;
  if (x >= 2147483647.0) return MaxLong;
  if (x <= -2147483648.0) return -MaxLong - 1;
  return static_cast<int32_t>(x);
}

int16_t Calc_Trunc16(double x) {
  int32_t v = Calc_Trunc32(x);
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v)));
}

int32_t Calc_Round32(double x) { return Calc_Trunc32(x + 0.5); }

// ---- atom basics -------------------------------------------------------------

static bool Is_Blank_Value(int16_t aType, double v) {
  switch (aType) {
    case DTyp_Double: return v == NilDouble;
    case DTyp_Bool: case DTyp_Time: return Calc_Trunc16(v) == NilShort;
    case DTyp_Date: return Calc_Trunc32(v) == NilLong;
    default: return false;
  }
}

static double Blank_Of(int16_t aType) {
  switch (aType) {
    case DTyp_Bool: case DTyp_Time: return NilShort;
    case DTyp_Date: return NilLong;
    default: return NilDouble;
  }
}

bool CalcAtom_Set_Text_Type(CalcAtom *a) {
  if (!a->mStr) a->mStr = Calc_Str_New();
  if (!a->mStr) return false;
  a->DTyp = DTyp_Text;
  return true;
}

// The text follows the type here too, so that no atom of another type keeps
// a text and no Text atom is left without one.
void CalcAtom_Set_Blank(CalcAtom *a, int16_t aType) {
  int16_t type = aType == NilShort ? a->DTyp : aType;
  if (!CalcAtom_Set_Type(a, type)) return;
  if (type == DTyp_Double || type == DTyp_Bool || type == DTyp_Date || type == DTyp_Time)
    a->mVal = Blank_Of(type);
}

bool CalcAtom_Is_Blank(CalcAtom *a, bool aReplace) {
  if (!Is_Blank_Value(a->DTyp, a->mVal)) return false;
  if (aReplace) a->mVal = 0;
  return true;
}

bool CalcAtom_Copy_Any(const CalcAtom *a, CalcAtom *aDest) {
  if (aDest == a) return true;
  if (!CalcAtom_Set_Type(aDest, a->DTyp)) return false;
  aDest->mVal = a->mVal;
  if (a->DTyp != DTyp_Text) return true;
  // The string class reports no failure of its own: a short copy is one.
  aDest->mStr->Str_Set(a->mStr);
  return aDest->mStr->mLen == a->mStr->mLen;
}

void CalcAtom_Set_Raw(CalcAtom *a, double v) { a->mVal = v; }
void CalcAtom_Set_Byte(CalcAtom *a, int8_t v) { a->mVal = v; }
void CalcAtom_Set_Short(CalcAtom *a, int16_t v) { a->mVal = v; }
void CalcAtom_Set_Long(CalcAtom *a, int32_t v) { a->mVal = v; }
void CalcAtom_Set_UShort(CalcAtom *a, uint16_t v) { a->mVal = v; }

void CalcAtom_Set_Double(CalcAtom *a, double v) {
  CalcAtom_Set_Type(a, DTyp_Double);
  a->mVal = v;
}

void CalcAtom_Set_Bool(CalcAtom *a, bool v) {
  CalcAtom_Set_Type(a, DTyp_Bool);
  a->mVal = v ? 1 : 0;
}

bool CalcAtom_Set_Text(CalcAtom *a, const UniChar *aChars, int32_t aLen) {
  if (!CalcAtom_Set_Type(a, DTyp_Text)) return false;
  a->mStr->Str_Set_WChars(aChars, aLen);
  return a->mStr->mLen == (aLen < 0 ? 0 : aLen);
}

bool CalcAtom_Set_Str(CalcAtom *a, const cStr *aSource) {
  if (!a->mStr) {
    Bug_Assert(false, "mStr", "How can mStr be NIL?", __FILE__, __LINE__);
    return false;
  }
  a->mStr->Str_Set(aSource);
  return a->mStr->mLen == aSource->mLen;
}

bool CalcAtom_Own_Text(CalcAtom *a) {
  if (a->DTyp != DTyp_Text || !a->mStr || (a->mStr->mOwner && a->mStr->mWidth)) return true;
  cStr own;
  own.Str_Set(a->mStr);
  int32_t want = a->mStr->mLen;
  a->mStr->Str_Exchange(&own);
  return a->mStr->mOwner && (want == 0 || a->mStr->mLen > 0);
}

// Stored forms are little-endian, as the value columns hold them in memory.
namespace {
// The first aBytes bytes at p, little-endian: read here for every value a
// formula reads, so without a call.
inline uint64_t Little_Bits(const void *p, int aBytes) {
  uint64_t v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    memcpy(&v, p, static_cast<size_t>(aBytes));
  } else {
    const uint8_t *b = static_cast<const uint8_t *>(p);
    for (int i = aBytes - 1; i >= 0; --i) v = (v << 8) | b[i];
  }
  return v;
}
}  // namespace

bool CalcAtom_Set_Any_Data(CalcAtom *a, int16_t aType, const void *aData, int32_t aLen) {
  if (!CalcAtom_Set_Type(a, aType)) return false;
  if (aLen < 0 || (aLen > 0 && !aData)) aLen = 0;
  switch (aType) {
    case DTyp_Text: {
      a->mStr->Str_Set_WChars(static_cast<const UniChar *>(aData), aLen / 2);
      return a->mStr->mLen == aLen / 2;
    }
    case DTyp_Double: {
      if (aLen < 8) {
        a->mVal = NilDouble;
        break;
      }
      const uint64_t bits = Little_Bits(aData, 8);
      memcpy(&a->mVal, &bits, sizeof bits);
      break;
    }
    case DTyp_Long: case DTyp_Date:
      a->mVal = aLen >= 4 ? static_cast<int32_t>(static_cast<uint32_t>(Little_Bits(aData, 4))) : NilLong;
      break;
    case DTyp_Short: case DTyp_Time:
      a->mVal = aLen >= 2 ? static_cast<int16_t>(static_cast<uint16_t>(Little_Bits(aData, 2))) : NilShort;
      break;
    case DTyp_UShort: a->mVal = aLen >= 2 ? static_cast<uint16_t>(Little_Bits(aData, 2)) : 0; break;
    // A missing Bool is the blank Bool, never the true that its nil's low byte reads as.
    case DTyp_Bool: a->mVal = aLen >= 1 ? static_cast<const uint8_t *>(aData)[0] : NilShort; break;
    default: break;
  }
  return true;
}

int32_t CalcAtom_Get_DataSize(const CalcAtom *a) {
  switch (a->DTyp) {
    case DTyp_Text: return a->mStr ? a->mStr->mLen * 2 : 0;
    case DTyp_Double: return 8;
    case DTyp_Long: case DTyp_Date: return 4;
    case DTyp_Short: case DTyp_UShort: case DTyp_Time: return 2;
    case DTyp_Bool: return 1;
    default: return 0;
  }
}

bool Calc_Bool_To_Str(uint8_t aByte, cStr *aOut) {
  aOut->Str_Set_CStr(aByte ? "True" : "False");
  return true;
}

// A blank value of any type, and a number that is not finite (read from a
// damaged document), gives the empty text.
bool CalcAtom_Get_Str(const CalcAtom *a, cStr *aOut) {
  aOut->Str_Clear();
  if (a->DTyp != DTyp_Text && (Is_Blank_Value(a->DTyp, a->mVal) || !std::isfinite(a->mVal))) return true;
  switch (a->DTyp) {
    case DTyp_Text: aOut->Str_Set(a->mStr); return aOut->mLen == a->mStr->mLen;
    case DTyp_Double: {
      NumFmt f;
      NumFmt_Init_Dflt(&f, 2);
      NumFmt_Format_Num(a->mVal, f, true, aOut);
      return aOut->mLen > 0;   // a number always has digits
    }
    case DTyp_Bool: return Calc_Bool_To_Str(Calc_Trunc16(a->mVal) != 0, aOut);
    case DTyp_Date: Date_To_Str(Calc_Trunc32(a->mVal), aOut, 0, 1); break;
    case DTyp_Time: Time_To_Str(Calc_Trunc16(a->mVal), aOut, 0); break;
    default: break;
  }
  return true;
}

bool CalcAtom_Dump_Str(const CalcAtom *a, cStr *aOut) {
  if (!a->EvalSyntaxOnly) return CalcAtom_Get_Str(a, aOut);
  static const char *const kNames[] = {"", "DTyp_Text", "DTyp_Double", "", "", "",
                                       "DTyp_Bool", "DTyp_Date", "DTyp_Time"};
  const char *name = a->DTyp >= 0 && a->DTyp <= 8 ? kNames[a->DTyp] : "";
  aOut->Str_Set_CStr("EvalSyntaxOnly - ");
  aOut->Str_Append_CStr(name);
  return true;
}

// ---- arithmetic ----------------------------------------------------------------

static bool Is_Calc_Type(int16_t t) {
  return t == DTyp_Text || t == DTyp_Double || t == DTyp_Bool || t == DTyp_Date || t == DTyp_Time;
}

// A sum, product or quotient that is no longer a finite number is the blank
// number, so that no infinity or NaN reaches a stored value or a text.
static double Finite_Or_Blank(double v) { return std::isfinite(v) ? v : NilDouble; }

static bool Concat(CalcAtom *a, CalcAtom *b) {
  if (a->EvalSyntaxOnly) return CalcAtom_Set_Type(a, DTyp_Text);
  cStr left, right;
  if (!CalcAtom_Get_Str(a, &left) || !CalcAtom_Get_Str(b, &right)) return false;
  int32_t want = left.mLen + right.mLen;
  left.Str_Append(&right);
  if (left.mLen != want || !CalcAtom_Set_Type(a, DTyp_Text)) return false;
  a->mStr->Str_Exchange(&left);
  return true;
}

// Date (Time) + number and number + Date (Time); aDateLeft tells which side holds the date.
static void Add_Date_Num(CalcAtom *a, CalcAtom *b, int16_t aType, bool aDateLeft) {
  CalcAtom *date = aDateLeft ? a : b;
  CalcAtom *num = aDateLeft ? b : a;
  CalcAtom_Is_Blank(num, true);
  double result;
  if (CalcAtom_Is_Blank(date, false)) result = Blank_Of(aType);
  else if (aDateLeft) result = date->mVal + num->mVal;
  else result = (aType == DTyp_Date ? Calc_Trunc32(date->mVal) : Calc_Trunc16(date->mVal)) + num->mVal;
  if (!std::isfinite(result)) result = Blank_Of(aType);
  CalcAtom_Set_Type(a, aType);
  a->mVal = result;
}

bool CalcAtom_Add(CalcAtom *a, CalcAtom *b) {
  int16_t l = a->DTyp, r = b->DTyp;
  if (!Is_Calc_Type(l) || !Is_Calc_Type(r)) return false;
  if (l == DTyp_Text) return r == DTyp_Bool ? false : Concat(a, b);
  if (r == DTyp_Text) return Concat(a, b);
  if (l == DTyp_Double && r == DTyp_Double) {
    if (a->EvalSyntaxOnly) return true;
    CalcAtom_Is_Blank(a, true);
    CalcAtom_Is_Blank(b, true);
    a->mVal = Finite_Or_Blank(a->mVal + b->mVal);
    return true;
  }
  bool dateLeft = (l == DTyp_Date || l == DTyp_Time) && r == DTyp_Double;
  bool dateRight = l == DTyp_Double && (r == DTyp_Date || r == DTyp_Time);
  if (!dateLeft && !dateRight) return false;
  int16_t type = dateLeft ? l : r;
  if (a->EvalSyntaxOnly) return CalcAtom_Set_Type(a, type);
  Add_Date_Num(a, b, type, dateLeft);
  return true;
}

bool CalcAtom_Sub(CalcAtom *a, CalcAtom *b) {
  int16_t l = a->DTyp, r = b->DTyp;
  bool num = l == DTyp_Double && r == DTyp_Double;
  bool dateNum = (l == DTyp_Date || l == DTyp_Time) && r == DTyp_Double;
  bool dateDate = (l == DTyp_Date || l == DTyp_Time) && r == l;
  if (!num && !dateNum && !dateDate) return false;
  if (a->EvalSyntaxOnly) return dateDate ? CalcAtom_Set_Type(a, DTyp_Double) : true;
  if (num) {
    CalcAtom_Is_Blank(a, true);
    CalcAtom_Is_Blank(b, true);
    a->mVal = Finite_Or_Blank(a->mVal - b->mVal);
  } else if (dateNum) {
    CalcAtom_Is_Blank(b, true);
    if (!CalcAtom_Is_Blank(a, false)) {
      double v = a->mVal - b->mVal;
      a->mVal = std::isfinite(v) ? v : Blank_Of(l);
    }
  } else {
    bool blank = CalcAtom_Is_Blank(a, false) || CalcAtom_Is_Blank(b, false);
    double v = l == DTyp_Date ? static_cast<double>(Calc_Trunc32(a->mVal)) - Calc_Trunc32(b->mVal)
                              : static_cast<double>(Calc_Trunc16(a->mVal)) - Calc_Trunc16(b->mVal);
    CalcAtom_Set_Type(a, DTyp_Double);
    a->mVal = blank ? NilDouble : v;
  }
  return true;
}

static bool Mul_Div(CalcAtom *a, CalcAtom *b, bool aDiv) {
  if (a->DTyp != DTyp_Double || b->DTyp != DTyp_Double) return false;
  if (a->EvalSyntaxOnly) return true;
  CalcAtom_Is_Blank(a, true);
  CalcAtom_Is_Blank(b, true);
  if (aDiv) a->mVal = b->mVal == 0 ? NilDouble : Finite_Or_Blank(a->mVal / b->mVal);
  else a->mVal = Finite_Or_Blank(a->mVal * b->mVal);
  return true;
}

bool CalcAtom_Mul(CalcAtom *a, CalcAtom *b) { return Mul_Div(a, b, false); }
bool CalcAtom_Div(CalcAtom *a, CalcAtom *b) { return Mul_Div(a, b, true); }

bool CalcAtom_Negate(CalcAtom *a) {
  if (a->DTyp != DTyp_Double && a->DTyp != DTyp_Bool) return false;
  if (a->EvalSyntaxOnly) return true;
  CalcAtom_Is_Blank(a, true);
  if (a->DTyp == DTyp_Double) a->mVal = a->mVal * -1;
  else a->mVal = static_cast<uint16_t>(Calc_Trunc16(a->mVal)) == 0 ? 1 : 0;
  return true;
}

// ---- comparisons and logic ---------------------------------------------------------

// A Bool is true when it holds a value other than 0; the blank Bool is false,
// as Not already takes it (Not of a blank is true).
static bool Bool_Truth(const CalcAtom *a) {
  return a->mVal != 0 && !Is_Blank_Value(DTyp_Bool, a->mVal);
}

// -1, 0, 1 for two atoms of one comparable type; 2 when the type is refused.
static int Compare_Same(const CalcAtom *a, const CalcAtom *b) {
  switch (a->DTyp) {
    case DTyp_Text: return a->mStr->Str_Cmp_NoCase(b->mStr);
    case DTyp_Bool: return static_cast<int>(Bool_Truth(a)) - static_cast<int>(Bool_Truth(b));
    case DTyp_Date: {
      int32_t x = Calc_Trunc32(a->mVal), y = Calc_Trunc32(b->mVal);
      return x < y ? -1 : x > y;
    }
    case DTyp_Time: {
      int16_t x = Calc_Trunc16(a->mVal), y = Calc_Trunc16(b->mVal);
      return x < y ? -1 : x > y;
    }
    default: return 2;
  }
}

static void Set_Bool_Result(CalcAtom *a, bool v) {
  CalcAtom_Set_Type(a, DTyp_Bool);
  a->mVal = v ? 1 : 0;
}

// aWant: 0 equal, 1 greater, -1 less.
static bool Compare(CalcAtom *a, CalcAtom *b, int aWant) {
  if (a->DTyp != b->DTyp || !Is_Calc_Type(a->DTyp)) return false;
  if (a->EvalSyntaxOnly) return CalcAtom_Set_Type(a, DTyp_Bool);
  bool v;
  if (a->DTyp == DTyp_Double) {
    bool lb = a->mVal == NilDouble, rb = b->mVal == NilDouble;
    if (aWant == 0) v = a->mVal == b->mVal;
    else if (aWant > 0) v = !lb && a->mVal > b->mVal;
    else v = lb ? !rb : a->mVal < b->mVal;
  } else {
    int c = Compare_Same(a, b);
    v = aWant == 0 ? c == 0 : (aWant > 0 ? c > 0 : c < 0);
  }
  Set_Bool_Result(a, v);
  return true;
}

bool CalcAtom_Equal(CalcAtom *a, CalcAtom *b) { return Compare(a, b, 0); }
bool CalcAtom_Greater(CalcAtom *a, CalcAtom *b) { return Compare(a, b, 1); }
bool CalcAtom_Less(CalcAtom *a, CalcAtom *b) { return Compare(a, b, -1); }

static bool Logic(CalcAtom *a, CalcAtom *b, bool aAnd) {
  if (a->DTyp != DTyp_Bool || b->DTyp != DTyp_Bool) return false;
  if (a->EvalSyntaxOnly) return true;
  bool x = Bool_Truth(a), y = Bool_Truth(b);
  Set_Bool_Result(a, aAnd ? (x && y) : (x || y));
  return true;
}

bool CalcAtom_Or(CalcAtom *a, CalcAtom *b) { return Logic(a, b, false); }
bool CalcAtom_And(CalcAtom *a, CalcAtom *b) { return Logic(a, b, true); }

// The formula engine's value atom.
//
// A CalcAtom is one typed value: a constant, a field value, an intermediate
// or a function result. Its operations take two atoms, write the result into
// the left one and answer whether the types may be combined; a refusal
// leaves the left atom as it was. In syntax-only mode an accepted operation
// only settles the result type.
//
// Invariant: an atom owns a text exactly while its type is Text; every type
// change (including Set_Blank) keeps it so. Blank (missing) values exist for
// Double, Bool, Date and Time only and are compared exactly. A blank Bool
// counts as false everywhere: in Not (so Not of a blank is true), in Or and
// And (so a blank Or False is false, not true as the nil value's bits would
// make it) and in the functions' flags. A sum, difference, product or
// quotient that is not a finite number is the blank of its type.
//
// Texts of values come from the program's number format and date and time
// styles (numbers with 2 decimals and thousands separators).
#pragma once

#include <bit>
#include <cstring>

#include "qtypes.h"
#include "str.h"

// A new empty string from the heap (null when the heap refuses), and its end.
cStr *Calc_Str_New();
void Calc_Str_Disp(cStr *aStr);
// The characters of a 2-byte string; null when it is empty or 1-byte (an
// atom's text is always 2-byte once CalcAtom_Own_Text has run).
inline const UniChar *Calc_Str_Chars(const cStr *aStr) {
  return aStr->mWidth ? static_cast<const UniChar *>(aStr->Str_Text_Ptr()) : nullptr;
}
UniChar Calc_Lower(UniChar c);   // ASCII and Latin-1 letters
UniChar Calc_Upper(UniChar c);

// ---- atom ------------------------------------------------------------------
// Saturating conversions: a value outside the range takes the nearest end,
// NaN gives 0, so no double ever reaches an undefined integer conversion.
int32_t Calc_Trunc32(double x);
int16_t Calc_Trunc16(double x);
int32_t Calc_Round32(double x);   // truncation of x + 0.5

struct CalcAtom {
  uint8_t EvalSyntaxOnly;
  int16_t DTyp;
  cStr *mStr;
  double mVal;
};

// Run for every value of every record a formula is evaluated on: made in
// place, with the heap asked only for texts.
inline void CalcAtom_Init(CalcAtom *a, bool aSyntaxOnly) {
  a->EvalSyntaxOnly = aSyntaxOnly ? 1 : 0;
  a->DTyp = 0;
  a->mStr = nullptr;
  a->mVal = NilDouble;
}
inline void CalcAtom_Disp(CalcAtom *a) {
  if (!a->mStr) return;
  Calc_Str_Disp(a->mStr);
  a->mStr = nullptr;
}
bool CalcAtom_Set_Text_Type(CalcAtom *a);
inline bool CalcAtom_Set_Type(CalcAtom *a, int16_t aType) {   // false when no text could be made
  if (aType == DTyp_Text) return CalcAtom_Set_Text_Type(a);
  CalcAtom_Disp(a);
  a->DTyp = aType;
  return true;
}
void CalcAtom_Set_Blank(CalcAtom *a, int16_t aType);  // NilShort keeps the type
bool CalcAtom_Is_Blank(CalcAtom *a, bool aReplace);
bool CalcAtom_Copy_Any(const CalcAtom *a, CalcAtom *aDest);
inline bool CalcAtom_Copy(const CalcAtom *a, CalcAtom *aDest) {
  if (aDest == a || a->DTyp == DTyp_Text) return CalcAtom_Copy_Any(a, aDest);
  CalcAtom_Disp(aDest);
  aDest->DTyp = a->DTyp;
  aDest->mVal = a->mVal;
  return true;
}
bool CalcAtom_Set_Any_Data(CalcAtom *a, int16_t aType, const void *aData, int32_t aLen);
// Stored bytes (little-endian) as the atom's value: a stored number, the
// commonest, is read in place.
inline bool CalcAtom_Set_Data(CalcAtom *a, int16_t aType, const void *aData, int32_t aLen) {
  if (std::endian::native != std::endian::little || aType != DTyp_Double || a->mStr)
    return CalcAtom_Set_Any_Data(a, aType, aData, aLen);
  a->DTyp = DTyp_Double;
  if (aLen < 8 || !aData) a->mVal = NilDouble;
  else memcpy(&a->mVal, aData, sizeof a->mVal);
  return true;
}
int32_t CalcAtom_Get_DataSize(const CalcAtom *a);
bool CalcAtom_Get_Str(const CalcAtom *a, cStr *aOut);
void CalcAtom_Set_Double(CalcAtom *a, double v);
void CalcAtom_Set_Bool(CalcAtom *a, bool v);
bool CalcAtom_Set_Text(CalcAtom *a, const UniChar *aChars, int32_t aLen);
bool CalcAtom_Set_Str(CalcAtom *a, const cStr *aSource);
// Makes a Text atom own its characters as 2-byte text (an owner may have
// given it a reference to text held elsewhere, or 1-byte text).
bool CalcAtom_Own_Text(CalcAtom *a);
void CalcAtom_Set_Raw(CalcAtom *a, double v);
void CalcAtom_Set_Byte(CalcAtom *a, int8_t v);
void CalcAtom_Set_Short(CalcAtom *a, int16_t v);
void CalcAtom_Set_Long(CalcAtom *a, int32_t v);
void CalcAtom_Set_UShort(CalcAtom *a, uint16_t v);

bool CalcAtom_Negate(CalcAtom *a);
bool CalcAtom_Add(CalcAtom *a, CalcAtom *b);
bool CalcAtom_Sub(CalcAtom *a, CalcAtom *b);
bool CalcAtom_Mul(CalcAtom *a, CalcAtom *b);
bool CalcAtom_Div(CalcAtom *a, CalcAtom *b);
bool CalcAtom_Equal(CalcAtom *a, CalcAtom *b);
bool CalcAtom_Greater(CalcAtom *a, CalcAtom *b);
bool CalcAtom_Less(CalcAtom *a, CalcAtom *b);
bool CalcAtom_Or(CalcAtom *a, CalcAtom *b);
bool CalcAtom_And(CalcAtom *a, CalcAtom *b);
bool Calc_Bool_To_Str(uint8_t aByte, cStr *aOut);
// The debug-dump text of an atom (type name in syntax-only mode).
bool CalcAtom_Dump_Str(const CalcAtom *a, cStr *aOut);

// The formula engine's value atom and its small text type.
//
// A CalcAtom is one typed value: a constant, a field value, an intermediate
// or a function result. Its operations take two atoms, write the result into
// the left one and answer whether the types may be combined; a refusal
// leaves the left atom as it was. In syntax-only mode an accepted operation
// only settles the result type.
//
// Invariant: an atom owns a text exactly while its type is Text; every type
// change (including Set_Blank) keeps it so. Blank (missing) values exist for
// Double, Bool, Date and Time only and are compared exactly.
//
// Number, date and time texts go through the CalcFmt hooks: defaults are
// built in, and the application installs its number format and date and time
// styles over them with CalcFmt_Install.
#pragma once

#include "qtypes.h"

// ---- text ------------------------------------------------------------------
// A heap text of 2-byte characters with its real length. Texts are capped at
// CalcText_Max characters so that no formula can grow memory without bound.
constexpr int32_t CalcText_Max = 1 << 22;

struct CalcText {
  UniChar *mChars;
  int32_t mLen;
  int32_t mCap;
};

CalcText *CalcText_New();                 // empty; null when the heap refuses
void CalcText_Disp(CalcText *aText);
bool CalcText_Set(CalcText *aText, const UniChar *aChars, int32_t aLen);
bool CalcText_Set_Ascii(CalcText *aText, const char *aChars);
bool CalcText_Append(CalcText *aText, const UniChar *aChars, int32_t aLen);
bool CalcText_Append_Ascii(CalcText *aText, const char *aChars);
bool CalcText_Equal_Ascii(const CalcText *aText, const char *aChars);
UniChar Calc_Lower(UniChar c);   // ASCII letters only
UniChar Calc_Upper(UniChar c);
// Ordinal comparison ignoring ASCII case: -1, 0, 1.
int Calc_Cmp_NoCase(const UniChar *a, int32_t aLen, const UniChar *b, int32_t bLen);

// ---- number, date and time texts ----------------------------------------------
struct CalcNumFmt {
  int16_t mDecimals;
  uint8_t mPercent, mCurrency, mThousands, mNegParen;
};

struct CalcFmtHooks {
  bool (*mFmt_Num)(double aValue, const CalcNumFmt &aFmt, CalcText *aOut);
  bool (*mParse_Num)(const UniChar *aText, int32_t aLen, double *aValue);
  // aCode: 0, 1, 3 or 5, the built-in date style codes.
  bool (*mDate_To_Str)(int32_t aDay, int16_t aCode, CalcText *aOut);
  bool (*mDate_From_Str)(const UniChar *aText, int32_t aLen, int32_t *aDay);
  // aClock: 0 the global style, 1 12-hour, 2 24-hour.
  bool (*mTime_To_Str)(int16_t aMins, int16_t aClock, CalcText *aOut);
  bool (*mTime_From_Str)(const UniChar *aText, int32_t aLen, int16_t *aMins);
  // Month (1005..1007) and weekday (1008..1010) names; aIndex from 1.
  bool (*mDate_Get_Name)(int16_t aList, int16_t aIndex, CalcText *aOut);
};

void CalcFmt_Install(const CalcFmtHooks &aHooks);
const CalcFmtHooks &CalcFmt_Get();
const CalcFmtHooks &CalcFmt_Defaults();
void CalcNumFmt_Init_Dflt(CalcNumFmt *aFmt);   // 2 decimals, thousands on, the rest off

// ---- atom ------------------------------------------------------------------
// Saturating conversions: a value outside the range takes the nearest end,
// NaN gives 0, so no double ever reaches an undefined integer conversion.
int32_t Calc_Trunc32(double x);
int16_t Calc_Trunc16(double x);
int32_t Calc_Round32(double x);   // truncation of x + 0.5

struct CalcAtom {
  uint8_t EvalSyntaxOnly;
  int16_t DTyp;
  CalcText *mStr;
  double mVal;
};

void CalcAtom_Init(CalcAtom *a, bool aSyntaxOnly);
void CalcAtom_Disp(CalcAtom *a);
bool CalcAtom_Set_Type(CalcAtom *a, int16_t aType);   // false when no text could be made
void CalcAtom_Set_Blank(CalcAtom *a, int16_t aType);  // NilShort keeps the type
bool CalcAtom_Is_Blank(CalcAtom *a, bool aReplace);
bool CalcAtom_Copy(const CalcAtom *a, CalcAtom *aDest);
bool CalcAtom_Set_Data(CalcAtom *a, int16_t aType, const void *aData, int32_t aLen);
int32_t CalcAtom_Get_DataSize(const CalcAtom *a);
bool CalcAtom_Get_Str(const CalcAtom *a, CalcText *aOut);
void CalcAtom_Set_Double(CalcAtom *a, double v);
void CalcAtom_Set_Bool(CalcAtom *a, bool v);
bool CalcAtom_Set_Text(CalcAtom *a, const UniChar *aChars, int32_t aLen);
bool CalcAtom_Set_Str(CalcAtom *a, const CalcText *aSource);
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
bool Calc_Bool_To_Str(uint8_t aByte, CalcText *aOut);
// The debug-dump text of an atom (type name in syntax-only mode).
bool CalcAtom_Dump_Str(const CalcAtom *a, CalcText *aOut);

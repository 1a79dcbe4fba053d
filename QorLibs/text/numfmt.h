// Number formats: the program-wide number symbols, the NumFmt record that
// number fields, columns and formula results carry, formatting a double into
// display text by a NumFmt and parsing typed text back.
//
// The symbols are globals for the whole run. NumFmt_Init loads them from the
// user's preferences record (falling back to the defaults, which it then
// writes back) and sets the fixed percent sign, parentheses and scale.
// The preferences record and the NumFmt stream form are written and read
// field by field through a read/write buffer; a record that cannot be read
// whole changes no symbol, and a NumFmt that cannot be read whole leaves the
// caller's record as it was.
#pragma once

#include "qtypes.h"
#include "str.h"

class cRWBf;

struct NumFmt {
  uint8_t thousands;   // insert thousands separators
  uint8_t currency;    // add the currency symbols
  uint8_t percent;     // append the percent sign
  uint8_t negParen;    // a negative number in parentheses, without its sign
  uint8_t noGroup;     // no separators even when thousands is set
  uint8_t reserved1;   // stored and read, not used by formatting
  uint8_t reserved2;
  int16_t decimals;    // digits after the decimal point (0 to 9 take effect)
};

extern cStr mDecPt, mDecSep, mThouSep, mListSep, mPctSym, mNegOpen, mNegClose;
extern cStr mCurSep[2];   // before and after the number
extern double mScale;

constexpr int16_t NumFmt_AppData_Folder = 1;
constexpr int16_t NumFmt_AppData_Type = 4;      // "DNFM^.ApD"
constexpr int32_t NumFmt_AppData_Number = 2010;

void NumFmt_Init();
void NumFmt_Set_Dflt_Syms();
bool NumFmt_Load_Syms();
bool NumFmt_Save_Syms();
// The preferences record: u16 version 0, then six strings.
ErrCd NumFmt_Put_Syms(cRWBf *aBuf);
ErrCd NumFmt_Get_Syms(cRWBf *aBuf);

void NumFmt_Init_Dflt(NumFmt *aFmt, int16_t aDecimals);
// u16 version 1, the seven flag bytes, then decimals as 16 bits.
ErrCd NumFmt_PutTo_RWBf(cRWBf *aBuf, const NumFmt *aFmt);
ErrCd NumFmt_GetFrom_RWBf(cRWBf *aBuf, NumFmt *aFmt);

void NumFmt_Format_Num(double aValue, NumFmt aFmt, bool aUseSymbols, cStr *aOut);
bool NumFmt_Parse_Num(const cStr *aText, double *aValue);
bool NumFmt_Parse_CStr(const char *aText, double *aValue);
bool NumFmt_Is_CurChar(UniChar aChar);
int32_t NumFmt_Unscale(int32_t v);
int32_t NumFmt_Scale(int32_t v);
void NumFmt_Dump();

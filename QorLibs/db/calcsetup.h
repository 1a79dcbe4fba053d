// The rules of the Calculation Setup dialog that need no window: checking a
// working formula text against a calculated field without changing it, the
// message for a formula's error code, which fields cannot be pasted into
// the field's own formula, and the texts of the type lines and operator
// buttons.
//
// Contract: CalcSetup_Check_Text leaves the field's formula as it was (text,
// tokens and result type); only the caller's OK stores a new one. Codes
// outside the message table read as "Unknown Error".
#pragma once

#include "calcfld.h"
#include "calclex.h"
#include "dblists.h"

enum : int16_t { CalcSetup_Msg_OK = 1, CalcSetup_Msg_TypeChange = 20, CalcSetup_Msg_Unknown = 19 };
constexpr int16_t CalcSetup_BadType = 7;   // the result type is not allowed
constexpr int16_t CalcSetup_NumOps = 13;

struct CalcCheck {
  int16_t mCode = 0;        // 0 when the text checks
  bool mHasRange = false;   // the first error's range, when the engine knows it
  int32_t mStart = 0, mEnd = 0;
  uint16_t mType = 0;       // the result type of a text that checks
};

// Tokenizes and evaluates aText as aFld's formula; answers the code, with
// the range and the result type in aOut. The field's formula is put back.
int16_t CalcSetup_Check_Text(cCalculationFld *aFld, const cStr *aText, CalcCheck *aOut);
// The item of list CalcSetup_Str_Msg that explains a code.
int16_t CalcSetup_Msg_Item(int16_t aCode);
// The calculated fields that use aFld, directly or not (its update list):
// a copy of (FileID, FldID) lines the caller disposes; null when none.
cVLT *CalcSetup_New_Dependents(cCalculationFld *aFld);
// Whether a field may not be pasted into aFld's formula: aFld itself or one
// of the dependents aDeps (null for none).
bool CalcSetup_Is_Unavail(cCalculationFld *aFld, const cVLT *aDeps, uint16_t aFileID, uint16_t aFldID);
// The item of list CalcSetup_Str_Fld naming a value type in formulas.
int16_t CalcSetup_Type_Item(int16_t aDTyp);
// The item of list CalcSetup_Str_Result naming a result type; 0 for one it has no name for.
int16_t CalcSetup_Result_Item(int16_t aDTyp);
// Operator button 1..6: the text inserted and the caret's offset in it
// afterwards (-1: after the text); false for another button.
bool CalcSetup_Op_Button(int16_t aButton, const char **aText, int32_t *aCaret);

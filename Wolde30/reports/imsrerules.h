// The report editor view's rules that need no window: which form a request
// for "the report's form" opens, where moving the record selection goes,
// which display lines may be selected (the records and the blank line
// after them), where a record line dragged by its Move handle lands, the
// entry type of a cell's editor and
// which of the framework view's editing features the Generator's state
// turns off.
//
// Contract: lines are display lines counted from 1; 0 answers "none".
#pragma once

#include <cstdint>

#include "teinfo.h"

class cIMSRpt;
class TEMeasure;

// The field value form's id among form ids.
constexpr int32_t IMSRE_FldValFm = -1;

// FormID 0 asks for the report's form: the one shown beside the report,
// else the default form when the report uses one, else the field value
// form. Any other id is kept.
int32_t IMSRE_Resolve_FormID(const cIMSRpt *aRpt, int32_t aFormID);

// The line a selection move goes to from aCur (0: nothing selected, which
// goes to line 1): the nil long offset goes to line 1, the largest long to
// the last line, any other offset adds; 0 when the target is not a line.
int32_t IMSRE_Move_Target(int32_t aCur, int32_t aOffset, int32_t aNumLines);

// A line may be selected when it holds a record or is the blank line after
// the last, or the second blank line while text is typed into the first.
bool IMSRE_Line_Is_Selectable(int32_t aNumLines, int32_t aLine, bool aTypingInBlank);

// Where a record line dragged from aSource and released over the record
// line aUnder lands (below that line when released in its lower half),
// counted after the source line is taken out; 0 when nothing moves (the
// same place, or no record line under the mouse).
int32_t IMSRE_Line_Drop_Target(int32_t aSource, int32_t aUnder, bool aLowerHalf, int32_t aNumLines);

// The entry type a cell editor takes from its field's value type (DTyp_):
// numbers accept the numeric text a number format prints (4), dates 5,
// times 6, anything else is text (0).
int16_t IMSRE_Cell_Entry_Kind(int16_t aDTyp);

// The layout of the report's name in its title style, measured with
// aMeasure (the screen in the program).
EInfo IMSRpt_Get_Title_EInfo(cIMSRpt *aRpt, TEMeasure *aMeasure);

// The height of the report's name above its heading: 0 when the name is
// not shown, else one line of its title style as aMeasure sets it, with the
// pixel the text block keeps free above and below, so that no letter is cut.
int16_t IMSRpt_Get_Title_Hth(cIMSRpt *aRpt, TEMeasure *aMeasure);

// The framework view's editing features the report turns off (bit n is
// 1 << n): always 3, 4, 7, 8, 9, 10 and 14; with the Generator on also 18,
// 19 and 23, which keep the lines in the Generator's order.
uint32_t IMSRE_GenFeatures_Off(bool aGenOn);

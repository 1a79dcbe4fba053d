// The translator's panel definitions: a control panel (CPan), a multi-page
// panel (PnlC) and a list/grid panel (Tabl), read from the current source
// (ubld.h) into the records of the definition readers (uidef.h) and
// written by the writer of their stored form (uidefput.h).
//
// The source gives the values a designer chooses, in a fixed order; what
// the stored records derive is computed here: the control block's offsets,
// a group frame's, check box's and radio button's text points, the boxes
// and centres of version-210 sources left at 0, list ResIDs of 0 (the
// panel's own), the Return, second default and Escape buttons from the
// push buttons' flags. Version 210 sources lack a few values (the punch
// buttons' count, caption sizes, which are then 9) and give others that
// later versions derive; from version 212 a multi-page panel carries its
// pages' help numbers.
//
// Contract: true when the definition was read whole, written into *aOut,
// its ResID in *aResID; false when TransErrCode was set (the text ended, a
// value was not a number, or a count that no stored 16-bit field can hold:
// code 3), and then *aOut is untouched.
#pragma once

#include "ubld.h"

class UIDefWtr;
bool UBld_Read_CPan(UIDefWtr *aOut, int16_t *aResID, bool aPages);   // aPages: a multi-page panel
bool UBld_Read_Tabl(UIDefWtr *aOut, int16_t *aResID);

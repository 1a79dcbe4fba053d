// The translator's panel definitions: a control panel (CPan), a multi-page
// panel (PnlC) and a list/grid panel (Tabl), read from the current source
// (ubld.h) and put into the buffer in the stored form the definition
// readers take (uidef.h), with the buffer's (kind 3, ResID) set.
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
// Contract: true when the definition was read and put whole; false when
// TransErrCode was set (the text ended, a value was not a number, or a
// count that no stored 16-bit field can hold: code 3) or a put failed. On
// false the buffer holds part of a definition and must not be written.
#pragma once

#include "ubld.h"

bool UBld_Read_CPan(cUBldRWBf *aBuf, bool aPages);   // aPages: a multi-page panel
bool UBld_Read_Tabl(cUBldRWBf *aBuf);

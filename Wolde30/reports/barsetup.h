// Bar Setup's typed entries, without a window: a part's size (a point's
// side or the body's height) as a whole number of pixels (a fraction is
// dropped), and the outline's
// width in pixels with two decimals, kept in hundredths.
//
// Contract: an empty entry stores 0. Text that is not a number changes
// nothing. A value the stored 16-bit field cannot hold (a size above 32,767,
// an outline whose hundredths would pass 32,767) or a negative one is
// refused as an invalid entry, never wrapped.
#pragma once

#include <cstdint>

#include "str.h"

enum BarSetupEntry : int16_t {
  BarSetup_Stored = 0,    // the value was taken (0 for an empty entry)
  BarSetup_NotNum = 1,    // not a number: nothing changes
  BarSetup_Invalid = 2,   // out of range: refused with the invalid-entry alert
};

BarSetupEntry BarSetup_Parse_Size(const cStr *aText, int16_t *aOut);
BarSetupEntry BarSetup_Parse_Outline(const cStr *aText, int16_t *aHundredths);
// The width in the user's number format with two decimals: 50 shows 0.50.
void BarSetup_Format_Outline(int16_t aHundredths, cStr *aOut);

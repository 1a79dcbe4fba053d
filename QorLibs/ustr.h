// Owned 2-byte texts in their stored form, for the classes that keep a text
// until the string class takes over: a 16-bit version (1) and a
// length-prefixed block of 2-byte characters in the writer's byte order.
//
// Reading checks the stored byte count against the bytes left before
// anything is allocated, swaps every character when wSwap is set, and cuts
// the text to the caller's limit of characters. On an error the text is left
// as it was.
#pragma once

#include <string>

#include "qtypes.h"

class cRWBf;

typedef std::u16string UText;

ErrCd UText_Put_RWBf(cRWBf *aBuf, const UText &aText);
// aMaxChars 0 keeps the whole stored text.
ErrCd UText_Get_RWBf(cRWBf *aBuf, UText *aText, size_t aMaxChars = 0);
// A length-prefixed block of 1-byte text (old documents), widened.
ErrCd UText_Get_Narrow_Block(cRWBf *aBuf, UText *aText, size_t aMaxChars = 0);

UText UText_From_Ascii(const char *aText);
// The text as 1-byte characters into a buffer of aCap bytes, always
// terminated and never written past aCap.
void UText_To_CStr(const UText &aText, char *aOut, size_t aCap);
UText UText_From_CStr(const char *aText, size_t aMaxChars);

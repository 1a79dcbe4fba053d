// Trace calls that start from a cStr: the string's text (through the system
// code page) followed by signed 32-bit values in decimal separated by ", "
// (the 32-bit nil prints as nothing), or framed as "<text>". Like every Bug_
// call they print nothing while the developer debug mode is off.
#pragma once

#include "bug.h"
#include "dochdr.h"

class cStr;

void Bug_StrObj_LongN(const cStr *aStr, int aCount, ...);   // int32_t values
void Bug_StrObj(const cStr *aStr);
void Bug_StrObj_Long(const cStr *aStr, int32_t v1);
void Bug_StrObj_2Long(const cStr *aStr, int32_t v1, int32_t v2);
void Bug_StrObj_3Long(const cStr *aStr, int32_t v1, int32_t v2, int32_t v3);
void Bug_StrObj_4Long(const cStr *aStr, int32_t v1, int32_t v2, int32_t v3, int32_t v4);
void Bug_StrObj_5Long(const cStr *aStr, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5);
void Bug_Str_StrObj(const char *aText, const cStr *aStr);

// The header's fields, its date in the long form.
void DocHdr_Dump(const DocHdr *aHdr);

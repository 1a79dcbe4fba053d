// Small helpers for 0-terminated 2-byte texts in fixed buffers: paths,
// resource texts and registry lines. Every copy is bounded by the
// destination's capacity in characters (terminator included) and answers
// false, leaving a terminated prefix, when the text does not fit.
#pragma once

#include "qtypes.h"

// Characters before the terminator (0 for null).
int32_t WStr_Len(const UniChar *aText);
bool WText_Copy(UniChar *aOut, int32_t aCap, const UniChar *aText, int32_t aLen = -1);
bool WText_Append(UniChar *aOut, int32_t aCap, const UniChar *aText, int32_t aLen = -1);
bool WText_Append_Ascii(UniChar *aOut, int32_t aCap, const char *aText);
bool WText_Append_Num(UniChar *aOut, int32_t aCap, int32_t aNum);
// Ordinal comparison, or ignoring the case of ASCII letters.
bool WText_Equal(const UniChar *a, int32_t aLen, const UniChar *b, int32_t bLen, bool aIgnoreCase);
bool WText_Equal_Ascii(const UniChar *a, const char *b, bool aIgnoreCase);
int WText_Cmp_NoCase(const UniChar *a, const UniChar *b);
// Index of the last path separator ('\\' or '/'), -1 when none.
int32_t WText_Last_Sep(const UniChar *aText);
// Index of the first aChar at or after aFrom, -1 when none.
int32_t WText_Find(const UniChar *aText, UniChar aChar, int32_t aFrom = 0);
bool WText_Has_NoCase(const UniChar *aText, const char *aPart);

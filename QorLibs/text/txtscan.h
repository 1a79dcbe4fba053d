// Text scanning and numeric checks on cStr: the token scanner that every
// reader of delimited text uses (imported text, choice lists, resource
// scripts, dates, formula words), and the tests whether a text is a decimal
// number or a number typed with the user's symbols.
//
// The scanner keeps no state between calls: the caller holds the source and
// a 0-based position that each call advances. The token handed out refers to
// the source's text without copying and stays valid while the source is
// unchanged. Every call advances the position or answers Tok_None, so a loop
// until Tok_End or Tok_None always ends.
#pragma once

#include "str.h"

// Result codes of Str_Next_Token.
enum : int16_t {
  Tok_Delim = 1,   // a field delimiter ended the token
  Tok_LF = 2,      // an LF ended it (end of line)
  Tok_CR = 3,      // a CR ended it (end of line)
  Tok_End = 4,     // the end of the text was reached
  Tok_Class = 5,   // the character class changed (modes 4 and 5)
  Tok_None = 6,    // the position was at or beyond the end already
};

// Modes: 0 whole lines, 1 tab-separated fields, 2 comma-separated fields,
// 3 runs of word characters, 4 runs of digits or of letters, 5 runs of name
// characters.
int16_t Str_Next_Token(const cStr *aSource, int32_t *aPos, int16_t aMode, bool aSkipBraces,
                       bool aQuotes, bool aKeepEmptyFields, bool aKeepEmptyLines, cStr *aToken);

bool Str_Is_Decimal(const cStr *aText);
bool Str_Is_Numeric_Text(const cStr *aText, bool aAllowSign);

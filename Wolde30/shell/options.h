// The Options dialog's General and Numbers pages, apart from their window:
// the start-up radio a stored option word selects, the word a chosen radio
// writes, the bounds of the number of recent files, and which number
// symbols may be kept.
//
// Contract: applying writes exactly one start-up bit and keeps the word's
// upper bits; a recent-files count is refused when it is negative or when
// its menu ids (the list's first id plus the count, then the separator's)
// would reach the File menu's own commands. The number symbols are refused
// whenever a number written with them could not be read back as the same
// number.
#pragma once

#include <cstdint>
#include <string>

#include "applists.h"
#include "menucmds.h"

// The radio (1-5) of the highest set start-up bit; 0 when none is set.
int16_t Options_Startup_Radio(uint32_t aOpts);
// The word after choosing radio 1-5: that bit alone among the low five.
uint32_t Options_Startup_Apply(uint32_t aOpts, int16_t aRadio);
// Whether a typed recent-files count may be kept.
bool Options_Recent_Valid(int32_t aCount);
// The largest count that may be kept.
int32_t Options_Recent_Max();
// Reads the typed count (a whole number); false, the count unchanged, when
// the text is not one or Options_Recent_Valid refuses it.
bool Options_Read_Recent(const char *aText, int16_t *aCount);

// The Numbers page's symbols as typed.
struct OptNumSyms {
  std::u16string mDecPt, mThouSep, mListSep, mCurSym;
};
enum : int16_t { OptNum_DecPt = 1, OptNum_ThouSep, OptNum_ListSep, OptNum_CurSym };
// Whether one typed symbol has its field's shape: the decimal point and the
// list separator are one character, the thousands separator one or none,
// the currency symbol at most four; none holds a digit or a sign, and the
// decimal point is no space.
bool Options_Num_Sym_Valid(int16_t aField, const std::u16string &aSym);
// 0 when the symbols may be kept together, else the field (OptNum_*) to
// correct: each has its shape, and the decimal point is neither separator
// nor part of the currency symbol.
int16_t Options_Num_Syms_Refused(const OptNumSyms &aSyms);
// The page's example: 1234.56 with a thousands separator and the currency
// symbol, then a list of 7 and 8 ("$1,234.56   7;8").
std::u16string Options_Num_Example(const OptNumSyms &aSyms);

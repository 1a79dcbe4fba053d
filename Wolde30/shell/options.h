// The Options dialog's General page, apart from its window: the start-up
// radio a stored option word selects, the word a chosen radio writes, and
// the bounds of the number of recent files.
//
// Contract: applying writes exactly one start-up bit and keeps the word's
// upper bits; a recent-files count is refused when it is negative or when
// its menu ids (the list's first id plus the count, then the separator's)
// would reach the File menu's own commands.
#pragma once

#include <cstdint>

enum : int16_t {
  Options_WndID = 750,
  Options_GenPage = 751,
  Options_FirstFileCmd = 500,   // File > New: the recent files' ids stay below it
};

// The radio (1-5) of the highest set start-up bit; 0 when none is set.
int16_t Options_Startup_Radio(uint32_t aOpts);
// The word after choosing radio 1-5: that bit alone among the low five.
uint32_t Options_Startup_Apply(uint32_t aOpts, int16_t aRadio);
// Whether a typed recent-files count may be kept.
bool Options_Recent_Valid(int32_t aCount);
// Reads the typed count (a whole number); false, the count unchanged, when
// the text is not one or Options_Recent_Valid refuses it.
bool Options_Read_Recent(const char *aText, int16_t *aCount);

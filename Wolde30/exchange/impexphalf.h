// What each of the Import Data and Export Data dialogs owns of a report's
// import and export settings, and how a dialog's OK puts it in place.
//
// Contract: the two dialogs may be open on one report at once, each over
// its own copy of the settings taken when it opened; OK in one puts in
// place only its own options, so that what the other applied meanwhile
// stays. The remembered file is shared: a dialog puts its file in place
// only when its run uses a file (a source or destination on disk) or the
// user changed the file in it (typed, browsed or forgotten). Wide text is
// no dialog's and stays.
#pragma once

#include <cstdint>

class cFileInfo;
class cImpExpPrefs;

// Import Data's options: source, separator, monitor records, add at end,
// quotes, first item, match field names. Export Data's: destination,
// separator, quotes, column names, summaries, one record, repeat single
// values, multiple-value separator.
enum ImpExpHalf : uint8_t { ImpExpHalf_Import = 1, ImpExpHalf_Export = 2 };

// aFrom (a dialog's copy) into aTo (the report's settings); aOpened is the
// file the dialog showed when it opened, or null.
void ImpExpPrefs_Put_Half(const cImpExpPrefs *aFrom, cImpExpPrefs *aTo, ImpExpHalf aHalf, const cFileInfo *aOpened);

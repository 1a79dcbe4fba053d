// The rules of choice lists that need no window: which key is a list
// command, how typed letters build the type-ahead text of an open list,
// and what the Edit menu's Presets item reads.
//
// Contract: pure functions of their arguments (the type-ahead state is the
// caller's); times are the messages' milliseconds, compared with wrap-round.
#pragma once

#include <cstdint>

#include "str.h"

enum : int16_t {
  ChoicCmd_None = 0,
  ChoicCmd_Up = 1,
  ChoicCmd_Down = 3,   // also opens a hidden list (Shift+Down)
  ChoicCmd_Close = 6,
};

// The command of a key (virtual key code) for a list that is showing or
// hidden; Return is never a list command, so the panel's default button
// keeps it.
int16_t PopChoicLst_Key_Command(bool aShowing, int16_t aKey, bool aShift);

// A letter, digit, blank, '-' or '.': what type-ahead takes.
bool ChoicLst_Is_TypeAhead_Char(UniChar aChar);

// The typed text of an open table list and the time of its last character.
struct ChoicTypeAhead {
  cStr mTyped;
  uint32_t mLastTime = 0;
};
// Pause after which a typed character starts a new search (30 ticks).
constexpr uint32_t ChoicLst_TypeAhead_Pause_ms = 500;
// Adds a typed character: false, and nothing changed, for one type-ahead
// does not take; the text starts again after a pause longer than 500 ms.
bool ChoicLst_Type_Ahead(ChoicTypeAhead *aState, UniChar aChar, uint32_t aTime);

// Item of string list 990 the Presets item shows, and whether it is
// enabled: 1 "Presets" without an editor, 2 "No Presets Available" for an
// editor without a list, 3 "Show Presets" or 4 "Hide Presets".
enum : int16_t { ChoicLst_PresetsStrs = 990 };
int16_t ChoicLst_Presets_Text(bool aHasEditor, bool aHasList, bool aShowing, bool *aEnabled);

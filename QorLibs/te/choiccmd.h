// The rules of choice lists that need no window: which key is a list
// command, how typed letters build the type-ahead text of an open list,
// and what the Edit menu's Presets item reads.
//
// Contract: pure functions of their arguments (the type-ahead state is the
// caller's); times are the messages' milliseconds, compared with wrap-round.
#pragma once

#include <cstdint>

#include "pt.h"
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

// The mouse as the wait for a long press reads it: whether the message being
// handled is a left-button press (its point, in screen coordinates, in
// *aAt), the clicks counted with it (2 a double click), whether the button
// is still down, where the mouse is now, the clock in milliseconds, a
// pause of one tick, and the end of a wait (the mouse is let go of).
struct ChoicPressSource {
  bool (*mLeft_Press)(Pt *aAt);
  int16_t (*mClicks)();
  bool (*mDown)();
  Pt (*mPos)();
  uint32_t (*mNow)();
  void (*mWait)();
  void (*mEnd)();
};
// How long the button must stay still: 10 ticks (167 ms) while the list
// was never shown, else 30 (500 ms); how far the mouse may move meanwhile.
uint32_t ChoicLst_Long_Press_ms(bool aFirstShow);
constexpr int16_t ChoicLst_Press_Slop = 2;
// Whether a press held at aAt since aStart is still undecided (0), a long
// press (1), or not one: released or moved away first (-1).
int16_t ChoicLst_Press_State(Pt aAt, uint32_t aStart, bool aDown, Pt aNow, uint32_t aTime, bool aFirstShow);
// Waits on the source until the press is decided: true for a long press;
// false at once when the message is no left-button press or a second click.
bool ChoicLst_Wait_Long_Press(const ChoicPressSource &aSrc, bool aFirstShow);

// Item of the Presets menu item's string list (the application names it)
// the item shows, and whether it is enabled: 1 "Presets" without an
// editor, 2 "No Presets Available" for an editor without a list, 3 "Show
// Presets" or 4 "Hide Presets".
int16_t ChoicLst_Presets_Text(bool aHasEditor, bool aHasList, bool aShowing, bool *aEnabled);

// Keyboard navigation between the utilities of a window: the direction a
// key asks for, and the walk along the utilities' focus links to the next
// one that takes the focus. Directions: 1 up, 2 back, 3 down, 4 forward,
// 5 Return. The walk sees the utilities only through FocusChain, so the
// window layer hands it its table and the tests hand it a table of links.
#pragma once

#include "qtypes.h"

constexpr int16_t Focus_End = -32767;   // the nil short: a link that ends the chain

// The direction of a key-down (virtual key codes), 0 for none: Tab 4 (with
// Shift 2), Return 5 unless a multi-line text field is current, the arrows
// 2, 1, 4, 3 for left, up, right, down. A key the current text editor
// claims has none.
int16_t Nav_Dir_Of_Key(uint16_t aKey, bool aShift, bool aTEClaims, bool aTEMultiLine);
// Which focus link a direction follows: 2 (the second) for 1 and 2, 1 (the
// first) for 3, 4 and 5, 0 for any other.
int16_t Nav_Link_Of_Dir(int16_t aDir);

struct FocusChain {
  int16_t mCount;   // lines 1 .. mCount
  // The focus link of line i for a direction (0 none, Focus_End ends).
  int16_t (*mLink)(void *aCtx, int16_t aLine, int16_t aDir);
  // Line i is shown, visible and active and accepts the focus.
  bool (*mTakes)(void *aCtx, int16_t aLine, int16_t aDir);
  void *mCtx;
};

// From the current line, the line that took the focus, or 0 when none did:
// the links are followed from the current line until a line takes it, a
// link ends the chain or points outside the table, or the walk comes back
// to where it started. A chain that loops without passing its start ends
// after every line was visited once.
int16_t Focus_Chain_Move(const FocusChain &aChain, int16_t aCurLine, int16_t aDir);

// The Navigation panel's model: which of its buttons can act for the front
// report's line count, current line and shown form, and where a move goes.
// The panel reads these afresh from the front report each time; it keeps no
// record state of its own.
#pragma once

#include <cstdint>

#include "applists.h"

enum : int16_t {
  NavPnl_NumBtns = 8,
  // The buttons, by item number.
  NavBtn_First = 1, NavBtn_Prev, NavBtn_Next, NavBtn_Last, NavBtn_New, NavBtn_Enter, NavBtn_Cancel, NavBtn_GoTo,
};

// Enabled states, index = button number (0 unused).
struct NavPnlStates {
  bool mOn[NavPnl_NumBtns + 1];
};

// aCurLine 0: no line selected (nothing more is disabled for it).
NavPnlStates NavPnl_States(int32_t aNumLines, int32_t aCurLine, bool aFormShown);
// The record number the panel shows: the selected line for a record, line
// or cell selection (kinds 5-7), else 0.
int32_t NavPnl_Line_Of(int16_t aSelKind, int32_t aSelLine);
// The line a move aims at: 1 to first, the last line to last, else the
// current line plus the offset.
int32_t NavPnl_Target(int32_t aCurLine, int32_t aNumLines, int32_t aOffset, bool aToFirst, bool aToLast);
// Whether a typed or asked-for number names a line of the report.
bool NavPnl_Line_Valid(int32_t aLine, int32_t aNumLines);

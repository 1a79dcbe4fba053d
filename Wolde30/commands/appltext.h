// The edit commands of the current text field (the text editor that has
// the focus), each an undoable command named from string list 501: Cut (3),
// Copy (4), Delete (7) and Paste (5), the paste of the current date or time
// (5) and a run of typing (8). The window side gives the editor, whether
// the current utility has a window and the utility's text-changed
// operation; the commands answer whether they took the edit.
#pragma once

#include <cstdint>

#include "menucmds.h"

class cTE;
class cStr;

struct IMTextField {
  cTE *mTE = nullptr;          // the current text editor, or none
  bool mUtilWnd = false;       // a current utility with a window
  void (*mText_Changed)() = nullptr;
  bool mCellRefused = false;   // the utility is a report view whose selected cell takes no text
};

// Edit > Cut, Copy and Delete; any other id is not a text command.
bool IMText_Do_EditCmd(const IMTextField &aField, int16_t aCmd);
// Only when the clipboard holds text.
bool IMText_Do_Paste(const IMTextField &aField);
// Inserts the date or time text at the selection (an undoable Paste).
bool IMText_Paste_Text(const IMTextField &aField, const cStr *aText);
// Edit > Paste Current Date and Paste Current Time: today's
// date or the time now, as the default values of fields write them.
bool IMText_Paste_Now(const IMTextField &aField, int16_t aCmd);
// Cut, Copy and Delete want a selection; Paste text on the clipboard.
bool IMText_Can_Edit(const cTE *aTE);
bool IMText_Can_Paste(const cTE *aTE);

// The pop-up calendar as a field's choice list: it opens under the field
// (a long press in it, Shift+Down, the Presets command or its button) on
// the date the field holds, and the date chosen there is written into the
// field as text, replacing its whole text unless told otherwise. Return
// accepts the shown date, Escape and Clear close the calendar unchanged,
// the arrows move the shown date by days and weeks.
//
// Contract: the calendar's window is the list's own and closes with it;
// whoever closes the window, the list hears of it and shows as hidden.
#pragma once

#include "calwnd.h"
#include "popchoiclst.h"

enum : int16_t { ChoicKind_Cal = 5 };
enum : int16_t { ChoicCmd_Accept = 5 };

// The command of a key for the calendar: while it shows Return accepts,
// Escape and Clear close, the four arrows move the date; hidden, as any
// pop-up list (Shift+Down opens it).
int16_t CalChoicLst_Key_Command(bool aShowing, int16_t aKey, bool aShift);

class cCalChoicLst : public cPopChoicLst {
 public:
  uint8_t mReplace = 1;          // the chosen date replaces the field's whole text
  cCalPanel *mPanel = nullptr;   // the open calendar's panel, owned by its window

  void Obj_Init() override;
  bool ChoicLst_Show() override;
  void ChoicLst_Close() override;
  int16_t ChoicLst_Key_Command(int16_t aKey, bool aShift) override;
  bool ChoicLst_Do_Command(int16_t aCmd, int16_t aKey) override;
  void ChoicLst_Button_Action() override;
  // Any character typed while the calendar shows is its own.
  bool ChoicLst_Do_Char(UniChar) override { return mShowing != 0; }

  // Makes the calendar's window under the field on the field's date;
  // true when it shows.
  bool CalChoicLst_Make_Window();
  // Opened by a press still held: follows the mouse over the day grid and
  // accepts the day it is let go on.
  virtual void CalChoicLst_Track_Press();
  // Writes the date text into the field (whole text replaced with the
  // flag) and tells of the change.
  void CalChoicLst_Accept(const char *aText);
};

// Gives the editor of a field whose frame is aFieldRect on aFieldWnd a
// calendar list (in place of any list it had) and shows it; the list, or
// null when it could not be made.
cCalChoicLst *Cal_Open(cTE *aEditor, bool aReplace, cUWnd *aFieldWnd, const Rect &aFieldRect);

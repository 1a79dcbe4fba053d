// The program's status bar: the framework's status window with the panes
// and menu help of imstatbar.h. Its normal parts are laid out from a
// description of the front of the program, which is "no view" while no
// document window exists; the menu help of a command is its help line,
// and a menu entry that opens a pop-up keeps the framework's wording.
// A pane whose text, in the bar's font, is wider than the layout's place
// for it pushes its edge and the panes after it right (statbar.h). Each
// menu item explained is logged as "menu help ID".
#pragma once

#include "imstatbar.h"
#include "imstatbaridle.h"
#include "statbar.h"

class cIMStatBar : public cStatBar {
 public:
  void StatBar_Layout_Normal(int32_t aWidth) override;
  void StatBar_Show_MenuHelp(int32_t aCmd) override;
};

// What is in front, for the status bar's normal parts: the front document
// window's shown report with its Generator state, lines, records and
// selected line ("no view" without one).
void IMStatBar_Get_State(IMStatBarState *aState);
// The status bar's idle work (imstatbaridle.h) on this window: installed
// with the bar.
void IMStatBar_Follow_Front();

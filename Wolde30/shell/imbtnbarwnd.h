// The program's button bar on the frame's toolbar (bitmap 799, control
// lists 600 and 601, first command 800), without the framed style. A
// button runs its action (imbtnbar.h): the menus' enabling is brought up
// to date first, and a button whose command is grey beeps and is logged
// as "button beep ACTION".
#pragma once

#include "toolbar.h"

class cIMBtnBar : public cToolBar {
 public:
  bool ToolBar_Has_Frame() override { return false; }
  void ToolBar_Action(int16_t aActionID) override;
};

// Makes the button bar when there is none; otherwise shows or hides it.
void IMBtnBar_Make();

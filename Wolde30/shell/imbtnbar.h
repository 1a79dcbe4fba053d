// The button bar's actions, apart from its window: each of the 38 buttons
// (control list 600) gives an action id; action 1 makes a new empty
// document at once, actions 2 to 40 run a menu command (with the menu it
// belongs to: File 0, Edit 1, Report 2, Record 4, Tools 5; the Data
// commands go with 2) when the menus have it enabled, and beep otherwise.
// Actions 28 and 29, and ids outside 1 to 40, do nothing.
#pragma once

#include <cstdint>

constexpr int16_t IMBtnBar_New_Action = 1;

struct IMBtnAction {
  uint16_t mCmd;   // 0: none
  int16_t mMenu;
};

// The command of an action; mCmd 0 for action 1 and for those that do nothing.
IMBtnAction IMBtnBar_Action_Cmd(int16_t aAction);

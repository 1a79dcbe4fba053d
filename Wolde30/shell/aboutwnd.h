// The about box's window (utility window definition 1000, one panel) and
// the application's debug menu (530, "&B") that the developer debug mode
// adds to the menu bar.
//
// Contract: About_Show makes a new box each time (its key sequence starts
// at nothing); typing "DuskOwl" in the box and then clicking its icon turns
// the debug mode on for the rest of the run, sends the trace lines to the
// program's log and installs menu 530 once, with the report engine's menu
// 520; documents made from then on carry today's date in their header.
// Do_AppBug_Menu answers false while the menu is not installed and for
// commands outside 2200-2257; Do_RptBug_Menu likewise for 520's 2100-2178,
// which dump the current report view, else the front document's.
#pragma once

#include <cstdint>

#include "uwnd.h"

class cAboutWnd : public cUWnd {
 public:
  void Wnd_Do_Char() override;      // AboutWnd_Char
  bool Wnd_Do_KeyDown() override;   // AboutWnd_KeyDown
};

void About_Show();
// Turns the developer debug mode on: trace lines reach the program's log
// and menus 520 and 530 join the menu bar.
void IMApp_BugMode_On();
void AppBug_Install_Menu();
bool Do_AppBug_Menu(int16_t aCmd);
bool Do_RptBug_Menu(int16_t aCmd);

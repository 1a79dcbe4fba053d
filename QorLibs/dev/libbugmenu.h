// The framework's Bug menu (501, "&B") as commands: the dispatch of ids
// 1001-1060 while the developer debug mode is on, with the debug levels,
// the markers and the edited-resource tools done here and the actions that
// need windows (the trace window, dumps of windows and system, the resource
// windows, the resource libraries) through hooks that the window layers
// install. A hook not installed makes its command do nothing.
//
// Contract: Do_Lib_BugMenu answers false while wBugMode is 0 or for ids
// outside 1001-1060, doing nothing; otherwise it acts and answers true, also
// for ids of the range that have no action.
#pragma once

#include <cstdint>

struct LibBugHooks {
  void (*mShowBug)() = nullptr;                            // 1001
  void (*mClearBug)() = nullptr;                           // 1002
  void (*mDump)(int16_t aCmd) = nullptr;                   // 1005-1015, 1024
  void (*mCheck)(int16_t aCmd, bool aOn) = nullptr;        // a check mark of the menu
  void (*mEditRes)(int16_t aCmd) = nullptr;                // 1052, 1056, 1058
  void (*mResDLL)(int16_t aCmd) = nullptr;                 // 1059, 1060
};

void LibBug_Install_Hooks(const LibBugHooks &aHooks);
// The auxiliary debug procedure that command 1020 calls.
void LibBug_Set_Aux(void (*aProc)());

// The resource windows' commands (1052, 1056) when no hook of the set above
// takes them.
void LibBug_Set_EditRes(void (*aProc)(int16_t aCmd));

bool Do_Lib_BugMenu(int16_t aCmd);
void Do_EditRes_BugMenu(int16_t aCmd);
// Toggles debug level aLevel (1-5) and its menu item's check mark.
void Bug_Toggle_BugLev(int16_t aLevel);

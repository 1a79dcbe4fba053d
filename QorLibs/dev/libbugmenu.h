// The framework's Bug menu (libbugcmds.h) as commands: the dispatch of its
// ids while the developer debug mode is on, with the debug levels,
// the markers and the edited-resource tools done here and the actions that
// need windows (the trace window, dumps of windows and system, the resource
// windows, the resource libraries) through hooks that the window layers
// install. A hook not installed makes its command do nothing.
//
// Contract: Do_Lib_BugMenu answers false while wBugMode is 0 or for ids
// outside LibBugCmd_First to LibBugCmd_Last, doing nothing; otherwise it acts and answers true, also
// for ids of the range that have no action.
#pragma once

#include <cstdint>

#include "libbugcmds.h"

struct LibBugHooks {
  void (*mShowBug)() = nullptr;                            // LibBugCmd_ShowBug
  void (*mClearBug)() = nullptr;                           // LibBugCmd_ClearBug
  void (*mDump)(int16_t aCmd) = nullptr;                   // LibBugCmd_SysInfo-InvalAll, Blow
  void (*mCheck)(int16_t aCmd, bool aOn) = nullptr;        // a check mark of the menu
  void (*mEditRes)(int16_t aCmd) = nullptr;                // OpenResItem, EditedResTbl, 1058
  void (*mResDLL)(int16_t aCmd) = nullptr;                 // ResDLLDump, ResDLLProps
};

void LibBug_Install_Hooks(const LibBugHooks &aHooks);
// The auxiliary debug procedure that LibBugCmd_BugAux calls.
void LibBug_Set_Aux(void (*aProc)());

// The resource windows' commands (OpenResItem, EditedResTbl) when no hook of the set above
// takes them.
void LibBug_Set_EditRes(void (*aProc)(int16_t aCmd));

bool Do_Lib_BugMenu(int16_t aCmd);
void Do_EditRes_BugMenu(int16_t aCmd);
// Toggles debug level aLevel (1-5) and its menu item's check mark.
void Bug_Toggle_BugLev(int16_t aLevel);

// The Bug menu's dumps of the system and the windows, printed through the
// trace calls (nothing is printed while the debug mode is off).
#pragma once

#include <cstdint>

// The user and computer, the system's version, the processor, memory, the
// developer paths and the text mode.
void Bug_Dump_SysInfo();
// The display table, rebuilt first when aRebuild (Ctrl held at the command).
void Bug_Dump_MonTbl(bool aRebuild);
void Bug_Dump_LocalFree();
void Bug_Dump_GlobalFree();
// The front window's ResID and, for a utility window, its visible utilities.
void Bug_Dump_FrontUWnd();
// The Bug menu's dumps: LibBugCmd_SysInfo to LibBugCmd_InvalAll and
// LibBugCmd_Blow.
void Bug_Dump_Cmd(int16_t aCmd);

// The window side of undo: the hooks through which the current command
// reaches its target window and the current utility, the text editor's
// typing hooks (which ask the application object to start or end a typing
// run), and the Edit menu's first item, which names the command.
#pragma once

#include <windows.h>

#include "undocmd.h"

// Installs the undo hooks and the editor's typing hooks; once at start-up.
void Undo_Wnd_Install();
// The Edit menu's first item: "&Undo\tCtrl+Z" or "&Redo\tCtrl+Z" by the
// state, with the command's name before the tab; disabled without a command.
void Undo_Set_MenuText(HMENU aMenu, uint16_t aCmd);

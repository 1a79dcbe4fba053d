// The menu bar's enabling when it opens: the front of the program is taken
// as a snapshot, IMMenu_Enable (applenable.h) answers every command's
// state, the commands that wait for their work are greyed over it
// (applwaiting.h), and the answer is applied to the frame's menu bar: each
// command's item, the recent files, the Export, Data, Web and Toolbar
// pop-ups, and the texts of the Undo, presets and Generator items. The enabled ids are
// logged as "menu enabled ID ..." each time.
//
// The pop-ups are found by the first command they hold, not by a fixed
// position, so a maximised child's menu in front of the bar moves nothing.
#pragma once

#include <windows.h>

#include "applenable.h"

// The front of the program as the menus see it.
void IMMenu_Take_Snapshot(IMMenuFront *aFront);
// Applies the pop-ups' states of aState to the menu bar aBar.
void Menu_Enable_Pos(HMENU aBar, const IMMenuState *aState);
// Sets the Undo, presets and Generator items' texts that aState chose.
void Set_Edit_Texts(HMENU aBar, const IMMenuState *aState);
// The whole pass over the frame's menu bar.
void IMMenu_Enable_Frame();

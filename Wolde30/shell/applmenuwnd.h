// The menu bar's enabling when it opens: the front of the program is taken
// as a snapshot, IMMenu_Enable (applenable.h) answers every command's
// state, the commands that wait for their work are greyed over it
// (applwaiting.h), and the answer is applied to the frame's menu bar: each
// command's item, the recent files, the Export, Data, Web and Toolbar
// pop-ups, and the texts of the Undo, presets and Generator items. The enabled ids are
// logged as "menu enabled ID ..." each time.
//
// The Export, Data and Web pop-ups are greyed by position: their places in
// the menu bar are taken once, when the menus are made, and count one more
// while a maximised MDI child puts its menu first.
#pragma once

#include <windows.h>

#include "applenable.h"

// The first initialiser's part: the places of the pop-ups greyed by
// position, taken from the menu bar as it was made. (The report and form
// lists of the Report and Form menus are the document windows'.)
void IMApp_Init_Menus();

// The front of the program as the menus see it: the front window and
// whether it is modal, the current document, the current text field, the
// undo command, the palette set and a maximised MDI child. The document
// window's own state joins when document windows come.
void IMMenu_Take_Snapshot(IMMenuFront *aFront);
// Whether an MDI child is maximised.
bool IMMenu_Child_Maximized();
// Enables or greys the pop-up entry at aTop (-1: the bar itself), aItem,
// as the menus were made; the positions count one more while aChildMax.
void Menu_Enable_Pos(HMENU aBar, int16_t aTop, int16_t aItem, bool aChildMax, bool aOn);
// Sets the Undo, presets and Generator items' texts that aState chose.
void Set_Edit_Texts(HMENU aBar, const IMMenuState *aState);
// The whole pass over the frame's menu bar.
void IMApp_Menus_Opening();

// The document windows on the program's menu bar: the front as the
// menus' enabling sees it, and the Report and Form menus' lists.
#pragma once

#include "imdocwnd.h"

// The front of the program as the menus' enabling passes see it: fills the
// document window's part of the snapshot (front, current database, the
// shown view, fields) and leaves the rest as it is.
void DocWnd_Fill_Snapshot(IMMenuFront *aFront);

// ---- the Report and Form menus' lists (docmenus.h) ----
class cMenuObj;
void IMDB_Fill_Rpt_Menu(cIMDB *aDB, cMenuObj *aMenu);
void IMDB_Fill_Form_Menu(cIMDB *aDB, cMenuObj *aMenu);
void IMDB_Do_Rpt_Menu_Item(cIMDB *aDB, int32_t aItem);
void IMDB_Do_Form_Menu_Item(cIMDB *aDB, int32_t aItem);
// The lists of the front document window on the menu bar's Report and
// Form menus (emptied when not asked for); their items enabled.
void DocWnd_Fill_Menus(HMENU aBar, bool aRpts, bool aForms);
// Runs a command of the lists; answers whether aCmd is one.
bool DocWnd_Do_List_Cmd(int16_t aCmd);

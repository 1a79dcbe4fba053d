// The Windows side of the system font table: enumerating the screen's font
// families into it, and the Font menu that lists them (command base + id).
// The table itself, the recently used fonts and the document font map are
// portable (sysfonttbl.h, recentfonts.h, fontmap.h).
#pragma once

#include <windows.h>

#include "qtypes.h"

constexpr UINT Font_Menu_Base = 5000;

// A new table of every family the display reports, replacing the old one.
bool Font_Build_Table();
// Appends one item per font (command base + id) and deletes the placeholder
// item whose command is the base.
void Font_Build_Menu(HMENU aMenu, UINT aBase);
// Both, once, when the application builds its menus.
void Font_Setup_Menu(HMENU aMenu);

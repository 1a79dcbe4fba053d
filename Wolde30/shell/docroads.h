// The File menu's roads for documents shown in windows: Open through the
// Open dialog, Close, Save, Save As through the Save As dialog and Set
// Password, each on the front document; and the documents' questions and
// messages answered by the system's boxes ("Save changes to the file
// "…"?", "Open read-only?", ...) and the password question by the
// program's dialogs.
//
// Contract: each command does nothing when there is no document for it or
// the current utility refuses to be left, and answers whether it did its
// work. Set File Password is modeless and holds its document's password
// record; closing the document closes it first.
#pragma once

#include <cstdint>

bool Doc_Open_Dialog();
bool Doc_Close_Cmd();
bool Doc_Save_Front_Cmd();
bool Doc_SaveAs_Cmd();
bool Doc_Set_Password_Cmd();

// Runs File > Open, Close, Save, Save As and Set Password (501, 503-506)
// and the Report and Form menus' lists; answers whether it took aCmd.
bool DocRoads_Do_Command(int16_t aCmd);
// The documents' questions and messages through the system's boxes.
void DocRoads_Install_UI();

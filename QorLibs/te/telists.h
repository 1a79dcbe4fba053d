// The text layer's windows and lists that its code asks for by number. The
// resource library's string-list source (Tovel/tovel.strl) includes this
// header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too.
#pragma once

// The windows the format lists ask with (kind 7): the number dialog, for
// a size or spacing ("Other..."), and the font dialog.
#define FmtMenu_Dlg_Number 200
#define FmtMenu_Dlg_Font 201
// The undoable commands' names and the Edit menu's texts (string tables):
// Undo or Redo with the name, then Cut to Insert.
#define Undo_Name_List 501
#define Undo_Menu_List 500

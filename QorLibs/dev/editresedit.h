// What the resource editor's windows do without windows: the edited-resource
// table window's working copy (its cells, the lines typed, set aside and
// deleted, and OK copying it into the process's table) and the opening of
// one UI definition in its editor.
//
// Contract: the working copy is a table of its own, without a folder and
// without loaded data; wResEditTbl changes only through EditRes_Commit.
// Kind names are the bases of list 1001 ("Wnd", "UWnd", ...), compared
// exactly, case included. Nothing here shows anything; refusals trace.
#pragma once

#include <cstdint>

#include "editedrestbl.h"

// What storing a line did.
enum : int16_t {
  EditRes_Refused = 0,    // the pair is already in the table, or memory ran out
  EditRes_Stored = 1,     // an existing line was overwritten
  EditRes_Appended = 2,   // the extra line became a line
  EditRes_Deleted = 3,    // kind and ID both 0: the line was deleted
  EditRes_Ignored = 4,    // nothing to store (an empty extra line)
};
// The table window's columns.
enum : int16_t { EditResCol_Type = 1, EditResCol_ID = 2, EditResCol_State = 3, EditResCol_L = 4 };

// The kind's name into aOut (empty for a kind without one); false then.
bool EditRes_Kind_Name(int16_t aKind, char *aOut, int32_t aSize);
// The kind named exactly by aText: 0 for the empty text, -1 for no kind.
int16_t EditRes_Kind_Of(const char *aText);
// An ID typed: a signed 16-bit number, blanks around it, the empty text 0;
// false for anything else, aOut untouched.
bool EditRes_Read_ID(const char *aText, int16_t *aOut);

// A new working copy of aSrc's lines (kind, ID, state; no data), or an empty
// one for null; null when memory runs out.
cEditedResTbl *EditRes_Copy_Table(cEditedResTbl *aSrc);
// The text of a cell of line aLine ("X" in the state column of a line set
// aside); empty past the last line.
void EditRes_Cell_Text(cEditedResTbl *aCopy, int32_t aLine, int16_t aColumn, char *aOut, int32_t aSize);
// Applies the text typed into column Type or ID of line aLine (a line past
// the last is the extra line); -1 when the text is refused (no such kind,
// not a number), else what storing did.
int16_t EditRes_Apply_Cell(cEditedResTbl *aCopy, int32_t aLine, int16_t aColumn, const char *aText);
// Stores (kind, ID, state) at aLine, deleting the line when kind and ID are 0.
int16_t EditRes_Store_Line(cEditedResTbl *aCopy, int32_t aLine, uint16_t aKind, uint16_t aId, uint8_t aState);
// Switches a line between in use and set aside; false past the last line.
bool EditRes_Toggle_State(cEditedResTbl *aCopy, int32_t aLine);
// OK: wResEditTbl's lines become the copy's (made when needed, without a
// folder; nothing is made for an empty copy). Loaded data is released.
void EditRes_Commit(cEditedResTbl *aCopy);

// The editors the window layers install: the window worksheet (kind 2) and
// the string-list editor (kinds 6 to 11).
typedef void (*EditResOpenProc)(int16_t aKind, uint16_t aId, bool aUseTable);
void EditRes_Install_Editors(EditResOpenProc aWorksheet, EditResOpenProc aStrList);
// The window worksheet's opener alone: it lives above the panels that
// install the string-list editor.
void EditRes_Install_Worksheet(EditResOpenProc aWorksheet);
// Opens definition (kind, ID) in its editor. With aUseTable the previous
// table is dropped, the folder of the definition found (or asked for) and
// the pair marked as edited; nothing opens when no folder is had. Other
// kinds trace "Invalid Resource specificatioin." with the pair.
void EditRes_Open_Item(int16_t aKind, int16_t aId, bool aUseTable);

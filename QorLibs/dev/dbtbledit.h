// The table viewer's changes to a database, without the window: the ends
// of edits in the file, field and value tables, lines inserted, files,
// fields and records deleted, a field's name and type, a link field's
// target, a reverse link's source and a calculated field's formula. Every
// change goes straight to the database; nothing is undoable.
//
// Contract: lines count from 1 in position order; the line after the last
// file or field takes a new one. A missing database, file or field makes
// every operation do nothing (an edit end answers true: nothing refused).
// Deleting a record whose ID is free does nothing, so a free ID is never
// freed a second time.
#pragma once

#include <cstdint>

class cDB;
class cDBFile;
class cFld;
class cStr;

// The file or field at a line; 0 past the last.
uint16_t DBTbl_FileID_At(cDB *aDB, int32_t aLine);
uint16_t DBTbl_FldID_At(cDBFile *aFile, int32_t aLine);
int32_t DBTbl_Num_Files(cDB *aDB);
int32_t DBTbl_Num_Flds(cDBFile *aFile);

// The end of an edit of a file's name on aLine; *aShowID gets the file
// the field table should show (0: no change). False only when a file
// could not be added or found.
bool DBTbl_End_File_Edit(cDB *aDB, int32_t aLine, const cStr *aText, uint16_t *aShowID);
// The same for a field's name in aFile; a new field is a Text field.
bool DBTbl_End_Fld_Edit(cDB *aDB, cDBFile *aFile, int32_t aLine, const cStr *aText, uint16_t *aShowID);
// A value typed for record aRecID of aFld; false when the field refuses
// the text. A record ID not in use is taken into use first.
bool DBTbl_End_Val_Edit(cDB *aDB, cFld *aFld, int32_t aRecID, const cStr *aText);
// An "Untitled" file, or an "Untitled" Integer field, at a line.
uint16_t DBTbl_Insert_File(cDB *aDB, int32_t aLine);
uint16_t DBTbl_Insert_Fld(cDB *aDB, cDBFile *aFile, int32_t aLine);
// Deletes record aRecID of aFile with what depends on it, tracing the
// affected records; nothing for a free or unknown ID.
void DBCPan_Delete_Record(cDB *aDB, cDBFile *aFile, int32_t aRecID);
// Renames aFld ("Untitled" when empty) and gives it type aType with the
// same name, flags, file and FldID; the field that results.
cFld *DBTbl_Change_Fld(cDB *aDB, cFld *aFld, const cStr *aName, int16_t aType);
// Clears a link field's target and, unless aFileID is its own file, makes
// aFileID its target.
void DBTbl_Set_Link_Target(cDB *aDB, cFld *aLink, uint16_t aFileID);
// Sets a calculated field's formula, recalculating its values; false when
// the formula box may not be left (it does not evaluate, or it tokenized
// with an error).
bool DBTbl_Set_Formula(cDB *aDB, cFld *aFld, const cStr *aText);

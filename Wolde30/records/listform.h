// The list forms' rules without their windows: the columns a special
// field's list shows (a log's thinned by its settings), the added
// subfields of a log, the help topic by kind, which field a sort takes,
// and the edits of lines: a typed cell (a new child on the extra empty
// line), an inserted empty line, a deleted line and a sort.
//
// Contract: the lines are those of the field value record's buffer table
// of the field's children (cOneToManyRecBfTbl), counting from 1; the grid's
// extra empty line is line count + 1. Every edit marks the record changed so
// that Enter stores it; nothing reaches the database before. Field tables
// are 6-byte lines {FileID, FldID, field type} owned by the caller.
#pragma once

#include <cstdint>

class cDB;
class cFld;
class cFldRefTbl;
class cFldValFm;
class cIMOneToManyFld;
class cOneToManyRecBfTbl;
class cStr;

constexpr int16_t ListForm_Sort_Desc = 2;
constexpr int16_t ListForm_Sort_Asc = 1;

// The help topic of a list form by the special field's kind.
int16_t ListForm_Help_Of(int16_t aFldType);
// The subfile's shown fields (into aTbl, or a new table); a project log
// without times loses Start Time and Finish Time, a submittal log without
// pass-thru dates loses Date Submitted, Date Returned and Duration. Null
// when the field has no subfile.
cFldRefTbl *ListForm_Build_FldTbl(cDB *aDB, cIMOneToManyFld *aFld, cFldRefTbl *aTbl);
// The subfields the user added beyond the kind's own (logs and contacts).
cFldRefTbl *ListForm_Build_Added_FldTbl(cDB *aDB, cIMOneToManyFld *aFld, cFldRefTbl *aTbl);
// False when the list has exactly one field and that field cannot be
// sorted: the sort buttons are hidden.
bool ListForm_Shows_Sort(cDB *aDB, cFldRefTbl *aTbl);
// The field a sort takes: the current data column's (1 = first; 0 = none:
// the first), or in line selection the added-subfields grid's current
// field (0 when there is none: no sort).
uint16_t ListForm_Sort_FldID(cFldRefTbl *aTbl, int32_t aDataCol, bool aLineSel, uint16_t aAddedFldID);

// A cell's text; the extra empty line shows nothing.
void ListForm_Get_Cell_Text(cFldValFm *aRec, cIMOneToManyFld *aFld, int32_t aLine, uint16_t aFldID, cStr *aOut);
// A typed cell: refused (false) for a field that may not be typed into or a
// text its field refuses; on line count + 1 a new child is made first.
// Logs recompute the line (durations, finishes), contacts their address.
bool ListForm_Put_Cell(cFldValFm *aRec, cIMOneToManyFld *aFld, int32_t aLine, uint16_t aFldID, const cStr *aText);
// An empty child line before aPos (no record set until a value is typed).
bool ListForm_Insert_Line(cFldValFm *aRec, cIMOneToManyFld *aFld, int32_t aPos);
// The line goes; a stored child is deleted when the record is entered.
bool ListForm_Delete_Line(cFldValFm *aRec, cIMOneToManyFld *aFld, int32_t aLine);
bool ListForm_Move_Line(cFldValFm *aRec, cIMOneToManyFld *aFld, int32_t aFrom, int32_t aTo);
// Sorts the children (direction ListForm_Sort_Desc or _Asc); false when
// there is nothing to sort by.
bool ListForm_Sort(cFldValFm *aRec, cIMOneToManyFld *aFld, uint16_t aFldID, int16_t aDirection);
int32_t ListForm_Num_Lines(cFldValFm *aRec, cIMOneToManyFld *aFld);

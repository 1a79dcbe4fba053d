// What the application's database asks of the features above it. Declared
// here, beside the database that calls them, and defined where each feature
// lives: the form manager in forms (imdbforms.cpp), the reports' share of a
// new "now", a deleted record and a change of the data in reports
// (imdbrpts.cpp). The database never includes a feature's header.
//
// The form manager is made with the database, written with it always (an
// empty manager included) and read into the manager the database made, and
// told when a field that forms may show is deleted.
#pragma once

#include "obj.h"

class cIMDB;
class cObjVLT;
class cRWBf;

constexpr uint16_t IMDB_FormMgr_Version = 2;   // the empty manager's stream version

cObj *IMDB_New_FormMgr(cIMDB *aDB);
ErrCd IMDB_Put_FormMgr(cIMDB *aDB, cRWBf *aBuf);
ErrCd IMDB_Get_FormMgr(cIMDB *aDB, cRWBf *aBuf);
void IMDB_Forms_Fld_Deleted(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID);

// Each report takes the new "now" it draws (marked to be made again when
// the date's fields were recalculated); the current one redraws what
// depends on it.
void IMDB_Rpts_Set_CurDate(cIMDB *aDB, int32_t aDay, int16_t aMins, bool aRecalced);
// A report with the Generator off that is not shown drops the lines of the
// records just deleted (aDeleted, the database's table of them).
void IMDB_Rpts_Drop_Freed_Lines(cIMDB *aDB, cObjVLT *aDeleted);

// What the application's database asks of the features above it: tables
// of function pointers owned here, beside the database that calls them, and
// filled by the forms (IMForm_Install_DB) and the reports
// (IMSRpt_Install_DB) when the program registers its makers (the shell's
// IMApp_Register_Makers), which every program runs before it makes or
// reads a document. The database never includes a feature's header.
//
// The form manager is made with the database, written with it always (an
// empty manager included) and read into the manager the database made, and
// told when a field that forms may show is deleted. Without the forms'
// table a database is not made (no manager: ErrStream), a manager is neither
// written nor read (ErrStream) and a deleted field touches no form. Without
// the reports' table no report takes a new "now", drops a line or is marked,
// as in a database without reports.
#pragma once

#include "obj.h"

class cDB;
class cIMDB;
class cObjVLT;
class cRWBf;

constexpr uint16_t IMDB_FormMgr_Version = 2;   // the empty manager's stream version

struct IMDBFormHooks {
  cObj *(*mNew_Mgr)(cIMDB *aDB) = nullptr;
  ErrCd (*mPut_Mgr)(cIMDB *aDB, cRWBf *aBuf) = nullptr;
  ErrCd (*mGet_Mgr)(cIMDB *aDB, cRWBf *aBuf) = nullptr;
  void (*mFld_Deleted)(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID) = nullptr;
};
void IMDB_Install_Forms(const IMDBFormHooks &aHooks);
const IMDBFormHooks &IMDB_Get_Forms();

// Through the installed forms' table.
cObj *IMDB_New_FormMgr(cIMDB *aDB);
ErrCd IMDB_Put_FormMgr(cIMDB *aDB, cRWBf *aBuf);
ErrCd IMDB_Get_FormMgr(cIMDB *aDB, cRWBf *aBuf);
void IMDB_Forms_Fld_Deleted(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID);

struct IMDBRptHooks {
  // Each report takes the new "now" it draws (marked to be made again when
  // the date's fields were recalculated); the current one redraws what
  // depends on it.
  void (*mSet_CurDate)(cIMDB *aDB, int32_t aDay, int16_t aMins, bool aRecalced) = nullptr;
  // A report with the Generator off that is not shown drops the lines of the
  // records just deleted (aDeleted, the database's table of them).
  void (*mDrop_Freed_Lines)(cIMDB *aDB, cObjVLT *aDeleted) = nullptr;
  // Marks every report but aSkipRptID for regeneration (IMDB_Set_Rpts_Dirty).
  void (*mSet_Dirty)(cDB *aDB, uint16_t aSkipRptID, bool aFlag) = nullptr;
};
void IMDB_Install_Rpts(const IMDBRptHooks &aHooks);
const IMDBRptHooks &IMDB_Get_Rpts();

// Through the installed reports' table.
void IMDB_Rpts_Set_CurDate(cIMDB *aDB, int32_t aDay, int16_t aMins, bool aRecalced);
void IMDB_Rpts_Drop_Freed_Lines(cIMDB *aDB, cObjVLT *aDeleted);

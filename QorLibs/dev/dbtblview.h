// What the database table viewer shows, without its window: the database,
// the data file of its file table, the field of its value table and the
// record of the value table's current line. The database debug menu's file
// and field dumps read it; the table window keeps it.
//
// Contract: the view holds the database by address and manager ID and the
// file and field by their IDs, and looks each up again on every question.
// A database that has left the manager (closed) is forgotten with its file
// and field, so no question ever reaches a disposed database; a file or
// field deleted answers null.
#pragma once

#include <cstdint>

class cDB;
class cDBFile;
class cFld;

struct DBTblView {
  cDB *mDB = nullptr;
  uint16_t mDBID = 0;
  uint16_t mFileID = 0;
  uint16_t mFldID = 0;
  uint16_t mRecID = 0;
};

// Null until the table window is first built.
extern DBTblView *wCurDBTbl;

void DBTblView_Set_DB(DBTblView *aView, cDB *aDB);
void DBTblView_Set_File(DBTblView *aView, uint16_t aFileID);
void DBTblView_Set_Fld(DBTblView *aView, uint16_t aFldID);
// The database while it is still open, else null (and the view emptied).
cDB *DBTblView_DB(DBTblView *aView);
cDBFile *DBTblView_File(DBTblView *aView);
cFld *DBTblView_Fld(DBTblView *aView);

// What the table viewer shows (see dbtblview.h).
#include "dbtblview.h"

#include "db.h"
#include "dbmgr.h"

DBTblView *wCurDBTbl = nullptr;

void DBTblView_Set_DB(DBTblView *aView, cDB *aDB) {
  if (aView->mDB != aDB) aView->mFileID = aView->mFldID = aView->mRecID = 0;
  aView->mDB = aDB;
  aView->mDBID = aDB ? aDB->mDBID : 0;
}

void DBTblView_Set_File(DBTblView *aView, uint16_t aFileID) {
  if (aView->mFileID != aFileID) aView->mFldID = aView->mRecID = 0;
  aView->mFileID = aFileID;
}

void DBTblView_Set_Fld(DBTblView *aView, uint16_t aFldID) {
  if (aView->mFldID != aFldID) aView->mRecID = 0;
  aView->mFldID = aFldID;
}

cDB *DBTblView_DB(DBTblView *aView) {
  if (!aView || !aView->mDB) return nullptr;
  if (aView->mDBID && DBMgr_Get_DB(aView->mDBID) == aView->mDB) return aView->mDB;
  *aView = DBTblView{};
  return nullptr;
}

cDBFile *DBTblView_File(DBTblView *aView) {
  cDB *db = DBTblView_DB(aView);
  return db && aView->mFileID ? db->DB_Get_File(aView->mFileID) : nullptr;
}

cFld *DBTblView_Fld(DBTblView *aView) {
  cDBFile *file = DBTblView_File(aView);
  return file && aView->mFldID ? file->DBFile_Get_Fld(aView->mFldID) : nullptr;
}

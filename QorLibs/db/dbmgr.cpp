// The database manager: open databases, the current one, open, save, close.
#include "dbmgr.h"

#include "bug.h"
#include "dbfpkg.h"
#include "fileinfo.h"

cDBMgr *wDBMgr = nullptr;

namespace {
bool gDBMgrMade = false;
}  // namespace

void cDBMgr::KeyTbl_Dump() {
  cObjSrv::KeyTbl_Dump();
  Bug_Str_2Long("CurDBID, CurDB = ", mCurDBID, mCurDB ? 1 : 0);
}

cDBMgr *DBMgr_New(cDBMgr *aStorage, uint32_t aWord1, uint16_t aWord2) {
  cDBMgr *mgr = static_cast<cDBMgr *>(ObjSrv_New(aStorage, 2, DBMgr_Max_ID, false));
  if (!mgr) return nullptr;
  mgr->mWord1 = aWord1;
  mgr->mWord2 = aWord2;
  return mgr;
}

void DBMgr_Init(cDBMgr *aStorage, uint32_t aWord1, uint16_t aWord2) {
  if (gDBMgrMade) {
    Obj_Free_Storage(aStorage);
    return;
  }
  wDBMgr = DBMgr_New(aStorage, aWord1, aWord2);
  gDBMgrMade = wDBMgr != nullptr;
}

void DBMgr_Dispose() {
  Disp_Obj(wDBMgr);
  wDBMgr = nullptr;
  gDBMgrMade = false;
}

cDB *DBMgr_Get_DB(uint16_t aDBID) {
  return wDBMgr && aDBID ? static_cast<cDB *>(wDBMgr->ObjSrv_Get_Obj(aDBID)) : nullptr;
}

ErrCd DBMgr_Open_DB(DBFPkg *aPkg, bool aMakeCurrent, bool aDispOnFail, cDB **aDB) {
  if (aDB) *aDB = nullptr;
  if (!aPkg) return -1;
  ErrCd err = aPkg->FilePkg_Open(aPkg->mKind);
  cDB *db = err ? nullptr : DBFPkg_As_DB(aPkg->mRoot);
  if (!err && !db) err = -1;
  if (err) {
    if (aDispOnFail) Disp_Obj(aPkg);
    return err;
  }
  db->mPkg = aPkg;
  DBMgr_Add_DB(db, 0);
  if (aMakeCurrent) DBMgr_Set_CurDB(db);
  if (aDB) *aDB = db;
  return 0;
}

cDB *DBMgr_New_DB(cDB *aStorage, DBFPkg *aPkg, int32_t aPos) {
  cStr name("Untitled");
  cDB *db = DB_Init_New(aStorage, &name, aPkg);
  if (db) DBMgr_Add_DB(db, aPos);
  return db;
}

void DBMgr_Add_DB(cDB *aDB, int32_t aPos) {
  if (!aDB || !wDBMgr) return;
  int32_t id = wDBMgr->ObjSrv_Add_Obj(aDB, aPos);
  aDB->mDBID = id > 0 && id <= DBMgr_Max_ID ? static_cast<uint16_t>(id) : 0;
}

void DBMgr_Close_DB(cDB *aDB) {
  if (aDB) DBMgr_Remove_DB(aDB->mDBID);
}

void DBMgr_Remove_DB(uint16_t aDBID) {
  if (!aDBID || !wDBMgr) return;
  if (aDBID == wDBMgr->mCurDBID) DBMgr_Activate_Neighbour();
  if (wDBMgr->ObjSrv_Get_Pos_Of_ID(aDBID) > 0) wDBMgr->ObjSrv_Delete_ID(aDBID);
}

void DBMgr_Activate_Neighbour() {
  if (!wDBMgr || !wDBMgr->mCurDB) return;
  int32_t pos = wDBMgr->ObjSrv_Get_Pos_Of_ID(wDBMgr->mCurDB->mDBID);
  if (pos < 1) return;
  int32_t next = pos == 1 ? 2 : pos - 1;
  int32_t last = wDBMgr->mPosSr ? wDBMgr->mPosSr->mLastPos : 0;
  DBMgr_Set_Cur_At_Pos(next > last ? 0 : next);
}

void DBMgr_Set_Cur_At_Pos(int32_t aPos) {
  uint16_t id = wDBMgr && aPos > 0 ? static_cast<uint16_t>(wDBMgr->ObjSrv_Get_ID_At_Pos(aPos)) : 0;
  DBMgr_Set_CurDBID(id);
}

void DBMgr_Set_CurDBID(uint16_t aDBID) {
  if (!wDBMgr || aDBID == wDBMgr->mCurDBID) return;
  DBMgr_Set_CurDB(DBMgr_Get_DB(aDBID));
  wDBMgr->mCurDBID = aDBID;
}

void DBMgr_Set_CurDB(cDB *aDB) {
  if (!wDBMgr || aDB == wDBMgr->mCurDB) return;
  wDBMgr->DBMgr_Activate_Hook(false);
  wDBMgr->mCurDB = aDB;
  wDBMgr->DBMgr_Activate_Hook(true);
  DBMgr_Set_CurDBID(aDB ? aDB->mDBID : 0);
}

ErrCd DBMgr_Save_Cur() { return DBMgr_Save_DB(wDBMgr ? wDBMgr->mCurDB : nullptr); }

ErrCd DBMgr_Save_DB(cDB *aDB) {
  DBFPkg *pkg = DB_Get_Pkg(aDB);
  if (!aDB) return 0;
  bool savedBefore = pkg && pkg->mSaved;
  ErrCd err = DB_Save(aDB);
  if (err) return err;
  if (!savedBefore && wDBMgr) wDBMgr->DBMgr_First_Save_Hook();
  return 0;
}

uint16_t DBMgr_Find_DBID_By_File(const cFileInfo *aLoc) {
  int32_t last = wDBMgr && wDBMgr->mPosSr ? wDBMgr->mPosSr->mLastPos : 0;
  for (int32_t pos = 1; aLoc && pos <= last; ++pos) {
    cDB *db = DBMgr_Get_DB(static_cast<uint16_t>(wDBMgr->ObjSrv_Get_ID_At_Pos(pos)));
    DBFPkg *pkg = DB_Get_Pkg(db);
    if (pkg && FileInfo_Is_Same(pkg->mLoc, aLoc)) return db->mDBID;
  }
  return 0;
}

bool DBMgr_Activate_DB_Of_File(const cFileInfo *aLoc) {
  uint16_t id = DBMgr_Find_DBID_By_File(aLoc);
  if (!id) return false;
  Bug_Str_Long("Trying to Open DB ID = ", id);
  DBMgr_Set_CurDBID(id);
  return true;
}

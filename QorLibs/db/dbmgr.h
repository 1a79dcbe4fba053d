// The database manager wDBMgr: the one object server of the open databases
// (IDs 1..65000), with the current database. Opening reads a document
// through its package; closing disposes the database with its package.
//
// Contract: a database is in the manager from DBMgr_Add_DB (or a successful
// DBMgr_Open_DB) until DBMgr_Remove_DB disposes it; the current database is
// always one of them or none. A failed open leaves the manager unchanged.
// The database windows (which show a database, follow its title and make
// it current when activated) come with the window base class.
#pragma once

#include "db.h"
#include "objsrv.h"

class DBFPkg;
class cFileInfo;

constexpr int32_t DBMgr_Max_ID = 65000;

class cDBMgr : public cObjSrv {
 public:
  uint32_t mWord1 = 0;     // creation words, kept only
  uint16_t mWord2 = 0;
  uint16_t mCurDBID = 0;
  cDB *mCurDB = nullptr;   // not owned

  void KeyTbl_Dump() override;
  virtual void DBMgr_Activate_Hook(bool) {}
  virtual void DBMgr_First_Save_Hook() {}
};

extern cDBMgr *wDBMgr;

void DBMgr_Init(cDBMgr *aStorage, uint32_t aWord1, uint16_t aWord2);
cDBMgr *DBMgr_New(cDBMgr *aStorage, uint32_t aWord1, uint16_t aWord2);
// Ends the manager with every database in it (the end of the run, tests).
void DBMgr_Dispose();
ErrCd DBMgr_Open_DB(DBFPkg *aPkg, bool aMakeCurrent, bool aDispOnFail, cDB **aDB);
cDB *DBMgr_New_DB(cDB *aStorage, DBFPkg *aPkg, int32_t aPos);
void DBMgr_Add_DB(cDB *aDB, int32_t aPos);
void DBMgr_Close_DB(cDB *aDB);
void DBMgr_Remove_DB(uint16_t aDBID);
void DBMgr_Activate_Neighbour();
void DBMgr_Set_Cur_At_Pos(int32_t aPos);
void DBMgr_Set_CurDBID(uint16_t aDBID);
void DBMgr_Set_CurDB(cDB *aDB);
ErrCd DBMgr_Save_Cur();
ErrCd DBMgr_Save_DB(cDB *aDB);
uint16_t DBMgr_Find_DBID_By_File(const cFileInfo *aLoc);
bool DBMgr_Activate_DB_Of_File(const cFileInfo *aLoc);
cDB *DBMgr_Get_DB(uint16_t aDBID);

// The one-to-many manager DBOneToManyMgr of a database: for each child file,
// the one-to-many fields that list its records (OneToManyFldTbl, 6-byte
// lines {u16 child FileID, u16 FileID, u16 FldID}).
//
// Stream: the tag block (tag 0: always read into storage the database
// makes), u16 version 1, a presence word (1 or 0) and, when present, the
// table. A table of the wrong line size is refused.
#pragma once

#include "db.h"

class cOneToManyFld;

constexpr uint16_t OneToManyMgr_Version = 1;
constexpr int16_t OneToManyMgr_Line_Size = 6;

struct OneToManyLine {
  uint16_t mChildFileID;
  uint16_t mFileID;
  uint16_t mFldID;
};

class DBOneToManyMgr : public cObj {
 public:
  uint16_t mVersion = OneToManyMgr_Version;
  cVLT *mOneToManyFldTbl = nullptr;   // owned, may be null

  void Obj_Dispose() override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  void DBOneToManyMgr_Add_OneToManyFld(cDB *aDB, uint16_t aFileID);
  void DBOneToManyMgr_Add_Fld(cOneToManyFld *aFld);
  // The first line for a child file from aStart on: true, the line and its
  // number; false when there is none (or no table).
  bool DBOneToManyMgr_Find_Line(uint16_t aChildFileID, int32_t aStart, OneToManyLine *aLine, int32_t *aLineNum);
  cOneToManyFld *DBOneToManyMgr_Get_OneToManyFld(cDB *aDB, uint16_t aChildFileID, int32_t aStart);
  bool DBOneToManyMgr_Get_Line(int32_t aLineNum, OneToManyLine *aLine);
  bool DBOneToManyMgr_Make_Tbl();
  void DBOneToManyMgr_Disp_Tbl();
  void DBOneToManyMgr_Clear(bool aDispose);
  void DBOneToManyMgr_Dump();
};

DBOneToManyMgr *DBOneToManyMgr_Finish_New(DBOneToManyMgr *aStorage);
// The database's one-to-many manager, or null.
DBOneToManyMgr *DB_Get_OneToManyMgr(cDB *aDB);
// The one-to-many field behind a field, or null.
cOneToManyFld *OneToManyFld_Of(cFld *aFld);
// The one-to-many field that lists the records of a field's file; null for
// a field of the main file or of a file no such field lists.
cOneToManyFld *DB_Find_SubFile_Owner(cFld *aFld);

// The one-to-many manager, its rebuild and stream, and the database's
// values through one-to-many fields.
#include "dbonetomanymgr.h"

#include <cstring>

#include "bug.h"
#include "calckeytbl.h"
#include "dbfile.h"
#include "onetomanyfld.h"
#include "rwbf.h"

DBOneToManyMgr *DBOneToManyMgr_Finish_New(DBOneToManyMgr *aStorage) {
  return static_cast<DBOneToManyMgr *>(Obj_Finish_New(aStorage));
}

DBOneToManyMgr *DB_Get_OneToManyMgr(cDB *aDB) { return aDB ? dynamic_cast<DBOneToManyMgr *>(aDB->mOneToManyMgr) : nullptr; }

cOneToManyFld *OneToManyFld_Of(cFld *aFld) { return dynamic_cast<cOneToManyFld *>(aFld); }

cOneToManyFld *DB_Find_SubFile_Owner(cFld *aFld) {
  cDB *db = aFld && aFld->mFile ? aFld->mFile->mDB : nullptr;
  if (!db || aFld->mFile->mFileID == db->DB_Get_MainFileID()) return nullptr;
  DBOneToManyMgr *mgr = DB_Get_OneToManyMgr(db);
  return mgr ? mgr->DBOneToManyMgr_Get_OneToManyFld(db, aFld->mFile->mFileID, 1) : nullptr;
}

void DBOneToManyMgr::Obj_Dispose() {
  DBOneToManyMgr_Disp_Tbl();
  cObj::Obj_Dispose();
}

bool DBOneToManyMgr::DBOneToManyMgr_Make_Tbl() {
  if (!mOneToManyFldTbl) mOneToManyFldTbl = VLT_New(new cVLT, OneToManyMgr_Line_Size);
  return mOneToManyFldTbl != nullptr;
}

void DBOneToManyMgr::DBOneToManyMgr_Disp_Tbl() {
  Disp_Obj(mOneToManyFldTbl);
  mOneToManyFldTbl = nullptr;
}

void DBOneToManyMgr::DBOneToManyMgr_Clear(bool aDispose) {
  if (aDispose) DBOneToManyMgr_Disp_Tbl();
  else if (mOneToManyFldTbl) mOneToManyFldTbl->VLT_Set_NumLines(0);
}

bool DBOneToManyMgr::DBOneToManyMgr_Get_Line(int32_t aLineNum, OneToManyLine *aLine) {
  const uint8_t *p = mOneToManyFldTbl ? mOneToManyFldTbl->VLT_Get_LinePtr(aLineNum) : nullptr;
  if (!p) return false;
  memcpy(&aLine->mChildFileID, p, 2);
  memcpy(&aLine->mFileID, p + 2, 2);
  memcpy(&aLine->mFldID, p + 4, 2);
  return true;
}

bool DBOneToManyMgr::DBOneToManyMgr_Find_Line(uint16_t aChildFileID, int32_t aStart, OneToManyLine *aLine,
                                              int32_t *aLineNum) {
  int32_t n = mOneToManyFldTbl ? mOneToManyFldTbl->mNumLines : 0;
  for (int32_t i = aStart < 1 ? 1 : aStart; i <= n; ++i) {
    OneToManyLine l{};
    DBOneToManyMgr_Get_Line(i, &l);
    if (l.mChildFileID != aChildFileID) continue;
    if (aLine) *aLine = l;
    if (aLineNum) *aLineNum = i;
    return true;
  }
  return false;
}

cOneToManyFld *DBOneToManyMgr::DBOneToManyMgr_Get_OneToManyFld(cDB *aDB, uint16_t aChildFileID, int32_t aStart) {
  OneToManyLine l;
  if (!aDB || !DBOneToManyMgr_Find_Line(aChildFileID, aStart, &l, nullptr)) return nullptr;
  return OneToManyFld_Of(aDB->DB_Get_Fld(l.mFileID, l.mFldID));
}

void DBOneToManyMgr::DBOneToManyMgr_Add_Fld(cOneToManyFld *aFld) {
  if (!aFld || !aFld->mFile || !DBOneToManyMgr_Make_Tbl()) return;
  OneToManyLine l = {aFld->mChildFileID, aFld->mFile->mFileID, aFld->mFldID};
  for (int32_t i = 1; i <= mOneToManyFldTbl->mNumLines; ++i) {
    OneToManyLine have{};
    DBOneToManyMgr_Get_Line(i, &have);
    if (have.mChildFileID == l.mChildFileID && have.mFldID == l.mFldID) return;
  }
  uint8_t line[OneToManyMgr_Line_Size];
  memcpy(line, &l.mChildFileID, 2);
  memcpy(line + 2, &l.mFileID, 2);
  memcpy(line + 4, &l.mFldID, 2);
  mOneToManyFldTbl->VLT_Insert_Line(mOneToManyFldTbl->mNumLines + 1, line);
}

void DBOneToManyMgr::DBOneToManyMgr_Add_OneToManyFld(cDB *aDB, uint16_t aFileID) {
  cVLT *flds = FldPair_New_List();
  if (!flds || !aDB) {
    Disp_Obj(flds);
    return;
  }
  aDB->DB_Collect_FldTbl(aFileID, 1, flds, 0, nullptr);
  if (flds->mNumLines == 0) {
    DBOneToManyMgr_Disp_Tbl();
  } else {
    DBOneToManyMgr_Clear(false);
    for (int32_t i = 1; i <= flds->mNumLines; ++i) {
      FldPair p = FldPair_At(flds, i);
      cFld *fld = aDB->DB_Get_Fld(p.mFileID, p.mFldID);
      cOneToManyFld *many = OneToManyFld_Of(fld);
      if (!many || !aDB->DB_Is_OneToManyFld(fld)) continue;
      Bug_Str_3Long("DBOneToManyMgr_Add_OneToManyFld - ", p.mFileID, p.mFldID, many->mChildFileID);
      DBOneToManyMgr_Add_Fld(many);
    }
  }
  Disp_Obj(flds);
}

void DBOneToManyMgr::DBOneToManyMgr_Dump() {
  Bug_Str_Long("CurOneToManyMgrVer = ", OneToManyMgr_Version);
  if (!mOneToManyFldTbl || mOneToManyFldTbl->mNumLines == 0) {
    Bug_Str("No One-To-Many Fields");
    return;
  }
  Bug_Str("OneToManyFldTbl");
  Bug_Str("FileID, FldID, LByFileID");
  for (int32_t i = 1; i <= mOneToManyFldTbl->mNumLines; ++i) {
    OneToManyLine l{};
    DBOneToManyMgr_Get_Line(i, &l);
    Bug_TblLine_3Long(i, l.mFileID, l.mFldID, l.mChildFileID);
  }
}

// ---- stream ---------------------------------------------------------------------------

ErrCd DBOneToManyMgr::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  mVersion = OneToManyMgr_Version;
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(mVersion);
  if (!err) err = aBuf->RWBf_Put_Ptr(mOneToManyFldTbl);
  if (!err && mOneToManyFldTbl) err = Put_Obj(mOneToManyFldTbl, aBuf);
  return mErr = err;
}

ErrCd DBOneToManyMgr::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  mOneToManyFldTbl = nullptr;
  cObj::Obj_GetFlds_RWBf(aBuf);
  uint32_t present = 0;
  ErrCd err = aBuf->RWBf_Get_UShort(&mVersion);
  if (!err) err = aBuf->RWBf_Get_Ptr(&present);
  if (err || !present) return mErr = err;
  cVLT *tbl = static_cast<cVLT *>(aBuf->RWBf_Get_Obj(new cVLT));
  if (!tbl) return mErr = aBuf->mErr ? aBuf->mErr : ErrStream;
  if (tbl->mNumLines == 0) tbl->VLT_Set_SizeLine(OneToManyMgr_Line_Size);
  if (tbl->mSizeLine != OneToManyMgr_Line_Size) {
    Disp_Obj(tbl);
    return mErr = ErrStream;
  }
  if (aBuf->RWBf_Swapped()) tbl->VLT_ByteSwap_Lines("iii", nullptr);
  mOneToManyFldTbl = tbl;
  return mErr = 0;
}

// ---- the database's values through one-to-many fields ---------------------------------------------

cOneToManyFld *cDB::DB_Get_OneToMany_RecTbl(uint16_t aChildFileID, uint16_t aRecID, cVLT **aTbl) {
  DBOneToManyMgr *mgr = DB_Get_OneToManyMgr(this);
  if (!mgr) return nullptr;
  cOneToManyFld *fld = mgr->DBOneToManyMgr_Get_OneToManyFld(this, aChildFileID, 1);
  if (!mgr->DBOneToManyMgr_Find_Line(aChildFileID, 1, nullptr, nullptr))
    Bug_Str("No 12Many entry? - Use assert here!");
  if (!fld) return nullptr;
  cVLT *tbl = aTbl && *aTbl ? *aTbl : fld->mWorkTbl;
  fld->TableFld_Load_RecTbl(aRecID, tbl);
  if (aTbl) *aTbl = tbl;
  return fld;
}

bool cDB::DB_Get_OneToMany_FldValRef(uint16_t aChildFileID, uint16_t aFldID, uint16_t aParentRecID, int32_t aLine,
                                     bool aNilAsEmpty, FldValRef *aRef) {
  *aRef = FldValRef{};
  DBOneToManyMgr *mgr = DB_Get_OneToManyMgr(this);
  cOneToManyFld *fld = mgr ? mgr->DBOneToManyMgr_Get_OneToManyFld(this, aChildFileID, 1) : nullptr;
  if (!fld) return false;
  uint16_t child = fld->OneToManyFld_Get_RecID(aParentRecID, aLine);
  *aRef = DB_Get_FldValRef(aChildFileID, aChildFileID, aFldID, child, aNilAsEmpty);
  return true;
}

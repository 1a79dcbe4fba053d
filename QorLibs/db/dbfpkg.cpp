// The database file package and the database's package operations.
#include "dbfpkg.h"

#include "bug.h"
#include "bugstr.h"
#include "rwbf.h"
#include "swap.h"
#include "wtext.h"

DBFPkg *DBFPkg_New(DBFPkg *aStorage) {
  DBFPkg *pkg = static_cast<DBFPkg *>(StrmPkg_New(aStorage, StrmPkg_Buf_Size, nullptr));
  if (pkg) pkg->FilePkg_Set_Kind(DBFPkg_Kind);
  return pkg;
}

void DBFPkg_Set_Current_Hdr() {
  DocHdr_Defaults();
  wDocHdr.LibVers[0] = DB_LibVers_Now;
}

ErrCd DBFPkg_Write_Doc(cRWBf *aBuf, cObj *aRoot) {
  if (!aBuf) return Pkg_No_Buffer;
  if (!aRoot) return Pkg_No_Root;
  DBFPkg_Set_Current_Hdr();
  ErrCd err = DocHdr_Write(aBuf);
  if (!err) err = aRoot->Obj_PutTo_RWBf(aBuf);
  DocHdr_Defaults();
  return err;
}

ErrCd DBFPkg_Read_Doc(cRWBf *aBuf, cObj **aRoot) {
  *aRoot = nullptr;
  if (!aBuf) return Pkg_No_Buffer;
  ErrCd err = DocHdr_Read(aBuf);
  if (!err && wBugMode) DocHdr_Dump(&wDocHdr);
  if (!err) {
    cObj *root = aBuf->RWBf_Get_New_Obj();
    err = root ? 0 : (aBuf->mErr ? aBuf->mErr : ErrStream);
    if (root && !DBFPkg_As_DB(root)) {
      Disp_Obj(root);
      root = nullptr;
      err = ErrStream;
    }
    *aRoot = root;
  }
  DocHdr_Defaults();
  return err;
}

cDB *DBFPkg_As_DB(cObj *aRoot) { return dynamic_cast<cDB *>(aRoot); }

ErrCd DBFPkg::DBFPkg_Read_Root() {
  if (!mBuf) return mErr = Pkg_No_Buffer;
  cObj *root = nullptr;
  ErrCd err = DBFPkg_Read_Doc(mBuf, &root);
  mRoot = root;
  return mErr = err;
}

ErrCd DBFPkg::DBFPkg_Write_Root() {
  if (!mBuf) return Pkg_No_Buffer;
  if (!mRoot) return Pkg_No_Root;
  return mErr = DBFPkg_Write_Doc(mBuf, mRoot);
}

// ---- the database's package --------------------------------------------------------

cDB *DB_Init_New(cDB *aStorage, const cStr *aName, cObj *aPkg) {
  cDB *db = static_cast<cDB *>(Obj_Finish_New(aStorage));
  if (!db) return nullptr;
  db->mPkg = aPkg;
  DBFPkg *pkg = DB_Get_Pkg(db);
  if (pkg) pkg->mRoot = db;
  DB_Set_PkgName(db, aName);
  return db;
}

DBFPkg *DB_Get_Pkg(cDB *aDB) { return aDB ? dynamic_cast<DBFPkg *>(aDB->mPkg) : nullptr; }

void DB_Set_PkgName(cDB *aDB, const cStr *aName) {
  DBFPkg *pkg = DB_Get_Pkg(aDB);
  if (!pkg || !aName) return;
  UniChar path[FilePkg_Name_Max + 1];
  aName->Str_Copy_To_Wide(path, FilePkg_Name_Max, true);
  pkg->FilePkg_Set_Path(path);
}

void DB_Get_Title(cDB *aDB, cStr *aStr) {
  DBFPkg *pkg = DB_Get_Pkg(aDB);
  if (!pkg || !aStr) return;
  const UniChar *path = pkg->FilePkg_Path();
  int32_t sep = WText_Last_Sep(path);
  const UniChar *title = path[sep + 1] ? path + sep + 1 : path;
  int32_t len = WStr_Len(title);
  aStr->Str_Set_WChars(title, len < Str_Cmp_Max ? len : Str_Cmp_Max);
  if (pkg->mReadOnly) {
    cStr readOnly;
    if (!readOnly.Str_Get_StrList_Item(6, 136, 8)) readOnly.Str_Set_CStr(" (Read Only)");
    aStr->Str_Append(&readOnly);
  }
}

ErrCd DB_Save(cDB *aDB) {
  DBFPkg *pkg = DB_Get_Pkg(aDB);
  if (!pkg) return Pkg_No_Root;
  return pkg->FilePkg_Save(pkg->mKind);
}

void DB_Set_Changed(cDB *aDB, bool aChanged) {
  DBFPkg *pkg = DB_Get_Pkg(aDB);
  if (pkg) pkg->FilePkg_Set_Changed(aChanged);
}

bool cDB::DB_Is_Changed() {
  DBFPkg *pkg = DB_Get_Pkg(this);
  return pkg && pkg->mChanged;
}

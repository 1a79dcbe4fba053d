// The database debug menu (see dbbugmenu.h).
#include "dbbugmenu.h"

#include <string>

#include "bug.h"
#include "calcfld.h"
#include "choiclmgr.h"
#include "db.h"
#include "dbcalcmgr.h"
#include "dbfpkg.h"
#include "dbmgr.h"
#include "dbonetomanymgr.h"
#include "dbrpt.h"
#include "dbtblview.h"
#include "fldfix.h"
#include "fldvar.h"
#include "str.h"

namespace {
DBBugHooks gHooks;
bool gInstalled = false;
int16_t gNewCount = 64;

std::string Narrow(const cStr &aStr) {
  std::string out;
  for (int32_t i = 0; i < aStr.mLen; ++i) {
    const UniChar c = aStr.Str_Get_Char(i);
    out += c < 0x80 ? static_cast<char>(c) : '?';
  }
  return out;
}

std::string Path_Of(cDB *aDB) {
  DBFPkg *pkg = DB_Get_Pkg(aDB);
  if (!pkg || !pkg->mLoc) return std::string();
  cStr path(pkg->FilePkg_Path());
  return Narrow(path);
}

// The common head of a table dump: a marker, the title, the sizes and the
// heading underlined.
void Head(cVLT *aTbl, const char *aTitle, const char *aHeading) {
  Bug_Marker();
  if (aTbl) aTbl->VLT_Dump(aTitle, nullptr);
  else Bug_Str_Text(aTitle, "NIL");
  Bug_Heading(aHeading);
}

void Free_List(cIDTbl *aTbl, const char *aTitle) {
  if (!aTbl) return;
  Head(aTbl->mFreeVLT, aTitle, "ID");
  for (int32_t i = 1; aTbl->mFreeVLT && i <= aTbl->mFreeVLT->mNumLines; ++i)
    Bug_TblLine_Long(i, aTbl->KeyTbl_Get_Val(aTbl->mFreeVLT->VLT_Get_LinePtr(i)));
}

void Pos_List(cObjSrv *aSrv, const char *aTitle) {
  if (!aSrv || !aSrv->mPosSr) return;
  cTrimVLT *pos = aSrv->mPosSr->mPosVLT;
  Head(pos, aTitle, "ID");
  for (int32_t i = 1; pos && i <= pos->mNumLines; ++i) Bug_TblLine_Long(i, aSrv->ObjSrv_Get_ID_At_Pos(i));
}

// The IOT lines of a server, each named by aName (null object: aNil).
template <class Fn>
void IOT_List(cObjSrv *aSrv, const char *aTitle, const char *aHeading, const char *aNil, Fn aName) {
  if (!aSrv) return;
  Head(aSrv->mIOT, aTitle, aHeading);
  for (int32_t i = 1; aSrv->mIOT && i <= aSrv->mIOT->mNumLines; ++i) {
    cObj *obj = aSrv->IOTTbl_Get_Obj(i);
    Bug_Str(obj ? aName(obj).c_str() : aNil);
  }
}

std::string File_Name(cDBFile *aFile) {
  cStr name;
  aFile->DBFile_Get_Name(&name);
  return Narrow(name);
}

std::string Type_Name(cFld *aFld) {
  cStr name;
  aFld->Fld_Get_TypeName(&name);
  return Narrow(name);
}

// ---- databases and table windows ----

DBFPkg *New_Pkg() {
  DBFPkg *pkg = DBFPkg_New(new DBFPkg);
  if (pkg) pkg->FilePkg_Set_Kind(1);
  return pkg;
}

void New_DB() {
  ++gNewCount;
  DBFPkg *pkg = New_Pkg();
  cStr name(("Untitled " + std::to_string(gNewCount)).c_str());
  cDB *db = DB_Init_New(new cDB, &name, pkg);
  if (!db) return;
  DBMgr_Add_DB(db, 0);
  DBMgr_Set_CurDB(db);
}

void DB_Cmd(int16_t aCmd) {
  cDB *cur = wDBMgr ? wDBMgr->mCurDB : nullptr;
  switch (aCmd) {
    case DBBugCmd_NewDB: New_DB(); break;
    case DBBugCmd_OpenDB:
      if (DBFPkg *pkg = New_Pkg()) DBMgr_Open_DB(pkg, true, true, nullptr);
      break;
    case DBBugCmd_CloseDB:
      if (cur && gHooks.mShownInDoc && gHooks.mShownInDoc(cur))
        Bug_Str("Close DB: a document window shows this database; close the document");
      else if (cur)
        DBMgr_Close_DB(cur);
      break;
    case DBBugCmd_SaveDB: DBMgr_Save_Cur(); break;
    case DBBugCmd_SaveDBAs:
      if (DBFPkg *pkg = DB_Get_Pkg(cur)) {
        pkg->FilePkg_Set_Saved(false, true);
        DBMgr_Save_Cur();
      }
      break;
    case DBBugCmd_DBTbl:
      if (gHooks.mShowDBList) gHooks.mShowDBList();
      break;
    case DBBugCmd_CurDBTbl:
      if (gHooks.mCurDBTbl) gHooks.mCurDBTbl();
      break;
    default: break;
  }
}

// ---- the manager ----

void Mgr_Cmd(int16_t aCmd) {
  if (!wDBMgr) return;
  switch (aCmd) {
    case DBBugCmd_DBMgr:
      Bug_Str("wDBMgr");
      wDBMgr->KeyTbl_Dump();
      break;
    case DBBugCmd_DBMgrIOT:
      IOT_List(wDBMgr, "wDBMgr IOT", "DB Names", "Nil DB", [](cObj *aObj) {
        cDB *db = static_cast<cDB *>(aObj);
        if (DB_Get_Pkg(db) && DB_Get_Pkg(db)->mLoc) return Path_Of(db);
        char text[40];
        snprintf(text, sizeof text, "DB = %lX", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(db)));
        return std::string(text);
      });
      break;
    case DBBugCmd_DBMgrFreeVLT: Free_List(wDBMgr, "wDBMgr FreeVLT"); break;
    case DBBugCmd_DBMgrPosVLT: Pos_List(wDBMgr, "wDBMgr PosVLT"); break;
    default: break;
  }
}

// ---- the current database ----

void DB_Dump(cDB *aDB) {
  if (!aDB->mFileSrv) return;
  if (DBFPkg *pkg = DB_Get_Pkg(aDB)) {
    if (pkg->mLoc) Bug_Str(Path_Of(aDB).c_str());
    Bug_Str_3Long("FileRef, LockFlag, OpenedReadOnly = ", pkg->mFile ? 1 : 0, pkg->mKeepOpen, pkg->mReadOnly);
  }
  Bug_Marker();
  for (int32_t p = 1;; ++p) {
    const uint16_t id = aDB->DB_Get_FileID_At_Pos(p);
    if (!id) break;
    cDBFile *file = aDB->DB_Get_File(id);
    if (!file) continue;
    Bug_Str(("     " + File_Name(file)).c_str());
    for (int32_t q = 1;; ++q) {
      const uint16_t fid = file->DBFile_Get_FldID_At_Pos(q);
      if (!fid) break;
      if (cFld *fld = file->DBFile_Get_Fld(fid))
        Bug_Str(("          " + Narrow(fld->mName) + " - Type = " + Type_Name(fld)).c_str());
    }
    Bug_Separator();
  }
}

void Cur_DB_Cmd(int16_t aCmd) {
  cDB *db = wDBMgr ? wDBMgr->mCurDB : nullptr;
  if (!db) return;
  DBCalcMgr *calc = DB_Get_CalcMgr(db);
  switch (aCmd) {
    case DBBugCmd_DB: DB_Dump(db); break;
    case DBBugCmd_FileSrvIOT:
      IOT_List(db->mFileSrv, "File IOT", "Files", "Nil File",
               [](cObj *aObj) { return File_Name(static_cast<cDBFile *>(aObj)); });
      break;
    case DBBugCmd_FileSrvFree: Free_List(db->mFileSrv, "File FreeVLT"); break;
    case DBBugCmd_FileSrvPos: Pos_List(db->mFileSrv, "File PosVLT"); break;
    case DBBugCmd_CalcModUpdateTbl:
      if (!calc) Bug_Str("DBCalcMgr is NIL");
      else calc->DBCalcMgr_Dump_UpdtTbl();
      break;
    case DBBugCmd_CalcDepTbl: {
      if (!calc) {
        Bug_Str("DBCalcMgr is NIL");
        break;
      }
      int32_t fileID = db->DB_Get_MainFileID();
      if (gHooks.mAskNumber && gHooks.mAskNumber(&fileID) && fileID > 0 && fileID < 65536)
        calc->DBCalcMgr_Build_Dump(static_cast<uint16_t>(fileID));
      break;
    }
    case DBBugCmd_OneToManyMgr: {
      auto *mgr = dynamic_cast<DBOneToManyMgr *>(db->mOneToManyMgr);
      if (!mgr) {
        Bug_Str("DBOneToManyMgr is NIL");
        break;
      }
      Bug_Str("DBOneToManyMgr");
      mgr->DBOneToManyMgr_Dump();
      break;
    }
    default: break;
  }
}

// ---- the table viewer's file and field ----

void File_Cmd(int16_t aCmd) {
  cDBFile *file = DBTblView_File(wCurDBTbl);
  if (!file) return;
  switch (aCmd) {
    case DBBugCmd_File:
      Bug_Str(File_Name(file).c_str());
      Bug_Str_Long("RecSrv - LastID = ", file->mRecSrv ? file->mRecSrv->mLastID : 0);
      break;
    case DBBugCmd_FldSrvIOT:
      IOT_List(file->mFldSrv, "Fld IOT", "Fields", "Nil Fld",
               [](cObj *aObj) { return Narrow(static_cast<cFld *>(aObj)->mName); });
      break;
    case DBBugCmd_FldSrvFree: Free_List(file->mFldSrv, "Fld FreeVLT"); break;
    case DBBugCmd_FldSrvPos: Pos_List(file->mFldSrv, "Fld PosVLT"); break;
    case DBBugCmd_RecSrv:
      Bug_Str_Long("RecSrv - LastID = ", file->mRecSrv ? file->mRecSrv->mLastID : 0);
      Free_List(file->mRecSrv, "RecSrv FreeVLT");
      break;
    case DBBugCmd_LByTbl:
      Head(file->mLByTbl, "LByTbl", "FileID, FldID");
      for (int32_t i = 1; file->mLByTbl && i <= file->mLByTbl->mNumLines; ++i) {
        uint16_t pair[2] = {0, 0};
        file->mLByTbl->VLT_Get_Line_Bytes(i, 0, pair, 4);
        Bug_TblLine_2Long(i, pair[0], pair[1]);
      }
      break;
    default: break;
  }
}

void Values_Dump(cFld *aFld) {
  Bug_Str(Type_Name(aFld).c_str());
  Bug_Separator();
  cDBFile *file = aFld->mFile;
  const int32_t last = file && file->mRecSrv ? file->mRecSrv->mLastID : 0;
  for (int32_t rec = 1; rec <= last && rec <= 65535; ++rec) {
    cStr text;
    aFld->Fld_Val_To_Str(aFld->Fld_Get_Val(static_cast<uint16_t>(rec), true), nullptr, &text);
    Bug_Str(Narrow(text).c_str());
  }
}

void Fld_Cmd(int16_t aCmd) {
  cFld *fld = DBTblView_Fld(wCurDBTbl);
  if (!fld) return;
  Bug_Str(Narrow(fld->mName).c_str());
  switch (aCmd) {
    case DBBugCmd_Field:
      Bug_Str((Type_Name(fld) + " (FldType = " + std::to_string(fld->mFldType) + ")").c_str());
      break;
    case DBBugCmd_FieldValBlk:
      if (fld->mFldType == 0) break;
      if (auto *fixed = dynamic_cast<cFixedFld *>(fld)) Head(fixed->mVals, "ValTbl", "Vals");
      else if (auto *var = dynamic_cast<cVarFld *>(fld)) {
        if (var->mVals) var->mVals->BlkTbl_Dump("ValBlk");
      }
      break;
    case DBBugCmd_FieldValues: Values_Dump(fld); break;
    case DBBugCmd_FieldChoicLMgr:
      Bug_Str_Hex("ChoicLMgr = ", static_cast<uint32_t>(reinterpret_cast<uintptr_t>(fld->mChoicLMgr)));
      if (fld->mChoicLMgr) {
        Bug_Str(Narrow(fld->mName).c_str());
        ChoicLMgr_Dump(fld->mChoicLMgr);
      }
      break;
    default: break;
  }
}

// ---- the report server ----

void Rpt_Cmd(int16_t aCmd) {
  cDB *db = wDBMgr ? wDBMgr->mCurDB : nullptr;
  cObjSrv *srv = db ? db->mRptSrv : nullptr;
  if (!srv) return;
  switch (aCmd) {
    case DBBugCmd_Rpt: Bug_Str_Long("Reports: ", db->DB_Get_NumRpts()); break;
    case DBBugCmd_RptSrvIOT:
      IOT_List(srv, "Report IOT", "Reports", "Nil Report",
               [](cObj *aObj) { return Narrow(static_cast<cDBRpt *>(aObj)->mName); });
      break;
    case DBBugCmd_RptSrvFree: Free_List(srv, "Report FreeVLT"); break;
    case DBBugCmd_RptSrvPos: Pos_List(srv, "Report PosVLT"); break;
    default: break;
  }
}
}  // namespace

void DBBug_Install_Hooks(const DBBugHooks &aHooks) { gHooks = aHooks; }

void Install_DB_BugMenu(int16_t aMenuID) {
  if (gInstalled) return;
  if (gHooks.mAppendMenu) gHooks.mAppendMenu(aMenuID);
  gInstalled = true;
}

bool DBBug_Installed() { return gInstalled; }
int16_t DBBug_Last_New() { return gNewCount; }

bool Do_DB_BugMenu(int16_t aCmd) {
  if (!gInstalled || aCmd < DBBugCmd_First || aCmd > DBBugCmd_Last) return false;
  if (aCmd < DBBugCmd_DBMgr) DB_Cmd(aCmd);
  else if (aCmd < DBBugCmd_DB) Mgr_Cmd(aCmd);
  else if (aCmd < DBBugCmd_File) Cur_DB_Cmd(aCmd);
  else if (aCmd < DBBugCmd_Field) File_Cmd(aCmd);
  else if (aCmd < DBBugCmd_Rpt) Fld_Cmd(aCmd);
  else Rpt_Cmd(aCmd);
  return true;
}

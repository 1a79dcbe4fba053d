// The database: creation, files, reports, record tables and the stream with
// its older forms.
#include "db.h"

#include <cstring>

#include "bug.h"
#include "bytes.h"
#include "calcfld.h"
#include "calckeytbl.h"
#include "cmdtbl.h"
#include "datetime.h"
#include "dbcalcmgr.h"
#include "dbonetomanymgr.h"
#include "dbfile.h"
#include "dbrpt.h"
#include "lrbf.h"
#include "fldfix.h"
#include "fldlink.h"
#include "numfmt.h"
#include "os.h"
#include "reslook.h"
#include "rwbf.h"
#include "swap.h"
#include "watch.h"

namespace {
// A Reverse Link reaches the fields of its database through its own file.
cFld *DB_Lookup_Fld(cFld *aFrom, uint16_t aFileID, uint16_t aFldID) {
  cDB *db = aFrom && aFrom->mFile ? aFrom->mFile->mDB : nullptr;
  return db ? db->DB_Get_Fld(aFileID, aFldID) : nullptr;
}

// The fields ask the database what only it knows. A program may open a
// document before it makes a database of its own, so a database read
// installs the answers as a new one does.
void DB_Install_Fld_Hooks() {
  Fld_Install_Owner_Finder(DB_Find_SubFile_Owner);
  RevLinkFld_Set_Lookup(DB_Lookup_Fld);
}
}  // namespace

void cDB::Obj_Init() {
  DB_Install_Fld_Hooks();
  mFileSrv = ObjSrv_New(new cObjSrv, 2, DB_Max_ID, false);
  mRptSrv = ObjSrv_New(new cObjSrv, 2, DB_Max_ID, false);
  if (!mFileSrv || !mRptSrv) {
    mErr = ErrStream;
    return;
  }
  DB_Build_CalcMgr();
  DB_Build_CmdTbl();
  DB_Build_OneToManyMgr();
}

cObj *cDB::Obj_ClearErr() {
  Bug_Str("Should only be called for pre-lib 2");
  mDBID = 0;
  mFileSrv = nullptr;
  mRptSrv = nullptr;
  mPkg = nullptr;
  return cObj::Obj_ClearErr();
}

void cDB::Obj_Dispose() {
  Watch_Tell(this, 0, WatchEvt_Gone);
  DB_Keep_Replaced_Fld(nullptr);
  cObj *owned[] = {mFileSrv, mRptSrv, mPkg, mCalcMgr, mOneToManyMgr, mCmdTbl};
  mFileSrv = mRptSrv = nullptr;
  mPkg = mCalcMgr = mOneToManyMgr = mCmdTbl = nullptr;
  for (cObj *obj : owned) Disp_Obj(obj);
  cObj::Obj_Dispose();
}

int32_t cDB::Obj_Size() {
  Bug_Str("Should never be called!");
  return DB_Image_Size;
}

cObj *cDB::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  mImgLen = aLen;
  return cObj::Obj_SetImage(aImage, aLen, aBuf);
}

void cDB::Obj_Swap() { Bug_Str("Should only be called for pre-lib 2"); }

// The flat image of the oldest documents: DBID, then the server, report
// server and package words. Only the presence of its words matters, and
// they are never taken as pointers.
void cDB::Obj_Put_Image(ByteWtr &aWtr) {
  aWtr.Put_U16(mDBID);
  aWtr.Put_U32(mFileSrv ? 1 : 0);
  aWtr.Put_U32(mRptSrv ? 1 : 0);
  aWtr.Put_U32(mPkg ? 1 : 0);
}

void cDB::Obj_Get_Image(ByteRdr &aRdr) { aRdr.Skip(14); }

void cDB::DB_Get_CurDate(int32_t *aDay, int16_t *aMins) {
  DateTime now = DateTime_Get_Now();
  if (aDay) *aDay = now.mDay;
  if (aMins) *aMins = now.mMins;
}

DBFmt cDB::DB_Get_Dflt_Fmt(int16_t aFldType) {
  DBFmt fmt = {};
  switch (aFldType) {
    case FldType_Date:
    case FldType_Duration:
      fmt.mW[0] = 3;
      fmt.mW[1] = 2;
      break;
    case FldType_Time:
      fmt.mW[0] = 1;
      break;
    case FldType_Number: {
      NumFmt num;
      memset(&num, 0, sizeof num);   // no stray padding in the record
      NumFmt_Init_Dflt(&num, 2);
      static_assert(sizeof num <= sizeof fmt.mW, "a number format fits the format record");
      memcpy(fmt.mW, &num, sizeof num);
      break;
    }
    default:
      break;
  }
  return fmt;
}

bool cDB::DB_Query_Fld(int32_t aArg, uint16_t aFileID, uint16_t aFldID) {
  cFld *fld = DB_Get_Fld(aFileID, aFldID);
  return fld && fld->Fld_Query(aArg);
}

cObj *cDB::DB_New_CalcMgr() { return new DBCalcMgr; }

cObj *cDB::DB_New_CmdTbl() { return CmdTbl_New(this); }

cObj *cDB::DB_New_OneToManyMgr() { return new DBOneToManyMgr; }

// A subclass may give storage of a class of its own; the manager's database
// is set whenever the storage is a calculation manager.
void cDB::DB_Build_CalcMgr() {
  if (mCalcMgr) return;
  mCalcMgr = Obj_Finish_New(DB_New_CalcMgr());
  DBCalcMgr *mgr = DB_Get_CalcMgr(this);
  if (mgr) mgr->mDB = this;
}

void cDB::DB_Build_CmdTbl() {
  if (!mCmdTbl) mCmdTbl = Obj_Finish_New(DB_New_CmdTbl());
}

bool cDB::DB_Is_OneToManyFld(cFld *aFld) { return aFld && aFld->mFldType == FldType_OneToMany; }

void cDB::DB_Delete_All_Recs() {
  int32_t last = mFileSrv ? mFileSrv->mLastID : 0;
  for (int32_t id = 1; id <= last; ++id) {
    cDBFile *file = DB_Get_File(static_cast<uint16_t>(id));
    if (file) file->DBFile_Delete_All_Recs();
  }
  for (int32_t pos = 1; pos <= DB_Get_NumRpts(); ++pos) {
    cDBRpt *rpt = DB_Get_Rpt(DB_Get_RptID_At_Pos(pos));
    if (rpt) rpt->DBRpt_Recs_Deleted();
  }
}

bool cDB::DB_Val_Hook_Ref(int32_t, int32_t, int32_t, FldValRef *aRef) {
  if (aRef) *aRef = FldValRef{};
  return false;
}

void cDB::DB_Fld_Deleted(uint16_t aFileID, uint16_t aFldID, int16_t aFldType, bool aFlag1,
                         bool aFlag2, int32_t aArg) {
  for (int32_t pos = 1; pos <= DB_Get_NumRpts(); ++pos) {
    cDBRpt *rpt = DB_Get_Rpt(DB_Get_RptID_At_Pos(pos));
    if (rpt) rpt->DBRpt_Fld_Deleted(aFileID, aFldID, aFldType, aFlag1, aFlag2, aArg);
  }
  DBCalcMgr *mgr = DB_Get_CalcMgr(this);
  if (mgr) mgr->DBCalcMgr_Fld_Changed(aFileID, aFldID, aFldType, aFlag1, aFlag2);
  DB_Keep_Replaced_Fld(nullptr);
}

// ---- files ------------------------------------------------------------------------

cDBFile *cDB::DB_Add_File(int32_t aPos, cDBFile *aStorage, const cStr *aName, bool aFlag1,
                          bool aFlag2) {
  cStr untitled("Untitled");
  const cStr *name = aName && !aName->Str_Is_Empty() ? aName : &untitled;
  cDBFile *file = DBFile_New(aStorage, name, this, aFlag1, aFlag2);
  if (!file) return nullptr;
  int32_t id = mFileSrv ? mFileSrv->ObjSrv_Add_Obj(file, aPos) : 0;
  if (id <= 0 || id > DB_Max_ID) {
    mErr = mFileSrv && mFileSrv->mErr ? mFileSrv->mErr : ErrNoFreeID;
    Disp_Obj(file);
    return nullptr;
  }
  file->mFileID = static_cast<uint16_t>(id);
  return file;
}

// The file's Link fields leave the linked-by tables of the files they link
// to first, as a deleted field does: a later file given the same FileID
// must not be taken for one that links there.
void cDB::DB_Delete_File(uint16_t aFileID) {
  cDBFile *file = DB_Get_File(aFileID);
  if (mReplacedFld && mReplacedFld->mFile == file) DB_Keep_Replaced_Fld(nullptr);
  int32_t last = file && file->mFldSrv ? file->mFldSrv->mLastID : 0;
  for (int32_t id = 1; id <= last && id <= DB_Max_ID; ++id) {
    cDBFile *linked = DBFile_Get_Linked_File(file, file->DBFile_Get_Fld(static_cast<uint16_t>(id)));
    if (linked) linked->DBFile_Remove_LByFld(aFileID, static_cast<uint16_t>(id));
  }
  if (aFileID && mFileSrv) mFileSrv->ObjSrv_Delete_ID(aFileID);
}

uint16_t cDB::DB_Get_FileID_At_Pos(int32_t aPos) {
  return aPos > 0 && mFileSrv ? static_cast<uint16_t>(mFileSrv->ObjSrv_Get_ID_At_Pos(aPos)) : 0;
}

int32_t cDB::DB_Get_NumRecs(uint16_t aFileID) {
  cDBFile *file = DB_Get_File(aFileID);
  return file ? file->DBFile_Get_NumRecs() : 0;
}

bool cDB::DB_Is_RecID_Free(uint16_t aFileID, uint16_t aRecID) {
  cDBFile *file = DB_Get_File(aFileID);
  return file && file->DBFile_Is_RecID_Free(aRecID, nullptr);
}

// ---- reports -------------------------------------------------------------------------

uint16_t cDB::DB_Add_Rpt(cDBRpt *aRpt, int32_t aPos) {
  if (!aRpt || !mRptSrv) return 0;
  int32_t id = mRptSrv->ObjSrv_Add_Obj(aRpt, aPos);
  if (id <= 0 || id > DB_Max_ID) {
    mErr = mRptSrv->mErr ? mRptSrv->mErr : ErrNoFreeID;
    return 0;
  }
  aRpt->mRptID = static_cast<uint16_t>(id);
  return aRpt->mRptID;
}

cDBRpt *cDB::DB_New_Rpt(cDBRpt *aStorage, const cStr *aName, uint16_t aBaseFileID, int32_t aPos) {
  cDBRpt *rpt = DBRpt_Init(aStorage, aName, this, aBaseFileID);
  if (!rpt) return nullptr;
  if (DB_Add_Rpt(rpt, aPos) == 0) {
    Disp_Obj(rpt);
    return nullptr;
  }
  return rpt;
}

uint16_t cDB::DB_Get_RptID_At_Pos(int32_t aPos) {
  return aPos > 0 && mRptSrv ? static_cast<uint16_t>(mRptSrv->ObjSrv_Get_ID_At_Pos(aPos)) : 0;
}

cDBRpt *cDB::DB_Get_Rpt(uint16_t aRptID) {
  return aRptID && mRptSrv ? static_cast<cDBRpt *>(mRptSrv->ObjSrv_Get_Obj(aRptID)) : nullptr;
}

void cDB::DB_Delete_Rpt(uint16_t aRptID) {
  if (!aRptID || !mRptSrv) return;
  Watch_Tell(DB_Get_Rpt(aRptID), 0, WatchEvt_Gone);
  mRptSrv->ObjSrv_Delete_ID(aRptID);
}

int32_t cDB::DB_Get_NumRpts() { return mRptSrv && mRptSrv->mPosSr ? mRptSrv->mPosSr->mLastPos : 0; }

// ---- record tables -----------------------------------------------------------------------

cObjVLT *cDB::DB_New_RecTbl() { return ObjVLT_New(new cObjVLT); }

cVLT *cDB::DB_Get_File_RecIDs(uint16_t aFileID, cObjVLT *aTbl) {
  return aTbl ? static_cast<cVLT *>(aTbl->ObjVLT_Get_Obj(aFileID)) : nullptr;
}

cVLT *cDB::DB_Make_File_RecIDs(uint16_t aFileID, cObjVLT *aTbl) {
  if (!aTbl || !aFileID) return nullptr;
  cVLT *ids = DB_Get_File_RecIDs(aFileID, aTbl);
  if (ids) return ids;
  ids = VLT_New(new cVLT, 2);
  if (!ids) return nullptr;
  aTbl->ObjVLT_Set_Obj(aFileID, ids);
  if (aTbl->ObjVLT_Get_Obj(aFileID) != ids) {
    Disp_Obj(ids);
    return nullptr;
  }
  return ids;
}

bool cDB::DB_Add_RecTbl(uint16_t aFileID, uint16_t aRecID, cObjVLT *aTbl) {
  if (!aTbl || aRecID == 0) return true;
  return VLT_Add_U16_Set(DB_Make_File_RecIDs(aFileID, aTbl), aRecID);
}

void cDB::DB_Add_AffVal(cVLT *aTbl, uint16_t aFileID, uint16_t aFldID) { FldPair_Set_Add(aTbl, {aFileID, aFldID}); }

void DB_Dump_RecTbl(cObjVLT *aTbl, const char *aTitle) {
  if (!aTbl) return;
  aTbl->VLT_Dump(aTitle, "RecTbl");
  for (int32_t file = 1; file <= aTbl->mNumLines; ++file) {
    cVLT *ids = static_cast<cVLT *>(aTbl->ObjVLT_Get_Obj(file));
    if (!ids) continue;
    Bug_Str_Long("RecTbl #", file);
    ids->VLT_Dump(nullptr, "RecID");
    for (int32_t i = 1; i <= ids->mNumLines; ++i) {
      uint16_t rec = 0;   // RecIDs run to 65535: never printed as negative
      ids->VLT_Get_Line_Bytes(i, 0, &rec, 2);
      Bug_TblLine_Long(i, rec);
    }
  }
}

void DB_Dump_AffValTbl(cVLT *aTbl) {
  if (!aTbl) return;
  aTbl->VLT_Dump("AffValTbl", "FileID, FldID");
  for (int32_t i = 1; i <= aTbl->mNumLines; ++i) {
    FileFldPair p = VLT_Get_FileFld(aTbl, i);
    Bug_TblLine_2Long(i, p.mFileID, p.mFldID);
  }
}

// ---- stream ---------------------------------------------------------------------------------

namespace {
ErrCd Put_Present(cRWBf *aBuf, cObj *aObj) {
  ErrCd err = aBuf->RWBf_Put_Ptr(aObj);
  if (!err && aObj) err = aObj->Obj_PutTo_RWBf(aBuf);
  return err;
}

struct SrvFix {
  cDB *mDB;
  bool mBad;
};

bool File_Fix(int32_t aID, cObj *aObj, void *aArg) {
  SrvFix *fix = static_cast<SrvFix *>(aArg);
  cDBFile *file = dynamic_cast<cDBFile *>(aObj);
  if (!file || aID > DB_Max_ID) return fix->mBad = true;
  file->mDB = fix->mDB;
  file->mFileID = static_cast<uint16_t>(aID);
  return false;
}

bool Rpt_Fix(int32_t aID, cObj *aObj, void *aArg) {
  SrvFix *fix = static_cast<SrvFix *>(aArg);
  cDBRpt *rpt = dynamic_cast<cDBRpt *>(aObj);
  if (!rpt || aID > DB_Max_ID) return fix->mBad = true;
  rpt->DBRpt_Set_DB(fix->mDB);
  rpt->mRptID = static_cast<uint16_t>(aID);
  return false;
}
}  // namespace

ErrCd cDB::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = Put_Obj(mFileSrv, aBuf);
  if (!err) err = Put_Obj(mRptSrv, aBuf);
  if (!err) err = Put_Present(aBuf, mCalcMgr);
  if (!err) err = Put_Present(aBuf, mOneToManyMgr);
  if (!err) err = Put_Present(aBuf, mCmdTbl);
  return mErr = err;
}

// Reads one optional member behind its presence word. Present but of a
// class this database cannot make is a document it cannot read.
ErrCd cDB::DB_Read_Member(cRWBf *aBuf, cObj *aStorage, cObj **aMember) {
  uint32_t present = 0;
  ErrCd err = aBuf->RWBf_Get_Ptr(&present);
  if (err || !present) {
    if (aStorage) Obj_Free_Storage(aStorage);
    return err;
  }
  if (!aStorage) return ErrStream;
  cObj *obj = aBuf->RWBf_Get_Obj(aStorage);
  if (!obj) return aBuf->mErr ? aBuf->mErr : ErrStream;
  *aMember = obj;
  return 0;
}

ErrCd cDB::DB_Read_Servers(cRWBf *aBuf) {
  cObjSrv *files = static_cast<cObjSrv *>(aBuf->RWBf_Get_Obj(new cObjSrv));
  if (!files) return aBuf->mErr ? aBuf->mErr : ErrStream;
  mFileSrv = files;
  SrvFix fix = {this, false};
  files->IOTTbl_Iterate(File_Fix, &fix);
  if (fix.mBad) return ErrStream;
  cObjSrv *rpts = static_cast<cObjSrv *>(aBuf->RWBf_Get_Obj(new cObjSrv));
  if (!rpts) return aBuf->mErr ? aBuf->mErr : ErrStream;
  mRptSrv = rpts;
  rpts->IOTTbl_Iterate(Rpt_Fix, &fix);
  return fix.mBad ? ErrStream : 0;
}

ErrCd cDB::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  DB_Install_Fld_Hooks();
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = DB_Read_Servers(aBuf);
  if (!err) err = DB_Read_Member(aBuf, DB_New_CalcMgr(), &mCalcMgr);
  if (!err && DB_Get_CalcMgr(this)) DB_Get_CalcMgr(this)->mDB = this;
  if (!err && aBuf->RWBf_LibVers(0) >= DB_OneToMany_LibVers)
    err = DB_Read_Member(aBuf, DB_New_OneToManyMgr(), &mOneToManyMgr);
  else if (!err)
    DB_Build_OneToManyMgr();
  if (!err && aBuf->RWBf_LibVers(0) >= DB_CmdTbl_LibVers)
    err = DB_Read_Member(aBuf, DB_New_CmdTbl(), &mCmdTbl);
  else if (!err)
    DB_Build_CmdTbl();
  return mErr = err;
}

// A root of an old document that is not a whole flat image (the tag alone
// of a later form) is refused rather than read as one.
ErrCd cDB::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  if (aBuf->RWBf_LibVers(0) >= DB_Flds_LibVers) return Obj_GetFlds_RWBf(aBuf);
  DB_Install_Fld_Hooks();
  cObj::Obj_GetFrom_RWBf(aBuf);
  if (mImgLen < DB_Image_Size) return mErr = ErrStream;
  ErrCd err = DB_Read_Servers(aBuf);
  if (!err) {
    DB_Build_CalcMgr();
    DB_Build_CmdTbl();
    DB_Build_OneToManyMgr();
  }
  return mErr = err;
}

void DB_Register_Makers() {
  Obj_Register_Maker(DB_Type, Obj_Maker<cDB>);
  Obj_Register_Maker(DBFile_Type, Obj_Maker<cDBFile>);
  Obj_Register_Maker(DBRpt_Type, Obj_Maker<cDBRpt>);
  Obj_Register_Maker(FldTag_Calculation, Obj_Maker<cCalculationFld>);
  Obj_Register_Maker(RBf_Type, RBf_Maker);
  Obj_Register_Maker(LRBf_Type, LRBf_Maker);
}

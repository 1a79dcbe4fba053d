// Record sets: the file set and its buffers, selecting records, values,
// default values, recalculation and the stream.
#include "lrbf.h"

#include <cstring>

#include "bug.h"
#include "calcfld.h"
#include "dbcalcmgr.h"
#include "dbfile.h"
#include "fldlink.h"
#include "fldobj.h"
#include "rwbf.h"

cObj *RBf_Maker() {
  Bug_Assert_NoCond(false, "Reading (not getting) a cRBf", __FILE__, __LINE__);
  return new cRBf;
}

cObj *LRBf_Maker() {
  Bug_Assert_NoCond(false, "Reading (not getting) a cLRBf", __FILE__, __LINE__);
  return new cLRBf;
}

cLRBf *LRBf_Setup(cLRBf *aStorage, cDB *aDB, uint16_t aBaseFileID) {
  cLRBf *set = static_cast<cLRBf *>(Obj_Finish_New(aStorage));
  if (!set) return nullptr;
  set->mDB = aDB;
  set->mBaseFileID = aBaseFileID;
  set->LRBf_Build_FileList();
  for (int32_t i = 1; i <= set->LRBf_Num_Files(); ++i) {
    uint16_t fid = set->LRBf_FileID_At(i);
    cDBFile *file = aDB ? aDB->DB_Get_File(fid) : nullptr;
    if (!file) continue;
    uint16_t parentFile = 0, parentFld = 0;
    if (fid != aBaseFileID) file->DBFile_Find_Parent_Link(set->mFileList, &parentFile, &parentFld);
    cRBf *rbf = RBf_Setup(set->LRBf_New_RBf(fid), aDB, fid, parentFile, parentFld);
    if (rbf) set->mRBfTbl->ObjVLT_Set_Obj(fid, rbf);
    if (!rbf || set->LRBf_Get_RBf(fid) != rbf) {
      if (rbf && set->LRBf_Get_RBf(fid) != rbf) Disp_Obj(rbf);
      Disp_Obj(set);
      return nullptr;
    }
  }
  return set;
}

void cLRBf::Obj_Init() {
  mFileList = VLT_New(new cVLT, 2);
  mRBfTbl = ObjVLT_New(new cObjVLT);
  if (!mFileList || !mRBfTbl) mErr = ErrStream;
}

cObj *cLRBf::Obj_ClearErr() {
  mDB = nullptr;
  mFileList = nullptr;
  mRBfTbl = nullptr;
  mAffVals = nullptr;
  mAffRecs = nullptr;
  mSpareVals = nullptr;
  mSpareRecs = nullptr;
  return cObj::Obj_ClearErr();
}

void cLRBf::Obj_Dispose() {
  cObj *owned[] = {mFileList, mRBfTbl, mAffVals, mAffRecs, mSpareVals, mSpareRecs};
  mFileList = nullptr;
  mRBfTbl = nullptr;
  mAffVals = nullptr;
  mAffRecs = nullptr;
  mSpareVals = nullptr;
  mSpareRecs = nullptr;
  for (cObj *o : owned) Disp_Obj(o);
  cObj::Obj_Dispose();
}

void cLRBf::LRBf_Build_FileList() {
  if (!mFileList) return;
  mFileList->VLT_Set_NumLines(0);
  if (mDB) mDB->DB_Collect_Linked_FileIDs(mBaseFileID, mFileList, 0, nullptr);
}

cRBf *cLRBf::LRBf_New_RBf(uint16_t aFileID) {
  cRBf *rbf = new cRBf;
  if (!rbf) return nullptr;
  rbf->mDB = mDB;
  rbf->mFileID = aFileID;
  return rbf;
}

uint16_t cLRBf::LRBf_FileID_At(int32_t aLine) {
  uint16_t id = 0;
  if (mFileList) mFileList->VLT_Get_Line(aLine, &id);
  return id;
}

int32_t cLRBf::File_Line(uint16_t aFileID) {
  int32_t line = 0;
  return mFileList && mFileList->VLT_Find(1, &aFileID, KeyKind_UShort, 0, 1, &line) ? line : 0;
}

cRBf *cLRBf::LRBf_Get_RBf(uint16_t aFileID) {
  return aFileID && mRBfTbl ? static_cast<cRBf *>(mRBfTbl->ObjVLT_Get_Obj(aFileID)) : nullptr;
}

// ---- records ----------------------------------------------------------------------------

// A RecID that is not in use selects no record: the parent's Link field is
// emptied.
bool cLRBf::LRBf_Set_CurRec(uint16_t aFileID, uint16_t aRecID, bool aLoad) {
  cRBf *rbf = LRBf_Get_RBf(aFileID);
  if (!rbf) return false;
  if (aRecID && (!mDB || mDB->DB_Is_RecID_Free(aFileID, aRecID))) aRecID = 0;
  FldValRef value = aRecID ? FldValRef_Make(nullptr, 0, &aRecID, 2) : FldValRef{};
  if (rbf->mParentFileID && !LRBf_Put_FldValRef(rbf->mParentFileID, rbf->mParentFldID, value)) return false;
  if (aFileID == mBaseFileID) mBaseRecID = aRecID;
  if (aLoad) {
    rbf->RBf_Load(aRecID);
    LRBf_Load_Linked(aFileID);
  } else {
    rbf->mRecID = 0;
  }
  return true;
}

// The list is in depth-first order: a buffer is reloaded when its parent
// is the given file or a file reloaded before it in this walk, which loads
// what a recursion over the later files would, without its depth.
void cLRBf::LRBf_Load_Linked(uint16_t aFileID) {
  int32_t from = File_Line(aFileID);
  cVLT *done = from ? VLT_New(new cVLT, 2) : nullptr;
  if (!done) return;
  VLT_Add_U16_Set(done, aFileID);
  for (int32_t i = from + 1; i <= LRBf_Num_Files(); ++i) {
    cRBf *child = LRBf_Get_RBf(LRBf_FileID_At(i));
    if (!child || !VLT_Has_U16(done, child->mParentFileID)) continue;
    cRBf *parent = LRBf_Get_RBf(child->mParentFileID);
    child->RBf_Load(parent ? parent->RBf_Get_RecID(child->mParentFldID) : 0);
    VLT_Add_U16_Set(done, child->mFileID);
  }
  Disp_Obj(done);
}

void cLRBf::LRBf_Set_BaseRec(uint16_t aRecID) {
  LRBf_Clear_All();
  LRBf_Set_CurRec(mBaseFileID, aRecID, true);
  LRBf_Keep_RecIDs();
}

void cLRBf::LRBf_Clear_All() {
  mBaseRecID = 0;
  for (int32_t i = 1; mRBfTbl && i <= mRBfTbl->mNumLines; ++i) {
    cRBf *rbf = static_cast<cRBf *>(mRBfTbl->ObjVLT_Get_Obj(i));
    if (rbf) rbf->RBf_Clear();
  }
  mNoRecalc = 0;
}

void cLRBf::LRBf_Keep_RecIDs() {
  for (int32_t i = 1; mRBfTbl && i <= mRBfTbl->mNumLines; ++i) {
    cRBf *rbf = static_cast<cRBf *>(mRBfTbl->ObjVLT_Get_Obj(i));
    if (rbf) rbf->RBf_Keep_RecID();
  }
}

void cLRBf::LRBf_New_Rec(bool aOnlyBase) {
  for (int32_t i = LRBf_Num_Files(); i >= 1; --i) {
    uint16_t fid = LRBf_FileID_At(i);
    cRBf *rbf = LRBf_Get_RBf(fid);
    if (!rbf) continue;
    if (!aOnlyBase || fid == mBaseFileID) rbf->RBf_New();
    else LRBf_Set_CurRec(fid, 0, true);
  }
  mBaseRecID = 0;
  LRBf_Apply_DfltVals(true, 0);
}

// ---- values -------------------------------------------------------------------------------

FldValRef cLRBf::LRBf_Get_FldValRef(uint16_t aFileID, uint16_t aFldID, bool aNilAsEmpty) {
  cRBf *rbf = LRBf_Get_RBf(aFileID);
  return rbf ? rbf->RBf_Get_FldValRef(aFldID, aNilAsEmpty) : FldValRef{};
}

bool cLRBf::LRBf_Is_Nil(uint16_t aFileID, uint16_t aFldID) {
  cFld *fld = mDB ? mDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  return !fld || fld->Fld_Is_Nil(LRBf_Get_FldValRef(aFileID, aFldID, false));
}

double cLRBf::LRBf_Get_Num(uint16_t aFileID, uint16_t aFldID) {
  cFld *fld = mDB ? mDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  return fld ? fld->Fld_Val_To_Num(LRBf_Get_FldValRef(aFileID, aFldID, false)) : NilDouble;
}

void cLRBf::LRBf_Get_FldVal_Str(uint16_t aFileID, uint16_t aFldID, cStr *aStr, const FldFmt *aFmt) {
  cFld *fld = mDB ? mDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  FldValRef ref = fld ? LRBf_Get_FldValRef(aFileID, aFldID, true) : FldValRef{};
  if (ref.mLen == 0) aStr->Str_Clear();
  else fld->Fld_Val_To_Str(ref, aFmt, aStr);
}

// Text typed into a Link field selects the linked record by its RecID.
bool cLRBf::LRBf_Put_FldVal_Str(uint16_t aFileID, uint16_t aFldID, const FldFmt *aOption, const cStr *aStr) {
  cFld *fld = mDB ? mDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (!fld) return true;
  FldValRef ref = {};
  if (!fld->Fld_Str_To_Val(aStr, aOption, &ref)) return false;
  cLinkFld *link = DBFile_As_LinkFld(fld);
  if (link) {
    uint16_t rec = 0;
    FldValRef_Read(ref, &rec, 2);
    if (rec && mDB->DB_Is_RecID_Free(link->mLinkFileID, rec)) return false;
    // Only the Link field that the linked file's buffer hangs from selects
    // its record; another Link field to that file just takes the RecID.
    cRBf *linked = LRBf_Get_RBf(link->mLinkFileID);
    if (!linked || linked->mParentFileID != aFileID || linked->mParentFldID != aFldID)
      return LRBf_Put_FldValRef(aFileID, aFldID, rec ? FldValRef_Make(nullptr, 0, &rec, 2) : FldValRef{});
    LRBf_Set_CurRec(link->mLinkFileID, rec, true);
    return true;
  }
  if (fld->Fld_Is_Nil(ref)) ref = FldValRef{};
  return LRBf_Put_FldValRef(aFileID, aFldID, ref);
}

int32_t cLRBf::LRBf_Get_Long(uint16_t aFileID, uint16_t aFldID) {
  cRBf *rbf = LRBf_Get_RBf(aFileID);
  return rbf ? rbf->RBf_Get_Long(aFldID) : NilLong;
}

double cLRBf::LRBf_Get_Double(uint16_t aFileID, uint16_t aFldID) {
  cRBf *rbf = LRBf_Get_RBf(aFileID);
  return rbf ? rbf->RBf_Get_Double(aFldID) : NilDouble;
}

void cLRBf::LRBf_Get_DateTime(uint16_t aFileID, uint16_t aDateFldID, uint16_t aTimeFldID, DateTime *aOut) {
  cRBf *rbf = LRBf_Get_RBf(aFileID);
  aOut->mDay = rbf ? rbf->RBf_Get_Long(aDateFldID) : NilLong;
  aOut->mMins = rbf ? rbf->RBf_Get_Short(aTimeFldID) : NilShort;
}

bool cLRBf::LRBf_Put_Short(uint16_t aFileID, uint16_t aFldID, int16_t aValue) {
  return LRBf_Put_FldValRef(aFileID, aFldID, aValue == NilShort ? FldValRef{} : FldValRef_Make(nullptr, 0, &aValue, 2));
}

bool cLRBf::LRBf_Put_Date(uint16_t aFileID, uint16_t aFldID, int32_t aDay) {
  return LRBf_Put_FldValRef(aFileID, aFldID, aDay == NilLong ? FldValRef{} : FldValRef_Make(nullptr, 0, &aDay, 4));
}

bool cLRBf::LRBf_Put_DateTime(uint16_t aFileID, uint16_t aDateFldID, uint16_t aTimeFldID, int32_t aDay,
                              int16_t aMins) {
  bool ok = LRBf_Put_Date(aFileID, aDateFldID, aDay);
  return LRBf_Put_Short(aFileID, aTimeFldID, aMins) && ok;
}

bool cLRBf::LRBf_Put_Double(uint16_t aFileID, uint16_t aFldID, double aValue) {
  return LRBf_Put_FldValRef(aFileID, aFldID, Fld_Double_Is_Nil(aValue) ? FldValRef{} : FldValRef_Make(nullptr, 0, &aValue, 8));
}

// The buffer takes the object; without a buffer for the file (or for a
// field that holds no objects) it stays the caller's and false is answered.
bool cLRBf::LRBf_Put_FldObj(uint16_t aFileID, uint16_t aFldID, cObj *aObj) {
  cRBf *rbf = LRBf_Get_RBf(aFileID);
  if (!rbf || rbf->RBf_Put_FldObj(aFldID, aObj) != 0) return false;
  rbf->RBf_Set_Changed(aFldID);
  return true;
}

cObj *cLRBf::LRBf_Get_FldObj(uint16_t aFileID, uint16_t aFldID) {
  cRBf *rbf = LRBf_Get_RBf(aFileID);
  return rbf ? rbf->RBf_Get_FldObj(aFldID) : nullptr;
}

bool cLRBf::LRBf_Put_FldValRef(uint16_t aFileID, uint16_t aFldID, const FldValRef &aRef) {
  cRBf *rbf = LRBf_Get_RBf(aFileID);
  if (!rbf) return true;
  if (rbf->RBf_Put_FldValRef(aFldID, aRef) != 0) return false;
  rbf->RBf_Set_Changed(aFldID);
  LRBf_Recalc(aFileID, aFldID);
  return true;
}

cObj *HyperlinkFld_Get_Link(cHyperlinkFld *aFld, cLRBf *aLRBf, uint16_t aFileID, uint16_t aFldID, bool aCreate) {
  if (!aFld || !aLRBf) return nullptr;
  cObj *link = aLRBf->LRBf_Get_FldObj(aFileID, aFldID);
  if (!link && aCreate) link = Obj_Finish_New(aFld->ObjectFld_New_Obj());
  return link;
}

// ---- default values and recalculation -----------------------------------------------------------

// For a new base record the records it links to that are stored already
// take no default: only new records do.
void cLRBf::LRBf_Apply_DfltVals(bool aAllFlds, uint16_t aFileID) {
  if (aFileID == 0 && mBaseRecID != 0) return;
  DBCalcMgr *mgr = DB_Get_CalcMgr(mDB);   // once: it is looked up by a cast
  // Without update lists no field is recalculated: the second pass is skipped.
  bool recalc = mgr && !mNoRecalc && mgr->mModUpdateTbl && mgr->mModUpdateTbl->mNumLines > 0;
  for (int pass = 0; pass < (recalc ? 2 : 1); ++pass) {
    for (int32_t i = LRBf_Num_Files(); i >= 1; --i) {
      uint16_t fid = LRBf_FileID_At(i);
      cDBFile *file = mDB && (aFileID == 0 || fid == aFileID) ? mDB->DB_Get_File(fid) : nullptr;
      cRBf *rbf = LRBf_Get_RBf(fid);
      if (pass == 0 && aFileID == 0 && rbf && rbf->mExists) continue;
      int32_t last = file && rbf && file->mFldSrv ? file->mFldSrv->mLastID : 0;
      for (int32_t id = 1; id <= last && id <= DB_Max_ID; ++id) {
        uint16_t fld = static_cast<uint16_t>(id);
        cFld *f = file->DBFile_Get_Fld(fld);
        FldValRef dflt = {};
        if (pass == 1) LRBf_Recalc(mgr, fid, fld);
        else if (f && (aAllFlds || f->Fld_Is_Nil(rbf->RBf_Get_FldValRef(fld, true))) && f->Fld_Get_DfltVal(&dflt) &&
                 dflt.mLen > 0)
          LRBf_Put_FldValRef(fid, fld, dflt);
      }
    }
  }
}

void cLRBf::LRBf_Recalc(uint16_t aFileID, uint16_t aFldID) { LRBf_Recalc(DB_Get_CalcMgr(mDB), aFileID, aFldID); }

// The update list holds every calculated field that depends on the value,
// directly or not, each after the fields it uses: one pass in list order
// recomputes them all.
void cLRBf::LRBf_Recalc(DBCalcMgr *aMgr, uint16_t aFileID, uint16_t aFldID) {
  cVLT *list = aMgr && !mNoRecalc ? aMgr->DBCalcMgr_Get_UpdtTbl(aFileID, aFldID) : nullptr;
  for (int32_t i = 1; list && i <= list->mNumLines; ++i) {
    FldPair p = FldPair_At(list, i);
    cCalculationFld *calc = CalcFld_Of(mDB->DB_Get_Fld(p.mFileID, p.mFldID));
    cRBf *rbf = calc && calc->mFormula ? LRBf_Get_RBf(p.mFileID) : nullptr;
    if (!rbf) continue;
    CalcAtom atom = calc->mFormula->Calc_New_Atom();
    bool ok = calc->mFormula->CalcFormula_Eval_LRBf(this, &atom);
    rbf->RBf_Put_FldValRef(p.mFldID, calc->CalcFld_Atom_Ref(ok, &atom));
    rbf->RBf_Set_Changed(p.mFldID);
    CalcAtom_Disp(&atom);
  }
}

// ---- stream -----------------------------------------------------------------------------------

ErrCd cLRBf::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  mVersion = LRBf_Version;
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  const uint16_t head[] = {mVersion, mBaseFileID, mBaseRecID};
  for (uint16_t v : head)
    if (!err) err = aBuf->RWBf_Put_UShort(v);
  int32_t n = LRBf_Num_Files();
  if (!err) err = aBuf->RWBf_Put_Long(n);
  for (int32_t i = 1; i <= n && !err; ++i) err = aBuf->RWBf_Put_UShort(LRBf_FileID_At(i));
  int32_t m = mRBfTbl ? mRBfTbl->mNumLines : 0;
  if (!err) err = aBuf->RWBf_Put_Long(m);
  for (int32_t i = 1; i <= m && !err; ++i) {
    cObj *rbf = mRBfTbl->ObjVLT_Get_Obj(i);
    err = aBuf->RWBf_Put_Ptr(rbf);
    if (!err && rbf) err = rbf->Obj_PutTo_RWBf(aBuf);
  }
  const uint8_t flags[] = {mNoRecalc, mKeepState, mDelete, mKeepEmpty};
  for (uint8_t f : flags)
    if (!err) err = aBuf->RWBf_Put_UChar(f);
  return mErr = err;
}

// Buffers are stored at their lines once read; a line past the last file
// ID is refused before anything is made.
ErrCd cLRBf::Get_Buffers(cRWBf *aBuf) {
  int32_t m = 0;
  ErrCd err = aBuf->RWBf_Get_Long(&m);
  if (!err && (m < 0 || m > DB_Max_ID || static_cast<int64_t>(m) * 4 > aBuf->RWBf_Bytes_Left())) err = ErrStream;
  if (!err && !mRBfTbl) mRBfTbl = ObjVLT_New(new cObjVLT);
  if (!err && !mRBfTbl) err = ErrStream;
  if (!err) mRBfTbl->VLT_Disp_Lines();
  for (int32_t i = 1; i <= m && !err; ++i) {
    uint32_t present = 0;
    err = aBuf->RWBf_Get_Ptr(&present);
    if (err || !present) continue;
    cRBf *rbf = static_cast<cRBf *>(aBuf->RWBf_Get_Obj(LRBf_New_RBf(static_cast<uint16_t>(i))));
    if (!rbf) err = aBuf->mErr ? aBuf->mErr : ErrStream;
    else mRBfTbl->ObjVLT_Set_Obj(i, rbf);
    if (rbf && mRBfTbl->ObjVLT_Get_Obj(i) != rbf) {
      Disp_Obj(rbf);
      err = ErrStream;
    }
  }
  return err;
}

ErrCd cLRBf::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  cObj::Obj_GetFlds_RWBf(aBuf);
  ErrCd err = aBuf->RWBf_Get_UShort(&mVersion);
  if (!err) err = aBuf->RWBf_Get_UShort(&mBaseFileID);
  if (!err) err = aBuf->RWBf_Get_UShort(&mBaseRecID);
  int32_t n = 0;
  if (!err) err = aBuf->RWBf_Get_Long(&n);
  if (!err && (n < 0 || n > DB_Max_ID || static_cast<int64_t>(n) * 2 > aBuf->RWBf_Bytes_Left())) err = ErrStream;
  if (!err && !mFileList) mFileList = VLT_New(new cVLT, 2);
  if (!err && (!mFileList || !mFileList->VLT_Set_NumLines(n))) err = ErrStream;
  for (int32_t i = 1; i <= n && !err; ++i) {
    uint16_t id = 0;
    err = aBuf->RWBf_Get_UShort(&id);
    if (!err) mFileList->VLT_Set_Line(i, &id);
  }
  if (!err) err = Get_Buffers(aBuf);
  uint8_t *flags[] = {&mNoRecalc, &mKeepState, &mDelete, &mKeepEmpty};
  for (uint8_t *f : flags)
    if (!err) err = aBuf->RWBf_Get_UChar(f);
  mVersion = LRBf_Version;
  return mErr = err;
}

// Saving a record set: storing, creating and deleting records, the Link
// fields between them, the affected tables and the one-to-many lists.
#include <cstring>
#include <utility>

#include "bug.h"
#include "calckeytbl.h"
#include "dbfile.h"
#include "dbonetomanymgr.h"
#include "fldlink.h"
#include "lrbf.h"
#include "onetomanyfld.h"

namespace {
// The owner (a record of aOwnerFileID) that a stored record of aFileID links
// to through its first Link field to the owner's file; 0 when none.
uint16_t Lrbfsave_Stored_Owner(cDB *aDB, uint16_t aFileID, uint16_t aRecID, uint16_t aOwnerFileID) {
  cDBFile *file = aDB->DB_Get_File(aFileID);
  int32_t last = file && file->mFldSrv ? file->mFldSrv->mLastID : 0;
  for (int32_t id = 1; id <= last && id <= DB_Max_ID; ++id) {
    cLinkFld *link = DBFile_As_LinkFld(file->DBFile_Get_Fld(static_cast<uint16_t>(id)));
    if (link && link->mLinkFileID == aOwnerFileID)
      return aDB->DB_Get_FldVal_UShort(aFileID, aFileID, link->mFldID, aRecID);
  }
  return 0;
}

// A record about to be deleted leaves the one-to-many lists of its owners,
// so that a new record that takes its RecID later is not listed there.
void Lrbfsave_Unlist(cDB *aDB, uint16_t aFileID, uint16_t aRecID) {
  DBOneToManyMgr *mgr = aRecID ? DB_Get_OneToManyMgr(aDB) : nullptr;
  OneToManyLine l;
  int32_t at = 0;
  for (int32_t start = 1; mgr && mgr->DBOneToManyMgr_Find_Line(aFileID, start, &l, &at); start = at + 1) {
    cOneToManyFld *fld = OneToManyFld_Of(aDB->DB_Get_Fld(l.mFileID, l.mFldID));
    uint16_t owner = fld ? Lrbfsave_Stored_Owner(aDB, aFileID, aRecID, l.mFileID) : 0;
    int32_t line = owner ? fld->OneToManyFld_Find_RecID(owner, aRecID) : 0;
    cVLT *list = line ? fld->OneToManyFld_Load_Lines(owner, nullptr, 2, 0) : nullptr;
    if (!list) continue;
    list->VLT_Delete_Line(line);
    fld->OneToManyFld_Save_Lines(owner, list, false);
    Disp_Obj(list);
  }
}
}  // namespace

bool cLRBf::LRBf_Is_Changed() {
  for (int32_t i = 1; i <= LRBf_Num_Files(); ++i) {
    cRBf *rbf = LRBf_Get_RBf(LRBf_FileID_At(i));
    if (rbf && rbf->RBf_Has_Changes()) return true;
  }
  return false;
}

void cLRBf::LRBf_Set_Changed(uint16_t aFileID) {
  for (int32_t i = 1; i <= LRBf_Num_Files(); ++i) {
    uint16_t fid = LRBf_FileID_At(i);
    cRBf *rbf = LRBf_Get_RBf(fid);
    if (rbf && (aFileID == 0 || fid == aFileID)) rbf->RBf_Set_Rec_Changed();
  }
}

void cLRBf::LRBf_Set_Delete(bool aFlag) {
  mDelete = aFlag;
  if (aFlag && !LRBf_Is_Changed()) LRBf_Set_Changed(0);
}

// With aUnlink a Link field is emptied through its linked file, which
// empties that buffer instead of marking its record for deletion.
void cLRBf::LRBf_Mark_Delete(bool aUnlink) {
  for (int32_t i = 1; i <= LRBf_Num_Files(); ++i) {
    uint16_t fid = LRBf_FileID_At(i);
    cRBf *rbf = LRBf_Get_RBf(fid);
    for (int32_t id = 1; rbf && rbf->mVals && id <= rbf->mVals->mNumBlks && id <= DB_Max_ID; ++id) {
      uint16_t fld = static_cast<uint16_t>(id);
      if (rbf->RBf_Get_FldValRef(fld, true).mLen == 0) continue;
      cLinkFld *link = aUnlink ? DBFile_As_LinkFld(rbf->RBf_Get_Fld(fld)) : nullptr;
      if (link && LRBf_Get_RBf(link->mLinkFileID)) LRBf_Set_CurRec(link->mLinkFileID, 0, true);
      else rbf->RBf_Clear_FldVal(fld);
    }
  }
  LRBf_Set_Delete(true);
}

cVLT *cLRBf::LRBf_Get_Affected_RecIDs(uint16_t aFileID) {
  return mAffRecs && mDB ? mDB->DB_Get_File_RecIDs(aFileID, mAffRecs) : nullptr;
}

void cLRBf::Add_Changed_Flds(cRBf *aRBf) {
  for (int32_t i = 1; mDB && mAffVals && i <= aRBf->mChanged->mNumLines; ++i) {
    uint16_t fld = 0;
    aRBf->mChanged->VLT_Get_Line(i, &fld);
    mDB->DB_Add_AffFld(aRBf->mFileID, fld, mAffVals);
  }
}

void cLRBf::LRBf_Collect_Affected_Flds() {
  if (!mAffVals) mAffVals = FldPair_New_List();
  if (!mAffVals) return;
  mAffVals->VLT_Set_NumLines(0);
  for (int32_t i = 1; i <= LRBf_Num_Files(); ++i) {
    cRBf *rbf = LRBf_Get_RBf(LRBf_FileID_At(i));
    if (rbf) Add_Changed_Flds(rbf);
  }
}

void cLRBf::LRBf_Disp_Affected() {
  Disp_Obj(mAffVals);
  Disp_Obj(mAffRecs);
  mAffVals = nullptr;
  mAffRecs = nullptr;
}

// A stored record that a deletion took meanwhile (a cascade earlier in this
// save, or another record set) would have its values written under a free
// RecID, for the next new record to take over. It is stored again whole
// under that RecID and linked from its parent again; a buffer that holds
// nothing leaves it deleted. False: nothing is to be stored.
bool cLRBf::Revive_Gone(cRBf *aRBf) {
  uint16_t rec = aRBf->mRecID;
  if (!aRBf->mExists || rec == 0 || !mDB->DB_Is_RecID_Free(aRBf->mFileID, rec)) return true;
  cDBFile *file = aRBf->RBf_Get_File();
  bool revive = !aRBf->RBf_Is_Empty_Except(aRBf->mFileID, 0) && file && file->DBFile_Use_RecID(rec);
  if (revive) {
    aRBf->RBf_Set_Held_Changed();
  } else {
    aRBf->mRecID = 0;
    aRBf->mExists = 0;
  }
  FldValRef link = revive ? FldValRef_Make(nullptr, 0, &rec, 2) : FldValRef{};
  if (aRBf->mParentFileID) LRBf_Put_FldValRef(aRBf->mParentFileID, aRBf->mParentFldID, link);
  return revive;
}

// A new record writes its RecID into the parent's Link field; an existing
// one marks every record that links to it as affected.
ErrCd cLRBf::Save_One(cRBf *aRBf) {
  ErrCd err = Revive_Gone(aRBf) ? aRBf->RBf_Save() : 0;
  if (aRBf->mFileID == mBaseFileID) mBaseRecID = aRBf->mRecID;
  Add_Changed_Flds(aRBf);
  if (aRBf->mRecID == 0) return err;
  if (!aRBf->mExists) {
    uint16_t rec = aRBf->mRecID;
    if (aRBf->mParentFileID) LRBf_Put_FldValRef(aRBf->mParentFileID, aRBf->mParentFldID, FldValRef_Make(nullptr, 0, &rec, 2));
    mDB->DB_Add_RecTbl(aRBf->mFileID, rec, mAffRecs);
  } else {
    mDB->DB_Collect_LinkedBy_Recs(aRBf->mFileID, aRBf->mRecID, mAffRecs);
  }
  return err;
}

// Each deletion gets a records table of its own: a record that an earlier
// deletion of this save only unlinked is in the affected records already,
// and the database would take it as deleted. Its records join the save's.
void cLRBf::Delete_One(cRBf *aRBf) {
  aRBf->RBf_Delete();
  if (aRBf->mFileID == mBaseFileID) mBaseRecID = 0;
  Add_Changed_Flds(aRBf);
  cObjVLT *recs = mDB->DB_New_RecTbl();
  if (!mDB->DB_Is_RecID_Free(aRBf->mFileID, aRBf->mKeptRecID)) Lrbfsave_Unlist(mDB, aRBf->mFileID, aRBf->mKeptRecID);
  mDB->DB_Delete_Rec(aRBf->mFileID, aRBf->mKeptRecID, recs, mAffVals, nullptr);
  for (int32_t fid = 1; recs && fid <= recs->mNumLines; ++fid) {
    cVLT *ids = mDB->DB_Get_File_RecIDs(static_cast<uint16_t>(fid), recs);
    for (int32_t i = 1; ids && i <= ids->mNumLines; ++i) {
      uint16_t rec = 0;
      ids->VLT_Get_Line(i, &rec);
      mDB->DB_Add_RecTbl(static_cast<uint16_t>(fid), rec, mAffRecs);
    }
  }
  Disp_Obj(recs);
  if (aRBf->mParentFileID) LRBf_Put_FldValRef(aRBf->mParentFileID, aRBf->mParentFldID, FldValRef{});
}

void cLRBf::LRBf_Reset_States() {
  LRBf_Set_Delete(false);
  for (int32_t i = 1; i <= LRBf_Num_Files(); ++i) {
    cRBf *rbf = LRBf_Get_RBf(LRBf_FileID_At(i));
    if (!rbf) continue;
    rbf->mExists = rbf->mRecID != 0 && !mDB->DB_Is_RecID_Free(rbf->mFileID, rbf->mRecID);
    rbf->mDeleted = 0;
    rbf->RBf_Keep_RecID();
  }
}

void cLRBf::New_Affected() {
  LRBf_Disp_Affected();
  mAffRecs = mSpareRecs ? mSpareRecs : mDB->DB_New_RecTbl();
  mAffVals = mSpareVals ? mSpareVals : FldPair_New_List();
  mSpareRecs = nullptr;
  mSpareVals = nullptr;
}

// The tables the save ends with (a hook may have replaced them) are kept
// empty; each file's records table goes, as a new save expects none.
void cLRBf::Keep_Affected() {
  if (!mSpareRecs && mAffRecs) {
    mAffRecs->VLT_Disp_Lines();
    std::swap(mSpareRecs, mAffRecs);
  }
  if (!mSpareVals && mAffVals) {
    mAffVals->VLT_Set_NumLines(0);
    std::swap(mSpareVals, mAffVals);
  }
  LRBf_Disp_Affected();
}

// The first buffer that cannot be stored ends the saving: it and the
// buffers after it keep their changes, and the save answers false.
bool cLRBf::LRBf_Save_If_Changed() {
  if (!LRBf_Is_Changed()) return true;
  if (!mDB || !LRBf_Can_Save()) return false;
  LRBf_Before_Save();
  New_Affected();
  ErrCd first = 0;
  for (int32_t i = LRBf_Num_Files(); i >= 1 && !first; --i) {
    cRBf *rbf = LRBf_Get_RBf(LRBf_FileID_At(i));
    if (!rbf || !rbf->RBf_Has_Changes()) continue;
    if (mDelete || (!mKeepEmpty && rbf->RBf_Is_Empty())) Delete_One(rbf);
    else first = Save_One(rbf);
    if (!first) rbf->RBf_Clear_Changed();
  }
  LRBf_Update_Rpts();
  Keep_Affected();
  if (!mKeepState) LRBf_Reset_States();
  LRBf_After_Save();
  if (first) mErr = first;
  return first == 0;
}

// New records of a child file go to the end of their owner's list.
void cLRBf::LRBf_Update_OneToMany() {
  DBOneToManyMgr *mgr = DB_Get_OneToManyMgr(mDB);
  for (int32_t i = LRBf_Num_Files(); mgr && i >= 1; --i) {
    uint16_t fid = LRBf_FileID_At(i);
    OneToManyLine l;
    int32_t at = 0;
    for (int32_t start = 1; mgr->DBOneToManyMgr_Find_Line(fid, start, &l, &at); start = at + 1) {
      cRBf *child = LRBf_Get_RBf(fid), *owner = LRBf_Get_RBf(l.mFileID);
      cOneToManyFld *fld = OneToManyFld_Of(mDB->DB_Get_Fld(l.mFileID, l.mFldID));
      if (!child || !owner) continue;
      if (!child->mExists && child->mRecID != 0) {
        Bug_Str_Long("Add new Record: ", child->mRecID);
        if (fld && owner->mRecID) fld->OneToManyFld_Set_RecID(owner->mRecID, 0, child->mRecID);
      } else if (child->mDeleted) {
        Bug_Str_Long("Delete old Record: ", child->mKeptRecID);
      }
    }
  }
}

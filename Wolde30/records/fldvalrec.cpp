// The field value record and the form's record with its child buffers.
#include "fldvalrec.h"

#include "bug.h"
#include "db.h"
#include "dbfile.h"
#include "fldobj.h"
#include "imdb.h"
#include "imfld.h"
#include "link.h"
#include "lrbf.h"
#include "onetomanybftbl.h"
#include "watch.h"

// ---- the record ----------------------------------------------------------------------------

void cFldValRec::Obj_Dispose() {
  Disp_Obj(mLRBf);
  mLRBf = nullptr;
  Disp_Obj(mFldTbl);
  mFldTbl = nullptr;
  cObj::Obj_Dispose();
}

void cFldValRec::FldValRec_Set_File(uint16_t aFileID) {
  if (mFldTbl) mFldTbl->VLT_Set_NumLines(0);
  if (!mDB) return;
  cVLT *tbl = mDB->DB_Build_FldTbl(mFldTbl, 0, aFileID, 1, 0, true, 1, nullptr);
  mFldTbl = static_cast<cFldRefTbl *>(tbl);
  if (mFldTbl) mFldTbl->mFileID = aFileID;
}

// A record the user emptied stays until the form deletes it.
bool cFldValRec::FldValRec_Make_LRBf() {
  if (!mDB || mLRBf) return mLRBf != nullptr;
  mLRBf = LRBf_Setup(new cLRBf, mDB, FldValRec_FileID());
  if (!mLRBf) return false;
  mLRBf->mKeepEmpty = 1;
  return true;
}

void cFldValRec::FldValRec_Set_Rec(uint16_t aRecID) {
  if (!mDB || !FldValRec_Make_LRBf()) return;
  // A new record had the default values put by LRBf_New_Rec already.
  if (!aRecID) {
    mLRBf->LRBf_New_Rec(false);
    return;
  }
  mLRBf->LRBf_Set_BaseRec(aRecID);
  mLRBf->LRBf_Apply_DfltVals(false, 0);
}

bool cFldValRec::FldValRec_Store() { return !mLRBf || mLRBf->LRBf_Save_If_Changed(); }

bool cFldValRec::FldValRec_Mark_Deleted() {
  if (mLRBf) mLRBf->LRBf_Mark_Delete(true);
  return true;
}

uint16_t cFldValRec::FldValRec_RecID() const { return mLRBf ? mLRBf->mBaseRecID : 0; }

cFld *cFldValRec::FldValRec_Get_Fld(int32_t aLine) {
  FileFldPair p = VLT_Get_FileFld(mFldTbl, aLine);
  return mDB && p.mFileID ? mDB->DB_Get_Fld(p.mFileID, p.mFldID) : nullptr;
}

int32_t cFldValRec::FldValRec_Find_Line(uint16_t aFileID, uint16_t aFldID) {
  int32_t line = 0;
  return FldRefTbl_Find(mFldTbl, aFileID, aFldID, &line) ? line : NilLong;
}

// ---- the form's record ----------------------------------------------------------------------

void cFldValFm::Obj_Dispose() {
  Watch_Drop(this);
  Disp_Obj(mSubBfs);
  mSubBfs = nullptr;
  cFldValRec::Obj_Dispose();
}

cFldValFm *FldValFm_New(cFldValFm *aStorage, cObj *aOwner, cDB *aDB, uint16_t aFileID, uint16_t aRecID) {
  cFldValFm *rec = static_cast<cFldValFm *>(Obj_Finish_New(aStorage));
  if (!rec) return nullptr;
  rec->mOwner = aOwner;
  rec->mDB = aDB;
  rec->FldValRec_Set_File(aFileID);
  rec->FldValRec_Set_Rec(aRecID);
  if (!rec->mFldTbl || !rec->mLRBf) {
    Disp_Obj(rec);
    return nullptr;
  }
  return rec;
}

namespace {
// A special field deleted (Define Fields, another form's Delete Field) or
// replaced while the record holds its children: its FldID may be reused.
void FldValFm_Special_Fld_Gone(void *aRec, const void *aFld, uint32_t, int16_t aEvt) {
  if (aEvt == WatchEvt_Gone)
    static_cast<cFldValFm *>(aRec)->FldValFm_Drop_SubBfTbl(static_cast<const cFld *>(aFld)->mFldID);
}

// The same for a plain field whose value the record holds.
void FldValFm_Plain_Fld_Gone(void *aRec, const void *aFld, uint32_t, int16_t aEvt) {
  if (aEvt == WatchEvt_Gone) static_cast<cFldValFm *>(aRec)->FldValFm_Drop_FldVal(static_cast<const cFld *>(aFld));
}
}  // namespace

void cFldValFm::FldValFm_Watch_Fld(cFld *aFld) {
  if (aFld && mLRBf) Watch_Add(this, aFld, 0, FldValFm_Plain_Fld_Gone);
}

void cFldValFm::FldValFm_Drop_FldVal(const cFld *aFld) {
  cRBf *buf = aFld->mFile && mLRBf ? mLRBf->LRBf_Get_RBf(aFld->mFile->mFileID) : nullptr;
  if (!buf) return;
  buf->RBf_Put_FldValRef(aFld->mFldID, FldValRef{});
  buf->RBf_Unset_Changed(aFld->mFldID);
}

cOneToManyRecBfTbl *cFldValFm::FldValFm_Get_SubBfTbl(cFld *aFld, bool aCreate) {
  if (!aFld || !IMFld_Is_Special_Type(aFld->mFldType) || !mDB) return nullptr;
  if (!mSubBfs && aCreate) mSubBfs = OneToManyBfTbl_New(new cOneToManyBfTbl, mDB, FldValRec_FileID());
  if (!mSubBfs) return nullptr;
  cOneToManyRecBfTbl *list = mSubBfs->OneToManyBfTbl_Get_FldTbl(aFld->mFldID, FldValRec_RecID(), aCreate);
  if (list) Watch_Add(this, aFld, 0, FldValFm_Special_Fld_Gone);
  return list;
}

void cFldValFm::FldValFm_Drop_SubBfTbl(uint16_t aFldID) {
  for (int32_t i = 1; mSubBfs && i <= mSubBfs->mNumLines; ++i) {
    if (mSubBfs->OneToManyBfTbl_Key(i) != aFldID) continue;
    cOneToManyRecBfTbl *list = mSubBfs->OneToManyBfTbl_List(i);
    mSubBfs->VLT_Delete_Line(i);
    Disp_Obj(list);
    return;
  }
}

cOneToManyRecBfTbl *cFldValFm::FldValFm_Get_SubBfTbl_Of(uint16_t aFldID, bool aCreate) {
  return FldValFm_Get_SubBfTbl(mDB ? mDB->DB_Get_Fld(FldValRec_FileID(), aFldID) : nullptr, aCreate);
}

bool cFldValFm::FldValFm_Get_SubFldVal_Str(uint16_t aFileID, uint16_t aFldID, cStr *aOut, int32_t aChild) {
  aOut->Str_Clear();
  cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(mDB, aFileID);
  if (!owner) return false;
  cOneToManyRecBfTbl *list = FldValFm_Get_SubBfTbl(owner, false);
  if (list) {
    list->OneToManyBfTbl_Get_FldVal_Str(aChild, aFldID, aOut);
    return true;
  }
  uint16_t rec = owner->OneToManyFld_Get_RecID(FldValRec_RecID(), aChild);
  if (rec) mDB->DB_Get_FldVal_Str(aFileID, aFileID, aFldID, rec, nullptr, aOut);
  return true;
}

cHyperlinkFld *cFldValFm::Link_Fld(uint16_t aFileID, uint16_t aFldID) {
  cFld *fld = mDB && mLRBf ? mDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  return fld && fld->mFldType == FldType_Hyperlink ? static_cast<cHyperlinkFld *>(fld) : nullptr;
}

cOneToManyRecBfTbl *cFldValFm::Children_In(uint16_t aFileID) {
  cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(mDB, aFileID);
  const bool ours = owner && owner->mFile && owner->mFile->mFileID == FldValRec_FileID();
  return ours ? FldValFm_Get_SubBfTbl(owner, true) : nullptr;
}

cLRBf *cFldValFm::Value_LRBf(uint16_t aFileID, int32_t aChild, bool aCreate) {
  if (aFileID == FldValRec_FileID()) return aChild == 0 ? mLRBf : nullptr;
  cOneToManyRecBfTbl *list = Children_In(aFileID);
  if (!list || aChild < 1 || aChild > list->mNumLines + (aCreate ? 1 : 0)) return nullptr;
  if (aCreate && !list->OneToManyBfTbl_Get_Line(aChild, true)) return nullptr;
  return list->OneToManyBfTbl_Get_LRBf(aChild, true);
}

cLink *cFldValFm::FldValFm_Get_Link(uint16_t aFileID, uint16_t aFldID, int32_t aChild) {
  cHyperlinkFld *fld = Link_Fld(aFileID, aFldID);
  if (!fld) return nullptr;
  cLRBf *buf = Value_LRBf(aFileID, aChild, false);
  cObj *obj = nullptr;
  if (buf) {
    obj = HyperlinkFld_Get_Link(fld, buf, aFileID, aFldID, true);
  } else if (aFileID != FldValRec_FileID()) {
    // The extra line: a link that is a child only once it is stored.
    cOneToManyRecBfTbl *list = Children_In(aFileID);
    if (list && aChild == list->mNumLines + 1) obj = Obj_Finish_New(fld->ObjectFld_New_Obj());
  }
  auto *link = dynamic_cast<cLink *>(obj);
  if (!link) Disp_Obj(obj);
  return link;
}

bool cFldValFm::FldValFm_Put_Link(uint16_t aFileID, uint16_t aFldID, int32_t aChild, cLink *aLink, bool aTell) {
  cHyperlinkFld *fld = aLink ? Link_Fld(aFileID, aFldID) : nullptr;
  if (!fld || !IMDB_Can_Edit_Fld(mDB, fld, aTell)) return false;
  cLRBf *buf = Value_LRBf(aFileID, aChild, true);
  cLink *copy = buf ? aLink->Link_Clone() : nullptr;
  if (!copy || !buf->LRBf_Put_FldObj(aFileID, aFldID, copy)) {
    Disp_Obj(copy);
    return false;
  }
  if (aFileID == FldValRec_FileID()) FldValFm_Watch_Fld(fld);
  FldValFm_Set_Changed();
  return true;
}

bool cFldValFm::FldValFm_Renew(uint16_t aRecID) {
  Watch_Drop(this);
  Disp_Obj(mSubBfs);
  mSubBfs = nullptr;
  if (!mLRBf) return false;
  mLRBf->LRBf_Clear_All();
  mLRBf->mDelete = 0;
  FldValRec_Set_Rec(aRecID);
  return true;
}

void cFldValFm::FldValFm_Set_Changed() {
  if (mLRBf) mLRBf->LRBf_Set_Changed(FldValRec_FileID());
}

// Only the base buffers start new records: the records they link to stay
// the same records. As any new record, the copy takes every default value
// over the copied one (a serial number its own next number); the linked
// records, which exist, keep theirs.
static void Start_New_Rec(cLRBf *aSet, bool aFlag) {
  cRBf *rbf = aSet ? aSet->LRBf_Get_RBf(aSet->mBaseFileID) : nullptr;
  if (!rbf) return;
  rbf->RBf_New();
  aSet->mBaseRecID = 0;
  aSet->LRBf_Apply_DfltVals(true, 0);
  if (aFlag) aSet->LRBf_Set_Changed(aSet->mBaseFileID);
}

void cFldValFm::FldValFm_Make_Copy(bool aFlag) {
  for (int32_t line = 1; mFldTbl && line <= mFldTbl->mNumLines; ++line) {
    cOneToManyRecBfTbl *list = FldValFm_Get_SubBfTbl(FldValRec_Get_Fld(line), false);
    for (int32_t i = 1; list && i <= list->mNumLines; ++i) {
      Start_New_Rec(list->OneToManyBfTbl_Get_LRBf(i, true), aFlag);
      if (aFlag) list->OneToManyBfTbl_Clear_RecID(i);
    }
  }
  Start_New_Rec(mLRBf, aFlag);
}

bool cFldValFm::FldValFm_Store_Subs() {
  if (!mSubBfs || !mLRBf) return true;
  cRBf *rbf = mLRBf->LRBf_Get_RBf(FldValRec_FileID());
  if (!rbf || rbf->mDeleted || FldValRec_RecID() == 0) return true;
  return mSubBfs->OneToManyBfTbl_Commit(FldValRec_RecID());
}

bool cFldValFm::FldValFm_Put_FldVal_Str(uint16_t aFileID, uint16_t aFldID, int32_t aChild, const cStr *aText) {
  cFld *fld = mDB ? mDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (!fld || !mLRBf) return false;
  if (aFileID != FldValRec_FileID()) {
    cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(mDB, aFileID);
    cOneToManyRecBfTbl *list = owner ? FldValFm_Get_SubBfTbl(owner, true) : nullptr;
    if (!list || aChild < 1) return true;
    const int32_t had = list->mNumLines;
    if (!list->OneToManyBfTbl_Get_Line(aChild, true)) return true;
    bool ok = list->OneToManyBfTbl_Put_FldVal_Str(aChild, aFldID, aText);
    // A refused text makes no line: the lines made for it go again.
    if (!ok && aChild > had) {
      while (list->mNumLines > had) list->OneToManyBfTbl_Delete_Line(list->mNumLines);
      return false;
    }
    FldValFm_Set_Changed();
    IMDB_VDate_SubFld_LRBf(mDB, aFileID, aFldID, list->OneToManyBfTbl_Get_LRBf(aChild, true), false);
    return ok;
  }
  if (IMFld_Is_Special_Type(fld->mFldType)) {
    Bug_Assert(false, "False", "Passed a OneToMany field here-want revlink flds", "fldvalfm", __LINE__);
    return true;
  }
  FldValFm_Watch_Fld(fld);
  return mLRBf->LRBf_Put_FldVal_Str(aFileID, aFldID, nullptr, aText);
}

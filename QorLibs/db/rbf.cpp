// Record buffers: loading, values, change marks, saving, deleting and the
// stream with the objects of Object and Hyperlink fields.
#include "rbf.h"

#include <cstring>
#include <utility>

#include "dbfile.h"
#include "fldlink.h"
#include "fldobj.h"
#include "fldvar.h"
#include "rwbf.h"

namespace {
template <typename T> T Blk_As(cBlkTbl *aVals, uint16_t aFldID, T aNil) {
  uint8_t *addr = nullptr;
  int32_t len = 0;
  T v = aNil;
  if (aVals && aVals->BlkTbl_Get_Blk(aFldID, false, nullptr, &addr, &len) && len == static_cast<int32_t>(sizeof v))
    memcpy(&v, addr, sizeof v);
  return v;
}

int32_t Blk_Len(cBlkTbl *aVals, int32_t aBlk) {
  int32_t len = 0;
  if (aVals) aVals->BlkTbl_Get_Blk(aBlk, false, nullptr, nullptr, &len);
  return len;
}
}  // namespace

cRBf *RBf_Setup(cRBf *aStorage, cDB *aDB, uint16_t aFileID, uint16_t aParentFileID, uint16_t aParentFldID) {
  cRBf *rbf = static_cast<cRBf *>(Obj_Finish_New(aStorage));
  if (!rbf) return nullptr;
  rbf->mDB = aDB;
  rbf->mFileID = aFileID;
  rbf->mParentFileID = aParentFileID;
  rbf->mParentFldID = aParentFldID;
  return rbf;
}

void cRBf::Obj_Init() {
  mVals = BlkTbl_New(new cBlkTbl);
  mChanged = VLT_New(new cVLT, 2);
  if (!mVals || !mChanged) mErr = ErrStream;
}

cObj *cRBf::Obj_ClearErr() {
  mDB = nullptr;
  mVals = nullptr;
  mChanged = nullptr;
  return cObj::Obj_ClearErr();
}

void cRBf::Obj_Dispose() {
  Disp_Objs(true);
  Disp_Obj(mVals);
  Disp_Obj(mChanged);
  mVals = nullptr;
  mChanged = nullptr;
  cObj::Obj_Dispose();
}

cDBFile *cRBf::RBf_Get_File() { return mDB ? mDB->DB_Get_File(mFileID) : nullptr; }

cFld *cRBf::RBf_Get_Fld(uint16_t aFldID) {
  cDBFile *file = RBf_Get_File();
  return file ? file->DBFile_Get_Fld(aFldID) : nullptr;
}

cObj *cRBf::Blk_Obj(uint16_t aFldID) { return Blk_As<cObj *>(mVals, aFldID, nullptr); }

// The objects the buffer owns; with aKeepStored an object that is the very
// one stored for the record stays (it was never the buffer's).
void cRBf::Disp_Objs(bool aKeepStored) {
  cDBFile *file = RBf_Get_File();
  int32_t last = file && file->mFldSrv ? file->mFldSrv->mLastID : 0;
  for (int32_t id = 1; mVals && id <= last && id <= mVals->mNumBlks; ++id) {
    cObjectFld *fld = ObjectFld_Of(file->DBFile_Get_Fld(static_cast<uint16_t>(id)));
    cObj *obj = fld ? Blk_Obj(static_cast<uint16_t>(id)) : nullptr;
    if (!obj) continue;
    mVals->BlkTbl_Empty_Blk(id);
    if (aKeepStored) fld->ObjectFld_Disp_Temp(mRecID, FldValRef_Of_Obj(&obj));
    else Disp_Obj(obj);
  }
}

// ---- loading and clearing ---------------------------------------------------------------

void cRBf::RBf_Clear() {
  Disp_Objs(true);
  mRecID = 0;
  mExists = 0;
  mReserved = 0;
  mKeptRecID = 0;
  if (mVals) mVals->BlkTbl_Clear();
  RBf_Clear_Changed();
}

// A RecID of 0 is no record: it never counts as stored.
void cRBf::RBf_Load(uint16_t aRecID) {
  RBf_Clear();
  mRecID = aRecID;
  mExists = aRecID != 0 && !(mDB && mDB->DB_Is_RecID_Free(mFileID, aRecID));
  cDBFile *file = RBf_Get_File();
  int32_t last = aRecID && file && file->mFldSrv ? file->mFldSrv->mLastID : 0;
  // Fields are objects of the field server's table: past its last line there
  // are none, whatever last ID a document claims.
  cObjVLT *fields = last ? file->mFldSrv->mIOT : nullptr;
  if (!fields || fields->mNumLines < last) last = fields ? fields->mNumLines : 0;
  for (int32_t id = 1; id <= last && id <= DB_Max_ID; ++id) {
    cFld *fld = file->DBFile_Get_Fld(static_cast<uint16_t>(id));
    if (!fld || fld->Fld_Is_Computed() || !RBf_Use_Fld(file, fld)) continue;
    FldValRef ref = fld->Fld_Get_Val(aRecID, true);
    cObjectFld *objFld = ObjectFld_Of(fld);
    if (objFld) {
      cObj *copy = objFld->ObjectFld_Clone_Ref(ref);
      if (copy && RBf_Put_FldObj(static_cast<uint16_t>(id), copy) != 0) Disp_Obj(copy);
      continue;
    }
    RBf_Put_FldValRef(static_cast<uint16_t>(id), ref);
  }
}

void cRBf::RBf_New() {
  mRecID = 0;
  mExists = mDeleted = mReserved = 0;
  mKeptRecID = 0;
  RBf_Clear_Changed();
  RBf_Set_Held_Changed();
}

void cRBf::RBf_Set_Held_Changed() {
  for (int32_t id = 1; mVals && id <= mVals->mNumBlks && id < RBf_Rec_Changed; ++id)
    if (Blk_Len(mVals, id) > 0) RBf_Set_Changed(static_cast<uint16_t>(id));
}

// ---- values -----------------------------------------------------------------------------

// A computed field is not held: a Reverse Link's reference counts records
// and points at its work table, no bytes a buffer could copy. Its value is
// computed for the buffer's record when asked.
FldValRef cRBf::RBf_Get_FldValRef(uint16_t aFldID, bool aNilAsEmpty) {
  cFld *fld = RBf_Get_Fld(aFldID);
  if (fld && fld->Fld_Is_Computed()) return fld->Fld_Get_Val(mRecID, aNilAsEmpty);
  if (!fld || !mVals) return FldValRef{};
  int32_t offset = 0, len = 0;
  uint8_t *addr = nullptr;
  mVals->BlkTbl_Get_Blk(aFldID, false, &offset, &addr, &len);
  if (len <= 0) {
    if (aNilAsEmpty || !fld->Fld_Get_NilPtr()) return FldValRef{};
    return FldValRef_Make(nullptr, 0, fld->Fld_Get_NilPtr(), fld->Fld_Get_ValSize());
  }
  FldValRef ref = FldValRef_Make(mVals->mData, offset, addr, len);
  return aNilAsEmpty && fld->Fld_Is_Nil(ref) ? FldValRef{} : ref;
}

ErrCd cRBf::RBf_Put_FldValRef(uint16_t aFldID, const FldValRef &aRef) {
  if (!mVals || aFldID == 0) return ErrStream;
  cObjectFld *objFld = ObjectFld_Of(RBf_Get_Fld(aFldID));
  cObj *old = objFld ? Blk_Obj(aFldID) : nullptr;
  if (old && old == FldValRef_Get_Obj(aRef)) return 0;
  bool ok = mVals->BlkTbl_Set_Blk(aFldID, true, aRef.mBlock, aRef.mOffset, aRef.mBlock ? nullptr : aRef.mPtr,
                                  aRef.mLen > 0 ? aRef.mLen : 0);
  if (!ok) return mErr = ErrStream;
  Disp_Obj(old);
  return 0;
}

void cRBf::RBf_Clear_FldVal(uint16_t aFldID) {
  RBf_Put_FldValRef(aFldID, FldValRef{});
  RBf_Set_Changed(aFldID);
}

ErrCd cRBf::RBf_Put_FldObj(uint16_t aFldID, cObj *aObj) {
  if (!ObjectFld_Of(RBf_Get_Fld(aFldID))) return ErrStream;
  return RBf_Put_FldValRef(aFldID, aObj ? FldValRef_Of_Obj(&aObj) : FldValRef{});
}

cObj *cRBf::RBf_Get_FldObj(uint16_t aFldID) {
  cObjectFld *fld = ObjectFld_Of(RBf_Get_Fld(aFldID));
  return fld ? fld->ObjectFld_Clone_Obj(Blk_Obj(aFldID)) : nullptr;
}

// Object values are cloned: no object is ever owned by two buffers.
void cRBf::RBf_Copy_Vals(cRBf *aTarget, bool aMark) {
  cDBFile *file = aTarget ? RBf_Get_File() : nullptr;
  int32_t last = file && file->mFldSrv ? file->mFldSrv->mLastID : 0;
  for (int32_t id = 1; id <= last && id <= DB_Max_ID; ++id) {
    uint16_t fldID = static_cast<uint16_t>(id);
    FldValRef ref = RBf_Get_FldValRef(fldID, true);
    if (ref.mLen == 0) continue;
    cObjectFld *objFld = ObjectFld_Of(file->DBFile_Get_Fld(fldID));
    if (objFld) {
      cObj *copy = objFld->ObjectFld_Clone_Ref(ref);
      if (copy && aTarget->RBf_Put_FldObj(fldID, copy) != 0) Disp_Obj(copy);
    } else {
      aTarget->RBf_Put_FldValRef(fldID, ref);
    }
    if (aMark) aTarget->RBf_Set_Changed(fldID);
  }
}

int32_t cRBf::RBf_Get_Long(uint16_t aFldID) { return Blk_As<int32_t>(mVals, aFldID, NilLong); }
int16_t cRBf::RBf_Get_Short(uint16_t aFldID) { return Blk_As<int16_t>(mVals, aFldID, NilShort); }
double cRBf::RBf_Get_Double(uint16_t aFldID) { return Blk_As<double>(mVals, aFldID, NilDouble); }
uint16_t cRBf::RBf_Get_RecID(uint16_t aFldID) { return Blk_As<uint16_t>(mVals, aFldID, 0); }

// ---- change marks -----------------------------------------------------------------------------

void cRBf::RBf_Set_Changed(uint16_t aFldID) { VLT_Add_U16_Set(mChanged, aFldID); }

void cRBf::RBf_Unset_Changed(uint16_t aFldID) {
  if (mChanged) mChanged->VLT_Find_Delete(2, &aFldID, KeyKind_UShort, 0, 1, nullptr);
}

void cRBf::RBf_Clear_Changed() {
  if (mChanged) mChanged->VLT_Set_NumLines(0);
}

bool cRBf::RBf_Is_Changed(uint16_t aFldID) { return VLT_Has_U16(mChanged, aFldID); }

bool cRBf::Holds_Vals(uint16_t aExcept) {
  for (int32_t id = 1; mVals && id <= mVals->mNumBlks; ++id)
    if (id != aExcept && Blk_Len(mVals, id) > 0) return true;
  return false;
}

bool cRBf::RBf_Is_Empty_Except(uint16_t aFileID, uint16_t aFldID) {
  return !Holds_Vals(aFileID == mFileID ? aFldID : 0);
}

// A record that holds nothing, or that lacks the record its dependent Link
// field needs, cannot exist.
bool cRBf::RBf_Is_Empty() {
  if (!Holds_Vals(0)) return true;
  cDBFile *file = RBf_Get_File();
  int32_t last = file && file->mFldSrv ? file->mFldSrv->mLastID : 0;
  for (int32_t id = 1; id <= last && id <= DB_Max_ID; ++id) {
    cLinkFld *link = DBFile_As_LinkFld(file->DBFile_Get_Fld(static_cast<uint16_t>(id)));
    if (link && link->mDependent && RBf_Get_FldValRef(static_cast<uint16_t>(id), true).mLen == 0) return true;
  }
  return false;
}

// ---- saving and deleting ------------------------------------------------------------------------

ErrCd cRBf::RBf_Save() {
  cDBFile *file = RBf_Get_File();
  if (!RBf_Has_Changes() || !file) return 0;
  bool isNew = !mExists;
  if (isNew) {
    if (mRecID == 0 || !file->DBFile_Is_RecID_Free(mRecID, nullptr)) {
      uint16_t id = file->DBFile_New_RecID();
      if (id == 0) return mErr = file->mErr ? file->mErr : ErrNoFreeID;
      mRecID = id;
    } else if (!file->DBFile_Use_RecID(mRecID)) {
      return mErr = ErrNoFreeID;
    }
  }
  ErrCd first = 0;
  for (int32_t line = 1; line <= mChanged->mNumLines; ++line) {
    uint16_t id = 0;
    mChanged->VLT_Get_Line(line, &id);
    cFld *fld = id == RBf_Rec_Changed ? nullptr : file->DBFile_Get_Fld(id);
    if (!fld) continue;
    FldValRef ref = RBf_Get_FldValRef(id, false);
    cObjectFld *objFld = ObjectFld_Of(fld);
    ErrCd err = objFld ? objFld->ObjectFld_Put_Copy(mRecID, ref) : mDB->DB_Put_FldVal(mFileID, id, mRecID, ref);
    if (err && !first) first = err;
    if (isNew) fld->Fld_Step_DfltVal();
  }
  return mErr = first;
}

void cRBf::RBf_Delete() {
  cDBFile *file = RBf_Get_File();
  int32_t last = file && file->mFldSrv ? file->mFldSrv->mLastID : 0;
  for (int32_t id = 1; id <= last && id <= DB_Max_ID; ++id)
    if (file->DBFile_Get_Fld(static_cast<uint16_t>(id))) RBf_Clear_FldVal(static_cast<uint16_t>(id));
  mRecID = 0;
  mDeleted = 1;
}

// ---- stream ----------------------------------------------------------------------------------------

ErrCd cRBf::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  const uint16_t head[] = {mFileID, mRecID};
  for (uint16_t v : head)
    if (!err) err = aBuf->RWBf_Put_UShort(v);
  const uint8_t flags[] = {mExists, mDeleted, mReserved};
  for (uint8_t f : flags)
    if (!err) err = aBuf->RWBf_Put_UChar(f);
  const uint16_t tail[] = {mParentFileID, mParentFldID, mKeptRecID};
  for (uint16_t v : tail)
    if (!err) err = aBuf->RWBf_Put_UShort(v);
  cBlkTbl *stored = err ? nullptr : BlkTbl_New(new cBlkTbl);
  if (!err && (!stored || !mVals || !mVals->BlkTbl_Copy_To(stored))) err = ErrStream;
  cDBFile *file = RBf_Get_File();
  int32_t last = file && file->mFldSrv ? file->mFldSrv->mLastID : 0;
  for (int32_t id = 1; !err && id <= last && id <= stored->mNumBlks; ++id) {
    const uint32_t present = 1;
    if (ObjectFld_Of(file->DBFile_Get_Fld(static_cast<uint16_t>(id))) && Blk_Obj(static_cast<uint16_t>(id)))
      stored->BlkTbl_Set_Blk(id, true, nullptr, 0, &present, 4);
  }
  if (!err) err = Put_Obj(stored, aBuf);
  Disp_Obj(stored);
  if (!err) err = Put_Obj(mChanged, aBuf);
  for (int32_t id = 1; !err && id <= last && mVals && id <= mVals->mNumBlks; ++id) {
    cObj *obj = ObjectFld_Of(file->DBFile_Get_Fld(static_cast<uint16_t>(id))) ? Blk_Obj(static_cast<uint16_t>(id)) : nullptr;
    if (obj) err = obj->Obj_PutTo_RWBf(aBuf);
  }
  return mErr = err;
}

// Values of a document of the other byte order: each by its field's data
// type, texts character by character.
void cRBf::Swap_Vals() {
  if (mChanged) mChanged->VLT_ByteSwap_Lines("i", nullptr);
  cDBFile *file = RBf_Get_File();
  int32_t last = file && file->mFldSrv ? file->mFldSrv->mLastID : 0;
  for (int32_t id = 1; id <= last && id <= mVals->mNumBlks; ++id) {
    cFld *fld = file->DBFile_Get_Fld(static_cast<uint16_t>(id));
    uint8_t *addr = nullptr;
    int32_t len = 0;
    if (!fld || fld->Fld_Is_ObjVal() || !mVals->BlkTbl_Get_Blk(id, false, nullptr, &addr, &len) || len <= 0) continue;
    int16_t type = fld->Fld_Get_DTyp();
    for (int32_t at = 0; type == DTyp_Text && at + 1 < len; at += 2) std::swap(addr[at], addr[at + 1]);
    if (type != DTyp_Text) Swap_By_Layout_Bounded(addr, addr + len, DTyp_Get_Layout(type), nullptr);
  }
}

// The words read into object blocks are emptied at once; each block gets
// its object's pointer only once the object has been read, so a failed
// read leaves no word that could be taken for an object.
ErrCd cRBf::Get_Objs(cRWBf *aBuf) {
  cDBFile *file = RBf_Get_File();
  int32_t last = file && file->mFldSrv ? file->mFldSrv->mLastID : 0;
  if (last > mVals->mNumBlks) last = mVals->mNumBlks;
  cVLT *wanted = VLT_New(new cVLT, 2);
  if (!wanted) return ErrStream;
  for (int32_t id = 1; id <= last; ++id) {
    if (!ObjectFld_Of(file->DBFile_Get_Fld(static_cast<uint16_t>(id)))) continue;
    bool present = Blk_As<uint32_t>(mVals, static_cast<uint16_t>(id), 0) != 0;
    mVals->BlkTbl_Empty_Blk(id);
    if (present) VLT_Add_U16_Set(wanted, static_cast<uint16_t>(id));
  }
  ErrCd err = 0;
  for (int32_t i = 1; !err && i <= wanted->mNumLines; ++i) {
    uint16_t id = 0;
    wanted->VLT_Get_Line(i, &id);
    cObj *obj = ObjectFld_Of(file->DBFile_Get_Fld(id))->ObjectFld_New_Obj();
    obj = obj ? aBuf->RWBf_Get_Obj(obj) : nullptr;
    if (!obj) err = aBuf->mErr ? aBuf->mErr : ErrStream;
    else if (RBf_Put_FldObj(id, obj) != 0) {
      Disp_Obj(obj);
      err = ErrStream;
    }
  }
  Disp_Obj(wanted);
  return err;
}

ErrCd cRBf::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  Disp_Objs(false);
  cObj::Obj_GetFlds_RWBf(aBuf);
  ErrCd err = aBuf->RWBf_Get_UShort(&mFileID);
  if (!err) err = aBuf->RWBf_Get_UShort(&mRecID);
  uint8_t *flags[] = {&mExists, &mDeleted, &mReserved};
  for (uint8_t *f : flags)
    if (!err) err = aBuf->RWBf_Get_UChar(f);
  uint16_t *tail[] = {&mParentFileID, &mParentFldID, &mKeptRecID};
  for (uint16_t *v : tail)
    if (!err) err = aBuf->RWBf_Get_UShort(v);
  cBlkTbl *vals = err ? nullptr : static_cast<cBlkTbl *>(aBuf->RWBf_Get_Obj(BlkTbl_New(new cBlkTbl)));
  if (!err && !vals) err = aBuf->mErr ? aBuf->mErr : ErrStream;
  if (vals) {
    Disp_Obj(mVals);
    mVals = vals;
  }
  cVLT *changed = err ? nullptr : static_cast<cVLT *>(aBuf->RWBf_Get_Obj(new cVLT));
  if (!err && !changed) err = aBuf->mErr ? aBuf->mErr : ErrStream;
  if (changed && changed->mNumLines == 0) changed->VLT_Set_SizeLine(2);
  if (changed && changed->mSizeLine != 2) err = ErrStream;
  if (changed && !err) {
    Disp_Obj(mChanged);
    mChanged = changed;
  } else {
    Disp_Obj(changed);
  }
  if (!err) err = Get_Objs(aBuf);
  if (!err && aBuf->RWBf_Swapped()) Swap_Vals();
  return mErr = err;
}

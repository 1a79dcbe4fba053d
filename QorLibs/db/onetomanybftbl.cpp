// One-to-many edit buffers: record lists per field of a parent record,
// their lines and record sets, sorting, saving and committing.
#include "onetomanybftbl.h"

#include <cstring>

#include "bug.h"
#include "dbfile.h"
#include "lrbf.h"
#include "onetomanyfld.h"
#include "watch.h"

namespace {
OneToManySortCheck gSortCheck;

struct BfLine {
  uint16_t mKey;
  cObj *mObj;
};

BfLine Line_At(cVLT *aTbl, int32_t aLine) {
  BfLine l = {0, nullptr};
  const uint8_t *p = aTbl->VLT_Get_LinePtr(aLine);
  if (p) {
    memcpy(&l.mKey, p, 2);
    memcpy(&l.mObj, p + 2, sizeof l.mObj);
  }
  return l;
}

bool Line_Put(cVLT *aTbl, int32_t aLine, const BfLine &aLineVal, bool aInsert) {
  uint8_t bytes[OneToManyBf_Line_Size];
  memcpy(bytes, &aLineVal.mKey, 2);
  memcpy(bytes + 2, &aLineVal.mObj, sizeof aLineVal.mObj);
  if (aInsert) return aTbl->VLT_Insert_Line(aLine, bytes);
  if (!aTbl->VLT_Line_Valid(aLine)) return false;
  memcpy(aTbl->VLT_LinePtr_NoCheck(aLine), bytes, sizeof bytes);
  return true;
}
}  // namespace

void OneToManyBfTbl_Set_Sort_Check(OneToManySortCheck aCheck) { gSortCheck = aCheck; }

cOneToManyBfTbl *OneToManyBfTbl_New(cOneToManyBfTbl *aStorage, cDB *aDB, uint16_t aParentFileID) {
  cOneToManyBfTbl *tbl = static_cast<cOneToManyBfTbl *>(VLT_New(aStorage, OneToManyBf_Line_Size));
  if (tbl) {
    tbl->mDB = aDB;
    tbl->mFileID = aParentFileID;
  }
  return tbl;
}

cOneToManyRecBfTbl *OneToManyRecBfTbl_New(cOneToManyRecBfTbl *aStorage, cDB *aDB, uint16_t aParentFileID,
                                          uint16_t aParentRecID, uint16_t aChildFileID) {
  cOneToManyRecBfTbl *tbl = static_cast<cOneToManyRecBfTbl *>(VLT_New(aStorage, OneToManyBf_Line_Size));
  if (tbl) {
    tbl->mDB = aDB;
    tbl->mParentFileID = aParentFileID;
    tbl->mParentRecID = aParentRecID;
    tbl->mChildFileID = aChildFileID;
  }
  return tbl;
}

// ---- the buffer table of a parent record ------------------------------------------------

namespace {
void OneToManyBf_Fld_Gone(void *aTbl, const void *aFld, uint32_t, int16_t aEvt) {
  auto *tbl = static_cast<cOneToManyBfTbl *>(aTbl);
  const auto *fld = static_cast<const cFld *>(aFld);
  if (aEvt != WatchEvt_Gone || !fld->mFile || fld->mFile->mFileID != tbl->mFileID) return;
  for (int32_t i = 1; i <= tbl->mNumLines; ++i) {
    if (tbl->OneToManyBfTbl_Key(i) != fld->mFldID) continue;
    cOneToManyRecBfTbl *list = tbl->OneToManyBfTbl_List(i);
    tbl->VLT_Delete_Line(i);
    Disp_Obj(list);
    return;
  }
}
}  // namespace

void cOneToManyBfTbl::Obj_Dispose() {
  Watch_Drop(this);
  cVLT::Obj_Dispose();
}

void cOneToManyBfTbl::VLT_Disp_Lines() {
  for (int32_t i = 1; i <= mNumLines; ++i) {
    Bug_Str_Long("cOneToManyBfTbl - Disp Line - ", i);
    BfLine l = Line_At(this, i);
    Line_Put(this, i, {l.mKey, nullptr}, false);
    Disp_Obj(l.mObj);
  }
  mNumLines = 0;
}

uint16_t cOneToManyBfTbl::OneToManyBfTbl_Key(int32_t aLine) { return Line_At(this, aLine).mKey; }

cOneToManyRecBfTbl *cOneToManyBfTbl::OneToManyBfTbl_List(int32_t aLine) {
  return static_cast<cOneToManyRecBfTbl *>(Line_At(this, aLine).mObj);
}

cOneToManyRecBfTbl *cOneToManyBfTbl::OneToManyBfTbl_Get_FldTbl(uint16_t aFldID, uint16_t aParentRecID, bool aCreate) {
  for (int32_t i = 1; i <= mNumLines; ++i)
    if (OneToManyBfTbl_Key(i) == aFldID) return OneToManyBfTbl_List(i);
  cOneToManyFld *fld = aCreate && mDB ? dynamic_cast<cOneToManyFld *>(mDB->DB_Get_Fld(mFileID, aFldID)) : nullptr;
  if (!fld) return nullptr;
  cOneToManyRecBfTbl *list = OneToManyRecBfTbl_New(new cOneToManyRecBfTbl, mDB, mFileID, aParentRecID, fld->mChildFileID);
  if (!list) return nullptr;
  fld->OneToManyFld_Load_Lines(aParentRecID, list, list->mSizeLine, 0);
  if (!Line_Put(this, mNumLines + 1, {aFldID, list}, true)) {
    Disp_Obj(list);
    return nullptr;
  }
  Watch_Add(this, fld, 0, OneToManyBf_Fld_Gone);
  return list;
}

namespace {
bool OneToManyBf_Holds_RecID(cVLT *aTbl, uint16_t aRecID) {
  for (int32_t i = 1; i <= aTbl->mNumLines; ++i) {
    uint16_t rec = 0;
    if (aTbl->VLT_Get_Line(i, &rec) && rec == aRecID) return true;
  }
  return false;
}

// The parent's list stored now may name children this table never loaded:
// another writer (a second form on the parent) entered them after the
// load. They are not this table's to drop, so they stay listed, after its
// own. The children this table deleted are gone from the file by now.
bool OneToManyBf_Keep_Listed_Elsewhere(cVLT *aNow, cOneToManyRecBfTbl *aList, cVLT *aOut) {
  bool ok = true;
  for (int32_t i = 1; aNow && ok && i <= aNow->mNumLines; ++i) {
    uint16_t rec = 0;
    aNow->VLT_Get_Line(i, &rec);
    if (rec == 0 || aList->mDB->DB_Is_RecID_Free(aList->mChildFileID, rec) || OneToManyBf_Holds_RecID(aOut, rec))
      continue;
    ok = aOut->VLT_Insert_Line(aOut->mNumLines + 1, &rec);
  }
  return ok;
}

// And the other way: a line this table only loaded (no record set of its
// own) whose child the parent's list no longer names was taken away by
// another writer. Its RecID may belong to another parent's child by now,
// so it is not listed again.
void OneToManyBf_Drop_Taken_Elsewhere(cVLT *aNow, cOneToManyRecBfTbl *aList, cVLT *aOut) {
  for (int32_t k = 1; aNow && k <= aList->mNumLines; ++k) {
    uint16_t rec = aList->OneToManyBfTbl_Get_RecID(k);
    if (rec == 0 || aList->OneToManyBfTbl_Get_LRBf(k, false) || OneToManyBf_Holds_RecID(aNow, rec)) continue;
    for (int32_t i = aOut->mNumLines; i >= 1; --i) {
      uint16_t out = 0;
      if (aOut->VLT_Get_Line(i, &out) && out == rec) aOut->VLT_Delete_Line(i);
    }
  }
}

// Both of the above, against the parent's list as stored now.
bool OneToManyBf_Merge_Stored(cOneToManyFld *aFld, uint16_t aParentRecID, cOneToManyRecBfTbl *aList, cVLT *aOut) {
  cVLT *now = aFld->mChildFileID == aList->mChildFileID ? aFld->OneToManyFld_Load_Lines(aParentRecID, nullptr, 2, 0)
                                                        : nullptr;
  OneToManyBf_Drop_Taken_Elsewhere(now, aList, aOut);
  bool ok = OneToManyBf_Keep_Listed_Elsewhere(now, aList, aOut);
  Disp_Obj(now);
  return ok;
}
}  // namespace

// Every list is saved and stored even after a failure, but a stored list
// names only children that exist: a line whose record was never stored is
// left out.
bool cOneToManyBfTbl::OneToManyBfTbl_Commit(uint16_t aParentRecID) {
  Bug_Str_Long("RecID = ", aParentRecID);
  bool ok = true;
  for (int32_t i = 1; i <= mNumLines; ++i) {
    cOneToManyRecBfTbl *list = OneToManyBfTbl_List(i);
    cOneToManyFld *fld = mDB ? dynamic_cast<cOneToManyFld *>(mDB->DB_Get_Fld(mFileID, OneToManyBfTbl_Key(i))) : nullptr;
    if (!list) continue;
    // A list loaded for another parent (a new record, a copy) has nothing
    // of that parent's to keep.
    const bool sameParent = list->mParentRecID == aParentRecID;
    list->OneToManyBfTbl_Set_Parent(aParentRecID, true);
    if (!list->OneToManyBfTbl_Save()) ok = false;
    cVLT *stored = list->OneToManyBfTbl_Listed_RecIDs();
    if (fld && stored && sameParent && !OneToManyBf_Merge_Stored(fld, aParentRecID, list, stored)) ok = false;
    if (fld && stored) fld->OneToManyFld_Save_Lines(aParentRecID, stored, true);
    if (!stored) ok = false;
    Disp_Obj(stored);
  }
  return ok;
}

// ---- a record list ---------------------------------------------------------------------------

void cOneToManyRecBfTbl::Obj_Dispose() {
  Disp_Obj(mDeleted);
  mDeleted = nullptr;
  cVLT::Obj_Dispose();
}

void cOneToManyRecBfTbl::VLT_Disp_Lines() {
  for (int32_t i = 1; i <= mNumLines; ++i) {
    cLRBf *set = Line_LRBf(i);
    Set_Line_LRBf(i, nullptr);
    Disp_Obj(set);
  }
}

cLRBf *cOneToManyRecBfTbl::Line_LRBf(int32_t aLine) { return static_cast<cLRBf *>(Line_At(this, aLine).mObj); }

void cOneToManyRecBfTbl::Set_Line_LRBf(int32_t aLine, cLRBf *aLRBf) {
  Line_Put(this, aLine, {OneToManyBfTbl_Get_RecID(aLine), aLRBf}, false);
}

uint16_t cOneToManyRecBfTbl::OneToManyBfTbl_Get_RecID(int32_t aLine) { return Line_At(this, aLine).mKey; }

void cOneToManyRecBfTbl::OneToManyBfTbl_Clear_RecID(int32_t aLine) {
  if (VLT_Line_Valid(aLine)) Line_Put(this, aLine, {0, Line_LRBf(aLine)}, false);
}

bool cOneToManyRecBfTbl::OneToManyBfTbl_Insert_Line(int32_t aPos) {
  if (aPos < 1 || aPos > mNumLines) aPos = mNumLines + 1;
  return Line_Put(this, aPos, {0, nullptr}, true);
}

uint8_t *cOneToManyRecBfTbl::OneToManyBfTbl_Get_Line(int32_t aLine, bool aCreate) {
  if (aCreate && aLine < 1) {
    if (!OneToManyBfTbl_Insert_Line(0)) return nullptr;
    aLine = mNumLines;
  }
  while (aCreate && aLine > mNumLines && aLine <= DB_Max_ID)
    if (!OneToManyBfTbl_Insert_Line(0)) return nullptr;
  return VLT_Get_LinePtr(aLine);
}

// A new record set for a line shows its record; a line not stored yet
// takes the default values.
cLRBf *cOneToManyRecBfTbl::OneToManyBfTbl_Get_LRBf(int32_t aLine, bool aCreate) {
  if (!VLT_Line_Valid(aLine)) return nullptr;
  cLRBf *set = Line_LRBf(aLine);
  if (set || !aCreate) return set;
  set = LRBf_Setup(new cLRBf, mDB, mChildFileID);
  if (!set) return nullptr;
  set->mKeepState = set->mKeepEmpty = 1;
  set->LRBf_Set_BaseRec(OneToManyBfTbl_Get_RecID(aLine));
  Set_Line_LRBf(aLine, set);
  set->LRBf_Apply_DfltVals(false, 0);
  return set;
}

bool cOneToManyRecBfTbl::OneToManyBfTbl_Get_FldValRef(int32_t aLine, uint16_t aFldID, FldValRef *aRef) {
  *aRef = FldValRef{};
  if (!VLT_Line_Valid(aLine) || !mDB) return false;
  cLRBf *set = Line_LRBf(aLine);
  *aRef = set ? set->LRBf_Get_FldValRef(mChildFileID, aFldID, false)
              : mDB->DB_Get_FldValRef(mChildFileID, mChildFileID, aFldID, OneToManyBfTbl_Get_RecID(aLine), false);
  return true;
}

void cOneToManyRecBfTbl::OneToManyBfTbl_Get_FldVal_Str(int32_t aLine, uint16_t aFldID, cStr *aStr) {
  cLRBf *set = VLT_Line_Valid(aLine) ? Line_LRBf(aLine) : nullptr;
  if (!VLT_Line_Valid(aLine) || !mDB) aStr->Str_Clear();
  else if (set) set->LRBf_Get_FldVal_Str(mChildFileID, aFldID, aStr, nullptr);
  else mDB->DB_Get_FldVal_Str(mChildFileID, mChildFileID, aFldID, OneToManyBfTbl_Get_RecID(aLine), nullptr, aStr);
}

bool cOneToManyRecBfTbl::OneToManyBfTbl_Put_FldVal_Str(int32_t aLine, uint16_t aFldID, const cStr *aStr) {
  cLRBf *set = OneToManyBfTbl_Get_LRBf(aLine, true);
  return set ? set->LRBf_Put_FldVal_Str(mChildFileID, aFldID, nullptr, aStr) : true;
}

bool cOneToManyRecBfTbl::OneToManyBfTbl_Delete_Line(int32_t aLine) {
  if (!VLT_Line_Valid(aLine)) return false;
  uint16_t rec = OneToManyBfTbl_Get_RecID(aLine);
  cLRBf *set = Line_LRBf(aLine);
  Set_Line_LRBf(aLine, nullptr);
  Disp_Obj(set);
  VLT_Delete_Line(aLine);
  if (rec == 0) return false;
  if (!mDeleted) mDeleted = VLT_New(new cVLT, 2);
  return mDeleted && mDeleted->VLT_Insert_Line(mDeleted->mNumLines + 1, &rec);
}

// ---- sorting ---------------------------------------------------------------------------------

namespace {
struct Taken {
  uint16_t mRecID;
  cLRBf *mSet;
};

FldValRef Value_Of(cDB *aDB, uint16_t aFileID, uint16_t aFldID, const Taken &aLine) {
  return aLine.mSet ? aLine.mSet->LRBf_Get_FldValRef(aFileID, aFldID, false)
                    : aDB->DB_Get_FldValRef(aFileID, aFileID, aFldID, aLine.mRecID, false);
}
}  // namespace

// Binary insertion from the end: the last line is taken out and put in its
// place among the lines already sorted, until all are. With direction 2
// the order is descending; a line equal to one in place goes before it.
void cOneToManyRecBfTbl::OneToManyBfTbl_Sort_By_Fld(uint16_t aFileID, uint16_t aFldID, int16_t aDirection) {
  cFld *fld = mDB && aFileID == mChildFileID ? mDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (!fld || (gSortCheck && !gSortCheck(fld, true))) return;
  int16_t kind = fld->Fld_Get_DTyp();
  for (int32_t i = 1; i < mNumLines; ++i) {
    BfLine last = Line_At(this, mNumLines);
    Taken taken = {last.mKey, static_cast<cLRBf *>(last.mObj)};
    VLT_Delete_Line(mNumLines);
    FldValRef tv = Value_Of(mDB, aFileID, aFldID, taken);
    int32_t lo = 1, hi = i, place = 0;
    while (lo <= hi && !place) {
      int32_t mid = (lo + hi) / 2;
      BfLine m = Line_At(this, mid);
      FldValRef mv = Value_Of(mDB, aFileID, aFldID, {m.mKey, static_cast<cLRBf *>(m.mObj)});
      int r = DTyp_Compare_At(kind, mv.mBlock, mv.mOffset, mv.mPtr, mv.mLen, tv.mBlock, tv.mOffset, tv.mPtr, tv.mLen,
                              false, true);
      if (aDirection == 2) r = -r;
      if (r > 0) hi = mid - 1;
      else if (r < 0) lo = mid + 1;
      else place = mid;
    }
    Line_Put(this, place ? place : lo, {last.mKey, last.mObj}, true);
  }
}

// ---- parent, saving -----------------------------------------------------------------------------

void cOneToManyRecBfTbl::OneToManyBfTbl_Set_Parent(uint16_t aParentRecID, bool aRelink) {
  mParentRecID = aParentRecID;
  for (int32_t i = 1; aRelink && i <= mNumLines; ++i) {
    cLRBf *set = Line_LRBf(i);
    if (set) set->LRBf_Set_CurRec(mParentFileID, aParentRecID, true);
  }
}

// The RecIDs the parent's list is to hold: the stored children of the
// lines, then the recorded children whose deletion has not happened yet,
// so that a child still in the file is never outside every list.
cVLT *cOneToManyRecBfTbl::OneToManyBfTbl_Listed_RecIDs() {
  cVLT *out = mDB ? VLT_New(new cVLT, 2) : nullptr;
  int32_t lines = mNumLines, pending = mDeleted ? mDeleted->mNumLines : 0;
  for (int32_t k = 1; out && k <= lines + pending; ++k) {
    uint16_t rec = 0;
    if (k <= lines) rec = OneToManyBfTbl_Get_RecID(k);
    else mDeleted->VLT_Get_Line(k - lines, &rec);
    if (rec == 0 || mDB->DB_Is_RecID_Free(mChildFileID, rec)) continue;
    if (!out->VLT_Insert_Line(out->mNumLines + 1, &rec)) {
      Disp_Obj(out);
      out = nullptr;
    }
  }
  return out;
}

// A recorded child leaves the record once it is gone from the file; one
// whose deletion failed stays and is tried again at the next save. A RecID
// that is free is never deleted again: a new record may take it later.
bool cOneToManyRecBfTbl::Delete_Recorded() {
  if (!mDB) return !mDeleted || mDeleted->mNumLines == 0;
  bool ok = true;
  for (int32_t i = 1; mDeleted && i <= mDeleted->mNumLines;) {
    uint16_t rec = 0;
    mDeleted->VLT_Get_Line(i, &rec);
    if (!mDB->DB_Is_RecID_Free(mChildFileID, rec)) Delete_Child(rec);
    if (mDB->DB_Is_RecID_Free(mChildFileID, rec)) {
      mDeleted->VLT_Delete_Line(i);
    } else {
      ok = false;
      ++i;
    }
  }
  return ok;
}

// The save's own answer is not trusted alone: the caller checks the file.
void cOneToManyRecBfTbl::Delete_Child(uint16_t aRecID) {
  cLRBf *set = LRBf_Setup(new cLRBf, mDB, mChildFileID);
  if (!set) return;
  set->mKeepState = set->mKeepEmpty = 1;
  set->LRBf_Set_BaseRec(aRecID);
  set->LRBf_Mark_Delete(true);
  set->LRBf_Save_If_Changed();
  Disp_Obj(set);
}

// A deletion that fails does not hold back the children's edits: it is
// tried again at every save, and a failure that lasts would lose them all.
bool cOneToManyRecBfTbl::OneToManyBfTbl_Save() {
  bool deleted = Delete_Recorded();
  for (int32_t i = 1; i <= mNumLines; ++i) {
    cLRBf *set = Line_LRBf(i);
    if (!set) continue;
    if (!set->LRBf_Save_If_Changed()) return false;
    // A line's record set keeps its states through the save; once stored,
    // its new record is a stored one, which the next save must not add again.
    set->LRBf_Reset_States();
    Line_Put(this, i, {set->mBaseRecID, set}, false);
  }
  return deleted;
}

// The database's operations on fields, values, Link paths, field tables and
// record deletion, all by address (FileID, FldID, RecID).
#include <cstring>

#include "calcfld.h"
#include "calckeytbl.h"
#include "db.h"
#include "dbrpt.h"
#include "fldfix.h"
#include "fldlink.h"
#include "fldobj.h"
#include "onetomanyfld.h"
#include "fldvar.h"
#include "watch.h"

namespace {
constexpr int32_t kPathLine = 8;    // {u16 FileID, u16 FldID, i32 cursor}
constexpr int32_t kFrameLine = 12;  // {u16 FileID, u16 RecID, i32 LByTbl line, i32 next word}

int32_t I32_At(cVLT *aTbl, int32_t aLine, int32_t aOffset) {
  int32_t v = 0;
  aTbl->VLT_Get_Line_Bytes(aLine, aOffset, &v, 4);
  return v;
}

void I32_Put(cVLT *aTbl, int32_t aLine, int32_t aOffset, int32_t aValue) {
  memcpy(aTbl->VLT_LinePtr_NoCheck(aLine) + aOffset, &aValue, 4);
}

bool Line_Push(cVLT *aTbl, uint16_t a, uint16_t b, int32_t c, int32_t d) {
  uint8_t line[kFrameLine] = {};
  memcpy(line, &a, 2);
  memcpy(line + 2, &b, 2);
  memcpy(line + 4, &c, 4);
  if (aTbl->mSizeLine >= kFrameLine) memcpy(line + 8, &d, 4);
  return aTbl->VLT_Insert_Line(aTbl->mNumLines + 1, line);
}

bool Path_Has_File(cVLT *aPath, uint16_t aFileID) {
  return aPath->VLT_Find(1, &aFileID, KeyKind_UShort, 0, 1, nullptr);
}

// The next record of a linking file whose Link value is aRecID, from the
// frame's cursor on; advances the cursor. False when the frame is done.
bool Next_Linking(cDB *aDB, cVLT *aStack, int32_t aLine, uint16_t *aFileID, uint16_t *aFldID,
                  uint16_t *aRec) {
  FileFldPair at = VLT_Get_FileFld(aStack, aLine);   // a frame begins {FileID, RecID}
  uint16_t recID = at.mFldID;
  cDBFile *file = aDB->DB_Get_File(at.mFileID);
  int32_t lby = I32_At(aStack, aLine, 4), word = I32_At(aStack, aLine, 8);
  while (file && file->mLByTbl && lby <= file->mLByTbl->mNumLines) {
    FileFldPair l = VLT_Get_FileFld(file->mLByTbl, lby);
    cDBFile *linking = aDB->DB_Get_File(l.mFileID);
    cLinkFld *link = linking ? DBFile_As_LinkFld(linking->DBFile_Get_Fld(l.mFldID)) : nullptr;
    if (link && link->mLinkFileID != at.mFileID) link = nullptr;   // a stale line of an older document
    int32_t hit = 0;
    if (link && VLT_Find_U16(link->mVals, word, recID, &hit) && hit <= DB_Max_ID) {
      I32_Put(aStack, aLine, 4, lby);
      I32_Put(aStack, aLine, 8, hit + 1);
      *aFileID = l.mFileID;
      *aFldID = l.mFldID;
      *aRec = static_cast<uint16_t>(hit);
      return true;
    }
    ++lby;
    word = 1;
  }
  return false;
}
}  // namespace

// ---- fields -------------------------------------------------------------------------

cFld *cDB::DB_New_Fld(int16_t aFldType) {
  switch (aFldType) {
    case FldType_Var: return new cVarFld;
    case FldType_Text: return new cTextFld;
    case FldType_Notepad: return new cNotepadFld;
    case FldType_Table: return new cTableFld;
    case FldType_Fixed: return new cFixedFld;
    case FldType_Integer: return new cIntegerFld;
    case FldType_Long: return new cLongFld;
    case FldType_Date: return new cDateFld;
    case FldType_Time: return new cTimeFld;
    case FldType_Number: return new cNumberFld;
    case FldType_Duration: return new cDurationFld;
    case FldType_Link: return new cLinkFld;
    case FldType_RevLink: return new cRevLinkFld;
    case FldType_Calculation: return new cCalculationFld;
    case FldType_OneToMany: return new cOneToManyFld;
    case FldType_Object: return new cObjectFld;
    case FldType_Hyperlink: return new cHyperlinkFld;
    default: return new cFld;
  }
}

cFld *cDB::DB_Add_Fld(uint16_t aFileID, cFld *aFld, const cStr *aName, bool aListed, bool aUserEntry) {
  cDBFile *file = DB_Get_File(aFileID);
  if (!file) {
    Obj_Free_Storage(aFld);
    return nullptr;
  }
  cFld *fld = file->DBFile_Add_Fld(0, aFld, aName, aListed, aUserEntry);
  if (!fld && file->mErr) mErr = file->mErr;
  return fld;
}

// A deleted Link field also leaves its linked file's linked-by table, so no
// line there names a field that is gone.
void cDB::DB_Delete_Fld(uint16_t aFileID, uint16_t aFldID, bool aNotify, int32_t aArg) {
  cDBFile *file = DB_Get_File(aFileID);
  cFld *fld = file ? file->DBFile_Get_Fld(aFldID) : nullptr;
  if (!file || (aNotify && !fld)) return;
  int16_t type = fld ? fld->mFldType : 0;
  cDBFile *linked = DBFile_Get_Linked_File(file, fld);
  if (linked) linked->DBFile_Remove_LByFld(aFileID, aFldID);
  file->DBFile_Delete_Fld(aFldID);
  if (aNotify) DB_Fld_Deleted(aFileID, aFldID, type, false, true, aArg);
}

bool cDB::DB_Find_Fld_By_Name(const cStr *aName, uint16_t *aFileID, uint16_t *aFldID) {
  if (aFileID) *aFileID = 0;
  if (aFldID) *aFldID = 0;
  int32_t files = mFileSrv && mFileSrv->mPosSr ? mFileSrv->mPosSr->mLastPos : 0;
  for (int32_t fp = 1; aName && fp <= files; ++fp) {
    cDBFile *file = DB_Get_File(DB_Get_FileID_At_Pos(fp));
    int32_t last = file ? file->DBFile_Get_LastFldPos() : 0;
    for (int32_t pos = 1; pos <= last; ++pos) {
      cFld *fld = file->DBFile_Get_Fld(file->DBFile_Get_FldID_At_Pos(pos));
      if (!fld || fld->mName.Str_Cmp(aName) != 0) continue;
      if (aFileID) *aFileID = file->mFileID;
      if (aFldID) *aFldID = fld->mFldID;
      return true;
    }
  }
  return false;
}

void cDB::DB_Make_Unique_FldName(cStr *aName) {
  if (!aName || !DB_Find_Fld_By_Name(aName, nullptr, nullptr)) return;
  cStr base, trial;
  base.Str_Set(aName);
  for (int32_t n = 1; n < MaxShort; ++n) {
    trial.Str_Set(&base);
    trial.Str_Append_Long(n);
    if (!DB_Find_Fld_By_Name(&trial, nullptr, nullptr)) {
      aName->Str_Set(&trial);
      return;
    }
  }
}

// The new field takes the old one's place (line FldID of the field server,
// same display position); the old one's choice lists move to it, since the
// old field is disposed right after the conversion.
void cDB::DB_Replace_Fld(cFld *aNew, uint16_t aFileID, uint16_t aFldID, DBFldConvProc aProc) {
  cDBFile *file = DB_Get_File(aFileID);
  cFld *old = file ? file->DBFile_Get_Fld(aFldID) : nullptr;
  if (!aNew || !old || !file->mFldSrv->mIOT) return;
  Watch_Tell(old, 0, WatchEvt_Gone);
  cLinkFld *oldLink = DBFile_As_LinkFld(old);
  if (oldLink) {
    cDBFile *linked = DBFile_Get_Linked_File(file, old);
    if (linked) linked->DBFile_Remove_LByFld(aFileID, aFldID);
    oldLink->LinkFld_Unlink();
  }
  aNew->Fld_Set_Name(&old->mName);
  aNew->mFile = file;
  aNew->mFldID = aFldID;
  file->mFldSrv->mIOT->ObjVLT_Set_Obj(aFldID, aNew);
  if (!aNew->mChoicLMgr) {
    aNew->mChoicLMgr = old->mChoicLMgr;
    old->mChoicLMgr = nullptr;
  }
  aNew->Fld_Set_DfltVal(old->mDfltVal, false);
  aNew->Fld_Check_DfltVal();
  if (aProc) aProc(aNew, old);
  DB_Keep_Replaced_Fld(old);
}

void cDB::DB_Keep_Replaced_Fld(cFld *aOld) {
  cFld *before = mReplacedFld;
  mReplacedFld = aOld;
  Disp_Obj(before);
}

cFld *cDB::DB_Get_Replaced_Fld(uint16_t aFileID, uint16_t aFldID) {
  cFld *old = mReplacedFld;
  return old && old->mFile && old->mFile->mFileID == aFileID && old->mFldID == aFldID ? old : nullptr;
}

cFld *cDB::DB_Change_FldType(uint16_t aFileID, uint16_t aFldID, int16_t aFldType, DBFldConvProc aProc) {
  cFld *old = DB_Get_Fld(aFileID, aFldID);
  if (!old) return nullptr;
  cFld *fld = Fld_Finish_New(DB_New_Fld(aFldType), &old->mName, old->mListed, old->mUserEntry);
  if (!fld) return nullptr;
  DB_Replace_Fld(fld, aFileID, aFldID, aProc);
  return fld;
}

namespace {
constexpr int32_t kConvSample = 16;   // values converted to size the new column

// The new column's room, reserved once from the values a sample of records
// gives, so that the column is not regrown and copied as it fills.
void Reserve_Converted(cFld *aNew, cFld *aOld, cDBFile *aFile, int32_t aLast) {
  if (aNew->Fld_Is_ObjVal()) return;   // an object value made for the sample would be left over
  cStr text;
  int64_t bytes = 0;
  int32_t seen = 0, used = 0;
  for (int32_t id = 1; id <= aLast && seen < kConvSample; ++id) {
    uint16_t rec = static_cast<uint16_t>(id);
    if (aFile->DBFile_Is_RecID_Free(rec, nullptr)) continue;
    ++used;
    FldValRef val = aOld->Fld_Get_Val(rec, false);
    if (aOld->Fld_Is_Nil(val)) continue;
    aOld->Fld_Val_To_Str(val, nullptr, &text);
    FldValRef converted = {};
    if (aNew->Fld_Str_To_Val(&text, nullptr, &converted) && converted.mLen > 0) bytes += converted.mLen + 1;
    ++seen;
  }
  if (used > 0) aNew->Fld_Reserve_Vals(aLast, bytes * aLast / used + bytes);
}
}  // namespace

void DB_Convert_FldVals(cFld *aNew, cFld *aOld) {
  cDBFile *file = aNew ? aNew->mFile : nullptr;
  if (!file || !aOld || !file->mRecSrv) return;
  int32_t last = file->mRecSrv->mLastID < DB_Max_ID ? file->mRecSrv->mLastID : DB_Max_ID;
  Reserve_Converted(aNew, aOld, file, last);
  cStr text;
  for (int32_t id = 1; id <= last; ++id) {
    uint16_t rec = static_cast<uint16_t>(id);
    if (file->DBFile_Is_RecID_Free(rec, nullptr)) continue;
    FldValRef val = aOld->Fld_Get_Val(rec, false);
    if (aOld->Fld_Is_Nil(val)) continue;
    aOld->Fld_Val_To_Str(val, nullptr, &text);
    FldValRef converted = {};
    if (aNew->Fld_Str_To_Val(&text, nullptr, &converted)) aNew->Fld_Put_Val(rec, converted);
  }
  aNew->Fld_Fit_Vals();
}

cFld *cDB::DB_New_BfFld(cFld *aFld, uint16_t aFileID, uint16_t aFldID, int16_t aFldType) {
  if (aFld) return Fld_Clone(aFld, DB_New_Fld(aFld->mFldType), false);
  cStr name("BfFld");
  cFld *fld = Fld_Finish_New(DB_New_Fld(aFldType), &name, true, true);
  cDBFile *file = DB_Get_File(aFileID);
  if (!fld) return nullptr;
  fld->mFile = file;
  if (aFldID == 0 && file && file->mFldSrv) aFldID = static_cast<uint16_t>(file->mFldSrv->IDTbl_Take_New_ID());
  fld->mFldID = aFldID;
  return fld;
}

void cDB::DB_Collect_Linked_FileIDs(uint16_t aFileID, cVLT *aTbl, int32_t aOffset, DBFileFilter aFilter) {
  if (!aTbl) return;
  aTbl->VLT_Set_NumLines(0);
  cDBFile *file = DB_Get_File(aFileID);
  if (file) file->DBFile_Collect_Linked_FileIDs(aTbl, aOffset, aFilter);
}

void cDB::DB_Collect_FldTbl(uint16_t aFileID, int32_t aStartPos, cVLT *aTbl, int32_t aOffset,
                            DBFldFilter aFilter) {
  if (!aTbl) return;
  aTbl->VLT_Set_NumLines(0);
  cDBFile *file = DB_Get_File(aFileID);
  if (file) file->DBFile_Collect_FldTbl(aStartPos, aTbl, aOffset, aFilter);
}

// ---- field tables -----------------------------------------------------------------------

cVLT *cDB::DB_Build_FldTbl(cVLT *aTbl, int32_t aOffset, uint16_t aFileID, int32_t aStartPos,
                           int32_t aInsertPos, bool aListedOnly, int16_t aDepth, DBFldFilter aFilter) {
  if (aDepth < 1 || !DB_Get_File(aFileID)) return aTbl;
  if (!aTbl) {
    aTbl = FldRefTbl_New(new cFldRefTbl, 6, aFileID);
    aOffset = 0;
    if (!aTbl) return nullptr;
  }
  if (aOffset < 0 || aOffset + 6 > aTbl->mSizeLine) return aTbl;
  cVLT *path = VLT_New(new cVLT, 2);
  if (!path) return aTbl;
  DB_Build_Flds(aTbl, aOffset, aFileID, aStartPos, &aInsertPos, aListedOnly, aDepth, aFilter, path);
  Disp_Obj(path);
  return aTbl;
}

// The insert position advances past the lines a linked file inserted, so
// the linked fields stand in the place of their Link field.
cVLT *cDB::DB_Build_Flds(cVLT *aTbl, int32_t aOffset, uint16_t aFileID, int32_t aStartPos,
                         int32_t *aInsertPos, bool aListedOnly, int16_t aDepth, DBFldFilter aFilter,
                         cVLT *aPath) {
  cDBFile *file = DB_Get_File(aFileID);
  if (aDepth < 1 || !file || aPath->mNumLines >= DBFile_Max_Depth || !VLT_Add_U16_Set(aPath, aFileID))
    return aTbl;
  int32_t last = file->DBFile_Get_LastFldPos();
  for (int32_t pos = aStartPos < 1 ? 1 : aStartPos; pos <= last; ++pos) {
    cFld *fld = file->DBFile_Get_Fld(file->DBFile_Get_FldID_At_Pos(pos));
    if (!fld || (aFilter && !aFilter(this, fld))) continue;
    cLinkFld *link = DBFile_As_LinkFld(fld);
    if (link && aDepth > 1) {
      DB_Build_Flds(aTbl, aOffset, link->mLinkFileID, 1, aInsertPos, aListedOnly,
                    static_cast<int16_t>(aDepth - 1), nullptr, aPath);
      continue;
    }
    if (aListedOnly && !fld->mListed) continue;
    int32_t line = *aInsertPos > 0 ? *aInsertPos : aTbl->mNumLines + 1;
    if (line > aTbl->mNumLines + 1 || !aTbl->VLT_Open_Gap(line)) continue;
    uint8_t *p = aTbl->VLT_LinePtr_NoCheck(line);
    if (aTbl->mSizeLine > 6) memset(p, 0, static_cast<size_t>(aTbl->mSizeLine));
    memcpy(p + aOffset, &aFileID, 2);
    memcpy(p + aOffset + 2, &fld->mFldID, 2);
    memcpy(p + aOffset + 4, &fld->mFldType, 2);
    if (*aInsertPos > 0) ++*aInsertPos;
  }
  aPath->VLT_Find_Delete(2, &aFileID, KeyKind_UShort, 0, 1, nullptr);
  return aTbl;
}

// ---- values ----------------------------------------------------------------------------

// A RecID of 0 asks for a new record; when none is left the value is refused
// with error 600 instead of being stored under no record.
ErrCd cDB::DB_Put_FldVal(uint16_t aFileID, uint16_t aFldID, uint16_t aRecID, const FldValRef &aRef) {
  cDBFile *file = DB_Get_File(aFileID);
  if (!file || !file->DBFile_Get_Fld(aFldID)) return -1;
  return file->DBFile_Put_FldVal(aFldID, aRecID, aRef);
}

cVLT *cDB::DB_Find_Link_Path(uint16_t aFileID, uint16_t aFldID, uint16_t aBaseFileID) {
  cVLT *path = VLT_New(new cVLT, kPathLine);
  if (!path || !Line_Push(path, aFileID, aFldID, 0, 0)) {
    Disp_Obj(path);
    return nullptr;
  }
  while (path->mNumLines > 0) {
    int32_t top = path->mNumLines;
    FileFldPair at = VLT_Get_FileFld(path, top);
    if (at.mFileID == aBaseFileID) return path;
    int32_t cursor = I32_At(path, top, 4) + 1;
    I32_Put(path, top, 4, cursor);
    cDBFile *file = DB_Get_File(at.mFileID);
    if (file && file->mLByTbl && cursor <= file->mLByTbl->mNumLines) {
      FileFldPair l = VLT_Get_FileFld(file->mLByTbl, cursor);
      if (!Path_Has_File(path, l.mFileID)) Line_Push(path, l.mFileID, l.mFldID, 0, 0);
    } else {
      path->VLT_Delete_Line(top);
    }
  }
  Disp_Obj(path);
  return nullptr;
}

FldValRef cDB::DB_Follow_Link_Path(cVLT *aPath, uint16_t aRecID, bool aNilAsEmpty) {
  uint16_t rec = aRecID;
  for (int32_t line = aPath ? aPath->mNumLines : 0; line >= 2; --line) {
    FileFldPair p = VLT_Get_FileFld(aPath, line);
    cLinkFld *link = DBFile_As_LinkFld(DB_Get_Fld(p.mFileID, p.mFldID));
    if (!link) return FldValRef{};
    uint16_t next = 0;
    if (!FldValRef_Read(link->Fld_Get_Val(rec, false), &next, 2)) return FldValRef{};
    rec = next;
  }
  FileFldPair first = VLT_Get_FileFld(aPath, 1);
  cFld *fld = DB_Get_Fld(first.mFileID, first.mFldID);
  return fld ? fld->Fld_Get_Val(rec, aNilAsEmpty) : FldValRef{};
}

FldValRef cDB::DB_Get_FldValRef(uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID,
                                uint16_t aRecID, bool aNilAsEmpty) {
  if (aBaseFileID == aFileID) {
    cFld *fld = DB_Get_Fld(aFileID, aFldID);
    return fld ? fld->Fld_Get_Val(aRecID, aNilAsEmpty) : FldValRef{};
  }
  cVLT *path = DB_Find_Link_Path(aFileID, aFldID, aBaseFileID);
  if (!path) return FldValRef{};
  FldValRef ref = DB_Follow_Link_Path(path, aRecID, aNilAsEmpty);
  Disp_Obj(path);
  return ref;
}

void cDB::DB_Get_FldVal_Str(uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID,
                            const FldFmt *aFmt, cStr *aStr) {
  if (!aStr) return;
  cFld *fld = DB_Get_Fld(aFileID, aFldID);
  FldValRef ref = DB_Get_FldValRef(aBaseFileID, aFileID, aFldID, aRecID, false);
  if (!fld || fld->Fld_Is_Nil(ref)) {
    aStr->Str_Clear();
    return;
  }
  fld->Fld_Val_To_Str(ref, aFmt, aStr);
}

double cDB::DB_Get_FldVal_Num(uint16_t aFileID, uint16_t aBaseFileID, uint16_t aFldID, uint16_t aRecID) {
  cFld *fld = aFileID == aBaseFileID ? DB_Get_Fld(aFileID, aFldID) : nullptr;
  return fld ? fld->Fld_Get_Num(aRecID) : NilDouble;
}

bool cDB::DB_Is_FldVal_Nil(uint16_t aFileID, uint16_t aBaseFileID, uint16_t aFldID, uint16_t aRecID) {
  cFld *fld = aFileID == aBaseFileID ? DB_Get_Fld(aFileID, aFldID) : nullptr;
  return !fld || fld->Fld_Is_Nil(fld->Fld_Get_Val(aRecID, false));
}

// A fixed-size value of the given width, or the type's nil when the value
// is missing or of another width.
template <typename T>
static T Get_FldVal_As(cDB *aDB, uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID,
                       T aNil) {
  FldValRef ref = aDB->DB_Get_FldValRef(aBaseFileID, aFileID, aFldID, aRecID, false);
  T v = aNil;
  if (ref.mLen != static_cast<int32_t>(sizeof(T)) || !FldValRef_Read(ref, &v, sizeof(T))) return aNil;
  return v;
}

int16_t cDB::DB_Get_FldVal_Short(uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID) {
  return Get_FldVal_As<int16_t>(this, aBaseFileID, aFileID, aFldID, aRecID, NilShort);
}

uint16_t cDB::DB_Get_FldVal_UShort(uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID,
                                   uint16_t aRecID) {
  return Get_FldVal_As<uint16_t>(this, aBaseFileID, aFileID, aFldID, aRecID, NilID);
}

int32_t cDB::DB_Get_FldVal_Long(uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID) {
  return Get_FldVal_As<int32_t>(this, aBaseFileID, aFileID, aFldID, aRecID, NilLong);
}

double cDB::DB_Get_FldVal_Double(uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID,
                                 uint16_t aRecID) {
  return Get_FldVal_As<double>(this, aBaseFileID, aFileID, aFldID, aRecID, NilDouble);
}

// ---- affected values and linked-by records ---------------------------------------------------

void cDB::DB_Add_AffFld(uint16_t aFileID, uint16_t aFldID, cVLT *aTbl) {
  DB_Add_AffFld_At(aFileID, aFldID, aTbl, 0);
}

void cDB::DB_Add_AffFld_At(uint16_t aFileID, uint16_t aFldID, cVLT *aTbl, int32_t aDepth) {
  cFld *fld = aTbl ? DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (!fld || aDepth >= DBFile_Max_Depth) return;
  // One search gives both the answer and the place to insert at; a pair
  // above the last (a record's fields in order) needs none.
  int32_t at = aTbl->mNumLines + 1;
  FldPair top = FldPair_At(aTbl, aTbl->mNumLines);
  bool above = aTbl->mSizeLine == FldPair_Size &&
               (aTbl->mNumLines == 0 || top.mFileID < aFileID || (top.mFileID == aFileID && top.mFldID < aFldID));
  if (!above && aTbl->VLT_Find2(2, &aFileID, KeyKind_UShort, 0, &aFldID, KeyKind_UShort, 2, 1, &at)) return;
  FldPair_Insert(aTbl, at, {aFileID, aFldID});
  cDBFile *linked = DBFile_Get_Linked_File(fld->mFile, fld);
  int32_t last = linked ? linked->DBFile_Get_LastFldPos() : 0;
  for (int32_t pos = 1; pos <= last; ++pos) {
    uint16_t id = linked->DBFile_Get_FldID_At_Pos(pos);
    if (id) DB_Add_AffFld_At(linked->mFileID, id, aTbl, aDepth + 1);
  }
}

// Walks the linking records on an explicit stack: a chain of records as
// long as a file holds cannot overflow the machine stack.
void cDB::DB_Collect_LinkedBy_Recs(uint16_t aFileID, uint16_t aRecID, cObjVLT *aTbl) {
  if (!aTbl || !DB_Get_File(aFileID) || !DB_Add_RecTbl(aFileID, aRecID, aTbl)) return;
  cVLT *stack = VLT_New(new cVLT, kFrameLine);
  if (!stack) return;
  Line_Push(stack, aFileID, aRecID, 1, 1);
  while (stack->mNumLines > 0) {
    uint16_t file = 0, fld = 0, rec = 0;
    if (!Next_Linking(this, stack, stack->mNumLines, &file, &fld, &rec)) {
      stack->VLT_Delete_Line(stack->mNumLines);
      continue;
    }
    if (rec && DB_Add_RecTbl(file, rec, aTbl)) Line_Push(stack, file, rec, 1, 1);
  }
  Disp_Obj(stack);
}

cObjVLT *cDB::DB_New_LinkedBy_RecTbl(uint16_t aFileID, uint16_t aRecID) {
  cObjVLT *tbl = DB_New_RecTbl();
  if (tbl) DB_Collect_LinkedBy_Recs(aFileID, aRecID, tbl);
  return tbl;
}

// ---- record deletion ----------------------------------------------------------------------------

void cDB::DB_Clear_Rec_Vals(cDBFile *aFile, uint16_t aRecID, cVLT *aAffVals) {
  int32_t last = aFile && aFile->mFldSrv ? aFile->mFldSrv->mLastID : 0;
  for (int32_t id = 1; id <= last && id <= DB_Max_ID; ++id) {
    cFld *fld = aFile->DBFile_Get_Fld(static_cast<uint16_t>(id));
    if (!fld || fld->Fld_Is_Computed() || fld->Fld_Is_Nil(fld->Fld_Get_Val(aRecID, false))) continue;
    DB_Put_FldVal(aFile->mFileID, fld->mFldID, aRecID, FldValRef{});
    DB_Add_AffFld(aFile->mFileID, fld->mFldID, aAffVals);
  }
}

void cDB::DB_Delete_One_Rec(cDBFile *aFile, uint16_t aRecID, cVLT *aAffVals, cObjVLT *aDelRecs) {
  Watch_Tell(aFile, aRecID, WatchEvt_Gone);
  aFile->DBFile_Free_RecID(aRecID);
  DB_Clear_Rec_Vals(aFile, aRecID, aAffVals);
  DB_Add_RecTbl(aFile->mFileID, aRecID, aDelRecs);
}

// Records whose Link field holds the deleted RecID are deleted too when the
// link is dependent or the record holds nothing else; the others get an
// empty link. The cascade runs depth first, in the order a recursion would
// take, on an explicit stack; a record comes back only while in use, so a
// cycle of links ends even without an affected-records table.
void cDB::DB_Delete_Rec(uint16_t aFileID, uint16_t aRecID, cObjVLT *aAffRecs, cVLT *aAffVals,
                        cObjVLT *aDelRecs) {
  cDBFile *file = DB_Get_File(aFileID);
  if (!file || aRecID == 0 || file->DBFile_Is_RecID_Free(aRecID, nullptr)) return;
  cVLT *stack = VLT_New(new cVLT, kFrameLine);
  if (!stack || !DB_Add_RecTbl(aFileID, aRecID, aAffRecs)) {
    Disp_Obj(stack);
    return;
  }
  DB_Delete_One_Rec(file, aRecID, aAffVals, aDelRecs);
  Line_Push(stack, aFileID, aRecID, 1, 1);
  while (stack->mNumLines > 0) {
    uint16_t lFile = 0, lFld = 0, rec = 0;
    if (!Next_Linking(this, stack, stack->mNumLines, &lFile, &lFld, &rec)) {
      stack->VLT_Delete_Line(stack->mNumLines);
      continue;
    }
    cDBFile *linking = DB_Get_File(lFile);
    cLinkFld *link = DBFile_As_LinkFld(linking->DBFile_Get_Fld(lFld));
    if (rec == 0 || linking->DBFile_Is_RecID_Free(rec, nullptr)) continue;
    if (link->mDependent || linking->DBFile_Is_Rec_Empty_Except(rec, lFld)) {
      if (!DB_Add_RecTbl(lFile, rec, aAffRecs)) continue;
      DB_Delete_One_Rec(linking, rec, aAffVals, aDelRecs);
      Line_Push(stack, lFile, rec, 1, 1);
    } else {
      DB_Put_FldVal(lFile, lFld, rec, FldValRef{});
      DB_Add_RecTbl(lFile, rec, aAffRecs);
    }
  }
  Disp_Obj(stack);
}

void cDB::DB_Delete_Empty_Recs(uint16_t aFileID, uint16_t aFldID, cObjVLT **aTbl) {
  if (aTbl) *aTbl = nullptr;
  cDBFile *file = DB_Get_File(aFileID);
  if (!file || !file->DBFile_Get_Fld(aFldID) || !file->mRecSrv) return;
  cObjVLT *tbl = DB_New_RecTbl();
  if (aTbl) *aTbl = tbl;
  for (int32_t id = 1; id <= file->mRecSrv->mLastID && id <= DB_Max_ID; ++id) {
    uint16_t rec = static_cast<uint16_t>(id);
    if (!file->DBFile_Is_RecID_Free(rec, nullptr) && file->DBFile_Is_Rec_Empty_Except(rec, aFldID))
      DB_Delete_Rec(aFileID, rec, nullptr, nullptr, tbl);
  }
  if (!aTbl) Disp_Obj(tbl);
}

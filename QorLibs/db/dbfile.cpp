// The data file: fields, record IDs, the linked-by table, link walks and
// the stream with its older form.
#include "dbfile.h"

#include <cstring>

#include "bytes.h"
#include "db.h"
#include "fldlink.h"
#include "reslook.h"
#include "rwbf.h"
#include "swap.h"
#include "watch.h"

namespace {
constexpr int32_t kLByLine = 4;
constexpr int32_t kDbfileNameWork = 256;   // the longest 1-byte name a document can hold, with its 0

void Name_Set(char *aName, const char *aText) {
  CStr_Copy(aName, DBFile_Name_Size, aText);
}
}  // namespace

cDBFile *DBFile_New(cDBFile *aStorage, const cStr *aName, cDB *aDB, bool aFlag1, bool aFlag2) {
  cDBFile *file = static_cast<cDBFile *>(Obj_Finish_New(aStorage));
  if (!file) return nullptr;
  file->mDB = aDB;
  if (aName) file->DBFile_Set_Name(aName);
  file->mFlags[0] = aFlag1;
  file->mFlags[1] = aFlag2;
  return file;
}

void cDBFile::Obj_Init() {
  mLByTbl = VLT_New(new cVLT, kLByLine);
  mFldSrv = ObjSrv_New(new cObjSrv, 2, DB_Max_ID, false);
  mRecSrv = IDTbl_New(new cIDTbl, 2, DB_Max_ID, false);
  if (!mLByTbl || !mFldSrv || !mRecSrv) mErr = ErrStream;
}

cObj *cDBFile::Obj_ClearErr() {
  mDB = nullptr;
  mLByTbl = nullptr;
  mFldSrv = nullptr;
  mRecSrv = nullptr;
  return cObj::Obj_ClearErr();
}

void cDBFile::Obj_Dispose() {
  Disp_Obj(mLByTbl);
  Disp_Obj(mFldSrv);
  Disp_Obj(mRecSrv);
  mLByTbl = nullptr;
  mFldSrv = nullptr;
  mRecSrv = nullptr;
  cObj::Obj_Dispose();
}

// ---- stream ---------------------------------------------------------------------

void cDBFile::Obj_Put_Image(ByteWtr &aWtr) {
  aWtr.Put_Bytes(mFileName, DBFile_Name_Size);
  aWtr.Put_U32(mDB ? 1 : 0);
  aWtr.Put_U16(mFileID);
  aWtr.Put_U32(mLByTbl ? 1 : 0);
  aWtr.Put_U32(mFldSrv ? 1 : 0);
  aWtr.Put_U32(mRecSrv ? 1 : 0);
  aWtr.Put_Bytes(mFlags, 4);
}

cObj *cDBFile::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  mImgLen = aLen;
  return cObj::Obj_SetImage(aImage, aLen, aBuf);
}

// The old flat image: the pointer words are stale and never used.
void cDBFile::Obj_Get_Image(ByteRdr &aRdr) {
  aRdr.Get_Bytes(mFileName, DBFile_Name_Size);
  mFileName[DBFile_Name_Size - 1] = 0;
  aRdr.Skip(4);
  mFileID = aRdr.Get_U16();
  aRdr.Skip(12);
  aRdr.Get_Bytes(mFlags, 4);
}

ErrCd cDBFile::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_CStr(mFileName);
  if (!err) err = aBuf->RWBf_Put_UShort(mFileID);
  for (int i = 0; i < 4 && !err; ++i) err = aBuf->RWBf_Put_UChar(mFlags[i]);
  if (!err) err = Put_Obj(mLByTbl, aBuf);
  if (!err) err = Put_Obj(mFldSrv, aBuf);
  if (!err) err = Put_Obj(mRecSrv, aBuf);
  return mErr = err;
}

ErrCd cDBFile::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  char name[kDbfileNameWork];
  if (!err) err = aBuf->RWBf_Get_CStr(name, kDbfileNameWork);
  if (!err) Name_Set(mFileName, name);
  if (!err) err = aBuf->RWBf_Get_UShort(&mFileID);
  for (int i = 0; i < 4 && !err; ++i) err = aBuf->RWBf_Get_UChar(&mFlags[i]);
  if (!err) err = DBFile_Read_Tables(aBuf);
  return mErr = err;
}

// A record of an old document that is not a whole flat image is refused
// rather than read as one.
ErrCd cDBFile::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  if (aBuf->RWBf_LibVers(0) >= DBFile_Flds_LibVers) return Obj_GetFlds_RWBf(aBuf);
  cObj::Obj_GetFrom_RWBf(aBuf);
  if (mImgLen < DBFile_Image_Size) return mErr = ErrStream;
  return mErr = DBFile_Read_Tables(aBuf);
}

namespace {
struct FldFix {
  cDBFile *mFile;
  bool mBad;
};

bool Fld_Fix(int32_t aID, cObj *aObj, void *aArg) {
  FldFix *fix = static_cast<FldFix *>(aArg);
  cFld *fld = dynamic_cast<cFld *>(aObj);
  if (!fld || aID > DB_Max_ID) {
    fix->mBad = true;
    return true;
  }
  fld->mFile = fix->mFile;
  fld->mFldID = static_cast<uint16_t>(aID);
  return false;
}
}  // namespace

// The tables are taken only when read whole, so a failed read leaves a file
// that disposes safely. A field server that holds anything but fields is
// refused.
ErrCd cDBFile::DBFile_Read_Tables(cRWBf *aBuf) {
  cVLT *lby = static_cast<cVLT *>(aBuf->RWBf_Get_Obj(new cVLT));
  if (!lby) return aBuf->mErr ? aBuf->mErr : ErrStream;
  mLByTbl = lby;
  if (lby->mSizeLine != kLByLine) return ErrStream;
  if (aBuf->RWBf_Swapped()) lby->VLT_ByteSwap_Lines("ii", nullptr);
  cObjSrv *flds = static_cast<cObjSrv *>(aBuf->RWBf_Get_Obj(new cObjSrv));
  if (!flds) return aBuf->mErr ? aBuf->mErr : ErrStream;
  mFldSrv = flds;
  FldFix fix = {this, false};
  flds->IOTTbl_Iterate(Fld_Fix, &fix);
  if (fix.mBad) return ErrStream;
  // No field lies above the server's last line: a LastID stored beyond it
  // would make every walk over the fields step through IDs that hold
  // nothing, up to 65,535 of them per record.
  flds->IOTTbl_Trim_Free();
  cIDTbl *recs = static_cast<cIDTbl *>(aBuf->RWBf_Get_Obj(new cIDTbl));
  if (!recs) return aBuf->mErr ? aBuf->mErr : ErrStream;
  mRecSrv = recs;
  return 0;
}

// ---- name -------------------------------------------------------------------------

void cDBFile::DBFile_Get_Name(cStr *aStr) const {
  if (aStr) aStr->Str_Set_CStr(mFileName);
}

void cDBFile::DBFile_Set_Name(const cStr *aStr) {
  if (!aStr) return;
  int32_t n = aStr->Str_Copy_To_Bytes(mFileName, DBFile_Name_Size - 1, true);
  if (n < 0) mFileName[0] = 0;
}

// ---- fields -----------------------------------------------------------------------

cFld *cDBFile::DBFile_Add_Fld(int32_t aPos, cFld *aFld, const cStr *aName, bool aListed,
                              bool aUserEntry) {
  cStr untitled("Untitled");
  const cStr *name = aName && !aName->Str_Is_Empty() ? aName : &untitled;
  cFld *fld = Fld_Finish_New(aFld, name, aListed, aUserEntry);
  if (!fld) return nullptr;
  if (DBFile_Insert_Fld(fld, aPos) == 0) {
    // A full server keeps nothing: the caller gets null and the error.
    Disp_Obj(fld);
    return nullptr;
  }
  return fld;
}

uint16_t cDBFile::DBFile_Insert_Fld(cFld *aFld, int32_t aPos) {
  if (!aFld || !mFldSrv) return 0;
  int32_t id = mFldSrv->ObjSrv_Add_Obj(aFld, aPos);
  if (id <= 0 || id > DB_Max_ID) {
    mErr = mFldSrv->mErr ? mFldSrv->mErr : ErrNoFreeID;
    return 0;
  }
  aFld->mFile = this;
  aFld->mFldID = static_cast<uint16_t>(id);
  return aFld->mFldID;
}

void cDBFile::DBFile_Delete_Fld(uint16_t aFldID) {
  if (!aFldID || !mFldSrv) return;
  Watch_Tell(DBFile_Get_Fld(aFldID), 0, WatchEvt_Gone);
  mFldSrv->ObjSrv_Delete_ID(aFldID);
}

uint16_t cDBFile::DBFile_Get_FldID_At_Pos(int32_t aPos) {
  if (aPos < 1 || !mFldSrv) return 0;
  return static_cast<uint16_t>(mFldSrv->ObjSrv_Get_ID_At_Pos(aPos));
}

int32_t cDBFile::DBFile_Get_LastFldPos() {
  return mFldSrv && mFldSrv->mPosSr ? mFldSrv->mPosSr->mLastPos : 0;
}

// ---- linked-by table ----------------------------------------------------------------

cLinkFld *DBFile_As_LinkFld(cFld *aFld) { return aFld ? aFld->Fld_As_Link() : nullptr; }

cDBFile *DBFile_Get_Linked_File(cDBFile *aFile, cFld *aFld) {
  cLinkFld *link = DBFile_As_LinkFld(aFld);
  if (!link || !aFile || !aFile->mDB) return nullptr;
  return aFile->mDB->DB_Get_File(link->mLinkFileID);
}

void cDBFile::DBFile_Add_LByFld(uint16_t aFileID, uint16_t aFldID) {
  cLinkFld *link = mDB ? DBFile_As_LinkFld(mDB->DB_Get_Fld(aFileID, aFldID)) : nullptr;
  if (!link || !mLByTbl) return;
  link->mLinkFileID = mFileID;
  uint8_t line[kLByLine];
  memcpy(line, &aFileID, 2);
  memcpy(line + 2, &aFldID, 2);
  mLByTbl->VLT_Insert_Line(mLByTbl->mNumLines + 1, line);
}

void cDBFile::DBFile_Remove_LByFld(uint16_t aFileID, uint16_t aFldID) {
  cLinkFld *link = mDB ? DBFile_As_LinkFld(mDB->DB_Get_Fld(aFileID, aFldID)) : nullptr;
  if (!link || !mLByTbl) return;
  link->mLinkFileID = 0;
  mLByTbl->VLT_Find2_Delete(1, &aFileID, KeyKind_UShort, 0, &aFldID, KeyKind_UShort, 2, 1, nullptr);
}

void cDBFile::DBFile_Find_Parent_Link(cVLT *aFileIDs, uint16_t *aFileID, uint16_t *aFldID) {
  *aFileID = 0;
  *aFldID = 0;
  if (!aFileIDs || !mLByTbl) return;
  for (int32_t i = 1; i <= mLByTbl->mNumLines; ++i) {
    FileFldPair l = VLT_Get_FileFld(mLByTbl, i);
    if (aFileIDs->VLT_Find(1, &l.mFileID, KeyKind_UShort, 0, 1, nullptr)) {
      *aFileID = l.mFileID;
      *aFldID = l.mFldID;
      return;
    }
  }
}

// ---- records --------------------------------------------------------------------------

uint16_t cDBFile::DBFile_New_RecID() {
  if (!mRecSrv) return 0;
  int32_t id = mRecSrv->IDTbl_New_ID();
  if (id <= 0 || id > DB_Max_ID) {
    mErr = mRecSrv->mErr ? mRecSrv->mErr : ErrNoFreeID;
    return 0;
  }
  return static_cast<uint16_t>(id);
}

bool cDBFile::DBFile_Use_RecID(uint16_t aRecID) { return mRecSrv && mRecSrv->IDTbl_Use_ID(aRecID); }

void cDBFile::DBFile_Free_RecID(uint16_t aRecID) {
  if (mRecSrv) mRecSrv->IDTbl_Free_ID(aRecID);
}

bool cDBFile::DBFile_Is_RecID_Free(uint16_t aRecID, int32_t *aLine) {
  return !mRecSrv || mRecSrv->IDTbl_Is_Free(aRecID, aLine);
}

int32_t cDBFile::DBFile_Get_NumRecs() {
  if (!mRecSrv) return 0;
  int32_t freeIDs = mRecSrv->mFreeVLT ? mRecSrv->mFreeVLT->mNumLines : 0;
  return mRecSrv->mLastID - freeIDs;
}

// A RecID of 0 asks for a new record; when none is left the value is
// refused with the server's error rather than stored under no record.
ErrCd cDBFile::DBFile_Put_FldVal(uint16_t aFldID, uint16_t aRecID, const FldValRef &aRef) {
  cFld *fld = DBFile_Get_Fld(aFldID);
  if (!fld) return -1;
  if (aRecID == 0) aRecID = DBFile_New_RecID();
  if (aRecID == 0) return mErr ? mErr : ErrNoFreeID;
  return fld->Fld_Put_Val(aRecID, aRef);
}

FldValRef cDBFile::DBFile_Get_FldValRef(uint16_t aFldID, uint16_t aRecID, bool aNilAsEmpty) {
  cFld *fld = DBFile_Get_Fld(aFldID);
  return fld ? fld->Fld_Get_Val(aRecID, aNilAsEmpty) : FldValRef{};
}

void cDBFile::DBFile_Delete_All_Recs() {
  for (int32_t id = 1; mRecSrv && id <= mRecSrv->mLastID && id <= DB_Max_ID; ++id)
    if (!DBFile_Is_RecID_Free(static_cast<uint16_t>(id), nullptr))
      Watch_Tell(this, static_cast<uint32_t>(id), WatchEvt_Gone);
  int32_t last = mFldSrv ? mFldSrv->mLastID : 0;
  for (int32_t id = 1; id <= last; ++id) {
    cFld *fld = DBFile_Get_Fld(static_cast<uint16_t>(id));
    if (!fld) continue;
    fld->Fld_Disp_Vals();
    fld->Fld_New_Vals();
  }
  if (mRecSrv) mRecSrv->IDTbl_Clear();
}

bool cDBFile::DBFile_Is_Empty() {
  int32_t last = mFldSrv ? mFldSrv->mLastID : 0;
  for (int32_t id = 1; id <= last; ++id) {
    cFld *fld = DBFile_Get_Fld(static_cast<uint16_t>(id));
    if (fld && !fld->Fld_Is_Empty()) return false;
  }
  return true;
}

bool cDBFile::DBFile_Is_Rec_Empty_Except(uint16_t aRecID, uint16_t aFldID) {
  int32_t last = mFldSrv ? mFldSrv->mLastID : 0;
  for (int32_t id = 1; id <= last; ++id) {
    if (id == aFldID) continue;
    cFld *fld = DBFile_Get_Fld(static_cast<uint16_t>(id));
    if (fld && !fld->Fld_Is_Nil(fld->Fld_Get_Val(aRecID, false))) return false;
  }
  return true;
}

// ---- link walks ---------------------------------------------------------------------------

void cDBFile::DBFile_Collect_Linked_FileIDs(cVLT *aTbl, int32_t aOffset, DBFileFilter aFilter) {
  if (!aTbl || aOffset < 0 || aOffset + 2 > aTbl->mSizeLine) return;
  if (aTbl->VLT_Find(1, &mFileID, KeyKind_UShort, aOffset, 1, nullptr)) return;
  if (aFilter && !aFilter(mDB, this)) return;
  if (!aTbl->VLT_Add_Lines(1)) return;
  memcpy(aTbl->VLT_LinePtr_NoCheck(aTbl->mNumLines) + aOffset, &mFileID, 2);
  int32_t last = DBFile_Get_LastFldPos();
  for (int32_t pos = 1; pos <= last; ++pos) {
    cFld *fld = DBFile_Get_Fld(DBFile_Get_FldID_At_Pos(pos));
    cDBFile *linked = DBFile_Get_Linked_File(this, fld);
    if (linked) linked->DBFile_Collect_Linked_FileIDs(aTbl, aOffset, aFilter);
  }
}

void cDBFile::DBFile_Collect_FldTbl(int32_t aStartPos, cVLT *aTbl, int32_t aOffset,
                                    DBFldFilter aFilter) {
  if (!aTbl || aOffset < 0 || aOffset + 4 > aTbl->mSizeLine) return;
  cVLT *path = VLT_New(new cVLT, 2);
  if (!path) return;
  DBFile_Collect_Flds(aStartPos, aTbl, aOffset, aFilter, path);
  Disp_Obj(path);
}

// A Link field is replaced by its file's fields unless that file is already
// on the path that led here: a cycle of Link fields ends there.
void cDBFile::DBFile_Collect_Flds(int32_t aStartPos, cVLT *aTbl, int32_t aOffset,
                                  DBFldFilter aFilter, cVLT *aPath) {
  if (aPath->mNumLines >= DBFile_Max_Depth || !VLT_Add_U16_Set(aPath, mFileID)) return;
  int32_t last = DBFile_Get_LastFldPos();
  for (int32_t pos = aStartPos < 1 ? 1 : aStartPos; pos <= last; ++pos) {
    cFld *fld = DBFile_Get_Fld(DBFile_Get_FldID_At_Pos(pos));
    if (!fld || (aFilter && !aFilter(mDB, fld))) continue;
    if (DBFile_As_LinkFld(fld)) {
      cDBFile *linked = DBFile_Get_Linked_File(this, fld);
      if (linked) linked->DBFile_Collect_Flds(1, aTbl, aOffset, aFilter, aPath);
      continue;
    }
    if (!aTbl->VLT_Add_Lines(1)) return;
    uint8_t *p = aTbl->VLT_LinePtr_NoCheck(aTbl->mNumLines) + aOffset;
    memcpy(p, &mFileID, 2);
    memcpy(p + 2, &fld->mFldID, 2);
  }
  aPath->VLT_Find_Delete(2, &mFileID, KeyKind_UShort, 0, 1, nullptr);
}

// ---- tables of 16-bit words ---------------------------------------------------------------

FileFldPair VLT_Get_FileFld(cVLT *aTbl, int32_t aLine) {
  FileFldPair p = {0, 0};
  if (aTbl && aTbl->mSizeLine >= 4) {
    aTbl->VLT_Get_Line_Bytes(aLine, 0, &p.mFileID, 2);
    aTbl->VLT_Get_Line_Bytes(aLine, 2, &p.mFldID, 2);
  }
  return p;
}

bool VLT_Find_U16(cVLT *aTbl, int32_t aStart, uint16_t aValue, int32_t *aIndex) {
  if (aIndex) *aIndex = 0;
  if (!aTbl || aTbl->mSizeLine < 2 || aStart < 1 || aStart > aTbl->mNumLines) return false;
  size_t bytes = 0;
  if (!Chk_Mul_Size(static_cast<size_t>(aTbl->mNumLines), static_cast<size_t>(aTbl->mSizeLine),
                    &bytes))
    return false;
  size_t words = bytes / 2;
  size_t first = static_cast<size_t>(aStart - 1) * static_cast<size_t>(aTbl->mSizeLine) / 2;
  const uint8_t *data = aTbl->mData;
  for (size_t w = first; w < words; ++w) {
    uint16_t v;
    memcpy(&v, data + w * 2, 2);
    if (v == aValue) {
      if (aIndex) *aIndex = static_cast<int32_t>(w + 1);
      return true;
    }
  }
  return false;
}

int32_t VLT_Count_U16(cVLT *aTbl, uint16_t aValue, cVLT *aIndexTbl) {
  if (aIndexTbl) aIndexTbl->VLT_Set_NumLines(0);
  int32_t count = 0, index = 0, start = 1;
  while (VLT_Find_U16(aTbl, start, aValue, &index)) {
    ++count;
    if (aIndexTbl) aIndexTbl->VLT_Insert_Value(aIndexTbl->mNumLines + 1, static_cast<uint32_t>(index));
    start = index + 1;
  }
  return count;
}

bool VLT_Add_U16_Set(cVLT *aTbl, uint16_t aValue) {
  if (!aTbl) return false;
  // Values mostly come in ascending order (a record's fields as they are
  // put): one above the last is appended without a search.
  int32_t n = aTbl->mNumLines;
  uint16_t last = 0;
  const uint8_t *top = aTbl->mSizeLine == 2 ? aTbl->VLT_Get_LinePtr(n) : nullptr;
  if (top) memcpy(&last, top, 2);
  if (aTbl->mSizeLine == 2 && (n == 0 || (top && last < aValue))) {
    if (!aTbl->VLT_Append_Line(&aValue)) return false;
    const uint8_t *added = aTbl->VLT_Get_LinePtr(n + 1);
    return added && memcmp(added, &aValue, 2) == 0;
  }
  // A value already there is set over itself: inserting would add it twice.
  return !aTbl->VLT_Find_Insert(2, &aValue, KeyKind_UShort, 0, 1, true, nullptr, &aValue) &&
         aTbl->VLT_Find(2, &aValue, KeyKind_UShort, 0, 1, nullptr);
}

bool VLT_Has_U16(cVLT *aTbl, uint16_t aValue) {
  return aTbl && aTbl->VLT_Find(2, &aValue, KeyKind_UShort, 0, 1, nullptr);
}

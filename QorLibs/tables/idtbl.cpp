// Key tables, ID tables, IOT tables, position servers and object servers.
#include "idtbl.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "bug.h"
#include "bytes.h"
#include "rwbf.h"

namespace {
enum : uint32_t {   // presence bits of the members
  Has_Rsrv = 1,
  Has_Free = 2,
  Has_Del = 4,
  Has_IOT = 8,
  Has_PosSr = 16,
  Has_PosVLT = 1,
};

int32_t Type_Max(int16_t aValType) {
  return aValType == 1 ? 32767 : aValType == 2 ? 65535 : MaxLong;
}

bool Old_Form(const cRWBf *aBuf) { return RWBf_Fmt_Of(aBuf).mVerNum <= KeyTbl_Old_VerNum; }

uint32_t Ptr_Word(const void *p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }
}  // namespace

// ---- creation ---------------------------------------------------------------

cKeyTbl *KeyTbl_New(cKeyTbl *aStorage, int16_t aValType, int32_t aMaxVal, bool aMultiUser) {
  if (!aStorage) return nullptr;
  if (!aStorage->KeyTbl_Set_ValType(aValType)) {
    Obj_Free_Storage(aStorage);
    return nullptr;
  }
  int32_t top = Type_Max(aValType);
  aStorage->mMaxVal = aMaxVal < 0 ? 0 : aMaxVal > top ? top : aMaxVal;
  aStorage->mMultiUser = aMultiUser ? 1 : 0;
  return static_cast<cKeyTbl *>(Obj_Finish_New(aStorage));
}

cIDTbl *IDTbl_New(cIDTbl *aStorage, int16_t aValType, int32_t aMaxVal, bool aMultiUser) {
  cIDTbl *t = static_cast<cIDTbl *>(KeyTbl_New(aStorage, aValType, aMaxVal, aMultiUser));
  if (t && !t->IDTbl_Make_Lists()) {
    Disp_Obj(t);
    return nullptr;
  }
  return t;
}

cObjSrv *ObjSrv_New(cObjSrv *aStorage, int16_t aValType, int32_t aMaxVal, bool aMultiUser) {
  return static_cast<cObjSrv *>(IDTbl_New(aStorage, aValType, aMaxVal, aMultiUser));
}

cPosSr *PosSr_New(cPosSr *aStorage, int16_t aValType, int32_t aMaxVal, bool aMultiUser) {
  cPosSr *p = static_cast<cPosSr *>(KeyTbl_New(aStorage, aValType, aMaxVal, aMultiUser));
  if (!p) return nullptr;
  p->mPosVLT = static_cast<cTrimVLT *>(VLT_New(new cTrimVLT, p->mValSize));
  if (!p->mPosVLT) {
    Disp_Obj(p);
    return nullptr;
  }
  return p;
}

void cIDTbl::Obj_Dispose() {
  Disp_Obj(mRsrvVLT);
  Disp_Obj(mFreeVLT);
  Disp_Obj(mDelVLT);
  mRsrvVLT = mFreeVLT = mDelVLT = nullptr;
  cKeyTbl::Obj_Dispose();
}

void cIOTTbl::Obj_Dispose() {
  Disp_Obj(mIOT);
  mIOT = nullptr;
  cIDTbl::Obj_Dispose();
}

void cObjSrv::Obj_Dispose() {
  Disp_Obj(mPosSr);
  mPosSr = nullptr;
  cIOTTbl::Obj_Dispose();
}

void cPosSr::Obj_Dispose() {
  Disp_Obj(mPosVLT);
  mPosVLT = nullptr;
  cKeyTbl::Obj_Dispose();
}

// Makes only the lists that are missing, so that it also completes a table
// read from a stream that lacked some.
bool cIDTbl::IDTbl_Make_Lists() {
  if (mMultiUser) {
    if (!mRsrvVLT) mRsrvVLT = VLT_New(new cVLT, mValSize);
    if (!mDelVLT) mDelVLT = VLT_New(new cVLT, mValSize);
    if (!mRsrvVLT || !mDelVLT) return false;
  }
  if (!mFreeVLT) mFreeVLT = VLT_New(new cVLT, mValSize);
  return mFreeVLT != nullptr;
}

bool cIOTTbl::IDTbl_Make_Lists() {
  if (!cIDTbl::IDTbl_Make_Lists()) return false;
  if (!mIOT) mIOT = ObjVLT_New(new cObjVLT);
  return mIOT != nullptr;
}

bool cObjSrv::IDTbl_Make_Lists() {
  if (!cIOTTbl::IDTbl_Make_Lists()) return false;
  if (!mPosSr) mPosSr = PosSr_New(new cPosSr, mValType, mMaxVal, mMultiUser);
  return mPosSr != nullptr;
}

// ---- key values -------------------------------------------------------------

bool cKeyTbl::KeyTbl_Set_ValType(int16_t aValType) {
  if (aValType < 1 || aValType > 3) {
    mErr = ErrStream;
    return false;
  }
  mValType = aValType;
  mValSize = aValType == 3 ? 4 : 2;
  mKeyType = aValType;   // the search kinds 1, 2, 3 of the same widths
  return true;
}

int32_t cKeyTbl::KeyTbl_Get_Val(const uint8_t *aLine) const {
  if (mValType == 1) {
    int16_t v;
    memcpy(&v, aLine, 2);
    return v;
  }
  if (mValType == 2) {
    uint16_t v;
    memcpy(&v, aLine, 2);
    return v;
  }
  int32_t v;
  memcpy(&v, aLine, 4);
  return v;
}

void cKeyTbl::KeyTbl_Put_Val(uint8_t *aLine, int32_t aID) const {
  if (mValSize == 2) {
    uint16_t v = static_cast<uint16_t>(aID);
    memcpy(aLine, &v, 2);
  } else {
    memcpy(aLine, &aID, 4);
  }
}

// ---- ID table -----------------------------------------------------------------

bool cIDTbl::IDTbl_Mark(cVLT *aList, int32_t aID, bool aIn) {
  if (!aList) return false;
  uint8_t line[4] = {0, 0, 0, 0};
  KeyTbl_Put_Val(line, aID);
  if (aIn)
    aList->VLT_Find_Insert(2, line, mKeyType, 0, 0, true, nullptr, line);
  else
    aList->VLT_Find_Delete(2, line, mKeyType, 0, 0, nullptr);
  return true;
}

bool cIDTbl::IDTbl_Range(int32_t aID, bool) { return aID >= 1 && aID <= mMaxVal && mFreeVLT; }

int32_t cIDTbl::IDTbl_Take_New_ID() {
  if (mFreeVLT && mFreeVLT->mNumLines > 0) {
    int32_t id = IDTbl_Free_Val(1);
    mFreeVLT->VLT_Delete_Line(1);
    return id;
  }
  if (mLastID < mMaxVal) return mLastID + 1;
  mErr = ErrNoFreeID;
  return 0;
}

int32_t cIDTbl::IDTbl_Reserve_New_ID() {
  int32_t id = IDTbl_Take_New_ID();
  return (id && IDTbl_Reserve_ID(id)) ? id : 0;
}

bool cIDTbl::IDTbl_Reserve_ID(int32_t aID) {
  if (!IDTbl_Range(aID, true)) return false;
  if (mMultiUser) {
    IDTbl_Mark(mRsrvVLT, aID, true);
    IDTbl_Mark(mDelVLT, aID, false);
  }
  IDTbl_Mark(mFreeVLT, aID, false);
  if (aID > mLastID) {
    // The IDs skipped over are free; all lie above the free list's last.
    uint8_t line[4] = {0, 0, 0, 0};
    for (int32_t id = mLastID + 1; id < aID; ++id) {
      KeyTbl_Put_Val(line, id);
      if (!mFreeVLT->VLT_Insert_Line(0, line)) return false;
    }
    mLastID = aID;
  }
  return true;
}

bool cIDTbl::IDTbl_Use_ID(int32_t aID) {
  if (!IDTbl_Reserve_ID(aID)) return false;
  if (mMultiUser) IDTbl_Mark(mRsrvVLT, aID, false);
  return true;
}

int32_t cIDTbl::IDTbl_New_ID() {
  int32_t id = IDTbl_Reserve_New_ID();
  if (id) IDTbl_Use_ID(id);
  return id;
}

void cIDTbl::IDTbl_Free_ID(int32_t aID) {
  // An ID above LastID is free already; a freed ID is pending no more.
  if (aID < 1 || aID > mLastID || !mFreeVLT) return;
  if (mMultiUser) {
    IDTbl_Mark(mRsrvVLT, aID, false);
    IDTbl_Mark(mDelVLT, aID, false);
  }
  if (aID != mLastID) {
    IDTbl_Mark(mFreeVLT, aID, true);
    return;
  }
  --mLastID;
  while (mFreeVLT->mNumLines > 0 && IDTbl_Free_Val(mFreeVLT->mNumLines) == mLastID) {
    mFreeVLT->VLT_Delete_Line(mFreeVLT->mNumLines);
    --mLastID;
  }
}

void cIDTbl::IDTbl_Free_ID_Single(int32_t aID) {
  if (!mMultiUser) IDTbl_Free_ID(aID);
}

void cIDTbl::IDTbl_Clear() {
  for (cVLT *list : {mRsrvVLT, mFreeVLT, mDelVLT})
    if (list) list->VLT_Set_NumLines(0);
  mLastID = 0;
}

void cIDTbl::IDTbl_Release_Pending() {
  if (!mMultiUser || !mFreeVLT) return;
  for (cVLT *list : {mDelVLT, mRsrvVLT}) {
    if (!list) continue;
    for (int32_t i = 1; i <= list->mNumLines; ++i)
      IDTbl_Mark(mFreeVLT, KeyTbl_Get_Val(list->VLT_LinePtr_NoCheck(i)), true);
    list->VLT_Set_NumLines(0);
  }
}

bool cIDTbl::IDTbl_Is_Free(int32_t aID, int32_t *aLine) {
  if (aLine) *aLine = 0;
  if (aID < 1 || aID > mLastID || !mFreeVLT) return true;
  uint8_t key[4] = {0, 0, 0, 0};
  KeyTbl_Put_Val(key, aID);
  return mFreeVLT->VLT_Find(2, key, mKeyType, 0, 0, aLine);
}

bool cIDTbl::IDTbl_Find_First_Free(int32_t aID, int32_t *aLine, int32_t *aValue) {
  *aLine = *aValue = 0;
  if (!mFreeVLT || mFreeVLT->mNumLines == 0 || aID > mLastID) return false;
  int32_t line = 1;
  if (aID > 1) {
    uint8_t key[4] = {0, 0, 0, 0};
    KeyTbl_Put_Val(key, aID);
    mFreeVLT->VLT_Find(2, key, mKeyType, 0, 0, &line);   // the line, or where it would go
  }
  if (line < 1 || line > mFreeVLT->mNumLines) return false;
  *aLine = line;
  *aValue = IDTbl_Free_Val(line);
  return true;
}

bool cIDTbl::IDTbl_Find_Last_Free(int32_t aID, int32_t *aLine, int32_t *aValue) {
  *aLine = *aValue = 0;
  if (!mFreeVLT || mFreeVLT->mNumLines == 0 || aID < 1) return false;
  int32_t line = mFreeVLT->mNumLines;
  if (aID <= mLastID) {
    uint8_t key[4] = {0, 0, 0, 0};
    KeyTbl_Put_Val(key, aID);
    if (!mFreeVLT->VLT_Find(2, key, mKeyType, 0, 0, &line)) --line;
  }
  if (line < 1) return false;
  *aLine = line;
  *aValue = IDTbl_Free_Val(line);
  return true;
}

int32_t cIDTbl::IDTbl_Skip_Free_IDs(int32_t aID, int32_t *aLine, int32_t *aValue) {
  int32_t line = *aLine;
  int32_t n = mFreeVLT ? mFreeVLT->mNumLines : 0;
  if (line < 1 || line > n || IDTbl_Free_Val(line) != aID) {
    if (!IDTbl_Is_Free(aID, &line) || line < 1) {   // not a free ID below LastID
      IDTbl_Find_First_Free(aID, aLine, aValue);
      return aID;
    }
  }
  int32_t id = aID;
  while (line < n && IDTbl_Free_Val(line + 1) == id + 1) {
    ++line;
    ++id;
  }
  *aLine = line < n ? line + 1 : 0;
  *aValue = line < n ? IDTbl_Free_Val(line + 1) : 0;
  return id + 1;
}

int32_t cIDTbl::IDTbl_Skip_Free_IDs_Back(int32_t aID, int32_t *aLine, int32_t *aValue) {
  int32_t line = *aLine;
  int32_t n = mFreeVLT ? mFreeVLT->mNumLines : 0;
  if (line < 1 || line > n || IDTbl_Free_Val(line) != aID) {
    if (!IDTbl_Is_Free(aID, &line) || line < 1) {
      IDTbl_Find_Last_Free(aID, aLine, aValue);
      return aID;
    }
  }
  int32_t id = aID;
  while (line > 1 && IDTbl_Free_Val(line - 1) == id - 1) {
    --line;
    --id;
  }
  *aLine = line > 1 ? line - 1 : 0;
  *aValue = line > 1 ? IDTbl_Free_Val(line - 1) : 0;
  return id - 1;
}

// ---- IOT table ----------------------------------------------------------------

ErrCd cIOTTbl::IOTTbl_Store(int32_t aID, cObj *aObj) {
  if (!mIOT || !IDTbl_Use_ID(aID)) return mErr = ErrStream;
  mIOT->ObjVLT_Set_Obj(aID, aObj);
  if (mIOT->ObjVLT_Get_Obj(aID) != aObj) return mErr = ErrStream;
  return 0;
}

cObj *cIOTTbl::IOTTbl_Get_Obj(int32_t aID) { return mIOT ? mIOT->ObjVLT_Get_Obj(aID) : nullptr; }

void cIOTTbl::IOTTbl_Remove(int32_t aID) {
  if (!mMultiUser) IDTbl_Free_ID(aID);
  if (mIOT) mIOT->VLT_Clear_Line(aID);
}

void cIOTTbl::IOTTbl_Delete(int32_t aID) {
  cObj *obj = IOTTbl_Get_Obj(aID);
  IOTTbl_Remove(aID);
  Disp_Obj(obj);
}

void cIOTTbl::IOTTbl_Trim_Free() {
  if (!mIOT || !mFreeVLT || mLastID <= mIOT->mNumLines) return;
  mLastID = mIOT->mNumLines;
  while (mFreeVLT->mNumLines > 0 && IDTbl_Free_Val(mFreeVLT->mNumLines) > mLastID)
    mFreeVLT->VLT_Delete_Line(mFreeVLT->mNumLines);
  while (mFreeVLT->mNumLines > 0 && IDTbl_Free_Val(mFreeVLT->mNumLines) == mLastID) {
    mFreeVLT->VLT_Delete_Line(mFreeVLT->mNumLines);
    --mLastID;
  }
}

bool cIOTTbl::IOTTbl_Iterate(IOTIterProc aProc, void *aArg) {
  for (int32_t id = 1; mIOT && id <= mIOT->mNumLines; ++id) {
    cObj *obj = mIOT->ObjVLT_Get_Obj(id);
    if (obj && aProc(id, obj, aArg)) return true;
  }
  return false;
}

// ---- position server --------------------------------------------------------

void cPosSr::PosSr_Raise(int32_t aPos) {
  if (aPos > mLastPos) mLastPos = aPos;
}

int32_t cPosSr::PosSr_New_Pos() {
  if (mLastPos >= mMaxVal) {
    mErr = ErrNoFreeID;
    return 0;
  }
  int32_t pos = mLastPos + 1;
  return PosSr_Use_Pos(pos) ? pos : 0;
}

bool cPosSr::PosSr_Use_Pos(int32_t aPos) {
  if (aPos < 1 || aPos > mMaxVal || !mPosVLT) return false;
  PosSr_Raise(aPos);
  uint8_t empty[4] = {0, 0, 0, 0};
  if (!mPosVLT->VLT_Insert_Line(aPos, empty)) return false;
  PosSr_Raise(mPosVLT->mNumLines);
  return true;
}

bool cPosSr::PosSr_Set_ID(int32_t aPos, int32_t aID) {
  if (aPos < 1 || aPos > mMaxVal || !mPosVLT) return false;
  PosSr_Raise(aPos);
  uint8_t line[4] = {0, 0, 0, 0};
  KeyTbl_Put_Val(line, aID);
  mPosVLT->VLT_Set_Line(aPos, line);
  PosSr_Raise(mPosVLT->mNumLines);
  return PosSr_Get_ID(aPos) == aID || aID == 0;
}

int32_t cPosSr::PosSr_Append_ID(int32_t aID) {
  int32_t pos = PosSr_New_Pos();
  if (pos && !PosSr_Set_ID(pos, aID)) return 0;
  return pos;
}

void cPosSr::PosSr_Remove_ID(int32_t aID) {
  int32_t pos = PosSr_Get_Pos(aID);
  if (!pos) return;
  if (mMultiUser) {
    mPosVLT->VLT_Clear_Line(pos);   // a hole until compacted
    return;
  }
  mPosVLT->VLT_Delete_Line(pos);
  if (mLastPos > 0) --mLastPos;
}

int32_t cPosSr::PosSr_Get_ID(int32_t aPos) {
  const uint8_t *at = mPosVLT ? mPosVLT->VLT_Get_LinePtr(aPos) : nullptr;
  return at ? KeyTbl_Get_Val(at) : 0;
}

int32_t cPosSr::PosSr_Get_Pos(int32_t aID) {
  if (aID == 0 || !mPosVLT) return 0;
  uint8_t key[4] = {0, 0, 0, 0};
  KeyTbl_Put_Val(key, aID);
  int32_t line = 0;
  return mPosVLT->VLT_Find(1, key, mKeyType, 0, 1, &line) ? line : 0;
}

void cPosSr::PosSr_Move_To_End(int32_t aID) {
  if (!PosSr_Get_Pos(aID) || !PosSr_Append_ID(aID)) return;
  PosSr_Remove_ID(aID);   // the first occurrence: the old place
}

bool cPosSr::PosSr_Move_ID(int32_t aID, int32_t aPos) {
  int32_t from = PosSr_Get_Pos(aID);
  return from && mPosVLT->VLT_Move_Line(from, aPos);
}

void cPosSr::PosSr_Compact() {
  if (!mPosVLT) return;
  mPosVLT->VLT_Delete_Empty_Lines();
  mLastPos = mPosVLT->mNumLines;
}

bool cPosSr::PosSr_Iterate(PosIterProc aProc, void *aArg) {
  for (int32_t pos = 1; mPosVLT && pos <= mPosVLT->mNumLines; ++pos)
    if (aProc(pos, PosSr_Get_ID(pos), aArg)) return true;
  return false;
}

// ---- object server ------------------------------------------------------------

int32_t cObjSrv::ObjSrv_Add_Obj(cObj *aObj, int32_t aPos) {
  if (!mPosSr) return 0;
  int32_t id = IDTbl_Reserve_New_ID();
  if (!id) return 0;
  int32_t pos = aPos == 0 ? mPosSr->PosSr_New_Pos() : (mPosSr->PosSr_Use_Pos(aPos) ? aPos : 0);
  if (!pos || ObjSrv_Store(id, pos, aObj) != 0) {
    if (pos) {   // close the position that was opened
      if (mPosSr->PosSr_Get_ID(pos) == 0) mPosSr->mPosVLT->VLT_Delete_Line(pos);
      if (mPosSr->mLastPos > 0) --mPosSr->mLastPos;
    }
    if (mIOT) mIOT->VLT_Clear_Line(id);
    IDTbl_Free_ID(id);   // the ID goes back: nothing is stored under it
    mErr = pos ? ErrStream : ErrNoFreeID;
    return 0;
  }
  return id;
}

bool cObjSrv::ObjSrv_Reserve(int32_t aID, int32_t aPos) {
  if (!mPosSr || !IDTbl_Reserve_ID(aID)) return false;
  return aPos == 0 ? mPosSr->PosSr_New_Pos() != 0 : mPosSr->PosSr_Use_Pos(aPos);
}

ErrCd cObjSrv::ObjSrv_Store(int32_t aID, int32_t aPos, cObj *aObj) {
  ErrCd err = IOTTbl_Store(aID, aObj);
  if (err) return err;
  if (!mPosSr || !mPosSr->PosSr_Set_ID(aPos, aID)) return mErr = ErrStream;
  return 0;
}

void cObjSrv::ObjSrv_Remove_ID(int32_t aID) {
  IOTTbl_Remove(aID);
  if (mPosSr) mPosSr->PosSr_Remove_ID(aID);
}

void cObjSrv::ObjSrv_Delete_ID(int32_t aID) {
  cObj *obj = ObjSrv_Get_Obj(aID);
  ObjSrv_Remove_ID(aID);
  Disp_Obj(obj);
}

void cObjSrv::ObjSrv_Move_To_End(int32_t aID) {
  if (mPosSr) mPosSr->PosSr_Move_To_End(aID);
}

bool cObjSrv::ObjSrv_Move_ID_To_Pos(int32_t aID, int32_t aPos) {
  return mPosSr && mPosSr->PosSr_Move_ID(aID, aPos);
}

bool cObjSrv::ObjSrv_Iterate_By_Pos(SrvIterProc aProc, void *aArg) {
  for (int32_t pos = 1; mPosSr && mPosSr->mPosVLT && pos <= mPosSr->mPosVLT->mNumLines; ++pos) {
    int32_t id = mPosSr->PosSr_Get_ID(pos);
    if (aProc(pos, id, id ? IOTTbl_Get_Obj(id) : nullptr, aArg)) return true;
  }
  return false;
}

void cObjSrv::ObjSrv_Compact() {
  IDTbl_Release_Pending();
  IOTTbl_Trim_Free();
  if (mPosSr) mPosSr->PosSr_Compact();
}

// ---- dumps ------------------------------------------------------------------------

void cKeyTbl::KeyTbl_Dump() {
  Bug_Str_Long("ValType = ", mValType);
  Bug_Str_Long("ValSize = ", mValSize);
  Bug_Str_Long("MaxVal = ", mMaxVal);
  Bug_Str_Long("MultiUser = ", mMultiUser);
  Bug_Str_Long("KeyType = ", mKeyType);
}

void cIDTbl::KeyTbl_Dump() {
  cKeyTbl::KeyTbl_Dump();
  Bug_Str_Long("LastID = ", mLastID);
  Bug_Str_Hex("RsrvVLT = ", Ptr_Word(mRsrvVLT));
  Bug_Str_Hex("FreeVLT = ", Ptr_Word(mFreeVLT));
  Bug_Str_Hex("DelVLT = ", Ptr_Word(mDelVLT));
  for (int32_t i = 1; mFreeVLT && i <= mFreeVLT->mNumLines; ++i) Bug_TblLine_Long(i, IDTbl_Free_Val(i));
}

void cIOTTbl::KeyTbl_Dump() {
  cIDTbl::KeyTbl_Dump();
  Bug_Str_Hex("IOT = ", Ptr_Word(mIOT));
}

void cPosSr::KeyTbl_Dump() {
  cKeyTbl::KeyTbl_Dump();
  Bug_Str_Long("LastPos = ", mLastPos);
  Bug_Str_Hex("PosVLT = ", Ptr_Word(mPosVLT));
  for (int32_t p = 1; mPosVLT && p <= mPosVLT->mNumLines; ++p) Bug_TblLine_Long(p, PosSr_Get_ID(p));
}

void cObjSrv::KeyTbl_Dump() {
  cIOTTbl::KeyTbl_Dump();
  Bug_Str("PosSr");
  if (mPosSr) mPosSr->KeyTbl_Dump();
}

// ---- images -------------------------------------------------------------------------

void cKeyTbl::Obj_Put_Image(ByteWtr &aWtr) {
  aWtr.Put_I16(mValType);
  aWtr.Put_I16(mValSize);
  aWtr.Put_I32(mMaxVal);
  aWtr.Put_U8(mMultiUser);
  aWtr.Put_U8(0);
  aWtr.Put_I16(mKeyType);
}

void cKeyTbl::Obj_Get_Image(ByteRdr &aRdr) {
  mValType = aRdr.Get_I16();
  mValSize = aRdr.Get_I16();
  mMaxVal = aRdr.Get_I32();
  mMultiUser = aRdr.Get_U8();
  aRdr.Get_U8();
  mKeyType = aRdr.Get_I16();
}

// Only the members that are written get a presence word.
void cIDTbl::Obj_Put_Image(ByteWtr &aWtr) {
  cKeyTbl::Obj_Put_Image(aWtr);
  aWtr.Put_I32(mLastID);
  aWtr.Put_U32(mMultiUser && mRsrvVLT ? 1 : 0);
  aWtr.Put_U32(mFreeVLT ? 1 : 0);
  aWtr.Put_U32(mMultiUser && mDelVLT ? 1 : 0);
}

void cIDTbl::Obj_Get_Image(ByteRdr &aRdr) {
  cKeyTbl::Obj_Get_Image(aRdr);
  mLastID = aRdr.Get_I32();
  if (aRdr.Get_U32()) mPresent |= Has_Rsrv;
  if (aRdr.Get_U32()) mPresent |= Has_Free;
  if (aRdr.Get_U32()) mPresent |= Has_Del;
}

void cIOTTbl::Obj_Put_Image(ByteWtr &aWtr) {
  cIDTbl::Obj_Put_Image(aWtr);
  aWtr.Put_U32(mIOT ? 1 : 0);
}

void cIOTTbl::Obj_Get_Image(ByteRdr &aRdr) {
  cIDTbl::Obj_Get_Image(aRdr);
  if (aRdr.Get_U32()) mPresent |= Has_IOT;
}

void cObjSrv::Obj_Put_Image(ByteWtr &aWtr) {
  cIOTTbl::Obj_Put_Image(aWtr);
  aWtr.Put_U32(mPosSr ? 1 : 0);
}

void cObjSrv::Obj_Get_Image(ByteRdr &aRdr) {
  cIOTTbl::Obj_Get_Image(aRdr);
  if (aRdr.Get_U32()) mPresent |= Has_PosSr;
}

void cPosSr::Obj_Put_Image(ByteWtr &aWtr) {
  cKeyTbl::Obj_Put_Image(aWtr);
  aWtr.Put_I32(mLastPos);
  aWtr.Put_U32(mPosVLT ? 1 : 0);
}

void cPosSr::Obj_Get_Image(ByteRdr &aRdr) {
  cKeyTbl::Obj_Get_Image(aRdr);
  mLastPos = aRdr.Get_I32();
  if (aRdr.Get_U32()) mPresent |= Has_PosVLT;
}

// ---- streams --------------------------------------------------------------------------

cObj *cKeyTbl::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  mImgBad = 0;
  mPresent = 0;
  return cObj::Obj_SetImage(aImage, aLen, aBuf);
}

// The older server: the image block is not used; a second block follows
// whose first two bytes are not used and whose rest is the image.
cObj *cObjSrv::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  if (!Old_Form(aBuf)) return cKeyTbl::Obj_SetImage(aImage, aLen, aBuf);
  int32_t len = 0;
  Hdl second = aBuf->RWBf_Get_Block(&len);
  if (!second || len < 2) {
    Disp_Hdl(second);
    mImgBad = 1;
    mPresent = 0;
    return this;
  }
  cKeyTbl::Obj_SetImage(second + 2, len - 2, aBuf);
  Disp_Hdl(second);
  return this;
}

ErrCd cKeyTbl::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  cObj::Obj_GetFrom_RWBf(aBuf);
  if (mImgBad || mMaxVal < 0) return KeyTbl_Fail(ErrStream);
  int16_t valType = mValType;
  if (!KeyTbl_Set_ValType(valType)) return KeyTbl_Fail(ErrStream);
  // Size and key kind follow from the ID type: lines are read by them.
  if (mMaxVal > Type_Max(mValType)) mMaxVal = Type_Max(mValType);
  return 0;
}

cObj *cKeyTbl::KeyTbl_Read_Member(cRWBf *aBuf, cObj *aStorage) {
  if (!aStorage) {
    KeyTbl_Fail(ErrStream);
    return nullptr;
  }
  cObj *obj = aBuf->RWBf_Get_Obj(aStorage);
  if (!obj) KeyTbl_Fail(aBuf->mErr);
  return obj;
}

ErrCd cKeyTbl::KeyTbl_Read_List(cRWBf *aBuf, cVLT *aStorage, cVLT **aOut, bool aConvert) {
  cVLT *list = static_cast<cVLT *>(KeyTbl_Read_Member(aBuf, aStorage));
  if (!list) return mErr;
  if (list->mNumLines == 0) list->VLT_Set_SizeLine(mValSize);
  if (list->mSizeLine != mValSize) {
    Disp_Obj(list);
    return KeyTbl_Fail(ErrStream);
  }
  if (aConvert) list->VLT_ByteSwap_Lines(mValSize == 4 ? "l" : "i", nullptr);
  *aOut = list;
  return 0;
}

ErrCd cIDTbl::Obj_PutTo_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutTo_RWBf(aBuf);
  if (!err) err = IDTbl_Write_Members(aBuf);
  return mErr = err;
}

ErrCd cIDTbl::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  ErrCd err = cKeyTbl::Obj_GetFrom_RWBf(aBuf);
  if (err) return err;
  if (mLastID < 0 || mLastID > mMaxVal) return KeyTbl_Fail(ErrStream);
  err = IDTbl_Read_Members(aBuf);
  if (err) return KeyTbl_Fail(err);
  if (!IDTbl_Make_Lists()) return KeyTbl_Fail(ErrStream);
  return mErr = 0;
}

ErrCd cIDTbl::IDTbl_Write_Members(cRWBf *aBuf) {
  ErrCd err = 0;
  if (mMultiUser) {
    err = Put_Obj(mRsrvVLT, aBuf);
    if (!err) err = Put_Obj(mDelVLT, aBuf);
  }
  return err ? err : Put_Obj(mFreeVLT, aBuf);
}

ErrCd cIDTbl::IDTbl_Read_Members(cRWBf *aBuf) {
  struct Member {
    uint32_t bit;
    cVLT **slot;
  };
  bool old = Old_Form(aBuf);
  const Member oldOrder[] = {{Has_Rsrv, &mRsrvVLT}, {Has_Free, &mFreeVLT}, {Has_Del, &mDelVLT}};
  const Member multi[] = {{Has_Rsrv, &mRsrvVLT}, {Has_Del, &mDelVLT}, {Has_Free, &mFreeVLT}};
  const Member single[] = {{Has_Free, &mFreeVLT}};
  const Member *order = old ? oldOrder : mMultiUser ? multi : single;
  int count = (old || mMultiUser) ? 3 : 1;
  for (int i = 0; i < count; ++i) {
    if (!(mPresent & order[i].bit)) continue;
    ErrCd err = KeyTbl_Read_List(aBuf, new cVLT, order[i].slot, aBuf->RWBf_Swapped() && !old);
    if (err) return err;
  }
  if (!mMultiUser) {
    Disp_Obj(mRsrvVLT);
    Disp_Obj(mDelVLT);
    mRsrvVLT = mDelVLT = nullptr;
  }
  return 0;
}

ErrCd cIOTTbl::IDTbl_Write_Members(cRWBf *aBuf) {
  ErrCd err = cIDTbl::IDTbl_Write_Members(aBuf);
  return err ? err : Put_Obj(mIOT, aBuf);
}

ErrCd cIOTTbl::IDTbl_Read_Members(cRWBf *aBuf) {
  ErrCd err = cIDTbl::IDTbl_Read_Members(aBuf);
  if (err || !(mPresent & Has_IOT)) return err;
  mIOT = static_cast<cObjVLT *>(KeyTbl_Read_Member(aBuf, new cObjVLT));
  return mIOT ? 0 : mErr;
}

ErrCd cObjSrv::IDTbl_Write_Members(cRWBf *aBuf) {
  ErrCd err = cIOTTbl::IDTbl_Write_Members(aBuf);
  return err ? err : Put_Obj(mPosSr, aBuf);
}

ErrCd cObjSrv::IDTbl_Read_Members(cRWBf *aBuf) {
  ErrCd err = cIOTTbl::IDTbl_Read_Members(aBuf);
  if (err || !(mPresent & Has_PosSr)) return err;
  mPosSr = static_cast<cPosSr *>(KeyTbl_Read_Member(aBuf, new cPosSr));
  if (!mPosSr) return mErr;
  if (mPosSr->mValType != mValType) return KeyTbl_Fail(ErrStream);   // lines of another width
  return 0;
}

ErrCd cPosSr::Obj_PutTo_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutTo_RWBf(aBuf);
  if (!err) err = Put_Obj(mPosVLT, aBuf);
  return mErr = err;
}

ErrCd cPosSr::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  ErrCd err = cKeyTbl::Obj_GetFrom_RWBf(aBuf);
  if (err) return err;
  if (mLastPos < 0 || mLastPos > mMaxVal) return KeyTbl_Fail(ErrStream);
  if (mPresent & Has_PosVLT) {
    cVLT *list = nullptr;
    err = KeyTbl_Read_List(aBuf, new cTrimVLT, &list, aBuf->RWBf_Swapped() && !Old_Form(aBuf));
    if (err) return err;
    mPosVLT = static_cast<cTrimVLT *>(list);
  } else {
    mPosVLT = static_cast<cTrimVLT *>(VLT_New(new cTrimVLT, mValSize));
    if (!mPosVLT) return KeyTbl_Fail(ErrStream);
  }
  return mErr = 0;
}

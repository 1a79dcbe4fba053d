// Key tables, ID tables and IOT tables.
#include "idtbl.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "bug.h"
#include "bytes.h"
#include "rwbf.h"

namespace {
int32_t Type_Max(int16_t aValType) {
  return aValType == 1 ? 32767 : aValType == 2 ? 65535 : MaxLong;
}
}  // namespace

bool cKeyTbl::KeyTbl_Old_Form(const cRWBf *aBuf) { return RWBf_Fmt_Of(aBuf).mVerNum <= KeyTbl_Old_VerNum; }

uint32_t cKeyTbl::KeyTbl_Ptr_Word(const void *aPtr) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(aPtr));
}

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
  IDTbl_Drop_Free_Top();
}

// Free IDs at the top lower LastID instead, so that FreeVLT never holds it.
void cIDTbl::IDTbl_Drop_Free_Top() {
  while (mFreeVLT && mFreeVLT->mNumLines > 0 && IDTbl_Free_Val(mFreeVLT->mNumLines) == mLastID) {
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
  IDTbl_Drop_Free_Top();   // a released LastID is given back from the top
}

bool cIDTbl::IDTbl_Is_Free(int32_t aID, int32_t *aLine) {
  if (aLine) *aLine = 0;
  if (aID < 1 || aID > mLastID || !mFreeVLT) return true;
  // Asked for every record of a pass over a file, most often with no ID freed.
  if (!aLine && mFreeVLT->mNumLines == 0) return false;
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
  Bug_Str_Hex("RsrvVLT = ", KeyTbl_Ptr_Word(mRsrvVLT));
  Bug_Str_Hex("FreeVLT = ", KeyTbl_Ptr_Word(mFreeVLT));
  Bug_Str_Hex("DelVLT = ", KeyTbl_Ptr_Word(mDelVLT));
  for (int32_t i = 1; mFreeVLT && i <= mFreeVLT->mNumLines; ++i) Bug_TblLine_Long(i, IDTbl_Free_Val(i));
}

void cIOTTbl::KeyTbl_Dump() {
  cIDTbl::KeyTbl_Dump();
  Bug_Str_Hex("IOT = ", KeyTbl_Ptr_Word(mIOT));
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

// ---- streams --------------------------------------------------------------------------

cObj *cKeyTbl::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  mImgBad = 0;
  mPresent = 0;
  return cObj::Obj_SetImage(aImage, aLen, aBuf);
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
  if (!IDTbl_Make_Lists() || !IDTbl_Is_Sound()) return KeyTbl_Fail(ErrStream);
  return mErr = 0;
}

// What a document says is trusted no further than the allocator can live
// with: a free ID at or above LastID, or a list out of order, would make
// the next new ID fill a gap line by line or walk a list that never ends.
bool cIDTbl::IDTbl_Is_Sound() {
  return IDTbl_List_Sound(mFreeVLT, mLastID - 1) && IDTbl_List_Sound(mRsrvVLT, mLastID) &&
         IDTbl_List_Sound(mDelVLT, mLastID);
}

bool cIDTbl::IDTbl_List_Sound(cVLT *aList, int32_t aTop) const {
  int32_t prev = 0;
  for (int32_t i = 1; aList && i <= aList->mNumLines; ++i) {
    int32_t id = KeyTbl_Get_Val(aList->VLT_LinePtr_NoCheck(i));
    if (id <= prev || id > aTop) return false;
    prev = id;
  }
  return true;
}

// An object under a free ID would be lost when the ID is handed out again.
bool cIOTTbl::IDTbl_Is_Sound() {
  if (!cIDTbl::IDTbl_Is_Sound()) return false;
  for (int32_t id = 1; mIOT && id <= mIOT->mNumLines; ++id)
    if (mIOT->ObjVLT_Get_Obj(id) && IDTbl_Is_Free(id, nullptr)) return false;
  return true;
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
  bool old = KeyTbl_Old_Form(aBuf);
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


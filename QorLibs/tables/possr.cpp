// The position server: positions, dumps, image and stream.
#include "possr.h"

#include <cstdint>

#include "bug.h"
#include "bytes.h"
#include "rwbf.h"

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

void cPosSr::Obj_Dispose() {
  Disp_Obj(mPosVLT);
  mPosVLT = nullptr;
  cKeyTbl::Obj_Dispose();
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

// ---- dump ------------------------------------------------------------------------

void cPosSr::KeyTbl_Dump() {
  cKeyTbl::KeyTbl_Dump();
  Bug_Str_Long("LastPos = ", mLastPos);
  Bug_Str_Hex("PosVLT = ", KeyTbl_Ptr_Word(mPosVLT));
  for (int32_t p = 1; mPosVLT && p <= mPosVLT->mNumLines; ++p) Bug_TblLine_Long(p, PosSr_Get_ID(p));
}

// ---- image and stream ------------------------------------------------------------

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
    err = KeyTbl_Read_List(aBuf, new cTrimVLT, &list, aBuf->RWBf_Swapped() && !KeyTbl_Old_Form(aBuf));
    if (err) return err;
    mPosVLT = static_cast<cTrimVLT *>(list);
  } else {
    mPosVLT = static_cast<cTrimVLT *>(VLT_New(new cTrimVLT, mValSize));
    if (!mPosVLT) return KeyTbl_Fail(ErrStream);
  }
  // Positions past the lines are empty: a LastPos far beyond them would
  // make the next new position fill the gap. Nothing is lost by lowering it.
  if (mLastPos > mPosVLT->mNumLines) mLastPos = mPosVLT->mNumLines;
  return mErr = 0;
}

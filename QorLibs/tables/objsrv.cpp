// The object server: objects by ID and position, dumps, image and stream.
#include "objsrv.h"

#include <cstdint>

#include "bug.h"
#include "bytes.h"
#include "rwbf.h"

cObjSrv *ObjSrv_New(cObjSrv *aStorage, int16_t aValType, int32_t aMaxVal, bool aMultiUser) {
  return static_cast<cObjSrv *>(IDTbl_New(aStorage, aValType, aMaxVal, aMultiUser));
}

void cObjSrv::Obj_Dispose() {
  Disp_Obj(mPosSr);
  mPosSr = nullptr;
  cIOTTbl::Obj_Dispose();
}

bool cObjSrv::IDTbl_Make_Lists() {
  if (!cIOTTbl::IDTbl_Make_Lists()) return false;
  if (!mPosSr) mPosSr = PosSr_New(new cPosSr, mValType, mMaxVal, mMultiUser);
  return mPosSr != nullptr;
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

// ---- dump ------------------------------------------------------------------------

void cObjSrv::KeyTbl_Dump() {
  cIOTTbl::KeyTbl_Dump();
  Bug_Str("PosSr");
  if (mPosSr) mPosSr->KeyTbl_Dump();
}

// ---- image and stream ------------------------------------------------------------

void cObjSrv::Obj_Put_Image(ByteWtr &aWtr) {
  cIOTTbl::Obj_Put_Image(aWtr);
  aWtr.Put_U32(mPosSr ? 1 : 0);
}

void cObjSrv::Obj_Get_Image(ByteRdr &aRdr) {
  cIOTTbl::Obj_Get_Image(aRdr);
  if (aRdr.Get_U32()) mPresent |= Has_PosSr;
}

// The older server: the image block is not used; a second block follows
// whose first two bytes are not used and whose rest is the image.
cObj *cObjSrv::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  if (!KeyTbl_Old_Form(aBuf)) return cKeyTbl::Obj_SetImage(aImage, aLen, aBuf);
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


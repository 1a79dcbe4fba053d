// The object server: an IOT table with a position server, the container of
// databases, files, fields and reports. An object is stored under an ID and
// at a position; disposing the server disposes its objects.
//
// Like the other key tables it has no type tag and is read into given
// storage: its flat image (members as presence words), then the members'
// streams. The older form (documents at or below KeyTbl_Old_VerNum) keeps
// its image in a second block after an unused one.
#pragma once

#include "idtbl.h"
#include "possr.h"

constexpr int32_t ObjSrv_Image_Size = 40;

typedef bool (*SrvIterProc)(int32_t aPos, int32_t aID, cObj *aObj, void *aArg);

class cObjSrv : public cIOTTbl {
 public:
  cPosSr *mPosSr = nullptr;

  void Obj_Dispose() override;
  int32_t Obj_Size() override { return ObjSrv_Image_Size; }
  cObj *Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) override;
  void Obj_Put_Image(ByteWtr &aWtr) override;
  void Obj_Get_Image(ByteRdr &aRdr) override;
  void KeyTbl_Dump() override;
  bool IDTbl_Make_Lists() override;
  virtual void ObjSrv_Hook() {}

  int32_t ObjSrv_Add_Obj(cObj *aObj, int32_t aPos);
  bool ObjSrv_Reserve(int32_t aID, int32_t aPos);
  ErrCd ObjSrv_Store(int32_t aID, int32_t aPos, cObj *aObj);
  void ObjSrv_Remove_ID(int32_t aID);
  void ObjSrv_Delete_ID(int32_t aID);
  cObj *ObjSrv_Get_Obj(int32_t aID) { return IOTTbl_Get_Obj(aID); }
  int32_t ObjSrv_Get_ID_At_Pos(int32_t aPos) { return mPosSr ? mPosSr->PosSr_Get_ID(aPos) : 0; }
  int32_t ObjSrv_Get_Pos_Of_ID(int32_t aID) { return mPosSr ? mPosSr->PosSr_Get_Pos(aID) : 0; }
  void ObjSrv_Move_To_End(int32_t aID);
  bool ObjSrv_Move_ID_To_Pos(int32_t aID, int32_t aPos);
  bool ObjSrv_Iterate_By_Pos(SrvIterProc aProc, void *aArg);
  void ObjSrv_Compact();

 protected:
  ErrCd IDTbl_Write_Members(cRWBf *aBuf) override;
  ErrCd IDTbl_Read_Members(cRWBf *aBuf) override;
};

// Creation from constructed storage; null when memory runs out or the
// ValType is not 1..3.
cObjSrv *ObjSrv_New(cObjSrv *aStorage, int16_t aValType, int32_t aMaxVal, bool aMultiUser);

// The report base cDBRpt: what every report of a database has, its name,
// its database (not owned), its report ID and its base file. The database
// tells its reports through the hooks here when records or fields go.
//
// Stream: the tag block, a version word (1; absent before library version
// 10, meaning 0), the name (a string record; for version 0 a
// length-prefixed 1-byte text), the report ID and the base FileID.
// Documents before library version 3 hold the 46-byte flat image, whose name
// is 34 bytes of 1-byte text where the version and name now are; a shorter
// block there is refused.
#pragma once

#include "obj.h"
#include "str.h"

class cDB;

constexpr int16_t DBRpt_Type = 118;
constexpr int32_t DBRpt_Image_Size = 46;
constexpr int16_t DBRpt_Flds_LibVers = 3;
constexpr int16_t DBRpt_Version_LibVers = 10;   // from this library version on: a version word

class cDBRpt : public cObj {
 public:
  uint16_t mVersion = 0;
  cStr mName;
  cDB *mDB = nullptr;       // not owned
  uint16_t mRptID = 0;
  uint16_t mBaseFileID = 0;
  int32_t mImgLen = 0;      // length of the image block read last

  cObj *Obj_ClearErr() override;
  void Obj_SetType() override { mType = DBRpt_Type; }
  int32_t Obj_Size() override { return DBRpt_Image_Size; }
  cObj *Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void Obj_Put_Image(ByteWtr &aWtr) override;
  void Obj_Get_Image(ByteRdr &aRdr) override;

  virtual void DBRpt_Recs_Deleted() {}
  virtual void DBRpt_Fld_Deleted(uint16_t, uint16_t, int16_t, bool, bool, int32_t) {}
  virtual void DBRpt_Set_DB(cDB *aDB) { mDB = aDB; }

  void DBRpt_Set_Name(const cStr *aStr);
  void DBRpt_Get_Name(cStr *aStr) const;

 private:
  char mOldName[34] = {};   // the name of an old flat image, until it becomes the string
};

cDBRpt *DBRpt_Init(cDBRpt *aStorage, const cStr *aName, cDB *aDB, uint16_t aBaseFileID);

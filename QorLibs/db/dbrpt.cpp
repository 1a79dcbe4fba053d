// The report base: name, database, report ID, base file and the stream.
#include "dbrpt.h"

#include <cstring>

#include "bytes.h"
#include "reslook.h"
#include "rwbf.h"

namespace {
constexpr int32_t kDbrptNameWork = 256;
}

cDBRpt *DBRpt_Init(cDBRpt *aStorage, const cStr *aName, cDB *aDB, uint16_t aBaseFileID) {
  cDBRpt *rpt = static_cast<cDBRpt *>(Obj_Finish_New(aStorage));
  if (!rpt) return nullptr;
  rpt->DBRpt_Set_Name(aName);
  rpt->mDB = aDB;
  rpt->mBaseFileID = aBaseFileID;
  return rpt;
}

cObj *cDBRpt::Obj_ClearErr() {
  mDB = nullptr;
  return cObj::Obj_ClearErr();
}

void cDBRpt::DBRpt_Set_Name(const cStr *aStr) {
  if (aStr) mName.Str_Set(aStr);
  else mName.Str_Clear();
}

void cDBRpt::DBRpt_Get_Name(cStr *aStr) const {
  if (!aStr) return;
  aStr->Str_Set(&mName);
}

// The flat image: name (34 bytes over the version, name word and 28 spare
// bytes), database word, report ID, base FileID.
void cDBRpt::Obj_Put_Image(ByteWtr &aWtr) {
  char name[34] = {};
  mName.Str_Copy_To_Bytes(name, 33, true);
  aWtr.Put_Bytes(name, 34);
  aWtr.Put_U32(mDB ? 1 : 0);
  aWtr.Put_U16(mRptID);
  aWtr.Put_U16(mBaseFileID);
}

cObj *cDBRpt::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  mImgLen = aLen;
  return cObj::Obj_SetImage(aImage, aLen, aBuf);
}

void cDBRpt::Obj_Get_Image(ByteRdr &aRdr) {
  aRdr.Get_Bytes(mOldName, 34);
  mOldName[33] = 0;
  aRdr.Skip(4);
  mRptID = aRdr.Get_U16();
  mBaseFileID = aRdr.Get_U16();
}

ErrCd cDBRpt::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(1);
  if (!err) err = mName.Str_PutTo_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(mRptID);
  if (!err) err = aBuf->RWBf_Put_UShort(mBaseFileID);
  return mErr = err;
}

ErrCd cDBRpt::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  mVersion = 0;
  if (!err && aBuf->RWBf_LibVers(0) >= DBRpt_Version_LibVers) err = aBuf->RWBf_Get_UShort(&mVersion);
  if (!err && mVersion == 0) {
    char name[kDbrptNameWork];
    err = aBuf->RWBf_Get_CStr(name, kDbrptNameWork);
    if (!err) mName.Str_Set_CStr(name);
  } else if (!err) {
    err = mName.Str_GetFrom_RWBf(aBuf);
  }
  if (!err) err = aBuf->RWBf_Get_UShort(&mRptID);
  if (!err) err = aBuf->RWBf_Get_UShort(&mBaseFileID);
  return mErr = err;
}

// A record of an old document that is not a whole flat image is refused
// rather than read as one.
ErrCd cDBRpt::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  if (aBuf->RWBf_LibVers(0) >= DBRpt_Flds_LibVers) return Obj_GetFlds_RWBf(aBuf);
  cObj::Obj_GetFrom_RWBf(aBuf);
  if (mImgLen < DBRpt_Image_Size) return mErr = ErrStream;
  mVersion = 0;
  mName.Str_Set_CStr(mOldName);
  return 0;
}

// The resource read/write buffer.
#include "resrwbf.h"

#include "reslook.h"

ErrCd cResRWBf::RWBf_Fill() {
  if (mData) {
    mPos = 0;
    return Keep(0);
  }
  uint32_t size = 0;
  int32_t bytes = 0;
  const uint8_t *data = Res_Get_Data(static_cast<int16_t>(mKind), mId, &size);
  if (!data || size == 0 || !Hdl_Array_Bytes(size, 1, &bytes)) {
    Res_Release_Data(data);
    return Keep(ErrStream);
  }
  Hdl copy = Hdl_New_From_Ptr(data, bytes);
  Res_Release_Data(data);
  if (!copy) return Keep(ErrStream);
  mData = copy;
  mCapacity = mEnd = bytes;
  mFromRes = 1;
  mPos = 0;
  return Keep(0);
}

cResRWBf *ResRWBf_New(int32_t aGrowStep, bool aAllocNow) {
  cResRWBf *buf = new cResRWBf;
  if (!buf || !Obj_Finish_New(buf)) return nullptr;
  buf->mGrowStep = aGrowStep;
  if (aAllocNow && buf->RWBf_Alloc_Data()) {
    Disp_Obj(buf);
    return nullptr;
  }
  return buf;
}

void ResRWBf_Set_Res(cResRWBf *aBuf, int16_t aKind, uint16_t aId) {
  aBuf->mKind = static_cast<uint16_t>(aKind);
  aBuf->mId = aId;
}

void ResRWBf_Set_WriteFlag(cResRWBf *aBuf, uint8_t aFlag) { aBuf->mWriteFlag = aFlag; }

ErrCd ResRWBf_Write_Res(cResRWBf *aBuf, const UniChar *aFolder) {
  if (!aBuf->mData) return 0;
  return Res_Write_Data(aBuf->mData, aBuf->mEnd, static_cast<int16_t>(aBuf->mKind), aBuf->mId,
                                  aBuf->mWriteFlag, aFolder);
}

void ResRWBf_Reset(cResRWBf *aBuf) {
  Disp_Hdl(aBuf->mData);
  aBuf->mData = nullptr;
  aBuf->mCapacity = 0;
  if (aBuf->mGrowStep > 0) aBuf->RWBf_Alloc_Data();
  aBuf->mPos = aBuf->mEnd = 0;
  aBuf->mFromRes = aBuf->mWriteFlag = 0;
}

namespace {
cObj *Read_From_Res(cObj *aObj, bool aAnyClass, int16_t aKind, uint16_t aId) {
  cResRWBf *buf = nullptr;
  bool ok = Res_Has(aKind, aId) && (buf = ResRWBf_New(0, false)) != nullptr;
  if (ok) {
    ResRWBf_Set_Res(buf, aKind, aId);
    ok = buf->RWBf_Fill() == 0;
  }
  cObj *obj = nullptr;
  if (ok) {
    obj = aAnyClass ? buf->RWBf_Get_New_Obj() : buf->RWBf_Get_Obj(aObj);
    aObj = nullptr;   // the buffer's read disposed it on failure
  }
  if (buf) Disp_Obj(buf);
  if (aObj) Obj_Free_Storage(aObj);
  return obj;
}
}  // namespace

cObj *ResRWBf_Get_Obj(cObj *aObj, int16_t aKind, uint16_t aId) {
  return aObj ? Read_From_Res(aObj, false, aKind, aId) : nullptr;
}

cObj *ResRWBf_Get_New_Obj(int16_t aKind, uint16_t aId) { return Read_From_Res(nullptr, true, aKind, aId); }

ErrCd ResRWBf_Put_Obj(cResRWBf *aBuf, int16_t aKind, uint16_t aId, cObj *aObj, bool aDispBuf,
                      bool aDispObj) {
  ResRWBf_Set_Res(aBuf, aKind, aId);
  ErrCd err = 0;
  if (aObj && (err = aObj->Obj_PutTo_RWBf(aBuf)) != 0) return err;
  err = aBuf->RWBf_Flush();
  if (!err) err = ResRWBf_Write_Res(aBuf, nullptr);
  if (aDispObj && aObj) Disp_Obj(aObj);
  if (aDispBuf) Disp_Obj(aBuf);
  return err;
}

// The picture's stored record: version 2, the Windows-data word, the kind,
// the bounds and, for a kind other than 0, its bits as a counted block.
// Version 1 has no Windows-data word: it follows the writer's byte order.
#include "pict.h"

#include "rwbf.h"

cPict *Pict_New(cPict *aStorage) {
  return static_cast<cPict *>(Obj_Finish_New(aStorage ? aStorage : new cPict));
}

void cPict::Pict_Clear() {
  Disp_Hdl(mBits);
  mBits = nullptr;
}

void cPict::Pict_Set_Kind(int32_t aKind) {
  Pict_Clear();
  mKind = aKind;
  mWinData = 1;
}

void cPict::Pict_Set_Bits(int32_t aKind, const Rect &aBounds, Hdl aBits) {
  Pict_Set_Kind(aKind);
  mBounds = aBounds;
  mBits = aBits;
}

void cPict::Obj_Dispose() {
  Pict_Clear();
  Disp_Hdl(mRecord);
  mRecord = nullptr;
  cObj::Obj_Dispose();
}

cPict *cPict::Pict_Copy_To(cPict *aOther) {
  if (!aOther) return nullptr;
  aOther->Pict_Set_Kind(0);
  cMemRWBf *buf = MemRWBf_Make(512, true);
  if (!buf) return aOther;
  if (Obj_PutTo_RWBf(buf) == 0) {
    buf->mPos = 0;
    // Read in place (past the tag block); a failure leaves the other empty.
    int32_t n = 0;
    Disp_Hdl(buf->RWBf_Get_Block(&n));
    if (aOther->Obj_GetFrom_RWBf(buf) != 0) aOther->Pict_Set_Kind(0);
  }
  Disp_Obj(buf);
  return aOther;
}

ErrCd cPict::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_ULong(2);
  if (!err) err = aBuf->RWBf_Put_Short(mWinData);
  if (!err) err = aBuf->RWBf_Put_Short(static_cast<int16_t>(mKind));
  if (!err) err = aBuf->RWBf_Put_Rect(mBounds);
  if (!err && mKind != 0) {
    int32_t n = mBits ? Hdl_Size(mBits) : 0;
    err = aBuf->RWBf_Put_Long(n);
    if (!err && n > 0) err = aBuf->RWBf_Put_Bytes(mBits, 0, nullptr, n);
  }
  return mErr = err;
}

ErrCd cPict::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  Pict_Clear();
  int16_t kind = 0;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_ULong(&mVersion);
  if (!err) {
    if (mVersion >= 2) err = aBuf->RWBf_Get_Short(&mWinData);
    else mWinData = aBuf->RWBf_Swapped() ? 0 : 1;
  }
  if (!err) err = aBuf->RWBf_Get_Short(&kind);
  if (!err) err = aBuf->RWBf_Get_Rect(&mBounds);
  mKind = kind;
  if (!err && mKind != 0) {
    int32_t n = 0;
    err = aBuf->RWBf_Get_Long(&n);
    if (!err && (n < 0 || n > aBuf->RWBf_Bytes_Left())) err = ErrStream;
    if (!err && n > 0) {
      mBits = aBuf->RWBf_Get_New_Block(n);
      if (!mBits) err = aBuf->mErr ? aBuf->mErr : ErrStream;
    }
  }
  return mErr = err;
}

// Small persistent classes for the stream tests: an image class and a
// field-wise class with an owned child, and their makers by tag.
#pragma once

#include "bytes.h"
#include "docfmt_testutil.h"
#include "obj.h"
#include "rwbf.h"
#include "swap.h"

constexpr int16_t kTagImg = 901;
constexpr int16_t kTagFlds = 902;

// Image: tag, error, a (16), b (32), child presence (32), d (64): 22 bytes.
class cTestImg : public cObj {
 public:
  int16_t mA = 0;
  int32_t mB = 0;
  uint32_t mChildWord = 0;
  double mD = 0;
  void Obj_SetType() override { mType = kTagImg; }
  int32_t Obj_Size() override { return 22; }
  void Obj_Put_Image(ByteWtr &w) override {
    w.Put_I16(mA);
    w.Put_I32(mB);
    w.Put_U32(mChildWord);
    w.Put_F64(mD);
  }
  void Obj_Get_Image(ByteRdr &r) override {
    mA = r.Get_I16();
    mB = r.Get_I32();
    mChildWord = r.Get_U32();
    mD = r.Get_F64();
  }
};

// Field-wise: version word, a 1-byte text, then an optional child object.
class cTestFlds : public cObj {
 public:
  int16_t mVers = 3;
  char mName[16] = {};
  cObj *mChild = nullptr;
  bool mFailInit = false;
  void Obj_SetType() override { mType = kTagFlds; }
  int32_t Obj_Size() override { return 4; }
  void Obj_Init() override {
    if (mFailInit) mErr = ErrStream;
  }
  void Obj_Dispose() override {
    Disp_Obj(mChild);
    mChild = nullptr;
    cObj::Obj_Dispose();
  }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override {
    ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
    if (!err) err = aBuf->RWBf_Put_Short(mVers);
    if (!err) err = aBuf->RWBf_Put_CStr(mName);
    if (!err) err = aBuf->RWBf_Put_Ptr(mChild);
    if (!err && mChild) err = Put_Obj(mChild, aBuf);
    return mErr = err;
  }
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override {
    mChild = nullptr;   // the image may have carried anything
    ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
    uint32_t present = 0;
    if (!err) err = aBuf->RWBf_Get_Short(&mVers);
    if (!err) err = aBuf->RWBf_Get_CStr(mName, sizeof mName);
    if (!err) err = aBuf->RWBf_Get_Ptr(&present);
    if (!err && present) {
      mChild = aBuf->RWBf_Get_New_Obj();
      if (!mChild) err = aBuf->mErr ? aBuf->mErr : ErrStream;
    }
    return mErr = err;
  }
};

// Registers the two test classes with the makers by tag.
inline void Test_Register_Makers() {
  Obj_Register_Maker(kTagImg, Obj_Maker<cTestImg>);
  Obj_Register_Maker(kTagFlds, Obj_Maker<cTestFlds>);
}

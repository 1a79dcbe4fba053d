// The computed-field base Calc (type 14): a field that stores no values and
// computes the value of a record when asked. A plain Calc field computes
// nothing (an empty reference); the Reverse Link field (fldlink.h) derives
// from it.
//
// Stream: the field record only. Old flat images of documents before format
// 101 carry 16 bytes at offsets 58..73 that are dropped.
#pragma once

#include "fld.h"

class cCalcFld : public cFld {
 public:
  void Obj_SetType() override;
  int32_t Obj_Size() override { return 68; }
  cObj *Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) override;
  bool Fld_Is_Computed() override { return true; }
  FldValRef Fld_Get_Val(uint16_t aRecID, bool aNilAsEmpty) override {
    return CalcFld_Compute(aRecID, aNilAsEmpty);
  }
  virtual FldValRef CalcFld_Compute(uint16_t, bool) { return FldValRef{}; }
};

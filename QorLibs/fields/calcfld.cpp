// The computed-field base Calc.
#include "calcfld.h"

#include <cstring>

#include "rwbf.h"

void cCalcFld::Obj_SetType() {
  mType = FldTag_Calc;
  mFldType = FldType_Calc;
}

// Images before format 101 carry 16 bytes at offsets 58..73 that later
// images do not have.
cObj *cCalcFld::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  if (RWBf_Fmt_Of(aBuf).mVerNum >= VLT_Old_VerNum || !aImage || aLen < 74) return cFld::Obj_SetImage(aImage, aLen, aBuf);
  Hdl shorter = Hdl_New(aLen - 16);
  if (!shorter) {
    mErr = ErrStream;
    return this;
  }
  memcpy(shorter, aImage, 58);
  memcpy(shorter + 58, aImage + 74, static_cast<size_t>(aLen - 74));
  cObj *obj = cFld::Obj_SetImage(shorter, aLen - 16, aBuf);
  Disp_Hdl(shorter);
  return obj;
}

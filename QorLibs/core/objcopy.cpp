#include "objcopy.h"

#include "obj.h"
#include "rwbf.h"

ErrCd Obj_Copy_Flds(cObj *aSource, cObj *aTarget, int32_t aGrowStep) {
  cMemRWBf *buf = MemRWBf_Make(aGrowStep, true);
  if (!buf) return ErrStream;
  ErrCd err = aSource->Obj_PutFlds_RWBf(buf);
  if (!err) err = buf->RWBf_Fill();
  if (!err) err = buf->RWBf_Skip(6);   // the object header (length 2, type tag), which the object reader takes
  if (!err) err = aTarget->Obj_GetFlds_RWBf(buf);
  Disp_Obj(buf);
  return err;
}

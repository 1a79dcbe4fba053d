// Links: texts and the stream with its older forms.
#include "link.h"

#include "rwbf.h"
#include "strlist.h"

cLink *Link_New(cLink *aStorage) { return static_cast<cLink *>(Obj_Finish_New(aStorage)); }

void cLink::Obj_Dispose() {
  mName.Str_Clear();
  mPath.Str_Clear();
  mThird.Str_Clear();
  cObj::Obj_Dispose();
}

void cLink::Link_Get_Text(cStr *aOut) const { aOut->Str_Set(mName.Str_Is_Empty() ? &mPath : &mName); }

cLink *cLink::Link_Clone() { return static_cast<cLink *>(Obj_Copy_Via_Stream(this, new cLink)); }

ErrCd cLink::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(Link_Version);
  const cStr *texts[3] = {&mName, &mPath, &mThird};
  for (const cStr *t : texts)
    if (!err) err = t->Str_PutTo_RWBf(aBuf);
  return mErr = err;
}

ErrCd cLink::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  cObj::Obj_GetFlds_RWBf(aBuf);
  uint16_t version = 0;
  ErrCd err = aBuf->RWBf_Get_UShort(&version);
  cStr *texts[3] = {&mName, &mPath, &mThird};
  for (cStr *t : texts) {
    if (err) break;
    t->Str_Clear();
    uint32_t present = 1;
    if (version == 2) err = aBuf->RWBf_Get_Ptr(&present);
    if (err || !present) continue;
    err = version < 2 ? t->Str_GetFrom_CBlock(aBuf) : t->Str_GetFrom_RWBf(aBuf);
  }
  return mErr = err;
}

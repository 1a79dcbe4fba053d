// The database's form manager, until the forms themselves are part of the
// program: a manager without forms, written as an empty manager is (the tag
// block, u16 version 2, u32 0 positions, u32 0 form IDs). A stored manager
// that holds forms cannot be read yet and the document is refused, rather
// than its forms silently dropped on the next save.
#include "imdbforms.h"

#include "imdb.h"
#include "rwbf.h"

namespace {

class cIMNoFormMgr : public cObj {
 public:
  uint16_t mVersion = IMDB_FormMgr_Version;

  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override {
    ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
    if (!err) err = aBuf->RWBf_Put_UShort(mVersion);
    if (!err) err = aBuf->RWBf_Put_ULong(0);
    if (!err) err = aBuf->RWBf_Put_ULong(0);
    return mErr = err;
  }
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override {
    cObj::Obj_GetFlds_RWBf(aBuf);
    uint32_t positions = 0, ids = 0;
    ErrCd err = aBuf->RWBf_Get_UShort(&mVersion);
    if (!err) err = aBuf->RWBf_Get_ULong(&positions);
    if (!err && positions) err = ErrStream;
    if (!err) err = aBuf->RWBf_Get_ULong(&ids);
    for (uint32_t i = 0; !err && i < ids; ++i) {
      int16_t code = 0;
      err = aBuf->RWBf_Get_Short(&code);
      if (!err && code) err = ErrStream;
    }
    mVersion = IMDB_FormMgr_Version;
    return mErr = err;
  }
};

}  // namespace

cObj *IMDB_New_FormMgr(cIMDB *) { return Obj_Finish_New(new cIMNoFormMgr); }

ErrCd IMDB_Put_FormMgr(cIMDB *aDB, cRWBf *aBuf) {
  return aDB->mFormMgr ? aDB->mFormMgr->Obj_PutTo_RWBf(aBuf) : ErrStream;
}

ErrCd IMDB_Get_FormMgr(cIMDB *aDB, cRWBf *aBuf) {
  cObj *mgr = aBuf->RWBf_Get_Obj(aDB->mFormMgr);
  aDB->mFormMgr = mgr;   // a failed read disposed it
  return mgr ? 0 : (aBuf->mErr ? aBuf->mErr : ErrStream);
}

// Without forms no form shows the field.
void IMDB_Forms_Fld_Deleted(cIMDB *, uint16_t, uint16_t) {}

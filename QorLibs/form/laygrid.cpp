// The layout grid's stored record: version 1, the increments and offsets,
// the snapping distances, the colours and patterns, then the five flags.
#include <initializer_list>

#include "laygrid.h"

#include "rwbf.h"
#include "swap.h"

cLayGrid *LayGrid_New(cLayGrid *aStorage, int16_t aID) {
  cLayGrid *g = static_cast<cLayGrid *>(Obj_Finish_New(aStorage ? aStorage : new cLayGrid));
  if (g) g->mID = aID;
  return g;
}

void cLayGrid::Obj_Init() {
  cObj::Obj_Init();
  mVInc = mHInc = static_cast<int16_t>(wScreenPPI / 2);
}

ErrCd cLayGrid::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(1);
  for (int16_t v : {mVInc, mHInc, mVOffset, mHOffset})
    if (!err) err = aBuf->RWBf_Put_Coord(v);
  if (!err) err = aBuf->RWBf_Put_Short(mHSnap);
  if (!err) err = aBuf->RWBf_Put_Short(mVSnap);
  if (!err) err = aBuf->RWBf_Put_Color(mHColor);
  if (!err) err = aBuf->RWBf_Put_Color(mVColor);
  if (!err) err = aBuf->RWBf_Put_Short(mVPat);
  if (!err) err = aBuf->RWBf_Put_Short(mHPat);
  for (uint8_t v : {mSnap, mShowH, mShowV, mUnits, mShow})
    if (!err) err = aBuf->RWBf_Put_UChar(v);
  return mErr = err;
}

ErrCd cLayGrid::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&mVersion);
  for (int16_t *v : {&mVInc, &mHInc, &mVOffset, &mHOffset})
    if (!err) err = aBuf->RWBf_Get_Coord(v);
  if (!err) err = aBuf->RWBf_Get_Short(&mHSnap);
  if (!err) err = aBuf->RWBf_Get_Short(&mVSnap);
  if (!err) err = aBuf->RWBf_Get_Color(&mHColor);
  if (!err) err = aBuf->RWBf_Get_Color(&mVColor);
  if (!err) err = aBuf->RWBf_Get_Short(&mVPat);
  if (!err) err = aBuf->RWBf_Get_Short(&mHPat);
  for (uint8_t *v : {&mSnap, &mShowH, &mShowV, &mUnits, &mShow})
    if (!err) err = aBuf->RWBf_Get_UChar(v);
  return mErr = err;
}

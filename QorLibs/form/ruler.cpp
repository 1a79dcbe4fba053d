// The ruler's stored record: version 1, thickness, units, the three show
// and lock flags, the guides' colour, pattern and snapping distance, the
// zero point, then the guides (a 32-bit count of position and orientation).
#include <initializer_list>

#include "ruler.h"

#include "rwbf.h"

cRuler *Ruler_New(cRuler *aStorage, int16_t aID) {
  cRuler *r = static_cast<cRuler *>(Obj_Finish_New(aStorage ? aStorage : new cRuler));
  if (r) r->mID = aID;
  return r;
}

void cRuler::Obj_Init() {
  cObj::Obj_Init();
  mGuides = VLT_New(new cVLT, 4);
  if (!mGuides) mErr = ErrStream;
}

void cRuler::Obj_Dispose() {
  Disp_Obj(mGuides);
  mGuides = nullptr;
  cObj::Obj_Dispose();
}

bool cRuler::Ruler_Add_Guide(int16_t aOrient, int16_t aPos) {
  int16_t line[2] = {aPos, aOrient};
  for (int32_t i = 1; mGuides && i <= mGuides->mNumLines; ++i) {
    int16_t g[2];
    mGuides->VLT_Get_Line(i, g);
    if (g[0] == aPos && g[1] == aOrient) return false;
  }
  return mGuides && mGuides->VLT_Insert_Line(0, line);
}

ErrCd cRuler::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(1);
  if (!err) err = aBuf->RWBf_Put_Coord(mThick);
  if (!err) err = aBuf->RWBf_Put_Short(mUnits);
  for (uint8_t v : {mShowRulers, mShowGuides, mLockGuides})
    if (!err) err = aBuf->RWBf_Put_UChar(v);
  if (!err) err = aBuf->RWBf_Put_Color(mGuideColor);
  if (!err) err = aBuf->RWBf_Put_Short(mGuidePat);
  if (!err) err = aBuf->RWBf_Put_Short(mSnapDist);
  if (!err) err = aBuf->RWBf_Put_Coord(mZeroX);
  if (!err) err = aBuf->RWBf_Put_Coord(mZeroY);
  int32_t n = mGuides ? mGuides->mNumLines : 0;
  if (!err) err = aBuf->RWBf_Put_Long(n);
  for (int32_t i = 1; !err && i <= n; ++i) {
    int16_t g[2] = {0, 0};
    mGuides->VLT_Get_Line(i, g);
    err = aBuf->RWBf_Put_Coord(g[0]);
    if (!err) err = aBuf->RWBf_Put_Short(g[1]);
  }
  return mErr = err;
}

ErrCd cRuler::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  if (mGuides) mGuides->VLT_Set_NumLines(0);
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&mVersion);
  if (!err) err = aBuf->RWBf_Get_Coord(&mThick);
  if (!err) err = aBuf->RWBf_Get_Short(&mUnits);
  for (uint8_t *v : {&mShowRulers, &mShowGuides, &mLockGuides})
    if (!err) err = aBuf->RWBf_Get_UChar(v);
  if (!err) err = aBuf->RWBf_Get_Color(&mGuideColor);
  if (!err) err = aBuf->RWBf_Get_Short(&mGuidePat);
  if (!err) err = aBuf->RWBf_Get_Short(&mSnapDist);
  if (!err) err = aBuf->RWBf_Get_Coord(&mZeroX);
  if (!err) err = aBuf->RWBf_Get_Coord(&mZeroY);
  int32_t n = 0;
  if (!err) err = aBuf->RWBf_Get_Long(&n);
  if (!err && (n < 0 || int64_t(n) * 4 > aBuf->RWBf_Bytes_Left() || !mGuides)) err = ErrStream;
  for (int32_t i = 0; !err && i < n; ++i) {
    int16_t g[2] = {0, 0};
    err = aBuf->RWBf_Get_Coord(&g[0]);
    if (!err) err = aBuf->RWBf_Get_Short(&g[1]);
    if (!err && !mGuides->VLT_Insert_Line(0, g)) err = ErrStream;
  }
  return mErr = err;
}

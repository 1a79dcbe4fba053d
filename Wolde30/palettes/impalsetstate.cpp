// The palette set's saved record with its tag and version.
#include "impalsetstate.h"

#include "bug.h"
#include "rwbf.h"

namespace {
constexpr uint32_t Tag4(char a, char b, char c, char d) {
  return uint32_t(uint8_t(a)) << 24 | uint32_t(uint8_t(b)) << 16 | uint32_t(uint8_t(c)) << 8 | uint8_t(d);
}
constexpr uint32_t kTags[] = {Tag4('P', 'R', 'M', 'I'), Tag4('M', 'F', 'M', 'I'), Tag4('R', 'P', 'M', 'I')};
}  // namespace

uint32_t IMPalSet_Tag_Of(int32_t aSetNum) {
  return aSetNum >= IMPalSet_Report && aSetNum <= IMPalSet_Preview ? kTags[aSetNum - IMPalSet_Report] : 0;
}

bool IMPalSet_Tag_Known(uint32_t aTag) {
  for (uint32_t t : kTags)
    if (t == aTag) return true;
  return false;
}

ErrCd cIMPalSetState::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cCtrlPalSet::Obj_PutFlds_RWBf(aBuf);
  // the tag goes out character by character, so the file reads "PRMI"
  // whatever the writer's byte order
  const uint8_t tag[4] = {uint8_t(mTag >> 24), uint8_t(mTag >> 16), uint8_t(mTag >> 8), uint8_t(mTag)};
  if (!err) err = aBuf->RWBf_Put_Bytes(nullptr, 0, tag, 4);
  if (!err) err = aBuf->RWBf_Put_Long(mStateVersion);
  return mErr = err;
}

ErrCd cIMPalSetState::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cCtrlPalSet::Obj_GetFlds_RWBf(aBuf);
  uint8_t tag[4] = {};
  if (!err) err = aBuf->RWBf_Get_Bytes(nullptr, 0, tag, 4);
  if (!err) {
    mTag = Tag4(char(tag[0]), char(tag[1]), char(tag[2]), char(tag[3]));
    if (!IMPalSet_Tag_Known(mTag)) {
      Bug_Str("INVALID APPDATA FILES FOR WORKSPACE VIEW!!!!!!");
      err = IMPalSetErr_Tag;
    }
  }
  if (!err) err = aBuf->RWBf_Get_Long(&mStateVersion);
  return mErr = err;
}

void cIMPalSetState::PalSet_Set_Tag(uint32_t aTag) {
  if (uint32_t t = aTag <= uint32_t(IMPalSet_Preview) ? IMPalSet_Tag_Of(int32_t(aTag)) : 0) mTag = t;
  else if (IMPalSet_Tag_Known(aTag)) mTag = aTag;
}

cIMPalSetState *IMPalSetState_New() {
  cIMPalSetState *s = static_cast<cIMPalSetState *>(PalSet_New(new cIMPalSetState));
  if (s) s->mToolbarVis = 1;
  return s;
}

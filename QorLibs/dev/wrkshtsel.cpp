// The selection records of a worksheet utility.
#include "wrkshtsel.h"

#include <cstring>

const uint8_t WrkSht_UtilRec[WrkSht_UtilRec_Len] = {0, 0};

int32_t cWrkShtSel::Find(const void *aRec, size_t aLen) const {
  for (size_t i = 0; i < mRecs.size(); ++i)
    if (mRecs[i].size() == aLen && (aLen == 0 || memcmp(mRecs[i].data(), aRec, aLen) == 0))
      return static_cast<int32_t>(i);
  return -1;
}

bool cWrkShtSel::Add(const void *aRec, size_t aLen) { return Insert(Count(), aRec, aLen); }

bool cWrkShtSel::Insert(int32_t aIndex, const void *aRec, size_t aLen) {
  if (aIndex < 0 || aIndex > Count() || Find(aRec, aLen) >= 0) return false;
  const uint8_t *p = static_cast<const uint8_t *>(aRec);
  mRecs.insert(mRecs.begin() + aIndex, std::vector<uint8_t>(p, p + aLen));
  return true;
}

void cWrkShtSel::Delete(int32_t aIndex) {
  if (aIndex >= 0 && aIndex < Count()) mRecs.erase(mRecs.begin() + aIndex);
}

const uint8_t *cWrkShtSel::Get(int32_t aIndex, size_t *aLen) const {
  if (aIndex < 0 || aIndex >= Count()) return nullptr;
  if (aLen) *aLen = mRecs[static_cast<size_t>(aIndex)].size();
  return mRecs[static_cast<size_t>(aIndex)].data();
}

WrkShtSelAct WrkSht_Sel_Decide(int16_t aOp, bool aSelected) {
  switch (aOp) {
    case WrkShtOp_Plain: return aSelected ? WrkShtSelAct::Keep : WrkShtSelAct::Replace;
    case WrkShtOp_Toggle: return aSelected ? WrkShtSelAct::Deselect : WrkShtSelAct::Select;
    case WrkShtOp_Add: return aSelected ? WrkShtSelAct::Keep : WrkShtSelAct::Select;
    case WrkShtOp_Remove: return aSelected ? WrkShtSelAct::Deselect : WrkShtSelAct::Keep;
    default: return WrkShtSelAct::Keep;
  }
}

#include "passte.h"

#include <vector>

void PassTE_Sync_Sel(cTE *aHidden, const cTE *aVisible) {
  if (!aHidden || !aVisible) return;
  int32_t s = 0, e = 0;
  aVisible->TE_Get_Sel(&s, &e);
  aHidden->TE_Set_Sel(s, e);
}

bool PassTE_Char(cTE *aHidden, cTE *aVisible, UniChar aChar) {
  if (!aHidden || !aVisible) return false;
  PassTE_Sync_Sel(aHidden, aVisible);
  int32_t before = aHidden->TE_Get_Length();
  int32_t s = 0, e = 0;
  aHidden->TE_Get_Sel(&s, &e);
  bool changed = aHidden->TE_Key_Char(aChar);
  if (!changed && aChar != 8) return false;
  if (aChar == 8) {
    if (aHidden->TE_Get_Length() == before && s == e) return false;
    return aVisible->TE_Key_Char(8) || true;
  }
  return aVisible->TE_Key_Char(UniChar('*'));
}

bool PassTE_Delete(cTE *aHidden, cTE *aVisible, int16_t aKey) {
  if (!aHidden || !aVisible) return false;
  PassTE_Sync_Sel(aHidden, aVisible);
  bool hidden = aHidden->TE_Key_Delete(aKey);
  bool shown = aVisible->TE_Key_Delete(aKey);
  return hidden || shown;
}

void PassTE_Masked(const cStr *aClear, cStr *aOut) {
  int32_t n = aClear ? aClear->mLen : 0;
  std::vector<UniChar> stars(static_cast<size_t>(n > 0 ? n : 0), UniChar('*'));
  aOut->Str_Set_WChars(stars.data(), n > 0 ? n : 0);
}

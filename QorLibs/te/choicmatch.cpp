#include "choicmatch.h"

namespace {

// Letters of the Latin ranges compare without their case.
UniChar Lower(UniChar c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return UniChar(c + 32);
  return c;
}

bool Starts_With(const UniChar *aItem, int32_t aLen, const cStr *aText) {
  if (aText->mLen > aLen) return false;
  for (int32_t i = 0; i < aText->mLen; ++i)
    if (Lower(aItem[i]) != Lower(aText->Str_Get_Char(i))) return false;
  return true;
}

}  // namespace

int32_t ChoicLst_Find_Prefix(cStrList *aItems, const cStr *aText, int32_t aStart) {
  int32_t n = aItems ? aItems->mCount : 0;
  if (n < 1 || !aText) return 0;
  if (aStart < 1 || aStart > n) aStart = 1;
  for (int32_t k = 0; k < n; ++k) {
    int32_t i = (aStart - 1 + k) % n + 1;
    int32_t len = 0;
    const UniChar *item = StrList_Get_StrPtr(aItems, i, &len);
    if (item && Starts_With(item, len, aText)) return i;
  }
  return 0;
}

int32_t ChoicLst_Complete(cTE *aTE, cStrList *aItems) {
  if (!aTE) return 0;
  cStr typed;
  aTE->TE_Get_Text(&typed);
  if (typed.mLen < 1) return 0;
  int32_t found = ChoicLst_Find_Prefix(aItems, &typed, 1);
  if (!found) return 0;
  cStr item;
  StrList_Get_Str(aItems, found, &item);
  aTE->TE_Select_All();
  aTE->TE_Insert_Text(&item);
  aTE->TE_Set_Sel(typed.mLen, item.mLen);
  return found;
}

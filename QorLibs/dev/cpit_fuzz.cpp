// Any bytes as an item clipboard record: an accepted record holds only
// known types with records of their exact size and terminated texts, and
// pasting it into a panel keeps every record inside the item block and the
// texts' numbers in step with the list.
#include <string>
#include <vector>

#include "itemscrapvlt.h"
#include "wrkshtitems.h"

namespace {
class Texts : public WrkShtItemTexts {
 public:
  std::vector<std::u16string> mStrs;
  bool Texts_Insert(int16_t aPos, const std::u16string &aText) override {
    if (aPos < 1 || static_cast<size_t>(aPos) > mStrs.size() + 1) __builtin_trap();
    mStrs.insert(mStrs.begin() + (aPos - 1), aText);
    return true;
  }
  void Texts_Delete(int16_t aPos) override {
    if (aPos < 1 || static_cast<size_t>(aPos) > mStrs.size()) __builtin_trap();
    mStrs.erase(mStrs.begin() + (aPos - 1));
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize > (1u << 20)) return 0;
  std::vector<uint8_t> copy(aData, aData + aSize);   // exactly its size, so overreads are caught
  ItemClipHdr h;
  cItemScrapVLT s;
  if (!ItemClip_Read(copy.data(), copy.size(), &h, &s)) {
    if (s.Count() != 0) __builtin_trap();
    return 0;
  }
  CPanItems items;
  items.mOrder = s.mOrder;
  Texts texts;
  for (const ItemScrapLine &l : s.mLines) {
    if (static_cast<int16_t>(l.mRec.size()) != Ctl_Rec_Size(l.mType)) __builtin_trap();
    if (l.mText.find(u'\0') != std::u16string::npos) __builtin_trap();
    int16_t n = 0;
    if (!WrkSht_Insert_Item(&items, &texts, l.mType, &n, l.mRec.data(), l.mText, 7, 1)) continue;
    if (!items.Items_Get(l.mType, n)) __builtin_trap();
  }
  if (items.Items_Needed() != items.mBlock.size()) __builtin_trap();
  size_t named = 0;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t)
    for (int16_t n = 1; n <= items.Items_Count(t); ++n)
      if (items.Item_I16(t, n, CtlOff_StrNum) != 0) ++named;
  if (named != texts.mStrs.size()) __builtin_trap();
  // Deleting every item from the last leaves an empty list.
  for (int16_t t = CPan_Num_CtlTypes; t >= 1; --t)
    while (items.Items_Count(t) > 0) WrkSht_Delete_Item(&items, &texts, t, items.Items_Count(t), 7, 1);
  if (!texts.mStrs.empty()) __builtin_trap();
  return 0;
}

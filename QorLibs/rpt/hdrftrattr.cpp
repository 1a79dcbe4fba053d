// The text style of a header/footer cell in the dialog (see the header).
#include "hdrftrattr.h"

#include "fontmap.h"
#include "srpt.h"

// Rows the dialog makes carry the default style with a document font index;
// rows that existed were converted with the copy.
void HdrFtrDlg_Convert_New_Row(cHdrFtr *aHF, bool aNew, HdrFtrItem *aItem) {
  FontMap *map = aHF->mOwner ? aHF->mOwner->mFontMap : nullptr;
  if (aNew && map) aItem->mTInfo.TFont = map->FontMap_Get_FontID(aItem->mTInfo.TFont);
}

namespace {
bool Cell_Ok(const cHdrFtr *aHF, int16_t aCol, int32_t aRow) { return aHF && aCol >= 0 && aCol <= 2 && aRow >= 1; }
}  // namespace

bool HdrFtrAttr_Get_Style(cHdrFtr *aHF, int16_t aCol, int32_t aRow, bool aFooter, TInfo *aOut) {
  if (!Cell_Ok(aHF, aCol, aRow)) return false;
  HdrFtrItem item{};
  const cStr *text = nullptr;
  if (!aHF->HdrFtr_Get_Item(aRow, aCol, aFooter, &item, &text)) {
    item = HdrFtr_Make_Item(aCol, HFItem_Blank, nullptr);
    HdrFtrDlg_Convert_New_Row(aHF, true, &item);
  }
  *aOut = item.mTInfo;
  return true;
}

bool HdrFtrAttr_Set_Style(cHdrFtr *aHF, int16_t aCol, int32_t aRow, bool aFooter, const TInfo &aChange) {
  if (!Cell_Ok(aHF, aCol, aRow)) return false;
  const bool fresh = aRow > aHF->HdrFtr_Num_Rows(aCol, aFooter);
  HdrFtrItem item{};
  if (!aHF->HdrFtr_Get_Item_Or_Add(aRow, aCol, aFooter, &item)) return false;
  HdrFtrDlg_Convert_New_Row(aHF, fresh, &item);
  TInfo_Apply_Change_NoMap(aChange, &item.mTInfo);
  return aHF->HdrFtr_Update_Item(aRow, aFooter, item);
}

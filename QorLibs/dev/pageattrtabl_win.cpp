// The page's attribute sheet (see pageattrtabl.h).
#include "pageattrtabl.h"

#include "pnlcpan.h"
#include "qtypes.h"

void cPageAttrTabl::AttrTabl_Setup() {
  mLabelList = PageAttr_Labels;
  if (mPnl) mTable = PageAttr_Fill(mPnl->mPages, mPage);
  Tabl_Set_NumLines(PageAttr_Lines);
}

void cPageAttrTabl::WrkShtAttr_Label(int16_t, int16_t *aList, int16_t *aItem) {
  *aList = PageAttr_Labels;
  *aItem = 1;
}

void cPageAttrTabl::WrkShtAttr_Value(int16_t aLine, char *aOut, int32_t aSize) {
  const AttrSlot s = PageAttr_Slot(&mTable, aLine);
  if (s.mPtr && *static_cast<int16_t *>(s.mPtr) != NilShort) AttrSlot_Show(s, aOut, aSize);
}

bool cPageAttrTabl::WrkShtAttr_Store(int16_t aLine, const char *aText) {
  return AttrSlot_Store(PageAttr_Slot(&mTable, aLine), aText);
}

bool cPageAttrTabl::AttrTabl_Apply() {
  if (mPnl && mTarget) PageAttr_Apply(&mPnl->mPages, mPage, mTable);
  return true;
}

cUWnd *WrkSht_Open_Page_Attr(cPnlCPan *aPan, int16_t aPage) {
  if (!aPan) return nullptr;
  auto *sheet = new cPageAttrTabl;
  sheet->mPnl = aPan;
  sheet->mPage = aPage;
  for (int16_t &id : sheet->mTable.mIDs) id = NilShort;
  sheet->mTarget = aPan;
  return WrkShtAttr_Open(sheet);
}

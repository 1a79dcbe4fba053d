// The multi-page panel's attribute sheet (see pnlcpanattrtabl.h).
#include "pnlcpanattrtabl.h"

#include "attrfields.h"
#include "pnlcpan.h"

void cPnlCPanAttrTabl::AttrTabl_Setup() {
  mLabelList = CPanAttr_Labels;
  if (mPnl) mNumPanels = mPnl->PnlCPan_NumPanels();
  Tabl_Set_NumLines(PnlAttr_Lines);
}

void cPnlCPanAttrTabl::WrkShtAttr_Label(int16_t aLine, int16_t *aList, int16_t *aItem) {
  *aList = aLine > CPanAttr_Lines ? PnlAttr_Labels2 : CPanAttr_Labels;
  *aItem = aLine > CPanAttr_Lines ? static_cast<int16_t>(aLine - CPanAttr_Lines) : aLine;
}

void cPnlCPanAttrTabl::WrkShtAttr_Value(int16_t aLine, char *aOut, int32_t aSize) {
  if (mPnl) AttrSlot_Show(PnlAttr_Slot(CPanAttr_Refs_Of(mPnl), &mNumPanels, &mPnl->mDfltHlpID, aLine), aOut, aSize);
}

bool cPnlCPanAttrTabl::WrkShtAttr_Store(int16_t aLine, const char *aText) {
  return mPnl && AttrSlot_Store(PnlAttr_Slot(CPanAttr_Refs_Of(mPnl), &mNumPanels, &mPnl->mDfltHlpID, aLine), aText);
}

bool cPnlCPanAttrTabl::AttrTabl_Apply() {
  if (!mPnl || !mTarget) return true;
  PnlAttr_Apply_NumPanels(&mPnl->mPages, mNumPanels);
  if (mPnl->mPnlNum > mPnl->PnlCPan_NumPanels()) mPnl->mPnlNum = 0;   // its page is gone
  if (mRefreshList) mRefreshList();
  return true;
}

cUWnd *WrkSht_Open_PnlCPan_Attr(cPnlCPan *aPan, std::function<void()> aRefreshList) {
  if (!aPan) return nullptr;
  auto *sheet = new cPnlCPanAttrTabl;
  sheet->mPan = aPan;
  sheet->mPnl = aPan;
  sheet->mTarget = aPan;
  sheet->mRefreshList = std::move(aRefreshList);
  return WrkShtAttr_Open(sheet);
}

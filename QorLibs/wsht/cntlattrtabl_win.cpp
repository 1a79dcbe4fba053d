// The item's attribute sheet (see cntlattrtabl.h).
#include "cntlattrtabl.h"

#include "attrfields.h"
#include "cpan.h"
#include "rectpt.h"
#include "uwnd.h"
#include "wnd.h"
#include "wrkshtutil.h"

void cCntlAttrTabl::AttrTabl_Setup() {
  mLabelList = ItemAttr_Labels;
  Tabl_Set_NumLines(static_cast<uint16_t>(ItemAttr_Lines(mType)));
}

void cCntlAttrTabl::WrkShtAttr_Label(int16_t aLine, int16_t *aList, int16_t *aItem) {
  ItemAttr_Label(mType, aLine, aList, aItem);
}

void cCntlAttrTabl::WrkShtAttr_Value(int16_t aLine, char *aOut, int32_t aSize) {
  if (mPan) ItemAttr_Show(mPan->mItems, mType, mNum, aLine, aOut, aSize);
}

bool cCntlAttrTabl::WrkShtAttr_Store(int16_t aLine, const char *aText) {
  if (!mPan) return true;
  Rect extent{0, 0, 0, 0};
  const bool exists = mPan->CPan_Get_Item_Bounds(mType, mNum, &extent);
  if (!ItemAttr_Store(&mPan->mItems, mType, mNum, aLine, aText, extent)) return false;
  if (exists) {
    CntlAttr_Inval_Item();   // where it is now; its old place:
    if (mWrkUtil && mWrkUtil->mWnd) {
      mWrkUtil->mWnd->Wnd_Set_Port();
      Rect_Inset(&extent, -2, -2);
      Wnd_Inval_Rect(extent);
    }
  }
  return true;
}

bool cCntlAttrTabl::AttrTabl_Apply() {
  if (!mPan || !mTarget) return true;
  if (uint8_t *rec = mPan->mItems.Items_Get(mType, mNum)) {
    if (mType == CtlType_Butt || mType == CtlType_InvButt) mPan->mItems.Set_I16(rec, CtlOff_TextH, 0);
    CntlAttr_Inval_Item();
  }
  return true;
}

void cCntlAttrTabl::CntlAttr_Inval_Item() {
  Rect r;
  if (!mPan || !mWrkUtil || !mWrkUtil->mWnd || !mPan->CPan_Get_Item_Bounds(mType, mNum, &r)) return;
  mWrkUtil->mWnd->Wnd_Set_Port();
  Rect_Inset(&r, -2, -2);
  Wnd_Inval_Rect(r);
}

cUWnd *WrkSht_Open_AttrWnd(cCPan *aPan, cWrkShtUtil *aWrkUtil, cCntlAttrTabl *aSheet, int16_t aType,
                           int16_t aNum) {
  aSheet->mPan = aPan;
  aSheet->mWrkUtil = aWrkUtil;
  aSheet->mType = aType;
  aSheet->mNum = aNum;
  aSheet->mTarget = aPan;
  aSheet->mOwner = aWrkUtil;
  return WrkShtAttr_Open(aSheet);
}

cUWnd *WrkSht_Open_Item_Attr(cWrkShtUtil *aWrkUtil, cCPan *aPan, int16_t aType, int16_t aNum) {
  if (!aPan || aType < 1 || aType > CPan_Num_CtlTypes) return nullptr;
  // One class serves every type: the type's own lines come from the field table.
  return WrkSht_Open_AttrWnd(aPan, aWrkUtil, new cCntlAttrTabl, aType, aNum);
}

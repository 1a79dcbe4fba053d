// The control panel's attribute sheet (see cpanattrtabl.h).
#include "cpanattrtabl.h"

#include "attrfields.h"
#include "cpan.h"

CPanAttrRefs CPanAttr_Refs_Of(cCPan *p) {
  return CPanAttrRefs{&p->mFocusLink1, &p->mFocusLink2, &p->mDefaultButt, &p->mSecondButt, &p->mCancelButt};
}

void cCPanAttrTabl::AttrTabl_Setup() {
  mLabelList = CPanAttr_Labels;
  Tabl_Set_NumLines(CPanAttr_Lines);
}

void cCPanAttrTabl::WrkShtAttr_Value(int16_t aLine, char *aOut, int32_t aSize) {
  if (mPan) AttrSlot_Show(CPanAttr_Slot(CPanAttr_Refs_Of(mPan), aLine), aOut, aSize);
}

bool cCPanAttrTabl::WrkShtAttr_Store(int16_t aLine, const char *aText) {
  return mPan && AttrSlot_Store(CPanAttr_Slot(CPanAttr_Refs_Of(mPan), aLine), aText);
}

cUWnd *WrkSht_Open_CPan_Attr(cCPan *aPan) {
  if (!aPan) return nullptr;
  auto *sheet = new cCPanAttrTabl;
  sheet->mPan = aPan;
  sheet->mTarget = aPan;
  return WrkShtAttr_Open(sheet);
}

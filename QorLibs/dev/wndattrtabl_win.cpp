// The window's attribute sheet (see wndattrtabl.h).
#include "wndattrtabl.h"

#include "attrfields.h"
#include "uwnd.h"

namespace {

AttrSlot Slot_Of(cUWnd *m, int16_t aLine) {
  if (!m) return AttrSlot{};
  return WndAttr_Slot(WndAttrRefs{&m->mStyle, &m->mDisposeOnClose, &m->mPosSaveType, &m->mModal, &m->mSpare[0],
                                  &m->mFlags},
                      aLine);
}

}  // namespace

void cWndAttrTabl::AttrTabl_Setup() {
  mLabelList = WndAttr_Labels;
  Tabl_Set_NumLines(WndAttr_Lines);
}

void cWndAttrTabl::WrkShtAttr_Value(int16_t aLine, char *aOut, int32_t aSize) {
  AttrSlot_Show(Slot_Of(mModel, aLine), aOut, aSize);
}

bool cWndAttrTabl::WrkShtAttr_Store(int16_t aLine, const char *aText) {
  return AttrSlot_Store(Slot_Of(mModel, aLine), aText);
}

cUWnd *WrkSht_Open_Wnd_Attr(cUWnd *aModel) {
  if (!aModel) return nullptr;
  auto *sheet = new cWndAttrTabl;
  sheet->mModel = aModel;
  sheet->mTarget = aModel;
  return WrkShtAttr_Open(sheet);
}

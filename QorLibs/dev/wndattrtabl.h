// The attribute sheet of the window under design: its flags, DispOnHide,
// SaveWPosType, Modal, WTyp0 and the second flag word, 12 lines named by
// list 9920, each entry stored at once (attrfields.h has the table).
#pragma once

#include "wrkshtattrtabl.h"

class cWndAttrTabl : public cWrkShtAttrTabl {
 public:
  cUWnd *mModel = nullptr;   // not owned

  void AttrTabl_Setup() override;
  void WrkShtAttr_Value(int16_t aLine, char *aOut, int32_t aSize) override;
  bool WrkShtAttr_Store(int16_t aLine, const char *aText) override;
};

// Opens the sheet on the model window; null when the window cannot be built.
cUWnd *WrkSht_Open_Wnd_Attr(cUWnd *aModel);

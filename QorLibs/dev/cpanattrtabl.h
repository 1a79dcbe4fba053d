// The attribute sheet of a control panel under design: NextUtil, PrevUtil
// and its Return, Enter and Escape buttons (list 9932), each entry stored
// at once.
#pragma once

#include "attrfields.h"
#include "wrkshtattrtabl.h"

class cCPan;

// The panel's five fields as the field table takes them.
CPanAttrRefs CPanAttr_Refs_Of(cCPan *aPan);

class cCPanAttrTabl : public cWrkShtAttrTabl {
 public:
  cCPan *mPan = nullptr;   // not owned

  void AttrTabl_Setup() override;
  void WrkShtAttr_Value(int16_t aLine, char *aOut, int32_t aSize) override;
  bool WrkShtAttr_Store(int16_t aLine, const char *aText) override;
};

// Opens the sheet on the panel; null when the window cannot be built.
cUWnd *WrkSht_Open_CPan_Attr(cCPan *aPan);

// The attribute sheet of one item of a panel under design: the 11 fields
// of the item record's head (list ItemAttr_Labels), then those of its
// control type (static text, picture, icon, edit text, punch button, radio
// button and pop-up matrix each have their own list; attrfields.h has the
// table).
// Each entry is stored at once and the item drawn again. OK resets the
// label position x of a button or an invisible button to 0 and redraws
// the item. The sheet holds the item by type and number: when that item no
// longer exists it shows nothing and takes every entry without effect.
#pragma once

#include "wrkshtattrtabl.h"

class cCPan;
class cWrkShtUtil;

class cCntlAttrTabl : public cWrkShtAttrTabl {
 public:
  cCPan *mPan = nullptr;              // not owned
  cWrkShtUtil *mWrkUtil = nullptr;    // the panel's worksheet utility, not owned; may be null
  int16_t mType = 0;
  int16_t mNum = 0;

  void AttrTabl_Setup() override;
  void WrkShtAttr_Label(int16_t aLine, int16_t *aList, int16_t *aItem) override;
  void WrkShtAttr_Value(int16_t aLine, char *aOut, int32_t aSize) override;
  bool WrkShtAttr_Store(int16_t aLine, const char *aText) override;
  bool AttrTabl_Apply() override;

  // Invalidates the item's extent in the worksheet window.
  void CntlAttr_Inval_Item();
};

// Opens the sheet of item (aType, aNum) of aPan, whose worksheet utility
// is aWrkUtil (null: nothing redrawn); null when the window cannot be built.
cUWnd *WrkSht_Open_Item_Attr(cWrkShtUtil *aWrkUtil, cCPan *aPan, int16_t aType, int16_t aNum);
cUWnd *WrkSht_Open_AttrWnd(cCPan *aPan, cWrkShtUtil *aWrkUtil, cCntlAttrTabl *aSheet, int16_t aType,
                           int16_t aNum);

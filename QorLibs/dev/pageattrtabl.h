// The attribute sheet of one page of a multi-page panel under design: 20
// lines "UtilID" (list 9941), filled from line 1 with the resource IDs of
// the page's utilities in order, the rest empty (NilShort). Entries go to
// the sheet's own table; OK rebuilds the page from the lines that are not
// empty, in line order (utilities past line 20 are kept after them).
#pragma once

#include "attrfields.h"
#include "wrkshtattrtabl.h"

class cPnlCPan;

class cPageAttrTabl : public cWrkShtAttrTabl {
 public:
  cPnlCPan *mPnl = nullptr;   // not owned
  int16_t mPage = 0;
  PageAttrTable mTable{};

  void AttrTabl_Setup() override;
  void WrkShtAttr_Label(int16_t aLine, int16_t *aList, int16_t *aItem) override;
  void WrkShtAttr_Value(int16_t aLine, char *aOut, int32_t aSize) override;
  bool WrkShtAttr_Store(int16_t aLine, const char *aText) override;
  bool AttrTabl_Apply() override;
};

// Opens the sheet on page aPage of the panel; null when the window cannot
// be built.
cUWnd *WrkSht_Open_Page_Attr(cPnlCPan *aPan, int16_t aPage);

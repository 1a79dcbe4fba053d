// The attribute sheet of a multi-page panel under design: the control
// panel's five lines, then NumPanels and DfltHlpID (list 9931). The page
// count is a copy taken when the sheet is set up; OK deletes pages from
// the end (with their utilities) or appends empty ones until the panel has
// that many, and then refreshes the item list when one was given. Cancel
// leaves the pages alone.
#pragma once

#include <functional>

#include "cpanattrtabl.h"

class cPnlCPan;

class cPnlCPanAttrTabl : public cCPanAttrTabl {
 public:
  cPnlCPan *mPnl = nullptr;            // not owned
  int16_t mNumPanels = 0;              // the copy edited
  std::function<void()> mRefreshList;  // the item list's refresh, or empty

  void AttrTabl_Setup() override;
  void WrkShtAttr_Label(int16_t aLine, int16_t *aList, int16_t *aItem) override;
  void WrkShtAttr_Value(int16_t aLine, char *aOut, int32_t aSize) override;
  bool WrkShtAttr_Store(int16_t aLine, const char *aText) override;
  bool AttrTabl_Apply() override;
};

// Opens the sheet on the panel; aRefreshList (may be empty) redraws the
// item list after OK changed the pages. Null when the window cannot be built.
cUWnd *WrkSht_Open_PnlCPan_Attr(cPnlCPan *aPan, std::function<void()> aRefreshList);

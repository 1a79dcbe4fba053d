// The Reports and Views tabs' lists (definitions 3551 and 3554): the front
// document's reports, and "Report View" with its forms, as the Report and
// Form menus list them (rptlist.h). Choosing a report shows it in the
// front document window; choosing a form shows it beside the report, and
// "Report View" goes back to the report alone; the Organize entries open
// their dialogs.
//
// Contract: the lists are rebuilt on every validation from the front
// document and hold nothing that outlives it; a line whose report or form
// is gone shows nothing and does nothing. Without a front document window
// nothing happens.
#pragma once

#include <vector>

#include "ctrltab.h"
#include "rptlist.h"
#include "tablpnl.h"

class cIMRptList : public cTablPnl {
 public:
  std::vector<uint16_t> mLines;

  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Util_Draw_Content() override;   // the icons and separator rules over the lines
  Rect *Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t aSide, intptr_t aFill, intptr_t) override;
  void Util_Set_Rect(const Rect &aRect, int16_t aUnused, bool aInval) override;
  void RptsTab_VDate();
};

class cIMViewList : public cTablPnl {
 public:
  std::vector<int32_t> mLines;

  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Util_Draw_Content() override;
  Rect *Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t aSide, intptr_t aFill, intptr_t) override;
  void Util_Set_Rect(const Rect &aRect, int16_t aUnused, bool aInval) override;
  void ViewsTab_VDate();
};

// The tabs: each makes its list and rebuilds it when validated.
class cIMRptsTab : public cCtrlTab {
 public:
  bool CtrlTab_Can_Size(int16_t aSide) override;
  void CtrlTab_Make_Pnls() override;
  void CtrlTab_VDate_Controls() override;
};

class cIMViewsTab : public cCtrlTab {
 public:
  bool CtrlTab_Can_Size(int16_t aSide) override;
  void CtrlTab_Make_Pnls() override;
  void CtrlTab_VDate_Controls() override;
};

// ViewList_Choose: what a click on a line of the Views list does.
void ViewList_Choose(int32_t aLine);

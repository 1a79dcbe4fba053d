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

#include "ctrltab.h"
#include "impallist.h"
#include "rptlist.h"

class cIMRptList : public cIMPalList {
 public:
  cIMRptList();
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void RptsTab_VDate();
};

class cIMViewList : public cIMPalList {
 public:
  cIMViewList();
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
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

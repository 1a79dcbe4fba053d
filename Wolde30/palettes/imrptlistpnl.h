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

#include "applists.h"
#include "ctrltab.h"
#include "impallist.h"
#include "impalpoppnl.h"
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

// The compact pop-ups (definitions 3553 and 3555): the same lines as the
// lists, the front report's or the shown view's chosen; a choice acts as a
// click on that line of the list.

class cIMRptPopPnl : public cIMPalPopPnl {
 public:
  cIMRptPopPnl();
  void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aOpen) override;
  void RptPop_VDate();

 protected:
  bool PalPop_Cell_Enabled(int16_t aCell) override;
  void PalPop_Choose(int16_t aCell) override;

 private:
  std::vector<uint16_t> mLines;
};

class cIMViewPopPnl : public cIMPalPopPnl {
 public:
  cIMViewPopPnl();
  void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aOpen) override;
  void ViewPop_VDate();

 protected:
  bool PalPop_Cell_Enabled(int16_t aCell) override;
  void PalPop_Choose(int16_t aCell) override;

 private:
  std::vector<int32_t> mLines;
};

// The tabs: each makes its list and its pop-up, shows the one that fits
// (impalpoppnl.h) and rebuilds both when validated.
class cIMRptsTab : public cIMListPopTab {
 public:
  cIMRptsTab() : cIMListPopTab(int16_t(RptList_ResID), RptPop_ResID) {}
  bool CtrlTab_Can_Size(int16_t aSide) override;
  void CtrlTab_Make_Pnls() override;
  void CtrlTab_VDate_Controls() override;
};

class cIMViewsTab : public cIMListPopTab {
 public:
  cIMViewsTab() : cIMListPopTab(int16_t(ViewList_ResID), ViewPop_ResID) {}
  bool CtrlTab_Can_Size(int16_t aSide) override;
  void CtrlTab_Make_Pnls() override;
  void CtrlTab_VDate_Controls() override;
};

// RptList_Choose: what a click on a line of the Reports list does.
void RptList_Choose(int32_t aID);
// ViewList_Choose: what a click on a line of the Views list does.
void ViewList_Choose(int32_t aLine);

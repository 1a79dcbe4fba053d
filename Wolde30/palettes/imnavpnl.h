// The Navigation tab's panel (definition 3550) and the Go to Record dialog
// (window 3552): the panel moves the front report's record selection to the
// first, previous, next or last line, to a typed or asked-for number,
// starts a new record in a form and, while a form is shown, closes it
// keeping (Enter) or dropping (Cancel) its entries.
//
// Contract: the buttons are enabled only where they can act
// (NavPnl_States over the front report's line count, current line and
// shown form); each button's icon follows its enabled state. A number
// outside 1 .. the line count changes nothing. The panel keeps no record
// state: NavPnl_Update reads the front afresh.
#pragma once

#include "cpan.h"
#include "ctrltab.h"
#include "navpnl.h"

class cIMNavPnl : public cCPan {
 public:
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Draw_PunchB(uint8_t *aRec, int16_t aNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  bool CPan_Get_Hint_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  bool Util_Do_KeyDown() override;
  bool Util_Click(Pt aPt) override;
  int16_t Util_Get_NavDir() override;
  Rect *Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t, intptr_t) override;
  // The palette places the panel: its items go with it.
  void Util_Set_Rect(const Rect &aRect, int16_t, bool aInval) override;

  // The record number and the buttons' states from the front report.
  void NavPnl_Update();
};

class cIMNavTab : public cCtrlTab {
 public:
  void CtrlTab_Make_Pnls() override;
  void CtrlTab_VDate_Controls() override;   // NavTab_VDate
  cIMNavPnl *NavTab_Get_Pnl();
};

// The front report's selected record line (0: none).
int32_t NavPnl_Get_Line();
// Selects line n of the front report (its whole record) and scrolls to it;
// a form shown moves with it. False when n is no line of the report.
bool NavPnl_Go_To_Line(int32_t aLine);
// Asks for a record number, starting from aStart; 0 when cancelled.
int32_t GoToRec_Ask(int32_t aStart);

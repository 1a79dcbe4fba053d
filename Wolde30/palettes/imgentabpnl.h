// The Generator tab's panel (definition 980) over the front report
// (bartab.h): the switch (user item 1) with the report at one end, the
// database at the other and the plug between them, the state item that
// names the report's Generator setting (static texts 1-4, one shown, in the
// bevel of user item 2) and "Get Waiting Records" (punch button 1).
//
// Contract: a press and release inside the plug's band toggles the
// Generator, never while the report's setting is permanent; Get Waiting
// Records is enabled only while records wait. A right click opens the
// Generator tab's context menu, over the switch its What's This? menu.
// Without a front report view the switch is hidden and nothing acts.
#pragma once

#include "applists.h"
#include "cpan.h"
#include "ctrltab.h"

class cGenTabCPan : public cCPan {
 public:
  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  void CPan_Draw_PunchB(uint8_t *aRec, int16_t aNum) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_Get_Hint_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  bool Util_Click(Pt aPt) override;
  // The Generator's commands; over the switch, what the switch is.
  bool Util_Context_Click(Pt aPt) override;
  bool Util_Point_In_Control(intptr_t aPt) override;   // the switch takes clicks too
  Rect *Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t, intptr_t) override;
  // The palette places the panel: its items go with it.
  void Util_Set_Rect(const Rect &aRect, int16_t, bool aInval) override;
  void GenTab_Update();
};

class cIMGenTab : public cCtrlTab {
 public:
  void CtrlTab_Make_Pnls() override;        // GenTab_Make_Pnls
  void CtrlTab_VDate_Controls() override;   // GenTab_Update
};

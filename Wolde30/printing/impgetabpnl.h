// The print preview's two palette tabs over the front page editor: the
// print tab (panel 381: Print, Export Picture, Page Options, Page Setup,
// Close and Header/Footer Setup) and the page tab (panel 382: the page
// number, the hand and zoom tools, help, balloon help, the page map and
// "Total: n").
//
// Contract: both act on the front document window's page editor and do
// nothing without one; they keep no state of it beyond what they show, and
// each refresh reads the editor afresh. A form page greys Page Options and
// Header/Footer Setup and hides the page number and the total; the Wall
// Chart with paging off disables the map, the number and the total. A typed
// page number is clamped to the editor's pages (PgETab_Clamp_Page).
#pragma once

#include "applists.h"
#include "cpan.h"
#include "ctrltab.h"

class cPgMap;

class cIMPgEToolCPan : public cCPan {
 public:
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Draw_PunchB(uint8_t *aRec, int16_t aNum) override;
  void Util_Will_Show() override;
  Rect *Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t, intptr_t) override;
  void Util_Set_Rect(const Rect &aRect, int16_t, bool aInval) override;
  // Page Options and Header/Footer Setup enabled on a report page only.
  void PgEToolCPan_Update();
};

class cIMPgEPageCPan : public cCPan {
 public:
  int16_t mPageNum = 0;          // the page shown in the number field
  cPgMap *mPgMap = nullptr;      // owned

  void Obj_Dispose() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void CPan_Get_Custom_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  bool Util_Click(Pt aPt) override;
  bool Util_Do_KeyDown() override;
  int16_t Util_Get_NavDir() override;
  void Util_Will_Show() override;
  Rect *Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t, intptr_t) override;
  void Util_Set_Rect(const Rect &aRect, int16_t, bool aInval) override;
  // The number, the map, the total and the tools from the front editor.
  void PgEPageCPan_Update();
};

class cIMPgEToolTab : public cCtrlTab {
 public:
  void CtrlTab_Make_Pnls() override;
  void CtrlTab_VDate_Controls() override;
};

class cIMPgEPageTab : public cCtrlTab {
 public:
  void CtrlTab_Make_Pnls() override;
  void CtrlTab_VDate_Controls() override;
};

// What the palettes' tabs show of the front page editor (see
// PalTabPreviewHooks): false and nothing set when none is open.
bool PgETab_Preview_State(const void **aPgE, int32_t *aPage, int32_t *aPages, int32_t *aTool);
// The print tab or the page tab for aTabID; null for another tab.
cCtrlTab *PgETab_New_Tab(uint16_t aTabID, const cStr &aName);

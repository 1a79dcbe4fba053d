// The palette tab of one form editor palette: it makes its panel through
// the application's maker (the application's subclass of the palette) in
// the tab's utility window, and brings the panel up to date when the
// palette manager validates the tab's controls.
//
// Contract: the tab owns nothing; its panel belongs to the tab's window. A
// maker that gives none, or a panel that is not there, leaves the tab empty.
#pragma once

#include "ctrltab.h"

class cFormPalCPan;

using FormPalMaker = cFormPalCPan *(*)(int16_t aPnlID);

class cFormPalTab : public cCtrlTab {
 public:
  int16_t mPnlID = 0;
  FormPalMaker mMake = nullptr;

  void CtrlTab_Make_Pnls() override;
  void CtrlTab_VDate_Controls() override;
  cFormPalCPan *FormPalTab_Get_Pnl();
};

// A tab named aName with number aTabID showing panel aPnlID made by aMake.
cFormPalTab *FormPalTab_New(const cStr &aName, uint16_t aTabID, int16_t aPnlID, FormPalMaker aMake);

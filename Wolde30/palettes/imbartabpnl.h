// The Bars tab's list (definition 981) over the front report (bartab.h):
// one line per time-bar definition, each drawn as a sample bar, while the
// report shows bars, has definitions and its Generator is off; otherwise
// empty and inactive. A click makes the line's definition the current one
// (the one whose bars can be dragged); a double click opens Report Setup's
// Graph page with Bar Setup on it.
//
// The tab's compact pop-up (definition 982) offers the same definitions
// as sample bars in a pop-up matrix, for a palette too short for the list.
//
// Contract: the list and the pop-up are rebuilt on every validation from
// the front report and change it only through IMSRpt_Set_CurBarDef.
#pragma once

#include "ctrltab.h"
#include "impalpoppnl.h"
#include "tablpnl.h"

enum : int16_t { BarTab_ResID = 981, BarPop_ResID = 982 };

class cBarPalTabl : public cTablPnl {
 public:
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  void Tabl_Get_Cell_Text(int16_t, int16_t, int16_t, char *aOut, int32_t aSize) override {
    if (aSize > 0) aOut[0] = 0;
  }
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // On a line: chooses it as a click does, then opens the Bars tab's menu.
  bool Util_Context_Click(Pt aPt) override;
  void Util_Draw_Content() override;   // the sample bars
  Rect *Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t aSide, intptr_t aFill, intptr_t) override;
  void BarTab_Update();
};

// The pop-up: one cell per line of the list, each a sample bar; choosing
// one makes it the current definition, and the list follows.
class cBarPalCPan : public cIMPalPopPnl {
 public:
  cBarPalCPan();
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aOpen) override;
  // On the chosen definition: the Bars tab's menu, as on a line of the list.
  bool Util_Context_Click(Pt aPt) override;
  void BarPop_Update();

 protected:
  void PalPop_Choose(int16_t aCell) override;
};

// The pop-up in a top or bottom dock, the list elsewhere.
class cIMBarTab : public cIMListPopTab {
 public:
  cIMBarTab() : cIMListPopTab(BarTab_ResID, BarPop_ResID) {}
  void CtrlTab_Make_Pnls() override;        // BarTab_Make_Pnls
  void CtrlTab_VDate_Controls() override;   // BarTab_Update
};

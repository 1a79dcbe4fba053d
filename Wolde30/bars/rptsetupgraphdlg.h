// Report Setup's Graph page: its panel and its list of bar definitions,
// the page of the dialog in rptsetupdlg.h that draws bars and opens Bar Setup.
#pragma once

#include <cstdint>

#include "rptsetupdlg.h"

// ---- Graph ---------------------------------------------------------------------
// The timeline, the current-date line, the non-work display and the bar
// definitions of the model's Graph page; the bar list edits the page's
// working list, Bar Setup one line of it.
class cRptGraphCPan : public cCPan {
 public:
  cRptSetupPnlCPan *mDlg = nullptr;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aSelected) override;
  void GraphCPan_Show();
};

class cBarTblTabl : public cTablPnl {
 public:
  cRptSetupPnlCPan *mDlg = nullptr;
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Store_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, const cStr *aText) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Move_Line(int16_t aTarget, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Util_Do_KeyDown() override;
  void Util_Draw_Content() override;   // the handles and the sample bars drawn over the list
  GrBarLineTL *BarTblTabl_List() const;
  // A new definition for line aLine: graph line aLine, static times 8:00
  // and 17:00, no dates.
  void BarTblTabl_Insert_New(int32_t aLine, bool aRedraw, bool aSelect);
  void BarTblTabl_Delete(int32_t aLine);
  // Bar Setup on a line; the empty line after the last is added first.
  void BarTblTabl_Open_Bar_Setup(int32_t aLine);
  void BarTblTabl_Refresh();
};

// Report Setup's Graph page made of these two (rptsetupdlg.h's
// RptSetupGraphHooks), as the program installs it at start-up.
void RptSetupGraph_Install();

// The Display page of Field Setup (FldStup_Disp_ResID): the controls of a cFldDisp (the
// date parts and style, the clock, the number switches and decimals, a
// duration's decimals) for the loaded type, and the example drawn with
// the current settings in static text 3. A check box in the mixed state
// leaves that switch of each field alone.
#pragma once

#include "cpan.h"

class cFldDisp;

class cDispCPan : public cCPan {
 public:
  cFldDisp *mDisp = nullptr;   // the dialog's, not owned

  void Util_Will_Show() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_EText_Changed(int16_t aNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void CPan_Get_Custom_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  void CPan_Get_Custom_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;

  void DispCPan_Show();
  void DispCPan_Send_FldDisp();
};

// Field Setup's pages of the special kinds, each showing the dialog's
// cFldKindPage: the submittal log's options (FldStup_SubLog_ResID: the
// unit, "Standard" or "Pass-Thru Dates"), the project log's
// (FldStup_ProjLog_ResID: the unit, "Dates Only" or "Dates and Times",
// "Recalculate ..."), and a Full Address's include table
// (FldStup_FullAddr_ResID its caption, FldStup_FullAddr_Tabl_ResID the
// table: the tick and the subfield's name); and the modal Date/Time
// Calculation dialog (DTCalc_ResID, its rows in panel DTCalc_Rows_ResID) that
// edits the project log page's copy of the modes.
//
// Contract: the pages write the user's choices into the page model at
// once; nothing reaches the field before Field Setup applies. Cancelling
// the Date/Time Calculation dialog keeps the page's modes.
#pragma once

#include <string>

#include "applists.h"
#include "cpan.h"
#include "tablpnl.h"

class cFldSetup;

enum : int16_t { ProjLogButt_Recalc = 1 };

// The logs' pages: pop-up 1 the unit, radio buttons 1-2 the form display.
class cFldLogPageCPan : public cCPan {
 public:
  cFldSetup *mSetup = nullptr;   // the main panel's
  void Util_Will_Show() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void FldLogPage_Show();
  // The Date/Time Calculation dialog on the page's modes; true on OK.
  bool ProjLogPage_Edit_Modes();
};

class cFldAddrTabl : public cTablPnl {
 public:
  cFldSetup *mSetup = nullptr;
  std::string mCell;
  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  int16_t Tabl_Min_Lines() override { return 0; }
  void FldAddrTabl_Show();
};

// The rows' panel: pop-ups 1-3 the rows Start, Finish, Duration; each cell names the
// mode it stands for.
class cDTCalcCPan : public cCPan {
 public:
  int8_t mModes[4] = {};   // the working copy, by row 1-3
  void Util_Will_Show() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Get_Custom_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;
};

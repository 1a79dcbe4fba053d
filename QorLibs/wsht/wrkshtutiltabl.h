// The worksheet palette's utility list: one line per utility of the
// worksheet window in table order, with its type ("CPan", "PnlCPan",
// "Table"), its resource ID and a mark while it is visible. A click on the
// mark shows or hides the utility; a double click on the type opens the
// utility's edit palette.
#pragma once

#include "tablpnl.h"

class cWrkShtWnd;
class cWrkShtPalCPan;

class cWrkShtUtilTabl : public cTablPnl {
 public:
  cWrkShtPalCPan *mPalette = nullptr;
  int16_t mWndResID = 0;
  cUWnd *mModel = nullptr;
  cWrkShtWnd *mWrkWnd = nullptr;

  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
};

// The list's columns (sectors).
enum : int16_t { WrkShtList_Type = 1, WrkShtList_ID = 2, WrkShtList_Vis = 3 };

// The worksheet palette's utility list: one line per utility of the
// worksheet window in table order, with its type ("CPan", "PnlCPan",
// "Table"), its resource ID and a mark while it is visible. A click on the
// mark shows or hides the utility; a double click on the type opens the
// utility's edit palette; a line dragged with Shift (cursor 515) and
// dropped on another swaps the two utilities; an ID typed into the "Util ID" cell brings in
// that utility definition, or renumbers the line when there is none.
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
  bool Tabl_VDate_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) override;
  bool Tabl_Move_Line(int16_t aTarget, int16_t aSector, int16_t aColumn, int16_t aLine) override;
};

// The "Util ID" of line aLine typed as aText. Refused (false, traced
// "Invalid UtilID!") unless a number above 0. When utility definition
// (kind 3) aText exists, it replaces the line's utility in the model and
// the worksheet (the current undo command cleared first); otherwise the
// line is renumbered.
bool WrkSht_Bring_In_Util(cWrkShtWnd *aWnd, int16_t aLine, const char *aText);

// The list's columns (sectors).
enum : int16_t { WrkShtList_Type = 1, WrkShtList_ID = 2, WrkShtList_Vis = 3 };

// The sector palette's list (list SectorList_ResID): one line per sector of the model
// table with its number ("#"), its title's item number ("StrID") and the
// title ("Label String"), both editable. Backspace or Delete on a "#" cell
// deletes the sector; a double click there opens its sheet; a line dragged
// with Shift moves its sector. A Ctrl-click inserts nothing: every line
// stands for a sector.
#pragma once

#include "tablpnl.h"

class cSectorPalCPan;
class cWrkShtTabl;
class cWrkShtWnd;

enum : int16_t { SectorList_Num = 1, SectorList_StrID = 2, SectorList_Label = 3 };

class cSectorListTabl : public cTablPnl {
 public:
  cSectorPalCPan *mPalette = nullptr;
  cUWnd *mModelWnd = nullptr;
  cTablPnl *mModel = nullptr;
  cWrkShtWnd *mWrkWnd = nullptr;
  cWrkShtTabl *mWrkUtil = nullptr;

  bool Util_Do_KeyDown() override;
  bool Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Insert_Line(int16_t, int16_t, int16_t, int16_t) override { return false; }
  bool Tabl_Move_Line(int16_t aTarget, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Store_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, const cStr *aText) override;

  // The line count follows the table's sectors; drawn again when asked.
  void SectorList_Refresh(bool aDraw);
};

// The Organize Palettes dialog (window definition 5070): the panel
// cOrgPalPnlCPan (OK, Cancel, Reset) over the list cOrgPalTabl of one
// palette set's palettes and tabs. The list edits a copy of the set; the
// palettes on the screen change only when the dialog closes: after OK or
// Apply with a change the copy is put in force, after Reset the set is
// replaced by its default arrangement, otherwise the copy is dropped
// without touching a tab object. The dialog is not modal.
#pragma once

#include "orgpalrows.h"
#include "pnlcpan.h"
#include "tablpnl.h"

class cOrgPalTabl;

class cOrgPalPnlCPan : public cPnlCPan {
 public:
  uint16_t mSetNum = 0;
  uint8_t mChanged = 0;
  uint8_t mApplied = 0;
  uint8_t mReset = 0;
  cOrgPalTabl *mTabl = nullptr;   // the window's second utility

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool PnlCPan_Apply() override;
  // The dock manager's Organize resource id, when it gives one.
  int16_t PnlCPan_Get_HlpID(int16_t aPage) override;
  void PnlCPan_Close() override;
};

class cOrgPalTabl : public cTablPnl {
 public:
  cOrgPalRows mRows;
  cOrgPalPnlCPan *mPanel = nullptr;
  std::string mCell;   // the text of the last name cell asked for

  void Obj_Dispose() override;
  void Util_Draw_Content() override;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Get_Cell_TEInfo(int16_t aSector, int16_t aColumn, int16_t aLine, TEInfo *aOut) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Move_Line(int16_t aTarget, int16_t aSector, int16_t aColumn, int16_t aLine) override;

  // Takes a copy of the set and shows its rows.
  bool OrgPalTabl_Set_PalSet(cCtrlPalSet *aSet);
  void OrgPalTabl_Show_Rows();
};

// Opens the dialog for set n of the dock manager.
void OrgPal_Open(int32_t aSetNum);
// Makes the palette menu's "Organize..." open the dialog.
void OrgPal_Win_Install();
// The open dialog's panel, for test programs; null when none.
cOrgPalPnlCPan *OrgPal_Win_Panel();

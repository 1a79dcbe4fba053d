// The Organize Reports dialog (window definition OrgRpts_ResID) over the portable
// model cOrgRpts: the panel with Done, New, Edit ..., Delete and
// Duplicate ..., and the list of the document's reports with their drag
// handles and "Menu" and "Break" ticks. Ticks and moves reach the document
// at once.
//
// Contract: the dialog keeps the document's database without owning it,
// watches it and closes first when it goes (OrgRpts_Close_For). Done shows
// the chosen report in the document window. A command closes the dialog
// first (showing the chosen report); Report Setup opened by it brings the
// dialog back when it closes, and so does Delete.
#pragma once

#include "applists.h"
#include "orgrpts.h"
#include "pnlcpan.h"
#include "tablpnl.h"

class cIMDB;
class cUWnd;
class cOrgRptsTabl;

enum : int16_t { OrgButt_Done = 1, OrgButt_Cancel, OrgButt_New, OrgButt_Edit, OrgButt_Delete, OrgButt_Duplicate };

class cOrgRptsPnlCPan : public cPnlCPan {
 public:
  cOrgRpts mModel;
  cOrgRptsTabl *mTabl = nullptr;
  uint8_t mApplied = 0;
  int16_t mCommand = 0;   // the command to run once closed

  int16_t PnlCPan_Get_HlpID(int16_t) override { return 41; }
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool PnlCPan_Apply() override;
  void PnlCPan_Close() override;
};

class cOrgRptsTabl : public cTablPnl {
 public:
  cOrgRptsPnlCPan *mDlg = nullptr;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Move_Line(int16_t aTarget, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Util_Draw_Content() override;   // the drag handles drawn over the list
};

cUWnd *OrgRpts_Open(cIMDB *aDB);
cOrgRptsPnlCPan *OrgRpts_Open_Panel();
void OrgRpts_Close_For(cIMDB *aDB);

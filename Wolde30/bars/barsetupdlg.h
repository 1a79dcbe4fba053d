// Bar Setup (window definition BarSetup_ResID) over the portable working copy
// cBarSetup: the dialog panel with OK, Cancel and the clear buttons; the
// components table (Date, Time and Label of the start and the finish), the
// appearance table (start point, bar, finish point), the field list, and
// the editors of a date, a time, a label and a look, of which the current
// cell of the two tables shows one.
//
// Contract: Bar Setup edits one line of Report Setup's working bar list and
// writes it back only on OK, after the definition passed its check; the
// report changes only when Report Setup applies. Only one Bar Setup is open;
// it closes, as by Cancel, when its Report Setup closes (BarSetup_Close).
#pragma once

#include <vector>

#include "applists.h"
#include "barsetup.h"
#include "grbardraw.h"
#include "pnlcpan.h"
#include "tablpnl.h"

class cBarTblTabl;
class cDB;
class cUWnd;
class cBarCompTabl;
class cBarLookTabl;
class cBarFldTabl;
class cBarWhenCPan;
class cBarLookCPan;
class cBarLabelCPan;


class cBarSetupPnlCPan : public cPnlCPan {
 public:
  cBarSetup mSetup;
  cDB *mDB = nullptr;               // not owned
  cBarTblTabl *mBarTabl = nullptr;  // Report Setup's list, not owned
  cBarCompTabl *mComp = nullptr;
  cBarLookTabl *mLook = nullptr;
  cBarFldTabl *mFlds = nullptr;
  cBarWhenCPan *mDate = nullptr;
  cBarWhenCPan *mTime = nullptr;
  cBarLookCPan *mLookEd = nullptr;
  cBarLabelCPan *mLabel = nullptr;
  // The current cell: a components row and end, or an appearance part.
  int16_t mRow = BarComp_Date, mWhich = GrBar_Start, mPart = 0;

  bool PnlCPan_Apply() override;
  void PnlCPan_Close() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  // Shows the editor of the current cell, the others hidden.
  void BarSetupPnl_Show_Editor();
  // The two tables and the preview show the working copy again.
  void BarSetupPnl_Redraw();
  void BarSetupPnl_Select_Comp(int16_t aRow, int16_t aWhich);
  void BarSetupPnl_Select_Part(int16_t aPart);
};

// Components: Component, Start, Finish by Date, Time, Label.
class cBarCompTabl : public cTablPnl {
 public:
  cBarSetupPnlCPan *mDlg = nullptr;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Util_Draw_Content() override;   // the caption cells and the hatched cells
};

// Appearance: the caption cell, then the start point, the bar and the
// finish point drawn with their looks.
class cBarLookTabl : public cTablPnl {
 public:
  cBarSetupPnlCPan *mDlg = nullptr;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Util_Draw_Content() override;
};

class cBarFldTabl : public cTablPnl {
 public:
  cBarSetupPnlCPan *mDlg = nullptr;
  std::vector<BarFldRef> mFlds;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void BarFldTabl_Fill();
};

// The date editor (341) and the time editor (342): where the current end's
// date or time comes from, and the static value typed.
class cBarWhenCPan : public cCPan {
 public:
  cBarSetupPnlCPan *mDlg = nullptr;
  int16_t mRow = BarComp_Date;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void WhenCPan_Show();
  void WhenCPan_Take_Static();
};
class cBarDateCPan : public cBarWhenCPan {};
class cBarTimeCPan : public cBarWhenCPan {};

// The appearance editor (343): the chosen part's look and shape, and the
// preview, where a click chooses the part hit.
class cBarLookCPan : public cCPan {
 public:
  cBarSetupPnlCPan *mDlg = nullptr;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aSelected) override;
  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  bool Util_Click(Pt aPt) override;
  void LookCPan_Show();
  // The working bar laid out in the preview.
  bool LookCPan_Preview(GrBarDraw *aOut, Rect *aBox);
};

// The label editor (344).
class cBarLabelCPan : public cCPan {
 public:
  cBarSetupPnlCPan *mDlg = nullptr;
  bool mGetFrom = false;   // "Get Label From:" chosen, before a field or static label
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void LabelCPan_Show();
};

// Opens Bar Setup on line aLine of Report Setup's bar list; the window or
// null when it cannot open (one is open already, or no such line).
cUWnd *BarSetup_Open(cBarTblTabl *aTabl, int32_t aLine);
cBarSetupPnlCPan *BarSetup_Open_Panel();
// Closes the open Bar Setup as Cancel does (Report Setup closing).
void BarSetup_Close();

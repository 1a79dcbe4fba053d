// The Report Setup dialog (window definition RptSetup_ResID) over the portable model
// cRptSetup: the dialog panel with OK, Cancel, Apply and the page buttons,
// and the Layout, Options, Search and Sort pages with their lists. The
// panels show the model and hand every click and typed text to it; the
// model decides, the panels redraw.
//
// Contract: the dialog keeps the document's database without owning it;
// it watches the document and the report it edits (watch.h), and closes
// (RptSetup_Close_For) as either goes, dropping its edits as Cancel does. Leaving a page runs that
// page's check; OK and Apply run every page's check before anything is
// written; nothing reaches the report before them.
#pragma once

#include <functional>

#include "applists.h"
#include "pnlcpan.h"
#include "rptsetup.h"
#include "tablpnl.h"

class cIMDB;
class cIMSRpt;
class cRptSetupLayoutCPan;
class cRptSetupFldsTabl;
class cRptSetupColsTabl;
class cRptSetupOptionsCPan;
class cRptSetupSearchCPan;
class cRptSetupCritTabl;
class cRptSetupSrchListTabl;
class cRptSetupSortCPan;
class cRptSetupSortByTabl;
class cRptSetupSortFldsTabl;
class cRptGraphCPan;
class cBarTblTabl;


class cRptSetupPnlCPan : public cPnlCPan {
 public:
  cRptSetup mModel;
  cIMDB *mDB = nullptr;   // not owned
  cRptSetupLayoutCPan *mLayout = nullptr;
  cRptSetupFldsTabl *mFlds = nullptr;
  cRptSetupColsTabl *mCols = nullptr;
  cRptSetupOptionsCPan *mOptions = nullptr;
  cRptSetupSearchCPan *mSearch = nullptr;
  cRptSetupCritTabl *mCrit = nullptr;
  cRptSetupSrchListTabl *mSrchList = nullptr;
  cRptSetupSortCPan *mSort = nullptr;
  cRptSetupSortByTabl *mSortBy = nullptr;
  cRptSetupSortFldsTabl *mSortFlds = nullptr;
  cRptGraphCPan *mGraph = nullptr;
  cBarTblTabl *mBars = nullptr;
  bool mReopenOrg = false;

  int16_t PnlCPan_Get_HlpID(int16_t aPage) override;
  bool PnlCPan_VDate_Alert(int16_t aAlert) override;
  bool PnlCPan_Apply() override;
  void PnlCPan_Close() override;
  bool PnlCPan_Select_Page_Checked(int16_t aPage);
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  // Every list and control shows the model again.
  void RptSetupPnl_Refresh();
};

// ---- Layout ----------------------------------------------------------------------
class cRptSetupLayoutCPan : public cCPan {
 public:
  cRptSetupPnlCPan *mDlg = nullptr;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void LayoutCPan_Show();   // the name and the summary checks of the current column
};

class cRptSetupFldsTabl : public cTablPnl {
 public:
  cRptSetupPnlCPan *mDlg = nullptr;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Get_Cell_TEInfo(int16_t aSector, int16_t aColumn, int16_t aLine, TEInfo *aOut) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
};

class cRptSetupColsTabl : public cTablPnl {
 public:
  cRptSetupPnlCPan *mDlg = nullptr;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Get_Cell_TEInfo(int16_t aSector, int16_t aColumn, int16_t aLine, TEInfo *aOut) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Move_Line(int16_t aTarget, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Util_Draw_Content() override;   // the handles and lock dots drawn over the list
};

// ---- Options ---------------------------------------------------------------------
class cRptSetupOptionsCPan : public cCPan {
 public:
  cRptSetupPnlCPan *mDlg = nullptr;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aSelected) override;
  void OptionsCPan_Show();
};

// ---- Search ----------------------------------------------------------------------
class cRptSetupSearchCPan : public cCPan {
 public:
  cRptSetupPnlCPan *mDlg = nullptr;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void SearchCPan_Show();
};

class cRptSetupCritTabl : public cTablPnl {
 public:
  cRptSetupPnlCPan *mDlg = nullptr;
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_VDate_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Insert_Line(int16_t aLine, int16_t aSector, int16_t aColumn, int16_t aKind) override;
  // Over a comparer that is not being typed the pointer offers a choice
  // (cursor 510); a click there opens it with "=" at the least.
  bool Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Util_Leave() override;
  bool Util_Do_KeyDown() override;
  // Opens the cell the model names as current (after a refused check).
  void CritTabl_Show_Cur();
  void Tabl_Editor_Made(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // The open Value cell offers its field's ready-made values.
  void CritTabl_Offer_Choices(int16_t aColumn, int16_t aLine);
};

class cRptSetupSrchListTabl : public cTablPnl {
 public:
  cRptSetupPnlCPan *mDlg = nullptr;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // A line reached by the keys is chosen as a click on it chooses it.
  bool Util_Move_Focus(int16_t aDir) override;
};

// ---- Sort ------------------------------------------------------------------------
class cRptSetupSortCPan : public cCPan {
 public:
  cRptSetupPnlCPan *mDlg = nullptr;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

class cRptSetupSortByTabl : public cTablPnl {
 public:
  cRptSetupPnlCPan *mDlg = nullptr;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Insert_Line(int16_t aLine, int16_t aSector, int16_t aColumn, int16_t aKind) override;
  bool Tabl_Move_Line(int16_t aTarget, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // The keys' road to a line: a field chosen next goes to it, as after a
  // click there.
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // A press on a key's handle, or on any of its cells with Shift held,
  // drags the key; the empty line after the keys is not dragged.
  bool Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Util_Do_KeyDown() override;
  void Util_Draw_Content() override;   // the handles and direction arrows drawn over the list
};

class cRptSetupSortFldsTabl : public cTablPnl {
 public:
  cRptSetupPnlCPan *mDlg = nullptr;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
};

// The lists' own drawings, centred in a cell in the current colour: a drag
// handle, a lock dot (filled when locked) and a sort arrow (point down for
// descending). RptSetupIcon_Over_Sector calls aDraw with each shown line
// of the sector up to aLines and its cell, clipped to it.
void RptSetupIcon_Handle(const Rect &aCell);
void RptSetupIcon_Lock(const Rect &aCell, bool aLocked);
void RptSetupIcon_Arrow(const Rect &aCell, bool aDown);
void RptSetupIcon_Over_Sector(cTablPnl *aTabl, int16_t aSector, int32_t aLines,
                              const std::function<void(int32_t, const Rect &)> &aDraw);

// The Graph page's panel and bar list are the time bars' (they draw bars and
// open Bar Setup): the dialog reaches them through this table, owned here
// and installed by the program at start-up with the document windows (the
// bars' RptSetupGraph_Install). Each hook may be null: the page then has
// plain panels that show nothing of the model, and Bar Setup does not open.
struct RptSetupGraphHooks {
  // The page's panel and bar list for a dialog being opened, kept in its
  // mGraph and mBars; the window they are handed to owns them.
  void (*mMake)(cRptSetupPnlCPan *aDlg, cUtil **aGraph, cUtil **aBars) = nullptr;
  // The page shows the model again: its controls and its list's lines.
  void (*mShow)(cRptSetupPnlCPan *aDlg) = nullptr;
  // Bar Setup on a line of the list.
  void (*mOpen_Bar)(cRptSetupPnlCPan *aDlg, int32_t aLine) = nullptr;
};
void RptSetup_Install_Graph(const RptSetupGraphHooks &aHooks);
const RptSetupGraphHooks &RptSetup_Get_Graph();

// Opens Report Setup over a report of a document (none: a new report) on a
// page; the window, or null when it cannot open. The window is disposed
// when it closes.
// With aReopenOrg (opened from Organize Reports) Organize Reports opens
// again when the dialog closes.
cUWnd *RptSetup_Open(cIMDB *aDB, cIMSRpt *aRpt, int16_t aPage, bool aReopenOrg = false, uint16_t aFileID = 0,
                     uint16_t aFldID = 0);
// The ways in, for the menu commands and context menus once the front
// document window gives its database and report: a new report; the
// report; the report with the column of a field chosen on Layout; the
// Graph page, and the Graph page with Bar Setup on a definition (below 1:
// the report's current one; nothing opens without one).
cUWnd *RptSetup_Show(cIMDB *aDB, bool aReopenOrg);
cUWnd *RptSetup_Show_Front(cIMDB *aDB, cIMSRpt *aRpt, bool aReopenOrg);
cUWnd *RptSetup_Show_Col(cIMDB *aDB, cIMSRpt *aRpt, uint16_t aFileID, uint16_t aFldID);
cUWnd *RptSetup_Show_Graph(cIMDB *aDB, cIMSRpt *aRpt);
cUWnd *RptSetup_Show_Bar(cIMDB *aDB, cIMSRpt *aRpt, int32_t aBarNum);
// The open dialog's panel (for test programs); null when none.
cRptSetupPnlCPan *RptSetup_Open_Panel();
// Closes the dialog open over a document, as Cancel does.
void RptSetup_Close_For(cIMDB *aDB);
// A modeless dialog opened over Report Setup that edits its working copy
// (Bar Setup) names its closer when it opens; Report Setup runs it when it
// closes, so the dialog never outlives the copy it edits.
void RptSetup_Set_Child_Closer(void (*aClose)());

// The Text Attributes dialog (window definition TextAttr_ResID) over the portable
// model cTextAttr: OK, Cancel and Apply; the framework's text-style panel
// (definition FmtCPan_TextAttrWnd) showing the style of the chosen area; and the list of
// the six areas of the report. A change in the style panel goes into the
// chosen area's style; Apply and OK give every style of each edited area
// the change, each keeping its own alignments and leading.
//
// Contract: the dialog keeps the report and its document without owning
// them; it watches the report (watch.h) and closes as by Cancel when the
// report goes, deleted or with its document (TextAttr_Close_For).
#pragma once

#include "applists.h"
#include "fmtcpan.h"
#include "pnlcpan.h"
#include "tablpnl.h"
#include "textattr.h"

class cIMSRpt;
class cUWnd;
class cTextAttrCPan;
class cTextAttrTabl;

class cTextAttrPnlCPan : public cPnlCPan {
 public:
  cTextAttr mModel;
  cIMSRpt *mRpt = nullptr;   // not owned
  cTextAttrCPan *mFmt = nullptr;
  cTextAttrTabl *mTabl = nullptr;

  int16_t PnlCPan_Get_HlpID(int16_t) override { return 39; }
  bool PnlCPan_Apply() override;
  void PnlCPan_Close() override;
};

class cTextAttrCPan : public cFmtCPan {
 public:
  cTextAttrPnlCPan *mDlg = nullptr;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

class cTextAttrTabl : public cTablPnl {
 public:
  cTextAttrPnlCPan *mDlg = nullptr;
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // The keys' road to a line: it shows that area as a click does.
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void TextAttrTabl_Show_Area(int16_t aLine);
};

// Opens the dialog on a report with an area (0: from the view's selection
// type aSelType).
cUWnd *TextAttr_Open(cIMSRpt *aRpt, int16_t aArea, int16_t aSelType);
cTextAttrPnlCPan *TextAttr_Open_Panel();
void TextAttr_Close_For(cIMSRpt *aRpt);

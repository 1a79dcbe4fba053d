// The Header/Footer Cell Attributes window (definition HdrFtrAttr_ResID): OK and
// Cancel beside a text-attributes panel (3066) that edits the text style
// of one cell of the Header/Footer Setup dialog's working copy.
//
// Contract: the window is modal over the dialog. OK stores the chosen
// style into the cell's row (a line past the column's last row becomes a
// row, the rows between blank cells); Cancel changes nothing. Closing, by
// either button, redraws the cell panel's preview and edit text.
#pragma once

#include "fmtcpan.h"
#include "hdrftrlists.h"
#include "pnlcpan.h"
#include "teinfo.h"

class cHdrFtr;
class cHdrFtrCellCPan;
class cUWnd;

constexpr int16_t HdrFtrAttr_TitleItem = 3;   // in the panel's own button captions

class cHdrFtrAttrPnlCPan : public cPnlCPan {
 public:
  cHdrFtr *mHdrFtr = nullptr;          // the dialog's working copy, not owned
  cHdrFtrCellCPan *mCellPan = nullptr;
  cFmtCPan *mFmtPan = nullptr;         // the window's text-attributes panel
  int32_t mRow = 0;
  int16_t mCol = 0;
  uint8_t mFooter = 0;
  TInfo mStyle = {};                   // the cell's style as the window opened
  uint8_t mPending = 0;                // shown and not yet applied

  void Util_Will_Show() override;
  int16_t PnlCPan_Get_HlpID(int16_t aPage) override;
  bool PnlCPan_Apply() override;
  void PnlCPan_Close() override;

  // The text-attributes panel of the window; a subclass may give its own.
  virtual cFmtCPan *HdrFtrAttr_New_FmtPan() { return new cFmtCPan; }
  // Takes the cell (column, row of the part the cell panel shows) and shows
  // its style; false when the cell is not one of the working copy's.
  virtual bool HdrFtrAttr_Setup(cHdrFtrCellCPan *aCellPan, int16_t aCol, int32_t aRow);
};

// Builds the window for the cell with the given panel (disposed when the
// window cannot be built); the window shown, or null.
cUWnd *HdrFtrAttr_Open(cHdrFtrAttrPnlCPan *aPanel, cHdrFtrCellCPan *aCellPan, int16_t aCol, int32_t aRow);

// The Header/Footer Setup dialog's windows (definition HdrFtrDlg_ResID): the
// multi-page panel with the Header and Footer pages, the cell panel (the
// cell's text, Insert Into Cell, Display Options, Delete/Insert Cell, Copy
// All/Paste All, the preview) and the three column lists.
//
// Contract: every edit goes to the working copy, which the dialog panel
// owns and which holds system font ids; the report's header/footer is
// replaced only by Apply (OK or Apply), so Cancel leaves it as it was.
// Rows are 1-based; a list offers ten empty lines past its column's last
// row, and typing into one of them fills the rows between with blank cells.
#pragma once

#include <memory>
#include <vector>

#include "hdrftrdlg.h"
#include "hdrftrlists.h"
#include "pnlcpan.h"
#include "tablpnl.h"

class cSRpt;
class cUWnd;
class cHdrFtrCellCPan;
class cHdrFtrAttrPnlCPan;

constexpr int16_t HdrFtrDlg_Extra_Lines = 10;
// The program's clipboard format of a whole header/footer ("HDFT").
constexpr int16_t HdrFtrDlg_Scrap_Format = 6;

enum : int16_t {
  HFButt_Delete = 1, HFButt_Insert, HFButt_Attr, HFButt_Copy, HFButt_Paste,
};
enum : int16_t { HFMx_Insert = 1, HFMx_Option = 2 };

// The dialog panel: owns the working copy and puts it in force on Apply.
class cHdrFtrPnlCPan : public cPnlCPan {
 public:
  cSRpt *mRpt = nullptr;         // not owned
  cHdrFtr *mHdrFtr = nullptr;    // the working copy, owned
  cHdrFtrCellCPan *mCellPan = nullptr;
  uint8_t mApplied = 0;

  void Obj_Dispose() override;
  void Util_Will_Show() override;
  bool PnlCPan_Apply() override;
  // The cell panel of the dialog; the application may give its own.
  virtual cHdrFtrCellCPan *HdrFtrPnl_New_CellPan();
  // After Apply: the report's pages change with its header/footer. The
  // report reaches no page view from here; the application's subclass
  // renumbers the print preview or page editor it has open.
  virtual void HdrFtrPnl_Pages_Changed() {}
};

// One column of the header or footer shown as a list.
class cHdrFtrColTabl : public cTablPnl {
 public:
  cHdrFtrCellCPan *mCellPan = nullptr;
  int16_t mCol = 0;              // 0 left, 1 centre, 2 right
  std::string mShown;            // the text last handed out for drawing

  // Reloads the lines; with aReopen a cell being edited opens again on its
  // new text (its old editor would put the old text back).
  void HdrFtrCol_Reload(bool aReopen = true);
  int32_t HdrFtrCol_Row() const { return mCur.mLine; }
  void Tabl_Get_Cell_Data(int16_t aSector, int16_t aColumn, int16_t aLine, const char **aData,
                          int32_t *aLen) override;
  void Tabl_Store_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, const cStr *aText) override;
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Move_Line(int16_t aTarget, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // Left and Right go to the same line of the neighbouring list (the left
  // of the left list is the right list) once the caret cannot go further:
  // with no editor, the whole text selected, or the caret at that end.
  bool Util_Do_KeyDown() override;
};

// The cell panel: works on the current cell of the current list.
class cHdrFtrCellCPan : public cCPan {
 public:
  cHdrFtr *mHdrFtr = nullptr;    // the working copy, not owned
  cHdrFtrPnlCPan *mDlg = nullptr;
  uint8_t mFooter = 0;
  cHdrFtrColTabl *mLists[3] = {};
  int16_t mCurCol = 1;           // the list whose cell is current
  // That cell's line, kept here: a list forgets its current cell when the
  // Cell text box or another utility takes the focus.
  int32_t mCurRow = 1;
  std::vector<std::unique_ptr<cStr>> mFormulas, mLabels;

  void Util_Will_Show() override;
  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Get_Custom_EText(int16_t aNum, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override;

  void HdrFtrCell_Setup(cHdrFtr *aHdrFtr, cHdrFtrPnlCPan *aDlg, cHdrFtrColTabl *const aLists[3]);
  void HdrFtrCell_Set_Working(cHdrFtr *aHdrFtr);
  // A list's cell became current: the other lists lose their selection.
  void HdrFtrCell_Cell_Chosen(int16_t aCol);
  // Stores a typed text into the row (empty = blank, "=..." = variable).
  void HdrFtrCell_Store_Text(int16_t aCol, int32_t aRow, const cStr *aText, bool aFromList);
  void HdrFtrCell_Insert_Formula(int16_t aEntry);
  void HdrFtrCell_Refresh();
  bool HdrFtrCell_Cur(int16_t *aCol, int32_t *aRow) const;
  void HdrFtrCell_Copy_All();
  void HdrFtrCell_Paste_All();
  // Runs the Cell Attributes window on the cell, modally.
  void HdrFtrCell_Edit_Attr(int16_t aCol, int32_t aRow);
  // The Cell Attributes window's panel; a subclass may give its own.
  virtual cHdrFtrAttrPnlCPan *HdrFtrCell_New_AttrPan();
};


// Opens the dialog on the report's header/footer with the caller's panel
// (or a plain one); null when the current utility refuses to leave or the
// definition cannot be built.
cUWnd *HdrFtrDlg_Open(cSRpt *aRpt, cHdrFtrPnlCPan *aPanel);

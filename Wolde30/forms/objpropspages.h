// The Object Properties dialog's panel and pages (objprops_win.h): the
// multi-page panel over the portable model (objprops.h) and one control
// panel per page, each loading its controls from the model's working copy
// and writing every change into it at once. Nothing reaches the form
// before Apply.
//
// Contract: the window owns the panel and the pages; the pages point at the
// panel, which clears those pointers when it goes. The panel points at its
// editor without owning it and forgets it when it closes.
#pragma once

#include "fmtcpan.h"
#include "objprops.h"
#include "pnlcpan.h"
#include "tablpnl.h"

class cIMFormEdit;
class cObjTextCPan;
class cUWnd;

// The model with the application's field lists.
class cIMObjProps : public cObjProps {
 public:
  std::vector<ObjFld> ObjProps_Get_FldList(bool aListFlds, uint16_t aFileID) override;
  void ObjProps_Fld_Text(uint16_t aFileID, uint16_t aFldID, bool aWithType, cStr *aOut) override;
  uint16_t ObjProps_Link_File(uint16_t aFileID, uint16_t aFldID) override;
  bool ObjProps_Fld_Exists(uint16_t aFileID, uint16_t aFldID) override;
};

class cObjPropsPnlCPan : public cPnlCPan {
 public:
  cIMObjProps mProps;
  cIMFormEdit *mEditor = nullptr;     // not owned
  cObjTextCPan *mTextPage = nullptr;  // the window's, when the page exists

  void Obj_Dispose() override;
  void Util_Will_Show() override;
  int16_t PnlCPan_Get_NumUtils(int16_t aPage) override;
  int16_t PnlCPan_Get_Page_Util(int16_t aPage, int16_t k) override;
  bool PnlCPan_Apply() override;
  bool PnlCPan_Show_Page() override;
  void PnlCPan_Close() override;
  // Pages 1 to 4 take their topics from the editor.
  int16_t PnlCPan_Get_HlpID(int16_t aPage) override;

  int16_t ObjProps_Data_Util() const;
  void ObjProps_Close_Now();
  void ObjProps_Redraw_Examples();
  // The document's fields changed: the Data page shows them anew.
  void ObjProps_Flds_Changed();
};

// The base of the pages: the dialog, set once; a change redraws the page.
class cObjPropsPageCPan : public cCPan {
 public:
  cObjPropsPnlCPan *mDlg = nullptr;   // not owned
  cObjProps *Props() const { return mDlg ? &mDlg->mProps : nullptr; }
  virtual void ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) { mDlg = aDlg; }
  // Draws the Example anew, in the page's own window and only while the
  // page is shown there: the pages are told of changes when they are
  // hidden too, and whatever window was drawing then.
  virtual void ObjPage_Refresh();
  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
};

class cObjAppearCPan : public cObjPropsPageCPan {
 public:
  void ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) override;
  void ObjPage_Refresh() override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aColours) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Get_EText_Text(int16_t aNum, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  bool CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) override;
};

class cObjStyleCPan : public cObjPropsPageCPan {
 public:
  void ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

class cStaticTextOptCPan : public cObjPropsPageCPan {
 public:
  void ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) override;
  void CPan_Get_EText_Text(int16_t aNum, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override;
};

class cDataObjCPan : public cObjPropsPageCPan {
 public:
  void ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) override;
  void ObjPage_Refresh() override {}
  void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Get_EText_Text(int16_t aNum, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  bool CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) override;
  void DataObj_Show_Cells();
};

class cImageSizeCPan : public cObjPropsPageCPan {
 public:
  void ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) override;
  void ObjPage_Refresh() override;
  void Util_Draw_Content() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Get_EText_Text(int16_t aNum, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  bool CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) override;
};

// A table's Styles page: titles, grid lines, box style, the title and
// summary text styles and the heights.
class cTableStyleCPan : public cObjPropsPageCPan {
 public:
  void ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) override;
  void ObjPage_Refresh() override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aColours) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Get_EText_Text(int16_t aNum, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  bool CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) override;
};

class cSubFldTabl;
class cTableColTabl;

// A table's Data page: the list field, its subfields (list 3637), the
// table's columns (list 3638) with Add >> and << Remove between them, the
// summaries offered by the current column's field, Editable and the tab
// order. The lists are the window's; the page points at them.
class cTableDataCPan : public cObjPropsPageCPan {
 public:
  cSubFldTabl *mSubFlds = nullptr;   // not owned
  cTableColTabl *mCols = nullptr;    // not owned

  void TableData_Set_Lists(cSubFldTabl *aSubFlds, cTableColTabl *aCols);
  void ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) override;
  void ObjPage_Refresh() override;
  void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Get_EText_Text(int16_t aNum, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  bool CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) override;
  void TableDataCPan_Add_Col();
  void TableDataCPan_Remove_Col();
};

// The subfields of the chosen list field, one line each.
class cSubFldTabl : public cTablPnl {
 public:
  cTableDataCPan *mPage = nullptr;   // not owned
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // The lines follow the page's subfields; the model's current one is chosen.
  void SubFldTabl_Refresh(bool aRedraw);
};

// The table's columns: a drag handle, the column's subfield and its width
// (typed in place; at least 30, the table as wide as its columns).
class cTableColTabl : public cTablPnl {
 public:
  cTableDataCPan *mPage = nullptr;   // not owned
  bool Tabl_Can_Edit_Cell(int16_t aSector, int16_t, int16_t, bool) override { return aSector == 3; }
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  void Tabl_Store_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, const cStr *aText) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  bool Tabl_Move_Line(int16_t aTarget, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // The lines follow the table's columns; the model's current one is chosen.
  void TableColTabl_Refresh(bool aRedraw);
};

// The Text Attributes page: the format panel loaded from the working copy's
// style (mixed fields as keep values), its sample "Example Text".
class cObjTextCPan : public cFmtCPan {
 public:
  cObjPropsPnlCPan *mDlg = nullptr;   // not owned
  void ObjText_Setup(cObjPropsPnlCPan *aDlg);
  void FmtCPan_Get_Sample_Text(cStr *aOut) override;
};

// The Example box of the pages: the working copy drawn in aBox.
void ObjProps_Draw_Example(cObjProps *aProps, const Rect &aBox);
void ObjProps_Log_Places(cUWnd *aWnd);

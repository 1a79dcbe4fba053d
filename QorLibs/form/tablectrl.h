// The table object (form object kind 6): the child records of a one-to-many
// field of the form's base file, one row per child, one column per field of
// the child file, an optional title row and an optional summary strip with
// counts, totals, averages, minima and maxima per column. Below the last
// child record it keeps one empty row for a new child.
//
// Geometry (view coordinates, all from Frame): the inner rectangle; the
// title row at its top (TitleHeight when shown); the row area below it down
// to the summary strip (the last SumHeight pixels). The last column always
// fills the rest of the object and is at least 30 pixels wide (the object
// grows to the right for it). Row values live in the form (its row hooks);
// the table keeps no record data.
#pragma once

#include "formctrl.h"
#include "vlt.h"

enum : int16_t { Sum_Count = 1, Sum_Total = 2, Sum_Average = 3, Sum_Min = 4, Sum_Max = 5 };
constexpr int16_t TableCol_Min_Width = 30;
constexpr int16_t TableRow_Min_Height = 8;
constexpr uint16_t TableCtrl_Version = 5;

struct TableCol {
  uint16_t FldID;     // 0 = no field
  int16_t Width;      // pixels, at least 30
  uint8_t Sums[5];    // Count, Total, Average, Minimum, Maximum
};
constexpr int16_t TableCol_Size = 9;

// One summary of one column: whether it has a value, and the value.
struct TableSum {
  bool mHas;
  double mValue;
};

class cTableCtrl : public cFormCtrl {
 public:
  cVLT *mCols = nullptr;   // owned, TableCol lines
  int16_t RowHeight = 16;
  uint8_t VLines = 1, HLines = 1;
  uint32_t VLineColor = 0, HLineColor = 0;
  int16_t BoxStyle = 3;
  uint8_t ShowTitles = 1, UseAppFill = 1, DoubleEdge = 1;
  uint32_t TitleFillColor = 9;
  int16_t TitleFillPat = 0;
  int16_t TitleHeight = 20;
  TInfo mTitleTInfo = {0, 9, 1, 1, 0, 0, 0, 0};
  uint16_t OneToManyFldID = 0;
  uint16_t FileID = 0;
  int16_t SumHeight = 0;
  TInfo mSumTInfo = {0, 9, 1, 1, 0, 0, 0, 0};
  uint8_t Editable = 1;
  uint16_t mTableVersion = TableCtrl_Version;

  void Obj_Init() override;
  void Obj_Dispose() override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  int16_t Ctrl_Get_Kind() override { return Ctrl_Table; }
  bool Ctrl_Set_Rect(const Rect &aRect) override;
  void Ctrl_Resize_Done(Rect *aRect) override;
  int32_t Ctrl_Text_Styles(TInfo **aOut) override;
  void Ctrl_Draw() override;
  Rect Ctrl_Get_Inval_Rect() override { return Ctrl_Get_Bounds(); }
  bool Ctrl_Is_Data() override { return true; }
  bool Ctrl_Hit(Pt aPt, FormHit *aHit) override;
  bool Ctrl_Fill_Hit(Pt aPt, FormHit *aHit) override;
  int16_t Ctrl_Get_Handle_Cursor(int16_t aHandle) override;
  // The press a cell's field takes itself on its row's value; the cell is
  // redrawn.
  bool Ctrl_Data_Click(FormHit *aHit, Pt aPt) override;
  // A Hyperlink column offers the hyperlink menu on the cell's row; the
  // view shows the table's own menu for the other columns (false here).
  bool Ctrl_Context_Click(FormHit *aHit, Pt aPt, cFormCtxView *aView) override;

  // ---- columns --------------------------------------------------------------------
  int32_t TableCtrl_Get_NumCols() const { return mCols ? mCols->mNumLines : 0; }
  bool TableCtrl_Get_Col(int32_t aCol, TableCol *aOut) const;
  uint16_t TableCtrl_Get_Col_FldID(int32_t aCol) const;
  void TableCtrl_Set_Col_FldID(int32_t aCol, uint16_t aFldID);
  int16_t TableCtrl_Get_Col_Width(int32_t aCol) const;
  void TableCtrl_Set_Col_Width(int32_t aCol, int16_t aWidth, bool aInval);
  void TableCtrl_Set_Col_Width_Grow(int32_t aCol, int16_t aWidth);
  void TableCtrl_Add_Col(uint16_t aFldID, int16_t aWidth);
  void TableCtrl_Delete_Col(int32_t aCol);
  void TableCtrl_Delete_All_Cols();
  void TableCtrl_Move_Col(int32_t aFrom, int32_t aTo);
  void TableCtrl_Set_Col_Sum(int32_t aCol, int16_t aKind, uint8_t aOn);
  void TableCtrl_Get_Col_Label(int32_t aCol, cStr *aOut);
  // The child record of a row: 65535 when there is none.
  uint16_t TableCtrl_Get_Row_RecID(int32_t aRow);
  // Fits the last column to the rest of Rect (at least 30 pixels wide,
  // growing Rect to the right when needed).
  void TableCtrl_Fit_Last_Col();

  // ---- geometry ---------------------------------------------------------------------
  Rect TableCtrl_Inner_Rect() const;
  Rect TableCtrl_Row_Area() const;
  int32_t TableCtrl_Get_NumRows(bool aData);
  Rect TableCtrl_Get_Col_Rect(int32_t aCol) const;
  Rect TableCtrl_Get_Cell_Rect(int32_t aCol, int32_t aRow);
  // x of the boundary after column c: the inner left plus columns 1 to c.
  int32_t TableCtrl_Col_Boundary(int32_t aCol) const;
  int16_t TableCtrl_Get_RowHeight() const { return RowHeight; }
  void TableCtrl_Set_RowHeight(int16_t aHeight, bool aInval);
  int16_t TableCtrl_Get_TitleHeight() const { return TitleHeight; }
  int16_t TableCtrl_Get_SumHeight() const { return SumHeight; }
  // Line spacing of the summary text (the summary style's line height).
  virtual int16_t TableCtrl_Sum_Line_Height();
  void TableCtrl_Calc_SumHeight();

  // Dropping the table's own edges (handles 9, 10 and 10 + c) at a view
  // coordinate; the values are kept within the drag's limits.
  void TableCtrl_Drop_Title_Edge(int32_t aY);
  void TableCtrl_Drop_Row_Edge(int32_t aY);
  void TableCtrl_Drop_Col_Edge(int32_t aCol, int32_t aX);
  bool Ctrl_Track_Resize(int16_t aHandle, Pt aStart, const Rect &aLimit, const Rect &aFormFrame) override;

  // ---- cells and navigation -----------------------------------------------------
  void TableCtrl_Get_Cell_Text(int32_t aCol, int32_t aRow, cStr *aOut);
  bool TableCtrl_Set_Cell_Text(int32_t aCol, int32_t aRow, const cStr *aText);
  bool TableCtrl_Next_Cell(int16_t aDirection, int32_t aCol, int32_t aRow, FormHit *aHit);
  // A cell's text editor: the cell style (the column field's alignment), no
  // wrap, sideways scrolling; clipped to the form when ClipToForm.
  cTE *TableCtrl_New_Cell_Editor(int32_t aCol, int32_t aRow, int16_t aSelStart, int16_t aSelEnd, cObj *aWindow);
  void TableCtrl_Place_Editor(int32_t aCol, int32_t aRow, cTE *aTE);

  // ---- the context menu's row commands ---------------------------------------------
  // The caller ends the current entry first and does nothing when it
  // refuses. Both act on the row list of the current record (made when
  // missing), mark the base record changed and invalidate the table; false
  // (nothing changed) without a form, a list field or such a row or column.
  // Deleting the empty row below the children deletes nothing.
  bool TableCtrl_Delete_Row(int32_t aRow);
  // aDirection 1 ascending, 2 descending, by the column's field.
  bool TableCtrl_Sort_Rows(int32_t aCol, int16_t aDirection);
  // The column's field's description (the hover tip); false off the columns.
  bool Ctrl_Get_Tip(Pt aPt, cStr *aOut) override;

  // ---- summaries ------------------------------------------------------------------------
  bool TableCtrl_Sum_Applies(int32_t aCol, int16_t aKind);
  TableSum TableCtrl_Calc_Sum(int32_t aCol, int16_t aKind);
  // The text of a summary; false when it shows nothing.
  bool TableCtrl_Sum_Text(int32_t aCol, int16_t aKind, cStr *aOut);
  // The label that fits before a value of aValueWidth in a line of aLineWidth
  // pixels (long, short or shortest form, each with a blank); false when none
  // fits. aMeasure gives a text's width.
  bool TableCtrl_Sum_Label(int16_t aKind, int32_t aValueWidth, int32_t aLineWidth,
                           int32_t (*aMeasure)(const cStr *, void *), void *aArg, cStr *aOut);

  // A value of the table's file changed in a row: that row's cells and
  // every column's summary strip are invalidated.
  void TableCtrl_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int32_t aRow);
  // The summary strip of a column (of every column for the nil long).
  void TableCtrl_Inval_Sums(int32_t aCol);
  Rect TableCtrl_Sum_Rect(int32_t aCol) const;

  // ---- styles -------------------------------------------------------------------------
  void TableCtrl_Set_Title_TInfo(const TInfo &aInfo, bool aIsChange);
  void TableCtrl_Set_Sum_TInfo(const TInfo &aInfo, bool aIsChange);
  void TableCtrl_Dump();

 private:
  void TableCtrl_Draw_Sums();   // the summary strip (graphics layer)
  bool TableCtrl_Cell_Hit(FormHit *aHit, int32_t aCol, int32_t aRow, Pt aPt);
};

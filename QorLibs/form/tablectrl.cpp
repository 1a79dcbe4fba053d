// The table object: columns, geometry, cells and navigation, hit tests and
// handles, summaries, and its stream record (version 5; older versions have
// no summary flags (below 4), no Editable (below 3), no summary strip
// (below 5)).
#include <initializer_list>

#include "tablectrl.h"

#include <cstdio>
#include <cstring>

#include "bug.h"
#include "formlists.h"
#include "onetomanybftbl.h"
#include "qorform.h"
#include "rectpt.h"
#include "rwbf.h"
#include "shapehit.h"
#include "strlist.h"
#include "temeasure.h"

namespace {
TableCol Col_Of(cVLT *aCols, int32_t aCol) {
  TableCol c{};
  uint8_t raw[TableCol_Size] = {};
  if (aCols && aCols->VLT_Get_Line(aCol, raw)) {
    memcpy(&c.FldID, raw, 2);
    memcpy(&c.Width, raw + 2, 2);
    memcpy(c.Sums, raw + 4, 5);
  }
  return c;
}

void Put_Col(cVLT *aCols, int32_t aCol, const TableCol &c, bool aInsert) {
  uint8_t raw[TableCol_Size];
  memcpy(raw, &c.FldID, 2);
  memcpy(raw + 2, &c.Width, 2);
  memcpy(raw + 4, c.Sums, 5);
  if (aInsert) aCols->VLT_Insert_Line(aCol, raw);
  else if (uint8_t *p = aCols->VLT_Get_LinePtr(aCol)) memcpy(p, raw, TableCol_Size);
}

int16_t Tablectrl_S16(int32_t v) { return static_cast<int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v)); }
}  // namespace

void cTableCtrl::Obj_Init() {
  cFormCtrl::Obj_Init();
  mCols = VLT_New(new cVLT, TableCol_Size);
  if (!mCols) {
    mErr = ErrStream;
    return;
  }
  TableCol c{0, 50, {0, 0, 0, 0, 0}};
  Put_Col(mCols, 0, c, true);
  mSumTInfo = mTitleTInfo;
  TitleHeight = static_cast<int16_t>(RowHeight + 4);
}

void cTableCtrl::Obj_Dispose() {
  Disp_Obj(mCols);
  mCols = nullptr;
  cFormCtrl::Obj_Dispose();
}

// ---- columns ------------------------------------------------------------------

bool cTableCtrl::TableCtrl_Get_Col(int32_t aCol, TableCol *aOut) const {
  if (!mCols || !mCols->VLT_Line_Valid(aCol)) return false;
  *aOut = Col_Of(mCols, aCol);
  return true;
}

uint16_t cTableCtrl::TableCtrl_Get_Col_FldID(int32_t aCol) const { return Col_Of(mCols, aCol).FldID; }

void cTableCtrl::TableCtrl_Set_Col_FldID(int32_t aCol, uint16_t aFldID) {
  TableCol c;
  if (!TableCtrl_Get_Col(aCol, &c)) return;
  c.FldID = aFldID;
  Put_Col(mCols, aCol, c, false);
}

int16_t cTableCtrl::TableCtrl_Get_Col_Width(int32_t aCol) const { return Col_Of(mCols, aCol).Width; }

void cTableCtrl::TableCtrl_Fit_Last_Col() {
  int32_t n = TableCtrl_Get_NumCols();
  if (n < 1) return;
  int32_t others = 0;
  for (int32_t i = 1; i < n; ++i) others += TableCtrl_Get_Col_Width(i);
  int32_t w = (mRect.right - mRect.left) - others;
  if (w < TableCol_Min_Width) {
    w = TableCol_Min_Width;
    mRect.right = Tablectrl_S16(mRect.left + others + w);
  }
  TableCol c = Col_Of(mCols, n);
  c.Width = Tablectrl_S16(w);
  Put_Col(mCols, n, c, false);
}

void cTableCtrl::TableCtrl_Set_Col_Width(int32_t aCol, int16_t aWidth, bool) {
  TableCol c;
  if (!TableCtrl_Get_Col(aCol, &c)) return;
  c.Width = aWidth;
  Put_Col(mCols, aCol, c, false);
  if (aCol >= TableCtrl_Get_NumCols() - 1) TableCtrl_Fit_Last_Col();
}

void cTableCtrl::TableCtrl_Set_Col_Width_Grow(int32_t aCol, int16_t aWidth) {
  TableCol c;
  if (!TableCtrl_Get_Col(aCol, &c)) return;
  c.Width = aWidth < TableCol_Min_Width ? TableCol_Min_Width : aWidth;
  Put_Col(mCols, aCol, c, false);
  int32_t sum = 0;
  for (int32_t i = 1; i <= TableCtrl_Get_NumCols(); ++i) sum += TableCtrl_Get_Col_Width(i);
  mRect.right = Tablectrl_S16(mRect.left + sum);
}

void cTableCtrl::TableCtrl_Add_Col(uint16_t aFldID, int16_t aWidth) {
  int32_t at = 0;
  for (int32_t i = TableCtrl_Get_NumCols(); i >= 1; --i)
    if (TableCtrl_Get_Col_FldID(i) == 0) {
      mCols->VLT_Delete_Line(i);
      at = i;
    }
  TableCol c{aFldID, aWidth ? aWidth : TableCol_Min_Width, {0, 0, 0, 0, 0}};
  Put_Col(mCols, at ? at : 1, c, true);
  TableCtrl_Fit_Last_Col();
  if (aFldID) TableCtrl_Calc_SumHeight();
}

void cTableCtrl::TableCtrl_Delete_Col(int32_t aCol) {
  if (!mCols || !mCols->VLT_Delete_Line(aCol)) return;
  if (TableCtrl_Get_NumCols() == 0) Put_Col(mCols, 0, TableCol{0, TableCol_Min_Width, {0, 0, 0, 0, 0}}, true);
  TableCtrl_Fit_Last_Col();
  TableCtrl_Calc_SumHeight();
}

void cTableCtrl::TableCtrl_Delete_All_Cols() {
  for (int32_t i = TableCtrl_Get_NumCols(); i >= 1; --i) TableCtrl_Delete_Col(i);
}

void cTableCtrl::TableCtrl_Move_Col(int32_t aFrom, int32_t aTo) {
  if (!mCols || !mCols->VLT_Line_Valid(aFrom) || !mCols->VLT_Line_Valid(aTo)) return;
  uint8_t raw[TableCol_Size];
  mCols->VLT_Pop_Line(aFrom, raw);
  mCols->VLT_Insert_Line(aTo, raw);
}

void cTableCtrl::TableCtrl_Set_Col_Sum(int32_t aCol, int16_t aKind, uint8_t aOn) {
  TableCol c;
  if (aKind < Sum_Count || aKind > Sum_Max || !TableCtrl_Get_Col(aCol, &c)) return;
  c.Sums[aKind - 1] = aOn ? 1 : 0;
  Put_Col(mCols, aCol, c, false);
  TableCtrl_Calc_SumHeight();
}

void cTableCtrl::TableCtrl_Get_Col_Label(int32_t aCol, cStr *aOut) {
  aOut->Str_Clear();
  uint16_t fld = TableCtrl_Get_Col_FldID(aCol);
  if (fld == 0) {
    StrList_Get_Res_Str(aOut, 6, FormList_Placeholders, 2);
  } else if (mForm) {
    mForm->QorForm_Get_Fld_Name(FileID, fld, aOut);
  }
}

uint16_t cTableCtrl::TableCtrl_Get_Row_RecID(int32_t aRow) {
  return mForm ? mForm->QorForm_Get_Row_RecID(OneToManyFldID, aRow) : Form_NoRec;
}

// ---- geometry ---------------------------------------------------------------------

Rect cTableCtrl::TableCtrl_Inner_Rect() const { return Ctrl_Box_Text_Rect(Frame, BoxStyle); }

Rect cTableCtrl::TableCtrl_Row_Area() const {
  Rect r = TableCtrl_Inner_Rect();
  if (ShowTitles) r.top = Tablectrl_S16(r.top + TitleHeight);
  r.bottom = Tablectrl_S16(r.bottom - SumHeight);
  return r;
}

int32_t cTableCtrl::TableCtrl_Get_NumRows(bool aData) {
  if (aData) return mForm && OneToManyFldID ? mForm->QorForm_Get_NumRows(OneToManyFldID) : 0;
  Rect a = TableCtrl_Row_Area();
  return RowHeight > 0 && a.bottom > a.top ? (a.bottom - a.top) / RowHeight : 0;
}

int32_t cTableCtrl::TableCtrl_Col_Boundary(int32_t aCol) const {
  int32_t x = TableCtrl_Inner_Rect().left;
  for (int32_t i = 1; i <= aCol && i <= TableCtrl_Get_NumCols(); ++i) x += TableCtrl_Get_Col_Width(i);
  return x;
}

Rect cTableCtrl::TableCtrl_Get_Col_Rect(int32_t aCol) const {
  if (aCol < 1 || aCol > TableCtrl_Get_NumCols()) return Rect{0, 0, 0, 0};
  Rect in = TableCtrl_Inner_Rect();
  int32_t left = TableCtrl_Col_Boundary(aCol - 1);
  int32_t right = left + TableCtrl_Get_Col_Width(aCol) + 1;
  if (right > in.right) right = in.right;
  return Rect{Tablectrl_S16(left), in.top, Tablectrl_S16(right), in.bottom};
}

Rect cTableCtrl::TableCtrl_Get_Cell_Rect(int32_t aCol, int32_t aRow) {
  if (aRow < 1 || aRow > TableCtrl_Get_NumRows(false) || aCol < 1 || aCol > TableCtrl_Get_NumCols())
    return Rect{0, 0, 0, 0};
  Rect c = TableCtrl_Get_Col_Rect(aCol);
  Rect a = TableCtrl_Row_Area();
  c.top = Tablectrl_S16(a.top + (aRow - 1) * RowHeight);
  c.bottom = Tablectrl_S16(c.top + RowHeight + 1);
  return c;
}

void cTableCtrl::TableCtrl_Set_RowHeight(int16_t aHeight, bool) {
  RowHeight = aHeight < TableRow_Min_Height ? TableRow_Min_Height : aHeight;
}

int16_t cTableCtrl::TableCtrl_Sum_Line_Height() {
  return EInfo_Make(mSumTInfo, 0, 2, 0, 0, true, true, Form_Measure()).LSpacing;
}

void cTableCtrl::TableCtrl_Calc_SumHeight() {
  int32_t most = 0;
  for (int32_t i = 1; i <= TableCtrl_Get_NumCols(); ++i) {
    TableCol c = Col_Of(mCols, i);
    int32_t n = 0;
    for (uint8_t f : c.Sums) n += f ? 1 : 0;
    if (n > most) most = n;
  }
  SumHeight = most ? Tablectrl_S16(most * TableCtrl_Sum_Line_Height() + 2 + (DoubleEdge ? 2 : 0)) : 0;
}

bool cTableCtrl::Ctrl_Set_Rect(const Rect &aRect) {
  mRect = aRect;
  TableCtrl_Fit_Last_Col();
  return true;
}

void cTableCtrl::Ctrl_Resize_Done(Rect *aRect) {
  int16_t w = Ctrl_Border_Width();
  int32_t allowance = BoxStyle == 1 ? 2 : BoxStyle == 2 ? 1 : (w > 1 ? 2 * w - 2 : 0);
  int32_t h = (aRect->bottom - aRect->top) - 1 - SumHeight - (ShowTitles ? TitleHeight : 0) - allowance;
  if (h > 0 && RowHeight > 0 && h % RowHeight) aRect->bottom = Tablectrl_S16(aRect->bottom + RowHeight - h % RowHeight);
}

int32_t cTableCtrl::Ctrl_Text_Styles(TInfo **aOut) {
  aOut[0] = &mTitleTInfo;
  aOut[1] = &mSumTInfo;
  aOut[2] = &mTInfo;
  return 3;
}

void cTableCtrl::TableCtrl_Set_Title_TInfo(const TInfo &aInfo, bool aIsChange) {
  if (aIsChange) TInfo_Apply_Change(aInfo, &mTitleTInfo, nullptr);
  else mTitleTInfo = aInfo;
}

void cTableCtrl::TableCtrl_Set_Sum_TInfo(const TInfo &aInfo, bool aIsChange) {
  if (aIsChange) TInfo_Apply_Change(aInfo, &mSumTInfo, nullptr);
  else mSumTInfo = aInfo;
  TableCtrl_Calc_SumHeight();
}

// ---- cells and navigation ------------------------------------------------------------

void cTableCtrl::TableCtrl_Get_Cell_Text(int32_t aCol, int32_t aRow, cStr *aOut) {
  aOut->Str_Clear();
  if (Ctrl_In_Design()) {
    if (aRow != 1) return;
    cStr label;
    TableCtrl_Get_Col_Label(aCol, &label);
    aOut->Str_Set_CStr("[");
    aOut->Str_Append(&label);
    aOut->Str_Append_CStr("]");
    return;
  }
  uint16_t fld = TableCtrl_Get_Col_FldID(aCol);
  if (fld && mForm) mForm->QorForm_Get_FldVal_Str(FileID, fld, static_cast<uint16_t>(aRow), aOut);
}

bool cTableCtrl::TableCtrl_Set_Cell_Text(int32_t aCol, int32_t aRow, const cStr *aText) {
  if (aCol < 1 || aCol > TableCtrl_Get_NumCols()) return false;
  uint16_t fld = TableCtrl_Get_Col_FldID(aCol);
  if (!mForm || !fld) return true;
  if (!mForm->QorForm_Put_FldVal_Str(FileID, fld, static_cast<uint16_t>(aRow), aText)) return false;
  mForm->QorForm_Set_Changed();
  mForm->QorForm_UpDate_LRBf(FileID, fld, static_cast<uint16_t>(aRow));
  return true;
}

// ---- the context menu's row commands -------------------------------------------------

bool cTableCtrl::TableCtrl_Delete_Row(int32_t aRow) {
  cOneToManyRecBfTbl *rows = mForm && OneToManyFldID ? mForm->QorForm_Get_Rows(OneToManyFldID, true) : nullptr;
  if (!rows || aRow < 1 || aRow > rows->mNumLines) return false;
  rows->OneToManyBfTbl_Delete_Line(aRow);
  mForm->QorForm_Set_Changed();
  Form_Inval_Rect(Ctrl_Get_Inval_Rect());
  return true;
}

bool cTableCtrl::TableCtrl_Sort_Rows(int32_t aCol, int16_t aDirection) {
  const uint16_t fld = TableCtrl_Get_Col_FldID(aCol);
  cOneToManyRecBfTbl *rows = mForm && OneToManyFldID && fld ? mForm->QorForm_Get_Rows(OneToManyFldID, true) : nullptr;
  if (!rows || (aDirection != 1 && aDirection != 2)) return false;
  rows->OneToManyBfTbl_Sort_By_Fld(FileID, fld, aDirection);
  mForm->QorForm_Set_Changed();
  Form_Inval_Rect(Ctrl_Get_Inval_Rect());
  return true;
}

bool cTableCtrl::Ctrl_Data_Click(FormHit *aHit, Pt aPt) {
  const uint16_t fld = aHit ? TableCtrl_Get_Col_FldID(aHit->mCol) : 0;
  if (!mForm || !fld || aHit->mRow < 1 || !mForm->QorForm_Fld_Handles_Click(FileID, fld)) return false;
  const Rect cell = TableCtrl_Get_Cell_Rect(aHit->mCol, aHit->mRow);
  const bool took = mForm->QorForm_Fld_Click(FileID, fld, static_cast<uint16_t>(aHit->mRow), aPt, cell, mTInfo);
  Form_Inval_Rect(cell);
  return took;
}

bool cTableCtrl::Ctrl_Context_Click(FormHit *aHit, Pt aPt, cFormCtxView *aView) {
  const uint16_t fld = aHit ? TableCtrl_Get_Col_FldID(aHit->mCol) : 0;
  if (!mForm || !aView || !fld || aHit->mRow < 1 || !mForm->QorForm_Fld_Is_Link(FileID, fld)) return false;
  return Form_Link_Menu(mForm, FileID, fld, static_cast<uint16_t>(aHit->mRow), aPt, aView);
}

bool cTableCtrl::Ctrl_Get_Tip(Pt aPt, cStr *aOut) {
  for (int32_t col = 1; col <= TableCtrl_Get_NumCols(); ++col) {
    if (!Pt_In_Rect(aPt, TableCtrl_Get_Col_Rect(col))) continue;
    const uint16_t fld = TableCtrl_Get_Col_FldID(col);
    if (aOut && mForm && FileID && fld) mForm->QorForm_Get_Fld_Desc(FileID, fld, aOut);
    return true;
  }
  return false;
}

// The record is filled as the tab order enters the table (its first cell)
// and then given the new cell, so its kind follows column 1's field.
bool cTableCtrl::TableCtrl_Next_Cell(int16_t aDirection, int32_t aCol, int32_t aRow, FormHit *aHit) {
  int32_t last = TableCtrl_Get_NumRows(true) + 1;
  int32_t cols = TableCtrl_Get_NumCols();
  if (aRow < 1 || aRow > last || cols < 1) return false;
  int32_t col = aCol, row = aRow;
  switch (aDirection) {
    case 1: --row; break;
    case 3: ++row; break;
    case 2:
      if (--col < 1) {
        col = cols;
        --row;
      }
      break;
    case 4:
      if (++col > cols) {
        col = 1;
        ++row;
      }
      break;
    default: break;
  }
  if (row < 1 || row > last) return false;
  *aHit = FormHit{};
  TableCtrl_Cell_Hit(aHit, 1, 1, wFormClick.mLastMouse);
  aHit->mRow = row;
  aHit->mCol = col;
  return true;
}

bool cTableCtrl::TableCtrl_Cell_Hit(FormHit *aHit, int32_t aCol, int32_t aRow, Pt aPt) {
  uint16_t fld = TableCtrl_Get_Col_FldID(aCol);
  aHit->mCtrlID = CtrlID;
  aHit->mRow = aRow;
  aHit->mCol = aCol;
  if (mForm && fld && mForm->QorForm_Fld_Handles_Click(FileID, fld)) {
    aHit->mKind = FormHit_FldClick;
    if (!Pt_Is_Equal(aPt, wFormClick.mLastMouse)) aHit->mCursor = mForm->QorForm_Fld_Cursor(FileID, fld, aPt);
  } else {
    aHit->mKind = FormHit_Cell;
    if (!Pt_Is_Equal(aPt, wFormClick.mLastMouse)) aHit->mCursor = Cursor_IBeam;
  }
  return true;
}

// ---- hit testing ---------------------------------------------------------------------------

bool cTableCtrl::Ctrl_Hit(Pt aPt, FormHit *aHit) {
  if (!Pt_In_Rect(aPt, Frame)) return false;
  return Ctrl_Fill_Hit(aPt, aHit);
}

bool cTableCtrl::Ctrl_Fill_Hit(Pt aPt, FormHit *aHit) {
  if (Ctrl_In_Design()) {
    // Besides the frame's handles: the title's and the first row's bottom
    // edges, and the column boundaries.
    int16_t h = 0;
    Rect in = TableCtrl_Inner_Rect(), rows = TableCtrl_Row_Area();
    int32_t titleBottom = in.top + TitleHeight;
    if (!Ctrl_Hit_Band(aPt, false, &h)) {
      if (aPt.y >= titleBottom - 2 && aPt.y <= titleBottom) h = 9;
      else if (aPt.y >= rows.top + RowHeight - 1 && aPt.y <= rows.top + RowHeight + 1) h = 10;
      else if (Pt_In_Rect(aPt, in))
        for (int32_t c = 1; c <= TableCtrl_Get_NumCols() && h == 0; ++c) {
          int32_t x = TableCtrl_Col_Boundary(c);
          if (aPt.x >= x - 1 && aPt.x <= x + 1) h = static_cast<int16_t>(10 + c);
        }
    }
    return Ctrl_Design(aHit, h);
  }
  if (Show == CtrlShow_Print || !Editable) return false;
  if (Pt_Is_Equal(aPt, wFormClick.mLastMouse)) return TableCtrl_Cell_Hit(aHit, 1, 1, aPt);
  int32_t last = TableCtrl_Get_NumRows(true) + 1;
  for (int32_t c = 1; c <= TableCtrl_Get_NumCols(); ++c)
    for (int32_t r = 1; r <= last; ++r)
      if (Pt_In_Rect(aPt, TableCtrl_Get_Cell_Rect(c, r))) return TableCtrl_Cell_Hit(aHit, c, r, aPt);
  return false;
}

int16_t cTableCtrl::Ctrl_Get_Handle_Cursor(int16_t aHandle) {
  if (aHandle == 9 || aHandle == 10) return Cursor_RowEdge;
  if (aHandle > 10) return Cursor_ColEdge;
  return cFormCtrl::Ctrl_Get_Handle_Cursor(aHandle);
}

// ---- summaries --------------------------------------------------------------------------------

bool cTableCtrl::TableCtrl_Sum_Applies(int32_t aCol, int16_t aKind) {
  TableCol c;
  if (aKind < Sum_Count || aKind > Sum_Max || !TableCtrl_Get_Col(aCol, &c) || !c.Sums[aKind - 1]) return false;
  int16_t type = mForm && c.FldID ? mForm->QorForm_Get_Fld_DTyp(FileID, c.FldID) : 0;
  if (type == 0) return false;
  if (aKind == Sum_Count || type == DTyp_Double) return true;
  return (type == DTyp_Date || type == DTyp_Time) && aKind != Sum_Total;
}

// "No value yet" is kept apart from the value, so values beyond the 32-bit
// range count and an average of no values has none.
TableSum cTableCtrl::TableCtrl_Calc_Sum(int32_t aCol, int16_t aKind) {
  TableSum s{false, 0};
  uint16_t fld = TableCtrl_Get_Col_FldID(aCol);
  if (!mForm || !fld) return s;
  int32_t n = TableCtrl_Get_NumRows(true), count = 0;
  double total = 0, lo = 0, hi = 0;
  for (int32_t r = 1; r <= n; ++r) {
    uint16_t row = static_cast<uint16_t>(r);
    uint16_t rec = mForm->QorForm_Get_Row_RecID(OneToManyFldID, r);
    rec = rec == Form_NoRec ? 0 : rec;
    if (mForm->QorForm_Is_FldVal_Nil(FileID, fld, rec, row)) continue;
    double v = mForm->QorForm_Get_FldVal_Num(FileID, fld, rec, row);
    lo = count == 0 || v < lo ? v : lo;
    hi = count == 0 || v > hi ? v : hi;
    total += v;
    ++count;
  }
  switch (aKind) {
    case Sum_Count: return TableSum{true, double(count)};
    case Sum_Total: return TableSum{true, total};
    case Sum_Average: return count ? TableSum{true, total / count} : s;
    case Sum_Min: return count ? TableSum{true, lo} : s;
    case Sum_Max: return count ? TableSum{true, hi} : s;
    default: return s;
  }
}

bool cTableCtrl::TableCtrl_Sum_Text(int32_t aCol, int16_t aKind, cStr *aOut) {
  aOut->Str_Clear();
  if (!TableCtrl_Sum_Applies(aCol, aKind)) return false;
  if (Ctrl_In_Design()) {
    aOut->Str_Set_CStr("0");
    return true;
  }
  TableSum s = TableCtrl_Calc_Sum(aCol, aKind);
  if (aKind == Sum_Count) {
    aOut->Str_Append_Long(int32_t(s.mValue));
    return true;
  }
  uint16_t fld = TableCtrl_Get_Col_FldID(aCol);
  int16_t type = mForm->QorForm_Get_Fld_DTyp(FileID, fld);
  if (!s.mHas) {
    // No value: a number field shows 0 as it formats its values, the others
    // a blank; an average of no values has nothing to show.
    if (type == DTyp_Double && aKind != Sum_Average) mForm->QorForm_Format_FldVal(FileID, fld, 0, aOut);
    else aOut->Str_Set_CStr(" ");
    return true;
  }
  mForm->QorForm_Format_FldVal(FileID, fld, s.mValue, aOut);
  return true;
}

bool cTableCtrl::TableCtrl_Sum_Label(int16_t aKind, int32_t aValueWidth, int32_t aLineWidth,
                                     int32_t (*aMeasure)(const cStr *, void *), void *aArg, cStr *aOut) {
  static const char *const kForms[3][5] = {{"Count:", "Total:", "Average:", "Minimum:", "Maximum:"},
                                           {"Cnt:", "Tot:", "Ave:", "Min:", "Max:"},
                                           {"C:", "T:", "A:", "Mn:", "Mx:"}};
  for (int f = 0; f < 3; ++f) {
    aOut->Str_Clear();
    if (StrList_Get_Res_Str(aOut, 6, FormList_SumLabels, f * 6 + aKind) <= 0) aOut->Str_Set_CStr(kForms[f][aKind - 1]);
    if (aOut->mLen == 0) continue;
    aOut->Str_Append_CStr(" ");
    if (aMeasure(aOut, aArg) + aValueWidth < aLineWidth) return true;
  }
  aOut->Str_Clear();
  return false;
}

Rect cTableCtrl::TableCtrl_Sum_Rect(int32_t aCol) const {
  if (!SumHeight) return Rect{0, 0, 0, 0};
  Rect r = TableCtrl_Get_Col_Rect(aCol);
  r.top = Tablectrl_S16(TableCtrl_Inner_Rect().bottom - SumHeight - 1);
  return r;
}

void cTableCtrl::TableCtrl_Inval_Sums(int32_t aCol) {
  if (aCol != NilLong) {
    Form_Inval_Rect(TableCtrl_Sum_Rect(aCol));
    return;
  }
  for (int32_t c = 1; c <= TableCtrl_Get_NumCols(); ++c) Form_Inval_Rect(TableCtrl_Sum_Rect(c));
}

void cTableCtrl::TableCtrl_Fld_Changed(uint16_t aFileID, uint16_t, int32_t aRow) {
  if (aFileID != FileID) return;
  for (int32_t c = 1; c <= TableCtrl_Get_NumCols(); ++c) Form_Inval_Rect(TableCtrl_Get_Cell_Rect(c, aRow));
  TableCtrl_Inval_Sums(NilLong);
}

void cTableCtrl::TableCtrl_Dump() {
  if (!wBugMode) return;
  Bug_Str("=================================");
  Bug_Str_Long("Number of Columns ", TableCtrl_Get_NumCols());
  Bug_Str(" ");
  Bug_Str_Long("Base File FldID: ", OneToManyFldID);
  Bug_Str_Long("File ID: ", FileID);
  for (int32_t i = 1; i <= TableCtrl_Get_NumCols(); ++i)
    Bug_Str_3Long("ColNum, FldID, Width:", i, TableCtrl_Get_Col_FldID(i), TableCtrl_Get_Col_Width(i));
}

// ---- stream -------------------------------------------------------------------------------------

ErrCd cTableCtrl::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cFormCtrl::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(TableCtrl_Version);
  if (!err) err = aBuf->RWBf_Put_Coord(RowHeight);
  if (!err) err = aBuf->RWBf_Put_UShort(OneToManyFldID);
  if (!err) err = aBuf->RWBf_Put_UShort(FileID);
  for (uint8_t v : {ShowTitles, UseAppFill, DoubleEdge})
    if (!err) err = aBuf->RWBf_Put_UChar(v);
  if (!err) err = aBuf->RWBf_Put_Color(TitleFillColor);
  if (!err) err = aBuf->RWBf_Put_Short(TitleFillPat);
  if (!err) err = aBuf->RWBf_Put_Coord(TitleHeight);
  if (!err) err = TInfo_Put_RWBf(aBuf, mTitleTInfo);
  if (!err) err = aBuf->RWBf_Put_UChar(VLines);
  if (!err) err = aBuf->RWBf_Put_UChar(HLines);
  if (!err) err = aBuf->RWBf_Put_Color(VLineColor);
  if (!err) err = aBuf->RWBf_Put_Color(HLineColor);
  if (!err) err = aBuf->RWBf_Put_Short(BoxStyle);
  int32_t n = TableCtrl_Get_NumCols();
  if (!err) err = aBuf->RWBf_Put_Long(n);
  for (int32_t i = 1; !err && i <= n; ++i) {
    TableCol c = Col_Of(mCols, i);
    err = aBuf->RWBf_Put_UShort(c.FldID);
    if (!err) err = aBuf->RWBf_Put_Coord(c.Width);
    for (int k = 0; !err && k < 5; ++k) err = aBuf->RWBf_Put_UChar(c.Sums[k]);
  }
  if (!err) err = aBuf->RWBf_Put_UChar(Editable);
  if (!err) err = aBuf->RWBf_Put_Coord(SumHeight);
  if (!err) err = TInfo_Put_RWBf(aBuf, mSumTInfo);
  return mErr = err;
}

ErrCd cTableCtrl::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  if (!mCols) return mErr = ErrStream;
  ErrCd err = cFormCtrl::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&mTableVersion);
  if (!err) err = aBuf->RWBf_Get_Coord(&RowHeight);
  if (!err) err = aBuf->RWBf_Get_UShort(&OneToManyFldID);
  if (!err) err = aBuf->RWBf_Get_UShort(&FileID);
  for (uint8_t *v : {&ShowTitles, &UseAppFill, &DoubleEdge})
    if (!err) err = aBuf->RWBf_Get_UChar(v);
  if (!err) err = aBuf->RWBf_Get_Color(&TitleFillColor);
  if (!err) err = aBuf->RWBf_Get_Short(&TitleFillPat);
  if (!err) err = aBuf->RWBf_Get_Coord(&TitleHeight);
  if (!err) err = TInfo_Get_RWBf(aBuf, &mTitleTInfo);
  if (!err) err = aBuf->RWBf_Get_UChar(&VLines);
  if (!err) err = aBuf->RWBf_Get_UChar(&HLines);
  if (!err) err = aBuf->RWBf_Get_Color(&VLineColor);
  if (!err) err = aBuf->RWBf_Get_Color(&HLineColor);
  if (!err) err = aBuf->RWBf_Get_Short(&BoxStyle);
  int32_t n = 0;
  if (!err) err = aBuf->RWBf_Get_Long(&n);
  bool flags = mTableVersion >= 4;
  if (!err && (n < 0 || int64_t(n) * (flags ? 9 : 4) > aBuf->RWBf_Bytes_Left())) err = ErrStream;
  if (!err) mCols->VLT_Set_NumLines(0);
  for (int32_t i = 0; !err && i < n; ++i) {
    TableCol c{0, 0, {0, 0, 0, 0, 0}};
    err = aBuf->RWBf_Get_UShort(&c.FldID);
    if (!err) err = aBuf->RWBf_Get_Coord(&c.Width);
    for (int k = 0; flags && !err && k < 5; ++k) err = aBuf->RWBf_Get_UChar(&c.Sums[k]);
    if (!err) Put_Col(mCols, 0, c, true);
    if (!err && mCols->mNumLines != i + 1) err = ErrStream;
  }
  Editable = 1;
  if (!err && mTableVersion >= 3) err = aBuf->RWBf_Get_UChar(&Editable);
  if (mTableVersion < 5) SumHeight = 0;
  if (!err && mTableVersion >= 5) err = aBuf->RWBf_Get_Coord(&SumHeight);
  if (!err && mTableVersion >= 5) err = TInfo_Get_RWBf(aBuf, &mSumTInfo);
  // A table always holds at least one column and sane row heights.
  if (!err && TableCtrl_Get_NumCols() == 0) Put_Col(mCols, 0, TableCol{0, TableCol_Min_Width, {0, 0, 0, 0, 0}}, true);
  if (!err && RowHeight < TableRow_Min_Height) RowHeight = TableRow_Min_Height;
  return mErr = err;
}

// ---- dropping the table's own edges -----------------------------------------------------

void cTableCtrl::TableCtrl_Drop_Title_Edge(int32_t aY) {
  Rect in = TableCtrl_Inner_Rect();
  int32_t y = aY < in.top + TableRow_Min_Height ? in.top + TableRow_Min_Height : (aY > in.bottom ? in.bottom : aY);
  TitleHeight = Tablectrl_S16(y - in.top);
}

void cTableCtrl::TableCtrl_Drop_Row_Edge(int32_t aY) {
  Rect rows = TableCtrl_Row_Area();
  int32_t y = aY < rows.top + TableRow_Min_Height ? rows.top + TableRow_Min_Height : aY;
  if (y > rows.bottom) y = rows.bottom > rows.top + TableRow_Min_Height ? rows.bottom : rows.top + TableRow_Min_Height;
  TableCtrl_Set_RowHeight(Tablectrl_S16(y - rows.top), true);
}

// The boundary between columns c and c + 1 stays 30 pixels inside both;
// what column c gains, column c + 1 gives, so the total stays.
void cTableCtrl::TableCtrl_Drop_Col_Edge(int32_t aCol, int32_t aX) {
  if (aCol < 1 || aCol >= TableCtrl_Get_NumCols()) return;
  int32_t left = TableCtrl_Col_Boundary(aCol - 1);
  int32_t right = TableCtrl_Col_Boundary(aCol + 1);
  int32_t lo = left + TableCol_Min_Width, hi = right - TableCol_Min_Width;
  if (hi < lo) return;
  int32_t x = aX < lo ? lo : (aX > hi ? hi : aX);
  int16_t w1 = TableCtrl_Get_Col_Width(aCol), w2 = TableCtrl_Get_Col_Width(aCol + 1);
  int32_t delta = (x - left) - w1;
  TableCtrl_Set_Col_Width(aCol, Tablectrl_S16(w1 + delta), true);
  TableCtrl_Set_Col_Width(aCol + 1, Tablectrl_S16(w2 - delta), true);
}

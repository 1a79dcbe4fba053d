// The Object Properties dialog's table pages: the list field, columns and
// summaries (Data) and the titles, grid lines and text styles (Styles)
// (objprops.h).
#include "objprops.h"

#include <algorithm>
#include <cstring>

#include "fontmap.h"
#include "formeditcore.h"
#include "qorform.h"
#include "rectpt.h"

cTableCtrl *cObjProps::ObjProps_Table() const { return dynamic_cast<cTableCtrl *>(WorkObj); }

// ---- Data -------------------------------------------------------------------------------------

void cObjProps::TableData_Setup() {
  cTableCtrl *t = ObjProps_Table();
  if (!t) return;
  CurSubFld = 1;
  CurCol = 1;
  TabOrder = Form->QorForm_Get_Tab_Pos(OrigID);
  ListFldList = ObjProps_Get_FldList(true, 0);
  int32_t cell = 0;
  if (t->OneToManyFldID) {
    cell = 1;
    for (size_t i = 0; i < ListFldList.size(); ++i)
      if (ListFldList[i].mFldID == t->OneToManyFldID) {
        cell = int32_t(i + 1);
        break;
      }
  }
  TableDataCPan_Load_SubFlds(cell);
}

void cObjProps::TableDataCPan_Load_SubFlds(int32_t aLine) {
  if (aLine < 1 || aLine > int32_t(ListFldList.size())) return;
  const ObjFld &f = ListFldList[size_t(aLine - 1)];
  SubFldList = ObjProps_Get_FldList(false, ObjProps_Link_File(f.mFileID, f.mFldID));
  CurSubFld = SubFldList.empty() ? 0 : 1;
}

void cObjProps::TableData_Choose_ListFld(int32_t aCell) {
  cTableCtrl *t = ObjProps_Table();
  if (!t || aCell < 1 || aCell > int32_t(ListFldList.size())) return;
  const ObjFld &f = ListFldList[size_t(aCell - 1)];
  t->OneToManyFldID = f.mFldID;
  t->FileID = ObjProps_Link_File(f.mFileID, f.mFldID);
  TableDataCPan_Load_SubFlds(aCell);
  TableDataCPan_Clear_Cols();
  if (SubFldList.size() == 1) {
    CurSubFld = 1;
    TableDataCPan_Add_Col();
  }
  CurCol = 1;
}

int32_t cObjProps::TableDataCPan_Cur_Col() const {
  cTableCtrl *t = ObjProps_Table();
  return t && CurCol >= 1 && CurCol <= t->TableCtrl_Get_NumCols() ? CurCol : 0;
}

// The new column follows the current one; the subfield list steps on.
bool cObjProps::TableDataCPan_Add_Col() {
  cTableCtrl *t = ObjProps_Table();
  if (!t || CurSubFld < 1 || CurSubFld > int32_t(SubFldList.size())) return false;
  const uint16_t sub = SubFldList[size_t(CurSubFld - 1)].mFldID;
  if (!sub) return false;
  const int32_t col = TableDataCPan_Cur_Col();
  const bool onlyEmpty = t->TableCtrl_Get_NumCols() == 1 && t->TableCtrl_Get_Col_FldID(1) == 0;
  t->TableCtrl_Add_Col(sub, 0);
  // Added in place of the empty column it stands there; else it went in
  // first and moves after the current one.
  int32_t at = 1;
  if (!onlyEmpty && col >= 1) {
    at = col + 1 > t->TableCtrl_Get_NumCols() ? t->TableCtrl_Get_NumCols() : col + 1;
    t->TableCtrl_Move_Col(1, at);
  }
  CurCol = at;
  if (CurSubFld < int32_t(SubFldList.size())) ++CurSubFld;
  return true;
}

bool cObjProps::TableDataCPan_Remove_Col() {
  cTableCtrl *t = ObjProps_Table();
  const int32_t col = TableDataCPan_Cur_Col();
  if (!t || !col || t->TableCtrl_Get_Col_FldID(col) == 0) return false;
  t->TableCtrl_Delete_Col(col);
  if (CurCol > t->TableCtrl_Get_NumCols()) CurCol = t->TableCtrl_Get_NumCols();
  return true;
}

void cObjProps::TableDataCPan_Clear_Cols() {
  cTableCtrl *t = ObjProps_Table();
  if (!t) return;
  for (int32_t i = t->TableCtrl_Get_NumCols(); i >= 1; --i) t->TableCtrl_Delete_Col(i);
  CurCol = 0;
}

void cObjProps::TableData_Set_Col_Width(int32_t aCol, const cStr *aText) {
  cTableCtrl *t = ObjProps_Table();
  if (!t || aCol < 1 || aCol > t->TableCtrl_Get_NumCols()) return;
  int32_t v = aText && !aText->Str_Is_Empty() ? aText->Str_Get_Long() : 0;
  if (v == NilLong || v < 0) v = 0;
  t->TableCtrl_Set_Col_Width_Grow(aCol, int16_t(v > 32000 ? 32000 : v));
}

void cObjProps::TableData_Set_TabOrder(const cStr *aText) {
  const int32_t v = aText && !aText->Str_Is_Empty() ? aText->Str_Get_Long() : 0;
  TabOrder = v == NilLong ? 0 : v;
}

// Count for every field; all five for number and duration values (doubles);
// Count, Average, Minimum and Maximum for dates and times; nothing for the
// empty column.
bool cObjProps::TableData_Sum_Offered(int32_t aCol, int16_t aKind) const {
  cTableCtrl *t = ObjProps_Table();
  if (!t || aKind < Sum_Count || aKind > Sum_Max) return false;
  const uint16_t fld = t->TableCtrl_Get_Col_FldID(aCol);
  const int16_t type = fld && Form ? Form->QorForm_Get_Fld_DTyp(t->FileID, fld) : 0;
  if (type == 0) return false;
  if (aKind == Sum_Count || type == DTyp_Double) return true;
  return (type == DTyp_Date || type == DTyp_Time) && aKind != Sum_Total;
}

void cObjProps::TableData_Set_Sum(int16_t aKind, bool aOn) {
  cTableCtrl *t = ObjProps_Table();
  const int32_t col = TableDataCPan_Cur_Col();
  if (t && col) t->TableCtrl_Set_Col_Sum(col, aKind, aOn ? 1 : 0);
}

// The text pages have written their styles in this Apply already: the
// three styles stay as they are now.
// Fields deleted while the dialog stays open leave the working copy as they
// left the form: a list field gone takes the binding and the columns with
// it, a subfield gone its columns.
void cObjProps::TableData_Drop_Gone_Flds() {
  cTableCtrl *w = ObjProps_Table();
  if (!w || !w->OneToManyFldID) return;
  auto list = std::find_if(ListFldList.begin(), ListFldList.end(),
                           [w](const ObjFld &f) { return f.mFldID == w->OneToManyFldID; });
  if (list == ListFldList.end()) return;
  if (ObjProps_Link_File(list->mFileID, list->mFldID) != w->FileID) {
    w->TableCtrl_Delete_All_Cols();
    w->OneToManyFldID = 0;
    w->FileID = 0;
    return;
  }
  for (int32_t col = w->TableCtrl_Get_NumCols(); col >= 1; --col) {
    const uint16_t fld = w->TableCtrl_Get_Col_FldID(col);
    if (fld && !ObjProps_Fld_Exists(w->FileID, fld)) w->TableCtrl_Delete_Col(col);
  }
}

std::vector<TableCol> cObjProps::ObjProps_Table_Cols(const cTableCtrl *aTable) {
  std::vector<TableCol> out;
  TableCol c{};
  for (int32_t i = 1; aTable && aTable->TableCtrl_Get_Col(i, &c); ++i) out.push_back(c);
  return out;
}

namespace {

bool Objpropstable_Same_Cols(const std::vector<TableCol> &a, const std::vector<TableCol> &b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].FldID != b[i].FldID || a[i].Width != b[i].Width || memcmp(a[i].Sums, b[i].Sums, sizeof a[i].Sums) != 0)
      return false;
  return true;
}

}  // namespace

void cObjProps::TableData_Keep_Base() {
  cTableCtrl *w = ObjProps_Table();
  if (!w) return;
  TableVals &b = TableBase;
  for (int16_t k = 0; k < 5; ++k) {
    b.Flags[k] = *TableStyle_Flag_Field(w, k);
    b.Same[k] = SameFlag[k];
  }
  b.BoxStyle = w->BoxStyle, b.TitleFillPat = w->TitleFillPat, b.TitleHeight = w->TitleHeight;
  b.RowHeight = w->RowHeight;
  b.TitleFillColor = w->TitleFillColor, b.VLineColor = w->VLineColor, b.HLineColor = w->HLineColor;
  b.MixedRowHeight = MixedRowHeight;
  b.Width = int16_t(w->mRect.right - w->mRect.left);
  b.Cols = ObjProps_Table_Cols(w);
}

// What the Styles and Data pages have changed is written by every later
// Apply (objprops.cpp, ObjProps_Mark_Applied): its base becomes a value
// that no choice matches.
void cObjProps::Table_Mark_Applied() {
  cTableCtrl *w = ObjProps_Table();
  if (!w) return;
  TableVals &b = TableBase;
  if (HasStylePage) {
    for (int16_t k = 0; k < 5; ++k)
      if (SameFlag[k] && *TableStyle_Flag_Field(w, k) != b.Flags[k]) b.Same[k] = false;
    if (w->BoxStyle != b.BoxStyle) b.BoxStyle = NilShort;
    if (w->HLineColor != b.HLineColor) b.HLineColor = FormEdit_NilLong;
    if (!MixedRowHeight && w->RowHeight != b.RowHeight) b.MixedRowHeight = true;
    if (w->TitleFillColor != b.TitleFillColor) b.TitleFillColor = FormEdit_NilLong;
    if (w->TitleHeight != b.TitleHeight) b.TitleHeight = NilShort;
    if (w->TitleFillPat != b.TitleFillPat) b.TitleFillPat = NilShort;
    if (w->VLineColor != b.VLineColor) b.VLineColor = FormEdit_NilLong;
  }
  if (!MultiSel && HasDataPage &&
      (!Objpropstable_Same_Cols(ObjProps_Table_Cols(w), b.Cols) || w->mRect.right - w->mRect.left != b.Width))
    b.Width = -1;
}

// The Data page writes its own values: the list field, Editable and, when
// the page changed them, the columns with the width they give the table.
// The rest of the table (its place and size in the editor, the styles the
// other pages have just written) stays.
void cObjProps::TableData_Apply(cFormCtrl *aObj) {
  auto *t = dynamic_cast<cTableCtrl *>(aObj);
  cTableCtrl *w = ObjProps_Table();
  if (!t || !w) return;
  TableData_Drop_Gone_Flds();
  t->OneToManyFldID = w->OneToManyFldID;
  t->FileID = w->FileID;
  const std::vector<TableCol> cols = ObjProps_Table_Cols(w);
  const int16_t width = int16_t(w->mRect.right - w->mRect.left);
  if (t->mCols && w->mCols && (!Objpropstable_Same_Cols(cols, TableBase.Cols) || width != TableBase.Width)) {
    t->mCols->VLT_Set_NumLines(0);
    for (int32_t i = 1; i <= w->mCols->mNumLines; ++i) t->mCols->VLT_Append_Line(w->mCols->VLT_Get_LinePtr(i));
    t->mRect.right = int16_t(t->mRect.left + width);
  }
  t->TableCtrl_Calc_SumHeight();
  t->Editable = w->Editable;
  // A position below 1 or beyond the tab table is appended: the table goes last.
  const int32_t last = DataObj_Tab_Limit();
  Form->QorForm_Move_Tab(t->CtrlID, TabOrder >= 1 && TabOrder <= last ? TabOrder : last + 1);
}

// ---- Styles -----------------------------------------------------------------------------------

uint8_t *cObjProps::TableStyle_Flag_Field(cTableCtrl *aTable, int16_t aFlag) {
  switch (aFlag) {
    case TblFlag_Titles: return &aTable->ShowTitles;
    case TblFlag_AppFill: return &aTable->UseAppFill;
    case TblFlag_VLines: return &aTable->VLines;
    case TblFlag_HLines: return &aTable->HLines;
    case TblFlag_Double: return &aTable->DoubleEdge;
    default: return nullptr;
  }
}

namespace {

TInfo Sys_TInfo(const TInfo &aRaw, cQorForm *aForm) {
  TInfo t = aRaw;
  if (aForm && aForm->mFontMap) t.TFont = aForm->mFontMap->FontMap_Get_FontID(aRaw.TFont);
  return t;
}

template <class T> void Objpropstable_Mix(T *aWork, T aOther, T aMixed) {
  if (*aWork != aOther) *aWork = aMixed;
}

}  // namespace

void cObjProps::TableStyle_Setup() {
  cTableCtrl *w = ObjProps_Table();
  std::vector<cFormCtrl *> sel = ObjProps_Targets();
  auto *first = sel.empty() ? nullptr : dynamic_cast<cTableCtrl *>(sel[0]);
  if (!w || !first) return;
  for (int16_t k = 0; k < 5; ++k) {
    *TableStyle_Flag_Field(w, k) = *TableStyle_Flag_Field(first, k);
    SameFlag[k] = true;
  }
  w->BoxStyle = first->BoxStyle;
  w->TitleFillColor = first->TitleFillColor;
  w->TitleFillPat = first->TitleFillPat;
  w->VLineColor = first->VLineColor;
  w->HLineColor = first->HLineColor;
  w->TitleHeight = first->TitleHeight;
  w->TableCtrl_Set_RowHeight(first->RowHeight, false);
  MixedRowHeight = false;
  TitleTInfo = Sys_TInfo(first->mTitleTInfo, Form);
  SumTInfo = Sys_TInfo(first->mSumTInfo, Form);
  if (!MultiSel) return;
  for (size_t i = 1; i < sel.size(); ++i) {
    auto *o = dynamic_cast<cTableCtrl *>(sel[i]);
    if (!o) continue;
    for (int16_t k = 0; k < 5; ++k)
      if (*TableStyle_Flag_Field(o, k) != *TableStyle_Flag_Field(w, k)) SameFlag[k] = false;
    Objpropstable_Mix(&w->BoxStyle, o->BoxStyle, NilShort);
    Objpropstable_Mix(&w->TitleFillPat, o->TitleFillPat, NilShort);
    Objpropstable_Mix(&w->TitleHeight, o->TitleHeight, NilShort);
    Objpropstable_Mix(&w->TitleFillColor, o->TitleFillColor, FormEdit_NilLong);
    Objpropstable_Mix(&w->VLineColor, o->VLineColor, FormEdit_NilLong);
    Objpropstable_Mix(&w->HLineColor, o->HLineColor, FormEdit_NilLong);
    if (o->RowHeight != w->RowHeight) MixedRowHeight = true;
    ObjProps_Merge_Mixed_TInfo(&TitleTInfo, Sys_TInfo(o->mTitleTInfo, Form));
    ObjProps_Merge_Mixed_TInfo(&SumTInfo, Sys_TInfo(o->mSumTInfo, Form));
  }
}

void cObjProps::TableStyle_Set_Flag(int16_t aFlag, bool aOn) {
  cTableCtrl *w = ObjProps_Table();
  uint8_t *f = w ? TableStyle_Flag_Field(w, aFlag) : nullptr;
  if (!f) return;
  *f = aOn ? 1 : 0;
  SameFlag[aFlag] = true;
}

void cObjProps::TableStyle_Set_RowHeight(const cStr *aText) {
  cTableCtrl *w = ObjProps_Table();
  if (!w) return;
  int32_t v = aText && !aText->Str_Is_Empty() ? aText->Str_Get_Long() : 0;
  if (v == NilLong) v = 0;
  w->TableCtrl_Set_RowHeight(int16_t(v > 32000 ? 32000 : v < 0 ? 0 : v), false);
  MixedRowHeight = false;
}

void cObjProps::TableStyle_Step_RowHeight(const cStr *aText, int16_t aDir, cStr *aOut) {
  cTableCtrl *w = ObjProps_Table();
  if (!w) return;
  int32_t v = aText && !aText->Str_Is_Empty() ? aText->Str_Get_Long() : NilLong;
  if (v == NilLong) v = TableRow_Min_Height;
  else if (aDir == 3 && v <= TableRow_Min_Height) v = TableRow_Min_Height;
  else v += aDir == 1 ? 1 : -1;
  if (v > 32000) v = 32000;
  w->TableCtrl_Set_RowHeight(int16_t(v), false);
  MixedRowHeight = false;
  if (aOut) aOut->Str_Set_Long(w->RowHeight);
}

void cObjProps::TableStyle_Step_TitleHeight(const cStr *aText, int16_t aDir, cStr *aOut) {
  cTableCtrl *w = ObjProps_Table();
  if (!w) return;
  int32_t v = aText && !aText->Str_Is_Empty() ? aText->Str_Get_Long() : NilLong;
  if (v == NilLong) v = 8;
  else if (aDir == 3 && v <= 8) v = std::max<int32_t>(v, 0);   // down stops at 8; what is below stays
  else v = std::clamp<int32_t>(v, 0, 32000) + (aDir == 1 ? 1 : -1);
  w->TitleHeight = int16_t(std::clamp<int32_t>(v, 0, 32000));
  if (aOut) aOut->Str_Set_Short(w->TitleHeight);
}

void cObjProps::TableStyle_Apply(cFormCtrl *aObj) const {
  auto *t = dynamic_cast<cTableCtrl *>(aObj);
  cTableCtrl *w = ObjProps_Table();
  if (!t || !w) return;
  // Only what the page changed goes in: a value the editor changed while
  // the dialog stayed open stays.
  const TableVals &b = TableBase;
  static const int16_t kOrder[] = {TblFlag_HLines, TblFlag_VLines, TblFlag_AppFill, TblFlag_Double, TblFlag_Titles};
  for (int16_t k : kOrder) {
    const uint8_t v = *TableStyle_Flag_Field(w, k);
    if (SameFlag[k] && (!b.Same[k] || v != b.Flags[k])) *TableStyle_Flag_Field(t, k) = v;
  }
  if (w->BoxStyle != NilShort && w->BoxStyle != b.BoxStyle) t->BoxStyle = w->BoxStyle;
  if (w->HLineColor != FormEdit_NilLong && w->HLineColor != b.HLineColor) t->HLineColor = w->HLineColor;
  if (!MixedRowHeight && (b.MixedRowHeight || w->RowHeight != b.RowHeight)) t->TableCtrl_Set_RowHeight(w->RowHeight, false);
  if (w->TitleFillColor != FormEdit_NilLong && w->TitleFillColor != b.TitleFillColor) t->TitleFillColor = w->TitleFillColor;
  if (w->TitleHeight != NilShort && w->TitleHeight != b.TitleHeight) t->TitleHeight = w->TitleHeight;
  if (w->TitleFillPat != NilShort && w->TitleFillPat != b.TitleFillPat) t->TitleFillPat = w->TitleFillPat;
  if (w->VLineColor != FormEdit_NilLong && w->VLineColor != b.VLineColor) t->VLineColor = w->VLineColor;
  FontMap *map = Form ? Form->mFontMap : nullptr;
  TInfo_Apply_Change(TitleTInfo, &t->mTitleTInfo, map);
  TInfo_Apply_Change(SumTInfo, &t->mSumTInfo, map);
  t->TableCtrl_Calc_SumHeight();
}

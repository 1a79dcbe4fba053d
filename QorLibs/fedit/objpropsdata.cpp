// The Object Properties dialog's Data pages of data objects, static texts
// and images (objprops.h).
#include "objprops.h"

#include <cmath>

#include "pict.h"
#include "qorform.h"
#include "bug.h"
#include "vlt.h"

// ---- data object ------------------------------------------------------------------------

bool cObjProps::DataObj_Fld_Used(uint16_t aFileID, uint16_t aFldID) const {
  if (!Form) return false;
  for (int32_t p = 1; p <= Form->QorForm_Get_NumCtrls(); ++p) {
    auto *d = dynamic_cast<DBTextCtrl *>(Form->QorForm_Get_Ctrl_At_Pos(p));
    if (d && d->FileID == aFileID && d->FldID == aFldID) return true;
  }
  return false;
}

int32_t cObjProps::DataObj_Find_Fld(uint16_t aFileID, uint16_t aFldID) const {
  for (size_t i = 0; i < FldList.size(); ++i)
    if (FldList[i].mFileID == aFileID && FldList[i].mFldID == aFldID) return int32_t(i + 1);
  return 0;
}

// The pop-up keeps the state of at most 512 cells: fields that would need
// a cell beyond them are left out, and the trace says how many.
void cObjProps::DataObj_Build_FldList() {
  FldList = ObjProps_Get_FldList(false, 0);
  const ObjFldLayout l = ObjProps_Fld_Layout(int32_t(FldList.size()));
  if (l.mShown < int32_t(FldList.size())) {
    Bug_Str_LongN("Field pop-up: fields left out, kept", 2, int32_t(FldList.size()) - l.mShown, l.mShown);
    FldList.resize(size_t(l.mShown));
  }
  for (ObjFld &f : FldList) f.mUsed = DataObj_Fld_Used(f.mFileID, f.mFldID);
}

ObjFldLayout cObjProps::ObjProps_Fld_Layout(int32_t aNumFlds) {
  if (aNumFlds < 0) aNumFlds = 0;
  if (aNumFlds > ObjProps_Max_Cells) aNumFlds = ObjProps_Max_Cells;
  ObjFldLayout l{aNumFlds, 1, aNumFlds};
  if (aNumFlds <= ObjProps_Fld_Rows) {
    if (l.mRows < 1) l.mRows = 1;
    return l;
  }
  l.mRows = ObjProps_Fld_Rows;
  l.mCols = aNumFlds / ObjProps_Fld_Rows + 1;
  // The whole matrix must stay within the kept cells: a last column that
  // would pass them is dropped with its fields.
  while (l.mRows * l.mCols > ObjProps_Max_Cells) --l.mCols;
  if (l.mShown > l.mRows * l.mCols) l.mShown = l.mRows * l.mCols;
  return l;
}

void cObjProps::DataObj_Choose(int32_t aCell) {
  auto *d = dynamic_cast<DBTextCtrl *>(WorkObj);
  if (!d || aCell < 0) return;
  if (aCell == 0 || FldList.empty()) {
    d->FileID = d->FldID = 0;
    LabelChecked = false;
    return;
  }
  if (aCell > int32_t(FldList.size())) aCell = int32_t(FldList.size());
  d->FileID = FldList[size_t(aCell - 1)].mFileID;
  d->FldID = FldList[size_t(aCell - 1)].mFldID;
  LabelChecked = true;
}

int32_t cObjProps::DataObj_Tab_Limit() const { return Form && Form->TabTbl ? Form->TabTbl->mNumLines : 0; }

void cObjProps::DataObj_Set_TabOrder(const cStr *aText) {
  if (!Form || !aText || aText->Str_Is_Empty()) return;
  const int32_t v = aText->Str_Get_Long();
  const int32_t last = DataObj_Tab_Limit();
  TabOrder = v >= 1 && v != NilLong ? (v > last ? last : v) : 1;
}

void cObjProps::DataObj_Step_TabOrder(int16_t aDir) {
  if (!Form) return;
  const int32_t last = DataObj_Tab_Limit();
  if (aDir == 1 && TabOrder < last) ++TabOrder;
  else if (aDir == 3 && TabOrder > 1) --TabOrder;
}

void cObjProps::DataObj_Apply(cFormCtrl *aObj) {
  auto *w = dynamic_cast<DBTextCtrl *>(WorkObj);
  auto *d = dynamic_cast<DBTextCtrl *>(aObj);
  if (!w || !d) return;
  // A field deleted while the dialog stays open is not given back.
  if (w->FldID == 0 || ObjProps_Fld_Exists(w->FileID, w->FldID)) {
    d->FileID = w->FileID;
    d->FldID = w->FldID;
  }
  d->Enterable = w->Enterable;
  if (TabOrder >= 1) Form->QorForm_Move_Tab(d->CtrlID, TabOrder);
  for (ObjFld &f : FldList) f.mUsed = DataObj_Fld_Used(f.mFileID, f.mFldID);
}

// ---- static text ------------------------------------------------------------------------

void cObjProps::StaticText_Setup() {
  auto *w = dynamic_cast<cStaticTextCtrl *>(WorkObj);
  if (!w) return;
  TextBase.Str_Set(&w->mText);
  TextXBase = w->TextX;
  TextYBase = w->TextY;
}

// The text may have been typed in place in the editor while the dialog
// stayed open: only what the page changed goes in.
void cObjProps::StaticText_Apply(cFormCtrl *aObj) const {
  auto *w = dynamic_cast<cStaticTextCtrl *>(WorkObj);
  auto *s = dynamic_cast<cStaticTextCtrl *>(aObj);
  if (!w || !s) return;
  if (TextApplied || !w->mText.Str_Is_Same(TextBase)) s->StaticText_Set_Text(&w->mText);
  if (w->TextX != TextXBase) s->TextX = w->TextX;
  if (w->TextY != TextYBase) s->TextY = w->TextY;
}

// The insets typed are within -32000 to 32000, so NilShort matches none.
void cObjProps::StaticText_Mark_Applied() {
  auto *w = dynamic_cast<cStaticTextCtrl *>(WorkObj);
  if (!w) return;
  if (!w->mText.Str_Is_Same(TextBase)) TextApplied = true;
  if (w->TextX != TextXBase) TextXBase = NilShort;
  if (w->TextY != TextYBase) TextYBase = NilShort;
}

// ---- image ----------------------------------------------------------------------------------

namespace {

Rect Pict_Frame(cFormCtrl *aObj) {
  auto *p = dynamic_cast<cImageCtrl *>(aObj);
  return p && p->mPict && !p->mPict->Pict_Is_Empty() ? p->mPict->mBounds : Rect{0, 0, 0, 0};
}

bool Frame_Empty(const Rect &r) { return r.right - r.left <= 0 || r.bottom - r.top <= 0; }

}  // namespace

void cObjProps::Image_Setup() {
  const Rect r = WorkObj->mRect;
  ImgHeight = int16_t(r.bottom - r.top);
  ImgWidth = int16_t(r.right - r.left);
  const Rect p = Pict_Frame(WorkObj);
  KeepProportion = false;
  if (Frame_Empty(p)) return;
  const double w = std::trunc(double(ImgHeight) * (double(p.right - p.left) / double(p.bottom - p.top)));
  KeepProportion = std::fabs(double(ImgWidth) - w) <= 1.0;
}

void cObjProps::ImageSize_Set(int16_t aWhich, int16_t aValue) {
  if (aValue == NilShort || aValue < ObjProps_Min_Img_Size) aValue = ObjProps_Min_Img_Size;
  if (aWhich == 1) ImgHeight = aValue;
  else ImgWidth = aValue;
  ImageSizeCPan_Keep_Proportion(aWhich);
}

void cObjProps::ImageSizeCPan_Keep_Proportion(int16_t aWhich) {
  const Rect p = Pict_Frame(WorkObj);
  if (!KeepProportion || Frame_Empty(p)) return;
  const double ratio = double(p.right - p.left) / double(p.bottom - p.top);
  double v = aWhich == 1 ? std::trunc(ImgHeight * ratio) : std::trunc(ImgWidth / ratio);
  if (v > 32000) v = 32000;
  if (aWhich == 1) ImgWidth = int16_t(v);
  else ImgHeight = int16_t(v);
}

bool cObjProps::Image_Original_Size() {
  const Rect p = Pict_Frame(WorkObj);
  if (Frame_Empty(p)) return false;
  ImgHeight = int16_t(p.bottom - p.top);
  ImgWidth = int16_t(p.right - p.left);
  KeepProportion = true;
  return true;
}

// The image keeps its place in the editor now and the appearance the
// Appearance page has just written; the page gives its picture and size.
void cObjProps::Image_Apply(cFormCtrl *aObj) {
  const Rect r = aObj->mRect;
  const AppearVals look = ObjProps_Appear_Of(aObj, false);
  WorkObj->Ctrl_Set_Rect_Parts(r.top, r.left, int16_t(r.top + ImgHeight), int16_t(r.left + ImgWidth));
  WorkObj->Ctrl_Copy_To(aObj);
  ObjProps_Set_Appear(aObj, look);
  aObj->Ctrl_Set_Rect_Parts(r.top, r.left, int16_t(r.top + ImgHeight), int16_t(r.left + ImgWidth));
}

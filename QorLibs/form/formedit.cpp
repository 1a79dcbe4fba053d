// Text editors of form objects: a data object's (one line scrolling
// sideways, its field's value), a static text's (wrapping and growing; every
// change reaches the object at once) and a table cell's. The editors
// measure through the text engine; their view is the form's visible
// rectangle and their clip follows ClipToForm.
#include "formctrl.h"
#include "qorform.h"
#include "rectpt.h"
#include "tablectrl.h"
#include "te.h"

namespace {

// The static text's editor keeps its object holding what is typed.
class cStaticTextTE : public cTE {
 public:
  cStaticTextCtrl *mCtrl = nullptr;   // not owned
  void TE_Expand_TERect() override {
    cTE::TE_Expand_TERect();
    if (!mCtrl) return;
    cStr text;
    TE_Get_Text(&text);
    mCtrl->Ctrl_Set_Value_Text(&text);
    mChanged = 1;
  }
};

EInfo Layout_Of(const TInfo &aInfo, bool aWrap, int16_t aKind) {
  EInfo e = EInfo_Make(aInfo, 0, 2, 1, 0, aWrap, true, Form_Measure());
  e.EGrowKind = aKind;
  e.EMaxLen = TE_Max_Len;
  return e;
}

cTE *Setup(cTE *aStorage, cFormCtrl *c, const TInfo &aInfo, const EInfo &aLayout, const Rect &aDest,
           const cStr *aText, int16_t aSelStart, int16_t aSelEnd, cObj *aWindow) {
  return TE_Setup(aStorage, aInfo, aLayout, aDest, Ctrl_Text_Clip(c, aDest), aWindow, aText, aSelStart, aSelEnd);
}

}  // namespace

Rect Ctrl_Text_Clip(cFormCtrl *aCtrl, const Rect &aOwn) {
  if (!aCtrl->ClipToForm || !aCtrl->mForm) return aCtrl->Frame;
  Rect inner = aCtrl->mForm->QorForm_Get_Clip_Rect(true), out;
  return Rect_Intersect(aOwn, inner, &out) ? out : inner;
}

cTE *DBTextCtrl::Ctrl_New_Editor(int16_t aSelStart, int16_t aSelEnd, cObj *aWindow) {
  cStr text;
  DBTextCtrl_Get_Text(&text);
  return Setup(nullptr, this, mTInfo, Layout_Of(mTInfo, false, 3), DBTextCtrl_Get_Frame_Rect(), &text, aSelStart,
               aSelEnd, aWindow);
}

void DBTextCtrl::Ctrl_Place_Editor(cTE *aTE) {
  if (!aTE || !mForm) return;
  aTE->TE_Set_View_Rect(mForm->VisRect);
  aTE->TE_Set_Dest_Rect(DBTextCtrl_Get_Frame_Rect());
}

cTE *cStaticTextCtrl::Ctrl_New_Editor(int16_t aSelStart, int16_t aSelEnd, cObj *aWindow) {
  auto *te = new cStaticTextTE;
  if (!te) return nullptr;
  te->mCtrl = this;
  return Setup(te, this, mTInfo, Layout_Of(mTInfo, true, 2), Ctrl_Text_Rect(), &mText, aSelStart, aSelEnd, aWindow);
}

void cStaticTextCtrl::Ctrl_Place_Editor(cTE *aTE) {
  if (!aTE || !mForm) return;
  aTE->TE_Set_View_Rect(mForm->VisRect);
  aTE->TE_Set_Dest_Rect(Ctrl_Text_Rect());
}

cTE *cTableCtrl::TableCtrl_New_Cell_Editor(int32_t aCol, int32_t aRow, int16_t aSelStart, int16_t aSelEnd,
                                           cObj *aWindow) {
  if (aCol < 1 || aCol > TableCtrl_Get_NumCols()) return nullptr;
  TInfo cell = mTInfo;
  if (mForm) cell.TAlignment = mForm->QorForm_Get_Fld_Align(FileID, TableCtrl_Get_Col_FldID(aCol));
  cStr text;
  TableCtrl_Get_Cell_Text(aCol, aRow, &text);
  Rect dest = TableCtrl_Get_Cell_Rect(aCol, aRow);
  Rect clip = ClipToForm && mForm ? mForm->QorForm_Get_Clip_Rect(true) : Frame;
  return TE_Setup(nullptr, cell, Layout_Of(cell, false, 3), dest, clip, aWindow, &text, aSelStart, aSelEnd);
}

void cTableCtrl::TableCtrl_Place_Editor(int32_t aCol, int32_t aRow, cTE *aTE) {
  if (!aTE || !mForm) return;
  aTE->TE_Set_View_Rect(mForm->VisRect);
  aTE->TE_Set_Dest_Rect(TableCtrl_Get_Cell_Rect(aCol, aRow));
}

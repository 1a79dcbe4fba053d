#include "formstylepalcpan.h"

#include <vector>

#include "formctrl.h"
#include "formpalcalc.h"
#include "grshape.h"
#include "grstate.h"
#include "qorform.h"
#include "qorformedit.h"
#include "rectpt.h"
#include "uidef.h"

namespace {

int16_t Color_Cell(uint32_t aColor) {
  return aColor == FormPal_Mixed_Long ? 0 : Gr_Color_To_MenuItem(int32_t(aColor));
}

}  // namespace

ErrCd cFormStylePalCPan::CPan_Load_Res(int16_t aResID) {
  ErrCd err = cFormPalCPan::CPan_Load_Res(aResID);
  StylePal_Show(1, 1, 0, 1);
  return err;
}

void cFormStylePalCPan::FormPal_Show_State() {
  QorFormEdit *e = FormPal_Get_FormEdit();
  if (e && e->mCore && e->mCore->SelType == FormSel_Frame) StylePal_Show_Form();
  else StylePal_Show_Sel();
}

void cFormStylePalCPan::StylePal_Show(uint32_t aFillColor, int16_t aFillPat, uint32_t aBorderColor,
                                      int16_t aBorderSize) {
  if (!mLoaded) return;
  CPan_Set_PUMatrix_Cancel(StylePal_FillColor, StylePal_BorderSize, 0, false);
  CPan_Set_PUMatrix_Value(StylePal_FillColor, Color_Cell(aFillColor), 4, 4);
  CPan_Set_PUMatrix_Value(StylePal_BorderColor, Color_Cell(aBorderColor), 4, 4);
  const int16_t pat = aFillPat == FormPal_Mixed_Short ? 0 : Gr_Pat_To_MenuItem(aFillPat);
  CPan_Set_PUMatrix_Value(StylePal_FillPat, pat < 0 ? 0 : pat, 0, 0);
  CPan_Set_PUMatrix_Value(StylePal_BorderSize, FormPal_BorderSize_To_Cell(aBorderSize), 0, 0);
  for (int16_t m = StylePal_FillColor; m <= StylePal_BorderSize; ++m)
    if (CPan_Get_PUMatrix_Value(m) == 0) CPan_Set_PUMatrix_Cancel(m, m, 0, true);
}

void cFormStylePalCPan::StylePal_Show_Sel() {
  QorFormEdit *e = FormPal_Get_FormEdit();
  cQorForm *f = e ? e->FormEdit_Form() : nullptr;
  if (!f || e->mCore->SelType != FormSel_Objs || e->mCore->FormEdit_Num_Sel() < 1) {
    if (mLoaded) CPan_Set_PUMatrix_Cancel(StylePal_FillColor, StylePal_BorderSize, 0, false);
    return;
  }
  std::vector<FormStyleVals> objs;
  for (int32_t n = 1; n <= e->mCore->FormEdit_Num_Sel(); ++n) {
    cFormCtrl *c = f->QorForm_Get_Ctrl_At_Pos(int32_t(e->mCore->FormEdit_Get_SelPos(n)));
    if (c) objs.push_back({c->FillColor, c->FillPat, c->BorderColor, c->Ctrl_Get_BorderSize(true)});
  }
  if (objs.empty()) return;
  const FormStyleVals v = FormPal_Merge_Style(objs);
  StylePal_Show(v.mFillColor, v.mFillPat, v.mBorderColor, v.mBorderSize);
}

void cFormStylePalCPan::StylePal_Show_Form() {
  QorFormEdit *e = FormPal_Get_FormEdit();
  cQorForm *f = e ? e->FormEdit_Form() : nullptr;
  if (!f || e->mCore->SelType != FormSel_Frame) {
    if (mLoaded) CPan_Set_PUMatrix_Cancel(StylePal_FillColor, StylePal_BorderSize, 0, false);
    return;
  }
  StylePal_Show(f->FillColor, f->FillPat, f->BorderColor, f->QorForm_Get_BorderSize(true));
}

void cFormStylePalCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  QorFormEdit *e = FormPal_Get_FormEdit();
  if (!e || !e->mCore || aItemType != CtlType_PUMatrix) return cFormPalCPan::CPan_Edit(aItemType, aItemNum);
  const int16_t cell = CPan_Get_PUMatrix_Value(aItemNum);
  if (cell < 1) return;
  switch (aItemNum) {
    case StylePal_FillColor: e->mCore->FormEdit_Set_FillColor(uint32_t(Gr_MenuItem_To_Color(cell))); break;
    case StylePal_FillPat: e->mCore->FormEdit_Set_FillPat(Gr_MenuItem_To_Pat(cell)); break;
    case StylePal_BorderColor: e->mCore->FormEdit_Set_BorderColor(uint32_t(Gr_MenuItem_To_Color(cell))); break;
    case StylePal_BorderSize: e->mCore->FormEdit_Set_BorderSize(FormPal_Cell_To_BorderSize(cell)); break;
    default: break;
  }
  CPan_Set_PUMatrix_Cancel(aItemNum, aItemNum, 0, false);
}

void cFormStylePalCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                                               bool aInPopUp) {
  if (aCellNum < 1) return cFormPalCPan::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aInPopUp);
  Rect r = aCell;
  Rect_Inset(&r, 2, 2);
  Gr_Pen_Normal();
  if (aNum == StylePal_FillColor || (aNum == StylePal_BorderColor && aInPopUp)) {
    Gr_Set_Color_Index(Gr_MenuItem_To_Color(aCellNum));
    Gr_Paint_Rect(r);
    Gr_Set_Color_Index(0);
    Gr_Frame_Rect(r);
  } else if (aNum == StylePal_BorderColor) {
    // On the face the border colour shows as a frame 2 pixels wide.
    Gr_Set_Color_Index(Gr_MenuItem_To_Color(aCellNum));
    Gr_Frame_Rect(r);
    Rect_Inset(&r, 1, 1);
    Gr_Frame_Rect(r);
  } else if (aNum == StylePal_FillPat && Gr_MenuItem_To_Pat(aCellNum) != 0) {
    Gr_Set_Color_Index(0);
    Gr_Set_Pat(Gr_MenuItem_To_Pat(aCellNum));
    Gr_Paint_Rect(r);
    Gr_Set_Pat(0);
    Gr_Frame_Rect(r);
  } else if (aNum == StylePal_BorderSize && aCellNum >= 3) {
    // A bar as thick as the width, across the cell.
    const int16_t w = int16_t(aCellNum - 2), mid = int16_t((aCell.top + aCell.bottom - 1) / 2);
    Gr_Set_Color_Index(0);
    Gr_Paint_Rect(Rect{int16_t(aCell.left + 6), int16_t(mid - w / 2), int16_t(aCell.right - 7), int16_t(mid - w / 2 + w)});
  } else if (aNum == StylePal_BorderSize && aCellNum == 2) {
    Gr_Set_Color_Index(0);
    const int16_t mid = int16_t((aCell.top + aCell.bottom - 1) / 2);
    Gr_Paint_Rect(Rect{int16_t(aCell.left + 6), mid, int16_t(aCell.right - 7), int16_t(mid + 1)});
  } else {
    cFormPalCPan::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aInPopUp);
  }
  Gr_Pen_Normal();
}

void cFormStylePalCPan::StylePal_Apply_To_Ctrl(cFormCtrl *aCtrl) {
  if (!aCtrl || !mLoaded) return;
  const int16_t fc = CPan_Get_PUMatrix_Value(StylePal_FillColor), fp = CPan_Get_PUMatrix_Value(StylePal_FillPat);
  const int16_t bc = CPan_Get_PUMatrix_Value(StylePal_BorderColor), bs = CPan_Get_PUMatrix_Value(StylePal_BorderSize);
  aCtrl->BorderColor = bc > 0 ? uint32_t(Gr_MenuItem_To_Color(bc)) : 0;
  aCtrl->FillColor = fc > 0 ? uint32_t(Gr_MenuItem_To_Color(fc)) : 1;
  aCtrl->FillPat = Gr_MenuItem_To_Pat(fp > 0 ? fp : 15);
  aCtrl->BorderSize = FormPal_Cell_To_BorderSize(bs);
}

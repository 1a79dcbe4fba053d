#include "formtextpalcpan.h"

#include <windows.h>

#include <vector>

#include "fmtdlg.h"
#include "feditlists.h"
#include "fmtmenu.h"
#include "fontmap.h"
#include "formctrl.h"
#include "formpalcalc.h"
#include "grshape.h"
#include "grstate.h"
#include "pumatrix.h"
#include "qorform.h"
#include "qorformedit.h"
#include "rectpt.h"
#include "recentfonts.h"
#include "sysfonttbl.h"
#include "uidef.h"

namespace {

constexpr int16_t kSizeOther = FmtMenu_Size_Other, kSpacingOther = FmtMenu_Leading_Other;

// The font a new form's text starts with: its font map's default.
int16_t Default_Font() {
  auto *m = static_cast<FontMap *>(Obj_Finish_New(new FontMap));
  int16_t id = m ? m->FontMap_Get_FontID(0) : 0;
  Disp_Obj(m);
  return id > 0 ? id : FormPal_Mixed_Short;
}

bool Mixed(int16_t v) { return v == FormPal_Mixed_Short; }

}  // namespace

ErrCd cFormTextPalCPan::CPan_Load_Res(int16_t aResID) {
  ErrCd err = cFormPalCPan::CPan_Load_Res(aResID);
  mTInfo = TInfo{Default_Font(), 9, 0, 0, 0, 0, 0, 0};
  Bold = Italic = Underline = Outline = Shadow = mMixedBits = 0;
  TextPal_Show();
  return err;
}

int16_t cFormTextPalCPan::Font_Cell() const {
  if (Mixed(mTInfo.TFont)) return 0;
  int16_t c = FontMenu_Font_To_Item(mTInfo.TFont, 32767, true);
  return c < 1 ? 0 : c > TextPal_Font_Cells ? TextPal_Font_Cells : c;
}

void cFormTextPalCPan::TextPal_Show() {
  if (!mLoaded) return;
  const int16_t sep = Font_Recent_Menu_Size();
  CPan_Set_PUMatrix_Value(TextPal_Font, Font_Cell(), TextPal_Font_Cells, 1);
  if (sep > 0 && sep < TextPal_Font_Cells) CPan_Enable_PUMatrix_Cells(TextPal_Font, sep, sep, false);
  CPan_Set_PUMatrix_Value(TextPal_Size, Mixed(mTInfo.TSize) ? 0 : FmtMenu_Size_To_Item(mTInfo.TSize), 0, 0);
  CPan_Set_PUMatrix_Value(TextPal_Spacing, Mixed(mTInfo.TLeading) ? 0 : FmtMenu_Leading_To_Item(mTInfo.TLeading), 0, 0);
  const bool noColor = uint32_t(mTInfo.TColor) == FormPal_Mixed_Long;
  CPan_Set_PUMatrix_Value(TextPal_Color, noColor ? 0 : Gr_Color_To_MenuItem(mTInfo.TColor), 4, 4);
  CPan_Set_PunchB_State(1, 1, 0, Bold != 0);
  CPan_Set_PunchB_State(2, 2, 0, Italic != 0);
  CPan_Set_PunchB_State(3, 3, 0, Underline != 0);
  CPan_Set_PunchB_State(4, 9, 0, false);
  if (mTInfo.TAlignment >= -1 && mTInfo.TAlignment <= 1)
    CPan_Set_PunchB_State(int16_t(5 + mTInfo.TAlignment), int16_t(5 + mTInfo.TAlignment), 0, true);
  if (mTInfo.TVAlign <= 2) CPan_Set_PunchB_State(int16_t(7 + mTInfo.TVAlign), int16_t(7 + mTInfo.TVAlign), 0, true);
  // The closed matrices' faces name the values, which a cell number alone
  // does not show (an "Other" size, a font past the list).
  CPan_Draw_Item_Range(CtlType_PUMatrix, TextPal_Font, TextPal_Spacing, 0);
}

// The text typed in place is shown as its object is: a button then changes
// that text by its own value, not by what the palette showed before.
void cFormTextPalCPan::TextPal_Show_Sel() {
  QorFormEdit *e = FormPal_Get_FormEdit();
  cQorForm *f = e ? e->FormEdit_Form() : nullptr;
  if (!f || !e->mCore->SelTbl) return;
  std::vector<uint32_t> sel;
  if (e->mCore->SelType == FormSel_Objs)
    for (int32_t n = 1; n <= e->mCore->FormEdit_Num_Sel(); ++n) sel.push_back(e->mCore->FormEdit_Get_SelPos(n));
  uint32_t typing = 0;
  if (e->mCore->SelType == FormSel_Text && e->mCore->SelTbl->VLT_Get_Line(1, &typing)) sel.push_back(typing);
  std::vector<TInfo> styles;
  for (uint32_t pos : sel) {
    cFormCtrl *c = f->QorForm_Get_Ctrl_At_Pos(int32_t(pos));
    if (!c) continue;
    TInfo t{};
    c->Ctrl_Get_TInfo(&t, false);
    styles.push_back(t);
  }
  if (styles.empty()) return;
  mTInfo = FormPal_Merge_TInfo(styles, &mMixedBits);
  const uint8_t s = uint8_t(mTInfo.TStyle);
  Bold = s & 1 ? 1 : 0;
  Italic = s & 2 ? 1 : 0;
  Underline = s & 4 ? 1 : 0;
  Outline = s & 8 ? 1 : 0;
  Shadow = s & 16 ? 1 : 0;
  TextPal_Show();
}

void cFormTextPalCPan::TextPal_Apply(bool aApply, uint8_t aToggled) {
  uint8_t s = uint8_t(mTInfo.TStyle) & ~7u;
  s = uint8_t(s | (Bold ? 1 : 0) | (Italic ? 2 : 0) | (Underline ? 4 : 0));
  mTInfo.TStyle = int8_t(s);
  if (aToggled) mMixedBits = uint8_t(mMixedBits & ~aToggled);
  QorFormEdit *e = FormPal_Get_FormEdit();
  if (aApply && e && e->mCore) e->mCore->FormEdit_Set_TInfo(mTInfo, FormPal_Style_Mask(mMixedBits, aToggled));
}

void cFormTextPalCPan::TextPal_Apply_To_Ctrl(cFormCtrl *aCtrl) {
  if (!aCtrl) return;
  TextPal_Apply(false);
  TInfo t{};
  aCtrl->Ctrl_Get_TInfo(&t, false);
  aCtrl->Ctrl_Set_TInfo(FormEdit_Merge_TInfo(t, mTInfo, FormPal_Style_Mask(mMixedBits, 0)), true);
}

void cFormTextPalCPan::Toggle_Bit(uint8_t aBit) {
  uint8_t *flag = aBit == 1 ? &Bold : aBit == 2 ? &Italic : &Underline;
  *flag = *flag ? 0 : 1;
  TextPal_Apply(true, aBit);
  TextPal_Show();
}

// A pressed style button is released by a click; the panel base would
// leave it pressed.
bool cFormTextPalCPan::Util_Click(Pt aPt) {
  int16_t type = 0, num = 0, cursor = 0;
  if (!CPan_Find_Item(aPt, &type, &num, &cursor)) return false;
  if (FormPal_Get_FormEdit() && type == CtlType_PunchB && num >= 1 && num <= 3 && CPan_Is_PunchB_Pressed(num)) {
    Toggle_Bit(uint8_t(1 << (num - 1)));
    return true;
  }
  return cFormPalCPan::Util_Click(aPt);
}

void cFormTextPalCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (!FormPal_Get_FormEdit()) return;
  if (aItemType == CtlType_PunchB && aItemNum >= 1 && aItemNum <= 3) {
    Toggle_Bit(uint8_t(1 << (aItemNum - 1)));
    return;
  }
  if (aItemType == CtlType_PunchB && aItemNum >= 4 && aItemNum <= 6) {
    mTInfo.TAlignment = int16_t(aItemNum - 5);
  } else if (aItemType == CtlType_PunchB && aItemNum >= 7 && aItemNum <= 9) {
    mTInfo.TVAlign = uint8_t(aItemNum - 7);
  } else if (aItemType == CtlType_PUMatrix) {
    const int16_t cell = CPan_Get_PUMatrix_Value(aItemNum);
    if (aItemNum == TextPal_Font) {
      int16_t id = Mixed(mTInfo.TFont) ? 0 : mTInfo.TFont;
      if (cell == TextPal_Font_Cells) {
        if (!FmtDlg_Ask_Font(&id) || id <= 0) id = 0;
      } else {
        id = FontMenu_Item_To_Font(cell);
      }
      if (id > 0) {
        mTInfo.TFont = id;
        Font_Recent_Add(id);
      }
    } else if (aItemNum == TextPal_Size) {
      int16_t v = Mixed(mTInfo.TSize) ? NilShort : mTInfo.TSize;
      if (cell != kSizeOther) v = FmtMenu_Item_To_Size(cell);
      else if (!FmtDlg_Ask_Number(1, &v) || v < 1) v = mTInfo.TSize;
      mTInfo.TSize = v;
    } else if (aItemNum == TextPal_Spacing) {
      int16_t v = Mixed(mTInfo.TLeading) || mTInfo.TLeading < 0 ? NilShort : mTInfo.TLeading;
      if (cell != kSpacingOther) v = FmtMenu_Item_To_Leading(cell);
      else if (!FmtDlg_Ask_Number(2, &v, 4) || v < 0 || v == NilShort) v = mTInfo.TLeading;
      mTInfo.TLeading = v;
    } else if (aItemNum == TextPal_Color && cell > 0) {
      mTInfo.TColor = Gr_MenuItem_To_Color(cell);
    }
  } else {
    return cFormPalCPan::CPan_Edit(aItemType, aItemNum);
  }
  TextPal_Apply(true);
  TextPal_Show();
}

void cFormTextPalCPan::CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  aOut->Str_Clear();
  if (aNum == TextPal_Font) {
    if (aCell == TextPal_Font_Cells) {
      aOut->Str_Get_StrList_Item(UIDef_MxSL, 1111, kSizeOther);
      if (Font_Cell() == TextPal_Font_Cells) {
        cStr name;
        Font_Get_Name(mTInfo.TFont, &name);
        aOut->Str_Append_CStr(" (")->Str_Append(&name)->Str_Append_CStr(")");
      }
      return;
    }
    const int16_t id = FontMenu_Item_To_Font(aCell);
    if (id > 0) Font_Get_Name(id, aOut);
    return;
  }
  cFormPalCPan::CPan_Get_PUMatrix_Cell_Text(aNum, aCell, aOut);
  const bool sizeOther = aNum == TextPal_Size && aCell == kSizeOther && !Mixed(mTInfo.TSize) &&
                         CPan_Get_PUMatrix_Value(aNum) == kSizeOther;
  const bool spaceOther = aNum == TextPal_Spacing && aCell == kSpacingOther && !Mixed(mTInfo.TLeading) &&
                          CPan_Get_PUMatrix_Value(aNum) >= kSpacingOther;
  if (!sizeOther && !spaceOther) return;
  aOut->Str_Set_CStr("Other(");
  aOut->Str_Append_Long(sizeOther ? mTInfo.TSize : mTInfo.TLeading)->Str_Append_CStr(")");
}

void cFormTextPalCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                                              bool aInPopUp) {
  if (aNum == TextPal_Color && aCellNum > 0) {
    Rect r = aCell;
    Rect_Inset(&r, 2, 2);
    Gr_Set_Color(Gr_Index_To_Color(Gr_MenuItem_To_Color(aCellNum)));
    Gr_Paint_Rect(r);
    Gr_Set_Color(RGB(0, 0, 0));
    Gr_Frame_Rect(r);
    return;
  }
  cFormPalCPan::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aInPopUp);
}

// Over a matrix the hint names its value as well.
bool cFormTextPalCPan::CPan_Get_Hint_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  bool found = false;
  const int16_t item = Map_Lookup(mHintMap, mHintMapLen, aType, aNum, &found);
  if (!FormPal_Get_FormEdit() || aType != CtlType_PUMatrix || !found)
    return cFormPalCPan::CPan_Get_Hint_Text(aType, aNum, aOut);
  aOut->Str_Get_StrList_Item(UIDef_FCSL, mResID, item);
  cStr v;
  if (aNum == TextPal_Font && !Mixed(mTInfo.TFont)) Font_Get_Name(mTInfo.TFont, &v);
  else if (aNum == TextPal_Size && !Mixed(mTInfo.TSize)) v.Str_Append_Long(mTInfo.TSize);
  else if (aNum == TextPal_Color && uint32_t(mTInfo.TColor) != FormPal_Mixed_Long)
    v.Str_Get_StrList_Item(UIDef_MxSL, FormText_ColorNames, Gr_Color_To_MenuItem(mTInfo.TColor));
  else if (aNum == TextPal_Spacing && CPan_Get_PUMatrix_Value(aNum) > 0)
    CPan_Get_PUMatrix_Cell_Text(aNum, CPan_Get_PUMatrix_Value(aNum), &v);
  aOut->Str_Append_CStr(": ")->Str_Append(&v);
  return true;
}

// The Object Properties dialog's pages (objpropspages.h).
#include "objpropspages.h"

#include <windows.h>

#include "applog.h"
#include "grshape.h"
#include "grstate.h"
#include "imdoc.h"
#include "laygriddlg.h"
#include "pict.h"
#include "pictio.h"
#include "qorform.h"
#include "rectpt.h"
#include "uwnd.h"

namespace {

// Items of the Appearance page.
enum : int16_t {
  kObjpropspagesWinMxBorderColor = 1, kObjpropspagesWinMxBorderSize = 2, kObjpropspagesWinMxBorderPat = 3, kObjpropspagesWinMxFillColor = 4, kObjpropspagesWinMxFillPat = 5, kMxShadowColor = 6,
  kMxShadowPat = 7, kMxShow = 8
};
constexpr int16_t kFillFrame = 2;

// A pattern menu cell of a stored pattern; 0 for a mixed one.
int16_t Pat_Cell(int16_t aPat) { return aPat == NilShort ? 0 : Gr_Pat_To_MenuItem(aPat); }
int16_t Cell_Pat(int16_t aCell) { return aCell > 0 ? Gr_MenuItem_To_Pat(aCell) : NilShort; }

// Reads field aNum's typed number of kind aKind; a number the field cannot
// hold is refused with the program's message, the focus staying there.
bool ObjpropspagesWin_Read(int16_t aKind, int16_t aNum, const cStr &aText, int32_t *aOut) {
  if (cObjProps::ObjProps_Read_Num(aKind, &aText, aOut)) return true;
  int32_t n[2] = {aKind, aNum};
  AppLog_Line_Nums("object number refused ", 2, n);
  Doc_Tell_Message(Msg_List_Info, 3);   // "Invalid Number ..."
  return false;
}

bool ObjpropspagesWin_Has_Picture_On_Scrap() { return Pict_Scrap_Has_Kind(1) || Pict_Scrap_Has_Kind(2) || Pict_Scrap_Has_Kind(3); }

}  // namespace

void cObjPropsPageCPan::ObjPage_Refresh() {
  if (!mShown || !mVisible || !mWnd || !mWnd->mHWnd) return;
  CPan_Set_Port();
  CPan_Draw_Items(CtlType_User, 1, 1, 0);
}

void cObjPropsPageCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  if (aNum != 1 || !Props()) return cCPan::CPan_Draw_User(aRec, aNum);
  CPan_Draw_Item_Label(CtlType_User, aNum);
  ObjProps_Draw_Example(Props(), mItems.Get_Rect(aRec, CtlOff_Rect));
}

// ---- Appearance -------------------------------------------------------------------------------

void cObjAppearCPan::ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) {
  cObjPropsPageCPan::ObjPage_Set_Dialog(aDlg);
  cFormCtrl *w = Props()->WorkObj;
  CPan_Set_PUMatrix_Value(kObjpropspagesWinMxBorderColor, cObjProps::ObjProps_Color_Cell(w->BorderColor), 4, 4);
  CPan_Set_PUMatrix_Value(kObjpropspagesWinMxBorderSize, cObjProps::ObjProps_Size_Cell(w->BorderSize), 0, 0);
  CPan_Set_PUMatrix_Value(kObjpropspagesWinMxBorderPat, Pat_Cell(w->BorderPat) > 1 ? 2 : Pat_Cell(w->BorderPat), 0, 0);
  CPan_Set_PUMatrix_Value(kObjpropspagesWinMxFillColor, cObjProps::ObjProps_Color_Cell(w->FillColor), 4, 4);
  CPan_Set_PUMatrix_Value(kObjpropspagesWinMxFillPat, Pat_Cell(w->FillPat), 0, 0);
  CPan_Set_PUMatrix_Value(kMxShadowColor, cObjProps::ObjProps_Color_Cell(w->ShadowColor), 4, 4);
  CPan_Set_PUMatrix_Value(kMxShadowPat, Pat_Cell(w->ShadowPat), 0, 0);
  CPan_Set_PUMatrix_Value(kMxShow, w->Show == NilShort ? 0 : w->Show, 0, 0);
  CPan_Set_Check_State(CtlType_Check, 1, 1, 0,
                       Props()->MixedLock ? Check_Mixed : w->Locked ? Check_On : Check_Off);
  for (int16_t n = 1; n <= 2; ++n) {
    cStr t;
    CPan_Get_EText_Text(n, &t);
    CPan_Set_EText(n, &t);
  }
  ObjPage_Refresh();
}

void cObjAppearCPan::ObjPage_Refresh() {
  const bool fill = Props() && Props()->ObjAppear_Fill_Enabled();
  CPan_Enable_Items(CtlType_PUMatrix, kObjpropspagesWinMxFillColor, kObjpropspagesWinMxFillPat, 0, fill);
  CPan_Enable_Items(CtlType_GFrame, kFillFrame, kFillFrame, 0, fill);
  cObjPropsPageCPan::ObjPage_Refresh();
}

void cObjAppearCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                                             bool aColours) {
  if (aCellNum > 0) {
    if (aNum == kObjpropspagesWinMxBorderColor || aNum == kObjpropspagesWinMxFillColor || aNum == kMxShadowColor)
      return GridDlg_Draw_Color_Cell(aCell, aCellNum);
    if (aNum == kObjpropspagesWinMxFillPat || aNum == kMxShadowPat) return GridDlg_Draw_Pat_Cell(aCell, aCellNum);
    if (aNum == kObjpropspagesWinMxBorderPat) return GridDlg_Draw_Pat_Cell(aCell, aCellNum == 1 ? 1 : 4);
    if (aNum == kObjpropspagesWinMxBorderSize && aCellNum >= 2) return GridDlg_Draw_Size_Cell(aCell, aCellNum);
  }
  cCPan::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aColours);
}

void cObjAppearCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cObjProps *p = Props();
  if (!p) return cCPan::CPan_Edit(aItemType, aItemNum);
  cFormCtrl *w = p->WorkObj;
  if (aItemType == CtlType_Check && aItemNum == 1) {
    p->MixedLock = CPan_Is_Check_Mixed(CtlType_Check, 1);
    if (!p->MixedLock) w->Locked = CPan_Is_Checked(CtlType_Check, 1) ? 1 : 0;
    return;
  }
  if (aItemType != CtlType_PUMatrix) return cCPan::CPan_Edit(aItemType, aItemNum);
  const int16_t c = CPan_Get_PUMatrix_Value(aItemNum);
  switch (aItemNum) {
    case kObjpropspagesWinMxBorderColor: w->BorderColor = cObjProps::ObjProps_Cell_Color(c); break;
    case kObjpropspagesWinMxBorderSize: w->BorderSize = cObjProps::ObjProps_Cell_Size(c); break;
    case kObjpropspagesWinMxBorderPat: w->BorderPat = Cell_Pat(c == 2 ? Gr_Pat_To_MenuItem(13) : c); break;
    case kObjpropspagesWinMxFillColor: w->FillColor = cObjProps::ObjProps_Cell_Color(c); break;
    case kObjpropspagesWinMxFillPat: w->FillPat = Cell_Pat(c); break;
    case kMxShadowColor: w->ShadowColor = cObjProps::ObjProps_Cell_Color(c); break;
    case kMxShadowPat: w->ShadowPat = Cell_Pat(c); break;
    case kMxShow: w->Show = c >= 1 && c <= 3 ? c : NilShort; break;
    default: return cCPan::CPan_Edit(aItemType, aItemNum);
  }
  ObjPage_Refresh();
}

void cObjAppearCPan::CPan_Get_EText_Text(int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  cObjProps *p = Props();
  if (!p || aNum < 1 || aNum > 2) return cCPan::CPan_Get_EText_Text(aNum, aOut);
  const int16_t v = aNum == 1 ? p->WorkObj->ShadowX : p->WorkObj->ShadowY;
  if (v != NilShort) aOut->Str_Set_Short(v);
}

bool cObjAppearCPan::CPan_VDate_EText(int16_t aNum) {
  cObjProps *p = Props();
  if (!p || aNum < 1 || aNum > 2) return true;
  cStr t;
  CPan_Get_EText(aNum, &t);
  int32_t v = 0;
  if (!ObjpropspagesWin_Read(ObjNum_Offset, aNum, t, &v)) return false;
  (aNum == 1 ? p->WorkObj->ShadowX : p->WorkObj->ShadowY) = int16_t(v);
  ObjPage_Refresh();
  return true;
}

bool cObjAppearCPan::CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) {
  cObjProps *p = Props();
  if (!p || aNum < 1 || aNum > 2) return false;
  const int16_t v = cObjProps::ObjProps_Step_Offset(aText, aDir);
  (aNum == 1 ? p->WorkObj->ShadowX : p->WorkObj->ShadowY) = v;
  aText->Str_Set_Short(v);
  *aValue = v;
  ObjPage_Refresh();
  return true;
}

// ---- Styles -----------------------------------------------------------------------------------

void cObjStyleCPan::ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) {
  cObjPropsPageCPan::ObjPage_Set_Dialog(aDlg);
  const int16_t s = cObjProps::ObjProps_Get_BoxStyle(Props()->WorkObj);
  CPan_Set_Checked(CtlType_RButt, 1, 3, 0, false);
  if (s >= 1 && s <= 3) CPan_Set_Checked(CtlType_RButt, s, s, 0, true);
}

void cObjStyleCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (Props() && aItemType == CtlType_RButt && aItemNum >= 1 && aItemNum <= 3) {
    cObjProps::ObjProps_Set_BoxStyle(Props()->WorkObj, aItemNum);
    ObjPage_Refresh();
  }
  cCPan::CPan_Edit(aItemType, aItemNum);
}

// ---- static text ------------------------------------------------------------------------------

void cStaticTextOptCPan::ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) {
  cObjPropsPageCPan::ObjPage_Set_Dialog(aDlg);
  for (int16_t n = 1; n <= 3; ++n) {
    cStr t;
    CPan_Get_EText_Text(n, &t);
    CPan_Set_EText(n, &t);
  }
}

void cStaticTextOptCPan::CPan_Get_EText_Text(int16_t aNum, cStr *aOut) {
  auto *s = Props() ? dynamic_cast<cStaticTextCtrl *>(Props()->WorkObj) : nullptr;
  if (!s) return cCPan::CPan_Get_EText_Text(aNum, aOut);
  if (aNum == 1) s->StaticText_Get_Text(aOut);
  else aOut->Str_Set_Long(aNum == 2 ? s->TextX : s->TextY);
}

bool cStaticTextOptCPan::CPan_VDate_EText(int16_t aNum) {
  auto *s = Props() ? dynamic_cast<cStaticTextCtrl *>(Props()->WorkObj) : nullptr;
  if (!s || aNum < 1 || aNum > 3) return true;
  cStr t;
  CPan_Get_EText(aNum, &t);
  int32_t v = 0;
  if (aNum == 1) s->StaticText_Set_Text(&t);
  else if (!ObjpropspagesWin_Read(ObjNum_TextInset, aNum, t, &v)) return false;
  else (aNum == 2 ? s->TextX : s->TextY) = v;
  return true;
}

// ---- data object ------------------------------------------------------------------------------

void cDataObjCPan::ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) {
  cObjPropsPageCPan::ObjPage_Set_Dialog(aDlg);
  auto *d = dynamic_cast<DBTextCtrl *>(Props()->WorkObj);
  if (!d) return;
  DataObj_Show_Cells();
  CPan_Set_Checked(CtlType_Check, 1, 1, 0, d->Enterable != 0);
  CPan_Show_Items(CtlType_Check, 2, 2, 0, Props()->LabelOffered);
  cStr t;
  CPan_Get_EText_Text(1, &t);
  CPan_Set_EText(1, &t);
}

void cDataObjCPan::DataObj_Show_Cells() {
  cObjProps *p = Props();
  auto *d = dynamic_cast<DBTextCtrl *>(p->WorkObj);
  const ObjFldLayout l = cObjProps::ObjProps_Fld_Layout(int32_t(p->FldList.size()));
  const int16_t cell = int16_t(p->DataObj_Find_Fld(d->FileID, d->FldID));
  CPan_Set_PUMatrix_Value(1, cell, int16_t(l.mRows), int16_t(l.mCols));
  for (int32_t i = 0; i < l.mShown; ++i) CPan_Mark_PUMatrix_Cell(1, int16_t(i + 1), p->FldList[size_t(i)].mUsed);
  if (l.mShown < l.mRows * l.mCols)
    CPan_Enable_PUMatrix_Cells(1, int16_t(l.mShown + 1), int16_t(l.mRows * l.mCols), false);
}

void cDataObjCPan::CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  cObjProps *p = Props();
  aOut->Str_Clear();
  if (aNum != 1 || !p) return cCPan::CPan_Get_PUMatrix_Cell_Text(aNum, aCell, aOut);
  if (aCell < 1 || aCell > int16_t(p->FldList.size())) return;
  const ObjFld &f = p->FldList[size_t(aCell - 1)];
  p->ObjProps_Fld_Text(f.mFileID, f.mFldID, true, aOut);
}

void cDataObjCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cObjProps *p = Props();
  if (!p) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType == CtlType_PUMatrix && aItemNum == 1) {
    p->DataObj_Choose(CPan_Get_PUMatrix_Value(1));
    CPan_Set_Checked(CtlType_Check, 2, 2, 0, p->LabelChecked);
    return;
  }
  if (aItemType == CtlType_Check && aItemNum == 1) {
    if (auto *d = dynamic_cast<DBTextCtrl *>(p->WorkObj)) d->DBTextCtrl_Set_Enterable(d->Enterable ? 0 : 1);
  } else if (aItemType == CtlType_Check && aItemNum == 2) {
    p->LabelChecked = CPan_Is_Checked(CtlType_Check, 2);
  }
  cCPan::CPan_Edit(aItemType, aItemNum);
}

void cDataObjCPan::CPan_Get_EText_Text(int16_t aNum, cStr *aOut) {
  if (aNum != 1 || !Props()) return cCPan::CPan_Get_EText_Text(aNum, aOut);
  aOut->Str_Set_Long(Props()->TabOrder);
}

bool cDataObjCPan::CPan_VDate_EText(int16_t aNum) {
  if (aNum != 1 || !Props()) return true;
  cStr t;
  CPan_Get_EText(1, &t);
  Props()->DataObj_Set_TabOrder(&t);
  return true;
}

bool cDataObjCPan::CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) {
  if (aNum != 1 || !Props()) return false;
  Props()->DataObj_Step_TabOrder(aDir);
  aText->Str_Set_Long(Props()->TabOrder);
  *aValue = Props()->TabOrder;
  return true;
}

// ---- image ------------------------------------------------------------------------------------

void cImageSizeCPan::ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) {
  cObjPropsPageCPan::ObjPage_Set_Dialog(aDlg);
  if (!dynamic_cast<cImageCtrl *>(Props()->WorkObj)) return;
  ObjPage_Refresh();
}

void cImageSizeCPan::ObjPage_Refresh() {
  cObjProps *p = Props();
  if (!p) return;
  CPan_Set_Checked(CtlType_Check, 1, 1, 0, p->KeepProportion);
  for (int16_t n = 1; n <= 2; ++n) {
    cStr t;
    CPan_Get_EText_Text(n, &t);
    CPan_Set_EText(n, &t);
  }
  CPan_Enable_Items(CtlType_Butt, 1, 1, 0, ObjpropspagesWin_Has_Picture_On_Scrap());
  cObjPropsPageCPan::ObjPage_Refresh();
}

// Paste Image follows the clipboard whenever the page is drawn.
void cImageSizeCPan::Util_Draw_Content() {
  CPan_Enable_Items(CtlType_Butt, 1, 1, 0, ObjpropspagesWin_Has_Picture_On_Scrap());
  cObjPropsPageCPan::Util_Draw_Content();
}

void cImageSizeCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cObjProps *p = Props();
  auto *img = p ? dynamic_cast<cImageCtrl *>(p->WorkObj) : nullptr;
  if (!img) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType == CtlType_Check && aItemNum == 1) {
    p->KeepProportion = !p->KeepProportion;
    return;
  }
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (!CurUtil_Can_Leave()) return;
  CurUtil_Leave();
  if (aItemNum == 1 && img->mPict) Pict_Get_Scrap(img->mPict, true, -1);
  else if (aItemNum == 2) p->Image_Original_Size();
  else if (aItemNum == 3 && img->mPict) Pict_Import_File(img->mPict);
  ObjPage_Refresh();
}

void cImageSizeCPan::CPan_Get_EText_Text(int16_t aNum, cStr *aOut) {
  if (!Props() || aNum < 1 || aNum > 2) return cCPan::CPan_Get_EText_Text(aNum, aOut);
  aOut->Str_Set_Short(aNum == 1 ? Props()->ImgHeight : Props()->ImgWidth);
}

bool cImageSizeCPan::CPan_VDate_EText(int16_t aNum) {
  if (!Props() || aNum < 1 || aNum > 2) return true;
  cStr t;
  CPan_Get_EText(aNum, &t);
  int32_t v = 0;
  if (!ObjpropspagesWin_Read(ObjNum_ImgSize, aNum, t, &v)) return false;
  Props()->ImageSize_Set(aNum, int16_t(v));
  ObjPage_Refresh();
  return true;
}

bool cImageSizeCPan::CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) {
  if (!Props() || aNum < 1 || aNum > 2) return false;
  const int16_t now = aNum == 1 ? Props()->ImgHeight : Props()->ImgWidth;
  Props()->ImageSize_Set(aNum, int16_t(aDir == Step_Up ? now + 1 : now - 1));
  const int16_t v = aNum == 1 ? Props()->ImgHeight : Props()->ImgWidth;
  aText->Str_Set_Short(v);
  *aValue = v;
  ObjPage_Refresh();
  return true;
}

// ---- table Styles ---------------------------------------------------------------------------

namespace {
enum : int16_t { kTblTitleFill = 1, kTblTitlePat = 2, kTblVColor = 3, kTblHColor = 4 };
}  // namespace

void cTableStyleCPan::ObjPage_Set_Dialog(cObjPropsPnlCPan *aDlg) {
  cObjPropsPageCPan::ObjPage_Set_Dialog(aDlg);
  cObjProps *p = Props();
  cTableCtrl *t = p->ObjProps_Table();
  if (!t) return;
  for (int16_t k = 0; k < 5; ++k)
    CPan_Set_Check_State(CtlType_Check, int16_t(k + 1), int16_t(k + 1), 0,
                         !p->SameFlag[k] ? Check_Mixed : *cObjProps::TableStyle_Flag_Field(t, k) ? Check_On : Check_Off);
  CPan_Set_Checked(CtlType_RButt, 1, 3, 0, false);
  if (t->BoxStyle >= 1 && t->BoxStyle <= 3) CPan_Set_Checked(CtlType_RButt, t->BoxStyle, t->BoxStyle, 0, true);
  CPan_Set_PUMatrix_Value(kTblTitleFill, cObjProps::ObjProps_Color_Cell(t->TitleFillColor), 4, 4);
  CPan_Set_PUMatrix_Value(kTblTitlePat, Pat_Cell(t->TitleFillPat), 0, 0);
  CPan_Set_PUMatrix_Value(kTblVColor, cObjProps::ObjProps_Color_Cell(t->VLineColor), 4, 4);
  CPan_Set_PUMatrix_Value(kTblHColor, cObjProps::ObjProps_Color_Cell(t->HLineColor), 4, 4);
  for (int16_t n = 1; n <= 2; ++n) {
    cStr txt;
    CPan_Get_EText_Text(n, &txt);
    CPan_Set_EText(n, &txt);
  }
  ObjPage_Refresh();
}

void cTableStyleCPan::ObjPage_Refresh() {
  cObjProps *p = Props();
  cTableCtrl *t = p ? p->ObjProps_Table() : nullptr;
  if (!t) return;
  const bool titles = t->ShowTitles != 0;
  CPan_Enable_Items(CtlType_EText, 1, 1, 0, titles);
  CPan_Enable_Items(CtlType_Check, 2, 2, 0, titles);
  CPan_Enable_Items(CtlType_Check, 5, 5, 0, titles);
  CPan_Enable_Items(CtlType_Butt, 1, 1, 0, titles);
  CPan_Enable_Items(CtlType_PUMatrix, kTblTitleFill, kTblTitlePat, 0, titles && !t->UseAppFill);
  CPan_Enable_Items(CtlType_PUMatrix, kTblVColor, kTblVColor, 0, t->VLines != 0);
  CPan_Enable_Items(CtlType_PUMatrix, kTblHColor, kTblHColor, 0, t->HLines != 0);
  t->mTitleTInfo = p->TitleTInfo;
  t->mSumTInfo = p->SumTInfo;
  cObjPropsPageCPan::ObjPage_Refresh();
}

void cTableStyleCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell,
                                              int16_t aCellNum, bool aColours) {
  if (aCellNum > 0 && aNum != kTblTitlePat) return GridDlg_Draw_Color_Cell(aCell, aCellNum);
  if (aCellNum > 0) return GridDlg_Draw_Pat_Cell(aCell, aCellNum);
  cCPan::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aColours);
}

void cTableStyleCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cObjProps *p = Props();
  cTableCtrl *t = p ? p->ObjProps_Table() : nullptr;
  if (!t) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType == CtlType_Butt && (aItemNum == 1 || aItemNum == 2)) {
    TInfo copy = aItemNum == 1 ? p->TitleTInfo : p->SumTInfo;
    if (Text_Attr_Dialog(&copy, 1)) (aItemNum == 1 ? p->TitleTInfo : p->SumTInfo) = copy;
  } else if (aItemType == CtlType_Check && aItemNum >= 1 && aItemNum <= 5) {
    p->TableStyle_Set_Flag(int16_t(aItemNum - 1), CPan_Is_Checked(CtlType_Check, aItemNum));
  } else if (aItemType == CtlType_RButt && aItemNum >= 1 && aItemNum <= 3) {
    t->BoxStyle = aItemNum;
  } else if (aItemType == CtlType_PUMatrix) {
    const int16_t c = CPan_Get_PUMatrix_Value(aItemNum);
    if (aItemNum == kTblTitleFill) t->TitleFillColor = cObjProps::ObjProps_Cell_Color(c);
    else if (aItemNum == kTblTitlePat) t->TitleFillPat = Cell_Pat(c);
    else if (aItemNum == kTblVColor) t->VLineColor = cObjProps::ObjProps_Cell_Color(c);
    else if (aItemNum == kTblHColor) t->HLineColor = cObjProps::ObjProps_Cell_Color(c);
  } else {
    return cCPan::CPan_Edit(aItemType, aItemNum);
  }
  ObjPage_Refresh();
}

void cTableStyleCPan::CPan_Get_EText_Text(int16_t aNum, cStr *aOut) {
  cObjProps *p = Props();
  cTableCtrl *t = p ? p->ObjProps_Table() : nullptr;
  aOut->Str_Clear();
  if (!t || aNum < 1 || aNum > 2) return cCPan::CPan_Get_EText_Text(aNum, aOut);
  if (aNum == 1 && t->TitleHeight != NilShort) aOut->Str_Set_Short(t->TitleHeight);
  if (aNum == 2 && !p->MixedRowHeight) aOut->Str_Set_Long(t->RowHeight);
}

bool cTableStyleCPan::CPan_VDate_EText(int16_t aNum) {
  cObjProps *p = Props();
  cTableCtrl *t = p ? p->ObjProps_Table() : nullptr;
  if (!t || aNum < 1 || aNum > 2) return true;
  cStr txt;
  CPan_Get_EText(aNum, &txt);
  // An empty field of a mixed value leaves the tables' own.
  if (txt.Str_Is_Empty() && (aNum == 1 ? t->TitleHeight == NilShort : p->MixedRowHeight)) return true;
  int32_t v = 0;
  if (aNum == 1 && !ObjpropspagesWin_Read(ObjNum_TitleHth, aNum, txt, &v)) return false;
  if (aNum == 1) t->TitleHeight = int16_t(v);
  else p->TableStyle_Set_RowHeight(&txt);
  cStr shown;
  CPan_Get_EText_Text(aNum, &shown);
  CPan_Set_EText(aNum, &shown);
  ObjPage_Refresh();
  return true;
}

bool cTableStyleCPan::CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) {
  cObjProps *p = Props();
  cTableCtrl *t = p ? p->ObjProps_Table() : nullptr;
  if (!t || aNum < 1 || aNum > 2) return false;
  if (aNum == 2) {
    p->TableStyle_Step_RowHeight(aText, aDir, aText);
    *aValue = t->RowHeight;
  } else {
    p->TableStyle_Step_TitleHeight(aText, aDir, aText);
    *aValue = t->TitleHeight;
  }
  ObjPage_Refresh();
  return true;
}

// ---- Text Attributes ------------------------------------------------------------------------

void cObjTextCPan::ObjText_Setup(cObjPropsPnlCPan *aDlg) {
  mDlg = aDlg;
  if (aDlg && aDlg->mProps.HasTextPage) FmtCPan_Set_Style(aDlg->mProps.TextStyle);
}

void cObjTextCPan::FmtCPan_Get_Sample_Text(cStr *aOut) {
  if (!aOut->Str_Get_StrList_Item(7, 3628, 9)) cFmtCPan::FmtCPan_Get_Sample_Text(aOut);
}

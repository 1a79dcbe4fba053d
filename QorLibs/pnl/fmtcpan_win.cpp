// The format panel and the "Text Attributes" dialog (see the header).
#include "fmtcpan.h"

#include <windows.h>

#include <algorithm>

#include "grshape.h"
#include "grstate.h"
#include "look3d.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "pnllists.h"
#include "pumatrix.h"
#include "recentfonts.h"
#include "rectpt.h"
#include "sysfonttbl.h"
#include "te.h"
#include "uwnd.h"

namespace {

constexpr int16_t kSampleStr = 9;          // the sample text in the panel's own string list
constexpr int16_t kSepItem = 3;
const int16_t kStyleBits[] = {1, 2, 4};    // bold, italic, underline: style cells 2 to 4

cFmtCPan *gCurrent = nullptr;

void Mark_Cell(void *aPanel, int16_t aMatrix, int16_t aCell, bool aMarked) {
  static_cast<cFmtCPan *>(aPanel)->CPan_Mark_PUMatrix_Cell(aMatrix, aCell, aMarked);
}

void Send(void *aPanel, const TInfo &aStyle) {
  auto *p = static_cast<cFmtCPan *>(aPanel);
  p->mStyle = aStyle;
  p->FmtCPan_Draw_Sample();
}

// The style cell shown in the closed box: plain, or the first set bit.
int16_t Style_Cell(int8_t aStyle) {
  if (aStyle == TIKeep_Style) return 0;
  for (int16_t i = 0; i < 3; ++i)
    if (aStyle & kStyleBits[i]) return static_cast<int16_t>(i + 2);
  return 1;
}

}  // namespace

void cFmtCPan::Obj_Init() {
  cCPan::Obj_Init();
  mStyle = TInfo_Make_Keep();
  mStyle.TExtra = 0;
}

void cFmtCPan::Obj_Dispose() {
  if (gCurrent == this) gCurrent = nullptr;
  if (mFmt) mFmt->Obj_Dispose();
  mFmt = nullptr;
  cCPan::Obj_Dispose();
}

ErrCd cFmtCPan::CPan_Load_Res(int16_t aResID) {
  ErrCd err = cCPan::CPan_Load_Res(aResID);
  if (!mFmt) {
    mFmt = static_cast<cFmtPalMenu *>(FmtMenu_Create(new cFmtPalMenu));
    mFmt->mPanel = this;
    mFmt->mHooks = {Mark_Cell, Send};
  }
  int16_t fonts = static_cast<int16_t>(std::clamp<int>(Font_Count() + Font_Recent_Menu_Size(), 1, FmtPal_Font_Items));
  CPan_Set_PUMatrix_Value(FmtMx_Font, CPan_Get_PUMatrix_Value(FmtMx_Font), fonts, 1);
  return err;
}

int16_t cFmtCPan::Font_Separator() const {
  int16_t n = Font_Recent_Menu_Size();
  return n > 0 && n < FmtPal_Font_Items ? n : 0;
}

// ---- showing a style ------------------------------------------------------------

void cFmtCPan::FmtCPan_Show_Style(const TInfo &aStyle) {
  if (!mFmt) return;
  mFmt->FmtMenu_Merge(aStyle, nullptr, true);
  mStyle = mFmt->mStyle;
  Show_Cells();
  FmtCPan_Draw_Sample();
}

void cFmtCPan::FmtCPan_Set_Style(const TInfo &aStyle) {
  if (mFmt && mFmt->mHasValue) mFmt->FmtMenu_Reset();
  FmtCPan_Show_Style(aStyle);
}

void cFmtCPan::Show_Cells() {
  CPan_Enable_PUMatrix_Cells(FmtMx_Align, FmtCPan_Align_Separator, FmtCPan_Align_Separator, false);
  if (int16_t sep = Font_Separator()) CPan_Enable_PUMatrix_Cells(FmtMx_Font, sep, sep, false);
  CPan_Set_PUMatrix_Value(FmtMx_Font, mStyle.TFont == TIKeep_Font ? 0 : mFmt->mCurFontItem, 0, 0);
  CPan_Set_PUMatrix_Value(FmtMx_Size, FmtMenu_Size_To_Item(mStyle.TSize), 0, 0);
  CPan_Set_PUMatrix_Value(FmtMx_Style, Style_Cell(mStyle.TStyle), 0, 0);
  CPan_Set_PUMatrix_Value(FmtMx_Align, FmtMenu_Align_To_Item(mStyle.TAlignment), 0, 0);
  CPan_Set_PUMatrix_Value(FmtMx_Leading, FmtMenu_Leading_To_Item(mStyle.TLeading), 0, 0);
  CPan_Set_PUMatrix_Value(FmtMx_Color, FmtMenu_Color_To_Item(mStyle.TColor), 0, 0);
  // The closed boxes' texts follow the style, not only the value.
  CPan_Draw_Item_Range(CtlType_PUMatrix, FmtMx_Font, FmtMx_Color, 0);
}

// ---- choices ------------------------------------------------------------------------

void cFmtCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_PUMatrix || !mFmt) return cCPan::CPan_Edit(aItemType, aItemNum);
  int16_t cell = CPan_Get_PUMatrix_Value(aItemNum);
  int16_t sep = aItemNum == FmtMx_Font ? Font_Separator() : 0;
  if (sep) CPan_Enable_PUMatrix_Cells(FmtMx_Font, sep, sep, true);
  mFmt->FmtMenu_Do_Cmd(aItemNum, cell);
  mStyle = mFmt->mStyle;
  Show_Cells();
  FmtCPan_Draw_Sample();
}

// ---- cells ------------------------------------------------------------------------------

void cFmtCPan::CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  aOut->Str_Clear();
  if (aNum == FmtMx_Font) {
    int16_t other = FmtPal_Font_Items;
    if (aCell == other) {
      aOut->Str_Get_StrList_Item(UIDef_MxSL, mItems.Item_I16(CtlType_PUMatrix, aNum, PUMxOff_CellList), 1);
      if (mStyle.TFont != TIKeep_Font && FontMenu_Font_To_Item(mStyle.TFont, 32000, true) >= other) {
        cStr name;
        Font_Get_Name(mStyle.TFont, &name);
        aOut->Str_Append_CStr(" (")->Str_Append(&name)->Str_Append_CStr(")");
      }
      return;
    }
    int16_t id = FontMenu_Item_To_Font(aCell);
    if (id == -1) aOut->Str_Get_StrList_Item(7, PUMenu_Str_List, kSepItem);
    else if (id > 0) Font_Get_Name(id, aOut);
    return;
  }
  cCPan::CPan_Get_PUMatrix_Cell_Text(aNum, aCell, aOut);
  if (aNum == FmtMx_Size && aCell == FmtMenu_Size_Other && mStyle.TSize != TIKeep_Size &&
      FmtMenu_Size_To_Item(mStyle.TSize) == FmtMenu_Size_Other) {
    cStr n;
    n.Str_Append_Long(mStyle.TSize);
    aOut->Str_Append_CStr(" (")->Str_Append(&n)->Str_Append_CStr(")");
  }
}

void cFmtCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                                       bool aColours) {
  if (aNum == FmtMx_Color && aCellNum > 0) {
    Rect r = aCell;
    Rect_Inset(&r, 2, 2);
    Gr_Set_Color(Gr_Index_To_Color(Gr_MenuItem_To_Color(aCellNum)));
    Gr_Paint_Rect(r);
    Gr_Set_Color(RGB(0, 0, 0));
    Gr_Frame_Rect(r);
    return;
  }
  if (aNum == FmtMx_Style && !aColours && aCellNum > 1 && mStyle.TStyle != TIKeep_Style) {
    // The closed box names every set bit.
    cStr text, name;
    for (int16_t i = 0; i < 3; ++i) {
      if (!(mStyle.TStyle & kStyleBits[i])) continue;
      cCPan::CPan_Get_PUMatrix_Cell_Text(aNum, static_cast<int16_t>(i + 2), &name);
      if (!text.Str_Is_Empty()) text.Str_Append_CStr(",");
      text.Str_Append(&name);
    }
    cPUMatrix mx;
    mx.PUMatrix_Init(mItems, aRec);
    mx.mCellW = CPan_Get_PUMatrix_Cell_Width(aNum);
    mx.PUMatrix_Draw_Cell(&text, aCell, aCellNum, aColours);
    return;
  }
  cCPan::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aColours);
}

// ---- the sample --------------------------------------------------------------------------

void cFmtCPan::FmtCPan_Get_Sample_Text(cStr *aOut) { aOut->Str_Get_StrList_Item(7, mResID, kSampleStr); }

void cFmtCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  if (aNum != 1) return cCPan::CPan_Draw_User(aRec, aNum);
  Rect box = mItems.Get_Rect(aRec, CtlOff_Rect);
  Look3D_Draw_Inset_Box(&box, true, false);
  // Fields the style keeps are drawn with the plain defaults.
  TInfo t = mStyle;
  if (t.TFont == TIKeep_Font) t.TFont = 1;
  if (t.TSize == TIKeep_Size) t.TSize = 8;
  if (t.TStyle == TIKeep_Style) t.TStyle = 0;
  if (t.TColor == TIKeep_Color) t.TColor = 0;
  if (t.TAlignment == TIKeep_Align) t.TAlignment = 0;
  if (t.TVAlign == TIKeep_VAlign) t.TVAlign = 1;
  if (t.TLeading == TIKeep_Leading) t.TLeading = 1;
  Gr_Set_Color(t.TColor == 1 ? RGB(0, 0, 0) : RGB(255, 255, 255));
  Gr_Paint_Rect(box);
  cStr text;
  FmtCPan_Get_Sample_Text(&text);
  EInfo e = EInfo_Make(t, 1, 3, 1, 0, true, false, TE_Screen_Measure());
  TE_Draw_Text(t, e, box, box, &text, true);
}

void cFmtCPan::FmtCPan_Draw_Sample() { CPan_Draw_Item_Range(CtlType_User, 1, 1, 0); }

// ---- the dialog ------------------------------------------------------------------------------

bool Text_Attr_Dialog(TInfo *aStyle, int16_t aHelpNum) {
  if (!CurUtil_Can_Leave()) return false;
  auto *pan = new cFmtCPan;
  cCPan *panels[2] = {nullptr, pan};
  cUWnd *w = PnlDlg_Open(FmtCPan_TextAttrWnd, panels, 2, 0);
  if (!w) return false;
  if (w->UWnd_Get_Util(2) != pan) {
    w->Obj_Dispose();
    return false;
  }
  if (aHelpNum == 0)
    if (auto *page = dynamic_cast<cCPan *>(w->UWnd_Get_Util(1))) page->CPan_Show_Items(CtlType_PunchB, 1, 2, 0, false);
  pan->FmtCPan_Show_Style(*aStyle);
  gCurrent = pan;
  wModalResult = 0;
  Wnd_Run_Modal(w);
  bool ok = wModalResult == 1;
  if (ok) *aStyle = pan->mStyle;
  gCurrent = nullptr;
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  return ok;
}

cFmtCPan *Text_Attr_Current_Panel() { return gCurrent; }

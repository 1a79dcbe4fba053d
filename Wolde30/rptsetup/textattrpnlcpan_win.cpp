// The Text Attributes dialog (see textattrdlg.h).
#include <windows.h>

#include "applog.h"
#include "imsrpt.h"
#include "str.h"
#include "textattrdlg.h"
#include "uwnd.h"
#include "watch.h"
#include "wnd.h"

namespace {

cTextAttrPnlCPan *gTextattrpnlcpanWinOpen = nullptr;

// The report goes (deleted, or with its document): the dialog goes first,
// as by Cancel, holding nothing of it.
void Rpt_Gone(void *aDlg, const void *, uint32_t, int16_t aEvt) {
  if (aEvt == WatchEvt_Gone) TextAttr_Close_For(static_cast<cTextAttrPnlCPan *>(aDlg)->mRpt);
}

// The fields of a change the style panel shows; the others keep the area's.
void Merge(const TInfo &aShown, TInfo *aInto) {
  if (aShown.TFont != TIKeep_Font) aInto->TFont = aShown.TFont;
  if (aShown.TSize != TIKeep_Size) aInto->TSize = aShown.TSize;
  if (aShown.TStyle != TIKeep_Style) aInto->TStyle = aShown.TStyle;
  if (aShown.TAlignment != TIKeep_Align) aInto->TAlignment = aShown.TAlignment;
  if (aShown.TVAlign != TIKeep_VAlign) aInto->TVAlign = aShown.TVAlign;
  if (aShown.TLeading != TIKeep_Leading) aInto->TLeading = aShown.TLeading;
  if (aShown.TColor != TIKeep_Color) aInto->TColor = aShown.TColor;
}

}  // namespace

bool cTextAttrPnlCPan::PnlCPan_Apply() {
  if (!PnlCPan_VDate_Alert(0) || !mRpt) return false;
  bool changed = mModel.TextAttr_Apply(mRpt);
  int32_t n[2] = {changed, mModel.mDataChanged};
  AppLog_Line_Nums("text attributes applied ", 2, n);
  return true;
}

void cTextAttrPnlCPan::PnlCPan_Close() {
  Watch_Drop(this);
  if (gTextattrpnlcpanWinOpen == this) gTextattrpnlcpanWinOpen = nullptr;
  cPnlCPan::PnlCPan_Close();
}

void cTextAttrCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cFmtCPan::CPan_Edit(aItemType, aItemNum);
  cTextAttr &m = mDlg->mModel;
  if (m.mCurLine >= 1 && m.mCurLine <= 6) Merge(mStyle, &m.mStyles[m.mCurLine]);
}

void cTextAttrTabl::Tabl_Get_Cell_Text(int16_t, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  cStr t;
  if (aLine >= 1 && aLine <= 6) t.Str_Get_StrList_Item(6, TextAttr_AreaList, aLine);
  if (aSize > 0) t.Str_To_ANSI(aOut, aSize);
}

// The area whose line is current is the one the style panel shows and
// edits, however the line became current: a click, or Up and Down.
void cTextAttrTabl::TextAttrTabl_Show_Area(int16_t aLine) {
  cTextAttr &m = mDlg->mModel;
  if (aLine < 1 || aLine > 6) return;
  m.mCurLine = aLine;
  mDlg->mFmt->FmtCPan_Set_Style(m.mStyles[aLine]);
}

void cTextAttrTabl::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) { TextAttrTabl_Show_Area(aLine); }

bool cTextAttrTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (!cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine)) return false;
  TextAttrTabl_Show_Area(aLine);
  return true;
}

cUWnd *TextAttr_Open(cIMSRpt *aRpt, int16_t aArea, int16_t aSelType) {
  if (!aRpt || gTextattrpnlcpanWinOpen || !CurUtil_Can_Leave()) return nullptr;
  Pnl_Init();
  auto *dlg = new cTextAttrPnlCPan;
  auto *fmt = new cTextAttrCPan;
  auto *tabl = new cTextAttrTabl;
  cUtil *utils[3] = {dlg, fmt, tabl};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, TextAttr_ResID, utils, 3);
  if (!w) return nullptr;
  w->mDisposeOnClose = 1;
  dlg->mRpt = aRpt;
  dlg->mFmt = fmt;
  dlg->mTabl = tabl;
  fmt->mDlg = dlg;
  tabl->mDlg = dlg;
  dlg->mModel.TextAttr_Fill(aRpt, aArea ? aArea : TextAttr_Area_Of_SelType(aSelType));
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  gTextattrpnlcpanWinOpen = dlg;
  Watch_Add(dlg, aRpt, 0, Rpt_Gone);
  tabl->Tabl_Set_Lines(6);
  tabl->Tabl_Select_Cell(1, 1, dlg->mModel.mCurLine, false);
  fmt->FmtCPan_Set_Style(dlg->mModel.mStyles[dlg->mModel.mCurLine]);
  return w;
}

cTextAttrPnlCPan *TextAttr_Open_Panel() { return gTextattrpnlcpanWinOpen; }

void TextAttr_Close_For(cIMSRpt *aRpt) {
  if (!gTextattrpnlcpanWinOpen || gTextattrpnlcpanWinOpen->mRpt != aRpt) return;
  cTextAttrPnlCPan *dlg = gTextattrpnlcpanWinOpen;
  gTextattrpnlcpanWinOpen = nullptr;
  Watch_Drop(dlg);
  if (dlg->mWnd) dlg->cPnlCPan::PnlCPan_Close();
}

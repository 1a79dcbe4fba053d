// The Header/Footer Cell Attributes window (see the header).
#include "hdrftrattrcpan.h"

#include "hdrftrattr.h"
#include "hdrftrcpan.h"
#include "pnldlg.h"
#include "uwnd.h"

void cHdrFtrAttrPnlCPan::Util_Will_Show() {
  cStr title;
  if (mWnd && title.Str_Get_StrList_Item(7, mResID, HdrFtrAttr_TitleItem)) mWnd->Wnd_Set_Title(&title);
  cPnlCPan::Util_Will_Show();
}

// Help goes by the text-attributes panel, whose definition names the topic.
int16_t cHdrFtrAttrPnlCPan::PnlCPan_Get_HlpID(int16_t aPage) {
  return mFmtPan ? mFmtPan->mResID : cPnlCPan::PnlCPan_Get_HlpID(aPage);
}

bool cHdrFtrAttrPnlCPan::HdrFtrAttr_Setup(cHdrFtrCellCPan *aCellPan, int16_t aCol, int32_t aRow) {
  mCellPan = aCellPan;
  mHdrFtr = aCellPan ? aCellPan->mHdrFtr : nullptr;
  if (!mHdrFtr || !mFmtPan) return false;
  mCol = aCol;
  mRow = aRow;
  mFooter = aCellPan->mFooter;
  if (!HdrFtrAttr_Get_Style(mHdrFtr, aCol, aRow, mFooter != 0, &mStyle)) return false;
  mFmtPan->FmtCPan_Show_Style(mStyle);
  mPending = 1;
  return true;
}

bool cHdrFtrAttrPnlCPan::PnlCPan_Apply() {
  if (mPending && mHdrFtr && mFmtPan) {
    mPending = 0;
    // Fields the panel leaves at keep keep the cell's own values.
    HdrFtrAttr_Set_Style(mHdrFtr, mCol, mRow, mFooter != 0, mFmtPan->mStyle);
  }
  return cPnlCPan::PnlCPan_Apply();
}

void cHdrFtrAttrPnlCPan::PnlCPan_Close() {
  cPnlCPan::PnlCPan_Close();
  if (mCellPan) mCellPan->HdrFtrCell_Refresh();
}

cUWnd *HdrFtrAttr_Open(cHdrFtrAttrPnlCPan *aPanel, cHdrFtrCellCPan *aCellPan, int16_t aCol, int32_t aRow) {
  cFmtCPan *fmt = aPanel->HdrFtrAttr_New_FmtPan();
  cCPan *panels[2] = {aPanel, fmt};
  cUWnd *w = PnlDlg_Open(HdrFtrAttr_ResID, panels, 2, 0);
  if (!w) return nullptr;
  if (w->UWnd_Get_Util(1) != aPanel || w->UWnd_Get_Util(2) != fmt) {
    if (w->mHWnd) Wnd_Close(w);
    w->Obj_Dispose();
    return nullptr;
  }
  aPanel->mFmtPan = fmt;
  if (!aPanel->HdrFtrAttr_Setup(aCellPan, aCol, aRow)) {
    aPanel->mCellPan = nullptr;
    if (w->mHWnd) Wnd_Close(w);
    w->Obj_Dispose();
    return nullptr;
  }
  return w;
}

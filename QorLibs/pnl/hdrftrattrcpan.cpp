// The Header/Footer Cell Attributes window (see the header).
#include "hdrftrattrcpan.h"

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
  if (!mHdrFtr || !mFmtPan || aCol < 0 || aCol > 2 || aRow < 1) return false;
  mCol = aCol;
  mRow = aRow;
  mFooter = aCellPan->mFooter;
  // A line past the column's rows shows the style a new cell gets; the row
  // itself is made only when the style is applied, so Cancel adds nothing.
  HdrFtrItem item{};
  const cStr *text = nullptr;
  if (!mHdrFtr->HdrFtr_Get_Item(aRow, aCol, mFooter != 0, &item, &text)) {
    item = HdrFtr_Make_Item(aCol, HFItem_Blank, nullptr);
    HdrFtrDlg_Convert_New_Row(mHdrFtr, true, &item);
  }
  mStyle = item.mTInfo;
  mFmtPan->FmtCPan_Show_Style(mStyle);
  mPending = 1;
  return true;
}

bool cHdrFtrAttrPnlCPan::PnlCPan_Apply() {
  if (mPending && mHdrFtr && mFmtPan) {
    mPending = 0;
    const bool footer = mFooter != 0;
    const bool fresh = mRow > mHdrFtr->HdrFtr_Num_Rows(mCol, footer);
    HdrFtrItem item{};
    if (mHdrFtr->HdrFtr_Get_Item_Or_Add(mRow, mCol, footer, &item)) {
      HdrFtrDlg_Convert_New_Row(mHdrFtr, fresh, &item);
      // Fields the panel leaves at keep keep the cell's own values.
      TInfo_Apply_Change_NoMap(mFmtPan->mStyle, &item.mTInfo);
      mHdrFtr->HdrFtr_Update_Item(mRow, footer, item);
    }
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

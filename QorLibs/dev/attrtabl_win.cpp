// The attribute window and the sheet base (see attrtabl.h).
#include "attrtabl.h"

#include "msgloop.h"
#include "pnldlg.h"
#include "str.h"
#include "uidef.h"
#include "uwnd.h"
#include "wnd.h"

void cAttrWndCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemNum == 1) {
    if (!CurUtil_Can_Leave()) return;
    auto *sheet = mWnd ? dynamic_cast<cAttrTabl *>(mWnd->UWnd_Get_Util(2)) : nullptr;
    if (sheet && !sheet->AttrTabl_Apply()) return;
  } else if (aItemNum != 2) {
    return;
  }
  wModalResult = aItemNum;
  if (mWnd) mWnd->Wnd_Close_Cmd();
}

void cAttrTabl::Util_Will_Show() {
  cTablPnl::Util_Will_Show();
  mLabelKind = UIDef_StrL;
  AttrTabl_Setup();
  Tabl_Sync_SBar(false);
}

void cAttrTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize < 1) return;
  aOut[0] = 0;
  if (aSector != 1 || !mLabelList) return;
  cStr label;
  label.Str_Get_StrList_Item(mLabelKind, mLabelList, aLine);
  label.Str_To_ANSI(aOut, aSize);
}

cUWnd *AttrWnd_Open(cAttrTabl *aSheet) {
  Pnl_Init();
  auto *pan = new cAttrWndCPan;
  cUtil *utils[2] = {pan, aSheet};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, AttrWnd_ResID, utils, 2);
  if (!w) return nullptr;
  w->mDisposeOnClose = 1;
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  if (aSheet->mNumLines > 0) aSheet->Tabl_Edit_Cell(2, 1, 1);
  return w;
}

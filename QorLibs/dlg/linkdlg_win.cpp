// The Hyperlink Properties dialog.
#include "linkdlg.h"

#include "fileinfo.h"
#include "teinfo.h"
#include "filepkg.h"
#include "linkwin.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "wnd.h"

void cLinkCPan::Obj_Dispose() {
  Disp_Obj(mLink);
  mLink = nullptr;
  cCPan::Obj_Dispose();
}

void cLinkCPan::Util_Will_Show() {
  cCPan::Util_Will_Show();
  if (!mLink) return;
  // A link without a name shows an empty Name box: had it shown the
  // address, a new address typed beside it would leave the old one behind
  // as the name.
  CPan_Set_EText(LinkDlg_Name, &mLink->mName);
  CPan_Set_EText(LinkDlg_Path, &mLink->mPath);
  CPan_Focus_EText(mSelectName ? LinkDlg_Name : LinkDlg_Path, 0, 32000);
}

void cLinkCPan::LinkCPan_Take_Fields() {
  if (!mLink) return;
  cStr name, path;
  CPan_Get_EText(LinkDlg_Name, &name);
  CPan_Get_EText(LinkDlg_Path, &path);
  mLink->Link_Set_Name(&name);
  mLink->Link_Set_Path(&path);
}

void cLinkCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  switch (aItemNum) {
    case LinkDlgButt_OK:
      LinkCPan_Take_Fields();
      if (mTarget && mLink) {
        mTarget->Link_Set_Name(&mLink->mName);
        mTarget->Link_Set_Path(&mLink->mPath);
      }
      break;
    case LinkDlgButt_Cancel:
      if (mWnd) Wnd_Close(mWnd);
      return;
    case LinkDlgButt_Launch:
      LinkCPan_Take_Fields();
      if (mLink && !Link_Launch(mLink, false)) CPan_Focus_EText(LinkDlg_Path, 0, 32000);
      return;
    case LinkDlgButt_Browse: {
      cFileInfo *file = FilePkg_Ask_Open_FileInfo(7, false);
      if (!file) return;
      cStr path;
      path.Str_Set_WStr(FileInfo_Get_Path(file));
      Disp_Obj(file);
      CPan_Set_EText(LinkDlg_Path, &path);
      CPan_Focus_EText(LinkDlg_Path, 0, 32000);
      LinkCPan_Take_Fields();
      return;
    }
    default: return;
  }
  cCPan::CPan_Edit(aItemType, aItemNum);
}

bool Link_Edit(cLink *aLink, bool aSelectName) {
  if (!aLink) return false;
  auto *panel = new cLinkCPan;
  panel->mLink = aLink->Link_Clone();
  panel->mTarget = aLink;
  panel->mSelectName = aSelectName;
  if (!panel->mLink) {
    Disp_Obj(panel);
    return false;
  }
  return PnlDlg_Run(LinkDlg_ResID, panel, 1) == LinkDlgButt_OK;
}

void cLinkCPan::CPan_Adjust_EText_TInfo(int16_t, TEInfo *aInOut) { aInOut->mEInfo.BrkType = 0; }

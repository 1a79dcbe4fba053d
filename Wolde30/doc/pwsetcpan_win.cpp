#include "pwsetcpan.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "applog.h"
#include "msgbox.h"
#include "passdlg.h"
#include "password.h"
#include "pwentercpan.h"
#include "uwnd.h"
#include "watch.h"
#include "wnd.h"

namespace {
// The open dialogs, one per record at most.
std::vector<cPwSetCPan *> gPwsetcpanWinOpen;

cPwSetCPan *PwsetcpanWin_Holder_Of(cPassword *aRec) {
  for (cPwSetCPan *p : gPwsetcpanWinOpen)
    if (p->mRec == aRec) return p;
  return nullptr;
}

// The record goes with its document, or with the reference Save As left:
// the dialog closes as by Cancel.
void PwsetcpanWin_Rec_Gone(void *aPanel, const void *, uint32_t, int16_t) {
  auto *p = static_cast<cPwSetCPan *>(aPanel);
  cUWnd *w = p->mWnd;
  Watch_Drop(p);
  p->mRec = nullptr;
  AppLog_Line("set password dialog closed with its document");
  if (w && w->mHWnd) Wnd_Close(w);
  else gPwsetcpanWinOpen.erase(std::remove(gPwsetcpanWinOpen.begin(), gPwsetcpanWinOpen.end(), p), gPwsetcpanWinOpen.end());
}
}  // namespace

void cPwSetCPan::Obj_Dispose() {
  Watch_Drop(this);
  gPwsetcpanWinOpen.erase(std::remove(gPwsetcpanWinOpen.begin(), gPwsetcpanWinOpen.end(), this), gPwsetcpanWinOpen.end());
  mRec = nullptr;
  cPassCPan::Obj_Dispose();
}

// The field starts with the current password, the access rule checked.
void cPwSetCPan::Util_Will_Show() {
  if (mRec) mClearText.Str_Set(&mRec->mPassword);
  cPassCPan::Util_Will_Show();
  const int16_t access = mRec ? mRec->mAccess : int16_t(PwAccess_None);
  CPan_Set_Checked(CtlType_RButt, 1, 3, 0, false);
  const int16_t item = static_cast<int16_t>(std::clamp<int16_t>(access, PwAccess_None, PwAccess_ReadWrite) + 1);
  CPan_Set_Checked(CtlType_RButt, item, item, 0, true);
}

int16_t cPwSetCPan::PwSetCPan_Access() {
  for (int16_t n = 1; n <= 3; ++n)
    if (CPan_Is_Checked(CtlType_RButt, n)) return static_cast<int16_t>(n - 1);
  return PwAccess_None;
}

bool cPwSetCPan::PwSetCPan_Apply() {
  if (!mRec) return false;
  CPan_VDate_EText(mPassItem);
  cStr typed;
  PassCPan_Get_Text(&typed);
  ErrCd err = Password_Set(mRec, &typed, PwSetCPan_Access());
  typed.Str_Clear();
  int32_t n[2] = {err, mRec->mAccess};
  AppLog_Line_Nums("set password ", 2, n);
  if (err == Password_Err_Char) Alert_UtilStr(PwSet_MsgList, PwSet_Msg_Char);
  return err == 0;
}

// The window goes by the system's close, after this panel's own call has
// returned: it takes the panel with it.
void cPwSetCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt) return cPassCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemNum == PwSetButt_OK && !PwSetCPan_Apply()) {
    PwDlg_Take_Keys_Back(mWnd);
    PassCPan_Focus();
    return;
  }
  if ((aItemNum == PwSetButt_OK || aItemNum == PwSetButt_Cancel) && mWnd && mWnd->mHWnd)
    PostMessageW(mWnd->mHWnd, WM_CLOSE, 0, 0);
}

cUWnd *PwSet_Open(cPassword *aRec) {
  if (!aRec) return nullptr;
  if (cPwSetCPan *p = PwsetcpanWin_Holder_Of(aRec); p && p->mWnd) {
    BringWindowToTop(p->mWnd->mHWnd);
    return p->mWnd;
  }
  auto *panel = new cPwSetCPan;
  panel->mRec = aRec;
  cUWnd *w = PassDlg_Open(PwSet_ResID, panel);
  if (!w) return nullptr;
  w->mDisposeOnClose = 1;
  gPwsetcpanWinOpen.push_back(panel);
  Watch_Add(panel, aRec, 0, PwsetcpanWin_Rec_Gone);
  return w;
}

bool PwSet_Is_Open(cPassword *aRec) { return aRec && PwsetcpanWin_Holder_Of(aRec); }

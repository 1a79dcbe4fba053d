#include "pwentercpan.h"

#include <windows.h>

#include "msgbox.h"
#include "password.h"
#include "uwnd.h"
#include "wnd.h"

void PwDlg_Take_Keys_Back(cWnd *aWnd) {
  if (!aWnd || !aWnd->mHWnd) return;
  SetForegroundWindow(aWnd->mHWnd);
  SetActiveWindow(aWnd->mHWnd);
}

void cPwEnterCPan::Util_Will_Show() {
  cPassCPan::Util_Will_Show();
  if (!mOfferReadOnly) CPan_Show_Items(CtlType_Butt, PwEnterButt_ReadOnly, PwEnterButt_ReadOnly, 0, false);
}

// The button pressed is already the dialog's answer (wModalResult).
void cPwEnterCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_Butt && (aItemNum == PwEnterButt_Cancel || aItemNum == PwEnterButt_ReadOnly)) {
    if (mWnd) Wnd_Close(mWnd);
    return;
  }
  if (aItemType == CtlType_Butt && aItemNum == PwEnterButt_OK && mRec) {
    CPan_VDate_EText(mPassItem);
    cStr typed;
    PassCPan_Get_Text(&typed);
    const bool match = Password_Matches(mRec, &typed);
    typed.Str_Clear();
    if (!match) {
      Alert_UtilStr(PwEnter_MsgList, PwEnter_Msg_Wrong);
      PwDlg_Take_Keys_Back(mWnd);
      PassCPan_Focus();
      return;
    }
  }
  cPassCPan::CPan_Edit(aItemType, aItemNum);
}

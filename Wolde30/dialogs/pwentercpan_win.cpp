#include "pwentercpan.h"

#include "uwnd.h"
#include "wnd.h"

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
  cPassCPan::CPan_Edit(aItemType, aItemNum);
}

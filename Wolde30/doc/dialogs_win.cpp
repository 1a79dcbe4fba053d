#include "dialogs.h"

#include "applog.h"
#include "passdlg.h"
#include "password.h"
#include "pwentercpan.h"
#include "pwsetcpan.h"

namespace {
// Enter Password, which checks the text itself; the log holds the button
// only, never the text.
int16_t Ask_Password(void *, const cPassword *aRec, bool aOfferReadOnly, bool, cStr *aTyped) {
  auto *panel = new cPwEnterCPan;
  panel->mRec = aRec;
  panel->mOfferReadOnly = aOfferReadOnly;
  int16_t button = PassDlg_Run(PwEnter_ResID, panel, aTyped);
  int32_t n[1] = {button};
  AppLog_Line_Nums("password dialog ", 1, n);
  if (button == PwEnterButt_OK) return PwAsk_OK;
  if (button == PwEnterButt_ReadOnly && aOfferReadOnly) return PwAsk_ReadOnly;
  return PwAsk_Cancel;
}
}  // namespace

void Dialogs_Install() {
  Password_Install_Ask(Ask_Password, nullptr);
}

void Password_Set_Dialog(cPassword *aRec) { PwSet_Open(aRec); }

// The panel of the Enter Password dialog (definition PwEnter_ResID): the password
// field, OK, Cancel and Read Only. Read Only is shown only when the caller
// offers it; Cancel and Read Only end the dialog at once without checking
// anything. OK ends it only when the text matches the record's password;
// otherwise the user is told so and the field is selected again.
#pragma once

#include "applists.h"
#include "passcpan.h"

class cPassword;
class cWnd;

enum : int16_t { PwEnter_Msg_Wrong = 2 };   // of PwEnter_MsgList
enum : int16_t { PwEnterButt_OK = 1, PwEnterButt_Cancel = 2, PwEnterButt_ReadOnly = 3 };

// After a message box, which its owner the frame leaves active, a password
// dialog takes the keys back so that the user can type again at once.
void PwDlg_Take_Keys_Back(cWnd *aWnd);

class cPwEnterCPan : public cPassCPan {
 public:
  const cPassword *mRec = nullptr;   // the caller's
  bool mOfferReadOnly = false;

  void Util_Will_Show() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

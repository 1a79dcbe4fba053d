// The panel of the modeless Set File Password dialog (definition PwSet_ResID): the
// password field, the access rule (radio buttons 1 to 3 for access 0 to 2),
// OK and Cancel. It edits the record of one document, which it holds until
// the window closes.
//
// Contract: the panel watches the record (watch.h) and closes, as by
// Cancel, when the record is disposed with its document. OK applies
// through Password_Set, which asks for the new password again; a refused
// or unconfirmed password leaves the record as it was and the dialog open
// with the field selected.
#pragma once

#include "applists.h"
#include "passcpan.h"

class cPassword;
class cUWnd;

enum : int16_t { PwSetButt_OK = 1, PwSetButt_Cancel = 2 };
enum : int16_t { PwSet_Msg_Char = 1 };

class cPwSetCPan : public cPassCPan {
 public:
  cPassword *mRec = nullptr;   // the document's, not owned

  void Obj_Dispose() override;
  void Util_Will_Show() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;

  int16_t PwSetCPan_Access();
  bool PwSetCPan_Apply();
};

// Shows the dialog for a document's record, or brings forward the one
// already open for it. Null when it cannot open.
cUWnd *PwSet_Open(cPassword *aRec);
// Whether a dialog holds the record.
bool PwSet_Is_Open(cPassword *aRec);

// A control panel whose first edit field is a password field: the field
// shows one "*" for every character while a hidden editor, placed above the
// window where it is never seen, takes the same keys and holds the clear
// text. The password dialogs read the clear text when the user confirms.
//
// Contract: the dialog opens only when the hidden editor exists
// (PassCPan_Ready), so the password never shows on screen; cut, copy, paste
// and clear are refused in the field, and an edit there leaves nothing for
// Edit > Undo, so the two editors cannot part; the
// clear text is handed only to the dialog (PassCPan_Get_Text) and is never
// traced.
#pragma once

#include "cpan.h"

class cPassCPan : public cCPan {
 public:
  int16_t mPassItem = 1;
  cTE *mHiddenTE = nullptr;   // owned
  cStr mClearText;

  void Obj_Dispose() override;
  ErrCd CPan_Load_Res(int16_t aResID) override;
  void Util_Will_Show() override;
  void Util_Do_Char() override;
  bool Util_Do_KeyDown() override;
  bool Util_Do_EditCmd(int16_t aCmd) override;
  bool Util_Do_Paste() override;
  bool Util_Enable_EditItems() override;
  bool Util_Enable_PasteItem() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Get_EText_Text(int16_t aNum, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override;

  bool PassCPan_Ready() const { return mHiddenTE != nullptr; }
  bool PassCPan_In_Field() const { return mFocusEText == mPassItem; }
  void PassCPan_Sync_Sel();
  void PassCPan_Focus();
  void PassCPan_Drop_Undo();
  void PassCPan_Get_Text(cStr *aOut) const { aOut->Str_Set(&mClearText); }
};

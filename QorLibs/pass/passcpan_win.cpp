#include "passcpan.h"

#include <windows.h>

#include "msgloop.h"
#include "passte.h"
#include "te.h"
#include "uapp.h"
#include "wnd.h"

void cPassCPan::Obj_Dispose() {
  Disp_Obj(mHiddenTE);
  mHiddenTE = nullptr;
  mClearText.Str_Clear();
  cCPan::Obj_Dispose();
}

ErrCd cPassCPan::CPan_Load_Res(int16_t aResID) {
  ErrCd err = cCPan::CPan_Load_Res(aResID);
  if (!err) {
    mPassItem = 1;
    mClearText.Str_Clear();
  }
  return err;
}

void cPassCPan::Util_Will_Show() {
  cCPan::Util_Will_Show();
  CPan_Set_Port();
  Disp_Obj(mHiddenTE);
  // An editor of no window: it draws nowhere, whatever its rectangle.
  mHiddenTE = CPan_Open_EText(mPassItem, 0, 0, true);
  if (!mHiddenTE) return;
  // Never the current editor: keys go to the panel's editor, which hands
  // them on; an active hidden editor would take that role when its
  // selection is set.
  mHiddenTE->TE_Set_Active(false);
  mHiddenTE->TE_Set_Text(&mClearText, 0, 0);
  Rect r = mItems.Item_Rect(CtlType_EText, mPassItem);
  Rect hidden{r.left, -100, r.right, static_cast<int16_t>(-100 + (r.bottom - r.top))};
  mHiddenTE->TE_Set_Dest_Rect(hidden);
  mHiddenTE->TE_Set_View_Rect(hidden);
}

void cPassCPan::PassCPan_Sync_Sel() {
  if (!mTE || !mHiddenTE || !PassCPan_In_Field()) return;
  CPan_Set_Port();
  PassTE_Sync_Sel(mHiddenTE, mTE);
}

void cPassCPan::PassCPan_Focus() {
  Wnd_Update_All();
  CPan_Set_Port();
  CPan_Set_Focus_EText(mPassItem, 0, 32000);
  // The new editor takes the keys at once, as when the user tabs in.
  if (mActive) CPan_Active_Change(true);
  PassCPan_Sync_Sel();
}

void cPassCPan::Util_Do_Char() {
  if (!mHiddenTE || !PassCPan_In_Field() || !mTE) {
    cCPan::Util_Do_Char();
    return;
  }
  PassCPan_Sync_Sel();
  const UniChar c = static_cast<UniChar>(wKeyCode);
  int32_t before = mHiddenTE->TE_Get_Length();
  bool taken = mHiddenTE->TE_Key_Char(c);
  const bool shown = c == 8 ? mHiddenTE->TE_Get_Length() != before : taken;   // else the visible field stays
  if (shown) {
    if (c != 8) wKeyCode = '*';
    cCPan::Util_Do_Char();
  }
  PassCPan_Drop_Undo();
}

bool cPassCPan::Util_Do_KeyDown() {
  PassCPan_Sync_Sel();
  if (!cCPan::Util_Do_KeyDown()) return false;
  if (mHiddenTE && mTE && mTE == CurTE && PassCPan_In_Field() &&
      TE_Is_Delete_Key(static_cast<int16_t>(wKeyCode), true)) {
    mHiddenTE->TE_Key_Delete(static_cast<int16_t>(wKeyCode));
    PassCPan_Drop_Undo();
  }
  return true;
}

// Edit > Undo would put back the visible field alone, its stars then
// parting from the clear text: an edit in the field leaves nothing to undo.
void cPassCPan::PassCPan_Drop_Undo() { wApp->UApp_Drop_Undo_Util(this); }

// The Edit menu would change the visible field alone (or copy its stars):
// in the password field it does nothing.
bool cPassCPan::Util_Do_EditCmd(int16_t aCmd) { return PassCPan_In_Field() ? false : cCPan::Util_Do_EditCmd(aCmd); }
bool cPassCPan::Util_Do_Paste() { return PassCPan_In_Field() ? false : cCPan::Util_Do_Paste(); }
bool cPassCPan::Util_Enable_EditItems() { return PassCPan_In_Field() ? false : cCPan::Util_Enable_EditItems(); }
bool cPassCPan::Util_Enable_PasteItem() { return PassCPan_In_Field() ? false : cCPan::Util_Enable_PasteItem(); }

void cPassCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_EText && aItemNum == mPassItem) PassCPan_Sync_Sel();
  cCPan::CPan_Edit(aItemType, aItemNum);
}

void cPassCPan::CPan_Get_EText_Text(int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  if (aNum == mPassItem) PassTE_Masked(&mClearText, aOut);
}

bool cPassCPan::CPan_VDate_EText(int16_t aNum) {
  if (aNum != mPassItem) return true;
  if (mHiddenTE) mHiddenTE->TE_Get_Text(&mClearText);
  else mClearText.Str_Clear();
  return true;
}

#include "undownd.h"

#include "ime.h"
#include "menumgr.h"
#include "te.h"
#include "uapp.h"
#include "util.h"
#include "uwnd.h"
#include "wnd.h"

namespace {
cWnd *As_Wnd(cObj *aWnd) { return static_cast<cWnd *>(aWnd); }

const UndoHooks kHooks{
    [](cObj *w) { return As_Wnd(w)->Wnd_Is_Visible(); },
    [](cObj *w) { return As_Wnd(w)->Wnd_Is_Active(); },
    [](cObj *w) { Wnd_Create(As_Wnd(w)); },
    [](cTE *te) {
      if (te->mOwner) As_Wnd(te->mOwner)->Wnd_Set_Port();
    },
    [] {
      if (CurUtil) CurUtil->Util_Text_Changed();
    },
    []() -> cObj * { return CurUtil ? CurUtil->mWnd : nullptr; },
    []() -> void * { return CurUtil; },
};

const TEFrameHooks kTEHooks{
    [](cTE *) { wApp->UApp_Alert_Invalid_Entry(); },
    [](cTE *) { wApp->UApp_Start_Typing_Undo(); },
    [] { wApp->UApp_End_Typing_Undo(); },
    Ime_Follow_TE,
    [](cTE *) {
      if (CurUtil) CurUtil->Util_Sel_Moved();
    },
};
}  // namespace

void Undo_Wnd_Install() {
  Undo_Install_Hooks(&kHooks);
  TE_Install_Frame_Hooks(&kTEHooks);
}

void Undo_Set_MenuText(HMENU aMenu, uint16_t aCmd) {
  const int16_t state = Undo_Get_State();
  MenuMgr_Set_ItemsText(aMenu, aCmd, aCmd, Undo_Menu_List, state == UndoState_Redo ? 2 : 1, state != 0);
  if (wUndoCmd)
    MenuMgr_Set_ItemsText_KeepKey(aMenu, aCmd, aCmd, wUndoCmd->mMenuList, wUndoCmd->mMenuItem, false, true);
}

// The framework's Bug menu in the program (see libbugmenu_win.h).
#include "libbugmenu_win.h"

#include <windows.h>

#include "applog.h"
#include "bugdumps.h"
#include "bugmonwnd.h"
#include "libbugmenu.h"
#include "menumgr.h"
#include "resdllbug.h"

namespace {

bool gInstalled = false;

void Check(int16_t aCmd, bool aOn) {
  HMENU bar = MenuMgr_Get_Menu();
  MenuMgr_Check_Items(bar, static_cast<uint16_t>(aCmd), static_cast<uint16_t>(aCmd), aOn);
  const UINT state = bar ? GetMenuState(bar, static_cast<UINT>(aCmd), MF_BYCOMMAND) : 0;
  int32_t v[2] = {aCmd, (state != 0xFFFFFFFFu && (state & MF_CHECKED)) ? 1 : 0};
  AppLog_Line_Nums("bug level checked ", 2, v);
}

}  // namespace

void LibBug_Win_Install() {
  if (gInstalled) return;
  gInstalled = true;
  LibBugHooks hooks;
  hooks.mCheck = Check;
  hooks.mShowBug = BugMon_Show;
  hooks.mClearBug = BugMon_Clear;
  hooks.mDump = Bug_Dump_Cmd;
  hooks.mResDLL = Do_ResDLL_BugMenu;
  LibBug_Install_Hooks(hooks);
  AppLog_Line("bug menu installed");
}

// The program's entry: hands its command line to a running instance when
// there is one; otherwise creates the one application object, starts it
// (the frame with its menus), opens the documents named on the command line
// and runs the message loop until the user quits. The exit code is the
// loop's.
//
// The environment variable VARNEL_LOG names a file that the program appends
// its log to (start-up steps, commands, hand-overs, the placement it saved).
#include <windows.h>

#include "alertpanel.h"
#include "appdata.h"
#include "applog.h"
#include "appl.h"
#include "applidle.h"
#include "applmenuwnd.h"
#include "appwnd.h"
#include "ctrlpalmgr.h"
#include "dbsearch.h"
#include "dialogs.h"
#include "docroads.h"
#include "imdoc.h"
#include "imdocwnd.h"
#include "imstatbarwnd.h"
#include "msgloop.h"
#include "orgpalcpan.h"
#include "pnldlg.h"
#include "prstat.h"
#include "recentfiles.h"
#include "statbar.h"
#include "tbarlist.h"
#include "toolbar.h"
#include "uappml.h"
#include "wnd.h"
#include "menumgr.h"
#include "msgbox.h"
#include "undownd.h"
#include "zeppelinwnd.h"

namespace {
// The palette set of the frame while no view asks for its own.
constexpr int32_t kPalSet = 1;

void Open_Log() {
  wchar_t path[1024];
  DWORD n = GetEnvironmentVariableW(L"VARNEL_LOG", path, 1024);
  if (n > 0 && n < 1024) AppLog_Open(reinterpret_cast<const UniChar *>(path));
}

// The Toolbar menu of the Tools menu: Show or Hide Toolbar makes the
// toolbar when there is none and otherwise shows or hides it (which the
// current palette set keeps); Customize opens the toolbar's dialog.
constexpr int16_t kCustomizeCmd = TBar_Menu_Cmd + 1;

void Make_Toolbar() {
  ToolBar_Make(nullptr, TBar_Bitmap_ID, TBar_Full_List, TBar_Default_List, TBar_First_Pict, GetMenu(wMainWnd),
               TBar_Menu_Cmd);
}

void Log_Toolbar() { AppLog_Line(ToolBar_Is_Visible() ? "toolbar" : "toolbar hidden"); }

bool Frame_Command(int16_t aCmd) {
  if (aCmd == TBar_Menu_Cmd) {
    if (ToolBar_Get()) ToolBar_Do_Show(!ToolBar_Is_Visible());
    else Make_Toolbar();
    Log_Toolbar();
    return true;
  }
  if (aCmd == kCustomizeCmd) {
    ToolBar_Do_Customize();
    return true;
  }
  // The File menu's document commands.
  if (DocRoads_Do_Command(aCmd)) return true;
  return false;
}

// How many palettes of the current set are open, for the log.
int32_t Open_Palettes(cCtrlPalMgr *aMgr) {
  cCtrlPalSet *set = aMgr->mCurSet;
  int32_t n = 0;
  for (int32_t i = 1; set && i <= set->mNumLines; ++i) n += set->PalSet_Get_Util(i) != nullptr;
  return n;
}

void Show_Invalid_Search_Tip() { Alert_Show_Res(DBSearch_Invalid_Tip); }

// "Show as the starter asked": the starter's show command, or an ordinary
// one, so that a saved maximised frame opens maximised.
int Resolve_Show(int aShow) {
  if (aShow != SW_SHOWDEFAULT) return aShow;
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  GetStartupInfoW(&si);
  return (si.dwFlags & STARTF_USESHOWWINDOW) && si.wShowWindow != SW_SHOWDEFAULT ? si.wShowWindow : SW_SHOWNORMAL;
}
}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE aPrev, PWSTR aCmdLine, int aShow) {
  Open_Log();
  const UniChar *cmdLine = reinterpret_cast<const UniChar *>(aCmdLine);
  cIMApp *app = new cIMApp;
  UApp_Install(app);
  Wnd_Install();
  Pnl_Install();
  Undo_Wnd_Install();
  if (UApp_Check_MultiLaunch(cmdLine)) {
    AppLog_Close();
    return 0;
  }
  if (!wApp->UApp_Init(aPrev != nullptr, Resolve_Show(aShow))) {
    AppLog_Line("start-up refused");
    AppLog_Close();
    return 0;
  }
  // The Help menu's items check the hints' switches.
  if (wToolTip) wToolTip->Zeppelin_Set_Menu(MenuMgr_Get_Menu(), IMApp_Cmd_ToolTips);
  if (wBubble) wBubble->Zeppelin_Set_Menu(MenuMgr_Get_Menu(), IMApp_Cmd_Bubbles);
  // What the documents and their searches tell and ask the user goes through
  // the system's boxes; documents open into their windows.
  DocRoads_Install_UI();
  DocWnd_Install();
  Dialogs_Install();
  // The frame carries its status bar from the start.
  if (StatBar_Create(new cIMStatBar)) AppLog_Line("status bar");
  // The dock manager lays the frame out around the MDI client and keeps the
  // palette sets across starts; the toolbar runs along the top. The set is
  // selected once both exist: it opens its palettes and shows or hides the
  // toolbar as it was left.
  cCtrlPalMgr *mgr = CtrlPalMgr_Install(nullptr);
  if (mgr) {
    OrgPal_Win_Install();
    Alert_Win_Install();
    DBSearch_Install_Invalid_Tip(Show_Invalid_Search_Tip);
    mgr->CtrlPalMgr_Load_Or_Fill(kPalSet);
    AppLog_Line("dock manager");
  }
  Make_Toolbar();
  IMApp_Install_FrameCmds(IMAppFrameCmds{Frame_Command, IMMenu_Enable_Frame, IMApp_Idle_Date});
  if (mgr) {
    mgr->CtrlPalMgr_Select_PalSet(kPalSet);
    int32_t open[1] = {Open_Palettes(mgr)};
    AppLog_Line_Nums("palettes open ", 1, open);
  }
  Log_Toolbar();
  // Every use of the printer is bracketed by the one print status object.
  PrStat_Install(static_cast<cPrStat *>(Obj_Finish_New(new cPrStat)));
  AppLog_Line("running");
  IMApp_Open_CmdLine(cmdLine);
  int code = UApp_Run();
  ToolBar_Remove();
  CtrlPalMgr_Remove();

  RecentFiles_Dispose();
  wApp->UApp_Free_ResLibs();
  AppData_Free_Dirs();
  Display_Free_Tbl();
  int32_t v[1] = {code};
  AppLog_Line_Nums("exit ", 1, v);
  AppLog_Close();
  return code;
}

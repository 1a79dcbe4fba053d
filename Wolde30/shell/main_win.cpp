// The program's entry: hands its command line to a running instance when
// there is one; otherwise creates the one application object and starts it
// (its initialisers make the menus' lists, the bars and palettes through
// the window steps installed here), opens the document the command line
// names, or else takes the start-up action of the preferences, and runs the
// message loop until the user quits. The exit code is the loop's.
//
// The environment variable VARNEL_LOG names a file that the program appends
// its log to (start-up steps, commands, hand-overs, the placement it saved).
#include <windows.h>

#include "alertpanel.h"
#include "appdata.h"
#include "aboutwnd.h"
#include "appldlgs.h"
#include "applidle.h"
#include "applmenuwnd.h"
#include "applpresets.h"
#include "applwndmenu.h"
#include "applrpt.h"
#include "applog.h"
#include "appl.h"
#include "appwnd.h"
#include "ctrlpalmgr.h"
#include "impalmgr.h"
#include "impalsetstate.h"
#include "impaltabs.h"
#include "dbsearch.h"
#include "dialogs.h"
#include "docroads.h"
#include "editreswnd.h"
#include "fmtdlg.h"
#include "menucmds.h"
#include "wrkshtwnd.h"
#include "fontmgr.h"
#include "grbardraw.h"
#include "imbtnbarwnd.h"
#include "imdoc.h"
#include "imdocwnd.h"
#include "imdocwndinst.h"
#include "imsre.h"
#include "imstatbarwnd.h"
#include "menumgr.h"
#include "os.h"
#include "msgbox.h"
#include "msgloop.h"
#include "imformview.h"
#include "imformedit_win.h"
#include "newfile.h"
#include "notepad.h"
#include "orgpalcpan.h"
#include "pnldlg.h"
#include "prstat.h"
#include "recformwnd.h"
#include "recentfiles.h"
#include "statbar.h"
#include "stddlg.h"
#include "tablpnl.h"
#include "tbarlist.h"
#include "te.h"
#include "toolbar.h"
#include "uappml.h"
#include "undownd.h"
#include "uwnd.h"
#include "wnd.h"
#include "zeppelinwnd.h"

namespace {
// The palette set of the frame while no view asks for its own.
constexpr int32_t kPalSet = 1;

void Open_Log() {
  wchar_t path[1024];
  DWORD n = GetEnvironmentVariableW(L"VARNEL_LOG", path, 1024);
  if (n > 0 && n < 1024) AppLog_Open(reinterpret_cast<const UniChar *>(path));
}

void Log_Toolbar() { AppLog_Line(ToolBar_Is_Visible() ? "toolbar" : "toolbar hidden"); }

// The menu commands, once the recent-files list has declined them: the
// frame's own (the Toolbar menu, the current utility's edit commands, the
// New File chooser and Open Template, the Window menu, Presets, Report >
// Delete), then each owner's in turn, the File menu's document commands last.
bool Do_Menu_Cmd(int16_t aCmd) {
  if (aCmd == MenuCmd_Toolbar_Show) {
    IMBtnBar_Make();
    Log_Toolbar();
    return true;
  }
  if (aCmd == MenuCmd_Toolbar_Customize) {
    ToolBar_Do_Customize();
    return true;
  }
  if (aCmd == MenuCmd_File_New) {
    NewFile_Show();
    return true;
  }
  if (aCmd == MenuCmd_File_OpenTemplate) {
    NewFile_Open_Template_Cmd();
    return true;
  }
  if (Do_Window_Menu(aCmd)) return true;
  if (aCmd == MenuCmd_Edit_Presets) {
    Do_Presets_Cmd();
    return true;
  }
  if (aCmd == MenuCmd_Report_Delete) {
    Do_Delete_Rpt(false, true);
    return true;
  }
  if (aCmd == MenuCmd_Edit_Paste) {
    if (CurUtil) CurUtil->Util_Do_Paste();
    else Wnd_Front_Paste();   // the form editor or overlay of the front window
    return true;
  }
  if (aCmd >= MenuCmd_Edit_Cut && aCmd <= MenuCmd_Edit_Insert) {
    if (CurUtil) CurUtil->Util_Do_EditCmd(aCmd);
    return true;
  }
  // A record form in front sets up its own current field.
  if (FldValFm_Do_Field_Cmd(aCmd)) return true;
  if (IMApp_Do_Dialog_Cmd(aCmd)) return true;
  // The Record menu acts on the form in front: a form window, else a form
  // shown in the document window, else the report.
  if (FldValFm_Do_Record_Cmd(aCmd) || IMFormView_Do_Cmd(aCmd)) return true;
  if (IMSRE_Do_Cmd(aCmd)) return true;
  // The File menu's document commands.
  return DocRoads_Do_Command(aCmd);
}

// How many palettes of the current set are open, for the log.
int32_t Open_Palettes(cCtrlPalMgr *aMgr) {
  cCtrlPalSet *set = aMgr->mCurSet;
  int32_t n = 0;
  for (int32_t i = 1; set && i <= set->mNumLines; ++i) n += set->PalSet_Get_Util(i) != nullptr;
  return n;
}

void Show_Invalid_Search_Tip() { Alert_Show_Res(DBSearch_Invalid_Tip); }

// ---- the main initialiser's window steps ------------------------------------

// The Help menu's items check the hints' switches; tool tips start on.
void Bind_Hints() {
  if (wToolTip) wToolTip->Zeppelin_Set_Menu(MenuMgr_Get_Menu(), MenuCmd_Help_ToolTips);
  if (wBubble) wBubble->Zeppelin_Set_Menu(MenuMgr_Get_Menu(), MenuCmd_Help_Bubbles);
  if (wToolTip) wToolTip->Zeppelin_Set_Enabled(true);
}

// Every use of the printer is bracketed by the one print status object.
void Make_PrStat() {
  PrStat_Install(static_cast<cPrStat *>(Obj_Finish_New(new cPrStat)));
  Font_Build_Table();
}

// The dock manager lays the frame out around the MDI client and keeps the
// palette sets across starts; the button bar runs along the top. The set is
// selected once both exist: it opens its palettes and shows or hides the
// button bar as it was left.
void Make_BtnBar() {
  cCtrlPalMgr *mgr = IMPalMgr_New();
  if (mgr) {
    OrgPal_Win_Install();
    Alert_Win_Install();
    DBSearch_Install_Invalid_Tip(Show_Invalid_Search_Tip);
    AppLog_Line("dock manager");
  }
  IMBtnBar_Make();
  if (mgr) {
    mgr->CtrlPalMgr_Select_PalSet(kPalSet);
    int32_t open[1] = {Open_Palettes(mgr)};
    AppLog_Line_Nums("palettes open ", 1, open);
  }
  Log_Toolbar();
}

// The bar takes its room from the frame: the docks and the MDI client are
// laid out again above it.
void Make_StatBar() {
  IMStatBar_Install_Idle(IMStatBar_Follow_Front);
  if (StatBar_Create(new cIMStatBar)) AppLog_Line("status bar");
  if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Layout(false);
}

void Front_Main() {
  if (wMainWnd) SetForegroundWindow(wMainWnd);
}

bool Can_Leave() { return CurUtil_Can_Leave(); }
// The first document window's form editor or page editor goes before Exit.
void Close_Editors() {
  if (cIMDocWnd *w = DocWnd_Find_Front()) DocWnd_Close_Editors(w, false);
}
bool Util_Has_Wnd() { return CurUtil && CurUtil->mWnd; }
void Text_Changed() {
  if (CurUtil) CurUtil->Util_Text_Changed();
}
void Alert_Invalid() { Alert_Invalid_Entry(CurTE, 0); }
// Each kind of window asks its own typing gate: the report's selected cell,
// the form's control, a grid's open cell (the record form, the list forms)
// and a notepad's field.
bool Cell_Refused() {
  if (auto *view = dynamic_cast<cIMSRE *>(CurUtil)) return !view->IMSRE_Can_Edit_SelCell(true);
  if (auto *form = dynamic_cast<cFormView *>(CurUtil)) return !form->FormView_Can_Edit(true);
  if (auto *grid = dynamic_cast<cTablPnl *>(CurUtil))
    return grid->mCur.mKind == TablCell_Text &&
           !grid->Tabl_Can_Edit_Cell(grid->mCur.mSector, grid->mCur.mColumn, grid->mCur.mLine, true);
  auto *pad = dynamic_cast<cNotePad *>(CurUtil);
  return pad && !pad->NotePad_May_Change();
}

// ---- the start-up actions whose windows come later ----------------------------

void Start_NewFile() { NewFile_Show(); }
void Start_OpenLast() { RecentFiles_Open_Last(); }
void Start_OpenDialog() { Doc_Open_Dialog(); }
void Start_About() { About_Show(); }

// The idle work: the date's turn and the status bar following the front.
void Idle_Timed() {
  IMApp_Idle_Date();
  IMStatBar_Idle();
  PalTab_Idle();
}

IMAppFrameCmds Frame_Cmds() {
  IMAppFrameCmds c{};
  c.mDo_Command = Do_Menu_Cmd;
  c.mEnable_Menus = IMApp_Menus_Opening;
  c.mIdle_Timed = Idle_Timed;
  c.mInit_Menus = IMApp_Init_Menus;
  c.mBind_Hints = Bind_Hints;
  c.mMake_PrStat = Make_PrStat;
  c.mMake_BtnBar = Make_BtnBar;
  c.mMake_StatBar = Make_StatBar;
  c.mFront_Main = Front_Main;
  c.mCan_Leave = Can_Leave;
  c.mClose_Editors = Close_Editors;
  c.mUtil_Has_Wnd = Util_Has_Wnd;
  c.mText_Changed = Text_Changed;
  c.mAlert_Invalid = Alert_Invalid;
  c.mCell_Refused = Cell_Refused;
  c.mStart = IMAppStartHooks{Start_NewFile, Start_OpenLast, Start_OpenDialog, Start_About};
  return c;
}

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
  FmtMenu_Win_Install();   // the format lists' "Other ..." size, spacing and font dialogs
  Undo_Wnd_Install();
  IMApp_Install_FrameCmds(Frame_Cmds());
  // What the documents and their searches tell and ask the user goes through
  // the system's boxes, the password dialogs answer the documents' password
  // hooks, and documents open into their windows.
  DocRoads_Install_UI();
  DocWnd_Install();
  Dialogs_Install();
  IMApp_Install_Dialogs();
  IMSRE_Install(IMSREPalHooks{PalTab_VDate_Soon, [] { IMPalMgr_Activate(IMPalSet_Report); }});
  IMFormView_Install();
  IMFormEdit_Install();
  EditRes_Win_Install();
  WrkSht_Install();
  GrBarShape_Init_Table();   // the time bars' point shapes, before any report is drawn
  if (UApp_Check_MultiLaunch(cmdLine)) {
    AppLog_Close();
    return 0;
  }
  if (!wApp->UApp_Init(aPrev != nullptr, Resolve_Show(aShow))) {
    AppLog_Line("start-up refused");
    AppLog_Close();
    return 0;
  }
  AppLog_Line("running");
  // From the start-up to the document's report on the screen.
  if (IMApp_Open_CmdLine(cmdLine)) {
    Wnd_Log_Drawn("open", AppLog_Opened_At());
    // What holding the document costs: the process's peak working set.
    const int32_t peak[1] = {static_cast<int32_t>(Os_Peak_Memory_KB())};
    AppLog_Line_Nums("memory peak kb ", 1, peak);
  } else {
    IMApp_Do_StartAction();
  }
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

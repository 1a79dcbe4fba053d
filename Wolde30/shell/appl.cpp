// The application object: its header defaults, its start-up, quitting, the
// documents handed to it and its part of the frame.
#include "appl.h"

#include "applog.h"
#include "applreg.h"
#include "findrep.h"
#include "appltext.h"
#include "dbmgr.h"
#include "dochdr.h"
#include "imdb.h"
#include "imdoc.h"
#include "imfactory.h"
#include "multilaunch.h"
#include "str.h"
#include "te.h"
#include "uappinit.h"
#include "undocmd.h"
#include "zeppelin.h"

namespace {
IMAppFrameCmds gFrameCmds = {};

void Call(void (*aHook)()) {
  if (aHook) aHook();
}

// The main initialiser's steps that are the application object's own.
cIMApp *gInitApp = nullptr;

void Init_Hints() { Call(gFrameCmds.mBind_Hints); }

void Init_Recent() {
  if (!RecentFiles_Init(new cIMRecentFiles, 0, MenuCmd_File_Exit)) return;
  for (int32_t i = 1; i <= RecentFiles_Count(); ++i) {
    int32_t v[1] = {i};
    AppLog_Line_Nums("recent ", 1, v);
    AppLog_Line_W("recent path: ", FileInfo_Get_Path(RecentFiles_Entry(i)));
  }
}

void Init_PrStat() { Call(gFrameCmds.mMake_PrStat); }

void Init_DBMgr() {
  if (!wDBMgr) DBMgr_Init(new cDBMgr, 0, 0);
}

void Init_Register() {
  UniChar path[UApp_Path_Max];
  if (gInitApp->UApp_Get_ProgramPath(nullptr, path, UApp_Path_Max) == 0)
    AppLog_Line(IMApp_Register_At_Start(gInitApp->mFirstRun != 0, path) ? "file type registered" : "file type kept");
}

void Init_Prefs() {
  IMApp_Read_Prefs(&gInitApp->mPrefs, gInitApp->UApp_Can_Draw_Offscreen());
  int32_t v[1] = {IMApp_Get_StartAction(&gInitApp->mPrefs)};
  AppLog_Line_Nums("start action ", 1, v);
}

void Init_BtnBar() { Call(gFrameCmds.mMake_BtnBar); }
void Init_StatBar() { Call(gFrameCmds.mMake_StatBar); }

const struct {
  const char *mName;
  void (*mStep)();
} kInitSteps[] = {
    {"init hints", Init_Hints},
    {"init recent files", Init_Recent},
    {"init print status", Init_PrStat},
    {"init database manager", Init_DBMgr},
    {"init find settings", IMApp_Init_FindSettings},
    {"init time bars", IMApp_Init_TimeBars},
    {"init registration", Init_Register},
    {"init preferences", Init_Prefs},
    {"init button bar", Init_BtnBar},
    {"init status bar", Init_StatBar},
    {"init workspace", IMApp_Make_Workspace},
};

// A paste asks, as typing does, whether the selected cell may be written;
// the other edit commands only read or remove what typing could.
IMTextField Text_Field(bool aPasting = false) {
  IMTextField f;
  f.mTE = CurTE;
  f.mUtilWnd = gFrameCmds.mUtil_Has_Wnd && gFrameCmds.mUtil_Has_Wnd();
  f.mText_Changed = gFrameCmds.mText_Changed;
  f.mCellRefused = aPasting && f.mTE && gFrameCmds.mCell_Refused && gFrameCmds.mCell_Refused();
  return f;
}
}  // namespace

void IMApp_Install_FrameCmds(const IMAppFrameCmds &aCmds) { gFrameCmds = aCmds; }

// The find and replace settings and the time-bar definitions are made with
// their dialogs; the workspace palette with its tabs.
void IMApp_Init_FindSettings() { FindRepPrefs_Make(); }
void IMApp_Init_TimeBars() {}
void IMApp_Make_Workspace() {}

// The application object answers for the program's classes by tag: without
// this call nothing would keep the makers in the program.
cIMApp::cIMApp() {
  IMApp_Register_Makers();
  DocHdr hdr;
  IMApp_Set_DocHdr_Dflts(&hdr);
  DocHdr_Set_Program(&hdr);
}

cIMApp::~cIMApp() { DocHdr_Set_Program(nullptr); }

void cIMApp::UApp_Init_First() {
  AppLog_Line("init menus");
  Call(gFrameCmds.mInit_Menus);
}

void cIMApp::UApp_Init_ScrapFmts() {
  UApp::UApp_Init_ScrapFmts();
  const auto reg = UApp_Shell().mRegister_ScrapFmt;
  mWrkCalFmt = reg ? reg("WrkC") : 0;
  mContactFmt = reg ? reg("CTCT") : 0;
}

bool cIMApp::UApp_Init_Appl() {
  gInitApp = this;
  for (const auto &step : kInitSteps) {
    AppLog_Line(step.mName);
    step.mStep();
  }
  gInitApp = nullptr;
  return true;
}

void cIMApp::UApp_Idle_Timed() { Call(gFrameCmds.mIdle_Timed); }

bool cIMApp::UApp_Quit(bool aCloseDocs, bool aQuit) {
  if (wDBMgr && wDBMgr->mCurDB) {
    if (aCloseDocs && gFrameCmds.mCan_Leave && !gFrameCmds.mCan_Leave()) {
      AppLog_Line("quit refused: the current utility stays");
      return false;
    }
    Call(gFrameCmds.mClose_Editors);
  }
  if (aCloseDocs) {
    while (wDBMgr && wDBMgr->mCurDB) {
      if (!Doc_Close(wDBMgr->mCurDB)) {
        AppLog_Line("quit refused: a document stays open");
        return false;
      }
    }
  }
  return UApp::UApp_Quit(aCloseDocs, aQuit);
}

void cIMApp::UApp_Do_MultiLaunch(uintptr_t aWParam, intptr_t aLParam, UniChar *, int32_t) {
  UniChar line[MultiLaunch_Block_Size];
  UApp::UApp_Do_MultiLaunch(aWParam, aLParam, line, MultiLaunch_Block_Size);
  AppLog_Line_W("hand-over received: ", line);
  IMApp_Open_CmdLine(line);
}

int16_t cIMApp::UApp_Get_EditCmdID(int16_t aAction) {
  static const int16_t kIds[5] = {MenuCmd_Edit_Undo, MenuCmd_Edit_Cut, MenuCmd_Edit_Copy, MenuCmd_Edit_Paste,
                                  MenuCmd_Edit_Delete};
  return aAction >= 1 && aAction <= 5 ? kIds[aAction - 1] : 0;
}

void cIMApp::UApp_Do_Command(int16_t, int16_t aCmd) {
  if (RecentFiles_Command(static_cast<uint16_t>(aCmd))) return;
  if (gFrameCmds.mDo_Command && gFrameCmds.mDo_Command(aCmd)) return;
  if (aCmd == MenuCmd_Edit_PasteDate || aCmd == MenuCmd_Edit_PasteTime) Do_Paste_DateTime(aCmd);
  if (aCmd == static_cast<int16_t>(MenuCmd_File_Exit)) UApp_Quit(true, true);
  if (aCmd == MenuCmd_Edit_Undo) Undo_Do();
  cZeppelinWnd *hint = aCmd == MenuCmd_Help_ToolTips ? wToolTip : aCmd == MenuCmd_Help_Bubbles ? wBubble : nullptr;
  if (hint) hint->Zeppelin_Set_Enabled(!hint->Zeppelin_Is_Enabled());
}

void cIMApp::UApp_Enable_Menus() { Call(gFrameCmds.mEnable_Menus); }

void cIMApp::UApp_Drop_Undo() { Undo_Clear_Cmd(); }
void cIMApp::UApp_Drop_Undo_Wnd(void *aWnd) { Undo_Drop_Wnd(static_cast<cObj *>(aWnd)); }
void cIMApp::UApp_Drop_Undo_Util(void *aUtil) { Undo_Drop_Util(aUtil); }
void cIMApp::UApp_Start_Typing_Undo() { Undo_Start_Typing(); }
void cIMApp::UApp_End_Typing_Undo() { Undo_End_Typing(); }

void cIMApp::UApp_Alert_Invalid_Entry() { Call(gFrameCmds.mAlert_Invalid); }
bool cIMApp::UApp_Enable_EditItems() { return IMText_Can_Edit(CurTE); }
bool cIMApp::UApp_Enable_PasteItem() { return IMText_Can_Paste(CurTE); }
bool cIMApp::UApp_Do_EditCmd(int16_t aCmd) { return IMText_Do_EditCmd(Text_Field(), aCmd); }
bool cIMApp::UApp_Do_Paste() { return IMText_Do_Paste(Text_Field(true)); }

int16_t cIMApp::UApp_Open_DropFile(int16_t, const UniChar *aPath, Pt) {
  AppLog_Line_W("dropped: ", aPath);
  Call(gFrameCmds.mFront_Main);
  IMApp_Open_Path(aPath);
  return 0;
}

bool IMApp_Cell_Refused() { return CurTE && gFrameCmds.mCell_Refused && gFrameCmds.mCell_Refused(); }

bool Do_Paste_DateTime(int16_t aCmd) { return IMText_Paste_Now(Text_Field(true), aCmd); }

bool Do_Paste_Preset(const cStr *aText) {
  const IMTextField f = Text_Field(true);
  if (!f.mTE || f.mCellRefused) return false;
  f.mTE->TE_Select_All();
  return IMText_Paste_Text(f, aText);
}

void cIMRecentFiles::RecentFiles_Open_File(cFileInfo *aEntry) {
  AppLog_Line_W("open recent: ", FileInfo_Get_Path(aEntry));
  RecentFiles_Open_Item(aEntry);
}

bool cIMRecentFiles::RecentFiles_Is_Open(cFileInfo *aEntry) { return RecentFiles_Show_Open(aEntry); }

bool IMApp_Open_CmdLine(const UniChar *aCmdLine) {
  cStr path;
  Doc_Clean_Path(aCmdLine, &path);
  if (path.Str_Is_Empty()) return false;
  UniChar clean[UApp_Path_Max];
  path.Str_Copy_To_Wide(clean, UApp_Path_Max - 1, true);
  return IMApp_Open_Path(clean);
}

bool IMApp_Open_Path(const UniChar *aPath) {
  AppLog_Line_W("open: ", aPath);
  const bool ok = Doc_Open_Path(aPath, nullptr);
  AppLog_Line(ok ? "open done" : "open refused");
  return ok;
}

bool IMApp_Use_HiResPrint() { return wApp->UApp_Print_Patterns(); }

bool IMApp_Use_Offscreen() {
  auto *app = dynamic_cast<cIMApp *>(wApp);
  return !app || app->mPrefs.mOffscreen != 0;
}

void IMApp_Do_StartAction() {
  auto *app = dynamic_cast<cIMApp *>(wApp);
  if (!app) return;
  int32_t v[1] = {IMApp_Get_StartAction(&app->mPrefs)};
  AppLog_Line_Nums("start action run ", 1, v);
  IMApp_Do_StartAction(&app->mPrefs, gFrameCmds.mStart);
}

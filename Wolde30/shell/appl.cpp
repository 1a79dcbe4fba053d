// The application object: its header defaults and its part of the frame.
#include "appl.h"

#include "applog.h"
#include "applreg.h"
#include "dochdr.h"
#include "imdoc.h"
#include "multilaunch.h"
#include "undocmd.h"
#include "zeppelin.h"

namespace {
IMAppFrameCmds gFrameCmds = {};
}

void IMApp_Install_FrameCmds(const IMAppFrameCmds &aCmds) { gFrameCmds = aCmds; }

cIMApp::cIMApp() {
  DocHdr hdr = IMApp_Dflt_DocHdr();
  DocHdr_Set_Program(&hdr);
}

cIMApp::~cIMApp() { DocHdr_Set_Program(nullptr); }

bool cIMApp::UApp_Init_Appl() {
  if (!RecentFiles_Init(new cIMRecentFiles, 0, IMApp_Cmd_Exit)) return false;
  for (int32_t i = 1; i <= RecentFiles_Count(); ++i) {
    int32_t v[1] = {i};
    AppLog_Line_Nums("recent ", 1, v);
    AppLog_Line_W("recent path: ", FileInfo_Get_Path(RecentFiles_Entry(i)));
  }
  UniChar path[UApp_Path_Max];
  if (UApp_Get_ProgramPath(nullptr, path, UApp_Path_Max) == 0)
    AppLog_Line(IMApp_Register_At_Start(mFirstRun != 0, path) ? "file type registered" : "file type kept");
  IMApp_Read_Prefs(&mPrefs, UApp_Can_Draw_Offscreen());
  int32_t v[1] = {IMApp_Get_StartAction(&mPrefs)};
  AppLog_Line_Nums("start action ", 1, v);
  return true;
}

void cIMApp::UApp_Idle_Timed() {
  if (gFrameCmds.mIdle_Timed) gFrameCmds.mIdle_Timed();
}

// No document can be open yet, so nothing refuses the quit.
bool cIMApp::UApp_Quit(bool aCloseDocs, bool aQuit) { return UApp::UApp_Quit(aCloseDocs, aQuit); }

void cIMApp::UApp_Do_MultiLaunch(uintptr_t aWParam, intptr_t aLParam, UniChar *, int32_t) {
  UniChar line[MultiLaunch_Block_Size];
  UApp::UApp_Do_MultiLaunch(aWParam, aLParam, line, MultiLaunch_Block_Size);
  AppLog_Line_W("hand-over received: ", line);
  IMApp_Open_CmdLine(line);
}

int16_t cIMApp::UApp_Get_EditCmdID(int16_t aAction) {
  static const int16_t kIds[5] = {515, 516, 517, 518, 520};
  return aAction >= 1 && aAction <= 5 ? kIds[aAction - 1] : 0;
}

void cIMApp::UApp_Do_Command(int16_t, int16_t aCmd) {
  if (RecentFiles_Command(static_cast<uint16_t>(aCmd))) return;
  if (gFrameCmds.mDo_Command && gFrameCmds.mDo_Command(aCmd)) return;
  if (aCmd == static_cast<int16_t>(IMApp_Cmd_Exit)) UApp_Quit(true, true);
  if (aCmd == Undo_MenuCmd) Undo_Do();
  cZeppelinWnd *hint = aCmd == IMApp_Cmd_ToolTips ? wToolTip : aCmd == IMApp_Cmd_Bubbles ? wBubble : nullptr;
  if (hint) hint->Zeppelin_Set_Enabled(!hint->Zeppelin_Is_Enabled());
}

void cIMApp::UApp_Enable_Menus() {
  if (gFrameCmds.mEnable_Menus) gFrameCmds.mEnable_Menus();
}

void cIMApp::UApp_Drop_Undo() { Undo_Clear_Cmd(); }
void cIMApp::UApp_Drop_Undo_Wnd(void *aWnd) { Undo_Drop_Wnd(static_cast<cObj *>(aWnd)); }
void cIMApp::UApp_Drop_Undo_Util(void *aUtil) { Undo_Drop_Util(aUtil); }
void cIMApp::UApp_Start_Typing_Undo() { Undo_Start_Typing(); }
void cIMApp::UApp_End_Typing_Undo() { Undo_End_Typing(); }

int16_t cIMApp::UApp_Open_DropFile(int16_t, const UniChar *aPath, Pt) {
  IMApp_Open_Path(aPath);
  return 0;
}

void cIMRecentFiles::RecentFiles_Open_File(cFileInfo *aEntry) {
  AppLog_Line_W("open recent: ", FileInfo_Get_Path(aEntry));
  RecentFiles_Open_Item(aEntry);
}

bool cIMRecentFiles::RecentFiles_Is_Open(cFileInfo *aEntry) { return RecentFiles_Show_Open(aEntry); }

// The whole text is one path: the registered open command hands over a
// path with spaces, quoted or not.
int32_t IMApp_Open_CmdLine(const UniChar *aCmdLine) {
  cStr path;
  Doc_Clean_Path(aCmdLine, &path);
  if (path.Str_Is_Empty()) return 0;
  UniChar clean[UApp_Path_Max];
  path.Str_Copy_To_Wide(clean, UApp_Path_Max - 1, true);
  return IMApp_Open_Path(clean) ? 1 : 0;
}

bool IMApp_Open_Path(const UniChar *aPath) {
  AppLog_Line_W("open: ", aPath);
  const bool ok = Doc_Open_Path(aPath, nullptr);
  AppLog_Line(ok ? "open done" : "open refused");
  return ok;
}

// The application object's document-header defaults and factory, its undo
// operations, the Help menu's hint switches, and its start-up steps.
#include "appl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appdata.h"
#include "applog.h"
#include "dbmgr.h"
#include "fs_testutil.h"
#include "os.h"
#include "swap.h"
#include "undocmd.h"
#include "zeppelin.h"

TEST(IMApp, HeaderDefaults) {
  cIMApp app;
  app.UApp_DocHdr_Defaults();
  DocHdr h;
  app.UApp_DocHdr_Get(&h);
  EXPECT_EQ(h.VerNum, 133);
  EXPECT_EQ(h.MachType, 1);
  EXPECT_EQ(h.Date, 7277);
  const int16_t want[7] = {10, 7, 0, 0, 0, 0, 3};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(h.LibVers[i], want[i]) << i;
  EXPECT_EQ(wSwap, 0);
}

TEST(IMApp, UnknownTagsGiveABareObjectInEitherOrder) {
  cIMApp app;
  for (uint8_t swap : {0, 1}) {
    wSwap = swap;
    cObj *obj = app.UApp_New_Obj(swap ? 0x3930 : 12345);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->mType, 0);
    Disp_Obj(obj);
  }
  wSwap = 0;
}

// The application's undo operations and the Help menu's hint switches.
TEST(IMApp, UndoAndHintCommands) {
  cIMApp app;
  int target = 0;
  struct Window : cObj {} wnd;
  Undo_Start_Cmd(new cUndoCmd, &wnd, &target, Undo_Name_List, UndoName_Paste);
  app.UApp_Do_Command(0, MenuCmd_Edit_Undo);
  EXPECT_EQ(Undo_Get_State(), UndoState_Redo) << "Edit's first item undoes";
  app.UApp_Do_Command(0, MenuCmd_Edit_Undo);
  EXPECT_EQ(Undo_Get_State(), UndoState_Undo) << "and then redoes";
  app.UApp_Drop_Undo_Util(&app);
  EXPECT_NE(wUndoCmd, nullptr) << "another utility";
  app.UApp_Drop_Undo_Util(&target);
  EXPECT_EQ(wUndoCmd, nullptr);
  Undo_Start_Cmd(new cUndoCmd, &wnd, &target, Undo_Name_List, UndoName_Paste);
  app.UApp_Drop_Undo_Wnd(&wnd);
  EXPECT_EQ(wUndoCmd, nullptr);

  cZeppelinWnd tip, bubble;
  wToolTip = &tip;
  wBubble = &bubble;
  app.UApp_Do_Command(0, MenuCmd_Help_ToolTips);
  app.UApp_Do_Command(0, MenuCmd_Help_Bubbles);
  app.UApp_Do_Command(0, MenuCmd_Help_Bubbles);
  EXPECT_TRUE(tip.Zeppelin_Is_Enabled());
  EXPECT_FALSE(bubble.Zeppelin_Is_Enabled());
  wToolTip = wBubble = nullptr;
}

namespace {
std::vector<std::string> Log_Lines(const std::u16string &aPath) {
  std::vector<std::string> out;
  OsFile f = nullptr;
  if (Os_File_Open(aPath.c_str(), Os_Open_Read, Os_Share_All, &f) != 0) return out;
  std::string all(1 << 16, 0);
  size_t got = 0;
  Os_File_Read(f, all.data(), all.size(), &got);
  Os_File_Close(f);
  all.resize(got);
  for (size_t at = 0, nl; at < all.size(); at = nl + 1) {
    nl = all.find('\n', at);
    if (nl == std::string::npos) nl = all.size();
    std::string line = all.substr(at, nl - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("init ", 0) == 0 || line.rfind("hook ", 0) == 0 || line.rfind("start action", 0) == 0)
      out.push_back(line);
  }
  return out;
}

void Hook(const char *aName) { AppLog_Line(aName); }
std::vector<std::string> gStarted;
}  // namespace

// The initialisers run their steps in order, the window steps through the
// installed hooks; the main one makes the database manager and reads the
// preferences, whose start-up action (the chooser, for a new user) then
// runs through the start-up hooks.
TEST(IMApp, InitialisersInOrderThenTheStartAction) {
  fstest::Scratch profile("applinit");
  fstest::Set_Profile(profile);
  AppData_Init_Dirs();
  const std::u16string log = profile.Path("init.log");
  ASSERT_TRUE(AppLog_Open(log.c_str()));
  IMAppFrameCmds cmds{};
  cmds.mInit_Menus = [] { Hook("hook menus"); };
  cmds.mBind_Hints = [] { Hook("hook hints"); };
  cmds.mMake_PrStat = [] { Hook("hook print status"); };
  cmds.mMake_BtnBar = [] { Hook("hook button bar"); };
  cmds.mMake_StatBar = [] { Hook("hook status bar"); };
  cmds.mStart.mNewFile = [] { gStarted.push_back("new file"); };
  cmds.mStart.mAbout = [] { gStarted.push_back("about"); };
  IMApp_Install_FrameCmds(cmds);
  {
    cIMApp app;
    UApp *was = wApp;
    wApp = &app;
    app.UApp_Init_First();
    ASSERT_TRUE(app.UApp_Init_Appl());
    EXPECT_NE(wDBMgr, nullptr);
    IMApp_Do_StartAction();
    wApp = was;
  }
  AppLog_Close();
  const std::vector<std::string> want = {
      "init menus",         "hook menus",        "init hints",          "hook hints",
      "init recent files",  "init print status", "hook print status",   "init database manager",
      "init find settings", "init time bars",    "init registration",   "init preferences",
      "start action 1",     "init button bar",   "hook button bar",     "init status bar",
      "hook status bar",    "init workspace",    "start action run 1"};
  EXPECT_EQ(Log_Lines(log), want);
  EXPECT_EQ(gStarted, std::vector<std::string>{"new file"});
  IMApp_Install_FrameCmds(IMAppFrameCmds{});
  RecentFiles_Dispose();
  DBMgr_Dispose();
  AppData_Free_Dirs();
}

// The application object of Varnel: the framework's UApp with the
// application's document-header defaults, which constructing it sets as the
// header new documents get, and its part of the frame: the Window menu's
// place, the recent-files list, the commands it runs and the documents
// handed to it (by the command line, a second launch or a drop). Its own
// classes (tags 1000 and up) register with the makers by tag when they come.
#pragma once

#include "applprefs.h"
#include "recentfiles.h"
#include "uapp.h"

constexpr int32_t IMApp_Default_Date = 7277;   // the date of a new document's header
constexpr int16_t IMApp_WindowMenuPos = 6;
constexpr uint16_t IMApp_Cmd_Exit = 514;
constexpr uint16_t IMApp_Cmd_ToolTips = 764;   // Help menu: Show Tool Tips
constexpr uint16_t IMApp_Cmd_Bubbles = 765;    // Help menu: Show Help Bubbles

// The frame's commands that work on its windows (the Toolbar menu's Show
// or Hide Toolbar and Customize) and their menu items' enabling: the
// program installs them; until then those commands do nothing and their
// items stay greyed. The command handler answers whether it took the id.
struct IMAppFrameCmds {
  bool (*mDo_Command)(int16_t aCmd);
  void (*mEnable_Menus)();
  void (*mIdle_Timed)();   // the idle work that waits for a pause in the input
};
void IMApp_Install_FrameCmds(const IMAppFrameCmds &aCmds);

class cIMApp : public UApp {
 public:
  IMAppPrefs mPrefs;
  cIMApp();
  ~cIMApp() override;

  // The recent files, the document type's registration (anew on a user's
  // first start) and the start-up preferences.
  bool UApp_Init_Appl() override;
  void UApp_Idle_Timed() override;
  bool UApp_Quit(bool aCloseDocs, bool aQuit) override;
  void UApp_Do_MultiLaunch(uintptr_t aWParam, intptr_t aLParam, UniChar *aOut, int32_t aCap) override;
  int16_t UApp_Get_EditCmdID(int16_t aAction) override;
  int16_t UApp_Get_WindowMenuPos() override { return IMApp_WindowMenuPos; }
  void UApp_Enable_Menus() override;
  void UApp_Do_Command(int16_t aSource, int16_t aCmd) override;
  // Undo: one current command, dropped with its window or utility.
  void UApp_Drop_Undo() override;
  void UApp_Drop_Undo_Wnd(void *aWnd) override;
  void UApp_Drop_Undo_Util(void *aUtil) override;
  void UApp_Start_Typing_Undo() override;
  void UApp_End_Typing_Undo() override;
  int16_t UApp_Open_DropFile(int16_t aIndex, const UniChar *aPath, Pt aDropPt) override;
};

// The application's recent-files list: its entries open as documents.
class cIMRecentFiles : public cRecentFiles {
 public:
  void RecentFiles_Open_File(cFileInfo *aEntry) override;
  bool RecentFiles_Is_Open(cFileInfo *aEntry) override;
};

// Opens the document a command line names (the whole line is one path);
// answers how many it opened (0 or 1).
int32_t IMApp_Open_CmdLine(const UniChar *aCmdLine);
// Opens a document into its window (Doc_Open_Path), noting the path in the
// program's log.
bool IMApp_Open_Path(const UniChar *aPath);

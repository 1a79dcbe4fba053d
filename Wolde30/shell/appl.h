// The application object of Varnel: the framework's UApp with the
// application's document-header defaults, which constructing it sets as the
// header new documents get, and its part of the frame: the Window menu's
// place, the recent-files list, the commands it runs and the documents
// handed to it (by the command line, a second launch or a drop). Its own
// classes (tags 1000 and up) register with the makers by tag when they come.
#pragma once

#include "applprefs.h"
#include "menucmds.h"
#include "recentfiles.h"
#include "uapp.h"

class cStr;

constexpr int16_t IMApp_WindowMenuPos = 6;

// The program's windows as the application object reaches them: the frame's
// commands that work on its windows (the Toolbar menu) and their items'
// enabling, the timed idle work, and the window steps of the start-up and
// of quitting. The program installs them; a missing one does nothing (a
// missing mCan_Leave lets the current utility be left).
struct IMAppFrameCmds {
  bool (*mDo_Command)(int16_t aCmd);   // answers whether it took the id
  void (*mEnable_Menus)();
  void (*mIdle_Timed)();   // the idle work that waits for a pause in the input
  // Start-up, in the order the main initialiser uses them.
  void (*mInit_Menus)();   // the report and form lists of the menu bar
  void (*mBind_Hints)();   // the hint windows bound to their Help items, tool tips on
  void (*mMake_PrStat)();  // the print status object and the font table
  void (*mMake_BtnBar)();  // the dock manager and the button bar
  void (*mMake_StatBar)();
  void (*mFront_Main)();   // the frame comes to the foreground (a dropped file)
  bool (*mCan_Leave)();    // the current utility may be left
  void (*mClose_Editors)();   // the first document window's form or page editor
  // The current text field's utility.
  bool (*mUtil_Has_Wnd)();    // a current utility with a window
  void (*mText_Changed)();    // its text-changed operation
  void (*mAlert_Invalid)();   // tells that its entry is invalid
  bool (*mCell_Refused)();    // its selected cell takes no typing (the user is told why)
  IMAppStartHooks mStart;     // the start-up actions
};
void IMApp_Install_FrameCmds(const IMAppFrameCmds &aCmds);

// The main initialiser's steps, in order; each is logged as "init NAME".
// Find settings, time-bar definitions and the workspace palette come with
// their windows and do nothing yet.
void IMApp_Init_FindSettings();
void IMApp_Init_TimeBars();
void IMApp_Make_Workspace();

// The Options dialog's two drawing choices where they act (on when there
// is no application object): pattern fills printed as tiles the size they
// have on the screen, which the graphics library asks through the
// application object; and large redraws of a document window through an
// offscreen bitmap.
bool IMApp_Use_HiResPrint();
bool IMApp_Use_Offscreen();

class cIMApp : public UApp {
 public:
  IMAppPrefs mPrefs;
  cIMApp();
  ~cIMApp() override;
  bool UApp_Print_Patterns() override { return mPrefs.mHiResPrint != 0; }

  uint32_t mWrkCalFmt = 0;    // the clipboard formats "WrkC" and "CTCT"
  uint32_t mContactFmt = 0;

  // The first initialiser: the menus' report and form lists.
  void UApp_Init_First() override;
  // The second: the framework's formats, then "WrkC" and "CTCT".
  void UApp_Init_ScrapFmts() override;
  // The main initialiser: the hints bound to their items, the recent files,
  // the print status, the database manager, the find settings and time-bar
  // definitions, the document type's registration (anew on a user's first
  // start), the start-up preferences, then the button bar, the status bar
  // and the workspace palette.
  bool UApp_Init_Appl() override;
  void UApp_Idle_Timed() override;
  // Asking, the current utility must agree to be left and every open
  // document to be closed (each may ask to be saved); a refusal keeps the
  // program running.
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
  // The text fields' edit commands (appltext.h).
  void UApp_Alert_Invalid_Entry() override;
  bool UApp_Enable_EditItems() override;
  bool UApp_Enable_PasteItem() override;
  bool UApp_Do_EditCmd(int16_t aCmd) override;
  bool UApp_Do_Paste() override;
  // Brings the frame forward and opens the file as a document; the next
  // dropped file is taken whatever happened to this one.
  int16_t UApp_Open_DropFile(int16_t aIndex, const UniChar *aPath, Pt aDropPt) override;
};

// The application's recent-files list: its entries open as documents.
class cIMRecentFiles : public cRecentFiles {
 public:
  void RecentFiles_Open_File(cFileInfo *aEntry) override;
  bool RecentFiles_Is_Open(cFileInfo *aEntry) override;
};

// A command line, or a second launch's, names one document: the whole line
// with its quotes and blanks trimmed (the registered open command quotes a
// path with spaces; a path typed without quotes keeps its spaces). Answers
// whether a document opened.
bool IMApp_Open_CmdLine(const UniChar *aCmdLine);
// Opens a document into its window (Doc_Open_Path), noting the path and the
// outcome in the program's log.
bool IMApp_Open_Path(const UniChar *aPath);
// Whether the current text field's cell takes no typing, as the window's own
// gate answers it; a refused one has told the user why.
bool IMApp_Cell_Refused();
// Edit > Paste Current Date (522) or Time (523) into the current text field.
bool Do_Paste_DateTime(int16_t aCmd);
// A preset chosen for the current text field takes the place of its whole
// text, through the gate that typing passes (a cell that takes no typing
// refuses it and says why); an undoable Paste.
bool Do_Paste_Preset(const cStr *aText);
// The start-up action of the preferences, when no document was named: the
// installed start-up hooks in their order.
void IMApp_Do_StartAction();

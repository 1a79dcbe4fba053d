// The application object's start-up and shut-down sequence and what it
// needs of the window layer above it. The window layer installs its part
// (UAppShell) before UApp_Init runs; a missing entry is a step that does
// nothing, so the native build runs the same sequence without windows.
//
// Every step of the start-up and of the quit is named; a step observer
// (UApp_Install_StepHook) sees each name just before the step runs, which is
// how the program's log and the tests see the order.
#pragma once

#include "uapp.h"

struct UAppShell {
  void (*mRegister_Classes)();
  void (*mChoose_WheelMsg)();
  void (*mCreate_Frame)(int aShow);
  void (*mLoad_Accels)();
  void (*mStart_Tick)();
  void (*mStop_Tick)();
  void (*mInit_Toolbox)();
  void (*mInit_ScreenRes)();
  void (*mInit_ContextMenus)();
  void (*mInit_ToolTips)();
  void (*mInit_ScrollBars)();
  void (*mInit_CtlPanels)();
  uint32_t (*mRegister_ScrapFmt)(const char *aName);
  void (*mSave_Palettes)();
  void (*mSave_Placement)();
  void (*mStop_MultiLaunch)();
  void (*mPost_Quit)(int aCode);
  // Reads (and clears) the hand-over block; brings the frame forward.
  void (*mTake_Handover)(UniChar *aOut, int32_t aCap);
};
void UApp_Install_Shell(const UAppShell &aShell);
const UAppShell &UApp_Shell();

typedef void (*UAppStepHook)(const char *aStep);
void UApp_Install_StepHook(UAppStepHook aHook);   // null: none

// The framework's initialisers whose services come later; each is called
// at its place in the start-up.
void FilePkg_Init();
void Rgn_Init();

// The frame's saved placement: the normal rectangle relative to the work
// area, and whether it was maximised; 18 bytes as stored in the registry.
constexpr int32_t MainWndPos_Size = 18;
constexpr int32_t MainWndPos_Default = static_cast<int32_t>(0x80000000u);
struct MainWndPos {
  int32_t mLeft = MainWndPos_Default, mTop = 0, mRight = MainWndPos_Default, mBottom = 0;
  bool mMaximised = false;
};
void MainWndPos_Encode(const MainWndPos &aPos, uint8_t aOut[MainWndPos_Size]);
// False (and the defaults) unless aLen is exactly the record's size.
bool MainWndPos_Decode(const uint8_t *aData, int32_t aLen, MainWndPos *aPos);
// The registry key of the frame's placement: "HKEY_CURRENT_USER\Software\Qor
// Software\" + product + "\" + version (items 2 and 3 of string list 100).
void MainWndPos_Key(UniChar *aOut, int32_t aCap);
// The show command the frame gets: show-normal becomes show-maximised when
// the saved placement was maximised; other commands stay.
int MainWndPos_Show_Cmd(const MainWndPos &aPos, int aShow);

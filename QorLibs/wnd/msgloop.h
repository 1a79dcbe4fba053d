// The one message loop: each message is read, offered to the accelerators
// and translated; keys and characters are not dispatched but routed to the
// current utility through the key routing point; paint messages pass only
// while idle bit 16 is set. The tick (a thread sending the timer message 100
// to the frame every 100 ms) drives the idle work. Modal loops pump the
// same way until their window is hidden or done.
#pragma once

#include <windows.h>

#include "qtypes.h"

// Idle bits: which work each tick does.
enum : int16_t {
  Idle_Hover = 1,
  Idle_Caret = 2,
  Idle_Timed = 4,
  Idle_Menu = 8,   // the value while a menu is open: none of the others
  Idle_Draw = 16,
  Idle_Tips = 32,
};
constexpr UINT_PTR Tick_TimerId = 100;
constexpr uint32_t Idle_Timed_Delay = 1000;   // ms after the last input event

extern MSG wCurMsg;           // the message being handled
extern MSG wLastInputEvt;     // the last key-down, character or button press
extern uint16_t wKeyCode;     // its virtual key or character
extern uint8_t wKeyHandled;   // the key-down was consumed: drop its character
extern int16_t wModalResult;  // the number of the button that ended a modal window

// The key routing point. Each entry is installed by the layer that owns the
// service (panels, the current utility, the text editor, window objects); a
// missing entry declines. The loop reads the key from wKeyCode.
struct KeyRoute {
  bool (*mPanels_Take_Key)();      // default and cancel buttons of the shown panels
  int16_t (*mUtil_Nav_Dir)();      // the current utility's direction for the key, 0 none
  void (*mUtil_Move_Focus)(int16_t aDir);
  bool (*mTE_Take_Key)();          // the current text editor's editing keys
  bool (*mWnd_Do_KeyDown)();       // the current utility's window, else the front window
  bool (*mWnd_Do_Char)();
  bool (*mHas_Window)();           // any window object at all
  void (*mHide_ToolTip)();
};
void Key_Install_Route(const KeyRoute &aRoute);
const KeyRoute &Key_Route();   // the installed entries, to change some and keep the rest

// The idle work's services, installed by their owners like the key route.
struct IdleWork {
  bool (*mSet_Cursor)(HWND aWnd, POINT aClientPt);   // a window object chooses the cursor
  void (*mToolTip_Steps)();
  void (*mBlink_Caret)();
  bool (*mDraw_Next_Update)();   // draws the first window with a pending region
};
void Idle_Install_Work(const IdleWork &aWork);
const IdleWork &Idle_Work();

int UApp_Run();
bool UApp_Do_Msg(bool aWait);
bool UApp_Do_KeyDown();
void UApp_Do_Char();
void UApp_Do_Idle();
void UApp_Start_Tick();
void UApp_Stop_Tick();
// Pumps messages while the window is shown and *aDone is 0; a quit message
// ends the loop and is posted again for the loops outside.
void UApp_Run_Modal(HWND aWnd, volatile uint8_t *aDone);

// The program's windows on Windows: the frame (an MDI frame of the main
// class) and its MDI client, the auxiliary class used by every other window,
// the accelerator table, the tick and the single-instance objects' names.
// Wnd_Install wires this layer into the application object's start-up
// (UAppShell), the recent-files list's menu and the program log; call it
// once, before UApp_Init.
//
// The parts of the frame that later come with their own objects (toolbar,
// status bar, control palettes, window objects of the auxiliary windows)
// reach the window procedures through FrameParts and AuxWndOps; a missing
// entry leaves the message to default processing.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include "pt.h"
#include "rect.h"
#include "uappinit.h"

extern HWND wMainWnd;      // the frame
extern HWND wMDIClient;    // its MDI client
extern HACCEL wAccelTbl;   // accelerator table 500
extern UINT wWheelMsg;     // the message that carries wheel turns
extern int16_t wScrollBarWth, wScrollBarHth;

enum : int16_t { ObjName_MainClass = 1, ObjName_AuxClass = 2, ObjName_Event = 3, ObjName_SharedMem = 4 };
// Item 1 of string list 100 followed by the kind's suffix; the prefix alone
// for another kind.
void UApp_Make_ObjName(int16_t aKind, UniChar *aOut, int32_t aCap);

void Wnd_Install();
void UApp_Register_Classes();
void UApp_Create_Frame(int aShow);
// The saved placement (defaults when none), and writing the frame's own.
MainWndPos UApp_Read_Placement();
void UApp_Save_Placement();

struct FrameParts {
  bool (*mLayout)(HWND aFrame);                    // the control palettes lay out the frame
  void (*mUpdate)();                               // toolbar and status bar repaint
  bool (*mToolBar_Command)(WPARAM, LPARAM);
  bool (*mToolBar_Notify)(LPARAM);
  void (*mMenu_Select)(int32_t aId);               // status bar menu help; -1 when the menu closed
  void (*mSet_Floating_Active)(bool aActive);      // floating windows follow the frame
  bool (*mFront_Is_Modal)();
  HWND (*mModal_Hwnd)();                           // the modal window in front, or null
};
void Frame_Install_Parts(const FrameParts &aParts);
const FrameParts &Frame_Parts();

LRESULT CALLBACK UApp_MainWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK UApp_AuxWndProc(HWND, UINT, WPARAM, LPARAM);
void UApp_Do_DropFiles(HDROP aDrop);
// A second launch's documents that came while a modal window was in front
// are taken once it has closed: the window manager tells the frame each
// time a modal window closes.
void Frame_Modal_Closed();
// Sends a message to every document window and, unless aDocsOnly, to every
// top-level window of the program's thread.
void UApp_Broadcast(UINT aMsg, WPARAM aW, LPARAM aL, bool aDocsOnly);
// The code page of an input locale's default character set; false (and no
// change) when the locale names none of the eight known ones.
bool UApp_Set_CodePage(HKL aLocale);
bool CodePage_From_CharSets(uint32_t aBits, uint32_t *aCodePage, const char **aName);

// The activation state of the window procedures: 10 after the frame was
// activated by a click (the next left-button-down in an auxiliary window is
// swallowed), 1 while a document window is created or closed, 2 while a
// window object sizes its own window.
extern uint8_t wActivState;

// What the auxiliary procedure asks of a window object; the window base
// class installs it. The object's pointer is in the window's first slot.
struct AuxWndOps {
  int16_t (*mKind)(void *aObj);
  int16_t (*mLayer)(void *aObj);
  bool (*mIs_Modal)(void *aObj);
  bool (*mIs_Active)(void *aObj);
  void (*mSet_Active)(void *aObj, bool aOn);
  void (*mOn_Move)(void *aObj);
  void (*mOn_Size)(void *aObj);
  void (*mUpdate)(void *aObj);
  void (*mClose_Cmd)(void *aObj);
  void (*mShow)(void *aObj);
  void (*mGet_SizeLimits)(void *aObj, Rect *aLimits);
  void (*mDrag)(void *aObj, Pt aPt);
  void (*mGrow)(void *aObj, Pt aPt);
  void (*mOn_MouseDown)(void *aObj);
  void (*mContext_Click)(void *aObj, LPARAM aPt);
  void (*mDo_DropFiles)(void *aObj, HDROP aDrop);
  int16_t (*mPalette)(void *aObj, bool aChanged);
  void (*mMouseWheel)(void *aObj, int16_t aDir, LPARAM aPt);
  bool (*mPalettes_Take_Wheel)(int16_t aDir, LPARAM aPt);
  void *(*mFront_Modal)();   // the modal window in front, or null
  void (*mHide_ToolTip)();
};
void Aux_Install_Ops(const AuxWndOps &aOps);
const AuxWndOps &Aux_Ops();

// The program's toolbar: a common-control toolbar along the top of the
// frame with 16 x 16 picture buttons, tool tips, wrapping rows and the
// system's Customize dialog. The full list of placeable buttons and the
// default arrangement come from tbarlist.h; the user's arrangement is saved
// in AppD601.ApD whenever it changes and read back at the next start. A
// pressed button reaches the frame as WM_COMMAND; the toolbar turns the
// command into an action id for its ToolBar_Action, which the application
// overrides.
//
// Contract: one instance in a global; every global operation does nothing
// (or answers false) while there is none. The toolbar keeps the menu item
// "Show Tool&bar" / "Hide Tool&bar" in step with its visibility, writes the
// visibility into the current palette set and lets the dock manager lay the
// frame out again when it changes.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "obj.h"
#include "pt.h"

class cVLT;

class cToolBar : public cObj {
 public:
  WNDPROC mOldProc = nullptr;
  int16_t mBaseCmd = 0;
  int16_t mLargestCmd = 0;
  int16_t mNumButtons = 0;
  int16_t mFullList = 0;
  int16_t mDefaultList = 0;
  HMENU mMenu = nullptr;
  int16_t mMenuCmd = 0;
  HWND mWnd = nullptr;
  int16_t mFirstPict = 0;
  char mTextBuf[256] = {};   // names for the Customize dialog when it gives no buffer

  void Obj_Init() override;   // ToolBar_Init
  virtual bool ToolBar_Has_Frame() { return true; }
  virtual bool ToolBar_Command(HWND aWnd, UINT aMsg, WPARAM aW, LPARAM aL);
  virtual void ToolBar_Action(int16_t aActionID);
  virtual void ToolBar_Context_Menu(Pt aScreen);

  void ToolBar_Set_Lists(int16_t aFull, int16_t aDefault, bool aCount);
  void ToolBar_Set_Menu(HMENU aMenu, int16_t aCmd);
  cVLT *ToolBar_Load_CtlList(int16_t aListID, bool aDropSeps);
  bool ToolBar_Find_Button(int16_t aCommand, int16_t *aPos);
  void ToolBar_Delete_All();
  void ToolBar_Fill(cVLT *aList);
  bool ToolBar_Get_Button(int32_t aIndex, TBBUTTON *aOut);
  cVLT *ToolBar_Get_Layout();
  void ToolBar_Save_Layout(int16_t aNumber);
  bool ToolBar_Load_Saved(int16_t aNumber);
  bool ToolBar_Load_Default();
  void ToolBar_Customize();
  bool ToolBar_Create_Window(int16_t aBitmapID);
  bool ToolBar_Notify(HWND aWnd, UINT aMsg, WPARAM aW, NMHDR *aHdr);
  void ToolBar_Show(bool aShow);
  void ToolBar_Update_MenuText();
  void ToolBar_Fit_Height(WINDOWPOS *aPos);
};

// ---- the global entries ----
void ToolBar_Make(cToolBar *aObj, int16_t aBitmapID, int16_t aFullList, int16_t aDefaultList, int16_t aFirstPict,
                  HMENU aMenu, int16_t aMenuCmd);
cToolBar *ToolBar_Get();
bool ToolBar_Is_Visible();
void ToolBar_Do_Show(bool aShow);
void ToolBar_Do_Customize();
void ToolBar_Do_Update();
bool ToolBar_Do_Notify(HWND aWnd, UINT aMsg, WPARAM aW, NMHDR *aHdr);
bool ToolBar_Do_Command(HWND aWnd, UINT aMsg, WPARAM aW, LPARAM aL);
// Takes the toolbar away (tests): destroys its window and disposes it.
void ToolBar_Remove();

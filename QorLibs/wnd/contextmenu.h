// Context menus: a pop-up menu built at run time from a context-menu string
// list (kind 11, ctxmenudef.h), whose entries the caller checks, greys or
// renames, then shows at a point; the choice comes back as a sub-menu number
// (kept in the object) and an item number within it. An entry's command id
// is sub-menu x 100 + item.
//
// The object owns its menu; destroying it destroys the top menu, which
// takes its attached sub-menus with it. A menu whose list was missing has
// no handle and tracking it answers -1 without showing anything. While the
// menu is up the idle work pauses; afterwards the idle flags are what they
// were before, and nothing is taken from the message queue.
#pragma once

#include <windows.h>

#include "qtypes.h"

class cStrList;
class cVLT;

class c_ContextMenu {
 public:
  uint16_t mResID = 0;          // the list it was built from; 0 for a list object
  HMENU mMenu = nullptr;
  cVLT *mSubMenus = nullptr;    // line n: sub-menu n's handle; made with the first
  int16_t mDefaultItem = -1;    // command id made the default item; -1 none
  int16_t mChosenSubMenu = 0;   // of the last choice; 0 the top level

  c_ContextMenu() = default;
  c_ContextMenu(const c_ContextMenu &) = delete;
  c_ContextMenu &operator=(const c_ContextMenu &) = delete;
  virtual ~c_ContextMenu();
  // Builds again from the ResID when there is no menu; whether there is one.
  virtual bool ContextMenu_Ensure_Built();
  virtual void ContextMenu_Apply_Default();

  // aFlag is taken for the callers that pass one; it changes nothing.
  void ContextMenu_Build_From_ResID(uint16_t aResID, int16_t aFlag);
  void ContextMenu_Build_From_List(cStrList *aList, int16_t aFlag);
  void ContextMenu_Check_Item(int16_t aSubMenu, int16_t aItem, bool aOn);
  void ContextMenu_Enable_Item(int16_t aSubMenu, int16_t aItem, bool aEnable);
  void ContextMenu_Set_Item_Text(int16_t aSubMenu, int16_t aItem, const UniChar *aText, int32_t aLen);
  // Shows the menu at aPt (client coordinates of aWnd, or of the screen
  // without a window; the mouse position when aPt is null), owned by aWnd
  // or the frame. The item chosen within its sub-menu, 0 for none, -1
  // without a menu.
  int16_t ContextMenu_Track(const POINT *aPt, HWND aWnd);
  // The handle of sub-menu n (0 the top menu); null when there is none.
  HMENU ContextMenu_Get_Handle(int16_t aSubMenu) const;

 private:
  void ContextMenu_Build(cStrList *aList);
};

// Whether the mouse message being handled is a right-button press.
bool Is_Context_Click();

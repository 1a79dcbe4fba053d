// The menu choice list: a long press in its field shows the items as a
// pop-up menu at the mouse; the chosen item takes the place of the field's
// text.
//
// Contract: only a single left-button press held still opens it (see
// cChoicLst::ChoicLst_Menu_May_Open); the menu is the list's only while it
// is up (mMenu), and the press is taken whether or not an item is chosen.
// The items are data, not a menu definition: each is one entry, shown as
// it is (no markers, no mnemonics), numbered from 1.
#pragma once

#include <windows.h>

#include "choiclst.h"

class cMenuChoicLst : public cChoicLst {
 public:
  HWND mFieldWnd = nullptr;          // the field's window, which owns the menu
  HMENU mMenu = nullptr;             // the menu while it is up

  void Obj_Init() override;
  bool ChoicLst_Show() override;
};

// Finishes a new menu list of the items for the editor of a field on aFieldWnd.
cMenuChoicLst *MenuChoicLst_New(cTE *aEditor, HWND aFieldWnd, cStrList *aItems);

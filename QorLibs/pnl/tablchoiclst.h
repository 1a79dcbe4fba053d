// The table choice list: the pop-up list (popchoiclst.h) that opens on a
// long press in its field, on Shift+Down or the Presets command, and takes
// type-ahead while it shows: word characters typed within half a second of
// each other build a text, and the first line from the current one whose
// item begins with it becomes current.
//
// Contract: a short press is the editor's (it places the caret); the first
// opening selects the field's whole text; showing again closes it. A list
// opened by a press follows the mouse while the button stays down, and
// letting go over a line picks it.
#pragma once

#include "popchoiclst.h"

class cTablChoicLst : public cPopChoicLst {
 public:
  ChoicTypeAhead mTypeAhead;   // the typed text and the time of its last character

  void Obj_Init() override;
  bool ChoicLst_Show() override;
  bool ChoicLst_Do_Char(UniChar aChar) override;
  void ChoicLst_Button_Action() override;
  // Which line is current once the list shows: line 1.
  virtual void TablChoicLst_After_Show();
  // Opens the window and runs the after-show step.
  bool TablChoicLst_Open();
  // While the button that opened the list stays down, the line under the
  // mouse is current; let go over one, it is entered.
  void TablChoicLst_Track_Press();
};

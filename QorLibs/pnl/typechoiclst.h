// The auto-completing choice list: a table list (tablchoiclst.h) whose
// field is completed while the user types: the first item that begins with
// the field's text fills the field, its added tail selected so that typing
// on replaces it, and the open list's current line follows. Up and Down in
// the open list put the new line's item in place of the field's text.
//
// Contract: typed characters always reach the field (no type-ahead); only
// a long press, Shift+Down, the Presets command or the button square opens
// the list, never a first show from the keyboard alone.
#pragma once

#include "tablchoiclst.h"

class cTypeChoicLst : public cTablChoicLst {
 public:
  void Obj_Init() override;
  void ChoicLst_Close() override;
  bool ChoicLst_Do_Char(UniChar) override { return false; }
  bool ChoicLst_Text_Changed() override;
  bool ChoicLst_Do_Command(int16_t aCmd, int16_t aKey) override;
  // The line whose item begins with the field's text, none without one.
  void TablChoicLst_After_Show() override;
};

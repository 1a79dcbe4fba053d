// The undoable adding of panel items (new, duplicated, pasted): it keeps
// the added items with their texts; undo selects and deletes them, redo
// inserts them again at their numbers.
//
// Contract: started with the items selected on the target (a panel
// worksheet utility); it survives the user's leaving the target. Undo and
// redo first ask the current utility to be left; a refusal cancels them.
#pragma once

#include "undocmd.h"

class cItemScrapVLT;

class cItemAddCmd : public cUndoCmd {
 public:
  cItemScrapVLT *mScrap = nullptr;   // owned

  void Obj_Dispose() override;
  void Undo_Save(void *aArgs) override;   // aArgs unused
  bool Undo_Undo() override;
  bool Undo_Redo() override;
};

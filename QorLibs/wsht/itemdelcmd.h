// The undoable deletion of panel items: it keeps the deleted items with
// their texts; undo inserts them again at their numbers, redo selects and
// deletes them again.
//
// Contract: started with the items selected on the target (a panel
// worksheet utility); it survives the user's leaving the target. Undo and
// redo first ask the current utility to be left; a refusal cancels them.
#pragma once

#include "undocmd.h"

class cItemScrapVLT;

class cItemDelCmd : public cUndoCmd {
 public:
  cItemScrapVLT *mScrap = nullptr;   // owned

  void Obj_Dispose() override;
  void Undo_Save(void *aArgs) override;   // aArgs unused
  bool Undo_Undo() override;
  bool Undo_Redo() override;
};

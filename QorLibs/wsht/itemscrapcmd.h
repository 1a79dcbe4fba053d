// The base of the undoable adding and deleting of panel items: it keeps the
// items selected when it is started, with their texts, and can take them
// out of the panel again or put them back at their numbers.
//
// Contract: started with the items selected on the target (a panel
// worksheet utility); it survives the user's leaving the target. Both
// steps first ask the current utility to be left; a refusal cancels them
// (false).
#pragma once

#include "undocmd.h"

class cItemScrapVLT;

class cItemScrapCmd : public cUndoCmd {
 public:
  cItemScrapVLT *mScrap = nullptr;   // owned

  void Obj_Dispose() override;
  void Undo_Save(void *aArgs) override;   // aArgs unused

 protected:
  // Selects the kept items and deletes them.
  bool ItemScrapCmd_Remove();
  // Inserts the kept items again at their numbers, selected.
  bool ItemScrapCmd_Restore();
};

// The undoable deletion of panel items: it keeps the deleted items with
// their texts; undo inserts them again at their numbers, redo selects and
// deletes them again (the contract of itemscrapcmd.h).
#pragma once

#include "itemscrapcmd.h"

class cItemDelCmd : public cItemScrapCmd {
 public:
  bool Undo_Undo() override { return ItemScrapCmd_Restore(); }
  bool Undo_Redo() override { return ItemScrapCmd_Remove(); }
};

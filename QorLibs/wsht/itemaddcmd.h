// The undoable adding of panel items (new, duplicated, pasted): it keeps
// the added items with their texts; undo selects and deletes them, redo
// inserts them again at their numbers (the contract of itemscrapcmd.h).
#pragma once

#include "itemscrapcmd.h"

class cItemAddCmd : public cItemScrapCmd {
 public:
  bool Undo_Undo() override { return ItemScrapCmd_Remove(); }
  bool Undo_Redo() override { return ItemScrapCmd_Restore(); }
};

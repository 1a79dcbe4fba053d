// The undoable move of panel items: the move kind (1 labels, 2 rectangles,
// 3 both), the offset and the items moved. Undo selects those items and
// moves them back, and keeps the negated offset, so redo is the same step.
#pragma once

#include "undocmd.h"
#include "wrkshtsel.h"

struct ItemMoveArgs {
  int16_t mKind;
  int16_t mDx;
  int16_t mDy;
};

class cItemMoveCmd : public cUndoCmd {
 public:
  int16_t mKind = 0;
  int16_t mDx = 0;
  int16_t mDy = 0;
  cWrkShtSel *mItems = nullptr;   // owned: the item records moved

  void Obj_Dispose() override;
  void Undo_Save(void *aArgs) override;   // aArgs: ItemMoveArgs
  bool Undo_Undo() override;
};

// The undoable resize of a panel item: the item and the rectangle it had.
// Undo selects the item and exchanges that rectangle with its current
// one, so redo is the same exchange.
#pragma once

#include "rect.h"
#include "undocmd.h"

struct ItemSizeArgs {
  int16_t mType;
  int16_t mNum;
  Rect mRect;
};

class cItemSizeCmd : public cUndoCmd {
 public:
  int16_t mType = 0;
  int16_t mNum = 0;
  Rect mRect{};

  void Undo_Save(void *aArgs) override;   // aArgs: ItemSizeArgs
  bool Undo_Undo() override;
};

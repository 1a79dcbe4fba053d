// The undoable move or resize of a worksheet utility: it keeps the target
// and the rectangle the target had; undoing selects the target, puts that
// rectangle back and keeps the one it replaced, so redo is the same swap.
#pragma once

#include "rect.h"
#include "undocmd.h"

class cUtilSizeCmd : public cUndoCmd {
 public:
  Rect mRect{};

  void Undo_Save(void *aArgs) override;   // aArgs: the rectangle before the change
  bool Undo_Undo() override;
};

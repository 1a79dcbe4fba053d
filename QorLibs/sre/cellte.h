// The report view's cell editor: a text editor over one cell, which asks
// its view to grow or shrink the cell's line when its text changes height,
// and remembers where a text-selection drag left the cell.
#pragma once

#include "te.h"

class cSRE;

class cCellTE : public cTE {
 public:
  cSRE *View = nullptr;   // not owned
  int32_t DragLine = 0;   // where a text drag left the cell; 0: it did not
  int32_t DragCol = 0;

  void TE_Expand_TERect() override;
};

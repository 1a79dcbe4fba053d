// The cell editor's growth goes to its view (see cellte.h).
#include "cellte.h"

#include "sre.h"

void cCellTE::TE_Expand_TERect() {
  if (View) View->SRE_CellTE_Grow();
}

// The ruler and the layout grid on the current drawing port: the two
// ruler strips with their ticks and numbers, the guides, the grid lines,
// and the mouse on the rulers (moving the zero, dragging guides out of the
// rulers, moving guides and dragging them off the page). The arithmetic is
// the portable models' (ruler.h, laygrid.h).
#pragma once

#include "laygrid.h"
#include "ruler.h"

void Ruler_Draw(const cRuler &aRuler);
void Ruler_Draw_Guides(const cRuler &aRuler);
void LayGrid_Draw(const cLayGrid &aGrid);
// Mouse-down at a point of the owner's window, the port being that window;
// true when a ruler took the click. A guide moved on the page answers false.
bool Ruler_Click(cRuler *aRuler, Pt aPt);

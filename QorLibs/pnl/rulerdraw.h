// The ruler and the layout grid on the current drawing port: the two
// ruler strips with their ticks and numbers, the guides, the grid lines,
// the cross marks that follow the mouse, and the mouse on the rulers
// (moving the zero, dragging guides out of the rulers, moving guides and
// dragging them off the page), the ruler's
// context menu, and the examples of the Rulers and Grids dialog. The
// arithmetic is the portable models' (ruler.h, laygrid.h).
//
// Contract: a pattern other than 0 draws its line dotted, the first pixel
// of the line inked. The Rulers and Grids dialog opens only when the ruler
// has a grid, and runs modally over the port's window; what it applies is
// in the ruler and grid when Ruler_Click or Ruler_Context_Click returns.
#pragma once

#include "laygrid.h"
#include "pnllists.h"
#include "ruler.h"

class cWnd;

// The items of the ruler's context menu (its string list of kind 11).
enum : int16_t {
  RulerMenu_Hide = 1, RulerMenu_Inches = 3, RulerMenu_Cm = 4, RulerMenu_Pixels = 5, RulerMenu_Lock = 7,
  RulerMenu_Properties = 9
};
// The lines of a cross mark's arrow head on each side of its line.
constexpr int16_t Ruler_Mark_Head = 3;

void Ruler_Draw(const cRuler &aRuler);
void Ruler_Draw_Guides(const cRuler &aRuler);
// Moves the cross marks to a point while it lies in the view area inside
// the rulers (on the page side), else erases them; the port is the owner's
// window. The marks are inverted pixels: Ruler_Draw puts them back at
// mTrackPt after painting the strips.
void Ruler_Track(cRuler *aRuler, Pt aPt);
// Shows or hides the rulers: erases the cross marks, invalidates the view
// area when asked, then has aWnd (when given) lay itself out again.
void Ruler_Show(cRuler *aRuler, bool aShow, bool aRedraw, cWnd *aWnd);
// Invalidates every guide's line on the port (the owner's window), and no
// more: what changes with the guides alone is redrawn without the view.
void Ruler_Inval_Guides(const cRuler &aRuler);
// Removes every guide, invalidating each line.
void Ruler_Clear_Guides(cRuler *aRuler);
void LayGrid_Draw(const cLayGrid &aGrid);
// Mouse-down at a point of the owner's window, the port being that window;
// true when a ruler took the click. A guide moved on the page answers false.
bool Ruler_Click(cRuler *aRuler, Pt aPt);
// A right click at a point of aWnd: on either ruler it shows the context
// menu, carries out the choice and answers true; elsewhere false.
bool Ruler_Context_Click(cRuler *aRuler, Pt aPt, cWnd *aWnd);
// Carries out an item of the context menu (RulerMenu_*) in aWnd.
void Ruler_Do_Menu_Item(cRuler *aRuler, int16_t aItem, cWnd *aWnd);
// The Rulers and Grids dialog on its Rulers page over aWnd, when the ruler
// has a grid; answers the button that ended it (0 when it did not open).
int16_t Ruler_Show_Properties(cRuler *aRuler, cWnd *aWnd);
// The examples of the Rulers and Grids dialog inside aBox inset by 5: the
// Rulers page's a vertical guide 10 pixels right of its left edge and a
// horizontal one 10 pixels below its top while guides are shown; the Grids
// page's two lines of each shown direction, an eighth of the increment
// either side of the centre (at most half the box away).
void Ruler_Draw_Example(const cRuler &aRuler, const Rect &aBox);
void LayGrid_Draw_Example(const cLayGrid &aGrid, const Rect &aBox);

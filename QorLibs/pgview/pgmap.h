// The page map of the page editor's tool area: the document's pages as a
// grid of cells (columns across, rows down, numbered row by row from 1) in
// the area given, titled "Page Map" on the line above the area, with the current page's cell
// inverted while the map is active. A click on a cell makes its page
// current.
//
// The grid is empty with one page or fewer (unless mOnePage asks for the
// single page's cell), or when a cell would be smaller than 3 pixels; it
// then draws only its title and takes no clicks.
// Drawing goes to the current port.
#pragma once

#include "obj.h"
#include "pgviewcalc.h"
#include "pgviewlists.h"

class cPgMap : public cObj {
 public:
  Rect mGridRect{};   // empty: no grid
  Rect mMaxRect{};    // the area the map may take
  int16_t mCellW = 0, mCellH = 0;
  int16_t mCols = 1, mRows = 1;
  uint8_t mActive = 1;
  uint8_t mOnePage = 0;   // a single page is drawn as one cell
  int16_t mCurPage = 1;

  // Fits the grid of pages of the size aTopLeft..aBotRight into aMax; with
  // aInval the area is invalidated on the current port's window.
  void PgMap_Layout(Pt aTopLeft, Pt aBotRight, const Rect &aMax, bool aInval);
  // Sets the pages across and down (the layout must follow); the current
  // page is held within the new count.
  void PgMap_Set_Grid(int16_t aCols, int16_t aRows);
  // Shows or removes the current page's highlight.
  void PgMap_Set_Active(bool aActive);
  int16_t PgMap_Get_NumPages() const { return int16_t(mCols * mRows); }
  // The page under aPt (window coordinates) becomes current when it is a
  // valid page; answers the current page.
  int16_t PgMap_Click(Pt aPt);
  void PgMap_Draw();
  // Inverts the current page's cell: drawn once it shows the highlight,
  // twice it removes it.
  void PgMap_Hilite();
  // The current page's cell inset by 1 (the highlight), empty without a grid.
  Rect PgMap_Cell_Rect(int16_t aPage) const;
};

cPgMap *PgMap_New(cPgMap *aStorage);

// The items of the hint texts of the page views and the page map
// (PgMap_Hint_List).
enum : int16_t {
  PgHint_PageMap = 1,
  PgHint_LeftMargin,
  PgHint_TopMargin,
  PgHint_RightMargin,
  PgHint_BottomMargin,
  PgHint_HeaderMargin,
  PgHint_FooterMargin
};

// The grid of a page map: filled white, framed black, a line after every
// cell; and the highlight rectangle of a page's cell (inset by 1).
void PgMap_Draw_Grid(const Rect &aGrid, int16_t aCellW, int16_t aCellH);
Rect PgMap_Page_Cell(const Rect &aGrid, int16_t aCellW, int16_t aCellH, int16_t aCols, int16_t aPage);

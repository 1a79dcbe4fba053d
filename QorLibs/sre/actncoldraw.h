// The action-column strip as the report view draws it: its frame and
// separators, gridlines, heading icons and cells, the type-1 cells'
// line numbers and their highlight.
//
// Contract: the strip is drawn from its own rectangles (laid out from the
// view it is attached to) and the drawing view's layout and report, into
// the current port; the drawing view is laid out like the attached one.
// Nothing is drawn while the strip is hidden, has no view or its rectangle
// is empty or outside the update region. A subclass draws its own types'
// cells and icons.
#pragma once

#include "actncol.h"
#include "sredraw.h"

class cActnColDraw : public cActnCol {
 public:
  // Type 1: the display line number, centred, 10 points of font 0.
  void ActnCol_Draw_Cell(const Rect &aCell, int32_t aLine, int16_t aType) override;
  // A column's 16 x 16 icon centred in its heading cell.
  virtual void ActnCol_Draw_Icon(const Rect &aCell, int16_t aIconID) {}

  void ActnCol_Draw(cSREDraw &aView);
  // Inverts the type-1 cells of a line (inside the lines band); twice
  // leaves the port as it was.
  void ActnCol_Hilite_Selectors(int32_t aLine);

 private:
  void ActnCol_Draw_Frame(cSREDraw &aView);
};

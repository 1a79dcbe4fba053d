// The report view's keyboard walk and rectangle drag over its layout and
// selection, without a window: the next cell in a direction within a
// column group (cell lines of linked values included while editing), the
// walk of the selection from cell to cell, and the rectangle of lines or
// cells that a selection drag spans, changed against a saved copy of the
// selection as its corner moves.
//
// Contract: positions are display positions of report columns, lines are
// view lines (1 .. NumViewLines); nothing moves past the last view line.
// Groups never mix: a walk wraps within the group's first and last
// columns. The walk ends when a step does not move, so a view that answers
// "skip" for every cell never makes it loop. The rectangle drag changes
// only the cells that enter or leave the rectangle, each through
// SRE_Select with drawing (so only they are repainted), and never touches
// the excluded (schedule) columns.
#pragma once

#include "srehit.h"
#include "sresel.h"

// Directions.
enum : int16_t { Nav_Up = 1, Nav_Back = 2, Nav_Down = 3, Nav_Fwd = 4, Nav_Return = 5 };

// The range a step moves in.
struct NavRange {
  int32_t First, Last;     // the group's first and last display positions
  int32_t LastCellLine;    // of the cell the step starts from
  int32_t NumViewLines;
};

// The next position in a direction; false when there is none. A direction
// outside 1-5 moves nothing and answers true. The cell lines are the
// selection's (its SRE_Clamp_CellLine, by view column of aRpt's positions
// or the position itself without a report).
bool SRE_Next_Pos(cSRESel *aSel, cSRpt *aRpt, const NavRange &aRange, int16_t aDir, int32_t *aLine, int32_t *aPos,
                  int32_t *aCellLine);

// What the walk asks of the view.
class cSRENavHost {
 public:
  virtual ~cSRENavHost() = default;
  // The open editor is validated and stored; false when it refuses.
  virtual bool Nav_Can_Leave() { return true; }
  // Whether the selection may go to a cell; *aSkip: go on past it.
  virtual bool Nav_Can_Move_Sel_To(int16_t aSelType, int32_t aLine, int32_t aViewCol, int32_t aCellLine,
                                   bool *aSkip) {
    *aSkip = false;
    return true;
  }
  virtual void Nav_Sel_Cell(int32_t aLine, int32_t aViewCol) {}
  virtual void Nav_Edit_Cell_At(int32_t aLine, int32_t aViewCol, int32_t aCellLine) {}
};

// The walk from a position in a direction to the first cell the view takes.
// Always true (the keys are handled).
bool SRE_Move_Sel(cSREHit *aView, cSRESel *aSel, cSRENavHost *aHost, int16_t aDir, int32_t aLine, int32_t aPos,
                  int32_t aCellLine);

// The start just outside the view from which one step in a direction lands
// on the group's first cell met (focus arriving from another utility).
void SRE_Take_Focus_Start(cSREHit *aView, int16_t aDir, int32_t aRefCol, int32_t *aLine, int32_t *aPos,
                          int32_t *aCellLine);

// Moves the rectangle's corner from (aPrevLine, aPrevCol) to (aNewLine,
// aNewCol) around the anchor: mode 2 adds the rectangle, mode 3 removes it;
// cells leaving it get back their state in aSaved (SelEntry lines sorted by
// line and column). A line selection (type 5) has column 0 throughout.
void SRE_Track_Rect_Sel(cSRESel *aSel, int16_t aMode, int32_t aLine, int32_t aCol, int32_t aNewLine,
                        int32_t aNewCol, int32_t aPrevLine, int32_t aPrevCol, int32_t aExFirst, int32_t aExLast,
                        const cVLT *aSaved);

// Whether an entry is in a saved copy of SelTbl (binary search).
bool SRE_In_Saved(const cVLT *aSaved, int32_t aLine, int32_t aCol);

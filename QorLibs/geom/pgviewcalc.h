// The page view's geometry without a window: the zoom steps, where the
// paper lies on the desk (whole page or magnified, with the scroll origin
// held within its slack), the guide handles and the page map's grid.
//
// Source rectangles are in print-object units (screen pixels at 100 %),
// destination rectangles in the view window's pixels. A magnification of
// NilLong stands for the whole page.
#pragma once

#include "pt.h"
#include "qtypes.h"
#include "rect.h"

enum : int16_t { PgZoom_In = 1, PgZoom_Out = 2, PgZoom_Whole = 3, PgZoom_Actual = 4 };
enum : int16_t { PgMode_Whole = 1, PgMode_Mag = 2 };
enum : int16_t { PgSide_Top = 1, PgSide_Left = 2, PgSide_Bottom = 3, PgSide_Right = 4 };

// The level after a zoom command; NilLong for the whole page (a level of 1
// or less is the whole page too).
int32_t PgView_Zoom_Level(int32_t aLevel, int16_t aCmd);

struct PgViewGeom {
  Rect mDesk;        // the window's content inset by 2
  Rect mSrcPaper;
  int16_t mMode;     // PgMode_*
  int32_t mMag;      // percent; NilLong = whole page
  Pt mOrigin;        // scroll position while magnified
  Rect mDestPaper;   // out
};

// Places the paper and clamps the origin (whole page: the origin is 0, 0).
void PgView_Calc_Layout(PgViewGeom *aGeom);
// The origin that brings aPt (a point of the current destination paper) to
// the desk's centre at the new level.
Pt PgView_Zoom_Origin(const PgViewGeom &aGeom, Pt aPt, int32_t aNewLevel);
// Whether the hand may scroll: magnified and the paper larger than the desk
// inset by 100.
bool PgView_Can_Hand_Scroll(const PgViewGeom &aGeom);

// The handle at one end (0 or 1) of a guide line of a side at aPos (y for
// sides 1 and 3, x for 2 and 4) on the destination paper.
Rect PgView_Handle_Rect(const Rect &aPaper, int16_t aSide, int16_t aPos, int16_t aEnd);

// A guide line dragged: side aSide of aEdit moved to aPos (source units),
// held inside aUsable and at least 200 units from the opposite side (a
// bottom or right edge becomes the position + 1). Answers the margin from
// the paper's edge in hundredths of an inch at aRes units per inch.
int16_t PgView_Drag_Side(Rect *aEdit, int16_t aSide, int16_t aPos, const Rect &aPaper, const Rect &aUsable,
                         int16_t aRes);

struct PgMapGrid {
  Rect mGrid;     // empty: no map
  int16_t mCellW, mCellH;
};
// The page map's grid for aCols x aRows pages of size aPage in aMax. A
// single page has no grid unless aOnePage asks for its one cell.
PgMapGrid PgMap_Calc_Grid(Pt aPage, int16_t aCols, int16_t aRows, const Rect &aMax, bool aOnePage = false);
// The page (from 1, row by row) under aPt, or 0.
int16_t PgMap_Page_At(const PgMapGrid &aGrid, int16_t aCols, int16_t aRows, Pt aPt);

// Rectangle-list regions: the invalid region a window accumulates between
// redraws, as a list of rectangles that never overlap.
//
// A region is one memory block: a 12-byte head (count, capacity in
// rectangles, bounding rectangle) followed by capacity rectangles. Inside
// the region right and bottom are inclusive; operations take and hand out
// Rects with exclusive right and bottom. Adding cuts the new rectangle and
// the held ones against each other by the 9 x 9 table of edge relations, so
// no pixel is held twice; a covered rectangle, and one without width or
// without height, adds nothing. The bounding
// rectangle only ever widens. Operations that may grow the block answer the
// block, which may have moved; when memory is refused the region is left as
// it was (the rectangle is then not added).
#pragma once

#include "mem.h"
#include "pt.h"
#include "rect.h"

struct RectRgnRec {
  int16_t mCount;
  int16_t mCapacity;
  Rect mBounds;   // inclusive
  // mCapacity inclusive rectangles follow
};
typedef RectRgnRec *RectRgn;

constexpr int16_t RectRgn_Grow_Step = 10;

// The table is constant; the window base still calls this once at start-up.
void RectRgn_Init_Tbl();
// The action for a horizontal and a vertical edge class (1..9 each).
int16_t RectRgn_Action(int16_t aHClass, int16_t aVClass);
// The edge class of extent [lo, hi] of the new rectangle against [l, h] of a
// held one (inclusive ends; the two meet).
int16_t RectRgn_Edge_Class(int16_t lo, int16_t hi, int16_t l, int16_t h);

RectRgn RectRgn_New();
RectRgn RectRgn_Reset(RectRgn aRgn);
RectRgn RectRgn_Grow(RectRgn aRgn);
void RectRgn_Dispose(RectRgn aRgn);
RectRgn RectRgn_Add_Rect(RectRgn aRgn, Pt aTopLeft, Pt aBottomRight);
bool RectRgn_Hit_Rect(RectRgn aRgn, Pt aTopLeft, Pt aBottomRight);

int16_t RectRgn_Count(RectRgn aRgn);
// Held rectangle i (1..count) as a Rect (exclusive right and bottom).
bool RectRgn_Get_Rect(RectRgn aRgn, int16_t i, Rect *aOut);
// The bounding rectangle as a Rect; (0, 0, 0, 0) for an empty region.
Rect RectRgn_Bounds(RectRgn aRgn);

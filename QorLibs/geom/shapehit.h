// Selection handles and hit tests of the three editable shapes: rectangle,
// ellipse (inscribed in its Rect) and line.
//
// A handle is the 5 x 5 square around a point. A handle table is the shape's
// Rect grown by 2, then the handle squares in order, so it holds n + 1
// Rects. Rectangle handles: 1 top-left, 2 top-right, 3 bottom-left,
// 4 bottom-right, 5 left middle, 6 right middle, 7 top middle, 8 bottom
// middle; ellipse handles: 1 left, 2 top, 3 bottom, 4 right, reported by the
// hit tests as 5 to 8; line handles: 1 and 2 at its ends.
#pragma once

#include "pt.h"
#include "rect.h"

constexpr int16_t Rect_Max_Handles = 8;
constexpr int16_t Oval_Max_Handles = 4;

Rect Handle_Rect(int16_t x, int16_t y);
// aTable holds n + 1 Rects; n is clipped to the shape's handle count.
void Rect_Handle_Rects(const Rect &aRect, int16_t n, Rect *aTable);
void Oval_Handle_Rects(const Rect &aRect, int16_t n, Rect *aTable);

bool Rect_Hit_Handle(Pt p, const Rect &aRect, int16_t n, int16_t *aOut);
bool Rect_Hit_Handles(Pt p, const Rect &aRect, int16_t n, int16_t *aOut);
int16_t Oval_Radius_At(Pt p, const Rect &aRect);
bool Pt_In_Oval(Pt p, const Rect &aRect);
bool Oval_Hit_Handle(Pt p, const Rect &aRect, int16_t n, int16_t *aOut);
bool Oval_Hit_Handles(Pt p, const Rect &aRect, int16_t n, int16_t *aOut);
// True with *aOut 1 or 2 on an end's handle, 0 on the line itself.
bool Line_Hit(double x1, double y1, double x2, double y2, Pt p, int16_t aTolerance, int16_t *aOut);
// Whether p lies within aTolerance pixels of the segment (its distance
// from the line, measured only inside the segment's box grown by it).
bool Line_Hit_Dist(double x1, double y1, double x2, double y2, Pt p, int16_t aTolerance);

// Rectangles and points: set, compare, move, inset, intersect, align, map
// from one rectangle to another and fit content into a frame.
//
// The geometry of the whole program lives in this layer, right above core
// and below everything else: it needs nothing but memory blocks and the
// rounded division, and both the portable models (lists, rulers, layouts)
// and the Windows drawing code use it, so it is tested natively.
//
// A Rect's right and bottom are exclusive; a Rect counts as empty only when
// right <= left and bottom <= top both hold. Results are 16-bit like the
// coordinates; intermediate arithmetic is 32-bit or wider.
#pragma once

#include "pt.h"
#include "rect.h"

void Rect_Set(Rect *aRect, int16_t aLeft, int16_t aTop, int16_t aRight, int16_t aBottom);
bool Rect_Is_Empty(const Rect &aRect);
bool Rect_Is_Equal(const Rect &a, const Rect &b);
bool Pt_Is_Equal(Pt p, Pt q);
bool Pt_In_Rect(Pt p, const Rect &aRect);
void Pt_Offset(Pt *p, int16_t dx, int16_t dy);
void Rect_Offset(Rect *aRect, int16_t dx, int16_t dy);
void Rect_Inset(Rect *aRect, int16_t dx, int16_t dy);   // negative values grow it
void Rect_Inset4(Rect *aRect, int16_t dl, int16_t dt, int16_t dr, int16_t db);
// The system's intersection: false and (0, 0, 0, 0) when either has no area
// or they do not meet.
bool Rect_Intersect(const Rect &a, const Rect &b, Rect *aOut);
int32_t Rect_Intersect_Area(const Rect &a, const Rect &b, Rect *aOut);
void Rect_Move_To(Rect *aRect, int16_t x, int16_t y);
void Rect_Center_In(Rect *aRect, const Rect &aFrame);
void Rect_Pin_TopLeft(Rect *aRect, int16_t x, int16_t y);
void Rect_Pin_BottomRight(Rect *aRect, int16_t x, int16_t y);
Pt Rect_Center(const Rect &aRect);
Rect Rect_From_Pts(Pt p, Pt q);
bool Rect_Pts_Within(Pt a1, Pt a2, Pt b1, Pt b2, bool aHorizontal, bool aVertical);

// Alignment flags of Rect_Align: horizontal part, vertical part.
enum : int16_t {
  Align_Left = 1,
  Align_Right = 2,
  Align_HCenter = 3,
  Align_Top = 0x100,
  Align_Bottom = 0x200,
  Align_VCenter = 0x300,
};
// aRect moved against the span from point a to point b, size kept.
Rect Rect_Align(Pt a, Pt b, const Rect &aRect, int16_t aFlags);

// Proportional mapping with rounded division. A source rectangle without
// width (or height) maps every point to the target's left (or top).
void Pt_Map_Rect(Pt p, const Rect &aFrom, const Rect &aTo, Pt *aOut);
void Rect_Map_Rect(const Rect &aRect, const Rect &aFrom, const Rect &aTo, Rect *aOut);
// Content of size (q - p) fitted into aFrame keeping its proportions,
// shrunk when larger, grown only with aEnlarge, centred; a frame without
// area gives (0, 0, 0, 0).
Rect Rect_Fit_In(Pt p, Pt q, const Rect &aFrame, bool aEnlarge);
int16_t Pt_Distance(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

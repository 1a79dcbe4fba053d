// Shapes on the current port: lines, rectangle frames and fills, rounded
// rectangles, ovals, polygons, inversion and erasing.
//
// Every shape takes screen pixels and a Rect whose right and bottom are
// exclusive, and covers exactly the rectangle's pixels: a frame with a pen
// of width 1 lights its outermost pixels, a fill lights left .. right - 1
// and top .. bottom - 1. A line lights both of its end points, in whichever
// direction it is drawn. On a printer port, fills and fractional pens work
// in device units (coordinates scaled by hand), and pattern fills are tiled
// through a clip region so patterns keep their size on paper.
#pragma once

#include "mem.h"
#include "pt.h"
#include "rect.h"

void Gr_Draw_Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void Gr_Draw_Pat_Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void Gr_Frame_Dotted_Rect(const Rect &aRect);

void Gr_Frame_Rect(const Rect &aRect);
void Gr_Frame_Rect_Inset(const Rect &aRect, int16_t dx, int16_t dy);
void Gr_Paint_Rect(const Rect &aRect);
void Gr_Paint_Rect_Inset(const Rect &aRect, int16_t dx, int16_t dy);
void Gr_Erase_Rect(const Rect &aRect);
void Gr_Erase_Rect_Inset(const Rect &aRect, int16_t dx, int16_t dy);
void Gr_Invert_Rect(const Rect &aRect);
void Gr_Invert_Rect_Inset(const Rect &aRect, int16_t dx, int16_t dy);
void Gr_Hilite_Rect(const Rect &aRect);
void Gr_Hilite_Rect_Inset(const Rect &aRect, int16_t dx, int16_t dy);
void Gr_Frame_Shadow_Rect(const Rect &aRect, int16_t aDepth);
void Gr_Draw_Cross_Rect(const Rect &aRect);

void Gr_Frame_RoundRect(const Rect &aRect, int16_t aDiameter);
void Gr_Paint_RoundRect(const Rect &aRect, int16_t aDiameter);
void Gr_Erase_RoundRect(const Rect &aRect, int16_t aDiameter);
void Gr_Invert_RoundRect_Inset(const Rect &aRect, int16_t dx, int16_t dy, int16_t aDiameter);
void Gr_Frame_Oval(const Rect &aRect);
void Gr_Frame_Oval_Inset(const Rect &aRect, int16_t d);
void Gr_Paint_Oval(const Rect &aRect);
void Gr_Paint_Oval_Inset(const Rect &aRect, int16_t d);

// Polygon blocks (grgeom.h) drawn on the port; Gr_Scale_Poly scales a
// block's points by the port's print scaling.
void Gr_Scale_Poly(Hdl aPoly);
// The block's points as an aligned system POINT array (a new block the
// caller frees) and their count; null for no points.
Hdl Gr_Poly_Points(Hdl aPoly, int16_t *aCount);
void Gr_Frame_Poly(Hdl aPoly);
void Gr_Paint_Poly(Hdl aPoly);
// Fill (pattern not 0) in the fill colour, then frame (width in 1/100 of a
// pixel above 0, pattern not 0) in the frame colour.
void Gr_Draw_Poly(Hdl aPoly, int16_t aWidth100, int16_t aFramePat, int16_t aFrameColor, int16_t aFillPat,
                  int16_t aFillColor);

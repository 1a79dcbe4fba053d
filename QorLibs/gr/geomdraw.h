// Geometry drawn on the current port: the selection handles of rectangles,
// ellipses and lines (inverted, so a second drawing removes them), and the
// held rectangles of a rectangle-list region (outlined, erased, or handed
// to the system as invalid parts of the port's window).
#pragma once

#include "pt.h"
#include "rect.h"
#include "rectrgn.h"

void Rect_Draw_Handles(const Rect &aRect, int16_t n);
void Oval_Draw_Handles(const Rect &aRect, int16_t n);
void Line_Draw_Handles(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

void RectRgn_Frame(RectRgn aRgn);
void RectRgn_Erase(RectRgn aRgn);
void RectRgn_Inval(RectRgn aRgn);

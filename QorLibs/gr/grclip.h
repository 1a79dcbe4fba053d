// Clipping of the current port, and the inverted drawing of rubber bands,
// selection frames and drag feedback: each XOR shape drawn twice leaves the
// pixels as they were.
//
// Clip rectangles are in screen pixels: moved by the port's origin offset,
// scaled on a printer, written as comments instead while a Windows metafile
// is recorded (which cannot clip). A saved clip is a region the caller
// hands back to Gr_Restore_Clip, which deletes it.
#pragma once

#include <windows.h>

#include "rect.h"

void Gr_Set_Clip_Rect(const Rect &aRect, bool aIntersect);
void Gr_Set_Clip_Rect_Inset(const Rect &aRect, int16_t dx, int16_t dy);
void Gr_Clip_To_Port();
void Gr_Save_Clip(HRGN *aSaved);
void Gr_Restore_Clip(HRGN aSaved);

// Pattern of an XOR style: 503 for style 2, 4 for style 3, else 20.
void Gr_Set_XOR_Pat(int16_t aStyle);
void Gr_XOR_Pat_Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t aWidth, int16_t aStyle);
void Gr_XOR_Pat_Frame_Rect(const Rect &aRect, int16_t aStyle);
void Gr_XOR_Frame_Rect(const Rect &aRect, int16_t aWidth);
void Gr_XOR_Frame_Oval(const Rect &aRect, int16_t aStyle);
void Gr_XOR_Bracket_Rect(const Rect &aRect);

// Bitmap and icon resources drawn on the current port. Ids below 32000 are
// the program's bitmaps (the program first, then the resource libraries),
// ids from 32000 the system's; icons below 0x7F00 are the program's, the
// others the system's. A resource that does not load draws nothing.
#pragma once

#include "pt.h"
#include "rect.h"

constexpr int16_t Gr_System_Bitmap_Min = 32000;
constexpr int32_t Gr_System_Icon_Min = 0x7F00;

// At its own size with its top-left at the point (copied).
void Gr_Draw_Bitmap_At(int32_t aID, Pt aAt);
// Stretched to the rectangle less its last column and row; white pixels
// leave the background, black ones draw black.
void Gr_Draw_Bitmap_Res(int32_t aID, const Rect &aRect);
void Gr_Stretch_Bitmap_Res(int32_t aID, const Rect &aRect);
// At its own size centred in the rectangle (one pixel right and down),
// its place erased first when asked.
void Gr_Draw_Bitmap_Res_Centered(int32_t aID, const Rect &aRect, bool aErase);
void Gr_Plot_Icon(int32_t aID, Pt aAt);
// At the rectangle's top-left (align 0) or placed by Gr_Calc_Icon_Rect.
void Gr_Draw_Icon(const Rect &aRect, int16_t aAlign, int16_t aSize, int32_t aID);

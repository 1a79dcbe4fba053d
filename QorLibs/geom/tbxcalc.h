// The toolbox's arithmetic and decisions that need no device: rounding to
// steps, grids of cells, bands of a rectangle, bit and memory helpers, the
// click counter, and the geometry of drag tracking (corners of a dragged
// rectangle, proportional resizing, clamping a dragged edge, whether a
// press became a drag). The Windows side feeds them the mouse and the
// clock; their rules live here so they are tested natively.
//
// Cells are numbered from 1; order 2 counts column by column, any other
// order row by row. Divisions by a zero step, cell size or count answer the
// value unchanged, 0 or false instead of dividing.
#pragma once

#include "pt.h"
#include "rect.h"

int32_t Round_To_Step(int32_t v, int32_t aStep, int16_t aMode);
int32_t Round_Nearest_Multiple(int32_t v, int32_t aStep);
int32_t Abs_Long(int32_t v);
int32_t Int_Sqrt_Square(int32_t v, int32_t *aRoot);

int32_t Grid_Cell_Index(int32_t aColumn, int32_t aRow, int32_t aColumns, int32_t aRows, int16_t aOrder);
void Grid_Cell_Pos(int32_t aIndex, int32_t aColumns, int32_t aRows, int32_t *aColumn, int32_t *aRow,
                   int16_t aOrder);
bool Grid_Hit_Cell(Pt p, const Rect &aGrid, int16_t aCellWidth, int16_t aCellHeight, int32_t *aColumn,
                   int32_t *aRow);
Rect Grid_Cell_Rect(Pt aOrigin, int16_t aCellWidth, int16_t aCellHeight, int32_t aColumn, int32_t aRow,
                    bool aInset);
int32_t Grid_Count_Rows(Pt a, Pt b, int16_t aHeight, bool aPartial);
// Part i (from 1) of n equal bands: axis 2 horizontal bands, else vertical.
Rect Rect_Split(const Rect &aRect, int16_t aParts, int16_t i, int16_t aAxis);

bool Mem_Is_Zero(const void *aBlock, int32_t n);
void Mem_Clear(void *aBlock, int32_t n);
// Bit n is bit 7 - (n mod 8) of byte n / 8: bit 0 is the top bit of byte 0.
void Bit_Set(uint8_t *aBytes, int32_t n, bool aOn);
bool Bit_Test(const uint8_t *aBytes, int32_t n);

// The click counter: the message time and point of each press, and the
// system's double-click time.
extern int16_t wClickCount;
extern uint32_t wLastClickTime;
extern Rect wClickRect;
constexpr Rect Click_WideOpen_Rect{-32767, -32767, 32767, 32767};
void Click_Reset_At(uint32_t aNow, uint32_t aDoubleClickTime);
int16_t Click_Count_Event(uint32_t aTime, Pt p, uint32_t aDoubleClickTime);

// The fixed corner A and the moving corner M (inclusive) of a rectangle
// dragged in a mode: 0 moves it whole, 1 top-left, 2 top-right,
// 3 bottom-left, other modes the bottom-right corner.
void Drag_Mode_Corners(const Rect &aRect, int16_t aMode, Pt *aFixed, Pt *aMoving);
// The normalised Rect spanning two inclusive corners.
Rect Drag_Span_Rect(Pt a, Pt b);
// Keeps a dragged corner on the proportions W x H around the fixed corner.
void Drag_Keep_Proportion(Pt aFixed, int32_t aWidth, int32_t aHeight, Pt *aPt);
// Clamps a dragged edge along an axis (1 x, 2 y) to the limit, an even size
// and the minimum; answers the size.
int16_t Drag_Clamp_Size(Pt aAnchor, Pt aLimit, int16_t aMinimum, int16_t aAxis, bool aEven, Pt *aPos);
// 0 while the mouse stays within the threshold, else 1 for a horizontal
// move and 2 for a vertical one (a tie is horizontal).
int16_t Drag_Direction(Pt aStart, Pt p, int16_t aThreshold);

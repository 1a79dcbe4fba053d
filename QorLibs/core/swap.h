// Byte order: the process-wide swap flag, the format version of the document
// being read, and the in-place conversion of fixed records by layout strings.
//
// Writers never convert; readers convert when wSwap is set. A layout string
// lists a record's fields left to right: i 16-bit, l 32-bit, C colour, d
// double, c byte, sN N-byte text, u coordinate, p point, r rectangle, T text
// style, [N ... ] a group N times, !N skip N bytes (calling the skip
// callback). Coordinates are scaled from 72 units per inch to the screen.
// Swap_By_Layout_Bounded stops at the record's end instead of trusting the
// layout; stored data always goes through it.
#pragma once

#include "qtypes.h"

extern uint8_t wSwap;        // the document being read has the other byte order
extern int32_t VerNum;       // format version of the document being read (133 now)
extern int16_t wScreenPPI;   // the screen's pixels per inch (96 without a screen)

typedef void (*SwapSkipProc)(uint8_t *aLevelStart, const char *aLayout, const char *aPos,
                             int16_t aOrdinal);

uint8_t *Swap_By_Layout(uint8_t *aRec, const char *aLayout, char aStop, SwapSkipProc aSkip);
// The same, never touching bytes at or past aEnd; answers null when the
// layout describes more than the record holds.
uint8_t *Swap_By_Layout_Bounded(uint8_t *aRec, uint8_t *aEnd, const char *aLayout,
                                SwapSkipProc aSkip);
int32_t Swap_Layout_Size(const char *aLayout);   // bytes one record takes

void Swap_Short(void *p);
void Swap_Long(void *p);
void Swap_ULong(void *p);
void Swap_Ptr(void *p);
void Swap_Color(void *p);
void Swap_Double(void *p);
void Swap_CStr(void *p);
void Swap_Coord(void *p);
void Swap_Point(void *p);
void Swap_Rect(void *p);
void Swap_TStyle(void *p);
void Swap_LI(void *p);
int16_t Swap_Scale_Coord(int16_t v);
// A polygon record of the other byte order (16-bit byte size, bounding
// rectangle, 16-bit coordinate pairs) as a new block: 16-bit point count,
// the rectangle, each point as two 32-bit coordinates with the pair
// exchanged, as a memory block (Disp_Hdl). aSize is the record's byte
// length; null when it is malformed.
uint8_t *Swap_Poly(const uint8_t *aRec, int32_t aSize);

// Rounded integer division, a half rounding upwards.
int32_t Div_Round(int32_t a, int32_t b);

// The arithmetic of the graphics library that needs no device: polygon
// blocks, the direction of a line, icon placement, the placeable-metafile
// checksum, and the layout checks of the DIB blocks and metafile bits that
// documents and the clipboard hand in.
//
// A polygon block is one memory block owned by whoever opened it: a 16-bit
// point count n, the bounds Rect, then n points of two 32-bit values x, y in
// machine order (the layout of a system POINT array). Its size is
// n x 8 + 10 bytes. Every operation accepts a null block and does nothing or
// answers null or 0; a block whose size does not match its count is treated
// as null.
#pragma once

#include "mem.h"
#include "pt.h"
#include "rect.h"

constexpr int32_t Poly_Head = 10;

Hdl Gr_Open_Poly(Pt p);
// The block with the point added (moved or not); the block unchanged when
// memory is refused or it holds the most points a block can count.
Hdl Gr_Add_Poly_Point(Hdl aPoly, Pt p);
void Gr_Close_Poly(Hdl aPoly);
void Gr_Dispose_Poly(Hdl aPoly);
int32_t Gr_Poly_Size(Hdl aPoly);
int16_t Gr_Poly_Count(Hdl aPoly);
Hdl Gr_Copy_Poly(Hdl aPoly);
Rect Gr_Poly_Bounds(Hdl aPoly);
bool Gr_Poly_Get_Point(Hdl aPoly, int16_t i, int32_t *x, int32_t *y);   // i from 1
void Gr_Poly_Set_Point(Hdl aPoly, int16_t i, int32_t x, int32_t y);
void Gr_Map_Poly(Hdl aPoly, const Rect &aFrom, const Rect &aTo);

// Quadrant 1 to 4 of a line and its angle in radians (arrowheads).
int16_t Gr_Line_Direction(int16_t x1, int16_t y1, int16_t x2, int16_t y2, double *aAngle);

// The side of an icon placed in aRect (16 or 32, or a smaller requested
// size) and its square, aligned by Rect_Align flags when aAlign is not 0.
int16_t Gr_Calc_Icon_Rect(const Rect &aRect, int16_t aAlign, int16_t aSize, Rect *aOut);

// XOR of the first ten 16-bit words of a 22-byte placeable header.
uint16_t Gr_Placeable_Checksum(const uint8_t *aHeader);

// The offset of the rows of a packed DIB (header size, the bit-field masks
// a 40-byte header is followed by, and the colour table), or -1 when the
// block is too short for its header, masks, colour table or rows, names a
// size, depth or colour count no DIB has, or is compressed other than by
// bit fields (16 and 32 bits): every byte the system reads to draw a
// block this answers for lies inside it.
int32_t Gr_DIB_Header_Size(const uint8_t *aDib, int32_t aSize);
// Bytes of one row of a DIB, padded to 4; 0 on overflow.
int32_t Gr_DIB_Row_Bytes(int32_t aWidth, int32_t aBits);

// Whether bytes are a whole Windows metafile (its header, then records that
// each lie within the size the header gives, up to the end record) or a
// whole enhanced metafile (its header with its signature, then records of
// at least 8 bytes, 4-aligned, within its byte count, up to the end record).
// Records of points, polygons, text and regions must hold as many as their
// counts say: the system plays them by the counts.
bool Gr_WMF_Bits_Valid(const uint8_t *aBits, int32_t aSize);
bool Gr_EMF_Bits_Valid(const uint8_t *aBits, int32_t aSize);

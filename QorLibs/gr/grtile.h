// Pattern fills on printers. A pattern brush is 8 x 8 device pixels, a grey
// haze at printer resolutions; so on a printer port a pattern fill of a
// rectangle, oval or polygon makes the shape the clip region and lays the
// pattern's bitmap over the shape's box as tiles of 8 x 8 screen pixels,
// which the print mapping enlarges to the size the pattern has on screen.
// Its 0 bits draw in the port colour, its 1 bits white. Patterns 0, 1 and
// 20, patterns without a bitmap, screens and an application that does not
// want printed patterns tiled fill with the brush instead.
#pragma once

#include <windows.h>

#include "mem.h"
#include "rect.h"

bool Gr_Use_Pattern_Tiling();

// The shape's region (device pixels) cut by the saved clip becomes the clip.
void Gr_Begin_Rect_Tile(HRGN *aSaved, HRGN *aClip, const Rect &aDevice);
void Gr_Begin_Oval_Tile(HRGN *aSaved, HRGN *aClip, const Rect &aDevice);
void Gr_Begin_Poly_Tile(HRGN *aSaved, HRGN *aClip, Hdl aDevicePoly);
void Gr_End_Tile(HRGN aSaved, HRGN aClip);
// Tiles over a shape's box in screen pixels.
void Gr_Tile_Rect(const Rect &aRect);
void Gr_Tile_Oval(const Rect &aRect);
void Gr_Tile_Poly(Hdl aPoly);
void Gr_Tile_Pattern(const Rect &aRect);

// The whole fill of a shape by tiling: rectangle, oval or polygon block.
enum GrTileShape { GrTile_Rect, GrTile_Oval, GrTile_Poly };
void Gr_Tile_Shape(const Rect &aRect, GrTileShape aShape, Hdl aPoly);

// The pattern's bitmap resource as a packed DIB in place and its size;
// null when the program has none.
const uint8_t *Gr_Pat_DIB(int16_t aPat, uint32_t *aSize);

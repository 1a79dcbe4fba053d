// Dithering a handle's bitmap to a fixed palette: black and white by an
// ordered dither, a clustered halftone screen or error diffusion; the 16
// "pcx" colours by an ordered dither or error diffusion; the 3-3-2 cube of
// 256 colours by error diffusion. Each export takes 4-, 8- or 24-bit
// bitmaps (1 bit answers -7), reads palette pixels through their colour
// table, and answers 0 with the new bitmap in the handle, or -13, -1 (no
// bitmap, no memory, error rows too wide) or the progress callback's stop
// value with the handle unchanged.
//
// The row loaders and the diffusion rows work on storage rows (0 is the
// bottom row) and serve the band drawing of palette devices as well.
#pragma once

#include <cstdint>

#include "imghdl.h"
#include "imgnewdib.h"

int32_t IMG_bayer_mono(ImgHdl aHdl);
int32_t IMG_halftone_mono(ImgHdl aHdl);
int32_t IMG_diffusion_mono(ImgHdl aHdl);
int32_t IMG_bayer_color(ImgHdl aHdl);
int32_t IMG_diffusion_color(ImgHdl aHdl);
int32_t IMG_mediancut_color(ImgHdl aHdl);

// A colour cell: blue, green, red and the luminance (38 R + 75 G + 14 B) >> 7.
struct ImgBgrl {
  int32_t mB, mG, mR, mL;
};

// Colour cells of storage row aRow (a row past the last loads the last).
void img_load_bgrl_row(const ImgRowSrc &aSrc, ImgBgrl *aCells, int32_t aRow);
// Gray values (30 R + 59 G + 11 B) / 100 of storage row aRow; a row past
// the last leaves the values as they were.
void img_load_gray_row(const ImgRowSrc &aSrc, int32_t *aVals, int32_t aRow);

// Error rows point at their first pixel and have two spare cells on either
// side, which take the shares that fall outside the row.
//
// Stucki diffusion of aRows[0] into a cleared 1-bit row (ORed in); aRows[1]
// and aRows[2] are the two rows below. Odd rows run right to left.
void img_stucki_row(uint8_t *aOut, int32_t *const aRows[3], int32_t aWidth, int32_t aRowNum);
// Burkes diffusion of the current row into 8-bit indices of the 3-3-2
// cube, or into 4-bit indices of the 16 "pcx" colours; aNext is the row
// below. aTable is the palette the indices name.
void img_burkes_332_row(uint8_t *aOut, ImgBgrl *aCur, ImgBgrl *aNext, int32_t aWidth, const uint8_t *aTable);
void img_burkes_16_row(uint8_t *aOut, ImgBgrl *aCur, ImgBgrl *aNext, int32_t aWidth, const uint8_t *aTable);

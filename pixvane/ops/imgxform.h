// Image transforms of a handle in place: quarter turns, mirroring,
// nearest-pixel resizing, inversion, and the contrast and brightness of
// the tone table. Each checks the handle (-13) and its bitmap (-1) first
// and calls the progress callback once per row; a negative answer is the
// result. After a stop, rotation, top-to-bottom mirroring and resizing
// leave the image as it was; mirroring left to right and inversion work in
// place and keep the rows already done. The crop rectangle follows the
// pixels.
#pragma once

#include <cstdint>

#include "imghdl.h"

// Hundredths of a degree are taken too (9000 is 90); -90 is 270, -270 is
// 90, 0 changes nothing. 90 turns clockwise, 270 counter-clockwise, and any
// other angle leaves the image transposed about its anti-diagonal.
int32_t IMG_rotate_bitmap(ImgHdl aHdl, int32_t aAngle);
int32_t IMG_flip_bitmapx(ImgHdl aHdl);   // left to right
int32_t IMG_flip_bitmapy(ImgHdl aHdl);   // top to bottom
// Nearest pixel; sizes below 1 answer -3, a shrink of 65536 times or more -1.
int32_t IMG_resize_bitmap(ImgHdl aHdl, int32_t aWidth, int32_t aHeight);
// Every byte of every row, padding too: palette images invert their indices.
int32_t IMG_invert_bitmap(ImgHdl aHdl);
int32_t IMG_set_lut(ImgHdl aHdl, int32_t aContrast, int32_t aBrightness);

// Depth conversions of a handle's bitmap without dithering: the 256 most
// frequent colours of a 24-bit image (popularity), 8-bit gray, and the
// widening of 1-, 4- and 8-bit images to 8 or 24 bits. Each answers 0 with
// the new bitmap in the handle, or -13, -7 (a depth it refuses), -1 (no
// bitmap, no memory) or the progress callback's stop value with the handle
// unchanged. Every header field but the depth and image size stays.
#pragma once

#include <cstdint>

#include "imghdl.h"

int32_t IMG_popularity_color(ImgHdl aHdl);   // 24 bits
int32_t IMG_color_gray(ImgHdl aHdl);         // 4, 8, 24 bits
int32_t IMG_promote_8(ImgHdl aHdl);          // 1, 4, 8 bits
int32_t IMG_promote_24(ImgHdl aHdl);         // 1, 4, 8 bits

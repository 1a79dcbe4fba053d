// Filters of a handle's image in place: sharpening and smoothing, and 3x3
// convolution with a chosen kernel. Both work in bands of rows under a
// bounded memory budget; each band's rows are stored back through
// img_put_row, so a stop by the progress callback keeps the rows already
// filtered. The bottom and top rows are their own outer neighbours.
#pragma once

#include <cstdint>

#include "imghdl.h"

// 1-bit images answer -21, 4- and 8-bit images with colour in their table
// -7. Amounts of 0 and below only smooth, above 0 sharpen; amounts are
// held within -128..143, where the filter's weight stays positive.
int32_t IMG_sharpen_bitmap(ImgHdl aHdl, int32_t aAmount);
// Operation codes 1 to 9 choose a built-in kernel, 0 the caller's nine
// signed bytes (the first three weigh the row below); other codes answer
// -3. 1- and 4-bit images answer -21; an 8-bit colour image is first made
// gray (IMG_color_gray's error is answered).
int32_t IMG_process_bitmap(ImgHdl aHdl, int32_t aCode, const int8_t *aKernel);

// Interpolated resize of a handle's image, for 24-bit images and 8-bit gray
// images: a wider (or equally wide) image is interpolated linearly along
// the rows and then between rows; a narrower one takes the 3x3 average
// around each sample point, a 24-bit channel keeping its own value where
// it stands out from the average. Answers 0, -13, -7 (other depths, a
// colour table), -3 (a size below 1), -1 (no memory, or an enlargement
// whose output rows pass 65535 bytes) or the progress callback's stop
// value; on any error the handle keeps its image.
#pragma once

#include <cstdint>

#include "imghdl.h"

int32_t IMG_resize_bitmap_interp(ImgHdl aHdl, int32_t aWidth, int32_t aHeight);

// Linear interpolation of a row of aSrcWidth pixels into aOutWidth with the
// 16.16 step aStep; the last pixels always match.
void img_interp_row_8(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aSrcWidth, int32_t aOutWidth);
void img_interp_row_24(const uint8_t *aSrc, uint8_t *aOut, uint32_t aStep, int32_t aSrcWidth, int32_t aOutWidth);
// Rows 1..aSpan-1 of a block (rows img_bytes_per_row(aWidth) apart) filled
// between its row 0 and its row aSpan.
void img_interp_rows_8(uint8_t *aRows, int32_t aWidth, int32_t aSpan);
void img_interp_rows_24(uint8_t *aRows, int32_t aWidth, int32_t aSpan);

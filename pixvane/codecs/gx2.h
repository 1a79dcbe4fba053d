// GX2 raster files (type 22), read only: 8-bit chunky images and 4-bit
// images of four bit planes (1-bit images of one plane too), run-length
// coded, every row after the first coded as its changes from the row
// before.
#pragma once

#include "imgtype.h"

int32_t img_read_gx2(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);

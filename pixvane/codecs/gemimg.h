// GEM raster images (type 28), read only: 1, 4 or 8 bit planes, each row
// coded by literal, solid, pattern and vertical replication records.
#pragma once

#include "imgtype.h"

int32_t img_gem_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);

// Windows icons (type 25): the reader takes the first image of the
// directory, the writer makes a one-image icon of 1 or 4 bits and 16, 32 or
// 64 pixels across, with an opaque mask.
#pragma once

#include "imgtype.h"

bool img_detect_ico(const uint8_t *aFirst, ImgFd aFd, int64_t aBase);
int32_t img_read_ico(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_write_ico(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

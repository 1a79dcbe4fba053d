// FlashPix images (type 54), read only: one resolution of the image, its
// tiles uncompressed, of one colour or JPEG-coded, as 8-bit grey or 24-bit
// rows. Page p reads the resolution numbered (resolutions - 1 - p), so page
// 0 is the largest.
#pragma once

#include "imgtype.h"

int32_t img_read_fpx(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);

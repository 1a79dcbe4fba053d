// Sun raster files (type 37): a 32-byte big-endian header, an optional
// colour map of red, green and blue planes, then the rows top row first,
// each padded to 16 bits. Read at 1, 8, 24 and 32 bits, raw or byte-encoded;
// written at 1, 4 (as 8), 8 and 24 bits, raw (standard type).
#pragma once

#include "imgtype.h"

int32_t img_ras_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_ras_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

// Windows clipboard files (type 27): the reader takes the packed DIB
// (format 8) among the stored formats, the writer stores one.
#pragma once

#include "imgtype.h"

bool img_detect_clp(const uint8_t *aFirst, ImgFd aFd, int64_t aBase);
int32_t img_read_clp(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_write_clp(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

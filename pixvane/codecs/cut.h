// CUT files (type 31), read only: 8-bit images with a grey ramp (their
// palette lives in a separate file), each row a 16-bit coded length and
// its runs.
#pragma once

#include "imgtype.h"

int32_t img_cut_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);

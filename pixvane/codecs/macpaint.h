// MacPaint files (type 21), read only: 576 x 720 pixels of 1 bit, each row
// PackBits-coded by itself, after an optional 128-byte MacBinary header and
// the 512-byte MacPaint header.
#pragma once

#include "imgtype.h"

int32_t img_mac_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);

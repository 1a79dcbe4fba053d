// X window dumps of file version 7 (type 36): a big-endian header of 25
// 32-bit fields, the window name, a table of 12-byte colour entries, then
// the rows top row first. Read: bitmaps and Z pixmaps of 1, 4, 8 and 12 to
// 32 bits (the deep ones through their colour masks, as 24-bit rows) and XY
// pixmaps of up to 8 planes, in either byte and bit order. Written at 1, 8
// and 24 bits.
#pragma once

#include "imgtype.h"

int32_t img_xwd_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_xwd_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

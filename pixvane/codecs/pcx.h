// PCX files (type 2): run-length coded rows of one to four planes behind a
// 128-byte little-endian header, read at 1, 2 (as 4-bit), 4, 8 and 24 bits
// and written at 1, 4, 8 and 24 bits. dcx.h puts several of them behind a
// table of page offsets.
#pragma once

#include "imgtype.h"

int32_t img_read_pcx(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_write_pcx(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

// The PCX image at aAt whose bytes end at aEnd (-1: at the end of the
// input); an 8-bit image's colours are the 768 bytes before aEnd.
int32_t Pcx_Read_Image(int64_t aAt, int64_t aEnd, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);

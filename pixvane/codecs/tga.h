// Targa files: read uncompressed and run-length coded, colour-mapped,
// truecolour and greyscale at 8, 15, 16, 24 and 32 bits a pixel (type 156
// holds a JPEG stream); written as type 3 (8-bit greyscale or colour-mapped,
// 24-bit truecolour) and type 32 (24-bit images as 15-bit pixels). The
// 18-byte header is little-endian.
#pragma once

#include "imgtype.h"

int32_t img_read_tga(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_write_tga(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);
int32_t img_write_tga16(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

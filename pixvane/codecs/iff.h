// IFF interleaved bitmaps ("FORM" ... "ILBM", type 26): big-endian chunks
// of a bitmap header, a colour map and a body of bit-plane rows. Read: 1 to
// 8 planes (as 1-, 4- or 8-bit images, with the half-bright extension) and
// 24 planes, raw or PackBits-coded, with or without a mask plane. Written:
// type 26 with the image's own planes, type 55 with five planes (32
// colours), coded.
#pragma once

#include "imgtype.h"

int32_t img_iff_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_iff_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);
int32_t img_iff_write32(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

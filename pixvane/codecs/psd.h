// Photoshop documents (type 41). The reader delivers the composite image
// of bitmap, grayscale, indexed, RGB, CMYK and Lab documents of 1 or 8
// bits a channel, raw or run-length coded; the writer stores a 1-, 8- or
// 24-bit image (32 bits as four channels) with raw channels, no image
// resources and no layers.
#pragma once

#include "imgtype.h"

int32_t img_psd_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_psd_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

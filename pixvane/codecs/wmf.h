// Windows metafiles (type 6). The library does not play metafiles: the
// reader takes the first device-independent bitmap that a bitmap record
// carries; the writer wraps a bitmap into a placeable metafile that draws
// it with one stretch-DIB record.
#pragma once

#include "imgtype.h"

int32_t img_wmf_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_wmf_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

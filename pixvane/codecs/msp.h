// Microsoft Paint files (type 30), read only: 1-bit images, version 1 with
// plain rows, version 2 (key "Lin") with run-length rows.
#pragma once

#include "imgtype.h"

int32_t img_msp_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);

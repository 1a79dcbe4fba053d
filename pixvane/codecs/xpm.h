// X pixmaps (type 35): colour pictures written as C source, a values line
// (width, height, colours, characters a pixel), one line per colour binding
// a key to a colour ("#" and 6 or 12 hexadecimal digits, or a name looked
// up in "rgb.txt"), one quoted line per row of keys. Read as 8-bit images
// up to 256 colours, 24-bit above; written at 1, 4 and 8 bits.
#pragma once

#include "imgtype.h"

int32_t img_xpm_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_xpm_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

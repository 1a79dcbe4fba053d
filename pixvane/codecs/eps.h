// Encapsulated PostScript in its binary form: a 32-byte header pointing
// to a PostScript section and to a TIFF preview. Reading decodes the
// preview; writing makes the preview with the uncompressed TIFF writer and
// a PostScript section that draws the image from hexadecimal rows (1-bit
// images with image, 4- and 8-bit ones through their colour table, 4-bit
// pixels widened to bytes, 24- and 32-bit ones with colorimage). Every
// write is checked.
#pragma once

#include "imgtype.h"

bool img_detect_eps(const uint8_t *aFirst, ImgFd aFd, int64_t aBase);
int32_t img_read_eps(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_write_eps(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);
// aLen bytes as 2 x aLen upper-case hexadecimal digits: 0 or ImgErr_Write.
int32_t img_write_hex(ImgFd aFd, const uint8_t *aData, int32_t aLen);

// WPG graphics files of the first record format (type 5): the reader takes
// the bitmap of the last bitmap record with the colour map before it; the
// writer stores one bitmap of 1, 4 or 8 bits in a type-2 bitmap record.
#pragma once

#include "imgtype.h"

int32_t img_wpg_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_wpg_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

// Codes aLen bytes of a row into aOut (room for 2 * aLen bytes: a literal
// run of one byte before a pair takes two): repeat runs of equal bytes and
// literal runs, 127 bytes at most each. Answers the coded length.
int32_t img_wpg_pack_row(const uint8_t *aRow, int32_t aLen, uint8_t *aOut);

// The Windows bitmap family: BMP files and packed DIBs (type 1 read; types
// 1, 12 run-length and 48 packed DIB written), icons (type 25) and clipboard
// files (type 27), with the DIB row decoders the three readers share. All
// fields are little-endian and read field by field.
#pragma once

#include "imgtype.h"

constexpr uint16_t Bmp_Magic = 0x4D42;   // "BM" read as a little-endian 16-bit value

bool img_detect_bmp(const uint8_t *aFirst, ImgFd aFd, int64_t aBase);
bool img_detect_ico(const uint8_t *aFirst, ImgFd aFd, int64_t aBase);
bool img_detect_clp(const uint8_t *aFirst, ImgFd aFd, int64_t aBase);

int32_t img_read_bmp(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_read_ico(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_read_clp(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);

int32_t img_write_bmp(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);
int32_t img_write_bmp_rle(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);
int32_t img_write_dib(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);
int32_t img_write_ico(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);
int32_t img_write_clp(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

// 0, or 180 for top-down rows; a JPEG-compressed BMP answers its stream's
// orientation. From the descriptor's position.
int32_t img_bmp_orientation(ImgFd aFd);
// 12 when the BMP at the descriptor's position is compressed, else 1.
int32_t img_bmp_subtype(ImgFd aFd);

// Row encoders of type 12: encode and write one row; 0, -1 or -9.
int32_t img_rle8_row(ImgFd aFd, const uint8_t *aRow, int32_t aCount);
int32_t img_rle4_row(ImgFd aFd, const uint8_t *aRow, int32_t aCount);

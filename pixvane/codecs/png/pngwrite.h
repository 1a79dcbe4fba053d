// PNG writer: one IHDR, a PLTE for palette images, the image data compressed
// by zlib in IDAT chunks of 8192 bytes (the last holds the rest) and IEND.
// 1-bit images are written as 1-bit palette images with their two colours,
// 4- and 8-bit images as palette images of 16 or 256 entries, 24-bit as
// truecolour and 32-bit (blue, green, red, alpha) as truecolour with alpha.
// Rows are never filtered. Answers 0, ImgErr_Depth for other depths,
// ImgErr_Invalid for an empty image, ImgErr_Memory, ImgErr_Write when the
// sink refuses bytes or the compressor fails, or the row source's own code.
#pragma once

#include "imgcodec.h"

int32_t Png_Write_Mem(const ImgHeader *aHdr, ImgSrcFn aSrc, void *aCtx, ImgSink *aOut);
// Exposed for the tests: the chunk CRC of the format (CRC-32).
uint32_t img_png_crc(uint32_t aCrc, const uint8_t *aData, size_t aLen);

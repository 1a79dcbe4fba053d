// PNG reader: greyscale, truecolour and indexed colour at every bit depth the
// format allows, with or without alpha, plain or Adam7-interlaced, inflated by
// the library's own decoder. Rows come out top row first as 1-, 4-, 8-bit
// (grey ramp or the PLTE colours) or 24-bit blue-green-red bitmap rows;
// 16-bit samples keep their high byte and alpha samples are dropped; grey
// colour tables run from black to white at every depth. Of the ancillary
// chunks only pHYs is used (as dots per inch when in metres): the others, a
// truecolour image's suggested palette and the CRCs are never examined, so
// they never keep an image from decoding.
// Malformed files end in ImgErr_Invalid, short ones in ImgErr_Read.
#pragma once

#include "imgcodec.h"

// The signature test of the format detector: bytes 1..3 are "PNG".
bool img_detect_png(const uint8_t *aFirst, size_t aLen);
// A decoder of the ImgDecodeFn kind (aLim null: the defaults).
int32_t Png_Read_Mem(const uint8_t *aData, size_t aLen, ImgRowFn aRow, void *aCtx,
                         ImgHdrFn aHdr, const ImgLimits *aLim);

// JPEG reader: baseline and extended sequential Huffman streams (SOF0, SOF1),
// interleaved or one scan per component, and progressive Huffman streams
// (SOF2), with 1, 3 (YCbCr) or 4 (YCCK) components and any sampling factors
// from 1 to 4 that divide the largest ones; restart markers are honoured.
// Rows come out top row first: 8-bit grey with a grey ramp (values 1..255)
// or 24-bit blue-green-red; chroma is replicated, not interpolated.
//
// Other frame kinds and 12-bit precision are refused with ImgErr_Read;
// no frame or a component count other than 1, 3 or 4 with ImgErr_Type;
// invalid tables, codes and scans with ImgErr_Invalid; an image above the
// limits with ImgErr_Memory; entropy data that end before the image with
// ImgErr_Read. Every decode starts from nothing.
#pragma once

#include "imgcodec.h"

// True when the first two bytes are FF D8.
bool img_jpeg_detect(const uint8_t *aFirst, size_t aLen);
// A decoder of the ImgDecodeFn kind. The start marker may follow up to 1000
// bytes of other data (embedded streams).
int32_t Jpg_Read_Mem(const uint8_t *aData, size_t aLen, ImgRowFn aRow, void *aCtx,
                          ImgHdrFn aHdr, const ImgLimits *aLim);
// The same, but rows of three or four components hand out the first three
// samples of each pixel as they are (chroma replicated), with no colour
// conversion: for streams whose colours another format defines.
int32_t Jpg_Read_Mem_Raw(const uint8_t *aData, size_t aLen, ImgRowFn aRow, void *aCtx, ImgHdrFn aHdr,
                         const ImgLimits *aLim);
// 0, 90, 180 or 270 from the first APP1 segment, or a negative error.
int32_t Jpg_Orientation_Mem(const uint8_t *aData, size_t aLen);

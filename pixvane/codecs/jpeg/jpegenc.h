// JPEG writer: one interleaved baseline scan with the standard's example
// Huffman tables and a JFIF header. 8-bit images whose colour table is all
// grey are written as one grey component (the table's grey levels), other
// 8-bit and 24-bit images as YCbCr with chroma halved horizontally, 32-bit
// images (blue, green, red, fourth component) as YCCK with an APP14 segment.
// Every quantized coefficient has a code: AC values are kept within the
// tables' range (at most 1023 in magnitude).
//
// The quality is a library-wide setting: img_jpeg_set_quality rescales the
// two working quantization tables that every later encode uses.
// Answers 0, ImgErr_Depth for 1-, 4- or 16-bit images, ImgErr_Invalid for an
// empty image, ImgErr_Memory, ImgErr_Write when the sink refuses, or the row
// source's own negative code.
#pragma once

#include "imgcodec.h"

int32_t Jpg_Write_Mem(const ImgHeader *aHdr, ImgSrcFn aSrc, void *aCtx, ImgSink *aOut);
// True when Jpg_Write_Mem writes the image as one grey component: an 8-bit
// image whose colour table is all grey, whatever order its levels are in.
bool Jpg_Writes_Grey(const ImgHeader *aHdr);
// Quality 1..100 (clamped); 0.
int32_t img_jpeg_set_quality(int32_t aQuality);

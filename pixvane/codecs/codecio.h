// The JPEG (type 13) and PNG (type 43) readers and writers of the format
// tables: they carry the stream protocols of imgtype.h over to the memory
// codecs of imgcodec.h.
//
// A reader takes the input from its start to the end of the stream into one
// block, refused with -1 when it is larger than the decode limits allow,
// and decodes it under those limits. A writer hands the encoder's output to
// the descriptor in pieces, so a short write ends the save with -9 and no
// writer holds its whole file. The header conversions between the DIB
// layout and ImgHeader are the one pair every codec bridge uses.
#pragma once

#include "imgcodec.h"
#include "imgtype.h"

bool Jpg_Detect_Fd(const uint8_t *aFirst, ImgFd aFd, int64_t aBase);
bool Png_Detect_Fd(const uint8_t *aFirst, ImgFd aFd, int64_t aBase);

int32_t img_jpeg_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_read_png(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
int32_t img_jpeg_write(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);
int32_t img_write_png(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

// An ImgSink flush function that writes to the descriptor at aFdPtr (an
// ImgFd *): false when a write comes up short.
bool Codec_Flush_Fd(void *aFdPtr, const uint8_t *aData, size_t aLen);

// The orientation of a JPEG stream starting at or after the descriptor's
// position (0, 90, 180, 270), or a negative code.
int32_t img_jpeg_orientation(ImgFd aFd);

// A DIB header with its colour table (2^bits entries) to ImgHeader and
// back; aOut of Img_Header_To_Dib holds Dib_Hdr_Block bytes.
void Img_Header_From_Dib(const uint8_t *aHdr, ImgHeader *aOut);
void Img_Header_To_Dib(const ImgHeader &aHdr, uint8_t *aOut);

// GIF (type 4; type 44 writes interlaced GIF). The library walks the file's
// structure itself: the screen header, the colour tables, the extension
// blocks and the image descriptors. It picks one image, reports its
// bitmap header (4 or 8 bits, the transparent index as colours used
// 0x1000 + index) and hands the compressed data to the LZW plug-in, which
// decodes it and delivers the rows; without the plug-in the reader answers
// -23 after the header. Writing is wholly the plug-in's (lzwbind.h).
//
// A graphic control extension applies to the next image only. A page past
// the last image answers -28.
#pragma once

#include "imgtype.h"

bool img_detect_gif(const uint8_t *aFirst, ImgFd aFd, int64_t aBase);
int32_t img_read_gif(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
// From the descriptor's position (the file's start): the delay of the last
// graphic control extension before the first image, in hundredths of a
// second; -12 for a short header, -7 for no GIF, -30 when there is none.
int32_t img_gif_anim_delay(ImgFd aFd);
// The number of image descriptors in the file (at least 1).
int32_t img_gif_pages(ImgFd aFd);

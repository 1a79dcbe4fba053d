// The interface of the LZW plug-in, the library "tarrowin" (tarrowin.dll)
// that holds the imaging library's only LZW coder. pixvane loads it by
// name on first use, binds its six entries by name and hands it the I/O
// routines once (set_callbacks); the plug-in reads and writes its bytes
// only through them. Every entry answers 0 or more, or a negative ImgErr.
//
// decode_gif   (descriptor, work buffer of Lzw_Gif_Work bytes, DIB header
//               with its colour table, row callback, context, code word):
//               the data sub-blocks from the descriptor's position; the
//               code word has the image descriptor's packed byte in bits
//               0-7 (bit 6: interlaced) and the minimum code size in bits
//               8-15. Rows go to the row callback, numbered from the top.
// encode_gif,  (descriptor, DIB header, row source, context): a whole GIF
// encode_gifi   file of a 1-, 4- or 8-bit image, interlaced for encode_gifi;
//               a transparent index (biClrUsed 0x1000 + index) is kept.
// decode_tif   (descriptor, input buffer of Lzw_Tif_In bytes, number of the
//               strip's first row, bytes of a source row, work buffer of at
//               least one source row, rows in the strip, context): one
//               strip from the descriptor's position, each row handed to
//               the TIFF row routine with the context.
// encode_tif   (DIB header, descriptor, 0, width, height, row source,
//               context, 0): one strip of the whole image at the
//               descriptor's position, rows packed and in TIFF's sample
//               order; the position is left behind the strip.
#pragma once

#include <cstdint>

typedef int32_t (*LzwReadFn)(intptr_t aFd, void *aBuf, int32_t aCount);
typedef int32_t (*LzwWriteFn)(intptr_t aFd, const void *aBuf, int32_t aCount);
typedef int32_t (*LzwSeekFn)(intptr_t aFd, int32_t aOffset, int32_t aOrigin);
typedef int32_t (*LzwTiffRowFn)(uint8_t *aRow, void *aCtx, int32_t aRowNum, int32_t aBytes);
typedef int32_t (*LzwRowFn)(const uint8_t *aRow, void *aCtx, int32_t aRowNum, int32_t aBytes);
typedef int32_t (*LzwSrcFn)(void *aCtx, uint8_t *aBuf, int32_t aRowNum, int32_t aBytes);

typedef int32_t (*LzwSetCallbacksFn)(LzwReadFn aRead, LzwWriteFn aWrite, LzwSeekFn aSeek, LzwTiffRowFn aTiffRow);
typedef int32_t (*LzwDecodeGifFn)(intptr_t aFd, uint8_t *aWork, const uint8_t *aHdr, LzwRowFn aRow, void *aCtx,
                                  int32_t aCode);
typedef int32_t (*LzwEncodeGifFn)(intptr_t aFd, const uint8_t *aHdr, LzwSrcFn aSrc, void *aCtx);
typedef int32_t (*LzwDecodeTifFn)(intptr_t aFd, uint8_t *aIn, int32_t aFirstRow, int32_t aRowLen, uint8_t *aWork,
                                  int32_t aRows, void *aCtx);
typedef int32_t (*LzwEncodeTifFn)(const uint8_t *aHdr, intptr_t aFd, int32_t aZero, int32_t aWidth, int32_t aHeight,
                                  LzwSrcFn aSrc, void *aCtx, int32_t aZero2);

#define LZW_PLUGIN_NAME "tarrowin.dll"
constexpr int32_t Lzw_Gif_Work = 10300;
constexpr int32_t Lzw_Tif_In = 11000;

// The entries as the plug-in defines them.
extern "C" {
int32_t set_callbacks(LzwReadFn aRead, LzwWriteFn aWrite, LzwSeekFn aSeek, LzwTiffRowFn aTiffRow);
int32_t decode_gif(intptr_t aFd, uint8_t *aWork, const uint8_t *aHdr, LzwRowFn aRow, void *aCtx, int32_t aCode);
int32_t encode_gif(intptr_t aFd, const uint8_t *aHdr, LzwSrcFn aSrc, void *aCtx);
int32_t encode_gifi(intptr_t aFd, const uint8_t *aHdr, LzwSrcFn aSrc, void *aCtx);
int32_t decode_tif(intptr_t aFd, uint8_t *aIn, int32_t aFirstRow, int32_t aRowLen, uint8_t *aWork, int32_t aRows,
                   void *aCtx);
int32_t encode_tif(const uint8_t *aHdr, intptr_t aFd, int32_t aZero, int32_t aWidth, int32_t aHeight, LzwSrcFn aSrc,
                   void *aCtx, int32_t aZero2);
}

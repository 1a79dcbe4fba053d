// Decoding into a handle: the exports that turn a file, an image in memory
// or a packed DIB into a new bitmap handle, the handle decode's header and
// row callbacks, the process-wide decode settings (progress callback,
// default depth reduction, size squeeze limits), the default colour tables
// and img_put_row. A decode that fails leaves no handle behind.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imgcodec.h"   // ImgProgressFn
#include "imghdl.h"
#include "imgio.h"

struct ImgDecodeCtx {
  uint8_t *mScratch = nullptr;     // a working row, owned by the decode
  size_t mScratchSize = 0;
  const uint8_t *mHdr = nullptr;   // the reader's header, set by img_make_bitmap
  ImgHdl mHdl = -1;
  int32_t mRowCount = 0;
  int32_t mDepth = 0;              // requested depth: 0 keep, 8, 4 or 1
};

ImgHdl IMG_decompress_bitmap_fd(ImgFd aFd, int32_t aOffset, int32_t aPage);
// An image of aSize bytes at aAddr.
ImgHdl IMG_decompress_bitmap_mem(const void *aAddr, size_t aSize, int32_t aPage);
ImgHdl IMG_decompress_bitmap(const char *aPath);
ImgHdl IMG_create_handle(const void *aAddr, size_t aSize);
// The same with the process's reduction and size limits set aside: a copy
// of the bitmap as it stands, whatever the decode settings.
ImgHdl Img_Create_Handle_As_Is(const void *aAddr, size_t aSize);
// A packed DIB of aSize bytes used in place; aMem is its memory block.
ImgHdl IMG_create_handle_keep(uint8_t *aDib, size_t aSize, intptr_t aMem);
int32_t IMGLOW_get_fileinfo(const char *aPath, uint8_t *aHdrOut);
int32_t IMGLOW_set_decompsize(int32_t aMaxWidth, int32_t aMaxHeight);
int32_t IMGLOW_set_decomp_reduction(int32_t aDepth);
int32_t IMG_set_statusbar(void *aCtx, ImgProgressFn aFn, int32_t aSwitch);

int32_t img_make_bitmap(const uint8_t *aHdr, void *aCtx);
int32_t img_store_row(const uint8_t *aRow, void *aCtx, int32_t aRowNum, int32_t aBytes);
// Reduces one row of aWidth pixels in place to aDepth.
void img_reduce_row(const uint8_t *aHdr, uint8_t *aRow, int32_t aDepth, int32_t aRowNum);
void img_default_palette(uint8_t *aHdr, const char *aMethod);
int32_t img_put_row(const uint8_t *aSrc, uint8_t *aDst, int32_t aRow, int32_t aBytes, int32_t aTotal);
// The progress callback when reporting is on: its answer, else 0.
int32_t Img_Report_Progress(int32_t aTotalRows);

extern const uint8_t img_dither_matrix[8][8];

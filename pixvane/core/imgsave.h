// Saving a handle: its crop rectangle written to a named file, an open file
// or memory by the writer of a file type, through the row source
// img_fetch_row. Saving never changes the handle.
//
// A named save resolves its type before it opens anything: an unknown
// ending or a type without a writer answers -7 and leaves an existing file
// alone. Types whose writers add pages open the existing file in place;
// every other type is written to a scratch file beside the target, which
// replaces the target only when the writer succeeded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imghdl.h"
#include "imgio.h"

struct ImgFetchCtx {
  const uint8_t *mPixels = nullptr;   // the bitmap's first (bottom) row
  ImgHdl mHdl = -1;
  int32_t mHeight = 0;
  int32_t mRowBytes = 0;
  int32_t mCropOffset = 0;            // bytes from a row's start to the crop's left edge
  int32_t mCropTop = 0;
  const uint8_t *mTone = nullptr;     // 256-byte tone table, or null
};

int32_t IMG_save_bitmap(ImgHdl aHdl, const char *aPath, int32_t aType);
int32_t IMG_save_bitmap_fd(ImgHdl aHdl, ImgFd aFd, int32_t aType);
// Bytes written into (address, size), or a negative code.
int32_t IMG_save_bitmap_mem(ImgHdl aHdl, void *aAddr, size_t aSize, int32_t aType);
int32_t img_fetch_row(void *aCtx, uint8_t *aBuf, int32_t aRowNum, int32_t aBytes);

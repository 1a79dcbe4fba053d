// The binding of the LZW plug-in (lzwplug.h): the library's only road to
// LZW coding. The plug-in is loaded by name at the first call of a wrapper
// whose entry is not bound yet; its entries are bound by name and handed
// the I/O layer's routines once. A wrapper answers the entry's result, or
// -23 when the plug-in cannot be loaded or lacks the entry.
//
// How a library is loaded belongs to the system: the Windows library
// installs LoadLibrary and GetProcAddress; natively nothing is installed
// (the plug-in is absent) unless a caller installs a loader of its own.
#pragma once

#include <cstdint>

#include "imgcodec.h"
#include "imgio.h"
#include "lzwplug.h"

struct ImgLzwLoader {
  void *(*mOpen)(const char *aName);                 // the library, or null
  void *(*mBind)(void *aLib, const char *aEntry);   // the entry, or null
  bool (*mFree)(void *aLib);                         // false once it is no longer loaded
};
// Null: no loader. Installing one releases a plug-in loaded before.
void Img_Set_Lzw_Loader(const ImgLzwLoader *aLoader);

// 0 when the plug-in is loaded with its set_callbacks entry, else -23.
int32_t img_load_lzw();
// Releases the plug-in (until the system says it is gone) and forgets
// its entries.
void img_unload_lzw();

// The TIFF reader's row routine, which the plug-in calls for every row it
// decodes (as (row, context, row number, bytes)).
void Img_Lzw_Set_Tiff_Row(LzwTiffRowFn aFn);

int32_t img_lzw_decode_gif(ImgFd aFd, uint8_t *aWork, const uint8_t *aHdr, ImgRowFn aRow, void *aCtx, int32_t aCode);
// The writers of file types 4 and 44 (interlaced).
int32_t img_lzw_encode_gif(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);
int32_t img_lzw_encode_gifi(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);
int32_t img_lzw_decode_tif(ImgFd aFd, uint8_t *aIn, int32_t aFirstRow, int32_t aRowLen, uint8_t *aWork,
                           int32_t aRows, void *aCtx);
int32_t img_lzw_encode_tif(const uint8_t *aHdr, ImgFd aFd, int32_t aWidth, int32_t aHeight, ImgSrcFn aSrc,
                           void *aCtx);

// The LZW plug-in's binding: one library, six entries bound by name.
#include "lzwbind.h"

#include "imgerr.h"

namespace {

const ImgLzwLoader *wLoader;
void *wLib;
LzwTiffRowFn wTiffRow;

struct LzwEntries {
  LzwDecodeGifFn mDecodeGif;
  LzwEncodeGifFn mEncodeGif;
  LzwEncodeGifFn mEncodeGifi;
  LzwDecodeTifFn mDecodeTif;
  LzwEncodeTifFn mEncodeTif;
} wEntries;

// The I/O layer's routines in the plug-in's form.
int32_t Lzw_Read(intptr_t aFd, void *aBuf, int32_t aCount) { return img_read(aFd, aBuf, aCount); }
int32_t Lzw_Write(intptr_t aFd, const void *aBuf, int32_t aCount) { return img_write(aFd, aBuf, aCount); }
int32_t Lzw_Seek(intptr_t aFd, int32_t aOffset, int32_t aOrigin) {
  int64_t p = img_seek(aFd, aOffset, aOrigin);
  return p < 0 || p > INT32_MAX ? -1 : int32_t(p);
}
int32_t Lzw_Tiff_Row(uint8_t *aRow, void *aCtx, int32_t aRowNum, int32_t aBytes) {
  return wTiffRow ? wTiffRow(aRow, aCtx, aRowNum, aBytes) : ImgErr_Invalid;
}

template <typename Fn>
Fn Lzw_Bind(const char *aEntry) {
  return reinterpret_cast<Fn>(wLoader->mBind(wLib, aEntry));
}

// The entry aSlot, the plug-in loaded first when it is not bound yet.
template <typename Fn>
Fn Lzw_Entry(Fn LzwEntries::*aSlot) {
  if (!(wEntries.*aSlot) && img_load_lzw() == 0) {
    wEntries.mDecodeGif = Lzw_Bind<LzwDecodeGifFn>("decode_gif");
    wEntries.mEncodeGif = Lzw_Bind<LzwEncodeGifFn>("encode_gif");
    wEntries.mEncodeGifi = Lzw_Bind<LzwEncodeGifFn>("encode_gifi");
    wEntries.mDecodeTif = Lzw_Bind<LzwDecodeTifFn>("decode_tif");
    wEntries.mEncodeTif = Lzw_Bind<LzwEncodeTifFn>("encode_tif");
  }
  return wEntries.*aSlot;
}

}  // namespace

void Img_Set_Lzw_Loader(const ImgLzwLoader *aLoader) {
  img_unload_lzw();
  wLoader = aLoader;
}

int32_t img_load_lzw() {
  if (wLib) return 0;
  if (!wLoader || !(wLib = wLoader->mOpen(LZW_PLUGIN_NAME))) return ImgErr_No_Lzw;
  auto setCallbacks = Lzw_Bind<LzwSetCallbacksFn>("set_callbacks");
  if (!setCallbacks) {
    img_unload_lzw();
    return ImgErr_No_Lzw;
  }
  setCallbacks(Lzw_Read, Lzw_Write, Lzw_Seek, Lzw_Tiff_Row);
  return 0;
}

void img_unload_lzw() {
  // A bound on the releases, should the system never say the library is gone.
  for (int i = 0; wLib && i < 64 && wLoader->mFree(wLib); ++i) {
  }
  wLib = nullptr;
  wEntries = LzwEntries();
}

void Img_Lzw_Set_Tiff_Row(LzwTiffRowFn aFn) { wTiffRow = aFn; }

int32_t img_lzw_decode_gif(ImgFd aFd, uint8_t *aWork, const uint8_t *aHdr, ImgRowFn aRow, void *aCtx, int32_t aCode) {
  LzwDecodeGifFn f = Lzw_Entry(&LzwEntries::mDecodeGif);
  return f ? f(aFd, aWork, aHdr, aRow, aCtx, aCode) : ImgErr_No_Lzw;
}

int32_t img_lzw_encode_gif(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  LzwEncodeGifFn f = Lzw_Entry(&LzwEntries::mEncodeGif);
  return f ? f(aFd, aHdr, aSrc, aCtx) : ImgErr_No_Lzw;
}

int32_t img_lzw_encode_gifi(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx) {
  LzwEncodeGifFn f = Lzw_Entry(&LzwEntries::mEncodeGifi);
  return f ? f(aFd, aHdr, aSrc, aCtx) : ImgErr_No_Lzw;
}

int32_t img_lzw_decode_tif(ImgFd aFd, uint8_t *aIn, int32_t aFirstRow, int32_t aRowLen, uint8_t *aWork,
                           int32_t aRows, void *aCtx) {
  LzwDecodeTifFn f = Lzw_Entry(&LzwEntries::mDecodeTif);
  return f ? f(aFd, aIn, aFirstRow, aRowLen, aWork, aRows, aCtx) : ImgErr_No_Lzw;
}

int32_t img_lzw_encode_tif(const uint8_t *aHdr, ImgFd aFd, int32_t aWidth, int32_t aHeight, ImgSrcFn aSrc,
                           void *aCtx) {
  LzwEncodeTifFn f = Lzw_Entry(&LzwEntries::mEncodeTif);
  return f ? f(aHdr, aFd, 0, aWidth, aHeight, aSrc, aCtx, 0) : ImgErr_No_Lzw;
}

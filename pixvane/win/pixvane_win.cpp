// The flat exports of pixvane.dll. Every export is a thin wrapper over the
// portable core; pixvane.def gives the names (and the ordinals the program
// binds) for these PixExp_ functions.
//
// On x86-64, values stay 32-bit where the exports carry numbers (handles,
// counts, types, error codes); file handles, addresses, callbacks and
// contexts are pointer-sized, and IMG_bitmap_info answers the DIB's global
// memory handle as a pointer-sized integer (negative for an error).
//
// Exports that take only an address find the image's size from the global
// block holding it; an address outside any global block is taken as far as
// the image's own header says (a packed DIB, or a BMP file's size field),
// and otherwise refused, never read without a bound.
#include <windows.h>

#include <cstring>

#include "bmp.h"
#include "bytes.h"
#include "ccitt.h"
#include "imgdec.h"
#include "imgdepth.h"
#include "imgdither.h"
#include "imgerr.h"
#include "imgfilter.h"
#include "imghdl.h"
#include "imgreduce.h"
#include "imgresize.h"
#include "imgio.h"
#include "imgsave.h"
#include "imgset.h"
#include "imgsys_win.h"
#include "imgtype.h"
#include "imgxform.h"
#include "lzwbind.h"
#include "txtimp_win.h"

#define PIX_EXPORT extern "C"

namespace {

// The size an image at aAddr may be read to; 0 when it cannot be known.
size_t Pix_Image_Size(const void *aAddr) {
  size_t left = Img_Win_Block_Left(aAddr, nullptr);
  if (left || !aAddr) return left;
  ByteRdr r(aAddr, Dib_Hdr_Size);
  if (r.Get_U16() == Bmp_Magic) return r.Get_U32();   // the file header's size field
  r.Seek(0);
  DibHdr h;
  DibHdr_Read(r, &h);
  int64_t rows = h.mHeight < 0 ? -int64_t(h.mHeight) : h.mHeight;
  if (h.mSize != 40 || h.mWidth < 1 || rows < 1 || h.mBits < 1 || h.mBits > 32) return 0;
  size_t px = 0, total = 0;
  if (h.mCompression == 0 || h.mCompression == 3) {
    if (!Chk_Mul_Size(Img_Row_Bytes(h.mWidth, h.mBits), size_t(rows), &px)) return 0;
  } else {
    px = h.mSizeImage;
  }
  size_t table = size_t(Img_Table_Size(h.mBits));
  if (h.mCompression == 3) table += 12;
  return Chk_Add_Size(px, 40 + table, &total) ? total : 0;
}

}  // namespace

// ---- handles ----------------------------------------------------------------
PIX_EXPORT int32_t PixExp_IMG_delete_bitmap(int32_t aHdl) { return IMG_delete_bitmap(aHdl); }
PIX_EXPORT int32_t PixExp_IMG_delete_bitmap_keep(int32_t aHdl) { return IMG_delete_bitmap_keep(aHdl); }
PIX_EXPORT intptr_t PixExp_IMG_bitmap_info(int32_t aHdl, int32_t *aW, int32_t *aH, int32_t *aBits) {
  return IMG_bitmap_info(aHdl, aW, aH, aBits);
}
PIX_EXPORT int32_t PixExp_IMGLOW_get_bitmap_header(int32_t aHdl, uint8_t *aBuf) {
  return IMGLOW_get_bitmap_header(aHdl, aBuf);
}
PIX_EXPORT int32_t PixExp_IMG_ifl_version(int32_t *aMajor, int32_t *aMinor) { return IMG_ifl_version(aMajor, aMinor); }
PIX_EXPORT int32_t PixExp_WEP(int32_t) {
  img_unload_lzw();
  return 1;
}

// ---- decoding into handles ----------------------------------------------------
PIX_EXPORT int32_t PixExp_IMG_decompress_bitmap_fd(intptr_t aFile, int32_t aOffset, int32_t aPage) {
  return IMG_decompress_bitmap_fd(aFile, aOffset, aPage);
}

PIX_EXPORT int32_t PixExp_IMG_decompress_fax(intptr_t aFile, int32_t aWidth, int32_t aHeight, int32_t aType,
                                             int32_t aFillOrder) {
  return IMG_decompress_fax(aFile, aWidth, aHeight, aType, aFillOrder);
}
PIX_EXPORT int32_t PixExp_IMG_decompress_bitmap_mem(const void *aAddr, int32_t aPage) {
  size_t n = Pix_Image_Size(aAddr);
  return n ? IMG_decompress_bitmap_mem(aAddr, n, aPage) : ImgErr_Open;
}
PIX_EXPORT int32_t PixExp_IMG_decompress_bitmap(const char *aPath) { return IMG_decompress_bitmap(aPath); }
PIX_EXPORT int32_t PixExp_IMG_create_handle(const void *aAddr) { return PixExp_IMG_decompress_bitmap_mem(aAddr, 0); }
PIX_EXPORT int32_t PixExp_IMG_create_handle_keep(void *aAddr) {
  intptr_t mem = 0;
  size_t n = Img_Win_Block_Left(aAddr, &mem);
  return n ? IMG_create_handle_keep(static_cast<uint8_t *>(aAddr), n, mem) : ImgErr_Invalid;
}
PIX_EXPORT int32_t PixExp_IMGLOW_get_fileinfo(const char *aPath, uint8_t *aHdr) { return IMGLOW_get_fileinfo(aPath, aHdr); }
PIX_EXPORT int32_t PixExp_IMGLOW_set_decompsize(int32_t aW, int32_t aH) { return IMGLOW_set_decompsize(aW, aH); }
PIX_EXPORT int32_t PixExp_IMGLOW_set_decomp_reduction(int32_t aDepth) { return IMGLOW_set_decomp_reduction(aDepth); }
PIX_EXPORT int32_t PixExp_IMG_set_statusbar(void *aCtx, ImgProgressFn aFn, int32_t aSwitch) {
  return IMG_set_statusbar(aCtx, aFn, aSwitch);
}

// ---- saving handles ---------------------------------------------------------
PIX_EXPORT int32_t PixExp_IMG_save_bitmap(int32_t aHdl, const char *aPath, int32_t aType) {
  return IMG_save_bitmap(aHdl, aPath, aType);
}
PIX_EXPORT int32_t PixExp_IMG_save_bitmap_fd(int32_t aHdl, intptr_t aFile, int32_t aType) {
  return IMG_save_bitmap_fd(aHdl, aFile, aType);
}
PIX_EXPORT int32_t PixExp_IMG_save_bitmap_mem(int32_t aHdl, void *aAddr, int32_t aType) {
  if (img_check_handle(aHdl) < 0) return ImgErr_Handle;
  size_t n = Img_Win_Block_Left(aAddr, nullptr);
  return n ? IMG_save_bitmap_mem(aHdl, aAddr, n, aType) : ImgErr_Create;
}

// The clipboard's bitmap (a packed DIB; the system supplies one for a
// device-dependent bitmap too) written to a BMP file as it stands, whatever
// the decode settings: 1, or -2 / -1.
PIX_EXPORT int32_t PixExp_IMG_save_clipboard(const char *aPath, HWND aWnd) {
  if (!OpenClipboard(aWnd)) return ImgErr_Open;
  HANDLE data = GetClipboardData(CF_DIB);
  const void *dib = data ? GlobalLock(data) : nullptr;
  int32_t r = ImgErr_Open;
  if (dib) {
    ImgHdl h = Img_Create_Handle_As_Is(dib, GlobalSize(data));
    GlobalUnlock(data);
    r = h < 0 ? ImgErr_Memory : IMG_save_bitmap(h, aPath, 1) < 0 ? ImgErr_Memory : 1;
    if (h >= 0) IMG_delete_bitmap(h);
  }
  CloseClipboard();
  return r;
}

// ---- the I/O layer -----------------------------------------------------------
PIX_EXPORT int32_t PixExp_IMGLOW_set_fileio(ImgReadFn aRead, ImgWriteFn aWrite, ImgSeekFn aSeek) {
  return IMGLOW_set_fileio(aRead, aWrite, aSeek);
}
PIX_EXPORT int32_t PixExp_IMG_set_encrypt(int32_t aSwitch, int32_t aKey) { return IMG_set_encrypt(aSwitch, aKey); }

// ---- low-level decoding and encoding, file types ------------------------------
PIX_EXPORT int32_t PixExp_IMGLOW_decompress_bitmap(intptr_t aFile, int32_t aOffset, int32_t aPage, ImgRowFn aRow,
                                                   void *aCtx, ImgDibHdrFn aHdr) {
  return IMGLOW_decompress_bitmap(aFile, aOffset, aPage, aRow, aCtx, aHdr);
}
PIX_EXPORT int32_t PixExp_IMGLOW_decompress_bitmap_mem(const void *aAddr, int32_t aPage, ImgRowFn aRow, void *aCtx,
                                                       ImgDibHdrFn aHdr) {
  size_t n = Pix_Image_Size(aAddr);
  return n ? IMGLOW_decompress_bitmap_mem(aAddr, n, aPage, aRow, aCtx, aHdr) : ImgErr_Open;
}
PIX_EXPORT int32_t PixExp_IMGLOW_save_bitmap(intptr_t aFile, const uint8_t *aHdr, int32_t aType, ImgSrcFn aSrc,
                                             void *aCtx) {
  return IMGLOW_save_bitmap(aFile, aHdr, aType, aSrc, aCtx);
}
PIX_EXPORT int32_t PixExp_IMGLOW_save_bitmap_mem(void *aAddr, const uint8_t *aHdr, int32_t aType, ImgSrcFn aSrc,
                                                 void *aCtx) {
  size_t n = Img_Win_Block_Left(aAddr, nullptr);
  return n ? IMGLOW_save_bitmap_mem(aAddr, n, aHdr, aType, aSrc, aCtx) : ImgErr_Create;
}
PIX_EXPORT int32_t PixExp_IMGLOW_get_filetype(const char *aPath) { return IMGLOW_get_filetype(aPath); }
PIX_EXPORT int32_t PixExp_IMGLOW_get_filetype_fd(intptr_t aFile) { return IMGLOW_get_filetype_fd(aFile); }
PIX_EXPORT int32_t PixExp_IMGLOW_get_filetype_mem(const void *aAddr) {
  size_t n = Pix_Image_Size(aAddr);
  return n ? IMGLOW_get_filetype_mem(aAddr, n) : ImgErr_Open;
}
PIX_EXPORT int32_t PixExp_IMGLOW_get_pages(const char *aPath) { return IMGLOW_get_pages(aPath); }
PIX_EXPORT int32_t PixExp_IMGLOW_set_auto_detect(int32_t aType) { return IMGLOW_set_auto_detect(aType); }
PIX_EXPORT int32_t PixExp_IMGLOW_unset_auto_detect(int32_t aType) { return IMGLOW_unset_auto_detect(aType); }
PIX_EXPORT int32_t PixExp_IMGLOW_get_auto_detect(int32_t aType) { return IMGLOW_get_auto_detect(aType); }
PIX_EXPORT int32_t PixExp_IMGLOW_set_bitmap_name(const char *aArtist, const char *aDate) {
  return IMGLOW_set_bitmap_name(aArtist, aDate);
}
PIX_EXPORT int32_t PixExp_IMGLOW_get_bitmap_name(char *aArtist, char *aDate) {
  return IMGLOW_get_bitmap_name(aArtist, aDate);
}

// ---- handle state and library settings -------------------------------------
PIX_EXPORT int32_t PixExp_IMG_get_croprect(int32_t aHdl, int32_t *aX, int32_t *aY, int32_t *aW, int32_t *aH) {
  return IMG_get_croprect(aHdl, aX, aY, aW, aH);
}
PIX_EXPORT int32_t PixExp_IMG_set_croprect(int32_t aHdl, int32_t aX, int32_t aY, int32_t aW, int32_t aH) {
  return IMG_set_croprect(aHdl, aX, aY, aW, aH);
}
PIX_EXPORT int32_t PixExp_IMGLOW_get_palette(int32_t aHdl, uint8_t *aBuf) { return IMGLOW_get_palette(aHdl, aBuf); }
PIX_EXPORT int32_t PixExp_IMGLOW_put_palette(int32_t aHdl, const uint8_t *aBuf) {
  return IMGLOW_put_palette(aHdl, aBuf);
}
PIX_EXPORT int32_t PixExp_IMGLOW_set_transp_color(int32_t aHdl, int32_t aColor) {
  return IMGLOW_set_transp_color(aHdl, aColor);
}
PIX_EXPORT int32_t PixExp_IMGLOW_get_transp_color(int32_t aHdl) { return IMGLOW_get_transp_color(aHdl); }
PIX_EXPORT int32_t PixExp_IMG_set_gamma(int32_t aHdl, int32_t aGamma) { return IMG_set_gamma(aHdl, aGamma); }
PIX_EXPORT int32_t PixExp_IMGLOW_autocolor(int32_t aSwitch) { return IMGLOW_autocolor(aSwitch); }
PIX_EXPORT int32_t PixExp_IMGLOW_set_dispfunc(ImgDispFn aFn, intptr_t aArg) { return IMGLOW_set_dispfunc(aFn, aArg); }
PIX_EXPORT int32_t PixExp_IMGLOW_set_comp_quality(int32_t aQuality) { return IMGLOW_set_comp_quality(aQuality); }
PIX_EXPORT int32_t PixExp_IMGLOW_get_image_orientation(const char *aPath) {
  return IMGLOW_get_image_orientation(aPath);
}
PIX_EXPORT int32_t PixExp_IMGLOW_get_anim_delay(const char *aPath) { return IMGLOW_get_anim_delay(aPath); }
PIX_EXPORT int32_t PixExp_IMGLOW_get_tiff_tag(int32_t aTag, int32_t aSize, uint32_t *aValue, const char *aPath,
                                              char *aText) {
  return IMGLOW_get_tiff_tag(aTag, aSize, aValue, aPath, aText);
}
PIX_EXPORT int32_t PixExp_IMG_create_handle_ddb(HBITMAP aBmp, HPALETTE aPal) { return Img_Win_Handle_Ddb(aBmp, aPal); }

// ---- colour reduction ---------------------------------------------------------
PIX_EXPORT int32_t PixExp_IMG_octree_color(int32_t aHdl, int32_t aDepth, const uint8_t (*aPal)[4], int32_t aColours) {
  return IMG_octree_color(aHdl, aDepth, aPal, aColours);
}

// ---- dithers and depth conversions ------------------------------------------
PIX_EXPORT int32_t PixExp_IMG_bayer_mono(int32_t aHdl) { return IMG_bayer_mono(aHdl); }
PIX_EXPORT int32_t PixExp_IMG_halftone_mono(int32_t aHdl) { return IMG_halftone_mono(aHdl); }
PIX_EXPORT int32_t PixExp_IMG_diffusion_mono(int32_t aHdl) { return IMG_diffusion_mono(aHdl); }
PIX_EXPORT int32_t PixExp_IMG_bayer_color(int32_t aHdl) { return IMG_bayer_color(aHdl); }
PIX_EXPORT int32_t PixExp_IMG_diffusion_color(int32_t aHdl) { return IMG_diffusion_color(aHdl); }
PIX_EXPORT int32_t PixExp_IMG_mediancut_color(int32_t aHdl) { return IMG_mediancut_color(aHdl); }
PIX_EXPORT int32_t PixExp_IMG_popularity_color(int32_t aHdl) { return IMG_popularity_color(aHdl); }
PIX_EXPORT int32_t PixExp_IMG_color_gray(int32_t aHdl) { return IMG_color_gray(aHdl); }
PIX_EXPORT int32_t PixExp_IMG_promote_8(int32_t aHdl) { return IMG_promote_8(aHdl); }
PIX_EXPORT int32_t PixExp_IMG_promote_24(int32_t aHdl) { return IMG_promote_24(aHdl); }

// ---- transforms -------------------------------------------------------------
PIX_EXPORT int32_t PixExp_IMG_rotate_bitmap(int32_t aHdl, int32_t aAngle) { return IMG_rotate_bitmap(aHdl, aAngle); }
PIX_EXPORT int32_t PixExp_IMG_flip_bitmapx(int32_t aHdl) { return IMG_flip_bitmapx(aHdl); }
PIX_EXPORT int32_t PixExp_IMG_flip_bitmapy(int32_t aHdl) { return IMG_flip_bitmapy(aHdl); }
PIX_EXPORT int32_t PixExp_IMG_resize_bitmap(int32_t aHdl, int32_t aW, int32_t aH) { return IMG_resize_bitmap(aHdl, aW, aH); }
PIX_EXPORT int32_t PixExp_IMG_invert_bitmap(int32_t aHdl) { return IMG_invert_bitmap(aHdl); }
PIX_EXPORT int32_t PixExp_IMG_sharpen_bitmap(int32_t aHdl, int32_t aAmount) { return IMG_sharpen_bitmap(aHdl, aAmount); }
PIX_EXPORT int32_t PixExp_IMG_process_bitmap(int32_t aHdl, int32_t aCode, const int8_t *aKernel) {
  return IMG_process_bitmap(aHdl, aCode, aKernel);
}
PIX_EXPORT int32_t PixExp_IMG_set_lut(int32_t aHdl, int32_t aContrast, int32_t aBrightness) {
  return IMG_set_lut(aHdl, aContrast, aBrightness);
}
PIX_EXPORT int32_t PixExp_IMG_resize_bitmap_interp(int32_t aHdl, int32_t aW, int32_t aH) {
  return IMG_resize_bitmap_interp(aHdl, aW, aH);
}

// ---- text import --------------------------------------------------------------
PIX_EXPORT int32_t PixExp_IMGLOW_set_ascii_attributes(const AsciiAttributes *aAttr) {
  return IMGLOW_set_ascii_attributes(aAttr);
}
PIX_EXPORT int32_t PixExp_IMGLOW_get_ascii_attributes(AsciiAttributes *aAttr) {
  return IMGLOW_get_ascii_attributes(aAttr);
}
PIX_EXPORT int32_t PixExp_IMGLOW_get_ascii_page_width(const char *aPath) { return IMGLOW_get_ascii_page_width(aPath); }
PIX_EXPORT int32_t PixExp_IMG_import_ascii(const char *aPath, int32_t aPage) { return IMG_import_ascii(aPath, aPage); }

#undef PIX_EXPORT

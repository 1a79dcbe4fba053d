// Merge and animate. A merge draws the handle into a screen-compatible
// bitmap, draws an image file over it with a raster operation and makes a
// new handle of the result; the first handle keeps its pixels. An
// animation plays the images of a multi-image file into one rectangle,
// one after the other at the file's frame delay, once.
#include "imgdec.h"
#include "imgio.h"
#include "imgnewdib.h"
#include "imgset.h"
#include "imgshow_win.h"
#include "imgsys_win.h"

namespace {

int32_t wAnimFrames;

// The palette the merged bitmap is read back through.
HPALETTE Mrg_Palette(ImgHdlRec *aRec, int32_t aBits) {
  int32_t n = aBits == 1 ? 2 : aBits == 4 ? 16 : 256;
  LOGPALETTE *lp = static_cast<LOGPALETTE *>(
      HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * size_t(n)));
  if (!lp) return nullptr;
  lp->palVersion = 0x300;
  lp->palNumEntries = WORD(n);
  const uint8_t *tbl = aRec->mDib + Dib_Hdr_Size;
  bool cube = aBits == 24 || (Img_Get_Autocolor() && aBits != 1);
  for (int32_t i = 0; i < n; ++i) {
    PALETTEENTRY &e = lp->palPalEntry[i];
    if (cube) {
      e.peRed = BYTE(((i & 0xE0) >> 5) * 255 / 7);
      e.peGreen = BYTE(((i & 0x1C) >> 2) * 255 / 7);
      e.peBlue = BYTE((i & 3) * 255 / 3);
    } else {
      e.peRed = tbl[4 * i + 2];
      e.peGreen = tbl[4 * i + 1];
      e.peBlue = tbl[4 * i];
    }
  }
  HPALETTE pal = CreatePalette(lp);
  HeapFree(GetProcessHeap(), 0, lp);
  return pal;
}

// Draws the file over the bitmap selected in aMem: 0 or the decode's error.
int32_t Mrg_Draw_File(ImgHdl aHdl, HDC aMem, const char *aPath, uint32_t aRop, int32_t aX, int32_t aY) {
  ImgHdl top = IMG_decompress_bitmap(aPath);
  if (top < 0) return top;
  ImgHdlRec *t = Img_Handle_Rec(top);
  IMGLOW_set_rop(top, aRop);
  t->mGamma = 100;
  IMG_bitmap_palette(aHdl, aMem);
  IMG_display_bitmap(top, aMem, aX, aY, t->mWidth, t->mHeight);
  IMG_delete_bitmap(top);
  return 0;
}

}  // namespace

ImgHdl IMG_merge_bitmap(ImgHdl aHdl, const char *aPath, uint32_t aRop, int32_t aX, int32_t aY) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  HWND wnd = GetActiveWindow();
  HDC screen = GetDC(wnd);
  HDC mem = screen ? CreateCompatibleDC(screen) : nullptr;
  HBITMAP bmp = !mem ? nullptr
                : h.mBits == 1 ? CreateBitmap(h.mWidth, h.mHeight, 1, 1, nullptr)
                               : CreateCompatibleBitmap(screen, h.mWidth, h.mHeight);
  if (!bmp) {
    if (mem) DeleteDC(mem);
    if (screen) ReleaseDC(wnd, screen);
    return ImgErr_Memory;
  }
  HGDIOBJ old = SelectObject(mem, bmp);
  int32_t gamma = rec->mGamma;
  rec->mGamma = 100;
  IMG_bitmap_palette(aHdl, mem);
  IMG_display_bitmap(aHdl, mem, 0, 0, h.mWidth, h.mHeight);
  r = Mrg_Draw_File(aHdl, mem, aPath, aRop, aX, aY);
  rec = Img_Handle_Rec(aHdl);   // the decode may have grown the handle table
  rec->mGamma = gamma;
  Img_Win_Palette_Cleanup(rec, mem);
  SelectObject(mem, old);
  DeleteDC(mem);
  ReleaseDC(wnd, screen);
  if (r >= 0) {
    HPALETTE pal = Mrg_Palette(rec, h.mBits);
    r = Img_Win_Handle_Ddb(bmp, pal);
    if (pal) DeleteObject(pal);
  }
  DeleteObject(bmp);
  return r;
}

int32_t IMG_animate(HDC aDc, const char *aPath, int32_t aX, int32_t aY, int32_t aW, int32_t aH) {
  wAnimFrames = 0;
  int32_t delay = IMGLOW_get_anim_delay(aPath);
  if (delay < 0) return delay;
  DWORD wait = DWORD(delay) * 10;
  ImgFd fd = Img_File_Open(aPath, Img_Open_Read);
  if (fd == Img_No_Fd) return ImgErr_Open;
  for (int32_t f = 0;; ++f) {
    DWORD start = GetTickCount();
    ImgHdl h = IMG_decompress_bitmap_fd(fd, 0, f);
    if (h >= 0) {
      IMG_bitmap_palette(h, aDc);
      IMG_display_bitmap(h, aDc, aX, aY, aW, aH);
      IMG_delete_bitmap(h);
      ++wAnimFrames;
    }
    while (GetTickCount() - start < wait) Sleep(1);
    if (h < 0) break;
  }
  img_close(fd);
  return 0;
}

int32_t Img_Win_Animated_Frames() { return wAnimFrames; }

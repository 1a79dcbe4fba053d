// Device-dependent bitmaps of the screen and their display, plainly or
// with a transition effect. The effect's pieces come from imgeffect.cpp;
// here they are copied from a memory context to the target. The delay
// factor is measured once from the speed of the machine's own copies.
#include "imgeffect.h"
#include "imgnewdib.h"
#include "imgshow_win.h"

namespace {

struct FxTarget {
  HDC mSrc, mDst;
  int32_t mX, mY;
};

void Fx_Copy(void *aCtx, int32_t aX, int32_t aY, int32_t aW, int32_t aH) {
  FxTarget *t = static_cast<FxTarget *>(aCtx);
  BitBlt(t->mDst, t->mX + aX, t->mY + aY, aW, aH, t->mSrc, aX, aY, SRCCOPY);
}

// 0 when the scratch bitmap cannot be had: this effect then runs with a
// factor of 1 and the next one measures again.
int32_t img_effect_calibrate(HDC aSrc, int32_t aW, int32_t aH) {
  int32_t w = aW / 8 > 0 ? aW / 8 : 1, h = aH / 8 > 0 ? aH / 8 : 1;
  HDC mem = CreateCompatibleDC(aSrc);
  HBITMAP bmp = mem ? CreateCompatibleBitmap(aSrc, w, h) : nullptr;
  if (!bmp) {
    if (mem) DeleteDC(mem);
    return 0;
  }
  HGDIOBJ old = SelectObject(mem, bmp);
  DWORD start = GetTickCount();
  for (int i = 0; i < 200; ++i) BitBlt(mem, 0, 0, w, h, aSrc, 0, 0, SRCCOPY);
  DWORD t = GetTickCount() - start;
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  return Img_Effect_Delay_From_Ms(t);
}

int32_t img_effect_show(HDC aSrc, HDC aDst, int32_t aX, int32_t aY, int32_t aW, int32_t aH, int32_t aEffect) {
  int32_t d = Img_Get_Wipedelay();
  if (d == 0) {
    d = img_effect_calibrate(aSrc, aW, aH);
    IMGLOW_set_wipedelay(d);
    if (d == 0) d = 1;
  }
  FxTarget t{aSrc, aDst, aX, aY};
  return Img_Effect_Run(aEffect, aW, aH, d, Fx_Copy, &t);
}

// Copies the bitmap to (x, y) of the context, with an effect when aEffect
// is not negative.
int32_t Ddb_Show(HBITMAP aBmp, HDC aDc, int32_t aX, int32_t aY, int32_t aEffect) {
  BITMAP bm;
  if (!aBmp || GetObjectW(aBmp, sizeof bm, &bm) != sizeof bm) return ImgErr_No_Bitmap;
  HDC mem = CreateCompatibleDC(aDc);
  if (!mem) return ImgErr_Memory;
  HGDIOBJ old = SelectObject(mem, aBmp);
  int32_t r = 0;
  if (aEffect < 0) BitBlt(aDc, aX, aY, bm.bmWidth, bm.bmHeight, mem, 0, 0, SRCCOPY);
  else r = img_effect_show(mem, aDc, aX, aY, bm.bmWidth, bm.bmHeight, aEffect);
  SelectObject(mem, old);
  DeleteDC(mem);
  return r == ImgErr_Stopped ? r : 0;
}

}  // namespace

intptr_t IMG_dib_to_ddb(ImgHdl aHdl, int32_t aW, int32_t aH) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  if (aW < 1 || aH < 1) return ImgErr_Empty_Rect;
  HWND wnd = GetActiveWindow();
  HDC screen = GetDC(wnd);
  HDC mem = screen ? CreateCompatibleDC(screen) : nullptr;
  HBITMAP bmp = !mem ? nullptr : h.mBits == 1 ? CreateBitmap(aW, aH, 1, 1, nullptr) : CreateCompatibleBitmap(screen, aW, aH);
  if (!bmp) {
    if (mem) DeleteDC(mem);
    if (screen) ReleaseDC(wnd, screen);
    return ImgErr_Memory;
  }
  HGDIOBJ old = SelectObject(mem, bmp);
  IMG_bitmap_palette(aHdl, mem);
  r = IMG_display_bitmap(aHdl, mem, 0, 0, aW, aH);
  SelectObject(mem, old);
  DeleteDC(mem);
  ReleaseDC(wnd, screen);
  if (r < 0) {
    DeleteObject(bmp);
    return r;
  }
  return reinterpret_cast<intptr_t>(bmp);
}

int32_t IMG_display_ddb(HBITMAP aBmp, HDC aDc, int32_t aX, int32_t aY) { return Ddb_Show(aBmp, aDc, aX, aY, -1); }

int32_t IMG_display_ddb_effect(HBITMAP aBmp, HDC aDc, int32_t aX, int32_t aY, int32_t aEffect) {
  return Ddb_Show(aBmp, aDc, aX, aY, aEffect < 0 ? 0 : aEffect);
}

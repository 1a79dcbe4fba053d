// Display operations: a handle drawn into a rectangle, with a transparent
// colour, keeping its proportions or fitted to a window's width or height
// with scroll bars for what does not fit; window and image coordinates;
// the palettes that go with a display. Each draw ends with the palette
// cleanup, so the usual order on a palette device is IMG_bitmap_palette,
// then one draw. A zero width, height or zoom where these divide draws
// nothing and answers 0.
#include "bytes.h"
#include "imgnewdib.h"
#include "imgrender.h"
#include "imgset.h"
#include "imgshow_win.h"
#include "imgview.h"

namespace {

ImgView Dsp_View(const ImgHdlRec *aRec, HWND aWnd) {
  ImgView v;
  v.mImgW = aRec->mWidth;
  v.mImgH = aRec->mHeight;
  v.mCrop = aRec->mCropRect;
  RECT r = {0, 0, 0, 0};
  if (aWnd) GetClientRect(aWnd, &r);
  v.mCliW = r.right - r.left;
  v.mCliH = r.bottom - r.top;
  return v;
}

// Draws disp_rect and cleans the palette up.
int32_t Dsp_Draw(ImgHdlRec *aRec, ImgHdl aHdl, HDC aDc) {
  int32_t r = img_map_display_rect(aDc, aHdl, false);
  Img_Win_Palette_Cleanup(aRec, aDc);
  return r;
}

typedef int32_t (*RedisplayFn)(ImgHdl, HDC, HWND, int32_t, int32_t, int32_t, int32_t, int32_t);

// Draws, or when a scroll bar came or went, re-runs the display over the
// new client area: the draw's result, or 1.
int32_t Dsp_Show(ImgHdlRec *aRec, ImgHdl aHdl, HDC aDc, HWND aWnd, RedisplayFn aAgain, int32_t aArg) {
  if (!img_update_scroll_bars(aHdl, aWnd)) return Dsp_Draw(aRec, aHdl, aDc);
  RECT c = {0, 0, 0, 0};
  GetClientRect(aWnd, &c);
  aRec->mRedisplayGuard = 1;
  aAgain(aHdl, aDc, aWnd, 0, 0, c.right - c.left, c.bottom - c.top, aArg);
  aRec->mRedisplayGuard = 0;
  return 1;
}

int32_t Dsp_Fit_Width(ImgHdl h, HDC dc, HWND w, int32_t x, int32_t y, int32_t cw, int32_t ch, int32_t) {
  return IMG_display_fit_to_width(h, dc, w, x, y, cw, ch);
}
int32_t Dsp_Fit_Height(ImgHdl h, HDC dc, HWND w, int32_t x, int32_t y, int32_t cw, int32_t ch, int32_t) {
  return IMG_display_fit_to_height(h, dc, w, x, y, cw, ch);
}

int32_t Dsp_Fit(ImgHdl aHdl, HDC aDc, HWND aWnd, const ImgRect &aDest, bool aWidth) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  ImgView v = Dsp_View(rec, aWnd);
  ImgRect disp;
  int32_t zoom = 0;
  if (!Img_View_Fit(&v, aDest, aWidth, &disp, &zoom)) return 0;
  rec->mCropRect = v.mCrop;
  rec->mDispRect = disp;
  Dsp_Show(rec, aHdl, aDc, aWnd, aWidth ? Dsp_Fit_Width : Dsp_Fit_Height, 0);
  return zoom;
}

}  // namespace

int32_t IMG_display_bitmap(ImgHdl aHdl, HDC aDc, int32_t aX, int32_t aY, int32_t aW, int32_t aH) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  rec->mDispRect = ImgRect{aX, aY, aW, aH};
  return Dsp_Draw(rec, aHdl, aDc);
}

int32_t IMG_display_bitmap_transp(ImgHdl aHdl, HDC aDc, int32_t aX, int32_t aY, int32_t aW, int32_t aH,
                                  int32_t aColor) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  rec->mTranspColor = aColor;
  rec->mTranspDraw = 1;
  rec->mDispRect = ImgRect{aX, aY, aW, aH};
  r = Dsp_Draw(rec, aHdl, aDc);
  rec->mTranspDraw = 0;
  return r;
}

int32_t IMG_display_bitmap_aspect(ImgHdl aHdl, HDC aDc, HWND aWnd, int32_t aX, int32_t aY, int32_t aW, int32_t aH,
                                  int32_t aZoom) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  ImgView v = Dsp_View(rec, aWnd);
  ImgRect disp;
  if (!Img_View_Aspect(&v, ImgRect{aX, aY, aW, aH}, aZoom, rec->mAspectZoom, &disp)) return 0;
  rec->mCropRect = v.mCrop;
  rec->mDispRect = disp;
  rec->mAspectZoom = aZoom;
  return Dsp_Show(rec, aHdl, aDc, aWnd, IMG_display_bitmap_aspect, aZoom);
}

int32_t IMG_display_fit_to_width(ImgHdl aHdl, HDC aDc, HWND aWnd, int32_t aX, int32_t aY, int32_t aW, int32_t aH) {
  return Dsp_Fit(aHdl, aDc, aWnd, ImgRect{aX, aY, aW, aH}, true);
}

int32_t IMG_display_fit_to_height(ImgHdl aHdl, HDC aDc, HWND aWnd, int32_t aX, int32_t aY, int32_t aW, int32_t aH) {
  return Dsp_Fit(aHdl, aDc, aWnd, ImgRect{aX, aY, aW, aH}, false);
}

int32_t IMGLOW_map_image_to_wnd(ImgHdl aHdl, HWND aWnd, int32_t *aX, int32_t *aY) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  if (aX && aY) Img_View_Image_To_Wnd(Dsp_View(rec, aWnd), aX, aY);
  return 0;
}

int32_t IMGLOW_map_wnd_to_image(ImgHdl aHdl, HWND aWnd, int32_t *aX, int32_t *aY) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  if (aX && aY) Img_View_Wnd_To_Image(Dsp_View(rec, aWnd), aX, aY);
  return 0;
}

namespace {
// A display palette freed with the keep handle that holds it.
void Dsp_Free_Palette(ImgHdlRec *aRec) {
  DeleteObject(reinterpret_cast<HPALETTE>(aRec->mDispPalette));
  aRec->mPrevPalette = aRec->mDispPalette = 0;
}
}  // namespace

int32_t IMG_bitmap_palette(ImgHdl aHdl, HDC aDc) {
  ImgHdlRec *rec = nullptr;
  DibHdr h;
  int32_t r = Img_Lock_Dib(aHdl, &rec, &h);
  if (r < 0) return r;
  HPALETTE pal = Img_Win_Build_Palette(aHdl);
  if (!pal) return h.mBits == 1 && Img_Get_Autocolor() ? 0 : ImgErr_Memory;
  Img_Win_Palette_Cleanup(rec, aDc);
  Img_Set_Palette_Free(Dsp_Free_Palette);   // only this export makes display palettes
  rec->mDispPalette = reinterpret_cast<intptr_t>(pal);
  rec->mPrevPalette = reinterpret_cast<intptr_t>(SelectPalette(aDc, pal, FALSE));
  RealizePalette(aDc);
  return 0;
}

HPALETTE IMG_get_bitmap_palette(ImgHdl aHdl) { return Img_Win_Build_Palette(aHdl); }

int32_t img_update_scroll_bars(ImgHdl aHdl, HWND aWnd) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec || rec->mRedisplayGuard == 1) return 0;
  const ImgRect &c = rec->mCropRect;
  int32_t rx = Img_View_Bar_Range(rec->mWidth, c.mW), ry = Img_View_Bar_Range(rec->mHeight, c.mH);
  SetScrollRange(aWnd, SB_HORZ, 0, rx, FALSE);
  SetScrollPos(aWnd, SB_HORZ, c.mX, TRUE);
  SetScrollRange(aWnd, SB_VERT, 0, ry, FALSE);
  SetScrollPos(aWnd, SB_VERT, c.mY, TRUE);
  bool changed = (rec->mScrollRangeX == 0) != (rx == 0) || (rec->mScrollRangeY == 0) != (ry == 0);
  rec->mScrollRangeX = rx;
  rec->mScrollRangeY = ry;
  if (!changed) return 0;
  ValidateRect(aWnd, nullptr);
  return 1;
}

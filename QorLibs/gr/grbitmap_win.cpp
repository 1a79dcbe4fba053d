// Bitmap and icon resources on the current port.
#include "grbitmap.h"

#include <windows.h>

#include "grgeom.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "rectpt.h"
#include "reslook.h"

namespace {
HBITMAP Load_Bitmap(int32_t aID) {
  if (aID >= Gr_System_Bitmap_Min) return LoadBitmapA(nullptr, MAKEINTRESOURCEA(aID));
  if (aID < 0) return nullptr;
  return reinterpret_cast<HBITMAP>(const_cast<uint8_t *>(Res_Get(ResMode_Bitmap, 0, uint16_t(aID))));
}

// The bitmap of aID blitted to (x, y, w, h), or at its own size when w is 0.
void Blit_Bitmap(int32_t aID, int32_t x, int32_t y, int32_t w, int32_t h, DWORD aRop) {
  if (!GrPort.mDC) return;
  HBITMAP bitmap = Load_Bitmap(aID);
  if (!bitmap) return;
  BITMAP bm{};
  GetObjectW(bitmap, sizeof bm, &bm);
  Gr_Apply_Text_Color();
  HDC mem = CreateCompatibleDC(GrPort.mDC);
  if (mem) {
    HGDIOBJ old = SelectObject(mem, bitmap);
    if (w == 0) {
      w = bm.bmWidth;
      h = bm.bmHeight;
    }
    StretchBlt(GrPort.mDC, x, y, w, h, mem, 0, 0, bm.bmWidth, bm.bmHeight, aRop);
    SelectObject(mem, old);
    DeleteDC(mem);
  }
  DeleteObject(bitmap);
}

bool Bitmap_Size(int32_t aID, int32_t *w, int32_t *h) {
  HBITMAP bitmap = Load_Bitmap(aID);
  if (!bitmap) return false;
  BITMAP bm{};
  GetObjectW(bitmap, sizeof bm, &bm);
  DeleteObject(bitmap);
  *w = bm.bmWidth;
  *h = bm.bmHeight;
  return true;
}
}  // namespace

void Gr_Draw_Bitmap_At(int32_t aID, Pt aAt) { Blit_Bitmap(aID, aAt.x, aAt.y, 0, 0, SRCCOPY); }

void Gr_Draw_Bitmap_Res(int32_t aID, const Rect &r) {
  int32_t w = int32_t(r.right) - r.left - 1, h = int32_t(r.bottom) - r.top - 1;
  if (w < 1 || h < 1) return;
  Blit_Bitmap(aID, r.left, r.top, w, h, SRCAND);
}

void Gr_Stretch_Bitmap_Res(int32_t aID, const Rect &aRect) { Gr_Draw_Bitmap_Res(aID, aRect); }

void Gr_Draw_Bitmap_Res_Centered(int32_t aID, const Rect &aRect, bool aErase) {
  int32_t w = 0, h = 0;
  if (!GrPort.mDC || !Bitmap_Size(aID, &w, &h)) return;
  Rect place{0, 0, int16_t(w + 1), int16_t(h + 1)};
  Rect_Center_In(&place, aRect);
  Rect_Offset(&place, 1, 1);
  if (aErase) Gr_Erase_Rect(Rect{place.left, place.top, int16_t(place.right - 1), int16_t(place.bottom - 1)});
  Blit_Bitmap(aID, place.left, place.top, 0, 0, SRCAND);
}

namespace {
// The icon at aAt, aSize pixels square (the system's icon size when 0).
// Icons load at the large size; their small pictures are the large ones
// with pixels doubled, so halving them shows the small picture exactly.
void Plot_Icon_Sized(int32_t aID, Pt aAt, int16_t aSize) {
  if (!GrPort.mDC || aID < 0) return;
  bool system = aID >= Gr_System_Icon_Min;
  HICON icon = system ? LoadIconA(nullptr, MAKEINTRESOURCEA(aID))
                      : reinterpret_cast<HICON>(const_cast<uint8_t *>(Res_Get(ResMode_Icon, 0, uint16_t(aID))));
  if (!icon) return;
  DrawIconEx(GrPort.mDC, aAt.x, aAt.y, icon, aSize, aSize, 0, nullptr, DI_NORMAL);
  if (!system) DestroyIcon(icon);
}
}   // namespace

void Gr_Plot_Icon(int32_t aID, Pt aAt) { Plot_Icon_Sized(aID, aAt, 0); }

void Gr_Draw_Icon(const Rect &aRect, int16_t aAlign, int16_t aSize, int32_t aID) {
  Pt at{aRect.left, aRect.top};
  if (aAlign != 0) {
    Rect place;
    Gr_Calc_Icon_Rect(aRect, aAlign, aSize, &place);
    at = Pt{place.left, place.top};
  }
  Gr_Set_Color_Index(0);
  Gr_Apply_Pen();
  Plot_Icon_Sized(aID, at, aSize);
}

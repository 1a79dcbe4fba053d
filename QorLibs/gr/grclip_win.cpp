// Clipping and XOR drawing on the current port.
#include "grclip.h"

#include <initializer_list>

#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "osflags.h"
#include "rectpt.h"

namespace {
int16_t GrclipWin_S16(int32_t v) { return static_cast<int16_t>(v); }
bool Scaled_Port() { return GrPort.mDevUnits || GrPort.mScaleNum > 0; }

void Select_Rect_Region(const Rect &r, int aMode) {
  HRGN rgn = CreateRectRgn(r.left, r.top, r.right, r.bottom);
  if (!rgn) return;
  ExtSelectClipRgn(GrPort.mDC, rgn, aMode);
  DeleteObject(rgn);
}

// The port's raster mix set for one shape and restored after it.
class MixFor {
 public:
  explicit MixFor(int aMix) : mOld(SetROP2(GrPort.mDC, aMix)) {}
  ~MixFor() { SetROP2(GrPort.mDC, mOld); }

 private:
  int mOld;
};

void Pat_Strip(int32_t x, int32_t y, int32_t w, int32_t h) { PatBlt(GrPort.mDC, x, y, w, h, PATINVERT); }
}  // namespace

// Regions are in device pixels whether the port intersects or replaces its
// clip, so both go through a region of the moved and scaled rectangle.
void Gr_Set_Clip_Rect(const Rect &aRect, bool aIntersect) {
  if (!GrPort.mDC) return;
  Rect r = aRect;
  if (GrPort.mFlags & GrFlag_ClipLogical) {
    if (GrPort.mDevUnits) Gr_Scale_Rect(&r);
    Rect big{0, 0, 32000, 32000};
    if (Scaled_Port()) Gr_Scale_Rect(&big);
    if (!aIntersect) Select_Rect_Region(big, RGN_COPY);
    IntersectClipRect(GrPort.mDC, r.left, r.top, r.right, r.bottom);
    return;
  }
  if (GrPort.mOriginX != NilShort) Rect_Offset(&r, GrPort.mOriginX, GrPort.mOriginY);
  if (GrPort.mFlags & GrFlag_WMF) {
    if (GrPort.mFlags & GrFlag_ClipComment) {
      int16_t bytes[4] = {r.left, r.top, r.right, r.bottom};
      Escape(GrPort.mDC, MFCOMMENT, sizeof bytes, reinterpret_cast<LPCSTR>(bytes), nullptr);
    }
    return;
  }
  if (Scaled_Port()) Gr_Scale_Rect(&r);
  Select_Rect_Region(r, aIntersect ? RGN_AND : RGN_COPY);
}

void Gr_Set_Clip_Rect_Inset(const Rect &aRect, int16_t dx, int16_t dy) {
  Rect r = aRect;
  Rect_Inset(&r, dx, dy);
  Gr_Set_Clip_Rect(r, false);
}

void Gr_Clip_To_Port() { Gr_Set_Clip_Rect(GrPort.mPortRect, false); }

void Gr_Save_Clip(HRGN *aSaved) {
  *aSaved = nullptr;
  if (!GrPort.mDC) return;
  if ((wOSFlags >> 8) == OS_Win32s) {
    RECT box;
    GetClipBox(GrPort.mDC, &box);
    *aSaved = CreateRectRgnIndirect(&box);
    return;
  }
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  if (rgn && GetClipRgn(GrPort.mDC, rgn) == 1) {
    *aSaved = rgn;
    return;
  }
  if (rgn) DeleteObject(rgn);
}

void Gr_Restore_Clip(HRGN aSaved) {
  if (GrPort.mDC) SelectClipRgn(GrPort.mDC, aSaved);
  if (aSaved) DeleteObject(aSaved);
}

// ---- XOR drawing ----------------------------------------------------------------------

void Gr_Set_XOR_Pat(int16_t aStyle) { Gr_Set_Pat(aStyle == 2 ? 503 : aStyle == 3 ? 4 : 20); }

void Gr_XOR_Pat_Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t aWidth, int16_t aStyle) {
  if (!GrPort.mDC) return;
  Gr_Pen_Normal();
  Gr_Set_XOR_Pat(aStyle);
  Gr_Set_Pen_Size(aWidth);
  Gr_Apply_Pen();
  Gr_Apply_Brush();
  int16_t w = Gr_Pen_Width(false);
  if (y1 == y2)
    Pat_Strip(x1, y1, x2 - x1 + 1, w);
  else
    Pat_Strip(x1, y1, w, y2 - y1 + 1);
}

void Gr_XOR_Pat_Frame_Rect(const Rect &r, int16_t aStyle) {
  if (!GrPort.mDC) return;
  Gr_Pen_Normal();
  Gr_Set_XOR_Pat(aStyle);
  Gr_Apply_Pen();
  Gr_Apply_Brush();
  int32_t w = int32_t(r.right) - r.left, h = int32_t(r.bottom) - r.top;
  Pat_Strip(r.left, r.top, w, 1);
  Pat_Strip(r.left, r.top, 1, h);
  if (r.bottom - 1 > r.top) Pat_Strip(r.left, r.bottom - 1, w, 1);
  if (r.right - 1 > r.left) Pat_Strip(r.right - 1, r.top, 1, h);
}

void Gr_XOR_Frame_Rect(const Rect &aRect, int16_t aWidth) {
  if (!GrPort.mDC) return;
  Gr_Pen_Normal();
  MixFor mix(R2_NOT);
  Rect r = aRect;
  Rect_Inset(&r, 1, 1);
  Gr_Set_Pen_Size(aWidth);
  Gr_Frame_Rect(r);
}

void Gr_XOR_Frame_Oval(const Rect &aRect, int16_t) {
  if (!GrPort.mDC) return;
  Gr_Pen_Normal();
  Gr_Apply_Pen();
  Gr_Apply_Brush();
  MixFor mix(R2_NOT);
  Gr_Frame_Oval_Inset(aRect, 0);
}

void Gr_XOR_Bracket_Rect(const Rect &aRect) {
  if (!GrPort.mDC) return;
  Gr_Pen_Normal();
  MixFor mix(R2_NOT);
  Rect r = aRect;
  Rect_Inset(&r, 1, 1);
  const int16_t l = r.left, t = r.top, rr = GrclipWin_S16(r.right - 1), b = GrclipWin_S16(r.bottom - 1);
  for (int16_t row : {t, b}) {
    Gr_Draw_Line(l, row, GrclipWin_S16(l + 3), row);
    Gr_Draw_Line(GrclipWin_S16(rr - 3), row, rr, row);
  }
  for (int16_t row : {GrclipWin_S16(t + 1), GrclipWin_S16(b - 1)}) {
    Gr_Draw_Line(l, row, GrclipWin_S16(l + 2), row);
    Gr_Draw_Line(GrclipWin_S16(rr - 2), row, rr, row);
  }
  for (int16_t col : {l, GrclipWin_S16(l + 1), rr, GrclipWin_S16(rr - 1)}) Gr_Draw_Line(col, GrclipWin_S16(t + 2), col, GrclipWin_S16(b - 2));
}

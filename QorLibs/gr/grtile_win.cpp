// Tiling of pattern fills on printer ports.
#include "grtile.h"

#include <cstring>

#include "bytes.h"
#include "grclip.h"
#include "grgeom.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "os.h"
#include "uapp.h"

namespace {
constexpr uint16_t kBitmapType = 2;
constexpr int16_t kTile = 8;

void Clip_To_Shape(HRGN *aSaved, HRGN *aClip, HRGN aShape) {
  Gr_Save_Clip(aSaved);
  *aClip = aShape;
  if (!aShape) return;
  if (*aSaved) CombineRgn(aShape, aShape, *aSaved, RGN_AND);
  SelectClipRgn(GrPort.mDC, aShape);
}

Rect Scaled(const Rect &aRect) {
  Rect r = aRect;
  Gr_Scale_Rect(&r);
  return r;
}
}  // namespace

const uint8_t *Gr_Pat_DIB(int16_t aPat, uint32_t *aSize) {
  *aSize = 0;
  if (aPat <= 1 || aPat > MaxShort - Gr_Pat_Res_Base) return nullptr;
  const uint8_t *data = nullptr;
  if (Os_Res_Find(Os_Res_Program(), kBitmapType, uint16_t(Gr_Pat_Res_Base + aPat), &data, aSize) != 0) return nullptr;
  return data;
}

bool Gr_Use_Pattern_Tiling() {
  int16_t pat = GrPort.mPat;
  if (!GrPort.mPrintScale || pat == 0 || pat == 1 || pat == 20) return false;
  uint32_t size = 0;
  return Gr_Pat_DIB(pat, &size) && wApp->UApp_Print_Patterns();
}

void Gr_Begin_Rect_Tile(HRGN *aSaved, HRGN *aClip, const Rect &d) {
  Clip_To_Shape(aSaved, aClip, CreateRectRgn(d.left, d.top, d.right, d.bottom));
}

void Gr_Begin_Oval_Tile(HRGN *aSaved, HRGN *aClip, const Rect &d) {
  Clip_To_Shape(aSaved, aClip, CreateEllipticRgn(d.left, d.top, d.right, d.bottom));
}

void Gr_Begin_Poly_Tile(HRGN *aSaved, HRGN *aClip, Hdl aDevicePoly) {
  int16_t n = 0;
  Hdl pts = Gr_Poly_Points(aDevicePoly, &n);
  HRGN shape = pts ? CreatePolygonRgn(reinterpret_cast<POINT *>(pts), n, ALTERNATE) : nullptr;
  Disp_Hdl(pts);
  Clip_To_Shape(aSaved, aClip, shape);
}

void Gr_End_Tile(HRGN aSaved, HRGN aClip) {
  Gr_Restore_Clip(aSaved);
  if (aClip) DeleteObject(aClip);
}

void Gr_Tile_Rect(const Rect &aRect) { Gr_Tile_Pattern(aRect); }
void Gr_Tile_Oval(const Rect &aRect) { Gr_Tile_Pattern(aRect); }

void Gr_Tile_Poly(Hdl aPoly) {
  int16_t n = Gr_Poly_Count(aPoly);
  if (n < 1) return;
  int32_t l = INT32_MAX, t = INT32_MAX, r = INT32_MIN, b = INT32_MIN;
  for (int16_t i = 1; i <= n; ++i) {
    int32_t x = 0, y = 0;
    Gr_Poly_Get_Point(aPoly, i, &x, &y);
    l = x < l ? x : l;
    t = y < t ? y : t;
    r = x > r ? x : r;
    b = y > b ? y : b;
  }
  Gr_Tile_Pattern(Rect{int16_t(l), int16_t(t), int16_t(r + 1), int16_t(b + 1)});
}

void Gr_Tile_Pattern(const Rect &aRect) {
  uint32_t size = 0;
  const uint8_t *dib = Gr_Pat_DIB(GrPort.mPat, &size);
  int32_t bitsAt = dib ? Gr_DIB_Header_Size(dib, int32_t(size)) : -1;
  if (bitsAt < 0) return;
  Hdl copy = Hdl_New_From_Ptr(dib, int32_t(size));
  if (!copy) return;
  uint32_t hdr = Bytes_Get_U32(copy, Byte_Little);
  if (bitsAt >= int32_t(hdr) + 4) {   // colour-table entry 0 takes the port colour
    copy[hdr] = GetBValue(GrPort.mColor);
    copy[hdr + 1] = GetGValue(GrPort.mColor);
    copy[hdr + 2] = GetRValue(GrPort.mColor);
    copy[hdr + 3] = 0;
  }
  const BITMAPINFO *bi = reinterpret_cast<const BITMAPINFO *>(copy);
  int32_t w = bi->bmiHeader.biWidth, h = bi->bmiHeader.biHeight < 0 ? -bi->bmiHeader.biHeight : bi->bmiHeader.biHeight;
  for (int32_t x = aRect.left; x < aRect.right; x += kTile)
    for (int32_t y = aRect.top; y < aRect.bottom; y += kTile)
      StretchDIBits(GrPort.mDC, x, y, kTile, kTile, 0, 0, w, h, copy + bitsAt, bi, DIB_RGB_COLORS, SRCCOPY);
  Disp_Hdl(copy);
}

void Gr_Tile_Shape(const Rect &aRect, GrTileShape aShape, Hdl aPoly) {
  HRGN saved = nullptr, clip = nullptr;
  Hdl scaled = nullptr;
  switch (aShape) {
    case GrTile_Rect: Gr_Begin_Rect_Tile(&saved, &clip, Scaled(aRect)); break;
    case GrTile_Oval: Gr_Begin_Oval_Tile(&saved, &clip, Scaled(aRect)); break;
    case GrTile_Poly:
      scaled = Gr_Copy_Poly(aPoly);
      if (!scaled) return;
      Gr_Scale_Poly(scaled);
      Gr_Begin_Poly_Tile(&saved, &clip, scaled);
      break;
  }
  // A shape whose region could not be made draws nothing.
  if (clip) {
    if (aShape == GrTile_Poly)
      Gr_Tile_Poly(aPoly);
    else
      Gr_Tile_Rect(aRect);
  }
  Gr_End_Tile(saved, clip);
  Gr_Dispose_Poly(scaled);
}

// Lines, rectangles, rounded rectangles, ovals and polygons.
#include "grshape.h"

#include <windows.h>

#include <cstring>

#include "grgeom.h"
#include "grport.h"
#include "grstate.h"
#include "grtile.h"
#include "os.h"
#include "rectpt.h"

namespace {
int16_t GrshapeWin_S16(int32_t v) { return static_cast<int16_t>(v); }

// The port's rectangle for a shape: scaled when in device units.
Rect Device(const Rect &aRect) {
  Rect r = aRect;
  if (GrPort.mDevUnits) Gr_Scale_Rect(&r);
  return r;
}

Rect GrshapeWin_Inset(const Rect &aRect, int16_t dx, int16_t dy) {
  Rect r = aRect;
  Rect_Inset(&r, dx, dy);
  return r;
}

// Pens: applied, and device units for a fractional pen on a printer.
void Prepare_Pen() {
  Gr_Apply_Pen();
  Gr_Device_Units_For_Frac_Pen();
}

// Fills: the brush applied, and device units on a printer.
void Prepare_Fill() {
  Gr_Apply_Brush();
  if (GrPort.mPrintScale) Gr_Enter_Device_Units();
}

// A stock object selected for one shape and selected back after it.
class StockFor {
 public:
  explicit StockFor(int aStock) : mOld(SelectObject(GrPort.mDC, GetStockObject(aStock))) {}
  ~StockFor() { SelectObject(GrPort.mDC, mOld); }

 private:
  HGDIOBJ mOld;
};

enum FillKind { Fill_Rect, Fill_Round, Fill_Oval };

// With a null pen the system's shapes come one pixel short on the right and
// bottom, so right + 1 and bottom + 1 cover exactly the rectangle.
void Fill_Shape(const Rect &r, FillKind aKind, int16_t aDiameter) {
  StockFor pen(NULL_PEN);
  if (aKind == Fill_Oval)
    Ellipse(GrPort.mDC, r.left, r.top, r.right + 1, r.bottom + 1);
  else if (aKind == Fill_Round)
    RoundRect(GrPort.mDC, r.left, r.top, r.right + 1, r.bottom + 1, aDiameter, aDiameter);
  else
    Rectangle(GrPort.mDC, r.left, r.top, r.right + 1, r.bottom + 1);
}

// One fill of a rectangle or an oval: tiled on a printer when the pattern
// asks for it, else with the brush in device units on a printer.
void Paint_Shape(const Rect &aRect, FillKind aKind) {
  if (!GrPort.mDC) return;
  Gr_Apply_Brush();
  if (Gr_Use_Pattern_Tiling()) {
    Gr_Tile_Shape(aRect, aKind == Fill_Oval ? GrTile_Oval : GrTile_Rect, nullptr);
    return;
  }
  Prepare_Fill();
  Fill_Shape(Device(aRect), aKind, 0);
  Gr_Leave_Device_Units();
}
}  // namespace

// ---- lines ----------------------------------------------------------------------------

void Gr_Draw_Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (!GrPort.mDC) return;
  Prepare_Pen();
  int16_t v[4] = {x1, y1, x2, y2};
  if (GrPort.mDevUnits) Gr_Scale_Shorts(v, 4);
  MoveToEx(GrPort.mDC, v[0], v[1], nullptr);
  // LineTo leaves out the end point: go one further in the line's own direction.
  int32_t ex = v[2] + (v[2] > v[0] ? 1 : v[2] < v[0] ? -1 : 0);
  int32_t ey = v[3] + (v[3] > v[1] ? 1 : v[3] < v[1] ? -1 : 0);
  LineTo(GrPort.mDC, ex, ey);
  Gr_Leave_Device_Units();
}

void Gr_Draw_Pat_Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (!GrPort.mDC) return;
  if (GrPort.mPat <= 1 && GrPort.mPat >= 0 && Gr_Pen_Width(false) == 1) {
    Gr_Draw_Line(x1, y1, x2, y2);
    return;
  }
  Gr_Apply_Brush();
  int16_t w = Gr_Pen_Width(true);
  int16_t v[4] = {x1, y1, x2, y2};
  if (GrPort.mDevUnits) Gr_Scale_Shorts(v, 4);
  if (v[1] == v[3])
    PatBlt(GrPort.mDC, v[0], v[1], v[2] - v[0] + 1, w, PATCOPY);
  else
    PatBlt(GrPort.mDC, v[0], v[1], w, v[3] - v[1] + 1, PATCOPY);
  Gr_Leave_Device_Units();
}

void Gr_Frame_Dotted_Rect(const Rect &r) {
  Gr_Set_Pat(502);
  Gr_Draw_Pat_Line(r.left, r.top, GrshapeWin_S16(r.right - 1), r.top);
  Gr_Draw_Pat_Line(r.left, GrshapeWin_S16(r.bottom - 1), GrshapeWin_S16(r.right - 1), GrshapeWin_S16(r.bottom - 1));
  Gr_Set_Pat(501);
  Gr_Draw_Pat_Line(GrshapeWin_S16(r.right - 1), r.top, GrshapeWin_S16(r.right - 1), GrshapeWin_S16(r.bottom - 1));
  Gr_Draw_Pat_Line(r.left, r.top, r.left, GrshapeWin_S16(r.bottom - 1));
}

// ---- rectangles -------------------------------------------------------------------------

void Gr_Frame_Rect(const Rect &aRect) {
  if (!GrPort.mDC) return;
  Prepare_Pen();
  int16_t w = Gr_Pen_Width(false);
  Rect r = GrshapeWin_Inset(Device(aRect), GrshapeWin_S16(w / 2), GrshapeWin_S16(w / 2));
  if (w & 1) {
    r.right = GrshapeWin_S16(r.right - 1);
    r.bottom = GrshapeWin_S16(r.bottom - 1);
  }
  {
    StockFor brush(NULL_BRUSH);
    Rectangle(GrPort.mDC, r.left, r.top, r.right + 1, r.bottom + 1);
  }
  Gr_Leave_Device_Units();
}

void Gr_Frame_Rect_Inset(const Rect &aRect, int16_t dx, int16_t dy) { Gr_Frame_Rect(GrshapeWin_Inset(aRect, dx, dy)); }

void Gr_Paint_Rect(const Rect &aRect) { Paint_Shape(aRect, Fill_Rect); }

void Gr_Paint_Rect_Inset(const Rect &aRect, int16_t dx, int16_t dy) { Gr_Paint_Rect(GrshapeWin_Inset(aRect, dx, dy)); }

void Gr_Erase_Rect(const Rect &aRect) {
  if (!GrPort.mDC) return;
  Rect d = Device(aRect);
  RECT r{d.left, d.top, d.right, d.bottom};
  HBRUSH brush = (GrPort.mFlags & GrFlag_NotScreen) ? static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))
                                                     : GetSysColorBrush(COLOR_WINDOW);
  FillRect(GrPort.mDC, &r, brush);
}

void Gr_Erase_Rect_Inset(const Rect &aRect, int16_t dx, int16_t dy) { Gr_Erase_Rect(GrshapeWin_Inset(aRect, dx, dy)); }

void Gr_Invert_Rect(const Rect &aRect) {
  if (!GrPort.mDC) return;
  RECT r{aRect.left, aRect.top, aRect.right, aRect.bottom};
  InvertRect(GrPort.mDC, &r);
}

void Gr_Invert_Rect_Inset(const Rect &aRect, int16_t dx, int16_t dy) { Gr_Invert_Rect(GrshapeWin_Inset(aRect, dx, dy)); }
void Gr_Hilite_Rect(const Rect &aRect) { Gr_Invert_Rect(aRect); }
void Gr_Hilite_Rect_Inset(const Rect &aRect, int16_t dx, int16_t dy) { Gr_Invert_Rect(GrshapeWin_Inset(aRect, dx, dy)); }

void Gr_Frame_Shadow_Rect(const Rect &r, int16_t aDepth) {
  Gr_Frame_Rect(r);
  if (aDepth == 0) return;
  Gr_Draw_Line(r.right, GrshapeWin_S16(r.top + aDepth), r.right, r.bottom);
  Gr_Draw_Line(GrshapeWin_S16(r.left + aDepth), r.bottom, r.right, r.bottom);
}

// The two diagonals of the rectangle inset by 1, each lighting its corners.
void Gr_Draw_Cross_Rect(const Rect &aRect) {
  Rect r = GrshapeWin_Inset(aRect, 1, 1);
  Gr_Draw_Line(r.left, r.top, GrshapeWin_S16(r.right - 1), GrshapeWin_S16(r.bottom - 1));
  Gr_Draw_Line(GrshapeWin_S16(r.right - 1), r.top, r.left, GrshapeWin_S16(r.bottom - 1));
}

// ---- rounded rectangles and ovals ---------------------------------------------------------

void Gr_Frame_RoundRect(const Rect &aRect, int16_t aDiameter) {
  if (!GrPort.mDC) return;
  Prepare_Pen();
  int16_t d[1] = {aDiameter};
  if (GrPort.mDevUnits) Gr_Scale_Shorts(d, 1);
  int16_t w = Gr_Pen_Width(false);
  Rect r = GrshapeWin_Inset(Device(aRect), GrshapeWin_S16(w / 2), GrshapeWin_S16(w / 2));
  {
    StockFor brush(NULL_BRUSH);
    RoundRect(GrPort.mDC, r.left, r.top, r.right + 1, r.bottom + 1, d[0], d[0]);
  }
  Gr_Leave_Device_Units();
}

void Gr_Paint_RoundRect(const Rect &aRect, int16_t aDiameter) {
  if (!GrPort.mDC) return;
  Prepare_Fill();
  int16_t d[1] = {aDiameter};
  if (GrPort.mDevUnits) Gr_Scale_Shorts(d, 1);
  Fill_Shape(Device(aRect), Fill_Round, d[0]);
  Gr_Leave_Device_Units();
}

void Gr_Erase_RoundRect(const Rect &aRect, int16_t aDiameter) {
  if (!GrPort.mDC) return;
  if (GrPort.mPrintScale) Gr_Enter_Device_Units();
  int16_t d[1] = {aDiameter};
  if (GrPort.mDevUnits) Gr_Scale_Shorts(d, 1);
  {
    StockFor brush(WHITE_BRUSH);
    Fill_Shape(Device(aRect), Fill_Round, d[0]);
  }
  Gr_Leave_Device_Units();
}

void Gr_Invert_RoundRect_Inset(const Rect &, int16_t, int16_t, int16_t) {}

void Gr_Frame_Oval(const Rect &aRect) {
  if (!GrPort.mDC) return;
  Prepare_Pen();
  Rect r = Device(aRect);
  int16_t w = Gr_Pen_Width(false);
  {
    StockFor brush(NULL_BRUSH);
    if (w > 1) {
      Rect_Inset(&r, GrshapeWin_S16(w / 2), GrshapeWin_S16(w / 2));
      Ellipse(GrPort.mDC, r.left, r.top, r.right + 1, r.bottom + 1);
    } else {
      Ellipse(GrPort.mDC, r.left, r.top, r.right, r.bottom);
    }
  }
  Gr_Leave_Device_Units();
}

void Gr_Frame_Oval_Inset(const Rect &aRect, int16_t d) { Gr_Frame_Oval(GrshapeWin_Inset(aRect, d, d)); }

void Gr_Paint_Oval(const Rect &aRect) { Paint_Shape(aRect, Fill_Oval); }

void Gr_Paint_Oval_Inset(const Rect &aRect, int16_t d) { Gr_Paint_Oval(GrshapeWin_Inset(aRect, d, d)); }

// ---- polygons ------------------------------------------------------------------------------

void Gr_Scale_Poly(Hdl aPoly) {
  int16_t n = Gr_Poly_Count(aPoly);
  for (int16_t i = 1; i <= n; ++i) {
    int32_t p[2] = {0, 0};
    Gr_Poly_Get_Point(aPoly, i, &p[0], &p[1]);
    Gr_Scale_Longs(p, 2);
    Gr_Poly_Set_Point(aPoly, i, p[0], p[1]);
  }
}

Hdl Gr_Poly_Points(Hdl aPoly, int16_t *aCount) {
  *aCount = Gr_Poly_Count(aPoly);
  Hdl block = *aCount > 0 ? Hdl_New(*aCount * int32_t(sizeof(POINT))) : nullptr;
  if (!block) return nullptr;
  POINT *pts = reinterpret_cast<POINT *>(block);
  for (int16_t i = 1; i <= *aCount; ++i) {
    int32_t x = 0, y = 0;
    Gr_Poly_Get_Point(aPoly, i, &x, &y);
    pts[i - 1] = POINT{x, y};
  }
  return block;
}

void Gr_Frame_Poly(Hdl aPoly) {
  if (!GrPort.mDC) return;
  int16_t n = 0;
  Hdl pts = Gr_Poly_Points(aPoly, &n);
  if (!pts) return;
  Prepare_Pen();
  Polyline(GrPort.mDC, reinterpret_cast<POINT *>(pts), n);
  Gr_Leave_Device_Units();
  Disp_Hdl(pts);
}

void Gr_Paint_Poly(Hdl aPoly) {
  if (!GrPort.mDC || Gr_Poly_Count(aPoly) < 1) return;
  Gr_Apply_Brush();
  if (Gr_Use_Pattern_Tiling()) {
    Gr_Tile_Shape(Rect{}, GrTile_Poly, aPoly);
    return;
  }
  int16_t n = 0;
  Hdl pts = Gr_Poly_Points(aPoly, &n);
  if (!pts) return;
  {
    StockFor pen(NULL_PEN);
    if (!Polygon(GrPort.mDC, reinterpret_cast<POINT *>(pts), n)) Os_Beep(MB_ICONASTERISK);
  }
  Disp_Hdl(pts);
}

void Gr_Draw_Poly(Hdl aPoly, int16_t aWidth100, int16_t aFramePat, int16_t aFrameColor, int16_t aFillPat,
                  int16_t aFillColor) {
  if (!GrPort.mDC || !aPoly) return;
  if (aFillPat != 0) {
    Gr_Set_Color_Index(aFillColor);
    Gr_Set_Pat(aFillPat);
    Gr_Paint_Poly(aPoly);
  }
  if (GrPort.mPrintScale) Gr_Enter_Device_Units();
  Hdl scaled = GrPort.mDevUnits ? Gr_Copy_Poly(aPoly) : nullptr;
  if (scaled) Gr_Scale_Poly(scaled);
  if (aWidth100 > 0 && aFramePat != 0) {
    Gr_Set_Color_Index(aFrameColor);
    Gr_Set_Pat(aFramePat);
    Gr_Set_Pen_Size_Frac(aWidth100, 100);
    Gr_Frame_Poly(scaled ? scaled : aPoly);
  }
  Gr_Dispose_Poly(scaled);
  Gr_Leave_Device_Units();
}

// The device-free geometry of the framework's windows.
#include "wndgeom.h"

#include "rectpt.h"

uint16_t WGeom_Boxes(uint32_t aStyle) {
  uint16_t b = 0;
  if (aStyle & 1) b |= WGeomBox_Close;
  if (aStyle & 2) b |= WGeomBox_Title;
  if (aStyle & (4 | 8)) b |= WGeomBox_Grow;
  if (aStyle & (16 | 32)) b |= WGeomBox_Zoom;
  return b;
}

Rect WGeom_Part_Rect(const Rect &aClient, int16_t aPart) {
  const int16_t r = aClient.right, b = aClient.bottom, t = aClient.top, l = aClient.left;
  switch (aPart) {
    case WGeomPart_Title: return Rect{l, t, r, int16_t(t + WGeom_TitleBar_Height)};
    case WGeomPart_Grow: return Rect{int16_t(r + 1 - 9), int16_t(b + 1 - 9), int16_t(r + 1), int16_t(b + 1)};
    case WGeomPart_Close: return Rect{int16_t(l + 3), int16_t(t + 3), int16_t(l + 12), int16_t(t + 12)};
    case WGeomPart_Zoom: return Rect{int16_t(r - 12), int16_t(t + 3), int16_t(r - 3), int16_t(t + 12)};
    default: return Rect{0, 0, 0, 0};
  }
}

int16_t WGeom_Hit_Part(const Rect &aClient, uint16_t aBoxes, Pt aPt) {
  if ((aBoxes & WGeomBox_Close) && Pt_In_Rect(aPt, WGeom_Part_Rect(aClient, WGeomPart_Close))) return WGeomPart_Close;
  if ((aBoxes & WGeomBox_Zoom) && Pt_In_Rect(aPt, WGeom_Part_Rect(aClient, WGeomPart_Zoom))) return WGeomPart_Zoom;
  if ((aBoxes & WGeomBox_Grow) && Pt_In_Rect(aPt, WGeom_Part_Rect(aClient, WGeomPart_Grow))) return WGeomPart_Grow;
  if ((aBoxes & WGeomBox_Title) && Pt_In_Rect(aPt, WGeom_Part_Rect(aClient, WGeomPart_Title))) return WGeomPart_Title;
  return WGeomPart_None;
}

Rect WGeom_Content_Rect(const Rect &aClient, bool aDrawnTitle) {
  Rect r = aClient;
  if (aDrawnTitle) r.top = int16_t(r.top + WGeom_TitleBar_Height);
  return r;
}

bool WGeom_Use_Offscreen(const Rect &aBounds, const Rect &aClient) {
  const int32_t w = int32_t(aBounds.right) - aBounds.left, h = int32_t(aBounds.bottom) - aBounds.top;
  if (w <= 0 || h <= 0) return false;
  const int32_t cw = int32_t(aClient.right) - aClient.left, ch = int32_t(aClient.bottom) - aClient.top;
  return !(cw - w > WGeom_Offscreen_Slack && ch - h > WGeom_Offscreen_Slack);
}

void WGeom_Scroll_Strips(const Rect &aRect, int16_t dx, int16_t dy, Rect *aHStrip, Rect *aVStrip) {
  *aHStrip = *aVStrip = Rect{0, 0, 0, 0};
  if (dx >= 1) *aHStrip = Rect{aRect.left, aRect.top, int16_t(aRect.left + dx + 1), aRect.bottom};
  else if (dx <= -1) *aHStrip = Rect{int16_t(aRect.right + dx - 1), aRect.top, aRect.right, aRect.bottom};
  if (dy >= 1) *aVStrip = Rect{aRect.left, aRect.top, aRect.right, int16_t(aRect.top + dy + 1)};
  else if (dy <= -1) *aVStrip = Rect{aRect.left, int16_t(aRect.bottom + dy - 1), aRect.right, aRect.bottom};
}

Rect WGeom_Centre_On(const Rect &aRect, const Rect &aFrame) {
  Rect r = aRect;
  Rect_Center_In(&r, aFrame);
  return r;
}

namespace {
int16_t Snap_Edge(int16_t aLow, int16_t aHigh, int16_t aAreaLow, int16_t aAreaHigh) {
  // The offset that brings the nearer edge onto its match, 0 when neither is close.
  const int32_t dl = int32_t(aAreaLow) - aLow, dh = int32_t(aAreaHigh) - aHigh;
  const bool nl = dl >= -WGeom_Snap_Distance && dl <= WGeom_Snap_Distance;
  const bool nh = dh >= -WGeom_Snap_Distance && dh <= WGeom_Snap_Distance;
  if (nl && (!nh || (dl < 0 ? -dl : dl) <= (dh < 0 ? -dh : dh))) return int16_t(dl);
  if (nh) return int16_t(dh);
  return 0;
}
}  // namespace

Rect WGeom_Snap_To(const Rect &aRect, const Rect &aArea) {
  Rect r = aRect;
  Rect_Offset(&r, Snap_Edge(r.left, r.right, aArea.left, aArea.right), Snap_Edge(r.top, r.bottom, aArea.top, aArea.bottom));
  return r;
}

Rect WGeom_Grow_Rect(const Rect &aRect, Pt aStart, Pt aNow, const Rect &aLimits) {
  int32_t w = int32_t(aRect.right) - aRect.left + (int32_t(aNow.x) - aStart.x);
  int32_t h = int32_t(aRect.bottom) - aRect.top + (int32_t(aNow.y) - aStart.y);
  if (w < aLimits.left) w = aLimits.left;
  if (w > aLimits.right) w = aLimits.right;
  if (h < aLimits.top) h = aLimits.top;
  if (h > aLimits.bottom) h = aLimits.bottom;
  int32_t r = aRect.left + w, b = aRect.top + h;
  if (r > 32767) r = 32767;
  if (b > 32767) b = 32767;
  return Rect{aRect.left, aRect.top, int16_t(r), int16_t(b)};
}

// Rectangles and points.
#include "rectpt.h"

#include <cmath>

#include "swap.h"

namespace {
int16_t Rectpt_S16(int32_t v) { return static_cast<int16_t>(v); }
int32_t Width(const Rect &r) { return int32_t(r.right) - r.left; }
int32_t Height(const Rect &r) { return int32_t(r.bottom) - r.top; }

// One axis of Pt_Map_Rect; a source without extent cannot be divided by.
int16_t Map_Axis(int16_t v, int16_t aFromLo, int32_t aFromExt, int16_t aToLo, int32_t aToExt) {
  if (aFromExt == 0) return aToLo;
  int64_t num = int64_t(aToExt) * (int32_t(v) - aFromLo);
  if (num >= INT32_MIN && num <= INT32_MAX)
    return Rectpt_S16(aToLo + Div_Round(static_cast<int32_t>(num), aFromExt));
  return Rectpt_S16(aToLo + static_cast<int32_t>(std::floor(double(num) / aFromExt + 0.5)));
}
}  // namespace

void Rect_Set(Rect *aRect, int16_t aLeft, int16_t aTop, int16_t aRight, int16_t aBottom) {
  *aRect = Rect{aLeft, aTop, aRight, aBottom};
}

bool Rect_Is_Empty(const Rect &aRect) { return aRect.right <= aRect.left && aRect.bottom <= aRect.top; }

bool Rect_Is_Equal(const Rect &a, const Rect &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool Pt_Is_Equal(Pt p, Pt q) { return p.x == q.x && p.y == q.y; }

bool Pt_In_Rect(Pt p, const Rect &aRect) {
  return aRect.left <= p.x && p.x < aRect.right && aRect.top <= p.y && p.y < aRect.bottom;
}

void Pt_Offset(Pt *p, int16_t dx, int16_t dy) {
  p->x = Rectpt_S16(p->x + dx);
  p->y = Rectpt_S16(p->y + dy);
}

void Rect_Offset(Rect *aRect, int16_t dx, int16_t dy) {
  Rect_Set(aRect, Rectpt_S16(aRect->left + dx), Rectpt_S16(aRect->top + dy), Rectpt_S16(aRect->right + dx), Rectpt_S16(aRect->bottom + dy));
}

void Rect_Inset(Rect *aRect, int16_t dx, int16_t dy) { Rect_Inset4(aRect, dx, dy, dx, dy); }

void Rect_Inset4(Rect *aRect, int16_t dl, int16_t dt, int16_t dr, int16_t db) {
  Rect_Set(aRect, Rectpt_S16(aRect->left + dl), Rectpt_S16(aRect->top + dt), Rectpt_S16(aRect->right - dr), Rectpt_S16(aRect->bottom - db));
}

bool Rect_Intersect(const Rect &a, const Rect &b, Rect *aOut) {
  *aOut = Rect{0, 0, 0, 0};
  if (Width(a) <= 0 || Height(a) <= 0 || Width(b) <= 0 || Height(b) <= 0) return false;
  Rect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
         a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  if (Width(r) <= 0 || Height(r) <= 0) return false;
  *aOut = r;
  return true;
}

int32_t Rect_Intersect_Area(const Rect &a, const Rect &b, Rect *aOut) {
  return Rect_Intersect(a, b, aOut) ? Width(*aOut) * Height(*aOut) : 0;
}

void Rect_Move_To(Rect *aRect, int16_t x, int16_t y) {
  Rect_Offset(aRect, Rectpt_S16(x - aRect->left), Rectpt_S16(y - aRect->top));
}

void Rect_Center_In(Rect *aRect, const Rect &aFrame) {
  Rect_Move_To(aRect, Rectpt_S16(aFrame.left + (Width(aFrame) - Width(*aRect)) / 2),
               Rectpt_S16(aFrame.top + (Height(aFrame) - Height(*aRect)) / 2));
}

void Rect_Pin_TopLeft(Rect *aRect, int16_t x, int16_t y) {
  if (aRect->left < x) Rect_Offset(aRect, Rectpt_S16(x - aRect->left), 0);
  if (aRect->top < y) Rect_Offset(aRect, 0, Rectpt_S16(y - aRect->top));
}

void Rect_Pin_BottomRight(Rect *aRect, int16_t x, int16_t y) {
  if (aRect->right > x) Rect_Offset(aRect, Rectpt_S16(x - aRect->right), 0);
  if (aRect->bottom > y) Rect_Offset(aRect, 0, Rectpt_S16(y - aRect->bottom));
}

Pt Rect_Center(const Rect &aRect) {
  return Pt{Rectpt_S16((int32_t(aRect.left) + aRect.right) / 2), Rectpt_S16((int32_t(aRect.top) + aRect.bottom) / 2)};
}

Rect Rect_From_Pts(Pt p, Pt q) {
  return Rect{p.x < q.x ? p.x : q.x, p.y < q.y ? p.y : q.y, Rectpt_S16((p.x > q.x ? p.x : q.x) + 1),
              Rectpt_S16((p.y > q.y ? p.y : q.y) + 1)};
}

bool Rect_Pts_Within(Pt a1, Pt a2, Pt b1, Pt b2, bool aHorizontal, bool aVertical) {
  if (aHorizontal && (a1.x < b1.x || a2.x > b2.x)) return false;
  if (aVertical && (a1.y < b1.y || a2.y > b2.y)) return false;
  return true;
}

Rect Rect_Align(Pt a, Pt b, const Rect &aRect, int16_t aFlags) {
  Rect r = aRect;
  int32_t w = Width(r), h = Height(r);
  switch (aFlags & 0xFF) {
    case Align_Left: Rect_Move_To(&r, a.x, r.top); break;
    case Align_Right: Rect_Move_To(&r, Rectpt_S16(b.x - w), r.top); break;
    case Align_HCenter: Rect_Move_To(&r, Rectpt_S16((int32_t(a.x) + b.x) / 2 - w / 2), r.top); break;
    default: break;
  }
  switch (aFlags & 0xFF00) {
    case Align_Top: Rect_Move_To(&r, r.left, a.y); break;
    case Align_Bottom: Rect_Move_To(&r, r.left, Rectpt_S16(b.y - h)); break;
    case Align_VCenter: Rect_Move_To(&r, r.left, Rectpt_S16((int32_t(a.y) + b.y) / 2 - h / 2)); break;
    default: break;
  }
  return r;
}

void Pt_Map_Rect(Pt p, const Rect &aFrom, const Rect &aTo, Pt *aOut) {
  Pt out{Map_Axis(p.x, aFrom.left, Width(aFrom), aTo.left, Width(aTo)),
         Map_Axis(p.y, aFrom.top, Height(aFrom), aTo.top, Height(aTo))};
  *aOut = out;
}

void Rect_Map_Rect(const Rect &aRect, const Rect &aFrom, const Rect &aTo, Rect *aOut) {
  Pt tl, br;
  Pt_Map_Rect(Pt{aRect.left, aRect.top}, aFrom, aTo, &tl);
  Pt_Map_Rect(Pt{aRect.right, aRect.bottom}, aFrom, aTo, &br);
  *aOut = Rect{tl.x, tl.y, br.x, br.y};
}

Rect Rect_Fit_In(Pt p, Pt q, const Rect &aFrame, bool aEnlarge) {
  int32_t fw = Width(aFrame), fh = Height(aFrame);
  if (fw <= 0 || fh <= 0) return Rect{0, 0, 0, 0};
  double w = double(q.x) - p.x, h = double(q.y) - p.y;
  double s = w / fw > h / fh ? w / fw : h / fh;
  if (s > 0 && (s > 1 || (s < 1 && aEnlarge))) {
    w /= s;
    h /= s;
  }
  int32_t iw = static_cast<int32_t>(w), ih = static_cast<int32_t>(h);
  int16_t left = Rectpt_S16(aFrame.left + (fw - iw) / 2), top = Rectpt_S16(aFrame.top + (fh - ih) / 2);
  return Rect{left, top, Rectpt_S16(left + iw), Rectpt_S16(top + ih)};
}

int16_t Pt_Distance(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  double dx = double(x2) - x1, dy = double(y2) - y1;
  return Rectpt_S16(static_cast<int32_t>(std::sqrt(dx * dx + dy * dy) + 0.5));
}

// Selection handles and hit tests of rectangles, ellipses and lines.
#include "shapehit.h"

#include <cmath>
#include <numbers>

#include "bug.h"
#include "rectpt.h"

namespace {
int16_t Shapehit_S16(int32_t v) { return static_cast<int16_t>(v); }
int16_t Mid(int16_t lo, int16_t hi) { return Shapehit_S16((int32_t(lo) + hi - 1) / 2); }

Pt Rect_Handle_Pt(const Rect &r, int16_t i) {
  int16_t right = Shapehit_S16(r.right - 1), bottom = Shapehit_S16(r.bottom - 1);
  switch (i) {
    case 1: return Pt{r.left, r.top};
    case 2: return Pt{right, r.top};
    case 3: return Pt{r.left, bottom};
    case 4: return Pt{right, bottom};
    case 5: return Pt{r.left, Mid(r.top, r.bottom)};
    case 6: return Pt{right, Mid(r.top, r.bottom)};
    case 7: return Pt{Mid(r.left, r.right), r.top};
    default: return Pt{Mid(r.left, r.right), bottom};
  }
}

Pt Oval_Handle_Pt(const Rect &r, int16_t i) {
  switch (i) {
    case 1: return Pt{r.left, Mid(r.top, r.bottom)};
    case 2: return Pt{Mid(r.left, r.right), r.top};
    case 3: return Pt{Mid(r.left, r.right), Shapehit_S16(r.bottom - 1)};
    default: return Pt{Shapehit_S16(r.right - 1), Mid(r.top, r.bottom)};
  }
}

int16_t Clip_Count(int16_t n, int16_t aMax) { return n < 0 ? 0 : n > aMax ? aMax : n; }

Rect Grown(const Rect &r, int16_t d) {
  Rect g = r;
  Rect_Inset(&g, Shapehit_S16(-d), Shapehit_S16(-d));
  return g;
}

typedef Pt (*HandlePtFn)(const Rect &, int16_t);

void Handle_Table(const Rect &aRect, int16_t n, int16_t aMax, HandlePtFn aAt, Rect *aTable) {
  aTable[0] = Grown(aRect, 2);
  n = Clip_Count(n, aMax);
  for (int16_t i = 1; i <= n; ++i) {
    Pt p = aAt(aRect, i);
    aTable[i] = Handle_Rect(p.x, p.y);
  }
}

// The first of n handles whose square holds p, reported from aFirst on; 0 for none.
int16_t First_Handle(Pt p, const Rect &aRect, int16_t n, int16_t aMax, HandlePtFn aAt, int16_t aFirst) {
  n = Clip_Count(n, aMax);
  for (int16_t i = 1; i <= n; ++i) {
    Pt h = aAt(aRect, i);
    if (Pt_In_Rect(p, Handle_Rect(h.x, h.y))) return Shapehit_S16(aFirst + i - 1);
  }
  return 0;
}
}  // namespace

Rect Handle_Rect(int16_t x, int16_t y) { return Rect{Shapehit_S16(x - 2), Shapehit_S16(y - 2), Shapehit_S16(x + 3), Shapehit_S16(y + 3)}; }

void Rect_Handle_Rects(const Rect &aRect, int16_t n, Rect *aTable) {
  Handle_Table(aRect, n, Rect_Max_Handles, Rect_Handle_Pt, aTable);
}

void Oval_Handle_Rects(const Rect &aRect, int16_t n, Rect *aTable) {
  Handle_Table(aRect, n, Oval_Max_Handles, Oval_Handle_Pt, aTable);
}

bool Rect_Hit_Handle(Pt p, const Rect &aRect, int16_t n, int16_t *aOut) {
  *aOut = 0;
  if (Pt_In_Rect(p, Grown(aRect, -3))) return false;
  return Rect_Hit_Handles(p, aRect, n, aOut);
}

bool Rect_Hit_Handles(Pt p, const Rect &aRect, int16_t n, int16_t *aOut) {
  *aOut = 0;
  if (n < 1 || !Pt_In_Rect(p, Grown(aRect, 2))) return false;
  *aOut = First_Handle(p, aRect, n, Rect_Max_Handles, Rect_Handle_Pt, 1);
  return true;
}

int16_t Oval_Radius_At(Pt p, const Rect &aRect) {
  Pt c = Rect_Center(aRect);
  double a = (int32_t(aRect.right) - aRect.left) / 2, b = (int32_t(aRect.bottom) - aRect.top) / 2;
  double dx = Pt_Distance(p.x, c.y, c.x, c.y), dy = Pt_Distance(c.x, p.y, c.x, c.y);
  double theta = dx == 0 ? std::numbers::pi / 2 : std::atan(dy / dx);
  double cs = std::cos(theta), sn = std::sin(theta);
  double den = std::sqrt(b * b * cs * cs + a * a * sn * sn);
  if (den == 0) return 0;   // an ellipse without extent has no radius
  return Shapehit_S16(static_cast<int32_t>(a * b / den + 0.5));
}

bool Pt_In_Oval(Pt p, const Rect &aRect) {
  if (!Pt_In_Rect(p, aRect)) return false;
  Pt c = Rect_Center(aRect);
  return Pt_Distance(p.x, p.y, c.x, c.y) < Oval_Radius_At(p, aRect);
}

bool Oval_Hit_Handle(Pt p, const Rect &aRect, int16_t n, int16_t *aOut) {
  *aOut = 0;
  if (Pt_In_Oval(p, Grown(aRect, -3))) return false;
  return Oval_Hit_Handles(p, aRect, n, aOut);
}

bool Oval_Hit_Handles(Pt p, const Rect &aRect, int16_t n, int16_t *aOut) {
  *aOut = 0;
  if (n < 1 || !Pt_In_Oval(p, Grown(aRect, 2))) return false;
  *aOut = First_Handle(p, aRect, n, Oval_Max_Handles, Oval_Handle_Pt, 5);   // ellipse handles report 5 to 8
  return true;
}

bool Line_Hit(double x1, double y1, double x2, double y2, Pt p, int16_t aTolerance, int16_t *aOut) {
  *aOut = 0;
  if (Pt_In_Rect(p, Handle_Rect(Shapehit_S16(static_cast<int32_t>(x1)), Shapehit_S16(static_cast<int32_t>(y1))))) {
    *aOut = 1;
    return true;
  }
  if (Pt_In_Rect(p, Handle_Rect(Shapehit_S16(static_cast<int32_t>(x2)), Shapehit_S16(static_cast<int32_t>(y2))))) {
    *aOut = 2;
    return true;
  }
  return Line_Hit_Dist(x1, y1, x2, y2, p, aTolerance);
}

bool Line_Hit_Dist(double x1, double y1, double x2, double y2, Pt p, int16_t aTolerance) {
  double t = aTolerance;
  if (p.x > std::fmax(x1, x2) + t || p.x < std::fmin(x1, x2) - t) return false;
  if (p.y > std::fmax(y1, y2) + t || p.y < std::fmin(y1, y2) - t) return false;
  int32_t d;
  if (x1 == x2) {
    d = std::abs(static_cast<int32_t>(p.x - x1));
  } else if (y1 == y2) {
    d = std::abs(static_cast<int32_t>(p.y - y2));
  } else {
    // The foot of the perpendicular from p onto the line.
    double m = (y2 - y1) / (x2 - x1), mp = -(x2 - x1) / (y2 - y1);
    double X = (p.y + m * x1 - y1 - p.x * mp) / (m - mp);
    double Y = (X - x1) * m + y1;
    d = Pt_Distance(Shapehit_S16(static_cast<int32_t>(X)), Shapehit_S16(static_cast<int32_t>(Y)), p.x, p.y);
    Bug_Str_2Dbl("X, Y: ", X, Y, 2);
    Bug_Str_Long("dist = ", d);
  }
  return d <= aTolerance;
}

// The toolbox's arithmetic, grids, bits, click counter and drag geometry.
#include "tbxcalc.h"

#include <cmath>
#include <cstring>

#include "rectpt.h"

int16_t wClickCount = 1;
uint32_t wLastClickTime = 0;
Rect wClickRect = Click_WideOpen_Rect;

namespace {
int16_t Tbxcalc_S16(int32_t v) { return static_cast<int16_t>(v); }
}  // namespace

int32_t Round_To_Step(int32_t v, int32_t aStep, int16_t aMode) {
  if (aStep == 0) return v;
  if (aMode == 2 && v % aStep >= aStep / 2) v += aStep;
  if (aMode == 3) v += aStep;
  return v - v % aStep;
}

int32_t Round_Nearest_Multiple(int32_t v, int32_t aStep) {
  if (aStep == 0) return v;
  int32_t lower = v - v % aStep, upper = lower + aStep;
  return v - lower < upper - v ? lower : upper;
}

int32_t Abs_Long(int32_t v) { return v < 0 ? -v : v; }

int32_t Int_Sqrt_Square(int32_t v, int32_t *aRoot) {
  int32_t s = v > 0 ? static_cast<int32_t>(std::sqrt(double(v))) : 0;
  while (s > 0 && int64_t(s) * s > v) --s;   // the double's rounding may overshoot
  while (int64_t(s + 1) * (s + 1) <= v) ++s;
  *aRoot = s;
  return s * s;
}

int32_t Grid_Cell_Index(int32_t aColumn, int32_t aRow, int32_t aColumns, int32_t aRows, int16_t aOrder) {
  return aOrder == 2 ? (aColumn - 1) * aRows + aRow : (aRow - 1) * aColumns + aColumn;
}

void Grid_Cell_Pos(int32_t aIndex, int32_t aColumns, int32_t aRows, int32_t *aColumn, int32_t *aRow,
                   int16_t aOrder) {
  *aColumn = *aRow = 0;
  int32_t across = aOrder == 2 ? aRows : aColumns;   // cells before the outer count steps
  if (across <= 0) return;
  int32_t outer = aIndex / across, inner = aIndex % across;
  if (inner == 0)
    inner = across;
  else
    ++outer;
  *(aOrder == 2 ? aColumn : aRow) = outer;
  *(aOrder == 2 ? aRow : aColumn) = inner;
}

bool Grid_Hit_Cell(Pt p, const Rect &aGrid, int16_t aCellWidth, int16_t aCellHeight, int32_t *aColumn,
                   int32_t *aRow) {
  *aColumn = *aRow = 0;
  if (aCellWidth == 0 || aCellHeight == 0 || !Pt_In_Rect(p, aGrid)) return false;
  *aColumn = (p.x - aGrid.left - 1) / aCellWidth + 1;
  *aRow = (p.y - aGrid.top - 1) / aCellHeight + 1;
  return true;
}

Rect Grid_Cell_Rect(Pt aOrigin, int16_t aCellWidth, int16_t aCellHeight, int32_t aColumn, int32_t aRow,
                    bool aInset) {
  int16_t left = Tbxcalc_S16(aOrigin.x + (aColumn - 1) * aCellWidth), top = Tbxcalc_S16(aOrigin.y + (aRow - 1) * aCellHeight);
  Rect r{left, top, Tbxcalc_S16(left + aCellWidth + 1), Tbxcalc_S16(top + aCellHeight + 1)};
  if (aInset) Rect_Inset(&r, 1, 1);
  return r;
}

int32_t Grid_Count_Rows(Pt a, Pt b, int16_t aHeight, bool aPartial) {
  if (aHeight == 0) return 0;
  int32_t span = int32_t(b.y) - a.y - 1;
  return span / aHeight + (aPartial && span % aHeight != 0 ? 1 : 0);
}

Rect Rect_Split(const Rect &aRect, int16_t aParts, int16_t i, int16_t aAxis) {
  if (aParts < 1) return aRect;
  Rect r = aRect;
  if (aAxis == 2) {
    int32_t h = (int32_t(r.bottom) - r.top) / aParts;
    r.top = Tbxcalc_S16(aRect.top + (i - 1) * h);
    r.bottom = Tbxcalc_S16(r.top + h);
  } else {
    int32_t w = (int32_t(r.right) - r.left) / aParts;
    r.left = Tbxcalc_S16(aRect.left + (i - 1) * w);
    r.right = Tbxcalc_S16(r.left + w);
  }
  return r;
}

bool Mem_Is_Zero(const void *aBlock, int32_t n) {
  if (!aBlock) return false;
  const uint8_t *p = static_cast<const uint8_t *>(aBlock);
  for (int32_t i = 0; i < n; ++i)
    if (p[i]) return false;
  return true;
}

void Mem_Clear(void *aBlock, int32_t n) {
  if (aBlock && n > 0) memset(aBlock, 0, size_t(n));
}

void Bit_Set(uint8_t *aBytes, int32_t n, bool aOn) {
  uint8_t mask = uint8_t(0x80 >> (n % 8));
  if (aOn)
    aBytes[n / 8] |= mask;
  else
    aBytes[n / 8] &= uint8_t(~mask);
}

bool Bit_Test(const uint8_t *aBytes, int32_t n) { return (aBytes[n / 8] & (0x80 >> (n % 8))) != 0; }

void Click_Reset_At(uint32_t aNow, uint32_t aDoubleClickTime) {
  wClickCount = 1;
  wLastClickTime = aNow - (aDoubleClickTime + 1);
  wClickRect = Click_WideOpen_Rect;
}

int16_t Click_Count_Event(uint32_t aTime, Pt p, uint32_t aDoubleClickTime) {
  if (aTime - wLastClickTime <= aDoubleClickTime && Pt_In_Rect(p, wClickRect)) {
    if (wClickCount < 3) ++wClickCount;
  } else {
    wClickCount = 1;
    wClickRect = Click_WideOpen_Rect;
  }
  wLastClickTime = aTime;
  return wClickCount;
}

void Drag_Mode_Corners(const Rect &aRect, int16_t aMode, Pt *aFixed, Pt *aMoving) {
  int16_t l = aRect.left, t = aRect.top, r = Tbxcalc_S16(aRect.right - 1), b = Tbxcalc_S16(aRect.bottom - 1);
  switch (aMode) {
    case 1: *aFixed = Pt{r, b}; *aMoving = Pt{l, t}; break;
    case 2: *aFixed = Pt{l, b}; *aMoving = Pt{r, t}; break;
    case 3: *aFixed = Pt{r, t}; *aMoving = Pt{l, b}; break;
    default: *aFixed = Pt{l, t}; *aMoving = Pt{r, b}; break;   // 0 and the bottom-right corner
  }
}

Rect Drag_Span_Rect(Pt a, Pt b) { return Rect_From_Pts(a, b); }

void Drag_Keep_Proportion(Pt aFixed, int32_t aWidth, int32_t aHeight, Pt *aPt) {
  if (aWidth < 1 || aHeight < 1) return;
  int32_t dx = Abs_Long(aPt->x - aFixed.x), dy = Abs_Long(aPt->y - aFixed.y);
  if (int64_t(dx) * aHeight <= int64_t(aWidth) * dy) {
    int32_t w = static_cast<int32_t>(int64_t(dy) * aWidth / aHeight);
    aPt->x = Tbxcalc_S16(aPt->x < aFixed.x ? aFixed.x - w : aFixed.x + w);
  } else {
    int32_t h = static_cast<int32_t>(int64_t(dx) * aHeight / aWidth);
    aPt->y = Tbxcalc_S16(aPt->y < aFixed.y ? aFixed.y - h : aFixed.y + h);
  }
}

int16_t Drag_Clamp_Size(Pt aAnchor, Pt aLimit, int16_t aMinimum, int16_t aAxis, bool aEven, Pt *aPos) {
  int16_t *pos = aAxis == 2 ? &aPos->y : &aPos->x;
  int16_t anchor = aAxis == 2 ? aAnchor.y : aAnchor.x, limit = aAxis == 2 ? aLimit.y : aLimit.x;
  if (*pos > limit) *pos = limit;
  int32_t size = int32_t(*pos) - anchor;
  if (aEven && (size & 1)) {
    --size;
    *pos = Tbxcalc_S16(*pos - 1);
  }
  if (size < aMinimum) {
    size = aMinimum;
    *pos = Tbxcalc_S16(anchor + aMinimum);
  }
  return Tbxcalc_S16(size);
}

int16_t Drag_Direction(Pt aStart, Pt p, int16_t aThreshold) {
  int32_t dx = Abs_Long(int32_t(p.x) - aStart.x), dy = Abs_Long(int32_t(p.y) - aStart.y);
  if (dx <= aThreshold && dy <= aThreshold) return 0;
  return dx < dy ? 2 : 1;
}

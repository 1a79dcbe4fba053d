// Scroll-bar arithmetic: placement, parts, thumb and value, hit test,
// repeat delays and the pixel bar's range.
#include "sbarcalc.h"

#include <cmath>

#include "rectpt.h"
#include "swap.h"

namespace {

int16_t Pin16(int64_t v) {
  if (v > 32767) return 32767;
  if (v < -32768) return -32768;
  return static_cast<int16_t>(v);
}

int32_t Pin32(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// Division rounding towards minus infinity, so that "+ 5, then / 10" rounds
// to the nearest for negative coordinates and values as for positive ones.
int64_t Floor_Div(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int64_t Clamp_Value(int64_t v, int64_t aMin, int64_t aMax) { return v < aMin ? aMin : v > aMax ? aMax : v; }

int16_t At_Least_Half(int64_t aExtent, int16_t aWidth) {
  int64_t half = aWidth / 2;
  return Pin16(aExtent < half ? half : aExtent);
}

// Sets the span [a, b) of a rectangle along the bar's axis.
void Set_Span(Rect *r, int16_t aOrient, int64_t a, int64_t b) {
  if (aOrient == SBar_Vert) {
    r->top = Pin16(a);
    r->bottom = Pin16(b);
  } else {
    r->left = Pin16(a);
    r->right = Pin16(b);
  }
}

}  // namespace

Rect SBar_Calc_Rect(const Rect &aPlace, Pt aStartInset, Pt aEndInset, int16_t aOrient, int16_t aWidth) {
  Rect r = {0, 0, 0, 0};
  if (aOrient == SBar_Horz) {
    int64_t top = int64_t{aPlace.bottom} + aStartInset.y - 1;
    r = {Pin16(int64_t{aPlace.left} + aStartInset.x), Pin16(top), Pin16(int64_t{aPlace.right} - aEndInset.x),
         Pin16(top + aWidth)};
  } else if (aOrient == SBar_Vert) {
    int64_t left = int64_t{aPlace.right} + aStartInset.x - 1;
    r = {Pin16(left), Pin16(int64_t{aPlace.top} + aStartInset.y), Pin16(left + aWidth),
         Pin16(int64_t{aPlace.bottom} - aEndInset.y)};
  }
  return r;
}

int32_t SBar_Length(const Rect &aBar, int16_t aOrient) {
  return aOrient == SBar_Vert ? int32_t{aBar.bottom} - aBar.top : int32_t{aBar.right} - aBar.left;
}

bool SBar_Is_Too_Short(const Rect &aBar, int16_t aOrient, int16_t aWidth) {
  return SBar_Length(aBar, aOrient) < 3 * int32_t{aWidth};
}

int16_t SBar_Thumb_Square(int16_t aWidth) { return Pin16(int64_t{aWidth} - 1); }

int16_t LineSBar_Thumb_Extent(int32_t aLength, int16_t aWidth, int32_t aMin, int32_t aMax,
                              int32_t aPixelsPerLine, bool aProportional) {
  if (!aProportional || aMax <= aMin) return SBar_Thumb_Square(aWidth);
  int64_t divisor = int64_t{aLength} + (int64_t{aMax} - aMin) * aPixelsPerLine;
  int64_t extent = divisor > 0 ? int64_t{aLength} * (int64_t{aLength} - 2 * int64_t{aWidth}) / divisor : 0;
  return At_Least_Half(extent, aWidth);
}

int16_t BSBar_Thumb_Extent(int32_t aLength, int16_t aWidth, int32_t aMin, int32_t aMax, int32_t aViewSize,
                           int32_t aContentSize, bool aProportional) {
  if (!aProportional || aMax <= aMin || aContentSize <= 0) return SBar_Thumb_Square(aWidth);
  int64_t extent = int64_t{aViewSize} * (int64_t{aLength} - 2 * int64_t{aWidth}) / aContentSize;
  return At_Least_Half(extent, aWidth);
}

SBarTrack SBar_Calc_Track(const Rect &aBar, int16_t aOrient, int16_t aWidth, int16_t aThumbExtent) {
  int32_t lo = aOrient == SBar_Vert ? aBar.top : aBar.left;
  int32_t hi = aOrient == SBar_Vert ? aBar.bottom : aBar.right;
  int32_t extent = int32_t{aThumbExtent} + 1;
  return {lo + aWidth, hi - aWidth - extent};
}

// The thumb formula multiplies a 32-bit value span by a pixel span and by
// 10; in 32 bits that overflows once the span passes about 3.3 million for a
// 64-pixel track, so the whole of it is taken in 64 bits.
int32_t SBar_Thumb_Start(const SBarTrack &aTrack, int16_t aOrient, int32_t aValue, int32_t aMin, int32_t aMax) {
  int64_t s = aTrack.mStart, e = aTrack.mEnd;
  if (aMax <= aMin) return aTrack.mStart;
  int64_t span = int64_t{aMax} - aMin;
  int64_t off = Clamp_Value(aValue, aMin, aMax) - aMin;
  if (aOrient == SBar_Vert) {
    double v = (static_cast<double>(off) * static_cast<double>(e - s) * 10.0 / static_cast<double>(span) +
                static_cast<double>(s) * 10.0 + 5.0) / 10.0;
    return Pin32(static_cast<int64_t>(std::floor(v)));
  }
  return Pin32(Floor_Div(Floor_Div(off * (e - s) * 10, span) + s * 10 + 5, 10));
}

int32_t SBar_Value_At(const SBarTrack &aTrack, int32_t c, int32_t aMin, int32_t aMax) {
  int64_t s = aTrack.mStart, e = aTrack.mEnd;
  if (e == s || aMax <= aMin) return aMin;
  double span = static_cast<double>(int64_t{aMax} - aMin);
  double v = (static_cast<double>(int64_t{c} - s) * span * 10.0 / static_cast<double>(e - s) +
              static_cast<double>(aMin) * 10.0 + 5.0) / 10.0;
  v = std::floor(v);
  if (v <= static_cast<double>(aMin)) return aMin;
  if (v >= static_cast<double>(aMax)) return aMax;
  return static_cast<int32_t>(v);
}

void SBar_Calc_Parts(const Rect &aBar, int16_t aOrient, int16_t aWidth, int16_t aThumbExtent, int32_t aValue,
                     int32_t aMin, int32_t aMax, SBarParts *aOut) {
  bool vert = aOrient == SBar_Vert;
  int64_t lo = vert ? aBar.top : aBar.left, hi = vert ? aBar.bottom : aBar.right;
  Rect inner = aBar;
  Rect_Inset(&inner, 1, 1);
  aOut->mTrack = SBar_Calc_Track(aBar, aOrient, aWidth, aThumbExtent);
  int64_t thumb = SBar_Thumb_Start(aOut->mTrack, aOrient, aValue, aMin, aMax);
  int64_t extent = int64_t{aThumbExtent} + 1;
  Rect *p = aOut->mPart;
  p[SBarPart_Bar] = aBar;
  p[SBarPart_Arrow1] = aBar;
  Set_Span(&p[SBarPart_Arrow1], aOrient, lo, lo + aWidth);
  p[SBarPart_Arrow2] = aBar;
  Set_Span(&p[SBarPart_Arrow2], aOrient, hi - aWidth, hi);
  p[SBarPart_Thumb] = inner;
  Set_Span(&p[SBarPart_Thumb], aOrient, thumb, thumb + extent);
  p[SBarPart_Page1] = inner;
  Set_Span(&p[SBarPart_Page1], aOrient, lo + aWidth, thumb);
  p[SBarPart_Page2] = inner;
  Set_Span(&p[SBarPart_Page2], aOrient, thumb + extent, hi - aWidth);
}

int16_t SBar_Find_Part(const SBarParts &aParts, const SBarState &aState, Pt p) {
  if (!aState.mVisible || aState.mTooShort || !aState.mActive || aState.mMax <= aState.mMin) return SBarPart_None;
  if (!Pt_In_Rect(p, aParts.mPart[SBarPart_Bar])) return SBarPart_None;
  for (int16_t part = SBarPart_Arrow1; part <= SBarPart_Thumb; ++part) {
    if (Pt_In_Rect(p, aParts.mPart[part])) return part;
  }
  return SBarPart_None;
}

bool SBar_Part_Can_Act(int16_t aPart, int32_t aValue, int32_t aMin, int32_t aMax) {
  if (aMax <= aMin) return false;
  switch (aPart) {
    case SBarPart_Arrow1:
    case SBarPart_Page1:
      return aValue > aMin;
    case SBarPart_Arrow2:
    case SBarPart_Page2:
      return aValue < aMax;
    case SBarPart_Thumb:
      return true;
    default:
      return false;
  }
}

// 30, 10 and 5 sixtieths of a second.
int32_t SBar_Repeat_Delay(int32_t aSteps) {
  if (aSteps <= 1) return Div_Round(30 * 1000, 60);
  if (aSteps <= 11) return Div_Round(10 * 1000, 60);
  return Div_Round(5 * 1000, 60);
}

int32_t BSBar_Calc_Range(int32_t aViewSize, int32_t aContentSize, bool aEvenSteps) {
  int64_t range = int64_t{aContentSize} - aViewSize;
  if (range < 1) return 0;
  if (aEvenSteps && (range & 1)) ++range;
  return range > INT32_MAX ? INT32_MAX : static_cast<int32_t>(range);
}

bool BSBar_Clamp_Delta(int32_t *aDelta, int32_t aPosition, int32_t aRange, bool aEvenSteps) {
  int64_t d = *aDelta;
  if (aEvenSteps && (d & 1)) d += d <= 0 ? -1 : 1;
  if (d <= 0 && int64_t{aPosition} + d < 0) d = -int64_t{aPosition};
  if (d > 0 && int64_t{aPosition} + d > aRange) d = int64_t{aRange} - aPosition;
  *aDelta = Pin32(d);
  return *aDelta != 0;
}

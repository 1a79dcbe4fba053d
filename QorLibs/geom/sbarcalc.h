// The arithmetic of the framework's own scroll bars, with no device: where a
// bar lies along its placing rectangle, its parts (arrows, page areas,
// thumb), the thumb's extent and position for a value, the value for a
// thumb position, the hit test, which parts can act, the auto-repeat
// delays of a held arrow, and the pixel bar's range and step clamping.
// The Windows side draws and tracks with these results.
//
// Values, minimum and maximum are 32-bit and may span the whole 32-bit
// range; every product is taken in 64 bits, so no range overflows. A value
// outside [minimum, maximum] is taken as the nearer end, and a maximum at or
// below the minimum is a bar with nothing to scroll: its thumb sits at the
// track start and no part can act. Coordinates out are 16-bit like every
// Rect and are pinned to that range.
#pragma once

#include "pt.h"
#include "rect.h"

enum : int16_t { SBar_Horz = 1, SBar_Vert = 2 };

// Parts, as the hit test and the tracking number them.
enum : int16_t {
  SBarPart_None = -1,
  SBarPart_Bar = 0,
  SBarPart_Arrow1 = 1,   // left or top: towards the minimum
  SBarPart_Arrow2 = 2,
  SBarPart_Page1 = 3,    // between the first arrow and the thumb
  SBarPart_Page2 = 4,
  SBarPart_Thumb = 5,
};

// The bar along the placing rectangle: it overlaps the placing rectangle's
// last row (horizontal) or column (vertical) by one pixel. Any other
// orientation gives the empty rectangle.
Rect SBar_Calc_Rect(const Rect &aPlace, Pt aStartInset, Pt aEndInset, int16_t aOrient, int16_t aWidth);

// The bar's length along its axis (width of a horizontal bar, height of a
// vertical one), and whether that is under three widths (drawn as a box,
// deaf to clicks).
int32_t SBar_Length(const Rect &aBar, int16_t aOrient);
bool SBar_Is_Too_Short(const Rect &aBar, int16_t aOrient, int16_t aWidth);

// The stored thumb extent (the thumb is this plus one pixels long).
// A square thumb (width - 1) without the proportional bit or when there is
// nothing to scroll.
int16_t SBar_Thumb_Square(int16_t aWidth);
// A line bar's proportional thumb: L(L - 2w) / (L + (max - min) * pixels per
// line), 0 when that divisor is not positive, and at least w / 2.
int16_t LineSBar_Thumb_Extent(int32_t aLength, int16_t aWidth, int32_t aMin, int32_t aMax,
                              int32_t aPixelsPerLine, bool aProportional);
// A pixel bar's proportional thumb: view (L - 2w) / content, at least w / 2.
int16_t BSBar_Thumb_Extent(int32_t aLength, int16_t aWidth, int32_t aMin, int32_t aMax,
                           int32_t aViewSize, int32_t aContentSize, bool aProportional);

// The track start s and the last thumb position e along the axis.
struct SBarTrack {
  int32_t mStart, mEnd;
};
SBarTrack SBar_Calc_Track(const Rect &aBar, int16_t aOrient, int16_t aWidth, int16_t aThumbExtent);

// The thumb's leading coordinate for a value, rounded to the nearest pixel:
// in integers for a horizontal bar, in floating point truncated for a
// vertical one; s when there is nothing to scroll.
int32_t SBar_Thumb_Start(const SBarTrack &aTrack, int16_t aOrient, int32_t aValue, int32_t aMin,
                         int32_t aMax);
// The value for a thumb at leading coordinate c; the minimum when e = s.
int32_t SBar_Value_At(const SBarTrack &aTrack, int32_t c, int32_t aMin, int32_t aMax);

// Every part's rectangle, indexed by part number.
struct SBarParts {
  Rect mPart[6];
  SBarTrack mTrack;
};
void SBar_Calc_Parts(const Rect &aBar, int16_t aOrient, int16_t aWidth, int16_t aThumbExtent,
                     int32_t aValue, int32_t aMin, int32_t aMax, SBarParts *aOut);

// The first part from 1 to 5 that holds the point, or SBarPart_None when the
// bar cannot be hit (hidden, too short, inactive, nothing to scroll, the
// point outside it).
struct SBarState {
  bool mVisible, mTooShort, mActive;
  int32_t mValue, mMin, mMax;
};
int16_t SBar_Find_Part(const SBarParts &aParts, const SBarState &aState, Pt p);
bool SBar_Part_Can_Act(int16_t aPart, int32_t aValue, int32_t aMin, int32_t aMax);

// Milliseconds to wait after a held arrow or page area has made aSteps steps
// (the first step comes at once): 500, then 167 up to step 11, then 83.
int32_t SBar_Repeat_Delay(int32_t aSteps);

// The pixel bar's largest position for a view over content: content - view,
// 0 below 1, one more when odd with even steps; at most 0x7FFFFFFF.
int32_t BSBar_Calc_Range(int32_t aViewSize, int32_t aContentSize, bool aEvenSteps);
// Clamps a scroll delta so that position + delta stays in [0, range]; with
// even steps an odd delta first moves one away from zero. True when the
// clamped delta is not 0.
bool BSBar_Clamp_Delta(int32_t *aDelta, int32_t aPosition, int32_t aRange, bool aEvenSteps);

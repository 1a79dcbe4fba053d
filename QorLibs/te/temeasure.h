// The seam through which text is measured and drawn. The text record and
// the editor never call the graphics library themselves: they measure with
// a TEMeasure and draw with a TEDraw. The Windows build answers both from
// the current drawing port (TE_Screen_Measure); tests and benchmarks
// measure with TEFixedMeasure, whose every character has one width.
//
// Widths are in pixels for n characters of 2-byte text, in the font last
// set; coordinates are window pixels, y of text is its baseline.
#pragma once

#include "qtypes.h"
#include "rect.h"

class TEMeasure {
 public:
  virtual ~TEMeasure() = default;
  virtual void TEM_Set_Font(int16_t aFont, int16_t aSize, int16_t aStyle) = 0;
  virtual int32_t TEM_Width(const UniChar *aText, int32_t n) = 0;
  virtual void TEM_Metrics(int16_t *aAscent, int16_t *aDescent) = 0;
};

class TEDraw {
 public:
  virtual ~TEDraw() = default;
  virtual void TED_Text(int32_t x, int32_t y, const UniChar *aText, int32_t n) = 0;
  virtual void TED_Invert(const Rect &aRect) = 0;
  virtual void TED_Erase(const Rect &aRect) = 0;
  // Inverts what lies in exactly one of two sets of rectangles: the change
  // from an old highlight to a new one, so that a drag does not flicker.
  // Inverting both sets in turn leaves the same pixels.
  virtual void TED_Invert_Change(const Rect *aOld, int aNumOld, const Rect *aNew, int aNumNew) {
    for (int i = 0; i < aNumOld; ++i) TED_Invert(aOld[i]);
    for (int i = 0; i < aNumNew; ++i) TED_Invert(aNew[i]);
  }
};

// Every character mAdvance pixels wide whatever the font (a carriage
// return too); ascent and descent fixed.
class TEFixedMeasure : public TEMeasure {
 public:
  int32_t mAdvance = 7;
  int16_t mAscent = 10, mDescent = 3;
  int32_t mCalls = 0;   // measurements asked, for tests of how much is measured
  void TEM_Set_Font(int16_t, int16_t, int16_t) override {}
  int32_t TEM_Width(const UniChar *, int32_t n) override {
    ++mCalls;
    return n > 0 ? n * mAdvance : 0;
  }
  void TEM_Metrics(int16_t *aAscent, int16_t *aDescent) override {
    *aAscent = mAscent;
    *aDescent = mDescent;
  }
};

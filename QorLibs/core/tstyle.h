// A text style as streams store it: 16 bytes, layout "iicciiCi".
#pragma once

#include "qtypes.h"

struct TStyle {
  int16_t mFont;
  int16_t mSize;
  uint8_t mStyle;
  uint8_t mColor;
  int16_t mHAlign;
  int16_t mVAlign;
  uint32_t mRGB;
  int16_t mLeading;
};

// A rectangle in 16-bit coordinates, stored as its top-left and bottom-right
// points.
#pragma once

#include "qtypes.h"

struct Rect {
  int16_t left, top, right, bottom;
};

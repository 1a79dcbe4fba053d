// A point in 16-bit coordinates. Stored x then y; documents of the other byte
// order stored the two as one 32-bit word, y first.
#pragma once

#include "qtypes.h"

struct Pt {
  int16_t x, y;
};

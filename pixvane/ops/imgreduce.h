// Colour reduction of a handle's bitmap in place. The reduced bitmap is
// made whole beside the old one and swapped in only on success: on any
// error the handle keeps its old bitmap.
#pragma once

#include <cstdint>

#include "imghdl.h"

// An 8- or 24-bit bitmap to 4 bits (aDepth 4) or 8 bits (any other value)
// with at most aColours colours (8..256, 16 for 4 bits), chosen from the
// image or from the aColours entries at aPal. Answers the colour count,
// -13 for a bad handle, -7 for other depths, or the progress callback's
// negative answer.
int32_t IMG_octree_color(ImgHdl aHdl, int32_t aDepth, const uint8_t (*aPal)[4], int32_t aColours);

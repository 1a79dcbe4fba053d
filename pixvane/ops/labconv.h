// CIELab to RGB, one pixel at a time (illuminant C white point, a 5/9
// power curve): the Photoshop reader's Lab documents use it, and TIFF's
// Lab samples are converted the same way.
#pragma once

#include <cstdint>

// aLab: L (0 to 255 for 0 to 100), a and b as signed bytes; aBgr gets
// blue, green, red.
void img_lab_to_rgb(const uint8_t aLab[3], uint8_t aBgr[3]);

// Handle state and library settings: the crop rectangle, colour table,
// transparent colour and gamma of one handle; questions about a file that
// need no decode (orientation, animation delay, one TIFF tag); and the
// process-wide options of drawing and of the JPEG writer. Handle-taking
// calls answer -13 for a bad handle before anything else, and change
// nothing unless they answer 0. The settings are kept until changed.
#pragma once

#include <cstdint>

#include "imghdl.h"

int32_t IMG_get_croprect(ImgHdl aHdl, int32_t *aX, int32_t *aY, int32_t *aW, int32_t *aH);
// x and y are kept inside the bitmap, width and height cut to its edges.
int32_t IMG_set_croprect(ImgHdl aHdl, int32_t aX, int32_t aY, int32_t aW, int32_t aH);
// The colour table (4 x 2^bits bytes, none for 24 bits) out of and into the bitmap.
int32_t IMGLOW_get_palette(ImgHdl aHdl, uint8_t *aBuf);
int32_t IMGLOW_put_palette(ImgHdl aHdl, const uint8_t *aBuf);
int32_t IMGLOW_set_transp_color(ImgHdl aHdl, int32_t aColor);
// The transparent colour, or -26 when none is set.
int32_t IMGLOW_get_transp_color(ImgHdl aHdl);
// Gamma x 100 for drawing; 0 stands for 100.
int32_t IMG_set_gamma(ImgHdl aHdl, int32_t aGamma);

// The drawing hook: called with the address of the handle's bitmap and the
// argument before each drawing; a negative answer ends that drawing.
typedef int32_t (*ImgDispFn)(const uint8_t *aDib, intptr_t aArg);
int32_t IMGLOW_autocolor(int32_t aSwitch);
int32_t IMGLOW_set_dispfunc(ImgDispFn aFn, intptr_t aArg);
// Quality 1..100 (clamped) for every later JPEG encode.
int32_t IMGLOW_set_comp_quality(int32_t aQuality);
int32_t Img_Get_Autocolor();
ImgDispFn Img_Get_Dispfunc(intptr_t *aArg);

// -2 when the file does not open; -7 for a file type without the answer.
int32_t IMGLOW_get_image_orientation(const char *aPath);
int32_t IMGLOW_get_anim_delay(const char *aPath);
int32_t IMGLOW_get_tiff_tag(int32_t aTag, int32_t aTextSize, uint32_t *aValue, const char *aPath, char *aText);

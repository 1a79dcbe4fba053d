// Banded rendering of a handle: the crop rectangle is scaled in memory to
// the destination size, in horizontal bands whose pixel data stay under
// 61440 bytes, and each band goes to the device 1:1 through the caller's
// band drawer. The device is never asked to stretch. A band is a temporary
// handle of the handle table that lives for one rendering; the drawer sees
// it with disp_rect set to the band's place on the device.
//
// Three render modes: 0 a nearest-pixel copy in the image's own colours,
// 1 gray levels error-diffused to black and white (devices of fewer than 4
// colours), 2 scale-to-gray of a 1-bit image shrunk in both directions.
//
// Sizes are clamped rather than trusted: the crop rectangle is cut to the
// bitmap, every source row and column read lies inside it, a band holds at
// least one row however wide the destination is, and every block size is
// checked for overflow (-1).
#pragma once

#include <cstdint>

#include "imghdl.h"

constexpr int32_t Img_Band_Bytes = 61440;
constexpr size_t Img_Band_Block = 73728;

enum : int32_t { Img_Mode_Copy = 0, Img_Mode_Mono = 1, Img_Mode_Gray = 2 };

// The display switches: dither mode 0 none, 1 ordered, 2 error diffusion
// (1 at load; any value is kept); alias mode 2 when on, 0 when off.
int32_t IMGLOW_set_dithermode(int32_t aMode);
int32_t IMGLOW_set_alias(int32_t aOn);
int32_t Img_Get_Dithermode();
int32_t Img_Get_Alias();

// The tone table of the handle's gamma, brightness and contrast (gamma is
// neutral for a 1-bit image while the alias mode is on). 0 or -13.
int32_t img_tone_table(ImgHdl aHdl, uint8_t aTbl[256]);
// The table for error diffusion; aHiRes lightens for printers of 300 dpi
// or more that do not scale by themselves.
void Img_Tone_Table_Mono(const ImgHdlRec *aRec, bool aHiRes, uint8_t aTbl[256]);

// The mode for a device of aNumColors colours (taken as unsigned: -1 is
// true colour) and an image of aBits.
int32_t Img_Choose_Mode(int32_t aNumColors, bool aPostScript, int32_t aBits);
// The band's depth in a mode, and its rows: at least 1, or 0 when one
// row cannot be had at all.
int32_t Img_Band_Depth(int32_t aMode, int32_t aBits);
int32_t Img_Band_Rows(int32_t aWidth, int32_t aBandBits);

// Draws one band; its answer is not looked at.
typedef void (*ImgBandDrawFn)(void *aCtx, ImgHdl aBand);

// Renders the handle's crop rectangle into (aX, aY, aW, aH) of the device
// (device pixels, aW and aH positive) in mode aMode. With aReport the
// progress callback is asked before each destination row of modes 0 and 1.
// 0, -1 (memory), -10 (empty destination), -13, or the callback's stop
// value; the bands drawn before a failure stay drawn.
int32_t Img_Render_Bands(ImgHdl aHdl, int32_t aX, int32_t aY, int32_t aW, int32_t aH, int32_t aMode, bool aReport,
                         const uint8_t aTone[256], ImgBandDrawFn aDraw, void *aCtx);

// Octree colour reduction: a bitmap of 8 or 24 bits per pixel becomes an
// 8-bit (or 4-bit) bitmap with a palette of at most the wanted number of
// colours (clamped to 8..256, and to 16 for 4-bit results), mapped with
// serpentine Floyd-Steinberg error diffusion. Rows are processed in storage
// order (for a bottom-up bitmap the bottom row first).
//
// Oct_Color_View reads a source bitmap in place and makes the reduced one
// in aOut (same size and row order, rows padded to 4, palette of 16 or 256
// entries of which the answered count are used); Oct_Color_Dib
// replaces aDib's bits, header and palette with it. Both answer the number
// of palette colours, or on any error (the source unchanged):
// ImgErr_Type for 1- and 4-bit sources, ImgErr_Invalid for an empty
// one, ImgErr_Memory, or the progress callback's negative code.
#pragma once

#include "imgcodec.h"

// The progress function is called once per row with twice the height as the total.

// A bitmap that the caller owns: header, rows in storage order.
struct OctView {
  const ImgHeader &mHdr;
  const uint8_t *mBits;
  size_t mRowBytes;
};

// aPal, when not null, holds aColours entries (blue, green, red, reserved)
// from which the tree is built in place of the image's own colours.
int32_t Oct_Color_View(const OctView &aSrc, int32_t aDepth, const uint8_t (*aPal)[4],
                         int32_t aColours, ImgDib *aOut, ImgProgressFn aProgress = nullptr,
                         void *aCtx = nullptr);
int32_t Oct_Color_Dib(ImgDib *aDib, int32_t aDepth, const uint8_t (*aPal)[4],
                             int32_t aColours, ImgProgressFn aProgress = nullptr,
                             void *aCtx = nullptr);

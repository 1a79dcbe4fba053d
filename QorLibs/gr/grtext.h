// Text on the current port: the font's metrics, and measuring and drawing
// strings (widths, baselines, alignment) with the port's font and colour.
//
// Text is measured and drawn in the port's current font, made first when a
// setter marked it. A port that records a metafile cannot answer metrics:
// they are taken from a separate display context with the port's font
// selected into it. A failed metrics call leaves the record zeroed.
#pragma once

#include "qtypes.h"

struct GrFontInfo {
  int16_t mAscent;
  int16_t mDescent;
  int16_t mLeading;   // external leading
  int16_t mHeight;
};

// Fills the record from the port's font and answers its height.
int16_t Gr_Get_Font_Info(GrFontInfo *aInfo);

// The status bar's progress display without a device: a range, a value and
// a row of blocks that only grows while the progress lasts. A full progress
// shows 17 blocks; block i (from 0) is an 8 x 8 square 10 pixels after the
// one before, standing on the middle row of the progress part.
#pragma once

#include "rect.h"

constexpr int32_t Progress_Full_Blocks = 17;

struct ProgressBlocks {
  int32_t mMin, mMax, mValue;
  int32_t mBlocks;   // of a full progress
  int32_t mDrawn;    // shown so far
};

void Progress_Start(ProgressBlocks *aProg, int32_t aMin, int32_t aMax);
// Takes a new value (clamped to the range); true when more blocks are due,
// which are then counted as drawn. Blocks are never taken away.
bool Progress_Set(ProgressBlocks *aProg, int32_t aValue);
// The blocks a value shows: value x 17 / maximum; 0 when the maximum is 0.
int32_t Progress_Blocks_For(const ProgressBlocks &aProg, int32_t aValue);

// Block i in the rectangle of the progress part (as the status window gives
// it), and the clip that keeps the blocks inside the part.
Rect Progress_Block_Rect(const Rect &aPart, int32_t i);
Rect Progress_Clip_Rect(const Rect &aPart);

// The status bar's progress blocks.
#include "progblocks.h"

void Progress_Start(ProgressBlocks *aProg, int32_t aMin, int32_t aMax) {
  aProg->mMin = aMin;
  aProg->mMax = aMax;
  aProg->mValue = aMin;
  aProg->mBlocks = Progress_Full_Blocks;
  aProg->mDrawn = 0;
}

int32_t Progress_Blocks_For(const ProgressBlocks &aProg, int32_t aValue) {
  if (aProg.mMax == 0) return 0;
  return int32_t(int64_t(aValue) * aProg.mBlocks / aProg.mMax);
}

bool Progress_Set(ProgressBlocks *aProg, int32_t aValue) {
  if (aValue < aProg->mMin) {
    aProg->mValue = aProg->mMin;
    return false;
  }
  if (aValue > aProg->mMax) {
    aProg->mValue = aProg->mMax;
    return false;
  }
  aProg->mValue = aValue;
  const int32_t n = Progress_Blocks_For(*aProg, aValue);
  if (n <= aProg->mDrawn) return false;
  aProg->mDrawn = n;
  return true;
}

namespace {
int16_t Progblocks_S16(int32_t v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }
}  // namespace

Rect Progress_Block_Rect(const Rect &aPart, int32_t i) {
  // Measured in the part's inner rectangle, which leaves its border:
  // (left + 1, top + 1, right - 2, bottom - 2).
  const int32_t top = aPart.top + 1, bottom = aPart.bottom - 2;
  const int32_t y = top + (bottom - top - 8) / 2;
  const int32_t x = aPart.left + 1 + 1 + 10 * i;
  return Rect{Progblocks_S16(x), Progblocks_S16(y), Progblocks_S16(x + 8), Progblocks_S16(y + 8)};
}

Rect Progress_Clip_Rect(const Rect &aPart) {
  const int32_t left = aPart.left + 1, right = aPart.right - 2;
  return Rect{Progblocks_S16(left + 1), Progblocks_S16(aPart.top + 1), Progblocks_S16(right - 1), Progblocks_S16(aPart.bottom - 2)};
}

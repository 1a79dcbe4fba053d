// The status bar's parts widened for their texts.
#include "statparts.h"

namespace {
// The edges of parts aFrom to the one before the last, moved right by aPush.
void Push(int32_t *aEdges, int32_t aFrom, int32_t aCount, int64_t aPush) {
  for (int32_t j = aFrom; j < aCount - 1; ++j) {
    const int64_t moved = aEdges[j] + aPush;
    aEdges[j] = moved > INT32_MAX ? INT32_MAX : int32_t(moved);
  }
}
}  // namespace

void StatParts_Fit(int32_t *aEdges, const int32_t *aRoom, int32_t aCount, int32_t aGap) {
  if (!aEdges || !aRoom || aCount < 2) return;
  for (int32_t i = 0; i < aCount - 1; ++i) {
    if (aRoom[i] <= 0) continue;
    const int64_t start = i == 0 ? 0 : int64_t(aEdges[i - 1]) + aGap;
    const int64_t need = start + aRoom[i];
    if (need > aEdges[i]) Push(aEdges, i, aCount, need - aEdges[i]);
  }
  const int32_t end = aEdges[aCount - 1];
  if (end < 0) return;
  for (int32_t j = 0; j < aCount - 1; ++j)
    if (aEdges[j] > end) aEdges[j] = end;
}

// The status bar's parts widened for their texts, without a device. The
// parts' right edges are the layout's own and the least they may be; a part
// whose text needs more room than its edge leaves pushes that edge right,
// and every part after it moves right as far, keeping its width. The last
// part ends where it was given (the bar's width) and no edge passes it, so
// on a narrow bar the parts at its end shrink or vanish; a last edge below
// 0 (to the bar's end) bounds nothing.
//
// Part i (from 0) starts aGap pixels after the edge of the part before it,
// the first at 0, and needs aRoom[i] pixels from its start; a room of 0 (an
// empty text) never pushes. Edges are 32-bit; no sum overflows.
#pragma once

#include <cstdint>

void StatParts_Fit(int32_t *aEdges, const int32_t *aRoom, int32_t aCount, int32_t aGap);

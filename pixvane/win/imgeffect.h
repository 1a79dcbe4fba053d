// Transition effects as sequences of pieces: each effect is a list of
// rectangles of the bitmap copied to the same place on the target, each
// repeated (delay factor x weight) times to pace the wipe; a final copy of
// the whole bitmap ends it. Pieces may reach past the bitmap's edges. The
// device side does the copies (imgeffect_win.cpp).
#pragma once

#include <cstdint>

// Copies the piece (x, y, w, h) of the bitmap to the same place on the target.
typedef void (*ImgEffectCopyFn)(void *aCtx, int32_t aX, int32_t aY, int32_t aW, int32_t aH);

// Runs effect aEffect (1 to 10; any other makes only the final copy) on a
// w x h bitmap with delay factor aDelay. The progress callback, when one is
// installed, is asked every few repetitions; a negative answer stops the
// effect without the final copy: -18. Otherwise 0.
int32_t Img_Effect_Run(int32_t aEffect, int32_t aW, int32_t aH, int32_t aDelay, ImgEffectCopyFn aCopy, void *aCtx);

// The process-wide delay factor: 0 makes the next effect measure it.
int32_t IMGLOW_set_wipedelay(int32_t aDelay);
int32_t Img_Get_Wipedelay();
// The factor for 200 small copies that took aMs milliseconds.
int32_t Img_Effect_Delay_From_Ms(uint32_t aMs);

// Without windows there is no menu to show: nothing is chosen or run.
#include "imctxrun.h"

bool IMCtx_Show(int16_t, const IMCtxAt &) { return false; }
int16_t IMCtx_Track(int16_t) { return 0; }

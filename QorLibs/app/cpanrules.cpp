// Control-panel rules that need no window.
#include "cpanrules.h"

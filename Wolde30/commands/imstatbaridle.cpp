// The status bar's idle work, as the program installs it.
#include "imstatbaridle.h"

namespace {
void (*gIdle)() = nullptr;
}

void IMStatBar_Install_Idle(void (*aIdle)()) { gIdle = aIdle; }

void IMStatBar_Idle() {
  if (gIdle) gIdle();
}

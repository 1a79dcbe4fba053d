// The menu commands whose work the program does not do yet: one table of
// ids, emptied as the commands come. Their items stay grey whatever the
// enabling passes answer, and a pop-up whose every command waits stays
// grey with them, so that nothing the user can choose does nothing.
#pragma once

#include <cstdint>

#include "applenable.h"

bool IMMenu_Is_Waiting(int32_t aCmd);
// Greys the waiting commands of an enabling answer, and the Export, Data
// and Web pop-ups when none of their commands is left on.
void IMMenu_Grey_Waiting(IMMenuState *aState);

// The context menus' windows (imctx_win.cpp): installed by the program at
// start-up into the table the features show their menus through
// (imctxrun.h).
#pragma once

void IMCtx_Install_Windows();

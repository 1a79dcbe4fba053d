// The start of a test program that shows windows: the parts of the program's
// own start-up that windows need (the system's kind, the window layer, its
// classes, the screen, the toolbox, a hidden frame and the tick), in the
// program's order. Header only: test programs include it; nothing else does.
#pragma once

#include "appwnd.h"
#include "grport.h"
#include "msgloop.h"
#include "osflags.h"
#include "tbxinput.h"

inline void Test_Start_Frame() {
  UApp_Detect_OS();
  Wnd_Install();
  UApp_Register_Classes();
  Gr_Init_Screen_Res();
  Toolbox_Init();
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();
}

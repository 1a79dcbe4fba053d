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

// The window layer's start-up without the frame, for programs that make
// their own.
inline void Test_Start_Windows() {
  UApp_Detect_OS();
  Wnd_Install();
  UApp_Register_Classes();
  Gr_Init_Screen_Res();
  Toolbox_Init();
}

inline void Test_Start_Frame() {
  Test_Start_Windows();
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();
}

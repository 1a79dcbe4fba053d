// The trace window: the one sink of the trace calls in the developer debug
// mode. It shows lines of text one under the other, 16 pixels apart, and
// scrolls up one line when full. Holding Ctrl holds the output; Esc pressed
// while it is held quits the program.
//
// Contract: BugMon_Open acts once (nothing while wBugMode is set): it
// builds the window from definition 287 at the screen's right, appends the
// Bug menu (501), keeps the auxiliary procedure for BugAux and sets
// wBugMode. From then on every trace line is drawn here and handed to the
// echo (the program's log) too. Closing the window hides it; the object
// lives on and the next line or Show Bug shows it again.
#pragma once

#include "bug.h"
#include "bugmonpage.h"
#include "wnd.h"

class cBugMonWnd : public cWnd {
 public:
  BugMonPage mPage;
  Rect mClient{};

  bool Wnd_Draw_Offscreen() override { return false; }
  void Wnd_Do_Char() override;
  bool Wnd_Do_KeyDown() override;
  void Wnd_Shown() override;
  void Wnd_Layout() override;
  void Wnd_Draw_Content() override;
};

extern cBugMonWnd *wBugMon;

// A second call changes nothing.
void BugMon_Open(void (*aAux)());
// Where each line goes besides the window; null: nowhere.
void BugMon_Set_Echo(BugSinkProc aEcho);
// Shows the window again (built anew when it was never built).
void BugMon_Show();
void BugMon_Clear();
void BugMon_New_Line();
// While Ctrl is held the output waits; Esc during the wait quits, once.
// The log notes the pause, its end and the quit.
void BugMon_Check_Pause();

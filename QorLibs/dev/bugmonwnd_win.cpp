// The trace window (see bugmonwnd.h).
#include "bugmonwnd.h"

#include "applog.h"
#include "bug.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "libbugmenu.h"
#include "menumgr.h"
#include "msgloop.h"
#include "osflags.h"
#include "uapp.h"

cBugMonWnd *wBugMon = nullptr;

namespace {
constexpr int16_t kDefID = 287;
constexpr int16_t kFontAlt = 12;
constexpr int16_t kBugmonwndWinPoints = 9;
BugSinkProc gEcho = nullptr;

// The trace window comes up beside the user's work: the window that was
// active stays active (the about box keeps its keys when the debug mode
// turns on, a dialog keeps them when a trace line reopens the window).
void Show_Quietly(cBugMonWnd *w) {
  HWND prev = GetActiveWindow();
  Wnd_Create(w);
  if (prev && w->mHWnd && prev != w->mHWnd && IsWindow(prev)) SetActiveWindow(prev);
}

bool Key_Down(int aKey) { return (GetAsyncKeyState(aKey) & 0x8000) != 0; }

bool gPausing = false;
bool gQuitAsked = false;

// A pause's wait: it takes no input, which stays for the program, but
// looking at the queue tells the system that the program still reads it
// (a page held for reading does not turn the frame "not responding"), and
// the wait ends early when a key goes down or up.
void Wait_For_Keys() {
  MSG m;
  PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE);
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 15, QS_KEY);
}

void Draw_Line(cBugMonWnd *w, const std::string &aText, int16_t aLine) {
  const int16_t y = BugMonPage_Baseline(w->mPage, aLine);
  Text_Draw_A(4, y, aText.c_str(), static_cast<int32_t>(aText.size()));
}

void Set_Text_Port(cBugMonWnd *w) {
  w->Wnd_Set_Port();
  Gr_Pen_Normal();
  Gr_Set_Text_Font(kFontAlt, kBugmonwndWinPoints, 0, true);
}

cBugMonWnd *Build() {
  auto *w = static_cast<cBugMonWnd *>(Wnd_New_Res(new cBugMonWnd, kDefID));
  if (!w) {
    Bug_Beep_Str("BugMon_Open - no window 287");
    return nullptr;
  }
  const int16_t top = (wOSFlags & OSBit_NewShell) ? 55 : 31;
  w->mRect = Rect{700, top, 1024, 700};
  w->mDisposeOnClose = 0;
  return w;
}

// The trace calls' sink while the window exists.
void Print(const char *aLine) {
  if (!wBugMode) return;
  GrPortRec saved;
  Gr_Save_Port(&saved);
  BugMon_New_Line();
  if (wBugMon && wBugMon->mHWnd) {
    BugMonPage_Keep(&wBugMon->mPage, aLine);
    Draw_Line(wBugMon, wBugMon->mPage.mTexts.back(), wBugMon->mPage.mCurLine);
  }
  Gr_Restore_Port(&saved);
  if (gEcho) gEcho(aLine);
  BugMon_Check_Pause();
}
}  // namespace

void cBugMonWnd::Wnd_Do_Char() { Bug_Str_Long("_Char - ", wKeyCode); }

bool cBugMonWnd::Wnd_Do_KeyDown() {
  Bug_Str_Long("_KeyDown - ", wKeyCode);
  return false;
}

void cBugMonWnd::Wnd_Shown() {
  cWnd::Wnd_Shown();
  BugMon_Clear();
}

void cBugMonWnd::Wnd_Layout() { BugMon_Clear(); }

// The page drawn again where the window was uncovered; the point of the
// trace is the lines as they came, so the kept texts go back in place.
void cBugMonWnd::Wnd_Draw_Content() {
  Gr_Set_Text_Font(kFontAlt, kBugmonwndWinPoints, 0, true);
  int16_t line = static_cast<int16_t>(mPage.mCurLine - static_cast<int16_t>(mPage.mTexts.size()) + 1);
  for (const std::string &t : mPage.mTexts) Draw_Line(this, t, line++);
}

void BugMon_Open(void (*aAux)()) {
  if (wBugMode) return;
  if (!wBugMon) wBugMon = Build();
  BugMon_Set_Sink(Print);
  wBugMode = 1;
  if (wBugMon) Show_Quietly(wBugMon);
  BugMon_Clear();
  MenuMgr_Append_TopMenu(LibMenuID_Bug, true);
  LibBug_Set_Aux(aAux);
}

void BugMon_Set_Echo(BugSinkProc aEcho) { gEcho = aEcho; }

void BugMon_Show() {
  if (!wBugMon) wBugMon = Build();
  if (!wBugMon) return;
  if (wBugMon->mHWnd)
    SetWindowPos(wBugMon->mHWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  else
    Show_Quietly(wBugMon);
}

void BugMon_Clear() {
  if (!wBugMon) return;
  cBugMonWnd *w = wBugMon;
  w->mClient = w->mHWnd ? Wnd_Get_ClientRect(w->mHWnd) : Rect{0, 0, 0, 0};
  BugMonPage_Clear(&w->mPage, w->mClient.bottom - w->mClient.top);
  if (!w->mHWnd) return;
  // Where the page is on the screen, for the tests that look at it.
  const Rect r = w->Wnd_Local_To_Screen_Rect(w->mClient);
  int32_t n[5] = {w->mPage.mLinesPerPage, r.left, r.top, r.right, r.bottom};
  AppLog_Line_Nums("trace page ", 5, n);
  GrPortRec saved;
  Gr_Save_Port(&saved);
  w->Wnd_Set_Port();
  Gr_Erase_Rect(w->mClient);
  Gr_Restore_Port(&saved);
}

void BugMon_New_Line() {
  if (!wBugMon) wBugMon = Build();
  if (!wBugMon) return;
  if (!wBugMon->mHWnd) Show_Quietly(wBugMon);
  cBugMonWnd *w = wBugMon;
  if (!w->mHWnd) return;
  Set_Text_Port(w);
  if (!BugMonPage_New_Line(&w->mPage)) return;
  const int16_t h = w->mPage.mLineHeight;
  RECT area = Rect_To_WinRect(w->mClient);
  RECT uncovered{};
  ScrollDC(GrPort.mDC, 0, -h, &area, &area, nullptr, &uncovered);
  Gr_Erase_Rect(WinRect_To_Rect(uncovered));
}

void BugMon_Check_Pause() {
  // Esc quits once: the lines still traced on the way out, with the keys
  // still down, pause no more. A line traced by a message handled during
  // the wait starts no pause of its own.
  if (gQuitAsked || gPausing || !Key_Down(VK_CONTROL)) return;
  gPausing = true;
  AppLog_Line("trace paused");
  while (Key_Down(VK_CONTROL)) {
    if (Key_Down(VK_ESCAPE)) {
      AppLog_Line("trace quit");
      gQuitAsked = true;
      gPausing = false;
      wApp->UApp_Quit(false, true);
      return;
    }
    Wait_For_Keys();
  }
  gPausing = false;
  AppLog_Line("trace resumed");
}

// The message loop, the key routing, the tick and the idle work.
#include "msgloop.h"

#include "applog.h"
#include "appwnd.h"
#include "grport.h"
#include "tbxinput.h"
#include "uapp.h"

MSG wCurMsg = {};
MSG wLastInputEvt = {};
uint16_t wKeyCode = 0;
uint8_t wKeyHandled = 0;
int16_t wModalResult = 0;

namespace {
KeyRoute gRoute = {};
IdleWork gIdle = {};
HANDLE gTickEvent = nullptr;
HANDLE gTickThread = nullptr;
TbxEventState gHoverSeen = {};

DWORD WINAPI Tick_Thread(void *aEvent) {
  for (;;) {
    DWORD got = WaitForSingleObject(static_cast<HANDLE>(aEvent), 100);
    if (got == WAIT_OBJECT_0) return 0;   // stopping
    if (got != WAIT_TIMEOUT) return 1;
    if (wMainWnd) SendMessageW(wMainWnd, WM_TIMER, Tick_TimerId, 0);
  }
}

bool Idle_On(int16_t aBit) { return (wApp->mIdleFlags & aBit) != 0; }

void Hide_ToolTip() {
  if (gRoute.mHide_ToolTip) gRoute.mHide_ToolTip();
}

// What a key changed is drawn as soon as the keys that came with it are
// handled, not at the next tick (up to 100 ms later, one window a tick): a
// user waits on it. Keys still queued (a character its key-down made, keys
// typed ahead) come first, so that a burst of typing draws once. A drawing
// that keeps asking for another stops after a few windows: the tick draws
// the rest.
void Draw_After_Key() {
  constexpr int kMostWnds = 16;
  if (!Idle_On(Idle_Draw) || !gIdle.mDraw_Next_Update || Mouse_Is_Tracking()) return;
  MSG queued;
  if (PeekMessageW(&queued, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE | PM_NOYIELD)) return;
  GrPortRec saved;
  Gr_Save_Port(&saved);
  for (int i = 0; i < kMostWnds && gIdle.mDraw_Next_Update(); ++i) {
  }
  Gr_Restore_Port(&saved);
}

// A narrow window's typed byte becomes a 2-byte character in the
// application's code page (the system's when none was set).
uint16_t Char_Of(const MSG &aMsg) {
  if (IsWindowUnicode(aMsg.hwnd) || aMsg.wParam > 0xFF) return static_cast<uint16_t>(aMsg.wParam);
  char byte = static_cast<char>(aMsg.wParam);
  wchar_t wide = 0;
  UINT cp = wApp->mCodePage ? wApp->mCodePage : CP_ACP;
  if (MultiByteToWideChar(cp, 0, &byte, 1, &wide, 1) != 1) return static_cast<uint16_t>(aMsg.wParam);
  return static_cast<uint16_t>(wide);
}

void Track_Hover() {
  Key_Update_Mods();
  if (wTbxEvent.mMouse.x == gHoverSeen.mMouse.x && wTbxEvent.mMouse.y == gHoverSeen.mMouse.y &&
      wTbxEvent.mMods == gHoverSeen.mMods)
    return;
  gHoverSeen = wTbxEvent;
  POINT p = {wTbxEvent.mMouse.x, wTbxEvent.mMouse.y};
  HWND w = WindowFromPoint(p);
  if (!w || GetWindowThreadProcessId(w, nullptr) != GetCurrentThreadId()) return;
  if (GetWindowLongPtrW(w, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(UApp_AuxWndProc)) return;
  if (!GetWindowLongPtrW(w, 0)) return;
  if (SendMessageW(w, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)) != HTCLIENT) return;
  ScreenToClient(w, &p);
  if (!gIdle.mSet_Cursor || !gIdle.mSet_Cursor(w, p)) SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));
}
}  // namespace

void Key_Install_Route(const KeyRoute &aRoute) { gRoute = aRoute; }
void Idle_Install_Work(const IdleWork &aWork) { gIdle = aWork; }
const KeyRoute &Key_Route() { return gRoute; }
const IdleWork &Idle_Work() { return gIdle; }

int UApp_Run() {
  while (UApp_Do_Msg(true)) {
  }
  return static_cast<int>(static_cast<uint16_t>(wCurMsg.wParam));
}

// The program is built for the wide calls on every system it runs on.
bool UApp_Do_Msg(bool aWait) {
  if (aWait) {
    if (GetMessageW(&wCurMsg, nullptr, 0, 0) <= 0) return false;   // the quit message (or no queue)
  } else {
    MSG m;
    if (!PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) return false;
    wCurMsg = m;
    if (m.message == WM_QUIT) return false;
  }
  Tbx_Set_Message(&wCurMsg);
  bool translated = (wAccelTbl && wMainWnd && TranslateAcceleratorW(wMainWnd, wAccelTbl, &wCurMsg)) ||
                    (wMDIClient && TranslateMDISysAccel(wMDIClient, &wCurMsg));
  // A handler's own loop may read other messages into wCurMsg.
  const UINT msg = translated ? 0 : wCurMsg.message;
  if (!translated) {
    TranslateMessage(&wCurMsg);
    switch (msg) {
      case WM_PAINT:
        if (Idle_On(Idle_Draw)) DispatchMessageW(&wCurMsg);
        break;
      case WM_KEYDOWN:
        wLastInputEvt = wCurMsg;
        Hide_ToolTip();
        wKeyCode = static_cast<uint16_t>(wCurMsg.wParam);
        UApp_Do_KeyDown();
        break;
      case WM_CHAR:
        wLastInputEvt = wCurMsg;
        wKeyCode = Char_Of(wCurMsg);
        UApp_Do_Char();
        break;
      default:
        DispatchMessageW(&wCurMsg);
    }
  }
  Tbx_Set_Message(nullptr);
  Gr_Release_Port();
  if (msg == WM_KEYDOWN || msg == WM_CHAR || msg == WM_KEYUP) Draw_After_Key();
  return true;
}

bool UApp_Do_KeyDown() {
  bool taken = false;
  if (wKeyCode == VK_RETURN || wKeyCode == VK_ESCAPE || wKeyCode == VK_CLEAR) {
    wModalResult = 0;
    taken = gRoute.mPanels_Take_Key && gRoute.mPanels_Take_Key();
  }
  if (!taken && gRoute.mUtil_Nav_Dir) {
    int16_t dir = gRoute.mUtil_Nav_Dir();
    if (dir && gRoute.mUtil_Move_Focus) gRoute.mUtil_Move_Focus(dir);
    taken = dir != 0;
  }
  if (!taken) taken = gRoute.mTE_Take_Key && gRoute.mTE_Take_Key();
  if (!taken) {
    if (gRoute.mHas_Window && gRoute.mHas_Window()) {
      taken = gRoute.mWnd_Do_KeyDown && gRoute.mWnd_Do_KeyDown();
    } else {
      int32_t key = wKeyCode;
      AppLog_Line_Nums("key not taken ", 1, &key);
      Os_Beep(64);
    }
  }
  wKeyHandled = taken ? 1 : 0;
  return taken;
}

void UApp_Do_Char() {
  if (wKeyHandled) {
    wKeyHandled = 0;
    return;
  }
  if (gRoute.mHas_Window && gRoute.mHas_Window()) {
    if (gRoute.mWnd_Do_Char) gRoute.mWnd_Do_Char();
  } else {
    Os_Beep(64);
  }
}

void UApp_Do_Idle() {
  // The tick arrives inside a drag's loop, which reads the queue: idle work
  // (hover cursors, drawing) waits until the drag ends.
  if (Mouse_Is_Tracking()) return;
  // It also arrives inside any handler that reads the queue, as a press's
  // drag does before it has captured the mouse: the drawing here opens ports
  // of its own, and the handler gets its port back as it was (released, the
  // drag read the pointer against no window).
  GrPortRec saved;
  Gr_Save_Port(&saved);
  if (Idle_On(Idle_Hover)) Track_Hover();
  if (Idle_On(Idle_Tips) && gIdle.mToolTip_Steps) gIdle.mToolTip_Steps();
  if (Idle_On(Idle_Caret) && gIdle.mBlink_Caret) gIdle.mBlink_Caret();
  if (Idle_On(Idle_Draw) && gIdle.mDraw_Next_Update) gIdle.mDraw_Next_Update();
  if (Idle_On(Idle_Timed) && GetTickCount() - wLastInputEvt.time > Idle_Timed_Delay) wApp->UApp_Idle_Timed();
  Gr_Restore_Port(&saved);
}

void UApp_Start_Tick() {
  if (gTickEvent) return;
  gTickEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (!gTickEvent) return;
  gTickThread = CreateThread(nullptr, 0, Tick_Thread, gTickEvent, 0, nullptr);
  if (!gTickThread) {
    CloseHandle(gTickEvent);
    gTickEvent = nullptr;
  }
}

// The thread may be waiting for the main thread to take its timer message,
// so it is given a short time to end on its own before it is terminated.
void UApp_Stop_Tick() {
  if (!gTickEvent) return;
  SetEvent(gTickEvent);
  if (gTickThread && WaitForSingleObject(gTickThread, 200) != WAIT_OBJECT_0) TerminateThread(gTickThread, 0);
  if (gTickThread) CloseHandle(gTickThread);
  CloseHandle(gTickEvent);
  gTickThread = gTickEvent = nullptr;
}

void UApp_Run_Modal(HWND aWnd, volatile uint8_t *aDone) {
  if (!aWnd) return;
  ShowWindow(aWnd, SW_SHOW);
  *aDone = 0;
  while (IsWindowVisible(aWnd) && !*aDone) {
    if (!UApp_Do_Msg(true)) {
      PostQuitMessage(static_cast<int>(wCurMsg.wParam));
      break;
    }
  }
  *aDone = 0;
}

// Keys, mouse, clicks, cursors, waits and monitors.
#include "tbxinput.h"

#include <cstdlib>
#include <cstring>

#include "grport.h"
#include "rectpt.h"
#include "swap.h"
#include "tbxcalc.h"
#include "uapp.h"
#include "vlt.h"

TbxEventState wTbxEvent;
TbxEventState wTbxCursorState;
uint8_t wCursorSet = 1;

namespace {
constexpr int32_t kCursorResMax = 32513;   // below: the program's cursors
uint8_t gKeyMap[20];
MSG gMsg;
bool gHaveMsg = false;
bool gMsgCounted = false;   // the message's press is already in the click count

bool Msg_Is_Click() { return gHaveMsg && gMsg.message == WM_LBUTTONDOWN; }

bool System_Down() {
  int vk = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

void System_Pos(Pt *aPt) {
  POINT p{};
  GetCursorPos(&p);
  *aPt = Pt{int16_t(p.x), int16_t(p.y)};
}

// The window mouse positions are relative to: the port's, else the capture.
HWND Track_Window() { return GrPort.mOwner && GrPort.mOwner->mHWnd ? GrPort.mOwner->mHWnd : GetCapture(); }

// While the mouse is captured, a drag reads the pointer from the thread's
// own queued mouse messages, whose points are those of the input itself.
// The system's cursor position can lag input already queued (under Wine it
// answers a cached position for a while after each change), so a drag
// polled from it alone sees a stale pointer when input arrives quickly.
Pt gTrackPt{};
bool gHaveTrackPt = false;

// What the queue holds of a drag: no release yet; the release next, with
// nothing moved before it; or moves taken and the release after them.
enum QueuedDrag { Queued_NoRelease, Queued_Release, Queued_MovedThenRelease };

// Takes the queued moves off the queue, keeping the last point. The release
// stays for the window. A drag's loop reads the point once more after the
// last moves before it sees the release: input that arrives all at once
// (the moves and the release queued together) otherwise ended the drag at
// the point read before them, short of where the button went up.
QueuedDrag Take_Queued_Moves() {
  // A drag: the mouse captured, or the press being handled starting one.
  if (!GetCapture() && !Msg_Is_Click()) return Queued_NoRelease;
  MSG m;
  bool moved = false;
  while (PeekMessageW(&m, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE)) {
    if (m.message != WM_MOUSEMOVE && m.message != WM_LBUTTONUP) return Queued_NoRelease;
    gTrackPt = Pt{int16_t(m.pt.x), int16_t(m.pt.y)};
    gHaveTrackPt = true;
    if (m.message == WM_LBUTTONUP) return moved ? Queued_MovedThenRelease : Queued_Release;
    moved = true;
    PeekMessageW(&m, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE);
  }
  return Queued_NoRelease;
}

// Moves taken off the queue are always looked at once more, even when the
// button is up by now: the system's button state can change between the
// look at the queue and the look at the button (the release's input taken
// in meanwhile), and the drag would end short of the moves just taken.
// Only a few such looks follow the release: moves that keep coming after
// it (its message went to another window) do not hold the drag open.
constexpr int kMaxLooksAfterRelease = 2;
int gLooksAfterRelease = 0;

bool Track_Down() {
  const bool had = gHaveTrackPt;
  const Pt before = gTrackPt;
  switch (Take_Queued_Moves()) {
    case Queued_Release: return false;
    case Queued_MovedThenRelease: return true;
    default: break;
  }
  if (System_Down()) {
    gLooksAfterRelease = 0;
    return true;
  }
  const bool moved = gHaveTrackPt && (!had || gTrackPt.x != before.x || gTrackPt.y != before.y);
  if (!moved && Take_Queued_Moves() != Queued_MovedThenRelease) return false;
  return ++gLooksAfterRelease <= kMaxLooksAfterRelease;
}

// Outside a drag (no capture) the queue's moves stay for the windows.
void Track_Pos(Pt *aPt) {
  if (!GetCapture()) return System_Pos(aPt);
  Take_Queued_Moves();
  if (gHaveTrackPt) *aPt = gTrackPt;
  else System_Pos(aPt);
}

const TbxMouseSource kSystem{Track_Down, Track_Pos, Tick_Wait};
const TbxMouseSource *gSource = &kSystem;

bool Down(int aVirtualKey) { return (GetAsyncKeyState(aVirtualKey) & 0x8000) != 0; }

}  // namespace

void Toolbox_Init() {
  memset(gKeyMap, 0, sizeof gKeyMap);
  Click_Reset_At(GetTickCount(), GetDoubleClickTime());
  wClickRect = Click_WideOpen_Rect;
  wCursorSet = 1;
  wApp->UApp_DocHdr_Defaults();
}

void Tbx_Set_Message(const MSG *aMsg) {
  gHaveMsg = aMsg != nullptr;
  gMsgCounted = false;
  if (aMsg) gMsg = *aMsg;
  gHaveTrackPt = false;
  gLooksAfterRelease = 0;
}

const MSG *Tbx_Message() { return gHaveMsg ? &gMsg : nullptr; }

// ---- keys --------------------------------------------------------------------------------

void Key_Update_Mods() {
  System_Pos(&wTbxEvent.mMouse);
  wTbxEvent.mMods = uint16_t((Down(VK_MENU) ? EvtMod_Alt : 0) | (Down(VK_CONTROL) ? EvtMod_Ctrl : 0) |
                             (Down(VK_SHIFT) ? EvtMod_Shift : 0) | (Down(VK_CAPITAL) ? EvtMod_Caps : 0));
}

bool Key_Is_Down(int aVirtualKey) { return Down(aVirtualKey); }

// The state as of the message being handled. A click carries Shift and
// Ctrl itself. A key's message is read against the queue's own key state,
// not the keyboard's now, since a key is often released before its message
// is handled (Ctrl+A typed quickly on a busy machine). Other keys of a
// click (Alt) are read from the keyboard: the queue's state follows only
// the keys the window itself was sent.
bool Key_Is_Down_Evt(int aVirtualKey) {
  if (Msg_Is_Click() && aVirtualKey == VK_SHIFT) return (gMsg.wParam & MK_SHIFT) != 0;
  if (Msg_Is_Click() && aVirtualKey == VK_CONTROL) return (gMsg.wParam & MK_CONTROL) != 0;
  if (gHaveMsg && gMsg.message >= WM_KEYFIRST && gMsg.message <= WM_KEYLAST)
    return (GetKeyState(aVirtualKey) & 0x8000) != 0;
  return Down(aVirtualKey);
}

uint16_t Key_Get_Mods() {
  return uint16_t((Down(VK_SHIFT) ? KeyMod_Shift : 0) | (Down(VK_CONTROL) ? EvtMod_Ctrl : 0) |
                  (Down(VK_MENU) ? EvtMod_Alt : 0) | (Down(VK_CAPITAL) ? EvtMod_Caps : 0));
}

uint16_t Key_Get_Mods_Evt() {
  return uint16_t((Key_Is_Down_Evt(VK_SHIFT) ? KeyMod_Shift : 0) | (Key_Is_Down_Evt(VK_CONTROL) ? EvtMod_Ctrl : 0) |
                  (Key_Is_Down_Evt(VK_MENU) ? EvtMod_Alt : 0) | (Key_Is_Down_Evt(VK_CAPITAL) ? EvtMod_Caps : 0));
}

// ---- mouse ---------------------------------------------------------------------------------

void Tbx_Install_Mouse(const TbxMouseSource *aSource) { gSource = aSource ? aSource : &kSystem; }

void Tbx_Wait(int32_t aTicks) { gSource->mWait(aTicks); }

bool Mouse_Still_Down() {
  bool down = gSource->mDown();
  HWND w = Track_Window();
  if (down) {
    if (w && GetCapture() != w) {
      SetCapture(w);
      // The drag starts from the point of the last message taken: the press.
      if (!gHaveTrackPt) {
        DWORD at = GetMessagePos();
        gTrackPt = Pt{int16_t(LOWORD(at)), int16_t(HIWORD(at))};
        gHaveTrackPt = true;
      }
    }
  } else {
    gHaveTrackPt = false;
    if (GetCapture()) ReleaseCapture();
  }
  return down;
}

bool Mouse_Is_Tracking() { return gHaveTrackPt && GetCapture(); }

void Mouse_Get_GlobalPos(Pt *aPt) { gSource->mScreenPos(aPt); }

void Mouse_Get_Pos(Pt *aPt) {
  Pt p;
  gSource->mScreenPos(&p);
  POINT q{p.x, p.y};
  if (HWND w = Track_Window()) ScreenToClient(w, &q);
  *aPt = Pt{int16_t(q.x), int16_t(q.y)};
}

int16_t Mouse_Wait_Drag(Pt aStart, int16_t aThreshold, int32_t aTimeout) {
  DWORD start = GetTickCount();
  DWORD limit = aTimeout == NilLong ? 0 : DWORD(Div_Round(aTimeout * 1000, 60));
  for (;;) {
    if (!Mouse_Still_Down()) return 0;
    if (aTimeout != NilLong && GetTickCount() - start > limit) {
      ReleaseCapture();
      return -1;
    }
    Pt p;
    Mouse_Get_Pos(&p);
    if (int16_t dir = Drag_Direction(aStart, p, aThreshold)) {
      ReleaseCapture();
      return dir;
    }
    gSource->mWait(1);
  }
}

void Click_Reset() { Click_Reset_At(GetTickCount(), GetDoubleClickTime()); }

namespace {
HWND gLastClickWnd = nullptr;
POINT gLastClickPt{};

// As the system has it: presses in two windows are never one double click,
// nor are presses farther apart than its double-click distance while no
// handler has narrowed the area (a press on a dialog's button, then one on
// an object of the window behind it, opened the object's properties).
bool Starts_New_Count(const MSG &aMsg) {
  if (aMsg.hwnd != gLastClickWnd) return true;
  if (!Rect_Is_Equal(wClickRect, Click_WideOpen_Rect)) return false;
  return abs(aMsg.pt.x - gLastClickPt.x) > GetSystemMetrics(SM_CXDOUBLECLK) / 2 ||
         abs(aMsg.pt.y - gLastClickPt.y) > GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}
}  // namespace

// One press counts once, however many handlers ask about it: the window
// counts it as it arrives and a panel asks again for its text field.
int16_t Mouse_Click_Count() {
  if (!gHaveMsg || gMsgCounted) return wClickCount;
  gMsgCounted = true;
  if (Starts_New_Count(gMsg)) Click_Reset_At(gMsg.time, GetDoubleClickTime());
  gLastClickWnd = gMsg.hwnd;
  gLastClickPt = gMsg.pt;
  Pt p{int16_t(LOWORD(gMsg.lParam)), int16_t(HIWORD(gMsg.lParam))};
  return Click_Count_Event(gMsg.time, p, GetDoubleClickTime());
}

// ---- cursors and time -------------------------------------------------------------------------

void Cursor_Set(int32_t aID) {
  wCursorSet = 1;
  HCURSOR cursor = nullptr;
  if (aID > 0 && aID < kCursorResMax)
    cursor = LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(aID));
  else if (aID >= kCursorResMax)
    cursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(aID));
  if (!cursor) cursor = LoadCursorW(nullptr, IDC_ARROW);
  SetCursor(cursor);
  Key_Update_Mods();
  wTbxCursorState = wTbxEvent;   // the idle update leaves it while nothing changes
}

void Cursor_Set_Temp(int32_t aID) {
  Cursor_Set(aID);
  wTbxCursorState.mMouse = Pt{-32768, -32768};
  wTbxCursorState.mMods = 0;
}

void Cursor_Mark_Set(uint8_t aValue) { wCursorSet = aValue; }

void Tick_Wait(int32_t aTicks) {
  DWORD start = GetTickCount(), ms = DWORD(Div_Round(aTicks * 1000, 60));
  while (GetTickCount() - start <= ms) Sleep(1);
}

// ---- monitors ----------------------------------------------------------------------------------

namespace {
bool Display_Line(int32_t i, DisplayLine *aOut) {
  return wDisplayTbl && wDisplayTbl->VLT_Get_Line(i, aOut);
}
}  // namespace

int32_t Mon_Find_At_Pt(Pt p) {
  if (!wDisplayTbl) return NilLong;
  int32_t main = NilLong;
  DisplayLine d;
  for (int32_t i = 1; Display_Line(i, &d); ++i) {
    if (Pt_In_Rect(p, Rect{d.mLeft, d.mTop, d.mRight, d.mBottom})) return i;
    if (d.mPrimary) main = i;
  }
  return main;
}

bool Mon_Get_Rect(int32_t aIndex, Rect *aOut) {
  DisplayLine d;
  if (!Display_Line(aIndex, &d)) return false;
  *aOut = Rect{d.mLeft, d.mTop, d.mRight, d.mBottom};
  return true;
}

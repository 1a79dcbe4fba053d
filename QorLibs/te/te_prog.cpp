// A window with one editable field, for tests that drive it as a user
// would: typing, arrows with Shift, clicks and double clicks, Ctrl+X, C and
// V through the system clipboard, Ctrl+A, Escape to quit. After every
// input it writes the field's state to the log named by its argument:
//   ready origin=X,Y field=L,T,R,B   the client origin on the screen, the field
//   text=... sel=S,E lines=N         after each key or click (CR written as \r)
//   clip=...                         the clipboard's text after a copy or cut
//   drag sel=S,E                     the selection while the mouse drags it
//   paste                            Ctrl+V arrived ("paste not done" after it when refused)
//   alert reason=N                   the invalid-entry alert (not shown)
#include <windows.h>

#include <cstdio>
#include <string>

#include "grport.h"
#include "grshape.h"
#include "tbxinput.h"
#include "tbxscrap.h"
#include "te.h"
#include "testlog.h"

namespace {
constexpr int16_t kMaxLen = 40;
const Rect kField{20, 20, 300, 76};

cGrOwner gOwner;
cTE *gTE = nullptr;

std::string Escaped(const cStr &s) {
  std::string out;
  for (int32_t i = 0; i < s.mLen; ++i) {
    UniChar c = s.Str_Get_Char(i);
    if (c == 13) out += "\\r";
    else out += c >= 32 && c < 127 ? char(c) : '?';
  }
  return out;
}

void Log_State() {
  cStr text;
  gTE->TE_Get_Text(&text);
  int32_t s = 0, e = 0;
  gTE->TE_Get_Sel(&s, &e);
  Log_Line("text=" + Escaped(text) + " sel=" + std::to_string(s) + "," + std::to_string(e) +
           " lines=" + std::to_string(gTE->TE_Get_Line_Count()));
}

void Log_Clipboard(HWND aWnd) {
  std::string out;
  if (OpenClipboard(aWnd)) {
    HANDLE h = GetClipboardData(CF_UNICODETEXT);
    const wchar_t *w = h ? static_cast<const wchar_t *>(GlobalLock(h)) : nullptr;
    for (; w && *w; ++w) out += *w == 13 ? std::string("\\r") : *w == 10 ? std::string("\\n") : std::string(1, char(*w));
    if (h) GlobalUnlock(h);
    CloseClipboard();
  }
  Log_Line("clip=" + out);
}

// The drag callback: notes each new selection, then scrolls as the editor would.
bool Drag_Step(TERec *aRec, bool *aScrolled) {
  static int32_t lastS = -1, lastE = -1;
  int32_t s = 0, e = 0;
  aRec->TERec_Get_Sel(&s, &e);
  if (s != lastS || e != lastE) Log_Line("drag sel=" + std::to_string(s) + "," + std::to_string(e));
  lastS = s;
  lastE = e;
  return CurTE_Track(aRec, aScrolled);
}

void Alert_Invalid(cTE *aTE) { Log_Line("alert reason=" + std::to_string(aTE->mRefusal)); }
const TEFrameHooks kFrame{Alert_Invalid, nullptr, nullptr, nullptr, nullptr};

bool Key_Down(HWND aWnd, WPARAM aKey) {
  const bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
  switch (ctrl ? aKey : 0) {
    case 'C': gTE->TE_Copy(); Log_Clipboard(aWnd); return true;
    case 'X': gTE->TE_Cut(); Log_Clipboard(aWnd); return true;
    case 'V':
      Log_Line("paste");
      if (!gTE->TE_Paste()) Log_Line("paste not done");
      return true;
    case 'A': gTE->TE_Select_All(); return true;
    default: break;
  }
  if (aKey == VK_ESCAPE) {
    DestroyWindow(aWnd);
    return true;
  }
  if (aKey == VK_DELETE) return gTE->TE_Key_Delete(46);
  return aKey >= VK_END && aKey <= VK_DOWN && gTE->TE_Arrow_Key(int16_t(aKey), shift, ctrl);
}

LRESULT CALLBACK Field_Proc(HWND aWnd, UINT aMsg, WPARAM w, LPARAM l) {
  switch (aMsg) {
    case WM_PAINT:
      Gr_Begin_Paint_Port(&gOwner);
      Gr_Frame_Rect(kField);
      if (gTE) gTE->TE_Draw(false);
      Gr_End_Paint_Port();
      return 0;
    case WM_LBUTTONDOWN: {
      Pt p{int16_t(LOWORD(l)), int16_t(HIWORD(l))};
      if (gTE && p.x >= kField.left && p.x < kField.right && p.y >= kField.top && p.y < kField.bottom) {
        gTE->TE_Click(p, Mouse_Click_Count(), (w & MK_SHIFT) != 0);
        Log_State();
      }
      return 0;
    }
    case WM_KEYDOWN:
      if (gTE && Key_Down(aWnd, w)) {
        // A handled key's character (Ctrl+V's 22, say) was queued by the
        // translation already: it is not typed.
        MSG ch;
        PeekMessageW(&ch, aWnd, WM_CHAR, WM_CHAR, PM_REMOVE);
        if (gTE) Log_State();
        return 0;
      }
      break;
    case WM_CHAR:
    case WM_IME_CHAR:
      if (gTE) {
        gTE->TE_Key_Char(UniChar(w));
        Log_State();
      }
      return 0;
    case WM_TIMER:
      CurTE_Blink();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default: break;
  }
  return DefWindowProcW(aWnd, aMsg, w, l);
}
}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);   // LF line ends for the test scripts
  Gr_Init_Screen_Res();
  Toolbox_Init();
  TE_Win_Init();
  TE_Install_Frame_Hooks(&kFrame);
  WNDCLASSW wc{};
  wc.lpfnWndProc = Field_Proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
  wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  wc.lpszClassName = L"TEFieldTest";
  RegisterClassW(&wc);
  RECT r{0, 0, 320, 96};
  AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
  // Away from the corner where other programs on the test display open theirs.
  HWND wnd = CreateWindowW(L"TEFieldTest", L"TE Field Test", WS_OVERLAPPEDWINDOW, 760, 560, r.right - r.left,
                           r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr);
  if (!wnd) return 1;
  gOwner.mHWnd = wnd;
  gOwner.mCreated = 1;
  Scrap_Set_Owner(wnd);
  EInfo e = EInfo_Default();
  e.EMaxLen = kMaxLen;
  gTE = TE_Setup(nullptr, TInfo_Default(), e, kField, Rect{0, 0, 320, 96}, &gOwner, nullptr, 0, 0);
  if (!gTE) return 2;
  gTE->TE_Set_Track_Proc(Drag_Step);
  ShowWindow(wnd, SW_SHOW);
  UpdateWindow(wnd);
  SetFocus(wnd);
  gTE->TE_Set_Active(true);
  Gr_Release_Port();
  SetTimer(wnd, 1, 100, nullptr);
  POINT origin{0, 0};
  ClientToScreen(wnd, &origin);
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) + " field=" +
           std::to_string(kField.left) + "," + std::to_string(kField.top) + "," + std::to_string(kField.right) + "," +
           std::to_string(kField.bottom));
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    Tbx_Set_Message(&msg);
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    Tbx_Set_Message(nullptr);
    Gr_Release_Port();
  }
  Disp_Obj(gTE);
  Log_Line(CurTE ? "bye current-editor-left" : "bye");
  Log_Close();
  return 0;
}

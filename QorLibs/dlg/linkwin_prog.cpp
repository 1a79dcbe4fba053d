// A window with one hyperlink to a batch file, for the test that presses it
// as a user would. Arguments: the log, then the batch file's path. The log
// gets:
//   ready origin=X,Y link=L,T,R,B   the window's client origin on the screen and the link's rectangle
//   drawn pressed=P blue=N red=M underline=U   after each redraw: the link drawn in that state
//                                   offscreen, with its count of blue (palette 4) and red (palette 2)
//                                   pixels and its longest row of pixels in its colour
//   box TEXT                        a question or message shown (the real box, answered by the user)
//   answer N                        the box's answer (1 OK, 2 Cancel)
//   open PATH                       the shell was asked to open the path
//   track inside=I                  the press ended, inside or not
//   edit ok=O shown=TEXT path=PATH  a right click's Hyperlink Properties closed, and the link after it
//   edit nameless ok=O name=N path=P  the same for a middle click, which first takes the link's name away
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <string>

#include "gr_testutil.h"
#include "grport.h"
#include "grstate.h"
#include "linkdlg.h"
#include "linkwin.h"
#include "msgbox.h"
#include "rectpt.h"
#include "tbxinput.h"
#include "testlog.h"
#include "testframe.h"

namespace {

const Rect kLink = {20, 20, 260, 44};
cGrOwner gOwner;
cLink *gLink = nullptr;

std::string Std(const cStr *aStr) {
  char buf[1024];
  aStr->Str_To_ANSI(buf, sizeof buf);
  return buf;
}

void Drawn(cLink *aLink, bool aPressed) {
  bool onWindow = GrPort.mOwner == &gOwner;
  uint32_t blue = 0, red = 0, run = 0;
  {
    Canvas c(kLink.right + 10, kLink.bottom + 10);
    uint32_t keep = aLink->mColor;
    aLink->mColor = aPressed ? Link_Pressed_Color : Link_Dflt_Color;
    Link_Draw(aLink, kLink, nullptr, false);
    aLink->mColor = keep;
    COLORREF b = Gr_Index_To_Color(4), r = Gr_Index_To_Color(2);
    uint32_t wantB = (GetRValue(b) << 16) | (GetGValue(b) << 8) | GetBValue(b);
    uint32_t wantR = (GetRValue(r) << 16) | (GetGValue(r) << 8) | GetBValue(r);
    uint32_t want = aPressed ? wantR : wantB;
    for (int y = 0; y < c.mH; ++y)
      for (int x = 0, len = 0; x < c.mW; ++x) {
        blue += c.At(x, y) == wantB;
        red += c.At(x, y) == wantR;
        len = c.At(x, y) == want ? len + 1 : 0;
        run = std::max<uint32_t>(run, uint32_t(len));
      }
  }
  if (onWindow) Gr_Set_Port(&gOwner, nullptr);
  Log_Line("drawn pressed=" + std::to_string(aPressed) + " blue=" + std::to_string(blue) + " red=" +
           std::to_string(red) + " underline=" + std::to_string(run));
}

int Box(const UniChar *aText, const UniChar *aTitle, uint32_t aFlags) {
  cStr text;
  text.Str_Set_WStr(aText);
  Log_Line("box " + Std(&text));
  int r = MessageBoxW(GetActiveWindow(), reinterpret_cast<LPCWSTR>(aText), reinterpret_cast<LPCWSTR>(aTitle), aFlags);
  Log_Line("answer " + std::to_string(r));
  return r;
}

intptr_t Open(const cStr *aPath) {
  Log_Line("open " + Std(aPath));
  std::wstring p;
  for (int32_t i = 0; i < aPath->mLen; ++i) p += wchar_t(aPath->Str_Get_Char(i));
  return reinterpret_cast<intptr_t>(ShellExecuteW(nullptr, L"open", p.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
}

LRESULT CALLBACK Link_Proc(HWND aWnd, UINT aMsg, WPARAM w, LPARAM l) {
  switch (aMsg) {
    case WM_PAINT:
      Gr_Begin_Paint_Port(&gOwner);
      Link_Draw(gLink, kLink, nullptr, false);
      Gr_End_Paint_Port();
      return 0;
    case WM_LBUTTONDOWN: {
      Pt p{int16_t(LOWORD(l)), int16_t(HIWORD(l))};
      if (!Pt_In_Rect(p, kLink)) return 0;
      Gr_Set_Port(&gOwner, nullptr);
      bool inside = Link_Track(gLink, kLink, nullptr, false);
      Log_Line("track inside=" + std::to_string(inside));
      return 0;
    }
    case WM_RBUTTONDOWN: {
      bool ok = Link_Edit(gLink, true);
      cStr shown;
      gLink->Link_Get_Text(&shown);
      Log_Line("edit ok=" + std::to_string(ok) + " shown=" + Std(&shown) + " path=" + Std(&gLink->mPath));
      InvalidateRect(aWnd, nullptr, TRUE);
      return 0;
    }
    case WM_MBUTTONDOWN: {
      // The same link without its name, opened on its address.
      cStr none;
      gLink->Link_Set_Name(&none);
      bool ok = Link_Edit(gLink, false);
      Log_Line("edit nameless ok=" + std::to_string(ok) + " name=" + Std(&gLink->mName) + " path=" +
               Std(&gLink->mPath));
      InvalidateRect(aWnd, nullptr, TRUE);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default: break;
  }
  return DefWindowProcW(aWnd, aMsg, w, l);
}

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  Test_Start_Frame();
  Msg_Install_Box(Box);
  Link_Win_Install();
  // The program's hooks, with the shell's open logged first.
  LinkLaunchHooks h;
  h.mOpen = Open;
  h.mAsk = [](int16_t aList, int16_t aItem) { return !Ask_UtilStr(aList, aItem); };   // true: OK
  h.mAlert = [](int16_t aList, int16_t aItem) { Alert_UtilStr(aList, aItem); };
  Link_Install_Launch(h);
  Link_Set_Drawn_Proc(Drawn);
  gLink = Link_New(new cLink);
  cStr name("Run the batch"), path;
  path.Str_Set_ANSI(argc > 2 ? argv[2] : "C:\\none.bat");
  gLink->Link_Set_Name(&name);
  gLink->Link_Set_Path(&path);
  WNDCLASSW wc{};
  wc.lpfnWndProc = Link_Proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_HAND);
  wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  wc.lpszClassName = L"LinkTest";
  RegisterClassW(&wc);
  RECT r{0, 0, 300, 70};
  AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
  HWND wnd = CreateWindowW(L"LinkTest", L"Link Test", WS_OVERLAPPEDWINDOW, 700, 520, r.right - r.left,
                           r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr);
  if (!wnd) return 1;
  gOwner.mHWnd = wnd;
  gOwner.mCreated = 1;
  ShowWindow(wnd, SW_SHOW);
  UpdateWindow(wnd);
  Drawn(gLink, false);
  POINT origin{0, 0};
  ClientToScreen(wnd, &origin);
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) + " link=" + Rect_Text(kLink));
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    Tbx_Set_Message(&msg);
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    Tbx_Set_Message(nullptr);
    Gr_Release_Port();
  }
  Disp_Obj(gLink);
  Log_Line("bye");
  Log_Close();
  return 0;
}

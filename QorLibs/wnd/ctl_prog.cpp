// A window with the framework's own controls, for tests that drive it as a
// user would: a list of 100 lines with a vertical line scroll bar, the form
// editor's page menu on a right click, and the status bar along the bottom
// with a text and, on the key P, a progress of 34 steps stepped to 20. The
// log named by the argument gets:
//   ready origin=X,Y arrow2=L,T,R,B   the client origin on the screen, the bar's down arrow
//   menu item3=L,T,R,B item11=L,T,R,B  screen rectangles of two entries while the menu is up
//   ctx sub=S item=I                  the menu's answer
//   step value=V ms=T                 each scroll step, ms after the press that started it
//   click value=V                     after a click on the bar ended
//   status text=...                   the status bar's first part
//   progress blocks=N                 blocks shown
// Escape quits ("bye").
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "contextmenu.h"
#include "grclip.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "linesbar.h"
#include "look3d.h"
#include "msgloop.h"
#include "os.h"
#include "osflags.h"
#include "statbar.h"
#include "statprogress.h"
#include "str.h"
#include "tbxinput.h"
#include "uapp.h"
#include "wnd.h"

namespace {

constexpr int16_t kLineH = 18;
const Rect kList{0, 0, 540, 270};

FILE *gLog = nullptr;
HWND gWnd = nullptr;
c_ContextMenu *gMenu = nullptr;
cStatProgress *gProgress = nullptr;
bool gMenuLogged = false;
uint32_t gPressAt = 0;

class ProgApp : public UApp {};
ProgApp gApp;

void Log_Line(const std::string &aLine) {
  if (!gLog) return;
  fprintf(gLog, "%s\n", aLine.c_str());
  fflush(gLog);
}

std::string Rect_Text(const RECT &r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

class cListBar : public cLineSBar {
 public:
  void LineSBar_Scroll_Contents(int32_t aLines, int32_t) override {
    Log_Line("step value=" + std::to_string(mValue + aLines) + " ms=" + std::to_string(Os_Tick_Count() - gPressAt));
  }
};
cListBar *gBar = nullptr;

// The list's window: its lines from the bar's value, and the bar.
class cListWnd : public cWnd {
 public:
  void Wnd_Draw_Content() override {
    Look3D_Setup_CurPort(false);
    Gr_Clip_To_Port();
    Gr_Erase_Rect(kList);
    Gr_Set_Clip_Rect(kList, false);
    Gr_Pen_Normal();
    Gr_Set_Text_Font(0, 10, 0, false);
    const int32_t first = gBar ? gBar->mValue : 1;
    for (int32_t i = 0; i * kLineH < kList.bottom; ++i) {
      cStr text("Line ");
      text.Str_Append_Long(first + i);
      Str_Draw(&text, 8, int16_t(i * kLineH + 14));
    }
    Gr_Clip_To_Port();
    if (gBar) gBar->SBar_Draw();
  }
};
cListWnd *gOwner = nullptr;

void Show_Status() {
  cStr ready("Ready");
  StatBar_Set_Text(1, &ready);
  UniChar text[256];
  StatBar_Get_PartText(1, text, 256);
  std::string s;
  for (int i = 0; text[i]; ++i) s += char(text[i]);
  Log_Line("status text=" + s);
}

void Layout(HWND aWnd) {
  if (Frame_Parts().mLayout) Frame_Parts().mLayout(aWnd);
}

LRESULT CALLBACK Prog_Proc(HWND aWnd, UINT aMsg, WPARAM w, LPARAM l) {
  switch (aMsg) {
    case WM_SIZE:
      Layout(aWnd);
      return 0;
    case WM_PAINT:
      if (!gOwner) break;
      Gr_Begin_Paint_Port(gOwner);
      gOwner->Wnd_Draw_Content();
      Gr_End_Paint_Port();
      return 0;
    case WM_LBUTTONDOWN: {
      const Pt p{int16_t(LOWORD(l)), int16_t(HIWORD(l))};
      gPressAt = Os_Tick_Count();
      gOwner->Wnd_Set_Port();
      if (gBar->SBar_Click(p)) Log_Line("click value=" + std::to_string(gBar->mValue));
      Gr_Release_Port();
      return 0;
    }
    case WM_RBUTTONDOWN: {
      POINT p{LOWORD(l), HIWORD(l)};
      gMenuLogged = false;
      const int16_t item = gMenu->ContextMenu_Track(&p, aWnd);
      Log_Line("ctx sub=" + std::to_string(gMenu->mChosenSubMenu) + " item=" + std::to_string(item));
      return 0;
    }
    case WM_ENTERIDLE:
      if (w == MSGF_MENU && !gMenuLogged) {
        RECT r3, r11;
        if (GetMenuItemRect(nullptr, gMenu->mMenu, 2, &r3) && GetMenuItemRect(nullptr, gMenu->mMenu, 10, &r11)) {
          gMenuLogged = true;
          Log_Line("menu item3=" + Rect_Text(r3) + " item11=" + Rect_Text(r11));
        }
      }
      break;
    case WM_KEYDOWN:
      if (w == VK_ESCAPE) {
        DestroyWindow(aWnd);
        return 0;
      }
      if (w == 'P' && !gProgress) {
        gProgress = new cStatProgress;
        gProgress->StatProgress_Init();
        gProgress->StatProgress_Start(0, 100, 2, 34);
        for (int32_t v = 0; v <= 20; ++v) gProgress->StatProgress_Step(v);
        Log_Line("progress blocks=" + std::to_string(StatBar_Get()->mProg.mDrawn));
        return 0;
      }
      if (w == 'E' && gProgress) {
        delete gProgress;
        gProgress = nullptr;
        Show_Status();
        return 0;
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default: break;
  }
  return DefWindowProcW(aWnd, aMsg, w, l);
}
}  // namespace

int main(int argc, char **argv) {
  gLog = argc > 1 ? fopen(argv[1], "wb") : stdout;
  UApp_Install(&gApp);
  UApp_Detect_OS();   // the new look: drawn arrows, one-pixel bevels
  Gr_Init_Screen_Res();
  Toolbox_Init();
  WNDCLASSW wc{};
  wc.lpfnWndProc = Prog_Proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  wc.lpszClassName = L"CtlTest";
  RegisterClassW(&wc);
  RECT r{0, 0, 560, 300};
  AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
  // Away from the corners where other programs on the test display open theirs.
  gWnd = CreateWindowW(L"CtlTest", L"Ctl Test", WS_OVERLAPPEDWINDOW, 640, 80, r.right - r.left, r.bottom - r.top,
                       nullptr, nullptr, wc.hInstance, nullptr);
  if (!gWnd) return 1;
  // The window stands in for the frame: the status bar goes along its bottom.
  wMainWnd = gWnd;
  gOwner = static_cast<cListWnd *>(Wnd_New(new cListWnd, WndKind_Captioned, 0, Rect{0, 0, 560, 300}, 0, 0));
  gOwner->mHWnd = gWnd;
  gOwner->mCreated = 1;
  gOwner->mShown = 1;
  gBar = static_cast<cListBar *>(LineSBar_New(new cListBar, kList, gOwner, kList, SBar_Vert, 0, kLineH, 14));
  gBar->SBar_Set_Max(100 - 14, false);
  gBar->SBar_Set_Visible(true);
  gBar->SBar_Set_Active(true);
  gMenu = new c_ContextMenu;
  gMenu->ContextMenu_Build_From_ResID(3600, 0);
  if (!StatBar_Create(nullptr) || !gMenu->mMenu) return 2;
  ShowWindow(gWnd, SW_SHOW);
  UpdateWindow(gWnd);
  SetFocus(gWnd);
  Show_Status();
  SBarParts parts;
  gBar->SBar_Calc_Parts(&parts);
  const Rect &a2 = parts.mPart[SBarPart_Arrow2];
  POINT origin{0, 0};
  ClientToScreen(gWnd, &origin);
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) +
           " arrow2=" + Rect_Text(RECT{a2.left, a2.top, a2.right, a2.bottom}));
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    wCurMsg = msg;
    Tbx_Set_Message(&msg);
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    Tbx_Set_Message(nullptr);
    Gr_Release_Port();
  }
  delete gProgress;
  delete gMenu;
  Disp_Obj(gBar);
  gOwner->mHWnd = nullptr;
  gOwner->mShown = 0;
  Disp_Obj(gOwner);
  Log_Line("bye");
  if (gLog && gLog != stdout) fclose(gLog);
  return 0;
}

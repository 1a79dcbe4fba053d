// A window of the framework with its own controls, for tests that drive it
// as a user would: a list of 100 lines with a vertical line scroll bar and
// the form editor's page menu on a right click, in front of the frame, whose
// status bar shows a text and, on the key P, a progress of 34 steps stepped
// to 20 (E ends it). Everything runs through the framework's message loop,
// window procedures and idle drawing. The log named by the argument gets:
//   ready origin=X,Y arrow2=L,T,R,B   the list's client origin on the screen, the bar's down arrow
//   menu item3=L,T,R,B item11=L,T,R,B  screen rectangles of two entries while the menu is up
//   ctx sub=S item=I                  the menu's answer
//   press                             a left click reached the list
//   step value=V ms=T                 each scroll step, ms after the press that started it
//                                     (the thumb tracks live: the list follows it)
//   click value=V thumb=L,T,R,B       after a click on the bar ended: the value, the thumb
//   status text=...                   the status bar's first part
//   progress part=L,T,R,B             the progress part on the screen
//   progress blocks=N                 blocks shown
// Escape closes the list and ends the program ("bye").
#include <windows.h>
#include <commctrl.h>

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
#include "testlog.h"
#include "uapp.h"
#include "wnd.h"

namespace {

constexpr int16_t kLineH = 18;
const Rect kList{0, 0, 544, 270};

c_ContextMenu *gMenu = nullptr;
cStatProgress *gProgress = nullptr;
uint32_t gPressAt = 0;
bool gOpen = true;

class ProgApp : public UApp {};
ProgApp gApp;

class cListBar : public cLineSBar {
 public:
  void LineSBar_Scroll_Contents(int32_t aLines, int32_t) override {
    Log_Line("step value=" + std::to_string(mValue + aLines) + " ms=" + std::to_string(Os_Tick_Count() - gPressAt));
  }
};
cListBar *gBar = nullptr;

void Show_Status() {
  cStr ready("Ready");
  StatBar_Set_Text(1, &ready);
  UniChar text[256];
  StatBar_Get_PartText(1, text, 256);
  std::string s;
  for (int i = 0; text[i]; ++i) s += char(text[i]);
  Log_Line("status text=" + s);
}

// The blocks shown and where the progress part lies on the screen.
void Log_Progress() {
  HWND bar = StatBar_Get()->mWnd;
  RECT r{};
  SendMessageW(bar, SB_GETRECT, WPARAM(StatBar_Get()->mProgPart - 1), LPARAM(&r));
  MapWindowPoints(bar, nullptr, reinterpret_cast<POINT *>(&r), 2);
  Log_Line("progress part=" + Rect_Text(r));
  Log_Line("progress blocks=" + std::to_string(StatBar_Get()->mProg.mDrawn));
}

// While the menu is up its entries are on the screen: their rectangles go
// to the log once.
void CALLBACK Log_Menu_Rects(HWND, UINT, UINT_PTR aId, DWORD) {
  RECT r3, r11;
  if (!GetMenuItemRect(nullptr, gMenu->mMenu, 2, &r3) || !GetMenuItemRect(nullptr, gMenu->mMenu, 10, &r11)) return;
  KillTimer(nullptr, aId);
  Log_Line("menu item3=" + Rect_Text(r3) + " item11=" + Rect_Text(r11));
}

// The list: its lines from the bar's value, and the bar.
class cListWnd : public cWnd {
 public:
  void Wnd_Draw_Content() override {
    Look3D_Setup_CurPort(false);
    Gr_Set_Clip_Rect(kList, true);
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
  bool Wnd_Click(Pt aPt) override {
    gPressAt = Os_Tick_Count();
    Log_Line("press");
    if (!gBar->SBar_Click(aPt)) return false;
    SBarParts parts;
    gBar->SBar_Calc_Parts(&parts);
    const Rect &t = parts.mPart[SBarPart_Thumb];
    Log_Line("click value=" + std::to_string(gBar->mValue) + " thumb=" + Rect_Text(RECT{t.left, t.top, t.right, t.bottom}));
    return true;
  }
  bool Wnd_Context_Click(Pt aPt) override {
    POINT p{aPt.x, aPt.y};
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, Log_Menu_Rects);
    const int16_t item = gMenu->ContextMenu_Track(&p, mHWnd);
    KillTimer(nullptr, timer);
    Log_Line("ctx sub=" + std::to_string(gMenu->mChosenSubMenu) + " item=" + std::to_string(item));
    return true;
  }
  bool Wnd_Do_KeyDown() override {
    switch (wKeyCode) {
      case VK_ESCAPE:
        Wnd_Close_Cmd();
        return true;
      case 'P':
        if (gProgress) return true;
        gProgress = new cStatProgress;
        gProgress->StatProgress_Init();
        gProgress->StatProgress_Start(0, 100, 2, 34);
        for (int32_t v = 0; v <= 20; ++v) gProgress->StatProgress_Step(v);
        Log_Progress();
        return true;
      case 'E':
        delete gProgress;
        gProgress = nullptr;
        Show_Status();
        return true;
      default: return false;
    }
  }
  void Wnd_Will_Close() override { gOpen = false; }
};

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  UApp_Detect_OS();   // the new look: drawn arrows, one-pixel bevels
  Wnd_Install();
  UApp_Register_Classes();
  Gr_Init_Screen_Res();
  Toolbox_Init();
  UApp_Create_Frame(SW_SHOWNOACTIVATE);
  if (!wMainWnd) return 1;
  // The frame below the list, where neither covers the other.
  SetWindowPos(wMainWnd, nullptr, 640, 420, 600, 300, SWP_NOZORDER | SWP_NOACTIVATE);
  UApp_Start_Tick();
  gMenu = new c_ContextMenu;
  gMenu->ContextMenu_Build_From_ResID(3600, 0);
  if (!StatBar_Create(nullptr) || !gMenu->mMenu) return 2;
  // The list window's client area, in screen coordinates.
  auto *list = static_cast<cListWnd *>(Wnd_New(new cListWnd, WndKind_Captioned, WndStyle_NoOwner,
                                                Rect{640, 100, 1199, 370}, 0, 0));
  if (!list) return 3;
  cStr title("Ctl Test");
  list->Wnd_Set_Title(&title);
  gBar = static_cast<cListBar *>(
      LineSBar_New(new cListBar, kList, list, kList, SBar_Vert, SBarNew_Width16 | SBarNew_LiveTrack, kLineH, 14));
  gBar->SBar_Set_Max(100 - 14, false);
  gBar->SBar_Set_Visible(true);
  gBar->SBar_Set_Active(true);
  Wnd_Create(list);
  if (!list->mHWnd) return 4;
  Show_Status();
  SBarParts parts;
  gBar->SBar_Calc_Parts(&parts);
  const Rect &a2 = parts.mPart[SBarPart_Arrow2];
  POINT origin{0, 0};
  ClientToScreen(list->mHWnd, &origin);
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) +
           " arrow2=" + Rect_Text(RECT{a2.left, a2.top, a2.right, a2.bottom}));
  while (gOpen && UApp_Do_Msg(true)) {
  }
  UApp_Stop_Tick();
  delete gProgress;
  delete gMenu;
  Disp_Obj(gBar);
  Log_Line("bye");
  Log_Close();
  return 0;
}

// Two windows for tests that drive them as a user would: a window with a
// drawn title bar (kind 4) whose zoom box toggles between two sizes, and
// the one-time tip dialog built from its definitions in the resource
// library, shown modally in front of it. Everything runs through the
// framework's own message loop, window procedures and idle drawing. It
// writes to the log named by its argument:
//   ready k=L,T,R,B                  the drawn-title window's client rectangle on the screen
//   dlg kind=K style=S modal=M utils=N util=ID,L,T,R,B shown=S active=A
//   dlg window=L,T,R,B               the dialog's window rectangle, frame included
//   dlg util-screen=L,T,R,B          the dialog's panel on the screen; a click in it closes the dialog
//   util click=X,Y                   the panel took a click (window coordinates)
//   util context=X,Y                 ... a right click
//   util wheel dir=D                 ... a wheel turn (1 up, 3 down)
//   k enabled=E active=A             the drawn-title window's state after each change
//   zoom n=N rect=L,T,R,B            after each zoom
//   size rect=L,T,R,B                after each size change of the drawn-title window
//   moved rect=L,T,R,B               after each move or size change
//   closed dlg | closed k            a window closed
//   bye                              both closed, the loop ended
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "msgloop.h"
#include "tbxinput.h"
#include "testlog.h"
#include "uapp.h"
#include "uwnd.h"
#include "testframe.h"

namespace {
int gOpen = 0;

class TestApp : public UApp {};
TestApp gApp;

// The drawn-title window: zooming toggles between its own size and a
// larger one, as a document window's zoom would.
class cZoomWnd : public cWnd {
 public:
  int mZooms = 0;
  Rect mNormal{};
  bool Wnd_Zoom() override {
    cWnd::Wnd_Zoom();
    Wnd_Read_Rect();
    if (mZooms % 2 == 0) {
      mNormal = mRect;
      Wnd_Set_Rect(Rect{mRect.left, mRect.top, int16_t(mRect.left + 400), int16_t(mRect.top + 300)});
    } else {
      Wnd_Set_Rect(mNormal);
    }
    ++mZooms;
    Wnd_Read_Rect();
    Log_Line("zoom n=" + std::to_string(mZooms) + " rect=" + Rect_Text(mRect));
    return true;
  }
  void Wnd_Layout() override {
    Log_Line("size rect=" + Rect_Text(mRect));
    Wnd_Inval(this);
  }
  void Wnd_Active_Changed(bool) override { Log_State(); }
  void Wnd_Save_Pos() override {
    cWnd::Wnd_Save_Pos();
    Log_Line("moved rect=" + Rect_Text(mRect));
  }
  void Wnd_Will_Close() override {
    Log_Line("closed k");
    --gOpen;
  }
  void Wnd_Draw_Content() override {
    Rect c = Wnd_Get_ContentRect();
    Gr_Set_Color(RGB(0, 0, 128));
    Gr_Frame_Rect(Rect{int16_t(c.left + 8), int16_t(c.top + 8), int16_t(c.right - 8), int16_t(c.bottom - 8)});
  }
  void Log_State() {
    Log_Line("k enabled=" + std::to_string(mHWnd && IsWindowEnabled(mHWnd) ? 1 : 0) + " active=" + std::to_string(mActive));
  }
};

// The dialog's panel as a plain utility: its frame and its definition number.
class cTipUtil : public cUtil {
 public:
  void Util_Draw_Content() override {
    Gr_Set_Color(RGB(0, 0, 0));
    Gr_Frame_Rect(mRect);
    std::string text = "Panel " + std::to_string(mResID) + " (" + std::to_string(mRect.right - mRect.left) + " x " +
                       std::to_string(mRect.bottom - mRect.top) + ")";
    cStr s(text.c_str());
    Gr_Set_Text_Font(-12, 9, 0, false);
    int16_t x = 0, y = 0;
    Str_Calc_Center_Point(&s, mRect, &x, &y);
    Str_Draw(&s, x, y);
  }
  bool Util_Context_Click(Pt aPt) override {
    Log_Line("util context=" + std::to_string(aPt.x) + "," + std::to_string(aPt.y));
    return true;
  }
  bool Util_MouseWheel(int16_t aDir, Pt) override {
    Log_Line("util wheel dir=" + std::to_string(aDir));
    return true;
  }
  // A click in the panel closes its window, as its OK button would.
  bool Util_Click(Pt aPt) override {
    Log_Line("util click=" + std::to_string(aPt.x) + "," + std::to_string(aPt.y));
    mWnd->Wnd_Close_Cmd();
    return true;
  }
};

class cTipWnd : public cUWnd {
 public:
  void Wnd_Will_Close() override {
    cUWnd::Wnd_Will_Close();
    Log_Line("closed dlg");
    --gOpen;
  }
};

cZoomWnd *gK = nullptr;

cTipWnd *Open_Tip() {
  cTipUtil *util = new cTipUtil;
  cUtil *utils[1] = {util};
  cTipWnd *w = static_cast<cTipWnd *>(UWnd_Create_Res(new cTipWnd, 4080, utils, 1));
  if (!w) return nullptr;
  if (!w->UWnd_Get_Util(1)) Obj_Free_Storage(util);
  Wnd_Create(w);
  return w;
}
}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Test_Start_Frame();

  // Away from the corner where other programs on the test display open theirs.
  gK = static_cast<cZoomWnd *>(Wnd_New(new cZoomWnd, WndKind_DrawnTitle, 1 | 2 | 4 | 32 | WndStyle_NoOwner,
                                       Rect{700, 120, 960, 300}, 0, 7));
  if (!gK) return 1;
  cStr title("Zoom Test");
  gK->Wnd_Set_Title(&title);
  Wnd_Create(gK);
  ++gOpen;
  gK->Wnd_Read_Rect();
  Log_Line("ready k=" + Rect_Text(gK->mRect));
  gK->Log_State();

  cTipWnd *dlg = Open_Tip();
  if (!dlg) {
    Log_Line("no dialog");
    return 2;
  }
  ++gOpen;
  cUtil *u = dlg->UWnd_Get_Util(1);
  Log_Line("dlg kind=" + std::to_string(dlg->mKind) + " style=" + std::to_string(dlg->mStyle) +
           " modal=" + std::to_string(dlg->mModal) + " utils=" + std::to_string(dlg->mNumUtils) + " util=" +
           (u ? std::to_string(u->mResID) + "," + Rect_Text(u->mRect) + " shown=" + std::to_string(u->mShown) +
                    " active=" + std::to_string(u->mActive)
              : std::string("none")));
  gK->Log_State();
  Rect at = dlg->Wnd_Local_To_Screen_Rect(u ? u->mRect : Rect{0, 0, 0, 0});
  Log_Line("dlg window=" + Rect_Text(Win_Get_WindowRect(dlg->mHWnd)));
  Log_Line("dlg util-screen=" + Rect_Text(at));

  while (gOpen > 0 && UApp_Do_Msg(true)) {
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}

// A page view with rulers and a layout grid, for tests that drive it as a
// user would. The log named by the argument gets:
//   ready origin=X,Y view=L,T,R,B page=L,T,R,B thick=T   the view's client origin on the screen
//   guides N o:p ...                                    the guide table after each click
//   zero X,Y                                            the zero point after each click
//   track X,Y                                           where the cross marks are after each mouse
//                                                       move and click (nil -32767 when erased)
//   state color=.. pat=.. units=.. rulers=.. lock=.. vcolor=.. vpat=.. hcolor=.. hpat=..
//                                                       the ruler's and grid's settings after each click
//   drawn color=.. pat=.. vcolor=.. vpat=.. update=L,T,R,B;...
//                                                       the view painted with these settings, and
//                                                       the rectangles of the region it painted
//   item R T N L,T,R,B / dlg window=L,T,R,B / dialog N  the Rulers and Grids dialog's items on the
//                                                       screen (panel R, type T, number N), its frame;
//                                                       N counts the dialogs opened
//   popup L,T,R,B                                       a pop-up matrix opened there on the screen
//   menuitem N L,T,R,B / menu items=N checked=A,B       the context menu is up: its items on the
//                                                       screen, how many, which are checked
// Delete removes every guide. Escape closes the window and ends the
// program ("bye").
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "cpan.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "laygriddlg.h"
#include "look3d.h"
#include "msgloop.h"
#include "numfmt.h"
#include "rulerdraw.h"
#include "tbxinput.h"
#include "uapp.h"
#include "uwnd.h"
#include "wnd.h"
#include "testframe.h"
#include "testlog.h"
#include "testcpan.h"

namespace {

bool gOpen = true;
class ProgApp : public UApp {};
ProgApp gApp;

// What the test needs to find on the screen while a dialog, a pop-up or a
// menu runs its own loop: polled by a thread timer, which those loops
// dispatch.
cWnd *gLoggedDlg = nullptr;
HWND gLoggedPopup = nullptr, gLoggedMenu = nullptr;
int gDialogs = 0;

void Log_Dialog(cUWnd *w) {
  Log_Dialog_Items(w);
  Log_Line("dialog " + std::to_string(++gDialogs));
}

void Track_Outside();

void CALLBACK Watch_Screen(HWND, UINT, UINT_PTR, DWORD) {
  Track_Outside();
  cWnd *d = Wnd_Of_Hwnd(Wnd_Get_ModalHwnd());
  auto *u = dynamic_cast<cUWnd *>(d);
  if (u && u != gLoggedDlg && u->mHWnd && IsWindowVisible(u->mHWnd)) Log_Dialog(u);
  gLoggedDlg = u ? d : nullptr;
  HWND pop = FindWindowA("PUMatrixWnd", nullptr);
  RECT r{};
  if (pop && pop != gLoggedPopup && IsWindowVisible(pop) && GetWindowRect(pop, &r)) Log_Line("popup " + Rect_Text(r));
  gLoggedPopup = pop;
  HWND menu = FindWindowA("#32768", nullptr);
  if (menu && menu != gLoggedMenu && IsWindowVisible(menu)) {
    auto h = reinterpret_cast<HMENU>(SendMessageA(menu, 0x01E1 /* MN_GETHMENU */, 0, 0));
    int n = h ? GetMenuItemCount(h) : 0;
    if (n <= 0) return;
    std::string checked;
    for (int i = 0; i < n; ++i) {
      if (!GetMenuItemRect(nullptr, h, UINT(i), &r)) return;
      Log_Line("menuitem " + std::to_string(i + 1) + " " + Rect_Text(r));
      if (GetMenuState(h, UINT(i), MF_BYPOSITION) & MF_CHECKED) checked += (checked.empty() ? "" : ",") + std::to_string(i + 1);
    }
    Log_Line("menu items=" + std::to_string(n) + " checked=" + checked);
  }
  gLoggedMenu = menu;
}

class cPageWnd;
cPageWnd *gPage = nullptr;

class cPageWnd : public cWnd {
 public:
  cRuler mRuler;
  cLayGrid mGrid;
  Pt mLoggedTrack{Ruler_Nil, Ruler_Nil};

  void Log_Track() {
    if (mRuler.mTrackPt.x == mLoggedTrack.x && mRuler.mTrackPt.y == mLoggedTrack.y) return;
    mLoggedTrack = mRuler.mTrackPt;
    Log_Line("track " + std::to_string(mLoggedTrack.x) + "," + std::to_string(mLoggedTrack.y));
  }
  // The mouse over the view, as the form editor's page view passes it on.
  void Track(Pt aPt) {
    Wnd_Set_Port();
    Ruler_Track(&mRuler, aPt);
    Log_Track();
  }

  void Log_Guides() {
    std::string s = "guides " + std::to_string(mRuler.mGuides.size());
    for (const RulerGuide &g : mRuler.mGuides) s += " " + std::to_string(g.mOrient) + ":" + std::to_string(g.mPos);
    Log_Line(s);
    Log_Line("zero " + std::to_string(mRuler.mZeroX) + "," + std::to_string(mRuler.mZeroY));
    Log_Line("state color=" + std::to_string(mRuler.mGuideColor) + " pat=" + std::to_string(mRuler.mGuidePat) +
             " units=" + std::to_string(mRuler.mUnits) + " rulers=" + std::to_string(mRuler.mShowRulers) +
             " lock=" + std::to_string(mRuler.mLockGuides) + " vcolor=" + std::to_string(mGrid.mVColor) +
             " vpat=" + std::to_string(mGrid.mVPat) + " hcolor=" + std::to_string(mGrid.mHColor) +
             " hpat=" + std::to_string(mGrid.mHPat));
  }
  void Wnd_Draw_Content() override {
    Look3D_Setup_CurPort(false);
    Gr_Pen_Normal();
    Gr_Set_Color(RGB(255, 255, 255));
    Gr_Paint_Rect(mRuler.mViewRect);
    Gr_Set_Color_Index(0);
    Gr_Frame_Rect(mRuler.mDragRect);
    LayGrid_Draw(mGrid);
    Ruler_Draw(mRuler);
    Ruler_Draw_Guides(mRuler);
    Log_Line("drawn color=" + std::to_string(mRuler.mGuideColor) + " pat=" + std::to_string(mRuler.mGuidePat) +
             " vcolor=" + std::to_string(mGrid.mVColor) + " vpat=" + std::to_string(mGrid.mVPat) +
             " update=" + Update_Text());
  }
  static std::string Update_Text() {
    std::string s;
    Rect r;
    for (int16_t i = 1; wCurUpdateRgn && RectRgn_Get_Rect(wCurUpdateRgn, i, &r); ++i)
      s += (i > 1 ? ";" : "") + Rect_Text(r);
    return s;
  }
  bool Wnd_Click(Pt aPt) override {
    Wnd_Set_Port();
    Ruler_Click(&mRuler, aPt);
    Log_Guides();
    Log_Track();
    return true;
  }
  bool Wnd_Set_Cursor(Pt aPt) override {
    Track(aPt);
    return false;
  }
  bool Wnd_Context_Click(Pt aPt) override {
    Wnd_Set_Port();
    bool taken = Ruler_Context_Click(&mRuler, aPt, this);
    Log_Guides();
    return taken;
  }
  bool Wnd_Do_KeyDown() override {
    if (wKeyCode == VK_DELETE) {   // removes every guide, as the editor's "Remove All Guides"
      Wnd_Set_Port();
      Ruler_Clear_Guides(&mRuler);
      Log_Guides();
      return true;
    }
    if (wKeyCode != VK_ESCAPE) return false;
    Wnd_Close_Cmd();
    return true;
  }
  void Wnd_Will_Close() override {
    gOpen = false;
    gPage = nullptr;
  }
};

// The window hears no mouse moves once the mouse has left it: the marks
// are erased when the mouse is seen outside its client area.
void Track_Outside() {
  if (!gPage || !gPage->mHWnd || Wnd_Get_ModalHwnd() || gPage->mRuler.mTrackPt.x == Ruler_Nil) return;
  if (GetAsyncKeyState(VK_LBUTTON) & 0x8000) return;   // a press tracks the mouse itself
  POINT p{};
  RECT client{};
  if (!GetCursorPos(&p) || !ScreenToClient(gPage->mHWnd, &p) || !GetClientRect(gPage->mHWnd, &client)) return;
  if (PtInRect(&client, p)) return;
  gPage->Track(Pt{int16_t(p.x), int16_t(p.y)});
}

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Pnl_Install();
  Test_Start_Frame();
  NumFmt_Set_Dflt_Syms();
  auto *w = static_cast<cPageWnd *>(
      Wnd_New(new cPageWnd, WndKind_Captioned, WndStyle_NoOwner, Rect{100, 100, 620, 520}, 0, 0));
  if (!w) return 3;
  cStr title("Ruler Test");
  w->Wnd_Set_Title(&title);
  const Rect view{0, 0, 520, 420}, page{40, 40, 500, 400};
  w->mRuler.mOrgX = page.left;
  w->mRuler.mOrgY = page.top;
  w->mRuler.Ruler_Set_ViewRect(view);
  w->mRuler.Ruler_Set_DragRect(page);
  w->mRuler.Ruler_Set_Zero(0, 0);   // the scales count from the page's corner
  w->mRuler.mGrid = &w->mGrid;
  w->mGrid.LayGrid_Set_Rects(page, page);
  w->mGrid.mSnap = 0;
  Wnd_Create(w);
  if (!w->mHWnd) return 4;
  gPage = w;
  POINT origin{0, 0};
  ClientToScreen(w->mHWnd, &origin);
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) + " view=" + Rect_Text(view) +
           " page=" + Rect_Text(page) + " thick=" + std::to_string(w->mRuler.mThick));
  w->Log_Guides();
  SetTimer(nullptr, 0, 100, Watch_Screen);
  while (gOpen && UApp_Do_Msg(true)) {
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}

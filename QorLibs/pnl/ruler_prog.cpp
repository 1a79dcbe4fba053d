// A page view with rulers and a layout grid, for tests that drive it as a
// user would. The log named by the argument gets:
//   ready origin=X,Y view=L,T,R,B page=L,T,R,B thick=T   the view's client origin on the screen
//   guides N o:p ...                                    the guide table after each click
//   zero X,Y                                            the zero point after each click
// Escape closes the window and ends the program ("bye").
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "look3d.h"
#include "msgloop.h"
#include "rulerdraw.h"
#include "tbxinput.h"
#include "uapp.h"
#include "wnd.h"
#include "testframe.h"

namespace {

FILE *gLog = nullptr;
bool gOpen = true;
class ProgApp : public UApp {};
ProgApp gApp;

void Log_Line(const std::string &aLine) {
  if (!gLog) return;
  fprintf(gLog, "%s\n", aLine.c_str());
  fflush(gLog);
}

std::string Rect_Text(const Rect &r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

class cPageWnd : public cWnd {
 public:
  cRuler mRuler;
  cLayGrid mGrid;

  void Log_Guides() {
    std::string s = "guides " + std::to_string(mRuler.mGuides.size());
    for (const RulerGuide &g : mRuler.mGuides) s += " " + std::to_string(g.mOrient) + ":" + std::to_string(g.mPos);
    Log_Line(s);
    Log_Line("zero " + std::to_string(mRuler.mZeroX) + "," + std::to_string(mRuler.mZeroY));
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
  }
  bool Wnd_Click(Pt aPt) override {
    Wnd_Set_Port();
    Ruler_Click(&mRuler, aPt);
    Log_Guides();
    return true;
  }
  bool Wnd_Do_KeyDown() override {
    if (wKeyCode != VK_ESCAPE) return false;
    Wnd_Close_Cmd();
    return true;
  }
  void Wnd_Will_Close() override { gOpen = false; }
};

}  // namespace

int main(int argc, char **argv) {
  gLog = argc > 1 ? fopen(argv[1], "wb") : stdout;
  UApp_Install(&gApp);
  Test_Start_Frame();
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
  POINT origin{0, 0};
  ClientToScreen(w->mHWnd, &origin);
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) + " view=" + Rect_Text(view) +
           " page=" + Rect_Text(page) + " thick=" + std::to_string(w->mRuler.mThick));
  w->Log_Guides();
  while (gOpen && UApp_Do_Msg(true)) {
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  if (gLog && gLog != stdout) fclose(gLog);
  return 0;
}

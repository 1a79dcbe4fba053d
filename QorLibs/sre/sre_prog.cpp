// A window showing the sample report (60 tasks, 120 days of schedule) in a
// report view, for tests that drive it as a user would, and a second small
// window that can take the focus from it. The log named by the argument gets:
//   geom origin=X,Y client=W,H vbar=L,T,R,B hbar=L,T,R,B lines=L,T,R,B
//        scrl=L,T,R,B edge=X,Y band=F,L cell=X,Y vvis=N hvis=N
//     the window's client origin on the screen and the view's parts, a point
//     in the middle of the first column-edge band in the heading (from F to L)
//     and a point well inside a cell of the locked column (clear of the
//     lines' edges); again whenever one of them changes
//   state vpos=V hpos=H line=L/O col=C/O kind=K sel=S focus=F cursor=C
//         click=K active=A walk=ok|bad hthumb=X,Y frame=X,Y
//     whenever it changes: the bars' positions, the origins, the kind of the
//     first scrolling column (1 report, 2 schedule), the selection type, the
//     highlight shown, the last cursor set and click kind, and whether the
//     origins agree with a pixel walk from line 1 and column 2 to the bars'
//     positions, the middle of the horizontal bar's thumb, and a point on the
//     highlight's frame of the first selected cell (-1,-1 without one)
//   press K, clicked K
//     a click of hit kind K starts and ends
// F5 selects the cells of the first two columns of the second line shown; F9 closes the window and ends the program
// ("bye").
#include <windows.h>

#include <string>

#include "appwnd.h"
#include "grport.h"
#include "msgloop.h"
#include "sre.h"
#include "sre_testkit.h"
#include "sresbar.h"
#include "te.h"
#include "tbxinput.h"
#include "testframe.h"
#include "testlog.h"
#include "uapp.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

bool gOpen = true;
class ProgApp : public UApp {};
ProgApp gApp;

std::string State(class cProgSRE *v);
std::string gLastState;

void Log_State(cProgSRE *v) {
  std::string s = State(v);
  if (s != gLastState) Log_Line(s);
  gLastState = s;
}

class cProgSRE : public cSRE {
 public:
  // Logged while a bar tracks the mouse too, so that a test sees each step.
  void SRE_Bar_Scrolled(int16_t aOrient, int32_t aDelta) override {
    cSRE::SRE_Bar_Scrolled(aOrient, aDelta);
    Log_State(this);
  }
  // A click's hit kind when it starts and when it ends.
  void SRE_Do_Click(Pt aPt, const HitRec &aRec) override {
    Log_Line("press " + std::to_string(aRec.Type));
    cSRE::SRE_Do_Click(aPt, aRec);
    Log_Line("clicked " + std::to_string(aRec.Type));
  }
  // The origins from the bars' positions by walking every pixel's line and
  // column from the start, as a check of the views' walks.
  bool Walk_Agrees() {
    int64_t y = 0;
    for (int32_t l = 1; l < LineOrigin; ++l) y += SRE_Get_LineHth(l);
    if (y + LineOffset != VBarPos) return false;
    return SRE_Col_Pos(ColOrigin) + ColOffset == HBarPos;
  }
  // A height at aX, from 30 below the lines' top, well inside a cell: the
  // middle of the first run 5 high that the I-beam is chosen over, which
  // lies clear of the lines' edges wherever the scrolling has left them.
  int16_t Cell_Y(int16_t aX) {
    int16_t run = 0;
    for (int16_t y = int16_t(LinesRect.top + 30); y < LinesRect.bottom; ++y) {
      HitRec rec;
      int32_t cursor;
      bool cell = SRE_Hit_Test(Pt{aX, y}, 1, 0, false, &rec, &cursor) && cursor == Cur_IBeam;
      run = cell ? int16_t(run + 1) : 0;
      if (run == 5) return int16_t(y - 2);
    }
    return int16_t(LinesRect.top + 30);
  }
  // The first point of a row whose hit is of a kind; -1 when none.
  int16_t Find_Hit_X(int16_t aY, int16_t aKind) {
    for (int16_t x = ViewRect.left; x < ViewRect.right; ++x) {
      HitRec rec;
      int32_t cursor;
      if (SRE_Hit_Test(Pt{x, aY}, 1, 0, false, &rec, &cursor) && rec.Type == aKind) return x;
    }
    return -1;
  }
};

class cReportWnd : public cUWnd {
 public:
  cProgSRE *mView = nullptr;
  bool Wnd_Do_KeyDown() override {
    if (wKeyCode == VK_F9) {
      Wnd_Close_Cmd();
      return true;
    }
    if (wKeyCode == VK_F5 && mView) {
      int32_t line = mView->vView.Lines.TopLine + 1;
      mView->SRE_Select(6, true, true, SRE_Make_LineCol(line, 2));
      mView->SRE_Select(6, true, true, SRE_Make_LineCol(line, 1));
      return true;
    }
    return cUWnd::Wnd_Do_KeyDown();
  }
  void Wnd_Will_Close() override {
    cUWnd::Wnd_Will_Close();
    gOpen = false;
  }
};

std::string Geom(cReportWnd *w, cProgSRE *v) {
  POINT origin{0, 0};
  ClientToScreen(w->mHWnd, &origin);
  RECT c;
  GetClientRect(w->mHWnd, &c);
  int32_t vv, vt, hv, ht;
  v->SRE_Get_SBar_Sizes(&vv, &vt, &hv, &ht);
  int16_t ey = int16_t(v->HdgRect[0].top + 10), cy = v->Cell_Y(int16_t(v->ColRect[0].left + 30));
  int16_t ex = v->Find_Hit_X(ey, Hit_Col_Edge), ex2 = ex;
  HitRec rec;
  int32_t cursor;
  while (ex >= 0 && v->SRE_Hit_Test(Pt{int16_t(ex2 + 1), ey}, 1, 0, false, &rec, &cursor) && rec.Type == Hit_Col_Edge)
    ++ex2;
  int16_t cx = int16_t(v->ColRect[0].left + 30);   // the locked Task column
  return "geom origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) +
         " client=" + std::to_string(c.right) + "," + std::to_string(c.bottom) +
         " vbar=" + Rect_Text(v->VSBar->SBar_Get_Rect()) + " hbar=" + Rect_Text(v->HSBar->SBar_Get_Rect()) +
         " lines=" + Rect_Text(v->LinesRect) + " scrl=" + Rect_Text(v->ColRect[1]) + " edge=" +
         std::to_string(ex >= 0 ? (ex + ex2) / 2 : -1) + "," + std::to_string(ey) + " band=" + std::to_string(ex) + "," +
         std::to_string(ex2) + " cell=" + std::to_string(cx) + "," +
         std::to_string(cy) + " vvis=" + std::to_string(vv) + " hvis=" + std::to_string(hv);
}

std::string State(cProgSRE *v) {
  SBarParts parts;
  v->HSBar->SBar_Calc_Parts(&parts);
  const Rect &t = parts.mPart[SBarPart_Thumb];
  std::string frame = "-1,-1";
  if (v->SRE_Num_Sel()) {
    SelEntry e = v->SRE_Get_Sel(1);
    Rect r = v->SRE_Get_Sel_Rect(6, 0, e.LineNum, e.ColNum, 0, Rect{}, true, true, false);
    frame = std::to_string(r.left + 1) + "," + std::to_string((r.top + r.bottom) / 2);
  }
  int32_t num = 0;
  int16_t kind = v->Rpt->SRpt_Get_ColKind(v->ColOrigin, &num);
  return "state vpos=" + std::to_string(v->VBarPos) + " hpos=" + std::to_string(v->HBarPos) + " line=" + std::to_string(v->LineOrigin) + "/" +
         std::to_string(v->LineOffset) + " col=" + std::to_string(v->ColOrigin) + "/" + std::to_string(v->ColOffset) +
         " kind=" + std::to_string(kind) + " sel=" + std::to_string(v->SelType) +
         " focus=" + std::to_string(v->SelFocus ? 1 : 0) + " cursor=" + std::to_string(v->LastCursor) +
         " click=" + std::to_string(v->LastClickKind) + " active=" + std::to_string(v->mActive) + " walk=" + (v->Walk_Agrees() ? "ok" : "bad") +
         " hthumb=" + std::to_string((t.left + t.right) / 2) + "," + std::to_string((t.top + t.bottom) / 2) +
         " frame=" + frame;
}

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Test_Start_Windows();
  TE_Win_Init();
  SRpt_Register_Makers();
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();
  cDB *db = Cal_Sample_DB(57);
  cStr name("Schedule");
  cSRpt *rpt = SRpt_Finish_New(new cSRpt, &name, db, kTasks);
  if (!rpt) return 2;
  Fix_Sample_Rpt(rpt, db, 60, 120);
  rpt->ShadePat = 22;
  rpt->ShadeAllNonWork = 1;
  rpt->ShowCurDate = 1;
  auto *w = static_cast<cReportWnd *>(
      Wnd_New(new cReportWnd, WndKind_Captioned, WndStyle_NoOwner | WndStyle_Sizing, Rect{60, 60, 700, 480}, 0, 0));
  if (!w) return 3;
  cStr title("Report Test");
  w->Wnd_Set_Title(&title);
  auto *view = static_cast<cProgSRE *>(SRE_New(new cProgSRE, Rect{0, 0, 0, 0}, db, rpt, 1));
  if (!view || !w->UWnd_Insert_Util(view, 1, 0)) return 4;
  view->Util_Set_Wnd(w);
  w->mView = view;
  auto *other = static_cast<cUWnd *>(
      Wnd_New(new cUWnd, WndKind_Captioned, WndStyle_NoOwner, Rect{720, 60, 920, 200}, 0, 0));
  cStr otherTitle("Other Window");
  if (other) other->Wnd_Set_Title(&otherTitle);
  if (other) Wnd_Create(other);
  Wnd_Create(w);
  if (!w->mHWnd || !view->VSBar || !view->HSBar) return 5;
  SetForegroundWindow(w->mHWnd);
  std::string lastGeom;
  while (gOpen && UApp_Do_Msg(true)) {
    if (!gOpen) break;
    std::string g = Geom(w, view);
    if (g != lastGeom) Log_Line(g);
    if (lastGeom.empty()) Log_Line("ready");
    Log_State(view);
    lastGeom = g;
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}

// The panel layer's test dialog for tests that drive it as a user would:
// the two-page dialog PnlTest_ResID of the test module, run modally three times through
// the framework's own message loop. Its panels write to the log named by
// the first argument:
//   item U T N L,T,R,B          an item's rectangle on the screen (utility ResID U, type T, number N)
//   dlg window=L,T,R,B          the dialog's window rectangle
//   ready R                     run R's dialog is up
//   focus U N                   edit text N of utility U took the focus
//   changed U N TEXT            its text changed (typing, stepping)
//   vdate U N TEXT ok=B         the leave check of an edit text
//   page P                      the page shown
//   edit U T N [first=F]        the notification of a click or key (an edit text's bar: its first line)
//   drag U N first=F            a selection drag in edit text N scrolled it: its first line
//   celltext U N C              the text of matrix cell C was asked for (drawing it)
//   apply ok=B name=TEXT qty=TEXT bold=S under=S size=S colour=C note=TEXT
//   balloon B                   the balloon-help button left the help bubbles on (1) or off (0)
//   result R                    the button that ended the run
//   bubbles B                   the help bubbles once the run's dialog is gone
//   ready tip                   the resource library's one-time tip is up (after the three runs)
//   bye
#include <windows.h>

#include <cstdio>
#include <string>

#include "applog.h"
#include "appwnd.h"
#include "grtext.h"
#include "look3d.h"
#include "teinfo.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "pnltestlists.h"
#include "tbxinput.h"
#include "te.h"
#include "terec.h"
#include "testlog.h"
#include "uapp.h"
#include "testframe.h"
#include "testcpan.h"
#include "zeppelin.h"
#include "zeppelinwnd.h"

namespace {
int gRun = 0;

// Line breaks show as '/', so that a text stays on its log line.
std::string Text(const cStr &s) {
  std::string t;
  for (int32_t i = 0; i < s.mLen; ++i) {
    char c = static_cast<char>(s.Str_Get_Char(i));
    t += c == '\r' || c == '\n' ? '/' : c;
  }
  return t;
}

class TestApp : public UApp {};
TestApp gApp;

// A page: logs focus, changes, leave checks and notifications; the
// quantity (edit text 2 of page 1) must lie between 1 and 100.
TETrackProc gPanelTrack = nullptr;   // what the panel gave its field's editor

// A selection drag step as the panel's field would take it, said when it scrolled.
bool Logged_Track(TERec *aRec, bool *aScrolled) {
  const bool go = gPanelTrack ? gPanelTrack(aRec, aScrolled) : true;
  cCPan *p = dynamic_cast<cCPan *>(CurUtil);
  if (*aScrolled && p && p->mTE && p->mTE->mRec == aRec)
    Log_Line("drag " + std::to_string(p->mResID) + " " + std::to_string(p->mFocusEText) +
             " first=" + std::to_string(p->mItems.Item_I16(CtlType_EText, p->mFocusEText, ETextOff_FirstLine)));
  return go;
}

class cTestPage : public cCPan {
 public:
  cTE *CPan_Open_EText(int16_t aNum, int32_t aStart, int32_t aEnd, bool aOneShot) override {
    cTE *te = cCPan::CPan_Open_EText(aNum, aStart, aEnd, aOneShot);
    if (te && !aOneShot) {
      gPanelTrack = te->mRec->mTrackProc;
      te->TE_Set_Track_Proc(Logged_Track);
    }
    return te;
  }
  void CPan_Set_Focus_EText(int16_t aNum, int32_t aStart, int32_t aEnd) override {
    cCPan::CPan_Set_Focus_EText(aNum, aStart, aEnd);
    if (aNum) Log_Line("focus " + std::to_string(mResID) + " " + std::to_string(aNum));
  }
  void CPan_EText_Changed(int16_t aNum) override {
    cStr t;
    CPan_Get_EText(aNum, &t);
    Log_Line("changed " + std::to_string(mResID) + " " + std::to_string(aNum) + " " + Text(t));
  }
  bool CPan_VDate_EText(int16_t aNum) override {
    cStr t;
    CPan_Get_EText(aNum, &t);
    bool ok = true;
    if (mResID == PnlTest_Page1_ResID && aNum == 2) {
      int32_t v = t.Str_Get_Long();
      ok = !t.Str_Is_Empty() && v >= 1 && v <= 100;
    }
    Log_Line("vdate " + std::to_string(mResID) + " " + std::to_string(aNum) + " " + Text(t) + " ok=" + std::to_string(ok));
    return ok;
  }
  // Cells are drawn through here, in the closed box and in the open matrix.
  void CPan_Get_Custom_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override {
    aOut->Str_Clear();
    Log_Line("celltext " + std::to_string(mResID) + " " + std::to_string(aNum) + " " + std::to_string(aCell));
  }
  void CPan_Edit(int16_t aType, int16_t aNum) override {
    std::string line = "edit " + std::to_string(mResID) + " " + std::to_string(aType) + " " + std::to_string(aNum);
    if (aType == CtlType_ETextBar) line += " first=" + std::to_string(mItems.Item_I16(CtlType_EText, aNum, ETextOff_FirstLine));
    Log_Line(line);
  }
};

cTestPage *gPage1 = nullptr, *gPage2 = nullptr;

std::string Field(cTestPage *p, int16_t n) {
  cStr t;
  p->CPan_Get_EText(n, &t);
  return Text(t);
}

class cTestDlg : public cPnlCPan {
 public:
  bool PnlCPan_Apply() override {
    bool ok = PnlCPan_VDate_Alert(0);
    int16_t size = 0;
    for (int16_t n = 1; n <= 3; ++n)
      if (gPage2->CPan_Is_Checked(CtlType_RButt, n)) size = n;
    Log_Line("apply ok=" + std::to_string(ok) + " name=" + Field(gPage1, 1) + " qty=" + Field(gPage1, 2) +
             " bold=" + std::to_string(gPage1->CPan_Get_Check_State(CtlType_Check, 1)) +
             " under=" + std::to_string(gPage1->CPan_Get_Check_State(CtlType_Check, 2)) + " size=" + std::to_string(size) +
             " colour=" + std::to_string(gPage2->CPan_Get_PUMatrix_Value(1)) + " note=" + Field(gPage2, 1));
    return ok;
  }
  // The balloon-help button says where it left the help bubbles.
  void CPan_Edit(int16_t aType, int16_t aNum) override {
    cPnlCPan::CPan_Edit(aType, aNum);
    if (aType == CtlType_PunchB && aNum == PnlPunch_Balloon)
      Log_Line("balloon " + std::to_string(wBubble && wBubble->Zeppelin_Is_Enabled()));
  }
  bool PnlCPan_Show_Page() override {
    Log_Line("page " + std::to_string(mPnlNum));
    return cPnlCPan::PnlCPan_Show_Page();
  }
};

// The one-time tip of the resource library (4080): its text supplied here,
// its check box, OK by Return.
class cTipPan : public cCPan {
 public:
  // The tip's text is the panel's own drawing, over its controls.
  void Util_Draw_Content() override {
    cCPan::Util_Draw_Content();
    cStr text("Field values typed into a report are checked when you leave the field; "
              "a value the field cannot hold is refused there.");
    TInfo t = TInfo_Make(-12, 9, 0, -1, NilLong, 0);
    EInfo e = EInfo_Make(t, 1, 1, 0, 0, true, false, TE_Screen_Measure());
    Look3D_Set_Role(Look3DRole_FaceText);
    Rect r{int16_t(mRect.left + 16), int16_t(mRect.top + 16), int16_t(mRect.right - 16), int16_t(mRect.top + 100)};
    TE_Draw_Text(t, e, r, r, &text, false);
  }
  void CPan_Edit(int16_t aType, int16_t aNum) override {
    Log_Line("edit " + std::to_string(mResID) + " " + std::to_string(aType) + " " + std::to_string(aNum) +
             " check=" + std::to_string(CPan_Get_Check_State(CtlType_Check, 1)));
    cCPan::CPan_Edit(aType, aNum);
  }
};

int Run_Tip() {
  cCPan *tip = new cTipPan;
  cUWnd *w = PnlDlg_Open(4080, &tip, 1, 0);
  if (!w) {
    Log_Line("no tip");
    return -1;
  }
  Log_Dialog_Items(w);
  Log_Line("ready tip");
  wModalResult = 0;
  Wnd_Run_Modal(w);
  int16_t result = wModalResult;
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  Log_Line("result " + std::to_string(result));
  return result;
}

int Run_Once() {
  ++gRun;
  cTestDlg *dlg = new cTestDlg;
  gPage1 = new cTestPage;
  gPage2 = new cTestPage;
  cCPan *panels[3] = {dlg, gPage1, gPage2};
  cUWnd *w = PnlDlg_Open(PnlTest_ResID, panels, 3, 1);
  if (!w) {
    Log_Line("no dialog");
    return -1;
  }
  Log_Dialog_Items(w);
  Log_Line("ready " + std::to_string(gRun));
  wModalResult = 0;
  Wnd_Run_Modal(w);
  int16_t result = wModalResult;
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  gPage1 = gPage2 = nullptr;
  Log_Line("result " + std::to_string(result));
  Log_Line("bubbles " + std::to_string(wBubble && wBubble->Zeppelin_Is_Enabled()));
  return result;
}
}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  // The framework's own traces (the matrix's results among them) go to a
  // second log beside the first.
  Log_Open_Trace(argc, argv);
  UApp_Install(&gApp);
  Pnl_Install();
  Test_Start_Frame();
  Zeppelin_Init();   // the help bubbles the balloon-help button turns on and off
  Run_Once();
  Run_Once();
  Run_Once();
  Run_Tip();
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}

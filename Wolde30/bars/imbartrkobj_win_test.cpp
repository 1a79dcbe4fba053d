// Bar drags in a real report view window under Wine, the mouse given by the
// test (its position over time and when the button comes up): the finish
// dragged three days on, the body moved, a release where the press began,
// a press that trembles within the drag threshold, a drag past the pane's
// right edge that scrolls the view, and the window left as it was once the
// outline is hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "appwnd.h"
#include "gr_testutil.h"
#include "imbartrkobj.h"
#include "imbarview.h"
#include "imfld_testkit.h"
#include "imsre.h"
#include "imsrpt.h"
#include "msgloop.h"
#include "sre.h"
#include "tbxinput.h"
#include "te.h"
#include "uwnd.h"

namespace {

constexpr uint16_t ImbartrkobjWin_C = GrBar_NoFld;
constexpr int32_t ImbartrkobjWin_D0 = 1000;

class BarApp : public UApp {};
BarApp gBarApp;

std::vector<uint32_t> Window_Pixels(HWND aWnd);

struct Mouse {
  uint32_t mNow = 0, mUpAt = 0;
  std::function<Pt(uint32_t)> mWhere;
  HWND mWnd = nullptr;
  std::vector<uint32_t> mMidway;   // the window halfway through the drag
} gMouse;

bool Fake_Down() { return gMouse.mNow < gMouse.mUpAt; }
void Fake_Pos(Pt *aPt) {
  Pt p = gMouse.mWhere(gMouse.mNow);
  POINT q{p.x, p.y};
  ClientToScreen(gMouse.mWnd, &q);
  *aPt = Pt{int16_t(q.x), int16_t(q.y)};
}
void Fake_Wait(int32_t aTicks) {
  if (gMouse.mNow < 30 && gMouse.mNow + uint32_t(aTicks) >= 30) gMouse.mMidway = Window_Pixels(gMouse.mWnd);
  gMouse.mNow += uint32_t(aTicks);
}
const TbxMouseSource kImbartrkobjWinFake{Fake_Down, Fake_Pos, Fake_Wait};

void ImbartrkobjWin_Pump() {
  while (UApp_Do_Msg(false)) {
  }
}

std::vector<uint32_t> Window_Pixels(HWND aWnd) {
  RECT cr;
  GetClientRect(aWnd, &cr);
  Canvas c(cr.right, cr.bottom, false);
  HDC dc = GetDC(aWnd);
  BitBlt(c.mDC, 0, 0, cr.right, cr.bottom, dc, 0, 0, SRCCOPY);
  ReleaseDC(aWnd, dc);
  return Pixels(c);
}

// Keeps a picture among the test's outputs (the working folder).
void Save_PPM(const std::vector<uint32_t> &aPix, int aW, int aH, const char *aName) {
  FILE *f = fopen(aName, "wb");
  if (!f) return;
  fprintf(f, "P6\n%d %d\n255\n", aW, aH);
  for (uint32_t p : aPix) {
    unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                            static_cast<unsigned char>(p)};
    fwrite(rgb, 1, 3, f);
  }
  fclose(f);
}

// Record 1 runs from D0 + 2 8:00 to D0 + 5 17:00; days of 24 pixels; 12
// days in the pane.
struct BarWnd {
  cTestIMDB *mDB = Test_IMDB();
  cIMSRpt *mRpt = nullptr;
  cUWnd *mWnd = nullptr;
  cSRE *mView = nullptr;
  uint16_t mStart = 0, mFinish = 0;

  bool mAppView = false;

  // aAppView: the application's own report view, which draws the bars and
  // hands a press on one to the drag; otherwise the framework's view.
  explicit BarWnd(bool aAppView = false) : mAppView(aAppView) {
    GrBarShape_Init_Table();
    mStart = Add_Fld(mDB, 1, FldType_Date, "Start")->mFldID;
    mFinish = Add_Fld(mDB, 1, FldType_Date, "Finish")->mFldID;
    New_Rec(mDB, 1);
    RowSet one(mDB, 1, 1);
    one.Put_Date(mStart, ImbartrkobjWin_D0 + 2);
    one.Put_Date(mFinish, ImbartrkobjWin_D0 + 5);
    one.Save();
    mRpt = IMSRpt_New(mDB, 1);
    for (int i = 0; i < 2; ++i) {
      ColRec c = {};
      c.FileID = 1;
      c.ColWth = 50;
      mRpt->SRpt_Add_Col(c, NilLong + 1);
    }
    mRpt->SchdlBeforeRptCol = 2;
    mRpt->NumSchdlCols = 60;
    mRpt->BaseUnits = 2;
    mRpt->UnitWth[2] = 24;
    mRpt->NumLLckCols = 1;
    mRpt->SchdlStart = DateTime{ImbartrkobjWin_D0, 0};
    mRpt->SRpt_Schdl_Changed();
    mRpt->DefLineHth = 40;
    mRpt->BarRowHth = 20;
    mRpt->RecDisTbl->VLT_Insert_Value(1, 1);
    mRpt->TotHthLines = 40;
    mRpt->GenFlags |= GenOff;
    IMSRpt_Make_BarDefTbl(mRpt);
    GrBarLine def;
    GrBarLine_Clear(&def);
    def.GraphLine = 1;
    def.Start = GrBarPoint{1, mStart, ImbartrkobjWin_C, 1, 0, 0, nullptr, NilLong, 480, 0};
    def.Finish = GrBarPoint{1, mFinish, ImbartrkobjWin_C, 1, 0, 0, nullptr, NilLong, 1020, 0};
    if (aAppView) {
      uint16_t name = Add_Fld(mDB, 1, FldType_Text, "Name")->mFldID;
      RowSet r(mDB, 1, 1);
      r.Put(name, "Done");
      r.Save();
      def.Finish.LabelFile = 1;
      def.Finish.LabelFld = name;
    }
    mRpt->BarDefTbl->GrBarLineTL_Insert_New(def, 0);
    IMSRpt_Set_CurBarDef(mRpt, 1);
    mWnd = static_cast<cUWnd *>(Wnd_New(new cUWnd, WndKind_Captioned, WndStyle_NoOwner, Rect{40, 40, 440, 240}, 0, 0));
    mWnd->mDisposeOnClose = 0;
    if (aAppView) IMBarView_Install();   // as the program does with its document windows
    mView = SRE_New(aAppView ? new cIMSRE : SRpt_New_SRE(mRpt), Rect{0, 0, 0, 0}, mDB, mRpt, 7);
    mWnd->UWnd_Insert_Util(mView, 7, 0);
    mView->Util_Set_Wnd(mWnd);
    Wnd_Create(mWnd);
    ImbartrkobjWin_Pump();
    gMouse = Mouse{};
    gMouse.mWnd = mWnd->mHWnd;
    Tbx_Install_Mouse(&kImbartrkobjWinFake);
  }
  ~BarWnd() {
    Tbx_Install_Mouse(nullptr);
    Wnd_Close(mWnd);
    Disp_Obj(mWnd);   // the window disposes its view
    Disp_Obj(mDB);    // the database its reports
  }
  GrBarDraw Bar() {
    GrBarDraw d;
    IMSRE_Fill_Bar_Draw(mView, 1, 1, 1, NilShort, &d);
    return d;
  }
  int32_t Day(uint16_t aFld) {
    RowSet r(mDB, 1, 1);
    return r.Long(aFld) - ImbartrkobjWin_D0;
  }
  // Presses at aPress, moves by aDX over 20 ticks, holds, releases.
  int16_t Drag(Pt aPress, int16_t aDX) {
    return Drag_Along(aPress, [aPress, aDX](uint32_t t) {
      int32_t step = t >= 20 ? aDX : aDX * int32_t(t) / 20;
      return Pt{static_cast<int16_t>(aPress.x + step), aPress.y};
    });
  }
  // Presses at aPress, the mouse at aWhere(tick) until tick 40.
  int16_t Drag_Along(Pt aPress, std::function<Pt(uint32_t)> aWhere) {
    gMouse.mNow = 0;
    gMouse.mUpAt = 40;
    gMouse.mWhere = std::move(aWhere);
    HitRec rec = {};
    int32_t cursor = 0;
    if (!IMSRE_Bar_Hit(mView, aPress, &rec, &cursor)) return -1;
    return IMSRE_Track_Bar(mView, aPress, IMSRE_Bar_Hit_Of(rec));
  }
};

class BarDrag : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    UApp_Install(&gBarApp);
    UApp_Detect_OS();
    UApp_Register_Classes();
    Gr_Init_Screen_Res();
    Toolbox_Init();
    TE_Win_Init();
    if (!wMainWnd) UApp_Create_Frame(SW_SHOWNOACTIVATE);
  }
  void SetUp() override {
    UApp_Install(&gBarApp);
    Wnd_Install_Objects();
    Util_Install_KeyRoute();
    CurUtil = nullptr;
    ImbartrkobjWin_Pump();
  }
  void TearDown() override {
    Gr_Release_Port();
    ImbartrkobjWin_Pump();
  }
};

TEST_F(BarDrag, FinishThreeDaysOnAndNothingLeftOnScreen) {
  BarWnd w;
  GrBarDraw d = w.Bar();
  ASSERT_NE(d.FinishX, NilShort);
  std::vector<uint32_t> before = Window_Pixels(w.mWnd->mHWnd);
  EXPECT_EQ(w.Drag(Pt{d.FinishX, d.CenterY}, 3 * 24 - 2), 1);
  // Halfway the outline showed, inverted, where the finish had got to;
  // the outline is gone after release, the row only marked for drawing.
  RECT cr;
  GetClientRect(w.mWnd->mHWnd, &cr);
  ASSERT_EQ(gMouse.mMidway.size(), before.size());
  int changed = 0, beyond = 0;
  for (size_t i = 0; i < before.size(); ++i)
    if (gMouse.mMidway[i] != before[i]) {
      ++changed;
      beyond += int(i % cr.right) > d.FinishX + 3 * 24 - 8;
    }
  EXPECT_GT(changed, 20);
  EXPECT_GT(beyond, 5);
  Save_PPM(gMouse.mMidway, cr.right, cr.bottom, "bar_drag_midway.ppm");
  EXPECT_EQ(Window_Pixels(w.mWnd->mHWnd), before);
  EXPECT_EQ(w.Day(w.mStart), 2);
  EXPECT_EQ(w.Day(w.mFinish), 8);
  ImbartrkobjWin_Pump();
  EXPECT_EQ(w.Bar().FinishX, d.FinishX + 3 * 24);
}

TEST_F(BarDrag, BodyMovesBothAndReleaseWhereItBeganWritesNothing) {
  BarWnd w;
  GrBarDraw d = w.Bar();
  EXPECT_EQ(w.Drag(Pt{static_cast<int16_t>(d.StartX + 30), d.CenterY}, -2 * 24 + 3), 2);
  EXPECT_EQ(w.Day(w.mStart), 0);
  EXPECT_EQ(w.Day(w.mFinish), 3);
  d = w.Bar();
  EXPECT_EQ(w.Drag(Pt{d.FinishX, d.CenterY}, 0), 0);
  EXPECT_EQ(w.Day(w.mFinish), 3);
}

// A press whose mouse trembles within the drag threshold is a click: while
// the button is down the window shows no outline, and nothing is written.
TEST_F(BarDrag, TremblingPressDrawsAndWritesNothing) {
  BarWnd w;
  GrBarDraw d = w.Bar();
  ASSERT_GE(GetSystemMetrics(SM_CXDRAG), 2);
  std::vector<uint32_t> before = Window_Pixels(w.mWnd->mHWnd);
  for (int16_t x : {d.StartX, static_cast<int16_t>((d.StartX + d.FinishX) / 2), d.FinishX}) {
    const Pt press{x, d.CenterY};
    EXPECT_EQ(w.Drag_Along(press,
                           [press](uint32_t t) {
                             static const int16_t kDX[] = {0, 2, -2, 1, -1, 2, 2, 2};
                             return Pt{static_cast<int16_t>(press.x + kDX[(t / 5) % 8]), press.y};
                           }),
              0)
        << x;
    EXPECT_EQ(gMouse.mMidway, before) << "an outline at " << x;
  }
  EXPECT_EQ(w.Day(w.mStart), 2);
  EXPECT_EQ(w.Day(w.mFinish), 5);
}

TEST_F(BarDrag, PastTheRightEdgeTheViewScrolls) {
  BarWnd w;
  GrBarDraw d = w.Bar();
  int32_t bar = w.mView->HBarPos;
  int16_t right = w.mView->SchdlRect[1].right;
  ASSERT_GT(right, d.FinishX);
  EXPECT_EQ(w.Drag(Pt{d.FinishX, d.CenterY}, static_cast<int16_t>(right + 30 - d.FinishX)), 1);
  EXPECT_GT(w.mView->HBarPos, bar);
  // The finish lies beyond the days the pane showed at the press.
  EXPECT_GT(w.Day(w.mFinish), 5 + (right - d.FinishX) / 24);
}

TEST_F(BarDrag, NoDragWithTheGeneratorOn) {
  BarWnd w;
  w.mRpt->GenFlags &= static_cast<uint16_t>(~GenOff);
  GrBarDraw d = w.Bar();
  EXPECT_EQ(w.Drag(Pt{d.FinishX, d.CenterY}, 3 * 24), -1);
  EXPECT_EQ(w.Day(w.mFinish), 5);
}

// The application's view draws the bar (its body where the empty row below
// shows background) and its finish label, its hover shows the drag cursors,
// and a press on the finish edge through the view's own click drags it.
TEST_F(BarDrag, TheAppViewDrawsBarsAndItsPressDrags) {
  BarWnd w(true);
  HWND h = w.mWnd->mHWnd;
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  ImbartrkobjWin_Pump();
  GrBarDraw d = w.Bar();
  ASSERT_NE(d.StartX, NilShort);
  ASSERT_NE(d.FinishX, NilShort);
  RECT cr;
  GetClientRect(h, &cr);
  std::vector<uint32_t> pix = Window_Pixels(h);
  Save_PPM(pix, cr.right, cr.bottom, "bar_in_app_view.ppm");
  auto at = [&](int x, int y) { return pix[size_t(y) * size_t(cr.right) + size_t(x)]; };
  const int mid = (d.StartX + d.FinishX) / 2;
  EXPECT_NE(at(mid, d.CenterY), at(mid, d.CenterY + 20));
  // The label's ink lies to the right of the finish shape.
  int ink = 0;
  for (int y = d.CenterY - 8; y <= d.CenterY + 8; ++y)
    for (int x = d.FinishX + 8; x < std::min<int>(d.FinishX + 80, cr.right); ++x) ink += at(x, y) != at(x, d.CenterY + 20);
  EXPECT_GT(ink, 10);
  // Hovering shows the drag's cursor on the finish edge, the refusing one
  // on the graph line below, which has no item.
  ASSERT_TRUE(w.mView->Util_Set_Cursor(Pt{d.FinishX, d.CenterY}));
  EXPECT_EQ(w.mView->LastCursor, IMBarCurs_Finish);
  ASSERT_TRUE(w.mView->Util_Set_Cursor(Pt{int16_t(mid), int16_t(d.CenterY + 20)}));
  EXPECT_EQ(w.mView->LastCursor, IMBarCurs_No);
  gMouse.mNow = 0;
  gMouse.mUpAt = 40;
  const Pt press{d.FinishX, d.CenterY};
  gMouse.mWhere = [press](uint32_t t) { return Pt{int16_t(press.x + (t >= 20 ? 48 : 48 * int32_t(t) / 20)), press.y}; };
  w.mView->Util_Click(press);
  EXPECT_EQ(w.Day(w.mFinish), 7);
  EXPECT_EQ(w.Day(w.mStart), 2);
}

}  // namespace

namespace {

// The drag cursors are the program's own: each loads from the program
// beside the tests as a 32 x 32 cursor.
TEST(BarCursors, InTheProgram) {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  ASSERT_GT(n, 0u);
  std::wstring prog(path, n);
  prog = prog.substr(0, prog.find_last_of(L"\\/") + 1) + L"Varnel.exe";
  HMODULE mod = LoadLibraryExW(prog.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(mod, nullptr);
  for (int id : {IMBarCurs_New, IMBarCurs_Start, IMBarCurs_Finish, IMBarCurs_Move, IMBarCurs_No}) {
    HRSRC res = FindResourceW(mod, MAKEINTRESOURCEW(id), RT_GROUP_CURSOR);
    EXPECT_NE(res, nullptr) << id;
  }
  FreeLibrary(mod);
}

}  // namespace

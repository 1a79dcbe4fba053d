// The report editor view as a utility in a real window under Wine: made and
// attached to its report, shown with its bars and laid out into the
// window's content, scrolled through its bars with the origins following,
// the report's view codes, the focus highlight, and disposal leaving the
// report without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "appwnd.h"
#include "cellte.h"
#include "colsum.h"
#include "gr_testutil.h"
#include "msgbox.h"
#include "msgloop.h"
#include "rpt_testkit.h"
#include "sre.h"
#include "srebugmenu.h"
#include "sre_testkit.h"
#include "sumsdraw.h"
#include "rectrgn.h"
#include "scaleln.h"
#include "sresbar.h"
#include "srptlrbf.h"
#include "tbxinput.h"
#include "te.h"
#include "timepersum.h"
#include "uwnd.h"
#include "vlt_testutil.h"

namespace {

class SreWin_TestApp : public UApp {};
SreWin_TestApp gSreWinTestApp;

void Pump() {
  while (UApp_Do_Msg(false)) {
  }
}

// Pumps until no message has come for a while: a scroll's exposures come
// back from the display server on their own time, later still on a loaded
// machine, and the window is not drawn until they are handled.
void Settle() {
  const DWORD end = GetTickCount() + 5000;
  int quiet = 0;
  while (quiet < 2 && GetTickCount() < end) {
    Pump();
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT) == WAIT_TIMEOUT) ++quiet;
    else quiet = 0;
  }
}

// A shown window holding a view of the sample report with 60 lines and 120 days.
struct Shown {
  cDB *db = Cal_Sample_DB(57);
  cTestRpt *rpt = New_Rpt(db, kTasks);
  cUWnd *wnd = nullptr;
  cSRE *view = nullptr;
  // aMake, when given, makes the report (a subclass) over the database.
  explicit Shown(Rect aRect = Rect{40, 40, 520, 360}, cSRE *aView = nullptr, cTestRpt *(*aMake)(cDB *) = nullptr) {
    if (aMake) {
      Disp_Obj(rpt);
      rpt = aMake(db);
    }
    Fix_Sample_Rpt(rpt, db, 60, 120);
    wnd = static_cast<cUWnd *>(Wnd_New(new cUWnd, WndKind_Captioned, WndStyle_NoOwner, aRect, 0, 0));
    wnd->mDisposeOnClose = 0;
    view = SRE_New(aView ? aView : SRpt_New_SRE(rpt), Rect{0, 0, 0, 0}, db, rpt, 7);
    wnd->UWnd_Insert_Util(view, 7, 0);
    view->Util_Set_Wnd(wnd);
    Wnd_Create(wnd);
    Pump();
  }
  ~Shown() {
    Wnd_Close(wnd);
    Disp_Obj(wnd);   // the window disposes its view
    Disp_Obj(rpt);
    Disp_Obj(db);
  }
};

class SRE : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    UApp_Install(&gSreWinTestApp);
    UApp_Detect_OS();
    UApp_Register_Classes();
    Gr_Init_Screen_Res();
    Toolbox_Init();
    TE_Win_Init();
    if (!wMainWnd) UApp_Create_Frame(SW_SHOWNOACTIVATE);
  }
  void SetUp() override {
    UApp_Install(&gSreWinTestApp);
    Wnd_Install_Objects();
    Util_Install_KeyRoute();
    CurUtil = nullptr;
    Pump();
  }
  void TearDown() override {
    Gr_Release_Port();
    Pump();
  }
};

// The debug menu's dump of the view's lines writes every line the view
// shows, the report's when the view has no table of its own.
TEST_F(SRE, DebugDumpWritesTheViewsLines) {
  cDB *db = Cal_Sample_DB();
  cTestRpt *rpt = New_Rpt(db, kTasks);
  Fix_Sample_Rpt(rpt, db, 2);
  rpt->RecDisTbl->VLT_Insert_Value(3, uint32_t(40000));
  cSRE *v = SRE_New(SRpt_New_SRE(rpt), Rect{1, 2, 3, 4}, db, rpt, 12);
  ASSERT_NE(v, nullptr);
  std::vector<std::string> lines;
  {
    TraceCapture trace;
    Do_SRE_BugMenu(SREBugCmd_RecDisTbl, v);
    lines = trace.Lines();
  }
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "RecDisTbl");
  EXPECT_EQ(lines[2], "RecID");
  const char *want[3] = {"1", "2", "40000"};
  for (int i = 0; i < 3; ++i) {
    const std::string &l = lines[3 + i];
    EXPECT_EQ(l.rfind(" Line #" + std::to_string(i + 1) + " ", 0), 0u) << l;
    EXPECT_EQ(l.substr(l.find_last_of(' ') + 1), want[i]) << l;
  }
  Disp_Obj(v);
  Disp_Obj(rpt);
  Disp_Obj(db);
}

// A new view shows the first scrolling column and line 1, has no selection
// and no bars, and is among the report's views until it is disposed.
TEST_F(SRE, MadeAttachedAndDisposed) {
  cDB *db = Cal_Sample_DB();
  cTestRpt *rpt = New_Rpt(db, kTasks);
  Fix_Sample_Rpt(rpt, db);
  rpt->NumLLckCols = 2;
  cSRE *v = SRE_New(SRpt_New_SRE(rpt), Rect{1, 2, 3, 4}, db, rpt, 12);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Rpt, rpt);
  EXPECT_EQ(v->DB, db);
  EXPECT_EQ(v->mResID, 12);
  EXPECT_EQ(v->ColOrigin, 3);
  EXPECT_EQ(v->LineOrigin, 1);
  EXPECT_EQ(v->ColOffset, 0);
  EXPECT_EQ(v->LineOffset, 0);
  EXPECT_EQ(v->SelType, 0);
  EXPECT_EQ(v->VSBar, nullptr);
  EXPECT_EQ(v->SRE_Lines(), rpt->RecDisTbl);
  ASSERT_EQ(rpt->SRpt_Num_SREs(), 1);
  EXPECT_EQ(rpt->SRpt_Get_SRE(1), static_cast<cSRptView *>(v));
  // Unshown, the view takes no layout request and no invalidation.
  EXPECT_FALSE(v->SRptView_Is_Open());
  v->SRE_Inval_View();
  Disp_Obj(v);
  EXPECT_EQ(rpt->SRpt_Num_SREs(), 0) << "a disposed view is no longer called";
  EXPECT_EQ(SRE_New(nullptr, Rect{}, db, rpt, 1), nullptr);
  Disp_Obj(rpt);
  Disp_Obj(db);
}

// Shown, the view has both bars along its frame's right and bottom edges,
// its layout fills the window's content inside them, and the bars' sizes
// are the layout's.
TEST_F(SRE, ShownWithBarsAndLaidOut) {
  Shown s;
  cSRE *v = s.view;
  ASSERT_TRUE(v->mShown);
  ASSERT_NE(v->VSBar, nullptr);
  ASSERT_NE(v->HSBar, nullptr);
  Rect c = s.wnd->Wnd_Get_ContentRect(), frame;
  v->SRE_Get_Frame_Rect(&frame);
  EXPECT_EQ(frame.left, c.left - 1);
  EXPECT_EQ(frame.right, c.right - (cSRE::SRE_SBar_Wth(true) - 2));
  EXPECT_EQ(v->ViewRect.left, frame.left);
  EXPECT_EQ(v->ViewRect.bottom, frame.bottom);
  Rect vb = v->VSBar->SBar_Get_Rect(), hb = v->HSBar->SBar_Get_Rect();
  EXPECT_EQ(vb.left, frame.right - 1);
  EXPECT_EQ(hb.top, frame.bottom - 1);
  EXPECT_EQ(vb.top, frame.top);
  int32_t vv, vt, hv, ht;
  v->SRE_Get_SBar_Sizes(&vv, &vt, &hv, &ht);
  EXPECT_EQ(v->VSBar->mViewSize, vv);
  EXPECT_EQ(v->VSBar->mContentSize, vt);
  EXPECT_EQ(vt, 70 * 20) << "60 lines and 10 blank ones";
  EXPECT_EQ(v->HSBar->mContentSize, ht);
  EXPECT_GT(ht, 120 * 16);
  EXPECT_TRUE(v->SRptView_Is_Open());
}

// The bars scroll the view: the origins follow each move, the walk from
// the start agrees with them, and the wheel moves 20 pixels.
TEST_F(SRE, BarsCarryTheOrigins) {
  Shown s;
  cSRE *v = s.view;
  auto agrees = [&] {
    int64_t y = 0;
    for (int32_t l = 1; l < v->LineOrigin; ++l) y += v->SRE_Get_LineHth(l);
    return y + v->LineOffset == v->VSBar->mPos && v->VBarPos == v->VSBar->mPos && v->HBarPos == v->HSBar->mPos;
  };
  EXPECT_TRUE(v->Util_MouseWheel(3, Pt{100, 100}));
  EXPECT_EQ(v->VSBar->mPos, 20);
  EXPECT_EQ(v->LineOrigin, 2);
  EXPECT_EQ(v->vView.Lines.TopLine, 2) << "laid out from the new origin";
  EXPECT_TRUE(agrees());
  struct Step {
    int16_t orient;
    int32_t delta;
  } steps[] = {{2, 30}, {2, -14}, {1, 6}, {1, 400}, {1, 1600}, {2, 5000}, {1, -333}, {2, -10000}};
  for (const Step &st : steps) {
    v->SRE_Scroll_Bar(st.orient, st.delta);
    std::string what = std::to_string(st.orient) + " by " + std::to_string(st.delta);
    EXPECT_TRUE(agrees()) << what;
    EXPECT_EQ(v->VSBar->mPos % 2, 0) << what;
    EXPECT_EQ(v->hView.Scrl.FirstCol, v->ColOrigin) << what;
  }
  EXPECT_EQ(v->VSBar->mPos, 0);
  EXPECT_TRUE(v->Util_MouseWheel(1, Pt{100, 100}));
  EXPECT_EQ(v->VSBar->mPos, 0) << "nothing above line 1";
}

// The report's codes reach the shown view: a column width change lays it
// out again, and a shift of the first column moves the bar without
// scrolling.
TEST_F(SRE, ReportCodesReachTheView) {
  Shown s;
  cSRE *v = s.view;
  int32_t before = v->HSBar->mContentSize;
  s.rpt->SRpt_Set_ColWth(2, 150, true, true);
  EXPECT_EQ(v->HSBar->mContentSize, before + 100);
  v->SRptView_Shift_ColOrigin(2);
  EXPECT_EQ(v->ColOrigin, 4);
  EXPECT_EQ(v->HSBar->mPos, 150 + 16) << "Hours and the first day";
  EXPECT_EQ(v->HBarPos, v->HSBar->mPos);
}

// A report made shorter while the view is scrolled far into its schedule
// (a shorter time scale set up for it), then laid out by the report's code
// 1: the bar names the place the view shows, and the bar pulled back to its
// start shows the report's first scrolling column again.
TEST_F(SRE, ShorterScheduleKeepsTheBarOnTheView) {
  Shown s;
  cSRE *v = s.view;
  ASSERT_TRUE(v->SRE_Scroll_Bar(1, 1500));
  ASSERT_GT(v->ColOrigin, 60);
  s.rpt->NumSchdlCols = 20;
  s.rpt->SRpt_Update_SREs(1, 1);
  Pump();
  EXPECT_EQ(v->hView.Scrl.FirstCol, v->ColOrigin) << "the origin names a column the view shows";
  EXPECT_EQ(v->HBarPos, v->HSBar->mPos);
  const int32_t place = s.rpt->SRpt_Get_ViewCols_Wth(s.rpt->NumLLckCols + 1, v->ColOrigin - 1) + v->ColOffset;
  EXPECT_EQ(v->HBarPos, place) << "the bar names the view's place";
  v->SRE_Scroll_Bar(1, -100000);
  EXPECT_EQ(v->HSBar->mPos, 0);
  EXPECT_EQ(v->ColOrigin, s.rpt->NumLLckCols + 1) << "back at the first scrolling column";
  EXPECT_EQ(v->ColOffset, 0);
  EXPECT_EQ(v->hView.Scrl.FirstCol, s.rpt->NumLLckCols + 1);
}

// Lines taken out under the view while it is scrolled far down, then the
// report's code 1: the vertical bar names the place the view shows, and
// pulled back to its start it shows line 1 again.
TEST_F(SRE, FewerLinesKeepTheBarOnTheView) {
  Shown s;
  cSRE *v = s.view;
  ASSERT_TRUE(v->SRE_Scroll_Bar(2, 1000));
  ASSERT_GT(v->LineOrigin, 40);
  for (int i = 0; i < 45; ++i) s.rpt->SRpt_Remove_Line(1, false, false, false);
  s.rpt->SRpt_Update_SREs(1, 1);
  Pump();
  EXPECT_EQ(v->vView.Lines.TopLine, v->LineOrigin) << "the origin names a line the view shows";
  EXPECT_EQ(v->VBarPos, v->VSBar->mPos);
  int32_t place = v->LineOffset;
  for (int32_t l = 1; l < v->LineOrigin; ++l) place += v->SRE_Get_LineHth(l);
  EXPECT_EQ(v->VBarPos, place) << "the bar names the view's place";
  v->SRE_Scroll_Bar(2, -100000);
  EXPECT_EQ(v->VSBar->mPos, 0);
  EXPECT_EQ(v->LineOrigin, 1);
  EXPECT_EQ(v->vView.Lines.TopLine, 1);
}

// The selection's highlight shows only while the view has the focus.
TEST_F(SRE, FocusShowsAndHidesTheHighlight) {
  Shown s;
  cSRE *v = s.view;
  ASSERT_TRUE(v->mActive);
  Rect none;
  EXPECT_FALSE(v->Util_Get_ZoomRect(&none)) << "no selection";
  v->SRE_Select(6, true, true, SRE_Make_LineCol(2, 2));
  EXPECT_TRUE(v->SelFocus);
  EXPECT_EQ(CurUtil, static_cast<cUtil *>(v));
  EXPECT_TRUE(v->Util_Is_Focused());
  // The selection's rectangle on the screen.
  Rect onScreen, cell = v->SRE_Get_Sel_Rect(6, 0, 2, 2, 0, Rect{}, true, true, false);
  ASSERT_TRUE(v->Util_Get_ZoomRect(&onScreen));
  POINT o{0, 0};
  ClientToScreen(s.wnd->mHWnd, &o);
  EXPECT_EQ(onScreen.left, cell.left + o.x);
  EXPECT_EQ(onScreen.top, cell.top + o.y);
  EXPECT_EQ(onScreen.right - onScreen.left, cell.right - cell.left);
  v->Util_Set_Active(false);
  EXPECT_FALSE(v->SelFocus);
  EXPECT_EQ(CurUtil, nullptr);
  v->Util_Set_Active(true);
  EXPECT_TRUE(v->SelFocus);
  EXPECT_EQ(CurUtil, static_cast<cUtil *>(v));
  v->Util_Leave();
  EXPECT_EQ(v->SelType, 0);
  EXPECT_EQ(CurUtil, nullptr);
}

// The window's pending region as one bounding rectangle; empty when none.
RECT Pending(cUWnd *aWnd) {
  Rect b = RectRgn_Bounds(aWnd->mInvalRgn);
  return RECT{b.left, b.top, b.right, b.bottom};
}

bool Same(const RECT &a, const Rect &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

Rect Inset1(Rect r) {
  Rect_Inset(&r, 1, 1);
  return r;
}

// A new file date draws again only the columns of the fields that follow
// it, on every line; before any formula follows it nothing is drawn.
TEST_F(SRE, ANewFileDateRedrawsTheColumnsThatFollowIt) {
  Shown s;
  cSRE *v = s.view;
  auto clear = [&] {
    Pump();
    s.wnd->mInvalRgn = RectRgn_Reset(s.wnd->mInvalRgn);
  };
  s.db->DB_Build_CalcMgr();
  clear();
  v->SRE_Inval_FileDate_Cells();
  const RECT none = Pending(s.wnd);
  EXPECT_TRUE(none.right <= none.left) << "nothing follows the date";
  int16_t err = -1;
  cCalculationFld *age = Add_Calc(s.db, kTasks, "Age", "FileDate()", &err);
  ASSERT_TRUE(age && err == 0);
  ASSERT_NE(s.rpt->SRpt_Add_FldCol(kTasks, age->mFldID, 1), 0);
  v->SRE_Layout(true, true);
  int32_t col = 0;
  for (int32_t c = 1; c <= v->NumViewCols && !col; ++c) {
    uint16_t file = 0, fld = 0;
    v->SRE_Get_Col_FileFldID(c, &file, &fld);
    if (file == kTasks && fld == age->mFldID) col = c;
  }
  int32_t left = 0, right = 0;
  ASSERT_TRUE(col && v->SRE_Get_Col_XRange(col, 0, true, &left, &right));
  clear();
  v->SRE_Inval_FileDate_Cells();
  EXPECT_TRUE(Same(Pending(s.wnd), Rect{int16_t(left), v->LinesRect.top, int16_t(right), v->LinesRect.bottom}));
}

// Each of the report's redraw codes and the view's own invalidations asks
// for its part of the view, and no more.
TEST_F(SRE, InvalidationsAskForTheirParts) {
  Shown s;
  cSRE *v = s.view;
  auto clear = [&] {
    Pump();
    s.wnd->mInvalRgn = RectRgn_Reset(s.wnd->mInvalRgn);
  };
  Rect frame;
  v->SRE_Get_Frame_Rect(&frame);
  Rect lines = Inset1(Rect{v->ContRect.left, v->LinesRect.top, v->ContRect.right, v->LinesRect.bottom});
  const Rect &sch = v->SchdlRect[1];
  Rect top = Inset1(Rect{sch.left, v->HdgRect[0].top, sch.right, v->HdgRect[0].bottom});
  int32_t t5, b5;
  ASSERT_TRUE(v->SRE_Get_Line_YRange(5, &t5, &b5));
  Rect from5 = lines;
  from5.top = int16_t(t5);
  Rect line5 = from5;
  line5.bottom = int16_t(b5);
  Rect cell = v->SRE_Get_Sel_Rect(7, 0, 3, 2, 0, Rect{}, true, true, false);
  struct Case {
    const char *what;
    std::function<void()> call;
    Rect want;
  } cases[] = {
      {"code 1", [&] { v->SRptView_Inval(1); }, frame},
      {"code 2", [&] { v->SRptView_Inval(2); }, lines},
      {"code 4", [&] { v->SRptView_Inval(4); }, top},
      {"lines from 5", [&] { v->SRE_Inval_Lines_From(5); }, from5},
      {"lines from 0", [&] { v->SRE_Inval_Lines_From(0); }, lines},
      {"cell 3, 2", [&] { v->SRE_Inval_Cell(0, 3, 2, 0, false); }, cell},
      {"a record's line 5", [&] { v->SRptView_Redraw_Cells(5, 0, 0, 0); }, line5},
  };
  for (const Case &k : cases) {
    clear();
    k.call();
    RECT got = Pending(s.wnd);
    EXPECT_TRUE(Same(got, k.want)) << k.what << ": " << got.left << "," << got.top << "," << got.right << ","
                                   << got.bottom << " for " << k.want.left << "," << k.want.top << "," << k.want.right << "," << k.want.bottom;
  }
  // No bottom scale, no sums: nothing; a hidden view asks for nothing.
  clear();
  v->SRptView_Inval(5);
  RECT bot = Pending(s.wnd);
  EXPECT_EQ(bot.right - bot.left, 0);
  v->Util_Hide();
  clear();
  v->SRptView_Inval(1);
  RECT none = Pending(s.wnd);
  EXPECT_EQ(none.right - none.left, 0);
}

// Sums recomputed are drawn again: redraw code 6 asks for the time-period
// sums band, 7 for the summary cell of each summarised column, and the
// report's regeneration with redrawing for both.
TEST_F(SRE, SumsRedrawCodesAskForTheSums) {
  Shown s;
  cSRE *v = s.view;
  cSRpt *r = s.rpt;
  const uint16_t hours = r->SRpt_Get_ColID(2);
  r->ColSum->ColSum_Set_Shown(hours, Stat_Total, true);
  r->ShowColSums = 1;
  r->SRpt_Calc_BotScaleHth();
  r->TimePerSum = TimePerSum_New(new cTimePerSum, r);
  r->TimePerSum->View = v;   // as attaching the view sets it
  r->ShowTimePerSums = 1;
  r->TimePerSum->TimePerSum_Add_New_Row(MaxLong, 2);
  r->SRpt_Update_SREs(1, 1);
  Pump();
  Rect cell;
  ASSERT_TRUE(r->ColSum->ColSum_Get_Cell_Rect(*v, hours, false, &cell));
  const Rect band = v->HdgRect[2];
  ASSERT_LT(band.left, band.right);
  ASSERT_LT(band.top, band.bottom);
  auto clear = [&] {
    Pump();
    s.wnd->mInvalRgn = RectRgn_Reset(s.wnd->mInvalRgn);
  };
  const std::pair<int16_t, Rect> cases[] = {{6, band}, {7, cell}};
  for (const auto &[code, want] : cases) {
    clear();
    v->SRptView_Inval(code);
    RECT got = Pending(s.wnd);
    EXPECT_TRUE(Same(got, want)) << "code " << code << ": " << got.left << "," << got.top << "," << got.right << ","
                                 << got.bottom;
  }
  clear();
  r->SRpt_Regenerate_Sums(true);
  RECT got = Pending(s.wnd);
  EXPECT_TRUE(got.left <= cell.left && got.right >= cell.right && got.top <= cell.top && got.bottom >= cell.bottom)
      << "the summary cell is not asked for";
  EXPECT_TRUE(got.left <= band.left && got.right >= band.right && got.top <= band.top && got.bottom >= band.bottom)
      << "the sums band is not asked for";
}

// Escape drops what was typed into a cell: the stored value is drawn again
// where the editor showed the typing; a cell left untouched asks for nothing.
TEST_F(SRE, EscapeDrawsTheStoredValueOverTheTyping) {
  for (bool typed : {true, false}) {
    Shown s;
    cSRE *v = s.view;
    ASSERT_TRUE(v->SRE_Edit_Cell(3, 2, 0, 0, 0));
    ASSERT_NE(v->mTE, nullptr);
    const Rect cell = v->SRE_Get_Sel_Rect(7, 0, 3, 2, 0, Rect{}, true, true, false);
    if (typed) {
      cStr more("Zed");
      v->mTE->TE_Insert_Text(&more);
    }
    Pump();
    s.wnd->mInvalRgn = RectRgn_Reset(s.wnd->mInvalRgn);
    wKeyCode = VK_ESCAPE;
    EXPECT_TRUE(v->Util_Do_KeyDown());
    EXPECT_EQ(v->SelType, 0);
    RECT got = Pending(s.wnd);
    if (typed)
      EXPECT_TRUE(got.left <= cell.left && got.top <= cell.top && got.right >= cell.right && got.bottom >= cell.bottom)
          << got.left << "," << got.top << "," << got.right << "," << got.bottom;
    else
      EXPECT_EQ(got.right - got.left, 0) << "nothing typed, nothing to draw again";
  }
}

// The cursor over a point is its hit's; a click on a bar or off every part
// of the view is the bar's or nothing, any other is traced.
TEST_F(SRE, CursorsAndClicksByHit) {
  Shown s;
  cSRE *v = s.view;
  int16_t y = int16_t(v->HdgRect[0].top + 10), edge = -1;
  for (int16_t x = v->ViewRect.left; x < v->ViewRect.right && edge < 0; ++x) {
    HitRec rec;
    int32_t cursor;
    if (v->SRE_Hit_Test(Pt{x, y}, 1, 0, false, &rec, &cursor) && rec.Type == Hit_Col_Edge) edge = int16_t(x + 2);
  }
  ASSERT_GT(edge, 0);
  Pt cellPt{int16_t(v->ColRect[0].left + 30), int16_t(v->LinesRect.top + 30)};
  Pt schdlPt{int16_t(v->SchdlRect[1].left + 30), int16_t(v->LinesRect.top + 30)};
  struct Case {
    Pt pt;
    int32_t cursor;
  } cases[] = {{{edge, y}, 501}, {cellPt, 32513}, {schdlPt, 511}};
  for (const Case &k : cases) {
    v->LastCursor = -1;
    EXPECT_TRUE(v->Util_Set_Cursor(k.pt)) << k.cursor;
    EXPECT_EQ(v->LastCursor, k.cursor);
  }
  EXPECT_TRUE(v->Util_Click(cellPt));
  EXPECT_EQ(v->LastClickKind, Hit_Text_Cell);
  EXPECT_EQ(v->SelType, 7) << "a click on a text cell edits it";
  EXPECT_NE(v->mTE, nullptr);
  Pt outside{int16_t(v->RptRect.right + 5), int16_t(v->LinesRect.top + 30)};
  if (outside.x < v->VSBar->SBar_Get_Rect().left) {
    EXPECT_FALSE(v->Util_Click(outside));
    EXPECT_EQ(v->LastClickKind, 0);
    EXPECT_EQ(v->SelType, 0) << "a click on nothing ends editing";
    EXPECT_EQ(v->mTE, nullptr);
  }
}

// A view whose every cell's field acts on clicks, acting or not as told.
class cHotSRE : public cSRE {
 public:
  bool mAct = false;
  int32_t mCalls = 0;
  uint16_t mRecID = 0;
  bool SRE_Hot_Cell_Test(Pt, int32_t, int32_t, int32_t *aCursor) override {
    *aCursor = 32649;
    return true;
  }
  bool SRE_Hot_Field_Click(cFld *aFld, uint16_t, uint16_t aRecID, const Rect &, const TStyle &, Pt) override {
    ++mCalls;
    mRecID = aFld ? aRecID : 0;
    return mAct;
  }
};

// A click on a cell whose field acts on clicks hands the line's record to
// the field; a field that acts keeps the selection as it was, one that
// does not leaves the cell selected.
TEST_F(SRE, HotCellsActOrAreSelected) {
  auto *hot = new cHotSRE;
  Shown s(Rect{40, 40, 520, 360}, hot);
  Pt p{int16_t(hot->ColRect[0].left + 30), int16_t(hot->LinesRect.top + 30)};
  HitRec rec;
  int32_t cursor = 0;
  ASSERT_TRUE(hot->SRE_Hit_Test(p, 2, 0, false, &rec, &cursor));
  ASSERT_EQ(rec.Type, Hit_Hot_Cell);
  EXPECT_TRUE(hot->Util_Click(p));
  EXPECT_EQ(hot->mCalls, 1);
  EXPECT_EQ(hot->mRecID, hot->SRE_Get_RecID(rec.Num1));
  EXPECT_EQ(hot->SelType, 6) << "a field that did not act leaves the cell selected";
  EXPECT_EQ(hot->SRE_Get_Sel(1).LineNum, rec.Num1);
  hot->Util_Leave();
  hot->mAct = true;
  EXPECT_TRUE(hot->Util_Click(p));
  EXPECT_EQ(hot->mCalls, 2);
  EXPECT_EQ(hot->SelType, 0) << "a field that acted leaves the selection alone";
}

// The window's pixels.
std::vector<uint32_t> Window_Pixels(cUWnd *aWnd) {
  RECT cr;
  GetClientRect(aWnd->mHWnd, &cr);
  Canvas c(cr.right, cr.bottom);
  HDC dc = GetDC(aWnd->mHWnd);
  BitBlt(c.mDC, 0, 0, cr.right, cr.bottom, dc, 0, 0, SRCCOPY);
  ReleaseDC(aWnd->mHWnd, dc);
  std::vector<uint32_t> out;
  for (int y = 0; y < cr.bottom; ++y)
    for (int x = 0; x < cr.right; ++x) out.push_back(c.At(x, y) & 0xFFFFFF);
  return out;
}

// Scrolled sideways under a framed highlight, the window shows what a
// whole redraw shows: the strips the scroll uncovered and the frame's cut
// edges are drawn again.
TEST_F(SRE, ScrollingUnderAHighlightRepairsItsEdges) {
  Shown s;
  cSRE *v = s.view;
  v->SRE_Select(6, true, true, SRE_Make_LineCol(2, 2));
  v->SRE_Select(6, true, true, SRE_Make_LineCol(3, 4));
  ASSERT_TRUE(v->SelFocus);
  for (int32_t d : {6, 30, -14, 200, -222}) {
    ASSERT_TRUE(v->SRE_Scroll_Bar(1, d)) << d;
    Settle();
    std::vector<uint32_t> scrolled = Window_Pixels(s.wnd);
    v->SRE_Inval_View();
    Settle();
    s.wnd->Wnd_Set_Port();
    s.wnd->Wnd_Draw_Update();
    std::vector<uint32_t> whole = Window_Pixels(s.wnd);
    int differ = 0;
    for (size_t i = 0; i < whole.size() && i < scrolled.size(); ++i) differ += whole[i] != scrolled[i];
    EXPECT_EQ(differ, 0) << "after scrolling by " << d;
  }
}

// A view that counts the calls for gridlines under its lines.
class cCountSRE : public cSRE {
 public:
  int32_t mHLines = 0;
  void SRE_Draw_HLine(int32_t aLine, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t aSeg,
                      bool aDraw) override {
    ++mHLines;
    cSRE::SRE_Draw_HLine(aLine, x1, y1, x2, y2, aSeg, aDraw);
  }
};

// The window's paint draws only what its update region meets: the top
// heading invalidated alone draws no gridline under the lines, a line
// invalidated does, and each time the window shows what a whole redraw
// shows.
TEST_F(SRE, PaintDrawsWhatTheUpdateRegionMeets) {
  auto *count = new cCountSRE;
  Shown s(Rect{40, 40, 520, 360}, count);
  auto paint = [&] {
    Pump();
    s.wnd->Wnd_Set_Port();
    s.wnd->Wnd_Draw_Update();
  };
  count->SRE_Inval_View();
  paint();
  const std::vector<uint32_t> whole = Window_Pixels(s.wnd);
  ASSERT_FALSE(whole.empty());
  count->mHLines = 0;
  count->SRptView_Inval(4);
  paint();
  EXPECT_EQ(count->mHLines, 0) << "the heading alone";
  EXPECT_TRUE(Window_Pixels(s.wnd) == whole) << "after the heading";
  count->SRE_Inval_Lines_From(5);
  paint();
  EXPECT_GT(count->mHLines, 0) << "the lines from 5";
  EXPECT_TRUE(Window_Pixels(s.wnd) == whole) << "after the lines";
}

// An upper scale line's labels are held in the visible part of their
// periods: scrolled sideways, the window shows what a whole redraw shows.
TEST_F(SRE, ScrollingMovesTheUpperScaleLabels) {
  Shown s;
  cSRE *v = s.view;
  cScaleLineTbl *tbl = s.rpt->SRpt_Get_TopLineTbl();
  ASSERT_NE(tbl, nullptr);
  ASSERT_GE(tbl->ScaleLineTbl_Get_NumLines(), 2);
  // The second line, the one above the days that the heading shows, takes weeks.
  ScaleLine *upper = tbl->ScaleLineTbl_Get_Line(2);
  upper->Units = 3;
  upper->Custom = 0;
  v->SRE_Layout(true, true);
  Pump();
  for (int32_t d : {40, 40, 24, -60}) {
    ASSERT_TRUE(v->SRE_Scroll_Bar(1, d)) << d;
    Pump();
    std::vector<uint32_t> scrolled = Window_Pixels(s.wnd);
    v->SRE_Inval_View();
    Pump();
    s.wnd->Wnd_Set_Port();
    s.wnd->Wnd_Draw_Update();
    std::vector<uint32_t> whole = Window_Pixels(s.wnd);
    int differ = 0;
    for (size_t i = 0; i < whole.size() && i < scrolled.size(); ++i) differ += whole[i] != scrolled[i];
    EXPECT_EQ(differ, 0) << "after scrolling by " << d;
  }
}

// A column's width fitted to its widest value; a column whose values are
// all empty keeps its width.
TEST_F(SRE, FitColumnWidth) {
  Shown s;
  cSRE *v = s.view;
  Put_Text(s.db, kTasks, kTitle, 7, "A much longer task title than the others");
  ColRec *title = s.rpt->SRpt_Get_Col(1);
  ColRec *hours = s.rpt->SRpt_Get_Col(2);
  // What the fit rests on, so that a failure says which part gave way.
  ASSERT_TRUE(CurUtil_Can_Leave()) << "the current utility would not let go";
  ASSERT_GT(v->SRE_Num_RecLines(), 0) << "the view holds no record lines";
  ASSERT_GT(v->SRE_Widest_Value(1), 200);
  v->SRE_Fit_ColWth(1);
  EXPECT_GT(title->ColWth, 200);
  EXPECT_LT(title->ColWth, 500);
  int16_t h = hours->ColWth;
  v->SRE_Fit_ColWth(2);
  EXPECT_LT(hours->ColWth, h) << "short numbers";
  EXPECT_GT(hours->ColWth, 10);
  for (uint16_t r = 1; r <= 60; ++r) Put_Text(s.db, kTasks, kHours, r, "");
  int16_t before = hours->ColWth;
  v->SRE_Fit_ColWth(2);
  EXPECT_EQ(hours->ColWth, before) << "nothing to fit";
  // Every selected column of a column selection.
  hours->ColWth = 300;
  title->ColWth = 20;
  v->SRE_Select(1, true, false, SRE_Make_LineCol(0, 1));
  v->SRE_Select(1, true, false, SRE_Make_LineCol(0, 2));
  v->SRE_Fit_ColWth(NilLong);
  EXPECT_GT(title->ColWth, 200);
  EXPECT_EQ(hours->ColWth, 300) << "still no values";
}

namespace {
// A view with items that take text: its item editor refuses or accepts.
class cItemView : public cSRE {
 public:
  bool mAccept = true;
  int mEntered = 0, mPlaced = 0;
  bool SRE_Enter_ItemTE() override {
    ++mEntered;
    return mAccept;
  }
  void SRE_Place_ItemTE() override { ++mPlaced; }
};
}  // namespace

// An item editor (selection type 10) decides whether the view may be left,
// and moves with each layout; without one neither is asked.
TEST_F(SRE, ItemEditorsValidateOnLeavingAndFollowTheLayout) {
  for (bool accept : {true, false}) {
    auto *item = new cItemView;
    item->mAccept = accept;
    Shown s(Rect{40, 40, 520, 360}, item);
    s.view->SRE_Set_SelType(10, 0, 0);
    EXPECT_EQ(item->Util_Can_Leave(), accept);
    EXPECT_EQ(item->mEntered, 1);
    item->SRE_Layout(false, false);
    EXPECT_EQ(item->mPlaced, 1);
    s.view->SRE_Set_SelType(0, 0, 0);
    EXPECT_TRUE(item->Util_Can_Leave());
    item->SRE_Layout(false, false);
    EXPECT_EQ(item->mEntered, 1) << "no item editor to ask";
    EXPECT_EQ(item->mPlaced, 1) << "no item editor to move";
  }
}

// The sums band sits at the view's bottom: the window made taller moves it,
// and a row's title being edited moves with it, where the typing shows.
TEST_F(SRE, ASumsTitleEditorFollowsTheLayout) {
  Shown s;
  cSRE *v = s.view;
  s.rpt->TimePerSum = TimePerSum_New(new cTimePerSum, s.rpt);
  s.rpt->ShowTimePerSums = 1;
  ASSERT_TRUE(s.rpt->TimePerSum->TimePerSum_Add_New_Row(MaxLong, 0));
  v->SRE_Layout(true, true);
  Pump();
  ASSERT_TRUE(v->vView.Sums.Shown);
  s.rpt->TimePerSum->TimePerSum_Set_Rects(*v);
  SelEntry e = SRE_Make_LineCol(1, 1);
  v->SRE_Set_SelType(12, 0, 0, &e, 0);
  ASSERT_NE(v->mTE, nullptr);
  const Rect before = v->mTE->mDest;
  RECT wr;
  GetWindowRect(s.wnd->mHWnd, &wr);
  SetWindowPos(s.wnd->mHWnd, nullptr, 0, 0, wr.right - wr.left, wr.bottom - wr.top + 80, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  s.rpt->TimePerSum->TimePerSum_Set_Rects(*v);
  Rect cell;
  TInfo ti;
  EInfo ei;
  ASSERT_TRUE(TimePerSum_Title_Layout(s.rpt->TimePerSum, 1, 1, &cell, &ti, &ei));
  ASSERT_EQ(cell.top, before.top + 80) << "the band did not move";
  EXPECT_TRUE(Rect_Is_Equal(v->mTE->mDest, cell));
  Rect in = cell;
  Rect_Inset(&in, 1, 1);
  EXPECT_TRUE(Rect_Is_Equal(v->mTE->mView, in));
  v->Util_Leave();
}

// Insert acts on what is selected: a blank column beside the last selected
// column, a default scale line in the band of the selected scale lines, an
// empty line below the last selected line; other selections insert nothing.
TEST_F(SRE, InsertActsOnTheSelectedKind) {
  struct Case {
    int16_t sel;
    int32_t line, col;
    bool ok;
    int32_t cols, top, bot, lines;   // the growth of each
  } cases[] = {
      {1, 0, 1, true, 1, 0, 0, 0},  {3, 1, 0, true, 0, 1, 0, 0}, {4, 1, 0, true, 0, 0, 1, 0},
      {5, 2, 0, true, 0, 0, 0, 1},  {0, 0, 0, false, 0, 0, 0, 0}, {13, 0, 1, false, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    Shown s;
    cSRE *v = s.view;
    s.rpt->BotScaleSameAsTop = 0;
    if (!s.rpt->SRpt_Get_BotLineTbl()) s.rpt->SRpt_Reset_BotScaleLines(0);
    cScaleLineTbl *top = s.rpt->SRpt_Get_TopLineTbl(), *bot = s.rpt->SRpt_Get_BotLineTbl();
    ASSERT_TRUE(top && bot) << "the sample report has both scale bands";
    const int32_t cols = s.rpt->SRpt_Num_DisCols(), tops = top->ScaleLineTbl_Get_NumLines(),
                  bots = bot->ScaleLineTbl_Get_NumLines(), lines = s.rpt->SRpt_Get_NumLines();
    if (c.sel) v->SRE_Select(c.sel, true, false, SRE_Make_LineCol(c.line, c.col));
    EXPECT_EQ(v->SRE_Insert(NilShort), c.ok) << c.sel;
    EXPECT_EQ(s.rpt->SRpt_Num_DisCols(), cols + c.cols) << c.sel;
    EXPECT_EQ(top->ScaleLineTbl_Get_NumLines(), tops + c.top) << c.sel;
    EXPECT_EQ(bot->ScaleLineTbl_Get_NumLines(), bots + c.bot) << c.sel;
    EXPECT_EQ(s.rpt->SRpt_Get_NumLines(), lines + c.lines) << c.sel;
  }
}

// A blank column goes beside the column it was asked for, wherever that
// column stands against the schedule: the Insert command puts it after the
// last selected column, a Ctrl-click in a title's right half after that
// column and in its left half before it. The sample's columns are Task,
// Hours, the schedule, then Notes.
TEST_F(SRE, BlankColumnsGoBesideTheChosenColumn) {
  enum Via { ByInsert, ByCtrlClick };
  struct Case {
    const char *what;
    Via via;
    int32_t pos;   // the chosen report column (display position)
    bool rightHalf;
    int32_t blankAt;   // the blank column's display position
  } cases[] = {
      {"Insert, Hours selected", ByInsert, 2, false, 3},
      {"Insert, Notes (past the schedule) selected", ByInsert, 3, false, 4},
      {"Ctrl-click, left half of Hours", ByCtrlClick, 2, false, 2},
      {"Ctrl-click, right half of Task", ByCtrlClick, 1, true, 2},
      {"Ctrl-click, right half of Hours (the schedule follows)", ByCtrlClick, 2, true, 3},
  };
  for (const Case &k : cases) {
    Shown s;
    cSRE *v = s.view;
    const int32_t cols = s.rpt->SRpt_Num_DisCols();
    const int32_t viewCol = s.rpt->SRpt_Get_ViewColNum(k.pos);
    if (k.via == ByInsert) {
      v->SRE_Select(1, true, false, SRE_Make_LineCol(0, viewCol));
      EXPECT_TRUE(v->SRE_Insert(NilShort)) << k.what;
    } else {
      Rect title = v->SRE_Get_Sel_Rect(1, 0, 0, viewCol, 0, Rect{}, true, true, false);
      ASSERT_LT(title.left + 20, title.right) << k.what << ": the title is on screen";
      Pt pt{int16_t(k.rightHalf ? title.right - 8 : title.left + 8),
            int16_t((v->HdgRect[0].top + v->HdgRect[0].bottom) / 2)};
      HitRec rec;
      int32_t cursor = 0;
      ASSERT_TRUE(v->SRE_Hit_Test(pt, 2, HitMod_Ctrl, false, &rec, &cursor)) << k.what;
      ASSERT_EQ(rec.Type, Hit_Col_Ins) << k.what;
      v->SRE_Do_Click(pt, rec);
    }
    ASSERT_EQ(s.rpt->SRpt_Num_DisCols(), cols + 1) << k.what << ": one blank column";
    ColRec *blank = s.rpt->SRpt_Get_Col(k.blankAt);
    ASSERT_NE(blank, nullptr) << k.what;
    EXPECT_EQ(blank->FldID, 0) << k.what << ": the blank column stands at " << k.blankAt;
  }
}

// The time-period sums under the schedule take the mouse where the view's
// latest layout put them, drawn since or not: the cursor over a row's
// strip.
TEST_F(SRE, SumsTakeTheMouseWhereTheViewLaidThemOut) {
  Shown s;
  cSRE *v = s.view;
  s.rpt->TimePerSum = TimePerSum_New(new cTimePerSum, s.rpt);
  s.rpt->ShowTimePerSums = 1;
  ASSERT_TRUE(s.rpt->TimePerSum->TimePerSum_Add_New_Row(MaxLong, 0));
  v->SRE_Layout(true, true);
  Pump();
  ASSERT_TRUE(v->vView.Sums.Shown);
  int16_t x = int16_t(v->SchdlRect[1].left + 20), top = v->HdgRect[2].top;
  v->LastCursor = -1;
  EXPECT_TRUE(v->Util_Set_Cursor(Pt{x, int16_t(top + 15)}));
  EXPECT_EQ(v->LastCursor, 509) << "over the row's strip";
  // The row made 24 taller and laid out, not drawn: its band reaches up.
  s.rpt->TimePerSum->TimePerSum_Get_Row(1)->Hth = 60;
  v->SRE_Layout(false, false);
  ASSERT_EQ(v->HdgRect[2].top, top - 24);
  v->LastCursor = -1;
  EXPECT_TRUE(v->Util_Set_Cursor(Pt{x, int16_t(top - 10)}));
  EXPECT_EQ(v->LastCursor, 509) << "over the strip where the row now reaches";
}

// A click on a time-period sums row's strip selects the row (type 11), one
// on a column's summaries the column (type 13); the selection is framed
// inside the element and drawn twice leaves nothing.
TEST_F(SRE, SumsRowsAndSummariesAreSelectedByClicks) {
  Shown s;
  cSRE *v = s.view;
  s.rpt->TimePerSum = TimePerSum_New(new cTimePerSum, s.rpt);
  s.rpt->ShowTimePerSums = 1;
  ASSERT_TRUE(s.rpt->TimePerSum->TimePerSum_Add_New_Row(MaxLong, 0));
  ASSERT_TRUE(s.rpt->TimePerSum->TimePerSum_Add_New_Row(MaxLong, 0));
  s.rpt->ShowColSums = 1;
  s.rpt->BotScaleHth = 34;
  if (!s.rpt->ColSum) s.rpt->ColSum = s.rpt->SRpt_Make_ColSum();
  ASSERT_NE(s.rpt->ColSum, nullptr);
  s.rpt->ColSum->ColSum_Set_Shown(s.rpt->SRpt_Get_ColID(2), Stat_Total, true);
  v->SRE_Layout(true, true);
  Pump();
  ASSERT_TRUE(v->vView.Sums.Shown);
  ASSERT_TRUE(v->vView.Bot.Shown);
  Rect hours = v->SRE_Get_Sel_Rect(1, 0, 0, 2, 0, Rect{}, true, true, false);
  int16_t hoursX = int16_t((hours.left + hours.right) / 2);
  struct Case {
    Pt pt;
    int16_t type;
    SelEntry entry;
    const char *what;
  } cases[] = {
      {{int16_t(v->SchdlRect[1].left + 20), int16_t(v->HdgRect[2].bottom - 10)}, 11, {2, 0}, "sums row 2"},
      {{hoursX, int16_t((v->HdgRect[1].top + v->HdgRect[1].bottom) / 2)}, 13, {0, 2}, "the summaries of Hours"},
  };
  for (const Case &k : cases) {
    EXPECT_TRUE(v->Util_Click(k.pt)) << k.what;
    ASSERT_EQ(v->SelType, k.type) << k.what;
    ASSERT_EQ(v->SRE_Num_Sel(), 1) << k.what;
    EXPECT_EQ(v->SRE_Get_Sel(1).LineNum, k.entry.LineNum) << k.what;
    EXPECT_EQ(v->SRE_Get_Sel(1).ColNum, k.entry.ColNum) << k.what;
    EXPECT_EQ(v->Sums_Row_Selected(2), k.type == 11) << k.what;
    EXPECT_FALSE(v->Sums_Row_Selected(1)) << k.what;
    // The highlight on a bitmap: inside the element, its edges kept.
    Rect r = v->SRE_Sums_Sel_Rect(k.type, k.entry);
    ASSERT_LT(r.left, r.right) << k.what;
    Canvas c(640, 480);
    v->SRE_Draw(nullptr);
    GdiFlush();
    std::vector<uint32_t> before(c.mBits, c.mBits + 640 * 480);
    // The view's own inversion, on the bitmap rather than the window.
    auto invert = [&] { v->cSREDraw::SRE_Invert_Sel_Tbl_Line(v->SRE_Get_Sel(1)); };
    invert();
    int y = (r.top + r.bottom) / 2;
    EXPECT_NE(c.At(r.left + 2, y), before[y * 640 + r.left + 2]) << k.what;
    EXPECT_EQ(c.At(r.left - 2, y), before[y * 640 + r.left - 2]) << k.what;
    invert();
    EXPECT_TRUE(std::equal(before.begin(), before.end(), c.mBits)) << k.what;
    v->Util_Leave();
  }
}

// The test's mouse for the view's drags: the button held until mUpAt, the
// pointer at mWhere's point for the time (client coordinates of mWnd); a
// wait moves the clock on.
struct SreWin_Mouse {
  uint32_t mNow = 1000, mUpAt = 0;
  std::function<Pt(uint32_t)> mWhere;
  HWND mWnd = nullptr;
} gSreWinMouse;
bool SreWin_Mouse_Down() { return gSreWinMouse.mNow < gSreWinMouse.mUpAt; }
void SreWin_Mouse_Pos(Pt *aPt) {
  Pt p = gSreWinMouse.mWhere(gSreWinMouse.mNow);
  POINT q{p.x, p.y};
  ClientToScreen(gSreWinMouse.mWnd, &q);
  *aPt = Pt{int16_t(q.x), int16_t(q.y)};
}
void SreWin_Mouse_Wait(int32_t aTicks) { gSreWinMouse.mNow += uint32_t(aTicks * 17); }
const TbxMouseSource kSreWinMouse{SreWin_Mouse_Down, SreWin_Mouse_Pos, SreWin_Mouse_Wait};

// A held button finds the column under the mouse whatever its group:
// dragged from Task's title (the locked group) to Hours' it selects both
// columns; dragged from an edited cell of Hours down to line 4, more than
// 30 pixels out of the cell but within its column, it ends the editing
// with a cell selection.
TEST_F(SRE, DragsFindTheColumnUnderTheMouse) {
  Shown s;
  cSRE *v = s.view;
  gSreWinMouse = SreWin_Mouse{};
  gSreWinMouse.mWnd = s.wnd->mHWnd;
  Tbx_Install_Mouse(&kSreWinMouse);
  Tbx_Set_Message(nullptr);
  Click_Reset();
  const int16_t titleY = int16_t((v->HdgRect[0].top + v->HdgRect[0].bottom) / 2);
  const Rect task = v->SRE_Get_Sel_Rect(1, 0, 0, 1, 0, Rect{}, true, true, false);
  const Rect hours = v->SRE_Get_Sel_Rect(1, 0, 0, 2, 0, Rect{}, true, true, false);
  const Pt taskPt{int16_t((task.left + task.right) / 2), titleY};
  const Pt hoursPt{int16_t((hours.left + hours.right) / 2), titleY};
  const uint32_t moveAt = gSreWinMouse.mNow + 100;
  gSreWinMouse.mUpAt = gSreWinMouse.mNow + 300;
  gSreWinMouse.mWhere = [&](uint32_t aNow) { return aNow < moveAt ? taskPt : hoursPt; };
  v->SRE_Track_Sel(taskPt, 1, 0, 1);
  EXPECT_EQ(v->SelType, 1);
  EXPECT_EQ(v->SRE_Num_Sel(), 2) << "the drag over the titles selects Task and Hours";
  v->Util_Leave();

  ASSERT_TRUE(v->SRE_Edit_Cell(1, 2, 0, 0, 0));
  ASSERT_NE(v->mTE, nullptr);
  cUtil *was = CurUtil;
  CurUtil = v;
  const Rect below = v->SRE_Get_Sel_Rect(6, 0, 4, 2, 0, Rect{}, true, true, false);
  const Pt out{int16_t((below.left + below.right) / 2), int16_t((below.top + below.bottom) / 2)};
  gSreWinMouse.mUpAt = gSreWinMouse.mNow + 50;
  gSreWinMouse.mWhere = [&](uint32_t) { return out; };
  EXPECT_FALSE(v->SRE_CellTE_Track()) << "the mouse is out of the cell";
  auto *te = static_cast<cCellTE *>(v->mTE);
  EXPECT_EQ(te->DragLine, 4);
  EXPECT_EQ(te->DragCol, 2) << "the column under the mouse";
  gSreWinMouse.mUpAt = gSreWinMouse.mNow;
  v->SRE_CellTE_Drag_Out(te->DragLine, te->DragCol);
  EXPECT_EQ(v->SelType, 6) << "a drag out within the column selects cells";
  v->Util_Leave();
  CurUtil = was;
  Tbx_Install_Mouse(nullptr);
}

// A report that keeps the line heights it is given, as the application's
// report keeps them in its records.
class cSreWinHthRpt : public cTestRpt {
 public:
  void SRpt_Set_LineHth(int32_t aLine, int16_t aHth, bool) override {
    if (aLine < 1) return;
    if (mHths.size() < size_t(aLine)) mHths.resize(size_t(aLine), 0);
    mHths[size_t(aLine) - 1] = aHth;
  }
};

cTestRpt *SreWin_Make_HthRpt(cDB *aDB) {
  cStr name("Schedule");
  return static_cast<cTestRpt *>(SRpt_Finish_New(new cSreWinHthRpt, &name, aDB, kTasks));
}

// The action strip hands a drag of a line's lower edge to its view, which
// sets the line's height as the same drag in the lines does: dragged 20
// pixels down, line 2 is 20 pixels taller.
TEST_F(SRE, TheActionStripDragsALinesHeight) {
  Shown s(Rect{40, 40, 520, 360}, nullptr, SreWin_Make_HthRpt);
  cSRE *v = s.view;
  gSreWinMouse = SreWin_Mouse{};
  gSreWinMouse.mWnd = s.wnd->mHWnd;
  Tbx_Install_Mouse(&kSreWinMouse);
  Tbx_Set_Message(nullptr);
  const Rect line = v->SRE_Get_Sel_Rect(5, 0, 2, 0, 0, Rect{}, false, false, false);
  ASSERT_LT(line.top, line.bottom);
  const int16_t was = v->SRE_Get_LineHth(2);
  const Pt edge{int16_t(v->LinesRect.left + 5), int16_t(line.bottom - 1)};
  const Pt lower{edge.x, int16_t(edge.y + 20)};
  const uint32_t moveAt = gSreWinMouse.mNow + 50;
  gSreWinMouse.mUpAt = gSreWinMouse.mNow + 300;
  gSreWinMouse.mWhere = [&](uint32_t aNow) { return aNow < moveAt ? edge : lower; };
  v->ActnHost_Track_LineHth(edge, 2);
  EXPECT_GT(v->SRE_Get_LineHth(2), was) << "the line is taller";
  EXPECT_NEAR(v->SRE_Get_LineHth(2), was + 20, 2);
  Tbx_Install_Mouse(nullptr);
}

// Messages are counted and answered OK instead of shown.
int gBoxes = 0;
int Count_Box(const UniChar *, const UniChar *, uint32_t) {
  ++gBoxes;
  return IDOK;
}

// The first point of the rectangle whose hit, with the keys held, is of
// the kind (and on the line, when one is asked for).
bool Find_Hit(cSRE *aView, const Rect &aIn, int16_t aKind, uint16_t aMods, int32_t aLine, Pt *aOut) {
  for (int16_t y = int16_t(aIn.top + 1); y < aIn.bottom; y += 2)
    for (int16_t x = int16_t(aIn.left + 1); x < aIn.right; x += 3) {
      HitRec rec;
      int32_t cursor = 0;
      if (aView->SRE_Hit_Test(Pt{x, y}, 2, aMods, false, &rec, &cursor) && rec.Type == aKind &&
          (!aLine || rec.Num1 == aLine)) {
        *aOut = Pt{x, y};
        return true;
      }
    }
  return false;
}

// Every click that selects something other than a cell first stores the
// open cell editor's text as Tab would, or, when the text is refused,
// does nothing: the editor stays open on its cell with the selection and
// the record as they were. One row per gesture, each with a valid and a
// refused entry typed into task 1's Hours (40).
TEST_F(SRE, ClicksOnOtherElementsStoreOrKeepTheOpenEditor) {
  enum Via { ByHit, ByClick, ByStrip, ByClearKey };
  struct Case {
    const char *what;
    Via via;
    int16_t kind;   // the hit sought (ByHit)
    uint16_t mods;
    int16_t type;   // the selection the gesture makes
  } cases[] = {
      {"Alt-click on line 3", ByHit, Hit_Line, HitMod_Alt, 5},
      {"column heading", ByHit, Hit_Col_Title, 0, 1},
      {"top scale line", ByHit, Hit_TopScaleLine, 0, 3},
      {"Ctrl-click between lines", ByHit, Hit_Line_Ins, HitMod_Ctrl, 0},
      {"Ctrl-click between headings", ByHit, Hit_Col_Ins, HitMod_Ctrl, 0},
      {"Clear key", ByClearKey, 0, 0, 0},
      {"record handle of line 3", ByStrip, 0, 0, 5},
      {"sums row", ByClick, 0, 0, 11},
      {"summaries of Hours", ByClick, 0, 0, 13},
  };
  Msg_Install_Box(Count_Box);
  for (const Case &k : cases)
    for (bool valid : {true, false}) {
      const std::string what = std::string(k.what) + (valid ? ", valid" : ", refused");
      Shown s;
      cSRE *v = s.view;
      s.rpt->TimePerSum = TimePerSum_New(new cTimePerSum, s.rpt);
      s.rpt->ShowTimePerSums = 1;
      ASSERT_TRUE(s.rpt->TimePerSum->TimePerSum_Add_New_Row(MaxLong, 0)) << what;
      s.rpt->ShowColSums = 1;
      s.rpt->BotScaleHth = 34;
      if (!s.rpt->ColSum) s.rpt->ColSum = s.rpt->SRpt_Make_ColSum();
      s.rpt->ColSum->ColSum_Set_Shown(s.rpt->SRpt_Get_ColID(2), Stat_Total, true);
      v->SRE_Layout(true, true);
      Pump();
      Pt pt{};
      if (k.via == ByHit) {
        ASSERT_TRUE(Find_Hit(v, v->ViewRect, k.kind, k.mods, k.type == 5 ? 3 : 0, &pt)) << what;
      } else if (k.via == ByClick) {
        Rect hours = v->SRE_Get_Sel_Rect(1, 0, 0, 2, 0, Rect{}, true, true, false);
        pt = k.type == 11 ? Pt{int16_t(v->SchdlRect[1].left + 20), int16_t(v->HdgRect[2].bottom - 5)}
                          : Pt{int16_t((hours.left + hours.right) / 2), int16_t((v->HdgRect[1].top + v->HdgRect[1].bottom) / 2)};
      }
      ASSERT_TRUE(v->SRE_Edit_Cell(1, 2, 0, 0, 0)) << what;
      ASSERT_NE(v->mTE, nullptr) << what;
      cStr typed(valid ? "7" : "x");
      v->mTE->TE_Insert_Text(&typed);
      gBoxes = 0;
      if (k.via == ByHit) {
        HitRec rec;
        int32_t cursor = 0;
        ASSERT_TRUE(v->SRE_Hit_Test(pt, 2, k.mods, false, &rec, &cursor)) << what;
        v->SRE_Do_Click(pt, rec);
      } else if (k.via == ByClick) {
        EXPECT_TRUE(v->Util_Click(pt)) << what;
      } else if (k.via == ByStrip) {
        v->ActnHost_Track_Lines(pt, 3);
      } else {
        wKeyCode = VK_CLEAR;
        EXPECT_TRUE(v->Util_Do_KeyDown()) << what;
      }
      const std::string hours = Get_Text(s.db, kTasks, kTasks, kHours, 1);
      if (valid) {
        EXPECT_EQ(hours, "740") << what;
        EXPECT_EQ(gBoxes, 0) << what;
        EXPECT_EQ(v->SelType, k.type) << what;
        EXPECT_EQ(v->mTE, nullptr) << what << ": the editor is closed";
      } else {
        EXPECT_EQ(hours, "40") << what;
        EXPECT_EQ(gBoxes, 1) << what << ": the refusal is told once";
        EXPECT_EQ(v->SelType, 7) << what;
        ASSERT_NE(v->mTE, nullptr) << what << ": the editor stays open";
        cStr text;
        v->mTE->TE_Get_Text(&text);
        char buf[16];
        text.Str_To_ANSI(buf, sizeof buf);
        EXPECT_STREQ(buf, "x40") << what;
        int32_t line = 0, col = 0;
        EXPECT_TRUE(v->SRE_Get_First_Sel(7, 1, &line, &col)) << what;
        EXPECT_EQ(line, 1) << what;
        EXPECT_EQ(col, 2) << what;
        EXPECT_EQ(v->SRE_Num_Sel(), 1) << what;
      }
      if (v->mTE) v->mTE->mChanged = 0;
      v->Util_Leave();
    }
  Msg_Install_Box(nullptr);
}

// The cells' pixels inside their gridlines.
std::vector<uint32_t> Cell_Pixels(const Canvas &aCanvas, const Rect &aCell) {
  std::vector<uint32_t> out;
  for (int y = aCell.top + 1; y < aCell.bottom - 1; ++y)
    for (int x = aCell.left + 1; x < aCell.right - 1; ++x) out.push_back(aCanvas.At(x, y));
  return out;
}

// A cell's text stays where it was as its editor opens over it, whatever
// the column's alignment: the view drawn on a bitmap with the cell, then
// with the cell left to the editor and the editor drawn there, shows the
// same pixels inside the cell.
TEST_F(SRE, CellTextStaysPutAsTheEditorOpens) {
  struct Case {
    int32_t viewCol;
    int16_t hAlign, vAlign;
    const char *what;
  } cases[] = {
      {1, -1, 0, "Task, left and top"},
      {2, -1, 0, "Hours, left and top"},
      {2, 1, 0, "Hours, right"},
      {2, 0, 1, "Hours, centred and middle"},
      {1, 1, 2, "Task, right and bottom"},
  };
  for (const Case &k : cases) {
    Shown s;
    cSRE *v = s.view;
    int32_t pos = v->SRE_Col_DisPos(k.viewCol);
    ColRec *c = s.rpt->SRpt_Get_Col(pos);
    ASSERT_NE(c, nullptr) << k.what;
    c->DataTInfo.mHAlign = k.hAlign;
    c->DataTInfo.mVAlign = k.vAlign;
    RECT cr;
    GetClientRect(s.wnd->mHWnd, &cr);
    Canvas canvas(cr.right, cr.bottom);
    v->SRE_Draw(nullptr);
    Rect cell = v->SRE_Get_Cell_Rect(2, k.viewCol);
    std::vector<uint32_t> drawn = Cell_Pixels(canvas, cell);
    int ink = 0;
    for (uint32_t px : drawn) ink += px != 0xFFFFFF;
    EXPECT_GT(ink, 8) << k.what;

    ASSERT_TRUE(v->SRE_Edit_Cell(2, k.viewCol, 0, 0, 0)) << k.what;
    ASSERT_NE(v->mTE, nullptr) << k.what;
    Gr_Set_Port(nullptr, canvas.mDC);
    canvas.Clear(0xFFFFFF);
    v->SRE_Draw(nullptr);
    EXPECT_EQ(Cell_Pixels(canvas, cell), std::vector<uint32_t>(drawn.size(), 0xFFFFFF))
        << k.what << ": the cell is left to the editor";
    // The editor as it draws itself, here on the bitmap, its caret hidden.
    cTE *te = v->mTE;
    cObj *owner = te->mOwner;
    uint8_t sel = te->mSelShown;
    te->mOwner = nullptr;
    te->mSelShown = 0;
    te->TE_Draw(false);
    if (TE_System()->mEnd_Draw) TE_System()->mEnd_Draw(te);
    te->mOwner = owner;
    te->mSelShown = sel;
    std::vector<uint32_t> edited = Cell_Pixels(canvas, cell);
    int differ = 0;
    for (size_t i = 0; i < drawn.size(); ++i) differ += drawn[i] != edited[i];
    EXPECT_EQ(differ, 0) << k.what << "\n"
                         << canvas.Picture(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
    v->Util_Leave();
  }
}

// The rows of a cell's rectangle that hold ink.
std::vector<int> Ink_Rows(const Canvas &aCanvas, const Rect &aCell) {
  std::vector<int> rows;
  for (int y = aCell.top + 1; y < aCell.bottom - 1; ++y)
    for (int x = aCell.left + 1; x < aCell.right - 1; ++x)
      if (aCanvas.Ink(x, y)) {
        rows.push_back(y);
        break;
      }
  return rows;
}

// Task 2's one note in lines of 80 pixels, top, middle and bottom aligned:
// its ink lies inside the rows of cell line 1, where a click finds it and
// its editor opens; while a new note is typed on cell line 2 the note moves
// up with its block and stays out of the new note's rows; an editor open
// on the note, emptied, leaves no ink of the stored note under it.
TEST_F(SRE, LinkedValuesAreDrawnWhereTheyAreClickedAndEdited) {
  for (int16_t vAlign : {0, 1, 2}) {
    const std::string what = "align " + std::to_string(vAlign);
    Shown s;
    cSRE *v = s.view;
    s.rpt->mHths = {80, 80, 80};
    s.rpt->TotHthLines = s.rpt->DefLineHth * 57 + 240;
    s.rpt->NumSchdlCols = 4;   // the notes stand in the window
    const int32_t col = s.rpt->SRpt_Get_ViewColNum(3);
    ColRec *c = s.rpt->SRpt_Get_Col(3);
    ASSERT_TRUE(c && c->FileID == kNotes) << what;
    c->DataTInfo.mVAlign = vAlign;
    v->SRE_Layout(true, true);
    Pump();
    ASSERT_EQ(v->SRE_Get_NumCellLines(2, 3), 1) << what;
    RECT cr;
    GetClientRect(s.wnd->mHWnd, &cr);
    Canvas canvas(cr.right, cr.bottom);
    const Rect cell = v->SRE_Get_Cell_Rect(2, col);
    auto drawn = [&]() {
      Gr_Set_Port(nullptr, canvas.mDC);
      canvas.Clear(0xFFFFFF);
      v->SRE_Draw(nullptr);
      return Ink_Rows(canvas, cell);
    };
    auto within = [&](const std::vector<int> &aRows, const Rect &aLine) {
      return !aRows.empty() && aRows.front() >= aLine.top && aRows.back() < aLine.bottom;
    };
    std::vector<int> note = drawn();
    ASSERT_FALSE(note.empty()) << what << ": no note drawn";
    Rect first = v->SRE_Get_Sel_Rect(7, 0, 2, col, 1, Rect{}, true, true, false);
    EXPECT_TRUE(within(note, first)) << what << "\n" << canvas.Picture(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
    HitRec h;
    int32_t cursor = 0;
    const int16_t mid = int16_t(note.empty() ? 0 : (note.front() + note.back()) / 2);
    v->SRE_Hit_Test({int16_t(cell.left + 10), mid}, 2, 0, false, &h, &cursor);
    EXPECT_EQ(h.Type * 100 + h.Num3, 23 * 100 + 1) << what << ": a click on the note finds it";

    ASSERT_TRUE(v->SRE_Edit_Cell(2, col, 2, 0, 0)) << what;
    ASSERT_TRUE(v->LRBf && v->LRBf->mBaseFileID == kNotes && v->LRBf->mBaseRecID == 0) << what << ": a new note";
    const Rect typed = v->SRE_Get_Sel_Rect(7, 0, 2, col, 2, Rect{}, true, true, false);
    std::vector<int> moved = drawn();
    ASSERT_FALSE(moved.empty()) << what << ": no note drawn";
    first = v->SRE_Get_Sel_Rect(7, 0, 2, col, 1, Rect{}, true, true, false);
    EXPECT_TRUE(within(moved, first)) << what << ": the note stays in its cell line while a new one is typed";
    EXPECT_LE(moved.back(), typed.top + 1) << what << ": the note is not under the new one";
    EXPECT_EQ(moved.front() < note.front(), vAlign != 0) << what << ": the block moves up unless top-aligned";
    v->Util_Leave();

    ASSERT_TRUE(v->SRE_Edit_Cell(2, col, 1, 0, 0)) << what;
    ASSERT_NE(v->mTE, nullptr) << what;
    cStr empty("");
    v->mTE->TE_Set_Text(&empty, 0, 0);
    EXPECT_TRUE(drawn().empty()) << what << ": the stored note is left to its editor\n"
                                 << canvas.Picture(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
    v->mTE->mChanged = 0;
    v->Util_Leave();
    Gr_Release_Port();
  }
}

// A second click inside the editor of a new linked value (the blank line
// under a cell's values) places the caret there: the typed text stays in
// the open editor, and no record is made before the editor is left.
TEST_F(SRE, AClickInANewLinkedValueKeepsItsEditor) {
  Shown s;
  cSRE *v = s.view;
  s.rpt->mHths = {80, 80, 80};
  s.rpt->TotHthLines = s.rpt->DefLineHth * 57 + 240;
  s.rpt->NumSchdlCols = 4;   // the notes stand in the window
  const int32_t col = s.rpt->SRpt_Get_ViewColNum(3);
  v->SRE_Layout(true, true);
  Pump();
  ASSERT_EQ(v->SRE_Get_NumCellLines(2, 3), 1) << "Deck has one note";
  ASSERT_TRUE(v->SRE_Edit_Cell(2, col, 2, 0, 0));
  ASSERT_NE(v->mTE, nullptr);
  cUtil *was = CurUtil;
  CurUtil = v;
  cStr typed("Hel");
  v->mTE->TE_Insert_Text(&typed);
  const Rect line = v->SRE_Get_Sel_Rect(7, 0, 2, col, 2, Rect{}, true, true, false);
  const Pt pt{int16_t(line.left + 10), int16_t((line.top + line.bottom) / 2)};
  HitRec rec;
  int32_t cursor = 0;
  ASSERT_TRUE(v->SRE_Hit_Test(pt, 2, 0, false, &rec, &cursor));
  ASSERT_EQ(rec.Type, Hit_Text_Cell);
  Tbx_Set_Message(nullptr);
  Click_Reset();
  v->SRE_Do_Click(pt, rec);
  EXPECT_EQ(v->SelType, 7);
  EXPECT_EQ(v->SelCellLNum, 2) << "the editor stays on the new value";
  ASSERT_NE(v->mTE, nullptr);
  cStr text;
  v->mTE->TE_Get_Text(&text);
  char buf[16];
  text.Str_To_ANSI(buf, sizeof buf);
  EXPECT_STREQ(buf, "Hel") << "the typed text stays in its editor";
  EXPECT_EQ(v->SRE_Get_NumCellLines(2, 3), 1) << "no note is made while it is typed";
  v->mTE->mChanged = 0;
  v->Util_Leave();
  CurUtil = was;
}

// The view's whole draw leaves an edited element to its open editor and
// then lets the editor draw itself: a cell's editor and a sums title's
// editor show the typed text where the stored value (an empty title) would
// stand, drawn through the window's content onto a bitmap.
TEST_F(SRE, OpenEditorsDrawThemselvesOverTheirElements) {
  for (int16_t type : {7, 12}) {
    const std::string what = "type " + std::to_string(type);
    Shown s;
    cSRE *v = s.view;
    s.rpt->TimePerSum = TimePerSum_New(new cTimePerSum, s.rpt);
    s.rpt->ShowTimePerSums = 1;
    ASSERT_TRUE(s.rpt->TimePerSum->TimePerSum_Add_New_Row(MaxLong, 0)) << what;
    s.rpt->TimePerSum->TimePerSum_Take_Title(1, 1, cStr(""));
    v->SRE_Layout(true, true);
    Pump();
    Rect r{};
    if (type == 7) {
      ASSERT_TRUE(v->SRE_Edit_Cell(2, 1, 0, 0, 0)) << what;
      r = v->SRE_Get_Cell_Rect(2, 1);
    } else {
      ASSERT_TRUE(v->vView.Sums.Shown) << what;
      s.rpt->TimePerSum->TimePerSum_Set_Rects(*v);
      SelEntry e = SRE_Make_LineCol(1, 1);
      v->SRE_Set_SelType(12, 0, 0, &e, 0);
      TInfo ti;
      EInfo ei;
      ASSERT_TRUE(TimePerSum_Title_Layout(s.rpt->TimePerSum, 1, 1, &r, &ti, &ei)) << what;
    }
    ASSERT_NE(v->mTE, nullptr) << what;
    // Typed text far wider than the stored value.
    cStr typed("WWWWWWWWWW");
    v->mTE->TE_Set_Text(&typed, 0, 0);
    RECT cr;
    GetClientRect(s.wnd->mHWnd, &cr);
    Canvas canvas(cr.right, cr.bottom);
    Gr_Set_Port(s.wnd, canvas.mDC);
    v->Util_Draw_Content();
    GdiFlush();
    int ink = 0;
    for (int y = r.top + 2; y < r.bottom - 2; ++y)
      for (int x = r.left + 2; x < r.right - 2; ++x) ink += canvas.Ink(x, y);
    EXPECT_GT(ink, 60) << what << "\n" << canvas.Picture(r.left, r.top, r.right - r.left, r.bottom - r.top);
    Gr_Release_Port();
    v->Util_Leave();
  }
}

}  // namespace

// The report editor view as a utility in a real window under Wine: made and
// attached to its report, shown with its bars and laid out into the
// window's content, scrolled through its bars with the origins following,
// the report's view codes, the focus highlight, and disposal leaving the
// report without it.
#include <gtest/gtest.h>

#include <string>

#include "appwnd.h"
#include "gr_testutil.h"
#include "msgloop.h"
#include "rpt_testkit.h"
#include "sre.h"
#include "sre_testkit.h"
#include "sresbar.h"
#include "tbxinput.h"
#include "te.h"
#include "uwnd.h"

namespace {

class TestApp : public UApp {};
TestApp gTestApp;

void Pump() {
  while (UApp_Do_Msg(false)) {
  }
}

// A shown window holding a view of the sample report with 60 lines and 120 days.
struct Shown {
  cDB *db = Cal_Sample_DB(57);
  cTestRpt *rpt = New_Rpt(db, kTasks);
  cUWnd *wnd = nullptr;
  cSRE *view = nullptr;
  explicit Shown(Rect aRect = Rect{40, 40, 520, 360}) {
    Fix_Sample_Rpt(rpt, db, 60, 120);
    wnd = static_cast<cUWnd *>(Wnd_New(new cUWnd, WndKind_Captioned, WndStyle_NoOwner, aRect, 0, 0));
    wnd->mDisposeOnClose = 0;
    view = SRE_New(SRpt_New_SRE(rpt), Rect{0, 0, 0, 0}, db, rpt, 7);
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
    UApp_Install(&gTestApp);
    UApp_Detect_OS();
    UApp_Register_Classes();
    Gr_Init_Screen_Res();
    Toolbox_Init();
    TE_Win_Init();
    if (!wMainWnd) UApp_Create_Frame(SW_SHOWNOACTIVATE);
  }
  void SetUp() override {
    UApp_Install(&gTestApp);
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

// The selection's highlight shows only while the view has the focus.
TEST_F(SRE, FocusShowsAndHidesTheHighlight) {
  Shown s;
  cSRE *v = s.view;
  ASSERT_TRUE(v->mActive);
  v->SRE_Select(6, true, true, SRE_Make_LineCol(2, 2));
  EXPECT_TRUE(v->SelFocus);
  EXPECT_EQ(CurUtil, static_cast<cUtil *>(v));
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

}  // namespace

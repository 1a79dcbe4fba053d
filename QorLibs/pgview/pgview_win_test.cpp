// The page view's control refresh under Wine: PgView_Update_Controls
// revalidates the controls of the view's own control-palette tab (every
// shown tab when the view names none) and lays the status bar out again,
// with or without palettes; resetting the pages runs it. Page changes and
// the hand and zoom hits that a chosen tool offers without
// their keys.
#include "pgview.h"

#include <gtest/gtest.h>

#include <vector>

#include "appwnd.h"
#include "ctrlpalmgr.h"
#include "ctrltab.h"
#include "palset.h"
#include "statbar.h"

namespace {

class cCountTab : public cCtrlTab {
 public:
  int mVDates = 0;
  void CtrlTab_VDate_Controls() override { ++mVDates; }
};

class cCountBar : public cStatBar {
 public:
  int mLayouts = 0;
  void StatBar_After_Layout() override { ++mLayouts; }
};

class PgViewControls : public ::testing::Test {
 protected:
  HWND mSavedMain = nullptr, mFrame = nullptr;
  cCountBar *mBar = nullptr;
  cCtrlPalMgr *mMgr = nullptr;
  cCtrlPalSet *mSet = nullptr;
  cCountTab *mTabs[3] = {};
  cPgView *mView = nullptr;

  void SetUp() override {
    mSavedMain = wMainWnd;
    mFrame = CreateWindowW(L"STATIC", L"Page view test", WS_OVERLAPPEDWINDOW, 40, 40, 600, 300, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(mFrame, nullptr);
    wMainWnd = mFrame;
    mBar = static_cast<cCountBar *>(StatBar_Create(new cCountBar));
    ASSERT_EQ(StatBar_Get(), mBar);
    mBar->mLayouts = 0;   // counted from here, not its first layout
    mView = PgView_New(new cPgView, Rect{0, 0, 850, 1100}, Rect{25, 25, 825, 1075}, Rect{100, 100, 750, 1000}, 7);
    ASSERT_NE(mView, nullptr);
  }
  // Palettes of tabs 21, 22 (hidden) and 23, without their windows.
  void Make_Palettes() {
    mMgr = static_cast<cCtrlPalMgr *>(Obj_Finish_New(new cCtrlPalMgr));
    ASSERT_NE(mMgr, nullptr);
    mSet = mMgr->CtrlPalMgr_New_PalSet();
    ASSERT_NE(mSet, nullptr);
    for (uint16_t i = 0; i < 3; ++i) {
      mTabs[i] = static_cast<cCountTab *>(Obj_Finish_New(new cCountTab));
      int32_t at = mSet->PalSet_New_Palette(uint16_t(21 + i), Dock_Float, false, mTabs[i]);
      ASSERT_NE(at, NilLong);
      if (i == 1) mSet->PalSet_Rec_Ptr(at)->mShown = 0;
    }
    mMgr->mCurSet = mSet;
    wCtrlPalMgr = mMgr;
  }
  void TearDown() override {
    if (mMgr) {
      wCtrlPalMgr = nullptr;
      mMgr->mCurSet = nullptr;
      Disp_Obj(mSet);
      Disp_Obj(mMgr);
    }
    Disp_Obj(mView);
    StatBar_Dispose();
    wMainWnd = mSavedMain;
    if (mFrame) DestroyWindow(mFrame);
  }
  std::vector<int> VDates() const { return {mTabs[0]->mVDates, mTabs[1]->mVDates, mTabs[2]->mVDates}; }
};

TEST_F(PgViewControls, ItsOwnTabOrEveryShownTabAndTheStatusBar) {
  Make_Palettes();
  mView->mCtrlTabID = 23;
  EXPECT_TRUE(mView->PgView_Update_Controls());
  EXPECT_EQ(VDates(), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(mBar->mLayouts, 1);
  // A view that names no tab revalidates every shown one; a hidden
  // palette's tab is left alone.
  mView->mCtrlTabID = 0;
  mView->PgView_Update_Controls();
  EXPECT_EQ(VDates(), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(mBar->mLayouts, 2);
  // Resetting the pages refreshes the controls first.
  mView->mCtrlTabID = 21;
  mView->PgView_Reset_Pages(false, false);
  EXPECT_EQ(VDates(), (std::vector<int>{2, 0, 2}));
  EXPECT_EQ(mBar->mLayouts, 3);
}

TEST_F(PgViewControls, WithoutPalettesTheStatusBarStillFollows) {
  EXPECT_TRUE(mView->PgView_Update_Controls());
  EXPECT_EQ(mBar->mLayouts, 1);
  StatBar_Dispose();
  mBar = nullptr;
  EXPECT_TRUE(mView->PgView_Update_Controls());   // no status bar: nothing to lay out
}

TEST_F(PgViewControls, PageChangesWithinTheCountFollowInTheStatusBar) {
  mView->mPagesAcross = 3;
  mView->PgView_Set_Page(3);
  EXPECT_EQ(mView->PageNum, 3);
  EXPECT_EQ(mBar->mLayouts, 1);
  for (int16_t bad : {int16_t(0), int16_t(4), int16_t(3)}) mView->PgView_Set_Page(bad);
  EXPECT_EQ(mView->PageNum, 3) << "beyond the count, or the page shown: nothing";
  EXPECT_EQ(mBar->mLayouts, 1);
  // A magnified view goes back to the whole page.
  mView->PgView_Set_MagLevel(200, false);
  EXPECT_EQ(mView->mGeom.mMode, PgMode_Mag);
  mView->PgView_Set_Page(1);
  EXPECT_EQ(mView->mGeom.mMode, PgMode_Whole);
  EXPECT_EQ(mView->mGeom.mMag, NilLong);
}

// No key is down: only a chosen tool gives the hand or the zoom.
TEST_F(PgViewControls, HandAndZoomHitsWithTheToolChosen) {
  PgViewGeom &g = mView->mGeom;
  g.mDesk = Rect{0, 0, 600, 400};
  const struct {
    int16_t mode;
    Rect paper;
    Pt at;
    bool tool;
    int16_t kind, sub, cursor;   // kind 0: no hit
  } cases[] = {
      {PgMode_Whole, {100, 20, 400, 380}, {200, 200}, false, 0, 0, 0},
      {PgMode_Whole, {100, 20, 400, 380}, {200, 200}, true, 1, PgZoom_In, 505},    // no hand at the whole page
      {PgMode_Whole, {100, 20, 400, 380}, {50, 200}, true, 0, 0, 0},               // off the paper
      {PgMode_Mag, {-200, -300, 900, 1100}, {300, 200}, true, 2, 0, 503},         // a large paper scrolls
      {PgMode_Mag, {-200, -300, 900, 1100}, {300, 200}, false, 0, 0, 0},
      {PgMode_Mag, {250, 150, 350, 250}, {300, 200}, true, 1, PgZoom_Whole, 504},  // a small one does not
  };
  for (const auto &c : cases) {
    g.mMode = c.mode;
    g.mDestPaper = c.paper;
    PgViewHit hit{};
    int16_t cursor = 0;
    bool got = mView->PgView_Hit_Hand(c.at, &hit, &cursor, c.tool) || mView->PgView_Hit_Zoom(c.at, &hit, &cursor, c.tool);
    EXPECT_EQ(got, c.kind != 0) << c.mode << " " << c.at.x << " " << c.tool;
    if (!got) continue;
    EXPECT_EQ(hit.mKind, c.kind);
    EXPECT_EQ(hit.mSub, c.sub);
    EXPECT_EQ(cursor, c.cursor);
  }
  // Without the tool the full hit test has nothing either.
  PgViewHit hit{};
  int16_t cursor = 0;
  EXPECT_FALSE(mView->PgView_Hit_Test(Pt{300, 200}, &hit, &cursor));
}

}  // namespace

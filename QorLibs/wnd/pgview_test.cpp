// The page view's control refresh under Wine: PgView_Update_Controls
// revalidates the controls of the view's own control-palette tab (every
// shown tab when the view names none) and lays the status bar out again,
// with or without palettes; resetting the pages runs it.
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

}  // namespace

// Scroll bars in a real window under Wine, driven through a mouse source and
// a clock of the test's own, so that auto-repeat is counted in ticks: the
// repeat schedule of a held arrow, moving off and back, a page area that
// stops under the thumb, thumb drags with and without live tracking, the
// disabled bar, line scrolling with its exposed strips, and the pixel bar's
// even steps and shrinking content.
#include "sbar.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "bsbar.h"
#include "grport.h"
#include "linesbar.h"
#include "look3d.h"
#include "swap.h"
#include "tbxinput.h"
#include "uapp.h"
#include "wnd.h"

namespace {

class SbarWin_LocalApp : public UApp {};
SbarWin_LocalApp gLocalApp;

// The test's clock and mouse: the button is down until mUpAt, the mouse at
// whatever mWhere says for the time; a wait of n ticks moves the clock on.
struct FakeMouse {
  uint32_t mNow = 1000;
  uint32_t mUpAt = 0;
  std::function<Pt(uint32_t)> mWhere;   // client coordinates of the window
  HWND mWnd = nullptr;
} gMouse;

uint32_t Fake_Clock() { return gMouse.mNow; }
bool Fake_Down() { return gMouse.mNow < gMouse.mUpAt; }
void Fake_Pos(Pt *aPt) {
  Pt p = gMouse.mWhere(gMouse.mNow);
  POINT q{p.x, p.y};
  ClientToScreen(gMouse.mWnd, &q);
  *aPt = Pt{int16_t(q.x), int16_t(q.y)};
}
void Fake_Wait(int32_t aTicks) { gMouse.mNow += uint32_t(Div_Round(aTicks * 1000, 60)); }
const TbxMouseSource kFake{Fake_Down, Fake_Pos, Fake_Wait};

// A line bar that notes when and by how much its contents moved, and what
// the last scroll uncovered.
class cTestLineBar : public cLineSBar {
 public:
  std::vector<uint32_t> mTimes;
  std::vector<int32_t> mLines;
  Rect mExposed[2]{};
  int mPages = 0;
  void LineSBar_Scroll_Contents(int32_t aLines, int32_t) override {
    mTimes.push_back(gMouse.mNow);
    mLines.push_back(aLines);
  }
  void LineSBar_Will_Page(int16_t) override { ++mPages; }
  void SBar_Update_Exposed(const Rect aExposed[2]) override {
    mExposed[0] = aExposed[0];
    mExposed[1] = aExposed[1];
    cLineSBar::SBar_Update_Exposed(aExposed);
  }
};

class cTestBBar : public cBSBar {
 public:
  std::vector<int32_t> mShifts;
  void BSBar_Scroll_Contents(int32_t aPixels) override { mShifts.push_back(aPixels); }
};

class SBar : public ::testing::Test {
 protected:
  HWND mWnd = nullptr;
  cWnd *mOwner = nullptr;
  UApp *mSavedApp = nullptr;
  // The contents 0..200 x 0..300; a vertical bar along their right edge.
  const Rect kCont{0, 0, 200, 300};

  // One window for the suite: making and mapping a window is slow under Wine.
  static inline HWND sWnd = nullptr;
  static void SetUpTestSuite() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = L"SBarTestWnd";
    RegisterClassW(&wc);
    RECT r{0, 0, 240, 320};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
    sWnd = CreateWindowW(L"SBarTestWnd", L"Scroll bar test", WS_OVERLAPPEDWINDOW, 80, 80, r.right - r.left,
                         r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr);
    ShowWindow(sWnd, SW_SHOWNOACTIVATE);
  }
  static void TearDownTestSuite() { DestroyWindow(sWnd); }

  void SetUp() override {
    mSavedApp = wApp;
    if (!wApp) wApp = &gLocalApp;
    wLook3D = {};
    Look3D_Setup(kCont, false, false);
    mWnd = sWnd;
    InvalidateRect(mWnd, nullptr, TRUE);
    UpdateWindow(mWnd);
    mOwner = Wnd_New(new cWnd, WndKind_Captioned, 0, Rect{80, 80, 320, 400}, 0, 0);
    ASSERT_NE(mOwner, nullptr);
    mOwner->mHWnd = mWnd;
    mOwner->mCreated = 1;
    mOwner->mShown = 1;
    gMouse = FakeMouse{};
    gMouse.mWnd = mWnd;
    Tbx_Install_Mouse(&kFake);
    SBar_Install_Clock(Fake_Clock);
  }
  void TearDown() override {
    Tbx_Install_Mouse(nullptr);
    SBar_Install_Clock(nullptr);
    Gr_Release_Port();
    mOwner->mHWnd = nullptr;
    mOwner->mShown = 0;
    Disp_Obj(mOwner);
    wApp = mSavedApp;
  }
  cTestLineBar *Line_Bar(int32_t aMax, int16_t aFlags = SBarNew_Width16) {
    auto *bar = static_cast<cTestLineBar *>(
        LineSBar_New(new cTestLineBar, kCont, mOwner, kCont, SBar_Vert, aFlags, 10, 20));
    bar->SBar_Set_Visible(true);
    bar->SBar_Set_Active(true);
    bar->SBar_Set_Max(aMax, false);
    bar->SBar_Draw();
    return bar;
  }
  COLORREF Pixel(int x, int y) {
    Gr_Release_Port();
    HDC dc = GetDC(mWnd);
    COLORREF c = GetPixel(dc, x, y) & 0xFFFFFF;
    ReleaseDC(mWnd, dc);
    return c;
  }
  // Holds the button at aAt (client) from now for aMs, then releases.
  void Hold(cSBar *aBar, Pt aAt, uint32_t aMs) {
    gMouse.mUpAt = gMouse.mNow + aMs;
    gMouse.mWhere = [aAt](uint32_t) { return aAt; };
    EXPECT_TRUE(aBar->SBar_Click(aAt));
  }
};

}  // namespace

TEST_F(SBar, PlacementAndValues) {
  cTestLineBar *bar = Line_Bar(1);
  // Along the right edge, overlapping its last column.
  EXPECT_EQ(bar->mBarRect.left, 199);
  EXPECT_EQ(bar->mBarRect.right, 215);
  EXPECT_EQ(bar->mBarRect.top, 0);
  EXPECT_EQ(bar->mBarRect.bottom, 300);
  EXPECT_EQ(bar->mValue, 1);
  EXPECT_EQ(bar->mMin, 1);
  bar->SBar_Set_Max(50, true);
  bar->SBar_Set_Value(80, true);
  EXPECT_EQ(bar->mValue, 50) << "clamped";
  bar->SBar_Set_Max(20, true);
  EXPECT_EQ(bar->mValue, 20) << "lowered with the maximum";
  bar->SBar_Set_Min(30);
  EXPECT_EQ(bar->mMin, 20) << "never above the maximum";
  bar->SBar_Set_Width(17, false);
  EXPECT_EQ(bar->SBar_Width(), 17);
  EXPECT_EQ(bar->mBarRect.right - bar->mBarRect.left, 17);
  // An empty placing rectangle leaves the bar where it was.
  const Rect before = bar->mBarRect;
  bar->SBar_Set_Rect(Rect{10, 10, 10, 10}, false);
  EXPECT_EQ(bar->mBarRect.left, before.left);
  Disp_Obj(bar);
}

TEST_F(SBar, HeldArrowRepeatsAt500Then167Then83) {
  cTestLineBar *bar = Line_Bar(100);
  const Pt arrow2{207, 292};
  const uint32_t t0 = gMouse.mNow;
  Hold(bar, arrow2, 3000);
  ASSERT_GE(bar->mTimes.size(), 14u);
  EXPECT_EQ(bar->mTimes[0], t0) << "the first step comes at once";
  std::vector<uint32_t> gaps;
  for (size_t i = 1; i < bar->mTimes.size(); ++i) gaps.push_back(bar->mTimes[i] - bar->mTimes[i - 1]);
  // Each wait ends on the first tick past the delay.
  auto Near = [](uint32_t gap, uint32_t delay) { return gap >= delay && gap < delay + 17; };
  EXPECT_TRUE(Near(gaps[0], 500)) << gaps[0];
  for (size_t i = 1; i <= 10; ++i) EXPECT_TRUE(Near(gaps[i], 167)) << "gap " << i << ": " << gaps[i];
  for (size_t i = 11; i < gaps.size(); ++i) EXPECT_TRUE(Near(gaps[i], 83)) << "gap " << i << ": " << gaps[i];
  EXPECT_EQ(bar->mValue, 1 + int32_t(bar->mTimes.size()));
  for (int32_t lines : bar->mLines) EXPECT_EQ(lines, 1);
  EXPECT_EQ(bar->mFlags & SBarFlag_Arrow2Down, 0) << "released at the end";
  Disp_Obj(bar);
}

TEST_F(SBar, MovingOffTheArrowStopsAndBackResumes) {
  cTestLineBar *bar = Line_Bar(100);
  const Pt arrow1{207, 8}, away{100, 100};
  bar->SBar_Set_Value(50, true);
  const uint32_t t0 = gMouse.mNow;
  gMouse.mUpAt = t0 + 2000;
  bool sawReleased = false;
  gMouse.mWhere = [&](uint32_t t) {
    const bool off = t >= t0 + 600 && t < t0 + 1400;
    if (off && !(bar->mFlags & SBarFlag_Arrow1Down)) sawReleased = true;
    return off ? away : arrow1;
  };
  EXPECT_TRUE(bar->SBar_Click(arrow1));
  for (uint32_t t : bar->mTimes) EXPECT_FALSE(t >= t0 + 617 && t < t0 + 1400) << "a step while off: " << t - t0;
  EXPECT_TRUE(sawReleased) << "shown released while the mouse is off";
  ASSERT_GE(bar->mTimes.size(), 3u);
  EXPECT_GE(bar->mTimes.back(), t0 + 1400) << "resumed on the way back";
  EXPECT_EQ(bar->mValue, 50 - int32_t(bar->mTimes.size()));
  Disp_Obj(bar);
}

TEST_F(SBar, HeldPageAreaStopsUnderTheThumb) {
  cTestLineBar *bar = Line_Bar(100);
  const Pt page{207, 150};   // the middle of the track
  Hold(bar, page, 5000);
  SBarParts parts;
  bar->SBar_Calc_Parts(&parts);
  EXPECT_EQ(bar->mPages, int(bar->mTimes.size()));
  EXPECT_GT(bar->mValue, 1);
  EXPECT_LT(bar->mValue, 100) << "stopped before the end";
  const Rect &thumb = parts.mPart[SBarPart_Thumb];
  // The last page step carried the thumb past the mouse, which now lies in
  // the other page area.
  EXPECT_LT(page.y, thumb.top) << "thumb " << thumb.top << ".." << thumb.bottom;
  EXPECT_EQ(bar->SBar_Find_Part(page), SBarPart_Page1);
  for (int32_t lines : bar->mLines) EXPECT_EQ(lines, 20);
  Disp_Obj(bar);
}

TEST_F(SBar, ThumbDragsStopAtTheEnds) {
  for (bool live : {false, true}) {
    cTestLineBar *bar = Line_Bar(100, live ? SBarNew_LiveTrack | SBarNew_Width16 : SBarNew_Width16);
    SBarParts parts;
    bar->SBar_Calc_Parts(&parts);
    const Pt grab{207, int16_t(parts.mPart[SBarPart_Thumb].top + 3)};
    const uint32_t t0 = gMouse.mNow;
    gMouse.mUpAt = t0 + 1000;
    // Down the track and far past its end.
    gMouse.mWhere = [&](uint32_t t) { return Pt{207, int16_t(grab.y + (t - t0) / 2)}; };
    EXPECT_TRUE(bar->SBar_Click(grab));
    EXPECT_EQ(bar->mValue, 100) << (live ? "live" : "on release");
    if (live) EXPECT_GT(bar->mTimes.size(), 5u) << "the contents followed the thumb";
    else EXPECT_EQ(bar->mTimes.size(), 1u) << "moved once, on release";
    Disp_Obj(bar);
  }
}

TEST(SBarLook, OldLookArrowBitmaps) {
  struct Case {
    int16_t orient, width;
    bool first;
    int32_t id;
  } cases[] = {
      {SBar_Horz, 17, true, 131}, {SBar_Horz, 16, false, 132}, {SBar_Vert, 17, true, 133},
      {SBar_Vert, 17, false, 134}, {SBar_Vert, 16, true, 135},  {SBar_Vert, 16, false, 136},
  };
  for (const Case &c : cases) EXPECT_EQ(SBar_Arrow_BitmapID(c.orient, c.width, c.first), c.id);
}

TEST_F(SBar, MaximumEqualToMinimumDisablesTheBar) {
  cTestLineBar *bar = Line_Bar(1);
  SBarParts parts;
  bar->SBar_Calc_Parts(&parts);
  EXPECT_EQ(parts.mPart[SBarPart_Thumb].top, parts.mTrack.mStart) << "the thumb sits at the track start";
  gMouse.mUpAt = gMouse.mNow + 500;
  gMouse.mWhere = [](uint32_t) { return Pt{207, 292}; };
  EXPECT_EQ(bar->SBar_Find_Part(Pt{207, 292}), SBarPart_None);
  EXPECT_FALSE(bar->SBar_Click(Pt{207, 292}));
  EXPECT_TRUE(bar->mTimes.empty());
  // Drawn disabled: the track in the highlight role, not the scroll-bar colour.
  const COLORREF hilite = Look3D_Get_RoleColor(Look3DRole_Hilite);
  EXPECT_EQ(Pixel(207, 150), hilite);
  bar->SBar_Set_Max(10, true);
  EXPECT_EQ(Pixel(207, 150), GetSysColor(COLOR_SCROLLBAR) & 0xFFFFFF);
  Disp_Obj(bar);
}

TEST_F(SBar, LineScrollingMovesPixelsAndExposesStrips) {
  cTestLineBar *bar = Line_Bar(100);
  // A mark in the contents moves up with one line down.
  Gr_Release_Port();
  HDC dc = GetDC(mWnd);
  RECT mark{50, 100, 60, 110};
  FillRect(dc, &mark, HBRUSH(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(mWnd, dc);
  EXPECT_EQ(bar->LineSBar_Scroll_By(1), -10);
  EXPECT_EQ(Pixel(55, 95), 0u);
  EXPECT_NE(Pixel(55, 105), 0u);
  EXPECT_LE(bar->mExposed[1].top, 290) << "the strip the scroll uncovered";
  EXPECT_GE(bar->mExposed[1].top, 288);
  EXPECT_EQ(bar->mExposed[1].bottom, 300);
  EXPECT_EQ(bar->LineSBar_Scroll_By(0), 0);
  // More than the contents' height: the whole rectangle is exposed.
  EXPECT_EQ(bar->LineSBar_Scroll_To(90), -880);
  EXPECT_EQ(bar->mExposed[1].top, 0);
  EXPECT_EQ(bar->mExposed[1].bottom, 300);
  EXPECT_EQ(bar->mExposed[0].bottom, 0);
  Disp_Obj(bar);
}

TEST_F(SBar, PixelBarEvenStepsAndShrinkingContent) {
  auto *bar = static_cast<cTestBBar *>(
      BSBar_New(new cTestBBar, kCont, mOwner, kCont, SBar_Vert, SBarNew_Proportional | SBarNew_Width16, 20, NilShort));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->mEvenSteps, 1);
  EXPECT_EQ(bar->mMax, 0);
  bar->SBar_Set_Visible(true);
  bar->SBar_Set_Active(true);
  bar->BSBar_Set_Sizes(300, 1001);
  EXPECT_EQ(bar->mRange, 702) << "rounded up to even";
  EXPECT_EQ(bar->mMax, 702);
  EXPECT_EQ(bar->BSBar_Scroll_By(3, true), 4);
  EXPECT_EQ(bar->BSBar_Get_Pos(), 4);
  EXPECT_EQ(bar->mValue, 4);
  bar->SBar_Page_Down();
  EXPECT_EQ(bar->BSBar_Get_Pos(), 304) << "a nil page step is one view";
  bar->SBar_Track_To(501);
  EXPECT_EQ(bar->BSBar_Get_Pos(), 502);
  EXPECT_EQ(bar->BSBar_Scroll_By(1000, true), 200) << "clamped to the range";
  for (int32_t s : bar->mShifts) EXPECT_EQ(s % 2, 0);
  // Content shrinking below the position scrolls the client back.
  bar->mShifts.clear();
  bar->BSBar_Set_Sizes(300, 500);
  EXPECT_EQ(bar->mRange, 200);
  ASSERT_EQ(bar->mShifts.size(), 1u);
  EXPECT_EQ(bar->mShifts[0], -502);
  EXPECT_EQ(bar->BSBar_Get_Pos(), 200);
  EXPECT_EQ(bar->mValue, 200);
  Disp_Obj(bar);
}

TEST_F(SBar, HorizontalPixelBarAndATooShortBar) {
  auto *bar = static_cast<cTestBBar *>(
      BSBar_New(new cTestBBar, kCont, mOwner, Rect{0, 0, 200, 280}, SBar_Horz, SBarNew_Width16, 20, NilShort));
  ASSERT_NE(bar, nullptr);
  // Along the bottom, overlapping the placing rectangle's last row.
  EXPECT_EQ(bar->mBarRect.top, 279);
  EXPECT_EQ(bar->mBarRect.bottom, 295);
  EXPECT_EQ(bar->mBarRect.left, 0);
  EXPECT_EQ(bar->mBarRect.right, 200);
  bar->SBar_Set_Visible(true);
  bar->SBar_Set_Active(true);
  bar->BSBar_Set_Sizes(200, 1000);
  bar->SBar_Draw();
  // The right arrow held for one step only: the contents move left by the arrow step.
  gMouse.mUpAt = gMouse.mNow + 100;
  gMouse.mWhere = [](uint32_t) { return Pt{192, 287}; };
  EXPECT_TRUE(bar->SBar_Click(Pt{192, 287}));
  ASSERT_EQ(bar->mShifts.size(), 1u);
  EXPECT_EQ(bar->mShifts[0], 20);
  EXPECT_EQ(bar->mValue, 20);
  // A page is one view; more than the contents' width exposes the whole rectangle in the first slot.
  Rect exposed[2];
  bar->SBar_Scroll_Pixels(-500, exposed);
  EXPECT_EQ(exposed[0].right, 200);
  EXPECT_EQ(exposed[0].bottom, 300);
  EXPECT_EQ(exposed[1].right, 0);
  Disp_Obj(bar);

  // Shorter than three widths: a filled box, deaf to clicks.
  cTestLineBar *shortBar = static_cast<cTestLineBar *>(
      LineSBar_New(new cTestLineBar, kCont, mOwner, Rect{0, 0, 200, 40}, SBar_Vert, SBarNew_Width16, 10, 2));
  shortBar->SBar_Set_Visible(true);
  shortBar->SBar_Set_Active(true);
  shortBar->SBar_Set_Max(50, false);
  EXPECT_EQ(shortBar->mTooShort, 1);
  shortBar->SBar_Draw();
  EXPECT_EQ(Pixel(207, 20), GetSysColor(COLOR_SCROLLBAR) & 0xFFFFFF);
  EXPECT_EQ(Pixel(207, 0), 0u) << "framed in black";
  EXPECT_FALSE(shortBar->SBar_Click(Pt{207, 35}));
  Disp_Obj(shortBar);
}

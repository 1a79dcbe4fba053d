// Window objects, utilities and utility windows on real windows under Wine:
// showing and closing, the drawn frame's pixels, the idle drawing on screen
// or offscreen, the front-window search, modal disabling with the current
// utility saved and restored, the saved positions on disk, the events a
// utility window hands its utilities, and the keys beside a docked palette.
#include <gtest/gtest.h>
#include <imm.h>

#include <string>
#include <vector>

#include "appdata.h"
#include "appwnd.h"
#include "gr_testutil.h"
#include "grshape.h"
#include "ime.h"
#include "msgloop.h"
#include "rectpt.h"
#include "resrwbf.h"
#include "rwbf.h"
#include "tbxinput.h"
#include "te.h"
#include "ubld.h"
#include "undownd.h"
#include "uwnd.h"
#include "wpostbl.h"

namespace {

class UwndWin_TestApp : public UApp {};
UwndWin_TestApp gUwndWinTestApp;

void UwndWin_Pump() {
  while (UApp_Do_Msg(false)) {
  }
}

std::vector<std::string> gCalls;

// A utility that records what its window asks of it.
class cRecUtil : public cUtil {
 public:
  std::string mName;
  bool mTakesClick = true;
  bool mTakesContext = true;
  bool mTakesWheel = true;
  bool mTakesFocus = true;
  bool mKeepsFocus = false;
  int *mDisposed = nullptr;
  void Note(const std::string &s) { gCalls.push_back(mName + ":" + s); }
  bool Util_Click(Pt) override {
    Note("click");
    return mTakesClick;
  }
  bool Util_Context_Click(Pt) override {
    Note("context");
    return mTakesContext;
  }
  bool Util_MouseWheel(int16_t aDir, Pt) override {
    Note("wheel" + std::to_string(aDir));
    return mTakesWheel;
  }
  bool Util_Take_Focus(int16_t) override {
    Note("take");
    if (mTakesFocus) CurUtil = this;
    return mTakesFocus;
  }
  bool Util_Move_Focus(int16_t) override { return mKeepsFocus; }
  void Util_Show_Active(bool a) override { Note(a ? "active" : "inactive"); }
  void Util_Shown_Changed(bool s) override { Note(s ? "shown" : "hidden"); }
  void Obj_Dispose() override {
    if (mDisposed) ++*mDisposed;
    cUtil::Obj_Dispose();
  }
};

cRecUtil *New_Util(const char *aName, Rect aRect, int16_t aKind = 1) {
  cRecUtil *u = static_cast<cRecUtil *>(Util_New(new cRecUtil, aRect, aKind));
  u->mName = aName;
  return u;
}

class cUwndWinCountWnd : public cUWnd {
 public:
  int mShownCalls = 0;
  int mContentDraws = 0;
  int mOffscreenTries = 0;
  bool mOffscreenDrew = false;
  void Wnd_Shown() override {
    ++mShownCalls;
    cUWnd::Wnd_Shown();
  }
  void Wnd_Draw_Content() override {
    ++mContentDraws;
    cUWnd::Wnd_Draw_Content();
  }
  bool Wnd_Draw_Offscreen() override {
    ++mOffscreenTries;
    mOffscreenDrew = cUWnd::Wnd_Draw_Offscreen();
    return mOffscreenDrew;
  }
};

cUwndWinCountWnd *UwndWin_New_Wnd(int16_t aKind, Rect aRect, uint32_t aStyle = 0) {
  cUwndWinCountWnd *w = static_cast<cUwndWinCountWnd *>(Wnd_New(new cUwndWinCountWnd, aKind, aStyle, aRect, 0, 0));
  w->mDisposeOnClose = 0;
  return w;
}

void Close_Dispose(cWnd *w) {
  Wnd_Close(w);
  Disp_Obj(w);
}

class Windows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    UApp_Install(&gUwndWinTestApp);
    UApp_Detect_OS();
    UApp_Register_Classes();
    Gr_Init_Screen_Res();
    Toolbox_Init();
    if (!wMainWnd) UApp_Create_Frame(SW_SHOWNOACTIVATE);
  }
  void SetUp() override {
    UApp_Install(&gUwndWinTestApp);
    Wnd_Install_Objects();
    Util_Install_KeyRoute();
    CurUtil = nullptr;
    CurTE = nullptr;
    gCalls.clear();
    UwndWin_Pump();
  }
  void TearDown() override {
    Gr_Release_Port();
    UwndWin_Pump();
  }
};

// A dialog frame with a system menu carries a caption (the menu lives on
// it, and the user moves the dialog by it); without one it stays bare. The
// client area is the stored rectangle either way.
TEST_F(Windows, DialogFrameGetsACaptionWithItsSystemMenu) {
  const struct { uint32_t style; bool caption; } cases[] = {{1, true}, {1 | 64, true}, {0, false}};
  for (const auto &c : cases) {
    cUwndWinCountWnd *w = UwndWin_New_Wnd(WndKind_Dialog, Rect{100, 100, 300, 200}, c.style);
    Wnd_Create(w);
    ASSERT_NE(w->mHWnd, nullptr);
    LONG style = GetWindowLongW(w->mHWnd, GWL_STYLE);
    EXPECT_EQ((style & WS_CAPTION) == WS_CAPTION, c.caption) << c.style;
    EXPECT_TRUE(Rect_Is_Equal(Wnd_Get_ClientRect(w->mHWnd), Rect{0, 0, 200, 100})) << c.style;
    Close_Dispose(w);
  }
}

TEST_F(Windows, ShowCloseAndShowAgain) {
  cUwndWinCountWnd *w = UwndWin_New_Wnd(WndKind_Captioned, Rect{100, 100, 300, 200});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->mHWnd, nullptr);
  Wnd_Create(w);
  ASSERT_NE(w->mHWnd, nullptr);
  EXPECT_TRUE(w->mShown);
  EXPECT_EQ(Wnd_Of_Hwnd(w->mHWnd), w);
  EXPECT_TRUE(Rect_Is_Equal(Wnd_Get_ClientRect(w->mHWnd), Rect{0, 0, 200, 100}));
  HWND first = w->mHWnd;
  // Showing a shown window only brings it forward.
  Wnd_Create(w);
  EXPECT_EQ(w->mHWnd, first);
  EXPECT_EQ(w->mShownCalls, 1);
  Wnd_Close(w);
  EXPECT_EQ(w->mHWnd, nullptr);
  EXPECT_FALSE(w->mShown);
  EXPECT_FALSE(IsWindow(first));
  // Shown again, zooming out of a rectangle, and closed zooming into it.
  Wnd_Show_Zoomed(w, Rect{10, 10, 30, 30});
  EXPECT_NE(w->mHWnd, nullptr);
  EXPECT_EQ(w->mShownCalls, 2);
  Wnd_Close_Zoomed(w, Rect{10, 10, 30, 30});
  EXPECT_EQ(w->mHWnd, nullptr);
  Disp_Obj(w);
}

TEST_F(Windows, DocumentWindowWithoutTitle) {
  cUwndWinCountWnd *w = UwndWin_New_Wnd(WndKind_Doc, Rect{0, 0, 200, 150});
  Wnd_Create(w);
  ASSERT_NE(w->mHWnd, nullptr);
  wchar_t text[64] = {0};
  GetWindowTextW(w->mHWnd, text, 64);
  EXPECT_EQ(std::wstring(text), L"My Cog has Fleas");
  Close_Dispose(w);
}

TEST_F(Windows, DrawnFramePixels) {
  cUwndWinCountWnd *w = UwndWin_New_Wnd(WndKind_DrawnTitle, Rect{0, 0, 60, 40}, 1 | 4 | 32);
  Canvas c(60, 40);
  w->mActive = 1;
  w->Wnd_Draw_TitleBar();
  w->Wnd_Draw_GrowBox();
  const uint32_t caption = GetSysColor(COLOR_ACTIVECAPTION);
  const uint32_t bar = ((caption & 0xFF) << 16) | (caption & 0xFF00) | ((caption >> 16) & 0xFF);
  EXPECT_EQ(c.At(30, 2), bar);             // the bar
  EXPECT_EQ(c.At(30, 15), 0x000000u);      // the line along its bottom
  EXPECT_EQ(c.At(30, 16), 0xFFFFFFu);      // content below
  EXPECT_EQ(c.At(3, 3), 0x000000u);        // the close box's frame, 3 to 12
  EXPECT_EQ(c.At(11, 11), 0x000000u);
  EXPECT_EQ(c.At(6, 6), 0xFFFFFFu);        // and its inside
  EXPECT_EQ(c.At(12, 6), bar);
  EXPECT_EQ(c.At(48, 3), 0x000000u);       // the zoom box at 3 from the right: 48 to 57
  EXPECT_EQ(c.At(52, 3 + 4), 0x000000u);   // its inner square's bottom edge
  EXPECT_EQ(c.At(55, 9), 0xFFFFFFu);
  EXPECT_EQ(c.At(52, 32), 0x000000u);      // the grow box: 52 to 60 from the client grown by 1
  EXPECT_EQ(c.At(55, 35), 0xFFFFFFu);
  EXPECT_EQ(c.At(51, 35), 0xFFFFFFu);
  // Inactive: the inactive caption colour; without flags 16 and 32 no zoom box.
  c.Clear(0xFFFFFF);
  w->mActive = 0;
  w->mStyle = 1;
  w->Wnd_Draw_TitleBar();
  w->Wnd_Draw_GrowBox();
  const uint32_t in = GetSysColor(COLOR_INACTIVECAPTION);
  const uint32_t inBar = ((in & 0xFF) << 16) | (in & 0xFF00) | ((in >> 16) & 0xFF);
  EXPECT_EQ(c.At(52, 5), inBar);
  EXPECT_EQ(c.At(55, 35), 0xFFFFFFu);
  EXPECT_EQ(c.At(52, 32), 0xFFFFFFu);
  EXPECT_EQ(w->Wnd_Hit_Part(Pt{52, 5}), WndPart_None);
  Disp_Obj(w);
}

TEST_F(Windows, PendingRegionDrawnOnTheTickOffscreenWhenLarge) {
  cUwndWinCountWnd *w = UwndWin_New_Wnd(WndKind_Bordered, Rect{300, 300, 600, 500});
  Wnd_Create(w);
  UwndWin_Pump();
  gUwndWinTestApp.mIdleFlags = Idle_Draw;
  w->mContentDraws = w->mOffscreenTries = 0;
  const struct {
    Rect inval;
    bool offscreen;
  } cases[] = {
      {{0, 0, 300, 200}, true},     // the whole window
      {{10, 10, 210, 110}, true},   // 100 smaller both ways: still offscreen
      {{10, 10, 60, 60}, false},    // much smaller: on the screen
  };
  for (const auto &c : cases) {
    w->Wnd_Set_Port();
    Wnd_Inval_Rect(c.inval);
    Gr_Release_Port();
    const int draws = w->mContentDraws;
    UApp_Do_Idle();
    EXPECT_EQ(w->mContentDraws, draws + 1) << c.inval.right;
    EXPECT_EQ(w->mOffscreenDrew, c.offscreen) << c.inval.right;
    EXPECT_EQ(RectRgn_Count(w->mInvalRgn), 0);
  }
  // Nothing pending: nothing drawn.
  const int draws = w->mContentDraws;
  UApp_Do_Idle();
  EXPECT_EQ(w->mContentDraws, draws);
  gUwndWinTestApp.mIdleFlags = -1;
  Close_Dispose(w);
}

// A window whose content is one colour.
class cFillWnd : public cWnd {
 public:
  COLORREF mColor = RGB(255, 0, 0);
  bool mOffscreen = false;
  void Wnd_Draw_Content() override {
    Gr_Set_Pat(0);
    Gr_Set_Color(mColor);
    Gr_Paint_Rect(Wnd_Get_ContentRect());
  }
  bool Wnd_Draw_Offscreen() override { return mOffscreen = cWnd::Wnd_Draw_Offscreen(); }
};

TEST_F(Windows, OffscreenDrawingCopiesOnlyThePendingRegion) {
  cFillWnd *w = static_cast<cFillWnd *>(Wnd_New(new cFillWnd, WndKind_Bordered, 0, Rect{500, 400, 800, 600}, 0, 0));
  w->mDisposeOnClose = 0;
  Wnd_Create(w);
  UwndWin_Pump();
  w->Wnd_Set_Port();
  Wnd_Inval(w);
  Gr_Release_Port();
  ASSERT_TRUE(Wnd_Draw_First_Pending());
  // Two corners pending: their box is the whole window, so it is drawn offscreen.
  w->mColor = RGB(0, 0, 255);
  w->Wnd_Set_Port();
  Wnd_Inval_Rect(Rect{0, 0, 10, 10});
  Wnd_Inval_Rect(Rect{290, 190, 300, 200});
  Gr_Release_Port();
  ASSERT_TRUE(Wnd_Draw_First_Pending());
  EXPECT_TRUE(w->mOffscreen);
  HDC dc = GetDC(w->mHWnd);
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, 295, 195), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, 150, 100), RGB(255, 0, 0));   // outside the region: as it was
  EXPECT_EQ(GetPixel(dc, 11, 5), RGB(255, 0, 0));
  ReleaseDC(w->mHWnd, dc);
  Close_Dispose(w);
}

// A window whose content is a checkerboard of the fill patterns.
class cCheckerWnd : public cWnd {
 public:
  bool mOffscreen = false;
  void Wnd_Draw_Content() override {
    Gr_Set_Color_Index(0);
    Gr_Set_Pat(4);
    Gr_Paint_Rect(Wnd_Get_ContentRect());
  }
  bool Wnd_Draw_Offscreen() override { return mOffscreen = cWnd::Wnd_Draw_Offscreen(); }
};

// Parts drawn offscreen from pending boxes that start one pixel apart show
// the same pattern: the checkerboard keeps its squares where they are
// however the part drawn offscreen is placed, as on the screen.
TEST_F(Windows, OffscreenDrawingKeepsThePatternsPhase) {
  cCheckerWnd *w = static_cast<cCheckerWnd *>(Wnd_New(new cCheckerWnd, WndKind_Bordered, 0, Rect{500, 400, 800, 600}, 0, 0));
  w->mDisposeOnClose = 0;
  Wnd_Create(w);
  UwndWin_Pump();
  auto drawn_from = [&](int16_t aLeft) {
    w->mOffscreen = false;
    w->Wnd_Set_Port();
    Wnd_Inval_Rect(Rect{aLeft, 0, 12, 12});
    Wnd_Inval_Rect(Rect{290, 190, 300, 200});
    Gr_Release_Port();
    EXPECT_TRUE(Wnd_Draw_First_Pending());
    EXPECT_TRUE(w->mOffscreen) << aLeft;
    std::string s;
    HDC dc = GetDC(w->mHWnd);
    for (int y = 0; y < 8; ++y) {
      for (int x = 2; x < 10; ++x) s += GetPixel(dc, x, y) == RGB(0, 0, 0) ? '#' : '.';
      s += '\n';
    }
    ReleaseDC(w->mHWnd, dc);
    return s;
  };
  const std::string odd = drawn_from(1);
  EXPECT_TRUE(odd.find('#') != std::string::npos && odd.find('.') != std::string::npos) << odd;
  EXPECT_EQ(drawn_from(2), odd);
  EXPECT_EQ(drawn_from(0), odd);
  Close_Dispose(w);
}

TEST_F(Windows, FrontWindowSkipsFloatingOnes) {
  cUwndWinCountWnd *doc = UwndWin_New_Wnd(WndKind_Captioned, Rect{100, 100, 300, 200});
  cUwndWinCountWnd *pal = UwndWin_New_Wnd(WndKind_Tool, Rect{150, 120, 250, 180});
  Wnd_Flag_Floating(pal);
  EXPECT_EQ(pal->mFloating, -1);
  Wnd_Create(doc);
  Wnd_Create(pal);
  UwndWin_Pump();
  EXPECT_EQ(Wnd_Num_Floating(), 1);
  doc->Wnd_Set_Active(true);
  pal->Wnd_Set_Active(true);
  EXPECT_EQ(Wnd_Get_FrontWnd(), doc);
  EXPECT_TRUE(Wnd_Is_Own_Hwnd(pal->mHWnd));
  EXPECT_EQ(Wnd_Find_By_ResID(0, WndVis_All, nullptr) != nullptr, true);
  Close_Dispose(pal);
  EXPECT_EQ(Wnd_Num_Floating(), 0);
  Close_Dispose(doc);
  EXPECT_EQ(Wnd_Get_FrontWnd(), nullptr);
}

TEST_F(Windows, NestedModalWindowsRestoreInReverse) {
  cUwndWinCountWnd *a = UwndWin_New_Wnd(WndKind_Captioned, Rect{100, 100, 300, 200});
  cUwndWinCountWnd *b = UwndWin_New_Wnd(WndKind_Captioned, Rect{400, 100, 600, 200});
  Wnd_Create(a);
  Wnd_Create(b);
  UwndWin_Pump();
  a->Wnd_Set_Active(true);
  b->Wnd_Set_Active(false);
  // A text field's utility is current when the first dialog opens.
  cRecUtil *field = New_Util("field", Rect{0, 0, 50, 20});
  CurUtil = field;
  cUwndWinCountWnd *d1 = UwndWin_New_Wnd(WndKind_Dialog, Rect{200, 250, 400, 350});
  d1->mModal = 1;
  Wnd_Create(d1);
  EXPECT_EQ(CurUtil, nullptr);   // the dialog starts without a current utility
  EXPECT_FALSE(a->mActive);
  EXPECT_FALSE(IsWindowEnabled(a->mHWnd));
  EXPECT_TRUE(IsWindowEnabled(b->mHWnd));   // only the active windows
  cRecUtil *inner = New_Util("inner", Rect{0, 0, 50, 20});
  CurUtil = inner;
  d1->Wnd_Set_Active(true);
  cUwndWinCountWnd *d2 = UwndWin_New_Wnd(WndKind_Dialog, Rect{250, 300, 450, 400});
  d2->mModal = 1;
  Wnd_Create(d2);
  EXPECT_EQ(CurUtil, nullptr);
  EXPECT_FALSE(IsWindowEnabled(d1->mHWnd));
  Wnd_Close(d2);
  EXPECT_EQ(CurUtil, inner);
  EXPECT_TRUE(IsWindowEnabled(d1->mHWnd));
  EXPECT_TRUE(d1->mActive);
  EXPECT_FALSE(IsWindowEnabled(a->mHWnd));
  Wnd_Close(d1);
  EXPECT_EQ(CurUtil, field);
  EXPECT_TRUE(IsWindowEnabled(a->mHWnd));
  EXPECT_TRUE(a->mActive);
  CurUtil = nullptr;
  Disp_Obj(d2);
  Disp_Obj(d1);
  Disp_Obj(inner);
  Disp_Obj(field);
  Close_Dispose(b);
  Close_Dispose(a);
}

TEST_F(Windows, ScrollingRedrawsWhatAFloatingWindowCovered) {
  cUwndWinCountWnd *view = UwndWin_New_Wnd(WndKind_Bordered, Rect{100, 100, 400, 300});
  cUwndWinCountWnd *pal = UwndWin_New_Wnd(WndKind_Bordered, Rect{150, 150, 250, 200});
  Wnd_Flag_Floating(pal);
  Wnd_Create(view);
  Wnd_Create(pal);
  UwndWin_Pump();
  pal->Wnd_Set_Active(true);
  view->Wnd_Set_Port();
  view->mInvalRgn = RectRgn_Reset(view->mInvalRgn);
  Rect uncovered;
  Wnd_Scroll_Rect(Rect{0, 0, 300, 200}, 0, 10, &uncovered, true);
  EXPECT_TRUE(Rect_Is_Equal(uncovered, Rect{0, 0, 300, 11}));
  // The palette's window (its client area and 1-pixel border) in the view's
  // coordinates, moved down with the scroll, is to be redrawn.
  const Rect under{49, 49 + 10, 151, 101 + 10};
  EXPECT_TRUE(RectRgn_Hit_Rect(view->mInvalRgn, Pt{under.left, under.top}, Pt{under.right, under.bottom}));
  const Rect b = RectRgn_Bounds(view->mInvalRgn);   // the strip and the covered part
  EXPECT_TRUE(Rect_Is_Equal(b, Rect{0, 0, 300, 111})) << b.left << "," << b.top << "," << b.right << "," << b.bottom;
  Gr_Release_Port();
  Close_Dispose(pal);
  Close_Dispose(view);
}

TEST_F(Windows, ReturnNavigatesInOneLineFieldsOnly) {
  cRecUtil *u = New_Util("field", Rect{0, 0, 100, 20});
  EInfo e = EInfo_Default();
  cTE *te = TE_Setup(nullptr, TInfo_Default(), e, Rect{0, 0, 100, 20}, Rect{0, 0, 100, 20}, nullptr, nullptr, 0, 0);
  ASSERT_NE(te, nullptr);
  CurUtil = u;
  CurTE = te;
  wKeyCode = VK_RETURN;
  const struct {
    int16_t brk;
    int16_t dir;
  } cases[] = {{0, NavDir_Return}, {-1, NavDir_Return}, {1, 0}, {2, 0}};
  for (const auto &c : cases) {
    te->mEInfo.BrkType = c.brk;
    EXPECT_EQ(u->Util_Get_NavDir(), c.dir) << c.brk;
  }
  CurTE = nullptr;
  EXPECT_EQ(u->Util_Get_NavDir(), NavDir_Return);
  wKeyCode = VK_LEFT;
  EXPECT_EQ(u->Util_Get_NavDir(), NavDir_Back);
  CurUtil = nullptr;
  Disp_Obj(te);
  Disp_Obj(u);
}

// ---- utility windows ----

struct UWndFixture {
  cUwndWinCountWnd *w;
  cRecUtil *u[3];
  int disposed = 0;
  UWndFixture() {
    w = UwndWin_New_Wnd(WndKind_Bordered, Rect{100, 400, 400, 600});
    const Rect rects[3] = {{0, 0, 200, 100}, {50, 50, 250, 150}, {0, 150, 100, 200}};
    const char *names[3] = {"one", "two", "three"};
    for (int i = 0; i < 3; ++i) {
      u[i] = New_Util(names[i], rects[i]);
      u[i]->mDisposed = &disposed;
      w->UWnd_Add_Util(u[i], int16_t(300 + i));
    }
    Wnd_Create(w);
    UwndWin_Pump();
    w->Wnd_Set_Active(true);
    gCalls.clear();
  }
};

TEST_F(Windows, UtilityWindowHandsEventsInItsOrder) {
  UWndFixture f;
  EXPECT_EQ(f.w->mNumUtils, 3);
  for (cRecUtil *u : f.u) EXPECT_TRUE(u->mShown && u->mActive) << u->mName;
  EXPECT_EQ(f.w->UWnd_Find_Util(301), f.u[1]);
  EXPECT_EQ(f.w->UWnd_Find_UtilIndex(399), NilShort);
  // Where one and two overlap, a click goes to the last (two), a context click to the first (one).
  EXPECT_TRUE(f.w->Wnd_Click(Pt{60, 60}));
  EXPECT_TRUE(f.w->Wnd_Context_Click(Pt{60, 60}));
  EXPECT_EQ(gCalls, (std::vector<std::string>{"two:click", "one:context"}));
  gCalls.clear();
  f.u[1]->mTakesClick = false;
  f.u[0]->mTakesContext = false;
  EXPECT_TRUE(f.w->Wnd_Click(Pt{60, 60}));
  EXPECT_TRUE(f.w->Wnd_Context_Click(Pt{60, 60}));
  EXPECT_EQ(gCalls, (std::vector<std::string>{"two:click", "one:click", "one:context", "two:context"}));
  gCalls.clear();
  // The wheel at a screen point, only while the window is active.
  Pt screen = f.w->Wnd_Local_To_Screen_Pt(Pt{10, 160});
  EXPECT_TRUE(f.w->Wnd_MouseWheel(3, screen));
  f.w->Wnd_Set_Active(false);
  EXPECT_FALSE(f.w->Wnd_MouseWheel(3, screen));
  EXPECT_EQ(gCalls, (std::vector<std::string>{"three:wheel3", "one:inactive", "two:inactive", "three:inactive"}));
  // An inactive utility takes no clicks.
  gCalls.clear();
  EXPECT_FALSE(f.w->Wnd_Click(Pt{10, 10}));
  EXPECT_TRUE(gCalls.empty());
  Close_Dispose(f.w);
  EXPECT_EQ(f.disposed, 3);   // the window owns its utilities
}

TEST_F(Windows, RemovingAShownUtilityHidesItFirst) {
  UWndFixture f;
  f.w->UWnd_Remove_Util(f.u[1], false, false);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"two:hidden", "two:inactive"}));
  EXPECT_FALSE(f.u[1]->mShown);
  EXPECT_EQ(f.w->mNumUtils, 2);
  EXPECT_EQ(f.w->UWnd_Get_Util(2), f.u[2]);
  EXPECT_EQ(f.disposed, 0);
  f.w->UWnd_Remove_Util_At(1, false, true);
  EXPECT_EQ(f.disposed, 1);
  EXPECT_EQ(f.w->mNumUtils, 1);
  Disp_Obj(f.u[1]);
  Close_Dispose(f.w);
  EXPECT_EQ(f.disposed, 3);
}

TEST_F(Windows, SetRectInvalidatesOnlyWhenItChanges) {
  UWndFixture f;
  UApp_Do_Idle();   // draws what showing left pending
  ASSERT_EQ(RectRgn_Count(f.w->mInvalRgn), 0);
  f.u[2]->Util_Set_Rect(f.u[2]->mRect, 0, true);
  EXPECT_EQ(RectRgn_Count(f.w->mInvalRgn), 0);
  f.u[2]->Util_Set_Rect(Rect{200, 150, 260, 190}, 0, true);
  Rect b = RectRgn_Bounds(f.w->mInvalRgn);
  EXPECT_TRUE(Rect_Is_Equal(b, Rect{0, 150, 260, 200}));   // the old and the new place
  Close_Dispose(f.w);
}

TEST_F(Windows, TabFollowsTheFocusLinksThroughTheKeyRouting) {
  UWndFixture f;
  // one -> two -> three -> one; two is hidden, so Tab from one lands on three.
  f.u[0]->Util_Set_FocusLinks(2, 3);
  f.u[1]->Util_Set_FocusLinks(3, 1);
  f.u[2]->Util_Set_FocusLinks(1, 2);
  f.u[1]->Util_Set_Visible(false, false);
  CurUtil = f.u[0];
  gCalls.clear();
  wKeyCode = VK_TAB;
  EXPECT_TRUE(UApp_Do_KeyDown());
  EXPECT_EQ(CurUtil, f.u[2]);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"three:take"}));
  // A utility that keeps the focus inside takes the key itself.
  f.u[2]->mKeepsFocus = true;
  EXPECT_TRUE(UApp_Do_KeyDown());
  EXPECT_EQ(CurUtil, f.u[2]);
  // A letter is no navigation key; without a text editor the window declines it.
  wKeyCode = 'A';
  EXPECT_FALSE(UApp_Do_KeyDown());
  CurUtil = nullptr;
  Close_Dispose(f.w);
}

// A utility that takes the keys as the panels do: on a click, and on its
// activation where it may.
class cKeyUtil : public cRecUtil {
 public:
  bool Util_Click(Pt aPt) override {
    CurUtil = this;
    return cRecUtil::Util_Click(aPt);
  }
  void Util_Show_Active(bool aOn) override {
    if (aOn && Util_May_Be_Current(this)) CurUtil = this;
    else if (!aOn && CurUtil == this) CurUtil = nullptr;
  }
  bool Util_Do_KeyDown() override {
    Note("key");
    return true;
  }
};

cKeyUtil *New_Key_Util(const char *aName, cUWnd *aWnd, int16_t aResID) {
  cKeyUtil *u = static_cast<cKeyUtil *>(Util_New(new cKeyUtil, Rect{0, 0, 80, 80}, 1));
  u->mName = aName;
  aWnd->UWnd_Add_Util(u, aResID);
  return u;
}

// A palette docked in the frame is active beside every window: showing or
// activating it again takes the keys from no one; a press in it gives them
// to it, and another window's activation takes them back.
TEST_F(Windows, ADockedPaletteHasTheKeysOnlyWhileTheUserWorksInIt) {
  cUwndWinCountWnd *doc = UwndWin_New_Wnd(WndKind_Bordered, Rect{300, 100, 500, 300});
  cKeyUtil *field = New_Key_Util("field", doc, 310);
  cUwndWinCountWnd *dock = UwndWin_New_Wnd(0, Rect{0, 0, 100, 200}, WndStyle_Child);
  cKeyUtil *list = New_Key_Util("list", dock, 311);
  cUwndWinCountWnd *box = UwndWin_New_Wnd(WndKind_Bordered, Rect{600, 100, 700, 200});
  Wnd_Create(doc);
  UwndWin_Pump();
  doc->Wnd_Set_Active(true);
  ASSERT_EQ(CurUtil, field);
  Wnd_Create(dock);
  UwndWin_Pump();
  ASSERT_TRUE(list->mShown && list->mActive);
  EXPECT_EQ(CurUtil, field);
  list->Util_Set_Active(false);
  list->Util_Set_Active(true);   // the palette's update
  EXPECT_EQ(CurUtil, field);
  dock->Wnd_On_MouseDown(Pt{10, 10});
  EXPECT_EQ(CurUtil, list);
  list->Util_Set_Active(false);
  list->Util_Set_Active(true);   // an update while the user works in it
  EXPECT_EQ(CurUtil, list);
  // The box without a field of its own becomes active: its keys go to it,
  // not to the palette, and the palette's updates leave them there.
  Wnd_Create(box);
  UwndWin_Pump();
  doc->Wnd_Set_Active(false);   // as the system's activation of the box would, whenever it comes
  box->Wnd_Set_Active(true);
  EXPECT_EQ(CurUtil, nullptr);
  list->Util_Set_Active(false);
  list->Util_Set_Active(true);
  EXPECT_EQ(CurUtil, nullptr);
  gCalls.clear();
  wKeyCode = VK_DOWN;
  UApp_Do_KeyDown();
  EXPECT_TRUE(gCalls.empty()) << gCalls.front();
  // The document's window active again; a press in it after one in the
  // dock ends the work in the dock.
  box->Wnd_Set_Active(false);
  doc->Wnd_Set_Active(true);
  EXPECT_EQ(CurUtil, field);
  dock->Wnd_On_MouseDown(Pt{10, 10});
  EXPECT_EQ(CurUtil, list);
  doc->Wnd_On_MouseDown(Pt{10, 10});
  EXPECT_EQ(CurUtil, field);
  list->Util_Set_Active(false);
  list->Util_Set_Active(true);
  EXPECT_EQ(CurUtil, field);
  CurUtil = nullptr;
  Close_Dispose(box);
  Close_Dispose(dock);
  Close_Dispose(doc);
}

TEST_F(Windows, FindShownUtilitiesByKindAndState) {
  UWndFixture f;
  f.u[1]->mUtilKind = 2;
  EXPECT_EQ(Util_Find_Shown(1, 1), f.u[0]);
  EXPECT_EQ(Util_Find_Shown(2, 0), f.u[1]);
  EXPECT_EQ(Util_Find_Shown(2, 2), nullptr);
  f.u[0]->Util_Set_Active(false);
  EXPECT_EQ(Util_Find_Shown(1, 1), f.u[2]);
  EXPECT_EQ(Util_Find_Shown(1, 2), f.u[0]);
  EXPECT_EQ(Util_Find_Shown(UtilKind_Any, 0), f.u[0]);
  Close_Dispose(f.w);
  EXPECT_EQ(Util_Find_Shown(UtilKind_Any, 0), nullptr);
}

// ---- saved positions on disk ----

class Positions : public Windows {
 protected:
  void SetUp() override {
    Windows::SetUp();
    AppData_Init_Dirs();
    DELETE_AppData(AppDir_User, WPosTbl_AppData_Type, WPosTbl_AppData_Num);
    Wnd_Free_PosTbl();
  }
  void TearDown() override {
    DELETE_AppData(AppDir_User, WPosTbl_AppData_Type, WPosTbl_AppData_Num);
    Wnd_Free_PosTbl();
    AppData_Free_Dirs();
    Windows::TearDown();
  }
  static std::vector<uint8_t> File() {
    int32_t size = 0;
    Hdl h = READ_AppData(nullptr, AppDir_User, WPosTbl_AppData_Type, WPosTbl_AppData_Num, &size);
    std::vector<uint8_t> out(h, h + size);
    if (h) AppData_Free(h);
    return out;
  }
};

TEST_F(Positions, SavedOnMoveAndUsedWhenShownAgain) {
  if (!AppData_Is_Enabled()) GTEST_SKIP() << "no application-data folders";
  cUwndWinCountWnd *w = UwndWin_New_Wnd(WndKind_Captioned, Rect{120, 130, 320, 230});
  w->mPosSaveType = WPosSave_RefNum;
  w->mRefNum = 42;
  Wnd_Create(w);
  UwndWin_Pump();
  w->Wnd_Set_Rect(Rect{140, 150, 340, 250});
  UwndWin_Pump();
  w->Wnd_Save_Pos();
  EXPECT_EQ(File().size(), 12u);   // one line however often it is saved
  Wnd_Close(w);
  w->mRect = Rect{0, 0, 50, 50};
  Wnd_Free_PosTbl();   // read back from the file
  Wnd_Create(w);
  EXPECT_TRUE(Rect_Is_Equal(Wnd_Get_ClientRect(w->mHWnd), Rect{0, 0, 200, 100}));
  Rect saved;
  ASSERT_TRUE(Wnd_Find_SavedPos(w, &saved));
  EXPECT_TRUE(Rect_Is_Equal(saved, Rect{140, 150, 340, 250}));
  Wnd_Forget_Pos(w);
  EXPECT_TRUE(File().empty());
  // Type 0 is never saved.
  w->mPosSaveType = WPosSave_None;
  w->Wnd_Save_Pos();
  EXPECT_TRUE(File().empty());
  Close_Dispose(w);
}

TEST_F(Positions, BrokenFileGivesTheWindowsTheirOwnPlaces) {
  if (!AppData_Is_Enabled()) GTEST_SKIP() << "no application-data folders";
  const std::vector<uint8_t> broken[] = {
      {1, 0, 42, 0, 10, 0, 10, 0, 100},                          // truncated inside its line
      {9, 0, 42, 0, 10, 0, 10, 0, 100, 0, 100, 0},               // an unknown type
      {2, 0, 42, 0, 100, 0, 10, 0, 10, 0, 100, 0},               // an inverted rectangle
  };
  for (const auto &bytes : broken) {
    ASSERT_EQ(WRITE_AppData(nullptr, AppDir_User, WPosTbl_AppData_Type, WPosTbl_AppData_Num, nullptr, 0, bytes.data(),
                            int32_t(bytes.size())),
              0);
    Wnd_Free_PosTbl();
    cUwndWinCountWnd *w = UwndWin_New_Wnd(WndKind_Captioned, Rect{160, 170, 260, 230});
    w->mPosSaveType = WPosSave_RefNum;
    w->mRefNum = 42;
    Rect saved;
    EXPECT_FALSE(Wnd_Find_SavedPos(w, &saved));
    EXPECT_EQ(Wnd_Load_PosTbl(false), 0);
    Wnd_Create(w);
    ASSERT_NE(w->mHWnd, nullptr);
    Rect c = Wnd_Get_ClientRect(w->mHWnd);
    EXPECT_TRUE(c.right == 100 && c.bottom == 60);
    Close_Dispose(w);
  }
}

// ---- the stream form of definitions ----

std::vector<uint8_t> UwndWin_Written(cObj *aObj) {
  cMemRWBf *buf = MemRWBf_Make(64, true);
  EXPECT_EQ(Put_Obj(aObj, buf), 0);
  std::vector<uint8_t> out(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  return out;
}

cUWnd *Sample_UWnd(const char *aTitle) {
  cUWnd *w = static_cast<cUWnd *>(Wnd_New(new cUWnd, WndKind_Dialog, 1 | 64, Rect{10, 20, 593, 371}, 2, 9));
  cStr title(aTitle);
  w->mTitle.Str_Set(&title);
  w->mFloating = -1;
  w->mModal = 1;
  w->mResID = 4080;
  w->mTitleItem = 3;
  w->mFlags = 7;
  for (int16_t id = 250; id <= 252; ++id) w->UWnd_Add_Util(nullptr, id);
  return w;
}

TEST(WndStream, UtilityWindowWrittenAsTheDefinitionReaderReadsIt) {
  cUWnd *w = Sample_UWnd("");
  std::vector<uint8_t> bytes = UwndWin_Written(w);
  // Header 6, window fields 44 (the empty title 6), version 4, count 2, three ResIDs, flags 4.
  EXPECT_EQ(bytes.size(), 66u);
  Disp_Obj(w);
  w = Sample_UWnd("Tip");
  bytes = UwndWin_Written(w);
  UWndDef d;
  ASSERT_EQ(UIDef_Read_UWnd(UIDefBytes{bytes.data(), uint32_t(bytes.size()), Byte_Little}, &d), 0);
  EXPECT_EQ(d.mWnd.mVersion, 1002);
  EXPECT_EQ(std::u16string(d.mWnd.mTitle, size_t(d.mWnd.mTitleLen)), u"Tip");
  EXPECT_EQ(d.mWnd.mKind, WndKind_Dialog);
  EXPECT_EQ(d.mWnd.mStyle, 65u);
  EXPECT_TRUE(Rect_Is_Equal(d.mWnd.mRect, Rect{10, 20, 593, 371}));
  EXPECT_EQ(d.mWnd.mPosSaveType, 2);
  EXPECT_EQ(d.mWnd.mFloating, -1);
  EXPECT_EQ(d.mWnd.mModal, 1);
  EXPECT_EQ(d.mWnd.mResID, 4080);
  EXPECT_EQ(d.mWnd.mTitleItem, 3);
  EXPECT_EQ(d.mWnd.mRefNum, 9);
  EXPECT_EQ(d.mWnd.mUWndMark, 1);
  EXPECT_EQ(d.mNumUtils, 3);
  EXPECT_EQ(UWndDef_Util_ID(d, 3), 252);
  EXPECT_EQ(d.mFlags, 7u);
  // And read back through the object stream.
  cMemRWBf *rd = MemRWBf_Make_Reader(bytes.data(), int32_t(bytes.size()));
  cUWnd *back = static_cast<cUWnd *>(rd->RWBf_Get_Obj(new cUWnd));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(UwndWin_Written(back), bytes);
  EXPECT_EQ(back->UWnd_Get_ResID(2), 251);
  EXPECT_EQ(back->UWnd_Get_Util(2), nullptr);
  Disp_Obj(back);
  Disp_Obj(rd);
  Disp_Obj(w);
}

TEST(WndStream, TruncatedOrWrongDefinitionsAreRefused) {
  cUWnd *w = Sample_UWnd("Tip");
  const std::vector<uint8_t> bytes = UwndWin_Written(w);
  Disp_Obj(w);
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + long(n));
    cMemRWBf *rd = MemRWBf_Make_Reader(cut.data(), int32_t(cut.size()));
    cObj *got = rd->RWBf_Get_Obj(new cUWnd);
    EXPECT_EQ(got, nullptr) << n;
    Disp_Obj(got);
    Disp_Obj(rd);
  }
  const struct {
    size_t at;
    uint8_t value;
  } wrong[] = {
      {6, 0xEB},    // window version 1003
      {6, 0x05},    // a version of the old images' range
      {8, 0x02},    // the title's marker
      {10, 0x07},   // an odd byte count
      {11, 0x02},   // a title longer than a definition's (259 characters)
  };
  for (const auto &c : wrong) {
    std::vector<uint8_t> bad = bytes;
    bad[c.at] = c.value;
    if (c.at == 6) bad[7] = c.value == 0x05 ? 0 : 0x03;
    cMemRWBf *rd = MemRWBf_Make_Reader(bad.data(), int32_t(bad.size()));
    EXPECT_EQ(rd->RWBf_Get_Obj(new cUWnd), nullptr) << c.at;
    Disp_Obj(rd);
  }
}

TEST(WndStream, UtilityFieldsRoundTrip) {
  cUtil *u = Util_New(new cUtil, Rect{5, 6, 105, 56}, 2);
  u->mDefRect = Rect{1, 2, 3, 4};
  u->mResID = 300;
  u->mCaptListKind = 6;
  u->Util_Set_FocusLinks(2, -32767);
  u->mVisible = 0;
  std::vector<uint8_t> bytes = UwndWin_Written(u);
  EXPECT_EQ(bytes.size(), 6u + 4 + 8 + 8 + 2 * 4 + 1 + 2);
  cMemRWBf *rd = MemRWBf_Make_Reader(bytes.data(), int32_t(bytes.size()));
  cUtil *back = static_cast<cUtil *>(rd->RWBf_Get_Obj(new cUtil));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(Rect_Is_Equal(back->mRect, Rect{5, 6, 105, 56}));
  EXPECT_TRUE(Rect_Is_Equal(back->mDefRect, Rect{1, 2, 3, 4}));
  EXPECT_EQ(back->Util_Get_FocusLink(4), 2);
  EXPECT_EQ(back->Util_Get_FocusLink(1), -32767);
  EXPECT_EQ(back->mUtilKind, 2);
  EXPECT_EQ(back->mVisible, 0);
  EXPECT_EQ(UwndWin_Written(back), bytes);
  Disp_Obj(back);
  Disp_Obj(rd);
  Disp_Obj(u);
}

// The translator and the window objects write through the one writer of
// the stored form: a source's window and utility window come out as the
// bytes of the objects made with the same fields.
std::vector<std::vector<uint8_t>> gTranslated;

bool Keep_Translated(const cStr *, cUBldRWBf *aBuf, cObj *) {
  gTranslated.emplace_back(aBuf->mData, aBuf->mData + aBuf->mEnd);
  return true;   // nothing written to disk
}

TEST(WndStream, TranslatedDefinitionsAreTheObjectsStreamForm) {
  const std::string src =
      "211\n"
      "UWnd\n4080\n3\n3\n10,20,593,371\n1\n2\n9\n1\n1,0,0,0,1,0,0\n1\n0,0,0\n1\n1\n1\n3\n250\n251\n252\n"
      "Wnd\n77\n6\n5\n1,2,3,4\n0\n0\n9\n0\n1,0,1,1,0,0,1\n0\n"
      "UWnd\n78\n2\n0\n0,0,40,30\n1\n0\n0\n0\n0,0,0,0,0,0,0\n0\n0\n0\n0\n0\n";
  gTranslated.clear();
  UBld_Begin(reinterpret_cast<const uint8_t *>(src.data()), int32_t(src.size()));
  UBld_Translate(nullptr, Keep_Translated);
  EXPECT_EQ(TransErrCode, UBldErr_End);
  UBld_End();
  ASSERT_EQ(gTranslated.size(), 3u);

  cUWnd *u = Sample_UWnd("");
  EXPECT_EQ(UwndWin_Written(u), gTranslated[0]);
  Disp_Obj(u);

  cWnd *w = Wnd_New(new cWnd, WndKind_Tool, 1 | 12 | 48 | 256, Rect{1, 2, 3, 4}, 0, 9);
  w->mDisposeOnClose = 0;
  w->mResID = 77;
  w->mTitleItem = 5;
  EXPECT_EQ(UwndWin_Written(w), gTranslated[1]);
  Disp_Obj(w);

  // No utilities, and both later flags unset.
  u = static_cast<cUWnd *>(Wnd_New(new cUWnd, WndKind_Captioned, 0, Rect{0, 0, 40, 30}, 0, 0));
  u->mResID = 78;
  u->mFlags = 0;
  EXPECT_EQ(UwndWin_Written(u), gTranslated[2]);
  Disp_Obj(u);
}

TEST(WndStream, ResourceLibraryDefinitionThroughTheStream) {
  cUWnd *w = static_cast<cUWnd *>(ResRWBf_Get_Obj(new cUWnd, UIDef_UWnd, 4080));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->mKind, WndKind_Dialog);
  EXPECT_EQ(w->mModal, 1);
  EXPECT_EQ(w->mNumUtils, 1);
  EXPECT_EQ(w->UWnd_Get_ResID(1), 4080);
  Disp_Obj(w);
}

// With the editor hooks the program installs, the input method's
// composition window stands at the active editor's caret in the editor's
// font size, and follows the caret as it moves.
TEST_F(Windows, CompositionWindowFollowsTheActiveEditorsCaret) {
  cUwndWinCountWnd *w = UwndWin_New_Wnd(WndKind_Captioned, Rect{100, 100, 400, 200});
  Wnd_Create(w);
  ASSERT_NE(w->mHWnd, nullptr);
  HIMC ctx = ImmGetContext(w->mHWnd);
  ASSERT_NE(ctx, nullptr);
  Undo_Wnd_Install();
  w->Wnd_Set_Port();
  TInfo ti = TInfo_Default();
  ti.TSize = 18;
  cStr text;
  text.Str_Set_CStr("abcdef");
  cTE *te = TE_Setup(nullptr, ti, EInfo_Default(), Rect{20, 30, 220, 70}, Rect{20, 30, 220, 70}, w, &text, 3, 3);
  ASSERT_NE(te, nullptr);
  te->TE_Set_Active(true);
  COMPOSITIONFORM at{};
  ASSERT_TRUE(ImmGetCompositionWindow(ctx, &at));
  EXPECT_EQ(at.dwStyle, DWORD(CFS_POINT));
  EXPECT_GT(at.ptCurrentPos.x, 20);
  EXPECT_LT(at.ptCurrentPos.x, 220);
  EXPECT_GE(at.ptCurrentPos.y, 30);
  EXPECT_LT(at.ptCurrentPos.y, 70);
  LOGFONTA font{};
  ASSERT_TRUE(ImmGetCompositionFontA(ctx, &font));
  HDC dc = GetDC(nullptr);
  EXPECT_EQ(font.lfHeight, -MulDiv(18, GetDeviceCaps(dc, LOGPIXELSY), 72));
  ReleaseDC(nullptr, dc);
  // Two characters right: the window moves right with the caret.
  te->TE_Arrow_Key(VK_RIGHT, false, false);
  te->TE_Arrow_Key(VK_RIGHT, false, false);
  COMPOSITIONFORM moved{};
  ASSERT_TRUE(ImmGetCompositionWindow(ctx, &moved));
  EXPECT_GT(moved.ptCurrentPos.x, at.ptCurrentPos.x);
  EXPECT_EQ(moved.ptCurrentPos.y, at.ptCurrentPos.y);
  ImmReleaseContext(w->mHWnd, ctx);
  Disp_Obj(te);
  TE_Install_Frame_Hooks(nullptr);
  Undo_Install_Hooks(nullptr);
  Gr_Release_Port();
  Close_Dispose(w);
}

}  // namespace

// A position saved on a screen that is gone brings the window back on one
// with its whole frame, title bar included, inside the work area (a margin
// of 5); a position on the screen is kept as it was.
TEST_F(Positions, SavedOffEveryScreenComesBackWithItsTitleBar) {
  if (!AppData_Is_Enabled()) GTEST_SKIP() << "no application-data folders";
  gUwndWinTestApp.UApp_Build_Displays();
  const Rect work = Win_Get_WorkArea();
  const struct {
    Rect mSaved;
    bool mKept;
  } rows[] = {
      {Rect{-2000, -1200, -1800, -1000}, false},   // left of and above every screen
      {Rect{3000, 2500, 3200, 2700}, false},       // right of and below
      {Rect{int16_t(work.left + 300), -400, int16_t(work.left + 500), -200}, false},   // above only
      {Rect{int16_t(work.left + 300), int16_t(work.top + 300), int16_t(work.left + 500), int16_t(work.top + 500)}, true},
  };
  for (const auto &row : rows) {
    for (int16_t kind : {WndKind_Captioned, WndKind_Dialog, WndKind_Tool}) {
      cWPosTbl t;
      ASSERT_EQ(t.WPosTbl_Put(WPosSave_RefNum, 42, row.mSaved), 0);
      int32_t size = 0;
      Hdl bytes = t.WPosTbl_Write(&size);
      ASSERT_EQ(WRITE_AppData(nullptr, AppDir_User, WPosTbl_AppData_Type, WPosTbl_AppData_Num, nullptr, 0, bytes, size), 0);
      Disp_Hdl(bytes);
      Wnd_Free_PosTbl();
      cUwndWinCountWnd *w = UwndWin_New_Wnd(kind, Rect{160, 170, 260, 230}, WndStyle_SysMenu);
      w->mPosSaveType = WPosSave_RefNum;
      w->mRefNum = 42;
      Wnd_Create(w);
      ASSERT_NE(w->mHWnd, nullptr);
      const Rect frame = Win_Get_WindowRect(w->mHWnd);
      Rect client = Wnd_Get_ClientRect(w->mHWnd);
      client = w->Wnd_Local_To_Screen_Rect(client);
      SCOPED_TRACE("kind " + std::to_string(kind) + " saved " + std::to_string(row.mSaved.left) + "," +
                   std::to_string(row.mSaved.top));
      EXPECT_EQ(client.right - client.left, 200);
      EXPECT_EQ(client.bottom - client.top, 200);
      if (row.mKept) {
        EXPECT_TRUE(Rect_Is_Equal(client, row.mSaved));
      } else {
        EXPECT_GE(frame.left, work.left + 5);
        EXPECT_GE(frame.top, work.top + 5);
        EXPECT_LE(frame.right, work.right - 5);
        EXPECT_LE(frame.bottom, work.bottom - 5);
        EXPECT_LT(frame.top, client.top);   // the title bar above the client area is on the screen too
      }
      Close_Dispose(w);
    }
  }
}

// The status bar under Wine in a window standing in for the frame: its
// normal parts, texts, the menu-help mode and back, hiding and showing, the
// frame's client window above it, and the progress blocks read back from
// the status window's pixels, ended by the progress object going away.
#include "statbar.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appwnd.h"
#include "grstate.h"
#include "statprogress.h"
#include "str.h"

namespace {

std::vector<int> Parts() {
  int edges[16] = {};
  const int n = int(SendMessageW(StatBar_Get()->mWnd, SB_GETPARTS, 16, LPARAM(edges)));
  return std::vector<int>(edges, edges + (n < 0 ? 0 : n));
}

std::u16string Text(int16_t aPart) {
  UniChar buf[300];
  StatBar_Get_PartText(aPart, buf, 300);
  return buf;
}

class StatBar : public ::testing::Test {
 protected:
  HWND mSavedMain = nullptr, mSavedClient = nullptr;
  HWND mFrame = nullptr, mClient = nullptr;

  // One frame for the suite: making and mapping a window is slow under Wine.
  static inline HWND sFrame = nullptr, sClient = nullptr;
  static void SetUpTestSuite() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Frame_Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = HBRUSH(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = L"StatBarTestFrame";
    RegisterClassW(&wc);
    sFrame = CreateWindowW(L"StatBarTestFrame", L"Status bar test", WS_OVERLAPPEDWINDOW, 60, 60, 700, 300, nullptr,
                           nullptr, wc.hInstance, nullptr);
    sClient = CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, sFrame, nullptr, wc.hInstance,
                            nullptr);
    ShowWindow(sFrame, SW_SHOW);
  }
  static void TearDownTestSuite() { DestroyWindow(sFrame); }

  void SetUp() override {
    mSavedMain = wMainWnd;
    mSavedClient = wMDIClient;
    mFrame = sFrame;
    mClient = sClient;
    wMainWnd = mFrame;
    wMDIClient = mClient;
    ASSERT_NE(StatBar_Create(nullptr), nullptr);
    Pump();
  }
  void TearDown() override {
    StatBar_Dispose();
    wMainWnd = mSavedMain;
    wMDIClient = mSavedClient;
  }
  static LRESULT CALLBACK Frame_Proc(HWND aWnd, UINT aMsg, WPARAM aW, LPARAM aL) {
    if (aMsg == WM_SIZE && Frame_Parts().mLayout && Frame_Parts().mLayout(aWnd)) return 0;
    return DefWindowProcW(aWnd, aMsg, aW, aL);
  }
  static void Pump() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  }
  int Width() const {
    RECT r;
    GetClientRect(StatBar_Get()->mWnd, &r);
    return r.right;
  }
};

}  // namespace

TEST_F(StatBar, NormalPartsTextsAndTheFrameLayout) {
  EXPECT_EQ(StatBar_Create(nullptr), StatBar_Get()) << "made once";
  EXPECT_TRUE(StatBar_Is_Visible());
  EXPECT_EQ(GetDlgCtrlID(StatBar_Get()->mWnd), StatBar_Child_Id);
  const int w = Width();
  EXPECT_EQ(Parts(), (std::vector<int>{w - 400, w - 200, w}));
  cStr hello("Ready");
  StatBar_Set_Text(2, &hello);
  EXPECT_EQ(Text(2), u"Ready");
  StatBar_Set_Text(4, &hello);   // past the parts: nothing
  StatBar_Clear_Part(2, 0);
  EXPECT_EQ(Text(2), u"");
  // The client window ends where the status bar begins.
  RECT frame, client, bar;
  GetClientRect(mFrame, &frame);
  GetWindowRect(mClient, &client);
  GetWindowRect(StatBar_Get()->mWnd, &bar);
  EXPECT_EQ(client.bottom, bar.top);
  EXPECT_EQ(client.right - client.left, frame.right);
  StatBar_Toggle();
  EXPECT_FALSE(StatBar_Is_Visible());
  GetWindowRect(mClient, &client);
  EXPECT_EQ(client.bottom - client.top, frame.bottom) << "a hidden bar leaves the whole frame to the client";
  StatBar_Toggle();
  EXPECT_TRUE(StatBar_Is_Visible());
}

TEST_F(StatBar, MenuHelpWhileBrowsingTheMenus) {
  const int w = Width();
  StatBar_Menu_Select(501);
  EXPECT_EQ(StatBar_Get()->mMode, 1);
  EXPECT_EQ(Parts(), (std::vector<int>{w}));
  EXPECT_EQ(Text(1), u"The Menu Item you are looking at is 501");
  StatBar_Menu_Select(502);
  EXPECT_EQ(Text(1), u"The Menu Item you are looking at is 502");
  StatBar_Menu_Select(-1);
  EXPECT_EQ(StatBar_Get()->mMode, 0);
  EXPECT_EQ(Parts(), (std::vector<int>{w - 400, w - 200, w}));
}

TEST_F(StatBar, ProgressBlocksGrowAndEndWithTheirObject) {
  HWND wnd = StatBar_Get()->mWnd;
  RECT part;
  const COLORREF blue = Gr_Index_To_Color(12);
  auto Block_Shown = [&](int i) {
    HDC dc = GetDC(wnd);
    const int y = (part.top + 1 + part.bottom - 2) / 2;
    COLORREF c = GetPixel(dc, part.left + 2 + 10 * i + 4, y);
    ReleaseDC(wnd, dc);
    return c == blue;
  };
  {
    cStatProgress prog;
    prog.StatProgress_Init();
    prog.StatProgress_Start(6, 1011, 1, 34);   // any list: the message part's text
    EXPECT_EQ(Parts(), (std::vector<int>{250, 400}));
    ASSERT_TRUE(SendMessageW(wnd, SB_GETRECT, 1, LPARAM(&part)));
    EXPECT_EQ(StatBar_Get()->mProgPart, 2);
    UpdateWindow(wnd);
    EXPECT_FALSE(Block_Shown(0));
    prog.StatProgress_Step(4);
    EXPECT_EQ(StatBar_Get()->mProg.mDrawn, 2);
    EXPECT_TRUE(Block_Shown(0));
    EXPECT_TRUE(Block_Shown(1));
    EXPECT_FALSE(Block_Shown(2));
    prog.StatProgress_Step(2);
    EXPECT_TRUE(Block_Shown(1)) << "stepping back removes none";
    // The blocks survive the status window painting itself.
    InvalidateRect(wnd, nullptr, TRUE);
    UpdateWindow(wnd);
    EXPECT_TRUE(Block_Shown(1));
    prog.StatProgress_Step(99);
    EXPECT_EQ(StatBar_Get()->mProg.mValue, 34);
    EXPECT_EQ(StatBar_Get()->mProg.mDrawn, 2) << "a step above the maximum draws nothing new";
  }
  EXPECT_EQ(StatBar_Get()->mProgPart, 0) << "the progress ended with its object";
  EXPECT_EQ(Parts().size(), 3u);
  UpdateWindow(wnd);
  EXPECT_FALSE(Block_Shown(0));
  // A progress object never started leaves the bar alone.
  StatBar_Show_Progress(0, 100, 2, 10);
  EXPECT_EQ(Parts(), (std::vector<int>{300, 450}));
  EXPECT_EQ(Text(1), u"Varnel");
  { cStatProgress idle; idle.StatProgress_Init(); }
  EXPECT_EQ(StatBar_Get()->mProgPart, 2);
  StatBar_End_Progress();
  EXPECT_EQ(StatBar_Get()->mProgPart, 0);
}

// A text wider than its part in the bar's font pushes the part's edge and
// the part after it; painted, the text ends inside its frame.
TEST_F(StatBar, PartsWidenForTheirTexts) {
  HWND wnd = StatBar_Get()->mWnd;
  const int w = Width();
  const UniChar *texts[3] = {u"Ready", u"19 of 20 Records (Records Waiting)", nullptr};
  auto Lay_Out = [&](int16_t aTexts) {
    ASSERT_TRUE(StatBar_Set_NumParts(3));
    StatBar_Set_PartEdge(1, 100);
    StatBar_Set_PartEdge(2, 160);
    StatBar_Set_PartEdge(3, w);
    StatBar_Fit_Parts(texts, aTexts);
    StatBar_Apply_Parts(false);
  };
  Lay_Out(2);
  EXPECT_EQ(Parts(), (std::vector<int>{100, 160, w})) << "texts for some of the parts only: nothing moves";
  Lay_Out(3);
  const std::vector<int> parts = Parts();
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0], 100) << "a short text keeps its part";
  EXPECT_GT(parts[1], 160);
  EXPECT_LT(parts[1], w);
  EXPECT_EQ(parts[2], w);
  for (int16_t i = 1; i <= 3; ++i) {
    cStr text(texts[i - 1] ? texts[i - 1] : u"");
    StatBar_Set_PartText(i, &text, 0);
  }
  InvalidateRect(wnd, nullptr, TRUE);
  UpdateWindow(wnd);
  RECT part;
  ASSERT_TRUE(SendMessageW(wnd, SB_GETRECT, 1, LPARAM(&part)));
  auto Ink = [&](int aLeft, int aRight) {
    HDC dc = GetDC(wnd);
    int n = 0;
    for (int x = aLeft; x < aRight; ++x)
      for (int y = part.top + 3; y < part.bottom - 3; ++y) {
        const COLORREF c = GetPixel(dc, x, y);
        n += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 90;
      }
    ReleaseDC(wnd, dc);
    return n;
  };
  EXPECT_GT(Ink(part.left + 2, part.right - 2), 40) << "the text is drawn";
  EXPECT_EQ(Ink(part.right - 5, part.right - 1), 0) << "and ends before the part's frame";
}

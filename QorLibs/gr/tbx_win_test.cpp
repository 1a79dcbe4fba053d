// The toolbox under a scripted mouse: tracking loops give the dragged
// geometry and leave the port as it was; clicks, modifier keys, cursors,
// waits, monitors, the clipboard, handles, regions and grid lines.
#include <gtest/gtest.h>

#include <vector>

#include "geomdraw.h"
#include "gr_testutil.h"
#include "grshape.h"
#include "rectpt.h"
#include "str.h"
#include "tbxcalc.h"
#include "tbxdrag.h"
#include "tbxinput.h"
#include "tbxscrap.h"
#include "uapp.h"
#include "vlt.h"

namespace {
// The mouse as a script: the button stays down until every point was read.
std::vector<Pt> gScript;
size_t gNext = 0;
bool Script_Down() { return gNext < gScript.size(); }
void Script_Pos(Pt *aPt) {
  *aPt = gScript.empty() ? Pt{0, 0} : gScript[gNext < gScript.size() ? gNext : gScript.size() - 1];
  ++gNext;
}
void No_Wait(int32_t) {}
const TbxMouseSource kScript{Script_Down, Script_Pos, No_Wait};

struct Scripted {
  explicit Scripted(std::vector<Pt> aPath) {
    gScript = std::move(aPath);
    gNext = 0;
    Tbx_Install_Mouse(&kScript);
  }
  ~Scripted() { Tbx_Install_Mouse(nullptr); }
};

int gCalls = 0;
bool Count_Calls(const Rect *, Pt *, int16_t, int16_t *, int16_t *, uint32_t aStopAt) {
  return ++gCalls == int(aStopAt);
}

// A window on the screen with its queue emptied, and a press at 20,20 on
// it as the message being handled: a drag's start.
HWND Pressed_Window() {
  HWND w = CreateWindowExW(0, L"STATIC", L"drag", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  if (!w) return nullptr;
  MSG drain;
  while (PeekMessageW(&drain, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&drain);
  SetCursorPos(20, 20);
  MSG press{};
  press.hwnd = w;
  press.message = WM_LBUTTONDOWN;
  press.pt = POINT{20, 20};
  Tbx_Set_Message(&press);
  return w;
}
}  // namespace

TEST(Toolbox, DraggedRectanglesFollowTheMouseAndLeaveThePortAsItWas) {
  Canvas c(120, 100);
  const Rect clip{0, 0, 120, 100};
  struct Case {
    const char *what;
    Rect start;
    int16_t mode, flags;
    std::vector<Pt> path;
    Rect out;
  } cases[] = {
      {"bottom-right corner", {10, 10, 30, 20}, 4, 0, {{29, 19}, {40, 25}, {50, 35}}, {10, 10, 51, 36}},
      {"top-left corner past the fixed one", {10, 10, 30, 20}, 1, 0, {{10, 10}, {40, 30}}, {29, 19, 41, 31}},
      {"the whole rectangle", {10, 10, 30, 20}, 0, 0, {{15, 15}, {20, 22}}, {15, 17, 35, 27}},
      {"horizontal only", {10, 10, 30, 20}, 4, Drag_Horizontal, {{29, 19}, {60, 70}}, {10, 10, 61, 20}},
      {"vertical only", {10, 10, 30, 20}, 4, Drag_Vertical, {{29, 19}, {60, 70}}, {10, 10, 30, 71}},
      {"proportional", {0, 0, 100, 50}, 4, Drag_Proportional, {{99, 49}, {60, 10}}, {0, 0, 61, 30}},
      {"not moved", {10, 10, 30, 20}, 4, 0, {{29, 19}}, {10, 10, 30, 20}},
  };
  for (const Case &k : cases) {
    for (bool oval : {false, true}) {
      Stripes(c);
      std::vector<uint32_t> before = Pixels(c);
      Rect r = k.start;
      Scripted mouse(k.path);
      bool changed = oval ? Drag_Track_Oval(&r, k.path.front(), k.mode, k.flags, clip, 2, nullptr, 0)
                          : Drag_Track_Rect(&r, k.path.front(), k.mode, k.flags, clip, 2, nullptr, 0);
      EXPECT_TRUE(Rect_Is_Equal(r, k.out)) << k.what << ": " << r.left << "," << r.top << "," << r.right << ","
                                           << r.bottom;
      EXPECT_EQ(changed, !Rect_Is_Equal(k.out, k.start)) << k.what;
      EXPECT_EQ(Pixels(c), before) << k.what << (oval ? " (oval)" : "") << ": the feedback is gone";
    }
  }
  // A callback that answers true ends the loop at once.
  Stripes(c);
  std::vector<uint32_t> before = Pixels(c);
  Rect r{10, 10, 30, 20};
  gCalls = 0;
  Scripted mouse({{29, 19}, {40, 25}, {50, 35}, {60, 45}});
  Drag_Track_Rect(&r, Pt{29, 19}, 4, 0, clip, 1, Count_Calls, 2);
  EXPECT_EQ(gCalls, 2);
  EXPECT_TRUE(Rect_Is_Equal(r, Rect{10, 10, 41, 26})) << "the shape drawn before the last move";
  EXPECT_EQ(Pixels(c), before);
}

TEST(Toolbox, LinesCrossesAndCellsTrackedTheSameWay) {
  Canvas c(120, 100);
  const Rect clip{0, 0, 120, 100};
  Stripes(c);
  std::vector<uint32_t> before = Pixels(c);
  {
    Scripted mouse({{33, 50}});
    EXPECT_EQ(Drag_Track_Line(Pt{20, 50}, Pt{10, 0}, Pt{60, 0}, clip, 5, 1, 1, Rect{0, 0, 120, 100}, true, nullptr, 0),
              22) << "an odd size made even";
  }
  {
    Scripted mouse({{33, 50}, {100, 50}});
    EXPECT_EQ(Drag_Track_Line(Pt{20, 50}, Pt{10, 0}, Pt{60, 0}, clip, 5, 1, 1, Rect{0, 0, 120, 100}, false, nullptr, 0),
              50) << "held at the limit";
  }
  {
    Scripted mouse({{40, 50}, {12, 50}});
    EXPECT_EQ(Drag_Track_Line(Pt{20, 50}, Pt{10, 0}, Pt{60, 0}, clip, 5, 1, 1, Rect{0, 0, 120, 100}, false, nullptr, 0),
              5) << "at least the minimum";
  }
  {
    Scripted mouse({{30, 30}, {300, 300}});
    Pt end = Drag_Track_Rubber_Line(Pt{5, 5}, Pt{0, 0}, Pt{50, 40}, clip, 1, nullptr, 0);
    EXPECT_TRUE(end.x == 49 && end.y == 39);
  }
  {
    Scripted mouse({{30, 30}, {44, 61}});
    Pt at = Drag_Track_Cross(Pt{20, 20}, Rect{0, 0, 120, 100}, clip, 1, nullptr, 0);
    EXPECT_TRUE(at.x == 44 && at.y == 61);
  }
  for (int16_t style : {int16_t(1), int16_t(2), int16_t(3)}) {
    Scripted mouse({{15, 15}, {35, 15}, {75, 45}});
    EXPECT_EQ(Grid_Track_Cell(Pt{15, 15}, Rect{10, 10, 91, 51}, style, 20, 20, 4, 2, 1, nullptr, 0), 8);
  }
  {
    Scripted mouse({{15, 15}, {95, 45}});
    EXPECT_EQ(Grid_Track_Cell(Pt{15, 15}, Rect{10, 10, 91, 51}, 1, 20, 20, 4, 2, 1, nullptr, 0), 0) << "outside";
  }
  EXPECT_EQ(Pixels(c), before) << "every loop erased its feedback";

  struct Wait {
    std::vector<Pt> path;
    int16_t result;
  } waits[] = {{{{10, 10}, {12, 11}, {14, 14}}, 1}, {{{10, 10}, {11, 15}}, 2}, {{{10, 10}, {11, 11}}, 0}};
  for (const Wait &w : waits) {
    Scripted mouse(w.path);
    EXPECT_EQ(Mouse_Wait_Drag(Pt{10, 10}, 3, NilLong), w.result);
  }
}

// The system's mouse: a press whose moves and release are all queued by
// the time its handler runs (input arriving at once, as on a busy machine)
// ends its drag where the button went up, not at the point read before the
// moves.
TEST(Toolbox, ADragQueuedAllAtOnceEndsWhereTheButtonWentUp) {
  HWND w = Pressed_Window();
  ASSERT_NE(w, nullptr);
  const POINT path[] = {{40, 30}, {60, 45}, {90, 70}};
  for (const POINT &p : path) {
    SetCursorPos(p.x, p.y);
    PostMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  }
  PostMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(90, 70));
  Pt last{20, 20};
  int reads = 0;
  while (Mouse_Still_Down() && reads < 100) {
    Mouse_Get_GlobalPos(&last);
    ++reads;
  }
  EXPECT_EQ(last.x, 90);
  EXPECT_EQ(last.y, 70);
  EXPECT_EQ(GetCapture(), nullptr) << "the release ends the capture";
  MSG up{};
  EXPECT_TRUE(PeekMessageW(&up, w, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE)) << "the release stays for the window";
  Tbx_Set_Message(nullptr);
  DestroyWindow(w);
}

// Moves taken off the queue in the same look that finds the button up are
// still read: the release's input can be taken in between the look at the
// queue and the look at the button, and the drag then ended short of the
// moves just taken. (Here the button was never down for the system.)
TEST(Toolbox, MovesTakenAsTheButtonGoesUpAreStillRead) {
  HWND w = Pressed_Window();
  ASSERT_NE(w, nullptr);
  SetCursorPos(40, 30);
  PostMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 30));
  Pt last{20, 20};
  int reads = 0;
  while (Mouse_Still_Down() && reads < 100) {
    Mouse_Get_GlobalPos(&last);
    ++reads;
  }
  EXPECT_EQ(last.x, 40);
  EXPECT_EQ(last.y, 30);
  EXPECT_LE(reads, 2) << "a look or two after the release, not a drag held open";
  Tbx_Set_Message(nullptr);
  DestroyWindow(w);
}

TEST(Toolbox, ClicksAndModifiersComeFromTheMessage) {
  auto click = [](DWORD t, int x, int y, WPARAM keys, HWND w = nullptr) {
    MSG m{};
    m.message = WM_LBUTTONDOWN;
    m.hwnd = w;
    m.time = t;
    m.wParam = keys;
    m.lParam = MAKELPARAM(x, y);
    m.pt = POINT{x, y};
    Tbx_Set_Message(&m);
    return Mouse_Click_Count();
  };
  UINT dbl = GetDoubleClickTime();
  Click_Reset();
  DWORD t = GetTickCount();
  EXPECT_EQ(click(t, 5, 5, 0), 1);
  EXPECT_EQ(click(t + dbl / 4, 5, 5, 0), 2);
  EXPECT_EQ(Mouse_Click_Count(), 2) << "asking again about the same press does not count it again";
  EXPECT_EQ(click(t + dbl / 2, 5, 5, 0), 3);
  EXPECT_EQ(click(t + 3 * dbl / 4, 5, 5, 0), 3) << "a fourth click stays at 3";
  EXPECT_EQ(click(t + 3 * dbl, 5, 5, 0), 1);
  wClickRect = Rect{0, 0, 10, 10};
  EXPECT_EQ(click(t + 3 * dbl + 10, 20, 5, 0), 1) << "outside the narrowed click rectangle";

  // The system's rule: two windows, or two places far apart while no handler
  // narrowed the area, never make a double click.
  const int apart = GetSystemMetrics(SM_CXDOUBLECLK) + 40;
  Click_Reset();
  t += 10 * dbl;
  EXPECT_EQ(click(t, 5, 5, 0), 1);
  EXPECT_EQ(click(t + dbl / 4, 5, 5, 0, GetDesktopWindow()), 1) << "a press in another window";
  EXPECT_EQ(click(t + dbl / 2, 5 + apart, 5, 0, GetDesktopWindow()), 1) << "a press far from the last";
  EXPECT_EQ(click(t + 3 * dbl / 4, 6 + apart, 6, 0, GetDesktopWindow()), 2);

  click(t, 5, 5, MK_SHIFT | MK_CONTROL);
  EXPECT_TRUE(Key_Is_Down_Evt(VK_SHIFT));
  EXPECT_TRUE(Key_Is_Down_Evt(VK_CONTROL));
  EXPECT_EQ(Key_Get_Mods_Evt() & (KeyMod_Shift | EvtMod_Ctrl), KeyMod_Shift | EvtMod_Ctrl);
  click(t, 5, 5, 0);
  EXPECT_FALSE(Key_Is_Down_Evt(VK_SHIFT));
  Tbx_Set_Message(nullptr);
  EXPECT_EQ(Key_Is_Down_Evt(VK_SHIFT), Key_Is_Down(VK_SHIFT));
}

// A key's modifiers are those held when the key went down, not those held
// when the program gets round to it: on a busy machine Ctrl is often up
// again before Ctrl+A's key message is handled.
TEST(Toolbox, KeyModifiersAreThoseOfTheKeysMessage) {
  HWND w = CreateWindowExW(0, L"STATIC", L"keys", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(w, nullptr);
  SetForegroundWindow(w);
  SetFocus(w);
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  INPUT in[4] = {};
  const WORD keys[4] = {VK_CONTROL, 'A', 'A', VK_CONTROL};
  for (int i = 0; i < 4; ++i) {
    in[i].type = INPUT_KEYBOARD;
    in[i].ki.wVk = keys[i];
    in[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
  }
  ASSERT_EQ(SendInput(4, in, sizeof(INPUT)), 4u);
  bool sawA = false;
  for (DWORD end = GetTickCount() + 3000; !sawA && GetTickCount() < end;) {
    if (!PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      Sleep(10);
      continue;
    }
    if (m.message == WM_KEYDOWN && m.wParam == 'A') {
      sawA = true;
      Tbx_Set_Message(&m);
      EXPECT_TRUE(Key_Is_Down_Evt(VK_CONTROL)) << "Ctrl was down when A went down";
      EXPECT_TRUE(Key_Get_Mods_Evt() & EvtMod_Ctrl);
      Tbx_Set_Message(nullptr);
    }
    DispatchMessageW(&m);
  }
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  DestroyWindow(w);
  if (!sawA) GTEST_SKIP() << "the display gave the window no keys";
}

TEST(Toolbox, CursorsWaitsAndMonitors) {
  wCursorSet = 0;
  Cursor_Set(32515);   // the system's cross
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_CROSS));
  EXPECT_EQ(wCursorSet, 1);
  EXPECT_EQ(wTbxCursorState.mMods, wTbxEvent.mMods);
  Cursor_Set(7);       // the program has no such cursor: the arrow
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
  Cursor_Set_Temp(32515);
  EXPECT_EQ(wTbxCursorState.mMouse.x, -32768) << "the next idle update chooses again";
  Cursor_Mark_Set(0);
  EXPECT_EQ(wCursorSet, 0);

  DWORD start = GetTickCount();
  Tick_Wait(6);
  EXPECT_GE(GetTickCount() - start, 100u);

  Display_Free_Tbl();
  EXPECT_EQ(Mon_Find_At_Pt(Pt{0, 0}), NilLong);
  Display_Add(0, 0, 100, 100, false, false);
  Display_Add(100, 0, 200, 100, false, true);
  EXPECT_EQ(Mon_Find_At_Pt(Pt{150, 50}), 2);
  EXPECT_EQ(Mon_Find_At_Pt(Pt{50, 50}), 1);
  EXPECT_EQ(Mon_Find_At_Pt(Pt{500, 50}), 2) << "outside all: the main monitor";
  Rect r;
  EXPECT_TRUE(Mon_Get_Rect(2, &r));
  EXPECT_TRUE(Rect_Is_Equal(r, Rect{100, 0, 200, 100}));
  EXPECT_FALSE(Mon_Get_Rect(3, &r));
  Display_Free_Tbl();
}

TEST(Toolbox, ClipboardRoundTrip) {
  ASSERT_TRUE(Scrap_Open());
  Scrap_Empty();
  const char text[] = "scrap text";
  Hdl block = Hdl_New_From_Ptr(text, sizeof text);
  EXPECT_TRUE(Scrap_Put(1, block, 0, nullptr, sizeof text, true));   // code 1: 8-bit text
  EXPECT_FALSE(Scrap_Put(1, nullptr, 0, nullptr, 4, false)) << "no source";
  Scrap_Close();
  ASSERT_TRUE(Scrap_Open());
  EXPECT_TRUE(Scrap_Has_Type(1));
  EXPECT_FALSE(Scrap_Has_Type(0)) << "a code without a system format";
  Hdl got = nullptr;
  int32_t size = 0;
  ASSERT_TRUE(Scrap_Get(1, &got, &size));
  ASSERT_GE(size, int32_t(sizeof text));
  EXPECT_STREQ(reinterpret_cast<const char *>(got), text);
  Disp_Hdl(got);
  Scrap_Empty();
  EXPECT_FALSE(Scrap_Get(1, &got, &size));
  EXPECT_EQ(size, 0);
  Scrap_Close();
}

// A string goes to the clipboard as UTF-16 and 8-bit text with CR LF line
// ends and comes back with the program's CR.
TEST(Toolbox, StringClipboard) {
  cStr text("two\rlines");
  ASSERT_TRUE(text.Str_Put_Scrap());
  EXPECT_TRUE(cStr::Str_Scrap_Has_Text());
  ASSERT_TRUE(Scrap_Open());
  Hdl got = nullptr;
  int32_t size = 0;
  ASSERT_TRUE(Scrap_Get(1, &got, &size));
  EXPECT_STREQ(reinterpret_cast<const char *>(got), "two\r\nlines");
  Disp_Hdl(got);
  Scrap_Close();
  cStr back("old");
  ASSERT_TRUE(back.Str_Get_Scrap());
  EXPECT_EQ(back.Str_Cmp(&text), 0);
  // 8-bit text alone is read as well.
  ASSERT_TRUE(Scrap_Open());
  Scrap_Empty();
  const char eight[] = "plain";
  EXPECT_TRUE(Scrap_Put(1, nullptr, 0, eight, sizeof eight, false));
  Scrap_Close();
  ASSERT_TRUE(back.Str_Get_Scrap());
  cStr plain("plain");
  EXPECT_EQ(back.Str_Cmp(&plain), 0);
  ASSERT_TRUE(Scrap_Open());
  Scrap_Empty();
  Scrap_Close();
  EXPECT_FALSE(cStr::Str_Scrap_Has_Text());
  EXPECT_FALSE(back.Str_Get_Scrap());
  EXPECT_TRUE(back.Str_Is_Empty());
}

TEST(Toolbox, HandlesRegionsAndGridLines) {
  Canvas c(80, 80);
  Stripes(c);
  std::vector<uint32_t> before = Pixels(c);
  Rect_Draw_Handles(Rect{10, 10, 50, 40}, 8);
  EXPECT_NE(Pixels(c), before);
  Rect_Draw_Handles(Rect{10, 10, 50, 40}, 8);
  Oval_Draw_Handles(Rect{10, 10, 50, 40}, 4);
  Oval_Draw_Handles(Rect{10, 10, 50, 40}, 4);
  Line_Draw_Handles(5, 5, 60, 70);
  Line_Draw_Handles(5, 5, 60, 70);
  EXPECT_EQ(Pixels(c), before) << "handles drawn twice are gone";

  c.Clear(0xFFFFFF);
  RectRgn rgn = RectRgn_New();
  rgn = RectRgn_Add_Rect(rgn, Pt{0, 0}, Pt{10, 10});
  rgn = RectRgn_Add_Rect(rgn, Pt{5, 0}, Pt{15, 10});
  RectRgn_Frame(rgn);
  EXPECT_EQ(c.Picture(0, 0, 16, 2), Rows({"###############.", "#........##...#."}));
  c.Clear(0x000000);
  GrPort.mFlags |= GrFlag_NotScreen;
  RectRgn_Erase(rgn);
  RECT white{0, 0, 0, 0};
  int n = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x)
      if (c.At(x, y) == 0xFFFFFF) {
        ++n;
        white.right = std::max<LONG>(white.right, x + 1);
        white.bottom = std::max<LONG>(white.bottom, y + 1);
      }
  EXPECT_EQ(n, 150);
  EXPECT_TRUE(white.right == 15 && white.bottom == 10);
  Gr_Release_Port();

  cGrOwner owner;
  owner.mHWnd = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 60, 60, nullptr, nullptr, nullptr,
                                nullptr);
  owner.mCreated = 1;
  ValidateRect(owner.mHWnd, nullptr);
  Gr_Set_Port(&owner, nullptr);
  RectRgn_Inval(rgn);
  RECT upd{};
  EXPECT_TRUE(GetUpdateRect(owner.mHWnd, &upd, FALSE));
  EXPECT_TRUE(upd.left == 0 && upd.top == 0 && upd.right == 15 && upd.bottom == 10);
  Gr_Release_Port();
  DestroyWindow(owner.mHWnd);
  RectRgn_Dispose(rgn);

  Canvas g(40, 30);
  Grid_Draw_VLines(Pt{0, 0}, Pt{31, 20}, 10);
  Grid_Draw_HLines(Pt{0, 0}, Pt{31, 22}, 10);
  EXPECT_EQ(g.Picture(0, 10, 31, 1), Rows({"###############################"}));
  EXPECT_TRUE(g.Ink(10, 0) && g.Ink(20, 19) && g.Ink(0, 20) && !g.Ink(10, 25) && !g.Ink(30, 5));
  EXPECT_EQ(g.Count_Ink(), 2 * 20 + 2 * 31 - 2) << "x 10 and 20 down to 19; y 10 and 20 across to 30";
}

// The zoom frames on the screen are all taken away again. A window of the
// test's own, on top, painted before the first look, holds the screen there
// still: a window another test closed a moment ago may otherwise be
// repainted under the frames, by another process, while they run.
TEST(Toolbox, ZoomFramesLeaveTheScreenAsItWas) {
  HWND cover = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE | SS_WHITERECT, 0, 0, 200, 150,
                               nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(cover, nullptr);
  UpdateWindow(cover);
  HDC screen = GetDC(nullptr);
  Canvas shot(200, 150, false);
  std::vector<uint32_t> before;
  for (int tries = 0; tries < 100; ++tries) {   // until two looks agree: the screen has settled
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    BitBlt(shot.mDC, 0, 0, 200, 150, screen, 0, 0, SRCCOPY);
    std::vector<uint32_t> now = Pixels(shot);
    if (now == before) break;
    before = now;
    Sleep(20);
  }
  Scripted mouse({});
  Anim_Zoom_Rects(Rect{10, 10, 20, 20}, Rect{0, 0, 190, 140}, 6, 3, 1);
  BitBlt(shot.mDC, 0, 0, 200, 150, screen, 0, 0, SRCCOPY);
  EXPECT_EQ(Pixels(shot), before);
  EXPECT_EQ(GrPort.mDC, nullptr) << "the port that was current is back";
  ReleaseDC(nullptr, screen);
  DestroyWindow(cover);
}

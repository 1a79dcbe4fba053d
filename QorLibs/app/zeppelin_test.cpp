// The hints' state machine driven by reports and idle steps as the message
// loop drives them, their corner placement on a work area, the bubble's
// line length and the item maps' lookup, including maps whose count runs
// past their bytes.
#include "zeppelin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
uint32_t gNow = 0;
struct Hint : cZeppelinWnd {
  std::string log;
  uint32_t Zeppelin_Now() override { return gNow; }
  bool Zeppelin_Show() override {
    log += "S";
    return cZeppelinWnd::Zeppelin_Show();
  }
  bool Zeppelin_Hide() override {
    log += "H";
    return cZeppelinWnd::Zeppelin_Hide();
  }
};

Hint *New_Hint(int32_t aDelay) {
  auto *h = static_cast<Hint *>(Obj_Finish_New(new Hint));
  h->mDelay = aDelay;
  h->mEnabled = 1;
  return h;
}

// A panel at (100,100)-(300,200) with controls A (110,110)-(150,130) and
// B (160,110)-(200,130); the owner is the panel.
int gPanel, gOther;
const Rect kPanel{100, 100, 300, 200}, kA{110, 110, 150, 130}, kB{160, 110, 200, 130};
}  // namespace

TEST(Zeppelin, StateMachine) {
  // Steps: a/b report control A/B of the panel, o another owner's control
  // A, f a forced report of A, then "m x y t" an idle step with the mouse
  // at (x, y) at time t (ms); a report happens at time t too. Each step is
  // followed by the log of shows (S) and hides (H) and the armed flag.
  struct Step {
    char op;
    int16_t x, y;
    uint32_t t;
  };
  struct Case {
    const char *why;
    std::vector<Step> steps;
    const char *log;
    uint8_t armed, shown;
  } cases[] = {
      {"not before the delay", {{'a', 0, 0, 0}, {'m', 120, 120, 1000}}, "", 0, 0},
      {"after more than a second", {{'a', 0, 0, 0}, {'m', 120, 120, 1001}}, "S", 1, 1},
      {"leaving the item before the delay resets", {{'a', 0, 0, 0}, {'m', 250, 150, 500}, {'m', 120, 120, 1200}}, "", 0, 0},
      {"off the item but in the panel hides", {{'a', 0, 0, 0}, {'m', 120, 120, 1001}, {'m', 250, 150, 1100}}, "SH", 1, 0},
      {"back on the item shows again", {{'a', 0, 0, 0}, {'m', 120, 120, 1001}, {'m', 250, 150, 1100}, {'m', 120, 120, 1150}},
       "SHS", 1, 1},
      {"out of the panel resets", {{'a', 0, 0, 0}, {'m', 120, 120, 1001}, {'m', 50, 50, 1100}}, "SH", 0, 0},
      {"the next control of the panel shows at once",
       {{'a', 0, 0, 0}, {'m', 120, 120, 1001}, {'b', 0, 0, 1001}, {'m', 170, 120, 1002}}, "SHS", 1, 1},
      {"a new owner starts over", {{'a', 0, 0, 0}, {'m', 120, 120, 1001}, {'o', 0, 0, 1001}, {'m', 120, 120, 1002}}, "SH", 0, 0},
      {"a forced report shows at once and stays", {{'f', 0, 0, 0}, {'m', 50, 50, 5}, {'a', 0, 0, 0}}, "S", 0, 1},
  };
  for (const Case &c : cases) {
    Hint *h = New_Hint(Zeppelin_ToolTip_Delay);
    for (const Step &s : c.steps) {
      gNow = s.t;
      switch (s.op) {
        case 'a': h->Zeppelin_Set_HotItem(&gPanel, kPanel, kA, 5, 1, false, nullptr); break;
        case 'b': h->Zeppelin_Set_HotItem(&gPanel, kPanel, kB, 5, 2, false, nullptr); break;
        case 'o': h->Zeppelin_Set_HotItem(&gOther, kPanel, kA, 5, 1, false, nullptr); break;
        case 'f': h->Zeppelin_Set_HotItem(&gPanel, kPanel, kA, 5, 1, true, nullptr); break;
        case 'm': h->Zeppelin_Idle(Pt{s.x, s.y}, s.t); break;
      }
    }
    EXPECT_EQ(h->log, c.log) << c.why;
    EXPECT_EQ(h->mArmed, c.armed) << c.why;
    EXPECT_EQ(h->mShown, c.shown) << c.why;
    Disp_Obj(h);
  }
}

TEST(Zeppelin, BubbleDelayAndSwitches) {
  Hint *tip = New_Hint(Zeppelin_ToolTip_Delay), *bubble = New_Hint(Zeppelin_Bubble_Delay);
  wToolTip = tip;
  wBubble = bubble;
  gNow = 0;
  tip->Zeppelin_Set_HotItem(&gPanel, kPanel, kA, 5, 1, false, nullptr);
  bubble->Zeppelin_Set_HotItem(&gPanel, kPanel, kA, 5, 1, false, nullptr);
  Zeppelin_Idle_ToolTip(Pt{120, 120}, 2000);
  Zeppelin_Idle_Bubble(Pt{120, 120}, 334);
  EXPECT_EQ(tip->log, "") << "with both enabled only the bubble runs";
  EXPECT_EQ(bubble->log, "S") << "a third of a second, rounded: 333 ms";

  bubble->Zeppelin_Set_Enabled(false);
  EXPECT_EQ(bubble->log, "SH");
  Zeppelin_Idle_Bubble(Pt{120, 120}, 3000);
  Zeppelin_Idle_ToolTip(Pt{120, 120}, 2000);
  EXPECT_EQ(tip->log, "S") << "bubbles off lets tool tips show";

  tip->Zeppelin_Set_HotItem(&gPanel, kPanel, kA, 5, 1, false, nullptr);
  Zeppelin_Hide_All();
  EXPECT_EQ(tip->log, "SH") << "a key-down hides";
  EXPECT_EQ(tip->mHotOwner, nullptr);

  tip->Zeppelin_Set_Enabled(false);
  tip->Zeppelin_Set_HotItem(&gPanel, kPanel, kA, 5, 1, false, nullptr);
  EXPECT_EQ(tip->mHotOwner, nullptr) << "a disabled hint ignores reports";
  bubble->Zeppelin_Set_HotItem(&gPanel, kPanel, kA, 5, 1, true, nullptr);
  EXPECT_EQ(bubble->mShown, 1) << "a right click shows the bubble even when bubbles are off";
  wToolTip = wBubble = nullptr;
  Disp_Obj(tip);
  Disp_Obj(bubble);
}

TEST(Zeppelin, CornerPlacement) {
  const Rect work{0, 0, 1280, 1000};
  struct Case {
    Rect ref;
    Pt mouse;
    int16_t w, h;
    int16_t corner;
    Rect want;
  } cases[] = {
      {{100, 100, 140, 120}, {0, 0}, 60, 20, 1, {120, 125, 180, 145}},
      {{1200, 100, 1260, 120}, {0, 0}, 60, 20, 2, {1170, 125, 1230, 145}},   // no room right of the middle
      {{1240, 960, 1270, 990}, {0, 0}, 60, 20, 6, {1195, 937, 1255, 957}},   // bottom right of the screen
      {{1240, 500, 1270, 520}, {0, 0}, 60, 20, 2, {1195, 525, 1255, 545}},
      {{1100, 960, 1270, 990}, {0, 0}, 200, 20, 6, {985, 937, 1185, 957}},
      {{10, 960, 40, 990}, {0, 0}, 60, 20, 5, {25, 937, 85, 957}},
      {{0, 0, 0, 0}, {500, 500}, 100, 40, 1, {500, 516, 600, 556}},          // around the mouse
      {{0, 0, 0, 0}, {500, 500}, 2000, 40, 0, {}},                           // fits nowhere
  };
  for (const Case &c : cases) {
    Rect out{};
    EXPECT_EQ(Zeppelin_Place(c.ref, c.mouse, work, c.w, c.h, &out), c.corner) << c.ref.left << "," << c.ref.top;
    if (c.corner) {
      EXPECT_EQ(out.left, c.want.left);
      EXPECT_EQ(out.top, c.want.top);
      EXPECT_EQ(out.right, c.want.right);
      EXPECT_EQ(out.bottom, c.want.bottom);
    }
  }
}

// Measured in its font, the bubble holds its line length of the text's
// average characters; narrow fonts keep the five-pixel width.
TEST(Zeppelin, BubbleWidthFollowsTheFont) {
  struct Case {
    int32_t chars, textWth, width;
  } cases[] = {{43, 258, 121}, {43, 215, 101}, {43, 100, 101}, {0, 0, 101}, {120, 721, 182},
               {1000, 2000000, 32000}};
  for (const Case &c : cases) EXPECT_EQ(Zeppelin_Bubble_Width_Of(c.chars, c.textWth), c.width) << c.chars << " " << c.textWth;
}

TEST(Zeppelin, BubbleLineLength) {
  struct Case {
    int32_t chars, lineChars, width;
  } cases[] = {{0, 20, 101}, {100, 20, 101}, {119, 20, 101}, {120, 30, 151}, {179, 30, 151}, {180, 40, 201},
               {1000, 170, 851}};
  for (const Case &c : cases) {
    EXPECT_EQ(Zeppelin_Bubble_Chars(c.chars), c.lineChars) << c.chars;
    EXPECT_EQ(Zeppelin_Bubble_Width(c.chars), c.width) << c.chars;
  }
}

TEST(Zeppelin, ItemMapLookup) {
  // Three entries sorted by type, then number: (6,1)->4, (6,2)->5, (9,1)->7.
  const uint8_t map[] = {3, 0, 6, 0, 1, 0, 4, 0, 6, 0, 2, 0, 5, 0, 9, 0, 1, 0, 7, 0};
  struct Case {
    int16_t type, num, want;
  } cases[] = {{6, 1, 4}, {6, 2, 5}, {9, 1, 7}, {6, 3, 0}, {5, 1, 0}, {10, 1, 0}, {9, 0, 0}};
  for (const Case &c : cases) EXPECT_EQ(Zeppelin_Map_Find(map, sizeof map, c.type, c.num), c.want);
  // Every truncation: a count beyond the bytes finds nothing and reads nothing past them.
  for (uint32_t len = 0; len < sizeof map; ++len) {
    std::vector<uint8_t> cut(map, map + len);
    EXPECT_EQ(Zeppelin_Map_Find(cut.data(), len, 9, 1), 0) << len;
  }
  EXPECT_EQ(Zeppelin_Map_Find(nullptr, 0, 6, 1), 0);
}

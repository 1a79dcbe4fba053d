// The window-free rules of choice lists: key commands, type-ahead and the
// Presets menu item.
#include "choiccmd.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::u16string Choiccmd_U(const cStr &s) {
  std::u16string t;
  for (int32_t i = 0; i < s.mLen; ++i) t += char16_t(s.Str_Get_Char(i));
  return t;
}
}  // namespace

TEST(ChoicCmd, KeysByListState) {
  const struct {
    bool showing;
    int16_t key;
    bool shift;
    int16_t want;
  } cases[] = {
      {false, 40, true, ChoicCmd_Down},   // Shift+Down opens
      {false, 40, false, ChoicCmd_None},  // Down alone moves the caret
      {false, 27, false, ChoicCmd_None}, {false, 38, true, ChoicCmd_None},
      {true, 38, false, ChoicCmd_Up},     {true, 40, false, ChoicCmd_Down}, {true, 40, true, ChoicCmd_Down},
      {true, 27, false, ChoicCmd_Close},  {true, 12, false, ChoicCmd_Close},
      {true, 13, false, ChoicCmd_None},   // Return stays with the default button
      {true, 37, false, ChoicCmd_None},   {true, 9, false, ChoicCmd_None},
  };
  for (const auto &c : cases)
    EXPECT_EQ(PopChoicLst_Key_Command(c.showing, c.key, c.shift), c.want)
        << "showing=" << c.showing << " key=" << c.key << " shift=" << c.shift;
}

TEST(ChoicCmd, TypeAheadRestartsAfterAPause) {
  ChoicTypeAhead t;
  const struct {
    UniChar ch;
    uint32_t time;
    bool taken;
    const char16_t *typed;
  } steps[] = {
      {'s', 1000, true, u"s"},
      {'T', 1300, true, u"sT"},          // quick: appended, case kept (the search ignores it)
      {'!', 1350, false, u"sT"},         // not a word character: refused, clock unchanged
      {'e', 1800, true, u"sTe"},         // exactly 500 ms after 'T': still the same search
      {'x', 2301, true, u"x"},           // 501 ms: a new search
      {'-', 2400, true, u"x-"},  {'.', 2450, true, u"x-."}, {' ', 2500, true, u"x-. "}, {'7', 2550, true, u"x-. 7"},
      {0xE9, 2600, true, u"x-. 7\u00e9"},  // é
      {0xD7, 2650, false, u"x-. 7\u00e9"}, // ×
      {8, 2700, false, u"x-. 7\u00e9"},    // Backspace
  };
  for (const auto &s : steps) {
    EXPECT_EQ(ChoicLst_Type_Ahead(&t, s.ch, s.time), s.taken) << int(s.ch);
    EXPECT_EQ(Choiccmd_U(t.mTyped), s.typed) << int(s.ch);
  }
  // The message clock wraps: 0xFFFFFF00 then 0x00000010 is 272 ms later.
  ChoicTypeAhead w;
  ChoicLst_Type_Ahead(&w, 'a', 0xFFFFFF00u);
  ChoicLst_Type_Ahead(&w, 'b', 0x10u);
  EXPECT_EQ(Choiccmd_U(w.mTyped), u"ab");
  EXPECT_FALSE(ChoicLst_Type_Ahead(nullptr, 'a', 0));
}

TEST(ChoicCmd, PresetsItemFollowsTheList) {
  const struct {
    bool editor, list, showing;
    int16_t text;
    bool enabled;
  } cases[] = {
      {false, false, false, 1, false}, {false, true, true, 1, false},
      {true, false, false, 2, false},  {true, false, true, 2, false},
      {true, true, false, 3, true},    {true, true, true, 4, true},
  };
  for (const auto &c : cases) {
    bool enabled = !c.enabled;
    EXPECT_EQ(ChoicLst_Presets_Text(c.editor, c.list, c.showing, &enabled), c.text);
    EXPECT_EQ(enabled, c.enabled) << c.editor << c.list << c.showing;
  }
}

namespace {
// A press driven on a clock of its own: a sample every 16 ms from aStart;
// the button comes up at aReleaseAt and the mouse goes to aMoveTo at aMoveAt
// (both relative to aStart).
struct DrivenPress {
  bool mPress = true;
  int16_t mClicks = 1;
  uint32_t mStart = 1000, mReleaseAt = 5000, mMoveAt = 5000;
  Pt mAt{100, 50}, mMoveTo{100, 50};
  uint32_t mNow = 0;
  int mWaits = 0;
  int mEnds = 0;
};
DrivenPress gP;

bool Left_Press(Pt *aAt) {
  *aAt = gP.mAt;
  return gP.mPress;
}
int16_t Clicks() { return gP.mClicks; }
bool Down() { return gP.mNow - gP.mStart < gP.mReleaseAt; }
Pt Pos() { return gP.mNow - gP.mStart >= gP.mMoveAt ? gP.mMoveTo : gP.mAt; }
uint32_t Now() { return gP.mNow; }
void Wait() {
  gP.mNow += 16;
  ++gP.mWaits;
}
void End() { ++gP.mEnds; }
const ChoicPressSource kDriven{Left_Press, Clicks, Down, Pos, Now, Wait, End};
}  // namespace

TEST(ChoicCmd, PressStateByTimeDistanceAndButton) {
  const Pt at{100, 50};
  const struct {
    bool down;
    Pt now;
    uint32_t elapsed;
    bool first;
    int16_t want;
  } cases[] = {
      {true, {100, 50}, 499, false, 0},  {true, {100, 50}, 500, false, 1},
      {true, {100, 50}, 166, true, 0},   {true, {100, 50}, 167, true, 1},
      {true, {102, 48}, 500, false, 1},  // two pixels is still
      {true, {103, 50}, 10, false, -1},  {true, {100, 47}, 600, false, -1},
      {true, {98, 52}, 200, true, 1},    {false, {100, 50}, 600, false, -1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ChoicLst_Press_State(at, 0xFFFFFF00u, c.down, c.now, 0xFFFFFF00u + c.elapsed, c.first), c.want)
        << "elapsed " << c.elapsed << " first " << c.first << " at " << c.now.x << "," << c.now.y;
}

TEST(ChoicCmd, LongPressWaitOnADrivenClock) {
  const struct {
    bool press;
    int16_t clicks;
    uint32_t start, release, moveAt;
    Pt moveTo;
    bool first;
    bool want;
    uint32_t decidedBy;   // the clock when the wait answered, from the start
  } cases[] = {
      {true, 1, 1000, 5000, 5000, {100, 50}, false, true, 512},   // held still: 30 ticks
      {true, 1, 1000, 400, 5000, {100, 50}, false, false, 400},   // let go first
      {true, 1, 1000, 5000, 5000, {100, 50}, true, true, 176},    // never shown: 10 ticks
      {true, 1, 1000, 160, 5000, {100, 50}, true, false, 160},
      {true, 1, 1000, 5000, 96, {104, 50}, false, false, 96},     // dragged away
      {true, 1, 1000, 5000, 96, {101, 52}, false, true, 512},     // a tremble is no drag
      {true, 1, 0xFFFFFF00u, 5000, 5000, {100, 50}, false, true, 512},   // the clock wraps
      {false, 1, 1000, 5000, 5000, {100, 50}, false, false, 0},   // no press: no wait at all
      {true, 2, 1000, 5000, 5000, {100, 50}, false, false, 0},    // a double click: none either
  };
  for (const auto &c : cases) {
    gP = DrivenPress{};
    gP.mPress = c.press;
    gP.mClicks = c.clicks;
    gP.mStart = gP.mNow = c.start;
    gP.mReleaseAt = c.release;
    gP.mMoveAt = c.moveAt;
    gP.mMoveTo = c.moveTo;
    const std::string what = "release " + std::to_string(c.release) + " move " + std::to_string(c.moveAt);
    EXPECT_EQ(ChoicLst_Wait_Long_Press(kDriven, c.first), c.want) << what;
    EXPECT_EQ(gP.mNow - gP.mStart, c.decidedBy) << what;
    EXPECT_EQ(gP.mEnds, c.press && c.clicks == 1 ? 1 : 0) << "a wait that ran lets the mouse go once";
  }
}

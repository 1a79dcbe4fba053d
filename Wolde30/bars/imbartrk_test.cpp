// Bar dragging without a view: the item and mode a press picks, the modes a
// report allows with their cursors, snapping to fixed times, the midnight
// rules, and whole drags from press to release as the tracker sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imbartrk.h"

namespace {

constexpr int32_t Imbartrk_D0 = 1000;   // the first day of the scale
const DateTime kNil = {NilLong, NilShort};

DateTime At(int32_t aDay, int16_t aHour, int16_t aMin = 0) {
  return DateTime{aDay, static_cast<int16_t>(aHour * 60 + aMin)};
}

std::string Imbartrk_Str(DateTime d) {
  if (d.mDay == NilLong) return "nil";
  return std::to_string(d.mDay - Imbartrk_D0) + "+" + std::to_string(d.mMins / 60) + ":" +
         (d.mMins % 60 < 10 ? "0" : "") + std::to_string(d.mMins % 60);
}

// One pixel an hour from day D0.
int16_t Hour_X(void *, DateTime d) {
  return static_cast<int16_t>((static_cast<int64_t>(d.mDay - Imbartrk_D0) * 1440 + d.mMins) / 60);
}

GrBarDraw Bar_Of(uint16_t aKind) {
  GrBarDraw d;
  GrBarDraw_Init(&d);
  d.Kind = aKind;
  return d;
}

struct Drag {
  IMBarTrk t;
  Drag(int16_t aMode, uint16_t aKind, DateTime aStart, DateTime aFinish, DateTime aPress,
       DateTime aFixedStart = kNil, DateTime aFixedFinish = kNil) {
    DateTime fixed[2] = {aFixedStart, aFixedFinish};
    IMBarTrk_Setup(&t, aMode, Bar_Of(aKind), aStart, aFinish, aPress, NilShort, fixed, Hour_X, nullptr);
  }
  Drag &To(DateTime d) {
    IMBarTrk_Track_To(&t, d, 40);
    return *this;
  }
  std::string Ends() const { return Imbartrk_Str(t.Start) + " " + Imbartrk_Str(t.Finish); }
};

TEST(IMBarTrk, ItemUnderAPress) {
  struct Case {
    int16_t y, graphLine;
    int32_t items;
    int32_t item;   // 0: a miss
  } cases[] = {
      {100, 2, -1, 0},   // above the definition's graph line
      {120, 2, -1, 1},
      {139, 2, -1, 1},
      {140, 2, -1, 0},   // the row's own record has one item only
      {140, 2, 2, 2},
      {165, 2, 2, 0},    // below the last item: no record to write to
      {120, 2, 0, 0},    // an empty list
      {99, 1, -1, 0},    // above the row
  };
  for (const Case &c : cases) {
    int32_t item = -1;
    EXPECT_EQ(IMBar_Item_At(c.y, 100, 20, c.graphLine, c.items, &item), c.item != 0) << c.y << " " << c.items;
    EXPECT_EQ(item, c.item) << c.y << " " << c.items;
  }
}

TEST(IMBarTrk, ModesAllowedAndCursors) {
  struct Case {
    uint16_t kind;
    bool start, finish, hit;
    int16_t part, mode;
  } cases[] = {
      {GrBarKind_Bar, false, false, false, 0, IMBarMode_New},
      {GrBarKind_Bar, true, true, true, GrBarPart_Start, IMBarMode_Start},
      {GrBarKind_Bar, true, true, true, GrBarPart_Body, IMBarMode_Body},
      {GrBarKind_Bar, true, true, true, GrBarPart_Finish, IMBarMode_Finish},
      {GrBarKind_Bar, true, true, false, 0, IMBarMode_None},
      {GrBarKind_Bar, true, false, true, GrBarPart_Start, IMBarMode_NoFinish},
      {GrBarKind_Bar, false, true, true, GrBarPart_Finish, IMBarMode_NoStart},
      {GrBarKind_Bar, false, true, false, 0, IMBarMode_None},
      {GrBarKind_StartMile, false, false, false, 0, IMBarMode_New},
      {GrBarKind_StartMile, true, false, true, GrBarPart_Start, IMBarMode_Start},
      {GrBarKind_FinishMile, true, false, false, 0, IMBarMode_New},
      {GrBarKind_FinishMile, false, true, true, GrBarPart_Finish, IMBarMode_Finish},
  };
  for (const Case &c : cases)
    EXPECT_EQ(IMBar_Pick_Mode(c.kind, c.start, c.finish, c.hit, c.part), c.mode)
        << c.kind << c.start << c.finish << c.part;

  // Editable ends 0..3 per mode: which are allowed.
  const char *allowed[] = {"....", "...A", ".A.A", "...A", "..AA", "..AA", ".A.A"};
  for (int16_t mode = 0; mode <= 6; ++mode) {
    std::string got;
    for (int16_t ends = 0; ends <= 3; ++ends) got += IMBar_Mode_Allowed(mode, ends) ? 'A' : '.';
    EXPECT_EQ(got, allowed[mode]) << "mode " << mode;
  }
  EXPECT_EQ(IMBar_Mode_Cursor(IMBarMode_New, GrBarKind_Bar, true), 600);
  EXPECT_EQ(IMBar_Mode_Cursor(IMBarMode_Start, GrBarKind_Bar, true), 601);
  EXPECT_EQ(IMBar_Mode_Cursor(IMBarMode_Start, GrBarKind_StartMile, true), 603);
  EXPECT_EQ(IMBar_Mode_Cursor(IMBarMode_Body, GrBarKind_Bar, true), 603);
  EXPECT_EQ(IMBar_Mode_Cursor(IMBarMode_Finish, GrBarKind_Bar, true), 602);
  EXPECT_EQ(IMBar_Mode_Cursor(IMBarMode_Finish, GrBarKind_FinishMile, true), 603);
  EXPECT_EQ(IMBar_Mode_Cursor(IMBarMode_NoFinish, GrBarKind_Bar, true), 602);
  EXPECT_EQ(IMBar_Mode_Cursor(IMBarMode_NoStart, GrBarKind_Bar, true), 601);
  EXPECT_EQ(IMBar_Mode_Cursor(IMBarMode_Body, GrBarKind_Bar, false), 604);
  EXPECT_EQ(IMBar_Mode_Cursor(IMBarMode_None, GrBarKind_Bar, true), 604);
}

TEST(IMBarTrk, SnapToFixedTimes) {
  const DateTime eight = {NilLong, 480};
  struct Case {
    DateTime in, fixed;
    const char *out;
  } cases[] = {
      {At(Imbartrk_D0, 14), eight, "0+8:00"},
      {At(Imbartrk_D0, 21), eight, "1+8:00"},
      {At(Imbartrk_D0, 20), eight, "0+8:00"},   // twelve hours either way: the earlier
      {At(Imbartrk_D0, 8), eight, "0+8:00"},
      {At(Imbartrk_D0, 7, 59), eight, "0+8:00"},
      {At(Imbartrk_D0, 0), eight, "0+8:00"},
      {At(Imbartrk_D0, 3), {NilLong, 1020}, "-1+17:00"},
      {At(Imbartrk_D0, 14), {Imbartrk_D0 + 5, 480}, "5+8:00"},          // a fixed date pins
      {At(Imbartrk_D0, 14), {Imbartrk_D0 + 5, NilShort}, "5+14:00"},    // keeping the time when only the date is fixed
      {At(Imbartrk_D0, 14, 7), kNil, "0+14:07"},
  };
  for (const Case &c : cases) EXPECT_EQ(Imbartrk_Str(IMBar_Snap(c.in, c.fixed)), c.out) << Imbartrk_Str(c.in);
}

TEST(IMBarTrk, Midnight) {
  EXPECT_EQ(Imbartrk_Str(IMBar_Add_Finish(At(Imbartrk_D0, 17), 7 * 60)), "0+24:00");   // minute 1440 of the day before
  EXPECT_EQ(Imbartrk_Str(IMBar_Add_Start(At(Imbartrk_D0, 17), 7 * 60)), "1+0:00");
  EXPECT_EQ(Imbartrk_Str(IMBar_Add_Finish(At(Imbartrk_D0, 17), 8 * 60)), "1+1:00");
  EXPECT_EQ(Imbartrk_Str(IMBar_Add_Start(At(Imbartrk_D0, 17), -(17 * 60 + 30))), "-1+23:30");
  EXPECT_EQ(Imbartrk_Str(IMBar_Add_Start(kNil, 60)), "nil");
  // A start read as minute 1440 is dragged as minute 0 of the next day.
  Drag d(IMBarMode_Start, GrBarKind_Bar, DateTime{Imbartrk_D0, 1440}, At(Imbartrk_D0 + 3, 17), At(Imbartrk_D0 + 1, 0));
  EXPECT_EQ(d.Ends(), "1+0:00 3+17:00");
  d.To(At(Imbartrk_D0 + 2, 0));
  EXPECT_EQ(d.Ends(), "2+0:00 3+17:00");
  Drag f(IMBarMode_Finish, GrBarKind_Bar, At(Imbartrk_D0, 8), At(Imbartrk_D0, 17), At(Imbartrk_D0, 17));
  f.To(At(Imbartrk_D0 + 1, 0));
  EXPECT_EQ(f.Ends(), "0+8:00 0+24:00");
}

TEST(IMBarTrk, Drags) {
  const DateTime eight = {NilLong, 480}, five = {NilLong, 1020};
  struct Case {
    const char *what;
    int16_t mode;
    uint16_t kind;
    DateTime start, finish, press, fixedStart, fixedFinish;
    std::vector<DateTime> path;
    const char *ends;
    bool writesStart, writesFinish;
  } cases[] = {
      {"finish k days later", IMBarMode_Finish, GrBarKind_Bar, At(Imbartrk_D0, 8), At(Imbartrk_D0 + 2, 17), At(Imbartrk_D0 + 2, 17), eight, five,
       {At(Imbartrk_D0 + 3, 16), At(Imbartrk_D0 + 5, 15)}, "0+8:00 5+17:00", false, true},
      {"finish past the start stops there", IMBarMode_Finish, GrBarKind_Bar, At(Imbartrk_D0 + 2, 8), At(Imbartrk_D0 + 4, 8),
       At(Imbartrk_D0 + 4, 8), kNil, kNil, {At(Imbartrk_D0 + 3, 0), At(Imbartrk_D0, 0)}, "2+8:00 2+8:00", false, true},
      {"start past the finish stops there", IMBarMode_Start, GrBarKind_Bar, At(Imbartrk_D0, 8), At(Imbartrk_D0 + 2, 17), At(Imbartrk_D0, 8),
       kNil, kNil, {At(Imbartrk_D0 + 9, 0)}, "2+17:00 2+17:00", true, false},
      {"a start without finish moves freely", IMBarMode_Start, GrBarKind_StartMile, At(Imbartrk_D0, 8), kNil, At(Imbartrk_D0, 8),
       kNil, kNil, {At(Imbartrk_D0 + 9, 0)}, "9+0:00 nil", true, false},
      {"the body moves both, the finish snapped on its own", IMBarMode_Body, GrBarKind_Bar, At(Imbartrk_D0, 8),
       At(Imbartrk_D0 + 2, 17), At(Imbartrk_D0 + 1, 0), eight, five, {At(Imbartrk_D0 + 3, 9, 30)}, "3+8:00 5+17:00", true, true},
      {"the body, nothing fixed", IMBarMode_Body, GrBarKind_Bar, At(Imbartrk_D0, 8), At(Imbartrk_D0 + 2, 17), At(Imbartrk_D0 + 1, 0), kNil,
       kNil, {At(Imbartrk_D0 + 1, 6), At(Imbartrk_D0 - 2, 7)}, "-2+7:00 0+16:00", true, true},
      {"a new bar from the press", IMBarMode_New, GrBarKind_Bar, kNil, kNil, At(Imbartrk_D0, 10), kNil, kNil,
       {At(Imbartrk_D0 + 1, 12)}, "0+10:00 1+12:00", true, true},
      {"a new bar dragged left stops at the press", IMBarMode_New, GrBarKind_Bar, kNil, kNil, At(Imbartrk_D0, 10), kNil,
       kNil, {At(Imbartrk_D0 - 3, 12)}, "0+10:00 0+10:00", true, true},
      {"a new start milestone moves either way", IMBarMode_New, GrBarKind_StartMile, kNil, kNil, At(Imbartrk_D0, 10), kNil,
       kNil, {At(Imbartrk_D0 - 3, 12)}, "-3+12:00 nil", true, false},
      {"a new finish milestone", IMBarMode_New, GrBarKind_FinishMile, kNil, kNil, At(Imbartrk_D0, 10), kNil, five,
       {At(Imbartrk_D0 + 2, 1)}, "nil 1+17:00", false, true},
      {"a bar without finish grows one", IMBarMode_NoFinish, GrBarKind_Bar, At(Imbartrk_D0, 8), kNil, At(Imbartrk_D0, 8), kNil,
       kNil, {At(Imbartrk_D0 + 2, 8)}, "0+8:00 2+8:00", false, true},
      {"a bar without start grows one", IMBarMode_NoStart, GrBarKind_Bar, kNil, At(Imbartrk_D0, 8), At(Imbartrk_D0, 8), kNil, kNil,
       {At(Imbartrk_D0 - 2, 8)}, "-2+8:00 0+8:00", true, false},
  };
  for (const Case &c : cases) {
    Drag d(c.mode, c.kind, c.start, c.finish, c.press, c.fixedStart, c.fixedFinish);
    for (DateTime p : c.path) d.To(p);
    EXPECT_EQ(d.Ends(), c.ends) << c.what;
    EXPECT_EQ(IMBarTrk_Writes_Start(d.t), c.writesStart) << c.what;
    EXPECT_EQ(IMBarTrk_Writes_Finish(d.t), c.writesFinish) << c.what;
    EXPECT_EQ(d.t.Draw.StartX, c.ends[0] == 'n' ? NilShort : Hour_X(nullptr, d.t.Start)) << c.what;
    EXPECT_EQ(d.t.Draw.CenterY, 40);
  }
}

TEST(IMBarTrk, ReleaseWhereItBeganChangesNothing) {
  Drag d(IMBarMode_Body, GrBarKind_Bar, At(Imbartrk_D0, 8), At(Imbartrk_D0 + 2, 17), At(Imbartrk_D0, 8));
  d.To(At(Imbartrk_D0 + 4, 0)).To(At(Imbartrk_D0, 8));
  EXPECT_EQ(IMBar_Mins_Between(d.t.Initial, d.t.Last), 0);
  EXPECT_EQ(d.Ends(), "0+8:00 2+17:00");
  d.To(At(Imbartrk_D0, 9));
  EXPECT_EQ(IMBar_Mins_Between(d.t.Initial, d.t.Last), 60);
}

// The drag threshold is inclusive on either side of the press, along each
// axis on its own.
TEST(IMBarTrk, ReleaseWithinTheDragThreshold) {
  struct Case {
    Pt mRelease;
    bool mMoved;
  } cases[] = {
      {{100, 50}, false}, {{101, 50}, false}, {{96, 46}, false}, {{104, 54}, false},
      {{105, 50}, true},  {{95, 50}, true},   {{100, 55}, true}, {{100, 45}, true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(IMBar_Release_Moved(Pt{100, 50}, c.mRelease, 4, 4), c.mMoved) << c.mRelease.x << "," << c.mRelease.y;
  EXPECT_TRUE(IMBar_Release_Moved(Pt{100, 50}, Pt{101, 50}, 0, 0));
  EXPECT_FALSE(IMBar_Release_Moved(Pt{-32768, 0}, Pt{-32768, 0}, 0, 0));
}

// A drag begins only when the mouse leaves the threshold, and stays begun
// when it comes back: the outline then follows the mouse to the press.
TEST(IMBarTrk, DragBeginsBeyondTheThresholdAndStaysBegun) {
  struct Step {
    Pt mAt;
    bool mBegun;
  } steps[] = {
      {{100, 50}, false}, {{102, 50}, false}, {{96, 54}, false}, {{104, 46}, false},
      {{105, 50}, true},  {{101, 50}, true},  {{100, 50}, true},
  };
  bool begun = false;
  for (const Step &s : steps)
    EXPECT_EQ(IMBar_Drag_Begun(&begun, Pt{100, 50}, s.mAt, 4, 4), s.mBegun) << s.mAt.x << "," << s.mAt.y;
  begun = false;
  EXPECT_TRUE(IMBar_Drag_Begun(&begun, Pt{100, 50}, Pt{100, 45}, 4, 4));
  begun = false;
  EXPECT_TRUE(IMBar_Drag_Begun(&begun, Pt{100, 50}, Pt{99, 50}, 0, 0));
}

}  // namespace

// Scroll-bar arithmetic: placement, thumb extent and position, the value for
// a thumb position, parts and hit test, repeat delays, pixel-bar range and
// step clamping, down to the ends of the 16- and 32-bit ranges.
#include "sbarcalc.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace {

bool Sbarcalc_Same(const Rect &a, const Rect &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

TEST(SBarCalc, BarAlongThePlacingRectangle) {
  struct Case {
    Rect place;
    Pt start, end;
    int16_t orient, width;
    Rect out;
  } cases[] = {
      {{10, 20, 110, 120}, {0, 0}, {17, 0}, SBar_Horz, 17, {10, 119, 93, 136}},
      {{10, 20, 110, 120}, {0, 0}, {0, 17}, SBar_Vert, 17, {109, 20, 126, 103}},
      {{10, 20, 110, 120}, {-1, 2}, {3, 4}, SBar_Horz, 16, {9, 121, 107, 137}},
      {{10, 20, 110, 120}, {0, 0}, {0, 0}, 0, 17, {0, 0, 0, 0}},
      {{10, 20, 110, 120}, {0, 0}, {0, 0}, 3, 17, {0, 0, 0, 0}},
      // at the top of the coordinate range the far edge is pinned, not wrapped
      {{0, 0, 32767, 32767}, {0, 0}, {0, 0}, SBar_Horz, 17, {0, 32766, 32767, 32767}},
      {{-32768, -32768, 32767, 32767}, {-5, 0}, {-5, 0}, SBar_Vert, 17, {32761, -32768, 32767, 32767}},
  };
  for (const Case &c : cases) {
    Rect r = SBar_Calc_Rect(c.place, c.start, c.end, c.orient, c.width);
    EXPECT_TRUE(Sbarcalc_Same(r, c.out)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
  Rect bar = {0, 0, 50, 17};
  EXPECT_TRUE(SBar_Is_Too_Short(bar, SBar_Horz, 17));
  bar.right = 51;
  EXPECT_FALSE(SBar_Is_Too_Short(bar, SBar_Horz, 17));
  EXPECT_EQ(SBar_Length(Rect{0, 5, 17, 95}, SBar_Vert), 90);
}

TEST(SBarCalc, ThumbExtent) {
  // Line bar: L (L - 2w) / (L + span * pixels per line), at least w / 2.
  EXPECT_EQ(LineSBar_Thumb_Extent(200, 17, 1, 11, 16, true), 92);
  EXPECT_EQ(LineSBar_Thumb_Extent(200, 17, 1, 11, 16, false), 16);   // square: w - 1
  EXPECT_EQ(LineSBar_Thumb_Extent(200, 17, 5, 5, 16, true), 16);     // nothing to scroll
  EXPECT_EQ(LineSBar_Thumb_Extent(200, 17, 1, 2000, 16, true), 8);   // floor of w / 2
  // A span times the line height far past 32 bits: still the floor, never a
  // wrapped negative divisor giving a huge or negative thumb.
  EXPECT_EQ(LineSBar_Thumb_Extent(200, 17, INT32_MIN, INT32_MAX, 16, true), 8);
  EXPECT_EQ(LineSBar_Thumb_Extent(200, 17, 0, 0x10000000, 16, true), 8);
  EXPECT_EQ(LineSBar_Thumb_Extent(200, 17, 0, 10, -100, true), 8);   // divisor below 1
  EXPECT_EQ(LineSBar_Thumb_Extent(40, 17, 0, 10, 1, true), 8);       // a short track: the floor
  // Pixel bar: view (L - 2w) / content.
  EXPECT_EQ(BSBar_Thumb_Extent(317, 17, 0, 900, 300, 1200, true), 70);
  EXPECT_EQ(BSBar_Thumb_Extent(317, 17, 0, INT32_MAX, 300, INT32_MAX, true), 8);
  EXPECT_EQ(BSBar_Thumb_Extent(32767, 16, 0, 1, INT32_MAX - 1, INT32_MAX, true), 32734);
  EXPECT_EQ(BSBar_Thumb_Extent(317, 17, 0, 900, 300, 0, true), 16);
  EXPECT_EQ(BSBar_Thumb_Extent(317, 17, 0, 0, 300, 300, true), 16);
}

// Horizontal bar (0, 0, 100, 17), width 17, square thumb: s = 17, e = 66.
TEST(SBarCalc, ThumbStartTable) {
  Rect bar = {0, 0, 100, 17};
  SBarTrack t = SBar_Calc_Track(bar, SBar_Horz, 17, 16);
  EXPECT_EQ(t.mStart, 17);
  EXPECT_EQ(t.mEnd, 66);
  struct Case {
    int32_t value, min, max, out;
  } cases[] = {
      {0, 0, 100, 17},
      {100, 0, 100, 66},
      {50, 0, 100, 42},          // 41.5 rounds up
      {1, 0, 100, 17},           // 17.49
      {2, 0, 100, 18},           // 17.98
      {7, 7, 7, 17},             // maximum = minimum: the track start
      {9, 7, 3, 17},             // maximum below minimum: the same
      {-50, 0, 100, 17},         // below the range: the start
      {500, 0, 100, 66},         // above it: the end
      // The whole 32-bit range: in 32-bit arithmetic these products overflow.
      {0, INT32_MIN, INT32_MAX, 42},
      {INT32_MIN, INT32_MIN, INT32_MAX, 17},
      {INT32_MAX, INT32_MIN, INT32_MAX, 66},
      {INT32_MAX - 1, INT32_MIN, INT32_MAX, 66},
      {0x7FFFFFFF / 2, 0, 0x7FFFFFFF, 41},
      {1000000000, 0, 2000000000, 42},
      {6000000, 0, 10000000, 46},   // already past 32 bits at this size
  };
  for (const Case &c : cases) {
    EXPECT_EQ(SBar_Thumb_Start(t, SBar_Horz, c.value, c.min, c.max), c.out)
        << c.value << " in " << c.min << ".." << c.max;
    EXPECT_EQ(SBar_Thumb_Start(t, SBar_Vert, c.value, c.min, c.max), c.out)
        << "vertical " << c.value << " in " << c.min << ".." << c.max;
  }
}

TEST(SBarCalc, ThumbStartNearTheCoordinateLimits) {
  // The longest bar 16-bit coordinates allow, across the whole value range.
  Rect bar = {-32768, 0, 32767, 16};
  SBarTrack t = SBar_Calc_Track(bar, SBar_Horz, 16, 15);
  EXPECT_EQ(t.mStart, -32752);
  EXPECT_EQ(t.mEnd, 32735);
  int32_t prev = INT32_MIN;
  for (int64_t v = INT32_MIN; v <= INT32_MAX; v += 0x1000000) {
    int32_t x = SBar_Thumb_Start(t, SBar_Horz, static_cast<int32_t>(v), INT32_MIN, INT32_MAX);
    ASSERT_GE(x, t.mStart);
    ASSERT_LE(x, t.mEnd);
    ASSERT_GE(x, prev) << v;   // moves one way as the value grows
    prev = x;
  }
  EXPECT_EQ(SBar_Thumb_Start(t, SBar_Horz, INT32_MIN, INT32_MIN, INT32_MAX), t.mStart);
  EXPECT_EQ(SBar_Thumb_Start(t, SBar_Vert, INT32_MIN, INT32_MIN, INT32_MAX), t.mStart);
  EXPECT_EQ(SBar_Thumb_Start(t, SBar_Horz, INT32_MAX, INT32_MIN, INT32_MAX), t.mEnd);
  EXPECT_EQ(SBar_Thumb_Start(t, SBar_Vert, INT32_MAX, INT32_MIN, INT32_MAX), t.mEnd);
}

TEST(SBarCalc, ValueForAThumbPosition) {
  SBarTrack t = {17, 66};
  struct Case {
    int32_t c, min, max, out;
  } cases[] = {
      {17, 0, 100, 0},   {66, 0, 100, 100}, {42, 0, 100, 51},  {41, 0, 100, 49},
      {0, 0, 100, 0},    {99, 0, 100, 100},                                // beyond the track: the ends
      {42, 5, 5, 5},                                                       // nothing to scroll
      {17, INT32_MIN, INT32_MAX, INT32_MIN}, {66, INT32_MIN, INT32_MAX, INT32_MAX},
      {42, -1000, -900, -949},
  };
  for (const Case &c : cases) EXPECT_EQ(SBar_Value_At(t, c.c, c.min, c.max), c.out) << c.c;
  EXPECT_EQ(SBar_Value_At(SBarTrack{30, 30}, 30, 3, 9), 3);   // e = s

  // Round trip over the whole range: the thumb placed for a value gives back
  // that value to within one pixel's worth.
  int64_t perPixel = (int64_t{INT32_MAX} - INT32_MIN) / (t.mEnd - t.mStart) + 1;
  for (int32_t v : {INT32_MIN, -1000000000, -1, 0, 1, 123456789, INT32_MAX}) {
    int32_t x = SBar_Thumb_Start(t, SBar_Horz, v, INT32_MIN, INT32_MAX);
    int32_t back = SBar_Value_At(t, x, INT32_MIN, INT32_MAX);
    EXPECT_LE(std::llabs(int64_t{back} - v), perPixel) << v;
  }
}

TEST(SBarCalc, PartsAndHitTest) {
  Rect bar = {0, 0, 100, 17};
  SBarParts p;
  SBar_Calc_Parts(bar, SBar_Horz, 17, 16, 50, 0, 100, &p);
  EXPECT_TRUE(Sbarcalc_Same(p.mPart[SBarPart_Arrow1], Rect{0, 0, 17, 17}));
  EXPECT_TRUE(Sbarcalc_Same(p.mPart[SBarPart_Arrow2], Rect{83, 0, 100, 17}));
  EXPECT_TRUE(Sbarcalc_Same(p.mPart[SBarPart_Thumb], Rect{42, 1, 59, 16}));
  EXPECT_TRUE(Sbarcalc_Same(p.mPart[SBarPart_Page1], Rect{17, 1, 42, 16}));
  EXPECT_TRUE(Sbarcalc_Same(p.mPart[SBarPart_Page2], Rect{59, 1, 83, 16}));

  SBarParts v;
  SBar_Calc_Parts(Rect{0, 0, 17, 100}, SBar_Vert, 17, 16, 100, 0, 100, &v);
  EXPECT_TRUE(Sbarcalc_Same(v.mPart[SBarPart_Arrow1], Rect{0, 0, 17, 17}));
  EXPECT_TRUE(Sbarcalc_Same(v.mPart[SBarPart_Thumb], Rect{1, 66, 16, 83}));
  EXPECT_TRUE(Sbarcalc_Same(v.mPart[SBarPart_Page2], Rect{1, 83, 16, 83}));   // empty at the end

  SBarState on = {true, false, true, 50, 0, 100};
  struct Case {
    Pt pt;
    int16_t part;
  } cases[] = {{{5, 5}, SBarPart_Arrow1}, {{90, 5}, SBarPart_Arrow2}, {{30, 8}, SBarPart_Page1},
               {{70, 8}, SBarPart_Page2}, {{50, 8}, SBarPart_Thumb},  {{50, 0}, SBarPart_None},
               {{150, 8}, SBarPart_None}, {{50, 17}, SBarPart_None}};
  for (const Case &c : cases) EXPECT_EQ(SBar_Find_Part(p, on, c.pt), c.part) << c.pt.x << "," << c.pt.y;
  SBarState off[] = {{false, false, true, 50, 0, 100},
                     {true, true, true, 50, 0, 100},
                     {true, false, false, 50, 0, 100},
                     {true, false, true, 5, 5, 5}};   // maximum = minimum disables the bar
  for (const SBarState &s : off) EXPECT_EQ(SBar_Find_Part(p, s, Pt{5, 5}), SBarPart_None);

  struct Act {
    int16_t part;
    int32_t value, min, max;
    bool can;
  } acts[] = {{1, 0, 0, 10, false}, {3, 0, 0, 10, false}, {1, 1, 0, 10, true},  {2, 10, 0, 10, false},
              {4, 10, 0, 10, false}, {4, 9, 0, 10, true}, {5, 10, 0, 10, true}, {5, 3, 3, 3, false},
              {0, 5, 0, 10, false},  {6, 5, 0, 10, false}};
  for (const Act &a : acts) EXPECT_EQ(SBar_Part_Can_Act(a.part, a.value, a.min, a.max), a.can) << a.part;
}

TEST(SBarCalc, RepeatDelays) {
  // The first step at once, the second 500 ms later, ten more at 167 ms,
  // the rest at 83 ms.
  int32_t at = 0, times[14] = {};
  for (int32_t step = 1; step < 14; ++step) {
    times[step] = at;
    at += SBar_Repeat_Delay(step);
  }
  EXPECT_EQ(times[1], 0);
  EXPECT_EQ(times[2], 500);
  EXPECT_EQ(times[12], 500 + 10 * 167);
  EXPECT_EQ(times[13], 500 + 10 * 167 + 83);
}

TEST(SBarCalc, PixelBarRangeAndClamp) {
  struct Range {
    int32_t view, content;
    bool even;
    int32_t out;
  } ranges[] = {{300, 1200, false, 900}, {300, 1201, false, 901}, {300, 1201, true, 902}, {300, 300, false, 0},
                {300, 100, false, 0},    {0, INT32_MAX, true, INT32_MAX},   {INT32_MIN, INT32_MAX, false, INT32_MAX},
                {-5, 0, false, 5}};
  for (const Range &r : ranges) EXPECT_EQ(BSBar_Calc_Range(r.view, r.content, r.even), r.out) << r.content;

  struct Clamp {
    int32_t delta, pos, range;
    bool even;
    int32_t out;
  } clamps[] = {
      {20, 0, 900, false, 20},       {-20, 0, 900, false, 0},     {-20, 10, 900, false, -10},
      {20, 890, 900, false, 10},     {3, 10, 900, true, 4},       {-3, 10, 900, true, -4},
      {0, 10, 900, true, 0},         {INT32_MAX, 0, INT32_MAX, true, INT32_MAX},
      {INT32_MAX, 5, INT32_MAX, false, INT32_MAX - 5},           {INT32_MIN, 5, INT32_MAX, true, -5},
      {INT32_MIN + 1, INT32_MAX, INT32_MAX, true, INT32_MIN + 1},
  };
  for (const Clamp &c : clamps) {
    int32_t d = c.delta;
    EXPECT_EQ(BSBar_Clamp_Delta(&d, c.pos, c.range, c.even), c.out != 0) << c.delta;
    EXPECT_EQ(d, c.out) << c.delta << " at " << c.pos;
  }
}

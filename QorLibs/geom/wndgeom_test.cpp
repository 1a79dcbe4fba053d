// The window geometry as tables: the drawn frame's parts and hit order, the
// offscreen choice at its 100-pixel edge, scroll strips, snapping and grow
// limits.
#include "wndgeom.h"

#include <gtest/gtest.h>

#include "rectpt.h"

namespace {
::testing::AssertionResult Wndgeom_Same(const Rect &a, const Rect &b) {
  if (Rect_Is_Equal(a, b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "{" << a.left << "," << a.top << "," << a.right << "," << a.bottom
                                       << "} != {" << b.left << "," << b.top << "," << b.right << "," << b.bottom << "}";
}
const Rect kClient{0, 0, 200, 120};
}  // namespace

TEST(WndGeom, PartRectangles) {
  EXPECT_TRUE(Wndgeom_Same(WGeom_Part_Rect(kClient, WGeomPart_Title), Rect{0, 0, 200, 16}));
  EXPECT_TRUE(Wndgeom_Same(WGeom_Part_Rect(kClient, WGeomPart_Grow), Rect{192, 112, 201, 121}));
  EXPECT_TRUE(Wndgeom_Same(WGeom_Part_Rect(kClient, WGeomPart_Close), Rect{3, 3, 12, 12}));
  EXPECT_TRUE(Wndgeom_Same(WGeom_Part_Rect(kClient, WGeomPart_Zoom), Rect{188, 3, 197, 12}));
  EXPECT_TRUE(Wndgeom_Same(WGeom_Part_Rect(kClient, 9), Rect{0, 0, 0, 0}));
  EXPECT_TRUE(Wndgeom_Same(WGeom_Content_Rect(kClient, true), Rect{0, 16, 200, 120}));
  EXPECT_TRUE(Wndgeom_Same(WGeom_Content_Rect(kClient, false), kClient));
}

TEST(WndGeom, BoxesComeFromTheStyleFlags) {
  const struct {
    uint32_t style;
    uint16_t boxes;
  } cases[] = {{0, 0}, {1, WGeomBox_Close}, {2, WGeomBox_Title}, {4, WGeomBox_Grow}, {8, WGeomBox_Grow}, {16, WGeomBox_Zoom},
               {32, WGeomBox_Zoom}, {1 | 8 | 32, WGeomBox_Close | WGeomBox_Grow | WGeomBox_Zoom}, {64 | 128 | 256, 0}};
  for (const auto &c : cases) EXPECT_EQ(WGeom_Boxes(c.style), c.boxes) << c.style;
}

TEST(WndGeom, HitOrderAndMissingBoxes) {
  const uint16_t all = WGeomBox_Close | WGeomBox_Grow | WGeomBox_Zoom | WGeomBox_Title;
  const struct {
    uint16_t boxes;
    Pt p;
    int16_t part;
  } cases[] = {
      {all, {3, 3}, WGeomPart_Close},     {all, {11, 11}, WGeomPart_Close}, {all, {12, 11}, WGeomPart_Title},
      {all, {2, 5}, WGeomPart_Title},     {all, {190, 5}, WGeomPart_Zoom},  {all, {196, 11}, WGeomPart_Zoom},
      {all, {197, 5}, WGeomPart_Title},   {all, {199, 119}, WGeomPart_Grow}, {all, {192, 112}, WGeomPart_Grow},
      {all, {191, 112}, WGeomPart_None},  {all, {100, 16}, WGeomPart_None}, {all, {100, 15}, WGeomPart_Title},
      // Without its flag a box is title bar (or nothing) and never hit.
      {WGeomBox_Title, {5, 5}, WGeomPart_Title}, {WGeomBox_Close | WGeomBox_Title, {190, 5}, WGeomPart_Title},
      {WGeomBox_Zoom | WGeomBox_Title, {5, 5}, WGeomPart_Title}, {WGeomBox_Close, {199, 119}, WGeomPart_None},
      // A title bar that does not drag is not a part.
      {WGeomBox_Close, {100, 5}, WGeomPart_None}, {WGeomBox_Close, {5, 5}, WGeomPart_Close},
  };
  for (const auto &c : cases) EXPECT_EQ(WGeom_Hit_Part(kClient, c.boxes, c.p), c.part) << c.p.x << "," << c.p.y;
}

TEST(WndGeom, OffscreenUnlessMuchSmallerBothWays) {
  const Rect client{0, 0, 400, 300};
  const struct {
    Rect bounds;
    bool offscreen;
  } cases[] = {
      {{0, 0, 0, 0}, false},        // nothing pending
      {{10, 10, 10, 50}, false},    // no width
      {{0, 0, 400, 300}, true},     // the whole client area
      {{0, 0, 300, 200}, true},     // exactly 100 smaller both ways: not more than 100
      {{0, 0, 299, 199}, false},    // 101 smaller both ways
      {{0, 0, 299, 250}, true},     // much smaller in width only
      {{0, 0, 350, 199}, true},     // in height only
      {{50, 50, 60, 60}, false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(WGeom_Use_Offscreen(c.bounds, client), c.offscreen) << c.bounds.right << "x" << c.bounds.bottom;
}

TEST(WndGeom, ScrollStripsTakeOneExtraPixel) {
  const Rect r{10, 20, 110, 220};
  const struct {
    int16_t dx, dy;
    Rect h, v;
  } cases[] = {
      {0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {5, 0, {10, 20, 16, 220}, {0, 0, 0, 0}},
      {-5, 0, {104, 20, 110, 220}, {0, 0, 0, 0}},
      {0, 7, {0, 0, 0, 0}, {10, 20, 110, 28}},
      {0, -7, {0, 0, 0, 0}, {10, 212, 110, 220}},
      {1, -1, {10, 20, 12, 220}, {10, 218, 110, 220}},
  };
  for (const auto &c : cases) {
    Rect h, v;
    WGeom_Scroll_Strips(r, c.dx, c.dy, &h, &v);
    EXPECT_TRUE(Wndgeom_Same(h, c.h)) << c.dx << "," << c.dy;
    EXPECT_TRUE(Wndgeom_Same(v, c.v)) << c.dx << "," << c.dy;
  }
}

TEST(WndGeom, SnapWithinFifteenPixelsKeepsTheSize) {
  const Rect area{0, 0, 800, 600};
  const struct {
    Rect in, out;
  } cases[] = {
      {{15, 15, 115, 115}, {0, 0, 100, 100}},      // both edges at the limit
      {{16, 16, 116, 116}, {16, 16, 116, 116}},    // just outside
      {{-10, 300, 90, 400}, {0, 300, 100, 400}},   // past the left edge
      {{690, 495, 790, 595}, {700, 500, 800, 600}},
      {{300, 300, 400, 400}, {300, 300, 400, 400}},
  };
  for (const auto &c : cases) EXPECT_TRUE(Wndgeom_Same(WGeom_Snap_To(c.in, area), c.out));
  // A window as wide as the area snaps by its nearer edge.
  EXPECT_TRUE(Wndgeom_Same(WGeom_Snap_To(Rect{4, 0, 810, 10}, Rect{0, 0, 800, 600}), Rect{0, 0, 806, 10}));
}

TEST(WndGeom, GrowFollowsTheMouseWithinTheLimits) {
  const Rect r{100, 100, 300, 200};
  const Rect lim{50, 40, 400, 300};
  const struct {
    Pt now;
    Rect out;
  } cases[] = {
      {{310, 210}, {100, 100, 310, 210}},
      {{200, 150}, {100, 100, 200, 150}},
      {{100, 100}, {100, 100, 150, 140}},   // the minimum
      {{900, 900}, {100, 100, 500, 400}},   // the maximum
  };
  for (const auto &c : cases) EXPECT_TRUE(Wndgeom_Same(WGeom_Grow_Rect(r, Pt{300, 200}, c.now, lim), c.out));
  // Coordinates near the 16-bit edge stay in range.
  Rect far = WGeom_Grow_Rect(Rect{32000, 0, 32100, 100}, Pt{0, 0}, Pt{5000, 0}, Rect{0, 0, 20000, 20000});
  EXPECT_EQ(far.right, 32767);
}

TEST(WndGeom, CentreOnTheFrame) {
  EXPECT_TRUE(Wndgeom_Same(WGeom_Centre_On(Rect{0, 0, 100, 50}, Rect{100, 100, 500, 300}), Rect{250, 175, 350, 225}));
}

// Rectangle-list regions: the edge classes, the action table and the
// invariant that the held rectangles never overlap and cover exactly the
// union of everything added.
#include "rectrgn.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
struct Region {
  RectRgn mRgn = RectRgn_New();
  ~Region() { RectRgn_Dispose(mRgn); }
  void Add(int16_t l, int16_t t, int16_t r, int16_t b) {
    RectRgn next = RectRgn_Add_Rect(mRgn, Pt{l, t}, Pt{r, b});
    ASSERT_NE(next, nullptr);
    mRgn = next;
  }
  std::vector<Rect> Held() const {
    std::vector<Rect> out;
    for (int16_t i = 1; i <= RectRgn_Count(mRgn); ++i) {
      Rect r;
      RectRgn_Get_Rect(mRgn, i, &r);
      out.push_back(r);
    }
    return out;
  }
};

bool In(const Rect &r, int x, int y) { return r.left <= x && x < r.right && r.top <= y && y < r.bottom; }
}  // namespace

TEST(RectRgn, EdgeClassesOfEveryRelation) {
  struct Case {
    int16_t lo, hi, l, h, cls;
  } cases[] = {
      {0, 5, 5, 9, 1},  {0, 6, 5, 9, 2},  {0, 9, 5, 9, 3}, {0, 12, 5, 9, 4}, {5, 9, 5, 9, 5},
      {5, 7, 5, 9, 6},  {6, 8, 5, 9, 6},  {6, 9, 5, 9, 6}, {9, 9, 5, 9, 6},  {5, 12, 5, 9, 7},
      {6, 12, 5, 9, 8}, {9, 12, 5, 9, 9},
      {0, 5, 5, 5, 1},   // a one-pixel held extent: the first class that fits
      {5, 5, 5, 5, 5},  {5, 8, 5, 5, 7},
  };
  for (const Case &c : cases) EXPECT_EQ(RectRgn_Edge_Class(c.lo, c.hi, c.l, c.h), c.cls) << c.lo << ".." << c.hi;
}

TEST(RectRgn, ActionTableCorners) {
  RectRgn_Init_Tbl();
  EXPECT_EQ(RectRgn_Action(1, 1), 11);
  EXPECT_EQ(RectRgn_Action(4, 6), 15);
  EXPECT_EQ(RectRgn_Action(6, 4), 16);
  EXPECT_EQ(RectRgn_Action(5, 5), 1);
  EXPECT_EQ(RectRgn_Action(9, 9), 13);
  EXPECT_EQ(RectRgn_Action(8, 1), 12);
  EXPECT_EQ(RectRgn_Action(0, 1), 0);
  EXPECT_EQ(RectRgn_Action(1, 10), 0);
}

TEST(RectRgn, AddingCutsDropsAndAbsorbs) {
  struct Case {
    const char *what;
    std::vector<Rect> add;
    std::vector<Rect> held;   // exclusive right and bottom
  } cases[] = {
      {"twice the same", {{0, 0, 10, 10}, {0, 0, 10, 10}}, {{0, 0, 10, 10}}},
      {"overlap to the right", {{0, 0, 10, 10}, {5, 0, 15, 10}}, {{0, 0, 10, 10}, {10, 0, 15, 10}}},
      {"covering drops the held", {{5, 5, 10, 10}, {0, 0, 20, 20}}, {{0, 0, 20, 20}}},
      {"inside adds nothing", {{0, 0, 20, 20}, {5, 5, 10, 10}}, {{0, 0, 20, 20}}},
      {"a bar across splits the held", {{0, 0, 10, 10}, {-5, 3, 15, 6}},
       {{0, 0, 10, 3}, {0, 6, 10, 10}, {-5, 3, 15, 6}}},
      {"a column across splits the held", {{0, 0, 10, 10}, {3, -5, 6, 15}},
       {{0, 0, 3, 10}, {6, 0, 10, 10}, {3, -5, 6, 15}}},
      {"top-left corner", {{0, 0, 10, 10}, {-5, -5, 5, 5}}, {{5, 0, 10, 10}, {0, 5, 5, 10}, {-5, -5, 5, 5}}},
      {"bottom-right corner", {{0, 0, 10, 10}, {5, 5, 15, 15}}, {{0, 0, 5, 10}, {5, 0, 10, 5}, {5, 5, 15, 15}}},
      {"both corners of an axis", {{0, 0, 10, 10}, {-5, 5, 15, 15}}, {{0, 0, 10, 5}, {-5, 5, 15, 15}}},
      {"no area adds nothing", {{0, 0, 10, 10}, {20, 20, 20, 20}, {30, 30, 25, 25}, {5, 2, 5, 8}, {2, 5, 12, 5}},
       {{0, 0, 10, 10}}},
      {"apart", {{0, 0, 10, 10}, {20, 0, 30, 10}}, {{0, 0, 10, 10}, {20, 0, 30, 10}}},
  };
  for (const Case &c : cases) {
    Region rgn;
    for (const Rect &r : c.add) rgn.Add(r.left, r.top, r.right, r.bottom);
    std::vector<Rect> held = rgn.Held();
    ASSERT_EQ(held.size(), c.held.size()) << c.what;
    for (size_t i = 0; i < held.size(); ++i)
      EXPECT_TRUE(held[i].left == c.held[i].left && held[i].top == c.held[i].top &&
                  held[i].right == c.held[i].right && held[i].bottom == c.held[i].bottom)
          << c.what << " rect " << i << ": " << held[i].left << "," << held[i].top << "," << held[i].right << ","
          << held[i].bottom;
  }
}

TEST(RectRgn, BoundsOnlyWidenAndHitsAreInclusiveOfPixelsOnly) {
  Region rgn;
  rgn.Add(5, 5, 10, 10);
  rgn.Add(0, 0, 20, 20);
  rgn.Add(30, 2, 40, 4);
  Rect b = RectRgn_Bounds(rgn.mRgn);
  EXPECT_TRUE(b.left == 0 && b.top == 0 && b.right == 40 && b.bottom == 20);
  EXPECT_TRUE(RectRgn_Hit_Rect(rgn.mRgn, Pt{19, 19}, Pt{25, 25}));
  EXPECT_FALSE(RectRgn_Hit_Rect(rgn.mRgn, Pt{20, 0}, Pt{30, 20}));   // touches at the exclusive edges only
  EXPECT_FALSE(RectRgn_Hit_Rect(rgn.mRgn, Pt{41, 0}, Pt{50, 5}));    // beyond the bounds
  EXPECT_TRUE(RectRgn_Hit_Rect(rgn.mRgn, Pt{35, 3}, Pt{36, 4}));
  EXPECT_FALSE(RectRgn_Hit_Rect(rgn.mRgn, Pt{25, 5}, Pt{29, 15}));   // inside the bounds, in a gap

  RectRgn reset = RectRgn_Reset(rgn.mRgn);
  ASSERT_NE(reset, nullptr);
  rgn.mRgn = reset;
  EXPECT_EQ(RectRgn_Count(rgn.mRgn), 0);
  EXPECT_FALSE(RectRgn_Hit_Rect(rgn.mRgn, Pt{0, 0}, Pt{100, 100}));
  EXPECT_EQ(RectRgn_Add_Rect(nullptr, Pt{0, 0}, Pt{1, 1}), nullptr);
  EXPECT_FALSE(RectRgn_Hit_Rect(nullptr, Pt{0, 0}, Pt{1, 1}));
}

// Whatever is added, every pixel of the union is held exactly once and
// nothing else is held; the block grows in steps of ten.
TEST(RectRgn, RandomAdditionsCoverTheUnionExactlyOnce) {
  std::mt19937 rng(1234);
  std::uniform_int_distribution<int> pos(0, 40), size(0, 15);
  for (int round = 0; round < 200; ++round) {
    Region rgn;
    bool want[60][60] = {};
    int adds = 1 + round % 12;
    for (int k = 0; k < adds; ++k) {
      int16_t l = int16_t(pos(rng)), t = int16_t(pos(rng));
      int16_t r = int16_t(l + size(rng)), b = int16_t(t + size(rng));
      rgn.Add(l, t, r, b);
      if (r > l && b > t)
        for (int y = t; y < b; ++y)
          for (int x = l; x < r; ++x) want[y][x] = true;
    }
    std::vector<Rect> held = rgn.Held();
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) {
        int n = 0;
        for (const Rect &h : held) n += In(h, x, y);
        ASSERT_EQ(n, want[y][x] ? 1 : 0) << "round " << round << " pixel " << x << "," << y;
        if (want[y][x]) {
          ASSERT_TRUE(RectRgn_Hit_Rect(rgn.mRgn, Pt{int16_t(x), int16_t(y)}, Pt{int16_t(x + 1), int16_t(y + 1)}));
        }
      }
    EXPECT_EQ(rgn.mRgn->mCapacity % RectRgn_Grow_Step, 0);
    EXPECT_GE(rgn.mRgn->mCapacity, rgn.mRgn->mCount);
  }
}

namespace {
// Adds the rectangles and checks that every pixel of their union is held
// exactly once, that nothing else is held and that no held rectangle is
// empty; false (with a message) on the first fault.
::testing::AssertionResult Holds_Union_Once(const std::vector<Rect> &aAdds) {
  constexpr int kSide = 64;
  Region rgn;
  uint8_t want[kSide][kSide] = {}, held[kSide][kSide] = {};
  for (const Rect &a : aAdds) {
    rgn.Add(a.left, a.top, a.right, a.bottom);
    for (int y = a.top; y < a.bottom; ++y)
      for (int x = a.left; x < a.right; ++x) want[y][x] = 1;
  }
  for (const Rect &h : rgn.Held())
    for (int y = h.top; y < h.bottom; ++y)
      for (int x = h.left; x < h.right; ++x) ++held[y][x];
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      if (held[y][x] != want[y][x])
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " held " << int(held[y][x]) << " times";
      const bool hit = RectRgn_Hit_Rect(rgn.mRgn, Pt{int16_t(x), int16_t(y)}, Pt{int16_t(x + 1), int16_t(y + 1)});
      if (hit != (want[y][x] != 0))
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " hit " << hit;
    }
  for (const Rect &h : rgn.Held())
    if (h.right <= h.left || h.bottom <= h.top)
      return ::testing::AssertionFailure() << "an empty rectangle is held: " << h.left << "," << h.top << ","
                                           << h.right << "," << h.bottom;
  return ::testing::AssertionSuccess();
}
}  // namespace

// A new rectangle that ends on a held one's edge cuts it into a part and
// an empty rest; the rest must not be kept, or a later addition is cut
// against it: a pixel is then lost (never redrawn) or held twice.
TEST(RectRgn, AdditionsEndingOnAHeldEdgeKeepTheUnionExactlyOnce) {
  const std::vector<std::vector<Rect>> cases = {
      {{28, 22, 31, 35}, {25, 26, 32, 35}, {28, 33, 29, 36}},   // (28, 35) was lost
      {{6, 34, 19, 45}, {15, 33, 19, 48}, {12, 29, 20, 36}},    // (19, 40) was held, never added
      {{18, 16, 23, 31}, {10, 23, 20, 28}, {15, 18, 18, 29}, {17, 14, 19, 24}},   // (18, 24) held twice
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_TRUE(Holds_Union_Once(cases[i])) << "case " << i;

  // Longer runs of additions than the test above, with many shared edges.
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> pos(0, 40), size(0, 15);
  for (int round = 0; round < 1000; ++round) {
    std::vector<Rect> adds;
    for (int k = 0, n = 1 + round % 40; k < n; ++k) {
      int16_t l = int16_t(pos(rng)), t = int16_t(pos(rng));
      adds.push_back(Rect{l, t, int16_t(l + size(rng)), int16_t(t + size(rng))});
    }
    ASSERT_TRUE(Holds_Union_Once(adds)) << "round " << round;
  }
}

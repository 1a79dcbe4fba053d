// The progress blocks: how many a value shows, that they only grow, the
// clamping at both ends, an empty range, and where each block stands.
#include "progblocks.h"

#include <gtest/gtest.h>

#include <climits>

TEST(ProgBlocks, BlocksGrowAndNeverShrink) {
  ProgressBlocks p;
  Progress_Start(&p, 0, 34);
  EXPECT_EQ(p.mBlocks, 17);
  EXPECT_EQ(p.mDrawn, 0);
  for (int32_t v = 0; v <= 34; ++v) {
    const bool due = Progress_Set(&p, v);
    EXPECT_EQ(due, v > 0 && v % 2 == 0) << v;
    EXPECT_EQ(p.mDrawn, v / 2) << v;
    EXPECT_EQ(p.mValue, v);
  }
  EXPECT_FALSE(Progress_Set(&p, 10));
  EXPECT_EQ(p.mValue, 10);
  EXPECT_EQ(p.mDrawn, 17) << "stepping back removes none";
}

TEST(ProgBlocks, ClampingAndEmptyRanges) {
  struct Case {
    int32_t min, max, v, value, drawn;
    bool due;
  } cases[] = {
      {0, 34, 35, 34, 0, false},       // above the maximum: the maximum, nothing new drawn
      {5, 34, 2, 5, 0, false},         // below the minimum: the minimum
      {0, 0, 0, 0, 0, false},          // a maximum of 0 draws nothing
      {0, 0, 7, 0, 0, false},
      {0, INT_MAX, INT_MAX, INT_MAX, 17, true},   // no overflow at the top of the range
      {0, INT_MAX, INT_MAX / 2, INT_MAX / 2, 8, true},
  };
  for (const Case &c : cases) {
    ProgressBlocks p;
    Progress_Start(&p, c.min, c.max);
    EXPECT_EQ(Progress_Set(&p, c.v), c.due) << c.v;
    EXPECT_EQ(p.mValue, c.value) << c.v;
    EXPECT_EQ(p.mDrawn, c.drawn) << c.v;
  }
}

TEST(ProgBlocks, WhereTheBlocksStand) {
  const Rect part{300, 2, 450, 22};   // a status bar part as the window gives it
  const Rect b0 = Progress_Block_Rect(part, 0), b3 = Progress_Block_Rect(part, 3);
  EXPECT_EQ(b0.left, 302);
  EXPECT_EQ(b0.right, 310);
  EXPECT_EQ(b0.top, 3 + (20 - 3 - 8) / 2);
  EXPECT_EQ(b0.bottom - b0.top, 8);
  EXPECT_EQ(b3.left, 332);
  EXPECT_EQ(b3.top, b0.top);
  const Rect clip = Progress_Clip_Rect(part);
  EXPECT_EQ(clip.left, 302);
  EXPECT_EQ(clip.right, 447);
  // Of 17 blocks in a 150-pixel part the last ones fall past the clip.
  EXPECT_GT(Progress_Block_Rect(part, 16).left, clip.right);
}

// The status bar's parts widened for their texts: what pushes, how far the
// parts after move, the last part's fixed end, narrow bars, and sums at the
// ends of the 32-bit range.
#include "statparts.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

TEST(StatParts, TextsPushTheirEdgesAndThePartsAfter) {
  struct Case {
    const char *mWhat;
    std::vector<int32_t> mEdges, mRoom, mWant;
    int32_t mGap;
  } cases[] = {
      {"every text fits: the layout's edges", {200, 400, 600, 960}, {150, 180, 190, 300}, {200, 400, 600, 960}, 2},
      {"a text exactly as wide as its part", {200, 400, 960}, {200, 198, 0}, {200, 400, 960}, 2},
      {"the second part pushed", {200, 400, 960}, {120, 240, 100}, {200, 442, 960}, 2},
      {"the part after moves as far, its width kept", {200, 400, 600, 960}, {0, 260, 150, 0}, {200, 462, 662, 960}, 2},
      {"pushes add up", {200, 400, 600, 960}, {230, 100, 260, 0}, {230, 430, 692, 960}, 2},
      {"the gap between parts counts", {200, 400, 960}, {0, 200, 0}, {200, 410, 960}, 10},
      {"the last part's text never moves its end", {200, 960}, {0, 2000}, {200, 960}, 2},
      {"an empty text never pushes", {200, 150, 960}, {0, 0, 0}, {200, 150, 960}, 2},
      {"a narrow bar: no edge passes its width", {200, 400, 500}, {0, 300, 50}, {200, 500, 500}, 2},
      {"a layout wider than the bar", {200, 400, 600, 500}, {0, 0, 0, 0}, {200, 400, 500, 500}, 2},
      {"a last part to the bar's end bounds nothing", {200, 400, -1}, {0, 300, 0}, {200, 502, -1}, 2},
      {"sums past the 32-bit range", {INT_MAX - 10, INT_MAX - 5, -1}, {100, 100, 0}, {INT_MAX - 10, INT_MAX, -1}, INT_MAX},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mWhat);
    std::vector<int32_t> edges = c.mEdges;
    ASSERT_EQ(edges.size(), c.mRoom.size());
    StatParts_Fit(edges.data(), c.mRoom.data(), int32_t(edges.size()), c.mGap);
    EXPECT_EQ(edges, c.mWant);
  }
}

TEST(StatParts, OnePartOrNoneIsLeftAlone) {
  int32_t edges[2] = {960, 7};
  const int32_t room[2] = {5000, 5000};
  StatParts_Fit(edges, room, 1, 2);
  StatParts_Fit(edges, room, 0, 2);
  StatParts_Fit(nullptr, room, 2, 2);
  StatParts_Fit(edges, nullptr, 2, 2);
  EXPECT_EQ(edges[0], 960);
  EXPECT_EQ(edges[1], 7);
}

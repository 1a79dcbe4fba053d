// Keys to directions, and the walk along focus links as tables of windows.
#include "utilnav.h"

#include <gtest/gtest.h>

#include <vector>

TEST(UtilNav, KeysToDirections) {
  const struct {
    uint16_t key;
    bool shift, claims, multi;
    int16_t dir;
  } cases[] = {
      {9, false, false, false, 4},  {9, true, false, false, 2},   {13, false, false, false, 5},
      {13, false, false, true, 0},  // Return in a multi-line field reaches the editor
      {37, false, false, false, 2}, {38, false, false, false, 1}, {39, false, false, false, 4},
      {40, false, false, false, 3}, {65, false, false, false, 0}, {27, false, false, false, 0},
      {9, false, true, false, 0},   // a key the editor claims
  };
  for (const auto &c : cases) EXPECT_EQ(Nav_Dir_Of_Key(c.key, c.shift, c.claims, c.multi), c.dir) << c.key;
  const int16_t links[] = {0, 2, 2, 1, 1, 1, 0};
  for (int16_t d = 0; d <= 6; ++d) EXPECT_EQ(Nav_Link_Of_Dir(d), links[d]) << d;
}

namespace {
struct Line {
  int16_t next;    // first link (directions 3, 4, 5)
  int16_t prev;    // second link (1, 2)
  bool takes;      // shown, visible, active and accepting
};
struct Table {
  std::vector<Line> lines;
  int32_t asked = 0;
};
int16_t Link(void *aCtx, int16_t aLine, int16_t aDir) {
  const Line &l = static_cast<Table *>(aCtx)->lines[size_t(aLine - 1)];
  return Nav_Link_Of_Dir(aDir) == 2 ? l.prev : l.next;
}
bool Takes(void *aCtx, int16_t aLine, int16_t) {
  Table *t = static_cast<Table *>(aCtx);
  ++t->asked;
  return t->lines[size_t(aLine - 1)].takes;
}
int16_t Move(Table &t, int16_t aCur, int16_t aDir) {
  FocusChain c{int16_t(t.lines.size()), Link, Takes, &t};
  return Focus_Chain_Move(c, aCur, aDir);
}
}  // namespace

TEST(UtilNav, FocusChains) {
  const int16_t E = Focus_End;
  const struct {
    const char *what;
    std::vector<Line> lines;
    int16_t cur, dir, got;
  } cases[] = {
      {"tab to the next", {{2, 3, true}, {3, 1, true}, {1, 2, true}}, 1, 4, 2},
      {"shift-tab back", {{2, 3, true}, {3, 1, true}, {1, 2, true}}, 1, 2, 3},
      {"skips a hidden one", {{2, 3, true}, {3, 1, false}, {1, 2, true}}, 1, 4, 3},
      {"all others hidden: comes round, no move", {{2, 3, false}, {3, 1, false}, {1, 2, false}}, 1, 4, 0},
      {"the chain ends", {{2, 0, true}, {E, 0, false}, {1, 0, true}}, 1, 4, 0},
      {"a link of 0 offers the current one", {{0, 0, true}, {1, 0, true}}, 1, 4, 1},
      {"a link of 0 further on ends the search", {{2, 0, true}, {0, 0, false}, {1, 0, true}}, 1, 4, 0},
      {"a link outside the table", {{9, 0, true}, {1, 0, true}}, 1, 4, 0},
      {"no current utility", {{2, 0, true}, {1, 0, true}}, 0, 4, 0},
      {"down follows the first link, up the second", {{2, 3, true}, {1, 1, true}, {1, 1, true}}, 1, 1, 3},
      {"back at the start", {{2, 0, true}, {3, 0, false}, {2, 0, false}}, 1, 4, 0},
      // 1 -> 2 -> 3 -> 4 -> 3 ...: a loop that never passes its start (2) ends too.
      {"a loop past the start", {{2, 0, true}, {3, 0, false}, {4, 0, false}, {3, 0, false}}, 1, 4, 0},
  };
  for (const auto &c : cases) {
    Table t{c.lines};
    EXPECT_EQ(Move(t, c.cur, c.dir), c.got) << c.what;
    EXPECT_LE(t.asked, int32_t(c.lines.size()) + 1) << c.what;
  }
}

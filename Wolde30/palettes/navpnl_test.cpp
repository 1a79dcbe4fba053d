// The Navigation panel's enabling and moves.
#include "navpnl.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The buttons' states as a string, button 1 first: 1 on, 0 off.
std::string Bits(const NavPnlStates &s) {
  std::string out;
  for (int b = 1; b <= NavPnl_NumBtns; ++b) out += s.mOn[b] ? '1' : '0';
  return out;
}
}  // namespace

TEST(NavPnl, Enabling) {
  struct Case {
    int32_t lines, cur;
    bool form;
    const char *bits;   // First Prev Next Last New Enter Cancel GoTo
  } cases[] = {
      {0, 0, false, "00001000"},
      {1, 1, false, "00001000"},    // one line: only New
      {1, 1, true, "00001110"},     // Enter and Cancel only with a form
      {2, 1, false, "00111001"},    // on line 1: no First, no Previous
      {2, 2, false, "11001001"},    // on the last: no Next, no Last
      {2, 5, false, "11001001"},    // beyond the last counts as the last
      {2, 0, false, "11111001"},    // no current line disables nothing
      {9, 4, true, "11111111"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Bits(NavPnl_States(c.lines, c.cur, c.form)), c.bits) << c.lines << " " << c.cur << " " << c.form;
}

TEST(NavPnl, LineAndTargets) {
  EXPECT_EQ(NavPnl_Line_Of(5, 3), 3);
  EXPECT_EQ(NavPnl_Line_Of(7, 3), 3);
  EXPECT_EQ(NavPnl_Line_Of(4, 3), 0);   // a column selection names no record
  EXPECT_EQ(NavPnl_Line_Of(8, 3), 0);
  EXPECT_EQ(NavPnl_Target(4, 9, 0, true, false), 1);
  EXPECT_EQ(NavPnl_Target(4, 9, 0, false, true), 9);
  EXPECT_EQ(NavPnl_Target(4, 9, -1, false, false), 3);
  EXPECT_EQ(NavPnl_Target(0x7FFFFFFF, 9, 1, false, false), 0x7FFFFFFF);
  struct V {
    int32_t line, lines;
    bool ok;
  } valid[] = {{0, 5, false}, {1, 5, true}, {5, 5, true}, {6, 5, false}, {-1, 5, false}, {1, 0, false}};
  for (const V &v : valid) EXPECT_EQ(NavPnl_Line_Valid(v.line, v.lines), v.ok) << v.line;
}

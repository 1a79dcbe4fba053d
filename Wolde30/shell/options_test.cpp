// The Options dialog's General page: start-up radios and the recent-files count.
#include "options.h"

#include <gtest/gtest.h>

TEST(Options, StartupRadios) {
  struct Case {
    uint32_t opts;
    int16_t radio;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {16, 5}, {1 | 4 | 8, 4}, {0x20 | 2, 2}, {31, 5}};
  for (const Case &c : cases) EXPECT_EQ(Options_Startup_Radio(c.opts), c.radio) << c.opts;
  EXPECT_EQ(Options_Startup_Apply(0x20 | 1 | 8, 2), 0x20u | 2);   // one bit, the upper bits kept
  EXPECT_EQ(Options_Startup_Apply(0x20 | 1, 5), 0x20u | 16);
  EXPECT_EQ(Options_Startup_Apply(3, 0), 3u);
}

TEST(Options, RecentCount) {
  struct Case {
    const char *text;
    bool ok;
    int16_t count;   // after (starting from 4)
  } cases[] = {
      {"0", true, 0},    {"9", true, 9},     {" 12 ", true, 12}, {"448", true, 448},
      {"449", false, 4},   // its separator would take File > New's id
      {"-1", false, 4},    // a negative count would cut the list to a negative length
      {"70000", false, 4}, {"x", false, 4}, {"", false, 4}, {"3x", false, 4},
  };
  for (const Case &c : cases) {
    int16_t n = 4;
    EXPECT_EQ(Options_Read_Recent(c.text, &n), c.ok) << c.text;
    EXPECT_EQ(n, c.count) << c.text;
  }
}

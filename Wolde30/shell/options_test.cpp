// The Options dialog's General and Numbers pages: start-up radios, the
// recent-files count and the number symbols.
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
      {"1", true, 1},    {"9", true, 9},     {" 12 ", true, 12}, {"32", true, 32},
      {"33", false, 4},    // more than the list keeps
      {"448", false, 4},   // its separator would take File > New's id
      {"0", false, 4},     // the list keeps one at least: Clear All empties it
      {"-1", false, 4},    // a negative count would cut the list to a negative length
      {"70000", false, 4}, {"x", false, 4}, {"", false, 4}, {"3x", false, 4},
  };
  for (const Case &c : cases) {
    int16_t n = 4;
    EXPECT_EQ(Options_Read_Recent(c.text, &n), c.ok) << c.text;
    EXPECT_EQ(n, c.count) << c.text;
  }
  EXPECT_EQ(Options_Recent_Max(), 32);   // the bound the refusal's message names
}

TEST(Options, NumberSymbols) {
  struct Case {
    OptNumSyms syms;
    int16_t refused;
  } cases[] = {
      {{u".", u",", u";", u"$"}, 0},
      {{u",", u".", u";", u"EUR"}, 0},
      {{u",", u"", u";", u""}, 0},          // no grouping, no currency
      {{u",", u" ", u";", u"Fr. "}, 0},     // a space groups; the symbol's dot is not the decimal point
      {{u"", u",", u";", u"$"}, OptNum_DecPt},
      {{u"..", u",", u";", u"$"}, OptNum_DecPt},
      {{u"5", u",", u";", u"$"}, OptNum_DecPt},
      {{u"-", u",", u";", u"$"}, OptNum_DecPt},
      {{u" ", u",", u";", u"$"}, OptNum_DecPt},
      {{u".", u".", u";", u"$"}, OptNum_ThouSep},   // 1.234.56 could not be read back
      {{u".", u"0", u";", u"$"}, OptNum_ThouSep},
      {{u".", u",,", u";", u"$"}, OptNum_ThouSep},
      {{u".", u",", u".", u"$"}, OptNum_ListSep},
      {{u".", u",", u"", u"$"}, OptNum_ListSep},
      {{u".", u",", u"+", u"$"}, OptNum_ListSep},
      {{u".", u",", u";", u"US$$$"}, OptNum_CurSym},
      {{u".", u",", u";", u"1$"}, OptNum_CurSym},
      {{u".", u",", u";", u"Fr."}, OptNum_CurSym},   // its dot would read as the decimal point
  };
  for (const Case &c : cases) {
    const std::string shown(c.syms.mDecPt.begin(), c.syms.mDecPt.end());
    EXPECT_EQ(Options_Num_Syms_Refused(c.syms), c.refused) << "decimal point '" << shown << "'";
  }
  // One field alone: its shape, whatever the others hold.
  EXPECT_TRUE(Options_Num_Sym_Valid(OptNum_ThouSep, u"."));
  EXPECT_TRUE(Options_Num_Sym_Valid(OptNum_ThouSep, u""));
  EXPECT_FALSE(Options_Num_Sym_Valid(OptNum_ListSep, u""));
  EXPECT_FALSE(Options_Num_Sym_Valid(OptNum_CurSym, u"-"));
  EXPECT_FALSE(Options_Num_Sym_Valid(0, u"."));
  EXPECT_EQ(Options_Num_Example({u",", u".", u";", u"EUR "}), u"EUR 1.234,56   7;8");
  EXPECT_EQ(Options_Num_Example({u".", u"", u",", u""}), u"1234.56   7,8");
}

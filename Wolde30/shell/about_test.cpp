// The about box's list and key sequence.
#include "about.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The shipped list item: 15, 43, 247, 277 at size 9.
AboutList Shipped() {
  AboutList l{};
  AboutList_Setup(&l, Rect{15, 43, 247, 277}, 9);
  return l;
}
}  // namespace

TEST(AboutList, SetupOfTheShippedItem) {
  const AboutList l = Shipped();
  EXPECT_EQ(l.mLineHth, 14);
  EXPECT_EQ(l.mTextBase, 12);
  EXPECT_EQ(l.mPageLines, 16);
  EXPECT_EQ(l.mListRect.bottom, 43 + 16 * 14 + 1);
  EXPECT_EQ(l.mNumLines, 70);
  EXPECT_EQ(l.mWrapLine, 70);
  EXPECT_EQ(l.mFirstLine, 1);
  AboutList big{};
  AboutList_Setup(&big, Rect{0, 0, 100, 50}, 10);
  EXPECT_EQ(big.mLineHth, 16);
  EXPECT_EQ(big.mPageLines, 3);
  AboutList none{};
  AboutList_Setup(&none, Rect{0, 0, 100, 5}, 9);   // no whole row: nothing shown, no division by zero
  EXPECT_EQ(none.mPageLines, 0);
  EXPECT_EQ(AboutList_Line_At(none, Pt{1, 1}), 0);
}

TEST(AboutList, ScrollWraps) {
  AboutList l = Shipped();
  struct Step {
    int32_t by, first, pixels;
  } steps[] = {{-1, 70, -14}, {1, 1, 14}, {1, 2, 14}, {68, 70, 952}, {1, 1, 14}, {0, 1, 0}};
  for (const Step &s : steps) {
    EXPECT_EQ(AboutList_Scroll(&l, s.by), s.pixels);
    EXPECT_EQ(l.mFirstLine, s.first) << s.by;
  }
  l.mFirstLine = 65;
  EXPECT_EQ(AboutList_Line_Of_Row(l, 5), 70);
  EXPECT_EQ(AboutList_Line_Of_Row(l, 6), 1);   // the last row shows line 1 again
  EXPECT_EQ(AboutList_Line_At(l, Pt{20, 43}), 65);
  EXPECT_EQ(AboutList_Line_At(l, Pt{20, 43 + 14 * 6}), 1);
  EXPECT_EQ(AboutList_Line_At(l, Pt{14, 50}), 0);    // left of the list
  EXPECT_EQ(AboutList_Line_At(l, Pt{20, 268}), 0);   // below the trimmed bottom
}

TEST(AboutList, LineSources) {
  struct Case {
    int32_t line;
    AboutSrc src;
    int16_t item;
  } cases[] = {
      {1, AboutSrc_Empty, 0},     {6, AboutSrc_Platform, 0}, {7, AboutSrc_Version, 0},
      {9, AboutSrc_Processor, 0}, {12, AboutSrc_Support, 9}, {13, AboutSrc_Support, 10},
      {15, AboutSrc_Notice, 1},   {16, AboutSrc_Notice, 2},  {17, AboutSrc_Credit, 1},
      {59, AboutSrc_Credit, 43},  {60, AboutSrc_Registry, 0}, {61, AboutSrc_Path, 0},
      {62, AboutSrc_Empty, 0},    {63, AboutSrc_Warning, 1}, {70, AboutSrc_Warning, 8},
      {71, AboutSrc_Empty, 0},
  };
  for (const Case &c : cases) {
    int16_t item = -1;
    EXPECT_EQ(About_Line_Src(c.line, 16, &item), c.src) << c.line;
    EXPECT_EQ(item, c.item) << c.line;
  }
}

TEST(AboutKeys, Sequence) {
  struct Case {
    const char *typed;
    int16_t pos;   // About_KeyDone when complete
  } cases[] = {
      {"", 0},
      {"Dusk", 4},
      {"DuskOwl", About_KeyDone},
      {"duskowl", 0},              // case counts
      {"DusXkOwl", 0},             // a wrong character in the middle starts again
      {"DusXDuskOwl", About_KeyDone},
      {"DDuskOwl", 0},             // the second D breaks the run and is not taken as a first D
      {"DuskOwlx", 0},             // after completion any character resets the match
      {"DuskOwlD", 1},
      {"DuskOwlDuskOwl", About_KeyDone},
  };
  for (const Case &c : cases) {
    AboutKeys k;
    AboutKeys_Init(&k);
    for (const char *p = c.typed; *p; ++p) AboutKeys_Char(&k, *p);
    EXPECT_EQ(k.mKeyPos, c.pos) << c.typed;
  }
}

TEST(AboutList, PlatformTexts) {
  EXPECT_STREQ(About_Platform_Text(0, 0), "Windows 3.1 (Win32s)");
  EXPECT_STREQ(About_Platform_Text(1, 10), "Windows 98");
  EXPECT_STREQ(About_Platform_Text(1, 0), "Windows 95");
  EXPECT_STREQ(About_Platform_Text(2, 1), "Windows NT ");
  EXPECT_STREQ(About_Platform_Text(7, 0), "--- OS X?");
}

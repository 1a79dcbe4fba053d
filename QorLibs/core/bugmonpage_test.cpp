// The trace window's page: where lines go, when it scrolls, what it keeps.
#include "bugmonpage.h"

#include <gtest/gtest.h>

#include <string>

TEST(BugMonPage, FillsThenScrollsOneLineAtATime) {
  BugMonPage page;
  BugMonPage_Clear(&page, 16 * 4 + 10);   // four whole lines fit
  ASSERT_EQ(page.mLinesPerPage, 4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FALSE(BugMonPage_Add(&page, std::to_string(i).c_str())) << i;
    EXPECT_EQ(page.mCurLine, i);
  }
  EXPECT_EQ(BugMonPage_Baseline(page, page.mCurLine), 3 * 16 + 12);
  // The fifth and sixth lines scroll and are drawn on the bottom line.
  EXPECT_TRUE(BugMonPage_Add(&page, "5"));
  EXPECT_TRUE(BugMonPage_Add(&page, "6"));
  EXPECT_EQ(page.mCurLine, 4);
  ASSERT_EQ(page.mTexts.size(), 4u);
  EXPECT_EQ(page.mTexts.front(), "3");
  EXPECT_EQ(page.mTexts.back(), "6");
}

TEST(BugMonPage, ClearStartsAtTheTopAgain) {
  BugMonPage page;
  BugMonPage_Clear(&page, 40);
  BugMonPage_Add(&page, "a");
  BugMonPage_Add(&page, "b");
  BugMonPage_Add(&page, "c");
  BugMonPage_Clear(&page, 100);
  EXPECT_EQ(page.mCurLine, 0);
  EXPECT_EQ(page.mLinesPerPage, 6);
  EXPECT_TRUE(page.mTexts.empty());
  EXPECT_FALSE(BugMonPage_Add(&page, "d"));
  EXPECT_EQ(BugMonPage_Baseline(page, page.mCurLine), 12);
}

TEST(BugMonPage, APageWithNoRoomStillTakesLines) {
  for (int32_t h : {0, 15, -20}) {
    BugMonPage page;
    BugMonPage_Clear(&page, h);
    EXPECT_EQ(page.mLinesPerPage, 0) << h;
    EXPECT_TRUE(BugMonPage_Add(&page, "x"));
    EXPECT_TRUE(BugMonPage_Add(&page, nullptr));
    EXPECT_EQ(page.mCurLine, 0);
    ASSERT_EQ(page.mTexts.size(), 1u);
    EXPECT_EQ(page.mTexts.back(), "");
  }
}

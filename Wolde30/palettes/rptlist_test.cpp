// The Reports and Views lists' lines.
#include "rptlist.h"

#include <gtest/gtest.h>

TEST(RptList, Lines) {
  const uint16_t menu[] = {3, 0, 5, 7};
  struct Case {
    int32_t count;
    uint16_t front;
    std::vector<uint16_t> want;
  } cases[] = {
      {4, 5, {3, 0, 5, 7, 0, 65535}},
      {4, 9, {3, 0, 5, 7, 0, 65535, 0, 9}},   // hidden from the menu: appended after a separator
      {4, 0, {3, 0, 5, 7, 0, 65535}},
      {0, 0, {0, 65535}},
      {0, 4, {0, 65535, 0, 4}},
  };
  for (const Case &c : cases) EXPECT_EQ(RptList_Lines(menu, c.count, c.front), c.want) << c.count << " " << c.front;
  EXPECT_FALSE(RptList_Selectable(0));
  EXPECT_TRUE(RptList_Selectable(65535));
}

TEST(ViewList, Lines) {
  struct Case {
    std::vector<ViewListForm> forms;
    int32_t shown;
    std::vector<int32_t> want;
  } cases[] = {
      {{}, 0, {-1, -3, 65535}},
      {{{true, false}, {true, false}}, 0, {-1, -3, 1, 2, -3, 65535}},
      {{{true, true}, {true, false}}, 2, {-1, -3, 1, -3, 2, -3, 65535}},
      // A break on the last form: never two separators in a row.
      {{{true, false}, {true, true}}, 0, {-1, -3, 1, 2, -3, 65535}},
      // The shown form is not listed: it follows the Organize entry.
      {{{true, false}, {false, false}}, 2, {-1, -3, 1, -3, 65535, -3, 2}},
      {{{false, true}}, 0, {-1, -3, 65535}},
      {{{true, false}}, 7, {-1, -3, 1, -3, 65535}},   // a position that is gone
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const Case &c = cases[i];
    EXPECT_EQ(ViewList_Lines(c.forms.data(), int32_t(c.forms.size()), c.shown), c.want) << i;
  }
  EXPECT_FALSE(ViewList_Selectable(-3));
  EXPECT_TRUE(ViewList_Selectable(-1));
}

// The line a list selects for the front report or the shown form: where it
// is listed (also after the Organize entry), else line 1.
TEST(RptList, LineOfTheFront) {
  const std::vector<uint16_t> rpts{3, 0, 5, 0, 65535, 0, 9};
  EXPECT_EQ(RptList_Line_Of(rpts, 5), 3);
  EXPECT_EQ(RptList_Line_Of(rpts, 9), 7);
  EXPECT_EQ(RptList_Line_Of(rpts, 4), 1);
  EXPECT_EQ(RptList_Line_Of(rpts, 0), 1) << "no front report is not the separator's line";
  const std::vector<int32_t> views{-1, -3, 1, 2, -3, 65535, -3, 4};
  EXPECT_EQ(ViewList_Line_Of(views, 0), 1);
  EXPECT_EQ(ViewList_Line_Of(views, 2), 4);
  EXPECT_EQ(ViewList_Line_Of(views, 4), 8);
  EXPECT_EQ(ViewList_Line_Of(views, 3), 1);
  EXPECT_EQ(ViewList_Line_Of({}, 2), 1);
}

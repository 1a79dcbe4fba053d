// The steps page's layout: the panel and its shadow, the inset area's
// rules, the rows and which of them carries the icon and the step button
// for each content state, the information button with its link, hits and
// help topics.
#include <gtest/gtest.h>

#include "stepspage.h"

namespace {
bool Same(const Rect &a, int l, int t, int r, int b) { return a.left == l && a.top == t && a.right == r && a.bottom == b; }
bool Empty(const Rect &a) { return a.right <= a.left || a.bottom <= a.top; }

TEST(StepsPage, PanelRulesAndRows) {
  StepsPage p;
  Steps_Layout(Pt{110, 10}, Steps_State_NoFlds, &p);
  EXPECT_TRUE(Same(p.mPanel, 110, 10, 475, 260));
  EXPECT_TRUE(Same(p.mShadow, 113, 13, 478, 263));
  EXPECT_TRUE(Same(p.mInner, 130, 20, 455, 250));
  EXPECT_EQ(p.mRuleTop, 44);
  EXPECT_EQ(p.mRuleBottom, 226);
  EXPECT_TRUE(Same(p.mInfo, 130, 234, 146, 250));
  EXPECT_EQ(p.mLink.x, 161);
  EXPECT_EQ(p.mLink.y, 238);
  EXPECT_TRUE(Same(p.mRows[0].mRect, 130, 49, 455, 91));
  EXPECT_TRUE(Same(p.mRows[1].mRect, 130, 96, 455, 138));
  EXPECT_TRUE(Same(p.mRows[2].mRect, 130, 143, 455, 185));
  EXPECT_LT(p.mRows[2].mRect.bottom, p.mRuleBottom) << "the rows stay above the lower rule";
}

TEST(StepsPage, TheNextStepByContentState) {
  struct Case {
    int16_t state;
    int next;   // 0 none
  } cases[] = {{Steps_State_NoFlds, 1}, {Steps_State_NoRpt, 2}, {0, 0}, {3, 0}};
  for (const Case &c : cases) {
    StepsPage p;
    Steps_Layout(Pt{0, 0}, c.state, &p);
    for (int i = 0; i < Steps_Rows; ++i) {
      const StepsRow &row = p.mRows[i];
      const bool next = i + 1 == c.next;
      EXPECT_EQ(row.mNext, next) << c.state << " row " << i + 1;
      EXPECT_EQ(Empty(row.mButton), !next) << c.state << " row " << i + 1;
      EXPECT_EQ(Empty(row.mIcon), !next) << c.state << " row " << i + 1;
      if (!next) continue;
      EXPECT_TRUE(Same(row.mButton, row.mRect.left + 33, row.mRect.bottom - 15, row.mRect.left + 46,
                       row.mRect.bottom - 2));
      EXPECT_TRUE(Same(row.mIcon, row.mRect.left, row.mRect.top, row.mRect.left + 32, row.mRect.top + 32));
    }
  }
}

TEST(StepsPage, HitsAndHelp) {
  StepsPage p;
  Steps_Layout(Pt{0, 0}, Steps_State_NoRpt, &p);
  const Rect b = p.mRows[1].mButton;
  EXPECT_EQ(Steps_Hit(p, Pt{b.left, b.top}), StepsHit_Step2);
  EXPECT_EQ(Steps_Hit(p, Pt{int16_t(b.right - 1), int16_t(b.bottom - 1)}), StepsHit_Step2);
  EXPECT_EQ(Steps_Hit(p, Pt{b.right, b.top}), StepsHit_None);
  EXPECT_EQ(Steps_Hit(p, Pt{int16_t(p.mRows[0].mRect.left + 35), int16_t(p.mRows[0].mRect.bottom - 5)}),
            StepsHit_None)
      << "a step that is not next has no button";
  EXPECT_EQ(Steps_Hit(p, Pt{p.mInfo.left, p.mInfo.top}), StepsHit_Info);
  EXPECT_EQ(Steps_Help_Topic(Steps_State_NoFlds), 1019);
  EXPECT_EQ(Steps_Help_Topic(Steps_State_NoRpt), 2556);
  Rect v = Steps_View_Rect(Rect{0, 0, 800, 600});
  EXPECT_TRUE(Same(v, 110, 10, 790, 590));
  int16_t head, detail;
  Steps_Row_Strings(3, &head, &detail);
  EXPECT_EQ(head, 6);
  EXPECT_EQ(detail, 7);
  Steps_Row_Strings(4, &head, &detail);
  EXPECT_EQ(head, 0);
}
}  // namespace

// The steps page's layout: the panel and its shadow, the inset area's
// rules, the rows and which of them carries the icon and the step button
// for each content state, the information button with its link, hits and
// help topics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stepspage.h"

namespace {
// Every unit is 6 pixels wide, as a fixed-width face.
int32_t Fixed6(const UniChar *, int32_t aLen) { return 6 * aLen; }

std::vector<std::u16string> Break(const std::u16string &aText, int32_t aWidth, int32_t *aIndent, int16_t aMax = 6) {
  int32_t starts[6], ends[6];
  const int16_t n = Steps_Break_Lines(aText.data(), int32_t(aText.size()), aWidth, Fixed6, aIndent, starts, ends, aMax);
  std::vector<std::u16string> out;
  for (int16_t i = 0; i < n; ++i) out.push_back(aText.substr(size_t(starts[i]), size_t(ends[i] - starts[i])));
  return out;
}

bool Same(const Rect &a, int l, int t, int r, int b) { return a.left == l && a.top == t && a.right == r && a.bottom == b; }
bool Stepspage_Empty(const Rect &a) { return a.right <= a.left || a.bottom <= a.top; }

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
      EXPECT_EQ(Stepspage_Empty(row.mButton), !next) << c.state << " row " << i + 1;
      EXPECT_EQ(Stepspage_Empty(row.mIcon), !next) << c.state << " row " << i + 1;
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

namespace {
using Stepspage_Lines = std::vector<std::u16string>;

TEST(StepsPage, ADetailWiderThanThePageWrapsAtItsSpacesUnderItsIndent) {
  int32_t indent = -1;
  // The step 1 detail in a face 6 wide: 48 units, 288 pixels, in 200.
  EXPECT_EQ(Break(u"    Choose \"Define Fields ...\" from the File Menu", 200, &indent),
            (Stepspage_Lines{u"    Choose \"Define Fields ...\"", u"from the File Menu"}));
  EXPECT_EQ(indent, 24) << "the lines after the first stand under the text, not under its spaces";
  // A continuation line has the width less the indent: 20 units fit the
  // first line, 16 the next ones.
  EXPECT_EQ(Break(u"  aaaa bbbb cccc dddd eeee", 120, &indent), (Stepspage_Lines{u"  aaaa bbbb cccc", u"dddd eeee"}));
  EXPECT_EQ(Break(u"  aaaa bbbb cccc dddd eeee ffff gggg", 120, &indent),
            (Stepspage_Lines{u"  aaaa bbbb cccc", u"dddd eeee ffff", u"gggg"}));
  struct Case {
    const char16_t *text;
    int32_t width;
    Stepspage_Lines want;
    const char *why;
  } cases[] = {
      {u"fits", 100, {u"fits"}, "a text that fits is one line"},
      {u"", 100, {u""}, "an empty text is one empty line"},
      {u"ab cd", 30, {u"ab cd"}, "exactly the width still fits"},
      {u"ab  cd", 24, {u"ab", u"cd"}, "the spaces a line breaks at go"},
      {u"abcdefgh ij", 30, {u"abcdefgh", u"ij"}, "a word wider than a line stands alone"},
      {u"ab cd   ", 12, {u"ab", u"cd"}, "trailing spaces make no empty line"},
  };
  for (const Case &c : cases) EXPECT_EQ(Break(c.text, c.width, &indent), c.want) << c.why;
  // At most aMax lines; the last takes the rest.
  EXPECT_EQ(Break(u"aa bb cc dd", 12, &indent, 2), (Stepspage_Lines{u"aa", u"bb cc dd"}));
}

TEST(StepsPage, WrappedRowsGrowAndPushTheRowsBelowWhileTheyFitAboveTheRule) {
  StepsPage p;
  const int16_t one[Steps_Rows] = {1, 0, 0};
  Steps_Layout(Pt{110, 10}, Steps_State_NoFlds, &p, one);
  EXPECT_TRUE(Same(p.mRows[0].mRect, 130, 49, 455, 108));
  EXPECT_TRUE(Same(p.mRows[1].mRect, 130, 113, 455, 155));
  EXPECT_TRUE(Same(p.mRows[2].mRect, 130, 160, 455, 202));
  EXPECT_TRUE(Same(p.mRows[0].mButton, 163, 76, 176, 89)) << "the button stays beside the detail's first line";
  // Row 2's button follows its row down.
  Steps_Layout(Pt{110, 10}, Steps_State_NoRpt, &p, one);
  EXPECT_TRUE(Same(p.mRows[1].mButton, 163, 140, 176, 153));
  // The room under the rows (36 pixels) holds two extra lines at most.
  const int16_t many[Steps_Rows] = {1, 5, 1};
  Steps_Layout(Pt{110, 10}, Steps_State_NoFlds, &p, many);
  EXPECT_EQ(p.mRows[0].mRect.bottom - p.mRows[0].mRect.top, 42 + 17);
  EXPECT_EQ(p.mRows[1].mRect.bottom - p.mRows[1].mRect.top, 42 + 17);
  EXPECT_EQ(p.mRows[2].mRect.bottom - p.mRows[2].mRect.top, 42);
  EXPECT_LE(p.mRows[2].mRect.bottom, p.mRuleBottom);
}
}  // namespace

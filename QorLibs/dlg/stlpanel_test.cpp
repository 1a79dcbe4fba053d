// The date and time style panels' rules as tables: clicks on the kind
// boxes, the boxes a style checks, the control that follows each part in
// each order, the relabelling, and the cutting of typed texts.
#include "stlpanel.h"

#include <gtest/gtest.h>

#include <string>

namespace {
DateStl Style(uint16_t aOrder, uint8_t aW, uint8_t aM, uint8_t aD, uint8_t aY) {
  DateStl s{};
  s.mOrder = aOrder;
  s.mWeekday = aW;
  s.mMonth = aM;
  s.mDay = aD;
  s.mYear = aY;
  return s;
}
std::u16string Stlpanel_U(const UniChar *p) { return std::u16string(reinterpret_cast<const char16_t *>(p)); }
}  // namespace

TEST(DStlPanel, BoxClicks) {
  struct Case {
    int16_t box;
    bool checked;
    uint8_t w, m, d, y;   // the kinds after the click, from weekday 0, month 4, day 1, year 2
    uint16_t boxes;       // the checked boxes after it
  } cases[] = {
      {2, true, 2, 4, 1, 2, 0x0942},    // a weekday shown
      {5, true, 0, 2, 1, 2, 0x0910},    // another month kind clears the short month's box
      {7, false, 0, 0, 1, 2, 0x0900},   // unchecking the checked month hides the month
      {10, true, 0, 4, 2, 2, 0x0A40},
      {12, false, 0, 4, 1, 0, 0x0140},
      {13, true, 0, 4, 1, 2, 0x0940},   // no such box: nothing changes
  };
  for (const Case &c : cases) {
    DateStl s = Style(0, 0, 4, 1, 2);
    DStl_Box_Changed(&s, c.box, c.checked);
    EXPECT_EQ(s.mWeekday, c.w) << c.box;
    EXPECT_EQ(s.mMonth, c.m) << c.box;
    EXPECT_EQ(s.mDay, c.d) << c.box;
    EXPECT_EQ(s.mYear, c.y) << c.box;
    EXPECT_EQ(DStl_Checked_Boxes(s), c.boxes) << c.box;
  }
  EXPECT_EQ(DStl_Checked_Boxes(Style(0, 3, 5, 2, 9)), 0x0A84) << "a full year stored above 2 checks the full-year box";
}

TEST(DStlPanel, FollowersAndLabels) {
  // By order, the controls after weekday, month, day and year (type, number).
  const StlCtl want[3][4] = {
      {{5, 1}, {5, 2}, {5, 3}, {2, 1}},   // month day year
      {{5, 1}, {5, 3}, {5, 2}, {2, 1}},   // day month year
      {{5, 1}, {5, 3}, {2, 1}, {5, 2}},   // year month day
  };
  const int16_t labels[3][3] = {{8, 9, 6}, {9, 8, 6}, {6, 8, 9}};
  for (uint16_t o = 0; o < 3; ++o) {
    for (int16_t p = 0; p < 4; ++p) {
      StlCtl f = DStl_Follower(o, p);
      EXPECT_EQ(f.mType, want[o][p].mType) << o << "/" << p;
      EXPECT_EQ(f.mNum, want[o][p].mNum) << o << "/" << p;
    }
    int16_t got[3];
    DStl_Labels(o, got);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(got[i], labels[o][i]) << o;
  }
  EXPECT_EQ(DStl_Follower(3, 0).mType, 0);
}

TEST(StlPanel, TypedTextsAreCut) {
  struct Case {
    const char *typed;
    const char16_t *sep, *text;
  } cases[] = {{"", u"", u""}, {"/", u"/", u"/"}, {"-/.", u"-/", u"-/."}, {" am.xyz", u" a", u" am.x"}};
  for (const Case &c : cases) {
    DateStl d{};
    TimeStl t{};
    cStr typed(c.typed);
    DStl_Set_Sep(&d, 1, &typed);
    TStl_Set_Text(&t, TStl_MorningStr, &typed);
    EXPECT_EQ(Stlpanel_U(d.mSep[1]), c.sep) << c.typed;
    EXPECT_EQ(Stlpanel_U(t.mText[TStl_MorningStr]), c.text) << c.typed;
  }
}

TEST(TStlPanel, ClockAndMinutes) {
  struct Case {
    uint16_t clock;
    bool shown[5];
  } cases[] = {{Clock_12, {true, true, true, true, false}}, {Clock_24, {true, false, false, false, true}}};
  for (const Case &c : cases)
    for (int16_t e = 1; e <= 5; ++e) EXPECT_EQ(TStl_Text_Shown(c.clock, e), c.shown[e - 1]) << c.clock << "/" << e;

  TimeStl t{};
  t.mMinsKind = 1;
  TStl_Minutes_Changed(&t, 2, true);
  EXPECT_EQ(t.mMinsKind, 2);
  TStl_Minutes_Changed(&t, 2, false);
  EXPECT_EQ(t.mMinsKind, 0);
  TStl_Minutes_Changed(&t, 3, true);
  EXPECT_EQ(t.mMinsKind, 0);
}

// The pop-up calendar's month arithmetic, checked against the calendar
// engine, and the geometry of its day grid, month list and year list.
#include "calpanel.h"

#include <gtest/gtest.h>

#include "datetime.h"

namespace {
CalDates On(int16_t m, int16_t d, int32_t y) {
  CalDates c;
  CalPanel_Set_Dates(&c, Date_MDY_To_DayNum(m, d, y));
  return c;
}
}  // namespace

TEST(CalPanel, OpensOnTheFieldsDate) {
  CalDates c = On(1, 1, 1990);
  ASSERT_TRUE(CalPanel_Set_From_Text(&c, "2/29/2000"));
  EXPECT_EQ(CalPanel_Get_Month(c), 2);
  EXPECT_EQ(CalPanel_Get_Day(c), 29);
  EXPECT_EQ(CalPanel_Get_Year(c), 2000);
  EXPECT_EQ(c.mFirstYear, 1999) << "1999 to 2006 listed";
  EXPECT_EQ(c.mOpening, c.mShown);
  int16_t row, col;
  ASSERT_TRUE(CalPanel_Cell_Of_Day(c, 29, &row, &col));
  EXPECT_EQ(row, 5);
  EXPECT_EQ(col, 3) << "29 February 2000 was a Tuesday";
  int32_t before = c.mShown;
  EXPECT_TRUE(CalPanel_Set_From_Text(&c, "not a date"));
  EXPECT_EQ(c.mShown, before);
}

TEST(CalPanel, SettingPartsClampsAndRefuses) {
  const struct {
    int16_t m, d;
    int32_t y;
    char part;
    int32_t value;
    bool ok;
    int16_t wm, wd;
    int32_t wy;
  } cases[] = {
      {1, 31, 2001, 'm', 2, true, 2, 28, 2001},  {1, 31, 2000, 'm', 2, true, 2, 29, 2000},
      {3, 31, 2000, 'm', 4, true, 4, 30, 2000},  {2, 29, 2000, 'y', 2001, true, 2, 28, 2001},
      {5, 10, 2000, 'm', 0, false, 5, 10, 2000}, {5, 10, 2000, 'm', 13, false, 5, 10, 2000},
      {5, 10, 2000, 'm', -1, false, 5, 10, 2000}, {5, 10, 2000, 'y', 0, false, 5, 10, 2000},
      {5, 10, 2000, 'y', -5, false, 5, 10, 2000}, {5, 10, 2000, 'd', 40, true, 5, 31, 2000},
      {6, 10, 2000, 'd', 31, true, 6, 30, 2000}, {6, 10, 2000, 'd', 0, true, 6, 1, 2000},
      {5, 10, 2000, 'y', 1, true, 5, 10, 1},
  };
  for (const auto &k : cases) {
    CalDates c = On(k.m, k.d, k.y);
    bool ok = k.part == 'm'   ? CalPanel_Set_Month(&c, static_cast<int16_t>(k.value))
              : k.part == 'y' ? CalPanel_Set_Year(&c, k.value)
                              : CalPanel_Set_Day(&c, static_cast<int16_t>(k.value));
    EXPECT_EQ(ok, k.ok) << k.part << k.value;
    EXPECT_EQ(CalPanel_Get_Month(c), k.wm) << k.part << k.value;
    EXPECT_EQ(CalPanel_Get_Day(c), k.wd) << k.part << k.value;
    EXPECT_EQ(CalPanel_Get_Year(c), k.wy) << k.part << k.value;
  }
}

TEST(CalPanel, ArrowKeys) {
  const struct {
    int16_t m, d;
    int32_t y;
    int16_t key;
    int16_t wm, wd;
    int32_t wy;
    int16_t redraw;
  } cases[] = {
      {1, 31, 2001, 39, 2, 1, 2001, CalRedraw_Grid},   // right from the last day: the next month
      {3, 3, 2001, 38, 2, 24, 2001, CalRedraw_Grid},   // up from day 3: the same weekday a week earlier
      {3, 10, 2001, 37, 3, 9, 2001, CalRedraw_Day},    {3, 10, 2001, 40, 3, 17, 2001, CalRedraw_Day},
      {12, 30, 2001, 40, 1, 6, 2002, CalRedraw_Grid},  {3, 10, 2001, 65, 3, 10, 2001, 0},
  };
  for (const auto &k : cases) {
    CalDates c = On(k.m, k.d, k.y);
    int16_t r = CalPanel_Move_By_Key(&c, k.key);
    EXPECT_EQ(CalPanel_Get_Month(c), k.wm) << k.key;
    EXPECT_EQ(CalPanel_Get_Day(c), k.wd) << k.key;
    EXPECT_EQ(CalPanel_Get_Year(c), k.wy) << k.key;
    EXPECT_EQ(r & (CalRedraw_Grid | CalRedraw_Day), k.redraw) << k.m << "/" << k.d << " " << k.key;
    EXPECT_TRUE(k.redraw == 0 || (r & CalRedraw_Date));
  }
  // The year list follows the shown year: down past its end by one, up to it at once.
  CalDates c = On(12, 31, 2006);
  c.mFirstYear = 1999;
  EXPECT_TRUE(CalPanel_Move_By_Key(&c, 39) & CalRedraw_Years);
  EXPECT_EQ(c.mFirstYear, 2000);
  c = On(1, 1, 2000);
  EXPECT_EQ(c.mFirstYear, 1999);
  EXPECT_FALSE(CalPanel_Move_By_Key(&c, 37) & CalRedraw_Years) << "1999 is listed";
  EXPECT_TRUE(CalPanel_Move_By_Key(&c, 38 + 0) & 0xFF);
  c = On(1, 3, 1999);
  c.mFirstYear = 1999;
  CalPanel_Move_By_Key(&c, 38);
  EXPECT_EQ(c.mFirstYear, 1998);
}

// Every month from 1900 to 2100: each day sits in the column of its
// weekday, in order, and the other cells are empty.
TEST(CalPanel, DayGridAgreesWithTheCalendarEngine) {
  for (int32_t y = 1900; y <= 2100; ++y)
    for (int16_t m = 1; m <= 12; ++m) {
      CalDates c = On(m, 1, y);
      int16_t expect = 1;
      for (int16_t row = 1; row <= Cal_Rows; ++row)
        for (int16_t col = 1; col <= Cal_Cols; ++col) {
          int16_t d = CalPanel_Day_Of_Cell(c, row, col);
          if (!d) continue;
          ASSERT_EQ(d, expect) << m << "/" << y;
          ASSERT_EQ(Date_Day_Of_Week(Date_MDY_To_DayNum(m, d, y)), col) << m << "/" << d << "/" << y;
          int16_t r2, c2;
          ASSERT_TRUE(CalPanel_Cell_Of_Day(c, d, &r2, &c2));
          ASSERT_EQ(r2 * 10 + c2, row * 10 + col);
          ++expect;
        }
      ASSERT_EQ(expect - 1, Date_Days_In_Month(m, y)) << m << "/" << y;
    }
}

TEST(CalPanel, PointsOnTheItems) {
  CalDates c = On(2, 1, 2000);   // a Tuesday
  const Rect grid{37, 0, 170, 130};
  Rect days = CalPanel_Days_Rect(grid);
  EXPECT_TRUE(days.left == 42 && days.top == 37 && days.right == 165 && days.bottom == 125);
  Rect cell = CalPanel_Cell_Rect(days, 1, 3);
  EXPECT_EQ(CalPanel_Day_At(c, grid, {static_cast<int16_t>(cell.left + 5), static_cast<int16_t>(cell.top + 5)}), 1);
  EXPECT_EQ(CalPanel_Day_At(c, grid, {45, 40}), 0) << "Sunday of the first week is empty";
  EXPECT_EQ(CalPanel_Day_At(c, grid, {100, 10}), 0) << "the title strip";

  const Rect months{0, 0, 37, 179};
  EXPECT_EQ(CalPanel_Month_At(months, {15, 5}), 1);
  EXPECT_EQ(CalPanel_Month_At(months, {15, 176}), 12);
  EXPECT_EQ(CalPanel_Month_At(months, {15, 95}), 7);
  EXPECT_EQ(CalPanel_Month_At(months, {15, 1}), 0);

  const Rect years{170, 0, 207, 179};
  int16_t scroll;
  EXPECT_EQ(CalPanel_Year_At(c, years, {185, 10}, &scroll), 0);
  EXPECT_EQ(scroll, -1);
  EXPECT_EQ(CalPanel_Year_At(c, years, {185, 170}, &scroll), 0);
  EXPECT_EQ(scroll, 1);
  EXPECT_EQ(CalPanel_Year_At(c, years, {185, 31}, &scroll), 1999);
  EXPECT_EQ(CalPanel_Year_At(c, years, {185, 144}, &scroll), 2006);
  EXPECT_EQ(scroll, 0);
}

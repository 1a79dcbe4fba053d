// The pop-up calendar's dates without its window: the shown date and the
// date it opened with, the first year of the eight-year list, setting the
// day, month and year, moving by the arrow keys, and the geometry of the
// day grid (6 weeks of 7 days, Sunday first), the month list and the year
// list. The calendar panel draws from it and hands it its clicks.
//
// Contract: dates are day numbers (1 = 1 January 1980) and all arithmetic
// goes through the calendar engine (datetime.h). Months outside 1 to 12 and
// years below 1 are refused and change nothing; a day is clamped to the
// month's length.
#pragma once

#include "pt.h"
#include "rect.h"

constexpr int16_t Cal_Years_Shown = 8;
constexpr int16_t Cal_Rows = 6, Cal_Cols = 7;
constexpr int16_t Cal_Arrow_Strip = 30;

// What a change asks to redraw.
enum : int16_t { CalRedraw_Day = 1, CalRedraw_Grid = 2, CalRedraw_Years = 4, CalRedraw_Date = 8, CalRedraw_Months = 16 };

struct CalDates {
  int32_t mShown = 1;     // the date shown, which accepting writes
  int32_t mOpening = 1;   // the field's date when the calendar opened
  int16_t mFirstYear = 1979;
};

// Sets both dates and the year list around the shown year.
void CalPanel_Set_Dates(CalDates *c, int32_t aDay);
// The field's text: a date sets both dates; anything else leaves them.
// Answers true either way.
bool CalPanel_Set_From_Text(CalDates *c, const char *aText);
int16_t CalPanel_Get_Day(const CalDates &c);
int16_t CalPanel_Get_Month(const CalDates &c);
int32_t CalPanel_Get_Year(const CalDates &c);
bool CalPanel_Set_Day(CalDates *c, int16_t aDay);
bool CalPanel_Set_Month(CalDates *c, int16_t aMonth);
bool CalPanel_Set_Year(CalDates *c, int32_t aYear);
// Left, Right, Up and Down (virtual keys 37 to 40) move the shown date by
// -1, +1, -7 and +7 days; answers what to redraw (0 for other keys).
int16_t CalPanel_Move_By_Key(CalDates *c, int16_t aKey);

// The day grid: the days rectangle of the item, the day a cell shows (0 for
// none), the cell of a day of the shown month, and the day under a point.
Rect CalPanel_Days_Rect(const Rect &aItem);
int16_t CalPanel_Day_Of_Cell(const CalDates &c, int16_t aRow, int16_t aCol);
bool CalPanel_Cell_Of_Day(const CalDates &c, int16_t aDay, int16_t *aRow, int16_t *aCol);
Rect CalPanel_Cell_Rect(const Rect &aDays, int16_t aRow, int16_t aCol);
int16_t CalPanel_Day_At(const CalDates &c, const Rect &aItem, Pt p);
// The month list: its rectangle and the month of the row under a point (0 none).
Rect CalPanel_Months_Rect(const Rect &aItem);
int16_t CalPanel_Month_At(const Rect &aItem, Pt p);
// The year list: its rectangle; the year under a point, or 0; -1 for the
// top arrow strip and +1 for the bottom one (those scroll the list).
Rect CalPanel_Years_Rect(const Rect &aItem);
int32_t CalPanel_Year_At(const CalDates &c, const Rect &aItem, Pt p, int16_t *aScroll);

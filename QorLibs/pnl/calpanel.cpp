#include "calpanel.h"

#include "datestl.h"
#include "datetime.h"
#include "rectpt.h"
#include "tbxcalc.h"

namespace {

int16_t Calpanel_S16(int32_t v) { return static_cast<int16_t>(v); }

void MDY(const CalDates &c, int16_t *m, int16_t *d, int32_t *y) { Date_DayNum_To_MDY(c.mShown, m, d, y); }

// Keeps the shown year inside the eight-year list.
bool Follow_Year(CalDates *c, int32_t aYear) {
  if (aYear < c->mFirstYear) {
    c->mFirstYear = Calpanel_S16(aYear);
    return true;
  }
  if (aYear >= c->mFirstYear + Cal_Years_Shown) {
    c->mFirstYear = Calpanel_S16(c->mFirstYear + 1);
    return true;
  }
  return false;
}

}  // namespace

void CalPanel_Set_Dates(CalDates *c, int32_t aDay) {
  c->mShown = c->mOpening = aDay;
  c->mFirstYear = Calpanel_S16(CalPanel_Get_Year(*c) - 1);
}

bool CalPanel_Set_From_Text(CalDates *c, const char *aText) {
  int32_t day = 0;
  if (aText && Date_From_CStr(aText, &day) && day != NilLong) CalPanel_Set_Dates(c, day);
  return true;
}

int16_t CalPanel_Get_Day(const CalDates &c) {
  int16_t m, d;
  int32_t y;
  MDY(c, &m, &d, &y);
  return d;
}

int16_t CalPanel_Get_Month(const CalDates &c) {
  int16_t m, d;
  int32_t y;
  MDY(c, &m, &d, &y);
  return m;
}

int32_t CalPanel_Get_Year(const CalDates &c) {
  int16_t m, d;
  int32_t y;
  MDY(c, &m, &d, &y);
  return y;
}

namespace {
bool Set_MDY(CalDates *c, int16_t m, int16_t d, int32_t y) {
  if (m < 1 || m > 12 || y < 1) return false;
  int32_t len = Date_Days_In_Month(m, y);
  if (d < 1) d = 1;
  if (d > len) d = Calpanel_S16(len);
  int32_t day = Date_MDY_To_DayNum(m, d, y);
  if (day == NilLong) return false;
  c->mShown = day;
  return true;
}
}  // namespace

bool CalPanel_Set_Day(CalDates *c, int16_t aDay) {
  int16_t m, d;
  int32_t y;
  MDY(*c, &m, &d, &y);
  return Set_MDY(c, m, aDay, y);
}

bool CalPanel_Set_Month(CalDates *c, int16_t aMonth) {
  int16_t m, d;
  int32_t y;
  MDY(*c, &m, &d, &y);
  return Set_MDY(c, aMonth, d, y);
}

bool CalPanel_Set_Year(CalDates *c, int32_t aYear) {
  int16_t m, d;
  int32_t y;
  MDY(*c, &m, &d, &y);
  return Set_MDY(c, m, d, aYear);
}

int16_t CalPanel_Move_By_Key(CalDates *c, int16_t aKey) {
  int32_t delta = aKey == 37 ? -1 : aKey == 39 ? 1 : aKey == 38 ? -7 : aKey == 40 ? 7 : 0;
  if (!delta) return 0;
  int16_t m0, d0, m1, d1;
  int32_t y0, y1;
  MDY(*c, &m0, &d0, &y0);
  Date_DayNum_To_MDY(c->mShown + delta, &m1, &d1, &y1);
  if (y1 < 1) return 0;
  int16_t redraw = CalRedraw_Date;
  if (y1 != y0 && Follow_Year(c, y1)) redraw |= CalRedraw_Years;
  c->mShown += delta;
  if (y1 != y0 || m1 != m0) redraw |= CalRedraw_Grid | CalRedraw_Months;
  else redraw |= CalRedraw_Day;
  return redraw;
}

Rect CalPanel_Days_Rect(const Rect &aItem) {
  Rect r = aItem;
  Rect_Inset(&r, 5, 5);
  r.top = Calpanel_S16(r.top + 32);
  return r;
}

int16_t CalPanel_Day_Of_Cell(const CalDates &c, int16_t aRow, int16_t aCol) {
  if (aRow < 1 || aRow > Cal_Rows || aCol < 1 || aCol > Cal_Cols) return 0;
  int32_t first = Date_First_Of_Month(c.mShown);
  int32_t i = (aRow - 1) * Cal_Cols + aCol;
  int32_t day = i - (Date_Day_Of_Week(first) - 1);
  return day >= 1 && day <= Date_Days_In_Month_Of(c.mShown) ? Calpanel_S16(day) : 0;
}

bool CalPanel_Cell_Of_Day(const CalDates &c, int16_t aDay, int16_t *aRow, int16_t *aCol) {
  *aRow = *aCol = 0;
  if (aDay < 1 || aDay > Date_Days_In_Month_Of(c.mShown)) return false;
  int32_t i = aDay + Date_Day_Of_Week(Date_First_Of_Month(c.mShown)) - 1;   // from 1
  *aRow = Calpanel_S16((i - 1) / Cal_Cols + 1);
  *aCol = Calpanel_S16((i - 1) % Cal_Cols + 1);
  return true;
}

Rect CalPanel_Cell_Rect(const Rect &aDays, int16_t aRow, int16_t aCol) {
  int16_t w = Calpanel_S16((aDays.right - aDays.left) / Cal_Cols), h = Calpanel_S16((aDays.bottom - aDays.top) / Cal_Rows);
  return Grid_Cell_Rect({aDays.left, aDays.top}, w, h, aCol, aRow, false);
}

int16_t CalPanel_Day_At(const CalDates &c, const Rect &aItem, Pt p) {
  Rect days = CalPanel_Days_Rect(aItem);
  int16_t w = Calpanel_S16((days.right - days.left) / Cal_Cols), h = Calpanel_S16((days.bottom - days.top) / Cal_Rows);
  int32_t col, row;
  if (!Grid_Hit_Cell(p, days, w, h, &col, &row) || col > Cal_Cols || row > Cal_Rows) return 0;
  return CalPanel_Day_Of_Cell(c, Calpanel_S16(row), Calpanel_S16(col));
}

Rect CalPanel_Months_Rect(const Rect &aItem) {
  return Rect{Calpanel_S16(aItem.left + 2), Calpanel_S16(aItem.top + 4), Calpanel_S16(aItem.right - 3), Calpanel_S16(aItem.bottom - 1)};
}

int16_t CalPanel_Month_At(const Rect &aItem, Pt p) {
  Rect r = CalPanel_Months_Rect(aItem);
  if (!Pt_In_Rect(p, r)) return 0;
  int32_t m = (p.y - r.top) * 12 / (r.bottom - r.top) + 1;
  return m >= 1 && m <= 12 ? Calpanel_S16(m) : 0;
}

Rect CalPanel_Years_Rect(const Rect &aItem) {
  return Rect{Calpanel_S16(aItem.left + 1), Calpanel_S16(aItem.top + Cal_Arrow_Strip), aItem.right,
              Calpanel_S16(aItem.bottom - Cal_Arrow_Strip - 3)};
}

int32_t CalPanel_Year_At(const CalDates &c, const Rect &aItem, Pt p, int16_t *aScroll) {
  *aScroll = 0;
  if (!Pt_In_Rect(p, aItem)) return 0;
  if (p.y < aItem.top + Cal_Arrow_Strip) {
    *aScroll = -1;
    return 0;
  }
  if (p.y >= aItem.bottom - Cal_Arrow_Strip) {
    *aScroll = 1;
    return 0;
  }
  Rect r = CalPanel_Years_Rect(aItem);
  if (!Pt_In_Rect(p, r)) return 0;
  int32_t row = (p.y - r.top) * Cal_Years_Shown / (r.bottom - r.top) + 1;
  return c.mFirstYear + row - 1;
}

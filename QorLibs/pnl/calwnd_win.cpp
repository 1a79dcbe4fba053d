#include "calwnd.h"

#include <windows.h>

#include "datestl.h"
#include "datetime.h"
#include "grclip.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "msgloop.h"
#include "pnllists.h"
#include "rectpt.h"
#include "str.h"
#include "tbxcalc.h"
#include "tbxinput.h"
#include "wnd.h"

namespace {

int16_t CalwndWin_S16(int32_t v) { return static_cast<int16_t>(v); }
enum : int16_t { Item_Grid = 1, Item_Months = 2, Item_Years = 3, Item_Strip = 4, Item_Date = 5, Item_Ridge = 6 };
// Held on a year arrow, the list scrolls on by a year each half second.
constexpr uint32_t kYearStep_ms = 500;

void Face_Fill(const Rect &r) {
  Gr_Set_Color(Look3D_Get_RoleColor(1));
  Gr_Paint_Rect(r);
  Gr_Set_Color_Index(0);
}

// Three parallel lines, dark to light, as the calendar's ridges are drawn.
void HRidge(int16_t l, int16_t r, int16_t y) {
  const Look3D_Role roles[3] = {8, 3, 4};
  for (int i = 0; i < 3; ++i) {
    Gr_Set_Color(Look3D_Get_RoleColor(roles[i]));
    Gr_Draw_Line(l, CalwndWin_S16(y + i), r, CalwndWin_S16(y + i));
  }
  Gr_Set_Color_Index(0);
}

void VRidge(int16_t t, int16_t b, int16_t x) {
  const Look3D_Role roles[3] = {8, 3, 4};
  for (int i = 0; i < 3; ++i) {
    Gr_Set_Color(Look3D_Get_RoleColor(roles[i]));
    Gr_Draw_Line(CalwndWin_S16(x + i), t, CalwndWin_S16(x + i), b);
  }
  Gr_Set_Color_Index(0);
}

void Ridge_Box(const Rect &r) {
  HRidge(r.left, CalwndWin_S16(r.right - 1), r.top);
  HRidge(r.left, CalwndWin_S16(r.right - 1), CalwndWin_S16(r.bottom - 3));
  VRidge(r.top, CalwndWin_S16(r.bottom - 1), r.left);
  VRidge(r.top, CalwndWin_S16(r.bottom - 1), CalwndWin_S16(r.right - 3));
}

void Centered(const char *aText, const Rect &r, bool aBold) {
  Gr_Set_Color_Index(0);
  Gr_Set_Text_Font(12, 9, aBold ? 1 : 0, false);
  cStr s(aText);
  int16_t x, y;
  Str_Calc_Center_Point(&s, r, &x, &y);
  Str_Draw(&s, x, y);
}

void Triangle(int16_t m, int16_t apex, int16_t dir) {
  for (int16_t k = 0; k <= 3; ++k) Gr_Draw_Line(CalwndWin_S16(m - k), CalwndWin_S16(apex + dir * k), CalwndWin_S16(m + k), CalwndWin_S16(apex + dir * k));
}

}  // namespace

Rect cCalPanel::CalPanel_Item(int16_t aNum) { return mItems.Item_Rect(CtlType_User, aNum); }

void cCalPanel::CalPanel_Date_Text(char *aOut, size_t aSize) const {
  char buf[DateStl_CStr_Cap];
  Date_To_CStr(mDates.mShown, buf, 3, 1);
  snprintf(aOut, aSize, "%s", buf);
}

void cCalPanel::CalPanel_Redraw() {
  if (!mShown || !mWnd) return;
  CPan_Set_Port();
  Wnd_Inval_Rect(mRect);
}

void cCalPanel::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  Rect r = mItems.Get_Rect(aRec, CtlOff_Rect);
  Gr_Pen_Normal();
  Gr_Set_Clip_Rect(r, false);
  switch (aNum) {
    case Item_Grid: Draw_Grid(r); break;
    case Item_Months: Draw_Months(r); break;
    case Item_Years: Draw_Years(r); break;
    case Item_Strip:
      Face_Fill(r);
      Ridge_Box(Rect{CalwndWin_S16(r.left - 3), r.top, CalwndWin_S16(r.right + 3), CalwndWin_S16(r.bottom - 1)});
      break;
    case Item_Date: Draw_Date(r); break;
    case Item_Ridge: HRidge(r.left, CalwndWin_S16(r.right - 1), CalwndWin_S16(r.top + 1)); break;
    default: break;
  }
  Gr_Clip_To_Port();
}

void cCalPanel::Draw_Grid(const Rect &item) {
  HRidge(item.left, CalwndWin_S16(item.right - 1), item.top);
  Gr_Set_Color(RGB(255, 255, 255));
  Gr_Paint_Rect(Rect{item.left, CalwndWin_S16(item.top + 3), item.right, item.bottom});
  Gr_Set_Color_Index(0);
  cStr month;
  Date_Get_Name(CalPanel_Get_Month(mDates), DateName_Month_Full, &month);
  char title[64], name[40];
  month.Str_To_ANSI(name, sizeof name);
  snprintf(title, sizeof title, "%s, %d", name, static_cast<int>(CalPanel_Get_Year(mDates)));
  Centered(title, Rect{item.left, CalwndWin_S16(item.top + 7), item.right, CalwndWin_S16(item.top + 19)}, true);
  Rect days = CalPanel_Days_Rect(item);
  Gr_Draw_Line(days.left, days.top, CalwndWin_S16(days.right - 1), days.top);
  Gr_Draw_Line(days.left, CalwndWin_S16(days.bottom - 1), CalwndWin_S16(days.right - 1), CalwndWin_S16(days.bottom - 1));
  static const char *kInitials[7] = {"S", "M", "T", "W", "T", "F", "S"};
  for (int16_t c = 1; c <= Cal_Cols; ++c) {
    Rect cell = CalPanel_Cell_Rect(days, 1, c);
    Rect_Offset(&cell, 0, -15);
    Centered(kInitials[c - 1], cell, false);
  }
  int32_t today = Date_Get_Today();
  int16_t tm, td, om, od;
  int32_t ty, oy;
  Date_DayNum_To_MDY(today, &tm, &td, &ty);
  Date_DayNum_To_MDY(mDates.mOpening, &om, &od, &oy);
  bool sameMonth = tm == CalPanel_Get_Month(mDates) && ty == CalPanel_Get_Year(mDates);
  bool openMonth = om == CalPanel_Get_Month(mDates) && oy == CalPanel_Get_Year(mDates);
  for (int16_t row = 1; row <= Cal_Rows; ++row)
    for (int16_t col = 1; col <= Cal_Cols; ++col) {
      int16_t d = CalPanel_Day_Of_Cell(mDates, row, col);
      if (!d) continue;
      Rect cell = CalPanel_Cell_Rect(days, row, col);
      char n[4];
      snprintf(n, sizeof n, "%d", d);
      Centered(n, cell, sameMonth && d == td);
      if (openMonth && d == od) {
        Gr_Set_Color_Index(8);
        Gr_Frame_Rect_Inset(cell, 1, 1);
        Gr_Set_Color_Index(0);
      }
      if (d == CalPanel_Get_Day(mDates)) Gr_Invert_Rect_Inset(cell, 1, 1);
    }
}

void cCalPanel::Draw_Months(const Rect &item) {
  Ridge_Box(item);
  Rect in = item;
  Rect_Inset(&in, 3, 3);
  Face_Fill(in);
  Rect list = CalPanel_Months_Rect(item);
  for (int16_t m = 1; m <= 12; ++m) {
    Rect row = Rect_Split(list, 12, m, 2);
    cStr name;
    Date_Get_Name(m, DateName_Month_Short, &name);
    char buf[16];
    name.Str_To_ANSI(buf, sizeof buf);
    Centered(buf, row, false);
    if (m == CalPanel_Get_Month(mDates)) {
      Rect_Inset(&row, 3, 0);
      Look3D_Draw_Sunken_Bevel(row, false, false);
    }
  }
}

void cCalPanel::Draw_Years(const Rect &item) {
  Ridge_Box(item);
  Rect in = item;
  Rect_Inset(&in, 3, 3);
  Face_Fill(in);
  int16_t m = CalwndWin_S16((item.left + item.right - 2) / 2);
  Triangle(m, CalwndWin_S16(item.top + 13), 1);
  Triangle(m, CalwndWin_S16(item.bottom - 13), -1);
  Rect list = CalPanel_Years_Rect(item);
  for (int16_t k = 1; k <= Cal_Years_Shown; ++k) {
    Rect row = Rect_Split(list, Cal_Years_Shown, k, 2);
    char buf[12];
    int32_t y = mDates.mFirstYear + k - 1;
    snprintf(buf, sizeof buf, "%d", static_cast<int>(y));
    Centered(buf, row, false);
    if (y == CalPanel_Get_Year(mDates)) {
      Rect_Inset(&row, 3, 0);
      Look3D_Draw_Sunken_Bevel(row, false, false);
    }
  }
}

void cCalPanel::Draw_Date(const Rect &item) {
  Face_Fill(item);
  HRidge(item.left, CalwndWin_S16(item.right - 1), CalwndWin_S16(item.bottom - 3));
  VRidge(item.top, CalwndWin_S16(item.bottom - 1), CalwndWin_S16(item.right - 3));
  char text[64];
  CalPanel_Date_Text(text, sizeof text);
  Centered(text, Rect{item.left, item.top, CalwndWin_S16(item.right - 3), CalwndWin_S16(item.bottom - 3)}, false);
}

void cCalPanel::CalPanel_Accept() {
  char text[64];
  CalPanel_Date_Text(text, sizeof text);
  if (mAccept) mAccept(text, mAcceptCtx);
  CalPanel_Close();
}

void cCalPanel::CalPanel_Close() {
  if (mWnd && mWnd->mHWnd) PostMessageW(mWnd->mHWnd, WM_CLOSE, 0, 0);
}

void cCalPanel::CalPanel_Track(int16_t aItem, Pt aStart) {
  Pt p = aStart;
  while (Mouse_Still_Down()) {
    Mouse_Get_Pos(&p);
    if (aItem == Item_Grid) {
      int16_t d = CalPanel_Day_At(mDates, CalPanel_Item(Item_Grid), p);
      if (d && d != CalPanel_Get_Day(mDates) && CalPanel_Set_Day(&mDates, d)) {
        CalPanel_Redraw();
        Wnd_Update_All();
      }
    }
    Tbx_Wait(1);
  }
  // Where the button came up counts, also when it moved there last.
  Mouse_Get_Pos(&p);
  if (aItem == Item_Grid) {
    int16_t d = CalPanel_Day_At(mDates, CalPanel_Item(Item_Grid), p);
    if (d && d != CalPanel_Get_Day(mDates)) CalPanel_Set_Day(&mDates, d);
    if (d) CalPanel_Accept();
  }
}

void cCalPanel::CalPanel_Hold_Years() {
  const Rect item = CalPanel_Item(Item_Years);
  for (;;) {
    const uint32_t noted = GetTickCount();
    while (GetTickCount() - noted < kYearStep_ms && Mouse_Still_Down()) Tbx_Wait(1);
    if (!Mouse_Still_Down()) return;
    Pt p{};
    Mouse_Get_Pos(&p);
    int16_t scroll = 0;
    CalPanel_Year_At(mDates, item, p, &scroll);
    if (!scroll) continue;
    mDates.mFirstYear = CalwndWin_S16(mDates.mFirstYear + scroll);
    CalPanel_Redraw();
    Wnd_Update_All();
  }
}

void cCalPanel::CPan_Edit(int16_t aType, int16_t aNum) {
  Pt p{};
  Mouse_Get_Pos(&p);
  if (aType == CtlType_Butt && aNum == 1) {
    int32_t today = Date_Get_Today();
    mDates.mShown = today;
    CalPanel_Accept();
    return;
  }
  if (aType != CtlType_User) {
    cCPan::CPan_Edit(aType, aNum);
    return;
  }
  switch (aNum) {
    case Item_Grid: {
      int16_t d = CalPanel_Day_At(mDates, CalPanel_Item(Item_Grid), p);
      if (d && CalPanel_Set_Day(&mDates, d)) CalPanel_Redraw();
      CalPanel_Track(Item_Grid, p);
      break;
    }
    case Item_Months: {
      int16_t m = CalPanel_Month_At(CalPanel_Item(Item_Months), p);
      if (m && m != CalPanel_Get_Month(mDates) && CalPanel_Set_Month(&mDates, m)) CalPanel_Redraw();
      break;
    }
    case Item_Years: {
      int16_t scroll = 0;
      int32_t y = CalPanel_Year_At(mDates, CalPanel_Item(Item_Years), p, &scroll);
      if (scroll) mDates.mFirstYear = CalwndWin_S16(mDates.mFirstYear + scroll);
      else if (y && y != CalPanel_Get_Year(mDates)) CalPanel_Set_Year(&mDates, y);
      CalPanel_Redraw();
      if (scroll) CalPanel_Hold_Years();
      break;
    }
    case Item_Date: CalPanel_Accept(); break;
    default: break;
  }
}

void cCalPanel::Util_Set_Active(bool aActive) {
  // The calendar floats over the field's window, which keeps the focus: it
  // takes clicks for as long as it is shown.
  cCPan::Util_Set_Active(true);
  // The calendar takes the arrow keys, Return and Escape while it is in
  // front; once it goes (its window closing), nothing must point at it.
  if (aActive && mActive) CurUtil = this;
  else if (CurUtil == this) CurUtil = nullptr;
}

bool cCalPanel::Util_Do_KeyDown() {
  switch (wKeyCode) {
    case VK_RETURN: CalPanel_Accept(); return true;
    case VK_ESCAPE:
    case VK_CLEAR: CalPanel_Close(); return true;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      if (CalPanel_Move_By_Key(&mDates, static_cast<int16_t>(wKeyCode))) CalPanel_Redraw();
      return true;
    default: return cCPan::Util_Do_KeyDown();
  }
}

cUWnd *Cal_Open_At(Pt aTopLeft, const char *aFieldText, void (*aAccept)(const char *, void *), void *aCtx,
                   cCalPanel **aPanel, bool aFloating, cUWnd *aWnd) {
  cCalPanel *p = new cCalPanel;
  cUtil *utils[1] = {p};
  cUWnd *w = UWnd_Create_Res(aWnd ? aWnd : new cUWnd, CalPanel_WndID, utils, 1);
  if (!w || w->UWnd_Get_Util(1) != p) return nullptr;
  CalPanel_Set_Dates(&p->mDates, Date_Get_Today());
  CalPanel_Set_From_Text(&p->mDates, aFieldText);
  p->mAccept = aAccept;
  p->mAcceptCtx = aCtx;
  int16_t wd = CalwndWin_S16(w->mRect.right - w->mRect.left), ht = CalwndWin_S16(w->mRect.bottom - w->mRect.top);
  w->mRect = Rect{aTopLeft.x, aTopLeft.y, CalwndWin_S16(aTopLeft.x + wd), CalwndWin_S16(aTopLeft.y + ht)};
  if (!aFloating) w->mFloating = 0;
  Wnd_Create(w);
  p->Util_Set_Active(true);
  if (aPanel) *aPanel = p;
  return w;
}

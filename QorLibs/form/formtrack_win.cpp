// Resizing form objects by their handles with the toolbox's tracking loops
// (inverted outlines while the mouse button is held). The point is kept in
// the form's inner rectangle; the arithmetic of corners, constraints, line
// angles and table edges is portable (formctrl.cpp, tablectrl.cpp). The
// editor's autoscroll, ruler and snapping join the loops through the
// resize procedure it sets (Form_Set_Resize_Proc).
#include <windows.h>

#include "qorform.h"
#include "rectpt.h"
#include "tablectrl.h"
#include "tbxdrag.h"

namespace {
// The loops run on the user-interface thread one at a time.
Rect gInner{0, 0, 0, 0};
Pt gFixed{0, 0};

Pt Keep_In(Pt p) {
  if (p.x < gInner.left) p.x = gInner.left;
  if (p.x > gInner.right) p.x = gInner.right;
  if (p.y < gInner.top) p.y = gInner.top;
  if (p.y > gInner.bottom) p.y = gInner.bottom;
  return p;
}

// The editor, when it joined the drag, scrolls, shows the point and snaps
// it; the point then stays within the form.
bool Keep_Shape_Point(const Rect *aRect, Pt *aPt, int16_t aFlags, int16_t *aDx, int16_t *aDy, uint32_t) {
  Form_Resize_Proc(aRect, aPt, aFlags, aDx, aDy);
  *aPt = Keep_In(*aPt);
  return false;
}

bool Keep_Line_End(const Rect *aRect, Pt *aPt, int16_t, int16_t *aDx, int16_t *aDy, uint32_t) {
  if (GetKeyState(VK_SHIFT) < 0) *aPt = LineCtrl_Snap_End(gFixed, *aPt);
  Form_Resize_Proc(aRect, aPt, 0, aDx, aDy);
  *aPt = Keep_In(*aPt);
  return false;
}

bool Shift_Down() { return GetKeyState(VK_SHIFT) < 0; }
}  // namespace

bool cFormCtrl::Ctrl_Track_Resize(int16_t aHandle, Pt aStart, const Rect &aLimit, const Rect &) {
  if (Locked && !Ctrl_Resizes_When_Locked()) return false;
  bool oval = Ctrl_Get_Kind() == Ctrl_Circle;
  int16_t corner = 4, flags = 0;
  Ctrl_Resize_Mode(aHandle, oval, Shift_Down(), &corner, &flags);
  gInner = mForm ? mForm->QorForm_Get_Inner_Rect() : aLimit;
  Rect r = Frame;
  bool changed = oval ? Drag_Track_Oval(&r, aStart, corner, flags, aLimit, 2, Keep_Shape_Point, 0)
                      : Drag_Track_Rect(&r, aStart, corner, flags, aLimit, 2, Keep_Shape_Point, 0);
  if (!changed) return false;
  Ctrl_Finish_Resize(r, nullptr, nullptr);
  return true;
}

// Handles 1 and 2 move that end; any other (drawing a new line) end 2.
bool cLineCtrl::Ctrl_Track_Resize(int16_t aHandle, Pt aStart, const Rect &aLimit, const Rect &) {
  Pt a, b;
  LineCtrl_Get_Frame_Pts(&a, &b);
  gFixed = aHandle == 1 ? b : a;
  gInner = mForm ? mForm->QorForm_Get_Inner_Rect() : aLimit;
  (void)aStart;
  Pt low{gInner.left, gInner.top}, high{static_cast<int16_t>(gInner.right + 1), static_cast<int16_t>(gInner.bottom + 1)};
  Pt end = Drag_Track_Rubber_Line(gFixed, low, high, aLimit, Ctrl_Border_Width(), Keep_Line_End, 0);
  // A drag that never moved leaves the line as it was.
  if ((aHandle == 1 || aHandle == 2) && end.x == gFixed.x && end.y == gFixed.y) return false;
  end = LineCtrl_Settle_End(gFixed, end);
  if (aHandle == 1) LineCtrl_Set_Frame_Pts(end, gFixed);
  else LineCtrl_Set_Frame_Pts(gFixed, end);
  return true;
}

bool cTableCtrl::Ctrl_Track_Resize(int16_t aHandle, Pt aStart, const Rect &aLimit, const Rect &aFormFrame) {
  if (aHandle <= 8) return cFormCtrl::Ctrl_Track_Resize(aHandle, aStart, aLimit, aFormFrame);
  Rect in = TableCtrl_Inner_Rect(), rows = TableCtrl_Row_Area();
  if (aHandle == 9) {
    int16_t size = Drag_Track_Line(aStart, Pt{aStart.x, in.top}, Pt{aStart.x, in.bottom}, aLimit, TableRow_Min_Height, 2,
                                   0, in, false, nullptr, 0);
    TableCtrl_Drop_Title_Edge(in.top + size);
  } else if (aHandle == 10) {
    int16_t size = Drag_Track_Line(aStart, Pt{aStart.x, rows.top}, Pt{aStart.x, rows.bottom}, aLimit,
                                   TableRow_Min_Height, 2, 0, in, false, nullptr, 0);
    TableCtrl_Drop_Row_Edge(rows.top + size);
  } else {
    int32_t c = aHandle - 10;
    int32_t left = TableCtrl_Col_Boundary(c - 1), right = TableCtrl_Col_Boundary(c + 1);
    int16_t size = Drag_Track_Line(aStart, Pt{static_cast<int16_t>(left), aStart.y},
                                   Pt{static_cast<int16_t>(right - TableCol_Min_Width), aStart.y}, aLimit,
                                   TableCol_Min_Width, 1, 0, in, false, nullptr, 0);
    TableCtrl_Drop_Col_Edge(c, left + size);
  }
  return true;
}

// Tracking loops with inverted feedback, grid lines and zoom frames.
#include "tbxdrag.h"

#include <windows.h>

#include "grclip.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "rectpt.h"
#include "tbxcalc.h"
#include "tbxinput.h"

namespace {
constexpr int32_t kRedrawTicks = 3;
constexpr int16_t kCrossCursor = 511;
constexpr int16_t kMaxTrail = 32;

int16_t TbxdragWin_S16(int32_t v) { return static_cast<int16_t>(v); }
bool Same(Pt a, Pt b) { return a.x == b.x && a.y == b.y; }

// The port's clip while a loop runs, and the one it had back afterwards.
class ClipKeeper {
 public:
  ClipKeeper() { Gr_Save_Clip(&mSaved); }
  ~ClipKeeper() { Gr_Restore_Clip(mSaved); }

 private:
  HRGN mSaved = nullptr;
};

void Wait_Redraw() { Tbx_Wait(kRedrawTicks); }

void Clip_Inside(const Rect &aClip) { Gr_Set_Clip_Rect_Inset(aClip, 1, 1); }

// The rectangle loop, with the frame or the ellipse as feedback.
bool Track_Shape(Rect *aRect, Pt aStart, int16_t aMode, int16_t aFlags, const Rect &aClip, int16_t aStyle,
                 DragShapeProc aProc, uint32_t aDatum, bool aOval) {
  const Rect before = *aRect;
  Pt a, m;
  Drag_Mode_Corners(*aRect, aMode, &a, &m);
  const Pt grab{TbxdragWin_S16(m.x - aStart.x), TbxdragWin_S16(m.y - aStart.y)};
  const int32_t w = Abs_Long(m.x - a.x), h = Abs_Long(m.y - a.y);
  ClipKeeper keep;
  auto draw = [&] {
    if (aOval)
      Drag_XOR_Oval(a, m, aRect, aClip, aStyle);
    else
      Drag_XOR_Rect(a, m, aRect, aClip, aStyle);
  };
  draw();
  Pt cur = m, mouse = aStart;
  bool scrolled = false;
  while (Mouse_Still_Down()) {
    Pt now;
    Mouse_Get_Pos(&now);
    Pt next{TbxdragWin_S16(now.x + grab.x), TbxdragWin_S16(now.y + grab.y)};
    if (aFlags & Drag_Horizontal)
      next.y = cur.y;
    else if (aFlags & Drag_Vertical)
      next.x = cur.x;
    else if ((aFlags & Drag_Proportional) && w >= 1 && h >= 1)
      Drag_Keep_Proportion(a, w, h, &next);
    if ((Same(now, mouse) || Same(next, cur)) && !scrolled) {
      Wait_Redraw();
      continue;
    }
    mouse = now;
    draw();   // erase
    int16_t dx = 0, dy = 0;
    if (aProc && aProc(&before, &next, aFlags, &dx, &dy, aDatum)) return !Rect_Is_Equal(*aRect, before);
    if (aMode != 0) Pt_Offset(&a, TbxdragWin_S16(-dx), TbxdragWin_S16(-dy));
    if (aMode == 0) {
      Pt_Offset(&a, TbxdragWin_S16(next.x - cur.x), TbxdragWin_S16(next.y - cur.y));
      Pt_Offset(&m, TbxdragWin_S16(next.x - cur.x), TbxdragWin_S16(next.y - cur.y));
    } else {
      m = next;
    }
    draw();
    cur = next;
    scrolled = dx || dy;
    Wait_Redraw();
  }
  draw();   // erase
  return !Rect_Is_Equal(*aRect, before);
}
}  // namespace

bool Drag_Track_Rect(Rect *aRect, Pt aStart, int16_t aMode, int16_t aFlags, const Rect &aClip, int16_t aStyle,
                     DragShapeProc aProc, uint32_t aDatum) {
  return Track_Shape(aRect, aStart, aMode, aFlags, aClip, aStyle, aProc, aDatum, false);
}

bool Drag_Track_Oval(Rect *aRect, Pt aStart, int16_t aMode, int16_t aFlags, const Rect &aClip, int16_t aStyle,
                     DragShapeProc aProc, uint32_t aDatum) {
  return Track_Shape(aRect, aStart, aMode, aFlags, aClip, aStyle, aProc, aDatum, true);
}

Pt Drag_Track_Rubber_Line(Pt aAnchor, Pt aLow, Pt aHigh, const Rect &aClip, int16_t aPen, DragShapeProc aProc,
                          uint32_t aDatum) {
  ClipKeeper keep;
  auto clamp = [&](Pt p) {
    p.x = p.x < aLow.x ? aLow.x : p.x > aHigh.x - 1 ? TbxdragWin_S16(aHigh.x - 1) : p.x;
    p.y = p.y < aLow.y ? aLow.y : p.y > aHigh.y - 1 ? TbxdragWin_S16(aHigh.y - 1) : p.y;
    return p;
  };
  Pt end = aAnchor;
  Drag_XOR_Line(aAnchor, end, aPen, aClip);
  bool scrolled = false;
  while (Mouse_Still_Down()) {
    Pt now;
    Mouse_Get_Pos(&now);
    Pt next = clamp(now);
    if (Same(next, end) && !scrolled) {
      Wait_Redraw();
      continue;
    }
    Drag_XOR_Line(aAnchor, end, aPen, aClip);
    int16_t dx = 0, dy = 0;
    Rect shape = Rect_From_Pts(aAnchor, end);
    if (aProc && aProc(&shape, &next, 0, &dx, &dy, aDatum)) return end;
    Pt_Offset(&aAnchor, TbxdragWin_S16(-dx), TbxdragWin_S16(-dy));
    end = next;
    Drag_XOR_Line(aAnchor, end, aPen, aClip);
    scrolled = dx || dy;
    Wait_Redraw();
  }
  Drag_XOR_Line(aAnchor, end, aPen, aClip);
  return end;
}

int16_t Drag_Track_Line(Pt aStart, Pt aAnchor, Pt aLimit, const Rect &aClip, int16_t aMinimum, int16_t aAxis,
                        int16_t aPattern, const Rect &aSpan, bool aEven, DragLineProc aProc, uint32_t aDatum) {
  ClipKeeper keep;
  Pt pos = aStart;
  int16_t size = Drag_Clamp_Size(aAnchor, aLimit, aMinimum, aAxis, aEven, &pos);
  Drag_XOR_Axis_Line(aAxis, pos, aPattern, aSpan, aClip);
  while (Mouse_Still_Down()) {
    Pt next;
    Mouse_Get_Pos(&next);
    int16_t nextSize = Drag_Clamp_Size(aAnchor, aLimit, aMinimum, aAxis, aEven, &next);
    bool moved = aAxis == 2 ? next.y != pos.y : next.x != pos.x;
    if (!moved || nextSize == size) {
      Wait_Redraw();
      continue;
    }
    Drag_XOR_Axis_Line(aAxis, pos, aPattern, aSpan, aClip);
    if (aProc && aProc(aAnchor, aLimit, &next, aAxis, nextSize, aDatum)) return size;
    pos = next;
    size = nextSize;
    Drag_XOR_Axis_Line(aAxis, pos, aPattern, aSpan, aClip);
    Wait_Redraw();
  }
  Drag_XOR_Axis_Line(aAxis, pos, aPattern, aSpan, aClip);
  return size;
}

Pt Drag_Track_Cross(Pt aStart, const Rect &aSpan, const Rect &aClip, int16_t aPattern, DragShapeProc aProc,
                    uint32_t aDatum) {
  ClipKeeper keep;
  Cursor_Set(kCrossCursor);
  auto draw = [&](Pt p) {
    Drag_XOR_Axis_Line(1, p, aPattern, aSpan, aClip);
    Drag_XOR_Axis_Line(2, p, aPattern, aSpan, aClip);
  };
  Pt cur = aStart;
  draw(cur);
  while (Mouse_Still_Down()) {
    Pt next;
    Mouse_Get_Pos(&next);
    if (Same(next, cur)) {
      Wait_Redraw();
      continue;
    }
    draw(cur);
    int16_t dx = 0, dy = 0;
    if (aProc && aProc(&aSpan, &next, 0, &dx, &dy, aDatum)) return cur;
    cur = next;
    draw(cur);
    Wait_Redraw();
  }
  draw(cur);
  return cur;
}

int32_t Grid_Track_Cell(Pt aStart, const Rect &aGrid, int16_t aStyle, int16_t aCellWidth, int16_t aCellHeight,
                        int32_t aColumns, int32_t aRows, int16_t aOrder, GridCellProc aProc, uint32_t aDatum) {
  auto cell_at = [&](Pt p, Rect *aCell) -> int32_t {
    int32_t col = 0, row = 0;
    if (!Grid_Hit_Cell(p, aGrid, aCellWidth, aCellHeight, &col, &row) || col > aColumns || row > aRows) return 0;
    *aCell = Grid_Cell_Rect(Pt{aGrid.left, aGrid.top}, aCellWidth, aCellHeight, col, row, false);
    return Grid_Cell_Index(col, row, aColumns, aRows, aOrder);
  };
  Rect marked{};
  int32_t cell = cell_at(aStart, &marked);
  if (cell) Grid_Mark_Cell(marked, aStyle);
  while (Mouse_Still_Down()) {
    Pt p;
    Mouse_Get_Pos(&p);
    Rect r{};
    int32_t now = cell_at(p, &r);
    if (now != cell) {
      if (cell) Grid_Mark_Cell(marked, aStyle);
      cell = now;
      marked = r;
      if (aProc && aProc(&aGrid, p, aColumns, aRows, aOrder, cell, aDatum)) return cell;
      if (cell) Grid_Mark_Cell(marked, aStyle);
    }
    Wait_Redraw();
  }
  if (cell) Grid_Mark_Cell(marked, aStyle);
  return cell;
}

// ---- inverted feedback ------------------------------------------------------------------------

void Drag_XOR_Line(Pt p, Pt q, int16_t aPen, const Rect &aClip) {
  if (p.x == 0 || q.x == 0 || !GrPort.mDC) return;
  Clip_Inside(aClip);
  Gr_Set_Pen_Size(aPen);
  int old = SetROP2(GrPort.mDC, R2_NOT);
  Gr_Draw_Line(p.x, p.y, q.x, q.y);
  SetROP2(GrPort.mDC, old);
}

void Drag_XOR_Axis_Line(int16_t aAxis, Pt p, int16_t aPattern, const Rect &aSpan, const Rect &aClip) {
  Clip_Inside(aClip);
  if (aAxis == 1)
    Gr_XOR_Pat_Line(p.x, aSpan.top, p.x, TbxdragWin_S16(aSpan.bottom - 1), 1, aPattern);
  else
    Gr_XOR_Pat_Line(aSpan.left, p.y, TbxdragWin_S16(aSpan.right - 1), p.y, 1, aPattern);
}

void Drag_XOR_Rect(Pt a, Pt b, Rect *aOut, const Rect &aClip, int16_t aStyle) {
  Gr_Pen_Normal();
  Clip_Inside(aClip);
  *aOut = Drag_Span_Rect(a, b);
  Gr_XOR_Pat_Frame_Rect(*aOut, aStyle);
}

void Drag_XOR_Oval(Pt a, Pt b, Rect *aOut, const Rect &aClip, int16_t aStyle) {
  Gr_Pen_Normal();
  Clip_Inside(aClip);
  *aOut = Drag_Span_Rect(a, b);
  Gr_XOR_Frame_Oval(*aOut, aStyle);
}

void Grid_Mark_Cell(const Rect &aCell, int16_t aStyle) {
  switch (aStyle) {
    case 1: Gr_Invert_Rect_Inset(aCell, 1, 1); break;
    case 2: Gr_XOR_Frame_Rect(aCell, 2); break;
    case 3: Gr_XOR_Bracket_Rect(aCell); break;
    default: break;
  }
}

void Grid_Draw_VLines(Pt a, Pt b, int16_t aStep) {
  if (aStep < 1) return;
  for (int32_t x = a.x + aStep; x < b.x - 1; x += aStep) Gr_Draw_Line(TbxdragWin_S16(x), a.y, TbxdragWin_S16(x), TbxdragWin_S16(b.y - 1));
}

void Grid_Draw_HLines(Pt a, Pt b, int16_t aStep) {
  if (aStep < 1) return;
  for (int32_t y = a.y + aStep; y < b.y - 1; y += aStep) Gr_Draw_Line(a.x, TbxdragWin_S16(y), TbxdragWin_S16(b.x - 1), TbxdragWin_S16(y));
}

void Anim_Zoom_Rects(const Rect &aFrom, const Rect &aTo, int16_t aSteps, int16_t aTrail, int32_t aTicks) {
  if (aSteps < 1) return;
  int16_t trail = aTrail < 1 ? 1 : aTrail > kMaxTrail ? kMaxTrail : aTrail;
  GrPortRec saved;
  Gr_Save_Port(&saved);
  Gr_Set_Port_Screen();
  Rect shown[kMaxTrail];
  int16_t first = 0, count = 0;
  const int32_t dl = (aTo.left - aFrom.left) / aSteps, dt = (aTo.top - aFrom.top) / aSteps,
                dr = (aTo.right - aFrom.right) / aSteps, db = (aTo.bottom - aFrom.bottom) / aSteps;
  for (int32_t i = 0; i <= aSteps; ++i) {
    if (count == trail) {
      Gr_XOR_Pat_Frame_Rect(shown[first], 2);
      first = int16_t((first + 1) % kMaxTrail);
      --count;
    }
    Rect r{TbxdragWin_S16(aFrom.left + i * dl), TbxdragWin_S16(aFrom.top + i * dt), TbxdragWin_S16(aFrom.right + i * dr), TbxdragWin_S16(aFrom.bottom + i * db)};
    Gr_XOR_Pat_Frame_Rect(r, 2);
    shown[(first + count++) % kMaxTrail] = r;
    Tbx_Wait(aTicks);
  }
  for (; count > 0; --count, first = int16_t((first + 1) % kMaxTrail)) {
    Gr_XOR_Pat_Frame_Rect(shown[first], 2);
    Tbx_Wait(aTicks);
  }
  Gr_Release_Port();
  Gr_Restore_Port(&saved);
}

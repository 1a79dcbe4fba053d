#include "rulerdraw.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "contextmenu.h"
#include "grclip.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "laygriddlg.h"
#include "look3d.h"
#include "rectpt.h"
#include "str.h"
#include "swap.h"
#include "tbxcalc.h"
#include "tbxinput.h"
#include "wnd.h"

namespace {

int16_t RulerdrawWin_S16(int32_t v) { return static_cast<int16_t>(v); }

// A line along one axis (x1 <= x2, y1 <= y2) in the port's colour: solid,
// or dotted from its first pixel. Pattern brushes keep to the context's
// origin, so the stripes are chosen by the parity of the line's start.
void Styled_Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool aDotted) {
  if (!aDotted) {
    Gr_Set_Pat(0);
    Gr_Draw_Line(x1, y1, x2, y2);
    return;
  }
  if (x1 == x2) Gr_Set_HStripe_Pat(y1);
  else Gr_Set_VStripe_Pat(x1);
  Gr_Draw_Pat_Line(x1, y1, x2, y2);
  Gr_Set_Pat(0);
}

void Draw_Ticks(const cRuler &r, bool aHorizontal) {
  Rect strip = aHorizontal ? r.Ruler_HRect() : r.Ruler_VRect();
  Gr_Set_Clip_Rect(strip, false);
  int16_t t = r.mThick;
  Gr_Set_Text_Font(0, RulerdrawWin_S16(t / 2), 0, false);
  Gr_Set_Color_Index(0);
  for (const RulerTick &k : r.Ruler_Ticks(aHorizontal, wScreenPPI)) {
    if (aHorizontal) {
      Gr_Draw_Line(k.mPos, RulerdrawWin_S16(strip.bottom - 1), k.mPos, RulerdrawWin_S16(strip.bottom - 1 - k.mLen));
    } else {
      Gr_Draw_Line(RulerdrawWin_S16(strip.right - 1), k.mPos, RulerdrawWin_S16(strip.right - 1 - k.mLen), k.mPos);
    }
    if (!k.mNumbered) continue;
    cStr n(std::to_string(k.mNumber).c_str());
    if (aHorizontal) {
      int16_t w = RulerdrawWin_S16(Str_Get_Width(&n));
      Str_Draw(&n, RulerdrawWin_S16(k.mPos - w / 2), RulerdrawWin_S16(strip.bottom - t / 4 - 2));
    } else {
      int16_t w = RulerdrawWin_S16(Str_Get_Width(&n));
      Str_Draw(&n, RulerdrawWin_S16(strip.right - t / 4 - w), RulerdrawWin_S16(k.mPos + t / 4 + t / 2 - 2));
    }
  }
  Gr_Clip_To_Port();
}

void Guide_Line(const cRuler &r, int16_t aOrient, int16_t at, Pt *a, Pt *b) {
  int16_t th = r.Ruler_Thick();
  if (aOrient == Guide_Vertical) {
    *a = {at, RulerdrawWin_S16(r.mViewRect.top + th)};
    *b = {at, RulerdrawWin_S16(r.mViewRect.bottom - 1)};
  } else {
    *a = {RulerdrawWin_S16(r.mViewRect.left + th), at};
    *b = {RulerdrawWin_S16(r.mViewRect.right - 1), at};
  }
}

void Inval_Guide(const cRuler &r, int16_t aOrient, int16_t at) {
  Pt a, b;
  Guide_Line(r, aOrient, at, &a, &b);
  Wnd_Inval_Rect(Rect{RulerdrawWin_S16(a.x - 1), RulerdrawWin_S16(a.y - 1), RulerdrawWin_S16(b.x + 2), RulerdrawWin_S16(b.y + 2)});
}

// Inverts a one-pixel line (x1 <= x2, y1 <= y2, ends included).
void Invert_Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Gr_Invert_Rect(Rect{RulerdrawWin_S16(x1), RulerdrawWin_S16(y1), RulerdrawWin_S16(x2 + 1), RulerdrawWin_S16(y2 + 1)});
}

// Inverts the cross marks of a point: in each ruler a line across it and
// an arrow head of three shorter lines either side pointing at the page.
// Each ruler's marks are clipped to its strip without the corner square,
// so no pixel is inverted twice and drawing them again removes them.
void Invert_Marks(const cRuler &r, Pt p) {
  if (!r.mShowRulers || p.x == Ruler_Nil || p.y == Ruler_Nil) return;
  const Rect h = r.Ruler_HRect(), v = r.Ruler_VRect(), c = r.Ruler_Corner();
  Gr_Set_Clip_Rect(Rect{c.right, h.top, h.right, h.bottom}, false);
  Invert_Line(p.x, h.top, p.x, h.bottom - 1);
  for (int32_t d = 1; d <= Ruler_Mark_Head; ++d)
    for (int32_t x : {p.x - d, p.x + d}) Invert_Line(x, h.bottom - 2 - 2 * Ruler_Mark_Head, x, h.bottom - 2 - 2 * d);
  Gr_Set_Clip_Rect(Rect{v.left, c.bottom, v.right, v.bottom}, false);
  Invert_Line(v.left, p.y, v.right - 1, p.y);
  for (int32_t d = 1; d <= Ruler_Mark_Head; ++d)
    for (int32_t y : {p.y - d, p.y + d}) Invert_Line(v.right - 2 - 2 * Ruler_Mark_Head, y, v.right - 2 - 2 * d, y);
  Gr_Clip_To_Port();
}

// Moves the cross marks (Nil erases them).
void Move_Marks(cRuler *r, Pt aTo) {
  if (aTo.x == r->mTrackPt.x && aTo.y == r->mTrackPt.y) return;
  Invert_Marks(*r, r->mTrackPt);
  r->mTrackPt = aTo;
  Invert_Marks(*r, aTo);
}

// Drags a line along an axis in inverting mode while the button is down,
// the cross marks following the mouse; the last position, and whether it
// ended inside the drag area.
int16_t Drag_Guide(cRuler *r, int16_t aOrient, Pt aStart, bool *aOnPage) {
  Pt p = aStart, a, b;
  int16_t at = aOrient == Guide_Vertical ? p.x : p.y;
  Guide_Line(*r, aOrient, at, &a, &b);
  Gr_XOR_Pat_Line(a.x, a.y, b.x, b.y, 1, 0);
  Ruler_Track(r, p);
  while (Mouse_Still_Down()) {
    Mouse_Get_Pos(&p);
    int16_t now = aOrient == Guide_Vertical ? p.x : p.y;
    if (now != at) {
      Gr_XOR_Pat_Line(a.x, a.y, b.x, b.y, 1, 0);
      at = now;
      Guide_Line(*r, aOrient, at, &a, &b);
      Gr_XOR_Pat_Line(a.x, a.y, b.x, b.y, 1, 0);
    }
    Ruler_Track(r, p);
    Tbx_Wait(1);
  }
  Gr_XOR_Pat_Line(a.x, a.y, b.x, b.y, 1, 0);
  *aOnPage = Pt_In_Rect(p, r->mDragRect);
  return at;
}

// The zero point a corner press would set at a point: snapped to the
// guides, then to the grid when there is one.
Pt Snap_Zero(const cRuler &r, Pt p) {
  Pt s{r.Ruler_Snap(p, 1), r.Ruler_Snap(p, 2)};
  if (r.mGrid) s = {r.mGrid->LayGrid_Snap(s, Grid_Axis_X), r.mGrid->LayGrid_Snap(s, Grid_Axis_Y)};
  return s;
}

// The cross-hair of a corner press: a line down and a line across the
// view from the rulers' inner edges, in inverting mode.
void Invert_Cross_Hair(const cRuler &r, Pt p) {
  const int16_t th = r.Ruler_Thick();
  const Rect &w = r.mViewRect;
  Gr_Set_Clip_Rect(Rect{RulerdrawWin_S16(w.left + th), RulerdrawWin_S16(w.top + th), w.right, w.bottom}, false);
  Gr_XOR_Pat_Line(p.x, RulerdrawWin_S16(w.top + th), p.x, RulerdrawWin_S16(w.bottom - 1), 1, 0);
  Gr_XOR_Pat_Line(RulerdrawWin_S16(w.left + th), p.y, RulerdrawWin_S16(w.right - 1), p.y, 1, 0);
  Gr_Clip_To_Port();
}

// Tracks the cross-hair of a corner press while the button is held, the
// point snapped and the cross marks following it; the last snapped point
// and whether it lies in the view area.
bool Track_Zero(cRuler *r, Pt p, Pt *aOut) {
  Pt s = Snap_Zero(*r, p), was = s;
  bool in = Pt_In_Rect(p, r->mViewRect);
  if (in) Invert_Cross_Hair(*r, s);
  Move_Marks(r, in ? s : Pt{Ruler_Nil, Ruler_Nil});
  while (Mouse_Still_Down()) {
    Mouse_Get_Pos(&p);
    s = Snap_Zero(*r, p);
    bool now = Pt_In_Rect(p, r->mViewRect);
    if (now != in || s.x != was.x || s.y != was.y) {
      if (in) Invert_Cross_Hair(*r, was);
      if (now) Invert_Cross_Hair(*r, s);
      Move_Marks(r, now ? s : Pt{Ruler_Nil, Ruler_Nil});
      in = now;
      was = s;
    }
    Tbx_Wait(1);
  }
  if (in) Invert_Cross_Hair(*r, was);
  *aOut = was;
  return in;
}

// The part of the ruler the last press fell on: a double click counts only
// when both presses fell on the same part.
int16_t gLastPressPart = RulerPart_None;

// Whether this press completes a double click on the same part; the frame
// has counted the clicks when the press arrived.
bool Is_Double_Click(int16_t aPart) {
  bool twice = wClickCount >= 2 && gLastPressPart == aPart;
  gLastPressPart = aPart;
  return twice;
}

}  // namespace

void Ruler_Draw(const cRuler &r) {
  if (!r.mShowRulers) return;
  Gr_Pen_Normal();
  Gr_Set_Clip_Rect(r.mViewRect, false);
  Gr_Set_Color(Look3D_Get_RoleColor(8));
  Gr_Paint_Rect(r.Ruler_HRect());
  Gr_Paint_Rect(r.Ruler_VRect());
  Gr_Set_Color_Index(0);
  Rect h = r.Ruler_HRect(), v = r.Ruler_VRect();
  Gr_Draw_Line(h.left, RulerdrawWin_S16(h.bottom - 1), RulerdrawWin_S16(h.right - 1), RulerdrawWin_S16(h.bottom - 1));
  Gr_Draw_Line(RulerdrawWin_S16(v.right - 1), v.top, RulerdrawWin_S16(v.right - 1), RulerdrawWin_S16(v.bottom - 1));
  // The zero mark: a small cross in the corner square.
  Rect c = r.Ruler_Corner();
  Pt m = Rect_Center(c);
  Gr_Draw_Line(RulerdrawWin_S16(m.x - 4), m.y, RulerdrawWin_S16(m.x + 4), m.y);
  Gr_Draw_Line(m.x, RulerdrawWin_S16(m.y - 4), m.x, RulerdrawWin_S16(m.y + 4));
  Draw_Ticks(r, true);
  Draw_Ticks(r, false);
  Invert_Marks(r, r.mTrackPt);
  Gr_Clip_To_Port();
}

void Ruler_Track(cRuler *r, Pt p) {
  const bool on = r->mShowRulers && r->Ruler_Part_At(p) == RulerPart_Page;
  Move_Marks(r, on ? p : Pt{Ruler_Nil, Ruler_Nil});
}

void Ruler_Show(cRuler *r, bool aShow, bool aRedraw, cWnd *aWnd) {
  if (aWnd) aWnd->Wnd_Set_Port();
  Move_Marks(r, Pt{Ruler_Nil, Ruler_Nil});
  r->mShowRulers = aShow ? 1 : 0;
  if (!aWnd) return;
  if (aRedraw) Wnd_Inval_Rect(r->mViewRect);
  aWnd->Wnd_Layout();
}

void Ruler_Draw_Guides(const cRuler &r) {
  if (!r.mShowGuides) return;
  Gr_Clip_To_Port();
  Gr_Pen_Normal();
  Gr_Set_Color_Index(static_cast<int32_t>(r.mGuideColor));
  for (const RulerGuide &g : r.mGuides) {
    if (g.mPos == 0) continue;
    Pt a, b;
    Guide_Line(r, g.mOrient, r.Ruler_Guide_Window_Pos(g), &a, &b);
    Styled_Line(a.x, a.y, b.x, b.y, r.mGuidePat != 0);
  }
  Gr_Pen_Normal();
}

void Ruler_Inval_Guides(const cRuler &r) {
  for (const RulerGuide &g : r.mGuides) Inval_Guide(r, g.mOrient, r.Ruler_Guide_Window_Pos(g));
}

void Ruler_Clear_Guides(cRuler *r) {
  Ruler_Inval_Guides(*r);
  r->Ruler_Clear_Guides();
}

void LayGrid_Draw(const cLayGrid &g) {
  Gr_Pen_Normal();
  Gr_Set_Clip_Rect(g.mClipRect, false);
  const Rect &p = g.mPageRect;
  Gr_Set_Color_Index(static_cast<int32_t>(g.mHColor));
  for (int16_t y : g.LayGrid_Lines(false)) Styled_Line(RulerdrawWin_S16(p.left + 1), y, RulerdrawWin_S16(p.right - 1), y, g.mHPat != 0);
  Gr_Pen_Normal();
  Gr_Set_Color_Index(static_cast<int32_t>(g.mVColor));
  for (int16_t x : g.LayGrid_Lines(true)) Styled_Line(x, RulerdrawWin_S16(p.top + 1), x, RulerdrawWin_S16(p.bottom - 1), g.mVPat != 0);
  Gr_Pen_Normal();
  Gr_Clip_To_Port();
}

bool Ruler_Click(cRuler *r, Pt p) {
  const int16_t part = r->Ruler_Part_At(p);
  const bool twice = Is_Double_Click(part);
  switch (part) {
    case RulerPart_Corner: {
      if (twice) {
        if (r->Ruler_Set_Zero(Ruler_Nil, Ruler_Nil)) Wnd_Inval_Rect(r->mViewRect);
        return true;
      }
      Pt s;
      if (Track_Zero(r, p, &s) && r->Ruler_Set_Zero(RulerdrawWin_S16(s.x - r->mOrgX), RulerdrawWin_S16(s.y - r->mOrgY)))
        Wnd_Inval_Rect(r->mViewRect);
      return true;
    }
    case RulerPart_HRuler:
    case RulerPart_VRuler: {
      if (!r->mShowGuides) return true;
      if (twice) {
        Ruler_Show_Properties(r, dynamic_cast<cWnd *>(GrPort.mOwner));
        return true;
      }
      int16_t orient = part == RulerPart_HRuler ? Guide_Horizontal : Guide_Vertical;
      if (Mouse_Wait_Drag(p, 5, NilLong) <= 0) return true;
      bool onPage = false;
      int16_t at = Drag_Guide(r, orient, p, &onPage);
      Pt end = orient == Guide_Vertical ? Pt{at, p.y} : Pt{p.x, at};
      if (onPage) {
        end = orient == Guide_Vertical ? Pt{at, r->mDragRect.top} : Pt{r->mDragRect.left, at};
        if (r->Ruler_Drop_Guide(orient, end)) Inval_Guide(*r, orient, at);
      }
      return true;
    }
    case RulerPart_Page: {
      int32_t i = r->Ruler_Guide_At(p);
      if (i < 0) return false;
      RulerGuide g = r->mGuides[static_cast<size_t>(i)];
      r->mGuides.erase(r->mGuides.begin() + i);
      Inval_Guide(*r, g.mOrient, r->Ruler_Guide_Window_Pos(g));
      Wnd_Update_All();
      bool onPage = false;
      int16_t at = Drag_Guide(r, g.mOrient, p, &onPage);
      if (onPage) {
        Pt end = g.mOrient == Guide_Vertical ? Pt{at, r->mDragRect.top} : Pt{r->mDragRect.left, at};
        if (r->Ruler_Drop_Guide(g.mOrient, end)) Inval_Guide(*r, g.mOrient, at);
      }
      return false;
    }
    default: return false;
  }
}

int16_t Ruler_Show_Properties(cRuler *r, cWnd *aWnd) {
  if (!r->mGrid) return 0;
  return LayGrid_Show_Dialog(aWnd, r, r->mGrid, GridDlg_Page_Rulers);
}

void Ruler_Do_Menu_Item(cRuler *r, int16_t aItem, cWnd *aWnd) {
  switch (aItem) {
    case RulerMenu_Hide: Ruler_Show(r, false, true, aWnd); break;
    case RulerMenu_Inches:
    case RulerMenu_Cm:
    case RulerMenu_Pixels:
      r->Ruler_Set_Units(aItem == RulerMenu_Inches ? Units_Inches : aItem == RulerMenu_Cm ? Units_Cm : Units_Pixels);
      if (aWnd) {
        aWnd->Wnd_Set_Port();
        Wnd_Inval_Rect(r->Ruler_HRect());
        Wnd_Inval_Rect(r->Ruler_VRect());
      }
      break;
    case RulerMenu_Lock: r->mLockGuides = r->mLockGuides ? 0 : 1; break;
    case RulerMenu_Properties: Ruler_Show_Properties(r, aWnd); break;
    default: break;
  }
}

bool Ruler_Context_Click(cRuler *r, Pt p, cWnd *aWnd) {
  int16_t part = r->Ruler_Part_At(p);
  if (part != RulerPart_HRuler && part != RulerPart_VRuler && part != RulerPart_Corner) return false;
  c_ContextMenu menu;
  menu.ContextMenu_Build_From_ResID(RulerMenu_ResID, 0);
  menu.ContextMenu_Check_Item(0, RulerMenu_Inches, r->mUnits == Units_Inches);
  menu.ContextMenu_Check_Item(0, RulerMenu_Cm, r->mUnits == Units_Cm);
  menu.ContextMenu_Check_Item(0, RulerMenu_Pixels, r->mUnits == Units_Pixels);
  menu.ContextMenu_Check_Item(0, RulerMenu_Lock, r->mLockGuides != 0);
  POINT at{p.x, p.y};
  int16_t item = menu.ContextMenu_Track(&at, aWnd ? aWnd->mHWnd : nullptr);
  if (item > 0) Ruler_Do_Menu_Item(r, item, aWnd);
  return true;
}

void Ruler_Draw_Example(const cRuler &r, const Rect &aBox) {
  if (!r.mShowGuides) return;
  Rect in = aBox;
  Rect_Inset(&in, 5, 5);
  Gr_Pen_Normal();
  Gr_Set_Clip_Rect(in, false);
  Gr_Set_Color_Index(static_cast<int32_t>(r.mGuideColor));
  int16_t x = RulerdrawWin_S16(in.left + 10), y = RulerdrawWin_S16(in.top + 10);
  Styled_Line(x, in.top, x, RulerdrawWin_S16(in.bottom - 1), r.mGuidePat != 0);
  Styled_Line(in.left, y, RulerdrawWin_S16(in.right - 1), y, r.mGuidePat != 0);
  Gr_Pen_Normal();
  Gr_Clip_To_Port();
}

void LayGrid_Draw_Example(const cLayGrid &g, const Rect &aBox) {
  Rect in = aBox;
  Rect_Inset(&in, 5, 5);
  Gr_Pen_Normal();
  Gr_Set_Clip_Rect(in, false);
  Pt c = Rect_Center(in);
  if (g.mShowV) {
    int16_t d = RulerdrawWin_S16(std::min<int32_t>(std::max<int16_t>(g.mVInc, 0) / 8, (in.right - in.left) / 2));
    Gr_Set_Color_Index(static_cast<int32_t>(g.mVColor));
    for (int16_t x : {RulerdrawWin_S16(c.x - d), RulerdrawWin_S16(c.x + d)}) Styled_Line(x, in.top, x, RulerdrawWin_S16(in.bottom - 1), g.mVPat != 0);
  }
  if (g.mShowH) {
    int16_t d = RulerdrawWin_S16(std::min<int32_t>(std::max<int16_t>(g.mHInc, 0) / 8, (in.bottom - in.top) / 2));
    Gr_Set_Color_Index(static_cast<int32_t>(g.mHColor));
    for (int16_t y : {RulerdrawWin_S16(c.y - d), RulerdrawWin_S16(c.y + d)}) Styled_Line(in.left, y, RulerdrawWin_S16(in.right - 1), y, g.mHPat != 0);
  }
  Gr_Pen_Normal();
  Gr_Clip_To_Port();
}

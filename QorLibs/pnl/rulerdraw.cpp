#include "rulerdraw.h"

#include <windows.h>

#include <string>

#include "grclip.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "rectpt.h"
#include "str.h"
#include "swap.h"
#include "tbxinput.h"
#include "wnd.h"

namespace {

int16_t S16(int32_t v) { return static_cast<int16_t>(v); }

void Draw_Ticks(const cRuler &r, bool aHorizontal) {
  Rect strip = aHorizontal ? r.Ruler_HRect() : r.Ruler_VRect();
  Gr_Set_Clip_Rect(strip, false);
  int16_t t = r.mThick;
  Gr_Set_Text_Font(0, S16(t / 2), 0, false);
  Gr_Set_Color_Index(0);
  for (const RulerTick &k : r.Ruler_Ticks(aHorizontal, wScreenPPI)) {
    if (aHorizontal) {
      Gr_Draw_Line(k.mPos, S16(strip.bottom - 1), k.mPos, S16(strip.bottom - 1 - k.mLen));
    } else {
      Gr_Draw_Line(S16(strip.right - 1), k.mPos, S16(strip.right - 1 - k.mLen), k.mPos);
    }
    if (!k.mNumbered) continue;
    cStr n(std::to_string(k.mNumber).c_str());
    if (aHorizontal) {
      int16_t w = S16(Str_Get_Width(&n));
      Str_Draw(&n, S16(k.mPos - w / 2), S16(strip.bottom - t / 4 - 2));
    } else {
      int16_t w = S16(Str_Get_Width(&n));
      Str_Draw(&n, S16(strip.right - t / 4 - w), S16(k.mPos + t / 4 + t / 2 - 2));
    }
  }
  Gr_Clip_To_Port();
}

void Guide_Line(const cRuler &r, int16_t aOrient, int16_t at, Pt *a, Pt *b) {
  int16_t th = r.Ruler_Thick();
  if (aOrient == Guide_Vertical) {
    *a = {at, S16(r.mViewRect.top + th)};
    *b = {at, S16(r.mViewRect.bottom - 1)};
  } else {
    *a = {S16(r.mViewRect.left + th), at};
    *b = {S16(r.mViewRect.right - 1), at};
  }
}

void Inval_Guide(const cRuler &r, int16_t aOrient, int16_t at) {
  Pt a, b;
  Guide_Line(r, aOrient, at, &a, &b);
  Wnd_Inval_Rect(Rect{S16(a.x - 1), S16(a.y - 1), S16(b.x + 2), S16(b.y + 2)});
}

// Drags a line along an axis in inverting mode while the button is down;
// the last position, and whether it ended inside the drag area.
int16_t Drag_Guide(const cRuler &r, int16_t aOrient, Pt aStart, bool *aOnPage) {
  Pt p = aStart, a, b;
  int16_t at = aOrient == Guide_Vertical ? p.x : p.y;
  Guide_Line(r, aOrient, at, &a, &b);
  Gr_XOR_Pat_Line(a.x, a.y, b.x, b.y, 1, 0);
  while (Mouse_Still_Down()) {
    Mouse_Get_Pos(&p);
    int16_t now = aOrient == Guide_Vertical ? p.x : p.y;
    if (now != at) {
      Gr_XOR_Pat_Line(a.x, a.y, b.x, b.y, 1, 0);
      at = now;
      Guide_Line(r, aOrient, at, &a, &b);
      Gr_XOR_Pat_Line(a.x, a.y, b.x, b.y, 1, 0);
    }
    Tbx_Wait(1);
  }
  Gr_XOR_Pat_Line(a.x, a.y, b.x, b.y, 1, 0);
  *aOnPage = Pt_In_Rect(p, r.mDragRect);
  return at;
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
  Gr_Draw_Line(h.left, S16(h.bottom - 1), S16(h.right - 1), S16(h.bottom - 1));
  Gr_Draw_Line(S16(v.right - 1), v.top, S16(v.right - 1), S16(v.bottom - 1));
  // The zero mark: a small cross in the corner square.
  Rect c = r.Ruler_Corner();
  Pt m = Rect_Center(c);
  Gr_Draw_Line(S16(m.x - 4), m.y, S16(m.x + 4), m.y);
  Gr_Draw_Line(m.x, S16(m.y - 4), m.x, S16(m.y + 4));
  Draw_Ticks(r, true);
  Draw_Ticks(r, false);
  Gr_Clip_To_Port();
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
    if (r.mGuidePat) Gr_Set_Pat(g.mOrient == Guide_Vertical ? 501 : 502);
    Gr_Draw_Line(a.x, a.y, b.x, b.y);
  }
  Gr_Pen_Normal();
}

void LayGrid_Draw(const cLayGrid &g) {
  Gr_Pen_Normal();
  Gr_Set_Clip_Rect(g.mClipRect, false);
  const Rect &p = g.mPageRect;
  Gr_Set_Color_Index(static_cast<int32_t>(g.mHColor));
  for (int16_t y : g.LayGrid_Lines(false)) {
    if (g.mHPat) Gr_Set_HStripe_Pat(y);
    Gr_Draw_Line(S16(p.left + 1), y, S16(p.right - 1), y);
  }
  Gr_Pen_Normal();
  Gr_Set_Color_Index(static_cast<int32_t>(g.mVColor));
  for (int16_t x : g.LayGrid_Lines(true)) {
    if (g.mVPat) Gr_Set_VStripe_Pat(x);
    Gr_Draw_Line(x, S16(p.top + 1), x, S16(p.bottom - 1));
  }
  Gr_Pen_Normal();
  Gr_Clip_To_Port();
}

bool Ruler_Click(cRuler *r, Pt p) {
  switch (r->Ruler_Part_At(p)) {
    case RulerPart_Corner: {
      if (Mouse_Click_Count() >= 2) {
        if (r->Ruler_Set_Zero(Ruler_Nil, Ruler_Nil)) Wnd_Inval_Rect(r->mViewRect);
        return true;
      }
      while (Mouse_Still_Down()) {
        Mouse_Get_Pos(&p);
        Tbx_Wait(1);
      }
      if (Pt_In_Rect(p, r->mViewRect)) {
        Pt s{r->Ruler_Snap(p, 1), r->Ruler_Snap(p, 2)};
        if (r->mGrid) s = {r->mGrid->LayGrid_Snap(s, Grid_Axis_X), r->mGrid->LayGrid_Snap(s, Grid_Axis_Y)};
        if (r->Ruler_Set_Zero(S16(s.x - r->mOrgX), S16(s.y - r->mOrgY))) Wnd_Inval_Rect(r->mViewRect);
      }
      return true;
    }
    case RulerPart_HRuler:
    case RulerPart_VRuler: {
      if (!r->mShowGuides) return true;
      int16_t orient = r->Ruler_Part_At(p) == RulerPart_HRuler ? Guide_Horizontal : Guide_Vertical;
      if (Mouse_Wait_Drag(p, 5, NilLong) <= 0) return true;
      bool onPage = false;
      int16_t at = Drag_Guide(*r, orient, p, &onPage);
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
      int16_t at = Drag_Guide(*r, g.mOrient, p, &onPage);
      if (onPage) {
        Pt end = g.mOrient == Guide_Vertical ? Pt{at, r->mDragRect.top} : Pt{r->mDragRect.left, at};
        if (r->Ruler_Drop_Guide(g.mOrient, end)) Inval_Guide(*r, g.mOrient, at);
      }
      return false;
    }
    default: return false;
  }
}

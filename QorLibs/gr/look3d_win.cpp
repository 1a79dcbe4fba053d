// The three-dimensional look: its state, colour roles and primitives.
#include "look3d.h"

#include "grclip.h"
#include "grgeom.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "rectpt.h"

Look3DState wLook3D = {};

namespace {
bool Colour() { return wLook3D.mMode == 1; }

uint32_t Sys_Color(int16_t aIndex) { return GetSysColor(aIndex); }

void Draw_Lines(const Look3DLines &aLines) {
  for (int16_t i = 0; i < aLines.mCount; ++i) {
    const Look3DLine &l = aLines.mLine[i];
    if (l.mInk == Look3DInk_White) Gr_Set_Color_Index(1);
    else Look3D_Set_Role(l.mInk);   // role 0 is black
    Gr_Draw_Line(l.x1, l.y1, l.x2, l.y2);
  }
}

void Black_Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Gr_Set_Color_Index(0);
  Gr_Draw_Line(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2));
}

Rect Look3dWin_Inset(Rect r, int16_t d) {
  Rect_Inset(&r, d, d);
  return r;
}
}  // namespace

COLORREF Look3D_Get_RoleColor(Look3D_Role aRole) { return Look3D_Role_RGB(aRole, Colour(), Sys_Color); }

void Look3D_Set_Role(Look3D_Role aRole) { Gr_Set_Color(Look3D_Get_RoleColor(aRole)); }

void Look3D_Setup(const Rect &, bool aEraseWithFace, bool) {
  wLook3D.mMode = 1;
  wLook3D.mColorDisplay = 1;
  wLook3D.mDepthClass = 1;
  wLook3D.mEraseWithFace = aEraseWithFace;
  wLook3D.m3D = 1;
}

void Look3D_Setup_CurPort(bool aEraseWithFace) { Look3D_Setup(GrPort.mPortRect, aEraseWithFace, false); }

void Look3D_Erase_Rect(const Rect &aRect) {
  if (wLook3D.mEraseWithFace && Colour()) {
    Look3D_Set_Role(Look3DRole_Face);
    Gr_Set_Pat(0);
    Gr_Paint_Rect(aRect);
  } else {
    Gr_Erase_Rect(aRect);
  }
}

void Look3D_Erase_Inset(const Rect &aRect, int16_t dx, int16_t dy) {
  Rect r = aRect;
  Rect_Inset(&r, dx, dy);
  Look3D_Erase_Rect(r);
}

void Look3D_Draw_Inset_Box(Rect *aRect, bool aShrink, bool aClip) {
  Gr_Pen_Normal();
  Gr_Erase_Rect(*aRect);
  if (!Colour()) {
    Gr_Frame_Rect(*aRect);
  } else {
    Look3DLines lines;
    Look3D_Inset_Box_Lines(*aRect, &lines);
    Draw_Lines(lines);
  }
  if (aShrink) Rect_Inset(aRect, 2, 2);
  if (aClip) Gr_Set_Clip_Rect(*aRect, false);
}

void Look3D_Draw_Sunken_Bevel(const Rect &aRect, bool aInset, bool aErase) {
  if (!Colour()) return;
  const Rect r = aInset ? Look3dWin_Inset(aRect, 1) : aRect;
  Gr_Pen_Normal();
  if (aErase) Look3D_Erase_Rect(r);
  Look3DLines lines;
  Look3D_Sunken_Bevel_Lines(r, &lines);
  Draw_Lines(lines);
}

void Look3D_Draw_Sunken_Edge(const Rect &aRect, Look3D_Role aFillRole) {
  Gr_Pen_Normal();
  if (aFillRole != 0) {
    Look3D_Set_Role(aFillRole);
    Gr_Paint_Rect(aRect);
  }
  Look3DLines lines;
  Look3D_Sunken_Edge_Lines(aRect, Colour(), &lines);
  Draw_Lines(lines);
}

void Look3D_Draw_Button_Face(const Rect &aRect, int16_t aWidth, bool aPressed) {
  Gr_Pen_Normal();
  Look3D_Set_Role(Look3DRole_FaceBack);
  Gr_Paint_Rect(Look3D_Button_Face_Fill(aRect, aWidth, aPressed));
  Look3DLines lines;
  Look3D_Button_Face_Lines(aRect, aWidth, aPressed, &lines);
  Draw_Lines(lines);
}

void Look3D_Draw_Framed_Button(const Rect &aRect, int16_t aWidth, bool aPressed) {
  Gr_Pen_Normal();
  Gr_Frame_Rect(aRect);
  Look3D_Draw_Button_Face(aRect, aWidth, aPressed);
}

void Look3D_Draw_Shadowed_Button(const Rect &aRect, bool aPressed) {
  Gr_Pen_Normal();
  const int32_t L = aRect.left, T = aRect.top, R = aRect.right, B = aRect.bottom;
  Black_Line(L + 1, B - 1, R - 1, B - 1);
  Black_Line(R - 1, T + 1, R - 1, B - 1);
  Look3D_Draw_Button_Face(aRect, 1, aPressed);
}

void Look3D_Scroll_Pixels(const Rect &aRect, int16_t dx, int16_t dy) {
  if (!GrPort.mDC || Rect_Is_Empty(aRect)) return;
  RECT rc{aRect.left, aRect.top, aRect.right, aRect.bottom};
  ScrollDC(GrPort.mDC, dx, dy, &rc, &rc, nullptr, nullptr);
}

void Look3D_Draw_Button_Press(const Rect &aRect, int16_t aWidth, bool aPressed) {
  Gr_Pen_Normal();
  Look3D_Scroll_Pixels(Look3dWin_Inset(aRect, 1), aPressed ? 1 : -1, aPressed ? 1 : -1);
  Look3DLines lines;
  Look3D_Button_Press_Lines(aRect, aWidth, aPressed, &lines);
  Draw_Lines(lines);
}

void Look3D_Draw_Round_Button(const Rect &aRect) {
  Gr_Pen_Normal();
  if (!Colour()) {
    Gr_Set_Color_Index(1);
    Gr_Paint_RoundRect(aRect, 8);
    Gr_Set_Color_Index(0);
  }
  Gr_Frame_RoundRect(aRect, 8);
  if (!Colour()) return;
  Look3D_Set_Role(Look3DRole_FaceBack);
  Gr_Paint_Rect(Look3dWin_Inset(aRect, 2));
  Look3DLines lines;
  Look3D_Round_Button_Lines(aRect, &lines);
  Draw_Lines(lines);
}

void Look3D_Draw_Round_Button_Press(const Rect &aRect, bool aPressed) {
  if (!Colour()) return;
  Gr_Pen_Normal();
  Look3D_Scroll_Pixels(Look3dWin_Inset(aRect, 2), aPressed ? 1 : -1, aPressed ? 1 : -1);
  Look3DLines lines;
  Look3D_Round_Press_Lines(aRect, aPressed, &lines);
  Draw_Lines(lines);
}

void Look3D_Draw_Arrow(const Rect &aRect, int16_t aDirection) {
  Pt p[4];
  if (!Look3D_Arrow_Points(aRect, aDirection, p)) return;
  Hdl poly = Gr_Open_Poly(p[0]);
  for (int i = 1; i < 4; ++i) poly = Gr_Add_Poly_Point(poly, p[i]);
  Gr_Close_Poly(poly);
  if (Gr_Poly_Count(poly) == 4) {
    Gr_Paint_Poly(poly);
    Gr_Frame_Poly(poly);
  }
  Gr_Dispose_Poly(poly);
}

void Look3D_Draw_Check_Mark(int16_t x, int16_t y) {
  Gr_Pen_Normal();
  Look3DStroke s[7];
  const int16_t n = Look3D_Check_Strokes(x, y, wLook3D.mDepthClass == 1, s);
  for (int16_t i = 0; i < n; ++i) Gr_Draw_Line(s[i].x1, s[i].y1, s[i].x2, s[i].y2);
}

void Look3D_Draw_Etched_Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  Gr_Pen_Normal();
  Look3DLines lines;
  Look3D_Etched_Lines(x1, y1, x2, y2, &lines);
  Draw_Lines(lines);
}

void Look3D_Frame_Rect_Incl(const Rect &aRect) {
  Gr_Pen_Normal();
  Gr_Frame_Rect(Rect{aRect.left, aRect.top, int16_t(aRect.right + 1), int16_t(aRect.bottom + 1)});
}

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

void Role_Line(Look3D_Role aRole, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Look3D_Set_Role(aRole);
  Gr_Draw_Line(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2));
}

void Black_Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Gr_Set_Color_Index(0);
  Gr_Draw_Line(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2));
}

void White_Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Gr_Set_Color_Index(1);
  Gr_Draw_Line(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2));
}

Rect Inset(Rect r, int16_t d) {
  Rect_Inset(&r, d, d);
  return r;
}

// The shadow at the bottom and right and the highlight at the top and left
// of a raised bevel, one or two pixels wide.
void Raised_Bevel(const Rect &r, int16_t aWidth, bool aPressDrawing) {
  const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
  Role_Line(Look3DRole_Shadow, L, B - 1, R - 1, B - 1);
  Role_Line(Look3DRole_Shadow, R - 1, T, R - 1, B - 1);
  if (aWidth > 1) {
    // The released press stops its inner shadow one pixel short at the corner.
    Role_Line(Look3DRole_Shadow, L + 1, B - 2, aPressDrawing ? R - 2 : R - 1, B - 2);
    Role_Line(Look3DRole_Shadow, R - 2, T + 1, R - 2, aPressDrawing ? B - 2 : B - 1);
  }
  Role_Line(Look3DRole_Hilite, L, T, R - 2, T);
  Role_Line(Look3DRole_Hilite, L, T, L, B - 2);
  if (aWidth > 1) {
    Role_Line(Look3DRole_Hilite, L, T + 1, R - 3, T + 1);
    Role_Line(Look3DRole_Hilite, L + 1, T, L + 1, B - 3);
  }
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
    const int32_t L = aRect->left, T = aRect->top, R = aRect->right, B = aRect->bottom;
    Role_Line(Look3DRole_Shadow, L, T, R - 1, T);
    Role_Line(Look3DRole_Shadow, L, T, L, B - 1);
    Look3D_Set_Role(Look3DRole_FaceBack);
    Gr_Frame_Rect(Inset(*aRect, 1));
  }
  if (aShrink) Rect_Inset(aRect, 2, 2);
  if (aClip) Gr_Set_Clip_Rect(*aRect, false);
}

void Look3D_Draw_Sunken_Bevel(const Rect &aRect, bool aInset, bool aErase) {
  if (!Colour()) return;
  const Rect r = aInset ? Inset(aRect, 1) : aRect;
  Gr_Pen_Normal();
  if (aErase) Look3D_Erase_Rect(r);
  const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
  Role_Line(Look3DRole_Shadow, L, T, R - 1, T);
  Role_Line(Look3DRole_Shadow, L, T, L, B - 1);
  Role_Line(Look3DRole_Hilite, L, B - 1, R - 1, B - 1);
  Role_Line(Look3DRole_Hilite, R - 1, T, R - 1, B - 1);
}

void Look3D_Draw_Sunken_Edge(const Rect &aRect, Look3D_Role aFillRole) {
  Gr_Pen_Normal();
  if (aFillRole != 0) {
    Look3D_Set_Role(aFillRole);
    Gr_Paint_Rect(aRect);
  }
  const bool c = Colour();
  const int32_t L = aRect.left, T = aRect.top, r = aRect.right - 1, b = aRect.bottom - 1;
  const Look3D_Role inner1 = c ? Look3DRole_DkShadow : 0, outer1 = c ? Look3DRole_Shadow : Look3DRole_Window;
  const Look3D_Role inner2 = c ? Look3DRole_Light : 0, outer2 = c ? Look3DRole_Hilite : Look3DRole_Window;
  // Role 0 is black.
  Role_Line(inner1, L + 1, T + 1, L + 1, b - 2);
  Role_Line(inner1, L + 2, T + 1, r - 2, T + 1);
  Role_Line(outer1, L, T, L, b - 1);
  Role_Line(outer1, L + 1, T, r - 1, T);
  Role_Line(inner2, L + 1, b - 1, r - 1, b - 1);
  Role_Line(inner2, r - 1, T + 1, r - 1, b - 2);
  Role_Line(outer2, r, T, r, b);
  Role_Line(outer2, L, b, r - 1, b);
}

void Look3D_Draw_Button_Face(const Rect &aRect, int16_t aWidth, bool aPressed) {
  Gr_Pen_Normal();
  Look3D_Set_Role(Look3DRole_FaceBack);
  Gr_Paint_Rect(Inset(aRect, aPressed ? 1 : int16_t(aWidth + 1)));
  const Rect r = Inset(aRect, 1);
  if (aPressed) {
    Role_Line(Look3DRole_Shadow, r.left, r.top, r.right - 1, r.top);
    Role_Line(Look3DRole_Shadow, r.left, r.top, r.left, r.bottom - 1);
  } else {
    Raised_Bevel(r, aWidth, false);
  }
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
  const Rect r = Inset(aRect, 1);
  Look3D_Scroll_Pixels(r, aPressed ? 1 : -1, aPressed ? 1 : -1);
  const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
  if (!aPressed) {
    Raised_Bevel(r, aWidth, true);
    return;
  }
  Role_Line(Look3DRole_Shadow, L, T, R - 1, T);
  Role_Line(Look3DRole_Shadow, L, T, L, B - 1);
  Role_Line(Look3DRole_FaceBack, L + 1, T + 1, R - 1, T + 1);
  Role_Line(Look3DRole_FaceBack, L + 1, T + 1, L + 1, B - 1);
  if (aWidth > 1) {
    Role_Line(Look3DRole_FaceBack, L + 2, T + 2, R - 1, T + 2);
    Role_Line(Look3DRole_FaceBack, L + 2, T + 2, L + 2, B - 1);
    Role_Line(Look3DRole_FaceBack, R - 1, T + 1, R - 1, B - 1);
    Role_Line(Look3DRole_FaceBack, L + 1, B - 1, R - 1, B - 1);
  }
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
  const Rect r = Inset(aRect, 1);
  const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
  Look3D_Set_Role(Look3DRole_FaceBack);
  Gr_Paint_Rect(Inset(r, 1));
  Role_Line(Look3DRole_Shadow, L + 2, B - 1, R - 3, B - 1);
  Role_Line(Look3DRole_Shadow, R - 1, T + 2, R - 1, B - 3);
  White_Line(L + 2, T, R - 3, T);
  White_Line(L, T + 2, L, B - 3);
}

void Look3D_Draw_Round_Button_Press(const Rect &aRect, bool aPressed) {
  if (!Colour()) return;
  Gr_Pen_Normal();
  Look3D_Scroll_Pixels(Inset(aRect, 2), aPressed ? 1 : -1, aPressed ? 1 : -1);
  const Rect r = Inset(aRect, 1);
  const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
  if (aPressed) {
    Role_Line(Look3DRole_Shadow, L + 2, T, R - 3, T);
    Role_Line(Look3DRole_Shadow, L, T + 2, L, B - 3);
    Role_Line(Look3DRole_FaceBack, L + 1, T + 1, R - 2, T + 1);
    Role_Line(Look3DRole_FaceBack, L + 1, T + 1, L + 1, B - 2);
    Role_Line(Look3DRole_FaceBack, L + 2, B - 1, R - 3, B - 1);
    Role_Line(Look3DRole_FaceBack, R - 1, T + 2, R - 1, B - 3);
    return;
  }
  Role_Line(Look3DRole_FaceBack, L + 1, B - 2, R - 2, B - 2);
  Role_Line(Look3DRole_FaceBack, R - 2, T + 1, R - 2, B - 2);
  Role_Line(Look3DRole_Shadow, L + 2, B - 1, R - 3, B - 1);
  Role_Line(Look3DRole_Shadow, R - 1, T + 2, R - 1, B - 3);
  White_Line(L + 2, T, R - 3, T);
  White_Line(L, T + 2, L, B - 3);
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
  Role_Line(Look3DRole_Shadow, x1, y1, x2, y2);
  Role_Line(Look3DRole_Hilite, x1, y1 + 1, x2, y2 + 1);
}

void Look3D_Frame_Rect_Incl(const Rect &aRect) {
  Gr_Pen_Normal();
  Gr_Frame_Rect(Rect{aRect.left, aRect.top, int16_t(aRect.right + 1), int16_t(aRect.bottom + 1)});
}

// Faces of control-panel items drawn on the current port.
#include "faces.h"

#include "grbitmap.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "rectpt.h"
#include "tbxinput.h"
#include "te.h"
#include "teinfo.h"

namespace {
Rect FacesWin_Inset(const Rect &r, int16_t dx, int16_t dy) {
  return Rect{static_cast<int16_t>(r.left + dx), static_cast<int16_t>(r.top + dy), static_cast<int16_t>(r.right - dx),
              static_cast<int16_t>(r.bottom - dy)};
}
bool Colour() { return wLook3D.mMode != 0; }
bool Has_Text(const cStr *aText) { return aText && aText->mLen > 0; }

void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { Gr_Draw_Line(x1, y1, x2, y2); }

// A wrapped text block laid out by a temporary editor and drawn at once.
// An item without a string keeps no font: a text a subclass supplies for it
// takes the panels' usual one.
int16_t Font_Of(const FaceItem &aItem) { return aItem.I16(CtlOff_Size) > 0 ? aItem.I16(CtlOff_Font) : 12; }
int16_t Size_Of(const FaceItem &aItem) { return aItem.I16(CtlOff_Size) > 0 ? aItem.I16(CtlOff_Size) : 9; }

void Draw_Block(const FaceItem &aItem, const cStr *aText, const Rect &aDest, const Rect &aView, int16_t aAlign,
                int16_t aMargin, int16_t aInset, int16_t aAbove, int16_t aBelow, bool aCentre) {
  TInfo t = TInfo_Make(static_cast<int16_t>(-Font_Of(aItem)), Size_Of(aItem),
                       static_cast<int8_t>(aItem.mRec[CtlOff_Style]), aAlign, NilLong, 0);
  EInfo e = EInfo_Make(t, aMargin, aInset, aAbove, aBelow, true, false, TE_Screen_Measure());
  TE_Draw_Text(t, e, aDest, aView, aText, aCentre);
}
}  // namespace

// ---- labels ----

void Label_Select_Font(const FaceItem &aItem) {
  Gr_Set_Text_Font(static_cast<int16_t>(-Font_Of(aItem)), Size_Of(aItem), aItem.mRec[CtlOff_Style], false);
}

void Label_Center(FaceItem &aItem, const cStr *aText, CPanItems *aItems) {
  Label_Select_Font(aItem);
  Rect r = aItem.R();
  int32_t w = Has_Text(aText) ? Str_Get_Width(aText) : 0;
  GrFontInfo fi{};
  Gr_Get_Font_Info(&fi);
  aItems->Set_I16(aItem.mRec, CtlOff_TextH, static_cast<int16_t>((r.left + r.right - w) / 2));
  aItems->Set_I16(aItem.mRec, CtlOff_TextV,
                  static_cast<int16_t>((r.top + r.bottom - (fi.mAscent + fi.mDescent)) / 2 + fi.mAscent));
}

Rect Label_Get_Rect(const FaceItem &aItem, const cStr *aText) {
  if (!Has_Text(aText)) return Rect{0, 0, 0, 0};
  Label_Select_Font(aItem);
  GrFontInfo fi{};
  Gr_Get_Font_Info(&fi);
  int16_t h = aItem.I16(CtlOff_TextH), v = aItem.I16(CtlOff_TextV);
  int16_t extra = wLook3D.m3D ? 1 : 0;
  return Rect{h, static_cast<int16_t>(v - fi.mAscent + 1), static_cast<int16_t>(h + Str_Get_Width(aText) + extra),
              static_cast<int16_t>(v + fi.mDescent + 1 + extra)};
}

void Label_Erase(const FaceItem &aItem, const cStr *aText) {
  if (Has_Text(aText)) Look3D_Erase_Rect(Label_Get_Rect(aItem, aText));
}

void Label_Draw(const FaceItem &aItem, bool aEnabled, const cStr *aText) {
  if (wLook3D.m3D) Label_Erase(aItem, aText);
  if (!Has_Text(aText)) return;
  Label_Select_Font(aItem);
  int16_t h = aItem.I16(CtlOff_TextH), v = aItem.I16(CtlOff_TextV);
  if (aEnabled) {
    Look3D_Set_Role(Look3DRole_FaceText);
    Str_Draw(aText, h, v);
    return;
  }
  if (wLook3D.m3D) {
    Look3D_Set_Role(Look3DRole_Hilite);
    Str_Draw(aText, static_cast<int16_t>(h + 1), static_cast<int16_t>(v + 1));
  }
  Look3D_Set_Role(Look3DRole_GrayText);
  Str_Draw(aText, h, v);
}

// ---- faces ----

void Face_Draw_GFrame(const FaceItem &aItem, const cStr *aText) {
  if (!aItem.Visible()) return;
  Gr_Pen_Normal();
  Rect rc = aItem.R();
  const int16_t L = rc.left, T = rc.top, r = static_cast<int16_t>(rc.right - 1), b = static_cast<int16_t>(rc.bottom - 1);
  if (!Colour()) {
    Gr_Set_Color(RGB(0, 0, 0));
    Gr_Frame_Rect(rc);
  } else {
    const bool box = b - T > 5;
    Look3D_Set_Role(Look3DRole_Shadow);
    Line(L, T, static_cast<int16_t>(r - 1), T);
    if (box) {
      Line(L, static_cast<int16_t>(T + 1), L, static_cast<int16_t>(b - 1));
      Line(static_cast<int16_t>(L + 1), static_cast<int16_t>(b - 1), static_cast<int16_t>(r - 1), static_cast<int16_t>(b - 1));
      Line(static_cast<int16_t>(r - 1), static_cast<int16_t>(T + 1), static_cast<int16_t>(r - 1), static_cast<int16_t>(b - 2));
    }
    Look3D_Set_Role(Look3DRole_Hilite);
    Line(static_cast<int16_t>(L + 1), static_cast<int16_t>(T + 1), static_cast<int16_t>(r - 2), static_cast<int16_t>(T + 1));
    if (box) {
      Line(static_cast<int16_t>(L + 1), static_cast<int16_t>(T + 2), static_cast<int16_t>(L + 1), static_cast<int16_t>(b - 2));
      Line(L, b, r, b);
      Line(r, T, r, b);
    }
  }
  if (aItem.I16(CtlOff_StrNum) != 0 && Has_Text(aText)) {
    Label_Select_Font(aItem);
    int16_t h = aItem.I16(CtlOff_TextH);
    Look3D_Erase_Rect(Rect{static_cast<int16_t>(h - 2), T, static_cast<int16_t>(h + Str_Get_Width(aText) + 2),
                           static_cast<int16_t>(T + 2)});
    Label_Draw(aItem, aItem.Enabled(), aText);
  }
}

void Face_Draw_SText(const FaceItem &aItem, const cStr *aText) {
  if (!aItem.Visible()) return;
  if (!aItem.mRec[STextOff_Wrapped]) {
    Label_Draw(aItem, aItem.Enabled(), aText);
    return;
  }
  Rect r = aItem.R();
  if (r.right <= r.left || r.bottom <= r.top) return;
  Look3D_Erase_Rect(r);
  if (!Has_Text(aText)) return;
  Look3D_Set_Role(aItem.Enabled() ? Look3DRole_FaceText : Look3DRole_GrayText);
  Rect g = FacesWin_Inset(r, -1, -1);
  Draw_Block(aItem, aText, g, g, aItem.I16(STextOff_Align), 1, 1, 0, 0, false);
}

void Face_Draw_Butt(const FaceItem &aItem, const cStr *aText) {
  if (!aItem.Visible()) return;
  Gr_Pen_Normal();
  if (wLook3D.mDepthClass >= 1) Look3D_Draw_Shadowed_Button(aItem.R(), false);
  else Look3D_Draw_Round_Button(aItem.R());
  Label_Draw(aItem, aItem.Enabled(), aText);
}

void Face_Draw_PunchB(const FaceItem &aItem, const cStr *aText) {
  if (!aItem.Visible()) return;
  Rect rc = aItem.R();
  Rect c = FacesWin_Inset(rc, 3, 3);
  const bool on = aItem.mRec[PunchBOff_Pressed] && aItem.Enabled();
  const int16_t width = aItem.mRec[PunchBOff_Narrow] ? 1 : 2;
  Gr_Pen_Normal();
  if (!Colour()) {
    Gr_Set_Color(RGB(0, 0, 0));
    Gr_Frame_Rect(rc);
    Gr_Set_Color(RGB(255, 255, 255));
    Gr_Paint_Rect(FacesWin_Inset(rc, 1, 1));
  } else {
    Look3D_Draw_Framed_Button(rc, width, on);
    if (on) c = Rect{static_cast<int16_t>(c.left + 1), static_cast<int16_t>(c.top + 1), static_cast<int16_t>(c.right + 1),
                     static_cast<int16_t>(c.bottom + 1)};
  }
  const int16_t icon = aItem.I16(PunchBOff_Icon);
  if (Has_Text(aText)) {
    // The editor erases the lines it draws: kept inside the bevel.
    Gr_Set_Clip_Rect(FacesWin_Inset(rc, static_cast<int16_t>(width + 1), static_cast<int16_t>(width + 1)), false);
    Look3D_Set_Role(aItem.Enabled() ? Look3DRole_FaceText : Look3DRole_GrayText);
    Rect dest = FacesWin_Inset(c, -2, -2), view = FacesWin_Inset(c, -1, -1);
    Draw_Block(aItem, aText, dest, view, 0, 0, 3, 1, -2, icon == 0);
    Gr_Clip_To_Port();
  }
  if (icon) {
    int16_t size = (c.right - c.left < 32 || c.bottom - c.top < 32) ? 16 : 32;
    Gr_Draw_Icon(c, Align_HCenter | Align_VCenter, size, icon);
  }
  if (!Colour() && on) Gr_Invert_Rect(FacesWin_Inset(rc, 1, 1));
}

namespace {
// The interior colour of boxes and radio buttons.
void Set_Interior(const FaceItem &aItem, bool aPressed, int16_t aState) {
  Gr_Set_Pat(0);
  if (!aItem.Enabled()) {
    Look3D_Set_Role(Colour() ? Look3DRole_FaceBack : Look3DRole_Window);
  } else if (aPressed) {
    if (Colour()) Look3D_Set_Role(Look3DRole_FaceBack);
    else Gr_Set_Color(RGB(0, 0, 0));
  } else if (aState == Check_Mixed) {
    Gr_Set_Color(RGB(0, 0, 0));
    Gr_Set_Pat(4);
  } else {
    Look3D_Set_Role(Look3DRole_Window);
  }
}
}  // namespace

void Face_Draw_Check(const FaceItem &aItem, const cStr *aText, bool aPressed) {
  if (!aItem.Visible()) return;
  Gr_Pen_Normal();
  Rect b = aItem.R(CheckOff_Box);
  Rect box{b.left, b.top, static_cast<int16_t>(b.left + 13), static_cast<int16_t>(b.top + 13)};
  const int16_t state = aItem.I16(CheckOff_State);
  Set_Interior(aItem, aPressed, state);
  Gr_Paint_Rect(FacesWin_Inset(box, 2, 2));
  Gr_Set_Pat(0);
  Look3D_Draw_Sunken_Edge(box, 0);
  if (aItem.Enabled() && state == Check_On) {
    Gr_Set_Color(RGB(0, 0, 0));
    Look3D_Draw_Check_Mark(box.left, box.top);
  }
  if (Has_Text(aText)) Label_Draw(aItem, aItem.Enabled(), aText);
}

void Face_Draw_RButt(const FaceItem &aItem, const cStr *aText, bool aPressed) {
  if (!aItem.Visible()) return;
  Gr_Pen_Normal();
  const int16_t x = aItem.I16(RButtOff_CentreH), y = aItem.I16(RButtOff_CentreV);
  const int16_t L = static_cast<int16_t>(x - 6), T = static_cast<int16_t>(y - 6);
  const int16_t state = aItem.I16(RButtOff_State);
  Set_Interior(aItem, aPressed, state);
  Gr_Paint_Oval(FacesWin_Inset(Rect{L, T, static_cast<int16_t>(x + 5), static_cast<int16_t>(y + 5)}, 1, 1));
  Gr_Set_Pat(0);
  struct Seg {
    int8_t x1, y1, x2, y2;
  };
  static const Seg kArcs[4][6] = {
      {{8, 2, 9, 2}, {4, 1, 7, 1}, {2, 2, 3, 2}, {2, 2, 2, 3}, {1, 4, 1, 7}, {1, 7, 2, 8}},
      {{8, 1, 9, 1}, {4, 0, 7, 0}, {2, 1, 3, 1}, {1, 2, 1, 3}, {0, 4, 0, 7}, {1, 8, 1, 9}},
      {{2, 9, 3, 9}, {4, 10, 7, 10}, {8, 9, 9, 9}, {9, 8, 9, 9}, {10, 4, 10, 7}, {9, 3, 10, 4}},
      {{2, 10, 3, 10}, {4, 11, 7, 11}, {8, 10, 9, 10}, {10, 8, 10, 9}, {11, 4, 11, 7}, {10, 2, 10, 3}},
  };
  static const Look3D_Role kRoles[4] = {Look3DRole_DkShadow, Look3DRole_Shadow, Look3DRole_Light, Look3DRole_Hilite};
  for (int a = 0; a < 4; ++a) {
    if (Colour()) Look3D_Set_Role(kRoles[a]);
    else if (a == 0 || a == 2) Gr_Set_Color(RGB(0, 0, 0));
    else Look3D_Set_Role(Look3DRole_Window);
    for (const Seg &s : kArcs[a])
      Line(static_cast<int16_t>(L + s.x1), static_cast<int16_t>(T + s.y1), static_cast<int16_t>(L + s.x2),
           static_cast<int16_t>(T + s.y2));
  }
  if (aItem.Enabled() && state == Check_On) {
    Gr_Set_Color(RGB(0, 0, 0));
    static const Seg kDot[4] = {{4, 5, 4, 6}, {5, 4, 5, 7}, {6, 4, 6, 7}, {7, 5, 7, 6}};
    for (const Seg &s : kDot)
      Line(static_cast<int16_t>(L + s.x1), static_cast<int16_t>(T + s.y1), static_cast<int16_t>(L + s.x2),
           static_cast<int16_t>(T + s.y2));
  }
  if (Has_Text(aText)) Label_Draw(aItem, aItem.Enabled(), aText);
}

void Face_Show_Pressed(const FaceItem &aItem, bool aPressed) {
  switch (aItem.mRec[CtlOff_Face]) {
    case Face_Butt:
      if (wLook3D.mDepthClass >= 1) Look3D_Draw_Button_Press(aItem.R(), 1, aPressed);
      else Look3D_Draw_Round_Button_Press(aItem.R(), aPressed);
      break;
    case Face_PunchB:
      if (!Colour()) Gr_Invert_Rect(FacesWin_Inset(aItem.R(), 1, 1));
      else Look3D_Draw_Button_Press(aItem.R(), aItem.mRec[PunchBOff_Narrow] ? 1 : 2, aPressed);
      break;
    case Face_Check: Face_Draw_Check(aItem, nullptr, aPressed); break;
    case Face_RButt: Face_Draw_RButt(aItem, nullptr, aPressed); break;
    default: break;
  }
}

void Face_Erase(const FaceItem &aItem, const cStr *aText) {
  switch (aItem.mRec[CtlOff_Face]) {
    case Face_SText:
      if (aItem.mRec[STextOff_Wrapped]) Look3D_Erase_Rect(aItem.R());
      else Label_Erase(aItem, aText);
      break;
    case Face_PunchB:
    case Face_InvButt: Look3D_Erase_Rect(aItem.R()); break;
    case Face_RButt:
      Look3D_Erase_Inset(aItem.R(), 1, -1);
      Label_Erase(aItem, aText);
      break;
    default:
      Look3D_Erase_Rect(aItem.R());
      Label_Erase(aItem, aText);
      break;
  }
}

bool Face_Hit(const FaceItem &aItem, Pt aPt) { return aItem.Visible() && aItem.Enabled() && Pt_In_Rect(aPt, aItem.R()); }

bool Face_Track_Press(const FaceItem &aItem, FaceTrackProc aProc, void *aData) {
  bool pressed = true;
  Face_Show_Pressed(aItem, true);
  const Rect r = aItem.R();
  while (Mouse_Still_Down()) {
    Pt p{};
    Mouse_Get_Pos(&p);
    bool inside = Pt_In_Rect(p, r);
    if (inside != pressed) {
      pressed = inside;
      Face_Show_Pressed(aItem, pressed);
    }
    if (aProc && !aProc(pressed, aData)) break;
    if (!aProc) Tbx_Wait(1);
  }
  if (pressed) Face_Show_Pressed(aItem, false);
  return pressed;
}

// ---- edit-field arrows ----

void Arrows_Init(const FaceItem &aField, ArrowsRec *aOut) {
  Rect f = aField.R();
  const bool drop = aField.I16(ETextOff_Filter) == 5;
  aOut->mVisible = aField.mRec[CtlOff_Visible];
  aOut->mEnabled = aField.mRec[CtlOff_Enabled];
  aOut->mLayout = drop ? Arrows_Drop : Arrows_Spin;
  aOut->mRect = Rect{static_cast<int16_t>(f.right + 1), f.top, static_cast<int16_t>(f.right + 1 + (drop ? 19 : 11)),
                     static_cast<int16_t>(f.top + 19)};
  aOut->mPressed[0] = aField.mRec[ETextOff_Arrow1];
  aOut->mPressed[1] = aField.mRec[ETextOff_Arrow2];
}

bool Look3D_Get_Part_Rect(const ArrowsRec &aRec, int16_t aPart, Rect *aOut) {
  const Rect &r = aRec.mRect;
  if (aRec.mLayout == Arrows_Spin) {
    int16_t h = static_cast<int16_t>((r.bottom - r.top - 1) / 2);
    int16_t top = static_cast<int16_t>(r.top + (aPart - 1) * h);
    *aOut = Rect{r.left, top, r.right, static_cast<int16_t>(top + h + 1)};
    return true;
  }
  if (aRec.mLayout == Arrows_Drop) {
    *aOut = aPart == 1 ? r : Rect{0, 0, 0, 0};
    return true;
  }
  return false;
}

bool Arrows_Hit_Part(const ArrowsRec &aRec, Pt aPt, int16_t *aPart) {
  *aPart = 0;
  if (!aRec.mVisible || !aRec.mEnabled || !Pt_In_Rect(aPt, aRec.mRect)) return false;
  for (int16_t p = 1; p <= 2; ++p) {
    Rect r{};
    if (Look3D_Get_Part_Rect(aRec, p, &r) && Pt_In_Rect(aPt, r)) {
      *aPart = p;
      return true;
    }
  }
  return false;
}

void Arrows_Set_Pressed(ArrowsRec *aRec, bool aPressed, int16_t aPart) {
  if (aPart < 1 || aPart > 2 || (aRec->mPressed[aPart - 1] != 0) == aPressed) return;
  aRec->mPressed[aPart - 1] = aPressed ? 1 : 0;
  Rect r{};
  Look3D_Get_Part_Rect(*aRec, aPart, &r);
  if (!Colour()) Gr_Invert_Rect(FacesWin_Inset(r, 1, 1));
  else Look3D_Draw_Button_Press(r, 1, aPressed);
}

namespace {
// The step triangles: drawn as the look's arrows, the framework carrying no
// bitmaps of its own for them.
void Draw_Step_Triangle(const Rect &aPart, int16_t aPart1Or2, bool aPressed) {
  int16_t cx = static_cast<int16_t>((aPart.left + aPart.right - 5) / 2), cy = static_cast<int16_t>((aPart.top + aPart.bottom - 3) / 2);
  if (aPressed) {
    ++cx;
    ++cy;
  }
  Gr_Set_Color(RGB(0, 0, 0));
  Look3D_Draw_Arrow(Rect{cx, cy, static_cast<int16_t>(cx + 6), static_cast<int16_t>(cy + 4)}, aPart1Or2 == 1 ? 3 : 1);
}
}  // namespace

void Arrows_Draw(const ArrowsRec &aRec) {
  if (!aRec.mVisible) return;
  Gr_Pen_Normal();
  if (!aRec.mEnabled) {
    Look3D_Set_Role(Colour() ? Look3DRole_FaceBack : Look3DRole_Window);
    Gr_Paint_Rect(aRec.mRect);
    Look3D_Set_Role(Look3DRole_GrayText);
    Gr_Frame_Rect(aRec.mRect);
    return;
  }
  if (aRec.mLayout == Arrows_Drop) {
    if (Colour()) Look3D_Draw_Framed_Button(aRec.mRect, 1, aRec.mPressed[0] != 0);
    else {
      Gr_Set_Color(RGB(0, 0, 0));
      Gr_Frame_Rect(aRec.mRect);
    }
    Gr_Set_Color(RGB(0, 0, 0));
    Look3D_Draw_Arrow(FacesWin_Inset(aRec.mRect, 3, 3), 1);
    return;
  }
  for (int16_t p = 1; p <= 2; ++p) {
    Rect r{};
    Look3D_Get_Part_Rect(aRec, p, &r);
    if (Colour()) Look3D_Draw_Framed_Button(r, 1, aRec.mPressed[p - 1] != 0);
    else {
      Gr_Set_Color(RGB(0, 0, 0));
      Gr_Frame_Rect(r);
    }
    Draw_Step_Triangle(r, p, aRec.mPressed[p - 1] != 0);
  }
}

bool Arrows_Track(ArrowsRec *aRec, Pt aPt, int16_t aPart, ArrowsStepProc aProc, void *aData) {
  if (aPart == NilShort && !Arrows_Hit_Part(*aRec, aPt, &aPart)) return false;
  Arrows_Set_Pressed(aRec, true, aPart);
  Rect r{};
  Look3D_Get_Part_Rect(*aRec, aPart, &r);
  const bool spin = aRec->mLayout == Arrows_Spin;
  uint32_t delay = spin ? 500 : 0;
  // The first step comes at once, even for a click shorter than one pass.
  bool first = true;
  while (first || Mouse_Still_Down()) {
    first = false;
    uint32_t noted = GetTickCount();
    Pt p{};
    Mouse_Get_Pos(&p);
    bool inside = Pt_In_Rect(p, r);
    if (inside != (aRec->mPressed[aPart - 1] != 0)) Arrows_Set_Pressed(aRec, inside, aPart);
    if (aProc && !aProc(aRec, aPart, aData)) break;
    while (GetTickCount() - noted < delay && Mouse_Still_Down()) Tbx_Wait(1);
    if (delay == 0) Tbx_Wait(1);
    Click_Reset();
    delay = spin ? 167 : 0;
  }
  if (aRec->mPressed[aPart - 1]) {
    Arrows_Set_Pressed(aRec, false, aPart);
    return true;
  }
  return false;
}

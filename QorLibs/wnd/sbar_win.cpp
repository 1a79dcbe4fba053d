// The scroll bar base: placement, state, hit testing, tracking and drawing.
#include "sbar.h"

#include <initializer_list>

#include "appwnd.h"
#include "bug.h"
#include "grbitmap.h"
#include "grclip.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "look3d.h"
#include "os.h"
#include "osflags.h"
#include "rectpt.h"
#include "tbxinput.h"
#include "wnd.h"

namespace {

uint32_t (*gClock)() = nullptr;

uint32_t Now() { return gClock ? gClock() : Os_Tick_Count(); }

bool In(const Rect &r, Pt p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

Rect Inset(Rect r, int16_t d) {
  Rect_Inset(&r, d, d);
  return r;
}

void Fill_Sys(const Rect &r, int aIndex) {
  if (Rect_Is_Empty(r)) return;
  Gr_Set_Color(GetSysColor(aIndex));
  Gr_Set_Pat(0);
  Gr_Paint_Rect(r);
}

}  // namespace

void SBar_Install_Clock(uint32_t (*aClock)()) { gClock = aClock; }

int16_t SBar_Bevel_Width() { return (wOSFlags & OSBit_NewShell) ? 1 : 2; }

int32_t SBar_Arrow_BitmapID(int16_t aOrient, int16_t aWidth, bool aFirst) {
  if (aOrient == SBar_Horz) return aFirst ? 131 : 132;
  if (aWidth == 16) return aFirst ? 135 : 136;
  return aFirst ? 133 : 134;
}

cSBar *SBar_New(cSBar *aObj, const Rect &aContRect, cWnd *aOwner, const Rect &aPlace, int16_t aOrient,
                int16_t aCreateFlags) {
  if (!aObj || !Obj_Finish_New(aObj)) return nullptr;
  aObj->mContRect = aContRect;
  aObj->mOrient = aOrient;
  aObj->mOwner = aOwner;
  uint16_t flags = 0;
  if (aCreateFlags & SBarNew_Proportional) flags |= SBarFlag_Proportional;
  if (aCreateFlags & SBarNew_LiveTrack) flags |= SBarFlag_LiveTrack;
  flags |= (aCreateFlags & SBarNew_Width16) ? 16 : uint16_t(wScrollBarWth & 0xFF);
  aObj->mFlags = flags;
  aObj->SBar_Fit(aPlace);
  aObj->SBar_Calc_Thumb();
  return aObj;
}

void cSBar::SBar_Calc_Thumb() { mThumbExt = SBar_Thumb_Square(SBar_Width()); }

int32_t cSBar::SBar_Value_At(Pt aCorner, const SBarParts &aParts) {
  return ::SBar_Value_At(aParts.mTrack, mOrient == SBar_Horz ? aCorner.x : aCorner.y, mMin, mMax);
}

void cSBar::SBar_Step_Up() { SBar_Set_Value(mValue - 1, true); }
void cSBar::SBar_Step_Down() { SBar_Set_Value(mValue + 1, true); }
void cSBar::SBar_Page_Up() { SBar_Set_Value(mValue - 5, true); }
void cSBar::SBar_Page_Down() { SBar_Set_Value(mValue + 5, true); }
void cSBar::SBar_Track_To(int32_t aValue) { SBar_Set_Value(aValue, true); }

bool cSBar::SBar_Owner_Port() const {
  if (!mOwner || !mOwner->mHWnd) return false;
  mOwner->Wnd_Set_Port();
  return Gr_Port_Open();
}

void cSBar::SBar_Scroll_Pixels(int32_t aPixels, Rect aExposed[2]) {
  aExposed[0] = aExposed[1] = Rect{0, 0, 0, 0};
  const Rect cont = SBar_Get_ContRect();
  if (Rect_Is_Empty(cont) || !SBar_Owner_Port()) return;
  Gr_Set_Clip_Rect(cont, false);
  const bool horz = mOrient == SBar_Horz;
  const int32_t extent = horz ? cont.right - cont.left : cont.bottom - cont.top;
  Rect &mine = aExposed[horz ? 0 : 1];
  if (aPixels > extent || -aPixels > extent) {
    mine = cont;
    return;
  }
  const int16_t p = int16_t(aPixels);
  Wnd_Scroll_Rect(cont, horz ? p : 0, horz ? 0 : p, &mine, false);
}

void cSBar::SBar_Update_Exposed(const Rect aExposed[2]) {
  if (!SBar_Owner_Port()) return;
  for (int i = 0; i < 2; ++i)
    if (!Rect_Is_Empty(aExposed[i])) Wnd_Inval_Rect(aExposed[i]);
  mOwner->Wnd_Draw_Update();
  SBar_Owner_Port();
}

int32_t cSBar::SBar_Fit(const Rect &aPlace) {
  if (Rect_Is_Empty(aPlace)) return 0;
  mBarRect = SBar_Calc_Rect(aPlace, mStartInset, mEndInset, mOrient, SBar_Width());
  mTooShort = SBar_Is_Too_Short(mBarRect, mOrient, SBar_Width());
  return SBar_Length(mBarRect, mOrient);
}

void cSBar::SBar_Set_Rect(const Rect &aPlace, bool aInval) {
  if (aInval) SBar_Inval();
  SBar_Fit(aPlace);
  if (aInval) SBar_Inval();
}

void cSBar::SBar_Place(const Rect &aPlace, Pt aStart, Pt aEnd, bool aInval) {
  mStartInset = aStart;
  mEndInset = aEnd;
  SBar_Set_Rect(aPlace, aInval);
}

void cSBar::SBar_Set_Width(int16_t aWidth, bool aInval) {
  if (aWidth == SBar_Width()) return;
  if (aInval) SBar_Inval();
  mFlags = uint16_t((mFlags & ~SBarFlag_Width) | (aWidth & SBarFlag_Width));
  SBar_Calc_Thumb();
  const int16_t w = SBar_Width();
  Rect place;
  if (mOrient == SBar_Horz) {
    place.left = int16_t(mBarRect.left - mStartInset.x);
    place.right = int16_t(mBarRect.right + mEndInset.x);
    place.top = int16_t(mBarRect.bottom - w);
    place.bottom = int16_t(place.top + 1);
  } else {
    place.top = int16_t(mBarRect.top - mStartInset.y);
    place.bottom = int16_t(mBarRect.bottom + mEndInset.y);
    place.left = int16_t(mBarRect.right - w);
    place.right = int16_t(place.left + 1);
  }
  SBar_Fit(place);
  if (aInval) SBar_Inval();
}

void cSBar::SBar_Calc_Parts(SBarParts *aOut) const {
  ::SBar_Calc_Parts(mBarRect, mOrient, SBar_Width(), mThumbExt, mValue, mMin, mMax, aOut);
}

void cSBar::SBar_Set_Active(bool aOn) {
  if (bool(mActive) == aOn) return;
  mActive = aOn;
  if (SBar_Owner_Port()) SBar_Draw_Parts();
}

void cSBar::SBar_Set_Value(int32_t aValue, bool aRedraw) {
  const int32_t v = aValue < mMin ? mMin : aValue > mMax ? mMax : aValue;
  if (v == mValue) return;
  mValue = v;
  if (SBar_Owner_Port() && aRedraw) SBar_Draw_Parts();
}

void cSBar::SBar_Set_Min(int32_t aValue) {
  if (aValue == mMin) return;
  mMin = aValue < mMax ? aValue : mMax;
  if (mValue < mMin) mValue = mMin;
  if (SBar_Owner_Port()) SBar_Draw_Parts();
}

void cSBar::SBar_Set_Max(int32_t aValue, bool aRedraw) {
  if (aValue == mMax) return;
  mMax = aValue > mMin ? aValue : mMin;
  if (mValue > mMax) mValue = mMax;
  SBar_Calc_Thumb();
  if (aRedraw && SBar_Owner_Port()) SBar_Draw_Parts();
}

void cSBar::SBar_Inval() {
  if (mVisible && SBar_Owner_Port()) Wnd_Inval_Rect(mBarRect);
}

int16_t cSBar::SBar_Find_Part(Pt aPt) const {
  SBarParts parts;
  SBar_Calc_Parts(&parts);
  const SBarState state{mVisible != 0, mTooShort != 0, mActive != 0, mValue, mMin, mMax};
  return ::SBar_Find_Part(parts, state, aPt);
}

bool cSBar::SBar_Click(Pt aPt) {
  const int16_t part = SBar_Find_Part(aPt);
  if (part == SBarPart_None || !SBar_Part_Can_Act(part, mValue, mMin, mMax)) return false;
  if (!SBar_Owner_Port()) return false;
  Gr_Pen_Normal();
  if (part == SBarPart_Thumb) SBar_Track_Thumb(aPt);
  else SBar_Track_Arrow(part);
  return true;
}

void cSBar::SBar_Do_Step(int16_t aPart) {
  switch (aPart) {
    case SBarPart_Arrow1: SBar_Step_Up(); break;
    case SBarPart_Arrow2: SBar_Step_Down(); break;
    case SBarPart_Page1: SBar_Page_Up(); break;
    default: SBar_Page_Down(); break;
  }
}

void cSBar::SBar_Track_Arrow(int16_t aPart) {
  int32_t steps = 0;
  bool shown = true;
  SBar_Show_Arrow_Pressed(aPart, true);
  while (Mouse_Still_Down()) {
    const uint32_t noted = Now();
    SBar_Owner_Port();
    Pt p;
    Mouse_Get_Pos(&p);
    SBarParts parts;
    SBar_Calc_Parts(&parts);
    // The page areas follow the thumb: a page area stops stepping once the
    // thumb has passed under the mouse.
    if (!In(parts.mPart[aPart], p)) {
      if (shown) SBar_Show_Arrow_Pressed(aPart, false);
      shown = false;
      Tbx_Wait(1);
      continue;
    }
    if (!shown) SBar_Show_Arrow_Pressed(aPart, true);
    shown = true;
    SBar_Do_Step(aPart);
    ++steps;
    const uint32_t delay = uint32_t(SBar_Repeat_Delay(steps));
    while (Now() - noted < delay && Mouse_Still_Down()) Tbx_Wait(1);
  }
  if (shown) SBar_Show_Arrow_Pressed(aPart, false);
}

void cSBar::SBar_Track_Thumb(Pt aPt) {
  SBarParts parts;
  SBar_Calc_Parts(&parts);
  Rect thumb = parts.mPart[SBarPart_Thumb];
  const bool horz = mOrient == SBar_Horz;
  const int32_t grabX = aPt.x - thumb.left, grabY = aPt.y - thumb.top;
  const int32_t lo = parts.mTrack.mStart, hi = parts.mTrack.mEnd;
  const bool live = (mFlags & SBarFlag_LiveTrack) != 0;
  Gr_XOR_Frame_Rect(thumb, 1);
  bool outline = true;
  Pt last = aPt;
  while (Mouse_Still_Down()) {
    SBar_Owner_Port();
    Pt p;
    Mouse_Get_Pos(&p);
    if (p.x == last.x && p.y == last.y) {
      Tbx_Wait(1);
      continue;
    }
    last = p;
    int32_t along = horz ? p.x - grabX : p.y - grabY;
    along = along < lo ? lo : along > hi ? hi : along;
    const int32_t now = horz ? thumb.left : thumb.top;
    if (along == now) continue;
    if (outline) Gr_XOR_Frame_Rect(thumb, 1);
    if (horz) Rect_Offset(&thumb, int16_t(along - now), 0);
    else Rect_Offset(&thumb, 0, int16_t(along - now));
    Gr_XOR_Frame_Rect(thumb, 1);
    outline = true;
    if (!live) continue;
    const int32_t v = SBar_Value_At(Pt{thumb.left, thumb.top}, parts);
    if (v == mValue) continue;
    Gr_XOR_Frame_Rect(thumb, 1);
    outline = false;
    SBar_Track_To(v);
    SBar_Calc_Parts(&parts);
    // The outline goes back where the mouse holds it, over the real thumb.
    if (SBar_Owner_Port()) {
      Gr_XOR_Frame_Rect(thumb, 1);
      outline = true;
    }
  }
  SBar_Owner_Port();
  if (outline) Gr_XOR_Frame_Rect(thumb, 1);
  if (!live) SBar_Track_To(SBar_Value_At(Pt{thumb.left, thumb.top}, parts));
}

void cSBar::SBar_Show_Arrow_Pressed(int16_t aPart, bool aPressed) {
  if (aPart != SBarPart_Arrow1 && aPart != SBarPart_Arrow2) return;
  const uint16_t bit = aPart == SBarPart_Arrow1 ? SBarFlag_Arrow1Down : SBarFlag_Arrow2Down;
  mFlags = uint16_t(aPressed ? (mFlags | bit) : (mFlags & ~bit));
  if (!SBar_Owner_Port()) return;
  Gr_Clip_To_Port();
  SBarParts parts;
  SBar_Calc_Parts(&parts);
  Look3D_Draw_Button_Press(parts.mPart[aPart], SBar_Bevel_Width(), aPressed);
}

void cSBar::SBar_Draw_Arrow(const Rect &aGlyph, int16_t aPart) {
  const bool horz = mOrient == SBar_Horz, first = aPart == SBarPart_Arrow1;
  if (wOSFlags & OSBit_NewShell) {
    Look3D_Draw_Arrow(aGlyph, horz ? (first ? 4 : 2) : (first ? 3 : 1));
    return;
  }
  Gr_Draw_Bitmap_Res(SBar_Arrow_BitmapID(mOrient, SBar_Width(), first), aGlyph);
}

void cSBar::SBar_Draw() {
  if (!mVisible || !SBar_Owner_Port()) return;
  SBarParts parts;
  SBar_Calc_Parts(&parts);
  Gr_Clip_To_Port();
  Gr_Pen_Normal();
  Gr_Frame_Rect(mBarRect);
  if (mTooShort) {
    Fill_Sys(Inset(mBarRect, 1), COLOR_SCROLLBAR);
    return;
  }
  const Rect &a1 = parts.mPart[SBarPart_Arrow1], &a2 = parts.mPart[SBarPart_Arrow2];
  Gr_Pen_Normal();
  if (mOrient == SBar_Horz) {
    Gr_Draw_Line(int16_t(a1.right - 1), a1.top, int16_t(a1.right - 1), int16_t(a1.bottom - 1));
    Gr_Draw_Line(a2.left, a2.top, a2.left, int16_t(a2.bottom - 1));
  } else {
    Gr_Draw_Line(a1.left, int16_t(a1.bottom - 1), int16_t(a1.right - 1), int16_t(a1.bottom - 1));
    Gr_Draw_Line(a2.left, a2.top, int16_t(a2.right - 1), a2.top);
  }
  Gr_Frame_Rect(parts.mPart[SBarPart_Thumb]);
  SBar_Draw_Parts();
}

void cSBar::SBar_Draw_Parts() {
  if (!mVisible || mTooShort || !mOwner || !mOwner->Wnd_Is_Visible() || !SBar_Owner_Port()) return;
  SBarParts parts;
  SBar_Calc_Parts(&parts);
  const int16_t bevel = SBar_Bevel_Width();
  const Rect &thumb = parts.mPart[SBarPart_Thumb];
  if (mActive && mMax > mMin) {
    Fill_Sys(parts.mPart[SBarPart_Page1], COLOR_SCROLLBAR);
    Fill_Sys(parts.mPart[SBarPart_Page2], COLOR_SCROLLBAR);
    Gr_Erase_Rect(Inset(thumb, 1));
    Gr_Pen_Normal();
    Gr_Frame_Rect(thumb);
    Look3D_Draw_Button_Face(thumb, bevel, false);
    for (int16_t part : {SBarPart_Arrow1, SBarPart_Arrow2}) {
      const bool down = mFlags & (part == SBarPart_Arrow1 ? SBarFlag_Arrow1Down : SBarFlag_Arrow2Down);
      Look3D_Draw_Button_Face(parts.mPart[part], bevel, down);
      Rect glyph = Inset(parts.mPart[part], 3);
      if (down) Rect_Offset(&glyph, 1, 1);
      Gr_Pen_Normal();
      SBar_Draw_Arrow(glyph, part);
    }
    return;
  }
  // Disabled: flat page areas and engraved arrows.
  for (int16_t part : {SBarPart_Page1, SBarPart_Page2, SBarPart_Thumb}) {
    if (Rect_Is_Empty(parts.mPart[part])) continue;
    Gr_Erase_Rect(parts.mPart[part]);
    Look3D_Set_Role(Look3DRole_Hilite);
    Gr_Set_Pat(0);
    Gr_Paint_Rect(parts.mPart[part]);
  }
  for (int16_t part : {SBarPart_Arrow1, SBarPart_Arrow2}) {
    Gr_Erase_Rect(Inset(parts.mPart[part], 1));
    Look3D_Draw_Button_Face(parts.mPart[part], bevel, false);
    Rect glyph = Inset(parts.mPart[part], 3);
    Rect moved = glyph;
    Rect_Offset(&moved, 1, 1);
    Gr_Set_Pat(0);
    Look3D_Set_Role(Look3DRole_Hilite);
    SBar_Draw_Arrow(moved, part);
    Look3D_Set_Role(Look3DRole_GrayText);
    SBar_Draw_Arrow(glyph, part);
  }
}

// The arithmetic of the palette docks; see dockcalc.h.
#include "dockcalc.h"

#include <algorithm>
#include <initializer_list>

#include "rectpt.h"

namespace {
int16_t Dockcalc_S16(int32_t v) { return static_cast<int16_t>(v); }
int16_t Max16(int16_t a, int16_t b) { return a > b ? a : b; }
}  // namespace

Rect Dock_Free_Rect(const Rect &aClient, int16_t aToolBottom, int16_t aStatTop) {
  Rect r = aClient;
  if (aToolBottom != NilShort) r.top = aToolBottom;
  if (aStatTop != NilShort) r.bottom = aStatTop;
  return r;
}

Rect Dock_Layout(const Rect &aFree, const Rect aSides[Dock_Num_Sides], const bool aHas[Dock_Num_Sides],
                 Rect aDocks[Dock_Num_Sides]) {
  Rect r = aFree;
  for (int16_t side = 0; side < Dock_Num_Sides; ++side) {
    Rect d = {0, 0, 0, 0};
    if (aHas[side]) {
      int16_t h = Dockcalc_S16(aSides[side].bottom - aSides[side].top);
      int16_t w = Dockcalc_S16(aSides[side].right - aSides[side].left);
      switch (side) {
        case Dock_Top: d = {r.left, r.top, r.right, Dockcalc_S16(r.top + h)}; r.top = d.bottom; break;
        case Dock_Bottom: d = {r.left, Dockcalc_S16(r.bottom - h), r.right, r.bottom}; r.bottom = d.top; break;
        case Dock_Left: d = {r.left, r.top, Dockcalc_S16(r.left + w), r.bottom}; r.left = d.right; break;
        default: d = {Dockcalc_S16(r.right - w), r.top, r.right, r.bottom}; r.right = d.left; break;
      }
    }
    aDocks[side] = d;
  }
  return r;
}

void Dock_Set_Size(Rect *aSideRect, int16_t aSide, int16_t aHeight, int16_t aWidth) {
  Rect &r = *aSideRect;
  switch (aSide) {
    case Dock_Top: r.bottom = Dockcalc_S16(r.top + aHeight); break;
    case Dock_Bottom: r.top = Dockcalc_S16(r.bottom - aHeight); break;
    case Dock_Left: r.right = Dockcalc_S16(r.left + aWidth); break;
    case Dock_Right: r.left = Dockcalc_S16(r.right - aWidth); break;
    default: break;
  }
}

Rect Dock_Edge_Rect(const Rect &f, int16_t aSide) {
  switch (aSide) {
    case Dock_Top: return {f.left, f.top, f.right, f.top};
    case Dock_Bottom: return {f.left, f.bottom, f.right, f.bottom};
    case Dock_Left: return {f.left, f.top, f.left, f.bottom};
    default: return {f.right, f.top, f.right, f.bottom};
  }
}

Pt Dock_Layout_Rows(int16_t aSide, const DockRowItem *aItems, int32_t aCount, Rect *aOut) {
  int16_t x = 0, y = 0, m = 0;
  Pt ext = {0, 0};
  bool horz = Dock_Is_Horz(aSide);
  for (int32_t i = 0; i < aCount; ++i) {
    const DockRowItem &it = aItems[i];
    if (it.mBreak) {
      aOut[i] = {0, 0, 0, 0};
      if (horz) {
        y = Dockcalc_S16(y + m);
        x = 0;
      } else {
        x = Dockcalc_S16(x + m);
        y = 0;
      }
      m = 0;
      continue;
    }
    aOut[i] = {x, y, Dockcalc_S16(x + it.mWidth), Dockcalc_S16(y + it.mHeight)};
    ext.x = Max16(ext.x, aOut[i].right);
    ext.y = Max16(ext.y, aOut[i].bottom);
    if (horz) {
      m = Max16(m, it.mHeight);
      x = Dockcalc_S16(x + it.mWidth);
    } else {
      m = Max16(m, it.mWidth);
      y = Dockcalc_S16(y + it.mHeight);
    }
  }
  return ext;
}

namespace {
// The two bands of a side, in the order they are tested, with their codes.
void Side_Bands(const Rect &r, int16_t aSide, Rect aBand[2], int16_t aCode[2]) {
  const int16_t d = Dock_Zone_Depth;
  if (Dock_Is_Horz(aSide)) {
    aBand[0] = {r.left, r.bottom, r.right, Dockcalc_S16(r.bottom + d)};
    aCode[0] = 4;
    aBand[1] = {r.left, Dockcalc_S16(r.top - d), r.right, r.top};
    aCode[1] = 3;
  } else {
    aBand[0] = {Dockcalc_S16(r.left - d), r.top, r.left, r.bottom};
    aCode[0] = 2;
    aBand[1] = {r.right, r.top, Dockcalc_S16(r.right + d), r.bottom};
    aCode[1] = 1;
  }
}
}  // namespace

int16_t Dock_Zone_Hit(const Rect aScreen[Dock_Num_Sides], Pt aPt, int16_t *aSide) {
  for (int16_t side = 0; side < Dock_Num_Sides; ++side) {
    Rect band[2];
    int16_t code[2];
    Side_Bands(aScreen[side], side, band, code);
    for (int i = 0; i < 2; ++i)
      if (Pt_In_Rect(aPt, band[i])) {
        *aSide = side;
        return code[i];
      }
  }
  *aSide = Dock_Float;
  return 0;
}

bool Dock_In_Zones(const Rect &aScreen, int16_t aSide, Pt aPt) {
  Rect band[2];
  int16_t code[2];
  Side_Bands(aScreen, aSide, band, code);
  return Pt_In_Rect(aPt, aScreen) || Pt_In_Rect(aPt, band[0]) || Pt_In_Rect(aPt, band[1]);
}

void Dock_Drag_Step(DockDragCount *c, int16_t aSide, const Rect &aPal, int16_t dx, int16_t dy) {
  int32_t w = aPal.right - aPal.left, h = aPal.bottom - aPal.top;
  int32_t along, across, slotDiv, rowDiv;
  if (Dock_Is_Horz(aSide)) {
    along = c->mAlong + dx;
    across = c->mAcross + dy;
    slotDiv = w / 2;
    rowDiv = h;
  } else {
    along = c->mAlong + dy;
    across = c->mAcross + dx;
    slotDiv = h / 2;
    rowDiv = w;
  }
  if (slotDiv < 1) slotDiv = 1;
  if (rowDiv < 1) rowDiv = 1;
  c->mAlong = Dockcalc_S16(along);
  c->mAcross = Dockcalc_S16(across);
  c->mSlots = Dockcalc_S16(along / slotDiv);
  c->mRows = Dockcalc_S16(across / rowDiv);
}

// ---- a palette's shape -----------------------------------------------------

namespace {
int16_t Ext_H(const PalShape &s) { return s.mSized ? 6 : 0; }
int16_t Ext_V(const PalShape &s) { return s.mSized ? 6 : 1; }
}  // namespace

Rect PalShape_Decorate(const PalShape &s, const Rect &c) {
  if (!Dock_Is_Side(s.mSide)) return {c.left, Dockcalc_S16(c.top - 18), c.right, c.bottom};
  if (Dock_Is_Horz(s.mSide)) {
    if (s.mTabs <= 1) return {Dockcalc_S16(c.left - 23), c.top, Dockcalc_S16(c.right + Ext_H(s)), c.bottom};
    return {Dockcalc_S16(c.left - 13), Dockcalc_S16(c.top - 18), Dockcalc_S16(c.right + Ext_H(s)), c.bottom};
  }
  if (s.mTabs <= 1) return {c.left, Dockcalc_S16(c.top - 23), c.right, Dockcalc_S16(c.bottom + Ext_V(s))};
  return {Dockcalc_S16(c.left - 6), Dockcalc_S16(c.top - 31), c.right, Dockcalc_S16(c.bottom + Ext_V(s))};
}

Rect PalShape_Content(const PalShape &s, const Rect &p) {
  if (!Dock_Is_Side(s.mSide)) return {p.left, Dockcalc_S16(p.top + 18), p.right, p.bottom};
  if (Dock_Is_Horz(s.mSide)) {
    if (s.mTabs <= 1) return {Dockcalc_S16(p.left + 23), p.top, Dockcalc_S16(p.right - Ext_H(s)), p.bottom};
    return {Dockcalc_S16(p.left + 13), Dockcalc_S16(p.top + 18), Dockcalc_S16(p.right - Ext_H(s)), p.bottom};
  }
  if (s.mTabs <= 1) return {p.left, Dockcalc_S16(p.top + 23), p.right, Dockcalc_S16(p.bottom - Ext_V(s))};
  return {Dockcalc_S16(p.left + 6), Dockcalc_S16(p.top + 31), p.right, Dockcalc_S16(p.bottom - Ext_V(s))};
}

Rect PalShape_Natural(const PalShape &s, const Rect *aBounds, int16_t aCount) {
  Rect u = {0, 0, 0, 0};
  bool any = false;
  for (int16_t i = 0; i < aCount; ++i) {
    const Rect &b = aBounds[i];
    if (b.right <= b.left || b.bottom <= b.top) continue;
    u = any ? Rect{std::min(u.left, b.left), std::min(u.top, b.top), std::max(u.right, b.right),
                   std::max(u.bottom, b.bottom)}
            : b;
    any = true;
  }
  return any ? PalShape_Decorate(s, u) : Rect{0, 0, 0, 0};
}

Rect PalShape_Float_Target(const Rect &f) {
  return {0, PalTab_Strip, Dockcalc_S16(f.right - f.left), Dockcalc_S16(f.bottom - f.top)};
}

Rect PalShape_Part(const PalShape &s, const Rect &p, int16_t aPart) {
  bool docked = Dock_Is_Side(s.mSide), horz = Dock_Is_Horz(s.mSide);
  Rect grip = {0, 0, 0, 0};
  if (docked) grip = horz ? Rect{p.left, p.top, Dockcalc_S16(p.left + 13), p.bottom} : Rect{p.left, p.top, p.right, Dockcalc_S16(p.top + 13)};
  switch (aPart) {
    case PalPart_Tabs:
      if (!docked) return {Dockcalc_S16(p.left + 1), p.top, p.right, Dockcalc_S16(p.top + 18)};
      if (horz) {
        if (s.mTabs <= 1) return {grip.right, p.top, Dockcalc_S16(grip.right + 10), p.bottom};
        return {grip.right, Dockcalc_S16(p.top + 2), Dockcalc_S16(p.right - Ext_H(s)), Dockcalc_S16(p.top + 18)};
      }
      if (s.mTabs <= 1) return {p.left, grip.bottom, p.right, Dockcalc_S16(grip.bottom + 10)};
      return {Dockcalc_S16(p.left + 6), grip.bottom, p.right, Dockcalc_S16(grip.bottom + 18)};
    case PalPart_HSize:
      if (docked && horz && s.mSized) return {Dockcalc_S16(p.right - 6), p.top, p.right, p.bottom};
      return {0, 0, 0, 0};
    case PalPart_VSize:
      if (docked && !horz && s.mSized) return {p.left, Dockcalc_S16(p.bottom - 6), p.right, p.bottom};
      return {0, 0, 0, 0};
    case PalPart_Body: return p;
    default: return {0, 0, 0, 0};
  }
}

int16_t PalShape_Hit(const PalShape &s, const Rect &p, Pt aPt) {
  for (int16_t part : {PalPart_Tabs, PalPart_HSize, PalPart_VSize, PalPart_Body})
    if (Pt_In_Rect(aPt, PalShape_Part(s, p, part))) return part;
  return PalPart_None;
}

void PalShape_Tab_Rects(const PalShape &s, const Rect &p, const int16_t *aLabelW, Rect *aOut) {
  Rect strip = PalShape_Part(s, p, PalPart_Tabs);
  bool docked = Dock_Is_Side(s.mSide);
  if (docked && s.mTabs == 1) {
    aOut[0] = strip;
    if (Dock_Is_Horz(s.mSide)) aOut[0] = {Dockcalc_S16(strip.left + 2), Dockcalc_S16(strip.top + 2), strip.right, Dockcalc_S16(strip.bottom - 4)};
    return;
  }
  if (s.mTabs < 1) return;
  int16_t limit = Dockcalc_S16(p.right - (docked && Dock_Is_Horz(s.mSide) ? Ext_H(s) : 0));
  int32_t x = strip.left;
  bool fit = true;
  for (int16_t i = 0; i < s.mTabs && fit; ++i) {
    x += aLabelW[i] + 10;
    fit = x <= limit;
  }
  int16_t share = Dockcalc_S16((strip.right - strip.left) / s.mTabs);
  x = strip.left;
  for (int16_t i = 0; i < s.mTabs; ++i) {
    int16_t w = fit ? Dockcalc_S16(aLabelW[i] + 10) : share;
    aOut[i] = {Dockcalc_S16(x), strip.top, Dockcalc_S16(x + w), strip.bottom};
    x += w;
  }
  aOut[s.mTabs - 1].right = Dockcalc_S16(aOut[s.mTabs - 1].right - 3);
}

int16_t PalTab_Choose_Page(int16_t aSide, const Rect &aOffer, int16_t aWide, int16_t aTall, int16_t aFloatPage,
                           int16_t aPage, bool aCurrent, bool *aChosen) {
  *aChosen = false;
  if (Dock_Is_Horz(aSide)) return aWide;
  if (Dock_Is_Vert(aSide)) return aTall;
  int16_t page = aFloatPage;
  if (Rect_Is_Empty(aOffer)) return page;
  if (aOffer.bottom - aOffer.top < 50) {
    if (aPage == aWide || aCurrent) {
      page = aWide;
      *aChosen = true;
    }
  } else {
    page = aTall;
    *aChosen = true;
  }
  return page;
}

Rect PalShape_Resize_Content(int16_t aSide, const Rect &aContent, Pt aPt, int16_t aGrab) {
  Rect c = aContent;
  if (Dock_Is_Horz(aSide)) c.right = int16_t(std::clamp<int32_t>(aPt.x - aGrab, c.left + PalSize_Min, 32767));
  else if (Dock_Is_Vert(aSide)) c.bottom = int16_t(std::clamp<int32_t>(aPt.y - aGrab, c.top + PalSize_Min, 32767));
  return c;
}

int16_t PalTab_Drop_Pos(const Rect *aTabs, int16_t aCount, int16_t aX) {
  for (int16_t i = 0; i < aCount; ++i)
    if (aX > aTabs[i].left && aX < aTabs[i].right) return int16_t(i + 1);
  return 0;
}

bool PalTab_Insert_Mark(const Rect *aTabs, int16_t aCount, int16_t aFrom, int16_t aX, Rect *aMark) {
  const int16_t at = PalTab_Drop_Pos(aTabs, aCount, aX);
  if (at == 0 || at == aFrom) return false;
  const Rect &q = aTabs[at - 1];
  Rect o = {int16_t(q.left + 2), int16_t(q.top + 3), int16_t(q.right - 2), int16_t(q.bottom + 1)};
  const int16_t half = int16_t((o.right - o.left) / 2), left = o.left, right = o.right;
  Rect_Offset(&o, at < aFrom ? int16_t(-half) : half, 0);
  if (at == 1 && o.left < left) o.left = left;
  if (at == aCount && o.right > right) o.right = right;
  *aMark = o;
  return true;
}

#include "ruler.h"

#include <math.h>
#include <stdlib.h>

#include "objcopy.h"
#include "rectpt.h"
#include "rwbf.h"

namespace {
int16_t Ruler_S16(int32_t v) { return static_cast<int16_t>(v); }
}  // namespace

int16_t Ruler_Units_Per_Major(int16_t aUnits, int16_t aPPI) {
  if (aUnits != Units_Cm) return aPPI;
  double cm = aPPI / 2.54;
  int16_t whole = Ruler_S16(static_cast<int32_t>(cm));
  return cm - whole > 0.5 ? Ruler_S16(whole + 1) : whole;
}

int16_t Ruler_Tick_Step(int16_t aUnits, int16_t aPPI) {
  int16_t u = Ruler_Units_Per_Major(aUnits, aPPI);
  return aUnits == Units_Cm ? Ruler_S16(u / 2) : Ruler_S16(u / 8);
}

cRuler::cRuler() = default;

cRuler *Ruler_New(cRuler *aStorage, int16_t aID) {
  cRuler *r = static_cast<cRuler *>(Obj_Finish_New(aStorage ? aStorage : new cRuler));
  if (r) r->mID = aID;
  return r;
}

void cRuler::Ruler_Set_ViewRect(const Rect &aRect) {
  mViewRect = aRect;
  Ruler_Set_Zero(mZeroX, mZeroY);
}

bool cRuler::Ruler_Set_Zero(int16_t x, int16_t y) {
  bool changed = false;
  auto set = [&](int16_t *aZero, int16_t v, int16_t aEdge) {
    if (v == *aZero && v != Ruler_Nil) return;
    int16_t now = v == Ruler_Nil ? aEdge : v;
    changed |= now != *aZero;
    *aZero = now;
  };
  set(&mZeroX, x, Ruler_S16(mViewRect.left + Ruler_Thick()));
  set(&mZeroY, y, Ruler_S16(mViewRect.top + Ruler_Thick()));
  return changed;
}

Rect cRuler::Ruler_HRect() const {
  return Rect{mViewRect.left, mViewRect.top, mViewRect.right, Ruler_S16(mViewRect.top + Ruler_Thick())};
}

Rect cRuler::Ruler_VRect() const {
  return Rect{mViewRect.left, mViewRect.top, Ruler_S16(mViewRect.left + Ruler_Thick()), mViewRect.bottom};
}

Rect cRuler::Ruler_Corner() const {
  return Rect{mViewRect.left, mViewRect.top, Ruler_S16(mViewRect.left + Ruler_Thick()), Ruler_S16(mViewRect.top + Ruler_Thick())};
}

int16_t cRuler::Ruler_Part_At(Pt p) const {
  if (!Pt_In_Rect(p, mViewRect)) return RulerPart_None;
  if (Pt_In_Rect(p, Ruler_Corner())) return RulerPart_Corner;
  if (Pt_In_Rect(p, Ruler_VRect())) return RulerPart_VRuler;
  if (Pt_In_Rect(p, Ruler_HRect())) return RulerPart_HRuler;
  return RulerPart_Page;
}

int16_t cRuler::Ruler_Hit_Cursor(Pt p) const {
  switch (Ruler_Part_At(p)) {
    case RulerPart_Corner: return RulerCur_Corner;
    case RulerPart_VRuler: return RulerCur_Vertical;
    case RulerPart_HRuler: return RulerCur_Horizontal;
    case RulerPart_Page: break;
    default: return 0;
  }
  if (!mShowGuides) return 0;
  for (const RulerGuide &g : mGuides) {
    int16_t at = Ruler_Guide_Window_Pos(g);
    if (g.mPos == 0) continue;
    if (g.mOrient == Guide_Vertical && abs(p.x - at) <= 1) return RulerCur_Vertical;
    if (g.mOrient == Guide_Horizontal && abs(p.y - at) <= 1) return RulerCur_Horizontal;
  }
  return 0;
}

std::vector<RulerTick> cRuler::Ruler_Ticks(bool aHorizontal, int16_t aPPI) const {
  std::vector<RulerTick> out;
  int16_t step = Ruler_Tick_Step(mUnits, aPPI);
  if (step < 1 || !mShowRulers) return out;
  int32_t per = mUnits == Units_Inches ? 1 : mUnits == Units_Cm ? 4 : Ruler_Units_Per_Major(mUnits, aPPI);
  int32_t zero = aHorizontal ? mZeroX + mOrgX : mZeroY + mOrgY;
  int32_t nearEnd = aHorizontal ? mViewRect.left : mViewRect.top;
  int32_t farEnd = aHorizontal ? mViewRect.right : mViewRect.bottom;
  auto add = [&](int32_t i) {
    int32_t k = i % 8 + 1;
    RulerTick t;
    t.mPos = 0;
    t.mNumbered = k == 1;
    t.mNumber = (i / 8) * per;
    t.mLen = k == 3 || k == 7 ? Ruler_S16(mThick / 2) : k == 5 ? Ruler_S16(static_cast<int32_t>(mThick / 1.5)) : Ruler_S16(mThick / 4);
    return t;
  };
  for (int32_t i = 0; zero + i * step < farEnd; ++i) {
    if (zero + i * step < nearEnd) continue;
    RulerTick t = add(i);
    t.mPos = Ruler_S16(zero + i * step);
    out.push_back(t);
  }
  if (zero > nearEnd)
    for (int32_t i = 1; zero - i * step >= nearEnd; ++i) {
      if (zero - i * step >= farEnd) continue;
      RulerTick t = add(i);
      t.mPos = Ruler_S16(zero - i * step);
      out.push_back(t);
    }
  return out;
}

bool cRuler::Ruler_Add_Guide(int16_t aOrient, int16_t aPos) {
  for (const RulerGuide &g : mGuides)
    if (g.mOrient == aOrient && g.mPos == aPos) return false;
  mGuides.push_back({aPos, aOrient});
  return true;
}

int16_t cRuler::Ruler_Guide_Window_Pos(const RulerGuide &g) const {
  return Ruler_S16(g.mPos + (g.mOrient == Guide_Vertical ? mOrgX : mOrgY));
}

int32_t cRuler::Ruler_Guide_At(Pt p) const {
  if (!mShowGuides || mLockGuides) return -1;
  for (size_t i = 0; i < mGuides.size(); ++i) {
    const RulerGuide &g = mGuides[i];
    int16_t at = Ruler_Guide_Window_Pos(g);
    int32_t d = g.mOrient == Guide_Vertical ? p.x - at : p.y - at;
    if (g.mPos != 0 && abs(d) <= 1) return static_cast<int32_t>(i);
  }
  return -1;
}

int16_t cRuler::Ruler_Snap(Pt p, int16_t aAxis) const {
  int16_t c = aAxis == 1 ? p.x : p.y;
  int16_t orient = aAxis == 1 ? Guide_Vertical : Guide_Horizontal;
  for (const RulerGuide &g : mGuides) {
    if (g.mOrient != orient || g.mPos == 0) continue;
    int16_t at = Ruler_Guide_Window_Pos(g);
    if (abs(c - at) <= mSnapDist) return at;
  }
  return c;
}

bool cRuler::Ruler_Drop_Guide(int16_t aOrient, Pt p) {
  if (!Pt_In_Rect(p, mDragRect)) return false;
  int16_t pos = aOrient == Guide_Vertical ? Ruler_S16(p.x - mOrgX) : Ruler_S16(p.y - mOrgY);
  return Ruler_Add_Guide(aOrient, pos);
}

// ---- stored form ------------------------------------------------------------

ErrCd cRuler::Obj_PutFlds_RWBf(cRWBf *b) {
  cObj::Obj_PutFlds_RWBf(b);
  ErrCd err = b->RWBf_Put_UShort(1);
  if (!err) err = b->RWBf_Put_Coord(mThick);
  if (!err) err = b->RWBf_Put_Short(mUnits);
  if (!err) err = b->RWBf_Put_UChar(mShowRulers);
  if (!err) err = b->RWBf_Put_UChar(mShowGuides);
  if (!err) err = b->RWBf_Put_UChar(mLockGuides);
  if (!err) err = b->RWBf_Put_Color(mGuideColor);
  if (!err) err = b->RWBf_Put_Short(mGuidePat);
  if (!err) err = b->RWBf_Put_Short(mSnapDist);
  if (!err) err = b->RWBf_Put_Coord(mZeroX);
  if (!err) err = b->RWBf_Put_Coord(mZeroY);
  if (!err) err = b->RWBf_Put_Long(static_cast<int32_t>(mGuides.size()));
  for (size_t i = 0; i < mGuides.size() && !err; ++i) {
    err = b->RWBf_Put_Coord(mGuides[i].mPos);
    if (!err) err = b->RWBf_Put_Short(mGuides[i].mOrient);
  }
  return mErr = err;
}

ErrCd cRuler::Obj_GetFlds_RWBf(cRWBf *b) {
  cObj::Obj_GetFlds_RWBf(b);
  cRuler r;
  uint16_t version = 0;
  int32_t n = 0;
  ErrCd err = b->RWBf_Get_UShort(&version);
  if (!err) err = b->RWBf_Get_Coord(&r.mThick);
  if (!err) err = b->RWBf_Get_Short(&r.mUnits);
  if (!err) err = b->RWBf_Get_UChar(&r.mShowRulers);
  if (!err) err = b->RWBf_Get_UChar(&r.mShowGuides);
  if (!err) err = b->RWBf_Get_UChar(&r.mLockGuides);
  if (!err) err = b->RWBf_Get_Color(&r.mGuideColor);
  if (!err) err = b->RWBf_Get_Short(&r.mGuidePat);
  if (!err) err = b->RWBf_Get_Short(&r.mSnapDist);
  if (!err) err = b->RWBf_Get_Coord(&r.mZeroX);
  if (!err) err = b->RWBf_Get_Coord(&r.mZeroY);
  if (!err) err = b->RWBf_Get_Long(&n);
  // Each guide takes 4 bytes: a count the stream cannot hold is refused
  // before anything is allocated.
  if (!err && (n < 0 || static_cast<int64_t>(n) * 4 > b->RWBf_Bytes_Left())) err = ErrStream;
  for (int32_t i = 0; i < n && !err; ++i) {
    RulerGuide g;
    err = b->RWBf_Get_Coord(&g.mPos);
    if (!err) err = b->RWBf_Get_Short(&g.mOrient);
    if (!err) r.mGuides.push_back(g);
  }
  if (err) return mErr = err;
  mThick = r.mThick;
  mUnits = r.mUnits;
  mShowRulers = r.mShowRulers;
  mShowGuides = r.mShowGuides;
  mLockGuides = r.mLockGuides;
  mGuideColor = r.mGuideColor;
  mGuidePat = r.mGuidePat;
  mSnapDist = r.mSnapDist;
  mZeroX = r.mZeroX;
  mZeroY = r.mZeroY;
  mGuides.swap(r.mGuides);
  return mErr = ErrNone;
}

cRuler *Ruler_Clone(cRuler *aSource, cRuler *aTarget) {
  if (!aSource || !aTarget) return nullptr;
  std::vector<RulerGuide> kept;
  for (const RulerGuide &g : aSource->mGuides)
    if (g.mPos != 0) kept.push_back(g);
  aSource->mGuides.swap(kept);
  if (Obj_Copy_Flds(aSource, aTarget, 256)) return nullptr;
  aTarget->mViewRect = aSource->mViewRect;
  aTarget->mDragRect = aSource->mDragRect;
  aTarget->mOrgX = aSource->mOrgX;
  aTarget->mOrgY = aSource->mOrgY;
  aTarget->mOwner = aSource->mOwner;
  aTarget->mGrid = aSource->mGrid;
  aTarget->mID = aSource->mID;
  return aTarget;
}

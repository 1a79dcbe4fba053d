#include "laygrid.h"

#include "objcopy.h"
#include "rwbf.h"
#include "swap.h"

namespace {
int16_t Laygrid_S16(int32_t v) { return static_cast<int16_t>(v); }
// Values typed in units come back as pixels truncated; the margin keeps a
// value such as 1.27 cm at 96 pixels per inch from truncating to 47.
constexpr double kMargin = 1e-7;
}  // namespace

cLayGrid::cLayGrid() : mVInc(Laygrid_S16(wScreenPPI / 2)), mHInc(Laygrid_S16(wScreenPPI / 2)) {}

cLayGrid *LayGrid_New(cLayGrid *aStorage, int16_t aID) {
  cLayGrid *g = static_cast<cLayGrid *>(Obj_Finish_New(aStorage ? aStorage : new cLayGrid));
  if (g) g->mID = aID;
  return g;
}

double cLayGrid::To_Units(int16_t v) const {
  double p = wScreenPPI > 0 ? wScreenPPI : 96;
  if (mUnits == 1) return v / p;
  if (mUnits == 3) return v / p * 2.54;
  return v;
}

int16_t cLayGrid::To_Pixels(double v) const {
  double p = wScreenPPI > 0 ? wScreenPPI : 96;
  double px = mUnits == 1 ? v * p : mUnits == 3 ? v * p / 2.54 : v;
  px += px < 0 ? -kMargin : kMargin;
  if (px > 32767) px = 32767;
  if (px < -32768) px = -32768;
  return Laygrid_S16(static_cast<int32_t>(px));
}

namespace {
// A typed increment as stored: refused below 1 pixel (a grid without lines
// in that direction is only ever read, never made here), else at least the
// snapping distance when it comes below twice that.
bool Take_Inc(int16_t px, int16_t aSnap, int16_t *aInc) {
  if (px < 1) return false;
  int16_t v = px < 2 * aSnap ? aSnap : px;
  if (v < 1) return false;   // a stored snapping distance below 1 gives no increment either
  *aInc = v;
  return true;
}
}  // namespace

bool cLayGrid::LayGrid_Set_VInc(double v) { return Take_Inc(To_Pixels(v), mVSnap, &mVInc); }

bool cLayGrid::LayGrid_Set_HInc(double v) { return Take_Inc(To_Pixels(v), mHSnap, &mHInc); }

double cLayGrid::LayGrid_Get_Field(int16_t aField) const {
  switch (aField) {
    case GridField_VOffset: return LayGrid_Get_VOffset();
    case GridField_VInc: return LayGrid_Get_VInc();
    case GridField_HOffset: return LayGrid_Get_HOffset();
    case GridField_HInc: return LayGrid_Get_HInc();
    default: return 0;
  }
}

bool cLayGrid::LayGrid_Set_Field(int16_t aField, double v) {
  switch (aField) {
    case GridField_VOffset: LayGrid_Set_VOffset(v); return true;
    case GridField_VInc: return LayGrid_Set_VInc(v);
    case GridField_HOffset: LayGrid_Set_HOffset(v); return true;
    case GridField_HInc: return LayGrid_Set_HInc(v);
    default: return false;
  }
}

std::vector<int16_t> cLayGrid::LayGrid_Lines(bool aVertical) const {
  std::vector<int16_t> out;
  if (!mShow || !(aVertical ? mShowV : mShowH)) return out;
  int32_t inc = aVertical ? mVInc : mHInc;
  if (inc < 1) return out;
  int32_t at = aVertical ? mPageRect.left + mVOffset : mPageRect.top + mHOffset;
  int32_t end = aVertical ? mPageRect.right - 1 : mPageRect.bottom - 1;
  for (; at <= end; at += inc) out.push_back(Laygrid_S16(at));
  return out;
}

int16_t cLayGrid::LayGrid_Snap(Pt p, int16_t aAxis) const {
  bool x = aAxis == Grid_Axis_X;
  int32_t c = x ? p.x : p.y;
  if (!mSnap) return Laygrid_S16(c);
  int32_t base = x ? mPageRect.left + mVOffset : mPageRect.top + mHOffset;
  int32_t s = x ? mVSnap : mHSnap;
  int32_t inc = x ? mVInc : mHInc;
  if (inc < 1) return Laygrid_S16(c);
  if (c >= base - s && c <= base + s) return Laygrid_S16(base);
  if (c < base - s) return Laygrid_S16(c);
  int32_t d = c - base, r = d % inc, n = 0;
  // Within reach of both neighbouring lines (an increment of at most twice
  // the distance) the nearer one wins.
  bool below = r <= s, above = inc - r <= s;
  if (below && (!above || r <= inc - r)) n = d / inc;
  else if (above) n = d / inc + 1;
  return n ? Laygrid_S16(base + n * inc) : Laygrid_S16(c);
}

ErrCd cLayGrid::Obj_PutFlds_RWBf(cRWBf *b) {
  cObj::Obj_PutFlds_RWBf(b);
  ErrCd err = b->RWBf_Put_UShort(1);
  if (!err) err = b->RWBf_Put_Coord(mVInc);
  if (!err) err = b->RWBf_Put_Coord(mHInc);
  if (!err) err = b->RWBf_Put_Coord(mVOffset);
  if (!err) err = b->RWBf_Put_Coord(mHOffset);
  if (!err) err = b->RWBf_Put_Short(mHSnap);
  if (!err) err = b->RWBf_Put_Short(mVSnap);
  if (!err) err = b->RWBf_Put_Color(mHColor);
  if (!err) err = b->RWBf_Put_Color(mVColor);
  if (!err) err = b->RWBf_Put_Short(mVPat);
  if (!err) err = b->RWBf_Put_Short(mHPat);
  for (uint8_t v : {mSnap, mShowH, mShowV, mUnits, mShow})
    if (!err) err = b->RWBf_Put_UChar(v);
  return mErr = err;
}

ErrCd cLayGrid::Obj_GetFlds_RWBf(cRWBf *b) {
  cObj::Obj_GetFlds_RWBf(b);
  cLayGrid g;
  uint16_t version = 0;
  ErrCd err = b->RWBf_Get_UShort(&version);
  if (!err) err = b->RWBf_Get_Coord(&g.mVInc);
  if (!err) err = b->RWBf_Get_Coord(&g.mHInc);
  if (!err) err = b->RWBf_Get_Coord(&g.mVOffset);
  if (!err) err = b->RWBf_Get_Coord(&g.mHOffset);
  if (!err) err = b->RWBf_Get_Short(&g.mHSnap);
  if (!err) err = b->RWBf_Get_Short(&g.mVSnap);
  if (!err) err = b->RWBf_Get_Color(&g.mHColor);
  if (!err) err = b->RWBf_Get_Color(&g.mVColor);
  if (!err) err = b->RWBf_Get_Short(&g.mVPat);
  if (!err) err = b->RWBf_Get_Short(&g.mHPat);
  for (uint8_t *v : {&g.mSnap, &g.mShowH, &g.mShowV, &g.mUnits, &g.mShow})
    if (!err) err = b->RWBf_Get_UChar(v);
  if (err) return mErr = err;
  mVInc = g.mVInc, mHInc = g.mHInc, mVOffset = g.mVOffset, mHOffset = g.mHOffset;
  mHSnap = g.mHSnap, mVSnap = g.mVSnap, mHColor = g.mHColor, mVColor = g.mVColor;
  mVPat = g.mVPat, mHPat = g.mHPat;
  mSnap = g.mSnap, mShowH = g.mShowH, mShowV = g.mShowV, mUnits = g.mUnits, mShow = g.mShow;
  return mErr = ErrNone;
}

cLayGrid *LayGrid_Clone(cLayGrid *aSource, cLayGrid *aTarget) {
  if (!aSource || !aTarget) return nullptr;
  if (Obj_Copy_Flds(aSource, aTarget, 64)) return nullptr;
  aTarget->mPageRect = aSource->mPageRect;
  aTarget->mClipRect = aSource->mClipRect;
  return aTarget;
}

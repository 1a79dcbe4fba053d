// Zoom steps, paper placement with the origin's slack, handles and the page map.
#include "pgviewcalc.h"

#include <algorithm>

#include "rectpt.h"

int32_t PgView_Zoom_Level(int32_t aLevel, int16_t aCmd) {
  bool whole = aLevel == NilLong || aLevel <= 1;
  int32_t level = NilLong;
  switch (aCmd) {
    case PgZoom_In: level = whole ? 100 : aLevel > 100 ? aLevel + 50 : aLevel * 2; break;
    case PgZoom_Out: level = whole ? 100 : aLevel < 201 ? aLevel / 2 : aLevel - 50; break;
    case PgZoom_Actual: level = 100; break;
    default: level = NilLong; break;
  }
  return level != NilLong && level <= 1 ? NilLong : level;
}

namespace {

// One axis of the clamp: paper extent p, desk extent d.
int32_t Clamp_Axis(int32_t aOrigin, int32_t aPaper, int32_t aDesk) {
  int32_t s = 100;
  if (aPaper <= aDesk - 200) s = (aDesk - aPaper) / 2;   // held centred
  if (aOrigin < -s) return -s;
  if (aOrigin > aPaper - aDesk + s) return aPaper - aDesk + s;
  return aOrigin;
}

void Place(PgViewGeom *g) {
  const Rect &d = g->mDesk;
  if (g->mMode == PgMode_Whole) {
    Rect in{int16_t(d.left + 20), int16_t(d.top + 20), int16_t(d.right - 20), int16_t(d.bottom - 20)};
    g->mDestPaper = Rect_Fit_In(Pt{g->mSrcPaper.left, g->mSrcPaper.top}, Pt{g->mSrcPaper.right, g->mSrcPaper.bottom},
                                in, true);
    return;
  }
  int32_t mag = g->mMag == NilLong ? 100 : g->mMag;
  int32_t w = (g->mSrcPaper.right - g->mSrcPaper.left) * mag / 100;
  int32_t h = (g->mSrcPaper.bottom - g->mSrcPaper.top) * mag / 100;
  int32_t l = d.left - g->mOrigin.x, t = d.top - g->mOrigin.y;
  g->mDestPaper = Rect{int16_t(l), int16_t(t), int16_t(l + w), int16_t(t + h)};
}

}  // namespace

void PgView_Calc_Layout(PgViewGeom *aGeom) {
  if (aGeom->mMode == PgMode_Whole) aGeom->mOrigin = Pt{0, 0};
  Place(aGeom);
  if (aGeom->mMode != PgMode_Mag) return;
  const Rect &d = aGeom->mDesk, &p = aGeom->mDestPaper;
  Pt o = aGeom->mOrigin;
  o.x = int16_t(Clamp_Axis(o.x, p.right - p.left, d.right - d.left));
  o.y = int16_t(Clamp_Axis(o.y, p.bottom - p.top, d.bottom - d.top));
  if (o.x != aGeom->mOrigin.x || o.y != aGeom->mOrigin.y) {
    aGeom->mOrigin = o;
    Place(aGeom);
  }
}

Pt PgView_Zoom_Origin(const PgViewGeom &aGeom, Pt aPt, int32_t aNewLevel) {
  int32_t mag = aNewLevel == NilLong ? 100 : aNewLevel;
  const Rect &s = aGeom.mSrcPaper, &d = aGeom.mDesk;
  Rect at{0, 0, int16_t((s.right - s.left) * mag / 100), int16_t((s.bottom - s.top) * mag / 100)};
  Pt m{};
  Pt_Map_Rect(aPt, aGeom.mDestPaper, at, &m);
  return Pt{int16_t(m.x - (d.right - d.left) / 2), int16_t(m.y - (d.bottom - d.top) / 2)};
}

bool PgView_Can_Hand_Scroll(const PgViewGeom &aGeom) {
  if (aGeom.mMode != PgMode_Mag) return false;
  const Rect &d = aGeom.mDesk, &p = aGeom.mDestPaper;
  bool inside = p.left >= d.left + 100 && p.right <= d.right - 100 && p.top >= d.top + 100 && p.bottom <= d.bottom - 100;
  return !inside;
}

Rect PgView_Handle_Rect(const Rect &aPaper, int16_t aSide, int16_t aPos, int16_t aEnd) {
  if (aSide == PgSide_Top || aSide == PgSide_Bottom) {
    int16_t x = aEnd ? int16_t(aPaper.right - 8) : int16_t(aPaper.left + 1);
    return Rect{x, int16_t(aPos - 2), int16_t(x + 7), int16_t(aPos + 3)};
  }
  int16_t y = aEnd ? int16_t(aPaper.bottom - 8) : int16_t(aPaper.top + 1);
  return Rect{int16_t(aPos - 2), y, int16_t(aPos + 3), int16_t(y + 7)};
}

PgMapGrid PgMap_Calc_Grid(Pt aPage, int16_t aCols, int16_t aRows, const Rect &aMax, bool aOnePage) {
  PgMapGrid g{{0, 0, 0, 0}, 0, 0};
  if (aCols < 1 || aRows < 1 || (aCols * aRows <= 1 && !aOnePage)) return g;
  int32_t w = aPage.x * aCols, h = aPage.y * aRows;
  if (w > 0x7FFF) w = 0x7FFF;
  if (h > 0x7FFF) h = 0x7FFF;
  Rect fit = Rect_Fit_In(Pt{0, 0}, Pt{int16_t(w), int16_t(h)}, aMax, true);
  int32_t cw = (fit.right - fit.left - 1) / aCols, ch = (fit.bottom - fit.top - 1) / aRows;
  if (cw < 3 || ch < 3) return g;
  int32_t gw = cw * aCols + 1, gh = ch * aRows + 1;
  int32_t l = aMax.left + (aMax.right - aMax.left - gw) / 2, t = aMax.top + (aMax.bottom - aMax.top - gh) / 2;
  g.mGrid = Rect{int16_t(l), int16_t(t), int16_t(l + gw), int16_t(t + gh)};
  g.mCellW = int16_t(cw);
  g.mCellH = int16_t(ch);
  return g;
}

int16_t PgMap_Page_At(const PgMapGrid &aGrid, int16_t aCols, int16_t aRows, Pt aPt) {
  if (aGrid.mCellW < 1 || aPt.x < aGrid.mGrid.left || aPt.y < aGrid.mGrid.top || aPt.x >= aGrid.mGrid.right - 1 ||
      aPt.y >= aGrid.mGrid.bottom - 1)
    return 0;
  int16_t c = int16_t((aPt.x - aGrid.mGrid.left) / aGrid.mCellW), r = int16_t((aPt.y - aGrid.mGrid.top) / aGrid.mCellH);
  if (c >= aCols || r >= aRows) return 0;
  return int16_t(r * aCols + c + 1);
}

int16_t PgView_Drag_Side(Rect *aEdit, int16_t aSide, int16_t aPos, const Rect &aPaper, const Rect &aUsable,
                         int16_t aRes) {
  constexpr int32_t kMinGap = 200;
  int32_t p = aPos, margin = 0;
  switch (aSide) {
    case PgSide_Top:
      p = std::max<int32_t>(aUsable.top, std::min<int32_t>(p, aEdit->bottom - 1 - kMinGap));
      aEdit->top = int16_t(p);
      margin = p - aPaper.top;
      break;
    case PgSide_Left:
      p = std::max<int32_t>(aUsable.left, std::min<int32_t>(p, aEdit->right - 1 - kMinGap));
      aEdit->left = int16_t(p);
      margin = p - aPaper.left;
      break;
    case PgSide_Bottom:
      p = std::min<int32_t>(aUsable.bottom - 1, std::max<int32_t>(p, aEdit->top + kMinGap));
      aEdit->bottom = int16_t(p + 1);
      margin = aPaper.bottom - aEdit->bottom;
      break;
    default:
      p = std::min<int32_t>(aUsable.right - 1, std::max<int32_t>(p, aEdit->left + kMinGap));
      aEdit->right = int16_t(p + 1);
      margin = aPaper.right - aEdit->right;
      break;
  }
  return aRes > 0 ? int16_t(margin * 100 / aRes) : 0;
}

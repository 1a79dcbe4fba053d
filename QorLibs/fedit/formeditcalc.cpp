// The form editor's arithmetic (formeditcalc.h).
#include "formeditcalc.h"

#include <algorithm>
#include <cstdlib>

#include "laygrid.h"
#include "rectpt.h"
#include "ruler.h"

namespace {

int16_t Formeditcalc_C16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); }

Rect Moved_To(const Rect &r, int32_t aLeft, int32_t aTop) {
  Rect out = r;
  Rect_Move_To(&out, Formeditcalc_C16(aLeft), Formeditcalc_C16(aTop));
  return out;
}

std::vector<Rect> Rects_Of(const std::vector<FormEditItem> &aItems) {
  std::vector<Rect> out;
  out.reserve(aItems.size());
  for (const FormEditItem &i : aItems) out.push_back(i.mRect);
  return out;
}

bool Pt_In(int32_t x, int32_t y, const Rect &r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

Rect FormEdit_Calc_Bounds(const std::vector<FormEditItem> &aItems, bool aSkipLocked) {
  Rect b{32767, 32767, 0, 0};
  bool any = false;
  for (const FormEditItem &i : aItems) {
    if (aSkipLocked && i.mLocked) continue;
    any = true;
    b.left = std::min(b.left, i.mRect.left);
    b.top = std::min(b.top, i.mRect.top);
    b.right = std::max(b.right, i.mRect.right);
    b.bottom = std::max(b.bottom, i.mRect.bottom);
  }
  return any ? b : Rect{0, 0, 0, 0};
}

std::vector<Rect> FormEdit_Calc_Align(const std::vector<FormEditItem> &aItems, int16_t aEdge) {
  std::vector<Rect> out = Rects_Of(aItems);
  int32_t target = (aEdge == FormEdit_Edge_Left || aEdge == FormEdit_Edge_Top) ? 0x7FFFFFFF : 0;
  for (const FormEditItem &i : aItems) {
    const Rect &r = i.mRect;
    switch (aEdge) {
      case FormEdit_Edge_Left: target = std::min<int32_t>(target, r.left); break;
      case FormEdit_Edge_Top: target = std::min<int32_t>(target, r.top); break;
      case FormEdit_Edge_Right: target = std::max<int32_t>(target, r.right); break;
      case FormEdit_Edge_Bottom: target = std::max<int32_t>(target, r.bottom); break;
      default: return out;
    }
  }
  for (size_t n = 0; n < aItems.size(); ++n) {
    if (aItems[n].mLocked) continue;
    const Rect &r = aItems[n].mRect;
    switch (aEdge) {
      case FormEdit_Edge_Left: out[n] = Moved_To(r, target, r.top); break;
      case FormEdit_Edge_Top: out[n] = Moved_To(r, r.left, target); break;
      case FormEdit_Edge_Right: out[n] = Moved_To(r, target - (r.right - r.left), r.top); break;
      default: out[n] = Moved_To(r, r.left, target - (r.bottom - r.top)); break;
    }
  }
  return out;
}

std::vector<Rect> FormEdit_Calc_Align_Centers(const std::vector<FormEditItem> &aItems, int16_t aFlags) {
  std::vector<Rect> out = Rects_Of(aItems);
  if (aItems.empty()) return out;
  Rect b = FormEdit_Calc_Bounds(aItems, false);
  for (size_t n = 0; n < aItems.size(); ++n)
    if (!aItems[n].mLocked) out[n] = Rect_Align(Pt{b.left, b.top}, Pt{b.right, b.bottom}, aItems[n].mRect, aFlags);
  return out;
}

std::vector<Rect> FormEdit_Calc_Center(const std::vector<FormEditItem> &aItems, const Rect &aFrame, int16_t aAxes) {
  std::vector<Rect> out = Rects_Of(aItems);
  if (aItems.empty()) return out;
  Rect b = FormEdit_Calc_Bounds(aItems, false), c = b;
  Rect_Center_In(&c, aFrame);
  int32_t dx = aAxes == Align_VCenter ? 0 : c.left - b.left;
  int32_t dy = aAxes == Align_HCenter ? 0 : c.top - b.top;
  for (size_t n = 0; n < aItems.size(); ++n)
    if (!aItems[n].mLocked) out[n] = Moved_To(aItems[n].mRect, aItems[n].mRect.left + dx, aItems[n].mRect.top + dy);
  return out;
}

std::vector<Rect> FormEdit_Calc_Equal_Size(const std::vector<FormEditItem> &aItems, int16_t aWhich) {
  std::vector<Rect> out = Rects_Of(aItems);
  if (aItems.empty()) return out;
  const Rect &m = aItems[0].mRect;
  int32_t w = m.right - m.left, h = m.bottom - m.top;
  bool doW = aWhich == 1 || aWhich == FormEdit_NilShort, doH = aWhich == 2 || aWhich == FormEdit_NilShort;
  for (size_t n = 0; n < aItems.size(); ++n) {
    if (aItems[n].mLocked) continue;
    if (doW) out[n].right = Formeditcalc_C16(out[n].left + w);
    if (doH) out[n].bottom = Formeditcalc_C16(out[n].top + h);
  }
  return out;
}

std::vector<Rect> FormEdit_Calc_Equal_Spacing(const std::vector<FormEditItem> &aItems, int16_t aDir) {
  std::vector<Rect> out = Rects_Of(aItems);
  bool h = aDir == 1;
  auto lo = [h](const Rect &r) -> int32_t { return h ? r.left : r.top; };
  auto hi = [h](const Rect &r) -> int32_t { return h ? r.right : r.bottom; };
  std::vector<size_t> idx;
  int32_t sum = 0;
  for (size_t n = 0; n < aItems.size(); ++n) {
    if (aItems[n].mLocked) continue;
    idx.push_back(n);
    sum += hi(aItems[n].mRect) - lo(aItems[n].mRect);
  }
  if (sum == 0 || idx.size() < 3) return out;
  Rect b = FormEdit_Calc_Bounds(aItems, false);
  int32_t gap = (hi(b) - lo(b) - sum) / static_cast<int32_t>(idx.size());
  std::stable_sort(idx.begin(), idx.end(),
                   [&](size_t a, size_t c) { return lo(aItems[a].mRect) < lo(aItems[c].mRect); });
  bool even = true;
  for (size_t k = 2; k < idx.size() && even; ++k)
    even = lo(aItems[idx[k]].mRect) - hi(aItems[idx[k - 1]].mRect) ==
           lo(aItems[idx[1]].mRect) - hi(aItems[idx[0]].mRect);
  if (even) return out;
  int32_t c = lo(b) - gap;
  for (size_t k : idx) {
    const Rect &r = aItems[k].mRect;
    int32_t at = c + gap;
    out[k] = h ? Moved_To(r, at, r.top) : Moved_To(r, r.left, at);
    c = hi(out[k]);
  }
  return out;
}

std::vector<Rect> FormEdit_Calc_Nudge(const std::vector<FormEditItem> &aItems, const Rect &aInner, int16_t aDir,
                                      int16_t aPixels) {
  std::vector<Rect> out = Rects_Of(aItems);
  if (aItems.empty()) return out;
  Rect b = FormEdit_Calc_Bounds(aItems, false);
  int32_t dx = 0, dy = 0;
  switch (aDir) {
    case FormEdit_Nudge_Up: if (b.top <= aInner.top) return out; dy = -aPixels; break;
    case FormEdit_Nudge_Left: if (b.left <= aInner.left) return out; dx = -aPixels; break;
    case FormEdit_Nudge_Down: if (b.bottom >= aInner.bottom) return out; dy = aPixels; break;
    case FormEdit_Nudge_Right: if (b.right >= aInner.right) return out; dx = aPixels; break;
    default: return out;
  }
  for (size_t n = 0; n < aItems.size(); ++n)
    if (!aItems[n].mLocked) out[n] = Moved_To(aItems[n].mRect, aItems[n].mRect.left + dx, aItems[n].mRect.top + dy);
  return out;
}

std::vector<std::pair<int32_t, int32_t>> FormEdit_Calc_Order_Moves(const std::vector<int32_t> &aSelPos,
                                                                   int32_t aNumCtrls, int16_t aMode) {
  std::vector<std::pair<int32_t, int32_t>> out;
  bool down = aMode == FormEdit_Order_Back || aMode == FormEdit_Order_Backward;
  bool up = aMode == FormEdit_Order_Front || aMode == FormEdit_Order_Forward;
  if (down) {
    for (int32_t p : aSelPos)
      out.emplace_back(p, aMode == FormEdit_Order_Back ? 1 : std::max<int32_t>(p - 1, 1));
  } else if (up) {
    for (auto it = aSelPos.rbegin(); it != aSelPos.rend(); ++it)
      out.emplace_back(*it, aMode == FormEdit_Order_Front ? aNumCtrls : std::min<int32_t>(*it + 1, aNumCtrls));
  }
  return out;
}

std::vector<uint32_t> FormEdit_Apply_Order(std::vector<uint32_t> aIDs, const std::vector<int32_t> &aSelPos,
                                           int16_t aMode) {
  int32_t n = static_cast<int32_t>(aIDs.size());
  for (auto [from, to] : FormEdit_Calc_Order_Moves(aSelPos, n, aMode)) {
    if (from < 1 || from > n || to < 1 || to > n) continue;
    uint32_t id = aIDs[static_cast<size_t>(from - 1)];
    aIDs.erase(aIDs.begin() + (from - 1));
    aIDs.insert(aIDs.begin() + (to - 1), id);
  }
  return aIDs;
}

int16_t FormEdit_Calc_Label(const Rect &aData, int16_t aWidth, const Rect &aFrame, Rect *aRect, int16_t *aAlign) {
  struct Cand {
    int32_t x, y;
    int16_t align;
  } cands[] = {
      {aData.left - (aWidth + 5), aData.top, 1},
      {aData.left, aData.top - (16 + 5), -1},
      {aData.left, aData.bottom + 5, -1},
      {aData.right + 5, aData.top, 1},
  };
  for (int16_t k = 0; k < 4; ++k) {
    if (!Pt_In(cands[k].x, cands[k].y, aFrame)) continue;
    *aRect = Rect{Formeditcalc_C16(cands[k].x), Formeditcalc_C16(cands[k].y), Formeditcalc_C16(cands[k].x + aWidth), Formeditcalc_C16(cands[k].y + 16)};
    *aAlign = cands[k].align;
    return static_cast<int16_t>(k + 1);
  }
  return 0;
}

void FormEdit_Snap_Coords(const cRuler *aRuler, const cLayGrid *aGrid, Pt *aPt, int16_t aAxes) {
  for (int16_t axis : {Grid_Axis_Y, Grid_Axis_X}) {
    if (aAxes != FormEdit_Axes_Both && aAxes != axis) continue;
    int16_t *c = axis == Grid_Axis_X ? &aPt->x : &aPt->y;
    int16_t was = *c;
    if (aRuler) *c = aRuler->Ruler_Snap(*aPt, axis);
    if (*c == was && aGrid) *c = aGrid->LayGrid_Snap(*aPt, axis);
  }
}

Pt FormEdit_Calc_Move_Snap(const cRuler *aRuler, const cLayGrid *aGrid, Pt aTopLeft, int16_t aWidth,
                           int16_t aHeight) {
  Pt t = aTopLeft;
  FormEdit_Snap_Coords(aRuler, aGrid, &t, FormEdit_Axes_Both);
  Pt d{Formeditcalc_C16(t.x - aTopLeft.x), Formeditcalc_C16(t.y - aTopLeft.y)};
  if (d.x == 0) {
    Pt far{Formeditcalc_C16(aTopLeft.x + aWidth), aTopLeft.y};
    int16_t was = far.x;
    FormEdit_Snap_Coords(aRuler, aGrid, &far, FormEdit_Axes_X);
    if (far.x != was) d.x = Formeditcalc_C16(far.x - was + 1);
  }
  if (d.y == 0) {
    Pt far{aTopLeft.x, Formeditcalc_C16(aTopLeft.y + aHeight)};
    int16_t was = far.y;
    FormEdit_Snap_Coords(aRuler, aGrid, &far, FormEdit_Axes_Y);
    if (far.y != was) d.y = Formeditcalc_C16(far.y - was + 1);
  }
  return d;
}

Pt FormEdit_Calc_Keep_Inside(const Rect &aMoved, const Rect &aInner) {
  Pt d{0, 0};
  if (aMoved.left < aInner.left) d.x = Formeditcalc_C16(aInner.left - aMoved.left);
  else if (aMoved.right > aInner.right) d.x = Formeditcalc_C16(aInner.right - aMoved.right);
  if (aMoved.top < aInner.top) d.y = Formeditcalc_C16(aInner.top - aMoved.top);
  else if (aMoved.bottom > aInner.bottom) d.y = Formeditcalc_C16(aInner.bottom - aMoved.bottom);
  return d;
}

Pt FormEdit_Calc_Shift_Pt(Pt aMouse, Pt aPress, Pt aCenter) {
  if (std::abs(aCenter.x - aMouse.x) > std::abs(aCenter.y - aMouse.y)) return Pt{aMouse.x, aPress.y};
  return Pt{aPress.x, aMouse.y};
}

bool FormEdit_Band_Takes(const Rect &aBand, const Rect &aRect) {
  int n = Pt_In(aRect.left, aRect.top, aBand) + Pt_In(aRect.left, aRect.bottom, aBand) +
          Pt_In(aRect.right, aRect.top, aBand) + Pt_In(aRect.right, aRect.bottom, aBand);
  return n >= 2;
}

Pt FormEdit_Handle_Pt(const Rect &r, int16_t aHandle) {
  int16_t midX = Formeditcalc_C16((int32_t(r.left) + r.right - 1) / 2), midY = Formeditcalc_C16((int32_t(r.top) + r.bottom - 1) / 2);
  int16_t lastX = Formeditcalc_C16(r.right - 1), lastY = Formeditcalc_C16(r.bottom - 1);
  switch (aHandle) {
    case 1: return Pt{r.left, r.top};
    case 2: return Pt{lastX, r.top};
    case 3: return Pt{r.left, lastY};
    case 4: return Pt{lastX, lastY};
    case 5: return Pt{r.left, midY};
    case 6: return Pt{lastX, midY};
    case 7: return Pt{midX, r.top};
    case 8: return Pt{midX, lastY};
    default: return Pt{0, 0};
  }
}

Rect FormEdit_Handle_Rect(const Rect &aRect, int16_t aHandle) {
  Pt c = FormEdit_Handle_Pt(aRect, aHandle);
  return Rect{Formeditcalc_C16(c.x - 2), Formeditcalc_C16(c.y - 2), Formeditcalc_C16(c.x + 3), Formeditcalc_C16(c.y + 3)};
}

int16_t FormEdit_Frame_Cursor(int16_t aHandle) {
  switch (aHandle) {
    case 1: case 4: return FormEdit_Cursor_DiagDown;
    case 2: case 3: return FormEdit_Cursor_DiagUp;
    case 5: case 6: return FormEdit_Cursor_Horz;
    case 7: case 8: return FormEdit_Cursor_Vert;
    default: return FormEdit_Cursor_Move;
  }
}

void FormEdit_Frame_Drag(int16_t aHandle, int16_t *aCorner, int16_t *aConstraint) {
  static const int16_t kCorner[9] = {0, 1, 2, 3, 4, 3, 4, 2, 4};
  static const int16_t kConstraint[9] = {0, 0, 0, 0, 0, 1, 1, 2, 2};
  bool ok = aHandle >= 1 && aHandle <= 8;
  *aCorner = ok ? kCorner[aHandle] : 0;
  *aConstraint = ok ? kConstraint[aHandle] : 0;
}

Rect FormEdit_Calc_Locate(const Rect &aFrame, const Rect &aUsable, int16_t aMode) {
  Rect r = aFrame;
  int32_t w = r.right - r.left, h = r.bottom - r.top;
  switch (aMode) {
    case FormEdit_Locate_Center: Rect_Center_In(&r, aUsable); break;
    case FormEdit_Locate_Fit: r = aUsable; break;
    case FormEdit_Locate_Left: r = Moved_To(r, aUsable.left, r.top); break;
    case FormEdit_Locate_Right: r = Moved_To(r, aUsable.right - w, r.top); break;
    case FormEdit_Locate_Top: r = Moved_To(r, r.left, aUsable.top); break;
    case FormEdit_Locate_Bottom: r = Moved_To(r, r.left, aUsable.bottom - h); break;
    default: break;
  }
  return r;
}

Pt FormEdit_Calc_Autoscroll(Pt aPt, const Rect &aView, bool aX, bool aY) {
  Pt d{0, 0};
  if (Pt_In(aPt.x, aPt.y, aView)) return d;
  if (aX) {
    if (aPt.x >= aView.right) d.x = Formeditcalc_C16(aPt.x - aView.right);
    else if (aPt.x < aView.left) d.x = Formeditcalc_C16(aPt.x - aView.left);
  }
  if (aY) {
    if (aPt.y >= aView.bottom) d.y = Formeditcalc_C16(aPt.y - aView.bottom);
    else if (aPt.y < aView.top) d.y = Formeditcalc_C16(aPt.y - aView.top);
  }
  return d;
}

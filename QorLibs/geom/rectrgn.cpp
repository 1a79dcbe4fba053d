// Rectangle-list regions.
#include "rectrgn.h"

#include <cstring>

namespace {
// Rows: horizontal class 1..9; columns: vertical class 1..9.
constexpr int8_t kActions[9][9] = {
    {11, 11, 7, 7, 3, 3, 7, 14, 14},  {11, 11, 7, 7, 3, 3, 7, 14, 14}, {8, 8, 2, 2, 2, 3, 2, 10, 10},
    {8, 8, 2, 2, 2, 15, 2, 10, 10},   {4, 4, 2, 2, 1, 1, 2, 6, 6},     {4, 4, 4, 16, 1, 1, 6, 6, 6},
    {8, 8, 2, 2, 2, 5, 2, 10, 10},    {12, 12, 9, 9, 5, 5, 9, 13, 13}, {12, 12, 9, 9, 5, 5, 9, 13, 13},
};

constexpr int32_t kHead = sizeof(RectRgnRec);
constexpr int16_t kMaxCapacity = 32760;

int16_t Rectrgn_S16(int32_t v) { return static_cast<int16_t>(v); }
Rect *Rects(RectRgn r) { return reinterpret_cast<Rect *>(reinterpret_cast<uint8_t *>(r) + kHead); }

bool Meets(const Rect &n, const Rect &h) {
  return n.left <= h.right && n.top <= h.bottom && h.left <= n.right && h.top <= n.bottom;
}

// Inclusive right below left or bottom above top: no pixel at all.
bool Holds_None(const Rect &r) { return r.right < r.left || r.bottom < r.top; }

bool Contains(const Rect &outer, const Rect &inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

void Widen(Rect *aBounds, const Rect &n) {
  if (n.left < aBounds->left) aBounds->left = n.left;
  if (n.top < aBounds->top) aBounds->top = n.top;
  if (n.right > aBounds->right) aBounds->right = n.right;
  if (n.bottom > aBounds->bottom) aBounds->bottom = n.bottom;
}

// Makes room for aNeed rectangles in steps of the grow step; false (and the
// region intact) when that is more than a region holds or memory is refused.
bool Reserve(RectRgn *aRgn, int32_t aNeed) {
  int32_t cap = (*aRgn)->mCapacity;
  if (cap >= aNeed) return true;
  while (cap < aNeed) cap += RectRgn_Grow_Step;
  if (cap > kMaxCapacity) return false;
  Hdl grown = Hdl_Resize(reinterpret_cast<Hdl>(*aRgn), kHead + cap * int32_t(sizeof(Rect)));
  if (!grown) return false;
  *aRgn = reinterpret_cast<RectRgn>(grown);
  (*aRgn)->mCapacity = Rectrgn_S16(cap);
  return true;
}

// Cuts N and H against each other; *aNext receives the split-off part of H.
struct Cut {
  bool mAbsorbed = false;
  bool mDropped = false;
  bool mHasNext = false;
  Rect mNext{};
};

void Apply_Action(int16_t aAction, Rect *N, Rect *H, Cut *c) {
  const int16_t L = N->left, T = N->top, R = N->right, B = N->bottom;
  const int16_t l = H->left, t = H->top, r = H->right, b = H->bottom;
  auto next = [c](int16_t a, int16_t bb, int16_t cc, int16_t d) {
    c->mHasNext = true;
    c->mNext = Rect{a, bb, cc, d};
  };
  switch (aAction) {
    case 1: c->mAbsorbed = true; break;
    case 2: c->mDropped = true; break;
    case 3: N->right = Rectrgn_S16(l - 1); break;
    case 4: N->bottom = Rectrgn_S16(t - 1); break;
    case 5: N->left = Rectrgn_S16(r + 1); break;
    case 6: N->top = Rectrgn_S16(b + 1); break;
    case 7: H->left = Rectrgn_S16(R + 1); break;
    case 8: H->top = Rectrgn_S16(B + 1); break;
    case 9: H->right = Rectrgn_S16(L - 1); break;
    case 10: H->bottom = Rectrgn_S16(T - 1); break;
    case 11: H->left = Rectrgn_S16(R + 1); next(l, Rectrgn_S16(B + 1), R, b); break;
    case 12: H->right = Rectrgn_S16(L - 1); next(L, Rectrgn_S16(B + 1), r, b); break;
    case 13: H->right = Rectrgn_S16(L - 1); next(L, t, r, Rectrgn_S16(T - 1)); break;
    case 14: H->left = Rectrgn_S16(R + 1); next(l, t, R, Rectrgn_S16(T - 1)); break;
    case 15: H->bottom = Rectrgn_S16(T - 1); next(l, Rectrgn_S16(B + 1), r, b); break;
    case 16: H->right = Rectrgn_S16(L - 1); next(Rectrgn_S16(R + 1), t, r, b); break;
    default: break;
  }
}

bool Covered(RectRgn aRgn, const Rect &n) {
  if (!Contains(aRgn->mBounds, n)) return false;
  for (int16_t i = 0; i < aRgn->mCount; ++i)
    if (Contains(Rects(aRgn)[i], n)) return true;
  return false;
}

// Puts the held rectangles back one by one, cut against N. A cut along an
// edge that N and H share leaves a part without pixels (the split of H when
// N ends on H's far edge); such a part is not kept, since a later addition
// cut against it would lose pixels or hold them twice. N cut away to
// nothing counts as absorbed.
void Recut(RectRgn aRgn, const Rect *aHeld, int16_t aCount, Rect *N, bool *aAbsorbed) {
  Rect *out = Rects(aRgn);
  aRgn->mCount = 0;
  for (int16_t i = 0; i < aCount; ++i) {
    Rect H = aHeld[i];
    Cut c;
    if (!*aAbsorbed && Meets(*N, H)) {
      int16_t hc = RectRgn_Edge_Class(N->left, N->right, H.left, H.right);
      int16_t vc = RectRgn_Edge_Class(N->top, N->bottom, H.top, H.bottom);
      Apply_Action(RectRgn_Action(hc, vc), N, &H, &c);
      *aAbsorbed = c.mAbsorbed || Holds_None(*N);
    }
    if (!c.mDropped && !Holds_None(H)) out[aRgn->mCount++] = H;
    if (c.mHasNext && !Holds_None(c.mNext)) out[aRgn->mCount++] = c.mNext;
  }
}
}  // namespace

void RectRgn_Init_Tbl() {}

int16_t RectRgn_Action(int16_t aHClass, int16_t aVClass) {
  if (aHClass < 1 || aHClass > 9 || aVClass < 1 || aVClass > 9) return 0;
  return kActions[aHClass - 1][aVClass - 1];
}

int16_t RectRgn_Edge_Class(int16_t lo, int16_t hi, int16_t l, int16_t h) {
  if (lo < l) return hi == l ? 1 : hi < h ? 2 : hi == h ? 3 : 4;
  if (lo == l && hi == h) return 5;
  if ((lo == l && hi < h) || (l < lo && hi <= h) || (lo == h && hi == h)) return 6;
  if (lo == l) return 7;
  if (lo < h) return 8;
  return 9;
}

RectRgn RectRgn_New() {
  Hdl block = Hdl_New(kHead);
  if (!block) return nullptr;
  RectRgn rgn = reinterpret_cast<RectRgn>(block);
  RectRgn fresh = RectRgn_Reset(rgn);
  if (!fresh) Disp_Hdl(block);
  return fresh;
}

RectRgn RectRgn_Reset(RectRgn aRgn) {
  if (!aRgn) return nullptr;
  aRgn->mCount = 0;
  aRgn->mCapacity = 0;
  aRgn->mBounds = Rect{0, 0, 0, 0};
  return RectRgn_Grow(aRgn);
}

RectRgn RectRgn_Grow(RectRgn aRgn) {
  if (!aRgn) return nullptr;
  RectRgn r = aRgn;
  return Reserve(&r, aRgn->mCapacity + RectRgn_Grow_Step) ? r : nullptr;
}

void RectRgn_Dispose(RectRgn aRgn) { Disp_Hdl(reinterpret_cast<Hdl>(aRgn)); }

RectRgn RectRgn_Add_Rect(RectRgn aRgn, Pt aTopLeft, Pt aBottomRight) {
  if (!aRgn) return nullptr;
  // A rectangle without width or without height covers no pixel; kept, its
  // inverted inclusive form would cut real rectangles into ones never added.
  if (aBottomRight.x <= aTopLeft.x || aBottomRight.y <= aTopLeft.y) return aRgn;
  Rect N{aTopLeft.x, aTopLeft.y, Rectrgn_S16(aBottomRight.x - 1), Rectrgn_S16(aBottomRight.y - 1)};
  if (aRgn->mCount == 0) {
    if (!Reserve(&aRgn, 1)) return aRgn;
    Rects(aRgn)[0] = N;
    aRgn->mBounds = N;
    aRgn->mCount = 1;
    return aRgn;
  }
  if (Covered(aRgn, N)) return aRgn;
  // Each held rectangle splits at most once, and N comes last.
  int16_t count = aRgn->mCount;
  if (!Reserve(&aRgn, 2 * int32_t(count) + 1)) return aRgn;
  Hdl held = Hdl_New_From_Ptr(Rects(aRgn), count * int32_t(sizeof(Rect)));
  if (!held) return aRgn;
  bool absorbed = false;
  Recut(aRgn, reinterpret_cast<const Rect *>(held), count, &N, &absorbed);
  Disp_Hdl(held);
  if (!absorbed) {
    Rects(aRgn)[aRgn->mCount++] = N;
    Widen(&aRgn->mBounds, N);
  }
  return aRgn;
}

bool RectRgn_Hit_Rect(RectRgn aRgn, Pt aTopLeft, Pt aBottomRight) {
  if (!aRgn || aRgn->mCount == 0) return false;
  Rect n{aTopLeft.x, aTopLeft.y, Rectrgn_S16(aBottomRight.x - 1), Rectrgn_S16(aBottomRight.y - 1)};
  const Rect &b = aRgn->mBounds;
  if (n.left > b.right || n.top > b.bottom || n.right < b.left || n.bottom < b.top) return false;
  for (int16_t i = 0; i < aRgn->mCount; ++i)
    if (Meets(n, Rects(aRgn)[i])) return true;
  return false;
}

int16_t RectRgn_Count(RectRgn aRgn) { return aRgn ? aRgn->mCount : 0; }

bool RectRgn_Get_Rect(RectRgn aRgn, int16_t i, Rect *aOut) {
  if (!aRgn || i < 1 || i > aRgn->mCount) return false;
  Rect r = Rects(aRgn)[i - 1];
  *aOut = Rect{r.left, r.top, Rectrgn_S16(r.right + 1), Rectrgn_S16(r.bottom + 1)};
  return true;
}

Rect RectRgn_Bounds(RectRgn aRgn) {
  if (!aRgn || aRgn->mCount == 0) return Rect{0, 0, 0, 0};
  const Rect &b = aRgn->mBounds;
  return Rect{b.left, b.top, Rectrgn_S16(b.right + 1), Rectrgn_S16(b.bottom + 1)};
}

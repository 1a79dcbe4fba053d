#include "zeppelin.h"

#include "bug.h"
#include "bytes.h"
#include "os.h"
#include "reslook.h"
#include "strlist.h"
#include "swap.h"

cZeppelinWnd *wToolTip = nullptr;
cZeppelinWnd *wBubble = nullptr;

namespace {
void (*gMenuCheck)(void *, int16_t, bool) = nullptr;

bool Rect_Has(const Rect &r, Pt p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
bool Rect_Same(const Rect &a, const Rect &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
bool Rect_Inside(const Rect &r, const Rect &w) {
  return r.left >= w.left && r.top >= w.top && r.right <= w.right && r.bottom <= w.bottom;
}
}  // namespace

void Zeppelin_Install_Menu_Check(void (*aCheck)(void *aMenu, int16_t aCmd, bool aOn)) { gMenuCheck = aCheck; }

// ---- the object ----------------------------------------------------------------------------

void cZeppelinWnd::Obj_Init() {
  mDelay = Zeppelin_ToolTip_Delay;
  mListKind = Zeppelin_ToolTip_Kind;
}

void cZeppelinWnd::Obj_Dispose() {
  if (mShown) Zeppelin_Hide();
  mText.Str_Disp();
  cObj::Obj_Dispose();
}

void cZeppelinWnd::Zeppelin_Set_Enabled(bool aOn) {
  mEnabled = aOn ? 1 : 0;
  if (!aOn) Zeppelin_Reset();
  if (gMenuCheck && mMenu) gMenuCheck(mMenu, mMenuCmd, aOn);
}

bool cZeppelinWnd::Zeppelin_Get_Text(cStr *aOut) {
  if (mText.mLen > 0) {
    aOut->Str_Set(&mText);
  } else if (mListResID != 0 && mItem != 0) {
    StrList_Get_Res_Str(aOut, mListKind, static_cast<uint16_t>(mListResID), mItem);
  } else {
    aOut->Str_Clear();
  }
  return aOut->mLen > 0;
}

bool cZeppelinWnd::Zeppelin_Show() {
  Bug_Str("------- Shown! -----");
  mShown = 1;
  return true;
}

bool cZeppelinWnd::Zeppelin_Hide() {
  Bug_Str("------- Hidden! -----");
  mShown = 0;
  return true;
}

uint32_t cZeppelinWnd::Zeppelin_Now() { return Os_Tick_Count(); }

void cZeppelinWnd::Zeppelin_Do_Hide() {
  if (mShown) Zeppelin_Hide();
}

void cZeppelinWnd::Zeppelin_Reset() {
  Zeppelin_Do_Hide();
  mArmed = 0;
  mLocked = 0;
  mHotOwner = nullptr;
  mHotArea = Rect{};
  mItemArea = Rect{};
  mText.Str_Clear();
}

void cZeppelinWnd::Zeppelin_Set_HotItem(void *aOwner, const Rect &aHot, const Rect &aItemArea, int16_t aListResID,
                                        int16_t aItem, bool aForce, const cStr *aText) {
  if (mLocked && !aForce) return;
  if (aForce) Zeppelin_Reset();
  if (!mEnabled && !aForce) return;
  if (aOwner != mHotOwner) {
    Zeppelin_Reset();
    mHotOwner = aOwner;
    mHoverStart = Zeppelin_Now();
  }
  if (aForce) mLocked = 1;
  mHotArea = aHot;
  if (!Rect_Same(aItemArea, mItemArea)) {
    Zeppelin_Do_Hide();
    mItemArea = aItemArea;
  }
  mListResID = aListResID;
  mItem = aItem;
  if (aText) mText.Str_Set(aText);
  else mText.Str_Clear();
  if (mLocked) Zeppelin_Show();
}

void cZeppelinWnd::Zeppelin_Idle(Pt aMouse, uint32_t aNow) {
  if (mLocked || !mHotOwner) return;
  if (!mArmed) {
    if (!Rect_Has(mItemArea, aMouse)) {
      Zeppelin_Reset();
      return;
    }
    const uint32_t wait = static_cast<uint32_t>(Div_Round(mDelay * 1000, 60));
    if (aNow - mHoverStart > wait) {
      mArmed = 1;
      Zeppelin_Show();
    }
    return;
  }
  if (!Rect_Has(mHotArea, aMouse)) Zeppelin_Reset();
  else if (!Rect_Has(mItemArea, aMouse)) Zeppelin_Do_Hide();
  else if (!mShown) Zeppelin_Show();
}

// ---- the two hints ---------------------------------------------------------------------------

void Zeppelin_Idle_ToolTip(Pt aMouse, uint32_t aNow) {
  if (!wToolTip || !wToolTip->Zeppelin_Is_Enabled()) return;
  if (wBubble && wBubble->Zeppelin_Is_Enabled()) return;
  wToolTip->Zeppelin_Idle(aMouse, aNow);
}

void Zeppelin_Idle_Bubble(Pt aMouse, uint32_t aNow) {
  if (wBubble && wBubble->Zeppelin_Is_Enabled()) wBubble->Zeppelin_Idle(aMouse, aNow);
}

void Zeppelin_Hide_All() {
  if (wToolTip && wToolTip->mHotOwner) wToolTip->Zeppelin_Reset();
  if (wBubble && wBubble->mHotOwner) wBubble->Zeppelin_Reset();
}

// ---- placement -------------------------------------------------------------------------------

int16_t Zeppelin_Place(const Rect &aRef, Pt aMouse, const Rect &aWork, int16_t aWidth, int16_t aHeight,
                       Rect *aOut) {
  Rect a = aRef;
  if (a.right <= a.left && a.bottom <= a.top)
    a = Rect{int16_t(aMouse.x - 10), int16_t(aMouse.y - 10), int16_t(aMouse.x + 11), int16_t(aMouse.y + 11)};
  const int32_t mid = (int32_t(a.left) + a.right) / 2;
  const int32_t below = a.bottom + 5, above = int32_t(a.top) - aHeight - 3;
  const int32_t lefts[4] = {mid, mid - aWidth, a.right, int32_t(a.left) - aWidth};
  for (int16_t corner = 1; corner <= 8; ++corner) {
    const int32_t l = lefts[(corner - 1) % 4], t = corner <= 4 ? below : above;
    Rect r{int16_t(l), int16_t(t), int16_t(l + aWidth), int16_t(t + aHeight)};
    if (Rect_Inside(r, aWork)) {
      Bug_Str_Long("Found corner = ", corner);
      *aOut = r;
      return corner;
    }
  }
  return 0;
}

int32_t Zeppelin_Bubble_Chars(int32_t aChars) {
  int32_t w = 20;
  while (aChars / w > 5) w += 10;
  return w;
}

int32_t Zeppelin_Bubble_Width_Of(int32_t aChars, int32_t aTextWth) {
  const int32_t line = Zeppelin_Bubble_Chars(aChars);
  if (aChars <= 0 || aTextWth <= 5 * aChars) return 5 * line + 1;
  const int64_t w = (int64_t{aTextWth} * line + aChars - 1) / aChars + 1;
  return w > 32000 ? 32000 : int32_t(w);
}

// ---- item maps -------------------------------------------------------------------------------

int16_t Zeppelin_Map_Find(const uint8_t *aMap, uint32_t aLen, int16_t aType, int16_t aNum) {
  if (!aMap || aLen < 2) return 0;
  ByteRdr r(aMap, aLen, Byte_Little);
  const uint32_t n = r.Get_U16();
  if (n > (aLen - 2) / 6) return 0;
  uint32_t lo = 0, hi = n;
  while (lo < hi) {
    const uint32_t mid = (lo + hi) / 2;
    r.Seek(2 + mid * 6);
    const int16_t t = r.Get_I16(), num = r.Get_I16(), str = r.Get_I16();
    if (t == aType && num == aNum) return str;
    if (t < aType || (t == aType && num < aNum)) lo = mid + 1;
    else hi = mid;
  }
  return 0;
}

const uint8_t *Zeppelin_Get_Map(int16_t aKind, uint16_t aId, uint32_t *aLen) {
  *aLen = 0;
  if (!Res_Has(aKind, aId)) return nullptr;
  return Res_Get_Data(aKind, aId, aLen);
}

void Zeppelin_Dump_Map(const uint8_t *aMap, uint32_t aLen, int16_t aResID) {
  if (!aMap || aLen < 2) {
    Bug_Str("ZnMpHdl is NIL!");
    return;
  }
  ByteRdr r(aMap, aLen, Byte_Little);
  uint32_t n = r.Get_U16();
  if (n > (aLen - 2) / 6) n = (aLen - 2) / 6;
  Bug_Str_2Long("ResID, NumItems = ", aResID, int32_t(n));
  Bug_Str("ItemType, ItemNum, StrID");
  for (uint32_t i = 0; i < n; ++i) {
    const int16_t t = r.Get_I16(), num = r.Get_I16(), str = r.Get_I16();
    Bug_Str_3Long("", t, num, str);
  }
}

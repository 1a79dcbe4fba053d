// Palette tabs: their panels in the palette's window.
#include "ctrltab.h"

#include <algorithm>

#include "ctrlpal.h"
#include "ctrlpalmgr.h"
#include "grport.h"
#include "rectpt.h"
#include "util.h"
#include "uwnd.h"

cCtrlTab *CtrlTab_New(cCtrlTab *aObj, const cStr &aName, uint16_t aTabID) {
  cCtrlTab *t = static_cast<cCtrlTab *>(Obj_Finish_New(aObj ? aObj : new cCtrlTab));
  if (!t) return nullptr;
  t->mName.Str_Set(&aName);
  t->mPnls = VLT_New(new cVLT, 2);
  t->mTabID = aTabID;
  if (!t->mPnls) {
    Disp_Obj(t);
    return nullptr;
  }
  return t;
}

void cCtrlTab::Obj_Dispose() {
  Disp_Obj(mPnls);
  mPnls = nullptr;
  mName.Str_Set_CStr("");
  cObj::Obj_Dispose();
}

void cCtrlTab::CtrlTab_Add_Pnl(cUtil *aPnl) {
  if (aPnl && mPnls) mPnls->VLT_Insert_Value(0, static_cast<uint16_t>(aPnl->mResID));
}

cUWnd *cCtrlTab::CtrlTab_Get_UWnd() { return mPal ? mPal->mWnd : nullptr; }

cUtil *cCtrlTab::CtrlTab_Get_Pnl(int16_t aResID) {
  cUWnd *w = CtrlTab_Get_UWnd();
  return w ? w->UWnd_Find_Util(aResID) : nullptr;
}

cUtil *cCtrlTab::CtrlTab_Pnl_At(int16_t aIndex) {
  int16_t id = 0;
  return mPnls && mPnls->VLT_Get_Line(aIndex, &id) ? CtrlTab_Get_Pnl(id) : nullptr;
}

void cCtrlTab::CtrlTab_Show_Pnls(bool aShow) {
  for (int16_t i = 1; i <= CtrlTab_Num_Pnls(); ++i) {
    cUtil *p = CtrlTab_Pnl_At(i);
    if (!p) continue;
    p->Util_Set_Visible(aShow, true);
  }
}

Rect cCtrlTab::CtrlTab_Get_Bounds() {
  Rect u = {0, 0, 0, 0};
  bool any = false;
  for (int16_t i = 1; i <= CtrlTab_Num_Pnls(); ++i) {
    cUtil *p = CtrlTab_Pnl_At(i);
    if (!p) continue;
    if (!any) u = p->mRect;
    u = {std::min(u.left, p->mRect.left), std::min(u.top, p->mRect.top), std::max(u.right, p->mRect.right),
         std::max(u.bottom, p->mRect.bottom)};
    any = true;
  }
  Rect_Inset(&u, -5, -5);
  return u;
}

// Flow layout: each panel places itself in what is offered; one that does
// not fit beside its predecessor starts a new row below the lowest so far.
Rect cCtrlTab::CtrlTab_Layout(const Rect &t, int16_t aSide, bool aFill) {
  Rect p = t, all = {0, 0, 0, 0};
  int16_t low = 0;
  bool first = true, any = false;
  for (int16_t i = 1; i <= CtrlTab_Num_Pnls(); ++i) {
    cUtil *u = CtrlTab_Pnl_At(i);
    if (!u) continue;
    for (;;) {
      Rect offer = {int16_t(p.left + 5), int16_t(p.top + 5), p.right, p.bottom};
      Rect r;
      bool same = mPal && (mPal->mCurTab == this);
      u->Util_Fit_Rect(&r, reinterpret_cast<intptr_t>(&offer), same, aSide, aFill, 0);
      Rect placed = r;
      Rect_Inset(&placed, -5, -5);
      if (!first && placed.right > t.right) {
        p.left = t.left;
        p.top = low;
        first = true;
        continue;
      }
      u->Util_Set_Rect(r, 0, false);
      all = any ? Rect{std::min(all.left, placed.left), std::min(all.top, placed.top),
                       std::max(all.right, placed.right), std::max(all.bottom, placed.bottom)}
                : placed;
      any = true;
      p.left = placed.right;
      low = std::max(low, placed.bottom);
      first = false;
      break;
    }
  }
  return all;
}

bool cCtrlTab::CtrlTab_Release_Focus() {
  for (int16_t i = 1; i <= CtrlTab_Num_Pnls(); ++i)
    if (CurUtil && CtrlTab_Pnl_At(i) == CurUtil) {
      if (!CurUtil_Can_Leave()) return false;
      CurUtil_Leave();
    }
  return true;
}

void cCtrlTab::CtrlTab_Move_Pnls(cUWnd *aWnd) {
  cUWnd *from = CtrlTab_Get_UWnd();
  for (int16_t i = 1; from && i <= CtrlTab_Num_Pnls(); ++i) {
    cUtil *p = CtrlTab_Pnl_At(i);
    if (!p) continue;
    from->UWnd_Remove_Util(p, false, aWnd == nullptr);
    if (aWnd) aWnd->UWnd_Insert_Util(p, p->mResID, aWnd->mNumUtils);
  }
}

void cCtrlTab::CtrlTab_Follow_Palette() {
  if (!mPal) return;
  Rect c = mPal->CtrlPal_Get_Content();
  for (int16_t i = 1; i <= CtrlTab_Num_Pnls(); ++i) {
    cUtil *p = CtrlTab_Pnl_At(i);
    if (!p) continue;
    Rect r = p->mRect;
    Rect_Move_To(&r, int16_t(c.left + 5), int16_t(c.top + 5));
    p->Util_Set_Rect(r, 0, false);
  }
}

bool cCtrlTab::CtrlTab_Takes_Click(Pt aPt) {
  for (int16_t i = 1; i <= CtrlTab_Num_Pnls(); ++i) {
    cUtil *p = CtrlTab_Pnl_At(i);
    if (p && p->Util_Point_In_Control(reinterpret_cast<intptr_t>(&aPt)))
      return true;
  }
  return false;
}

// ---- paged tabs ----------------------------------------------------------------

uint8_t cCtrlPageTab::CtrlTab_Get_Form() {
  if (mPage != 0 && mPage == PageTab_Get_Wide_Pnl()) return 1;
  if (mPage != 0 && mPage == PageTab_Get_Tall_Pnl()) return 2;
  return 0;
}

void cCtrlPageTab::CtrlTab_Show_Pnls(bool aShow) {
  Gr_Release_Port();
  for (int16_t i = 1; i <= CtrlTab_Num_Pnls(); ++i) {
    cUtil *p = CtrlTab_Pnl_At(i);
    if (!p) continue;
    if (p->mResID == mPage) {
      if (!aShow || !p->mShown) p->Util_Set_Visible(aShow, true);
    } else {
      p->Util_Set_Visible(false, false);
    }
  }
}

Rect cCtrlPageTab::CtrlTab_Get_Bounds() {
  cUtil *p = CtrlTab_Get_Pnl(mPage);
  Rect r = p ? p->mRect : Rect{0, 0, 0, 0};
  Rect_Inset(&r, -5, -5);
  return r;
}

Rect cCtrlPageTab::CtrlTab_Layout(const Rect &t, int16_t aSide, bool aFill) {
  bool chosen = false;
  const bool current = mPal && mPal->mCurTab == this;
  mPage = PalTab_Choose_Page(aSide, t, PageTab_Get_Wide_Pnl(), PageTab_Get_Tall_Pnl(), mFloatPage, mPage, current,
                             &chosen);
  if (chosen) {
    mFloatPage = mPage;
    if (wCtrlPalMgr && wCtrlPalMgr->mCurSet) wCtrlPalMgr->mCurSet->PalSet_Set_TabPage(this, mTabID, mPage);
  }
  cUtil *u = CtrlTab_Get_Pnl(mPage);
  if (!u) return {0, 0, 0, 0};
  Rect offer = {int16_t(t.left + 5), int16_t(t.top + 5), t.right, t.bottom};
  Rect r;
  u->Util_Fit_Rect(&r, reinterpret_cast<intptr_t>(&offer), current, aSide, aFill, 0);
  u->Util_Set_Rect(r, 0, false);
  Rect_Inset(&r, -5, -5);
  return r;
}

// Control palettes: layout, drawing, selection of tabs and the drags.
#include "ctrlpal.h"

#include <algorithm>
#include <string>

#include "applog.h"
#include "ctrlpalmgr.h"
#include "ctrlpalwnd.h"
#include "ctrltab.h"
#include "grclip.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "rectpt.h"
#include "tbxinput.h"
#include "vlt.h"
#include "wnd.h"
#include "zeppelinwnd.h"

namespace {

cCtrlPalSet *CtrlpalWin_Cur_Set() { return wCtrlPalMgr ? wCtrlPalMgr->mCurSet : nullptr; }

Rect Union(const Rect &a, const Rect &b) {
  if (Rect_Is_Empty(a)) return b;
  if (Rect_Is_Empty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

void Role_Line(Look3D_Role aRole, int x1, int y1, int x2, int y2) {
  Gr_Set_Color(Look3D_Get_RoleColor(aRole));
  Gr_Draw_Line(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2));
}

// Outlines drawn while dragging: XOR frames on the screen.
void Xor_Frame(const Rect &r, int aThick) {
  if (Rect_Is_Empty(r)) return;
  HDC dc = GetDC(nullptr);
  HBRUSH b = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  HGDIOBJ old = SelectObject(dc, b);
  int w = r.right - r.left, h = r.bottom - r.top;
  PatBlt(dc, r.left, r.top, w, aThick, PATINVERT);
  PatBlt(dc, r.left, r.bottom - aThick, w, aThick, PATINVERT);
  PatBlt(dc, r.left, r.top + aThick, aThick, h - 2 * aThick, PATINVERT);
  PatBlt(dc, r.right - aThick, r.top + aThick, aThick, h - 2 * aThick, PATINVERT);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
}

// The system's "drag full windows" setting: with it the floating window
// follows the mouse, without it an outline does.
bool Full_Drag() {
  BOOL on = TRUE;
  return !SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &on, 0) || on;
}

// The drags tell the program's log when they start and when they are over
// (whatever they did), for whoever drives the mouse from outside.
struct Drag_Log {
  const char *mName;
  explicit Drag_Log(const char *aName) : mName(aName) { AppLog_Line(aName); }
  ~Drag_Log() { AppLog_Line((std::string(mName) + " done").c_str()); }
};

Pt Screen_Pos() {
  Pt p;
  Mouse_Get_GlobalPos(&p);
  return p;
}

}  // namespace

// ---- the palette's state ------------------------------------------------------

cCtrlPalWnd *cCtrlPalUtil::CtrlPal_Wnd() const { return static_cast<cCtrlPalWnd *>(mWnd); }
int16_t cCtrlPalUtil::CtrlPal_Side() const { return mWnd ? CtrlPal_Wnd()->mSide : int16_t(Dock_Float); }
int16_t cCtrlPalUtil::CtrlPal_Num_Tabs() const { return mTabs ? int16_t(mTabs->mNumLines) : 0; }

cCtrlTab *cCtrlPalUtil::CtrlPal_Get_Tab(int16_t aPos) const {
  cCtrlTab *t = nullptr;
  return mTabs && mTabs->VLT_Get_Line(aPos, &t) ? t : nullptr;
}

int32_t cCtrlPalUtil::CtrlPal_Find_Tab(uint16_t aTabID) const {
  for (int16_t i = 1; i <= CtrlPal_Num_Tabs(); ++i)
    if (CtrlPal_Get_Tab(i)->mTabID == aTabID) return i;
  return NilLong;
}

int16_t cCtrlPalUtil::CtrlPal_Pos_Of(cCtrlTab *aTab) const {
  for (int16_t i = 1; i <= CtrlPal_Num_Tabs(); ++i)
    if (CtrlPal_Get_Tab(i) == aTab) return i;
  return 0;
}

bool cCtrlPalUtil::CtrlPal_Has_Sized_Tab(int16_t aSide) const {
  for (int16_t i = 1; i <= CtrlPal_Num_Tabs(); ++i)
    if (CtrlPal_Get_Tab(i)->CtrlTab_Can_Size(aSide)) return true;
  return false;
}

PalShape cCtrlPalUtil::CtrlPal_Shape(int16_t aSide) const {
  return PalShape{aSide, CtrlPal_Num_Tabs(), CtrlPal_Has_Sized_Tab(aSide)};
}

Rect cCtrlPalUtil::CtrlPal_Get_Content() const { return PalShape_Content(CtrlPal_Shape(CtrlPal_Side()), mRect); }

Rect cCtrlPalUtil::CtrlPal_Get_Natural_Rect(int16_t aSide) {
  int16_t n = CtrlPal_Num_Tabs();
  Rect bounds[64] = {};
  if (n > 64) n = 64;
  for (int16_t i = 0; i < n; ++i) {
    cCtrlTab *tab = CtrlPal_Get_Tab(int16_t(i + 1));
    if (tab->CtrlTab_Num_Pnls() > 0) bounds[i] = tab->CtrlTab_Get_Bounds();
  }
  return PalShape_Natural(CtrlPal_Shape(aSide), bounds, n);
}

void cCtrlPalUtil::CtrlPal_Get_Size(int16_t aSide, int16_t *aHeight, int16_t *aWidth) {
  Rect r = CtrlPal_Get_Natural_Rect(aSide);
  if (Rect_Is_Empty(r)) r = mRect;
  *aHeight = int16_t(r.bottom - r.top);
  *aWidth = int16_t(r.right - r.left);
}

bool CtrlPal_Tab_Docked_Alone(uint16_t aTabID) {
  cCtrlPalSet *set = CtrlpalWin_Cur_Set();
  auto *tab = set ? static_cast<cCtrlTab *>(set->PalSet_Find_Tab(aTabID, nullptr)) : nullptr;
  cCtrlPalUtil *pal = tab ? tab->mPal : nullptr;
  return pal && Dock_Is_Side(pal->CtrlPal_Side()) && pal->CtrlPal_Num_Tabs() <= 1;
}

void cCtrlPalUtil::CtrlPal_Tab_Rects(Rect *aOut) {
  int16_t n = CtrlPal_Num_Tabs();
  int16_t widths[64] = {};
  if (n > 64) n = 64;
  if (mWnd && mWnd->mHWnd) mWnd->Wnd_Set_Port();
  Gr_Set_Text_Font(12, 8, 1, false);
  for (int16_t i = 0; i < n; ++i) widths[i] = int16_t(Str_Get_Width(&CtrlPal_Get_Tab(int16_t(i + 1))->mName));
  PalShape s = CtrlPal_Shape(CtrlPal_Side());
  s.mTabs = n;
  PalShape_Tab_Rects(s, mRect, widths, aOut);
}

// ---- layout --------------------------------------------------------------------

Rect cCtrlPalUtil::CtrlPal_Tab_Layout(const Rect &t, int16_t aSide, bool aFill) {
  Rect all = mCurTab ? mCurTab->CtrlTab_Layout(t, aSide, aFill) : Rect{0, 0, 0, 0};
  for (int16_t i = 1; i <= CtrlPal_Num_Tabs(); ++i) {
    cCtrlTab *tab = CtrlPal_Get_Tab(i);
    if (tab != mCurTab && !tab->CtrlTab_Can_Size(aSide)) all = Union(all, tab->CtrlTab_Layout(t, aSide, aFill));
  }
  for (int16_t i = 1; i <= CtrlPal_Num_Tabs(); ++i) {
    cCtrlTab *tab = CtrlPal_Get_Tab(i);
    if (tab != mCurTab && tab->CtrlTab_Can_Size(aSide)) all = Union(all, tab->CtrlTab_Layout(aFill ? t : all, aSide, aFill));
  }
  if (mCurTab && mCurTab->CtrlTab_Can_Size(aSide)) all = Union(all, mCurTab->CtrlTab_Layout(aFill ? t : all, aSide, aFill));
  if (Rect_Is_Empty(all)) all = {t.left, t.top, int16_t(t.left + 40), int16_t(t.top + 20)};
  return all;
}

void cCtrlPalUtil::CtrlPal_Layout_For_Side(int16_t aSide, bool aUseStored) {
  Rect t;
  if (!Dock_Is_Side(aSide)) {
    // A palette that never floated takes its natural size; one that floats
    // again gets the size it had when it last floated.
    if (Rect_Is_Empty(mFloatRect)) mFloatRect = CtrlPal_Get_Natural_Rect(Dock_Float);
    t = Rect_Is_Empty(mFloatRect) ? Rect{0, PalTab_Strip, 32767, 32767} : PalShape_Float_Target(mFloatRect);
  } else if (Dock_Is_Horz(aSide))
    t = aUseStored && !Rect_Is_Empty(mHSize) ? Rect{mHSize.left, 0, mHSize.right, 1} : Rect{PalGrip, PalTab_Strip, 32767, 1};
  else
    t = aUseStored && !Rect_Is_Empty(mVSize) ? Rect{0, mVSize.top, 1, mVSize.bottom} : Rect{0, 31, 1, 32767};
  Rect c = CtrlPal_Tab_Layout(t, aSide, aUseStored);
  Rect p = PalShape_Decorate(CtrlPal_Shape(aSide), c);
  if (!Dock_Is_Side(aSide)) Rect_Offset(&p, int16_t(-p.left), int16_t(-p.top));
  cUtil::Util_Set_Rect(p, 0, false);
  for (int16_t i = 1; i <= CtrlPal_Num_Tabs(); ++i) CtrlPal_Get_Tab(i)->CtrlTab_Follow_Palette();
}

Rect cCtrlPalUtil::CtrlPal_Fit(const Rect *aTarget) {
  int16_t side = CtrlPal_Side();
  Rect t = aTarget ? *aTarget : CtrlPal_Get_Content();
  Rect c = CtrlPal_Tab_Layout(t, side, true);
  Rect p = PalShape_Decorate(CtrlPal_Shape(side), c);
  Util_Set_Rect(p, 0, true);
  return p;
}

void cCtrlPalUtil::Util_Set_Rect(const Rect &aRect, int16_t aUnused, bool aInval) {
  cUtil::Util_Set_Rect(aRect, aUnused, aInval);
  for (int16_t i = 1; i <= CtrlPal_Num_Tabs(); ++i) CtrlPal_Get_Tab(i)->CtrlTab_Follow_Palette();
}

bool cCtrlPalUtil::CtrlPal_Can_Release() {
  for (int16_t i = 1; i <= CtrlPal_Num_Tabs(); ++i)
    if (!CtrlPal_Get_Tab(i)->CtrlTab_Release_Focus()) return false;
  return true;
}

// ---- tabs ----------------------------------------------------------------------

void cCtrlPalUtil::CtrlPal_Select_Tab(cCtrlTab *aTab, bool aRedraw) {
  if (!aTab) return;
  mCurTab = aTab;
  if (CtrlPal_Num_Tabs() > 1) {
    for (int16_t i = 1; i <= CtrlPal_Num_Tabs(); ++i)
      if (CtrlPal_Get_Tab(i) != aTab) CtrlPal_Get_Tab(i)->CtrlTab_Show_Pnls(false);
    if (cCtrlPalSet *s = CtrlpalWin_Cur_Set()) s->PalSet_Set_CurTab(aTab->mTabID);
  }
  aTab->CtrlTab_Show_Pnls(true);
  if (aRedraw && mWnd && mWnd->mHWnd) {
    mWnd->Wnd_Set_Port();
    Wnd_Inval_Rect(mRect);
    mWnd->Wnd_Draw_Update();
  }
}

void cCtrlPalUtil::CtrlPal_Add_Tab(cCtrlTab *aTab) {
  if (!mTabs) mTabs = VLT_New(new cVLT, sizeof(cCtrlTab *));
  if (!mTabs || !mTabs->VLT_Insert_Line(0, &aTab)) return;
  aTab->mPal = this;
  mCurTab = aTab;
}

void cCtrlPalUtil::CtrlPal_Remove_Tab(cCtrlTab *aTab) {
  int16_t pos = CtrlPal_Pos_Of(aTab);
  if (!pos) return;
  mTabs->VLT_Delete_Line(pos);
  if (mCurTab == aTab) mCurTab = nullptr;
  CtrlPal_Select_Tab(CtrlPal_Get_Tab(1), true);
}

void cCtrlPalUtil::CtrlPal_Move_Tab(int16_t aFrom, int16_t aTo) {
  if (CtrlPal_Num_Tabs() < 2 || !mTabs->VLT_Move_Line(aFrom, aTo)) return;
  if (cCtrlPalSet *s = CtrlpalWin_Cur_Set()) s->PalSet_Move_Tab_Within(this, aFrom, aTo);
  if (mWnd && mWnd->mHWnd) {
    mWnd->Wnd_Set_Port();
    Wnd_Inval_Rect(mRect);
  }
}

void cCtrlPalUtil::Obj_Dispose() {
  for (int16_t i = 1; i <= CtrlPal_Num_Tabs(); ++i) CtrlPal_Get_Tab(i)->mPal = nullptr;
  Disp_Obj(mTabs);
  mTabs = nullptr;
  cUtil::Obj_Dispose();
}

// ---- opening and closing -------------------------------------------------------

cCtrlPalUtil *CtrlPal_Open_Rec(int32_t aRec, bool aNewRow) {
  cCtrlPalSet *set = CtrlpalWin_Cur_Set();
  CtrlPalRec *rec = set ? set->PalSet_Rec_Ptr(aRec) : nullptr;
  if (!rec) return nullptr;
  cCtrlPalUtil *pal = static_cast<cCtrlPalUtil *>(Util_New(new cCtrlPalUtil, Rect{0, 0, 0, 0}, 0));
  if (!pal) return nullptr;
  pal->Util_Set_ResID(CtrlPal_ResID);
  const bool floating = !Dock_Is_Side(rec->mSide);
  cCtrlPalWnd *w = floating ? CtrlPalWnd_New_Floating(rec->mFloatRect) : wCtrlPalMgr->CtrlPalMgr_Get_DockWnd(rec->mSide);
  if (!w) {
    Disp_Obj(pal);
    return nullptr;
  }
  w->CtrlPalWnd_Add_Pal(pal, 5, aNewRow);
  for (int32_t i = 1; i <= rec->mTabs->mNumLines; ++i) {
    CtrlPalTabRec *e = reinterpret_cast<CtrlPalTabRec *>(rec->mTabs->VLT_Get_LinePtr(i));
    if (!e->mTab) e->mTab = wCtrlPalMgr->CtrlPalMgr_New_Tab(e->mTabID, e->mPage);
    cCtrlTab *tab = static_cast<cCtrlTab *>(e->mTab);
    if (!tab) continue;
    pal->CtrlPal_Add_Tab(tab);
    tab->CtrlTab_Make_Pnls();
    tab->CtrlTab_VDate_Controls();
  }
  cCtrlTab *cur = nullptr;
  int32_t at = rec->mCurTabID ? pal->CtrlPal_Find_Tab(rec->mCurTabID) : 1;
  cur = pal->CtrlPal_Get_Tab(int16_t(at == NilLong ? 1 : at));
  pal->mCurTab = cur;
  pal->mHSize = rec->mHSize;
  pal->mVSize = rec->mVSize;
  if (!floating) {
    pal->CtrlPal_Layout_For_Side(rec->mSide, true);
    w->CtrlPalWnd_Layout_Rows();
  } else {
    pal->CtrlPal_Layout_For_Side(Dock_Float, false);
    Rect scr = rec->mFloatRect;
    if (scr.left == 0 && scr.top == 0) scr = {100, 100, 100, 100};   // never placed
    scr.right = int16_t(scr.left + pal->mRect.right - pal->mRect.left);
    scr.bottom = int16_t(scr.top + pal->mRect.bottom - pal->mRect.top);
    w->mRect = scr;
    Wnd_Create(w);
    w->CtrlPalWnd_Set_Client_Screen(scr);
    pal->Util_Show(false);
    pal->CtrlPal_Select_Tab(cur, true);
  }
  return pal;
}

void cCtrlPalUtil::CtrlPal_Close(bool aHide) {
  cCtrlPalSet *set = CtrlpalWin_Cur_Set();
  if (aHide && set) set->PalSet_Hide_Util(this);
  cCtrlPalWnd *w = CtrlPal_Wnd();
  const bool floating = !w || !w->CtrlPalWnd_Is_Dock();
  if (w) w->CtrlPalWnd_Remove_Pal(this, nullptr, NilShort);
  Obj_Dispose();
  if (floating && w) Wnd_Close(w);
}

void cCtrlPalUtil::CtrlPal_Float_At(Pt aScreen) {
  cCtrlPalWnd *dock = CtrlPal_Wnd();
  CtrlPal_Layout_For_Side(Dock_Float, false);
  Rect scr = {aScreen.x, aScreen.y, int16_t(aScreen.x + mRect.right - mRect.left),
              int16_t(aScreen.y + mRect.bottom - mRect.top)};
  mFloatRect = scr;
  cCtrlPalWnd *w = CtrlPalWnd_New_Floating(scr);
  if (!w) return;
  if (cCtrlPalSet *s = CtrlpalWin_Cur_Set()) s->PalSet_Set_Floating(this, scr);
  dock->CtrlPalWnd_Remove_Pal(this, w, NilShort);
  // The layout ran while the palette was still docked: its panels follow it
  // again now that it floats, below the strip instead of beside the grip.
  Util_Set_Rect(mRect, 0, false);
  Wnd_Create(w);
  w->CtrlPalWnd_Set_Client_Screen(scr);
  Util_Show(false);
  CtrlPal_Select_Tab(mCurTab, true);
}

void cCtrlPalUtil::CtrlPal_Dock(int16_t aSide, int16_t aCode) {
  cCtrlPalWnd *from = CtrlPal_Wnd();
  if (from && from->mHWnd) mFloatRect = from->CtrlPalWnd_Client_Screen();
  cCtrlPalWnd *dock = wCtrlPalMgr->CtrlPalMgr_Get_DockWnd(aSide);
  if (!dock) return;
  from->CtrlPalWnd_Remove_Pal(this, dock, aCode);
  if (from && !from->CtrlPalWnd_Is_Dock()) Wnd_Close(from);
  CtrlPal_Layout_For_Side(aSide, true);
  dock->CtrlPalWnd_Layout_Rows();
  wCtrlPalMgr->CtrlPalMgr_Show_Dock(aSide, true, this);
}

void cCtrlPalUtil::CtrlPal_Give_Tab(cCtrlTab *aTab, cCtrlPalUtil *aTarget, Pt aScreen) {
  cCtrlPalSet *set = CtrlpalWin_Cur_Set();
  const int16_t side = CtrlPal_Side();
  if (!aTarget && CtrlPal_Tab_Docked_Alone(aTab->mTabID)) {
    CtrlPal_Float_At(aScreen);
    return;
  }
  bool made = false;
  if (!aTarget) {
    aTarget = static_cast<cCtrlPalUtil *>(Util_New(new cCtrlPalUtil, Rect{0, 0, 0, 0}, 0));
    if (!aTarget) return;
    aTarget->Util_Set_ResID(CtrlPal_ResID);
    cCtrlPalWnd *w = CtrlPalWnd_New_Floating(Rect{aScreen.x, aScreen.y, int16_t(aScreen.x + 50), int16_t(aScreen.y + 50)});
    if (!w) return;
    w->CtrlPalWnd_Add_Pal(aTarget, NilShort, false);
    made = true;
  }
  aTab->CtrlTab_Move_Pnls(aTarget->mWnd);
  CtrlPal_Remove_Tab(aTab);
  aTarget->CtrlPal_Add_Tab(aTab);
  if (set) set->PalSet_Move_Tab_To_Util(aTab, aTab->mTabID, made ? nullptr : aTarget);
  if (made && set) {
    // a new palette's record floats at the drop point
    int32_t n = set->PalSet_Find_Rec_Of_Tab(aTab->mTabID, nullptr);
    if (CtrlPalRec *r = set->PalSet_Rec_Ptr(n)) {
      r->mSide = Dock_Float;
      set->PalSet_Unlink_Rec(0, n);
    }
  }
  cCtrlPalWnd *w = CtrlPal_Wnd();
  if (CtrlPal_Num_Tabs() == 0) {
    CtrlPal_Close(false);
  } else if (Dock_Is_Side(side)) {
    CtrlPal_Layout_For_Side(side, true);
    w->CtrlPalWnd_Layout_Rows();
    Wnd_Inval(w);
  } else {
    CtrlPal_Layout_For_Side(Dock_Float, false);
    Rect scr = w->CtrlPalWnd_Client_Screen();
    scr.right = int16_t(scr.left + mRect.right - mRect.left);
    scr.bottom = int16_t(scr.top + mRect.bottom - mRect.top);
    w->CtrlPalWnd_Set_Client_Screen(scr);
    if (set) set->PalSet_Set_FloatRect(this, scr);
    Wnd_Inval(w);
  }
  cCtrlPalWnd *tw = aTarget->CtrlPal_Wnd();
  int16_t tside = aTarget->CtrlPal_Side();
  if (Dock_Is_Side(tside)) {
    aTarget->CtrlPal_Layout_For_Side(tside, true);
    tw->CtrlPalWnd_Layout_Rows();
  } else {
    aTarget->CtrlPal_Layout_For_Side(Dock_Float, false);
    Rect scr = made ? Rect{aScreen.x, aScreen.y, 0, 0} : tw->CtrlPalWnd_Client_Screen();
    scr.right = int16_t(scr.left + aTarget->mRect.right - aTarget->mRect.left);
    scr.bottom = int16_t(scr.top + aTarget->mRect.bottom - aTarget->mRect.top);
    tw->mRect = scr;
    Wnd_Create(tw);
    tw->CtrlPalWnd_Set_Client_Screen(scr);
    aTarget->Util_Show(false);
    if (set) set->PalSet_Set_FloatRect(aTarget, scr);
  }
  aTarget->CtrlPal_Select_Tab(aTab, true);
  Wnd_Inval(tw);
}

// ---- drawing -------------------------------------------------------------------

void cCtrlPalUtil::Util_Draw_Content() {
  const Rect p = mRect;
  const int16_t side = CtrlPal_Side();
  const PalShape shape = CtrlPal_Shape(side);
  Gr_Set_Clip_Rect(p, false);
  Gr_Pen_Normal();
  Gr_Set_Color(Look3D_Get_RoleColor(Look3DRole_FaceBack));
  Gr_Paint_Rect(p);
  const Rect s = PalShape_Part(shape, p, PalPart_Tabs);
  if (mCurTab && mCurTab->CtrlTab_Can_Size(side)) {   // the resize strip's ridge
    const Rect h = PalShape_Part(shape, p, PalPart_HSize), v = PalShape_Part(shape, p, PalPart_VSize);
    if (Dock_Is_Horz(side)) {
      Role_Line(Look3DRole_Hilite, h.left, h.top, h.left, h.bottom);
      Role_Line(Look3DRole_Shadow, h.right - 2, h.top, h.right - 2, h.bottom);
    } else if (Dock_Is_Vert(side)) {
      Role_Line(Look3DRole_Hilite, v.left, v.top, v.right, v.top);
      Role_Line(Look3DRole_Shadow, v.left, v.bottom - 2, v.right, v.bottom - 2);
    }
  }
  if (Dock_Is_Horz(side)) {
    for (int x : {p.left + 3, p.left + 7}) {
      Role_Line(Look3DRole_Hilite, x, p.top + 3, x + 1, p.top + 3);
      Role_Line(Look3DRole_Hilite, x, p.top + 3, x, p.bottom - 6);
      Role_Line(Look3DRole_Shadow, x + 2, p.top + 3, x + 2, p.bottom - 5);
      Role_Line(Look3DRole_Shadow, x, p.bottom - 5, x + 2, p.bottom - 5);
    }
  } else if (Dock_Is_Vert(side)) {
    for (int y : {p.top + 3, p.top + 7}) {
      Role_Line(Look3DRole_Hilite, p.left + 3, y, p.right - 5, y);
      Role_Line(Look3DRole_Hilite, p.left + 3, y, p.left + 3, y + 1);
      Role_Line(Look3DRole_Shadow, p.right - 4, y, p.right - 4, y + 2);
      Role_Line(Look3DRole_Shadow, p.left + 3, y + 2, p.right - 4, y + 2);
    }
  }
  const bool strip = !Dock_Is_Side(side) || CtrlPal_Num_Tabs() > 1;
  if (strip) {
    Role_Line(Look3DRole_Hilite, s.left, s.bottom, s.right, s.bottom);
    Role_Line(Look3DRole_Light, s.left, s.bottom + 1, s.right, s.bottom + 1);
  }
  CtrlPal_Draw_Tabs(p, side);
  if (Dock_Is_Side(side)) {
    Role_Line(Look3DRole_Hilite, p.left, p.top, p.right - 1, p.top);
    Role_Line(Look3DRole_Hilite, p.left, p.top, p.left, p.bottom - 2);
    Role_Line(Look3DRole_Shadow, p.left, p.bottom - 1, p.right - 1, p.bottom - 1);
    Role_Line(Look3DRole_Shadow, p.right - 1, p.top, p.right - 1, p.bottom - 1);
  }
  Gr_Clip_To_Port();
}

void cCtrlPalUtil::CtrlPal_Draw_Tabs(const Rect &p, int16_t aSide) {
  const int16_t n = CtrlPal_Num_Tabs();
  if (n < 1 || n > 64) return;
  Rect q[64];
  CtrlPal_Tab_Rects(q);
  if (Dock_Is_Side(aSide) && n == 1) {   // the stub of a docked palette with one tab
    const Rect &r = q[0];
    Role_Line(Look3DRole_Hilite, r.left, r.top, r.right - 1, r.top);
    Role_Line(Look3DRole_Hilite, r.left, r.top, r.left, r.bottom - 1);
    Role_Line(Look3DRole_Shadow, r.right - 1, r.top, r.right - 1, r.bottom - 1);
    Role_Line(Look3DRole_Shadow, r.left, r.bottom - 1, r.right - 1, r.bottom - 1);
    return;
  }
  const int m = Dock_Is_Vert(aSide) ? (CtrlPal_Has_Sized_Tab(aSide) ? 6 : 1) : 2;
  for (int16_t i = 0; i < n; ++i) {
    const Rect &r = q[i];
    const int x0 = i == 0 && Dock_Is_Vert(aSide) ? p.left + 5 : r.left;
    const int y0 = i == 0 ? p.bottom - m : r.bottom - 1;
    Role_Line(Look3DRole_Hilite, x0, y0, x0, r.top + 2);
    Role_Line(Look3DRole_Hilite, x0, r.top + 3, x0 + 1, r.top);
    Role_Line(Look3DRole_Hilite, x0 + 2, r.top + 1, r.right - 3, r.top + 1);
    Role_Line(Look3DRole_DkShadow, r.right - 2, r.top + 2, r.right - 1, r.top + 3);
    Role_Line(Look3DRole_DkShadow, r.right - 1, r.top + 4, r.right - 1, r.bottom - 1);
    Role_Line(Look3DRole_Light, x0 + 1, y0, x0 + 1, r.top + 1);
    Role_Line(Look3DRole_Light, x0 + 2, r.top + 2, r.right - 3, r.top + 2);
    Role_Line(Look3DRole_Shadow, r.right - 2, r.top + 3, r.right - 2, r.bottom - 1);
    cCtrlTab *tab = CtrlPal_Get_Tab(int16_t(i + 1));
    if (tab == mCurTab) {
      const int x1 = i == 0 ? r.left + (Dock_Is_Vert(aSide) ? 1 : 2) : r.left;
      Role_Line(Look3DRole_FaceBack, x1, r.bottom, r.right - 2, r.bottom);
      Role_Line(Look3DRole_FaceBack, x1, r.bottom + 1, r.right - 2, r.bottom + 1);
    }
    Gr_Set_Clip_Rect(Rect{r.left, r.top, int16_t(r.right - 5), r.bottom}, false);
    Gr_Set_Color_Index(0);
    Gr_Set_Text_Font(12, 8, tab == mCurTab ? 1 : 0, false);
    Str_Draw(&tab->mName, int16_t(r.left + 3), int16_t(r.bottom - 2));
    Gr_Set_Clip_Rect(p, false);
  }
}

// ---- mouse ---------------------------------------------------------------------

bool cCtrlPalUtil::Util_Point_In_Control(intptr_t aPt) {
  if (!mCurTab) return false;
  return mCurTab->CtrlTab_Takes_Click(*reinterpret_cast<const Pt *>(aPt));
}

// A resize strip takes the mouse only while the current tab can be resized
// along the side; otherwise it is part of the palette's body.
int16_t cCtrlPalUtil::CtrlPal_Hit(Pt aPt) const {
  const int16_t side = CtrlPal_Side();
  int16_t part = PalShape_Hit(CtrlPal_Shape(side), mRect, aPt);
  if ((part == PalPart_HSize || part == PalPart_VSize) && !(mCurTab && mCurTab->CtrlTab_Can_Size(side)))
    part = PalPart_Body;
  return part;
}

bool cCtrlPalUtil::Util_Set_Cursor(Pt aPt) {
  const int16_t part = CtrlPal_Hit(aPt);
  if (part == PalPart_None || part == PalPart_Body) return false;
  if (part == PalPart_HSize) Cursor_Set(501);
  else if (part == PalPart_VSize) Cursor_Set(502);
  // the help bubble names the tab under the mouse
  if (wBubble && wBubble->Zeppelin_Is_Enabled() && mWnd && mWnd->mHWnd) {
    Rect q[64];
    int16_t n = std::min<int16_t>(CtrlPal_Num_Tabs(), 64);
    CtrlPal_Tab_Rects(q);
    for (int16_t i = 0; i < n; ++i)
      if (Pt_In_Rect(aPt, q[i])) {
        cCtrlTab *tab = CtrlPal_Get_Tab(int16_t(i + 1));
        Zeppelin_Report(wBubble, mWnd->mHWnd, this, mRect, q[i], 0, int16_t(i + 1), false, &tab->mName);
        break;
      }
  }
  return part == PalPart_HSize || part == PalPart_VSize;
}

bool cCtrlPalUtil::Util_Click(Pt aPt) {
  const int16_t side = CtrlPal_Side();
  const int16_t part = CtrlPal_Hit(aPt);
  switch (part) {
    case PalPart_None: return false;
    case PalPart_Tabs: {
      Rect q[64];
      int16_t n = std::min<int16_t>(CtrlPal_Num_Tabs(), 64);
      CtrlPal_Tab_Rects(q);
      for (int16_t i = 0; i < n; ++i)
        if (Pt_In_Rect(aPt, q[i])) {
          CtrlPal_Tab_Drag(CtrlPal_Get_Tab(int16_t(i + 1)));
          return true;
        }
      if (Dock_Is_Side(side)) CtrlPal_Drag(nullptr);
      return true;
    }
    case PalPart_HSize:
    case PalPart_VSize: CtrlPal_Resize_Drag(); return true;
    default:
      // The point goes by its address, as the panels read it.
      if (Util_Point_In_Control(reinterpret_cast<intptr_t>(&aPt))) return false;
      if (Dock_Is_Side(side)) CtrlPal_Drag(nullptr);
      else CtrlPal_Drag(CtrlPal_Wnd());
      return true;
  }
}

// The palette drag: docked palettes move along and across their dock and
// undock when a row move is refused; floating ones dock when the pointer
// enters a side's zones.
void cCtrlPalUtil::CtrlPal_Drag(cCtrlPalWnd *aFloatWnd) {
  if (!CtrlPal_Can_Release()) return;
  Drag_Log log("palette drag");
  const bool full = Full_Drag();
  Pt s = Screen_Pos(), q = s, p = s;
  cCtrlPalWnd *fw = aFloatWnd;
  Rect r = fw ? Win_Get_WindowRect(fw->mHWnd) : CtrlPal_Screen_Rect(this);
  int16_t gx = int16_t(s.x - r.left), gy = int16_t(s.y - r.top);
  DockDragCount count = {};
  int16_t rowsApplied = 0, slotsApplied = 0;
  bool sticky = false;
  int16_t stickySide = Dock_Float;
  bool outline = false;
  if (fw && !full) {
    Xor_Frame(r, 2);
    outline = true;
  }
  bool moved = false;
  while (Mouse_Still_Down()) {
    p = Screen_Pos();
    if (p.x == q.x && p.y == q.y) {
      Tbx_Wait(1);
      continue;
    }
    moved = true;
    const int16_t side = CtrlPal_Side();
    if (Dock_Is_Side(side)) {
      Dock_Drag_Step(&count, side, mRect, int16_t(p.x - q.x), int16_t(p.y - q.y));
      if (count.mRows != rowsApplied || count.mSlots != slotsApplied) {
        cCtrlPalWnd *dock = CtrlPal_Wnd();
        if (!dock->CtrlPalWnd_Move_Pal(int16_t(count.mRows - rowsApplied), int16_t(count.mSlots - slotsApplied), this)) {
          CtrlPal_Float_At(Pt{int16_t(p.x - 10), int16_t(p.y - 10)});
          AppLog_Line("palette floats");
          fw = CtrlPal_Wnd();
          r = Win_Get_WindowRect(fw->mHWnd);
          gx = int16_t(p.x - r.left);
          gy = int16_t(p.y - r.top);
          count = {};
          Rect sideRect = wCtrlPalMgr->CtrlPalMgr_Get_DockScreenRect(side);
          sticky = Dock_In_Zones(sideRect, side, p) || wCtrlPalMgr->mDocks[side] == nullptr;
          stickySide = side;
          if (!full) {
            Xor_Frame(r, 2);
            outline = true;
          }
        }
        rowsApplied = count.mRows;
        slotsApplied = count.mSlots;
      }
    } else {
      Rect sides[Dock_Num_Sides];
      for (int16_t i = 0; i < Dock_Num_Sides; ++i) sides[i] = wCtrlPalMgr->CtrlPalMgr_Get_DockScreenRect(i);
      int16_t hitSide = Dock_Float, code = 0;
      if (sticky) {
        if (!Dock_In_Zones(sides[stickySide], stickySide, p)) sticky = false;
      }
      if (!sticky) code = Dock_Zone_Hit(sides, p, &hitSide);
      if (code) {
        if (outline) Xor_Frame(r, 2);
        outline = false;
        if (cCtrlPalSet *set = CtrlpalWin_Cur_Set()) set->PalSet_Set_Side(this, hitSide);
        CtrlPal_Dock(hitSide, code);
        const int32_t v[2] = {hitSide, code};
        AppLog_Line_Nums("palette docks ", 2, v);
        fw = nullptr;
        count = {};
        rowsApplied = slotsApplied = 0;
        sticky = false;
      } else if (fw) {
        int16_t w = int16_t(r.right - r.left), h = int16_t(r.bottom - r.top);
        if (gx > w) gx = int16_t(w - 5);
        if (gy > h) gy = int16_t(h - 5);
        Rect nr = {int16_t(p.x - gx), int16_t(p.y - gy), int16_t(p.x - gx + w), int16_t(p.y - gy + h)};
        if (full) {
          SetWindowPos(fw->mHWnd, nullptr, nr.left, nr.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
          if (outline) Xor_Frame(r, 2);
          Xor_Frame(nr, 2);
          outline = true;
        }
        r = nr;
      }
    }
    Wnd_Update_All();
    q = p;
  }
  if (outline) Xor_Frame(r, 2);
  if (!Dock_Is_Side(CtrlPal_Side()) && moved && fw) {
    if (!full) SetWindowPos(fw->mHWnd, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Rect cs = fw->CtrlPalWnd_Client_Screen();
    fw->mRect = cs;
    if (cCtrlPalSet *set = CtrlpalWin_Cur_Set()) set->PalSet_Set_FloatRect(this, cs);
  }
}

// The resize drag: the tabs are laid out again in the extent the pointer
// gives (as a stored size is used when the palette opens), the palette
// keeps its top-left corner and the dock relays its rows whenever the
// palette's rectangle changed; the sizes are stored when the button is
// released.
void cCtrlPalUtil::CtrlPal_Resize_Drag() {
  const int16_t side = CtrlPal_Side();
  cCtrlPalWnd *dock = CtrlPal_Wnd();
  if (!Dock_Is_Side(side) || !dock || !dock->mHWnd || !CtrlPal_Can_Release()) return;
  Pt last = Screen_Pos();
  const Rect c0 = CtrlPal_Get_Content();
  const Pt at = Win_ScreenToClient_Pt(dock->mHWnd, last);
  const int16_t grab = int16_t(Dock_Is_Horz(side) ? at.x - c0.right : at.y - c0.bottom);
  Drag_Log log("resize drag");
  bool moved = false;
  while (Mouse_Still_Down()) {
    Pt s = Screen_Pos();
    if (s.x == last.x && s.y == last.y) {
      Tbx_Wait(1);
      continue;
    }
    last = s;
    moved = true;
    const Rect want = PalShape_Resize_Content(side, CtrlPal_Get_Content(), Win_ScreenToClient_Pt(dock->mHWnd, s), grab);
    (Dock_Is_Horz(side) ? mHSize : mVSize) = want;
    const Rect before = mRect;
    CtrlPal_Layout_For_Side(side, true);
    Rect r = mRect;
    Rect_Offset(&r, int16_t(before.left - r.left), int16_t(before.top - r.top));
    Util_Set_Rect(r, 0, false);
    (Dock_Is_Horz(side) ? mHSize : mVSize) = CtrlPal_Get_Content();
    if (!Rect_Is_Equal(r, before)) {
      const int32_t v[2] = {r.right - r.left, r.bottom - r.top};
      AppLog_Line_Nums("palette resized ", 2, v);
      dock->CtrlPalWnd_Layout_Rows();
      Wnd_Inval(dock);
      Wnd_Update_All();
    }
  }
  if (!moved) return;
  if (cCtrlPalSet *set = CtrlpalWin_Cur_Set()) set->PalSet_Save_Sizes(this, mHSize, mVSize);
  dock->CtrlPalWnd_Layout_Rows();
  Wnd_Inval(dock);
  Wnd_Update_All();
}

// The tab drag: within the strip it moves the tab; dropped on another
// palette it joins it; dropped elsewhere it makes a new palette there.
// What a dragged tab shows on the screen, all of it XOR drawn so that
// drawing it again takes it away: the tab's outline and the palette's
// content area, both following the pointer; away from every palette, the
// palette a drop would make around them; over another palette, a frame
// round that palette.
namespace {
struct TabGhost {
  Rect mTab, mContent;   // on the screen, where the drag started
  Pt mStart;
  Pt mAt{};              // what is drawn now: the pointer, the frame of a new palette, the target
  bool mNew = false;
  Rect mTarget{};

  void Draw() const {
    Rect t = mTab, c = mContent;
    Rect_Offset(&t, int16_t(mAt.x - mStart.x), int16_t(mAt.y - mStart.y));
    Rect_Offset(&c, int16_t(mAt.x - mStart.x), int16_t(mAt.y - mStart.y));
    Xor_Frame(t, 1);
    Xor_Frame(c, 1);
    if (mNew) {
      Rect u = Union(t, c);
      Rect_Inset4(&u, -5, -20, -5, -5);
      Xor_Frame(u, 2);
    }
    Xor_Frame(mTarget, 3);
  }
};
}  // namespace

void cCtrlPalUtil::CtrlPal_Tab_Drag(cCtrlTab *aTab) {
  if (aTab != mCurTab) CtrlPal_Select_Tab(aTab, true);
  if (!CtrlPal_Can_Release()) return;
  Pt start = Screen_Pos();
  if (Mouse_Wait_Drag(start, 5, 30) <= 0) return;
  Drag_Log log("tab drag");
  const Rect self = CtrlPal_Screen_Rect(this);
  const Pt o = Win_ClientToScreen_Pt(mWnd->mHWnd, Pt{0, 0});
  Rect q[64];
  const int16_t n = std::min<int16_t>(CtrlPal_Num_Tabs(), 64);
  CtrlPal_Tab_Rects(q);
  const int16_t from = CtrlPal_Pos_Of(aTab);
  const int16_t side = CtrlPal_Side();
  TabGhost ghost;
  ghost.mTab = q[from - 1];
  if (Dock_Is_Horz(side) && n == 1) Rect_Inset4(&ghost.mTab, 2, 3, -1, 2);
  else Rect_Inset4(&ghost.mTab, 2, 3, 2, -1);
  Rect_Offset(&ghost.mTab, o.x, o.y);
  ghost.mContent = CtrlPal_Get_Content();
  Rect_Offset(&ghost.mContent, o.x, o.y);
  ghost.mStart = ghost.mAt = start;
  // the tab stays inverted while it is dragged, unless it is a docked stub
  const bool invert = n > 1 || !Dock_Is_Side(side);
  RECT inv = {ghost.mTab.left, ghost.mTab.top, ghost.mTab.right, ghost.mTab.bottom};
  HDC screen = GetDC(nullptr);
  if (invert) InvertRect(screen, &inv);
  ghost.Draw();
  Rect mark = {0, 0, 0, 0};   // the insertion mark shown, on the screen
  Pt last = start;
  while (Mouse_Still_Down()) {
    const Pt p = Screen_Pos();
    if (p.x == last.x && p.y == last.y) {
      Tbx_Wait(1);
      continue;
    }
    last = p;
    const bool overSelf = Pt_In_Rect(p, self);
    cCtrlPalUtil *target = overSelf ? nullptr : CtrlPal_Find_At(p, this);
    ghost.Draw();
    ghost.mAt = p;
    ghost.mNew = !overSelf && !target;
    ghost.mTarget = target ? CtrlPal_Screen_Rect(target) : Rect{0, 0, 0, 0};
    ghost.Draw();
    // over its own strip the tab shows where it would land
    Rect now = {0, 0, 0, 0};
    if (overSelf && PalTab_Insert_Mark(q, n, from, int16_t(p.x - o.x), &now)) Rect_Offset(&now, o.x, o.y);
    if (!Rect_Is_Equal(now, mark)) {
      Xor_Frame(mark, 2);
      Xor_Frame(now, 2);
      mark = now;
      const int32_t v[4] = {mark.left, mark.top, mark.right, mark.bottom};
      if (Rect_Is_Empty(mark)) AppLog_Line("tab mark");
      else AppLog_Line_Nums("tab mark ", 4, v);
    }
  }
  if (!Rect_Is_Empty(mark)) {
    Xor_Frame(mark, 2);
    AppLog_Line("tab mark");
  }
  ghost.Draw();
  if (invert) InvertRect(screen, &inv);
  ReleaseDC(nullptr, screen);
  last = Screen_Pos();   // where the button went up
  if (Pt_In_Rect(last, self)) {
    int16_t to = PalTab_Drop_Pos(q, n, int16_t(last.x - o.x));
    if (to == 0) to = n;
    if (to != from) CtrlPal_Move_Tab(from, to);
    return;
  }
  CtrlPal_Give_Tab(aTab, CtrlPal_Find_At(last, this), last);
}

// ---- finding palettes ----------------------------------------------------------

Rect CtrlPal_Screen_Rect(const cCtrlPalUtil *aPal) {
  if (!aPal->mWnd || !aPal->mWnd->mHWnd) return {0, 0, 0, 0};
  Pt a = Win_ClientToScreen_Pt(aPal->mWnd->mHWnd, Pt{aPal->mRect.left, aPal->mRect.top});
  return {a.x, a.y, int16_t(a.x + aPal->mRect.right - aPal->mRect.left), int16_t(a.y + aPal->mRect.bottom - aPal->mRect.top)};
}

namespace {
struct FindAt {
  Pt mPt;
  cCtrlPalUtil *mSkip;
};
bool Pal_Holds(cUtil *aUtil, void *aData) {
  FindAt *f = static_cast<FindAt *>(aData);
  if (aUtil->mResID != CtrlPal_ResID || aUtil == f->mSkip) return false;
  return Pt_In_Rect(f->mPt, CtrlPal_Screen_Rect(static_cast<cCtrlPalUtil *>(aUtil)));
}
}  // namespace

cCtrlPalUtil *CtrlPal_Find_At(Pt aScreen, cCtrlPalUtil *aSkip) {
  // docks are child windows of the frame, which the thread's window walk
  // does not visit
  for (int16_t side = 0; wCtrlPalMgr && side < Dock_Num_Sides; ++side) {
    cCtrlPalWnd *dock = wCtrlPalMgr->mDocks[side];
    for (int16_t i = 1; dock && i <= dock->mNumUtils; ++i) {
      cUtil *u = dock->UWnd_Get_Util(i);
      if (u && u->mResID == CtrlPal_ResID && u != aSkip && Pt_In_Rect(aScreen, CtrlPal_Screen_Rect(static_cast<cCtrlPalUtil *>(u))))
        return static_cast<cCtrlPalUtil *>(u);
    }
  }
  FindAt f = {aScreen, aSkip};
  return static_cast<cCtrlPalUtil *>(Util_Find_Shown_Test(UtilKind_Any, WndVis_All, Pal_Holds, &f));
}

// Palette windows: floating windows and docks with their rows.
#include "ctrlpalwnd.h"

#include "appwnd.h"
#include "contextmenu.h"
#include "ctrlpal.h"
#include "ctrlpalmgr.h"
#include "ctrltab.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "look3d.h"
#include "palset.h"
#include "rectpt.h"
#include "str.h"
#include "strlist.h"
#include "tbxinput.h"

namespace {

cCtrlPalUtil *const kBreak = nullptr;

cCtrlPalUtil *Row_At(cVLT *aRows, int32_t aPos) {
  cCtrlPalUtil *p = nullptr;
  if (aRows) aRows->VLT_Get_Line(aPos, &p);
  return p;
}

cCtrlPalSet *CtrlpalwndWin_Cur_Set() { return wCtrlPalMgr ? wCtrlPalMgr->mCurSet : nullptr; }

// The record number of a palette in the current set, or the break marker.
uint32_t Set_Entry(cCtrlPalUtil *aPal) {
  cCtrlPalSet *s = CtrlpalwndWin_Cur_Set();
  if (!aPal || !s) return PalSet_Break;
  return static_cast<uint32_t>(s->PalSet_Find_Rec_Of_Util(aPal, nullptr));
}

// The position of a record number in the set's side list, 0 when absent.
int32_t Side_Pos(int16_t aSide, uint32_t aRec) {
  cCtrlPalSet *s = CtrlpalwndWin_Cur_Set();
  for (int32_t i = 1; s && i <= s->PalSet_Side_Count(aSide); ++i)
    if (s->PalSet_Side_Entry(aSide, i) == aRec) return i;
  return 0;
}

}  // namespace

cCtrlPalWnd *CtrlPalWnd_New(int16_t aSide) {
  cCtrlPalWnd *w = new cCtrlPalWnd;
  if (!w) return nullptr;
  w->mSide = aSide;
  const bool dock = aSide >= 0;
  if (!Wnd_New(w, dock ? int16_t(0) : int16_t(WndKind_Tool), dock ? uint32_t(WndStyle_Child) : uint32_t(15), Rect{0, 0, 100, 100}, 0, 0)) return nullptr;
  w->mSide = aSide;
  w->mResID = CtrlPal_ResID;
  w->mFlags |= UWndFlag_Face3D | UWndFlag_EraseFace;
  w->mRows = VLT_New(new cVLT, sizeof(cCtrlPalUtil *));
  if (!w->mRows) {
    Disp_Obj(w);
    return nullptr;
  }
  return w;
}

cCtrlPalWnd *CtrlPalWnd_New_Floating(const Rect &aScreen) {
  cCtrlPalWnd *w = CtrlPalWnd_New(-1);
  if (!w) return nullptr;
  w->mRect = aScreen;
  Wnd_Flag_Floating(w);
  cStr title("");
  w->Wnd_Set_Title(&title);
  return w;
}

void cCtrlPalWnd::Obj_Dispose() {
  Disp_Obj(mRows);
  mRows = nullptr;
  cUWnd::Obj_Dispose();
}

// ---- the system window ------------------------------------------------------------

void cCtrlPalWnd::Wnd_Place_Saved() {
  if (CtrlPalWnd_Is_Dock() && wCtrlPalMgr) mRect = wCtrlPalMgr->CtrlPalMgr_Get_SideRect(mSide);
}

// A dock is a plain child of the frame: no caption and no border.
void cCtrlPalWnd::Wnd_Shown() {
  if (CtrlPalWnd_Is_Dock() && mHWnd) {
    LONG_PTR style = GetWindowLongPtrW(mHWnd, GWL_STYLE);
    SetWindowLongPtrW(mHWnd, GWL_STYLE, style & ~LONG_PTR(WS_CAPTION | WS_BORDER | WS_THICKFRAME | WS_SYSMENU));
    const Rect r = wCtrlPalMgr ? wCtrlPalMgr->CtrlPalMgr_Get_SideRect(mSide) : mRect;
    SetWindowPos(mHWnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  cUWnd::Wnd_Shown();
}

void cCtrlPalWnd::Wnd_Close_Cmd() {
  if (!CtrlPalWnd_Is_Dock() && mNumUtils > 0) {
    cCtrlPalUtil *pal = static_cast<cCtrlPalUtil *>(UWnd_Get_Util(1));
    if (pal && pal->mResID == CtrlPal_ResID) {
      // the record is hidden, not lost: the tip tells where it comes back
      if (wCtrlPalMgr && wCtrlPalMgr->mCurSet) wCtrlPalMgr->mCurSet->PalSet_Hide_Util(pal);
      CtrlPal_Show_Tip(CtrlPal_Hidden_Tip);
      pal->CtrlPal_Close(true);   // closes this window too
      return;
    }
  }
  cUWnd::Wnd_Close_Cmd();
}

void cCtrlPalWnd::Wnd_Drag(Pt) {
  cCtrlPalUtil *pal = CtrlPalWnd_Pal_At(Pt{0, 0});
  if (pal) pal->CtrlPal_Drag(this);
}

// Sizing a floating window by its border: the corner offers the palette
// room, and the window always snaps to the size the palette needs in it.
void cCtrlPalWnd::Wnd_Grow(Pt) {
  cCtrlPalUtil *pal = CtrlPalWnd_Pal_At(Pt{0, 0});
  if (CtrlPalWnd_Is_Dock() || !pal || !pal->CtrlPal_Can_Release() || !mHWnd) return;
  Pt start;
  Mouse_Get_GlobalPos(&start);
  const Rect w0 = Win_Get_WindowRect(mHWnd);
  const int16_t dx = int16_t(w0.right - start.x), dy = int16_t(w0.bottom - start.y);
  Pt last = start;
  while (Mouse_Still_Down()) {
    Pt p;
    Mouse_Get_GlobalPos(&p);
    if (p.x == last.x && p.y == last.y) {
      Tbx_Wait(1);
      continue;
    }
    last = p;
    const Rect cs = CtrlPalWnd_Client_Screen();
    Rect room = {0, PalTab_Strip, int16_t(p.x + dx - cs.left), int16_t(p.y + dy - cs.top)};
    pal->CtrlPal_Fit(&room);
    Rect fitted = pal->mRect;
    Rect_Offset(&fitted, int16_t(-fitted.left), int16_t(-fitted.top));
    pal->Util_Set_Rect(fitted, 0, true);
    const Rect want = {cs.left, cs.top, int16_t(cs.left + fitted.right), int16_t(cs.top + fitted.bottom)};
    if (!Rect_Is_Equal(want, cs)) {
      CtrlPalWnd_Set_Client_Screen(want);
      Wnd_Inval(this);
      Wnd_Draw_Update();
    }
  }
  mRect = CtrlPalWnd_Client_Screen();
  if (wCtrlPalMgr && wCtrlPalMgr->mCurSet) wCtrlPalMgr->mCurSet->PalSet_Set_FloatRect(pal, mRect);
}

Rect cCtrlPalWnd::CtrlPalWnd_Client_Screen() {
  if (!mHWnd) return mRect;
  RECT c{};
  GetClientRect(mHWnd, &c);
  MapWindowPoints(mHWnd, nullptr, reinterpret_cast<POINT *>(&c), 2);
  return WinRect_To_Rect(c);
}

void cCtrlPalWnd::CtrlPalWnd_Set_Client_Screen(const Rect &aScreen) {
  mRect = aScreen;
  if (!mHWnd) return;
  RECT r = Rect_To_WinRect(aScreen);
  AdjustWindowRectEx(&r, DWORD(GetWindowLongPtrW(mHWnd, GWL_STYLE)), FALSE, DWORD(GetWindowLongPtrW(mHWnd, GWL_EXSTYLE)));
  SetWindowPos(mHWnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- drawing and the mouse --------------------------------------------------------

void cCtrlPalWnd::Wnd_Draw_Content() {
  Look3D_Setup_CurPort(true);
  Gr_Pen_Normal();
  Gr_Set_Color(Look3D_Get_RoleColor(Look3DRole_FaceBack));
  Gr_Paint_Rect(Wnd_Get_ClientRect(mHWnd));
  // the palettes first: their tabs' panels lie on top of them
  for (int pass = 0; pass < 2; ++pass)
    for (int16_t i = 1; i <= mNumUtils; ++i) {
      cUtil *u = UWnd_Get_Util(i);
      if (u && (u->mResID == CtrlPal_ResID) == (pass == 0)) u->Util_Draw();
    }
  if (!CtrlPalWnd_Is_Dock()) return;
  const Rect c = Wnd_Get_ClientRect(mHWnd);
  const int l = c.left, t = c.top, r = c.right, b = c.bottom;
  Gr_Pen_Normal();
  switch (mSide) {
    case Dock_Top: Gr_Set_Color(Look3D_Get_RoleColor(Look3DRole_Shadow)); Gr_Draw_Line(int16_t(l - 1), int16_t(b - 1), int16_t(r - 1), int16_t(b - 1)); break;
    case Dock_Bottom: Gr_Set_Color(Look3D_Get_RoleColor(Look3DRole_Hilite)); Gr_Draw_Line(int16_t(l), int16_t(t), int16_t(r), int16_t(t)); break;
    case Dock_Left: Gr_Set_Color(Look3D_Get_RoleColor(Look3DRole_Shadow)); Gr_Draw_Line(int16_t(r - 1), int16_t(t - 1), int16_t(r - 1), int16_t(b - 1)); break;
    default: Gr_Set_Color(Look3D_Get_RoleColor(Look3DRole_Hilite)); Gr_Draw_Line(int16_t(l), int16_t(t), int16_t(l), int16_t(b)); break;
  }
}

bool cCtrlPalWnd::Wnd_Click(Pt aPt) {
  cCtrlPalUtil *pal = CtrlPalWnd_Pal_At(aPt);
  if (!pal || !Pt_In_Rect(aPt, pal->mRect)) return cUWnd::Wnd_Click(aPt);
  if (pal->Util_Click(aPt)) return true;
  return cUWnd::Wnd_Click(aPt);
}

namespace {
void Tab_Name(uint16_t aTabID, cStr *aOut, void *) {
  if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Get_TabName(aTabID, aOut);
}
}  // namespace

// The palette menu: hide this palette, show or hide the palette of any tab,
// or organize the set.
bool cCtrlPalWnd::Wnd_Context_Click(Pt aPt) {
  if (cUWnd::Wnd_Context_Click(aPt)) return true;
  cCtrlPalSet *set = CtrlpalwndWin_Cur_Set();
  if (!set) return false;
  cCtrlPalUtil *pal = CtrlPalWnd_Pal_At(aPt);
  cStrList *list = StrList_New();
  cVLT *checked = VLT_New(new cVLT, 2);
  int16_t item = 0;
  if (list && checked && PalSet_Build_Menu(set, pal, Tab_Name, nullptr, list, checked)) {
    c_ContextMenu menu;
    menu.ContextMenu_Build_From_List(list, 0);
    const int16_t first = pal ? 3 : 1;
    for (int32_t i = 1; i <= checked->mNumLines; ++i) {
      uint16_t on = 0;
      checked->VLT_Get_Line(i, &on);
      menu.ContextMenu_Check_Item(0, int16_t(first + i - 1), on != 0);
    }
    POINT p = {aPt.x, aPt.y};
    item = menu.ContextMenu_Track(&p, mHWnd);
  }
  Disp_Obj(checked);
  Disp_Obj(list);
  uint16_t tab = 0;
  switch (PalSet_Menu_Choice(set, pal != nullptr, item, &tab)) {
    case PalMenu_Hide:
      if (pal && pal->mCurTab && wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Toggle_Tab(pal->mCurTab->mTabID);
      break;
    case PalMenu_Toggle:
      if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Toggle_Tab(tab);
      break;
    case PalMenu_Organize:
      if (wCtrlPalMgr) OrgPal_Show(wCtrlPalMgr->CtrlPalMgr_Find_PalSet(set));
      break;
    default: break;
  }
  return true;
}

bool cCtrlPalWnd::Wnd_Set_Cursor(Pt aPt) {
  cCtrlPalUtil *pal = CtrlPalWnd_Pal_At(aPt);
  if (pal && Pt_In_Rect(aPt, pal->mRect) && pal->Util_Set_Cursor(aPt)) return true;
  return cUWnd::Wnd_Set_Cursor(aPt);
}

cCtrlPalUtil *cCtrlPalWnd::CtrlPalWnd_Pal_At(Pt aPt) {
  if (!CtrlPalWnd_Is_Dock()) {
    for (int16_t i = 1; i <= mNumUtils; ++i)
      if (cUtil *u = UWnd_Get_Util(i); u && u->mResID == CtrlPal_ResID) return static_cast<cCtrlPalUtil *>(u);
    return nullptr;
  }
  for (int32_t i = 1; i <= mRows->mNumLines; ++i)
    if (cCtrlPalUtil *p = Row_At(mRows, i); p && Pt_In_Rect(aPt, p->mRect)) return p;
  return nullptr;
}

void cCtrlPalWnd::CtrlPalWnd_Show_Pals(cCtrlPalUtil *aPal) {
  if (aPal) {
    aPal->Util_Show(false);
    aPal->CtrlPal_Select_Tab(aPal->mCurTab, true);
    return;
  }
  for (int16_t i = 1; i <= mNumUtils; ++i)
    if (cUtil *u = UWnd_Get_Util(i); u && u->mResID == CtrlPal_ResID) {
      u->Util_Show(false);
      static_cast<cCtrlPalUtil *>(u)->CtrlPal_Select_Tab(static_cast<cCtrlPalUtil *>(u)->mCurTab, false);
    }
  if (!mHWnd) return;
  Wnd_Set_Port();
  Wnd_Inval_Whole();
  Wnd_Draw_Update();
}

// ---- rows -------------------------------------------------------------------------

int32_t cCtrlPalWnd::CtrlPalWnd_Row_Pos(cCtrlPalUtil *aPal) {
  for (int32_t i = 1; mRows && i <= mRows->mNumLines; ++i)
    if (Row_At(mRows, i) == aPal) return i;
  return 0;
}

void cCtrlPalWnd::CtrlPalWnd_Add_Pal(cCtrlPalUtil *aPal, int16_t aCode, bool aNewRow) {
  UWnd_Add_Util(aPal, 0);
  if (!CtrlPalWnd_Is_Dock()) return;
  cCtrlPalSet *set = CtrlpalwndWin_Cur_Set();
  const bool empty = mRows->mNumLines == 0;
  const uint32_t rec = Set_Entry(aPal);
  switch (aCode) {
    case 5:
      if (aNewRow && !empty) mRows->VLT_Insert_Line(0, &kBreak);
      mRows->VLT_Insert_Line(0, &aPal);
      break;
    case 1:
    case 4:   // a new last column or row
      if (!empty) {
        mRows->VLT_Insert_Line(0, &kBreak);
        if (set) set->PalSet_Insert_Side_Entry(mSide, 0, PalSet_Break);
      }
      mRows->VLT_Insert_Line(0, &aPal);
      if (set) set->PalSet_Insert_Side_Entry(mSide, 0, rec);
      break;
    default:  // 2, 3: a new first column or row
      if (!empty) {
        mRows->VLT_Insert_Line(1, &kBreak);
        if (set) set->PalSet_Insert_Side_Entry(mSide, 1, PalSet_Break);
      }
      mRows->VLT_Insert_Line(1, &aPal);
      if (set) {
        if (set->PalSet_Side_Count(mSide) == 0) set->PalSet_Insert_Side_Entry(mSide, 0, rec);
        else set->mSides[mSide]->VLT_Insert_Value(1, rec);
      }
      break;
  }
  if (CtrlPalRec *r = set ? set->PalSet_Rec_Ptr(int32_t(rec)) : nullptr) r->mShown = 1;
  CtrlPalWnd_Layout_Rows();
  if (mHWnd) Wnd_Inval(this);
}

void cCtrlPalWnd::CtrlPalWnd_Remove_Pal(cCtrlPalUtil *aPal, cCtrlPalWnd *aNewWnd, int16_t aCode) {
  Rect r = aPal->mRect;
  Rect_Offset(&r, int16_t(-r.left), int16_t(-r.top));
  aPal->cUtil::Util_Set_Rect(r, 0, false);
  for (int16_t i = 1; i <= aPal->CtrlPal_Num_Tabs(); ++i) aPal->CtrlPal_Get_Tab(i)->CtrlTab_Move_Pnls(aNewWnd);
  if (int32_t at = CtrlPalWnd_Row_Pos(aPal)) {
    mRows->VLT_Delete_Line(at);
    Rows_Tidy(mRows, &kBreak);
  }
  UWnd_Remove_Util(aPal, false, false);
  if (CtrlPalWnd_Is_Dock()) {
    CtrlPalWnd_Layout_Rows();
    if (mNumUtils > 0) {
      if (mHWnd) {
        Wnd_Inval(this);
        Wnd_Draw_Update();
      }
    } else if (wCtrlPalMgr) {
      wCtrlPalMgr->CtrlPalMgr_Show_Dock(mSide, false, nullptr);   // this window is gone
    }
  }
  if (!aNewWnd) return;
  if (aCode == NilShort) aNewWnd->UWnd_Add_Util(aPal, 0);
  else aNewWnd->CtrlPalWnd_Add_Pal(aPal, aCode, true);
}

void cCtrlPalWnd::CtrlPalWnd_Layout_Rows() {
  if (!CtrlPalWnd_Is_Dock()) return;
  const int32_t n = mRows->mNumLines;
  DockRowItem items[256] = {};
  Rect out[256];
  const int32_t count = n < 256 ? n : 256;
  for (int32_t i = 0; i < count; ++i) {
    cCtrlPalUtil *p = Row_At(mRows, i + 1);
    items[i] = {p == nullptr, 0, 0};
    if (p) p->CtrlPal_Get_Size(mSide, &items[i].mHeight, &items[i].mWidth);
  }
  Pt ext = Dock_Layout_Rows(mSide, items, count, out);
  for (int32_t i = 0; i < count; ++i)
    if (cCtrlPalUtil *p = Row_At(mRows, i + 1)) p->Util_Set_Rect(out[i], 0, false);
  if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Set_DockSize(mSide, ext.y, ext.x);
  if (mHWnd) Wnd_Inval(this);
}

bool cCtrlPalWnd::CtrlPalWnd_Move_Along(cCtrlPalUtil *aPal, bool aForward) {
  int32_t at = CtrlPalWnd_Row_Pos(aPal);
  if (!at || !Rows_Move_Along(mRows, at, aForward, &kBreak)) return false;
  if (cCtrlPalSet *set = CtrlpalwndWin_Cur_Set()) {
    int32_t s = Side_Pos(mSide, Set_Entry(aPal));
    if (s) Rows_Move_Along(set->PalSet_Side(mSide), s, aForward, &PalSet_Break);
  }
  return true;
}

bool cCtrlPalWnd::CtrlPalWnd_Move_Across(cCtrlPalUtil *aPal, bool aForward) {
  int32_t at = CtrlPalWnd_Row_Pos(aPal);
  if (!at || !Rows_Move_Across(mRows, at, aForward, &kBreak)) return false;
  if (cCtrlPalSet *set = CtrlpalwndWin_Cur_Set()) {
    int32_t s = Side_Pos(mSide, Set_Entry(aPal));
    if (s) Rows_Move_Across(set->PalSet_Side(mSide), s, aForward, &PalSet_Break);
  }
  return true;
}

bool cCtrlPalWnd::CtrlPalWnd_Move_Pal(int16_t aRows, int16_t aSlots, cCtrlPalUtil *aPal) {
  bool lastRow = true, moved = false;
  for (int16_t i = 0; i < (aRows < 0 ? -aRows : aRows); ++i) lastRow = CtrlPalWnd_Move_Across(aPal, aRows > 0);
  if (aRows != 0 && !lastRow) return false;
  moved = aRows != 0;
  for (int16_t i = 0; i < (aSlots < 0 ? -aSlots : aSlots); ++i)
    moved = CtrlPalWnd_Move_Along(aPal, aSlots > 0) || moved;
  if (moved) {
    CtrlPalWnd_Layout_Rows();
    Wnd_Inval(this);
  }
  return true;
}

// The palette dock manager: sets, docks and the frame's layout.
#include "ctrlpalmgr.h"

#include "appdata.h"
#include "bug.h"
#include "appwnd.h"
#include "ctrlpal.h"
#include "ctrlpalwnd.h"
#include "ctrltab.h"
#include "rectpt.h"
#include "statbar.h"
#include "toolbar.h"
#include "uappinit.h"
#include "wnd.h"

cCtrlPalMgr *wCtrlPalMgr = nullptr;

namespace {

FrameParts gCtrlpalmgrWinPrevParts;

bool CtrlpalmgrWin_Frame_Layout(HWND) {
  if (!wCtrlPalMgr) return gCtrlpalmgrWinPrevParts.mLayout ? gCtrlpalmgrWinPrevParts.mLayout(wMainWnd) : false;
  wCtrlPalMgr->CtrlPalMgr_Layout(false);
  return true;
}

void Save_On_Quit() {
  if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Save_PalSets();
}

bool Take_Wheel(int16_t aDir, LPARAM aL) {
  return CtrlPal_Route_Wheel(aDir, Pt{int16_t(LOWORD(aL)), int16_t(HIWORD(aL))});
}

Rect Frame_Client() {
  RECT c{};
  if (wMainWnd) GetClientRect(wMainWnd, &c);
  return WinRect_To_Rect(c);
}

}  // namespace

cCtrlPalMgr *CtrlPalMgr_Install(cCtrlPalMgr *aMgr) {
  cCtrlPalMgr *m = static_cast<cCtrlPalMgr *>(Obj_Finish_New(aMgr ? aMgr : new cCtrlPalMgr));
  if (!m) return nullptr;
  wCtrlPalMgr = m;
  PalSet_Install_TabPal([](cObj *aTab) -> void * { return static_cast<cCtrlTab *>(aTab)->mPal; });
  gCtrlpalmgrWinPrevParts = Frame_Parts();
  FrameParts parts = gCtrlpalmgrWinPrevParts;
  parts.mLayout = CtrlpalmgrWin_Frame_Layout;
  Frame_Install_Parts(parts);
  AuxWndOps ops = Aux_Ops();
  ops.mPalettes_Take_Wheel = Take_Wheel;
  Aux_Install_Ops(ops);
  UAppShell shell = UApp_Shell();
  shell.mSave_Palettes = Save_On_Quit;
  UApp_Install_Shell(shell);
  m->CtrlPalMgr_Layout(false);
  return m;
}

void CtrlPalMgr_Remove() {
  if (!wCtrlPalMgr) return;
  AuxWndOps ops = Aux_Ops();
  ops.mPalettes_Take_Wheel = nullptr;
  Aux_Install_Ops(ops);
  FrameParts parts = Frame_Parts();
  parts.mLayout = gCtrlpalmgrWinPrevParts.mLayout;
  Frame_Install_Parts(parts);
  cCtrlPalMgr *m = wCtrlPalMgr;
  wCtrlPalMgr = nullptr;
  Disp_Obj(m);
}

void cCtrlPalMgr::Obj_Init() {
  mSets = ObjVLT_New(new cObjVLT);
  if (!mSets) {
    mErr = ErrStream;
    return;
  }
  cCtrlPalSet *first = PalSet_New(new cCtrlPalSet);
  if (first) {
    mSets->ObjVLT_Set_Obj(1, first);
    first->PalSet_Set_Tag(1);
  }
  mCurSet = first;
  mSuspended = 0;
}

void cCtrlPalMgr::Obj_Dispose() {
  for (cCtrlPalWnd *&d : mDocks) {
    if (d && d->mHWnd) Wnd_Close(d);
    else Disp_Obj(d);
    d = nullptr;
  }
  Disp_Obj(mSets);
  mSets = nullptr;
  mCurSet = nullptr;
  cObj::Obj_Dispose();
}

cCtrlTab *cCtrlPalMgr::CtrlPalMgr_New_Tab(uint16_t aTabID, int16_t) {
  cStr name("Base Class");
  return CtrlTab_New(nullptr, name, aTabID);
}

cCtrlPalSet *cCtrlPalMgr::CtrlPalMgr_New_PalSet() { return PalSet_New(new cCtrlPalSet); }

// ---- layout -----------------------------------------------------------------------

Rect cCtrlPalMgr::CtrlPalMgr_Get_FreeRect(bool aWithoutDocks) {
  Rect client = Frame_Client();
  int16_t toolBottom = NilShort, statTop = NilShort;
  if (ToolBar_Is_Visible()) {
    RECT tr{};
    GetWindowRect(ToolBar_Get()->mWnd, &tr);
    MapWindowPoints(nullptr, wMainWnd, reinterpret_cast<POINT *>(&tr), 2);
    toolBottom = int16_t(tr.bottom);
  }
  cStatBar *bar = StatBar_Get();
  if (bar && bar->mWnd && IsWindowVisible(bar->mWnd)) {
    RECT br{};
    GetWindowRect(bar->mWnd, &br);
    MapWindowPoints(nullptr, wMainWnd, reinterpret_cast<POINT *>(&br), 2);
    statTop = int16_t(br.top);
  }
  Rect r = Dock_Free_Rect(client, toolBottom, statTop);
  if (aWithoutDocks) {
    bool has[Dock_Num_Sides];
    Rect docks[Dock_Num_Sides];
    for (int s = 0; s < Dock_Num_Sides; ++s) has[s] = mDocks[s] != nullptr;
    r = Dock_Layout(r, mSideRects, has, docks);
  }
  return r;
}

Rect cCtrlPalMgr::CtrlPalMgr_Layout(bool aNoMove) {
  if (mSuspended) return {0, 0, 0, 0};
  if (ToolBar_Is_Visible()) SendMessageW(ToolBar_Get()->mWnd, TB_AUTOSIZE, 0, 0);
  cStatBar *bar = StatBar_Get();
  if (bar && bar->mWnd) SendMessageW(bar->mWnd, WM_SIZE, 0, 0);
  Rect free = CtrlPalMgr_Get_FreeRect(false);
  bool has[Dock_Num_Sides];
  Rect docks[Dock_Num_Sides];
  for (int s = 0; s < Dock_Num_Sides; ++s) has[s] = mDocks[s] != nullptr;
  Rect r = Dock_Layout(free, mSideRects, has, docks);
  for (int s = 0; s < Dock_Num_Sides; ++s) {
    // A dock's old pixels may hold a sibling's (the button bar shown over
    // it before it moved): they are not carried along, the dock paints anew.
    if (has[s] && !aNoMove && mDocks[s]->mHWnd)
      SetWindowPos(mDocks[s]->mHWnd, nullptr, docks[s].left, docks[s].top, docks[s].right - docks[s].left,
                   docks[s].bottom - docks[s].top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    mSideRects[s] = docks[s];
  }
  if (wMDIClient) {
    MoveWindow(wMDIClient, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    InvalidateRect(wMDIClient, nullptr, TRUE);
  }
  if (bar && bar->mWnd) StatBar_Relayout();
  return r;
}

void cCtrlPalMgr::CtrlPalMgr_Set_DockSize(int16_t aSide, int16_t aHeight, int16_t aWidth) {
  if (!Dock_Is_Side(aSide)) return;
  Dock_Set_Size(&mSideRects[aSide], aSide, aHeight, aWidth);
  CtrlPalMgr_Layout(false);
}

Rect cCtrlPalMgr::CtrlPalMgr_Get_SideRect(int16_t aSide) { return Dock_Is_Side(aSide) ? mSideRects[aSide] : Rect{}; }

Rect cCtrlPalMgr::CtrlPalMgr_Get_DockScreenRect(int16_t aSide) {
  if (!Dock_Is_Side(aSide)) return {0, 0, 0, 0};
  if (mDocks[aSide] && mDocks[aSide]->mHWnd) return mDocks[aSide]->CtrlPalWnd_Client_Screen();
  Rect e = Dock_Edge_Rect(CtrlPalMgr_Get_FreeRect(true), aSide);
  Pt a = Win_ClientToScreen_Pt(wMainWnd, Pt{e.left, e.top});
  Pt b = Win_ClientToScreen_Pt(wMainWnd, Pt{e.right, e.bottom});
  return {a.x, a.y, b.x, b.y};
}

cCtrlPalWnd *cCtrlPalMgr::CtrlPalMgr_Get_DockWnd(int16_t aSide) {
  if (!Dock_Is_Side(aSide)) return nullptr;
  if (!mDocks[aSide]) {
    mDocks[aSide] = CtrlPalWnd_New(aSide);
    if (mDocks[aSide]) mSideRects[aSide] = {0, 0, 100, 100};
  }
  return mDocks[aSide];
}

void cCtrlPalMgr::CtrlPalMgr_Show_Dock(int16_t aSide, bool aShow, cCtrlPalUtil *aPal) {
  if (!Dock_Is_Side(aSide) || !mDocks[aSide]) return;
  cCtrlPalWnd *dock = mDocks[aSide];
  if (aShow) {
    CtrlPalMgr_Layout(false);
    if (!dock->mHWnd) Wnd_Create(dock);
    CtrlPalMgr_Layout(false);
    dock->CtrlPalWnd_Show_Pals(aPal);
    Wnd_Inval(dock);
    dock->Wnd_Draw_Update();
    return;
  }
  mDocks[aSide] = nullptr;
  mSideRects[aSide] = {0, 0, 0, 0};
  if (dock->mHWnd) Wnd_Close(dock);
  else Disp_Obj(dock);
  CtrlPalMgr_Layout(false);
}

void cCtrlPalMgr::CtrlPalMgr_Suspend_Layout(bool aSuspend) {
  mSuspended = aSuspend;
  if (!aSuspend) CtrlPalMgr_Layout(false);
}

// ---- tabs and sets ----------------------------------------------------------------

cCtrlTab *cCtrlPalMgr::CtrlPalMgr_Get_Tab(uint16_t aTabID, int16_t aPage, uint8_t *aShown, bool aCreate) {
  cCtrlTab *t = mCurSet ? static_cast<cCtrlTab *>(mCurSet->PalSet_Find_Tab(aTabID, aShown)) : nullptr;
  if (!t && aCreate) t = CtrlPalMgr_New_Tab(aTabID, aPage);
  return t;
}

void cCtrlPalMgr::CtrlPalMgr_Toggle_Tab(uint16_t aTabID) {
  if (!mCurSet) return;
  int32_t n = mCurSet->PalSet_Find_Rec_Of_Tab(aTabID, nullptr);
  CtrlPalRec *r = mCurSet->PalSet_Rec_Ptr(n);
  if (!r) return;
  if (r->mShown) {
    if (cCtrlPalUtil *pal = static_cast<cCtrlPalUtil *>(mCurSet->PalSet_Get_Util(n))) pal->CtrlPal_Close(true);
    else mCurSet->PalSet_Hide_Rec(n);
    return;
  }
  r->mCurTabID = aTabID;
  mCurSet->PalSet_Show_Rec(n);
  const int16_t side = r->mSide;
  CtrlPal_Open_Rec(n, true);
  CtrlPalMgr_Show_Dock(side, true, nullptr);
}

void cCtrlPalMgr::CtrlPalMgr_Set_PalSet(cCtrlPalSet *aSet, int32_t aSetNum) {
  if (aSetNum < 1) return;
  cCtrlPalSet *old = CtrlPalMgr_Get_PalSet(aSetNum);
  if (old && old != aSet) {
    old->mOwnsTabs = 0;
    // A replaced current set takes its palettes with it; the new set is
    // current only once selected, which opens its palettes and puts its
    // toolbar flag in force (a set read at start-up over set 1).
    if (mCurSet == old) {
      CtrlPalMgr_Close_All();
      mCurSet = nullptr;
    }
    mSets->ObjVLT_Set_Obj(aSetNum, nullptr);
    Disp_Obj(old);
  }
  mSets->ObjVLT_Set_Obj(aSetNum, aSet);
  if (aSet) aSet->PalSet_Set_Tag(static_cast<uint32_t>(aSetNum));
}

cCtrlPalSet *cCtrlPalMgr::CtrlPalMgr_Get_PalSet(int32_t aSetNum) {
  return mSets ? static_cast<cCtrlPalSet *>(mSets->ObjVLT_Get_Obj(aSetNum)) : nullptr;
}

int32_t cCtrlPalMgr::CtrlPalMgr_Find_PalSet(cCtrlPalSet *aSet) {
  for (int32_t i = 1; mSets && i <= mSets->mNumLines; ++i)
    if (mSets->ObjVLT_Get_Obj(i) == aSet) return i;
  return NilLong;
}

void cCtrlPalMgr::CtrlPalMgr_Close_All() {
  for (int32_t i = 1; mCurSet && i <= mCurSet->mNumLines; ++i) {
    CtrlPalRec *r = mCurSet->PalSet_Rec_Ptr(i);
    if (!r || !r->mShown) continue;
    if (cCtrlPalUtil *pal = static_cast<cCtrlPalUtil *>(mCurSet->PalSet_Get_Util(i))) {
      const int16_t side = r->mSide;
      // closing without hiding: the record keeps its place in the side list
      cCtrlPalWnd *w = pal->CtrlPal_Wnd();
      const bool floating = !w || !w->CtrlPalWnd_Is_Dock();
      if (w && !floating) {
        int32_t at = w->CtrlPalWnd_Row_Pos(pal);
        if (at) w->mRows->VLT_Delete_Line(at);
        w->UWnd_Remove_Util(pal, false, false);
        for (int16_t t = 1; t <= pal->CtrlPal_Num_Tabs(); ++t) pal->CtrlPal_Get_Tab(t)->CtrlTab_Move_Pnls(nullptr);
        pal->Obj_Dispose();
        if (w->mNumUtils == 0) CtrlPalMgr_Show_Dock(side, false, nullptr);
      } else {
        pal->CtrlPal_Close(false);
      }
    }
  }
}

void cCtrlPalMgr::CtrlPalMgr_Open_All() {
  if (!mCurSet) return;
  for (int16_t side = 0; side < Dock_Num_Sides; ++side) {
    const int32_t n = mCurSet->PalSet_Side_Count(side);
    if (n == 0) continue;
    bool newRow = false;
    for (int32_t i = 1; i <= n; ++i) {
      uint32_t e = mCurSet->PalSet_Side_Entry(side, i);
      if (e == PalSet_Break) {
        newRow = true;
        continue;
      }
      CtrlPal_Open_Rec(int32_t(e), newRow);
      newRow = false;
    }
    CtrlPalMgr_Show_Dock(side, true, nullptr);
  }
  for (int32_t i = 1; i <= mCurSet->mNumLines; ++i) {
    CtrlPalRec *r = mCurSet->PalSet_Rec_Ptr(i);
    if (r && r->mShown && !Dock_Is_Side(r->mSide)) CtrlPal_Open_Rec(i, false);
  }
}

void cCtrlPalMgr::CtrlPalMgr_Use_PalSet(cCtrlPalSet *aSet) {
  if (aSet == mCurSet) return;
  CtrlPalMgr_Suspend_Layout(true);
  CtrlPalMgr_Close_All();
  mCurSet = aSet;
  // The bar first, so that the docks open where they stay.
  if (aSet) ToolBar_Do_Show(aSet->mToolbarVis != 0);
  CtrlPalMgr_Suspend_Layout(false);
  CtrlPalMgr_Open_All();
}

// Set n may have stopped being current while the dialog that asked was
// open (another view came to the front): the set in force then stays, and
// only set n's table entry is replaced.
void cCtrlPalMgr::CtrlPalMgr_Reset_PalSet(int32_t aSetNum) {
  if (aSetNum < 1) return;
  cCtrlPalSet *old = CtrlPalMgr_Get_PalSet(aSetNum);
  const bool current = old && old == mCurSet;
  cCtrlPalSet *fresh = CtrlPalMgr_New_PalSet();
  if (!fresh) return;
  if (current) {
    CtrlPalMgr_Suspend_Layout(true);
    CtrlPalMgr_Close_All();
    mCurSet = nullptr;
  }
  // the old set goes with its tabs: none of its palettes is open
  if (old) {
    mSets->ObjVLT_Set_Obj(aSetNum, nullptr);
    Disp_Obj(old);
  }
  CtrlPalMgr_Set_PalSet(fresh, aSetNum);
  CtrlPalMgr_Fill_PalSet(aSetNum);
  if (!current) return;
  mCurSet = fresh;
  CtrlPalMgr_Suspend_Layout(false);
  CtrlPalMgr_Open_All();
  ToolBar_Do_Show(fresh->mToolbarVis != 0);
  CtrlPalMgr_VDate_Controls(0, true);
}

void cCtrlPalMgr::CtrlPalMgr_VDate_Controls(uint16_t aTabID, bool aRefresh) {
  for (int32_t i = 1; mCurSet && i <= mCurSet->mNumLines; ++i) {
    CtrlPalRec *r = mCurSet->PalSet_Rec_Ptr(i);
    if (!r || !r->mShown) continue;
    for (int32_t t = 1; t <= r->mTabs->mNumLines; ++t) {
      CtrlPalTabRec *e = reinterpret_cast<CtrlPalTabRec *>(r->mTabs->VLT_Get_LinePtr(t));
      if (e->mTab && (aTabID == 0 || e->mTabID == aTabID)) static_cast<cCtrlTab *>(e->mTab)->CtrlTab_VDate_Controls();
    }
  }
  if (aRefresh && StatBar_Get()) StatBar_Relayout();
}

void cCtrlPalMgr::CtrlPalMgr_Select_PalSet(int32_t aSetNum) {
  if (cCtrlPalSet *s = CtrlPalMgr_Get_PalSet(aSetNum)) CtrlPalMgr_Use_PalSet(s);
}

int32_t cCtrlPalMgr::CtrlPalMgr_Add_Default_Tab(int32_t aSetNum, uint16_t aTabID, int16_t aSide, bool aNewRow,
                                               cCtrlTab *aTab) {
  cCtrlPalSet *s = CtrlPalMgr_Get_PalSet(aSetNum);
  return s ? s->PalSet_New_Palette(aTabID, aSide, aNewRow, aTab) : NilLong;
}

// ---- files ------------------------------------------------------------------------

void cCtrlPalMgr::CtrlPalMgr_Save_PalSets() {
  for (int32_t n = 1; mSets && n <= mSets->mNumLines; ++n) {
    cCtrlPalSet *s = CtrlPalMgr_Get_PalSet(n);
    if (!s) continue;
    int32_t size = 0;
    Hdl bytes = PalSet_Write_Bytes(s, &size);
    if (bytes) WRITE_AppData(nullptr, AppDir_User, PalSet_AppData_Type, int16_t(n), nullptr, 0, bytes, size);
    Disp_Hdl(bytes);
  }
}

bool cCtrlPalMgr::CtrlPalMgr_Load_PalSet(int32_t aSetNum) {
  int32_t size = 0;
  Hdl bytes = READ_AppData(nullptr, AppDir_User, PalSet_AppData_Type, int16_t(aSetNum), &size);
  if (!bytes) return false;
  ErrCd err = 0;
  cCtrlPalSet *read = PalSet_Read_Bytes(bytes, size, CtrlPalMgr_New_PalSet(), &err);
  AppData_Free(bytes);
  if (!read) return false;
  CtrlPalMgr_Set_PalSet(read, aSetNum);
  return true;
}

void cCtrlPalMgr::CtrlPalMgr_Load_Or_Fill(int32_t aSetNum) {
  if (EXISTS_AppData(AppDir_User, PalSet_AppData_Type, int16_t(aSetNum)) && CtrlPalMgr_Load_PalSet(aSetNum)) return;
  CtrlPalMgr_Set_PalSet(CtrlPalMgr_New_PalSet(), aSetNum);
  CtrlPalMgr_Fill_PalSet(aSetNum);
}

// The Organize Palettes dialog is built from panels above this layer; they
// install it here at start-up.
namespace {
void (*gOrgPalShow)(int32_t) = nullptr;
}

void OrgPal_Install(void (*aShow)(int32_t aSetNum)) { gOrgPalShow = aShow; }

namespace {
bool (*gTipShow)(int16_t) = nullptr;
}
void CtrlPal_Install_Tip(bool (*aShow)(int16_t aResID)) { gTipShow = aShow; }
void CtrlPal_Show_Tip(int16_t aResID) {
  if (gTipShow) gTipShow(aResID);
}

void OrgPal_Show(int32_t aSetNum) {
  if (gOrgPalShow) gOrgPalShow(aSetNum);
  else Bug_Str("OrgPal_Show: the dialog is not installed");
}

bool CtrlPal_Route_Wheel(int16_t aDir, Pt aScreen) {
  cCtrlPalUtil *pal = CtrlPal_Find_At(aScreen, nullptr);
  return pal && pal->mWnd && pal->mWnd->Wnd_MouseWheel(aDir, aScreen);
}

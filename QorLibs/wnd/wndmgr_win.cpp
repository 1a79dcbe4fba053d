// All windows together: the walk over the thread's windows in z-order, the
// front window, floating windows, modal disabling, scrolling that keeps
// overlapping windows right, the MDI commands, front-window forwarding,
// the saved positions, and the window objects' part of the window
// procedures and the idle work.
#include <cstdio>

#include "appdata.h"
#include "applog.h"
#include "appwnd.h"
#include "bug.h"
#include "grport.h"
#include "msgloop.h"
#include "rectpt.h"
#include "te.h"
#include "uapp.h"
#include "uwnd.h"
#include "vlt.h"
#include "wndgeom.h"
#include "wpostbl.h"

namespace {
cVLT *gFloating = nullptr;   // lines: cWnd *
cWPosTbl gPosTbl;
bool gPosLoaded = false;

// The class names come from the resources once; they do not change while
// the program runs.
const wchar_t *Class_Name(int16_t aKind) {
  static wchar_t names[2][128];
  wchar_t *name = names[aKind == ObjName_MainClass ? 0 : 1];
  if (!name[0]) UApp_Make_ObjName(aKind, reinterpret_cast<UniChar *>(name), 128);
  return name;
}

bool Class_Is(const wchar_t *aClass, int16_t aKind) { return lstrcmpiW(aClass, Class_Name(aKind)) == 0; }

struct Walk {
  int16_t mRef;
  int16_t mVisMode;
  cWnd *mAfter;
  WndTestProc mTest;
  void *mData;
  cWnd *mFound = nullptr;
};

bool Visit(Walk &k, HWND aWnd) {
  cWnd *w = reinterpret_cast<cWnd *>(GetWindowLongPtrW(aWnd, 0));
  if (k.mAfter) {
    if (w == k.mAfter) k.mAfter = nullptr;
    return false;
  }
  if (!w) return false;
  if (k.mRef != Wnd_AnyRef && w->mRefNum != k.mRef) return false;
  if (k.mVisMode == WndVis_Active && !w->mActive) return false;
  if (k.mVisMode == WndVis_Inactive && w->mActive) return false;
  if (k.mTest && !k.mTest(w, k.mData)) return false;
  k.mFound = w;
  return true;
}

// One level of windows in z-order. Inside the frame every window that is
// not one of ours (the MDI client) is looked into for the document windows.
bool Walk_Level(Walk &k, HWND aFirst, bool aInFrame) {
  const DWORD thread = GetCurrentThreadId();
  for (HWND h = aFirst; h; h = GetWindow(h, GW_HWNDNEXT)) {
    if (!aInFrame && GetWindowThreadProcessId(h, nullptr) != thread) continue;
    wchar_t cls[128];
    if (!GetClassNameW(h, cls, 128)) continue;
    if (h == wMainWnd || (!aInFrame && Class_Is(cls, ObjName_MainClass))) {
      if (Walk_Level(k, GetWindow(h, GW_CHILD), true)) return true;
      continue;
    }
    if (!Class_Is(cls, ObjName_AuxClass)) {
      if (aInFrame && Walk_Level(k, GetWindow(h, GW_CHILD), true)) return true;
      continue;
    }
    if (Visit(k, h)) return true;
  }
  return false;
}

bool Is_Not_Floating(cWnd *w, void *) { return w->mFloating == 0; }
bool WndmgrWin_Always(cWnd *, void *) { return true; }

struct VLTLine {
  void *mPtr;
  uint8_t mActive;
};
}  // namespace

cWnd *Wnd_Enum_ThreadWnds(int16_t aRefNum, int16_t aVisMode, cWnd *aAfter, WndTestProc aTest, void *aData) {
  Walk k{aRefNum, aVisMode, aAfter, aTest, aData};
  Walk_Level(k, GetTopWindow(nullptr), false);
  return k.mFound;
}

cWnd *Wnd_Find_By_ResID(int16_t aRefNum, int16_t aVisMode, cWnd *aAfter) {
  return Wnd_Enum_ThreadWnds(aRefNum, aVisMode, aAfter, WndmgrWin_Always, nullptr);
}

cWnd *Wnd_Get_FrontWnd() { return Wnd_Enum_ThreadWnds(Wnd_AnyRef, WndVis_Active, nullptr, Is_Not_Floating, nullptr); }

HWND Wnd_Get_ModalHwnd() {
  cWnd *f = Wnd_Get_FrontWnd();
  return f && f->mModal ? f->mHWnd : nullptr;
}

bool Wnd_Is_Blocked(cWnd *aWnd) {
  if (!aWnd || aWnd->Wnd_Is_Active()) return false;
  cWnd *f = Wnd_Get_FrontWnd();
  return f && f->mModal && f != aWnd;
}

namespace {
bool Inval_One(cWnd *w, void *) {
  w->Wnd_Inval_Whole();
  return false;
}
bool Update_One(cWnd *w, void *) {
  w->Wnd_Update();
  return false;
}
bool Draw_One(cWnd *w, void *) {
  if (!w->mHWnd || !w->mInvalRgn) return false;
  RECT u;
  if (RectRgn_Count(w->mInvalRgn) == 0 && !GetUpdateRect(w->mHWnd, &u, FALSE)) return false;
  return w->Wnd_Draw_Update();
}
bool Has_Hwnd(cWnd *w, void *aData) { return w->mHWnd == static_cast<HWND>(aData); }
}  // namespace

void Wnd_Inval_All_ResID(int16_t aRefNum) { Wnd_Enum_ThreadWnds(aRefNum, WndVis_All, nullptr, Inval_One, nullptr); }
void Wnd_Update_All() { Wnd_Enum_ThreadWnds(Wnd_AnyRef, WndVis_All, nullptr, Update_One, nullptr); }
void Wnd_Log_Drawn(const char *aWhat, uint64_t aStart) {
  if (!AppLog_Is_Open()) return;
  Wnd_Update_All();
  AppLog_Timed(aWhat, aStart);
}
bool Wnd_Draw_First_Pending() {
  return Wnd_Enum_ThreadWnds(Wnd_AnyRef, WndVis_All, nullptr, Draw_One, nullptr) != nullptr;
}
bool Wnd_Is_Own_Hwnd(HWND aWnd) {
  return aWnd && Wnd_Enum_ThreadWnds(Wnd_AnyRef, WndVis_All, nullptr, Has_Hwnd, aWnd) != nullptr;
}

// ---- modal disabling ----

namespace {
struct Disabling {
  cWnd *mModal;
  cVLT *mList;
};
bool Disable_One(cWnd *w, void *aData) {
  Disabling &d = *static_cast<Disabling *>(aData);
  if (w == d.mModal) return false;
  VLTLine line{w, w->mActive};
  d.mList->VLT_Insert_Line(d.mList->mNumLines + 1, &line);
  w->Wnd_Set_Active(false);
  if (w->mHWnd) EnableWindow(w->mHWnd, FALSE);
  return false;
}

bool Forget_In_List(cWnd *w, void *aGone) {
  cVLT *list = w->mDisabledWnds;
  for (int32_t i = 1; list && i <= list->mNumLines; ++i) {
    VLTLine line;
    if (!list->VLT_Get_Line(i, &line) || line.mPtr != aGone) continue;
    line.mPtr = nullptr;
    list->VLT_Set_Line(i, &line);
  }
  return false;
}
}  // namespace

void Wnd_Forget_In_Modal_Lists(const void *aGone) {
  if (aGone) Wnd_Enum_ThreadWnds(Wnd_AnyRef, WndVis_All, nullptr, Forget_In_List, const_cast<void *>(aGone));
}

void Wnd_Enable_ThreadWnds(cWnd *aWnd, int16_t aVisMode, bool aEnable) {
  if (!aWnd) return;
  if (!aEnable) {
    if (!aWnd->mDisabledWnds) aWnd->mDisabledWnds = VLT_New(new cVLT, int16_t(sizeof(VLTLine)));
    if (aWnd->mDisabledWnds) {
      Disabling d{aWnd, aWnd->mDisabledWnds};
      Wnd_Enum_ThreadWnds(Wnd_AnyRef, aVisMode, nullptr, Disable_One, &d);
      CurUtil_Push(aWnd->mDisabledWnds);
    }
  } else if (aWnd->mDisabledWnds) {
    cVLT *list = aWnd->mDisabledWnds;
    CurUtil_Pop(list);
    for (int32_t i = list->mNumLines; i >= 1; --i) {
      VLTLine line;
      if (!list->VLT_Get_Line(i, &line)) continue;
      cWnd *w = static_cast<cWnd *>(line.mPtr);
      if (!w) continue;   // disposed while the modal window was up
      if (w->mHWnd) EnableWindow(w->mHWnd, TRUE);
      w->Wnd_Set_Active(line.mActive != 0);
    }
    Disp_Obj(list);
    aWnd->mDisabledWnds = nullptr;
    Frame_Modal_Closed();
  }
  if (aWnd->mKind != WndKind_Doc && wMDIClient) EnableWindow(wMDIClient, aEnable ? TRUE : FALSE);
}

void Wnd_Run_Modal(cWnd *aWnd) {
  if (!aWnd || !aWnd->mHWnd) return;
  HWND h = aWnd->mHWnd;
  const int16_t idle = wApp->mIdleFlags;
  UApp_Run_Modal(h, &aWnd->mDone);
  wApp->UApp_Set_IdleFlags(idle);
}

// ---- floating windows ----

void Wnd_Add_Floating(cWnd *aWnd) {
  if (!gFloating) gFloating = VLT_New(new cVLT, int16_t(sizeof(cWnd *)));
  if (!gFloating) return;
  for (int32_t i = 1; i <= gFloating->mNumLines; ++i) {
    cWnd *w = nullptr;
    if (gFloating->VLT_Get_Line(i, &w) && w == aWnd) return;
  }
  gFloating->VLT_Insert_Line(gFloating->mNumLines + 1, &aWnd);
}

void Wnd_Remove_Floating(cWnd *aWnd) {
  if (!gFloating) return;
  for (int32_t i = 1; i <= gFloating->mNumLines; ++i) {
    cWnd *w = nullptr;
    if (gFloating->VLT_Get_Line(i, &w) && w == aWnd) {
      gFloating->VLT_Delete_Line(i);
      break;
    }
  }
  if (gFloating->mNumLines == 0) {
    Disp_Obj(gFloating);
    gFloating = nullptr;
  }
}

int32_t Wnd_Num_Floating() { return gFloating ? gFloating->mNumLines : 0; }

void Wnd_Activate_Floating(bool aActive) {
  for (int32_t i = 1; gFloating && i <= gFloating->mNumLines; ++i) {
    cWnd *w = nullptr;
    if (gFloating->VLT_Get_Line(i, &w) && w->mHWnd && IsWindowEnabled(w->mHWnd)) w->Wnd_Set_Active(aActive);
  }
}

// ---- scrolling ----

namespace {
struct Covering {
  cWnd *mPort;
  Rect mScreen;   // the scrolled rectangle on the screen
  int16_t mDx, mDy;
};
void Add_Covered(const Covering &c, cWnd *w) {
  Rect over;
  if (!Rect_Intersect(Win_Get_WindowRect(w->mHWnd), c.mScreen, &over)) return;
  Rect local = c.mPort->Wnd_Screen_To_Local_Rect(over);
  Rect_Offset(&local, c.mDx, c.mDy);
  c.mPort->mInvalRgn = RectRgn_Add_Rect(c.mPort->mInvalRgn, Pt{local.left, local.top}, Pt{local.right, local.bottom});
}
bool Cover_One(cWnd *w, void *aData) {
  Covering &c = *static_cast<Covering *>(aData);
  if (w == c.mPort || !w->mHWnd) return true;   // the windows in front end here
  Add_Covered(c, w);
  return false;
}
}  // namespace

void Wnd_Scroll_Rect(const Rect &aRect, int16_t dx, int16_t dy, Rect *aUncovered, bool aInval) {
  cWnd *port = dynamic_cast<cWnd *>(GrPort.mOwner);
  Rect h, v;
  WGeom_Scroll_Strips(aRect, dx, dy, &h, &v);
  if (aUncovered) *aUncovered = Rect_Is_Empty(h) ? v : h;
  if (!port || !port->mHWnd || !GrPort.mDC) return;
  Rect desk = port->Wnd_Screen_To_Local_Rect(Win_Get_WorkArea()), clipped;
  if (!Rect_Intersect(aRect, desk, &clipped)) return;
  RECT sr = Rect_To_WinRect(clipped);
  ScrollDC(GrPort.mDC, dx, dy, &sr, &sr, nullptr, nullptr);
  Covering c{port, port->Wnd_Local_To_Screen_Rect(clipped), dx, dy};
  Wnd_Enum_ThreadWnds(Wnd_AnyRef, WndVis_All, nullptr, Cover_One, &c);
  for (int32_t i = 1; gFloating && i <= gFloating->mNumLines; ++i) {
    cWnd *w = nullptr;
    if (gFloating->VLT_Get_Line(i, &w) && w != port && w->mActive && w->mHWnd) Add_Covered(c, w);
  }
  if (!aInval) return;
  const Rect strips[2] = {h, v};
  for (const Rect &s : strips)
    if (!Rect_Is_Empty(s)) port->mInvalRgn = RectRgn_Add_Rect(port->mInvalRgn, Pt{s.left, s.top}, Pt{s.right, s.bottom});
}

void Wnd_Cascade() {
  if (wMDIClient) SendMessageW(wMDIClient, WM_MDICASCADE, 0, 0);
}

void Wnd_Tile(int16_t aHow) {
  if (wMDIClient) SendMessageW(wMDIClient, WM_MDITILE, aHow == 2 ? MDITILE_VERTICAL : MDITILE_HORIZONTAL, 0);
}

bool Wnd_Is_MDIMaximized() {
  if (!wMDIClient) return false;
  BOOL maxed = FALSE;
  HWND a = reinterpret_cast<HWND>(SendMessageW(wMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maxed)));
  return a && maxed;
}

bool Wnd_Front_Char() {
  cWnd *f = Wnd_Get_FrontWnd();
  if (!f) {
    Os_Beep(64);
    return false;
  }
  f->Wnd_Do_Char();
  return true;
}

bool Wnd_Front_KeyDown() {
  cWnd *f = Wnd_Get_FrontWnd();
  if (!f) {
    Os_Beep(64);
    return false;
  }
  return f->Wnd_Do_KeyDown();
}

void Wnd_Front_EditCmd(int16_t aCmd) {
  if (cWnd *f = Wnd_Get_FrontWnd()) f->Wnd_Do_EditCmd(aCmd);
}

void Wnd_Front_Paste() {
  if (cWnd *f = Wnd_Get_FrontWnd()) f->Wnd_Do_Paste();
}

void Wnd_Map_Pts(cWnd *aFrom, cWnd *aTo, Pt *aPts, int16_t aCount) {
  HWND from = aFrom ? aFrom->mHWnd : nullptr, to = aTo ? aTo->mHWnd : nullptr;
  for (int16_t i = 0; i < aCount; i += 2) {
    POINT p[2] = {Pt_To_WinPt(aPts[i]), i + 1 < aCount ? Pt_To_WinPt(aPts[i + 1]) : POINT{0, 0}};
    MapWindowPoints(from, to, p, i + 1 < aCount ? 2 : 1);
    aPts[i] = WinPt_To_Pt(p[0]);
    if (i + 1 < aCount) aPts[i + 1] = WinPt_To_Pt(p[1]);
  }
}

// ---- saved positions ----

int32_t Wnd_Load_PosTbl(bool aCreate) {
  if (!gPosLoaded) {
    int32_t size = 0;
    Hdl data = READ_AppData(nullptr, AppDir_User, WPosTbl_AppData_Type, WPosTbl_AppData_Num, &size);
    if (data) {
      if (ErrCd err = gPosTbl.WPosTbl_Read(data, size_t(size))) Bug_Str_Long("WPos file refused - err = ", err);
      AppData_Free(data);
      gPosLoaded = true;
    } else if (aCreate) {
      gPosLoaded = true;
    }
  }
  return gPosTbl.WPosTbl_Count();
}

void Wnd_Free_PosTbl() {
  gPosTbl.WPosTbl_Clear();
  gPosLoaded = false;
}

namespace {
int16_t Pos_Ref(const cWnd *w) { return w->mPosSaveType == WPosSave_ResID ? w->mResID : w->mRefNum; }

void Write_PosTbl() {
  int32_t size = 0;
  Hdl bytes = gPosTbl.WPosTbl_Write(&size);
  WRITE_AppData(nullptr, AppDir_User, WPosTbl_AppData_Type, WPosTbl_AppData_Num, nullptr, 0, bytes, size);
  if (bytes) Disp_Hdl(bytes);
}
}  // namespace

bool Wnd_Find_SavedPos(cWnd *aWnd, Rect *aOut) {
  if (!aWnd || aWnd->mPosSaveType == WPosSave_None) return false;
  Wnd_Load_PosTbl(false);
  return gPosTbl.WPosTbl_Find(aWnd->mPosSaveType, Pos_Ref(aWnd), aOut);
}

void cWnd::Wnd_Save_Pos() {
  Wnd_Read_Rect();
  if (mPosSaveType == WPosSave_None) return;
  Wnd_Load_PosTbl(true);
  if (gPosTbl.WPosTbl_Put(mPosSaveType, Pos_Ref(this), mRect) == 0) Write_PosTbl();
}

void Wnd_Forget_Pos(cWnd *aWnd) {
  if (!aWnd || aWnd->mPosSaveType == WPosSave_None) return;
  Wnd_Load_PosTbl(false);
  if (gPosTbl.WPosTbl_Forget(aWnd->mPosSaveType, Pos_Ref(aWnd))) Write_PosTbl();
}

void cWnd::Wnd_Place_Saved() {
  Rect saved{0, 0, 0, 0};
  const bool found = Wnd_Find_SavedPos(this, &saved);
  Rect frame{0, 0, 0, 0};
  if (wMainWnd) frame = Win_Get_WindowRect(wMainWnd);
  Rect r = WPos_Place_Rect(found, saved, mRect, (mStyle & WndStyle_Centre) != 0 && wMainWnd, frame);
  if (Rect_Is_Empty(r)) {
    mRect = r;
    return;
  }
  // The rectangle is the client area: its frame goes on the display whole,
  // so that a window saved on a screen that is gone comes back with its
  // title bar on this one, where it can be moved by it. A document
  // window's rectangle is in the MDI client's coordinates and frame.
  RECT outer = Rect_To_WinRect(r);
  if (mKind != WndKind_Doc && !(mStyle & WndStyle_Child)) {
    DWORD ex = 0;
    const DWORD style = Wnd_Frame_Style(*this, &ex);
    AdjustWindowRectEx(&outer, style, FALSE, ex);
  }
  Rect placed = WinRect_To_Rect(outer);
  wApp->UApp_Place_On_Display(&placed, 5, false);
  Rect_Offset(&r, int16_t(placed.left - outer.left), int16_t(placed.top - outer.top));
  mRect = r;
}

void Wnd_Dump_PosTbl() {
  if (!gPosLoaded) {
    Bug_Str("wWPosTbl is NIL.");
    return;
  }
  Bug_Str_Long("NumLines = ", gPosTbl.WPosTbl_Count());
  WPosLine l;
  for (int32_t i = 1; gPosTbl.WPosTbl_Get_Line(i, &l); ++i) {
    Bug_Str_2Long("---- SaveWPosType, RefInt = ", l.mType, l.mRef);
    Bug_Str_Rect("CurWindRect = ", l.mRect.left, l.mRect.top, l.mRect.right, l.mRect.bottom);
  }
}

// ---- the window procedures' and the idle work's entries ----

namespace {
cWnd *Obj(void *aObj) { return static_cast<cWnd *>(aObj); }
Pt Msg_Pt() { return Pt{int16_t(LOWORD(wCurMsg.lParam)), int16_t(HIWORD(wCurMsg.lParam))}; }
Pt LParam_Pt(LPARAM aL) { return Pt{int16_t(LOWORD(aL)), int16_t(HIWORD(aL))}; }

int16_t Op_Kind(void *o) { return Obj(o)->mKind; }
int16_t Op_Layer(void *o) { return Obj(o)->mFloating ? 1 : 0; }
bool Op_Is_Modal(void *o) { return Obj(o)->mModal != 0; }
bool Op_Is_Active(void *o) { return Obj(o)->mActive != 0; }
void Op_Set_Active(void *o, bool a) { Obj(o)->Wnd_Set_Active(a); }
void Op_On_Move(void *o) { Obj(o)->Wnd_On_Move(); }
void Op_On_Size(void *o) { Obj(o)->Wnd_On_Size(); }
void Op_Update(void *o) {
  cWnd *w = Obj(o);
  // Paint messages pass only while drawing is idle work; the region waits for the tick otherwise.
  w->Wnd_Set_Port();
  if (!w->Wnd_Draw_Update()) ValidateRect(w->mHWnd, nullptr);
}
void Op_Close_Cmd(void *o) { Obj(o)->Wnd_Close_Cmd(); }
void Op_Show(void *o) { Wnd_Create(Obj(o)); }
void Op_Get_SizeLimits(void *o, Rect *r) { Obj(o)->Wnd_Get_SizeLimits(r); }
void Op_Drag(void *o, Pt p) { Obj(o)->Wnd_Drag(p); }
void Op_Grow(void *o, Pt p) { Obj(o)->Wnd_Grow(p); }
void Op_On_MouseDown(void *o) { Obj(o)->Wnd_On_MouseDown(Msg_Pt()); }
void Op_Context_Click(void *o, LPARAM aL) { Obj(o)->Wnd_Context_Click(LParam_Pt(aL)); }
void Op_Do_DropFiles(void *o, HDROP d) { Obj(o)->Wnd_Do_DropFiles(d); }
int16_t Op_Palette(void *o, bool aChanged) { return Obj(o)->Wnd_Palette(false, aChanged); }
void Op_MouseWheel(void *o, int16_t aDir, LPARAM aL) { Obj(o)->Wnd_MouseWheel(aDir, LParam_Pt(aL)); }
void *Op_Front_Modal() {
  cWnd *f = Wnd_Get_FrontWnd();
  return f && f->mModal ? f : nullptr;
}

bool Idle_Set_Cursor(HWND aWnd, POINT aPt) {
  cWnd *w = Wnd_Of_Hwnd(aWnd);
  return w && w->Wnd_Set_Cursor(WinPt_To_Pt(aPt));
}

bool Front_Is_Modal() { return Op_Front_Modal() != nullptr; }
}  // namespace

void Wnd_Install_Objects() {
  AuxWndOps ops = Aux_Ops();
  ops.mKind = Op_Kind;
  ops.mLayer = Op_Layer;
  ops.mIs_Modal = Op_Is_Modal;
  ops.mIs_Active = Op_Is_Active;
  ops.mSet_Active = Op_Set_Active;
  ops.mOn_Move = Op_On_Move;
  ops.mOn_Size = Op_On_Size;
  ops.mUpdate = Op_Update;
  ops.mClose_Cmd = Op_Close_Cmd;
  ops.mShow = Op_Show;
  ops.mGet_SizeLimits = Op_Get_SizeLimits;
  ops.mDrag = Op_Drag;
  ops.mGrow = Op_Grow;
  ops.mOn_MouseDown = Op_On_MouseDown;
  ops.mContext_Click = Op_Context_Click;
  ops.mDo_DropFiles = Op_Do_DropFiles;
  ops.mPalette = Op_Palette;
  ops.mMouseWheel = Op_MouseWheel;
  ops.mFront_Modal = Op_Front_Modal;
  Aux_Install_Ops(ops);
  IdleWork idle = Idle_Work();
  idle.mSet_Cursor = Idle_Set_Cursor;
  idle.mDraw_Next_Update = Wnd_Draw_First_Pending;
  idle.mBlink_Caret = CurTE_Blink;
  Idle_Install_Work(idle);
  FrameParts parts = Frame_Parts();
  parts.mSet_Floating_Active = Wnd_Activate_Floating;
  parts.mFront_Is_Modal = Front_Is_Modal;
  parts.mModal_Hwnd = Wnd_Get_ModalHwnd;
  Frame_Install_Parts(parts);
  RectRgn_Init_Tbl();
}

// The window object: creation, showing and closing, titles, geometry, the
// deferred drawing of the invalid region, the drawn frame of kind 4 windows
// and the mouse on it.
#include "wnd.h"

#include <commdlg.h>

#include <cstdio>

#include "appwnd.h"
#include "bug.h"
#include "choiclst.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "msgloop.h"
#include "rectpt.h"
#include "rwbf.h"
#include "tbxdrag.h"
#include "tbxinput.h"
#include "util.h"
#include "uwnd.h"
#include "uapp.h"
#include "uidefput.h"
#include "vlt.h"
#include "wndgeom.h"

RectRgn wCurUpdateRgn = nullptr;

namespace {
constexpr char kDocTitle[] = "My Cog has Fleas";

// The current text editor's pop-up choice list is closed before a window
// is shown.
void WndWin_Close_TE_ChoiceList() { ChoicLst_Close_Current(); }

const wchar_t *WndWin_W(const UniChar *aText) { return reinterpret_cast<const wchar_t *>(aText); }

void Set_Window_Text(HWND aWnd, const cStr &aTitle) {
  UniChar buf[256];
  aTitle.Str_Copy_To_Wide(buf, 256, true);
  SetWindowTextW(aWnd, WndWin_W(buf));
}

void Bring_Forward(cWnd *w) {
  if (!w->mHWnd) return;
  if (w->mKind == WndKind_Doc) {
    SendMessageW(wMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(w->mHWnd), 0);
  } else if (w->mFloating) {
    SetWindowPos(w->mHWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (wMainWnd) SetWindowPos(wMainWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  } else {
    SetWindowPos(w->mHWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetFocus(w->mHWnd);
  }
}

wchar_t gAuxClass[128];
const wchar_t *Aux_Class() {
  if (!gAuxClass[0]) UApp_Make_ObjName(ObjName_AuxClass, reinterpret_cast<UniChar *>(gAuxClass), 128);
  return gAuxClass;
}

void Create_Doc_Window(cWnd *w, const cStr &aTitle, DWORD aStyle) {
  aStyle |= WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  BOOL maxed = FALSE;
  SendMessageW(wMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maxed));
  if (w->mMaximized || maxed) aStyle |= WS_MAXIMIZE;
  if (w->mModal) {
    Wnd_Enable_ThreadWnds(w, WndVis_All, false);
    wApp->UApp_Drop_Undo();
  }
  cStr title;
  title.Str_Set(&aTitle);
  if (title.Str_Is_Empty()) title.Str_Set_CStr(kDocTitle);
  UniChar text[256];
  title.Str_Copy_To_Wide(text, 256, true);
  MDICREATESTRUCTW mc = {};
  mc.szClass = Aux_Class();
  mc.szTitle = WndWin_W(text);
  mc.hOwner = GetModuleHandleW(nullptr);
  const bool placed = !Rect_Is_Empty(w->mRect);
  mc.x = placed ? w->mRect.left : CW_USEDEFAULT;
  mc.y = placed ? w->mRect.top : CW_USEDEFAULT;
  mc.cx = placed ? w->mRect.right - w->mRect.left : CW_USEDEFAULT;
  mc.cy = placed ? w->mRect.bottom - w->mRect.top : CW_USEDEFAULT;
  mc.style = aStyle;
  wActivState = 1;
  HWND h = wMDIClient ? reinterpret_cast<HWND>(SendMessageW(wMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mc)))
                      : nullptr;
  if (h) {
    SetWindowLongPtrW(h, 0, reinterpret_cast<LONG_PTR>(w));
    w->mHWnd = h;
    w->mCreated = 1;
  }
  wActivState = 0;
  if (!h) return;
  Set_Window_Text(h, title);
  if (GetFocus() != h) SetFocus(h);
  else w->Wnd_Set_Active(true);
}

bool Create_Popup(cWnd *w, const cStr &aTitle, DWORD aStyle, DWORD aEx) {
  int x = CW_USEDEFAULT, y = CW_USEDEFAULT, cx = CW_USEDEFAULT, cy = CW_USEDEFAULT;
  if (!Rect_Is_Empty(w->mRect)) {
    RECT r = Rect_To_WinRect(w->mRect);
    AdjustWindowRectEx(&r, aStyle, FALSE, aEx);
    x = r.left;
    y = r.top;
    cx = r.right - r.left;
    cy = r.bottom - r.top;
  }
  HWND owner = nullptr;
  if (w->mStyle & WndStyle_Child) {
    aStyle |= WS_CHILD;
    owner = wMainWnd;
  } else {
    aStyle |= WS_POPUP;
    if (!(w->mStyle & WndStyle_NoOwner)) {
      owner = Wnd_Get_ModalHwnd();
      if (!owner) owner = wMainWnd;
    }
  }
  UniChar text[256];
  aTitle.Str_Copy_To_Wide(text, 256, true);
  HWND h = CreateWindowExW(aEx, Aux_Class(), WndWin_W(text), aStyle, x, y, cx, cy, owner, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
  if (!h) {
    Bug_Str_Long("Wnd_Create failed - error = ", static_cast<int32_t>(GetLastError()));
    return false;
  }
  SetWindowLongPtrW(h, 0, reinterpret_cast<LONG_PTR>(w));
  w->mHWnd = h;
  w->mCreated = 1;
  if (w->mModal) {
    Wnd_Enable_ThreadWnds(w, WndVis_Active, false);
    w->Wnd_Drop_Undo();
  }
  Set_Window_Text(h, aTitle);
  const bool floating = w->mFloating != 0;
  ShowWindow(h, floating ? SW_SHOWNA : SW_SHOW);
  if (floating) w->Wnd_Set_Active(true);
  return true;
}

void Draw_Box(const Rect &aBox) {
  Gr_Set_Color(RGB(255, 255, 255));
  Gr_Paint_Rect(aBox);
  Gr_Set_Color(RGB(0, 0, 0));
  Gr_Frame_Rect(aBox);
}
}  // namespace

// The frame style from the kind: 1 and 4 border; 2, 5 and 6 caption; 3 dialog
// frame; 6 also the tool-window extended style; the style flags add the
// system menu, the sizing frame and the boxes.
DWORD Wnd_Frame_Style(const cWnd &w, DWORD *aExStyle) {
  DWORD style = 0;
  *aExStyle = 0;
  switch (w.mKind) {
    case WndKind_Bordered:
    case WndKind_DrawnTitle: style = WS_BORDER; break;
    // A system menu lives on a caption: a dialog frame that asks for one
    // gets its title bar, so it can be moved and shows its title.
    case WndKind_Dialog:
      style = (w.mStyle & WndStyle_SysMenu) ? WS_CAPTION : WS_DLGFRAME;
      *aExStyle = WS_EX_DLGMODALFRAME;
      break;
    case WndKind_Tool: style = WS_CAPTION; *aExStyle = WS_EX_TOOLWINDOW; break;
    default: style = WS_CAPTION; break;
  }
  if (w.mStyle & WndStyle_SysMenu) style |= WS_SYSMENU;
  if ((w.mStyle & (WndStyle_Sizing | WndStyle_Sizing2)) && w.mKind != WndKind_DrawnTitle) style |= WS_THICKFRAME;
  if (w.mStyle & WndStyle_MinBox) style |= WS_MINIMIZEBOX;
  if (w.mStyle & WndStyle_MaxBox) style |= WS_MAXIMIZEBOX;
  return style;
}

// ---- construction and slots ----

void cWnd::Obj_Init() {
  mInvalRgn = RectRgn_New();
  if (!mInvalRgn) mErr = -1;
  mDisposeOnClose = 1;
  mVersion = Wnd_Version;
}

void cWnd::Wnd_Reset() {
  mInvalRgn = nullptr;
  mHWnd = nullptr;
  mCreated = 0;
  mShown = mActive = mMaximized = 0;
}

// A window disposed while shown takes its system window with it, so no
// window is left without its object.
void cWnd::Obj_Dispose() {
  Wnd_Forget_In_Modal_Lists(this);
  if (GrPort.mOwner == this) Gr_Release_Port();
  if (mHWnd) {
    SetWindowLongPtrW(mHWnd, 0, 0);
    if (mKind == WndKind_Doc && wMDIClient) SendMessageW(wMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(mHWnd), 0);
    else DestroyWindow(mHWnd);
    mHWnd = nullptr;
  }
  Wnd_Remove_Floating(this);
  if (mDisabledWnds) Disp_Obj(mDisabledWnds);
  mDisabledWnds = nullptr;
  if (mInvalRgn) RectRgn_Dispose(mInvalRgn);
  mInvalRgn = nullptr;
  mTitle.Str_Clear();
  cGrOwner::Obj_Dispose();
}

// ---- the stream form of a definition ----

cObj *cWnd::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  mOldImage = aLen > 2;
  if (mOldImage) return this;
  return cGrOwner::Obj_SetImage(aImage, aLen, aBuf);
}

ErrCd cWnd::Obj_PutTo_RWBf(cRWBf *aBuf) { return Obj_PutFlds_RWBf(aBuf); }

ErrCd cWnd::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  if (mOldImage) return mErr = UIDefErr_OldImage;
  return Obj_GetFlds_RWBf(aBuf);
}

ErrCd cWnd::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  if (ErrCd err = cGrOwner::Obj_PutFlds_RWBf(aBuf)) return err;
  UIDefWtr w;
  UIDef_Put_Wnd_Flds(w, Wnd_Get_Def());
  return mErr = aBuf->RWBf_Put_Bytes(nullptr, 0, w.mB.data(), static_cast<int32_t>(w.mB.size()));
}

ErrCd cWnd::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  cGrOwner::Obj_GetFlds_RWBf(aBuf);
  uint16_t version = 0, marker = 1;
  if (ErrCd err = aBuf->RWBf_Get_UShort(&version)) return mErr = err;
  if ((version >= 1 && version < 1000) || version > Wnd_Version) return mErr = UIDefErr_Form;
  mVersion = version;
  mTitle.Str_Clear();
  if (version >= 1001) {
    uint32_t bytes = 0;
    if (version == 1002) aBuf->RWBf_Get_UShort(&marker);
    if (ErrCd err = aBuf->RWBf_Get_ULong(&bytes)) return mErr = err;
    const bool narrow = version == 1001;
    if (marker != 1 || (!narrow && (bytes & 1))) return mErr = UIDefErr_Form;
    const uint32_t chars = narrow ? bytes : bytes / 2;
    if (chars > uint32_t(narrow ? WndDef_Title_Max + 1 : WndDef_Title_Max) || int64_t(bytes) > aBuf->RWBf_Bytes_Left())
      return mErr = UIDefErr_Count;
    UniChar text[WndDef_Title_Max + 2];
    int32_t len = 0;
    bool ended = false;
    for (uint32_t i = 0; i < chars; ++i) {
      uint16_t c = 0;
      uint8_t b = 0;
      ErrCd err = narrow ? aBuf->RWBf_Get_UChar(&b) : aBuf->RWBf_Get_UShort(&c);
      if (err) return mErr = err;
      if (narrow) c = b;
      if (narrow && c == 0) ended = true;
      if (!ended) text[len++] = c;
    }
    mTitle.Str_Set_WChars(text, len);
  }
  // The first failed read is the answer: a later, shorter read may still
  // find bytes.
  ErrCd first = 0;
  auto keep = [&first](ErrCd e) {
    if (!first) first = e;
  };
  int32_t floating = 0;
  keep(aBuf->RWBf_Get_Short(&mKind));
  keep(aBuf->RWBf_Get_ULong(&mStyle));
  keep(aBuf->RWBf_Get_Rect(&mRect));
  keep(aBuf->RWBf_Get_Short(&mPosSaveType));
  keep(aBuf->RWBf_Get_Long(&floating));
  mFloating = floating;
  keep(aBuf->RWBf_Get_UChar(&mModal));
  keep(aBuf->RWBf_Get_UChar(&mDisposeOnClose));
  keep(aBuf->RWBf_Get_Short(&mResID));
  keep(aBuf->RWBf_Get_Short(&mTitleItem));
  keep(aBuf->RWBf_Get_Short(&mRefNum));
  for (int16_t &v : mSpare) keep(aBuf->RWBf_Get_Short(&v));
  keep(aBuf->RWBf_Get_Short(&mUWndMark));
  return mErr = first;
}

WndDef cWnd::Wnd_Get_Def() const {
  WndDef d{};
  d.mVersion = Wnd_Version;
  d.mTitleLen = static_cast<int16_t>(mTitle.mLen < WndDef_Title_Max ? mTitle.mLen : WndDef_Title_Max);
  for (int16_t i = 0; i < d.mTitleLen; ++i) d.mTitle[i] = mTitle.Str_Get_Char(i);
  d.mKind = mKind;
  d.mStyle = mStyle;
  d.mRect = mRect;
  d.mPosSaveType = mPosSaveType;
  d.mFloating = mFloating;
  d.mModal = mModal;
  d.mDisposeOnClose = mDisposeOnClose;
  d.mResID = mResID;
  d.mTitleItem = mTitleItem;
  d.mRefNum = mRefNum;
  for (int i = 0; i < 3; ++i) d.mSpare[i] = mSpare[i];
  d.mUWndMark = mUWndMark;
  return d;
}

void cWnd::Wnd_Set_Def(const WndDef &d) {
  mVersion = d.mVersion;
  mTitle.Str_Set_WChars(d.mTitle, d.mTitleLen);
  mKind = d.mKind;
  mStyle = d.mStyle;
  mRect = d.mRect;
  mPosSaveType = d.mPosSaveType;
  mFloating = d.mFloating;
  mModal = d.mModal;
  mDisposeOnClose = d.mDisposeOnClose;
  mResID = d.mResID;
  mTitleItem = d.mTitleItem;
  mRefNum = d.mRefNum;
  for (int i = 0; i < 3; ++i) mSpare[i] = d.mSpare[i];
  mUWndMark = d.mUWndMark;
}

void cWnd::Wnd_Close_Cmd() { Wnd_Close(this); }

void cWnd::Wnd_Get_Title(cStr *aOut) {
  if (!mTitle.Str_Is_Empty()) {
    aOut->Str_Set(&mTitle);
    return;
  }
  aOut->Str_Clear();
  if (mTitleItem == 0) return;
  UniChar buf[256];
  if (UApp_Load_Str(129, static_cast<uint16_t>(mTitleItem), buf, 256) > 0) aOut->Str_Set_WStr(buf);
}

void cWnd::Wnd_Drop_Undo() { wApp->UApp_Drop_Undo(); }

bool cWnd::Wnd_MouseWheel(int16_t aDir, Pt) {
  Bug_Str_Long("Wnd_MouseWheel - aDir = ", aDir);
  return false;
}

void cWnd::Wnd_Get_SizeLimits(Rect *aOut) { *aOut = Rect{0, 0, 20000, 20000}; }

bool cWnd::Wnd_Zoom() {
  Bug_Str("Wnd_Zoom");
  return false;
}

int16_t cWnd::_Open_DropFile(int16_t, const char *aPath) {
  char line[300];
  snprintf(line, sizeof line, "_Open_DropFile - %s", aPath);
  Bug_Str(line);
  return 0;
}

cWnd *Wnd_New(cWnd *aObj, int16_t aKind, uint32_t aStyle, const Rect &aRect, int16_t aPosSaveType, int16_t aRefNum) {
  if (!aObj) return nullptr;
  if (!Obj_Finish_New(aObj)) return nullptr;
  aObj->mKind = aKind;
  aObj->mStyle = aStyle;
  aObj->mRect = aRect;
  aObj->mPosSaveType = aPosSaveType;
  aObj->mRefNum = aRefNum;
  return aObj;
}

cWnd *Wnd_New_Res(cWnd *aObj, int16_t aResID) {
  if (!aObj) return nullptr;
  uint32_t size = 0;
  const uint8_t *data = Res_Get_Data(UIDef_Wnd, static_cast<uint16_t>(aResID), &size);
  WndDef def;
  ErrCd err = data ? UIDef_Read_Wnd(UIDefBytes{data, size, Byte_Little}, &def) : UIDefErr_Short;
  if (data) Res_Release_Data(data);
  if (err || !Obj_Finish_New(aObj)) {
    if (err) Obj_Free_Storage(aObj);
    return nullptr;
  }
  aObj->Wnd_Set_Def(def);
  aObj->mResID = aResID;
  return aObj;
}

void Wnd_Flag_Floating(cWnd *aWnd) {
  if (aWnd && aWnd->mFloating == 0) aWnd->mFloating = -1;
}

void Wnd_Show_If(cWnd *aWnd) {
  if (aWnd) Wnd_Create(aWnd);
}

void Wnd_Create(cWnd *w) {
  if (!w) return;
  if (!w->mShown) WndWin_Close_TE_ChoiceList();
  if (w->mShown || w->mHWnd) {
    Bring_Forward(w);
    return;
  }
  w->Wnd_Set_Shown(true);
  cStr title;
  w->Wnd_Get_Title(&title);
  w->Wnd_Place_Saved();
  DWORD ex = 0;
  DWORD style = Wnd_Frame_Style(*w, &ex);
  if (w->mKind == WndKind_Doc) Create_Doc_Window(w, title, style);
  else if (!Create_Popup(w, title, style, ex)) return;
  if (w->mHWnd) w->Wnd_Shown();
}

void Wnd_Close(cWnd *w) {
  if (!w || !w->mShown || !w->mHWnd) return;
  w->Wnd_Set_Active(false);
  w->Wnd_Will_Close();
  w->Wnd_Set_Shown(false);
  if (w->mModal) Wnd_Enable_ThreadWnds(w, WndVis_All, true);
  if (GrPort.mOwner == w) Gr_Release_Port();
  HWND h = w->mHWnd;
  SetWindowLongPtrW(h, 0, 0);
  w->mHWnd = nullptr;
  w->mCreated = 0;
  if (w->mInvalRgn) w->mInvalRgn = RectRgn_Reset(w->mInvalRgn);
  wActivState = w->mKind == WndKind_Doc ? 1 : 0;
  SendMessageW(h, WM_CLOSE, 0, 0);
  wActivState = 0;
  wApp->UApp_Drop_Undo_Wnd(w);
  if (w->mDisposeOnClose) w->Obj_Dispose();
}

void cWnd::Wnd_Set_Active(bool aActive) {
  if (uint8_t(aActive) == mActive) return;
  Wnd_Update();
  mActive = aActive;
  if (mHWnd) {
    if (mKind == WndKind_DrawnTitle) {
      Wnd_Set_Port();
      Rect bar = Wnd_Get_PartRect(WndPart_Title);
      Gr_Set_Color(GetSysColor(mActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
      Gr_Paint_Rect(Rect{bar.left, bar.top, bar.right, int16_t(bar.bottom - 1)});
      Wnd_Inval_Rect(bar);   // the boxes and the title text come with the next drawing
    } else {
      SendMessageW(mHWnd, WM_NCACTIVATE, aActive ? TRUE : FALSE, 0);
    }
  }
  if (aActive) UWnd_Note_Activated(this);
  Wnd_Active_Changed(aActive);
}

void cWnd::Wnd_Set_Shown(bool aShown) {
  if (uint8_t(aShown) == mShown) return;
  mShown = aShown;
  if (!mFloating) return;
  if (aShown) Wnd_Add_Floating(this);
  else Wnd_Remove_Floating(this);
}

void cWnd::Wnd_Set_Title(const cStr *aText) {
  mTitle.Str_Set(aText);
  if (!mHWnd) return;
  Set_Window_Text(mHWnd, mTitle);
  // The Window menu lists the document windows by their titles; a renamed
  // one (Save As) is not always listed again by the system on its own.
  if (mKind == WndKind_Doc && wMDIClient) {
    SendMessageW(wMDIClient, WM_MDIREFRESHMENU, 0, 0);
    if (HWND frame = GetParent(wMDIClient)) DrawMenuBar(frame);
  }
}

void cWnd::Wnd_Set_FileTitle(const UniChar *aPath) {
  wchar_t name[MAX_PATH] = {0};
  cStr t;
  if (GetFileTitleW(WndWin_W(aPath), name, MAX_PATH) == 0) t.Str_Set_WStr(reinterpret_cast<const UniChar *>(name));
  else t.Str_Set_WStr(aPath);
  Wnd_Set_Title(&t);
}

// ---- geometry ----

Rect WinRect_To_Rect(const RECT &r) {
  return Rect{int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom)};
}
RECT Rect_To_WinRect(const Rect &r) { return RECT{r.left, r.top, r.right, r.bottom}; }
Pt WinPt_To_Pt(POINT p) { return Pt{int16_t(p.x), int16_t(p.y)}; }
POINT Pt_To_WinPt(Pt p) { return POINT{p.x, p.y}; }

Rect Win_Get_WindowRect(HWND aWnd) {
  RECT r = {};
  GetWindowRect(aWnd, &r);
  return WinRect_To_Rect(r);
}

Rect Wnd_Get_ClientRect(HWND aWnd) {
  RECT r = {};
  GetClientRect(aWnd, &r);
  return WinRect_To_Rect(r);
}

Rect Win_Get_WorkArea() {
  RECT r = {};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0)) GetClientRect(GetDesktopWindow(), &r);
  return WinRect_To_Rect(r);
}

Pt Win_Get_CursorPos() {
  POINT p = {};
  GetCursorPos(&p);
  return WinPt_To_Pt(p);
}

Pt Win_ScreenToClient_Pt(HWND aWnd, Pt aPt) {
  POINT p = Pt_To_WinPt(aPt);
  ScreenToClient(aWnd, &p);
  return WinPt_To_Pt(p);
}

Pt Win_ClientToScreen_Pt(HWND aWnd, Pt aPt) {
  POINT p = Pt_To_WinPt(aPt);
  ClientToScreen(aWnd, &p);
  return WinPt_To_Pt(p);
}

Rect cWnd::Wnd_Get_ContentRect() {
  Rect r = mHWnd ? Wnd_Get_ClientRect(mHWnd) : mRect;
  if (!mHWnd) Rect_Offset(&r, int16_t(-r.left), int16_t(-r.top));
  return WGeom_Content_Rect(r, mKind == WndKind_DrawnTitle);
}

// The client area lands on the rectangle whatever the frame: growing it by
// a fixed 1 pixel on each side would move a captioned window's client area.
void cWnd::Wnd_Set_Rect(const Rect &aRect) {
  mRect = aRect;
  if (!Wnd_Is_Visible()) return;
  RECT r = Rect_To_WinRect(aRect);
  AdjustWindowRectEx(&r, GetWindowLongW(mHWnd, GWL_STYLE), FALSE, GetWindowLongW(mHWnd, GWL_EXSTYLE));
  HWND parent = mKind == WndKind_Doc ? wMDIClient : nullptr;
  if (!parent && (GetWindowLongW(mHWnd, GWL_STYLE) & WS_CHILD)) parent = GetParent(mHWnd);
  if (parent && mKind != WndKind_Doc) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT *>(&r), 2);
  SetWindowPos(mHWnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void cWnd::Wnd_Move_To(int16_t x, int16_t y) {
  Rect r = mRect;
  Rect_Move_To(&r, x, y);
  Wnd_Set_Rect(r);
}

void cWnd::Wnd_Move_Size(Pt aTopLeft, Pt aBottomRight) { Wnd_Set_Rect(Rect_From_Pts(aTopLeft, aBottomRight)); }

void cWnd::Wnd_Set_RectOrigin(int16_t x, int16_t y) { Rect_Move_To(&mRect, x, y); }

void cWnd::Wnd_Read_Rect() {
  if (!mHWnd) return;
  RECT r = {};
  GetClientRect(mHWnd, &r);
  MapWindowPoints(mHWnd, mKind == WndKind_Doc ? wMDIClient : nullptr, reinterpret_cast<POINT *>(&r), 2);
  mRect = WinRect_To_Rect(r);
}

Rect cWnd::Wnd_Get_PartRect(int16_t aPart) {
  Rect client = mHWnd ? Wnd_Get_ClientRect(mHWnd) : mRect;
  if (!mHWnd) Rect_Offset(&client, int16_t(-client.left), int16_t(-client.top));
  return WGeom_Part_Rect(client, aPart);
}

int16_t cWnd::Wnd_Hit_Part(Pt aPt) {
  if (mKind != WndKind_DrawnTitle) return WndPart_None;
  Rect client = mHWnd ? Wnd_Get_ClientRect(mHWnd) : mRect;
  if (!mHWnd) Rect_Offset(&client, int16_t(-client.left), int16_t(-client.top));
  return WGeom_Hit_Part(client, WGeom_Boxes(mStyle), aPt);
}

Pt cWnd::Wnd_Screen_To_Local_Pt(Pt aPt) {
  if (mHWnd) return Win_ScreenToClient_Pt(mHWnd, aPt);
  return Pt{int16_t(aPt.x - mRect.left), int16_t(aPt.y - mRect.top)};
}

Pt cWnd::Wnd_Local_To_Screen_Pt(Pt aPt) {
  if (mHWnd) return Win_ClientToScreen_Pt(mHWnd, aPt);
  return Pt{int16_t(aPt.x + mRect.left), int16_t(aPt.y + mRect.top)};
}

Rect cWnd::Wnd_Screen_To_Local_Rect(const Rect &r) {
  Pt a = Wnd_Screen_To_Local_Pt(Pt{r.left, r.top}), b = Wnd_Screen_To_Local_Pt(Pt{r.right, r.bottom});
  return Rect{a.x, a.y, b.x, b.y};
}

Rect cWnd::Wnd_Local_To_Screen_Rect(const Rect &r) {
  Pt a = Wnd_Local_To_Screen_Pt(Pt{r.left, r.top}), b = Wnd_Local_To_Screen_Pt(Pt{r.right, r.bottom});
  return Rect{a.x, a.y, b.x, b.y};
}

// ---- drawing ----

void cWnd::Wnd_Set_Port() {
  if (GrPort.mOwner != this || !GrPort.mDC) Gr_Set_Port(this, nullptr);
  Gr_Clip_To_Port();
}

void Wnd_Inval_Rect(const Rect &aRect) {
  cWnd *w = dynamic_cast<cWnd *>(GrPort.mOwner);
  if (!w || !w->mInvalRgn || !GrPort.mDC) return;
  w->mInvalRgn = RectRgn_Add_Rect(w->mInvalRgn, Pt{aRect.left, aRect.top}, Pt{aRect.right, aRect.bottom});
}

void Wnd_Inval_InsetRect(const Rect &aRect, int16_t dx, int16_t dy) {
  Rect r = aRect;
  Rect_Inset(&r, dx, dy);
  Wnd_Inval_Rect(r);
}

void cWnd::Wnd_Inval_Whole() {
  if (!mInvalRgn) return;
  Rect r = mHWnd ? Wnd_Get_ClientRect(mHWnd) : mRect;
  if (!mHWnd) Rect_Offset(&r, int16_t(-r.left), int16_t(-r.top));
  mInvalRgn = RectRgn_Add_Rect(mInvalRgn, Pt{r.left, r.top}, Pt{r.right, r.bottom});
}

void Wnd_Inval(cWnd *aWnd) {
  if (aWnd) aWnd->Wnd_Inval_Whole();
}

bool Wnd_Rect_In_UpdateRgn(const Rect &aRect) {
  if (!GrPort.mDC || !wCurUpdateRgn) return true;
  return RectRgn_Hit_Rect(wCurUpdateRgn, Pt{aRect.left, aRect.top}, Pt{aRect.right, aRect.bottom});
}

void cWnd::Wnd_Draw_TitleBar() {
  cWnd *w = this;
  if (w->mKind != WndKind_DrawnTitle) return;
  Rect bar = w->Wnd_Get_PartRect(WndPart_Title);
  Gr_Set_Pat(0);
  Gr_Set_Color(GetSysColor(w->mActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  Gr_Paint_Rect(Rect{bar.left, bar.top, bar.right, int16_t(bar.bottom - 1)});
  Gr_Set_Color(RGB(0, 0, 0));
  Gr_Draw_Line(bar.left, int16_t(bar.bottom - 1), int16_t(bar.right - 1), int16_t(bar.bottom - 1));
  const uint16_t boxes = WGeom_Boxes(w->mStyle);
  cStr title;
  w->Wnd_Get_Title(&title);
  if (!title.Str_Is_Empty()) {
    Gr_Set_Text_Font(-12, 9, w->mActive ? 1 : 0, false);
    Gr_Set_Color(GetSysColor(w->mActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    int16_t x = 0, y = 0;
    Str_Calc_Center_Point(&title, Rect{bar.left, bar.top, bar.right, int16_t(bar.bottom - 1)}, &x, &y);
    Str_Draw(&title, x, y);
  }
  if (boxes & WGeomBox_Close) Draw_Box(w->Wnd_Get_PartRect(WndPart_Close));
  if (boxes & WGeomBox_Zoom) {
    Rect z = w->Wnd_Get_PartRect(WndPart_Zoom);
    Draw_Box(z);
    Gr_Frame_Rect(Rect{z.left, z.top, int16_t(z.left + 5), int16_t(z.top + 5)});
  }
}

void cWnd::Wnd_Draw_GrowBox() {
  cWnd *w = this;
  if (w->mKind != WndKind_DrawnTitle || !(WGeom_Boxes(w->mStyle) & WGeomBox_Grow)) return;
  Draw_Box(w->Wnd_Get_PartRect(WndPart_Grow));
}

namespace {
void Draw_Parts(cWnd *w, const Rect *aEraseBox) {
  if (aEraseBox) {
    Gr_Erase_Rect(*aEraseBox);
  } else {
    Rect r;
    for (int16_t i = 1; RectRgn_Get_Rect(w->mInvalRgn, i, &r); ++i) Gr_Erase_Rect(r);
  }
  w->Wnd_Draw_TitleBar();
  w->Wnd_Draw_Content();
  w->Wnd_Draw_GrowBox();
}

void Draw_On_Screen(cWnd *w) {
  w->Wnd_Set_Port();
  Rect r;
  for (int16_t i = 1; RectRgn_Get_Rect(w->mInvalRgn, i, &r); ++i) {
    RECT wr = Rect_To_WinRect(r);
    InvalidateRect(w->mHWnd, &wr, FALSE);
  }
  Gr_Begin_Paint_Port(w);
  Draw_Parts(w, nullptr);
  Gr_End_Paint_Port();
}
}  // namespace

namespace {
// The rectangles of a region as a system region (null when it cannot be made).
HRGN Region_Of(RectRgn aRgn) {
  HRGN out = CreateRectRgn(0, 0, 0, 0);
  Rect r;
  for (int16_t i = 1; out && RectRgn_Get_Rect(aRgn, i, &r); ++i) {
    HRGN one = CreateRectRgn(r.left, r.top, r.right, r.bottom);
    if (!one) continue;
    CombineRgn(out, out, one, RGN_OR);
    DeleteObject(one);
  }
  return out;
}
}  // namespace

bool cWnd::Wnd_Draw_Offscreen() {
  if (!mHWnd || !mInvalRgn || RectRgn_Count(mInvalRgn) == 0) return false;
  const Rect box = RectRgn_Bounds(mInvalRgn);
  if (!WGeom_Use_Offscreen(box, Wnd_Get_ClientRect(mHWnd))) return false;
  const int w = box.right - box.left, h = box.bottom - box.top;
  HDC wdc = GetDC(mHWnd);
  HDC mem = wdc ? CreateCompatibleDC(wdc) : nullptr;
  HBITMAP bm = mem ? CreateCompatibleBitmap(wdc, w, h) : nullptr;
  if (!bm) {
    if (mem) DeleteDC(mem);
    if (wdc) ReleaseDC(mHWnd, wdc);
    return false;
  }
  HGDIOBJ oldBm = SelectObject(mem, bm);
  SetViewportOrgEx(mem, -box.left, -box.top, nullptr);
  Gr_Set_Port(this, mem);
  GrPort.mOriginX = int16_t(-box.left);
  GrPort.mOriginY = int16_t(-box.top);
  Draw_Parts(this, &box);
  Gr_Release_Port();
  PAINTSTRUCT ps;
  BeginPaint(mHWnd, &ps);
  EndPaint(mHWnd, &ps);
  // Only the pending region is copied: content drawers may skip what lies
  // outside it, and the screen there is already right.
  HRGN clip = Region_Of(mInvalRgn);
  if (clip) SelectClipRgn(wdc, clip);
  BitBlt(wdc, box.left, box.top, w, h, mem, box.left, box.top, SRCCOPY);
  if (clip) {
    SelectClipRgn(wdc, nullptr);
    DeleteObject(clip);
  }
  SelectObject(mem, oldBm);
  DeleteObject(bm);
  DeleteDC(mem);
  ReleaseDC(mHWnd, wdc);
  return true;
}

bool cWnd::Wnd_Draw_Update() {
  if (!mHWnd || !mInvalRgn) return false;
  RECT u;
  if (GetUpdateRect(mHWnd, &u, FALSE) && u.right > u.left && u.bottom > u.top)
    mInvalRgn = RectRgn_Add_Rect(mInvalRgn, Pt{int16_t(u.left), int16_t(u.top)}, Pt{int16_t(u.right), int16_t(u.bottom)});
  if (RectRgn_Count(mInvalRgn) == 0) {
    ValidateRect(mHWnd, nullptr);
    return false;
  }
  wCurUpdateRgn = mInvalRgn;
  if (!(wApp->UApp_Can_Draw_Offscreen() && Wnd_Draw_Offscreen())) Draw_On_Screen(this);
  wCurUpdateRgn = nullptr;
  mInvalRgn = RectRgn_Reset(mInvalRgn);
  return true;
}

void cWnd::Wnd_Update() {
  if (!mHWnd) return;
  RECT u;
  if (!GetUpdateRect(mHWnd, &u, FALSE)) return;
  Wnd_Set_Port();
  Wnd_Draw_Update();
}

// ---- the mouse on the drawn frame ----

namespace {
// Follows the mouse while the button is held, showing the box inverted
// while the mouse is inside; true when it was released inside.
bool Track_Box(cWnd *w, int16_t aPart) {
  const Rect box = w->Wnd_Get_PartRect(aPart);
  w->Wnd_Set_Port();
  bool shown = true;
  Gr_Invert_Rect_Inset(box, 1, 1);
  Pt m;
  while (Mouse_Still_Down()) {
    Mouse_Get_Pos(&m);
    const bool inside = Pt_In_Rect(m, box);
    if (inside != shown) {
      Gr_Invert_Rect_Inset(box, 1, 1);
      shown = inside;
    }
    Tbx_Wait(1);
  }
  if (shown) Gr_Invert_Rect_Inset(box, 1, 1);
  Mouse_Get_Pos(&m);
  return Pt_In_Rect(m, box);
}

bool System_Full_Drag() {
  BOOL full = FALSE;
  return SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &full, 0) && full;
}

void Move_Window(cWnd *w, const Rect &aWndRect) {
  POINT p = {aWndRect.left, aWndRect.top};
  HWND parent = GetParent(w->mHWnd);
  if (parent && (GetWindowLongW(w->mHWnd, GWL_STYLE) & WS_CHILD)) ScreenToClient(parent, &p);
  SetWindowPos(w->mHWnd, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Redraw_All_Windows() {
  Wnd_Update_All();
  const FrameParts &parts = Frame_Parts();
  if (parts.mUpdate) parts.mUpdate();
}

// The outline of a rectangle on the screen, inverted (drawn twice, gone).
void Screen_Outline(const Rect &aRect) {
  HDC dc = GetDC(nullptr);
  if (!dc) return;
  RECT r = Rect_To_WinRect(aRect);
  DrawFocusRect(dc, &r);
  ReleaseDC(nullptr, dc);
}
}  // namespace

bool Wnd_Full_Drag() {
  OSVERSIONINFOW v = {};
  v.dwOSVersionInfoSize = sizeof v;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (GetVersionExW(&v) && v.dwPlatformId == VER_PLATFORM_WIN32_NT && v.dwMajorVersion >= 4) return true;
#pragma GCC diagnostic pop
  return System_Full_Drag();
}

void cWnd::Wnd_Drag(Pt) {
  if (!mHWnd) return;
  Rect r = Win_Get_WindowRect(mHWnd);
  const bool full = System_Full_Drag();
  Pt last = Win_Get_CursorPos();
  if (!full) Screen_Outline(r);
  // One step follows the mouse; the last one is taken after the release too,
  // so a movement just before it is not lost.
  auto step = [&]() {
    Pt now = Win_Get_CursorPos();
    if (now.x == last.x && now.y == last.y) return;
    if (!full) Screen_Outline(r);
    Rect_Offset(&r, int16_t(now.x - last.x), int16_t(now.y - last.y));
    last = now;
    if (full) {
      Rect placed = r;
      if (mKind == WndKind_Tool && wMDIClient) placed = WGeom_Snap_To(r, Win_Get_WindowRect(wMDIClient));
      Move_Window(this, placed);
      Redraw_All_Windows();
    } else {
      Screen_Outline(r);
    }
  };
  while (Mouse_Still_Down()) {
    step();
    Tbx_Wait(1);
  }
  step();
  if (!full) {
    Screen_Outline(r);
    Move_Window(this, r);
  }
}

void cWnd::Wnd_Grow(Pt) {
  if (!mHWnd) return;
  const Rect start = Win_Get_WindowRect(mHWnd);
  Rect lim;
  Wnd_Get_SizeLimits(&lim);
  const Pt from = Win_Get_CursorPos();
  Rect r = start;
  Screen_Outline(r);
  while (Mouse_Still_Down()) {
    Rect next = WGeom_Grow_Rect(start, from, Win_Get_CursorPos(), lim);
    if (!Rect_Is_Equal(next, r)) {
      Screen_Outline(r);
      r = next;
      Screen_Outline(r);
    }
    Tbx_Wait(1);
  }
  Screen_Outline(r);
  r = WGeom_Grow_Rect(start, from, Win_Get_CursorPos(), lim);
  SetWindowPos(mHWnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void cWnd::Wnd_On_MouseDown(Pt aPt) {
  TE_Close_CurTE_ChoicLst(mHWnd);   // a press elsewhere closes the field's open list
  UWnd_Note_Press(this);
  switch (Wnd_Hit_Part(aPt)) {
    case WndPart_Title: Wnd_Drag(aPt); break;
    case WndPart_Grow: Wnd_Grow(aPt); break;
    case WndPart_Close:
      if (Track_Box(this, WndPart_Close)) Wnd_Close_Cmd();
      break;
    case WndPart_Zoom:
      if (Track_Box(this, WndPart_Zoom)) Wnd_Zoom();
      break;
    default: Wnd_Click(aPt); break;
  }
}

// ---- size, move and dropped files ----

void cWnd::Wnd_On_Size() {
  if (wActivState == 2 || !mHWnd) return;
  const bool boxes = (mStyle & (WndStyle_MinBox | WndStyle_MaxBox)) || mKind == WndKind_Doc;
  if (boxes && IsIconic(mHWnd)) return;
  Wnd_Read_Rect();
  Rect adjusted = mRect;
  Wnd_Adjust_Size(&adjusted);
  if (!Rect_Is_Equal(adjusted, mRect)) {
    mRect = adjusted;
    wActivState = 2;
    RECT wr = Rect_To_WinRect(adjusted);
    AdjustWindowRectEx(&wr, GetWindowLongW(mHWnd, GWL_STYLE), FALSE, GetWindowLongW(mHWnd, GWL_EXSTYLE));
    SetWindowPos(mHWnd, nullptr, 0, 0, wr.right - wr.left, wr.bottom - wr.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    wActivState = 0;
  }
  if (GrPort.mOwner == this && GrPort.mDC) GrPort.mPortRect = Wnd_Get_ClientRect(mHWnd);
  Wnd_Save_Pos();
  Wnd_Layout();
}

void cWnd::Wnd_On_Move() {
  if (!mHWnd) return;
  if ((mStyle & (WndStyle_MinBox | WndStyle_MaxBox)) || mKind == WndKind_Doc) {
    WINDOWPLACEMENT pl = {};
    pl.length = sizeof pl;
    if (!GetWindowPlacement(mHWnd, &pl)) {
      Os_Beep(64);
      return;
    }
    const uint8_t maxed = pl.showCmd == SW_SHOWMAXIMIZED ? 1 : 0;
    if (maxed != mMaximized) {
      mMaximized = maxed;
      Wnd_Layout();
      return;
    }
  }
  Wnd_Save_Pos();
}

void cWnd::Wnd_Do_DropFiles(HDROP aDrop) {
  HWND modal = Wnd_Get_ModalHwnd();
  if (modal && modal != mHWnd) {
    DragFinish(aDrop);
    return;
  }
  UINT count = DragQueryFileA(aDrop, 0xFFFFFFFF, nullptr, 0);
  Bug_Str_Long("aFileCount = ", static_cast<int32_t>(count));
  for (UINT i = 0; i < count; ++i) {
    char path[MAX_PATH + 1] = {0};
    if (!DragQueryFileA(aDrop, i, path, MAX_PATH)) continue;
    if (_Open_DropFile(static_cast<int16_t>(i), path)) break;
  }
  DragFinish(aDrop);
}

void cWnd::_Flag_DragAcceptFiles(bool aAccept) {
  if (!mHWnd) {
    Bug_Str("cannot call _Flag_DragAcceptFiles w/ WndHdl = NIL");
    return;
  }
  DragAcceptFiles(mHWnd, aAccept ? TRUE : FALSE);
}

cWnd *Wnd_Of_Hwnd(HWND aWnd) {
  if (!aWnd || GetWindowLongPtrW(aWnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(UApp_AuxWndProc)) return nullptr;
  return reinterpret_cast<cWnd *>(GetWindowLongPtrW(aWnd, 0));
}

// ---- zooming ----

namespace {
// Eight steps with four frames on the screen at once, one tick apart: short
// enough not to hold the user up.
constexpr int16_t kZoomSteps = 8, kZoomTrail = 4;
constexpr int32_t kZoomTicks = 1;

Rect Target_Rect(cWnd *w) {
  if (w->mHWnd) return Win_Get_WindowRect(w->mHWnd);
  return w->mRect;
}
}  // namespace

void Wnd_Show_Zoomed(cWnd *aWnd, const Rect &aFrom) {
  if (!aWnd) return;
  if (!aWnd->mShown && !Rect_Is_Empty(aFrom)) {
    Rect to = aWnd->mRect;
    if (Rect_Is_Empty(to)) to = aFrom;
    Anim_Zoom_Rects(aFrom, to, kZoomSteps, kZoomTrail, kZoomTicks);
  }
  Wnd_Create(aWnd);
}

void Wnd_Close_Zoomed(cWnd *aWnd, const Rect &aTo) {
  if (!aWnd) return;
  const Rect from = Target_Rect(aWnd);
  const bool animate = aWnd->mShown && !Rect_Is_Empty(aTo);
  Wnd_Close(aWnd);   // may dispose the window
  if (animate) Anim_Zoom_Rects(from, aTo, kZoomSteps, kZoomTrail, kZoomTicks);
}

void Wnd_Show_Zoomed_From(cWnd *aWnd, cUtil *aUtil) {
  Rect from{0, 0, 0, 0};
  if (aUtil && aUtil->Util_Get_ZoomRect(&from)) Wnd_Show_Zoomed(aWnd, from);
  else Wnd_Create(aWnd);
}

void Wnd_Close_Zoomed_To(cWnd *aWnd, cUtil *aUtil) {
  Rect to{0, 0, 0, 0};
  if (aUtil && aUtil->Util_Get_ZoomRect(&to)) Wnd_Close_Zoomed(aWnd, to);
  else Wnd_Close(aWnd);
}

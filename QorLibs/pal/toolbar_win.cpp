// The program's toolbar on the common controls.
#include "toolbar.h"

#include <cstring>

#include "appdata.h"
#include "appwnd.h"
#include "bug.h"
#include "contextmenu.h"
#include "ctrlpalmgr.h"
#include "menumgr.h"
#include "str.h"
#include "strlist.h"
#include "tbarlist.h"
#include "wnd.h"

namespace {

cToolBar *gToolBar = nullptr;
FrameParts gToolbarWinPrevParts;

constexpr int16_t kSavedType = 1;   // "AppD^.ApD"

TBBUTTON To_Win(const TBarButton &b) {
  TBBUTTON t;
  memset(&t, 0, sizeof t);
  t.iBitmap = b.mBitmap;
  t.idCommand = b.mCommand;
  t.fsState = b.mState;
  t.fsStyle = b.mStyle;
  return t;
}

TBarButton From_Win(const TBBUTTON &t) {
  return TBarButton{t.iBitmap, t.idCommand, t.fsState, t.fsStyle};
}

// The name of a button: item n of the full list's string list.
int32_t Button_Name(int16_t aList, int32_t aItem, UniChar *aOut, int32_t aCap) {
  if (aCap > 0) aOut[0] = 0;
  return StrList_Get_Res_Str(aOut, aCap, 9, uint16_t(aList), aItem);
}

// Text into a byte buffer of aCap bytes (terminator included), in the
// system code page.
void Put_A(const UniChar *aText, char *aOut, int32_t aCap) {
  if (aCap <= 0) return;
  int n = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const wchar_t *>(aText), -1, aOut, aCap, nullptr, nullptr);
  if (n <= 0) aOut[0] = 0;
  aOut[aCap - 1] = 0;
}

void Put_W(const UniChar *aText, wchar_t *aOut, int32_t aCap) {
  if (aCap <= 0) return;
  int32_t i = 0;
  for (; i < aCap - 1 && aText[i]; ++i) aOut[i] = wchar_t(aText[i]);
  aOut[i] = 0;
}

LRESULT CALLBACK ToolBar_WndProc(HWND aWnd, UINT aMsg, WPARAM aW, LPARAM aL) {
  cToolBar *t = gToolBar;
  if (!t || !t->mOldProc) return DefWindowProcW(aWnd, aMsg, aW, aL);
  if (aMsg == WM_WINDOWPOSCHANGING) t->ToolBar_Fit_Height(reinterpret_cast<WINDOWPOS *>(aL));
  return CallWindowProcW(t->mOldProc, aWnd, aMsg, aW, aL);
}

bool ToolbarWin_Frame_Command(WPARAM aW, LPARAM aL) { return ToolBar_Do_Command(wMainWnd, WM_COMMAND, aW, aL); }
bool Frame_Notify(LPARAM aL) { return ToolBar_Do_Notify(wMainWnd, WM_NOTIFY, 0, reinterpret_cast<NMHDR *>(aL)); }
void ToolbarWin_Frame_Update() {
  ToolBar_Do_Update();
  if (gToolbarWinPrevParts.mUpdate) gToolbarWinPrevParts.mUpdate();
}

// The button pictures: the program's bitmap 799, its light grey mapped to
// the system's button face; a test program without it gets 40 drawn ones
// (a coloured square with the picture's number) so that the buttons can
// still be told apart.
HBITMAP Button_Bitmap(int16_t aBitmapID, int16_t aFirstPict) {
  HBITMAP b = CreateMappedBitmap(GetModuleHandleW(nullptr), aBitmapID, 0, nullptr, 0);
  if (b) return b;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  b = CreateCompatibleBitmap(screen, 640, 16);
  ReleaseDC(nullptr, screen);
  if (!dc || !b) {
    if (dc) DeleteDC(dc);
    return b;
  }
  HGDIOBJ old = SelectObject(dc, b);
  RECT all = {0, 0, 640, 16};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
  static const COLORREF kColors[] = {RGB(0, 0, 128), RGB(0, 128, 0), RGB(128, 0, 0), RGB(0, 128, 128), RGB(128, 0, 128)};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  HGDIOBJ font = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
  for (int i = 0; i < 40; ++i) {
    RECT r = {16 * i + 1, 1, 16 * i + 15, 15};
    HBRUSH br = CreateSolidBrush(kColors[i % 5]);
    FillRect(dc, &r, br);
    DeleteObject(br);
    char num[4];
    int n = wsprintfA(num, "%d", (aFirstPict + i) % 100);
    DrawTextA(dc, num, n, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  SelectObject(dc, font);
  SelectObject(dc, old);
  DeleteDC(dc);
  return b;
}

}  // namespace

// ---- the object ---------------------------------------------------------------------

void cToolBar::Obj_Init() {
  cObj::Obj_Init();
  mBaseCmd = TBar_Base_Cmd;
}

void cToolBar::ToolBar_Set_Lists(int16_t aFull, int16_t aDefault, bool aCount) {
  mFullList = aFull;
  mDefaultList = aDefault;
  if (!aCount) return;
  cVLT *full = ToolBar_Load_CtlList(aFull, false);
  TBar_Count_Buttons(full, mBaseCmd, &mNumButtons, &mLargestCmd);
  Disp_Obj(full);
}

void cToolBar::ToolBar_Set_Menu(HMENU aMenu, int16_t aCmd) {
  mMenu = aMenu;
  mMenuCmd = aCmd;
}

cVLT *cToolBar::ToolBar_Load_CtlList(int16_t aListID, bool aDropSeps) { return TBar_Builtin_List(aListID, aDropSeps); }

bool cToolBar::ToolBar_Find_Button(int16_t aCommand, int16_t *aPos) {
  cVLT *full = ToolBar_Load_CtlList(mFullList, false);
  *aPos = TBar_Find_Position(full, mBaseCmd, aCommand);
  Disp_Obj(full);
  return *aPos != 0;
}

void cToolBar::ToolBar_Delete_All() {
  if (!mWnd) return;
  LRESULT n = SendMessageW(mWnd, TB_BUTTONCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; ++i) SendMessageW(mWnd, TB_DELETEBUTTON, 0, 0);
}

void cToolBar::ToolBar_Fill(cVLT *aList) {
  ToolBar_Delete_All();
  for (int32_t i = 1; mWnd && aList && i <= aList->mNumLines; ++i) {
    CtlLine l{};
    aList->VLT_Get_Line(i, &l);
    TBBUTTON b = To_Win(TBar_Line_To_Button(l, mBaseCmd, mFirstPict));
    SendMessageW(mWnd, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&b));
  }
}

bool cToolBar::ToolBar_Get_Button(int32_t aIndex, TBBUTTON *aOut) {
  return mWnd && SendMessageW(mWnd, TB_GETBUTTON, WPARAM(aIndex), reinterpret_cast<LPARAM>(aOut)) != 0;
}

cVLT *cToolBar::ToolBar_Get_Layout() {
  cVLT *l = VLT_New(new cVLT, CtlLine_Size);
  TBBUTTON b;
  for (int32_t i = 0; l && ToolBar_Get_Button(i, &b); ++i) {
    CtlLine line = TBar_Button_To_Line(From_Win(b), mBaseCmd, mFirstPict);
    l->VLT_Insert_Line(0, &line);
  }
  return l;
}

void cToolBar::ToolBar_Save_Layout(int16_t aNumber) {
  cVLT *l = ToolBar_Get_Layout();
  int32_t size = 0;
  Hdl bytes = l ? TBar_Write_Layout(l, &size) : nullptr;
  if (bytes) WRITE_AppData(nullptr, AppDir_User, kSavedType, aNumber, nullptr, 0, bytes, size);
  Disp_Hdl(bytes);
  Disp_Obj(l);
}

bool cToolBar::ToolBar_Load_Saved(int16_t aNumber) {
  if (!EXISTS_AppData(AppDir_User, kSavedType, aNumber)) return false;
  int32_t size = 0;
  Hdl bytes = READ_AppData(nullptr, AppDir_User, kSavedType, aNumber, &size);
  if (!bytes) return false;
  ErrCd err = 0;
  cVLT *l = TBar_Read_Layout(bytes, size, &err);
  AppData_Free(bytes);
  if (!l) return false;
  ToolBar_Fill(l);
  Disp_Obj(l);
  return true;
}

bool cToolBar::ToolBar_Load_Default() {
  cVLT *l = ToolBar_Load_CtlList(mDefaultList, false);
  if (!l) return false;
  ToolBar_Fill(l);
  Disp_Obj(l);
  return true;
}

void cToolBar::ToolBar_Customize() {
  if (mWnd) SendMessageW(mWnd, TB_CUSTOMIZE, 0, 0);
}

bool cToolBar::ToolBar_Create_Window(int16_t aBitmapID) {
  DWORD style = WS_CHILD | WS_VISIBLE | CCS_ADJUSTABLE | TBSTYLE_TOOLTIPS | TBSTYLE_WRAPABLE;
  if (ToolBar_Has_Frame()) style |= WS_DLGFRAME;
  TBBUTTON first;
  memset(&first, 0, sizeof first);
  first.idCommand = mBaseCmd + 1;
  first.fsState = TBSTATE_ENABLED;
  first.fsStyle = TBSTYLE_NOPREFIX;
  HBITMAP bits = Button_Bitmap(aBitmapID, mFirstPict);
  mWnd = CreateToolbarEx(wMainWnd, style, UINT(mBaseCmd), mNumButtons ? mNumButtons : 1, nullptr,
                         reinterpret_cast<UINT_PTR>(bits), &first, 1, 16, 16, 16, 16, sizeof(TBBUTTON));
  if (!mWnd) return false;
  mOldProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(mWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ToolBar_WndProc)));
  if (!ToolBar_Load_Saved(mDefaultList)) ToolBar_Load_Default();
  ToolBar_Update_MenuText();
  return true;
}

bool cToolBar::ToolBar_Command(HWND, UINT, WPARAM aW, LPARAM) {
  const int16_t id = int16_t(LOWORD(aW));
  if (id <= mBaseCmd || id > mLargestCmd) return false;
  ToolBar_Action(int16_t(id - mBaseCmd));
  return true;
}

void cToolBar::ToolBar_Action(int16_t aActionID) { Bug_Str_Long("aActionID = ", aActionID); }

void cToolBar::ToolBar_Context_Menu(Pt aScreen) {
  c_ContextMenu menu;
  menu.ContextMenu_Build_From_ResID(ToolBar_Context_List, 0);
  POINT p = {aScreen.x, aScreen.y};
  switch (menu.ContextMenu_Track(&p, nullptr)) {
    case 1: ToolBar_Show(false); break;
    case 2: ToolBar_Customize(); break;
    default: break;
  }
}

bool cToolBar::ToolBar_Notify(HWND aWnd, UINT, WPARAM, NMHDR *aHdr) {
  if (!aHdr) return false;
  if (aHdr->idFrom == UINT_PTR(mBaseCmd)) {
    switch (int(aHdr->code)) {
      case int(NM_RCLICK): {
        POINT p;
        GetCursorPos(&p);
        ToolBar_Context_Menu(Pt{int16_t(p.x), int16_t(p.y)});
        return true;
      }
      case int(TBN_GETBUTTONINFOA):
      case int(TBN_GETBUTTONINFOW): {
        NMTOOLBARW *nm = reinterpret_cast<NMTOOLBARW *>(aHdr);
        if (nm->iItem < 0 || nm->iItem >= mNumButtons) return false;
        cVLT *full = ToolBar_Load_CtlList(mFullList, true);
        CtlLine l{};
        const bool found = full && full->VLT_Get_Line(nm->iItem + 1, &l);
        Disp_Obj(full);
        if (!found) return false;
        nm->tbButton = To_Win(TBar_Line_To_Button(l, mBaseCmd, mFirstPict));
        UniChar name[256];
        Button_Name(mFullList, nm->iItem + 1, name, 256);
        // the dialog's buffer holds cchText characters, terminator included
        if (aHdr->code == UINT(TBN_GETBUTTONINFOW)) {
          if (nm->pszText && nm->cchText > 0) Put_W(name, nm->pszText, nm->cchText);
          nm->cchText = int(wcslen(nm->pszText ? nm->pszText : L""));
        } else {
          NMTOOLBARA *na = reinterpret_cast<NMTOOLBARA *>(aHdr);
          char *out = na->pszText;
          int cap = na->cchText;
          if (!out) {
            out = mTextBuf;
            cap = sizeof mTextBuf;
            na->pszText = mTextBuf;
          }
          Put_A(name, out, cap > 0 ? cap : 0);
          na->cchText = cap > 0 ? int(strlen(out)) : 0;
        }
        return true;
      }
      case int(TBN_RESET):
        ToolBar_Load_Default();
        DELETE_AppData(AppDir_User, kSavedType, mDefaultList);
        return true;
      case int(TBN_TOOLBARCHANGE):
        ToolBar_Save_Layout(mDefaultList);
        if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Layout(false);
        return true;
      case int(TBN_CUSTHELP): MessageBoxA(aWnd, "This help is custom.", nullptr, MB_OK); return true;
      default: return true;   // drags, adjusting, and every query is allowed
    }
  }
  if (aHdr->idFrom > UINT_PTR(mBaseCmd) && aHdr->idFrom <= UINT_PTR(mLargestCmd)) {
    int16_t pos = 0;
    if (aHdr->code == UINT(TTN_NEEDTEXTA) || aHdr->code == UINT(TTN_NEEDTEXTW)) {
      UniChar name[80] = {0};
      if (ToolBar_Find_Button(int16_t(aHdr->idFrom), &pos)) Button_Name(mFullList, pos, name, 80);
      if (aHdr->code == UINT(TTN_NEEDTEXTW)) {
        NMTTDISPINFOW *tt = reinterpret_cast<NMTTDISPINFOW *>(aHdr);
        tt->lpszText = tt->szText;
        tt->hinst = nullptr;
        Put_W(name, tt->szText, 80);
      } else {
        NMTTDISPINFOA *tt = reinterpret_cast<NMTTDISPINFOA *>(aHdr);
        tt->lpszText = tt->szText;
        tt->hinst = nullptr;
        Put_A(name, tt->szText, 80);
      }
    }
    return true;
  }
  return false;
}

void cToolBar::ToolBar_Show(bool aShow) {
  if (!mWnd || aShow == (IsWindowVisible(mWnd) != 0)) return;
  ShowWindow(mWnd, aShow ? SW_SHOW : SW_HIDE);
  if (wCtrlPalMgr && wCtrlPalMgr->mCurSet) wCtrlPalMgr->mCurSet->mToolbarVis = aShow;
  if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Layout(false);
  ToolBar_Update_MenuText();
}

void cToolBar::ToolBar_Update_MenuText() {
  if (!mMenu || !mWnd) return;
  MenuMgr_Set_ItemsText(mMenu, uint16_t(mMenuCmd), uint16_t(mMenuCmd), mFullList, IsWindowVisible(mWnd) ? 2 : 1, true);
}

void cToolBar::ToolBar_Fit_Height(WINDOWPOS *aPos) {
  if (!mWnd || !aPos) return;
  const LRESULT n = SendMessageW(mWnd, TB_BUTTONCOUNT, 0, 0);
  if (n < 3 || n > 4096) return;
  TBarItem items[4096];
  for (LRESULT i = 0; i < n; ++i) {
    TBBUTTON b;
    RECT r{};
    SendMessageW(mWnd, TB_GETBUTTON, WPARAM(i), reinterpret_cast<LPARAM>(&b));
    SendMessageW(mWnd, TB_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r));
    items[i] = TBarItem{(b.fsStyle & TBSTYLE_SEP) != 0, int16_t(r.top)};
  }
  aPos->cy -= TBar_Wrap_Reduction(items, int32_t(n));
}

// ---- the global entries -------------------------------------------------------------

void ToolBar_Make(cToolBar *aObj, int16_t aBitmapID, int16_t aFullList, int16_t aDefaultList, int16_t aFirstPict,
                  HMENU aMenu, int16_t aMenuCmd) {
  if (gToolBar) return;
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
  InitCommonControlsEx(&icc);
  cToolBar *t = static_cast<cToolBar *>(Obj_Finish_New(aObj ? aObj : new cToolBar));
  if (!t) return;
  t->mFirstPict = aFirstPict;
  t->ToolBar_Set_Lists(aFullList, aDefaultList, true);
  t->ToolBar_Set_Menu(aMenu, aMenuCmd);
  gToolBar = t;
  if (!t->ToolBar_Create_Window(aBitmapID)) {
    gToolBar = nullptr;
    Disp_Obj(t);
    return;
  }
  gToolbarWinPrevParts = Frame_Parts();
  FrameParts parts = gToolbarWinPrevParts;
  parts.mToolBar_Command = ToolbarWin_Frame_Command;
  parts.mToolBar_Notify = Frame_Notify;
  parts.mUpdate = ToolbarWin_Frame_Update;
  Frame_Install_Parts(parts);
  if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Layout(false);
}

void ToolBar_Remove() {
  if (!gToolBar) return;
  Frame_Install_Parts(gToolbarWinPrevParts);
  cToolBar *t = gToolBar;
  gToolBar = nullptr;
  if (t->mWnd) DestroyWindow(t->mWnd);
  Disp_Obj(t);
}

cToolBar *ToolBar_Get() { return gToolBar; }
bool ToolBar_Is_Visible() { return gToolBar && gToolBar->mWnd && IsWindowVisible(gToolBar->mWnd); }
void ToolBar_Do_Show(bool aShow) {
  if (gToolBar) gToolBar->ToolBar_Show(aShow);
}
void ToolBar_Do_Customize() {
  if (gToolBar) gToolBar->ToolBar_Customize();
}
void ToolBar_Do_Update() {
  if (gToolBar && gToolBar->mWnd) UpdateWindow(gToolBar->mWnd);
}
bool ToolBar_Do_Notify(HWND aWnd, UINT aMsg, WPARAM aW, NMHDR *aHdr) {
  return gToolBar && gToolBar->ToolBar_Notify(aWnd, aMsg, aW, aHdr);
}
bool ToolBar_Do_Command(HWND aWnd, UINT aMsg, WPARAM aW, LPARAM aL) {
  return gToolBar && gToolBar->ToolBar_Command(aWnd, aMsg, aW, aL);
}

// The frame's and the auxiliary windows' procedures. Keys and characters
// never arrive here: the message loop routes them.
#include "appwnd.h"

#include <cstdio>
#include <string>

#include "applog.h"
#include "bug.h"
#include "choiclst.h"
#include "ime.h"
#include "msgloop.h"
#include "os.h"
#include "tbxinput.h"
#include "wnd.h"
#include "wndinit.h"

uint8_t wActivState = 0;

namespace {
FrameParts gParts = {};
AuxWndOps gAux = {};
constexpr UINT kFirstChildId = 10;

LRESULT Frame_Default(HWND aWnd, UINT aMsg, WPARAM aW, LPARAM aL) {
  return DefFrameProcW(aWnd, wMDIClient, aMsg, aW, aL);
}

LRESULT Aux_Default(HWND aWnd, UINT aMsg, WPARAM aW, LPARAM aL, bool aChild) {
  return aChild ? DefMDIChildProcW(aWnd, aMsg, aW, aL) : DefWindowProcW(aWnd, aMsg, aW, aL);
}

HWND Active_Child() {
  return wMDIClient ? reinterpret_cast<HWND>(SendMessageW(wMDIClient, WM_MDIGETACTIVE, 0, 0)) : nullptr;
}

void Create_Client(HWND aFrame) {
  CLIENTCREATESTRUCT cc = {};
  cc.hWindowMenu = GetSubMenu(GetMenu(aFrame), wApp->UApp_Get_WindowMenuPos());
  cc.idFirstChild = kFirstChildId;
  wMDIClient = CreateWindowExW(0, L"MDICLIENT", L"MDIClient", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | MDIS_ALLCHILDSTYLES,
                               0, 0, 0, 0, aFrame, reinterpret_cast<HMENU>(1), GetModuleHandleW(nullptr), &cc);
  DragAcceptFiles(aFrame, TRUE);
}

LRESULT Setting_Changed(HWND aWnd, WPARAM aW, LPARAM aL) {
  Bug_Str_Long("Setting changed - ", static_cast<int32_t>(aW));
  if (aW == SPI_SETNONCLIENTMETRICS) {
    if (wOSFlags & OSBit_NewShell) {
      if (!ScrollBar_Read_Metrics()) {
        Os_Beep(64);
        Bug_Str("Couldn't get new NonClient Settings");
      }
    }
    wApp->UApp_Metrics_Changed();
    Bug_Str("SPI_SETNONCLIENTMETRICS");
  } else if (aW == SPI_SETWORKAREA) {
    wApp->UApp_Build_Displays();
  }
  return Frame_Default(aWnd, WM_SETTINGCHANGE, aW, aL);
}

// The frame stays enabled under a modal window so that its menus can be
// read, and a press on its menu bar makes it the active window: the modal
// window is given the activation back, in front, once the menu is done.
bool Modal_Back_In_Front() {
  HWND modal = gParts.mModal_Hwnd ? gParts.mModal_Hwnd() : nullptr;
  if (!modal) return false;
  SetWindowPos(modal, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetActiveWindow(modal);
  return true;
}

// The frame's close box and the end of the session would close the
// documents a modal window is working on, and its own loop with them: the
// modal window comes back in front and the quit is refused, as for any
// other window behind it.
bool Quit_Refused_Under_Modal(const char *aWhat) {
  if (!Modal_Back_In_Front()) return false;
  Os_Beep(64);
  AppLog_Line((std::string(aWhat) + " refused under a modal window").c_str());
  return true;
}

// A second launch hands its documents over while a modal window is in
// front: opening them now would put a document over the modal window and
// hide it behind the frame, its owner. The modal window comes forward
// instead, and the hand-over, left in its block, is taken when it closes.
bool gHandoverWaits = false;

bool Handover_Waits() {
  HWND modal = gParts.mModal_Hwnd ? gParts.mModal_Hwnd() : nullptr;
  if (!modal) return false;
  SetForegroundWindow(modal);
  Modal_Back_In_Front();
  gHandoverWaits = true;
  AppLog_Line("hand-over waits for the modal window");
  return true;
}

LRESULT WndprocWin_Frame_Command(HWND aWnd, WPARAM aW, LPARAM aL) {
  if (aL == 0) {
    wApp->UApp_Set_IdleFlags(-1);
    int32_t id = LOWORD(aW);
    AppLog_Line_Nums("command ", 1, &id);
    // A maximised document's buttons in the menu bar (close, restore,
    // minimise) would act on a window the modal one has disabled.
    if (LOWORD(aW) >= SC_SIZE && Modal_Back_In_Front()) {
      Os_Beep(64);
      AppLog_Line_Nums("command refused under a modal window ", 1, &id);
      return 0;
    }
    const uint64_t t0 = Os_Micro_Count();
    wApp->UApp_Do_Command(0, static_cast<int16_t>(LOWORD(aW)));
    // The command's result on the screen, timed.
    char what[24];
    snprintf(what, sizeof what, "command %d", static_cast<int>(id));
    Wnd_Log_Drawn(what, t0);
  } else if (gParts.mToolBar_Command) {
    gParts.mToolBar_Command(aW, aL);
  }
  return Frame_Default(aWnd, WM_COMMAND, aW, aL);
}

LRESULT Query_New_Palette(HWND aWnd, WPARAM aW, LPARAM aL) {
  HWND child = Active_Child();
  if (!child) return Frame_Default(aWnd, WM_QUERYNEWPALETTE, aW, aL);
  LRESULT got = SendMessageW(child, WM_QUERYNEWPALETTE, 0, 0);
  if (got) UApp_Broadcast(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(child), 0, true);
  return got;
}

bool Is_Program_Window(HWND aWnd) {
  return aWnd && GetWindowLongPtrW(aWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(UApp_AuxWndProc) &&
         GetWindowLongPtrW(aWnd, 0) != 0;
}

struct Broadcast {
  UINT mMsg;
  WPARAM mW;
  LPARAM mL;
};

BOOL CALLBACK Send_To_TopLevel(HWND aWnd, LPARAM aArg) {
  const Broadcast &b = *reinterpret_cast<const Broadcast *>(aArg);
  SendMessageW(aWnd, b.mMsg, b.mW, b.mL);
  return TRUE;
}

bool Is_Lang_Refused(const char *aLabel, WPARAM aW, LPARAM aL) {
  Bug_Str_Hex(aLabel, static_cast<uint32_t>(aW));
  return !UApp_Set_CodePage(reinterpret_cast<HKL>(aL));
}
}  // namespace

void UApp_Broadcast(UINT aMsg, WPARAM aW, LPARAM aL, bool aDocsOnly) {
  for (HWND c = wMDIClient ? GetWindow(wMDIClient, GW_CHILD) : nullptr; c; c = GetWindow(c, GW_HWNDNEXT))
    SendMessageW(c, aMsg, aW, aL);
  if (aDocsOnly) return;
  Broadcast b = {aMsg, aW, aL};
  EnumThreadWindows(GetCurrentThreadId(), Send_To_TopLevel, reinterpret_cast<LPARAM>(&b));
}

void Frame_Install_Parts(const FrameParts &aParts) { gParts = aParts; }
const FrameParts &Frame_Parts() { return gParts; }
void Aux_Install_Ops(const AuxWndOps &aOps) { gAux = aOps; }
const AuxWndOps &Aux_Ops() { return gAux; }

LRESULT CALLBACK UApp_MainWndProc(HWND aWnd, UINT aMsg, WPARAM aW, LPARAM aL) {
  if (aMsg == wWheelMsg) {
    if (HWND child = Active_Child()) SendMessageW(child, aMsg, aW, aL);
    return 0;
  }
  switch (aMsg) {
    case WM_CREATE:
      Create_Client(aWnd);
      return 0;
    case WM_DESTROY:
      DragAcceptFiles(aWnd, FALSE);
      return 0;
    case WM_SIZE:
      if (gParts.mLayout && gParts.mLayout(aWnd)) return 0;
      break;
    case WM_ACTIVATE:
      if (gParts.mSet_Floating_Active) gParts.mSet_Floating_Active(LOWORD(aW) != WA_INACTIVE);
      if (LOWORD(aW) == WA_CLICKACTIVE) wActivState = 10;
      break;
    case WM_PAINT:
      if (gParts.mUpdate) gParts.mUpdate();
      break;
    case WM_CLOSE:
      // The frame's close box and Alt+F4 stay live under a modal window:
      // quitting then would close the documents the modal window works on
      // and leave it standing over nothing.
      if (Quit_Refused_Under_Modal("close")) return 0;
      wApp->UApp_Quit(true, true);
      return 0;
    case WM_QUERYENDSESSION:
      Bug_Str("WM_QUERYENDSESSION - Shutting down");
      if (Quit_Refused_Under_Modal("session end")) return FALSE;
      return wApp->UApp_Quit(true, false);
    case WM_SETTINGCHANGE:
      return Setting_Changed(aWnd, aW, aL);
    case WM_NOTIFY:
      if (gParts.mToolBar_Notify && gParts.mToolBar_Notify(aL)) return 1;
      break;
    case WM_INPUTLANGCHANGEREQUEST:
      if (Is_Lang_Refused("Main: WM_INPUTLANGCHANGEREQUEST: ", aW, aL)) return 0;
      break;
    case WM_INPUTLANGCHANGE:
      Bug_Str_Hex("Main: NewCharSet: ", static_cast<uint32_t>(aW));
      break;
    case WM_COMMAND:
      return WndprocWin_Frame_Command(aWnd, aW, aL);
    case WM_TIMER:
      if (aW != Tick_TimerId) break;
      UApp_Do_Idle();
      return 0;
    case WM_INITMENU:
      wApp->UApp_Enable_Menus();
      return 0;
    case WM_INITMENUPOPUP: {
      int32_t v[2] = {LOWORD(aL), HIWORD(aL)};   // position, system menu
      AppLog_Line_Nums("menu opened ", 2, v);
      // The Window menu's list of document windows, as the user reads it.
      HMENU pop = reinterpret_cast<HMENU>(aW);
      for (int i = 0, n = GetMenuItemCount(pop); i < n; ++i) {
        const UINT id = GetMenuItemID(pop, i);
        if (id < kFirstChildId || id >= kFirstChildId + 100) continue;
        wchar_t text[256] = {};
        GetMenuStringW(pop, UINT(i), text, 256, MF_BYPOSITION);
        AppLog_Line_W("window list: ", reinterpret_cast<const UniChar *>(text));
      }
      break;
    }
    case WM_EXITMENULOOP:
      Modal_Back_In_Front();
      break;
    case WM_MENUSELECT: {
      bool closed = HIWORD(aW) == 0xFFFF && aL == 0;
      wApp->UApp_Set_IdleFlags(closed ? -1 : Idle_Menu);
      if (gParts.mMenu_Select) gParts.mMenu_Select(closed ? -1 : LOWORD(aW));
      break;
    }
    case WM_DROPFILES:
      UApp_Do_DropFiles(reinterpret_cast<HDROP>(aW));
      return 0;
    case WM_QUERYNEWPALETTE:
      return Query_New_Palette(aWnd, aW, aL);
    case WM_PALETTECHANGED:
      if (!Is_Program_Window(reinterpret_cast<HWND>(aW))) UApp_Broadcast(aMsg, aW, aL, true);
      break;
    default:
      if (aMsg == UApp_Msg_MultiLaunch && Handover_Waits()) return 0;
      if (aMsg >= WM_USER && aMsg <= 0x7FFF && wApp->UApp_Do_UserMsg(aMsg, aW, aL)) return 0;
  }
  return Frame_Default(aWnd, aMsg, aW, aL);
}

void Frame_Modal_Closed() {
  if (!gHandoverWaits || !wMainWnd) return;
  gHandoverWaits = false;
  PostMessageW(wMainWnd, UApp_Msg_MultiLaunch, 0, 0);   // asks again: another modal window may be up
}

void UApp_Do_DropFiles(HDROP aDrop) {
  if (gParts.mFront_Is_Modal && gParts.mFront_Is_Modal()) {
    DragFinish(aDrop);
    return;
  }
  POINT p = {0, 0};
  DragQueryPoint(aDrop, &p);
  Pt at = {static_cast<int16_t>(p.x), static_cast<int16_t>(p.y)};
  UINT count = DragQueryFileW(aDrop, 0xFFFFFFFF, nullptr, 0);
  Bug_Str_Long("aFileCount = ", static_cast<int32_t>(count));
  for (UINT i = 0; i < count; ++i) {
    wchar_t path[MAX_PATH + 1] = {0};
    if (!DragQueryFileW(aDrop, i, path, MAX_PATH + 1)) continue;
    if (wApp->UApp_Open_DropFile(static_cast<int16_t>(i), reinterpret_cast<const UniChar *>(path), at)) break;
  }
  DragFinish(aDrop);
}

bool CodePage_From_CharSets(uint32_t aBits, uint32_t *aCodePage, const char **aName) {
  static const struct {
    uint32_t mCodePage;
    const char *mName;
  } kSets[8] = {{1252, "Latin 1"}, {1250, "Latin 2: Eastern Europe"}, {1251, "Cyrillic"}, {1253, "Greek"},
                {1254, "Turkish"}, {1255, "Hebrew"},                  {1256, "Arabic"},   {1257, "Baltic"}};
  for (int i = 0; i < 8; ++i)
    if (aBits & (1u << i)) {
      *aCodePage = kSets[i].mCodePage;
      if (aName) *aName = kSets[i].mName;
      return true;
    }
  return false;
}

bool UApp_Set_CodePage(HKL aLocale) {
  LOCALESIGNATURE sig = {};
  LCID lcid = MAKELCID(LOWORD(reinterpret_cast<uintptr_t>(aLocale)), SORT_DEFAULT);
  if (!GetLocaleInfoW(lcid, LOCALE_FONTSIGNATURE, reinterpret_cast<wchar_t *>(&sig), sizeof sig / sizeof(wchar_t)))
    return false;
  uint32_t cp = 0;
  const char *name = nullptr;
  if (!CodePage_From_CharSets(sig.lsCsbDefault[0], &cp, &name)) return false;
  Bug_Str(name);
  wApp->mCodePage = cp;
  return true;
}

// ---- auxiliary windows ------------------------------------------------------------

namespace {
void *Obj_Of(HWND aWnd) { return reinterpret_cast<void *>(GetWindowLongPtrW(aWnd, 0)); }
int16_t Kind(void *aObj) { return gAux.mKind ? gAux.mKind(aObj) : 0; }
int16_t Layer(void *aObj) { return gAux.mLayer ? gAux.mLayer(aObj) : 0; }
bool Is_Modal(void *aObj) { return gAux.mIs_Modal && gAux.mIs_Modal(aObj); }
void Hide_Tip() {
  if (gAux.mHide_ToolTip) gAux.mHide_ToolTip();
}
constexpr int16_t kDocKind = 5;

LRESULT Aux_Mouse_Activate(HWND aWnd, void *aObj, WPARAM aW, LPARAM aL) {
  void *front = gAux.mFront_Modal ? gAux.mFront_Modal() : nullptr;
  if (front && front != aObj && !(gAux.mIs_Active && gAux.mIs_Active(aObj))) {
    Os_Beep(64);
    AppLog_Line("press refused: a modal window is in front");
    return MA_NOACTIVATEANDEAT;
  }
  if (Kind(aObj) == kDocKind) return DefMDIChildProcW(aWnd, WM_MOUSEACTIVATE, aW, aL);
  // Floating windows and the frame's child windows (palettes and their
  // docks) take their clicks at once and leave the activation as it is.
  if (Layer(aObj) != 0 || (GetWindowLongW(aWnd, GWL_STYLE) & WS_CHILD)) return MA_NOACTIVATE;
  if (gAux.mShow) gAux.mShow(aObj);
  AppLog_Line("press taken to bring a window forward");
  return MA_NOACTIVATEANDEAT;
}

bool Aux_NC_Down(HWND aWnd, void *aObj, WPARAM aW, LPARAM aL) {
  if (Layer(aObj) == 0 || Kind(aObj) == kDocKind) return false;
  POINT p = {static_cast<int16_t>(LOWORD(aL)), static_cast<int16_t>(HIWORD(aL))};
  ScreenToClient(aWnd, &p);
  Pt at = {static_cast<int16_t>(p.x), static_cast<int16_t>(p.y)};
  if (aW == HTCAPTION && gAux.mDrag) {
    gAux.mDrag(aObj, at);
    return true;
  }
  if (aW >= HTLEFT && aW <= HTBOTTOMRIGHT && gAux.mGrow) {
    gAux.mGrow(aObj, at);
    return true;
  }
  return false;
}

// The grow box of a document window that is not maximised.
bool Aux_In_GrowBox(HWND aWnd, void *aObj, LPARAM aL) {
  if (!(wOSFlags & OSBit_NewShell) || Kind(aObj) != kDocKind || IsZoomed(aWnd)) return false;
  RECT r;
  GetClientRect(aWnd, &r);
  POINT p = {static_cast<int16_t>(LOWORD(aL)), static_cast<int16_t>(HIWORD(aL))};
  ScreenToClient(aWnd, &p);
  return p.x >= r.right + 1 - wScrollBarHth && p.x < r.right + 1 && p.y >= r.bottom + 1 - wScrollBarWth &&
         p.y < r.bottom + 1;
}

bool Aux_Handle(HWND aWnd, void *aObj, UINT aMsg, WPARAM aW, LPARAM aL, LRESULT *aOut) {
  *aOut = 0;
  switch (aMsg) {
    case WM_MOVE:
      if (gAux.mOn_Move) gAux.mOn_Move(aObj);
      return true;
    case WM_SIZE:
      if (gAux.mOn_Size) gAux.mOn_Size(aObj);
      return false;
    case WM_SETFOCUS:
      if (Kind(aObj) != kDocKind && Layer(aObj) != 0)
        SetWindowPos(wMainWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      else if (gAux.mSet_Active)
        gAux.mSet_Active(aObj, true);
      return true;
    case WM_KILLFOCUS:
      if (!(Kind(aObj) != kDocKind && (Is_Modal(aObj) || Layer(aObj) != 0)) && gAux.mSet_Active)
        gAux.mSet_Active(aObj, false);
      return true;
    case WM_PAINT:
      if (gAux.mUpdate) gAux.mUpdate(aObj);
      else ValidateRect(aWnd, nullptr);
      return true;
    case WM_CLOSE:
      if (gAux.mClose_Cmd) gAux.mClose_Cmd(aObj);
      return true;
    case WM_ERASEBKGND:
      *aOut = 1;
      return true;
    case WM_SETCURSOR:
      if (LOWORD(aL) != HTCLIENT) return false;
      *aOut = 1;
      return true;
    case WM_MOUSEACTIVATE:
      // Also a click a modal window refuses: the field's open list goes.
      TE_Close_CurTE_ChoicLst(aWnd);
      *aOut = Aux_Mouse_Activate(aWnd, aObj, aW, aL);
      return true;
    case WM_GETMINMAXINFO:
      if (gAux.mGet_SizeLimits) {
        Rect lim = {0, 0, 0, 0};
        gAux.mGet_SizeLimits(aObj, &lim);
        MINMAXINFO *mm = reinterpret_cast<MINMAXINFO *>(aL);
        mm->ptMinTrackSize = POINT{lim.left, lim.top};
        mm->ptMaxTrackSize = POINT{lim.right, lim.bottom};
      }
      return false;
    case WM_NCLBUTTONDOWN:
      return Aux_NC_Down(aWnd, aObj, aW, aL);
    case WM_NCHITTEST:
      if (!Aux_In_GrowBox(aWnd, aObj, aL)) return false;
      *aOut = HTBOTTOMRIGHT;
      return true;
    case WM_CHAR:
      return true;
    case WM_COMMAND:
      Bug_Str_3Long("lParam, wParam, ModalButtNum = ", static_cast<int32_t>(aL), static_cast<int32_t>(aW), wModalResult);
      if (aL == 0 && wModalResult == -1) wModalResult = static_cast<int16_t>(LOWORD(aW));
      Bug_Str_Long("ModalButtNum = ", wModalResult);
      return false;
    case WM_LBUTTONDOWN:
      if (wActivState == 10) {
        wActivState = 0;   // the click that activated the frame
        AppLog_Line("press taken by activation");
        return true;
      }
      Hide_Tip();
      wLastInputEvt = wCurMsg;
      Mouse_Click_Count();
      if (gAux.mOn_MouseDown) gAux.mOn_MouseDown(aObj);
      // The press's tracking takes the pointer's messages, which report the
      // hint's item and text again before the press changes what the text
      // tells: the hint starts afresh from the next move.
      Hide_Tip();
      return true;
    case WM_RBUTTONDOWN:
      if (wApp->mIdleFlags == Idle_Menu) return false;
      Hide_Tip();
      wLastInputEvt = wCurMsg;
      Click_Reset();
      if (gAux.mContext_Click) gAux.mContext_Click(aObj, aL);
      return true;
    case WM_DROPFILES:
      if (gAux.mDo_DropFiles) gAux.mDo_DropFiles(aObj, reinterpret_cast<HDROP>(aW));
      else DragFinish(reinterpret_cast<HDROP>(aW));
      return true;
    case WM_PALETTECHANGED:
    case WM_QUERYNEWPALETTE:
      if (aMsg == WM_PALETTECHANGED && reinterpret_cast<HWND>(aW) == aWnd) return false;
      if (!gAux.mPalette) return false;
      *aOut = static_cast<uint16_t>(gAux.mPalette(aObj, aMsg == WM_PALETTECHANGED));
      return true;
    case WM_INPUTLANGCHANGEREQUEST:
      if (!Is_Lang_Refused("Aux: WM_INPUTLANGCHANGEREQUEST: ", aW, aL)) return false;
      return true;
    case WM_INPUTLANGCHANGE:
      Bug_Str_Hex("Aux: NewCharSet: ", static_cast<uint32_t>(aW));
      return false;
  }
  return false;
}
}  // namespace

LRESULT CALLBACK UApp_AuxWndProc(HWND aWnd, UINT aMsg, WPARAM aW, LPARAM aL) {
  void *obj = Obj_Of(aWnd);
  if (!obj) return Aux_Default(aWnd, aMsg, aW, aL, wActivState == 1);
  if (Ime_Do_Message(aWnd, aMsg, aW)) return 0;
  LRESULT out = 0;
  if (Aux_Handle(aWnd, obj, aMsg, aW, aL, &out)) return out;
  if (aMsg == wWheelMsg) {
    Hide_Tip();
    int16_t dir = static_cast<int16_t>(HIWORD(aW)) >= 0 ? 1 : 3;
    if (!(gAux.mPalettes_Take_Wheel && gAux.mPalettes_Take_Wheel(dir, aL)) && gAux.mMouseWheel)
      gAux.mMouseWheel(obj, dir, aL);
    return 0;
  }
  return Aux_Default(aWnd, aMsg, aW, aL, Kind(obj) == kDocKind);
}

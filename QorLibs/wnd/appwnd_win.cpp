// The frame window: the two window classes, the frame at its saved
// placement, the placement written at quit, the accelerator table, and the
// wiring of this layer into the application object's start-up and quit.
#include "appwnd.h"

#include <string>

#include "appdata.h"
#include "applog.h"
#include "bug.h"
#include "menucmds.h"
#include "menumgr.h"
#include "msglists.h"
#include "msgloop.h"
#include "printframe.h"
#include "recentfiles.h"
#include "reg.h"
#include "uwnd.h"
#include "tbxinput.h"
#include "grport.h"
#include "uappml.h"
#include "wndinit.h"
#include "wtext.h"

HWND wMainWnd = nullptr;
HWND wMDIClient = nullptr;
HACCEL wAccelTbl = nullptr;
UINT wWheelMsg = WM_MOUSEWHEEL;

namespace {
const wchar_t kPlacementName[] = L"MainWindPos";

const wchar_t *AppwndWin_W(const UniChar *aText) { return reinterpret_cast<const wchar_t *>(aText); }

void Choose_WheelMsg() {
  wWheelMsg = (wOSFlags >> 8) == OS_Win95 ? RegisterWindowMessageW(L"MSWHEEL_ROLLMSG") : WM_MOUSEWHEEL;
}

void Load_Accels() { wAccelTbl = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(MenuID_Frame_Keys)); }

uint32_t Register_ScrapFmt(const char *aName) { return RegisterClipboardFormatA(aName); }

void Post_Quit(int aCode) { PostQuitMessage(aCode); }

void Log_Step(const char *aStep) {
  std::string line = std::string("step ") + aStep;
  AppLog_Line(line.c_str());
}

void Log_Placement(const char *aLabel, const RECT &aRect, bool aMaximised) {
  int32_t v[5] = {aRect.left, aRect.top, aRect.right, aRect.bottom, aMaximised ? 1 : 0};
  AppLog_Line_Nums(aLabel, 5, v);
}

RECT AppwndWin_Work_Area() {
  RECT area = {0, 0, 0, 0};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) area = RECT{0, 0, 0, 0};
  return area;
}

// The recent-files list's menu calls.
void *Recent_MenuBar() { return wMainWnd ? GetMenu(wMainWnd) : nullptr; }

bool Recent_Insert(void *aMenu, uint16_t aBefore, uint16_t aId, const UniChar *aText) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = MIIM_TYPE | MIIM_STATE | MIIM_ID;
  info.fType = aText ? MFT_STRING : MFT_SEPARATOR;
  info.wID = aId;
  info.dwTypeData = aText ? const_cast<wchar_t *>(AppwndWin_W(aText)) : nullptr;
  return InsertMenuItemW(static_cast<HMENU>(aMenu), aBefore, FALSE, &info) != 0;
}

void Recent_Delete(void *aMenu, uint16_t aId) { DeleteMenu(static_cast<HMENU>(aMenu), aId, MF_BYCOMMAND); }

void Recent_Enable(void *aMenu, uint16_t aFirst, uint16_t aLast, bool aOn) {
  MenuMgr_Enable_Items(static_cast<HMENU>(aMenu), aFirst, aLast, aOn);
}

void Recent_Redraw(void *) {
  if (wMainWnd) DrawMenuBar(wMainWnd);
}
}  // namespace

void UApp_Make_ObjName(int16_t aKind, UniChar *aOut, int32_t aCap) {
  static const char *const kSuffix[4] = {"MainWndClass", "AuxWndClass", "MultiLaunchEvent", "MultiLaunchSharedMem"};
  AppData_Get_Str(Msg_List_Product, 1, aOut, aCap);
  if (aKind >= 1 && aKind <= 4) WText_Append_Ascii(aOut, aCap, kSuffix[aKind - 1]);
}

void UApp_Register_Classes() {
  HINSTANCE inst = GetModuleHandleW(nullptr);
  UniChar main[128], aux[128];
  UApp_Make_ObjName(ObjName_MainClass, main, 128);
  UApp_Make_ObjName(ObjName_AuxClass, aux, 128);
  WNDCLASSW wc = {};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.hInstance = inst;
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));   // the arrow
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpfnWndProc = UApp_MainWndProc;
  wc.hIcon = LoadIconW(inst, MAKEINTRESOURCEW(1));
  wc.lpszMenuName = L"QORMENU";
  wc.lpszClassName = AppwndWin_W(main);
  RegisterClassW(&wc);
  wc.lpfnWndProc = UApp_AuxWndProc;
  wc.hIcon = LoadIconW(inst, MAKEINTRESOURCEW(2));
  wc.lpszMenuName = nullptr;
  wc.cbWndExtra = sizeof(void *);   // the window object
  wc.lpszClassName = AppwndWin_W(aux);
  RegisterClassW(&wc);
}

MainWndPos UApp_Read_Placement() {
  UniChar key[Reg_Text_Max];
  MainWndPos_Key(key, Reg_Text_Max);
  uint8_t rec[64];
  uint32_t size = sizeof rec;
  MainWndPos pos;
  if (!Reg_Query_Value(key, reinterpret_cast<const UniChar *>(kPlacementName), rec, &size) ||
      !MainWndPos_Decode(rec, static_cast<int32_t>(size), &pos))
    return MainWndPos();
  RECT area = AppwndWin_Work_Area();
  if (pos.mLeft != MainWndPos_Default) {
    pos.mLeft += area.left;
    pos.mRight += area.left;
    pos.mTop += area.top;
    pos.mBottom += area.top;
  }
  return pos;
}

void UApp_Create_Frame(int aShow) {
  MainWndPos pos = UApp_Read_Placement();
  UniChar cls[128], title[128];
  UApp_Make_ObjName(ObjName_MainClass, cls, 128);
  AppData_Get_Str(Msg_List_Product, 4, title, 128);
  bool dflt = pos.mLeft == MainWndPos_Default;
  int x = dflt ? CW_USEDEFAULT : pos.mLeft, y = dflt ? 0 : pos.mTop;
  int w = dflt ? CW_USEDEFAULT : pos.mRight - pos.mLeft, h = dflt ? 0 : pos.mBottom - pos.mTop;
  wMainWnd = CreateWindowExW(0, AppwndWin_W(cls), AppwndWin_W(title), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x, y, w, h, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!wMainWnd) {
    // The system's reason, for whoever reads the log of a start that failed.
    const int32_t err[1] = {static_cast<int32_t>(GetLastError())};
    AppLog_Line_Nums("frame not created ", 1, err);
    return;
  }
  ShowWindow(wMainWnd, MainWndPos_Show_Cmd(pos, aShow));
  UpdateWindow(wMainWnd);
  WINDOWPLACEMENT wp = {};
  wp.length = sizeof wp;
  if (GetWindowPlacement(wMainWnd, &wp)) Log_Placement("frame shown ", wp.rcNormalPosition, IsZoomed(wMainWnd) != 0);
}

void UApp_Save_Placement() {
  if (!wMainWnd) return;
  WINDOWPLACEMENT wp = {};
  wp.length = sizeof wp;
  if (!GetWindowPlacement(wMainWnd, &wp)) Os_Beep(64);
  MainWndPos pos;
  pos.mLeft = wp.rcNormalPosition.left;
  pos.mTop = wp.rcNormalPosition.top;
  pos.mRight = wp.rcNormalPosition.right;
  pos.mBottom = wp.rcNormalPosition.bottom;
  pos.mMaximised = wp.showCmd == SW_SHOWMAXIMIZED ||
                   (wp.showCmd == SW_SHOWMINIMIZED && (wp.flags & WPF_RESTORETOMAXIMIZED));
  uint8_t rec[MainWndPos_Size];
  MainWndPos_Encode(pos, rec);
  UniChar key[Reg_Text_Max];
  MainWndPos_Key(key, Reg_Text_Max);
  bool ok = Reg_Set_Binary_Path(key, reinterpret_cast<const UniChar *>(kPlacementName), nullptr, 0, rec,
                                MainWndPos_Size);
  Log_Placement(ok ? "placement saved " : "placement not saved ", wp.rcNormalPosition, pos.mMaximised);
}

void Wnd_Install() {
  UAppShell shell = {};
  shell.mRegister_Classes = UApp_Register_Classes;
  shell.mChoose_WheelMsg = Choose_WheelMsg;
  shell.mCreate_Frame = UApp_Create_Frame;
  shell.mLoad_Accels = Load_Accels;
  shell.mStart_Tick = UApp_Start_Tick;
  shell.mStop_Tick = UApp_Stop_Tick;
  shell.mInit_Toolbox = Toolbox_Init;
  shell.mInit_ScreenRes = Gr_Init_Screen_Res;
  shell.mInit_ContextMenus = CtxMenu_Init;
  shell.mInit_ToolTips = ToolTip_Init;
  shell.mInit_ScrollBars = SBar_Init_Metrics;
  shell.mInit_CtlPanels = CPan_Init;
  shell.mRegister_ScrapFmt = Register_ScrapFmt;
  shell.mSave_Palettes = CPal_Save_State;
  shell.mSave_Placement = UApp_Save_Placement;
  shell.mStop_MultiLaunch = UApp_Stop_MultiLaunch;
  shell.mPost_Quit = Post_Quit;
  shell.mTake_Handover = UApp_Take_MultiLaunch;
  UApp_Install_Shell(shell);
  UApp_Install_StepHook(Log_Step);
  RecentFiles_Install_Menu(RecentMenuHooks{Recent_MenuBar, Recent_Insert, Recent_Delete, Recent_Enable, Recent_Redraw});
  Wnd_Install_Objects();
  Util_Install_KeyRoute();
  PrintFrame_Install();
}

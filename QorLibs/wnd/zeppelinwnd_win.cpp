#include "zeppelinwnd.h"

#include <string>

#include "applog.h"
#include "appwnd.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "menumgr.h"
#include "msgloop.h"
#include "os.h"
#include "te.h"

namespace {
const wchar_t kClass[] = L"ZeppelinWnd";
constexpr int16_t kFont = -12, kZeppelinwndWinPoints = 9;
bool gInited = false;

cZeppelinWin *Hint_Of(HWND aWnd) { return reinterpret_cast<cZeppelinWin *>(GetWindowLongPtrW(aWnd, 0)); }

LRESULT CALLBACK Zeppelin_Proc(HWND aWnd, UINT aMsg, WPARAM aW, LPARAM aL) {
  cZeppelinWin *z = Hint_Of(aWnd);
  switch (aMsg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (z) z->Zeppelin_Reset();
      return 0;
    case WM_PAINT:
      // The window may be uncovered after it was drawn: draw it again.
      if (z && z->mPaintOwner) {
        cStr text;
        z->Zeppelin_Get_Text(&text);
        Gr_Begin_Paint_Port(z->mPaintOwner);
        z->Zeppelin_Paint(&text);
        Gr_End_Paint_Port();
        return 0;
      }
      break;
    default: break;
  }
  return DefWindowProcW(aWnd, aMsg, aW, aL);
}

void Register_Class() {
  WNDCLASSW wc{};
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = Zeppelin_Proc;
  wc.cbWndExtra = sizeof(LONG_PTR);   // the object
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = kClass;
  RegisterClassW(&wc);
}

bool ZeppelinwndWin_Work_Area(POINT aMouse, Rect *aOut) {
  MONITORINFO mi{};
  mi.cbSize = sizeof mi;
  if (!GetMonitorInfoW(MonitorFromPoint(aMouse, MONITOR_DEFAULTTONEAREST), &mi)) return false;
  *aOut = Rect{int16_t(mi.rcWork.left), int16_t(mi.rcWork.top), int16_t(mi.rcWork.right), int16_t(mi.rcWork.bottom)};
  return true;
}

Pt Mouse() {
  POINT p{};
  GetCursorPos(&p);
  return Pt{int16_t(p.x), int16_t(p.y)};
}

bool Place(const Rect &aRef, int16_t aWidth, int16_t aHeight, Rect *aOut) {
  const Pt m = Mouse();
  Rect work{};
  if (!ZeppelinwndWin_Work_Area(POINT{m.x, m.y}, &work)) return false;
  return Zeppelin_Place(aRef, m, work, aWidth, aHeight, aOut) != 0;
}

TInfo Bubble_TInfo() {
  TInfo t = TInfo_Default();
  t.TFont = kFont;
  t.TSize = kZeppelinwndWinPoints;
  t.TStyle = 0;
  t.TAlignment = -1;
  t.TColor = wLook3D.m3D ? 4 : 0;
  return t;
}
EInfo Bubble_EInfo() {
  EInfo e = EInfo_Default();
  e.BrkType = 2;
  return e;
}

void Idle_Steps() {
  const Pt m = Mouse();
  const uint32_t now = Os_Tick_Count();
  Zeppelin_Idle_ToolTip(m, now);
  Zeppelin_Idle_Bubble(m, now);
}

void Check_Menu(void *aMenu, int16_t aCmd, bool aOn) {
  MenuMgr_Check_Items(static_cast<HMENU>(aMenu), uint16_t(aCmd), uint16_t(aCmd), aOn);
}

// The program's log tells which tip or explanation came up.
void Log_Shown(const char *aLabel, const cStr &aText) {
  std::u16string line;
  for (int32_t i = 0; i < aText.mLen; ++i) line += static_cast<char16_t>(aText.Str_Get_Char(i));
  AppLog_Line_W(aLabel, reinterpret_cast<const UniChar *>(line.c_str()));
}

}  // namespace

// ---- the window -------------------------------------------------------------------------------

void cZeppelinWin::Obj_Dispose() {
  Zeppelin_Do_Hide();
  Disp_Obj(mPaintOwner);
  mPaintOwner = nullptr;
  cZeppelinWnd::Obj_Dispose();
}

bool cZeppelinWin::Zeppelin_Open(const Rect &aRect) {
  if (mWnd) Zeppelin_Hide();
  HWND owner = wMainWnd;
  HWND w = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kClass, L"", WS_POPUP | WS_BORDER,
                           aRect.left, aRect.top, aRect.right - aRect.left, aRect.bottom - aRect.top, owner, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  if (!w) return false;
  SetWindowLongPtrW(w, 0, reinterpret_cast<LONG_PTR>(this));
  if (!mPaintOwner) mPaintOwner = new cGrOwner;
  mPaintOwner->mHWnd = w;
  mPaintOwner->mCreated = 1;
  mWnd = w;
  mDC = GetDC(w);
  mShownRect = aRect;
  mShown = 1;
  ShowWindow(w, SW_SHOWNOACTIVATE);
  UpdateWindow(w);
  return true;
}

bool cZeppelinWin::Zeppelin_Hide() {
  HWND w = static_cast<HWND>(mWnd);
  if (GrPort.mOwner == mPaintOwner) Gr_Release_Port();
  if (w) {
    if (mDC) ReleaseDC(w, static_cast<HDC>(mDC));
    SetWindowLongPtrW(w, 0, 0);
    DestroyWindow(w);
    AppLog_Line("hint hidden");
  }
  if (mPaintOwner) {
    mPaintOwner->mHWnd = nullptr;
    mPaintOwner->mCreated = 0;
  }
  mWnd = nullptr;
  mDC = nullptr;
  mShown = 0;
  return true;
}

// ---- the tool tip: one line under the control ---------------------------------------------------

bool cToolTipWnd::Zeppelin_Measure(const cStr *aText, int16_t *aWidth, int16_t *aHeight) {
  Gr_Set_Port_Screen();
  Gr_Set_Text_Font(kFont, kZeppelinwndWinPoints, 0, true);
  GrFontInfo fi{};
  Gr_Get_Font_Info(&fi);
  *aWidth = int16_t(Str_Get_Width(aText) + 7);
  *aHeight = int16_t(fi.mAscent + fi.mDescent + 5);
  Gr_Release_Port();
  return true;
}

void cToolTipWnd::Zeppelin_Paint(const cStr *aText) {
  RECT r{};
  GetClientRect(static_cast<HWND>(mWnd), &r);
  const bool sys = wLook3D.m3D != 0;
  FillRect(GrPort.mDC, &r, GetSysColorBrush(sys ? COLOR_INFOBK : COLOR_WINDOW));
  Gr_Set_Text_Font(kFont, kZeppelinwndWinPoints, 0, true);
  Gr_Set_Color(sys ? GetSysColor(COLOR_INFOTEXT) : RGB(0, 0, 0));
  GrFontInfo fi{};
  Gr_Get_Font_Info(&fi);
  Str_Draw(aText, 2, int16_t(2 + fi.mAscent));
}

bool cToolTipWnd::Zeppelin_Show() {
  cStr text;
  if (!Zeppelin_Get_Text(&text)) return false;
  int16_t w = 0, h = 0;
  Rect r{};
  if (!Zeppelin_Measure(&text, &w, &h) || !Place(mItemArea, w, h, &r)) return false;
  if (!Zeppelin_Open(r)) return false;
  Log_Shown("tip shown: ", text);
  return true;
}

// ---- the bubble: wrapped text near the mouse ----------------------------------------------------

void cBubbleWnd::Obj_Init() {
  cZeppelinWin::Obj_Init();
  mDelay = Zeppelin_Bubble_Delay;
  mListKind = Zeppelin_Bubble_Kind;
}

bool cBubbleWnd::Zeppelin_Measure(const cStr *aText, int16_t *aWidth, int16_t *aHeight) {
  Gr_Set_Port_Screen();
  Gr_Set_Text_Font(kFont, kZeppelinwndWinPoints, 0, true);
  // The text is laid out inside the window's one-pixel border: the window
  // is two pixels wider and taller than the box the lines wrap in.
  const int16_t textWth = int16_t(Zeppelin_Bubble_Width_Of(aText->mLen, Str_Get_Width(aText)));
  const Rect box{0, 0, textWth, 2000};
  *aWidth = int16_t(textWth + 2);
  *aHeight = int16_t(TE_Text_Block_Height(Bubble_TInfo(), Bubble_EInfo(), box, aText) + 2);
  Gr_Release_Port();
  return *aHeight > 2;
}

void cBubbleWnd::Zeppelin_Paint(const cStr *aText) {
  RECT r{};
  GetClientRect(static_cast<HWND>(mWnd), &r);
  FillRect(GrPort.mDC, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const Rect box{0, 0, int16_t(r.right), int16_t(r.bottom)};
  TE_Draw_Text(Bubble_TInfo(), Bubble_EInfo(), box, box, aText, false);
  // What the text takes at the width drawn, beside the room it has: a
  // last line drawn below the window's bottom is lost to the reader.
  const int32_t nums[3] = {int32_t(r.right), int32_t(r.bottom),
                           TE_Text_Block_Height(Bubble_TInfo(), Bubble_EInfo(), box, aText)};
  AppLog_Line_Nums("bubble drawn: ", 3, nums);
}

bool cBubbleWnd::Zeppelin_Show() {
  cStr text;
  if (!Zeppelin_Get_Text(&text)) return false;
  int16_t w = 0, h = 0;
  Rect r{};
  if (!Zeppelin_Measure(&text, &w, &h) || !Place(Rect{}, w, h, &r)) return false;
  if (!Zeppelin_Open(r)) return false;
  Log_Shown("bubble shown: ", text);
  return true;
}

// ---- start-up --------------------------------------------------------------------------------

void Zeppelin_Init() {
  if (gInited) return;
  gInited = true;
  Register_Class();
  wToolTip = static_cast<cZeppelinWnd *>(Obj_Finish_New(new cToolTipWnd));
  wBubble = static_cast<cZeppelinWnd *>(Obj_Finish_New(new cBubbleWnd));
  Zeppelin_Install_Menu_Check(Check_Menu);
  IdleWork idle = Idle_Work();
  idle.mToolTip_Steps = Idle_Steps;
  Idle_Install_Work(idle);
  KeyRoute keys = Key_Route();
  keys.mHide_ToolTip = Zeppelin_Hide_All;
  Key_Install_Route(keys);
  // A press in a palette or a document window ends the hint as a key does:
  // what the press changes may be what the hint told.
  AuxWndOps aux = Aux_Ops();
  aux.mHide_ToolTip = Zeppelin_Hide_All;
  Aux_Install_Ops(aux);
}

void Zeppelin_Dispose() {
  Disp_Obj(wToolTip);
  Disp_Obj(wBubble);
  wToolTip = wBubble = nullptr;
  gInited = false;
}

void Zeppelin_Report(cZeppelinWnd *aHint, HWND aWnd, void *aOwner, const Rect &aHot, const Rect &aItemArea,
                     int16_t aListResID, int16_t aItem, bool aForce, const cStr *aText) {
  if (!aHint) return;
  POINT o{0, 0};
  if (aWnd) ClientToScreen(aWnd, &o);
  auto shift = [&](const Rect &r) {
    return Rect{int16_t(r.left + o.x), int16_t(r.top + o.y), int16_t(r.right + o.x), int16_t(r.bottom + o.y)};
  };
  aHint->Zeppelin_Set_HotItem(aOwner, shift(aHot), shift(aItemArea), aListResID, aItem, aForce, aText);
}

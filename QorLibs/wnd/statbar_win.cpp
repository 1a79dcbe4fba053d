// The status bar in the frame and its progress blocks.
#include "statbar.h"

#include <commctrl.h>

#include <string>

#include "applog.h"
#include "appwnd.h"
#include "contextmenu.h"
#include "grport.h"
#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "statparts.h"
#include "statprogress.h"
#include "str.h"
#include "wtext.h"

namespace {

cStatBar *gBar = nullptr;
WNDPROC gStatusProc = nullptr;
FrameParts gStatbarWinPrevParts = {};

int32_t Width() {
  RECT r{};
  if (gBar && gBar->mWnd) GetClientRect(gBar->mWnd, &r);
  return r.right - r.left;
}

void Draw_Blocks() {
  if (!gBar || !gBar->mWnd || gBar->mProgPart <= 0 || gBar->mProg.mDrawn <= 0) return;
  RECT pr{};
  if (!SendMessageW(gBar->mWnd, SB_GETRECT, WPARAM(gBar->mProgPart - 1), LPARAM(&pr))) return;
  const Rect part{int16_t(pr.left), int16_t(pr.top), int16_t(pr.right), int16_t(pr.bottom)};
  // A step comes in the middle of the operation it measures, which may be
  // drawing on its own port (a printer's page): that port is put back.
  GrPortRec saved;
  Gr_Save_Port(&saved);
  cGrOwner owner;
  owner.mHWnd = gBar->mWnd;
  owner.mCreated = 1;
  Gr_Set_Port(&owner, nullptr);
  Gr_Set_Clip_Rect(Progress_Clip_Rect(part), false);
  Gr_Pen_Normal();
  Gr_Set_Color_Index(12);
  for (int32_t i = 0; i < gBar->mProg.mDrawn; ++i) Gr_Paint_Rect(Progress_Block_Rect(part, i));
  Gr_Restore_Port(&saved);
}

// A part's text stands inside its sunken frame, inset by the status window
// on either side.
constexpr int32_t kTextInset = 3;

// What a text needs of its part, from the part's left edge: its width in
// the bar's own font (the window's, which paints it) and the frame and
// inset on both sides; 0 for no text.
void Measure_Room(const UniChar *const *aTexts, int16_t aCount, int32_t *aRoom) {
  GrPortRec saved;
  Gr_Save_Port(&saved);
  cGrOwner owner;
  owner.mHWnd = gBar->mWnd;
  owner.mCreated = 1;
  Gr_Set_Port(&owner, nullptr);
  // The port leaves the context's font alone until it is given one.
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(gBar->mWnd, WM_GETFONT, 0, 0));
  HGDIOBJ old = font && GrPort.mDC ? SelectObject(GrPort.mDC, font) : nullptr;
  const int32_t frame = 2 * (GetSystemMetrics(SM_CXEDGE) + kTextInset);
  for (int16_t i = 0; i < aCount; ++i) {
    const int32_t n = aTexts[i] ? WStr_Len(aTexts[i]) : 0;
    aRoom[i] = n > 0 ? Text_Width_W(aTexts[i], n) + frame : 0;
  }
  if (old) SelectObject(GrPort.mDC, old);
  Gr_Restore_Port(&saved);
}

// Where the parts lie on the screen, so that what the status window paints
// can be looked at in a screenshot.
void Log_Parts(const int *aEdges, int16_t aCount) {
  int32_t v[3 + 256];
  RECT r{};
  GetWindowRect(gBar->mWnd, &r);
  v[0] = r.left;
  v[1] = r.top;
  v[2] = r.bottom - r.top;
  for (int16_t i = 0; i < aCount; ++i) v[3 + i] = aEdges[i];
  AppLog_Line_Nums("status parts ", 3 + aCount, v);
}

// The status window paints its texts itself; the blocks go on top after.
LRESULT CALLBACK Status_Proc(HWND aWnd, UINT aMsg, WPARAM aW, LPARAM aL) {
  LRESULT r = CallWindowProcW(gStatusProc, aWnd, aMsg, aW, aL);
  if (aMsg == WM_PAINT) Draw_Blocks();
  return r;
}

// The frame's layout: the status window along the bottom, the client
// window above it.
bool StatbarWin_Frame_Layout(HWND aFrame) {
  if (!gBar || !gBar->mWnd) return gStatbarWinPrevParts.mLayout ? gStatbarWinPrevParts.mLayout(aFrame) : false;
  SendMessageW(gBar->mWnd, WM_SIZE, 0, 0);
  RECT client{};
  GetClientRect(aFrame, &client);
  int32_t barH = 0;
  if (IsWindowVisible(gBar->mWnd)) {
    RECT br{};
    GetWindowRect(gBar->mWnd, &br);
    barH = br.bottom - br.top;
  }
  if (wMDIClient)
    MoveWindow(wMDIClient, 0, 0, client.right, client.bottom - barH > 0 ? client.bottom - barH : 0, TRUE);
  StatBar_Relayout();
  return true;
}

void Frame_Menu_Select(int32_t aCmd) {
  StatBar_Menu_Select(aCmd);
  if (gStatbarWinPrevParts.mMenu_Select) gStatbarWinPrevParts.mMenu_Select(aCmd);
}

void StatbarWin_Frame_Update() {
  StatBar_Update();
  if (gStatbarWinPrevParts.mUpdate) gStatbarWinPrevParts.mUpdate();
}

void Send_Text(int16_t aPart, const UniChar *aText, int32_t aLen, uint16_t aFlags) {
  if (aLen > 255) aLen = 255;
  std::wstring text(reinterpret_cast<const wchar_t *>(aText), size_t(aLen < 0 ? 0 : aLen));
  SendMessageW(gBar->mWnd, SB_SETTEXTW, WPARAM((aPart - 1) | aFlags), LPARAM(text.c_str()));
}

}  // namespace

void cStatBar::Obj_Dispose() {
  Disp_Hdl(mEdges);
  mEdges = nullptr;
  cObj::Obj_Dispose();
}

void cStatBar::StatBar_Layout_Normal(int32_t aWidth) {
  if (!StatBar_Set_NumParts(3)) return;
  StatBar_Set_PartEdge(1, aWidth - 400);
  StatBar_Set_PartEdge(2, aWidth - 200);
  StatBar_Set_PartEdge(3, aWidth);
  StatBar_Apply_Parts(false);
}

void cStatBar::StatBar_Layout_MenuHelp(int32_t aWidth) {
  if (!StatBar_Set_NumParts(1)) return;
  StatBar_Set_PartEdge(1, aWidth);
  StatBar_Apply_Parts(false);
  cStr blank(" ");
  StatBar_Set_PartText(1, &blank, StatBar_Msg_Flags);
}

void cStatBar::StatBar_Show_MenuHelp(int32_t aCmd) {
  cStr text(Is_Context_Click() ? "The Context Menu Item you are looking at is "
                               : "The Menu Item you are looking at is ");
  text.Str_Append_Long(aCmd);
  StatBar_Set_PartText(1, &text, 0);
}

cStatBar *StatBar_Create(cStatBar *aBar) {
  if (gBar) {
    if (aBar && aBar != gBar) Disp_Obj(aBar);
    return gBar;
  }
  cStatBar *bar = aBar ? aBar : new cStatBar;
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES};
  InitCommonControlsEx(&icc);
  bar = static_cast<cStatBar *>(Obj_Finish_New(bar));
  if (!bar) return nullptr;
  gBar = bar;
  bar->mWnd = CreateStatusWindowW(WS_CHILD | WS_VISIBLE | 0x00400000, L"", wMainWnd, StatBar_Child_Id);
  if (bar->mWnd) {
    gStatusProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(bar->mWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Status_Proc)));
    gStatbarWinPrevParts = Frame_Parts();
    FrameParts parts = gStatbarWinPrevParts;
    parts.mLayout = StatbarWin_Frame_Layout;
    parts.mMenu_Select = Frame_Menu_Select;
    parts.mUpdate = StatbarWin_Frame_Update;
    Frame_Install_Parts(parts);
    if (wMainWnd) StatbarWin_Frame_Layout(wMainWnd);
    else StatBar_Relayout();
  }
  return gBar;
}

cStatBar *StatBar_Get() { return gBar; }

void StatBar_Dispose() {
  if (!gBar) return;
  // Only the status bar's own entries go back: others installed since stay.
  FrameParts parts = Frame_Parts();
  parts.mLayout = gStatbarWinPrevParts.mLayout;
  parts.mMenu_Select = gStatbarWinPrevParts.mMenu_Select;
  parts.mUpdate = gStatbarWinPrevParts.mUpdate;
  Frame_Install_Parts(parts);
  if (gBar->mWnd) DestroyWindow(gBar->mWnd);
  Disp_Obj(gBar);
  gBar = nullptr;
  gStatusProc = nullptr;
  if (wMainWnd) SendMessageW(wMainWnd, WM_SIZE, 0, 0);
}

bool StatBar_Is_Visible() { return gBar && gBar->mWnd && IsWindowVisible(gBar->mWnd); }

void StatBar_Toggle() {
  if (!gBar || !gBar->mWnd) return;
  ShowWindow(gBar->mWnd, IsWindowVisible(gBar->mWnd) ? SW_HIDE : SW_SHOW);
  if (wMainWnd) StatbarWin_Frame_Layout(wMainWnd);
  else StatBar_Relayout();
}

void StatBar_Relayout() {
  if (!gBar) return;
  StatBar_Layout_Parts();
  gBar->StatBar_After_Layout();
  StatBar_Redraw();
}

void StatBar_Layout_Parts() {
  if (!gBar || !gBar->mWnd) return;
  const int32_t w = Width();
  if (gBar->mMode == 1) gBar->StatBar_Layout_MenuHelp(w);
  else gBar->StatBar_Layout_Normal(w);
}

void StatBar_Update() {
  if (!gBar || !gBar->mWnd) return;
  UpdateWindow(gBar->mWnd);
  Draw_Blocks();
}

void StatBar_Redraw() { StatBar_Update(); }

void StatBar_Invalidate() {
  if (gBar && gBar->mWnd) InvalidateRect(gBar->mWnd, nullptr, TRUE);
}

bool StatBar_Set_NumParts(int16_t aCount) {
  if (!gBar) return false;
  if (aCount <= 0) {
    Disp_Hdl(gBar->mEdges);
    gBar->mEdges = nullptr;
    gBar->mNumParts = 0;
    return aCount == 0;
  }
  Hdl edges = gBar->mEdges ? Hdl_Resize(gBar->mEdges, aCount * 4) : Hdl_New(aCount * 4);
  if (!edges) {
    gBar->mNumParts = 0;
    return false;
  }
  gBar->mEdges = edges;
  gBar->mNumParts = aCount;
  return true;
}

void StatBar_Set_PartEdge(int16_t aPart, int32_t x) {
  if (!gBar || aPart < 1 || aPart > gBar->mNumParts) return;
  reinterpret_cast<int32_t *>(gBar->mEdges)[aPart - 1] = x;
}

void StatBar_Fit_Parts(const UniChar *const *aTexts, int16_t aCount) {
  if (!gBar || !gBar->mWnd || !aTexts || aCount != gBar->mNumParts || aCount > 256) return;
  int32_t room[256];
  Measure_Room(aTexts, aCount, room);
  // The bar's horizontal and vertical borders, then the gap between parts.
  int borders[3] = {0, 0, 0};
  SendMessageW(gBar->mWnd, SB_GETBORDERS, 0, LPARAM(borders));
  StatParts_Fit(reinterpret_cast<int32_t *>(gBar->mEdges), room, aCount, borders[2]);
}

void StatBar_Apply_Parts(bool aClear) {
  if (!gBar || !gBar->mWnd) return;
  int edges[256];
  const int16_t n = gBar->mNumParts > 256 ? 256 : gBar->mNumParts;
  for (int16_t i = 0; i < n; ++i) edges[i] = reinterpret_cast<int32_t *>(gBar->mEdges)[i];
  SendMessageW(gBar->mWnd, SB_SETPARTS, WPARAM(n), LPARAM(edges));
  Log_Parts(edges, n);
  if (aClear)
    for (int16_t i = 1; i <= n; ++i) Send_Text(i, u"", 0, 0);
}

void StatBar_Set_PartText(int16_t aPart, const cStr *aText, uint16_t aFlags) {
  if (!gBar || !gBar->mWnd || aPart < 1 || aPart > gBar->mNumParts) return;
  UniChar text[256];
  const int32_t n = aText ? aText->Str_Copy_To_Wide(text, 256, true) : 0;
  Send_Text(aPart, text, n, aFlags);
}

void StatBar_Set_Text(int16_t aPart, const cStr *aText) { StatBar_Set_PartText(aPart, aText, 0); }

void StatBar_Clear_Part(int16_t aPart, uint16_t aFlags) {
  if (!gBar || !gBar->mWnd || aPart < 1 || aPart > gBar->mNumParts) return;
  Send_Text(aPart, u"", 0, aFlags);
  StatBar_Invalidate();
}

void StatBar_Menu_Select(int32_t aCmd) {
  if (!gBar) return;
  if (aCmd >= 0) {
    if (gBar->mMode != 1) {
      gBar->mMode = 1;
      StatBar_Relayout();
      StatBar_Invalidate();
    }
    gBar->StatBar_Show_MenuHelp(aCmd);
    UniChar text[256];
    StatBar_Get_PartText(1, text, 256);
    AppLog_Line_W("status help: ", text);
  } else if (gBar->mMode != 0) {
    gBar->mMode = 0;
    StatBar_Relayout();
    AppLog_Line("status normal");
  }
}

void StatBar_Show_Progress(int16_t aKind, int16_t aList, int16_t aItem, int32_t aMax) {
  if (!gBar) return;
  if (!StatBar_Set_NumParts(2)) return;
  StatBar_Set_PartEdge(1, 300);
  StatBar_Set_PartEdge(2, 450);
  StatBar_Apply_Parts(true);
  cStatProgress wording;
  cStr message;
  wording.StatProgress_Get_Message(&message, aKind, aList, aItem);
  StatBar_Set_PartText(1, &message, StatBar_Msg_Flags);
  StatBar_Start_Progress(2, aMax, 0);
}

void StatBar_Start_Progress(int16_t aPart, int32_t aMax, int32_t aMin) {
  if (!gBar) return;
  gBar->mProgPart = aPart;
  StatBar_Set_PartText(aPart, nullptr, 0);
  Progress_Start(&gBar->mProg, aMin, aMax);
  Draw_Blocks();
  StatBar_Redraw();
}

void StatBar_Set_Progress(int32_t aValue) {
  if (!gBar || gBar->mProgPart <= 0) return;
  if (Progress_Set(&gBar->mProg, aValue)) Draw_Blocks();
}

int32_t StatBar_Get_Progress() { return gBar && gBar->mProgPart > 0 ? gBar->mProg.mValue : 0; }

void StatBar_End_Progress() {
  if (!gBar) return;
  gBar->mProgPart = 0;
  gBar->mProg.mValue = 0;
  gBar->mProg.mDrawn = 0;
  StatBar_Relayout();
  StatBar_Invalidate();
}

int32_t StatBar_Get_PartText(int16_t aPart, UniChar *aOut, int32_t aCap) {
  if (aCap > 0) aOut[0] = 0;
  if (!gBar || !gBar->mWnd || aCap <= 0 || aPart < 1) return 0;
  const int32_t n = LOWORD(SendMessageW(gBar->mWnd, SB_GETTEXTLENGTHW, WPARAM(aPart - 1), 0));
  std::wstring buf(size_t(n) + 1, L'\0');
  SendMessageW(gBar->mWnd, SB_GETTEXTW, WPARAM(aPart - 1), LPARAM(&buf[0]));
  int32_t i = 0;
  for (; i < n && i < aCap - 1; ++i) aOut[i] = UniChar(buf[size_t(i)]);
  aOut[i] = 0;
  return i;
}

#include "alertpanel.h"

#include <windows.h>

#include "ctrlpalmgr.h"
#include "grbitmap.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "msgloop.h"
#include "te.h"
#include "uapp.h"
#include "uwnd.h"

namespace {
// The window the tip came up over takes the keys back when it goes, not
// whichever window the system activates next (the frame, which would
// cover a modeless dialog that asked).
void Give_Keys_Back(HWND aWnd) {
  if (!aWnd || !IsWindow(aWnd) || !IsWindowVisible(aWnd) || GetActiveWindow() == aWnd) return;
  SetForegroundWindow(aWnd);
  SetActiveWindow(aWnd);
}

TInfo Tip_TInfo(bool aBold) {
  TInfo t = TInfo_Default();
  t.TFont = -12;
  t.TSize = 9;
  t.TStyle = aBold ? 1 : 0;
  t.TAlignment = -1;
  t.TColor = 0;
  return t;
}
EInfo Tip_EInfo() {
  EInfo e = EInfo_Default();
  e.BrkType = 2;
  return e;
}

int32_t Measure_Text(void *aArg, int16_t aWidth) {
  return TE_Text_Block_Height(Tip_TInfo(false), Tip_EInfo(), Rect{0, 0, aWidth, 32000},
                              static_cast<const cStr *>(aArg));
}

class cAlertWnd : public cUWnd {
 public:
  void Wnd_Drop_Undo() override {}
};
}  // namespace

void cAlertPanel::AlertPanel_Layout() {
  Rect display{};
  wApp->UApp_Get_MainDisplayRect(&display);
  const int16_t displayWidth = display.right > display.left ? int16_t(display.right - display.left) : 1024;
  Gr_Set_Port_Screen();
  mLayout = Alert_Layout(mDefRect, displayWidth, Measure_Text, &mAlert->mText);
  Gr_Release_Port();
  // The definition's message and icon are drawn by the panel itself.
  CPan_Show_Items(CtlType_SText, 1, mItems.Items_Count(CtlType_SText), 0, false);
  CPan_Show_Items(CtlType_Icon, 1, mItems.Items_Count(CtlType_Icon), 0, false);
  for (int16_t n = 1; n <= mItems.Items_Count(CtlType_Check); ++n)
    CPan_Offset_Item(CtlType_Check, n, 0, mLayout.mCheckDv, 3, false);
  for (int16_t n = 1; n <= mItems.Items_Count(CtlType_Butt); ++n)
    CPan_Offset_Item(CtlType_Butt, n, mLayout.mButtDh, mLayout.mButtDv, 3, false);
  Rect r = mRect;
  r.right = int16_t(r.left + (mLayout.mPanel.right - mLayout.mPanel.left));
  r.bottom = int16_t(r.top + (mLayout.mPanel.bottom - mLayout.mPanel.top));
  cUtil::Util_Set_Rect(r, 0, false);
  if (mWnd) {
    Rect w = mWnd->mRect;
    w.right = int16_t(w.left + (r.right - r.left));
    w.bottom = int16_t(w.top + (r.bottom - r.top));
    mWnd->mRect = w;
  }
}

void cAlertPanel::Util_Draw_Content() {
  cCPan::Util_Draw_Content();
  if (!mAlert) return;
  const bool look3d = wLook3D.m3D != 0;
  const Rect f = mLayout.mFrame;
  Gr_Pen_Normal();
  Gr_Set_Color(RGB(0, 0, 0));
  Gr_Paint_RoundRect(Rect{int16_t(f.left + 3), int16_t(f.top + 3), int16_t(f.right + 3), int16_t(f.bottom + 3)}, 20);
  Gr_Set_Color(look3d ? RGB(255, 255, 199) : RGB(255, 255, 255));
  Gr_Paint_RoundRect(f, 20);
  Gr_Set_Color(RGB(0, 0, 0));
  Gr_Frame_RoundRect(f, 20);
  Gr_Set_Color_Index(8);
  Gr_Frame_RoundRect(Rect{int16_t(f.left + 1), int16_t(f.top + 1), int16_t(f.right - 1), int16_t(f.bottom - 1)}, 19);
  const int32_t picture = mAlert->mBitMapID ? mAlert->mBitMapID : mAlert->mIconID ? mAlert->mIconID : 4080;
  Gr_Draw_Icon(mLayout.mIcon, 0, 32, picture);
  Gr_Set_Color(RGB(0, 0, 0));
  Gr_Draw_Line(mLayout.mTitle.left, mLayout.mTitle.bottom, int16_t(mLayout.mTitle.right - 2), mLayout.mTitle.bottom);
  TE_Draw_Text(Tip_TInfo(false), Tip_EInfo(), mLayout.mText, mLayout.mText, &mAlert->mText, false);
  TE_Draw_Text(Tip_TInfo(true), EInfo_Default(), mLayout.mTitle, mLayout.mTitle, &mAlert->mTitle, false);
}

void cAlertPanel::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_Check) {
    mChecked = CPan_Is_Checked(CtlType_Check, aItemNum) ? 1 : 0;
    return;
  }
  if (aItemType != CtlType_Butt || !mWnd) return;
  if (aItemNum == 1 && mChecked && mAlert) TipOff_Add(mAlert->mResID);
  Wnd_Close(mWnd);
}

bool Alert_Show(cAlert *aAlert, bool aDispose) {
  if (!aAlert) return true;
  HWND before = GetActiveWindow();
  auto *panel = new cAlertPanel;
  cUtil *utils[1] = {panel};
  cUWnd *w = UWnd_Create_Res(new cAlertWnd, Alert_Wnd_ResID, utils, 1);
  bool ok = true;
  if (!w || w->UWnd_Get_Util(1) != panel || !panel->mLoaded) {
    if (!w || w->UWnd_Get_Util(1) != panel) Obj_Free_Storage(panel);
    if (w) w->Obj_Dispose();
  } else {
    w->mDisposeOnClose = 0;
    w->mFlags |= UWndFlag_OwnsUtils;
    panel->mAlert = aAlert;
    if (aAlert->mNumButtons < 2) {
      panel->CPan_Show_Items(CtlType_Butt, 2, 2, 0, false);
      // With Cancel hidden, Escape presses OK, as it does in a message box
      // of one button; otherwise it would only beep.
      panel->mCancelButt = 1;
    }
    panel->AlertPanel_Layout();
    // The title bar names the tip, as its heading does.
    w->Wnd_Set_Title(&aAlert->mTitle);
    wModalResult = 0;
    Wnd_Create(w);
    Wnd_Run_Modal(w);
    ok = wModalResult == 1;
    if (w->mHWnd) Wnd_Close(w);
    w->Obj_Dispose();
    Give_Keys_Back(before);
  }
  if (aDispose) Disp_Obj(aAlert);
  return ok;
}

bool Alert_Show_Res(int16_t aResID) {
  if (TipOff_Is_Off(aResID)) return true;
  cAlert *a = Alert_Read_Res(aResID);
  if (!a) return true;
  return Alert_Show(a, true);
}

void Alert_Win_Install() {
  TE_Win_Init();   // the tip's text is laid out and drawn by the text engine
  CtrlPal_Install_Tip(Alert_Show_Res);
}

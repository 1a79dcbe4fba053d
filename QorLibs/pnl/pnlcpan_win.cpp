// The multi-page panel: its page table, its page buttons, validation and
// the OK, Cancel and Apply buttons.
#include "pnlcpan.h"

#include <string>

#include "applog.h"
#include "grshape.h"
#include "grstate.h"
#include "look3d.h"
#include "reslook.h"
#include "uwnd.h"
#include "zeppelin.h"

namespace {
// Tells the user why a page cannot be left; stands in for the standard
// alert of the program's dialogs until those are built: the item of the
// panel's kind 7 string list in an information box.
void Pnl_Alert_UtilStr(cUWnd *aWnd, int16_t aList, int16_t aItem) {
  cStr text;
  if (!text.Str_Get_StrList_Item(UIDef_UlSL, aList, aItem)) return;
  std::wstring w;
  for (int32_t i = 0; i < text.mLen; ++i) w += static_cast<wchar_t>(text.Str_Get_Char(i));
  AppLog_Line_W("alert: ", reinterpret_cast<const UniChar *>(w.c_str()));
  MessageBoxW(aWnd ? aWnd->mHWnd : nullptr, w.c_str(), L"Varnel", MB_OK | MB_ICONINFORMATION);
}
}  // namespace

void cPnlCPan::Obj_Init() {
  cCPan::Obj_Init();
  mPnlVersion = 1;
  mPages = PnlPages();
  mPnlNum = 0;
}

ErrCd cPnlCPan::CPan_Load_Res(int16_t aResID) {
  uint32_t size = 0;
  const uint8_t *data = Res_Get_Data(UIDef_Util, static_cast<uint16_t>(aResID), &size);
  if (!data) return mErr = UIDefErr_Short;
  PnlCPanDef d;
  ErrCd err = UIDef_Read_PnlCPan(UIDefBytes{data, size, Byte_Little}, &d);
  if (!err) err = CPan_Load_Def(d.mCPan);
  if (!err) err = mPages.Pages_Load(d);
  if (!err) {
    mPnlVersion = d.mVersion;
    mDfltHlpID = d.mHelpNum;
  }
  Res_Release_Data(data);
  mLoaded = true;
  return mErr = err;
}

void cPnlCPan::Util_Will_Show() {
  const int16_t punch = mItems.Items_Count(CtlType_PunchB);
  for (int16_t n = 1; n <= 2 && n <= punch; ++n) {
    uint8_t *r = mItems.Items_Get(CtlType_PunchB, n);
    r[PunchBOff_Narrow] = 1;
    mItems.Set_I16(r, PunchBOff_Icon, static_cast<int16_t>(n == 1 ? 527 : 526));
  }
  // The help topics have no content to show: help is greyed (icon 527) in
  // every dialog, while balloon help works.
  if (punch >= PnlPunch_Help) CPan_Enable_Items(CtlType_PunchB, PnlPunch_Help, PnlPunch_Help, 0, false);
  CtlList none;
  mItems.Set_Visible(CtlType_PunchB, PnlPunch_FirstPage, punch, 0, false, &none);
  int16_t top = -1;
  for (int16_t n = PnlPunch_FirstPage; n <= mPages.mNumPanels + 2 && n <= punch; ++n) {
    Rect r = mItems.Item_Rect(CtlType_PunchB, n);
    mItems.Set_Item_Rect(CtlType_PunchB, n,
                         Rect{-1, top, static_cast<int16_t>(-1 + r.right - r.left), static_cast<int16_t>(top + r.bottom - r.top)}, 3);
    mItems.Set_U8(mItems.Items_Get(CtlType_PunchB, n), CtlOff_Visible, 1);
    top = static_cast<int16_t>(mItems.Item_Rect(CtlType_PunchB, n).bottom - 1);
  }
  mSavedBalloon = wBubble && wBubble->Zeppelin_Is_Enabled() ? 1 : 0;
  int16_t title = PnlCPan_Get_Title();
  if (title > 0 && mWnd) {
    cStr t;
    if (t.Str_Get_ResStr(129, title)) mWnd->Wnd_Set_Title(&t);
  }
}

void cPnlCPan::Util_Draw_Content() {
  cCPan::Util_Draw_Content();
  if (mPages.mNumPanels <= 0) return;
  for (int16_t n = static_cast<int16_t>(mPages.mNumPanels + 2); n >= PnlPunch_FirstPage; --n) {
    if (!mItems.Item_U8(CtlType_PunchB, n, CtlOff_Visible)) continue;
    Rect b = mItems.Item_Rect(CtlType_PunchB, n);
    const int16_t R = b.right, B = b.bottom;
    Gr_Pen_Normal();
    if (wLook3D.mMode) Look3D_Set_Role(Look3DRole_Shadow);
    else Gr_Set_Color(RGB(0, 0, 0));
    Gr_Draw_Line(static_cast<int16_t>(R - 1), B, static_cast<int16_t>(R - 1), mRect.bottom);
    Gr_Set_Color(wLook3D.mMode ? RGB(255, 255, 255) : RGB(0, 0, 0));
    Gr_Draw_Line(R, mRect.top, R, mRect.bottom);
    break;
  }
}

void cPnlCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_Butt) {
    if (aItemNum == PnlButt_OK) {
      if (PnlCPan_Apply()) PnlCPan_Close();
    } else if (aItemNum == PnlButt_Cancel) {
      PnlCPan_Close();
    } else if (aItemNum == PnlButt_Apply) {
      PnlCPan_Apply();
    }
    return;
  }
  if (aItemType != CtlType_PunchB) return;
  if (aItemNum == PnlPunch_Help || aItemNum == PnlPunch_Balloon) {
    // Both act at each press: they come up again rather than stay pressed
    // (a pressed punch button takes no click).
    CPan_Set_PunchB_State(aItemNum, aItemNum, 0, false);
    if (aItemNum == PnlPunch_Help) PnlCPan_Show_Help();
    else if (wBubble) wBubble->Zeppelin_Set_Enabled(!wBubble->Zeppelin_Is_Enabled());
  } else if (aItemNum >= PnlPunch_FirstPage) PnlCPan_Select_Page(static_cast<int16_t>(aItemNum - 2));
}

bool cPnlCPan::PnlCPan_VDate_Alert(int16_t aAlert) {
  if (aAlert < 0) return true;
  if (aAlert == 0 && CurUtil_Can_Leave()) return true;
  PnlCPan_Hilite_Page_Button();
  if (aAlert > 0) Pnl_Alert_UtilStr(mWnd, mResID, aAlert);
  return false;
}

void cPnlCPan::PnlCPan_Hilite_Page_Button() {
  if (mPages.mNumPanels > 0 && mPnlNum > 0) CPan_Set_PunchB_State(static_cast<int16_t>(mPnlNum + 2), static_cast<int16_t>(mPnlNum + 2), 0, true);
}

bool cPnlCPan::PnlCPan_Select_Page(int16_t aPage) {
  if (aPage == mPnlNum) return true;
  if (!PnlCPan_VDate_Alert(0)) return false;
  mPnlNum = aPage;
  PnlCPan_Hilite_Page_Button();
  if (!mWnd) return true;
  if (CurUtil && CurUtil != this && CurUtil->mWnd == mWnd) CurUtil_Leave();
  for (int16_t i = 2; i <= mWnd->mNumUtils; ++i)
    if (cUtil *u = mWnd->UWnd_Get_Util(i)) u->Util_Set_Visible(false, false);
  if (!PnlCPan_Show_Page()) return true;
  mWnd->Wnd_Set_Port();
  mWnd->Wnd_Draw_Update();
  mWnd->UWnd_Set_Utils_Active(true);
  return true;
}

bool cPnlCPan::PnlCPan_Show_Page() {
  const int16_t n = PnlCPan_Get_NumUtils(mPnlNum);
  if (n <= 0 || !mWnd) return false;
  for (int16_t k = 1; k <= n; ++k)
    if (cUtil *u = mWnd->UWnd_Find_Util(PnlCPan_Get_Page_Util(mPnlNum, k))) u->Util_Set_Visible(true, false);
  return true;
}

void cPnlCPan::PnlCPan_Show_Help() {
  int32_t id = PnlCPan_Get_HlpID(mPnlNum);
  AppLog_Line_Nums("aHlpID = ", 1, &id);
}

namespace {
// Balloon help as it was when the dialog came up.
void Restore_Balloon(uint8_t aSaved) {
  if (wBubble && wBubble->Zeppelin_Is_Enabled() != (aSaved != 0)) wBubble->Zeppelin_Set_Enabled(aSaved != 0);
}
}  // namespace

void cPnlCPan::Util_Will_Hide() {
  // The panel is the window's first utility: only its window's closing
  // hides it, whether a button asked or the window's own close did.
  Restore_Balloon(mSavedBalloon);
  cCPan::Util_Will_Hide();
}

void cPnlCPan::PnlCPan_Close() {
  Restore_Balloon(mSavedBalloon);
  if (mWnd) mWnd->Wnd_Close_Cmd();
}

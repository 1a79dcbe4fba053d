// The number and font dialogs of the format lists, and their menu marks.
#include "fmtdlg.h"

#include <windows.h>

#include "applog.h"
#include "grbitmap.h"
#include "menumgr.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "sysfonttbl.h"
#include "tbxcalc.h"
#include "tbxinput.h"
#include "telists.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

// The panel whose window closes with a confirmed font.
class cFontCPan : public cCPan {
 public:
  cFontTabl *mList = nullptr;
  bool mConfirmed = false;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override {
    if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
    mConfirmed = aItemNum == 1;
    if (mWnd) mWnd->Wnd_Close_Cmd();
  }
};

void Mark_Cmd(int16_t aCmd, bool aMarked) {
  HMENU menu = MenuMgr_Get_Menu();
  if (menu) CheckMenuItem(menu, static_cast<UINT>(aCmd), MF_BYCOMMAND | (aMarked ? MF_CHECKED : MF_UNCHECKED));
}

bool Parse_Number(const cStr &aText, int32_t *aOut) {
  if (aText.mLen <= 0 || aText.mLen > 5) return false;
  int32_t v = 0;
  for (int32_t i = 0; i < aText.mLen; ++i) {
    UniChar c = aText.Str_Get_Char(i);
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  *aOut = v;
  return true;
}

}  // namespace

// ---- the number dialog ------------------------------------------------------

void cFmtNumCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  if (aNum != 1) return cCPan::CPan_Draw_User(aRec, aNum);
  Gr_Draw_Icon(mItems.Get_Rect(aRec, CtlOff_Rect), 0, 32, mMode == 2 ? 204 : 203);
}

void cFmtNumCPan::CPan_Get_Custom_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  if (aType == CtlType_EText && aNum == 1 && mMode == 2)
    aOut->Str_Get_StrList_Item(UIDef_UlSL, FmtMenu_Dlg_Number, 4);
}

void cFmtNumCPan::CPan_Adjust_EText_TInfo(int16_t aNum, TEInfo *aInOut) {
  if (aNum != 1) return;
  aInOut->mEInfo.BrkType = 0;
  if (mFieldKind > 0) aInOut->mEInfo.EFilter = mFieldKind;
}

bool cFmtNumCPan::CPan_VDate_EText(int16_t aNum) {
  if (aNum != 1) return true;
  cStr t;
  CPan_Get_EText(1, &t);
  int32_t v = 0;
  if (t.mLen == 0 && mGood.mLen == 0) return true;   // still empty: nothing asked yet
  if (!Parse_Number(t, &v) || v < 1 || v > 32767) {
    AppLog_Line("other value refused");
    CPan_Set_EText(1, &mGood);
    return false;
  }
  mGood.Str_Set(&t);
  mValue = static_cast<int16_t>(v);
  return true;
}

void cFmtNumCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemNum == 1) {
    if (!CurUtil_Can_Leave() || !CPan_VDate_EText(1)) {
      wModalResult = 0;
      return;
    }
    cStr t;
    CPan_Get_EText(1, &t);
    mConfirmed = t.mLen > 0;
  }
  if (mWnd) mWnd->Wnd_Close_Cmd();
}

bool FmtDlg_Ask_Number(int16_t aMode, int16_t *aValue, int16_t aFieldKind) {
  Pnl_Init();
  auto *pan = new cFmtNumCPan;
  pan->mMode = aMode;
  pan->mValue = *aValue;
  pan->mFieldKind = aFieldKind;
  cCPan *panels[1] = {pan};
  cUWnd *w = PnlDlg_Open(FmtMenu_Dlg_Number, panels, 1, 0);
  if (!w) return false;
  cStr t;
  if (*aValue != NilShort && *aValue >= 1) t.Str_Append_Long(*aValue);
  pan->CPan_Set_EText(1, &t);
  pan->CPan_Focus_EText(1, 0, 32000);
  wModalResult = 0;
  Wnd_Run_Modal(w);
  bool ok = pan->mConfirmed;
  int16_t v = pan->mValue;
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  // A spacing answer below 0 keeps the old one.
  if (!ok || (aMode == 2 && v < 0)) return false;
  *aValue = v;
  return true;
}

// ---- the font dialog ----------------------------------------------------------

void cFontTabl::Tabl_Get_Cell_Data(int16_t, int16_t, int16_t aLine, const char **aData, int32_t *aLen) {
  *aData = nullptr;
  *aLen = 0;
  cStr name;
  if (aLine < 1 || !Font_Get_Name(aLine, &name)) return;
  char buf[256];
  int32_t n = name.Str_To_ANSI(buf, sizeof buf);
  mCell.assign(buf, static_cast<size_t>(n > 0 ? n : 0));
  if (mCell.empty()) mCell.push_back(' ');
  *aData = mCell.c_str();
  *aLen = static_cast<int32_t>(mCell.size());
}

void cFontTabl::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  if (aLine >= 1 && aLine <= Font_Count()) mFont = aLine;
  // The window procedure counts clicks anywhere; a double click is two on
  // the same font.
  bool twice = wClickCount >= 2 && aLine == mLastLine;
  mLastLine = aLine;
  if (twice && mPanel) mPanel->CPan_Edit(CtlType_Butt, 1);
}

bool cFontTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (!cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine)) return false;
  if (aLine >= 1 && aLine <= Font_Count()) mFont = aLine;
  return true;
}

bool FmtDlg_Ask_Font(int16_t *aFontID) {
  Pnl_Init();
  auto *pan = new cFontCPan;
  auto *list = new cFontTabl;
  cUtil *utils[2] = {pan, list};
  cUWnd *w = UWnd_Create_Res(new cUWnd, FmtMenu_Dlg_Font, utils, 2);
  for (int16_t i = 0; i < 2; ++i)
    if (!w || w->UWnd_Get_Util(static_cast<int16_t>(i + 1)) != utils[i]) Obj_Free_Storage(utils[i]);
  if (!w) return false;
  if (w->UWnd_Get_Util(1) != pan || w->UWnd_Get_Util(2) != list) {
    w->Obj_Dispose();
    return false;
  }
  UWnd_Load_Utils(w, false);
  w->mDisposeOnClose = 0;
  pan->mList = list;
  list->mPanel = pan;
  list->mFont = *aFontID;
  list->Tabl_Set_Lines(static_cast<uint16_t>(Font_Count() > 0 ? Font_Count() : 0));
  Wnd_Create(w);
  if (*aFontID >= 1 && *aFontID <= Font_Count()) {
    list->Tabl_Set_Cur_Cell(TablCell_Selected, 1, 1, *aFontID, 0, 0);
    list->Tabl_Scroll_Win(*aFontID);
  }
  wModalResult = 0;
  Wnd_Run_Modal(w);
  bool ok = pan->mConfirmed && list->mFont >= 1;
  int16_t font = list->mFont;
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  if (!ok) return false;
  *aFontID = font;
  return true;
}

void FmtMenu_Win_Install() {
  FmtMenu_Install_Hooks({Mark_Cmd, [](int16_t m, int16_t *v) { return FmtDlg_Ask_Number(m, v); }, FmtDlg_Ask_Font});
}

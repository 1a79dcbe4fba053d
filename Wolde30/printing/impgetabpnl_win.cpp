// The print preview's palette tabs (see impgetabpnl.h).
#include "impgetabpnl.h"

#include <windows.h>

#include "applimpexp.h"
#include "applog.h"
#include "appwnd.h"
#include "grshape.h"
#include "grstate.h"
#include "imctxrun.h"
#include "imdocwnd.h"
#include "impalmgrdflt.h"
#include "impaltabs.h"
#include "impge.h"
#include "impgerpt.h"
#include "impgetab.h"
#include "imsrpt.h"
#include "look3d.h"
#include "menucmds.h"
#include "msgloop.h"
#include "pgmap.h"
#include "rectpt.h"
#include "uwnd.h"
#include "wnd.h"
#include "zeppelin.h"

namespace {

// The print tab's buttons.
enum : int16_t { kImpgetabpnlWinPrint = 1, kExport, kImpgetabpnlWinPageOptions, kImpgetabpnlWinPageSetup, kImpgetabpnlWinClose, kHdrFtr };
// The page tab's items: its buttons, the page number (edit text 1), the
// total (static text 1) and the map (user item 1).
enum : int16_t { kHand = 1, kImpgetabpnlWinZoom, kHelp, kBalloon };
constexpr int16_t kImpgetabpnlWinNumberItem = 1, kTotalItem = 1, kMapItem = 1;
constexpr int16_t kMapBorder = 3;
// The menu commands the print tab's buttons stand for.

bool Form_Page(cIMPgE *aPgE) { return aPgE->PgE_Source_Kind() == 1; }

// A report's pages can be paged through unless its Wall Chart turns paging
// off.
bool Can_Page(cIMPgE *aPgE) {
  auto *r = dynamic_cast<cIMRptPgE *>(aPgE);
  if (!r || !r->mRpt) return true;
  const int16_t fmt = r->mRpt->CurPrtFmt;
  const uint16_t flags = fmt >= 0 && fmt <= 2 ? r->mRpt->PrtFmts[fmt].PrtFlags : 0;
  return PgETab_Can_Page(fmt, flags);
}

void ImpgetabpnlWin_Log_Rect(cCPan *aPnl, const char *aHead, const Rect &r) {
  if (!aPnl->mWnd || !aPnl->mWnd->mHWnd) return;
  POINT tl = {r.left, r.top}, br = {r.right, r.bottom};
  ClientToScreen(aPnl->mWnd->mHWnd, &tl);
  ClientToScreen(aPnl->mWnd->mHWnd, &br);
  int32_t v[4] = {tl.x, tl.y, br.x, br.y};
  AppLog_Line_Nums(aHead, 4, v);
}

// Where an item lies on the screen, for the tests that click it.
void ImpgetabpnlWin_Log_Item(cCPan *aPnl, const char *aHead, int16_t aType, int16_t aNum) {
  ImpgetabpnlWin_Log_Rect(aPnl, aHead, aPnl->mItems.Item_Rect(aType, aNum));
}

void Log_Page_Items(cCPan *aPnl) {
  ImpgetabpnlWin_Log_Item(aPnl, "page tab number at ", CtlType_EText, kImpgetabpnlWinNumberItem);
  ImpgetabpnlWin_Log_Item(aPnl, "page tab zoom at ", CtlType_PunchB, kImpgetabpnlWinZoom);
  ImpgetabpnlWin_Log_Item(aPnl, "page tab hand at ", CtlType_PunchB, kHand);
  ImpgetabpnlWin_Log_Item(aPnl, "page tab map at ", CtlType_User, kMapItem);
}

void Log_Tool_Items(cCPan *aPnl) { ImpgetabpnlWin_Log_Item(aPnl, "print tab print at ", CtlType_PunchB, kImpgetabpnlWinPrint); }

template <class P>
P *ImpgetabpnlWin_Make_Pnl(cCtrlTab *aTab, int16_t aResID) {
  cUWnd *w = aTab->CtrlTab_Get_UWnd();
  if (!w || aTab->CtrlTab_Get_Pnl(aResID)) return nullptr;
  auto *p = static_cast<P *>(Util_New(new P, Rect{0, 0, 0, 0}, UtilKind_CPan));
  if (!p) return nullptr;
  p->Util_Set_ResID(aResID);
  if (p->CPan_Load_Res(aResID) || !w->UWnd_Insert_Util(p, aResID, 0)) {
    Disp_Obj(p);
    return nullptr;
  }
  if (aTab->CtrlTab_Num_Pnls() == 0) aTab->CtrlTab_Add_Pnl(p);
  return p;
}

}  // namespace

// ---- the print tab ----------------------------------------------------------------

void cIMPgEToolCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_PunchB) return cCPan::CPan_Edit(aItemType, aItemNum);
  // Each button acts once and comes back up.
  CPan_Set_PunchB_State(aItemNum, aItemNum, 0, false);
  cIMPgE *pge = Print_Get_PgE();
  if (!pge) return;
  int32_t v[1] = {aItemNum};
  AppLog_Line_Nums("print tab button ", 1, v);
  switch (aItemNum) {
    case kImpgetabpnlWinPrint:
      // A form's page prints as the form does from File > Print: its Print
      // Form dialog runs from the message loop, not inside this click.
      if (Form_Page(pge) && wMainWnd) PostMessageW(wMainWnd, WM_COMMAND, WPARAM(uint16_t(MenuCmd_File_Print)), 0);
      else IMPgE_Do_Cmd(MenuCmd_File_Print);
      break;
    case kExport: Do_ImpExp_Cmd(MenuCmd_Export_Picture); break;
    case kImpgetabpnlWinPageOptions:
      if (!Form_Page(pge)) IMPgE_Do_Cmd(MenuCmd_File_PageOptions);
      break;
    case kImpgetabpnlWinPageSetup: IMPgE_Do_Cmd(MenuCmd_File_PageSetup); break;
    case kImpgetabpnlWinClose:
      if (cIMDocWnd *w = DocWnd_Find_Front(); w && w->mOverlay == pge) DocWnd_Close(w);
      break;
    case kHdrFtr:
      if (!Form_Page(pge)) HdrFtr_Show();
      break;
    default: break;
  }
}

// Page Options and Header/Footer Setup show their grey faces while
// disabled.
void cIMPgEToolCPan::CPan_Draw_PunchB(uint8_t *aRec, int16_t aNum) {
  const bool on = CPan_Is_Item_Enabled(CtlType_PunchB, aNum);
  if (aNum == kImpgetabpnlWinPageOptions) mItems.Set_I16(aRec, PunchBOff_Icon, on ? 382 : 388);
  if (aNum == kHdrFtr) mItems.Set_I16(aRec, PunchBOff_Icon, on ? 386 : 387);
  cCPan::CPan_Draw_PunchB(aRec, aNum);
}

void cIMPgEToolCPan::Util_Will_Show() {
  PgEToolCPan_Update();
  cCPan::Util_Will_Show();
}

void cIMPgEToolCPan::PgEToolCPan_Update() {
  cIMPgE *pge = Print_Get_PgE();
  if (!pge) return;
  const bool report = !Form_Page(pge);
  CPan_Enable_Items(CtlType_PunchB, kImpgetabpnlWinPageOptions, kImpgetabpnlWinPageOptions, 0, report);
  CPan_Enable_Items(CtlType_PunchB, kHdrFtr, kHdrFtr, 0, report);
  int32_t v[1] = {report};
  AppLog_Line_Nums("print tab report ", 1, v);
  Log_Tool_Items(this);
}

Rect *cIMPgEToolCPan::Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t, intptr_t) {
  *aOut = PalTab_Fit(this, *reinterpret_cast<const Rect *>(aOffer));
  return aOut;
}

void cIMPgEToolCPan::Util_Set_Rect(const Rect &aRect, int16_t, bool aInval) {
  const bool moved = aRect.left != mRect.left || aRect.top != mRect.top;
  cCPan::Util_Set_Rect(aRect, 1, aInval);
  if (moved) Log_Tool_Items(this);
}

void cIMPgEToolTab::CtrlTab_Make_Pnls() {
  if (auto *p = ImpgetabpnlWin_Make_Pnl<cIMPgEToolCPan>(this, PgEToolTab_ResID)) p->PgEToolCPan_Update();
}

void cIMPgEToolTab::CtrlTab_VDate_Controls() {
  AppLog_Line("cIMPgEToolTab :: CtrlTab_VDate_Controls()");
  if (auto *p = dynamic_cast<cIMPgEToolCPan *>(CtrlTab_Get_Pnl(PgEToolTab_ResID))) p->PgEToolCPan_Update();
}

// ---- the page tab -----------------------------------------------------------------

void cIMPgEPageCPan::Obj_Dispose() {
  if (mPgMap) Disp_Obj(mPgMap);
  mPgMap = nullptr;
  cCPan::Obj_Dispose();
}

void cIMPgEPageCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_PunchB) return cCPan::CPan_Edit(aItemType, aItemNum);
  cIMPgE *pge = Print_Get_PgE();
  if (aItemNum == kHelp || aItemNum == kBalloon || !pge) CPan_Set_PunchB_State(aItemNum, aItemNum, 0, false);
  if (!pge) return;
  switch (aItemNum) {
    case kHand:
    case kImpgetabpnlWinZoom: {
      pge->mTool = aItemNum == kHand ? PgE_Tool_Hand : PgE_Tool_Zoom;
      int32_t v[1] = {pge->mTool};
      AppLog_Line_Nums("pge tool ", 1, v);
      break;
    }
    case kBalloon:
      if (wBubble) wBubble->Zeppelin_Set_Enabled(!wBubble->Zeppelin_Is_Enabled());
      break;
    default: break;
  }
  PgEPageCPan_Update();
}

// The map: the look's face-back colour in a 1-pixel sunken bevel, the
// pages' grid inside a border.
void cIMPgEPageCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  if (aNum != kMapItem) return cCPan::CPan_Draw_User(aRec, aNum);
  const Rect r = mItems.Get_Rect(aRec, CtlOff_Rect);
  Look3D_Set_Role(Look3DRole_FaceBack);
  Gr_Paint_Rect(r);
  Look3D_Draw_Sunken_Bevel(r, false, false);
  if (!mPgMap || !Print_Get_PgE() || !CPan_Is_Item_Enabled(CtlType_User, kMapItem)) return;
  if (mPgMap->mCellW < 1) return;
  PgMap_Draw_Grid(mPgMap->mGridRect, mPgMap->mCellW, mPgMap->mCellH);
  mPgMap->PgMap_Hilite();
}

// A typed number, clamped to the pages, opens its page; a clamped one is
// shown as it was clamped.
bool cIMPgEPageCPan::CPan_VDate_EText(int16_t aNum) {
  cIMPgE *pge = Print_Get_PgE();
  if (aNum != kImpgetabpnlWinNumberItem || !pge) return true;
  cStr text;
  CPan_Get_EText(kImpgetabpnlWinNumberItem, &text);
  const int32_t typed = text.Str_Get_Long();
  const int16_t page = PgETab_Clamp_Page(typed, pge->PgView_Get_NumPages());
  int32_t v[2] = {typed, page};
  AppLog_Line_Nums("page tab typed ", 2, v);
  if (page != mPageNum) {
    mPageNum = page;
    pge->PgView_Set_Page(page);
  }
  return true;
}

// A click on the map opens the page under the mouse.
bool cIMPgEPageCPan::Util_Click(Pt aPt) {
  const Rect item = mItems.Item_Rect(CtlType_User, kMapItem);
  cIMPgE *pge = Print_Get_PgE();
  if (!Pt_In_Rect(aPt, item) || !CPan_Is_Item_Visible(CtlType_User, kMapItem)) return cCPan::Util_Click(aPt);
  if (!pge || !mPgMap || !CPan_Is_Item_Enabled(CtlType_User, kMapItem)) return true;
  CPan_Set_Port();
  const int16_t page = mPgMap->PgMap_Click(aPt);
  int32_t v[1] = {page};
  AppLog_Line_Nums("page tab map click ", 1, v);
  if (page != pge->PageNum) pge->PgView_Set_Page(page);
  PgEPageCPan_Update();
  return true;
}

// Return or Tab while the number is typed confirms it: they are not the
// moves between fields they are elsewhere (the panel has one field).
int16_t cIMPgEPageCPan::Util_Get_NavDir() {
  if (mFocusEText == kImpgetabpnlWinNumberItem && (wKeyCode == VK_RETURN || wKeyCode == VK_TAB)) return 0;
  return cCPan::Util_Get_NavDir();
}

bool cIMPgEPageCPan::Util_Do_KeyDown() {
  if (mFocusEText == kImpgetabpnlWinNumberItem && (wKeyCode == VK_RETURN || wKeyCode == VK_TAB)) {
    if (Util_Can_Leave()) Util_Leave();
    PgEPageCPan_Update();
    return true;
  }
  return cCPan::Util_Do_KeyDown();
}

void cIMPgEPageCPan::Util_Will_Show() {
  PgEPageCPan_Update();
  cCPan::Util_Will_Show();
}

void cIMPgEPageCPan::PgEPageCPan_Update() {
  cIMPgE *pge = Print_Get_PgE();
  if (!pge) return;
  if (!mPgMap) {
    mPgMap = PgMap_New(nullptr);
    // The palette's box shows the paper even when there is one sheet.
    if (mPgMap) mPgMap->mOnePage = 1;
  }
  if (!mPgMap) return;
  const bool form = Form_Page(pge), paging = Can_Page(pge);
  // Greyed as in every dialog: the help topics have no content.
  CPan_Enable_Items(CtlType_PunchB, kHelp, kHelp, 0, false);
  CPan_Enable_Items(CtlType_User, kMapItem, kMapItem, 0, paging);
  CPan_Show_Enable_Items(CtlType_EText, kImpgetabpnlWinNumberItem, kImpgetabpnlWinNumberItem, 0, !form);
  CPan_Show_Enable_Items(CtlType_SText, kTotalItem, kTotalItem, 0, !form);
  if (!form) {
    CPan_Enable_Items(CtlType_EText, kImpgetabpnlWinNumberItem, kImpgetabpnlWinNumberItem, 0, paging);
    CPan_Enable_Items(CtlType_SText, kTotalItem, kTotalItem, 0, paging);
  }
  mPageNum = pge->PageNum;
  if (mFocusEText != kImpgetabpnlWinNumberItem) {
    cStr text;
    text.Str_Set_Long(mPageNum);
    CPan_Set_EText(kImpgetabpnlWinNumberItem, &text);
  }
  mPgMap->PgMap_Set_Grid(pge->mPagesAcross, pge->mPagesDown);
  mPgMap->mCurPage = pge->PageNum;
  const Rect item = mItems.Item_Rect(CtlType_User, kMapItem);
  const Rect inner{int16_t(item.left + kMapBorder), int16_t(item.top + kMapBorder), int16_t(item.right - kMapBorder),
                   int16_t(item.bottom - kMapBorder)};
  const Rect &paper = pge->mGeom.mSrcPaper;
  mPgMap->PgMap_Layout(Pt{paper.left, paper.top}, Pt{paper.right, paper.bottom}, inner, false);
  CPan_Set_PunchB_State(kHand, kHand, 0, pge->mTool == PgE_Tool_Hand);
  CPan_Set_PunchB_State(kImpgetabpnlWinZoom, kImpgetabpnlWinZoom, 0, pge->mTool == PgE_Tool_Zoom);
  if (mShown && mWnd) {
    CPan_Set_Port();
    Wnd_Inval_Rect(mRect);
  }
  int32_t v[5] = {mPageNum, pge->PgView_Get_NumPages(), pge->mTool, form, paging};
  AppLog_Line_Nums("page tab ", 5, v);
  int32_t t[2] = {CPan_Is_Item_Visible(CtlType_SText, kTotalItem), mPgMap->PgMap_Get_NumPages()};
  AppLog_Line_Nums("page tab total shown ", 2, t);
  Log_Page_Items(this);
  if (mPgMap->mCellW > 0) ImpgetabpnlWin_Log_Rect(this, "page tab grid at ", mPgMap->mGridRect);
}

// The total follows the map's pages.
void cIMPgEPageCPan::CPan_Get_Custom_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  if (aType == CtlType_SText && aNum == kTotalItem && mPgMap) PgETab_Total_Text(mPgMap->PgMap_Get_NumPages(), aOut);
}

Rect *cIMPgEPageCPan::Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t, intptr_t) {
  *aOut = PalTab_Fit(this, *reinterpret_cast<const Rect *>(aOffer));
  return aOut;
}

void cIMPgEPageCPan::Util_Set_Rect(const Rect &aRect, int16_t, bool aInval) {
  const bool moved = aRect.left != mRect.left || aRect.top != mRect.top;
  cCPan::Util_Set_Rect(aRect, 1, aInval);
  if (moved) PgEPageCPan_Update();
}

void cIMPgEPageTab::CtrlTab_Make_Pnls() {
  if (auto *p = ImpgetabpnlWin_Make_Pnl<cIMPgEPageCPan>(this, PgEPageTab_ResID)) p->PgEPageCPan_Update();
}

void cIMPgEPageTab::CtrlTab_VDate_Controls() {
  auto *p = dynamic_cast<cIMPgEPageCPan *>(CtrlTab_Get_Pnl(PgEPageTab_ResID));
  if (!p || !Print_Get_PgE()) return;
  if (p->mFocusEText && CurUtil == p && p->Util_Can_Leave()) p->Util_Leave();
  p->PgEPageCPan_Update();
}

bool PgETab_Preview_State(const void **aPgE, int32_t *aPage, int32_t *aPages, int32_t *aTool) {
  cIMPgE *pge = Print_Get_PgE();
  if (!pge) return false;
  *aPgE = pge;
  *aPage = pge->PageNum;
  *aPages = pge->PgView_Get_NumPages();
  *aTool = pge->mTool;
  return true;
}

cCtrlTab *PgETab_New_Tab(uint16_t aTabID, const cStr &aName) {
  switch (aTabID) {
    case IMTab_PgTools: return CtrlTab_New(new cIMPgEToolTab, aName, aTabID);
    case IMTab_PgMap: return CtrlTab_New(new cIMPgEPageTab, aName, aTabID);
    default: return nullptr;
  }
}

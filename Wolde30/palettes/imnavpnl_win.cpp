// The Navigation tab's panel and the Go to Record dialog (see imnavpnl.h).
#include "imnavpnl.h"

#include <windows.h>

#include "applog.h"
#include "imdocwnd.h"
#include "imformview.h"
#include "impaltabs.h"
#include "imsre.h"
#include "imsrpt.h"
#include "msgbox.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "te.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

constexpr int32_t kNilLong = int32_t(0x80000001);
constexpr int32_t kMaxLong = 0x7FFFFFFF;
constexpr int16_t kImnavpnlWinNumberItem = 1;
constexpr int16_t kGoToRefused = 4;   // the message, item 4 of the dialog's texts

// Icons by button number: enabled, disabled.
constexpr int16_t kIcons[NavPnl_NumBtns + 1][2] = {
    {0, 0}, {3551, 3552}, {3558, 3555}, {3557, 3554}, {3556, 3553}, {3561, 3562}, {3559, 3564}, {3560, 3563},
    {3565, 3566}};

int32_t Num_Lines(cIMSRE *aView) {
  cIMSRpt *rpt = aView ? aView->IMSRE_Rpt() : nullptr;
  return rpt ? rpt->SRpt_Get_NumLines() : 0;
}

// Moves by an offset (kNilLong: to the first, kMaxLong: to the last).
bool Move(int32_t aOffset) {
  cIMSRE *view = PalTab_Front_View();
  return view && IMSRE_Move_Sel_Rec(view, aOffset, 0, false);
}

// Enter (keep) or Cancel (drop) the shown form, then the selected line in
// view. Cancel drops the form's own entry unchecked: it need not be one
// that could be stored.
void Close_Form(bool aKeep) {
  cIMDocWnd *w = PalTab_Front_Wnd();
  cIMSRE *view = PalTab_Front_View();
  auto *form = w ? dynamic_cast<cIMFormView *>(w->mFormView) : nullptr;
  if (!form || !view || (aKeep && !CurUtil_Can_Leave())) return;
  if (!aKeep) form->Util_Leave();
  // The form's own Enter and Cancel: Cancel reads the record again.
  IMFormView_Close(form, aKeep);
  if (w->mFormView) return;
  AppLog_Line(aKeep ? "navigation form entered" : "navigation form cancelled");
  if (int32_t line = NavPnl_Get_Line()) view->IMRptView_Scroll_To(line, 0);
}

// The Go to Record panel: the number in edit text 1. The panel goes with
// its window, so OK leaves its number here.
int32_t gAnswer = 0;

class cIMGoToPnl : public cCPan {
 public:
  int32_t mNumber = 0;
  void Util_Will_Show() override {
    cCPan::Util_Will_Show();
    cStr text;
    if (mNumber > 0) text.Str_Set_Long(mNumber);
    CPan_Set_EText(kImnavpnlWinNumberItem, &text);
    CPan_Focus_EText(kImnavpnlWinNumberItem, 0, 32000);
  }
  // A number with no line to go to is refused here, where the user can
  // still type another, rather than after the dialog has gone.
  bool CPan_VDate_EText(int16_t aNum) override {
    if (aNum != kImnavpnlWinNumberItem) return true;
    cStr text;
    CPan_Get_EText(kImnavpnlWinNumberItem, &text);
    const int32_t n = text.Str_Get_Long(), lines = Num_Lines(PalTab_Front_View());
    if (NavPnl_Line_Valid(n, lines)) return true;
    AppLog_Line_Nums("go to record refused ", 1, &n);
    cStr most;
    most.Str_Append_Long(lines);
    Alert_Str_Res_Subst(7, GoToRec_ResID, kGoToRefused, &most);
    return false;
  }
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override {
    if (aItemType == CtlType_Butt && aItemNum == 1) {
      if (!CurUtil_Can_Leave()) return;
      cStr text;
      CPan_Get_EText(kImnavpnlWinNumberItem, &text);
      gAnswer = text.Str_Get_Long();
    }
    if (aItemType == CtlType_Butt && aItemNum == 2 && mWnd) return Wnd_Close(mWnd);
    cCPan::CPan_Edit(aItemType, aItemNum);
  }
};

POINT Screen_Centre(cIMNavPnl *aPnl, int16_t aType, int16_t aNum) {
  const Rect r = aPnl->mItems.Item_Rect(aType, aNum);
  POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(aPnl->mWnd->mHWnd, &p);
  return p;
}

// The buttons' centres on the screen, by number, and the number field's,
// for the tests that click them.
void Log_Buttons(cIMNavPnl *aPnl) {
  if (!aPnl->mWnd || !aPnl->mWnd->mHWnd) return;
  int32_t v[2 * NavPnl_NumBtns];
  for (int16_t b = 1; b <= NavPnl_NumBtns; ++b) {
    const POINT p = Screen_Centre(aPnl, CtlType_PunchB, b);
    v[2 * b - 2] = p.x;
    v[2 * b - 1] = p.y;
  }
  AppLog_Line_Nums("navigation buttons at ", 2 * NavPnl_NumBtns, v);
  const POINT f = Screen_Centre(aPnl, CtlType_EText, kImnavpnlWinNumberItem);
  int32_t fv[2] = {f.x, f.y};
  AppLog_Line_Nums("navigation field at ", 2, fv);
}

// The cell being typed into is stored and closed as a press elsewhere
// closes it, but its cell stays selected, as a cell of its line (found
// again by its record, which storing may have moved), and no longer takes
// the keys. False when the typed text is refused: the cell stays open.
bool Keep_Cell_Sel(cIMSRE *aView) {
  cIMSRpt *rpt = aView->IMSRE_Rpt();
  const SelEntry e = aView->SRE_Num_Sel() > 0 ? aView->SRE_Get_Sel(1) : SelEntry{0, 0};
  const bool cell = aView->SelType == IMSel_Cell && rpt && e.LineNum >= 1 && e.LineNum <= rpt->SRpt_Get_NumLines();
  const uint16_t rec = cell ? rpt->SRpt_Get_RecID(e.LineNum) : 0;
  if (!aView->Util_Can_Leave()) return false;
  aView->Util_Leave();
  const int32_t line = rec ? IMSRpt_Get_RecDisLNum(rpt, rec, 1) : 0;
  if (line <= 0) return true;
  aView->IMRptView_Add_Sel(IMSel_Lines2, line, e.ColNum);
  aView->SRE_Set_Sel_Focus(false);
  return true;
}

}  // namespace

int32_t NavPnl_Get_Line() {
  cIMSRE *view = PalTab_Front_View();
  if (!view || view->SRE_Num_Sel() < 1) return 0;
  return NavPnl_Line_Of(view->SelType, view->SRE_Get_Sel(1).LineNum);
}

bool NavPnl_Go_To_Line(int32_t aLine) {
  cIMSRE *view = PalTab_Front_View();
  if (!view || !NavPnl_Line_Valid(aLine, Num_Lines(view))) return false;
  const int32_t cur = NavPnl_Get_Line();
  if (cur > 0) return Move(aLine - cur);
  return Move(kNilLong) && (aLine == 1 || Move(aLine - 1));
}

int32_t GoToRec_Ask(int32_t aStart) {
  Pnl_Init();
  auto *pnl = new cIMGoToPnl;
  pnl->mNumber = aStart;
  gAnswer = 0;
  const int16_t button = PnlDlg_Run(GoToRec_ResID, pnl, 1);
  const int32_t n = button == 1 ? gAnswer : 0;
  int32_t v[2] = {button, n};
  AppLog_Line_Nums("go to record ", 2, v);
  return n;
}

// ---- the panel ------------------------------------------------------------------

void cIMNavPnl::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_PunchB) return cCPan::CPan_Edit(aItemType, aItemNum);
  // The buttons act once: each comes back up at once.
  CPan_Set_PunchB_State(aItemNum, aItemNum, 0, false);
  int32_t v[1] = {aItemNum};
  AppLog_Line_Nums("navigation button ", 1, v);
  switch (aItemNum) {
    case NavBtn_First: Move(kNilLong); break;
    case NavBtn_Prev: Move(-1); break;
    case NavBtn_Next: Move(1); break;
    case NavBtn_Last: Move(kMaxLong); break;
    case NavBtn_New:
      if (cIMSRE *view = PalTab_Front_View()) IMSRE_Show_Form(view, 0, true);
      break;
    case NavBtn_Enter: Close_Form(true); break;
    case NavBtn_Cancel: Close_Form(false); break;
    case NavBtn_GoTo: {
      if (!PalTab_Front_View()) break;
      const int32_t cur = NavPnl_Get_Line();
      const int32_t n = GoToRec_Ask(cur > 0 ? cur : 1);
      if (n > 0 && !NavPnl_Go_To_Line(n)) AppLog_Line_Nums("Can't go to line ", 1, &n);
      break;
    }
    default: break;
  }
  NavPnl_Update();
}

void cIMNavPnl::CPan_Draw_PunchB(uint8_t *aRec, int16_t aNum) {
  if (aNum >= 1 && aNum <= NavPnl_NumBtns)
    mItems.Set_I16(aRec, PunchBOff_Icon, kIcons[aNum][CPan_Is_Item_Enabled(CtlType_PunchB, aNum) ? 0 : 1]);
  cCPan::CPan_Draw_PunchB(aRec, aNum);
}

// A typed number goes to its line; a refused one stays refused silently
// (traced), and the field shows the current number again.
bool cIMNavPnl::CPan_VDate_EText(int16_t aNum) {
  if (aNum != kImnavpnlWinNumberItem) return true;
  cStr text;
  CPan_Get_EText(kImnavpnlWinNumberItem, &text);
  const int32_t n = text.Str_Get_Long();
  // The move asks the current utility, this panel, whether it may be left:
  // the number is taken by then.
  if (mTE) mTE->mChanged = 0;
  if (!NavPnl_Go_To_Line(n)) AppLog_Line_Nums("Can't go to line ", 1, &n);
  return true;
}

bool cIMNavPnl::CPan_Get_Hint_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  if (aType != CtlType_PunchB) return false;
  return aOut->Str_Get_StrList_Item(9, NavPnl_ResID, aNum);
}

// Return or Tab while the number is typed confirms it: they are not the
// moves between fields they are elsewhere (the panel has one field).
int16_t cIMNavPnl::Util_Get_NavDir() {
  if (mFocusEText == kImnavpnlWinNumberItem && (wKeyCode == VK_RETURN || wKeyCode == VK_TAB)) return 0;
  return cCPan::Util_Get_NavDir();
}

// Return or Tab while the number is typed ends the typing.
bool cIMNavPnl::Util_Do_KeyDown() {
  if (mFocusEText == kImnavpnlWinNumberItem && (wKeyCode == VK_RETURN || wKeyCode == VK_TAB)) {
    if (Util_Can_Leave()) Util_Leave();
    NavPnl_Update();
    return true;
  }
  return cCPan::Util_Do_KeyDown();
}

// A press into the number field leaves the front report its selection,
// which the field shows and counts from: the view only stops being the
// current utility. A cell being typed into is stored and closed as any
// press elsewhere closes it, and stays selected. A field still marked
// focused from before the report took the keys back (a button's move
// selects there) is focused afresh, so that the keys come to it.
bool cIMNavPnl::Util_Click(Pt aPt) {
  int16_t type = 0, num = 0, cursor = 0;
  if (!CPan_Find_Item(aPt, &type, &num, &cursor) || type != CtlType_EText || num != kImnavpnlWinNumberItem)
    return cCPan::Util_Click(aPt);
  cIMSRE *view = PalTab_Front_View();
  if (view && CurUtil == view && view->mTE && !Keep_Cell_Sel(view)) return true;
  if (view && CurUtil == view && !view->mTE && view->SRE_Num_Sel() > 0) view->SRE_Set_Sel_Focus(false);
  if (CurUtil != this && mFocusEText == kImnavpnlWinNumberItem) CPan_Set_Focus_EText(0, 0, 0);
  return cCPan::Util_Click(aPt);
}

void cIMNavPnl::NavPnl_Update() {
  cIMSRE *view = PalTab_Front_View();
  cIMDocWnd *w = PalTab_Front_Wnd();
  if (!view || !w) return;
  const int32_t lines = Num_Lines(view), cur = NavPnl_Get_Line();
  const NavPnlStates s = NavPnl_States(lines, cur, w->mFormView != nullptr);
  int32_t mask = 0;
  for (int16_t b = 1; b <= NavPnl_NumBtns; ++b) {
    CPan_Enable_Items(CtlType_PunchB, b, b, 0, s.mOn[b]);
    mask |= s.mOn[b] ? 1 << (b - 1) : 0;
  }
  if (mFocusEText != kImnavpnlWinNumberItem) {
    cStr text;
    if (cur > 0) text.Str_Set_Long(cur);
    CPan_Set_EText(kImnavpnlWinNumberItem, &text);
  }
  int32_t v[3] = {lines, cur, mask};
  AppLog_Line_Nums("navigation panel ", 3, v);
  Log_Buttons(this);
}

// ---- the tab ----------------------------------------------------------------------

void cIMNavTab::CtrlTab_Make_Pnls() {
  cUWnd *w = CtrlTab_Get_UWnd();
  if (!w || CtrlTab_Get_Pnl(NavPnl_ResID)) return;
  auto *p = static_cast<cIMNavPnl *>(Util_New(new cIMNavPnl, Rect{0, 0, 0, 0}, UtilKind_CPan));
  if (!p) return;
  p->Util_Set_ResID(NavPnl_ResID);
  if (p->CPan_Load_Res(NavPnl_ResID) || !w->UWnd_Insert_Util(p, NavPnl_ResID, 0)) {
    Disp_Obj(p);
    return;
  }
  if (CtrlTab_Num_Pnls() == 0) CtrlTab_Add_Pnl(p);
  p->NavPnl_Update();
}

cIMNavPnl *cIMNavTab::NavTab_Get_Pnl() { return dynamic_cast<cIMNavPnl *>(CtrlTab_Get_Pnl(NavPnl_ResID)); }

void cIMNavTab::CtrlTab_VDate_Controls() {
  cIMNavPnl *p = NavTab_Get_Pnl();
  if (!p || !PalTab_Front_View()) return;
  if (p->mFocusEText && CurUtil == p && p->Util_Can_Leave()) p->Util_Leave();
  p->NavPnl_Update();
}

Rect *cIMNavPnl::Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t, intptr_t) {
  *aOut = PalTab_Fit(this, *reinterpret_cast<const Rect *>(aOffer));
  return aOut;
}

void cIMNavPnl::Util_Set_Rect(const Rect &aRect, int16_t, bool aInval) {
  const bool moved = aRect.left != mRect.left || aRect.top != mRect.top;
  cCPan::Util_Set_Rect(aRect, 1, aInval);
  if (moved) Log_Buttons(this);
}

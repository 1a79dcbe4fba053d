// The Page Options dialog (see pageoptsdlg.h).
#include "pageoptsdlg.h"

#include <windows.h>

#include <string>

#include "applog.h"
#include "dbfpkg.h"
#include "hdrftr.h"
#include "imdoc.h"
#include "impge.h"
#include "msg.h"
#include "imsrpt.h"
#include "sre.h"
#include "stddlg.h"
#include "str.h"
#include "swap.h"
#include "uwnd.h"
#include "watch.h"
#include "wnd.h"
#include "zeppelin.h"

namespace {
enum : int16_t { kOK = 1, kCancel = 2, kApply = 3 };
enum : int16_t { kHelpPunch = 1, kBalloonPunch = 2 };
enum : int16_t { kPageoptsdlgWinBadNumber = 3 };   // "Invalid Number ..." of Msg_List_Info

// The page panel: the window's utility after the dialog panel.
cPageOptsCPan *Page_Of(cUWnd *aWnd) {
  for (int16_t i = 1; aWnd && i <= aWnd->mNumUtils; ++i)
    if (auto *p = dynamic_cast<cPageOptsCPan *>(aWnd->UWnd_Get_Util(i))) return p;
  return nullptr;
}

void Close_Later(cUWnd *aWnd) {
  if (aWnd && aWnd->mHWnd) PostMessageW(aWnd->mHWnd, WM_CLOSE, 0, 0);
}

// The report was deleted, its document closed, or the window shows another
// report now (the view the dialog edits may go with it): the dialog closes
// as by Cancel, and nothing reaches through what it held meanwhile.
void PageoptsdlgWin_Rpt_Left(void *aPage, const void *, uint32_t, int16_t) {
  auto *page = static_cast<cPageOptsCPan *>(aPage);
  Watch_Drop(page);
  page->mView = nullptr;
  page->mRpt = nullptr;
  AppLog_Line("page options closing: its report is gone or no longer shown");
  Close_Later(page->mWnd);
}

void Log_Fmt(const char *aHead, const cIMSRpt *aRpt) {
  const PrtFmt &f = aRpt->PrtFmts[aRpt->CurPrtFmt];
  int32_t n[8] = {aRpt->CurPrtFmt, f.Margins.left, f.Margins.top, f.Margins.right, f.Margins.bottom,
                  f.BlankRecsMin, f.BlankRecsMax, int32_t(f.PrtFlags)};
  AppLog_Line_Nums(aHead, 8, n);
}
}  // namespace

void cPageOptsCPan::Obj_Dispose() {
  Watch_Drop(this);
  cCPan::Obj_Dispose();
}

void cPageOptsCPan::PageOpts_Setup(cSRE *aView) {
  mView = aView;
  mRpt = dynamic_cast<cIMSRpt *>(aView->Rpt);
  if (!mRpt) return;
  Watch_Add(this, mRpt, 0, PageoptsdlgWin_Rpt_Left);
  Watch_Add(this, mRpt->mDB, 0, PageoptsdlgWin_Rpt_Left);
  auto *hf = dynamic_cast<cHdrFtr *>(mRpt->HdrFtr);
  PageOpts_Load(&mEdit, mRpt, hf ? hf->mHeaderDist : 50, hf ? hf->mFooterDist : 50);
  CPan_Set_Checked(CtlType_RButt, 1, 3, 0, false);
  CPan_Set_Checked(CtlType_RButt, int16_t(mEdit.mShown + 1), int16_t(mEdit.mShown + 1), 0, true);
  PageOpts_Show_Format(mEdit.mShown);
  CPan_Focus_EText(1, 0, 3200);
}

void cPageOptsCPan::PageOpts_Show_Format(int16_t aFmt) {
  mEdit.mShown = aFmt;
  PageOpts_Show_Items();
  PageOpts_Show_Values();
}

void cPageOptsCPan::PageOpts_Show_Items() {
  const int16_t fmt = mEdit.mShown;
  const PageOptsItems it = PageOpts_Items_For(fmt, mEdit.mFmts[fmt].ShowBorder != 0);
  for (int16_t i = 1; i <= 10; ++i) CPan_Show_Items(CtlType_Check, i, i, 0, it.mCheck[i]);
  for (int16_t i = 1; i <= 14; ++i) {
    CPan_Show_Items(CtlType_EText, i, i, 0, it.mEdit[i]);
    CPan_Enable_Items(CtlType_EText, i, i, 0, it.mEditOn[i]);
  }
  for (int16_t i = 1; i <= 4; ++i) {
    CPan_Show_Items(CtlType_SText, i, i, 0, it.mStatic[i]);
    CPan_Enable_Items(CtlType_SText, i, i, 0, it.mStaticOn[i]);
  }
}

void cPageOptsCPan::PageOpts_Show_Values() {
  const PrtFmt &f = mEdit.mFmts[mEdit.mShown];
  CPan_Set_Checked(CtlType_RButt, 4, 6, 0, false);
  const int16_t radio = int16_t(f.PageAlign + 5);
  if (radio >= 4 && radio <= 6) CPan_Set_Checked(CtlType_RButt, radio, radio, 0, true);
  for (int16_t b = 1; b <= 10; ++b) CPan_Set_Checked(CtlType_Check, b, b, 0, PageOpts_Get_Check(mEdit, b));
  for (int16_t e = 1; e <= 14; ++e) {
    cStr text;
    PageOpts_Field_Text(mEdit, e, &text);
    CPan_Set_EText(e, &text);
  }
  if (mShown) {
    CPan_Set_Port();
    Wnd_Inval_Rect(mRect);
  }
}

bool cPageOptsCPan::CPan_VDate_EText(int16_t aNum) {
  cStr text;
  CPan_Get_EText(aNum, &text);
  char buf[64] = {};
  text.Str_To_ANSI(buf, sizeof buf);
  const int16_t err = PageOpts_Store_Text(&mEdit, aNum, buf);
  AppLog_Line((std::string("page options typed ") + buf).c_str());
  if (err) {
    int32_t n[2] = {aNum, err};
    AppLog_Line_Nums("page options refused ", 2, n);
    Doc_Tell_Message(Msg_List_Info, kPageoptsdlgWinBadNumber);
    return false;
  }
  cStr shown;
  PageOpts_Field_Text(mEdit, aNum, &shown);
  CPan_Set_EText(aNum, &shown);
  return true;
}

void cPageOptsCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemType == CtlType_Check) {
    const bool on = CPan_Is_Checked(CtlType_Check, aItemNum);
    PageOpts_Set_Check(&mEdit, aItemNum, on);
    // Show Border only enables the border's items: the values stay as
    // they are, the text being typed in a field too.
    if (aItemNum == 9) PageOpts_Show_Items();
  } else if (aItemType == CtlType_RButt && aItemNum >= 4) {
    PageOpts_Set_Align(&mEdit, aItemNum);
  } else if (aItemType == CtlType_RButt && CurUtil_Can_Leave()) {
    PageOpts_Show_Format(int16_t(aItemNum - 1));
  }
}

bool cPageOptsCPan::PageOpts_Apply() {
  if (!mRpt || !mView || !CurUtil_Can_Leave()) {
    AppLog_Line("page options: the field in edit refuses");
    return false;
  }
  // What was moved on the page since the dialog read the report stays,
  // unless it was changed here too; the checks see what will be stored.
  auto *hf = dynamic_cast<cHdrFtr *>(mRpt->HdrFtr);
  PageOpts_Reload(&mEdit, mRpt, hf ? hf->mHeaderDist : mEdit.mHdrRead, hf ? hf->mFooterDist : mEdit.mFtrRead);
  PageOpts_Show_Values();
  Rect paper{}, usable{}, page{};
  if (!mRpt->SRpt_Get_Page_Rects(&paper, &usable, &page)) {
    AppLog_Line("page options: no paper");
    return false;
  }
  const int16_t err = PageOpts_Check(mEdit, paper, usable, wScreenPPI, wScreenPPI);
  if (err) {
    int32_t n[1] = {err};
    AppLog_Line_Nums("page options alert ", 1, n);
    Alert_Dlg(7, PageOpts_WndID, err == PageOptsErr_Margins ? 5 : 4);
    return false;
  }
  PageOpts_Store(mEdit, mRpt);
  if (hf) PageOpts_Store_Dists(mEdit, &hf->mHeaderDist, &hf->mFooterDist);
  // What is stored now counts as read: a later drag on the page is kept.
  PageOpts_Reload(&mEdit, mRpt, hf ? hf->mHeaderDist : mEdit.mHdrDist, hf ? hf->mFooterDist : mEdit.mFtrDist);
  if (mEdit.mShown == 2) mRpt->SRpt_Update_SREs(1, 1);
  PgE_Refresh(mView, true);
  if (DBFPkg *pkg = DB_Get_Pkg(mView->DB)) pkg->FilePkg_Set_Changed(true);
  Log_Fmt("page options applied ", mRpt);
  return true;
}

void cPageOptsPnl::Util_Will_Show() {
  CPan_Enable_Items(CtlType_PunchB, kHelpPunch, kHelpPunch, 0, false);
  cCPan::Util_Will_Show();
}

// The buttons act before the panel's own handling, which ends the window.
void cPageOptsPnl::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_PunchB && aItemNum == kBalloonPunch) {
    // It comes up again at once: a pressed punch button takes no click.
    CPan_Set_PunchB_State(aItemNum, aItemNum, 0, false);
    if (wBubble) wBubble->Zeppelin_Set_Enabled(!wBubble->Zeppelin_Is_Enabled());
    return;
  }
  if (aItemType != CtlType_Butt || aItemNum < kOK || aItemNum > kApply) return cCPan::CPan_Edit(aItemType, aItemNum);
  cPageOptsCPan *page = Page_Of(mWnd);
  if (aItemNum == kCancel) return Close_Later(mWnd);
  if (page && page->PageOpts_Apply() && aItemNum == kOK) Close_Later(mWnd);
}

cUWnd *PageOpts_Open(cSRE *aView) {
  if (!aView || !dynamic_cast<cIMSRpt *>(aView->Rpt)) return nullptr;
  Pnl_Init();
  auto *pnl = new cPageOptsPnl;
  auto *page = new cPageOptsCPan;
  cUtil *utils[2] = {pnl, page};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, PageOpts_WndID, utils, 2);
  if (!w) {
    AppLog_Line("page options not built");
    return nullptr;
  }
  page->PageOpts_Setup(aView);
  Wnd_Create(w);
  if (w->mHWnd) {
    const Rect r = w->Wnd_Local_To_Screen_Rect(page->mRect);
    int32_t n[4] = {r.left, r.top, r.right, r.bottom};
    AppLog_Line_Nums("page options shown ", 4, n);
  }
  return w;
}

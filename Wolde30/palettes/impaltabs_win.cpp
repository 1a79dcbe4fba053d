// The report set's palette tabs (see impaltabs.h).
#include "impaltabs.h"

#include <windows.h>

#include "applog.h"

#include <string>

#include "ctrlpalmgr.h"
#include "formmgr.h"
#include "imbartabpnl.h"
#include "imdb.h"
#include "imdocwnd.h"
#include "imgentabpnl.h"
#include "imnavpnl.h"
#include "impalmgrdflt.h"
#include "imrptlistpnl.h"
#include "rptlist.h"
#include "imsre.h"
#include "imsrpt.h"
#include "grport.h"
#include "rectpt.h"
#include "te.h"
#include "uwnd.h"

namespace {

PalTabPreviewHooks gImpaltabsWinPreview;   // the program's, at start-up

// What the tabs show of the front, compared on the timed idle.
struct FrontKey {
  const void *mWnd = nullptr, *mRpt = nullptr, *mForm = nullptr;
  int32_t mLines = 0, mLine = 0, mRecs = 0, mFormID = 0, mBarDef = 0, mNumRpts = 0;
  uint16_t mGenFlags = 0;
  int16_t mGenMode = 0;
  const void *mPgE = nullptr;   // the print preview's page, pages and tool
  int32_t mPage = 0, mPages = 0, mTool = 0;
  std::string mLists;   // the Reports and Views lists' lines and names
  bool operator!=(const FrontKey &o) const {
    return mLists != o.mLists || mPgE != o.mPgE || mPage != o.mPage || mPages != o.mPages || mTool != o.mTool || mWnd != o.mWnd || mRpt != o.mRpt || mForm != o.mForm || mLines != o.mLines || mLine != o.mLine ||
           mRecs != o.mRecs || mFormID != o.mFormID || mBarDef != o.mBarDef || mNumRpts != o.mNumRpts ||
           mGenFlags != o.mGenFlags || mGenMode != o.mGenMode;
  }
};

FrontKey gLast;
bool gStale = false;   // something the key does not see has changed

void Add_Name(std::string *aOut, const cStr &aName) {
  char buf[300] = {};
  aName.Str_To_ANSI(buf, sizeof buf);
  *aOut += buf;
  *aOut += '\n';
}

// What the Reports and Views lists would show: each line and the name on
// it. Organize Reports and Organize Forms, Report Setup's name, Form > New
// and Form > Delete change these without changing the front report or the
// number of reports, and the lists must follow them all the same.
std::string Lists_Of(cIMDocWnd *aWnd, cIMSRpt *aRpt) {
  std::string s;
  cIMDB *db = aWnd->DocWnd_DB();
  if (!db) return s;
  for (uint16_t id : RptList_Build(db, aRpt->mRptID)) {
    s += std::to_string(id) + ' ';
    cStr name;
    if (cDBRpt *r = id != RptList_Sep && id != RptList_Organize ? db->DB_Get_Rpt(id) : nullptr) r->DBRpt_Get_Name(&name);
    Add_Name(&s, name);
  }
  const cFormMgr *forms = dynamic_cast<cFormMgr *>(db->mFormMgr);
  const uint32_t shown = aWnd->mFormView ? uint32_t(aRpt->FormID) : 0;
  for (int32_t v : ViewList_Build(forms, shown)) {
    s += std::to_string(v) + ' ';
    cStr name;
    if (forms && v >= 1 && v <= forms->FormMgr_Get_NumForms()) forms->FormMgr_Get_Name_At_Pos(v, &name);
    Add_Name(&s, name);
  }
  return s;
}

FrontKey Key_Of_Front() {
  FrontKey k;
  cIMDocWnd *w = PalTab_Front_Wnd();
  cIMSRpt *rpt = PalTab_Front_Rpt();
  k.mWnd = w;
  PalTab_Preview_State(&k.mPgE, &k.mPage, &k.mPages, &k.mTool);
  if (!w || !rpt) return k;
  k.mRpt = rpt;
  k.mForm = w->mFormView;
  k.mLines = rpt->SRpt_Get_NumLines();
  k.mLine = NavPnl_Get_Line();
  k.mGenFlags = rpt->GenFlags;
  k.mGenMode = rpt->GenMode;
  k.mFormID = rpt->FormID;
  k.mBarDef = rpt->CurBarDef;
  if (cIMDB *db = w->DocWnd_DB()) {
    k.mRecs = db->DB_Get_NumRecs(db->DB_Get_MainFileID());
    k.mNumRpts = db->DB_Get_NumRpts();
  }
  k.mLists = Lists_Of(w, rpt);
  return k;
}

}  // namespace

void PalTab_Install_Preview(const PalTabPreviewHooks &aHooks) { gImpaltabsWinPreview = aHooks; }

const PalTabPreviewHooks &PalTab_Get_Preview() { return gImpaltabsWinPreview; }

bool PalTab_Preview_State(const void **aPgE, int32_t *aPage, int32_t *aPages, int32_t *aTool) {
  return gImpaltabsWinPreview.mState && gImpaltabsWinPreview.mState(aPgE, aPage, aPages, aTool);
}

cCtrlTab *PalTab_New_Preview_Tab(uint16_t aTabID, const cStr &aName) {
  return gImpaltabsWinPreview.mNew_Tab ? gImpaltabsWinPreview.mNew_Tab(aTabID, aName) : nullptr;
}

cIMDocWnd *PalTab_Front_Wnd() { return DocWnd_Find_Front(); }

cIMSRE *PalTab_Front_View() {
  cIMDocWnd *w = DocWnd_Find_Front();
  return w && !w->mFormEditor && !w->mOverlay ? IMSRE_Of(w->mRptView) : nullptr;
}

cIMSRpt *PalTab_Front_Rpt() {
  cIMSRE *view = PalTab_Front_View();
  return view ? view->IMSRE_Rpt() : nullptr;
}

cCtrlTab *PalTab_New(uint16_t aTabID, const cStr &aName) {
  switch (aTabID) {
    case IMTab_Generator: return CtrlTab_New(new cIMGenTab, aName, aTabID);
    case IMTab_Navigation: return CtrlTab_New(new cIMNavTab, aName, aTabID);
    case IMTab_Bars: return CtrlTab_New(new cIMBarTab, aName, aTabID);
    case IMTab_Reports: return CtrlTab_New(new cIMRptsTab, aName, aTabID);
    case IMTab_Views: return CtrlTab_New(new cIMViewsTab, aName, aTabID);
    default: return PalTab_New_Preview_Tab(aTabID, aName);
  }
}

// The panels draw in their palettes' windows: the port of whatever the
// user works in is moved aside meanwhile and comes back after, so that a
// report view or a cell being edited goes on drawing and hit-testing on
// its own window.
void PalTab_VDate(uint16_t aTabID) {
  if (!wCtrlPalMgr) return;
  gLast = Key_Of_Front();
  gStale = false;
  GrPortRec saved;
  Gr_Save_Port(&saved);
  wCtrlPalMgr->CtrlPalMgr_VDate_Controls(aTabID, false);
  Gr_Restore_Port(&saved);
}

// Not while a text is being typed anywhere: the panels' updates draw in
// their own windows and would take the typing's port and place; they wait
// until the typing ends.
void PalTab_Idle() {
  if (!CurTE && (gStale || Key_Of_Front() != gLast)) PalTab_VDate(0);
}

void PalTab_VDate_Soon() {
  gStale = true;
  if (!CurTE) PalTab_VDate(0);
}

void PalTab_Log_Place(const char *aHead, cUtil *aPnl) {
  if (!aPnl || !aPnl->mWnd || !aPnl->mWnd->mHWnd) return;
  POINT tl = {aPnl->mRect.left, aPnl->mRect.top}, br = {aPnl->mRect.right, aPnl->mRect.bottom};
  ClientToScreen(aPnl->mWnd->mHWnd, &tl);
  ClientToScreen(aPnl->mWnd->mHWnd, &br);
  int32_t v[4] = {tl.x, tl.y, br.x, br.y};
  AppLog_Line_Nums(aHead, 4, v);
}

Rect PalTab_Fit(cUtil *aPnl, const Rect &aOffer) {
  const Rect &d = Rect_Is_Empty(aPnl->mDefRect) ? aPnl->mRect : aPnl->mDefRect;
  return Rect{aOffer.left, aOffer.top, int16_t(aOffer.left + d.right - d.left), int16_t(aOffer.top + d.bottom - d.top)};
}

PalTab_Keep_CurUtil::PalTab_Keep_CurUtil() : mWas(CurUtil) {}
PalTab_Keep_CurUtil::~PalTab_Keep_CurUtil() { CurUtil = mWas; }

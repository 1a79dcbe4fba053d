// The record forms' windows together: the list of open ones by document,
// closing a form's own windows before it, and the stand-ins that log.
#include "recformwnd.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "applog.h"
#include "imctxrun.h"
#include "bug.h"
#include "choiclmgr.h"
#include "cpan.h"
#include "grtext.h"
#include "tablpnl.h"
#include "teinfo.h"
#include "dbfile.h"
#include "fld.h"
#include "fldchoiclst.h"
#include "fldvalfmcpan.h"
#include "fldvalrec.h"
#include "imdb.h"
#include "stddlg.h"
#include "te.h"
#include "watch.h"
#include "wnd.h"

namespace {
std::vector<cRecFormWnd *> gRecformwndWinOpen;

void Forget(cRecFormWnd *aWnd) {
  Watch_Drop(aWnd);
  gRecformwndWinOpen.erase(std::remove(gRecformwndWinOpen.begin(), gRecformwndWinOpen.end(), aWnd), gRecformwndWinOpen.end());
}

void RecformwndWin_Doc_Gone(void *, const void *aDB, uint32_t, int16_t) {
  RecForm_Close_Of_DB(static_cast<cDB *>(const_cast<void *>(aDB)));
}

void RecformwndWin_Rec_Gone(void *aWnd, const void *, uint32_t, int16_t) {
  auto *w = static_cast<cRecFormWnd *>(aWnd);
  w->mCancelled = true;
  AppLog_Line("record form closed with its record");
  Wnd_Close(w);
}

// The field a list form or the notepad edits is deleted or replaced: the
// window goes as by Cancel while the field still stands.
void RecformwndWin_Fld_Gone(void *aWnd, const void *, uint32_t, int16_t aEvt) {
  if (aEvt != WatchEvt_Gone) return;
  auto *w = static_cast<cRecFormWnd *>(aWnd);
  w->mCancelled = true;
  AppLog_Line("form window closed with its field");
  if (w->mShown && w->mHWnd) Wnd_Close(w);
  else w->Obj_Dispose();   // not on the screen (yet): nothing to close there
}

// A cell being edited opened with its value written out as its field
// showed it then: untouched, it shows the value as the field writes it
// now; what the user typed stays, to be entered as typed.
void RecformwndWin_Reload_Cell(cTablPnl *aGrid) {
  if (aGrid->mCur.mKind != TablCell_Text || !aGrid->mTE) return;
  const bool typed = !aGrid->Tabl_Reload_Cell_TE();
  int32_t v[2] = {aGrid->mCur.mLine, typed};
  AppLog_Line_Nums("form cell reloaded ", 2, v);
  cStr text;
  aGrid->mTE->TE_Get_Text(&text);
  std::string t;
  RecForm_ANSI(text, &t);
  AppLog_Line(("form cell text " + t).c_str());
}

// The windows a record form opened go first: they hold its record.
void Close_Owned_By(cRecFormWnd *aForm) {
  for (bool found = true; found;) {
    found = false;
    for (cRecFormWnd *w : gRecformwndWinOpen)
      if (w->mOwnerForm == aForm) {
        w->mCancelled = aForm->mCancelled;
        Wnd_Close(w);
        found = true;
        break;
      }
  }
}
}  // namespace

void cRecFormWnd::Obj_Dispose() {
  Forget(this);
  cUWnd::Obj_Dispose();
}

void cRecFormWnd::Wnd_Close_Cmd() {
  if (mAccept && !mAccept(this)) return;
  cUWnd::Wnd_Close_Cmd();
}

void cRecFormWnd::Wnd_Will_Close() {
  Forget(this);
  Close_Owned_By(this);
  if (mOnClose) mOnClose(this);
  mOnClose = nullptr;
  cUWnd::Wnd_Will_Close();
}

void cRecFormWnd::Wnd_On_Move() {
  cUWnd::Wnd_On_Move();
  RECT wr = {};
  if (!mHWnd || !GetWindowRect(mHWnd, &wr)) return;
  int32_t v[4] = {wr.left, wr.top, wr.right, wr.bottom};
  AppLog_Line_Nums("form window ", 4, v);
}

cRecFormWnd *RecForm_Create(int16_t aResID, cUtil *const *aUtils, int16_t aCount) {
  Pnl_Init();
  return static_cast<cRecFormWnd *>(UWnd_Create_Res(new cRecFormWnd, aResID, aUtils, aCount));
}

void RecForm_Register(cRecFormWnd *aWnd) {
  if (!aWnd || std::find(gRecformwndWinOpen.begin(), gRecformwndWinOpen.end(), aWnd) != gRecformwndWinOpen.end()) return;
  gRecformwndWinOpen.push_back(aWnd);
  if (aWnd->mDB) Watch_Add(aWnd, aWnd->mDB, 0, RecformwndWin_Doc_Gone);
}

void RecForm_Close_Of_DB(cDB *aDB) {
  for (bool found = true; found;) {
    found = false;
    for (cRecFormWnd *w : gRecformwndWinOpen)
      if (w->mDB == aDB && !w->mOwnerForm) {
        w->mCancelled = true;
        AppLog_Line("record form closed with its document");
        Wnd_Close(w);
        found = true;
        break;
      }
  }
}

void RecForm_Redraw_Of_DB(cDB *aDB) {
  int32_t n = 0;
  for (cRecFormWnd *w : gRecformwndWinOpen)
    if (aDB && w->mDB == aDB) {
      for (int16_t u = 1; u <= w->mNumUtils; ++u)
        if (auto *form = dynamic_cast<cFldValFmTabl *>(w->UWnd_Get_Util(u))) form->FldValFmTabl_Flds_Changed();
      for (int16_t u = 1; u <= w->mNumUtils; ++u)
        if (auto *grid = dynamic_cast<cTablPnl *>(w->UWnd_Get_Util(u))) RecformwndWin_Reload_Cell(grid);
      Wnd_Inval(w);
      ++n;
    }
  if (n) AppLog_Line_Nums("form windows drawn again ", 1, &n);
}

bool RecForm_Accept_Owned(cRecFormWnd *aForm) {
  const std::vector<cRecFormWnd *> open = gRecformwndWinOpen;   // a refusal's message runs the loop
  for (cRecFormWnd *w : open) {
    const bool still = std::find(gRecformwndWinOpen.begin(), gRecformwndWinOpen.end(), w) != gRecformwndWinOpen.end();
    if (!still || w->mOwnerForm != aForm || !w->mAccept || w->mAccept(w)) continue;
    if (std::find(gRecformwndWinOpen.begin(), gRecformwndWinOpen.end(), w) != gRecformwndWinOpen.end()) Wnd_Show_If(w);
    return false;
  }
  return true;
}

void RecForm_Watch_Rec(cRecFormWnd *aWnd, uint16_t aFileID, uint16_t aRecID, bool aOn) {
  cDBFile *file = aWnd && aWnd->mDB && aRecID ? aWnd->mDB->DB_Get_File(aFileID) : nullptr;
  if (!file) return;
  if (aOn) Watch_Add(aWnd, file, aRecID, RecformwndWin_Rec_Gone);
  else Watch_Drop_Target(aWnd, file, aRecID);
}

void RecForm_Watch_Fld(cRecFormWnd *aWnd, cFld *aFld) {
  if (!aWnd || !aFld) return;
  aWnd->mFld = aFld;
  Watch_Add(aWnd, aFld, 0, RecformwndWin_Fld_Gone);
}

cRecFormWnd *RecForm_Find_Fld_Wnd(cRecFormWnd *aForm, const cFld *aFld) {
  for (cRecFormWnd *w : gRecformwndWinOpen)
    if (aForm && aFld && w->mOwnerForm == aForm && w->mFld == aFld) return w;
  return nullptr;
}

int32_t RecForm_Count_Open() { return static_cast<int32_t>(gRecformwndWinOpen.size()); }

cRecFormWnd *RecForm_Last_Open() { return gRecformwndWinOpen.empty() ? nullptr : gRecformwndWinOpen.back(); }

void RecForm_Post_Close(cRecFormWnd *aWnd) {
  if (aWnd && aWnd->mHWnd) PostMessageW(aWnd->mHWnd, WM_CLOSE, 0, 0);
}

namespace {
FldValFmRptHooks gRptHooks = {nullptr, nullptr, nullptr, nullptr};
}  // namespace

void FldValFm_Install_Rpt_Hooks(const FldValFmRptHooks &aHooks) { gRptHooks = aHooks; }

void FldValFm_Rpt_Add_New_Rec(cObj *aDocWnd, uint16_t aRecID, bool aCancelled) {
  int32_t n[2] = {aRecID, aCancelled};
  AppLog_Line_Nums("report add line ", 2, n);
  if (aDocWnd && gRptHooks.mAdd_New_Rec) gRptHooks.mAdd_New_Rec(aDocWnd, aRecID, aCancelled);
}

void FldValFm_Rpt_Update_Single_Rec(cObj *aDocWnd, uint16_t aRecID, bool aRemoved) {
  int32_t n[2] = {aRecID, aRemoved};
  AppLog_Line_Nums("report update line ", 2, n);
  if (aDocWnd && gRptHooks.mUpdate_Single_Rec) gRptHooks.mUpdate_Single_Rec(aDocWnd, aRecID, aRemoved);
}

bool FldValFm_Rpt_Walk(cObj *aDocWnd, int32_t aOffset) {
  return aDocWnd && gRptHooks.mWalk && gRptHooks.mWalk(aDocWnd, aOffset);
}

bool FldValFm_Rpt_Has_Line(cObj *aDocWnd, int32_t aOffset) {
  return aDocWnd && gRptHooks.mHas_Line && gRptHooks.mHas_Line(aDocWnd, aOffset);
}

bool RecForm_Context_Menu(int16_t aMenuID, bool (*aOwn)(void *, int16_t, int16_t), void *aCtx) {
  IMCtxAt at;
  at.mOwn = aOwn;
  at.mOwnCtx = aCtx;
  return IMCtx_Show(aMenuID, at);
}

bool RecForm_Link_Menu(cLink *aLink, cDB *aDB, cFld *aFld) {
  IMCtxAt at;
  at.mLink = aLink;
  at.mDB = aDB;
  at.mLinkFld = aFld;
  return IMCtx_Show(IMCtx_HyperLink, at);
}

void RecForm_ANSI(const cStr &aText, std::string *aOut) {
  char buf[1024];
  aText.Str_To_ANSI(buf, sizeof buf);
  *aOut = buf;
}

void RecForm_Cell_Text(cTablPnl *aGrid, int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) {
  const char *data = nullptr;
  int32_t len = 0;
  aGrid->Tabl_Get_Cell_Data(aSector, aColumn, aLine, &data, &len);
  if (data && len == 1 && data[0] == ' ' && aSize > 0) {
    aOut[0] = 0;
    return;
  }
  aGrid->cTabl::Tabl_Get_Cell_Text(aSector, aColumn, aLine, aOut, aSize);
}

void RecForm_Offer_Choices(cTablPnl *aGrid, cFld *aFld, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (!aGrid->mTE || !aFld ||
      !Fld_New_ChoicLst(aFld, aGrid->mTE, aGrid->mWnd, aGrid->Tabl_Get_Cell_Rect(aSector, aColumn, aLine, false)))
    return;
  int32_t v[3] = {aFld->mFile ? aFld->mFile->mFileID : 0, aFld->mFldID, aFld->mChoicLMgr->mChLstType};
  AppLog_Line_Nums("cell choices ", 3, v);
}

// The document window and the roads that show, find and close it.
#include "imdocwnd.h"

#include "applog.h"
#include "ctrlpalmgr.h"
#include "dbmgr.h"
#include "imdb.h"
#include "imdoc.h"
#include "imdocview.h"
#include "imfactory.h"
#include "imsrpt.h"
#include "look3d.h"
#include "statbar.h"
#include "tbxinput.h"
#include "wnd.h"

namespace {
DocWndMakers gMakers = {nullptr, nullptr};

constexpr int16_t kEscape = 27;
constexpr int32_t kPalSet = 1;

// The report view: made by the report view layer when it comes; until then
// a report shows nothing and the window stays without a report view.
cUtil *IMSRE_New(cIMDB *, cIMSRpt *, const Rect &) { return nullptr; }
cUtil *IMSRpt_Get_Open_SRE(cIMSRpt *) { return nullptr; }
void IMSRpt_Remove_View(cIMSRpt *, cUtil *) {}
// The Generator, the action columns and the report's form come with their
// own work; a report shows its lines as stored.
void IMSRpt_Gen_IfNecessary(cIMSRpt *, int16_t, int16_t, int16_t) {}
void IMSRE_List_ActnCols(cUtil *) {}
void IMSRE_Set_GenFeatures(cUtil *) {}
void IMSRE_Defer_Redraw(cUtil *, bool) {}
void IMSRE_Show_Form(cUtil *, int32_t) {}

void Select_PalSet_1() {
  if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Select_PalSet(kPalSet);
}

cIMSRpt *Rpt_Of(cIMDB *aDB, uint16_t aRptID) {
  return aDB && aRptID ? dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aRptID)) : nullptr;
}

cIMSRpt *Cur_Rpt(cIMDocWnd *w) {
  cIMDB *db = w->DocWnd_DB();
  return db && db->mCurRptPos ? Rpt_Of(db, db->DB_Get_RptID_At_Pos(db->mCurRptPos)) : nullptr;
}

int32_t Rpt_Pos_Of(cIMDB *aDB, uint16_t aRptID) {
  for (int32_t pos = 1; aDB && aDB->DB_Get_RptID_At_Pos(pos); ++pos)
    if (aDB->DB_Get_RptID_At_Pos(pos) == aRptID) return pos;
  return 0;
}

void Remove_Owned(cIMDocWnd *w, cUtil **aUtil) {
  if (!*aUtil) return;
  w->UWnd_Remove_Util(*aUtil, true, true);
  *aUtil = nullptr;
}

void Log_View(const char *aWhat) { AppLog_Line(aWhat); }

void Log_Str(const char *aHead, const cStr &aText) {
  UniChar text[256];
  aText.Str_Copy_To_Wide(text, 255, true);
  AppLog_Line_W(aHead, text);
}

bool Esc_Key() {
  const MSG *m = Tbx_Message();
  return m && (m->message == WM_KEYDOWN || m->message == WM_CHAR) && m->wParam == kEscape;
}

bool Any_DocWnd(cWnd *aWnd, void *) { return dynamic_cast<cIMDocWnd *>(aWnd) != nullptr; }

// ---- the roads' window hooks ----
void Show_Doc(cIMDB *aDB) {
  Select_PalSet_1();
  cIMDocWnd *w = DocWnd_New(aDB);
  if (!w) return;
  Wnd_Create(w);
  DocWnd_Show_Cur_Rpt(w);
  Log_Str("document window: ", w->mTitle);
}

void Retitle(cDB *aDB) { DBWnd_Update_Titles(DocWnd_Kind, aDB); }

void Close_Wnd(cDB *aDB) {
  cIMDocWnd *w = DocWnd_Of_DB(aDB);
  if (!w) return;
  w->mDB = nullptr;
  if (w->mHWnd) Wnd_Close(w);
  else Disp_Obj(w);
}

void Bring_Front(cDB *aDB) {
  cIMDocWnd *w = DocWnd_Of_DB(aDB);
  if (w) Wnd_Create(w);
  AppLog_Line("document brought forward");
}
}  // namespace

// ---- the window ----

cIMDB *cIMDocWnd::DocWnd_DB() { return IMDB_Of(mDB); }

// The report view is its report's: it leaves the window before the window
// disposes what it owns.
void cIMDocWnd::Obj_Dispose() {
  if (mRptView) {
    UWnd_Remove_Util(mRptView, false, false);
    mRptView = nullptr;
  }
  mFormView = mFormEditor = mOverlay = nullptr;
  mDocView = nullptr;
  cDBWnd::Obj_Dispose();
}

void cIMDocWnd::Wnd_Close_Cmd() { DocWnd_Close(this); }

bool cIMDocWnd::Wnd_Draw_Offscreen() { return mOverlay ? false : cDBWnd::Wnd_Draw_Offscreen(); }

void cIMDocWnd::Wnd_Save_Pos() { cDBWnd::Wnd_Save_Pos(); }

void cIMDocWnd::Wnd_Place_Saved() {
  if (mRect.left == NilShort || mOpenMaximized) {
    mMaximized = 1;
    mRect = Rect{0, 0, 0, 0};
  }
  cDBWnd::Wnd_Place_Saved();
}

bool cIMDocWnd::Wnd_Do_KeyDown() {
  if (!CurUtil) {
    cUtil *u = mFormEditor ? mFormEditor : mOverlay;
    return u && u->Util_Do_KeyDown();
  }
  if (mFormView && mFormView->mShown && Esc_Key()) {
    DocWnd_Close_FormView(this, true, false);
    return true;
  }
  return cDBWnd::Wnd_Do_KeyDown();
}

bool cIMDocWnd::Wnd_Enable_PasteItem() {
  if (!CurUtil) {
    cUtil *u = mFormEditor ? mFormEditor : mOverlay;
    return u && u->Util_Enable_PasteItem();
  }
  return cDBWnd::Wnd_Enable_PasteItem();
}

bool cIMDocWnd::Wnd_Do_Paste() {
  if (!CurUtil) {
    cUtil *u = mFormEditor ? mFormEditor : mOverlay;
    return u && u->Util_Do_Paste();
  }
  return cDBWnd::Wnd_Do_Paste();
}

cIMDocWnd *DocWnd_New(cIMDB *aDB) {
  if (!aDB) return nullptr;
  // Opens maximised unless another document window is shown and the
  // active one is not maximised.
  const bool other = DocWnd_Count() > 0;
  const Rect nil = {NilShort, NilShort, NilShort, NilShort};
  auto *w = static_cast<cIMDocWnd *>(DBWnd_New(new cIMDocWnd, DocWnd_Kind, WndKind_Doc, DocWnd_Style, nil, 0, aDB));
  if (!w) return nullptr;
  w->mResID = DocWnd_ResID;
  w->mFlags |= UWndFlag_OwnsUtils | UWndFlag_Face3D | UWndFlag_EraseFace;
  w->mOpenMaximized = !other || Wnd_Is_MDIMaximized();
  return w;
}

bool DocWnd_Close(cIMDocWnd *aWnd) {
  if (!aWnd) return false;
  if (DocWnd_Close_Editors(aWnd, true)) return false;
  cDB *db = aWnd->mDB;
  if (!db) {
    Wnd_Close(aWnd);
    return true;
  }
  if (!Doc_Close(db)) {
    AppLog_Line("close refused");
    return false;
  }
  AppLog_Line("document closed");
  if (DocWnd_Count() == 0) {
    Select_PalSet_1();
    StatBar_Layout_Parts();
  }
  return true;
}

void DocWnd_Set_Port(cIMDocWnd *aWnd) {
  if (!aWnd || !aWnd->mHWnd) return;
  aWnd->Wnd_Set_Port();
  if (aWnd->mFlags & UWndFlag_Face3D) Look3D_Setup_CurPort((aWnd->mFlags & UWndFlag_EraseFace) != 0);
}

void DocWnd_Show_Cur_Rpt(cIMDocWnd *aWnd) {
  cIMDB *db = aWnd ? aWnd->DocWnd_DB() : nullptr;
  if (!db) return;
  const int16_t state = IMDB_Get_Content_State(db);
  if (state == 0) {
    if (!aWnd->mRptView) DocWnd_Show_Rpt(aWnd, db->DB_Get_RptID_At_Pos(db->mCurRptPos ? db->mCurRptPos : 1));
    return;
  }
  if (aWnd->mDocView) {
    aWnd->mDocView->DocView_Set_State(state);
    if (aWnd->mHWnd) {
      aWnd->Wnd_Set_Port();
      Wnd_Inval(aWnd);
    }
    return;
  }
  aWnd->mDocView = DocView_New(state, Steps_View_Rect(aWnd->Wnd_Get_ContentRect()));
  if (!aWnd->mDocView) return;
  aWnd->UWnd_Insert_Util(aWnd->mDocView, DocWnd_DocView_ResID, 0);
  aWnd->mDocView->Util_Layout();
  aWnd->mDocView->Util_Show(true);
  int32_t v[1] = {state};
  AppLog_Line_Nums("steps page ", 1, v);
}

void DocWnd_Show_Rpt(cIMDocWnd *aWnd, uint16_t aRptID) {
  cIMDB *db = aWnd ? aWnd->DocWnd_DB() : nullptr;
  cIMSRpt *rpt = Rpt_Of(db, aRptID);
  if (!rpt) return;
  DocWnd_Set_Port(aWnd);
  if (aWnd->mDocView) {
    aWnd->UWnd_Remove_Util(aWnd->mDocView, true, true);
    aWnd->mDocView = nullptr;
  }
  Remove_Owned(aWnd, &aWnd->mFormView);
  if (aWnd->mRptView) {
    aWnd->UWnd_Remove_Util(aWnd->mRptView, false, false);
    aWnd->mRptView = nullptr;
  }
  cUtil *view = IMSRpt_Get_Open_SRE(rpt);
  if (!view) view = IMSRE_New(db, rpt, Rect{0, 0, 0, 0});
  db->mCurRptPos = uint16_t(Rpt_Pos_Of(db, aRptID));
  if (!view) return;
  aWnd->mRptView = view;
  aWnd->UWnd_Insert_Util(view, DocWnd_RptView_ResID, 0);
  view->Util_Layout();
  IMSRE_List_ActnCols(view);
  IMSRE_Set_GenFeatures(view);
  DocWnd_Set_Port(aWnd);
  IMSRE_Defer_Redraw(view, true);
  if (rpt->FormShown) {
    rpt->FormShown = 0;
    IMSRE_Show_Form(view, rpt->FormID);
  }
  if (aWnd->mHWnd) aWnd->UWnd_Show_Utils();
  IMSRE_Defer_Redraw(view, false);
  IMSRpt_Gen_IfNecessary(rpt, 1, 2, 0);
  Log_Str("report shown: ", rpt->mName);
}

void DocWnd_Close_Rpt(cIMDocWnd *aWnd) {
  if (!aWnd) return;
  DocWnd_Close_FormView(aWnd, false, false);
  cIMSRpt *rpt = Cur_Rpt(aWnd);
  if (!rpt) return;
  DocWnd_Set_Port(aWnd);
  if (aWnd->mRptView) {
    aWnd->UWnd_Remove_Util(aWnd->mRptView, false, false);
    IMSRpt_Remove_View(rpt, aWnd->mRptView);
    Disp_Obj(aWnd->mRptView);
    aWnd->mRptView = nullptr;
  }
  aWnd->DocWnd_DB()->mCurRptPos = 0;
}

void DocWnd_Show_FormView(cIMDocWnd *aWnd, int32_t aFormID, uint16_t aRecID) {
  cIMSRpt *rpt = aWnd ? Cur_Rpt(aWnd) : nullptr;
  if (!rpt || !aWnd->mRptView || !gMakers.mFormView) return;
  if (aWnd->mFormView) DocWnd_Close_FormView(aWnd, false, true);
  rpt->FormID = aFormID;
  rpt->FormShown = 1;
  aWnd->mRptView->Util_Hide();
  aWnd->mFormView = gMakers.mFormView(aWnd, aFormID, aRecID);
  if (!aWnd->mFormView) return;
  aWnd->UWnd_Insert_Util(aWnd->mFormView, DocWnd_FormView_ResID, 0);
  aWnd->mFormView->Util_Show(true);
  Log_View("form view shown");
}

void DocWnd_Close_FormView(cIMDocWnd *aWnd, bool aReactivate, bool aKeepFlag) {
  if (!aWnd || !aWnd->mFormView || !CurUtil_Can_Leave()) return;
  if (aWnd->mFormEditor) DocWnd_Close_FormEditor(aWnd);
  Remove_Owned(aWnd, &aWnd->mFormView);
  if (cIMSRpt *rpt = Cur_Rpt(aWnd); rpt && !aKeepFlag) rpt->FormShown = 0;
  if (aReactivate && aWnd->mRptView) aWnd->mRptView->Util_Show(true);
  Log_View("form view closed");
}

void DocWnd_Open_FormEditor(cIMDocWnd *aWnd) {
  if (!aWnd || !aWnd->mFormView || !gMakers.mFormEditor || !CurUtil_Can_Leave()) return;
  aWnd->mFormEditor = gMakers.mFormEditor(aWnd, aWnd->mFormView);
  if (!aWnd->mFormEditor) return;
  aWnd->UWnd_Insert_Util(aWnd->mFormEditor, DocWnd_FormEditor_ResID, 0);
  aWnd->mFormView->Util_Hide();
  aWnd->mFormEditor->Util_Show(true);
  Log_View("form editor shown");
}

void DocWnd_Close_FormEditor(cIMDocWnd *aWnd) {
  if (!aWnd || !aWnd->mFormEditor) return;
  Remove_Owned(aWnd, &aWnd->mFormEditor);
  cIMSRpt *rpt = Cur_Rpt(aWnd);
  const int32_t form = rpt ? rpt->FormID : 0;
  if (aWnd->mFormView) DocWnd_Close_FormView(aWnd, false, false);
  if (aWnd->mRptView) IMSRE_Show_Form(aWnd->mRptView, form);
  Log_View("form editor closed");
}

void DocWnd_Show_Overlay(cIMDocWnd *aWnd, cUtil *aUtil) {
  if (!aWnd || !aUtil) return;
  if (aWnd->mOverlay) DocWnd_Close_Overlay(aWnd);
  aWnd->mOverlay = aUtil;
  aWnd->UWnd_Insert_Util(aUtil, DocWnd_Overlay_ResID, 0);
  if (aWnd->mFormView) aWnd->mFormView->Util_Hide();
  if (aWnd->mRptView) aWnd->mRptView->Util_Hide();
  if (aWnd->mDocView) aWnd->mDocView->Util_Hide();
  aUtil->Util_Show(true);
  Log_View("overlay shown");
}

void DocWnd_Close_Overlay(cIMDocWnd *aWnd) {
  if (!aWnd || !aWnd->mOverlay) return;
  Remove_Owned(aWnd, &aWnd->mOverlay);
  cUtil *back = aWnd->mFormView ? aWnd->mFormView : aWnd->mRptView ? aWnd->mRptView : aWnd->mDocView;
  if (back) back->Util_Show(true);
  Log_View("overlay closed");
}

bool DocWnd_Close_Editors(cIMDocWnd *aWnd, bool aCheck) {
  if (!aWnd) return false;
  if (aCheck && !CurUtil_Can_Leave()) return true;
  if (aWnd->mFormEditor) {
    DocWnd_Close_FormEditor(aWnd);
    return true;
  }
  if (aWnd->mOverlay) {
    DocWnd_Close_Overlay(aWnd);
    return true;
  }
  return false;
}

void DocWnd_Install_Makers(const DocWndMakers *aMakers) {
  gMakers = aMakers ? *aMakers : DocWndMakers{nullptr, nullptr};
}

// ---- the windows together ----

int32_t DocWnd_Count() {
  int32_t n = 0;
  while (DocWnd_Get(n + 1)) ++n;
  return n;
}

cIMDocWnd *DocWnd_Get(int32_t aIndex) {
  cWnd *w = nullptr;
  for (int32_t i = 0; i < aIndex; ++i) {
    w = Wnd_Enum_ThreadWnds(Wnd_AnyRef, WndVis_All, w, Any_DocWnd, nullptr);
    if (!w) return nullptr;
  }
  return static_cast<cIMDocWnd *>(w);
}

cIMDocWnd *DocWnd_Find_Front() { return DocWnd_Get(1); }

cIMDocWnd *DocWnd_Of_DB(cDB *aDB) {
  return aDB ? dynamic_cast<cIMDocWnd *>(DB_Find_Wnd(DocWnd_Kind, aDB, false)) : nullptr;
}

void DocWnd_Fill_Snapshot(IMMenuFront *aFront) {
  aFront->mCurDB = wDBMgr && wDBMgr->mCurDB;
  if (aFront->mModal) return;
  cIMDocWnd *w = DocWnd_Find_Front();
  if (!w) return;
  aFront->mFront = true;
  aFront->mDocWnd = true;
  aFront->mRptView = w->mRptView != nullptr;
  aFront->mFormView = w->mFormView != nullptr;
  aFront->mFormEditor = w->mFormEditor != nullptr;
  aFront->mOverlay = w->mOverlay != nullptr;
  aFront->mDocView = w->mDocView != nullptr;
  aFront->mDocHasFlds = IMDB_Get_Content_State(w->DocWnd_DB()) != Steps_State_NoFlds;
  aFront->mChildMax = Wnd_Is_MDIMaximized();
}

void DocWnd_Install() {
  IMApp_Register_Makers();
  if (!wDBMgr) DBMgr_Init(new cDBMgr, 0, 0);
  static const DocWndHooks hooks = {Show_Doc, Retitle, nullptr, Close_Wnd, Bring_Front};
  Doc_Install_Wnd(&hooks);
}

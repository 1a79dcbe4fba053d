// The document window and the roads that show, find and close it.
#include "imdocwnd.h"
#include "imdocwndinst.h"
#include "imdocwndmenus.h"
#include "findrephost.h"

#include "applog.h"
#include "ctrlpalmgr.h"
#include "applmenu.h"
#include "appl.h"
#include "dbfpkg.h"
#include "dbmgr.h"
#include "imctxwnd.h"
#include "menucmds.h"
#include "recformwnd.h"
#include "rectpt.h"
#include "rptsetupdlg.h"
#include "rptsetupgraphdlg.h"
#include "docmenus.h"
#include "formmgr.h"
#include "formview.h"
#include "menumgr.h"
#include "imbarview.h"
#include "imdb.h"
#include "imdoc.h"
#include "imdocview.h"
#include "imformview.h"
#include "impge.h"
#include "impalmgr.h"
#include "imfactory.h"
#include "imsrpt.h"
#include "imsre.h"
#include "imsrptgen.h"
#include "look3d.h"
#include "sre.h"
#include "statbar.h"
#include "tbxinput.h"
#include "watch.h"
#include "wnd.h"

namespace {
constexpr Rect kNilWindRect = {0x7FFF, 0, 0, 0};   // a report's window rectangle when it has none
constexpr int32_t kPalSet = 1;

// The report's open view of the framework's kind (the Generator's own
// lookup, IMSRpt_Get_Open_SRE, finds only the application's view).
cUtil *Open_SRE(cIMSRpt *aRpt) {
  for (int32_t i = 1; cSRptView *v = aRpt->SRpt_Get_SRE(i); ++i)
    if (cSRE *view = dynamic_cast<cSRE *>(v)) return view;
  return nullptr;
}

void Select_PalSet_1() {
  if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Select_PalSet(kPalSet);
}

cIMSRpt *Rpt_Of(cIMDB *aDB, uint16_t aRptID) {
  return aDB && aRptID ? dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aRptID)) : nullptr;
}

// The report a view shows, whichever report the document calls current.
cIMSRpt *View_Rpt(cUtil *aView) {
  auto *sre = dynamic_cast<cSRE *>(aView);
  return sre ? dynamic_cast<cIMSRpt *>(sre->Rpt) : nullptr;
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

// Every switch of the view is logged; the palette set follows it.
void Log_View(const char *aWhat) {
  AppLog_Line(aWhat);
  IMPalMgr_Follow(DocWnd_Find_Front());
}

void Log_Str(const char *aHead, const cStr &aText) {
  UniChar text[256];
  aText.Str_Copy_To_Wide(text, 255, true);
  AppLog_Line_W(aHead, text);
}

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

// The document goes: the window shown for it closes, and the report's view
// goes with its report.
void Close_Wnd(cDB *aDB) {
  cIMDocWnd *w = DocWnd_Of_DB(aDB);
  if (!w) return;
  if (cUtil *view = w->mRptView) {
    w->UWnd_Remove_Util(view, false, false);
    w->mRptView = nullptr;
    IMSRE_Remove(View_Rpt(view), view);
    Disp_Obj(view);
  }
  w->mDB = nullptr;
  if (w->mHWnd) Wnd_Close(w);
  else Disp_Obj(w);
}

void ImdocwndWin_Bring_Front(cDB *aDB) {
  cIMDocWnd *w = DocWnd_Of_DB(aDB);
  if (w) Wnd_Create(w);
  AppLog_Line("document brought forward");
}

bool Leave_Editors(cDB *aDB) {
  cIMDocWnd *w = DocWnd_Of_DB(aDB);
  if (!w || DocWnd_Leave_Editors(w)) return true;
  // The user sees the entry that was refused.
  if (w != DocWnd_Find_Front()) ImdocwndWin_Bring_Front(aDB);
  return false;
}

cFormView *Shown_FormView(cIMDocWnd *aWnd) {
  auto *view = aWnd ? dynamic_cast<cFormView *>(aWnd->mFormView) : nullptr;
  return view && view->mShown ? view : nullptr;
}

// ---- the window ----

// The shown report keeps the window's rectangle (nil while maximised) for
// the next time the document opens on it.
void ImdocwndWin_Save_Pos(cIMDocWnd *aWnd) {
  cIMSRpt *rpt = aWnd->mRptView ? Cur_Rpt(aWnd) : nullptr;
  if (!rpt) return;
  const Rect r = aWnd->mMaximized ? kNilWindRect : aWnd->mRect;
  if (Rect_Is_Equal(r, rpt->CurWindRect)) return;
  rpt->CurWindRect = r;
  if (DBFPkg *pkg = DB_Get_Pkg(aWnd->mDB)) pkg->FilePkg_Set_Changed(true);
}

cIMDocWnd *ImdocwndWin_New(cIMDB *aDB) {
  if (!aDB) return nullptr;
  // Opens maximised unless another document window is shown and the
  // active one is not maximised.
  const bool other = DocWnd_Count() > 0;
  Rect rect = {NilShort, NilShort, NilShort, NilShort};
  cIMSRpt *rpt = aDB->mCurRptPos ? Rpt_Of(aDB, aDB->DB_Get_RptID_At_Pos(aDB->mCurRptPos)) : nullptr;
  if (rpt && rpt->CurWindRect.left != kNilWindRect.left && !Rect_Is_Empty(rpt->CurWindRect)) rect = rpt->CurWindRect;
  auto *w = static_cast<cIMDocWnd *>(DBWnd_New(new cIMDocWnd, DocWnd_Kind, WndKind_Doc, DocWnd_Style, rect, 0, aDB));
  if (!w) return nullptr;
  w->mResID = DocWnd_ResID;
  w->mFlags |= UWndFlag_OwnsUtils | UWndFlag_Face3D | UWndFlag_EraseFace;
  w->mOpenMaximized = !other || Wnd_Is_MDIMaximized();
  return w;
}

bool ImdocwndWin_Close(cIMDocWnd *aWnd) {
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

void ImdocwndWin_Show_Cur_Rpt(cIMDocWnd *aWnd) {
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

void ImdocwndWin_Show_Rpt(cIMDocWnd *aWnd, uint16_t aRptID) {
  cIMDB *db = aWnd ? aWnd->DocWnd_DB() : nullptr;
  cIMSRpt *rpt = Rpt_Of(db, aRptID);
  if (!rpt) return;
  cIMSRpt *was = aWnd->mRptView ? View_Rpt(aWnd->mRptView) : nullptr;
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
  cUtil *view = Open_SRE(rpt);
  if (!view) view = IMSRE_New(db, rpt, Rect{0, 0, 0, 0}, DocWnd_RptView_ResID);
  db->mCurRptPos = uint16_t(Rpt_Pos_Of(db, aRptID));
  if (was && was != rpt) Watch_Tell(was, 0, WatchEvt_Hidden);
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
  IMSRpt_Gen_IfNecessary(rpt, 1, 2, false);
  Log_Str("report shown: ", rpt->mName);
  IMPalMgr_Follow(aWnd);
}

void ImdocwndWin_Close_Rpt(cIMDocWnd *aWnd) {
  if (!aWnd) return;
  if (!DocWnd_Close_FormView(aWnd, false)) {
    // No form view may stay over a view that is disposed.
    if (cFormView *shown = Shown_FormView(aWnd)) shown->CommitOnHide = 0;
    Remove_Owned(aWnd, &aWnd->mFormEditor);
    Remove_Owned(aWnd, &aWnd->mFormView);
    if (cIMSRpt *shownRpt = Cur_Rpt(aWnd)) shownRpt->FormShown = 0;
    AppLog_Line("form view dropped with its report");
  }
  cIMSRpt *rpt = aWnd->mRptView ? View_Rpt(aWnd->mRptView) : Cur_Rpt(aWnd);
  if (!rpt) return;
  DocWnd_Set_Port(aWnd);
  if (aWnd->mRptView) {
    aWnd->UWnd_Remove_Util(aWnd->mRptView, false, false);
    IMSRE_Remove(rpt, aWnd->mRptView);
    // Record forms opened from the view hold it; they let it go first.
    Watch_Tell(static_cast<cObj *>(aWnd->mRptView), 0, WatchEvt_Gone);
    Disp_Obj(aWnd->mRptView);
    aWnd->mRptView = nullptr;
  }
  aWnd->DocWnd_DB()->mCurRptPos = 0;
  Watch_Tell(rpt, 0, WatchEvt_Hidden);
}

bool ImdocwndWin_Show_FormView(cIMDocWnd *aWnd, int32_t aFormID, uint16_t aRecID, bool aNewRec) {
  cIMSRpt *rpt = aWnd ? Cur_Rpt(aWnd) : nullptr;
  if (!rpt || !aWnd->mRptView || !DocWnd_Makers().mFormView) return false;
  if (aWnd->mFormView && !DocWnd_Close_FormView(aWnd, false)) {
    AppLog_Line("form view kept: its entry was refused");
    return false;
  }
  rpt->FormID = aFormID;
  rpt->FormShown = 1;
  aWnd->mRptView->Util_Hide();
  aWnd->mFormView = DocWnd_Makers().mFormView(aWnd, aFormID, aRecID, aNewRec);
  if (!aWnd->mFormView) return false;
  aWnd->UWnd_Insert_Util(aWnd->mFormView, DocWnd_FormView_ResID, 0);
  aWnd->mFormView->Util_Show(true);
  Log_View("form view shown");
  return true;
}

bool ImdocwndWin_Can_Close_FormView(cIMDocWnd *aWnd) {
  if (!aWnd || !aWnd->mFormView) return true;
  // The form's own entry is asked too: the current utility may be a
  // dialog's (Organize Forms) while the form keeps its text.
  cFormView *shown = Shown_FormView(aWnd);
  return CurUtil_Can_Leave() && (!shown || shown == CurUtil || shown->Util_Can_Leave());
}

bool ImdocwndWin_Close_FormView(cIMDocWnd *aWnd, bool aReactivate) {
  if (!aWnd || !aWnd->mFormView) return true;
  if (!DocWnd_Can_Close_FormView(aWnd)) return false;
  if (aWnd->mFormEditor) DocWnd_Close_FormEditor(aWnd);
  Remove_Owned(aWnd, &aWnd->mFormView);
  // Printing, the menus and the next opening all read the flag: a report
  // shown again is no longer showing its form, whatever closed it.
  if (cIMSRpt *rpt = Cur_Rpt(aWnd)) rpt->FormShown = 0;
  if (aReactivate && aWnd->mRptView) aWnd->mRptView->Util_Show(true);
  Log_View("form view closed");
  return true;
}

bool ImdocwndWin_Commit_Form(cIMDocWnd *aWnd) {
  cFormView *view = Shown_FormView(aWnd);
  return !view || (view->Util_Can_Leave() && view->FormView_Commit_Rec());
}

void ImdocwndWin_Open_FormEditor(cIMDocWnd *aWnd) {
  if (!aWnd || !aWnd->mFormView || !DocWnd_Makers().mFormEditor || !CurUtil_Can_Leave()) return;
  // Hiding the form would drop an entry it refuses.
  if (cFormView *shown = Shown_FormView(aWnd); shown && shown != CurUtil && !shown->Util_Can_Leave()) return;
  aWnd->mFormEditor = DocWnd_Makers().mFormEditor(aWnd, aWnd->mFormView);
  if (!aWnd->mFormEditor) return;
  aWnd->UWnd_Insert_Util(aWnd->mFormEditor, DocWnd_FormEditor_ResID, 0);
  aWnd->mFormView->Util_Hide();
  aWnd->mFormEditor->Util_Show(true);
  Log_View("form editor shown");
}

void ImdocwndWin_Close_FormEditor(cIMDocWnd *aWnd) {
  if (!aWnd || !aWnd->mFormEditor) return;
  Remove_Owned(aWnd, &aWnd->mFormEditor);
  cIMSRpt *rpt = Cur_Rpt(aWnd);
  const int32_t form = rpt ? rpt->FormID : 0;
  if (aWnd->mFormView) DocWnd_Close_FormView(aWnd, false);
  if (aWnd->mRptView) IMSRE_Show_Form(aWnd->mRptView, form);
  Log_View("form editor closed");
}

void ImdocwndWin_Show_Overlay(cIMDocWnd *aWnd, cUtil *aUtil) {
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

void ImdocwndWin_Close_Overlay(cIMDocWnd *aWnd) {
  if (!aWnd || !aWnd->mOverlay) return;
  Remove_Owned(aWnd, &aWnd->mOverlay);
  cUtil *back = aWnd->mFormView ? aWnd->mFormView : aWnd->mRptView ? aWnd->mRptView : aWnd->mDocView;
  if (back) back->Util_Show(true);
  Log_View("overlay closed");
}

}  // namespace

void DocWnd_Fill_Snapshot(IMMenuFront *aFront) {
  aFront->mCurDB = wDBMgr && wDBMgr->mCurDB;
  // A form window in front is the front window, whatever document lies
  // behind it.
  if (FldValFm_Fill_Snapshot(aFront) || aFront->mModal) return;
  cIMDocWnd *w = DocWnd_Find_Front();
  if (!w) return;
  aFront->mFront = true;
  aFront->mDocWnd = true;
  aFront->mRptView = w->mRptView != nullptr;
  aFront->mFormView = w->mFormView != nullptr;
  aFront->mFormEditor = w->mFormEditor != nullptr;
  aFront->mOverlay = w->mOverlay != nullptr;
  // The preview of a form's page refuses the report's Page Options and
  // Header/Footer, as its print tab does.
  if (auto *pge = dynamic_cast<cIMPgE *>(w->mOverlay))
    aFront->mOverlayNoPageOpts = aFront->mOverlayNoHdrFtr = pge->PgE_Source_Kind() == 1;
  aFront->mDocView = w->mDocView != nullptr;
  aFront->mDocHasFlds = IMDB_Get_Content_State(w->DocWnd_DB()) != Steps_State_NoFlds;
  aFront->mChildMax = Wnd_Is_MDIMaximized();
  IMSRE_Fill_Snapshot(w->mRptView, aFront);
  IMFormView_Fill_Snapshot(w->mFormView, aFront);
  aFront->mFindText = FindRep_Has_Texts(&aFront->mReplaceText);
}

// ---- the Report and Form menus' lists ----

namespace {

HMENU Popup_Holding(HMENU aBar, uint16_t aCmd) {
  for (int i = 0, n = GetMenuItemCount(aBar); i < n; ++i) {
    HMENU sub = GetSubMenu(aBar, i);
    if (sub && GetMenuState(sub, aCmd, MF_BYCOMMAND) != UINT(-1)) return sub;
  }
  return nullptr;
}

// The list's menu object on the bar's pop-up; made anew when the bar changed.
cMenuObj *List_Obj(cMenuObj **aObj, HMENU aBar, uint16_t aFixedFirst, int32_t aListFirst) {
  HMENU pop = aBar ? Popup_Holding(aBar, aFixedFirst) : nullptr;
  if (*aObj && (*aObj)->mMenu != pop) {
    Disp_Obj(*aObj);
    *aObj = nullptr;
  }
  if (!*aObj && pop) {
    *aObj = MenuObj_Init_Menu(new cMenuObj, pop, uint16_t(aListFirst), uint16_t(aListFirst - 1));
    if (*aObj) (*aObj)->mSepFlag = 1;
  }
  return *aObj;
}
cMenuObj *gRptMenu = nullptr, *gFormMenu = nullptr;

UniChar *ImdocwndWin_Text_Of(const cStr &aStr, UniChar *aBuf, int32_t aCap) {
  aStr.Str_Copy_To_Wide(aBuf, aCap - 1, true);
  return aBuf;
}
}  // namespace

void IMDB_Fill_Rpt_Menu(cIMDB *aDB, cMenuObj *aMenu) {
  if (!aMenu) return;
  MenuMgr_Delete_AddedItems(aMenu);
  uint16_t lines[IMMenu_RptList_Max];
  const int32_t n = aDB ? IMDB_Get_Rpt_Menu_List(aDB, lines, IMMenu_RptList_Max) : 0;
  const uint16_t cur = aDB && aDB->mCurRptPos ? aDB->DB_Get_RptID_At_Pos(aDB->mCurRptPos) : 0;
  for (int32_t i = 0; i < n; ++i) {
    UniChar text[256];
    cDBRpt *rpt = lines[i] ? aDB->DB_Get_Rpt(lines[i]) : nullptr;
    MenuObj_Append_Item(aMenu, rpt ? ImdocwndWin_Text_Of(rpt->mName, text, 256) : nullptr, lines[i] && lines[i] == cur);
  }
  int32_t v[1] = {n};
  if (aDB) AppLog_Line_Nums("report list ", 1, v);
}

void IMDB_Fill_Form_Menu(cIMDB *aDB, cMenuObj *aMenu) {
  if (!aMenu) return;
  MenuMgr_Delete_AddedItems(aMenu);
  cFormMgr *mgr = aDB ? dynamic_cast<cFormMgr *>(aDB->mFormMgr) : nullptr;
  if (!mgr) return;
  uint32_t lines[IMMenu_FormList_Max];
  const int32_t n = IMDB_Get_Form_Menu_List(aDB, lines, IMMenu_FormList_Max);
  cIMDocWnd *w = DocWnd_Of_DB(aDB);
  cIMSRpt *rpt = w ? Cur_Rpt(w) : nullptr;
  for (int32_t i = 0; i < n; ++i) {
    UniChar text[256] = {0};
    if (lines[i]) {
      cStr name;
      mgr->FormMgr_Get_Name_At_Pos(mgr->FormMgr_Get_Pos(lines[i]), &name);
      ImdocwndWin_Text_Of(name, text, 256);
      if (!text[0]) text[0] = u' ', text[1] = 0;
    }
    MenuObj_Append_Item(aMenu, lines[i] ? text : nullptr,
                        lines[i] && rpt && rpt->FormShown && uint32_t(rpt->FormID) == lines[i]);
  }
}

void IMDB_Do_Rpt_Menu_Item(cIMDB *aDB, int32_t aItem) {
  cIMDocWnd *w = DocWnd_Find_Front();
  if (!aDB || !w || w->mDB != aDB || !CurUtil_Can_Leave()) return;
  const uint16_t id = IMDB_Rpt_Menu_Line(aDB, aItem);
  if (!id) return;
  DocWnd_Show_Rpt(w, id);
  IMDB_Update_CurDate_Now(aDB);
}

void IMDB_Do_Form_Menu_Item(cIMDB *aDB, int32_t aItem) {
  cIMDocWnd *w = DocWnd_Of_DB(aDB);
  cIMSRpt *rpt = w ? Cur_Rpt(w) : nullptr;
  const uint32_t id = IMDB_Form_Menu_Line(aDB, aItem);
  if (!rpt || !w->mRptView || !id) return;
  if (!CurUtil_Can_Leave()) return;
  if (rpt->FormShown && uint32_t(rpt->FormID) == id && w->mFormView) DocWnd_Close_FormView(w, true);
  // Through the report, so that the record shown is the selected line's,
  // or line 1 selected when none is.
  else IMSRE_Show_Form(w->mRptView, int32_t(id));
}

void DocWnd_Fill_Menus(HMENU aBar, bool aRpts, bool aForms) {
  cIMDocWnd *w = DocWnd_Find_Front();
  cIMDB *db = w ? w->DocWnd_DB() : nullptr;
  IMDB_Fill_Rpt_Menu(aRpts ? db : nullptr, List_Obj(&gRptMenu, aBar, MenuCmd_Report_New, IMMenu_RptList_First));
  IMDB_Fill_Form_Menu(aForms ? db : nullptr, List_Obj(&gFormMenu, aBar, MenuCmd_Form_New, IMMenu_FormList_First));
}

bool DocWnd_Do_List_Cmd(int16_t aCmd) {
  cIMDocWnd *w = DocWnd_Find_Front();
  if (const int32_t n = IMMenu_RptList_Item(aCmd)) {
    IMDB_Do_Rpt_Menu_Item(w ? w->DocWnd_DB() : nullptr, n);
    return true;
  }
  if (const int32_t n = IMMenu_FormList_Item(aCmd)) {
    IMDB_Do_Form_Menu_Item(w ? w->DocWnd_DB() : nullptr, n);
    return true;
  }
  return false;
}

void DocWnd_Install() {
  static const DocWndCalls calls = {
      ImdocwndWin_New,           ImdocwndWin_Close,          ImdocwndWin_Show_Rpt,          ImdocwndWin_Show_Cur_Rpt,
      ImdocwndWin_Close_Rpt,     ImdocwndWin_Show_FormView,  ImdocwndWin_Close_FormView,    ImdocwndWin_Can_Close_FormView,
      ImdocwndWin_Commit_Form,   ImdocwndWin_Open_FormEditor, ImdocwndWin_Close_FormEditor, ImdocwndWin_Show_Overlay,
      ImdocwndWin_Close_Overlay, IMApp_Use_Offscreen,        ImdocwndWin_Save_Pos};
  DocWnd_Install_Calls(&calls);
  IMApp_Register_Makers();
  if (!wDBMgr) DBMgr_Init(new cDBMgr, 0, 0);
  static const DocWndHooks hooks = {Show_Doc, Retitle, Leave_Editors, Close_Wnd, ImdocwndWin_Bring_Front};
  Doc_Install_Wnd(&hooks);
  IMSRE_Install_Col_Setup(RptSetup_Show_Col);   // a column's summary double-clicked
  IMBarView_Install();   // the report views' time bars
  RptSetupGraph_Install();   // Report Setup's Graph page
  IMCtx_Install_Windows();   // the context menus shown and run
}

// The application's form view and the Form menu's commands (imformview.h).
#include "imformview.h"

#include <windows.h>

#include <string>

#include "applenable.h"
#include "applists.h"
#include "applog.h"
#include "ctrlpalmgr.h"
#include "fldstuppnl.h"
#include "db.h"
#include "dbfpkg.h"
#include "formmgr.h"
#include "grport.h"
#include "imdb.h"
#include "imdocwnd.h"
#include "dbfile.h"
#include "imfld.h"
#include "imform.h"
#include "imsre.h"
#include "imsrpt.h"
#include "menucmds.h"
#include "msgbox.h"
#include "orgformsdlg.h"
#include "printform.h"
#include "printjob.h"
#include "printobjw.h"
#include "prstat.h"
#include "printformcpan.h"
#include "qorform.h"
#include "sre.h"
#include "tablectrl.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

IMFormViewPrintHooks gImformviewWinPrint;   // the program's, at start-up

constexpr int32_t kFormPalSet = 2;

// The context menu's items (list 3604): the Record sub-menu's, then the
// menu's own.
enum : int16_t { kCtxNewRec = 1, kCtxNextRec = 3, kCtxPrevRec = 4 };
// The commands that act on the shown form's record and field.
enum : int16_t { kCtxSetup = 3, kCtxEnter = 5, kCtxCancel = 6 };

void ImformviewWin_Log_Nums(const char *aHead, int32_t a, int32_t b = 0) {
  int32_t v[2] = {a, b};
  AppLog_Line_Nums(aHead, 2, v);
}

cSRE *Rpt_View(cIMDocWnd *aWnd) { return aWnd ? dynamic_cast<cSRE *>(aWnd->mRptView) : nullptr; }

cIMSRpt *ImformviewWin_Shown_Rpt(cIMDocWnd *aWnd) {
  cSRE *view = Rpt_View(aWnd);
  return view ? dynamic_cast<cIMSRpt *>(view->Rpt) : nullptr;
}

cFormMgr *Mgr_Of(cIMDocWnd *aWnd) {
  cIMDB *db = aWnd ? aWnd->DocWnd_DB() : nullptr;
  return db ? dynamic_cast<cFormMgr *>(db->mFormMgr) : nullptr;
}

int32_t Sel_Line(cIMDocWnd *aWnd) {
  cSRE *view = Rpt_View(aWnd);
  return view && view->SRE_Num_Sel() > 0 ? view->SRE_Get_Sel(1).LineNum : 0;
}

// The report's line of a record (0 when it is not listed).
int32_t ImformviewWin_Line_Of(cIMSRpt *aRpt, uint16_t aRecID) {
  for (int32_t line = 1; aRpt && aRecID && line <= aRpt->SRpt_Get_NumLines(); ++line)
    if (aRpt->SRpt_Get_RecID(line) == aRecID) return line;
  return 0;
}

// The front report and its selected line, for records stored through a form.
cIMSRpt *ImformviewWin_Front_Rpt(cDB *aDB, int32_t *aSelLine) {
  cIMDocWnd *w = DocWnd_Of_DB(aDB);
  *aSelLine = Sel_Line(w);
  return ImformviewWin_Shown_Rpt(w);
}

// The view sits in the document window's content beside the utilities the
// window keeps (none while the report is hidden).
Rect View_Rect(cIMDocWnd *aWnd) { return aWnd->mHWnd ? aWnd->Wnd_Get_ContentRect() : Rect{0, 0, 0, 0}; }

// The workspace palette's tab sets come with the palette's own work.
void Select_Form_PalSet() {
  if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_Select_PalSet(kFormPalSet);
}

void Show_Form(cIMDocWnd *aWnd, uint32_t aFormID) {
  if (aWnd && aFormID) DocWnd_Show_FormView(aWnd, int32_t(aFormID), 0);
}

// Form > Setup: the form editor over the shown form (when there is one).
void Setup_Cmd(cIMDocWnd *aWnd) {
  if (aWnd && aWnd->mFormView) DocWnd_Open_FormEditor(aWnd);
}

// An open Organize Forms dialog follows a change made from the Form menu;
// the log tells its lines and its chosen line.
void Org_After_Change(cFormMgr *aMgr, uint32_t aChosen) {
  OrgForms_After_Change(aMgr, aChosen);
  cOrgFormsPnlCPan *dlg = OrgForms_Open_Panel();
  if (dlg && dlg->FormMgr == aMgr && dlg->List)
    ImformviewWin_Log_Nums("organize forms follow ", dlg->List->mNumLines, dlg->OrgForms_Get_Pos());
}

void New_Cmd(cIMDocWnd *aWnd) {
  cFormMgr *mgr = Mgr_Of(aWnd);
  if (!mgr || !ImformviewWin_Shown_Rpt(aWnd)) return;
  const uint32_t chosen = OrgForms_Before_Change(mgr);
  const uint32_t id = mgr->FormMgr_New_Untitled();
  Org_After_Change(mgr, chosen);
  ImformviewWin_Log_Nums("form new ", int32_t(id), mgr->FormMgr_Get_NumForms());
  Show_Form(aWnd, id);
  Setup_Cmd(aWnd);
}

void Duplicate_Cmd(cIMDocWnd *aWnd) {
  cFormMgr *mgr = Mgr_Of(aWnd);
  cIMSRpt *rpt = ImformviewWin_Shown_Rpt(aWnd);
  if (!mgr || !rpt || !rpt->FormShown) return;
  const uint32_t chosen = OrgForms_Before_Change(mgr);
  const int32_t pos = mgr->FormMgr_Duplicate_At_Pos(mgr->FormMgr_Get_Pos(uint32_t(rpt->FormID)));
  Org_After_Change(mgr, chosen);
  if (!pos) return;
  ImformviewWin_Log_Nums("form duplicated ", int32_t(mgr->FormMgr_Get_FormID(pos)), pos);
  Show_Form(aWnd, mgr->FormMgr_Get_FormID(pos));
  Setup_Cmd(aWnd);
}

void Delete_Cmd(cIMDocWnd *aWnd) {
  cFormMgr *mgr = Mgr_Of(aWnd);
  cIMSRpt *rpt = ImformviewWin_Shown_Rpt(aWnd);
  if (!mgr || !rpt || !rpt->FormShown) return;
  const int32_t pos = mgr->FormMgr_Get_Pos(uint32_t(rpt->FormID));
  if (!pos) return;
  cStr name;
  mgr->FormMgr_Get_Name_At_Pos(pos, &name);
  if (Ask_Str_Res_Subst(0, Form_Delete_Ask, 1, &name)) return;
  DocWnd_Close_FormView(aWnd, true);
  if (aWnd->mFormView) return;   // the entry was refused: the form stays
  // An Organize Forms dialog left open keeps choosing and naming forms by
  // their lines, which the deletion moves.
  const uint32_t chosen = OrgForms_Before_Change(mgr);
  mgr->FormMgr_Delete_At_Pos(pos);
  Org_After_Change(mgr, chosen);
  ImformviewWin_Log_Nums("form deleted ", pos, mgr->FormMgr_Get_NumForms());
}

// Where a dialog's item lies on the screen, for the tests that click it.
void Log_Item_Place(cPnlCPan *aPanel, const char *aHead, int16_t aType, int16_t aNum) {
  const Rect r = aPanel->mWnd->Wnd_Local_To_Screen_Rect(aPanel->mItems.Item_Rect(aType, aNum));
  ImformviewWin_Log_Nums(aHead, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// File > Print while a form is shown: the Print Form dialog, then the view
// laid out again for the screen.
void Print_Cmd(cIMDocWnd *aWnd) {
  auto *view = dynamic_cast<cIMFormView *>(aWnd->mFormView);
  if (!view) return;
  auto *panel = new cPrintFormPnlCPan;
  cUWnd *dlg = PrintForm_Open(view, panel);
  if (!dlg) return;
  ImformviewWin_Log_Nums("print form counts ", panel->CurLine, panel->NumRecs);
  Log_Item_Place(panel, "print form all at ", CtlType_RButt, PrintFormRadio_All);
  Log_Item_Place(panel, "print form print at ", CtlType_Butt, PrintFormButt_Print);
  PrintForm_Finish(dlg, panel);
  ImformviewWin_Log_Nums("print form done ", view->Form ? int32_t(view->Form->mCurRecID) : 0);
  Form_Print_Refresh();
}

cObj *Front_SRE() {
  cIMDocWnd *w = DocWnd_Find_Front();
  return w ? w->mRptView : nullptr;
}

}  // namespace

// ---- the view ------------------------------------------------------------------------

void cIMFormView::Util_Show_Active(bool aOn) {
  if (aOn) Select_Form_PalSet();
  cFormView::Util_Show_Active(aOn);
}

void cIMFormView::FormView_Do_Context_Cmd(int16_t aItem, int16_t aSubMenu) {
  ImformviewWin_Log_Nums("form context ", aItem, aSubMenu);
  if (aSubMenu == 1) {
    if (aItem == kCtxNewRec) IMFormView_New_Rec();
    else if (aItem == kCtxNextRec) IMFormView_Move_Rec(1);
    else if (aItem == kCtxPrevRec) IMFormView_Move_Rec(-1);
    return;
  }
  if (aItem == kCtxSetup) Setup_Cmd(mDocWnd);
  else if (aItem == kCtxEnter) IMFormView_Close(this, true);
  else if (aItem == kCtxCancel) IMFormView_Close(this, false);
}

// A data object may be typed into when the database lets its field be
// edited, a table when the field of the cell's column may be.
bool cIMFormView::FormView_Can_Edit(bool aTellUser) {
  cDB *db = Form ? Form->QorForm_Get_DB() : nullptr;
  if (!db) return false;
  bool fldCtrl = false;
  cFld *f = Target_Fld(&fldCtrl);
  return !fldCtrl || (f && IMDB_Can_Edit_Fld(db, f, aTellUser));
}

cFld *cIMFormView::IMFormView_Cur_Fld() {
  bool fldCtrl = false;
  return Target_Fld(&fldCtrl);
}

// The field of the object being entered; aFldCtrl tells whether that
// object shows a field at all (a data object or a table).
cFld *cIMFormView::Target_Fld(bool *aFldCtrl) {
  *aFldCtrl = false;
  cDB *db = Form ? Form->QorForm_Get_DB() : nullptr;
  FormEditTarget t{};
  if (!db || !mEntry.FormEntry_Get(&t)) return nullptr;
  cFormCtrl *c = Form->QorForm_Get_Ctrl_At_Pos(t.Pos);
  uint16_t file = 0, fld = 0;
  if (auto *d = dynamic_cast<DBTextCtrl *>(c)) {
    file = d->FileID;
    fld = d->FldID;
  } else if (auto *tbl = dynamic_cast<cTableCtrl *>(c)) {
    file = tbl->FileID;
    fld = tbl->TableCtrl_Get_Col_FldID(t.Col);
  } else {
    return nullptr;
  }
  *aFldCtrl = true;
  return file && fld ? db->DB_Get_Fld(file, fld) : nullptr;
}

uint16_t cIMFormView::FormView_Line_RecID(int32_t aLine) {
  return mRpt && aLine >= 1 && aLine <= mRpt->SRpt_Get_NumLines() ? mRpt->SRpt_Get_RecID(aLine) : 0;
}

void cIMFormView::FormView_Report_Lines(int32_t *aNumLines, int32_t *aSelLine) {
  *aNumLines = mRpt ? mRpt->SRpt_Get_NumLines() : 0;
  *aSelLine = Form ? ImformviewWin_Line_Of(mRpt, Form->mCurRecID) : 0;
}

// The record shown before is committed while the form still names it: a
// commit that deletes it (emptied) takes its own line out of the report.
void cIMFormView::IMFormView_Show_Rec(uint16_t aRecID) {
  FormView_Set_CurRec(aRecID, true, true);
  if (auto *f = dynamic_cast<cIMForm *>(Form)) f->mShownRecID = aRecID;
  ImformviewWin_Log_Nums("form record ", aRecID, ImformviewWin_Line_Of(mRpt, aRecID));
}

// The log tells where the first data object lies on the screen, so that a
// test reaches it as a user would.
void cIMFormView::Util_Layout() {
  cFormView::Util_Layout();
  IMFormView_Log_Place();
}

void cIMFormView::Util_Draw_Content() {
  cFormView::Util_Draw_Content();
  IMFormView_Log_Place();
}

bool cIMFormView::Util_Context_Click(Pt aPt) {
  ImformviewWin_Log_Nums("form right-click ", aPt.x, aPt.y);
  return cFormView::Util_Context_Click(aPt);
}

void cIMFormView::IMFormView_Log_Place() {
  if (!Form || !mWnd || !mWnd->mHWnd) return;
  for (int32_t pos = 1; pos <= Form->QorForm_Get_NumCtrls(); ++pos) {
    cFormCtrl *c = Form->QorForm_Get_Ctrl_At_Pos(pos);
    if (!c || c->Ctrl_Get_Kind() != Ctrl_DBText) continue;
    const Rect r = c->Ctrl_Text_Rect();
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(mWnd->mHWnd, &p);
    if (p.x != mLoggedAt[0] || p.y != mLoggedAt[1]) ImformviewWin_Log_Nums("form field at ", p.x, p.y);
    mLoggedAt[0] = p.x;
    mLoggedAt[1] = p.y;
    return;
  }
}

void cIMFormView::FormView_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int32_t aRow) {
  ImformviewWin_Log_Nums("form value stored ", aFileID, aFldID);
  IMFormView_Value_Changed(aFileID, aFldID, aRow);
}

// A contact's subfield 1 is its full address, computed from the other
// subfields: the data objects that show it are drawn again.
void cIMFormView::IMFormView_Value_Changed(uint16_t aFileID, uint16_t aFldID, int32_t aRow) {
  cDB *db = Form ? Form->QorForm_Get_DB() : nullptr;
  if (db && aFileID != Form->QorForm_Get_BaseFileID()) {
    cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(db, aFileID);
    if (owner && owner->mFldType == IMFldType_Contact) {
      for (int32_t pos = 1; pos <= Form->QorForm_Get_NumCtrls(); ++pos) {
        auto *d = dynamic_cast<DBTextCtrl *>(Form->QorForm_Get_Ctrl_At_Pos(pos));
        if (d && d->FileID == aFileID && d->FldID == 1) Form_Inval_Rect(d->Ctrl_Get_Inval_Rect());
      }
    }
  }
  cFormView::FormView_Fld_Changed(aFileID, aFldID, aRow);
}

void cIMFormView::IMFormView_Flds_Changed() {
  if (!Form) return;
  bool fldCtrl = false;
  if (!Target_Fld(&fldCtrl) && fldCtrl) {
    Util_Leave();
    AppLog_Line("form entry dropped with its field");
  }
  if (!mShown || !mWnd) return;
  // An open entry holds its field's value as it was written out when it
  // opened: what it holds is stored and the entry closed, so that the
  // object shows the value as its field now writes it, not the old text
  // over the new.
  if (mTE && (mEntry.EditMode == FormEdit_Data || mEntry.EditMode == FormEdit_Cell) && Util_Can_Leave()) {
    Util_Leave();
    AppLog_Line("form entry closed after a field change");
  }
  FormView_Update_Layout(false);
  mWnd->Wnd_Set_Port();
  Wnd_Inval(mWnd);
  AppLog_Line("form view drawn again after a field change");
}

// Each record is its own job: on the printer, or onto metafile pages when
// asked for them.
bool cIMFormView::FormView_Print(bool aShowDialog) {
  if (!Form) return false;
  bool ok = false;
  if (IMFormView_Print_Metafiles(this, &ok)) return ok;
  return cFormView::FormView_Print(aShowDialog);
}

void Select_Rec_Line(cIMDocWnd *aWnd, uint16_t aRecID);

// The target is found before the commit, which may take the shown
// record's line away; the report's selection follows the form, so that
// the report and the Navigation panel go on from the form's record.
bool cIMFormView::IMFormView_Move_Rec(int32_t aDir) {
  if (!Form || !mRpt || !Util_Can_Leave()) return false;
  const int32_t line = ImformviewWin_Line_Of(mRpt, Form->mCurRecID) + aDir;
  const uint16_t rec = FormView_Line_RecID(line);
  if (!rec) return false;
  Util_Leave();
  if (!FormView_Commit_Rec()) return false;
  IMFormView_Show_Rec(rec);
  // Selecting in the hidden report must not take the keys from the form.
  cUtil *cur = CurUtil;
  Select_Rec_Line(mDocWnd, rec);
  CurUtil = cur;
  return true;
}

bool cIMFormView::IMFormView_New_Rec() {
  if (!Form || !Util_Can_Leave()) return false;
  Util_Leave();
  if (!FormView_Commit_Rec()) return false;
  // A blank record with the fields' default values; the form's own new
  // record is a copy of the one shown, which is Duplicate's, not New's.
  Form->QorForm_Set_CurRec(0, false);
  Form->mCurRecID = 0;
  if (auto *f = dynamic_cast<cIMForm *>(Form)) f->mShownRecID = 0;
  if (mShown && mWnd) {
    mWnd->Wnd_Set_Port();
    Form->QorForm_Inval_Data_Ctrls();
  }
  AppLog_Line("form new record");
  return true;
}

cUtil *IMFormView_Make(cIMDocWnd *aWnd, int32_t aFormID, uint16_t aRecID, bool aNewRec) {
  cFormMgr *mgr = Mgr_Of(aWnd);
  cQorForm *form = mgr ? mgr->FormMgr_Get_Form(uint32_t(aFormID)) : nullptr;
  cIMSRpt *rpt = ImformviewWin_Shown_Rpt(aWnd);
  if (!form || !rpt) return nullptr;
  auto *view = static_cast<cIMFormView *>(FormView_New(new cIMFormView, form, View_Rect(aWnd), IMFormView_ResID));
  if (!view) return nullptr;
  view->mDocWnd = aWnd;
  view->mRpt = rpt;
  uint16_t rec = aNewRec ? 0 : aRecID;
  if (!rec && !aNewRec) rec = view->FormView_Line_RecID(Sel_Line(aWnd));
  if (!rec && !aNewRec) rec = view->FormView_Line_RecID(1);
  if (auto *f = dynamic_cast<cIMForm *>(form)) f->mShownRecID = rec;
  form->QorForm_Set_CurRec(rec, false);
  ImformviewWin_Log_Nums("form view made ", aFormID, rec);
  return view;
}

// Back in the report, the record the form showed is the selected line,
// scrolled into view.
void Select_Rec_Line(cIMDocWnd *aWnd, uint16_t aRecID) {
  auto *view = dynamic_cast<cIMRptView *>(Rpt_View(aWnd));
  const int32_t line = ImformviewWin_Line_Of(ImformviewWin_Shown_Rpt(aWnd), aRecID);
  if (!view || line < 1) return;
  view->IMRptView_Clear_Sel();
  view->IMRptView_Add_Sel(IMSel_Lines, line, 0);
  view->IMRptView_Scroll_To(line, 0);
  ImformviewWin_Log_Nums("report line selected ", line, aRecID);
}

cIMFormView *IMFormView_Find_Shown() {
  cIMDocWnd *w = DocWnd_Find_Front();
  return w ? dynamic_cast<cIMFormView *>(w->mFormView) : nullptr;
}

void IMFormView_Close(cIMFormView *aView, bool aKeep) {
  cIMDocWnd *w = aView ? aView->mDocWnd : nullptr;
  if (!w || w->mFormView != aView) return;
  cQorForm *form = aView->Form;
  const uint16_t rec = form ? form->mCurRecID : 0;
  // Cancel drops the form's own entry unchecked: it need not be one that
  // could be stored, and asking about it would keep the form.
  if (!aKeep) aView->Util_Leave();
  aView->CommitOnHide = aKeep ? 1 : 0;
  DocWnd_Close_FormView(w, true);
  if (w->mFormView) {
    aView->CommitOnHide = 1;   // the entry was refused: the form stays as it was
    return;
  }
  // Cancelled entries go with the record buffer, read again from the file.
  if (!aKeep && form) form->QorForm_Set_CurRec(rec, false);
  Select_Rec_Line(w, rec);
  ImformviewWin_Log_Nums(aKeep ? "form entered " : "form cancelled ", rec);
}

void IMFormView_Install_Print(const IMFormViewPrintHooks &aHooks) { gImformviewWinPrint = aHooks; }

const IMFormViewPrintHooks &IMFormView_Get_Print() { return gImformviewWinPrint; }

bool IMFormView_Print_Metafiles(cIMFormView *aView, bool *aOk) {
  return gImformviewWinPrint.mMetafiles && gImformviewWinPrint.mMetafiles(aView, aOk);
}

void IMFormView_Install() {
  const DocWndMakers makers = {IMFormView_Make, nullptr};
  DocWnd_Install_Makers(&makers);
  IMForm_Set_Front_Rpt_Hook(ImformviewWin_Front_Rpt);
  IMFormMgr_Set_SRE_Hook(Front_SRE);
}

// ---- the Record menu and Field Setup over a shown form ----

namespace {
// The hidden report's own command on the shown form's record: its line
// selected in the report first. The form's entry is stored before.
void Rpt_Cmd_On_Rec(cIMFormView *aView, bool aDelete) {
  cIMDocWnd *w = aView->mDocWnd;
  cIMSRE *rptView = w ? IMSRE_Of(w->mRptView) : nullptr;
  if (!rptView || !CurUtil_Can_Leave() || !IMSRE_Commit_Form(rptView) || !aView->Form) return;
  const int32_t line = ImformviewWin_Line_Of(aView->mRpt, aView->Form->mCurRecID);
  if (line < 1) return;
  rptView->IMRptView_Leave(0);
  rptView->IMRptView_Add_Sel(IMSel_Lines, line, 0);
  if (aDelete) IMSRE_Delete_Recs(rptView);
  else IMSRE_New_Rec(rptView);
}

void Setup_Cur_Fld(cIMFormView *aView) {
  cFld *f = aView->IMFormView_Cur_Fld();
  cDB *db = aView->Form ? aView->Form->QorForm_Get_DB() : nullptr;
  if (!f || !db || !CurUtil_Can_Leave()) return;
  cUWnd *dlg = FldStup_Show(db, f, false);
  ImformviewWin_Log_Nums(dlg ? "field setup opened " : "field setup not opened ", f->mFile ? f->mFile->mFileID : 0, f->mFldID);
}
}  // namespace

bool IMFormView_Do_Cmd(int16_t aCmd) {
  if (aCmd != MenuCmd_File_FieldSetup && aCmd != MenuCmd_Record_New &&
      (aCmd < MenuCmd_Record_Duplicate || aCmd > MenuCmd_Record_Previous))
    return false;
  cIMFormView *view = IMFormView_Find_Shown();
  if (!view) return false;
  switch (aCmd) {
    case MenuCmd_File_FieldSetup: Setup_Cur_Fld(view); break;
    case MenuCmd_Record_New: view->IMFormView_New_Rec(); break;
    case MenuCmd_Record_Duplicate: Rpt_Cmd_On_Rec(view, false); break;
    case MenuCmd_Record_Delete: Rpt_Cmd_On_Rec(view, true); break;
    default: view->IMFormView_Move_Rec(aCmd == MenuCmd_Record_Next ? 1 : -1); break;
  }
  return true;
}

void IMFormView_Fill_Snapshot(cUtil *aView, IMMenuFront *aFront) {
  auto *view = dynamic_cast<cIMFormView *>(aView);
  if (!view || !view->Form) return;
  int32_t lines = 0, line = 0;
  view->FormView_Report_Lines(&lines, &line);
  aFront->mDispLines = lines;
  aFront->mSelLine = line;
  aFront->mSel = line >= 1;
  aFront->mSelEntries = line >= 1 ? 1 : 0;
  aFront->mRptShowsForm = true;
  aFront->mSelFld = view->IMFormView_Cur_Fld() != nullptr;
}

// ---- the Form menu --------------------------------------------------------------------

bool IMForm_Do_Cmd(int16_t aCmd) {
  if (aCmd < MenuCmd_Form_New || aCmd > MenuCmd_Form_Organize) {
    if (aCmd != MenuCmd_File_Print) return false;
    cIMDocWnd *w = DocWnd_Find_Front();
    if (!w || !w->mFormView) return false;
    // The typed entry goes into the record before the dialog counts it.
    if (CurUtil_Can_Leave()) {
      CurUtil_Leave();
      Print_Cmd(w);
    }
    return true;
  }
  cIMDocWnd *w = DocWnd_Find_Front();
  if (!w || !w->mRptView || !CurUtil_Can_Leave()) return true;
  switch (aCmd) {
    case MenuCmd_Form_New: New_Cmd(w); break;
    case MenuCmd_Form_Setup: Setup_Cmd(w); break;
    case MenuCmd_Form_Duplicate: Duplicate_Cmd(w); break;
    case MenuCmd_Form_Delete: Delete_Cmd(w); break;
    default: OrgForms_Open(w->DocWnd_DB()); break;
  }
  return true;
}

void Form_Print_Refresh() {
  cIMFormView *view = IMFormView_Find_Shown();
  if (!view) return;
  view->FormView_Update_Layout(true);
  if (view->mWnd) Wnd_Inval(view->mWnd);
}

// The printer set-up of the form's own print object: the front form view's
// form, else the form the front editor sets up.
bool Form_Page_Setup_Cmd() {
  cIMDocWnd *w = DocWnd_Find_Front();
  auto *view = w ? dynamic_cast<cFormView *>(w->mFormView) : nullptr;
  cQorForm *form = view ? view->Form : nullptr;
  if (!form || !form->mPrintObj) return false;
  const bool ok = PrintObj_Page_Setup(form->mPrintObj);
  ImformviewWin_Log_Nums("form page setup ", ok);
  if (!ok) return false;
  if (cDB *db = form->QorForm_Get_DB()) DB_Set_Changed(db, true);
  view->FormView_Update_Layout(true);
  if (w->mFormEditor) Wnd_Inval(w);
  else if (view->mWnd) Wnd_Inval(view->mWnd);
  return true;
}

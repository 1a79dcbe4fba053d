// The report editor view's commands: the forms of the selected record, the
// record selection's moves, Field Setup of the selected column, the Record
// menu and the Data commands on the front document and the start-up hooks
// (see imsre.h).
#include <algorithm>
#include <string>
#include <vector>

#include "alertpanel.h"
#include "applenable.h"
#include "dbfile.h"
#include "dbfpkg.h"
#include "applog.h"
#include "bug.h"
#include "choiclmgr.h"
#include "cpan.h"
#include "deffldscpan.h"
#include "fld.h"
#include "fldvalrec.h"
#include "fldvalfmcpan.h"
#include "flddef.h"
#include "fldstup.h"
#include "fldstuppnl.h"
#include "imdb.h"
#include "imdoc.h"
#include "imdocwnd.h"
#include "imsre.h"
#include "imsrerules.h"
#include "imsrpt.h"
#include "linkwin.h"
#include "menucmds.h"
#include "msgbox.h"
#include "recformwnd.h"
#include "statbar.h"
#include "sredraw.h"
#include "undocmd.h"
#include "uwnd.h"

namespace {
IMSREPalHooks gImsrecmdWinPal;   // the program's, at start-up

enum : int16_t { kDeleteRecsAsk = 3 };   // of DocAsk_List

// The front document window's report view. Under a form shown in its
// place only the report's own commands reach it (aUnderForm): the form
// answers for the record commands.
cIMSRE *ImsrecmdWin_Front_View(bool aUnderForm) {
  cIMDocWnd *w = DocWnd_Find_Front();
  if (!w || w->mFormEditor || w->mOverlay || (w->mFormView && !aUnderForm)) return nullptr;
  return IMSRE_Of(w->mRptView);
}

cObj *Doc_Wnd_Of(cIMSRE *aView) { return aView->mWnd; }

// The line a form asks for: the selection's first, or line 1 selected when
// nothing is; the field of a column or cell selection when none was given.
int32_t Form_Line(cIMSRE *aView, uint16_t *aFileID, uint16_t *aFldID) {
  int32_t line = 0, col = 0;
  if (!IMSRE_Get_Sel_LineCol(aView, &line, &col)) {
    if (aView->Rpt->SRpt_Get_NumLines() < 1) return 0;
    aView->IMRptView_Leave(0);
    aView->IMRptView_Add_Sel(IMSel_Lines, 1, 0);
    aView->IMRptView_Scroll_To(1, 0);
    return 1;
  }
  if ((*aFileID && *aFldID) || aView->SelType == IMSel_Lines) return line;
  if (aView->SelType == IMSel_Cell) {
    aView->IMRptView_Leave(0);
    aView->IMRptView_Add_Sel(IMSel_Lines2, line, col);
  } else if (aView->SelType != IMSel_Lines2) {
    aView->IMRptView_Leave(0);
    aView->IMRptView_Add_Sel(IMSel_Lines, line, 0);
    return line;
  }
  aView->SRE_Get_Col_FileFldID(col, aFileID, aFldID);
  return line;
}

// Each line of the form's grid: "form line L X Y S F I", the centre of its
// name on the screen, whether it is a special line, and its field.
void Log_Form_Lines(cRecFormWnd *aWnd) {
  for (int16_t u = 1; u <= aWnd->mNumUtils; ++u) {
    auto *g = dynamic_cast<cFldValFmTabl *>(aWnd->UWnd_Get_Util(u));
    for (int16_t l = 1; g && g->mRec && l <= g->mNumLines; ++l) {
      const Rect r = aWnd->Wnd_Local_To_Screen_Rect(g->Tabl_Get_Cell_Rect(1, 1, l, false));
      cFld *f = g->mRec->FldValRec_Get_Fld(g->FldValFmTabl_Tbl_Line(l));
      int32_t v[6] = {l, (r.left + r.right) / 2, (r.top + r.bottom) / 2, g->FldValFmTabl_Is_Special(l),
                      f && f->mFile ? f->mFile->mFileID : 0, f ? f->mFldID : 0};
      AppLog_Line_Nums("form line ", 6, v);
    }
  }
}

// Where a driver finds the buttons of the form just opened: "form button
// R N X,Y" for button N of panel R (250 Enter and Cancel, 252 the record
// buttons), at its centre on the screen, after "form window L T R B", the
// window's rectangle on the screen then; its lines follow.
void Log_Form_Buttons() {
  cRecFormWnd *w = RecForm_Last_Open();
  RECT wr = {};
  if (w && w->mHWnd && GetWindowRect(w->mHWnd, &wr)) {
    int32_t v[4] = {wr.left, wr.top, wr.right, wr.bottom};
    AppLog_Line_Nums("form window ", 4, v);
  }
  for (int16_t u = 1; w && u <= w->mNumUtils; ++u) {
    auto *p = dynamic_cast<cCPan *>(w->UWnd_Get_Util(u));
    for (int16_t n = 1; p && n <= p->mItems.Items_Count(CtlType_Butt); ++n) {
      const Rect r = w->Wnd_Local_To_Screen_Rect(p->mItems.Item_Rect(CtlType_Butt, n));
      int32_t v[4] = {w->UWnd_Get_ResID(u), n, (r.left + r.right) / 2, (r.top + r.bottom) / 2};
      AppLog_Line_Nums("form button ", 4, v);
    }
  }
  if (w) Log_Form_Lines(w);
}

void Log_Form(const char *aHead, int32_t aFormID, uint16_t aRecID) {
  int32_t v[2] = {aFormID, aRecID};
  AppLog_Line_Nums(aHead, 2, v);
}

// ---- the Generator's reach into the program ----

void Progress_Start(int16_t aItem, int32_t aMax) { StatBar_Show_Progress(0, 1020, aItem, aMax); }
void Progress_Step(int32_t aAt) { StatBar_Set_Progress(aAt); }
void Progress_End() { StatBar_End_Progress(); }
void ImsrecmdWin_Tell(int16_t aList, int16_t aItem) { Alert_Str_Res(0, aList, aItem); }
bool ImsrecmdWin_Ask(int16_t aList, int16_t aItem) { return !Ask_Str_Res(0, aList, aItem); }
// A tip without a definition shows nothing, as one the user turned off.
void ImsrecmdWin_Tip(int16_t aTip) {
  AppLog_Line(("tip " + std::to_string(aTip)).c_str());
  const bool on = Alert_Show_Res(aTip);
  AppLog_Line(("tip " + std::to_string(aTip) + " answered " + (on ? "1" : "0")).c_str());
}
bool Can_Leave_Util() { return CurUtil_Can_Leave(); }

// The record form's Next and Previous walk the lines of the report it was
// opened from.
bool Walk_From_Form(cObj *aView, int32_t aOffset) {
  cIMSRE *view = dynamic_cast<cIMSRE *>(aView);
  return view && IMSRE_Move_Sel_Rec(view, aOffset, IMSRE_FldValFm, true);
}

bool Form_Has_Line(cObj *aView, int32_t aOffset) {
  cIMSRE *view = dynamic_cast<cIMSRE *>(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt) return false;
  const int32_t cur = view->SRE_Num_Sel() > 0 ? view->SRE_Get_Sel(1).LineNum : 0;
  return IMSRE_Move_Target(cur, aOffset, rpt->SRpt_Get_NumLines()) != 0;
}

// A record the form stored: with the Generator on the report places it by
// its search and sort; with it off a new record is appended, a deleted one
// loses its line and a changed one is drawn again where it is.
void Form_Rec_Stored(cObj *aView, uint16_t aRecID, bool aRemoved) {
  cIMSRE *view = dynamic_cast<cIMSRE *>(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt || !aRecID) return;
  // A cell of the record open in the report shows what the form stored.
  if (!aRemoved) IMSRE_Redraw_Rec(view, nullptr, rpt->mBaseFileID, aRecID);
  if (!(rpt->GenFlags & GenOff)) {
    IMSRpt_Update_Single_Rec(rpt, view, aRecID, aRemoved);
    return;
  }
  const int32_t line = IMSRpt_Get_RecDisLNum(rpt, aRecID, 1);
  if (line == NilLong) {
    if (!aRemoved) IMSRpt_Add_New_Rec(rpt, view, aRecID, rpt->SRpt_Get_NumLines() + 1, false);
    return;
  }
  if (aRemoved) {
    // A cell left open on another line is stored first; refused, the line
    // waits for the next pass of the Generator.
    if (!IMRptView_Store_Leave(view, line)) {
      IMSRpt_Set_Dirty(rpt, true);
      return;
    }
    IMSRpt_Delete_Line(rpt, line);
  }
  // The form stored through a buffer of its own, which the column sums do
  // not follow: they count the line's new value, or no longer count it.
  rpt->SRpt_Regenerate_Sums(true);
  rpt->SRpt_Lines_Changed_From(line);
}
// A link redrawn while a press on it is tracked, for drivers.
void Log_Link_Drawn(cLink *, bool aPressed) {
  int32_t v[1] = {aPressed};
  AppLog_Line_Nums("link drawn pressed ", 1, v);
}
// A column summary as drawn, for drivers: "sum drawn COLID STAT TEXT".
void Log_Sum_Drawn(uint16_t aColID, int16_t aStat, const cStr &aText) {
  UniChar text[128];
  aText.Str_Copy_To_Wide(text, 127, true);
  const std::string head = "sum drawn " + std::to_string(aColID) + " " + std::to_string(aStat) + " ";
  AppLog_Line_W(head.c_str(), text);
}
}  // namespace

bool IMSRE_Commit_Form(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt || !rpt->FormShown) return view != nullptr;
  if (!DocWnd_Commit_Form(dynamic_cast<cIMDocWnd *>(Doc_Wnd_Of(view)))) return false;
  AppLog_Line("form view record committed");
  return true;
}

bool IMSRE_Show_Form(cUtil *aView, int32_t aFormID, bool aNew, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID) {
  cIMSRE *view = IMSRE_Of(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt || !CurUtil_Can_Leave() || !IMSRE_Commit_Form(view)) return false;
  const int32_t form = IMSRE_Resolve_FormID(rpt, aFormID);
  if (form == 0) {
    Bug_Str("Invalid FormID");
    return false;
  }
  if (!aNew && !aRecID) {
    const int32_t line = Form_Line(view, &aFileID, &aFldID);
    aRecID = line > 0 ? rpt->SRpt_Get_RecID(line) : 0;
  }
  if (aNew) {
    view->IMRptView_Leave(0);
    if (CurUtil_Can_Leave()) CurUtil_Leave();
  }
  Log_Form("report form ", form, aRecID);
  bool shown;
  if (form == IMSRE_FldValFm) {
    shown = FldValFm_Show(view, view, rpt->mDB, rpt->mBaseFileID, aRecID, aFileID, aFldID, false);
    if (shown) Log_Form_Buttons();
  } else {
    shown = DocWnd_Show_FormView(dynamic_cast<cIMDocWnd *>(Doc_Wnd_Of(view)), form, aRecID, aNew);
  }
  return shown;
}

bool IMSRE_Move_Sel_Rec(cUtil *aView, int32_t aOffset, int32_t aFormID, bool aFollow) {
  cIMSRE *view = IMSRE_Of(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt || !CurUtil_Can_Leave()) return false;
  aFollow = aFollow || rpt->FormShown;
  int32_t cur = 0, col = 1;
  if (view->SRE_Num_Sel() > 0) {
    const SelEntry e = view->SRE_Get_Sel(1);
    cur = e.LineNum;
    col = e.ColNum;
  }
  const int32_t target = IMSRE_Move_Target(cur, aOffset, rpt->SRpt_Get_NumLines());
  if (target == 0) return false;
  int16_t type = view->SelType ? view->SelType : int16_t(IMSel_Lines);
  if (type == IMSel_Cell) type = IMSel_Lines;
  if (type == IMSel_Lines) col = 0;
  const uint16_t rec = rpt->SRpt_Get_RecID(target);
  if (!IMSRE_Commit_Form(view)) return false;
  // Storing the form may have moved the record.
  const int32_t line = rec ? IMSRpt_Get_RecDisLNum(rpt, rec, 1) : target;
  if (line <= 0) return false;
  view->IMRptView_Leave(0);
  view->IMRptView_Add_Sel(type, line, col);
  view->IMRptView_Scroll_To(line, col);
  int32_t v[2] = {line, rec};
  AppLog_Line_Nums("report record selected ", 2, v);
  return !aFollow || IMSRE_Show_Form(view, aFormID);
}

bool IMSRE_New_Rec(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt || !CurUtil_Can_Leave() || !IMSRE_Commit_Form(view)) return false;
  uint16_t file = 0, fld = 0;
  const int32_t line = Form_Line(view, &file, &fld);
  const uint16_t rec = line > 0 ? rpt->SRpt_Get_RecID(line) : 0;
  if (!rec) return false;
  view->IMRptView_Leave(0);
  Log_Form("report duplicate ", IMSRE_FldValFm, rec);
  if (!FldValFm_Show(view, view, rpt->mDB, rpt->mBaseFileID, rec, 0, 0, true)) return false;
  Log_Form_Buttons();
  return true;
}

bool IMSRE_Delete_Recs(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt || view->SRE_Num_Sel() < 1) return false;
  if (Ask_Str_Res(0, DocAsk_List, kDeleteRecsAsk)) {
    AppLog_Line("delete records cancelled");
    return false;
  }
  if (auto *w = dynamic_cast<cIMDocWnd *>(Doc_Wnd_Of(view))) DocWnd_Close_FormView(w, true);
  std::vector<int32_t> lines;
  for (int32_t i = 1; i <= view->SRE_Num_Sel(); ++i) lines.push_back(view->SRE_Get_Sel(i).LineNum);
  view->IMRptView_Leave(0);
  return IMSRpt_Delete_Rec_Lines(rpt, view, lines) > 0;
}

void IMSRE_Do_Delete(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  if (!view || !view->Rpt) return;
  if (view->SelType == IMSel_Lines || view->SelType == IMSel_Lines2) IMSRE_Delete_Recs(view);
  DB_Set_Changed(view->Rpt->mDB, true);
}

bool IMSRE_Insert_Rec(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  Undo_Clear_Cmd();
  if (!rpt || (rpt->GenFlags & GenOff) == 0 || !CurUtil_Can_Leave()) return false;
  const int16_t t = view->SelType;
  if (t != IMSel_Lines && t != IMSel_Lines2 && t != IMSel_Cell) return false;
  int32_t last = 0;
  for (int32_t i = 1; i <= view->SRE_Num_Sel(); ++i) last = std::max(last, view->SRE_Get_Sel(i).LineNum);
  if (last < 1 || last > rpt->SRpt_Get_NumLines()) return false;
  view->IMRptView_Leave(0);
  const uint16_t rec = view->IMSRE_Insert_NewRec_Line(last + 1);
  if (!rec) return false;
  view->IMRptView_Add_Sel(IMSel_Lines, last + 1, 0);
  int32_t v[2] = {last + 1, rec};
  AppLog_Line_Nums("record inserted ", 2, v);
  view->IMSRE_Log_Line_Recs();
  return true;
}

void cIMSRE::Util_Draw_Active(bool aActive) {
  if (aActive && mWnd && mWnd->mActive && gImsrecmdWinPal.mReportShown) gImsrecmdWinPal.mReportShown();
  cSRE::Util_Draw_Active(aActive);
}

bool cIMSRE::Util_Do_EditCmd(int16_t aCmd) {
  const bool lines = SelType == IMSel_Lines || SelType == IMSel_Lines2;
  if (aCmd == MenuCmd_Edit_Delete && SelType == IMSel_Cols) return IMSRE_Delete_SelFld(this), true;
  if (aCmd == MenuCmd_Edit_Insert && (lines || SelType == IMSel_Cell)) return IMSRE_Insert_Rec(this), true;
  if (aCmd == MenuCmd_Edit_Insert && IMSRE_Insert_Other()) return true;
  if (lines && aCmd == MenuCmd_Edit_Delete) return IMSRE_Do_Delete(this), true;
  if (SelType == IMSel_Cell &&
      (aCmd == MenuCmd_Edit_Cut || aCmd == MenuCmd_Edit_Clear || aCmd == MenuCmd_Edit_Delete) &&
      !IMSRE_Can_Edit_SelCell(true))
    return true;
  return cSRE::Util_Do_EditCmd(aCmd);
}

namespace {
// The field of the single selected column or cell; null when the selection
// names none.
cFld *IMSRE_Get_SelFld(cIMSRE *aView) {
  if (!aView->Rpt || aView->SRE_Num_Sel() != 1) return nullptr;
  if (aView->SelType != IMSel_Cols && aView->SelType != IMSel_Cell && aView->SelType != IMSel_Lines2) return nullptr;
  uint16_t file = 0, fld = 0;
  aView->SRE_Get_Col_FileFldID(aView->SRE_Get_Sel(1).ColNum, &file, &fld);
  return file && fld ? aView->Rpt->mDB->DB_Get_Fld(file, fld) : nullptr;
}

// The Data commands act on selected lines, one cell, or columns; the menus
// offer them whatever the Generator, which the command asks to turn off.
bool IMSRE_Can_Hide_Rows(cIMSRE *aView) { return aView->SelType == IMSel_Lines && aView->SRE_Num_Sel() > 0; }
bool IMSRE_Can_Filter(cIMSRE *aView) { return aView->SelType == IMSel_Cell && aView->SRE_Num_Sel() == 1; }
bool IMSRE_Can_Sort(cIMSRE *aView) { return aView->SelType == IMSel_Cols && aView->SRE_Num_Sel() > 0; }

void Log_Fld(const char *aWhat, cFld *aFld) {
  int32_t v[2] = {aFld && aFld->mFile ? aFld->mFile->mFileID : 0, aFld ? aFld->mFldID : 0};
  AppLog_Line_Nums(aWhat, 2, v);
}
}  // namespace

ChoicLMgr *IMSRE_SelCell_Presets(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  cFld *f = view && view->SelType == IMSel_Cell ? IMSRE_Get_SelFld(view) : nullptr;
  return f && f->mChoicLMgr && ChoicLMgr_Num_Strs(f->mChoicLMgr) > 0 ? f->mChoicLMgr : nullptr;
}

bool IMSRE_Define_SelFld(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  if (!view || !view->Rpt || !CurUtil_Can_Leave()) return false;
  cFld *f = IMSRE_Get_SelFld(view);
  cUWnd *w = DefFlds_Show(view->Rpt->mDB, f);
  Log_Fld(w ? "define fields opened " : "define fields not opened ", f);
  return w != nullptr;
}

bool IMSRE_Define_SelFld_Calc(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  if (!view || !view->Rpt || !CurUtil_Can_Leave()) return false;
  cFld *f = IMSRE_Get_SelFld(view);
  if (!f || f->mFldType != FldType_Calculation) return IMSRE_Define_SelFld(aView);
  cUWnd *w = DefFlds_Show_Calc(view->Rpt->mDB, f);
  Log_Fld(w ? "define fields on the formula of " : "define fields not opened ", f);
  return w != nullptr;
}

// The field goes with its values from every record, so the user confirms
// it by its name first, as in Define Fields.
bool IMSRE_Delete_SelFld(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt || view->SelType != IMSel_Cols || !CurUtil_Can_Leave()) return false;
  cFld *f = IMSRE_Get_SelFld(view);
  if (!f || !f->mFile) return false;
  cDB *db = rpt->mDB;
  if (!FldStup_Ask(FldDef_Msg_List, FldDef_Msg_Delete_Ask, &f->mName)) return false;
  const uint16_t file = f->mFile->mFileID, fld = f->mFldID;
  Log_Fld("field deleted from the report view ", f);
  view->IMRptView_Leave(0);
  IMDB_Delete_Fld(db, rpt->mBaseFileID, file, fld);
  DB_Set_Changed(db, true);
  DefFlds_Show_Again(db);
  // the report loses the column and is generated again in its window
  FldStup_Refresh_DocWnd(db);
  return true;
}

bool IMSRE_Setup_SelFld(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  if (!view || !view->Rpt || !CurUtil_Can_Leave()) return false;
  cFld *f = IMSRE_Get_SelFld(view);
  if (!f) return false;
  cUWnd *w = FldStup_Show(view->Rpt->mDB, f, true);
  Log_Fld(w ? "field setup opened " : "field setup not opened ", f);
  return w != nullptr;
}

void IMSRE_Fill_Snapshot(cUtil *aView, IMMenuFront *aFront) {
  cIMSRE *view = IMSRE_Of(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt) return;
  aFront->mGenOff = rpt->GenFlags & GenOff;
  aFront->mMissingRecs = rpt->GenFlags & MissingRecs;
  aFront->mGenMode = rpt->GenMode;
  aFront->mRptShowsForm = rpt->FormShown;
  aFront->mDispLines = rpt->SRpt_Get_NumLines();
  // A form shown in the report's place answers for the selection.
  if (aFront->mFormView) return;
  int32_t col = 0;
  aFront->mSel = IMSRE_Get_Sel_LineCol(view, &aFront->mSelLine, &col);
  aFront->mSelEntries = view->SRE_Num_Sel();
  const int16_t t = view->SelType;
  aFront->mSelFld = aFront->mSelEntries == 1 && (t == IMSel_Cols || t == IMSel_Cell || t == IMSel_Lines2);
  // Delete and Insert act on records, and say so: Delete on selected
  // lines, Insert after selected lines while the Generator is off, or
  // after a cell's line (enabled while the Generator is off).
  const bool lines = t == IMSel_Lines || t == IMSel_Lines2;
  const bool any = aFront->mSelEntries > 0;
  if (lines && any) aFront->mEditItems[4] = true;
  if (t == IMSel_Cols && aFront->mSelFld) aFront->mEditItems[4] = true;   // Delete: the column's field
  if ((lines || t == IMSel_Cell) && any && aFront->mGenOff) aFront->mEditItems[5] = true;
  // Columns, scale lines and sums rows take Insert whatever the Generator.
  if (any && (t == IMSel_Cols || t == 2 || t == 3 || t == 4 || t == 11 || t == 12)) aFront->mEditItems[5] = true;
  aFront->mDeleteRecs = lines && any;
  aFront->mInsertRecs = any && (t == IMSel_Cell || (lines && aFront->mGenOff));
  aFront->mCanHide = IMSRE_Can_Hide_Rows(view);
  aFront->mCanFilter = IMSRE_Can_Filter(view);
  aFront->mCanSort = IMSRE_Can_Sort(view);
}

// The Data commands on the view's selection; the report asks to turn its
// Generator off first when it is on.
bool IMSRE_Do_Data_Cmd(cIMSRE *aView, int16_t aCmd) {
  cIMSRpt *rpt = aView->IMSRE_Rpt();
  if (!rpt) return false;
  bool done = false;
  if (aCmd <= MenuCmd_Data_HideUnsel) done = IMSRE_Hide_Rows(rpt, aView, aCmd == MenuCmd_Data_HideSel);
  else if (aCmd <= MenuCmd_Data_FilterExcl) done = IMSRE_Filter_By_Sel(rpt, aView, aCmd == MenuCmd_Data_FilterSel);
  else done = IMSRE_Sort_By_Sel_Cols(rpt, aView, aCmd == MenuCmd_Data_SortDown);
  if (done) DB_Set_Changed(rpt->mDB, true);
  int32_t v[2] = {aCmd, done};
  AppLog_Line_Nums("data command ", 2, v);
  if (done) aView->IMSRE_Log_Line_Recs();
  return done;
}

namespace {
// A cell's record is deleted as its line is.
void Do_Delete_Recs(cIMSRE *aView) {
  if (aView->SelType == IMSel_Cell) {
    const SelEntry e = aView->SRE_Get_Sel(1);
    aView->IMRptView_Leave(0);
    aView->IMRptView_Add_Sel(IMSel_Lines, e.LineNum, 0);
  }
  IMSRE_Do_Delete(aView);
}

void Do_Toggle_Generator(cIMSRE *aView) {
  cIMSRpt *rpt = aView->IMSRE_Rpt();
  if (!rpt || !CurUtil_Can_Leave()) return;
  const bool on = (rpt->GenFlags & GenOff) != 0;
  IMSRpt_Set_Generator(rpt, on);
  AppLog_Line(on ? "generator on" : "generator off");
}

void Do_Get_Waiting_Recs(cIMSRE *aView) {
  if (cIMSRpt *rpt = aView->IMSRE_Rpt(); rpt && CurUtil_Can_Leave()) IMSRpt_Run_Generator(rpt, aView);
}
}  // namespace

bool IMSRE_Do_Cmd(int16_t aCmd) {
  switch (aCmd) {
    case MenuCmd_File_FieldSetup:
    case MenuCmd_Record_New:
    case MenuCmd_Record_Edit:
    case MenuCmd_Record_Duplicate:
    case MenuCmd_Record_Delete:
    case MenuCmd_Record_Next:
    case MenuCmd_Record_Previous:
    case MenuCmd_Tools_Generator:
    case MenuCmd_Tools_Waiting:
    case MenuCmd_Data_HideSel:
    case MenuCmd_Data_HideUnsel:
    case MenuCmd_Data_FilterSel:
    case MenuCmd_Data_FilterExcl:
    case MenuCmd_Data_SortUp:
    case MenuCmd_Data_SortDown: break;
    default:
      return false;
  }
  cIMSRE *view = ImsrecmdWin_Front_View(aCmd == MenuCmd_Tools_Generator || aCmd == MenuCmd_Tools_Waiting);
  if (!view) return true;
  switch (aCmd) {
    case MenuCmd_File_FieldSetup: IMSRE_Setup_SelFld(view); break;
    case MenuCmd_Record_New: IMSRE_Show_Form(view, 0, true); break;
    case MenuCmd_Record_Edit: IMSRE_Show_Form(view, 0); break;
    case MenuCmd_Record_Duplicate: IMSRE_New_Rec(view); break;
    case MenuCmd_Record_Delete: Do_Delete_Recs(view); break;
    case MenuCmd_Tools_Generator: Do_Toggle_Generator(view); break;
    case MenuCmd_Data_HideSel:
    case MenuCmd_Data_HideUnsel:
    case MenuCmd_Data_FilterSel:
    case MenuCmd_Data_FilterExcl:
    case MenuCmd_Data_SortUp:
    case MenuCmd_Data_SortDown:
      if (CurUtil_Can_Leave()) IMSRE_Do_Data_Cmd(view, aCmd);
      break;
    case MenuCmd_Tools_Waiting: Do_Get_Waiting_Recs(view); break;
    default: IMSRE_Move_Sel_Rec(view, aCmd == MenuCmd_Record_Next ? 1 : -1, 0, false); break;
  }
  return true;
}

void IMSRE_Install(const IMSREPalHooks &aPal) {
  gImsrecmdWinPal = aPal;
  IMGenHooks h;
  h.mProgress_Start = Progress_Start;
  h.mProgress_Step = Progress_Step;
  h.mProgress_End = Progress_End;
  h.mTell = ImsrecmdWin_Tell;
  h.mAsk = ImsrecmdWin_Ask;
  h.mTip = ImsrecmdWin_Tip;
  h.mCan_Leave_Util = Can_Leave_Util;
  h.mVDate_Palettes = aPal.mVDate;
  IMSRpt_Install_GenHooks(h);
  FldValFm_Install_Rpt_Hooks(FldValFmRptHooks{Form_Rec_Stored, Form_Rec_Stored, Walk_From_Form, Form_Has_Line});
  Link_Win_Install();
  Link_Set_Drawn_Proc(Log_Link_Drawn);
  SRE_Set_ColSum_Drawn_Proc(Log_Sum_Drawn);
}

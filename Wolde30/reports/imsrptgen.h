// The Generator of the application's report: it fills the report's display
// lines (RecDisTbl, one RecID of the base file per line) and their heights
// from the database, with the records that match the report's search in the
// order of its sort, and keeps single lines up to date after a record was
// changed or made. With the Generator off the report keeps the user's list:
// a regeneration only drops deleted records and tells whether matching
// records are missing (the waiting records), which Run_Generator appends.
//
// Contract: the Generator reaches the windows only through the report's
// views (cIMRptView below; a view of the framework's kind is told layouts
// and redraws only) and reaches progress, the palettes, questions and tips
// only through the installed hooks (IMGenHooks), so it runs without a window.
// A report without an open view is never generated: it stays dirty until a
// view shows it. A view that refuses to end its editing stops a
// Generator-on regeneration before anything changed.
//
// Placement: a record goes where DBSort_Get_Insert_Pos would put it among
// the records placed before it in RecID order (records with equal keys
// therefore keep the order that rule gives, not the RecID order). Sorting
// by keys of the base file takes the keys once per record and reproduces
// that rule by counting, instead of asking the database at every probe.
#pragma once

#include <cstdint>
#include <vector>

#include "imsrpt.h"

// Selection types of a report view the Generator uses.
enum : int16_t { IMSel_None = 0, IMSel_Cols = 1, IMSel_Lines = 5, IMSel_Lines2 = 6, IMSel_Cell = 7 };

// What the Generator asks of a view that shows the report beyond the
// framework's interface. The report editor view implements it; tests use a
// fake. The defaults are those of a view without editing or selection.
class cLRBf;

class cIMRptView : public cSRptView {
 public:
  // Ends the editing (mode 0), asks whether it may end (1), or asks and
  // ends it (2); false when the view refuses. Ending also clears the
  // selection.
  virtual bool IMRptView_Leave(int16_t aMode) { return true; }
  // The record of the form shown beside the report is stored.
  virtual void IMRptView_Commit_Form() {}
  // The view shows the Generator's new state (handles, status).
  virtual void IMRptView_Update_GenState() {}
  // The height the cell at (display line, view column) needs; the default
  // lays it out as the framework's layout does with the installed measurer.
  virtual int16_t IMRptView_Cell_Hth(int32_t aLine, int32_t aViewCol);
  // Makes the view's window the port that text is measured in.
  virtual void IMRptView_Set_Port() {}
  // ---- selection ----
  virtual int16_t IMRptView_Get_SelType() { return IMSel_None; }
  virtual int32_t IMRptView_Num_Sel() { return 0; }
  // Entry i (1-based): its display line and view column.
  virtual bool IMRptView_Get_Sel(int32_t aIndex, int32_t *aLine, int32_t *aViewCol) { return false; }
  virtual void IMRptView_Clear_Sel() {}
  // Adds (line, view column) to the selection of the type.
  virtual void IMRptView_Add_Sel(int16_t aType, int32_t aLine, int32_t aViewCol) {}
  virtual int16_t IMRptView_Get_EditState() { return 0; }
  // Opens the cell for editing with the state and the text range.
  virtual void IMRptView_Edit_Cell(int32_t aLine, int32_t aViewCol, int16_t aState, int32_t aFrom,
                                   int32_t aTo) {}
  virtual void IMRptView_Scroll_To(int32_t aLine, int32_t aViewCol) {}
  virtual void IMRptView_Draw_Now() {}
  // The record of the form view beside the report, shown or closed.
  virtual bool IMRptView_Has_FormView() { return false; }
  virtual void IMRptView_Show_FormRec(uint16_t aRecID) {}
  virtual void IMRptView_Close_FormView() {}
  // A record of the file was stored through another buffer than aFrom (a
  // cell of another view, a record form): the view shows its new values.
  virtual void IMRptView_Redraw_Rec(const cLRBf *aFrom, uint16_t aFileID, uint16_t aRecID) {}
  // The document's current date changed and recalculated what follows it:
  // the cells of those fields are drawn again (the whole view by default).
  virtual void IMRptView_Inval_FileDate_Cells() { SRptView_Inval(1); }

  cSRpt *mGenRpt = nullptr;   // the report this view shows (not owned)
};

// The Generator's reach into the program: the status bar's progress (kind
// 0, string list 1020), the palettes' controls, questions and one-time
// tips. Unset hooks do nothing; an unset question answers no.
enum : int16_t {
  IMGen_Prog_Gen = 1, IMGen_Prog_LineHths, IMGen_Prog_Filter, IMGen_Prog_Sort, IMGen_Prog_Append,
};
struct IMGenHooks {
  void (*mProgress_Start)(int16_t aItem, int32_t aMax) = nullptr;
  void (*mProgress_Step)(int32_t aAt) = nullptr;
  void (*mProgress_End)() = nullptr;
  void (*mVDate_Palettes)() = nullptr;
  // A message of a string list with OK only, and a question: true on yes.
  void (*mTell)(int16_t aList, int16_t aItem) = nullptr;
  bool (*mAsk)(int16_t aList, int16_t aItem) = nullptr;
  void (*mTip)(int16_t aTip) = nullptr;
  // Whether the current utility may be left (data commands ask first).
  bool (*mCan_Leave_Util)() = nullptr;
};
void IMSRpt_Install_GenHooks(const IMGenHooks &aHooks);
const IMGenHooks &IMSRpt_Get_GenHooks();

// The report's views: the first open one that is the application's, and
// adding or removing one (the view remembers the report).
cIMRptView *IMSRpt_Get_Open_SRE(cIMSRpt *aRpt);
void IMSRpt_Add_View(cIMSRpt *aRpt, cIMRptView *aView);
void IMSRpt_Remove_View(cIMSRpt *aRpt, cIMRptView *aView);
// Every view ends its editing (0), is asked (1) or asked and ended (2);
// false at the first refusal.
bool IMSRpt_Leave_SREs(cIMSRpt *aRpt, int16_t aMode);
// The view's editing ends before a record's line changes: what was typed is
// stored (asked and ended), but a cell of line aGone, whose record was
// deleted, is only ended (its typing would bring the record back); false
// when the view refuses. No view: true.
bool IMRptView_Store_Leave(cIMRptView *aView, int32_t aGone);

// ---- regeneration ----
void IMSRpt_Set_Dirty(cIMSRpt *aRpt, bool aDirty);
void IMSRpt_Regenerate(cIMSRpt *aRpt);
void IMSRpt_Gen_IfNecessary(cIMSRpt *aRpt, int16_t aLayout, int16_t aRedraw, bool aForce);
void IMSRpt_Gen_Recs(cIMSRpt *aRpt);
int32_t IMSRpt_VDate_Deleted_Recs(cIMSRpt *aRpt);
// Mode 1 stops at the first missing record, 2 counts, 3 appends them.
int32_t IMSRpt_Append_Missing_Recs(cIMSRpt *aRpt, cIMRptView *aView, int16_t aMode);
void IMSRpt_Check_Missing_Recs(cIMSRpt *aRpt, bool aCount);
void IMSRpt_Run_Generator(cIMSRpt *aRpt, cIMRptView *aView);
void IMSRpt_Set_Generator(cIMSRpt *aRpt, bool aOn);
void IMSRpt_Set_GenMode(cIMSRpt *aRpt, int16_t aMode);
// Before a command that needs the Generator off: true when it is off or was
// switched off with the user's consent.
bool IMSRpt_Check_Generator_Off(cIMSRpt *aRpt);
bool IMSRpt_Rec_Matches(cIMSRpt *aRpt, uint16_t aRecID);

// ---- lines ----
void IMSRpt_Insert_Rec_Line(cIMSRpt *aRpt, int32_t aLine, uint16_t aRecID, int16_t aHth, bool aUpdate);
int16_t IMSRpt_Delete_Line(cIMSRpt *aRpt, int32_t aLine);
// The line a matching record goes to (inserted, its height computed); nil
// long when the record does not match.
int32_t IMSRpt_Place_Rec(cIMSRpt *aRpt, cIMRptView *aView, uint16_t aRecID, int32_t aOldLine, int16_t aHth);
// The display line of the RecID from aFirst on, or nil long.
int32_t IMSRpt_Get_RecDisLNum(cIMSRpt *aRpt, uint16_t aRecID, int32_t aFirst);
// The record's line after a change: the view's editing is stored and ended
// first; when the view refuses, nothing moves, the report is marked for
// generation and the answer is the record's present line (0 for none).
int32_t IMSRpt_Update_Single_Rec(cIMSRpt *aRpt, cIMRptView *aView, uint16_t aRecID, bool aRemoved);
// As IMSRpt_Update_Single_Rec for a record the caller knows is on none of
// the report's lines, without looking for one through them all.
int32_t IMSRpt_Place_New_Rec(cIMSRpt *aRpt, cIMRptView *aView, uint16_t aRecID);
void IMSRpt_Add_New_Rec(cIMSRpt *aRpt, cIMRptView *aView, uint16_t aRecID, int32_t aLine, bool aCancelled);
// Delete Records: the record of each line goes from the report and the
// database (lines without one are passed over, each line once), then the
// sums follow and the views are laid out from the first line; that line,
// or 0 when nothing was deleted.
int32_t IMSRpt_Delete_Rec_Lines(cIMSRpt *aRpt, cIMRptView *aView, std::vector<int32_t> aLines);
void IMSRpt_Regen_From_Line(cIMSRpt *aRpt, int32_t aLine);
// A line without a record gets a new record of the base file; its RecID.
uint16_t IMSRpt_Ensure_LineRec(cIMSRpt *aRpt, int32_t aLine);

// ---- line heights ----
// The display positions of the columns whose cells may need several text
// lines (all, or the one given when it is such a column); null when none.
cVLT *IMSRpt_Get_DynDataCols(cIMSRpt *aRpt, int32_t aPos);
void IMSRpt_Calc_Dflt_LineHth(cIMSRpt *aRpt, cIMRptView *aView);
int16_t IMSRpt_Calc_LineHth(cIMSRpt *aRpt, cIMRptView *aView, cVLT *aDynCols, int32_t aLine);
void IMSRpt_Gen_LineHths(cIMSRpt *aRpt, cIMRptView *aView);
int16_t IMSRpt_Gen_Line_LineHth(cIMSRpt *aRpt, cIMRptView *aView, int32_t aLine);
// While one lives, IMSRpt_Gen_Line_LineHth keeps the default line height and
// the dynamic columns found when it began instead of finding them again for
// every line: for runs that add many lines one by one and change no column,
// text style or field on the way (an import shown as it goes). Holds nest.
class IMSRpt_LineHth_Hold {
 public:
  IMSRpt_LineHth_Hold(cIMSRpt *aRpt, cIMRptView *aView);
  ~IMSRpt_LineHth_Hold();
  IMSRpt_LineHth_Hold(const IMSRpt_LineHth_Hold &) = delete;
  IMSRpt_LineHth_Hold &operator=(const IMSRpt_LineHth_Hold &) = delete;

 private:
  cIMSRpt *mRpt;
  bool mOuter;
};
void IMSRpt_Insert_LineHth(cIMSRpt *aRpt, int32_t aLine, int16_t aHth);
void IMSRpt_Delete_LineHth(cIMSRpt *aRpt, int32_t aLine);
// The height of the line's bars (0 without definitions or a record).
int16_t IMSRpt_Get_Line_BarRows_Hth(cIMSRpt *aRpt, int32_t aLine);

// ---- the Data commands (Generator off) ----
// The commands as the menus call them: false when the view's selection is
// not of the command's type or the Generator stays on. Hide Selected Rows
// and Hide Unselected Rows (lines), Filter By Selection and Filter
// Excluding Selection (one cell), Sort Ascending and Sort Descending
// (columns; a column whose field cannot be sorted abandons the command).
bool IMSRE_Hide_Rows(cIMSRpt *aRpt, cIMRptView *aView, bool aSelected);
bool IMSRE_Filter_By_Sel(cIMSRpt *aRpt, cIMRptView *aView, bool aKeep);
bool IMSRE_Sort_By_Sel_Cols(cIMSRpt *aRpt, cIMRptView *aView, bool aDescending);
void IMSRpt_Remove_Sel_Lines(cIMSRpt *aRpt, cIMRptView *aView);
void IMSRpt_Keep_Sel_Lines(cIMSRpt *aRpt, cIMRptView *aView);
// Keeps (aKeep) or hides the lines whose record has the value the record
// aRecID has in the field.
void IMSRpt_Selection_Search(cIMSRpt *aRpt, bool aKeep, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID);
// Re-sorts the present lines, each keeping its height: the last line is
// placed among lines 1 to i for i from 1 on, by the sort's insertion rule.
void IMSRpt_Sort_Lines(cIMSRpt *aRpt, DBSort *aSort);
void IMSRpt_Hide_Sel_Cols(cIMSRpt *aRpt, cIMRptView *aView, bool aUndo);

// ---- the selection kept across a generation ----
class cIMSelSave : public cObj {
 public:
  cIMSRpt *mRpt = nullptr;
  cIMRptView *mView = nullptr;
  int16_t mSelType = IMSel_None;
  cVLT *mRecIDs = nullptr;   // owned, u16
  int32_t mLine = 0;
  int32_t mViewCol = 0;
  int16_t mEditState = 0;
  void Obj_Dispose() override;
};
cIMSelSave *IMSelSave_New(cIMSRpt *aRpt, cIMRptView *aView);
void IMSelSave_Restore(cIMSelSave *aSave, bool aDispose);

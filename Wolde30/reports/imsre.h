// The application's report editor view cIMSRE: the framework's report view
// (cSRE) that is also the Generator's view of its report (cIMRptView), so
// the Generator's selection, editing, cell heights and state reach the
// window. It selects lines and cells on the lines the report offers (its
// records and the blank line after them), turns off the framework's
// editing features the Generator's state forbids, defers its redraw while
// its report waits for the Generator, opens the record form of the
// selected record and moves the record selection.
//
// Contract: IMSRE_New makes the view over a report and adds it to the
// report's views with IMSRpt_Add_View; IMSRE_Remove takes it out again
// (the owner calls it before disposing the view). The report's table holds
// the view's cIMRptView side, whose framework operations are the cSRE's.
// The IMSRE_ functions take the view as the document window keeps it (a
// cUtil) and do nothing for any other utility.
#pragma once

#include <cstdint>

#include "actncol.h"
#include "imsrptgen.h"
#include "sre.h"

class ChoicLMgr;
class cFld;
class cIMActnCol;
class cLink;
class cIMDB;
struct IMMenuFront;

class cIMSRE : public cSRE, public cIMRptView {
 public:
  cIMActnCol *ActnCol = nullptr;   // owned; the record handles
  uint8_t RedrawPending = 0;   // a redraw was asked for while the report waited for the Generator
  Pt mLoggedCell = {-1, -1};   // where the log last placed the first cell
  int32_t mHintCol = 0;   // the view column whose heading hint was set last
  int16_t mTipItem = 0;   // the handle whose tool tip was armed last
  int32_t mLaidLines = -1;   // the report's lines at the last layout (-1: none yet)
  int16_t mTitleHth = -1;   // the name's band as the last layout measured it (-1: not yet)
  uint16_t mRedrawRecID = 0;   // a record stored elsewhere whose line waits to be drawn
  uint32_t mEditFld = 0;   // FileID << 16 | FldID of the column the cell editor was opened on

  cIMSRpt *IMSRE_Rpt() const;

  // ---- the utility ----
  void Obj_Dispose() override;
  void Util_Draw_Content() override;
  // Taking the activation shows the report's palette set, whichever view
  // the set showed before (another window's print preview or form editor).
  void Util_Draw_Active(bool aActive) override;
  bool Util_Click(Pt aPt) override;
  bool Util_Context_Click(Pt aPt) override;
  bool Util_Set_Cursor(Pt aPt) override;
  // Over a column heading, with the help bubbles on, the bubble explains
  // the column's field: its type, a calculation's result and its owner.
  void SRE_Hover_Hook(const HitRec &aRec) override;
  bool Util_Do_KeyDown() override;
  // The Edit menu on record lines and cells (imsrecmd_win.cpp): Delete and
  // Insert act on records; a cell that may not be typed into refuses Cut,
  // Clear and Delete.
  bool Util_Do_EditCmd(int16_t aCmd) override;
  void SRE_Do_Click(Pt aPt, const HitRec &aRec) override;
  bool SRE_Hit_Lines(Pt aPt, HitRec *aRec, int32_t *aCursor) override;
  // A bar of the time-scale pane takes the press first.
  bool SRE_Hit_SchdlLines(Pt aPt, HitRec *aRec, int32_t *aCursor) override;
  void SRE_Layout(bool aInval, bool aBars) override;
  void IMSRE_Log_Places();
  void IMSRE_Log_First_Bar();
  // The log tells drivers when the line of a record stored elsewhere has
  // been drawn again (once per store).
  void IMSRE_Log_Redrawn_Rec();
  // A line made or removed without a redraw of the lines (a record stored
  // on the blank line) still moves the record handles and the status bar's
  // count: the handles from that line down are drawn again and the status
  // bar follows at once.
  void IMSRE_Lines_Counted();
  // The report's name stands above the heading.
  void SRE_Get_View_Rect(Rect *aOut) override;
  void IMSRE_Get_Title_Rect(Rect *aOut);
  // Measured once a layout on the window's own port (its fonts), so that
  // the lines laid out and the rectangles drawn agree.
  int16_t IMSRE_Title_Hth();
  void IMSRE_Draw_Title();
  bool IMSRE_Blank_Line_At(Pt aPt, int32_t *aLine, int32_t *aViewCol);
  void IMSRE_Click_NewLine(int32_t aLine, int32_t aViewCol);
  // An empty line at aLine with a new record; its RecID (0: none made).
  uint16_t IMSRE_Insert_NewRec_Line(int32_t aLine);
  int32_t SRE_Insert_Line(int32_t aPos) override;
  // The Move handle's drag (imsreline_win.cpp): with the Generator off the
  // record line aLine follows the mouse up or down and is put where it is
  // released over a record line. False when the drag was not started.
  bool IMSRE_Move_Rec_Line(Pt aPt, int32_t aLine);
  // The log lists the RecIDs of the first lines, for drivers: when the view
  // first counts its lines and after a move.
  void IMSRE_Log_Line_Recs();
  // ---- typing into cells (imsreedit_win.cpp) ----
  // Whether the field a column shows may be typed into (aTell: say why not).
  bool IMSRE_Can_Edit_Cell(int32_t aViewCol, bool aTell);
  bool IMSRE_Can_Edit_SelCell(bool aTell);
  bool SRE_Can_Change_Cell(int16_t aFlag) override;
  cTE *SRE_New_CellTE(int32_t aLine, int32_t aViewCol, int32_t aStart, int32_t aEnd) override;
  void IMSRE_VDate_Special_Values_On_Enter_CellTE();
  bool SRE_Enter_CellTE() override;
  // Every road's text reaches the record here: a field that may not be
  // typed into takes none (the user is told why).
  bool SRE_Store_Cell_Text(uint16_t aFileID, uint16_t aFldID, const cStr &aText) override;
  bool SRE_Save_LRBf() override;
  bool SRE_Can_Move_Sel_To(int16_t aSelType, int32_t aLine, int32_t aViewCol, int32_t aCellLine,
                           bool *aSkip) override;
  void SRE_Sel_Changed() override;
  bool SRE_Can_Hit_Cell(int16_t aSelType, int32_t aLine, int32_t aViewCol, int32_t aCellLine) override;
  // A line fitted to the text typed into it keeps room for its bars' rows
  // while the time scale shows.
  int16_t SRE_Adjust_LineHth(int16_t aHth) override;
  // A contact's card is one value, never a list: its cells offer no line
  // for a further card.
  int32_t SRE_Get_NumCellLines(int32_t aLine, int32_t aPos) override;

  // ---- double clicks and Insert beyond records (imsregesture_win.cpp) ----
  static constexpr int16_t kColSumSel = 13;   // the column summaries' selection
  // A line opens its record's form, a heading its field's Field Setup, a
  // column summary Report Setup on its column.
  void SRE_Cell_Double_Click(int32_t aLine, int32_t aViewCol) override;
  void SRE_TRptHdg_Double_Click(int32_t aLine, int32_t aViewCol) override;
  void SRE_Sel_Double_Click(int32_t aLine, int32_t aViewCol) override;
  // The field of a report column (below 1: the first selected column or
  // column summary); false, with 0s, when there is none.
  bool IMSRE_Setup_Col_Fld(int32_t aViewCol, uint16_t *aFileID, uint16_t *aFldID);
  // Insert on selected columns, scale lines or sums rows; false for a
  // selection Insert does not handle here.
  bool IMSRE_Insert_Other();

  // ---- the report's view: one set of operations for both sides ----
  bool SRptView_Is_Open() override { return cSRE::SRptView_Is_Open(); }
  void SRptView_Layout() override { cSRE::SRptView_Layout(); }
  void SRptView_Rebuild_Lines(int32_t aFromLine) override { cSRE::SRptView_Rebuild_Lines(aFromLine); }
  void SRptView_Inval(int16_t aRedrawCode) override { cSRE::SRptView_Inval(aRedrawCode); }
  void IMRptView_Inval_FileDate_Cells() override { SRE_Inval_FileDate_Cells(); }
  void SRptView_Lines_Changed_From(int32_t aLine) override { cSRE::SRptView_Lines_Changed_From(aLine); }
  void SRptView_Shift_ColOrigin(int32_t aDelta) override { cSRE::SRptView_Shift_ColOrigin(aDelta); }
  void SRptView_Master_Unloaded() override { cSRE::SRptView_Master_Unloaded(); }
  void SRptView_Redraw_Cells(int32_t aLine, int32_t aCellLine, uint16_t aFileID, uint16_t aFldID) override {
    cSRE::SRptView_Redraw_Cells(aLine, aCellLine, aFileID, aFldID);
  }
  int16_t SRptView_Get_PrintPage() override { return cSRE::SRptView_Get_PrintPage(); }
  int16_t SRptView_Get_NumPrintPages() override { return cSRE::SRptView_Get_NumPrintPages(); }

  // ---- hyperlink cells ----
  // The base file's Hyperlink field the column shows, or null.
  cFld *IMSRE_Link_Fld(int32_t aViewCol, uint16_t *aFileID, uint16_t *aFldID);
  // A copy of the link in the cell (the caller disposes it), or null.
  cLink *IMSRE_Cell_Link(int32_t aLine, int32_t aViewCol);
  // Stores a copy of aLink as the cell's link through a buffer on the line's
  // record, when the column's field may be typed into (else the user is told
  // why not); true once saved.
  bool IMSRE_Store_Cell_Link(int32_t aLine, int32_t aViewCol, cLink *aLink);
  void SRE_Draw_Cell(int16_t aGroup, int32_t aViewCol, int32_t aPos, int32_t aLine, const Rect &aCell,
                     const Rect &aClip) override;
  // The editor closing over a link cell has the cell drawn as a link again.
  void SRE_Close_Editor() override;
  void SRE_Draw_SchdlLine(int16_t aGroup, int32_t aLine, const Rect &aRect) override;
  bool SRE_Hot_Cell_Test(Pt aPt, int32_t aLine, int32_t aViewCol, int32_t *aCursor) override;
  void IMSRE_Track_Link(int32_t aLine, int32_t aViewCol);
  static Rect IMSRE_Link_Text_Rect(const Rect &aCell);

  // ---- the record handles' window side ----
  bool IMSRE_ActnCol_Active() const;
  // The open cell editor still stands in a column of the field it was
  // opened on (true without one).
  bool IMSRE_Edits_Its_Fld();
  void ActnHost_Track_Lines(Pt aPt, int32_t aLine) override;
  void ActnHost_Inval(const Rect &aRect) override { SRE_Inval_Rect(aRect); }
  void ActnHost_Set_Cursor(int32_t aCursor) override;
  // A handle's heading names it in the tool tip (string list 140).
  void ActnHost_Arm_Hint(int16_t aList, int16_t aItem, const Rect &aRect) override;
  bool ActnHost_Track_Press(Pt aPt, const Rect &aRect) override;

  // ---- the Generator's view ----
  bool IMRptView_Leave(int16_t aMode) override;
  void IMRptView_Commit_Form() override;
  void IMRptView_Update_GenState() override;
  int16_t IMRptView_Cell_Hth(int32_t aLine, int32_t aViewCol) override { return SRE_Get_CellHth(aLine, aViewCol); }
  void IMRptView_Set_Port() override { SRE_Port(); }
  int16_t IMRptView_Get_SelType() override { return SelType; }
  int32_t IMRptView_Num_Sel() override { return SRE_Num_Sel(); }
  bool IMRptView_Get_Sel(int32_t aIndex, int32_t *aLine, int32_t *aViewCol) override;
  void IMRptView_Clear_Sel() override;
  void IMRptView_Add_Sel(int16_t aType, int32_t aLine, int32_t aViewCol) override;
  void IMRptView_Edit_Cell(int32_t aLine, int32_t aViewCol, int16_t aState, int32_t aFrom, int32_t aTo) override;
  void IMRptView_Scroll_To(int32_t aLine, int32_t aViewCol) override;
  void IMRptView_Draw_Now() override;
  // A record stored elsewhere (another buffer than aFrom): a cell editor
  // open here on it reloads its record, and shows the stored value unless
  // the user has typed into it; the record's line is drawn again.
  void IMRptView_Redraw_Rec(const cLRBf *aFrom, uint16_t aFileID, uint16_t aRecID) override;
};

// Makes the view of a report for a window (not yet shown); null on failure.
cUtil *IMSRE_New(cIMDB *aDB, cIMSRpt *aRpt, const Rect &aRect, int16_t aResID);
// Takes a view out of its report's views.
void IMSRE_Remove(cIMSRpt *aRpt, cUtil *aView);
cIMSRE *IMSRE_Of(cUtil *aView);

// The action columns the view shows, and the feature bits and handles that
// follow the Generator's state.
void IMSRE_List_ActnCols(cUtil *aView);
void IMSRE_Set_GenFeatures(cUtil *aView);
void IMSRE_Update_GenState(cUtil *aView);
// With aCheck and the report waiting for the Generator, the redraw waits;
// otherwise a waiting redraw is done.
void IMSRE_Defer_Redraw(cUtil *aView, bool aCheck);

// The first selected line and column of a line or cell selection; false
// (and 0, 0) for any other.
bool IMSRE_Get_Sel_LineCol(cUtil *aView, int32_t *aLine, int32_t *aViewCol);
bool IMSRE_Line_Selectable(cUtil *aView, int32_t aLine);

// Opens a form for a record: the form aFormID (0: the report's form, -1:
// the field value form), a new record or the given one (0: the selected
// line's, line 1 when nothing is selected), with the focus on a field when
// given. False when the current utility stays or nothing can be shown.
bool IMSRE_Show_Form(cUtil *aView, int32_t aFormID, bool aNew = false, uint16_t aFileID = 0, uint16_t aFldID = 0,
                     uint16_t aRecID = 0);
// Stores the record of the form shown beside the report; false when it
// refuses.
bool IMSRE_Commit_Form(cUtil *aView);
// Moves the record selection by aOffset lines (NilLong: the first, MaxLong:
// the last); with aFollow the form aFormID opens on the record reached.
bool IMSRE_Move_Sel_Rec(cUtil *aView, int32_t aOffset, int32_t aFormID, bool aFollow);
// Duplicate: the selected record's form opens on a copy of it.
bool IMSRE_New_Rec(cUtil *aView);
// Delete: after the user's consent the selected lines' records go, each
// once. Do_Delete is the command with a line selection.
bool IMSRE_Delete_Recs(cUtil *aView);
void IMSRE_Do_Delete(cUtil *aView);
// Insert: with the Generator off a line with a new record after the last
// selected line (of a line or cell selection); nothing with it on.
bool IMSRE_Insert_Rec(cUtil *aView);
// A record of the file was stored through another buffer than aFrom (null:
// a record form): see cIMSRE::IMRptView_Redraw_Rec.
void IMSRE_Redraw_Rec(cUtil *aView, const cLRBf *aFrom, uint16_t aFileID, uint16_t aRecID);
// Field Setup for the field of the single selected column or cell.
bool IMSRE_Setup_SelFld(cUtil *aView);
// Report Setup on its Layout page with the column's field selected (see
// cIMSRE::IMSRE_Setup_Col_Fld); null when the current utility stays.
class cUWnd;
cUWnd *IMSRE_Show_Setup_Col(cUtil *aView, int32_t aViewCol);
// How Report Setup opens on a column's field, installed by the program when
// it starts (Report Setup sits above the report); without it the double
// click opens nothing.
using IMSREColSetupFn = cUWnd *(*)(cIMDB *aDB, cIMSRpt *aRpt, uint16_t aFileID, uint16_t aFldID);
void IMSRE_Install_Col_Setup(IMSREColSetupFn aOpen);
// The Define Fields window on that field (without one when the selection
// names no field).
bool IMSRE_Define_SelFld(cUtil *aView);
// Define Fields with the formula of the selected calculated column open
// (Define Fields alone for any other field).
bool IMSRE_Define_SelFld_Calc(cUtil *aView);
// Edit > Delete on one selected column: its field leaves the document
// with its values, once the user confirms; the report is shown again.
bool IMSRE_Delete_SelFld(cUtil *aView);
// The presets of the selected cell's field; null when it has none.
ChoicLMgr *IMSRE_SelCell_Presets(cUtil *aView);

// The Record menu's commands, Field Setup, the Generator's switch, Get
// Waiting Records and the Data commands (746-751, 508, 753, 754, 772-777)
// on the front document's view; false for any other command.
bool IMSRE_Do_Cmd(int16_t aCmd);
// What the menus' enabling needs of the view: its selection, lines, form
// and Generator state.
void IMSRE_Fill_Snapshot(cUtil *aView, IMMenuFront *aFront);
// What the report views ask of the palettes above them: their tabs brought
// up to date after a generation, and the report's palette set when a report
// view becomes the active one. Either may be null.
struct IMSREPalHooks {
  void (*mVDate)() = nullptr;
  void (*mReportShown)() = nullptr;
};
// Start-up: the Generator's hooks into the program, the palettes' and the
// record forms' walk along the report's lines.
void IMSRE_Install(const IMSREPalHooks &aPal);

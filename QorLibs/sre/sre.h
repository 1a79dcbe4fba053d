// The report editor view cSRE: the utility that shows one report in a
// utility window, with its two pixel scroll bars, its frame and size-box
// corner, the selection's highlight while it has the keyboard focus, the
// hit test's cursor over the mouse, wheel and bar scrolling, and the
// invalidations through which the report and the view ask for repainting.
// The layout, hit testing, scroll walks and selection table are the
// portable ones below (cSRELayout, cSREHit, cSRESel); drawing is cSREDraw's.
//
// Contract: SRpt_New_SRE allocates a view, SRE_New finishes it as a
// utility, keeps the database and attaches the report (null, the object
// disposed, when the utility cannot be finished). The owner puts the view
// into its window (UWnd_Insert_Util, Util_Set_Wnd); showing the window makes
// the bars and lays the view out into the window's content rectangle; every
// resize lays it out again. The owner removes the view from the report
// (SRpt_Remove_SRE) before disposing it. While the view is not shown,
// scrolling and invalidation do nothing; a scroll bar that cannot be made
// stays missing and is skipped. A cell is edited in a cell editor (cCellTE)
// over it, its text stored through the view's record buffer (LRBf) when the
// editor is left; a refused value keeps the editor open with its text
// selected, and every gesture that would leave it does nothing meanwhile.
// The view gives its window the report's font map.
#pragma once

#include "actncol.h"
#include "sredraw.h"
#include "srenav.h"
#include "timepersum.h"
#include "util.h"

class cDB;
class cFld;
class cSRE;
class cSRE_SBar;
class cSRptLRBf;
class cStr;

// The utility kind of report views (the debug menu finds the front one).
constexpr int16_t SRE_UtilKind = 6;

// Frame and bar sizes: a scroll bar takes at least this many pixels.
constexpr int16_t SRE_Min_SBar_Wth = 17;

class cSRE : public cUtil, public cSREDraw, public cSRENavHost, public cSumsHost, public cActnColHost {
 public:
  cDB *DB = nullptr;                 // not owned
  cSRptLRBf *LRBf = nullptr;         // owned; the edited cell's record
  cSRE_SBar *VSBar = nullptr;        // owned; made when first shown
  cSRE_SBar *HSBar = nullptr;        // owned
  int32_t LRBfLine = 0;
  uint8_t CellDirty = 0;
  // The cursor the last mouse-over set (0: none), for a caller's log.
  int32_t LastCursor = 0;
  // The last click's hit kind (0: none), for a caller's log.
  int16_t LastClickKind = 0;

  // ---- the utility's slots ----
  void Obj_Init() override;
  void Obj_Dispose() override;
  void Util_Set_Wnd(cUWnd *aWnd) override;
  void Util_Show_Active(bool aActive) override { SRE_Set_Sel_Focus(aActive); }
  bool Util_Is_Focused() override { return SelType > 0; }
  void Util_Leave() override;
  void Util_Redraw_Focus(int16_t) override { SRE_Inval_Sel(); }
  void Util_Will_Show() override;
  void Util_Shown_Changed(bool aShown) override;
  void Util_Draw_Active(bool aActive) override;
  void Util_Layout() override;   // the window changed size
  void Util_Draw_Content() override;
  bool Util_Click(Pt aPt) override;
  bool Util_Set_Cursor(Pt aPt) override;
  bool Util_Context_Click(Pt aPt) override;
  bool Util_MouseWheel(int16_t aDir, Pt aPt) override;
  bool Util_Get_ZoomRect(Rect *aOut) override;

  // ---- the drawing's hooks ----
  // The window's paint draws only the parts its update region meets; a
  // printed or recorded page draws everything.
  bool SRE_In_UpdateRgn(const Rect &aRect) override;
  // A printed page's drawing steps move the status bar's progress.
  void SRE_Show_Progress(int32_t aValue) override;

  // ---- the report's view ----
  bool SRptView_Is_Open() override { return mShown != 0; }
  void SRptView_Layout() override { SRE_Layout(false, true); }
  void SRptView_Rebuild_Lines(int32_t aFromLine) override;
  void SRptView_Inval(int16_t aRedrawCode) override;
  void SRptView_Lines_Changed_From(int32_t aLine) override;
  void SRptView_Shift_ColOrigin(int32_t aDelta) override;
  // A record's values changed under line aLine: the whole line is drawn again
  // (its cells may grow or move, whichever field changed).
  void SRptView_Redraw_Cells(int32_t aLine, int32_t aCellLine, uint16_t aFileID, uint16_t aFldID) override;

  // ---- attachment and frame ----
  void SRE_Attach_Rpt(cSRpt *aRpt);
  virtual void SRE_Get_Frame_Rect(Rect *aOut);
  virtual void SRE_Get_View_Rect(Rect *aOut);
  virtual void SRE_Get_SBar_Insets(int16_t aOrient, Rect *aOut) { *aOut = Rect{0, 0, 0, 0}; }
  void SRE_Make_SBars();
  void SRE_Set_SBar_Rects();
  cSRE_SBar *SRE_Bar(int16_t aOrient) const { return aOrient == 1 ? HSBar : VSBar; }
  // The report's scroll bar width: the system's, at least 17 pixels.
  static int16_t SRE_SBar_Wth(bool aVert);

  // ---- layout ----
  // Lays the view out for its window; aBars gives the bars their sizes,
  // aInval repaints the whole view.
  virtual void SRE_Layout(bool aInval, bool aBars);
  virtual void SRE_Sel_After_Layout();
  virtual void SRE_Layout_Hook() {}
  void SRE_Set_SBar_Sizes();
  // The bars' positions re-derived from the origins the layout used.
  void SRE_Keep_Bars_On_View();
  // Sets a report column's width to its widest value (the nil long: every
  // selected column of a column selection); nothing changes when no value
  // has a width.
  void SRE_Fit_ColWth(int32_t aViewCol);
  int16_t SRE_Widest_Value(int32_t aViewCol);

  // ---- scrolling through the bars ----
  // Scrolls the view's pixels with a bar (1 horizontal, 2 vertical) by aDelta,
  // moving its thumb; false when nothing moved or there is no bar.
  bool SRE_Scroll_Bar(int16_t aOrient, int32_t aDelta);
  void SRE_Scroll_To_Cell(int32_t aLine, int32_t aViewCol, int32_t aCellLine);
  // The bar's contents moved by aDelta: the origins follow and the view is
  // laid out again.
  virtual void SRE_Bar_Scrolled(int16_t aOrient, int32_t aDelta);
  bool SRE_Point_In_SBar(int16_t aOrient, Pt aPt) override;

  // ---- focus, selection and clicks ----
  void SRE_Set_Sel_Focus(bool aOn);
  // The selection's operations, after which the view is or stops being the
  // current utility with its selection.
  void SRE_Select(int16_t aType, bool aOn, bool aDraw, const SelEntry &aEntry) {
    cSRESel::SRE_Select(aType, aOn, aDraw, aEntry);
    SRE_Sync_CurUtil();
  }
  bool SRE_Click_Sel(int16_t aType, int16_t aMode, const SelEntry &aEntry, int16_t aClicks = 1) {
    bool done = cSRESel::SRE_Click_Sel(aType, aMode, aEntry, aClicks);
    SRE_Sync_CurUtil();
    return done;
  }
  virtual void SRE_Sel_Changed() {}
  virtual void SRE_Hover_Hook(const HitRec &aRec) {}
  virtual void SRE_Do_Click(Pt aPt, const HitRec &aRec);
  // The time-period sums' mouse over (stage 1) or click (stage 2), their
  // rectangles first taken from this view's layout; whether they took it.
  bool SRE_Sums_Mouse(Pt aPt, int16_t aStage, uint16_t aMods, bool aRightBtn);
  bool SRE_Can_Leave_Cur() override;
  void SRE_Leave_Cur() override;
  void SRE_Invert_Sel_Tbl_Line(const SelEntry &aEntry) override;

  // ---- keys (srekeys.cpp) ----
  // Return with Ctrl held moves down a line even in an editor that takes
  // Return; the arrows, Tab and Return move the selection (SRE_Move_Sel).
  int16_t Util_Get_NavDir() override;
  bool Util_Move_Focus(int16_t aDir) override;
  bool Util_Take_Focus(int16_t aDir) override;
  // F9 puts back the stored value after a try to store; Escape drops the
  // edit and leaves the cell; Clear leaves the view; the page keys, Home and
  // End scroll; Backspace and Delete are swallowed when the cell refuses
  // changes; the rest goes to the open editor.
  bool Util_Do_KeyDown() override;
  void Util_Do_Char() override;
  bool SRE_Move_Sel(int16_t aDir, int32_t aLine, int32_t aPos, int32_t aCellLine) {
    return ::SRE_Move_Sel(this, this, this, aDir, aLine, aPos, aCellLine);
  }
  // Whether the keyboard's selection may go to a cell (*aSkip: go on past it).
  virtual bool SRE_Can_Move_Sel_To(int16_t aSelType, int32_t aLine, int32_t aViewCol, int32_t aCellLine,
                                   bool *aSkip);
  void SRE_Sel_Cell(int32_t aLine, int32_t aViewCol);
  void SRE_Edit_Cell_At(int32_t aLine, int32_t aViewCol, int32_t aCellLine);
  bool Nav_Can_Leave() override { return CurUtil_Can_Leave_Here(); }
  bool Nav_Can_Move_Sel_To(int16_t aSelType, int32_t aLine, int32_t aViewCol, int32_t aCellLine,
                           bool *aSkip) override {
    return SRE_Can_Move_Sel_To(aSelType, aLine, aViewCol, aCellLine, aSkip);
  }
  void Nav_Sel_Cell(int32_t aLine, int32_t aViewCol) override { SRE_Sel_Cell(aLine, aViewCol); }
  void Nav_Edit_Cell_At(int32_t aLine, int32_t aViewCol, int32_t aCellLine) override {
    SRE_Edit_Cell_At(aLine, aViewCol, aCellLine);
  }
  // The Insert command for a selection type (the nil short: the current
  // one); false for a type it does not handle or when editing refuses to end.
  bool SRE_Insert(int16_t aType);
  // Inserts an empty display line; the application makes a record instead.
  virtual int32_t SRE_Insert_Line(int32_t aPos);
  virtual void SRE_Insert_Col(int32_t aFrom, int32_t aTo, bool aRedraw);

  // ---- mouse (sretrack.cpp) ----
  // A held button selecting elements of a type from an anchor (lines and
  // cells as a rectangle, scrolling when the mouse leaves the lines).
  void SRE_Track_Sel(Pt aPt, int16_t aType, int32_t aElem, int32_t aCol);
  bool SRE_Click_Elem(int16_t aType, int32_t aElem, int32_t aCol, int16_t aMode);
  void SRE_Track_ColWth(Pt aPt, const HitRec &aRec);
  void SRE_Fit_ColWth_Click(int32_t aViewCol);
  void SRE_Sel_Double_Click(int32_t aLine, int32_t aCol) override;
  virtual void SRE_Cell_Double_Click(int32_t aLine, int32_t aCol);
  virtual void SRE_TRptHdg_Double_Click(int32_t aLine, int32_t aCol);
  virtual void SRE_Item_Click(Pt aPt, const HitRec &aRec) {}
  virtual void SRE_Link_Click(Pt aPt, const HitRec &aRec) {}
  // Line drags of a held button (1 horizontal, 2 vertical) from aPt with the
  // edge anchored at aAnchor: the new size, or NilShort without a move.
  int16_t SRE_Drag_Edge(Pt aPt, int16_t aAxis, Pt aAnchor, int16_t aMin);
  // Heights dragged (sreheights.cpp): a line's lower edge (10 pixels at
  // least), a top scale line's lower edge, a bottom one's upper edge.
  void SRE_Track_LineHth(Pt aPt, const HitRec &aRec);
  void SRE_Track_TopScaleHth(Pt aPt, const HitRec &aRec);
  void SRE_Track_BotScaleHth(Pt aPt, const HitRec &aRec);
  // A height given to a view line or scale line, or to every selected one
  // when it is selected (lines: type 5; scale lines: 3 top, 4 bottom).
  void SRE_Set_LineHth(int32_t aLine, int16_t aHth);
  void SRE_Set_TopScaleHth(int32_t aLine, int16_t aHth) { SRE_Set_ScaleHth(3, aLine, aHth); }
  void SRE_Set_BotScaleHth(int32_t aLine, int16_t aHth) { SRE_Set_ScaleHth(4, aLine, aHth); }
  void SRE_Set_ScaleHth(int16_t aSelType, int32_t aLine, int16_t aHth);
  // A default scale line inserted at a position of the top (1) or bottom
  // (2) band, leaving the view first while scale lines are selected.
  void SRE_Insert_ScaleLine(int16_t aBand, int32_t aPos);
  // A click on the schedule's lines: traces the direction it was dragged
  // in, or the date and time under a click. The application replaces it.
  virtual void SRE_Schdl_Click(Pt aPt, const HitRec &aRec);
  // The sums' requests.
  bool Sums_Leave_Editing() override { return CurUtil_Can_Leave_Here(); }
  void Sums_Set_Cursor(int32_t aCursor) override;
  int16_t Sums_Drag_HLine(Pt aPt, int16_t aMinY, int16_t aMaxY) override;
  int16_t Sums_Drag_VLine(Pt aPt, int16_t aMinX, int16_t aMaxX) override;
  void Sums_Track_Sel(Pt aPt, int16_t aSelType, int32_t aElem) override { SRE_Track_Sel(aPt, aSelType, aElem, 0); }
  void Sums_Track_ColWth(Pt aPt, int32_t aViewCol) override;
  // A sums row's title edited in place (sretitle.cpp).
  bool Sums_Editing_Title(int32_t aPos, int16_t aN) override;
  bool Sums_Row_Selected(int32_t aPos) override {
    int32_t at = 0;
    return SelType == 11 && SRE_Find_Sel(11, &at, SRE_Make_LineCol(aPos, 0));
  }
  void Sums_Edit_Title(int32_t aPos, int16_t aN, const Rect &aRect, Pt aPt, bool aContext) override;
  cTE *SRE_New_TitleTE(int32_t aPos, int16_t aN, int32_t aStart, int32_t aEnd);
  // The edited title taken into its row; true (a title is always taken).
  bool SRE_Take_Title();
  // After a layout the title's editor goes where the title now lies.
  void SRE_Place_TitleTE();

  // The action strip's requests.
  void ActnHost_Track_Lines(Pt aPt, int32_t aLine) override { SRE_Track_Sel(aPt, 5, aLine, 0); }
  int16_t ActnHost_Drag_VLine(Pt aPt, int16_t aMinX, int16_t aMaxX) override {
    return Sums_Drag_VLine(aPt, aMinX, aMaxX);
  }
  // A line's lower edge in the strip is dragged as the same edge in the lines.
  void ActnHost_Track_LineHth(Pt aPt, int32_t aLine) override;
  void ActnHost_Inval(const Rect &aRect) override { SRE_Inval_Rect(aRect); }
  void ActnHost_Set_Cursor(int32_t aCursor) override { Sums_Set_Cursor(aCursor); }
  bool ActnHost_Track_Press(Pt aPt, const Rect &aRect) override;

  // ---- in-place cell editing (sreedit.cpp) ----
  // Opens the cell editor on a cell with the text selected from aStart to
  // aEnd (0, 32000: all of it); false when the current editing refuses to
  // end.
  virtual bool SRE_Edit_Cell(int32_t aLine, int32_t aViewCol, int32_t aCellLine, int32_t aStart, int32_t aEnd);
  // Makes the cell's editor; null when it cannot be set up. A subclass
  // attaches choice lists.
  virtual cTE *SRE_New_CellTE(int32_t aLine, int32_t aViewCol, int32_t aStart, int32_t aEnd);
  // Binds the record buffer to the record a cell value shows.
  virtual void SRE_Load_Cell_Rec(int32_t aLine, int32_t aViewCol, int32_t aCellLine);
  // Stores the editor's text; false keeps the editor open.
  virtual bool SRE_Enter_CellTE();
  // Stores a cell's text into its field through the record buffer; false
  // when the value is refused (the user has been told). The application's
  // view stores into its records here.
  virtual bool SRE_Store_Cell_Text(uint16_t aFileID, uint16_t aFldID, const cStr &aText);
  // Saves the record buffer when it changed; false keeps the editor open.
  virtual bool SRE_Save_LRBf();
  virtual bool SRE_Can_Change_Cell(int16_t aFlag) { return true; }
  bool SRE_Edits_New_Value(int32_t aLine, int32_t aViewCol) override;
  int32_t SRE_CellLines_Hth(int32_t aLine, int32_t aViewCol);
  void SRE_Reload_CellTE(bool aRedraw);
  void SRE_Place_CellTE();
  bool SRE_Get_Sel_FileFldID(uint16_t *aFileID, uint16_t *aFldID);
  void SRE_Click_Cell(Pt aPt, const HitRec &aRec);
  void SRE_Click_HotCell(Pt aPt, const HitRec &aRec);
  // A left click on a cell whose field acts on clicks: the field, the
  // record of the value, the cell and its style handed to the field's
  // click; true when it acted, else the cell is selected.
  bool SRE_Hot_Cell_Act(Pt aPt, const HitRec &aRec);
  // The field's own click on its value; no framework field acts on clicks,
  // the application's view answers for its own (links and the like).
  virtual bool SRE_Hot_Field_Click(cFld *aFld, uint16_t aFileID, uint16_t aRecID, const Rect &aCell,
                                   const TStyle &aStyle, Pt aPt) {
    return false;
  }
  // The editor's text-selection drag: false (stop) once the mouse is 30
  // pixels out of the cell, the line and column it went to kept.
  bool SRE_CellTE_Track();
  void SRE_CellTE_Drag_Out(int32_t aLine, int32_t aViewCol);
  // The editor's text changed its height: the line grows or shrinks.
  void SRE_CellTE_Grow();
  bool Util_Can_Leave() override;

  // ---- a subclass's item editors (selection type 10) and items ----
  // The framework draws no items that take text; these are the slots a
  // subclass with such items fills. Leaving asks the item's editor to
  // validate; a layout moves it; leaving the view repaints it.
  virtual bool SRE_Enter_ItemTE() { return true; }
  virtual void SRE_Place_ItemTE() {}
  virtual void SRE_Inval_ItemTE();
  virtual void SRE_Set_Cell_TInfo();
  virtual bool SRE_Select_All_Links();
  virtual bool SRE_Select_All_Items();
  void SRE_Open_Editor(int16_t aType, const SelEntry &aEntry, int32_t aSelStart, int32_t aSelEnd) override;
  void SRE_Close_Editor() override;
  int32_t SRE_Clamp_CellLine(int32_t aLine, int32_t aCol, int32_t aCellLine) override;
  int32_t SRE_Col_DisPos(int32_t aCol) override;

  // ---- invalidation ----
  void SRE_Inval_Rect(const Rect &aRect);
  void SRE_Inval_View();
  void SRE_Inval_Lines();
  void SRE_Inval_Lines_From(int32_t aLine);
  void SRE_Inval_TopScale();
  void SRE_Inval_BotScale();
  void SRE_Inval_ColSums();
  void SRE_Inval_TimePerSums();
  void SRE_Inval_Sel_Entry(const SelEntry &aEntry);
  void SRE_Inval_Sel();
  void SRE_Inval_Sel_Rect(int16_t aSelType, int16_t aGroup, const SelEntry &aEntry);
  void SRE_Inval_Cell(int16_t aGroup, int32_t aLine, int32_t aViewCol, int32_t aCellLine, bool aFlag);
  // Every visible cell of the field's columns, on every line.
  void SRE_Inval_Fld_Cells(uint16_t aFileID, uint16_t aFldID);
  // The cells whose calculated fields follow the document's file date (its
  // current date), after that date changed; an editor open on one of them
  // is closed first, as its text no longer shows the value.
  void SRE_Inval_FileDate_Cells();
  // The upper scale lines of the scrolling group's top and bottom bands,
  // whose labels are held in the visible part of their periods.
  void SRpt_Inval_Upper_ScaleLines();

 protected:
  // The current utility (another, or this view's editor) may be left.
  bool CurUtil_Can_Leave_Here();
  // Makes the view's window the current port; false when it has none or
  // the view is not shown.
  bool SRE_Port() const;
  void SRE_Draw_Corner();
  void SRE_Sync_CurUtil();
};

// Allocates a report view; a subclass allocates its own larger object.
cSRE *SRpt_New_SRE(cSRpt *aRpt);
// Finishes a view as a utility of the rectangle and ResID, keeps the
// database and attaches the report; null when it cannot be finished.
cSRE *SRE_New(cSRE *aView, const Rect &aRect, cDB *aDB, cSRpt *aRpt, int16_t aResID);

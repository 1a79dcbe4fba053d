// The form view cFormView: a utility that shows one form over the current
// record of its base file at natural size, scrolls it with two pixel bars
// and the wheel, takes entries in data objects and table cells through an
// in-place text editor, stores them in the form's record buffers, redraws
// what depends on a stored field, offers a context menu off the objects,
// and prints the form as one page.
//
// Contract: the view points at its form and never owns it; it owns its
// bars, its target line and its editor. An entry starts only after the
// current utility was left; a value the form refuses shows the entry alert
// and keeps the editor and its text. Hiding the view with CommitOnHide set
// stores the pending entry and commits the record; a commit that fails is
// alerted, never dropped. Printing moves the form onto the paper with its
// offsets; Util_Print_End lays the screen out again.
#pragma once

#include "formctrl.h"
#include "formentry.h"
#include "formviewsbar.h"
#include "fviewlists.h"
#include "printjob.h"
#include "util.h"

class cQorForm;
class cTableCtrl;

// The items of the menu on a table's cells (5 and 7 are separators).
enum : int16_t {
  FormView_Table_Cut = 1,
  FormView_Table_Copy = 2,
  FormView_Table_Paste = 3,
  FormView_Table_Delete = 4,
  FormView_Table_DeleteLine = 6,
  FormView_Table_SortAsc = 8,
  FormView_Table_SortDesc = 9
};

class cFormView : public cUtil {
 public:
  cQorForm *Form = nullptr;         // not owned
  cFormViewSBar *VSBar = nullptr;   // owned
  cFormViewSBar *HSBar = nullptr;   // owned
  cFormEntry mEntry;                // EditMode and TargetTbl
  int16_t XScroll = 0, YScroll = 0;
  uint8_t CommitOnHide = 1;
  uint8_t mFocus = 0;
  int16_t mHelpCtx = 0;

  // ---- utility slots --------------------------------------------------------------
  void Obj_Dispose() override;
  void Util_Set_Wnd(cUWnd *aWnd) override;
  void Util_Show_Active(bool aOn) override;
  bool Util_Move_Focus(int16_t aDir) override;
  void Util_Do_Char() override;
  bool Util_Do_KeyDown() override;
  bool Util_Can_Leave() override;
  void Util_Leave() override;
  bool Util_Do_EditCmd(int16_t aCmd) override;
  bool Util_Do_Paste() override;
  void Util_Will_Show() override;
  void Util_Will_Hide() override;
  void Util_Shown_Changed(bool aShown) override;
  void Util_Draw_Active(bool aActive) override;
  void Util_Layout() override;
  void Util_Draw_Content() override;
  bool Util_Click(Pt aPt) override;
  bool Util_Set_Cursor(Pt aPt) override;
  bool Util_Context_Click(Pt aPt) override;
  bool Util_MouseWheel(int16_t aCode, Pt aPt) override;
  bool Util_Print_Begin(intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  int16_t Util_Print_NumPages() override { return 1; }
  void *Util_Print_FontMap() override;
  bool Util_Print_Page(intptr_t aPage, intptr_t aJob, intptr_t a3) override;
  void Util_Print_End() override;

  // ---- own replaceable operations -------------------------------------------------
  virtual Rect FormView_Get_Content_Rect();
  virtual void FormView_Do_Context_Cmd(int16_t aItem, int16_t aSubMenu) {}
  virtual void FormView_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int32_t aRow);
  virtual bool FormView_Can_Edit(bool aTellUser) { return true; }

  // ---- layout ----------------------------------------------------------------------
  void FormView_Update_Layout(bool aResetRanges);
  Rect FormView_Get_Visible_Rect();
  Rect FormView_Get_Form_Frame();
  void FormView_Scroll_Into_View(const Rect &aRect);

  // ---- entry -----------------------------------------------------------------------
  bool FormView_Edit_DataCtrl(int32_t aPos, int16_t aSelStart, int16_t aSelEnd);
  bool FormView_Edit_Cell(int32_t aPos, int32_t aCol, int32_t aRow, int16_t aSelStart, int16_t aSelEnd);
  bool FormView_Select_ObjCtrl(int32_t aPos, int32_t aCol, int32_t aRow);
  bool FormView_Activate_Fld(uint16_t aFileID, uint16_t aFldID);
  void FormView_Set_CurRec(uint16_t aRecID, bool aCommitFirst, bool aRedraw);
  bool FormView_Get_DataTarget(int32_t *aPos);
  bool FormView_Get_CellTarget(FormEditTarget *aOut);
  bool FormView_Get_ObjTarget(FormEditTarget *aOut);
  // Commits the form's record; false (after the record buffer's alert)
  // when the record could not be saved.
  bool FormView_Commit_Rec();

  // ---- the objects' context menus ----------------------------------------------------
  // What the objects' context clicks ask of the view (cFormCtxView, which
  // a host in the view's unit hands them): their menus show at the point,
  // the edit items reach the open editor, a value stored through a menu
  // passes the same gate as typing, and the link actions are the windows'
  // (launch, the Hyperlink Properties dialog, the clipboard, a shortcut
  // file placed with the Save As dialog).
  int16_t FormCtx_Track_Menu(int16_t aList, Pt aPt);
  void FormCtx_Edit_Cmd(int16_t aItem);
  bool FormCtx_Can_Edit();
  bool FormCtx_Link_Cmd(int16_t aItem, cLink *aLink);
  void FormCtx_Value_Stored(uint16_t aFileID, uint16_t aFldID, int32_t aRow);

  // ---- printing --------------------------------------------------------------------
  // Prints the form for its current record as one page through its print
  // object, with or without the print dialog (shown after all when the
  // default printer cannot be set up); false when cancelled or failed.
  virtual bool FormView_Print(bool aShowDialog);
  // The record of a report line (from 1) of the report beside the view; 0
  // when there is none (the base view knows no report).
  virtual uint16_t FormView_Line_RecID(int32_t aLine) { return 0; }
  // The number of report lines and the line of the report's selection when
  // it holds exactly one (else 0); none without a report.
  virtual void FormView_Report_Lines(int32_t *aNumLines, int32_t *aSelLine) {
    *aNumLines = 0;
    *aSelLine = 0;
  }

 private:
  bool FormView_Leave_Current();
  bool FormView_Started(bool aOk);
  bool FormView_Enter_Hit(const FormHit &aHit, int16_t aSelStart);
  // Whether the hit names what is being entered now.
  bool FormView_Is_Entered(const FormHit &aHit) const;
  // The table's menu off a hit on one of its rows; false when the hit is
  // not for it.
  bool FormView_Table_Menu(const FormHit &aHit, Pt aPt);
  void FormView_Do_Table_Cmd(cTableCtrl *aTable, const FormHit &aHit, int16_t aItem);
  void FormView_Make_Bars();
  void FormView_Fit_Bars();
  void FormView_Toggle_Highlight();
  void FormView_Hover(Pt aPt, const FormHit &aHit);
};

// The view as the print job's printable: one page, the view's print
// operations; the caller ends with Util_Print_End.
class cFormViewPrint : public cPrintable {
 public:
  cFormView *mView = nullptr;   // not owned
  bool Util_Get_Print_Job(uint32_t *aFlags, int16_t *aUnits, uint16_t *aList, uint16_t *aItem) override;
  int16_t Util_Get_NumPages() override { return 1; }
  FontMap *Util_Get_Print_FontMap() override;
  bool Util_Print_Page(int16_t aPage, int32_t *aJobWord, int32_t aZero) override;
};

// Finishes a constructed view: none without a form.
cFormView *FormView_New(cFormView *aView, cQorForm *aForm, const Rect &aRect, int16_t aResID);

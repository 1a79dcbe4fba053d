// The application's form view cIMFormView: the framework's form view shown
// in a document window in place of its report, over the record of the
// report's selected line. Its report lines are the shown report's, a field
// may be typed into only where the database lets it be edited, and its
// context menu's Record items, Enter Form and Cancel Form act on the
// document window. The Form menu's commands that are not the editor's run
// here too (IMForm_Do_Cmd).
//
// Contract: the view belongs to its document window (which disposes it)
// and points at its window, its report and its form without owning them.
// IMFormView_Install fills the document window's form-view maker; a form
// view is made only for a form of the document's manager.
#pragma once

#include "formview.h"

class cFld;
class cIMDocWnd;
class cIMSRpt;
class cSRE;
struct IMMenuFront;

constexpr int16_t IMFormView_ResID = 8;

class cIMFormView : public cFormView {
 public:
  cIMDocWnd *mDocWnd = nullptr;   // not owned
  cIMSRpt *mRpt = nullptr;        // not owned
  int32_t mLoggedAt[2] = {0, 0};  // the first data object's centre last told the log

  void Util_Show_Active(bool aOn) override;
  void Util_Layout() override;
  void Util_Draw_Content() override;
  bool Util_Context_Click(Pt aPt) override;
  void FormView_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int32_t aRow) override;
  void FormView_Do_Context_Cmd(int16_t aItem, int16_t aSubMenu) override;
  bool FormView_Can_Edit(bool aTellUser) override;
  uint16_t FormView_Line_RecID(int32_t aLine) override;
  void FormView_Report_Lines(int32_t *aNumLines, int32_t *aSelLine) override;
  bool FormView_Print(bool aShowDialog) override;

  // Redraws the full address of a contact whose subfields changed, then
  // the framework's redraw of what changed.
  void IMFormView_Value_Changed(uint16_t aFileID, uint16_t aFldID, int32_t aRow);

  // Shows the record of the report line aDir lines from the record's own
  // (committing first); false at either end.
  bool IMFormView_Move_Rec(int32_t aDir);
  // Commits the shown record and shows a new one, stored when it is
  // committed in its turn; false when the entry or the commit refused.
  bool IMFormView_New_Rec();
  // The field of the data object or table column being entered, or null.
  cFld *IMFormView_Cur_Fld();
  void IMFormView_Show_Rec(uint16_t aRecID);
  void IMFormView_Log_Place();
  // After a field of the document changed (renamed, formatted otherwise,
  // deleted): the objects are drawn again with the fields as they are now.
  // An entry into an object whose field went is dropped: it has no field
  // left to be stored in.
  void IMFormView_Flds_Changed();

 private:
  cFld *Target_Fld(bool *aFldCtrl);
};

// Makes the view of form aFormID for a document window, over aRecID or,
// when 0, over the record of the report's selected line (else line 1);
// with aNewRec over a new record, stored when it is committed.
cUtil *IMFormView_Make(cIMDocWnd *aWnd, int32_t aFormID, uint16_t aRecID, bool aNewRec);
// The form view shown in the front document window, or null.
cIMFormView *IMFormView_Find_Shown();
// Installs the view's maker into the document windows and the front
// report hook of stored form records.
void IMFormView_Install();

// The Form menu's commands (New, Setup, Duplicate, Delete, Organize
// Forms) and File > Print while a form is shown; answers whether aCmd was
// one of them.
bool IMForm_Do_Cmd(int16_t aCmd);
// The Record menu's commands and Field Setup on the form shown in the
// front document window (its record, its field, its report's Generator);
// answers whether aCmd was one of them there.
bool IMFormView_Do_Cmd(int16_t aCmd);
// What the menus' enabling needs of a shown form: the report line of its
// record among the report's lines, and whether a field is being entered.
void IMFormView_Fill_Snapshot(cUtil *aView, IMMenuFront *aFront);
// Enter Form (keep the entries) or Cancel Form: the view closes and the
// report comes back.
void IMFormView_Close(cIMFormView *aView, bool aKeep);
// The shown form view laid out again for the screen after printing.
void Form_Print_Refresh();
// File > Page Setup while a form is shown (or set up): the printer set-up
// of the form's print object; after OK the document is changed and the
// view laid out again. False when nothing was set up.
bool Form_Page_Setup_Cmd();

// What printing a form view asks of the printing above it, installed by the
// program at start-up: the view's record printed onto metafile pages when
// the program's printing device is metafiles (kept by record:
// "rec12-page1.emf"), *aOk telling whether its one page was made; false, and
// nothing done, when printing goes to the printer. Null: printing goes to
// the printer.
struct IMFormViewPrintHooks {
  bool (*mMetafiles)(cIMFormView *aView, bool *aOk) = nullptr;
};
void IMFormView_Install_Print(const IMFormViewPrintHooks &aHooks);
const IMFormViewPrintHooks &IMFormView_Get_Print();
// Through the installed printing: false without it.
bool IMFormView_Print_Metafiles(cIMFormView *aView, bool *aOk);

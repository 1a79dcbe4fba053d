// The document window cIMDocWnd: the MDI child (window kind 5) that shows
// one open document. It shows exactly one of five views at a time: the
// report view of the document's current report, a form view for one record
// instead of it, the form editor over that form view, an overlay over
// everything (the page editor), or, while the document has no report, the
// document view with the steps to building the database. The others are
// hidden, not disposed.
//
// Contract: report views belong to their reports and outlive the window's
// showing of them (the window takes its view out before it goes); the form
// view, form editor, document view and overlay belong to the window and are
// disposed when removed. The database's current report position always
// names the report whose view is shown, or 0. Closing the window closes its
// document (Doc_Close, which asks to save); a shown form editor or overlay
// is closed first and the window stays. The window never outlives its
// document: closing the document closes the window without asking again.
//
// The program installs the windows into the documents' roads with the
// shell's DocWnd_Install (Doc_Show makes a window; Doc_Close closes it), and takes
// the front of the program for its menus and status bar from here.
#pragma once

#include "applenable.h"
#include "dbwnd.h"

class cIMDB;
class cIMDocView;
class cUtil;

enum : int16_t {
  DocWnd_Kind = 5,          // the windows' reference number (DB_Find_Wnd's kind)
  DocWnd_ResID = 5,
  DocWnd_RptView_ResID = 6,
  DocWnd_DocView_ResID = 7,
  DocWnd_FormView_ResID = 8,
  DocWnd_FormEditor_ResID = 9,
  DocWnd_Overlay_ResID = 10,
};
constexpr uint32_t DocWnd_Style = 63;

class cIMDocWnd : public cDBWnd {
 public:
  cUtil *mRptView = nullptr;      // the shown report's view (the report's)
  cUtil *mFormView = nullptr;     // owned
  cUtil *mFormEditor = nullptr;   // owned
  cIMDocView *mDocView = nullptr; // owned
  cUtil *mOverlay = nullptr;      // owned
  uint8_t mOpenMaximized = 0;

  void Obj_Dispose() override;
  void Wnd_Close_Cmd() override;          // DocWnd_Close
  bool Wnd_Draw_Offscreen() override;     // DocWnd_Paint_Offscreen
  void Wnd_Save_Pos() override;           // DocWnd_Save_Placement
  void Wnd_Place_Saved() override;        // DocWnd_Place
  bool Wnd_Do_KeyDown() override;         // DocWnd_Do_KeyDown
  bool Wnd_Enable_PasteItem() override;   // DocWnd_Enable_Paste
  bool Wnd_Do_Paste() override;           // DocWnd_Do_Paste

  cIMDB *DocWnd_DB();
};

// Makes the window of a document (not yet created on screen); null when it
// cannot be made.
cIMDocWnd *DocWnd_New(cIMDB *aDB);
// Asks the window to close as File > Close does: answers whether it closed
// (and with it its document). After true the window is gone.
bool DocWnd_Close(cIMDocWnd *aWnd);

void DocWnd_Show_Rpt(cIMDocWnd *aWnd, uint16_t aRptID);
void DocWnd_Show_Cur_Rpt(cIMDocWnd *aWnd);
// The shown report's view goes (disposed) with a shown form view, which
// goes even when its entry refuses to be left (its text is dropped): ask
// DocWnd_Can_Close_FormView first.
void DocWnd_Close_Rpt(cIMDocWnd *aWnd);
// Shows the form over the record (0: the selected line's), or over a new
// record with aNewRec, in place of a form view shown before; false, with
// the shown view kept, when its entry refuses to be left.
bool DocWnd_Show_FormView(cIMDocWnd *aWnd, int32_t aFormID, uint16_t aRecID, bool aNewRec = false);
// False when the current utility or the form's entry refuses to be left
// (the view stays); true when the view is gone or there was none. The report
// no longer counts as showing its form.
bool DocWnd_Close_FormView(cIMDocWnd *aWnd, bool aReactivate);
// Whether DocWnd_Close_FormView would close the shown form view: false
// (the refusal told to the user) when the current utility or the form's
// entry refuses to be left; true without a form view.
bool DocWnd_Can_Close_FormView(cIMDocWnd *aWnd);
// The shown form's typed entry goes into its record and the record is
// saved; false (after the alert) when the entry or the save is refused.
bool DocWnd_Commit_Form(cIMDocWnd *aWnd);
// Every editor of the window gives up its open text: the current utility
// when the window is in front, the focused utility of a window behind, and
// the shown form's record; false when one refuses (its message shown).
bool DocWnd_Leave_Editors(cIMDocWnd *aWnd);
void DocWnd_Open_FormEditor(cIMDocWnd *aWnd);
void DocWnd_Close_FormEditor(cIMDocWnd *aWnd);
void DocWnd_Show_Overlay(cIMDocWnd *aWnd, cUtil *aUtil);
void DocWnd_Close_Overlay(cIMDocWnd *aWnd);
// With aCheck, a current utility that refuses to be left answers true (the
// caller stops); then a shown form editor, else overlay, is closed (true);
// false when neither was shown.
bool DocWnd_Close_Editors(cIMDocWnd *aWnd, bool aCheck);
void DocWnd_Set_Port(cIMDocWnd *aWnd);

// The views not built yet are made through these makers; without one the
// command does nothing. A form view's maker gets the form and record (0:
// the report's selected one), or aNewRec for a new record. Null members
// keep the makers installed before; a null aMakers removes them all.
struct DocWndMakers {
  cUtil *(*mFormView)(cIMDocWnd *aWnd, int32_t aFormID, uint16_t aRecID, bool aNewRec);
  cUtil *(*mFormEditor)(cIMDocWnd *aWnd, cUtil *aFormView);
};
void DocWnd_Install_Makers(const DocWndMakers *aMakers);
const DocWndMakers &DocWnd_Makers();   // as installed

// The window's work that needs the views and features above these
// commands (the report, form and steps views, the palettes, the preview),
// installed by the program with DocWnd_Install; the functions above call
// through it. With none installed there is no window to work on:
// DocWnd_New makes none (null), DocWnd_Close and DocWnd_Show_FormView
// answer false, DocWnd_Close_FormView, DocWnd_Can_Close_FormView and
// DocWnd_Commit_Form true (no form view), the others do nothing; the window
// never draws offscreen and saves only the framework's placement.
struct DocWndCalls {
  cIMDocWnd *(*mNew)(cIMDB *aDB);
  bool (*mClose)(cIMDocWnd *aWnd);
  void (*mShow_Rpt)(cIMDocWnd *aWnd, uint16_t aRptID);
  void (*mShow_Cur_Rpt)(cIMDocWnd *aWnd);
  void (*mClose_Rpt)(cIMDocWnd *aWnd);
  bool (*mShow_FormView)(cIMDocWnd *aWnd, int32_t aFormID, uint16_t aRecID, bool aNewRec);
  bool (*mClose_FormView)(cIMDocWnd *aWnd, bool aReactivate);
  bool (*mCan_Close_FormView)(cIMDocWnd *aWnd);
  bool (*mCommit_Form)(cIMDocWnd *aWnd);
  void (*mOpen_FormEditor)(cIMDocWnd *aWnd);
  void (*mClose_FormEditor)(cIMDocWnd *aWnd);
  void (*mShow_Overlay)(cIMDocWnd *aWnd, cUtil *aUtil);
  void (*mClose_Overlay)(cIMDocWnd *aWnd);
  // The program's drawing setting (Wnd_Draw_Offscreen, never over an
  // overlay), and what the window keeps of its place beyond the
  // framework's (Wnd_Save_Pos, after the framework's).
  bool (*mUse_Offscreen)();
  void (*mSave_Pos)(cIMDocWnd *aWnd);
};
void DocWnd_Install_Calls(const DocWndCalls *aCalls);   // null: none

// ---- the document windows together ----
// The open document windows in the order they were made.
int32_t DocWnd_Count();
cIMDocWnd *DocWnd_Get(int32_t aIndex);   // 1-based; null beyond
// The first document window in z-order (the front one), or null.
cIMDocWnd *DocWnd_Find_Front();
cIMDocWnd *DocWnd_Of_DB(cDB *aDB);

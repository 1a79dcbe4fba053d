// The record forms' windows: the field value form (250) and the forms its
// special lines open: the list forms (260; 450/455 and 460/465 for the
// logs; 3300 for hyperlinks), the contact card (470) and the notepad (280);
// and the File Date and Time dialog (420).
//
// Contract: every window keeps its document's database without owning it.
// A window opened from a record form holds that form's record and closes
// with it; RecForm_Close_Of_DB closes every window of a document as Cancel
// does (nothing stored), and the document calls it before it goes; a
// record form closes the same way when its record is deleted. The
// report view and the context menus these windows call are stand-ins that
// log (FldValFm_Rpt_*, RecForm_Context_Menu) until the view lands.
#pragma once

#include <cstdint>
#include <string>

#include "appmenus.h"
#include "uwnd.h"

class cDB;
class cLink;
class cStr;
class cFld;
class cFldValFm;
class cUtil;

// A window of the record forms: its database, the record form it belongs
// to (null for the form itself and the File Date dialog), and the utility
// it zooms back into.
class cRecFormWnd : public cUWnd {
 public:
  cDB *mDB = nullptr;             // not owned
  cRecFormWnd *mOwnerForm = nullptr;   // not owned
  cUtil *mZoomTo = nullptr;       // not owned
  bool mCancelled = false;        // closing as Cancel does
  // What the window's panel does as the window closes (zooming back, the
  // record form's report update), before its utilities go.
  void (*mOnClose)(cRecFormWnd *aWnd) = nullptr;
  cObj *mCloseCtx = nullptr;      // not owned: the panel the hook serves
  // Whether what is typed in the window and not yet handed over is taken
  // into the record form's buffers (false: refused, its message told), for
  // the windows that have such entries. Asked before the close box closes
  // the window and before its record form is entered.
  bool (*mAccept)(cRecFormWnd *aWnd) = nullptr;
  cFld *mFld = nullptr;           // not owned: the field a list form, the notepad or the card edits

  void Obj_Dispose() override;
  void Wnd_Close_Cmd() override;
  void Wnd_Will_Close() override;
  // Logs "form window L T R B", the window's rectangle on the screen, as
  // it moves, so that a driver finds the buttons it was told of again.
  void Wnd_On_Move() override;
};

// Registers a new window of the forms (made by UWnd_Create_Res).
// A record form's window from its definition with its utilities
// (UWnd_Create_Res); the panels' start-up, with the text engine on the
// screen, comes first, as the windows' editors need it.
cRecFormWnd *RecForm_Create(int16_t aResID, cUtil *const *aUtils, int16_t aCount);
void RecForm_Register(cRecFormWnd *aWnd);
// The windows a record form opened take what is typed in them; the first
// that refuses comes to the front and the answer is false.
bool RecForm_Accept_Owned(cRecFormWnd *aForm);
// Every form window of a document closes as by Cancel.
void RecForm_Close_Of_DB(cDB *aDB);
// Every form window of a document is drawn again after one of its fields
// changed (its name, its display format), so that it shows its values as
// the field now shows them; a cell open for editing takes its value again
// unless the user typed into it.
void RecForm_Redraw_Of_DB(cDB *aDB);
// A record form listens for its record's deletion, by whatever road, and
// then closes as by Cancel with its own windows; it stops listening while
// its own Enter deletes the record (aOn false).
void RecForm_Watch_Rec(cRecFormWnd *aWnd, uint16_t aFileID, uint16_t aRecID, bool aOn);
// A window that edits one field of the record (a list form, the notepad,
// the contact card) closes as by Cancel when that field is deleted or
// replaced.
void RecForm_Watch_Fld(cRecFormWnd *aWnd, cFld *aFld);
// The open window of a record form that edits aFld, null without one.
cRecFormWnd *RecForm_Find_Fld_Wnd(cRecFormWnd *aForm, const cFld *aFld);
// The form windows open now, and the one opened last (for tests).
int32_t RecForm_Count_Open();
cRecFormWnd *RecForm_Last_Open();
// Closes a form window after the current event (by the system's close).
void RecForm_Post_Close(cRecFormWnd *aWnd);
// A grid cell's text: an empty value, which the grids give as one space so
// that the cell does not show its line number, is empty to edit.
class cTablPnl;
// The field's choices offered in the grid's editor just made for a cell
// showing aFld's value, when the field has a choice list.
void RecForm_Offer_Choices(cTablPnl *aGrid, cFld *aFld, int16_t aSector, int16_t aColumn, int16_t aLine);
void RecForm_Cell_Text(cTablPnl *aGrid, int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize);
// The texts the forms show, in the narrow form the grids draw.
void RecForm_ANSI(const cStr &aText, std::string *aOut);

// ---- the field value form ----------------------------------------------------------
bool FldValFm_Show(cObj *aDocWnd, cUtil *aParent, cDB *aDB, uint16_t aFileID, uint16_t aRecID,
                   uint16_t aFocusFileID, uint16_t aFocusFldID, bool aCopy);
// The field value record of a form window, null for any other window.
cFldValFm *FldValFm_Get_FldValFm(cWnd *aWnd);
// The field of the form's current line, or of the line the focus left for
// another part of the form (null without one).
cFld *FldValFm_Get_Cur_Fld(cWnd *aWnd);
// Opens the form of a special line of a record form window.
bool FldValFm_Open_Line(cWnd *aWnd, int32_t aLine);
// With a form window in front, the menus' enabling sees it and not the
// document behind: true then, and a field value form offers its record
// buttons (New, Duplicate, Delete always; Next and Previous when the
// report has a line to go to). False with any other window in front.
struct IMMenuFront;
bool FldValFm_Fill_Snapshot(IMMenuFront *aFront);
// The Record menu's commands (746, 748-751) with a form window in front:
// a field value form's record buttons. False with no form window in front.
bool FldValFm_Do_Record_Cmd(int16_t aCmd);
// File > Define Fields and Field Setup with a field value form in front:
// the form's own buttons; false when no such form is in front.
bool FldValFm_Do_Field_Cmd(int16_t aCmd);

// ---- the forms a special line opens ------------------------------------------------
cRecFormWnd *SHOW_ListForm_From_OneToManyFld(cRecFormWnd *aForm, cUtil *aParent, cDB *aDB, cFld *aFld,
                                             uint16_t aFocusFileID, uint16_t aFocusFldID);
cRecFormWnd *ContactDlg_Show(cRecFormWnd *aForm, cUtil *aParent, cDB *aDB, cFld *aFld, uint16_t aFocusFileID,
                             uint16_t aFocusFldID);
cRecFormWnd *NotepadFm_Show(cRecFormWnd *aForm, cUtil *aParent, cDB *aDB, cFld *aFld);
// Tools > File Date/Time: the dialog for a document (modeless).
cRecFormWnd *FileDate_Show(cDB *aDB);

// ---- stand-ins for the report view and the context menus ------------------------------
void FldValFm_Rpt_Add_New_Rec(cObj *aDocWnd, uint16_t aRecID, bool aCancelled);
void FldValFm_Rpt_Update_Single_Rec(cObj *aDocWnd, uint16_t aRecID, bool aRemoved);
// The report view a form was opened from (its aDocWnd) takes the record
// the form stored, and walks its lines for Next (+1) and Previous (-1):
// false when there is no line to go to, which it tells beforehand too
// (mHas_Line), so that the form stores nothing when it cannot move.
// Installed by the program; unset hooks only log.
struct FldValFmRptHooks {
  void (*mAdd_New_Rec)(cObj *aView, uint16_t aRecID, bool aCancelled);
  void (*mUpdate_Single_Rec)(cObj *aView, uint16_t aRecID, bool aRemoved);
  bool (*mWalk)(cObj *aView, int32_t aOffset);
  bool (*mHas_Line)(cObj *aView, int32_t aOffset);
};
void FldValFm_Install_Rpt_Hooks(const FldValFmRptHooks &aHooks);
bool FldValFm_Rpt_Walk(cObj *aDocWnd, int32_t aOffset);
bool FldValFm_Rpt_Has_Line(cObj *aDocWnd, int32_t aOffset);
// Menu aMenuID over a record form; its items that act on the form itself
// (Done, a list's sort) go to aOwn with aCtx, the action and its argument.
// 518 (a hyperlink's menu) answers whether the link was edited.
bool RecForm_Context_Menu(int16_t aMenuID, bool (*aOwn)(void *, int16_t, int16_t) = nullptr, void *aCtx = nullptr);
// The hyperlink menu on a link, the value of aFld (its Edit asks whether
// the field may be typed into); true when the link was edited.
bool RecForm_Link_Menu(cLink *aLink, cDB *aDB, cFld *aFld);

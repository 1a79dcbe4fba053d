// The record form's rules without its window: which form a field's line
// opens, what each line shows, the window's title, what Enter stores and
// what closing does to the report that shows the record.
//
// Contract: every operation works on a field value record (cFldValFm) and
// its database; nothing is stored before FldValFm_Enter. A line counts
// from 1 over the record's field table; a line out of range answers
// nothing, an empty text or false. The close decision is a pure function
// of the form's state, so that the window and the tests share it.
#pragma once

#include <cstdint>

#include "applists.h"

class cFld;
class cFldValFm;
class cStr;

// The form a field's line opens.
enum : int16_t {
  FmOpen_None = 0,   // an ordinary line, or a Full Address (nothing opens)
  FmOpen_ListForm,   // lists of text and numbers (window 260)
  FmOpen_URLList,    // List of Hyperlinks (3300)
  FmOpen_ProjLog,    // project log (450 with times, else 455)
  FmOpen_SubLog,     // submittal log (460 pass-thru, else 465)
  FmOpen_Contact,    // contact card (470)
  FmOpen_Notepad,    // notepad (280)
  FmOpen_Link,       // a Hyperlink field: the link's own edit window
};

constexpr int16_t ListForm_Res = 260;
constexpr int16_t URLListForm_Res = 3300;
constexpr int16_t ContactDlg_Res = 470;
constexpr int16_t NotepadFm_Res = 280;
constexpr int16_t FileDateDlg_Res = 420;

// A special line is edited in its own form, never typed into.
bool FldValFm_Is_Special_Fld(cFld *aFld);
int16_t FldValFm_Open_Of(cFld *aFld);
// The window definition of the form a field opens (0 for none).
int16_t FldValFm_Form_Res(cFld *aFld);

// The text of a line's value cell: the value, or a special field's summary
// followed by " ..." when the summary is not empty.
void FldValFm_Get_Cell_Text(cFldValFm *aRec, int32_t aLine, cStr *aOut);
void FldValFm_Get_Summary(cFldValFm *aRec, cFld *aFld, cStr *aOut);
// "Edit Record: " and the record-name field's value (of the first child
// when that field lies in a subfile).
void FldValFm_Get_Title(cFldValFm *aRec, cStr *aOut);
// Typed text into an ordinary line; false when the field refuses the text
// or may not be typed into (special, calculated, fixed default).
bool FldValFm_Put_Cell_Text(cFldValFm *aRec, int32_t aLine, const cStr *aText);
// Whether the notepad form may change its field's text: only when the
// field's cells may be typed into; with aTell a refused field gives the
// program's message for it, if it has one.
bool FldValFm_Pad_May_Change(cFldValFm *aRec, cFld *aFld, bool aTell);
// The notepad form's text into the record buffer by the field's own
// conversion (nothing is stored before Enter). A field whose cells may not
// be typed into takes nothing: FmPad_Locked, after its message.
// FmPad_Refused: the field did not accept the text.
enum : int16_t { FmPad_Stored = 0, FmPad_Locked, FmPad_Refused };
int16_t FldValFm_Put_Pad_Text(cFldValFm *aRec, cFld *aFld, const cStr *aText);
// The line made current on opening: the focus field's line, or the line of
// the special field owning its subfile; line 1 otherwise.
int32_t FldValFm_Focus_Line(cFldValFm *aRec, uint16_t aFocusFileID, uint16_t aFocusFldID);

// Enter: the record when it holds changes, then its children. mEntered is
// set when something was stored; mDeleted and the RecID the record had
// tell the report what happened. A record deleted since the form loaded
// it is not stored, nor are its children (mGone, not mOk): its RecID is
// free, and the next new record would take it with the form's values.
struct FldValFmEntered {
  bool mOk = false;
  bool mEntered = false;
  bool mDeleted = false;
  uint16_t mRecID = 0;
  bool mGone = false;
};
FldValFmEntered FldValFm_Enter(cFldValFm *aRec);

// What closing does to the front report: with its Generator off the report
// keeps its own list (add the record's line, or remove it after Delete
// Record); with it on the line is updated by RecID, or removed.
enum : int16_t { FmClose_Nothing = 0, FmClose_Add, FmClose_Remove, FmClose_Update };
struct FldValFmClose {
  int16_t mAction = FmClose_Nothing;
  bool mRemoved = false;      // the update removes the line
  uint16_t mRecID = 0;        // the record updated
  uint16_t mDupSource = 0;    // the view's next duplication source, 0 after a deletion
};
FldValFmClose FldValFm_Close_Decide(bool aHasView, bool aGenOff, const FldValFmEntered &aRes);

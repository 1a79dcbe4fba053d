// The form view's portable rules: where its rectangles lie, how far it
// scrolls, what the user is typing into (cFormEntry: the entry mode and its
// one target line), starting, committing and ending an entry, the redraws
// that a stored value asks for, and the Print Form dialog's line limits
// and record ranges. The window-bound view calls these and adds scroll
// bars, focus, drawing and alerts.
//
// Contract: a target table holds no line while the mode is 0 and exactly
// one line otherwise; a start that fails leaves the mode 0 and no editor.
// Selection end 32000 stands for the end of the text.
#pragma once

#include <cstdint>

#include "rect.h"
#include "vlt.h"

class cQorForm;
class cTE;
class cObj;

// Entry modes.
enum : int16_t { FormEdit_None = 0, FormEdit_Data = 2, FormEdit_Cell = 3, FormEdit_Obj = 4 };
constexpr int16_t FormEdit_SelAll = 32000;
// Scrolling.
constexpr int16_t FormView_Arrow_Step = 20;
constexpr int16_t FormView_Into_View_Margin = 5;
constexpr int16_t FormView_Min_Bar = 17;

// One target: the object's position (from 1), and for a table object the
// row and column (from 1; 0 for a data object).
struct FormEditTarget {
  int32_t Pos;
  int32_t Row;
  int32_t Col;
};
constexpr int16_t FormEditTarget_Size = 12;

// ---- layout and scrolling ------------------------------------------------------
// The content rectangle: the window's content moved out by 1 at the left and
// top, in by the bar size (at least 17) less 2 at the right and bottom.
Rect FormView_Content_Rect(const Rect &aWndContent, int16_t aHBarHeight, int16_t aVBarWidth);
Rect FormView_Visible_Rect(const Rect &aContent);
// The form's page (0, 0, width + 1, height + 1) placed at the visible
// rectangle's corner and moved by the scroll offsets.
Rect FormView_Form_Frame(const Rect &aFormRect, const Rect &aVisible, int16_t aXScroll, int16_t aYScroll);
// An offset kept between 0 and minus the hidden part of the page.
int32_t FormView_Clamp_Scroll(int32_t aOffset, int32_t aViewSize, int32_t aContentSize);
// The delta that brings [aLo, aHi] inside [aCLo, aCHi], 5 pixels inside the
// edge it crossed (the low edge first); 0 when it lies inside.
int32_t FormView_Into_View_Delta(int32_t aLo, int32_t aHi, int32_t aCLo, int32_t aCHi);
// Wheel code 1 scrolls up a step, 3 down a step; others 0.
int32_t FormView_Wheel_Delta(int16_t aCode);

// ---- the entry target ------------------------------------------------------------
class cFormEntry {
 public:
  int16_t EditMode = FormEdit_None;
  cVLT *TargetTbl = nullptr;   // owned, FormEditTarget lines

  cFormEntry();
  ~cFormEntry();
  cFormEntry(const cFormEntry &) = delete;
  cFormEntry &operator=(const cFormEntry &) = delete;

  void FormEntry_Set(int16_t aMode, int32_t aPos, int32_t aRow, int32_t aCol);
  void FormEntry_Clear() { FormEntry_Set(FormEdit_None, 0, 0, 0); }
  bool FormEntry_Get(FormEditTarget *aOut) const;
  // Whether the target is exactly this one (mode, position, row, column).
  bool FormEntry_Is(int16_t aMode, int32_t aPos, int32_t aRow, int32_t aCol) const;
};

// The entry kind of a value type, for the refusal's alert: 1 numbers,
// 5 dates, 6 times, 0 text and everything else.
int16_t Form_Entry_Kind(int16_t aDTyp);

// Starts entry; *aTE is the view's editor slot (disposed first). False, with
// the mode 0 and no editor, when the object does not exist, is of another
// kind, does not allow entry or makes no editor.
bool FormEntry_Edit_Data(cFormEntry *aEntry, cQorForm *aForm, cTE **aTE, int32_t aPos, int16_t aSelStart,
                         int16_t aSelEnd, cObj *aWnd);
bool FormEntry_Edit_Cell(cFormEntry *aEntry, cQorForm *aForm, cTE **aTE, int32_t aPos, int32_t aCol, int32_t aRow,
                         int16_t aSelStart, int16_t aSelEnd, cObj *aWnd);
bool FormEntry_Select_Obj(cFormEntry *aEntry, cQorForm *aForm, cTE **aTE, int32_t aPos, int32_t aCol, int32_t aRow);
// The target's rectangle (the data object's Frame, the cell's rectangle).
Rect FormEntry_Target_Rect(const cFormEntry &aEntry, cQorForm *aForm);

// The outcome of committing an entry.
enum : int16_t { FormCommit_Passed = 0, FormCommit_Invalid = 1, FormCommit_Refused = 2 };
// A stored value: (FileID, FldID, row) changed.
typedef void (*FormFldChangedProc)(uint16_t aFileID, uint16_t aFldID, int32_t aRow, void *aArg);
// Commits the entry: an unchanged editor passes without storing; a changed
// one stores its text through the object (a table then commits its row) and
// reports the field through aChanged. Invalid: the object refused the text
// (the caller alerts, the editor and its text stay). Refused: mode 4 without
// an object. Passing clears the editor's changed flag.
int16_t FormEntry_Commit(const cFormEntry &aEntry, cQorForm *aForm, cTE *aTE, FormFldChangedProc aChanged,
                         void *aArg);
// The redraws a stored value asks for: for each field of aUpdtTbl (FldPair
// lines, may be null) in order, then for the field itself, every data object
// showing it is invalidated and every table object told.
void Form_Fld_Changed(cQorForm *aForm, uint16_t aFileID, uint16_t aFldID, int32_t aRow, cVLT *aUpdtTbl);

// ---- Print Form's line limits and ranges ----------------------------------------
// A typed start: 0 without report lines, else limited to 1 ... aToLine.
int32_t PrintForm_Clamp_Start(int32_t aValue, int32_t aToLine, int32_t aNumRecs);
// A typed end: 0 without report lines, else limited to aFromLine ... aNumRecs.
int32_t PrintForm_Clamp_End(int32_t aValue, int32_t aFromLine, int32_t aNumRecs);
// Prints one record (line 0: the record shown), answering whether it printed.
typedef bool (*PrintFormRecProc)(int32_t aLine, bool aDialog, void *aArg);
// The range's lines in order, the print dialog asked for the first only;
// a record that is cancelled or fails stops the range (the records after
// it are not printed behind the user's back). Nothing without report
// lines, when aFirst > aLast or aLast > aNumRecs. Answers the number of
// records printed.
int32_t PrintForm_Run_Range(int32_t aFirst, int32_t aLast, int32_t aNumRecs, bool aDialog, PrintFormRecProc aProc,
                            void *aArg);

// The panel dialogs that every subsystem uses to tell and ask: a standard
// dialog is a control panel alone in a utility window of its own, both made
// from the resource library's definitions, whose message is its static
// text 1 and whose push buttons are captioned from the string table's list
// 190. The alert, the too-many-characters alert, the progress dialog with a
// working Cancel and the text entry are its subclasses; the invalid-entry
// alert of text fields chooses among them.
//
// Contract: StdDlg_Make answers null (the dialog disposed) when a definition
// is missing or cannot be read, and the asking functions then answer false
// without showing anything. A dialog is disposed when its window closes.
// Opening one keeps the current undoable command. At most one progress
// dialog exists (wProgressDlg); it is shown without a modal run and handles
// one pending message per step, so its Cancel button works while the
// caller's loop runs.
#pragma once

#include "cpan.h"
#include "uwnd.h"

class cStdDlg : public cCPan {
 public:
  int16_t mMsgKind = 0;   // string-list kind of the message; 0: the string table

  virtual int16_t StdDlg_Get_WndResID() { return 190; }
  virtual int16_t StdDlg_Get_PnlResID() { return 190; }
  virtual void StdDlg_Made() {}
  // Shows it; the base runs its window modally.
  virtual void StdDlg_Run();

  void CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

class cAlertDlg : public cStdDlg {
 public:
  int16_t StdDlg_Get_WndResID() override { return 191; }
  int16_t StdDlg_Get_PnlResID() override { return 191; }
};

class cTooLongDlg : public cAlertDlg {
 public:
  int16_t mLimit = 0;
  void StdDlg_Made() override;
  void CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
};

class cProgressDlg : public cStdDlg {
 public:
  int32_t mMin = 0;
  int32_t mMax = 0;
  int32_t mCur = 0;
  uint8_t mCancelled = 0;

  int16_t StdDlg_Get_WndResID() override { return 192; }
  int16_t StdDlg_Get_PnlResID() override { return 194; }
  void StdDlg_Run() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  void Prog_Draw_Bar();
};

class cAskTextDlg : public cStdDlg {
 public:
  cStr *mCallerStr = nullptr;   // not owned

  int16_t StdDlg_Get_WndResID() override { return 193; }
  int16_t StdDlg_Get_PnlResID() override { return 195; }
  void StdDlg_Made() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

// The utility window of a standard dialog: opening it keeps the undo.
class cStdDlgWnd : public cUWnd {
 public:
  void Wnd_Drop_Undo() override {}
};

extern cProgressDlg *wProgressDlg;

// aDlg is constructed storage; the message is static text 1 from (list,
// item) of the string table, or of the string list (kind, list) when kind > 0.
cStdDlg *StdDlg_Make(cStdDlg *aDlg, int16_t aKind, int16_t aList, int16_t aItem);
bool StdDlg_Ask(cStdDlg *aDlg, int16_t aKind, int16_t aList, int16_t aItem);
bool Alert_Dlg(int16_t aKind, int16_t aList, int16_t aItem);

// The filled width of the progress bar's inside for a value: the fill runs
// from the inside's left to left + 1 + (width - 1) x (value - min) / (max - min).
int32_t Prog_Fill_Right(int32_t aLeft, int32_t aWidth, int32_t aMin, int32_t aMax, int32_t aCur);
void Prog_Open_Cancel(cProgressDlg *aDlg, int16_t aList, int16_t aItem, int32_t aMin, int32_t aMax);
void Prog_Open(cProgressDlg *aDlg, int16_t aList, int16_t aItem, int32_t aMin, int32_t aMax);
void Prog_Set_Max(int32_t aMax, bool aRedraw);
// Steps to aValue (NilLong keeps the value); answers the cancelled flag.
bool Prog_Step(int32_t aValue);
bool Prog_Step_By(int32_t aDelta);
bool Prog_Cancelled(bool aClose);
void Prog_Close();

// aText is the initial text and receives the edited one; true when OK ended it.
bool Ask_Text(int16_t aKind, int16_t aList, int16_t aItem, cStr *aText);
// Today's date as text to edit; the day typed, NilLong when cancelled.
int32_t Ask_Date();
// Tells why an edit field's text was refused: the editor's last refusal,
// else the entry type (NilShort: the editor's own filter).
void Alert_Invalid_Entry(cTE *aTE, int16_t aEntryType);

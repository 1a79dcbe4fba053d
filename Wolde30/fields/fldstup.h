// What Field Setup decides about a field, apart from its window: the field
// it edits, the field its value settings belong to, the field its presets
// go to, the page that stands in for the Display page, the display type;
// renaming a field so that formulas follow, and telling the document that
// a field changed. The windows of Define Fields and Field Setup install
// their answers to the user (tips, questions, alerts) and the document
// window's refresh as hooks; without hooks tips and questions go on and
// alerts only trace, so the portable tests drive the same code.
#pragma once

#include <cstdint>

#include "applists.h"

class cDB;
class cFld;
class cStr;

// Pages that Field Setup shows in place of the Display page, by their
// panels' numbers.
enum : int16_t {
  FldStupPage_None = 0,
  FldStupPage_ProjLog = FldStup_ProjLog_ResID,
  FldStupPage_SubLog = FldStup_SubLog_ResID,
  FldStupPage_FullAddr = FldStup_FullAddr_ResID,
};

// The answers of the user and the document window, installed by the
// windows. Each may be null.
struct FldStupUIHooks {
  void *mCtx;
  // A one-time tip (its alert resource): true when the user goes on.
  bool (*mTip)(void *aCtx, int16_t aTipID);
  // A question of a string list, aName in place of "^": true for yes.
  bool (*mAsk)(void *aCtx, int16_t aList, int16_t aItem, const cStr *aName);
  // An information alert of a string list, aName in place of "^".
  void (*mTell)(void *aCtx, int16_t aList, int16_t aItem, const cStr *aName);
  // Whether the current utility may be left (its pending edit accepted).
  bool (*mCanLeave)(void *aCtx);
  // The document window shows its current report again and redraws its
  // views after a field of aDB changed.
  void (*mRefresh)(void *aCtx, cDB *aDB);
};
void FldStup_Install_UI(const FldStupUIHooks *aHooks);
bool FldStup_Tip(int16_t aTipID);
bool FldStup_Ask(int16_t aList, int16_t aItem, const cStr *aName);
void FldStup_Tell(int16_t aList, int16_t aItem, const cStr *aName);
bool FldStup_Can_Leave();
void FldStup_Refresh_DocWnd(cDB *aDB);

// The field Field Setup edits: a subfield of a kind edited through its
// subfield (a List of Text) stands for its owner.
cFld *FldStup_Get_EditFld(cDB *aDB, cFld *aFld);
// The field that alignment, record name, display format and default value
// belong to: the first subfield of a kind edited through it, else the field.
cFld *FldStup_Get_ValFld(cDB *aDB, cFld *aFld);
// As the value field, but none for a List of Hyperlinks, a Full Address,
// a Calculation and a Hyperlink field.
cFld *FldStup_Get_PresetFld(cDB *aDB, cFld *aFld);
int16_t FldStup_Get_KindPage(cFld *aFld);
// Submittal log, project log and contact: the Options page shows their
// Subfield Definition.
bool FldStup_Is_Special(cFld *aFld);
// A Calculation shows its result type (Text without one), a List of
// Numbers Number, the logs Text, every other field its own type.
int16_t FldStup_Get_DispType(cFld *aFld);
// The alignment a field has in reports when the document keeps none:
// right for numbers, centre for dates and times, left otherwise.
int16_t FldStup_Dflt_Align(cFld *aFld);
// The first field of a kind's subfile (display position 1), or null.
cFld *FldStup_First_SubFld(cDB *aDB, cFld *aFld);

// Gives a field a new name; a list kind's subfield takes it too, and the
// formulas that name the field follow it. An empty name keeps the old one.
void FldStup_Rename_Fld(cDB *aDB, cFld *aFld, const cStr *aName);
// Tells the document that a field changed (its old type; whether the type
// changed), then refreshes the document window.
void FldStup_Notify_Change(cDB *aDB, cFld *aFld, bool aRebuilt, int16_t aOldType, bool aChanged);

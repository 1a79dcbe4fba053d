// Field Setup, apart from its window: everything the dialog edits for one
// field, loaded from the field and the document when it opens and applied
// in one go on OK: the name, the alignment in reports and the record-name
// choice of the value field, the Display page or the kind's own page, the
// Subfield Definition of a log or contact, the presets and the default
// value. The window shows these members and passes the user's edits on.
//
// Contract: nothing reaches the field or the document before
// FldStup_Apply, except what the Subfield Definition enters itself (as
// the Define Fields window does). Apply validates first (the Subfield
// Definition's pending edits must be entered) and changes nothing when
// that fails; it then applies the Options page (the name when it was
// changed here, record name, alignment, display or kind page), the presets
// and the default value, and tells the document once.
//
// The dialog is modeless, so the field can go under it: Init watches the
// field, its value and presets fields and the document. When one of them is
// deleted or replaced, the model drops every pointer at once (Apply then
// refuses) and calls the host's mOnGone, which closes the window.
#pragma once

#include <cstdint>

#include "flddef.h"
#include "flddflt.h"
#include "flddisp.h"
#include "fldkindpage.h"
#include "fldpresets.h"
#include "str.h"

class cDB;
class cFld;

constexpr int16_t FldAlign_Left = -1;
constexpr int16_t FldAlign_Center = 0;
constexpr int16_t FldAlign_Right = 1;

class cFldSetup {
 public:
  cDB *mDB = nullptr;            // not owned: the document's
  cFld *mFld = nullptr;          // the edited field
  cFld *mValFld = nullptr;
  cFld *mPresetFld = nullptr;
  bool mSpecial = false;
  int16_t mDispType = 0;
  cStr mName;
  cStr mShownName;               // the name as the dialog opened
  int16_t mAlign = FldAlign_Left;
  bool mRecName = false;
  bool mRecNameEnabled = false;
  cFldDisp mDisp;
  cFldKindPage mKind;
  cFldDef mSubDef;               // a special field's Subfield Definition
  cFldPresets mPresets;
  cFldDflt mDflt;
  bool mTargetGone = false;
  // aDocGone: the document itself goes, so the window closes now; else
  // the window closes once the running command is over.
  void (*mOnGone)(void *aHost, bool aDocGone) = nullptr;
  void *mHost = nullptr;

  cFldSetup() = default;
  cFldSetup(const cFldSetup &) = delete;
  cFldSetup &operator=(const cFldSetup &) = delete;
  ~cFldSetup();

  // False for no field.
  bool FldStup_Init(cDB *aDB, cFld *aFld);
  bool FldStup_Validate();
  bool FldStup_Apply();

 private:
  void FldStup_Init_Options(cDB *aDB);   // the Options page and its kind page
  void FldStup_Apply_Options();
};
